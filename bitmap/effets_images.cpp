/*
 * Computes picture effects on a TBitmap, either in place through a view bound by lier or into a
 * new bitmap that is returned. Several effects split the work in two: a rule gives the colour of
 * one pixel, and a walk applies it to the picture. Heavier walks are cut into bands run by workers
 * through Dispatcher_les_colonnes, or done on the calling thread when bands are refused or there
 * is one processor. The convolutions hand source and result to their workers through the shared
 * views image_travail_2 and image_travail_1, which have to be bound before the dispatch and
 * emptied after it. Edge detection, embossing and the erosions that build a new picture keep their
 * output apart from the source, so that no pixel is computed from an already changed neighbour.
 */
#include "bitmap/effets_images.h"

#include <algorithm>  // clamp, min, max
#include <atomic>     // the next piece of En_morceaux
#include <cmath>      // sqrt, sin, cos
#include <cstdlib>    // abs
#include <numbers>  // std::numbers::pi

#include "bitmap/effets_bitmap.h"          // the row workers of the convolutions
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes, Attente
#include "bitmap/pixels_rvb.h"
#include "bitmap/unit_mosaic.h"  // Appliquer_le_real_time
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"  // IN_Between_longint_*
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/trec_pref.h"      // bool_check_utilisation_monocoeur
#include "foundation/u_two_trans.h"    // Get_Cpu_Count, TThread_appliquer_a_une_image
#include "foundation/utile.h"          // idistance, angle_degree
#include "foundation/wutil.h"          // GetTickCount
#include "framework/help_pages.h"      // Show_horloge_curseur
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"          // Sleep

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;
using pixels_rvb::B;
using pixels_rvb::G;
using pixels_rvb::nouveau_bitmap;
using pixels_rvb::nouveau_bitmap_a_remplir;
using pixels_rvb::R;
using pixels_rvb::rvb;

// A band worker running the caller's band function.
class TBande_de_travail : public TThread_appliquer_a_une_image {
 public:
  TBande_de_travail(std::int32_t i, std::int32_t first, std::int32_t last,
                    const std::function<void(std::int32_t, std::int32_t)>& bande)
      : TThread_appliquer_a_une_image(i, first, last), bande_(bande) {}

 protected:
  void Execute() override {
    // The mask keeps the slot number within 0 to 31, so worker 33 reports in slot 1.
    ProgressSlot& slot = table_de_progression[index & 31];
    slot.total = finissement - commencement;
    try {
      // A band whose end lies before its start is empty and calls nothing.
      if (finissement >= commencement) bande_(commencement, finissement);
    } catch (...) {
      // A failing band stays partly done; the others go on.
      Signaler_l_echec("Une bande de l'effet a échoué");
    }
    // Reached after a failure too, so that the slot of a broken band still shows as complete.
    slot.fait = slot.total;
  }

 private:
  // Held by reference: the function has to outlive the worker. En_morceaux keeps it in a local
  // variable during the dispatch.
  const std::function<void(std::int32_t, std::int32_t)>& bande_;
};

// The returned view shares the pixels of b, so writing through it changes the bitmap. Callers test
// Scan0, which is null when there is no image.
TFastBitmap2 lier(TBitmap* b) {
  TFastBitmap2 f;
  f.Copy(b);
  return f;
}

// The eight neighbours of (x, y), outside reading white.
void voisins(const TFastBitmap2& s, std::int32_t x, std::int32_t y, COLORREF n[8]) {
  // The order is the row above, then left and right, then the row below. The rules that use the
  // result treat all eight alike and do not depend on it.
  static constexpr std::int32_t kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static constexpr std::int32_t kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  for (int k = 0; k < 8; ++k) n[k] = s.GetPixel(x + kDx[k], y + kDy[k]);
}

}  // namespace

// ---- 1. bands --------------------------------------------------------------------------

bool Plusieurs_coeurs() { return trec_pref.bool_check_utilisation_monocoeur == 0 && Get_Cpu_Count() > 1; }

std::vector<std::int32_t> Morceaux_de(std::int32_t etendue, bool en_bandes) {
  std::vector<std::int32_t> debuts;
  const std::int32_t n = Get_Cpu_Count();
  // An empty list is the sign for doing the work inline. En_morceaux and Plaques_CMJN both rely on
  // it.
  if (etendue <= 1 || !en_bandes || n <= 1) return debuts;
  // There are about eight pieces per processor: 1000 rows on 4 processors give pieces of 31 rows,
  // 33 of them, the last covering 992 to 999. The minimum of 1 keeps the loop below moving when
  // the extent is smaller than 8 * n.
  const std::int32_t morceau = std::max(1, etendue / (8 * n));
  for (std::int32_t a = 0; a < etendue; a += morceau) debuts.push_back(a);
  return debuts;
}

std::int32_t En_morceaux(std::int32_t etendue, const std::vector<std::int32_t>& debuts,
                         const std::function<void(std::int32_t, std::int32_t)>& bande) {
  // With nothing to do, bande is not called, but one band is still reported.
  if (etendue <= 0) return 1;
  const std::int32_t morceaux = std::int32_t(debuts.size());
  const std::int32_t n = std::min(Get_Cpu_Count(), morceaux);
  // An empty list makes n equal 0 and also ends here. An exception from bande then reaches the
  // caller, whereas the workers catch it and report it.
  if (n <= 1) {
    bande(0, etendue - 1);
    return 1;
  }
  std::atomic<std::int32_t> suivant{0};
  // The band arguments are ignored: each worker takes the next piece until the counter passes the
  // last one, so a slow piece does not hold up the rest. fetch_add gives out each index once, and
  // relaxed order is enough because debuts is only read.
  const std::function<void(std::int32_t, std::int32_t)> prendre = [&](std::int32_t, std::int32_t) {
    for (std::int32_t k = suivant.fetch_add(1, std::memory_order_relaxed); k < morceaux;
         k = suivant.fetch_add(1, std::memory_order_relaxed))
      bande(debuts[std::size_t(k)], k + 1 < morceaux ? debuts[std::size_t(k + 1)] - 1 : etendue - 1);
  };
  // One slot per worker (its band i..i); each runs `prendre`.
  return Dispatcher_les_colonnes(n, n, false, Attente::seulement, nullptr,
                                 [&](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   // Every worker gets the same function, and the shared counter
                                   // alone decides which pieces each one does.
                                   new TBande_de_travail(i, a, b, prendre);
                                 });
}

