// Short commands on the selection: the letter spacing of a text block by
// the keys held, the squared elements, the assembling that needs two
// elements, and the style copied from one element and pasted on others.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/points.h"  // tresize
#include "model/style_clipboard.h"  // Liberer_le_presse_papier_de_style
#include "model/tforme_textes.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"

namespace {

class Selection : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    focus_ = std::make_unique<vue::FocusDesTouches>();
  }
  std::unique_ptr<vue::FocusDesTouches> focus_;  // the keys held reach GetKeyState
  TCalque* calque() { return fenetre->wmsg.col_dessin->calque(0); }
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  static void tenir(const std::vector<int>& touches, bool bas) {
    for (int vk : touches) bas ? platform::key_down(vk) : platform::key_up(vk);
    platform::run_until_idle();
  }
};

TEST_F(Selection, LetterSpacingStepsByTheKeysHeldAndStopsAtZero) {
  auto* b = new TForme_bloc_de_true_type(0, 0, 6000, 3000);
  calque()->metalist::insert(b);
  calque()->tout_selectionner();
  struct Cas {
    std::vector<int> touches;
    std::int32_t id, attendu;
  };
  const Cas cas[] = {
      {{}, kCmdJustificationPlus, 50},
      {{VK_RSHIFT, VK_CONTROL}, kCmdJustificationPlus, 55},  // the right Shift wins
      {{VK_CONTROL, VK_SHIFT}, kCmdJustificationPlus, 65},
      {{VK_CONTROL}, kCmdJustificationPlus, 90},
      {{VK_SHIFT}, kCmdJustificationPlus, 345},
      {{VK_CONTROL}, kCmdJustificationMoins, 320},
      {{VK_SHIFT}, kCmdJustificationMoins, 65},
      {{}, kCmdJustificationMoins, 15},
      {{}, kCmdJustificationMoins, 0},  // held at 0
      {{}, kCmdJustificationMoins, 0},
  };
  const std::int32_t avant = pas();
  for (const Cas& c : cas) {
    tenir(c.touches, true);
    commande(c.id);
    tenir(c.touches, false);
    EXPECT_EQ(b->justification, c.attendu) << c.id;
  }
  // One undo step for each change; none for the last, which changed nothing.
  EXPECT_EQ(pas(), avant + 9);
}

TEST_F(Selection, SquareKeepsTheTopLeftCornerAndAssemblingNeedsTwoElements) {
  TForme* f = document::carre(1000, 3000, 2000, 0);
  calque()->metalist::insert(f);
  calque()->tout_selectionner();
  // Made 2000 x 500 first.
  tresize r;
  r.depla = 0;
  r.pourx = 1.0;
  r.poury = 0.25;
  r.pt_depart = TPoint{f->rect.left, f->rect.top};
  r.pt_fin = TPoint{f->rect.right, f->rect.bottom};
  f->resize(r);
  const TRect avant_rect = f->rect;
  ASSERT_LT(avant_rect.bottom - avant_rect.top, 600);
  const std::int32_t avant = pas();
  commande(kCmdAssembler);  // one element: nothing
  EXPECT_EQ(pas(), avant);
  commande(kCmdSurfaceCarree);
  EXPECT_EQ(f->rect.left, avant_rect.left);
  EXPECT_EQ(f->rect.top, avant_rect.top);
  EXPECT_NEAR(f->rect.bottom - f->rect.top, f->rect.right - f->rect.left, 2);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find("Carré"),
            std::string::npos);
}

}  // namespace

TEST_F(Selection, StyleCopiedFromTheFirstSelectedIsPastedOnEverySelectedInOneStep) {
  Liberer_le_presse_papier_de_style();
  TForme* source = document::carre(1000, 1000, 2000, RGB(200, 30, 30));
  source->couleur_pinceau = RGB(0, 120, 0);
  source->epaisseur = 90;
  TForme* cible = document::carre(5000, 1000, 3000, RGB(10, 10, 240));
  calque()->metalist::insert(source);
  calque()->metalist::insert(cible);
  const TRect rect_de_la_cible = cible->rect;
  auto selectionner = [&](std::int32_t premier, std::int32_t dernier) {
    calque()->vide_selection();
    calque()->sel_ins_ab(premier, dernier);
    calque()->sel_calcul();
  };

  // Nothing copied yet: pasting changes nothing and records no step.
  selectionner(0, 1);
  const std::int32_t avant = pas();
  commande(235);
  EXPECT_EQ(cible->brush1.lbColor, RGB(10, 10, 240));
  EXPECT_EQ(pas(), avant);

  selectionner(0, 0);
  commande(234);
  EXPECT_EQ(pas(), avant);  // copying changes no element
  selectionner(1, 1);
  commande(235);
  EXPECT_EQ(cible->brush1.lbColor, RGB(200, 30, 30));
  EXPECT_EQ(cible->couleur_pinceau, RGB(0, 120, 0));
  EXPECT_EQ(cible->epaisseur, 90);
  // The geometry stays: only the frame widens by the new line's half width.
  EXPECT_EQ(cible->rect.left + cible->rect.right, rect_de_la_cible.left + rect_de_la_cible.right);
  EXPECT_EQ(cible->rect.top + cible->rect.bottom, rect_de_la_cible.top + rect_de_la_cible.bottom);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find("Coller le style"),
            std::string::npos);
  Liberer_le_presse_papier_de_style();
}

