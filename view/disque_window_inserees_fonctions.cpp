// Graphs of functions inserted at fixed places of the page, with their
// graduated axes and a caption in the single-stroke lettering: x² on three
// ranges, 1/x with its markers, families of 1/x curves, sin, cos, exp and
// ln, a twisted double sine, a row of arrows and the Gauss curve. The
// formulas work in tenths of a millimetre; origins, axes and x² become
// twips through `_10mm_to_log_pouce`, the other curves through a division
// by 0.176, as the plots have always been drawn.
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"        // pas_round
#include "foundation/relation.h"           // _10mm_to_log_pouce
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/unity.h"              // Convertir_ce_flottant_en_string
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist
#include "model/textsdxf.h"  // Ajoute_ces_caracteres_style_dxf
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/figures_inserees.h"

// The curves are sampled in tenths of a millimetre, converted to twips and gathered by a small
// builder that hands the finished path to the active layer. Shared helpers then add the
// graduations, the arrowed axes and the caption, and a redraw with a label number closes the
// command. Several commands also run without an active layer: the builder and the axis helpers
// then free their shapes, and no step is recorded. The bays and the Gauss curve depend on dialogs
// installed in this table, which are tested before use.
Tdialogues_des_fonctions dialogues_des_fonctions;

namespace {

constexpr std::int32_t kAide = 901;  // "mt_math"
constexpr std::int32_t kUndoCarre = 1432;
constexpr std::int32_t kUndoUnSurX = 1433;
constexpr std::int32_t kUndoSinus = 1322;
constexpr std::int32_t kUndoExp = 1971;
constexpr std::int32_t kUndoLn = 1437;
constexpr std::int32_t kUndoTorsade = 2436;
constexpr std::int32_t kUndoGauss = 1989;
constexpr std::int32_t kQuestionFermer = 1022;  // "Voulez vous joindre et fermer cette courbe ?"
constexpr double kEchelle = 0.176;              // tenths of a millimetre per twip, about
constexpr std::uint32_t kBleu = 0xFF0000, kRouge = 0x0000FF;

std::int32_t tw(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }

// A polyline in twips: the first sample is the origin, the others line
// nodes relative to it.
class Tcourbe {
 public:
  // The first sample creates the path and fixes its origin. Later offsets are measured from that
  // rounded origin rather than from the previous sample, so rounding errors do not add up along
  // the curve.
  void ajouter(double x, double y) {
    if (d_ == nullptr) {
      d_ = new Tforme_dessin(rnd(x), rnd(y));
      return;
    }
    d_->elements->add_ligne(rnd(x - d_->x), rnd(y - d_->y));
  }
  // Gives access to the path for changes before poser; it is null until a sample has been added
  // and again once poser has run.
  Tforme_dessin* chemin() const { return d_; }
  // Recomputed and appended to the layer (freed without one).
  void poser(TCalque* c) {
    // A curve whose samples were all rejected has no path, and nothing is inserted.
    if (d_ == nullptr) return;
    d_->calcul();
    if (c != nullptr)
      c->metalist::insert(d_);
    else
      delete d_;
    // Cleared because the layer now holds the path, or it has just been freed; the destructor must
    // not delete it again.
    d_ = nullptr;
  }
  ~Tcourbe() { delete d_; }

 private:
  Tforme_dessin* d_ = nullptr;
};

void legende(TCalque* c, std::int32_t x, std::int32_t y, std::int32_t texte) {
  if (c == nullptr) return;
  TPoint p{x, y};
  Ajoute_ces_caracteres_style_dxf(&p, Texte_de_la_chaine(texte), c, 400.0, false, 0, 6);
}

}  // namespace

// ---- axes -----------------------------------------------------------------------------------

void TDisque_window::Add_des_segments_axe(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                          std::int32_t pas, std::int32_t origine) {
  // The layer may be null: the shapes are still built, then freed in the lambda. Coordinates are
  // tenths of a millimetre, and equal y values mean a horizontal axis.
  TCalque* c = calque_actif();
  // A zero step would divide by zero in the modulo tests below.
  if (pas == 0) return;
  auto add_a_ligne_de_step = [&](std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy, std::int32_t k,
                                 std::int32_t numero) {
    auto* d = new Tforme_dessin(tw(x), tw(y));
    d->elements->add_ligne(tw(dx), tw(dy));
    d->brush1.lbColor = kBleu;
    d->couleur_pinceau = kBleu;
    const std::string nom = (k == 1 ? "Unité " : "Division ") + std::to_string(numero);
    std::strncpy(d->name, nom.c_str(), sizeof d->name - 1);
    // strncpy writes no terminator when the text fills the space, so a long name is cut and closed
    // here.
    d->name[sizeof d->name - 1] = 0;
    d->calcul();
    if (c != nullptr)
      c->metalist::insert(d);
    else
      delete d;
  };
  if (y1 == y2) {
    // Scanning one by one and keeping the multiples of the step aligns ticks on those multiples
    // even if x1 is not one. From 0 to 1900 with step 100 and origin 10, this gives 20 ticks
    // numbered -10 to 9, each 100 long and centred on the axis.
    for (std::int32_t x = x1; x <= x2; ++x)
      if (x % pas == 0) add_a_ligne_de_step(x, y2 - 50, 0, 100, x / pas, x / pas - origine);
  } else {
    // Numbers fall as y grows, since y points down: with origin 15, y = 100 gives 14 and y = 1400
    // gives 1.
    for (std::int32_t y = y1; y <= y2; ++y)
      if (y % pas == 0) add_a_ligne_de_step(x2 - 50, y, 100, 0, y / pas, origine - y / pas);
  }
}

