// The arrangement of the selection: alignment on the frame copied once,
// centring on the page, the stacking moves on a list of ten (blocked ends
// included), the property that the entries follow the moved elements and
// the others keep their order, and the even distribution with its rounding
// and its undo step.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/utile.h"          // millieu
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan.h"
#include "model/panel_annuler_state.h"
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/tforme_textes.h"  // tforme_text
#include "model/tool_defaults.h"  // ppr.Rec_Select_sur
#include "model/wformes2.h"       // tforme_groupe

namespace {

using document::carre;

// Positions in the order the selection stores them, left unsorted, so that comparing them checks
// that order too.
std::vector<int> entrees(const tcol_dessin_main& c) {
  std::vector<int> out;
  for (int k = 0; k < c.col_select->Count(); ++k) out.push_back(c.col_select->At(k)->pos);
  return out;
}

// n squares of side 10, element i at x = 20 i.
std::vector<node*> rangee(TCalque& c, int n) {
  // The pointers let a test find an element again after a move has changed its index.
  std::vector<node*> e;
  for (int i = 0; i < n; ++i) {
    e.push_back(carre(20 * i, 0, 10));
    c.metalist::insert(e.back());
  }
  return e;
}

class Arranger : public document::DocumentTest {};

// ---- stacking on a list of ten

enum class Geste { dessous, dessus, premier, arriere };

struct CasDePile {
  const char* nom;
  Geste geste;
  std::vector<int> choisis;   // indexes selected
  std::vector<int> arrivees;  // where each chosen element ends, same order
};

TEST_F(Arranger, StackingOnAListOfTen) {
  // The premier_plan row reverses the pair, as if the highest index went first: 5 goes to the end,
  // then 2 goes behind it and pushes it back to 8. The same order of work with arriere_plan keeps
  // the pair in order, since 2 is put in front of 5 last.
  const CasDePile cas[] = {
      {"dessous on 0 stays", Geste::dessous, {0}, {0}},
      {"dessus on the last stays", Geste::dessus, {9}, {9}},
      {"dessus on 3 and 4", Geste::dessus, {3, 4}, {4, 5}},
      {"dessous on 3 and 4", Geste::dessous, {3, 4}, {2, 3}},
      {"premier_plan on 2 and 5", Geste::premier, {2, 5}, {9, 8}},
      {"arriere_plan on 2 and 5", Geste::arriere, {2, 5}, {0, 1}},
      {"dessous on 0 and 1: the block stays", Geste::dessous, {0, 1}, {0, 1}},
      {"dessus on 8 and 9: the block stays", Geste::dessus, {8, 9}, {8, 9}},
      {"dessous on 0, 1 and 3", Geste::dessous, {0, 1, 3}, {0, 1, 2}},
      {"dessus on 5 apart from 8, 9", Geste::dessus, {5, 8, 9}, {6, 8, 9}},
  };
  for (const CasDePile& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new layer for each case, because the moves change the order the next case would start
    // from.
    TCalque calque("c");
    const std::vector<node*> e = rangee(calque, 10);
    for (int i : c.choisis) calque.ajoute_l_index_i_ssi_il_ny_est_pas(i);
    switch (c.geste) {
      case Geste::dessous: calque.dessous(); break;
      case Geste::dessus: calque.dessus(); break;
      case Geste::premier: calque.premier_plan(); break;
      case Geste::arriere: calque.arriere_plan(); break;
    }
    std::vector<int> ou;
    // Searched by pointer, as the index used for selecting no longer designates the same element.
    for (int i : c.choisis) ou.push_back(calque.IndexOf(e[std::size_t(i)]));
    EXPECT_EQ(ou, c.arrivees);
    std::vector<int> attendues = c.arrivees;
    // Reverse iterators sort in decreasing order, the order in which the selection keeps its
    // entries: arrivals at 4 and 5 are expected as 5, 4.
    std::sort(attendues.rbegin(), attendues.rend());
    EXPECT_EQ(entrees(calque), attendues);
    EXPECT_EQ(calque.count(), 10);
  }
}

TEST_F(Arranger, InvertingTheSelectionTakesExactlyTheOthers) {
  // A layer past the progress threshold (1,201 elements), with a selection
  // given twice over one element: the others, in decreasing order.
  TCalque calque("c");
  rangee(calque, 1500);
  // Add_index lets the second 7 in, unlike ajoute_l_index_i_ssi_il_ny_est_pas, which the other
  // tests use to avoid duplicates.
  for (int i : {0, 7, 7, 1499}) calque.col_select->Add_index(i);
  calque.inverse_la_selection();
  const std::vector<int> e = entrees(calque);
  // Three different elements were selected, so 1500 - 3 = 1497 remain. Both ends of the layer were
  // among them, hence 1498 in front and 1 at the back.
  ASSERT_EQ(e.size(), 1497u);
  EXPECT_EQ(e.front(), 1498);
  EXPECT_EQ(e.back(), 1);
  EXPECT_TRUE(std::is_sorted(e.rbegin(), e.rend()));
  EXPECT_EQ(std::count(e.begin(), e.end(), 7), 0);
  calque.inverse_la_selection();
  // Inverting again gives back the first selection, with 7 now present once.
  EXPECT_EQ(entrees(calque), (std::vector<int>{1499, 7, 0}));
}

// Selecting by kind: the first kind switch that is on decides; the blends'
// switch alone lets nothing through.
TEST_F(Arranger, SelectingByKindTakesTheElementsOfThatClass) {
  TCalque calque("c");
  calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 100, 100));   // 0
  auto* t = new tforme_text(0, 0);
  t->af.raf.texte = "A";
  t->calcul();
  calque.metalist::insert(t);                                                 // 1
  calque.metalist::insert(new tforme_groupe(0, 0, 100, 100));                 // 2
  calque.metalist::insert(carre(0, 0, 100));                                  // 3
  // A reference to the record shared by the whole program, which selection_sur reads. The copy
  // taken next is put back at the end, and the loop uses only EXPECT, which does not leave the
  // function on a failure.
  Trec_Select_sur& r = ppr.Rec_Select_sur;
  const Trec_Select_sur avant = r;
  // Each row names its switch by a pointer to member. The square at 3 comes out only with the
  // switch for all objects, so it does not count as a drawing.
  const struct {
    LongBool Trec_Select_sur::*genre;
    std::vector<int> attendu;
  } cas[] = {{&Trec_Select_sur::bool_radio_tts_objet, {3, 2, 1, 0}},
             {&Trec_Select_sur::bool_radio_dessin, {0}},
             {&Trec_Select_sur::bool_radio_texte, {1}},
             {&Trec_Select_sur::bool_radio_groupe, {2}},
             {&Trec_Select_sur::bool_radio_symetrie, {}},
             {&Trec_Select_sur::bool_radio_Interpolations, {}}};
  for (const auto& k : cas) {
    // Clears the switch of the row before, so that a single one is on. The layer is kept from row
    // to row, which also shows that each call replaces the earlier selection.
    r = Trec_Select_sur{};
    r.*k.genre = -1;
    calque.selection_sur();
    EXPECT_EQ(entrees(calque), k.attendu);
  }
  r = avant;
}

