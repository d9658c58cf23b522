// The special reliefs of point arrays, GDI+, GDI and PostScript.
//
// Sections: shared helpers (colour ramp, GDI steps, PostScript figures);
// simple depth; fade; rays; flower.

#include "model/u_cherie.h"

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, hypot
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round, pas_div
#include "foundation/utile.h"          // angle_radian_2pt, distance_2pt
#include "model/postscript.h"             // TPostScript
#include "model/gdi_cache.h"           // TStylo_brosse_gdi
#include "model/index_color.h"         // T_Col_point_couleur
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "foundation/wmain_state.h"       // generateur_aleatoire

namespace {

// Steps of a fade or a ray beyond this repeat device pixels already
// covered; it also bounds the work for absurd lengths.
constexpr std::int32_t kMaxEtapes = 65535;


// Turns the out-parameter form of the conversion into a return value, so the ramps below can use
// it inside an expression.
COLORREF hls(double h, double l, double s) {
  COLORREF c = 0;
  hls_to_tcolorref(h, l, s, c);
  return c;
}

// The colour of step k of n shared by every kind.
struct Rampe {
  // May be null, which selects the ramp derived from `base`. The pointer is borrowed, so the list
  // has to outlive the `Rampe`.
  const T_Col_point_couleur* colours;
  bool hls_flag;
  bool exp_flag;
  COLORREF base;
  double h, l, s;

  // Splits the relief colour into hue, lightness and saturation once, since the ramps are
  // evaluated for each step and reuse `h` and `s` while varying the lightness.
  Rampe(const T_Col_point_couleur* c, bool hls_, const Trec_Relief& r)
      : colours(c), hls_flag(hls_), exp_flag(r.Check_relief_Exp != 0), base(r.color) {
    tcolorref_to_hls(base, h, l, s);
  }
  // Requires a non-null `colours`. Positions run from 0 to 1000 along the list; `t` just satisfies
  // the call and its value is dropped afterwards.
  COLORREF de_la_liste(double position) const {
    std::int32_t t = 255;
    return colours->in_between_color(position, hls_flag, exp_flag, t);
  }
  // GDI+: from white to the colour over the first half, then the
  // colour's hue and saturation at lightness k / n.
  COLORREF gdi_plus(std::int32_t k, std::int32_t n) const {
    // The flower passes its last ring index as n, which is 0 when there is a single ring; this
    // test keeps the divisions by n below from seeing it.
    if (n == 0) return base;
    if (colours) return de_la_liste(double(k) * 1000 / n);
    const std::int32_t moitie = pas_div(n, 2);
    // With n = 10, moitie is 5: step 2 is two fifths of the way from white to `base`, step 5 jumps
    // to lightness 0.5 and step 10 reaches 1.0. With n = 1, moitie is 0 and the blend is skipped,
    // so it does not divide by zero.
    if (k < moitie) return IN_Between_longint_RGB(0xFFFFFFu, base, k, moitie);
    return hls(h, double(k) / n, s);
  }
  // GDI and PostScript: no white blend.
  COLORREF gdi(std::int32_t k, std::int32_t n) const {
    // A single ring takes the start of the ramp: list position 0, or lightness 0 without a list.
    // The GDI+ variant answers `base` in this case.
    if (n == 0) return colours ? de_la_liste(0) : hls(h, 0, s);
    if (colours) return de_la_liste(double(k) * 1000 / n);
    return hls(h, double(k) / n, s);
  }
};

// The cast keeps the low 8 bits of alpha, so the opacity must already lie in 0..255: 256 would
// wrap to fully transparent.
Gdiplus::Color gp(std::int32_t alpha, COLORREF c) {
  return Gdiplus::Color(BYTE(alpha), GetRValue(c), GetGValue(c), GetBValue(c));
}

// One closed figure into the PostScript stream, filled and stroked.
void figure_ps(TPostScript* ps, const T2DPOINT* p, int n, COLORREF fill, std::int32_t width, COLORREF stroke) {
  ps->gsave();
  ps->newpath();
  ps->moveto(p[0]);
  for (int i = 1; i < n; ++i) ps->lineto(p[i]);
  ps->closepath();
  ps->fill_color(fill);
  ps->Stroke(width, stroke);
  ps->grestore();
}

// The shift of k device pixels toward `angle`, in twips: both the device
// vector and the device origin go through the DC's mapping.
POINT decalage_device(HDC dc, std::int32_t k, double angle, POINT origine_lp) {
  // The step is rounded in device pixels, before the mapping, so each copy lands a whole number of
  // pixels away. The sine is negated because device y grows downwards while angles turn
  // counter-clockwise.
  POINT v{rnd(k * std::cos(angle)), -rnd(k * std::sin(angle))};
  DPtoLP(dc, &v, 1);
  // DPtoLP maps positions, not vectors, so the mapped origin is taken off again. At 15 twips a
  // pixel with device (0, 0) at logical 300, a shift of 2 pixels along x maps to 330 and leaves
  // 30.
  return POINT{v.x - origine_lp.x, v.y - origine_lp.y};
}

// The outline's segments moved by a shift, GDI or PostScript.
void segments_gdi(HDC dc, TPostScript* ps, const T2DPOINT* pts, std::int32_t count, POINT d, COLORREF c) {
  // `count` is a number of points, giving count - 1 separate lines. When `ps` is set it replaces
  // the GDI output; otherwise LineTo uses the pen selected in the dc, so the caller must have
  // selected one in colour `c`.
  for (std::int32_t i = 1; i < count; ++i) {
    const T2DPOINT a{pts[i - 1].x + d.x, pts[i - 1].y + d.y}, b{pts[i].x + d.x, pts[i].y + d.y};
    if (ps) {
      ps->trace_this_line(a.x, a.y, b.x, b.y, c, 100);
    } else {
      MoveToEx(dc, a.x, a.y, nullptr);
      LineTo(dc, b.x, b.y);
    }
  }
}

}  // namespace

