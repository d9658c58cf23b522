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
#include <bit>         // countr_zero: where a block of the byte map matches
#include <cstring>     // memchr, memset: the byte map
#include <limits>      // the lowest integer
#include <numbers>     // pi
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>  // the byte map searched sixteen bytes at a time
#endif

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil_files.h"   // file_existe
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
// (quotient and remainder, no division after the first row) and gathered
// by row with a counting sort; the runs between pairs of crossings are
// marked on a byte map of the rows and columns asked for, the pen's pixels
// (stepped the same way) cleared on it, and each row read back as runs, so
// a plain fill writes whole runs.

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

// The working lists of a mask, kept per thread from one shape to the next
// so that a shape allocates nothing once they have grown.
struct Listes {
  std::vector<Arete> aretes;
  std::vector<std::int64_t> plafonds;       // the crossings' ceilings, row by row
  std::vector<std::uint32_t> par_rangee;    // where each row's ceilings start
  std::vector<std::uint32_t> suivant;       // where the next ceiling of each row goes
  std::vector<std::uint8_t> carte;          // one byte a pixel of the rows and columns asked for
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

// The mask of rows row_lo..row_hi and columns col_lo..col_hi on a byte map:
// 1 on the runs between pairs of crossings, then 0 on the pen's pixels.
// The caller keeps row_hi - row_lo + 1 times the columns within kCarte.
constexpr std::int64_t kCarte = std::int64_t(1) << 22;  // bytes

class Masque {
 public:
  // rings: the rounded device points of each ring; the first `count` of the
  // list are the shape's.
  Masque(const std::vector<std::vector<Point64>>& rings, std::size_t count, std::int64_t row_lo, std::int64_t row_hi,
         std::int64_t col_lo, std::int64_t col_hi)
      : row_lo_(row_lo), row_hi_(row_hi), col_lo_(col_lo), col_hi_(col_hi),
        width_(std::size_t(col_hi - col_lo + 1)), l_(listes()) {
    l_.aretes.clear();
    for (std::size_t k = 0; k < count; ++k)
      for (const Point64& p : rings[k])
        if (p.x < -kExact || p.x > kExact || p.y < -kExact || p.y > kExact) exact_ = false;
    for (std::size_t k = 0; k < count; ++k) {
      const std::vector<Point64>& ring = rings[k];
      const std::size_t n = ring.size();
      for (std::size_t i = 0; i < n; ++i) {
        const Point64 p = ring[i], q = ring[(i + 1) % n];
        if (p.y != q.y) l_.aretes.push_back(p.y < q.y ? Arete{p.x, p.y, q.x, q.y} : Arete{q.x, q.y, p.x, p.y});
      }
    }
    ranger_les_plafonds();
    marquer_l_interieur();
    for (std::size_t k = 0; k < count; ++k) {
      const std::vector<Point64>& ring = rings[k];
      const std::size_t n = ring.size();
      for (std::size_t i = 0; i < n; ++i) bord(ring[i], ring[(i + 1) % n]);
    }
  }

  // Calls f(from, to) for each run of inside pixels of row y (inclusive,
  // left to right). A pixel is inside when the point (x, y) is, by the
  // alternate rule, crossings half-open: run [ceil(c_k), ceil(c_k+1) - 1]
  // for each pair of sorted crossings, less the pen's pixels.
  template <class F>
  void runs(std::int64_t y, F&& f) {
    if (y < row_lo_ || y > row_hi_) return;
    const std::uint8_t* row = l_.carte.data() + std::size_t(y - row_lo_) * width_;
    std::size_t x = 0;
    while (x < width_) {
      const std::size_t a = premier(row, x, 1);
      if (a == width_) break;
      const std::size_t e = premier(row, a, 0);
      f(col_lo_ + std::int64_t(a), col_lo_ + std::int64_t(e) - 1);
      x = e;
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
    std::vector<std::uint32_t>& start = l_.par_rangee;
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
        // Steep edges (|dx| < dy) step without a division.
        const bool steep = dx > -dy && dx < dy;
        const std::int64_t qs = steep ? (dx >= 0 ? 0 : -1) : floor_div(dx, dy, rs);
        if (steep) rs = dx >= 0 ? dx : dx + dy;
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

  // The first column from x on whose byte is v (0 or 1), or width_; x is
  // below width_. Sixteen bytes at a time: a shape's rows are a few dozen
  // bytes, for which a library search cost more to call than to run. The
  // map ends with kMarge spare bytes, so a block may reach past the last
  // row; what lies past a row's end is never taken for it.
  std::size_t premier(const std::uint8_t* row, std::size_t x, std::uint8_t v) const {
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi8(char(v));
    for (; x < width_; x += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, value)));
      if (found != 0) return std::min(width_, x + std::size_t(std::countr_zero(found)));
    }
    return width_;
#else
    const void* p = std::memchr(row + x, v, width_ - x);
    return p ? std::size_t(static_cast<const std::uint8_t*>(p) - row) : width_;
#endif
  }
  static constexpr std::size_t kMarge = 16;

  // The byte map, 1 on the runs between pairs of crossings.
  void marquer_l_interieur() {
    const std::size_t rows = std::size_t(row_hi_ - row_lo_ + 1);
    l_.carte.assign(width_ * rows + kMarge, 0);
    for (std::size_t r = 0; r < rows; ++r) {
      const std::int64_t* c = l_.plafonds.data() + l_.par_rangee[r];
      const std::size_t n = l_.par_rangee[r + 1] - l_.par_rangee[r];
      std::uint8_t* row = l_.carte.data() + r * width_;
      for (std::size_t k = 0; k + 1 < n; k += 2) {
        const std::int64_t from = std::max(col_lo_, c[k]), to = std::min(col_hi_, c[k + 1] - 1);
        if (from <= to) std::memset(row + (from - col_lo_), 1, std::size_t(to - from + 1));
      }
    }
  }

