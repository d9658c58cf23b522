// The line, rectangle, circle and three-point circle placement dialogs.

#include <gtest/gtest.h>

#include <cmath>

#include "placement_fixture.h"
#include "dialogs/couleur_reglage.h"
#include "dialogs/d_liste_guide.h"  // Dial_liste_guide
#include "dialogs/ddistribuer.h"
#include "dialogs/placer_arc.h"
#include "foundation/hls_rvb.h"
#include "dialogs/placer_ligne_cercle.h"
#include "dialogs/placer_vis.h"
#include "model/wformes2.h"        // tforme_groupe
#include "foundation/relation.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "platform/win/controls.h"  // EN_CHANGE, SB_THUMBTRACK
#include "model/font_ob2.h"         // ligneNode, polyNode
#include "model/noeuds_chemin.h"    // cerclenode3pt
#include "model/tforme_dessin.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"

namespace attributs {
namespace {

// These dialogs are modeless: a command opens one, and the same command given again closes it. A
// test therefore opens a dialog, types into its fields and clicks by control number, then reads
// the layer, the undo list or the dialog's global pointer while it is still open. Lengths are
// typed in tenths of a millimetre and stored in twips, with y going down the page. The pump
// between steps lets posted messages be handled before the result is read. The colour and
// distribution dialogs act on the selection, so their tests select elements before opening them.
class PlacementLignes : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    // The placement records are globals that outlive a dialog. Fresh ones give the tests known
    // starting values, such as the arc's radius of 100, whatever ran before.
    rec_ligne = TRec_ligne{};
    rec_cercle = TRec_cercle{};
    rec_cercle_3 = TRec_cercle_3{};
    rec_arc = TRec_arc{};
    rec_vis = TRec_vis{};
    actif().vide_selection();
  }
  void TearDown() override {
    // The command toggles, so it is sent only for a dialog that is open; sent for a closed one it
    // would open it. The pump afterwards lets the closing finish before the base fixture goes
    // down.
    for (std::int32_t id : {484, 496, 896, 879, 498, 9673, 895})
      if (Dialogue_d_attribut_ouvert(id)) commande(id);
    pomper();
    PlacementFixture::TearDown();
  }
  // New elements go to the end of the layer, so the last index is the one just placed. The result
  // is null when that element is not a path, and it must be fetched again after each placing.
  Tforme_dessin* dernier_chemin() { return dynamic_cast<Tforme_dessin*>(actif().forme(actif().count() - 1)); }
};

TEST_F(PlacementLignes, ASegmentByAngleAndDistanceGoesUpForNinetyDegrees) {
  commande(484);
  ASSERT_NE(dialogue_placer_une_ligne, nullptr);
  HWND d = dialogue_placer_une_ligne->hwindow;
  // The default asked for is 0, so a 1 can only come from the value the dialog stored on opening.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer une ligne", 0), 1);
  cliquer(d, 1001);
  EXPECT_FALSE(actif(d, 6)) << "no rectangle by angle";
  ecrire(d, 100, "0");
  ecrire(d, 101, "0");
  ecrire(d, 105, "90");
  ecrire(d, 104, "100");
  const std::int32_t n = actif().count();
  cliquer(d, 5);
  ASSERT_EQ(actif().count(), n + 1);
  Tforme_dessin* f = dernier_chemin();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->elements->count(), 2);
  EXPECT_EQ(f->x, 0);
  EXPECT_EQ(f->y, 0);
  EXPECT_NEAR(f->elements->noeud(1)->x, 0, 1);
  // Nodes are relative to the path's `x` and `y`. 100 tenths are about 567 twips, and since y goes
  // down, a segment at 90 degrees ends near (0, -567).
  EXPECT_NEAR(f->elements->noeud(1)->y, -_10mm_to_log_pouce(100.0), 1);
  EXPECT_TRUE(etape("La ligne")) << derniere_etape();
}

