/*
 * Asks whether a new dimension is to be bound and keeps the answer as one integer setting. The
 * dialog's command handler writes the code, and the asking function reads the setting again once
 * the dialog has run, so the setting alone carries the answer between them.
 */
#include "view/dial_yes_no_cotation.h"

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "framework/wcontrol.h"   // Tstatic
#include "framework/wbase.h"
#include "platform/win/dialogs.h"  // EndDialog
#include "platform/win/win.h"

TDial_yes_no_cotation::TDial_yes_no_cotation(TWinbase* owner) : ThelpDialog(owner, 1873, 0) {
  Tstatic::create_identifiant(this, 50);
}

void TDial_yes_no_cotation::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  switch (msg.WParamLo()) {
    case 1:
    case 6:  // IDYES
      RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 6);
      break;
    case 2:
    case 7:  // IDNO
      RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 7);
      break;
    // The two lasting answers end the dialog themselves: a close by WM_CLOSE
    // would come back as Cancel (button 2) and write "Non" over them.
    case 3:
      RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 3);
      EndDialog(hwindow, 3);
      break;
    case 4:
      RegWritePrivateProfileInt(kSectionAssocier, kCleAssocier, 4);
      EndDialog(hwindow, 4);
      break;
    default:
      break;
  }
}

std::int32_t Association_des_cotations() { return RegGetPrivateProfileInt(kSectionAssocier, kCleAssocier, 0); }

// A stored 3 or 4 skips the dialog and gives true or false at once. When the dialog writes
// nothing, the earlier value decides, and 0 then counts as yes.
bool Associer_la_cotation(HWND fenetre) {
  const std::int32_t v = Association_des_cotations();
  if (v == 0 || v == 6 || v == 7) {
    TWinbase* owner = fenetre != nullptr ? FindWindow(fenetre) : nullptr;
    TDial_yes_no_cotation d(owner);
    d.Execdialog(fenetre);
  }
  const std::int32_t r = Association_des_cotations();
  return r != 4 && r != 7;
}