  // Clears the pen's pixel (x, y) on the map when it is on it.
  void effacer(std::int64_t x, std::int64_t y) {
    if (x >= col_lo_ && x <= col_hi_ && y >= row_lo_ && y <= row_hi_)
      l_.carte[std::size_t(y - row_lo_) * width_ + std::size_t(x - col_lo_)] = 0;
  }

  // The one-pixel pen's pixels from p to q, walked along the longer axis
  // (the other coordinate rounded, halves to even), cleared on the map.
  void bord(Point64 p, Point64 q) {
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    if (dx == 0 && dy == 0) {
      effacer(p.x, p.y);
      return;
    }
    const bool along_x = std::abs(dx) >= std::abs(dy);
    // Walked coordinate t from a to e; the other is o0 + round(k (t - t0) / m)
    // with m > 0 and |k| <= m. Only the columns (rows) asked for are walked.
    const std::int64_t s = along_x ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const std::int64_t t0 = along_x ? p.x : p.y, o0 = along_x ? p.y : p.x;
    const std::int64_t k = (along_x ? dy : dx) * s, m = (along_x ? dx : dy) * s;
    const std::int64_t lo = along_x ? col_lo_ : row_lo_, hi = along_x ? col_hi_ : row_hi_;
    const std::int64_t a = std::max(std::min(along_x ? p.x : p.y, along_x ? q.x : q.y), lo);
    const std::int64_t e = std::min(std::max(along_x ? p.x : p.y, along_x ? q.x : q.y), hi);
    if (a > e) return;
    if (!exact_) {  // wide shapes: each position worked out exactly in 128 bits
      for (std::int64_t t = a; t <= e; ++t) {
        const std::int64_t o = o0 + div_arrondi(__int128(k) * (t - t0), __int128(m));
        if (along_x) effacer(t, o);
        else effacer(o, t);
      }
      return;
    }
    // Exact shapes: k (t - t0) / m as q + r / m, 0 <= r < m, stepped by k / m.
    // |k| <= m, so the step needs no division, nor does the start at either
    // end of the edge (t - t0 is 0 or -m there).
    std::int64_t r;
    const std::int64_t rs = k == m || k == -m ? 0 : k >= 0 ? k : k + m;
    const std::int64_t qs = k == m ? 1 : k >= 0 ? 0 : -1;
    std::int64_t qq;
    if (a - t0 == -m)
      qq = -k, r = 0;
    else
      qq = floor_div(k * (a - t0), m, r);
    auto arrondi_pas = [&] {
      return o0 + qq + std::int64_t((2 * r > m) | ((2 * r == m) & ((qq & 1) != 0)));
    };
    std::uint8_t* const carte = l_.carte.data();
    if (along_x) {  // t is a column asked for
      for (std::int64_t t = a; t <= e; ++t) {
        const std::int64_t y = arrondi_pas();
        if (y >= row_lo_ && y <= row_hi_) carte[std::size_t(y - row_lo_) * width_ + std::size_t(t - col_lo_)] = 0;
        qq += qs, r += rs;
        if (r >= m) r -= m, qq += 1;
      }
    } else {  // t is a row asked for
      for (std::int64_t t = a; t <= e; ++t) {
        const std::int64_t x = arrondi_pas();
        if (x >= col_lo_ && x <= col_hi_) carte[std::size_t(t - row_lo_) * width_ + std::size_t(x - col_lo_)] = 0;
        qq += qs, r += rs;
        if (r >= m) r -= m, qq += 1;
      }
    }
  }

  std::int64_t row_lo_, row_hi_, col_lo_, col_hi_;
  std::size_t width_;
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
  if (nom.empty() || !file_existe(nom)) return t;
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
  const TRect r = par_arrets ? style->rect : TRect{};  // a plain fill need not read it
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
  const T_Col_point_couleur* stops = par_arrets ? style->col_degra.get() : nullptr;
  const COLORREF plein = style->brush1.lbColor;

  // Gradients and textures: pixel by pixel.
  auto peindre_les_pixels = [&](Masque& masque, std::int64_t lo, std::int64_t hi) {
    for (std::int64_t y = lo; y <= hi; ++y) {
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
  };
  // The mask is worked out in strips of rows whose byte map stays within
  // kCarte; one strip for any shape a drawing window shows.
  const bool plein_seul = !par_arrets && (kind == degra_carre || !texture.chargee());
  const std::int64_t strip = std::max<std::int64_t>(1, kCarte / (col_hi - col_lo + 1));
  for (std::int64_t strip_lo = row_lo; strip_lo <= row_hi; strip_lo += strip) {
    const std::int64_t strip_hi = std::min(row_hi, strip_lo + strip - 1);
    Masque masque(rings, used, strip_lo, strip_hi, col_lo, col_hi);
    if (plein_seul) {
      // One colour: whole runs, clipped once each.
      for (std::int64_t y = strip_lo; y <= strip_hi; ++y)
        masque.runs(y, [&](std::int64_t from, std::int64_t to) { poser_ligne(*target, bande, y, from, to, plein); });
      continue;
    }
    peindre_les_pixels(masque, strip_lo, strip_hi);
  }
}
