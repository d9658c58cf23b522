// The JPEG folder browser on the headless back end: its folder and image
// lists of drive c, the counter, going up, the keys, the slide show and
// its paint.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/open_jpeg_file.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempDocumentsFolder

namespace {

class Navigateur : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::reset_window_manager();
    fenetres_.reset();
    platform::registry_reset();
  }
  // n pictures in c:\<dossier>, and sub-folders.
  void remplir(const std::string& dossier, int n, std::initializer_list<const char*> sous = {}) {
    const std::string d = platform::to_linux_path("c:\\" + dossier);
    std::filesystem::create_directories(d);
    for (const char* s : sous) std::filesystem::create_directories(d + "/" + s);
    for (int i = 0; i < n; ++i) {
      TBitmap b;
      b.SetPixelFormat(pf24bit);
      b.SetSize(40 + i, 30);
      b.SaveToFile(d + "/image" + std::to_string(100 + i) + ".bmp");
    }
    std::ofstream(d + "/notes.txt") << "pas une image";
  }
  TOpen_jpeg_file& ouvrir(const std::string& dossier) {
    auto* n = new TOpen_jpeg_file(nullptr);  // freed with its window
    n->repertoire_courant = dossier;
    n->Remplir_la_liste();
    return *n;
  }
  test_support::ScopedSettingsDirs reglages_{"navigateur"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(Navigateur, ListsCounterAndGoingUp) {
  remplir("Photos", 12, {"Vacances", "Noël"});
  remplir("Une", 1);
  TOpen_jpeg_file& n = ouvrir("c:\\Photos");
  EXPECT_EQ(Open_jpeg_file, &n);
  ASSERT_EQ(n.une_liste_directory.size(), 2u);
  EXPECT_EQ(n.une_liste_image_files.size(), 12u);
  EXPECT_EQ(n.une_liste_image_files[0]->nom, "c:\\Photos\\image100.bmp");
  EXPECT_EQ(n.Texte_du_compteur(), "Un dossier de 1/12 images");
  EXPECT_EQ(n.assenceur_image.maximum, 11);
  n.Remonter();
  EXPECT_EQ(n.repertoire_courant, "c:\\");
  n.repertoire_courant = "c:\\Une";
  n.Remplir_la_liste();
  EXPECT_EQ(n.Texte_du_compteur(), "Un dossier de 1/1 image");
  EXPECT_EQ(n.assenceur_image.maximum, 0);
  DestroyWindow(n.hwindow);
  EXPECT_EQ(Open_jpeg_file, nullptr);
}

TEST_F(Navigateur, KeysSlideShowAndPaint) {
  remplir("Photos", 4);
  TOpen_jpeg_file& n = ouvrir("c:\\Photos");
  SendMessageA(n.hwindow, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(n.assenceur_image.position, 3);
  SendMessageA(n.hwindow, WM_KEYDOWN, VK_NEXT, 0);  // Page Down on the last image
  EXPECT_EQ(n.assenceur_image.position, 3);
  SendMessageA(n.hwindow, WM_KEYDOWN, VK_HOME, 0);
  std::vector<int> vues;
  for (int i = 0; i < 6; ++i) {
    SendMessageA(n.hwindow, WM_TIMER, 200, 0);
    vues.push_back(n.assenceur_image.position);
  }
  EXPECT_EQ(vues, (std::vector<int>{1, 2, 0, 1, 2, 0}));
  // A paint draws the folder's picture and the counter without failing.
  InvalidateRect(n.hwindow, nullptr, FALSE);
  UpdateWindow(n.hwindow);
  EXPECT_FALSE(n.une_liste_action.empty());
}

// A new browser shows the user's documents folder, named as this system's
// path, and goes up in that spelling.
TEST_F(Navigateur, StartsInTheDocumentsFolder) {
  const test_support::TempDocumentsFolder documents;
  std::filesystem::create_directories(documents.path() + "/Vacances");
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(40, 30);
  b.SaveToFile(documents.path() + "/image100.bmp");
  auto* n = new TOpen_jpeg_file(nullptr);  // freed with its window
  EXPECT_EQ(n->repertoire_courant, documents.path());
  ASSERT_EQ(n->une_liste_directory.size(), 1u);
  EXPECT_EQ(n->une_liste_directory[0]->nom, "Vacances");
  ASSERT_EQ(n->une_liste_image_files.size(), 1u);
  EXPECT_EQ(n->une_liste_image_files[0]->nom, documents.path() + "/image100.bmp");
  n->Remonter();
  EXPECT_EQ(n->repertoire_courant, std::filesystem::path(documents.path()).parent_path().string());
  n->repertoire_courant = "/";
  n->Remonter();
  EXPECT_EQ(n->repertoire_courant, "/");
  DestroyWindow(n->hwindow);
}

}  // namespace
