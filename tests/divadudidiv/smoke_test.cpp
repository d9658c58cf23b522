// The picker for real: a child run of this test program opens the picker
// on the SDL2 back end inside `xvfb-run`, checks on a screenshot of the X
// display that the field is painted, clicks into it, closes the window and
// ends through the program's own message loop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "divadudidiv/colour_field.h"
#include "divadudidiv/picker_window.h"
#include "divadudidiv/program.h"
#include "divadudidiv/window_layer.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot_until, wait_until

using namespace divadudidiv;

namespace {

// Dispatches what the real back end has waiting.
void pump() { platform::run_until_idle(); }

}  // namespace

// The child side: exists only in the child run the test below starts.
CHILD_TEST(DivadudidivSmoke, Child) {
  const char* folder = std::getenv("DIVADUDIDIV_SMOKE_DIR");
  ASSERT_NE(folder, nullptr);
  window_list = new TObjectList(true);
  Create_picker_window();
  TRectangleColorPicker* p = window_picker;
  ASSERT_NE(p, nullptr);
  RECT c{};
  // The window gets its size once the back end has shown it.
  test_support::wait_until([&] { return GetClientRect(p->hwindow, &c) && c.right > 200 && c.bottom > 200; }, pump);
  ASSERT_GT(c.right, 200);
  ASSERT_GT(c.bottom, 200);
  const int w = c.right - 20, h = c.bottom - 36;

  // The field as the X display shows it, once it shows it.
  const POINT looks[] = {POINT{10, 0}, POINT{0, h / 2}, POINT{w / 3, h / 3}, POINT{w / 2, 2 * h / 3}};
  auto on_screen = [&](POINT f) {
    ClientToScreen(p->hwindow, &f);
    return f;
  };
  platform::Surface screen;
  test_support::screenshot_until(folder, "screen", screen, [&](const platform::Surface& shot) {
    for (POINT f : looks) {
      const POINT s = on_screen(f);
      if (!shot.contains(s.x, s.y) || platform::colorref_from_pixel(shot.get(s.x, s.y)) != field_colour(f.x, f.y, w, h))
        return false;
    }
    return true;
  }, pump);
  ASSERT_GT(screen.width, 0) << "no screenshot of the X display";
  for (POINT f : looks) {
    const POINT s = on_screen(f);
    ASSERT_TRUE(screen.contains(s.x, s.y));
    EXPECT_EQ(platform::colorref_from_pixel(screen.get(s.x, s.y)), field_colour(f.x, f.y, w, h))
        << "field pixel " << f.x << "," << f.y;
  }

  // A synthetic click in the field picks its colour.
  POINT s{w / 3, h / 3};
  ClientToScreen(p->hwindow, &s);
  platform::mouse_click(s.x, s.y);
  test_support::wait_until([&] {
    return p->la_couleur_a_ete_initialiser && !p->Bouton_down && p->quelle_couleur == field_colour(w / 3, h / 3, w, h);
  }, pump);
  EXPECT_TRUE(p->la_couleur_a_ete_initialiser);
  EXPECT_EQ(p->quelle_couleur, field_colour(w / 3, h / 3, w, h));
  EXPECT_FALSE(p->Bouton_down);

  // Closing the window ends the program's loop normally.
  PostMessageA(p->hwindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(run_message_loop(), 0);
}

TEST(DivadudidivSmoke, RealWindowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  const std::string folder = test_support::fresh_folder("divadudidiv-smoke");
  ASSERT_FALSE(folder.empty());
  const int status =
      test_support::run_child({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, "DivadudidivSmoke.Child",
                              {{"ZIZIRE_BACKEND", "sdl"}, {"DIVADUDIDIV_SMOKE_DIR", folder}}, folder, 120);
  EXPECT_EQ(status, 0) << "child run failed; screenshot kept in " << folder;
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

// SDL2 leaves a buffer of the desktop's message bus allocated at exit, and
// fontconfig its caches; those are the libraries', not ours. (This replaces
// the platform's own suppression list, so it repeats fontconfig.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