std::int32_t En_morceaux(std::int32_t etendue, bool en_bandes,
                         const std::function<void(std::int32_t, std::int32_t)>& bande) {
  return En_morceaux(etendue, Morceaux_de(etendue, en_bandes), bande);
}

// ---- 2. reflection ---------------------------------------------------------------------

void To_image_reflet::Open(TBitmap* source) {
  // Open copies the pixels row by row into bmp1, so the later steps no longer need the source.
  // Without an image W and H are 0 and the buffers stay empty.
  const TFastBitmap2 s = lier(source);
  W = s.Scan0 ? s.W : 0;
  H = s.Scan0 ? s.H : 0;
  bmp1.assign(std::size_t(W) * std::size_t(H), 0);
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) bmp1[std::size_t(y) * W + x] = s.Lire(x, y);
}

void To_image_reflet::Initmirror() {
  Frames = 12;
  // The reflection keeps four fifths of the height: H = 100 gives R = 80. As R does not exceed H,
  // the row H - 1 - y read below stays inside bmp1.
  R = H * 4 / 5;
  // Row 0 of bmp3 is the bottom row of the picture, and with H = 100 its last row, 79, is source
  // row 20.
  bmp3.assign(std::size_t(W) * std::size_t(R), 0);
  for (std::int32_t y = 0; y < R; ++y)
    for (std::int32_t x = 0; x < W; ++x) bmp3[std::size_t(y) * W + x] = bmp1[std::size_t(H - 1 - y) * W + x];
}

// Open and then Initmirror have to run first, since they set W, R, Frames and bmp3.
std::vector<COLORREF> To_image_reflet::Mirror(std::int32_t une_phase, bool interlaced) const {
  std::vector<COLORREF> r(bmp3.size());
  // Frames phases make one full turn: phase 3 of 12 shifts the wave by a quarter turn, pi / 2.
  const float c = float(une_phase) * 2.0f * float(std::numbers::pi) / float(Frames);
  for (std::int32_t i = 0; i < R; ++i) {
    // The waves are tight at the top and stretch downwards: with R = 80 the angle is 1280 at row 0
    // and 0.2 at row 79. The amplitude (i + 24) / 16 grows on the way, from 1.5 rows to about 6.4.
    const float a = c + 16.0f * float(R - i) / float(i + 1);
    const std::int32_t k = i + std::int32_t(std::sin(a) * float(i + 24) / 16.0f);
    // A row shifted outside 1 to R - 1 keeps its own pixels, which also keeps the read inside
    // bmp3.
    const bool dedans = k > 0 && k < R;
    for (std::int32_t x = 0; x < W; ++x) {
      // Interlaced, the shift applies to every other pixel in a checkerboard, and the rest stay in
      // place.
      const bool deplacer = dedans && (!interlaced || (i + x) % 2 == 0);
      r[std::size_t(i) * W + x] = bmp3[std::size_t(deplacer ? k : i) * W + x];
    }
  }
  return r;
}

std::unique_ptr<TBitmap> Obtenir_une_image_reflet(TBitmap* source) {
  To_image_reflet o;
  o.Open(source);
  o.Initmirror();
  const std::vector<COLORREF> p = o.Mirror(0, false);
  // A source one row high gives R = 1 * 4 / 5 = 0, so the result is then an empty picture.
  auto b = nouveau_bitmap(o.W, o.R);
  TFastBitmap2 d = lier(b.get());
  for (std::int32_t y = 0; y < o.R; ++y)
    for (std::int32_t x = 0; x < o.W; ++x) d.SetPixel(x, y, p[std::size_t(y) * o.W + x]);
  return b;
}

// ---- 3. channel plates -----------------------------------------------------------------

void Regle_des_plaques_CMJN(COLORREF c, bool negatif, COLORREF plaques[4]) {
  double C, M, Y, K;
  RGB_to_CMYB(c, C, M, Y, K);
  // Inks are fractions of 1. An ink of 0.2 gives 51 in the negative and 255 - 51 = 204 otherwise.
  auto v = [&](double x) { return negatif ? rnd(255 * x) : 255 - rnd(255 * x); };
  const std::int32_t cc = v(C), yy = v(Y), mm = v(M), kk = v(K);
  // The plates come out in the order cyan, yellow, magenta, black: yellow is at index 1 and
  // magenta at index 2. Callers that name the plates depend on this.
  plaques[0] = rvb(0, cc, cc);
  plaques[1] = rvb(yy, yy, 0);
  plaques[2] = rvb(mm, 0, mm);
  plaques[3] = rvb(kk, kk, kk);
}

std::vector<std::unique_ptr<TBitmap>> Plaques_CMJN(TBitmap* source, bool negatif, bool en_bandes,
                                                   std::int32_t& bandes) {
  const TFastBitmap2 s = lier(source);
  const std::int32_t W = s.Scan0 ? s.W : 0, H = s.Scan0 ? s.H : 0;
  std::vector<std::unique_ptr<TBitmap>> r;
  TFastBitmap2 v[4];
  for (int k = 0; k < 4; ++k) {
    r.push_back(nouveau_bitmap_a_remplir(W, H));
    v[k] = lier(r.back().get());
  }
  // Pieces of rows: each writes, and first touches, memory of its own.
  // Done inline, the walk shows its progress row by row.
  const bool en_ligne = Morceaux_de(H, en_bandes).empty();
  bandes = En_morceaux(H, en_bandes, [&](std::int32_t first, std::int32_t last) {
    COLORREF p[4];
    for (std::int32_t y = first; y <= last; ++y) {
      if (en_ligne) {
        // The product is done in 64 bits so that y * 100 cannot overflow, and the divisor is held
        // at 1 or more.
        const std::int32_t pourcent = std::int32_t(std::int64_t(y) * 100 / std::max(1, H));
        Affiche_une_ligne_de_progression(pourcent, false, 0, pourcent, 100);
      }
      for (std::int32_t x = 0; x < W; ++x) {
        Regle_des_plaques_CMJN(s.Lire(x, y), negatif, p);
        for (int k = 0; k < 4; ++k) v[k].SetPixel(x, y, p[k]);
      }
    }
  });
  return r;
}

