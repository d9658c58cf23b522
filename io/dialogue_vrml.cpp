/*
 * Asks for the VRML export options in a modal dialog whose controls exchange their values with
 * rec_vrml through TransferBuffer.
 */
#include "io/dialogue_vrml.h"

#include "framework/num_edit.h"   // TNumEdit
#include "framework/wcontrol.h"   // Tcheckbox, Tradiobutton
#include "model/vrml_solids.h"    // rec_vrml
#include "platform/win/win.h"

TReality_dialog::TReality_dialog(TWinbase* owner) : TaideDialog(owner, "DIALOG_VRML", 120) {
  new Tcheckbox(this, 100, 0);
  new Tcheckbox(this, 101, 0);
  new Tradiobutton(this, 200, 0);
  new Tradiobutton(this, 201, 0);
  check_elevation = new Tcheckbox(this, 300, 0);
  new TNumEdit(this, 301, 4, 0, 10000, 0);
  TransferBuffer = &rec_vrml;
}

// Field 301 is visible only while box 300 is checked; hiding it does not clear its value.
void TReality_dialog::regles() {
  if (HWND h = GetDlgItem(hwindow, 301)) ShowWindow(h, check_elevation->GetCheck() ? SW_SHOW : SW_HIDE);
}

void TReality_dialog::Setupwindow() {
  TaideDialog::Setupwindow();
  regles();
}

void TReality_dialog::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  // The command may have closed the window, hence the handle test before touching its controls.
  if (hwindow != nullptr) regles();
}

// True only for OK; any other way out returns false.
bool Demander_les_options_vrml(TWinbase* owner) {
  TReality_dialog d(owner);
  return d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == IDOK;
}
