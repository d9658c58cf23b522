// libFuzzer target of the native binary reader: any bytes into a drawing
// with guide lists. Built only by scripts/fuzz_readers.sh.

#include <cstddef>
#include <cstdint>

#include "io/import_bio.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tcol_plan d;
  Tcollec_guide v, h, a;
  Tcible_bio cible{&d, &v, &h, &a};
  lecture_bio_memoire(data, std::int64_t(size), cible);
  return 0;
}
