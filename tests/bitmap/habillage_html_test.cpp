// The text-wrapping pages and the image map without a window: the strip
// cut, the names of the folder, the page and the strips, what the names
// may hold, the UTF-8 rewrite, and that every layout of the pages passes
// the HTML checker.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bitmap/habillage_html.h"
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/temp_folder.h"

namespace {

std::string lire(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(HabillageHtml, StripsCoverThePicture) {
  struct Cas {
    int H, h, rows, rest;
    std::vector<int> hauteurs;
  };
  for (const Cas& c : {Cas{30, 12, 2, 6, {12, 12, 6}}, Cas{24, 12, 2, 0, {12, 12, 12}}, Cas{7, 12, 0, 7, {7}}}) {
    const Decoupe_en_bandes d = Decouper_en_bandes(c.H, c.h);
    EXPECT_EQ(d.rows, c.rows) << c.H;
    EXPECT_EQ(d.rest, c.rest) << c.H;
    ASSERT_EQ(d.nombre(), int(c.hauteurs.size())) << c.H;
    for (int o = 0; o < d.nombre(); ++o) EXPECT_EQ(Hauteur_de_la_bande(d, o, c.h), c.hauteurs[o]) << c.H << "/" << o;
  }
  // Strip edges in the drawing, and a column never below 0.
  const TRect cadre{100, 1000, 2100, 1300};
  EXPECT_EQ(Bord_de_bande(cadre, 30, 12, 1), 1120);
  EXPECT_EQ(Colonne_de_l_abscisse(1100, cadre, 200), 100);
  EXPECT_EQ(Colonne_de_l_abscisse(-500, cadre, 200), 0);
}

TEST(HabillageHtml, StripBelowThePictureIsWhite) {
  TBitmap image;
  image.SetPixelFormat(pf24bit);
  image.SetSize(4, 24);
  TFastBitmap2 f;
  f.Copy(&image);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 4; ++x) f.SetPixel(x, y, RGB(x, y, 7));
  auto milieu = Couper_une_bande(&image, 2, 12, 2, 12);
  auto dessous = Couper_une_bande(&image, 0, 24, 4, 12);
  TFastBitmap2 m, d;
  m.Copy(milieu.get());
  d.Copy(dessous.get());
  EXPECT_EQ(m.GetPixel(0, 0), RGB(2, 12, 7));
  EXPECT_EQ(m.GetPixel(1, 11), RGB(3, 23, 7));
  EXPECT_EQ(d.GetPixel(3, 5), 0xFFFFFFu);
}

TEST(HabillageHtml, Names) {
  struct Cas {
    const char *F, *dossier, *page;
  };
  for (const Cas& c : {Cas{"c:\\site\\page.htm", "c:\\site\\", "c:\\site\\page.htm"},
                       Cas{"c:\\site", "c:\\site\\", "c:\\site\\Detourer.htm"},
                       Cas{"c:\\site\\", "c:\\site\\", "c:\\site\\Detourer.htm"},
                       Cas{"/tmp/a/b.html", "/tmp/a/", "/tmp/a/b.html"},
                       Cas{"/tmp/site", "/tmp/site/", "/tmp/site/Detourer.htm"},
                       // A page by its extension, in any case; ".htm" inside a folder's name is no page.
                       Cas{"/tmp/a/PAGE.HTM", "/tmp/a/", "/tmp/a/PAGE.HTM"},
                       Cas{"/tmp/site.htm/pages", "/tmp/site.htm/pages/", "/tmp/site.htm/pages/Detourer.htm"}}) {
    const std::string dossier = Dossier_de_sortie(c.F);
    EXPECT_EQ(dossier, c.dossier) << c.F;
    EXPECT_EQ(Page_de_sortie(c.F, dossier, "Detourer"), c.page) << c.F;
  }
  EXPECT_EQ(Nom_du_fichier_de_bande("d\\", "Detourer", 7, Format_de_bande::jpeg), "d\\Detourer_7.jpg");
  EXPECT_EQ(Nom_du_fichier_de_bande("d\\", "Detourer", 1007, Format_de_bande::jpeg), "d\\Detourer_1007.jpg");
  EXPECT_EQ(Nom_du_fichier_de_bande("d\\", "Detourer", 2007, Format_de_bande::png), "d\\Detourer_2007.png");
  // Names that go into files, attributes and styles hold nothing that
  // could leave them.
  EXPECT_EQ(Nom_de_bande_sur("a\"b><c/..\\d e"), "a_b__c____d_e");
  EXPECT_EQ(Nom_de_bande_sur("Détour-1"), "Détour-1");
  EXPECT_EQ(Nom_de_bande_sur(""), "Detourer");
  EXPECT_EQ(Texte_html("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
  EXPECT_EQ(Texte_de_commentaire("a--b-->c-").find("--"), std::string::npos);
}

TEST(HabillageHtml, Utf8RewriteOfAWindowsText) {
  test_support::TempFolder dossier("habillage-utf8");
  const std::string nom = dossier / "page.htm";
  {
    std::ofstream f(nom, std::ios::binary);
    f << "g\xE9n\xE9r\xE9" "es\nligne\rfin\r\n";
  }
  ASSERT_TRUE(ConvertANSIFileToUTF8File(nom, nom));
  EXPECT_EQ(lire(nom), "g\xC3\xA9n\xC3\xA9r\xC3\xA9" "es\r\nligne\r\nfin\r\n");
  // Text already in UTF-8 stays as it is.
  ASSERT_TRUE(ConvertANSIFileToUTF8File(nom, nom));
  EXPECT_EQ(lire(nom), "g\xC3\xA9n\xC3\xA9r\xC3\xA9" "es\r\nligne\r\nfin\r\n");
  std::string cause;
  EXPECT_FALSE(Ecrire_le_fichier_texte(dossier / "absent/x.htm", "x", &cause));
  EXPECT_FALSE(cause.empty());
}

// A page that cannot be replaced (nobody may write it) stays as it was, with
// the system's reason and nothing left beside it; the rewrite in UTF-8 too.
TEST(HabillageHtml, AFailedWriteKeepsThePreviousPage) {
  test_support::TempFolder dossier("habillage-refus");
  const std::string nom = dossier / "page.htm";
  std::ofstream(nom, std::ios::binary) << "ancienne";
  std::filesystem::permissions(nom, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                        std::filesystem::perms::others_read);
  std::string cause;
  EXPECT_FALSE(Ecrire_le_fichier_texte(nom, "nouvelle", &cause));
  EXPECT_NE(cause, "");
  cause.clear();
  EXPECT_FALSE(ConvertANSIFileToUTF8File(nom, nom, &cause));
  EXPECT_NE(cause, "");
  EXPECT_EQ(lire(nom), "ancienne");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.path()), std::filesystem::directory_iterator()), 1);
}