// dx and dy are extents, not an end point: a dy of -1500 draws the axis upwards from its start.
// The cotation settings are filled in before calcul, and taille sets the size stored there.
void TDisque_window::Add_une_ligne_axe(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                                       std::int32_t taille) {
  TCalque* c = calque_actif();
  auto* d = new Tforme_dessin(tw(x), tw(y));
  d->elements->add_ligne(tw(dx), tw(dy));
  d->brush1.lbColor = kRouge;
  d->couleur_pinceau = kBleu;
  T_forme_cotation& k = d->cotation;
  k.debut = 0;
  k.fin = 1;
  k.bool_check_inverse = 0;
  k.bool_check_ferme = -1;
  k.bool_check_colore = -1;
  k.bool_check_multiligne = 0;
  k.bool_check_Taquet = 0;
  k.bool_check_cote = 0;
  k.cota_taille = taille;
  k.cota_angle = 15;
  k.cota_taquet_superieur = k.cota_taquet_inferieur = 0;
  k.cota_taquet_sup_double = k.cota_taquet_inf_double = 0;
  k.cota_cote_position = 0;
  std::strncpy(d->name, "Axe", sizeof d->name - 1);
  d->calcul();
  if (c != nullptr)
    c->metalist::insert(d);
  else
    delete d;
}

// ---- x² ------------------------------------------------------------------------------------

void TDisque_window::fonction_x_puissance_2(std::int32_t mode) {
  if (is_aide_context(kAide)) return;
  TCalque* c = calque_actif();
  const bool fermer = MessageBox(hwindow, kQuestionFermer, kBoiteOuiNon) == kReponseOui;
  // D is the length of one unit, so the width of 1000 on either side of the centre covers 1, 2 or
  // 4 units.
  const double D = mode == HZR_PUISSANCE_DEUX_0_1 ? 1000 : mode == HZR_PUISSANCE_DEUX_0_2 ? 500 : 250;
  Tcourbe courbe;
  std::int32_t droite = 0, bas = 0;
  for (std::int32_t i = 0; i <= 2000; i += 10) {
    const double h = i - 1000;
    // The vertex lies at 1500, where h is 0. At h = 1000 the curve rises by 1000 for D = 1000,
    // giving e = 500, and by 4 times 500 for D = 500, giving e = -500.
    const double e = 1500 - (h / D) * (h / D) * D;
    const std::int32_t x = tw(i), y = tw(e);
    courbe.ajouter(x, y);
    // The first sample seeds the extremes, so the result does not depend on the initial zeros.
    // They give the lower right corner used for closing.
    droite = i == 0 ? x : std::max(droite, x);
    bas = i == 0 ? y : std::max(bas, y);
  }
  if (fermer) {
    // The pointer cannot be null here, since the loop adds a sample at i = 0. The contour goes to
    // the lower right corner, then below the first sample, then back to the origin; this must
    // precede poser, which gives the path away.
    Tforme_dessin* d = courbe.chemin();
    d->elements->add_ligne(droite - d->x, bas - d->y);
    d->elements->add_ligne(0, bas - d->y);
    d->elements->add_ligne(0, 0);
    d->Add_poly();
  }
  courbe.poser(c);
  Add_des_segments_axe(0, 1500, 1900, 1500, 100, 10);
  Add_des_segments_axe(1000, 100, 1000, 1400, 100, 15);
  Add_une_ligne_axe(0, 1500, 2000, 0, 400);
  Add_une_ligne_axe(1000, 1500, 0, -1500, 400);
  legende(c, 568, 9659, 855);
  // Without a layer the shapes were dropped: nothing to record.
  if (c != nullptr) Redraw(kUndoCarre);
}

void TDisque_window::cmfonction_x_puissance_2_intervale_0_2() { fonction_x_puissance_2(HZR_PUISSANCE_DEUX_0_2); }
void TDisque_window::cmfonction_x_puissance_2_intervale_0_4() { fonction_x_puissance_2(HZR_PUISSANCE_DEUX_0_4); }

