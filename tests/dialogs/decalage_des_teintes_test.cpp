// The hue shift window driven from its drawing-window command: typed shifts
// always start again from the picture as it was at the opening,
// "Réinitialisation" gives it back, closing keeps the last shift.
#include <gtest/gtest.h>

#include <string>

#include "bitmap/forme_bitmap.h"
#include "dialogs/dial_decalage.h"
#include "dialogs/placement_fixture.h"
#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trec_pref.h"          // "Utilisation monocoeur"
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"  // key_down, key_up

namespace attributs {
namespace {

class DecalageDesTeintes : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
  }
  void TearDown() override {
    if (dialogue_decalage_des_teintes != nullptr && dialogue_decalage_des_teintes->hwindow != nullptr) {
      SendMessageA(dialogue_decalage_des_teintes->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      pomper();
    }
    platform::set_message_box_sink(nullptr);
    PlacementFixture::TearDown();
  }
  Tforme_TBitMap* image(COLORREF c, int h = 3) {
    auto* b = new TBitmap(4, h);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < 4; ++x) f.SetPixel(x, y, c);
    auto* forme = new Tforme_TBitMap(0, 0, 3000, 1500, b, 0, "", 0, "", 0, "");
    actif().metalist::insert(forme);
    actif().Ajoute_un_index(actif().count() - 1);
    return forme;
  }
  static COLORREF pixel(Tforme_TBitMap* b, int x = 2, int y = 1) {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    return f.GetPixel(x, y);
  }
};

TEST_F(DecalageDesTeintes, WithoutAPictureTheCommandSaysSo) {
  recueillir_les_boites();
  commande(9642);
  pomper();
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], Texte_de_la_chaine(8373));
  EXPECT_EQ(dialogue_decalage_des_teintes, nullptr);
}

TEST_F(DecalageDesTeintes, TypedShiftsStartFromTheOpeningPictureAndClosingKeepsTheLast) {
  const COLORREF rouge = Get_HLS_RGB(0, 0.5, 1);
  Tforme_TBitMap* b = image(rouge);
  commande(9642);
  pomper();
  ASSERT_NE(dialogue_decalage_des_teintes, nullptr);
  HWND d = dialogue_decalage_des_teintes->hwindow;
  ASSERT_NE(d, nullptr);
  const struct {
    const char* tape;
    double teinte;
  } cas[] = {{"120", 120}, {"-30", 330}, {"40", 40}, {"50", 50}, {"360", 0}, {"-360", 0}};
  for (const auto& c : cas) {
    ecrire(d, 1000, c.tape);
    EXPECT_EQ(pixel(b), Get_HLS_RGB(c.teinte, 0.5, 1)) << c.tape;
  }
  ecrire(d, 1000, "120");
  cliquer(d, 1001);  // "Réinitialisation"
  EXPECT_EQ(pixel(b), rouge);
  EXPECT_EQ(dialogue_decalage_des_teintes->num->Get_num_value(), 0);

  // The command again keeps the one window open on the picture.
  commande(9642);
  pomper();
  EXPECT_EQ(dialogue_decalage_des_teintes->hwindow, d);

  ecrire(d, 1000, "-30");
  SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(dialogue_decalage_des_teintes, nullptr);
  EXPECT_EQ(pixel(b), Get_HLS_RGB(330, 0.5, 1)) << "the last shift stays";
  EXPECT_TRUE(etape("Décalage des teintes de -30°")) << derniere_etape();
}

// Shift adds the row index to the shift, Ctrl the column index, on one
// processor as on several (a picture higher than the processor count goes
// to band workers unless "Utilisation monocoeur" is on).
TEST_F(DecalageDesTeintes, ShiftAndCtrlAddTheRowOrTheColumnOnOneProcessorToo) {
  const auto monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  Tforme_TBitMap* b = image(Get_HLS_RGB(0, 0.5, 1), 200);
  commande(9642);
  pomper();
  ASSERT_NE(dialogue_decalage_des_teintes, nullptr);
  HWND d = dialogue_decalage_des_teintes->hwindow;
  for (int un_seul : {-1, 0}) {
    trec_pref.bool_check_utilisation_monocoeur = un_seul;
    const struct {
      int touche;
      const char* tape;
      double teinte;  // of the pixel (3, 130)
    } cas[] = {{VK_SHIFT, "10", 140}, {VK_CONTROL, "20", 23}};
    for (const auto& c : cas) {
      platform::key_down(c.touche);
      ecrire(d, 1000, c.tape);
      platform::key_up(c.touche);
      EXPECT_EQ(pixel(b, 3, 130), Get_HLS_RGB(c.teinte, 0.5, 1)) << c.tape << " monocoeur " << un_seul;
      ecrire(d, 1000, "0");
    }
  }
  trec_pref.bool_check_utilisation_monocoeur = monocoeur;
}

}  // namespace
}  // namespace attributs
