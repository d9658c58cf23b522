// The shape operations of the collection: side by side with its undo step,
// the point limit of assembling, node rewrites, deformations by code,
// transparency, tracing modes, joined segments, rigid arrows, haloes,
// circles and squares on segments, and the queries the menus ask.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/utile.h"  // millieu
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan.h"
#include "model/deformations.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "model/panel_annuler_state.h"
#include "platform/win/dialogs.h"  // IDOK
#include "platform/win/modal_loop.h"

namespace {

using document::carre;

// A path at (x, y) through the given nodes (line nodes after the first).
Tforme_dessin* chemin(int x, int y, std::vector<TPoint> noeuds, bool fermer = false) {
  // Node coordinates are relative to (x, y): a path at (100, 0) with a node (0, 100) ends at the
  // absolute point (100, 100).
  auto* d = new Tforme_dessin(x, y);
  // Starts at 1 because the new path already has its starting node. The first entry of noeuds is
  // never read and is written as {0, 0} by the callers for legibility.
  for (std::size_t i = 1; i < noeuds.size(); ++i) d->elements->add_ligne(noeuds[i].x, noeuds[i].y);
  if (fermer) d->elements->add_poly();
  d->calcul();
  return d;
}

using Pt = std::pair<int, int>;
// Gives the coordinates as stored, relative to the path's origin, so a path that is moved as a
// whole keeps the same list.
std::vector<Pt> noeuds(const Tforme_dessin* d) {
  std::vector<Pt> out;
  for (int i = 0; i < d->elements->count(); ++i) out.emplace_back(d->elements->noeud(i)->x, d->elements->noeud(i)->y);
  return out;
}

// Names the kind of each node, such as "point", "line" or "spline", for rewrites that change the
// kind while the coordinates may stay the same.
std::vector<std::string> genres(const Tforme_dessin* d) {
  std::vector<std::string> out;
  for (int i = 0; i < d->elements->count(); ++i) out.push_back(d->elements->noeud(i)->Get_name());
  return out;
}

class Operations : public document::DocumentTest {
 protected:
  // A recorded modal failure makes the test fail here, even if its own checks passed. Failures and
  // scripted answers are then cleared, since both would otherwise carry over into the next test.
  void TearDown() override {
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    DocumentTest::TearDown();
  }
};

TEST_F(Operations, SideBySideFromTheLeftmost) {
  // The undo settings come before the operation because the test expects exactly one step to be
  // recorded in annuler_liste.
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 10;
  trec_pref.scroll_nb_annuler.Position = 10;
  twpanel_annuler_state_enregistrer = true;
  struct Cas {
    const char* nom;
    bool horizontal;
    std::vector<int> debuts;  // squares of side 50
    std::vector<int> attendus;
  };
  // Expected values follow insertion order, not position. Sorted, the squares start at 100, 300
  // and 500; the first stays, and each next one starts 50 further on, at 150 and 200. The square
  // inserted first was the last in position, hence {200, 100, 150}.
  const Cas cas[] = {
      {"lefts 500, 100, 300", true, {500, 100, 300}, {200, 100, 150}},
      {"tops 500, 100, 300", false, {500, 100, 300}, {200, 100, 150}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new plan for each case starts with an empty undo list, which the count of 1 below relies
    // on.
    tcol_plan d;
    TCalque& calque = *d.calque(0);
    for (std::size_t i = 0; i < c.debuts.size(); ++i) {
      const int v = c.debuts[i];
      calque.metalist::insert(c.horizontal ? carre(v, 0, 50) : carre(0, v, 50));
    }
    calque.tout_selectionner();
    // Taken before the squares move. The step recorded by the operation must have the same
    // content, which shows that it holds the state before the change and not after it.
    TMemoryStream avant;
    bool erreur = false;
    d.Ecrire_un_pas_d_annulation(&avant, erreur, nullptr);
    if (c.horizontal)
      calque.accoler_horizontal(&d);
    else
      calque.accoler_vertical(&d);
    for (std::size_t i = 0; i < c.attendus.size(); ++i) {
      const TRect& r = calque.forme(int(i))->rect;
      EXPECT_EQ(c.horizontal ? r.left : r.top, c.attendus[i]) << i;
    }
    ASSERT_EQ(d.annuler_liste->count(), 1);
    // The time is compared literally, so the clock has to read this fixed value while the test
    // runs.
    EXPECT_EQ(d.annuler_liste->at(0)->ce_nom_de_l_element_annuler, "09:05:07 Accoler");
    EXPECT_EQ(document::contenu(*d.annuler_liste->at(0)), document::contenu(avant));
  }
  TCalque seul("c");
  seul.metalist::insert(carre(500, 0, 50));
  seul.tout_selectionner();
  seul.accoler_horizontal(nullptr);  // one element: the beep only
  EXPECT_EQ(seul.forme(0)->rect.left, 500);
}

TEST_F(Operations, AssemblePathsUpToTwentyThousandPoints) {
  struct Cas {
    const char* nom;
    int lignes;  // of each of the two closed paths (lignes + 2 points)
    bool assemble;
  };
  // Each path has its start, the lines and the return to the origin. 9997 lines give 9999 points,
  // 19 998 for two paths, which is accepted; 9998 lines give 10 000 points, and a total of exactly
  // 20 000 is already refused.
  const Cas cas[] = {{"19 998 points", 9997, true}, {"20 000 points", 9998, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCalque calque("c");
    for (int j = 0; j < 2; ++j) {
      auto* d = new Tforme_dessin(0, 1000 * j);
      for (int i = 1; i <= c.lignes; ++i) d->elements->add_ligne(i, (i % 2) * 40);
      d->elements->add_ligne(0, 0);
      d->elements->add_poly();
      d->calcul();
      calque.metalist::insert(d);
    }
    calque.tout_selectionner();
    // The refusal shows a message that needs an answer, so the answer must be queued before the
    // call. The accepted case queues none, and the check for pending answers afterwards shows that
    // a queued one was used.
    if (!c.assemble) platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    const LongBool r = calque.assembler_formes(nullptr);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_EQ(calque.count(), c.assemble ? 1 : 2);
    // Compared with 0 because a LongBool may hold any nonzero value for true.
    EXPECT_EQ(r != 0, c.assemble);
    if (c.assemble) {
      EXPECT_TRUE(static_cast<Tforme_dessin*>(calque.at(0))->is_assembler());
      EXPECT_EQ(calque.count_sel(), 1);
    }
  }
}

TEST_F(Operations, NodeRewritesOfOnePath) {
  TCalque calque("c");
  struct Cas {
    const char* nom;
    void (tcol_dessin_main::*operation)(Tforme_dessin*);
    std::vector<TPoint> entree;
    std::vector<Pt> sortie;
  };
  // The orthogonal rewrite keeps the larger move of each segment. From (0, 0) to (100, 30) the
  // horizontal move wins and gives (100, 0); the next segment goes 20 across and 200 down, so it
  // becomes vertical and ends at (100, 200). The other two rewrites give every node the starting x
  // or the starting y.
  const Cas cas[] = {
      {"orthogonal", &tcol_dessin_main::Effet_ligne_orthogonal, {{0, 0}, {100, 30}, {120, 200}}, {{0, 0}, {100, 0}, {100, 200}}},
      {"orthogonal on a tie goes vertical", &tcol_dessin_main::Effet_ligne_orthogonal, {{0, 0}, {50, 50}}, {{0, 0}, {0, 50}}},
      {"vertical", &tcol_dessin_main::Effet_ligne_vertical, {{0, 0}, {100, 30}, {120, 200}}, {{0, 0}, {0, 30}, {0, 200}}},
      {"horizontal", &tcol_dessin_main::Effet_ligne_horizontal, {{0, 0}, {100, 30}, {120, 200}}, {{0, 0}, {100, 0}, {120, 0}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<Tforme_dessin> p(chemin(10, 10, c.entree));
    (calque.*c.operation)(p.get());
    EXPECT_EQ(noeuds(p.get()), c.sortie);
  }
  // This path ends up as splines, which the change from arcs to lines must leave alone. The round
  // trip through arcs therefore needs a second, fresh path.
  std::unique_ptr<Tforme_dessin> p(chemin(0, 0, {{0, 0}, {100, 0}, {100, 100}}));
  calque.Effet_ligne_Remplacer_ces_points_par_des_courbes(p.get());
  EXPECT_EQ(genres(p.get()), (std::vector<std::string>{"point", "spline", "spline"}));
  calque.Effet_ligne_Remplacer_ces_arcs_par_des_lignes(p.get());  // no arc: unchanged
  EXPECT_EQ(genres(p.get())[1], "spline");
  std::unique_ptr<Tforme_dessin> q(chemin(0, 0, {{0, 0}, {100, 0}, {100, 100}}));
  calque.Effet_ligne_Remplacer_ces_points_par_des_des_arcs(q.get());
  // The name is read before the next call turns the arcs back into lines. Comparing it with "line"
  // later proves that there was something to turn back.
  const std::string arc = genres(q.get())[1];
  calque.Effet_ligne_Remplacer_ces_arcs_par_des_lignes(q.get());
  EXPECT_NE(arc, "line");
  EXPECT_EQ(genres(q.get()), (std::vector<std::string>{"point", "line", "line"}));
  EXPECT_EQ(noeuds(q.get()), (std::vector<Pt>{{0, 0}, {100, 0}, {100, 100}}));
}

TEST_F(Operations, DeformationTransparencyAndTracing) {
  TCalque calque("c");
  Tforme_dessin* r = Tforme_dessin::create_rectangle(0, 0, 300, 400);
  // Without line thickness the bounds are exactly 300 by 400. The centre and size of the
  // deformation checked below are worked out from them.
  r->epaisseur = r->epaisseur_went = 0;
  r->calcul();
  calque.metalist::insert(r);
  ASSERT_EQ(r->rect.right, 300);
  ASSERT_EQ(r->rect.bottom, 400);
  calque.tout_selectionner();
  // Code 645 adds a sphere centred on the bounds, at (150, 200). Its value is half their diagonal:
  // the square root of 300² + 400² is 500, and half of that is 250.
  calque.Set_deformation(645);
  ASSERT_EQ(r->deforme->count(), 1);
  auto* s = dynamic_cast<sphere*>(r->deforme->at_deform(0));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->valeur, 250);
  EXPECT_EQ(s->x, 150);
  EXPECT_EQ(s->y, 200);
  EXPECT_EQ(millieu(r->rect.left, r->rect.right), 150);
  EXPECT_EQ(millieu(r->rect.top, r->rect.bottom), 200);
  calque.Set_deformation(668);  // replaces the sphere by a pinch
  ASSERT_EQ(r->deforme->count(), 1);
  EXPECT_LT(r->deforme->at_deform(0)->valeur, 0);
  calque.Set_deformation(1);  // an unknown code changes nothing
  EXPECT_EQ(r->deforme->count(), 1);

  EXPECT_TRUE(calque.set_Transparency(50));
  // The stored value is not the percentage: 50 becomes 128.
  EXPECT_EQ(r->transparent, 128);

  struct Trace {
    TDM_Tracer mode;
    std::int32_t epaisseur;
    std::uint32_t pinceau;
  };
  r->couleur_pinceau = 0x123456;
  r->epaisseur = 20;
  // The rows run in order on one shape. TDM_Ligne must come first, since it is the mode expected
  // to keep the colour 0x123456 and each later row overwrites it. The thickness of 20 drops to 6
  // for the first four modes and rises to 283 for the last two.
  const Trace traces[] = {{TDM_Ligne, 6, 0x123456}, {TDM_Collier, 6, 0x00FF00}, {TDM_rubalise, 6, 0xFF0000},
                          {TDM_Maillon, 6, 0}, {TDM_Epaissir, 283, 0}, {TDM_ressort, 283, 0}};
  for (const Trace& t : traces) {
    SCOPED_TRACE(int(t.mode));
    EXPECT_TRUE(calque.Set_effet_spline(t.mode));
    EXPECT_EQ(r->mode_tracer, t.mode);
    EXPECT_EQ(r->epaisseur, t.epaisseur);
    EXPECT_EQ(r->epaisseur_went, t.epaisseur);
    EXPECT_EQ(r->couleur_pinceau, t.pinceau);
  }
  // Without a point table nothing changes.
  TCalque groupes("g");
  groupes.metalist::insert(new tforme_groupe(0, 0, 10, 10));
  groupes.tout_selectionner();
  EXPECT_FALSE(groupes.Set_effet_spline(TDM_Collier));
}

TEST_F(Operations, SegmentsJoinedIntoOnePath) {
  TCalque calque("c");
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {100, 0}}));
  calque.metalist::insert(chemin(100, 0, {{0, 0}, {0, 100}}));
  calque.metalist::insert(chemin(100, 100, {{0, 0}, {-100, 0}}));
  calque.tout_selectionner();
  calque.Relier_ces_segments_en_un_polygones();
  ASSERT_EQ(calque.count(), 1);
  auto* r = static_cast<Tforme_dessin*>(calque.at(0));
  EXPECT_EQ(r->x, 0);
  // All nodes are now relative to the first segment's origin. The third segment starts at (100,
  // 100) and its node (-100, 0) lands on (0, 100). The joints are not merged, so three segments of
  // two nodes give six nodes, with (100, 0) and (100, 100) doubled.
  EXPECT_EQ(noeuds(r), (std::vector<Pt>{{0, 0}, {100, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}}));
  EXPECT_EQ(calque.count_sel(), 1);
}

TEST_F(Operations, RigidArrowOnASegment) {
  TCalque calque("c");
  calque.metalist::insert(chemin(1000, 1000, {{0, 0}, {1000, 0}}));
  calque.tout_selectionner();
  bool fait = false;
  // The three figures are percentages of the segment's length of 1000. The shaft runs to 700 and
  // lies 100 to either side of the axis; the head spreads 100 further, to 200, and ends in its tip
  // at the segment's end, 1000.
  EXPECT_TRUE(calque.Dessiner_une_fleche_rigide(fait, 10, 70, 10));
  EXPECT_TRUE(fait);
  ASSERT_EQ(calque.count(), 2);
  auto* f = static_cast<Tforme_dessin*>(calque.at(1));
  EXPECT_EQ(f->x, 1000);
  // The outline comes back to (0, 0), and the node that closes the path reads as (0, 0) too, hence
  // the pair at the end.
  EXPECT_EQ(noeuds(f), (std::vector<Pt>{{0, 0}, {0, -100}, {700, -100}, {700, -200}, {1000, 0}, {700, 200}, {700, 100}, {0, 100}, {0, 0}, {0, 0}}));
  EXPECT_TRUE(f->is_fermer());
  // A path of three nodes is not a segment: nothing more.
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {10, 0}, {10, 10}}));
  calque.sel_ins_ab(2, 2);
  fait = false;
  EXPECT_FALSE(calque.Dessiner_une_fleche_rigide(fait, 10, 70, 10));
  EXPECT_EQ(calque.count(), 3);
}

