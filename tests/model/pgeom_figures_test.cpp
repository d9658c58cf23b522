// Figures generated from point arrays (wedges, rays, progressive lines,
// hooks, base lines, frames, colour wheel, stroke outline) and the thick
// outline of a dimension line.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "model/calque.h"
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_figures.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/contnrs.h"
#include "shell/wmain.h"  // wmain_services.calque_actif
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

using Pts = std::vector<T2DPOINT>;

class PgeomFigures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("pgeom"); }
  static void TearDownTestSuite() { dirs_.reset(); }
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
};

std::unique_ptr<o_tabpt> tableau(const Pts& p, std::int32_t nw, std::vector<std::int32_t> counts = {}) {
  if (nw == 1 && counts.empty()) counts = {std::int32_t(p.size())};
  return std::unique_ptr<o_tabpt>(o_tabpt::Create_tab(std::int32_t(p.size()), nw, p.empty() ? nullptr : p.data(),
                                                      counts.empty() ? nullptr : counts.data()));
}

Tforme_dessin* forme(metalist& l, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(l.at(i)); }

// The nodes of a path as absolute points, with the kind's first letter:
// "p" point, "l" line, "s" spline, "f" closing.
std::string noeuds(const Tforme_dessin& f) {
  std::string s;
  for (std::int32_t i = 0; i < f.elements->count(); ++i) {
    node* n = f.elements->at(i);
    const char* k = dynamic_cast<polyNode*>(n)     ? "f"
                    : dynamic_cast<ligneNode*>(n)  ? "l"
                    : dynamic_cast<splineNode*>(n) ? "s"
                    : dynamic_cast<pointNode*>(n)  ? "p"
                                                   : "?";
    auto* p = dynamic_cast<TSingle_point*>(n);
    s += std::string(k) + std::to_string(p->x + f.x) + "," + std::to_string(p->y + f.y) + " ";
  }
  return s;
}

const Pts kCarre{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};

TEST_F(PgeomFigures, WedgesOfASquareToItsCentre) {
  metalist l;
  tableau(kCarre, 1)->Genere_vecteur_pour_relier_au_centre(&l, RGB(0, 0, 255), false);
  ASSERT_EQ(l.count(), 4);
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(forme(l, i)->nom_de_la_forme(), "Quartier N° " + std::to_string(i + 1));
  EXPECT_EQ(noeuds(*forme(l, 0)), "p0,0 l100,0 l50,50 f0,0 ");
  EXPECT_EQ(noeuds(*forme(l, 2)), "p100,100 l0,100 l50,50 f100,100 ");
  EXPECT_EQ(forme(l, 0)->epaisseur, 1);
  EXPECT_EQ(forme(l, 0)->brush1.lbColor, forme(l, 0)->couleur_pinceau);

  // The mean point (with the repeated corner counted twice) and the wire
  // centroid give their own centres.
  metalist moyenne, gravite;
  tableau(kCarre, 1)->Positionnement_de_la_moyenne_des_points(&moyenne, 0, false);
  EXPECT_EQ(noeuds(*forme(moyenne, 0)), "p0,0 l100,0 l40,40 f0,0 ");
  EXPECT_EQ(tableau(kCarre, 1)->Genere_vecteur_pour_relier_au_centre_de_graviter(&gravite, 0, false), 0);
  EXPECT_EQ(noeuds(*forme(gravite, 0)), "p0,0 l100,0 l50,50 f0,0 ");

  // Equal points make no wedge; too few points make none at all.
  metalist rien;
  tableau({{5, 5}, {5, 5}, {5, 5}}, 1)->Genere_vecteur_pour_relier_au_centre_de_graviter(&rien, 0, false);
  tableau({{5, 5}}, 1)->Genere_vecteur_pour_relier_au_centre(&rien, 0, false);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 1));
  vide->Positionnement_de_la_moyenne_des_points(&rien, 0, true);
  EXPECT_EQ(rien.count(), 0);
}

TEST_F(PgeomFigures, WedgeColoursFollowTheEdgeDirection) {
  metalist l;
  tableau(kCarre, 1)->Genere_vecteur_pour_relier_au_centre(&l, RGB(0, 0, 255), true);
  EXPECT_EQ(forme(l, 0)->couleur_pinceau, RGB(255, 0, 0));  // rightward: hue 0
  // Without the rainbow: the given hue lit by |cos| of the direction, so a
  // horizontal edge is white and a vertical one black.
  metalist m;
  tableau(kCarre, 1)->Genere_vecteur_pour_relier_au_centre(&m, RGB(0, 0, 255), false);
  EXPECT_EQ(forme(m, 0)->couleur_pinceau, RGB(255, 255, 255));
  EXPECT_EQ(forme(m, 1)->couleur_pinceau, RGB(0, 0, 0));
}

