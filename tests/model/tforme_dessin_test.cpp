// The general path shape: construction, the decision of calcul to keep
// point arrays, closing and opening, the automatic mirror image, the arrow
// strokes and the copy.

#include <gtest/gtest.h>

#include <algorithm>  // find
#include <cmath>      // M_PI
#include <memory>
#include <string>
#include <vector>

#include "model/aplatissement.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"

namespace {

// A path shape without effects or stroke, the nodes given after the start node.
std::unique_ptr<Tforme_dessin> chemin(std::int32_t x, std::int32_t y, std::vector<TestNode*> noeuds = {}) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->avec_bordure = false;
  f->mode_tracer = TDM_Ligne;
  f->epaisseur = f->epaisseur_went = 0;
  for (TestNode* n : noeuds) f->elements->insert(n);
  f->calcul();
  return f;
}

std::unique_ptr<Tforme_dessin> propre(Tforme_dessin* f) { return std::unique_ptr<Tforme_dessin>(f); }

std::vector<T2DPOINT> points(const Tforme_dessin& f, std::int32_t i = 0) {
  auto* t = dynamic_cast<o_tabpt*>(f.listtabpt->at(i));
  return t ? std::vector<T2DPOINT>(t->tab, t->tab + t->Npt) : std::vector<T2DPOINT>{};
}

// Replaces the shape's arrays by one open array of the given points.
void un_tableau(Tforme_dessin& f, const std::vector<T2DPOINT>& p) {
  f.listtabpt = std::make_unique<o_listtabpt>();
  f.listtabpt->ajoute(std::uint16_t(p.size()), 0, p.data(), nullptr);
}

}  // namespace

// T2DPOINT lives in the global namespace: so must its comparison.
static bool operator==(const T2DPOINT& a, const T2DPOINT& b) { return a.x == b.x && a.y == b.y; }

TEST(TformeDessin, NewShapeHoldsOneMoveNodeAtTheOrigin) {
  Tforme_dessin f(300, 400);
  ASSERT_EQ(f.elements->count(), 1);
  EXPECT_TRUE(dynamic_cast<pointNode*>(f.elements->at(0)));
  EXPECT_EQ(f.Getx(), 300);
  EXPECT_EQ(f.Gety(), 400);
  EXPECT_EQ(f.cotation.couleur_de_la_tangente, 65280u);
  EXPECT_EQ(f.cotation.integer_tangente_diametre, 3);
  EXPECT_STREQ(f.angle_cotation.logfont.lfFaceName, "Arial");
}

TEST(TformeDessin, EllipseOfRadius500) {
  auto f = propre(Tforme_dessin::create_ellipse(1000, 1000, 500));
  ASSERT_EQ(f->elements->count(), 3);
  EXPECT_EQ(f->elements->noeud(1)->x, 500);
  EXPECT_TRUE(f->un_cercle_remplit());
  EXPECT_DOUBLE_EQ(f->calcul_rayon(), 500);
  EXPECT_DOUBLE_EQ(f->calcul_diametre(), 1000);
  EXPECT_DOUBLE_EQ(f->calcul_surface(), M_PI * 500 * 500);
  EXPECT_DOUBLE_EQ(f->calcul_perimetre(), 1000 * M_PI);
  EXPECT_DOUBLE_EQ(f->get_rayon(), 500);
}

TEST(TformeDessin, RectangleIsClosedWithPointArrays) {
  auto f = propre(Tforme_dessin::create_rectangle(0, 0, 100, 50));
  ASSERT_EQ(f->elements->count(), 6);
  ASSERT_TRUE(f->listtabpt);
  EXPECT_EQ(f->Listage().rfind("Dessin:0:0 >6 éléments Fermer ", 0), 0u) << f->Listage();
  EXPECT_TRUE(f->is_fermer());
  EXPECT_FALSE(f->fermable());
}

