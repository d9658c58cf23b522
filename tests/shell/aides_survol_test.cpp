// The hover aids of the tool owner on a real drawing window of the headless
// back end: every exclusive-or figure drawn twice leaves the window as it
// was, the grid pull's steps and snapping, the alignment segments at the
// 80-twip reach, the fixed ruler's projection, and the ruler made into
// shapes with its one undo step.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "foundation/disque_window_handle.h"  // Disque_window_handle
#include "foundation/k_derodez.h"  // unite_affichage
#include "model/font_ob2.h"        // elementlist
#include "model/view_mapping.h"    // my_dptolp
#include "model/outil_accroche.h"  // pas_d_accroche
#include "model/points.h"          // Tdeux_point
#include "model/wformes2.h"        // tforme_groupe
#include "view/aides_survol.h"
#include "view/outils_fixture.h"

namespace {

class AidesSurvol : public vue::OutilsTest {
 protected:
  void SetUp() override {
    vue::OutilsTest::SetUp();
    outils = choisir<TOutils>();
    // Something under the aids, so that the exclusive-or meets colours.
    auto* f = Tforme_dessin::create_rectangle(600, 600, 3000, 2000);
    f->couleur_pinceau = RGB(0, 128, 0);
    f->calcul();
    Inserer_dans_le_dessin(dessin(), f);
    InvalidateRect(hwnd(), nullptr, FALSE);
    UpdateWindow(hwnd());
    angle_avant_ = angle_de_la_reglette;
    rapporteur_avant_ = reticule_avec_rapporteur;
    unite_avant_ = unite_affichage;
    liste_des_correspondances().FreeAll();
  }
  void TearDown() override {
    tenir(VK_CONTROL, false);
    tenir(VK_SHIFT, false);
    angle_de_la_reglette = angle_avant_;
    reticule_avec_rapporteur = rapporteur_avant_;
    unite_affichage = unite_avant_;
    liste_des_correspondances().FreeAll();
    vue::OutilsTest::TearDown();
  }
  twmsg& ev() { return fenetre->wmsg; }
  // A key held or let go, as the drawing window's handlers would see it.
  static void tenir(int vk, bool bas) {
    if (bas)
      platform::key_down(vk);
    else
      platform::key_up(vk);
    platform::run_until_idle();
  }

