// Everyday use in a real window: the program runs as a child test under
// xvfb-run on the SDL2 back end, and the clicks, drags and keys go through
// the back end's own event stream (platform::desktop_click, desktop_drag,
// desktop_key), as a user's would. Each scenario is a list of steps run by a
// pilot timer: a step acts once, then the pilot waits (bounded) until what
// it should bring about holds. Screenshots are kept in the child's folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_text
#include "framework/help_pages.h"  // haide_diagnostics
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"  // GetSysColor
#include "platform/system/command_mapper.h"  // set_desktop_launches_recorded
#include "platform/system/process.h"         // launch_log
#include "platform/vcl/sysutils.h"           // FileExists
#include "platform/win/common_dialogs.h"  // the file dialogs' controls
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "panels/centre_tuiles.h"     // the control centre's tiles
#include "panels/control_centre.h"
#include "shell/cadre_window.h"
#include "shell/unit_status.h"
#include "ecran_reel.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot, WindowManager
#include "support/fenetres.h"       // textes_des_enfants, sans_blancs
#include "view/dial_ascenseurs.h"
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier, chemin_du_dessin_courant
#include "view/options_palette.h"
#include "view/outil_palette.h"
#include "view/outils.h"
#include "view/pad_direction.h"
#include "view/satellite_window.h"

namespace {

// ---- the pilot ---------------------------------------------------------------------------

struct Etape {
  // Quoted in the failure messages of pilote, so it should tell one step of a scenario from the
  // next.
  const char* nom;
  // Called once, on the first tick of the step; left nil when the step only waits for something an
  // earlier step set going.
  std::function<void()> agir;
  std::function<bool()> fait;  // nil: done once acted
  // The step ends the program (a quit): the walk is whole once the
  // program's loop stops after it acted.
  bool la_fin = false;
};

// All the pilot's progress: courante is the step under way, agie whether it has acted, attente how
// many ticks it has waited since. A scenario given up sets courante to the number of steps, which
// looks like a finished one; the recorded test failure is what tells them apart.
struct Scenario {
  std::string dossier;
  std::vector<Etape> etapes;
  std::size_t courante = 0;
  bool agie = false;
  // Counts only the ticks on which fait answered false; it restarts at 0 when a step acts.
  int attente = 0;
};
// Global because the window procedure pilote and the captureless step functions have no other way
// to reach it.
Scenario g;

// The first check comes in the tick that acts, so a step fails on its 81st false answer, 80 ticks
// later, nominally after 8 s.
constexpr int kAttenteMaxi = 80;  // pilot ticks of 100 ms a step may wait

// Window procedure of the pilot. Each timer tick handles at most one step, so even steps without a
// condition are a tick apart and the program's loop gets to handle the input of one before the
// next acts.
LRESULT pilote(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg != WM_TIMER) return DefWindowProcA(h, msg, w, l);
  // Reached both after the last step and after a scenario is given up, so either way the program
  // is closed from here. The timer goes first, so that later ticks do not post WM_CLOSE again.
  if (g.courante >= g.etapes.size()) {
    KillTimer(h, 1);
    // What the scenario drew is not for keeping: the closing asks nothing.
    if (Disque_window != nullptr && !trec_pref.bool_check_Maintenir_les_donner_dessiner) Disque_window->ReSet_dirty();
    // Posted, not sent: the frame closes from the program's loop once this procedure has returned.
    if (cadre_Window != nullptr) PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    return 0;
  }
  // A reference into g.etapes, so no step may change that list while its functions run.
  Etape& e = g.etapes[g.courante];
  // Tested before the step is touched, so a run out of time takes no further action; the next tick
  // finds courante past the end and closes the program.
  if (test_support::child_time_up()) {
    ADD_FAILURE() << "the child run's time was up at step \"" << e.nom << "\"";
    g.courante = g.etapes.size();
    return 0;
  }
  // The flag is set before agir runs: if the action itself pumps messages and a tick arrives
  // meanwhile, that tick finds the step already acted and does not act a second time.
  if (!g.agie) {
    g.agie = true;
    g.attente = 0;
    if (e.agir) e.agir();
  }
  // A step whose effect is immediate is over in the tick that acted. Clearing agie arms the next
  // step, which acts on the following tick.
  if (!e.fait || e.fait()) {
    ++g.courante;
    g.agie = false;
  } else if (++g.attente > kAttenteMaxi) {
    ADD_FAILURE() << "step \"" << e.nom << "\" never came about";
    // The remaining steps build on this one, so they are dropped; the next tick goes straight to
    // closing.
    g.courante = g.etapes.size();
  }
  return 0;
}

// Plays the steps in the real program and checks that they were all reached. `variable` names the
// environment variable holding the screenshot folder; a child started without it stops here,
// before the program is launched.
void jouer(const char* variable, std::vector<Etape> etapes, const std::function<void()>& preparer = {}) {
  const char* dossier = std::getenv(variable);
  ASSERT_NE(dossier, nullptr);
  // Drops the steps and counters of an earlier scenario before the new ones are set.
  g = Scenario();
  g.dossier = dossier;
  g.etapes = std::move(etapes);
  // The 100 is the tick that kAttenteMaxi counts in, so changing it also changes how long a step
  // may wait. The drawing is marked clean before `preparer` runs: a preparation that opens or
  // alters drawings has to deal with the flag itself.
  ecran_reel::lancer_le_programme("PiloteUsageCourant", &pilote, 100, [&] {
    Disque_window->ReSet_dirty();
    if (preparer) preparer();
  });
  // A quitting step never gets past its own condition, so courante stays on the last index: with
  // 20 steps, 19 + 1 == 20. The comparison of sizes comes first so that etapes is indexed only
  // with a valid position.
  const bool fini_par_le_programme = g.courante + 1 == g.etapes.size() && g.etapes[g.courante].la_fin && g.agie;
  EXPECT_TRUE(g.courante == g.etapes.size() || fini_par_le_programme)
      << "the scenario stopped early, at step " << g.courante;
}

// A screenshot of the display, kept as <nom>.png; the last one taken.
const platform::Surface& capture(const char* nom) {
  // One surface serves every call, so the reference returned before changes with the next capture;
  // two views can be compared only after copying the first, as vue_posee does with surfaces of its
  // own.
  static platform::Surface shot;
  EXPECT_TRUE(test_support::screenshot(g.dossier, nom, shot));
  return shot;
}

// ---- what the scenarios read and do -----------------------------------------------------

TDisque_window& dessin() { return *Disque_window; }
// Nil also once the program closed its windows (a step still asked then).
TCalque* calque() {
  return Disque_window != nullptr && dessin().wmsg.col_dessin != nullptr ? dessin().wmsg.col_dessin->calque_actif()
                                                                         : nullptr;
}
// Also 0 when there is no layer, so a condition waiting for a count can still be asked while the
// windows are closing.
std::int32_t elements() { return calque() != nullptr ? calque()->count() : 0; }
std::int32_t selectionnes() { return calque() != nullptr ? calque()->count_sel() : 0; }
// Null when window_outils holds another kind of palette; the scenarios use the result directly, so
// they need the compact palette in place.
TSmallOutilWindow* palette() { return dynamic_cast<TSmallOutilWindow*>(dessin().window_outils.get()); }
// -1 means that no tool is active.
std::int32_t outil() { return dessin().window_outils->actif != nullptr ? dessin().window_outils->actif->Enum() : -1; }
const std::string& aide_affichee() { return window_Status->texte_d_aide; }