// Maps both ends of the vector and measures between them, so the viewport and window origins
// cancel out. The angle matters when the two axes have different scales. At 15 twips a pixel, 3000
// twips give 200.
std::int32_t get_length_device(HDC dc, double length, double angle) {
  if (!dc) return 0;
  POINT p[2] = {{0, 0}, {rnd(std::cos(angle) * length), rnd(std::sin(angle) * length)}};
  LPtoDP(dc, p, 2);
  return rnd(std::hypot(double(p[1].x) - p[0].x, double(p[1].y) - p[0].y));
}

// ---- simple depth ---------------------------------------------------------------------------------

void Pour_toi_ligne_relief_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                    std::int32_t opacity, const T_Col_point_couleur* colours, bool hls_flag,
                                    Trec_Relief relief, double scale) {
  // Writing the test as !(scale > 0) rejects NaN as well as zero and negative scales, all of which
  // would spoil the divisions by `scale`.
  if (!g || !points || count < 2 || !(scale > 0)) return;
  const Rampe rampe(colours, hls_flag, relief);
  const double a = relief.angle * std::numbers::pi / 180;
  // The depth vector is rounded to whole view pixels once and shared by all the faces, so
  // neighbouring faces meet along the same shifted edge.
  const double ox = rnd(std::cos(a) * relief.longeur / scale), oy = rnd(std::sin(a) * relief.longeur / scale);
  for (std::int32_t i = 1; i < count; ++i) {
    const double px = points[i - 1].x / scale, py = points[i - 1].y / scale;
    const double qx = points[i].x / scale, qy = points[i].y / scale;
    // The face is a parallelogram: the segment, then its copy moved by the depth vector, then back
    // to the start. Subtracting `oy` makes a positive angle point up the screen.
    const Gdiplus::PointF face[5] = {Gdiplus::PointF(float(px), float(py)),
                                     Gdiplus::PointF(float(px + ox), float(py - oy)),
                                     Gdiplus::PointF(float(qx + ox), float(qy - oy)),
                                     Gdiplus::PointF(float(qx), float(qy)), Gdiplus::PointF(float(px), float(py))};
    // i runs from 1 to count - 1, so neither end of the ramp is reached: with 5 points and a list
    // the positions are 200, 400, 600 and 800.
    const COLORREF c = rampe.gdi_plus(i, count);
    Gdiplus::SolidBrush brush(gp(opacity, c));
    Gdiplus::Pen pen(gp(opacity, c), 1.0f);
    g->FillPolygon(&brush, face, 5);
    g->DrawPolygon(&pen, face, 5);
  }
}

