#pragma once
// Reading a screenshot of the real program: where a window lies on the
// screen, and how many of its pixels are dark (text, marks, swatches).

#include "platform/base/surface.h"
#include "platform/win/win.h"

namespace ecran_reel {

// Pixels of the screen rectangle r whose channel sum is below `seuil`.
inline int pixels_sombres(const platform::Surface& shot, const RECT& r, int seuil) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (GetRValue(p) + GetGValue(p) + GetBValue(p) < seuil) ++n;
    }
  return n;
}

inline RECT ecran(HWND h) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(h, &r);
  return r;
}

}  // namespace ecran_reel