TEST_F(PlacementLignes, IdenticalPointsPlaceNothing) {
  commande(484);
  HWND d = dialogue_placer_une_ligne->hwindow;
  // Start and end are both (50, 70). Neither the line nor the rectangle button may then add an
  // element or an undo step; each click raises a box, which the queued OK closes.
  for (int id : {100, 102}) ecrire(d, id, "50");
  for (int id : {101, 103}) ecrire(d, id, "70");
  const std::int32_t n = actif().count(), pas = etapes();
  for (int bouton : {5, 6}) {
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    cliquer(d, bouton);
  }
  EXPECT_EQ(actif().count(), n);
  EXPECT_EQ(etapes(), pas);
  // The end moves to (150, 270), 100 tenths right of the start and 200 below it. The corner is at
  // 50 tenths, and node 1 holds the width relative to it, not the absolute 150.
  ecrire(d, 102, "150");
  ecrire(d, 103, "270");
  cliquer(d, 6);
  ASSERT_EQ(actif().count(), n + 1);
  EXPECT_TRUE(etape("Le rectangle")) << derniere_etape();
  Tforme_dessin* r = dernier_chemin();
  EXPECT_EQ(r->x, _10mm_to_log_pouce(50.0));
  EXPECT_EQ(r->elements->noeud(1)->x, _10mm_to_log_pouce(100.0)) << "100 tenths wide";
}

TEST_F(PlacementLignes, ContinuingGivesOnePathOfThreeSegmentsThenClosesIt) {
  commande(484);
  HWND d = dialogue_placer_une_ligne->hwindow;
  cliquer(d, 200);  // "Poursuivre"
  ASSERT_TRUE(dialogue_placer_une_ligne->poursuivre->GetCheck());
  const std::int32_t n = actif().count();
  // Only the ends are typed. The path starts at (0, 0) and runs to (100, 0), (100, 100) and (0,
  // 100), because each placed end is copied into the start fields. The first click makes the path
  // and the next two lengthen it.
  const char* fins[][2] = {{"100", "0"}, {"100", "100"}, {"0", "100"}};
  for (const auto& f : fins) {
    ecrire(d, 102, f[0]);
    ecrire(d, 103, f[1]);
    cliquer(d, 5);
  }
  ASSERT_EQ(actif().count(), n + 1) << "one path";
  Tforme_dessin* p = dernier_chemin();
  std::int32_t segments = 0;
  for (std::int32_t k = 0; k < p->elements->count(); ++k)
    if (dynamic_cast<ligneNode*>(p->elements->noeud(k)) != nullptr) ++segments;
  EXPECT_EQ(segments, 3);
  EXPECT_EQ(dialogue_placer_une_ligne->coordonnex->Get_num_value(), 0) << "the end became the next start";
  EXPECT_EQ(dialogue_placer_une_ligne->coordonney->Get_num_value(), 100);
  EXPECT_TRUE(actif(d, 10));
  cliquer(d, 10);
  // The same pointer is read after the closing: the closing node is added to the existing path
  // rather than to a new element.
  EXPECT_NE(dynamic_cast<polyNode*>(p->elements->noeud(p->elements->count() - 1)), nullptr);
  EXPECT_TRUE(etape("La clôture")) << derniere_etape();
  EXPECT_FALSE(actif(d, 10)) << "a closed path is not closed again";
}

TEST_F(PlacementLignes, ACircleWithItsOptionsIsSelectedWhole) {
  commande(496);
  ASSERT_NE(my_dialogue_placer_un_cercle, nullptr);
  HWND d = my_dialogue_placer_un_cercle->hwindow;
  ecrire(d, 100, "300");
  ecrire(d, 101, "300");
  const std::int32_t n = actif().count();
  cliquer(d, 5);
  ASSERT_GT(actif().count(), n);
  // The selection was empty at the start, so equal numbers mean that the circle and whatever its
  // options added are selected, and nothing else.
  EXPECT_EQ(actif().count_sel(), actif().count() - n);
  EXPECT_TRUE(etape("Cercle")) << derniere_etape();
  // The diameter menu.
  platform::script_answer(platform::ScriptedAnswer::menu(2012));
  cliquer(d, 400);
  EXPECT_EQ(my_dialogue_placer_un_cercle->diametre->Get_num_value(), 120);
  commande(496);
  pomper();
  EXPECT_EQ(my_dialogue_placer_un_cercle, nullptr);
}

