/*
 * Fades the selected elements of a layer step by step from a modal dialog. The constructor notes
 * each element's transparency, the button with id 100 starts and stops a timer, and every tick
 * lowers the values and repaints the drawing window at once. Stopping or cancelling writes the
 * noted values back, whereas IDOK only stops the timer and leaves the values the fade has reached.
 */
#include "view/unit_transition.h"

#include <algorithm>  // min, max

#include "framework/num_edit.h"  // TNumEdit_plus_moins
#include "model/calque.h"
#include "model/wformes.h"  // TForme, TDT_relief
#include "model/col_plan.h"
#include "platform/win/win.h"  // InvalidateRect, UpdateWindow
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kNomDuDialogue = 1907;  // "DO_TRANSITION"
constexpr int kBouton = 100;

// The drawing window repainted at once, without its cursor.
void repeindre() {
  TDisque_window* w = Disque_window;
  if (w == nullptr || w->hwindow == nullptr) return;
  const bool curseur = w->Bool_show_cursor_when_redraw;
  // The flag is off only for the synchronous paint: UpdateWindow has the window painted before it
  // returns, so the old value can go back right after.
  w->Bool_show_cursor_when_redraw = false;
  InvalidateRect(w->hwindow, nullptr, FALSE);
  UpdateWindow(w->hwindow);
  w->Bool_show_cursor_when_redraw = curseur;
}

}  // namespace

void Pas_de_la_transition(TCalque& calque, std::int32_t decalage) {
  // The clamp comes before the narrowing to 8 bits: 10 less 25 gives 0, where a bare cast of -15
  // would wrap to 241, nearly opaque.
  for (std::int32_t k = 0; k < calque.count_sel(); ++k)
    if (TForme* f = calque.formindex(k))
      f->Set_transparent(std::uint8_t(std::min(255, std::max(0, f->Get_transparent() - decalage))));
}

Tdial_une_Transition_transparente::Tdial_une_Transition_transparente(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, kNomDuDialogue, 0), un_calque_actif(calque) {
  delay = new TNumEdit_plus_moins(this, 1000, 3, 0, 1000, 0);
  decalage = new TNumEdit_plus_moins(this, 1001, 3, 0, 1000, 0);
  if (calque != nullptr)
    for (std::int32_t k = 0; k < calque->count_sel(); ++k)
      if (TForme* f = calque->formindex(k)) collection_transparente.push_back(f->Get_transparent());
}

Tdial_une_Transition_transparente::~Tdial_une_Transition_transparente() {
  // Covers a dialog destroyed by a path that stopped no timer.
  if (self_timer_lancer && hwindow != nullptr) Kill_timer(kTimer);
}

void Tdial_une_Transition_transparente::Setupwindow() {
  ThelpDialog::Setupwindow();
  // With these defaults an opaque element (255) reaches 0 on the 11th tick, a little over half a
  // second.
  delay->Set_num_value(50, false, 0);
  decalage->Set_num_value(25, false, 0);
}

void Tdial_une_Transition_transparente::Demarrer() {
  for (TNumEdit_plus_moins* e : {delay, decalage}) {
    e->show(SW_SHOW);  // the edit stays, its spin button goes
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(SW_HIDE);
    Enable_win_item(e->identifiant, 0);
  }
  // The delay is read once, here; a typed 0 runs at 10 ms. The flag stays false when no timer
  // could be made, so the next click tries again.
  self_timer_lancer = Set_Timer(kTimer, UINT(Periode(delay->Get_num_value()))) != 0;
  SetDlgItemTextA(hwindow, kBouton, "Stop");
}

void Tdial_une_Transition_transparente::Arreter() {
  for (TNumEdit_plus_moins* e : {delay, decalage}) {
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(SW_SHOW);
    Enable_win_item(e->identifiant, -1);
  }
  self_timer_lancer = false;
  Kill_timer(kTimer);
  SetDlgItemTextA(hwindow, kBouton, "Animation");
  Reinitialiser_les_valeurs();
}

void Tdial_une_Transition_transparente::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  // The timer stops before the base class handles the command.
  if (id == IDOK && self_timer_lancer) {
    Kill_timer(kTimer);
    self_timer_lancer = false;
  }
  if (id == IDCANCEL) {
    // The close box and Escape give the values back.
    if (self_timer_lancer) {
      Kill_timer(kTimer);
      self_timer_lancer = false;
    }
    Reinitialiser_les_valeurs();
  }
  ThelpDialog::WMCOMMAND(msg);
  if (id == kBouton) {
    if (self_timer_lancer)
      Arreter();
    else
      Demarrer();
  }
}

void Tdial_une_Transition_transparente::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer || un_calque_actif == nullptr) return;
  Pas_de_la_transition(*un_calque_actif, decalage->Get_num_value());
  repeindre();
}

void Tdial_une_Transition_transparente::Reinitialiser_les_valeurs() {
  if (un_calque_actif == nullptr) return;
  // Bounded by both counts, so a selection that has grown or shrunk never reads past the noted
  // values.
  for (std::int32_t k = 0; k < un_calque_actif->count_sel() && k < std::int32_t(collection_transparente.size()); ++k)
    if (TForme* f = un_calque_actif->formindex(k)) f->Set_transparent(std::uint8_t(collection_transparente[std::size_t(k)]));
  repeindre();
}

void transition_transparente(TDisque_window& fenetre) {
  if (fenetre.wmsg.col_dessin == nullptr) return;
  TCalque* calque = fenetre.wmsg.col_dessin->Get_calque_actif();
  if (calque == nullptr) return;
  Tdial_une_Transition_transparente d(&fenetre, calque);
  d.Execdialog(fenetre.hwindow);
}