// ---- 1/x -----------------------------------------------------------------------------------

namespace {

constexpr double kYReflechi = 3000 / kEchelle;  // 17045.4545...: the reflection of y about 1500

// One branch of 1/x over a = debut .. 1000 by 10, shifted by `decalage`
// (tenths of a millimetre added to a); `miroir_x` measures x leftwards,
// `miroir_y` reflects y about 1500.
void branche(TCalque* c, std::int32_t decalage, bool miroir_x, bool miroir_y) {
  const double cent_mm = _10mm_to_log_pouce(1000);
  Tcourbe courbe;
  for (std::int32_t a = 10; a <= 1000; a += 10) {
    // One unit of height is 200 tenths. With no shift, a = 200 gives 1500 - 1000 = 500 tenths, or
    // about 2841 after the division. Starting at a = 10 with shifts of zero or more keeps the
    // divisor positive.
    const double y = (1500 - 200 / ((a + decalage) / 1000.0)) / kEchelle;
    // Samples above the top of the page are dropped; unshifted, the first one kept is a = 140. The
    // test precedes the reflection, so mirrored branches keep the same samples.
    if (y <= 0) continue;
    const double x = a / kEchelle;
    courbe.ajouter(miroir_x ? cent_mm - x : cent_mm + x, miroir_y ? kYReflechi - y : y);
  }
  courbe.poser(c);
}

void axes_de_un_sur_x(TDisque_window& w) {
  w.Add_des_segments_axe(0, 1500, 1900, 1500, 100, 10);
  w.Add_des_segments_axe(1000, 100, 1000, 2900, 100, 15);
  w.Add_une_ligne_axe(0, 1500, 2000, 0, 400);
  w.Add_une_ligne_axe(1000, 3000, 0, -3000, 400);
}

}  // namespace

void TDisque_window::cmfonction_un_sur_x() {
  if (wmsg.col_dessin == nullptr) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  branche(c, 0, false, false);
  // Mirroring both axes draws the branch for negative x, 1/x being an odd function.
  branche(c, 0, true, true);
  const std::int32_t cent_mm = _10mm_to_log_pouce(1000);
  for (std::int32_t a = 100; a <= 900; a += 100) {
    const double y = (1500 - 200 / (a / 1000.0)) / kEchelle;
    c->Ds_Start_path(cent_mm + rnd(a / kEchelle), rnd(y));
    c->Ds_Add_cercle_elem(280);
    c->Ds_Close_path();
    c->Ds_Set_Fill_color(65280);
    c->Ds_Set_stroke_color(13923284);
    // Digits follow the quotient: none for 1/1, one for 1/2 and 1/5, eight for 1/7 and 1/9, and
    // three for the rest, such as 0.125 for 1/8.
    const std::int32_t decimales = a == 100 ? 0 : (a == 200 || a == 500) ? 1 : (a == 700 || a == 900) ? 8 : 3;
    c->Ds_Add_name_l_element("1/" + std::to_string(a / 100) + "=" +
                             Convertir_ce_flottant_en_string(1.0 / (a / 100.0), decimales));
    c->Ds_Add_ce_chemin();
  }
  axes_de_un_sur_x(*this);
  legende(c, 568, 9659, 856);
  Redraw(kUndoUnSurX);
}

void TDisque_window::cmfonction_variation_un_sur_x() {
  if (is_aide_context(kAide) || wmsg.col_dessin == nullptr) return;
  TCalque* c = wmsg.col_dessin->Get_calque_actif();
  if (c == nullptr) return;
  const std::uint32_t debut = Debut_de_la_construction();
  // The four families put the branch at upper right, lower right, lower left and upper left, with
  // ten shifts of 0 to 900 each, 40 curves in total. A larger shift flattens the curve and lets it
  // start nearer the axis: from a shift of 200, no sample is dropped.
  for (std::int32_t famille = 0; famille < 4; ++famille)
    for (std::int32_t k = 0; k <= 9; ++k)
      branche(c, 100 * k, famille == 2 || famille == 3, famille == 1 || famille == 2);
  axes_de_un_sur_x(*this);
  Terminer_avec_un_temps(*this, kUndoUnSurX, debut);
}

// ---- sin, cos, exp, ln ---------------------------------------------------------------------

