// Cutting and prolonging segments, and the constructions on one segment,
// with the figures' own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/k_derodez.h"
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

class ConstructionsSegments : public figures::FiguresTest {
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
  Tforme_dessin* segment(TPoint a, TPoint b) { return chemin(a.x, a.y, {{b.x - a.x, b.y - a.y}}); }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
};

using Pts = std::vector<TPoint>;

TEST_F(ConstructionsSegments, DeuxSegmentsCoupesEnQuatreMorceaux) {
  // The selection's entry 0 is the first selected element: the one selected last here.
  segment({0, 2000}, {2000, 0});
  Tforme_dessin* f = segment({0, 0}, {2000, 2000});
  f->epaisseur = 40;
  commande(10222);
  ASSERT_EQ(calque().count(), 4);
  EXPECT_EQ(absolus(1), (Pts{{0, 0}, {1000, 1000}}));
  EXPECT_EQ(absolus(0), (Pts{{0, 2000}, {1000, 1000}}));
  EXPECT_EQ(absolus(2), (Pts{{1000, 1000}, {2000, 2000}}));
  EXPECT_EQ(absolus(3), (Pts{{1000, 1000}, {2000, 0}}));
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(calque().forme(i)->epaisseur, 40) << i;
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Combiner deux images");
}

TEST_F(ConstructionsSegments, DeuxSegmentsProlongesJusquaSeRencontrer) {
  struct Cas {
    TPoint r0, r1, q0, q1;  // R selected first
    TPoint I;
  };
  const Cas cas[] = {
      {{3000, 0}, {2000, 500}, {0, 0}, {1000, 500}, {1500, 750}},
      {{2000, 0}, {2000, 400}, {0, 1000}, {500, 1000}, {2000, 1000}},
      // The lines meet at (1500.5, 750.25): the half goes to the even neighbour.
      {{3001, 0}, {2001, 500}, {0, 0}, {1000, 500}, {1500, 750}},
  };
  for (const Cas& c : cas) {
    calque().vide_selection();
    calque().FreeAll();
    segment(c.q0, c.q1);
    segment(c.r0, c.r1);  // entry 0: selected first
    commande(9456);
    EXPECT_EQ(absolus(1), (Pts{c.r0, c.I}));
    EXPECT_EQ(absolus(0), (Pts{c.q0, c.I}));
    EXPECT_EQ(sans_le_temps(dernier_pas()), "Prolonger deux droite");
  }
}

TEST_F(ConstructionsSegments, SansRencontreRienNeChange) {
  segment({0, 0}, {1000, 0});
  segment({0, 500}, {1000, 500});
  commande(9456);  // two horizontal segments: nothing, no redraw
  EXPECT_EQ(pas(), 0);
  calque().vide_selection();
  calque().FreeAll();
  segment({0, 0}, {1000, 500});
  segment({0, 1000}, {1000, 1500});
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 9030
  commande(9456);
  EXPECT_EQ(absolus(1), (Pts{{0, 1000}, {1000, 1500}}));
  EXPECT_EQ(pas(), 0);
}

TEST_F(ConstructionsSegments, LesTraitsDUnePolyligneSeRejoignent) {
  chemin(0, 0, {{1000, 0}, {1500, 500}, {2000, 1500}});
  commande(9456);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(absolus(1), (Pts{{0, 0}, {1250, 0}, {2000, 1500}}));
  // A first pair that is parallel: the message, and nothing built.
  calque().vide_selection();
  calque().FreeAll();
  chemin(0, 0, {{1000, 0}, {1500, 500}, {2500, 500}, {3000, 1000}, {3500, 3000}});
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 9030
  commande(9456);
  EXPECT_EQ(calque().count(), 1);
}

TEST_F(ConstructionsSegments, LesDeuxDernieresLignesSontChoisies) {
  segment({0, 0}, {1000, 0});
  segment({0, 500}, {1000, 800});
  calque().vide_selection();
  commande(857);
  EXPECT_EQ(selection(), (std::vector<std::int32_t>{1, 0}));
}

