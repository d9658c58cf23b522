/*
 * Turns the selected element about one of three axes, as an animation run by a window timer.
 * Button 1000 starts and stops it through lancer_l_animation, and each timer message calls Tic,
 * which replaces the element's deformation by one for the current angle and then advances
 * position. The turn is applied to the drawing itself, not to a preview, so a_tourne tells
 * Show_dialog_rotation to record one undo step after the dialog closes. While the animation runs,
 * button 1001 serves as the angle display.
 */
#include "dialogs/dialogue_rotation.h"

#include <cmath>
#include <string>

#include "dialogs/dialogues_outils_fwd.h"
#include "dialogs/placement_commun.h"  // Fenetre_de_placement
#include "foundation/touches.h"  // touche
#include "framework/num_edit.h"    // TNumEdit_plus_moins
#include "framework/wcontrol.h"    // Tradiobutton
#include "model/calque.h"
#include "model/deformations.h"    // rotation, roulis, tangage
#include "model/deformation_list.h"
#include "model/tforme_color.h"
#include "model/tool_defaults.h"   // ppr
#include "model/wformes2.h"        // tforme_groupe
#include "platform/win/win.h"
#include "framework/wmain_services.h"       // MainWindow_calque_actif, MainWindow_selection_changer
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"  // Disque_window_handle

namespace {
constexpr std::int32_t kUndoDeformation = 1365;  // "La déformation"
}  // namespace

TRotatDialog::TRotatDialog(TWinbase* owner) : TaideDialog(owner, "DIAL_ROTAT", 810) {
  Bouton_Ok_Annul_aide(this);
  // The record's order: the three axes, the four steps, the perspective.
  // The frames transfer nothing; they part the two radio groups.
  new TGroupebox(this, 800, 0);
  Radio_sur_z = new Tradiobutton(this, 100, 6155);
  Radio_sur_x = new Tradiobutton(this, 101, 6156);
  Radio_sur_y = new Tradiobutton(this, 102, 6157);
  new TGroupebox(this, 801, 0);
  // Number 1002 comes before 110 to 112 because creation follows the record and not the numbers.
  Radio_pas_Un = new Tradiobutton(this, 1002, 6158);
  Radio_pas_5 = new Tradiobutton(this, 110, 6158);
  Radio_pas_10 = new Tradiobutton(this, 111, 6159);
  Radio_pas_15 = new Tradiobutton(this, 112, 6160);
  new TGroupebox(this, 802, 0);
  num_point_fuite = new TNumEdit_plus_moins(this, 120, 3, 1, 15, 6161);
  TransferBuffer = &ppr.Rec_rotation;
}

TRotatDialog::~TRotatDialog() {
  // Once the window is destroyed Windows has dropped its timers, so there is nothing left to kill.
  if (mon_timer && hwindow != nullptr) KillTimer(hwindow, kTimer);
}

void TRotatDialog::Setupwindow() {
  TaideDialog::Setupwindow();
  PostMessageA(hwindow, WM_COMMAND, 0, 0);  // the visibility, once
}

void TRotatDialog::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;  // closed by OK or Annuler
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  auto montrer = [this](std::int32_t i, bool oui) {
    if (HWND h = GetDlgItem(hwindow, i)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
  };
  // The vanishing point matters for the x and y axes only; the turn about z takes no such value in
  // Tic.
  const bool angle = !Radio_sur_z->GetCheck();
  montrer(802, angle);
  num_point_fuite->show(angle ? SW_SHOW : SW_HIDE);
  montrer(51, angle);
  montrer(50, true);
  if (id == 1000) lancer_l_animation();
  if (id == 1001) {
    if (HWND dessin = Disque_window_handle()) PostMessageA(dessin, WM_COMMAND, 1200, 0);
    SendMessageA(hwindow, WM_COMMAND, 0, 0);
  }
  // "Grouper" for several elements, or one that is not a group yet.
  TCalque* c = MainWindow_calque_actif();
  const std::int32_t n = c != nullptr ? c->count_sel() : 0;
  const bool groupe = n == 1 && dynamic_cast<tforme_groupe*>(c->last_selection()) != nullptr;
  EnableWindow(GetDlgItem(hwindow, 1001), (n > 1 || (n == 1 && !groupe)) ? TRUE : FALSE);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// Works as a toggle on mon_timer; Tic also calls it to stop the animation.
void TRotatDialog::lancer_l_animation() {
  if (mon_timer) {
    KillTimer(hwindow, kTimer);
    mon_timer = false;
    SetWindowTextA(GetDlgItem(hwindow, 1000), "Animation");
    MainWindow_selection_changer();
    // Tic has been writing the angle on this button, so its caption has to be put back.
    SetWindowTextA(GetDlgItem(hwindow, 1001), "Grouper");
  } else {
    // Each start begins again at 0 degrees.
    position = 0;
    TCalque* c = MainWindow_calque_actif();
    element_anime = c != nullptr ? c->last_selection() : nullptr;
    SetTimer(hwindow, kTimer, 50, nullptr);
    mon_timer = true;
    SetWindowTextA(GetDlgItem(hwindow, 1000), "Stop");
  }
}

void TRotatDialog::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimer) Tic();
}

