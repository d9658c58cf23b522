// Generated images of the bitmap shape (gradients, rainbow disc, palettes,
// texture) and the painting tool's disc workers.
#include <algorithm>  // min, max
#include <cmath>      // sqrt, cos
#include <cstdlib>    // abs
#include <memory>
#include <numbers>  // std::numbers::pi

#include "bitmap/effets_bitmap.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/pixels_rvb.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_fast_bitmap.h"
#include "foundation/utile.h"          // idistance, angle_radian
#include "foundation/wutil_files.h"    // file_existe
#include "model/tforme_color.h"        // brosse_courante, couleur_pinceau_courante
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"             // Sleep     // TBitmap

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;
using pixels_rvb::B;
using pixels_rvb::G;
using pixels_rvb::R;
using pixels_rvb::rvb;

COLORREF interpoler(bool hls, double p, double t) {
  // The brush colour is passed as the first end of the range and the pen colour as the second.
  // Both are read again at each call, without their top byte.
  const COLORREF a = brosse_courante.lbColor & 0xFFFFFF, b = couleur_pinceau_courante & 0xFFFFFF;
  return hls ? IN_Between_longint_HLS(a, b, p, t) : IN_Between_longint_RGB(a, b, p, t);
}

// Binds image_travail_1 to the shape's image; false when it has none.
bool lier(Tforme_TBitMap& f) {
  // image_travail_1 is shared by the effects, so each one has to bind it again before it paints.
  // What it writes lands in the shape's own picture.
  image_travail_1.Copy(f.BitMap.get());
  return image_travail_1.Scan0 != nullptr;
}

}  // namespace

// ---- gradients, rainbow, palettes ------------------------------------------------------------

void Tforme_TBitMap::Effet_bitmap_degrader_vertical(bool hls) {
  if (lier(*this))
    for (std::int32_t y = 0; y < image_travail_1.H; ++y) {
      // The colour is worked out once for the whole row. Dividing by H - 1 lets the last row reach
      // the end of the range: with H = 101, row 50 asks for 50 of 100 and row 100 for 100 of 100.
      const COLORREF c = interpoler(hls, y, image_travail_1.H - 1);
      for (std::int32_t x = 0; x < image_travail_1.W; ++x) image_travail_1.SetPixel_in_limite(x, y, c);
    }
  Image_changee("Dégradé vertical");
}

void Tforme_TBitMap::Effet_bitmap_degrader_horizontal(bool hls) {
  if (lier(*this))
    for (std::int32_t x = 0; x < image_travail_1.W; ++x) {
      const COLORREF c = interpoler(hls, x, image_travail_1.W - 1);
      for (std::int32_t y = 0; y < image_travail_1.H; ++y) image_travail_1.SetPixel_in_limite(x, y, c);
    }
  Image_changee("Effet dégradé horizontal");
}

void Tforme_TBitMap::Effet_bitmap_degrader_circulaire(bool hls, bool inverse) {
  if (lier(*this)) {
    // With W = 10, cx is 4 and the offsets run from 0 to 5: they paint columns 4 to 9 on the right
    // and 4 down to -1 on the left.
    const std::int32_t cx = (image_travail_1.W - 1) / 2, cy = (image_travail_1.H - 1) / 2;
    const double t = std::sqrt(double(cx) * cx + double(cy) * cy);
    // With an even side the centre is left of the middle: the offsets run
    // one further to the right and down, so that the last column and row
    // are painted too (their mirrors fall outside and are dropped).
    const std::int32_t dmax = image_travail_1.W - 1 - cx, emax = image_travail_1.H - 1 - cy;
    for (std::int32_t d = 0; d <= dmax; ++d)
      for (std::int32_t e = 0; e <= emax; ++e) {
        // The plain form measures from the centre. The inverse form measures from the corner of
        // the quadrant, so offset (cx, cy) gives 0 and offset (0, 0) gives the full t.
        const double p = inverse ? std::sqrt(double(d - cx) * (d - cx) + double(e - cy) * (e - cy))
                                 : std::sqrt(double(d) * d + double(e) * e);
        // On even sides the last offset lies past t. For 10 x 10, t is about 5.66 while offset (5,
        // 5) is about 7.07 away, so it is held at t.
        const COLORREF c = interpoler(hls, std::min(p, t), t);
        image_travail_1.SetPixel(cx + d, cy + e, c);
        image_travail_1.SetPixel(cx - d, cy + e, c);
        image_travail_1.SetPixel(cx - d, cy - e, c);
        image_travail_1.SetPixel(cx + d, cy - e, c);
      }
  }
  Image_changee("Dégradé circulaire");
}

