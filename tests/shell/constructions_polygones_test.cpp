// "Combinaison" and "Inclusion" of two closed paths, and the figures on
// the nodes of a path and on a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/pascal_math.h"  // rnd
#include "platform/win/dialogs.h"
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

class ConstructionsPolygones : public figures::FiguresTest {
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
  // A closed polygon through the absolute points, selected.
  void polygone(std::vector<TPoint> p) {
    std::vector<TPoint> rel;
    for (std::size_t k = 1; k < p.size(); ++k) rel.push_back({p[k].x - p[0].x, p[k].y - p[0].y});
    rel.push_back({0, 0});
    auto* d = new Tforme_dessin(p[0].x, p[0].y);
    for (const TPoint& q : rel) d->elements->add_ligne(q.x, q.y);
    d->Add_poly();
    d->calcul();
    calque().metalist::insert(d);
    calque().addindex(calque().count() - 1);
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
};

using Pts = std::vector<TPoint>;

TEST_F(ConstructionsPolygones, LaCombinaisonDeDeuxLosanges) {
  struct Cas {
    std::int32_t decalage;  // of the second diamond, to the right
    Pts attendu;
  };
  const Cas cas[] = {
      {1000, {{0, 1000}, {1000, 0}, {1500, 500}, {2000, 0}, {3000, 1000}, {2000, 2000}, {1500, 1500}, {1000, 2000},
              {0, 1000}}},
      // The crossings fall on (1500.5, 500.5) and (1500.5, 1499.5): halves go to the even neighbour.
      {1001, {{0, 1000}, {1000, 0}, {1500, 500}, {2001, 0}, {3001, 1000}, {2001, 2000}, {1500, 1500}, {1000, 2000},
              {0, 1000}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.decalage);
    calque().vide_selection();
    calque().FreeAll();
    const std::int32_t d = c.decalage;
    polygone({{0, 1000}, {1000, 0}, {2000, 1000}, {1000, 2000}});
    polygone({{d, 1000}, {d + 1000, 0}, {d + 2000, 1000}, {d + 1000, 2000}});
    commande(9114);
    ASSERT_EQ(calque().count(), 3);
    EXPECT_EQ(absolus(2), c.attendu);
    EXPECT_EQ(selection(), std::vector<std::int32_t>{2});
    EXPECT_EQ(sans_le_temps(dernier_pas()), "Intersection");
  }
}

TEST_F(ConstructionsPolygones, LInclusionDUnCheminDansUnCarre) {
  // A is the first selected (entry 0): the one selected last here.
  polygone({{2000, 2000}, {3500, 3000}, {5000, 5000}, {2000, 5000}});
  polygone({{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
  commande(9155);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_EQ(absolus(2), (Pts{{2000, 2000}, {2000, 2000}, {3500, 3000}, {4000, 4000}}));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "L'inclusion");
}

// A long overlap is traced whole: B, of 1200 corners, lies inside A, and
// the walk along B keeps every one of them.
TEST_F(ConstructionsPolygones, LInclusionGardeUnLongContourEntier) {
  std::vector<TPoint> b;
  for (int k = 0; k < 1200; ++k) {
    const double t = k * 2 * std::numbers::pi / 1200;
    b.push_back({5000 + rnd(2000 * std::cos(t)), 5000 - rnd(2000 * std::sin(t))});
  }
  polygone(b);
  polygone({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}});
  commande(9155);
  ASSERT_EQ(calque().count(), 3);
  const Pts d = absolus(2);
  ASSERT_EQ(d.size(), 1201u);  // the start, then every corner of B
  EXPECT_EQ(std::vector<TPoint>(d.begin() + 1, d.end()), b);
}

// The walks that would never end by themselves end.
TEST_F(ConstructionsPolygones, LesMarchesSansFinSArretent) {
  // A wholly inside B.
  polygone({{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
  polygone({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}});
  commande(9155);
  // Axis-parallel sides.
  calque().vide_selection();
  calque().FreeAll();
  polygone({{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
  polygone({{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}});
  commande(9114);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_LE(absolus(2).size(), 1001u);
}

TEST_F(ConstructionsPolygones, LesFiguresSurUnCercle) {
  auto* c = new Tforme_dessin(0, 0);
  c->elements->add_cercle(1000);
  c->calcul();
  calque().metalist::insert(c);
  calque().addindex(0);
  commande(9952);
  EXPECT_EQ(absolus(1), (Pts{{707, -707}, {-707, -707}, {-707, 707}, {707, 707}, {707, -707}}));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Ajouter un carré à l'intérieur de ce cercle");

  platform::script_answer(ScriptedAnswer::button(IDYES));
  commande(9902);
  ASSERT_EQ(calque().count(), 12);
  for (std::int32_t n = 10; n >= 1; --n) {
    TForme* f = calque().forme(2 + 10 - n);
    EXPECT_EQ(absolus(2 + 10 - n)[1], (TPoint{100 * n, 0})) << n;
    EXPECT_EQ(f->brush1.lbColor, n % 2 == 1 ? 0u : 0x00FFFFu) << n;
  }
  commande(9695);
  EXPECT_EQ(calque().count(), 12 + 7);
}

TEST_F(ConstructionsPolygones, LesFiguresSurUnPoint) {
  chemin(5000, 5000, {});
  commande(9955);
  ASSERT_EQ(calque().count(), 4);
  EXPECT_EQ(absolus(1)[1], (TPoint{5567, 5000}));
  EXPECT_EQ(absolus(2), (Pts{{4320, 5000}, {5680, 5000}}));
  EXPECT_EQ(absolus(3), (Pts{{5000, 4320}, {5000, 5680}}));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Ajouter un nid d 'hirondelle");

  calque().vide_selection();
  calque().FreeAll();
  chemin(0, 0, {{1000, 400}});
  commande(9954);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(absolus(1), (Pts{{500, 200}}));
  EXPECT_EQ(calque().forme(1)->couleur_pinceau, 0xFF0000u);

  calque().vide_selection();
  calque().FreeAll();
  chemin(0, 0, {{1000, 0}, {2000, 500}});
  platform::script_answer(ScriptedAnswer::button(IDNO));
  commande(9674);
  ASSERT_EQ(calque().count(), 4);
  EXPECT_EQ(absolus(1).size(), 14u);
  EXPECT_EQ(absolus(1).front(), (TPoint{1134, 0}));
}

}  // namespace
