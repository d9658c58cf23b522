// Gradient fills of the GDI+ renderer of point arrays: the colour stops as
// interpolation colours, the two-point, parallel, circular and square
// gradients of one ring and of several rings.

#include <algorithm>  // max
#include <cmath>      // cos, sin, hypot, fmod, isfinite, ceil
#include <numbers>  // std::numbers::pi

#include "foundation/interpolation.h"  // IN_Between_longint_HLS, IN_Between_longint_Exp
#include "foundation/pascal_math.h"    // pas_round
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/o_tabpt_gdiplus.h"
#include "model/o_tabpt_gdiplus_p.h"
#include "model/tforme_color.h"

namespace {

constexpr double kDegre = std::numbers::pi / 180.0;

// Pure blue and pure green, the parallel gradient's ends without stops.
const Gdiplus::Color kBleu(255, 0, 0, 255);
const Gdiplus::Color kVert(255, 0, 255, 0);

std::int32_t rond(double v) {
  const std::int64_t r = pas_round(static_cast<long double>(v));
  return (r < INT32_MIN || r > INT32_MAX) ? INT32_MIN : std::int32_t(r);
}

// The style's rectangle divided by the scale.
struct Cadre {
  float left, top, right, bottom;
};
Cadre cadre_divise(const TRect& r, double scale) {
  return Cadre{float(r.left / scale), float(r.top / scale), float(r.right / scale), float(r.bottom / scale)};
}

// The angle brought into 0..360; the design defines the parallel gradient
// only there, and a value outside it is the same direction.
double angle_normal(std::int32_t angle) {
  double a = std::fmod(double(angle), 360.0);
  if (a < 0) a += 360.0;
  if (a == 0 && angle != 0) a = 360.0;
  return a;
}

// The path of the circular or square gradient around the array's own
// centre point; false when the scale leaves nothing to draw.
bool chemin_radial(const o_tabpt& t, tforme_color* style, double scale, Gdiplus::GraphicsPath& path,
                   Gdiplus::PointF& centre) {
  if (scale == 0) return false;
  const TRect& a = t.rect;
  const double w = double(a.right) - a.left, h = double(a.bottom) - a.top;
  centre = Gdiplus::PointF(float((a.left + w * style->degrader.centrex / 100.0) / scale),
                           float((a.top + h * style->degrader.centrey / 100.0) / scale));
  const TRect& s = style->rect;
  // The larger side, as the design has it, and never short of the corner
  // farthest from the centre: a centre away from the middle (the start-up
  // attributes put it at the top left corner) left the far part of the
  // shape outside the brush, unpainted, where the band renderer and the
  // PostScript writer reach every corner.
  double loin = 0;
  for (const double x : {double(s.left), double(s.right)})
    for (const double y : {double(s.top), double(s.bottom)})
      loin = std::max(loin, std::hypot(x / scale - centre.X, y / scale - centre.Y));
  const std::int32_t r = std::max({rond((double(s.bottom) - s.top) / scale), rond((double(s.right) - s.left) / scale),
                                   rond(std::ceil(loin))});
  if (r <= 0) return false;
  path.SetFillMode(style->remplissage == 2 ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate);
  const Gdiplus::RectF box(centre.X - float(r), centre.Y - float(r), 2.0f * float(r), 2.0f * float(r));
  if (style->degrader.degrader == degra_circulaire)
    path.AddEllipse(box);
  else
    path.AddRectangle(box);
  return true;
}

}  // namespace

