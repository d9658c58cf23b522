// A modal dialog in a real window: this test program runs itself again as a
// child inside `xvfb-run` on the SDL2 back end; the child opens the test
// dialog with DialogBoxParamA, looks at a screenshot of the X display while
// the dialog's loop runs, then clicks "OK" through the back end's own event
// stream and checks that the call answered IDOK and the dialog left the
// screen.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/dialogs.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot, screenshot_until
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR


namespace {

// ---- the parent side: spawning the child --------------------------------

std::string fresh_folder() { return test_support::fresh_folder("zizire-dialog-smoke"); }

// Runs the child test of this program inside xvfb-run on the SDL2 back end;
// answers its exit status (-1: it did not end in time, -2: no start).
int run_child_under_xvfb(const std::string& folder) {
  return test_support::run_child({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, "DialogSmoke.ChildDialog",
                          {{"ZIZIRE_BACKEND", "sdl"}, {"ZIZIRE_DIALOG_SMOKE_DIR", folder}}, folder);
}

// ---- the child side: the dialog and its screenshots ----------------------

// What a screen rectangle of a screenshot holds.
struct Census {
  int pixels = 0;   // inside the screenshot
  int face = 0;     // of the button face colour
  int dark = 0;     // near black: text and the default button's frame
};

Census census(const platform::Surface& shot, const RECT& r) {
  Census c;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (!shot.contains(x, y)) continue;
      ++c.pixels;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      if (p == face) ++c.face;
      if (GetRValue(p) < 64 && GetGValue(p) < 64 && GetBValue(p) < 64) ++c.dark;
    }
  }
  return c;
}

RECT client_on_screen(HWND hwnd) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwnd, &r);
  POINT o{0, 0};
  ClientToScreen(hwnd, &o);
  OffsetRect(&r, o.x, o.y);
  return r;
}

// The child's state: the dialog procedure runs inside DialogBoxParamA's loop.
struct Child {
  std::string folder;
  HWND dlg = nullptr;
  RECT client{0, 0, 0, 0};  // the dialog's client area on screen, as seen while it ran
  int ticks = 0;
  std::chrono::steady_clock::time_point opened;   // when the dialog began
  std::chrono::steady_clock::time_point clicked_at;
  bool looked = false;       // the look and the click are done
  bool clicked = false;      // the synthetic click was pushed
  bool ok_command = false;   // WM_COMMAND IDOK BN_CLICKED reached the procedure
};
Child g_child;

// The dialog's loop runs the child: a timer looks at the screen again and
// again until the dialog shows (a loaded machine may show it late), then
// waits for the click's answer; each for at most kDeadline.
constexpr UINT_PTR kTimer = 1;
constexpr UINT kPeriod = 100;  // milliseconds between looks
constexpr auto kDeadline = std::chrono::seconds(30);

// Looks at the screen; answers false when the dialog is not painted yet and
// another look is allowed (a loaded machine may show it late), true once the
// checks ran and the click went out.
bool look_and_click(HWND dlg, bool last_chance) {
  g_child.client = client_on_screen(dlg);
  RECT frame{0, 0, 0, 0};
  GetWindowRect(dlg, &frame);
  platform::Surface shot;
  const std::string name = "dialog-" + std::to_string(g_child.ticks);
  EXPECT_TRUE(test_support::screenshot(g_child.folder, name, shot)) << "no screenshot of the X display";
  EXPECT_TRUE(shot.contains(frame.left, frame.top) && shot.contains(frame.right - 1, frame.bottom - 1))
      << "the dialog lies outside the screen";
  if (shot.width == 0) return true;

  // The client area is mostly button face where no control covers it.
  const Census all = census(shot, g_child.client);
  const bool shown = all.face * 2 > all.pixels;
  if (!shown && !last_chance) return false;
  EXPECT_TRUE(shown) << "the dialog's face is not on the screen (" << all.face << " of " << all.pixels << ")";
  // Text and frames show dark pixels where the controls are.
  const HWND ok = GetDlgItem(dlg, IDOK);
  const HWND label = GetDlgItem(dlg, 109);  // "Valeur"
  EXPECT_NE(ok, nullptr);
  EXPECT_NE(label, nullptr);
  if (!ok || !label) return true;
  const Census ok_area = census(shot, client_on_screen(ok));
  const Census label_area = census(shot, client_on_screen(label));
  EXPECT_GE(ok_area.dark, 10) << "the \"OK\" button shows no dark frame or text";
  EXPECT_GE(label_area.dark, 5) << "the \"Valeur\" label shows no text";
  EXPECT_GT(label_area.face, 0) << "the label's background is not the button face";

  RECT button{0, 0, 0, 0};
  GetClientRect(ok, &button);
  g_child.clicked = platform::desktop_click(ok, button.right / 2, button.bottom / 2);
  EXPECT_TRUE(g_child.clicked) << "the desktop did not take the synthetic click";
  return true;
}

INT_PTR child_proc(HWND dlg, UINT msg, WPARAM wparam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      g_child.dlg = dlg;
      g_child.opened = std::chrono::steady_clock::now();
      SetTimer(dlg, kTimer, kPeriod, nullptr);
      return TRUE;
    case WM_TIMER: {
      if (wparam != kTimer) return FALSE;
      ++g_child.ticks;
      const auto now = std::chrono::steady_clock::now();
      if (!g_child.looked) {
        if (!look_and_click(dlg, now - g_child.opened > kDeadline)) return TRUE;
        g_child.looked = true;
        g_child.clicked_at = now;
        if (!g_child.clicked) EndDialog(dlg, IDABORT);
      } else if (now - g_child.clicked_at > kDeadline) {
        ADD_FAILURE() << "the click on \"OK\" did not end the dialog";
        EndDialog(dlg, IDABORT);
      }
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK && HIWORD(wparam) == BN_CLICKED) {
        g_child.ok_command = true;
        KillTimer(dlg, kTimer);
        EndDialog(dlg, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        KillTimer(dlg, kTimer);
        EndDialog(dlg, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

// The child side: exists only in the child run the test below starts.
CHILD_TEST(DialogSmoke, ChildDialog) {
  const char* folder = std::getenv("ZIZIRE_DIALOG_SMOKE_DIR");
  ASSERT_NE(folder, nullptr);
  g_child = Child();
  g_child.folder = folder;
  platform::set_dialog_template_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources/dialogs");

  const INT_PTR result = DialogBoxParamA(nullptr, "D_TEST_CONTROLES", nullptr, child_proc, 0);
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(g_child.ok_command) << "the click did not reach the dialog as a press of \"OK\"";
  EXPECT_FALSE(IsWindow(g_child.dlg)) << "the dialog outlived its loop";

  // Once the call answered, the desktop no longer shows the dialog.
  if (result == IDOK) {
    platform::Surface after;
    auto gone_from = [](const platform::Surface& shot) {
      const Census c = census(shot, g_child.client);
      return c.face * 2 < c.pixels;
    };
    test_support::screenshot_until(g_child.folder, "after", after, gone_from, [] { platform::run_until_idle(); });
    ASSERT_GT(after.width, 0) << "no screenshot of the X display";
    const Census gone = census(after, g_child.client);
    EXPECT_LT(gone.face * 2, gone.pixels) << "the dialog's face stayed on the screen";
  }
}

TEST(DialogSmoke, ModalDialogInARealWindowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  const std::string folder = fresh_folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(run_child_under_xvfb(folder), 0);
  // The screenshots stay when the test fails, for a look at what the screen showed.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}
