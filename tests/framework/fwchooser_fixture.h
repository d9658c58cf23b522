#pragma once
// Shared set-up of the tests of the numeric edits, the colour chooser, the
// input dialog and the progress bar: the headless back end, fresh settings
// and data folders, the framework's list of live windows, a window class
// that logs the private messages it receives, and the golden comparison of
// support/golden.h.

#include <gtest/gtest.h>

#include <cstdlib>     // mkdtemp, setenv, getenv
#include <filesystem>  // the temporary folder
#include <memory>      // the application object
#include <string>
#include <vector>

#include "support/golden.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/dialog_templates.h"
#include "platform/win/modal_loop.h"
#include "platform/win/resources.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace fwchooser_test {

using platform::run_until_idle;

struct Recu {
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};

// Messages at and above WM_USER received by windows of class kOwnerClass.
inline std::vector<Recu>& recus() {
  static std::vector<Recu> log;
  return log;
}

inline LRESULT owner_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg >= WM_USER) recus().push_back(Recu{msg, wparam, lparam});
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

constexpr const char* kOwnerClass = "FwchooserOwner";

inline std::vector<Recu> recus_de(UINT msg) {
  std::vector<Recu> out;
  for (const Recu& r : recus())
    if (r.msg == msg) out.push_back(r);
  return out;
}

// The settings and data folder these tests made, removed at exit.
inline std::string& dossier_temporaire() {
  static std::string dir;
  return dir;
}

class FwChooserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool done = false;
    if (done) return;
    done = true;
    if (std::getenv("ZIZIRE_CONFIG_DIR") == nullptr ||
        std::string(std::getenv("ZIZIRE_CONFIG_DIR")).rfind("/tmp/", 0) != 0) {
      char dir[] = "/tmp/zizire-fwchooser-XXXXXX";
      ASSERT_NE(mkdtemp(dir), nullptr);
      dossier_temporaire() = dir;
      std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(dossier_temporaire(), ec);
      });
      setenv("ZIZIRE_CONFIG_DIR", (std::string(dir) + "/config").c_str(), 1);
      setenv("ZIZIRE_DATA_DIR", (std::string(dir) + "/data").c_str(), 1);
    }
    platform::use_headless_backend();
    WNDCLASSA wc{};
    wc.lpfnWndProc = owner_proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kOwnerClass;
    RegisterClassA(&wc);
  }

  void SetUp() override {
    platform::reset_window_manager();
    platform::set_dialog_template_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources/dialogs");
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    recus().clear();
  }

  void TearDown() override {
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    recus().clear();
  }

  static HWND owner_window(int x, int y, int w, int h) {
    return CreateWindowExA(0, kOwnerClass, "owner", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr, nullptr,
                           nullptr);
  }

 private:
  std::unique_ptr<TListe_des_fenetres> app_;
};

}  // namespace fwchooser_test
