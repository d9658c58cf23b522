// Conversions of the path shape: Bezier forms of circles, ovals, rounded
// rectangles and quarter arcs, the stop sign, Bezier nodes to lines, the
// Koch step and its refusal, the quick arrow and the angle marks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/tforme_dessin.h"
#include "platform/win/modal_loop.h"  // script_answer

namespace {

// Builds small paths, converts them and checks the resulting nodes by count, kind, place and name.
// Each path is first stripped of its effects, gradient and end marks, so that only its nodes are
// under test. Node coordinates are relative to the path's origin, and node 0 is the start point,
// so a count is one more than the segments, plus one if a closing node ends the path. Several
// tests convert the same path twice, where the second call must see what the first one left.
void sans_effets(Tforme_dessin& f) {
  f.Desactiver_tous_les_effets(0);
  f.degrader.degrader = degra_nul;
  f.cotation.debut = f.cotation.fin = 0;
}

// "kind x,y" for every node, then the origin.
std::string noeuds(const Tforme_dessin& f) {
  // The origin leads the string, before the bar, so a path that moved differs even when its nodes
  // are equal.
  std::string s = std::to_string(f.x) + "," + std::to_string(f.y) + " |";
  for (std::int32_t i = 0; i < f.elements->count(); ++i) {
    TestNode* n = f.elements->noeud(i);
    s += " " + n->Get_name() + ":" + std::to_string(n->x) + "," + std::to_string(n->y);
  }
  return s;
}

std::string kind(const Tforme_dessin& f, std::int32_t i) { return f.elements->noeud(i)->Get_name(); }

std::unique_ptr<Tforme_dessin> rectarond() {
  std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_rectarond(0, 0, 1000, 600, 200));
  sans_effets(*f);
  // Numbered names are given before any conversion, so a test can follow where each original node
  // ended up.
  for (std::int32_t i = 0; i < f->elements->count(); ++i)
    f->elements->noeud(i)->Set_name(("N" + std::to_string(i)).c_str());
  f->calcul();
  return f;
}

}  // namespace

TEST(TformeDessinConversions, FilledCircleBecomesTwelveBezierNodes) {
  std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_ellipse(1000, 1000, 500));
  sans_effets(*f);
  f->calcul();
  f->Convertir_en_bezier();
  // The origin is the circle's rightmost point, 1000 + 500, so the leftmost point appears as
  // (-1000, 0) in the nodes.
  EXPECT_EQ(f->x, 1500);
  EXPECT_EQ(f->y, 1000);
  // The start point, three Bezier nodes for each of the four quarters, and the closing node: 1 +
  // 12 + 1.
  ASSERT_EQ(f->elements->count(), 14);
  // Each group of three is two control points and an end point. The controls lie half a radius
  // from the ends of the quarter: (0, 250), (-250, 500), then (-500, 500).
  const std::int32_t attendu[12][2] = {{0, 250},     {-250, 500},  {-500, 500},  {-750, 500},
                                       {-1000, 250}, {-1000, 0},   {-1000, -250}, {-750, -500},
                                       {-500, -500}, {-250, -500}, {0, -250},    {0, 0}};
  const std::string bezier = kind(*f, 1);
  for (std::int32_t i = 0; i < 12; ++i) {
    TestNode* n = f->elements->noeud(i + 1);
    EXPECT_EQ(n->Get_name(), bezier);
    EXPECT_EQ(n->x, attendu[i][0]) << i;
    EXPECT_EQ(n->y, attendu[i][1]) << i;
  }
  EXPECT_TRUE(f->is_fermer());
  EXPECT_TRUE(f->is_que_des_beziers());
}

TEST(TformeDessinConversions, OvalGoesThroughQuartersToBezier) {
  auto f = std::make_unique<Tforme_dessin>(1000, 1000);
  sans_effets(*f);
  f->elements->insert(new ovalenode(400, 300));
  f->calcul();
  // The first conversion is for a path that is a pure oval, so this is made certain before it.
  ASSERT_TRUE(f->test_si_ellipse_pur());
  f->Convertir_en_bezier();
  // The first call stops at quarter arcs: the start point and four arcs, with no closing node.
  ASSERT_EQ(f->elements->count(), 5);
  EXPECT_FALSE(f->is_fermer());
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_EQ(kind(*f, i), kind(*f, 1));
  EXPECT_TRUE(f->test_si_ellipse());
  f->Convertir_en_bezier();
  // The second call turns each arc into three Bezier nodes: 1 + 4 x 3 = 13.
  EXPECT_EQ(f->elements->count(), 13);
  EXPECT_TRUE(f->is_que_des_beziers());
}

