// The paint switch (command 797): on with nothing selected it asks the
// size of a new picture; cancelled, the function stays off.

#include <gtest/gtest.h>

#include <string>
#include <utility>  // pair
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/taille_nouvelle_image.h"
#include "foundation/uregedit.h"
#include "framework/messages_prives.h"  // WMP_SET_PAINTURE_CONTROL
#include "framework/wcontrol.h"  // Tstatic, TGroupebox, Chercher_parmi
#include "framework/window_list.h"  // Window_list
#include "model/calque.h"
#include "platform/vcl/graphics.h"
#include "platform/win/dialogs.h"  // set_message_box_sink
#include "platform/win/modal_loop.h"
#include "view/disque_window_fixture.h"

namespace {

using platform::ScriptedAnswer;

class InterrupteurPeinture : public vue::FenetreTest {
 protected:
  // The dialog finds its object through the program's window list.
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    liste_.reset();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    Tranfert_taille_de_l_image = TRecord_Tranfert_taille_de_l_image{};
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
};

TEST_F(InterrupteurPeinture, CancellingTheSizeDialogLeavesThePaintFunctionOff) {
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(797);
  EXPECT_FALSE(fenetre->Button_bitmap_function);
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 0);
  for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << echec;
}

// A size past what a picture may take (8000 mm at 300 points per inch):
// 8202, no element, and the function goes off as after a cancel.
TEST_F(InterrupteurPeinture, APictureTooLargeSaysSoAndLeavesThePaintFunctionOff) {
  static std::vector<std::string> boites;
  boites.clear();
  platform::set_message_box_sink([](const char* texte, UINT) { boites.emplace_back(texte); });
  platform::script_answer(ScriptedAnswer::run([](HWND d) {
    HWND mm = GetDlgItem(d, 201);  // "En Millimètre"
    SendMessageA(mm, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(mm, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    SetDlgItemTextA(d, 101, "8000");
    SetDlgItemTextA(d, 102, "8000");
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  commande(797);
  platform::set_message_box_sink(nullptr);
  RegWritePrivateProfileInt("Zizire N°15", "taille nouvelle image en x", 200);
  RegWritePrivateProfileInt("Zizire N°15", "taille nouvelle image en y", 200);
  const bool millimetres = Tranfert_taille_de_l_image.bool_millimetre != 0;
  for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << echec;
  EXPECT_TRUE(millimetres);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Pas assez de mémoire !");
  EXPECT_FALSE(fenetre->Button_bitmap_function);
  EXPECT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 0);
}

TEST_F(InterrupteurPeinture, PresetSizeMakesASelectedPictureAndTheSwitchGoesOffAgain) {
  // The "Proportion" button's menu chooses "1024x768", then OK.
  platform::script_answer(ScriptedAnswer::run([](HWND d) { SendMessageA(d, WM_COMMAND, 1002, 0); }));
  platform::script_answer(ScriptedAnswer::menu(2003));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  commande(797);
  for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << echec;
  EXPECT_TRUE(fenetre->Button_bitmap_function);
  TCalque* c = fenetre->wmsg.col_dessin->calque_actif();
  ASSERT_EQ(c->count(), 1);
  auto* f = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->BitMap->Width(), 1024);
  EXPECT_EQ(f->BitMap->Height(), 768);
  EXPECT_EQ(f->rect.right - f->rect.left, 5000);
  EXPECT_EQ(f->rect.bottom - f->rect.top, 3500);  // round(6000 x 768 / 1024) - 1000
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "taille nouvelle image en x", 0), 1024);
  EXPECT_EQ(f->propriete_exif->Strings(1), "Créer une image : 1024x768 Pixels");
  // Switched off again: no dialog (a picture is selected).
  commande(797);
  EXPECT_FALSE(fenetre->Button_bitmap_function);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

// The size dialog's controls follow its checks after every command: the
// unit (labels, resolution, preset button), the border (its thickness and
// colour), the drop's fading and inversion; a colour reported by another
// control than the two colour buttons changes neither colour.
TEST_F(InterrupteurPeinture, SizeDialogControlsFollowTheirChecks) {
  auto cliquer = [](HWND d, int id) {
    SendMessageA(GetDlgItem(d, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageA(GetDlgItem(d, id), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  };
  auto visible = [](HWND d, int id) { return IsWindowVisible(GetDlgItem(d, id)) != FALSE; };
  auto actif = [](HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != FALSE; };
  auto texte = [](HWND d, int id) {
    char t[32] = {};
    GetWindowTextA(GetDlgItem(d, id), t, sizeof t);
    return std::string(t);
  };
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    // The labels and the two frames are the framework's, painted as in the
    // other dialogs.
    for (int id : {300, 111, 112, 50, 51, 52, 160, 161})
      EXPECT_NE(dynamic_cast<Tstatic*>(Chercher_parmi(GetDlgItem(d, id))), nullptr) << id;
    for (auto [id, bande] : {std::pair{800, 70}, std::pair{801, 116}}) {
      auto* g = dynamic_cast<TGroupebox*>(Chercher_parmi(GetDlgItem(d, id)));
      ASSERT_NE(g, nullptr) << id;
      EXPECT_EQ(g->un_bottom, bande) << id;
    }
    cliquer(d, 201);  // "En Millimètre"
    EXPECT_EQ(texte(d, 111), "Millimètre");
    EXPECT_EQ(texte(d, 112), "Millimètre");
    EXPECT_TRUE(actif(d, 300));
    EXPECT_TRUE(actif(d, 301));
    EXPECT_FALSE(visible(d, 1002)) << "no preset sizes in millimetres";
    cliquer(d, 200);  // "En Pixel"
    EXPECT_EQ(texte(d, 111), "Pixel");
    EXPECT_FALSE(actif(d, 301));
    EXPECT_TRUE(visible(d, 1002));

    cliquer(d, 113);  // "Avec une bordure"
    EXPECT_TRUE(visible(d, 114));
    EXPECT_TRUE(visible(d, 121));
    EXPECT_TRUE(actif(d, 117));
    EXPECT_TRUE(actif(d, 160));
    EXPECT_FALSE(actif(d, 1000));
    cliquer(d, 118);  // "Goute inverser"
    EXPECT_TRUE(actif(d, 1000));
    EXPECT_FALSE(actif(d, 1001));
    cliquer(d, 1000);  // "Qui s'éstompte"
    EXPECT_TRUE(actif(d, 1001));
    cliquer(d, 113);  // the border off: its controls go, the drop's stay
    EXPECT_FALSE(visible(d, 114));
    EXPECT_FALSE(visible(d, 121));
    EXPECT_FALSE(actif(d, 118));
    EXPECT_FALSE(actif(d, 161));
    EXPECT_TRUE(actif(d, 1000));
    EXPECT_TRUE(actif(d, 1001));

    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 101)), LPARAM(0x123456));
    EXPECT_EQ(Tranfert_taille_de_l_image.color_fond_bitmap, 0xFFFFFF);
    EXPECT_EQ(Tranfert_taille_de_l_image.color_bordure_bitmap, 0);
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 121)), LPARAM(0x123456));
    EXPECT_EQ(Tranfert_taille_de_l_image.color_bordure_bitmap, 0x123456);
    EXPECT_EQ(Tranfert_taille_de_l_image.color_fond_bitmap, 0xFFFFFF);
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(797);
  for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << echec;
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

}  // namespace
