// Application (pumping, termination, exception reports) and Screen.

#include "platform/vcl/forms.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/win.h"
#include "vcl_test_env.h"

namespace {

// Runs an application object and the global Application and Screen on the test platform. Posted
// messages go through a window procedure that counts them, so the tests can tell when the queue
// was emptied and when the quit was seen. Exceptions are handed to HandleException inside a catch
// block, and their text is followed to a handler or to stderr. The handler and the cursor are
// global state, so the tests set them back.
class Forms : public VclTest {};

int g_dispatched = 0;
LRESULT count_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_USER + 5) ++g_dispatched;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(Forms, ProcessMessagesEmptiesTheQueueAndSeesTheQuit) {
  TApplication app;  // Terminated never goes back to false: a fresh object per run
  app.Initialize();
  WNDCLASSA wc;
  wc.lpfnWndProc = count_proc;
  wc.lpszClassName = "VclFormsTest";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "VclFormsTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  g_dispatched = 0;
  for (int i = 0; i < 3; ++i) PostMessageA(hwnd, WM_USER + 5, 0, 0);
  app.ProcessMessages();
  // Posting alone does not call the procedure; ProcessMessages delivered all three in one call.
  EXPECT_EQ(g_dispatched, 3);
  EXPECT_FALSE(app.Terminated());
  app.Terminate();
  EXPECT_FALSE(app.Terminated());  // only once the loop takes WM_QUIT
  app.ProcessMessages();
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(app.ExeName().empty());
}

TEST_F(Forms, HandleExceptionReportsTheMessage) {
  std::vector<std::string> seen;
  // The handler gets two of the three: EAbort is dropped silently, while a standard exception
  // arrives wrapped as an Exception with its text.
  Application->SetOnException([&](TObject*, const Exception& e) { seen.push_back(e.Message()); });
  for (int i = 0; i < 3; ++i) {
    try {
      if (i == 0) throw EConvertError("pas un nombre");
      if (i == 1) throw EAbort("silent");
      throw std::runtime_error("plain");
    } catch (...) {
      Application->HandleException(nullptr);
    }
  }
  // Without a handler the report goes to stderr, which the next part captures. It also drops the
  // lambda's reference to the local vector.
  Application->SetOnException(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"pas un nombre", "plain"}));
  testing::internal::CaptureStderr();
  try {
    throw EOSError("disque plein.");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: disque plein.\n");
}

TEST_F(Forms, ScreenReportsTheHeadlessMonitor) {
  EXPECT_EQ(Screen->Width(), 1920);
  EXPECT_EQ(Screen->Height(), 1080);
  EXPECT_EQ(Screen->PixelsPerInch(), 96);
  EXPECT_EQ(Screen->MonitorCount(), 1);
  const TRect work = Screen->WorkAreaRect();
  EXPECT_GT(work.right - work.left, 0);
  EXPECT_LE(work.bottom, 1080);
  const TRect desk = Screen->DesktopRect();
  EXPECT_EQ(desk.right - desk.left, 1920);
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  // The choice must reach the platform's own cursor, not just be remembered by Screen.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  Screen->SetCursor(crDefault);
  TStrings* fonts = Screen->Fonts();
  ASSERT_GT(fonts->Count(), 0);
  // Strictly less means sorted and free of duplicates in one check.
  for (int i = 1; i < fonts->Count(); ++i) EXPECT_LT(AnsiCompareText(fonts->Strings(i - 1), fonts->Strings(i)), 0);
}

}  // namespace
