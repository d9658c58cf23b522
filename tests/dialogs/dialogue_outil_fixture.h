#pragma once
// The common frame of the tool dialogs' tests: a headless display, a fresh
// window manager and settings, the program's window list (dialogs run their
// set-up only with it), and the tool's record put back afterwards. Every
// scripted answer must have been used by the end of a test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/system/registry.h"  // registry_reset
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/golden.h"    // ScopedSettingsDirs

template <class Rec>
class DialogueOutilTest : public ::testing::Test {
 protected:
  DialogueOutilTest(Rec& rec, const char* dossier) : dirs_(dossier), rec_(rec) {}
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    avant_ = rec_;
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::reset_window_manager();
    app_.reset();
    rec_ = avant_;
    platform::registry_reset();
  }
  static void cliquer(HWND dlg, int id) {
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }
  static void commande(HWND dlg, int id) { SendMessageA(dlg, WM_COMMAND, WPARAM(id), 0); }
  static bool actif(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }
  static bool visible(HWND dlg, int id) { return IsWindowVisible(GetDlgItem(dlg, id)) != FALSE; }
  static std::string texte(HWND dlg, int id) {
    char buffer[32] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
    return buffer;
  }
  test_support::ScopedSettingsDirs dirs_;
  std::unique_ptr<TListe_des_fenetres> app_;
  Rec& rec_;
  Rec avant_{};
};