void Tforme_TBitMap::Effet_bitmap_Arc_en_Ciel(bool ombre, std::int32_t* compte) {
  if (lier(*this)) {
    const std::int32_t cx = image_travail_1.W / 2, cy = image_travail_1.H / 2, r = std::min(cx, cy);
    for (std::int32_t x = 0; x < image_travail_1.W; ++x)
      for (std::int32_t y = 0; y < image_travail_1.H; ++y) {
        const std::int32_t u = idistance(x, y, cx, cy);
        COLORREF c = kBlanc;
        // The disc stops short of r - 1 and the rest is white. A 200 x 100 image has r = 50, so
        // pixels at distance 0 to 48 are coloured.
        if (u < r - 1) {
          // r - 1 > u >= 0 here, so the divisor is at least 1.
          const double l = ombre ? double(u) / (r - 1) : 0.5;
          // The angle around the centre, turned from radians into degrees, is the hue. With ombre
          // the lightness grows with the distance, from black at the centre towards white at the
          // rim.
          c = Get_HLS_RGB(angle_radian(cx, cy, x, y) * 360 / (2 * std::numbers::pi), l, 1.0);
        }
        image_travail_1.SetPixel_in_limite(x, y, c);
      }
  }
  Image_changee("Effet Arc en Ciel");
  // The colours are counted after the painting and added to *compte, so the caller has to
  // initialise it. A null pointer skips the count.
  if (compte) *compte += CountColors();
}

void Tforme_TBitMap::Effet_bitmap_inserer_une_palette(bool, bool vague) {
  if (lier(*this)) {
    const std::int32_t w = image_travail_1.W, h = image_travail_1.H;
    if (vague) {
      for (std::int32_t x = 0; x < w; ++x) {
        const COLORREF c = Get_HLS_RGB(double(x) / w * 360, 0.5, 1.0);
        const std::int32_t q = rnd(std::cos(double(x) / w * 2 * std::numbers::pi) * h / 2);
        // The coloured part of a column ends at fin and the rows below it are black. With h = 100,
        // column 0 has q = 50 and fin = 99, a full column; at a quarter of the width q = 0 and fin
        // = 49, half of it.
        const std::int32_t fin = h / 2 - 1 + std::abs(q);
        for (std::int32_t y = 0; y < h; ++y) image_travail_1.SetPixel_in_limite(x, y, y <= fin ? c : 0);
      }
    } else {
      // Below 12 columns or 8 rows of pixels a direction has no gaps.
      const std::int32_t cw = w / 12, ch = h / 8;
      for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y) {
          // The last five columns of each cell form the white gap. With w = 240, cw is 20, so
          // remainders 0 to 14 are coloured and 15 to 19 are white.
          const bool case_x = cw == 0 || x % cw < cw - 5;
          const bool case_y = ch == 0 || y % ch < ch - 5;
          // Lightness runs from 0 on the top row to 1 on the bottom row. A single row is treated
          // apart because h - 1 would be a zero divisor.
          const double l = h == 1 ? 0.0 : double(y) / (h - 1);
          image_travail_1.SetPixel_in_limite(x, y, case_x && case_y ? Get_HLS_RGB(double(x) / w * 360, l, 1.0) : kBlanc);
        }
    }
  }
  Image_changee("Effet insérer une palette");
}

void Tforme_TBitMap::Appliquer_cette_texture(const std::string& file_name) {
  if (!file_existe(file_name)) return;
  auto motif = std::make_unique<TBitmap>();
  try {
    motif->LoadFromFile(file_name);
  } catch (const std::exception&) {
    // An unreadable picture leaves the image as it was, and says why.
    Signaler_l_echec("Lecture de la texture « " + file_name + " »");
    return;
  }
  image_travail_2.Copy(motif.get());
  // The size tests keep the modulo below from dividing by 0. When one of the conditions fails, the
  // image is neither painted nor announced as changed.
  if (lier(*this) && image_travail_2.Scan0 != nullptr && image_travail_2.W > 0 && image_travail_2.H > 0) {
    // The texture is repeated from the top left corner: with a pattern 64 wide, column 130 reads
    // pattern column 2.
    for (std::int32_t x = 0; x < image_travail_1.W; ++x)
      for (std::int32_t y = 0; y < image_travail_1.H; ++y)
        image_travail_1.SetPixel_in_limite(
            x, y, image_travail_2.GetPixel_in_limite(x % image_travail_2.W, y % image_travail_2.H));
    Image_changee();
  }
  // motif is destroyed on return, so the shared view has to let go of its pixels first.
  image_travail_2 = TFastBitmap2{};
}

// ---- painting workers -------------------------------------------------------------------------

void TEffacer_l_image::Execute() {
  const COLORREF c = couleur_pinceau_courante & 0xFFFFFF;
  // Here the band bounds are image columns, the last one included. In the disc workers below they
  // are offsets from the centre.
  for (std::int32_t x = commencement; x <= finissement; ++x)
    for (std::int32_t y = 0; y < image_travail_2.H; ++y) image_travail_2.SetPixel(x, y, c);
}

Thread_gradian::Thread_gradian(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_rayon,
                               TPoint centre)
    : TThread_appliquer_a_une_image(i, first, last), rayon(un_rayon), calculted_point(centre) {}

