#pragma once
// Selection painting of styled elements: what `tforme_color` adds to the
// bounded element's handles in the three renderers — the red centre cross
// (GDI), the texture handles, the two-point gradient axis with its end
// handles and its crossings of the element's sides, the GDI+ rotation frame
// — and the hit test that can make the element's attributes current.
//
// The `..._du_style` functions are the bodies of `tforme_color`'s overrides
// of `Paint_selection`, `Rozo_selection`, `Zorid_Quatre_coin` and
// `Is_selection`: each first runs the `Trectangle` operation. Sizes come
// from the mark sizes: h = taille_repere div 2, s = demi_repere (pixels).

#include "model/trectangle.h"     // enum_outils, TRect, TPoint
#include "platform/base/types.h"  // HDC

class tforme_color;
class Tdbbitmap;
namespace Gdiplus {
class Graphics;
}

// Where a two-point gradient's axis, the line through (x1, y1) and (x2, y2),
// crosses the sides of the rectangle L, T, R, B (view pixels); a crossing
// counts only strictly inside its side, so an axis through a corner marks
// nothing there. A vertical axis crosses only the top and bottom and a
// horizontal one only the left and right; coincident points cross nothing.
struct AxisCrossings {
  bool left = false, right = false, top = false, bottom = false;
  double y_left = 0, y_right = 0;  // where the left and right sides are crossed
  double x_top = 0, x_bottom = 0;  // where the top and bottom sides are crossed
};
AxisCrossings axis_crossings(double x1, double y1, double x2, double y2, double L, double T, double R, double B);

// The element has a texture: a texture file name, or a non-empty bitmap label.
bool a_une_texture(tforme_color& forme);

// GDI, document twips through the dc's mapping.
void paint_selection_du_style(tforme_color& forme, HDC dc, enum_outils tool, bool flag);
// The small bevelled square inside the top-right corner.
void Paint_rectangle_texture(tforme_color& forme, HDC dc);

// GDI+, twips divided by the scale. Nothing at all while the selection
// frame switch is off.
void Rozo_selection_du_style(tforme_color& forme, HDC dc, Gdiplus::Graphics* g, float scale, bool a, bool b,
                             bool c);
// The texture move and scale marks at the top right (twips div round(scale)).
void Rozo_select_texture(tforme_color& forme, Gdiplus::Graphics* g, float scale);
// The rotation frame: a circle above the top middle and four side bars.
void rozo_selection_en_rotation(tforme_color& forme, HDC dc, Gdiplus::Graphics* g, float scale, bool a, bool b,
                                bool c);

// Own renderer: the corner handles, then the gradient end points and axis.
void Zorid_Quatre_coin_du_style(tforme_color& forme, Tdbbitmap* bitmap, float scale, const TRect& clip);

// distance := distance from p to the centre, then the bounded element's
// test; a hit makes the element's attributes current while
// `attributs_suivent_la_selection` is set.
bool is_selection_du_style(tforme_color& forme, const TPoint& p, double& distance);