void Regle_des_plaques_RVB(COLORREF c, bool gris, bool controle, COLORREF plaques[3]) {
  const std::int32_t r = R(c), g = G(c), b = B(c);
  // gris takes precedence over controle. For (200, 50, 10) the first plate is (200, 200, 200) with
  // gris, (55, 0, 0) with controle alone and (200, 0, 0) with neither.
  if (gris) {
    plaques[0] = rvb(r, r, r);
    plaques[1] = rvb(g, g, g);
    plaques[2] = rvb(b, b, b);
  } else if (controle) {
    plaques[0] = rvb(255 - r, 0, 0);
    plaques[1] = rvb(0, 255 - g, 0);
    plaques[2] = rvb(0, 0, 255 - b);
  } else {
    plaques[0] = rvb(r, 0, 0);
    plaques[1] = rvb(0, g, 0);
    plaques[2] = rvb(0, 0, b);
  }
}

std::vector<std::unique_ptr<TBitmap>> Plaques_RVB(TBitmap* source, bool gris, bool controle) {
  const TFastBitmap2 s = lier(source);
  const std::int32_t W = s.Scan0 ? s.W : 0, H = s.Scan0 ? s.H : 0;
  std::vector<std::unique_ptr<TBitmap>> r;
  TFastBitmap2 v[3];
  for (int k = 0; k < 3; ++k) {
    r.push_back(nouveau_bitmap(W, H));
    v[k] = lier(r.back().get());
  }
  COLORREF p[3];
  for (std::int32_t x = 0; x < W; ++x) {
    // Progress is shown once per 128 columns. The division is sound because the loop body runs
    // only when W is above 0.
    if (x % 128 == 0) {
      const std::int32_t pourcent = std::int32_t(std::int64_t(x) * 100 / W);
      Affiche_une_ligne_de_progression(pourcent, false, 0, pourcent, 100);
    }
    for (std::int32_t y = 0; y < H; ++y) {
      Regle_des_plaques_RVB(s.Lire(x, y), gris, controle, p);
      for (int k = 0; k < 3; ++k) v[k].SetPixel(x, y, p[k]);
    }
  }
  return r;
}

COLORREF Regle_filtre_par_une_couleur(COLORREF c, COLORREF couleur, bool maximum) {
  // Works channel by channel, so the result can be a colour found in neither input: (200, 50, 10)
  // against (100, 100, 100) gives (200, 100, 100) as maximum and (100, 50, 10) as minimum.
  auto k = [maximum](std::int32_t a, std::int32_t b) { return maximum ? std::max(a, b) : std::min(a, b); };
  return rvb(k(R(c), R(couleur)), k(G(c), G(couleur)), k(B(c), B(couleur)));
}

std::int32_t Filtrer_par_une_couleur(TBitmap* image, COLORREF couleur, bool maximum) {
  // The two flags are opposites, so exactly one of the two modes is asked for.
  return Appliquer_le_real_time(image, couleur, !maximum, maximum);
}

// ---- 4. generated pictures -------------------------------------------------------------

void Colonne_sinusoide(TFastBitmap2& f, std::int32_t x, bool controle, bool majuscule, COLORREF a, COLORREF b) {
  const std::int32_t W = f.W, H = f.H;
  // The curve keeps ten rows free at both ends: with H = 200 it runs from row 190 at column 0 to
  // row 10 at the middle column.
  const std::int32_t y = H / 2 + rnd(std::cos(2 * std::numbers::pi * x / W) * ((H - 20) / 2));
  f.SetPixel(x, y, rvb(255, 0, 0));
  // The loop starts at 1 and runs only when y is at least 1, so none of the rules below divides by
  // 0. controle is tested before majuscule.
  for (std::int32_t g = 1; g <= y; ++g) {
    COLORREF c;
    if (controle)
      c = IN_Between_longint_RGB(a, b, g, y);
    else if (majuscule)
      c = IN_Between_longint_HLS(a, b, g, y);
    else
      c = Get_HLS_RGB(g * 360.0 / y, 0.5, 1);
    f.SetPixel(x, g, c);
    // The same colour is painted from the bottom edge upwards. When y lies below the middle the
    // two runs cross and the larger g wins: with H = 200 and y = 190, row 150 is written at g = 50
    // and again at g = 150.
    f.SetPixel(x, H - g, c);
  }
}

Thread_sinusoide::Thread_sinusoide(std::int32_t index, std::int32_t first, std::int32_t last, bool un_controle,
                                   bool une_majuscule, TFastBitmap2& vue, COLORREF a, COLORREF b)
    : TThread_appliquer_a_une_image(index, first, last),
      controle(un_controle),
      majuscule(une_majuscule),
      vue_(vue),
      a_(a),
      b_(b) {}

void Thread_sinusoide::Execute() {
  try {
    // A column is written without reading any other, so the bands need no lock between them.
    for (std::int32_t x = commencement; x <= finissement; ++x) Colonne_sinusoide(vue_, x, controle, majuscule, a_, b_);
  } catch (...) {
    // The band stays partly painted; the others go on.
    Signaler_l_echec("Une bande de la sinusoïde a échoué");
  }
}

