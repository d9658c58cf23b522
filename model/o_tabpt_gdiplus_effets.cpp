// The GDI+ decorative strokes of open point arrays (`mode_tracer`): chain
// links, necklace, barrier tape, feathers, thickening, spring and
// caterpillar, thorns and lozenges, cat hair and plume; and the dispatch
// from the renderer with the stroke size.

#include <cmath>   // cos, sin, hypot, atan2, abs
#include <random>  // hair lengths
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"      // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/pascal_math.h"  // pas_round
#include "model/o_tabpt_gdiplus_p.h"
#include "model/tforme_color.h"
#include "model/u_effet.h"       // aplatir_bspline
#include "model/u_effet_rozo.h"

namespace {


// Rounds to a 32-bit integer by way of 64 bits; a result outside the range becomes INT32_MIN
// instead of wrapping round to a plausible coordinate.
std::int32_t rond(double v) {
  const std::int64_t r = pas_round(static_cast<long double>(v));
  return (r < INT32_MIN || r > INT32_MAX) ? INT32_MIN : std::int32_t(r);
}

// Direction of P -> Q with y growing downward, radians.
double direction(const Gdiplus::Point& p, const Gdiplus::Point& q) {
  // Negating the y difference makes angles turn counterclockwise as seen on screen: from (0, 0) to
  // (0, -10), straight up, gives pi / 2. Equal points give 0, which is no real direction, so the
  // painters step over a doubled first point.
  return std::atan2(-(double(q.Y) - p.Y), double(q.X) - p.X);
}
// The subtraction is done in double, so far apart coordinates cannot overflow an int.
double distance(const Gdiplus::Point& p, const Gdiplus::Point& q) {
  return std::hypot(double(q.X) - p.X, double(q.Y) - p.Y);
}
// p + k e(phi), e(phi) = (cos phi, -sin phi), rounded.
Gdiplus::Point decale(double x, double y, double k, double phi) {
  // The y term is subtracted to match direction(): with (100, 100), k = 10 and phi = pi / 2 the
  // result is (100, 90), above the point. Hence t + pi / 2 is the left side of a stroke running
  // along t, and t - pi / 2 its right side.
  return Gdiplus::Point(rond(x + k * std::cos(phi)), rond(y - k * std::sin(phi)));
}

// Only the low 24 bits of the colour count, and couleur() clamps alpha to 0..255.
Gdiplus::Color argb(std::uint32_t c, std::int32_t alpha) { return rozo::couleur(c, alpha); }

// s of the design, 0-based: 1 when the first two points are equal.
std::int32_t premier(const Gdiplus::Point* p) { return p[0].Equals(p[1]) ? 1 : 0; }

// One generator per thread, seeded on that thread's first call, so no lock is needed. The sequence
// is not reproducible: random hairs change from one paint to the next.
std::mt19937& hasard() {
  thread_local std::mt19937 gen{std::random_device{}()};  // the bands paint at once
  return gen;
}

}  // namespace

// Lays a strip of half width a along the points, one quadrilateral per segment, alternating the
// pen colour with its complement.
void gdi_plus_dessin_maillon_sur_spline(Gdiplus::Graphics* g, std::int32_t a, std::uint16_t count,
                                        const Gdiplus::Point* p, tforme_color* style) {
  // Three points are the minimum because premier() may return 1, and p[s + 1] is then p[2].
  if (!g || !style || !p || count < 3) return;
  const std::int32_t s = premier(p);
  const double t0 = direction(p[s], p[s + 1]);
  Gdiplus::Point l = decale(p[0].X, p[0].Y, a, t0 + std::numbers::pi / 2), r = decale(p[0].X, p[0].Y, a, t0 - std::numbers::pi / 2);
  const std::uint32_t pen = style->couleur_pinceau & 0xFFFFFF;
  bool complement = false;
  // Starting at s + 1 skips the empty segment of a doubled first point, which would otherwise use
  // up a colour.
  for (std::int32_t i = s + 1; i < count; ++i) {
    const double t = direction(p[i - 1], p[i]);
    const Gdiplus::Point l2 = decale(p[i].X, p[i].Y, a, t + std::numbers::pi / 2), r2 = decale(p[i].X, p[i].Y, a, t - std::numbers::pi / 2);
    // The corners go round the outline, left side forward and right side back; swapping the last
    // two would make the sides cross.
    const Gdiplus::Point quad[4] = {l, l2, r2, r};
    Gdiplus::SolidBrush brush(argb(complement ? pen ^ 0xFFFFFF : pen, style->transparent));
    g->FillPolygon(&brush, quad, 4);
    complement = !complement;
    // The far edge becomes the near edge of the next link, so links share their corners and leave
    // no gap at bends.
    l = l2;
    r = r2;
  }
}

