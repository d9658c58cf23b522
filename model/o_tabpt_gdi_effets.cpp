// Stroke effects of point arrays painted with GDI (necklace, barrier tape,
// chain links, fletching, thickening), the light effect (GDI and GDI+) and
// the decorative border (GDI and GDI+).
//
// Sections: size of the strokes; decorative strokes; light; border.

#include <cmath>  // cos, sin, fabs
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/utile.h"          // angle_radian_2pt, distance_2pt, millieu_2pt
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/o_tabpt_gdi_p.h"
#include "model/tforme_color.h"
#include "platform/gdiplus/gdiplus.h"

using namespace tabpt_gdi;

namespace {

// Offsets stay in doubles here and turn into whole units only when they are added to a point.
struct Vec {
  double x, y;
};
// Unit vector of the angle phi with y growing downward, hence the negated sine: phi = pi / 2 gives
// (0, -1), one unit up the screen.
Vec e_of(double phi) { return Vec{std::cos(phi), -std::sin(phi)}; }
// Rounds once, after scaling: from (0, 0), v = (0.707, -0.707) and k = 100 give (71, -71).
POINT plus(T2DPOINT p, Vec v, double k) { return POINT{rnd(p.x + k * v.x), rnd(p.y + k * v.y)}; }

// A filled shape with the null pen and a solid brush of `colour`.
void remplir(HDC dc, const POINT* p, int n, COLORREF colour) {
  // The guard owns the brush and puts the previous one back before deleting it. Polygon also
  // outlines with the current pen, so callers must have selected the null pen first.
  Selection brush(dc, CreateSolidBrush(colour), true);
  Polygon(dc, p, n);
}

// The other colour of the alternating strokes: the complement, except that
// the tape alternates pure red with white.
COLORREF complement(COLORREF c) { return c ^ 0xFFFFFFu; }

}  // namespace

// ---- size of the decorative strokes ---------------------------------------------------------------

std::int32_t o_tabpt::local_get_rayon() const {
  const std::int32_t n = Npt_16();
  // Fewer than two points make no segment, and the mean below would divide by zero.
  if (n < 2) return 0;
  double total = 0;
  for (std::int32_t i = 1; i < n; ++i) total += distance_2pt(tab[i - 1], tab[i]);
  // Two thirds of the mean segment length: points at 0, 300 and 900 on a line give a total of 900,
  // a mean of 450 and a radius of 300.
  return rnd(total / (n - 1) / 1.5);
}

// ---- decorative strokes -------------------------------------------------------------------------

void o_tabpt::dessin_colier_sur_spline(HDC dc, tforme_color* style, std::int32_t r) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || n < 2) return;
  Selection pen(dc, GetStockObject(NULL_PEN), false);
  bool premier = true;
  for (std::int32_t i = 1; i < n; ++i) {
    // A segment no longer than the radius gets no bead and does not switch the colour, so the
    // beads really drawn still alternate. With r = 100 and lengths 150, 90, 150, the first and
    // third segments get the two different colours.
    if (!(distance_2pt(tab[i - 1], tab[i]) > r)) continue;
    T2DPOINT m;
    millieu_2pt(tab[i - 1], tab[i], &m);
    // Created inside the loop, so each bead's brush is deselected and deleted before the next one
    // is made.
    Selection brush(dc, CreateSolidBrush(premier ? style->couleur_pinceau : complement(style->couleur_pinceau)), true);
    Ellipse(dc, m.x - r, m.y - r, m.x + r, m.y + r);
    premier = !premier;
  }
}

