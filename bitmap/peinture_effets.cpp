// The picture work of the paint tool window's generators and whole-picture
// effects (see the header's index).
#include "bitmap/peinture_effets.h"

#include <algorithm>  // min, max, clamp
#include <cmath>      // cos, sin, hypot, abs
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes, TEffacer_l_image via effets_bitmap
#include "bitmap/effets_bitmap.h"        // TEffacer_l_image
#include "bitmap/pixels_rvb.h"           // R, G, B, rvb
#include "foundation/hls_rvb.h"          // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"    // IN_Between_longint_RGB
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/trec_pref.h"        // trec_pref
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "foundation/utile.h"            // angle_degree
#include "foundation/wmain_state.h"      // generateur_aleatoire
#include "framework/help_pages.h"        // Show_horloge_curseur
#include "model/tforme_color.h"          // couleur_pinceau_courante
#include "platform/vcl/graphics.h"       // TBitmap

using namespace pixels_rvb;

namespace {

constexpr COLORREF kBlanc = 0xFFFFFF;

// All draws come from one shared generator, so adding, removing or reordering a call changes
// everything drawn after it.
std::int32_t au_hasard(std::int32_t n) { return generateur_aleatoire.Random(n); }
// Rounds before clamping, so that a scaled channel cannot spill into its neighbour when rvb packs
// the three.
std::int32_t canal(double v) { return std::clamp<std::int32_t>(std::int32_t(pas_round(v)), 0, 255); }

// Multiplies each channel: u = 0 gives black, 1 leaves the pixel as it is, and 0.5 turns 200 into
// 100.
COLORREF echelle(COLORREF p, double u) { return rvb(canal(R(p) * u), canal(G(p) * u), canal(B(p) * u)); }
COLORREF inverse(COLORREF p) { return rvb(255 - R(p), 255 - G(p), 255 - B(p)); }
// Replaces the lightness and does not scale it: hue and saturation are kept, the pixel's own
// lightness is lost.
COLORREF lumiere(COLORREF p, double l) {
  double h, l0, s;
  tcolorref_to_hls(p, h, l0, s);
  return Get_HLS_RGB(h, std::clamp(l, 0.0, 1.0), s);
}

// Every operation below starts here. After it, f writes into the picture's own pixels, so nothing
// has to be copied back. A true result also guarantees a width and height above 0, on which the
// divisions by W and H rely.
bool lier(TFastBitmap2& f, TBitmap* image) {
  if (image == nullptr || image->Empty()) return false;
  f.Copy(image);
  return f.Scan0 != nullptr && f.W > 0 && f.H > 0;
}

// The checked write, for coordinates computed from corners or margins that may fall outside. Loops
// already bounded by W and H call SetPixel_in_limite directly.
void poser(TFastBitmap2& f, std::int32_t x, std::int32_t y, COLORREF c) {
  if (x >= 0 && y >= 0 && x < f.W && y < f.H) f.SetPixel_in_limite(x, y, c);
}

bool progression_visible() { return trec_pref.bool_check_afficher_la_progression != 0; }

}  // namespace

// ---- 2. per-pixel rules -------------------------------------------------------------------

