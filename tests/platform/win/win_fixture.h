#pragma once
// Shared set-up of the window manager tests: the headless back end, fresh
// settings folders, a window class whose procedure logs every message and
// lets a test answer some of them, and helpers to read the log.

#include <gtest/gtest.h>

#include <functional>  // per-test message handlers
#include <vector>      // message logs

#include "platform/win/test_api.h"
#include "platform/win/win.h"

namespace wintest {

using platform::run_until_idle;

struct Logged {
  HWND hwnd;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};

// Every message a window of the test classes receives, in order.
extern std::vector<Logged> g_log;
// Answers a message (returns true and sets result) or leaves it to DefWindowProcA.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
extern Handler g_handler;

LRESULT logging_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

constexpr const char* kPlain = "WinTestPlain";    // no class style, white brush, arrow cursor
constexpr const char* kDouble = "WinTestDouble";  // CS_DBLCLKS
constexpr const char* kRedraw = "WinTestRedraw";  // CS_HREDRAW | CS_VREDRAW

class WinTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A top-level window (WS_POPUP | WS_VISIBLE by default) at screen coordinates.
  static HWND top(int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE, DWORD ex = 0,
                  const char* cls = kPlain, HWND owner = nullptr);
  static HWND child(HWND parent, int x, int y, int w, int h, int id = 0, DWORD style = WS_CHILD | WS_VISIBLE,
                    const char* cls = kPlain);

  // The message numbers logged for hwnd (any window when hwnd is 0), keeping
  // only those listed in `keep` when it is not empty.
  static std::vector<UINT> messages(HWND hwnd, std::initializer_list<UINT> keep = {});
  static std::vector<Logged> entries(HWND hwnd, UINT msg);
  static int count(HWND hwnd, UINT msg) { return int(entries(hwnd, msg).size()); }
};

}  // namespace wintest
