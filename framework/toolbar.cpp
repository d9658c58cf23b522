/*
 * Turns the interface scheme number into a background colour, and blends that colour with white
 * along a bar. Both colour functions read the shared couleur_de_l_interface at each call and cache
 * nothing, so a new scheme takes effect the next time a colour is asked for.
 */
#include "framework/toolbar.h"

#include "foundation/pascal_math.h"  // pas_round
#include "platform/gdi/gdi.h"          // GetSysColor, COLOR_BTNFACE

namespace toolbar {

std::uint8_t couleur_de_l_interface = 0;

COLORREF Get_color_de_l_interface() {
  switch (couleur_de_l_interface) {
    case 2:
    case 8: return GetSysColor(COLOR_BTNFACE);
    case 3: return RGB(220, 220, 255);
    case 4: return RGB(255, 220, 255);
    case 5: return RGB(220, 220, 220);
    case 6: return RGB(255, 255, 220);
    case 7: return RGB(220, 255, 220);
    case 9: return RGB(247, 220, 6);
    case 10: return RGB(207, 230, 253);
    default: return RGB(255, 255, 255);
  }
}

std::int32_t Get_color_degrader_barre(std::int32_t a, std::int32_t /*b*/, const TRect* rect, std::uint8_t direction) {
  constexpr COLORREF blanc = RGB(255, 255, 255);
  // An empty rectangle leaves here, so longueur is at least 1 in the division below.
  if (rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top) return blanc;
  const COLORREF fond = Get_color_de_l_interface();
  if (couleur_de_l_interface == 2 || couleur_de_l_interface == 8 || fond == blanc) {
    return static_cast<std::int32_t>(fond);
  }
  const bool vertical = direction == 1;
  const std::int32_t depart = vertical ? rect->top : rect->left;
  const std::int32_t longueur = vertical ? rect->bottom - rect->top : rect->right - rect->left;
  // With scheme 3, direction 0, left 0, right 200 and a = 40, t is 0.2 and red is 255 + (220 -
  // 255) * 0.2 = 248; blue stays 255.
  double t = (static_cast<double>(a) - depart) / static_cast<double>(longueur);
  if (t < 0.0) t = 0.0;
  if (t > 1.0) t = 1.0;
  auto canal = [t](int de, int vers) { return static_cast<int>(pas_round(de + (vers - de) * t)); };
  return static_cast<std::int32_t>(RGB(canal(255, GetRValue(fond)), canal(255, GetGValue(fond)),
                                       canal(255, GetBValue(fond))));
}

}  // namespace toolbar

HBRUSH getstockobject_LTGRAY_BRUSH() { return CreateSolidBrush(GetSysColor(COLOR_BTNFACE)); }
