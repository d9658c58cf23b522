// The painted tool bar: its check, press and hide messages, what a narrow
// bar paints, the pressed look, the click geometry and the intersection
// count's label.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/toolbar.h"      // Get_color_de_l_interface
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "shell/cadre_window.h"  // cadre_Window
#include "shell/winicon.h"
#include "shell_fixture.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "view/disque_window.h"

namespace {

using shelltest::ShellTest;

constexpr COLORREF kRougeGlyphe = RGB(200, 0, 0);

// A strip of 10 glyphs 15 x 17, all red but the key pixel (0, 0).
HBITMAP bandeau_rouge() {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, 150, 17);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, b);
  HBRUSH rouge = CreateSolidBrush(kRougeGlyphe);
  RECT r{0, 0, 150, 17};
  FillRect(dc, &r, rouge);
  DeleteObject(rouge);
  SetPixel(dc, 0, 0, RGB(255, 0, 255));
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return b;
}

class Winicon : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The bar is a window object of the program: it needs the window list.
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    for (int i = 0; i < 8; ++i) {
      TTBButton b;
      b.iBitmap = i;
      b.idCommand = 500 + i;
      boutons_.push_back(b);
    }
    boutons_[3].fsStyle = kTbStyleSeparateur;  // x: 0 20 40 | 60 70 90 110 130
    parent_ = new Twindow(nullptr, "parent", 0, 0, 900, 100, false, false, nullptr, -1);
  }
  TWinicon* barre(int largeur) {
    TWinicon* b = nullptr;
    HWND h = CreateToolBarBl(parent_, kBarreHaute, bandeau_rouge(), boutons_.data(),
                             std::uint16_t(boutons_.size()), 15, 15, false, b, false);
    MoveWindow(h, 0, 0, largeur, 26, TRUE);
    platform::run_until_idle();
    return b;
  }
  void TearDown() override {
    platform::reset_window_manager();
    liste_.reset();
    ShellTest::TearDown();
  }
  std::unique_ptr<TListe_des_fenetres> liste_;
  std::vector<TTBButton> boutons_;
  Twindow* parent_ = nullptr;
};

TEST_F(Winicon, CheckPressAndHideMessagesAsATable) {
  TWinicon* b = barre(800);
  const struct {
    UINT message;
    WPARAM commande;
    LPARAM drapeau;
    int indice;  // record looked at, -1: none changes
    std::uint8_t etat;
  } cas[] = {
      {WMP_HIDEBUTTON, 999, 0xFFFF, -1, 0},            // absent command: nothing changes
      {WMP_HIDEBUTTON, 501, 0xFFFF, 1, kTbEtatCache},  // hide
      {WMP_HIDEBUTTON, 501, 0, 1, kTbEtatActif},       // shown again, not pressed
      {WMP_PRESSBUTTON, 502, 0xFFFF, 2, kTbEtatPresse},  // press
      {WMP_PRESSBUTTON, 502, 7, 2, kTbEtatActif},        // any other value: enabled
      {WMP_CHECKBUTTON, 504, 0xFFFF, 4, kTbEtatPresse},  // check
      {WMP_CHECKBUTTON, 504, 0x1FFFF, 4, kTbEtatPresse},  // only the low word counts
      {WMP_CHECKBUTTON, 504, 0, 4, kTbEtatActif},
      {WMP_CHECKBUTTON, 504, 0xFFFF, 4, kTbEtatPresse},
      {WMP_HIDEBUTTON, 504, 0, 4, kTbEtatPresse},  // shown: a pressed button stays pressed
  };
  for (const auto& c : cas) {
    const std::vector<TTBButton> avant = boutons_;
    SendMessageA(b->hwindow, c.message, c.commande, c.drapeau);
    for (std::size_t i = 0; i < boutons_.size(); ++i) {
      const std::uint8_t attendu = int(i) == c.indice ? c.etat : avant[i].fsState;
      EXPECT_EQ(boutons_[i].fsState, attendu) << "message " << c.message - WM_USER << " command " << c.commande;
    }
  }
}

