// Connectors beside the selected element (one line per direction, the
// separator's bar, three branches centred below an element with their bar),
// the arrow of size 0, nothing without exactly one selected element, and
// the swallow-tail nests on a triangle.

#include <gtest/gtest.h>

#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"

namespace {

using Pt = std::pair<int, int>;

// Gives absolute coordinates for the origin and for node 1, which is stored relative to it. The
// cast is unchecked and node 1 must exist, so this suits paths of two or more nodes, not groups.
std::pair<Pt, Pt> bouts(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  const TestNode* n = d->elements->noeud(1);
  return {{d->x, d->y}, {d->x + n->x, d->y + n->y}};
}

// The pen is set to zero and the frame computed again, so that connectors attach at the exact
// middle of a side, for example (500, 600) under a 1000 x 600 element at the origin.
Tforme_dessin* rectangle(int x, int y, int w, int h) {
  Tforme_dessin* r = Tforme_dessin::create_rectangle(x, y, w, h);
  r->epaisseur = r->epaisseur_went = 0;
  r->calcul();
  return r;
}

// The kind of component, the number of branches and the unit are globals that the drawing code
// shares with the tests. The fixture saves them before each test and puts them back after, so that
// no test depends on which one ran earlier.
class Connecteurs : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    genre_ = organigramme_a_dessiner;
    branches_ = nombre_de_branches;
    unite_ = unite_des_composants;
  }
  void TearDown() override {
    // The globals are restored before the base teardown, the reverse of the order in SetUp.
    organigramme_a_dessiner = genre_;
    nombre_de_branches = branches_;
    unite_des_composants = unite_;
    DocumentTest::TearDown();
  }
  Type_Organigramme_Separateur genre_;
  std::int32_t branches_;
  std::int32_t unite_;
};