// Lays the tape as four-cornered pieces, 2 * r wide. L and R hold the end edge of the last piece
// drawn and become the start edge of the next, so neighbouring pieces meet without a gap.
void o_tabpt::dessin_rubalise_sur_spline(HDC dc, tforme_color* style, std::int32_t r) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || n < 3) return;
  // A doubled first point has no direction: start from the second segment.
  const std::int32_t s = (tab[0].x == tab[1].x && tab[0].y == tab[1].y) ? 1 : 0;
  // The test for three points above is what makes tab[s + 1] valid when s is 1.
  const double t0 = angle_radian_2pt(tab[s], tab[s + 1]);
  POINT L = plus(tab[0], e_of(t0 + std::numbers::pi / 2), r), R = plus(tab[0], e_of(t0 - std::numbers::pi / 2), r);
  const COLORREF c1 = style->couleur_pinceau;
  // 255 is pure red, since a COLORREF keeps red in its low byte; its complement would be cyan.
  const COLORREF c2 = c1 == 255 ? 0xFFFFFFu : complement(c1);
  Selection pen(dc, GetStockObject(NULL_PEN), false);
  bool premier = true;
  for (std::int32_t k = s + 1; k + 1 < n; ++k) {
    // A short segment leaves L, R and the colour untouched, so the next piece simply stretches
    // from the last drawn edge. The final segment only lends its direction to the edge at the
    // point before the last.
    if (!(distance_2pt(tab[k], tab[k + 1]) > r)) continue;
    const double t = angle_radian_2pt(tab[k], tab[k + 1]);
    const Vec nl = e_of(t + std::numbers::pi / 2), nr = e_of(t - std::numbers::pi / 2);
    const POINT L2{tab[k].x + rnd(r * nl.x), tab[k].y + rnd(r * nl.y)};
    const POINT R2{tab[k].x + rnd(r * nr.x), tab[k].y + rnd(r * nr.y)};
    // The corners go round the piece, up one side and back along the other; swapping L2 and R2
    // would cross the edges into a bow tie.
    const POINT q[4] = {L, L2, R2, R};
    remplir(dc, q, 4, premier ? c1 : c2);
    premier = !premier;
    L = L2;
    R = R2;
  }
}

// The links' offsets are taken with the y axis not turned downward, as the
// chain always looked on screen: on slanted segments the links lean.
void o_tabpt::dessin_maillon_sur_spline(HDC dc, tforme_color* style, std::int32_t r) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || n < 3) return;
  const std::int32_t s = (tab[0].x == tab[1].x && tab[0].y == tab[1].y) ? 1 : 0;
  // The sine keeps its sign here, unlike in e_of: t = pi / 4 gives (-0.71, 0.71), where e_of(t +
  // pi / 2) gives (-0.71, -0.71).
  auto normale = [](double t) { return Vec{std::cos(t + std::numbers::pi / 2), std::sin(t + std::numbers::pi / 2)}; };
  const Vec n0 = normale(angle_radian_2pt(tab[s], tab[s + 1]));
  POINT L = plus(tab[0], n0, r), R = plus(tab[0], n0, -r);
  Selection pen(dc, GetStockObject(NULL_PEN), false);
  bool premier = true;
  // Each link ends at tab[i], turned by the segment that arrives there. There is no length test as
  // in the tape, so the links run to the last point and the colour changes at each segment.
  for (std::int32_t i = s + 1; i < n; ++i) {
    const Vec nv = normale(angle_radian_2pt(tab[i - 1], tab[i]));
    const POINT L2 = plus(tab[i], nv, r), R2 = plus(tab[i], nv, -r);
    const POINT q[4] = {L, L2, R2, R};
    remplir(dc, q, 4, premier ? style->couleur_pinceau : complement(style->couleur_pinceau));
    premier = !premier;
    L = L2;
    R = R2;
  }
}

void o_tabpt::dessin_spline_avec_Empennage(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || n < 3) return;
  const std::int32_t s = (tab[0].x == tab[1].x && tab[0].y == tab[1].y) ? 1 : 0;
  double H, Lum, S;
  // Hue and saturation are kept for the whole stroke; the lightness is worked out again for each
  // vane from its direction.
  tcolorref_to_hls(style->couleur_pinceau, H, Lum, S);
  Selection pen(dc, GetStockObject(NULL_PEN), false);
  POINT pointe{};
  for (std::int32_t i = s + 1; i < n; ++i) {
    const T2DPOINT p = tab[i - 1], q = tab[i];
    const double a = angle_radian_2pt(p, q);
    // The barb's tip hangs from q, 135 degrees back from the segment's direction and half its
    // length away: for a = 0 and a length of 200 it lies at (q.x - 71, q.y + 71).
    const POINT t = plus(q, e_of(a - std::numbers::pi / 2 - std::numbers::pi / 4), distance_2pt(p, q) / 2);
    // The first segment has no earlier tip to join to, so it only records its own.
    if (i > s + 1) {
      COLORREF c = 0;
      // The lightness runs from 0.4 for a = 0 to 0.9 for a = pi.
      hls_to_tcolorref(H, 0.9 - (std::cos(a) + 1) / 4, S, c);
      // The vane lies between two neighbouring barbs: pointe was hung from p when p was the end of
      // the previous segment.
      const POINT forme[5] = {{p.x, p.y}, {q.x, q.y}, t, pointe, {p.x, p.y}};
      remplir(dc, forme, 5, c);
    }
    pointe = t;
  }
}

