// The pen-to-pen dialog on three selected squares: "->" gives every
// selected shape the start width as its end width, the transparency bar,
// the colour curve's nodes and its removal, the delay's progressive display,
// the roundings of the reload and of the preview.

#include <gtest/gtest.h>

#include <cmath>  // floor

#include "dialogs/dialplume.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/hls_rvb.h"      // Get_HLS_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "framework/wcontrol.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/plume_de_lune_state.h"
#include "model/tforme_dessin.h"
#include "model/tforme_tab.h"
#include "platform/base/surface.h"
#include "platform/win/controls.h"
#include "platform/win/test_api.h"  // read_window_pixels

namespace attributs {
namespace {

class Plume : public DialoguesAttributs {
 protected:
  HWND ouvrir() {
    commande(9175);
    return dialogue_plume != nullptr ? dialogue_plume->hwindow : nullptr;
  }
  void glisser(TscrollBar* barre, std::int32_t position) {
    SendMessageA(dialogue_plume->hwindow, WM_HSCROLL, SB_THUMBPOSITION | (std::uint32_t(position) << 16),
                 LPARAM(barre->hwindow));
  }
};

TEST_F(Plume, ArrowCopiesTheStartWidthToEverySelectedShape) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Plume_de_lune_a_l_autre_Dialog, dialogue_plume);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Une plume a l_ autre", 0), 1);
  glisser(dialogue_plume->depart, 40);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur, _10mm_to_log_pouce(40)) << i;
  SendMessageA(d, WM_COMMAND, 1012, 0);
  pomper();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur_went, _10mm_to_log_pouce(40)) << i;
  glisser(dialogue_plume->scroll_transparence, 128);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).Get_transparent(), 128) << i;
  commande(9175);
  pomper();
  EXPECT_EQ(dialogue_plume, nullptr);
  EXPECT_EQ(Plume_de_lune_a_l_autre_Dialog, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Une plume a l_ autre", 1), 0);
}

TEST_F(Plume, ColourCurveNodesAndItsRemoval) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 1004, 0);  // the colours vary
  SendMessageA(d, WM_COMMAND, 2006, 0);  // "6 Pastilles"
  auto* courbe = dialogue_plume->un_Cadre_Ajustement_des_couleurs->forme_ajustement.get();
  ASSERT_EQ(courbe->Get_elements()->count(), 6);
  RECT r{};
  GetClientRect(dialogue_plume->un_Cadre_Ajustement_des_couleurs->hwindow, &r);
  TestNode* dernier_noeud = courbe->Get_elements()->noeud(5);
  EXPECT_EQ(std::int32_t(dernier_noeud->x), r.right);
  EXPECT_EQ(std::int32_t(dernier_noeud->y), r.bottom);
  auto* t = dynamic_cast<tforme_tab*>(actif().last_selection());
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->is_a_color_list, nullptr);
  EXPECT_EQ(t->is_a_color_list->count(), 6);
  // Dragging the first node moves it only up and down.
  HWND cadre = dialogue_plume->un_Cadre_Ajustement_des_couleurs->hwindow;
  SendMessageA(cadre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
  SendMessageA(cadre, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 20));
  SendMessageA(cadre, WM_LBUTTONUP, 0, MAKELPARAM(30, 20));
  TestNode* premier = courbe->Get_elements()->noeud(0);
  EXPECT_EQ(std::int32_t(premier->x), 0);
  EXPECT_EQ(std::int32_t(premier->y), 20);
  SendMessageA(d, WM_COMMAND, 1004, 0);  // no more colours
  RECT w{};
  GetWindowRect(d, &w);
  EXPECT_EQ(w.bottom - w.top, 140);
  EXPECT_EQ(t->is_a_color_list, nullptr);
}

// "Temporisation en ms" switches the drawing window between painting straight
// to the screen (where the delay is seen) and through its memory bitmap.
TEST_F(Plume, TheDelaySwitchesTheDrawingWindowToProgressiveDisplay) {
  const LongBool progressif = trec_pref.bool_radio_Affichage_progressif;
  const LongBool cache = trec_pref.bool_radio_Affichage_dans_un_cache;
  trec_pref.bool_radio_Affichage_progressif = 0;
  trec_pref.bool_radio_Affichage_dans_un_cache = -1;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (bool coche : {true, false}) {
    SendMessageA(d, WM_COMMAND, 1013, 0);
    EXPECT_EQ(dialogue_plume->check_temporisation->GetCheck(), coche);
    EXPECT_EQ(trec_pref.bool_radio_Affichage_progressif != 0, coche) << coche;
    EXPECT_EQ(trec_pref.bool_radio_Affichage_dans_un_cache != 0, !coche) << coche;
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(d, 1014)) != 0, coche) << coche;
  }
  trec_pref.bool_radio_Affichage_progressif = progressif;
  trec_pref.bool_radio_Affichage_dans_un_cache = cache;
}

