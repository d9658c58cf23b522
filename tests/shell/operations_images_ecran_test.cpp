// Shape operations and picture colours in the real program under Xvfb (SDL2
// back end): each opened by its command on a selected square or picture, its
// dialog screenshotted after a setting, kept, and the drawing screenshotted
// before and after, which must differ over the drawing window (screenshots
// kept beside a failing run, or always with ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "ecran_reel.h"
#include "foundation/hls_rvb.h"  // Get_HLS_RGB
#include "foundation/u_fast_bitmap.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/base/surface.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // EN_CHANGE, LB_SETCURSEL, BM_SETCHECK
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "view/disque_window.h"

namespace {

struct Operation {
  const char* nom;
  std::function<void()> preparer;
  std::int32_t commande;
  std::function<void(HWND)> regler;  // acts in the dialog before its screenshot
  int fermer;                        // the button that keeps the result (0: the close box)
  // What the dialog shows once its setting took effect, and again when it
  // is ready for the closing click (nil: at once).
  std::function<bool(HWND)> pret = nullptr;
};

struct Vu {
  std::string nom;
  bool dialogue = false;
  int changes = 0;  // pixels of the drawing window that differ after
};

struct Enfant {
  std::string dossier;
  std::vector<Operation> operations;
  std::vector<Vu> vus;
  std::unique_ptr<platform::Surface> avant;
  HWND ouvert = nullptr;
};
Enfant g;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

void vider() {
  calque().vide_selection();
  calque().DeleteAll();
}

// A selected closed square, blue outline, light fill.
void carre() {
  vider();
  TCalque& c = calque();
  c.Ds_Start_path(3000, 2000);
  c.Ds_Add_ligne(3000, 0);
  c.Ds_Add_ligne(3000, 3000);
  c.Ds_Add_ligne(0, 3000);
  c.Ds_Close_path();
  c.Ds_Add_ce_chemin();
  c.Ajoute_un_index(c.count() - 1);
}

// A selected picture of hues across and lightness down.
void image() {
  vider();
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(240, 160);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 240; ++x) f.SetPixel(x, y, Get_HLS_RGB(x * 1.5, 0.2 + y * 0.004, 0.9));
  calque().metalist::insert(new Tforme_TBitMap(3000, 2000, 6600, 4400, b, 0, "", 12, "Arial", 0, "photo.png"));
  calque().Ajoute_un_index(calque().count() - 1);
}

void taper(HWND d, int id, const char* texte) {
  SetWindowTextA(GetDlgItem(d, id), texte);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(GetDlgItem(d, id)));
}
void cliquer(HWND d, int id) { SendMessageA(d, WM_COMMAND, WPARAM(id), 0); }

// The rotation's animation stands at an angle that turns the square
// visibly: the button beside "Stop" shows the angle of the turn the square
// has now ("30 °"); a quarter turn leaves the square as it was.
bool tourne_visiblement(HWND d) {
  char t[32] = {0};
  GetDlgItemTextA(d, 1001, t, sizeof t);
  const std::string texte = t;
  if (texte.size() < 3 || texte.substr(texte.size() - 3) != " °") return false;
  const int reste = std::atoi(t) % 90;
  return reste >= 15 && reste <= 75;
}

std::vector<Operation> les_operations() {
  return {
      {"chanfrein", carre, 718, nullptr, IDOK},
      {"chemin-lumineux", carre, 497, nullptr, IDOK},
      {"projection", carre, 600, [](HWND d) { cliquer(d, 105); }, IDCANCEL},  // the list closes; the disc stays
      // OK while the animation runs: the square keeps the turn it had.
      {"rotation", carre, 708, [](HWND d) { cliquer(d, 1000); }, IDOK, tourne_visiblement},
      {"hachures", carre, 766,
       [](HWND d) {
         // The vector patterns listed, with the large preview of "QUADRILLAGE".
         SendDlgItemMessageA(d, 402, BM_SETCHECK, BST_CHECKED, 0);
         cliquer(d, 402);
         HWND l = GetDlgItem(d, 600);
         SendMessageA(l, LB_SETCURSEL, 5, 0);
         SendMessageA(d, WM_COMMAND, MAKEWPARAM(600, LBN_SELCHANGE), LPARAM(l));
         cliquer(d, 1000);
       },
       IDOK},
      {"remplacement", image, 781,
       [](HWND d) {
         cliquer(d, 3);
         taper(d, 103, "45");
         cliquer(d, 1001);
       },
       IDOK},
      {"decalage-des-teintes", image, 9642, [](HWND d) { taper(d, 1000, "120"); }, 0},
      {"champs-de-bits", image, 9643,
       [](HWND d) {
         cliquer(d, 1000);
         cliquer(d, 1007);
       },
       IDOK},
      {"changement-de-couleur", image, 9210, [](HWND d) { cliquer(d, 1001); }, IDOK},
      {"trame", image, 719, [](HWND d) { taper(d, 101, "40"); }, IDOK},
  };
}

