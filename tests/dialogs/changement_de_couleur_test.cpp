// "Changer la luminosité par une couleur..." (9210): the dialog recolours
// the selected pictures as the user picks; OK keeps the last choice in one
// undo step, Cancel puts the pictures back and records nothing.
#include <gtest/gtest.h>

#include "bitmap/forme_bitmap.h"
#include "dialogs/color_changement.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/u_fast_bitmap.h"
#include "platform/system/process.h"  // launch_log
#include "platform/vcl/graphics.h"

namespace {

class ChangementDeCouleur : public attributs::DialoguesAttributs {
 protected:
  // One selected picture of (200, 100, 50) in place of the squares.
  Tforme_TBitMap* image() {
    actif().FreeAll();
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 3);
    TFastBitmap2 f;
    f.Copy(b);
    f.RectangleFilling(RGB(200, 100, 50));
    auto* forme = new Tforme_TBitMap(0, 0, 400, 300, b, 0, "", 10, "Arial", 0, "");
    actif().metalist::insert(forme);
    actif().Ajoute_un_index(0);
    return forme;
  }
  static COLORREF pixel(Tforme_TBitMap* b) {
    TFastBitmap2 f;
    f.Copy(b->BitMap.get());
    return f.GetPixel(2, 1);
  }
  // The dialog up: "blue" checked and applied, then `bouton`.
  void changer(int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
      SendMessageA(d, WM_COMMAND, WPARAM(TDialog_Color_changement::kRadios[2]), 0);
      SendMessageA(d, WM_COMMAND, WPARAM(TDialog_Color_changement::kAppliquer), 0);
    }));
    platform::script_answer(platform::ScriptedAnswer::button(bouton));
    commande(9210);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  }
};

TEST_F(ChangementDeCouleur, CancelPutsThePicturesBackAndOkRecordsOneStep) {
  Tforme_TBitMap* b = image();
  const std::int32_t avant = etapes();
  changer(IDCANCEL);
  EXPECT_EQ(pixel(b), RGB(200, 100, 50));
  EXPECT_EQ(etapes(), avant);
  changer(IDOK);
  EXPECT_NE(pixel(b), RGB(200, 100, 50));
  ASSERT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find(Texte_de_la_chaine(1539)), std::string::npos) << derniere_etape();
}

// Help mode on edge detection opens its own page ("mx_histogramme") and
// opens no dialog.
TEST_F(ChangementDeCouleur, EdgeDetectionHelpOpensItsOwnPage) {
  image();
  platform::clear_launch_log();
  Disque_window_Aide = true;
  commande(9013);
  EXPECT_FALSE(Disque_window_Aide);
  const auto log = platform::launch_log();
  ASSERT_FALSE(log.empty());
  const std::string& p = log.back().parameters;
  const std::string fin = "::mx_histogramme.htm";
  EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
}

}  // namespace
