// Where full screen puts the main frame, and where it comes back to, on one
// screen and on the monitor nearest to the cursor.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"       // Splash_window_handle
#include "framework/fenetres_du_shell.h"  // the frame and the welcome screen
#include "framework/window_list.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"
#include "view/numeros_des_commandes.h"

namespace {

class Fenetres : public vue::FenetreTest {
 protected:
  void TearDown() override {
    platform::reset_test_metrics();
    FenetreTest::TearDown();
  }
};

TEST_F(Fenetres, FullScreenAndBackOnOneOrTwoMonitors) {
  platform::use_headless_backend();
  platform::TestMetrics m;
  m.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
  m.cx_fullscreen = 1920;
  platform::set_test_metrics(m);
  struct Cas {
    bool plein;
    RECT attendu;
  };
  for (const Cas& c : {Cas{true, {0, 0, 1920, 1080}}, Cas{false, {100, 100, 1820, 980}}}) {
    const RECT r = Place_du_cadre(c.plein, POINT{500, 500});
    EXPECT_EQ(r.left, c.attendu.left);
    EXPECT_EQ(r.top, c.attendu.top);
    EXPECT_EQ(r.right, c.attendu.right);
    EXPECT_EQ(r.bottom, c.attendu.bottom) << c.plein;
  }
  // A second monitor to the right, the cursor on it.
  m.monitors.push_back({{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}, false});
  platform::set_test_metrics(m);
  const RECT r = Place_du_cadre(false, POINT{2500, 500});
  EXPECT_EQ(r.left, 2020);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right - r.left, 1720);
  EXPECT_EQ(r.bottom - r.top, 880);
  const RECT p = Place_du_cadre(true, POINT{2500, 500});
  EXPECT_EQ(p.left, 1920);
  EXPECT_EQ(p.right, 3840);
}

}  // namespace

namespace {

// The colour capture reads the program's own window under the pointer, as
// last painted, and nothing outside the program's windows.
TEST_F(Fenetres, TheCapturedColourIsReadFromTheProgramsWindowUnderThePointer) {
  // A window of the program's own, painted, with nothing over it.
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "CaptureDeCouleur";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "CaptureDeCouleur", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  HDC dc = GetDC(w);
  ASSERT_NE(dc, nullptr);
  HBRUSH b = CreateSolidBrush(RGB(12, 200, 34));
  RECT r{0, 0, 40, 30};
  FillRect(dc, &r, b);
  DeleteObject(b);
  ReleaseDC(w, dc);
  POINT p{10, 10};
  ClientToScreen(w, &p);
  EXPECT_EQ(Couleur_sous_le_pointeur(p), RGB(12, 200, 34));
  EXPECT_EQ(Couleur_sous_le_pointeur(POINT{-5000, -5000}), CLR_INVALID);
  DestroyWindow(w);
}

}  // namespace

namespace {

// Full screen and back through the command, on one 1920 x 1080 monitor: the
// frame's style, its place and the stored setting; then the welcome screen
// shown and closed by its command, which also says whether it shows at the
// next start.
class CommandesDesFenetres : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    app_ = std::make_unique<TListe_des_fenetres>();
    services_ = fenetres_du_shell;
    plein_ = affichage_plein_ecran;
  }
  void TearDown() override {
    // The frame query first: the window's end frees the object it answers.
    fenetres_du_shell = services_;
    if (cadre_ != nullptr) DestroyWindow(cadre_->hwindow);  // frees the object with it
    if (Splash_window_handle != nullptr) DestroyWindow(Splash_window_handle);
    Splash_window_handle = nullptr;
    affichage_plein_ecran = plein_;
    platform::reset_test_metrics();
    app_.reset();
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> app_;
  Twindow* cadre_ = nullptr;
  TFenetres_du_shell services_;
  bool plein_ = false;
};

TEST_F(CommandesDesFenetres, FullScreenAndBackStyleAndSetting) {
  platform::TestMetrics m;
  m.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true}};
  m.cx_fullscreen = 1920;
  platform::set_test_metrics(m);
  cadre_ = new Twindow(nullptr, "cadre", 300, 200, 800, 600, false, false, nullptr, -1);
  ASSERT_NE(cadre_->hwindow, nullptr);
  const HWND frame_ = cadre_->hwindow;
  fenetres_du_shell.cadre = [this]() -> TWinbase* { return cadre_; };
  affichage_plein_ecran = false;
  struct Cas {
    LONG_PTR style;
    RECT place;
    std::int32_t reglage;
  };
  for (const Cas& c : {Cas{WS_POPUP, {0, 0, 1920, 1080}, 1}, Cas{WS_OVERLAPPEDWINDOW, {100, 100, 1820, 980}, 0}}) {
    commande(kCmdAffichagePleinEcran);
    const LONG_PTR style = GetWindowLongA(frame_, GWL_STYLE);
    EXPECT_EQ(style & (WS_POPUP | WS_OVERLAPPEDWINDOW), c.style) << c.reglage;
    EXPECT_NE(style & WS_VISIBLE, 0) << c.reglage;
    RECT r{};
    GetWindowRect(frame_, &r);
    EXPECT_EQ(r.left, c.place.left) << c.reglage;
    EXPECT_EQ(r.top, c.place.top) << c.reglage;
    EXPECT_EQ(r.right, c.place.right) << c.reglage;
    EXPECT_EQ(r.bottom, c.place.bottom) << c.reglage;
    EXPECT_EQ(RegGetPrivateProfileInt("Zizire N\u00b015", "Plein \u00e9cran", -1), c.reglage);
  }
}

TEST_F(CommandesDesFenetres, WelcomeScreenShownThenClosedAndRemembered) {
  fenetres_du_shell.ecran_d_accueil = [](HWND) {
    Splash_window_handle =
        CreateWindowExA(0, "STATIC", "accueil", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  };
  Splash_window_handle = nullptr;
  commande(kCmdEcranDAccueil);
  HWND accueil = Splash_window_handle;
  ASSERT_NE(accueil, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "splash", -1), 1);
  commande(kCmdEcranDAccueil);
  EXPECT_EQ(Splash_window_handle, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "splash", -1), 0);
  platform::run_until_idle();  // the posted close
  EXPECT_FALSE(IsWindow(accueil));
}

}  // namespace
