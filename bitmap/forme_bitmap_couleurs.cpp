// Colour effects of the bitmap shape and their band workers: one per-pixel
// rule per effect, shared by the main thread and the workers.
#include <algorithm>  // min, max
#include <cmath>      // fabs
#include <cstdlib>    // abs
#include <memory>     // unique_ptr
#include <stdexcept>  // runtime_error

#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"
#include "bitmap/pixels_rvb.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // Get_HLS_RGB, tcolorref_to_hls, RGB_to_CMYB
#include "foundation/memoire_des_couleurs.h"  // TMemoire_des_couleurs, TMemoire_partagee_des_couleurs
#include "foundation/pascal_math.h"    // pas_round, pas_div, pas_mod
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/wutil.h"          // wutil::GetTickCount
#include "foundation/wutil_system.h"   // Obtenir_le_temps
#include "model/tforme_buffer.h"       // tforme_buffer, tarray_trame
#include "model/tforme_color.h"        // brosse_courante
#include "platform/vcl/forms.h"        // Screen, crHourGlass
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/win.h"          // GetAsyncKeyState
#include "bitmap/curseur_au_dessin.h"    // the drawing window's cursor switch
#include "foundation/trec_pref.h"           // "Utilisation monocoeur"

// Red, green and blue operands, in that order. The constructor of Thread_champ_de_bits copies
// them, so they must be set before the bands are created. Left at zero, they change nothing for
// or, xor, addition and divide, but turn every pixel black for and and multiply.
std::uint8_t octets_du_champ_de_bits[3] = {0, 0, 0};

namespace {

// Runs once during static initialisation and makes each tone equal to its index, so that
// regle_tons returns a colour unchanged until the table is given other values.
struct Tons_identite {
  Tons_identite() {
    for (auto& rangee : table_des_tons)
      for (std::int32_t v = 0; v < 257; ++v) rangee[v] = v;
  }
};

using pixels_rvb::B;
using pixels_rvb::G;
using pixels_rvb::R;
using pixels_rvb::rvb;

// Applies rule(c, x, y) to every pixel of columns first..last, in place.
template <class Rule>
void colonnes_en_place(TFastBitmap2& image, std::int32_t first, std::int32_t last, const Rule& rule) {
  // Both bounds are inclusive: the whole picture is 0..W - 1, and an empty one gives last = -1,
  // hence no turn of the loop. The rule gets the old colour and its result replaces it at once, so
  // a rule that looked at neighbours would meet pixels already changed.
  for (std::int32_t x = first; x <= last; ++x)
    for (std::int32_t y = 0; y < image.H; ++y) image.SetPixel_in_limite(x, y, rule(image.GetPixel_in_limite(x, y), x, y));
}

bool un_seul_coeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }

}  // namespace

// One row per channel (red, green, blue), read by every Thread_Colorimetrie and
// Thread_Colorimetrie_trame band without a lock: it must not be written while bands run.
std::int32_t table_des_tons[3][257];
static const Tons_identite tons_identite;

// ---- 3. per-pixel rules ---------------------------------------------------------------

COLORREF regle_noir_et_blanc(COLORREF c) { return 2 * R(c) + 5 * G(c) + B(c) <= 1020 ? 0x000000 : 0xFFFFFF; }

// The weights 2, 5 and 1 add up to 8, so the division brings the sum back to 0..255: white gives
// 2040 / 8 = 255, pure red 510 / 8 = 63 (truncated).
COLORREF regle_niveau_de_gris(COLORREF c) {
  const std::int32_t g = (2 * R(c) + 5 * G(c) + B(c)) / 8;
  return rvb(g, g, g);
}

// The saturation, 0..1, becomes a grey level: a grey pixel (s = 0) turns black and a fully
// saturated one white, whatever its hue or lightness.
COLORREF regle_saturation(COLORREF c) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  const std::int32_t v = rnd(255 * s);
  return rvb(v, v, v);
}

// Its own inverse: applied twice, it gives the first colour back.
COLORREF regle_inversion(COLORREF c) { return rvb(255 - R(c), 255 - G(c), 255 - B(c)); }

// Each channel moves one place on: (10, 20, 30) becomes (30, 10, 20). Three applications restore
// the picture.
COLORREF regle_rotation_rvb(COLORREF c) { return rvb(B(c), R(c), G(c)); }

// Only the hue is replaced, so a pixel without saturation (black, white, grey) has no colour to
// turn and stays as it was.
COLORREF regle_monochrome(COLORREF c, double teinte) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  return Get_HLS_RGB(teinte, l, s);
}

