// The construction aids: the circle division (degrees and per mille, the
// proposed inner radius, the sectors), the block arrows (sizes, Cancel),
// the tiling (the grid, laid once), the offset outline (corners along the
// diagonals, two contours joined, one preview).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogs/carrelage.h"
#include "dialogs/div_cercle.h"
#include "dialogs/evasion.h"
#include "dialogs/position_fleche.h"
#include "foundation/hls_rvb.h"
#include "foundation/relation.h"
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "placement_fixture.h"
#include "platform/system/process.h"  // launch_log
#include "platform/win/modal_loop.h"
#include "view/figures_inserees.h"  // dialogue_placer_du_carrelage

namespace attributs {
namespace {

// Each test builds shapes on the active layer, sends a menu command through commande and reads
// back the layer, the selection and the undo steps. A modal dialog is driven by a lambda queued
// with script_answer before the command; it types, checks the previews and ends with IDOK or
// IDCANCEL, so the checks after commande see the closed dialog. The tiling dialog stays open after
// its command and is driven directly through its window handle.
class AidesConstruction : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    // Default records give each test the same opening values, which the checks rely on, such as 45
    // in edit 102. The division keeps its unit from one opening to the next, so a test that ended
    // in per mille would otherwise change what the next one reads.
    rec_div_cercle = Trec_div_cercle{};
    rec_position_fleche = Trec_position_fleche{};
    rec_carrelage = Trec_carrelage{};
    // The division tests add their circle to the selection without emptying it first, so they need
    // to start with nothing selected.
    actif().vide_selection();
  }
  void TearDown() override {
    // The tiling test closes its dialog by sending 516 a second time. If a failed ASSERT ends that
    // test early, this does the closing instead, before the base class takes its own state down.
    if (dialogue_placer_du_carrelage != nullptr) commande(516);
    pomper();
    PlacementFixture::TearDown();
  }
  // A new path at (x, y) through the offsets, selected alone.
  Tforme_dessin* chemin(std::int32_t x, std::int32_t y, const std::vector<TPoint>& noeuds, bool ferme) {
    // The path already has node 0 at its origin before the first add_ligne, and Add_poly appends
    // one closing node. Three offsets with ferme set therefore give 1 + 3 + 1 = 5 nodes, the
    // number the scroll bar test expects.
    auto* p = new Tforme_dessin(x, y);
    for (TPoint q : noeuds) p->elements->add_ligne(q.x, q.y);
    if (ferme) p->Add_poly();
    p->calcul();
    actif().metalist::insert(p);
    actif().vide_selection();
    actif().Ajoute_index_dernier();
    return p;
  }
  Tforme_dessin* chemin_n(std::int32_t i) { return dynamic_cast<Tforme_dessin*>(actif().forme(i)); }
  // Coordinates are relative to the shape's own x and y. A line created at (1000, 1000) with the
  // offset (1000, 0) has its end at (1000, 0) here, not at (2000, 1000).
  static TPoint noeud(const Tforme_dessin* p, std::int32_t k) {
    const TestNode* n = p->elements->noeud(k);
    return TPoint{n->x, n->y};
  }
};

