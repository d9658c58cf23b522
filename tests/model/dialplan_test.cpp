// The name and value prompts: a cancelled prompt leaves the caller's text,
// and the docked tool palette steps aside while a prompt is up.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "framework/window_list.h"  // Window_list
#include "model/dialplan.h"
#include "platform/system/registry.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

using platform::ScriptedAnswer;

namespace {

class InvitesDialplan : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_headless_backend();
    platform::registry_reset();
    // The dialogs find their objects through the program's window list.
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "InvitesDialplan";
    RegisterClassA(&wc);
    owner_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                             nullptr);
    palette_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 420, 0, 80, 300, nullptr, nullptr,
                               nullptr, nullptr);
  }
  void TearDown() override {
    palette_amarree_visible = nullptr;
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    DestroyWindow(palette_);
    DestroyWindow(owner_);
    app_.reset();
    platform::registry_reset();
  }
  // Types `texte` in the prompt's line, notes whether the palette is shown,
  // then presses `bouton`.
  void repondre(const char* texte, int bouton) {
    platform::script_answer(ScriptedAnswer::run([this, texte](HWND d) {
      SetDlgItemTextA(d, 101, texte);
      palette_pendant_ = IsWindowVisible(palette_) != 0;
      platform::advance_clock(340);  // the OK button follows the line on its timer
    }));
    platform::script_answer(ScriptedAnswer::button(bouton));
  }
  test_support::ScopedSettingsDirs dirs_{"invites-dialplan"};
  std::unique_ptr<TListe_des_fenetres> app_;
  HWND owner_ = nullptr;
  HWND palette_ = nullptr;
  bool palette_pendant_ = true;
};

TEST_F(InvitesDialplan, CancelLeavesTheBufferOkTakesTheLine) {
  char nom[101] = "Calque 1";
  repondre("Fond", IDCANCEL);
  EXPECT_FALSE(Get_un_nom(owner_, nom, sizeof nom, true));
  EXPECT_STREQ(nom, "Calque 1");
  repondre("Fond", IDOK);
  EXPECT_TRUE(Get_un_nom(owner_, nom, sizeof nom, true));
  EXPECT_STREQ(nom, "Fond");

  char valeur[10] = "12";
  repondre("99", IDCANCEL);
  EXPECT_FALSE(Get_une_valeur(owner_, valeur, sizeof valeur));
  EXPECT_STREQ(valeur, "12");
  // A value, like a name, keeps at most the buffer's size - 1 characters.
  char court[4] = "1";
  repondre("12345", IDOK);
  EXPECT_TRUE(Get_une_valeur(owner_, court, sizeof court));
  EXPECT_STREQ(court, "123");
}

TEST_F(InvitesDialplan, DockedPaletteHidesForThePromptAndReturns) {
  struct Cas {
    const char* quoi;
    bool amarree;       // the hook names the palette (docked and visible)
    bool pendant;       // shown while the prompt is up
  };
  const Cas cas[] = {{"docked", true, false}, {"floating or none", false, true}};
  for (const Cas& c : cas) {
    HWND p = palette_;
    palette_amarree_visible = [p, c] { return c.amarree ? p : HWND(nullptr); };
    char nom[33] = {};
    repondre("x", IDOK);
    EXPECT_TRUE(Get_un_nom(owner_, nom, sizeof nom, false)) << c.quoi;
    EXPECT_EQ(palette_pendant_, c.pendant) << c.quoi;
    EXPECT_TRUE(IsWindowVisible(palette_)) << c.quoi;  // back afterwards
    char valeur[100] = "3";
    repondre("4", IDCANCEL);
    EXPECT_FALSE(Get_une_valeur(owner_, valeur, sizeof valeur));
    EXPECT_EQ(palette_pendant_, c.pendant) << c.quoi;
    EXPECT_TRUE(IsWindowVisible(palette_)) << c.quoi;
  }
}

}  // namespace