// Puts a bead of radius a, hence 2a across, at the middle of the segments longer than a.
void gdi_plus_dessin_colier_sur_spline(Gdiplus::Graphics* g, std::int32_t a, std::uint16_t count,
                                       const Gdiplus::Point* p, tforme_color* style) {
  if (!g || !style || !p || count < 2) return;
  const std::uint32_t pen = style->couleur_pinceau & 0xFFFFFF;
  bool complement = false;
  for (std::int32_t i = 1; i < count; ++i) {
    // The skip comes before the colour toggles, so beads drawn one after the other still alternate
    // when short segments lie between them.
    if (distance(p[i - 1], p[i]) <= a) continue;
    const float mx = float((double(p[i - 1].X) + p[i].X) / 2), my = float((double(p[i - 1].Y) + p[i].Y) / 2);
    Gdiplus::SolidBrush brush(argb(complement ? pen ^ 0xFFFFFF : pen, style->transparent));
    g->FillEllipse(&brush, mx - float(a), my - float(a), 2.0f * float(a), 2.0f * float(a));
    complement = !complement;
  }
}

// Works like the chain links, but ignores segments of length a or less, and sets the far edge of a
// stripe at p[k], square to the segment leaving that point.
void gdi_plus_dessin_rubalise_sur_spline(Gdiplus::Graphics* g, std::int32_t a, std::uint16_t count,
                                         const Gdiplus::Point* p, tforme_color* style) {
  if (!g || !style || !p || count < 3) return;
  const std::int32_t s = premier(p);
  const double t0 = direction(p[s], p[s + 1]);
  Gdiplus::Point l = decale(p[0].X, p[0].Y, a, t0 + std::numbers::pi / 2), r = decale(p[0].X, p[0].Y, a, t0 - std::numbers::pi / 2);
  const std::uint32_t pen = style->couleur_pinceau & 0xFFFFFF;
  // In a COLORREF red is the low byte, so 255 is pure red; it is paired with white instead of its
  // complement, cyan.
  const std::uint32_t autre = pen == 255 ? 0xFFFFFF : pen ^ 0xFFFFFF;
  bool second = false;
  // Segments from point k to k + 1, k = s + 1 .. count - 1 (1-based).
  for (std::int32_t k = s + 1; k + 1 < count; ++k) {
    // Skipping leaves l, r and the colour untouched, so the next stripe stretches from the last
    // edge drawn and the tape stays continuous.
    if (distance(p[k], p[k + 1]) <= a) continue;
    const double t = direction(p[k], p[k + 1]);
    // Here the offset is rounded before it is added, while decale() rounds the sum. Ties go to the
    // even number, so the two can differ: an offset of 0.5 at x = 3 gives 3 here and 4 there.
    const Gdiplus::Point l2(p[k].X + rond(a * std::cos(t + std::numbers::pi / 2)), p[k].Y + rond(-a * std::sin(t + std::numbers::pi / 2)));
    const Gdiplus::Point r2(p[k].X + rond(a * std::cos(t - std::numbers::pi / 2)), p[k].Y + rond(-a * std::sin(t - std::numbers::pi / 2)));
    const Gdiplus::Point quad[4] = {l, l2, r2, r};
    Gdiplus::SolidBrush brush(argb(second ? autre : pen, style->transparent));
    g->FillPolygon(&brush, quad, 4);
    second = !second;
    l = l2;
    r = r2;
  }
}

