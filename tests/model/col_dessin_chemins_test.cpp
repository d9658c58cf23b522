// Path operations of the drawing collection: joining two paths (both
// answers scripted), joining two circles, the areas around a curve and the
// strips under it, reversed segments, midpoint ticks, perpendiculars,
// right-angle marks (square, straight on and turned back), medians with
// their undo step, crop marks, control polygons, three-point circles and
// the end point.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "model/panel_annuler_state.h"
#include "platform/win/dialogs.h"  // IDYES, IDNO
#include "platform/win/modal_loop.h"

namespace {

using Pt = std::pair<int, int>;

// The nodes are offsets from the origin (x, y), and n[0] is not read: the loop starts at 1 because
// the new path already has its start node. So chemin(200, 0, {{0, 0}, {100, 50}}) ends at the
// absolute point (300, 50). With fermer the path is closed after the last line. The tests hand the
// raw pointer straight to a layer's insert.
Tforme_dessin* chemin(int x, int y, std::vector<Pt> n, bool fermer = false) {
  auto* d = new Tforme_dessin(x, y);
  for (std::size_t i = 1; i < n.size(); ++i) d->elements->add_ligne(n[i].first, n[i].second);
  if (fermer) d->elements->add_poly();
  // Both widths go to zero before calcul(), so that the computed frame follows the nodes alone.
  // The height of exactly 1000 expected in the area test depends on this.
  d->epaisseur = d->epaisseur_went = 0;
  d->calcul();
  return d;
}

// Lists the nodes as stored, relative to the path's origin and with the start node at index 0. The
// cast is unchecked, so the element passed must really be a Tforme_dessin; a group would be
// misread.
std::vector<Pt> noeuds(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  std::vector<Pt> out;
  for (int i = 0; i < d->elements->count(); ++i) out.emplace_back(d->elements->noeud(i)->x, d->elements->noeud(i)->y);
  return out;
}

// Gives the kind of each node by its name, at the same indices as noeuds(), so the two lists can
// be read side by side. The start node answers "point".
std::vector<std::string> genres(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  std::vector<std::string> out;
  for (int i = 0; i < d->elements->count(); ++i) out.push_back(d->elements->noeud(i)->Get_name());
  return out;
}

Pt origine(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  return {d->x, d->y};
}

// A segment as absolute start and end.
std::pair<Pt, Pt> bouts(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  // Node 1 is an offset, so the origin is added to get the absolute end: origin (100, 50) with
  // node (-100, -50) ends at (0, 0). The path needs at least two nodes, and on a longer one this
  // sees the first segment alone.
  const TestNode* n = d->elements->noeud(1);
  return {{d->x, d->y}, {d->x + n->x, d->y + n->y}};
}

// Scripted answers and modal failures live outside the fixture, in the platform layer, so they are
// emptied after each test to keep one case from feeding the next.
class Chemins : public document::DocumentTest {
 protected:
  void TearDown() override {
    // The failures are checked before they are cleared. EXPECT rather than ASSERT matters here: an
    // ASSERT would return at once and skip both the clearing and the base teardown.
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    DocumentTest::TearDown();
  }
};

// Each row joins (0, 0)-(100, 0) with (200, 0)-(300, 50). The result keeps the first path's
// origin, so the second path's node (100, 50) is rewritten as (300, 50). On No the second path is
// walked backwards, giving (300, 50) before (200, 0).
TEST_F(Chemins, JoiningTwoPathsOnEitherAnswer) {
  struct Cas {
    const char* nom;
    int reponse;
    std::vector<Pt> attendus;
    std::vector<std::string> genres;
  };
  const Cas cas[] = {
      {"Yes: end to start", IDYES, {{0, 0}, {100, 0}, {200, 0}, {300, 50}},
       {"point", "line", "line", "line"}},
      {"No: end to end, the second reversed", IDNO, {{0, 0}, {100, 0}, {300, 50}, {200, 0}},
       {"point", "line", "line", "line"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    // The qualified call goes past TCalque's own insert and its sweep of empty elements, so the
    // layer holds exactly what the test puts there, at known indices.
    calque.metalist::insert(chemin(0, 0, {{0, 0}, {100, 0}}));
    calque.metalist::insert(chemin(200, 0, {{0, 0}, {100, 50}}));
    calque.tout_selectionner();
    // The answer has to be queued before the join, which asks its question while it runs. The
    // pending count of zero afterwards shows that the question was really asked.
    platform::script_answer(platform::ScriptedAnswer::button(c.reponse));
    calque.Joindre_deux_chemin(nullptr);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    // ASSERT, because the lines below read element 0 and assume that both paths have become one.
    ASSERT_EQ(calque.count(), 1);
    EXPECT_EQ(noeuds(calque.at(0)), c.attendus);
    EXPECT_EQ(genres(calque.at(0)), c.genres);
    EXPECT_EQ(calque.count_sel(), 1);
  }
  TCalque seul("c");
  seul.metalist::insert(chemin(0, 0, {{0, 0}, {100, 0}}));
  seul.tout_selectionner();
  seul.Joindre_deux_chemin(nullptr);  // one path: the beep only, no question
  EXPECT_EQ(seul.count(), 1);
}

// Two circles of radius 100 and three new lines make five elements. The lines start from the
// circle higher in the list, index 1, and the tangents lie at y = 100 and y = -100.
TEST_F(Chemins, JoiningTwoCircles) {
  TCalque calque("c");
  calque.metalist::insert(Tforme_dessin::create_ellipse(0, 0, 100));
  calque.metalist::insert(Tforme_dessin::create_ellipse(1000, 0, 100));
  calque.tout_selectionner();
  calque.Joindre_deux_cercles(nullptr, true);
  ASSERT_EQ(calque.count(), 5);
  // From the upper circle (1000, 0) to the other: tops and bottoms joined
  // parallel to the line of centres, then the line of centres.
  EXPECT_EQ(bouts(calque.at(2)), (std::pair<Pt, Pt>{{1000, 100}, {0, 100}}));
  EXPECT_EQ(bouts(calque.at(3)), (std::pair<Pt, Pt>{{1000, -100}, {0, -100}}));
  EXPECT_EQ(bouts(calque.at(4)), (std::pair<Pt, Pt>{{1000, 0}, {0, 0}}));
  EXPECT_EQ(static_cast<TForme*>(calque.at(2))->nom_de_la_forme(), "Relier deux cercles");
  EXPECT_EQ(static_cast<TForme*>(calque.at(4))->nom_de_la_forme(), "Relier deux diamètres");
  // The selection ends on the last line added, the one between the centres.
  EXPECT_EQ(calque.col_select->At(0)->pos, 4);
}

// One open curve becomes two closed outlines that share its three nodes and differ in the
// horizontal that closes them. Both horizontals lie 1250 from the last node's y of 200: 200 - 1250
// = -1050 and 200 + 1250 = 1450.
TEST_F(Chemins, AreasAboveAndBelowACurve) {
  TCalque calque("c");
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {500, 1000}, {1000, 200}}));
  ASSERT_EQ(calque.forme(0)->la_hauteur(), 1000);
  calque.tout_selectionner();
  calque.Separer_les_splines();
  ASSERT_EQ(calque.count(), 2);
  EXPECT_EQ(noeuds(calque.at(0)), (std::vector<Pt>{{0, 0}, {500, 1000}, {1000, 200}, {1000, -1050}, {0, -1050}, {0, 0}}));
  EXPECT_EQ(noeuds(calque.at(1)), (std::vector<Pt>{{0, 0}, {500, 1000}, {1000, 200}, {1000, 1450}, {0, 1450}, {0, 0}}));
  EXPECT_TRUE(static_cast<Tforme_dessin*>(calque.at(1))->is_fermer());
}