// A click on a tool picture of the compact palette.
void choisir(TRect TSmallOutilWindow::*image) {
  // The picture is passed as a pointer to member and its rectangle read at the moment of the
  // click, so the click follows the palette's present layout.
  const TRect r = palette()->*image;
  EXPECT_TRUE(platform::desktop_click(palette()->Fenetre_de_la_palette(), (r.left + r.right) / 2,
                                      (r.top + r.bottom) / 2));
}
void cliquer(int x, int y) { EXPECT_TRUE(platform::desktop_click(dessin().hwindow, x, y)); }
void tirer(int x0, int y0, int x1, int y1) {
  // Both points are client pixels of the drawing window. The expectation covers the gesture only;
  // what it does to the drawing is for the step's condition to see.
  EXPECT_TRUE(platform::desktop_drag(dessin().hwindow, POINT{x0, y0}, POINT{x1, y1}));
}
// Returns before the command is carried out, so a step using it needs a condition to wait on. Two
// calls in a row are handled in the order they were posted.
void commande(int id) { PostMessageA(cadre_Window->hwindow, WM_COMMAND, WPARAM(id), 0); }

// The client rectangle of a window, in screen coordinates.
RECT client_a_l_ecran(HWND h) {
  RECT r{0, 0, 0, 0};
  GetClientRect(h, &r);
  // Both corners are converted, so the result can index a screenshot of the display directly;
  // right and bottom stay exclusive.
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(h, &a);
  ClientToScreen(h, &b);
  return RECT{a.x, a.y, b.x, b.y};
}
// Touching edges count as inside.
bool dedans(const RECT& petit, const RECT& grand) {
  return petit.left >= grand.left && petit.top >= grand.top && petit.right <= grand.right &&
         petit.bottom <= grand.bottom;
}

// A client point of h whose pixel on the screenshot is near `couleur`
// (anti-aliased outlines); (-1, -1) when none.
POINT point_de_couleur(HWND h, COLORREF couleur, const platform::Surface& shot) {
  // Scans from the top row down and left to right, so the answer is the topmost matching pixel,
  // not the middle of the coloured area.
  const RECT c = client_a_l_ecran(h);
  for (int y = c.top; y < c.bottom; ++y)
    for (int x = c.left; x < c.right; ++x) {
      // Skips the parts of the window lying outside the screenshot.
      if (!shot.contains(x, y)) continue;
      const COLORREF p = platform::colorref_from_pixel(shot.get(x, y));
      // Sum of the three channel differences. Against pure red, a pixel (230, 20, 10) gives 25 +
      // 20 + 10 = 55 and matches, while (230, 20, 20) gives 65 and does not.
      const int d = std::abs(GetRValue(p) - GetRValue(couleur)) + std::abs(GetGValue(p) - GetGValue(couleur)) +
                    std::abs(GetBValue(p) - GetBValue(couleur));
      if (d < 60) return POINT{x - c.left, y - c.top};
    }
  return POINT{-1, -1};
}

// Opens the bar menu at `position` with a click on its title.
void ouvrir_le_menu(int position) {
  RECT r;
  // A failed ASSERT leaves only this helper: the failure is recorded, and the step goes on waiting
  // for its menu until the pilot gives it up.
  ASSERT_TRUE(platform::menu_bar_item_rect(cadre_Window->hwindow, position, &r));
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  // The item's rectangle is in screen coordinates while desktop_click takes client ones. The bar
  // lies outside the client area, so p.y may well be negative.
  ScreenToClient(cadre_Window->hwindow, &p);
  EXPECT_TRUE(platform::desktop_click(cadre_Window->hwindow, p.x, p.y));
}
// The pointer brought over an item of the open menu at `niveau`.
void survoler_l_article(int niveau, int position) {
  // Level 0 is the menu dropped from the bar and level 1 the submenu opened from it; the level
  // must already be open, so a step that opens it has to come first.
  RECT r;
  ASSERT_TRUE(platform::menu_popup_item_rect(niveau, position, &r));
  HWND popup = platform::menu_popup_window(niveau);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(popup, &p);
  EXPECT_TRUE(platform::desktop_hover(popup, p.x, p.y));
}
// Position in `menu` of the entry with command `id`, or of the submenu titled `titre`.
int position_de(HMENU menu, UINT id, const char* titre = nullptr) {
  // With a title the id is ignored and only entries that open a submenu are looked at. The title
  // is compared as stored, with its "&", hence "E&xporter" in the calls.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (titre == nullptr && GetMenuItemID(menu, i) == id) return i;
    if (titre != nullptr && GetSubMenu(menu, i) != nullptr) {
      char t[128] = {0};
      GetMenuStringA(menu, UINT(i), t, sizeof t, MF_BYPOSITION);
      if (std::string(t) == titre) return i;
    }
  }
  // Not found; a caller that goes on to use the position should check it first where a clear
  // message matters.
  return -1;
}

}  // namespace

// ---- quitting with unsaved work, then starting again ------------------------------------------

CHILD_TEST(UsageCourant, QuitterAvecUnTravail) {
  // The preference is set to -1, so pilote does not clear the modified flag before WM_CLOSE: the
  // program closes on unsaved work, which is the case wanted here. The last step makes sure the
  // drawing really is modified by then.
  jouer("ZIZIRE_USAGE_DIR",
        {
            {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); },
             [] { return outil() == outil_rectangle; }},
            {"a rectangle drawn", [] { tirer(300, 200, 420, 300); }, [] { return elements() == 1; }},
            {"the drawing modified", nullptr, [] { return dessin().Is_Dirty; }},
        },
        [] { trec_pref.bool_check_Maintenir_les_donner_dessiner = -1; });
  // The closing asked nothing (the pilot's WM_CLOSE ended the loop) and kept the work.
  EXPECT_TRUE(FileExists(TDisque_window_base::Fichier_maintenir()));
  // The kept file must also be recorded as the last one saved, not merely exist on disk.
  char dernier[2048] = {0};
  RegGetPrivateProfileString("Project", "Save as", "", dernier, sizeof dernier);
  EXPECT_EQ(std::string(dernier), TDisque_window_base::Fichier_maintenir());
}

// Second half of the pair: it needs the files and settings left by QuitterAvecUnTravail in the
// same folder, and fails if run alone on a fresh one.
CHILD_TEST(UsageCourant, RelancerMontreLeTravail) {
  jouer("ZIZIRE_USAGE_DIR",
        {
            {"the kept drawing shown", nullptr,
             [] {
               // The cheap count is asked first, so no screenshot is taken on the ticks before the
               // drawing is loaded.
               if (elements() != 1) return false;
               // The rectangle's outline shows in the drawing window.
               const platform::Surface& shot = capture("relance");
               return ecran_reel::pixels_sombres(shot, client_a_l_ecran(dessin().hwindow), 200) > 100;
             }},
            {"closing without keeping again", [] { trec_pref.bool_check_Maintenir_les_donner_dessiner = 0; },
             nullptr},
        },
        [] {
          // Set before the start-up drawings are opened. The last step puts it back to 0, which
          // lets pilote clear the modified flag and close without keeping the work a second time.
          trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
          Ouvrir_les_dessins_du_demarrage({});
          dessin().ReSet_dirty();
        });
}

