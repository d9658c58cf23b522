// The schematic symbol builders: the zigzag's first strokes, every builder
// at size 0 (all nodes on their origins, the last path alone selected),
// the normally closed button's idle flag, the arrow record, the effects
// option, and one sheet of every symbol.

#include <gtest/gtest.h>

#include "col_plan_fixture.h"  // feuille_doree

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "model/de_compossant.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan_fixture.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_color.h"  // brosse_courante
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr
#include "platform/gdi/gdi.h"
#include "support/canvas.h"
#include "support/golden.h"

namespace {

using Pt = std::pair<int, int>;

// The cast is unchecked: it relies on the symbol builders putting Tforme_dessin objects alone on
// the layer, and on i being below c.count().
Tforme_dessin* chemin(TCalque& c, int i) { return static_cast<Tforme_dessin*>(c.at(i)); }

// The node offsets from the origin, the start node left out.
std::vector<Pt> noeuds(const Tforme_dessin* d) {
  // Node coordinates are relative to the path's own x, y, so two paths of the same shape at
  // different places give equal lists. A path with a single node gives an empty list.
  std::vector<Pt> out;
  for (int i = 1; i < d->elements->count(); ++i) out.emplace_back(d->elements->noeud(i)->x, d->elements->noeud(i)->y);
  return out;
}


// The paths take the current attributes: the fill colour is the program's
// start value whatever an earlier test left.
class Symboles : public document::DocumentTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and, in TearDown, torn down last, so the brush is swapped
    // only while the document environment exists.
    DocumentTest::SetUp();
    brosse_ = brosse_courante;
    // A fixed solid grey keeps the golden sheet and the colour checks independent of the order in
    // which tests run.
    brosse_courante = tagLOGBRUSH{BS_SOLID, 0x808080u, 0};
  }
  void TearDown() override {
    brosse_courante = brosse_;
    DocumentTest::TearDown();
  }
  tagLOGBRUSH brosse_{};
};

// Every builder, drawn at (x, y) with size L.
struct Constructeur {
  const char* nom;
  // The arguments always come as size, then x, then y. The builders order theirs differently, so
  // each lambda rearranges them.
  std::function<void(TCalque&, int L, int x, int y)> dessiner;
};

// A rectangle of no width or height: whichever corner a builder reads, it gets (x, y). The
// transistor, for one, starts from the right and bottom sides, as its own test shows with a real
// rectangle.
TRect coin(int x, int y) { return TRect{x, y, x, y}; }

