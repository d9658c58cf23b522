// The drawing window's style handlers: line styles by command, the line
// width set precisely, the outline colour, the selection by colour, and
// the colour dropped on an element (WM_USER+40 fill, WM_USER+41 pen).
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes2.h"                // tforme_groupe: groups, interpolations, symmetries
#include "model/view_mapping.h"             // my_dptolp
#include "view/disque_window.h"
#include "view/disque_window_commandes.h"  // couleur_deposee

namespace {
constexpr std::int32_t kUndoStyleDeLigne = 1499;
constexpr std::int32_t kUndoEpaisseur = 1500;  // "Épaisseur de ligne"
constexpr const char* kUndoContour = "Couleur du contour";
constexpr const char* kUndoRemplissage = "Couleur de remplissage";

// The width on an element, and on every member of a group (interpolations
// and symmetries are groups), the group's own width following its widest member.
bool epaisseur_de(TForme* f, std::int32_t largeur) {
  if (f == nullptr) return false;
  if (auto* g = dynamic_cast<tforme_groupe*>(f)) {
    bool change = false;
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) change = epaisseur_de(g->membre(i), largeur) || change;
    g->cherche_epaisseur();
    return change;
  }
  if (f->epaisseur == largeur) return false;
  f->set_stroke_width(largeur);
  return true;
}
}  // namespace

bool Est_un_style_de_ligne(std::int32_t id) { return (id >= 570 && id <= 574) || (id >= 754 && id <= 758); }

void TDisque_window::Change_style_ligne(std::int32_t id, bool enregistrer) {
  TCalque* c = calque_actif();
  if (c == nullptr || !Est_un_style_de_ligne(id)) return;
  static const std::int32_t styles[5] = {0, 1, 3, 4, 2};          // 570..574
  static const std::int32_t seconds[5] = {0, 2, 1, 3, 4};         // 754..758
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    if (id <= 574)
      f->Set_style_line(styles[id - 570]);
    else
      f->Appliquer_un_parametre(Tchoose_second_style, seconds[id - 754], 0);
  }
  Invalidate();
  if (enregistrer) Redraw(kUndoStyleDeLigne);
}

void TDisque_window::Set_ligne_epaisseur_precisement(std::int32_t largeur, bool enregistrer) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool change = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) change = epaisseur_de(c->formindex(k), largeur) || change;
  if (!change) return;
  if (enregistrer)
    Redraw(kUndoEpaisseur);
  else
    Invalidate();
}

void TDisque_window::Appliquer_a_la_selection(COLORREF couleur, bool remplissage) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* f = c->formindex(k);
    if (f == nullptr) continue;
    if (remplissage)
      f->Set_brush(couleur);
    else
      f->Set_couleur_pinceau(couleur);
  }
  Redraw(-1);
  wmsg.col_dessin->Annul_Action_avec_une_chaine(remplissage ? kUndoRemplissage : kUndoContour, TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Apposer_un_contour(COLORREF couleur) { Appliquer_a_la_selection(couleur, false); }
void TDisque_window::Apposer_un_remplissage(COLORREF couleur) { Appliquer_a_la_selection(couleur, true); }

void TDisque_window::Selection_couleur(COLORREF couleur, bool par_le_pinceau, bool ajouter) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  if (!ajouter) c->vide_selection();
  for (std::int32_t i = 0; i < c->count(); ++i) {
    auto* f = dynamic_cast<TForme*>(c->at(i));
    if (f == nullptr) continue;
    const COLORREF sienne = par_le_pinceau ? f->couleur_pinceau : f->brush1.lbColor;
    if (sienne == couleur && !c->col_select->Is_found_this_index(i)) c->col_select->Add_index(i);
  }
  c->sel_calcul();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

// The point (client pixels, x low word, y high word) in twips; the element
// under it takes the dropped colour.
void TDisque_window::Deposer_la_couleur(TMessage& msg, bool remplissage) {
  msg.Result = 0;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  TPoint p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  if (hwindow != nullptr) my_dptolp(hwindow, &p, 1);
  TRect r{0, 0, 0, 0};
  const bool change = remplissage ? c->set_painture(p, couleur_deposee, r) : c->set_pinceau(p, couleur_deposee, r);
  if (!change) return;
  msg.Result = 1;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::wmset_painture(TMessage& msg) { Deposer_la_couleur(msg, true); }
void TDisque_window::wmset_pinceau(TMessage& msg) { Deposer_la_couleur(msg, false); }