// Runs the two children one after the other on one folder. Their order matters: the second shows
// what the first left.
TEST(UsageCourant, QuittingKeepsTheWorkAndARestartShowsIt) {
  REQUIRE_TOOL("xvfb-run");
  // One folder for both runs, new for each test, so that no drawing kept by an earlier test can be
  // taken for this one's.
  const std::string dossier = test_support::fresh_folder("zizire-usage");
  ASSERT_FALSE(dossier.empty());
  // With -a, xvfb-run looks for a free display number, so tests running side by side do not fight
  // over one.
  const std::vector<std::string> xvfb{"xvfb-run", "-a", "-s", "-screen 0 1280x900x24"};
  const std::vector<test_support::EnvVar> env{{"ZIZIRE_BACKEND", "sdl"}, {"ZIZIRE_USAGE_DIR", dossier}};
  EXPECT_EQ(test_support::run_child(xvfb, "UsageCourant.QuitterAvecUnTravail", env, dossier, 120), 0);
  EXPECT_EQ(test_support::run_child(xvfb, "UsageCourant.RelancerMontreLeTravail", env, dossier, 120), 0);
}

// ---- menus, hints and the status line -----------------------------------------------------------

CHILD_TEST(UsageCourant, MenusEtIndications) {
  // Follows the hints in the status line as they come and go, first in the menus, then with the
  // tools. Each "no hint left" step waits for the text to change rather than for an exact one, as
  // what replaces it is not the point.
  jouer("ZIZIRE_USAGE_DIR", {
    {"the \"Fichier\" menu open", [] { ouvrir_le_menu(0); }, [] { return platform::menu_popup_window(0) != nullptr; }},
    {"the hint of \"Ouvrir...\"",
     [] { survoler_l_article(0, position_de(GetSubMenu(GetMenu(cadre_Window->hwindow), 0), 101)); },
     [] { return aide_affichee() == "Ouvrir un document (Ctrl+O)"; }},
    {"the \"Exporter\" submenu open",
     [] { survoler_l_article(0, position_de(GetSubMenu(GetMenu(cadre_Window->hwindow), 0), 0, "E&xporter")); },
     [] { return platform::menu_popup_window(1) != nullptr; }},
    {"its SVG entry",
     [] {
       // The submenu is looked up again from the bar by its title, so the step does not depend on
       // where "Exporter" stands in the menu.
       HMENU exporter = GetSubMenu(GetSubMenu(GetMenu(cadre_Window->hwindow), 0),
                                   position_de(GetSubMenu(GetMenu(cadre_Window->hwindow), 0), 0, "E&xporter"));
       const int svg = position_de(exporter, 107);
       // Says plainly that the entry is missing, instead of leaving only a hover at position -1 to
       // fail.
       EXPECT_GE(svg, 0);
       survoler_l_article(1, svg);
     },
     [] { return aide_affichee() == "Envoyer vers InkScape Svg..."; }},
    {"the menus seen", [] { capture("menu-exporter"); EndMenu(); },
     [] { return platform::menu_popup_window(0) == nullptr && aide_affichee() != "Envoyer vers InkScape Svg..."; }},
    {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); },
     [] { return outil() == outil_rectangle; }},
    {"a drag: its hint while the button is held", [] { tirer(300, 200, 420, 300); },
     [] { return elements() == 1; }},
    {"released: no drag hint left", nullptr,
     [] { return aide_affichee() != "Relâcher la souris à la position souhaitée"; }},
    {"the text tool", [] { choisir(&TSmallOutilWindow::rectangle_texte); }, [] { return outil() == outil_text; }},
    {"another tool: no text hint left", [] { choisir(&TSmallOutilWindow::rectangle_circulaire); },
     [] { return outil() == outil_ovale && aide_affichee().find("Saisir du texte") == std::string::npos; }},
    {"an ellipse", [] { tirer(500, 300, 600, 380); }, [] { return elements() == 2; }},
    {"a timed undo step (grouping)", [] { commande(220); commande(1200); },
     [] {
       // Reads the undo entry at the current position, the grouping just made, and waits until its
       // name carries a duration. Without that, the next check that the menu hides the time would
       // prove nothing.
       const auto* l = dessin().wmsg.col_dessin->annuler_liste.get();
       return l != nullptr && l->at(l->current_position) != nullptr &&
              l->at(l->current_position)->ce_nom_de_l_element_annuler.find(" ms") != std::string::npos;
     }},
    {"the \"Édition\" menu open", [] { ouvrir_le_menu(1); }, [] { return platform::menu_popup_window(0) != nullptr; }},
    {"its undo item without the time",
     [] {
       // Looked up by command, which searches the submenus too, so the bar's own handle is enough.
       char t[256] = {0};
       GetMenuStringA(GetMenu(cadre_Window->hwindow), 133, t, sizeof t, MF_BYCOMMAND);
       EXPECT_NE(std::string(t).find("Annuler : Grouper"), std::string::npos) << t;
       EXPECT_EQ(std::string(t).find(" ms"), std::string::npos) << t;
       capture("menu-edition");
       // The open menu would take the input of the following steps; the condition waits until its
       // window is gone.
       EndMenu();
     },
     [] { return platform::menu_popup_window(0) == nullptr; }},
    {"\"Aligner sur la base\"", [] {
       // Needs no open menu: the text is read from the menu's handle.
       HMENU edition = GetSubMenu(GetMenu(cadre_Window->hwindow), 1);
       char t[128] = {0};
       GetMenuStringA(edition, 1210, t, sizeof t, MF_BYCOMMAND);
       EXPECT_STREQ(t, "Aligner sur la base");
     }, nullptr},
  });
}

TEST(UsageCourant, MenusReachTheExportsAndTheirHintsComeAndGo) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("UsageCourant.MenusEtIndications", "zizire-menus", "ZIZIRE_USAGE_DIR");
}

// ---- plain clicks with the curve tools ---------------------------------------------------------

