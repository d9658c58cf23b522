// Figures on a construction segment: fitting into 6000 twips, the cloud's
// restyling without nodes, the flower's refusal, the parachute's gores and
// hues, the sun's inner ring, the oblong's refusal, the axes merged within
// 9 twips and their question (both answers scripted), and one golden sheet
// of every figure (GDI, exact).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/hls_rvb.h"  // Get_HLS_RGB
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_plan.h"
#include "model/noeuds_chemin.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"  // IDYES, IDNO
#include "platform/win/modal_loop.h"
#include "support/canvas.h"
#include "support/golden.h"
#include "attributs_de_depart.h"  // the drawing attributes before any test

namespace {

using Pt = std::pair<int, int>;

// A construction segment at (x, y) whose node 1 is a quarter arc (r, s).
Tforme_dessin* arc(int x, int y, int r, int s) {
  auto* d = new Tforme_dessin(x, y);
  d->elements->insert(new QuarteNode(r, s));
  d->calcul();
  return d;
}

std::vector<Pt> noeuds(const node* f) {
  auto* d = static_cast<const Tforme_dessin*>(f);
  std::vector<Pt> out;
  for (int i = 0; i < d->elements->count(); ++i) out.emplace_back(d->elements->noeud(i)->x, d->elements->noeud(i)->y);
  return out;
}

class Generateurs : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    document::attributs_de_depart().remettre();
  }
  void TearDown() override {
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
    platform::clear_scripted_answers();
    DocumentTest::TearDown();
  }
};

TEST_F(Generateurs, FittingHalvesUntilSixThousand) {
  struct Cas {
    int w, h;
    int attendu_w, attendu_h;
  };
  const Cas cas[] = {{20000, 10000, 5000, 2500}, {6000, 6000, 6000, 6000}, {6001, 100, 3000, 50}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    std::unique_ptr<Tforme_dessin> r(Tforme_dessin::create_rectangle(300, 700, c.w, c.h));
    r->epaisseur = r->epaisseur_went = 0;
    r->calcul();
    Tcol_dessin::Ajuste_dimention_pour_effet_arc(r.get());
    EXPECT_EQ(r->la_largeur(), c.attendu_w);
    EXPECT_EQ(r->la_hauteur(), c.attendu_h);
    EXPECT_EQ(r->rect.left, 300);
    EXPECT_EQ(r->rect.top, 700);
  }
}

TEST_F(Generateurs, RefusalsAndRestyling) {
  // A cloud of a segment whose node 1 is a line: no node, the arc style.
  TCalque c("c");
  auto* l = new Tforme_dessin(0, 0);
  l->elements->add_ligne(1000, -500);
  l->calcul();
  c.metalist::insert(l);
  c.tout_selectionner();
  c.Ajouter_un_nuage();
  EXPECT_EQ(l->elements->count(), 2);
  EXPECT_EQ(l->couleur_pinceau, 0xFF0000u);
  EXPECT_EQ(l->brush2.lbColor, 0xFFFFFFu);
  EXPECT_EQ(l->border_color, 0xFFFFFFu);
  EXPECT_TRUE(l->avec_bordure);
  EXPECT_EQ(l->etape, 32);
  // A flower of three nodes changes nothing; neither does an oblong whose
  // node 2 is a Bézier node.
  auto* t = arc(0, 0, 500, -500);
  t->elements->add_ligne(0, 0);
  t->calcul();
  c.metalist::insert(t);
  c.sel_ins_ab(1, 1);
  const std::uint32_t avant = t->couleur_pinceau;
  c.Ajouter_une_fleur();
  EXPECT_EQ(t->elements->count(), 3);
  EXPECT_EQ(t->couleur_pinceau, avant);
  auto* o = new Tforme_dessin(0, 0);
  o->elements->add_ligne(1000, 0);
  o->elements->add_Bezier(1000, 300);
  o->calcul();
  c.metalist::insert(o);
  c.sel_ins_ab(2, 2);
  c.Dessin_dun_Oblong();
  EXPECT_EQ(c.count(), 3);
  // A rope closes the quarter arc by its chord.
  c.metalist::insert(arc(0, 0, 300, -300));
  c.sel_ins_ab(3, 3);
  c.Ajouter_une_corde();
  EXPECT_EQ(noeuds(c.at(3)), (std::vector<Pt>{{0, 0}, {300, -300}, {0, 0}}));
}

TEST_F(Generateurs, ParachuteGoresAndHues) {
  TCalque c("c");
  c.metalist::insert(arc(1000, 2000, 1200, -800));
  c.tout_selectionner();
  c.Ajouter_un_parachute();
  ASSERT_EQ(c.count(), 13);
  EXPECT_EQ(c.count_sel(), 13);
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    auto* g = static_cast<Tforme_dessin*>(c.at(i));
    EXPECT_EQ(g->x, 1000 + 100 * i);
    EXPECT_EQ(g->y, 2000);
    EXPECT_EQ(noeuds(g)[2], Pt(2400 - 200 * i, 0));  // zero width for the last
    EXPECT_EQ(g->brush1.lbColor, Get_HLS_RGB(30.0 * i, 0.5, 1));
    EXPECT_EQ(g->couleur_pinceau, 0xFF0000u);
  }
  EXPECT_EQ(static_cast<Tforme_dessin*>(c.at(0))->couleur_pinceau, 0x0000FFu);
}

