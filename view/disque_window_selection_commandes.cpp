// Short commands on the selection: assembling the selected paths into one
// (730) and taking one apart (731), squaring the selected elements (10220),
// the letter spacing of a text block widened or narrowed by a step the
// held keys choose (10207, 10208), and the style clipboard: the look of the
// first selected element copied (234) and pasted on every selected element
// (235); and the list of the selected indexes shown in a window (205).

#include <algorithm>  // max

#include "foundation/touches.h"  // touche
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/style_clipboard.h"  // copier_le_style, coller_le_style, style_copier
#include "model/tforme_textes.h"  // TForme_bloc_de_true_type
#include "framework/status_line.h"  // Unit_status
#include "platform/win/win.h"     // GetKeyState
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/fenetre_de_la_selection.h"  // Afficher_la_selection
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

constexpr std::int32_t kUndoAssembler = 1316;  // "Assembler"
constexpr std::int32_t kCopierLeStyle = 1890;  // "Copier le style"
constexpr std::int32_t kCollerLeStyle = 1337;  // "Coller le style", also the undo step's label
constexpr std::int32_t kAucunObjet = 8228;     // "Aucun objet sélectionné."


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

// The look of the first selected element goes to the style clipboard.
void copier_le_style_de_la_selection(TDisque_window& w, std::int32_t) {
  TCalque* c = w.calque_actif();
  TForme* f = c != nullptr && c->count_sel() > 0 ? c->first_selection() : nullptr;
  if (f == nullptr) {
    Unit_status::Show_a_message_loadstring(kAucunObjet);
    return;
  }
  copier_le_style(f);
  Unit_status::Show_a_message_loadstring(kCopierLeStyle);
}

// Every selected element takes the copied look, in one undo step. Before
// any copy the command is not offered: the clipboard's empty record would
// turn every selected element black and without line.
void coller_le_style_sur_la_selection(TDisque_window& w, std::int32_t) {
  if (!style_copier) return;
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) {
    Unit_status::Show_a_message_loadstring(kAucunObjet);
    return;
  }
  bool colle = false;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (TForme* f = c->formindex(i)) {
      coller_le_style(f);
      colle = true;
    }
  if (colle) w.Redraw(kCollerLeStyle);
}

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdAfficherLaSelection, kCmdAfficherLaSelection, Afficher_la_selection},
    {kCmdCopierLeStyle, kCmdCopierLeStyle, copier_le_style_de_la_selection},
    {kCmdCollerLeStyle, kCmdCollerLeStyle, coller_le_style_sur_la_selection},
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
    const std::int32_t avant = b->justification;
    b->justification = std::max(0, b->justification + sens * Pas_de_justification());
    // One undo step, labelled as the menu item, when the spacing changed:
    // it had none.
    if (b->justification != avant && wmsg.col_dessin != nullptr)
      wmsg.col_dessin->Annul_String(sens > 0 ? "Plus" : "Moins");
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::justification_des_bloc_de_texte__plus() { Changer_la_justification(1); }
void TDisque_window::justification_des_bloc_de_texte__moins() { Changer_la_justification(-1); }