CHILD_TEST(UsageCourant, ClicsDesCourbes) {
  // Captured by reference by two steps; it outlives them because jouer returns only once the
  // program's loop is over.
  std::size_t pas = 0;
  jouer("ZIZIRE_USAGE_DIR", {
    {"the spline tool", [] { choisir(&TSmallOutilWindow::rectangle_spline); }, nullptr},
    {"a plain click", [] { cliquer(300, 250); }, nullptr},
    {"the Bézier tool", [] { choisir(&TSmallOutilWindow::rectangle_bezier); }, nullptr},
    {"a plain click", [&pas] {
       // Taken just before the Bézier click, so the comparison below covers that click and the
       // quadratic one; the spline click is judged by the number of elements.
       pas = dessin().wmsg.col_dessin->annuler_liste->count();
       cliquer(350, 260);
     }, nullptr},
    {"the quadratic tool", [] { choisir(&TSmallOutilWindow::rectangle_spline_quadra); }, nullptr},
    {"a plain click", [] { cliquer(380, 280); }, nullptr},
    {"the clicks made nothing", [&pas] {
       // No shape and no undo entry: a shape made and then removed again would show in the second
       // count.
       EXPECT_EQ(elements(), 0);
       EXPECT_EQ(dessin().wmsg.col_dessin->annuler_liste->count(), std::int32_t(pas));
     }, nullptr},
    {"the Bézier tool", [] { choisir(&TSmallOutilWindow::rectangle_bezier); }, nullptr},
    {"a drag makes a curve", [] { tirer(300, 200, 450, 320); }, [] { return elements() == 1; }},
    {"it shows",
     [] { capture("courbe"); },
     [] {
       const platform::Surface& shot = capture("courbe");
       const RECT c = client_a_l_ecran(dessin().hwindow);
       // The drag's box widened by 10 pixels on each side: 300 to 450 becomes 290 to 460, and 200
       // to 320 becomes 190 to 330. The curve is later picked at (375, 260), the middle of that
       // drag.
       return ecran_reel::pixels_sombres(shot, RECT{c.left + 290, c.top + 190, c.left + 460, c.top + 330}, 200) > 20;
     }},
    {"the arrow tool", [] { choisir(&TSmallOutilWindow::rectangle_selected); }, [] { return outil() == outil_fleche; }},
    {"empty paper clears the selection", [] { cliquer(560, 250); }, [] { return selectionnes() == 0; }},
    {"a click on the curve picks it", [] { cliquer(375, 260); }, [] { return selectionnes() == 1; }},
  });
}

TEST(UsageCourant, PlainClicksWithTheCurveToolsMakeNothing) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("UsageCourant.ClicsDesCourbes", "zizire-courbes", "ZIZIRE_USAGE_DIR");
}

// ---- picking with the arrow ---------------------------------------------------------------------

CHILD_TEST(UsageCourant, SelectionALaFleche) {
  // The clicks are chosen from the rectangles' corners: (250, 190) and (505, 350) are their
  // centres. (700, 120) is outside the box around both, 200 to 560 by 150 to 400, while (380, 270)
  // is inside that box but in neither rectangle, so the two clicks on empty paper are different
  // cases. Everything is selected again before the second, since the first has emptied the
  // selection.
  jouer("ZIZIRE_USAGE_DIR", {
    {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); }, nullptr},
    {"a first rectangle", [] { tirer(200, 150, 300, 230); }, [] { return elements() == 1; }},
    {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); }, nullptr},
    {"a second rectangle", [] { tirer(450, 300, 560, 400); }, [] { return elements() == 2; }},
    {"the arrow tool", [] { choisir(&TSmallOutilWindow::rectangle_selected); }, [] { return outil() == outil_fleche; }},
    {"everything selected", [] { commande(220); }, [] { return selectionnes() == 2; }},
    {"a click on the first picks it alone", [] { cliquer(250, 190); },
     [] { return selectionnes() == 1 && calque()->first_selection() == calque()->forme(0); }},
    {"a click on the second picks it alone", [] { cliquer(505, 350); },
     [] { return selectionnes() == 1 && calque()->first_selection() == calque()->forme(1); }},
    {"a click on empty paper, away from the selection, clears it", [] { cliquer(700, 120); },
     [] { return selectionnes() == 0; }},
    {"everything selected", [] { commande(220); }, [] { return selectionnes() == 2; }},
    {"a click on empty paper between them clears it", [] { cliquer(380, 270); }, [] { return selectionnes() == 0; }},
    // Inside an unfilled shape, away from its outline, with nothing selected.
    {"a click inside the second, nothing selected, picks it", [] { cliquer(520, 330); },
     [] { return selectionnes() == 1 && calque()->first_selection() == calque()->forme(1); }},
    {"seen", [] { capture("selection"); }, nullptr},
  });
}

TEST(UsageCourant, AClickPicksOneShapeAloneAndEmptyPaperClears) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("UsageCourant.SelectionALaFleche", "zizire-selection", "ZIZIRE_USAGE_DIR");
}

// ---- the view's small windows ---------------------------------------------------------------------