TEST_F(AidesConstruction, DivisionConvertsBetweenDegreesAndPerMilleAndProposesHalfTheRadius) {
  const struct {
    std::int32_t degres, pour_mille;
  } cas[] = {{45, 125}, {90, 250}, {180, 500}, {270, 750}, {360, 1000}};
  for (const auto& c : cas) {
    EXPECT_EQ(Degres_en_pour_mille(c.degres), c.pour_mille);
    EXPECT_EQ(Pour_mille_en_degres(c.pour_mille), c.degres);
  }
  // Both conversions round to the nearest whole number: 1° is 2.78 per mille and gives 3, while 3
  // per mille is 1.08° and gives 1. Truncating would give 2 for the first.
  EXPECT_EQ(Degres_en_pour_mille(1), 3);
  EXPECT_EQ(Pour_mille_en_degres(3), 1);

  auto* c = new Tforme_dessin(5000, 5000);
  // The radius is in twips, 1440 to the inch, so this circle has a radius of 25.4 mm. The dialog's
  // edit 101 counts in tenths of a millimetre.
  c->elements->add_cercle(1440);
  c->calcul();
  actif().metalist::insert(c);
  actif().Ajoute_index_dernier();
  const std::int32_t n0 = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_EQ(texte(d, 101), "127") << "254 tenths of a millimetre halved";
    cliquer(d, 301);  // "Degré" off: per mille
    EXPECT_EQ(texte(d, 102), "125");
    EXPECT_EQ(texte(d, 106), "1000");
    EXPECT_EQ(texte(d, 202), "°/..");
    cliquer(d, 301);
    EXPECT_EQ(texte(d, 102), "45");
    EXPECT_EQ(texte(d, 106), "360");
    // Ticking "Pour mille" while "Degré" is ticked switches to per mille
    // (it converted the degrees as if they were per mille: 45 became 16).
    cliquer(d, 302);
    EXPECT_EQ(texte(d, 102), "125");
    cliquer(d, 302);
    EXPECT_EQ(texte(d, 102), "45");
    cliquer(d, 500);
    EXPECT_EQ(texte(d, 103), "0") << "R.A.Z. empties the positions";
    EXPECT_EQ(texte(d, 101), "127") << "but leaves the radius";
    // Each position is the end angle of a sector and the first sector starts at 0°, so 90, 180,
    // 270 and 360 cut four equal quarters.
    ecrire(d, 102, "90");
    ecrire(d, 103, "180");
    ecrire(d, 104, "270");
    ecrire(d, 105, "360");
    // A radius of zero means no inner circle: the layer gains four shapes and not five, and each
    // sector is a plain wedge instead of a ring.
    ecrire(d, 101, "0");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(809);
  pomper();
  ASSERT_EQ(actif().count(), n0 + 4) << "four quarters";
  for (std::int32_t k = 0; k < 4; ++k) {
    Tforme_dessin* s = chemin_n(n0 + k);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, "quartier");
    COLORREF attendu = 0;
    // The middle angles are 45°, 135°, 225° and 315° for k from 0 to 3, and each is used directly
    // as the hue.
    ihls_to_tcolorref(45 + 90 * k, 50, 100, attendu);
    EXPECT_EQ(s->brush1.lbColor, attendu) << "hue of the middle angle";
  }
  // Each quarter's outer arc turns a quarter counter-clockwise on the screen
  // (y down): 0° to 90° ends straight above the centre, not below it, where
  // the arc would sweep three quarters and the sectors cover one another.
  struct Arc {
    TPoint debut, fin;
  };
  // Points are relative to the centre. Each arc starts where the previous one ends and the last
  // returns to (1440, 0), so the four together go round the circle once.
  const Arc arcs[4] = {{{1440, 0}, {0, -1440}}, {{0, -1440}, {-1440, 0}}, {{-1440, 0}, {0, 1440}}, {{0, 1440}, {1440, 0}}};
  for (std::int32_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    Tforme_dessin* s = chemin_n(n0 + k);
    EXPECT_EQ(noeud(s, 1).x, arcs[k].debut.x);
    EXPECT_EQ(noeud(s, 1).y, arcs[k].debut.y);
    EXPECT_EQ(noeud(s, 2).x, arcs[k].fin.x);
    EXPECT_EQ(noeud(s, 2).y, arcs[k].fin.y);
  }
  // Without an inner circle the sectors themselves end up selected; with one, the selection goes
  // to that circle alone, as the next test checks.
  EXPECT_EQ(actif().count_sel(), 4);
  EXPECT_TRUE(etape("Diviser le cercle"));
}

