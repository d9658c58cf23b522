#!/usr/bin/env bash
# Installs what is missing, builds the test tree (AddressSanitizer + UBSan,
# -O1 -g) and runs every test: one shuffled process per test program (see
# docs/tests.md; GTEST_RANDOM_SEED=<seed> replays an order). Extra arguments
# go to ctest (-L platform/gdi...).
set -euo pipefail
source "$(dirname "$0")/env.sh"
"$top/scripts/deps.sh" --checkers
cmake -S "$top" -B "$top/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIZIRE_SANITIZE=ON \
  -DZIZIRE_TESTS=ON -DZIZIRE_BENCH=OFF >/dev/null
cmake --build "$top/build-test" -j "$jobs"
# No folder's library may use a symbol that only a higher folder defines.
python3 "$top/scripts/check_layering.py" --links "$top/build-test"
# The sources build with clang too: one small libFuzzer target (the picture
# codecs, the platform's libraries alone) in a tree of its own, then its
# seeds replayed once each (files, not folders: nothing is written back).
CC=clang CXX=clang++ cmake -S "$top" -B "$top/build-clang-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIZIRE_FUZZ=ON \
  -DZIZIRE_TESTS=OFF -DZIZIRE_BENCH=OFF >/dev/null
cmake --build "$top/build-clang-fuzz" -j "$jobs" --target fuzz_pictures
(
  reglages="$(mktemp -d "${TMPDIR:-/tmp}/zizire-clang.XXXXXX")"
  trap 'rm -rf "$reglages"' EXIT
  export ZIZIRE_CONFIG_DIR="$reglages/reglages" ZIZIRE_DATA_DIR="$reglages/donnees"
  mkdir -p "$ZIZIRE_CONFIG_DIR" "$ZIZIRE_DATA_DIR"
  "$top/build-clang-fuzz/bin/fuzz_pictures" -runs=0 "$top"/tests/data/fuzz/pictures/* >/dev/null 2>&1 ||
    { echo "fuzz_pictures (clang) failed on its seeds" >&2; exit 1; }
)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$top/build-test"
# A short account of each failure comes last, where a cut log still shows it:
# the order's seed and each failing check with the lines after it.
status=0
ctest --output-on-failure -j "$jobs" "$@" || status=$?
[ "$status" -ne 0 ] && python3 "$top/scripts/failures_in_short.py" Testing/Temporary/LastTest.log || true
exit "$status"
