// Symmetric duplication across the guides (command 9512): the mirrored
// positions, the node names with their suffixes, the widths copied, and the
// two refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "view/disque_window_figures_fixture.h"
#include "model/guides.h"
#include "model/noeuds_chemin.h"

namespace {

using Pt = std::pair<std::int32_t, std::int32_t>;
constexpr std::int32_t kSymetrie = 9512;

// Kept at namespace scope because the message box sink is a plain function pointer and cannot
// carry the fixture; SetUp empties it, so texts never leak from one test or table case into the
// next.
std::vector<std::string> boites;
void noter(const char* texte, UINT) { boites.emplace_back(texte); }

// Collects message box texts instead of letting them appear, and wraps the window's three guide
// collections. Tests build a source shape at index 0 of the layer, run the command, then read the
// copies from index 1 upwards.
class Symetrie : public figures::FiguresTest {
 protected:
  void SetUp() override {
    FiguresTest::SetUp();
    boites.clear();
    platform::set_message_box_sink(&noter);
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    FiguresTest::TearDown();
  }

 public:
  // The guide helpers are public because the table's lambdas call them through a Symetrie&, which
  // protected access would refuse from inside a class derived from the fixture.
  void verticale(std::int32_t x) { fenetre->wmsg.colec_guide_verticale->Insert_guide(new T_Guide_couleur(x), true); }
  void horizontale(std::int32_t y) {
    fenetre->wmsg.colec_guide_horizontale->Insert_guide(new T_Guide_couleur(y), true);
  }
  void angulaire(std::int32_t x, std::int32_t y, double a) {
    fenetre->wmsg.colec_guide_anglulaire->Insert_guide(new T_Angle_Guide(x, y, a), true);
  }

