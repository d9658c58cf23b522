// Effects of the bitmap shape that move pixels: the two mirrors, the wave,
// the cosine shifts, the circular projection and the borders.
#include <algorithm>  // min, max, swap
#include <cmath>      // sin, cos, fabs
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"
#include "foundation/pascal_math.h"    // pas_round
#include "framework/curseur_d_attente.h"  // Curseur_d_attente
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/unity.h"          // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil.h"          // wutil::GetTickCount
#include "model/matriciel.h"          // couleur_de_fond_matricielle
#include "model/font_ob2.h"            // Applique_le_calcul_matriciel_pour_ce_point
#include "model/tool_defaults.h"       // trec_sinus
#include "platform/vcl/graphics.h"     // TBitmap
#include "foundation/trec_pref.h"           // "Utilisation monocoeur"
#include "framework/status_line.h"     // Show_time_during_of_operation, Show_temps_d_evolution

Trec_transfert_rectangle bordure_en_cours;
bool bool_dialogue_ajouter_des_bords_ouvert = false;

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;


// The painter writes straight into the pixels of `b`, so nothing is copied back before the return.
// A zero width or height skips the fill and still gives a bitmap, so callers with negative sizes
// must clamp them first, as `Ajouter_des_bords` does.
std::unique_ptr<TBitmap> image_blanche(std::int32_t w, std::int32_t h, COLORREF fond = kBlanc) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) f.SetPixel_in_limite(x, y, fond);
  return b;
}

// Swaps columns `first` to `last`, both included, with their mirror columns. The range must stay
// in the left half: a column past the middle would swap an already exchanged pair back. Disjoint
// ranges in that half touch disjoint columns, which lets several threads share one image.
void echanger_les_colonnes(TFastBitmap2& f, std::int32_t first, std::int32_t last) {
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < f.H; ++y) {
      const COLORREF a = f.GetPixel_in_limite(x, y);
      f.SetPixel_in_limite(x, y, f.GetPixel_in_limite(f.W - 1 - x, y));
      f.SetPixel_in_limite(f.W - 1 - x, y, a);
    }
}

// Pulls rather than pushes: each destination pixel asks `v.source` where it comes from, so the
// wave leaves no holes, and white marks a source beyond the image. Both work images must be set
// before the call. `image_travail_2` is only read and each column is written by one range, so
// ranges can run in parallel.
void vague_colonnes(const TVague& v, std::int32_t first, std::int32_t last) {
  const std::int32_t w = image_travail_2.W, h = image_travail_2.H;
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      std::int32_t sx = 0, sy = 0;
      image_travail_1.SetPixel(x, y, v.source(x, y, w, h, sx, sy) ? image_travail_2.GetPixel_in_limite(sx, sy) : kBlanc);
    }
}

}  // namespace

// ---- mirrors ------------------------------------------------------------------------------

void Thread_BitMap_symetrie_horizontal::Execute() { echanger_les_colonnes(image_travail_1, commencement, finissement); }

