// The remembered images: the numbered slots of section "xfile", the review
// list read back on its worker, retired files, thumbnail sizes and the
// insertion of an entry into the drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bitmap/forme_bitmap.h"
#include "files/images_a_revoir.h"
#include "foundation/supports.h"  // Est_ce_que_des_fichiers_images_sont_a_revoir
#include "foundation/uregedit.h"
#include "framework/associations.h"  // Memoriser_dans_Regedit
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/twmsg.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"  // use_headless_backend
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/unit_menu.h"  // texte_de_la_taille_du_fichier
#include "support/golden.h"       // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempFolder

namespace {

class Revue : public ::testing::Test {
 protected:
  void SetUp() override { platform::registry_reset(); }
  void TearDown() override {
    Attendre_la_lecture_des_images_a_revoir();
    {
      std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
      liste_des_images_a_revoir.clear();
    }
    {
      std::lock_guard<std::mutex> v(verrou_des_fichiers_images_a_revoir);
      fichiers_images_a_revoir.clear();
    }
    platform::registry_reset();
  }
  static std::string slot(int n) {
    char v[1025] = {};
    RegGetPrivateProfileString("xfile", ("Memory_" + std::to_string(n)).c_str(), "", v, sizeof v);
    return v;
  }
  static int compte() { return RegGetPrivateProfileInt("xfile", "Memory Image Count", 0); }
  std::string image(const std::string& nom, int w, int h) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y) {
      auto* l = static_cast<std::uint8_t*>(b.ScanLine(y));
      for (int x = 0; x < w; ++x) l[3 * x] = std::uint8_t(x), l[3 * x + 1] = std::uint8_t(y), l[3 * x + 2] = 200;
    }
    const std::string f = dossier_ / nom;
    b.SaveToFile(f);
    return f;
  }
  test_support::ScopedSettingsDirs reglages_{"revue"};
  test_support::TempFolder dossier_{"revue"};
};

TEST_F(Revue, SlotsKeepTheTwelveMostRecentDistinctFiles) {
  Memoriser_dans_Regedit("/a/1.png");
  Memoriser_dans_Regedit("/a/1.png");  // the same path changes nothing
  EXPECT_EQ(compte(), 1);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Memory Image Explore", 0), 1);
  Memoriser_dans_Regedit("/A/1.png");  // another letter case is another file
  EXPECT_EQ(compte(), 2);
  for (int i = 3; i <= 13; ++i) Memoriser_dans_Regedit("/a/" + std::to_string(i) + ".png");
  EXPECT_EQ(compte(), 12);
  EXPECT_EQ(slot(0), "/a/1.png");
  EXPECT_EQ(slot(1), "/A/1.png");
  EXPECT_EQ(slot(12), "/a/13.png");
  EXPECT_EQ(slot(13), "/a/13.png");
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Memory Image Maximum", 0), 12);
}

TEST_F(Revue, TheListReadBackSkipsRetiresAndThumbnails) {
  const std::string a = image("a.bmp", 400, 300);
  const std::string capitales = image("B.BMP", 30, 40);  // capitals count too
  const std::string vide = dossier_ / "vide.png";
  std::ofstream(vide).close();
  const std::string illisible = dossier_ / "illisible.png";
  std::ofstream(illisible) << "pas une image";
  for (const std::string& f : {a, capitales, vide, illisible, "Remove_this_file_" + a}) Memoriser_dans_Regedit(f);
  RegWritePrivateProfileInt("xfile", "Memory Image Aspect Ratio", 562);
  EXPECT_FALSE(Est_ce_que_des_fichiers_images_sont_a_revoir());
  Lecture_des_images_a_revoir();
  EXPECT_TRUE(images_a_revoir_pretes);
  Attendre_la_lecture_des_images_a_revoir();
  std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
  ASSERT_EQ(liste_des_images_a_revoir.size(), 3u);
  const T_es_une_image& e = *liste_des_images_a_revoir[0];
  EXPECT_TRUE(e.valide);
  EXPECT_EQ(e.miniature->Width(), 60);
  EXPECT_EQ(e.miniature->Height(), 33);
  EXPECT_EQ(e.occupation_memoire, 400 * 300 * 3 + std::int32_t(sizeof(TBitmap)));
  EXPECT_EQ(liste_des_images_a_revoir[1]->miniature->Width(), 33);  // 30 x 40: taller
  // The unreadable picture is retired in its slot and its entry is not valid.
  EXPECT_FALSE(liste_des_images_a_revoir[2]->valide);
  EXPECT_EQ(slot(4), "Remove_this_file_" + illisible);
  EXPECT_TRUE(Est_ce_que_des_fichiers_images_sont_a_revoir());
}

