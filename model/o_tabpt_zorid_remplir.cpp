// Own renderer of point arrays: the fill of the closed rings
// (Zorid_Fill_polygone), pixel by pixel, with the style's plain colour,
// texture picture or gradient.
//
// Index
//   1. the mask: an even-odd scan conversion without the boundary pixels
//   2. the texture picture
//   3. the gradient geometry
//   4. Zorid_Fill_polygone

#include <algorithm>   // sort, min, max
#include <cmath>       // cos, sin, hypot, ceil
#include <cstdint>
#include <numbers>     // pi
#include <vector>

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

class Masque {
 public:
  // rings: the rounded device points of each ring; only rows row_lo..row_hi
  // and columns col_lo..col_hi are ever asked for.
  Masque(const std::vector<std::vector<Point64>>& rings, std::int64_t row_lo, std::int64_t row_hi,
         std::int64_t col_lo, std::int64_t col_hi)
      : row_lo_(row_lo), row_hi_(row_hi), col_lo_(col_lo), col_hi_(col_hi) {
    for (const auto& ring : rings) {
      const std::size_t n = ring.size();
      for (std::size_t i = 0; i < n; ++i) {
        const Point64 p = ring[i], q = ring[(i + 1) % n];
        if (p.y != q.y) aretes_.push_back(p.y < q.y ? Arete{p.x, p.y, q.x, q.y} : Arete{q.x, q.y, p.x, p.y});
        bord(p, q);
      }
    }
    std::sort(aretes_.begin(), aretes_.end(), [](const Arete& a, const Arete& b) { return a.y0 < b.y0; });
    std::sort(bord_.begin(), bord_.end(),
              [](const Point64& a, const Point64& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  }

  // Calls f(x) for each inside pixel of row y, left to right; rows must be
  // asked in increasing order.
  template <class F>
  void rangee(std::int64_t y, F&& f) {
    while (suivante_ < aretes_.size() && aretes_[suivante_].y0 <= y) actives_.push_back(aretes_[suivante_++]);
    std::erase_if(actives_, [y](const Arete& a) { return a.y1 <= y; });
    croisements_.clear();
    for (const Arete& a : actives_) {
      if (a.y0 > y) continue;
      croisements_.push_back(double(a.x0) + double(y - a.y0) * double(a.x1 - a.x0) / double(a.y1 - a.y0));
    }
    std::sort(croisements_.begin(), croisements_.end());
    while (bord_i_ < bord_.size() && bord_[bord_i_].y < y) ++bord_i_;
    std::size_t b = bord_i_;
    for (std::size_t k = 0; k + 1 < croisements_.size(); k += 2) {
      const std::int64_t from = std::max<std::int64_t>(col_lo_, std::int64_t(std::ceil(croisements_[k])));
      const std::int64_t to = std::min<std::int64_t>(col_hi_, std::int64_t(std::ceil(croisements_[k + 1])) - 1);
      for (std::int64_t x = from; x <= to; ++x) {
        while (b < bord_.size() && bord_[b].y == y && bord_[b].x < x) ++b;
        if (b < bord_.size() && bord_[b].y == y && bord_[b].x == x) continue;
        f(x);
      }
    }
  }

 private:
  // The one-pixel pen's pixels from p to q, walked along the longer axis,
  // kept when they fall in the rows and columns asked for.
  void bord(Point64 p, Point64 q) {
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    auto garder = [&](std::int64_t x, std::int64_t y) {
      if (x >= col_lo_ && x <= col_hi_ && y >= row_lo_ && y <= row_hi_) bord_.push_back({x, y});
    };
    if (dx == 0 && dy == 0) {
      garder(p.x, p.y);
      return;
    }
    if (std::abs(dx) >= std::abs(dy)) {
      const std::int64_t s = dx > 0 ? 1 : -1;
      // Only the columns asked for can matter.
      const std::int64_t a = std::max(std::min(p.x, q.x), col_lo_), e = std::min(std::max(p.x, q.x), col_hi_);
      for (std::int64_t x = a; x <= e; ++x)
        garder(x, p.y + div_arrondi(__int128(dy) * (x - p.x) * s, __int128(dx) * s));
    } else {
      const std::int64_t s = dy > 0 ? 1 : -1;
      const std::int64_t a = std::max(std::min(p.y, q.y), row_lo_), e = std::min(std::max(p.y, q.y), row_hi_);
      for (std::int64_t y = a; y <= e; ++y)
        garder(p.x + div_arrondi(__int128(dx) * (y - p.y) * s, __int128(dy) * s), y);
    }
  }

  std::int64_t row_lo_, row_hi_, col_lo_, col_hi_;
  std::vector<Arete> aretes_;
  std::vector<Arete> actives_;
  std::size_t suivante_ = 0;
  std::vector<double> croisements_;
  std::vector<Point64> bord_;
  std::size_t bord_i_ = 0;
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
  const Trec_degra& g = style->degrader;
  const type_degrader kind = g.degrader;

  // Gradient geometry in device pixels.
  const TRect& r = style->rect;
  const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  const double width = right - left, height = bottom - top;
  const double cx = double(pas_round((left + width * g.centrex / 100) / scale - d.x0));
  const double cy = double(pas_round((top + height * g.centrey / 100) / scale - d.y0));
  double L = 0;
  for (double px : {left, right})
    for (double py : {top, bottom}) L = std::max(L, distance(cx, cy, d.x(px), d.y(py)));
  double nx = 0, ny = 0, mx = 0, my = 0;
  const double dleft = d.x(left), dtop = d.y(top), dwidth = width / scale, dheight = height / scale;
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
  std::vector<std::vector<Point64>> rings;
  std::int64_t min_x = INT64_MAX, min_y = INT64_MAX, max_x = INT64_MIN, max_y = INT64_MIN;
  bool hors_limites = false;
  pour_chaque_anneau(*this, [&](const Anneau& a) {
    std::vector<Point64> ring;
    ring.reserve(std::size_t(a.count));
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
    rings.push_back(std::move(ring));
  });
  if (hors_limites || rings.empty()) return;

  // The rows and columns to work out: the mask's within the band, with the
  // row above and the column left of it when pixels are doubled into it.
  const std::int64_t marge = Anti_alisasing_double ? 1 : 0;
  const std::int64_t row_lo = std::max<std::int64_t>(min_y, bande.top - marge);
  const std::int64_t row_hi = std::min<std::int64_t>(max_y - 1, bande.bottom);
  const std::int64_t col_lo = std::max<std::int64_t>(min_x, bande.left - marge);
  const std::int64_t col_hi = std::min<std::int64_t>(max_x - 1, bande.right);
  if (row_lo > row_hi || col_lo > col_hi) return;

  const bool par_arrets =
      kind == degra_parallele || kind == degra_deux_point || kind == degra_circulaire;
  Texture texture;
  if (!par_arrets && kind != degra_carre) texture = charger_texture(style->texture);
  const T_Col_point_couleur* stops = style->col_degra.get();
  const COLORREF plein = style->brush1.lbColor;

  Masque masque(rings, row_lo, row_hi, col_lo, col_hi);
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
