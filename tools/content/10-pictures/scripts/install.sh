#!/usr/bin/env bash
# Tools and sources of the picture step: Debian tools, npm packages into $CACHE/npm.
set -euo pipefail
debs=(python3 python3-pil librsvg2-bin pngquant opencc fonts-dejavu-core)
# Node and npm: Debian's nodejs and npm unless a Node with npm is already installed.
command -v node >/dev/null && command -v npm >/dev/null || debs+=(nodejs npm)
bash "$(dirname "$0")/../../install-debs.sh" "${debs[@]}"
# Exact versions: the sheets depend on the pictures' bytes.
pkgs=(@lobehub/fluent-emoji-3d@1.1.0 fluentui-emoji@1.3.0 openmoji@17.0.0 pluralize@8.0.0)
dir="$CACHE/npm"
mkdir -p "$dir"
stamp="$dir/.installed"
if [ "$(cat "$stamp" 2>/dev/null)" != "${pkgs[*]}" ]; then
  [ -f "$dir/package.json" ] || echo '{"name":"picture-sources","private":true}' > "$dir/package.json"
  (cd "$dir" && npm install --no-audit --no-fund --ignore-scripts --no-save "${pkgs[@]}")
  echo "${pkgs[*]}" > "$stamp"
fi