void Pour_toi_ligne_relief(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                           const T_Col_point_couleur* colours, bool hls_flag, Trec_Relief relief) {
  // One target is enough here because the geometry is computed in twips without consulting the dc.
  // With `ps` set the loop does not touch the dc, which may then be null.
  if ((!dc && !ps) || !points || count < 2) return;
  const Rampe rampe(colours, hls_flag, relief);
  const double a = relief.angle * std::numbers::pi / 180;
  const std::int32_t ox = rnd(std::cos(a) * relief.longeur), oy = rnd(std::sin(a) * relief.longeur);
  for (std::int32_t i = 1; i < count; ++i) {
    const T2DPOINT p = points[i - 1], q = points[i];
    const T2DPOINT face[5] = {p, {p.x + ox, p.y - oy}, {q.x + ox, q.y - oy}, q, p};
    // With a list the division is by the number of segments, so the last face gets the end colour:
    // 5 points give 250, 500, 750 and 1000. Without one the lightness is i / count, here 0.2 to
    // 0.8. The test count < 2 above keeps the divisor at 1 or more.
    const COLORREF c = colours ? rampe.de_la_liste(double(i) * 1000 / (count - 1)) : rampe.gdi(i, count);
    if (ps) {
      figure_ps(ps, face, 5, c, 100, c);
      continue;
    }
    // Polygon draws with the pen and brush currently selected in the dc, so this object is created
    // before the call and stays in scope until the face is drawn.
    TStylo_brosse_gdi pas(dc, c, 1, &c);
    const POINT f[5] = {{face[0].x, face[0].y}, {face[1].x, face[1].y}, {face[2].x, face[2].y},
                        {face[3].x, face[3].y}, {face[4].x, face[4].y}};
    Polygon(dc, f, 5);
  }
}

// ---- fade -------------------------------------------------------------------------------------------

void call_relief_special_fondu_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                        std::int32_t opacity, const T_Col_point_couleur* colours, bool hls_flag,
                                        Trec_Relief relief, bool symmetric, bool backward, double scale) {
  if (!g || !points || count < 2 || !(scale > 0)) return;
  // One pass per view pixel of length: 1500 twips at scale 15 make 100 passes. The minimum is
  // taken in 64 bits, before narrowing to 32, so a huge length is capped instead of wrapping.
  const std::int32_t N = std::min<std::int64_t>(pas_round(relief.longeur / scale), kMaxEtapes);
  if (N < 1) return;
  const Rampe rampe(colours, hls_flag, relief);
  const double a = relief.angle * std::numbers::pi / 180;
  // Draws the whole outline shifted k pixels toward `angle`. The shift is rounded but the points
  // are not, so every copy keeps the exact shape of the outline.
  auto dessiner = [&](std::int32_t k, double angle, const Gdiplus::Pen& pen) {
    const double sx = rnd(k * std::cos(angle)), sy = -rnd(k * std::sin(angle));
    for (std::int32_t i = 1; i < count; ++i)
      g->DrawLine(&pen, float(points[i - 1].x / scale + sx), float(points[i - 1].y / scale + sy),
                  float(points[i].x / scale + sx), float(points[i].y / scale + sy));
  };
  for (std::int32_t j = 1; j <= N; ++j) {
    // The colour belongs to the distance k, not to the pass j, so `backward` changes just the
    // stacking: forward leaves the farthest copy on top, backward the nearest.
    const std::int32_t k = backward ? N + 1 - j : j;
    // The pen is 2 pixels wide against a step of about one pixel, so successive copies overlap and
    // the fade shows no gaps between them.
    Gdiplus::Pen pen(gp(opacity, rampe.gdi_plus(k, N)), 2.0f);
    dessiner(k, a, pen);
    if (symmetric) dessiner(k, a + std::numbers::pi, pen);
  }
}

