// Hit tests of the path shape with the program's tolerances, its measures,
// the fill by a click and the inserted ellipses.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/hls_rvb.h"    // Get_HLS_RGB
#include "foundation/marqueurs.h"  // demi_taille_point_controle
#include "model/calque.h"
#include "model/col_plan.h"                // tcol_plan
#include "model/col_plan_intersections.h"  // Nombre_d_element_en_intersection_entre_la_selection
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/points.h"                  // TD3Point
#include "model/tforme_dessin.h"
#include "model/wformes2.h"                 // tforme_groupe
#include "foundation/trec_pref.h"

namespace {

// Node coordinates are relative to the origin x, y, so a ligneNode(2000, 0) in a path at 1000,
// 1000 ends at 3000, 1000 on the page. The path already holds a starting node at index 0, so an
// empty list still gives a lone point and the first node passed in gets index 1.
std::unique_ptr<Tforme_dessin> chemin(std::int32_t x, std::int32_t y, std::vector<TestNode*> noeuds,
                                      std::int32_t largeur = 20) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->mode_tracer = TDM_Ligne;
  f->cotation.debut = f->cotation.fin = 0;
  f->epaisseur = largeur;
  // The other widths are cleared so that largeur alone decides how far the stroke reaches in the
  // tests below.
  f->epaisseur_went = f->epaisseur_seconde = f->bordure = 0;
  for (TestNode* n : noeuds) f->elements->insert(n);
  // Runs after the nodes and widths are set, since what it works out depends on them.
  f->calcul();
  return f;
}

bool touche(Tforme_dessin& f, std::int32_t px, std::int32_t py) {
  double d = 0;
  return f.Is_selection(TPoint{px, py}, d);
}

}  // namespace

// The expected values fit half of the larger of epaisseur and bordure, with a floor of 220: 1000
// gives 500, 100 would give 50 and is raised to 220, and a bordure of 1200 wins over a stroke of
// 100 with 600.
TEST(TformeDessinHit, ToleranceFollowsTheWidestStroke) {
  struct Cas {
    std::int32_t epaisseur, bordure, attendu;
  } cas[] = {{1000, 0, 500}, {100, 0, 220}, {0, 0, 220}, {100, 1200, 600}};
  for (const Cas& c : cas) {
    auto f = chemin(0, 0, {new ligneNode(1000, 0)}, c.epaisseur);
    // Set after chemin has run calcul(), so the tolerance must follow the field without another
    // calcul().
    f->bordure = c.bordure;
    EXPECT_EQ(f->tolerance_de_selection(), c.attendu) << c.epaisseur << " " << c.bordure;
  }
}

