// GDI decorative strokes: spring and caterpillar, thorns and lozenges, cat
// hair; and the cubic B-spline run the spring is flattened with.

#include "model/u_effet.h"

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, fabs
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian_2pt, distance_2pt, millieu_2pt
#include "model/tforme_color.h"       // the attributes a new shape takes
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // Random

namespace {



// The uniform cubic B-spline basis B(i / 8), i = 0 .. 32.
struct TableSpline {
  double v[33];
  TableSpline() {
    for (int i = 0; i <= 15; ++i) {
      const double t = i / 8.0;
      // Two cubic pieces meet at i = 8, where both give 1/6; the second climbs to 2/3 at i = 16.
      // Only this rising half is computed, since the basis is symmetric about i = 16.
      const double b = i <= 8 ? t * t * t / 6 : (t * (t * (4 - t) - 4) + 4.0 / 3) / 2;
      v[i] = b;
      v[32 - i] = b;
    }
    v[16] = 2.0 / 3;
  }
};
const TableSpline& table_spline() {
  // Built on the first call and only read afterwards.
  static const TableSpline t;
  return t;
}

// A pending cubic run: four control points, nine points per traced segment.
struct RunSpline {
  T2DPOINT ts1, ts2, ts3, ts4, pen;
  bool pending = false;
  std::vector<T2DPOINT>* out;

  void debut(T2DPOINT p) {
    if (!pending) {
      // Three copies of the pen make the curve start exactly on it: at k = 0 the weights 1/6, 2/3
      // and 1/6 all fall on the same point.
      ts1 = ts2 = ts3 = pen;
      pending = true;
    }
    ts4 = p;
  }
  void trace() {
    const double* t = table_spline().v;
    for (int k = 0; k <= 8; ++k) {
      // The four weights lie 8 entries apart in the table and sum to 1. At k = 0 they are 1/6,
      // 2/3, 1/6, 0 and at k = 8 they are 0, 1/6, 2/3, 1/6, so the last point of a segment comes
      // again as the first of the next.
      const double x = ts1.x * t[24 + k] + ts2.x * t[16 + k] + ts3.x * t[8 + k] + ts4.x * t[k];
      const double y = ts1.y * t[24 + k] + ts2.y * t[16 + k] + ts3.y * t[8 + k] + ts4.y * t[k];
      out->push_back(T2DPOINT{rnd(x), rnd(y)});
    }
    // ts4 keeps its value through the slide, which lets termine trace twice after setting it once.
    ts1 = ts2;
    ts2 = ts3;
    ts3 = ts4;
    pen = ts4;
  }
  void termine() {
    if (!pending) return;
    ts4 = pen;
    // The second trace ends with its last three control points equal, so the curve reaches the
    // final point instead of stopping short of it.
    trace();
    trace();
    pending = false;
  }
};

struct Vec {
  double x, y;
};
// Unit vector at angle phi with y negated, as y grows downwards: pi / 2 gives (0, -1), the left of
// a walk to the right.
Vec e_of(double phi) { return Vec{std::cos(phi), -std::sin(phi)}; }

// Both offsets are added before rounding, so the result is rounded once.
T2DPOINT decale(T2DPOINT m, Vec a, double ka, Vec b, double kb) {
  return T2DPOINT{rnd(m.x + ka * a.x + kb * b.x), rnd(m.y + ka * a.y + kb * b.y)};
}

}  // namespace

void aplatir_bspline(const T2DPOINT* points, std::int32_t count, std::vector<T2DPOINT>& out) {
  out.clear();
  if (!points || count < 1) return;
  RunSpline run;
  run.out = &out;
  run.pen = points[0];
  out.push_back(points[0]);
  for (std::int32_t j = 1; j < count; ++j) {
    // From two points on, n points give 1 + 9 (n - 1) + 18 output points: 46 for n = 4. A single
    // point stays alone.
    run.debut(points[j]);
    run.trace();
  }
  run.termine();
}

