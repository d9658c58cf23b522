// Short commands on the selection: assembling the selected paths into one
// (730) and taking one apart (731), squaring the selected elements (10220),
// and the letter spacing of a text block widened or narrowed by a step the
// held keys choose (10207, 10208).

#include <algorithm>  // max

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"  // TForme_bloc_de_true_type
#include "platform/win/win.h"     // GetKeyState
#include "view/disque_window.h"
#include "view/disque_window_etage.h"

namespace {

constexpr std::int32_t kUndoAssembler = 1316;  // "Assembler"

bool touche(int vk) { return GetKeyState(vk) < 0; }

void commande(TDisque_window& w, std::int32_t id) {
  switch (id) {
    case kCmdAssembler: w.Menu_popup_assembler(); break;
    case kCmdDesassembler: w.Menu_popup_desassembler(); break;
    case kCmdSurfaceCarree: w.Transformer_cette_selection_en_forme_d_une_surface_carre(); break;
    case kCmdJustificationPlus: w.justification_des_bloc_de_texte__plus(); break;
    case kCmdJustificationMoins: w.justification_des_bloc_de_texte__moins(); break;
    default: break;
  }
}

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdAssembler, kCmdDesassembler, commande},
    {kCmdSurfaceCarree, kCmdSurfaceCarree, commande},
    {kCmdJustificationPlus, kCmdJustificationMoins, commande},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_de_la_selection() { return kCommandes; }

std::int32_t Pas_de_justification() {
  if (touche(VK_RSHIFT)) return 5;
  const bool controle = touche(VK_CONTROL), majuscule = touche(VK_SHIFT) || touche(VK_LSHIFT);
  if (controle && majuscule) return 10;
  if (controle) return 25;
  if (majuscule) return 255;
  return 50;
}

void TDisque_window::Menu_popup_assembler() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count() < 2) return;
  if (c->assembler_formes(hwindow) != 0) Redraw(kUndoAssembler);
}

void TDisque_window::Menu_popup_desassembler() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  c->desassembler(hwindow, wmsg.col_dessin);
  Invalidate();
}

void TDisque_window::Transformer_cette_selection_en_forme_d_une_surface_carre() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (TForme* f = c->formindex(i)) f->Transformer_cette_selection_en_forme_d_une_surface_carre();
  Invalidate();
  Update();
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action_avec_une_chaine("Carré", TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Changer_la_justification(std::int32_t sens) {
  TCalque* c = calque_actif();
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  if (f != nullptr && typeid(*f) == typeid(TForme_bloc_de_true_type)) {
    auto* b = static_cast<TForme_bloc_de_true_type*>(f);
    // A letter spacing below zero would overlap the characters: it stops at 0.
    b->justification = std::max(0, b->justification + sens * Pas_de_justification());
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::justification_des_bloc_de_texte__plus() { Changer_la_justification(1); }
void TDisque_window::justification_des_bloc_de_texte__moins() { Changer_la_justification(-1); }
