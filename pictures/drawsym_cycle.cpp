// Unit `drawsym`, the four 50 x 50 cycle illustrations of the full-screen
// illustration dictionary and the control centre: wheel, stop sign, shaded
// disc and chequerboard disc.

#include "pictures/drawsym.h"
#include "pictures/drawsym_p.h"

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/drawsym_cycle_tables.inc"
}  // namespace

void rozo_cycle_animation(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_cycle_animation); }
void rozo_cycle_stop(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_cycle_stop); }
void rozo_cycle_noir_ou_blanc(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_cycle_noir_ou_blanc); }
void rozo_cycle_damier(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_cycle_damier); }