COLORREF regle_fondu(TDir_Fade genre, COLORREF p, std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H,
                     COLORREF c) {
  // Doubles, because x / W in integers would be 0 for each x below W.
  const double w = W, h = H;
  switch (genre) {
    case TDF_clear_hori_droite_gauche: return IN_Between_longint_RGB(p, kBlanc, W - x, W);
    case TDF_clear_hori_gauche_droite: return IN_Between_longint_RGB(p, kBlanc, x, W);
    case TDF_clear_verti_haut_en_bas: return IN_Between_longint_RGB(p, kBlanc, y, H);
    case TDF_clear_verti_bas_en_haut: return IN_Between_longint_RGB(p, kBlanc, H - y, H);
    // The factor follows the position: with W = 200 and x = 50 it is 0.75 here and 0.25 in the
    // opposite direction, so a channel of 200 becomes 150 or 50. As x stops at W - 1, the second
    // form never quite reaches 1.
    case TDF_fade_hori_droite_gauche: return echelle(p, (w - x) / w);
    case TDF_fade_hori_gauche_droite: return echelle(p, x / w);
    case TDF_fade_verti_haut_en_bas: return echelle(p, y / h);
    case TDF_fade_verti_bas_en_haut: return echelle(p, (h - y) / h);
    case TDF_color_hori_droite_gauche: return IN_Between_longint_RGB(p, c, W - x, W);
    case TDF_color_hori_gauche_droite: return IN_Between_longint_RGB(p, c, x, W);
    case TDF_color_verti_haut_en_bas: return IN_Between_longint_RGB(p, c, y, H);
    case TDF_color_verti_bas_en_haut: return IN_Between_longint_RGB(p, c, H - y, H);
    // The position alone gives the lightness, from black at 0 upwards, whatever the lightness of
    // the pixel was.
    case TDF_solar_hori_droite_gauche: return lumiere(p, (w - x) / w);
    case TDF_solar_hori_gauche_droite: return lumiere(p, x / w);
    case TDF_solar_verti_haut_en_bas: return lumiere(p, y / h);
    case TDF_solar_verti_bas_en_haut: return lumiere(p, (h - y) / h);
    case TDF_Negat_hori_droite_gauche:
    case TDF_Negat_hori_gauche_droite:
    case TDF_Negat_verti_haut_en_bas:
    case TDF_Negat_verti_bas_en_haut:
      // Tied to the order of the enumeration: each of the four values must stand exactly 12 places
      // after the gradient it inverts. A value inserted between the two groups would select
      // another rule.
      return inverse(regle_fondu(TDir_Fade(genre - 12), p, x, y, W, H, c));
    case TDF_Negatif: return inverse(p);
    case TDF_Solarisation_total: {
      double hh, l, s;
      tcolorref_to_hls(p, hh, l, s);
      // Squeezes the lightness into the upper half: 0 becomes 0.5, 0.2 becomes 0.6 and 1 stays 1.
      return Get_HLS_RGB(hh, l / 2 + 0.5, s);
    }
  }
  return p;
}

// Returns false, with `sortie` untouched, where the star does not colour the pixel: for r <= 0, on
// both axes, and where |dx * dy| is 8r or more.
bool regle_etoile(COLORREF p, COLORREF k, std::int32_t r, std::int32_t dx, std::int32_t dy, COLORREF& sortie) {
  if (r <= 0) return false;
  // t is the share of the star colour k. It falls from 1 near the axes to 0 where |dx * dy| = 4r,
  // then rises again. With r = 10, dx = 4 and dy = 5 it is (40 - 20) / 40 = 0.5, an even mix.
  const double t = std::abs((4.0 * r - std::abs(double(dx) * dy)) / (4.0 * r));
  if (t >= 1) return false;
  auto m = [t](std::int32_t a, std::int32_t b) { return std::min(255, std::int32_t(pas_round(a * (1 - t) + b * t))); };
  sortie = rvb(m(R(p), R(k)), m(G(p), G(k)), m(B(p), B(k)));
  return true;
}

// Colour of one pixel of the wheel: white from the radius outwards, otherwise the table entry for
// its angle. Both the single-threaded path and the band workers call it, which keeps their
// pictures the same.
COLORREF regle_roue(const COLORREF table[361], std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy,
                    std::int32_t R) {
  const double dx = x - cx, dy = y - cy;
  if (dx * dx + dy * dy >= double(R) * R) return kBlanc;
  double a = angle_degree(cx, cy, x, y);
  if (a < 0) a += 360;
  // An angle such as 359.7 rounds to 360, hence the 361 entries of the table.
  return table[std::clamp<std::int32_t>(std::int32_t(pas_round(a)), 0, 360)];
}

// ---- 3. whole-picture operations ---------------------------------------------------------------

