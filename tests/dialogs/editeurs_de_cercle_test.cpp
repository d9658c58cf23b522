// The live editors of the parametric circle figures, entered through the
// drawing window's commands as the tool windows and menus send them: what
// each control writes into the shape, what OK keeps and what Annuler gives
// back, and the moon's calendar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs/d_cercle.h"
#include "framework/occupation.h"  // services_d_occupation
#include "framework/wcontrol.h"    // Tcheckbox, Chercher_parmi
#include "foundation/pascal_math.h"  // rnd
#include "foundation/u_date.h"
#include "foundation/wmain_state.h"  // generateur_aleatoire
#include "model/calque.h"
#include "model/tformedk.h"
#include "placement_fixture.h"
#include "platform/win/controls.h"  // SB_THUMBPOSITION
#include "platform/win/modal_loop.h"
#include "platform/base/surface.h"
#include "platform/win/test_api.h"  // recorded_beeps, read_window_pixels

namespace attributs {
namespace {

class EditeursDeCercle : public PlacementFixture {
 protected:
  // The fixture's squares stay unselected but in the other-class test.
  void SetUp() override {
    PlacementFixture::SetUp();
    actif().vide_selection();
  }
  // Adds `f` to the active layer and the selection; the first added is the
  // selection's last element, the one the editors open on.
  template <class F>
  F* ajouter(F* f) {
    f->calcul();
    actif().metalist::insert(f);
    actif().Ajoute_un_index(actif().count() - 1);
    return f;
  }
  tformedk_demisphere* sphere(std::int32_t x) {
    return ajouter(new tformedk_demisphere(x, 8000, 1000, 90, 90, 20, false, false, false, false, false, true, 0));
  }
  // Command `id` with `action` run inside its dialog, then `bouton`.
  void editer(std::int32_t id, std::function<void(HWND)> action, int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run([action, bouton](HWND d) {
      action(d);
      SendMessageA(d, WM_COMMAND, WPARAM(bouton), 0);
    }));
    commande(id);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the editor " << id << " did not open";
  }
  static void barre(HWND d, int id, int position) {
    SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), LPARAM(GetDlgItem(d, id)));
    pomper();
  }
  static void souris(HWND d, int id, UINT message, int x, int y) {
    SendMessageA(GetDlgItem(d, id), message, MK_LBUTTON, MAKELPARAM(x, y));
    pomper();
  }
};

TEST(EditeursDeCercleLune, PhaseOfTypedDates) {
  struct Cas {
    T_DATE date;
    bool simulation;
    std::int32_t phase;
  };
  const Cas cas[] = {
      {{30, 1, 2010, 0}, false, -180},  // the reference full moon
      {{30, 1, 2010, 0}, true, 0},
      {{14, 2, 2010, 0}, false, 3},     // 15 days: 0.5079 of the month
      {{14, 2, 2010, 0}, true, 51},
  };
  for (const Cas& c : cas) {
    std::int32_t phase = 999;
    ASSERT_TRUE(Phase_de_la_date(c.date, c.simulation, phase));
    EXPECT_EQ(phase, c.phase) << c.date.Jour << "/" << c.date.Mois << " simulated " << c.simulation;
  }
  // Before the reference the months count backwards: 15 days before is the
  // complement of 15 days after, not its mirror.
  EXPECT_NEAR(Fraction_du_mois_lunaire(-15, 0), 1.0 - Fraction_du_mois_lunaire(15, 0), 1e-12);
  EXPECT_NEAR(Fraction_du_mois_lunaire(-15, 6), 1.0 - Fraction_du_mois_lunaire(15, -6), 1e-12);
  for (const T_DATE& faux : {T_DATE{0, 1, 2010, 0}, T_DATE{32, 1, 2010, 0}, T_DATE{1, 13, 2010, 0},
                             T_DATE{1, 0, 2010, 0}, T_DATE{1, 1, 2010, 25}}) {
    std::int32_t phase = 999;
    EXPECT_FALSE(Phase_de_la_date(faux, false, phase)) << faux.Jour << "/" << faux.Mois << " " << faux.Heure;
    EXPECT_EQ(phase, 999);
  }
}

