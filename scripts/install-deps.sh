#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the desktop host need.
# Idempotent: packages already present are skipped. Must run as root (or through sudo).
set -euo pipefail

PACKAGES=(
  # toolchain and test tools
  build-essential cmake pkg-config git clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  # OpenGL ES 1.1 + EGL (Mesa, llvmpipe)
  libegl-dev libgles-dev libgles1 libegl1 libegl-mesa0 libgl1-mesa-dri libglapi-mesa
  # window, audio, the host's own screens
  libsdl2-dev libsdl2-mixer-dev libgtk-3-dev
  # text
  libpango1.0-dev libcairo2-dev fontconfig fonts-wqy-microhei
  # images, atlas description, networking
  libpng-dev libjpeg62-turbo-dev libtinyxml2-dev libenet-dev
  # JSON of the world description (header-only)
  nlohmann-json3-dev
  # the desktop match service (Redis 7 with Functions) and its client
  redis-server redis-tools libhiredis-dev
  # virtual display and screenshots for the desktop host checks
  xvfb xauth imagemagick
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

# The tests and scripts/match-server.sh start their own match servers: a system-wide Redis
# that the package has just started is stopped and left disabled.
if [[ " ${missing[*]} " == *" redis-server "* ]]; then
  if [ -d /run/systemd/system ]; then
    $SUDO systemctl disable --now redis-server.service > /dev/null 2>&1 || true
  elif [ -x /etc/init.d/redis-server ]; then
    # Without systemd the package starts it through its init script (unless policy-rc.d forbids).
    $SUDO /etc/init.d/redis-server stop > /dev/null 2>&1 || true
    $SUDO update-rc.d redis-server disable > /dev/null 2>&1 || true
  fi
fi
