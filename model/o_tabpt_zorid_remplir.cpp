// Own renderer of point arrays: the fill of the closed rings
// (Zorid_Fill_polygone) with the style's plain colour (whole runs of a row
// at a time), texture picture or gradient (pixel by pixel).
//
// Index
//   1. the mask: an even-odd scan conversion without the boundary pixels
//   2. the texture picture
//   3. the gradient geometry
//   4. Zorid_Fill_polygone

#include <algorithm>   // sort, min, max
#include <cmath>       // cos, sin, hypot, ceil
#include <cstdint>
#include <filesystem>  // the texture file exists
#include <limits>      // the lowest integer
#include <numbers>     // pi
#include <system_error>
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "model/col_plan_filaire.h"  // vue_filaire
#include "model/index_color.h"       // T_Col_point_couleur
#include "model/o_tabpt.h"
#include "model/o_tabpt_zorid_p.h"
#include "model/tforme_color.h"
#include "platform/gdiplus/gdiplus.h"  // Gdiplus::Bitmap, the texture reader

using namespace o_tabpt_zorid;

namespace {

// ---- 1. the mask -----------------------------------------------------------------------------
//
// The design paints the rings in red on black with the default pen and
// fill rule of a memory device context, then takes the pixels that read
// back red: the inside by the alternate rule, without the pixels of the
// one-pixel pen drawn over the boundary. Here the same set is worked out
// directly: pixel (x, y) is inside when the point (x, y) is, by the
// alternate rule, with crossings taken half-open (a pixel on a left or top
// edge is in, on a right or bottom edge out), and the pen's pixels of every
// edge (each ring closed) are taken out. The mask covers min x .. max x - 1
// and min y .. max y - 1 of the rounded points.
//
// Speed: the crossings of each edge are stepped row to row in integers
// (quotient and remainder, no division after the first row), gathered by
// row with a counting sort, and each row comes out as runs between pairs of
// crossings less the pen's runs, so a plain fill writes whole runs.

struct Point64 {
  std::int64_t x, y;
};

struct Arete {
  std::int64_t x0, y0, x1, y1;  // y0 < y1
};

// Nearest, halves to even, for a / b with b > 0, exactly: coordinates
// within 2^40 keep the products within 128 bits.
std::int64_t div_arrondi(__int128 a, __int128 b) {
  __int128 q = a / b, r = a % b;
  if (r < 0) r += b, q -= 1;
  if (2 * r > b || (2 * r == b && (q & 1))) q += 1;
  return static_cast<std::int64_t>(q);
}

// Points within 2^24 pixels of the origin: there the crossings are stepped
// in exact integers (products below 2^51) and their ceilings are those of
// the double computation the wider shapes keep, since that computation's
// error (below 2^-27) is smaller than the distance (at least 1 / dy >=
// 2^-25) from any non-integer crossing to an integer.
constexpr std::int64_t kExact = std::int64_t(1) << 24;

std::int64_t floor_div(std::int64_t a, std::int64_t b, std::int64_t& rest) {  // b > 0
  if (a == 0) {  // an edge starting on the first row asked for: no division
    rest = 0;
    return 0;
  }
  std::int64_t q = a / b, r = a % b;
  if (r < 0) r += b, q -= 1;
  rest = r;
  return q;
}

// Runs of the one-pixel pen's pixels: columns xa..xb of row y.
struct Bord {
  std::int64_t y, xa, xb;
};

// The working lists of a mask, kept per thread from one shape to the next
// so that a shape allocates nothing once the lists have grown.
struct Listes {
  std::vector<Arete> aretes;
  std::vector<std::int64_t> plafonds;        // the crossings' ceilings, row by row
  std::vector<std::uint32_t> par_rangee_c;   // where each row's ceilings start
  std::vector<Bord> bord, tri;
  std::vector<std::uint32_t> par_rangee, suivant;
};

// Insertion sort: the lists sorted per row hold a handful of items.
template <class T, class Less>
void trier_peu(T* v, std::size_t n, Less less) {
  for (std::size_t i = 1; i < n; ++i) {
    const T x = v[i];
    std::size_t j = i;
    for (; j > 0 && less(x, v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = x;
  }
}

class Masque {
 public:
  // rings: the rounded device points of each ring; only rows row_lo..row_hi
  // and columns col_lo..col_hi are ever asked for.
  // The first `count` rings of the list are the shape's.
  Masque(const std::vector<std::vector<Point64>>& rings, std::size_t count, std::int64_t row_lo, std::int64_t row_hi,
         std::int64_t col_lo, std::int64_t col_hi)
      : row_lo_(row_lo), row_hi_(row_hi), col_lo_(col_lo), col_hi_(col_hi), l_(listes()) {
    l_.aretes.clear(), l_.bord.clear();
    for (std::size_t k = 0; k < count; ++k)
      for (const Point64& p : rings[k])
        if (p.x < -kExact || p.x > kExact || p.y < -kExact || p.y > kExact) exact_ = false;
    for (std::size_t k = 0; k < count; ++k) {
      const std::vector<Point64>& ring = rings[k];
      const std::size_t n = ring.size();
      for (std::size_t i = 0; i < n; ++i) {
        const Point64 p = ring[i], q = ring[(i + 1) % n];
        if (p.y != q.y) l_.aretes.push_back(p.y < q.y ? Arete{p.x, p.y, q.x, q.y} : Arete{q.x, q.y, p.x, p.y});
        bord(p, q);
      }
    }
    ranger_les_plafonds();
    ranger_le_bord();
  }

  // Calls f(from, to) for each run of inside pixels of row y (inclusive,
  // left to right, within the rows and columns asked for). A pixel is inside when the point (x, y) is, by
  // the alternate rule, crossings half-open: run [ceil(c_k), ceil(c_k+1) - 1]
  // for each pair of sorted crossings, less the pen's pixels.
  template <class F>
  void runs(std::int64_t y, F&& f) {
    if (y < row_lo_ || y > row_hi_) return;
    const std::size_t r = std::size_t(y - row_lo_);
    const std::int64_t* c = l_.plafonds.data() + l_.par_rangee_c[r];
    const std::size_t n = l_.par_rangee_c[r + 1] - l_.par_rangee_c[r];
    // The pen's runs of this row, sorted by their first column.
    const Bord* b = l_.tri.data() + l_.par_rangee[r];
    const Bord* b_end = l_.tri.data() + l_.par_rangee[r + 1];
    for (std::size_t k = 0; k + 1 < n; k += 2) {
      std::int64_t from = std::max(col_lo_, c[k]);
      const std::int64_t to = std::min(col_hi_, c[k + 1] - 1);
      if (from > to) continue;
      // The pen's pixels cut the run; its runs may overlap one another.
      for (const Bord* i = b; i != b_end && i->xa <= to; ++i) {
        if (i->xb < from) continue;
        if (i->xa > from) f(from, i->xa - 1);
        from = std::max(from, i->xb + 1);
        if (from > to) break;
      }
      if (from <= to) f(from, to);
    }
  }

  // Calls f(x) for each inside pixel of row y, left to right.
  template <class F>
  void rangee(std::int64_t y, F&& f) {
    runs(y, [&](std::int64_t from, std::int64_t to) {
      for (std::int64_t x = from; x <= to; ++x) f(x);
    });
  }

 private:
  static Listes& listes() {
    thread_local Listes l;
    return l;
  }

  // The ceilings of every edge's crossings, gathered by row (a counting
  // sort on the rows), each row's sorted: sorting the ceilings pairs them as
  // sorting the crossings would. An edge crosses rows y0 .. y1 - 1.
  void ranger_les_plafonds() {
    const std::size_t rows = std::size_t(row_hi_ - row_lo_ + 1);
    std::vector<std::uint32_t>& start = l_.par_rangee_c;
    start.assign(rows + 2, 0);
    auto rangees = [&](const Arete& a, std::int64_t& ya, std::int64_t& yb) {
      ya = std::max(a.y0, row_lo_), yb = std::min(a.y1 - 1, row_hi_);
      return ya <= yb;
    };
    std::int64_t ya, yb;
    // Each edge counts once on each of its rows: +1 on its first, -1 past
    // its last; summed once that gives the count of each row (at r + 1),
    // summed again where each row's ceilings start (at r).
    for (const Arete& a : l_.aretes)
      if (rangees(a, ya, yb)) ++start[std::size_t(ya - row_lo_) + 1], --start[std::size_t(yb - row_lo_) + 2];
    for (std::size_t i = 0; i <= rows; ++i) start[i + 1] += start[i];
    for (std::size_t i = 0; i < rows; ++i) start[i + 1] += start[i];
    l_.plafonds.resize(start[rows]);
    std::vector<std::uint32_t>& next = l_.suivant;
    next.assign(start.begin(), start.begin() + std::ptrdiff_t(rows));
    std::int64_t* out = l_.plafonds.data();
    for (const Arete& a : l_.aretes) {
      if (!rangees(a, ya, yb)) continue;
      const std::int64_t dx = a.x1 - a.x0, dy = a.y1 - a.y0;
      std::uint32_t* slot = next.data() + (ya - row_lo_);
      if (exact_) {
        // x0 + (y - y0) dx / dy as q + r / dy, 0 <= r < dy, stepped by dx / dy.
        std::int64_t r, rs;
        std::int64_t q = a.x0 + floor_div((ya - a.y0) * dx, dy, r);
        const std::int64_t qs = floor_div(dx, dy, rs);
        for (std::int64_t y = ya; y <= yb; ++y, ++slot) {
          out[(*slot)++] = q + (r > 0 ? 1 : 0);
          q += qs, r += rs;
          if (r >= dy) r -= dy, q += 1;
        }
      } else {
        for (std::int64_t y = ya; y <= yb; ++y, ++slot) {
          const double x = double(a.x0) + double(y - a.y0) * double(dx) / double(dy);
          out[(*slot)++] = std::int64_t(std::clamp(std::ceil(x), -9.0e18, 9.0e18));
        }
      }
    }
    for (std::size_t i = 0; i < rows; ++i)
      trier_peu(out + start[i], start[i + 1] - start[i], [](std::int64_t a, std::int64_t b) { return a < b; });
  }

  // The one-pixel pen's pixels from p to q, walked along the longer axis
  // (the other coordinate rounded, halves to even), kept as runs of a row
  // when they fall in the rows and columns asked for.
  void bord(Point64 p, Point64 q) {
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    auto garder = [&](std::int64_t y, std::int64_t xa, std::int64_t xb) {
      xa = std::max(xa, col_lo_), xb = std::min(xb, col_hi_);
      if (xa <= xb && y >= row_lo_ && y <= row_hi_) l_.bord.push_back({y, xa, xb});
    };
    if (dx == 0 && dy == 0) {
      garder(p.y, p.x, p.x);
      return;
    }
    const bool along_x = std::abs(dx) >= std::abs(dy);
    // Walked coordinate t from a to e; the other is p + round(k (t - t0) / m)
    // with m > 0.
    const std::int64_t s = along_x ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const std::int64_t t0 = along_x ? p.x : p.y, o0 = along_x ? p.y : p.x;
    const std::int64_t k = (along_x ? dy : dx) * s, m = (along_x ? dx : dy) * s;
    const std::int64_t lo = along_x ? col_lo_ : row_lo_, hi = along_x ? col_hi_ : row_hi_;
    const std::int64_t a = std::max(std::min(along_x ? p.x : p.y, along_x ? q.x : q.y), lo);
    const std::int64_t e = std::min(std::max(along_x ? p.x : p.y, along_x ? q.x : q.y), hi);
    if (a > e) return;
    auto autre = [&](std::int64_t t) {  // exactly, for the wide shapes
      return o0 + div_arrondi(__int128(k) * (t - t0), __int128(m));
    };
    if (!exact_) {
      for (std::int64_t t = a; t <= e; ++t) {
        if (along_x) garder(autre(t), t, t);
        else garder(t, autre(t), autre(t));
      }
      return;
    }
    // Exact shapes: k (t - t0) / m as q + r / m, 0 <= r < m, stepped by k / m.
    std::int64_t r, rs;
    std::int64_t qq = floor_div(k * (a - t0), m, r);
    const std::int64_t qs = floor_div(k, m, rs);
    auto arrondi_pas = [&] { return o0 + qq + ((2 * r > m || (2 * r == m && (qq & 1))) ? 1 : 0); };
    if (!along_x) {
      for (std::int64_t t = a; t <= e; ++t) {
        const std::int64_t x = arrondi_pas();
        garder(t, x, x);
        qq += qs, r += rs;
        if (r >= m) r -= m, qq += 1;
      }
      return;
    }
    // Along x: consecutive columns of one row make one run.
    std::int64_t run_y = arrondi_pas(), run_a = a;
    for (std::int64_t t = a + 1; t <= e + 1; ++t) {
      qq += qs, r += rs;
      if (r >= m) r -= m, qq += 1;
      const std::int64_t y = t <= e ? arrondi_pas() : run_y + 1;  // past the end: close the last run
      if (t > e || y != run_y) {
        garder(run_y, run_a, t - 1);
        run_y = y, run_a = t;
      }
    }
  }

  // The pen's runs by row (a counting sort on the rows), each row's sorted
  // by first column.
  void ranger_le_bord() {
    const std::size_t rows = row_hi_ >= row_lo_ ? std::size_t(row_hi_ - row_lo_ + 1) : 0;
    std::vector<std::uint32_t>& start = l_.par_rangee;
    start.assign(rows + 1, 0);
    for (const Bord& b : l_.bord) ++start[std::size_t(b.y - row_lo_) + 1];
    for (std::size_t i = 0; i < rows; ++i) start[i + 1] += start[i];
    l_.tri.resize(l_.bord.size());
    std::vector<std::uint32_t>& next = l_.suivant;
    next.assign(start.begin(), start.end() - (rows ? 1 : 0));
    for (const Bord& b : l_.bord) l_.tri[next[std::size_t(b.y - row_lo_)]++] = b;
    for (std::size_t i = 0; i < rows; ++i)
      trier_peu(l_.tri.data() + start[i], start[i + 1] - start[i],
                [](const Bord& a, const Bord& b) { return a.xa < b.xa; });
  }

  std::int64_t row_lo_, row_hi_, col_lo_, col_hi_;
  Listes& l_;
  bool exact_ = true;
};

// ---- 2. the texture picture ---------------------------------------------------------------------

struct Texture {
  std::int32_t w = 0, h = 0;
  std::vector<COLORREF> pixels;  // rows from the top
  bool chargee() const { return w > 0 && h > 0; }
};

// The picture of an existing file; empty when the file is missing or not
// a picture the platform reads.
Texture charger_texture(const std::string& nom) {
  Texture t;
  std::error_code ec;
  if (nom.empty() || !std::filesystem::is_regular_file(nom, ec)) return t;
  Gdiplus::Bitmap image(nom.c_str());
  if (image.GetLastStatus() != Gdiplus::Ok) return t;
  const auto w = std::int32_t(image.GetWidth()), h = std::int32_t(image.GetHeight());
  if (w <= 0 || h <= 0) return t;
  Gdiplus::BitmapData data;
  if (image.LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppRGB, &data) != Gdiplus::Ok) return t;
  t.pixels.resize(std::size_t(w) * std::size_t(h));
  for (std::int32_t y = 0; y < h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(data.Scan0) + std::ptrdiff_t(y) * data.Stride;
    for (std::int32_t x = 0; x < w; ++x)  // B, G, R, unused
      t.pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
  }
  image.UnlockBits(&data);
  t.w = w, t.h = h;
  return t;
}

// ---- 3. the gradient geometry -------------------------------------------------------------------

double distance(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Distance from (x, y) to the line through N and M (to N when they meet).
double distance_a_la_droite(double x, double y, double nx, double ny, double mx, double my) {
  const double lx = mx - nx, ly = my - ny;
  const double l = std::hypot(lx, ly);
  if (l == 0) return distance(x, y, nx, ny);
  return std::fabs(lx * (y - ny) - ly * (x - nx)) / l;
}

// The colour of the stops at a position (thousandths); t unchanged where
// the stops give no answer. Without a stop list, as an empty list answers.
COLORREF couleur_des_arrets(const T_Col_point_couleur* stops, double position, bool hls, bool squared,
                            std::int32_t& t) {
  if (stops) return stops->in_between_color(position, hls, squared, t);
  return position == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0);
}

}  // namespace

// ---- 4. Zorid_Fill_polygone ---------------------------------------------------------------------

void o_tabpt::Zorid_Fill_polygone(Tdbbitmap* target, tforme_color* style, const TRect* clip, double scale,
                                  const TRect* area) {
  const std::int32_t n = Npt_16();
  if (!target || !style || n < 3 || nw < 1 || vue_filaire) return;
  if (!(scale > 0) || !std::isfinite(scale)) return;
  const Bande bande = bande_de(*target, area);
  if (bande.vide()) return;
  const Vers_pixel d(scale);
  // Each band worker sees every shape: one whose rows all miss the band is
  // left before any other work. The rounded device rows are monotonic in
  // the point's y, so the extreme points give the extreme rows.
  {
    std::int32_t lo = tab[0].y, hi = tab[0].y;
    for (std::int32_t i = 1; i < n; ++i) lo = std::min(lo, tab[i].y), hi = std::max(hi, tab[i].y);
    const std::int64_t top = arrondi(d.y(lo)), bottom = arrondi(d.y(hi));
    const std::int64_t indefini = std::numeric_limits<std::int64_t>::min();
    const std::int64_t marge = Anti_alisasing_double ? 1 : 0;
    if (top != indefini && bottom != indefini && (bottom - 1 < bande.top - marge || top > bande.bottom)) return;
  }
  const Trec_degra& g = style->degrader;
  const type_degrader kind = g.degrader;

  const bool par_arrets =
      kind == degra_parallele || kind == degra_deux_point || kind == degra_circulaire;

  // Gradient geometry in device pixels (only the stops' positions use it).
  const TRect& r = style->rect;
  const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  const double width = right - left, height = bottom - top;
  double cx = 0, cy = 0, L = 0;
  double nx = 0, ny = 0, mx = 0, my = 0;
  const double dleft = d.x(left), dtop = d.y(top), dwidth = width / scale, dheight = height / scale;
  if (par_arrets) {
    cx = double(pas_round((left + width * g.centrex / 100) / scale - d.x0));
    cy = double(pas_round((top + height * g.centrey / 100) / scale - d.y0));
    for (double px : {left, right})
      for (double py : {top, bottom}) L = std::max(L, distance(cx, cy, d.x(px), d.y(py)));
  }
  if (kind == degra_parallele) {
    const double a = g.angle * std::numbers::pi / 180;
    nx = double(pas_round(cx + std::cos(a) * L / 2)), ny = double(pas_round(cy - std::sin(a) * L / 2));
    mx = double(pas_round(cx + std::cos(a + std::numbers::pi) * L / 2));
    my = double(pas_round(cy - std::sin(a + std::numbers::pi) * L / 2));
    L = distance(nx, ny, mx, my);
  } else if (kind == degra_deux_point) {
    nx = d.x(g.x1), ny = d.y(g.y1), mx = d.x(g.x2), my = d.y(g.y2);
    L = distance(nx, ny, mx, my);
  }

  // The rings in rounded device pixels and their bounding box.
  // Kept per thread: the rings' storage is reused from one shape to the next.
  thread_local std::vector<std::vector<Point64>> rings;
  for (auto& ring : rings) ring.clear();
  std::size_t used = 0;
  std::int64_t min_x = INT64_MAX, min_y = INT64_MAX, max_x = INT64_MIN, max_y = INT64_MIN;
  bool hors_limites = false;
  pour_chaque_anneau(*this, [&](const Anneau& a) {
    if (hors_limites) return;
    if (used == rings.size()) rings.emplace_back();
    std::vector<Point64>& ring = rings[used++];
    for (std::int32_t i = a.debut; i < a.debut + a.count; ++i) {
      const std::int64_t x = arrondi(d.x(tab[i].x)), y = arrondi(d.y(tab[i].y));
      // Past 2^40 pixels a shape is nothing a bitmap can show; refusing it
      // keeps the products of the scan conversion exact.
      if (x < -(std::int64_t(1) << 40) || x > (std::int64_t(1) << 40) || y < -(std::int64_t(1) << 40) ||
          y > (std::int64_t(1) << 40)) {
        hors_limites = true;
        return;
      }
      min_x = std::min(min_x, x), max_x = std::max(max_x, x);
      min_y = std::min(min_y, y), max_y = std::max(max_y, y);
      ring.push_back({x, y});
    }
  });
  if (hors_limites || used == 0) return;

  // The rows and columns to work out: the mask's within the band, with the
  // row above and the column left of it when pixels are doubled into it.
  const std::int64_t marge = Anti_alisasing_double ? 1 : 0;
  const std::int64_t row_lo = std::max<std::int64_t>(min_y, bande.top - marge);
  const std::int64_t row_hi = std::min<std::int64_t>(max_y - 1, bande.bottom);
  const std::int64_t col_lo = std::max<std::int64_t>(min_x, bande.left - marge);
  const std::int64_t col_hi = std::min<std::int64_t>(max_x - 1, bande.right);
  if (row_lo > row_hi || col_lo > col_hi) return;

  Texture texture;
  if (!par_arrets && kind != degra_carre) texture = charger_texture(style->texture);
  const T_Col_point_couleur* stops = style->col_degra.get();
  const COLORREF plein = style->brush1.lbColor;

  Masque masque(rings, used, row_lo, row_hi, col_lo, col_hi);
  if (!par_arrets && (kind == degra_carre || !texture.chargee())) {
    // One colour: whole runs, clipped once each.
    for (std::int64_t y = row_lo; y <= row_hi; ++y)
      masque.runs(y, [&](std::int64_t from, std::int64_t to) { poser_ligne(*target, bande, y, from, to, plein); });
    return;
  }
  for (std::int64_t y = row_lo; y <= row_hi; ++y) {
    masque.rangee(y, [&](std::int64_t x) {
      // Each pixel starts opaque: a transparency carried over from the
      // previous pixel would depend on where the band starts.
      std::int32_t t = 255;
      COLORREF c = plein;
      if (par_arrets) {
        double position;
        if (kind == degra_parallele && g.angle == 0)
          position = (double(x) - dleft) * 1000 / dwidth;
        else if (kind == degra_parallele && g.angle == 90)
          position = (double(y) - dtop) * 1000 / dheight;
        else if (kind == degra_circulaire)
          position = distance(double(x), double(y), cx, cy) * 1000 / L;
        else
          position = distance_a_la_droite(double(x), double(y), nx, ny, mx, my) * 1000 / L;
        c = couleur_des_arrets(stops, position, g.check_hls, g.check_exp, t);
      } else if (kind != degra_carre && texture.chargee()) {
        const std::int64_t i = (x - min_x) % texture.w, j = (y - min_y) % texture.h;
        c = texture.pixels[std::size_t(j) * std::size_t(texture.w) + std::size_t(i)];
      }
      if (t == 255) {
        poser(*target, bande, x, y, c);
      } else if (bande.contient(x, y)) {
        target->Setpixel_transparent(std::int32_t(x), std::int32_t(y), c, 1 - double(t) / 255);
      }
    });
  }
}