// Spreads the 256 grey levels over the hue circle in whole degrees, as the division is done on
// integers: level 128 gives 46080 / 255 = 180, level 255 gives 360. Lightness and saturation are
// fixed, so neighbouring levels differ by their hue alone.
Table_arc_en_ciel::Table_arc_en_ciel() {
  for (std::int32_t i = 0; i < 256; ++i) t[i] = Get_HLS_RGB(double(i * 360 / 255), 0.5, 1.0);
}

// The grey level uses the same 2, 5, 1 weights as regle_niveau_de_gris. Black falls on hue 0 and
// white on hue 360, the two ends of the circle, so both take the same red.
COLORREF Table_arc_en_ciel::operator()(COLORREF c) const {
  const std::int32_t g = std::clamp((2 * R(c) + 5 * G(c) + B(c)) / 8, 0, 255);
  return t[g];
}

// The channels that a filter does not let through are set to f; b2 wins over b1 when both are
// held. The filters from sepia on, and violet, rose, marron and mauve, cap channels instead and
// ignore both keys.
COLORREF regle_filtre(COLORREF c, TFilter_color genre, bool b1, bool b2) {
  const std::int32_t base = genre == TFC_orange ? 6 : 0;
  // Example with the red filter on (200, 90, 40): no key gives (200, 0, 0), b1 gives (200, 255,
  // 255), b2 gives (200, 128, 128). Orange starts from 6 instead of 0.
  const std::int32_t f = b2 ? 128 : (b1 ? 255 : base);
  const std::int32_t r = R(c), g = G(c), b = B(c);
  switch (genre) {
    case TFC_rouge: return rvb(r, f, f);
    case TFC_vert: return rvb(f, g, f);
    case TFC_bleu: return rvb(f, f, b);
    case TFC_jaune: return rvb(r, g, f);
    case TFC_cyan: return rvb(f, g, b);
    case TFC_magenta: return rvb(r, f, b);
    case TFC_orange: return rvb(r, std::min(g, 117), f);
    case TFC_sepia: return rvb(std::min(r, 174), std::min(g, 137), std::min(b, 100));
    case TFC_violet: return rvb(std::min(r, 128), 0, std::min(b, 128));
    case TFC_rose: return rvb(r, 0, b);
    case TFC_marron: return rvb(std::min(r, 174), std::min(g, 120), std::min(b, 10));
    case TFC_mauve: return rvb(std::min(r, 212), std::min(g, 115), std::min(b, 212));
  }
  // Reached only for a value outside the cases above: the pixel is kept.
  return c;
}

// Keeps the high bits of each channel and clears the others. With 0x80 a channel can only be 0 or
// 128: (200, 100, 130) becomes (128, 0, 128), and white becomes the grey 128. Values are cut,
// never rounded up, so the picture can only darken.
COLORREF regle_reduction(COLORREF c, Tlimitation_couleur limite) {
  std::uint32_t m = 0xFF;
  switch (limite) {
    case Tlimites_8_couleurs: m = 0x80; break;
    case Tlimites_64_couleurs: m = 0xC0; break;
    case Tlimites_256_couleurs: m = 0xF0; break;
  }
  // The mask covers three bytes, so the top byte of the colour is cleared even when no limit
  // matched and m is still 0xFF.
  return c & (m | (m << 8) | (m << 16));
}

// Applies the condition to each channel with its own operand. Sums and products stop at 255
// instead of wrapping: 200 + 100 gives 255, not 44. An unlisted condition leaves the channel
// alone.
COLORREF regle_champ_de_bits(COLORREF c, tcondition condition, const std::uint8_t operande[3]) {
  const std::int32_t v[3] = {R(c), G(c), B(c)};
  std::int32_t out[3];
  for (int k = 0; k < 3; ++k) {
    const std::int32_t o = operande[k];
    switch (condition) {
      case tcon_or: out[k] = v[k] | o; break;
      case tcon_and: out[k] = v[k] & o; break;
      case tcon_xor: out[k] = v[k] ^ o; break;
      case tcon_addition: out[k] = std::min(v[k] + o, 255); break;
      case tcon_multiply: out[k] = std::min(v[k] * o, 255); break;
      // A zero operand leaves the channel as it is; the test must come before the division.
      case tcon_divide: out[k] = o == 0 ? v[k] : std::min(v[k] / o, 255); break;
      default: out[k] = v[k];
    }
  }
  return rvb(out[0], out[1], out[2]);
}

// Each channel goes through its own row. The entries are passed on as they stand, with no clamp
// here, so whoever fills the table keeps them in 0..255.
COLORREF regle_tons(COLORREF c, const std::int32_t tons[3][257]) {
  return rvb(tons[0][R(c)], tons[1][G(c)], tons[2][B(c)]);
}