TEST_F(Generateurs, SunInnerRing) {
  TCalque c("c");
  c.metalist::insert(arc(0, 0, 1000, -1000));
  c.tout_selectionner();
  c.Ajouter_un_Soleil();
  auto* s = static_cast<Tforme_dessin*>(c.at(0));
  ASSERT_EQ(s->elements->count(), 2 + 15 + 1);
  const double f = std::hypot(1000.0, 1000.0) / 5;
  const Pt g{int(std::lround(std::cos(-M_PI / 3) * f)), int(std::lround(-std::sin(-M_PI / 3) * f))};
  const double alphas[8] = {60, 15, -30, -60, -105, -150, -195, -240};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(alphas[k]);
    TestNode* n = s->elements->noeud(2 + 2 * k);
    EXPECT_EQ(n->Get_name(), s->elements->noeud(2)->Get_name());  // the ring's nodes turn the other way
    const double a = alphas[k] * M_PI / 180;
    EXPECT_NEAR(n->x, g.first + std::cos(a) * f, 0.5);
    EXPECT_NEAR(n->y, g.second - std::sin(a) * f, 0.5);
  }
  EXPECT_EQ(s->degrader.degrader, degra_circulaire);
  EXPECT_EQ(s->degrader.pas, 283);
  ASSERT_EQ(s->col_degra->Count(), 3);
  EXPECT_EQ(s->col_degra->stop(1)->pos, 800);
}

TEST_F(Generateurs, AxesMergedWithinNineTwips) {
  struct Cas {
    const char* nom;
    std::vector<node*> noeuds;  // after the start point
    int axes;
    int reponse;  // 0: no question
  };
  const Cas cas[] = {
      {"two equal circles at one origin", {new cercleNode(500, 0), new cercleNode(0, 504)}, 2, IDNO},
      // Back along the same curve the arc turns the other way.
      {"a quarter arc there and back", {new QuarteNode(400, 300), new QuartiNode(0, 0)}, 2, IDNO},
      {"grouped on Yes", {new cercleNode(500, 0)}, 2, IDYES},
      {"lines only: no question", {new ligneNode(500, 0)}, 0, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TCalque c("c");
    auto* f = new Tforme_dessin(1000, 1000);
    for (node* n : k.noeuds) f->elements->insert(n);
    f->calcul();
    c.metalist::insert(f);
    c.tout_selectionner();
    if (k.reponse != 0) platform::script_answer(platform::ScriptedAnswer::button(k.reponse));
    EXPECT_EQ(c.Ajouter_axes_au_cercle(nullptr, f, nullptr), k.axes);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    if (k.reponse == IDYES) {
      ASSERT_EQ(c.count(), 1);
      EXPECT_EQ(static_cast<tforme_groupe*>(c.at(0))->nombre_de_membres(), 3);
    } else {
      EXPECT_EQ(c.count(), 1 + k.axes);
    }
  }
}

// Every figure of the construction segment side by side, 10 twips a pixel.
TEST_F(Generateurs, GoldenSheet) {
  TCalque c("c");
  auto faire = [&](Tforme_dessin* base, void (Tcol_dessin::*generateur)()) {
    c.metalist::insert(base);
    c.sel_ins_ab(c.pred_count(), c.pred_count());
    (c.*generateur)();
  };
  faire(arc(200, 1200, 400, -400), &Tcol_dessin::Ajouter_un_nuage);
  faire(arc(2600, 1000, 400, -400), &Tcol_dessin::Ajouter_une_fleur);
  faire(arc(3400, 1200, 400, -400), &Tcol_dessin::Ajouter_un_atome);
  faire(arc(5000, 1400, 500, -600), &Tcol_dessin::Ajouter_un_parachute);
  faire(arc(700, 2300, 400, -400), &Tcol_dessin::Ajouter_un_Soleil);
  faire(arc(1800, 2600, 400, -400), &Tcol_dessin::Ajouter_une_corde);
  auto* feuille = new Tforme_dessin(2800, 2800);
  feuille->elements->add_ligne(1000, -600);
  feuille->calcul();
  faire(feuille, &Tcol_dessin::ajouter_le_dessin_d_une_feuille);
  auto* oblong = new Tforme_dessin(4400, 2600);
  oblong->elements->add_ligne(1200, 0);
  oblong->elements->add_ligne(1200, 200);
  oblong->calcul();
  faire(oblong, &Tcol_dessin::Dessin_dun_Oblong);
  document::feuille_doree(c, 640, 320, "model/col_dessin_generateurs_segment");
}

}  // namespace
