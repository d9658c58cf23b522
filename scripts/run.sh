#!/usr/bin/env bash
# Installs what is missing, builds the optimised tree and starts Zizire.
# Arguments are passed to the program (drawings to open, -svg, -jpg, -p).
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIZIRE_TESTS=OFF -DZIZIRE_BENCH=OFF >/dev/null
cmake --build "$top/build" -j "$jobs"
exec "$top/build/bin/zizire" "$@"
