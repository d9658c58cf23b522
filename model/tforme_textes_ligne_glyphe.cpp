// A text line turned into the outlines of its glyphs: one path shape with
// a contour per glyph figure, laid out, stretched and turned as the line is
// painted, filled with the line's colour.
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "model/font_ob2.h"          // elementlist
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/gdiplus_text.h"

namespace {
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }
}  // namespace

std::int32_t tforme_ligne::Extraire_le_glyphe(metalist* cible) {
  if (cible == nullptr || ligne.empty()) return 0;
  Gdiplus::FontFamily famille(fonte.c_str());
  const INT style = (bold ? Gdiplus::FontStyleBold : 0) | (italic ? Gdiplus::FontStyleItalic : 0) |
                    (souslaligne ? Gdiplus::FontStyleUnderline : 0) | (stylebarrer ? Gdiplus::FontStyleStrikeout : 0);
  // The painting asks for a font whose cell is the line's height: the em is
  // that part of it.
  const double cellule = double(famille.GetCellAscent(style)) + famille.GetCellDescent(style);
  const double em = cellule > 0 ? Convertion_point_didot() * famille.GetEmHeight(style) / cellule
                                : Convertion_point_didot();
  Gdiplus::GraphicsPath chemin;
  if (chemin.AddString(ligne.c_str(), -1, &famille, style, float(em), Gdiplus::PointF(0, 0), nullptr) != Gdiplus::Ok)
    return 0;
  chemin.Flatten(nullptr, 2.0f);
  const INT n = chemin.GetPointCount();
  if (n <= 0) return 0;
  std::vector<Gdiplus::PointF> points(static_cast<std::size_t>(n));
  std::vector<BYTE> genres(static_cast<std::size_t>(n));
  chemin.GetPathPoints(points.data(), n);
  chemin.GetPathTypes(genres.data(), n);
  // Stretched, then turned by the line's rotation about its corner.
  const double etire = coef_horizontal / 1000.0;
  const double a = -rotation / 10.0 * std::numbers::pi / 180;
  auto place = [&](const Gdiplus::PointF& p) {
    const double x = p.X * etire, y = p.Y;
    return TPoint{arrondi(position.x + x * std::cos(a) - y * std::sin(a)),
                  arrondi(position.y + x * std::sin(a) + y * std::cos(a))};
  };
  const TPoint o = place(points[0]);
  auto forme = std::make_unique<Tforme_dessin>(o.x, o.y);
  bool premier = true;
  for (INT i = 0; i < n; ++i) {
    const TPoint p = place(points[std::size_t(i)]);
    const BYTE g = genres[std::size_t(i)];
    if ((g & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart) {
      if (!premier) forme->elements->add_point(p.x - o.x, p.y - o.y);
      premier = false;
    } else {
      forme->elements->add_ligne(p.x - o.x, p.y - o.y);
    }
    if ((g & Gdiplus::PathPointTypeCloseSubpath) != 0) forme->elements->add_poly();
  }
  forme->couleur_pinceau = brush1.lbColor;
  forme->brush1 = brush1;
  forme->calcul();
  cible->metalist::insert(forme.release());
  return 1;
}
