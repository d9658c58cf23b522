/*
 * Runs the dialog that adds a glow to the selected elements and keeps a live preview of it in the
 * layer. Everything rests on compte, the element count at opening: elements from that index on are
 * taken as the glow. Reconstruire reads the controls, deletes that tail and lets the selected
 * elements append a new one; Cancel deletes the tail, and Ok can select it.
 */
#include "dialogs/my_chemin.h"

#include <string>

#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/o_tabpt_figures.h"  // TR_Transparent_Methode
#include "model/wformes.h"
#include "platform/win/controls.h"  // BST_CHECKED, SB_ENDSCROLL
#include "platform/win/win.h"

Trec_lumineux rec_lumineux;

td_lumineux::td_lumineux(TWinbase* owner, TCalque* collection_)
    : TaideDialog(owner, "D_LUMINEUX", 1502), collection(collection_) {
  Bouton_Ok_Annul_aide(this);
  new TscrollBar(this, 101, 0);
  new TscrollBar(this, 102, 0);
  new Tradiobutton(this, 200, 0);
  new Tradiobutton(this, 201, 0);
  new Tradiobutton(this, 202, 0);
  new Tcheckbox(this, 301, 0);
  new Tcheckbox(this, 302, 0);
  // Both scroll bars restart at their defaults at each opening, while the other options keep their
  // last values. The controls above follow the field order of the record.
  rec_lumineux.etapes = TScrollBarTransfer{1, 256, 50};
  rec_lumineux.distance = TScrollBarTransfer{1, 3200, 1000};
  TransferBuffer = &rec_lumineux;
  compte = collection != nullptr ? collection->count() : 0;
}

void td_lumineux::Setupwindow() {
  TaideDialog::Setupwindow();
  // Each call refreshes only the label of its own scroll bar, so both are needed to fill 103 and
  // 104.
  Reconstruire(101);
  Reconstruire(102);
}

void td_lumineux::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const auto id = LOWORD(msg.WParam);
  // Box 301 is absent because it changes nothing in the preview; only Ok looks at it.
  if ((id >= 200 && id <= 202) || id == 302) Reconstruire(102);
}

void td_lumineux::WMHSCROLL(TMessage& msg) {
  TaideDialog::WMHSCROLL(msg);
  HWND barre = HWND(msg.LParam);
  // A scroll message without a control handle is treated as coming from 102.
  Reconstruire(barre != nullptr ? GetDlgCtrlID(barre) : 102);
}

void td_lumineux::Enlever_les_ajouts() {
  if (collection == nullptr) return;
  // Going down from the end keeps the remaining indices valid while elements are deleted.
  for (std::int32_t i = collection->count() - 1; i >= compte; --i) collection->atfree(i);
}

void td_lumineux::Reconstruire(std::int32_t barre) {
  if (hwindow == nullptr || collection == nullptr) return;
  TransferData(TDirT_GetData);
  if (barre == 101) SetWindowTextA(GetDlgItem(hwindow, 103), std::to_string(rec_lumineux.etapes.Position).c_str());
  if (barre == 102)
    SetWindowTextA(GetDlgItem(hwindow, 104), std::to_string(rec_lumineux.distance.Position).c_str());
  Enlever_les_ajouts();
  bool change = false;
  TR_Transparent_Methode loi = TTM_alpha;
  const std::int32_t n = collection->count_sel();
  for (std::int32_t k = 0; k < n; ++k) {
    TForme* f = collection->formindex(k);
    if (f == nullptr) continue;
    // A law stays as it was when no radio button is checked.
    if (rec_lumineux.alpha) loi = TTM_alpha;
    else if (rec_lumineux.x_deux) loi = TTM_xdeux;
    else if (rec_lumineux.un_moins_x_deux) loi = TTM_un_moins_x_deux;
    f->Ajouter_chemin_lumineux(rec_lumineux.etapes.Position, rec_lumineux.distance.Position, change, collection, loi,
                               rec_lumineux.tangentiel != 0);
  }
  if (change) wmain_MainWindow_invalidate();
}

void td_lumineux::Ok() {
  TaideDialog::Ok();
  if (rec_lumineux.selectionner == 0 || collection == nullptr) return;
  // The old selection is emptied first, so that the glow alone ends up selected.
  collection->vide_selection();
  for (std::int32_t i = compte; i < collection->count(); ++i) collection->Ajoute_un_index(i);
}

void td_lumineux::Cancel() {
  Enlever_les_ajouts();
  wmain_MainWindow_invalidate();
}

std::int32_t Executer_td_lumineux(TWinbase* owner, TCalque* collection) {
  td_lumineux d(owner, collection);
  return std::int32_t(d.Execdialog(owner != nullptr ? owner->hwindow : nullptr));
}
