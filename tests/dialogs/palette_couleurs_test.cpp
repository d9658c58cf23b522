// The colour palette window: its cells as they are painted and found under
// the mouse at every rotation, the rotation buttons, the counting text, and
// a click, a right click and a drop reaching the drawing through the
// drawing window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/aide_mini.h"
#include "dialogs/wcouleur.h"
#include "foundation/trec_pref.h"  // "Activer les timers"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // DocumentTest, carre
#include "model/tforme_color.h"      // brosse_courante, couleur_pinceau_courante
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"
#include "framework/window_list.h"
#include "view/disque_window.h"
#include "view/outil_dessin.h"   // Toutil_ligne
#include "view/outil_palette.h"  // TOutilWindow: the click-by-click switch
#include "view/panneaux_state.h"  // wpanel_layer

namespace {

constexpr COLORREF kRangee0[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                   0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

TEST(PaletteDesCouleurs, EveryCellIsFoundWhereItIsPaintedAtEveryRotation) {
  for (std::int32_t posi = -16; posi <= 15; ++posi)
    for (std::int32_t r = 0; r < 8; ++r)
      for (std::int32_t c = 0; c < 16; ++c) {
        const std::int32_t L = Gauche_de_la_cellule(posi, r, c);
        // The colour under x is read 2 pixels left of the painted cell.
        for (std::int32_t dx : {0, 11})
          ASSERT_EQ(Index_sous_x(L + dx, posi), 16 * r + c) << "rotation " << posi << " row " << r << " col " << c;
      }
  // Rotation 0 shows row 0 first, from x 60; one "-" puts row 7 first.
  for (std::int32_t c = 0; c < 16; ++c) EXPECT_EQ(Gauche_de_la_cellule(0, 0, c), 60 + 14 * c);
  EXPECT_EQ(Slot_de_la_rangee(1, 7), 0);
}

TEST(PaletteDesCouleurs, PlusAndMinusWrapRound) {
  std::int32_t p = 0;
  for (int i = 0; i < 16; ++i) p = Scroll_plus(p);
  EXPECT_EQ(p, -16) << "-16 is allowed";
  EXPECT_EQ(Scroll_plus(p), 0) << "17 clicks on + come back to 0";
  EXPECT_EQ(Scroll_moins(15), 0);
  EXPECT_EQ(Scroll_moins(3), 4);
}

TEST(PaletteDesCouleurs, TheCountTextFollowsTheStatusLineWidth) {
  const Tcompte_de_couleur n{3, 2, 7};
  EXPECT_EQ(Texte_du_compte(n, 1219), "");
  EXPECT_EQ(Texte_du_compte(n, 1220), "3 élément(s) de cette couleur de filet ");
  EXPECT_EQ(Texte_du_compte(n, 1320), "3 élément(s) de cette couleur de filet , de remplissage = 2");
  EXPECT_EQ(Texte_du_compte(n, 1560), "3 élément(s) de cette couleur de filet , de remplissage = 2 aucun =  7");
}

// A drawing window over a drawing with one selected square, and the strip
// made as the frame makes it (here inside the drawing window, which is
// also the owner the drops go to).
class PaletteFenetre : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    Disque_window_Aide = false;
    brosse_ = brosse_courante.lbColor;
    pinceau_ = couleur_pinceau_courante;
    auto* d = new TDisque_window();  // freed by the framework with its window
    // After the window, which takes the stroke colour from the settings.
    brosse_courante.lbColor = 0x123456;
    couleur_pinceau_courante = 0x654321;
    d->wmsg.col_dessin = new tcol_plan();
    cadre_ = std::make_unique<Twindow>(nullptr, "cadre", 0, 0, 1200, 700, false, false, nullptr, -1);
    d->Creer_la_fenetre(cadre_.get());
    MoveWindow(d->hwindow, 0, 0, 1200, 600, TRUE);
    ShowWindow(d->hwindow, SW_SHOW);
    Disque_window = d;
    TCalque* c = d->wmsg.col_dessin->calque(0);
    c->metalist::insert(document::carre(1500, 1500, 2000, RGB(60, 90, 220)));
    c->select_dernier();
    palette_ = new Twindow_Color(d, "Color Window");  // freed with its window
    MoveWindow(palette_->hwindow, 0, 580, 1000, 16, TRUE);
    RedrawWindow(palette_->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  void TearDown() override {
    cadre_.reset();
    Disque_window = nullptr;
    brosse_courante.lbColor = brosse_;
    couleur_pinceau_courante = pinceau_;
    platform::reset_window_manager();
    app_.reset();
    DocumentTest::TearDown();
  }
  void clic(UINT bas, UINT haut, std::int32_t x, std::int32_t y_haut = 8) {
    SendMessageA(palette_->hwindow, bas, 0, MAKELPARAM(x, 8));
    SendMessageA(palette_->hwindow, haut, 0, MAKELPARAM(std::uint16_t(x), std::uint16_t(std::int16_t(y_haut))));
  }
  TForme* carre() { return Disque_window->wmsg.col_dessin->calque(0)->forme(0); }
  std::int32_t etapes() { return Disque_window->wmsg.col_dessin->annuler_liste->count(); }

  std::unique_ptr<TListe_des_fenetres> app_;
  std::unique_ptr<Twindow> cadre_;
  Twindow_Color* palette_ = nullptr;
  COLORREF brosse_ = 0, pinceau_ = 0;
};

TEST_F(PaletteFenetre, ShowsRowZeroFromX60AtRotationZero) {
  HDC dc = GetDC(palette_->hwindow);
  UpdateWindow(palette_->hwindow);
  RedrawWindow(palette_->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  for (std::int32_t c = 0; c < 16; ++c)
    EXPECT_EQ(GetPixel(dc, 60 + 14 * c + 7, 9), kRangee0[c]) << "cell " << c;
  ReleaseDC(palette_->hwindow, dc);
}

TEST_F(PaletteFenetre, LeftFillsRightOutlinesEachOneUndoStep) {
  const std::int32_t avant = etapes();
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 60 + 14 * 12 + 7);  // red
  EXPECT_EQ(carre()->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(brosse_courante.lbColor, 0x0000FFu);
  EXPECT_EQ(etapes(), avant + 1);
  clic(WM_RBUTTONDOWN, WM_RBUTTONUP, 60 + 14 * 9 + 7);  // blue
  EXPECT_EQ(carre()->couleur_pinceau, 0xFF0000u);
  EXPECT_EQ(carre()->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(etapes(), avant + 2);
}

// While the line tool draws click by click, a left click on a cell gives
// the line colour; otherwise the fill colour.
TEST_F(PaletteFenetre, InClickByClickLineModeALeftClickGivesTheLineColour) {
  auto outils = std::make_unique<TOutilWindow>(Disque_window);
  outils->check_clic_by_clic = true;
  for (auto& t : outils->col)
    if (dynamic_cast<Toutil_ligne*>(t.get()) != nullptr) outils->Set_actif(t.get());
  ASSERT_NE(dynamic_cast<Toutil_ligne*>(outils->actif), nullptr);
  TOutilWindow* palette = outils.get();
  std::unique_ptr<Ttool_drawing> avant = std::move(Disque_window->window_outils);
  Disque_window->window_outils = std::move(outils);
  const COLORREF fond = carre()->brush1.lbColor;
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 60 + 14 * 12 + 7);  // red
  EXPECT_EQ(carre()->couleur_pinceau, 0x0000FFu);
  EXPECT_EQ(couleur_pinceau_courante, 0x0000FFu);
  EXPECT_EQ(carre()->brush1.lbColor, fond);
  palette->check_clic_by_clic = false;
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 60 + 14 * 9 + 7);  // blue
  EXPECT_EQ(carre()->brush1.lbColor, 0xFF0000u);
  EXPECT_EQ(carre()->couleur_pinceau, 0x0000FFu);
  Disque_window->window_outils = std::move(avant);
}

// The current fill colour's cell shows an ellipse, the current line
// colour's a cross; a colour that is both shows the ellipse only.
TEST_F(PaletteFenetre, TheCurrentColoursAreMarkedAndTheFillMarkWins) {
  const std::int32_t rouge = 60 + 14 * 12, bleu = 60 + 14 * 9;
  auto peindre_et_lire = [&](std::int32_t x, std::int32_t y) {
    RedrawWindow(palette_->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(palette_->hwindow);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(palette_->hwindow, dc);
    return c;
  };
  brosse_courante.lbColor = 0x0000FF;
  couleur_pinceau_courante = 0x0000FF;
  EXPECT_EQ(peindre_et_lire(rouge + 7, 8), 0xFFFF00u) << "the ellipse";
  EXPECT_EQ(peindre_et_lire(rouge + 3, 7), 0x0000FFu) << "no cross";
  couleur_pinceau_courante = 0xFF0000;
  EXPECT_EQ(peindre_et_lire(bleu + 3, 7), 0x00FFFFu) << "the cross's arm";
  EXPECT_EQ(peindre_et_lire(bleu + 7, 11), 0x00FFFFu) << "the cross's upright";
  EXPECT_EQ(peindre_et_lire(rouge + 7, 8), 0xFFFF00u);
}

TEST_F(PaletteFenetre, TheRotationButtonsTurnTheGroups) {
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 20);  // "-", the second button
  EXPECT_EQ(palette_->posi_scroll, 1);
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 4);  // "+"
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 4);
  EXPECT_EQ(palette_->posi_scroll, -1);
}