void o_tabpt::dessin_Epaissir(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || n < 2) return;
  const std::int32_t e = style->epaisseur;
  std::vector<POINT> p;
  // n points going out and n - 1 coming back: 3 points make a polygon of 5.
  p.reserve(std::size_t(2 * n - 1));
  for (std::int32_t i = 0; i < n; ++i) p.push_back(POINT{tab[i].x, tab[i].y});
  // The way back is the path shifted by (e, -e). It starts at the point before the last, so the
  // band closes to a tip at the last point.
  for (std::int32_t i = n - 2; i >= 0; --i) p.push_back(POINT{tab[i].x + e, tab[i].y - e});
  // Only the pen is selected here; the inside is filled with the brush the caller left in the DC.
  Selection pen(dc, CreatePen(PS_SOLID, 1, style->couleur_pinceau), true);
  Polygon(dc, p.data(), int(p.size()));
}

// ---- light ----------------------------------------------------------------------------------------

namespace {

// The colour of segments turned away from the light in binary mode.
constexpr COLORREF kCouleur_ombre_binaire = RGB(64, 64, 64);

// The light walker's record.
struct t_dda_lumiere_data {
  // The walker paints through adc when it is set and through gr otherwise; each caller fills just
  // one of them.
  HDC adc = nullptr;
  Gdiplus::Graphics* gr = nullptr;
  std::int32_t rayon = 0;
  double angle_segment = 0;  // radians
  double h = 0, l = 0, s = 0;  // the light colour in HLS
  TPoint point_de_fuite{0, 0};  // the light's position, in the walk's units
  bool radio_rectangulaire = false;
  // Steps walked so far, carried on from one segment to the next so that the spacing of the stamps
  // does not restart at corners.
  std::int32_t count = 0;
  std::int32_t transparence = 255;
};

void lumiere_line_proc(int x, int y, LPARAM data) {
  auto* d = reinterpret_cast<t_dda_lumiere_data*>(data);
  // Stamps on steps 0, 50, 100 and so on; count starts at 0, so the very first step gets one.
  if (d->count % 50 == 0) {
    const double phi = angle_radian(x, y, d->point_de_fuite.x, d->point_de_fuite.y);
    // Lightness from 0 to 1, highest when phi is the segment's angle plus pi / 2: with a segment
    // at 0, phi = pi / 2 gives 1, phi = 0 gives 0.5 and phi = -pi / 2 gives 0.
    const double lambda = (std::cos(phi - std::numbers::pi / 2 - d->angle_segment) + 1) / 2;
    COLORREF c = 0;
    hls_to_tcolorref(d->h, lambda, d->s, c);
    const std::int32_t r = d->rayon;
    if (d->adc) {
      Selection pen(d->adc, CreatePen(PS_SOLID, 1, c), true);
      Selection brush(d->adc, CreateSolidBrush(c), true);
      const std::int32_t m = std::max(r, 50);
      if (d->radio_rectangulaire) {
        Rectangle(d->adc, x - r, y - r, x + m, y + m);
      } else {
        Ellipse(d->adc, x - r, y - r, x + m, y + m);
      }
    } else if (d->gr) {
      const Gdiplus::Color col(BYTE(d->transparence), GetRValue(c), GetGValue(c), GetBValue(c));
      Gdiplus::Pen pen(col, 1.0f);
      if (d->radio_rectangulaire) {
        Gdiplus::SolidBrush brush(col);
        d->gr->FillRectangle(&brush, float(x - r), float(y - r), float(2 * r), float(2 * r));
        d->gr->DrawRectangle(&pen, float(x - r), float(y - r), float(2 * r), float(2 * r));
      } else {
        d->gr->DrawEllipse(&pen, float(x - r), float(y - r), float(2 * r), float(2 * r));
      }
    }
  }
  // Counted on each step, stamped or not; inside the test above, the count would stay at 1 and no
  // further stamp would come.
  d->count += 1;
}

// Every segment of every ring (or of the whole array), i - 1 to i.
template <class F>
void chaque_segment(const o_tabpt& t, F&& f) {
  // Starting at debut + 1 keeps the last point of one ring from being joined to the first of the
  // next; the closing edge is not visited.
  pour_chaque_anneau(t, [&](std::int32_t debut, std::int32_t c) {
    for (std::int32_t i = debut + 1; i < debut + c; ++i) f(t.tab[i - 1], t.tab[i]);
  });
}

}  // namespace

