/*
 * Edits the right-angle record and greys the repetition fields while their radio button is off.
 * Setupwindow sets that state once and WMCOMMAND renews it after each command.
 */
#include "view/dial_angle_droit.h"

#include "framework/num_edit.h"  // TNumEdit_plus_moins
#include "framework/wcontrol.h"  // Tedit, Tradiobutton
#include "platform/win/win.h"    // GetDlgItem, EnableWindow

// A reference, not a copy: both names reach the same record.
Trec_angle_droit& Rec_angle_droit = rec_prolonger_par_un_angle_droit;

namespace {
constexpr std::int32_t kNomDuDialogue = 1912;  // "DO_ANGLE_DROIT"
constexpr std::int32_t kAide = 1500;
}  // namespace

TDial_prolonger_par_un_angle_droit::TDial_prolonger_par_un_angle_droit(TWinbase* owner)
    : ThelpDialog(owner, kNomDuDialogue, kAide) {
  // The creation order must match the order of the record's fields, since TransferBuffer pairs
  // them by position; a control added or moved here needs the same change in the record.
  new TNumEdit_plus_moins(this, 1000, 5, 0, 10000, 0);
  new Tradiobutton(this, 1001, 0);
  new Tradiobutton(this, 1002, 0);
  radio_repeter_un_certain_nombre_de_fois = new Tradiobutton(this, 1004, 0);
  nombre_de_fois = new TNumEdit_plus_moins(this, 1005, 3, 1, 999, 0);
  facteur = new TNumEdit_plus_moins(this, 1006, 3, 0, 999, 0);
  angulary = new Tedit(this, 1003, 11, 0);
  TransferBuffer = &Rec_angle_droit;
}

void TDial_prolonger_par_un_angle_droit::Setupwindow() {
  ThelpDialog::Setupwindow();
  Suivre_la_repetition();
}

void TDial_prolonger_par_un_angle_droit::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // OK or Cancel may have closed the window in the base.
  if (hwindow == nullptr) return;
  Suivre_la_repetition();
}

void TDial_prolonger_par_un_angle_droit::Suivre_la_repetition() {
  const bool oui = radio_repeter_un_certain_nombre_de_fois->GetCheck();
  for (std::int32_t id : {1005, 1006, 100, 101})
    if (HWND c = GetDlgItem(hwindow, id)) EnableWindow(c, oui);
  // The edits stay visible (disabled): only their spin companions hide.
  for (TNumEdit_plus_moins* e : {nombre_de_fois, facteur})
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(oui ? SW_SHOW : SW_HIDE);
}