TEST_F(Chemins, StripsUnderACurve) {
  TCalque calque("c");
  // A curve keeps one flattened point array (a polyline of lines keeps
  // none and is refused).
  auto* p = new Tforme_dessin(0, 0);
  p->elements->add_spline(500, -500);
  p->elements->add_spline(1000, 0);
  p->couleur_pinceau = 0x0000FF;
  p->epaisseur = p->epaisseur_went = 0;
  p->calcul();
  calque.metalist::insert(p);
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {100, 0}}));
  // Index 1 is the polyline. The call must leave the layer at two elements, which is checked
  // before index 0, the curve, is selected for the real run.
  calque.sel_ins_ab(1, 1);
  calque.difference_des_splines();
  EXPECT_EQ(calque.count(), 2);
  calque.sel_ins_ab(0, 0);
  ASSERT_NE(p->listtabpt, nullptr);
  auto* t = static_cast<o_tabpt*>(p->listtabpt->at_tab(0));
  // Each pair of neighbouring points gives one strip, so n points give n - 1 strips placed after
  // the two existing elements. With n = 9 there would be 8 strips, at indices 2 to 9.
  const int n = t->Npt;
  ASSERT_GT(n, 2);
  calque.difference_des_splines();
  ASSERT_EQ(calque.count(), 2 + n - 1);
  // A strip starts on the bottom edge of the curve's frame, under its first point, and its next
  // node climbs to the curve. That node is relative, hence the point's y minus b.
  const int b = p->rect.bottom;
  auto* premiere = static_cast<Tforme_dessin*>(calque.at(2));
  EXPECT_EQ(origine(premiere), Pt(int(t->tab[0].x), b));
  EXPECT_TRUE(premiere->is_fermer());
  EXPECT_EQ(noeuds(premiere)[1], Pt(0, int(t->tab[0].y) - b));
  EXPECT_EQ(premiere->couleur_pinceau, premiere->brush1.lbColor);
  // The lightness follows the slope: the same on the way up and down the
  // arch, lighter at its flat top.
  const std::uint32_t fin = static_cast<TForme*>(calque.at(calque.count() - 1))->couleur_pinceau;
  // Picks the strip in the middle of the arch: for n = 9 that is index 2 + 4 = 6, among strips 2
  // to 9.
  const std::uint32_t sommet = static_cast<TForme*>(calque.at(2 + (n - 1) / 2))->couleur_pinceau;
  EXPECT_EQ(premiere->couleur_pinceau, fin);
  EXPECT_NE(premiere->couleur_pinceau, sommet);
}

