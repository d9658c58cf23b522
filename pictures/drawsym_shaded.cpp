// Unit `drawsym`, the shaded circle, the bullet (which can take any hue), the
// ball and the help tip (which can be highlighted).

#include "pictures/drawsym.h"

#include "foundation/hls_rvb.h"  // tcolorref_to_hls, Get_HLS_RGB (tint)
#include "foundation/my_math.h"  // REAL_max
#include "pictures/drawsym_p.h"
#include "platform/gdi/gdi.h"  // SetPixelV

namespace {
using pictures::paint_entries;
using pictures::PixelEntry;
#include "pictures/drawsym_shaded_tables.inc"
}  // namespace

void rozo_phong_circle(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_phong_circle); }

void rozo_puce(HDC dc, int x, int y, bool tint, DWORD colour) {
  // The tint keeps only the hue of the given colour: its lightness and
  // saturation play no part, and a grey (hue 0) tints like pure red. Pixels
  // darker than half lightness are lifted to it, so the navy band turns into
  // the vivid colour of that hue.
  double hc = 0;
  if (tint) {
    double l = 0, s = 0;
    tcolorref_to_hls(colour, hc, l, s);
  }
  auto My_Pixel = [&](int px, int py, COLORREF base) {
    if (tint) {
      double hp = 0, lp = 0, sp = 0;
      tcolorref_to_hls(base, hp, lp, sp);
      base = Get_HLS_RGB(hc, REAL_max(lp, 0.5), sp);
    }
    SetPixelV(dc, px, py, base);
  };
  pictures::paint_entries_with(x, y, kRozo_puce, My_Pixel);
}

void rozo_boule(HDC dc, int x, int y) { paint_entries(dc, x, y, kRozo_boule); }

void rozo_help_twip(HDC dc, int x, int y, bool highlight) {
  // The highlight inverts the green channel only: white turns magenta and the
  // blue disc violet, with the same shape.
  auto Setpixel_with = [&](int px, int py, COLORREF colour) {
    SetPixelV(dc, px, py, highlight ? colour ^ 0x0000FF00u : colour);
  };
  pictures::paint_entries_with(x, y, kRozo_help_twip, Setpixel_with);
}
