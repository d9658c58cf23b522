// The generators built around circles: what the spirograph, the cycloid,
// the pursuit curve, the needles and the balls add to a layer, their
// dialogs through the drawing window's commands, and that a preview is
// taken away by element, never by a remembered count.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "dialogs/generateurs_commun.h"
#include "dialogs/u_cycloide.h"
#include "dialogs/u_spirographe.h"
#include "foundation/hls_rvb.h"
#include "foundation/relation.h"
#include "model/calque.h"
#include "model/col_plan_fixture.h"  // document::carre
#include "model/noeuds_chemin.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tformedk.h"
#include "placement_fixture.h"
#include "support/fenetres.h"  // controles_qui_se_chevauchent
#include "platform/win/modal_loop.h"

namespace attributs {
namespace {

Tforme_dessin* chemin(TCalque& c, std::int32_t i) { return dynamic_cast<Tforme_dessin*>(c.forme(i)); }
std::int32_t noeuds(TCalque& c, std::int32_t i) { return chemin(c, i)->elements->count(); }
TestNode* noeud(TCalque& c, std::int32_t i, std::int32_t k) {
  return dynamic_cast<TestNode*>(chemin(c, i)->elements->at(k));
}

class GenerateursDeCercle : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    calque_ = std::make_unique<TCalque>("essai");
    rec_spirographe = TRec_spirographe{};
    rec_cycloide = TRec_cycloide{};
  }
  void TearDown() override {
    rec_spirographe = TRec_spirographe{};
    rec_cycloide = TRec_cycloide{};
    PlacementFixture::TearDown();
  }
  TCalque& c() { return *calque_; }
  // Command `id` with `action` run inside its dialog.
  void avec_le_dialogue(std::int32_t id, std::function<void(HWND)> action) {
    platform::script_answer(platform::ScriptedAnswer::run(std::move(action)));
    commande(id);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "command " << id << " opened no dialog";
    platform::clear_scripted_answers();
  }
  std::unique_ptr<TCalque> calque_;
};

TEST_F(GenerateursDeCercle, SpirographDefaultsGiveThirtySixColouredCurves) {
  ASSERT_EQ(Construire_le_spirographe(c(), TRec_spirographe{}, 0), 36);
  ASSERT_EQ(c().count(), 36);
  for (std::int32_t h = 0; h < 36; ++h) {
    EXPECT_EQ(noeuds(c(), h), 360) << h;
    EXPECT_EQ(chemin(c(), h)->couleur_pinceau, Get_HLS_RGB(10.0 * h, 0.5, 1)) << h;
  }
  // With no loops each curve is a circle of radius R about a centre shifted
  // by r: every point lies R from (X0 + r cos a, Y0 - r sin a).
  TCalque ronds("ronds");
  TRec_spirographe r;
  r.boucles = 0;
  r.repetitions = 4;
  Construire_le_spirographe(ronds, r, 0);
  const double X0 = _10mm_to_log_pouce(500), Y0 = X0, R = _10mm_to_log_pouce(170), rr = _10mm_to_log_pouce(50);
  for (std::int32_t h = 0; h < 4; ++h) {
    Tforme_dessin* p = chemin(ronds, h);
    const double a = 2 * std::numbers::pi * h / 4, cx = X0 + rr * std::cos(a), cy = Y0 - rr * std::sin(a);
    for (std::int32_t k : {0, 90, 200}) {
      const TestNode* n = noeud(ronds, h, k);
      EXPECT_NEAR(std::hypot(p->x + n->x - cx, p->y + n->y - cy), R, 1.5) << h << " " << k;
    }
  }
}

