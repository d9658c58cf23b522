// The stacking of native windows on a real X server: a frame raised on the
// screen (activated, or put on top) keeps the windows it owns in front of
// it, as a modal dialog opened at start-up must stay over its frame.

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
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot_until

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

// The pixel at (x, y) of the screen once the X server shows `attendu` there
// (screenshots until it does, at most 30 seconds: a loaded machine shows
// the windows late), or the last one seen.
COLORREF pixel(const std::string& dossier, const char* nom, int x, int y, COLORREF attendu) {
  platform::Surface ecran;
  auto vu = [&] { return ecran.contains(x, y) ? platform::colorref_from_pixel(ecran.get(x, y)) : CLR_INVALID; };
  if (!test_support::screenshot_until(dossier, nom, ecran, [&](const platform::Surface&) { return vu() == attendu; },
                                      [] { platform::run_until_idle(); }))
    if (ecran.width == 0) return CLR_INVALID;
  return vu();
}

CHILD_TEST(PileDuBureau, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_PILE_DIR");
  ASSERT_NE(dossier, nullptr);
  // The other window overlaps the frame's top right corner, away from the
  // owned box: which of the two shows at (370, 50) tells that the screen
  // has followed a raise, before the box is looked at.
  constexpr COLORREF kAutre = RGB(30, 200, 30);
  HWND cadre = fenetre("PileCadre", kCadre, 0, 0, 400, 300, nullptr);
  HWND autre = fenetre("PileAutre", kAutre, 340, 0, 100, 100, nullptr);
  HWND boite = fenetre("PileBoite", kBoite, 100, 100, 120, 80, cadre);
  ASSERT_TRUE(cadre && autre && boite);
  EXPECT_EQ(pixel(dossier, "avant", 160, 140, kBoite), kBoite);

  SetActiveWindow(autre);
  EXPECT_EQ(pixel(dossier, "autre-active", 370, 50, kAutre), kAutre);
  SetActiveWindow(cadre);
  EXPECT_EQ(pixel(dossier, "cadre-active", 370, 50, kCadre), kCadre) << "the frame did not come up";
  EXPECT_EQ(pixel(dossier, "cadre-active", 160, 140, kBoite), kBoite) << "the frame hides the window it owns";

  SetWindowPos(autre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(pixel(dossier, "autre-dessus", 370, 50, kAutre), kAutre);
  SetWindowPos(cadre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(pixel(dossier, "cadre-dessus", 370, 50, kCadre), kCadre) << "the frame did not come up";
  EXPECT_EQ(pixel(dossier, "cadre-dessus", 160, 140, kBoite), kBoite) << "the frame hides the window it owns";
  EXPECT_EQ(pixel(dossier, "cadre-dessus", 20, 20, kCadre), kCadre);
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
