// Faults a new user met, walked again in a real window under Xvfb with a
// window manager, through the SDL2 back end's own event stream: draw, undo,
// draw, undo (nothing undone comes back); Ctrl N on a modified drawing (a
// question, the title of the new drawing); a right click in the layer panel
// (the menu waits for a choice); "Enregistrer sous" with the ".bio" type
// chosen in the dialog (a binary file of that name, the title follows);
// the drawing opened again (the view shows it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ecran_reel.h"
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"  // the dialogs' folder
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/wpanel_layer.h"
#include "platform/base/surface.h"
#include "platform/vcl/sysutils.h"  // FileExists
#include "platform/win/common_dialogs.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"  // menu_popup_window
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot, WindowManager
#include "view/disque_window.h"
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "view/outil_palette.h"
#include "view/outils.h"
#include "view/panneaux_state.h"  // wpanel_layer

namespace {

using ecran_reel::Pas;

struct Etat {
  std::string dossier;
  std::int32_t position = 0;  // the undo position before a Ctrl Z
  std::int32_t calques = 0;
  int sombres_sans_dessin = -1;  // dark pixels of the window on an empty drawing
};
Etat g;

TDisque_window& dessin() { return *Disque_window; }
TCalque* calque() {
  return Disque_window != nullptr && dessin().wmsg.col_dessin != nullptr ? dessin().wmsg.col_dessin->calque_actif()
                                                                         : nullptr;
}
std::int32_t elements() { return calque() != nullptr ? calque()->count() : -1; }
std::int32_t position() { return dessin().wmsg.col_dessin->annuler_liste->current_position; }
TSmallOutilWindow* palette() { return dynamic_cast<TSmallOutilWindow*>(dessin().window_outils.get()); }
std::int32_t outil() { return dessin().window_outils->actif != nullptr ? dessin().window_outils->actif->Enum() : -1; }

void choisir(TRect TSmallOutilWindow::*image) {
  const TRect r = palette()->*image;
  EXPECT_TRUE(platform::desktop_click(palette()->Fenetre_de_la_palette(), (r.left + r.right) / 2,
                                      (r.top + r.bottom) / 2));
}
void tirer(int x0, int y0, int x1, int y1) {
  EXPECT_TRUE(platform::desktop_drag(dessin().hwindow, POINT{x0, y0}, POINT{x1, y1}));
}
void touche(int vk, unsigned modificateurs = 0) {
  EXPECT_TRUE(platform::desktop_key(cadre_Window->hwindow, vk, modificateurs));
}
std::string titre() {
  char t[512] = {0};
  DefWindowProcA(cadre_Window->hwindow, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
  return t;
}
std::string fichier(const char* nom) { return g.dossier + "/" + nom; }

// Dark pixels of the drawing window's client rectangle (x0, y0)-(x1, y1)
// on a screenshot kept as <photo>.png.
int sombres(const char* photo, int x0, int y0, int x1, int y1) {
  platform::Surface shot;
  if (!test_support::screenshot(g.dossier, photo, shot)) return -1;
  const RECT c = ecran_reel::client_a_l_ecran(dessin().hwindow);
  return ecran_reel::pixels_sombres(shot, RECT{c.left + x0, c.top + y0, c.left + x1, c.top + y1}, 200);
}

// The question box a replaced drawing asks (Oui, Non, Annuler); nil when none.
HWND question() { return ecran_reel::dialogue_visible(); }
void repondre(int bouton) { ecran_reel::cliquer_au_centre(GetDlgItem(question(), bouton)); }

// A client point on the first layer's row of the layer panel, right of its
// visibility box (a right press there makes the layer active, nothing more).
POINT rangee_du_premier_calque() {
  auto* p = dynamic_cast<twpanel_layer*>(wpanel_layer);
  if (p == nullptr) return POINT{-1, -1};
  for (int y = 0; y < 200; ++y)
    if (p->Ligne_du_point(y) == 0) return POINT{100, y + 6};
  return POINT{-1, -1};
}

void rectangle_dessine(std::vector<Pas>& e, int x0, int y0, int x1, int y1, std::int32_t apres) {
  e.push_back({"the rectangle tool", [] { choisir(&TSmallOutilWindow::rectangle_rectangle); },
               [] { return outil() == outil_rectangle; }});
  e.push_back({"a rectangle drawn", [=] { tirer(x0, y0, x1, y1); }, [apres] { return elements() == apres; }});
}

std::vector<Pas> la_marche() {
  std::vector<Pas> e;
  // ---- draw, undo, draw, undo: nothing undone comes back
  rectangle_dessine(e, 150, 120, 300, 220, 1);
  e.push_back({"Ctrl Z", [] { g.position = position(); touche('Z', MK_CONTROL); },
               [] { return position() == g.position - 1 && elements() == 0; }});
  e.push_back({"the ellipse tool", [] { choisir(&TSmallOutilWindow::rectangle_circulaire); },
               [] { return outil() == outil_ovale; }});
  e.push_back({"an ellipse drawn", [] { tirer(380, 140, 520, 240); }, [] { return elements() == 1; }});
  e.push_back({"Ctrl Z again", [] { g.position = position(); touche('Z', MK_CONTROL); },
               [] { return position() == g.position - 1; }});
  e.push_back({"nothing undone came back (not the undone rectangle)", nullptr,
               [] { return elements() == 0 && sombres("1-rien-ne-revient", 0, 0, 1, 1) >= 0; }});
  // ---- Ctrl N on a modified drawing: asked; "Annuler" keeps it, "Non" drops it
  rectangle_dessine(e, 150, 120, 300, 220, 1);
  e.push_back({"Ctrl N: the question", [] { touche('N', MK_CONTROL); }, [] { return question() != nullptr; }});
  e.push_back({"Annuler: the drawing stays", [] { repondre(IDCANCEL); },
               [] { return question() == nullptr && elements() == 1 && dessin().Is_Dirty; }});
  e.push_back({"Ctrl N, Non", [] { touche('N', MK_CONTROL); }, [] { return question() != nullptr; }});
  e.push_back({"a new drawing, named as new", [] { repondre(IDNO); },
               [] {
                 return question() == nullptr && elements() == 0 && titre() == "Zorid-Rozo" &&
                        chemin_du_dessin_courant.empty();
               }});
  // ---- a right click in the layer panel: the menu waits for a choice
  e.push_back({"a right click on a layer",
               [] {
                 g.calques = dessin().wmsg.col_dessin->compte_tout_les_plans();
                 const POINT p = rangee_du_premier_calque();
                 ASSERT_GE(p.x, 0);
                 // Pressed, the hand shaking by a pixel or two before the release.
                 EXPECT_TRUE(platform::desktop_drag(wpanel_layer->hwindow, p, POINT{p.x + 3, p.y + 3}, 1,
                                                    platform::MouseButton::right));
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  e.push_back({"the menu still open, nothing done", nullptr,
               [] {
                 platform::Surface shot;
                 test_support::screenshot(g.dossier, "2-menu-des-calques", shot);
                 return platform::menu_popup_window(0) != nullptr && question() == nullptr &&
                        dessin().wmsg.col_dessin->compte_tout_les_plans() == g.calques &&
                        calque()->visible == 1;
               }});
  e.push_back({"Escape closes it", [] { platform::desktop_key(platform::menu_popup_window(0), VK_ESCAPE); },
               [] { return platform::menu_popup_window(0) == nullptr; }});
  // ---- "Enregistrer sous", the ".bio" type chosen in the dialog
  rectangle_dessine(e, 150, 120, 300, 220, 1);
  e.push_back({"Ctrl Maj S", [] { touche('S', MK_CONTROL | MK_SHIFT); },
               [] { return ecran_reel::dialogue("Enregistrer sous...") != nullptr; }});
  e.push_back({"the type list dropped",
               [] {
                 HWND c = GetDlgItem(ecran_reel::dialogue("Enregistrer sous..."), platform::cdlg::kFileType);
                 RECT r{0, 0, 0, 0};
                 GetClientRect(c, &r);
                 platform::desktop_click(c, r.right - 6, r.bottom / 2);
               },
               [] { return ecran_reel::liste_deroulee() != nullptr; }});
  e.push_back({"\"Zizoraru *.bio\" chosen: the name follows",
               [] { ecran_reel::cliquer_l_element(ecran_reel::liste_deroulee(), 1); },
               [] {
                 HWND d = ecran_reel::dialogue("Enregistrer sous...");
                 char nom[256] = {0};
                 GetDlgItemTextA(d, platform::cdlg::kFileName, nom, sizeof nom);
                 return ecran_reel::liste_deroulee() == nullptr && std::string(nom) == "Sans titre.bio";
               }});
  e.push_back({"Enregistrer pressed",
               [] { ecran_reel::cliquer_au_centre(GetDlgItem(ecran_reel::dialogue("Enregistrer sous..."), IDOK)); },
               [] {
                 // What the binary form would not keep, if anything: kept binary.
                 if (HWND q = ecran_reel::dialogue("Enregistrer")) {
                   ecran_reel::cliquer_au_centre(GetDlgItem(q, IDNO));
                   return false;
                 }
                 return ecran_reel::dialogue("Enregistrer sous...") == nullptr && FileExists(fichier("Sans titre.bio")) &&
                        !dessin().Is_Dirty;
               }});
  e.push_back({"a binary file, named in the title", nullptr,
               [] {
                 std::ifstream f(fichier("Sans titre.bio"), std::ios::binary);
                 std::string lu((std::istreambuf_iterator<char>(f)), {});
                 EXPECT_EQ(lu.rfind("*Created", 0), std::string::npos) << "a text file";
                 EXPECT_FALSE(FileExists(fichier("Sans titre.ato")));
                 EXPECT_EQ(chemin_du_dessin_courant, fichier("Sans titre.bio"));
                 return titre().find("Sans titre.bio") != std::string::npos && titre().find("+*+") == std::string::npos;
               }});
  // ---- opened again: the view shows the drawing
  e.push_back({"Ctrl N", [] { touche('N', MK_CONTROL); }, [] { return elements() == 0 && question() == nullptr; }});
  e.push_back({"the empty page seen", nullptr,
               [] {
                 RECT c{0, 0, 0, 0};
                 GetClientRect(dessin().hwindow, &c);
                 g.sombres_sans_dessin = sombres("3-vide", 0, 0, c.right, c.bottom);
                 return g.sombres_sans_dessin >= 0;
               }});
  e.push_back({"Ctrl O", [] { touche('O', MK_CONTROL); }, [] { return ecran_reel::dialogue("Ouvrir") != nullptr; }});
  e.push_back({"the drawing named, Ouvrir pressed",
               [] {
                 HWND d = ecran_reel::dialogue("Ouvrir");
                 SetDlgItemTextA(d, platform::cdlg::kFileName, fichier("Sans titre.bio").c_str());
                 ecran_reel::cliquer_au_centre(GetDlgItem(d, IDOK));
               },
               [] { return ecran_reel::dialogue("Ouvrir") == nullptr && elements() == 1; }});
  e.push_back({"the rectangle in view", nullptr,
               [] {
                 // Its outline, anywhere in the window: the view shows the
                 // page, which holds it.
                 RECT c{0, 0, 0, 0};
                 GetClientRect(dessin().hwindow, &c);
                 return sombres("4-rouvert", 0, 0, c.right, c.bottom) > g.sombres_sans_dessin + 150;
               }});
  return e;
}

}  // namespace

CHILD_TEST(FautesEnUsage, Marche) {
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  const char* dossier = std::getenv("ZIZIRE_FAUTES_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Etat{};
  g.dossier = dossier;
  EXPECT_TRUE(ecran_reel::marcher("PiloteFautesEnUsage", la_marche(), [] {
    // The dialogs open in the test's folder; the layer panel is shown.
    RegWritePrivateProfileString("Chemin", "ato", g.dossier.c_str());
    dessin().panel_layer = -1;
    cadre_Window->Resize(false);
    dessin().ReSet_dirty();
  }));
}

TEST(FautesEnUsage, UndoNewRightClickSaveAsBioAndReopenInARealWindow) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xprop");
  test_support::run_screen_child("FautesEnUsage.Marche", "zizire-fautes", "ZIZIRE_FAUTES_DIR");
}
