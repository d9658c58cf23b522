#pragma once
// Shared set-up of the dialog and control tests: the headless back end, a
// settings store and data folder of the suite's own, the framework's list of
// live windows, and the test dialog templates of
// tests/data/framework/fwdlg_dialogs.dlg registered by name.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <cstdlib>     // getenv
#include <filesystem>  // temporary folders
#include <fstream>     // the template file
#include <memory>      // the application object
#include <sstream>
#include <string>
#include <vector>

#include "support/golden.h"
#include "framework/wdialog.h"  // Current_dialog
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // load_png_bitmap
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/dialog_templates.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "framework/window_list.h"  // Window_list
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace fwdlg_test {

class FwDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("fwdlg");
    platform::registry_reset();
    platform::use_headless_backend();
    register_templates();
  }
  static void TearDownTestSuite() {
    platform::registry_reset();
    dirs_.reset();
  }

  void SetUp() override {
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "an answer was left unused";
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
  }

  static void register_templates() {
    const std::string path = std::string(ZIZIRE_TEST_DATA) + "/framework/fwdlg_dialogs.dlg";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    std::vector<platform::DialogTemplate> templates;
    std::string error;
    ASSERT_TRUE(platform::parse_dialog_templates(text.str(), path, templates, error)) << error;
    for (auto& t : templates) platform::register_dialog_template(t);
  }

  // Client pixels of hwnd (children composed) equal to `colour`.
  static int count_colour(HWND hwnd, COLORREF colour) {
    platform::Surface s;
    if (!platform::read_window_pixels(hwnd, s)) return -1;
    int n = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) n += platform::colorref_from_pixel(s.get(x, y)) == colour;
    return n;
  }

  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;

 private:
  std::unique_ptr<TListe_des_fenetres> app_;
};

}  // namespace fwdlg_test
