/*
 * Adds a rigid arrow to a layer through a modal dialog that shows the result while its values
 * change. Each change removes the trial figures, reads the three fields and draws the arrow again
 * in the real layer. This relies on new figures being appended: whatever lies at or beyond the
 * count taken at construction belongs to the dialog. Cancel removes those figures, while OK leaves
 * them and the calling command selects the last one and redraws.
 */
#include "dialogs/position_fleche.h"

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // barre_d_outils_principale
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// Lives outside the dialog, so the last values read are still there at the next opening.
Trec_position_fleche rec_position_fleche;

namespace {
constexpr std::int32_t kNom = 1681;   // "D_POSIT_FLECHE"
constexpr std::int32_t kAide = 1500;
constexpr std::int32_t kUndo = 1556;  // "Une flèche rigide"
constexpr std::int32_t kBouton = 813;
constexpr std::int32_t kAppliquer = 1000;
}  // namespace

Tdial_position_fleche::Tdial_position_fleche(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, kNom, 0), un_calque_actif(calque) {
  Position_de_la_fleche = new TNumEdit_plus_moins(this, 101, 3, 0, 100, 0);
  Epaisseur_de_la_fleche = new TNumEdit_plus_moins(this, 102, 3, 0, 100, 0);
  Distance_de_la_fleche = new TNumEdit_plus_moins(this, 103, 3, 0, 100, 0);
  TransferBuffer = &rec_position_fleche;
  // The boundary between the layer's own figures and the trial ones: with 12 figures present,
  // indices 12 and up are the dialog's to delete.
  count_before = calque != nullptr ? calque->count() : 0;
}

void Tdial_position_fleche::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (TNumEdit_plus_moins* e : {Position_de_la_fleche, Epaisseur_de_la_fleche, Distance_de_la_fleche})
    e->Enable_Previent_ton_Parent(true);
  // Until this is set, change notices raised while the fields are being filled are ignored. The
  // command sent next draws the first arrow, so the dialog opens with a result already visible.
  pret = true;
  SendMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
}

void Tdial_position_fleche::remove_before_insert_or_undo() {
  TCalque* c = un_calque_actif;
  if (c == nullptr) return;
  // Goes from the end so that a removal does not shift the indices still to visit: with 12 before
  // and 14 now, it frees 13, then 12.
  for (std::int32_t i = c->count() - 1; i >= count_before; --i) c->atfree(i);
}

void Tdial_position_fleche::WMnum_edit_change(TMessage&) {
  if (hwindow != nullptr && pret) SendMessageA(hwindow, WM_COMMAND, kAppliquer, 0);
}

void Tdial_position_fleche::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // A zero high word means a button or menu command; control notifications such as EN_CHANGE carry
  // their code there.
  const bool commande = HIWORD(msg.WParam) == 0;
  // Done before the base class handles Cancel, because that call can close the dialog; the handle
  // test after it ends the handler in that case.
  if (commande && id == IDCANCEL && bool_modifier) remove_before_insert_or_undo();
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  // A typed value works as one moved by its spin button.
  if (HIWORD(msg.WParam) == EN_CHANGE && id >= 101 && id <= 103) {
    WMnum_edit_change(msg);
    return;
  }
  if (!commande || id != kAppliquer) return;
  // The previous trial goes first, otherwise every change of a value would leave one more arrow in
  // the layer.
  if (bool_modifier) remove_before_insert_or_undo();
  TransferData(TDirT_GetData);
  const Trec_position_fleche& r = rec_position_fleche;
  bool fait = false;
  LongBool bon = 0;
  if (un_calque_actif != nullptr) bon = un_calque_actif->Dessiner_une_fleche_rigide(fait, r.epaisseur, r.position, r.distance);
  // Judged by the layer's count and not by the drawing call's result, so anything that was added
  // is removed next time, even after a failure.
  bool_modifier = un_calque_actif != nullptr && un_calque_actif->count() > count_before;
  // OK is available only for values that gave an arrow. Disabling the apply button does not block
  // later edits, since they send its command directly and a valid value enables both again.
  Enable_win_item(IDOK, bon);
  Enable_win_item(kAppliquer, bon);
  if (TServices_de_la_fenetre* w = Fenetre_de_placement())
    if (w->Poignee() != nullptr) {
      InvalidateRect(w->Poignee(), nullptr, FALSE);
      // Repaints at once, so the drawing follows the fields while the modal dialog stays open.
      UpdateWindow(w->Poignee());
    }
}

void Effet_ligne_dessiner_une_fleche_rigide() {
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (w == nullptr || w->is_aide_context(kAide)) return;
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return;
  // The toolbar button is marked for as long as the dialog runs and released right after it,
  // whatever the result.
  if (barre_d_outils_principale != nullptr) SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, kBouton, 0xFFFF);
  Tdial_position_fleche d(w->Objet_fenetre(), c);
  const INT_PTR r = d.Execdialog(w->Poignee());
  if (barre_d_outils_principale != nullptr) SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, kBouton, 0);
  if (r == IDOK) {
    // The arrow is already in the layer from the last trial, so accepting it only selects it and
    // redraws with the operation's undo number; the other branch passes -1 instead.
    c->select_dernier();
    w->Redraw(kUndo);
  } else {
    w->Redraw(-1);
  }
}
