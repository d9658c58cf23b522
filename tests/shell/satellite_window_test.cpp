// The overview navigator over a real drawing window of the headless back
// end: its zoom choices, ghost rectangle, click zoom, shapes added by the
// keys, paint, menu commands and the drawing window's command 886.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>  // the decimal separator saved and put back
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/relation.h"  // coefficient_calibrer
#include "foundation/uregedit.h"
#include "foundation/wutil.h"  // sDecimal
#include "framework/fenetres_du_shell.h"  // the help windows over the drawing window
#include "platform/gdi/gdi.h"             // the ghost drawn into a bitmap
#include "platform/win/win.h"
#include "model/calque.h"
#include "platform/win/modal_loop.h"  // script_answer: the pop-up menu
#include "platform/win/open_menu.h"   // menu_popup_menu
#include "platform/win/menus.h"       // GetMenuState
#include "platform/system/registry.h"  // the image editors' keys
#include "shell/unit_status.h"
#include "view/outil_vue.h"
#include "view/outils_fixture.h"
#include "view/satellite_window.h"

namespace {

class Satellite : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    Disque_window = fenetre.get();
    window_Status = &status_;
    Incruster_dans_un_des_panneaux = false;
    // The floating overview at (500, 100), away from the drawing window.
    RegWritePrivateProfileInt("Satellite", "Move", 1);
    RegWritePrivateProfileInt("Satellite", "Left side", 500);
    RegWritePrivateProfileInt("Satellite", "Top side", 100);
  }
  void TearDown() override {
    if (Satellite_Window != nullptr) DestroyWindow(Satellite_Window->hwindow);
    window_Status = nullptr;
    Disque_window = nullptr;
    OutilsTest::TearDown();
  }
  TSatellite_Window* ouvrir() {
    auto* s = new TSatellite_Window(nullptr);
    platform::run_until_idle();
    return s;
  }
  // Moves the mouse to the overview's client point p and delivers the move.
  void survoler(TSatellite_Window* s, POINT p) {
    ClientToScreen(s->hwindow, &p);
    platform::mouse_move(p.x, p.y);
    platform::run_until_idle();
  }
  void commande_satellite(TSatellite_Window* s, WPARAM id) {
    SendMessageA(s->hwindow, WM_COMMAND, id, 0);
    platform::run_until_idle();
  }
  Twindow_Status status_;
};

TEST(SatelliteGhost, SizeRulesTruncateTowardZero) {
  const struct {
    TTaux_d_agrandissement taux;
    TPoint p;
    TRect m;
    TRect attendu;
  } cas[] = {
      // W = 1000 + 5000 = 6000, H = -300 + 3000 = 2700.
      {TDAG_fois_normal, {100, 200}, {1000, -300, 5000, 3000}, {-1400, -475, 3100, 1550}},
      {TDAG_fois_trois, {100, 200}, {1000, -300, 5000, 3000}, {-2900, -1150, 6100, 2900}},
      // Negative sums: quarters and halves truncate toward zero, -7 / 4 = -1.
      {TDAG_fois_normal, {0, 0}, {-10, -10, 3, 3}, {1, 1, -3, -3}},
      {TDAG_fois_trois, {0, 0}, {-10, -10, 3, 3}, {3, 3, -7, -7}},
  };
  for (const auto& c : cas) {
    const TRect r = Rectangle_fantome(c.taux, c.p, c.m);
    EXPECT_EQ(std::make_tuple(r.left, r.top, r.right, r.bottom),
              std::make_tuple(c.attendu.left, c.attendu.top, c.attendu.right, c.attendu.bottom))
        << c.taux << " " << c.m.left;
  }
}