TEST_F(Chemins, SegmentsTurnedTickedAndCrossed) {
  TCalque calque("c");
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {100, 50}}));
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {100, 50}}));
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {1000, 0}}));
  // Inverser_sens leaves the segment in place and swaps its ends, so the origin moves to (100,
  // 50). Inverser_ligne below keeps the origin and negates the node, so the segment points the
  // other way from (0, 0).
  calque.Inverser_sens(nullptr, calque.forme(0));
  EXPECT_EQ(bouts(calque.at(0)), (std::pair<Pt, Pt>{{100, 50}, {0, 0}}));
  calque.Inverser_ligne(nullptr, calque.forme(1));
  EXPECT_EQ(bouts(calque.at(1)), (std::pair<Pt, Pt>{{0, 0}, {-100, -50}}));
  TPoint m{};
  // Returns whether a midpoint exists, writes it to m and also adds the tick to the layer: halfway
  // along 1000 is (500, 0), and the tick is 100 long.
  EXPECT_TRUE(calque.Afficher_millieu(nullptr, calque.forme(2), m));
  EXPECT_EQ(Pt(m.x, m.y), Pt(500, 0));
  EXPECT_EQ(bouts(calque.at(3)), (std::pair<Pt, Pt>{{500, 0}, {500, 100}}));
  EXPECT_EQ(calque.col_select->At(0)->pos, 3);
  calque.Ajouter_perpendiculaire(nullptr, calque.forme(2));
  EXPECT_EQ(bouts(calque.at(4)), (std::pair<Pt, Pt>{{500, 0}, {500, 500}}));
  // Not a two-node path: no midpoint.
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {10, 0}, {10, 10}}));
  // The refusal must add nothing: five elements from before plus this three-node path make six.
  EXPECT_FALSE(calque.Afficher_millieu(nullptr, calque.forme(5), m));
  EXPECT_EQ(calque.count(), 6);
}

