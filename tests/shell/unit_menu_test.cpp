// The file-size notice and the recent-files list of section "xfile".

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "foundation/uregedit.h"
#include "platform/win/test_api.h"
#include "view/unit_menu.h"
#include "model/calque.h"                    // TCalque
#include "model/col_plan.h"                  // tcol_plan
#include "model/document_export_services.h"  // Nom_du_document
#include "panels/control_centre.h"           // WindowControle
#include "platform/base/surface.h"           // Surface, colorref_from_pixel
#include "platform/win/win.h"
#include "shell/app_zizire.h"
#include "shell/unit_status.h"
#include "view/disque_window.h"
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
  bool montree = true;
  redessiner_la_taille_du_fichier = [&] {
    ++repeints;
    return montree;
  };
  Prevoir_la_taille_du_fichier(TPEV_PNG, 1000, "");
  EXPECT_EQ(repeints, 1);
  EXPECT_EQ(s.message, "Taille du fichier Webp = 12 Octets");  // the control centre shows it now
  montree = false;  // a hidden control centre: the status line again
  Prevoir_la_taille_du_fichier(TPEV_Webp, 34, "");
  EXPECT_EQ(s.message, "Taille du fichier Webp = 34 Octets");
  Effacer_la_taille_du_fichier();
  EXPECT_EQ(texte_de_la_taille_du_fichier, "");
  EXPECT_EQ(repeints, 3);
}

// Ctrl S on a named drawing announces the saved file's size in the control
// centre, in place of its tiles and in the largest of its fonts that fits
// the band, until the drawing window's timer 7 clears it 3.8 s later; with
// the band hidden, the status line says it.
class NoticeAuCentre : public shelltest::ProgrammeTest {
 protected:
  // The pixels of the notice's own colour in the band, and their box.
  struct Trace {
    int pixels = 0;
    RECT boite{1 << 30, 1 << 30, -1, -1};
  };
  static Trace trace() {
    Trace t;
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(WindowControle->hwindow, s));
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        if (platform::colorref_from_pixel(s.get(x, y)) != RGB(0, 0, 160)) continue;
        ++t.pixels;
        t.boite = RECT{std::min<LONG>(t.boite.left, x), std::min<LONG>(t.boite.top, y),
                       std::max<LONG>(t.boite.right, x + 1), std::max<LONG>(t.boite.bottom, y + 1)};
      }
    return t;
  }
  // The band `w` pixels wide inside its border, rebuilt and painted.
  static void bande(int w) {
    RECT f{0, 0, 0, 0}, c{0, 0, 0, 0};
    GetWindowRect(WindowControle->hwindow, &f);
    GetClientRect(WindowControle->hwindow, &c);
    MoveWindow(WindowControle->hwindow, 0, 0, w + (f.right - f.left) - c.right, kHauteurCentreDeControle, TRUE);
    platform::run_until_idle();
  }
  // Ctrl S through the program's loop.
  void enregistrer() {
    SetFocus(Disque_window->hwindow);
    platform::key_down(VK_CONTROL);
    platform::key_press('S');
    platform::key_up(VK_CONTROL);
    PostQuitMessage(0);
    app_->Run();
  }
};

TEST_F(NoticeAuCentre, SavingShowsTheSizeInTheControlCentreUntilTimer7) {
  demarrer();
  ASSERT_NE(WindowControle, nullptr);
  ASSERT_NE(window_Status, nullptr);
  Disque_window->wmsg.col_dessin->calque_actif()->metalist::insert(shelltest::rectangle_plein(100, 100, 2000, 1000, 0xFF));
  Nom_du_document = sandbox_dir() + "/plan.ato";
  int hauteur_large = 0;
  for (const int w : {1000, 330}) {
    SCOPED_TRACE(w);
    bande(w);
    ASSERT_EQ(trace().pixels, 0) << "the band shows the notice's colour before any notice";
    enregistrer();
    ASSERT_EQ(texte_de_la_taille_du_fichier.rfind("Enregistrer le fichier = Rezuzari ", 0), 0u)
        << texte_de_la_taille_du_fichier;
    EXPECT_NE(window_Status->message, texte_de_la_taille_du_fichier) << "the status line said it too";
    const Trace t = trace();
    EXPECT_GT(t.pixels, 100);
    EXPECT_LT(t.boite.right, w) << "the notice runs out of the band";
    if (w == 1000) {
      hauteur_large = t.boite.bottom - t.boite.top;
    } else {
      EXPECT_LT(t.boite.bottom - t.boite.top, hauteur_large) << "a narrower band takes a smaller font";
    }
    platform::advance_clock(3700);
    platform::run_until_idle();
    EXPECT_GT(trace().pixels, 0) << "gone before its time";
    platform::advance_clock(100);
    platform::run_until_idle();
    EXPECT_EQ(texte_de_la_taille_du_fichier, "");
    EXPECT_EQ(trace().pixels, 0) << "timer 7 left the notice";
  }
  // Hidden, the band shows nothing and the status line has the notice.
  WindowControle->visibility = false;
  ShowWindow(WindowControle->hwindow, SW_HIDE);
  enregistrer();
  EXPECT_EQ(window_Status->message, texte_de_la_taille_du_fichier);
  EXPECT_FALSE(texte_de_la_taille_du_fichier.empty());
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
