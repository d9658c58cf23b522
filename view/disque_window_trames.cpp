// Screens, bicubic surfaces, walls and textures of the selection: the kind
// of cell of a screen (720..726, 892..894) and its wire-frame switch
// (10196), the filling of a bicubic surface turned over (715) or shaded
// from its four corner colours with their chooser (728), its guides through
// the control points (9925), the wall
// thickness of a path (1800..1820, "0 mm" .. "20 mm"), the textures
// removed (875), and the screen's colour effects (52..57) with their
// keep-the-lightness switch (49).

#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/wutil_system.h"  // bip
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/wformes2_bicubic.h"
#include "view/dialogues_de_la_vue.h"  // Afficher_les_quatre_couleurs
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::uint16_t kAideTrames = 1113;
constexpr std::int32_t kUndoSansTexture = 1717;  // "Annuler le style de ligne", as designed

void trame(TDisque_window& w, std::int32_t id) { w.Avec_les_trames(id); }
void bicubique(TDisque_window& w, std::int32_t id) { w.Affiche_le_dialogue_quatre_couleurs(id); }
void murette(TDisque_window& w, std::int32_t id) { w.Attribuer_une_murette(id); }
// The one selected bicubic surface puts a horizontal and a vertical guide
// through its control points.
void guides_de_la_surface(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  if (auto* s = dynamic_cast<tforme_bicubic*>(c->formindex(0))) s->ajouter_des_guides();
}
void sans_texture(TDisque_window& w, std::int32_t) { w.Popup_Supprimer_la_texture(); }

// ---- the colour effects of a screen ----------------------------------------------------------

constexpr std::int32_t kPeriodeDuMenu = 3;  // the effect dialog asks it; the menu and the tiles take 3
constexpr std::int32_t kUndoTrame = 4198;   // "Trame"

void ajouter_aux_trames(TDisque_window& w, std::int32_t) {
  if (w.is_aide_context(kAideTrames)) return;
  w.bool_add_aux_trames = w.bool_add_aux_trames ? 0 : -1;
}

// The effect on the last selected screen, adding to each dot's lightness
// while "Ajouter aux trames" is on. The dots' colours are lost otherwise,
// so the change is one undo step.
void effet_de_trame(TDisque_window& w, std::int32_t id) {
  if (w.is_aide_context(kAideTrames)) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr) return;
  auto* b = dynamic_cast<tforme_buffer*>(c->last_selection());
  if (b == nullptr) {
    bip();
    return;
  }
  const bool garder = w.bool_add_aux_trames != 0;
  switch (id) {
    case 57: b->Trame_wriked(garder); break;
    case 56: b->Trame_leopard(kPeriodeDuMenu, garder); break;
    case 55: b->Trame_Mouche(kPeriodeDuMenu, garder); break;
    case 54: b->Trame_Spray(kPeriodeDuMenu, garder); break;
    case 53: b->Trame_silied(garder); break;
    default: b->Trame_bandeau(garder); break;
  }
  b->calcul();
  w.Redraw(kUndoTrame);
}

const Tcommande_du_second_etage kCommandes[] = {
    {720, 726, trame},
    {892, 894, trame},
    {kCmdTrameFiliaire, kCmdTrameFiliaire, trame},
    {kCmdInverserRemplissage, kCmdInverserRemplissage, bicubique},
    {kCmdQuatreCouleurs, kCmdQuatreCouleurs, bicubique},
    {kCmdGuidesDeLaSurface, kCmdGuidesDeLaSurface, guides_de_la_surface},
    {kCmdMurette, kCmdMurette + kNombreDeMurettes - 1, murette},
    {kCmdSupprimerLaTexture, kCmdSupprimerLaTexture, sans_texture},
    {kCmdAjouterAuxTrames, kCmdAjouterAuxTrames, ajouter_aux_trames},
    {kCmdEffetBandeau, kCmdEffetWriked, effet_de_trame},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_trames() { return kCommandes; }

bool Sorte_de_trame(std::int32_t id, T_Kind_Of_Trame& sorte) {
  switch (id) {
    case 720: sorte = KOT_carre; return true;
    case 721: sorte = KOT_cercle; return true;
    case 722: sorte = KOT_losange; return true;
    case 894: sorte = KOT_Etoile; return true;
    case 892: sorte = KOT_Etoile_variant; return true;
    case 893: sorte = KOT_Fondus; return true;
    case 723: sorte = KOT_Relier_hori; return true;
    case 724: sorte = KOT_relier_total; return true;
    case 725: sorte = KOT_relier_ligne_vertical; return true;
    case 726: sorte = KOT_rectangle; return true;
    default: return false;
  }
}

void TDisque_window::Avec_les_trames(std::int32_t id) {
  if (is_aide_context(kAideTrames)) return;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  auto* b = dynamic_cast<tforme_buffer*>(c->last_selection());
  if (b == nullptr) {
    bip();
    return;
  }
  T_Kind_Of_Trame sorte = KOT_carre;
  bool change = true;
  if (id == kCmdTrameFiliaire)
    b->filiaire = !b->filiaire;
  else if (Sorte_de_trame(id, sorte) && b->Kind_of_trame != sorte)
    b->Kind_of_trame = sorte;
  else
    change = false;
  Set_dirty();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  // One undo step "Trame": the change went in without any, so the next undo
  // took it back with the edit before it.
  if (change && wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action(4198, TK_Afficher_le_temps);
}

void TDisque_window::Affiche_le_dialogue_quatre_couleurs(std::int32_t id) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* s = dynamic_cast<tforme_bicubic*>(c->formindex(0));
  if (s == nullptr) return;
  if (id == kCmdInverserRemplissage) {
    s->remplir = !s->remplir;
    s->bool_quatre_couleur = false;
  } else if (id == kCmdQuatreCouleurs) {
    s->bool_quatre_couleur = true;
    if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Afficher_les_quatre_couleurs(this, s);
  }
  Invalidate();
}

void TDisque_window::Attribuer_une_murette(std::int32_t id) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(0));
  if (d == nullptr) return;
  // The entry of k millimetres gives a wall of k half-millimetres.
  d->attrib_murette = _10mm_to_log_pouce(double(id - kCmdMurette) * 10 / 2);
  d->calcul();
  Invalidate();
}

void TDisque_window::Popup_Supprimer_la_texture() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = c->count_sel() - 1; i >= 0; --i)
    if (TForme* f = c->formindex(i)) f->texture.clear();
  Redraw(kUndoSansTexture);
}