CHILD_TEST(UsageCourant, FenetresDeLaVue) {
  // Static so that the captureless steps can share it: one step stores the scroll position and
  // later ones compare with it.
  static std::int32_t horizontale = 0;
  // Opens each small window by its command, looks at it, then closes it or leaves it for the
  // following steps. A step that names a window relies on the condition before it having seen that
  // window exist.
  jouer("ZIZIRE_USAGE_DIR", {
    {"the overview", [] { commande(886); }, [] { return Satellite_Window != nullptr && Satellite_Window->hwindow; }},
    {"on the screen", [] {
       // The window is measured before the second 886, which closes it; afterwards there would be
       // no handle to ask.
       RECT r{0, 0, 0, 0};
       GetWindowRect(Satellite_Window->hwindow, &r);
       const RECT ecran{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
       EXPECT_TRUE(dedans(r, ecran)) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
       capture("satellite");
       commande(886);
     }, [] { return Satellite_Window == nullptr; }},
    {"the scroll-bar dialog", [] { commande(9641); },
     [] { return dessin().dialogue_scroller != nullptr && IsWindowVisible(dessin().dialogue_scroller->hwindow); }},
    {"its columns whole", [] {
       TScrolling* d = dessin().dialogue_scroller;
       const RECT c = client_a_l_ecran(d->hwindow);
       for (TNumEdit_plus_moins* e : {d->num_verti_minimum, d->num_verti_maximum, d->num_verti_position,
                                      d->num_hori_minimum, d->num_hori_maximum, d->num_hori_position}) {
         // The spin button is used on the next lines, so a missing one ends this step's action
         // rather than being dereferenced.
         ASSERT_NE(e->un_plus_moins, nullptr);
         RECT b{0, 0, 0, 0};
         GetWindowRect(e->un_plus_moins->hwindow, &b);
         EXPECT_TRUE(dedans(b, c)) << "a spin button past the dialog's edge";
       }
       capture("ascenseurs");
     }, nullptr},
    {"its \"?\" opens its page", [] {
       // Recording is switched on and both logs emptied before the click, so a page found in them
       // can only come from this click.
       platform::set_desktop_launches_recorded(1);
       platform::clear_launch_log();
       clear_haide_diagnostics();
       TScrolling* d = dessin().dialogue_scroller;
       // The tip's top, above the "Vertical" group's frame.
       EXPECT_TRUE(platform::desktop_click(d->hwindow, (d->rect_help.left + d->rect_help.right) / 2,
                                           d->rect_help.top + 3));
     }, [] {
       // The page must have been launched and the help must have nothing to report: with a
       // diagnostic present the answer stays false and the step ends in a failure.
       for (const auto& l : platform::launch_log())
         for (const std::string& a : l.argv)
           if (a.find("ascenseurs.htm") != std::string::npos) return haide_diagnostics().empty();
       return false;
     }},
    {"Escape closes it", [] { EXPECT_TRUE(platform::desktop_key(dessin().dialogue_scroller->hwindow, VK_ESCAPE)); },
     [] { return dessin().dialogue_scroller == nullptr; }},
    {"the direction pad", [] { commande(9481); },
     [] { return dessin().une_fenetre_directionnelle != nullptr && dessin().une_fenetre_directionnelle->hwindow; }},
    {"the pad painted", nullptr, [] {
       // A COLORREF holds blue, green, red from the high byte down, so 0x0000FF is red.
       return point_de_couleur(dessin().une_fenetre_directionnelle->hwindow, 0x0000FF, capture("pad")).x >= 0;
     }},
    {"a click on the red arrow", [] {
       // Read before the click, because both this step's condition and the direction check after
       // it compare with the old position.
       horizontale = GetScrollPos(dessin().hwindow, SB_HORZ);
       HWND pad = dessin().une_fenetre_directionnelle->hwindow;
       // Found on a new screenshot, not at a fixed place; the step before has already waited for
       // the colour to show.
       const POINT rouge = point_de_couleur(pad, 0x0000FF, capture("pad"));
       EXPECT_TRUE(platform::desktop_click(pad, rouge.x, rouge.y));
     }, [] { return GetScrollPos(dessin().hwindow, SB_HORZ) != horizontale; }},
    {"it moves the drawing to the right (scrolls toward the left edge)", [] {
       EXPECT_LT(GetScrollPos(dessin().hwindow, SB_HORZ), horizontale);
     }, nullptr},
    {"the four arrows still drawn", [] {
       Twindow_supplement_directionnelle* p = dessin().une_fenetre_directionnelle;
       // The pointer is taken over the drawing and the pad made to repaint, so the arrows looked
       // for are those drawn after the click.
       EXPECT_TRUE(platform::desktop_hover(dessin().hwindow, 300, 300));
       InvalidateRect(p->hwindow, nullptr, FALSE);
     }, [] {
       HWND pad = dessin().une_fenetre_directionnelle->hwindow;
       const platform::Surface& shot = capture("fleches");
       // Each arrow's own colour shows somewhere in the pad.
       int vues = 0;
       // The last colour is (251, 156, 9), an orange. Its distance to red is 4 + 156 + 9 = 169,
       // more than twice the tolerance of 60 in point_de_couleur, so no pixel can pass for both
       // and each arrow is found by its own colour.
       for (COLORREF couleur : {COLORREF(0x0000FF), COLORREF(0x00FF00), COLORREF(0xFF0000), COLORREF(0x099CFB)})
         vues += point_de_couleur(pad, couleur, shot).x >= 0 ? 1 : 0;
       return vues == 4;
     }},
    {"the palette's labels inside the column", [] {
       TSmallOutilWindow* p = palette();
       const RECT colonne = client_a_l_ecran(p->Fenetre_de_la_palette());
       RECT statut{0, 0, 0, 0};
       // Being inside the column is not enough when the column reaches down behind the status
       // line, so the bottom edge is checked against the status line too.
       GetWindowRect(window_Status->hwindow, &statut);
       for (TWinbase* o : std::initializer_list<TWinbase*>{p->Small_reticule, p->SmallTransparent_slider}) {
         // An option window that is absent or hidden for the current tool has no place to check.
         if (o == nullptr || !IsWindowVisible(o->hwindow)) continue;
         RECT r{0, 0, 0, 0};
         GetWindowRect(o->hwindow, &r);
         EXPECT_TRUE(dedans(r, colonne)) << "an option window past the palette";
         EXPECT_LE(r.bottom, statut.top) << "an option window under the status line";
       }
       capture("palette");
     }, nullptr},
  });
}

TEST(UsageCourant, TheViewsWindowsShowWholeAndAnswer) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("UsageCourant.FenetresDeLaVue", "zizire-fenetres", "ZIZIRE_USAGE_DIR");
}

// ---- the control centre ------------------------------------------------------------------------

namespace {
// The client point of the control centre's tile labelled `libelle`; (-1, -1) when none.
POINT tuile_du_centre(const std::string& libelle) {
  // Asks the live list of tiles at each call, since the tiles change with the selection. Labels
  // must match in full, leading and trailing blanks included. The point is 3 pixels inside the
  // tile's corner, off its edge.
  for (std::int32_t i = 0; WindowControle != nullptr && i < WindowControle->nombre_de_widgets(); ++i)
    if (TRectControle* w = WindowControle->widget(i); w != nullptr && w->libeler == libelle)
      return POINT{w->son_Rectangle.left + 3, w->son_Rectangle.top + 3};
  return POINT{-1, -1};
}
}  // namespace

CHILD_TEST(UsageCourant, CentreDeControle) {
  // Conditions read the tiles by label: x >= 0 means the tile is there, x < 0 that it is not. The
  // coordinate screen and its Escape are posted straight to the control centre's window, unlike
  // the clicks, which go through the back end's event stream.
  jouer("ZIZIRE_USAGE_DIR", {
    {"the start tiles shown", nullptr, [] { return tuile_du_centre("Sauver").x >= 0; }},
    {"nothing selected, seen", [] { capture("centre_rien"); }, nullptr},
    {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); }, nullptr},
    {"a first rectangle", [] { tirer(200, 150, 300, 230); }, [] { return elements() == 1; }},
    {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); }, nullptr},
    {"a second rectangle", [] { tirer(450, 300, 560, 400); }, [] { return elements() == 2; }},
    {"everything selected", [] { commande(220); },
     [] { return selectionnes() == 2 && tuile_du_centre(" Grouper 2 éléments entre eux").x >= 0; }},
    {"the group tile clicked", [] {
       // The label carries the number of selected shapes, so finding it also shows that the centre
       // counted both.
       const POINT p = tuile_du_centre(" Grouper 2 éléments entre eux");
       EXPECT_TRUE(platform::desktop_click(WindowControle->hwindow, p.x, p.y));
     }, [] { return elements() == 1 && tuile_du_centre("Séparer en un élément").x < 0 &&
                    tuile_du_centre(" Un groupe de 2 éléments est sélectionné ").x >= 0; }},
    {"the group, seen", [] { capture("centre_groupe"); }, nullptr},
    {"the coordinate screen", [] { PostMessageA(WindowControle->hwindow, WM_COMMAND, 10183, 0); },
     [] { return WindowControle->bool_afficher_l_ecran_des_coordonner; }},
    {"the coordinate screen, seen", [] { capture("centre_coordonnees"); }, nullptr},
    {"left with Escape", [] { PostMessageA(WindowControle->hwindow, WM_CHAR, 27, 0); },
     [] { return !WindowControle->bool_afficher_l_ecran_des_coordonner; }},
  });
}

TEST(UsageCourant, TheControlCentreFollowsTheSelectionAndItsTilesAct) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("UsageCourant.CentreDeControle", "zizire-centre", "ZIZIRE_USAGE_DIR");
}

// ---- one drawing opened from its ".ato" and from its ".bio" ----------------------------------------