void Arrondir_les_coins(TBitmap* image, std::int32_t r, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  for (std::int32_t i = 0; i <= r; ++i)
    for (std::int32_t j = 0; j <= r; ++j)
      if (std::hypot(double(i - r), double(j - r)) > r) {
        poser(f, i, j, c);
        // For i = 0 this is column W, outside the picture; poser ignores it. The same holds for
        // row H below.
        poser(f, f.W - i, j, c);
        poser(f, f.W - i, f.H - j, c);
        poser(f, i, f.H - j, c);
      }
}

// Each result depends only on the pixel's own old value and its position, so the picture can be
// changed in place.
void Appliquer_un_fondu(TBitmap* image, TDir_Fade genre, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  for (std::int32_t x = 0; x < f.W; ++x) {
    // Widened to 64 bits so that x * 100 cannot overflow before the division.
    if (progression_visible()) Show_horloge_curseur(std::int32_t(std::int64_t(x) * 100 / f.W));
    for (std::int32_t y = 0; y < f.H; ++y)
      f.SetPixel_in_limite(x, y, regle_fondu(genre, f.GetPixel_in_limite(x, y), x, y, f.W, f.H, c));
  }
}

void Colorier_au_hasard(TBitmap* image, TT_Param_Colorie genre, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  for (std::int32_t x = 0; x < f.W; ++x)
    for (std::int32_t y = 0; y < f.H; ++y) {
      // A kind that the switch does not know leaves black.
      COLORREF v = 0;
      switch (genre) {
        case TT_Param_usual_randomize: {
          // Red and green are drawn in declarations of their own because C++ does not fix the
          // order in which arguments are evaluated; with three calls inside rvb the same generator
          // state could give different colours.
          const std::int32_t r = au_hasard(255), g = au_hasard(255);
          v = rvb(r, g, au_hasard(255));
          break;
        }
        case TT_Param_viloaser: {
          // One draw serves both channels: two separate draws would leave the tint.
          const std::int32_t a = au_hasard(255);
          v = rvb(a, 0, a);
          break;
        }
        case TT_Param_jaunase: {
          const std::int32_t a = au_hasard(255);
          v = rvb(a, a, 0);
          break;
        }
        case TT_Param_verdatre: v = rvb(0, au_hasard(255), 0); break;
        case TT_Param_rougole: v = rvb(au_hasard(255), 0, 0); break;
        case TT_Param_Ciante: {
          const std::int32_t a = au_hasard(255);
          v = rvb(0, a, a);
          break;
        }
        case TT_color_choose: {
          // The channels of c serve as the limits of the draws, so the noise stays within the
          // chosen colour.
          const std::int32_t r = au_hasard(R(c)), g = au_hasard(G(c));
          v = rvb(r, g, au_hasard(B(c)));
          break;
        }
      }
      f.SetPixel_in_limite(x, y, v);
    }
}

// Returns the number of stars drawn, or 0 when there is no picture to draw on.
std::int32_t Disperser_des_etoiles(TBitmap* image, std::int32_t s) {
  TFastBitmap2 f;
  if (!lier(f, image)) return 0;
  const std::int32_t n = 12 + au_hasard(32);
  for (std::int32_t e = 0; e < n; ++e) {
    const std::int32_t r = 200 + au_hasard(55), g = 200 + au_hasard(55), b = 200 + au_hasard(55);
    const COLORREF k = rvb(r, g, b);
    // Keeps the centre at least s away from the edges. The ranges are positive only when the
    // picture is wider and higher than 2 * s.
    const std::int32_t cx = s + au_hasard(f.W - 2 * s), cy = s + au_hasard(f.H - 2 * s);
    // The square reaches 2 * s on each side, twice the margin kept for the centre, so parts of it
    // can leave the picture and are skipped below. A star mixes with what is already there,
    // earlier stars included.
    for (std::int32_t dx = -2 * s; dx <= 2 * s; ++dx)
      for (std::int32_t dy = -2 * s; dy <= 2 * s; ++dy) {
        const std::int32_t x = cx + dx, y = cy + dy;
        if (x < 0 || y < 0 || x >= f.W || y >= f.H) continue;
        COLORREF v;
        if (regle_etoile(f.GetPixel_in_limite(x, y), k, s, dx, dy, v)) f.SetPixel_in_limite(x, y, v);
      }
  }
  return n;
}