TEST_F(Satellite, ZoomChoicesWheelAndStatusText) {
  TSatellite_Window* s = ouvrir();
  ASSERT_NE(s->hwindow, nullptr);
  EXPECT_EQ(Satellite_Window, s);
  EXPECT_EQ(s->Choix_du_zoom, kcz_0_030);
  const struct {
    WPARAM commande;
    TChoix_du_zoom choix;
    double coefficient;
    const char* texte;
  } cas[] = {
      {100, kcz_0_075, 0.075, "Afficher un coefficient de 7%"},
      {150, kcz_0_150, 0.15, "Afficher un coefficient de 15%"},
      {300, kcz_0_300, 0.3, "Afficher un coefficient de 30%"},
      {30, kcz_0_030, 0.03, "Afficher un coefficient de 3%"},
  };
  for (const auto& c : cas) {
    commande_satellite(s, c.commande);
    EXPECT_EQ(s->Choix_du_zoom, c.choix);
    EXPECT_DOUBLE_EQ(s->zoom_coef_satellite, c.coefficient);
    EXPECT_EQ(status_.message, c.texte);
    EXPECT_EQ(RegGetPrivateProfileInt("Satellite", "Zoom", -1), c.choix);
  }
  auto roulette = [&](int delta) {
    TMessage m;
    m.WParam = WPARAM(std::uint32_t(std::uint16_t(std::int16_t(delta))) << 16);
    s->WMMOUSEWHEEL(m);
  };
  roulette(-120);  // down at the smallest: nothing
  EXPECT_EQ(s->Choix_du_zoom, kcz_0_030);
  for (int i = 0; i < 4; ++i) roulette(120);
  EXPECT_EQ(s->Choix_du_zoom, kcz_0_300);  // 3 stays
  status_.message.clear();
  roulette(120);
  EXPECT_EQ(status_.message, "");  // nothing changed, nothing said
  roulette(0);                     // zero steps down
  EXPECT_EQ(s->Choix_du_zoom, kcz_0_150);
  // The next overview starts at the stored choice.
  DestroyWindow(s->hwindow);
  EXPECT_EQ(Satellite_Window, nullptr);
  EXPECT_EQ(ouvrir()->Choix_du_zoom, kcz_0_150);
}

TEST_F(Satellite, AClickZoomsTheDrawingWindowOnTheGhost) {
  TSatellite_Window* s = ouvrir();
  // Without a zoom tool a click changes nothing in the drawing window.
  survoler(s, {150, 100});
  const double zoom = fenetre->wmsg.zoom_coef;
  const TPoint origine = fenetre->wmsg.origine;
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 100));
  EXPECT_EQ(fenetre->wmsg.zoom_coef, zoom);
  EXPECT_EQ(fenetre->wmsg.origine, origine);

  choisir<Toutil_zoom>();
  survoler(s, {150, 100});
  ASSERT_TRUE(s->deja);
  const TRect g = s->rect_before_position;
  // The ghost lies around the cursor: (150 - 80) x 500 twips across.
  EXPECT_LT(g.left, 70 * 500);
  EXPECT_GT(g.right, 70 * 500);
  SendMessageA(s->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 100));
  platform::run_until_idle();
  // The drawing window now shows the ghost: zoom fits it, its corner at the view's origin.
  RECT c;
  GetClientRect(hwnd(), &c);
  const double a_un = 15.0 * coefficient_calibrer;  // twips a pixel at zoom 1
  const double attendu = std::min(c.right * a_un / (g.right - g.left), c.bottom * a_un / (g.bottom - g.top));
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, attendu, 1e-6);
  const double echelle = fenetre->echelle(96);
  EXPECT_NEAR(fenetre->wmsg.origine.x, g.left / echelle, 1);
  EXPECT_NEAR(fenetre->wmsg.origine.y, g.top / echelle, 1);
}