TEST_F(Operations, CirclesSquaresAndDiagonals) {
  TCalque calque("c");
  // The path stays outside the layer and belongs to the test; the layer receives just the new
  // circles.
  std::unique_ptr<Tforme_dessin> p(chemin(100, 100, {{0, 0}, {200, 0}, {200, 100}}));
  bool fait = false;
  calque.Ajouter_un_cercle(p.get(), fait);
  EXPECT_TRUE(fait);
  // One circle for each of the two segments. The first segment runs from (100, 100) to (300, 100),
  // so its circle is centred on the middle, (200, 100), with a radius of 100.
  ASSERT_EQ(calque.count(), 2);
  auto* c0 = static_cast<Tforme_dessin*>(calque.at(0));
  EXPECT_EQ(Pt(c0->x, c0->y), Pt(200, 100));
  EXPECT_EQ(noeuds(c0)[1], Pt(100, 0));
  EXPECT_EQ(c0->nom_de_la_forme(), "Cercle");

  std::unique_ptr<Tforme_dessin> s(chemin(0, 0, {{0, 0}, {100, 0}}));
  fait = false;
  // Rewrites the path itself and adds nothing to the layer. The square of side 100 rises towards
  // negative y, and its fifth node returns to the start.
  calque.Ajouter_un_carre_parfait(s.get(), fait);
  EXPECT_TRUE(fait);
  EXPECT_EQ(noeuds(s.get()), (std::vector<Pt>{{0, 0}, {100, 0}, {100, -100}, {0, -100}, {0, 0}}));
  // Three nodes: no square to draw diagonals in.
  std::unique_ptr<Tforme_dessin> t(chemin(0, 0, {{0, 0}, {100, 0}, {100, -100}}));
  fait = false;
  calque.Do_carre_diagonal(t.get(), fait);
  EXPECT_FALSE(fait);
  EXPECT_EQ(calque.count(), 2);
  // Works because s was turned into a square above; the order of these steps matters. The first
  // diagonal starts at the square's origin, the second at (100, 0), from where (-100, -100) leads
  // to the opposite corner (0, -100).
  calque.Do_carre_diagonal(s.get(), fait);
  EXPECT_TRUE(fait);
  ASSERT_EQ(calque.count(), 4);
  auto* d1 = static_cast<Tforme_dessin*>(calque.at(2));
  auto* d2 = static_cast<Tforme_dessin*>(calque.at(3));
  EXPECT_EQ(noeuds(d1)[1], Pt(100, -100));
  EXPECT_EQ(Pt(d2->x, d2->y), Pt(100, 0));
  EXPECT_EQ(noeuds(d2)[1], Pt(-100, -100));
}