void Thread_gradian::Execute() {
  const std::int64_t r = rayon;
  // A radius of 0 would make r * r a zero divisor in the interpolation, so nothing is painted.
  if (r == 0) return;
  const COLORREF a = brosse_courante.lbColor & 0xFFFFFF, b = couleur_pinceau_courante & 0xFFFFFF;
  for (std::int64_t dx = commencement; dx <= finissement; ++dx)
    for (std::int64_t dy = -r; dy <= r; ++dy) {
      // The squared distance is used as it is, so the colour moves slowly near the centre and
      // faster at the rim. With r = 10, offset (3, 4) gives 25 of 100, a quarter of the way at
      // half the radius.
      const std::int64_t q = dx * dx + dy * dy;
      if (q <= r * r)
        image_travail_2.SetPixel(std::int32_t(calculted_point.x + dx), std::int32_t(calculted_point.y + dy),
                                 IN_Between_longint_RGB(a, b, double(q), double(r * r)));
    }
  Sleep(1);
}

// The brush colour is copied into fond_ when the worker is built, so a later change of brush does
// not affect a disc already under way.
Thread_Aerographe::Thread_Aerographe(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_rayon,
                                     TPoint centre, std::uint32_t une_couleur)
    : TThread_appliquer_a_une_image(i, first, last),
      rayon(un_rayon),
      calculted_point(centre),
      couleur(une_couleur),
      fond_(brosse_courante.lbColor & 0xFFFFFF) {}

COLORREF Thread_Aerographe::combiner(COLORREF v, std::int64_t q) const {
  const double rr = double(rayon) * rayon;
  // A disc of radius 0 is its centre, which takes the colour.
  const double w = rr == 0 ? 1.0 : 1 - double(q) / rr;
  auto canal = [w](std::int32_t old, std::int32_t c) { return std::min(rnd(old * (1 - w) + w * c), 255); };
  return rvb(canal(R(v), R(couleur)), canal(G(v), G(couleur)), canal(B(v), B(couleur)));
}

void Thread_Aerographe::Execute() {
  try {
    const std::int64_t r = rayon;
    for (std::int64_t dx = commencement; dx <= finissement; ++dx)
      for (std::int64_t dy = -r; dy <= r; ++dy) {
        if (image_travail_2.Scan0 == nullptr) return;
        const std::int64_t q = dx * dx + dy * dy;
        if (q > r * r) continue;
        const std::int32_t x = std::int32_t(calculted_point.x + dx), y = std::int32_t(calculted_point.y + dy);
        // The disc may hang over the edge of the picture. Such points are skipped before the read,
        // so that only existing pixels are combined.
        if (x < 0 || y < 0 || x >= image_travail_2.W || y >= image_travail_2.H) continue;
        // The old pixel takes part in the result, so painting twice over the same place builds up
        // the effect.
        image_travail_2.SetPixel(x, y, combiner(image_travail_2.GetPixel(x, y), q));
      }
  } catch (...) {
    // The painting goes on with the next disc.
    Signaler_l_echec("L'aérographe a échoué");
  }
  Sleep(1);
}

COLORREF Combiner_avec_le_fond(COLORREF v, COLORREF f, Operation_disque op) {
  auto canal = [op](std::int32_t a, std::int32_t b) {
    switch (op) {
      case Operation_disque::addition: return std::min(a + b, 255);
      case Operation_disque::soustraction: return std::max(a - b, 0);
      // A channel of 100 in f is neutral, less darkens and more lightens: 200 with 50 gives 100,
      // while 200 with 200 gives 400, held at 255.
      case Operation_disque::multiplication: return std::min(a * b / 100, 255);
      case Operation_disque::division:
        // A 0 channel divides like the smallest one: 0 stays 0, the rest
        // goes to 255.
        if (b == 0) return a == 0 ? 0 : 255;
        // Equal channels give 128. For instance 100 over 200 gives 64, and 200 over 50 gives 512,
        // held at 255.
        return std::min(rnd(double(a) / b * 128), 255);
    }
    return a;
  };
  return rvb(canal(R(v), R(f)), canal(G(v), G(f)), canal(B(v), B(f)));
}

// The base class receives colour 0 because these discs combine with fond_ instead. Their combiner
// ignores the distance, so the operation has the same strength over the whole disc.
#define ZIZIRE_DISQUE(Nom, op)                                                                            \
  Nom::Nom(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_rayon, TPoint centre)   \
      : Thread_Aerographe(i, first, last, un_rayon, centre, 0) {}                                         \
  COLORREF Nom::combiner(COLORREF v, std::int64_t) const { return Combiner_avec_le_fond(v, fond_, op); }
ZIZIRE_DISQUE(Thread_Additionner, Operation_disque::addition)
ZIZIRE_DISQUE(Thread_Soustraire, Operation_disque::soustraction)
ZIZIRE_DISQUE(Thread_Multiply, Operation_disque::multiplication)
ZIZIRE_DISQUE(Thread_Divise, Operation_disque::division)
#undef ZIZIRE_DISQUE