TEST_F(PaletteFenetre, AHueFieldPressTurnsTheGroupsAndItsReleaseFillsTheDxfButtonOnlyOpensItsList) {
  // 1004 wide: the last cell that fits ends at 970 and the rotation zone
  // (972..973) lies left of the DXF list's button (974..983).
  MoveWindow(palette_->hwindow, 0, 580, 1004, 16, TRUE);
  RedrawWindow(palette_->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_EQ(palette_->maximum_line_width, 972);
  HDC dc = GetDC(palette_->hwindow);
  const COLORREF teinte = GetPixel(dc, 972, 8);
  ReleaseDC(palette_->hwindow, dc);
  const COLORREF avant = carre()->brush1.lbColor;
  ASSERT_NE(teinte, avant);

  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 978);
  EXPECT_NE(palette_->palette_original, nullptr);
  EXPECT_EQ(carre()->brush1.lbColor, avant) << "the list's button colours nothing";
  EXPECT_EQ(palette_->posi_scroll, 0);

  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 972);
  EXPECT_EQ(palette_->posi_scroll, 4);
  EXPECT_EQ(carre()->brush1.lbColor, teinte);

  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 978);  // closes the list again
  EXPECT_EQ(palette_->palette_original, nullptr);
}

TEST_F(PaletteFenetre, ADropOnNoElementChangesNothing) {
  const std::int32_t avant = etapes();
  // Released 500 pixels above the strip, far from the square.
  clic(WM_LBUTTONDOWN, WM_LBUTTONUP, 60 + 14 * 12 + 7, -500);
  EXPECT_EQ(carre()->brush1.lbColor, COLORREF(RGB(60, 90, 220)));
  EXPECT_EQ(etapes(), avant);
}