void o_tabpt::dessin_lumiere(HDC dc, tforme_color* style) {
  if (!dc || !style || !style->rec_lumiere.activer || Npt_16() < 2) return;
  const TRec_lumiere& lu = style->rec_lumiere;
  double h, l, s;
  tcolorref_to_hls(lu.Color, h, l, s);
  // Binary and parallel light mirror the angle left to right, 30 degrees becoming 150; the walked
  // light takes it as it is.
  const double angle_lumiere = ((lu.binaire || lu.paralelle) ? 180 - lu.angle : lu.angle) * std::numbers::pi / 180;
  t_dda_lumiere_data d;
  d.adc = dc;
  d.rayon = lu.longeur;
  d.h = h;
  d.l = l;
  d.s = s;
  TPoint c{};
  get_centre(c);
  // Converts centimetres to twips: a length of 2 gives about 1134.
  const double dist = lu.longeur * 1440.0 / 2.54;
  d.point_de_fuite = TPoint{rnd(c.x + std::cos(angle_lumiere) * dist), rnd(c.y - std::sin(angle_lumiere) * dist)};
  d.radio_rectangulaire = lu.rectangulaire != 0;
  d.transparence = style->transparence_ligne;
  chaque_segment(*this, [&](T2DPOINT p, T2DPOINT q) {
    const double theta = angle_radian_2pt(p, q);
    if (lu.binaire || lu.paralelle) {
      COLORREF col;
      if (lu.binaire) {
        // With the light at 150 degrees, a segment at 90 is 60 away and turns white, while one at
        // 30 is 120 away and turns dark. Binary is tested first, so it wins when both modes are
        // on.
        col = std::fabs(theta - angle_lumiere) <= std::numbers::pi / 2 ? RGB(255, 255, 255) : kCouleur_ombre_binaire;
      } else {
        hls_to_tcolorref(h, (std::cos(angle_lumiere - theta - std::numbers::pi / 2) + 1) / 2, s, col);
      }
      Selection pen(dc, CreatePen(PS_SOLID, style->epaisseur, col), true);
      MoveToEx(dc, p.x, p.y, nullptr);
      LineTo(dc, q.x, q.y);
      return;
    }
    // Must be set before the walk, because lumiere_line_proc reads it from the record. LineDDA
    // makes its calls before it returns, so the record can live on the stack.
    d.angle_segment = theta;
    LineDDA(p.x, p.y, q.x, q.y, lumiere_line_proc, reinterpret_cast<LPARAM>(&d));
  });
}

void o_tabpt::rozo_lumiere(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  if (!g || !style || !style->rec_lumiere.activer || Npt_16() < 2 || !(scale > 0)) return;
  const TRec_lumiere& lu = style->rec_lumiere;
  double h, l, s;
  tcolorref_to_hls(lu.Color, h, l, s);
  const double angle_lumiere = lu.angle * std::numbers::pi / 180;
  const double sc = scale;
  t_dda_lumiere_data d;
  d.gr = g;
  // The walk runs in device units here, so the radius and the light's position are divided by the
  // scale too; otherwise the angles would mix two units.
  d.rayon = rnd(lu.longeur / sc);
  d.h = h;
  d.l = l;
  d.s = s;
  TPoint c{};
  get_centre(c);
  const double dist = lu.longeur * 1440.0 / 2.54;
  d.point_de_fuite = TPoint{rnd((c.x + std::cos(angle_lumiere) * dist) / sc),
                            rnd((c.y - std::sin(angle_lumiere) * dist) / sc)};
  d.radio_rectangulaire = lu.rectangulaire != 0;
  d.transparence = style->transparence_ligne;
  const float largeur = float(style->epaisseur / sc);
  chaque_segment(*this, [&](T2DPOINT p, T2DPOINT q) {
    const double theta = angle_radian_2pt(p, q);
    if (lu.binaire || lu.paralelle) {
      COLORREF col;
      if (lu.binaire) {
        col = std::fabs(theta - angle_lumiere) <= std::numbers::pi / 2 ? RGB(255, 255, 255) : kCouleur_ombre_binaire;
      } else {
        hls_to_tcolorref(h, (std::cos(angle_lumiere - theta - std::numbers::pi / 2) + 1) / 2, s, col);
      }
      auto pen = TGPPen::Create_color(col, largeur);
      g->DrawLine(&pen, float(p.x / sc), float(p.y / sc), float(q.x / sc), float(q.y / sc));
      return;
    }
    d.angle_segment = theta;
    LineDDA(rnd(p.x / sc), rnd(p.y / sc), rnd(q.x / sc), rnd(q.y / sc), lumiere_line_proc,
            reinterpret_cast<LPARAM>(&d));
  });
}