// Shifts the hue by decalage degrees, plus the row number with Shift or the column number with
// Control, which draws rainbow bands across the picture. Shift wins when both are held. Example:
// hue 350 shifted by 30 gives 380, brought back to 20.
COLORREF regle_decalage(COLORREF c, std::int32_t decalage, std::int32_t x, std::int32_t y, bool majuscule,
                        bool controle) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  h = decalage + h;
  if (majuscule)
    h += y;
  else if (controle)
    h += x;
  // A negative shift (down to -360, plus a row or column index) must come
  // back into 0..360 too: the HLS conversion writes nothing below 0.
  while (h < 0) h += 360;
  while (h >= 360) h -= 360;
  return Get_HLS_RGB(h, l, s);
}

COLORREF regle_luminosite(COLORREF c, double facteur) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  return Get_HLS_RGB(h, std::min(std::max(l + facteur, 0.0), 1.0), s);
}

// Works as regle_luminosite does, but on the saturation: a factor of -1 turns every colour into a
// grey of the same lightness.
COLORREF regle_contraste(COLORREF c, double facteur) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  return Get_HLS_RGB(h, l, std::min(std::max(s + facteur, 0.0), 1.0));
}

COLORREF regle_divadudidiv(COLORREF c, std::int32_t position) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  return Get_HLS_RGB(pas_mod(position, 360) + h, l, s);
}

// One pixel of the colour replacement. The HLS mode is tried first and hides the RGB mode when
// both flags are set; with neither flag the pixel is returned unchanged.
COLORREF regle_change_couleur(COLORREF c, const Tremplacement_de_couleur& t) {
  double h, l, s;
  tcolorref_to_hls(c, h, l, s);
  const std::int32_t r = R(c), g = G(c), b = B(c);
  // Starts as the original colour, so that a pixel that fails the test, or one for which the
  // conversion writes nothing, keeps its value.
  COLORREF out = c;
  if (t.plutot_hls) {
    if (t.blanc_ou_gris) {
      // Whites, greys and blacks are found by how close red is to the two other channels, strictly
      // under the threshold: with seuil 12, (100, 110, 95) matches. Such a pixel has little
      // saturation of its own, so the replacement's is used, at half the lightness so that white
      // can show a colour.
      if (std::abs(r - b) < t.seuil && std::abs(r - g) < t.seuil) hls_to_tcolorref(t.remplacer_hue, l / 2, t.saturation_a_remplacer, out);
    } else if (std::fabs(h - t.reference_hue) <= t.seuil) {
      // No wrap-around: with red to replace (hue 0) a hue of 350 stays, as
      // the dialog's own loop has always done; the bands follow it.
      hls_to_tcolorref(t.remplacer_hue, l, s, out);
    }
  } else if (t.plutot_rvb) {
    // Each channel must lie within seuil of the reference on its own, bounds included; it is a box
    // around the colour, not a distance. The match takes the new hue but keeps its lightness and
    // saturation, so shading survives.
    if (std::fabs(r - t.reference_rouge) <= t.seuil && std::fabs(g - t.reference_vert) <= t.seuil &&
        std::fabs(b - t.reference_bleu) <= t.seuil)
      hls_to_tcolorref(t.remplacer_hue, l, s, out);
  }
  return out & 0xFFFFFF;
}

// ---- 4. the column dispatch -------------------------------------------------------------

std::int32_t Dispatcher_les_colonnes(std::int32_t largeur, std::int32_t coeurs, bool moins_un, Attente attente,
                                     HWND fenetre,
                                     const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& nouveau) {
  // Cuts 0..largeur - 1 into coeurs bands, has `nouveau` create a worker for each and blocks until
  // the waiter ends. coeurs must be at least 1, as it divides the width, and the callers here go
  // inline when it reaches the width.
  nombre_de_coeur = coeurs;
  // Besides guarding shared access, a non-null section tells Melanger_en_bandes that a dispatch is
  // running, so a repaint meanwhile blends inline. It must exist before the first worker and go
  // after the last one.
  section_critique = new TCriticalSection;
  // Holds the full count before any worker is created, rather than growing as they start.
  thread_en_cours = coeurs;
  TThread* w = nullptr;
  switch (attente) {
    case Attente::seulement: w = new TSeulement_Wait; break;
    case Attente::progression: w = new TWaitThread; break;
    case Attente::progression_fenetre: w = new TShowWaitThread(fenetre); break;
  }
  // Rounded down; the last band takes the remainder, so every column is covered once with either
  // setting. For 96 columns and 8 bands the width is 12, or 11 with moins_un, where the last band
  // runs over 77..95.
  const std::int32_t bande = (moins_un ? largeur - 1 : largeur) / coeurs;
  for (std::int32_t i = 1; i <= coeurs; ++i) {
    const std::int32_t first = bande * (i - 1);
    const std::int32_t last = i == coeurs ? largeur - 1 : bande * i - 1;
    nouveau(i - 1, first, last);
  }
  w->WaitFor();
  delete w;
  // Only after the wait, since bands may still enter the section until then. The null that follows
  // marks the dispatch as over.
  delete section_critique;
  section_critique = nullptr;
  return coeurs;
}

