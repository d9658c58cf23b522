// Unit `drawsym`, markers and small faces: the plus flag of the perimeter
// panel, the three markers of the usage-trace list, the round and square
// line-end buttons and the three eyes of the layer and guide lists.

#include "pictures/drawsym.h"
#include "pictures/drawsym_p.h"

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/drawsym_markers_tables.inc"
}  // namespace

void rozo_plus_flag(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_plus_flag); }
void rozo_execute_arrow(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_execute_arrow); }
void rozo_initiate_bitmap(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_initiate_bitmap); }
void rozo_close_bitmap(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_close_bitmap); }
void rozo_round(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_round); }
void rozo_square(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_square); }
void rozo_an_eye(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_an_eye); }
void rozo_an_eye_gris(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_an_eye_gris); }
void rozo_eyes_orange(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_eyes_orange); }
