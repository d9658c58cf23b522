// Painting on a picture in the real program under Xvfb (SDL2 back end): the
// paint strip along the drawing window for the point, fill and circle tools
// at client heights of 500 and 800 pixels, the pattern editor, and the
// new-image dialog that the paint switch opens with nothing selected
// (screenshots kept beside a failing run, or always with
// ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "bitmap/winbitmap.h"  // fenetre_des_trames
#include "ecran_reel.h"
#include "foundation/u_fast_bitmap.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/base/surface.h"
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "support/tour_de_role.h"    // TourDeRole
#include "view/disque_window.h"
#include "view/outil_window_bitmap.h"  // window_bitmap
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {


struct Vu {
  std::string nom;
  bool capture = false;
  int sombres = 0;    // dark pixels over the window looked at
  int couleurs = 0;   // distinct colours over it
};

struct Enfant {
  std::string dossier;
  std::vector<Vu> vus;
  int hauteur_vue = 0;  // the strip's client height when it was looked at
  bool dialogue_vu = false;
  bool peinture_apres_annuler = true;
  int grille_sombres = 0;  // dark pixels of the pattern editor's grid
};
Enfant g;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

// A selected picture of coloured bands over the middle of the view.
void une_image() {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(240, 160);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 240; ++x) f.SetPixel(x, y, RGB(x, 80 + y / 2, 255 - x));
  calque().vide_selection();
  calque().DeleteAll();
  calque().metalist::insert(new Tforme_TBitMap(3000, 2000, 6600, 4400, b, 0, "", 12, "Arial", 0, ""));
  calque().Ajoute_un_index(calque().count() - 1);
  Disque_window->Invalidate();
}

std::int32_t hauteur_de_la_bande() {
  RECT r{0, 0, 0, 0};
  if (window_bitmap != nullptr && window_bitmap->hwindow != nullptr) GetClientRect(window_bitmap->hwindow, &r);
  return r.bottom;
}

// The frame made taller or shorter by what the drawing window's client
// height lacks; true once it is `h` (the strip follows it).
bool hauteur_de_la_vue(std::int32_t h) {
  RECT client{0, 0, 0, 0};
  GetClientRect(Disque_window->hwindow, &client);
  if (client.bottom == h) return hauteur_de_la_bande() == h;
  RECT cadre = ecran_reel::ecran(cadre_Window->hwindow);
  MoveWindow(cadre_Window->hwindow, cadre.left, 0, cadre.right - cadre.left, cadre.bottom - cadre.top + h - client.bottom,
             TRUE);
  return false;
}

// A screenshot named `nom` and what it shows over the window w.
void regarder(const std::string& nom, HWND w) {
  Vu v;
  v.nom = nom;
  platform::Surface s;
  v.capture = test_support::screenshot(g.dossier, nom, s);
  if (v.capture && w != nullptr) {
    const RECT r = ecran_reel::ecran(w);
    v.sombres = ecran_reel::pixels_sombres(s, r, 200);
    std::vector<std::uint32_t> vues;
    for (int y = r.top; y < r.bottom && vues.size() < 64; y += 3)
      for (int x = r.left; x < r.right && vues.size() < 64; x += 3)
        if (s.contains(x, y)) {
          const std::uint32_t p = s.get(x, y) & 0xFFFFFF;
          bool deja = false;
          for (std::uint32_t q : vues) deja = deja || q == p;
          if (!deja) vues.push_back(p);
        }
    v.couleurs = int(vues.size());
  }
  g.vus.push_back(v);
}