// Each connector leaves from the middle of the side it faces and is one unit long, half of the
// element's width of 1000. Upwards that is (500, 0) to (500, -500); to the right, (1000, 300) to
// (1500, 300).
TEST_F(Connecteurs, OneLinePerDirection) {
  struct Cas {
    const char* nom;
    Type_Organigramme_Separateur genre;
    type_alignement direction;
    std::pair<Pt, Pt> attendu;
    int formes;
  };
  // A 1000 x 600 element at (0, 0): U = 500.
  const Cas cas[] = {
      {"above", TOS_ligne_simple, add_haut, {{500, 0}, {500, -500}}, 2},
      {"below", TOS_ligne_double, add_bas, {{500, 600}, {500, 1100}}, 2},
      {"right", TOS_avec_fleche, add_droite, {{1000, 300}, {1500, 300}}, 2},
      {"left", TOS_ligne_simple, add_gauche, {{0, 300}, {-500, 300}}, 2},
      {"separator below: a bar first", TOS_ligne_separateur, add_bas, {{500, 600}, {500, 1100}}, 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new layer for each row keeps the rectangle at index 0 and the connector last.
    TCalque calque("c");
    calque.metalist::insert(rectangle(0, 0, 1000, 600));
    calque.tout_selectionner();
    organigramme_a_dessiner = c.genre;
    calque.Dessinez_un_composant(nullptr, c.direction);
    ASSERT_EQ(calque.count(), c.formes);
    EXPECT_EQ(calque.long_deja, 500);
    EXPECT_EQ(bouts(calque.at(c.formes - 1)), c.attendu);
    // The connector just drawn becomes the selected element, so a further call would start from
    // it.
    EXPECT_EQ(calque.col_select->At(0)->pos, c.formes - 1);
    auto* p = static_cast<Tforme_dessin*>(calque.at(c.formes - 1));
    if (c.genre == TOS_ligne_double) {
      EXPECT_EQ(p->style_line, 6);
    }
    if (c.genre == TOS_avec_fleche) {
      EXPECT_EQ(p->cotation.fin, 1);
    }
    if (c.formes == 3) {
      // The separator's bar goes in before the connector, at index 1. It is 500 wide and crosses
      // the connector at its middle: x from 250 to 750 around 500, y = (600 + 1100) / 2 = 850.
      EXPECT_EQ(bouts(calque.at(1)), (std::pair<Pt, Pt>{{250, 850}, {750, 850}}));
    }
  }
}

TEST_F(Connecteurs, ThreeBranchesCentredBelow) {
  TCalque calque("c");
  calque.metalist::insert(rectangle(0, 0, 1000, 600));
  calque.tout_selectionner();
  organigramme_a_dessiner = TOS_parrallele_simple;
  nombre_de_branches = 3;
  calque.Dessinez_un_composant(nullptr, add_bas);
  // The rectangle, three branches, then the trunk and the bar; the indices used below follow that
  // order.
  ASSERT_EQ(calque.count(), 1 + 3 + 2);
  EXPECT_EQ(calque.long_deja, 500);
  // The branches are 1500 apart, three units of 500, and centred on the element's middle: 500 -
  // 1500 = -1000 and 500 + 1500 = 2000. They begin at y = 1100, where the trunk ends.
  const int xs[3] = {-1000, 500, 2000};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(bouts(calque.at(1 + i)), (std::pair<Pt, Pt>{{xs[i], 1100}, {xs[i], 1600}}));
  EXPECT_EQ(bouts(calque.at(4)), (std::pair<Pt, Pt>{{500, 600}, {500, 1100}}));     // the trunk
  EXPECT_EQ(bouts(calque.at(5)), (std::pair<Pt, Pt>{{-1748, 1100}, {2749, 1100}}));  // the bar
}

TEST_F(Connecteurs, ArrowOfSizeZeroAndNoSelection) {
  auto* p = new Tforme_dessin(0, 0);
  p->elements->add_ligne(400, 100);
  p->epaisseur = p->epaisseur_went = 0;
  // A static call that needs no layer, so the path stays the test's own and is deleted below.
  // Eight millimetres in twips is 8 / 25.4 * 1440 = 453.5, rounded to 454, and it wins over a
  // quarter of the width, 100.
  Tcol_dessin::affecter_attribut_cotation_flecher(p, 0);
  EXPECT_EQ(p->cotation.cota_taille, 454);  // 80 tenths of a millimetre, more than 400 div 4
  EXPECT_EQ(p->cotation.cota_angle, 18);
  EXPECT_EQ(p->cotation.cota_cote_position, 100);
  delete p;
  TCalque calque("c");
  calque.metalist::insert(rectangle(0, 0, 100, 100));
  calque.metalist::insert(rectangle(500, 0, 100, 100));
  organigramme_a_dessiner = TOS_ligne_simple;
  calque.Dessinez_un_composant(nullptr, add_bas);  // none selected
  calque.tout_selectionner();
  calque.Dessinez_un_composant(nullptr, add_bas);  // two selected
  // One check covers both calls: with no selection and with two selected elements, the layer must
  // still hold just its two rectangles.
  EXPECT_EQ(calque.count(), 2);
}

// The third line returns to the start before the path is closed, so the start point carries two
// nodes and gets two groups. The triangle stays at index 0 and the groups follow at 1 to 4.
TEST_F(Connecteurs, NestsOnATriangle) {
  TCalque calque("c");
  auto* t = new Tforme_dessin(1000, 1000);
  t->elements->add_ligne(1000, 0);
  t->elements->add_ligne(0, 1000);
  t->elements->add_ligne(0, 0);
  t->elements->add_poly();
  t->calcul();
  calque.metalist::insert(t);
  calque.tout_selectionner();
  calque.Creer_nest_of_swallow_sur_object(nullptr);
  // One group per node that is not the closing one: the start, two
  // corners and the line back to the start.
  ASSERT_EQ(calque.count(), 1 + 4);
  for (int i = 1; i <= 4; ++i) {
    auto* g = dynamic_cast<tforme_groupe*>(calque.at(i));
    // Stops the test if the element is not a group, since the next lines use the pointer.
    ASSERT_NE(g, nullptr) << i;
    EXPECT_EQ(g->nombre_de_membres(), 4);
    EXPECT_EQ(g->nom_de_la_forme(), "Spot Repère Nb=4");
  }
  auto* premier = static_cast<tforme_groupe*>(calque.at(1));
  auto* coin = static_cast<Tforme_dessin*>(premier->membre(0));
  // The first member begins 333 above the triangle's start node at (1000, 1000), a third of its
  // side of 1000.
  EXPECT_EQ(Pt(coin->x, coin->y), Pt(1000, 667));
  EXPECT_EQ(static_cast<Tforme_dessin*>(premier->membre(2))->brush1.lbColor, 0x00FFFFu);
  // Four of the five elements are selected, one for each group added.
  EXPECT_EQ(calque.count_sel(), 4);
}

// Each row draws one symbol from the same wire and checks the number of paths and the last of
// them, which is where a following component would attach. For the switch, the last lead starts
// two units past the wire's end, 1200 + 2 * 600 = 2400, and ends one unit further, at 3000.
TEST_F(Connecteurs, ComponentsChainOntoTheSelectedWire) {
  struct Cas {
    const char* nom;
    Type_Organigramme_Separateur genre;
    type_alignement direction;
    int chemins;          // paths added; 0: nothing drawn
    std::pair<Pt, Pt> fin;  // the last path: origin and first node
  };
  // The wire runs from (0, 0) to (1200, 0): no height, so the component
  // unit is half its width, 600, and the symbols start at (1200, 0); its
  // rectangle is (0, 0, 1200, 1), so those placed from its bottom right
  // corner start at (1200, 1).
  const Cas cas[] = {
      {"switch", TI_Simple, add_droite, 4, {{2400, 0}, {3000, 0}}},
      {"switch with its stop", TI_Inverse, add_droite, 5, {{2400, 0}, {3000, 0}}},
      {"switch above: none", TI_Simple, add_haut, 0, {}},
      {"push button", TI_Bouton_poussoir, add_droite, 6, {{2475, 0}, {3000, 0}}},
      {"pressed push button", TI_Bouton_poussoir_appuyer, add_droite, 6, {{2475, 0}, {3000, 0}}},
      {"normally closed", TI_Bouton_poussoir_passant_au_repos, add_droite, 6, {{2475, 0}, {3000, 0}}},
      {"two positions", TI_interrupteur_deux_etats, add_droite, 7, {{1800, 0}, {2320, -300}}},
      {"two positions below", TI_interrupteur_deux_etats, add_bas, 7, {{1200, 600}, {1500, 1120}}},
      {"lamp", TI_Voyant, add_droite, 5, {{3000, 1}, {3600, 1}}},
      {"diode", TI_Diode, add_droite, 4, {{2400, 1}, {3000, 1}}},
      {"diode up from the top left", TI_Diode, add_haut, 4, {{0, -1200}, {0, -1800}}},
      {"light-emitting diode", TI_Diode_electroluminescente, add_droite, 5, {{2400, 1}, {3000, 1}}},
      {"inductor", TI_Inductance, add_droite, 1, {{1200, 0}, {1800, 0}}},
      {"transformer: the second core", TI_Transformateur, add_droite, 6, {{4860, 1800}, {4860, 3600}}},
      {"transformer above: none", TI_Transformateur, add_haut, 0, {}},
      {"zigzag", TI_resistance_zigzag, add_droite, 2, {{2888, 0}, {3488, 0}}},
      {"variable zigzag", TI_resistance_zigzag_variable, add_droite, 3, {{2888, 0}, {3488, 0}}},
      {"block", TI_resistance_bloc, add_droite, 3, {{3000, 0}, {3600, 0}}},
      {"capacitor", TI_Condensateur, add_droite, 4, {{2550, 0}, {3150, 0}}},
      {"polarised capacitor", TI_Condensateur_polariser, add_droite, 6, {{2550, 0}, {3150, 0}}},
      {"variable capacitor", TI_condensateur_variable, add_droite, 5, {{2550, 0}, {3150, 0}}},
      {"pnp", TI_transistor_PNP, add_droite, 7, {{2750, 601}, {2450, 1}}},
      {"npn below: none", TI_transistor_NPN, add_bas, 0, {}},
      {"loudspeaker", TI_Haut_parleur, add_droite, 3, {{1200, 900}, {600, 900}}},
      {"piezo", TI_Piezo_element, add_droite, 6, {{2400, 0}, {3600, 0}}},
      {"op amp", TI_ampli_operationelle, add_droite, 6, {{2239, 375}, {2839, 375}}},
  };
  // The wire's pen widens its frame but not the symbols: the same with a
  // pen of 30 twips.
  for (const std::int32_t stylo : {0, 30})
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + ", pen " + std::to_string(stylo));
    TCalque calque("c");
    // The wire is built afresh for each row with the pen under test, and calcul() runs after the
    // width is set so that the frame takes it into account.
    auto* fil = new Tforme_dessin(0, 0);
    fil->elements->add_ligne(1200, 0);
    fil->epaisseur = fil->epaisseur_went = stylo;
    fil->calcul();
    calque.metalist::insert(fil);
    calque.tout_selectionner();
    organigramme_a_dessiner = c.genre;
    calque.Dessinez_un_composant(nullptr, c.direction);
    ASSERT_EQ(calque.count(), 1 + c.chemins);
    // A refused direction leaves the wire alone in the layer. Index c.chemins would then be the
    // wire itself, and the row has no end point to compare.
    if (c.chemins == 0) continue;
    // Half of the bare wire's 1200, for both pens. If the widened frame were used for the unit,
    // the rows with a pen of 30 would differ.
    EXPECT_EQ(unite_des_composants, 600);
    EXPECT_EQ(calque.long_deja, 600);
    EXPECT_EQ(bouts(calque.at(c.chemins)), c.fin);
    // Just the last path is selected, not the whole symbol, because the next component takes its
    // starting point from a single element.
    ASSERT_EQ(calque.count_sel(), 1);
    EXPECT_EQ(calque.col_select->At(0)->pos, c.chemins);
  }
}