TEST(TformeDessinConversions, RoundedRectangleBezierFormKeepsTheNames) {
  auto f = rectarond();
  f->Convertir_en_bezier_rectarond();
  // Straight sides keep their single node and each corner becomes three. The corner from (1000, 0)
  // to (1200, 200) gets its controls at the middle of the radius, (1100, 0) and (1200, 100). With
  // the closing node that makes 18.
  const std::vector<std::pair<int, int>> pts = {
      {0, 0},      {1000, 0},    {1100, 0},    {1200, 100}, {1200, 200}, {1200, 600},
      {1200, 700}, {1100, 800},  {1000, 800},  {0, 800},    {-100, 800}, {-200, 700},
      {-200, 600}, {-200, 200},  {-200, 100},  {-100, 0},   {0, 0}};
  ASSERT_EQ(f->elements->count(), 18) << noeuds(*f);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    EXPECT_EQ(f->elements->noeud(std::int32_t(i))->x, pts[i].first) << i;
    EXPECT_EQ(f->elements->noeud(std::int32_t(i))->y, pts[i].second) << i;
  }
  // Where the nine original names end up. An arc's name moves to its end point, so N2 goes from
  // index 2 to 4, and the control points in between have none.
  const int noms[] = {0, 1, 4, 5, 8, 9, 12, 13, 16};
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(std::string(f->elements->noeud(noms[k])->relational_name), "N" + std::to_string(k)) << noms[k];
  EXPECT_EQ(std::string(f->elements->noeud(2)->relational_name), "");
  EXPECT_TRUE(f->is_fermer());
}

TEST(TformeDessinConversions, StopSignIsAnOctagon) {
  auto f = rectarond();
  f->Convertir_en_panneau_stop();
  // Each corner arc becomes one straight cut between its two ends, such as (1000, 0) to (1200,
  // 200), so the number of nodes does not change.
  const std::vector<std::pair<int, int>> pts = {{0, 0},     {1000, 0},  {1200, 200},  {1200, 600}, {1000, 800},
                                                {0, 800},   {-200, 600}, {-200, 200}, {0, 0}};
  ASSERT_EQ(f->elements->count(), 10) << noeuds(*f);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    EXPECT_EQ(f->elements->noeud(std::int32_t(i))->x, pts[i].first) << i;
    EXPECT_EQ(f->elements->noeud(std::int32_t(i))->y, pts[i].second) << i;
  }
  EXPECT_TRUE(f->is_fermer());
  // A second conversion finds no rounded rectangle and changes nothing.
  const std::string avant = noeuds(*f);
  f->Convertir_en_panneau_stop();
  EXPECT_EQ(noeuds(*f), avant);
}

TEST(TformeDessinConversions, QuarterArcsBySide) {
  struct Cas {
    bool quarti;
    std::string attendu;
  } cas[] = {{false, "50,0 100,50 100,100"}, {true, "0,50 50,100 100,100"}};
  // Both arcs go from (0, 0) to (100, 100) and differ only in side: QuarteNode sets off along x,
  // QuartiNode along y.
  for (const Cas& c : cas) {
    Tforme_dessin f(0, 0);
    // Removes the start point the path is created with, so that the list holds just the nodes the
    // call writes.
    f.elements->DeleteAll();
    pointNode p(0, 0);
    const TestNode* precedent = &p;
    std::unique_ptr<TestNode> q(c.quarti ? static_cast<TestNode*>(new QuartiNode(100, 100))
                                         : static_cast<TestNode*>(new QuarteNode(100, 100)));
    q->Set_name("Q");
    f.for_parcourt_node(q.get(), precedent);
    std::string s;
    for (std::int32_t i = 0; i < f.elements->count(); ++i)
      s += (i ? " " : "") + std::to_string(f.elements->noeud(i)->x) + "," + std::to_string(f.elements->noeud(i)->y);
    EXPECT_EQ(s, c.attendu);
    // Here the name goes to the first of the three nodes, a control point, while the rounded
    // rectangle's form puts it on the end point.
    EXPECT_EQ(std::string(f.elements->noeud(0)->relational_name), "Q");
    // The pointer is passed by reference and moved on to the node just converted, from which a
    // following node would start.
    EXPECT_EQ(precedent, q.get());
  }
}

TEST(TformeDessinConversions, KochStepOnATriangle) {
  for (bool inverse : {false, true}) {
    Tforme_dessin f(0, 0);
    sans_effets(f);
    f.elements->add_ligne(3000, 0);
    f.elements->add_ligne(1500, 2598);
    f.elements->add_ligne(0, 0);
    f.elements->add_poly();
    f.calcul();
    f.Flocon_van_kock(nullptr, inverse);
    // Each of the three sides becomes four: 1 + 3 x 4 = 13 nodes, and the closing node stays last
    // at index 13.
    ASSERT_EQ(f.elements->count(), 14);
    EXPECT_EQ(kind(f, 13), "poly");
    // The first side's bump: A, C, B, end.
    EXPECT_EQ(f.elements->noeud(1)->x, 1000);
    EXPECT_EQ(f.elements->noeud(2)->x, 1500);
    // The bump is an equilateral triangle on the middle third, 1000 long, hence 866 high. The
    // triangle lies on the positive y side, so -866 points outwards and the inverse form inwards.
    EXPECT_EQ(f.elements->noeud(2)->y, inverse ? 866 : -866);
    EXPECT_EQ(f.elements->noeud(3)->x, 2000);
    EXPECT_EQ(f.elements->noeud(4)->x, 3000);
  }
}