// Gives the end of a segment a barb tip and fills the area between consecutive tips and the line.
// The size argument is unused: barbs follow the segment lengths.
void gdi_plus_dessin_spline_avec_Empennage(Gdiplus::Graphics* g, std::int32_t, std::uint16_t count,
                                           const Gdiplus::Point* p, tforme_color* style) {
  if (!g || !style || !p || count < 3) return;
  double h, l, s;
  // Hue and saturation of the pen are kept for the whole stroke; the lightness l is replaced for
  // each quadrilateral.
  tcolorref_to_hls(style->couleur_pinceau & 0xFFFFFF, h, l, s);
  const std::int32_t first = premier(p);
  Gdiplus::Point precedente;
  bool a_une_pointe = false;
  for (std::int32_t i = first + 1; i < count; ++i) {
    const Gdiplus::Point& pp = p[i - 1];
    const Gdiplus::Point& q = p[i];
    const double t = direction(pp, q);
    // The tip lies half a segment from q, 135 degrees clockwise from the direction of travel, so
    // behind and to the right. From (0, 0) to (100, 0) it is at (65, 35).
    const Gdiplus::Point pointe = decale(q.X, q.Y, distance(pp, q) / 2, t - std::numbers::pi / 2 - std::numbers::pi / 4);
    // The first segment only supplies a tip, since a quadrilateral needs the tips at both of its
    // ends.
    if (a_une_pointe) {
      COLORREF c = 0;
      // Lightness depends on the direction, as if lit from one side: 0.4 going right, 0.65 going
      // straight up or down, 0.9 going left.
      hls_to_tcolorref(h, 0.9 - (std::cos(t) + 1) / 4, s, c);
      Gdiplus::SolidBrush brush(argb(c, style->transparent));
      const Gdiplus::Point quad[4] = {pp, q, pointe, precedente};
      // Neighbouring quadrilaterals share an edge, and antialiasing would let the background show
      // through as a seam. The caller's mode is put back after the fill.
      const Gdiplus::SmoothingMode lisse = g->GetSmoothingMode();
      g->SetSmoothingMode(Gdiplus::SmoothingModeDefault);
      g->FillPolygon(&brush, quad, 4);
      g->SetSmoothingMode(lisse);
    }
    precedente = pointe;
    a_une_pointe = true;
  }
}

// Builds one closed ribbon from the line and a copy shifted up and to the right, then fills and
// outlines it. The size argument is unused; the shift comes from the line thickness.
void gdi_plus_dessin_Epaissir(Gdiplus::Graphics* g, std::int32_t, std::uint16_t count, const Gdiplus::Point* p,
                              tforme_color* style, double scale) {
  if (!g || !style || !p || count < 3 || scale == 0) return;
  // A thickness of 60 at scale 15 gives a shift of 4 pixels, so (10, 20) is copied to (14, 16).
  const std::int32_t t = rond(style->epaisseur / scale);
  std::vector<Gdiplus::Point> ruban(p, p + count);
  // The copy is added backwards so that the outline goes out along the line and returns along the
  // shifted one; in forward order the two joining edges would cut across the ribbon.
  for (std::int32_t i = count - 1; i >= 0; --i) ruban.emplace_back(p[i].X + t, p[i].Y - t);
  Gdiplus::SolidBrush brush(argb(rozo::video(style->brush1.lbColor), style->transparent));
  g->FillPolygon(&brush, ruban.data(), std::int32_t(ruban.size()));
  Gdiplus::Pen pen(argb(rozo::video(style->couleur_pinceau), style->transparent), 1.0f);
  g->DrawPolygon(&pen, ruban.data(), std::int32_t(ruban.size()));
}