TEST_F(Connecteurs, ComponentDetails) {
  // Draws one symbol to the right of a 1200 wire with no pen width. The layer passed in must be
  // empty: the wire takes index 0, and the checks below count the symbol's paths from 1.
  auto dessiner = [](TCalque& calque, Type_Organigramme_Separateur genre) {
    auto* fil = new Tforme_dessin(0, 0);
    fil->elements->add_ligne(1200, 0);
    fil->epaisseur = fil->epaisseur_went = 0;
    fil->calcul();
    calque.metalist::insert(fil);
    calque.tout_selectionner();
    organigramme_a_dessiner = genre;
    calque.Dessinez_un_composant(nullptr, add_droite);
  };
  // These nodes are relative to each path's own origin, so tests that care about position check x
  // and y separately.
  auto noeuds = [](const node* f) {
    auto* d = static_cast<const Tforme_dessin*>(f);
    std::vector<Pt> out;
    for (int i = 0; i < d->elements->count(); ++i) out.emplace_back(d->elements->noeud(i)->x, d->elements->noeud(i)->y);
    return out;
  };
  {
    TCalque calque("c");
    // The whole inductor is a single path starting at (1200, 0). In its own coordinates the leads
    // cover 0 to 600 and 2400 to 3000, and each arch between them is 600 wide.
    dessiner(calque, TI_Inductance);
    // Three arches of three Bezier nodes between two straight leads.
    EXPECT_EQ(noeuds(calque.at(1)), (std::vector<Pt>{{0, 0}, {600, 0}, {600, -600}, {1200, -600}, {1200, 0},
                                                    {1200, -600}, {1800, -600}, {1800, 0}, {1800, -600},
                                                    {2400, -600}, {2400, 0}, {3000, 0}}));
  }
  {
    TCalque calque("c");
    dessiner(calque, TI_resistance_bloc);
    // Index 2 is the body, between the two leads. It starts one unit past the wire's end, 1200 +
    // 600 = 1800, is two units long, and its height of 400 is centred on the wire, from -200 to
    // 200.
    auto* corps = static_cast<Tforme_dessin*>(calque.at(2));
    EXPECT_EQ(Pt(corps->x, corps->y), Pt(1800, -200));
    EXPECT_EQ(noeuds(corps), (std::vector<Pt>{{0, 0}, {1200, 0}, {1200, 400}, {0, 400}, {0, 0}}));
    EXPECT_EQ(corps->brush1.lbColor, 630011u);
  }
  {
    TCalque calque("c");
    dessiner(calque, TI_condensateur_variable);
    auto* plaque = static_cast<Tforme_dessin*>(calque.at(2));
    EXPECT_EQ(Pt(plaque->x, plaque->y), Pt(1800, -600));
    EXPECT_EQ(noeuds(plaque), (std::vector<Pt>{{0, 0}, {150, 0}, {150, 1080}, {0, 1080}, {0, 0}, {0, 0}}));
    auto* fleche = static_cast<Tforme_dessin*>(calque.at(4));
    // The arrow crosses at 45 degrees: it goes 1358 to the right, from 1500 to 2858, and 1358 up,
    // from 600 to -758.
    EXPECT_EQ(bouts(fleche), (std::pair<Pt, Pt>{{1500, 600}, {2858, -758}}));
    EXPECT_EQ(fleche->cotation.fin, 1);
  }
  {
    TCalque calque("c");
    dessiner(calque, TI_Diode_electroluminescente);
    // The light-emitting diode has one path more than the plain diode, and this one comes first,
    // at index 1, so the output lead is still the last path.
    auto* eclair = static_cast<Tforme_dessin*>(calque.at(1));
    EXPECT_EQ(Pt(eclair->x, eclair->y), Pt(300, 901));
  }
  // The kind chosen is the symbol drawn: the PNP's base bar is blue and its
  // collector carries the arrow, the NPN's bar is green and the arrow is on
  // its emitter.
  struct Transistor {
    Type_Organigramme_Separateur genre;
    COLORREF barre;
    // These say whether the arrow is expected on the path at index 5 or on the one at index 7.
    int fleche_collecteur, fleche_emetteur;
  };
  for (const Transistor& t : {Transistor{TI_transistor_PNP, 0xFF0000, 1, 0}, Transistor{TI_transistor_NPN, 0x00FF00, 0, 1}}) {
    SCOPED_TRACE(t.genre == TI_transistor_PNP ? "pnp" : "npn");
    TCalque calque("c");
    dessiner(calque, t.genre);
    // The wire and seven paths. ASSERT, because indices up to 7 are read next.
    ASSERT_EQ(calque.count(), 8);
    EXPECT_EQ(static_cast<Tforme_dessin*>(calque.at(3))->brush1.lbColor, t.barre);
    EXPECT_EQ(static_cast<Tforme_dessin*>(calque.at(5))->cotation.fin, t.fleche_collecteur);
    // The two arrows sit at opposite ends of their paths: the collector's is read from fin, the
    // emitter's from debut. For the emitter any non-zero value counts, so both sides are reduced
    // to true or false.
    EXPECT_EQ(static_cast<Tforme_dessin*>(calque.at(7))->cotation.debut != 0, t.fleche_emetteur != 0);
  }
}

}  // namespace
