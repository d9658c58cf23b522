/*
 * Writes path and paint operators as text. moveto and lineto share current_point: a move is
 * written in absolute coordinates, a line as its offset from the last point given, so calls must
 * come in drawing order. The painting methods look at calque_visible before they write a colour.
 * The Xara_ methods leave current_point alone and write scaled coordinates with y flipped.
 */
#include "io/postscript.h"

#include <cstdio>  // snprintf

Trec_PostScript rec_postscript;

TPostScript::TPostScript(const std::string& file_name) : Tluxart(file_name) {
  // Integer halving: pourcent 100 gives half = 50 and a factor of 0.02; 3 gives half = 1 and a
  // factor of 1.
  const std::int32_t half = (rec_postscript.pourcent < 2 ? 2 : rec_postscript.pourcent) / 2;
  factor_xara = 1.0 / half;
  erreur_soulever = ok ? 0 : -1;
}

void TPostScript::moveto(const T2DPOINT& p) { moveto(TPoint{p.x, p.y}); }

void TPostScript::moveto(const TPoint& p) {
  Write_line_car(std::to_string(p.x) + " " + std::to_string(p.y) + " M ", false);
  current_point = p;
}

void TPostScript::lineto(const T2DPOINT& p) { lineto(TPoint{p.x, p.y}); }

void TPostScript::lineto(const TPoint& p) {
  // Differences taken in 64 bits: two far-apart twips values stay exact.
  const std::int64_t dx = std::int64_t(p.x) - current_point.x;
  const std::int64_t dy = std::int64_t(p.y) - current_point.y;
  if (dx != 0 || dy != 0) Write_line_car(std::to_string(dx) + " " + std::to_string(dy) + " L ", false);
  current_point = p;
}

void TPostScript::Write_setrgbcolor(std::uint32_t colour) {
  const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  if ((colour & 0xFFFFFF) == 0) {
    Ecrire(" 0 SG ");
  } else if (r == g && g == b) {
    Ecrire(" " + texte_reel(r / 255.0) + " SG ");
  } else {
    Ecrire(texte_reel(r / 255.0) + " " + texte_reel(g / 255.0) + " " + texte_reel(b / 255.0) + " RGB \r\n");
  }
}

void TPostScript::fill_color(std::uint32_t colour) {
  if (calque_visible != 1) return;
  gsave();
  Write_setrgbcolor(colour);
  Ecrire(" F ");
  grestore();
}

void TPostScript::trace_this_line(const T2DPOINT& a, const T2DPOINT& b, std::int32_t width, std::uint32_t colour) {
  gsave();
  newpath();
  moveto(a);
  lineto(b);
  Stroke(width, colour);
  closepath();
  grestore();
}

void TPostScript::Stroke(std::int32_t width, std::uint32_t colour) {
  if (calque_visible == 1) {
    Ecrire(std::to_string(width) + " SLW ");
    Write_setrgbcolor(colour);
  }
  // S is written whatever the layer state; when calque_visible is not 1, the stroke takes the
  // width and colour already in force.
  Ecrire("S ");
}

std::string TPostScript::Xara_point_to_string(const T2DPOINT& p) const {
  char buffer[96];
  // With a page height of 1000, y = 200 and factor 0.02 give 16.000. The decimal sign of snprintf
  // follows the C locale, hence the pass that turns commas into points.
  std::snprintf(buffer, sizeof buffer, "%5.3f %5.3f", p.x * factor_xara,
                (double(page_point.y) - p.y) * factor_xara);
  return luxart_virgules_en_points(buffer);
}

void TPostScript::Xara_Move_to_xara(const T2DPOINT& p) { Ecrire_crlf(Xara_point_to_string(p) + " m"); }

void TPostScript::Xara_ligne_to_xara(const T2DPOINT& p) { Ecrire_crlf(Xara_point_to_string(p) + " l"); }
