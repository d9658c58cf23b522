/*
 * Moves the whole drawing step by step on a timer, from a dialog that stays open while the drawing
 * window repaints. Lancer and Revenir start the timer through WMCOMMAND; each accepted tick runs
 * Un_pas, which gets its offset from Decalage_du_pas, applies it with Deplacer_tout_le_dessin and
 * repaints. The flag a_deplace gathers the ticks into one undo step, recorded on closing or
 * destruction. The static in objet() owns the dialog, while dialogue_deplacement merely tells
 * whether it is open, so both have to be kept in step.
 */
#include "dialogs/dialogue_deplacement.h"

#include <cmath>
#include <memory>
#include <string>

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

TDeplacementTDialog* dialogue_deplacement = nullptr;

namespace {

constexpr std::int32_t kNom = 2015;  // "_DECALAGE"
constexpr std::int32_t kUndoDeplacement = 1287;
constexpr std::int32_t kLancer = 1003, kRevenir = 1002, kStop = 1007;

// A failed load leaves the zeroed buffer untouched, so the result is then an empty name.
std::string nom_du_dialogue() {
  char b[100] = {};
  LoadStringA(nullptr, kNom, b, sizeof b);
  return b;
}

std::unique_ptr<TDeplacementTDialog>& objet() {
  static std::unique_ptr<TDeplacementTDialog> d;
  return d;
}

}  // namespace

void Decalage_du_pas(bool rectiligne, bool retour, std::int32_t angle, std::int32_t a, std::int32_t k,
                     std::int32_t n, std::int32_t& dx, std::int32_t& dy) {
  if (rectiligne) {
    const double t = angle * M_PI / 180 + (retour ? M_PI : 0);
    dx = std::int32_t(std::lrint(a * std::cos(t)));
    // dy is negated: angle 90 with a = 50 gives (0, -50), and going back gives (0, 50).
    dy = -std::int32_t(std::lrint(a * std::sin(t)));
    return;
  }
  // The direction turns from 0 towards 90 degrees as k nears n: with a = 50, k = 100, n = 200 it
  // is 45 degrees, giving (35, -35). Going back runs through the same k values with both signs
  // flipped after rounding, so a full return cancels a full advance exactly. The test on n avoids
  // a division by zero.
  const double phi = n > 0 ? double(k) / n * M_PI / 2 : 0;
  dx = std::int32_t(std::lrint(a * std::cos(phi)));
  dy = -std::int32_t(std::lrint(a * std::sin(phi)));
  if (retour) {
    dx = -dx;
    dy = -dy;
  }
}

// Elements are counted even when both offsets are 0, which is why Un_pas tests the offsets as well
// before it notes a change.
std::int32_t Deplacer_tout_le_dessin(tcol_plan& dessin, std::int32_t dx, std::int32_t dy) {
  std::int32_t n = 0;
  for (std::int32_t p = 0; p < dessin.compte_tout_les_plans(); ++p) {
    TCalque* c = dessin.calque(p);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i)
      if (TForme* f = c->forme(i)) {
        f->deplace(dx, dy);
        ++n;
      }
  }
  return n;
}

TDeplacementTDialog::TDeplacementTDialog(TWinbase* owner) : TDialup(owner, nom_du_dialogue().c_str(), 0) {
  angle = new Tombre_direction_button(this, 101, 0);
  edit_num_nombre_d_etape = new TNumEdit_plus_moins(this, 1000, 3, 1, 999, 0);
  edit_num_decalage = new TNumEdit_plus_moins(this, 1001, 3, 1, 999, 0);
  check_rectiligne = new Tradiobutton(this, 1004, 0);
  check_curviligne = new Tradiobutton(this, 1005, 0);
  check_ping_pong = new Tcheckbox(this, 1006, 0);
  static_etape_active = new Tstatic(this, 200, 0);
  for (std::int32_t s : {50, 60, 61, 62}) Tstatic::create_identifiant(this, s);
}

TDeplacementTDialog::~TDeplacementTDialog() {
  if (timer_enable) Kill_timer(UINT(cas_du_deplacement));
  Enregistrer_le_pas();
  if (dialogue_deplacement == this) dialogue_deplacement = nullptr;
}

void TDeplacementTDialog::Enregistrer_le_pas() {
  // One step for the whole series, and none when nothing moved.
  if (!a_deplace) return;
  // Cleared before recording, because closing the dialog and then destroying it both come through
  // here and must not give two undo steps.
  a_deplace = false;
  if (auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent); w != nullptr && w->wmsg.col_dessin != nullptr)
    w->wmsg.col_dessin->Annul_Action(kUndoDeplacement, TK_Afficher_le_temps);
}

void TDeplacementTDialog::Setupwindow() {
  TDialup::Setupwindow();
  edit_num_nombre_d_etape->Set_num_value(200, false, 0);
  edit_num_decalage->Set_num_value(50, false, 0);
  check_rectiligne->Check();
  static_etape_active->SetText("");
  EnableWindow(GetDlgItem(hwindow, 60), FALSE);
  // Command 0 matches no button, so WMCOMMAND just sets the controls for the current mode.
  Post_Commande(0, 0);
}

