/*
 * Recolours whole bitmaps by running a per-pixel rule over them, either in place or from a source
 * image into a target of the same size. Each image operation first turns down unusable images by
 * answering 1, then chooses between a loop on the calling thread and several bands. Most banded
 * paths load the shared work images image_travail_2 and, for a separate target, image_travail_1
 * before Dispatcher_les_colonnes creates the workers, so those copies must come first. The colour
 * change instead shares one TFastBitmap2 among its bands and needs no work image.
 */
#include "dialogs/couleurs_des_images.h"

#include <functional>
#include <memory>  // make_shared
#include <vector>

#include "foundation/hls_rvb.h"
#include "foundation/memoire_des_couleurs.h"  // TMemoire_des_couleurs, TMemoire_partagee_des_couleurs
#include "foundation/trec_pref.h"     // "Utilisation monocoeur"
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"   // Get_Cpu_Count, image_travail_1, image_travail_2
#include "platform/vcl/graphics.h"    // TBitmap
#include "platform/vcl/thread_park.h" // run_bands
#include "platform/win/win.h"         // GetAsyncKeyState

namespace {

// Read again at each operation, so a changed preference counts from the next call on.
bool un_seul_coeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }

// The rule sees one pixel and its position, never a neighbour, so reading and writing the same
// bitmap cannot mix old and new values.
template <class Rule>
void en_place(TFastBitmap2& f, const Rule& rule) {
  for (std::int32_t y = 0; y < f.H; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) f.SetPixel(x, y, rule(f.GetPixel(x, y), x, y));
}

// Rows first..last of `cible` from `source` through the rule.
template <class Rule>
void lignes(TFastBitmap2& cible, const TFastBitmap2& source, std::int32_t first, std::int32_t last, const Rule& rule) {
  // `last` is included. The width comes from `cible` and `source` is not checked, so callers must
  // pass equal sizes or the same object twice.
  for (std::int32_t y = first; y <= last; ++y)
    for (std::int32_t x = 0; x < cible.W; ++x) cible.SetPixel(x, y, rule(source.GetPixel(x, y), x, y));
}

bool memes_tailles(TBitmap* a, TBitmap* b) {
  // Only `a` is tested for emptiness; `b` then has to match its non-empty size.
  return a != nullptr && b != nullptr && !a->Empty() && a->Width() == b->Width() && a->Height() == b->Height();
}

}  // namespace

// ---- colour replacement ------------------------------------------------------------------

std::int32_t Seuil_de_remplacement(std::int32_t pourcent) { return pourcent * 255 / 100; }

Tremplacement_de_couleur Remplacement(COLORREF a_remplacer, COLORREF a_obtenir, std::int32_t pourcent, bool rvb) {
  Tremplacement_de_couleur r;
  double h, l, s;
  tcolorref_to_hls(a_remplacer, h, l, s);
  r.reference_hue = h;
  // h, l and s are reused here, so the hue of `a_remplacer` had to be stored before this call
  // overwrites it.
  tcolorref_to_hls(a_obtenir, h, l, s);
  r.remplacer_hue = h;
  r.saturation_a_remplacer = s;
  // The division truncates: 50 percent gives 50 * 255 / 100 = 127.
  r.seuil = Seuil_de_remplacement(pourcent);
  r.reference_rouge = GetRValue(a_remplacer);
  r.reference_vert = GetGValue(a_remplacer);
  r.reference_bleu = GetBValue(a_remplacer);
  // Three equal channels, such as RGB(128, 128, 128), make a grey, whose hue carries no
  // information; the flag records that for the rule.
  r.blanc_ou_gris = GetRValue(a_remplacer) == GetGValue(a_remplacer) && GetGValue(a_remplacer) == GetBValue(a_remplacer);
  r.plutot_rvb = rvb;
  r.plutot_hls = !rvb;
  return r;
}