void Quadriller(TBitmap* image, std::int32_t colonnes, std::int32_t lignes, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  // The step is at least 1, since x % 0 is undefined. With W = 100 and three columns it is 33,
  // with lines at 0, 33, 66 and 99. A count of 0, or one above the number of pixels, gives step 1
  // and fills the whole picture.
  const std::int32_t bx = std::max(1, colonnes > 0 ? f.W / colonnes : 1);
  const std::int32_t by = std::max(1, lignes > 0 ? f.H / lignes : 1);
  for (std::int32_t x = 0; x < f.W; ++x)
    for (std::int32_t y = 0; y < f.H; ++y)
      if (x % bx == 0 || y % by == 0) f.SetPixel_in_limite(x, y, c);
}

void Pixeliser(TBitmap* image, std::int32_t n) {
  TFastBitmap2 f;
  // n must be positive: with 0 the loops would not advance.
  if (!lier(f, image) || n <= 0) return;
  for (std::int32_t x0 = 0; x0 < f.W; x0 += n) {
    if (progression_visible()) Show_horloge_curseur(std::int32_t(std::int64_t(x0) * 100 / f.W));
    for (std::int32_t y0 = 0; y0 < f.H; y0 += n) {
      // The block takes the colour of its top-left pixel, not an average. Blocks at the right and
      // bottom edges are cut to the picture.
      const COLORREF c = f.GetPixel_in_limite(x0, y0);
      for (std::int32_t x = x0; x < std::min(f.W, x0 + n); ++x)
        for (std::int32_t y = y0; y < std::min(f.H, y0 + n); ++y) f.SetPixel_in_limite(x, y, c);
    }
  }
}

// Paints the pixels whose distance to the nearest edge is below e: a thickness of 5 gives 3 rows,
// 4 gives 2, and 0 or 1 still gives one.
void Ajouter_un_filet(TBitmap* image, std::int32_t epaisseur, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  // A pen of that width centred on the rectangle (0, 0, W, H): the inner
  // half of it shows inside the picture.
  const std::int32_t e = std::max(1, (epaisseur + 1) / 2);
  for (std::int32_t x = 0; x < f.W; ++x)
    for (std::int32_t y = 0; y < f.H; ++y)
      if (std::min(std::min(x, y), std::min(f.W - 1 - x, f.H - 1 - y)) < e) f.SetPixel_in_limite(x, y, c);
}

// Returns the number of bands used, 1 when the work was done here or there was no picture.
std::int32_t Effacer_l_image(TBitmap* image, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return 1;
  const std::int32_t n = Get_Cpu_Count();
  // Without more columns than processors, with a single processor, or when the preference asks for
  // one core, the fill is done directly.
  if (n <= 1 || n >= f.W || trec_pref.bool_check_utilisation_monocoeur != 0) {
    f.RectangleFilling(c);
    return 1;
  }
  // The band workers clear to the second colour.
  const std::uint32_t avant = couleur_pinceau_courante;
  // The workers receive their colour and their picture through these two shared variables, so both
  // must be set before the dispatch and put back only once it has returned.
  couleur_pinceau_courante = c;
  image_travail_2 = f;
  const std::int32_t bandes = Dispatcher_les_colonnes(
      f.W, n, false, Attente::seulement, nullptr,
      [](std::int32_t i, std::int32_t a, std::int32_t b) { new TEffacer_l_image(i, a, b); });
  image_travail_2 = TFastBitmap2{};
  couleur_pinceau_courante = avant;
  return bandes;
}