TEST_F(ConstructionsSegments, SurUnSegmentDe800Twips) {
  Tforme_dessin* s = segment({1000, 1000}, {1800, 1000});
  commande(9908);  // the arrow
  EXPECT_EQ(absolus(0), (Pts{{1000, 1000}, {1000, 900}, {1800, 1000}, {1000, 1100}}));
  EXPECT_EQ(s->couleur_pinceau, 0xFF0000u);
  EXPECT_EQ(s->brush1.lbColor, 0x00FFFFu);

  calque().vide_selection();
  calque().FreeAll();
  segment({1000, 1000}, {1800, 1000});
  platform::script_answer(ScriptedAnswer::button(IDYES));  // the circle
  commande(9901);
  EXPECT_EQ(absolus(0), (Pts{{1000, 1000}, {1800, 1000}, {1400, 307}, {1000, 1000}}));
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(absolus(1), (Pts{{1400, 769}, {1862, 769}}));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "_DEGREES");

  calque().vide_selection();
  calque().FreeAll();
  segment({1000, 1000}, {1800, 1000});
  platform::script_answer(ScriptedAnswer::button(IDYES));  // the square
  platform::script_answer(ScriptedAnswer::button(IDNO));   // not selected
  commande(9906);
  ASSERT_EQ(calque().count(), 3);
  EXPECT_EQ(absolus(1), (Pts{{1400, 600}, {1400, 1400}}));
  EXPECT_EQ(absolus(2), (Pts{{1000, 1000}, {1400, 600}, {1800, 1000}, {1400, 1400}, {1000, 1000}}));
  EXPECT_EQ(selection(), std::vector<std::int32_t>{0});
}

// Halves go to the even neighbour: an arrow of 804 twips has its corners
// 100.5 twips off the segment, a diagonal of 801 twips ends 400.5 twips
// from the middle.
TEST_F(ConstructionsSegments, LesDemisVontAuVoisinPair) {
  segment({1000, 1000}, {1804, 1000});
  commande(9908);
  EXPECT_EQ(absolus(0), (Pts{{1000, 1000}, {1000, 900}, {1804, 1000}, {1000, 1100}}));

  calque().vide_selection();
  calque().FreeAll();
  segment({1000, 1000}, {1801, 1000});
  platform::script_answer(ScriptedAnswer::button(IDNO));  // no square
  platform::script_answer(ScriptedAnswer::button(IDNO));  // not selected
  commande(9906);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(absolus(1), (Pts{{1400, 600}, {1400, 1400}}));
}

// The rectangle on a segment as its diagonal: a new axis-aligned path from
// the segment's origin to its end, the segment unchanged; a single point
// has no end and is refused with 8915.
TEST_F(ConstructionsSegments, LeRectangleSurUneDiagonale) {
  segment({1000, 1000}, {1800, 1400});
  commande(9537);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(absolus(0), (Pts{{1000, 1000}, {1800, 1400}}));
  EXPECT_EQ(absolus(1), (Pts{{1000, 1000}, {1800, 1000}, {1800, 1400}, {1000, 1400}, {1000, 1000}}));
  EXPECT_EQ(dernier_pas(), "Le rectangle");

  calque().vide_selection();
  calque().FreeAll();
  chemin(500, 500, {});
  const std::int32_t avant = pas();
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8915
  commande(9537);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the message shown";
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(pas(), avant);
}

TEST_F(ConstructionsSegments, LaRegleEnPoucesEtEnCentimetres) {
  const t_coordonne avant = unite_affichage;
  struct Cas {
    t_coordonne unite;
    std::int32_t traits;
  };
  for (const Cas& c : {Cas{TCorrd_Pouce, 3 + 6 + 8}, Cas{TCorrd_Centimetre, 6 + 45}}) {
    unite_affichage = c.unite;
    calque().vide_selection();
    calque().FreeAll();
    Tforme_dessin* s = segment({0, 2000}, {2880, 2000});
    commande(9698);
    EXPECT_EQ(calque().count(), 1 + c.traits) << int(c.unite);
    EXPECT_EQ(absolus(0), (Pts{{0, 2000}, {2880, 2000}, {2880, 1520}, {0, 1520}, {0, 2000}}));
    EXPECT_EQ(absolus(1), (Pts{{0, 2000}, {0, 1520}}));  // the first tick points up
    EXPECT_EQ(sans_le_temps(dernier_pas()), "La réglette");
    (void)s;
  }
  unite_affichage = avant;
}

}  // namespace