TEST_F(GenerateursDeCercle, SpirographDialogAnimatesAndCancelTakesItAway) {
  const std::int32_t avant = actif().count();
  avec_le_dialogue(9464, [&](HWND d) {
    pomper();
    EXPECT_EQ(actif().count(), avant + 36);
    ecrire(d, 1001, "10");
    EXPECT_EQ(actif().count(), avant + 10);
    cliquer(d, 100);
    ASSERT_EQ(actif().count_sel(), 10) << "Sélectionner takes the curves alone";
    for (std::int32_t k = 0; k < 10; ++k) EXPECT_GE(actif().IndexOf(actif().formindex(k)), avant) << k;
    cliquer(d, 201);
    EXPECT_EQ(texte(d, 201), "Stop");
    TForme* premier = actif().forme(avant);
    const std::int32_t x = chemin(actif(), avant)->x;
    SendMessageA(d, WM_TIMER, 1000, 0);
    EXPECT_EQ(actif().count(), avant + 10) << "a tick builds again in place";
    EXPECT_TRUE(actif().forme(avant) != premier || chemin(actif(), avant)->x != x);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), avant);
  avec_le_dialogue(9464, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(actif().count(), avant + 10);
  EXPECT_TRUE(etape("Insérer un spirographe"));
}

// "Croissance des bords..." strips the selected paths only (an open path of
// lines too), builds again for each kind of strip and each colour, and
// Annuler takes the strips away.
TEST_F(GenerateursDeCercle, EdgeThickeningFollowsItsChoicesAndCancelTakesItAway) {
  rec_epaissir = TRec_epaissir{};
  const COLORREF remplissage = couleur_de_remplissage_du_filet;
  actif().vide_selection();
  actif().Ds_Start_path(1000, 1000);  // an open path of two lines: right, then down
  actif().Ds_Add_ligne(1000, 0);
  actif().Ds_Add_ligne(1000, 1000);
  actif().Ds_Add_ce_chemin();
  actif().Ds_Add_A_Phong_Light(5000, 5000, 500, 50, "Phong");  // neither a path nor a text
  const std::int32_t avant = actif().count();
  actif().Ajoute_un_index(avant - 1);
  avec_le_dialogue(9467, [&](HWND d) {
    pomper();
    EXPECT_EQ(actif().count(), avant) << "the ball alone gets no strip";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  actif().Ajoute_un_index(avant - 2);
  avec_le_dialogue(9467, [&](HWND d) {
    pomper();
    EXPECT_EQ(actif().count(), avant + 2) << "one simple strip per segment";
    cliquer(d, 1001);
    EXPECT_EQ(actif().count(), avant + 4) << "a double strip per segment, replacing the simple ones";
    cliquer(d, 1002);
    SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1007)), LPARAM(RGB(1, 2, 3)));
    pomper();
    ASSERT_EQ(actif().count(), avant + 2);
    EXPECT_EQ(chemin(actif(), avant)->brush1.lbColor, RGB(1, 2, 3)) << "the fill colour the button sent";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), avant);
  avec_le_dialogue(9467, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(actif().count(), avant + 2);
  EXPECT_TRUE(etape("La croissance des bords"));
  rec_epaissir = TRec_epaissir{};
  couleur_de_remplissage_du_filet = remplissage;
}

// Each generator dialog opens as the program's help dialogs do, centred on
// the screen, and no control lies over another: a unit label under the spin
// button its edit places at its right reads wrong.
TEST_F(GenerateursDeCercle, EachGeneratorDialogOpensCentredWithClearControls) {
  for (std::int32_t commande_du_dialogue : {9464, 9467, 9330, 9466, 9490, 9624}) {
    avec_le_dialogue(commande_du_dialogue, [&](HWND d) {
      pomper();
      RECT r{};
      GetWindowRect(d, &r);
      EXPECT_NEAR(r.left + r.right, GetSystemMetrics(SM_CXSCREEN), 1) << commande_du_dialogue;
      EXPECT_NEAR(r.top + r.bottom, GetSystemMetrics(SM_CYSCREEN), 1) << commande_du_dialogue;
      EXPECT_TRUE(test_support::controles_qui_se_chevauchent(d).empty())
          << commande_du_dialogue << " " << ::testing::PrintToString(test_support::controles_qui_se_chevauchent(d));
      SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
  }
}

TEST_F(GenerateursDeCercle, CycloidStarAndPetals) {
  ASSERT_EQ(Construire_le_cycloide(c(), TRec_cycloide{}), 1);
  Tforme_dessin* p = chemin(c(), 0);
  EXPECT_STREQ(p->name, "Cycloïde #38");
  const double X0 = _10mm_to_log_pouce(1000), G = _10mm_to_log_pouce(1000), P = _10mm_to_log_pouce(800);
  ASSERT_EQ(noeuds(c(), 0), 36) << "the start and 35 spline nodes; the last one is the start again";
  for (std::int32_t k = 0; k < noeuds(c(), 0); ++k) {
    const TestNode* n = noeud(c(), 0, k);
    EXPECT_NEAR(std::hypot(p->x + n->x - X0, p->y + n->y - X0), k % 2 == 0 ? G : P, 1.5) << k;
  }

  TCalque petales("petales");
  TRec_cycloide r;
  r.petales = -1;
  r.boucles = 3;
  ASSERT_EQ(Construire_le_cycloide(petales, r), 33);
  EXPECT_STREQ(petales.forme(0)->name, "Cycloïde #1 - 1");
  EXPECT_STREQ(petales.forme(32)->name, "Cycloïde #3 - 11");
  EXPECT_EQ(chemin(petales, 11)->couleur_pinceau, Get_HLS_RGB(120, 0.5, 1));
}

TEST_F(GenerateursDeCercle, CycloidDialogKeepsItsBuildEvenOnCancel) {
  const std::int32_t avant = actif().count();
  const std::int32_t etapes_avant = etapes();
  avec_le_dialogue(9330, [&](HWND d) {
    pomper();
    EXPECT_FALSE(visible(d, 1002)) << "the loops belong to the petals";
    cliquer(d, 50);
    EXPECT_TRUE(visible(d, 1002));
    ecrire(d, 1002, "3");
    EXPECT_EQ(actif().count(), avant + 33);
    // "Inverser les couleurs" keeps the petals and outlines them in the
    // inverse of their fill; "Insérer des pétales" clicked again gives the
    // star back.
    cliquer(d, 51);
    ASSERT_EQ(actif().count(), avant + 33) << "the petals stay with their inverse colours";
    EXPECT_EQ(chemin(actif(), avant + 11)->couleur_pinceau, Get_HLS_RGB(120, 0.5, 1) ^ RGB(255, 255, 255));
    EXPECT_EQ(chemin(actif(), avant + 11)->brush1.lbColor, Get_HLS_RGB(120, 0.5, 1));
    cliquer(d, 50);
    EXPECT_EQ(actif().count(), avant + 1) << "the star again";
    EXPECT_FALSE(visible(d, 51));
    cliquer(d, 50);
    ASSERT_EQ(actif().count(), avant + 33);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), avant + 33);
  EXPECT_EQ(etapes(), etapes_avant + 1) << "what Annuler keeps is one undo step";
  EXPECT_TRUE(etape("Insérer un cycloïde")) << derniere_etape();
}

TEST_F(GenerateursDeCercle, PursuitCurveMethodsAndLimits) {
  TCourbe_du_chien v;
  EXPECT_EQ(Construire_la_courbe_du_chien(c(), v), 606);
  EXPECT_EQ(noeuds(c(), 0), 3);
  const std::int32_t attendu[6] = {3, 4, 1, 5, 0, 2};  // chaser 1 follows 4, 2 follows 5...
  for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(Cible_du_second_procede(i, 6), attendu[i]) << i;
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_LT(Cible_du_second_procede(i, 3), 3) << "no chaser beyond the three";
  TCalque beaucoup("beaucoup");
  v.chiens = 40;
  v.tours = 1;
  v.second_procede = true;
  EXPECT_EQ(Construire_la_courbe_du_chien(beaucoup, v), 2 * 12) << "the tables hold twelve chasers";

  const std::int32_t avant = actif().count();
  avec_le_dialogue(9466, [&](HWND d) {
    pomper();
    EXPECT_EQ(actif().count(), avant + 606);
    EXPECT_FALSE(actif(d, 1007));
    cliquer(d, 1001);
    EXPECT_TRUE(actif(d, 1007));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), avant);
}

TEST_F(GenerateursDeCercle, NeedlesFollowTheSelectionAndBallsAreNineteen) {
  EXPECT_EQ(Ajouter_cercle_en_forme_de_pin(c()), 37 * 201 * 2);
  TCalque carre("carre");
  carre.metalist::insert(document::carre(0, 0, 2000));
  carre.Ajoute_un_index(0);
  EXPECT_EQ(Ajouter_cercle_en_forme_de_pin(carre), 37 * 57 * 2);
  EXPECT_EQ(chemin(carre, 1)->couleur_pinceau, 0x00FF00u);

  TCalque boules("boules");
  EXPECT_EQ(Some_disposition_around_a_circle_with_phong(boules), 19);
  ASSERT_EQ(boules.count(), 19);
  for (std::int32_t i = 0; i < 19; ++i) {
    auto* s = dynamic_cast<tformedk_demisphere*>(boules.forme(i));
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->r + s->r2, 0);
    EXPECT_STREQ(s->name, "Phong");
  }
}

// The two commands as the user gives them: the needles go round the last
// element of the active layer's selection (its entries run from the
// highest index down: the fixture's first square, 2000 twips at (1000,
// 1000)), or round the default circle with nothing
// selected; the balls ring (10000, 10000) whatever is selected, differently
// at each run. Each command leaves its own undo step.
TEST_F(GenerateursDeCercle, NeedlesAndBallsThroughTheirCommands) {
  struct Aiguille {
    std::int32_t x, y, dx, dy;
  };
  auto aiguille = [&](std::int32_t i) {
    Tforme_dessin* p = chemin(actif(), i);
    EXPECT_NE(p, nullptr) << "element " << i;
    if (p == nullptr || p->elements->count() < 2) return Aiguille{0, 0, 0, 0};
    return Aiguille{p->x, p->y, noeud(actif(), i, 1)->x - noeud(actif(), i, 0)->x,
                    noeud(actif(), i, 1)->y - noeud(actif(), i, 0)->y};
  };
  const struct {
    bool avec_selection;
    std::int32_t paires, rayon, px, py;  // pairs per angle, Round(ρ), the first needle's foot (angle 0)
  } cas[] = {{true, 57, 1414, 2000 + 1414, 2000}, {false, 201, 5000, 10000 + 5000, 10000}};
  for (const auto& k : cas) {
    if (!k.avec_selection) actif().vide_selection();
    const std::int32_t avant = actif().count();
    commande(499);
    pomper();
    ASSERT_EQ(actif().count(), avant + 37 * k.paires * 2) << "selection " << k.avec_selection;
    EXPECT_TRUE(etape("Ajouter un cercle en forme de pin")) << derniere_etape();
    // At angle 0 the tangent goes up: the first pair stands on the circle,
    // the rays at 120 and 60 degrees, 1000 twips long; the next pair is 25
    // twips up the tangent.
    const Aiguille a = aiguille(avant), b = aiguille(avant + 1), c = aiguille(avant + 2);
    EXPECT_EQ(a.x, k.px);
    EXPECT_EQ(a.y, k.py);
    EXPECT_EQ(a.dx, -500);
    EXPECT_EQ(a.dy, -866);
    EXPECT_EQ(b.x, k.px);
    EXPECT_EQ(b.dx, 500);
    EXPECT_EQ(b.dy, -866);
    EXPECT_EQ(c.x, k.px);
    EXPECT_EQ(c.y, k.py - 25);
    // At angle 180 the circle's far side; the tangent goes down.
    const Aiguille d = aiguille(avant + 18 * k.paires * 2 + 2);
    EXPECT_EQ(d.x, k.px - 2 * k.rayon);
    EXPECT_EQ(d.y, k.py + 25);
    EXPECT_EQ(chemin(actif(), actif().count() - 1)->couleur_pinceau, 0x00FF00u);
  }

  std::vector<std::vector<std::int32_t>> tirages;
  for (int run = 0; run < 2; ++run) {
    const std::int32_t avant = actif().count();
    commande(406);
    pomper();
    ASSERT_EQ(actif().count(), avant + 19);
    EXPECT_TRUE(etape("Ajouter un cercle coloré par boule")) << derniere_etape();
    std::vector<std::int32_t> tirage;
    for (std::int32_t i = 0; i < 19; ++i) {
      auto* s = dynamic_cast<tformedk_demisphere*>(actif().forme(avant + i));
      ASSERT_NE(s, nullptr);
      EXPECT_STREQ(s->name, "Phong");
      const double f = std::hypot(s->x - 10000.0, s->y - 10000.0);
      EXPECT_GE(f, 5499) << "ball " << i;
      EXPECT_LE(f, 7500) << "ball " << i;
      // Every 20 degrees from 0, 360 included: the first and last on the x axis.
      if (i == 0 || i == 18) {
        EXPECT_EQ(s->y, 10000) << "ball " << i;
      }
      // The size 1000..1499 given to the ball: a radius of half of it.
      EXPECT_GE(s->r, 500);
      EXPECT_LE(s->r, 749);
      EXPECT_GE(s->pourcent_phong, 50);
      EXPECT_LE(s->pourcent_phong, 99);
      tirage.insert(tirage.end(), {s->x, s->y, s->r, s->pourcent_phong});
    }
    tirages.push_back(tirage);
  }
  EXPECT_NE(tirages[0], tirages[1]) << "distances, sizes and lights are drawn again";
}

TEST_F(GenerateursDeCercle, APreviewGoesByElementNotByCount) {
  for (int i = 0; i < 3; ++i) c().metalist::insert(document::carre(1000 * i, 0, 500));
  TForme* garde = c().forme(2);
  TAjouts_du_generateur ajouts(&c());
  const std::int32_t avant = ajouts.Marquer();
  c().metalist::insert(document::carre(9000, 0, 500));
  c().metalist::insert(document::carre(9500, 0, 500));
  ajouts.Noter_depuis(avant);
  c().atfree(0);  // one of the elements that were there before goes meanwhile
  c().Ajoute_un_index(1);
  c().Ajoute_un_index(3);
  ajouts.Retirer();
  ASSERT_EQ(c().count(), 2) << "both added elements go, and only they";
  EXPECT_EQ(c().forme(1), garde) << "an element from before the preview stays";
  ASSERT_EQ(c().count_sel(), 1);
  EXPECT_EQ(c().formindex(0), garde) << "its selection follows it";
}

}  // namespace
}  // namespace attributs

