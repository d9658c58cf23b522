// The drawing window's commands on the ends and strokes of the selected
// path shapes: dimension marks, end marks, line and spline effects,
// progressive strokes, and the spiral of growing figures.
#include <cstdint>
#include <typeinfo>

#include "foundation/relation.h"    // _10mm_to_log_pouce
#include "framework/help_dialogs.h" // ThelpDialog
#include "framework/num_edit.h"     // TNumEdit
#include "framework/wcontrol.h"     // Tradiobutton
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "view/disque_window_base.h"

namespace {

constexpr std::int32_t kAideEffetLigne = 1500;
constexpr std::int32_t kAideEffetSpline = 1501;
constexpr std::int32_t kUndoCotation = 1336;         // "La cotation"
constexpr std::int32_t kUndoAucunEffet = 1727;       // "Aucun effet sur les splines"
constexpr std::int32_t kUndoFlecheDouble = 1728;     // "Une flèche double"
constexpr std::int32_t kUndoEpaisseurSpline = 1729;  // "Une épaisseur spline"
constexpr std::int32_t kUndoRubalise = 1395;         // "L'affichage en rubalise"
constexpr std::int32_t kUndoEffetsSplines = 1555;    // "Effets sur les splines"
constexpr std::int32_t kUndoSpirale = 1382;          // "La spirale"

// The selected elements that are exactly path shapes (a subclass is not
// one), in selection order.
template <class F>
bool pour_chaque_chemin(TCalque* calque, F f) {
  if (calque == nullptr) return false;
  bool fait = false;
  for (std::int32_t k = 0; k <= calque->pred_count_sel(); ++k) {
    TForme* e = calque->formindex(k);
    if (e == nullptr || typeid(*e) != typeid(Tforme_dessin)) continue;
    f(*static_cast<Tforme_dessin*>(e));
    fait = true;
  }
  return fait;
}

// The line effects 64..67: plain stroke, and the marks at each end.
void effet_de_ligne(TDisque_window_base& w, bool taille, std::int32_t debut, std::int32_t fin, std::int32_t label) {
  if (w.is_aide_context(kAideEffetLigne)) return;
  const bool fait = pour_chaque_chemin(w.calque_actif(), [&](Tforme_dessin& d) {
    d.mode_tracer = TDM_Ligne;
    if (taille) d.cotation.cota_taille = _10mm_to_log_pouce(88);
    d.cotation.debut = debut;
    d.cotation.fin = fin;
    d.calcul();
  });
  if (fait) w.Redraw(label);
}

// The stroke modes applied by the layer to every selected point-array shape.
void effet_de_spline(TDisque_window_base& w, TDM_Tracer mode, std::int32_t label, bool enregistrer) {
  // A preview from the menu never leaves help mode.
  if (enregistrer && w.is_aide_context(kAideEffetSpline)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  if (c->Set_effet_spline(mode)) w.Redraw(enregistrer ? label : -1);
}

void ligne_progressive(TDisque_window_base& w, bool amenuise) {
  if (w.is_aide_context(kAideEffetSpline)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  const std::int32_t n0 = c->count();
  bool fait = false;
  for (std::int32_t k = c->pred_count_sel(); k >= 0; --k) {
    TForme* f = c->formindex(k);
    if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) continue;
    auto* e = static_cast<Tforme_dessin*>(f);
    if (!e->listtabpt || e->listtabpt->count() == 0) continue;
    e->listtabpt->Dessiner_une_ligne_progressive(c, e->epaisseur, e->epaisseur_seconde, amenuise, false,
                                                 e->couleur_pinceau ^ 0xFFFFFFu);
    fait = true;
  }
  c->vide_selection();
  for (std::int32_t i = n0; i < c->count(); ++i) c->addindex(i);
  if (fait || amenuise) w.Redraw(kUndoEffetsSplines);
}

// ---- the spiral dialog --------------------------------------------------------------------

#pragma pack(push, 1)
struct Trec_spirale {
  std::int32_t nombre;
  std::int32_t quarts;
  LongBool cercle;
  LongBool carre;
  LongBool losange;
};
#pragma pack(pop)

class TSpirale_Dialog : public ThelpDialog {
 public:
  explicit TSpirale_Dialog(TWinbase* owner) : ThelpDialog(owner, 1638, 1106) {
    new TNumEdit(this, 200, 3, 2, 80, 6204);
    new TNumEdit(this, 201, 3, 2, 100, 6205);
    new Tradiobutton(this, 301, 6232);
    new Tradiobutton(this, 302, 6233);
    new Tradiobutton(this, 303, 6234);
  }
};

}  // namespace

// ---- dimension marks ------------------------------------------------------------------------

void TDisque_window_base::Ajouter_des_cotations_avec_des_fleche_incurver() {
  const bool fait = pour_chaque_chemin(calque_actif(), [](Tforme_dessin& d) {
    d.cotation.bool_check_ferme = -1;
    d.cotation.bool_check_colore = -1;
    d.cotation.bool_check_incurver = -1;
    d.calcul();
  });
  if (!fait) return;
  Redraw(kUndoCotation);
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->cherche_le_cadre();
}

void TDisque_window_base::Ajouter_des_cotations_sur_tous_les_segments() {
  const bool fait = pour_chaque_chemin(calque_actif(), [](Tforme_dessin& d) {
    d.cotation.bool_check_multiligne = -1;
    // A path without dimension ends (a rectangle just drawn) would show
    // nothing, the step recorded all the same: it takes an arrow at both
    // ends of each segment, the marks' own size and angle.
    if (d.cotation.debut == 0 && d.cotation.fin == 0) {
      d.cotation.debut = d.cotation.fin = 1;
      d.cotation.cota_taille = _10mm_to_log_pouce(80);
      d.cotation.cota_angle = 16;
    }
    d.calcul();
  });
  if (fait) Redraw(kUndoCotation);
}

void TDisque_window_base::Utiliser_les_extremiter_suivante(std::int32_t id) {
  // debut, fin, closed, filled: filled heads are also curved.
  struct Tfin {
    std::int32_t debut, fin;
    bool ferme, colore;
  };
  static constexpr Tfin kFins[9] = {{0, 1, false, false}, {0, 1, true, false}, {0, 1, true, true},
                                    {1, 0, false, false}, {1, 0, true, false}, {1, 0, true, true},
                                    {1, 1, false, false}, {1, 1, true, false}, {1, 1, true, true}};
  const bool fait = pour_chaque_chemin(calque_actif(), [id](Tforme_dessin& d) {
    d.cotation.cota_taille = _10mm_to_log_pouce(80);
    d.cotation.cota_angle = 16;
    if (id >= 767 && id <= 775) {
      const Tfin& f = kFins[id - 767];
      d.cotation.debut = f.debut;
      d.cotation.fin = f.fin;
      d.cotation.bool_check_ferme = f.ferme ? -1 : 0;
      d.cotation.bool_check_colore = f.colore ? -1 : 0;
      if (f.colore) d.cotation.bool_check_incurver = -1;
    }
    d.calcul();
  });
  if (fait) Redraw(kUndoCotation);
}

// ---- line and spline effects ------------------------------------------------------------------

void TDisque_window_base::Effet_ligne_dessiner_aucun_effet_sur_les_spline() {
  effet_de_ligne(*this, false, 0, 0, kUndoAucunEffet);
}
void TDisque_window_base::Effet_ligne_dessiner_une_fleche_simple() { effet_de_ligne(*this, true, 0, 11, kUndoCotation); }
void TDisque_window_base::Effet_ligne_spline_ajouter_une_epaisseur() {
  effet_de_ligne(*this, true, 0, 13, kUndoEpaisseurSpline);
}
void TDisque_window_base::Effet_ligne_dessiner_une_fleche_double() {
  effet_de_ligne(*this, true, 11, 11, kUndoFlecheDouble);
}

void TDisque_window_base::Effet_spline_dessiner_un_rubalize(bool enregistrer) {
  effet_de_spline(*this, TDM_rubalise, kUndoRubalise, enregistrer);
}
void TDisque_window_base::Effet_spline_dessiner_epaissir(bool enregistrer) {
  effet_de_spline(*this, TDM_Epaissir, kUndoEffetsSplines, enregistrer);
}
void TDisque_window_base::Effet_spline_dessiner_un_empenage(bool enregistrer) {
  effet_de_spline(*this, TDM_Empennage, kUndoEffetsSplines, enregistrer);
}
void TDisque_window_base::Effet_spline_dessiner_une_fleche() {
  effet_de_spline(*this, TDM_Flecher, kUndoEffetsSplines, true);
}
void TDisque_window_base::Effet_Spline_dessiner_une_fleche_plus_que_rigide() {
  effet_de_spline(*this, TDM_Flecher_rigide, kUndoEffetsSplines, true);
}

bool TDisque_window_base::Apercu_d_un_effet_spline(std::int32_t id) {
  switch (id) {
    case 633: Effet_spline_dessiner_un_rubalize(false); return true;
    case 10346: Effet_spline_dessiner_epaissir(false); return true;
    case 10345: Effet_spline_dessiner_un_empenage(false); return true;
    default: return false;
  }
}

void TDisque_window_base::Effet_spline_dessiner_une_ligne_progressive() { ligne_progressive(*this, false); }
void TDisque_window_base::Effet_spline_dessiner_une_ligne_qui_samenuise() { ligne_progressive(*this, true); }

// ---- spiral -------------------------------------------------------------------------------------

void TDisque_window_base::Effets_ligne_dessin_spirale() {
  if (is_aide_context(kAideEffetLigne)) return;
  // The record starts again from its defaults at every call.
  Trec_spirale rec{32, 4, -1, 0, 0};
  TSpirale_Dialog d(this);
  d.TransferBuffer = &rec;
  if (d.Execdialog(hwindow) != 1) return;
  const type_de_figure_choisir figure = rec.carre ? TDF_carre : rec.losange ? TDF_losange : TDF_cercle;
  if (TCalque* c = calque_actif()) c->ajouter_le_dessin_d_une_spirale(rec.nombre, rec.quarts, figure);
  Redraw(kUndoSpirale);
}
