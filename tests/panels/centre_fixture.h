#pragma once
// The control-centre tests: a frame holding a drawing window (the view
// tests' fixture) and the control centre made as the main frame makes it,
// on the headless back end. The panel is a band of a chosen width.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/wmain_state.h"  // interface_prete, fenetres_enfants_creees
#include "framework/wbase.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"
#include "view/disque_window_fixture.h"

namespace centre {

class CentreTest : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    prete_ = interface_prete;
    creees_ = fenetres_enfants_creees;
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 1800, 700, false, false, nullptr, -1);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    interface_prete = true;
    fenetres_enfants_creees = true;
    centre_ = Creer_le_centre_de_controle(cadre_);
    largeur(1000);
  }
  void TearDown() override {
    HWND f = cadre_->hwindow;
    fenetre.release();  // the framework frees it with its window
    DestroyWindow(f);
    platform::run_until_idle();
    liste_.reset();
    Disque_window = nullptr;
    interface_prete = prete_;
    fenetres_enfants_creees = creees_;
    FenetreTest::TearDown();
  }

  // The band's client area `w` pixels wide; the resize rebuilds it.
  void largeur(int w) {
    // The border is outside the client area, whose width W the rules read.
    RECT fenetre_r{0, 0, 0, 0}, client{0, 0, 0, 0};
    GetWindowRect(centre_->hwindow, &fenetre_r);
    GetClientRect(centre_->hwindow, &client);
    const int bord = (fenetre_r.right - fenetre_r.left) - client.right;
    MoveWindow(centre_->hwindow, 0, 0, w + bord, 70, TRUE);
    centre_->Actualiser();
  }
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  // The first widget whose label is `texte`, nil when none.
  TRectControle* widget(const std::string& texte) {
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
      if (TRectControle* w = centre_->widget(i); w != nullptr && w->libeler == texte) return w;
    return nullptr;
  }
  // The first widget whose label starts with `debut`.
  TRectControle* widget_commencant(const std::string& debut) {
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
      if (TRectControle* w = centre_->widget(i); w != nullptr && w->libeler.rfind(debut, 0) == 0) return w;
    return nullptr;
  }
  template <typename T>
  T* premier() {
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
      if (auto* w = dynamic_cast<T*>(centre_->widget(i))) return w;
    return nullptr;
  }
  // The panel painted: the widgets size their tiles at their first paint.
  void peindre() {
    InvalidateRect(centre_->hwindow, nullptr, FALSE);
    UpdateWindow(centre_->hwindow);
  }
  // A message to the panel with a client point.
  void souris(UINT message, int x, int y, WPARAM w = 0) {
    SendMessageA(centre_->hwindow, message, w, LPARAM((y << 16) | (x & 0xFFFF)));
  }
  void taper(const std::string& texte) {
    for (unsigned char c : texte) SendMessageA(centre_->hwindow, WM_CHAR, c, 0);
  }

  std::unique_ptr<TListe_des_fenetres> liste_;  // the framework finds and frees the windows
  Twindow* cadre_ = nullptr;
  TWindowControle* centre_ = nullptr;
  bool prete_ = false, creees_ = false;
};

}  // namespace centre