// With the proposed inner radius (12.7 mm, 720 twips) and the shadow box
// ticked, a single angle of 120°: one ring sector 0–120 whose shadow points
// along 60°, then the inner circle "Cercle", selected alone.
TEST_F(AidesConstruction, DivisionWithAnInnerRadiusAddsRingsAndSelectsTheInnerCircle) {
  auto* c = new Tforme_dessin(5000, 5000);
  c->elements->add_cercle(1440);
  c->calcul();
  actif().metalist::insert(c);
  actif().Ajoute_index_dernier();
  const std::int32_t n0 = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    EXPECT_EQ(texte(d, 101), "127");
    ecrire(d, 102, "120");
    // Zero in the second position leaves a single sector, although the later edits are not cleared
    // here: edit 106 opens at 360, as the previous test shows.
    ecrire(d, 103, "0");
    cliquer(d, 400);  // the shadow
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(809);
  pomper();
  ASSERT_EQ(actif().count(), n0 + 2) << "one sector and the inner circle";
  Tforme_dessin* s = chemin_n(n0);
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->name, "quartier");
  COLORREF attendu = 0;
  ihls_to_tcolorref(60, 50, 100, attendu);
  EXPECT_EQ(s->brush1.lbColor, attendu);
  EXPECT_EQ(s->rec_ombre.angle, 60);
  EXPECT_NE(s->rec_ombre.activer, 0);
  // The inner arcs at 120° and 0° on the radius of 720 twips (y up on the screen).
  EXPECT_EQ(noeud(s, 3).x, -360);
  // 720 × sin 120° is 623.5, rounded to 624, and negative because y grows downwards. Node 3 lies
  // at 120° and node 4 at 0°, so the inner edge runs back from the end of the sector to its start.
  EXPECT_EQ(noeud(s, 3).y, -624);
  EXPECT_EQ(noeud(s, 4).x, 720);
  EXPECT_EQ(noeud(s, 4).y, 0);
  Tforme_dessin* cercle = chemin_n(n0 + 1);
  ASSERT_NE(cercle, nullptr);
  EXPECT_STREQ(cercle->name, "Cercle");
  EXPECT_TRUE(cercle->is_un_cercle());
  EXPECT_EQ(noeud(cercle, 1).x, 720);
  EXPECT_EQ(actif().count_sel(), 1);
  EXPECT_EQ(actif().last_selection(), cercle);
  EXPECT_TRUE(etape("Diviser le cercle"));
}

// The unit is kept between openings: reopened in per mille, the positions
// say so and "Degré" turns them back into degrees.
TEST_F(AidesConstruction, DivisionReopenedInPerMilleShowsItsUnitAndConvertsBack) {
  auto* c = new Tforme_dessin(5000, 5000);
  c->elements->add_cercle(1440);
  c->calcul();
  actif().metalist::insert(c);
  actif().Ajoute_index_dernier();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    cliquer(d, 302);
    EXPECT_EQ(texte(d, 102), "125");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(809);
  pomper();
  // The second opening divides this inner circle, so it depends on the first division leaving it
  // selected.
  ASSERT_TRUE(dynamic_cast<Tforme_dessin*>(actif().last_selection())->is_un_cercle()) << "the inner circle, selected";
  // The checks inside the second lambda count only if it runs. Without this flag, a dialog that
  // failed to open would let the test pass.
  bool vu = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    vu = true;
    EXPECT_EQ(texte(d, 102), "125");
    for (int id = 202; id <= 209; ++id) EXPECT_EQ(texte(d, id), "°/..") << id;
    cliquer(d, 301);
    EXPECT_EQ(texte(d, 102), "45");
    EXPECT_EQ(texte(d, 106), "360");
    EXPECT_EQ(texte(d, 202), "°");
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(809);
  pomper();
  EXPECT_TRUE(vu);
}

TEST_F(AidesConstruction, DivisionNeedsASelectedCircle) {
  chemin(1000, 1000, {{1000, 0}}, false);
  // The selected shape is an open segment, and no answer is scripted because the command has to
  // end without one.
  const std::int32_t n0 = actif().count(), e0 = etapes();
  commande(809);
  pomper();
  EXPECT_EQ(actif().count(), n0);
  EXPECT_EQ(etapes(), e0);
}

// In help mode the division opens its help page, no dialog, and cuts nothing.
TEST_F(AidesConstruction, DivisionInHelpModeOpensItsPage) {
  auto* c = new Tforme_dessin(5000, 5000);
  c->elements->add_cercle(1440);
  c->calcul();
  actif().metalist::insert(c);
  actif().Ajoute_index_dernier();
  const std::int32_t n0 = actif().count(), e0 = etapes();
  // Clearing the log first ensures that the entry read below comes from this command.
  platform::clear_launch_log();
  fenetre_->Set_aide(true);
  commande(809);
  pomper();
  // Help mode lasts for one command: opening the page switches it off again.
  EXPECT_FALSE(fenetre_->Aide());
  EXPECT_EQ(actif().count(), n0);
  EXPECT_EQ(etapes(), e0);
  const auto log = platform::launch_log();
  ASSERT_FALSE(log.empty());
  const std::string& p = log.back().parameters;
  const std::string fin = "orveldraw.chm::ms_camembert.htm";
  // Only the end of the parameters is compared, so whatever precedes the file name does not
  // matter. The size test must come first, since the unsigned subtraction would wrap round on a
  // shorter string.
  EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
}