// ---- 5. workers -------------------------------------------------------------------------

TColonnes_en_place::TColonnes_en_place(std::int32_t i, std::int32_t first, std::int32_t last, TFastBitmap2* image,
                                       std::int32_t progression)
    : TThread_appliquer_a_une_image(i, first, last), image_(image), progression_(progression) {}

// progression sets how much the band reports: 0 nothing, 1 its total only, 2 also its advance, 3
// the same with a short pause at each report.
void TColonnes_en_place::Execute() {
  // The mask keeps the slot number in 0..31; a band numbered 32 would share slot 0.
  ProgressSlot& slot = table_de_progression[index & 31];
  const std::int32_t total = finissement - commencement, H = image_->H;
  if (progression_ >= 1) slot.total = total;
  // Row by row through the band's columns (the pixels of a row lie side by
  // side in memory); the progress moves, and pauses, as often as it did
  // every hundred columns.
  const std::int64_t pas = std::max<std::int64_t>(1, std::int64_t(H) * 100 / std::max(1, total + 1));
  // Passes 0, 0 for the position, which is harmless only because it serves rules that declare they
  // depend on the colour alone.
  auto regle_de_la_couleur = [this](COLORREF c) { return regle(c, 0, 0); };
  std::unique_ptr<TMemoire_des_couleurs<decltype(regle_de_la_couleur)>> memoire;
  // The memory of colours already computed belongs to this band, so it needs no lock. A rule that
  // reads x or y must not answer true here: it would get the result of another pixel.
  if (selon_la_couleur_seule()) memoire = std::make_unique<TMemoire_des_couleurs<decltype(regle_de_la_couleur)>>(regle_de_la_couleur);
  for (std::int32_t y = 0; y < H; ++y) {
    // Example: 1000 rows and a band of 200 columns give pas = 1000 * 100 / 200 = 500, so two
    // reports, as many as one for every hundred columns.
    if (progression_ >= 2 && y % pas == 0) {
      // Converts rows done into the column units of `total`: row 500 of 1000 with a total of 199
      // gives 99. The product is taken in 64 bits as it may pass the 32-bit range on a large
      // picture.
      slot.fait = std::int32_t(std::int64_t(y) * total / std::max(1, H));
      if (progression_ == 3) Sleep(1);
    }
    if (memoire)
      for (std::int32_t x = commencement; x <= finissement; ++x)
        image_->SetPixel_in_limite(x, y, (*memoire)(image_->GetPixel_in_limite(x, y)));
    else
      for (std::int32_t x = commencement; x <= finissement; ++x)
        image_->SetPixel_in_limite(x, y, regle(image_->GetPixel_in_limite(x, y), x, y));
  }
  Sleep(1);
}

// Defines the constructor and rule of a worker whose colour depends on c alone; `corps` is an
// expression that may use c. The worker keeps the address of a global work image, so that image
// must be bound to the picture before any band is created.
#define ZIZIRE_COLONNES(Nom, image, progression, corps)                                                     \
  Nom::Nom(std::int32_t i, std::int32_t first, std::int32_t last)                                           \
      : TColonnes_en_place(i, first, last, &image, progression) {}                                          \
  COLORREF Nom::regle(COLORREF c, std::int32_t, std::int32_t) const { return corps; }
// The number is the reporting level read by TColonnes_en_place::Execute, and the image must be the
// one the effect method hands to `appliquer`.
ZIZIRE_COLONNES(TNoir_et_blanc_image, image_travail_2, 3, regle_noir_et_blanc(c))
ZIZIRE_COLONNES(TNiveau_Gris_image, image_travail_2, 2, regle_niveau_de_gris(c))
ZIZIRE_COLONNES(TNiveau_De_saturation, image_travail_2, 1, regle_saturation(c))
ZIZIRE_COLONNES(TInverser_l_image, image_travail_2, 3, regle_inversion(c))
ZIZIRE_COLONNES(Thread_Rotation_RVB, image_travail_1, 3, regle_rotation_rvb(c))
ZIZIRE_COLONNES(Thread_Colorimetrie, image_travail_2, 0, regle_tons(c, table_des_tons))
#undef ZIZIRE_COLONNES