TEST_F(EditeursDeCercle, HemisphereLightFollowsTheSquareAndTheSelectionMovesTogether) {
  tformedk_demisphere* c = sphere(7000);  // the last selected: the edited one
  c->brush1.lbColor = RGB(200, 0, 0);
  tformedk_demisphere* a = sphere(1000);
  tformedk_demisphere* b = sphere(4000);
  b->brush1.lbColor = RGB(0, 128, 0);
  b->brush1.lbHatch = 3;
  editer(
      832,
      [&](HWND d) {
        pomper();
        RECT r{};
        GetClientRect(GetDlgItem(d, 600), &r);
        souris(d, 600, WM_LBUTTONDOWN, r.right, r.bottom / 2);
        souris(d, 600, WM_LBUTTONUP, r.right, r.bottom / 2);
        EXPECT_EQ(c->angle_lumiere_horizontal, 180) << "the right edge";
        EXPECT_EQ(texte(d, 200), "180°");
        souris(d, 600, WM_LBUTTONDOWN, 0, 0);
        souris(d, 600, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(c->angle_lumiere_horizontal, 0) << "the left edge";
        EXPECT_EQ(c->angle_lumiere_vertical, 0);
        barre(d, 102, 75);
        cliquer(d, 305);
      },
      IDOK);
  for (tformedk_demisphere* s : {a, b, c}) {
    EXPECT_EQ(s->angle_lumiere_horizontal, 0);
    EXPECT_EQ(s->pourcent_phong, 75);
    EXPECT_TRUE(s->avec_des_axes);
  }
  EXPECT_EQ(b->brush1.lbColor, RGB(0, 128, 0)) << "each sphere keeps its colour";
  EXPECT_EQ(b->brush1.lbHatch, std::uintptr_t{3}) << "and its own brush";
  EXPECT_TRUE(etape("Changer l'éclairage de la sphère"));
}

// The light positioners are painted: the hemisphere's disc in its colour,
// the moon's cyan disc.
TEST_F(EditeursDeCercle, ThePositionersShowTheirDisc) {
  auto pixels_de = [](HWND d, int id, COLORREF couleur) {
    platform::Surface s;
    if (!platform::read_window_pixels(GetDlgItem(d, id), s)) return -1;
    int n = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) n += s.get(x, y) == platform::pixel_from_colorref(couleur);
    return n;
  };
  tformedk_demisphere* s = sphere(3000);
  s->brush1.lbColor = RGB(200, 0, 0);
  editer(
      832,
      [&](HWND d) {
        pomper();
        EXPECT_GT(pixels_de(d, 600, RGB(200, 0, 0)), 400) << "the hemisphere's disc";
      },
      IDCANCEL);
  actif().vide_selection();
  ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        EXPECT_GT(pixels_de(d, 600, RGB(0, 255, 255)), 400) << "the moon's disc";
      },
      IDCANCEL);
}