// Collects control points around the middle of the segments, then smooths them all into a single
// curve: an open line for the spring, a filled closed body for the caterpillar.
void gdi_plus_dessin_ressort_sur_spline(Gdiplus::Graphics* g, std::int32_t a, std::uint16_t count,
                                        const Gdiplus::Point* p, tforme_color* style, bool caterpillar) {
  if (!g || !style || !p || count < 2) return;
  const double h = a / 2.0;
  std::vector<T2DPOINT> controle;
  auto ajouter_ce_point = [&](double x, double y) { controle.push_back(T2DPOINT{rond(x), rond(y)}); };
  // With a = 20, the segment (0, 0) to (40, 0) gives (10, -20) and (30, -20) on the left, then
  // (10, 20) and (30, 20) for the spring, which swings across the line, or (30, 0) for the
  // caterpillar, which dips back to it between humps.
  auto bosse = [&](const Gdiplus::Point& from, const Gdiplus::Point& to) {
    if (distance(from, to) <= a) return;
    const double t = direction(from, to);
    const double mx = (double(from.X) + to.X) / 2, my = (double(from.Y) + to.Y) / 2;
    const double dx = std::cos(t), dy = -std::sin(t);
    const double lx = std::cos(t + std::numbers::pi / 2), ly = -std::sin(t + std::numbers::pi / 2);
    ajouter_ce_point(mx + a * lx - h * dx, my + a * ly - h * dy);
    ajouter_ce_point(mx + a * lx + h * dx, my + a * ly + h * dy);
    if (caterpillar) {
      ajouter_ce_point(mx + h * dx, my + h * dy);
    } else {
      ajouter_ce_point(mx - a * lx - h * dx, my - a * ly - h * dy);
      ajouter_ce_point(mx - a * lx + h * dx, my - a * ly + h * dy);
    }
  };
  for (std::int32_t k = 0; k + 1 < count; ++k) bosse(p[k], p[k + 1]);
  // On the way back the direction is reversed, so the left side of bosse() falls on the other side
  // of the line and the humps close the body.
  if (caterpillar)
    for (std::int32_t k = count - 2; k >= 0; --k) bosse(p[k + 1], p[k]);
  // Nothing is drawn when no segment was longer than a.
  if (controle.size() < 2) return;
  std::vector<T2DPOINT> lisse;
  aplatir_bspline(controle.data(), std::int32_t(controle.size()), lisse);
  if (caterpillar) lisse.push_back(controle.front());  // the closing straight node
  std::vector<Gdiplus::Point> pts;
  pts.reserve(lisse.size());
  for (const T2DPOINT& q : lisse) pts.emplace_back(q.x, q.y);
  if (pts.size() < 2) return;
  Gdiplus::Pen pen(argb(rozo::video(style->couleur_pinceau), style->transparence_ligne), 1.0f);
  if (caterpillar) {
    Gdiplus::SolidBrush brush(argb(rozo::video(style->brush1.lbColor), style->transparent));
    g->FillPolygon(&brush, pts.data(), std::int32_t(pts.size()));
    g->DrawPolygon(&pen, pts.data(), std::int32_t(pts.size()));
  } else {
    g->DrawLines(&pen, pts.data(), std::int32_t(pts.size()));
  }
}

