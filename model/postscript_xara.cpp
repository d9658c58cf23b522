/*
 * Formats a packed colour, red in the low byte, as one line of three fractions and an operator,
 * and hands it to the stream; a null stream writes nothing.
 */
#include "model/postscript_xara.h"

#include <cstdio>  // snprintf

#include "model/postscript.h"

namespace {

void ecrire(TPostScript* ps, std::uint32_t c, const char* op) {
  if (!ps) return;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f %.3f %.3f %s", (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                ((c >> 16) & 0xFF) / 255.0, op);
  ps->Ecrire_crlf(buffer);
}

}  // namespace

void Xara_color(TPostScript* ps, std::uint32_t colour) { ecrire(ps, colour, "Xa"); }
void Xara_color_filet(TPostScript* ps, std::uint32_t colour) { ecrire(ps, colour, "XX"); }
