#pragma once
// Shared set-up of the colour picker tests: the headless back end, settings
// and data folders of their own, the shipped "ansicoul.txt" (or a folder
// without it), and a picker brought to a small client area so that every
// paint renders a small field.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "divadudidiv/picker_window.h"
#include "divadudidiv/program.h"
#include "divadudidiv/window_layer.h"
#include "framework/lec_color.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace divatest {
using namespace divadudidiv;

// The client size the tests give the picker: a 400 x 300 field.
constexpr int kClientW = 420;
constexpr int kClientH = 336;

inline std::string make_temp_dir() {
  char tmpl[] = "/tmp/divadudidiv-test-XXXXXX";
  const char* d = mkdtemp(tmpl);
  return d ? std::string(d) : std::string("/tmp");
}

// The whole client area at once, for comparisons of many pixels.
inline std::vector<COLORREF> snapshot(HWND hwnd, int& w) {
  platform::Surface s;
  std::vector<COLORREF> out;
  w = 0;
  if (!platform::read_window_pixels(hwnd, s)) return out;
  w = s.width;
  out.reserve(std::size_t(s.width) * std::size_t(s.height));
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) out.push_back(platform::colorref_from_pixel(s.get(x, y)));
  return out;
}

class DivaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::use_headless_backend();
    dir_ = make_temp_dir();
    setenv("ZIZIRE_CONFIG_DIR", (dir_ + "/config").c_str(), 1);
    setenv("ZIZIRE_DATA_DIR", (dir_ + "/data").c_str(), 1);
    std::filesystem::create_directories(dir_ + "/names");
    std::filesystem::create_directories(dir_ + "/empty");
    // The shipped colour names, as the build copies them beside the programs.
    std::filesystem::copy_file(std::string(ZIZIRE_SOURCE_DIR) + "/resources/ansicoul.txt",
                               dir_ + "/names/ansicoul.txt",
                               std::filesystem::copy_options::overwrite_existing);
  }
  static void TearDownTestSuite() {
    set_colour_names_folder("");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void SetUp() override {
    platform::reset_window_manager();
    set_colour_names_folder(dir_ + "/names");
    if (!window_list) window_list = new TObjectList(true);
  }
  void TearDown() override {
    platform::reset_window_manager();
    platform::reset_test_metrics();
    set_colour_names_folder(dir_ + "/names");
  }

  static void use_no_colour_names() { set_colour_names_folder(dir_ + "/empty"); }
  static const std::string& temp_dir() { return dir_; }

  // Starts the program's picker as its entry does, then brings it to a
  // client area of w x h at the top-left of the screen and runs the loop.
  TRectangleColorPicker* start_picker(int w = kClientW, int h = kClientH) {
    Create_picker_window();
    TRectangleColorPicker* p = window_picker;
    ShowWindow(p->hwindow, SW_RESTORE);
    // The frame as it is: window size minus client size.
    RECT wr{}, cr{};
    GetWindowRect(p->hwindow, &wr);
    GetClientRect(p->hwindow, &cr);
    const int fw = (wr.right - wr.left) - cr.right;
    const int fh = (wr.bottom - wr.top) - cr.bottom;
    MoveWindow(p->hwindow, 0, 0, w + fw, h + fh, TRUE);
    platform::run_until_idle();
    return p;
  }

  static POINT screen_of(HWND hwnd, int x, int y) {
    POINT pt{x, y};
    ClientToScreen(hwnd, &pt);
    return pt;
  }
  static void move_to(HWND hwnd, int x, int y) {
    const POINT pt = screen_of(hwnd, x, y);
    platform::mouse_move(pt.x, pt.y);
    platform::run_until_idle();
  }
  static void press_at(HWND hwnd, int x, int y, platform::MouseButton b = platform::MouseButton::left) {
    move_to(hwnd, x, y);
    platform::mouse_press(b);
    platform::run_until_idle();
  }
  static void release(platform::MouseButton b = platform::MouseButton::left) {
    platform::mouse_release(b);
    platform::run_until_idle();
  }
  static void click_at(HWND hwnd, int x, int y, platform::MouseButton b = platform::MouseButton::left) {
    press_at(hwnd, x, y, b);
    release(b);
    // Past the double-click time, so the next press is a press again.
    platform::advance_clock(1000);
  }
  static COLORREF pixel(HWND hwnd, int x, int y) { return platform::window_pixel(hwnd, x, y); }


 private:
  static inline std::string dir_;
};

}  // namespace divatest
