// Named points and point rules: unique names, the three kinds of rule, the
// one pass over all rules, the points that follow a moved point, the
// segment adjustment, the counts and the cursor over path points.

#include "view/regles_des_points.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/trec_pref.h"       // the cursor preferences
#include "framework/help_pages.h" // Init_cursor, Curseur_du_programme
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: DocumentTest (a settings store of its own)
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/win.h"
#include "model/twmsg.h"

namespace {

// A path at (x, y) through the given relative points (the first must be
// (0, 0)), each node named by the matching text ("" leaves it unnamed).
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::vector<TPoint> points, std::vector<const char*> noms) {
  // The constructor already creates node 0 at (0, 0), so points[0] is never read: it stands in the
  // list to keep points and noms aligned by index. Passing anything else there would leave the
  // node at the origin.
  auto* f = new Tforme_dessin(x, y);  // its first node (0, 0) is made with it
  // Starts at 0 rather than 1 because the first node needs no line but may still need its name. A
  // noms list shorter than points leaves the remaining nodes as they were created.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) f->elements->add_ligne(points[i].x, points[i].y);
    if (i < noms.size()) f->elements->noeud(std::int32_t(i))->Set_name(noms[i]);
  }
  // Runs after the last node is added, so that the shape is computed from the complete path.
  f->calcul();
  return f;
}

// Places pour at the absolute position of avec plus (dx, dy): with the reference at (5100, 5200)
// and an offset of (100, 0) the point lands on (5200, 5200). The caller receives a raw pointer and
// must hand it to a Tcol_rules or hold it itself.
TUne_rules* relative(const char* pour, const char* avec, std::int32_t dx, std::int32_t dy) {
  auto* r = new TUne_rules;
  r->pour_ce_point = pour;
  r->avec_ce_point = avec;
  r->radio_position_relative = -1;
  r->edit_numeric_x = dx;
  r->edit_numeric_y = dy;
  return r;
}

// Places pour at a distance from avec in the given direction. Angles turn counter-clockwise on
// screen while y grows downward, so 90 degrees lowers y and 270 raises it.
TUne_rules* angulaire(const char* pour, const char* avec, std::int32_t degres, std::int32_t distance) {
  auto* r = new TUne_rules;
  r->pour_ce_point = pour;
  r->avec_ce_point = avec;
  r->radio_Position_angulary = -1;
  r->rotation = degres;
  r->distance = distance;
  return r;
}

// Takes the distance between a and b as a length and measures it from the node that precedes pour
// in its own path, in the direction degres. The position of avec does not enter the expected
// results, and a first node has no predecessor to start from.
TUne_rules* entre(const char* pour, const char* avec, const char* a, const char* b, std::int32_t degres) {
  auto* r = new TUne_rules;
  r->pour_ce_point = pour;
  r->avec_ce_point = avec;
  r->radio_Position_entre_deux = -1;
  r->entre_ce_point = a;
  r->et_ce_point = b;
  r->deuxieme_rotation = degres;
  return r;
}

using Point = std::pair<std::int32_t, std::int32_t>;

// Node coordinates are relative to the path's origin, so the same absolute point can result from
// moving the node or from moving the whole path.
Point absolu(Tforme_dessin* f, std::int32_t i) {
  TestNode* n = f->elements->noeud(i);
  return Point{f->x + n->x, f->y + n->y};
}

class ReglesDesPoints : public document::DocumentTest {
 protected:
  // Used without adding a layer first: a new tcol_plan already has its layer 0.
  tcol_plan dessin;
  Tcol_rules regles;
  TCalque* calque() { return dessin.calque(0); }
  Tforme_dessin* ajouter(Tforme_dessin* f) {
    // The qualified call selects metalist's insertion whatever TCalque may declare under the same
    // name. Insertion order matters to the tests, since name searches return the first match.
    calque()->metalist::insert(f);
    return f;
  }
};