// A mark is expected where two successive segments differ in direction by 0, 90 or 180 degrees.
// The square is left open, so its four nodes have two inner corners and give two marks, not four.
TEST_F(Chemins, RightAngleMarks) {
  struct Cas {
    const char* nom;
    std::vector<Pt> noeuds;
    int marques;
  };
  const Cas cas[] = {
      {"square corners", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 2},
      {"straight on (difference 0)", {{0, 0}, {1000, 0}, {2000, 0}}, 1},
      {"turned back (difference 180)", {{0, 0}, {1000, 0}, {500, 0}}, 1},
      {"45 degrees: none", {{0, 0}, {1000, 0}, {2000, 1000}}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    calque.metalist::insert(chemin(0, 0, c.noeuds));
    calque.tout_selectionner();
    calque.Ajouter_les_angles_droits();
    EXPECT_EQ(calque.count(), 1 + c.marques);
    // New marks take over the selection; when none is made, the path itself stays selected, hence
    // the 1.
    EXPECT_EQ(calque.count_sel(), c.marques == 0 ? 1 : c.marques);
  }
  // The first corner of the square: at (1000, 0) coming from the left,
  // turning down: a mark of 100 back along the first side and 100 down.
  TCalque calque("c");
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {1000, 0}, {1000, 1000}}));
  calque.tout_selectionner();
  calque.Ajouter_les_angles_droits();
  ASSERT_EQ(calque.count(), 2);
  EXPECT_EQ(origine(calque.at(1)), Pt(1000, 100));
  // In absolute terms the mark runs (1000, 100), (900, 100), (900, 0), closing a square of side
  // 100 with the corner.
  EXPECT_EQ(noeuds(calque.at(1)), (std::vector<Pt>{{0, 0}, {-100, 0}, {-100, -100}}));
}

TEST_F(Chemins, MediansOfATriangle) {
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 10;
  trec_pref.scroll_nb_annuler.Position = 10;
  twpanel_annuler_state_enregistrer = true;
  tcol_plan d;
  // A reference to the document's own layer: the undo step checked at the end is recorded in that
  // document's list.
  TCalque& calque = *d.calque(0);
  calque.metalist::insert(chemin(100, 100, {{0, 0}, {600, 0}, {0, 300}}, true));
  calque.tout_selectionner();
  calque.Afficher_la_bisectrice(0x00FF00, &d);
  ASSERT_EQ(calque.count(), 10);
  // Counting equal segments in a map keeps the test independent of the order in which the nine
  // lines are added.
  std::map<std::pair<Pt, Pt>, int> segments;
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(static_cast<TForme*>(calque.at(i))->couleur_pinceau, 0x00FF00u);
    ++segments[bouts(calque.at(i))];
  }
  // The corners are (100, 100), (700, 100) and (100, 400). The median from the first goes to the
  // middle of the opposite side: ((700 + 100) / 2, (100 + 400) / 2) = (400, 250). Each median is
  // expected three times.
  const std::map<std::pair<Pt, Pt>, int> attendus{
      {{{100, 100}, {400, 250}}, 3}, {{{700, 100}, {100, 250}}, 3}, {{{100, 400}, {400, 100}}, 3}};
  EXPECT_EQ(segments, attendus);
  ASSERT_EQ(d.annuler_liste->count(), 1);
  EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 Afficher la Bisectrice");
}

