// The program's own line styles and the pen motif, GDI and GDI+.
//
// Sections: geometry helpers; resampling; styles 101-104; square waves,
// wedges and bubbles (105-107); the pen motif.

#include "model/de_doted.h"

#include <algorithm>  // max
#include <cmath>      // cos, sin, sqrt, hypot
#include <memory>     // unique_ptr
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round, pas_div
#include "foundation/utile.h"        // angle_radian_2pt, distance
#include "model/gdi_cache.h"         // TStylo_brosse_gdi
#include "model/lecture_ato_state.h"  // black_as_white
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

// A motif band count beyond this on one segment would only paint the
// same pixels again; it also bounds the loop for absurd lengths.
constexpr int kMaxBandesParSegment = 1 << 20;


// Unit vector e(phi) = (cos phi, -sin phi): y grows downward.
struct Vec {
  double x, y;
};
// With theta = pi/2 this gives (0, -1), which is up the page, so angles turn counter-clockwise as
// seen by the reader. The walk in parcourir uses the same sign, adding the cosine to x and
// subtracting the sine from y; the two must change together.
Vec e_of(double phi) { return Vec{std::cos(phi), -std::sin(phi)}; }

// The frame of a direction theta: along, left normal, right normal.
struct Repere {
  Vec d, nl, nr;
};
// For theta = 0, d is (1, 0), nl is (0, -1), above the line on the page, and nr is (0, 1), below
// it. All three are unit vectors, so a distance multiplied by one of them stays in the caller's
// unit.
Repere repere(double theta) { return Repere{e_of(theta), e_of(theta + std::numbers::pi / 2), e_of(theta - std::numbers::pi / 2)}; }

// A COLORREF keeps red in its low byte while a GDI+ colour keeps blue there, so the channels are
// picked out one by one. Alpha is cut to a byte: 255 stays opaque, but 256 would become 0.
Gdiplus::Color couleur_gp(std::int32_t alpha, std::uint32_t c) {
  return Gdiplus::Color(BYTE(alpha), GetRValue(c), GetGValue(c), GetBValue(c));
}

// Only an exact 0 is swapped; a nearly black 0x010101 stays as it is.
std::uint32_t noir_en_blanc(std::uint32_t c) { return (black_as_white && c == 0) ? 0xFFFFFFu : c; }

// The band [a, b] of half width h from q along r: four corners.
void coins_bande(T2DPOINT q, const Repere& r, double a, double b, double h, double out[8]) {
  // The corners go round the band: left at a, left at b, right at b, right at a. Another order
  // would make the outline cross itself. With q = (0, 0), direction 0, a = 0, b = 24 and h = 6
  // they are (0, -6), (24, -6), (24, 6), (0, 6).
  const double xs[4] = {q.x + a * r.d.x + h * r.nl.x, q.x + b * r.d.x + h * r.nl.x, q.x + b * r.d.x + h * r.nr.x,
                        q.x + a * r.d.x + h * r.nr.x};
  const double ys[4] = {q.y + a * r.d.y + h * r.nl.y, q.y + b * r.d.y + h * r.nl.y, q.y + b * r.d.y + h * r.nr.y,
                        q.y + a * r.d.y + h * r.nr.y};
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = xs[i];
    out[2 * i + 1] = ys[i];
  }
}

// The array holds n pairs, x then y. Polygon closes the figure itself, then outlines it with the
// pen and fills it with the brush selected in the DC, so the caller must select both first.
void polygone_gdi(HDC dc, const double* c, int n) {
  std::vector<POINT> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) p[std::size_t(i)] = POINT{rnd(c[2 * i]), rnd(c[2 * i + 1])};
  Polygon(dc, p.data(), n);
}

// GDI+ fill of n corners divided by the scale; `arrondir` rounds the
// corners to integers first (the dashes of style 102).
void polygone_gp(Gdiplus::Graphics* g, const Gdiplus::Brush* brush, const double* c, int n, double scale,
                 bool arrondir) {
  std::vector<Gdiplus::PointF> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double x = c[2 * i], y = c[2 * i + 1];
    // Rounding comes before the division, so corners snap to whole twips and not to whole device
    // units.
    if (arrondir) {
      x = rnd(x);
      y = rnd(y);
    }
    p[std::size_t(i)] = Gdiplus::PointF(float(x / scale), float(y / scale));
  }
  g->FillPolygon(brush, p.data(), n);
}

