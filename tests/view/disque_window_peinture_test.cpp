// The paint switch (command 797): on with nothing selected it asks the
// size of a new picture; cancelled, the function stays off.

#include <gtest/gtest.h>

#include <string>

#include "bitmap/forme_bitmap.h"
#include "bitmap/taille_nouvelle_image.h"
#include "foundation/uregedit.h"
#include "framework/window_list.h"  // Window_list
#include "model/calque.h"
#include "platform/vcl/graphics.h"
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

}  // namespace