// Takes the points two by two: a shape spans p[i] to p[i + 2] and the point between is ignored.
// Seven points give three shapes; with six the last point is left out.
void gdi_plus_dessin_en_epine(Gdiplus::Graphics* g, std::int32_t a, std::uint16_t count, const Gdiplus::Point* p,
                              tforme_color* style, bool thorns) {
  if (!g || !style || !p || count < 3) return;
  const double h = 2.0 * a;
  Gdiplus::SolidBrush brush(argb(rozo::video(style->brush1.lbColor), style->transparent));
  Gdiplus::Pen pen(argb(rozo::video(style->couleur_pinceau), style->transparent), 1.0f);
  for (std::int32_t i = 0; i + 2 < count; i += 2) {
    const Gdiplus::Point& A = p[i];
    const Gdiplus::Point& B = p[i + 2];
    // Equal ends have no direction and would give a flat shape pointing an arbitrary way.
    if (A.Equals(B)) continue;
    const double t = direction(A, B);
    const double mx = (double(A.X) + B.X) / 2, my = (double(A.Y) + B.Y) / 2;
    if (thorns) {
      // The apex stands 2a to the left of the middle of the base: for A (0, 0), B (60, 0) and a =
      // 20 it is (30, -40).
      const Gdiplus::Point tri[3] = {A, B, decale(mx, my, h, t + std::numbers::pi / 2)};
      g->FillPolygon(&brush, tri, 3);
      g->DrawPolygon(&pen, tri, 3);
    } else {
      const Gdiplus::Point los[4] = {A, decale(mx, my, h, t + std::numbers::pi / 2), B, decale(mx, my, h, t - std::numbers::pi / 2)};
      g->FillPolygon(&brush, los, 4);
      g->DrawPolygon(&pen, los, 4);
    }
  }
}

// The state of the hair strokes between the walk and the end marks: the
// first and the last hair drawn (position and half length).
struct Tpoils_extremes {
  // Stays true until a hair is drawn, so it also tells the caller that the walk drew nothing.
  bool premier_poil = true;
  double x0 = 0, y0 = 0, l0 = 0, xn = 0, yn = 0, ln = 0;
};

// One segment of hair: the walk from (x1, y1) to (x2, y2), a hair across
// the direction theta at every step, of half length `plume` for the plume
// (k set) or random below 200 twips otherwise; m is the view scale.
void gdi_plus_zorid_line_angle(Gdiplus::Graphics* g, double x1, double y1, double x2, double y2, double theta,
                               std::uint32_t, double scale, Gdiplus::Pen* pen, bool k, double plume,
                               Tpoils_extremes& bouts) {
  std::uniform_int_distribution<int> longueur(0, 199);
  auto setpixel_angle = [&](double x, double y) {
    // Random lengths are in twips and are divided by the scale here, so 150 at scale 15 gives 10
    // pixels; `plume` arrives already divided. A hair extends by l on both sides of the point.
    const double l = k ? plume : longueur(hasard()) / scale;
    g->DrawLine(pen, float(x + rond(l * std::cos(theta + std::numbers::pi / 2))), float(y - rond(l * std::sin(theta + std::numbers::pi / 2))),
                float(x + rond(l * std::cos(theta - std::numbers::pi / 2))), float(y - rond(l * std::sin(theta - std::numbers::pi / 2))));
    // `bouts` is shared by the calls for all the segments: the first hair is recorded once, while
    // the last is overwritten at each step and ends as that of the whole stroke.
    if (bouts.premier_poil) {
      bouts.x0 = x, bouts.y0 = y, bouts.l0 = l;
      bouts.premier_poil = false;
    }
    bouts.xn = x, bouts.yn = y, bouts.ln = l;
  };
  marche_line_angle(x1, y1, x2, y2, setpixel_angle);
}