// A picker closed from its own system menu leaves its menu item unchecked,
// whether it tells the strip (the circular, square, rectangle and rainbow
// pickers) or not (the CMYK picker).
TEST_F(PaletteFenetre, APickerClosedFromItsSystemMenuUnchecksItsItem) {
  const struct {
    UINT id;
    TWinbase* Twindow_Color::*ref;
  } cas[] = {{897, &Twindow_Color::Rolling_color_picker},
             {898, &Twindow_Color::Triangle_color_picker},
             {899, &Twindow_Color::Rectangle_color_picker},
             {9194, &Twindow_Color::Arc_en_ciel_color_picker},
             {9327, &Twindow_Color::CMYK_color_picker}};
  HMENU menu = CreateMenu();
  for (const auto& c : cas) AppendMenuA(menu, MF_STRING, c.id, "palette");
  const HMENU avant = Disque_window->un_menu;
  Disque_window->un_menu = menu;
  for (const auto& c : cas) {
    SendMessageA(palette_->hwindow, WM_COMMAND, WPARAM(c.id), 0);
    ASSERT_NE(palette_->*c.ref, nullptr) << c.id;
    EXPECT_EQ(GetMenuState(menu, c.id, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED)) << c.id;
    SendMessageA((palette_->*c.ref)->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    EXPECT_EQ(palette_->*c.ref, nullptr) << c.id;
    EXPECT_EQ(GetMenuState(menu, c.id, MF_BYCOMMAND) & MF_CHECKED, 0u) << c.id;
  }
  Disque_window->un_menu = avant;
  DestroyMenu(menu);
}

// The palette's tick explains the layer panel while the pointer rests on
// it, and hides the strip once the pointer is on the drawing.
TEST_F(PaletteFenetre, TheTickExplainsTheLayerPanelUnderThePointer) {
  Twindow calques(nullptr, "calques", 1100, 100, 80, 200, false, false, nullptr, -1);
  ShowWindow(calques.hwindow, SW_SHOW);
  SetWindowPos(calques.hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  wpanel_layer = &calques;
  SetCursorPos(1140, 200);
  SendMessageA(palette_->hwindow, WM_TIMER, 100, 0);
  ASSERT_NE(Aide_mini, nullptr);
  EXPECT_TRUE(IsWindowVisible(Aide_mini->hwindow));
  EXPECT_EQ(Aide_mini->quelle_ligne_afficher, 1);
  // Over the drawing window's bottom: its width less 16, 44 pixels and a
  // scroll bar's height above its bottom edge, 45 high.
  RECT d{}, a{};
  GetWindowRect(Disque_window->hwindow, &d);
  GetWindowRect(Aide_mini->hwindow, &a);
  EXPECT_EQ(a.left, d.left);
  EXPECT_EQ(a.top, d.bottom - 44 - GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_EQ(a.right - a.left, d.right - d.left - 16);
  EXPECT_EQ(a.bottom - a.top, 45);
  SetCursorPos(500, 300);
  SendMessageA(palette_->hwindow, WM_TIMER, 100, 0);
  EXPECT_FALSE(IsWindowVisible(Aide_mini->hwindow));
  wpanel_layer = nullptr;
  DestroyWindow(Aide_mini->hwindow);
}

// The explanations are off with their setting at 0 or a drawing window of
// 960 pixels or less; the tick still animates the palette's square.
TEST_F(PaletteFenetre, NoExplanationWithTheSettingOffOrANarrowDrawingButTheSquareStillTurns) {
  Twindow calques(nullptr, "calques", 1100, 100, 80, 200, false, false, nullptr, -1);
  ShowWindow(calques.hwindow, SW_SHOW);
  SetWindowPos(calques.hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  wpanel_layer = &calques;
  const auto timers = trec_pref.bool_check_activer_les_timers;
  trec_pref.bool_check_activer_les_timers = -1;
  const char* const cle = "Voulez-vous afficher les explications ?";
  const struct {
    std::int32_t reglage, largeur;
    bool montre;
  } cas[] = {{0, 1200, false}, {1, 960, false}, {1, 961, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.largeur);
    RegWritePrivateProfileInt("Zizire N°15", cle, c.reglage);
    // The client width the tick reads (the scroll bars come and go with
    // the size, hence a few tries).
    RECT r{}, w{};
    for (int essai = 0; essai < 4; ++essai) {
      GetClientRect(Disque_window->hwindow, &r);
      GetWindowRect(Disque_window->hwindow, &w);
      if (r.right - r.left == c.largeur) break;
      MoveWindow(Disque_window->hwindow, 0, 0, w.right - w.left + c.largeur - (r.right - r.left), 600, TRUE);
    }
    ASSERT_EQ(r.right - r.left, c.largeur);
    if (Aide_mini != nullptr) ShowWindow(Aide_mini->hwindow, SW_HIDE);
    SetCursorPos(1140, 200);
    const std::int32_t phase = palette_->mod_timer;
    SendMessageA(palette_->hwindow, WM_TIMER, 100, 0);
    UpdateWindow(palette_->hwindow);
    EXPECT_EQ(Aide_mini != nullptr && IsWindowVisible(Aide_mini->hwindow), c.montre);
    EXPECT_NE(palette_->mod_timer, phase) << "the square turns at every tick";
  }
  RegWritePrivateProfileInt("Zizire N°15", cle, 1);
  trec_pref.bool_check_activer_les_timers = timers;
  wpanel_layer = nullptr;
  if (Aide_mini != nullptr) DestroyWindow(Aide_mini->hwindow);
}

}  // namespace