void call_relief_special_fondu(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                               const T_Col_point_couleur* colours, bool hls_flag, Trec_Relief relief, bool symmetric,
                               bool backward) {
  // Unlike the simple depth, this needs a dc even when writing PostScript: the number of steps and
  // each shift are measured through its mapping.
  if (!dc || !points || count < 2) return;
  const double a = relief.angle * std::numbers::pi / 180;
  const std::int32_t N = std::min(get_length_device(dc, relief.longeur, a), kMaxEtapes);
  if (N < 1) return;
  const Rampe rampe(colours, hls_flag, relief);
  POINT origine{0, 0};
  // Logical position of device (0, 0), computed once for all the shifts. It stays valid as long as
  // the mapping of the dc does not change during the loop.
  DPtoLP(dc, &origine, 1);
  for (std::int32_t j = 1; j <= N; ++j) {
    const std::int32_t k = backward ? N + 1 - j : j;
    const COLORREF c = rampe.gdi(k, N);
    TStylo_brosse_gdi pas(dc, c, 100, nullptr);
    segments_gdi(dc, ps, points, count, decalage_device(dc, k, a, origine), c);
    // The opposite copy reuses the same k, and so the same colour and pen, which makes the fade
    // mirror itself about the outline.
    if (symmetric) segments_gdi(dc, ps, points, count, decalage_device(dc, k, a + std::numbers::pi, origine), c);
  }
}

// ---- rays -------------------------------------------------------------------------------------------

namespace {

// The ray length of segment j of count: sinusoidal between 0 and 2e, or
// random from h to e - 1.
std::int32_t longueur_du_rayon(std::int32_t j, std::int32_t count, std::int32_t e, std::int32_t h, bool sinusoidal,
                               std::int32_t loops) {
  // With e = 100, count = 4 and one loop, segment 1 gives 100 and segment 2 gives 0. A result of 0
  // simply leaves that segment without a ray.
  if (sinusoidal) return rnd(e * std::cos(double(j) / count * 2 * std::numbers::pi * loops) + e);
  const std::int32_t reste = e - h;
  // With e = 100 and h = 50 the result lies in 50..99. The guard covers very short lengths, where
  // h can equal e and no range is left to draw from. Each draw advances the shared generator, so
  // the lengths depend on its state at the time of painting.
  return h + (reste > 0 ? generateur_aleatoire.Random(reste) : 0);
}

}  // namespace

