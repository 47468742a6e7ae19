#!/usr/bin/env bash
# Debian tools of the picture step: Cairo for Python, pngquant, ImageMagick (contact sheets).
set -euo pipefail
bash "$(dirname "$0")/../../install-debs.sh" python3-cairo python3-numpy pngquant imagemagick fonts-noto-cjk