std::int32_t Bande_sinusoide(TBitmap* image, bool controle, bool majuscule, COLORREF a, COLORREF b,
                             bool en_bandes) {
  TFastBitmap2 f = lier(image);
  if (f.Scan0 == nullptr) return 1;
  const std::int32_t n = Get_Cpu_Count();
  // With as many processors as columns, or more, the columns are painted here and one band is
  // reported.
  if (!en_bandes || n <= 1 || n >= f.W) {
    for (std::int32_t x = 0; x < f.W; ++x) Colonne_sinusoide(f, x, controle, majuscule, a, b);
    return 1;
  }
  return Dispatcher_les_colonnes(f.W, n, true, Attente::seulement, nullptr,
                                 [&](std::int32_t i, std::int32_t first, std::int32_t last) {
                                   new Thread_sinusoide(i, first, last, controle, majuscule, f, a, b);
                                 });
}

std::int32_t Ciel_etoile(TBitmap* image, const std::function<std::int32_t(std::int32_t)>& hasard) {
  TFastBitmap2 f = lier(image);
  if (f.Scan0 == nullptr) return 0;
  f.RectangleFilling(0);
  // The number of stars follows the area: 381 x 191 gives 380 * 190 / 38 + 1 = 1901. The added 1
  // leaves at least one star on a tiny image.
  const std::int32_t n = (f.W - 1) * (f.H - 1) / 38 + 1;
  for (std::int32_t k = 0; k < n; ++k) {
    // The draws come in the order grey, y, x. Another order would give another sky from the same
    // generator. One place can be drawn twice, so the returned n counts draws, not distinct
    // points.
    const std::int32_t c = hasard(255), y = hasard(f.H - 1), x = hasard(f.W - 1);
    f.SetPixel(x, y, rvb(c, c, c));
  }
  return n;
}

void Transition(TBitmap* image, bool horizontale, COLORREF a, COLORREF b, bool majuscule, bool controle) {
  TFastBitmap2 f = lier(image);
  if (f.Scan0 == nullptr) return;
  // n is the last index, so the last column or row gets the end of the range.
  const std::int32_t n = horizontale ? f.W - 1 : f.H - 1;
  for (std::int32_t x = 0; x < f.W; ++x)
    for (std::int32_t y = 0; y < f.H; ++y) {
      const std::int32_t p = horizontale ? x : y;
      COLORREF c;
      // Here majuscule is tested before controle, the reverse of Colonne_sinusoide.
      if (majuscule)
        c = IN_Between_longint_HLS(a, b, p, n);
      else if (controle)
        c = IN_Between_longint_Exp(a, b, p, n);
      else
        c = IN_Between_longint_RGB(a, b, p, n);
      f.SetPixel(x, y, c);
    }
}

void Effet_chromatique(TBitmap* image, Champ_chromatique genre, bool par_15) {
  TFastBitmap2 f = lier(image);
  if (f.Scan0 == nullptr) return;
  // The disc stays five pixels inside the shorter side: 200 x 100 gives m = 45. On very small
  // images m is 0 or less, every distance then counts as outside, and the divisions by m are not
  // reached.
  const std::int32_t W = f.W, H = f.H, cx = W / 2, cy = H / 2, m = std::min(W, H) / 2 - 5;
  static constexpr COLORREF kSecteurs[6] = {rvb(0, 0, 255), rvb(0, 255, 0),   rvb(0, 255, 255),
                                            rvb(255, 0, 0), rvb(255, 0, 255), rvb(255, 255, 0)};
  for (std::int32_t x = 0; x < W; ++x)
    for (std::int32_t y = 0; y < H; ++y) {
      COLORREF c;
      if (genre == Champ_chromatique::teintes) {
        double t = double(x) / W * 360;
        // Rounds the hue to steps of 15 degrees: 52 / 15 is about 3.47, rounded to 3, which gives
        // 45.
        if (par_15) t = rnd(t / 15) * 15;
        c = Get_HLS_RGB(t, double(y) / H, 1);
      } else {
        const std::int32_t l = idistance(x, y, cx, cy);
        if (l >= m) {
          c = kBlanc;
        } else if (genre == Champ_chromatique::roue) {
          double t = angle_degree(x, y, cx, cy);
          if (par_15) t = rnd(t / 15) * 15;
          c = Get_HLS_RGB(t, double(l) / m, 1);
        } else {
          // The modulo brings an angle rounded up to 360 back to sector 0, and an angle of 130
          // falls in sector 2. The arguments are in the opposite order to the wheel above, which
          // measures from the pixel to the centre.
          const std::int32_t s = std::min(rnd(angle_degree(cx, cy, x, y)) % 360, 360) / 60;
          double h, L, S;
          // Only the hue of the sector's colour is kept. The lightness comes from the distance,
          // dark at the centre and light at the rim.
          tcolorref_to_hls(kSecteurs[std::clamp(s, 0, 5)], h, L, S);
          c = Get_HLS_RGB(h, double(l) / m, 1);
        }
      }
      f.SetPixel(x, y, c);
    }
}

std::unique_ptr<TBitmap> Image_d_un_binaire(const std::vector<std::uint8_t>& octets) {
  const std::size_t n = octets.size();
  // The side is the root of the byte count, while a pixel takes three bytes, so about a third is
  // filled: 300 bytes give a side of 17 and 100 pixels, that is five rows and 15 pixels.
  const std::int32_t cote = rnd(std::sqrt(double(n)));
  // An empty input gives a null pointer instead of a picture, so callers have to test the result.
  if (cote <= 0) return nullptr;
  auto b = nouveau_bitmap(cote, cote);
  TFastBitmap2 f = lier(b.get());
  // Bytes past the end read as 0, which completes the last pixel: with four bytes the second pixel
  // is (octets[3], 0, 0).
  auto octet = [&](std::size_t i) -> std::int32_t { return i < n ? octets[i] : 0; };
  std::int64_t p = 0;
  for (std::size_t i = 0; i < n && p < std::int64_t(cote) * cote; i += 3, ++p)
    f.SetPixel(std::int32_t(p % cote), std::int32_t(p / cote), rvb(octet(i), octet(i + 1), octet(i + 2)));
  return b;
}

// ---- 5. erosions, outline, pixel swaps --------------------------------------------------

bool erosion_quelque_soit_le_limitrophe = false;

