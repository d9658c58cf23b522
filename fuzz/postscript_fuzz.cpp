// libFuzzer target: the PostScript-family reader on any bytes, the first
// byte choosing the dialect header. Built only by scripts/fuzz_readers.sh.

#include "fuzz/lecteurs_importes.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string t = lecteurs_importes::dialecte_postscript(data, size);
  tcol_plan plan;
  lecteurs_importes::lire(lecteurs_importes::Lecteur::postscript, reinterpret_cast<const std::uint8_t*>(t.data()),
                          t.size(), plan);
  return 0;
}