void call_relief_special_ray_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                      std::int32_t opacity, Trec_Relief relief, const T_Col_point_couleur* colours,
                                      bool hls_flag, bool symmetric, bool sinusoidal, std::int32_t loops,
                                      bool backward, double scale) {
  if (!g || !points || count < 2 || !(scale > 0)) return;
  const Rampe rampe(colours, hls_flag, relief);
  const double a = relief.angle * std::numbers::pi / 180;
  // Here e is the full length in view pixels. Random rays therefore span roughly half to all of
  // it, while sinusoidal ones swing from 0 up to twice that length.
  const std::int32_t e = std::min<std::int64_t>(pas_round(relief.longeur / scale), kMaxEtapes);
  const std::int32_t h = rnd(e * 0.5);
  for (std::int32_t j = 1; j < count; ++j) {
    // Capped a second time because the sinusoidal form can return 2e, which may exceed the limit
    // already applied to e.
    const std::int32_t L = std::min(longueur_du_rayon(j, count, e, h, sinusoidal, loops), kMaxEtapes);
    const double px = points[j - 1].x / scale, py = points[j - 1].y / scale;
    const double qx = points[j].x / scale, qy = points[j].y / scale;
    for (std::int32_t m = 1; m <= L; ++m) {
      const std::int32_t k = backward ? L + 1 - m : m;
      // The ramp is scaled to L, the length of this ray, so a short ray runs through the same
      // colours as a long one, in fewer steps.
      Gdiplus::Pen pen(gp(opacity, rampe.gdi_plus(k, L)), 3.0f);
      // Moves the complete segment, not a single point, so the successive traits sweep out a band
      // as wide as the segment seen across the ray direction.
      auto trait = [&](double angle) {
        const double sx = rnd(k * std::cos(angle)), sy = -rnd(k * std::sin(angle));
        g->DrawLine(&pen, float(px + sx), float(py + sy), float(qx + sx), float(qy + sy));
      };
      trait(a);
      if (symmetric) trait(a + std::numbers::pi);
    }
  }
}

void call_relief_special_ray_gdi(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                                 Trec_Relief relief, const T_Col_point_couleur* colours, bool hls_flag,
                                 bool symmetric, bool sinusoidal, std::int32_t loops, bool backward) {
  // The dc is required even for PostScript output, since ray lengths and shifts are computed in
  // its device pixels.
  if (!dc || !points || count < 2) return;
  const Rampe rampe(colours, hls_flag, relief);
  const double a = relief.angle * std::numbers::pi / 180;
  // e is half the device length, so the sinusoidal form peaks at the full length: 200 pixels give
  // e = 100 and rays from 0 to 200, while random rays stay in 50..99.
  const std::int32_t e = std::min(pas_div(get_length_device(dc, relief.longeur, a), 2), kMaxEtapes);
  const std::int32_t h = rnd(e / 2.0);
  POINT origine{0, 0};
  DPtoLP(dc, &origine, 1);
  for (std::int32_t j = 1; j < count; ++j) {
    const std::int32_t L = std::min(longueur_du_rayon(j, count, e, h, sinusoidal, loops), kMaxEtapes);
    for (std::int32_t m = 1; m <= L; ++m) {
      const std::int32_t k = backward ? L + 1 - m : m;
      const COLORREF c = rampe.gdi(k, L);
      TStylo_brosse_gdi pas(dc, c, 100, nullptr);
      // Passing the address of point j - 1 with a count of 2 makes the shared helper draw this one
      // segment, because each segment has its own length L.
      segments_gdi(dc, ps, points + j - 1, 2, decalage_device(dc, k, a, origine), c);
      if (symmetric) segments_gdi(dc, ps, points + j - 1, 2, decalage_device(dc, k, a + std::numbers::pi, origine), c);
    }
  }
}

// ---- flower -----------------------------------------------------------------------------------------

namespace {

// Geometry of the flower, shared by both painters: it lays rings of four-cornered pieces side by
// side along the normal of each segment and hands them to a callback that paints. It borrows the
// points, which must outlive it.
struct Fleur {
  const T2DPOINT* pts;
  std::int32_t count;
  double p;       // ring width, twips
  std::int32_t g;  // rings 0 .. g
  double longeur;
  bool wave;
  std::int32_t loops;