 protected:
  // Gives null when the shape at i is not a Tforme_dessin, so check the layer's count before using
  // the result.
  Tforme_dessin* copie(std::int32_t i) { return dynamic_cast<Tforme_dessin*>(calque().forme(i)); }
  // Absolute positions of a path's nodes.
  static std::vector<Pt> points(const Tforme_dessin* d) {
    // Nodes are stored as offsets from the shape's x and y, so the origin is added back to compare
    // positions on the page.
    std::vector<Pt> p;
    for (std::int32_t k = 0; k < d->elements->count(); ++k)
      p.push_back({d->x + d->elements->noeud(k)->x, d->y + d->elements->noeud(k)->y});
    return p;
  }
  static std::vector<std::string> noms(const Tforme_dessin* d) {
    std::vector<std::string> n;
    for (std::int32_t k = 0; k < d->elements->count(); ++k) n.emplace_back(d->elements->noeud(k)->relational_name);
    return n;
  }
  // There is no bounds check: pass at most as many names as the path has nodes. chemin with an
  // empty list still gives one node, the origin, so two listed offsets take three names.
  static void nommer(Tforme_dessin* d, std::initializer_list<const char*> noms) {
    std::int32_t k = 0;
    for (const char* n : noms) d->elements->noeud(k++)->Set_name(n);
  }
};

TEST_F(Symetrie, APointIsMirroredAcrossEachKindOfGuide) {
  struct Cas {
    const char* quoi;
    void (*guide)(Symetrie&);
    Pt point, image;
    const char* nom;
  };
  // Positive angles turn upwards while y grows downwards, so pi/4 through the origin is the line y
  // = -x and sends (100, 0) to (0, -100). A point lying on its guide is still duplicated, in
  // place. Angle 0 through (50, 400) is the line y = 400: 2 * 400 - 100 = 700.
  const Cas cas[] = {
      {"horizontal y = 500", [](Symetrie& s) { s.horizontale(500); }, {200, 800}, {200, 200}, "P\""},
      {"vertical x = 1000", [](Symetrie& s) { s.verticale(1000); }, {200, 800}, {1800, 800}, "P'"},
      {"angular pi/4 through the origin", [](Symetrie& s) { s.angulaire(0, 0, M_PI / 4); }, {100, 0}, {0, -100},
       "P\u00b0"},
      {"angular, point on the guide", [](Symetrie& s) { s.angulaire(0, 0, M_PI / 4); }, {300, -300}, {300, -300},
       "P\u00b0"},
      {"angular horizontal line y = 400", [](Symetrie& s) { s.angulaire(50, 400, 0); }, {700, 100}, {700, 700},
       "P\u00b0"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // gtest calls SetUp once per test, so each case rebuilds the fixture by hand; otherwise guides
    // and shapes of earlier cases would add copies. The last SetUp is paired with gtest's own
    // TearDown.
    TearDown();
    SetUp();
    c.guide(*this);
    Tforme_dessin* p = chemin(c.point.first, c.point.second, {});
    nommer(p, {"P"});
    fenetre->Dupliquer_en_symetrie();
    ASSERT_EQ(calque().count(), 2);
    EXPECT_EQ(points(copie(1)), std::vector<Pt>{c.image});
    EXPECT_EQ(noms(copie(1)), std::vector<std::string>{c.nom});
    EXPECT_EQ(dernier_pas(), "Dupliquer en symétrie");
    EXPECT_EQ(selection(), std::vector<std::int32_t>{0}) << "the selection stays on the source";
  }
}

TEST_F(Symetrie, APointTakesTheSourcesWidthOnlyAcrossAnAngularGuide) {
  verticale(1000);
  verticale(3000);
  horizontale(500);
  angulaire(0, 0, M_PI / 2);
  Tforme_dessin* p = chemin(200, 800, {});
  nommer(p, {"A"});
  p->epaisseur = 77;
  p->couleur_pinceau = 0x123456;
  p->brush1.lbColor = 0x654321;
  const std::int32_t defaut = Tforme_dessin(0, 0).epaisseur;
  // Without this the width check below could not tell a copied width from a default one.
  ASSERT_NE(defaut, 77);
  const std::int32_t avant = pas();
  commande(kSymetrie);
  ASSERT_EQ(calque().count(), 5);
  // Copies come out by kind of guide: vertical, horizontal, angular. The suffix marks only the
  // kind, so both vertical copies are called A'. Positions follow 2 * guide - coordinate: 2 * 3000
  // - 200 = 5800; the pi/2 guide is the line x = 0, giving -200.
  const char* attendus[] = {"A'", "A'", "A\"", "A\u00b0"};
  const Pt images[] = {{1800, 800}, {5800, 800}, {200, 200}, {-200, 800}};
  for (std::int32_t i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(noms(copie(i)), std::vector<std::string>{attendus[i - 1]});
    EXPECT_EQ(points(copie(i)), std::vector<Pt>{images[i - 1]});
    EXPECT_EQ(copie(i)->epaisseur, i == 4 ? 77 : defaut);
    EXPECT_EQ(copie(i)->couleur_pinceau, 0x123456u);
    EXPECT_EQ(copie(i)->brush1.lbColor, 0x654321u);
  }
  EXPECT_EQ(pas(), avant + 1) << "one undo step for the whole command";
}

TEST_F(Symetrie, APathIsMirroredNodeByNodeWithItsNamesAndWidth) {
  verticale(1000);
  verticale(3000);
  Tforme_dessin* p = chemin(1200, 500, {{100, 0}, {100, 200}, {300, 250}, {-50, 400}});
  // Unlike a lone point, a path of several nodes hands its width on across a vertical guide too.
  p->epaisseur = 55;
  commande(kSymetrie);
  ASSERT_EQ(calque().count(), 3);
  const std::vector<Pt> source = points(p);
  for (std::int32_t i = 1; i <= 2; ++i) {
    const std::int32_t pos = i == 1 ? 1000 : 3000;
    std::vector<Pt> attendu;
    for (const Pt& s : source) attendu.push_back({2 * pos - s.first, s.second});
    EXPECT_EQ(points(copie(i)), attendu);
    EXPECT_EQ(copie(i)->epaisseur, 55);
    // The mirrored offsets: (-x, y) from the mirrored origin.
    EXPECT_EQ(copie(i)->elements->noeud(2)->x, -100);
    EXPECT_EQ(copie(i)->elements->noeud(2)->y, 200);
  }

  TearDown();
  SetUp();
  angulaire(0, 0, M_PI / 4);
  Tforme_dessin* q = chemin(100, 0, {{0, 100}, {-100, 100}});
  nommer(q, {"A", "B", "C"});
  commande(kSymetrie);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_EQ(noms(copie(1)), (std::vector<std::string>{"A\u00b0", "B\u00b0", "C\u00b0"}));
  // Across y = -x: (x, y) -> (-y, -x).
  EXPECT_EQ(points(copie(1)), (std::vector<Pt>{{0, -100}, {-100, -100}, {-100, 0}}));
}

TEST_F(Symetrie, AFullLengthNameIsCutBeforeItsSuffix) {
  // Inserted before the horizontal guide, yet its copy comes second: the order follows the kind of
  // guide, not the insertion. Both guides are the line y = 0, so only the suffixes tell the copies
  // apart.
  angulaire(0, 0, 0);
  horizontale(0);
  const std::string plein(32, 'N');
  // 30 bytes and a two-byte character: full length; it may not be split.
  const std::string accent = std::string(30, 'N') + "\u00e9";
  Tforme_dessin* p = chemin(10, 10, {{5, 5}});
  // Copies 32 bytes and the terminator straight into the field, so each string must be exactly 32
  // bytes long.
  std::memcpy(p->elements->noeud(0)->relational_name, plein.c_str(), 33);
  std::memcpy(p->elements->noeud(1)->relational_name, accent.c_str(), 33);
  commande(kSymetrie);
  ASSERT_EQ(calque().count(), 3);
  // The horizontal copy comes first, then the angular one.
  const std::string n30(30, 'N');
  // The one-byte suffix leaves room for 31 bytes. Cutting the accented name there would split its
  // last character, so the whole character goes and the result is 31 bytes long.
  EXPECT_EQ(noms(copie(1)), (std::vector<std::string>{std::string(31, 'N') + "\"", n30 + "\""}));
  // The degree sign takes two bytes in UTF-8, so both names are cut to 30 bytes and end up
  // identical.
  EXPECT_EQ(noms(copie(2)), (std::vector<std::string>{n30 + "\u00b0", n30 + "\u00b0"}));
  for (std::int32_t i = 1; i <= 2; ++i)
    for (std::int32_t k = 0; k < 2; ++k) EXPECT_EQ(copie(i)->elements->noeud(k)->relational_name[32], '\0');
}

TEST_F(Symetrie, RefusalsAndShapesThatAreNotPaths) {
  // Nothing selected: the message, no change.
  verticale(1000);
  chemin(0, 0, {{10, 10}}, false);
  // Compared only at the end, so it covers all three stages; the direct list inserts and selection
  // changes in between must not record a step either.
  const std::int32_t avant = pas();
  commande(kSymetrie);
  EXPECT_EQ(boites, std::vector<std::string>{"Il faut au moins sélectionner un point!"});
  EXPECT_EQ(calque().count(), 1);

  // No guide at all.
  boites.clear();
  fenetre->wmsg.colec_guide_verticale->FreeAll();
  // Selects the path so that the command gets past the selection check and reaches the one for
  // guides.
  calque().addindex(0);
  commande(kSymetrie);
  EXPECT_EQ(boites, std::vector<std::string>{"Aucun guide ne sont situé sur ce document !"});
  EXPECT_EQ(calque().count(), 1);

  // A square point array and an empty path: no copy, no step, no message.
  boites.clear();
  verticale(1000);
  // The path at index 0 must leave the selection, or it would be mirrored and hide what happens to
  // the other two shapes.
  calque().vide_selection();
  calque().metalist::insert(document::carre(0, 0, 500));
  calque().addindex(1);
  auto* vide = new Tforme_dessin(0, 0);
  vide->elements->FreeAll();
  calque().metalist::insert(vide);
  calque().addindex(2);
  commande(kSymetrie);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(calque().count(), 3);
  EXPECT_EQ(pas(), avant);
}

}  // namespace
