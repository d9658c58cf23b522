// libFuzzer target of the native text reader: any bytes, read as a file
// into a drawing with guide lists, rules and an undo list, and as clipboard
// text. Built only by scripts/fuzz_readers.sh.

#include <cstddef>
#include <cstdint>

#include "io/imporato.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/guides.h"
#include "fuzz/depart.h"  // the program's start-up defaults

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* t = reinterpret_cast<const char*>(data);
  {
    tcol_plan d;
    Tcollec_guide v, h, a;
    Tcol_rules regles;
    TPoint origine{};
    Lire_ato_depuis_la_memoire(t, size, d.calque(0), &d, d.annuler_liste.get(), &v, &h, &a, false, origine, &regles);
  }
  {
    tcol_plan d;
    main_lecture_clipboard(t, std::int32_t(size), d.calque(0));
  }
  return 0;
}
