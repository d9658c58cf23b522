/*
 * Duplicates the selection, then lets a modal dialog place the copies at an offset from the
 * original frame. The copies are known by index alone: they are the elements from `count_before`
 * to the end of the layer, so nothing else may be added to or removed from that layer while the
 * dialog is open. Both typed and spun offsets end in command 4, which refreshes the two frame
 * labels and moves the copies. OK applies the offset once more and records an undo step, while
 * Cancel deletes the copies.
 */
#include "dialogs/deplacer_la_selection.h"

#include <algorithm>
#include <cstdio>  // snprintf

#include "dialogs/dial_info.h"            // the information dialog follows the copies
#include "dialogs/dialogue_attribut.h"  // Valeur_bornee
#include "dialogs/placement_commun.h"   // Calque_de_placement, Fenetre_de_placement
#include "foundation/relation.h"        // _10mm_to_log_pouce, log_pouce_to_10mm_real
#include "framework/num_edit.h"
#include "framework/repeindre_d_un_coup.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/win.h"
#include "view/disque_window.h"

// Twips are converted to tenths of a millimetre and divided by 100 to give centimetres: 567 twips
// are about 100 tenths, shown as "1.00".
std::string obtenir_ce_libeler_avec_ce_rectangle(const TRect& r) {
  auto cm = [](std::int32_t v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", log_pouce_to_10mm_real(v) / 100);
    return std::string(t);
  };
  return "( " + cm(r.left) + " ; " + cm(r.top) + " ; " + cm(r.right) + " ; " + cm(r.bottom) + " ) Cm";
}

TDialogue_deplacer_la_selection::TDialogue_deplacer_la_selection(TWinbase* owner, std::int32_t premier,
                                                                 const TRect& cadre, TCalque* calque)
    : TDialog(owner, "DO_DEPLACE", 0), un_calque(calque), ce_rect_before(cadre), count_before(premier) {
  int_dx = new TNumEdit_plus_moins(this, 1000, 5, -9999, 9999, 0);
  int_dy = new TNumEdit_plus_moins(this, 1001, 5, -9999, 9999, 0);
  checkbox_identique = new Tcheckbox(this, 1004, 0);
  rectangle_initial = new Tedit(this, 1002, 101, 0);
  rectangle_deplacer = new Tedit(this, 1003, 101, 0);
}

void TDialogue_deplacer_la_selection::Setupwindow() {
  TDialog::Setupwindow();
  int_dx->Set_num_value(0, false, 0);
  int_dy->Set_num_value(0, false, 0);
  int_dx->Enable_Previent_ton_Parent(true);
  int_dy->Enable_Previent_ton_Parent(true);
  // Posting the "apply" command fills the labels and puts the copies at offset 0 once the dialog
  // is running.
  Post_Commande(4, 0);
}

// The offset is absolute, not cumulative: the move is the wanted corner minus the corner where the
// copies are now. With an initial left of 1000 and dx = 200, copies still at 1000 move by 200; a
// second call finds them at 1200 and moves them by 0.
void TDialogue_deplacer_la_selection::Effectuer_le_deplacement() {
  TCalque* c = un_calque;
  // Without an element at or after `count_before` there is no copy to place.
  if (c == nullptr || count_before >= c->count()) return;
  TRect B{0, 0, 0, 0};
  bool premier = true;
  for (std::int32_t i = count_before; i < c->count(); ++i)
    if (TForme* f = c->forme(i)) {
      const std::int32_t l = f->left(), t = f->top();
      B.left = premier ? l : std::min(B.left, l);
      B.top = premier ? t : std::min(B.top, t);
      premier = false;
    }
  const std::int32_t dx = _10mm_to_log_pouce(double(Valeur_bornee(int_dx)));
  const std::int32_t dy = _10mm_to_log_pouce(double(Valeur_bornee(int_dy)));
  const std::int32_t mx = ce_rect_before.left + dx - B.left, my = ce_rect_before.top + dy - B.top;
  for (std::int32_t i = count_before; i < c->count(); ++i)
    if (TForme* f = c->forme(i)) f->deplace(mx, my);
  // The selection's frame is computed again after the move, before the information dialog shows
  // coordinates.
  c->cherche_le_cadre();
  // The information dialog shows where the copies went.
  if (Tdial_edit_forme* info = Dialogue_information()) {
    info->Affiche_coordonne();
    info->Affiche_couleur();
  }
  Repeindre_le_dessin_d_un_coup();
  // UpdateWindow paints these controls at once instead of waiting for the message queue to run
  // dry, so the numbers keep up with a run of quick changes.
  for (Tcontrol* k : {static_cast<Tcontrol*>(int_dx), static_cast<Tcontrol*>(int_dy),
                      static_cast<Tcontrol*>(checkbox_identique)})
    if (k->hwindow != nullptr) UpdateWindow(k->hwindow);
  if (Tdial_edit_forme* info = Dialogue_information()) info->Selection_changer();
}

