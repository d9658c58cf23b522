#pragma once
// Shared set-up of the colour button, colour wheel and gradient editor
// tests: the headless back end, settings and data folders of their own, the
// framework's list of live windows, an owner window that records the
// private messages its controls send, controls bound to child windows, and
// the golden comparison of support/golden.h.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>      // the application object
#include <string>
#include <vector>

#include "support/golden.h"
#include "framework/color_button.h"  // creer_selecteur_couleur
#include "framework/wbase.h"
#include "framework/wcontrol.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // register_standard_control_classes
#include "platform/system/registry.h"
#include "platform/win/resources.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // TListe_des_fenetres, Window_list

namespace fwcolour_test {

// A private message as the owner received it.
struct Recu {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool operator==(const Recu& o) const { return message == o.message && wparam == o.wparam && lparam == o.lparam; }
};

inline std::ostream& operator<<(std::ostream& os, const Recu& r) {
  return os << "WM_USER+" << (r.message - WM_USER) << "(" << static_cast<long long>(r.wparam) << ", "
            << static_cast<long long>(r.lparam) << ")";
}

// The dialog that owns the controls: records the private messages of the
// colour buttons and the gradient editor.
class Proprietaire : public Twindow {
 public:
  Proprietaire(int largeur = 320, int hauteur = 240) : Twindow(nullptr) {
    create("proprietaire", 20, 20, largeur, hauteur, false, false, nullptr, -1);
  }
  std::vector<Recu> recus;

  void WMSet_Painture_Control(TMessage& m) override { note(m); }
  void wmtell_parent_slider_move(TMessage& m) override { note(m); }
  void wminvalide_previsualisation(TMessage& m) override { note(m); }
  void wmselection_changer(TMessage& m) override { note(m); }
  void wmactualise_transparence(TMessage& m) override { note(m); }
  DWORD Getstyle() override { return WS_POPUP | WS_VISIBLE; }

 private:
  void note(TMessage& m) { recus.push_back(Recu{m.Msg, m.WParam, m.LParam}); }
};

// The chooser the controls open, recorded instead of a real one.
struct Ouverture {
  TWinbase* owner;
  bool extended;
  bool inbetween;
};
inline std::vector<Ouverture> ouvertures;
inline TWinbase* faux_selecteur(TWinbase* owner, bool extended, bool inbetween) {
  ouvertures.push_back(Ouverture{owner, extended, inbetween});
  return nullptr;
}

class FwColourTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("fwcolour");
    platform::registry_reset();
    platform::use_headless_backend();
  }
  static void TearDownTestSuite() {
    platform::registry_reset();
    dirs_.reset();
  }
  void SetUp() override {
    platform::reset_window_manager();
    platform::register_standard_control_classes();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    ouvertures.clear();
    creer_selecteur_couleur = &faux_selecteur;
    platform::mouse_move(2, 2);  // away from every window: no hover feedback in the pictures
  }
  void TearDown() override {
    creer_selecteur_couleur = nullptr;
    platform::reset_window_manager();
    app_.reset();
  }

  // A child "button" window of the owner at (x, y), bound to the control.
  static HWND lier(Proprietaire* owner, Tcontrol* control, int x, int y, int w, int h) {
    HWND child = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE, x, y, w, h, owner->hwindow,
                                 reinterpret_cast<HMENU>(static_cast<std::intptr_t>(control->identifiant)), nullptr,
                                 nullptr);
    EXPECT_NE(owner->hwindow, nullptr);
    EXPECT_NE(child, nullptr);
    control->Affecter_son_handle(child);
    return child;
  }

  static LRESULT envoyer(HWND hwnd, UINT message, int x, int y, WPARAM wparam = 0) {
    return SendMessageA(hwnd, message, wparam, MAKELPARAM(x, y));
  }

  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;

 private:
  std::unique_ptr<TListe_des_fenetres> app_;
};

}  // namespace fwcolour_test
