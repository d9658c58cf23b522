// The figures joining the origins of two or three selected paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/installer_les_dialogues.h"
#include "platform/win/dialogs.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tool_defaults.h"  // ppr
#include "model/wformes2.h"  // tforme_groupe
#include "view/rotation_precise.h"
#include "view/disque_window_figures_fixture.h"
#include "view/outils_fixture.h"  // operator== and PrintTo of TPoint

namespace {

// The label of the last undo step without the time a timed step adds.
std::string sans_le_temps(const std::string& t) { return t.substr(0, t.rfind(", ")); }
std::vector<std::int32_t> trie(std::vector<std::int32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

using platform::ScriptedAnswer;

class ConstructionsPoints : public figures::FiguresTest {
 protected:
  std::vector<TPoint> absolus(std::int32_t i) {
    auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(i));
    std::vector<TPoint> r;
    if (d == nullptr) return r;
    for (std::int32_t k = 0; k < d->elements->count(); ++k) {
      TestNode* n = d->elements->noeud(k);
      if (n != nullptr && typeid(*n) != typeid(polyNode)) r.push_back({d->x + n->x, d->y + n->y});
    }
    return r;
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
};


TEST_F(ConstructionsPoints, TroisPointsDonnentTriangleEtMilieux) {
  // Entries 0, 1, 2 in selection order: the last selected first here.
  chemin(0, 1000, {});
  chemin(2000, 0, {});
  chemin(0, 0, {});
  commande(9958);
  ASSERT_EQ(calque().count(), 4);
  EXPECT_EQ(absolus(3), (std::vector<TPoint>{{0, 0}, {2000, 0}, {0, 1000}, {0, 0}}));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Le triangle");
  // Midpoints answered No: three points and no undo step.
  const std::int32_t pas_avant = pas();
  platform::script_answer(ScriptedAnswer::button(IDNO));
  commande(9960);
  EXPECT_EQ(calque().count(), 7);
  EXPECT_EQ(absolus(4), (std::vector<TPoint>{{1000, 0}}));
  EXPECT_EQ(absolus(5), (std::vector<TPoint>{{1000, 500}}));
  EXPECT_EQ(absolus(6), (std::vector<TPoint>{{0, 500}}));
  EXPECT_EQ(pas(), pas_avant);
}

TEST_F(ConstructionsPoints, LePolygoneDeCinqPointsLeDitSansBlanc) {
  for (int i = 0; i < 5; ++i) chemin(i * 1000, (i % 2) * 1000, {});
  commande(10115);
  ASSERT_EQ(calque().count(), 6);
  EXPECT_EQ(absolus(5).size(), 6u);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Polygone");
  EXPECT_NE(status_.message.find("Connexion d'un polygone de 5Points"), std::string::npos);
}

TEST_F(ConstructionsPoints, DeuxSegmentsSeCoupentOuFontUnQuadrilatere) {
  struct Cas {
    TPoint f0, f1, l0, l1;
    std::int32_t ajoutes;  // by 9951
    const char* label;     // of 9956
  };
  const Cas cas[] = {
      {{0, 0}, {2000, 2000}, {0, 2000}, {2000, 0}, 1, "Dessiner un quadrilatère"},
      {{0, 1000}, {2000, 1000}, {0, 0}, {2000, 0}, 0, "Le rectangle"},
      {{500, 1000}, {2500, 1000}, {0, 0}, {2000, 0}, 0, "Dessiner un parallélépipède rectangle"},
  };
  for (const Cas& c : cas) {
    calque().vide_selection();
    calque().FreeAll();
    chemin(c.f0.x, c.f0.y, {{c.f1.x - c.f0.x, c.f1.y - c.f0.y}});
    chemin(c.l0.x, c.l0.y, {{c.l1.x - c.l0.x, c.l1.y - c.l0.y}});
    commande(9951);
    EXPECT_EQ(calque().count(), 2 + c.ajoutes) << c.label;
    if (c.ajoutes == 1) {
      EXPECT_EQ(absolus(2), (std::vector<TPoint>{{1000, 1000}}));
      calque().vide_selection();
      calque().addindex(0);
      calque().addindex(1);
    }
    commande(9956);
    EXPECT_EQ(sans_le_temps(dernier_pas()), c.label);
  }
}

// A group following a path: one undo step per point of the path's
// outline, the group back where it was at the end.
TEST_F(ConstructionsPoints, UnGroupeSuitLeChemin) {
  auto* g = new tforme_groupe(0, 0, 0, 0);
  auto* membre = new Tforme_dessin(100, 100);
  membre->elements->add_ligne(200, 0);
  membre->calcul();
  g->groupe->insert(membre);
  g->calcul();
  calque().metalist::insert(g);
  calque().addindex(0);
  Tforme_dessin* p = chemin(1000, 1000, {{1000, 0}, {1000, 1000}, {0, 0}});
  p->Add_poly();  // a closed path keeps its outline
  p->calcul();
  ASSERT_NE(p->get_listtabpt(), nullptr);
  auto* table = dynamic_cast<o_tabpt*>(p->get_listtabpt()->at_tab(0));
  ASSERT_NE(table, nullptr);
  const TRect avant = g->rect;
  const std::int32_t pas_avant = pas();
  commande(870);
  EXPECT_EQ(pas(), pas_avant + table->Npt);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Le déplacement successif");
  EXPECT_EQ(g->rect.left, avant.left);
  EXPECT_EQ(g->rect.top, avant.top);
}

// 9910 through the dispatch the dialogs install: the window's dialog
// answers 90°, the segment turns a quarter about its centre, one step with
// the literal label; Cancel changes nothing and records nothing.
TEST_F(ConstructionsPoints, LaRotationPreciseTourneLeCheminParLaDistribution) {
  installer_les_dialogues();
  const Trec_rotation axes = ppr.Rec_rotation;
  ppr.Rec_rotation.sur_z = -1;  // turns in the page's plane, as at start-up
  Tforme_dessin* d = chemin(1000, 1000, {{2000, 0}});
  static bool accepter = false;
  fenetre->demander_une_rotation_precise = [](TDisque_window&, Trotation_precise& r) {
    r.degres = 90;
    return accepter;
  };
  const TRect avant = d->rect;
  const std::int32_t pas_avant = pas();
  commande(9910);
  EXPECT_EQ(pas(), pas_avant);
  EXPECT_EQ(d->rect.right - d->rect.left, avant.right - avant.left);
  accepter = true;
  commande(9910);
  EXPECT_EQ(pas(), pas_avant + 1);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "La rotation 90° 0' 0''");
  EXPECT_LE(d->rect.right - d->rect.left, 20);  // now upright
  EXPECT_NEAR(d->rect.bottom - d->rect.top, 2000, 20);
  fenetre->demander_une_rotation_precise = nullptr;
  ppr.Rec_rotation = axes;
}

TEST_F(ConstructionsPoints, LeLibelleDeLaRotation) {
  Trotation_precise r;
  r.degres = 90;
  EXPECT_EQ(Texte_de_la_rotation(r), "La rotation 90° 0' 0''");
  r.en_degres = false;
  r.en_grades = true;
  r.grades = 2;
  r.centiemes = 50;
  EXPECT_EQ(Texte_de_la_rotation(r), "La rotation 2 Grades 0,50");
  r.grades = 1;
  r.centiemes = 100;
  EXPECT_EQ(Texte_de_la_rotation(r), "La rotation 1 Grade 2 Grades");
  EXPECT_NEAR(Angle_de_la_rotation(r), 1 * M_PI / 200 + M_PI / 180, 1e-12);
}

}  // namespace