TEST_F(Operations, HaloOfAClosedPath) {
  TCalque calque("c");
  // The last node repeats the first, which makes the path closed. Of the five nodes, three are
  // inner corners and the two coinciding ones form the closing corner, so the halo should have 1 +
  // 6 + 2 = 9 nodes.
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
  calque.tout_selectionner();
  calque.Halogiser();
  ASSERT_EQ(calque.count(), 2);
  auto* h = static_cast<Tforme_dessin*>(calque.at(1));
  // The point, two splines at each of the three inner corners and two at
  // the closing corner; the start moved onto the last spline.
  EXPECT_EQ(h->elements->count(), 1 + 2 * 3 + 2);
  // The halo closes by having its first and last nodes at the same place.
  EXPECT_EQ(noeuds(h).front(), noeuds(h).back());
}

TEST_F(Operations, QueriesOfTheMenus) {
  TCalque calque("c");
  auto* c1 = Tforme_dessin::create_ellipse(0, 0, 100);
  auto* c2 = Tforme_dessin::create_ellipse(500, 0, 100);
  calque.metalist::insert(c1);
  calque.metalist::insert(c2);
  calque.metalist::insert(chemin(0, 0, {{0, 0}, {10, 0}}));
  // Selects both circles. Either one counts as a closed path, so the query for closed paths holds
  // and the one for open paths does not.
  calque.sel_ins_ab(0, 1);
  Tforme_dessin *a = nullptr, *b = nullptr;
  EXPECT_TRUE(calque.is_deux_cercle(a, b));
  EXPECT_EQ(a, c2);  // the upper one
  EXPECT_EQ(b, c1);
  EXPECT_TRUE(calque.que_des_bloc_dessin(tqd_fermer));
  EXPECT_FALSE(calque.que_des_bloc_dessin(tqd_ouvert));
  // Now one circle and the open segment: both are paths, but they are neither two circles nor all
  // closed.
  calque.sel_ins_ab(1, 2);
  EXPECT_FALSE(calque.is_deux_cercle(a, b));
  EXPECT_TRUE(calque.que_des_bloc_dessin(tqd_quelconque));
  EXPECT_FALSE(calque.que_des_bloc_dessin(tqd_fermer));
  LongBool tous = 0;
  // The result counts the separate segments, here one, while the flag comes back through the
  // reference argument.
  EXPECT_EQ(calque.compte_si_des_segments_ou_des_couples_de_points_sont_separer(tous), 1);
  EXPECT_NE(tous, 0);
  calque.metalist::insert(carre(0, 0, 10));
  // A single square made by carre brings the count from 1 to 0 and resets the flag, although the
  // selection is not set again in between.
  EXPECT_EQ(calque.compte_si_des_segments_ou_des_couples_de_points_sont_separer(tous), 0);
  EXPECT_EQ(tous, 0);
  calque.vide_selection();
  // An empty selection answers false, even for the query that accepts any kind of path.
  EXPECT_FALSE(calque.que_des_bloc_dessin(tqd_quelconque));
}

}  // namespace