TEST_F(PgeomFigures, RaysFadeWithTheirDistance) {
  metalist l;
  tableau({{0, 0}, {1000, 0}}, 0)->Genere_des_rayons(&l, 90, 500, 5, nullptr, 0, false, false, false);
  ASSERT_EQ(l.count(), 5);
  const int attendu[] = {204, 153, 102, 51, 0};
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(forme(l, i)->transparent, attendu[i]);
  EXPECT_EQ(noeuds(*forme(l, 0)), "p0,-100 l1000,-100 ");  // 90 degrees: up the screen
  metalist rien;
  tableau({{0, 0}}, 0)->Genere_des_rayons(&rien, 0, 10, 5, nullptr, 0, false, false, false);
  tableau({{0, 0}, {9, 9}}, 0)->Genere_des_rayons(&rien, 0, 10, 0, nullptr, 0, false, false, false);
  EXPECT_EQ(rien.count(), 0);
}

TEST_F(PgeomFigures, ProgressiveLineWidths) {
  const Pts p{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
  metalist l;
  tableau(p, 0)->Dessiner_une_ligne_progressive(&l, 100, 50, false, false, RGB(1, 2, 3));
  ASSERT_EQ(l.count(), 4);
  EXPECT_EQ(forme(l, 0)->epaisseur, 1 + 99 / 5);
  EXPECT_EQ(forme(l, 3)->epaisseur, 1 + 4 * 99 / 5);
  EXPECT_EQ(forme(l, 3)->epaisseur_seconde, 40);
  EXPECT_EQ(forme(l, 3)->epaisseur_went, forme(l, 3)->epaisseur);
  EXPECT_EQ(forme(l, 0)->couleur_pinceau, RGB(1, 2, 3));
  metalist r;
  tableau(p, 0)->Dessiner_une_ligne_progressive(&r, 100, 50, true, false, 0);
  EXPECT_EQ(r.count(), 4);
  EXPECT_EQ(forme(r, 0)->epaisseur, 100 - 99 / 5);
  // Symmetric: n = 5, half = 2; i = 1 is in the first half.
  metalist s;
  tableau(p, 0)->Dessiner_une_ligne_progressive(&s, 100, 50, false, true, 0);
  EXPECT_EQ(forme(s, 0)->epaisseur, 100 - 99 / 2);
  EXPECT_EQ(forme(s, 0)->epaisseur_seconde, 50 - 49 / 2);
  EXPECT_EQ(forme(s, 3)->epaisseur, 100 - 99 / 2);  // n - i = 1
  EXPECT_EQ(forme(s, 3)->epaisseur_seconde, 25);
}

TEST_F(PgeomFigures, HooksRebuildThePathFromThePoints) {
  const Pts p{{100, 100}, {200, 100}, {300, 100}, {400, 100}};
  Tforme_dessin chemin(100, 100);
  chemin.elements->insert(new ligneNode(5, 5));
  tableau(p, 0)->Dessiner_des_crochets(chemin.elements.get(), TD_Transform_rien);
  EXPECT_EQ(noeuds(chemin), "p100,100 p200,100 p300,100 p400,100 ");
  // Even points turned a quarter turn counter-clockwise by the length of
  // their segment: (200, 100) after a rightward 100 goes up to (200, 0).
  tableau(p, 0)->Dessiner_des_crochets(chemin.elements.get(), TD_Transform_pic);
  EXPECT_EQ(noeuds(chemin), "p100,100 l200,0 l300,100 l400,0 ");
  tableau(p, 0)->Dessiner_des_crochets(chemin.elements.get(), TD_Transform_Spline);
  EXPECT_EQ(noeuds(chemin), "p100,100 s200,0 s300,100 s400,0 ");
  // Rings: a move node starts each later ring and a closing node ends each.
  const Pts anneaux{{0, 0}, {10, 0}, {0, 0}, {50, 50}, {60, 50}, {50, 50}};
  tableau(anneaux, 2, {3, 3})->Dessiner_des_crochets(chemin.elements.get(), TD_Transform_rien);
  EXPECT_EQ(noeuds(chemin), "p100,100 p110,100 p100,100 f100,100 p150,150 p160,150 p150,150 f150,150 ");
}

TEST_F(PgeomFigures, OneShapePerRingOrOneForTheArray) {
  metalist l;
  tableau({{0, 0}, {10, 0}, {0, 0}, {50, 50}, {60, 50}, {50, 50}}, 2, {3, 3})->Afficher_chaque_segment(nullptr, &l, 0);
  ASSERT_EQ(l.count(), 2);
  EXPECT_EQ(noeuds(*forme(l, 1)), "p50,50 l60,50 l50,50 ");
  metalist m;
  tableau(kCarre, 1)->Afficher_chaque_segment(nullptr, &m, RGB(9, 9, 9));
  ASSERT_EQ(m.count(), 1);
  EXPECT_EQ(noeuds(*forme(m, 0)), "p0,0 l100,0 l100,100 l0,100 l0,0 f0,0 ");
  EXPECT_EQ(forme(m, 0)->brush1.lbColor, RGB(9, 9, 9));
  EXPECT_EQ(forme(m, 0)->cotation.debut, 0);
}

TEST_F(PgeomFigures, BaseLinesDropFromPointsWithNothingUnderThem) {
  TCalque v("v");
  tableau({{0, 0}, {50, 100}, {100, 0}}, 0)->Ajouter_des_droites_a_la_base(&v);
  ASSERT_EQ(v.count(), 3);
  EXPECT_EQ(noeuds(*forme(v, 0)), "p0,0 l0,100 ");
  EXPECT_EQ(noeuds(*forme(v, 1)), "p50,100 l50,100 ");
  EXPECT_EQ(noeuds(*forme(v, 2)), "p100,0 l100,100 ");
  EXPECT_EQ(forme(v, 2)->nom_de_la_forme(), "Ligne de base 3");
  // (50, 0) has the segment (0,100)-(100,100) under it: no line.
  TCalque c("c");
  tableau({{0, 100}, {100, 100}, {50, 0}}, 0)->Ajouter_des_droites_a_la_base(&c);
  EXPECT_EQ(c.count(), 2);
}

TEST_F(PgeomFigures, FramesSegmentsAndColourWheel) {
  TCalque cadres("c");
  tableau({{100, 200}, {0, 0}}, 0)->Les_encadrer(&cadres);
  ASSERT_EQ(cadres.count(), 1);
  EXPECT_EQ(noeuds(*forme(cadres, 0)), "p0,0 l100,0 l100,200 l0,200 l0,0 ");

  TCalque segments("s");
  tableau({{0, 0}, {100, 0}, {0, 0}, {100, 100}}, 0)->Decomposer_ce_cercle_en_segment(&segments);
  ASSERT_EQ(segments.count(), 1);
  EXPECT_EQ(noeuds(*forme(segments, 0)), "p0,0 l100,0 l100,100 l0,0 ");

  TCalque roue("r");
  tableau({{100, 0}, {0, -100}, {-100, 0}}, 0)->Cercle_colorimetrique(&roue, 0, 0);
  ASSERT_EQ(roue.count(), 2);
  EXPECT_EQ(noeuds(*forme(roue, 0)), "p100,0 l118,0 l0,-118 l0,-100 f100,0 ");
  EXPECT_EQ(forme(roue, 0)->couleur_pinceau, RGB(0, 255, 0));  // hue 1 x 360 / 3
  EXPECT_EQ(forme(roue, 0)->brush1.lbColor, RGB(0, 255, 0));

  // Many rings: neither frames nor wheel.
  TCalque rien("x");
  auto anneaux = tableau({{0, 0}, {10, 0}, {0, 0}, {50, 50}, {60, 50}, {50, 50}}, 2, {3, 3});
  anneaux->Les_encadrer(&rien);
  anneaux->Cercle_colorimetrique(&rien, 0, 0);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 0));
  vide->Decomposer_ce_cercle_en_segment(&rien);
  vide->Ajouter_des_droites_a_la_base(&rien);
  EXPECT_EQ(rien.count(), 0);
}