TEST_F(ReglesDesPoints, UniqueNameTakesTheFirstFreeNumberAcrossLayers) {
  char nom[33] = "x";
  Trouver_un_identifiant_unique(&dessin, nom);
  // With no names in the drawing the numbering starts at 1, and the previous content of the buffer
  // is overwritten.
  EXPECT_STREQ(nom, "Pt:1");

  ajouter(chemin(0, 0, {{0, 0}, {10, 0}}, {"Pt:1", "pt:2"}));  // names compare with their case
  auto* deuxieme = new TCalque("b");
  deuxieme->metalist::insert(chemin(0, 0, {{0, 0}}, {"Pt:3"}));
  dessin.list_calque->Add(deuxieme);
  Trouver_un_identifiant_unique(&dessin, nom);
  // Pt:3 is already in use, yet the gap at 2 is filled: the search takes the lowest free number,
  // not the highest used one plus one.
  EXPECT_STREQ(nom, "Pt:2");

  ajouter(chemin(0, 0, {{0, 0}}, {"Pt:2"}));
  Trouver_un_identifiant_unique(&dessin, nom);
  // Now 1 and 2 are taken in the first layer and 3 in the second. Skipping 3 shows that the layers
  // share one numbering.
  EXPECT_STREQ(nom, "Pt:4");
}

TEST_F(ReglesDesPoints, NamedNodeIsFoundInScanOrderWithItsShape) {
  Tforme_dessin* a = ajouter(chemin(0, 0, {{0, 0}, {5, 5}}, {"", "R"}));
  ajouter(chemin(0, 0, {{0, 0}}, {"R"}));
  Tforme_dessin* forme = nullptr;
  // Both shapes have a node called R. The shape inserted first wins, and its node is found
  // although it is not the first of its path.
  EXPECT_EQ(Get_node_avec_ce_nom(&dessin, "R", forme), a->elements->noeud(1));
  EXPECT_EQ(forme, a);
  EXPECT_EQ(Get_node_avec_ce_nom(&dessin, "", forme), nullptr);
  // A failed search also resets the shape, so the value from the earlier successful search does
  // not survive in the caller's variable.
  EXPECT_EQ(forme, nullptr);
  EXPECT_EQ(Get_node_avec_ce_nom(&dessin, "absent", forme), nullptr);
}

// One rule applied to node `indice` of a dependent path at (1000, 2000)
// whose nodes are (0, 0), (300, 0), (300, 300); the reference "R" is the
// second node of a path at (5000, 5000), at (5100, 5200).
struct CasDeRegle {
  const char* titre;
  // A plain function pointer, so the lambdas in the table cannot capture anything. It builds a new
  // rule for each run of the loop.
  TUne_rules* (*regle)();
  std::int32_t indice;
  // Whether the application is expected to report, by a nonzero result, that it placed the point.
  bool place;
  Point origine;   // the dependent path's origin afterwards
  Point position;  // the node's absolute position afterwards
};