TEST(TformeDessinConversions, KochRefusesSixteenThousandNodes) {
  // The two sides of the limit: 15999 nodes are still converted, 16000 are refused.
  for (std::int32_t n : {15999, 16000}) {
    Tforme_dessin f(0, 0);
    sans_effets(f);
    // Starts at 1 because the new path already has its start point, so the count comes to n.
    for (std::int32_t i = 1; i < n; ++i) f.elements->add_ligne(i * 10, (i % 2) * 10);
    ASSERT_EQ(f.elements->count(), n);
    // The message box opens inside the call, so its answer has to be queued before. It is queued
    // only for the refused size, since nothing would use it up otherwise.
    if (n == 16000) platform::script_answer(platform::ScriptedAnswer::button(1));
    f.Flocon_van_kock(nullptr, false);
    if (n == 16000) {
      EXPECT_EQ(f.elements->count(), n);
      EXPECT_EQ(platform::scripted_answers_pending(), 0u);  // the box was shown
    } else {
      // For 15999 nodes there are 15998 segments, which gives 1 + 4 x 15998 = 63993 nodes.
      EXPECT_EQ(f.elements->count(), 1 + 4 * (n - 1));
    }
  }
}

TEST(TformeDessinConversions, BezierNodesBecomeLinesOnlyWhenThereAreSome) {
  Tforme_dessin f(0, 0);
  sans_effets(f);
  f.elements->add_ligne(100, 0);
  // The tangent flag serves as a probe: a conversion that finds Bezier nodes clears it, and one
  // that finds none leaves it on.
  f.cotation.boolean_tangente_activer = true;
  f.Convertir_les_courbes_de_bezier_en_segment();
  EXPECT_TRUE(f.cotation.boolean_tangente_activer);
  // Three nodes make one curve: two control points and the end point (0, 200).
  f.elements->add_Bezier(100, 100);
  f.elements->add_Bezier(0, 100);
  f.elements->add_Bezier(0, 200);
  f.Convertir_les_courbes_de_bezier_en_segment();
  EXPECT_FALSE(f.cotation.boolean_tangente_activer);
  // The start point, the first line and three lines in place of the three Bezier nodes; the
  // curve's end stays last.
  ASSERT_EQ(f.elements->count(), 5);
  EXPECT_TRUE(f.is_que_des_lignes());
  EXPECT_EQ(f.elements->noeud(4)->y, 200);
}

TEST(TformeDessinConversions, QuickArrowOnlyOnASingleLine) {
  Tforme_dessin trois(0, 0);
  sans_effets(trois);
  trois.elements->add_ligne(100, 0);
  trois.elements->add_ligne(100, 100);
  bool changed = false;
  // The path has two segments, so the call leaves both the flag and the end mark untouched.
  trois.S_Affecter_une_fleche(changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(trois.cotation.fin, 0);

  Tforme_dessin ligne(0, 0);
  sans_effets(ligne);
  ligne.elements->add_ligne(300, 400);
  ligne.epaisseur = 50;
  // `changed` is still false from the refusal above, so the true below is this call's own doing.
  // The thickness was set to 50 beforehand to make its reset to 0 visible.
  ligne.S_Affecter_une_fleche(changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(ligne.cotation.fin, 1);
  EXPECT_EQ(ligne.cotation.cota_taille, 500);
  EXPECT_EQ(ligne.cotation.cota_angle, 8);
  EXPECT_EQ(ligne.epaisseur, 0);
  EXPECT_TRUE(ligne.Supprimer_cotation());
  // The first call removed the marks, so the second finds nothing and says so by returning false.
  EXPECT_FALSE(ligne.Supprimer_cotation());
}

TEST(TformeDessinConversions, AngleMarksOffKeepRadian) {
  Tforme_dessin f(0, 0);
  sans_effets(f);
  f.elements->add_ligne(100, 0);
  f.elements->add_ligne(100, 100);
  f.Afficher_l_angle_de_chaque_segment();
  EXPECT_TRUE(f.bool_indiquer_les_angles);
  // Both units are switched on by hand, so that turning the marks off can be seen to clear degrees
  // and leave radians.
  f.angle_cotation.degre = f.angle_cotation.radian = true;
  f.Ne_plus_afficher_l_angle_de_chaque_segment();
  EXPECT_FALSE(f.bool_indiquer_les_angles);
  EXPECT_FALSE(f.angle_cotation.degre);
  EXPECT_TRUE(f.angle_cotation.radian);
}
