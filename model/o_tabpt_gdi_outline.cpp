// The border outline of point arrays: a band of width n along one side of
// every segment, coloured by a rule of rec_outline, optionally joined to
// the next segment by a triangle and undulating along the path. GDI in
// twips, GDI+ in device units (twips / scale, single precision).

#include <cmath>  // atan2, cos, sin
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"  // tcolorref_to_hls, hls_to_tcolorref
#include "model/o_tabpt_gdi_p.h"
#include "model/tforme_color.h"
#include "platform/gdiplus/gdiplus.h"

using namespace tabpt_gdi;

namespace {

// One segment of the outline: its 0-based start point, its 1-based number
// over the whole array, and whether a next segment follows in its ring.
struct Segment {
  std::int32_t i;
  std::int32_t k;
  bool suivant;
};

std::vector<Segment> segments_de_l_outline(const o_tabpt& t) {
  std::vector<Segment> s;
  pour_chaque_anneau(t, [&](std::int32_t debut, std::int32_t c) {
    for (std::int32_t i = debut; i + 1 < debut + c; ++i) s.push_back(Segment{i, i + 1, i + 2 < debut + c});
  });
  return s;
}

// The direction of a segment in (-pi, pi], y growing downward: the
// lightness rules divide it by pi, so directions below the axis go dark.
double direction(const T2DPOINT& p, const T2DPOINT& q) {
  if (p.x == q.x && p.y == q.y) return std::numbers::pi / 2;
  return std::atan2(-(double(q.y) - p.y), double(q.x) - p.x);
}

// The band's offset of segment k: (cos(theta + 90) * b, sin(theta + 90) * b),
// b the width, undulating with border_outline_sinusoidale half waves.
struct Decalage {
  double x, y;
};
Decalage decalage(const TRec_outline& o, std::int32_t k, std::int32_t npt, double theta, double n) {
  double b = n;
  if (o.border_outline_sinusoidale != 0) b = std::cos(double(k) / npt * std::numbers::pi * o.border_outline_sinusoidale) * n;
  return Decalage{std::cos(theta + std::numbers::pi / 2) * b, std::sin(theta + std::numbers::pi / 2) * b};
}

COLORREF hls(double h, double l, double s) {
  COLORREF c = 0;
  hls_to_tcolorref(h, l, s, c);
  return c;
}

// The hue of a direction, whole degrees 0..359: directions below the axis
// would otherwise give a negative hue, which the colour model turns black.
double teinte_de_direction(double theta) {
  std::int32_t d = rnd(theta * 180 / std::numbers::pi);
  if (d < 0) d += 360;
  return d;
}

COLORREF couleur_de_remplissage(const tforme_color& st, std::int32_t k, std::int32_t npt, double theta) {
  const TRec_outline& o = st.rec_outline;
  double h, l, s;
  tcolorref_to_hls(st.couleur_pinceau, h, l, s);
  if (o.border_outline_repartition_hls) return hls(double(k) * 360 / npt, 0.5, 1);
  if (o.border_outline_show_the_way_as_a_light) return hls(h, theta / std::numbers::pi, s);
  if (o.border_outline_lighty) return hls(h, theta / std::numbers::pi, 1);
  if (o.border_outline_with_hls_color) return hls(teinte_de_direction(theta), 0.5, 1);
  return st.couleur_pinceau;
}

}  // namespace