TEST_F(Arranger, RandomSelectionsFollowTheirElements) {
  // A fixed seed: every run goes through the same 400 cases, and a failing one can be found again
  // by the number in its trace.
  std::mt19937 alea(20261213);
  for (int essai = 0; essai < 400; ++essai) {
    const int n = 1 + int(alea() % 50);
    // Relies on Geste having four values numbered from 0; a fifth would never be drawn unless the
    // 4 changes with it.
    const Geste geste = Geste(alea() % 4);
    TCalque calque("c");
    const std::vector<node*> e = rangee(calque, n);
    std::set<node*> choisis;
    // About one element in three is chosen, so selections that are empty or that take everything
    // can also occur, above all when n is small.
    for (int i = 0; i < n; ++i)
      if (alea() % 3 == 0) {
        calque.ajoute_l_index_i_ssi_il_ny_est_pas(i);
        choisis.insert(e[std::size_t(i)]);
      }
    SCOPED_TRACE("essai " + std::to_string(essai) + " n " + std::to_string(n) + " geste " +
                 std::to_string(int(geste)));
    switch (geste) {
      case Geste::dessous: calque.dessous(); break;
      case Geste::dessus: calque.dessus(); break;
      case Geste::premier: calque.premier_plan(); break;
      case Geste::arriere: calque.arriere_plan(); break;
    }
    ASSERT_EQ(calque.count(), n);
    std::set<node*> designes;
    for (int k = 0; k < calque.count_sel(); ++k) designes.insert(calque.at(calque.col_select->At(k)->pos));
    // Compared by pointer: the entries must have followed the elements, whatever their new
    // indexes. A set hides duplicates, which the count after it would reveal.
    EXPECT_EQ(designes, choisis);
    EXPECT_EQ(calque.count_sel(), int(choisis.size()));
    // The others keep their relative order.
    std::vector<node*> autres_avant, autres_apres;
    for (node* x : e)
      if (!choisis.count(x)) autres_avant.push_back(x);
    for (int i = 0; i < n; ++i)
      if (!choisis.count(calque.at(i))) autres_apres.push_back(calque.at(i));
    // Equal sequences mean that the moves changed no order among the elements left unselected.
    EXPECT_EQ(autres_apres, autres_avant);
    const int k = int(choisis.size());
    if (geste == Geste::premier && n > 1) {
      // Only checks that the last k places are held by chosen elements; their order among
      // themselves is covered by the table of ten.
      for (int i = n - k; i < n; ++i) EXPECT_TRUE(choisis.count(calque.at(i)));
    }
    if (geste == Geste::arriere && n > 1) {
      for (int i = 0; i < k; ++i) EXPECT_TRUE(choisis.count(calque.at(i)));
    }
    if (geste == Geste::dessous || geste == Geste::dessus)
      for (node* x : choisis) {
        const int avant = int(std::find(e.begin(), e.end(), x) - e.begin());
        // One step at most, and 0 for an element blocked at an end. The direction is not checked
        // here.
        EXPECT_LE(std::abs(calque.IndexOf(x) - avant), 1);
      }
  }
}

