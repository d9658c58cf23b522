// The constructions on a selected segment, with the figures' own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/dialogs.h"
#include "view/couleur_de_creation.h"  // couleur_du_bouton_droit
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

class ConstructionsSegment : public figures::FiguresTest {
 protected:
  // The nodes of a path relative to its origin, closing nodes left out.
  static std::vector<TPoint> relatifs(TForme* f) {
    auto* d = dynamic_cast<Tforme_dessin*>(f);
    std::vector<TPoint> r;
    if (d == nullptr) return r;
    for (std::int32_t k = 0; k < d->elements->count(); ++k) {
      TestNode* n = d->elements->noeud(k);
      if (n != nullptr && typeid(*n) != typeid(polyNode)) r.push_back({n->x, n->y});
    }
    return r;
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)); }
};


// Each figure changes the selected segment of 800 (or 1000) twips along +x.
TEST_F(ConstructionsSegment, LesFiguresPrennentLeSegmentCommeCote) {
  struct Cas {
    std::int32_t id, longueur;
    std::vector<TPoint> attendu;
    const char* label;
  };
  const Cas cas[] = {
      {9962, 1000, {{309, 951}, {1000, 0}, {309, -951}, {-809, -588}, {-809, 588}, {309, 951}}, "Le triangle"},
      {885, 800, {{0, 0}, {800, -100}, {800, 100}}, "Le dessin d'une flèche"},
      // 804 / 8 = 100.5: the half goes to the even neighbour, on both sides.
      {885, 804, {{0, 0}, {804, -100}, {804, 100}}, "Le dessin d'une flèche"},
      {9683, 800, {{0, 0}, {800, 0}, {400, -693}, {0, 0}}, "Le triangle"},
      {9682, 800, {{0, 0}, {800, 0}, {800, 800}, {0, 800}, {0, 0}}, "Placer un carré"},
  };
  for (const Cas& c : cas) {
    calque().vide_selection();
    calque().FreeAll();
    Tforme_dessin* s = chemin(5000, 5000, {{c.longueur, 0}});
    commande(c.id);
    EXPECT_EQ(calque().count(), 1) << c.id;
    EXPECT_EQ(relatifs(s), c.attendu) << c.id;
    EXPECT_EQ(sans_le_temps(dernier_pas()), c.label) << c.id;
  }
}

TEST_F(ConstructionsSegment, LAiguilleEtSonCadranDeSoixanteDouzeDivisions) {
  Tforme_dessin* s = chemin(5000, 5000, {{800, 0}});
  platform::script_answer(ScriptedAnswer::button(IDYES));
  platform::script_answer(ScriptedAnswer::button(IDYES));
  commande(9909);
  EXPECT_EQ(relatifs(s), (std::vector<TPoint>{{0, 0}, {400, -100}, {800, 0}, {400, 100}, {0, 0}}));
  EXPECT_EQ(s->brush1.lbColor, 0xFFFF00u);
  ASSERT_EQ(calque().count(), 1 + 1 + 72);
  EXPECT_EQ(relatifs(calque().forme(1))[1], (TPoint{400, 0}));  // the dial's radius 4 x 800 / 8
  const auto trait = relatifs(calque().forme(2));                 // the 0° tick, from 400 to 320
  auto* d = dynamic_cast<Tforme_dessin*>(calque().forme(2));
  EXPECT_EQ((TPoint{d->x, d->y}), (TPoint{5800, 5000}));
  EXPECT_EQ(trait[1], (TPoint{-80, 0}));
  EXPECT_EQ(calque().forme(2)->couleur_pinceau, 0x0000FFu);
  EXPECT_STREQ(calque().forme(3)->name, "Div=5°");
}

TEST_F(ConstructionsSegment, LesNouveauxElementsEtLeurSelection) {
  chemin(1000, 1000, {{800, 400}});
  commande(9680);  // the midpoint, alone in its path
  ASSERT_EQ(calque().count(), 2);
  auto* p = dynamic_cast<Tforme_dessin*>(calque().forme(1));
  EXPECT_EQ((TPoint{p->x, p->y}), (TPoint{1400, 1200}));
  EXPECT_EQ(p->elements->count(), 1);
  commande(9681);  // the circle on the diameter
  EXPECT_EQ(relatifs(calque().forme(2)), (std::vector<TPoint>{{0, 0}, {800, 400}}));
  const std::uint32_t droit = couleur_du_bouton_droit;
  couleur_du_bouton_droit = 0x00336699;
  commande(827);   // the marker: selected alone, in the right-button colour
  couleur_du_bouton_droit = droit;
  EXPECT_EQ(selection(), std::vector<std::int32_t>{3});
  EXPECT_STREQ(calque().forme(3)->name, "Marqueur");
  EXPECT_EQ(calque().forme(3)->couleur_pinceau, 0x00336699u);
  EXPECT_EQ(calque().forme(3)->brush1.lbColor, 0x00336699u);
}

TEST_F(ConstructionsSegment, SansLigneLesCommandesQuiMarchentLaSelectionLeDisent) {
  calque().metalist::insert(Tforme_dessin::create_rectangle(0, 0, 1000, 1000));
  calque().addindex(0);
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8349
  commande(10135);
  platform::script_answer(ScriptedAnswer::button(IDOK));  // 8349
  commande(631);
  EXPECT_EQ(pas(), 0);
  EXPECT_EQ(calque().count(), 1);
}

TEST_F(ConstructionsSegment, DesCerclesSurChaqueCoteDUnChemin) {
  chemin(0, 0, {{1000, 0}, {1000, 1000}});
  commande(630);
  EXPECT_EQ(calque().count(), 3);
  EXPECT_EQ(trie(selection()), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Cercle");
}

}  // namespace