TEST_F(Chemins, CropMarksAroundTheSelection) {
  TCalque calque("c");
  calque.metalist::insert(chemin(1000, 1000, {{0, 0}, {1000, 500}}));
  calque.tout_selectionner();
  calque.rect_select->rect = TRect{1000, 1000, 2000, 1500};
  calque.ajouter_les_trait_de_coupe_a_la_selection(nullptr);
  ASSERT_EQ(calque.count(), 2);
  auto* g = dynamic_cast<tforme_groupe*>(calque.at(1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->nom_de_la_forme(), "Spot Repère Nb=8");
  ASSERT_EQ(g->nombre_de_membres(), 8);
  // Every corner of the rectangle has one horizontal and one vertical mark. A mark starts 567
  // outside the corner and is 567 long: 1000 - 567 = 433, then 433 - 567 = -134.
  const std::pair<Pt, Pt> attendus[8] = {
      {{433, 1000}, {-134, 1000}},  {{1000, 433}, {1000, -134}},  {{2567, 1000}, {3134, 1000}},
      {{2000, 433}, {2000, -134}},  {{433, 1500}, {-134, 1500}},  {{1000, 2067}, {1000, 2634}},
      {{2567, 1500}, {3134, 1500}}, {{2000, 2067}, {2000, 2634}},
  };
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(bouts(g->membre(i)), attendus[i]) << i;
    EXPECT_EQ(g->membre(i)->couleur_pinceau, 0xFF0000u) << i;
  }
}

TEST_F(Chemins, ControlPolygonThreePointCirclesAndEndPoint) {
  TCalque calque("c");
  auto* p = new Tforme_dessin(100, 100);
  p->elements->add_spline(100, 0);
  p->elements->add_spline(200, 100);
  p->elements->add_ligne(300, 0);
  p->elements->add_poly();
  p->couleur_pinceau = 0x0000FF;
  p->calcul();
  calque.metalist::insert(p);
  calque.tout_selectionner();
  TPoint fin{};
  // The last two arguments are the fallback point. With a path selected, the result is the last
  // drawn node plus the origin, (300, 0) + (100, 100) = (400, 100); the closing node does not
  // count.
  calque.Get_last_point(fin, -1, -1);
  EXPECT_EQ(Pt(fin.x, fin.y), Pt(400, 100));
  calque.dessiner_les_tangentes();
  ASSERT_EQ(calque.count(), 2);
  EXPECT_EQ(noeuds(calque.at(1)), (std::vector<Pt>{{0, 0}, {100, 0}, {200, 100}, {300, 0}}));
  // For an outline of 0x0000FF the mask leaves 0x000088, and the exclusive or turns that into
  // 0x888800.
  EXPECT_EQ(static_cast<TForme*>(calque.at(1))->couleur_pinceau, (0x0000FFu & 0x888888u) ^ 0x888888u);
  EXPECT_EQ(calque.col_select->At(0)->pos, 1);
  // Works on the control polygon, which the previous call left selected. Its line nodes change
  // kind but keep their positions, as the last check on (300, 0) shows.
  calque.Remplacer_les_points_lignes_par_des_point_cercle_3pt();
  EXPECT_EQ(genres(calque.at(1))[1], genres(calque.at(1))[3]);
  EXPECT_NE(genres(calque.at(1))[1], "line");
  EXPECT_EQ(noeuds(calque.at(1))[3], Pt(300, 0));
  // Black outline: the control polygon is red.
  calque.vide_selection();
  // With nothing selected the fallback comes back unchanged; -1 and -2 differ so that swapped
  // coordinates would show.
  calque.Get_last_point(fin, -1, -2);
  EXPECT_EQ(Pt(fin.x, fin.y), Pt(-1, -2));
}

}  // namespace
