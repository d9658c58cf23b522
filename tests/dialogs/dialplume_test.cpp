// The pen-to-pen dialog on three selected squares: "->" gives every
// selected shape the start width as its end width, the transparency bar,
// the colour curve's nodes and its removal.

#include <gtest/gtest.h>

#include "dialogs/dialplume.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/relation.h"
#include "foundation/uregedit.h"
#include "framework/wcontrol.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/plume_de_lune_state.h"
#include "model/tforme_dessin.h"
#include "model/tforme_tab.h"
#include "platform/win/controls.h"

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

}  // namespace
}  // namespace attributs
