#!/usr/bin/env bash
# Debian tools of the picture step: Cairo for Python, pngquant, ImageMagick (contact sheets).
set -euo pipefail
need=()
for p in python3-cairo python3-numpy pngquant imagemagick fonts-noto-cjk; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