TEST_F(AidesConstruction, ArrowsTakeTheTypedProportionsAndCancelRestoresTheLayer) {
  chemin(1000, 1000, {{1000, 0}}, false);
  const std::int32_t n0 = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    ASSERT_EQ(actif().count(), n0 + 1) << "the first preview at opening";
    Tforme_dessin* f = chemin_n(n0);
    EXPECT_EQ(noeud(f, 1).x, 0);
    EXPECT_EQ(noeud(f, 1).y, -200) << "half-width 200";
    EXPECT_EQ(noeud(f, 2).x, 800) << "shaft of 800";
    EXPECT_EQ(noeud(f, 3).y, -450) << "barb 250 beyond";
    EXPECT_EQ(noeud(f, 4).x, 1000) << "the tip is the line's end";
    // Edit 101 is the shaft's share of the line in percent. On this line of 1000, the 800 seen at
    // opening is 80 percent, and 100 brings the end of the shaft to the tip.
    ecrire(d, 101, "100");
    ASSERT_EQ(actif().count(), n0 + 1) << "a change replaces the preview";
    // The preview is fetched again because f points to the one that the change replaced.
    EXPECT_EQ(noeud(chemin_n(n0), 2).x, 1000) << "no head length";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(813);
  pomper();
  EXPECT_EQ(actif().count(), n0);

  // The cancelled opening must leave the line selected, since this second command works on it
  // without selecting it again.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); }));
  commande(813);
  pomper();
  EXPECT_EQ(actif().count(), n0 + 1);
  EXPECT_TRUE(etape("Une flèche rigide"));
}

TEST_F(AidesConstruction, ABentPathDisablesOkAndCancelStillRestoresTheLayer) {
  chemin(1000, 1000, {{1000, 0}}, false);
  chemin(1000, 3000, {{1000, 0}, {1000, 1000}}, false);
  // Each call to chemin leaves only its own path selected, so both are selected again here: the
  // straight line at count - 2 and the bent path at count - 1. One straight source among them is
  // not enough to enable OK.
  actif().vide_selection();
  actif().Ajoute_un_index(actif().count() - 2);
  actif().Ajoute_un_index(actif().count() - 1);
  const std::int32_t n0 = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    // This overload of actif asks whether a control of the dialog is enabled; without arguments,
    // actif gives the active layer.
    EXPECT_FALSE(actif(d, IDOK));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(813);
  pomper();
  EXPECT_EQ(actif().count(), n0);
}