  Fleur(const T2DPOINT* points, std::int32_t n, const Trec_Relief& r, bool wave_, std::int32_t loops_)
      : pts(points), count(n), longeur(r.longeur), wave(wave_), loops(loops_) {
    p = 1e37;
    // The ring width is the shortest segment, so a piece is at least as long as it is deep.
    // Repeated points give a distance of 0, which the floor of 40 twips below replaces, also
    // keeping the division for `g` away from zero.
    for (std::int32_t i = 1; i < n; ++i) p = std::min(p, distance_2pt(points[i - 1], points[i]));
    if (p < 40) p = 40;
    // A ring count beyond the 16-bit range would never finish painting.
    g = std::int32_t(std::clamp<std::int64_t>(pas_round(longeur / p), 0, kMaxEtapes));
  }
  // The normal of a direction: a quarter turn counter-clockwise on screen.
  static Point2D normale(T2DPOINT a, T2DPOINT b) {
    const double t = angle_radian_2pt(a, b);
    return Point2D{std::cos(t + std::numbers::pi / 2), std::sin(t + std::numbers::pi / 2)};
  }
  // Moves q outwards by m ring widths; y is subtracted because the normal counts upwards. Each
  // position is computed from q rather than from the previous ring, so the outer edge of ring h
  // and the inner edge of ring h + 1 coincide exactly and rounding does not accumulate.
  T2DPOINT d(T2DPOINT q, Point2D n, std::int32_t m) const {
    return T2DPOINT{q.x + rnd(m * n.x * p), q.y - rnd(m * n.y * p)};
  }
  // The wave offset of ring h; a single ring (g = 0) does not wave.
  Point2D w(std::int32_t h) const {
    if (!wave || g == 0) return Point2D{0, 0};
    // The offset travels round a circle of radius longeur / 50, half a turn per loop. With longeur
    // 1000, g = 4 and one loop, ring 0 moves by (20, 0), ring 2 by (0, -20) and ring 4 by (-20,
    // 0).
    const double phi = double(h) / g * std::numbers::pi * loops;
    return Point2D{double(rnd(std::cos(phi) * longeur / 50)), double(-rnd(std::sin(phi) * longeur / 50))};
  }
  // Every piece: four corners (closed by the painter) and its ring.
  template <class F>
  void pieces(bool join, F&& piece) const {
    if (count < 2) return;
    for (std::int32_t i = 1; i < count; ++i) {
      const T2DPOINT P = pts[i - 1], Q = pts[i];
      // Segments shorter than the ring width get no pieces. Since p is the minimum length, this
      // happens when the 40 twip floor applied; such segments can still take part in the joins
      // below.
      if ((P.x != Q.x || P.y != Q.y) && distance_2pt(P, Q) >= p) {
        const Point2D n = normale(P, Q);
        // Goes through g + 1 rings, from the outline outwards: a width of 200 and a length of 1000
        // give g = 5, six rings and an outer edge at 1200 twips. Corners run along the inner edge
        // and back along the outer one, so the piece does not cross itself.
        for (std::int32_t h = 0; h <= g; ++h) piece(h, d(P, n, h), d(Q, n, h), d(Q, n, h + 1), d(P, n, h + 1));
      }
      // Fills the wedge at Q between the normals of two successive segments. The last point is
      // left out because it has no following segment. In ring 0 both inner corners are Q itself,
      // so that piece is a triangle.
      if (join && i < count - 1) {
        const Point2D n1 = normale(P, Q), n2 = normale(Q, pts[i + 1]);
        for (std::int32_t h = 0; h <= g; ++h) piece(h, d(Q, n1, h), d(Q, n2, h), d(Q, n2, h + 1), d(Q, n1, h + 1));
      }
    }
    const T2DPOINT first = pts[0], last = pts[count - 1];
    // Ends no more than one ring width apart are treated as a closed outline, and the wedge from
    // the last segment to the first is filled. The ends need not coincide: ring 0 then bridges the
    // small gap.
    if (join && distance_2pt(first, last) <= p) {
      const Point2D n1 = normale(pts[count - 2], last), n2 = normale(first, pts[1]);
      for (std::int32_t h = 0; h <= g; ++h)
        piece(h, d(last, n1, h), d(first, n2, h), d(first, n2, h + 1), d(last, n1, h + 1));
    }
  }
};

}  // namespace