// "Un cercle..." chosen twice from the frame's menu: opened with its entry
// checked and noted open, then closed, unchecked and noted closed.
TEST_F(PlacementLignes, TheCircleChosenTwiceOpensThenClosesWithItsEntry) {
  HMENU barre = CreateMenu();
  AppendMenuA(barre, MF_STRING, 496, "Un cercle...");
  SetMenu(cadre_.hwindow, barre);
  auto cochee = [barre] { return (GetMenuState(barre, 496, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  commande(496);
  ASSERT_NE(my_dialogue_placer_un_cercle, nullptr);
  EXPECT_TRUE(cochee());
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer un cercle", 0), 1);
  commande(496);
  pomper();
  EXPECT_EQ(my_dialogue_placer_un_cercle, nullptr);
  EXPECT_FALSE(cochee());
  // Here the default is 1, so reading 0 proves that closing wrote the value; a key never written
  // would give 1.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Placer un cercle", 1), 0);
  // The menu is taken off the frame before it is destroyed, because a window destroys the menu
  // still attached to it and would otherwise hold a dead handle.
  SetMenu(cadre_.hwindow, nullptr);
  DestroyMenu(barre);
}

TEST_F(PlacementLignes, TheThreePointCircleNeedsThreeDistinctXAndY) {
  commande(896);
  ASSERT_NE(my_dialogue_placer_un_cercle_definit_par_trois_point, nullptr);
  HWND d = my_dialogue_placer_un_cercle_definit_par_trois_point->hwindow;
  // The fields run x, y for each point: (0, 0), (10, 10) and (0, 20). The first and third share x
  // = 0, which is enough to keep the placing button disabled.
  const char* colineaires[] = {"0", "0", "10", "10", "0", "20"};
  for (int i = 0; i < 6; ++i) ecrire(d, 100 + i, colineaires[i]);
  cliquer(d, 0);
  EXPECT_FALSE(actif(d, 5));
  // On the circle of centre (100, 100) and radius 100.
  const char* bons[] = {"160", "20", "20", "160", "200", "100"};
  for (int i = 0; i < 6; ++i) ecrire(d, 100 + i, bons[i]);
  cliquer(d, 0);
  ASSERT_TRUE(actif(d, 5));
  cliquer(d, 301);  // axes
  EXPECT_TRUE(visible(d, 230));
  const std::int32_t n = actif().count();
  cliquer(d, 5);
  ASSERT_EQ(actif().count(), n + 3) << "the circle and its two axes";
  // The circle is added first, at index `n`, and its axes follow at `n + 1` and `n + 2`.
  auto* c = dynamic_cast<Tforme_dessin*>(actif().forme(n));
  ASSERT_NE(c, nullptr);
  EXPECT_NE(dynamic_cast<cerclenode3pt*>(c->elements->noeud(1)), nullptr);
  EXPECT_EQ(actif().forme(n + 1)->nom_de_la_forme(), "Axe");
  cliquer(d, 200);
  EXPECT_EQ(texte(d, 201), "10.00");
}

// The mini guide put on the centre is listed at once by an open guide list.
TEST_F(PlacementLignes, TheCentresMiniGuideIsListedByTheOpenGuideList) {
  // The guide list keeps its state in a global. It is reset so that the count read from the list
  // is that of the vertical guides, whatever an earlier test had chosen.
  etat_des_guides = Tetat_des_guides{};  // the list opens on the vertical guides
  commande(281);
  pomper();
  ASSERT_NE(Dial_liste_guide, nullptr);
  HWND liste = Dial_liste_guide->hwindow;
  // The list is open before the circle is placed, so the later change from 0 to 1 shows that
  // placing a guide refreshes a list already on screen.
  EXPECT_EQ(texte(liste, 1300), "0");
  commande(896);
  ASSERT_NE(my_dialogue_placer_un_cercle_definit_par_trois_point, nullptr);
  HWND d = my_dialogue_placer_un_cercle_definit_par_trois_point->hwindow;
  const char* points[] = {"160", "20", "20", "160", "200", "100"};
  for (int i = 0; i < 6; ++i) ecrire(d, 100 + i, points[i]);
  cliquer(d, 0);
  cliquer(d, 302);  // a mini guide on the centre
  cliquer(d, 5);
  pomper();
  EXPECT_EQ(texte(liste, 1300), "1");
  commande(281);
  pomper();
  EXPECT_EQ(Dial_liste_guide, nullptr);
}

TEST_F(PlacementLignes, ArcsAreCircularForEqualSemiAxesElseElliptical) {
  commande(879);
  ASSERT_NE(my_dialogue_placer_un_arc_de_cercle, nullptr);
  HWND d = my_dialogue_placer_un_arc_de_cercle->hwindow;
  EXPECT_FALSE(visible(d, 520)) << "the arc colour only with Colorier";
  ecrire(d, 201, "90");
  cliquer(d, 8);
  Tforme_dessin* a = dernier_chemin();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->nom_de_la_forme(), "arc de cercle");
  EXPECT_TRUE(etape("Arc de cercle")) << derniere_etape();
  const std::int32_t r = _10mm_to_log_pouce(100.0);
  ASSERT_EQ(a->elements->count(), 3);
  EXPECT_EQ(a->elements->noeud(1)->x, r);
  EXPECT_EQ(a->elements->noeud(1)->y, 0);
  EXPECT_EQ(a->elements->noeud(2)->x, 0);
  EXPECT_EQ(a->elements->noeud(2)->y, -r) << "90 degrees is above the centre";

  // The second semi-axis becomes 50 while the first stays at 100. Unequal axes turn the next arc
  // into an elliptical one; the arc already placed is left as it was.
  ecrire(d, 301, "50");
  cliquer(d, 8);
  a = dernier_chemin();
  EXPECT_EQ(a->nom_de_la_forme(), "arc d'ellipse");
  EXPECT_EQ(a->elements->count(), 5) << "three ellipse nodes and the way back to the centre";
  cliquer(d, 521);  // Colorier
  EXPECT_TRUE(visible(d, 520));
  cliquer(d, 1000);  // a chord: no way back
  cliquer(d, 8);
  a = dernier_chemin();
  EXPECT_EQ(a->brush1.lbColor, couleur_de_l_arc);
  EXPECT_NE(dynamic_cast<polyNode*>(a->elements->noeud(a->elements->count() - 1)), nullptr);
  // The node before the closing one must not be a line, since a line there would be the way back
  // to the centre.
  EXPECT_EQ(dynamic_cast<ligneNode*>(a->elements->noeud(a->elements->count() - 2)), nullptr);
}

TEST_F(PlacementLignes, EachScrewKindGivesOneGroupNamedByItsKind) {
  commande(498);
  ASSERT_NE(my_dialogue_placer_une_vis_ou_un_boulon, nullptr);
  TScrewDialog& v = *my_dialogue_placer_une_vis_ou_un_boulon;
  HWND d = v.hwindow;
  EXPECT_EQ(v.diametre->Get_num_value(), 80) << "the body diameter's default";
  // The axis runs from (100, 100) to (600, 100). The points differ only in x, so the distance and
  // the length both come to 500.
  ecrire(d, 100, "100");
  ecrire(d, 101, "100");
  ecrire(d, 102, "600");
  ecrire(d, 103, "100");
  v.actualise_longeur_segment();
  EXPECT_EQ(v.distance->Get_num_value(), 500);
  EXPECT_EQ(v.longueur->Get_num_value(), 500);
  const struct {
    int radio;
    // Compared character for character with the group's name, trailing space included.
    const char* nom;
  } genres[] = {{399, "Pointe"}, {401, "Vis à bois"}, {402, "Un boulon"}, {403, "Deux boulons"},
                {404, "Vis à six pans creux "}};
  for (const auto& g : genres) {
    cliquer(d, g.radio);
    // Counted afresh for each kind, so every click on the placing button must add exactly one
    // group, however many parts it draws.
    const std::int32_t n = actif().count();
    cliquer(d, 7);
    ASSERT_EQ(actif().count(), n + 1) << g.nom;
    EXPECT_NE(dynamic_cast<tforme_groupe*>(actif().forme(n)), nullptr) << g.nom;
    EXPECT_EQ(actif().forme(n)->nom_de_la_forme(), g.nom);
  }
  cliquer(d, 399);
  EXPECT_FALSE(v.filet->GetCheck()) << "a nail has no thread";
  cliquer(d, 401);
  EXPECT_TRUE(v.filet->GetCheck());
}

TEST_F(PlacementLignes, TheDistributionReplacesOnlyItsOwnCopies) {
  actif().Ajoute_un_index(0);  // one selected square
  const std::int32_t n0 = actif().count();
  commande(9673);
  ASSERT_NE(dialogue_distribuer, nullptr);
  DDistribuerDialog& d = *dialogue_distribuer;
  pomper();
  EXPECT_EQ(actif().count(), n0 + 12) << "twelve copies at once";
  d.edit_num_nb_element->Set_num_value(6, false, -1);
  pomper();
  EXPECT_EQ(actif().count(), n0 + 6) << "twelve replaced by six";
  // An element the user removes meanwhile is not made up for by removing another.
  actif().atfree(2);
  d.edit_num_nb_element->Set_num_value(3, false, -1);
  pomper();
  EXPECT_EQ(actif().count(), n0 - 1 + 3);
  cliquer(d.hwindow, 109);  // "De toutes les couleurs"
  ASSERT_TRUE(d.check_de_toutes_les_couleurs);
  ASSERT_EQ(d.copies.size(), 3u);
  // The colours share out the hue circle: 360 / 3 gives hues 0, 120 and 240, at half lightness and
  // full saturation.
  const COLORREF teintes[] = {Get_HLS_RGB(0, 0.5, 1), Get_HLS_RGB(120, 0.5, 1), Get_HLS_RGB(240, 0.5, 1)};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.copies[std::size_t(i)]->couleur_pinceau, teintes[i]) << i;
  // The first copy lies at angle 0, the radius right of the centre.
  const TRect& r = d.copies[0]->rect;
  EXPECT_NEAR((r.left + r.right) / 2, _10mm_to_log_pouce(500.0), 2);
  EXPECT_NEAR((r.top + r.bottom) / 2, 0, 2);
  d.edit_num_nb_element->Set_num_value(1, false, -1);
  pomper();
  // A count of 1 removes the copies already made and adds none, leaving only the elements that are
  // not the dialog's own.
  EXPECT_EQ(actif().count(), n0 - 1) << "fewer than two: no copy";
}

// "Diminuer le rayon": copy i of n lies at R * i div n from the centre, at
// i / n of a turn (counter-clockwise on the page, y going down).
TEST_F(PlacementLignes, ShrinkingTheRadiusPutsTheCopiesOnASpiral) {
  actif().Ajoute_un_index(0);
  commande(9673);
  ASSERT_NE(dialogue_distribuer, nullptr);
  DDistribuerDialog& d = *dialogue_distribuer;
  pomper();
  d.edit_num_rayon->Set_num_value(400, false, -1);
  d.edit_num_nb_element->Set_num_value(4, false, -1);
  cliquer(d.hwindow, 108);
  ASSERT_TRUE(d.check_diminuer_le_rayon);
  ASSERT_EQ(d.copies.size(), 4u);
  struct Centre {
    double x, y;  // tenths of a millimetre
  };
  // With R = 400 and n = 4 the distances are 0, 100, 200 and 300, at 0, 90, 180 and 270 degrees.
  // Copy 1 goes up, hence y = -100; copy 2 goes left and copy 3 down. The first copy has radius 0
  // and lies on the centre itself.
  const Centre attendus[] = {{0, 0}, {0, -100}, {-200, 0}, {0, 300}};
  for (std::size_t i = 0; i < 4; ++i) {
    const TRect& r = d.copies[i]->rect;
    EXPECT_NEAR((r.left + r.right) / 2, _10mm_to_log_pouce(attendus[i].x), 2) << i;
    EXPECT_NEAR((r.top + r.bottom) / 2, _10mm_to_log_pouce(attendus[i].y), 2) << i;
  }
}

// The copies left when the dialog closes are one undo step: an undo takes
// them away alone.
TEST_F(PlacementLignes, TheCopiesLeftAtClosingAreOneUndoStep) {
  actif().Ajoute_un_index(0);
  const std::int32_t n0 = actif().count();
  // Read before the dialog opens, so a step recorded while the twelve copies were being made would
  // show as a second one.
  const std::int32_t etapes_avant = etapes();
  commande(9673);
  ASSERT_NE(dialogue_distribuer, nullptr);
  pomper();
  ASSERT_EQ(actif().count(), n0 + 12);
  commande(9673);  // the menu entry again closes it
  pomper();
  ASSERT_EQ(dialogue_distribuer, nullptr);
  EXPECT_EQ(etapes(), etapes_avant + 1);
  EXPECT_TRUE(etape("Distribuer autour d'un cercle")) << derniere_etape();
  EXPECT_EQ(actif().count(), n0 + 12) << "the copies stay";
}

TEST(CouleurReglage, PureRedIsHueZeroHalfLightFullSaturation) {
  const TPositions_couleur p = Positions_de_la_couleur(RGB(255, 0, 0));
  EXPECT_EQ(p.v[3], 0);
  EXPECT_EQ(p.v[4], 50);
  EXPECT_EQ(p.v[5], 100);
  // Positions 6 to 9 read 0, 100, 100 and 0, the shares of cyan, magenta, yellow and black in pure
  // red. Each of the three models must then give the same colour back from its own positions.
  EXPECT_EQ(p.v[6], 0);
  EXPECT_EQ(p.v[7], 100);
  EXPECT_EQ(p.v[8], 100);
  EXPECT_EQ(p.v[9], 0);
  for (std::int32_t modele : {0, 1, 2}) EXPECT_EQ(Couleur_des_positions(p, modele), RGB(255, 0, 0)) << modele;
}

TEST_F(PlacementLignes, AColourDragChangesTheSelectionLiveAndRecordsOneStep) {
  for (int i = 0; i < 3; ++i) actif().Ajoute_un_index(i);
  commande(895);
  ASSERT_NE(my_dialogue_Placer_une_couleur, nullptr);
  TDial_couleur_reglage& d = *my_dialogue_Placer_une_couleur;
  const std::int32_t pas = etapes();
  HWND rouge = d.barres[0]->hwindow, vert = d.barres[1]->hwindow, bleu = d.barres[2]->hwindow;
  // Sends what a scroll bar sends its parent: the code in the low word, the position in the high
  // word and the bar's handle. The position is cut to 16 bits, which is plenty for these bars.
  auto tirer = [&](HWND barre, int code, int position) {
    SendMessageA(d.hwindow, WM_HSCROLL, MAKEWPARAM(code, position), LPARAM(barre));
    pomper();
  };
  // Green and blue go to 0 first, so that the last red value alone decides the colour: 255 gives
  // pure red, at hue 0, lightness 50 and saturation 100.
  tirer(vert, SB_THUMBTRACK, 0);
  tirer(bleu, SB_THUMBTRACK, 0);
  for (int v : {100, 200, 255}) tirer(rouge, SB_THUMBTRACK, v);
  EXPECT_EQ(etapes(), pas) << "no step while dragging";
  EXPECT_EQ(forme(0).brush1.lbColor, RGB(255, 0, 0)) << "the selection follows live";
  EXPECT_EQ(d.barres[3]->Position, 0);
  EXPECT_EQ(d.barres[4]->Position, 50);
  EXPECT_EQ(d.barres[5]->Position, 100);
  EXPECT_EQ(texte(d.hwindow, 204), "0°");
  // The release carries position 0, yet the colour must stay at red 255: the end of a scroll
  // records the step and does not move the bar.
  tirer(rouge, SB_ENDSCROLL, 0);
  EXPECT_EQ(etapes(), pas + 1) << "one step at the release";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).couleur_pinceau, RGB(255, 0, 0)) << i;
}

