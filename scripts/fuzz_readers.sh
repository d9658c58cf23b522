#!/usr/bin/env bash
# Fuzzes the native readers, the importers of outside files and the picture
# readers for a bounded time with libFuzzer (clang):
#   scripts/fuzz_readers.sh [seconds per target, default 60] [target...]
# Three fuzzers at a time, under nice (the machine is shared). Seeds and
# kept inputs: tests/data/fuzz/<target>/, with the outside files of the
# format. A crashing input is copied there, where the tests read it again
# under the normal test build (tests/io/lecteurs_regression_test.cpp,
# tests/io/lecteurs_importes_test.cpp, tests/bitmap/fichiers_hostiles_test.cpp).
# Each target's time and findings go to build-fuzz/fuzz-report.txt. Not
# part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"
shift || true
source scripts/env.sh 2>/dev/null || true
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIZIRE_FUZZ=ON -DZIZIRE_SANITIZE=ON \
  -DZIZIRE_TESTS=OFF -DZIZIRE_BENCH=OFF >/dev/null
cibles="${*:-imporato import_bio hpgl dxf postscript svg gpx gml osm xml_tree gif targa readtiff exif pictures}"
cmake --build build-fuzz -j3 --target $(printf "fuzz_%s " $cibles)
mkdir -p build-fuzz/crashes
rapport=build-fuzz/fuzz-report.txt
# The targets run the program's start-up, which reads (and may write) the
# settings: a store of the fuzzing tree's own, never the user's.
export ZIZIRE_CONFIG_DIR="$PWD/build-fuzz/reglages" ZIZIRE_DATA_DIR="$PWD/build-fuzz/donnees"
mkdir -p "$ZIZIRE_CONFIG_DIR" "$ZIZIRE_DATA_DIR"

fuzzer() {
  local cible=$1 corpus="tests/data/fuzz/$1" travail="build-fuzz/corpus/$1" graines
  mkdir -p "$corpus" "$travail"
  # The importers are also seeded from the outside files of their format.
  case $cible in
    postscript) graines=tests/data/corpus/ps ;;
    xml_tree) graines=tests/data/corpus/xml ;;
    imporato | import_bio) graines="" ;;
    targa) graines=tests/data/corpus/tga ;;
    readtiff) graines=tests/data/corpus/tiff ;;
    exif) graines=tests/data/corpus/jpeg ;;
    pictures) graines="tests/data/corpus/png tests/data/corpus/bmp tests/data/corpus/gif tests/data/corpus/jpeg" ;;
    *) graines=tests/data/corpus/$cible ;;
  esac
  local debut=$SECONDS statut=0
  nice -n 10 "build-fuzz/bin/fuzz_${cible}" -max_total_time="$secondes" -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/${cible}-" "$travail" "$corpus" $graines >"build-fuzz/${cible}.log" 2>&1 || statut=$?
  # This run's findings go to the kept inputs (and leave crashes/, so that
  # the next run reports only its own); a slow unit is no finding.
  local trouve=""
  for f in build-fuzz/crashes/"${cible}"-*; do
    [ -e "$f" ] || continue
    case $f in
      *-slow-unit-*) rm -f "$f" ;;
      *) mv "$f" "$corpus/" && trouve="$trouve $(basename "$f")" ;;
    esac
  done
  echo "$cible: $((SECONDS - debut)) s, status $statut, $(grep -o 'cov: [0-9]*' "build-fuzz/${cible}.log" | tail -1),${trouve:- no finding}" >>"$rapport"
  [ "$statut" = 0 ]
}

statut=0
actifs=0
for cible in $cibles; do
  fuzzer "$cible" &
  actifs=$((actifs + 1))
  if [ "$actifs" -ge 3 ]; then
    wait -n || statut=1
    actifs=$((actifs - 1))
  fi
done
while [ "$actifs" -gt 0 ]; do
  wait -n || statut=1
  actifs=$((actifs - 1))
done
cat "$rapport"
exit $statut
