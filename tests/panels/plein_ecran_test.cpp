// The full-screen board: where its windows go, the tool column's rows, the
// snapped line, the colour strip, the bounded flood fill, and the shapes
// that reach the active layer.

#include "panels/plein_ecran.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "foundation/hls_rvb.h"
#include "model/calque.h"
#include "model/col_plan_fixture.h"  // DocumentTest
#include "model/tforme_dessin.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/col_plan.h"
#include "platform/display/display.h"  // set_cursor_shape_listener
#include "platform/display/x_clipboard.h"
#include "platform/vcl/forms.h"  // Screen
#include "platform/win/clipboard.h"
#include "platform/win/test_api.h"
#include "support/checks.h"
#include "support/child_process.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"

namespace {

TEST(PleinEcranRegles, PlacesSurUnEcranDe1920Sur1080) {
  TPlace p[5];
  Places_du_plein_ecran(1920, 1080, p);
  const TPlace attendu[5] = {{80, 0, 1840, 1040}, {0, 1040, 500, 40}, {0, 0, 80, 1040}, {500, 1040, 1380, 40},
                             {1880, 1040, 40, 40}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i].x, attendu[i].x) << i;
    EXPECT_EQ(p[i].y, attendu[i].y) << i;
    EXPECT_EQ(p[i].l, attendu[i].l) << i;
    EXPECT_EQ(p[i].h, attendu[i].h) << i;
  }
}

TEST(PleinEcranRegles, OutilsDeLaColonne) {
  const struct {
    std::int32_t y;
    std::uint8_t outil;
  } cas[] = {{0, TCSD_Arrow}, {139, TCSD_line}, {140, TCSD_rectangle}, {489, TCSD_polygon}, {490, 255},
             {500, 255},      {-1, 255}};
  for (const auto& c : cas) EXPECT_EQ(Outil_de_la_colonne(c.y), c.outil) << c.y;
}

TEST(PleinEcranRegles, LigneAccrocheeA5DegresGardeSaLongueur) {
  const TPoint o{1000, 1000};
  const double a = 47 * M_PI / 180;
  const TPoint p{std::int32_t(std::lround(1000 + 2000 * std::cos(a))), std::int32_t(std::lround(1000 - 2000 * std::sin(a)))};
  const TPoint q = Point_a_5_degres(o, p);
  EXPECT_NEAR(std::atan2(double(o.y - q.y), double(q.x - o.x)) * 180 / M_PI, 45.0, 0.05);
  EXPECT_NEAR(std::hypot(double(q.x - o.x), double(q.y - o.y)), 2000.0, 1.0);
}

TEST(PleinEcranRegles, BandeDeCouleurs) {
  EXPECT_EQ(Couleur_de_la_bande(300, 0, 1000, 40, false), RGB(0, 0, 0));
  EXPECT_EQ(Couleur_de_la_bande(0, 20, 1000, 40, false), RGB(255, 0, 0));  // pure hue halfway down
  EXPECT_EQ(Couleur_de_la_bande(500, 39, 1000, 40, false), Get_HLS_RGB(180.0, 39.0 / 40, 1.0));
  EXPECT_NE(Couleur_de_la_bande(0, 20, 1000, 40, true), RGB(255, 0, 0));  // pastel
}

TEST(PleinEcranRegles, RemplissageBorneSansRecursion) {
  // A 4 x 3 picture, black with a white column at x = 2: a fill from (1, 1)
  // stops at the column and leaves column 0 and row 0 untouched.
  const COLORREF N = RGB(0, 0, 0), B = RGB(255, 255, 255), F = RGB(1, 2, 3);
  std::vector<COLORREF> v = {N, N, B, N,  //
                             N, N, B, N,  //
                             N, N, B, N};
  Dbs_FloodFill(v, 4, 3, 1, 1, F);
  const std::vector<COLORREF> attendu = {N, N, B, N,  //
                                         N, F, B, N,  //
                                         N, F, B, N};
  EXPECT_EQ(v, attendu);
  // A start on column 0 changes it; a whole large board fills without
  // overflowing the stack.
  Dbs_FloodFill(v, 4, 3, 0, 2, F);
  EXPECT_EQ(v[8], F);
  std::vector<COLORREF> grand(std::size_t(2000) * 1500, N);
  Dbs_FloodFill(grand, 2000, 1500, 1000, 700, F);
  EXPECT_EQ(grand[std::size_t(1499) * 2000 + 1999], F);
  EXPECT_EQ(grand[5], N);  // row 0
}