TRainbow_image::TRainbow_image(std::int32_t i, std::int32_t first, std::int32_t last)
    : TColonnes_en_place(i, first, last, &image_travail_2, 1) {}

// The exception is stopped here so that it does not leave the thread's body; the failure is
// signalled and the dispatch can still finish.
void TRainbow_image::Execute() {
  try {
    TColonnes_en_place::Execute();
  } catch (...) {
    // A band that fails stays partly done; the others go on.
    Signaler_l_echec("Une bande de l'arc-en-ciel a échoué");
  }
}

COLORREF TRainbow_image::regle(COLORREF c, std::int32_t, std::int32_t) const { return table_(c); }

Thread_luminositer::Thread_luminositer(std::int32_t i, std::int32_t first, std::int32_t last, double un_facteur)
    : TColonnes_en_place(i, first, last, &image_travail_2, 2), facteur(un_facteur) {}

COLORREF Thread_luminositer::regle(COLORREF c, std::int32_t, std::int32_t) const {
  return regle_luminosite(c, facteur);
}

COLORREF Thread_contraste::regle(COLORREF c, std::int32_t, std::int32_t) const { return regle_contraste(c, facteur); }

Thread_divadudidiv::Thread_divadudidiv(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t une_position)
    : TColonnes_en_place(i, first, last, &image_travail_2, 2), position(une_position) {}

COLORREF Thread_divadudidiv::regle(COLORREF c, std::int32_t, std::int32_t) const {
  return regle_divadudidiv(c, position);
}

// The hue of the current brush is read once, when the band is created, so a later change of brush
// cannot split the band into two hues. Lightness and saturation of the brush are not used.
Thread_Monochrome::Thread_Monochrome(std::int32_t i, std::int32_t first, std::int32_t last)
    : TColonnes_en_place(i, first, last, &image_travail_2, 0) {
  double l, s;
  tcolorref_to_hls(brosse_courante.lbColor, teinte_, l, s);
}

// Replaces the row-by-row loop of the base with one by columns, because its progress is the column
// reached. The percentage is of the whole picture: in a width of 1000, a band that starts at
// column 500 first reports 50.
void Thread_Monochrome::Execute() {
  const std::int32_t w = image_->W;
  for (std::int32_t x = commencement; x <= finissement; ++x) {
    if (w != 0 && x % 50 == 0) {
      const std::int32_t pourcent = rnd(x * 100.0 / w);
      // The progress line is a window: the interface thread draws it.
      Synchronize([pourcent] { Affiche_une_ligne_de_progression(pourcent, false, 0, 0, 0); });
    }
    for (std::int32_t y = 0; y < image_->H; ++y)
      image_->SetPixel_in_limite(x, y, regle(image_->GetPixel_in_limite(x, y), x, y));
  }
  Sleep(1);
}

COLORREF Thread_Monochrome::regle(COLORREF c, std::int32_t, std::int32_t) const {
  return regle_monochrome(c, teinte_);
}

Thread_Change_color_by_another::Thread_Change_color_by_another(std::int32_t i, std::int32_t first, std::int32_t last,
                                                               double une_reference_hue, double un_remplacer_hue,
                                                               double un_seuil, double une_saturation, bool rvb_,
                                                               bool hls_, bool blanc_ou_gris, COLORREF reference)
    : TColonnes_en_place(i, first, last, &image_travail_2, 1),
      reference_hue(une_reference_hue),
      remplacer_hue(un_remplacer_hue),
      seuil(un_seuil),
      reference_rouge(R(reference)),
      reference_vert(G(reference)),
      reference_bleu(B(reference)),
      boolean_blanc_or_gray_selected(blanc_ou_gris),
      saturation_a_remplacer(une_saturation),
      plutot_rvb(rvb_),
      plutot_hls(hls_) {}

Thread_Change_color_by_another::Thread_Change_color_by_another(std::int32_t i, std::int32_t first, std::int32_t last,
                                                               const Tremplacement_de_couleur& r)
    : TColonnes_en_place(i, first, last, &image_travail_2, 1),
      reference_hue(r.reference_hue),
      remplacer_hue(r.remplacer_hue),
      seuil(r.seuil),
      reference_rouge(r.reference_rouge),
      reference_vert(r.reference_vert),
      reference_bleu(r.reference_bleu),
      boolean_blanc_or_gray_selected(r.blanc_ou_gris),
      saturation_a_remplacer(r.saturation_a_remplacer),
      plutot_rvb(r.plutot_rvb),
      plutot_hls(r.plutot_hls) {}