void TDialogue_deplacer_la_selection::Supprimer_les_copies() {
  TCalque* c = un_calque;
  if (c == nullptr) return;
  // The selection refers to elements by index, so it is emptied before those elements go.
  c->vide_selection();
  // Deleting from the end leaves the indexes still to be visited unchanged.
  for (std::int32_t i = c->count() - 1; i >= count_before; --i) c->atfree(i);
  if (TDisque_window* w = Fenetre_de(Fenetre_de_placement())) w->Redraw(-1);
}

// Applying or deleting the copies comes before the base class, which handles the closing for OK
// and Cancel. The typed offset comes after it, once the notification has been processed.
void TDialogue_deplacer_la_selection::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const bool commande = HIWORD(msg.WParam) == 0;
  if (commande && (id == IDOK || id == 4) && hwindow != nullptr) {
    const std::int32_t dx = _10mm_to_log_pouce(double(Valeur_bornee(int_dx)));
    const std::int32_t dy = _10mm_to_log_pouce(double(Valeur_bornee(int_dy)));
    SetDlgItemTextA(hwindow, 1002, obtenir_ce_libeler_avec_ce_rectangle(ce_rect_before).c_str());
    const TRect d{ce_rect_before.left + dx, ce_rect_before.top + dy, ce_rect_before.right + dx,
                  ce_rect_before.bottom + dy};
    SetDlgItemTextA(hwindow, 1003, obtenir_ce_libeler_avec_ce_rectangle(d).c_str());
    Effectuer_le_deplacement();
  }
  if (commande && id == IDCANCEL) Supprimer_les_copies();
  TDialog::WMCOMMAND(msg);
  // A typed offset works as one moved by its spin button.
  if (HIWORD(msg.WParam) == EN_CHANGE && (id == 1000 || id == 1001) && hwindow != nullptr) {
    // WMnum_edit_change expects the bare control id in WParam, without the notification code in
    // the high word.
    TMessage m = msg;
    m.WParam = WPARAM(id);
    WMnum_edit_change(m);
  }
}

// The link works one way: with the box checked, a change of dx is copied to dy, while a change of
// dy leaves dx alone. Comparing first avoids setting dy again to the value it already has.
void TDialogue_deplacer_la_selection::WMnum_edit_change(TMessage& msg) {
  if (checkbox_identique->GetCheck() && std::int32_t(msg.WParam) == 1000 &&
      Valeur_bornee(int_dy) != Valeur_bornee(int_dx))
    int_dy->Set_num_value(Valeur_bornee(int_dx), false, 0);
  if (hwindow != nullptr) SendMessageA(hwindow, WM_COMMAND, 4, 0);
}

void menu_editer_Dupliquer_decalage() {
  TDisque_window* w = Fenetre_de(Fenetre_de_placement());
  TCalque* c = Calque_de_placement();
  if (w == nullptr || c == nullptr || c->count_sel() == 0) return;
  // rect_select is read just below and must be current. It is copied before the duplication, so
  // that it describes the originals.
  c->cherche_le_cadre();
  const TRect cadre{c->rect_select->left(), c->rect_select->top(), c->rect_select->right(),
                    c->rect_select->bottom()};
  const std::int32_t premier = c->count();
  w->menu_editer_Dupliquer();
  // An unchanged count means that nothing was duplicated, so there is nothing to place or record.
  if (c->count() == premier) return;
  TDialogue_deplacer_la_selection d(w, premier, cadre, c);
  if (d.Execdialog(w->hwindow) == IDOK) Enregistrer_le_placement("Déplacer");
  // This runs after Cancel as well, because the selection has changed in both cases.
  w->Selection_changer(true, T_afficher, T_Set_dirty);
}