  Ttool_drawing* outils_proprietaire() { return fenetre->window_outils.get(); }
  TOutils* outils = nullptr;
  std::int32_t angle_avant_ = 45;
  bool rapporteur_avant_ = false;
  t_coordonne unite_avant_ = TCorrd_Centimetre;
};

TEST_F(AidesSurvol, EveryFigureDrawnTwiceLeavesTheWindowAsItWas) {
  Ttool_drawing& o = *outils_proprietaire();
  const TPoint p{2400, 1800};
  struct Cas {
    const char* nom;
    std::function<void()> tracer;
  };
  const std::vector<Cas> cas = {
      {"reticle with protractor",
       [&] {
         reticule_avec_rapporteur = true;
         o.rozo_reticule(ev(), p.x, p.y);
       }},
      {"grid mark", [&] { o.show_curseur_survol(ev(), p); }},
      {"ruler", [&] { o.trace_regle_et_la_poignet(ev(), p, false, 0); }},
      {"ruler turned 130 degrees, inches",
       [&] {
         angle_de_la_reglette = 130;
         unite_affichage = TCorrd_Pouce;
         o.trace_regle_et_la_poignet(ev(), p, false, 0);
       }},
      {"fixed ruler with its cross",
       [&] {
         o.bool_fixe_poignet = true;
         o.trace_regle_et_la_poignet(ev(), p, false, 0);
         o.bool_fixe_poignet = false;
       }},
      {"two rulers (Ctrl, and Ctrl wins over Shift)",
       [&] {
         tenir(VK_CONTROL, true);
         tenir(VK_SHIFT, true);
         o.trace_regle_et_la_poignet(ev(), p, false, 0);
         tenir(VK_SHIFT, false);
         tenir(VK_CONTROL, false);
       }},
      {"circles (Shift)",
       [&] {
         tenir(VK_SHIFT, true);
         o.trace_regle_et_la_poignet(ev(), p, false, 0);
         tenir(VK_SHIFT, false);
       }},
      {"angle-focus mark", [&] { o.rozo_angle_focus(ev(), p); }},
  };
  for (const Cas& c : cas) {
    const std::vector<COLORREF> avant = pixels();
    c.tracer();
    EXPECT_NE(pixels(), avant) << c.nom << ": nothing drawn";
    c.tracer();
    EXPECT_EQ(pixels(), avant) << c.nom;
  }
}

TEST_F(AidesSurvol, RulerGraduatedAlongItsWholeLength) {
  Ttool_drawing& o = *outils_proprietaire();
  dessin()->calque_actif()->FreeAll();
  InvalidateRect(hwnd(), nullptr, FALSE);
  UpdateWindow(hwnd());
  angle_de_la_reglette = 0;
  unite_affichage = TCorrd_Centimetre;
  ppr.Rec_pref_ligne.largeur_dela_regle = 20;  // a ring of 2 cm: the band is 1 cm each side
  // At (40, 200) pixels, 15 twips a pixel: graduation k crosses the band at x = 40 + 567 k / 15.
  o.trace_regle_et_la_poignet(ev(), TPoint{600, 3000}, false, 0);
  for (std::int32_t k = 1; k <= 7; ++k) {
    const int x = int(std::lround((600 + 567.0 * k) / 15));
    EXPECT_NE(platform::window_pixel(hwnd(), x, 175), RGB(255, 255, 255)) << "graduation " << k;
  }
  // Between graduations the band is empty away from the sub-graduations.
  EXPECT_EQ(platform::window_pixel(hwnd(), int(std::lround((600 + 567.0 * 3.5) / 15)), 175), RGB(255, 255, 255));
}

TEST_F(AidesSurvol, CtrlDrawsTheTwoRulersShiftTheCirclesInsteadOfTheRuler) {
  Ttool_drawing& o = *outils_proprietaire();
  const TPoint p{2400, 1800};
  struct Cas {
    int vk;
    void (Ttool_drawing::*variante)(twmsg&, TPoint);
  };
  for (const Cas c : {Cas{VK_CONTROL, &Ttool_drawing::trace_deux_reglettes_une_par_axe},
                      Cas{VK_SHIFT, &Ttool_drawing::trace_des_cercles_a_la_place_de_la_reglette}}) {
    (o.*c.variante)(ev(), p);
    const std::vector<COLORREF> variante = pixels();
    (o.*c.variante)(ev(), p);
    tenir(c.vk, true);
    o.trace_regle_et_la_poignet(ev(), p, false, 0);
    tenir(c.vk, false);
    EXPECT_EQ(pixels(), variante) << c.vk;
    (o.*c.variante)(ev(), p);
  }
}

TEST_F(AidesSurvol, GridStepsByUnitAndZoom) {
  struct Cas {
    std::int32_t unite, af;
    double zoom;
    std::int32_t pas;  // twips
  };
  const Cas cas[] = {
      {0, 1, 0.5, 567},   // 1 mm raised to 1 cm when zoomed out
      {0, 1, 1.0, 283},   // to 5 mm up to zoom 2
      {0, 1, 2.0, 283},
      {0, 1, 3.0, 57},    // 1 mm above zoom 2
      {1, 5, 3.0, 57},    // at least 1 mm
      {1, 20, 3.0, 113},
      {1, 20, 0.8, 567},
      {2, 1, 0.5, 1440},  // a quarter inch raised to an inch
      {2, 1, 1.5, 720},
      {2, 1, 2.5, 360},
      {3, 1, 2.5, 180},
      {4, 3, 2.5, 270},
      {5, 1, 2.5, 45},
      {5, 1, 1.0, 720},
  };
  for (const Cas& c : cas) {
    const TPoint pas = Pas_de_la_grille_de_survol(c.af, c.af, c.unite, c.zoom);
    EXPECT_EQ(pas.x, c.pas) << "unit " << c.unite << " step " << c.af << " zoom " << c.zoom;
    EXPECT_EQ(pas.y, c.pas) << "unit " << c.unite << " step " << c.af << " zoom " << c.zoom;
  }
}

TEST_F(AidesSurvol, GridSnapSquareShiftedByTheZeroPointIsometricByTan60) {
  struct Cas {
    TPoint p, pas;
    bool iso;
    TPoint zero, attendu;
  };
  const Cas cas[] = {
      {{149, 151}, {100, 100}, false, {0, 0}, {100, 200}},
      {{149, 151}, {100, 100}, false, {30, -20}, {130, 180}},  // the remainder keeps the zero point's sign
      {{-149, -151}, {100, 100}, false, {0, 0}, {-100, -200}},
      {{250, 50}, {100, 100}, false, {0, 0}, {200, 0}},        // halves go to the even multiple
      // Isometric: x step 1000 / 2, y step nearest(tan 60 x 500) = 866; no zero shift.
      {{740, 900}, {1000, 40}, true, {30, 30}, {500, 866}},
      {{1260, 1310}, {1000, 40}, true, {0, 0}, {1500, 1732}},
  };
  for (const Cas& c : cas) {
    const TPoint q = Point_de_la_grille_de_survol(c.p, c.pas, c.iso, c.zero);
    EXPECT_EQ(q, c.attendu) << c.p.x << "," << c.p.y;
  }
}

TEST_F(AidesSurvol, HoverMarkArmsFirstThenSnapsTheEventPointAndDrawsOncePerGridPoint) {
  Ttool_drawing& o = *outils_proprietaire();
  ppr.Rec_grid.actif = -1;
  ppr.Rec_grid.isometric = 0;
  ppr.Rec_grid.index_unite_active = 2;
  ppr.Rec_grid.af_pasx = ppr.Rec_grid.af_pasy = 4;  // an inch at zoom 1
  ev().dec_origine = TPoint{0, 0};
  const std::vector<COLORREF> vierge = pixels();
  ev().point = TPoint{1500, 1300};
  o.affiche_curseur_survol(ev());  // armed only
  EXPECT_EQ(ev().point, (TPoint{1500, 1300}));
  EXPECT_EQ(pixels(), vierge);
  o.affiche_curseur_survol(ev());
  EXPECT_EQ(ev().point, (TPoint{1440, 1440}));
  EXPECT_TRUE(o.deja_show_cur_pos);
  const std::vector<COLORREF> marque = pixels();
  EXPECT_NE(marque, vierge);
  o.affiche_curseur_survol(ev());  // the same grid point again
  EXPECT_EQ(pixels(), marque);
  ev().point = TPoint{2900, 1450};
  o.affiche_curseur_survol(ev());  // the old mark goes, the new one comes
  EXPECT_EQ(ev().point, (TPoint{2880, 1440}));
  o.show_curseur_survol(ev(), o.old_survol_point);
  EXPECT_EQ(pixels(), vierge);
}

TEST_F(AidesSurvol, AlignmentSegmentsWithinSeventyNineTwipsNotEighty) {
  Ttool_drawing& o = *outils_proprietaire();
  dessin()->calque_actif()->FreeAll();  // only the element under test and the page centre
  const std::int32_t cx = TDisque_window_base::largeur_page() / 2, cy = TDisque_window_base::hauteur_page() / 2;
  // A group spanning (x0, y0)-(x0 + 4000, y0 + 3000): its corners and centre are references.
  const std::int32_t x0 = 1000, y0 = 9000;
  Inserer_dans_le_dessin(dessin(), new tforme_groupe(x0, y0, x0 + 4000, y0 + 3000));
  struct Cas {
    TPoint souris;
    std::int32_t verticaux, horizontaux;
  };
  const Cas cas[] = {
      {{x0 - 79, 2000}, 2, 0},     // two corners 79 twips right of the mouse
      {{x0 - 80, 2000}, 0, 0},
      {{x0 + 79, 2000}, 2, 0},
      {{x0 + 2000 + 79, 2000}, 1, 0},  // the centre
      {{cx - 79, cy + 79}, 1, 1},      // the page centre, both ways
      {{cx + 80, cy - 80}, 0, 0},
  };
  for (const Cas& c : cas) {
    ev().point = c.souris;
    o.chercher_les_points_similaires(ev());
    std::int32_t v = 0, h = 0;
    metalist& l = liste_des_correspondances();
    for (std::int32_t i = 0; i < l.count(); ++i) {
      auto* s = dynamic_cast<Tdeux_point*>(l.at(i));
      ASSERT_NE(s, nullptr);
      if (s->un.x == s->deux.x) {
        ++v;
        EXPECT_EQ(s->un.y, c.souris.y);  // from the mouse's height to the reference
      } else {
        ++h;
        EXPECT_EQ(s->deux.x, c.souris.x);
      }
    }
    EXPECT_EQ(v, c.verticaux) << c.souris.x << "," << c.souris.y;
    EXPECT_EQ(h, c.horizontaux) << c.souris.x << "," << c.souris.y;
  }
}

TEST_F(AidesSurvol, FixedRulerProjectsTheMouseAndMakesThePointRelative) {
  Ttool_drawing& o = *outils_proprietaire();
  angle_de_la_reglette = 0;
  o.bool_show_poignet = true;
  o.bool_fixe_poignet = true;
  o.posi_deja_poignet = TPoint{1000, 1000};
  ev().point = TPoint{1500, 1300};
  o.suivre_la_reglette(ev(), false);
  EXPECT_TRUE(o.deja_projeter);
  EXPECT_EQ(o.pt_deja_projeter, (TPoint{1500, 1000}));
  EXPECT_EQ(ev().point, (TPoint{500, 0}));
  // Turned 90 degrees (upwards on screen) the projection follows the y axis.
  angle_de_la_reglette = 90;
  ev().point = TPoint{1300, 400};
  o.suivre_la_reglette(ev(), false);
  EXPECT_EQ(o.pt_deja_projeter, (TPoint{1000, 400}));
  EXPECT_EQ(ev().point, (TPoint{0, -600}));
  // Following: the ruler goes where the mouse is.
  o.rozo_angle_focus(ev(), o.pt_deja_projeter);
  o.deja_projeter = false;
  o.bool_fixe_poignet = false;
  ev().point = TPoint{2000, 2100};
  o.suivre_la_reglette(ev(), false);
  EXPECT_TRUE(o.bool_deja_poignet);
  EXPECT_EQ(o.posi_deja_poignet, (TPoint{2000, 2100}));
}

TEST_F(AidesSurvol, TheRulerMadeIntoShapesIsOneSelectedGroupWithOneUndoStep) {
  TCalque* c = calque();
  const std::int32_t avant = c->count();
  dessin()->Annul_String("avant");  // the state an Annuler goes back to
  const std::int32_t pas = pas_d_annulation();
  // "Ajouter la règlette" of the context menu, at the pointer.
  POINT ecran{40, 50};
  ClientToScreen(hwnd(), &ecran);
  SetCursorPos(ecran.x, ecran.y);
  TPoint p{40, 50};
  my_dptolp(hwnd(), &p, 1);
  SendMessageA(hwnd(), WM_COMMAND, 78, 0);
  platform::run_until_idle();
  ASSERT_EQ(c->count(), avant + 1);
  auto* g = dynamic_cast<tforme_groupe*>(c->forme(avant));
  ASSERT_NE(g, nullptr);
  ASSERT_GT(g->nombre_de_membres(), 20);  // ring, ticks, body, 20 graduations, numbers and the angle
  for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i)
    EXPECT_NE(dynamic_cast<Tforme_dessin*>(g->membre(i)), nullptr) << i;
  EXPECT_EQ(c->count_sel(), 1);
  EXPECT_TRUE(c->Cet_element_est_selected(avant));
  EXPECT_FALSE(c->Cet_element_est_selected(0));
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle(), "La réglette");
  // 20 cm along 45 degrees from the pointer: the body's far end is there.
  const std::int32_t L = 11339;  // 20 cm in twips
  const TRect& cadre = g->rect;
  EXPECT_GT(cadre.right, p.x + L * 7 / 10);
  EXPECT_LT(cadre.top, p.y - L * 7 / 10);
  // One Annuler takes the whole ruler away.
  SendMessageA(hwnd(), WM_COMMAND, 133, 0);
  platform::run_until_idle();
  EXPECT_EQ(calque()->count(), avant);  // the history gives back a layer of its own
}