// Rebuilds the record from the fields so that the bands go through the very rule that other
// callers use on a Tremplacement_de_couleur.
COLORREF Thread_Change_color_by_another::regle(COLORREF c, std::int32_t, std::int32_t) const {
  Tremplacement_de_couleur r;
  r.reference_hue = reference_hue;
  r.remplacer_hue = remplacer_hue;
  r.seuil = seuil;
  r.saturation_a_remplacer = saturation_a_remplacer;
  r.reference_rouge = reference_rouge;
  r.reference_vert = reference_vert;
  r.reference_bleu = reference_bleu;
  r.blanc_ou_gris = boolean_blanc_or_gray_selected;
  r.plutot_rvb = plutot_rvb;
  r.plutot_hls = plutot_hls;
  return regle_change_couleur(c, r);
}

// Here first..last are rows of dots, not pixel columns. The two pointers are only kept, so both
// buffers must outlive the band.
Thread_Colorimetrie_trame::Thread_Colorimetrie_trame(tforme_buffer* un_buffer, tforme_buffer* un_clone,
                                                     std::int32_t i, std::int32_t first, std::int32_t last)
    : TThread_appliquer_a_une_image(i, first, last), buffer(un_buffer), clone_buffer(un_clone) {}

// Colours are read from the clone and written to the buffer. Trying other tones therefore starts
// from the clone's colours again and does not pile up on the previous result, as long as the clone
// is left untouched.
void Thread_Colorimetrie_trame::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  for (std::int32_t i = commencement; i <= finissement; ++i) {
    tarray_trame* cible = buffer->rangee(i);
    const tarray_trame* source = clone_buffer->rangee(i);
    if (!cible || !source) continue;
    // Only the dots both rows have: a row of the clone may be shorter.
    const std::int32_t n = std::min(cible->nombre, source->nombre);
    for (std::int32_t k = 0; k < n; ++k) cible->dot(k).color = regle_tons(source->dot(k).color, table_des_tons);
  }
  Sleep(1);
}

// Here the bands are rows. Pixels are read from image_travail_2 and written to image_travail_1, so
// the source stays intact and the effect can be run again with another setting.
void TLignes_vers_travail_1::Execute() {
  // Local bindings of the work images: through the globals every pixel
  // written (a byte store may alias anything) would reload both bindings.
  TFastBitmap2 cible = image_travail_1;
  const TFastBitmap2 source = image_travail_2;
  // The one loop over the band; the three branches below differ only in how they obtain the new
  // colour.
  auto parcourir = [&](auto&& couleur) {
    for (std::int32_t y = commencement; y <= finissement; ++y)
      for (std::int32_t x = 0; x < cible.W; ++x) cible.SetPixel(x, y, couleur(source.GetPixel(x, y), x, y));
  };
  auto regle_de_la_couleur = [this](COLORREF c) { return regle(c, 0, 0); };
  // With a shared memory, a colour computed by one band serves the others; without one, the band
  // keeps its own. A rule that depends on the position uses neither.
  if (selon_la_couleur_seule() && memoire_partagee) {
    TMemoire_partagee_des_couleurs& m = *memoire_partagee;
    parcourir([&](COLORREF c, std::int32_t, std::int32_t) { return m(c, regle_de_la_couleur); });
  } else if (selon_la_couleur_seule()) {
    TMemoire_des_couleurs memoire(regle_de_la_couleur);
    parcourir([&](COLORREF c, std::int32_t, std::int32_t) { return memoire(c); });
  } else {
    parcourir([this](COLORREF c, std::int32_t x, std::int32_t y) { return regle(c, x, y); });
  }
  Sleep(1);
}

