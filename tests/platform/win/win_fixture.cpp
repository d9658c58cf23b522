/*
 * Runs the window tests on the headless back end and records what their windows receive. Window
 * classes registered once per process share one procedure, which logs a message first, then offers
 * it to the current test's handler, and falls back to the default procedure. The log and the
 * handler are globals, so both are emptied around each test together with the window manager's
 * state. Tests create windows through two small helpers and read the log back, filtered by window
 * and message.
 */
#include "win_fixture.h"

#include <cstdlib>     // mkdtemp, setenv, atexit
#include <filesystem>  // removing the temporary folders
#include <string>

#include "platform/gdi/gdi.h"

namespace wintest {

std::vector<Logged> g_log;
Handler g_handler;

LRESULT logging_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  g_log.push_back(Logged{hwnd, msg, wparam, lparam});
  LRESULT result = 0;
  if (g_handler && g_handler(hwnd, msg, wparam, lparam, result)) return result;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

namespace {
std::string g_temp;
void remove_temp() {
  std::error_code ec;
  if (!g_temp.empty()) std::filesystem::remove_all(g_temp, ec);
}
}  // namespace

void WinTest::SetUpTestSuite() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a second suite built on this fixture skips it: registering the same
  // class names again would fail the assertion below.
  done = true;
  char dir[] = "/tmp/zizire-win-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  g_temp = dir;
  std::atexit(remove_temp);
  setenv("ZIZIRE_CONFIG_DIR", (g_temp + "/config").c_str(), 1);
  setenv("ZIZIRE_DATA_DIR", (g_temp + "/data").c_str(), 1);
  ASSERT_TRUE(platform::use_headless_backend());
  struct {
    const char* name;
    UINT style;
  } classes[] = {{kPlain, 0}, {kDouble, CS_DBLCLKS}, {kRedraw, CS_HREDRAW | CS_VREDRAW}};
  for (const auto& c : classes) {
    WNDCLASSA wc;
    wc.style = c.style;
    wc.lpfnWndProc = logging_proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = c.name;
    ASSERT_NE(RegisterClassA(&wc), 0);
  }
}

void WinTest::SetUp() {
  platform::reset_window_manager();
  g_log.clear();
  g_handler = nullptr;
}

void WinTest::TearDown() {
  // The handler goes before the reset: test lambdas capture locals of a body that has already
  // returned, so a message delivered during the reset must not reach them.
  g_handler = nullptr;
  platform::reset_window_manager();
  g_log.clear();
}

HWND WinTest::top(int x, int y, int w, int h, DWORD style, DWORD ex, const char* cls, HWND owner) {
  return CreateWindowExA(ex, cls, "top", style, x, y, w, h, owner, nullptr, nullptr, nullptr);
}

HWND WinTest::child(HWND parent, int x, int y, int w, int h, int id, DWORD style, const char* cls) {
  return CreateWindowExA(0, cls, "child", style, x, y, w, h, parent,
                         reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
}

std::vector<UINT> WinTest::messages(HWND hwnd, std::initializer_list<UINT> keep) {
  std::vector<UINT> out;
  for (const Logged& l : g_log) {
    if (hwnd && l.hwnd != hwnd) continue;
    if (keep.size() && std::find(keep.begin(), keep.end(), l.msg) == keep.end()) continue;
    out.push_back(l.msg);
  }
  return out;
}

std::vector<Logged> WinTest::entries(HWND hwnd, UINT msg) {
  std::vector<Logged> out;
  for (const Logged& l : g_log)
    if ((!hwnd || l.hwnd == hwnd) && l.msg == msg) out.push_back(l);
  return out;
}

}  // namespace wintest
