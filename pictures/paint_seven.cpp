// Unit `paint_seven`: close-box bubbles, the ribbon's round options button and
// its hovered face, and the copy-HTML icon. The yellow bubble is the red one
// recoloured by lightness (hue 58, saturation 0.487) and the hovered button
// the options button complemented without its rim; both are kept as tables of
// their own so that painting stays one call per pixel.

#include "pictures/paint_seven.h"

#include "pictures/drawsym_p.h"

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/paint_seven_tables.inc"
}  // namespace

void Rozo_bulle_rouge(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_bulle_rouge); }
void Rozo_bulle_Jaune(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_bulle_Jaune); }
void Rozo_round_ribbon_option(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_round_ribbon_option); }
void Rozo_round_ruban_clair(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_round_ruban_clair); }
void Paint_icone_Copier_html(HDC dc, int x, int y) { paint_entries(dc, x, y, kPaint_icone_Copier_html); }