const std::vector<Constructeur>& constructeurs() {
  // Built once, at the first call, and shared by the size 0 test and the golden sheet. The
  // position in this table decides the cell on the sheet, so inserting or reordering entries moves
  // symbols and changes the picture, while the names serve only in failure traces.
  static const std::vector<Constructeur> tous = {
      {"zigzag", [](TCalque& c, int L, int x, int y) { Dessine_une_resitance_zigzag(nullptr, &c, L, x, y, 0, false); }},
      {"zigzag variable",
       [](TCalque& c, int L, int x, int y) { Dessine_une_resitance_zigzag(nullptr, &c, L, x, y, 0, true); }},
      {"block", [](TCalque& c, int L, int x, int y) { Dessine_une_resitance_comme_un_bloc(nullptr, &c, L, x, y, 0); }},
      {"switch", [](TCalque& c, int L, int x,
                    int y) { Dessine_un_interrupteur_horizontalement(nullptr, &c, false, coin(x, y), L, y); }},
      {"switch inverse vertical",
       [](TCalque& c, int L, int x, int y) {
         // The last argument is the coordinate across the symbol's axis: x for a vertical symbol,
         // y for a horizontal one. Swapping them would displace the symbol on the sheet, where x
         // and y differ.
         Dessine_un_interrupteur_verticalement(nullptr, &c, true, coin(x, y), L, x);
       }},
      {"push button", [](TCalque& c, int L, int x,
                         int y) { Dessine_un_bouton_poussoir_horizontalement(nullptr, &c, false, x, L, y); }},
      {"push button pressed vertical",
       [](TCalque& c, int L, int x, int y) { Dessine_un_bouton_poussoir_verticalement(nullptr, &c, true, y, L, x); }},
      {"normally closed",
       [](TCalque& c, int L, int x, int y) {
         Dessine_un_bouton_poussoir_horizontalement_passant_au_repos(nullptr, &c, false, coin(x, y), L, y);
       }},
      {"normally closed vertical",
       [](TCalque& c, int L, int x, int y) {
         Dessine_un_bouton_poussoir_verticalement_passant_au_repos(nullptr, &c, false, coin(x, y), L, x);
       }},
      {"lamp", [](TCalque& c, int L, int x, int y) { Dessine_un_voyant_horizontalement(nullptr, &c, coin(x, y), L); }},
      {"lamp vertical",
       [](TCalque& c, int L, int x, int y) { Dessine_un_voyant_verticalement(nullptr, &c, coin(x, y), L); }},
      {"diode up", [](TCalque& c, int L, int x, int y) { Dessine_une_diode_vers_le_haut(nullptr, &c, coin(x, y), L); }},
      {"diode right", [](TCalque& c, int L, int x,
                         int y) { Dessine_une_diode_horizontalement_vers_la_droite(nullptr, &c, coin(x, y), L); }},
      {"diode left", [](TCalque& c, int L, int x,
                        int y) { Dessine_une_diode_horizontalement_vers_la_gauche(nullptr, &c, coin(x, y), L); }},
      {"diode down",
       [](TCalque& c, int L, int x, int y) { Dessine_une_diode_vers_le_bas(nullptr, &c, coin(x, y), L); }},
      {"flash", [](TCalque& c, int L, int x,
                   int y) { Dessine_un_eclair_electroluminescent(nullptr, &c, coin(x, y), L, 0, 0, 0); }},
      {"pnp", [](TCalque& c, int L, int x, int y) { Dessine_un_transistor(nullptr, &c, true, coin(x, y), L); }},
      {"npn", [](TCalque& c, int L, int x, int y) { Dessine_un_transistor(nullptr, &c, false, coin(x, y), L); }},
      {"two-position switch",
       [](TCalque& c, int L, int x, int y) { Dessine_un_interrupteur_deux_etat(nullptr, &c, x, y, L, 0); }},
      {"capacitor",
       [](TCalque& c, int L, int x, int y) {
         Dessine_un_condensateur_qui_peut_etre_polariser_ou_variable(nullptr, &c, false, false, L, x, y, 0);
       }},
      {"capacitor polarised",
       [](TCalque& c, int L, int x, int y) {
         Dessine_un_condensateur_qui_peut_etre_polariser_ou_variable(nullptr, &c, true, false, L, x, y, 0);
       }},
      {"capacitor variable",
       [](TCalque& c, int L, int x, int y) {
         Dessine_un_condensateur_qui_peut_etre_polariser_ou_variable(nullptr, &c, false, true, L, x, y, 0);
       }},
      {"inductor", [](TCalque& c, int L, int x, int y) { Dessine_une_Self(nullptr, &c, L, x, y, 0, false, false); }},
      {"inductor with core and side leads",
       [](TCalque& c, int L, int x, int y) { Dessine_une_Self(nullptr, &c, L, x, y, 3 * std::numbers::pi / 2, true, true); }},
      {"loudspeaker", [](TCalque& c, int L, int x, int y) { Dessine_un_haut_parleur(nullptr, &c, L, x, y); }},
      {"piezo", [](TCalque& c, int L, int x, int y) { Dessine_piezo_element(nullptr, &c, L, x, y); }},
      {"op amp", [](TCalque& c, int L, int x, int y) { Dessine_ampli_operationnel(nullptr, &c, L, x, y); }},
  };
  return tous;
}