void Tforme_TBitMap::Symetrie_bitmap(HWND, std::int32_t genre, std::int32_t, bool attente) {
  const Curseur_d_attente curseur(attente);
  TFastBitmap2 f;
  f.Copy(BitMap.get());
  if (genre == 2) {
    for (std::int32_t x = 0; x < f.W; ++x) {
      if (attente && f.W > 1600) Show_horloge_curseur(std::int32_t(x * 100 / f.W));
      // Stops at half the height, because each step already writes both rows of a pair. With 5
      // rows, 0 swaps with 4 and 1 with 3, while row 2 stays in place.
      for (std::int32_t y = 0; y < f.H / 2; ++y) {
        const COLORREF a = f.GetPixel_in_limite(x, y);
        f.SetPixel_in_limite(x, y, f.GetPixel_in_limite(x, f.H - 1 - y));
        f.SetPixel_in_limite(x, f.H - 1 - y, a);
      }
    }
  } else if (genre == 3) {
    // Rounded down, so an odd width leaves its middle column alone: 5 columns make 2 pairs. This
    // count, not the full width, is what gets divided among the threads.
    const std::int32_t paires = f.W / 2;
    const std::int32_t n = Get_Cpu_Count();
    // Threads are used only with more than one processor, without the single-core preference, and
    // with more pairs than processors. Otherwise the loop below does the same swaps through `f`.
    if (n != 1 && trec_pref.bool_check_utilisation_monocoeur == 0 && paires > n) {
      // The threads find their pixels through this shared work image, so it must be set before the
      // first one is created. It gives access to the shape's own bitmap, hence no copy back
      // afterwards.
      image_travail_1.Copy(BitMap.get());
      Dispatcher_les_colonnes(paires, n, false, Attente::seulement, nullptr, [](std::int32_t i, std::int32_t a, std::int32_t b) {
        new Thread_BitMap_symetrie_horizontal(i, a, b);
      });
    } else {
      // Row by row, so that the clock cursor can follow the rows done.
      for (std::int32_t y = 0; y < f.H; ++y) {
        if (attente && f.H > 1600) Show_horloge_curseur(std::int32_t(y * 100 / f.H));
        for (std::int32_t x = 0; x < paires; ++x) {
          const COLORREF a = f.GetPixel_in_limite(x, y);
          f.SetPixel_in_limite(x, y, f.GetPixel_in_limite(f.W - 1 - x, y));
          f.SetPixel_in_limite(f.W - 1 - x, y, a);
        }
      }
    }
  }
  Image_changee();
  if (genre == 2) propriete_exif->Add("Image en symétrie horizontale");
  if (genre == 3) propriete_exif->Add("Image en symétrie vertical");
}

// ---- wave -------------------------------------------------------------------------------

void Deplacements_de_la_vague(const trec_sinus& r, std::int32_t w, std::int32_t h, double* sortie) {
  // The horizontal scroll counts quarter turns, starting at one: position 0 spans 90° across the
  // image, position 3 a full 360°.
  const double f = r.scroll_h.Position + 1;
  // Position 50 is the flat wave. Position 80 gives 1, a displacement as large as the image side,
  // and lower positions reverse the sign.
  const double amp = (r.scroll_v.Position - 50) / 30.0;
  const double aw = std::max(1, w) * amp, ah = std::max(1, h) * amp;
  const double s = f * (std::numbers::pi / 2) / 1000;
  const double c2 = 2 * amp;
  const bool lignes = r.invert_x_y != 0;
  // `sortie` must hold this many values: one per row when `lignes` is set, otherwise one per
  // column. With none, the loop does not run and the division by `n` is not reached.
  const std::int32_t n = lignes ? h : w;
  const double a = lignes ? aw : ah;
  // Lives outside the loop because one mode below carries the value over from one line to the
  // next.
  double d = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t k = std::min(1000, std::max(1, rnd(double(i) * 1000 / n)));
    const double sinus = std::sin(k * s);
    if (r.check_pisur2)
      d = sinus * c2;
    else if (r.check_absolue && r.Check_passage_a_zero) {
      // While the sine is positive, `d` keeps what the previous line left, or 0 if no line has set
      // it yet, so the displacement is held until the sine is no longer positive.
      if (!(sinus > 0)) d = -std::fabs(sinus * aw);
    } else if (r.check_absolue)
      d = -std::fabs(sinus * aw);
    else
      d = sinus * a;
    // In the `check_pisur2` mode this is a factor without unit, applied to the distance from the
    // middle; in the other modes it is a number of pixels. `TVague::source` must therefore be
    // given the same mode.
    sortie[i] = d;
  }
}

// Gives the source of destination pixel (x, y) and tells whether it lies inside the image. Only
// the coordinate that moves is tested, and `deplacement` is indexed without a check, so (x, y)
// must itself be in the image. `sx` and `sy` are written even when the result is false.
bool TVague::source(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t& sx,
                    std::int32_t& sy) const {
  const std::int32_t ligne = lignes ? y : x;
  const std::int32_t j = lignes ? x : y;
  const double d = deplacement[ligne];
  // With `pisur2` the line is stretched about its middle: for a middle of 100, j = 60 and d = 0.5,
  // the source is 60 - 20 = 40, while j = 100 stays put. Otherwise the whole line slides by d.
  const std::int32_t j2 = pisur2 ? j - rnd((millieu - j) * d) : j - rnd(d);
  sx = lignes ? j2 : x;
  sy = lignes ? y : j2;
  return j2 >= 0 && j2 < (lignes ? w : h);
}