void dessin_ressort_sur_spline(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points, bool caterpillar) {
  if (!dc || !points || count < 2) return;
  const double h = a / 2.0;
  std::vector<T2DPOINT> controle;
  // The bumps of one segment walked from p to q.
  auto bosses = [&](T2DPOINT p, T2DPOINT q) {
    // A segment of length a or less adds no control point; the spline runs on to the next bump.
    if (!(distance_2pt(p, q) > a)) return;
    const double theta = angle_radian_2pt(p, q);
    const Vec d = e_of(theta), nl = e_of(theta + std::numbers::pi / 2), nr = e_of(theta - std::numbers::pi / 2);
    T2DPOINT m;
    millieu_2pt(p, q, &m);
    // With a = 20 and a level segment from (0, 0) to (100, 0), the left pair is (40, -20), (60,
    // -20) and the spring's right pair (40, 20), (60, 20).
    controle.push_back(decale(m, nl, a, d, -h));
    controle.push_back(decale(m, nl, a, d, h));
    if (caterpillar) {
      // The caterpillar returns to the axis, at (60, 0) in the same example; walking the segments
      // back in reverse puts the second row of bumps on the other side.
      controle.push_back(decale(m, d, h, d, 0));
    } else {
      controle.push_back(decale(m, nr, a, d, -h));
      controle.push_back(decale(m, nr, a, d, h));
    }
  };
  for (std::int32_t k = 0; k + 1 < count; ++k) bosses(points[k], points[k + 1]);
  if (caterpillar)
    for (std::int32_t k = count - 2; k >= 0; --k) bosses(points[k + 1], points[k]);
  // With no segment long enough there is no stroke, and front() below needs at least one point.
  if (controle.empty()) return;
  std::vector<T2DPOINT> trace;
  aplatir_bspline(controle.data(), std::int32_t(controle.size()), trace);
  if (caterpillar) trace.push_back(controle.front());  // the closing straight node
  std::vector<POINT> p(trace.size());
  for (std::size_t i = 0; i < trace.size(); ++i) p[i] = POINT{trace[i].x, trace[i].y};
  // The spring is a shape of its own made for the stroke: it paints with the
  // attributes a new shape takes (the current ones), not with the style's.
  const tforme_color defaut(0, 0, 0, 0);
  HPEN pen = CreatePen(PS_SOLID, defaut.epaisseur, defaut.couleur_pinceau);
  HBRUSH brush = defaut.avec_remplissage ? CreateSolidBrush(defaut.brush1.lbColor) : nullptr;
  HGDIOBJ old_pen = SelectObject(dc, pen);
  // Without a fill the stock hollow brush leaves the inside unpainted; it is not ours to delete.
  HGDIOBJ old_brush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(HOLLOW_BRUSH));
  if (caterpillar) {
    Polygon(dc, p.data(), int(p.size()));
  } else {
    Polyline(dc, p.data(), int(p.size()));
  }
  // The old objects go back first, because GDI does not delete a pen or brush still selected in a
  // DC.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  if (brush) DeleteObject(brush);
}

void dessin_en_epine(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points, tforme_color*,
                     bool thorns) {
  if (!dc || !points || count < 3) return;
  const double h = 2.0 * a;
  // Each chord skips one point and starts where the previous one ended. With an even count the
  // last point is unused: 6 points give the chords 0-2 and 2-4.
  for (std::int32_t i = 0; i + 2 < count; i += 2) {
    const T2DPOINT A = points[i], B = points[i + 2];
    // Equal ends have no direction to raise a thorn from.
    if (A.x == B.x && A.y == B.y) continue;
    const double theta = angle_radian_2pt(A, B);
    T2DPOINT m;
    millieu_2pt(A, B, &m);
    const T2DPOINT l = decale(m, e_of(theta + std::numbers::pi / 2), h, Vec{0, 0}, 0);
    if (thorns) {
      const POINT tri[3] = {{A.x, A.y}, {B.x, B.y}, {l.x, l.y}};
      Polygon(dc, tri, 3);
    } else {
      const T2DPOINT r = decale(m, e_of(theta - std::numbers::pi / 2), h, Vec{0, 0}, 0);
      // The two tips alternate with the chord's ends, so the outline does not cross itself.
      const POINT los[4] = {{A.x, A.y}, {l.x, l.y}, {B.x, B.y}, {r.x, r.y}};
      Polygon(dc, los, 4);
    }
  }
}

void zorid_line_angle(HDC dc, double x1, double y1, double x2, double y2, double theta) {
  const double cg = std::cos(theta + std::numbers::pi / 2), sg = std::sin(theta + std::numbers::pi / 2);
  const double cd = std::cos(theta - std::numbers::pi / 2), sd = std::sin(theta - std::numbers::pi / 2);
  auto setpixel_angle = [&](double x, double y) {
    POINT p{rnd(x), rnd(y)};
    // The walk steps in pixels but the hair is measured in document units, so zooming changes the
    // number of hairs and not their length range.
    DPtoLP(dc, &p, 1);
    // One draw serves both halves, 0 to 199 units each, which keeps the hair centred on the
    // stroke.
    const double l = Random(200);
    MoveToEx(dc, p.x + rnd(l * cg), p.y - rnd(l * sg), nullptr);
    LineTo(dc, p.x + rnd(l * cd), p.y - rnd(l * sd));
  };
  marche_line_angle(x1, y1, x2, y2, setpixel_angle);
}

void dessin_de_poil_de_chat(HDC dc, std::int32_t, std::int32_t count, const T2DPOINT* points, tforme_color*) {
  if (!dc || !points || count < 4) return;
  // Four points give the single segment from points[1] to points[2].
  for (std::int32_t j = 2; j <= count - 2; ++j) {
    POINT ends[2] = {{points[j - 1].x, points[j - 1].y}, {points[j].x, points[j].y}};
    // The angle is also taken from the converted ends, so it matches the walk in device space.
    LPtoDP(dc, ends, 2);
    zorid_line_angle(dc, ends[0].x, ends[0].y, ends[1].x, ends[1].y,
                     angle_radian(ends[0].x, ends[0].y, ends[1].x, ends[1].y));
  }
}