TEST(TformeDessin, RoundedRectangleSpansItsSidesPlusTheRadius) {
  auto f = propre(Tforme_dessin::create_rectarond(1000, 2000, 400, 300, 100));
  EXPECT_EQ(f->x, 1100);
  EXPECT_EQ(f->elements->count(), 10);
  const auto p = points(*f);
  std::int32_t minx = 1 << 30, maxx = -(1 << 30), miny = 1 << 30, maxy = -(1 << 30);
  for (const T2DPOINT& q : p) {
    minx = std::min(minx, q.x), maxx = std::max(maxx, q.x);
    miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
  }
  EXPECT_EQ(minx, 1000);
  EXPECT_EQ(maxx, 1000 + 400 + 200);
  EXPECT_EQ(miny, 2000);
  EXPECT_EQ(maxy, 2000 + 300 + 100);
}

TEST(TformeDessin, OpenPolylineKeepsNoArraysUntilAnEffectNeedsThem) {
  auto f = chemin(1000, 1000, {new ligneNode(500, 0), new ligneNode(500, 300)});
  EXPECT_FALSE(f->listtabpt);
  f->epaisseur = 20;
  f->epaisseur_went = 40;
  f->calcul();
  EXPECT_EQ(f->rect.left, 960);
  EXPECT_EQ(f->rect.right, 1540);
  EXPECT_EQ(f->rect.bottom, 1340);
  f->rec_mirroir.activer = true;
  f->calcul();
  EXPECT_TRUE(f->listtabpt);
  f->rec_mirroir.activer = false;
  f->calcul();
  EXPECT_FALSE(f->listtabpt);

  // A vertical line without stroke still has a box one twip wide.
  auto v = chemin(0, 0, {new ligneNode(0, 800)});
  EXPECT_EQ(v->rect.right - v->rect.left, 1);
}

TEST(TformeDessin, OpeningAndClosing) {
  auto f = propre(Tforme_dessin::create_rectangle(0, 0, 100, 50));
  f->epaisseur = 0;
  f->ouvrir_dessin(-1);
  EXPECT_EQ(f->elements->count(), 5);
  EXPECT_EQ(f->epaisseur, 1);
  EXPECT_FALSE(f->is_fermer());
  EXPECT_TRUE(f->fermable());
  f->fermer_dessin();
  EXPECT_EQ(f->elements->count(), 6);

  // An assembled path whose last node is not a closing node loses nothing.
  auto a = chemin(0, 0, {new ligneNode(10, 0), new ligneNode(10, 10), new polyNode(0, 0), new pointNode(50, 50),
                         new ligneNode(60, 50)});
  a->ouvrir_dessin(-1);
  EXPECT_EQ(a->elements->count(), 6);

  EXPECT_FALSE(chemin(0, 0, {new ligneNode(100, 0)})->fermable());
  EXPECT_TRUE(chemin(0, 0, {new cercleNode(100, 0)})->fermable());
}

TEST(TformeDessin, AutomaticMirrorImageExistsOnlyInTheArrays) {
  // Mirrored about the horizontal line through the last node (y = 100).
  auto f = chemin(0, 0, {new ligneNode(100, 0), new ligneNode(200, 100)});
  f->symetrie_vertical_auto = true;
  f->calcul();
  EXPECT_EQ(f->elements->count(), 3);
  EXPECT_EQ(points(*f), (std::vector<T2DPOINT>{{0, 0}, {100, 0}, {200, 100}, {100, 200}, {0, 200}}));
  // Closed: the mirror goes before the closing node, which stays last.
  auto g = chemin(0, 0, {new ligneNode(100, 0), new ligneNode(200, 100), new polyNode(0, 0)});
  g->symetrie_horizontal_auto = true;
  g->calcul();
  EXPECT_EQ(g->elements->count(), 4);
  EXPECT_TRUE(dynamic_cast<polyNode*>(g->elements->at(3)));
  const auto p = points(*g);
  EXPECT_EQ(std::vector<T2DPOINT>(p.begin(), p.begin() + 5),
            (std::vector<T2DPOINT>{{0, 0}, {100, 0}, {200, 100}, {300, 0}, {400, 0}}));
}