// Opening shows the shape's own values (the curve frame's set-up wrote the
// still empty controls into it first), rounded halves to even (12.5 % shows
// 12); the preview's hue offset of a flat curve is the rounded 720 y / frame
// height.
TEST_F(Plume, OpeningKeepsTheShapesValuesAndRoundsHalvesToEven) {
  auto* t = dynamic_cast<tforme_tab*>(actif().last_selection());
  ASSERT_NE(t, nullptr);
  t->Luminosite = 0.125;
  t->Contraste = 0.625;
  t->Colorimetrie = 40;
  t->temporisation_active = -1;
  t->temporisation_went = 120;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(dialogue_plume->scroll_luminosite->Position, 12);
  EXPECT_EQ(dialogue_plume->scroll_Contraste->Position, 62);
  EXPECT_EQ(dialogue_plume->scroll_teinte->Position, 40);
  EXPECT_TRUE(dialogue_plume->check_temporisation->GetCheck());
  EXPECT_EQ(t->temporisation_went, 120);
  glisser(dialogue_plume->scroll_teinte, 0);
  // Full lightness and saturation back, then a flat curve at a height whose hue
  // offset has a fraction above one half.
  glisser(dialogue_plume->scroll_luminosite, 50);
  glisser(dialogue_plume->scroll_Contraste, 100);
  SendMessageA(d, WM_COMMAND, 1004, 0);
  RECT cadre{}, apercu{};
  GetClientRect(dialogue_plume->un_Cadre_Ajustement_des_couleurs->hwindow, &cadre);
  GetClientRect(dialogue_plume->une_previsualisation->hwindow, &apercu);
  const std::int32_t H = cadre.bottom, h = apercu.bottom;
  ASSERT_GT(H, 20);
  ASSERT_GT(h, 10);
  std::int32_t hauteur = -1, teinte = 0;
  for (std::int32_t p = 1; p < H && hauteur < 0; ++p) {
    const double y_exact = double(p) * h / H;
    const double f = y_exact - std::floor(y_exact);
    if (f > 0.4 && f < 0.6) continue;  // far from a tie
    const std::int32_t y = std::int32_t(pas_round(y_exact));
    if (y >= h - 2) break;
    const double q = 720.0 * y / H;
    if (q - std::floor(q) > 0.6 && q - std::floor(q) < 0.95) {
      hauteur = p;
      teinte = std::int32_t(pas_round(q)) % 360;
    }
  }
  ASSERT_GE(hauteur, 0);
  HWND barre = dialogue_plume->scroll_ajustement_d_une_teinte_egale->hwindow;
  SendMessageA(d, WM_VSCROLL, SB_THUMBPOSITION | (std::uint32_t(hauteur) << 16), LPARAM(barre));
  pomper();
  ASSERT_EQ(std::int32_t(dialogue_plume->un_Cadre_Ajustement_des_couleurs->forme_ajustement->Get_elements()->noeud(0)->y),
            hauteur);
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(dialogue_plume->une_previsualisation->hwindow, s));
  EXPECT_EQ(s.get(apercu.right / 2, h - 1), platform::pixel_from_colorref(Get_HLS_RGB(teinte, 0.5, 1)))
      << "hue " << teinte << " at height " << hauteur;
  SendMessageA(d, WM_COMMAND, 1004, 0);  // the shape lets its curve go
}

// The small dialog (140 pixels, no varying colours) shows its upper controls
// whole and none of the lower part cut by its bottom edge.
TEST_F(Plume, TheSmallDialogCutsNoControl) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  RECT w{}, client{};
  GetWindowRect(d, &w);
  ASSERT_EQ(w.bottom - w.top, 140);
  GetClientRect(d, &client);
  for (int id : {1000, 1001, 100, 101, 1004, 1012, 1013, 1014, 1008, 120, 1011, 1002, 1003}) {
    HWND c = GetDlgItem(d, id);
    ASSERT_NE(c, nullptr) << id;
    RECT r{};
    GetWindowRect(c, &r);
    POINT haut{r.left, r.top}, bas{r.right, r.bottom};
    ScreenToClient(d, &haut);
    ScreenToClient(d, &bas);
    EXPECT_FALSE(haut.y < client.bottom && bas.y > client.bottom) << id << " is cut by the bottom edge";
  }
}

}  // namespace
}  // namespace attributs