std::vector<Couleur_interpolee> Table_multi_color(const tforme_color* style) {
  std::vector<Couleur_interpolee> out;
  if (!style || !style->col_degra) return out;
  std::vector<const T_index_color*> stops;
  for (std::int32_t i = 0; i <= style->col_degra->pred_count(); ++i)
    if (const T_index_color* s = style->col_degra->stop(i)) stops.push_back(s);
  const std::int32_t n = std::int32_t(stops.size());
  if (n == 0) return out;
  auto argb = [](std::uint32_t c, std::int32_t a) { return rozo::couleur(c, a).GetValue(); };
  if (style->degrader.check_hls || style->degrader.check_exp) {
    // 13 colours per interval, the running index over 13n - 12 slots; the
    // last prepared slot stays unused and the last position used becomes 1.
    const double slots = 13.0 * n - 12.0;
    std::int32_t i = 0;
    for (std::int32_t s = 1; s < n; ++s)
      for (std::int32_t k = 0; k <= 12; ++k) {
        const std::uint32_t c = style->degrader.check_hls
                                    ? IN_Between_longint_HLS(stops[s - 1]->color, stops[s]->color, k, 12)
                                    : IN_Between_longint_Exp(stops[s - 1]->color, stops[s]->color, k, 12);
        out.push_back({argb(c, stops[s]->transparent), float(i / slots)});
        ++i;
      }
    if (out.empty()) out.push_back({argb(stops[0]->color, stops[0]->transparent), 0.0f});
  } else {
    for (const T_index_color* s : stops) out.push_back({argb(s->color, s->transparent), float(s->pos / 1000.0)});
  }
  out.back().position = 1.0f;
  return out;
}

void affecter_Multi_Color(const tforme_color* style, Gdiplus::PathGradientBrush* path_brush,
                          Gdiplus::LinearGradientBrush* linear_brush) {
  const std::vector<Couleur_interpolee> table = Table_multi_color(style);
  if (table.empty()) return;
  std::vector<Gdiplus::Color> colours;
  std::vector<float> positions;
  for (const Couleur_interpolee& c : table) {
    colours.emplace_back(c.argb);
    positions.push_back(c.position);
  }
  // GDI+ refuses a table whose first position is not 0 or that has a
  // single colour; the brush then keeps its own two colours.
  if (path_brush) path_brush->SetInterpolationColors(colours.data(), positions.data(), std::int32_t(colours.size()));
  if (linear_brush)
    linear_brush->SetInterpolationColors(colours.data(), positions.data(), std::int32_t(colours.size()));
}

