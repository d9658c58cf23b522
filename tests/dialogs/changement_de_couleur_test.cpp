// "Changer la luminosité par une couleur..." (9210): the dialog recolours
// the selected pictures as the user picks; OK keeps the last choice in one
// undo step, Cancel puts the pictures back and records nothing.
#include <gtest/gtest.h>

#include "bitmap/forme_bitmap.h"
#include "dialogs/color_changement.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/hls_rvb.h"  // tcolorref_to_hls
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
  // A selected picture of one colour, added to the layer.
  Tforme_TBitMap* ajouter_une_image(COLORREF couleur) {
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 3);
    TFastBitmap2 f;
    f.Copy(b);
    f.RectangleFilling(couleur);
    auto* forme = new Tforme_TBitMap(0, 0, 400, 300, b, 0, "", 10, "Arial", 0, "");
    actif().metalist::insert(forme);
    actif().Ajoute_un_index(actif().count() - 1);
    return forme;
  }
  static double teinte(COLORREF c) {
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(c, h, l, s);
    return h;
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

// Each choice starts again from the pictures as they were at the opening,
// and the wheel's hue counts every selected element, pictures or not.
TEST_F(ChangementDeCouleur, EachChoiceStartsFromTheOpeningPicturesAndTheWheelCountsEveryElement) {
  actif().FreeAll();
  Tforme_TBitMap* premiere = ajouter_une_image(RGB(200, 100, 50));
  actif().metalist::insert(document::carre(1000, 1000, 2000));
  actif().Ajoute_un_index(actif().count() - 1);
  Tforme_TBitMap* seconde = ajouter_une_image(RGB(200, 100, 50));
  const COLORREF carre = actif().forme(1)->brush1.lbColor;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    auto choisir = [&](int radio) {
      SendMessageA(d, WM_COMMAND, WPARAM(radio), 0);
      SendMessageA(d, WM_COMMAND, WPARAM(TDialog_Color_changement::kAppliquer), 0);
    };
    choisir(1001);  // green
    EXPECT_EQ(pixel(premiere), RGB(0, 100, 0));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1004))) << "the colour button shows with its choice only";
    choisir(1003);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 1004)));
    choisir(1000);  // red: of the opening picture, not of the green one
    EXPECT_EQ(pixel(premiere), RGB(200, 0, 0));
    EXPECT_EQ(pixel(seconde), RGB(200, 0, 0));
    choisir(1005);  // yellow, from the blue component
    EXPECT_EQ(pixel(premiere), RGB(50, 50, 0));
    // The wheel: the selection runs from the top element down, so the
    // upper picture is index 0 and the lower one index 2 of three.
    choisir(1008);
    EXPECT_NEAR(teinte(pixel(seconde)), 0, 1);
    EXPECT_NEAR(teinte(pixel(premiere)), 240, 1);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(9210);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_NEAR(teinte(pixel(premiere)), 240, 1) << "the last choice stays";
  EXPECT_EQ(actif().forme(1)->brush1.lbColor, carre) << "only the pictures change";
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