namespace {

// What the two openings leave for comparison. It is filled while the program runs and read again
// after it has ended.
struct Jumeaux {
  std::string fichiers[2];  // the ".ato", the ".bio"
  platform::Surface vues[2], precedente;
  // Screenshots taken of the view being waited for; put back to 0 before each new view, so that
  // one is not compared with a picture of the last.
  int captures = 0;
  std::int32_t origine_y = 0;  // the view's top before Page Down
  RECT zone{0, 0, 0, 0};       // the drawing window on the screen, while it is there
};
Jumeaux jumeaux;

// Pixels of the drawing window that differ between two screenshots.
int differences_du_dessin(const platform::Surface& a, const platform::Surface& b) {
  // The remembered rectangle is used, not the window's, because the final comparison is made after
  // the window is gone. Points missing from either picture are not counted.
  const RECT r = jumeaux.zone;
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (a.contains(x, y) && b.contains(x, y) && a.get(x, y) != b.get(x, y)) ++n;
  return n;
}

void copier(const platform::Surface& de, platform::Surface& vers) {
  // Gives the target the same size, depth and row order first, so that the pixels copied next are
  // read the same way.
  vers.reset(de.width, de.height, de.bpp, 0, de.bottom_up);
  vers.storage = de.storage;
  vers.palette = de.palette;
}

// A path from (x, y) by (dx, dy), in the native forms.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  // The path is handed to a layer's list by the caller. The node and the thickness are set before
  // calcul, so that it works on the complete shape.
  auto* f = new Tforme_dessin(x, y);
  f->elements->insert(new ligneNode(dx, dy));
  f->epaisseur = f->epaisseur_went = 40;
  f->calcul();
  return f;
}

// True once the drawing window shows the same on two screenshots in a row;
// `garde` then holds it.
bool vue_posee(const char* nom, platform::Surface& garde) {
  jumeaux.zone = client_a_l_ecran(dessin().hwindow);
  platform::Surface shot;
  if (!test_support::screenshot(g.dossier, nom, shot)) return false;
  // The first picture of a view has nothing to be compared with, hence the test on the count
  // first. With captures at 0, the first tick makes it 1 and answers false, and the second makes
  // it 2 and compares; two equal pictures settle the view.
  const bool pareil = ++jumeaux.captures > 1 && differences_du_dessin(shot, jumeaux.precedente) == 0;
  // Replaced even when the pictures differ, so the comparison is always between neighbours and a
  // view still being painted delays the answer without spoiling it.
  copier(shot, jumeaux.precedente);
  if (pareil) copier(shot, garde);
  return pareil;
}

// The drawing written in both forms: a path on the page and one far below
// and left of it, so that the drawing's scroll bars are not the page's.
void ecrire_les_jumeaux() {
  // A plan of its own, not the one in the window: the program's drawing stays as it is until the
  // scenario opens the files. Only the writing arguments come from the window, so this must run
  // once the window exists.
  tcol_plan plan;
  plan.calque(0)->metalist::insert(chemin(2000, 2000, 3000, 2000));
  plan.calque(0)->metalist::insert(chemin(-9000, 30000, 2000, 1500));
  TArguments_export_ato a = dessin().Arguments_d_ecriture("");
  // The form written is chosen by this global, false for the ".ato" and true for the ".bio". Its
  // value is put back at the end so that the program does not go on saving in the form used last.
  const bool binaire = ecriture_binaire;
  for (int i = 0; i < 2; ++i) {
    jumeaux.fichiers[i] = g.dossier + (i == 0 ? "/jumeau.ato" : "/jumeau.bio");
    a.nom_de_fichier = jumeaux.fichiers[i];
    ecriture_binaire = i == 1;
    EXPECT_TRUE(Enregistrer_dans_un_fichier(plan, jumeaux.fichiers[i], a));
  }
  ecriture_binaire = binaire;
}

}  // namespace

// Opens the ".ato", keeps its settled view, scrolls away, opens the ".bio" and keeps that view.
// Without the scrolling, a ".bio" that simply left the view alone would pass as well.
CHILD_TEST(UsageCourant, LesDeuxFormesSOuvrentSurLaMemeVue) {
  jumeaux.captures = 0;
  jouer("ZIZIRE_USAGE_DIR",
        {
            {"the .ato opened", [] { Ouvrir_ce_fichier(dessin(), jumeaux.fichiers[0]); },
             [] { return chemin_du_dessin_courant == jumeaux.fichiers[0] && elements() == 2; }},
            {"its view", [] { jumeaux.captures = 0; }, [] { return vue_posee("jumeau-ato", jumeaux.vues[0]); }},
            {"scrolled elsewhere",
             [] {
               // Noted before the key, so the condition can ask for a move of more than 100 rather
               // than for any particular place.
               jumeaux.origine_y = dessin().wmsg.origine.y;
               platform::desktop_key(cadre_Window->hwindow, VK_NEXT);
             },
             [] { return dessin().wmsg.origine.y > jumeaux.origine_y + 100; }},
            {"the .bio opened", [] { Ouvrir_ce_fichier(dessin(), jumeaux.fichiers[1]); },
             [] { return chemin_du_dessin_courant == jumeaux.fichiers[1] && elements() == 2; }},
            {"its view", [] { jumeaux.captures = 0; }, [] { return vue_posee("jumeau-bio", jumeaux.vues[1]); }},
        },
        ecrire_les_jumeaux);
  EXPECT_EQ(differences_du_dessin(jumeaux.vues[0], jumeaux.vues[1]), 0);
}

// The ".bio" opens on the view of its ".ato" twin, whatever view the
// ".ato" was left on (Page Down typed in between).
TEST(UsageCourant, ABioOpensOnTheViewOfItsAtoTwin) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("UsageCourant.LesDeuxFormesSOuvrentSurLaMemeVue", "zizire-jumeaux",
                                 "ZIZIRE_USAGE_DIR");
}

// ---- a user's walk: draw, delete, undo, save, quit; start again, reopen, export, a damaged file ------