TEST_F(Satellite, ShiftAndCtrlReleasesAddTheGhostArea) {
  TSatellite_Window* s = ouvrir();
  auto relacher = [&](int vk) {
    TMessage m;
    m.WParam = WPARAM(vk);
    s->WMKeyUP(m);
  };
  // Outside the overview nothing is added and the count does not move.
  survoler(s, {-30, -30});
  s->rectangle_coordinate_main = TRect{1000, 2000, 5000, 4000};
  relacher(VK_SHIFT);
  EXPECT_EQ(calque()->count(), 0);
  EXPECT_EQ(s->number_of_position, 1);
  survoler(s, {150, 100});
  // Each addition repaints the overview, which measures the ghost again.
  s->rectangle_coordinate_main = TRect{1000, 2000, 5000, 4000};
  relacher(VK_SHIFT);
  s->rectangle_coordinate_main = TRect{1000, 2000, 5000, 4000};
  relacher(VK_CONTROL);
  ASSERT_EQ(calque()->count(), 2);
  auto* cercle = dynamic_cast<Tforme_dessin*>(calque()->at(0));
  auto* rectangle = dynamic_cast<Tforme_dessin*>(calque()->at(1));
  ASSERT_NE(cercle, nullptr);
  ASSERT_NE(rectangle, nullptr);
  EXPECT_STREQ(cercle->name, "Le cercle \u00f81");
  EXPECT_STREQ(rectangle->name, "La position #2");
  // Centre (3000, 3000), radius min(1000, 2000).
  EXPECT_NEAR(cercle->rect.left, 2000, 30);
  EXPECT_NEAR(cercle->rect.right, 4000, 30);
  EXPECT_NEAR(rectangle->rect.left, 1000, 30);
  EXPECT_NEAR(rectangle->rect.bottom, 4000, 30);
  EXPECT_EQ(s->number_of_position, 3);
  ASSERT_NE(dessin()->annuler_liste, nullptr);
  EXPECT_NE(dessin()->annuler_liste->at(dessin()->annuler_liste->count() - 1)->ce_nom_de_l_element_annuler.find(
                "La position #2"),
            std::string::npos);
}

TEST_F(Satellite, PaintsTheReducedDrawingWithItsCoefficient) {
  scene();
  ppr.Rec_grid.grille_visible = 0;
  trec_pref.bool_radio_affichage_avec_crenelage = -1;  // the GDI path
  TSatellite_Window* s = ouvrir();
  survoler(s, {-30, -30});  // no ghost
  commande_satellite(s, 300);
  s->Redraw(-1);
  platform::run_until_idle();
  // The blue square (1500..5500 twips) at 0.3: 50 twips a pixel, 80 pixels in.
  EXPECT_EQ(platform::window_pixel(s->hwindow, 80 + 70, 20 + 70), RGB(60, 90, 220));
  EXPECT_EQ(platform::window_pixel(s->hwindow, 80 + 20, 20 + 20), RGB(255, 255, 255));
  // The view state borrowed for the paint is given back.
  EXPECT_EQ(fenetre->wmsg.zoom_coef, 0.2);
  EXPECT_EQ(fenetre->wmsg.origine, (TPoint{-10, -10}));
  EXPECT_TRUE(fenetre->show_la_selection);
  // The coefficient in the bottom-left corner: dark text on white.
  RECT c;
  GetClientRect(s->hwindow, &c);
  int texte = 0;
  for (int y = c.bottom - 20; y < c.bottom; ++y)
    for (int x = 0; x < 60; ++x) texte += platform::window_pixel(s->hwindow, x, y) != RGB(255, 255, 255);
  EXPECT_GT(texte, 20);
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
}

TEST_F(Satellite, MenuOptionsAreStoredAndReadAtTheNextOpening) {
  TSatellite_Window* s = ouvrir();
  EXPECT_FALSE(s->afficher_le_cadre_de_la_page);
  platform::script_answer(platform::ScriptedAnswer::menu(TSatellite_Window::kCadre));
  SendMessageA(s->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 50));
  platform::run_until_idle();
  EXPECT_TRUE(s->afficher_le_cadre_de_la_page);
  EXPECT_EQ(RegGetPrivateProfileInt("Satellite", "Show the page position", -1), 1);
  commande_satellite(s, TSatellite_Window::kFoisTrois);
  EXPECT_EQ(RegGetPrivateProfileInt("Satellite", "Taux Agrandissement", -1), 0);
  commande_satellite(s, TSatellite_Window::kFermer);
  EXPECT_EQ(Satellite_Window, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "Satellite", -1), 0);
  s = ouvrir();
  EXPECT_TRUE(s->afficher_le_cadre_de_la_page);
  EXPECT_EQ(s->Taux_d_agrandissement, TDAG_fois_trois);
}