// A path's alignment mark of a snapped angle repaints the drawing window,
// except from the window's left press to its release: a drag is repainted
// by its tool.
TEST_F(AidesSurvol, AMarkOfASnappedAngleLeavesTheWindowAloneWhileTheLeftButtonIsDown) {
  const std::uint8_t pas_avant = pas_d_accroche;
  pas_d_accroche = 3;
  elementlist chemin;
  chemin.add_point(0, 0);
  // The drawing window as the program's start installs it for the model.
  static HWND fenetre_de_dessin = nullptr;
  fenetre_de_dessin = hwnd();
  HWND (*const poignee_avant)() = poignee_de_la_fenetre_de_dessin;
  poignee_de_la_fenetre_de_dessin = [] { return fenetre_de_dessin; };
  HWND h = Disque_window_handle();
  // 80 twips off the node's row, far to its right: no straight mark, an angle
  // that rounds to 0 degrees.
  auto repeinte = [&] {
    ValidateRect(h, nullptr);
    metalist vues;
    chemin.Cherche_correspondance(1000, 1000, 1000 + 10000, 1000 - 80, &vues);
    EXPECT_EQ(vues.count(), 1);
    RECT r{};
    return GetUpdateRect(h, &r, FALSE) != 0;
  };
  EXPECT_TRUE(repeinte());
  souris(&TDisque_window_base::WMLBUTTONDOWN, 300, 250);
  EXPECT_FALSE(repeinte());
  souris(&TDisque_window_base::WMLBUTTONUP, 300, 250);
  EXPECT_TRUE(repeinte());
  poignee_de_la_fenetre_de_dessin = poignee_avant;
  pas_d_accroche = pas_avant;
}

}  // namespace