namespace {

// Keeps the message box's words past the end of the run, when the box no longer exists.
struct Promenade {
  std::string texte_de_l_erreur;
};
Promenade promenade;

// Null as well when nothing is selected or when the last selected shape is not a text.
tforme_text* texte_choisi() { return calque() != nullptr ? dynamic_cast<tforme_text*>(calque()->last_selection()) : nullptr; }
// A text line of the drawing reading `mot`.
bool un_texte(const std::string& mot) {
  // The whole text has to match, so a word still being typed does not count.
  for (std::int32_t i = 0; calque() != nullptr && i < calque()->count(); ++i)
    if (auto* t = dynamic_cast<tforme_text*>(calque()->forme(i)); t != nullptr && t->af.raf.texte == mot) return true;
  return false;
}
std::string dossier_de(const char* nom) { return g.dossier + "/" + nom; }
// The modifiers are MK_ flags and may be combined, as in MK_CONTROL | MK_SHIFT for "save as".
void touche_au_cadre(int vk, unsigned modificateurs = 0) {
  EXPECT_TRUE(platform::desktop_key(cadre_Window->hwindow, vk, modificateurs));
}
// The drawing window's client rectangle (x0, y0)-(x1, y1) shows at least
// `n` dark pixels on a screenshot kept as <photo>.png.
bool montre(const char* photo, int x0, int y0, int x1, int y1, int n) {
  // Negated with n = 1 it means not a single dark pixel. That is how the deleted ellipse is
  // checked: its box was 400 to 560 by 150 to 260, and the outline crosses the smaller box 420 to
  // 540 by 160 to 250 near its corners, so any rest of it would show.
  const RECT c = client_a_l_ecran(dessin().hwindow);
  return ecran_reel::pixels_sombres(capture(photo), RECT{c.left + x0, c.top + y0, c.left + x1, c.top + y1}, 200) >= n;
}
// A screenshot of a whole window, kept as <photo>.png: whether it shows text.
bool fenetre_vue(const char* photo, HWND h) {
  // A null window answers false, so the condition may be asked before the dialog has appeared.
  return h != nullptr && ecran_reel::pixels_sombres(capture(photo), ecran_reel::ecran(h), 200) > 100;
}
bool liste_vue(const char* photo, const RECT& r) { return ecran_reel::pixels_sombres(capture(photo), r, 200) > 100; }

// An item of the open menu at `niveau` clicked.
void cliquer_l_article(int niveau, int position) {
  RECT r;
  ASSERT_TRUE(platform::menu_popup_item_rect(niveau, position, &r));
  HWND popup = platform::menu_popup_window(niveau);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(popup, &p);
  EXPECT_TRUE(platform::desktop_click(popup, p.x, p.y));
}
HMENU menu_fichier() { return GetSubMenu(GetMenu(cadre_Window->hwindow), 0); }

// Binary mode keeps the "\r\n" exactly as given. The stream ends with the statement, so the file
// is complete on return.
void ecrire(const std::string& chemin, const std::string& texte) { std::ofstream(chemin, std::ios::binary) << texte; }

const char kDebut[] = "*Created by Zorid Rozo\r\n*Version=15.4\r\n";
// Deliberately left open after its first line, so each caller can finish it or cut it short.
const char kCarre[] = "rozo{\r\nxpos=1000\r\nypos=1000\r\nElements:\r\npoint:0,0\r\nline:4000,0\r\n";

// Both children: drawings of the two native types in the drawings' folder,
// which the file dialogs open in.
void preparer_le_dossier() {
  // Each child calls this before its steps. It rewrites only its own sample files, so the "Sans
  // titre.ato" saved by the first run is still there for the second.
  RegWritePrivateProfileString("Chemin", "ato", g.dossier.c_str());
  ecrire(dossier_de("ancien.ato"), std::string(kDebut) + kCarre + "line:4000,3000\r\npoly:0,0\r\n:end\r\n}\r\n*EOF\r\n");
  // Empty, because the save dialog is only asked whether it lists the name: it must not while the
  // ".ato" type is chosen.
  ecrire(dossier_de("ancien.bio"), "");
  // Cut in the middle of its node list.
  ecrire(dossier_de("coupe.ato"), std::string(kDebut) + "Layer name=\"coupe\"\r\n" + kCarre + "line:40");
}

}  // namespace

CHILD_TEST(UsageCourant, PromenadeDessinerEtEnregistrer) {
  // Declared before the scenario so that the window manager lives as long as the program's
  // windows.
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  // Each change is checked twice, in the drawing's data and then on the screen. The ellipse is
  // picked at (480, 150), the middle of its top edge. The last step's condition is always false:
  // Ctrl Q stops the program's loop, and jouer accepts that ending through la_fin. If the program
  // did not quit, the step would run out of ticks and fail.
  jouer("ZIZIRE_USAGE_DIR", {
    {"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); },
     [] { return outil() == outil_rectangle; }},
    {"a rectangle drawn", [] { tirer(150, 120, 300, 220); }, [] { return elements() == 1; }},
    {"the rectangle seen", nullptr, [] { return montre("1-rectangle", 140, 110, 310, 230, 200); }},
    {"the ellipse tool", [] { choisir(&TSmallOutilWindow::rectangle_circulaire); },
     [] { return outil() == outil_ovale; }},
    {"an ellipse drawn", [] { tirer(400, 150, 560, 260); }, [] { return elements() == 2; }},
    {"the ellipse seen", nullptr, [] { return montre("2-ellipse", 390, 140, 570, 270, 200); }},
    {"the text tool", [] { choisir(&TSmallOutilWindow::rectangle_texte); }, [] { return outil() == outil_text; }},
    {"a click on the paper", [] { cliquer(200, 380); }, [] { return texte_choisi() != nullptr; }},
    {"a word typed", [] { EXPECT_TRUE(platform::desktop_type(dessin().hwindow, "Bonjour")); },
     [] { return elements() == 3 && un_texte("Bonjour"); }},
    {"the word seen", nullptr, [] { return montre("3-texte", 190, 320, 400, 390, 30); }},
    {"the arrow tool", [] { choisir(&TSmallOutilWindow::rectangle_selected); },
     [] { return outil() == outil_fleche; }},
    // A click on its outline (its inside is not filled).
    {"the ellipse picked", [] { cliquer(480, 150); },
     [] { return selectionnes() == 1 && calque()->first_selection() == calque()->forme(1); }},
    {"Suppr", [] { touche_au_cadre(VK_DELETE); },
     [] { return elements() == 2 && un_texte("Bonjour") && window_Status->message.find("Aucun objet") == std::string::npos; }},
    {"the ellipse gone", nullptr, [] { return !montre("4-supprime", 420, 160, 540, 250, 1); }},
    {"Ctrl Z", [] { touche_au_cadre('Z', MK_CONTROL); }, [] { return elements() == 3 && un_texte("Bonjour"); }},
    {"the ellipse back", nullptr, [] { return montre("5-annule", 390, 140, 570, 270, 200); }},
    // An unnamed drawing's Ctrl S writes the kept copy, as designed: "save
    // as" asks the name.
    {"Ctrl Maj S: the save dialog", [] { touche_au_cadre('S', MK_CONTROL | MK_SHIFT); },
     [] { return ecran_reel::dialogue("Enregistrer sous...") != nullptr; }},
    {"the drawings listed by the type proposed first", nullptr,
     [] {
       // Looked up by title on each tick rather than kept, as the dialog belongs to the program
       // and not to the scenario.
       HWND d = ecran_reel::dialogue("Enregistrer sous...");
       char type[128] = {0};
       GetDlgItemTextA(d, platform::cdlg::kFileType, type, sizeof type);
       // The list is right only if it holds the ".ato" and leaves out the ".bio"; the first alone
       // would also be true of an unfiltered list.
       return std::string(type) == "Rezuzari *.ato" && ecran_reel::dans_la_liste(d, "ancien.ato") >= 0 &&
              ecran_reel::dans_la_liste(d, "ancien.bio") < 0 && fenetre_vue("6-enregistrer", d);
     }},
    {"Enregistrer pressed", [] { ecran_reel::cliquer_au_centre(GetDlgItem(ecran_reel::dialogue("Enregistrer sous..."), IDOK)); },
     [] {
       // The dialog closing is not proof of a save: the file must exist, the drawing be clean and
       // the program have taken the new path as its own.
       return ecran_reel::dialogue("Enregistrer sous...") == nullptr && FileExists(dossier_de("Sans titre.ato")) &&
              !dessin().Is_Dirty && chemin_du_dessin_courant == dossier_de("Sans titre.ato");
     }},
    {"saved, seen", nullptr, [] { return montre("7-enregistre", 140, 110, 570, 270, 400); }},
    {"Ctrl Q", [] { touche_au_cadre('Q', MK_CONTROL); }, [] { return false; }, true},
  }, preparer_le_dossier);
}

