#!/usr/bin/env bash
# Tools and sources of the picture step: Debian tools, npm packages into $CACHE/npm.
set -euo pipefail
need=()
for p in python3 python3-pil librsvg2-bin pngquant opencc fonts-dejavu-core; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
# Node and npm: Debian's nodejs and npm unless a Node with npm is already installed.
command -v node >/dev/null && command -v npm >/dev/null || need+=(nodejs npm)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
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
