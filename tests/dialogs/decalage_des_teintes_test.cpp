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
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"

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
  Tforme_TBitMap* image(COLORREF c) {
    auto* b = new TBitmap(4, 3);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) f.SetPixel(x, y, c);
    auto* forme = new Tforme_TBitMap(0, 0, 3000, 1500, b, 0, "", 0, "", 0, "");
    actif().metalist::insert(forme);
    actif().Ajoute_un_index(actif().count() - 1);
    return forme;
  }
  static COLORREF pixel(Tforme_TBitMap* b) {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    return f.GetPixel(2, 1);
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

}  // namespace
}  // namespace attributs