TEST_F(ReglesDesPoints, EachKindOfRulePlacesTheDependentPoint) {
  const CasDeRegle cas[] = {
      {"relative offset", [] { return relative("D", "R", 100, 0); }, 1, true, {1000, 2000}, {5200, 5200}},
      {"relative on a first node moves the path", [] { return relative("D", "R", 100, 0); }, 0, true,
       {5200, 5200}, {5200, 5200}},
      {"angular 90 degrees is one inch up", [] { return angulaire("D", "R", 90, 1440); }, 1, true, {1000, 2000},
       {5100, 5200 - 1440}},
      {"angular 0 degrees goes right", [] { return angulaire("D", "R", 0, 500); }, 2, true, {1000, 2000},
       {5600, 5200}},
      {"angular 180 on a first node", [] { return angulaire("D", "R", 180, 100); }, 0, true, {5000, 5200},
       {5000, 5200}},
      // A and B are 500 apart; the node goes 500 from the node before it.
      {"between at 0 degrees", [] { return entre("D", "R", "A", "B", 0); }, 2, true, {1000, 2000},
       {1000 + 300 + 500, 2000}},
      {"between at 90 degrees", [] { return entre("D", "R", "A", "B", 90); }, 1, true, {1000, 2000},
       {1000, 2000 - 500}},
      {"between on a first node does nothing", [] { return entre("D", "R", "A", "B", 0); }, 0, false,
       {1000, 2000}, {1000, 2000}},
      {"between without its second point", [] { return entre("D", "R", "A", "absent", 0); }, 1, false,
       {1000, 2000}, {1300, 2000}},
      {"unknown reference", [] { return relative("D", "inconnu", 100, 0); }, 1, false, {1000, 2000},
       {1300, 2000}},
      {"no mode set", [] { return new TUne_rules; }, 1, false, {1000, 2000}, {1300, 2000}},
  };
  for (const CasDeRegle& c : cas) {
    SCOPED_TRACE(c.titre);
    // A new drawing for each case, because an applied rule changes the paths and the next case
    // counts on the starting positions.
    tcol_plan d;
    d.calque(0)->metalist::insert(chemin(5000, 5000, {{0, 0}, {100, 200}}, {"", "R"}));
    // A at (0, 0) and B at (300, 400) are 500 apart by the 3-4-5 triangle, the length used by the
    // between cases.
    d.calque(0)->metalist::insert(chemin(0, 0, {{0, 0}, {300, 400}}, {"A", "B"}));
    Tforme_dessin* t = chemin(1000, 2000, {{0, 0}, {300, 0}, {300, 300}}, {});
    d.calque(0)->metalist::insert(t);
    // Only the node under test is named, so one three-node path serves for a first, a middle and a
    // last node.
    t->elements->noeud(c.indice)->Set_name("D");
    // This rule is never inserted into a Tcol_rules, so the test must free it.
    std::unique_ptr<TUne_rules> r(c.regle());
    const bool place = Appliquer_la_regle_correspondante(&d, r->avec_ce_point.c_str(), t,
                                                         t->elements->noeud(c.indice), r.get()) != 0;
    EXPECT_EQ(place, c.place);
    // For a node other than the first the origin must stay at (1000, 2000), otherwise the path's
    // other nodes would shift along with it.
    EXPECT_EQ((Point{t->x, t->y}), c.origine);
    EXPECT_EQ(absolu(t, c.indice), c.position);
    // Node 0 stays at (0, 0) relative to its path, even when a rule places it: the path's origin
    // moves instead. With 180 degrees and a distance of 100 from (5100, 5200), the origin becomes
    // (5000, 5200) and the node's own coordinates remain zero.
    if (c.indice == 0) {
      EXPECT_EQ(t->elements->noeud(0)->x, 0);
      EXPECT_EQ(t->elements->noeud(0)->y, 0);
    }
  }
}

TEST_F(ReglesDesPoints, AllRulesMoveNamedPointsAndRecomputeOnlyMovedShapes) {
  ajouter(chemin(2000, 2000, {{0, 0}, {100, 0}}, {"R", ""}));
  Tforme_dessin* suit = ajouter(chemin(0, 0, {{0, 0}, {50, 50}}, {"", "D"}));
  Tforme_dessin* seul = ajouter(chemin(0, 0, {{0, 0}, {70, 70}}, {"", "E"}));
  regles.insert(relative("D", "R", 10, 20));
  regles.insert(relative("E", "inconnu", 10, 20));
  // A marked frame shows whether a shape was recomputed.
  seul->rect = TRect{-9, -9, -9, -9};
  suit->rect = TRect{-9, -9, -9, -9};

  Rechercher_les_points_et_les_regles_en_correspondance(&dessin, &regles);
  // R stands at (2000, 2000), and the offset (10, 20) is added to it.
  EXPECT_EQ(absolu(suit, 1), (Point{2010, 2020}));
  EXPECT_NE(suit->rect.left, -9);
  EXPECT_EQ(absolu(seul, 1), (Point{70, 70}));
  // The frame still holds the mark because the rule for E names a reference that does not exist:
  // nothing moved, so nothing was recomputed.
  EXPECT_EQ(seul->rect.left, -9);
}

