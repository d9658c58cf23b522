#!/usr/bin/env bash
# Installs the Debian packages the build needs, when missing. Idempotent and
# quiet when everything is already there.
#   scripts/deps.sh            build and run-time packages
#   scripts/deps.sh --checkers also the outside tools the export tests call
set -euo pipefail

build=(cmake ninja-build ccache g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libsdl2-dev libjpeg-dev libpng-dev zlib1g-dev
  libgif-dev libexpat1-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-crosextra-carlito
  ghostscript webp xdg-utils xvfb xauth x11-apps imagemagick xclip)
checkers=(librsvg2-bin libxml2-utils poppler-utils qpdf python3-ezdxf hp2xx povray povray-includes
  ffmpeg libimage-exiftool-perl pngcheck jpeginfo libtiff-tools giflib-tools view3dscene nodejs tidy scribus)

# npm checkers of the Processing sketches, in a folder of their own (the
# tests find it through ZIZIRE_NPM_DIR, default ~/.cache/zizire-checkers).
npm_dir="${ZIZIRE_NPM_DIR:-$HOME/.cache/zizire-checkers}"
npm_checkers() {
  [[ -d "$npm_dir/node_modules/processing-js" && -d "$npm_dir/node_modules/jsdom" ]] && return 0
  command -v npm >/dev/null 2>&1 || { echo "npm missing: the Processing checkers are not installed" >&2; return 0; }
  mkdir -p "$npm_dir"
  (cd "$npm_dir" && npm install --no-audit --no-fund -q processing-js jsdom >/tmp/zizire-npm.log 2>&1) ||
    echo "npm install of the Processing checkers failed, see /tmp/zizire-npm.log" >&2
}

want=("${build[@]}")
if [[ "${1:-}" == "--checkers" ]]; then want+=("${checkers[@]}"); fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  [[ "${1:-}" == "--checkers" ]] && npm_checkers
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/zizire-apt.log 2>&1; then
  $sudo apt-get update -q >/dev/null 2>&1 || true
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/tmp/zizire-apt.log 2>&1 ||
    { echo "apt-get failed, see /tmp/zizire-apt.log" >&2; exit 1; }
fi
[[ "${1:-}" == "--checkers" ]] && npm_checkers
exit 0
