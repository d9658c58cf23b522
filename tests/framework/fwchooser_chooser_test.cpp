// The pop-up colour chooser: how it opens from the settings, what it sends
// its owner (WM_USER+42 chosen, +1029 hovered, +164 closing, +154 ended),
// the entry of a colour by its code, and two golden pictures.

#include <memory>
#include <string>

#include "foundation/uregedit.h"
#include "framework/color_button.h"  // palette_couleurs
#include "framework/color_chooser.h"
#include "framework/dial_edit_forme.h"
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "framework/lec_color.h"
#include "framework/wcontrol.h"
#include "fwchooser_fixture.h"
#include "platform/win/controls.h"  // BN_CLICKED

using namespace fwchooser_test;
using platform::ScriptedAnswer;

namespace {

// Opens chooser windows for owner_, drives them with the messages Windows would send, and reads
// the answers from the log kept by the owner's window class. Settings, palette and colour list are
// shared between tests, so SetUp gives them known values, and TearDown resets the palette and puts
// the list back.
class ChooserTest : public FwChooserTest {
 protected:
  void SetUp() override {
    // The base resets the window manager, so it must run before owner_window creates a window.
    FwChooserTest::SetUp();
    palette_couleurs = palette_couleurs_initiale;
    ecrire("Augmenter", 0);
    ecrire("Palette Popup Color", 0);
    ecrire("Palette Popup Hexadecimal", -1);
    owner_.hwindow = owner_window(0, 0, 600, 500);
    // The list is set aside so that a test sees no names unless it installs its own; the pointer
    // is kept, not a copy of the list.
    noms_ = liste_couleurs_nommees;
    liste_couleurs_nommees = nullptr;
  }
  void TearDown() override {
    palette_couleurs = palette_couleurs_initiale;  // the shared palette as other tests expect it
    liste_couleurs_nommees = noms_;
    FwChooserTest::TearDown();
  }
  static void ecrire(const char* cle, std::int32_t v) { RegWritePrivateProfileInt("Palette", cle, v); }
  // The default of -7 tells a missing value from the 0 and -1 that SetUp writes.
  static std::int32_t lire(const char* cle) { return RegGetPrivateProfileInt("Palette", cle, -7); }