bool Erosion_aleatoire(const TFastBitmap2& s, TFastBitmap2& d, COLORREF couleur, bool limitrophe,
                       const std::function<std::int32_t(std::int32_t)>& hasard,
                       const std::function<void(std::int32_t)>& colonne) {
  bool change = false;
  // The outermost rows and columns are left out, so the four neighbours read below exist.
  for (std::int32_t x = 1; x <= s.W - 2; ++x) {
    if (colonne) colonne(x);
    for (std::int32_t y = 1; y <= s.H - 2; ++y) {
      const COLORREF e = s.Lire(x, y);
      const COLORREF n[4] = {s.GetPixel(x - 1, y), s.GetPixel(x, y - 1), s.GetPixel(x + 1, y), s.GetPixel(x, y + 1)};
      // With limitrophe a pixel qualifies when a neighbour has its own colour. Otherwise it needs
      // a neighbour of the erosion colour, and pixels already of that colour are passed over.
      const COLORREF cherche = limitrophe ? e : couleur;
      if (!limitrophe && e == couleur) continue;
      if (n[0] != cherche && n[1] != cherche && n[2] != cherche && n[3] != cherche) continue;
      if (hasard(2) == 0) {
        // The result reports a real change in d, so a caller can tell when a pass altered nothing.
        // Neighbours are read from s, the state before the pass.
        if (d.Lire(x, y) != couleur) change = true;
        d.SetPixel(x, y, couleur);
      }
    }
  }
  return change;
}

std::unique_ptr<TBitmap> Eroder_une_fois(TBitmap* image, bool detourage) {
  const TFastBitmap2 s = lier(image);
  const std::int32_t W = s.Scan0 ? s.W : 0, H = s.Scan0 ? s.H : 0;
  auto b = nouveau_bitmap(W, H);
  TFastBitmap2 d = lier(b.get());
  COLORREF n[8];
  for (std::int32_t x = 0; x < W; ++x) {
    // The test on W avoids a division by 0 for a single column.
    if (W > 1 && x % 50 == 0) Affiche_une_ligne_de_progression(x * 100 / (W - 1), false, 0, x, W - 1);
    for (std::int32_t y = 0; y < H; ++y) {
      const COLORREF e = s.Lire(x, y);
      voisins(s, x, y, n);
      const bool pareils = std::all_of(n, n + 8, [e](COLORREF v) { return v == e; });
      // Without detourage, uniform areas are kept and pixels with a differing neighbour turn
      // white. With it the choice is reversed and only the outline remains. Outside counts as
      // white, so a coloured pixel on the border has a differing neighbour.
      d.SetPixel(x, y, pareils != detourage ? e : kBlanc);
    }
  }
  return b;
}

void Inverser_noir_et_blanc(TBitmap* image) {
  TFastBitmap2 f = lier(image);
  if (f.Scan0 == nullptr) return;
  for (std::int32_t x = 0; x < f.W; ++x) {
    if (x % 100 == 0) Affiche_une_ligne_de_progression(x * 100 / f.W, false, 0, x, f.W);
    for (std::int32_t y = 0; y < f.H; ++y) {
      const COLORREF c = f.Lire(x, y);
      // Only pure black and pure white are exchanged, and other colours stay. The result depends
      // on the pixel alone, which is why working in place is possible.
      if (c == 0)
        f.SetPixel(x, y, kBlanc);
      else if (c == kBlanc)
        f.SetPixel(x, y, 0);
    }
  }
}

// ---- 6. soft edges ---------------------------------------------------------------------

bool Distance_a_adoucir(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, const TAdoucir& a,
                        double& d) {
  const std::int32_t dh = a.dh, dv = a.dv;
  // Margins of 1 or less switch the softening off. This also keeps R above 0 for the divisions in
  // Regle_adoucir.
  if (dh <= 1 || dv <= 1) return false;
  const double R = std::sqrt(double(dh) * dh + double(dv) * dv);
  // In the inverse form the inner rectangle is left untouched, so it is ruled out before any
  // distance is computed.
  if (a.inverse && x >= dh - 1 && x <= W - dh + 1 && y >= dv - 1 && y <= H - dv + 1) return false;
  // The corners are tested in the order top left, bottom left, top right, bottom right. The
  // inverse form moves them inwards by dh and dv.
  const std::int32_t px[4] = {a.inverse ? dh : 0, a.inverse ? dh : 0, a.inverse ? W - dh : W, a.inverse ? W - dh : W};
  const std::int32_t py[4] = {a.inverse ? dv : 0, a.inverse ? H - dv : H, a.inverse ? dv : 0, a.inverse ? H - dv : H};
  for (int k = 0; k < 4; ++k) {
    const double e = std::sqrt(double(x - px[k]) * (x - px[k]) + double(y - py[k]) * (y - py[k]));
    // The first corner within R wins, even if a later one is nearer. With dh = 30 and dv = 40, R
    // is 50.
    if (e < R) {
      d = e;
      return true;
    }
  }
  if (!a.bords) return false;
  // The strips along the sides are tested after the corners, in the order left, right, bottom,
  // top, and the first match gives d. With dh = 30 the left strip covers x up to 43. When nothing
  // matches, d is left as the caller set it.
  if (x < 1.44 * dh) { d = x; return true; }
  if (W - x < 1.44 * dh) { d = W - x; return true; }
  if (H - y < 1.44 * dv) { d = H - y; return true; }
  if (y < 1.44 * dv) { d = y; return true; }
  return false;
}

COLORREF Regle_adoucir(COLORREF c, double d, const TAdoucir& a) {
  const double R = std::sqrt(double(a.dh) * a.dh + double(a.dv) * a.dv);
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  // The lightness is replaced, not scaled: l is dropped while hue and saturation stay. With R = 50
  // and d = 25 the proportional form gives 0.75 and the other 0.5; at d = R they give 0.5 and 0.
  const double L = a.proportionnel ? (R - d) / (2 * R) + 0.5 : 1 - d / R;
  return Get_HLS_RGB(h, L, s);
}