namespace rozo {

void local_rozo_linear_gradiant_with_two_point(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                               const Gdiplus::Point* pts, std::int32_t n) {
  if (scale == 0) return;
  const Trec_degra& d = style->degrader;
  Gdiplus::LinearGradientBrush brush(Gdiplus::PointF(float(d.x1 / scale), float(d.y1 / scale)),
                                     Gdiplus::PointF(float(d.x2 / scale), float(d.y2 / scale)),
                                     couleur(style->brush2.lbColor, style->transparence_ligne),
                                     couleur(style->brush3.lbColor, style->transparence_ligne));
  affecter_Multi_Color(style, nullptr, &brush);
  brush.SetWrapMode(Gdiplus::WrapModeTile);
  g->FillPolygon(&brush, pts, n);
}

void local_rozo_degrader_parallele(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                   const Gdiplus::Point* pts, std::int32_t n) {
  if (scale == 0) return;
  const Cadre c = cadre_divise(style->rect, scale);
  const double a = angle_normal(style->degrader.angle);
  Gdiplus::PointF p1, p2;
  if (a == 0) {
    p1 = {c.left, c.top};
    p2 = {c.right, c.top};
  } else if (a == 90) {
    p1 = {c.left, c.bottom};
    p2 = {c.left, c.top};
  } else {
    // Below 90 the gradient starts at the bottom left corner, above it at
    // the bottom right; twice the reach to the top right corner covers the
    // whole rectangle in either direction.
    p1 = a < 90 ? Gdiplus::PointF(c.left, c.bottom) : Gdiplus::PointF(c.right, c.bottom);
    const double dist = 2.0 * std::hypot(double(c.right) - p1.X, double(c.top) - p1.Y);
    p2 = {float(p1.X + dist * std::cos(a * kDegre)), float(p1.Y - dist * std::sin(a * kDegre))};
  }
  Gdiplus::LinearGradientBrush brush(p1, p2, kBleu, kVert);
  affecter_Multi_Color(style, nullptr, &brush);
  g->FillPolygon(&brush, pts, n);
}

void local_rozo_degrader_circulaire_ou_rectangulaire(Gdiplus::Graphics* g, const o_tabpt& t, tforme_color* style,
                                                     double scale, const Gdiplus::Point* pts, std::int32_t n,
                                                     bool remplir) {
  Gdiplus::GraphicsPath path;
  Gdiplus::PointF centre;
  if (!chemin_radial(t, style, scale, path, centre)) return;
  Gdiplus::PathGradientBrush brush(&path);
  brush.SetCenterPoint(centre);
  affecter_Multi_Color(style, &brush, nullptr);
  if (remplir) g->FillPolygon(&brush, pts, n);
  if (style->degrader.bool_sur_les_chemins) {
    Gdiplus::Pen pen(&brush, float(style->epaisseur / scale));
    extremites_seules(pen, style->pen_terminated_style);
    if (t.nw > 0)
      g->DrawPolygon(&pen, pts, n);
    else
      g->DrawLines(&pen, pts, n);
  }
}

void rozo_graphic_linear_gradiant(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                  const Gdiplus::GraphicsPath& path) {
  if (scale == 0) return;
  const Cadre c = cadre_divise(style->rect, scale);
  const double a = angle_normal(style->degrader.angle);
  Gdiplus::PointF p1{c.left, c.top}, p2;
  const double cosinus = std::cos(a * kDegre);
  // Only 0 itself runs straight down: a full turn (360) takes the general
  // reach below, which starts twice the height above the top.
  if (a == 0) {
    p2 = {c.left, c.bottom};
  } else if (a == 90 || std::abs(cosinus) < 1e-9) {
    // At 270 degrees the reach 2h / cos(angle) is infinite: the direction
    // of 90 degrees serves, as for 90 itself.
    p2 = {c.right, c.top};
  } else {
    const double l = 2.0 * ((double(style->rect.bottom) - style->rect.top) / scale) / cosinus;
    p2 = {c.left, c.top};
    p1 = {float(p2.X + l * std::cos((a + 90) * kDegre)), float(p2.Y - l * std::sin((a + 90) * kDegre))};
  }
  Gdiplus::LinearGradientBrush brush(p1, p2, kBleu, kVert);
  affecter_Multi_Color(style, nullptr, &brush);
  g->FillPath(&brush, &path);
}

void rozo_graphic_linear_gradiant_with_two_point(Gdiplus::Graphics* g, tforme_color* style, double scale,
                                                 const Gdiplus::GraphicsPath& path) {
  if (scale == 0) return;
  const Trec_degra& d = style->degrader;
  Gdiplus::LinearGradientBrush brush(Gdiplus::PointF(float(d.x1 / scale), float(d.y1 / scale)),
                                     Gdiplus::PointF(float(d.x2 / scale), float(d.y2 / scale)),
                                     couleur(style->brush2.lbColor, style->transparent),
                                     couleur(style->brush3.lbColor, style->transparent));
  affecter_Multi_Color(style, nullptr, &brush);
  g->FillPath(&brush, &path);
}

void rozo_graphic_circular_gradiant(Gdiplus::Graphics* g, const o_tabpt& t, tforme_color* style, double scale,
                                    const Gdiplus::GraphicsPath& path) {
  Gdiplus::GraphicsPath radial;
  Gdiplus::PointF centre;
  if (!chemin_radial(t, style, scale, radial, centre)) return;
  Gdiplus::PathGradientBrush brush(&radial);
  brush.SetCenterPoint(centre);
  affecter_Multi_Color(style, &brush, nullptr);
  g->FillPath(&brush, &path);
  if (style->degrader.bool_sur_les_chemins) {
    Gdiplus::Pen pen(&brush, float(style->epaisseur / scale));
    g->DrawPath(&pen, &path);
  }
}

}  // namespace rozo