TEST_F(Winicon, NarrowBarPaintsOnlyTheButtonsThatFit) {
  // 138 pixels stay free on the right: with 200 pixels, buttons at x 0, 20,
  // 40 and the one at 60 (after the separator at 60: x 70) do not all fit.
  TWinicon* b = barre(200);
  ASSERT_NE(b, nullptr);
  const COLORREF fond = toolbar::Get_color_de_l_interface();
  // A glyph is copied to x + 4; its pixel (6, 6) is red.
  EXPECT_EQ(platform::window_pixel(b->hwindow, 0 + 10, 6), kRougeGlyphe);
  EXPECT_EQ(platform::window_pixel(b->hwindow, 20 + 10, 6), kRougeGlyphe);
  EXPECT_EQ(platform::window_pixel(b->hwindow, 40 + 10, 6), kRougeGlyphe);
  // The separator at 60 fits (60 + 138 < 200) and moves the next button to
  // 70, which does not (70 + 138 >= 200): nothing from there on.
  EXPECT_EQ(platform::window_pixel(b->hwindow, 70 + 10, 6), fond);
  EXPECT_EQ(platform::window_pixel(b->hwindow, 90 + 10, 6), fond);
}

TEST_F(Winicon, PressedButtonGetsTheRoundedBackground) {
  TWinicon* b = barre(800);
  const COLORREF fond = toolbar::Get_color_de_l_interface();
  // Beside the glyph (x + 20, row 10) only the pressed background shows.
  EXPECT_EQ(platform::window_pixel(b->hwindow, 20 + 20, 10), fond);
  SendMessageA(b->hwindow, WMP_PRESSBUTTON, 501, 0xFFFF);
  platform::run_until_idle();
  EXPECT_EQ(platform::window_pixel(b->hwindow, 20 + 20, 10), COLORREF(0x6075F9));
  SendMessageA(b->hwindow, WMP_PRESSBUTTON, 501, 0);
  platform::run_until_idle();
  EXPECT_EQ(platform::window_pixel(b->hwindow, 20 + 20, 10), fond);
}

TEST_F(Winicon, ClicksFindTheButtonUnderThePointer) {
  TWinicon* b = barre(800);
  EXPECT_EQ(b->Commande_sous_le_point(5, 10), 500);
  EXPECT_EQ(b->Commande_sous_le_point(2, 10), 0);     // left of the glyph
  EXPECT_EQ(b->Commande_sous_le_point(25, 10), 501);
  EXPECT_EQ(b->Commande_sous_le_point(65, 10), 0);    // the separator
  EXPECT_EQ(b->Commande_sous_le_point(75, 10), 504);  // after it
  b->HIDEBUTTON(501, 0xFFFF);                          // a hidden button takes no room
  EXPECT_EQ(b->Commande_sous_le_point(25, 10), 502);
}

TEST(WiniconTexte, IntersectionLabel) {
  EXPECT_EQ(Texte_du_nombre_d_intersection(1, false), "Nb d'Intersection:1");
  EXPECT_EQ(Texte_du_nombre_d_intersection(2, false), "Nb d'Intersections:2");
  EXPECT_EQ(Texte_du_nombre_d_intersection(0, false), "Nb d'Intersection:0");
  EXPECT_EQ(Texte_du_nombre_d_intersection(3, true), "Inters:3");
}

}  // namespace

// The lower bar's "Afficher la Sélection" (205) shows by its picture, at
// each selection change, whether the selection's marks show: picture 36
// while they do, 35 while they do not, and the bar paints the new glyph.
using BarreBasse = shelltest::ProgrammeTest;