void TDeplacementTDialog::WMCOMMAND(TMessage& msg) {
  TDialup::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == kLancer || id == kRevenir) {
    // The running timer bears the old command's number, so it has to be killed before
    // cas_du_deplacement changes.
    if (timer_enable) Kill_timer(UINT(cas_du_deplacement));
    timer_enable = true;
    cas_du_deplacement = id;
    nombre_d_etape = 1;
    Set_Timer(UINT(id), 10);
    EnableWindow(GetDlgItem(hwindow, kRevenir), FALSE);
    EnableWindow(GetDlgItem(hwindow, kLancer), FALSE);
    EnableWindow(GetDlgItem(hwindow, 60), TRUE);
  } else if (id == kStop) {
    if (timer_enable) Kill_timer(UINT(cas_du_deplacement));
    timer_enable = false;
    EnableWindow(GetDlgItem(hwindow, kRevenir), TRUE);
    EnableWindow(GetDlgItem(hwindow, kLancer), TRUE);
    static_etape_active->SetText("");
  }
  const bool droit = check_rectiligne->GetCheck();
  angle->show(droit ? SW_SHOW : SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, 50), droit ? TRUE : FALSE);
  EnableWindow(GetDlgItem(hwindow, kStop), timer_enable ? TRUE : FALSE);
}

void TDeplacementTDialog::Un_pas() {
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent);
  const std::int32_t n = edit_num_nombre_d_etape->Get_num_value(), a = edit_num_decalage->Get_num_value();
  const bool retour = cas_du_deplacement == kRevenir;
  std::int32_t dx = 0, dy = 0;
  Decalage_du_pas(check_rectiligne->GetCheck(), retour, angle->angle, a, nombre_d_etape, n, dx, dy);
  // The move itself happens inside this condition; the offset test comes last so that a zero
  // offset does not count as a change.
  if (w != nullptr && w->wmsg.col_dessin != nullptr && Deplacer_tout_le_dessin(*w->wmsg.col_dessin, dx, dy) > 0 &&
      (dx != 0 || dy != 0))
    a_deplace = true;
  if (w != nullptr && w->Poignee() != nullptr) {
    InvalidateRect(w->Poignee(), nullptr, FALSE);
    // UpdateWindow paints before it returns, so the cursor flag is off for this paint alone and
    // then gets its former value back.
    const bool avant = w->Bool_show_cursor_when_redraw;
    w->Bool_show_cursor_when_redraw = false;
    UpdateWindow(w->Poignee());
    w->Bool_show_cursor_when_redraw = avant;
  }
  static_etape_active->SetText(std::to_string(retour ? n - nombre_d_etape : nombre_d_etape).c_str());
  ++nombre_d_etape;
  // Counting starts at 1 and the test follows the increment: 200 steps give 199 moves, k = 1 to
  // 199, while a setting of 1 still gives one move. The setting is read again at each tick, so an
  // edit made during the run counts.
  if (nombre_d_etape >= n || nombre_d_etape < 0) {
    EnableWindow(GetDlgItem(hwindow, 60), FALSE);
    Kill_timer(UINT(cas_du_deplacement));
    timer_enable = false;
    EnableWindow(GetDlgItem(hwindow, kRevenir), TRUE);
    EnableWindow(GetDlgItem(hwindow, kLancer), TRUE);
    EnableWindow(GetDlgItem(hwindow, kStop), FALSE);
    static_etape_active->SetText("");
    // Posted rather than called, so this tick is finished before the opposite run begins.
    if (check_ping_pong->GetCheck()) Post_Commande(retour ? kLancer : kRevenir, 0);
  }
}

void TDeplacementTDialog::WMtimer(TMessage& msg) {
  // A WM_TIMER already queued survives Kill_timer; the two tests drop it after a stop or a change
  // of direction.
  if (timer_enable && std::int32_t(msg.WParam) == cas_du_deplacement) Un_pas();
}

void TDeplacementTDialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command itself, hence the mask.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (timer_enable) Kill_timer(UINT(cas_du_deplacement));
    timer_enable = false;
    dialogue_deplacement = nullptr;
    Enregistrer_le_pas();
  }
  TDialup::WMSYSCOMMAND(msg);
}

void Deplacer_tous_les_elements(TDisque_window& w) {
  if (dialogue_deplacement != nullptr) {
    // Sent, not posted: the timer is stopped and the undo step recorded before the object is
    // destroyed below.
    if (dialogue_deplacement->hwindow != nullptr) SendMessageA(dialogue_deplacement->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    dialogue_deplacement = nullptr;
    objet().reset();  // records the step of what moved
    return;
  }
  objet() = std::make_unique<TDeplacementTDialog>(Services_de(w).Objet_fenetre());
  dialogue_deplacement = objet().get();
  dialogue_deplacement->Execdialog(Services_de(w).Poignee(), true);
  // Without a window the pointer must not stay set, or the next command would try to close instead
  // of open.
  if (dialogue_deplacement != nullptr && dialogue_deplacement->hwindow == nullptr) {
    dialogue_deplacement = nullptr;
    objet().reset();
  }
}