// Without a drag, the light follows the pointer only with Ctrl or Shift held
// over the square; every move of the light marks the drawing modified. The
// right button opens the colour wheel, whose colour the sphere takes.
TEST_F(EditeursDeCercle, HemisphereHoverKeysAndTheColourWheel) {
  tformedk_demisphere* c = sphere(4000);
  tformedk_demisphere* a = sphere(1000);
  a->brush1.lbColor = RGB(0, 128, 0);
  fenetre_->Is_Dirty = false;
  auto survol = [](HWND d, WPARAM touches, int x, int y) {
    SendMessageA(GetDlgItem(d, 600), WM_MOUSEMOVE, touches, MAKELPARAM(x, y));
    pomper();
  };
  editer(
      832,
      [&](HWND d) {
        pomper();
        RECT r{};
        GetClientRect(GetDlgItem(d, 600), &r);
        survol(d, 0, 0, 0);
        EXPECT_EQ(c->angle_lumiere_horizontal, 90) << "a plain move is not a drag";
        survol(d, MK_SHIFT, r.right + 5, 0);
        EXPECT_EQ(c->angle_lumiere_horizontal, 90) << "outside the square";
        EXPECT_FALSE(fenetre_->Is_Dirty);
        survol(d, MK_CONTROL, 0, r.bottom / 2);
        EXPECT_EQ(c->angle_lumiere_horizontal, 0);
        EXPECT_EQ(a->angle_lumiere_horizontal, 0) << "the other selected sphere follows";
        EXPECT_TRUE(fenetre_->Is_Dirty);
        survol(d, MK_SHIFT, r.right - 1, 0);
        EXPECT_EQ(c->angle_lumiere_vertical, 0);
        EXPECT_GT(c->angle_lumiere_horizontal, 170);
        platform::script_answer(platform::ScriptedAnswer::colour_pick(RGB(10, 20, 30)));
        SendMessageA(GetDlgItem(d, 1000), WM_RBUTTONUP, 0, 0);
        pomper();
        EXPECT_EQ(c->brush1.lbColor, RGB(10, 20, 30));
        EXPECT_EQ(a->brush1.lbColor, RGB(0, 128, 0)) << "each sphere keeps its colour";
      },
      IDOK);
}

// The random walk shows the busy mark while it runs; each application lets
// one waiting message of the dialog through before the next.
TEST_F(EditeursDeCercle, HemisphereRandomWalkIsBusyAndApplyingLetsAMessageThrough) {
  tformedk_demisphere* c = sphere(4000);
  std::vector<bool> marques;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF) { marques.push_back(true); };
  services_d_occupation.libre = [&] { marques.push_back(false); };
  editer(
      832,
      [&](HWND d) {
        pomper();
        cliquer(d, 1002);
        EXPECT_EQ(marques, (std::vector<bool>{true, false}));
        PostMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 33), LPARAM(GetDlgItem(d, 102)));
        SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10), LPARAM(GetDlgItem(d, 100)));
        EXPECT_EQ(c->angle_lumiere_horizontal, 10);
        EXPECT_EQ(c->pourcent_phong, 33) << "the posted move went through during the application";
      },
      IDOK);
  services_d_occupation = avant;
}

// "Mouvement Aléatoire" takes 100 steps drawn from the program's random
// sequence: a coin picks the horizontal (1) or the vertical angle, a draw d
// in 0..19 moves it by (1 - d/10) x 7 degrees, rounded halves to even, held
// within 0..180. Replaying the seed gives the angles the walk must end on;
// from near the edges the walk meets its bounds, and its half steps (±3.5)
// tell the even rounding from the rounding away from zero.
TEST_F(EditeursDeCercle, HemisphereRandomWalkReplaysItsSeed) {
  struct Fin {
    std::int32_t h, v;
  };
  auto rejouer = [](std::uint32_t graine, bool pair) {
    TGenerateur_aleatoire g;
    g.Randomize(graine);
    Fin f{176, 4};
    for (int k = 0; k < 100; ++k) {
      std::int32_t& angle = g.Random(2) == 1 ? f.h : f.v;
      const double x = angle + (1.0 - g.Random(20) / 10.0) * 7;
      const std::int32_t r = pair ? rnd(x) : std::int32_t(std::lround(x));
      angle = std::clamp(r, 0, 180);
    }
    return f;
  };
  // A seed whose walk ends on both bounds, and elsewhere when rounded away
  // from zero.
  std::uint32_t graine = 1;
  for (; graine < 100000; ++graine) {
    const Fin pair = rejouer(graine, true), loin = rejouer(graine, false);
    if (pair.h == 180 && pair.v == 0 && (pair.h != loin.h || pair.v != loin.v)) break;
  }
  ASSERT_LT(graine, 100000u);
  const Fin attendu = rejouer(graine, true);

  tformedk_demisphere* c = sphere(4000);
  tformedk_demisphere* a = sphere(1000);
  for (tformedk_demisphere* s : {c, a}) {
    s->angle_lumiere_horizontal = 176;
    s->angle_lumiere_vertical = 4;
  }
  editer(
      832,
      [&](HWND d) {
        pomper();
        generateur_aleatoire.Randomize(graine);
        cliquer(d, 1002);
        EXPECT_EQ(c->angle_lumiere_horizontal, attendu.h) << "seed " << graine;
        EXPECT_EQ(c->angle_lumiere_vertical, attendu.v) << "seed " << graine;
        EXPECT_EQ(SendMessageA(GetDlgItem(d, 100), SBM_GETPOS, 0, 0), attendu.h);
        EXPECT_EQ(SendMessageA(GetDlgItem(d, 101), SBM_GETPOS, 0, 0), attendu.v);
        EXPECT_EQ(texte(d, 200), std::to_string(attendu.h) + "°");
      },
      IDOK);
  EXPECT_EQ(a->angle_lumiere_horizontal, attendu.h) << "the other selected sphere walks along";
  EXPECT_EQ(a->angle_lumiere_vertical, attendu.v);
}

