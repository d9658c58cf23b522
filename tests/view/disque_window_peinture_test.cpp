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
#include "view/outil_window_bitmap.h"  // window_bitmap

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

// The strip stands along the drawing window's left edge, as high as its
// client area, and follows it when the window is resized or moved.
TEST_F(InterrupteurPeinture, TheStripFollowsTheDrawingWindowsSizeAndPlace) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(8, 6);
  TCalque* c = fenetre->wmsg.col_dessin->calque_actif();
  c->metalist::insert(new Tforme_TBitMap(0, 0, 800, 600, b, 0, "", 10, "Arial", 0, ""));
  c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  commande(797);
  ASSERT_TRUE(fenetre->Button_bitmap_function);
  ASSERT_NE(window_bitmap, nullptr);
  auto place = [this] {
    RECT client{}, bande{};
    GetClientRect(fenetre->hwindow, &client);
    POINT coin{0, 0};
    ClientToScreen(fenetre->hwindow, &coin);
    GetWindowRect(window_bitmap->hwindow, &bande);
    EXPECT_EQ(bande.left, coin.x);
    EXPECT_EQ(bande.top, coin.y);
    EXPECT_EQ(bande.bottom - bande.top, std::max<LONG>(300, client.bottom));
    return bande.bottom - bande.top;
  };
  const LONG avant = place();
  RECT r{};
  GetWindowRect(fenetre->hwindow, &r);
  MoveWindow(fenetre->hwindow, 40, 30, r.right - r.left, r.bottom - r.top + 160, TRUE);
  EXPECT_GE(place(), avant);
  MoveWindow(fenetre->hwindow, 90, 70, r.right - r.left, r.bottom - r.top + 160, TRUE);
  place();
  // Switched off, the strip is hidden and stays so on a resize.
  commande(797);
  MoveWindow(fenetre->hwindow, 40, 30, r.right - r.left, r.bottom - r.top, TRUE);
  EXPECT_FALSE(IsWindowVisible(window_bitmap->hwindow));
}

}  // namespace
