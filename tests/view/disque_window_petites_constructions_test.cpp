// The small constructions on the selection, run through the drawing
// window's dispatch: the polygon of the midpoints, the centre of three
// points, a path's end joined to its start and the page fit of a path.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/calque.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/process.h"  // launch_log
#include "platform/win/dialogs.h"  // set_message_box_sink
#include "view/disque_window_fixture.h"

namespace {

std::vector<std::string> questions;
void noter(const char* texte, UINT) { questions.emplace_back(texte); }

class PetitesConstructions : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    questions.clear();
    // Every question is answered with its first button, Yes.
    platform::set_message_box_sink(&noter);
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    FenetreTest::TearDown();
  }
  tcol_plan& dessin() { return *fenetre->wmsg.col_dessin; }
  TCalque& calque() { return *dessin().calque_actif(); }
  std::int32_t pas() { return dessin().annuler_liste->count(); }
  std::string dernier_libelle() { return dessin().annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler; }
  Tforme_dessin* dernier() { return dynamic_cast<Tforme_dessin*>(calque().forme(calque().count() - 1)); }
  // A path through the absolute points; closed, it comes back to its start
  // and ends in a closing node, as the polygon tool draws it.
  Tforme_dessin* chemin(const std::vector<TPoint>& p, bool ferme, std::uint32_t fond) {
    calque().Ds_Start_path(p[0].x, p[0].y);
    for (std::size_t i = 1; i < p.size(); ++i) calque().Ds_Add_ligne(p[i].x - p[0].x, p[i].y - p[0].y);
    if (ferme) {
      calque().Ds_Add_ligne(0, 0);
      calque().Ds_Close_path();
    }
    calque().Ds_Set_Fill_color(fond);
    calque().Ds_Add_ce_chemin();
    return dernier();
  }
  void selectionner(std::initializer_list<TForme*> formes) {
    calque().vide_selection();
    for (TForme* f : formes) calque().ajoute_l_index_i_ssi_il_ny_est_pas(calque().IndexOf(f));
  }
  // The absolute points of a path's nodes.
  using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;
  static Points points(Tforme_dessin* d) {
    Points v;
    for (std::int32_t i = 0; i < d->elements->count(); ++i)
      v.emplace_back(d->elements->noeud(i)->x + d->x, d->elements->noeud(i)->y + d->y);
    return v;
  }
};

TEST_F(PetitesConstructions, MidpointPolygonOfAClosedAndAnOpenPath) {
  Tforme_dessin* t = chemin({{0, 0}, {4000, 0}, {0, 2000}}, true, RGB(10, 200, 30));
  selectionner({t});
  const std::int32_t avant = pas(), n = calque().count();
  commande(10229);
  ASSERT_EQ(calque().count(), n + 1);
  Tforme_dessin* m = dernier();
  // The medial triangle, closed back on its start, filled like the
  // triangle and stroked in its inverted fill colour.
  EXPECT_EQ(points(m), (Points{{2000, 0}, {2000, 1000}, {0, 1000}, {2000, 0}}));
  EXPECT_EQ(m->brush1.lbColor, RGB(10, 200, 30));
  EXPECT_EQ(m->couleur_pinceau, RGB(10, 200, 30) ^ 0xFFFFFFu);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(dernier_libelle().find("Le triangle inscrit, "), std::string::npos) << dernier_libelle();

  // An open polyline: an open path through the midpoints, the fill colour copied.
  Tforme_dessin* o = chemin({{0, 0}, {2000, 0}, {2000, 2000}}, false, RGB(1, 2, 3));
  selectionner({o});
  commande(10229);
  Tforme_dessin* p = dernier();
  ASSERT_NE(p, o);
  EXPECT_EQ(points(p), (Points{{1000, 0}, {2000, 1000}}));
  EXPECT_EQ(p->brush1.lbColor, RGB(1, 2, 3));
  EXPECT_FALSE(p->is_fermer());

  // A circle: its own inscribed equilateral triangle, without the
  // midpoints' step.
  calque().Ds_Start_path(5000, 5000);
  calque().Ds_Add_cercle_elem(1000);
  calque().Ds_Add_ce_chemin();
  Tforme_dessin* cercle = dernier();
  ASSERT_TRUE(cercle->is_un_cercle());
  selectionner({cercle});
  const std::int32_t pas_avant = pas(), elements = calque().count();
  commande(10229);
  EXPECT_GT(calque().count(), elements);
  ASSERT_GT(pas(), pas_avant);
  EXPECT_EQ(dernier_libelle().find("Le triangle inscrit"), std::string::npos) << dernier_libelle();
}