// Every layout, with hostile names, passes tidy without errors.
TEST(HabillageHtml, EveryLayoutIsWellFormed) {
  REQUIRE_TOOL("tidy");
  test_support::TempFolder dossier("habillage-pages");
  std::vector<std::string> pages;
  for (int cas = 0; cas < 6; ++cas) {
    Page_a_un_chemin p;
    p.fichier = "c:\\x--y\\page\"<.htm";
    p.N = "Nom \"bizarre\"";
    p.nom_de_l_image = cas == 1 ? "" : "photo \"1\" <b>.jpg";
    p.W = 200;
    p.largeurs = {100, 90, 80};
    p.hauteurs = {12, 12, 6};
    p.divs_transparents = cas <= 1;
    p.div_background = cas == 2;
    p.div_invisible = cas == 3;
    p.gauche = cas != 4;
    p.format = cas == 5 ? Format_de_bande::bmp : Format_de_bande::jpeg;
    p.date = "14 Décembre 2026 - 12:00:00";
    pages.push_back(Texte_de_la_page_a_un_chemin(p));
  }
  Page_a_deux_chemins d;
  d.fichier = "page.htm";
  d.N = "Detourer";
  d.n = 3;
  pages.push_back(Texte_de_la_page_a_deux_chemins(d));
  pages.push_back(Texte_de_la_carte({{1, "RECT", {20, 20, 100, 60}}, {2, "CIRCLE", {200, 150, 40}},
                                     {3, "POLY", {1, 2, 3, 4, 5, 6}, true}}));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string nom = dossier / ("p" + std::to_string(i) + ".htm");
    ASSERT_TRUE(Ecrire_le_fichier_texte(nom, pages[i]));
    std::string sortie;
    EXPECT_LT(test_support::lancer({"tidy", "-e", "-q", nom}, &sortie), 2) << i << "\n" << sortie << pages[i];
    EXPECT_EQ(pages[i].find("photo \"1\""), std::string::npos) << i;
  }
  // Transparent blocks without a picture file: one closed block per strip.
  EXPECT_NE(pages[1].find("<div class=\"detourer detourer2\"></div>"), std::string::npos) << pages[1];
  EXPECT_NE(pages[2].find("height:20px; background-image:url('Nom__bizarre__2.jpg')"), std::string::npos) << pages[2];
  EXPECT_NE(pages[0].find("<!-- Un ficher de 3 divisions"), std::string::npos);
  EXPECT_NE(pages[6].find("<!--6 images générées"), std::string::npos);
  EXPECT_NE(pages[7].find("\t<AREA SHAPE=POLY href=\"index_3.htm\""), std::string::npos) << pages[7];
}

}  // namespace