TEST_F(Revue, ThumbnailSizes) {
  struct Cas {
    int W, H, w, h;
  } cas[] = {{4000, 3000, 60, 33}, {3000, 4000, 33, 60}, {1000, 1004, 60, 60}};
  for (const Cas& c : cas) {
    TBitmap b, m;
    b.SetPixelFormat(pf24bit);
    b.SetSize(c.W, c.H);
    Faire_la_miniature(b, 60, 562, m);
    EXPECT_EQ(m.Width(), c.w) << c.W << "x" << c.H;
    EXPECT_EQ(m.Height(), c.h) << c.W << "x" << c.H;
  }
}

TEST_F(Revue, AnEntryIsInsertedFiveThousandTwipsWide) {
  Memoriser_dans_Regedit(image("p.bmp", 400, 300));
  Lecture_des_images_a_revoir();
  Attendre_la_lecture_des_images_a_revoir();
  tcol_plan plan;
  twmsg msg;
  msg.col_dessin = &plan;
  texte_de_la_taille_du_fichier.clear();  // an earlier test may have opened a drawing
  Retrouver_ces_images(msg, 5);  // no such entry: nothing
  EXPECT_EQ(plan.Get_calque_actif()->count(), 0);
  Retrouver_ces_images(msg, 0);
  ASSERT_EQ(plan.Get_calque_actif()->count(), 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(plan.Get_calque_actif()->at(0));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rect.left, 1000);
  EXPECT_EQ(f->rect.top, 1000);
  EXPECT_EQ(f->rect.right - f->rect.left, 5000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 3750);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "Memory Image Open", 0), 1);
  EXPECT_TRUE(texte_de_la_taille_du_fichier.empty());  // no control centre: nothing described
  // With the control centre there: its file-size line gives the size and
  // name when it is wide enough, else the memory use; the path is written
  // at its bottom in blue.
  platform::use_headless_backend();
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "Centre_de_controle_d_essai";
  RegisterClassA(&wc);
  // 400 pixels: too narrow for the size line, wide enough for the path
  // whatever letters the temporary folder's name drew (at 200 its first
  // twenty characters may not fit, and then no path is written).
  for (const int largeur : {1200, 400}) {
    HWND centre = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, largeur, 120, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(centre, nullptr);
    centre_de_controle_services.fenetre = [centre] { return centre; };
    Retrouver_ces_images(msg, 0);
    centre_de_controle_services.fenetre = nullptr;
    EXPECT_EQ(texte_de_la_taille_du_fichier.find(largeur == 1200 ? "Ouvrir un fichier... = 400x300 \"p.bmp\""
                                                                 : "Ouvrir un fichier... = Occupation mémoire"),
              0u)
        << texte_de_la_taille_du_fichier;
    HDC dc = GetDC(centre);
    int bleus = 0;
    for (int y = 96; y < 120; ++y)
      for (int x = 13; x < largeur; ++x) bleus += GetPixel(dc, x, y) == RGB(0, 0, 255);
    ReleaseDC(centre, dc);
    EXPECT_GT(bleus, 0) << largeur;
    DestroyWindow(centre);
    Effacer_la_taille_du_fichier();
  }
}

}  // namespace
