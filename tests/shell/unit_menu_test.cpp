// The file-size notice and the recent-files list of section "xfile".

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/uregedit.h"
#include "platform/win/test_api.h"
#include "view/unit_menu.h"
#include "shell/unit_status.h"
#include "shell/wmain.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellTest;

TEST(FileSizeNotice, TextsOfEachKind) {
  struct Case {
    TyPeVoir_ce_fichier kind;
    std::int64_t taille;
    const char* libelle;
    const char* texte;
  } cases[] = {
      {TPEV_Store, 2048, "plan.ato", "Enregistrer le fichier = plan.ato 2 Kio"},
      {TPEV_Store, 1048576, "plan.ato", "Enregistrer le fichier = plan.ato 1024 Kio"},
      {TPEV_Store, 1048577, "plan.ato", "Enregistrer le fichier = plan.ato 1.00 Mio"},
      {TPEV_PNG, 1234567, "", "Taille du fichier Png = 1.234.567 Octets"},
      {TPEV_Webp, 1234567, "", "Taille du fichier Webp = 1234567 Octets"},
      {TPEV_Other, 3145728, "dessin.svg", "Taille du fichier en sortie = \"dessin.svg\" 3.00 Mio"},
      {TPEV_Ouvrir, 10240, "a.dxf", "Ouvrir un fichier... = a.dxf 10 Kio"},
      {TPEV_Paste, 5000000, "presse", "Taille du fichier = \"presse\" 4882 Kio"},  // always Kio
      {TPEV_Number, 4096, "3 Fichiers", "Nombre de fichiers 3 Fichiers soit 4 Kio"},
      {TPEV_JPEG, 4096, "x", ""},  // image kinds measure the selected bitmap instead
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texte_prevoir_la_taille(c.kind, c.taille, c.libelle), c.texte) << int(c.kind);
  }
  EXPECT_EQ(Texte_taille_de_l_image(".jpg", 4096), "Taille du fichier .jpg = 4096 Octets");
  EXPECT_EQ(Texte_taille_de_l_image(".jpg", 4097), "Taille du fichier .jpg = 4 Kio");
  EXPECT_EQ(Extension_du_type(TPEV_Tiff), ".tif");
}

class Menu : public ShellTest {};

TEST_F(Menu, NoticeGoesToTheStatusLineWithoutControlCentre) {
  Prevoir_la_taille_du_fichier(TPEV_Ouvrir, 2048, "a.ato");  // no window at all: only the text
  EXPECT_EQ(texte_de_la_taille_du_fichier, "Ouvrir un fichier... = a.ato 2 Kio");

  Twindow_Status s;
  window_Status = &s;
  Prevoir_la_taille_du_fichier(TPEV_Webp, 12, "");
  EXPECT_EQ(s.message, "Taille du fichier Webp = 12 Octets");
  EXPECT_EQ(s.delai_message, 3800);

  int repeints = 0;
  redessiner_la_taille_du_fichier = [&repeints] { ++repeints; };
  Prevoir_la_taille_du_fichier(TPEV_PNG, 1000, "");
  EXPECT_EQ(repeints, 1);
  EXPECT_EQ(s.message, "Taille du fichier Webp = 12 Octets");  // the control centre shows it now
  Effacer_la_taille_du_fichier();
  EXPECT_EQ(texte_de_la_taille_du_fichier, "");
  EXPECT_EQ(repeints, 2);
}

TEST_F(Menu, ImageKindsMeasureTheSelectedBitmap) {
  texte_de_la_taille_du_fichier = "avant";
  Prevoir_la_taille_du_fichier(TPEV_GIF, 10, "x");  // nobody can measure: nothing
  EXPECT_EQ(texte_de_la_taille_du_fichier, "avant");
  mesurer_le_bitmap_selectionne = [](TyPeVoir_ce_fichier k) -> std::int64_t { return k == TPEV_BMP ? 8192 : -1; };
  Prevoir_la_taille_du_fichier(TPEV_GIF, 10, "x");  // not one bitmap selected
  EXPECT_EQ(texte_de_la_taille_du_fichier, "avant");
  Prevoir_la_taille_du_fichier(TPEV_BMP, 10, "x");
  EXPECT_EQ(texte_de_la_taille_du_fichier, "Taille du fichier .bmp = 8 Kio");
  Prevoir_la_taille_du_fichier(static_cast<TyPeVoir_ce_fichier>(200), 10, "x");  // no such kind
  EXPECT_EQ(texte_de_la_taille_du_fichier, "Taille du fichier .bmp = 8 Kio");
}

TEST_F(Menu, NoticeOfAFileOnDisk) {
  const std::string chemin = sandbox_dir() + "/mesure.ato";
  std::ofstream(chemin) << std::string(3000, 'x');
  Prevoir_la_taille_du_fichier(TPEV_Store, chemin);
  EXPECT_EQ(texte_de_la_taille_du_fichier, "Enregistrer le fichier = " + chemin + " 2 Kio");
  Prevoir_la_taille_du_fichier(TPEV_Webp, (sandbox_dir() + "/absent").c_str());
  EXPECT_EQ(texte_de_la_taille_du_fichier, "Taille du fichier Webp = 0 Octets");
}

std::string entree(int i) {
  char b[1025] = {};
  RegGetPrivateProfileString("xfile", std::to_string(i).c_str(), "", b, 1024);
  return b;
}

TEST_F(Menu, RecentFiles) {
  renew_store();
  int menus = 0;
  wmain_services.ajouter_le_menu = [&menus] { ++menus; };
  for (const char* ignore : {"-svg", "c:\\a#1.ato", "c:\\~tmp.ato", ""}) {
    EXPECT_FALSE(Ajouter_ce_fichier_aux_xfiles(ignore)) << ignore;
  }
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "count", -1), -1);
  EXPECT_TRUE(Ajouter_ce_fichier_aux_xfiles("c:\\Dessins\\Plan.ato"));
  EXPECT_FALSE(Ajouter_ce_fichier_aux_xfiles("C:\\DESSINS\\plan.ATO"));  // the same, without case
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "count", 0), 1);
  EXPECT_EQ(entree(1), "c:\\Dessins\\Plan.ato");

  RegWritePrivateProfileInt("xfile", "max", 3);
  for (const char* f : {"b.ato", "c.ato", "d.ato", "e.ato"}) EXPECT_TRUE(Ajouter_ce_fichier_aux_xfiles(f));
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "count", 0), 3);  // the oldest went
  EXPECT_EQ(entree(1), "c.ato");
  EXPECT_EQ(entree(2), "d.ato");
  EXPECT_EQ(entree(3), "e.ato");
  EXPECT_EQ(menus, 5);

  RegWritePrivateProfileInt("xfile", "max", 0);  // a list that keeps nothing keeps the last file
  EXPECT_TRUE(Ajouter_ce_fichier_aux_xfiles("f.ato"));
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "count", 0), 1);
  EXPECT_EQ(entree(1), "f.ato");
}

}  // namespace
