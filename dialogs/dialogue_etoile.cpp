/*
 * Edits the star tool's settings, with two separate ways of storing them. The controls exchange
 * their values with ppr.Rec_Star through the transfer buffer, while the figure kind and the three
 * numbers also go straight to the stored preferences from WMCOMMAND and WMnum_edit_change. Each
 * command that leaves the window open ends in visibilite, which works out from the checked buttons
 * what to show. The start angle is held in degrees or tenths, so its value, its limit and the
 * button captions have to change together.
 */
#include "dialogs/dialogue_polygone.h"

#include "dialogs/dialogues_outils_fwd.h"
#include "foundation/uregedit.h"   // RegWritePrivateProfileInt, RegWritePrivateProfileString
#include "model/tool_defaults.h"   // ppr
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "framework/wcontrol.h"      // Tcheckbox, Tradiobutton, TGroupebox
#include "platform/win/win.h"

namespace {
constexpr const char* kSection = "Zorid-draw";
// Indexed by button number minus 200, so the order must follow the radio buttons 200 to 206. These
// exact words are what gets stored.
constexpr const char* kMotsDesFormes[7] = {"Etoile", "polygone", "rayon", "spline", "quartier", "symbole_Plus", "Pétale"};
}  // namespace

TStar_Dialog::TStar_Dialog(TWinbase* owner) : ThelpDialog(owner, "DIALOG_STAR", 818) {
  // Creation order is the record's order.
  P_nb_branche = new TNumEdit_plus_moins(this, 100, 3, 3, 360, 6103);
  P_cercle_int = new TNumEdit_plus_moins(this, 101, 3, 1, 200, 6104);
  // The limit follows the stored unit, so that 45 degrees kept as 450 tenths is within range.
  P_angle = new TNumEdit_plus_moins(this, 102, 3, 0, ppr.Rec_Star.dixieme ? 3600 : 360, 6105);
  Tradiobutton** formes[7] = {&pradio_etoile, &pradio_polygone, &pradio_rayon, &pradio_spline,
                              &pradio_quartier, &pradio_symbole_Plus, &pradio_Petale};
  for (int i = 0; i < 7; ++i) *formes[i] = new Tradiobutton(this, 200 + i, 6102);
  roue = new Tcheckbox(this, 207, 6102);
  pcheck_bezier = new Tcheckbox(this, 210, 6168);
  pcheck_orange = new Tcheckbox(this, 211, 6169);
  pcheck_dixieme = new Tcheckbox(this, 1000, 0);
  for (int i = 0; i < 6; ++i) polygones[i] = new Tradiobutton(this, 501 + i, 6341 + i);
  // Made apart from the loop because its help number, 6442, does not continue the run 6341 to
  // 6346.
  polygones[6] = new Tradiobutton(this, 507, 6442);
  // The start-angle buttons share the angle edit's help.
  for (std::int32_t id = 300; id <= 304; ++id) new Tbutton(this, id, 6105);
  // "Paramètres", "Options" and "Polygones" in the program's own frames.
  for (std::int32_t id : {800, 801, 802}) new TGroupebox(this, id, 0);
  TransferBuffer = &ppr.Rec_Star;
}

void TStar_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (TNumEdit_plus_moins* e : {P_nb_branche, P_cercle_int, P_angle}) e->Enable_Previent_ton_Parent(true);
  if (ppr.Rec_Star.dixieme) {
    static constexpr const char* kDixiemes[4] = {"300", "450", "600", "900"};
    // Button 300 stands for 0, which reads the same in both units, so relabelling starts at 301.
    for (int i = 0; i < 4; ++i) SetWindowTextA(GetDlgItem(hwindow, 301 + i), kDixiemes[i]);
  }
  SendMessageA(hwindow, WM_COMMAND, 0, 0);  // the visibility, once
}