// In help mode the midpoint polygon opens its help page and does nothing else.
TEST_F(PetitesConstructions, HelpModeOpensTheEffectsPageOnly) {
  Tforme_dessin* t = chemin({{0, 0}, {4000, 0}, {0, 2000}}, true, RGB(10, 200, 30));
  selectionner({t});
  const std::int32_t avant = pas(), n = calque().count();
  platform::clear_launch_log();
  fenetre->Set_aide(true);
  commande(10229);
  EXPECT_FALSE(fenetre->Aide());
  EXPECT_EQ(calque().count(), n);
  EXPECT_EQ(pas(), avant);
  const auto log = platform::launch_log();
  ASSERT_FALSE(log.empty());
  const std::string& p = log.back().parameters;
  const std::string fin = "orveldraw.chm::me_effets.htm";
  EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
}

TEST_F(PetitesConstructions, CentreOfThreePointsAndItsCircles) {
  calque().Ds_Add_Plot(0, 0, 0);
  TForme* a = calque().forme(calque().count() - 1);
  calque().Ds_Add_Plot(3000, 0, 0);
  TForme* b = calque().forme(calque().count() - 1);
  calque().Ds_Add_Plot(0, 3000, 0);
  TForme* c = calque().forme(calque().count() - 1);
  Tforme_dessin* deux = chemin({{0, 0}, {100, 100}}, false, 0);
  // An element of two nodes among the three: nothing, and no question.
  selectionner({a, b, deux});
  const std::int32_t avant = pas(), n = calque().count();
  commande(10114);
  EXPECT_EQ(calque().count(), n);
  EXPECT_EQ(pas(), avant);
  EXPECT_TRUE(questions.empty());

  selectionner({a, b, c});
  commande(10114);
  ASSERT_EQ(questions, std::vector<std::string>{"Voulez vous ajouter les cercles de constructions ?"});
  // The point at the centre, then a circle about each point through it.
  ASSERT_EQ(calque().count(), n + 4);
  auto* centre = dynamic_cast<Tforme_dessin*>(calque().forme(n));
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->x, 1000);
  EXPECT_EQ(centre->y, 1000);
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_libelle().find("Trouver le millieu de ces trois points") != std::string::npos, true)
      << dernier_libelle();
}

TEST_F(PetitesConstructions, JoiningTheEndToTheStartAndFittingAPathToThePage) {
  Tforme_dessin* d = chemin({{500, 500}, {2500, 500}, {2500, 2500}}, false, 0);
  selectionner({d});
  const std::int32_t noeuds = d->elements->count(), avant = pas();
  commande(39);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Voulez-vous ajouter une ligne réponse Oui ou une spline réponse Non ?");
  ASSERT_EQ(d->elements->count(), noeuds + 1);
  const TestNode* fin = d->elements->noeud(noeuds);
  EXPECT_EQ(typeid(*fin), typeid(ligneNode));
  EXPECT_EQ(fin->x, 0);
  EXPECT_EQ(fin->y, 0);
  EXPECT_EQ(pas(), avant + 1);

  // A path is not fitted, yet the step "Agrandir" is recorded.
  const Points avant_ajuste = points(d);
  commande(10237);
  EXPECT_EQ(points(d), avant_ajuste);
  ASSERT_EQ(pas(), avant + 2);
  EXPECT_NE(dernier_libelle().find("Agrandir"), std::string::npos) << dernier_libelle();
}

}  // namespace