class PleinEcranCalque : public document::DocumentTest {};

TEST_F(PleinEcranCalque, LesFormesArriventAuCalqueEnCouleurComplementaire) {
  TCalque c("a");
  EXPECT_TRUE(Ajouter_la_forme_au_calque(&c, TCSD_line, TPoint{100, 200}, TPoint{1100, 700}, RGB(255, 255, 255)));
  ASSERT_EQ(c.count(), 1);
  auto* l = dynamic_cast<Tforme_dessin*>(c.at(0));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->couleur_pinceau, RGB(0, 0, 0));  // white on the board, black in the drawing
  EXPECT_NEAR(l->rect.left, 100, 10);  // the pen widens the bounds a little
  EXPECT_NEAR(l->rect.top, 200, 10);
  EXPECT_NEAR(l->rect.right, 1100, 10);
  EXPECT_NEAR(l->rect.bottom, 700, 10);
  // The ellipse is the one the board shows: inscribed in the two points'
  // rectangle, whichever way it was drawn.
  EXPECT_TRUE(Ajouter_la_forme_au_calque(&c, TCSD_ellipse, TPoint{3000, 2000}, TPoint{1000, 1000}, RGB(0, 0, 255)));
  auto* e = dynamic_cast<Tforme_dessin*>(c.at(1));
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->rect.left, 1000, 10);
  EXPECT_NEAR(e->rect.top, 1000, 10);
  EXPECT_NEAR(e->rect.right, 3000, 10);
  EXPECT_NEAR(e->rect.bottom, 2000, 10);
  // Stars and fills stay on the board.
  EXPECT_FALSE(Ajouter_la_forme_au_calque(&c, TCSD_polygon, TPoint{0, 0}, TPoint{10, 10}, 0));
  EXPECT_FALSE(Ajouter_la_forme_au_calque(&c, TCSD_Arrow, TPoint{0, 0}, TPoint{10, 10}, 0));
  EXPECT_EQ(c.count(), 2);
}

// The real windows: the tool chosen in the column, two presses on the board
// add a line to the active layer, "Copier" leaves a bitmap on the
// clipboard, and the close button hides the five windows.
class PleinEcranFenetres : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 1200, 800, false, false, nullptr, -1);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    fenetre.reset(d);
  }
  void TearDown() override {
    for (TWinbase* w : {static_cast<TWinbase*>(Window_rozo), static_cast<TWinbase*>(Window_stat),
                        static_cast<TWinbase*>(Window_tool), static_cast<TWinbase*>(Palette_des_couleurs),
                        static_cast<TWinbase*>(Window_close)})
      if (w != nullptr) DestroyWindow(w->hwindow);
    HWND f = cadre_->hwindow;
    fenetre.release();  // freed with its window
    DestroyWindow(f);
    platform::run_until_idle();
    liste_.reset();
    Disque_window = nullptr;
    FenetreTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
};

