// The rays dialog on three selected squares: opening generates rays into
// the active layer, a change replaces them (and only them: an element
// added meanwhile stays), a new single selection keeps the rays made so
// far, closing keeps the last ones with one undo step, and nothing is
// generated without a selection.

#include <gtest/gtest.h>

#include "dialogs/dialogues_attributs_fixture.h"
#include "dialogs/dialrayon.h"
#include "model/index_color.h"
#include "model/tforme_color.h"  // col_point_couleur_degrade
#include "foundation/uregedit.h"
#include "framework/wcontrol.h"
#include "platform/win/controls.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"  // read_window_pixels

namespace attributs {
namespace {

// Drives the rays dialog with window messages and judges it by the active layer's element count
// and by the dialog's own list, generes. Command 517 is a toggle, so ouvrir sends it to open the
// dialog and the closing test sends it again to shut it. SetUp and TearDown both reset the
// transfer record, so a length set by one test does not reach the next. Each test checks the
// handle from ouvrir before going on, since the helpers read dialogue_rayon without testing it.
class Rayons : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    init_rec_transfert_rayon();
  }
  void TearDown() override {
    // The test for an open dialog matters: after a test that has already closed it, a bare 517
    // would open it again.
    if (Dialogue_d_attribut_ouvert(517)) commande(517);
    pomper();
    DialoguesAttributs::TearDown();
    init_rec_transfert_rayon();
  }
  HWND ouvrir() {
    commande(517);
    pomper();
    return dialogue_rayon != nullptr ? dialogue_rayon->hwindow : nullptr;
  }
  void longueur(HWND d, int position) {
    // Imitates a released thumb: the position travels in the high word, so it must fit in 16 bits,
    // and lParam tells the dialog which bar moved.
    SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                 LPARAM(dialogue_rayon->une_longeur_de_projection->hwindow));
    pomper();
  }
  // The width of the generated elements' common frame.
  std::int32_t etendue() {
    // The extremes start inverted so that the first element replaces both. Frames 10 to 40 and 25
    // to 90 give 90 - 10 = 80. The list must hold at least one element for the difference to mean
    // anything.
    std::int32_t gauche = INT32_MAX, droite = INT32_MIN;
    for (TForme* g : dialogue_rayon->generes) {
      gauche = std::min(gauche, g->left());
      droite = std::max(droite, g->right());
    }
    return droite - gauche;
  }
};

TEST_F(Rayons, ALongerLengthReplacesTheRaysAndSparesAnAddedElement) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les rayons", 0), 1);
  const std::int32_t compte = actif().count();
  // The three squares are counted too, so a total above three is what shows new elements.
  ASSERT_GT(compte, 3) << "opening generates";
  const std::int32_t avant = etendue();
  auto* ajoute = document::carre(20000, 20000, 500);
  // Goes straight into the layer and not into generes, so etendue does not measure this distant
  // square.
  actif().metalist::insert(ajoute);
  platform::Surface vu_avant, vu_apres;
  // The pixels are kept as well as the text, because the text can be right while the screen still
  // shows the old position.
  ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 201), vu_avant));
  longueur(d, 200);
  EXPECT_EQ(texte(d, 201), "200");
  ASSERT_TRUE(platform::read_window_pixels(GetDlgItem(d, 201), vu_apres));
  bool repeint = false;
  for (int y = 0; y < vu_avant.height && !repeint; ++y)
    for (int x = 0; x < vu_avant.width && !repeint; ++x) repeint = vu_avant.get(x, y) != vu_apres.get(x, y);
  EXPECT_TRUE(repeint) << "the length's position shows on screen";
  // Old rays left behind would push the total higher, and losing the added square would bring it
  // lower.
  EXPECT_EQ(actif().count(), compte + 1) << "the rays replaced, the added square kept";
  EXPECT_GE(actif().IndexOf(ajoute), 0);
  EXPECT_GT(etendue(), avant);
  for (int i = 0; i < 3; ++i) EXPECT_NE(actif().formindex(i), nullptr) << "the selection keeps its shapes";
  EXPECT_EQ(actif().count_sel(), 3);
}

TEST_F(Rayons, ClosingKeepsTheLastRaysWithOneStep) {
  ASSERT_NE(ouvrir(), nullptr);
  const std::int32_t compte = actif().count();
  // Taken after opening, so the extra step can only come from closing.
  const std::int32_t n = etapes();
  commande(517);
  pomper();
  EXPECT_EQ(actif().count(), compte);
  EXPECT_EQ(etapes(), n + 1);
  EXPECT_NE(derniere_etape().find("Les rayons"), std::string::npos) << derniere_etape();
  // The default is the opposite of the expected value, so a missing key fails the check.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les rayons", 1), 0);
}

TEST_F(Rayons, ANewSingleSelectionKeepsTheRaysMadeSoFar) {
  actif().vide_selection();
  actif().Ajoute_un_index(0);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t compte = actif().count();
  // A copy of the list, because the dialog refills its own at the next change. The pointers are
  // later only searched for in the layer.
  const std::vector<TForme*> premiers = dialogue_rayon->generes;
  ASSERT_FALSE(premiers.empty());
  actif().vide_selection();
  actif().Ajoute_un_index(1);
  Recharger_les_dialogues_d_attributs();
  longueur(d, 150);
  for (TForme* g : premiers) EXPECT_GE(actif().IndexOf(g), 0);
  // The first rays are already in compte. With one shape giving 8 rays, 3 + 8 = 11 becomes 19 once
  // 8 more are made for the second.
  EXPECT_EQ(actif().count(), compte + std::int32_t(dialogue_rayon->generes.size()));
}

TEST_F(Rayons, TransitionColoursShowTheirRuler) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(visible(d, 310));
  SendMessageA(d, WM_COMMAND, 301, 0);
  pomper();
  EXPECT_TRUE(visible(d, 310));
  EXPECT_TRUE(visible(d, 300));
  ASSERT_FALSE(dialogue_rayon->generes.empty());
  EXPECT_TRUE(actif().formindex(0)->col_degra != nullptr) << "the shapes take the ruler's stops";
  // "||" spreads three uneven stops evenly, and the shapes take them.
  col_point_couleur_degrade->Freeall();
  // The middle stop sits at 100 on a scale of 0 to 1000, so an even spread must move it to 500.
  for (std::int32_t pos : {0, 100, 1000}) col_point_couleur_degrade->insert(new T_index_color(pos, 0x00FF00, 255, true));
  SendMessageA(GetDlgItem(d, 303), BM_CLICK, 0, 0);
  pomper();
  ASSERT_EQ(col_point_couleur_degrade->Count(), 3);
  EXPECT_EQ(col_point_couleur_degrade->stop(1)->pos, 500);
  ASSERT_TRUE(actif().formindex(0)->col_degra != nullptr);
  EXPECT_EQ(actif().formindex(0)->col_degra->stop(1)->pos, 500);
}

TEST_F(Rayons, WithoutSelectionNothingIsGenerated) {
  actif().vide_selection();
  // Counted before opening, so the final check covers both the opening and the length change.
  const std::int32_t compte = actif().count();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  longueur(d, 300);
  EXPECT_EQ(actif().count(), compte);
}

}  // namespace
}  // namespace attributs