void gdi_plus_dessin_de_poil_de_chat(Gdiplus::Graphics* g, std::int32_t, std::uint16_t count,
                                     const Gdiplus::Point* p, tforme_color* style, double scale, bool feather) {
  if (!g || !style || !p || count < 4 || scale == 0) return;
  const std::uint32_t c = rozo::video(style->couleur_pinceau) & 0xFFFFFF;
  // The pen is opaque; the transparency of the style is not applied to hairs.
  Gdiplus::Pen pen(argb(c, 255), feather ? 6.0f : 1.0f);
  Tpoils_extremes bouts;
  for (std::int32_t j = 3; j <= count - 1; ++j) {  // 1-based: segment j - 1 -> j
    const Gdiplus::Point& a = p[j - 2];
    const Gdiplus::Point& b = p[j - 1];
    double plume = 0;
    if (feather) {
      // The angle grows with j up to 0.4 pi at the last step, so the hairs lengthen along the
      // stroke. With 22 points the half length goes from about 25 twips at j = 3 to about 190 at j
      // = 21. The divisor is at least 20, as count is at least 4.
      plume = std::sin(4 * std::numbers::pi * (j - 1) / (10.0 * count - 20)) * 200 / scale;
      // A hair this short would hardly show, so it gets a half length of 2 pixels.
      if (std::abs(plume) <= 0.11) plume = 2;
    }
    gdi_plus_zorid_line_angle(g, a.X, a.Y, b.X, b.Y, direction(a, b), c, scale, &pen, feather, plume, bouts);
  }
  // Without a hair the recorded positions are still 0, and both marks would land at the origin.
  if (bouts.premier_poil) return;
  // The start mark is a circle whose radius is the half length of the first hair; the end mark is
  // a disc sized likewise from the last one.
  g->DrawEllipse(&pen, float(bouts.x0 - bouts.l0), float(bouts.y0 - bouts.l0), float(2 * bouts.l0),
                 float(2 * bouts.l0));
  // Green and blue come from the pen and red is forced to 255, so a black pen ends in a pure red
  // disc.
  Gdiplus::SolidBrush fin(Gdiplus::Color(255, 255, GetGValue(c), GetBValue(c)));
  g->FillEllipse(&fin, float(bouts.xn - bouts.ln), float(bouts.yn - bouts.ln), float(2 * bouts.ln),
                 float(2 * bouts.ln));
}

namespace rozo {

void effet_de_trace(Gdiplus::Graphics* g, tforme_color* style, float scale, const Gdiplus::Point* pts,
                    std::int32_t n) {
  if (n < 2) return;
  // The size of the decoration: the mean segment length over 1.5.
  double total = 0;
  for (std::int32_t i = 1; i < n; ++i) total += distance(pts[i - 1], pts[i]);
  // Segments of 30 and 60 have a mean of 45 and give a size of 30. At least two points are needed
  // for the divisor n - 1 to be non-zero.
  const std::int32_t r = rond(total / (n - 1) / 1.5);
  // The painters take a 16-bit count, so n must not exceed 65535.
  const std::uint16_t count = std::uint16_t(n);
  // Three painters serve two modes each, chosen by their last argument: spring or caterpillar,
  // thorns or lozenges, cat hair or plume.
  switch (style->mode_tracer) {
    case TDM_Collier: gdi_plus_dessin_colier_sur_spline(g, r, count, pts, style); break;
    case TDM_rubalise: gdi_plus_dessin_rubalise_sur_spline(g, r, count, pts, style); break;
    case TDM_Maillon: gdi_plus_dessin_maillon_sur_spline(g, r, count, pts, style); break;
    case TDM_Empennage: gdi_plus_dessin_spline_avec_Empennage(g, r, count, pts, style); break;
    case TDM_Epaissir: gdi_plus_dessin_Epaissir(g, r, count, pts, style, scale); break;
    case TDM_ressort: gdi_plus_dessin_ressort_sur_spline(g, r, count, pts, style, false); break;
    case TDM_chenille: gdi_plus_dessin_ressort_sur_spline(g, r, count, pts, style, true); break;
    case TDM_Epine: gdi_plus_dessin_en_epine(g, r, count, pts, style, true); break;
    case TDM_losange: gdi_plus_dessin_en_epine(g, r, count, pts, style, false); break;
    case TDM_poil_de_chat: gdi_plus_dessin_de_poil_de_chat(g, r, count, pts, style, scale, false); break;
    case TDM_poil_de_plume: gdi_plus_dessin_de_poil_de_chat(g, r, count, pts, style, scale, true); break;
    // Other modes have no decoration and draw nothing here.
    default: break;
  }
}

}  // namespace rozo