// One step of a reveal: call it again with the same `fait` until it returns true. An unusable
// picture also gives true, so that the caller's loop ends. With 10 rows and k = 4, `fait` goes 4,
// 8, 12 and the third call finishes.
bool Reveler_une_etape(TBitmap* image, TBitmap* copie, TSens_revelation sens, std::int32_t k, std::int32_t& fait) {
  TFastBitmap2 f, c;
  if (!lier(f, image) || !lier(c, copie)) return true;
  const bool vertical = sens == TSens_revelation::haut_en_bas || sens == TSens_revelation::bas_en_haut;
  const std::int32_t total = vertical ? f.H : f.W;
  for (std::int32_t i = fait; i < fait + k && i < total; ++i) {
    if (vertical) {
      const std::int32_t y = sens == TSens_revelation::haut_en_bas ? i : f.H - 1 - i;
      // Rows that the copy does not have keep what the picture shows.
      if (y >= c.H) continue;
      for (std::int32_t x = 0; x < std::min(f.W, c.W); ++x) f.SetPixel_in_limite(x, y, c.GetPixel_in_limite(x, y));
    } else {
      const std::int32_t x = sens == TSens_revelation::gauche_a_droite ? i : f.W - 1 - i;
      if (x >= c.W) continue;
      for (std::int32_t y = 0; y < std::min(f.H, c.H); ++y) f.SetPixel_in_limite(x, y, c.GetPixel_in_limite(x, y));
    }
  }
  fait += k;
  return fait >= total;
}

// ---- 4. generated pictures ------------------------------------------------------------------

void Creer_une_palette_chromatique(TBitmap* image,
                                   void (*toutes_les_cent)(void* contexte, std::int32_t faites, std::int32_t total),
                                   void* contexte) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  // Hue runs along x and lightness down y, at full saturation. Columns go from right to left, so
  // those finished number W - x; the callback comes at each multiple of 100, for W = 250 at 100
  // and 200, and not at the end.
  for (std::int32_t x = f.W - 1; x >= 0; --x) {
    for (std::int32_t y = 0; y < f.H; ++y)
      f.SetPixel_in_limite(x, y, Get_HLS_RGB(double(x) * 360 / f.W, double(y) / f.H, 1.0));
    const std::int32_t faites = f.W - x;
    if (toutes_les_cent != nullptr && faites % 100 == 0) toutes_les_cent(contexte, faites, f.W);
  }
}

void Creer_une_grille_cinq_fois_cinq(TBitmap* image) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  for (std::int32_t i = 0; i <= 5; ++i) {
    // Six lines each way enclose five cells. Using W - 1 puts the last on the last column: for W =
    // 101 they fall at 0, 20, 40, 60, 80 and 100.
    f.ligne_vertical(std::int32_t(pas_round(i / 5.0 * (f.W - 1))), rvb(255, 0, 0));
    f.ligne_horizontale(std::int32_t(pas_round(i / 5.0 * (f.H - 1))), rvb(255, 0, 0));
  }
}

namespace {
// Computed once for a picture or band, so that a pixel costs a lookup and not a colour conversion.
void table_de_la_roue(COLORREF table[361]) {
  for (std::int32_t i = 0; i <= 360; ++i) table[i] = Get_HLS_RGB(i, 0.5, 1.0);
}
}  // namespace

// Works on the columns from `commencement` to `finissement`, both included, of image_travail_2,
// which Creer_une_roue_chromatique must have set before the thread is created. The table is local,
// so the bands share nothing but the picture.
void Thread_divadudidiv_alpha::Execute() {
  COLORREF table[361];
  table_de_la_roue(table);
  const TFastBitmap2& f = image_travail_2;
  // The same centre and radius as in Creer_une_roue_chromatique: they must change together, or the
  // bands would no longer match the sector lines. The radius comes from the width alone, so a
  // picture lower than wide cuts the disc.
  const std::int32_t cx = f.W / 2, cy = f.H / 2, R = f.W / 2;
  for (std::int32_t x = commencement; x <= finissement; ++x)
    for (std::int32_t y = f.H - 1; y >= 0; --y) image_travail_2.SetPixel_in_limite(x, y, regle_roue(table, x, y, cx, cy, R));
}

