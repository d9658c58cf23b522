// The GPX import's information box driven headlessly, with its picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "io/gpx_position_dialog.h"
#include "io/u_lecture_geo.h"
#include "platform/system/registry.h"  // registry_reset
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/window_list.h"  // Window_list
#include "support/checkers.h"  // lire
#include "support/golden.h"    // ScopedSettingsDirs

namespace {

// Gives a hand-built GPX result to the import's information box, runs the box without a display,
// and checks its caption, its fields and a picture of its window. The first scripted answer reads
// the controls while the box is open, and the second closes it with OK. Registry, window manager
// and answer queue are global, so the test clears them on entry and again on exit.
std::string texte(HWND dlg, int id) {
  char buffer[128] = {};
  GetWindowTextA(GetDlgItem(dlg, id), buffer, sizeof buffer);
  return buffer;
}

TEST(GpxPositionDialog, ShowsTheAreaTheCreatorAndTheCount) {
  platform::registry_reset();
  platform::use_headless_backend();
  platform::reset_window_manager();
  platform::clear_scripted_answers();
  test_support::ScopedSettingsDirs dirs{"gpxdlg"};
  std::unique_ptr<TListe_des_fenetres> app;
  // A window list is created only when none exists; otherwise app stays null and its reset at the
  // end leaves the existing list alone.
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  TResultat_gpx r;
  r.latitude_min = 45.5;
  r.longitude_min = 14.25;
  r.latitude_max = 46;
  r.longitude_max = 15;
  r.createur = "Moi - a@b";
  r.points = 303;
  TGPX_Position_Dialog d(nullptr, r);
  const std::string png = dirs.root() + "/importer_gpx.png";
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char titre[64] = {};
    GetWindowTextA(dlg, titre, sizeof titre);
    EXPECT_STREQ(titre, "Importer un fichier GPX");
    // 45.5 and 14.25 are matched on their whole degrees only, while the whole values 46 and 15 are
    // compared exactly.
    EXPECT_NE(texte(dlg, 1000).find("45"), std::string::npos);
    EXPECT_NE(texte(dlg, 1001).find("14"), std::string::npos);
    EXPECT_EQ(texte(dlg, 1002), "46");
    EXPECT_EQ(texte(dlg, 1003), "15");
    EXPECT_EQ(texte(dlg, 1004), "Moi - a@b");
    EXPECT_EQ(texte(dlg, 1005), "303");
    // Lets pending painting finish before the window is saved as a picture.
    platform::run_until_idle();
    EXPECT_TRUE(platform::save_window_png(dlg, png));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  // A PNG file starts with the byte 0x89 followed by these three letters, hence the offset of 1.
  EXPECT_EQ(test_support::lire(png).substr(1, 3), "PNG");
  // An answer left over would mean that the box closed without using both.
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  platform::clear_scripted_answers();
  platform::reset_window_manager();
  app.reset();
  platform::registry_reset();
}

}  // namespace