#include "dialogs/distribution_etoiles.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/trec_pref.h"  // the large-screen preference
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "platform/win/menus.h"

namespace attributs {
namespace {

class DistributionDEtoiles : public GenerateursDeCercle {
 protected:
  void SetUp() override {
    GenerateursDeCercle::SetUp();
    Oublier_les_valeurs_de_distribution();
    couleurs_de_distribution = TCouleurs_de_distribution{};
  }
  void TearDown() override {
    Oublier_les_valeurs_de_distribution();
    GenerateursDeCercle::TearDown();
  }
};

TEST_F(DistributionDEtoiles, FirstOpeningGivesTwelveStarsRoundThePageCentre) {
  Rec_Taille_doc_partage.taille_ecran = T2DPOINT{11906, 16838};
  const std::int32_t avant = actif().count();
  avec_le_dialogue(9624, [&](HWND d) {
    pomper();
    EXPECT_EQ(actif().count(), avant + 12);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);  // closing keeps the build
  });
  ASSERT_EQ(actif().count(), avant + 12);
  const double X = _10mm_to_log_pouce(log_pouce_to_10mm(11906 / 2)), Y = _10mm_to_log_pouce(log_pouce_to_10mm(16838 / 2));
  for (std::int32_t i = 0; i < 12; ++i) {
    Tforme_dessin* p = chemin(actif(), avant + i);
    EXPECT_EQ(std::string(p->name), "Cunéïforme N°" + std::to_string(i));
    EXPECT_EQ(p->couleur_pinceau, RGB(0, 0, 255));
    EXPECT_EQ(noeuds(actif(), avant + i), 11) << "the start moved onto the last of ten vertices";
    const double u = 2 * std::numbers::pi * i / 12;
    EXPECT_NEAR(p->x, X + _10mm_to_log_pouce(800) * std::cos(u), 1.0);
    EXPECT_NEAR(p->y, Y - _10mm_to_log_pouce(800) * std::sin(u), 1.0);
  }
  // One tip (the third) points straight up: 20 mm above the figure's centre.
  const TestNode* pointe = noeud(actif(), avant, 5);
  EXPECT_NEAR(pointe->x, 0, 1.0);
  EXPECT_NEAR(pointe->y, -_10mm_to_log_pouce(200), 1.0);
  EXPECT_TRUE(etape("Cette disposition"));