// "Incruster dans un des panneaux" (501) is offered while the element list
// or the undo list is docked, and not for the layer panel alone.
TEST_F(Satellite, TheEmbeddingItemNeedsTheElementOrTheUndoPanel) {
  TSatellite_Window* s = ouvrir();
  const auto offert = [s] {
    bool trouve = false;
    platform::script_answer(platform::ScriptedAnswer::run([&trouve](HWND) {
      if (HMENU m = platform::menu_popup_menu(0)) trouve = GetMenuState(m, TSatellite_Window::kIncruster, MF_BYCOMMAND) != UINT(-1);
    }));
    platform::script_answer(platform::ScriptedAnswer::menu(0));
    SendMessageA(s->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 50));
    platform::run_until_idle();
    return trouve;
  };
  const struct {
    LongBool calques, elements, annuler;
    bool offert;
  } cas[] = {{-1, 0, 0, false}, {0, -1, 0, true}, {0, 0, -1, true}, {0, 0, 0, false}};
  for (const auto& c : cas) {
    fenetre->panel_layer = c.calques;
    fenetre->panel_visible_element = c.elements;
    fenetre->panel_barre_redo_undo = c.annuler;
    EXPECT_EQ(offert(), c.offert) << c.calques << c.elements << c.annuler;
  }
  fenetre->panel_layer = fenetre->panel_visible_element = fenetre->panel_barre_redo_undo = 0;
}

// The pop-up menu as its items read: (id, label) in order.
std::vector<std::pair<UINT, std::string>> lire_le_menu(TSatellite_Window* s) {
  std::vector<std::pair<UINT, std::string>> items;
  platform::script_answer(platform::ScriptedAnswer::run([&items](HWND) {
    if (HMENU m = platform::menu_popup_menu(0))
      for (int i = 0; i < GetMenuItemCount(m); ++i) {
        char texte[128] = {};
        GetMenuStringA(m, UINT(i), texte, sizeof texte, MF_BYPOSITION);
        items.emplace_back(GetMenuItemID(m, i), texte);
      }
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(s->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 50));
  platform::run_until_idle();
  return items;
}

// The coefficients' labels carry the user's decimal separator, and the
// miniature is offered only while one of the image editors is installed,
// " Gimp..." only with GIMP.
TEST_F(Satellite, TheMenuTakesTheUserSeparatorAndOffersTheMiniatureToTheImageEditors) {
  TSatellite_Window* s = ouvrir();
  char separateur_avant[sizeof sDecimal];
  std::memcpy(separateur_avant, sDecimal, sizeof sDecimal);
  const struct {
    const char* separateur;
    const char* cle;  // the editor's "open" command key, or none
    const char* libelle_0_075;
    bool miniature, gimp;
  } cas[] = {
      {",", nullptr, "0,075 %", false, false},
      {".", "Applications\\krita.exe\\shell\\open\\command", "0.075 %", true, false},
      {",", "Directory\\shell\\Browse with RawTherapee\\command", "0,075 %", true, false},
      {",", "PSP5.Image\\shell\\Open\\command", "0,075 %", true, false},
      {",", "GIMP2.alpha\\shell\\open\\command", "0,075 %", true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle != nullptr ? c.cle : "no editor");
    std::strcpy(sDecimal, c.separateur);
    HKEY cle = nullptr;
    if (c.cle != nullptr) {
      ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, c.cle, &cle), ERROR_SUCCESS);
      const char commande[] = "editeur \"%1\"";
      RegSetValueExA(cle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(commande), sizeof commande);
      RegCloseKey(cle);
    }
    const auto items = lire_le_menu(s);
    std::string libelle;
    int miniatures = 0;
    bool gimp = false;
    for (const auto& [id, texte] : items) {
      if (id == 100) libelle = texte;
      if (id == UINT(TSatellite_Window::kBitmap)) {
        ++miniatures;
        gimp = gimp || texte == " Gimp...";
      }
    }
    EXPECT_EQ(libelle, c.libelle_0_075);
    EXPECT_EQ(miniatures, (c.miniature ? 1 : 0) + (c.gimp ? 1 : 0));
    EXPECT_EQ(gimp, c.gimp);
    if (c.cle != nullptr) RegDeleteKeyA(HKEY_CLASSES_ROOT, c.cle);
  }
  std::memcpy(sDecimal, separateur_avant, sizeof sDecimal);
}