TEST_F(ReglesDesPoints, FirstApplicableRuleWinsAndColourRulesAreIgnored) {
  ajouter(chemin(1000, 0, {{0, 0}}, {"R1"}));
  ajouter(chemin(3000, 0, {{0, 0}}, {"R2"}));
  Tforme_dessin* t = ajouter(chemin(0, 0, {{0, 0}, {10, 10}}, {"", "D"}));
  // Names the same D and R1 as the point rules below, so it would show up in the position or in
  // the counts if the rule's type were not checked.
  auto* couleur = new TUne_Regle_pour_la_couleur;
  couleur->pour_cette_element = "D";
  couleur->avec_cette_element = "R1";
  regles.insert(couleur);
  regles.insert(relative("D", "inconnu", 1, 1));  // not applicable: the next one is tried
  regles.insert(relative("D", "R1", 5, 0));
  regles.insert(relative("D", "R2", 7, 0));      // never reached
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin, &regles);
  // R1 at 1000 plus 5. The R2 rule would have given 3007, and a second application after the first
  // would have overwritten this result.
  EXPECT_EQ(absolu(t, 1), (Point{1005, 0}));

  // Starts at a value no count can have, so the 0 expected below proves that the function wrote
  // it.
  std::int32_t references = -1;
  TestNode* d = t->elements->noeud(1);
  // Counts the rules that name D as the dependent point, including the one whose reference is
  // unknown: a rule need not be applicable to count.
  EXPECT_EQ(Rechercher_combien_de_regles_sont_definies_pour_ce_point(&regles, d, references), 3);
  EXPECT_EQ(references, 0);
  Tforme_dessin* f = nullptr;
  EXPECT_EQ(Rechercher_combien_de_regles_sont_definies_pour_ce_point(&regles, Get_node_avec_ce_nom(&dessin, "R1", f),
                                                                     references),
            0);
  // The second count is the number of rules using the point as their reference. The colour rule
  // also mentions R1 and is left out.
  EXPECT_EQ(references, 1);
  EXPECT_EQ(Rechercher_combien_de_regles_sont_definies_pour_ce_point(&regles, nullptr, references), 0);
  // A null node yields zero for both counts, replacing the 1 left by the previous call.
  EXPECT_EQ(references, 0);
  EXPECT_TRUE(Y_a_til_une_regle_pour_ce_point(&regles, d));
  EXPECT_FALSE(Y_a_til_une_regle_pour_ce_point(&regles, Get_node_avec_ce_nom(&dessin, "R1", f)));
  EXPECT_FALSE(Y_a_til_une_regle_pour_ce_point(&regles, nullptr));

  // Only colour rules: nothing moves, nothing counts.
  Tcol_rules couleurs;
  // A copy, because the original is already held by the first collection.
  couleurs.insert(couleur->Clone());
  t->elements->noeud(1)->x = 10;
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin, &couleurs);
  EXPECT_EQ(t->elements->noeud(1)->x, 10);
  EXPECT_EQ(Rechercher_combien_de_regles_sont_definies_pour_ce_point(&couleurs, d, references), 0);
  EXPECT_FALSE(Y_a_til_une_regle_pour_ce_point(&couleurs, d));
}

// Rules that refer to each other (P follows Q, Q follows P) end after one
// pass, each point placed once from where the other stood.
TEST_F(ReglesDesPoints, RulesInACycleEndAfterOnePass) {
  Tforme_dessin* p = ajouter(chemin(0, 0, {{0, 0}, {100, 0}}, {"", "P"}));
  Tforme_dessin* q = ajouter(chemin(5000, 0, {{0, 0}, {100, 0}}, {"", "Q"}));
  regles.insert(relative("P", "Q", 10, 0));
  regles.insert(relative("Q", "P", 10, 0));
  Rechercher_les_points_et_les_regles_en_correspondance(&dessin, &regles);
  // P is placed first, from Q at 5100, giving 5110. Q then follows the new P and reaches 5120, so
  // a later rule sees the positions produced by earlier ones in the same pass.
  EXPECT_EQ(absolu(p, 1), (Point{5110, 0}));
  EXPECT_EQ(absolu(q, 1), (Point{5120, 0}));
  // The shape passed in is excluded from the pass. Without that, P would follow Q again, from 5120
  // to 5130.
  Rechercher_les_points_et_les_regles_en_correspondance_suite(&dessin, &regles, p->elements->noeud(1), p);
  EXPECT_EQ(absolu(p, 1), (Point{5110, 0})) << "the point just moved stays";
}

