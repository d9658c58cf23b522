// The file properties dialog on real files: the size grouped by three, the
// read-only box against the file's write bits, hidden and archive shown
// greyed, the native-drawing button, and a drawing never saved.

#include "files/propriete_du_fichier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/system/registry.h"
#include "framework/wcontrol.h"  // Tcheckbox
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"       // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempFolder

namespace {

// Each test starts from an empty registry, a fresh headless window manager and its own temporary
// folder, so no setting or window carries over from one test to the next.
class Proprietes : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    // Created only when no list exists yet; otherwise fenetres_ stays empty and its reset in
    // TearDown does nothing.
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    proprietaire_ = CreateWindowA("STATIC", "dessin", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(proprietaire_);
    platform::reset_window_manager();
    fenetres_.reset();
    platform::registry_reset();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  std::string fichier(const std::string& nom, std::size_t octets) {
    const std::string f = dossier_.path() + "/" + nom;
    // The unnamed stream closes at the end of this statement, so all the bytes are on disk before
    // the path is returned.
    std::ofstream(f, std::ios::binary) << std::string(octets, 'x');
    return f;
  }
  // Runs the dialog on a file; `pendant` acts on it, then it is closed.
  std::map<int, std::string> ouvrir(const std::string& f, const std::function<void(HWND)>& pendant = {}) {
    std::map<int, std::string> vu;
    TWinbase owner(nullptr);
    owner.hwindow = proprietaire_;
    TDialogue_propriete_du_fichier d(&owner, f, nullptr);
    // Execdialog blocks until the dialog closes, so both answers are queued before it: the first
    // reads the controls from inside the modal loop, the second presses Cancel.
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      char t[1100] = {};
      for (int id = 100; id <= 107; ++id) {
        GetDlgItemTextA(dlg, id, t, sizeof t);
        vu[id] = t;
      }
      // A box is noted as "on" or "off" for enabled or greyed, with ",x" added when checked:
      // "on,x" is an enabled, checked box.
      const std::map<int, Tcheckbox*> boites = {{200, d.lecture_seule}, {201, d.cache}, {202, d.archive}};
      for (auto [id, boite] : boites)
        vu[id] = std::string(IsWindowEnabled(boite->hwindow) ? "on" : "off") + (boite->is_checked ? ",x" : "");
      vu[1001] = IsWindowEnabled(GetDlgItem(dlg, 1001)) ? "on" : "off";
      // Runs after the reading, so the returned map holds the state before any click made here.
      if (pendant) pendant(dlg);
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    EXPECT_EQ(d.Execdialog(proprietaire_), 2);
    EXPECT_TRUE(platform::modal_failures().empty());
    // The window belongs to the fixture, which destroys it in TearDown; the local owner lets go of
    // it first.
    owner.hwindow = nullptr;
    return vu;
  }
  test_support::ScopedSettingsDirs reglages_{"proprietes"};
  test_support::TempFolder dossier_{"proprietes"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  HWND proprietaire_ = nullptr;
};

// Reads the owner's write bit instead of trying to write, which would succeed for root whatever
// the mode. A missing file gives false.
bool ecriture_permise(const std::string& f) {
  struct stat s{};
  return ::stat(f.c_str(), &s) == 0 && (s.st_mode & S_IWUSR) != 0;
}

TEST_F(Proprietes, TailleEtBoutonDuDessin) {
  const std::string f = fichier("plan.ato", 1234567);
  auto vu = ouvrir(f);
  EXPECT_EQ(vu[100], f);
  EXPECT_EQ(vu[101], "1 234 567");
  EXPECT_NE(vu[102], "?");
  EXPECT_EQ(vu[103], "0");
  EXPECT_EQ(vu[104], "?");  // no drawing given
  EXPECT_EQ(vu[1001], "on");
  EXPECT_EQ(vu[200], "on");
  EXPECT_EQ(vu[201], "off");    // greyed: no hidden attribute to set here
  // Only the first three characters count, so "off" and "off,x" both pass.
  EXPECT_EQ(vu[202].substr(0, 3), "off");  // shown greyed, whatever the platform reports

  EXPECT_EQ(ouvrir(fichier("PLAN.ATO", 3))[1001], "off");
}

TEST_F(Proprietes, LectureSeuleSuitLesDroitsDEcriture) {
  const std::string f = fichier("image.png", 10);
  ASSERT_TRUE(ecriture_permise(f));
  // Sends the dialog the notification a real click on box 200 would produce. The first opening
  // reads "on" and the click removes the write bit; the second reads "on,x" and the click restores
  // it.
  auto cliquer = [](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(200, BN_CLICKED), LPARAM(GetDlgItem(dlg, 200)));
  };
  EXPECT_EQ(ouvrir(f, cliquer)[200], "on");
  EXPECT_FALSE(ecriture_permise(f));
  EXPECT_EQ(ouvrir(f, cliquer)[200], "on,x");
  EXPECT_TRUE(ecriture_permise(f));
  EXPECT_TRUE(std::ifstream(f).good());  // never renamed
}

TEST_F(Proprietes, DessinJamaisEnregistreOuFichierDisparu) {
  auto vu = ouvrir("");
  EXPECT_EQ(vu[100], "u_object.global_nom_string_du_code_source = \"\"");
  EXPECT_EQ(vu[101], "File size=-1");
  EXPECT_EQ(vu[102], "?");
  EXPECT_EQ(vu[200], "off");
  EXPECT_EQ(vu[1001], "off");

  // Nothing created this name in the folder, so the path is not empty but the size is still -1.
  vu = ouvrir(dossier_.path() + "/parti.ato");
  EXPECT_EQ(vu[101], "File size=-1");
  EXPECT_EQ(vu[200], "off");
}

}  // namespace
