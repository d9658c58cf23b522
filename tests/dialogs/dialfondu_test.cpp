// The fade dialog on three selected squares: "Appliquer" writes the fade
// into every selected shape and fading to light makes it opaque; the
// switches that need "Fondu enchainé"; a bitmap cannot fade to light; a
// colour goes into the last selected shape only.

#include <gtest/gtest.h>

#include <memory>

#include "bitmap/forme_bitmap.h"
#include "dialogs/dialfondu.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "model/tforme_dessin.h"
#include "platform/vcl/graphics.h"

namespace attributs {
namespace {

class Fondu : public DialoguesAttributs {
 protected:
  HWND ouvrir() {
    commande(10142);
    return dialogue_fondu != nullptr ? dialogue_fondu->hwindow : nullptr;
  }
};

TEST_F(Fondu, ApplyWritesTheFadeAndFadingToLightMakesOpaque) {
  for (int i = 0; i < 3; ++i) forme(i).Set_transparent(100);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  EXPECT_FALSE(actif(d, 1002)) << "nothing but its light switch without Fondu enchainé";
  EXPECT_FALSE(actif(d, 102));
  SendMessageA(d, WM_COMMAND, 100, 0);
  SendMessageA(d, WM_COMMAND, 101, 0);
  EXPECT_TRUE(actif(d, 1002));
  EXPECT_TRUE(actif(d, 103));
  EXPECT_FALSE(actif(d, 102)) << "no reversed fade to light";
  SetWindowTextA(GetDlgItem(d, 1002), "20");
  const std::int32_t n = etapes();
  SendMessageA(d, WM_COMMAND, 1000, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(forme(i).fondu_enchainer) << i;
    EXPECT_TRUE(forme(i).fondu_au_clair) << i;
    EXPECT_EQ(forme(i).fondu_nombre_d_etape, 20) << i;
    EXPECT_EQ(forme(i).Get_transparent(), 255) << i;
  }
  EXPECT_EQ(etapes(), n + 1);
  // The command again closes it.
  commande(10142);
  EXPECT_EQ(dialogue_fondu, nullptr);
  EXPECT_FALSE(IsWindow(d));
}

TEST_F(Fondu, ABitmapLastSelectedCannotFadeToLight) {
  auto image = std::make_unique<TBitmap>();
  image->SetPixelFormat(pf24bit);
  image->SetSize(2, 2);
  actif().metalist::insert(new Tforme_TBitMap(0, 0, 300, 100, image.release(), 0, "", 12, "Arial", 0, ""));
  actif().vide_selection();
  actif().Ajoute_un_index(3);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 100, 0);
  EXPECT_FALSE(actif(d, 101));
  actif().vide_selection();
  actif().Ajoute_un_index(0);
  SendMessageA(d, WM_COMMAND, 0, 0);
  EXPECT_TRUE(actif(d, 101));
}

TEST_F(Fondu, AColourGoesIntoTheLastSelectedShapeOnly) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  TForme* dernier = actif().last_selection();
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 3000)), 0x123456);
  EXPECT_EQ(dernier->brush1.lbColor, 0x123456u);
  for (int i = 0; i < 3; ++i)
    if (&forme(i) != dernier) EXPECT_NE(forme(i).brush1.lbColor, 0x123456u) << i;
}

// "Suivre une courbe ou un texte de typographie" needs a path or a
// typographic text: a single square selected is told so, a path is not.
TEST_F(Fondu, FollowingACurveAsksForAPathOrATypographicText) {
  MessagesDeLaLigneDEtat temoin;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &temoin;
  actif().vide_selection();
  actif().Ajoute_un_index(0);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 100, 0);
  SendMessageA(d, WM_COMMAND, 1001, 0);
  ASSERT_TRUE(dialogue_fondu->check_fondu_suivre_une_courbes->GetCheck());
  ASSERT_EQ(temoin.courts.size(), 1u);
  EXPECT_EQ(temoin.courts[0],
            "Pour utiliser cette fonction, la s\u00e9lection devrait \u00eatre soit un dessin soit un texte typographique !");
  SendMessageA(d, WM_COMMAND, 1001, 0);
  actif().metalist::insert(new Tforme_dessin(500, 500));
  actif().vide_selection();
  actif().Ajoute_un_index(actif().count() - 1);
  SendMessageA(d, WM_COMMAND, 1001, 0);
  ASSERT_TRUE(dialogue_fondu->check_fondu_suivre_une_courbes->GetCheck());
  EXPECT_EQ(temoin.courts.size(), 1u) << "nothing to say for a path";
  status_line_service = avant;
}

}  // namespace
}  // namespace attributs