Thread_BitMap_do_sinusoide::Thread_BitMap_do_sinusoide(std::int32_t i, std::int32_t first, std::int32_t last,
                                                       const TVague& vague)
    : TThread_appliquer_a_une_image(i, first, last), vague_(vague) {}

void Thread_BitMap_do_sinusoide::Execute() { vague_colonnes(vague_, commencement, finissement); }

void Tforme_TBitMap::do_sinusoide_inverse(HWND, const trec_sinus& r, bool label) {
  const std::int32_t debut = std::int32_t(wutil::GetTickCount());
  // The present bitmap is the source and a new white one the destination. They must be distinct,
  // since a pixel overwritten early may still be the source of a later one.
  image_travail_2.Copy(BitMap.get());
  const std::int32_t w = image_travail_2.W, h = image_travail_2.H;
  auto destination = image_blanche(w, h);
  image_travail_1.Copy(destination.get());
  TVague v;
  v.lignes = r.invert_x_y != 0;
  v.pisur2 = r.check_pisur2 != 0;
  v.millieu = rnd(std::max(1, v.lignes ? w : h) / 2.0);
  // Sized by the same test as in `Deplacements_de_la_vague`. `v` keeps a bare pointer into this
  // vector, so the vector must outlive the drawing and not be resized.
  std::vector<double> d(std::size_t(std::max(0, v.lignes ? h : w)));
  Deplacements_de_la_vague(r, w, h, d.data());
  v.deplacement = d.data();
  std::int32_t n = Get_Cpu_Count();
  if (n == 1 || trec_pref.bool_check_utilisation_monocoeur != 0 || w - 1 <= n) {
    // Recorded so that the time shown below is given for the number of threads really used.
    n = 1;
    vague_colonnes(v, 0, w - 1);
  } else {
    // The lambda holds `v` by reference, and `v` points into `d`, both local: the threads must be
    // done with them before this function returns.
    Dispatcher_les_colonnes(w, n, true, Attente::seulement, nullptr, [&v](std::int32_t i, std::int32_t a, std::int32_t b) {
      new Thread_BitMap_do_sinusoide(i, a, b, v);
    });
  }
  Unit_status::Show_time_during_of_operation(debut, n);
  // The old bitmap was read until now, so it can be replaced only once the drawing has ended.
  BitMap = std::move(destination);
  Image_changee();
  // A zero `HighValue` would divide by zero, so no treatment line is recorded then. A scroll at
  // half its range is recorded as 900°.
  if (label && r.scroll_h.HighValue != 0)
    Enregistrer_le_traitement("Effectuer une sinusoïde de " +
                              std::to_string(rnd(double(r.scroll_h.Position) / r.scroll_h.HighValue * 1800)) + "°");
}

// ---- shifts and projection -------------------------------------------------------------------

namespace {

// Every source pixel (x, y) goes to cible(x, y) in a white image of w x h;
// destinations outside are dropped.
template <class Cible>
std::unique_ptr<TBitmap> deplacer(TBitmap* image, std::int32_t w, std::int32_t h, const Cible& cible) {
  TFastBitmap2 src;
  src.Copy(image);
  auto b = image_blanche(w, h);
  TFastBitmap2 dst;
  dst.Copy(b.get());
  for (std::int32_t y = 0; y < src.H; ++y)
    for (std::int32_t x = 0; x < src.W; ++x) {
      // Start from the pixel's own place, so that a `cible` sets only the coordinate it moves.
      // Where two pixels land on the same spot the later one in row order wins, and spots that
      // none reaches stay white.
      std::int32_t dx = x, dy = y;
      cible(x, y, dx, dy);
      dst.SetPixel(dx, dy, src.GetPixel_in_limite(x, y));
    }
  return b;
}

}  // namespace

// The shift follows a cosine down the rows, through 45 / 2π, about 7.16 radians, a little over one
// turn. In an image 200 wide, row 0 moves 100 pixels right, and rows near 44% of the height move
// 100 left.
void Tforme_TBitMap::Effet_Bitmap_un_deplacement_horizontal() {
  const std::int32_t w = BitMap->Width(), h = BitMap->Height(), a = w / 2;
  auto b = deplacer(BitMap.get(), w, h, [&](std::int32_t x, std::int32_t y, std::int32_t& dx, std::int32_t&) {
    dx = rnd(std::cos(double(y) / h * 45 / (2 * std::numbers::pi)) * a) + x;
  });
  BitMap = std::move(b);
  Image_changee("Déplacement horizontal");
}