TEST_F(PleinEcranFenetres, UneLigneDuTableauArriveAuCalque) {
  Full_Screen_Initialisation(cadre_);
  ASSERT_NE(Window_rozo, nullptr);
  for (TWinbase* w : {static_cast<TWinbase*>(Window_rozo), static_cast<TWinbase*>(Window_close)})
    EXPECT_TRUE(IsWindowVisible(w->hwindow));
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  const std::int32_t avant = c->count();
  const std::int32_t etapes = Disque_window->wmsg.col_dessin->annuler_liste->count();
  SendMessageA(Window_tool->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 100));  // row 1: the line
  EXPECT_EQ(Window_tool->case_de_dessin, TCSD_line);
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
  SendMessageA(Window_rozo->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(150, 120));
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
  ASSERT_EQ(c->count(), avant + 1);
  // The shape added to the document is one undo step.
  EXPECT_EQ(Disque_window->wmsg.col_dessin->annuler_liste->count(), etapes + 1);
  auto* l = dynamic_cast<Tforme_dessin*>(c->at(c->count() - 1));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->couleur_pinceau, RGB(0, 0, 0));  // drawn in white
  EXPECT_GT(l->rect.right - l->rect.left, 0);
  // The press at y 500 chooses no tool: the board then ignores the mouse.
  SendMessageA(Window_tool->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 500));
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 90));
  EXPECT_EQ(c->count(), avant + 1);
  EXPECT_EQ(Disque_window->wmsg.col_dessin->annuler_liste->count(), etapes + 1);
  // "Copier": the board as a bitmap on the clipboard.
  EXPECT_TRUE(Window_tool->Copier());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  SendMessageA(Window_close->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  for (TWinbase* w : {static_cast<TWinbase*>(Window_rozo), static_cast<TWinbase*>(Window_stat),
                      static_cast<TWinbase*>(Window_tool), static_cast<TWinbase*>(Palette_des_couleurs),
                      static_cast<TWinbase*>(Window_close)})
    EXPECT_FALSE(IsWindowVisible(w->hwindow));
}

// A tool chosen while a shape is under way starts afresh: the next press on
// the board is the new tool's first point, not the end of a shape begun
// with the previous tool.
TEST_F(PleinEcranFenetres, ChoosingAToolEndsTheShapeUnderWay) {
  Full_Screen_Initialisation(cadre_);
  ASSERT_NE(Window_rozo, nullptr);
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  const std::int32_t avant = c->count();
  SendMessageA(Window_tool->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 100));  // the line
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
  SendMessageA(Window_rozo->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(120, 90));
  SendMessageA(Window_tool->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 150));  // the rectangle
  EXPECT_EQ(Window_tool->case_de_dessin, TCSD_rectangle);
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 120));
  EXPECT_EQ(c->count(), avant) << "the press after the change of tool finished a shape";
  SendMessageA(Window_rozo->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(250, 200));
  SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 200));
  EXPECT_EQ(c->count(), avant + 1);
}

// The Shift and Ctrl fills show the wait cursor while they work and put
// the cursor shown before them back; the plain fill is the system's and
// shows none. Each fill changes the board under the press.
struct FormesDuPointeur {
  static inline std::vector<platform::display::SystemCursor> vues;
  static void noter(platform::display::SystemCursor s) { vues.push_back(s); }
  FormesDuPointeur() {
    vues.clear();
    platform::display::set_cursor_shape_listener(&noter);
  }
  ~FormesDuPointeur() { platform::display::set_cursor_shape_listener(nullptr); }
};

