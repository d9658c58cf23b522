// The typography chooser of the special paste: the record read from the
// setting, the buttons it checks, and the value an OK stores.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/typographie_du_collage.h"
#include "foundation/uregedit.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/system/registry.h"
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

class TypographieDuCollage : public ::testing::Test {
 protected:
  // A window list is made only when none exists yet, so fenetres_ stays empty otherwise and the
  // fixture frees nothing it did not create.
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  // Answers left in the queue by a failed test would otherwise be taken by the next dialog that
  // opens.
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    platform::registry_reset();
  }
  // Reads the stored setting itself, not Record_typographie, so a test can tell what was written
  // from what is held in memory.
  static std::string stocke() {
    char v[100] = {};
    RegGetPrivateProfileString("Zizire 15", "typographie", "", v, sizeof v);
    return v;
  }
  test_support::ScopedSettingsDirs reglages_{"typo"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(TypographieDuCollage, TheSettingChoosesOneButton) {
  // The spelling counts: "Block" checks 300, while "block" ends on 100 just as "oui" does.
  const struct {
    const char* valeur;  // nullptr: nothing stored
    int coche;           // the button checked when the dialog opens
  } cas[] = {{nullptr, 200}, {"Non", 200}, {"Block", 300}, {"Oui", 100}, {"oui", 100}, {"block", 100}};
  for (const auto& c : cas) {
    platform::registry_reset();
    if (c.valeur != nullptr) RegWritePrivateProfileString("Zizire 15", "typographie", c.valeur);
    Initialise_record_typographie();
    // Each flag is reduced to 0 or 1 before the sum, so n is 1 only when exactly one of the three
    // is set.
    const int n = (Record_typographie.bloc_rectangulaire != 0) + (Record_typographie.typographie_propre != 0) +
                  (Record_typographie.typographie_windows != 0);
    EXPECT_EQ(n, 1) << (c.valeur ? c.valeur : "(none)");
    int vu = 0;
    TD_Dial_choose_a_typographie_for_Paper_Paste d(nullptr);
    // Execdialog is modal, so both answers are queued before it: the first looks at the buttons
    // while the dialog is open, the second closes it.
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      platform::run_until_idle();
      // Same order as d.boutons: index 0 is button 300, 1 is 100, 2 is 200.
      const int ids[3] = {300, 100, 200};
      for (int i = 0; i < 3; ++i)
        if (d.boutons[i]->GetCheck()) vu = vu == 0 ? ids[i] : -1;  // -1: two checked
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(d.Execdialog(nullptr), IDCANCEL);
    EXPECT_EQ(vu, c.coche) << (c.valeur ? c.valeur : "(none)");
  }
}

TEST_F(TypographieDuCollage, OkStoresTheChoiceAndCancelKeepsIt) {
  Initialise_record_typographie();
  // Only queues the click, so it must come before the closing answer and the call that opens the
  // dialog. The id is captured by value because the inner lambda runs after choisir has returned.
  auto choisir = [](int id) {
    platform::script_answer(platform::ScriptedAnswer::run([id](HWND dlg) {
      platform::run_until_idle();
      SendMessageA(dlg, WM_COMMAND, WPARAM(id), 0);  // a click on the button
    }));
  };
  choisir(300);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_TRUE(Demander_la_typographie_du_collage(nullptr));
  EXPECT_EQ(stocke(), "Block");
  EXPECT_NE(Record_typographie.bloc_rectangulaire, 0);

  // Button 100 is clicked and then cancelled: neither the setting nor the record may change.
  choisir(100);
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  EXPECT_FALSE(Demander_la_typographie_du_collage(nullptr));
  EXPECT_EQ(stocke(), "Block");
  EXPECT_EQ(Record_typographie.typographie_propre, 0);

  choisir(100);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_TRUE(Demander_la_typographie_du_collage(nullptr));
  EXPECT_EQ(stocke(), "Oui");
  EXPECT_TRUE(platform::modal_failures().empty());
}

}  // namespace
