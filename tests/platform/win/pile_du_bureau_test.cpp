// The stacking of native windows on a real X server: a frame raised on the
// screen (activated, or put on top) keeps the windows it owns in front of
// it, as a modal dialog opened at start-up must stay over its frame.

#include <unistd.h>  // usleep
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot

namespace {

constexpr COLORREF kCadre = RGB(200, 30, 30);
constexpr COLORREF kBoite = RGB(30, 30, 200);

HWND fenetre(const char* classe, COLORREF fond, int x, int y, int w, int h, HWND proprietaire) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = classe;
  wc.hbrBackground = CreateSolidBrush(fond);
  RegisterClassA(&wc);
  return CreateWindowExA(0, classe, classe, WS_POPUP | WS_VISIBLE, x, y, w, h, proprietaire, nullptr, nullptr,
                         nullptr);
}

void laisser_l_ecran_suivre() {
  for (int i = 0; i < 10; ++i) {
    platform::run_until_idle();
    usleep(30000);
  }
}

COLORREF pixel(const std::string& dossier, const char* nom, int x, int y) {
  platform::Surface ecran;
  if (!test_support::screenshot(dossier, nom, ecran) || !ecran.contains(x, y)) return CLR_INVALID;
  return platform::colorref_from_pixel(ecran.get(x, y));
}

CHILD_TEST(PileDuBureau, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_PILE_DIR");
  ASSERT_NE(dossier, nullptr);
  HWND cadre = fenetre("PileCadre", kCadre, 0, 0, 400, 300, nullptr);
  HWND autre = fenetre("PileAutre", RGB(30, 200, 30), 500, 0, 100, 100, nullptr);
  HWND boite = fenetre("PileBoite", kBoite, 100, 100, 120, 80, cadre);
  ASSERT_TRUE(cadre && autre && boite);
  laisser_l_ecran_suivre();
  EXPECT_EQ(pixel(dossier, "avant", 160, 140), kBoite);

  SetActiveWindow(autre);
  SetActiveWindow(cadre);
  laisser_l_ecran_suivre();
  EXPECT_EQ(pixel(dossier, "cadre-active", 160, 140), kBoite) << "the frame hides the window it owns";

  SetWindowPos(cadre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  laisser_l_ecran_suivre();
  EXPECT_EQ(pixel(dossier, "cadre-dessus", 160, 140), kBoite) << "the frame hides the window it owns";
  EXPECT_EQ(pixel(dossier, "cadre-dessus", 20, 20), kCadre);
  DestroyWindow(cadre);
  DestroyWindow(autre);
}

TEST(PileDuBureau, AFrameRaisedOnTheScreenKeepsItsOwnedWindowsInFront) {
  REQUIRE_TOOL("xvfb-run");
  const std::string dossier = test_support::fresh_folder("zizire-pile");
  ASSERT_FALSE(dossier.empty());
  // SDL2 leaves a buffer of the desktop's message bus (D-Bus) allocated at
  // exit; that one is the library's, not ours.
  {
    std::ofstream f(dossier + "/lsan.supp");
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a", "-s", "-screen 0 800x600x24"}, "PileDuBureau.Enfant",
      {{"ZIZIRE_BACKEND", "sdl"}, {"ZIZIRE_PILE_DIR", dossier}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}},
      dossier);
  EXPECT_EQ(rc, 0);
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dossier);
}

}  // namespace