void Tforme_TBitMap::Effet_Bitmap_un_deplacement_vertical() {
  const std::int32_t w = BitMap->Width(), h = BitMap->Height(), a = h / 2;
  // One column: the cosine of 0 (not 0 / 0).
  const double dernier = w > 1 ? w - 1 : 1;
  auto b = deplacer(BitMap.get(), w, h, [&](std::int32_t x, std::int32_t, std::int32_t&, std::int32_t& dy) {
    dy += rnd(std::cos(x / dernier * 45 / (2 * std::numbers::pi)) * a);
  });
  BitMap = std::move(b);
  // No treatment line of its own, but the new pixels need their file.
  Image_changee();
}

// Bends the image into an arch: the outer columns go down by half the height and the middle ones
// stay at the top, hence the `h + a` rows. For a height of 100, an edge column fills rows 50 to
// 149 of 150.
void Tforme_TBitMap::Effet_bitmap_une_projection_circulaire() {
  const std::int32_t w = BitMap->Width(), h = BitMap->Height(), a = h / 2;
  const double dernier = w > 1 ? w - 1 : 1;
  auto b = deplacer(BitMap.get(), w, h + a, [&](std::int32_t x, std::int32_t, std::int32_t&, std::int32_t& dy) {
    dy += a - rnd(std::sin(x / dernier * std::numbers::pi) * a);
  });
  BitMap = std::move(b);
  Image_changee("Projection circulaire");
}

// ---- borders ----------------------------------------------------------------------------

void Tforme_TBitMap::Ajouter_des_bords(HWND, const Trec_transfert_rectangle& r, COLORREF couleur) {
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  TFastBitmap2 src;
  src.Copy(BitMap.get());
  const std::int32_t w = src.W, h = src.H;
  const std::int32_t g = r.gauche, d = r.droite, t = r.haut, bas = r.bas;
  const bool pixels = r.bool_en_pixel != 0;
  // A percentage refers to the original side and is cut to whole pixels separately for each
  // border: 5% of 150 adds 7.
  const std::int32_t w2 = pixels ? w + g + d : w + w * g / 100 + w * d / 100;
  const std::int32_t h2 = pixels ? h + t + bas : h + h * t / 100 + h * bas / 100;
  auto b = image_blanche(std::max(0, w2), std::max(0, h2), couleur);
  TFastBitmap2 dst;
  dst.Copy(b.get());
  const char* message = "Ajouter une bordure à cette image...";
  // Here pixels are copied one for one, and the frame grows further down. In the other branch the
  // frame stays, and the image is resampled into the inner rectangle.
  if (r.check_conserver_la_taille_de_votre_image) {
    for (std::int32_t x = 0; x < w; ++x) {
      if (x % 120 == 0) Unit_status::Show_temps_d_evolution(message, std::int64_t(debut), w - 1, x);
      for (std::int32_t y = 0; y < h; ++y) {
        const std::int32_t dx = pixels ? x + g : rnd(w * g / 100.0 + x);
        const std::int32_t dy = pixels ? y + t : rnd(h * t / 100.0 + y);
        dst.SetPixel(dx, dy, src.GetPixel_in_limite(x, y));
      }
    }
  } else {
    // Percentages now refer to the enlarged size. With 200 columns and 10% on both sides, `w2` is
    // 240 and the image lies between 24 and 216; column 120 then samples 200 * 96 / 192 = 100.
    const std::int32_t x0 = pixels ? g : rnd(w2 * g / 100.0);
    const std::int32_t y0 = pixels ? t : rnd(h2 * t / 100.0);
    const std::int32_t x1 = pixels ? w2 - d : rnd(w2 - w2 * d / 100.0);
    const std::int32_t y1 = pixels ? h2 - bas : rnd(h2 - h2 * bas / 100.0);
    // A zero-wide inner rectangle samples its one column at the image's start.
    const double lx = x1 > x0 ? x1 - x0 : 1, ly = y1 > y0 ? y1 - y0 : 1;
    for (std::int32_t x = x0; x <= x1; ++x) {
      if ((x - x0) % 120 == 0) Unit_status::Show_temps_d_evolution(message, std::int64_t(debut), x1 - x0, x - x0);
      for (std::int32_t y = y0; y <= y1; ++y)
        dst.SetPixel(x, y, src.GetPixel(rnd(w * (x - x0) / lx), rnd(h * (y - y0) / ly)));
    }
  }
  if (r.check_conserver_la_taille_de_votre_image && w > 0 && h > 0) {
    // Measured before any edge moves; otherwise the new left edge would enlarge the step taken on
    // the right.
    const std::int32_t lw = rect.right - rect.left, lh = rect.bottom - rect.top;
    if (pixels) {
      // Converts image pixels to frame units: 10 pixels on an image 200 wide, shown in a frame 400
      // wide, move the edge by 20.
      rect.left -= rnd(double(g) * lw / w);
      rect.right += rnd(double(lw) * d / w);
      rect.top -= rnd(double(t) * lh / h);
      rect.bottom += rnd(double(lh) * bas / h);
    } else {
      rect.left -= g * lw / 100;
      rect.right += d * lw / 100;
      rect.top -= t * lh / 100;
      rect.bottom += bas * lh / 100;
    }
  }
  BitMap = std::move(b);
  Image_changee(
      "Ajouter des bords " +
      Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(std::int64_t(wutil::GetTickCount()) - debut), false) +
      " ms");
}

