#!/usr/bin/env bash
# Fuzzes the native readers and the importers of outside files for a
# bounded time with libFuzzer (clang):
#   scripts/fuzz_readers.sh [seconds per target, default 60]
# Seeds and kept inputs: tests/data/fuzz/<target>/. A crashing input is
# copied there, where tests/io/lecteurs_regression_test.cpp reads it again
# under the normal test build. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"
source scripts/env.sh 2>/dev/null || true
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIZIRE_FUZZ=ON -DZIZIRE_SANITIZE=ON \
  -DZIZIRE_TESTS=OFF -DZIZIRE_BENCH=OFF >/dev/null
cibles="imporato import_bio hpgl dxf postscript svg gpx gml osm xml_tree gif targa readtiff pictures"
cmake --build build-fuzz -j3 --target $(printf "fuzz_%s " $cibles)
statut=0
for cible in $cibles; do
  corpus="tests/data/fuzz/$cible"
  travail="build-fuzz/corpus/$cible"
  mkdir -p "$corpus" "$travail" build-fuzz/crashes
  # The importers are also seeded from the outside files of their format.
  case $cible in
    postscript) graines=tests/data/corpus/ps ;;
    xml_tree) graines=tests/data/corpus/xml ;;
    imporato | import_bio) graines="" ;;
    targa) graines=tests/data/corpus/tga ;;
    readtiff) graines=tests/data/corpus/tiff ;;
    pictures) graines="tests/data/corpus/png tests/data/corpus/bmp tests/data/corpus/gif tests/data/corpus/jpeg" ;;
    *) graines=tests/data/corpus/$cible ;;
  esac
  if ! "build-fuzz/bin/fuzz_${cible}" -max_total_time="$secondes" -max_len=65536 -timeout=10 \
      -artifact_prefix="build-fuzz/crashes/${cible}-" "$travail" "$corpus" $graines; then
    statut=1
  fi
  for f in build-fuzz/crashes/"${cible}"-*; do
    [ -e "$f" ] && cp "$f" "$corpus/" && echo "kept as a regression input: $corpus/$(basename "$f")"
  done
done
exit $statut