void Adoucir_les_bords(const TFastBitmap2& S, TFastBitmap2& O, const TAdoucir& a,
                       const std::function<bool(std::int32_t, std::int32_t)>& couvert) {
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  for (std::int32_t x = 0; x < S.W; ++x) {
    if (x % 10 == 0) {
      // The percentage on the clock cursor and the progress line.
      const std::int32_t p = std::int32_t(std::int64_t(x) * 100 / S.W);
      Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, debut, x, S.W);
    }
    for (std::int32_t y = 0; y < S.H; ++y) {
      // An empty couvert means the whole picture. Pixels it refuses are not written, so O keeps
      // what it held there.
      if (couvert && !couvert(x, y)) continue;
      double d = 0;
      const COLORREF c = S.Lire(x, y);
      O.SetPixel(x, y, Distance_a_adoucir(x, y, S.W, S.H, a, d) ? Regle_adoucir(c, d, a) : c);
    }
  }
}

// ---- 7. slices -------------------------------------------------------------------------

std::unique_ptr<TBitmap> Morceau_d_image(TBitmap* source, std::int32_t x0, std::int32_t y0, std::int32_t w,
                                         std::int32_t h, const std::function<void(std::int32_t)>& avance,
                                         bool par_lignes) {
  const TFastBitmap2 s = lier(source);
  // Negative sizes are raised to 0 for the bitmap, and the loops below then do not run, so the
  // result is an empty picture.
  auto b = nouveau_bitmap(std::max(0, w), std::max(0, h));
  TFastBitmap2 d = lier(b.get());
  // The direction decides whether avance receives rows or columns; the pixels are the same either
  // way. Parts of the slice outside the source read white.
  if (par_lignes) {
    for (std::int32_t j = 0; j < h; ++j) {
      if (avance) avance(j);
      for (std::int32_t i = 0; i < w; ++i) d.SetPixel(i, j, s.GetPixel(x0 + i, y0 + j));
    }
    return b;
  }
  for (std::int32_t i = 0; i < w; ++i) {
    if (avance) avance(i);
    for (std::int32_t j = 0; j < h; ++j) d.SetPixel(i, j, s.GetPixel(x0 + i, y0 + j));
  }
  return b;
}

// ---- 8. edge detection -----------------------------------------------------------------

COLORREF Regle_des_bords(COLORREF c, const COLORREF n[8], T_case_recherche genre, std::int32_t t) {
  switch (genre) {
    case black_and_white:
      // All eight neighbours have to match for the pixel to turn white, and t is not used.
      return std::all_of(n, n + 8, [c](COLORREF v) { return v == c; }) ? kBlanc : c;
    case color_tolerance:
      // One close neighbour is enough here, but it has to be close in all three channels. With t =
      // 10, (100, 100, 100) beside (105, 95, 109) turns white. With t = 0 no difference is small
      // enough and each pixel is kept.
      for (int k = 0; k < 8; ++k)
        if (std::abs(R(n[k]) - R(c)) < t && std::abs(G(n[k]) - G(c)) < t && std::abs(B(n[k]) - B(c)) < t)
          return kBlanc;
      return c;
    case hue_tolerance: {
      double h, l, s;
      tcolorref_to_hls(c, h, l, s);
      for (int k = 0; k < 8; ++k) {
        double hn, ln, sn;
        tcolorref_to_hls(n[k], hn, ln, sn);
        if (std::abs(hn - h) < t) return kBlanc;
      }
      return c;
    }
    case somme_matrice: {
      std::int32_t r = 0, g = 0, b = 0;
      for (int k = 0; k < 8; ++k) r += R(n[k]), g += G(n[k]), b += B(n[k]);
      // Compares the mean of the neighbours with t, without the division. The centre pixel plays
      // no part in the test.
      return r < 8 * t && g < 8 * t && b < 8 * t ? kBlanc : c;
    }
    case difference_au_centre: {
      // Starting from minus eight times the centre gives the sum of the differences, which is 0 in
      // a flat area. A centre of 100 among neighbours of 110 gives 80, an edge for any t up to 80.
      std::int32_t r = -8 * R(c), g = -8 * G(c), b = -8 * B(c);
      for (int k = 0; k < 8; ++k) r += R(n[k]), g += G(n[k]), b += B(n[k]);
      return std::abs(r) < t && std::abs(g) < t && std::abs(b) < t ? kBlanc : c;
    }
  }
  return c;
}

void Effet_detecter_les_bords_d_une_image(TBitmap* image, T_case_recherche genre, std::int32_t t) {
  TFastBitmap2 s = lier(image);
  // An image under three pixels on a side has no inner pixel and is left as it is. This also keeps
  // s.W - 1 above 0 for the percentage.
  if (s.Scan0 == nullptr || s.W < 3 || s.H < 3) return;
  // The results wait here until the walk is over, because the rule still has to read unchanged
  // neighbours from s.
  std::vector<COLORREF> sortie(std::size_t(s.W) * s.H);
  COLORREF n[8];
  // Column by column, the clock cursor showing the share done.
  for (std::int32_t x = 0; x < s.W; ++x) {
    Show_horloge_curseur(std::int32_t(std::int64_t(x) * 100 / (s.W - 1)));
    for (std::int32_t y = 0; y < s.H; ++y) {
      const COLORREF c = s.Lire(x, y);
      // Border pixels are copied unchanged, so voisins is asked only for pixels whose neighbours
      // all exist.
      if (x == 0 || y == 0 || x == s.W - 1 || y == s.H - 1) {
        sortie[std::size_t(y) * s.W + x] = c;
        continue;
      }
      voisins(s, x, y, n);
      sortie[std::size_t(y) * s.W + x] = Regle_des_bords(c, n, genre, t);
    }
  }
  for (std::int32_t y = 0; y < s.H; ++y)
    for (std::int32_t x = 0; x < s.W; ++x) s.SetPixel(x, y, sortie[std::size_t(y) * s.W + x]);
}

// ---- 9. erosion by depth ---------------------------------------------------------------