// The array's trail goes through a temporary path of its points (a repeated
// point dropped), in the given colour; an array of rings has none.
TEST_F(PgeomFigures, LuminousTrailOfAnArrayIsThePathOfItsPoints) {
  TCalque calque("l");
  bool fait = false;
  tableau({{0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}}, 0)
      ->Ajouter_chemin_lumineux(4, 100, &fait, &calque, TTM_xdeux, RGB(255, 0, 0), true);
  EXPECT_TRUE(fait);
  ASSERT_EQ(calque.count(), 4);
  for (std::int32_t i = 0; i < 4; ++i) {
    ASSERT_NE(forme(calque, i), nullptr);
    EXPECT_EQ(forme(calque, i)->couleur_pinceau, RGB(255, 0, 0));
    EXPECT_EQ(forme(calque, i)->elements->count(), 3) << "start, then one node per distinct further point";
  }
  EXPECT_EQ(forme(calque, 3)->y, -100) << "the widest copy lies square to the first segment";

  TCalque rien("r");
  fait = false;
  tableau({{0, 0}, {10, 0}, {0, 0}, {50, 50}, {60, 50}, {50, 50}}, 2, {3, 3})
      ->Ajouter_chemin_lumineux(4, 100, &fait, &rien, TTM_xdeux, RGB(255, 0, 0), true);
  EXPECT_FALSE(fait);
  EXPECT_EQ(rien.count(), 0);
}