TEST_F(Satellite, Command886OpensAndClosesAndCountsBoth) {
  const char* compteur = "Afficher un certain nombre de fois, la fen\u00eatre satellite";
  commande(kCmdSatellite);
  ASSERT_NE(Satellite_Window, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "Satellite", -1), 1);
  commande(kCmdSatellite);
  platform::run_until_idle();
  EXPECT_EQ(Satellite_Window, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "Satellite", -1), 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", compteur, 0), 2);
  // The drawing window's redraw repaints the open overview.
  commande(kCmdSatellite);
  ASSERT_NE(Satellite_Window, nullptr);
  Satellite_Window->arect = TRect{0, 0, 0, 0};
  fenetre->Redraw(-1);
  EXPECT_GT(Satellite_Window->arect.right, 0);
}

// Command 886 embeds the overview in the frame while the setting asks for
// it and any of the docked panels beside the drawing shows; otherwise it
// floats.
TEST_F(Satellite, Command886EmbedsTheOverviewWhileAnyDockedPanelShows) {
  RegWritePrivateProfileInt("Zoom Enable", "Incruster dans un des panneaux", 1);
  LongBool* panneaux[] = {&fenetre->panel_visible_element, &fenetre->panel_barre_redo_undo, &fenetre->panel_layer,
                          &fenetre->panel_perimeter};
  const auto incrustee = [&](int montre) {
    for (int i = 0; i < 4; ++i) *panneaux[i] = i == montre ? -1 : 0;
    commande(kCmdSatellite);
    EXPECT_NE(Satellite_Window, nullptr);
    const bool enfant = Satellite_Window != nullptr &&
                        (DWORD(GetWindowLongA(Satellite_Window->hwindow, GWL_STYLE)) & WS_CHILD) != 0;
    commande(kCmdSatellite);  // closed again
    platform::run_until_idle();
    return enfant;
  };
  for (int montre = 0; montre < 4; ++montre) EXPECT_TRUE(incrustee(montre)) << "panel " << montre;
  EXPECT_FALSE(incrustee(-1));
  RegWritePrivateProfileInt("Zoom Enable", "Incruster dans un des panneaux", 0);
  EXPECT_FALSE(incrustee(0));
  RegWritePrivateProfileInt("Zoom Enable", "Incruster dans un des panneaux", 1);
  for (LongBool* p : panneaux) *p = 0;
  Incruster_dans_un_des_panneaux = false;
}

// "Afficher la grille" (503) switches the grid and its snapping together.
TEST_F(Satellite, TheGridItemSwitchesTheGridAndItsSnapping) {
  TSatellite_Window* s = ouvrir();
  ppr.Rec_grid.grille_visible = 0;
  ppr.Rec_grid.actif = 0;
  for (bool attendu : {true, false}) {
    platform::script_answer(platform::ScriptedAnswer::menu(TSatellite_Window::kGrille));
    SendMessageA(s->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(50, 50));
    platform::run_until_idle();
    EXPECT_EQ(ppr.Rec_grid.grille_visible != 0, attendu);
    EXPECT_EQ(ppr.Rec_grid.actif != 0, attendu);
  }
}