namespace {

// The pixel (x, y) of one erosion pass from s (the centre and the half
// diagonal those of s, the hue the erosion colour's).
COLORREF regle_eroder(const TFastBitmap2& s, std::int32_t x, std::int32_t y, const TOptions_eroder& o, double h) {
  const std::int32_t cx = (s.W - 1) / 2, cy = (s.H - 1) / 2;
  // The lower bound of 1 matters for images of one or two pixels a side, where the half diagonal
  // is 0 and would be a divisor below.
  const double D = std::max(1.0, std::sqrt(double(cx) * cx + double(cy) * cy));
  auto somme = [](COLORREF c) { return R(c) + G(c) + B(c); };
  COLORREF n[8];
  const COLORREF c = s.Lire(x, y);
  voisins(s, x, y, n);
  const bool tous = std::all_of(n, n + 8, [&](COLORREF v) {
    // With a depth, only neighbours darker than the pixel can erode it. For a channel sum of 600,
    // a neighbour at 300 differs by 300 and exceeds a depth of 100, while a brighter one gives a
    // negative difference and passes.
    return o.sans_profondeur ? v == c : somme(c) - somme(v) <= o.profondeur;
  });
  if (tous) return c;
  const double dist = std::sqrt(double(x - cx) * (x - cx) + double(y - cy) * (y - cy));
  // The options are tried in a fixed order: hue by distance, then the chosen hue with growing
  // lightness, then grey, then plain white.
  if (o.multicouleur) return Get_HLS_RGB(dist * 360 / D, 0.5, 1);
  if (o.variation_blanche && o.cette_couleur) return Get_HLS_RGB(h, std::min(1.0, dist / D), 1);
  if (o.variation_blanche) {
    // The corners of an even side lie a little past the half diagonal.
    const std::int32_t g = std::min(255, rnd(dist * 255 / D));
    return rvb(g, g, g);
  }
  return kBlanc;
}

double teinte_de(COLORREF c) {
  double h, l, sat;
  tcolorref_to_hls(c, h, l, sat);
  return h;
}

}  // namespace

Thread_Eroder::Thread_Eroder(std::int32_t index, std::int32_t first, std::int32_t last, bool sans_profondeur,
                             bool variation_blanche, bool variation_selon_la_teinte, bool avec_cette_couleur,
                             std::int32_t profondeur, const TFastBitmap2& source, TFastBitmap2& sortie,
                             COLORREF couleur)
    : TThread_appliquer_a_une_image(index, first, last),
      check_Sans_profondeur(sans_profondeur),
      check_Avec_une_variation_blanche(variation_blanche),
      check_bool_variation_selon_la_teinte(variation_selon_la_teinte),
      check_avec_cette_couleur(avec_cette_couleur),
      une_profondeur(profondeur),
      source_(source),
      sortie_(sortie),
      couleur_(couleur) {}

void Thread_Eroder::Execute() {
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = finissement - commencement;
  // The options are packed again so that the workers and the inline path of Eroder_selon share one
  // rule. couleur is not filled in, because the rule takes the hue as h, worked out once per band.
  TOptions_eroder o;
  o.sans_profondeur = check_Sans_profondeur;
  o.variation_blanche = check_Avec_une_variation_blanche;
  o.multicouleur = check_bool_variation_selon_la_teinte;
  o.cette_couleur = check_avec_cette_couleur;
  o.profondeur = une_profondeur;
  const double h = teinte_de(couleur_);
  try {
    for (std::int32_t x = commencement; x <= finissement; ++x) {
      // The slot is updated once every 100 columns, starting with the first column of the band.
      if ((x - commencement) % 100 == 0) {
        slot.fait = x - commencement;
        Sleep(1);
      }
      for (std::int32_t y = 0; y < source_.H; ++y) sortie_.SetPixel(x, y, regle_eroder(source_, x, y, o, h));
    }
  } catch (...) {
    // The band stays partly eroded; the others go on.
    Signaler_l_echec("Une bande de l'érosion a échoué");
  }
  slot.fait = slot.total;
  Sleep(1);
}

std::unique_ptr<TBitmap> Eroder_selon(TBitmap* image, const TOptions_eroder& o, bool en_bandes) {
  const TFastBitmap2 s = lier(image);
  const std::int32_t W = s.Scan0 ? s.W : 0, H = s.Scan0 ? s.H : 0;
  auto b = nouveau_bitmap_a_remplir(W, H);
  TFastBitmap2 d = lier(b.get());
  // An empty image returns before the dispatch, so no worker is started for it.
  if (W == 0 || H == 0) return b;
  const std::int32_t n = Get_Cpu_Count();
  if (!en_bandes || n <= 1) {
    const double h = teinte_de(o.couleur);
    for (std::int32_t x = 0; x < W; ++x)
      for (std::int32_t y = 0; y < H; ++y) d.SetPixel(x, y, regle_eroder(s, x, y, o, h));
    return b;
  }
  Dispatcher_les_colonnes(W, n, true, Attente::seulement, nullptr,
                          [&](std::int32_t i, std::int32_t first, std::int32_t last) {
                            // The workers share s and d. Each writes only its own columns of d,
                            // while s is read and not changed.
                            new Thread_Eroder(i, first, last, o.sans_profondeur, o.variation_blanche, o.multicouleur,
                                              o.cette_couleur, o.profondeur, s, d, o.couleur);
                          });
  return b;
}

// ---- 10. convolutions ------------------------------------------------------------------

std::int32_t TMatrice::rayon() const {
  for (int i = 0; i < 25; ++i) {
    const int x = i % 5, y = i / 5;
    // The 25 coefficients are stored row by row. One non-zero value on the outer ring needs radius
    // 2; otherwise the inner 3 x 3 is enough and the outer ring is not visited.
    if ((x == 0 || x == 4 || y == 0 || y == 4) && PF[i] != 0) return 2;
  }
  return 1;
}

