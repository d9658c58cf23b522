// A modal dialog in a real window: this test program runs itself again as a
// child inside `xvfb-run` on the SDL2 back end; the child opens the test
// dialog with DialogBoxParamA, looks at a screenshot of the X display while
// the dialog's loop runs, then clicks "OK" through the back end's own event
// stream and checks that the call answered IDOK and the dialog left the
// screen.

#include <gtest/gtest.h>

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
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot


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
  int click_tick = 0;        // the tick of the look and the click (0: not yet)
  bool clicked = false;      // the synthetic click was pushed
  bool ok_command = false;   // WM_COMMAND IDOK BN_CLICKED reached the procedure
};
Child g_child;

constexpr UINT_PTR kTimer = 1;
constexpr int kLastLook = 6;   // looks at the screen every 500 ms until the dialog shows
constexpr int kGiveUp = 8;     // ticks after the click without an answer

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
      // Time for the desktop to map and paint the dialog before the look.
      SetTimer(dlg, kTimer, 500, nullptr);
      return TRUE;
    case WM_TIMER:
      if (wparam != kTimer) return FALSE;
      ++g_child.ticks;
      if (g_child.click_tick == 0) {
        if (!look_and_click(dlg, g_child.ticks >= kLastLook)) return TRUE;
        g_child.click_tick = g_child.ticks;
        if (!g_child.clicked) EndDialog(dlg, IDABORT);
      } else if (g_child.ticks - g_child.click_tick >= kGiveUp) {
        ADD_FAILURE() << "the click on \"OK\" did not end the dialog";
        EndDialog(dlg, IDABORT);
      }
      return TRUE;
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
    Sleep(300);
    platform::Surface after;
    ASSERT_TRUE(test_support::screenshot(g_child.folder, "after", after));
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