std::int32_t Remplacer_une_couleur(TBitmap* image, const Tremplacement_de_couleur& r,
                                   const std::function<void(std::int32_t)>& progression) {
  if (image == nullptr || image->Empty()) return 1;
  const std::int32_t k = Get_Cpu_Count();
  // With k = 8, an image of 9 columns or fewer stays on the calling thread, since bands of (width
  // - 1) div k would be one column at most.
  if (k <= 1 || image->Width() <= k + 1 || un_seul_coeur()) {
    TFastBitmap2 f;
    f.Copy(image);
    // The rule depends on the colour and the fixed `r`, not on the position, so a result can serve
    // again for an equal colour.
    TMemoire_des_couleurs memoire([&r](COLORREF c) { return regle_change_couleur(c, r); });
    // `progression` is empty by default, and calling an empty std::function throws, hence the
    // test.
    const bool suivre = progression && f.W > 3201;
    for (std::int32_t x = 0; x < f.W; ++x) {
      for (std::int32_t y = 0; y < f.H; ++y) f.SetPixel(x, y, memoire(f.GetPixel(x, y)));
      // The product is taken in 64 bits to avoid overflow. At W = 3300, column 1600 reports 48;
      // since x stays below W, 100 is never reported.
      if (suivre && x % 100 == 0) progression(std::int32_t(std::int64_t(x) * 100 / f.W));
    }
    return 1;
  }
  // The workers receive only an index, bounds and the rule's values, so the pixels must already be
  // in the shared work image when they are created.
  image_travail_2.Copy(image);
  return Dispatcher_les_colonnes(image_travail_2.W, k, true, Attente::seulement, nullptr,
                                 [&r](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   // `r` is captured by reference, so this lambda must not be
                                   // called once the function has returned. The new worker is not
                                   // kept or freed here.
                                   new Thread_Change_color_by_another(i, a, b, r);
                                 });
}

std::int32_t Appliquer_le_curseur(TBitmap* image, Tcurseur_de_couleur curseur, std::int32_t position) {
  if (image == nullptr || image->Empty()) return 1;
  // Position 128 gives 0, 0 gives -1 and 192 gives 0.5. The hue slider uses the raw position
  // instead.
  const double v = (position - 128) / 128.0;
  const std::int32_t k = Get_Cpu_Count();
  if (k <= 1 || image->Width() <= k + 1 || un_seul_coeur()) {
    TFastBitmap2 f;
    f.Copy(image);
    en_place(f, [&](COLORREF c, std::int32_t, std::int32_t) {
      switch (curseur) {
        case Tcurseur_de_couleur::teinte: return regle_divadudidiv(c, position);
        case Tcurseur_de_couleur::luminosite: return regle_luminosite(c, v);
        case Tcurseur_de_couleur::contraste: return regle_contraste(c, v);
      }
      return c;
    });
    return 1;
  }
  image_travail_2.Copy(image);
  return Dispatcher_les_colonnes(image_travail_2.W, k, true, Attente::seulement, nullptr,
                                 [&](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   switch (curseur) {
                                     case Tcurseur_de_couleur::teinte: new Thread_divadudidiv(i, a, b, position); break;
                                     case Tcurseur_de_couleur::luminosite: new Thread_luminositer(i, a, b, v); break;
                                     case Tcurseur_de_couleur::contraste: new Thread_contraste(i, a, b, v); break;
                                   }
                                 });
}

// ---- hue shift ----------------------------------------------------------------------------

std::int32_t Decaler_les_teintes_depuis(TBitmap* cible, TBitmap* source, std::int32_t degres) {
  if (!memes_tailles(cible, source)) return 1;
  const std::int32_t p = Get_Cpu_Count();
  // The bands are rows here, so the height is compared: with p = 8, 8 rows stay on the calling
  // thread and 9 are shared out.
  if (p <= 1 || un_seul_coeur() || source->Height() <= p) {
    // The keys are read once before the loop, so pressing or releasing one midway cannot split the
    // image between two rules.
    const bool maj = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool ctrl = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    TFastBitmap2 c, s;
    c.Copy(cible);
    s.Copy(source);
    if (!maj && !ctrl) {
      // Without a key the position is passed as 0, 0, so the colour alone decides and results can
      // be remembered. With Shift or Ctrl, x and y go to the rule and it runs for every pixel.
      TMemoire_des_couleurs memoire([degres](COLORREF v) { return regle_decalage(v, degres, 0, 0, false, false); });
      lignes(c, s, 0, s.H - 1, [&](COLORREF v, std::int32_t, std::int32_t) { return memoire(v); });
    } else {
      lignes(c, s, 0, s.H - 1,
             [&](COLORREF v, std::int32_t x, std::int32_t y) { return regle_decalage(v, degres, x, y, maj, ctrl); });
    }
    return 1;
  }
  image_travail_2.Copy(source);
  image_travail_1.Copy(cible);
  // Each worker receives its own share of this pointer, so the memory lives until the last holder
  // lets go, even after this function returns.
  auto memoire = std::make_shared<TMemoire_partagee_des_couleurs>();
  return Dispatcher_les_colonnes(image_travail_2.H, p, true, Attente::seulement, nullptr,
                                 [degres, &memoire](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   (new Thread_decalage(i, a, b, degres))->memoire_partagee = memoire;
                                 });
}