std::int32_t Creer_une_roue_chromatique(TBitmap* image, bool secteurs) {
  TFastBitmap2 f;
  if (!lier(f, image)) return 1;
  const std::int32_t n = Get_Cpu_Count();
  std::int32_t bandes = 1;
  const std::int32_t cx = f.W / 2, cy = f.H / 2, R = f.W / 2;
  if (n <= 1 || n >= f.W || trec_pref.bool_check_utilisation_monocoeur != 0) {
    COLORREF table[361];
    table_de_la_roue(table);
    for (std::int32_t x = 0; x < f.W; ++x)
      for (std::int32_t y = f.H - 1; y >= 0; --y) f.SetPixel_in_limite(x, y, regle_roue(table, x, y, cx, cy, R));
  } else {
    image_travail_2 = f;
    bandes = Dispatcher_les_colonnes(f.W, n, true, Attente::seulement, nullptr,
                                     [](std::int32_t i, std::int32_t a, std::int32_t b) {
                                       new Thread_divadudidiv_alpha(i, a, b);
                                     });
    image_travail_2 = TFastBitmap2{};
  }
  if (secteurs) {
    // Made after the wheel is complete, as the lines go on top of it. They reach the picture
    // through Map_bitmap, so leaving that call out would lose them.
    Tdbbitmap db(image);
    for (std::int32_t a = 0; a < 360; a += 10) {
      const double t = a * std::numbers::pi / 180;
      // Rows count downwards, hence the minus sign before the sine.
      db.Zorid_line_alias(cx, cy, cx + R * std::cos(t), cy - R * std::sin(t), kBlanc);
    }
    db.Map_bitmap(nullptr, TRect{0, 0, f.W, f.H});
  }
  return bandes;
}

void Creer_une_toile_d_araignee(TBitmap* image, COLORREF c) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  const std::int32_t cx = f.W / 2, cy = f.H / 2, R = std::min(f.W / 2, f.H / 2);
  Tdbbitmap db(image);
  for (std::int32_t a = 0; a < 360; a += 10) {
    const double t = a * std::numbers::pi / 180;
    db.Zorid_line_alias(cx + R * std::cos(t), cy - R * std::sin(t), cx, cy, c);
  }
  for (std::int32_t i = 1; i <= 11; ++i) {
    // Rings at twelfths of the radius, the outermost at 11/12: for R = 120 they lie at 10, 20 and
    // so on to 110.
    const double rho = i / 12.0 * R;
    for (std::int32_t a = 0; a < 360; a += 20) {
      // A ring is 18 straight chords of 20 degrees, each ending where the next begins, so their
      // corners lie on every second spoke.
      const double t1 = a * std::numbers::pi / 180, t2 = (a + 20) * std::numbers::pi / 180;
      db.Zorid_line_alias(cx + rho * std::cos(t1), cy - rho * std::sin(t1), cx + rho * std::cos(t2),
                          cy - rho * std::sin(t2), c);
    }
  }
  db.Map_bitmap(nullptr, TRect{0, 0, f.W, f.H});
}

// Each bush is a fan of 3600 lines through one random centre, all of one hue, with a length and
// lightness drawn anew for each line.
void Creer_une_foret_d_emeraude(TBitmap* image, bool lisser,
                                void (*apres_chaque_buisson)(std::int32_t, std::int32_t)) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  const std::int32_t W = f.W, H = f.H;
  const std::int32_t n = 20 + au_hasard(50);
  Tdbbitmap db(image);
  for (std::int32_t b = 0; b < n; ++b) {
    const double cx = au_hasard(W), cy = au_hasard(H);
    const std::int32_t teinte = au_hasard(360);
    for (std::int32_t i = 0; i < 3600; ++i) {
      const double a = i * std::numbers::pi / 1800;
      // The divisor starts at 3 and grows with the draw, so the half length is at most a third of
      // W / 2: 133 for W = 800.
      const double demi = (W / 2) / ((au_hasard(500) / 10.0 + 30) / 10);
      const COLORREF c = Get_HLS_RGB(teinte, au_hasard(25) / 10.0, 1.0);
      db.Zorid_line_double(cx - demi * std::cos(a), cy + demi * std::sin(a), cx + demi * std::cos(a),
                           cy - demi * std::sin(a), c);
    }
    if (lisser)
      db.Applique_bitmap(nullptr, TRect{0, 0, W, H});
    else
      db.Map_bitmap(nullptr, TRect{0, 0, W, H});
    // Called once the bush is in the picture, so the caller can show it. b counts from 0: the last
    // call has n - 1.
    if (apres_chaque_buisson != nullptr) apres_chaque_buisson(b, n);
  }
}