TEST_F(PleinEcranFenetres, ShiftAndCtrlFillsShowTheWaitCursorAndPutThePreviousOneBack) {
  using platform::display::SystemCursor;
  GetSystemMetrics(SM_CXSCREEN);  // the window manager running: cursors are shown
  Full_Screen_Initialisation(cadre_);
  ASSERT_NE(Window_rozo, nullptr);
  SendMessageA(Window_tool->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 30));  // row 0: the fill
  ASSERT_EQ(Window_tool->case_de_dessin, TCSD_Arrow);
  const struct {
    int touche;  // 0: none
    COLORREF couleur;
    bool attente;
  } cas[] = {{VK_SHIFT, RGB(255, 255, 255), true}, {VK_CONTROL, RGB(255, 0, 0), true}, {0, RGB(0, 0, 255), false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touche);
    Palette_des_couleurs->une_couleur = c.couleur;
    if (c.touche != 0) platform::key_down(c.touche);
    platform::run_until_idle();  // the board painted, the key down when the press comes
    HDC dc = GetDC(Window_rozo->hwindow);
    const COLORREF avant = GetPixel(dc, 60, 40);
    ReleaseDC(Window_rozo->hwindow, dc);
    Screen->SetCursor(crCross);
    {
      FormesDuPointeur f;
      SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 40));
      const bool attente = std::find(FormesDuPointeur::vues.begin(), FormesDuPointeur::vues.end(),
                                     SystemCursor::wait) != FormesDuPointeur::vues.end();
      EXPECT_EQ(attente, c.attente);
      if (c.attente) {
        ASSERT_FALSE(FormesDuPointeur::vues.empty());
        EXPECT_EQ(FormesDuPointeur::vues.back(), SystemCursor::cross) << "the cursor before the fill comes back";
      }
    }
    EXPECT_EQ(Screen->Cursor(), crCross);
    if (c.touche != 0) platform::key_up(c.touche);
    platform::run_until_idle();
    dc = GetDC(Window_rozo->hwindow);
    EXPECT_NE(GetPixel(dc, 60, 40), avant) << "the fill changed the board";
    ReleaseDC(Window_rozo->hwindow, dc);
  }
  Screen->SetCursor(crDefault);
}

// The board's copy read back as another program would, under a virtual X
// server: xclip gives the clipboard's PNG and ImageMagick's identify reads
// a picture of the board's size from it.
class TableauDansLeBureau : public PleinEcranFenetres {
 public:
  void Executer() {
    SetUp();
    Corps();
    TearDown();
  }

 private:
  void TestBody() override {}
  void Corps() {
    ASSERT_TRUE(platform::display::x_clipboard_available());
    Full_Screen_Initialisation(cadre_);
    ASSERT_NE(Window_rozo, nullptr);
    SendMessageA(Window_tool->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 160));  // row 2: the rectangle
    SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    SendMessageA(Window_rozo->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(200, 140));
    SendMessageA(Window_rozo->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 140));
    ASSERT_TRUE(Window_tool->Copier());
    RECT r{0, 0, 0, 0};
    GetClientRect(Window_rozo->hwindow, &r);
    std::string png;
    ASSERT_EQ(test_support::run_program({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"}, {}, 30, &png), 0);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const std::string dossier = test_support::fresh_folder("zizire-tableau");
    ASSERT_FALSE(dossier.empty());
    {
      std::ofstream f(dossier + "/tableau.png", std::ios::binary);
      f << png;
    }
    std::string sortie;
    ASSERT_EQ(test_support::run_program({"identify", "-format", "%m %w %h", dossier + "/tableau.png"}, {}, 30, &sortie),
              0)
        << sortie;
    EXPECT_EQ(sortie, "PNG " + std::to_string(r.right) + " " + std::to_string(r.bottom));
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
  }
};

CHILD_TEST(PleinEcranBureau, XChild) { TableauDansLeBureau().Executer(); }

TEST(PleinEcranBureau, TheBoardCopiedReadsBackThroughXclipAndIdentify) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_TOOL("xclip");
  REQUIRE_TOOL("identify");
  const std::string dossier = test_support::fresh_folder("zizire-plein-ecran-bureau");
  ASSERT_FALSE(dossier.empty());
  {
    std::ofstream f(dossier + "/lsan.supp", std::ios::binary);
    f << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  }
  const int rc = test_support::run_child(
      {"xvfb-run", "-a"}, "PleinEcranBureau.XChild",
      {{"ZIZIRE_BACKEND", "sdl"}, {"LSAN_OPTIONS", "suppressions=" + dossier + "/lsan.supp"}}, dossier);
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
  EXPECT_EQ(rc, 0);
}

}  // namespace