TEST(TformeDessin, ArrowStrokeWidensThenNarrowsToTheHead) {
  auto f = chemin(0, 0);
  std::vector<T2DPOINT> p;
  for (int i = 0; i <= 10; ++i) p.push_back({i * 100, 0});
  un_tableau(*f, p);
  f->Calcul_Flecher();
  ASSERT_EQ(f->listtabpt->count(), 1);
  const auto o = points(*f);
  // L = 900 over the segments but the last, the head at two thirds (500):
  // a band 31.9 wide there, widened by two thirds into barbs of 53.
  EXPECT_EQ(o.front(), (T2DPOINT{100, -6}));
  EXPECT_NE(std::find(o.begin(), o.end(), T2DPOINT{500, -53}), o.end());
  EXPECT_NE(std::find(o.begin(), o.end(), T2DPOINT{500, 53}), o.end());
  EXPECT_NE(std::find(o.begin(), o.end(), T2DPOINT{800, 0}), o.end());
  EXPECT_EQ(o.back(), o.front());
}

TEST(TformeDessin, ArrowStrokeWithoutHeadIsAWideningBand) {
  auto f = chemin(0, 0);
  // The last counted segment holds more than a third of the length.
  un_tableau(*f, {{0, 0}, {100, 0}, {200, 0}, {1000, 0}, {1100, 0}});
  f->Calcul_Flecher();
  EXPECT_EQ(points(*f), (std::vector<T2DPOINT>{{100, -7}, {200, -14}, {200, 14}, {100, -7}}));
}

TEST(TformeDessin, ArrowStrokesLeaveShortArraysUnchanged) {
  for (const auto& p : {std::vector<T2DPOINT>{{0, 0}}, std::vector<T2DPOINT>{{0, 0}, {100, 0}},
                        std::vector<T2DPOINT>{{0, 0}, {100, 0}, {200, 50}}}) {
    auto f = chemin(0, 0);
    un_tableau(*f, p);
    f->Calcul_Flecher();
    EXPECT_EQ(points(*f), p);
    f->Calcul_Flecher_Rigide();
    EXPECT_EQ(points(*f), p);
  }
}

TEST(TformeDessin, RigidArrowIsOneClosedOutline) {
  auto f = chemin(0, 0);
  un_tableau(*f, {{0, 0}, {800, 0}, {1600, 0}, {2400, 0}, {3200, 0}, {4000, 0}});
  f->Calcul_Flecher_Rigide();
  const auto o = points(*f);
  ASSERT_GT(o.size(), 4u);
  EXPECT_EQ(o.front(), o.back());
  auto* t = dynamic_cast<o_tabpt*>(f->listtabpt->at(0));
  EXPECT_EQ(t->nw, 1);
}

TEST(TformeDessin, CloneCopiesNodesAndDimensionButNotSymmetries) {
  auto f = chemin(10, 20, {new ligneNode(100, 0), new ligneNode(100, 100)});
  f->cotation.cota_taille = 321;
  f->symetrie_vertical_auto = true;
  f->angle_cotation.distance = 77;
  f->couleur_pinceau = RGB(1, 2, 3);
  auto c = std::unique_ptr<Tforme_dessin>(static_cast<Tforme_dessin*>(f->Clone()));
  EXPECT_EQ(c->elements->count(), 3);
  EXPECT_EQ(c->elements->noeud(2)->y, 100);
  EXPECT_EQ(c->cotation.cota_taille, 321);
  EXPECT_EQ(c->couleur_pinceau, RGB(1, 2, 3));
  EXPECT_FALSE(c->symetrie_vertical_auto);
  EXPECT_EQ(c->angle_cotation.distance, 0);
}

TEST(TformeDessin, BuildingAndEmptyingThePath) {
  auto f = chemin(1000, 2000);
  f->Add_segment(TPoint{1500, 2100});  // absolute: a spline node relative to the origin
  f->Add_spline(TPoint{10, 20});       // already relative
  f->Add_point(TPoint{7, 8});
  ASSERT_EQ(f->elements->count(), 4);
  EXPECT_TRUE(dynamic_cast<splineNode*>(f->elements->at(1)));
  EXPECT_EQ(f->elements->noeud(1)->x, 500);
  EXPECT_EQ(f->elements->noeud(2)->y, 20);
  EXPECT_EQ(f->elements->noeud(3)->x, 7);
  f->Flush();
  EXPECT_EQ(f->elements->count(), 1);
  // A path without any node still gets a box at its origin.
  f->elements->FreeAll();
  f->calcul();
  EXPECT_EQ(f->rect.left, 1000);
  EXPECT_EQ(f->rect.right, 1001);
  EXPECT_TRUE(f->vide());
}