  // A second opening starts from the values left; six branches.
  avec_le_dialogue(9624, [&](HWND d) {
    pomper();
    ecrire(d, 1002, "6");
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(std::string(actif().forme(actif().count() - 1)->name), "Etoile N°11 avec 6 Branches");
  EXPECT_EQ(actif().count(), avant + 24);
}

// "Variation du ratio" steps the ratio and the colour from "un" to "deux"
// and comes back; with "Conserver les étapes intermédiaires" each step's
// build stays (a step builds on its edit's change and once more), and a
// notch of the wheel builds once. "<>" swaps the two colours without
// building.
TEST_F(DistributionDEtoiles, TheRatioSeriesAndTheColourSwap) {
  couleurs_de_distribution.deux = RGB(255, 0, 0);
  const std::int32_t avant = actif().count();
  avec_le_dialogue(9624, [&](HWND d) {
    pomper();
    ASSERT_EQ(actif().count(), avant + 12);
    cliquer(d, 2001);
    EXPECT_EQ(actif().count(), avant + 12) << "without 1011 the last build alone stays";
    EXPECT_EQ(std::int32_t(GetDlgItemInt(d, 1006, nullptr, TRUE)), 50) << "the ratio comes back";
    EXPECT_EQ(chemin(actif(), avant)->couleur_pinceau, RGB(0, 0, 255));
    cliquer(d, 1011);
    cliquer(d, 2001);
    EXPECT_EQ(actif().count(), avant + 12 + 10 * 2 * 12 + 2 * 12);
    // The first kept step: ratio 51, a tenth of the way from blue to red.
    EXPECT_EQ(chemin(actif(), avant + 12)->couleur_pinceau, IN_Between_longint_RGB(RGB(0, 0, 255), RGB(255, 0, 0), 1, 10));
    std::int32_t n = actif().count();
    // A press on the upper half of the figures' count spin button: 13
    // figures, one build kept.
    RECT e{}, r{};
    GetWindowRect(GetDlgItem(d, 1001), &e);
    HWND spin = nullptr;  // the spin button to the right of its edit, at its top
    for (HWND h = GetWindow(d, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
      char classe[64] = {};
      GetClassNameA(h, classe, sizeof classe);
      GetWindowRect(h, &r);
      if (std::string(classe) == "TramakMarineSpin" && r.top == e.top && r.left >= e.right && r.left <= e.right + 12) {
        spin = h;
        break;
      }
    }
    ASSERT_NE(spin, nullptr);
    platform::advance_clock(1000);
    platform::mouse_move((r.left + r.right) / 2, r.top + 2);
    platform::mouse_press(platform::MouseButton::left);
    pomper();
    platform::mouse_release(platform::MouseButton::left);
    pomper();
    EXPECT_EQ(std::int32_t(GetDlgItemInt(d, 1001, nullptr, TRUE)), 13);
    EXPECT_EQ(actif().count(), n + 13);
    n = actif().count();
    cliquer(d, 1012);
    EXPECT_EQ(actif().count(), n) << "the swap builds nothing";
    EXPECT_EQ(couleurs_de_distribution.un, RGB(255, 0, 0));
    EXPECT_EQ(couleurs_de_distribution.deux, RGB(0, 0, 255));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
}

WNDPROC procedure_du_dialogue = nullptr;
HMENU menu_du_ratio = nullptr;
LRESULT espion_du_dialogue(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_du_ratio == nullptr) menu_du_ratio = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_dialogue, h, m, w, l);
}

// "Variation du ratio" offers its ten steps as pictures of their texts on a
// large screen.
TEST_F(DistributionDEtoiles, TheRatioMenuIsDrawnForLargeScreens) {
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  int articles = 0, en_image = 0;
  menu_du_ratio = nullptr;
  avec_le_dialogue(9624, [&](HWND d) {
    pomper();
    procedure_du_dialogue =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(d, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_dialogue)));
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_du_ratio != nullptr) {
        articles = GetMenuItemCount(menu_du_ratio);
        for (int i = 0; i < articles; ++i)
          if (GetMenuState(menu_du_ratio, UINT(i), MF_BYPOSITION) & MF_BITMAP) ++en_image;
      }
      EndMenu();
    }));
    SendMessageA(d, WM_COMMAND, 1010, 0);
    SetWindowLongPtrA(d, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dialogue));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
  ASSERT_NE(menu_du_ratio, nullptr) << "the menu opened";
  EXPECT_EQ(articles, 10);
  EXPECT_EQ(en_image, 10);
}