TEST_F(EditeursDeCercle, HemisphereCancelGivesEverySphereBackWhole) {
  tformedk_demisphere* a = sphere(1000);
  tformedk_demisphere* c = sphere(4000);
  const std::int32_t avant = etapes();
  editer(
      832,
      [&](HWND d) {
        pomper();
        barre(d, 100, 30);
        cliquer(d, 300);
        cliquer(d, 1002);  // the random walk stays within 0..180
        EXPECT_GE(c->angle_lumiere_horizontal, 0);
        EXPECT_LE(c->angle_lumiere_horizontal, 180);
        EXPECT_TRUE(a->avec_perturbation);
      },
      IDCANCEL);
  for (tformedk_demisphere* s : {a, c}) {
    EXPECT_EQ(s->angle_lumiere_horizontal, 90);
    EXPECT_EQ(s->angle_lumiere_vertical, 90);
    EXPECT_FALSE(s->avec_perturbation) << "a box changed before Annuler goes back too";
  }
  EXPECT_EQ(etapes(), avant);
}

TEST_F(EditeursDeCercle, EditorsOfAnotherClassOpenNothing) {
  // The last selected element is one of the fixture's squares.
  for (std::int32_t i = 0; i < 3; ++i) actif().Ajoute_un_index(i);
  for (std::int32_t id : {832, 833, 871, 880, 881}) {
    platform::clear_recorded_beeps();
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    commande(id);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 1u) << id;
    platform::clear_scripted_answers();
    // The marine frame's command does nothing on another class; the others beep.
    EXPECT_EQ(platform::recorded_beeps().size(), id == 871 ? 0u : 1u) << id;
  }
}

TEST_F(EditeursDeCercle, MoonTakesThePhaseOfTheTypedDate) {
  auto* l = ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        ecrire(d, 604, "0");
        ecrire(d, 603, "2010");
        ecrire(d, 602, "1");
        ecrire(d, 601, "30");
        EXPECT_EQ(l->phase, -180);
        EXPECT_EQ(texte(d, 606), "Samedi");
        ecrire(d, 601, "14");
        ecrire(d, 602, "2");
        EXPECT_EQ(l->phase, 3);
        EXPECT_EQ(texte(d, 606), "Dimanche");
        ecrire(d, 601, "45");  // no such day: nothing computed
        EXPECT_EQ(l->phase, 3);
        EXPECT_EQ(texte(d, 606), "");
        cliquer(d, 404);  // simulated: the bar on 0..100, the vertical bar hidden
        EXPECT_FALSE(visible(d, 101));
        ecrire(d, 601, "14");
        EXPECT_EQ(l->phase, 51);
        l->rotation = 178;
        SendMessageA(GetDlgItem(d, 103), SBM_SETPOS, 178, TRUE);
        cliquer(d, 412);
        SendMessageA(d, WM_TIMER, 111, 0);
        EXPECT_EQ(l->rotation, 3) << "the animation wraps the orientation";
        cliquer(d, 412);
      },
      IDOK);
  EXPECT_TRUE(l->option_simuler_sa_position);
  EXPECT_EQ(l->phase, 51);
}

