/*
 * Binds the controls of two dialogs to the records `trec_pava` and `rec_disribuer_la_selection`
 * through `TransferBuffer`, and works out how often the selection fits on the page.
 * `installer_le_dialogue_pavage` has to run beforehand: it sets the pointer that runs the tiling
 * dialog and the one that reads the page size. In the distribution dialog, `WMCOMMAND` leads to
 * `Ajuster_a_la_page`, which boxes the selected elements and passes the box to
 * `colonnes_et_lignes_pour_la_page`. The result goes into the two edits, not straight into the
 * record.
 */
#include "dialogs/pavage_dialogs.h"

#include <algorithm>  // min, max

#include "framework/num_edit.h"   // TNumEdit, TNumEdit_plus_moins
#include "framework/wcontrol.h"   // Tcheckbox
#include "model/calque.h"         // TCalque
#include "model/wformes2.h"       // trec_pava, rec_disribuer_la_selection, executer_dialogue_pavage
#include "platform/win/win.h"     // ShowWindow, SetWindowTextA
#include "view/services_de_la_fenetre.h"  // Disque_window_services, the page size

TPoint (*taille_de_la_page_en_twips)() = nullptr;

// ---- the tiling dialog

TpavaDialog::TpavaDialog(TWinbase* owner) : TDialog(owner, "DIALOG_PAVAGE", 1100) {
  // Creation order is the record's order.
  visible = new Tcheckbox(this, kIdVisible, 0);
  edit_decx = new TNumEdit(this, kIdDecx, 5, -5000, 5000, 0);
  edit_decy = new TNumEdit(this, kIdDecy, 5, -5000, 5000, 0);
  TransferBuffer = &trec_pava;
}

void TpavaDialog::Ok() {
  // The base class fills the record from the controls, so it has to run first; a `visible`
  // normalised earlier would be overwritten.
  TDialog::Ok();
  // The check box fills its four-byte slot with -1 or 0; the tiling reads
  // the word as 1 when checked.
  trec_pava.visible = trec_pava.visible != 0 ? 1 : 0;
  trec_pava.remplissage = 0;
}

std::int32_t executer_TpavaDialog(HWND owner) {
  TpavaDialog d(nullptr);
  return std::int32_t(d.Execdialog(owner));
}

void installer_le_dialogue_pavage() {
  executer_dialogue_pavage = &executer_TpavaDialog;
  // "Ajuster à la page" fits the drawing window's page.
  taille_de_la_page_en_twips = [] {
    return Disque_window_services() != nullptr ? TPoint{TServices_de_la_fenetre::largeur_page(), TServices_de_la_fenetre::hauteur_page()}
                                    : TPoint{0, 0};
  };
}

// ---- the distribution dialog

TDistribuer_Dialog::TDistribuer_Dialog(TWinbase* owner, TCalque* layer, bool for_divide)
    : ThelpDialog(owner, 1785, 302), ma_collection_plan(layer), mon_for_divide(for_divide) {
  num_hori_repetition = new TNumEdit_plus_moins(this, kIdColonnes, 3, 1, 999, 0);
  num_verti_repetition = new TNumEdit_plus_moins(this, kIdLignes, 3, 1, 999, 0);
  TransferBuffer = &rec_disribuer_la_selection;
}

void TDistribuer_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  if (!mon_for_divide) return;
  ShowWindow(GetItemHandle(kIdAjuster), SW_HIDE);
  SetWindowTextA(hwindow, "Diviser une image");
}

void TDistribuer_Dialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (msg.WParamLo() == kIdAjuster) Ajuster_a_la_page();
}

void colonnes_et_lignes_pour_la_page(const TRect& cadre, TPoint page, std::int32_t& colonnes, std::int32_t& lignes) {
  // Widened to 64 bits before subtracting, so edges far apart cannot overflow. With a page 12000
  // wide, a frame of 3500 gives 3 columns, and one of 13000 gives 0, raised to 1.
  const std::int64_t w = std::int64_t(cadre.right) - cadre.left, h = std::int64_t(cadre.bottom) - cadre.top;
  auto borne = [](std::int64_t v) { return std::int32_t(std::clamp<std::int64_t>(v, 1, 999)); };
  colonnes = w > 0 ? borne(page.x / w) : 1;
  lignes = h > 0 ? borne(page.y / h) : 1;
}

void TDistribuer_Dialog::Ajuster_a_la_page() {
  if (!ma_collection_plan || !taille_de_la_page_en_twips) return;
  // The box starts inside out, so the first element found replaces all four sides. `une` stays
  // false when there was none, and these start values then never reach the division.
  TRect u{2147483647, 2147483647, -2147483647, -2147483647};
  bool une = false;
  for (std::int32_t k = 0; k < ma_collection_plan->count_sel(); ++k)
    if (TForme* f = ma_collection_plan->formindex(k)) {
      u.left = std::min(u.left, f->rect.left);
      u.top = std::min(u.top, f->rect.top);
      u.right = std::max(u.right, f->rect.right);
      u.bottom = std::max(u.bottom, f->rect.bottom);
      une = true;
    }
  if (!une) return;
  std::int32_t c = 1, l = 1;
  colonnes_et_lignes_pour_la_page(u, taille_de_la_page_en_twips(), c, l);
  num_hori_repetition->Set_num_value(c, false, -1);
  num_verti_repetition->Set_num_value(l, false, -1);
}