// A window of the test standing for one of the help windows over the
// drawing window.
struct Fenetre_d_aide : TWinbase {
  Fenetre_d_aide(HWND parent, RECT r) : TWinbase(nullptr) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_aide_des_essais";
    RegisterClassA(&wc);
    hwindow = CreateWindowExA(0, wc.lpszClassName, "", (parent != nullptr ? WS_CHILD : WS_POPUP) | WS_VISIBLE,
                              r.left, r.top, r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr);
  }
  ~Fenetre_d_aide() override {
    DestroyWindow(hwindow);
    hwindow = nullptr;
  }
};

// The hover explanations' strip over the bottom of the drawing window takes
// its height off the ghost; hidden, it takes nothing.
TEST_F(Satellite, TheGhostLeavesOutTheHoverStrip) {
  const TFenetres_du_shell avant = fenetres_du_shell;
  TSatellite_Window* s = ouvrir();
  survoler(s, {150, 100});
  ASSERT_TRUE(s->deja);
  const std::int64_t h0 = std::abs(std::int64_t(s->rect_before_position.bottom) - s->rect_before_position.top);
  RECT c;
  GetClientRect(hwnd(), &c);
  ASSERT_GT(c.bottom, 200);
  Fenetre_d_aide strip(nullptr, RECT{0, 0, 400, 100});
  fenetres_du_shell.aide_mini = [&strip]() -> TWinbase* { return &strip; };
  survoler(s, {151, 100});
  const std::int64_t h1 = std::abs(std::int64_t(s->rect_before_position.bottom) - s->rect_before_position.top);
  // The ghost's height is in proportion to the drawing window's height less
  // the 20 pixels of the overview's origin, on both sides of the centre.
  EXPECT_NEAR(double(h0 - h1), 100.0 * double(h0) / double(c.bottom - 40), 0.01 * double(h0) + 4);
  ShowWindow(strip.hwindow, SW_HIDE);
  survoler(s, {150, 100});
  EXPECT_EQ(std::abs(std::int64_t(s->rect_before_position.bottom) - s->rect_before_position.top), h0);
  fenetres_du_shell = avant;
}

// The ghost drawn on the drawing window leaves the tool help window's
// corner alone while that window shows.
TEST_F(Satellite, TheGhostOnTheDrawingWindowSkipsTheToolHelpWindow) {
  const TFenetres_du_shell avant = fenetres_du_shell;
  RECT c;
  GetClientRect(hwnd(), &c);
  Fenetre_d_aide aide(hwnd(), RECT{c.right - 300, c.bottom - 96, c.right, c.bottom});
  fenetres_du_shell.aide_des_outils = [&aide]() -> TWinbase* { return &aide; };
  // The drawing window's client area in a bitmap, painted white, then the
  // whole of it as a black rectangle.
  HDC ecran = GetDC(hwnd());
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, c.right, c.bottom);
  HGDIOBJ ancien = SelectObject(dc, b);
  auto peindre = [&] {
    PatBlt(dc, 0, 0, c.right, c.bottom, WHITENESS);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    my_rectangle(dc, 0, 0, c.right, c.bottom);
  };
  peindre();
  EXPECT_EQ(GetPixel(dc, c.right - 150, c.bottom - 40), RGB(255, 255, 255)) << "under the help window";
  EXPECT_EQ(GetPixel(dc, c.right - 350, c.bottom - 40), RGB(0, 0, 0)) << "left of it";
  EXPECT_EQ(GetPixel(dc, c.right - 150, c.bottom - 120), RGB(0, 0, 0)) << "above it";
  ShowWindow(aide.hwindow, SW_HIDE);
  peindre();
  EXPECT_EQ(GetPixel(dc, c.right - 150, c.bottom - 40), RGB(0, 0, 0)) << "the help window hidden";
  SelectObject(dc, ancien);
  DeleteObject(b);
  DeleteDC(dc);
  ReleaseDC(hwnd(), ecran);
  fenetres_du_shell = avant;
}

}  // namespace
