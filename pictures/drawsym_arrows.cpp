// Unit `drawsym`, the glyphs of three owner-drawn controls: the direction
// arrows of the symbol-placing dialog, the zoom discs of the tool palette and
// the open eye of the full-screen illustration dictionary.

#include "pictures/drawsym.h"
#include "pictures/drawsym_p.h"

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/drawsym_arrows_tables.inc"
}  // namespace

void rozo_right_arrow(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_right_arrow); }
void rozo_left_arrow(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_left_arrow); }
void rozo_upper_arrow(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_upper_arrow); }
void rozo_lower_arrow(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_lower_arrow); }
void rozo_zoom_plus(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_zoom_plus); }
void rozo_zoom_moins(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_zoom_moins); }
void rozo_zoom_choose(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_zoom_choose); }
void rozo_open_eyes(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_open_eyes); }
