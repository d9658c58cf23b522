// Every drawing tool of the palette, in a real window under Xvfb with a
// window manager, through the SDL2 back end's own event stream: a shape
// drawn, then the drawing's elements replaced (Ctrl Z; Ctrl Z and
// "Refaire"; "Revenir" after Ctrl N), then a drag with another tool and with the same tool
// again. A tool that kept the path, node or approach point of the elements
// that went used them in its next drag (the program ended on SIGSEGV, or
// AddressSanitizer reports a use after free here).
//
// The palette's cells of the flow-chart diamond, the triangle and the
// arrow show on a tall palette only: the frame is made 1 240 pixels high on
// a screen that holds it, so that every drawing tool of the palette is
// walked. The star is dragged with one move, as a quick hand does: its
// figure is centred where the button went down (it took the first move's
// point, so such a drag added nothing).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "ecran_reel.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/win/menus.h"  // menu_bar_item_rect, menu_popup_item_rect
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, WindowManager
#include "view/disque_window.h"
#include "view/outil_dessin.h"
#include "view/outil_palette.h"
#include "view/outil_rectangle.h"
#include "view/outils.h"

namespace {

using ecran_reel::Pas;

TDisque_window& dessin() { return *Disque_window; }
std::int32_t elements() {
  TCalque* c = Disque_window != nullptr && dessin().wmsg.col_dessin != nullptr
                   ? dessin().wmsg.col_dessin->calque_actif()
                   : nullptr;
  return c != nullptr ? c->count() : -1;
}
TSmallOutilWindow* palette() { return dynamic_cast<TSmallOutilWindow*>(dessin().window_outils.get()); }
TOutils* outil() { return dessin().window_outils->actif; }

struct Outil {
  const char* nom;
  TRect TSmallOutilWindow::*cellule;
  const std::type_info& classe;
  int mouvements = 6;  // pointer moves between press and release
};
const Outil kOutils[] = {
    {"ligne", &TSmallOutilWindow::rectangle_ligne, typeid(Toutil_ligne)},
    {"spline", &TSmallOutilWindow::rectangle_spline, typeid(Toutil_spline)},
    {"spline quadratique", &TSmallOutilWindow::rectangle_spline_quadra, typeid(Toutil_spline_quadra)},
    {"Bézier", &TSmallOutilWindow::rectangle_bezier, typeid(Toutil_bezier)},
    {"arc", &TSmallOutilWindow::rectangle_arc, typeid(Toutil_arc)},
    {"rectangle", &TSmallOutilWindow::rectangle_rectangle, typeid(Toutil_rectangle)},
    {"rectangle arrondi", &TSmallOutilWindow::rectangle_rectarond, typeid(Toutil_rectarond)},
    {"ellipse", &TSmallOutilWindow::rectangle_circulaire, typeid(Toutil_ovale)},
    {"étoile", &TSmallOutilWindow::rectangle_etoile, typeid(toutil_etoile), 1},
    {"début-fin", &TSmallOutilWindow::rectangle_debut_fin, typeid(Toutil_debut_fin)},
    {"losange", &TSmallOutilWindow::rectangle_losange, typeid(Toutil_losange)},
    {"triangle", &TSmallOutilWindow::rectangle_triangle, typeid(Toutil_triangle)},
    {"flèche", &TSmallOutilWindow::rectangle_flecher, typeid(Toutil_Flecher)},
};
constexpr std::size_t kNombre = sizeof kOutils / sizeof kOutils[0];

// The element counts before and after the last drag of the tool that
// draws first (the star makes several shapes at once), and before a step.
struct Comptes {
  std::int32_t avant_le_trace = 0, apres_le_trace = 0, avant = 0;
};
Comptes g;

void choisir(std::vector<Pas>& e, const Outil& o) {
  e.push_back({std::string("the ") + o.nom + " tool",
               [&o] {
                 const TRect r = palette()->*o.cellule;
                 EXPECT_TRUE(platform::desktop_click(palette()->Fenetre_de_la_palette(), (r.left + r.right) / 2,
                                                     (r.top + r.bottom) / 2));
               },
               [&o] { return outil() != nullptr && typeid(*outil()) == o.classe; }});
}

// A drag at slot k of a row over the window: shapes added.
void tirer(std::vector<Pas>& e, const Outil& o, int k) {
  const int x = 120 + k * 150, y = 90;
  e.push_back({std::string("a drag with the ") + o.nom + " tool",
               [x, y, &o] {
                 g.avant = elements();
                 EXPECT_TRUE(platform::desktop_drag(dessin().hwindow, POINT{x, y}, POINT{x + 110, y + 90}, o.mouvements));
               },
               [] { return elements() > g.avant; }});
}

// The first drag, its counts kept for what undo, redo and "Revenir" give back.
void tracer(std::vector<Pas>& e, const Outil& o) {
  e.push_back({"the count before the first drag", [] { g.avant_le_trace = elements(); }, nullptr});
  tirer(e, o, 0);
  e.push_back({"the count after it", [] { g.apres_le_trace = elements(); }, nullptr});
}

void touche(std::vector<Pas>& e, const char* nom, int vk, unsigned modificateurs, std::int32_t Comptes::*attendu) {
  e.push_back({nom, [vk, modificateurs] { EXPECT_TRUE(platform::desktop_key(cadre_Window->hwindow, vk, modificateurs)); },
               [attendu] { return elements() == g.*attendu; }});
}

// The bar menu holding the command `id`, and the command's place in it.
HMENU menu_de(UINT id, int* barre, int* article) {
  HMENU b = GetMenu(cadre_Window->hwindow);
  for (int i = 0; i < GetMenuItemCount(b); ++i)
    if (HMENU m = GetSubMenu(b, i))
      for (int k = 0; k < GetMenuItemCount(m); ++k)
        if (GetMenuItemID(m, k) == id) {
          *barre = i;
          *article = k;
          return m;
        }
  return nullptr;
}

// "Refaire" chosen in its menu with two clicks (it has no key).
void refaire(std::vector<Pas>& e) {
  e.push_back({"the menu of \"Refaire\" opened",
               [] {
                 int barre = -1, article = -1;
                 ASSERT_NE(menu_de(134, &barre, &article), nullptr);
                 RECT r;
                 ASSERT_TRUE(platform::menu_bar_item_rect(cadre_Window->hwindow, barre, &r));
                 POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                 ScreenToClient(cadre_Window->hwindow, &p);
                 EXPECT_TRUE(platform::desktop_click(cadre_Window->hwindow, p.x, p.y));
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  e.push_back({"\"Refaire\" chosen",
               [] {
                 int barre = -1, article = -1;
                 menu_de(134, &barre, &article);
                 RECT r;
                 ASSERT_TRUE(platform::menu_popup_item_rect(0, article, &r));
                 HWND popup = platform::menu_popup_window(0);
                 POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                 ScreenToClient(popup, &p);
                 EXPECT_TRUE(platform::desktop_click(popup, p.x, p.y));
               },
               [] { return platform::menu_popup_window(0) == nullptr && elements() == g.apres_le_trace; }});
}

// Ctrl N on a modified drawing asks; "Non" drops it (the copy "Revenir"
// reads back is written first).
void nouveau(std::vector<Pas>& e) {
  e.push_back({"Ctrl N", [] { EXPECT_TRUE(platform::desktop_key(cadre_Window->hwindow, 'N', MK_CONTROL)); },
               [] { return ecran_reel::dialogue_visible() != nullptr || (elements() == 0 && !dessin().Is_Dirty); }});
  e.push_back({"Non",
               [] {
                 if (HWND q = ecran_reel::dialogue_visible()) ecran_reel::cliquer_au_centre(GetDlgItem(q, IDNO));
               },
               [] { return ecran_reel::dialogue_visible() == nullptr && elements() == 0; }});
}

enum class Remplacement { annuler, refaire, revenir };

// For each tool T (and the next one U): T draws, the elements are replaced,
// then U and T drag again.
std::vector<Pas> la_marche(Remplacement r) {
  std::vector<Pas> e;
  for (std::size_t i = 0; i < kNombre; ++i) {
    const Outil& t = kOutils[i];
    const Outil& u = kOutils[(i + 1) % kNombre];
    choisir(e, t);
    tracer(e, t);
    switch (r) {
      case Remplacement::annuler:
        touche(e, "Ctrl Z", 'Z', MK_CONTROL, &Comptes::avant_le_trace);
        break;
      case Remplacement::refaire:
        touche(e, "Ctrl Z", 'Z', MK_CONTROL, &Comptes::avant_le_trace);
        refaire(e);
        break;
      case Remplacement::revenir:
        nouveau(e);
        touche(e, "Revenir (Ctrl Maj N)", 'N', MK_CONTROL | MK_SHIFT, &Comptes::apres_le_trace);
        break;
    }
    choisir(e, u);
    tirer(e, u, 1);
    choisir(e, t);
    tirer(e, t, 2);
    // The drawing emptied for the next tool, asked nothing.
    nouveau(e);
  }
  return e;
}

void marcher(Remplacement r, const char* classe) {
  test_support::WindowManager openbox;
  ASSERT_TRUE(openbox.running());
  EXPECT_TRUE(ecran_reel::marcher(classe, la_marche(r), [] {
    // Tall enough for the palette's last cells (the arrow's needs 1 002
    // pixels of palette).
    MoveWindow(cadre_Window->hwindow, 0, 0, 1024, 1240, TRUE);
    cadre_Window->Resize(false);
    dessin().ReSet_dirty();
  }));
}

}  // namespace

CHILD_TEST(OutilsApresAnnulation, Annuler) { marcher(Remplacement::annuler, "PiloteOutilsAnnuler"); }
CHILD_TEST(OutilsApresAnnulation, Refaire) { marcher(Remplacement::refaire, "PiloteOutilsRefaire"); }
CHILD_TEST(OutilsApresAnnulation, Revenir) { marcher(Remplacement::revenir, "PiloteOutilsRevenir"); }

class OutilsApresAnnulationReels : public ::testing::TestWithParam<const char*> {};

TEST_P(OutilsApresAnnulationReels, EveryDrawingToolDragsAgainAfterTheElementsWereReplaced) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("openbox");
  REQUIRE_TOOL("xprop");
  test_support::run_screen_child(std::string("OutilsApresAnnulation.") + GetParam(), "zizire-outils-annulation",
                                 "ZIZIRE_OUTILS_ANNULATION_DIR", "1280x1280x24");
}

INSTANTIATE_TEST_SUITE_P(Remplacements, OutilsApresAnnulationReels, ::testing::Values("Annuler", "Refaire", "Revenir"));