// ---- alignment and centring

TEST_F(Arranger, AlignmentOnTheFrameTakenOnce) {
  struct Cas {
    const char* nom;
    type_alignement genre;
    std::vector<TPoint> coins;  // top-left corners of squares of side 100
    std::vector<TPoint> attendus;
  };
  // Each target comes from the frame of the whole selection before anything moves. For "right" the
  // frame ends at 400 + 100 = 500, so every left side goes to 400. For the horizontal centre, 0 to
  // 401 has its middle at 200, and 200 - 50 gives 150.
  const Cas cas[] = {
      {"left", alignement_gauche, {{100, 0}, {400, 50}, {250, 90}}, {{100, 0}, {100, 50}, {100, 90}}},
      {"top", alignement_haut, {{100, 30}, {400, 10}}, {{100, 10}, {400, 10}}},
      {"right", alignement_droite, {{100, 30}, {400, 10}}, {{400, 30}, {400, 10}}},
      {"bottom", alignement_bas, {{100, 30}, {400, 10}}, {{100, 30}, {400, 30}}},
      // Frame 0..1100 vertically: midpoint 550; each centre goes there.
      {"vertical centre of two", alignement_centrer_vert, {{0, 0}, {300, 1000}}, {{0, 500}, {300, 500}}},
      {"horizontal centre of two", alignement_centrer_hori, {{0, 0}, {301, 0}}, {{150, 0}, {150, 0}}},
      {"sommet moves nothing", alignement_sommet, {{0, 0}, {300, 1000}}, {{0, 0}, {300, 1000}}},
      {"add_gauche moves nothing", add_gauche, {{0, 0}, {300, 1000}}, {{0, 0}, {300, 1000}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    for (TPoint p : c.coins) calque.metalist::insert(carre(p.x, p.y, 100));
    calque.tout_selectionner();
    calque.alignement(nullptr, c.genre, 11906, 16838);
    for (std::size_t i = 0; i < c.attendus.size(); ++i) {
      EXPECT_EQ(calque.forme(std::int32_t(i))->rect.left, c.attendus[i].x) << i;
      EXPECT_EQ(calque.forme(std::int32_t(i))->rect.top, c.attendus[i].y) << i;
    }
  }
  // Half of -3 is -1.5, and the midpoint drops the fraction towards zero: -1, not -2.
  EXPECT_EQ(millieu(-3, 0), -1);
}

TEST_F(Arranger, OneElementIsCentredOnThePage) {
  const auto avant = Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre;
  // Set to a known value so that the result does not depend on what the shared page record held;
  // the old one is put back at the end.
  Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre = 0;
  TCalque calque("c");
  calque.metalist::insert(carre(0, 0, 1000));
  calque.tout_selectionner();
  calque.alignement(nullptr, alignement_centrer_hori, 11906, 16838);
  // A single element is centred on the page, since within its own frame it could not move: 11906 /
  // 2 - 1000 / 2 = 5953 - 500 = 5453.
  EXPECT_EQ(calque.forme(0)->rect.left, 5453);
  calque.alignement(nullptr, alignement_centrer_vert, 11906, 16838);
  EXPECT_EQ(calque.forme(0)->rect.top, 16838 / 2 - 500);
  Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre = avant;
}

// ---- distribution

class Repartir : public Arranger {
 protected:
  void SetUp() override {
    // The base set-up goes first, so that the values written after it are those the test sees.
    // They turn on the recording of undo steps, with a limit of 10, which the distribution tests
    // count on.
    Arranger::SetUp();
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.bool_limiter_les_annuler = -1;
    trec_pref.int_edit_limiter_les_annuler = 10;
    trec_pref.scroll_nb_annuler.Position = 10;
    twpanel_annuler_state_enregistrer = true;
  }
};

TEST_F(Repartir, EqualGapsRoundedHalfToEven) {
  struct Cas {
    const char* nom;
    bool horizontal;
    std::vector<int> debuts;  // squares of side 100
    std::vector<int> attendus;
  };
  // First row: the squares span 1100, minus 300 of squares leaves 800, so two gaps of 400 and a
  // middle one at 500. Second: 305 - 300 leaves 5, a gap of 2.5 taken as 2, and the last square
  // moves too, from 205 to 204. In the third the squares are ranked by position, while the results
  // are listed by index.
  const Cas cas[] = {
      {"G = 400", true, {0, 150, 1000}, {0, 500, 1000}},
      {"G = 2 (2.5 to the even 2)", true, {0, 102, 205}, {0, 102, 204}},
      {"unsorted input, vertical", false, {1000, 0, 150}, {1000, 0, 500}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    tcol_plan d;
    TCalque& calque = *d.calque(0);
    for (int v : c.debuts) calque.metalist::insert(c.horizontal ? carre(v, 0, 100) : carre(0, v, 100));
    calque.tout_selectionner();
    TMemoryStream avant;
    bool erreur = false;
    // Writes the drawing as it stands before the distribution, to compare with the step that the
    // call records by itself.
    d.Ecrire_un_pas_d_annulation(&avant, erreur, nullptr);
    if (c.horizontal)
      calque.reparti_hori(nullptr, &d);
    else
      calque.reparti_vert(nullptr, &d);
    for (std::size_t i = 0; i < c.attendus.size(); ++i) {
      const TRect& r = calque.forme(std::int32_t(i))->rect;
      EXPECT_EQ(c.horizontal ? r.left : r.top, c.attendus[i]) << i;
    }
    // The step recorded before anything moved is the drawing as it was.
    ASSERT_EQ(d.annuler_liste->count(), 1);
    // The name begins with the time, so this comparison holds only while the clock read by the
    // program is fixed at 09:05:07.
    EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 La répartition");
    EXPECT_EQ(document::contenu(*d.annuler_liste->at(0)), document::contenu(avant));
  }
}

TEST_F(Repartir, FewerThanThreeChangeNothing) {
  tcol_plan d;
  TCalque& calque = *d.calque(0);
  calque.metalist::insert(carre(0, 0, 100));
  calque.metalist::insert(carre(500, 0, 100));
  calque.tout_selectionner();
  // Two squares have a single gap between them and nothing to even out. The call must leave before
  // recording, or the user would get an undo step that changes nothing.
  calque.reparti_hori(nullptr, &d);
  EXPECT_EQ(calque.forme(1)->rect.left, 500);
  EXPECT_EQ(d.annuler_liste->count(), 0);
}

TEST_F(Arranger, SurfaceOfTheSelection) {
  TCalque calque("c");
  calque.metalist::insert(carre(0, 0, 100));
  calque.metalist::insert(carre(500, 0, 10));
  calque.metalist::insert(carre(900, 0, 20));
  // The square at 1 lies between the two selected ones and must not count: the total is that of
  // the squares of side 100 and 20.
  calque.ajoute_l_index_i_ssi_il_ny_est_pas(0);
  calque.ajoute_l_index_i_ssi_il_ny_est_pas(2);
  calque.calcule_la_surface();
  EXPECT_DOUBLE_EQ(calque.surface, calque.forme(0)->calcul_surface() + calque.forme(2)->calcul_surface());
}

}  // namespace
