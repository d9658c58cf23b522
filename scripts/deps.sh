#!/usr/bin/env bash
# Installs the Debian packages the build needs (clang and its libFuzzer for
# the test command's clang build too), when missing. Idempotent and
# quiet when everything is already there.
#   scripts/deps.sh            build and run-time packages
#   scripts/deps.sh --checkers also the outside tools the tests call and the
#                              fonts the text tests need
set -euo pipefail

build=(cmake ninja-build ccache g++ pkg-config python3 libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libsdl2-dev libjpeg-dev libpng-dev zlib1g-dev
  libgif-dev libtiff-dev libexpat1-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-crosextra-carlito
  ghostscript webp xdg-utils xvfb xauth x11-apps imagemagick xclip
  clang libclang-rt-dev)
# The tests' outside checkers, and the fonts the text tests need beside the
# program's own: a family with one upright face (Noto Mono: bold and italic
# are simulated) and OpenType faces with PostScript outlines (URW base 35).
checkers=(openbox xdotool librsvg2-bin libxml2-utils poppler-utils qpdf python3-ezdxf python3-pyftpdlib gdal-bin hp2xx povray povray-includes
  ffmpeg libimage-exiftool-perl exiv2 exif python3-gpxpy gpsbabel pngcheck jpeginfo libtiff-tools giflib-tools
  view3dscene nodejs tidy scribus chromium
  fonts-noto-mono fonts-urw-base35)

# npm checkers of the Processing sketches, in a folder of their own (the
# tests find it through ZIZIRE_NPM_DIR, default ~/.cache/zizire-checkers).
npm_dir="${ZIZIRE_NPM_DIR:-$HOME/.cache/zizire-checkers}"
npm_checkers() {
  [[ -d "$npm_dir/node_modules/processing-js" && -d "$npm_dir/node_modules/jsdom" && -d "$npm_dir/node_modules/@resvg/resvg-js" ]] && return 0
  command -v npm >/dev/null 2>&1 || { echo "npm missing: the Processing checkers are not installed" >&2; return 0; }
  mkdir -p "$npm_dir"
  local npm_log
  npm_log="$(mktemp "${TMPDIR:-/tmp}/zizire-npm.XXXXXX")"
  if (cd "$npm_dir" && npm install --no-audit --no-fund -q processing-js jsdom @resvg/resvg-js >"$npm_log" 2>&1); then
    rm -f "$npm_log"
  else
    echo "npm install of the Processing checkers failed, see $npm_log" >&2
  fi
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
# A log of a name nobody can guess or place beforehand (a fixed name in /tmp
# could be a link to another file); kept only when apt-get fails.
log="$(mktemp "${TMPDIR:-/tmp}/zizire-apt.XXXXXX")"
if ! $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
  $sudo apt-get update -q >/dev/null 2>&1 || true
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >"$log" 2>&1 ||
    { echo "apt-get failed, see $log" >&2; exit 1; }
fi
rm -f "$log"
[[ "${1:-}" == "--checkers" ]] && npm_checkers
exit 0