// A drag on the moon's square sets the phase bar to the rounded share of
// the half width: a half goes to the even neighbour, both sides of the
// centre.
TEST_F(EditeursDeCercle, MoonSquareDragRoundsHalvesToEven) {
  auto* l = ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        // The square's size follows the dialog font; at 80 pixels (half width
        // 40) one pixel from the centre is 4.5 degrees.
        SetWindowPos(GetDlgItem(d, 600), nullptr, 0, 0, 80, 80, SWP_NOMOVE | SWP_NOZORDER);
        pomper();
        RECT r{};
        GetClientRect(GetDlgItem(d, 600), &r);
        const int cx = r.right / 2, cy = r.bottom / 2;
        ASSERT_GT(cx, 0);
        // The first offset whose share of the half width, times 180, is a half.
        int dx = 0;
        for (int k = 1; k < cx && dx == 0; ++k)
          if ((360 * k) % cx == 0 && ((360 * k) / cx) % 2 == 1) dx = k;
        ASSERT_NE(dx, 0) << "no offset gives a half with a half width of " << cx;
        const int deux_fois = 360 * dx / cx;  // twice the exact value, odd
        const int pair = (deux_fois / 2) % 2 == 0 ? deux_fois / 2 : deux_fois / 2 + 1;
        for (int signe : {1, -1}) {
          souris(d, 600, WM_LBUTTONDOWN, cx + signe * dx, cy);
          souris(d, 600, WM_LBUTTONUP, cx + signe * dx, cy);
          EXPECT_EQ(SendMessageA(GetDlgItem(d, 100), SBM_GETPOS, 0, 0), signe * pair) << signe * dx << " of " << cx;
          EXPECT_EQ(l->phase, signe * pair);
        }
      },
      IDOK);
}

// The date's labels stay readable: no edit nor the spin buttons the edits
// place at their right lies over "Jour:", "Mois:", "Année:" or "Heures :".
TEST_F(EditeursDeCercle, MoonDateLabelsAreNotCovered) {
  ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        for (int etiquette : {610, 611, 612, 613}) {
          RECT e{};
          GetWindowRect(GetDlgItem(d, etiquette), &e);
          for (HWND c = GetWindow(d, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
            RECT r{}, x{};
            GetWindowRect(c, &r);
            if (c != GetDlgItem(d, etiquette) && IsWindowVisible(c) && IntersectRect(&x, &e, &r))
              ADD_FAILURE() << "label " << etiquette << " under control " << GetDlgCtrlID(c);
          }
        }
      },
      IDCANCEL);
}

// The options stand in the framework's rounded frame, drawn in its own pen,
// not in the platform's plain group box.
TEST_F(EditeursDeCercle, MoonOptionsStandInARoundedFrame) {
  ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        HWND cadre = GetDlgItem(d, 800);
        ASSERT_NE(dynamic_cast<Tgroupebox_round*>(Chercher_parmi(cadre)), nullptr);
        EXPECT_EQ(texte(d, 800), "Options");
        RECT r{};
        GetClientRect(cadre, &r);
        EXPECT_EQ(platform::window_pixel(cadre, r.right - 1, r.bottom / 2), COLORREF(0xFF0000))
            << "the right side in the frame's pen";
      },
      IDCANCEL);
}

// The help dialog centres itself; the moon editor then goes to the screen's
// top-left corner, keeping its size, so the moon stays in view beside it.
TEST_F(EditeursDeCercle, MoonEditorOpensInTheTopLeftCorner) {
  ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        RECT r{};
        GetWindowRect(d, &r);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_GT(r.right, 200) << "its size kept";
      },
      IDCANCEL);
}

