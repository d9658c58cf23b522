#pragma once
// Shared set-up of the tests of window objects, message boxes, help bubbles,
// help pages and cached-paint windows: the headless back end, settings and
// data folders of the suite's own, the framework's list of live windows, and
// the golden comparison of support/golden.h.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <cstdlib>     // getenv
#include <filesystem>  // temporary folders
#include <fstream>     // string tables of the tests
#include <memory>      // the application object
#include <string>

#include "support/golden.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/modal_loop.h"
#include "platform/win/resources.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list

namespace fwcore_test {

class FwCoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("fwcore");
    platform::registry_reset();
    platform::use_headless_backend();
  }
  static void TearDownTestSuite() {
    platform::set_resource_dir("");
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
    platform::clear_scripted_answers();
    platform::reset_window_manager();  // destroys the windows: the framework frees their objects
    platform::set_resource_dir("");
    app_.reset();
  }

  // A resource folder whose string table holds exactly `lines`
  // ("<id>\t<text>\n"...); the cursors and bitmaps of the real one stay
  // out of reach while it is in use.
  static void use_string_table(const std::string& lines) {
    const std::string dir = dirs_->root() + "/resources";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/strings.txt") << lines;
    platform::set_resource_dir("");
    platform::set_resource_dir(dir);
  }

  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;

 private:
  std::unique_ptr<TListe_des_fenetres> app_;
};

}  // namespace fwcore_test
