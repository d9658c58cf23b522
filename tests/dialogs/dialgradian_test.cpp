// The stroke gradient dialog on three selected squares: its presets of
// transition colours, the pen settings and an independent copy of the
// colours in every selected element, the undo step of Escape.

#include <gtest/gtest.h>

#include "dialogs/dialgradian.h"
#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "foundation/hls_rvb.h"
#include "foundation/relation.h"
#include "foundation/uregedit.h"
#include "model/gradient_editor.h"
#include "model/index_color.h"
#include "model/tforme_color.h"
#include "model/tool_defaults.h"

namespace attributs {
namespace {

class Gradian : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    ppr.Rec_gradian = Trec_gradian_dialog{};
    col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  }
  HWND ouvrir() {
    commande(510);
    return dialogue_gradian != nullptr ? dialogue_gradian->hwindow : nullptr;
  }
};

TEST_F(Gradian, OpensWithTheDefaultStopsAndTogglesItsSetting) {
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le gradian", 0), 1);
  ASSERT_EQ(col_point_couleur_degrade->Count(), 2);
  EXPECT_EQ(col_point_couleur_degrade->stop(0)->pos, 0);
  EXPECT_EQ(col_point_couleur_degrade->stop(0)->color, 0x6075F9u);
  EXPECT_EQ(col_point_couleur_degrade->stop(1)->pos, 1000);
  EXPECT_EQ(col_point_couleur_degrade->stop(1)->color, 0x00FF00u);
  pomper();
  EXPECT_FALSE(actif(d, 1000)) << "Apply needs a selection";
  actif().Ajoute_un_index(0);
  SendMessageA(d, WM_COMMAND, 0, 0);
  EXPECT_TRUE(actif(d, 1000));
  commande(510);
  pomper();
  EXPECT_EQ(dialogue_gradian, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le gradian", 1), 0);
}

TEST_F(Gradian, RainbowGivesThirteenStopsAndChecksTls) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 4000, 0);
  ASSERT_EQ(col_point_couleur_degrade->Count(), 13);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(col_point_couleur_degrade->stop(i)->pos, i * 1000 / 12) << i;
    EXPECT_EQ(col_point_couleur_degrade->stop(i)->color, Get_HLS_RGB(i * 359 / 12, 0.5, 1)) << i;
  }
  EXPECT_TRUE(dialogue_gradian->check_gradian_teinte_lumiere_saturation->GetCheck());
  // "Exp" and "TLS" exclude each other.
  SendMessageA(d, WM_COMMAND, 104, 0);
  EXPECT_TRUE(dialogue_gradian->check_gradian_exponentiel->GetCheck());
  EXPECT_FALSE(dialogue_gradian->check_gradian_teinte_lumiere_saturation->GetCheck());
}

TEST_F(Gradian, ApplyGivesEverySelectedShapeItsOwnCopy) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t avant = etapes();
  SendMessageA(d, WM_COMMAND, 3000, 0);
  SendMessageA(d, WM_COMMAND, 99, 0);  // "Afficher un gradient"
  SetWindowTextA(GetDlgItem(d, 101), "30");
  pomper();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(forme(i).rec_gradian.activer, 0) << i;
    EXPECT_EQ(forme(i).epaisseur, _10mm_to_log_pouce(30)) << i;
    ASSERT_TRUE(forme(i).col_degra) << i;
    EXPECT_EQ(forme(i).col_degra->Count(), 13) << i;
  }
  EXPECT_NE(forme(0).col_degra.get(), forme(1).col_degra.get());
  forme(0).col_degra->stop(0)->color = 0x123456;
  EXPECT_NE(forme(1).col_degra->stop(0)->color, 0x123456u);
  EXPECT_EQ(etapes(), avant) << "applying records no step";
  // Escape records the one step of the series.
  SendMessageA(d, WM_COMMAND, 2, 0);
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find("Le gradient"), std::string::npos) << derniere_etape();
}

// Every control that offers help shows its own text under the dialog's
// title; the colour button shows the colour buttons' bubble.
TEST_F(Gradian, EachControlsHelpBubbleHasItsText) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  if (!dialogue_gradian->Check_enable->GetCheck()) SendMessageA(d, WM_COMMAND, 99, 0);
  if (!dialogue_gradian->Check_deuxieme_passage->GetCheck()) SendMessageA(d, WM_COMMAND, 6000, 0);
  pomper();
  for (int id : {99, 101, 103, 2010, 6000, 6002, 2000, 2001}) EXPECT_EQ(bulle(d, id, true), "Gradian|text") << id;
  EXPECT_EQ(bulle(d, 6004, true), "Couleur|text");
}

// A click names its control on the status line; opening the dialog and
// reloading it from the selection name nothing.
TEST_F(Gradian, TheStatusLineNamesTheClickedControlOnly) {
  LigneDEtatTemoin temoin;
  temoin.ligne.objet = &cadre_;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  Recharger_les_dialogues_d_attributs();
  pomper();
  EXPECT_TRUE(temoin.ligne.courts.empty()) << temoin.ligne.courts.front();
  SendMessageA(d, WM_COMMAND, 103, 0);
  pomper();
  ASSERT_EQ(temoin.ligne.courts.size(), 1u);
  EXPECT_EQ(temoin.ligne.courts[0], "Sélection de  \"Avec finesse\"");
}

TEST_F(Gradian, SelectionChangeShowsTheLastSelectedShape) {
  TForme& dernier = *actif().last_selection();
  // Opened on a shape without gradient pen: the ruler is out of sight.
  dernier.rec_gradian.activer = 0;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  EXPECT_FALSE(visible(d, 2000));
  // The width stays in sight, greyed; only its spin button goes.
  EXPECT_TRUE(visible(d, 101));
  EXPECT_FALSE(actif(d, 101));
  ASSERT_NE(dialogue_gradian->Num_Epaisseur->un_plus_moins, nullptr);
  EXPECT_FALSE(IsWindowVisible(dialogue_gradian->Num_Epaisseur->un_plus_moins->hwindow));
  dernier.epaisseur = _10mm_to_log_pouce(77);
  dernier.rec_gradian.activer = -1;
  dernier.col_degra = std::make_unique<T_Col_point_couleur>();
  dernier.col_degra->insert(new T_index_color(0, 0x111111, true));
  dernier.col_degra->insert(new T_index_color(500, 0x222222, true));
  dernier.col_degra->insert(new T_index_color(1000, 0x333333, true));
  Recharger_les_dialogues_d_attributs();
  EXPECT_EQ(texte(d, 101), "77");
  EXPECT_TRUE(dialogue_gradian->Check_enable->GetCheck());
  pomper();
  EXPECT_TRUE(visible(d, 2000)) << "the controls follow the reloaded pen";
  EXPECT_TRUE(actif(d, 101));
  EXPECT_TRUE(IsWindowVisible(dialogue_gradian->Num_Epaisseur->un_plus_moins->hwindow));
  ASSERT_EQ(col_point_couleur_degrade->Count(), 3);
  EXPECT_EQ(col_point_couleur_degrade->stop(1)->color, 0x222222u);
}

}  // namespace
}  // namespace attributs