TEST_F(AidesConstruction, TilingLaysOneGridOfItsOwnAndLeavesOtherElements) {
  TCalque c("t");
  Poser_des_carreaux(c, Trec_carrelage{});
  ASSERT_EQ(c.count(), 64);
  // Sizes are in tenths of a millimetre: 200 × 1440 / 254 is 1133.9, so a tile is 1134 twips wide,
  // and 280 gives a pitch of 1587. The gap between neighbours is the difference, 453 twips.
  const std::int32_t cote = _10mm_to_log_pouce(200.0), pas = _10mm_to_log_pouce(280.0);
  EXPECT_EQ(cote, 1134);
  EXPECT_EQ(pas, 1587);
  auto* premier = dynamic_cast<Tforme_dessin*>(c.forme(0));
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->x, 1000);
  EXPECT_EQ(premier->y, 1000);
  EXPECT_EQ(noeud(premier, 2).x, cote);
  EXPECT_EQ(noeud(premier, 2).y, cote);
  // The 64 tiles are laid row by row, eight to a row: index 1 is the right-hand neighbour of the
  // first tile and index 8 starts the second row.
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(c.forme(1))->x, 1000 + pas);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(c.forme(8))->y, 1000 + pas);

  const std::int32_t n0 = actif().count();
  commande(516);
  pomper();
  ASSERT_NE(dialogue_placer_du_carrelage, nullptr);
  HWND d = dialogue_placer_du_carrelage->hwindow;
  // Counted once the dialog is open, so that only the steps made by its buttons are measured.
  const std::int32_t e0 = etapes();
  cliquer(d, 3);
  cliquer(d, 3);
  EXPECT_EQ(actif().count(), n0 + 64) << "the second grid replaces the first";
  EXPECT_EQ(etapes(), e0 + 2) << "each grid laid is one undo step";
  EXPECT_TRUE(etape("Placer des carreaux"));
  cliquer(d, 4);
  EXPECT_EQ(actif().count_sel(), 64);
  EXPECT_EQ(etapes(), e0 + 2) << "selecting changes nothing";
  cliquer(d, 5);
  EXPECT_EQ(actif().count(), n0) << "only its own tiles go";
  EXPECT_EQ(etapes(), e0 + 3) << "taking them away is a step too";
  cliquer(d, 5);
  EXPECT_EQ(etapes(), e0 + 3) << "nothing left to take away: no step";
  commande(516);
  pomper();
  EXPECT_EQ(dialogue_placer_du_carrelage, nullptr);
}

