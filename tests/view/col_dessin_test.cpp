// The shape collection and the drawing collection: the selection model
// (decreasing index order, stale entries, deletion order), the selection
// and attribute commands, hit tests, the frame of the selection and the
// moves, with the work split over workers giving the single-thread result.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/col_plan_fixture.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_rules.h"
#include "model/points.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "view/disque_window.h"

namespace {

std::string r4(const TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

using document::carre;
using document::DocumentTest;

// Lists the indexes in the order the selection stores them, so a comparison checks order as well
// as content. A null entry shows as -999, which matches no expected index.
std::vector<int> entrees(const tcol_dessin_main& c) {
  std::vector<int> out;
  for (int k = 0; k < c.col_select->Count(); ++k) out.push_back(c.col_select->At(k) ? c.col_select->At(k)->pos : -999);
  return out;
}

// n squares of side 10 on a row, 20 twips apart: element i at x = 20 i.
void rangee(tcol_dessin_main& c, int n) {
  // The qualified call names the base class version of insert, so no override in a derived class
  // takes part.
  for (int i = 0; i < n; ++i) c.metalist::insert(carre(20 * i, 0, 10));
}

class Collection : public DocumentTest {};

TEST_F(Collection, SelectionIsKeptByDecreasingIndex) {
  TCalque c("c");
  rangee(c, 8);
  // Added as 2, 7, 5 and stored as 7, 5, 2: each index goes to its place by value, not to the end.
  for (int i : {2, 7, 5}) c.ajoute_l_index_i_ssi_il_ny_est_pas(i);
  c.ajoute_l_index_i_ssi_il_ny_est_pas(5);  // already there
  EXPECT_EQ(entrees(c), (std::vector<int>{7, 5, 2}));
  EXPECT_EQ(c.first_selection(), c.at(7));
  EXPECT_EQ(c.last_selection(), c.at(2));
  EXPECT_EQ(c.count_sel(), 3);
  // Both bounds belong to the range, and the old selection is replaced: 7 and 2 are gone, while 5
  // stays only because it lies between 4 and 6.
  c.sel_ins_ab(6, 4);
  EXPECT_EQ(entrees(c), (std::vector<int>{6, 5, 4}));
}

TEST_F(Collection, StaleEntryEmptiesTheSelection) {
  TCalque c("c");
  rangee(c, 5);
  c.col_select->Add_index(10);
  // Element 0 exists, so the null answer shows that 0 is a rank in the selection. Entry 0 holds
  // index 10, past the five elements, and meeting it clears the whole selection.
  EXPECT_EQ(c.formindex(std::int32_t(0)), nullptr);
  EXPECT_EQ(c.count_sel(), 0);
  // The record form has no side effect.
  c.col_select->Add_index(10);
  tindex r(10);
  EXPECT_EQ(c.formindex(&r), nullptr);
  EXPECT_EQ(c.count_sel(), 1);
}

TEST_F(Collection, FreeColSelectDeletesFromTheTop) {
  TCalque c("c");
  rangee(c, 5);
  // Pointers are taken before the deletion because indexes shift. With 1 and 3 selected, removing
  // 3 first leaves 1 valid; removing 1 first would bring old element 4 to index 3, and it would be
  // deleted in place of the right one.
  node* ancien_2 = c.at(2);
  node* ancien_4 = c.at(4);
  c.col_select->Add_index(1);
  c.col_select->Add_index(3);
  c.free_col_select();
  ASSERT_EQ(c.count(), 3);
  EXPECT_EQ(c.at(1), ancien_2);
  EXPECT_EQ(c.at(2), ancien_4);
  EXPECT_EQ(c.count_sel(), 0);
}

TEST_F(Collection, SelectFirstAndLastRemoveEmptyElements) {
  TCalque vide("c");
  vide.select_dernier();
  EXPECT_EQ(vide.count_sel(), 0);

  TCalque c("c");
  rangee(c, 3);
  // The empty element sits at index 3, the very place select_dernier looks at. It is deleted
  // first, so the selection lands on index 2 and the count falls from 4 to 3.
  c.metalist::insert(new tforme_tab(5, 5));  // a single point: empty
  c.select_dernier();
  EXPECT_EQ(c.count(), 3);
  EXPECT_EQ(entrees(c), (std::vector<int>{2}));
  // The new choice replaces the selection of index 2 instead of joining it.
  c.select_premier();
  EXPECT_EQ(entrees(c), (std::vector<int>{0}));
}

TEST_F(Collection, InvertKeepAndSelectAll) {
  TCalque c("c");
  rangee(c, 5);
  c.inverse_la_selection();
  EXPECT_EQ(entrees(c), (std::vector<int>{4, 3, 2, 1, 0}));
  c.inverse_la_selection();
  EXPECT_EQ(c.count_sel(), 0);
  c.col_select->Add_index(3);
  c.col_select->Add_index(1);
  // Twice inverted must be unchanged: {3, 1} becomes {4, 2, 0}, then {3, 1} again.
  c.inverse_la_selection();
  c.inverse_la_selection();
  EXPECT_EQ(entrees(c), (std::vector<int>{3, 1}));
  // Once 0, 2 and 4 are deleted, old element 3 stands at index 1. The selection has to be
  // renumbered with it, from {3, 1} to {1, 0}.
  node* garde = c.at(3);
  c.conserver_la_selection();
  ASSERT_EQ(c.count(), 2);
  EXPECT_EQ(c.at(1), garde);
  EXPECT_EQ(entrees(c), (std::vector<int>{1, 0}));

  c.vide_selection();
  c.conserver_la_selection();  // nothing selected: nothing kept
  EXPECT_EQ(c.count(), 0);

  rangee(c, 3);
  c.tout_selectionner();
  EXPECT_EQ(entrees(c), (std::vector<int>{2, 1, 0}));
}

TEST_F(Collection, LassoAddsWithShiftAndTellsInsideFromMeeting) {
  TCalque c("c");
  rangee(c, 3);  // (0..10), (20..30), (40..50) wide, grown by the pen
  // The tests use the element's own rectangle rather than 0..10, since the pen widens it and a
  // hand-written rectangle could miss the edges.
  const TRect r0 = c.forme(0)->rect;
  // Wholly inside: edges count as inside.
  c.lasso(0, r0, true);
  EXPECT_EQ(entrees(c), (std::vector<int>{0}));
  // Meeting: a rectangle sharing only an edge is not taken.
  c.lasso(0, TRect{r0.right, r0.top, r0.right + 5, r0.bottom}, false);
  // Zero proves two things: the shared edge does not count as meeting, and a lasso without Shift
  // drops the earlier selection of element 0 even when it catches nothing.
  EXPECT_EQ(c.count_sel(), 0);
  c.lasso(0, c.forme(2)->rect, false);
  c.lasso(4, c.forme(1)->rect, false);  // Shift adds
  EXPECT_EQ(entrees(c), (std::vector<int>{2, 1}));
}

TEST_F(Collection, IndexTextKeepsToItsCapacity) {
  TCalque c("c");
  rangee(c, 3);
  // Neither 7 nor 123 exists among the three elements; the text is built from the stored indexes
  // without checking them against the collection.
  c.col_select->Add_index(7);
  c.col_select->Add_index(123);
  // The full text, "123 7 ", has six characters, yet a capacity of 8 already gives the dots. The
  // limit therefore keeps a margin and is not a plain character count.
  EXPECT_EQ(c.get_text_index_object_select(8), "...");
  EXPECT_EQ(c.get_text_index_object_select(12), "123 7 ");
}

TEST_F(Collection, ClickPicksTheNearestAndShiftToggles) {
  TCalque c("c");
  // The squares span 0..100 and 50..150, with middles at (50, 50) and (100, 100). The point (95,
  // 95) is 45 away from the first middle on each axis and 5 from the second, so index 1 wins.
  c.metalist::insert(carre(0, 0, 100));
  c.metalist::insert(carre(50, 50, 100));
  // Inside both: the element whose middle is nearer wins.
  EXPECT_TRUE(c.is_selection(TPoint{95, 95}, false));
  EXPECT_EQ(entrees(c), (std::vector<int>{1}));
  // Shift over both toggles both and answers false.
  EXPECT_FALSE(c.is_selection(TPoint{75, 75}, true));
  // Before the click the selection was {1}. Toggling both removes 1 and adds 0.
  EXPECT_EQ(entrees(c), (std::vector<int>{0}));
  // Shift on a selected single element removes it.
  EXPECT_TRUE(c.is_selection(TPoint{10, 10}, true));
  EXPECT_EQ(c.count_sel(), 0);
  std::int32_t index = 0;
  EXPECT_TRUE(c.is_selection_calque(TPoint{75, 75}, index));
  // The point (75, 75) is equally far from both middles, and the answer is index 0. A miss must
  // overwrite the index with -1, so a caller cannot go on with the previous hit.
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(c.is_selection_calque(TPoint{900, 900}, index));
  EXPECT_EQ(index, -1);
}

// ---- frames and moves over workers

TEST_F(Collection, FrameOfTwoAndOfFourHundredElements) {
  for (int n : {2, 400}) {
    for (int p : {1, 4}) {
      SCOPED_TRACE(std::to_string(n) + " elements, " + std::to_string(p) + " processors");
      processeurs(p);
      TCalque c("c");
      c.metalist::insert(carre(0, 0, 10));
      // These fillers span 5..10, inside the 0..30 covered by the first and last squares, so they
      // must not change the frame. With n = 2 the loop adds none.
      for (int i = 1; i < n - 1; ++i) c.metalist::insert(carre(5, 5, 5));
      c.metalist::insert(carre(20, 20, 10));
      c.tout_selectionner();
      // The frame starts far larger than the drawing: a search that only widened the old rectangle
      // would keep -900..900 and fail.
      c.rect_select->rect = TRect{-900, -900, 900, 900};
      c.cherche_le_cadre();
      const TRect attendu{c.forme(0)->rect.left, c.forme(0)->rect.top, c.forme(n - 1)->rect.right,
                          c.forme(n - 1)->rect.bottom};
      EXPECT_EQ(r4(c.rect_select->rect), r4(attendu));
      // The split needs both many elements and several processors; in the other three cases the
      // list of bands must be empty.
      const bool en_workers = n == 400 && p == 4;
      EXPECT_EQ(bandes_de_la_derniere_repartition.size(), en_workers ? 4u : 0u);
    }
  }
}

TEST_F(Collection, MovesOfSeventeenAndEighteenElements) {
  for (int n : {17, 18}) {
    SCOPED_TRACE(n);
    processeurs(4);
    TCalque c("c");
    rangee(c, n);
    c.tout_selectionner();
    c.deplace(7, -3);
    for (int i = 0; i < n; ++i) EXPECT_EQ(c.forme(i)->rect.left, 20 * i + 7) << i;
    if (n == 17) {
      EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
    } else {
      // 18 / 4 gives bands of 4, and the last band also takes the remainder of 2, hence 12..17.
      EXPECT_EQ(bandes_de_la_derniere_repartition,
                (std::vector<TBande>{{0, 3}, {4, 7}, {8, 11}, {12, 17}}));
    }
  }
}

TEST_F(Collection, RuleBoundPathIsNotMovedDirectly) {
  TDisque_window fenetre;
  // The collection finds the rules through this global pointer. It must be set back to null before
  // the local window goes out of scope, or later tests would follow a dangling pointer.
  Disque_window = &fenetre;
  fenetre.ma_collection_regle = new Tcol_rules;
  auto* regle = new TUne_rules;
  regle->pour_ce_point = "A";
  fenetre.ma_collection_regle->insert(regle);

  TCalque c("c");
  auto* chemin = new Tforme_dessin(100, 100);
  auto* noeud = new TDPoint(0, 0);
  // The rule and the path are tied by name alone: the point carries the same "A" as pour_ce_point.
  strcpy(noeud->relational_name, "A");
  chemin->elements->insert(noeud);
  chemin->rect = TRect{100, 100, 200, 200};
  c.metalist::insert(chemin);
  c.metalist::insert(carre(0, 0, 10));
  c.tout_selectionner();
  c.deplace(10, 10);
  // The path keeps its x of 100 while the square beside it in the same selection moves by 10.
  EXPECT_EQ(chemin->x, 100);
  EXPECT_EQ(c.forme(1)->rect.left, 10);
  Disque_window = nullptr;
}

TEST_F(Collection, AttributesOverWorkersEqualTheSequentialCopy) {
  for (int p : {1, 4}) {
    SCOPED_TRACE(p);
    processeurs(p);
    TCalque c("c");
    rangee(c, 10);
    c.tout_selectionner();
    couleur_pinceau_courante = 0x123456;
    const auto avant = couleur_pinceau_courante;
    ppr.Rec_dess.epaisseur = 0;
    c.get_dess_attributs(TQA_encre);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c.forme(i)->couleur_pinceau, avant) << i;
    // Ten elements over four workers: 10 / 4 gives bands of 2, and the last takes the two left
    // over, 6..9.
    if (p == 4)
      EXPECT_EQ(bandes_de_la_derniere_repartition, (std::vector<TBande>{{0, 1}, {2, 3}, {4, 5}, {6, 9}}));
    else
      EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
  }
  // Three elements on two processors stay on the calling thread.
  processeurs(2);
  TCalque c("c");
  rangee(c, 3);
  c.tout_selectionner();
  c.get_dess_attributs(TQA_encre);
  EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
}

TEST_F(Collection, IndexRangeOverWorkersEqualsTheRangeSelection) {
  processeurs(4);
  TCalque c("c");
  rangee(c, 3);
  c.col_select->Add_index(0);
  // The range is not limited to the three elements present: 5 to 1234 gives 1230 entries, and the
  // earlier entry 0 is dropped.
  c.Selectionner_les_indices(5, 1234);
  EXPECT_EQ(bandes_de_la_derniere_repartition.size(), 4u);
  tcol_select attendu;
  attendu.Select_n_a_nn(5, 1234);
  ASSERT_EQ(c.col_select->Count(), attendu.Count());
  // Entry by entry, the order counts too, so the workers' parts must join in the same sequence as
  // the single-thread range.
  for (int k = 0; k < attendu.Count(); ++k) ASSERT_EQ(c.col_select->At(k)->pos, attendu.At(k)->pos) << k;
  c.Selectionner_les_indices(2, 4);  // fewer indexes than processors
  // A run kept on the calling thread clears the bands recorded by the run before it.
  EXPECT_TRUE(bandes_de_la_derniere_repartition.empty());
  EXPECT_EQ(entrees(c), (std::vector<int>{4, 3, 2}));
}

TEST_F(Collection, MovingPreviewLeavesEveryElementInPlace) {
  platform::use_headless_backend();
  for (int n : {99, 100}) {
    SCOPED_TRACE(n);
    TCalque c("c");
    for (int i = 0; i < n; ++i) c.metalist::insert(carre(2 * i, 10, 8));
    c.tout_selectionner();
    std::vector<TRect> avant;
    for (int i = 0; i < n; ++i) avant.push_back(c.forme(i)->rect);
    test_support::Toile toile(260, 60, RGB(255, 255, 255));
    c.paint_deplacement(toile.dc(), 20, 30);
    for (int i = 0; i < n; ++i) ASSERT_EQ(r4(c.forme(i)->rect), r4(avant[std::size_t(i)])) << i;
    // From 100 elements on, one frame around the moved selection instead.
    if (n == 100) {
      // Element 0 starts at (0, 10); moved by (20, 30) its corner falls on (20, 40), which is the
      // corner of the common frame.
      EXPECT_NE(toile.at(20, 40), RGB(255, 255, 255));
    }
  }
}

// A path dragged around is previewed bare: its hatching is neither drawn nor
// recomputed at every mouse move, and its switches stay as the user set them.
TEST_F(Collection, MovingPreviewDrawsAPathWithoutItsHatching) {
  platform::use_headless_backend();
  auto apercu = [](bool hachure, bool& hachee_apres) {
    TCalque c("c");
    auto* d = new Tforme_dessin(0, 0);
    // Effects, gradient and fill are switched off so that hatching is the difference between the
    // two pictures being compared.
    d->Desactiver_tous_les_effets(0);
    d->degrader.degrader = degra_nul;
    d->avec_remplissage = false;
    d->elements->add_point(0, 0);
    for (auto [x, y] : {std::pair{3000, 0}, {3000, 3000}, {0, 3000}, {0, 0}}) d->elements->add_ligne(x, y);
    d->elements->add_poly();
    d->rec_hachure.activer_uno = hachure ? -1 : 0;
    d->rec_hachure.espacement = 50;
    // Runs after the switches and points are set, because the hatching array is built from them.
    d->calcul();
    if (hachure) EXPECT_NE(d->array_hachure, nullptr);  // the hatching shows at rest
    c.metalist::insert(d);
    c.tout_selectionner();
    test_support::Toile toile(80, 80, RGB(255, 255, 255));
    // The mode comes first, as the extents are ignored in fixed-scale modes. 4000 units over 80
    // pixels make 50 per pixel: the side of 3000 covers 60 pixels and the move of 200 is 4 pixels,
    // so the path stays on the canvas.
    SetMapMode(toile.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(toile.dc(), 4000, 4000, nullptr);
    SetViewportExtEx(toile.dc(), 80, 80, nullptr);
    c.paint_deplacement(toile.dc(), 200, 200);
    EXPECT_EQ(d->rec_hachure.activer_uno, hachure ? -1 : 0);
    hachee_apres = d->array_hachure != nullptr;
    std::vector<COLORREF> px;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) px.push_back(toile.at(x, y));
    return px;
  };
  bool hachee = true, sans = true;
  const auto hachure = apercu(true, hachee);
  EXPECT_EQ(hachure, apercu(false, sans));
  EXPECT_FALSE(hachee);  // left for the drop to recompute
}

TEST_F(Collection, SelectionOnCriteria) {
  TCalque c("c");
  rangee(c, 4);
  c.forme(1)->couleur_pinceau = 0xFF;
  c.forme(3)->couleur_pinceau = 0xFF;
  c.forme(3)->epaisseur = 1440;  // 25.4 mm
  // These criteria are shared by the whole program, so they are saved here and put back at the
  // end.
  const Trec_Select_sur avant = ppr.Rec_Select_sur;
  ppr.Rec_Select_sur = Trec_Select_sur{};
  ppr.Rec_Select_sur.bool_radio_tts_objet = -1;
  ppr.Rec_Select_sur.bool_check_encre = -1;
  ppr.Rec_Select_sur.couleur_encre = 0xFF;
  c.selection_sur();
  EXPECT_EQ(entrees(c), (std::vector<int>{3, 1}));
  ppr.Rec_Select_sur.bool_check_epaisseur = -1;
  // The criterion is in tenths of a millimetre and the element in twips: 1440 twips are 25.4 mm,
  // hence 254. Criteria combine, so element 1, with the right colour only, drops out.
  ppr.Rec_Select_sur.epaisseur = 254;
  c.selection_sur();
  EXPECT_EQ(entrees(c), (std::vector<int>{3}));
  // Interpolations alone selects nothing new; with "add" the old selection stays.
  ppr.Rec_Select_sur = Trec_Select_sur{};
  ppr.Rec_Select_sur.bool_radio_tts_objet = 0;
  ppr.Rec_Select_sur.bool_radio_Interpolations = -1;
  ppr.Rec_Select_sur.bool_check_ajouter = -1;
  c.selection_sur();
  EXPECT_EQ(entrees(c), (std::vector<int>{3}));
  ppr.Rec_Select_sur = avant;
}

TEST_F(Collection, LaserNumbers) {
  TCalque c("c");
  rangee(c, 1);
  c.tout_selectionner();
  // White to begin with, so the 0 read after the command can only come from the command.
  c.forme(0)->couleur_pinceau = 0xFFFFFF;
  EXPECT_TRUE(c.set_laser(18, 0));
  EXPECT_EQ(c.forme(0)->couleur_pinceau, 0u);
  EXPECT_FALSE(c.forme(0)->avec_bordure);
  EXPECT_TRUE(c.set_laser(16, 0));
  EXPECT_TRUE(c.forme(0)->avec_bordure);
  EXPECT_EQ(c.forme(0)->couleur_pinceau, 0x6075F9u);
  EXPECT_EQ(c.forme(0)->border_color, 0xFF0000u);
  // With -2 the border takes the colour passed as second argument; number 16 was given 0 there and
  // used its own colours.
  EXPECT_TRUE(c.set_laser(-2, 0x00AB00));
  EXPECT_EQ(c.forme(0)->border_color, 0x00AB00u);
  c.vide_selection();
  // With nothing selected the command reports false, since there is no element to change.
  EXPECT_FALSE(c.set_no_laser());
}

}  // namespace