// A lone point answers in a square: h off on both axes at once still hits, h + 1 on one axis
// misses. A thin segment answers up to about 60 units to the side and past its ends: the
// horizontal one ends at x = 3000, so 3059 hits and 3061 misses.
TEST(TformeDessinHit, SegmentsAndLonePointsByTable) {
  const std::int32_t h = demi_taille_point_controle;
  auto point = chemin(1000, 1000, {});
  auto horizontal = chemin(1000, 1000, {new ligneNode(2000, 0)});
  auto vertical = chemin(1000, 1000, {new ligneNode(0, 2000)});
  struct Cas {
    Tforme_dessin* f;
    std::int32_t x, y;
    bool hit;
  } cas[] = {
      {point.get(), 1000 + h, 1000 - h, true},   {point.get(), 1000 + h + 1, 1000, false},
      {horizontal.get(), 2000, 1000 - 59, true}, {horizontal.get(), 2000, 1000 - 61, false},
      {horizontal.get(), 3059, 1000, true},      {horizontal.get(), 3061, 1000, false},
      {vertical.get(), 1059, 2000, true},        {vertical.get(), 1000, 3061, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(touche(*c.f, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(TformeDessinHit, SlantedSegmentOnlyNearItsLine) {
  auto f = chemin(0, 0, {new ligneNode(6000, 6000)});
  EXPECT_TRUE(touche(*f, 3000, 3000));
  // 30 units off along x is only about 21 from the diagonal, measured at right angles.
  EXPECT_TRUE(touche(*f, 3030, 3000));
  EXPECT_FALSE(touche(*f, 3000, 1000));   // inside the frame, far from the line
  // This point lies on the line's extension, about 1414 past its end, so distance to the infinite
  // line would not be enough.
  EXPECT_FALSE(touche(*f, 7000, 7000));   // beyond the end
}

TEST(TformeDessinHit, CirclesAndDiscs) {
  const std::int32_t h = demi_taille_point_controle;
  auto cercle = chemin(5000, 5000, {new cercleNode(1000, 0)});
  auto disque = chemin(5000, 5000, {new cercleNode(1000, 0), new polyNode(0, 0)});
  // Circles get a wider margin than the thin segments above, and here the test takes it from the
  // larger of the control point size and 220.
  const std::int32_t tol = std::max(2 * h, 220);
  EXPECT_TRUE(touche(*cercle, 6000 + tol, 5000));
  EXPECT_FALSE(touche(*cercle, 6000 + tol + 2, 5000));
  // The centre misses because an open circle answers on its outline alone; the closing polyNode is
  // what makes the inside of the disc answer.
  EXPECT_FALSE(touche(*cercle, 5000, 5000));
  EXPECT_TRUE(touche(*disque, 5000, 5000));
  double d = 0;
  EXPECT_TRUE(cercle->Is_selection(TPoint{5000, 4100}, d));
  // The distance is to the outline, not to the centre: the point is 900 above the centre of a
  // circle of radius 1000, which leaves 100.
  EXPECT_DOUBLE_EQ(d, 100);
}

TEST(TformeDessinHit, SelectionCodes) {
  auto f = chemin(1000, 1000, {new ligneNode(2000, 0), new ligneNode(2000, 2000), new ligneNode(0, 2000)});
  // d is passed by reference and set back to a huge value before each further query, so no case
  // depends on the distance left by the one before.
  double d = 1e30;
  // On a node: the node code, the distance to the nearest node.
  EXPECT_EQ(f->Sur_selection(TPoint{3000, 1000}, outil_fleche, d), TSur_point_ligne);
  EXPECT_DOUBLE_EQ(d, 0);
  d = 1e30;
  // Away from the middle (whose handle answers first) and from the corners.
  auto ligne = chemin(0, 0, {new ligneNode(4000, 0)});
  EXPECT_EQ(ligne->Sur_selection(TPoint{1000, 30}, outil_fleche, d), TSur_total);
  // A rounded rectangle's corner handle (origin x, origin y + radius) gives
  // the code the arrow tool drags the radius with; its outline elsewhere
  // the outline's code.
  std::unique_ptr<Tforme_dessin> rectarond(Tforme_dessin::create_rectarond(1000, 1000, 4000, 3000, 600));
  d = 1e30;
  // 1600 is 1000 + 600, one radius in from the corner on both axes; the extra half of
  // demi_taille_marqueur puts the click off the handle's centre but still on it.
  EXPECT_EQ(rectarond->Sur_selection(TPoint{1600, 1600 + demi_taille_marqueur / 2}, outil_fleche, d), TSur_rectarond);
  d = 1e30;
  EXPECT_EQ(rectarond->Sur_selection(TPoint{3000, 2500}, outil_fleche, d), TSur_courbe);
}

TEST(TformeDessinHit, MeasuresAndLookups) {
  auto f = chemin(100, 200, {new ligneNode(1000, 1000)});
  // Measured from the path's origin at 100, 200: offsets of 3 and 4 give 5.
  EXPECT_EQ(f->idistance(103, 204), 5);
  auto haut = chemin(0, 0, {new ligneNode(0, -1000)});
  // y grows downwards on the page, so a segment to y = -1000 points up and reads as 90 degrees.
  EXPECT_NEAR(haut->cherche_angle(), 90.0, 1e-9);
  auto deux = chemin(0, 0, {new ligneNode(0, -1000), new ligneNode(10, 10)});
  // The first segment is the same as in haut, but a path with more than one segment has no single
  // angle and gives 0.
  EXPECT_EQ(deux->cherche_angle(), 0.0);
  EXPECT_EQ(f->Get_index_element(nullptr), -1);
  EXPECT_EQ(f->Sur_spline(nullptr), -1);
  EXPECT_EQ(f->Get_index_element(f->elements->noeud(1)), 1);
  auto g = chemin(100, 200, {new ligneNode(1000, 1000)});
  auto h = chemin(100, 200, {new ligneNode(1000, 999)});
  EXPECT_TRUE(f->identique(g.get()));
  // One unit of difference in one node is enough to make two paths differ.
  EXPECT_FALSE(f->identique(h.get()));
  EXPECT_FALSE(f->identique(nullptr));
}

TEST(TformeDessinHit, OnlyAClosedPathTakesAFillByAClick) {
  auto ouvert = chemin(0, 0, {new ligneNode(2000, 0), new ligneNode(2000, 2000)});
  auto ferme = chemin(0, 0, {new ligneNode(2000, 0), new ligneNode(2000, 2000), new polyNode(0, 0)});
  TRect r{0, 0, 0, 0};
  // The click is right on the segment at x = 2000, so the refusal comes from the open outline and
  // not from a missed hit.
  EXPECT_FALSE(ouvert->set_painture(TPoint{2000, 1000}, 0x123456, r));
  // Inside the triangle, whose slanted side is x = y: at y = 1000 the inside runs from x = 1000 to
  // 2000.
  EXPECT_TRUE(ferme->set_painture(TPoint{1500, 1000}, 0x123456, r));
  EXPECT_EQ(ferme->brush1.lbColor, 0x123456u);
}

TEST(TformeDessinHit, InsertedEllipsesSkipTheFlatOne) {
  TCalque calque("Plan");
  auto boite = chemin(0, 0, {new ligneNode(3000, 0), new ligneNode(3000, 3000), new ligneNode(0, 3000),
                             new polyNode(0, 0)});
  const std::int32_t avant = calque.count();
  // Three are asked for and two arrive; the return value counts the ellipses really inserted, as
  // the layer's count confirms.
  EXPECT_EQ(boite->Inserer_des_ellipses(boite.get(), &calque, 3), 2);
  ASSERT_EQ(calque.count(), avant + 2);
  auto* premiere = static_cast<Tforme_dessin*>(calque.at(avant));
  auto* seconde = static_cast<Tforme_dessin*>(calque.at(avant + 1));
  EXPECT_EQ(premiere->x, boite->get_millieu_x());
  EXPECT_EQ(premiere->couleur_pinceau, Get_HLS_RGB(0, 0.5, 1));
  // The hue moves half a turn between the two, from 0 to 180. The pen is checked on the first
  // ellipse and the fill on the second.
  EXPECT_EQ(seconde->brush1.lbColor, Get_HLS_RGB(180, 0.5, 1));
}

// The approach marks of the selection: a straight path approaches a group
// through its members, as it approaches each of them alone.
TEST(TformeDessinHit, ASelectedLineApproachesTheMembersOfAGroup) {
  const bool bulles = trec_pref.bool_check_Afficher_les_bulles;
  trec_pref.bool_check_Afficher_les_bulles = -1;
  for (const bool groupe : {false, true}) {
    tcol_plan d;
    TCalque* c = d.calque(0);
    // release() gives up the unique_ptr's hold, otherwise the line would be destroyed at the end
    // of this statement while the layer still points to it.
    c->metalist::insert(chemin(0, 0, {new ligneNode(3000, 0)}).release());
    Tforme_dessin* ellipse = Tforme_dessin::create_ellipse(1500, 2500, 600);
    ASSERT_NE(ellipse->listtabpt, nullptr);
    if (groupe) {
      auto* g = new tforme_groupe(0, 0, 100, 100);
      g->groupe->insert(ellipse);
      // The group starts with a frame of 0, 0, 100, 100, unrelated to the ellipse, so calcul() has
      // to follow the insert to take the member in.
      g->calcul();
      c->metalist::insert(g);
    } else {
      c->metalist::insert(ellipse);
    }
    // Index 0 is the line, inserted first in both rounds; the ellipse or its group stays
    // unselected as the shape to be approached.
    c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
    metalist marques;
    Nombre_d_element_en_intersection_entre_la_selection(&d, nullptr, &marques);
    std::int32_t n = 0;
    // The list may hold marks of other types; the cast gives null for those, so only TD3Point
    // entries add 1.
    for (std::int32_t i = 0; i < marques.count(); ++i) n += dynamic_cast<TD3Point*>(marques.at(i)) != nullptr;
    EXPECT_GT(n, 0) << (groupe ? "in a group" : "alone");
  }
  trec_pref.bool_check_Afficher_les_bulles = bulles;
}
