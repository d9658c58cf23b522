// The spiral staircase: a tie between the nearest ends draws nothing and
// asks nothing, the construction segments deleted before the question,
// one step spanning both half circles, the lightness of three steps, the
// construction circles kept out of the group (answers scripted), and a
// golden sheet of the three step shapes and the straight outer edge.

#include <gtest/gtest.h>

#include <vector>

#include "col_plan_fixture.h"
#include "foundation/hls_rvb.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/noeuds_chemin.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"  // IDYES, IDNO
#include "platform/win/modal_loop.h"
#include "support/canvas.h"
#include "support/golden.h"

namespace {

using Pt = std::pair<int, int>;

Tforme_dessin* segment(int x1, int y1, int x2, int y2) {
  auto* d = new Tforme_dessin(x1, y1);
  d->elements->add_ligne(x2 - x1, y2 - y1);
  d->calcul();
  return d;
}

std::vector<Pt> absolus(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  std::vector<Pt> out;
  for (int i = 0; i < d->elements->count(); ++i)
    out.emplace_back(d->x + d->elements->noeud(i)->x, d->y + d->elements->noeud(i)->y);
  return out;
}

class Escalier : public document::DocumentTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    DocumentTest::TearDown();
  }
  // Two segments on the x axis: inner ends at -200 and 200, outer at
  // -1000 and 1000 (both circles about (0, 0)).
  void deux_segments(TCalque& c) {
    c.metalist::insert(segment(-1000, 0, -200, 0));
    c.metalist::insert(segment(200, 0, 1000, 0));
    c.tout_selectionner();
  }
  void dessiner(TCalque& c, bool supprimer, bool bord_droit, bool variation, bool cercles, type_de_marche m, int n,
                int reponse) {
    platform::script_answer(platform::ScriptedAnswer::button(reponse));
    c.Escalier_Colimacon(nullptr, c.last_selection(), supprimer, bord_droit, variation, false, cercles, m, n,
                         c.first_selection(), 0x00FF00, 0xFF0000, nullptr);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  }
};

TEST_F(Escalier, TieDrawsNothingAndAsksNothing) {
  TCalque c("c");
  c.metalist::insert(segment(0, 0, 0, 1000));
  c.metalist::insert(segment(100, 0, 100, 1000));
  c.tout_selectionner();
  c.Escalier_Colimacon(nullptr, c.last_selection(), true, false, false, false, true, TDM_secteur, 4,
                       c.first_selection(), 0, 0, nullptr);
  EXPECT_EQ(c.count(), 2);
}

TEST_F(Escalier, OneStepSpansBothHalfCircles) {
  TCalque c("c");
  deux_segments(c);
  dessiner(c, true, false, false, false, TDM_secteur, 1, IDNO);  // the segments go, whatever the answer
  ASSERT_EQ(c.count(), 1);
  EXPECT_EQ(absolus(c.at(0)), (std::vector<Pt>{{200, 0}, {1000, 0}, {-1000, 0}, {-200, 0}, {200, 0}}));
  EXPECT_EQ(static_cast<TForme*>(c.at(0))->couleur_pinceau, 0x00FF00u);
  EXPECT_EQ(c.count_sel(), 1);
}

TEST_F(Escalier, StepsGrowLighter) {
  TCalque c("c");
  deux_segments(c);
  dessiner(c, false, false, true, false, TDM_simple_segment, 3, IDNO);
  ASSERT_EQ(c.count(), 5);
  const double lumieres[3] = {0.625, 0.75, 0.875};
  for (int k = 0; k < 3; ++k) {
    COLORREF attendu = 0;
    hls_to_tcolorref(240, lumieres[k], 1, attendu);
    EXPECT_EQ(static_cast<TForme*>(c.at(2 + k))->brush1.lbColor, attendu) << k;
  }
}

TEST_F(Escalier, CirclesStayOutOfTheGroup) {
  TCalque c("c");
  deux_segments(c);
  dessiner(c, true, false, false, true, TDM_secteur_arrondi, 6, IDYES);
  ASSERT_EQ(c.count(), 3);  // two circles and the group
  auto* g = dynamic_cast<tforme_groupe*>(c.at(2));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->nombre_de_membres(), 6);
  EXPECT_EQ(absolus(c.at(0))[1], Pt(200, 0));   // the inner circle, radius 200
  EXPECT_EQ(absolus(c.at(1))[1], Pt(1000, 0));  // the outer one
}

TEST_F(Escalier, GoldenSheet) {
  TCalque c("c");
  struct Cas {
    int dx;
    bool bord_droit;
    type_de_marche m;
  };
  const Cas cas[] = {{0, false, TDM_simple_segment}, {2200, false, TDM_secteur}, {4400, false, TDM_secteur_arrondi},
                     {6600, true, TDM_secteur}};
  for (const Cas& k : cas) {
    c.metalist::insert(segment(k.dx + 100, 1200, k.dx + 700, 1200));
    c.metalist::insert(segment(k.dx + 1100, 1200, k.dx + 1700, 1200));
    c.sel_ins_ab(c.count() - 2, c.pred_count());
    dessiner(c, true, k.bord_droit, true, false, k.m, 9, IDNO);
  }
  document::feuille_doree(c, 880, 140, "model/col_dessin_escalier");
}

}  // namespace