// How many pixels of the drawing window differ between two screenshots.
int differences(const platform::Surface& a, const platform::Surface& b) {
  const RECT r = ecran_reel::ecran(Disque_window->hwindow);
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (a.contains(x, y) && b.contains(x, y) && (a.get(x, y) & 0xFFFFFF) != (b.get(x, y) & 0xFFFFFF)) ++n;
  return n;
}

std::vector<ecran_reel::Pas> les_pas() {
  std::vector<ecran_reel::Pas> pas;
  for (std::size_t i = 0; i < g.operations.size(); ++i) {
    const std::string nom = g.operations[i].nom;
    pas.push_back({nom + " prepared",
                   [i] {
                     g.operations[i].preparer();
                     Disque_window->Invalidate();
                     UpdateWindow(Disque_window->hwindow);
                   },
                   nullptr});
    pas.push_back({nom + "-avant",
                   [nom] {
                     g.avant = std::make_unique<platform::Surface>();
                     test_support::screenshot(g.dossier, nom + "-avant", *g.avant);
                   },
                   nullptr});
    pas.push_back({nom + " opened",
                   [i] { PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(g.operations[i].commande), 0); },
                   [nom] {
                     g.ouvert = ecran_reel::dialogue_visible();
                     if (g.ouvert == nullptr) return false;
                     g.vus.push_back({nom, true, 0});
                     return true;
                   }});
    pas.push_back({nom + " set",
                   [i] {
                     if (g.operations[i].regler) g.operations[i].regler(g.ouvert);
                   },
                   [i] { return !g.operations[i].pret || g.operations[i].pret(g.ouvert); }});
    pas.push_back({nom + "-dialogue",
                   [nom] {
                     UpdateWindow(Disque_window->hwindow);
                     UpdateWindow(g.ouvert);
                     platform::Surface s;
                     test_support::screenshot(g.dossier, nom + "-dialogue", s);
                   },
                   nullptr});
    // The closing click goes in the very tick that found the dialog ready:
    // a posted message comes before the dialog's next timer tick, so an
    // animation cannot move on between the look and the click.
    pas.push_back({nom + " ready and closed", nullptr, [i] {
                     const Operation& o = g.operations[i];
                     if (o.pret && !o.pret(g.ouvert)) return false;
                     if (o.fermer != 0)
                       PostMessageA(g.ouvert, WM_COMMAND, WPARAM(o.fermer), 0);
                     else
                       PostMessageA(g.ouvert, WM_SYSCOMMAND, SC_CLOSE, 0);
                     return true;
                   }});
    pas.push_back({nom + " kept", nullptr, [] { return ecran_reel::dialogue_visible() == nullptr; }});
    pas.push_back({nom + "-apres",
                   [nom] {
                     calque().vide_selection();  // the result without the selection's handles
                     Disque_window->Invalidate();
                     UpdateWindow(Disque_window->hwindow);
                     platform::Surface s;
                     if (test_support::screenshot(g.dossier, nom + "-apres", s) && g.avant && !g.vus.empty())
                       g.vus.back().changes = differences(*g.avant, s);
                   },
                   nullptr});
  }
  return pas;
}

}  // namespace

CHILD_TEST(OperationsImagesEcran, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_OPERATIONS_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  g.operations = les_operations();
  EXPECT_TRUE(ecran_reel::marcher("PiloteOperations", les_pas())) << "the walk stopped early";
  ASSERT_EQ(g.vus.size(), g.operations.size());
  for (const Vu& v : g.vus) {
    SCOPED_TRACE(v.nom);
    EXPECT_TRUE(v.dialogue);
    EXPECT_GT(v.changes, 300) << "the drawing shows the result";
  }
}

TEST(OperationsImagesEcran, EachOperationShowsItsDialogAndChangesTheDrawingUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("OperationsImagesEcran.Enfant", "zizire-operations", "ZIZIRE_OPERATIONS_DIR");
}