TEST_F(ReglesDesPoints, EmptyRuleNameMatchesAnUnnamedNode) {
  TUne_rules* r = relative("", "R", 0, 0);
  regles.insert(r);
  Tforme_dessin* t = ajouter(chemin(0, 0, {{0, 0}}, {}));
  EXPECT_TRUE(Y_a_til_une_regle_pour_ce_point(&regles, t->elements->noeud(0)));
}

TEST_F(ReglesDesPoints, SameNamedPointsInOtherShapesFollow) {
  Tforme_dessin* bouge = ajouter(chemin(0, 0, {{0, 0}, {400, 0}}, {"", "M"}));
  ajouter(chemin(9000, 9000, {{0, 0}}, {"R"}));
  Tforme_dessin* autre = ajouter(chemin(100, 100, {{0, 0}, {1, 1}}, {"", "M"}));
  regles.insert(relative("M", "R", 50, 0));
  autre->rect = TRect{-9, -9, -9, -9};
  Rechercher_les_points_et_les_regles_en_correspondance_suite(&dessin, &regles, bouge->elements->noeud(1), bouge);
  // R at (9000, 9000) plus (50, 0). The node's earlier position and the place of the moved point
  // play no part: the shared name selects the node and the rule alone decides where it goes.
  EXPECT_EQ(absolu(autre, 1), (Point{9050, 9000}));
  EXPECT_NE(autre->rect.left, -9);
  EXPECT_EQ(absolu(bouge, 1), (Point{400, 0}));  // the shape passed in is left alone
}

TEST_F(ReglesDesPoints, SegmentAdjustmentTurnsBothRulesPerpendicular) {
  for (bool inversion : {true, false}) {
    SCOPED_TRACE(inversion);
    tcol_plan d;
    Tcol_rules r;
    // The moved path: nodes P0 (0, 0) and P1 (1000, 0) going right: 0 degrees.
    Tforme_dessin* f = chemin(0, 0, {{0, 0}, {1000, 0}}, {"P0", "P1"});
    d.calque(0)->metalist::insert(f);
    Tforme_dessin* e = chemin(0, 500, {{0, 0}, {1000, 0}}, {"E0", "E1"});
    d.calque(0)->metalist::insert(e);
    TUne_rules* r0 = angulaire("E0", "P0", 0, 500);
    // Set on the first rule only, yet both rotations below change with it: the first rule's flag
    // decides the side for the pair.
    r0->inversion_positive = inversion;
    TUne_rules* r1 = angulaire("E1", "P1", 0, 500);
    r.insert(r0);
    r.insert(r1);
    // The result is false although both rules are rewritten, so it does not tell whether an
    // adjustment took place.
    EXPECT_FALSE(Ajustement_des_points_en_Relation(&d, &r, d.calque(0), 0, f));
    // The segment runs at 0 degrees: its perpendicular is 90, or 270 when inverted. From P1 at
    // (1000, 0), 270 degrees over 500 goes down to (1000, 500), and 90 goes up to (1000, -500).
    const std::int32_t attendu = inversion ? 270 : 90;
    EXPECT_EQ(r0->rotation, attendu);
    EXPECT_EQ(r1->rotation, attendu);
    // Then every rule was applied: the segment lies 500 on that side.
    EXPECT_EQ(absolu(e, 1), (Point{1000, inversion ? 500 : -500}));
  }
}

TEST_F(ReglesDesPoints, SegmentAdjustmentNeedsBothRules) {
  Tforme_dessin* f = ajouter(chemin(0, 0, {{0, 0}, {0, 1000}}, {"P0", "P1"}));
  ajouter(chemin(0, 500, {{0, 0}, {1000, 0}}, {"E0", "E1"}));
  // Ties E0 to P0, with no matching rule between E1 and P1. Turning one end alone would skew the
  // segment, so the 12 degrees must survive.
  TUne_rules* r0 = angulaire("E0", "P0", 12, 500);
  regles.insert(r0);
  Ajustement_des_points_en_Relation(&dessin, &regles, calque(), 0, f);
  EXPECT_EQ(r0->rotation, 12);
  // A null rule collection or a null shape is accepted and ends with false.
  EXPECT_FALSE(Ajustement_des_points_en_Relation(&dessin, nullptr, calque(), 0, f));
  EXPECT_FALSE(Ajustement_des_points_en_Relation(&dessin, &regles, calque(), 0, nullptr));
}

