// The image list window: refused with message 8904 when no picture has a
// file, the resolution of the picture chosen, the previous file name as a
// fallback, a picture of another layer chosen without touching the drawing's
// selection, the menu's check mark, and no element kept from a layer the
// layer window deletes.

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/liste_des_images.h"
#include "dialogs/plan_window.h"
#include "dialogues_attributs_fixture.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "support/temp_folder.h"
#include "platform/system/process.h"  // launch_log
#include "view/fenetre_des_calques.h"  // kCmdListeDesImages

namespace {

using attributs::DialoguesAttributs;

// The function-local static gives the message sink and the tests one shared list. It outlives each
// test, so SetUp has to clear it.
std::vector<std::string>& boites() {
  static std::vector<std::string> b;
  return b;
}
// A plain function, since the sink is installed by address and can carry no state of its own; the
// text is copied into a std::string, the UINT ignored.
void noter(const char* texte, UINT) { boites().push_back(texte); }

class ListeDesImages : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    boites().clear();
    platform::set_message_box_sink(&noter);
  }
  void TearDown() override {
    // The same command opens the window, so it is sent only while the window exists; sent blindly,
    // it would open one during the teardown.
    if (Liste_des_image_Window != nullptr) commande(kCmdListeDesImages);
    if (PlanWindow != nullptr) commande(513);
    pomper();
    // The sink goes only after the pending messages are pumped, so a box raised while the windows
    // close is still noted.
    platform::set_message_box_sink(nullptr);
    DialoguesAttributs::TearDown();
  }
  // A w x h picture element whose file is `fichier` (written when `ecrire`).
  Tforme_TBitMap* image(std::int32_t w, std::int32_t h, const std::string& fichier, bool ecrire = true) {
    auto* b = new TBitmap(w, h);
    // With `ecrire` false the element still carries the path, but nothing exists on disk under
    // that name.
    if (ecrire) b->SaveToFile(fichier);
    return new Tforme_TBitMap(0, 0, 1000, 1000, b, 0, "", 12, "Arial", 0, fichier);
  }
  test_support::TempFolder dossier_{"liste-images"};
};

TEST_F(ListeDesImages, NoPictureWithAFileGivesTheMessageAndNoWindow) {
  // The name is set but the file was never written, and such a picture must count as having none.
  actif().metalist::insert(image(10, 10, dossier_ / "parti.bmp", false));
  commande(kCmdListeDesImages);
  pomper();
  EXPECT_EQ(Liste_des_image_Window, nullptr);
  // ASSERT rather than EXPECT, because the next line indexes the first entry.
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], "Aucune image avec un nom de fichier a été trouvée!");
}