// The keys are read when the band is created, not for each pixel, so releasing a key during the
// work does not change the rule within a band. The bit 0x8000 means the key is down now.
Thread_decalage::Thread_decalage(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t un_decalage)
    : TLignes_vers_travail_1(i, first, last),
      decalage(un_decalage),
      majuscule((GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0),
      controle((GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) {}

// With a key held the result depends on the row or column, so colours must not then be remembered
// by value alone.
COLORREF Thread_decalage::regle(COLORREF c, std::int32_t x, std::int32_t y) const {
  return regle_decalage(c, decalage, x, y, majuscule, controle);
}

// Takes its own copy of the operands, so that the global may change while the band runs.
Thread_champ_de_bits::Thread_champ_de_bits(std::int32_t i, std::int32_t first, std::int32_t last, tcondition condition)
    : TLignes_vers_travail_1(i, first, last), une_condition(condition) {
  for (int k = 0; k < 3; ++k) operande[k] = octets_du_champ_de_bits[k];
}

COLORREF Thread_champ_de_bits::regle(COLORREF c, std::int32_t, std::int32_t) const {
  return regle_champ_de_bits(c, une_condition, operande);
}

// ---- the effect methods -----------------------------------------------------------------

void Tforme_TBitMap::Enregistrer_le_traitement(const std::string& label) {
  // The heading is added only to an empty list; a picture that already has EXIF lines gets the
  // label straight after them.
  if (propriete_exif->Count() == 0) propriete_exif->Add("Traitement pour cette photographie");
  propriete_exif->Add(label);
}

namespace {

// The effect pattern: inline when `inline_` says so for n processors and W
// columns, else bands of `travail` bound to the shape's image. Returns the
// bands used.
template <class Worker, class Rule>
std::int32_t appliquer(Tforme_TBitMap& f, TFastBitmap2& travail, bool moins_un, Attente attente, HWND fenetre,
                       bool (*inline_)(std::int32_t, std::int32_t), const Rule& rule) {
  // The caller must pass the work image that Worker is bound to, and a `rule` equal to the
  // worker's, or the result would depend on the number of processors.
  const std::int32_t n = Get_Cpu_Count();
  TFastBitmap2 image;
  image.Copy(f.BitMap.get());
  if (inline_(n, image.W)) {
    colonnes_en_place(image, 0, image.W - 1, [&](COLORREF c, std::int32_t, std::int32_t) { return rule(c); });
    return 1;
  }
  // Binds the global image before the dispatch: a worker may start as soon as it is created and
  // reads its size and pixels from there.
  travail.Copy(f.BitMap.get());
  return Dispatcher_les_colonnes(travail.W, n, moins_un, attente, fenetre,
                                 [](std::int32_t i, std::int32_t a, std::int32_t b) { new Worker(i, a, b); });
}

// With as many processors as columns or more, the band width would round down to 1 or 0, so the
// work is done inline, as it is with one processor or in single-core mode.
bool seul_ou_etroit(std::int32_t n, std::int32_t w) { return n <= 1 || n >= w || un_seul_coeur(); }
// Lacks the single-processor test: one processor then runs one band through the dispatch, with its
// progress window.
bool etroit(std::int32_t n, std::int32_t w) { return n >= w || un_seul_coeur(); }

// Only the inline path answers 1 band: its dispatch needs 2 processors.
std::string coeurs_texte(std::int32_t bandes) {
  return bandes == 1 ? "MonoCore" : std::to_string(bandes) + " Core";
}

}  // namespace

void Tforme_TBitMap::Transformer_en_noir_et_blanc(HWND window) {
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  const std::int32_t bandes = appliquer<TNoir_et_blanc_image>(*this, image_travail_2, false, Attente::progression_fenetre,
                                                              window, seul_ou_etroit, regle_noir_et_blanc);
  // The elapsed time is worked out while the label is built, before Image_changee writes the
  // temporary file, so it covers the effect alone.
  Image_changee("Transformer en Noir et Blanc" + Obtenir_le_temps(debut) + coeurs_texte(bandes));
}

void Tforme_TBitMap::Transformer_en_monochrome(HWND window) {
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  double teinte, l, s;
  // This hue serves the inline path; each Thread_Monochrome reads the same brush again in its
  // constructor.
  tcolorref_to_hls(brosse_courante.lbColor, teinte, l, s);
  // The bands draw their own progress line: their waiter shows nothing.
  const std::int32_t bandes =
      appliquer<Thread_Monochrome>(*this, image_travail_2, false, Attente::seulement, window, seul_ou_etroit,
                                   [teinte](COLORREF c) { return regle_monochrome(c, teinte); });
  Image_changee("Transformer en monochrome" + Obtenir_le_temps(debut) + coeurs_texte(bandes));
}

void Tforme_TBitMap::Transformer_en_niveau_de_gris(HWND window) {
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  appliquer<TNiveau_Gris_image>(*this, image_travail_2, true, Attente::progression_fenetre, window, etroit,
                                regle_niveau_de_gris);
  Image_changee("Transformer en niveau de gris" + Obtenir_le_temps(debut) + " ms");
}

void Tforme_TBitMap::Transformer_en_saturation(HWND window) {
  // The cursor is not drawn over the image while the bands repaint it.
  bool* drapeau = curseur_au_dessin();
  // The former state is kept so that a cursor already switched off stays off afterwards.
  const bool curseur = drapeau && *drapeau;
  if (drapeau) *drapeau = false;
  appliquer<TNiveau_De_saturation>(*this, image_travail_2, true, Attente::progression_fenetre, window,
                                   seul_ou_etroit, regle_saturation);
  if (drapeau) *drapeau = curseur;
  Enregistrer_le_traitement("Transformer en saturation");
}

void Tforme_TBitMap::Inversion_des_couleurs_d_une_image(HWND) {
  const std::int32_t n = Get_Cpu_Count();
  TFastBitmap2 image;
  image.Copy(BitMap.get());
  // Nothing inverted, nothing recorded: the command reports the failure.
  if (image.Scan0 == nullptr) throw std::runtime_error("Inversion des couleurs : image illisible");
  if (seul_ou_etroit(n, image.W)) {
    for (std::int32_t x = 0; x < image.W; ++x) {
      // A picture one column wide would divide by zero. Otherwise the last column stands for 100:
      // with W = 201, column 100 shows 50.
      if (image.W != 1 && x % 100 == 0) Affiche_une_ligne_de_progression(x * 100 / (image.W - 1), false, 0, 0, 0);
      for (std::int32_t y = 0; y < image.H; ++y) image.SetPixel_in_limite(x, y, regle_inversion(image.GetPixel_in_limite(x, y)));
    }
  } else {
    image_travail_2.Copy(BitMap.get());
    Dispatcher_les_colonnes(image_travail_2.W, n, false, Attente::progression, nullptr,
                            [](std::int32_t i, std::int32_t a, std::int32_t b) { new TInverser_l_image(i, a, b); });
  }
  Enregistrer_le_traitement("Inversion des couleurs d'une image");
}

// Uses image_travail_1, unlike the neighbouring effects, because Thread_Rotation_RVB is bound to
// that image.
void Tforme_TBitMap::Effet_bitmap_Rotation_rvb() {
  appliquer<Thread_Rotation_RVB>(*this, image_travail_1, true, Attente::progression, nullptr, seul_ou_etroit,
                                 regle_rotation_rvb);
  Enregistrer_le_traitement("Effet Rotation rvb");
}

void Tforme_TBitMap::Remplacer_la_lumiere_par_la_teinte(HWND window) {
  // For the inline path only; the bands look colours up in their own table_.
  const Table_arc_en_ciel table;
  appliquer<TRainbow_image>(*this, image_travail_2, false, Attente::progression_fenetre, window, seul_ou_etroit,
                            table);
  Enregistrer_le_traitement("Remplacer la lumiere par la teinte");
}

void Tforme_TBitMap::Effet_bitmap_filtre(TFilter_color genre, bool b1, bool b2) {
  // Indexed by genre, so the order must follow TFilter_color from TFC_rouge to TFC_mauve; a new
  // filter needs its label here and its case in regle_filtre.
  static const char* const labels[] = {"Filtre rouge",  "Filtre vert",   "Filtre bleu",  "Filtre jaune",
                                       "Filtre cyan",   "Filtre magenta", "Filtre orange", "Filtre sépia",
                                       "Filtre violet", "Filtre rose",   "Filtre marron", "Filtre mauve"};
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  image_travail_1.Copy(BitMap.get());
  colonnes_en_place(image_travail_1, 0, image_travail_1.W - 1,
                    [&](COLORREF c, std::int32_t, std::int32_t) { return regle_filtre(c, genre, b1, b2); });
  // Keeps the index inside the labels; an unknown filter leaves the pixels as they are and is
  // recorded as plain "Filtre".
  const bool connu = genre >= TFC_rouge && genre <= TFC_mauve;
  Image_changee(std::string(connu ? labels[genre] : "Filtre") + Obtenir_le_temps(debut));
}

void Tforme_TBitMap::Effet_bitmap_reduire_le_nombre_de_couleurs(Tlimitation_couleur limite) {
  // Screen may be null, in which case no cursor is touched. The former cursor comes back only
  // after Image_changee, so the hourglass also covers the writing of the temporary file.
  const TCursor avant = Screen ? Screen->Cursor() : crDefault;
  if (Screen) Screen->SetCursor(crHourGlass);
  TFastBitmap2 image;
  image.Copy(BitMap.get());
  colonnes_en_place(image, 0, image.W - 1,
                    [&](COLORREF c, std::int32_t, std::int32_t) { return regle_reduction(c, limite); });
  const char* n = limite == Tlimites_8_couleurs    ? "8"
                  : limite == Tlimites_64_couleurs ? "64"
                  : limite == Tlimites_256_couleurs ? "256"
                                                    : "?";
  Image_changee(std::string("Réduire le nombre de couleurs à ") + n);
  if (Screen) Screen->SetCursor(avant);
}
