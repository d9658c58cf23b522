/*
 * Runs the comet tool's dialog on the shared record ppr.Rec_comete; Etats() enables the dependent
 * controls from the buttons at set-up and again after a click that affects them.
 */
#include "dialogs/dialogue_comete.h"

#include "dialogs/dialogue_comete_fwd.h"
#include "foundation/wutil_system.h"  // center_window
#include "framework/num_edit.h"  // TNumEdit
#include "platform/win/win.h"  // GetDlgItem, EnableWindow
#include "framework/wcontrol.h"  // Tcheckbox, Tradiobutton
#include "model/tool_defaults.h"  // ppr

TcometeDialog::TcometeDialog(TWinbase* owner) : TaideDialog(owner, "DIALOG_COMETE", 518) {
  // Creation order is the record's order.
  for (std::int32_t i = 0; i < 5; ++i) radios[i] = new Tradiobutton(this, kIdCercle + i, 6106);
  check_angle_libre = new Tcheckbox(this, kIdAngleLibre, 6107);
  check_valide = new Tcheckbox(this, kIdProgression, 6108);
  // Counts, comet radii and point radii, each a from/to pair.
  static const std::int32_t aides[3] = {6109, 6110, 6111};
  // The halved index gives both ends of a pair the same help text: edits 2 and 3 use 6110.
  for (std::int32_t i = 0; i < 6; ++i) nombres[i] = new TNumEdit(this, kIdNb1 + i, 3, 1, 9999, aides[i / 2]);
  TransferBuffer = &ppr.Rec_comete;
}

void TcometeDialog::Setupwindow() {
  TaideDialog::Setupwindow();
  center_window(hwindow);
  Etats();
}

void TcometeDialog::Etats() {
  if (hwindow == nullptr) return;
  const BOOL progression = check_valide->GetCheck() ? TRUE : FALSE;
  for (int id : {301, 302, 201, 203, 205})
    if (HWND c = GetDlgItem(hwindow, id)) EnableWindow(c, progression);
  // The free angle is closed to the first of the five figures and open to the other four.
  if (HWND c = GetDlgItem(hwindow, kIdAngleLibre)) EnableWindow(c, radios[0]->GetCheck() ? FALSE : TRUE);
}

void TcometeDialog::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  // The base has already run, so the buttons are up to date; if it closed the window, Etats()
  // returns at once.
  if ((id >= kIdCercle && id <= kIdMultiple) || id == kIdProgression) Etats();
}

void Affiche_Dialogue_Comete(HWND owner) {
  TcometeDialog d(nullptr);
  d.Execdialog(owner);
}