TEST_F(Symboles, ZigzagFirstStrokeRisesAndTheLeadIsSelected) {
  TCalque c("c");
  // The strokes advance by 106 for the first and last halves and by 212 for the full ones: 600 +
  // 106 = 706, then 918, 1130, 1342, 1554, and 1554 + 106 = 1660. Negative y is upward, hence the
  // rise of the first stroke.
  Dessine_une_resitance_zigzag(nullptr, &c, 600, 1000, 1000, 0, false);
  ASSERT_EQ(c.count(), 2);
  // q = 150; 150 cos 45 = 106.07.
  const std::vector<Pt> zigzag = {{600, 0},    {706, -106},  {918, 106}, {1130, -106},
                                  {1342, 106}, {1554, -106}, {1660, 0}};
  EXPECT_EQ(noeuds(chemin(c, 0)), zigzag);
  // The lead starts at 3 (600 - 37.5) = 1687.5, even: 1688.
  EXPECT_EQ(Pt(chemin(c, 1)->x, chemin(c, 1)->y), Pt(2688, 1000));
  // The closing lead is one segment as long as the size, 600, so it runs from 2688 to 3288 on the
  // sheet.
  EXPECT_EQ(noeuds(chemin(c, 1)), (std::vector<Pt>{{600, 0}}));
  ASSERT_EQ(c.count_sel(), 1);
  // pos is compared with the index on the layer: 1 is the lead, the second of the two paths.
  EXPECT_EQ(c.col_select->At(0)->pos, 1);
}

TEST_F(Symboles, SizeZeroPutsEveryNodeOnItsOriginAndSelectsTheLastPath) {
  for (const Constructeur& k : constructeurs()) {
    SCOPED_TRACE(k.nom);
    TCalque c("c");
    // At size 0 any offset that is not scaled by L shows up as a node away from (0, 0). The
    // position is not zero, so a sheet coordinate written into a node by mistake would show too.
    // The origins themselves are not checked here.
    k.dessiner(c, 0, 500, 700);
    // At least one path is needed, or the loop below would check nothing and count() - 1 would be
    // -1.
    ASSERT_GE(c.count(), 1);
    for (int i = 0; i < c.count(); ++i)
      for (const Pt& n : noeuds(chemin(c, i))) EXPECT_EQ(n, Pt(0, 0)) << "path " << i;
    ASSERT_EQ(c.count_sel(), 1);
    EXPECT_EQ(c.col_select->At(0)->pos, c.count() - 1);
  }
}

TEST_F(Symboles, NormallyClosedButtonIgnoresItsFlag) {
  for (const bool vertical : {false, true}) {
    // One list of shapes per flag value, made afresh for each orientation; the bool indexes it,
    // false as 0 and true as 1.
    std::vector<std::vector<Pt>> formes[2];
    for (const bool drapeau : {false, true}) {
      TCalque c("c");
      if (vertical)
        Dessine_un_bouton_poussoir_verticalement_passant_au_repos(nullptr, &c, drapeau, coin(0, 0), 400, 100);
      else
        Dessine_un_bouton_poussoir_horizontalement_passant_au_repos(nullptr, &c, drapeau, coin(0, 0), 400, 100);
      for (int i = 0; i < c.count(); ++i) {
        auto* p = chemin(c, i);
        auto n = noeuds(p);
        // The origin goes in front because noeuds() gives only relative offsets: without it, a
        // path that the flag merely moved would still compare equal.
        n.insert(n.begin(), Pt(p->x, p->y));
        formes[drapeau].push_back(n);
      }
    }
    EXPECT_EQ(formes[0], formes[1]);
    // The size must be right before the check below reads path 3, whose entry 0 is its origin.
    // With the axis at 100, the bar starts 50 away from it: y = 150 when horizontal, x = 50 when
    // vertical.
    ASSERT_EQ(formes[0].size(), 6u);
    // The bar lies below the contacts (horizontal), left of them (vertical).
    EXPECT_EQ(formes[0][3][0], vertical ? Pt(100 - 50, 400) : Pt(400, 100 + 50));
  }
}