  // The settings decide which picture opens, so tests write them before this call. Pending work is
  // run before the log is cleared, so messages caused by the opening do not count in a test. The
  // tests do not delete the object returned: it ends with its window, and the pointer must not be
  // used after that.
  tw_color_surgissante* ouvrir(bool extended = false) {
    tw_color_surgissante* c = creer_fenetre_surgisante_couleur(&owner_, extended, false);
    run_until_idle();
    recus().clear();
    return c;
  }
  static void clic(HWND h, int x, int y) {
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  static std::string texte(HWND h) {
    char b[64] = {};
    GetWindowTextA(h, b, sizeof b);
    return b;
  }

  TWinbase owner_{nullptr};
  T_Col_Named* noms_ = nullptr;
};

TEST_F(ChooserTest, OpeningFollowsTheSettings) {
  // Each row gives the two settings and the extended flag, then the four flags expected. The
  // extended flag outranks both settings, and Augmenter outranks the mode: with 1 and 2, a plain
  // opening gives the enlarged form and an extended one the wheel.
  const struct {
    int augmenter, mode;
    bool extended;
    bool grow, fine, circle, roue;
  } cases[] = {
      {0, 0, false, false, false, false, false},  // the grid
      {0, 1, false, false, true, false, false},   // divadudidiv field
      {0, 2, false, false, false, true, false},   // circular palette
      {1, 2, false, true, false, false, false},   // the enlarged form wins
      {1, 2, true, false, false, true, true},     // Shift-click: the wheel
      {0, 0, true, false, false, true, true},
  };
  for (const auto& c : cases) {
    ecrire("Augmenter", c.augmenter);
    ecrire("Palette Popup Color", c.mode);
    tw_color_surgissante* ch = ouvrir(c.extended);
    EXPECT_EQ(ch->be_grow, c.grow) << c.augmenter << c.mode << c.extended;
    EXPECT_EQ(ch->be_fine, c.fine) << c.augmenter << c.mode << c.extended;
    EXPECT_EQ(ch->be_circle, c.circle) << c.augmenter << c.mode << c.extended;
    EXPECT_EQ(ch->bool_HLS_Color, c.roue) << c.augmenter << c.mode << c.extended;
    RECT r{};
    GetWindowRect(ch->hwindow, &r);
    EXPECT_EQ(r.bottom - r.top, c.grow ? 344 : 380);
    char classe[64] = {};
    GetClassNameA(ch->hwindow, classe, sizeof classe);
    EXPECT_STREQ(classe, "Zorid_Color_Picker");
    // SetUp stored -1, whose low 24 bits are all set, which is white.
    EXPECT_EQ(texte(ch->window_hexa), "#FFFFFF");  // nothing stored yet
    DestroyWindow(ch->hwindow);
  }
}

TEST_F(ChooserTest, GridClickSendsThePaletteColourOnceAndStoresIt) {
  tw_color_surgissante* ch = ouvrir();
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  // The bottom 20 pixels hold the name strip, so the sixteen rows share the height above it.
  const int h = c.bottom - 20;
  // Column 3, row 10: entry 10 of palette row 3.
  const int x = 3 * c.right / 8 + 4, y = 10 * h / 16 + 3;
  clic(ch->hwindow, x, y);
  const auto choisies = recus_de(WMP_SET_PAINTURE_CONTROL);
  ASSERT_EQ(choisies.size(), 1u);
  EXPECT_EQ(reinterpret_cast<HWND>(choisies[0].wparam), owner_.hwindow);
  EXPECT_EQ(COLORREF(choisies[0].lparam), palette_couleurs[3][10]);
  EXPECT_EQ(lire("Palette Popup Hexadecimal"), std::int32_t(palette_couleurs[3][10]));
  // The click also marks this cell as the one that a typed code will replace.
  EXPECT_EQ(ch->memorisation_couleur_a_definir.x, 3);
  EXPECT_EQ(ch->memorisation_couleur_a_definir.y, 10);
  // A release on the name strip sends nothing.
  recus().clear();
  clic(ch->hwindow, x, c.bottom - 5);
  EXPECT_TRUE(recus_de(WMP_SET_PAINTURE_CONTROL).empty());
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, HoverSendsThePixelColourForPreview) {
  tw_color_surgissante* ch = ouvrir();
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  const int h = c.bottom - 20;
  // Half an eighth of the width and half a sixteenth of the height is the centre of cell 0,0.
  SendMessageA(ch->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(c.right / 16, h / 32));
  const auto survol = recus_de(WMP_ATTRIBUER_UNE_COULEUR);
  ASSERT_FALSE(survol.empty());
  EXPECT_EQ(survol.back().wparam, 0u);
  EXPECT_EQ(COLORREF(survol.back().lparam), palette_couleurs[0][0]);
  EXPECT_EQ(ch->Current_move_color, palette_couleurs[0][0]);
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, HexadecimalCodeDefinesTheCellAndCloses) {
  ecrire("Augmenter", 1);
  tw_color_surgissante* ch = ouvrir();
  ASSERT_TRUE(ch->be_grow);
  ch->memorisation_couleur_a_definir = TPoint{2, 5};
  HWND owner = owner_.hwindow;
  // Copied now because ch cannot be used once the window has closed.
  HWND fenetre = ch->hwindow;

  // Five digits: the error box, and the chooser stays.
  std::string vu;
  // Both answers are queued before the command, because SendMessage does not return while the
  // error box is open. The first reads its caption, the second presses OK.
  platform::script_answer(ScriptedAnswer::run([&](HWND box) {
    char b[256] = {};
    GetWindowTextA(box, b, sizeof b);
    vu = b;
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  SetWindowTextA(ch->window_hexa, "#12AB3");
  SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(kIdDefinir, BN_CLICKED), LPARAM(ch->window_definir));
  EXPECT_EQ(vu, "Zorid-Rozo");
  EXPECT_TRUE(IsWindow(fenetre));
  EXPECT_TRUE(recus_de(WMP_SET_PAINTURE_CONTROL).empty());

  // "12 ab 3F": the digits 12AB3F in order, RGB(18, 171, 63).
  SetWindowTextA(ch->window_hexa, "12 ab 3F");
  // Digits are counted, not characters: this text has eight characters but the six digits needed.
  SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(kIdDefinir, BN_CLICKED), LPARAM(ch->window_definir));
  EXPECT_FALSE(IsWindow(fenetre));
  EXPECT_EQ(palette_couleurs[2][5], RGB(18, 171, 63));
  EXPECT_EQ(lire("Palette Popup Hexadecimal"), std::int32_t(RGB(18, 171, 63)));
  run_until_idle();  // the colour is posted
  const auto choisies = recus_de(WMP_SET_PAINTURE_CONTROL);
  ASSERT_EQ(choisies.size(), 1u);
  EXPECT_EQ(COLORREF(choisies[0].lparam), RGB(18, 171, 63));
  EXPECT_EQ(reinterpret_cast<HWND>(choisies[0].wparam), owner);
  EXPECT_EQ(recus_de(WMP_CHILD_WINDOW_CLOSE).size(), 1u);
  EXPECT_EQ(recus_de(WMP_LOGO_FERMER).size(), 1u);
}

TEST_F(ChooserTest, RgbAndCmykEntriesWriteTheCellAndIgnoreNonNumbers) {
  tw_color_surgissante* ch = ouvrir();
  SendMessageA(ch->hwindow, WM_COMMAND, kMenuDuChoixRectRVB, 0);
  run_until_idle();
  ASSERT_TRUE(ch->be_grow && ch->bool_show_by_rgb);
  EXPECT_TRUE(IsWindowVisible(ch->window_rouge));
  EXPECT_FALSE(IsWindowVisible(ch->window_hexa));
  ch->memorisation_couleur_a_definir = TPoint{1, 1};
  // Kept to show that a refused entry leaves the cell whole, even when red and blue are valid.
  const COLORREF avant = palette_couleurs[1][1];
  const auto definir = [&] {
    SendMessageA(ch->hwindow, WM_COMMAND, MAKEWPARAM(kIdDefinir, BN_CLICKED), LPARAM(ch->window_definir));
  };
  SetWindowTextA(ch->window_rouge, "10");
  SetWindowTextA(ch->window_Vert, "x");
  SetWindowTextA(ch->window_bleu, "30");
  definir();
  EXPECT_EQ(palette_couleurs[1][1], avant);
  // 300 is a number but above 255, and it is refused rather than clamped.
  SetWindowTextA(ch->window_Vert, "300");
  definir();
  EXPECT_EQ(palette_couleurs[1][1], avant);
  SetWindowTextA(ch->window_Vert, "20");
  definir();
  EXPECT_EQ(palette_couleurs[1][1], RGB(10, 20, 30));
  EXPECT_TRUE(IsWindow(ch->hwindow));  // only the hexadecimal code closes

  SendMessageA(ch->hwindow, WM_COMMAND, kMenuDuChoixRectCMJN, 0);
  ch->memorisation_couleur_a_definir = TPoint{1, 2};
  // These are percentages: no cyan leaves red at 255, while full magenta and yellow take green and
  // blue to 0.
  SetWindowTextA(ch->window_Cyan, "0");
  SetWindowTextA(ch->window_magenta, "100");
  SetWindowTextA(ch->window_jaune, "100");
  SetWindowTextA(ch->window_noir, "0");
  definir();
  EXPECT_EQ(palette_couleurs[1][2], RGB(255, 0, 0));
  // The edits show a colour in the three notations.
  ch->Affecter_cette_couleur_au_controle_d_edition(RGB(255, 128, 0));
  EXPECT_EQ(texte(ch->window_hexa), "#FF8000");
  EXPECT_EQ(texte(ch->window_rouge) + "," + texte(ch->window_Vert) + "," + texte(ch->window_bleu), "255,128,0");
  EXPECT_EQ(texte(ch->window_noir), "0");
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, ClosingTellsTheOwnerThenTheObjectEnds) {
  tw_color_surgissante* ch = ouvrir();
  HWND fenetre = ch->hwindow;
  SendMessageA(fenetre, WM_CHAR, VK_ESCAPE, 0);
  EXPECT_FALSE(IsWindow(fenetre));
  // The log is read without running the queue, so both messages must be sent directly during the
  // close, and their order is checked as well as their number.
  ASSERT_EQ(recus().size(), 2u);
  EXPECT_EQ(recus()[0].msg, UINT(WMP_CHILD_WINDOW_CLOSE));
  EXPECT_EQ(recus()[1].msg, UINT(WMP_LOGO_FERMER));

  // ouvrir clears the log, so the count below belongs to this second close alone.
  ch = ouvrir();
  fenetre = ch->hwindow;
  SendMessageA(fenetre, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(fenetre));
  EXPECT_EQ(recus_de(WMP_CHILD_WINDOW_CLOSE).size(), 1u);
}

TEST_F(ChooserTest, RightClickMenuSwitchesPicture) {
  tw_color_surgissante* ch = ouvrir();
  // The menu is modal inside the right-button message, so its answer has to be ready first.
  platform::script_answer(ScriptedAnswer::menu(kMenuDuChoixCirculaire));
  SendMessageA(ch->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(30, 30));
  run_until_idle();
  EXPECT_TRUE(ch->be_circle);
  EXPECT_FALSE(ch->be_grow);
  platform::script_answer(ScriptedAnswer::menu(kMenuDuChoixRoue));
  SendMessageA(ch->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(30, 30));
  run_until_idle();
  EXPECT_TRUE(ch->bool_HLS_Color);
  RECT r{};
  GetWindowRect(ch->hwindow, &r);
  // A wheel opened directly is 380 high; switching to it from the menu resizes the window.
  EXPECT_EQ(r.bottom - r.top, 296);  // fitted, not enlarged
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, WheelLightnessStepsAccumulateAndClamp) {
  double l = 0.5;
  // A notch moves the lightness by 0.1, which a double cannot hold exactly. Five notches from 0.5
  // therefore end just under 1.0 instead of on it, and the sixth is clamped to 1.0. A negative
  // delta lightens.
  for (int i = 0; i < 5; ++i) l = tw_color_surgissante::lumiere_apres_un_cran(l, -120);
  EXPECT_LT(l, 1.0);
  EXPECT_GT(l, 0.99999);
  l = tw_color_surgissante::lumiere_apres_un_cran(l, -120);
  EXPECT_EQ(l, 1.0);
  EXPECT_EQ(tw_color_surgissante::lumiere_apres_un_cran(l, -120), 1.0);
  l = 0.5;
  // Downwards the same rounding leaves a tiny positive rest, so one more notch is needed to reach
  // 0.0.
  for (int i = 0; i < 5; ++i) l = tw_color_surgissante::lumiere_apres_un_cran(l, 120);
  EXPECT_GT(l, 0.0);
  EXPECT_LT(l, 1e-5);
  EXPECT_EQ(tw_color_surgissante::lumiere_apres_un_cran(l, 120), 0.0);
}

TEST_F(ChooserTest, GoldenGridWithNameStrip) {
  T_Col_Named noms;
  noms.Add(new T_color_name("Rouge", RGB(255, 0, 0)));
  noms.Add(new T_color_name("Bleu", RGB(0, 0, 255)));
  liste_couleurs_nommees = &noms;
  tw_color_surgissante* ch = ouvrir();
  // Set by hand, as if the mouse had moved there; it is near Rouge but equal to neither entry.
  ch->Current_move_color = RGB(250, 10, 10);
  // Writing the field repaints nothing, so the window is invalidated and its paint run before the
  // picture is compared.
  InvalidateRect(ch->hwindow, nullptr, FALSE);
  run_until_idle();
  test_support::expect_window_golden(ch->hwindow, "framework/fwchooser_grid");
  DestroyWindow(ch->hwindow);
  // noms is local, so the global must let go of it before the test returns.
  liste_couleurs_nommees = nullptr;
}

TEST_F(ChooserTest, GoldenEnlargedRgbForm) {
  ecrire("Augmenter", 1);
  ecrire("Palette Popup Hexadecimal", std::int32_t(RGB(18, 171, 63)));
  tw_color_surgissante* ch = ouvrir();
  ch->should_be_determinated_by_clic = RGB(18, 171, 63);
  SendMessageA(ch->hwindow, WM_COMMAND, kMenuDuChoixRectHexa, 0);
  run_until_idle();
  EXPECT_EQ(texte(ch->window_hexa), "#12AB3F");
  test_support::expect_window_golden(ch->hwindow, "framework/fwchooser_enlarged_hexa");
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, DivadudidivStripGivesPureHues) {
  ecrire("Palette Popup Color", 1);
  tw_color_surgissante* ch = ouvrir();
  ASSERT_TRUE(ch->be_fine);
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  const int x = c.right / 3;  // a third of the way: hue 120, green
  SendMessageA(ch->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(x, 10));
  // The hue is computed from x, since c.right / 3 drops the remainder and may miss 120 slightly.
  EXPECT_DOUBLE_EQ(ch->teinte_de_reference, x * 360.0 / c.right);
  const auto survol = recus_de(WMP_ATTRIBUER_UNE_COULEUR);
  ASSERT_FALSE(survol.empty());
  EXPECT_EQ(COLORREF(survol.front().lparam), De_ce_point_obtenir_une_couleur_du_spectre(x, c.right));
  recus().clear();
  clic(ch->hwindow, x, 10);
  const auto choisies = recus_de(WMP_SET_PAINTURE_CONTROL);
  ASSERT_EQ(choisies.size(), 1u);
  EXPECT_EQ(COLORREF(choisies[0].lparam), De_ce_point_obtenir_une_couleur_du_spectre(x, c.right));
  EXPECT_EQ(lire("Palette Popup Hexadecimal"), std::int32_t(choisies[0].lparam));
  // Below the strip, the field: the pixel under the mouse.
  run_until_idle();
  recus().clear();
  clic(ch->hwindow, c.right / 2, 100);
  ASSERT_EQ(recus_de(WMP_SET_PAINTURE_CONTROL).size(), 1u);
  // The field's colours are not recomputed here; the message is compared with the colour the
  // chooser recorded for the click.
  EXPECT_EQ(COLORREF(recus_de(WMP_SET_PAINTURE_CONTROL)[0].lparam), ch->should_be_determinated_by_clic);
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, CircularPaletteTurnsWithTheAnimationTimer) {
  ecrire("Palette Popup Color", 2);
  tw_color_surgissante* ch = ouvrir();
  ASSERT_TRUE(ch->be_circle);
  ASSERT_LT(ch->rect_animated.left, ch->rect_animated.right);  // set by the palette's painting
  const int ax = (ch->rect_animated.left + ch->rect_animated.right) / 2;
  const int ay = (ch->rect_animated.top + ch->rect_animated.bottom) / 2;
  // Queued first because the press on the animated area opens this menu.
  platform::script_answer(ScriptedAnswer::menu(300));  // "Dix degrés"
  SendMessageA(ch->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
  run_until_idle();
  EXPECT_TRUE(ch->bool_animated);
  EXPECT_EQ(ch->pas_increment, 10);
  // Each pass moves the clock by 11 ms and handles the timer at once, giving one step of 10; three
  // passes give 30.
  for (int i = 0; i < 3; ++i) {
    platform::advance_clock(11);
    run_until_idle();
  }
  EXPECT_EQ(ch->increment, 30);
  EXPECT_EQ(ch->increment % 10, 0);
  // A second press stops it.
  SendMessageA(ch->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ax, ay));
  const int arrete = ch->increment;
  platform::advance_clock(50);
  run_until_idle();
  EXPECT_FALSE(ch->bool_animated);
  EXPECT_EQ(ch->increment, arrete);
  // A click on the disc sends the colour under the mouse.
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  recus().clear();
  // This is 40 pixels right of the centre of the picture, whose height leaves out the name strip.
  clic(ch->hwindow, c.right / 2 + 40, (c.bottom - 20) / 2);
  ASSERT_EQ(recus_de(WMP_SET_PAINTURE_CONTROL).size(), 1u);
  EXPECT_NE(COLORREF(recus_de(WMP_SET_PAINTURE_CONTROL)[0].lparam), 0xFFFFFFu);
  // A release on the name strip below the picture sends nothing.
  recus().clear();
  clic(ch->hwindow, c.right / 2, c.bottom - 5);
  EXPECT_TRUE(recus_de(WMP_SET_PAINTURE_CONTROL).empty());
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, WheelClickSendsTheColourSeenOnlyInsideTheWheel) {
  tw_color_surgissante* ch = ouvrir(true);
  ASSERT_TRUE(ch->bool_HLS_Color);
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  clic(ch->hwindow, c.right / 2 + 20, c.bottom / 2);
  ASSERT_EQ(recus_de(WMP_SET_PAINTURE_CONTROL).size(), 1u);
  recus().clear();
  clic(ch->hwindow, 2, 2);  // a corner, outside the wheel
  EXPECT_TRUE(recus_de(WMP_SET_PAINTURE_CONTROL).empty());
  // The mouse wheel sets the lightness.
  SendMessageA(ch->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
  // The delta travels in the high word of wparam; -120 is one notch and lightens from 0.5 to 0.6.
  EXPECT_DOUBLE_EQ(ch->Lumiere, 0.6);
  DestroyWindow(ch->hwindow);
}

TEST_F(ChooserTest, HoverNamesTheColourOnTheShapeEditDialog) {
  T_Col_Named noms;
  noms.Add(new T_color_name("Noir", RGB(0, 0, 0)));
  noms.Add(new T_color_name("Blanc", RGB(255, 255, 255)));
  liste_couleurs_nommees = &noms;
  auto* dialogue = new Taidedlgwindow_mini(nullptr, "D_EDIT_FORME", 0);
  auto* bouton = new Tbutton(dialogue, 5, 0);
  // The dialog is not opened in this test, so its two controls get windows by hand.
  bouton->hwindow = owner_window(0, 0, 40, 20);
  auto* nom = new Tstatic(dialogue, 7, 0);
  nom->hwindow = owner_window(0, 30, 200, 20);
  // Registers the dialog and the text to update; the chooser writes there because bouton, its
  // owner, is a child of this dialog.
  dial_edit_forme = {dialogue, nom};

  tw_color_surgissante* ch = creer_fenetre_surgisante_couleur(bouton, false, false);
  run_until_idle();
  RECT c{};
  GetClientRect(ch->hwindow, &c);
  SendMessageA(ch->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(c.right / 16, (c.bottom - 20) / 32));  // black cell
  EXPECT_EQ(texte(nom->hwindow), "Noir #000000");
  DestroyWindow(ch->hwindow);

  // A chooser whose owner is not on that dialog leaves the text alone.
  SetWindowTextA(nom->hwindow, "");
  // owner_ has no parent, so the text emptied above must still be empty after the hover.
  ch = ouvrir();
  SendMessageA(ch->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(c.right / 16, (c.bottom - 20) / 32));
  EXPECT_EQ(texte(nom->hwindow), "");
  DestroyWindow(ch->hwindow);
  // Cleared before the delete so that the global does not point to freed objects.
  dial_edit_forme = {};
  delete dialogue;
  liste_couleurs_nommees = nullptr;
}

}  // namespace