// The bars' values and the weekday are the framework's own labels, painted
// in the program's text colour; the weekday stays centred and follows the
// typed date.
TEST_F(EditeursDeCercle, MoonLabelsAreTheFrameworksOwn) {
  auto en_bleu = [](HWND h) {
    platform::Surface s;
    if (!platform::read_window_pixels(h, s)) return -1;
    int n = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) n += s.get(x, y) == platform::pixel_from_colorref(0xFF0000);
    return n;
  };
  ajouter(new tformedk_evolution_lune(5000, 5000, 1000, 0, 0, 10));
  editer(
      833,
      [&](HWND d) {
        pomper();
        for (int id : {200, 201, 202, 203}) {
          EXPECT_NE(dynamic_cast<Tstatic*>(Chercher_parmi(GetDlgItem(d, id))), nullptr) << id;
          EXPECT_GT(en_bleu(GetDlgItem(d, id)), 0) << id;
        }
        HWND jour = GetDlgItem(d, 606);
        ASSERT_NE(dynamic_cast<TStatic_center*>(Chercher_parmi(jour)), nullptr);
        EXPECT_GT(en_bleu(jour), 0) << "the weekday painted by the framework";
        ecrire(d, 601, "40");  // no such day: the weekday goes blank on screen
        pomper();
        EXPECT_EQ(en_bleu(jour), 0);
        ecrire(d, 601, "30");
        pomper();
        EXPECT_GT(en_bleu(jour), 0) << "and comes back with a real day";
      },
      IDCANCEL);
}

TEST_F(EditeursDeCercle, RayCircleStylesExcludeEachOther) {
  auto* f = ajouter(new tformedk_raycircle(5000, 5000, 1000));
  f->val_nb_branche = 12;
  f->bool_sirius = true;
  f->bool_effet_escompter = true;
  f->bool_condition_carre = true;
  editer(
      880,
      [&](HWND d) {
        pomper();
        cliquer(d, 1005);
        EXPECT_TRUE(f->bool_rayon);
        EXPECT_FALSE(f->bool_sirius || f->bool_effet_escompter || f->bool_condition_carre ||
                     f->bool_dessin_multiple_coins || f->bool_dessin_etoile_de_carte || f->bool_apparence_du_soleil);
        EXPECT_STREQ(f->name, "Rayon");
        cliquer(d, 702);
        EXPECT_EQ(texte(d, 601), "Inverse");
        EXPECT_TRUE(f->bool_dessin_multiple_coins);
        EXPECT_FALSE(f->bool_rayon);
        ecrire(d, 101, "30");
        EXPECT_EQ(f->val_nb_branche, 30);
      },
      IDOK);
  EXPECT_TRUE(etape("Éditer les rayons"));
  EXPECT_STREQ(f->name, "Pastille");

  editer(
      880,
      [&](HWND d) {
        pomper();
        cliquer(d, 1006);
        ecrire(d, 101, "5");
      },
      IDCANCEL);
  EXPECT_EQ(f->val_nb_branche, 30);
  EXPECT_TRUE(f->bool_dessin_multiple_coins);
  EXPECT_FALSE(f->bool_sirius);
  EXPECT_STREQ(f->name, "Pastille");
}

// A ray circle drawn in the "Rayon" style opens with its box ticked, and
// with it the controls that style uses: the branches and the intermediate
// colours.
TEST_F(EditeursDeCercle, RayCircleInTheRayStyleOpensWithItsBoxTicked) {
  auto* f = ajouter(new tformedk_raycircle(5000, 5000, 1000));
  f->choix_du_dessin = 0;
  f->bool_dessin_multiple_coins = false;  // a new one is a pastille
  f->bool_rayon = true;
  f->bool_multicolor = true;
  f->bool_couleurs_passageres = true;
  editer(
      880,
      [&](HWND d) {
        pomper();
        auto* rayon = dynamic_cast<Tcheckbox*>(Chercher_parmi(GetDlgItem(d, 1005)));
        ASSERT_NE(rayon, nullptr);
        EXPECT_TRUE(rayon->GetCheck()) << "\"Rayon\" ticked";
        for (int id : {101, 240, 1000, 1003, 1004})
          EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, id))) << id;
        EXPECT_TRUE(visible(d, 1001)) << "the gradient editor";
      },
      IDCANCEL);
  EXPECT_TRUE(f->bool_rayon);
}