namespace {

// One pass of a row kernel: the picture is read through image_travail_2 and
// the result written through image_travail_1 into a new picture, which
// then replaces it. On several processors each band of rows ((H - 1) div n
// long, the last to the end) is a worker of its own; on one the rows are
// worked here. Returns the bands.
std::int32_t par_bandes_de_lignes(TBitmap* image, bool en_bandes, Attente attente,
                                  const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& nouveau,
                                  const std::function<void(std::int32_t, std::int32_t)>& en_ligne) {
  const TFastBitmap2 s = lier(image);
  if (s.Scan0 == nullptr) return 1;
  std::unique_ptr<TBitmap> sortie = pixels_rvb::nouveau_bitmap(s.W, s.H);
  // The workers are built with a band and at most a kernel, not with the picture, so both shared
  // views have to be bound before the dispatch.
  image_travail_2 = s;
  image_travail_1.Copy(sortie.get());
  const std::int32_t n = Get_Cpu_Count();
  std::int32_t bandes = 1;
  if (en_bandes && n > 1)
    bandes = Dispatcher_les_colonnes(s.H, n, true, attente, nullptr, nouveau);
  else
    en_ligne(0, s.H - 1);
  // sortie is destroyed on return, so the shared views are emptied before that. Assign then puts
  // the result into the caller's image.
  image_travail_1 = TFastBitmap2{};
  image_travail_2 = TFastBitmap2{};
  image->Assign(sortie.get());
  return bandes;
}

}  // namespace

std::int32_t Convoluer(TBitmap* image, const TMatrice& m, bool en_bandes) {
  const std::int32_t* matrice = m.PF;
  // A divisor of 0 is taken as 1. matrice points into m, which therefore has to stay alive until
  // the bands are done.
  const std::int32_t d = m.rayon(), dv = m.Dv == 0 ? 1 : m.Dv;
  const bool gris = m.chkgris, neg = m.chkneg;
  return par_bandes_de_lignes(
      image, en_bandes, Attente::seulement,
      [&](std::int32_t i, std::int32_t a, std::int32_t b) {
        new Thread_Effet_Matricielle(i, a, b, matrice, d, dv, gris, neg);
      },
      [&](std::int32_t a, std::int32_t b) { Convoluer_les_lignes(a, b, matrice, d, dv, gris, neg); });
}

void Vitrage(TBitmap* image, const TMatrice& m, bool en_bandes) {
  TFastBitmap2 s = lier(image);
  if (s.Scan0 == nullptr) return;
  // The original pixels are saved first, because each call of Convoluer overwrites the image.
  std::vector<COLORREF> copie(std::size_t(s.W) * s.H);
  for (std::int32_t y = 0; y < s.H; ++y)
    for (std::int32_t x = 0; x < s.W; ++x) copie[std::size_t(y) * s.W + x] = s.Lire(x, y);
  // After each pass the pixels with an even x + y get their original colour back. The others go
  // through the kernel four times, each time beside fresh originals, which makes the checkerboard.
  for (int passe = 0; passe < 4; ++passe) {
    Convoluer(image, m, en_bandes);
    for (std::int32_t y = 0; y < s.H; ++y)
      for (std::int32_t x = 0; x < s.W; ++x)
        if ((x + y) % 2 == 0) s.SetPixel(x, y, copie[std::size_t(y) * s.W + x]);
  }
}

void Estampage(TBitmap* image, std::int32_t direction, std::int32_t d, COLORREF couleur) {
  TFastBitmap2 s = lier(image);
  if (s.Scan0 == nullptr) return;
  // A direction outside the cases leaves both offsets at 0, so each pixel is compared with itself
  // and the picture becomes flat at half of couleur.
  std::int32_t dx = 0, dy = 0;
  switch (direction) {
    case 0: dx = d; break;
    case 1: dx = d, dy = -d; break;
    case 2: case 6: dy = -d; break;
    case 3: case 5: case 7: dx = -d, dy = -d; break;
    case 4: dx = -d; break;
    default: break;
  }
  const std::int32_t W = s.W, H = s.H;
  std::vector<COLORREF> sortie(std::size_t(W) * H);
  for (std::int32_t y = 0; y < H; ++y) {
    // Rows top to bottom, the share on the progress line (a single row has none).
    if (H > 1) Affiche_une_ligne_de_progression(y * 100 / (H - 1), false, 0, y, H - 1);
    for (std::int32_t x = 0; x < W; ++x) {
      const COLORREF c = s.Lire(x, y);
      // Without a partner inside the picture the pixel is its own partner, which leaves couleur /
      // 2. Row 0 and column 0 are not taken as partners.
      const bool dedans = x + dx > 0 && x + dx <= W - 1 && y + dy > 0 && y + dy <= H - 1;
      const COLORREF n = dedans ? s.Lire(x + dx, y + dy) : c;
      // Half the relief colour is the ground level and the difference from the partner raises or
      // lowers it: 120 + 200 / 2 - 90 = 130. The clamp holds the sum within a byte.
      auto canal = [](std::int32_t a, std::int32_t cc, std::int32_t nn) { return std::clamp(a + cc / 2 - nn, 0, 255); };
      sortie[std::size_t(y) * W + x] =
          rvb(canal(R(c), R(couleur), R(n)), canal(G(c), G(couleur), G(n)), canal(B(c), B(couleur), B(n)));
    }
  }
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) s.SetPixel(x, y, sortie[std::size_t(y) * W + x]);
}

std::int32_t Bas_relief_egyptien(TBitmap* image, bool en_bandes, bool deuxieme_passage) {
  // The kernel chosen here serves the inline path, with radius 1 and divisor 9. In bands the
  // choice is made through the worker class instead, so both choices have to follow
  // deuxieme_passage.
  const std::int32_t* noyau = deuxieme_passage ? noyau_egyptien_deux : noyau_egyptien;
  return par_bandes_de_lignes(
      image, en_bandes, Attente::progression,
      [deuxieme_passage](std::int32_t i, std::int32_t a, std::int32_t b) {
        if (deuxieme_passage)
          new Thread_Effet_Egyptien_deux(i, a, b);
        else
          new Thread_Effet_Egyptien(i, a, b);
      },
      [noyau](std::int32_t a, std::int32_t b) { Convoluer_les_lignes(a, b, noyau, 1, 9, false, false); });
}
