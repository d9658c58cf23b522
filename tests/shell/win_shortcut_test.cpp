// The shortcut log and the main tool bar's hide-button message: both are
// reached by readers and commands that run with or without the windows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/win/resources.h"  // platform::set_resource_dir
#include "shell/win_shortcut.h"
#include "shell/wmain.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellTest;

class Raccourcis : public ShellTest {};

TEST_F(Raccourcis, RecordsOnlyListedCommandsAndTitlesTheWindow) {
  const std::string table = sandbox_dir() + "/strings.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the resource directory is switched to it. Each line holds an identifier, a tab and the text.
  std::ofstream(table) << "4100\tCopier\n4101\tColler\n";
  platform::set_resource_dir(sandbox_dir());

  Ajouter_un_raccourcis(230, 4100);  // no window: nothing, no crash

  TWin_shortcut w;
  w.hwindow = fenetre(0, 0, 200, 100);
  Win_shortcut = &w;
  w.Lister_la_commande(230);
  w.Lister_la_commande(232);
  w.Lister_la_commande(230);  // listed once
  ASSERT_EQ(w.Entrees().size(), 2u);

  Ajouter_un_raccourcis(999, 4100);  // not listed: not counted
  EXPECT_EQ(w.Nombre_d_utilisations(), 0);
  Ajouter_un_raccourcis(230, 4100);
  Ajouter_un_raccourcis(232, 4101);
  Ajouter_un_raccourcis(230, 4100);
  // 230 was used twice and 232 once; the call with 999 left no trace, so the title counts 2 + 1 =
  // 3. The labels come from the table: 4100 gives "Copier".
  EXPECT_EQ(w.Entrees()[0].utilisations, 2);
  EXPECT_EQ(w.Entrees()[0].libelle, "Copier");
  EXPECT_EQ(w.Entrees()[1].utilisations, 1);
  EXPECT_EQ(w.Entrees()[1].libelle, "Coller");
  char titre[64] = {};
  GetWindowTextA(w.hwindow, titre, sizeof titre);
  EXPECT_STREQ(titre, "Raccourcis #3");

  platform::set_resource_dir("");
}

TEST_F(Raccourcis, ToolBarButtonHiddenWhileAFileIsRead) {
  Masquer_le_bouton_de_la_barre(kBoutonEnregistrer, true);  // no bar: nothing

  std::vector<std::pair<WPARAM, LPARAM>> recus;
  barre_d_outils_principale = fenetre(0, 0, 300, 30);
  shelltest::g_handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT& r) {
    // Windows and messages other than the bar's hide request are declined with false, so they do
    // not end up in recus.
    if (h != barre_d_outils_principale || msg != WM_BARRE_MASQUER_BOUTON) return false;
    recus.emplace_back(wp, lp);
    r = 1;
    return true;
  };
  Masquer_le_bouton_de_la_barre(kBoutonEnregistrer, true);
  Masquer_le_bouton_de_la_barre(kBoutonEnregistrer, false);
  ASSERT_EQ(recus.size(), 2u);
  // The button travels in wParam as 121 and the flag in lParam: true becomes 0xFFFF and false 0.
  EXPECT_EQ(recus[0], (std::pair<WPARAM, LPARAM>{121, 0xFFFF}));
  EXPECT_EQ(recus[1], (std::pair<WPARAM, LPARAM>{121, 0}));
}

}  // namespace