// ---- matrix transformation ------------------------------------------------------------------

void Tforme_TBitMap::Appliquer_ce_calcul_matriciel() {
  const Curseur_d_attente curseur(true);
  TFastBitmap2 src;
  src.Copy(BitMap.get());
  const std::int32_t w = src.W, h = src.H;
  std::int32_t x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  const TPoint coins[4] = {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
  for (int i = 0; i < 4; ++i) {
    std::int32_t x = coins[i].x, y = coins[i].y;
    // Changes its arguments in place, hence the local copies of the corner.
    Applique_le_calcul_matriciel_pour_ce_point(x, y);
    // The first corner starts the box, so the initial zeros do not stretch it towards the origin.
    x_min = i == 0 ? x : std::min(x_min, x);
    x_max = i == 0 ? x : std::max(x_max, x);
    y_min = i == 0 ? y : std::min(y_min, y);
    y_max = i == 0 ? y : std::max(y_max, y);
  }
  const std::int32_t w2 = x_max - x_min, h2 = y_max - y_min;
  // A matrix that flattens the image leaves nothing to show: the image and
  // its frame stay as they were.
  if (w == 0 || h == 0 || w2 <= 0 || h2 <= 0) return;
  auto b = image_blanche(w2, h2);
  TFastBitmap2 dst;
  dst.Copy(b.get());
  for (std::int32_t x = 0; x < w2; ++x) {
    if (w2 != 1 && x % 20 == 0) {
      Affiche_une_ligne_de_progression(x * 100 / w2, false, 0, 0, 0);
      Show_horloge_curseur(std::int32_t(x * 100 / w2));
    }
    for (std::int32_t y = 0; y < h2; ++y) {
      // Works back from the destination: the offset lines up the last column and row of both
      // images, then the matrix gives the source point. With w = 100 and w2 = 150, x = 149 enters
      // the matrix as 99 and x = 0 as -50.
      std::int32_t sx = x + w - w2, sy = y + h - h2;
      Applique_le_calcul_matriciel_pour_ce_point(sx, sy);
      // Tested by hand because both pixel accesses below are the `_in_limite` kind, and a point
      // outside takes the matrix background colour instead.
      const bool dedans = sx >= 0 && sx < w && sy >= 0 && sy < h;
      dst.SetPixel_in_limite(x, y, dedans ? src.GetPixel_in_limite(sx, sy) : couleur_de_fond_matricielle);
    }
  }
  // The top left corner and the width of the frame stay, and the height follows the new
  // proportions: 300 wide with a 150 x 100 result gives 200. `w2` is above zero here thanks to the
  // early return.
  rect.bottom = rect.top + rnd(double(rect.right - rect.left) * h2 / w2);
  BitMap = std::move(b);
  Image_changee();
}