TEST_F(ListeDesImages, ResolutionOfTheChosenPictureAndThePreviousFile) {
  // 640 x 480 = 307200, written with a blank between the thousands.
  EXPECT_EQ(Texte_de_la_resolution(640, 480, false), "Avec une résolution de  640 x 480 Pixels soit 307 200 Pixels");
  // The exif sentence is expected straight after "Pixels", with no separator.
  EXPECT_EQ(Texte_de_la_resolution(2, 3, true), "Avec une résolution de  2 x 3 Pixels soit 6 PixelsAvec des informations exifs");
  auto* vieille = image(4, 4, dossier_ / "avant.bmp");
  // The written path is saved as the old name before the current one is replaced by a path with no
  // file, so only the old name can be found.
  vieille->old_nom_de_l_image = vieille->nom_de_l_image;
  vieille->nom_de_l_image = dossier_ / "disparue.bmp";
  EXPECT_EQ(Fichier_de_l_image(*vieille), dossier_ / "avant.bmp");
  actif().metalist::insert(vieille);
  actif().metalist::insert(image(640, 480, dossier_ / "grande.bmp"));
  commande(kCmdListeDesImages);
  pomper();
  ASSERT_NE(Liste_des_image_Window, nullptr);
  HWND w = Liste_des_image_Window->hwindow;
  // Both count: the first through its old name, the second through its current one.
  EXPECT_EQ(SendDlgItemMessageA(w, 1000, LB_GETCOUNT, 0, 0), 2);
  SendDlgItemMessageA(w, 1000, LB_SETCURSEL, 1, 0);
  // LB_SETCURSEL does not notify the parent, so the selection change is sent by hand.
  SendMessageA(w, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
  char t[200] = {};
  GetDlgItemTextA(w, 3000, t, sizeof t);
  EXPECT_STREQ(t, "Avec une résolution de  640 x 480 Pixels soit 307 200 Pixels");
  EXPECT_EQ(actif().count_sel(), 1);  // selected in the drawing
}

// "Localiser le fichier..." shows the file's folder, its path one argument
// whatever blanks it holds.
TEST_F(ListeDesImages, LocatingAFileShowsItsFolderGivenAsOneArgument) {
  const std::string dossier = dossier_ / "mes photos";
  // The folder must exist before `image` saves the bitmap into it.
  std::filesystem::create_directories(dossier);
  const std::string nom = dossier + "/une photo de vacances.bmp";
  actif().metalist::insert(image(8, 8, nom));
  commande(kCmdListeDesImages);
  pomper();
  ASSERT_NE(Liste_des_image_Window, nullptr);
  HWND w = Liste_des_image_Window->hwindow;
  SendDlgItemMessageA(w, 1000, LB_SETCURSEL, 0, 0);
  SendMessageA(w, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
  // Cleared just before the click, so the single entry expected below comes from it.
  platform::clear_launch_log();
  SendMessageA(w, WM_COMMAND, 1002, 0);
  const auto journal = platform::launch_log();
  ASSERT_EQ(journal.size(), 1u);
  ASSERT_GE(journal[0].argv.size(), 2u);
  // The last argument equals the whole folder path, so the blank in "mes photos" did not split it.
  EXPECT_EQ(journal[0].argv.back(), dossier);
}

TEST_F(ListeDesImages, APictureOfAnotherLayerLeavesTheSelectionAndTheMenuFollowsTheWindow) {
  HMENU menu = CreateMenu();
  AppendMenuA(menu, MF_STRING, kCmdListeDesImages, "Liste des images...");
  // Attached before the command runs, so that opening the window has a menu item to check.
  fenetre_->un_menu = menu;
  const auto coche = [&] { return (GetMenuState(menu, kCmdListeDesImages, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  dessin().list_calque->Add(new TCalque("Photos"));
  // The picture goes in layer 1, the one just added, while the active layer's selection is what
  // gets compared.
  dessin().calque(1)->metalist::insert(image(640, 480, dossier_ / "ailleurs.bmp"));
  const std::int32_t avant = actif().count_sel();
  commande(kCmdListeDesImages);
  pomper();
  ASSERT_NE(Liste_des_image_Window, nullptr);
  EXPECT_TRUE(coche());
  HWND w = Liste_des_image_Window->hwindow;
  SendDlgItemMessageA(w, 1000, LB_SETCURSEL, 0, 0);
  SendMessageA(w, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), 0);
  char t[200] = {};
  GetDlgItemTextA(w, 3000, t, sizeof t);
  EXPECT_STREQ(t, "Avec une résolution de  640 x 480 Pixels soit 307 200 Pixels");
  EXPECT_EQ(actif().count_sel(), avant);
  EXPECT_FALSE(Liste_des_image_Window->bool_ne_pas_changer);
  // Closed from its close box, the command is no longer checked.
  SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(Liste_des_image_Window, nullptr);
  EXPECT_FALSE(coche());
  // Detached before the menu is destroyed, so the window keeps no dead handle for the teardown's
  // commands.
  fenetre_->un_menu = nullptr;
  DestroyMenu(menu);
}

TEST_F(ListeDesImages, DeletingALayerEmptiesTheListBeforeTheElementsGo) {
  dessin().list_calque->Add(new TCalque("Photos"));
  dessin().calque(1)->metalist::insert(image(8, 8, dossier_ / "photo.bmp"));
  commande(kCmdListeDesImages);
  pomper();
  ASSERT_NE(Liste_des_image_Window, nullptr);
  // Proves the list held the picture beforehand; otherwise the final emptiness check would prove
  // nothing.
  ASSERT_EQ(Liste_des_image_Window->ma_collection_des_images.size(), 1u);
  commande(513);
  pomper();
  ASSERT_NE(PlanWindow, nullptr);
  HWND p = PlanWindow->hwindow;
  SendDlgItemMessageA(p, 500, LB_SETCURSEL, 1, 0);
  SendMessageA(p, WM_COMMAND, MAKEWPARAM(511, BN_CLICKED), 0);  // the box answers Yes
  pomper();
  EXPECT_EQ(dessin().list_calque->Count(), 1);
  // Either a closed window or an emptied list is accepted; the null test comes first so a closed
  // window is not dereferenced.
  EXPECT_TRUE(Liste_des_image_Window == nullptr || Liste_des_image_Window->ma_collection_des_images.empty());
}

}  // namespace