TEST_F(ReglesDesPoints, CursorOverAPathPointFollowsTheNodeKind) {
  // Comes before the cursor lookups, which the expectations below compare by handle.
  Init_cursor();
  ASSERT_NE(Curseur_du_programme("CURSOR_RECAROND"), nullptr);
  // If these two handles were equal, the later checks could not tell the easy cursor from the
  // default one.
  ASSERT_NE(Curseur_du_programme("CURSOR_RECAROND"), Curseur_du_programme("ARROW_INVERTED"));
  trec_pref.curseur_facile = -1;
  // Spline nodes 1..3 between spline nodes: node 2 bends toward the middle
  // of its neighbours.
  auto* f = new Tforme_dessin(0, 0);
  f->elements->add_spline(500, 0);
  // This is node 2, counting the node made by the constructor. Its neighbours (500, 0) and (1500,
  // 0) have their middle at (1000, 0), straight above it on screen.
  f->elements->add_spline(1000, 500);
  f->elements->add_spline(1500, 0);
  f->elements->add_ligne(2000, 0);
  f->calcul();
  ajouter(f);
  twmsg ev;
  ev.col_dessin = &dessin;

  Tforme_dessin* forme = f;
  TestNode* noeud = f->elements->noeud(2);
  std::int32_t index = 99;
  Setcursor_pointligne(ev, forme, noeud, index);
  EXPECT_EQ(index, 2);
  // For a spline node the code selects a cursor whose name is the decimal text of 9900 plus the
  // code. A negative value would mean there is no such cursor to compare with, hence the
  // assertion.
  const std::int32_t code = f->elements->sur_spline(noeud);
  ASSERT_GE(code, 0);
  EXPECT_EQ(GetCursor(), Curseur_du_programme(std::to_string(9900 + code)));

  noeud = f->elements->noeud(4);  // a line node: the easy cursor
  Setcursor_pointligne(ev, forme, noeud, index);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(GetCursor(), Curseur_du_programme("CURSOR_RECAROND"));

  // The same line node is used for the three variants, so only the preferences change: easy, then
  // precise, then neither, which falls back to the inverted arrow.
  trec_pref.curseur_facile = 0;
  trec_pref.curseur_precis = -1;
  Setcursor_pointligne(ev, forme, noeud, index);
  EXPECT_EQ(GetCursor(), Curseur_du_programme("CURSOR_MOVEFINE"));
  trec_pref.curseur_precis = 0;
  Setcursor_pointligne(ev, forme, noeud, index);
  EXPECT_EQ(GetCursor(), Curseur_du_programme("ARROW_INVERTED"));

  // No node given: the one under the point.
  noeud = nullptr;
  // The path's origin is (0, 0), so this is exactly where node 4 lies. The node and the index are
  // both passed by reference and filled in by the search.
  ev.point = TPoint{2000, 0};
  Setcursor_pointligne(ev, forme, noeud, index);
  EXPECT_EQ(noeud, f->elements->noeud(4));
  EXPECT_EQ(index, 4);
}

TEST_F(ReglesDesPoints, CursorWithoutShapeTakesTheLastSelection) {
  twmsg ev;
  ev.col_dessin = &dessin;
  Tforme_dessin* forme = nullptr;
  TestNode* noeud = nullptr;
  std::int32_t index = 7;
  Setcursor_pointligne(ev, forme, noeud, index);
  EXPECT_EQ(forme, nullptr);
  // With no shape given and nothing selected there is nothing to fall back on: the shape stays
  // null and the index becomes -1 instead of keeping the caller's 7.
  EXPECT_EQ(index, -1);
}

}  // namespace
