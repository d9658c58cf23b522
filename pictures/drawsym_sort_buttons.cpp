// Unit `drawsym`, the faces of the four sort buttons above the named-colour
// panel: glossy grey buttons with a word, every pixel of their box painted.

#include "pictures/drawsym.h"
#include "pictures/drawsym_p.h"

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/drawsym_sort_buttons_tables.inc"
}  // namespace

void rozo_btn_color_named(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_btn_color_named); }
void rozo_btn_color_chrome(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_btn_color_chrome); }
void rozo_btn_color_lumiere(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_btn_color_lumiere); }
void rozo_btn_color_saturation(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_btn_color_saturation); }