TEST_F(PgeomFigures, StrokeOutlineGoesInTheActiveLayer) {
  TCalque actif("actif");
  wmain_services.calque_actif = [&] { return &actif; };
  tforme_color style(0, 0, 1, 1);
  style.epaisseur = 200;
  style.epaisseur_went = 100;
  tableau({{0, 0}, {1000, 0}, {2000, 0}}, 0)->Delimiter_le_tracer(&style);
  std::unique_ptr<o_tabpt> vide(o_tabpt::Create(0, 0));
  vide->Delimiter_le_tracer(&style);
  wmain_services.calque_actif = nullptr;
  ASSERT_EQ(actif.count(), 1);
  // Out along the left side, back along the right side, at half of
  // w(k) = the blend at step k of 2 from 200 to 100 (150 at the first
  // point, 100 at the second); the last return point takes the first
  // segment's direction reversed.
  EXPECT_EQ(noeuds(*forme(actif, 0)), "p0,-75 l1000,-50 l1000,50 l0,75 f0,-75 ");
}

TEST_F(PgeomFigures, DimensionOutlineReplacesTheListMembers) {
  // Twelve points along x: sides from point 5 to point 8, no caps.
  Pts p;
  for (std::int32_t i = 0; i < 12; ++i) p.push_back({100 * i, 0});
  auto t = tableau(p, 0);
  metalist l;
  l.insert(t.get());
  t->Cotation_tracer_special_is_avec_des_splines(&l, 10, 45, false, false);
  ASSERT_EQ(l.count(), 1);
  EXPECT_FALSE(l.list->OwnsObjects());
  std::unique_ptr<o_tabpt> contour(dynamic_cast<o_tabpt*>(l.at(0)));
  ASSERT_TRUE(contour);
  EXPECT_NE(contour.get(), t.get());
  EXPECT_EQ(contour->nw, 1);
  std::string s;
  for (std::int32_t i = 0; i < contour->Npt; ++i)
    s += std::to_string(contour->tab[i].x) + "," + std::to_string(contour->tab[i].y) + " ";
  EXPECT_EQ(s, "300,-10 500,-10 600,-10 700,-10 600,10 500,10 400,10 300,10 300,-10 ");
  l.list->Clear();

  // Eight points: only the caps. With theta 0 the tip is flat.
  Pts huit(p.begin(), p.begin() + 8);
  auto court = tableau(huit, 0);
  metalist c;
  court->Cotation_tracer_special_is_avec_des_splines(&c, 10, 0, true, false);
  ASSERT_EQ(c.count(), 1);
  std::unique_ptr<o_tabpt> cap(dynamic_cast<o_tabpt*>(c.at(0)));
  s.clear();
  for (std::int32_t i = 0; i < cap->Npt; ++i) s += std::to_string(cap->tab[i].x) + "," + std::to_string(cap->tab[i].y) + " ";
  EXPECT_EQ(s, "0,20 0,0 0,-20 0,20 ");
  c.list->Clear();

  // A closed array leaves the list as it was.
  auto ferme = tableau(kCarre, 1);
  metalist f;
  f.insert(ferme.release());
  dynamic_cast<o_tabpt*>(f.at(0))->Cotation_tracer_special_is_avec_des_splines(&f, 10, 45, true, true);
  EXPECT_EQ(f.count(), 1);
  EXPECT_TRUE(f.list->OwnsObjects());
}

}  // namespace