void Creer_un_bouton_de_style(TBitmap* image, COLORREF c2, bool cadre, bool relief) {
  TFastBitmap2 f;
  if (!lier(f, image)) return;
  const std::int32_t W = f.W, H = f.H, m = H / 2;
  double h, l, s;
  tcolorref_to_hls(c2, h, l, s);
  // A picture 2 or 3 pixels high has m - 1 = 0: its rows take the full lightness.
  const double d = m - 1 > 0 ? m - 1 : 0;
  for (std::int32_t y = 0; y < H; ++y) {
    // Distance from the nearer horizontal edge, as a share of d. For H = 20, d is 9: row 0 gives 0
    // and full lightness, row 9 gives 1 and black, and row 10 gives 10/9, which the clamp brings
    // back to black. The lightness of c2 itself is not used.
    const double rapport = d == 0 ? 0 : std::max(0.0, (y < m ? double(y) : double(H - y)) / d);
    f.ligne_horizontale(y, Get_HLS_RGB(h, std::clamp(1 - rapport, 0.0, 1.0), s));
  }
  if (!cadre) return;
  // The frame lies b pixels inside the edges and is 2e + 1 thick: a 200 x 300 picture has b = 20,
  // e = 2 and lines of 5 pixels. Below b = 10 the lines are one pixel thick.
  const std::int32_t b = std::min(W / 10, H / 10), e = b / 10;
  // Stamps a small cross and not a square; moved along a side, it draws the full thickness. With b
  // = 0 part of it falls outside, which poser ignores.
  auto poser_bloc = [&](std::int32_t x, std::int32_t y) {
    for (std::int32_t k = -e; k <= e; ++k) {
      poser(f, x, y + k, kBlanc);
      poser(f, x + k, y, kBlanc);
    }
  };
  for (std::int32_t x = b; x < W - b; ++x) {
    poser_bloc(x, b);
    poser_bloc(x, H - b);
  }
  for (std::int32_t y = b; y < H - b; ++y) {
    poser_bloc(b, y);
    poser_bloc(W - b, y);
  }
  // b divides the distance below, so a picture too small for a margin stops here.
  if (!relief || b <= 0) return;
  for (std::int32_t x = 0; x < W; ++x)
    for (std::int32_t y = 0; y < H; ++y) {
      // The order matters, since the first distance below b decides: the two upper corners come
      // before the four lines. The lines are taken as endless, so their bands also cross the
      // margin outside the frame.
      const double distances[] = {std::hypot(x - b, y - b), std::hypot(x - (W - b), y - b), std::abs(double(y - b)),
                                  std::abs(double(y - (H - b))), std::abs(double(x - b)), std::abs(double(x - (W - b)))};
      for (double dd : distances)
        if (dd < b) {
          // Lightness goes from 0.5 on the line towards 1 at distance b: with b = 20 and a
          // distance of 10 it is 0.75. White pixels are left alone, which preserves the frame but
          // also any row the gradient made white.
          if (f.GetPixel_in_limite(x, y) != kBlanc) f.SetPixel_in_limite(x, y, Get_HLS_RGB(0, dd / b / 2 + 0.5, 1.0));
          break;
        }
    }
}