TEST_F(BarreBasse, TheSelectionButtonsPictureFollowsTheSelectionsMarks) {
  demarrer();
  ASSERT_NE(Winicon_basse, nullptr);
  TTBButton* b = Winicon_basse->Bouton_de_la_commande(205);
  ASSERT_NE(b, nullptr) << "no button 205 on the lower bar";
  // The button's glyph: where it lies on the bar, by the click geometry.
  std::int32_t x = -1;
  for (std::int32_t px = 0; px < 1200 && x < 0; ++px)
    if (Winicon_basse->Commande_sous_le_point(px, 7) == 205) x = px;
  ASSERT_GE(x, 0) << "button 205 is not shown";
  const auto glyphe = [x] {
    std::vector<COLORREF> v;
    for (int dx = 0; dx < 14; ++dx)
      for (int y = 1; y < 14; ++y) v.push_back(platform::window_pixel(Winicon_basse->hwindow, x + dx, y));
    return v;
  };
  const bool avant = Disque_window->show_la_selection;
  Disque_window->wmsg.col_dessin->calque_actif()->metalist::insert(shelltest::rectangle_plein(100, 100, 900, 600, 0xFF));
  std::vector<COLORREF> images[2];
  for (const bool montree : {false, true}) {
    SCOPED_TRACE(montree);
    Disque_window->show_la_selection = montree;
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, montree ? 224 : 220, 0);
    platform::run_until_idle();
    EXPECT_EQ(b->iBitmap, montree ? 36 : 35);
    images[montree] = glyphe();
  }
  EXPECT_NE(images[0], images[1]) << "both pictures paint the same glyph";
  Disque_window->show_la_selection = avant;
}

// A press on the upper bar beside its buttons drags the whole main frame,
// its size kept; the release ends the drag.
TEST_F(BarreBasse, APressBesideTheButtonsDragsTheFrame) {
  demarrer();
  ASSERT_NE(Winicon_haute, nullptr);
  HWND barre = Winicon_haute->hwindow;
  RECT client;
  GetClientRect(barre, &client);
  const int x = client.right - 20, y = client.bottom / 2;
  ASSERT_EQ(Winicon_haute->Commande_sous_le_point(x, y), 0) << "a button lies there";
  RECT avant;
  GetWindowRect(cadre_Window->hwindow, &avant);
  POINT p{x, y};
  ClientToScreen(barre, &p);
  SetCursorPos(p.x, p.y);
  platform::run_until_idle();
  SendMessageA(barre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SetCursorPos(p.x + 30, p.y + 20);
  platform::run_until_idle();
  RECT pendant;
  GetWindowRect(cadre_Window->hwindow, &pendant);
  EXPECT_EQ(pendant.left, avant.left + 30);
  EXPECT_EQ(pendant.top, avant.top + 20);
  EXPECT_EQ(pendant.right - pendant.left, avant.right - avant.left);
  EXPECT_EQ(pendant.bottom - pendant.top, avant.bottom - avant.top);
  SendMessageA(barre, WM_LBUTTONUP, 0, MAKELPARAM(x + 30, y + 20));
  SetCursorPos(p.x + 80, p.y + 60);
  platform::run_until_idle();
  RECT apres;
  GetWindowRect(cadre_Window->hwindow, &apres);
  EXPECT_EQ(apres.left, pendant.left);
  EXPECT_EQ(apres.top, pendant.top);
}

// The layer button of the upper bar stays down while the layer window is
// open, through the selection refreshes that show the bar's buttons again.
TEST_F(BarreBasse, TheLayerButtonStaysDownThroughSelectionChanges) {
  demarrer();
  ASSERT_NE(Winicon_haute, nullptr);
  TTBButton* b = Winicon_haute->Bouton_de_la_commande(513);
  ASSERT_NE(b, nullptr) << "no layer button on the upper bar";
  // A frame wide enough for the refresh to show the layer button.
  MoveWindow(cadre_Window->hwindow, 0, 0, 1400, 900, TRUE);
  platform::run_until_idle();
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 513, 0);
  platform::run_until_idle();
  EXPECT_EQ(b->fsState, kTbEtatPresse);
  Disque_window->Selection_changer(true, T_afficher, T_Set_dirty);
  platform::run_until_idle();
  EXPECT_EQ(b->fsState, kTbEtatPresse);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 513, 0);
  platform::run_until_idle();
  EXPECT_EQ(b->fsState, kTbEtatActif);
}
