// The tool palettes: the tools at their cells with their status and help
// ids, a click on a cell that comes back from the drawing window as the
// current tool, and, on a real X display (SDL2 under xvfb-run), the large
// palette beside a drawing holding one shape of each tool family drawn
// with the mouse (kept as outils.png in the child's folder).

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <string>

#include "model/font_police.h"  // font_catalogue
#include "platform/base/surface.h"
#include "platform/system/paths.h"  // executable_dir
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/outil_dessin.h"
#include "view/outil_palette.h"
#include "view/outil_rectangle.h"
#include "view/outil_vue.h"
#include "view/outils_fixture.h"

namespace {

class Palette : public vue::OutilsTest {};

TEST_F(Palette, LargePaletteCellsStatusAndHelpIds) {
  TOutilWindow p(fenetre.get());
  struct Cas {
    std::int32_t colonne, rangee, message;
    std::uint16_t aide;
    enum_outils genre;
  };
  const Cas cas[] = {{1, 0, 481, 802, outil_lasso},  {2, 0, 482, 803, outil_fleche}, {0, 1, 483, 804, outil_ovale},     {1, 1, 484, 805, outil_rectangle},
                     {2, 1, 485, 806, outil_rectarond}, {1, 2, 487, 808, outil_ligne}, {0, 2, 486, 807, outil_arc},
                     {0, 3, 488, 809, outil_spline}, {0, 5, 494, 518, outil_Comete},
                     {2, 5, 495, 816, outil_multiple}};
  for (const Cas& c : cas) {
    TOutils* trouve = nullptr;
    for (auto& t : p.col)
      if (t->rect.left == 24 * c.colonne && t->rect.top == 29 * c.rangee) trouve = t.get();
    ASSERT_NE(trouve, nullptr) << c.message;
    EXPECT_EQ(trouve->rect.right - trouve->rect.left, 24);
    EXPECT_EQ(trouve->rect.bottom - trouve->rect.top, 29);
    EXPECT_EQ(trouve->imessage, c.message);
    EXPECT_EQ(trouve->helpid, c.aide);
    EXPECT_EQ(trouve->Enum(), c.genre);
  }
  EXPECT_NE(p.Get_outil_zoom(), nullptr);
  TSmallOutilWindow s(fenetre.get());
  EXPECT_TRUE(s.Est_la_petite_palette());
  EXPECT_EQ(s.col.size(), 23u);
  // The arrow is the current tool of both palettes after creation.
  EXPECT_TRUE(p.actif != nullptr && p.actif->Is_the_arrow());
  EXPECT_TRUE(s.actif != nullptr && s.actif->Is_the_arrow());
}

TEST_F(Palette, AClickOnACellMakesItsToolCurrentThroughTheDrawingWindow) {
  auto palette = std::make_unique<TOutilWindow>(fenetre.get());
  TOutilWindow* p = palette.get();
  fenetre->window_outils = std::move(palette);
  p->Clic(TPoint{24 + 5, 29 + 5}, false);  // the rectangle's cell
  ASSERT_NE(p->actif, nullptr);
  EXPECT_EQ(p->Enum(), outil_rectangle);
  geste({10, 10}, {{40, 30}});
  EXPECT_STREQ(derniere()->name, "Le rectangle 1");
  p->Clic(TPoint{5, 29 + 5}, false);  // the ellipse's
  EXPECT_EQ(p->Enum(), outil_ovale);
  EXPECT_EQ(std::count_if(p->col.begin(), p->col.end(), [](auto& t) { return t->actif; }), 1);
  p->Clic(TPoint{500, 500}, false);  // beside every cell: the current tool stays
  EXPECT_EQ(p->Enum(), outil_ovale);
}

// ---- on a real screen ---------------------------------------------------------------------

constexpr const char* kCadre = "Zizire_cadre_palette";
LRESULT cadre_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

void pomper(int fois) {
  for (int i = 0; i < fois; ++i) {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(30);
  }
}

class EcranDesOutils : public vue::FenetreTest {};

CHILD_TEST(EcranDesOutils, Enfant) {
  struct Local : vue::FenetreTest {
    void TestBody() override {}
    void souris(void (TDisque_window_base::*h)(TMessage&), std::int32_t x, std::int32_t y, WPARAM k = 0) {
      TMessage m;
      m.WParam = k;
      m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
      (fenetre.get()->*h)(m);
    }
    void geste(TOutilWindow* p, TPoint cellule, TPoint a, std::vector<TPoint> chemin, WPARAM k = 0) {
      p->Clic(cellule, false);
      souris(&TDisque_window_base::WMLBUTTONDOWN, a.x, a.y, k);
      for (const TPoint& q : chemin) souris(&TDisque_window_base::WMMousemove, q.x, q.y, k);
      souris(&TDisque_window_base::WMLBUTTONUP, chemin.back().x, chemin.back().y, k);
    }
    void lancer() {
      SetUp();
      TApp_zizire app;
      WNDCLASSA wc;
      wc.lpfnWndProc = &cadre_proc;
      wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      wc.lpszClassName = kCadre;
      RegisterClassA(&wc);
      HWND frame = CreateWindowExA(0, kCadre, "Zizire", WS_POPUP | WS_VISIBLE, 120, 40, 640, 480, nullptr, nullptr,
                                   nullptr, nullptr);
      ASSERT_NE(frame, nullptr);
      Tcadre_Window cadre;
      cadre.hwindow = frame;
      auto* disque = fenetre.release();
      disque->Creer_la_fenetre(&cadre);
      ShowWindow(disque->hwindow, SW_SHOW);
      fenetre.reset(disque);
      fenetre->wmsg.zoom_coef = 1.0;
      fenetre->wmsg.origine = {0, 0};
      fenetre->wmsg.receiver = fenetre->hwindow;
      trec_pref.bool_check_ne_pas_changer = -1;
      ppr.Rec_rectangle = Trec_rectangle{};
      ppr.Rec_rectangle.rect = -1;
      ppr.Rec_Cercle = Trec_Cercle{};
      ppr.Rec_Cercle.quart = -1;
      ppr.Rec_rectarond = Trec_rectarond{};
      ppr.Rec_rectarond.pourcent_50 = -1;
      ppr.Rec_rectarond.quatre_coins_arrondis = -1;
      ppr.Rec_Star = TRec_Star{};
      ppr.Rec_Star.nb_branche = 5;
      ppr.Rec_Star.cercle_int = 45;
      ppr.Rec_Star.angle_depart = 90;
      ppr.Rec_Star.etoile = -1;
      ppr.Rec_dess.epaisseur = 8;
      couleur_pinceau_courante = RGB(0, 0, 160);
      // The stroke fonts of the text lines, as the program loads them at start.
      auto catalogue = std::make_unique<o_font_afficher>(platform::executable_dir() + "/font32");
      o_font_afficher* catalogue_avant = font_catalogue;
      font_catalogue = catalogue.get();
      ppr.Rec_text = Trec_text{};
      ppr.Rec_text.taille = 60;
      ppr.Rec_text.largeur = 100;
      auto palette = std::make_unique<TOutilWindow>(fenetre.get());
      TOutilWindow* p = palette.get();
      p->Creer_la_fenetre(20, 40);
      fenetre->window_outils = std::move(palette);
      // One shape of each family, drawn with the mouse.
      geste(p, {24 + 5, 29 + 5}, {30, 30}, {{80, 60}, {150, 110}});     // rectangle
      geste(p, {5, 29 + 5}, {190, 30}, {{230, 60}, {300, 120}});        // ellipse
      geste(p, {48 + 5, 29 + 5}, {340, 30}, {{400, 80}, {450, 120}});   // rounded rectangle
      geste(p, {48 + 5, 58 + 5}, {90, 230}, {{90, 230}, {150, 230}});    // star
      geste(p, {24 + 5, 58 + 5}, {200, 180}, {{260, 250}, {300, 290}}); // line
      geste(p, {5, 87 + 5}, {340, 180}, {{400, 230}, {450, 280}});       // spline
      geste(p, {5, 58 + 5}, {470, 40}, {{520, 90}, {560, 140}});         // arc
      // A text line: a click with the text tool, then the keyboard.
      p->Clic({5, 5}, false);
      souris(&TDisque_window_base::WMLBUTTONDOWN, 470, 230);
      souris(&TDisque_window_base::WMLBUTTONUP, 470, 230);
      for (char c : std::string("Zizire")) {
        fenetre->wmsg.msg = TMessage{};
        fenetre->wmsg.msg.WParam = WPARAM(std::uint8_t(c));
        fenetre->window_outils->tape_char(fenetre->wmsg);
      }
      ASSERT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 8);
      InvalidateRect(fenetre->hwindow, nullptr, TRUE);
      InvalidateRect(p->hwindow(), nullptr, TRUE);
      pomper(40);
      const char* folder = std::getenv("ZIZIRE_ECRAN_DIR");
      platform::Surface shot;
      ASSERT_TRUE(test_support::screenshot(folder ? folder : "/tmp", "outils", shot));
      POINT o{0, 0};
      ClientToScreen(fenetre->hwindow, &o);
      // The rectangle's outline at its top side, the blank page elsewhere.
      EXPECT_NE(platform::colorref_from_pixel(shot.get(o.x + 100, o.y + 30)), RGB(255, 255, 255));
      EXPECT_EQ(platform::colorref_from_pixel(shot.get(o.x + 600, o.y + 400)), RGB(255, 255, 255));
      // The current tool's cell (the text tool, last chosen) is inverted in the palette.
      POINT q{0, 0};
      ClientToScreen(p->hwindow(), &q);
      EXPECT_NE(platform::colorref_from_pixel(shot.get(q.x + 2, q.y + 2)), RGB(255, 255, 255));
      fenetre->window_outils.reset();
      font_catalogue = catalogue_avant;
      DestroyWindow(frame);
      fenetre.release();
      cadre.hwindow = nullptr;
      TearDown();
    }
  } local;
  local.lancer();
}

TEST_F(EcranDesOutils, PaletteAndShapesOnAnXDisplay) {
  REQUIRE_TOOL("xvfb-run");
  const char* garder = std::getenv("ZIZIRE_GARDER_ECRAN");
  const std::string folder = garder != nullptr ? std::string(garder) : test_support::fresh_folder("zizire-outils");
  ASSERT_FALSE(folder.empty());
  const int status = test_support::run_child({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"}, "EcranDesOutils.Enfant",
                                             {{"ZIZIRE_BACKEND", "sdl"}, {"ZIZIRE_ECRAN_DIR", folder}}, folder, 120);
  EXPECT_EQ(status, 0) << "screenshot in " << folder;
  if (!HasFailure() && garder == nullptr) std::filesystem::remove_all(folder);
}

}  // namespace