void TStar_Dialog::WMnum_edit_change(TMessage& msg) {
  static constexpr const char* kCles[3] = {"interface dialog number of branch", "interface dialog interior",
                                           "interface dialog angulary"};
  TNumEdit_plus_moins* edits[3] = {P_nb_branche, P_cercle_int, P_angle};
  // WParam holds the edit's number: 100, 101 and 102 pick keys 0, 1 and 2, and other values are
  // ignored.
  const std::int32_t i = std::int32_t(msg.WParam) - 100;
  if (i >= 0 && i < 3) RegWritePrivateProfileInt(kSection, kCles[i], edits[i]->Get_num_value());
}

void TStar_Dialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;  // closed by OK or Annuler
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  const bool dixieme = pcheck_dixieme->GetCheck();
  if (id >= 300 && id <= 304) {
    static constexpr std::int32_t kAngles[5] = {0, 30, 45, 60, 90};
    // Button 302 sets 45, or 450 when the angle is in tenths.
    P_angle->Set_num_value(kAngles[id - 300] * (dixieme ? 10 : 1), false, -1);
  }
  if (id >= 200 && id <= 206) RegWritePrivateProfileString(kSection, "interface dialog star", kMotsDesFormes[id - 200]);
  if (id == 1000) {
    static constexpr const char* kDixiemes[4] = {"300", "450", "600", "900"};
    static constexpr const char* kDegres[4] = {"30°", "45°", "60°", "90°"};
    for (int i = 0; i < 4; ++i) SetWindowTextA(GetDlgItem(hwindow, 301 + i), dixieme ? kDixiemes[i] : kDegres[i]);
    const std::int32_t v = P_angle->Get_num_value();
    if (dixieme) {
      // The limit is raised before the value is multiplied, and in the other direction lowered
      // after the division, so the value never exceeds the limit on the way: 45 becomes 450. Going
      // back, 455 becomes 45, as the integer division drops the tenth.
      P_angle->MaxValue = 3600;
      P_angle->Set_num_value(v * 10, false, 0);
    } else {
      P_angle->Set_num_value(v / 10, false, 0);
      P_angle->MaxValue = 360;
    }
  }
  if (id >= 501 && id <= 507) {
    // 501 to 506 give 5 to 10 branches; 507 gives 12 and checks the star instead of the polygon.
    const std::int32_t n = id == 507 ? 12 : id - 496;  // 501: five branches
    pradio_etoile->SetCheck(n == 12 ? -1 : 0);
    pradio_polygone->SetCheck(n == 12 ? 0 : -1);
    for (Tradiobutton* r : {pradio_rayon, pradio_spline, pradio_quartier}) r->SetCheck(0);
    P_nb_branche->Set_num_value(n, false, -1);
  }
  visibilite();
}

void TStar_Dialog::visibilite() {
  auto montrer = [this](std::int32_t id, bool oui) {
    if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
  };
  // The quartier figure has no use for the inner circle: its edit and label disappear, and option
  // 211 takes the place of 210.
  const bool quartier = pradio_quartier->GetCheck();
  P_cercle_int->show(quartier ? SW_HIDE : SW_SHOW);
  montrer(401, !quartier);
  montrer(210, !quartier);
  montrer(211, quartier);
  Enable_win_item(101, quartier ? 0 : -1);
  const bool plus = pradio_symbole_Plus->GetCheck();
  P_nb_branche->show(plus ? SW_HIDE : SW_SHOW);
  P_angle->show(plus ? SW_HIDE : SW_SHOW);
  montrer(400, !plus);
  montrer(402, !plus);
  // Option 207 needs both the Bezier box and the petal figure.
  montrer(207, pcheck_bezier->GetCheck() && pradio_Petale->GetCheck());
}

void Affiche_Dialogue_polygone(HWND owner) {
  // The dialog lives on the stack, so Execdialog must not return before the dialog is finished.
  TStar_Dialog d(nullptr);
  d.Execdialog(owner);
}