CHILD_TEST(UsageCourant, PromenadeRouvrirExporterEtLireUneErreur) {
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  // Built step by step, because ouvrir_par_le_dialogue adds several steps of its own to the same
  // list, twice.
  std::vector<Etape> e;
  ecran_reel::ouvrir_par_le_dialogue(e, "Sans titre.ato", "ancien.bio", liste_vue);
  // Three elements, the typed word and the dark pixels together show that what the first run saved
  // came back, not just that some file was opened.
  e.push_back({"the drawing reopened", nullptr,
               [] {
                 return chemin_du_dessin_courant == dossier_de("Sans titre.ato") && elements() == 3 && un_texte("Bonjour") &&
                        montre("8-rouvert", 140, 110, 570, 270, 400);
               }});
  e.push_back({"the \"Fichier\" menu open", [] { ouvrir_le_menu(0); }, [] { return platform::menu_popup_window(0) != nullptr; }});
  e.push_back({"its \"Exporter\" submenu", [] { survoler_l_article(0, position_de(menu_fichier(), 0, "E&xporter")); },
               [] { return platform::menu_popup_window(1) != nullptr; }});
  e.push_back({"its SVG entry clicked",
               [] { cliquer_l_article(1, position_de(GetSubMenu(menu_fichier(), position_de(menu_fichier(), 0, "E&xporter")), 107)); },
               [] { return ecran_reel::dialogue("Exporter en SVG") != nullptr; }});
  e.push_back({"the export dialog seen", nullptr, [] { return fenetre_vue("9-export-svg", ecran_reel::dialogue("Exporter en SVG")); }});
  // The name is left as the dialog proposes it; the SVG is expected beside the drawing and under
  // its name.
  e.push_back({"Ok pressed", [] { ecran_reel::cliquer_au_centre(GetDlgItem(ecran_reel::dialogue("Exporter en SVG"), IDOK)); },
               [] { return ecran_reel::dialogue("Exporter en SVG") == nullptr && FileExists(dossier_de("Sans titre.svg")); }});
  ecran_reel::ouvrir_par_le_dialogue(e, "coupe.ato", "ancien.bio", liste_vue);
  e.push_back({"the reader's error said", nullptr,
               [] {
                 // The text is collected here, while the box is up, because the next step closes
                 // it. The condition answers true just after, so it is stored once.
                 HWND b = ecran_reel::dialogue("Zorid-Rozo");
                 if (b == nullptr || !fenetre_vue("10-erreur", b)) return false;
                 promenade.texte_de_l_erreur = test_support::textes_des_enfants(b, "|");
                 return true;
               }});
  e.push_back({"the error read", [] { platform::desktop_key(ecran_reel::dialogue("Zorid-Rozo"), VK_RETURN); },
               [] { return ecran_reel::dialogue("Zorid-Rozo") == nullptr; }});
  e.push_back({"the drawing kept", nullptr,
               [] {
                 // The same path, count and picture as before the damaged file: a failed reading
                 // must not replace the drawing or its name.
                 return chemin_du_dessin_courant == dossier_de("Sans titre.ato") && elements() == 3 &&
                        montre("11-garde", 140, 110, 570, 270, 400);
               }});
  jouer("ZIZIRE_USAGE_DIR", std::move(e), [] {
    preparer_le_dossier();
    // The export's offer to open the SVG with another program would stand
    // between the export and the next Ctrl O: this walk declines it ahead.
    RegWritePrivateProfileString("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes",
                                 "Non");
  });

  // Read after the run, when the program has finished with the file.
  std::ifstream svg(dossier_de("Sans titre.svg"), std::ios::binary);
  const std::string ecrit((std::istreambuf_iterator<char>(svg)), {});
  EXPECT_NE(ecrit.find("<svg"), std::string::npos);
  // The rectangle, the ellipse and the text's stroke-font letters.
  int chemins = 0;
  // Restarting at i + 1 moves past the match just found; the loop ends when find returns npos.
  for (std::size_t i = ecrit.find("<path"); i != std::string::npos; i = ecrit.find("<path", i + 1)) ++chemins;
  EXPECT_GE(chemins, 3) << ecrit;
  using test_support::sans_blancs;
  // Blanks are removed on both sides, so line breaks and spacing in the message box do not matter
  // to the comparison.
  const std::string lu = sans_blancs(promenade.texte_de_l_erreur);
  EXPECT_NE(lu.find(sans_blancs("\"coupe.ato\" est en erreur de lecture")), std::string::npos) << promenade.texte_de_l_erreur;
  EXPECT_NE(lu.find(sans_blancs("le dessin ouvert reste tel quel")), std::string::npos) << promenade.texte_de_l_erreur;
}

// A new user's walk through the program, in two runs of it under Xvfb with a
// window manager: a rectangle, an ellipse and a typed text drawn, the
// ellipse deleted with Suppr and brought back with Ctrl Z, the drawing saved
// through the dialog of Ctrl Maj S (which lists the ".ato" drawings), the program quit
// with Ctrl Q; then started again, the drawing reopened through the open
// dialog, exported as SVG from the "Fichier" menu, and a damaged drawing
// opened: its error is said and the open drawing stays.
TEST(UsageCourant, AUsersWalkDrawsSavesQuitsReopensExportsAndReadsAnError) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xprop");
  // Shared by both runs: the second opens the "Sans titre.ato" that the first one saved in it.
  const std::string dossier = test_support::fresh_folder("zizire-promenade");
  ASSERT_FALSE(dossier.empty());
  const std::vector<std::string> xvfb{"xvfb-run", "-a", "-s", "-screen 0 1280x900x24"};
  const std::vector<test_support::EnvVar> env{{"ZIZIRE_BACKEND", "sdl"}, {"ZIZIRE_USAGE_DIR", dossier}};
  // An expectation and not an assertion, so the second run still takes place and leaves its
  // screenshots when the first fails.
  EXPECT_EQ(test_support::run_child(xvfb, "UsageCourant.PromenadeDessinerEtEnregistrer", env, dossier, 120), 0)
      << "screenshots in " << dossier;
  EXPECT_EQ(test_support::run_child(xvfb, "UsageCourant.PromenadeRouvrirExporterEtLireUneErreur", env, dossier, 120), 0)
      << "screenshots in " << dossier;
  // The screenshots are removed only after a full success. Setting the variable to anything, even
  // to nothing, keeps them.
  if (!::testing::Test::HasFailure() && std::getenv("ZIZIRE_GARDER_LES_CAPTURES") == nullptr) {
    std::error_code ec;
    // With the error code given, a folder that cannot be removed neither throws nor fails the
    // test.
    std::filesystem::remove_all(dossier, ec);
  }
}
