// The texture menu: the list file's names, pictures given as ".bmp" or only
// as ".jpg", thumbnails made once, unreadable textures skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bitmap/floodfill.h"
#include "bitmap/menu_texture.h"
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "forme_bitmap_fixture.h"
#include "platform/codecs/jpeg.h"
#include "platform/system/paths.h"
#include "platform/vcl/classes.h"
#include "platform/win/menus.h"

namespace {

using namespace bitmap_test;
namespace fs = std::filesystem;

// The textures are read from the data folder once its list file is there:
// the test's own folder (the one beside the program is every test
// process's, read by the texture panels and menus of the other programs).
fs::path textures_des_donnees() { return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\texture\\"); }

TEST_F(FormeBitmap, TextureMenuListsReadableTexturesAndMakesTheirThumbnails) {
  if (fs::exists(platform::to_linux_path(Dossier_des_textures())))
    GTEST_SKIP() << "a texture folder of its own beside the test program";
  TStringList liste;
  // No list file: no texture, nothing made.
  EXPECT_EQ(Remplir_le_menu_des_textures(nullptr, &liste, ""), 0);
  EXPECT_EQ(liste.Count(), 0);

  const fs::path dossier = textures_des_donnees();
  fs::create_directories(dossier);
  {
    std::ofstream l(dossier / "texture.txt");
    l << "bois=Bois\r\nsans signe egal\r\nmarbre=Marbre\r\nabsente=Rien\r\ncassee=Cassée\r\n";
  }
  image(150, 30)->SaveToFile((dossier / "bois.bmp").string());
  {
    TJPEGImage j;
    auto b = image(40, 20);
    j.Assign(b.get());
    j.SaveToFile((dossier / "marbre.jpg").string());
  }
  std::ofstream(dossier / "cassee.bmp") << "pas une image";

  HMENU m = CreatePopupMenu();
  EXPECT_EQ(Remplir_le_menu_des_textures(m, &liste, "marbre"), 2);
  ASSERT_EQ(liste.Count(), 2);
  // The names a fill keeps in the drawing are this system's real paths.
  EXPECT_EQ(liste.Strings(0), platform::data_dir() + "/texture/bois.bmp");
  EXPECT_NE(liste.Strings(1).find("marbre.bmp"), std::string::npos);  // converted once
  EXPECT_TRUE(fs::exists(dossier / "bois_mini.bmp"));
  EXPECT_TRUE(fs::exists(dossier / "marbre.bmp"));
  EXPECT_TRUE(fs::exists(dossier / "marbre_mini.bmp"));
  EXPECT_NE(GetMenuState(m, 15001, MF_BYCOMMAND) & MF_CHECKED, 0u);  // the current one
  EXPECT_EQ(GetMenuState(m, 15000, MF_BYCOMMAND) & MF_CHECKED, 0u);
  DestroyMenu(m);

  // The thumbnail is the picture's top-left 120 x 18 pixels.
  TBitmap mini;
  mini.LoadFromFile((dossier / "bois_mini.bmp").string());
  EXPECT_EQ(mini.Width(), 120);
  EXPECT_EQ(mini.Height(), 18);
  EXPECT_EQ(pixels(&mini)[17 * 120 + 119], couleur(119, 17));

  // The second opening finds the thumbnails and gives the same list.
  TStringList encore;
  EXPECT_EQ(Remplir_le_menu_des_textures(nullptr, &encore, ""), 2);
  EXPECT_EQ(encore.Strings(1), liste.Strings(1));
}

TEST_F(FormeBitmap, TexturesOfAFolderThatCannotBeWrittenAreKeptInMemoryAndStillFill) {
  const fs::path dossier = textures_des_donnees();
  fs::create_directories(dossier);
  std::ofstream(dossier / "texture.txt") << "marbre=Marbre\r\n";
  {
    TJPEGImage j;
    auto b = image(40, 20);
    j.Assign(b.get());
    j.SaveToFile((dossier / "marbre.jpg").string());
  }
  // The converted picture and the thumbnail cannot be written: their names
  // lead into a folder that does not exist (the super-user too is refused).
  fs::create_symlink("/nonexistent-zizire-textures/marbre.bmp", dossier / "marbre.bmp");
  fs::create_symlink("/nonexistent-zizire-textures/marbre_mini.bmp", dossier / "marbre_mini.bmp");

  TStringList liste;
  HMENU m = CreatePopupMenu();
  EXPECT_EQ(Remplir_le_menu_des_textures(m, &liste, ""), 1);
  EXPECT_EQ(GetMenuItemCount(m), 1);  // shown by its thumbnail kept in memory
  DestroyMenu(m);
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_NE(liste.Strings(0).find("marbre.jpg"), std::string::npos);

  // The fill reads the texture from its JPEG.
  auto f = forme({0, 0, 1000, 500}, image(50, 25, [](int, int) { return RGB(255, 255, 255); }));
  TFloodFill e(nullptr, f.get(), 0, 0, TDR_Texture, RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 0), 0, 0, true,
               liste.Strings(0).c_str(), false);
  EXPECT_EQ(e.collection_point->position, 50 * 25);
  const auto p = pixels(f->BitMap.get());
  // The texture's 40 columns repeat: column 41 is column 1 again.
  EXPECT_EQ(p[3 * 50 + 41], p[3 * 50 + 1]);
  EXPECT_NE(p[3 * 50 + 1], RGB(255, 255, 255));
}

}  // namespace