TEST_F(DistributionDEtoiles, TheAnchorOfEachGeneratorWritesItsCentreEdits) {
  struct Cas {
    std::int32_t commande, ancre;
  };
  const Cas cas[] = {{9466, 1004}, {9624, 1202}};  // the pursuit curve, the stars
  for (const Cas& k : cas) {
    const POINT vers{260, 180};
    const TPoint p = document(vers);
    avec_le_dialogue(k.commande, [&](HWND d) {
      pomper();
      glisser_l_ancre(d, k.ancre, vers);
      EXPECT_EQ(std::int32_t(GetDlgItemInt(d, 100, nullptr, TRUE)), log_pouce_to_10mm(p.x)) << k.commande;
      EXPECT_EQ(std::int32_t(GetDlgItemInt(d, 101, nullptr, TRUE)), log_pouce_to_10mm(p.y)) << k.commande;
      SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
  }
}

TEST_F(DistributionDEtoiles, NamesAndKindsOfFigures) {
  struct Cas {
    std::int32_t e;
    bool incurve;
    const char* nom;
  };
  const Cas cas[] = {{0, true, "Point N°4"},  {2, true, "Losange N°4"},   {5, true, "Cunéïforme N°4"},
                     {4, false, "Carré N°4"}, {12, false, "Dodécagone N°4"}, {11, false, ""},
                     {40, false, "Cercle N°4 composé de 40 points"}};
  for (const Cas& k : cas) EXPECT_EQ(Nom_de_la_figure(k.e, 4, k.incurve), k.nom) << k.e;

  std::string commentaire;
  TDistribution d;
  d.independant = true;
  EXPECT_EQ(Distribuer_les_etoiles(c(), d, false, commentaire), 60);
  EXPECT_STREQ(c().forme(59)->name, "Rayon N°60");
  EXPECT_EQ(commentaire, "60 Rayon créés");

  TCalque cercles("cercles");
  d = TDistribution{};
  d.cercle = true;
  d.branches = 0;
  EXPECT_EQ(Distribuer_les_etoiles(cercles, d, false, commentaire), 0) << "the circle comes with the first branch";
  d.branches = 5;
  d.axes = true;
  d.nombre = 1;
  d.rayon = 0;
  EXPECT_EQ(Distribuer_les_etoiles(cercles, d, false, commentaire), 3) << "a circle and its two axes";
  EXPECT_STREQ(cercles.forme(0)->name, "Cercle N°0");
  EXPECT_EQ(chemin(cercles, 1)->style_line, 3);
  EXPECT_EQ(chemin(cercles, 1)->couleur_pinceau, RGB(0, 255, 0));
}

}  // namespace
}  // namespace attributs

