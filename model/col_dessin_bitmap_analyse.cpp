// Two analyses of a selected bitmap shape's pixels: the outer edges of a
// dark figure traced as segments, and isolated black pixels erased.

#include <cstdint>
#include <vector>

#include "model/forme_bitmap_services.h"    // image_de_la_forme_bitmap
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "model/calque.h"               // TCalque::Ajouter_ce_segment_de_droite
#include "model/col_dessin.h"
#include "model/wformes.h"               // TForme
#include "platform/vcl/graphics.h"      // TBitmap

namespace {

constexpr COLORREF kNoir = 0x000000;
constexpr COLORREF kBlanc = 0xFFFFFF;
// An edge ends where the profile steps back by this many pixels.
constexpr std::int32_t kSaut = 20;

struct Point_pixel {
  std::int32_t x, y;
};

// From profile[debut], walking by `pas`: the first point whose `coord` is
// kSaut or more below the start's, or the last point visited.
template <typename Coord>
std::size_t fin_du_bord(const std::vector<Point_pixel>& profil, std::size_t debut, int pas, Coord coord) {
  const std::int32_t depart = coord(profil[debut]);
  std::size_t i = debut;
  while (true) {
    if (coord(profil[i]) <= depart - kSaut) return i;
    if (pas > 0 ? i + 1 >= profil.size() : i == 0) return i;
    i = pas > 0 ? i + 1 : i - 1;
  }
}

}  // namespace

void Tcol_dessin::QR_Code_Detection() {
  TForme* f = last_selection();
  TBitmap* image = image_de_la_forme_bitmap(f);
  auto* calque = dynamic_cast<TCalque*>(this);
  if (image == nullptr || calque == nullptr) return;
  // A copy of the picture: the analysis leaves the shape's own untouched.
  TFastBitmap2 pixels;
  pixels.Init(image);
  struct Liberer {
    TFastBitmap2& p;
    ~Liberer() { p.Free(); }
  } liberer{pixels};
  const std::int32_t w = pixels.W, h = pixels.H;
  if (pixels.Scan0 == nullptr || w <= 0 || h <= 0) return;
  const TRect r = f->rect;
  const double bw = double(r.right) - r.left, bh = double(r.bottom) - r.top;
  auto segment = [&](Point_pixel a, Point_pixel b, COLORREF couleur) {
    calque->Ajouter_ce_segment_de_droite(r.left + bw * a.x / w, r.top + bh * a.y / h, r.left + bw * b.x / w,
                                         r.top + bh * b.y / h, couleur);
  };
  auto deux_bords = [&](const std::vector<Point_pixel>& profil, auto coord, COLORREF couleur) {
    if (profil.size() < 2) return;
    segment(profil.front(), profil[fin_du_bord(profil, 0, +1, coord)], couleur);
    segment(profil.back(), profil[fin_du_bord(profil, profil.size() - 1, -1, coord)], couleur);
  };
  std::vector<Point_pixel> profil;
  // Left profile: the first black pixel of every row.
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (pixels.GetPixel_in_limite(x, y) == kNoir) {
        profil.push_back({x, y});
        break;
      }
  deux_bords(profil, [](const Point_pixel& p) { return p.x; }, 0x00FF00);
  profil.clear();
  // Top profile: the first black pixel of every column.
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y)
      if (pixels.GetPixel_in_limite(x, y) == kNoir) {
        profil.push_back({x, y});
        break;
      }
  deux_bords(profil, [](const Point_pixel& p) { return p.y; }, 0x6075F9);
}

bool Tcol_dessin::Effacer_les_point_noir_isoler() {
  TBitmap* image = image_de_la_forme_bitmap(last_selection());
  if (image == nullptr) return false;
  TFastBitmap2 pixels;
  pixels.Copy(image);
  const std::int32_t w = pixels.W, h = pixels.H;
  if (pixels.Scan0 == nullptr) return true;
  // In place: a pixel erased counts as not black for those tested after it.
  for (std::int32_t y = 1; y + 1 < h; ++y)
    for (std::int32_t x = 1; x + 1 < w; ++x) {
      if (pixels.GetPixel_in_limite(x, y) != kNoir) continue;
      int non_noirs = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx != 0 || dy != 0) && pixels.GetPixel_in_limite(x + dx, y + dy) != kNoir) ++non_noirs;
      if (non_noirs > 4) pixels.SetPixel(x, y, kBlanc);
    }
  return true;
}