// ---- decorative border ----------------------------------------------------------------------------

namespace {

// Width and colour (with alpha) of stroke k of the border.
void trait_de_bordure(const tforme_color& st, std::int32_t k, std::int32_t& largeur, COLORREF& colour,
                      std::int32_t& alpha) {
  largeur = IN_Between(st.bordure, st.epaisseur, k, st.etape);
  alpha = st.transparence_ligne;
  if (st.cocarde_liste) {
    // The gradient is read at k thousandths of etape: with 4 strokes, at 250, 500, 750 and 1000.
    colour = st.cocarde_liste->in_between_color(double(k) * 1000 / st.etape, false, false, alpha);
  } else {
    colour = IN_Between_longint_RGB(st.border_color, st.couleur_pinceau, k, st.etape);
  }
}

}  // namespace

void o_tabpt::dessin_bordure(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  // A step count of zero or less stops here, before trait_de_bordure divides by it.
  if (!dc || !style || n < 2 || style->etape <= 0) return;
  // PolyPolygon would otherwise fill the rings with the current brush; the border is strokes
  // alone.
  Selection brush(dc, GetStockObject(HOLLOW_BRUSH), false);
  const std::vector<POINT> p = points_gdi(tab, n);
  const std::vector<INT> comptes = nw > 1 ? comptes_des_anneaux(*this) : std::vector<INT>{};
  for (std::int32_t k = 1; k <= style->etape; ++k) {
    std::int32_t largeur, alpha;
    COLORREF c;
    trait_de_bordure(*style, k, largeur, c, alpha);
    Selection pen(dc, CreatePen(PS_SOLID, largeur, c), true);
    if (nw > 1) {
      // PolyPolygon closes each ring, whereas a single piece is left open by Polyline.
      PolyPolygon(dc, p.data(), comptes.data(), int(comptes.size()));
    } else {
      Polyline(dc, p.data(), n);
    }
  }
}

void o_tabpt::dessin_bordure_avec_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  const std::int32_t n = Npt_16();
  if (!g || !style || n < 2 || style->etape <= 0 || !(scale > 0)) return;
  std::vector<Gdiplus::PointF> p(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i)
    p[std::size_t(i)] = Gdiplus::PointF(float(tab[i].x / double(scale)), float(tab[i].y / double(scale)));
  std::unique_ptr<Gdiplus::GraphicsPath> path;
  if (nw > 1) {
    path = std::make_unique<Gdiplus::GraphicsPath>(style->remplissage == 2 ? Gdiplus::FillModeWinding
                                                                           : Gdiplus::FillModeAlternate);
    pour_chaque_anneau(*this, [&](std::int32_t debut, std::int32_t c) {
      // The path exists only for several rings, and its presence later chooses DrawPath over
      // DrawLines. Rings of fewer than two points are left out.
      if (c >= 2) path->AddPolygon(p.data() + debut, c);
    });
  }
  for (std::int32_t k = 1; k <= style->etape; ++k) {
    std::int32_t largeur, alpha;
    COLORREF c;
    trait_de_bordure(*style, k, largeur, c, alpha);
    // Later strokes are painted over earlier ones, so the order of k decides which colours stay
    // visible.
    auto pen = TGPPen::Create_color_transparence(c, float(largeur / scale), alpha);
    pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    if (path) {
      g->DrawPath(&pen, path.get());
    } else {
      g->DrawLines(&pen, p.data(), n);
    }
  }
}