// ---- resampling ----------------------------------------------------------------------------------

// Walks every segment one unit at a time (one unit beyond its end) and
// hands each candidate to `visit`.
template <class F>
void parcourir(const T2DPOINT* pts, std::int32_t count, F&& visit) {
  // A list with fewer than two points gives no segment, so visit is not called.
  for (std::int32_t i = 0; i + 1 < count; ++i) {
    const T2DPOINT p = pts[i], q = pts[i + 1];
    const double theta = angle_radian_2pt(p, q);
    const double c = std::cos(theta), s = std::sin(theta);
    const std::int64_t n = pas_round(distance(p.x, p.y, q.x, q.y));
    // Each candidate is computed from p and not from the one before, so rounding errors do not add
    // up along a segment. A segment of length 5 gives k = 0 to 6, seven candidates; a joint is
    // offered again as the start of the next segment, and visitors drop it by their distance test.
    for (std::int64_t k = 0; k <= n + 1; ++k) visit(T2DPOINT{p.x + rnd(double(k) * c), p.y - rnd(double(k) * s)});
  }
}

// The points kept roughly `spacing` apart (straight distance from the last
// kept one), the first point first.
std::vector<T2DPOINT> reechantillonner(const T2DPOINT* pts, std::int32_t count, double spacing) {
  std::vector<T2DPOINT> out;
  if (count < 1) return out;
  out.push_back(pts[0]);
  parcourir(pts, count, [&](T2DPOINT c) {
    // The reference is taken again for each candidate because push_back may move the vector's
    // storage. Distance is measured from the last kept point, even across a corner, and a tail
    // shorter than the spacing is dropped: with spacing 48, a straight line of 100 keeps 0, 48 and
    // 96.
    const T2DPOINT& last = out.back();
    if (distance(last.x, last.y, c.x, c.y) >= spacing) out.push_back(c);
  });
  return out;
}

bool valide(const T2DPOINT* pts, std::int32_t count, HDC dc, Gdiplus::Graphics* g) {
  // After this test the drawing routines need only look at dc: when it is null, g is known to be
  // set.
  return pts && count >= 2 && (dc || g);
}

}  // namespace

// ---- styles 101-104 -------------------------------------------------------------------------------

void rozo_dot_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, std::uint32_t colour,
                   std::int32_t width, std::int32_t alpha, float scale) {
  if (!valide(points, count, dc, g)) return;
  // The radius is at least 10 twips, however thin the pen is.
  const std::int32_t r = pas_div(std::max(width, 20), 2);
  std::unique_ptr<Gdiplus::SolidBrush> brush;
  // The colour and alpha go only into this GDI+ brush. On the GDI side Ellipse uses whatever pen
  // and brush the caller has selected in dc.
  if (!dc) brush = std::make_unique<Gdiplus::SolidBrush>(couleur_gp(alpha, colour));
  T2DPOINT last = points[0];
  parcourir(points, count, [&](T2DPOINT c) {
    // The start point serves only to measure from and gets no dot. With width 20, r is 10, so dots
    // 20 across are centred at about 40, 80, 120 along a straight line, leaving gaps as wide as a
    // dot.
    if (distance(last.x, last.y, c.x, c.y) < 4.0 * r) return;
    last = c;
    if (dc) {
      Ellipse(dc, c.x - r, c.y - r, c.x + r, c.y + r);
    } else {
      g->FillEllipse(brush.get(), float((c.x - r) / double(scale)), float((c.y - r) / double(scale)),
                     float(2.0 * r / scale), float(2.0 * r / scale));
    }
  });
}

