#pragma once
// The gradient colours of the GDI+ renderer of point arrays: how a style's
// colour stops become the interpolation colours of a GDI+ gradient brush.
// The renderer itself is declared with `o_tabpt` (model/o_tabpt.h).

#include <cstdint>  // uint32_t
#include <vector>

class tforme_color;
namespace Gdiplus {
class PathGradientBrush;
class LinearGradientBrush;
}  // namespace Gdiplus

// One interpolation colour: an ARGB value at a position from 0 to 1.
struct Couleur_interpolee {
  std::uint32_t argb;
  float position;
};

// The interpolation colours made of the style's stops `col_degra`: one per
// stop (alpha its transparency, position pos / 1000), or with `check_hls`
// or `check_exp` 13 blended colours per interval between two stops; the
// last position used is 1. Empty without stops.
std::vector<Couleur_interpolee> Table_multi_color(const tforme_color* style);

// Sets the table above as the interpolation colours of either brush (each
// may be null); nothing without stops, the brushes keep their own colours.
void affecter_Multi_Color(const tforme_color* style, Gdiplus::PathGradientBrush* path_brush,
                          Gdiplus::LinearGradientBrush* linear_brush);