#include "dialogs/revolution.h"
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "framework/wcontrol.h"    // Tcheckbox, Chercher_parmi

namespace attributs {
namespace {

class SurfaceDeRevolution : public GenerateursDeCercle {
 protected:
  void SetUp() override {
    GenerateursDeCercle::SetUp();
    rec_revolution = Trec_revolution{};
    rec_revolution.bufferise = 0;
    rec_revolution.hemispherique = 0;
  }
  void TearDown() override {
    rec_revolution = Trec_revolution{};
    GenerateursDeCercle::TearDown();
  }
  // An open path through the points (twips, absolute), computed.
  static Tforme_dessin* profil(std::initializer_list<TPoint> points) {
    auto it = points.begin();
    auto* d = new Tforme_dessin(it->x, it->y);
    const TPoint o = *it;
    for (++it; it != points.end(); ++it) d->elements->add_ligne(it->x - o.x, it->y - o.y);
    d->calcul();
    return d;
  }
};

TEST_F(SurfaceDeRevolution, FacetsPerSegmentAndLightCap) {
  std::unique_ptr<Tforme_dessin> p(profil({{0, 0}, {0, 2000}, {1000, 3000}}));
  EXPECT_EQ(Construire_la_revolution(c(), *p, rec_revolution, RGB(0, 0, 255)), 2 * 13);
  TCalque hemi("hemi");
  rec_revolution.hemispherique = -1;
  rec_revolution.lumiere_max = 50;
  EXPECT_EQ(Construire_la_revolution(hemi, *p, rec_revolution, RGB(0, 0, 255)), 2 * 26);
  for (std::int32_t i = 0; i < hemi.count(); ++i) {
    double H = 0, L = 0, S = 0;
    tcolorref_to_hls(chemin(hemi, i)->brush1.lbColor, H, L, S);
    EXPECT_LE(L, 0.5 + 0.01) << i;
  }
  TCalque fils("fils");
  rec_revolution = Trec_revolution{};
  rec_revolution.filaire = -1;
  rec_revolution.pleine = 0;
  rec_revolution.hemispherique = 0;
  EXPECT_EQ(Construire_la_revolution(fils, *p, rec_revolution, RGB(0, 0, 255)), 2 * 13);
  EXPECT_EQ(noeuds(fils, 0), 2) << "a line";

  TCalque trame("trame");
  rec_revolution.filaire = 0;
  rec_revolution.pleine = -1;
  rec_revolution.bufferise = -1;
  EXPECT_EQ(Construire_la_revolution(trame, *p, rec_revolution, RGB(0, 0, 255)), 1) << "one dot screen";
}

// The facets' corners are the shared step blend: rounded once, halves to
// the even neighbour (500.5 gives 500, not 501).
TEST_F(SurfaceDeRevolution, FacetCornersRoundHalvesToEven) {
  std::unique_ptr<Tforme_dessin> p(profil({{0, 0}, {0, 2000}, {1001, 3001}}));
  rec_revolution.etapes = 2;
  ASSERT_EQ(Construire_la_revolution(c(), *p, rec_revolution, RGB(0, 0, 255)), 2 * 3);
  Tforme_dessin* milieu = chemin(c(), 4);  // second segment, half way to the axis
  ASSERT_NE(milieu, nullptr);
  TestNode* q = milieu->elements->noeud(1);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(milieu->x + q->x, 500);
  EXPECT_EQ(milieu->y + q->y, 3001);
}

// The volume light and the wire lines' lightness are whole percents,
// rounded halves to even: with 12 steps, step 3 is 62.5 % and gives 62 %.
TEST_F(SurfaceDeRevolution, StepLightnessRoundsHalvesToEven) {
  std::unique_ptr<Tforme_dessin> p(profil({{0, 0}, {0, 2000}, {1000, 3000}}));
  double H = 0, L = 0, S = 0;
  tcolorref_to_hls(RGB(0, 0, 255), H, L, S);
  ASSERT_NE(Get_HLS_RGB(H, 0.62, S), Get_HLS_RGB(H, 0.63, S));
  rec_revolution.incidente = 0;
  rec_revolution.volumique = -1;
  ASSERT_EQ(Construire_la_revolution(c(), *p, rec_revolution, RGB(0, 0, 255)), 2 * 13);
  EXPECT_EQ(chemin(c(), 3)->brush1.lbColor, Get_HLS_RGB(H, 0.62, S)) << "facet 3 of 12";
  TCalque fils("fils");
  rec_revolution.filaire = -1;
  rec_revolution.pleine = 0;
  ASSERT_EQ(Construire_la_revolution(fils, *p, rec_revolution, RGB(0, 0, 255)), 2 * 13);
  EXPECT_EQ(chemin(fils, 9)->couleur_pinceau, Get_HLS_RGB(H, 0.62, S)) << "line 9, three steps from the axis";
}

// In a dot screen each dot's size is half the rounded length of its facet
// side: 1417.75 twips rounds to 1418, a dot of 709 (not 708).
TEST_F(SurfaceDeRevolution, DotSizeIsHalfTheRoundedSide) {
  std::unique_ptr<Tforme_dessin> p(profil({{0, 0}, {0, 2000}, {1000, 3005}}));
  rec_revolution.bufferise = -1;
  ASSERT_EQ(Construire_la_revolution(c(), *p, rec_revolution, RGB(0, 0, 255)), 1);
  auto* trame = dynamic_cast<tforme_buffer*>(c().forme(0));
  ASSERT_NE(trame, nullptr);
  ASSERT_EQ(trame->nombre_de_rangees(), 2);
  const tarray_trame* rangee = trame->rangee(1);
  ASSERT_NE(rangee, nullptr);
  EXPECT_EQ(rangee->dot(0).pos.x, 0) << "the profile's end of the second segment";
  EXPECT_EQ(rangee->dot(0).pos.y, 2000);
  EXPECT_EQ(rangee->dot(0).rayon, 709);
}

TEST_F(SurfaceDeRevolution, CoincidingAxisPointsBuildNothing) {
  std::unique_ptr<Tforme_dessin> p(profil({{0, 0}, {1000, 0}, {0, 0}, {500, 800}}));
  EXPECT_EQ(Construire_la_revolution(c(), *p, rec_revolution, RGB(0, 0, 255)), -1);
  EXPECT_EQ(c().count(), 0);
}

// The dialog opens on the light rule and the colour used last, shows the
// direction only for the incident and surface lights and the colour only
// where it is used, greys the lights for wire segments, and OK remembers
// the rule by its index.
TEST_F(SurfaceDeRevolution, TheDialogOpensOnTheLastLightAndShowsWhatItUses) {
  actif().vide_selection();
  actif().metalist::insert(profil({{1000, 1000}, {1000, 3000}, {2000, 4000}}));
  actif().Ajoute_un_index(actif().count() - 1);
  const COLORREF couleur_avant = couleur_de_revolution;
  RegWritePrivateProfileInt("Config Tool", "Révolution index", 2);
  RegWritePrivateProfileInt("Config Tool", "Révolution couleur", std::int32_t(RGB(0, 200, 0)));
  auto coche = [](HWND d, int id) {
    auto* b = dynamic_cast<Tcheckbox*>(Chercher_parmi(GetDlgItem(d, id)));
    return b != nullptr && b->GetCheck();
  };
  auto clic = [](HWND d, int id) {
    SendMessageA(GetDlgItem(d, id), BM_CLICK, 0, 0);
    pomper();
  };
  avec_le_dialogue(727, [&](HWND d) {
    pomper();
    EXPECT_TRUE(coche(d, 110)) << "index 2: the volume light";
    EXPECT_FALSE(coche(d, 105));
    EXPECT_EQ(couleur_de_revolution, RGB(0, 200, 0));
    EXPECT_FALSE(visible(d, 101)) << "no direction for the volume light";
    EXPECT_TRUE(visible(d, 107));
    EXPECT_TRUE(actif(d, 200));
    clic(d, 103);
    for (int id : {105, 109, 110, 111, 108}) EXPECT_FALSE(actif(d, id)) << "wire segments: " << id;
    clic(d, 104);
    for (int id : {105, 109, 110, 111, 108}) EXPECT_TRUE(actif(d, id)) << "full surfaces: " << id;
    clic(d, 111);
    EXPECT_FALSE(visible(d, 101));
    EXPECT_FALSE(visible(d, 107)) << "a colour per facet uses no surface colour";
    EXPECT_FALSE(actif(d, 200));
    clic(d, 109);
    EXPECT_TRUE(visible(d, 101)) << "the surface light has a direction";
    EXPECT_TRUE(actif(d, 200));
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Révolution index", -1), 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Révolution couleur", -1), std::int32_t(RGB(0, 200, 0)));
  RegWritePrivateProfileInt("Config Tool", "Révolution index", 0);
  RegWritePrivateProfileInt("Config Tool", "Révolution couleur", std::int32_t(couleur_avant));
  couleur_de_revolution = couleur_avant;
}

TEST_F(SurfaceDeRevolution, TheCommandBuildsOneUndoStep) {
  actif().vide_selection();
  actif().metalist::insert(profil({{1000, 1000}, {1000, 3000}, {2000, 4000}}));
  actif().Ajoute_un_index(actif().count() - 1);
  dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);  // the step Undo goes back to
  const std::int32_t avant = actif().count(), etapes_avant = etapes();
  avec_le_dialogue(727, [](HWND d) { SendMessageA(d, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(actif().count(), avant);
  EXPECT_EQ(etapes(), etapes_avant);
  avec_le_dialogue(727, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(actif().count(), avant + 26);
  EXPECT_EQ(actif().count_sel(), 26);
  EXPECT_TRUE(etape("Une forme de révolution"));
  EXPECT_EQ(etapes(), etapes_avant + 1);
  commande(133);  // Undo, as the menu sends it: the whole surface goes, the profile stays
  pomper();
  EXPECT_EQ(actif().count(), avant);
  EXPECT_NE(dynamic_cast<Tforme_dessin*>(actif().forme(avant - 1)), nullptr);
}

// The fan of arcs: a cancelled dialog takes its fan away and leaves the
// drawing unmodified, with no step; OK keeps it as one step.
TEST_F(SurfaceDeRevolution, TheFanIsKeptAndRecordedOnlyOnOk) {
  actif().vide_selection();
  actif().metalist::insert(profil({{2000, 6000}, {8000, 6000}}));
  actif().Ajoute_un_index(actif().count() - 1);
  dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  fenetre_->ReSet_dirty();
  const std::int32_t avant = actif().count(), etapes_avant = etapes();
  avec_le_dialogue(9490, [&](HWND d) {
    EXPECT_GT(actif().count(), avant) << "the dialog shows its fan while open";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(actif().count(), avant);
  EXPECT_EQ(etapes(), etapes_avant);
  EXPECT_FALSE(fenetre_->Is_Dirty);
  avec_le_dialogue(9490, [](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); });
  EXPECT_GT(actif().count(), avant);
  EXPECT_TRUE(etape("Un arc de cercle"));
  EXPECT_EQ(etapes(), etapes_avant + 1);
  EXPECT_TRUE(fenetre_->Is_Dirty);
}

}  // namespace
}  // namespace attributs

#include <fstream>
#include <sstream>
#include <numbers>  // std::numbers::pi

#include "io/dialogue_vrml.h"
#include "model/vrml_solids.h"
#include "support/temp_folder.h"

namespace attributs {
namespace {

class OptionsVrml : public GenerateursDeCercle {
 protected:
  void SetUp() override {
    GenerateursDeCercle::SetUp();
    avant_ = rec_vrml;
  }
  void TearDown() override {
    rec_vrml = avant_;
    GenerateursDeCercle::TearDown();
  }
  Trec_vrml avant_;
};

TEST_F(OptionsVrml, TheExportWritesWhatTheDialogSet) {
  rec_vrml = Trec_vrml{};
  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    pomper();
    EXPECT_FALSE(visible(d, 301)) << "the height belongs to the elevation";
    cliquer(d, 300);
    EXPECT_TRUE(visible(d, 301));
    SetWindowTextA(GetDlgItem(d, 301), "250");
    cliquer(d, 100);  // no cylinders
    cliquer(d, 101);  // spheres
    cliquer(d, 201);  // emissive
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  ASSERT_TRUE(Demander_les_options_vrml(fenetre_));
  EXPECT_EQ(rec_vrml.int_elevation, 250);

  test_support::TempFolder dossier("vrml-options");
  const std::string nom = dossier.path() + "/dessin.wrl";
  ASSERT_TRUE(fenetre_->Exporter_vrml(nom));
  std::ifstream f(nom, std::ios::binary);
  std::stringstream lu;
  lu << f.rdbuf();
  const std::string texte = lu.str();
  EXPECT_NE(texte.find(" 250 rotation"), std::string::npos) << "the wall's height";
  EXPECT_NE(texte.find("geometry Box"), std::string::npos);
  EXPECT_NE(texte.find("emissiveColor"), std::string::npos);
  EXPECT_NE(texte.find("geometry Sphere"), std::string::npos);
  EXPECT_EQ(texte.find("geometry Cylinder"), std::string::npos);

  platform::script_answer(platform::ScriptedAnswer::run([](HWND d) {
    cliquer(d, 300);
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  EXPECT_FALSE(Demander_les_options_vrml(fenetre_));
  EXPECT_NE(rec_vrml.check_elevation, 0) << "Annuler leaves the record";
}

}  // namespace
}  // namespace attributs

#include "dialogs/do_rayon.h"

namespace attributs {
namespace {

TEST_F(SurfaceDeRevolution, FansAndConcentricCircles) {
  std::unique_ptr<Tforme_dessin> p(profil({{5000, 5000}, {6000, 5000}}));
  TEventail e;
  ASSERT_EQ(Construire_l_eventail(c(), *p, e), 101);
  auto bout = [&](TCalque& k, std::int32_t i) {
    const TestNode* n = noeud(k, i, k.forme(i) != nullptr ? noeuds(k, i) - 1 : 0);
    return std::hypot(double(n->x), double(n->y));
  };
  EXPECT_NEAR(bout(c(), 0), 1000, 1.0);
  EXPECT_NEAR(bout(c(), 100), 1000, 1.0) << "all of the starting length";
  const TestNode* dernier = noeud(c(), 100, 1);
  EXPECT_NEAR(dernier->x, 0, 1.0) << "turned by 90° clockwise on screen: straight down";
  EXPECT_NEAR(dernier->y, 1000, 1.0);
  TCalque plus("plus");
  e.increment = 10;
  Construire_l_eventail(plus, *p, e);
  EXPECT_NEAR(bout(plus, 100) - bout(plus, 0), 1000, 1.0);

  TCalque cercles("cercles");
  EXPECT_EQ(Construire_les_cercles_concentriques(cercles, *p, 4, false), 3);
  EXPECT_EQ(Construire_les_cercles_concentriques(cercles, *p, 1, false), 0);
  std::unique_ptr<Tforme_dessin> point(profil({{5000, 5000}}));
  EXPECT_EQ(Construire_l_eventail(c(), *point, TEventail{}), 0) << "no second node: nothing";
}

}  // namespace
}  // namespace attributs