// Closed and opened again without a selected element, the dialog shows
// the bars and the colour it had.
TEST_F(PlacementLignes, TheColourDialogKeepsItsBarsBetweenOpenings) {
  actif().vide_selection();
  commande(895);
  ASSERT_NE(my_dialogue_Placer_une_couleur, nullptr);
  HWND bleu = my_dialogue_Placer_une_couleur->barres[2]->hwindow;
  SendMessageA(my_dialogue_Placer_une_couleur->hwindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 200), LPARAM(bleu));
  pomper();
  // Copied before the command closes the dialog, because the pointer is null once it has closed.
  const COLORREF choisie = my_dialogue_Placer_une_couleur->couleur;
  commande(895);
  pomper();
  ASSERT_EQ(my_dialogue_Placer_une_couleur, nullptr);
  commande(895);
  pomper();
  ASSERT_NE(my_dialogue_Placer_une_couleur, nullptr);
  TDial_couleur_reglage& d = *my_dialogue_Placer_une_couleur;
  EXPECT_EQ(d.barres[2]->Position, 200);
  EXPECT_EQ(d.couleur, choisie);
  EXPECT_EQ(texte(d.hwindow, 203), "200");
  EXPECT_EQ(d.barres[3]->Position, Positions_de_la_couleur(choisie).v[3]) << "the hue of that blue";
}