void TRotatDialog::Tic() {
  TCalque* c = MainWindow_calque_actif();
  // The element may have been deleted, or another layer made active, since the start. The
  // remembered pointer is only looked up in the layer here, and it is cleared before the animation
  // stops.
  if (element_anime != nullptr && (c == nullptr || c->IndexOf(element_anime) < 0)) {
    element_anime = nullptr;
    if (mon_timer) lancer_l_animation();
    return;
  }
  TForme* f = c != nullptr ? c->last_selection() : nullptr;
  if (f == nullptr) return;
  // The deformations are removed and the shape recalculated before its centre is read, so the
  // centre is that of the unturned shape. As position is the full angle and not an increment, each
  // tick starts from there and turns do not pile up.
  f->deforme->FreeAll();
  f->calcul();
  const std::int32_t cx = f->get_millieu_x(), cy = f->get_millieu_y();
  f->deforme->FreeAll();
  const double a = position * M_PI / 180;
  auto* parent = dynamic_cast<tforme_color*>(f);
  Tdeform* d = nullptr;
  if (Radio_sur_z->GetCheck())
    d = new rotation(parent, cx, cy, a, f->rect);
  else if (Radio_sur_x->GetCheck())
    d = new roulis(parent, cx, cy, a, num_point_fuite->Get_num_value());
  else
    d = new tangage(parent, cx, cy, a, num_point_fuite->Get_num_value());
  f->deforme->insert(d);
  a_tourne = true;
  SetWindowTextA(GetDlgItem(hwindow, 1001), (std::to_string(position) + " °").c_str());
  // With no step checked the step is 0 and the angle stays where it is.
  const std::int32_t pas = Radio_pas_Un->GetCheck() ? 1
                           : Radio_pas_5->GetCheck() ? 5
                           : Radio_pas_10->GetCheck() ? 10
                           : Radio_pas_15->GetCheck() ? 15
                                                       : 0;
  // Keeps the angle between 0 and 359: 350 with a step of 15 gives 5.
  position = (position + pas) % 360;
  // Ctrl and Shift slow the animation down.
  const bool ctrl = touche(VK_CONTROL), maj = touche(VK_SHIFT);
  // The wait, in milliseconds, comes on top of the 50 ms timer and blocks the interface meanwhile.
  // Both keys together give the shortest one, so they are tested first.
  if (ctrl && maj) Sleep(88);
  else if (ctrl) Sleep(176);
  else if (maj) Sleep(352);
  // Applies the deformation just inserted; it has to come before the repaint request.
  f->calcul();
  wmain_MainWindow_invalidate();
  // The element keeps its last turn: the drawing is modified.
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Set_dirty();
  if (HWND s = GetDlgItem(hwindow, 50)) ShowWindow(s, ctrl || maj ? SW_SHOW : SW_HIDE);
}

void TRotatDialog::WMSetcursor(TMessage& msg) {
  TaideDialog::WMSetcursor(msg);
  if (!touche(VK_CONTROL) && !touche(VK_SHIFT)) return;
  HWND s = GetDlgItem(hwindow, 50);
  if (s == nullptr) return;
  ShowWindow(s, SW_SHOW);
  // Painted at once, because no message is handled during the Sleep and the text would otherwise
  // not appear.
  UpdateWindow(hwindow);
  Sleep(256);
  ShowWindow(s, SW_HIDE);
  UpdateWindow(hwindow);
}

void Show_dialog_rotation(HWND owner) {
  TRotatDialog d(nullptr);
  // The object outlives its window, so a_tourne can still be read afterwards, whichever button
  // closed the dialog.
  d.Execdialog(owner);
  // The last angle stays on the element: one undo step, so that an undo
  // then a redo does not lose it.
  if (d.a_tourne)
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(kUndoDeformation);
}
