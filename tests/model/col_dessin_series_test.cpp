// Series of figures on a construction segment: six circles on the circle
// of the segment with their hues (the segment deleted), the spiral's radii
// and places, the target's 51° sectors and concentric rings, the cylinder's
// 53 lines and a width whose step would be 0, and one golden sheet (GDI,
// exact).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/hls_rvb.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/noeuds_chemin.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "attributs_de_depart.h"  // the drawing attributes before any test

namespace {

using Pt = std::pair<int, int>;

// The far end is given relative to (x, y), so the segment runs from (x, y) to (x + dx, y + dy).
// calcul() comes after the line is added, since it has to work on the finished path.
Tforme_dessin* segment(int x, int y, int dx, int dy) {
  auto* d = new Tforme_dessin(x, y);
  d->elements->add_ligne(dx, dy);
  d->calcul();
  return d;
}

// The cast is unchecked: index i must hold a path element, as it does for the segments and figures
// of these tests.
Tforme_dessin* chemin(const TCalque& c, int i) { return static_cast<Tforme_dessin*>(c.at(i)); }

// Node places are offsets from the element's own x and y, not places on the sheet.
Pt noeud(const Tforme_dessin* d, int i) { return {d->elements->noeud(i)->x, d->elements->noeud(i)->y}; }

COLORREF hls(double h) {
  COLORREF c = 0;
  hls_to_tcolorref(h, 0.5, 1, c);
  return c;
}

class Series : public document::DocumentTest {
 protected:
  // The base fixture is set up first, then the starting drawing attributes are put back, so that
  // settings changed by an earlier test cannot alter the figures made here.
  void SetUp() override {
    DocumentTest::SetUp();
    document::attributs_de_depart().remettre();
  }
};

TEST_F(Series, SixCirclesOnTheSegmentsCircle) {
  TCalque c("c");
  c.metalist::insert(segment(1000, 2000, 1000, 0));
  c.tout_selectionner();
  c.Ajouter_la_repartition_des_cercles(6, 10, TDF_cercle);
  ASSERT_EQ(c.count(), 6);  // the segment is gone
  EXPECT_EQ(c.count_sel(), 6);
  for (int g = 0; g < 6; ++g) {
    SCOPED_TRACE(g);
    // The segment is a diameter: centre (1500, 2000), radius 500. Figure g sits at g times 60°,
    // and the sine is subtracted because y grows downwards. For g = 1 the centre is (1750, 1567).
    const double a = g * M_PI / 3;
    const Tforme_dessin* f = chemin(c, g);
    EXPECT_EQ(f->x, 1500 + int(std::lround(500 * std::cos(a))));
    EXPECT_EQ(f->y, 2000 - int(std::lround(500 * std::sin(a))));
    // The 10 is a percentage of the segment's length: 10 % of 1000 gives a radius of 100.
    EXPECT_EQ(noeud(f, 1), Pt(100, 0));
    EXPECT_EQ(f->brush1.lbColor, hls(60.0 * g));
  }
  // Squares: four sides of the same length, closed.
  TCalque d("d");
  d.metalist::insert(segment(0, 0, 1000, 0));
  d.tout_selectionner();
  d.Ajouter_la_repartition_des_cercles(4, 20, TDF_carre);
  ASSERT_EQ(d.count(), 4);
  EXPECT_EQ(chemin(d, 0)->elements->count(), 6);
  // The fourth side ends at node 4, back on the starting offset.
  EXPECT_EQ(noeud(chemin(d, 0), 4), Pt(0, 0));
}

TEST_F(Series, SpiralRadiiAndPlaces) {
  TCalque c("c");
  c.metalist::insert(segment(0, 0, 800, 0));
  c.tout_selectionner();
  c.ajouter_le_dessin_d_une_spirale(4, 4, TDF_cercle);
  // Unlike the circles above, the spiral keeps its segment at index 0, unselected, hence 1 + g
  // below.
  ASSERT_EQ(c.count(), 5);
  EXPECT_EQ(c.count_sel(), 4);
  // The radii are half the segment divided by 5, 4, 3 and 2; 400 / 3 gives 133.
  const int rayons[4] = {80, 100, 133, 200};
  // From the segment's middle (400, 0), each centre turns 90° further and lies 100 further out: in
  // place, 100 up, 200 left, 300 down.
  const Pt centres[4] = {{400, 0}, {400, -100}, {200, 0}, {400, 300}};
  for (int g = 0; g < 4; ++g) {
    SCOPED_TRACE(g);
    const Tforme_dessin* f = chemin(c, 1 + g);
    EXPECT_EQ(noeud(f, 1), Pt(rayons[g], 0));
    EXPECT_EQ(Pt(f->x, f->y), centres[g]);
    EXPECT_EQ(f->nom_de_la_forme(), "Spirale");
  }
}

TEST_F(Series, TargetSectorsAndRings) {
  TCalque c("c");
  c.metalist::insert(segment(0, 0, 600, 0));
  c.tout_selectionner();
  c.ajouter_le_dessin_d_une_cible(3, TDC_concentrique, false, false, 0);
  ASSERT_EQ(c.count(), 4);
  // Half of 600 is the outer radius, and three rings shrink it by 100 each, the largest inserted
  // first.
  const int rayons[3] = {300, 200, 100};
  const int teintes[3] = {360, 240, 120};
  for (int j = 0; j < 3; ++j) {
    COLORREF attendu = 0;
    ihls_to_tcolorref(teintes[j], 50, 100, attendu);
    EXPECT_EQ(noeud(chemin(c, 1 + j), 1), Pt(rayons[j], 0)) << j;
    EXPECT_EQ(chemin(c, 1 + j)->brush1.lbColor, attendu) << j;
  }
  TCalque d("d");
  d.metalist::insert(segment(0, 0, 600, 0));
  d.tout_selectionner();
  d.ajouter_le_dessin_d_une_cible(1, TDC_arc_de_cercle, true, true, 7);
  ASSERT_EQ(d.count(), 7);  // the base deleted
  const Tforme_dessin* dernier = chemin(d, 6);
  // Seven sectors take 360 / 7 = 51 whole degrees each, so the last runs from 306° to 357° and 3°
  // stay open. Its arc ends at offset (300, 16).
  const double fin = 357 * M_PI / 180;
  EXPECT_EQ(noeud(dernier, 2), Pt(int(std::lround(300 * std::cos(fin))), -int(std::lround(300 * std::sin(fin)))));
  EXPECT_EQ(dernier->rec_relief.angle, 332);  // 51 / 2 + 306, halves to even
  EXPECT_EQ(dernier->epaisseur, 50);
}

TEST_F(Series, CylinderLines) {
  struct Cas {
    const char* nom;
    int largeur;
    int lignes;
  };
  // Each count is twice the offsets plus one: 2 × 26 + 1 = 53. A fiftieth of 20 twips would be a
  // step of 0, so 1 is used, giving 11 offsets and 23 lines.
  const Cas cas[] = {{"1000 twips: step 20, 26 offsets", 1000, 53}, {"20 twips: step 1", 20, 23}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TCalque c("c");
    c.metalist::insert(segment(0, 0, 2000, 0));
    c.tout_selectionner();
    std::int32_t compteur = 0;
    c.dessiner_un_cylindre(TC_Extremiter_plane, k.largeur, compteur, 0x0000FF, 45);
    EXPECT_EQ(compteur, k.lignes);
    EXPECT_EQ(c.count(), 1 + k.lignes);
  }
  TCalque c("c");
  c.metalist::insert(segment(0, 0, 2000, 0));
  c.tout_selectionner();
  std::int32_t compteur = 0;
  c.dessiner_un_cylindre(TC_Extremiter_plane, 1000, compteur, 0x0000FF, 90);
  // The outermost line starts 500 below the axis and faces away from the light.
  EXPECT_EQ(Pt(chemin(c, 1)->x, chemin(c, 1)->y), Pt(0, 500));
  // The offset has no vertical part, so the line stays parallel to the axis, half the width of
  // 1000 away from it.
  EXPECT_EQ(noeud(chemin(c, 1), 1), Pt(2000, 0));
}

TEST_F(Series, GoldenSheet) {
  TCalque c("c");
  auto base = [&](int x, int y, int dx, int dy) {
    c.metalist::insert(segment(x, y, dx, dy));
    // The series are built from the selection, so the segment just inserted, last in the layer, is
    // the one selected.
    c.sel_ins_ab(c.pred_count(), c.pred_count());
  };
  base(200, 1000, 1200, 0);
  c.Ajouter_la_repartition_des_cercles(8, 15, TDF_losange);
  base(2200, 1000, 1000, 0);
  c.ajouter_le_dessin_d_une_spirale(16, 6, TDF_cercle);
  base(3800, 1000, 1600, 0);
  c.ajouter_le_dessin_d_une_cible(4, TDC_cercle_and_secteur, true, false, 8);
  base(800, 2500, 3000, 0);
  std::int32_t n = 0;
  // One base serves all three end shapes, because the cylinder leaves its segment in the layer.
  for (T_cylindre p : {TC_Extremiter_plane, TC_Extremiter_ronde_start, TC_Extremiter_conique_end})
    c.dessiner_un_cylindre(p, 800, n, 0x20A040, 30);
  document::feuille_doree(c, 600, 320, "model/col_dessin_series");
}

}  // namespace