TEST_F(PlacementLignes, TheRightButtonPicksInTheLightnessField) {
  actif().Ajoute_un_index(0);
  commande(895);
  ASSERT_NE(my_dialogue_Placer_une_couleur, nullptr);
  TDial_couleur_reglage& d = *my_dialogue_Placer_une_couleur;
  HWND champ = d.variation->hwindow;
  RECT r{};
  GetClientRect(champ, &r);
  // The client area starts at 0, so `right` is its width. Above 4, a quarter of it is at least 1
  // pixel and the click falls inside the field.
  ASSERT_GT(r.right, 4);
  struct Cas {
    UINT bas, haut;
    int x;
  };
  for (const Cas& c : {Cas{WM_RBUTTONDOWN, WM_RBUTTONUP, int(r.right / 4)}}) {
    // The steps are counted before the press, so the single one expected covers the press and the
    // release together.
    const std::int32_t pas = etapes();
    const COLORREF avant = d.couleur;
    const LPARAM point = MAKELPARAM(c.x, r.bottom / 2);
    SendMessageA(champ, c.bas, 0, point);
    SendMessageA(champ, c.haut, 0, point);
    pomper();
    EXPECT_NE(d.couleur, avant) << c.bas;
    EXPECT_EQ(forme(0).brush1.lbColor, d.couleur) << c.bas;
    EXPECT_EQ(etapes(), pas + 1) << "one step at the release " << c.bas;
  }
}

}  // namespace
}  // namespace attributs