TEST_F(EditeursDeCercle, MarineFrameInCentimetresAndCancel) {
  auto* f = ajouter(new Tformedk_cadre_marin(1000, 1000, 4000, 3000));
  editer(
      871,
      [&](HWND d) {
        pomper();
        EXPECT_FALSE(visible(d, 100)) << "divisions first";
        cliquer(d, 200);
        EXPECT_TRUE(visible(d, 100));
        EXPECT_FALSE(visible(d, 300));
        ecrire(d, 100, "3");
        ecrire(d, 102, "2");
        ecrire(d, 600, "100");
      },
      IDOK);
  EXPECT_EQ(f->l, 1701);
  EXPECT_EQ(f->h, 1134);
  EXPECT_EQ(f->division_hori, 3);
  EXPECT_EQ(f->division_verti, 2);
  EXPECT_EQ(f->bordure, 567);
  EXPECT_EQ(f->rect.right, 1000 + 1701);
  EXPECT_TRUE(etape("Cadre marin")) << "OK is an undo step";

  editer(
      871,
      [&](HWND d) {
        pomper();
        ecrire(d, 300, "7");
        cliquer(d, 200);
        ecrire(d, 100, "9");
        SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 500)), LPARAM(RGB(1, 2, 3)));
        EXPECT_EQ(f->Couleur_des_coins, RGB(1, 2, 3));
      },
      IDCANCEL);
  EXPECT_EQ(f->l, 1701);
  EXPECT_EQ(f->division_hori, 3);
  EXPECT_EQ(f->Couleur_des_coins, 0x0000FFu) << "Annuler gives the whole frame back";

  // The help tip sits in its square at the bottom right corner.
  TRect bulle{0, 0, 0, 0};
  RECT client{};
  editer(
      871,
      [&](HWND d) {
        InvalidateRect(d, nullptr, TRUE);
        UpdateWindow(d);
        if (auto* dlg = dynamic_cast<TD_Edit_cadre_marin*>(FindWindow(d))) bulle = dlg->rect_help;
        GetClientRect(d, &client);
      },
      IDCANCEL);
  EXPECT_EQ(bulle.right, client.right);
  EXPECT_EQ(bulle.bottom, client.bottom);
  EXPECT_EQ(bulle.right - bulle.left, 26);
  EXPECT_EQ(bulle.bottom - bulle.top, 28);
}

TEST_F(EditeursDeCercle, TreeRadiosNeedColourAndCancelGivesItBack) {
  auto* a = ajouter(new tformedb_arbo(5000, 5000, 1000));
  a->Nb_branche = 4;
  a->Nb_profondeur = 3;
  a->En_couleur = a->Arc_en_ciel = false;  // a new tree is in colour: start from one colour
  editer(
      881,
      [&](HWND d) {
        pomper();
        EXPECT_EQ(texte(d, 201), "4");
        EXPECT_FALSE(actif(d, 302));
        cliquer(d, 301);
        EXPECT_TRUE(actif(d, 302));
        cliquer(d, 302);
        barre(d, 103, 45);
        EXPECT_EQ(texte(d, 203), "45°");
      },
      IDOK);
  EXPECT_TRUE(a->En_couleur);
  EXPECT_TRUE(a->Arc_en_ciel);
  EXPECT_EQ(a->Angle_defaut_possible, 45);
  EXPECT_TRUE(etape("Arbre")) << "OK is an undo step";
  editer(
      881, [&](HWND d) {
        pomper();
        barre(d, 101, 20);
        EXPECT_EQ(a->Nb_branche, 20);
      },
      IDCANCEL);
  EXPECT_EQ(a->Nb_branche, 4);
}

}  // namespace
}  // namespace attributs