// ---- bit field ----------------------------------------------------------------------------

std::int32_t Appliquer_le_champ_de_bits(TBitmap* cible, TBitmap* source, tcondition condition,
                                        const std::uint8_t octets[3]) {
  if (!memes_tailles(cible, source)) return 1;
  const std::int32_t n = Get_Cpu_Count();
  if (n <= 1 || un_seul_coeur() || n >= source->Height()) {
    TFastBitmap2 c, s;
    c.Copy(cible);
    s.Copy(source);
    lignes(c, s, 0, s.H - 1,
           [&](COLORREF v, std::int32_t, std::int32_t) { return regle_champ_de_bits(v, condition, octets); });
    return 1;
  }
  // The worker's constructor takes only the condition; the three bytes travel through this global
  // array and must be set before the dispatch.
  for (int k = 0; k < 3; ++k) octets_du_champ_de_bits[k] = octets[k];
  image_travail_2.Copy(source);
  image_travail_1.Copy(cible);
  return Dispatcher_les_colonnes(image_travail_2.H, n, true, Attente::seulement, nullptr,
                                 [condition](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   new Thread_champ_de_bits(i, a, b, condition);
                                 });
}

// ---- colour change --------------------------------------------------------------------------

COLORREF Couleur_de_la_roue(std::int32_t i, std::int32_t n) {
  COLORREF c = 0;
  // A wheel with no elements falls back to hue 0 instead of dividing by zero. The division
  // truncates: element 1 of 7 has hue 51.
  hls_to_tcolorref(n > 0 ? i * 360 / n : 0, 0.5, 1.0, c);
  return c & 0xFFFFFF;
}

COLORREF Regle_de_changement(COLORREF c, Tchangement_de_couleur choix, COLORREF reference) {
  const BYTE r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  switch (choix) {
    case Tchangement_de_couleur::rouge: return RGB(r, 0, 0);
    case Tchangement_de_couleur::vert: return RGB(0, g, 0);
    case Tchangement_de_couleur::bleu: return RGB(0, 0, b);
    case Tchangement_de_couleur::jaune: return RGB(b, b, 0);
    case Tchangement_de_couleur::cyan: return RGB(0, b, b);
    case Tchangement_de_couleur::magenta: return RGB(b, 0, b);
    // These two choices leave the switch for the hue replacement below; the others have returned
    // without looking at `reference`.
    case Tchangement_de_couleur::autre:
    case Tchangement_de_couleur::roue: break;
  }
  double hr, lr, sr, h, l, s;
  tcolorref_to_hls(reference, hr, lr, sr);
  tcolorref_to_hls(c, h, l, s);
  COLORREF out = 0;
  // Only the hue is replaced, so a grey pixel, whose saturation is 0, stays grey whatever the
  // reference.
  hls_to_tcolorref(hr, l, s, out);
  return out & 0xFFFFFF;
}

std::int32_t Changer_les_couleurs(TBitmap* image, Tchangement_de_couleur choix, COLORREF reference) {
  if (image == nullptr || image->Empty()) return 1;
  TFastBitmap2 f;
  f.Copy(image);
  const auto rule = [&](COLORREF c, std::int32_t, std::int32_t) { return Regle_de_changement(c, choix, reference); };
  const std::int32_t n = Get_Cpu_Count();
  if (n <= 1 || un_seul_coeur() || n >= f.H) {
    lignes(f, f, 0, f.H - 1, rule);
    return 1;
  }
  // Each band reads and writes its own rows only.
  const std::int32_t bande = (f.H - 1) / n;
  std::vector<std::function<void()>> bandes;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t first = bande * i, last = i == n - 1 ? f.H - 1 : bande * (i + 1) - 1;
    bandes.push_back([&f, &rule, first, last] { lignes(f, f, first, last, rule); });
  }
  // The bands hold references to the locals `f` and `rule`, so they must all finish before this
  // function returns.
  platform::run_bands(bandes);
  return n;
}
