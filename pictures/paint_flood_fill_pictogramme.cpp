// Unit `paint_flood_fill_pictogramme`: the paint bucket of the bitmap paint
// tool's tool column. Its inside is left untouched, so it shows the tool
// column's own background.

#include "pictures/paint_flood_fill_pictogramme.h"

#include "pictures/drawsym_p.h"

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/paint_flood_fill_pictogramme_tables.inc"
}  // namespace

void rozo_flood_file_image(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_flood_file_image); }