TEST_F(Symboles, TransistorArrowsAndColours) {
  for (const bool pnp : {false, true}) {
    SCOPED_TRACE(pnp ? "pnp" : "npn");
    TCalque c("c");
    // The right and bottom sides differ from each other and from zero, so the expected positions
    // show which of them the builder starts from: x is counted from 1000, y from 2000.
    Dessine_un_transistor(nullptr, &c, pnp, TRect{0, 0, 1000, 2000}, 600);
    // Paths are read up to index 6 below, so a shorter layer has to stop the test here.
    ASSERT_EQ(c.count(), 7);
    // e = 50, h = 300, c = 1000 + 1200 + 300 + 50.
    EXPECT_EQ(Pt(chemin(c, 2)->x, chemin(c, 2)->y), Pt(2150, 2000 - 480));
    // The base bar is a closed rectangle 2e = 100 wide and 960 high. Starting at 2000 - 480 =
    // 1520, it ends at 2480 and so is centred on the rectangle's bottom, y = 2000.
    EXPECT_EQ(noeuds(chemin(c, 2)), (std::vector<Pt>{{100, 0}, {100, 960}, {0, 960}, {0, 0}}));
    // The colours are in COLORREF order, with red in the low byte: 16711680 is 0xFF0000, blue, for
    // the pnp, and 65280 is 0x00FF00, green, for the npn.
    EXPECT_EQ(chemin(c, 2)->brush1.lbColor, pnp ? 16711680u : 65280u);
    EXPECT_EQ(Pt(chemin(c, 6)->x, chemin(c, 6)->y), Pt(2550, 2000 + 1200 - 600));
    // The arrow changes both path and end with the type: on path 4 with fin set for the pnp, on
    // path 6 with debut set for the npn. The reference is valid only while c lives.
    const T_forme_cotation& fleche = chemin(c, pnp ? 4 : 6)->cotation;
    EXPECT_EQ(Pt(fleche.debut, fleche.fin), pnp ? Pt(0, 1) : Pt(1, 0));
    EXPECT_EQ(fleche.cota_taille, 200);
    EXPECT_EQ(fleche.cota_angle, 16);
    EXPECT_EQ(fleche.bool_check_cote, 0);
    EXPECT_EQ(fleche.rec_echelle.nb_entier, 4);
    EXPECT_STREQ(fleche.rec_echelle.unite, ".");
    EXPECT_STREQ(fleche.rec_echelle.logfont.lfFaceName, "arial");
    EXPECT_EQ(chemin(c, pnp ? 6 : 4)->cotation.fin, 0);  // the other slant is plain
    EXPECT_EQ(chemin(c, pnp ? 6 : 4)->cotation.debut, 0);
  }
}

TEST_F(Symboles, EffectsOnlyWithTheOption) {
  // Relief and light as current attributes: a new path starts with both.
  const auto relief = ppr.Rec_Relief.activer;
  const auto lumiere = ppr.Rec_lumiere.activer;
  const bool option = utiliser_les_effets_des_symboles;
  // These globals are put back by hand at the end of the test, so the loop uses EXPECT checks
  // only: an ASSERT that failed would return early and leave them changed for later tests.
  ppr.Rec_Relief.activer = 1;
  ppr.Rec_lumiere.activer = 1;
  for (const bool avec : {false, true}) {
    SCOPED_TRACE(avec ? "with the effects" : "without");
    // The option has to be set before the symbol is built, since the paths are examined just as
    // the builder leaves them.
    utiliser_les_effets_des_symboles = avec;
    TCalque c("c");
    Dessine_une_diode_vers_le_bas(nullptr, &c, coin(0, 0), 300);
    for (int i = 0; i < c.count(); ++i) {
      EXPECT_EQ(chemin(c, i)->rec_relief.activer != 0, avec) << i;
      EXPECT_EQ(chemin(c, i)->rec_lumiere.activer != 0, avec) << i;
    }
  }
  utiliser_les_effets_des_symboles = option;
  ppr.Rec_Relief.activer = relief;
  ppr.Rec_lumiere.activer = lumiere;
}

TEST_F(Symboles, GoldenSheet) {
  TCalque c("c");
  // Entry 9, the lamp, falls in column 9 % 7 = 2 and row 9 / 7 = 1, so it is drawn at x = 400 +
  // 2800 = 3200 and y = 700 + 1400 = 2100.
  const auto& tous = constructeurs();
  // Seven symbols a row, 1400 x 1400 twips a cell, size 150.
  for (std::size_t i = 0; i < tous.size(); ++i)
    tous[i].dessiner(c, 150, 400 + int(i % 7) * 1400, 700 + int(i / 7) * 1400);
  document::feuille_doree(c, 1000, 580, "dialogs/symboles_schema");
}

}  // namespace
