// The opened-drawings explorer lists the recorded drawings that still
// exist, drive letter upper cased.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "platform/system/paths.h"  // to_windows_path
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "view/explorer_dialog.h"

namespace {

class Explorateur : public vue::FenetreTest {};

TEST_F(Explorateur, ListsTheExistingFilesDriveLetterUpperCased) {
  EXPECT_TRUE(Fichiers_de_l_explorateur().empty());  // nothing stored: an empty list
  test_support::TempFolder dossier{"explorateur"};
  const std::string present = dossier.path() + "/plan.ato";
  std::ofstream(present) << "x";
  std::string windows = platform::to_windows_path(present);
  ASSERT_TRUE(platform::is_windows_path(windows));
  const std::string attendu = windows;
  windows[0] = char(std::tolower(static_cast<unsigned char>(windows[0])));
  // Without "count" key 0 is read all the same.
  RegWritePrivateProfileString("Explorer_zizire", "0", windows.c_str());
  EXPECT_EQ(Fichiers_de_l_explorateur(), std::vector<std::string>{attendu});
  RegWritePrivateProfileInt("Explorer_zizire", "count", 2);
  RegWritePrivateProfileString("Explorer_zizire", "1", (dossier.path() + "/efface.ato").c_str());
  EXPECT_EQ(Fichiers_de_l_explorateur(), std::vector<std::string>{attendu});
}

}  // namespace