std::vector<ecran_reel::Pas> les_pas() {
  std::vector<ecran_reel::Pas> pas;
  pas.push_back({"a picture selected", une_image, nullptr});
  pas.push_back({"paint on", [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdPeinture, 0); },
                 [] { return window_bitmap != nullptr && IsWindowVisible(window_bitmap->hwindow); }});
  const struct {
    const char* nom;
    TCase_Outil_de_dessin outil;
  } outils[] = {{"point", TOD_Point}, {"remplissage", TOD_remplissage}, {"cercle", TOD_cercle}};
  for (std::int32_t h : {500, 800}) {
    pas.push_back({"the view " + std::to_string(h) + " high", [] {}, [h] { return hauteur_de_la_vue(h); }});
    for (const auto& o : outils) {
      const std::string nom = std::string("bande-") + o.nom + "-" + std::to_string(h);
      const TCase_Outil_de_dessin outil = o.outil;
      pas.push_back({nom + " chosen",
                     [outil] {
                       window_bitmap->Outil_Dessin = outil;
                       if (outil == TOD_remplissage) {  // a kind that shows the tolerance controls
                         window_bitmap->set_etat_bouton_deselectionner();
                         window_bitmap->opacite_selected = true;
                       }
                       if (outil == TOD_cercle) window_bitmap->k_Rect_Filled_Figure = true;
                       InvalidateRect(window_bitmap->hwindow, nullptr, TRUE);
                       UpdateWindow(window_bitmap->hwindow);
                     },
                     nullptr});
      pas.push_back({nom, [nom, h] {
                       g.hauteur_vue = hauteur_de_la_bande();
                       regarder(nom, window_bitmap->hwindow);
                       if (g.hauteur_vue != h) ADD_FAILURE() << nom << ": the strip is " << g.hauteur_vue << " high";
                     },
                     nullptr});
    }
  }
  pas.push_back({"pattern editor", [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdEditerLesTrames, 0); },
                 [] { return fenetre_des_trames != nullptr && IsWindowVisible(fenetre_des_trames->hwindow); }});
  pas.push_back({"editeur-de-trames",
                 [] {
                   regarder("editeur-de-trames", fenetre_des_trames->hwindow);
                   // The enlarged pattern alone: the first shipped pattern is
                   // not one colour.
                   POINT o{0, 0};
                   ClientToScreen(fenetre_des_trames->hwindow, &o);
                   platform::Surface s;
                   if (!test_support::screenshot(g.dossier, "editeur-de-trames-grille", s)) return;
                   g.grille_sombres = ecran_reel::pixels_sombres(s, RECT{o.x, o.y, o.x + 512, o.y + 512}, 200);
                 },
                 nullptr});
  pas.push_back({"pattern editor closed",
                 [] { PostMessageA(fenetre_des_trames->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); },
                 [] { return fenetre_des_trames == nullptr; }});
  pas.push_back({"paint off", [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdPeinture, 0); },
                 [] { return !Disque_window->Button_bitmap_function; }});
  pas.push_back({"paint on with nothing selected",
                 [] {
                   calque().vide_selection();
                   PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdPeinture, 0);
                 },
                 [] { return ecran_reel::dialogue("Taille de l'image") != nullptr; }});
  pas.push_back({"nouvelle-image", [] {
                   g.dialogue_vu = true;
                   regarder("nouvelle-image", ecran_reel::dialogue("Taille de l'image"));
                 },
                 nullptr});
  pas.push_back({"new image cancelled",
                 [] { PostMessageA(ecran_reel::dialogue("Taille de l'image"), WM_COMMAND, IDCANCEL, 0); },
                 [] {
                   if (ecran_reel::dialogue("Taille de l'image") != nullptr) return false;
                   g.peinture_apres_annuler = Disque_window->Button_bitmap_function;
                   return true;
                 }});
  return pas;
}

}  // namespace

CHILD_TEST(PeintureEcran, Enfant) {
  const char* dossier = std::getenv("ZIZIRE_PEINTURE_DIR");
  ASSERT_NE(dossier, nullptr);
  g = Enfant();
  g.dossier = dossier;
  EXPECT_TRUE(ecran_reel::marcher("PilotePeinture", les_pas())) << "the walk stopped early";
  for (const Vu& v : g.vus) {
    SCOPED_TRACE(v.nom);
    EXPECT_TRUE(v.capture);
    EXPECT_GT(v.sombres, 50) << "labels are drawn";
    EXPECT_GT(v.couleurs, 8) << "not a blank window";
  }
  EXPECT_GT(g.grille_sombres, 1000) << "the pattern editor shows the shipped pattern, not a blank grid";
  EXPECT_TRUE(g.dialogue_vu);
  EXPECT_FALSE(g.peinture_apres_annuler) << "cancelling the new image leaves the paint function off";
}

TEST(PeintureEcran, TheStripThePatternEditorAndTheNewImageDialogUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  // The pattern editor reads and writes its folder beside the program, which
  // the pattern editor's own tests rewrite meanwhile in another process.
  const test_support::TourDeRole tour("trames");
  test_support::run_screen_child("PeintureEcran.Enfant", "zizire-peinture", "ZIZIRE_PEINTURE_DIR", "1280x1000x24");
}