void TDisque_window::fonction_trigonometrique(std::int32_t quelle) {
  if (is_aide_context(kAide)) return;
  TCalque* c = calque_actif();
  const bool ln = quelle == 3;
  // ln starts at 10 because the logarithm needs a positive argument; exp goes back to -1000, sin
  // and cos to -1900.
  const std::int32_t debut = quelle == 2 ? -1000 : ln ? 10 : -1900;
  const double dix_mm = _10mm_to_log_pouce(100);
  Tcourbe courbe;
  for (std::int32_t i = debut; i <= 1900; ++i) {
    // Samples every 10 up to 100, then every 50. Negative multiples pass too, as their remainder
    // is 0 in C++.
    if (!((i <= 100 && i % 10 == 0) || (i > 100 && i % 50 == 0))) continue;
    // The value 1900 maps to 5, so 380 tenths make one horizontal unit, against 200 for a vertical
    // one.
    const double u = i / 1900.0 * 5;
    const double f = quelle == 0 ? std::sin(u) : quelle == 1 ? std::cos(u) : quelle == 2 ? std::exp(u) : std::log(u);
    const double y = (1500 - f * 200) / kEchelle;
    // Cuts the curve at the top of the page: exp keeps i = 750, where it is about 7.2, and drops
    // 800, where 8.2 times 200 exceeds 1500.
    if (y <= 0) continue;
    courbe.ajouter(i / kEchelle + dix_mm, y);
  }
  // Nodes are relative to the origin, so moving y shifts the whole curve up. It must happen before
  // poser clears the path.
  if (ln && courbe.chemin() != nullptr) courbe.chemin()->y -= 740;
  courbe.poser(c);
  if (!ln) {
    Add_des_segments_axe(-1000, 1500, 1900, 1500, 100, 10);
    Add_des_segments_axe(100, 100, 100, 2500, 100, 15);
    Add_une_ligne_axe(-1000, 1500, 3000, 0, 400);
    Add_une_ligne_axe(100, 2500, 0, -2500, 400);
  } else {
    Add_des_segments_axe(0, 1500, 1900, 1500, 100, 10);
    Add_des_segments_axe(100, 1100, 100, 2500, 100, 15);
    Add_une_ligne_axe(0, 1500, 2000, 0, 400);
    Add_une_ligne_axe(100, 2500, 0, -1500, 400);
  }
  // Both tables are indexed by quelle in the order sin, cos, exp, ln, so it must stay between 0
  // and 3 and a new function needs an entry in each.
  static constexpr std::int32_t kTextes[4] = {888, 887, 886, 858};
  static constexpr std::int32_t kLabels[4] = {kUndoSinus, kUndoSinus, kUndoExp, kUndoLn};
  legende(c, 1136, 7386, kTextes[quelle]);
  if (c != nullptr) Redraw(kLabels[quelle]);
}

void TDisque_window::cmfonction_sin_x() { fonction_trigonometrique(0); }
void TDisque_window::cmfonction_cos_x() { fonction_trigonometrique(1); }
void TDisque_window::cmfonction_exp_x() { fonction_trigonometrique(2); }
void TDisque_window::cmfonction_ln_x() { fonction_trigonometrique(3); }

// ---- travée, torsade, Gauss ----------------------------------------------------------------

void TDisque_window::cmajouter_une_traver() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  // The dialog draws the bays of its list, again at each change; whatever
  // it answers, the row of 21 arrows of the "travée" follows.
  if (dialogues_des_fonctions.traver) dialogues_des_fonctions.traver(this, c);
  const std::int32_t dix_mm = _10mm_to_log_pouce(100);
  for (std::int32_t n = 0; n <= 20; ++n) {
    // Arrows stand one step apart, the step being the converted 100 tenths, and are two steps long
    // downwards.
    c->Ds_Start_path(1000 + n * dix_mm, 1000);
    c->Ds_Add_ligne(0, 2 * dix_mm);
    c->Ds_Add_arrow_to_finish(255);
    c->Ds_Add_ce_chemin();
  }
  Redraw(kUndoUnSurX);
}

void TDisque_window::cmajouter_une_torsade() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  // Draws two sines over the same length with a period of 250: i = 1 has a phase of 60 degrees and
  // a third of the amplitude, about 167; i = 3 has a phase of 180 degrees and the full 500.
  for (int i : {1, 3}) {
    c->Ds_Start_path(1000, 1000);
    for (int j = 0; j <= 6660; j += 20)
      c->Ds_Add_ligne(double(j), 500 * std::sin(i * std::numbers::pi / 3 + j / 1000.0 * 8 * std::numbers::pi) * i / 3);
    c->Ds_Add_ce_chemin();
  }
  Redraw(kUndoTorsade);
}

void TDisque_window::cmajouter_courbe_de_gauss() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr || !dialogues_des_fonctions.gauss) return;
  const std::uint32_t debut = Debut_de_la_construction();
  // The dialog's answer is not examined: the step is recorded after it returns, and the measured
  // time includes the time it stayed open.
  dialogues_des_fonctions.gauss(this, c);
  Terminer_avec_un_temps(*this, kUndoGauss, debut);
}
