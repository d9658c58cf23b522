// The bit-field dialog driven from its drawing-window command: the bits
// make the channel bytes, the operations are written into the picture,
// the animation's boxes and their grey state, and the copied notation.
#include <gtest/gtest.h>

#include <string>

#include "bitmap/forme_bitmap.h"
#include "dialogs/placement_fixture.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"  // the scripted answers

namespace attributs {
namespace {

class ChampsDeBits : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    while (actif().count() > 0) actif().atfree(0);
    actif().vide_selection();
  }
  void TearDown() override {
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
  static std::string texte(HWND d, int id) {
    char t[64] = {};
    GetDlgItemTextA(d, id, t, 63);
    return t;
  }
  static std::string presse_papier() {
    std::string s;
    if (!OpenClipboard(nullptr)) return s;
    if (auto bloc = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT))) {
      s = static_cast<const char*>(GlobalLock(bloc));
      GlobalUnlock(bloc);
    }
    CloseClipboard();
    return s;
  }
};

TEST_F(ChampsDeBits, WithoutAPictureTheCommandSaysSo) {
  recueillir_les_boites();
  commande(9643);
  ASSERT_EQ(boites().size(), 1u);
  EXPECT_EQ(boites()[0], Texte_de_la_chaine(8373));
}

TEST_F(ChampsDeBits, BitsAnimationAndOperationsThroughTheDialog) {
  Tforme_TBitMap* b = image(RGB(100, 100, 0));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_EQ(pixel(b), RGB(100, 100, 0)) << "all bits 0 with OU leave the picture";
    EXPECT_EQ(texte(d, 1024), "$00");
    EXPECT_EQ(texte(d, 1030), "0");
    cliquer(d, 1000);  // red bit 7
    cliquer(d, 1007);  // red bit 0
    EXPECT_EQ(texte(d, 1024), "$81");
    EXPECT_EQ(texte(d, 1030), "129");
    EXPECT_EQ(pixel(b), RGB(229, 100, 0)) << "100 | 129";
    // Qv and Qb: checked, grey, unchecked; Qr stays checked.
    for (int id : {1043, 1043, 1044, 1044}) cliquer(d, id);
    cliquer(d, 1045);  // one step: Qr shifts, the unchecked channels go to 0
    EXPECT_EQ(texte(d, 1030), "2");
    EXPECT_EQ(texte(d, 1031), "0");
    EXPECT_EQ(texte(d, 1032), "0");
    cliquer(d, 1036);  // red inverted: 253
    EXPECT_EQ(texte(d, 1030), "253");
    cliquer(d, 1042);  // Qr grey: its byte rotates (bit 7 comes back as bit 0)
    cliquer(d, 1045);
    EXPECT_EQ(texte(d, 1030), "251");
    EXPECT_EQ(texte(d, 1024), "$FB");
    cliquer(d, 1034);  // no key held
    EXPECT_EQ(presse_papier(), "rgb(251,0,0)");
    cliquer(d, 1035);  // ADD
    EXPECT_EQ(pixel(b), RGB(255, 100, 0)) << "100 + 251 saturates";
    cliquer(d, 1040);  // DIV: a zero byte leaves its channel
    EXPECT_EQ(pixel(b), RGB(0, 100, 0));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(9643);
  EXPECT_EQ(pixel(b), RGB(0, 100, 0));
}

}  // namespace
}  // namespace attributs