void o_tabpt::affiche_paint_border_outline(HDC dc, tforme_color* style, std::int32_t n) {
  const std::int32_t npt = Npt_16();
  if (!dc || !style || !tab || npt < 2) return;
  const tforme_color& st = *style;
  const TRec_outline& o = st.rec_outline;
  const std::vector<Segment> segs = segments_de_l_outline(*this);
  for (const Segment& sg : segs) {
    const T2DPOINT p = tab[sg.i], q = tab[sg.i + 1];
    const double theta = direction(p, q);
    const Decalage d0 = decalage(o, sg.k, npt, theta, n);
    const std::int32_t dx = rnd(d0.x), dy = rnd(d0.y);
    Selection brush(dc, CreateSolidBrush(couleur_de_remplissage(st, sg.k, npt, theta)), true);
    Selection pen(dc, o.border_outline_progress_outside ? nullptr : GetStockObject(NULL_PEN), false);
    const POINT quad[4] = {{p.x, p.y}, {q.x, q.y}, {q.x + dx, q.y - dy}, {p.x + dx, p.y - dy}};
    Polygon(dc, quad, 4);
    if (o.outline_border_relier && sg.suivant) {
      const T2DPOINT r = tab[sg.i + 2];
      const Decalage d1 = decalage(o, sg.k + 1, npt, direction(q, r), n);
      const POINT tri[3] = {{q.x, q.y}, {q.x + dx, q.y - dy}, {q.x + rnd(d1.x), q.y - rnd(d1.y)}};
      Polygon(dc, tri, 3);
    }
  }
}

void o_tabpt::affiche_rozo_border_outline(Gdiplus::Graphics* g, tforme_color* style, float scale, std::int32_t n) {
  const std::int32_t npt = Npt_16();
  if (!g || !style || !tab || npt < 2 || !(scale > 0)) return;
  const tforme_color& st = *style;
  const TRec_outline& o = st.rec_outline;
  const double s = scale;
  const float largeur = float(st.epaisseur / s);
  double h, l, sat;
  tcolorref_to_hls(st.couleur_pinceau, h, l, sat);
  auto gp = [](BYTE a, COLORREF c) { return Gdiplus::Color(a, GetRValue(c), GetGValue(c), GetBValue(c)); };
  for (const Segment& sg : segments_de_l_outline(*this)) {
    const T2DPOINT p = tab[sg.i], q = tab[sg.i + 1];
    const double theta = direction(p, q);
    const Decalage d0 = decalage(o, sg.k, npt, theta, n);
    const Gdiplus::PointF quad[5] = {
        Gdiplus::PointF(float(p.x / s), float(p.y / s)), Gdiplus::PointF(float(q.x / s), float(q.y / s)),
        Gdiplus::PointF(float((q.x + d0.x) / s), float((q.y - d0.y) / s)),
        Gdiplus::PointF(float((p.x + d0.x) / s), float((p.y - d0.y) / s)),
        Gdiplus::PointF(float(p.x / s), float(p.y / s))};
    Gdiplus::PointF tri[4];
    const bool avec_triangle = o.outline_border_relier && sg.suivant;
    if (avec_triangle) {
      const T2DPOINT r = tab[sg.i + 2];
      const Decalage d1 = decalage(o, sg.k + 1, npt, direction(q, r), n);
      tri[0] = Gdiplus::PointF(float(q.x / s), float(q.y / s));
      tri[1] = Gdiplus::PointF(float((q.x + d0.x) / s), float((q.y - d0.y) / s));
      tri[2] = Gdiplus::PointF(float((q.x + d1.x) / s), float((q.y - d1.y) / s));
      tri[3] = tri[0];
    }
    const COLORREF fond = couleur_de_remplissage(st, sg.k, npt, theta);
    Gdiplus::SolidBrush brush(gp(st.transparent, fond));
    g->FillPolygon(&brush, quad, 5);
    if (avec_triangle) g->FillPolygon(&brush, tri, 4);
    COLORREF trait = st.couleur_pinceau;
    float w = largeur;
    if (o.border_outline_repartition_hls) {
      trait = hls(double(sg.k) * 360 / npt, 0.5, 1);
      w = 1.0f;
    } else if (o.border_outline_with_hls_color) {
      trait = hls(teinte_de_direction(theta), 0.5, 1);
    } else if (o.border_outline_lighty) {
      trait = hls(h, theta / std::numbers::pi, 1);
    }
    Gdiplus::Pen pen(gp(st.transparence_ligne, trait), w);
    g->DrawLines(&pen, quad, 5);
    if (avec_triangle) g->DrawLines(&pen, tri, 4);
  }
}
