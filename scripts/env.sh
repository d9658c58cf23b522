# Sourced by the build scripts: compiler cache shared by every clone on this
# machine (paths made relative to the source folder, folder names not hashed).
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zizire-ccache}"
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=true
export CCACHE_COMPILERCHECK=content
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
jobs="$(nproc 2>/dev/null || echo 2)"