void rozo_dash_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, std::uint32_t colour,
                    std::int32_t width, std::int32_t alpha, float scale) {
  if (!valide(points, count, dc, g)) return;
  const double w = std::max(width, 12);
  // L is one period, dash plus gap. At the minimum width of 12 it is 48: a dash 24 long, then a
  // white gap of 24. The half height L / 8 = 6 makes both as high as the width.
  const double L = 4 * w;
  const std::vector<T2DPOINT> q = reechantillonner(points, count, L);
  // With a single kept point there is no direction to draw along, so a line shorter than one
  // period stays empty.
  if (q.size() < 2) return;
  if (dc) {
    const std::uint32_t c = noir_en_blanc(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HBRUSH brush = CreateSolidBrush(c);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
      const Repere r = repere(angle_radian_2pt(q[i], q[i + 1]));
      double band[8];
      coins_bande(q[i], r, 0, L / 2, L / 8, band);
      // The gap drawn in the previous round left the white stock objects selected, so the coloured
      // pair has to be selected again for each dash.
      SelectObject(dc, pen);
      SelectObject(dc, brush);
      polygone_gdi(dc, band, 4);
      // The last period gets its dash but no white gap. Two kept points therefore give one dash
      // alone.
      if (i + 2 < q.size()) {
        const double h = L / 8;
        // The gap ends at the next kept point itself rather than at L, because kept points can lie
        // slightly more than L apart. The corners again go round the shape, this time starting
        // from the far end.
        const double blanc[8] = {q[i + 1].x + h * r.nl.x, q[i + 1].y + h * r.nl.y,
                                 q[i].x + L / 2 * r.d.x + h * r.nl.x, q[i].y + L / 2 * r.d.y + h * r.nl.y,
                                 q[i].x + L / 2 * r.d.x + h * r.nr.x, q[i].y + L / 2 * r.d.y + h * r.nr.y,
                                 q[i + 1].x + h * r.nr.x, q[i + 1].y + h * r.nr.y};
        // The gap is painted, not left open, so it covers what lies under the line. Stock objects
        // need no deletion.
        SelectObject(dc, GetStockObject(WHITE_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        polygone_gdi(dc, blanc, 4);
      }
    }
    // The DC's own objects go back first, since a pen or brush must not be deleted while it is
    // selected in a DC.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(pen);
    DeleteObject(brush);
    return;
  }
  Gdiplus::SolidBrush coloured(couleur_gp(alpha, colour));
  // The white takes the line's alpha too, so on a translucent line the gaps only lighten what is
  // below.
  Gdiplus::SolidBrush white(couleur_gp(alpha, 0xFFFFFF));
  for (std::size_t i = 0; i + 1 < q.size(); ++i) {
    const Repere r = repere(angle_radian_2pt(q[i], q[i + 1]));
    double band[8];
    coins_bande(q[i], r, 0, L / 2, L / 8, band);
    polygone_gp(g, &coloured, band, 4, scale, true);
    if (i + 2 < q.size()) {
      const double h = L / 8;
      const double blanc[8] = {q[i + 1].x + h * r.nl.x, q[i + 1].y + h * r.nl.y,
                               q[i].x + L / 2 * r.d.x + h * r.nl.x, q[i].y + L / 2 * r.d.y + h * r.nl.y,
                               q[i].x + L / 2 * r.d.x + h * r.nr.x, q[i].y + L / 2 * r.d.y + h * r.nr.y,
                               q[i + 1].x + h * r.nr.x, q[i + 1].y + h * r.nr.y};
      polygone_gp(g, &white, blanc, 4, scale, true);
    }
  }
}

void rozo_dashdot_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                       std::uint32_t colour, std::int32_t width, std::int32_t alpha, float scale) {
  if (!valide(points, count, dc, g)) return;
  const std::int32_t wi = std::max(width, 12);
  const double w = wi;
  // One period is ten widths. At width 12 that is 120: the dash covers 20 to 84 and the dot,
  // centred at 116, covers 110 to 122. The dot runs 2 past the period, but the next dash starts 20
  // into its own, so they stay apart.
  const std::vector<T2DPOINT> q = reechantillonner(points, count, 10 * w);
  if (q.size() < 2) return;
  std::unique_ptr<TStylo_brosse_gdi> gdi;
  std::unique_ptr<Gdiplus::SolidBrush> brush;
  if (dc) {
    const std::uint32_t c = noir_en_blanc(colour);
    // The holder lives until the function returns, so one pen and brush serve every dash and dot
    // of the loop.
    gdi = std::make_unique<TStylo_brosse_gdi>(dc, c, 1, &c);
  } else {
    brush = std::make_unique<Gdiplus::SolidBrush>(couleur_gp(alpha, colour));
  }
  for (std::size_t i = 0; i + 1 < q.size(); ++i) {
    const Repere r = repere(angle_radian_2pt(q[i], q[i + 1]));
    const double cx = q[i].x + 29 * w / 3 * r.d.x, cy = q[i].y + 29 * w / 3 * r.d.y;
    double band[8];
    coins_bande(q[i], r, 5 * w / 3, 7 * w, w / 2, band);
    if (dc) {
      // GDI takes whole numbers, so the radius is cut down: width 13 gives 6 here, against 6.5 in
      // the GDI+ branch.
      const std::int32_t x = rnd(cx), y = rnd(cy), h = pas_div(wi, 2);
      Ellipse(dc, x - h, y - h, x + h, y + h);
      polygone_gdi(dc, band, 4);
    } else {
      g->FillEllipse(brush.get(), float((cx - w / 2) / scale), float((cy - w / 2) / scale), float(w / scale),
                     float(w / scale));
      polygone_gp(g, brush.get(), band, 4, scale, false);
    }
  }
}

void rozo_dashdash_line(HDC dc, Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                        std::uint32_t colour, std::int32_t width, std::int32_t alpha, float scale) {
  if (!valide(points, count, dc, g)) return;
  // Unlike styles 101 to 103, no minimum width is applied, so the spacing and both bands shrink
  // with the pen.
  const double w = width;
  const std::vector<T2DPOINT> q = reechantillonner(points, count, 20 * w);
  if (q.size() < 2) return;
  // The product is taken in 64 bits so that a huge width cannot overflow before the division.
  const double e = pas_div(std::int64_t(20) * width, std::int64_t(8));
  std::unique_ptr<TStylo_brosse_gdi> gdi;
  std::unique_ptr<Gdiplus::SolidBrush> brush;
  if (dc) {
    // Style 104 makes its own pen and brush even while the drawing is
    // recorded for the clipboard.
    gdi = std::make_unique<TStylo_brosse_gdi>(dc, colour, 1, &colour, true);
  } else {
    brush = std::make_unique<Gdiplus::SolidBrush>(couleur_gp(alpha, colour));
  }
  for (std::size_t i = 0; i + 1 < q.size(); ++i) {
    const Repere r = repere(angle_radian_2pt(q[i], q[i + 1]));
    double b1[8], b2[8];
    // At width 10 the period is 200 and e is 25: the short dash covers 75 to 100, the long one 125
    // to 225. The long one enters the next period, whose short dash begins at 275. The half height
    // is w, so both are twice the pen width high.
    coins_bande(q[i], r, 10 * w - e, 10 * w, w, b1);
    coins_bande(q[i], r, 10 * w + e, 20 * w + e, w, b2);
    if (dc) {
      polygone_gdi(dc, b1, 4);
      polygone_gdi(dc, b2, 4);
    } else {
      polygone_gp(g, brush.get(), b1, 4, scale, false);
      polygone_gp(g, brush.get(), b2, 4, scale, false);
    }
  }
}

// ---- square waves, wedges and bubbles -----------------------------------------------------------

// Segments 1 .. count - 2 (the last one is left out); the wave goes right
// of odd segments and left of even ones.
void paint_square(HDC dc, const T2DPOINT* points, std::int32_t count, std::uint32_t colour, std::int32_t width,
                  std::int32_t) {
  if (!dc || !points || count < 3) return;
  TStylo_brosse_gdi pen(dc, colour, 1, nullptr);
  // With four points, i takes 1 and 2 and draws the first two segments; the third is left out.
  // Switching sides on each segment is what makes the wave.
  for (std::int32_t i = 1; i <= count - 2; ++i) {
    const T2DPOINT p = points[i - 1], q = points[i];
    const Repere r = repere(angle_radian_2pt(p, q));
    const Vec u = (i % 2 == 1) ? r.nr : r.nl;
    // Three strokes make one tooth: out from p, along, and back to q. The side on the segment
    // itself stays open.
    MoveToEx(dc, p.x, p.y, nullptr);
    LineTo(dc, rnd(p.x + width * u.x), rnd(p.y + width * u.y));
    LineTo(dc, rnd(q.x + width * u.x), rnd(q.y + width * u.y));
    LineTo(dc, q.x, q.y);
  }
}

void rozo_dash_square(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, std::uint32_t colour,
                      std::int32_t width, std::int32_t, std::int32_t alpha, float scale) {
  if (!g || !points || count < 3) return;
  // The pen is one device unit thick, since the coordinates are already divided by the scale.
  Gdiplus::Pen pen(couleur_gp(alpha, colour), 1.0f);
  const double s = scale;
  for (std::int32_t i = 1; i <= count - 2; ++i) {
    const T2DPOINT p = points[i - 1], q = points[i];
    const Repere r = repere(angle_radian_2pt(p, q));
    const Vec u = (i % 2 == 1) ? r.nr : r.nl;
    const float px = float(p.x / s), py = float(p.y / s);
    const float ax = float((p.x + width * u.x) / s), ay = float((p.y + width * u.y) / s);
    const float bx = float((q.x + width * u.x) / s), by = float((q.y + width * u.y) / s);
    g->DrawLine(&pen, px, py, ax, ay);
    g->DrawLine(&pen, ax, ay, bx, by);
    g->DrawLine(&pen, bx, by, px, py);
  }
}

void rozo_dash_double_demi_segment(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                   std::uint32_t pen_colour, std::uint32_t fill_colour, std::int32_t width,
                                   std::int32_t, std::int32_t alpha, float scale) {
  if (!g || !points || count < 3) return;
  Gdiplus::Pen pen_a(couleur_gp(alpha, pen_colour), 1.0f);
  // The exclusive or flips the three colour channels and leaves the top byte alone: red, 0x0000FF,
  // becomes cyan, 0xFFFF00.
  Gdiplus::Pen pen_b(couleur_gp(alpha, pen_colour ^ 0xFFFFFFu), 1.0f);
  Gdiplus::SolidBrush brush_a(couleur_gp(alpha, fill_colour));
  Gdiplus::SolidBrush brush_b(couleur_gp(alpha, fill_colour ^ 0xFFFFFFu));
  const double h = width / 2.0, s = scale;
  for (std::int32_t i = 1; i <= count - 2; ++i) {
    const T2DPOINT p = points[i - 1], q = points[i];
    const double theta = angle_radian_2pt(p, q);
    // One wedge pair: the polygon crosses itself at the segment's middle.
    auto do_square = [&](double a, Gdiplus::Pen* pen, Gdiplus::Brush* brush) {
      // With a = pi / 2, u and v point to opposite sides, so the edge between them cuts the
      // segment halfway. For p = (0, 0), q = (100, 0) and h = 10 the corners are (0, 0), (0, -10),
      // (100, 10), (100, 0), crossing at x = 50. The call with -pi / 2 draws the mirror image.
      const Vec u = e_of(theta + a), v = e_of(theta - a);
      const Gdiplus::PointF poly[5] = {
          Gdiplus::PointF(float(p.x / s), float(p.y / s)),
          Gdiplus::PointF(float((p.x + h * u.x) / s), float((p.y + h * u.y) / s)),
          Gdiplus::PointF(float((q.x + h * v.x) / s), float((q.y + h * v.y) / s)),
          Gdiplus::PointF(float(q.x / s), float(q.y / s)), Gdiplus::PointF(float(p.x / s), float(p.y / s))};
      g->FillPolygon(brush, poly, 5);
      g->DrawPolygon(pen, poly, 5);
    };
    // A wedge changes sides halfway along its segment, so the colours must be exchanged on every
    // other segment. That way each side of the line keeps its colour across a joint when the line
    // runs straight on.
    if (i % 2 == 0) {
      do_square(std::numbers::pi / 2, &pen_a, &brush_a);
      do_square(-std::numbers::pi / 2, &pen_b, &brush_b);
    } else {
      do_square(std::numbers::pi / 2, &pen_b, &brush_b);
      do_square(-std::numbers::pi / 2, &pen_a, &brush_a);
    }
  }
}

void rozo_dash_double_bubble_gommy(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count,
                                   std::uint32_t, std::uint32_t fill_colour, std::int32_t width,
                                   std::int32_t alpha, float scale) {
  if (!g || !points || count < 3) return;
  Gdiplus::SolidBrush brush_a(couleur_gp(alpha, fill_colour));
  Gdiplus::SolidBrush brush_b(couleur_gp(alpha, fill_colour ^ 0xFFFFFFu));
  const double s = scale;
  for (std::int32_t i = 1; i <= count - 2; ++i) {
    const T2DPOINT p = points[i - 1], q = points[i];
    const double theta = angle_radian_2pt(p, q);
    // The coordinates are added in 64 bits, since the sum of two large ones may not fit in 32.
    const double mx = pas_div(std::int64_t(p.x) + q.x, std::int64_t(2));
    const double my = pas_div(std::int64_t(p.y) + q.y, std::int64_t(2));
    for (int half = 0; half < 2; ++half) {
      Gdiplus::PointF poly[18];
      for (int k = 0; k < 18; ++k) {
        // The corners are 10 degrees apart, starting along the segment for the first half and in
        // the opposite direction for the second. FillPolygon closes each half with a straight
        // edge. The radius does not depend on the segment's length, so bubbles on short segments
        // overlap, the later on top.
        const Vec u = e_of(theta + half * std::numbers::pi + k * std::numbers::pi / 18);
        poly[k] = Gdiplus::PointF(float((mx + width * u.x) / s), float((my + width * u.y) / s));
      }
      g->FillPolygon(half == 0 ? &brush_a : &brush_b, poly, 18);
    }
  }
}

// ---- the pen motif -------------------------------------------------------------------------------

namespace {

struct ElementMotif {
  double longueur;
  std::int32_t alpha;
  std::uint32_t colour;
};

// Masking with 255 keeps alpha within a byte: 300 becomes 44. Callers keep k within 0 to 3.
ElementMotif element_du_motif(const TRec_tansfert_Motif_plume& m, std::int32_t k) {
  switch (k) {
    case 0: return {double(m.Size_1), m.Transparent_1 & 255, m.Color_Motifs_des_plumes[0]};
    case 1: return {double(m.Size_2), m.Transparent_2 & 255, m.Color_Motifs_des_plumes[1]};
    case 2: return {double(m.Size_3), m.Transparent_3 & 255, m.Color_Motifs_des_plumes[2]};
    default: return {double(m.Size_4), m.Transparent_4 & 255, m.Color_Motifs_des_plumes[3]};
  }
}

// Negative lengths would walk backward for ever: only positive ones count.
bool motif_vide(const TRec_tansfert_Motif_plume& m) {
  // One positive length is enough for a motif to count. The others may be zero or negative and are
  // then passed over without painting.
  return m.Size_1 <= 0 && m.Size_2 <= 0 && m.Size_3 <= 0 && m.Size_4 <= 0;
}

}  // namespace

bool rozo_ligne_with_dash_style(Gdiplus::Graphics* g, double x1, double y1, double x2, double y2, double half,
                                double scale, TRec_tansfert_Motif_plume motif, double& carry,
                                std::int32_t& element) {
  if (motif_vide(motif)) return false;
  // True here means that the motif applies, not that something was painted, so the caller does not
  // add an ordinary stroke.
  if (!g || !(scale > 0)) return true;
  const float theta = float(angle_radian_single(x1, y1, x2, y2));
  const float L = float(std::hypot(x2 - x1, y2 - y1));
  const Repere r = repere(theta);
  double pos = 0;
  // The double remainder brings a negative number into 0 to 3 as well: -1 becomes 3.
  std::int32_t k = ((element % 4) + 4) % 4;
  for (int n = 0; pos < L && n < kMaxBandesParSegment; ++n) {
    const ElementMotif el = element_du_motif(motif, k);
    // Motif lengths are twips and are divided here; carry is already in device units and is used
    // undivided below.
    const double len = std::max(el.longueur, 0.0) / scale;
    double end;
    // A carry is used up by the first band, while pos is still 0, so it can serve directly as the
    // band's end.
    if (carry != 0) {
      end = carry;
      carry = 0;
    } else {
      end = pos + len;
    }
    if (end > L) {
      // With scale 1, a segment of 100 and lengths 60 and 60, the second band would end at 120. It
      // is cut at 100, carry becomes 20 and element stays 1, so the next segment opens with 20 of
      // the same colour. A band longer than several segments is carried on in the same way.
      carry = end - L;
      end = L;
      element = carry != 0 ? k : (k + 1) % 4;
    }
    const Gdiplus::PointF band[5] = {
        Gdiplus::PointF(float(x1 + pos * r.d.x + half * r.nl.x), float(y1 + pos * r.d.y + half * r.nl.y)),
        Gdiplus::PointF(float(x1 + end * r.d.x + half * r.nl.x), float(y1 + end * r.d.y + half * r.nl.y)),
        Gdiplus::PointF(float(x1 + end * r.d.x + half * r.nr.x), float(y1 + end * r.d.y + half * r.nr.y)),
        Gdiplus::PointF(float(x1 + pos * r.d.x + half * r.nr.x), float(y1 + pos * r.d.y + half * r.nr.y)),
        Gdiplus::PointF(float(x1 + pos * r.d.x + half * r.nl.x), float(y1 + pos * r.d.y + half * r.nl.y))};
    // An element without length moves on to the next colour but paints nothing.
    if (end > pos) {
      Gdiplus::SolidBrush brush(couleur_gp(el.alpha, el.colour));
      g->FillPolygon(&brush, band, 5);
    }
    pos = end;
    k = (k + 1) % 4;
  }
  return true;
}

bool paint_ligne_with_dash_style(HDC dc, double x1, double y1, double x2, double y2, double half,
                                 TRec_tansfert_Motif_plume motif, double&, std::int32_t&) {
  if (motif_vide(motif)) return false;
  if (!dc) return true;
  const float theta = float(angle_radian_single(x1, y1, x2, y2));
  const float L = float(std::hypot(x2 - x1, y2 - y1));
  const Repere r = repere(theta);
  double pos = 0;
  // Each segment begins again with the first element, and lengths stay in twips because the DC's
  // mapping does the scaling.
  std::int32_t k = 0;
  for (int n = 0; pos < L && n < kMaxBandesParSegment; ++n) {
    const ElementMotif el = element_du_motif(motif, k);
    double end = pos + std::max(el.longueur, 0.0);
    if (end > L) end = L;
    if (end > pos) {
      const double band[8] = {x1 + pos * r.d.x + half * r.nl.x, y1 + pos * r.d.y + half * r.nl.y,
                              x1 + end * r.d.x + half * r.nl.x, y1 + end * r.d.y + half * r.nl.y,
                              x1 + end * r.d.x + half * r.nr.x, y1 + end * r.d.y + half * r.nr.y,
                              x1 + pos * r.d.x + half * r.nr.x, y1 + pos * r.d.y + half * r.nr.y};
      // The pen and brush last for this band only and are released before the next colour. The
      // final flag is the one style 104 passes.
      TStylo_brosse_gdi pb(dc, el.colour, 1, &el.colour, true);
      polygone_gdi(dc, band, 4);
    }
    pos = end;
    k = (k + 1) % 4;
  }
  return true;
}

bool spline_paint_with_dash_style(HDC dc, const T2DPOINT* points, std::int32_t count, double half,
                                  TRec_tansfert_Motif_plume motif) {
  if (!points || count < 2) return false;
  // These two only satisfy the signature; the GDI routine ignores them.
  double carry = 0;
  std::int32_t element = 0;
  bool drawn = false;
  for (std::int32_t i = 0; i + 1 < count; ++i)
    drawn |= paint_ligne_with_dash_style(dc, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, half,
                                         motif, carry, element);
  return drawn;
}

bool spline_rozo_with_dash_style(Gdiplus::Graphics* g, const T2DPOINT* points, std::int32_t count, double half,
                                 TRec_tansfert_Motif_plume motif, double scale) {
  // Written as a negation so that a NaN scale is refused too. False lets the caller draw its
  // ordinary stroke.
  if (!points || count < 2 || !(scale > 0)) return false;
  // Both live outside the loop so that the motif runs on round the corners. The |= below evaluates
  // its right side each time, whereas a || would stop drawing after the first segment.
  double carry = 0;
  std::int32_t element = 0;
  bool drawn = false;
  for (std::int32_t i = 0; i + 1 < count; ++i)
    drawn |= rozo_ligne_with_dash_style(g, points[i].x / scale, points[i].y / scale, points[i + 1].x / scale,
                                        points[i + 1].y / scale, half, scale, motif, carry, element);
  return drawn;
}