void call_relief_special_flower_gdi_plus(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                         std::int32_t opacity, const T_Col_point_couleur* colours, bool hls_flag,
                                         Trec_Relief relief, double scale, bool border, bool join, bool wave,
                                         std::int32_t loops) {
  if (!g || !points || count < 2 || !(scale > 0)) return;
  const Rampe rampe(colours, hls_flag, relief);
  const Fleur f(points, count, relief, wave, loops);
  f.pieces(join, [&](std::int32_t h, T2DPOINT a, T2DPOINT b, T2DPOINT c, T2DPOINT d) {
    const Point2D w = f.w(h);
    // The wave offset is added after the division by `scale`, so it counts in view pixels and does
    // not shrink or grow with the zoom.
    auto pt = [&](T2DPOINT q) { return Gdiplus::PointF(float(q.x / scale + w.x), float(q.y / scale + w.y)); };
    const Gdiplus::PointF piece[5] = {pt(a), pt(b), pt(c), pt(d), pt(a)};
    // The ramp runs over ring indices: ring 0 takes its start and ring g its end. With g = 0 the
    // ramp's own zero case supplies the colour.
    const COLORREF col = rampe.gdi_plus(h, f.g);
    Gdiplus::SolidBrush brush(gp(opacity, col));
    g->FillPolygon(&brush, piece, 5);
    if (border) {
      // The exclusive or inverts the three colour bytes and leaves the top byte clear: red,
      // 0x0000FF, gets a cyan border, 0xFFFF00.
      Gdiplus::Pen pen(gp(opacity, col ^ 0xFFFFFFu), 50.0f);
      g->DrawPolygon(&pen, piece, 5);
    }
  });
}

void call_relief_special_flower(HDC dc, TPostScript* ps, const T2DPOINT* points, std::int32_t count,
                                const T_Col_point_couleur* colours, bool hls_flag, Trec_Relief relief, bool border,
                                bool join, bool wave, std::int32_t loops) {
  if ((!dc && !ps) || !points || count < 2) return;
  const Rampe rampe(colours, hls_flag, relief);
  const Fleur f(points, count, relief, wave, loops);
  f.pieces(join, [&](std::int32_t h, T2DPOINT a, T2DPOINT b, T2DPOINT c, T2DPOINT d) {
    const Point2D w = f.w(h);
    // The offsets are already whole numbers held in doubles, so the casts lose nothing. They are
    // added in twips here, before any mapping by the dc.
    const std::int32_t wx = std::int32_t(w.x), wy = std::int32_t(w.y);
    const T2DPOINT piece[5] = {{a.x + wx, a.y + wy}, {b.x + wx, b.y + wy}, {c.x + wx, c.y + wy},
                               {d.x + wx, d.y + wy}, {a.x + wx, a.y + wy}};
    const COLORREF col = rampe.gdi(h, f.g);
    const COLORREF trait = border ? col ^ 0xFFFFFFu : col;
    if (ps) {
      figure_ps(ps, piece, 5, col, 50, trait);
      // Leaves the callback for this piece and not the whole painter; `pieces` carries on with the
      // next one. It also keeps a null dc away from the GDI calls below.
      return;
    }
    // A border is a thin line in the inverted colour. Without one the 50 unit pen has the fill
    // colour and spreads over the edges, hiding seams between neighbouring pieces.
    TStylo_brosse_gdi pas(dc, trait, border ? 1 : 50, &col);
    const POINT p[5] = {{piece[0].x, piece[0].y}, {piece[1].x, piece[1].y}, {piece[2].x, piece[2].y},
                        {piece[3].x, piece[3].y}, {piece[4].x, piece[4].y}};
    Polygon(dc, p, 5);
  });
}
