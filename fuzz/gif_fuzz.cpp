// libFuzzer target: the gif reader on any bytes. Built only by
// scripts/fuzz_readers.sh.

#include "fuzz/lecteurs_importes.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tcol_plan plan;
  lecteurs_importes::lire(lecteurs_importes::Lecteur::gif, data, size, plan);
  return 0;
}