TEST_F(AidesConstruction, OffsetMovesEachCornerOfASquareAlongItsDiagonal) {
  const double d = 100;
  // The distance is measured along the corner's diagonal, not between parallel sides. With 100,
  // each coordinate moves by 100 / √2 = 70.7, rounded to 71, so the corner (1000, 0) goes to
  // (1071, -71).
  const std::int32_t k = std::lround(d / std::sqrt(2.0));
  const TPoint attendus[] = {{-k, -k}, {1000 + k, -k}, {1000 + k, 1000 + k}, {-k, 1000 + k}, {-k, -k}};
  // A square that comes back to its first corner before closing, and one
  // that closes straight from its last corner (as the rectangle tool
  // writes it): the last corner's neighbours are then its previous corner
  // and the first one.
  const std::vector<TPoint> formes[] = {{{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, {{1000, 0}, {1000, 1000}, {0, 1000}}};
  for (const auto& points : formes) {
    auto* c = chemin(1000, 1000, points, true);
    Tforme_dessin r(c->x, c->y);
    ASSERT_TRUE(Evasion_d_une_forme(*c, r, 0, d));
    // Node 0 is the origin, so a shape has one more corner node than it has offsets: indices 0 to
    // 4 for the first square and 0 to 3 for the second. The fifth expected point repeats the first
    // and is used only by the square that comes back to its start.
    for (std::int32_t i = 0; i <= std::int32_t(points.size()); ++i) {
      EXPECT_EQ(noeud(&r, i).x, attendus[i].x) << points.size() << " nodes, " << i;
      EXPECT_EQ(noeud(&r, i).y, attendus[i].y) << points.size() << " nodes, " << i;
    }
  }
  auto* carre = chemin(1000, 1000, {{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, true);
  Tforme_dessin dedans(carre->x, carre->y);
  // The third argument chooses the side: 0 above moves the corners outward, 1 moves them inward,
  // taking (1000, 1000) to 929 on each axis.
  ASSERT_TRUE(Evasion_d_une_forme(*carre, dedans, 1, d));
  EXPECT_EQ(noeud(&dedans, 2).x, 1000 - k) << "inward";

  // An open path that cannot be closed has no closing node: refused.
  Tforme_dessin ligne(0, 0);
  ligne.elements->add_ligne(1000, 0);
  Tforme_dessin rien(0, 0);
  EXPECT_FALSE(Evasion_d_une_forme(ligne, rien, 0, d));
}

TEST_F(AidesConstruction, OffsetPreviewIsReplacedAndBothSidesJoinIntoTwoContours) {
  auto* carre = chemin(1000, 1000, {{1000, 0}, {1000, 1000}, {0, 1000}}, false);
  // The source is left open on purpose. The offset closes it for the calculation, and the count of
  // four nodes must be the same again afterwards.
  const std::int32_t noeuds = carre->elements->count();
  const std::int32_t n0 = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_EQ(texte(d, 1000), "3") << "each opening starts at 3";
    EXPECT_EQ(actif().count(), n0 + 1);
    ecrire(d, 1000, "50");
    pomper();
    EXPECT_EQ(actif().count(), n0 + 1) << "one preview";
    EXPECT_EQ(carre->elements->count(), noeuds) << "the temporary closing node is gone";
    // CheckDlgButton changes the marks without sending the dialog a WM_COMMAND; the cliquer that
    // follows makes it act on the new choice.
    CheckDlgButton(d, 1007, BST_UNCHECKED);
    CheckDlgButton(d, 1009, BST_CHECKED);
    cliquer(d, 1009);
    EXPECT_EQ(actif().count(), n0 + 2) << "both sides: two shapes";
    CheckDlgButton(d, 1001, BST_CHECKED);
    cliquer(d, 1001);
    ASSERT_EQ(actif().count(), n0 + 1) << "joined: one shape";
    std::int32_t contours = 0;
    // Each closed contour ends with a polyNode, so counting those nodes counts the contours: one
    // for the outer side and one for the inner.
    Tforme_dessin* j = chemin_n(n0);
    for (std::int32_t k = 0; k < j->elements->count(); ++k)
      if (dynamic_cast<polyNode*>(j->elements->noeud(k)) != nullptr) ++contours;
    EXPECT_EQ(contours, 2);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(9365);
  pomper();
  EXPECT_EQ(actif().count(), n0 + 1);
  EXPECT_TRUE(etape("Evasion des elements"));
}

// The scroll bar sets the distance and says it in centimetres; Annuler
// takes the preview away and records nothing.
TEST_F(AidesConstruction, OffsetScrollBarSetsTheDistanceAndCancelRemovesThePreview) {
  auto* carre = chemin(1000, 1000, {{1000, 0}, {1000, 1000}, {0, 1000}}, true);
  const std::int32_t n0 = actif().count();
  const std::int32_t etapes_avant = etapes();
  std::int32_t x_apres = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    // The message carries the thumb position in the high word of wParam and the scroll bar's
    // handle in lParam. The position 250 is in tenths of a millimetre, hence the 2.50 cm shown.
    SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 250), LPARAM(GetDlgItem(d, 1005)));
    pomper();
    EXPECT_EQ(texte(d, 1000), "250");
    EXPECT_EQ(texte(d, 2000), "soit 2.50 en Cm");
    ASSERT_EQ(actif().count(), n0 + 1) << "one preview, at the new distance";
    // Read while the dialog is open, because Cancel removes the preview before the checks after
    // commande run.
    x_apres = noeud(chemin_n(n0), 0).x;
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(9365);
  pomper();
  // 250 tenths of a millimetre are 1417 twips, and 1417 / √2 rounds to 1002, so the first corner,
  // originally at 0, lands at -1002.
  EXPECT_EQ(x_apres, -std::lround(_10mm_to_log_pouce(250.0) / std::sqrt(2.0)));
  EXPECT_EQ(actif().count(), n0);
  EXPECT_EQ(etapes(), etapes_avant);
  EXPECT_EQ(carre->elements->count(), 5) << "the source keeps its nodes";
}

TEST_F(AidesConstruction, AnOffsetKeepsItsStepWhenOnlyAnEarlierSourceGaveAnOutline) {
  auto* carre = chemin(1000, 1000, {{1000, 0}, {1000, 1000}, {0, 1000}}, true);
  auto* segment = chemin(5000, 5000, {{1000, 0}}, false);  // selected last: no outline
  // chemin left only the segment selected. The order matters here: the square comes first and
  // gives an outline, then the segment gives none, and the undo step must depend on either source
  // succeeding, not on the last one.
  actif().vide_selection();
  actif().Ajoute_un_index(actif().IndexOf(carre));
  actif().Ajoute_un_index(actif().IndexOf(segment));
  ASSERT_EQ(actif().count_sel(), 2);
  const std::int32_t n0 = actif().count();
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  commande(9365);
  pomper();
  // Only the square adds a shape, so two selected sources give one outline.
  EXPECT_EQ(actif().count(), n0 + 1);
  EXPECT_TRUE(etape("Evasion des elements")) << derniere_etape();
}

}  // namespace
}  // namespace attributs
