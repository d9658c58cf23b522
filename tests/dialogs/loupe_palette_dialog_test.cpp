// The magnifier's restored mode, its coupled painter switches and command
// 14; the palette dialog's edits, its Annuler and its OK.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "dialogs/copy_html.h"
#include "dialogs/dial_pal.h"
#include "dialogs/bandes_couleur.h"  // TWin_Ray_as_ligth_color
#include "dialogs/loupe.h"
#include "dialogs/wcouleur.h"  // Twindow_Color
#include "dialogs/installer_les_dialogues.h"
#include "foundation/uregedit.h"
#include "framework/color_button.h"  // palette_couleurs_initiale
#include "framework/color_wheel_paint.h"  // geometrie_roue, couleur_de_la_roue
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"  // Init_cursor, Curseur_du_programme
#include "framework/show_a_loupe.h"
#include "framework/wbase.h"  // FindWindow
#include "framework/window_list.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // DocumentTest
#include "model/calque.h"
#include "model/document_de_la_fenetre.h"  // services_fenetre_de_dessin
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/dialogues_de_la_vue.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"
#include "support/temp_folder.h"

namespace {

class Fenetres : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    platform::reset_window_manager();
    platform::reset_clipboard();
    platform::clear_scripted_answers();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    Disque_window_Aide = false;
    fenetre_.wmsg.col_dessin = new tcol_plan();
    Disque_window = &fenetre_;
    installer_les_dialogues();
    std::memcpy(avant_, table_couleur_par_defaut, sizeof avant_);
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    std::memcpy(table_couleur_par_defaut, avant_, sizeof avant_);
    platform::reset_window_manager();
    Disque_window = nullptr;
    dialogues_de_la_vue = nullptr;
    fenetres_de_couleur = TFenetres_de_couleur{};
    app_.reset();
    platform::reset_clipboard();
    DocumentTest::TearDown();
  }
  void commande(std::int32_t id) {
    TMessage m{};
    m.Msg = WM_COMMAND;
    m.WParam = WPARAM(id);
    fenetre_.WMCOMMAND(m);
  }
  static std::string titre(HWND w) {
    char t[64] = {};
    GetWindowTextA(w, t, sizeof t);
    return t;
  }
  std::unique_ptr<TListe_des_fenetres> app_;
  TDisque_window fenetre_;
  std::uint32_t avant_[8][16] = {};
};

TEST(Loupe, TheStoredCoefficientRestoresItsMode) {
  const struct {
    std::int32_t coefficient;
    Tsize_of_pixel mode;
    const char* titre;
  } cas[] = {{4, tsize_pixel_15_by_15, "Une loupe 4x4"},   {2, tsize_pixel_30_by_30, "Une loupe 2x2"},
             {8, tsize_pixel_60_by_60, "Une loupe 8x8"},   {16, tsize_pixel_0_75_x_0_75, "Une loupe 16x16"},
             {1, tsize_pixel_dot_x_dot, "Une loupe fois un x un"}, {3, tsize_pixel_15_by_15, "Une loupe 4x4"}};
  for (const auto& c : cas) {
    EXPECT_EQ(Mode_de_la_loupe_restaure(c.coefficient), c.mode) << c.coefficient;
    EXPECT_STREQ(Titre_de_la_loupe_restaure(c.mode), c.titre) << c.coefficient;
  }
}

TEST_F(Fenetres, Command14TogglesTheMagnifierAndItsSetting) {
  RegWritePrivateProfileInt("Zoom Enable", "zoom coefficient", 4);
  commande(kCmdLoupe);
  ASSERT_NE(Win_Show_a_loupe, nullptr);
  auto* loupe = static_cast<TWin_Show_a_loupe*>(Win_Show_a_loupe);
  EXPECT_EQ(loupe->size_of_pixel, tsize_pixel_15_by_15);
  EXPECT_EQ(titre(loupe->hwindow), "Une loupe 4x4");
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "zoom", -1), 1);
  // Menu 103 (coefficient 4) is mode 2; the wheel and the click step.
  SendMessageA(loupe->hwindow, WM_COMMAND, 103, 0);
  EXPECT_EQ(loupe->size_of_pixel, tsize_pixel_60_by_60);
  SendMessageA(loupe->hwindow, WM_COMMAND, 102, 0);
  SendMessageA(loupe->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(loupe->size_of_pixel, tsize_pixel_60_by_60);
  EXPECT_EQ(titre(loupe->hwindow), "Une loupe x2");
  // The coupled switches: rectangle painter on, white lines off, then 107.
  loupe->la_loupe_par_tracer_de_rectangle = true;
  loupe->bool_with_white_line = false;
  SendMessageA(loupe->hwindow, WM_COMMAND, 107, 0);
  EXPECT_TRUE(loupe->la_loupe_par_tracer_de_rectangle);
  EXPECT_TRUE(loupe->bool_with_white_line);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "zoom afficher les lignes blanches", -1), 1);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable",
                                    "zoom tracé avec des rectangles qui sera plus lente qu'avec le Blitter", -1),
            1);
  UpdateWindow(loupe->hwindow);  // both painters run without a desktop to read
  commande(kCmdLoupe);
  EXPECT_EQ(Win_Show_a_loupe, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "zoom", -1), 0);
}

// The magnifier: "zoom double" makes it 640 square, 108 halves it at the
// same place; a left click steps the mode; its system menu's close leaves
// "zoom" 0, item 14 unchecked and the reference nil.
TEST_F(Fenetres, TheMagnifierResizesStepsAndClosesFromItsSystemMenu) {
  fenetre_.un_menu = CreatePopupMenu();
  AppendMenuA(fenetre_.un_menu, MF_STRING, kCmdLoupe, "Une loupe");
  RegWritePrivateProfileInt("Zoom Enable", "zoom double", 1);
  RegWritePrivateProfileInt("Zoom Enable", "zoom coefficient", 2);
  commande(kCmdLoupe);
  ASSERT_NE(Win_Show_a_loupe, nullptr);
  auto* loupe = static_cast<TWin_Show_a_loupe*>(Win_Show_a_loupe);
  HWND h = loupe->hwindow;
  EXPECT_EQ(GetMenuState(fenetre_.un_menu, kCmdLoupe, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  RECT r{};
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 640);
  SendMessageA(h, WM_COMMAND, 108, 0);
  RECT apres{};
  GetWindowRect(h, &apres);
  EXPECT_EQ(apres.right - apres.left, 320);
  EXPECT_EQ(apres.bottom - apres.top, 320);
  EXPECT_EQ(apres.left, r.left);
  EXPECT_EQ(apres.top, r.top);
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "zoom double", -1), 0);
  // Restored from 2: mode 1; a left click gives mode 2 titled "Une loupe x4".
  EXPECT_EQ(loupe->size_of_pixel, tsize_pixel_30_by_30);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(loupe->size_of_pixel, tsize_pixel_60_by_60);
  EXPECT_EQ(titre(h), "Une loupe x4");
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "zoom coefficient", -1), 2) << "a click writes no coefficient";
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  EXPECT_EQ(Win_Show_a_loupe, nullptr);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(RegGetPrivateProfileInt("Zoom Enable", "zoom", -1), 0);
  EXPECT_EQ(GetMenuState(fenetre_.un_menu, kCmdLoupe, MF_BYCOMMAND) & MF_CHECKED, 0u);
  DestroyMenu(fenetre_.un_menu);
  fenetre_.un_menu = nullptr;
}

// The CMYK picker tells its owner nothing when it goes: closing it from its
// system menu still unchecks its item of the drawing window's menu.
TEST_F(Fenetres, ClosingTheCmykPickerUnchecksItsMenuItem) {
  fenetre_.un_menu = CreatePopupMenu();
  AppendMenuA(fenetre_.un_menu, MF_STRING, kCmdPaletteCMYK, "CMJN");
  auto cadre = std::make_unique<Twindow>(nullptr, "cadre", 0, 0, 800, 600, false, false, nullptr, -1);
  auto* palette = new Twindow_Color(cadre.get(), "Color Window");  // freed with its window
  SendMessageA(palette->hwindow, WM_COMMAND, kCmdPaletteCMYK, 0);
  ASSERT_NE(palette->CMYK_color_picker, nullptr);
  EXPECT_EQ(GetMenuState(fenetre_.un_menu, kCmdPaletteCMYK, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  SendMessageA(palette->CMYK_color_picker->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  EXPECT_EQ(palette->CMYK_color_picker, nullptr);
  EXPECT_EQ(GetMenuState(fenetre_.un_menu, kCmdPaletteCMYK, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la palette CMYK", -1), 0);
  cadre.reset();
  DestroyMenu(fenetre_.un_menu);
  fenetre_.un_menu = nullptr;
}

// Ctrl and a left click on the light disc draw its figure into the active
// layer: 16 rings (radii 0, 64, ..., 960 twips) of 37 circles each.
TEST_F(Fenetres, ACtrlClickOnTheLightDiscDrawsItsRingsOfCircles) {
  static tcol_plan* dessin = nullptr;
  dessin = fenetre_.wmsg.col_dessin;
  const auto avant = services_fenetre_de_dessin.dessin;
  services_fenetre_de_dessin.dessin = [] { return dessin; };
  TCalque* c = dessin->Get_calque_actif();
  ASSERT_NE(c, nullptr);
  const auto n = c->count();
  auto* disque = new TWin_Ray_as_ligth_color(nullptr);  // freed with its window
  SendMessageA(disque->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 120));
  EXPECT_EQ(c->count(), n) << "without Ctrl a click draws nothing";
  SendMessageA(disque->hwindow, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(120, 120));
  EXPECT_EQ(c->count(), n + 16 * 37);
  DestroyWindow(disque->hwindow);
  services_fenetre_de_dessin.dessin = avant;
}

TEST_F(Fenetres, PaletteDialogEditsAtOnceAnnulerPutsBackOkKeeps) {
  page_memorisee = 0;
  couleur_courante_de_la_palette = table_couleur_par_defaut[0][0];
  cellule_courante = 0;
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    // Page 2, cell 105 (the fifth), then red 255 with the bar.
    HWND page = GetDlgItem(dlg, 200);
    SetScrollPos(page, SB_CTL, 2, TRUE);
    SendMessageA(dlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), LPARAM(page));
    SendMessageA(GetDlgItem(dlg, 105), WM_LBUTTONUP, 0, 0);
    HWND rouge = GetDlgItem(dlg, 201);
    SetScrollPos(rouge, SB_CTL, 255, TRUE);
    SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 255), LPARAM(rouge));
    EXPECT_EQ(table_couleur_par_defaut[2][4] & 0xFF, 255u) << "the palette changes at once";
    char t[32] = {};
    GetWindowTextA(GetDlgItem(dlg, 501), t, sizeof t);
    EXPECT_STREQ(t, "255");
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(kCmdPaletteDesCouleurs);
  EXPECT_EQ(std::memcmp(table_couleur_par_defaut, avant_, sizeof avant_), 0) << "Annuler puts it back";

  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    HWND page = GetDlgItem(dlg, 200);
    SetScrollPos(page, SB_CTL, 3, TRUE);
    SendMessageA(dlg, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), LPARAM(page));
    SendMessageA(GetDlgItem(dlg, 101), WM_LBUTTONUP, 0, 0);
    HWND lum = GetDlgItem(dlg, 205);
    SetScrollPos(lum, SB_CTL, 0, TRUE);
    SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), LPARAM(lum));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(kCmdPaletteDesCouleurs);
  EXPECT_EQ(table_couleur_par_defaut[3][0], 0u) << "lightness 0 is black";
  EXPECT_EQ(fenetre_.wmsg.col_dessin->table_couleur[3][0], 0u) << "OK gives the drawing the palette";
  EXPECT_EQ(page_memorisee, 3);
}

TEST_F(Fenetres, PaletteDialogOpensOnItsPageRightClickChoosesACellsColour) {
  page_memorisee = 2;
  cellule_courante = 0;
  couleur_courante_de_la_palette = table_couleur_par_defaut[2][0];
  static HWND ouvert_sur = nullptr;
  static int etendu = -1;
  const Tcreer_selecteur avant = creer_selecteur_couleur;
  creer_selecteur_couleur = [](TWinbase* owner, bool e, bool) -> TWinbase* {
    ouvert_sur = owner->hwindow;
    etendu = e ? 1 : 0;
    return nullptr;
  };
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    EXPECT_EQ(GetScrollPos(GetDlgItem(dlg, 200), SB_CTL), 2) << "the page of the last OK";
    // A right click opens the chooser on the cell, not extended.
    HWND cellule = GetDlgItem(dlg, 107);
    SendMessageA(cellule, WM_RBUTTONUP, 0, 0);
    EXPECT_EQ(ouvert_sur, cellule);
    EXPECT_EQ(etendu, 0);
    // The chooser's colour goes into that cell and selects it.
    SendMessageA(cellule, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(0x123456));
    EXPECT_EQ(table_couleur_par_defaut[2][6], 0x123456u);
    EXPECT_EQ(cellule_courante, 6);
    char t[16] = {};
    GetWindowTextA(GetDlgItem(dlg, 501), t, sizeof t);
    EXPECT_STREQ(t, "86");
    // The hue bar's background is the pure hue rounded to 60 degrees: 200 gives cyan.
    HWND teinte = GetDlgItem(dlg, 204);
    SetScrollPos(teinte, SB_CTL, 200, TRUE);
    SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 200), LPARAM(teinte));
    auto* d = dynamic_cast<TPalDialog*>(FindWindow(dlg));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Couleur_de_la_barre(204), RGB(0, 255, 255));
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(kCmdPaletteDesCouleurs);
  creer_selecteur_couleur = avant;
  EXPECT_EQ(page_memorisee, 2);
}

// The dialog opens with the bars on the current colour, each bar's track
// in its colour, and a cell under the mouse takes the eyedropper as its
// own cursor, the one its WM_SETCURSOR answer shows, so that it does not
// flicker with the arrow.
TEST_F(Fenetres, PaletteDialogOpensOnTheColourAndItsCellsShowTheEyedropper) {
  const bool charges = Curseur_du_programme("IDC_ARROW") != nullptr;
  Init_cursor();
  page_memorisee = 0;
  cellule_courante = 0;
  couleur_courante_de_la_palette = RGB(10, 20, 30);
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    EXPECT_EQ(GetScrollPos(GetDlgItem(dlg, 201), SB_CTL), 10);
    EXPECT_EQ(GetScrollPos(GetDlgItem(dlg, 202), SB_CTL), 20);
    EXPECT_EQ(GetScrollPos(GetDlgItem(dlg, 203), SB_CTL), 30);
    HWND cellule = GetDlgItem(dlg, 106);
    const HCURSOR pipette = Curseur_du_programme("CURSEUR_PIPETTE");
    ASSERT_NE(pipette, nullptr);
    HWND ok = GetDlgItem(dlg, IDOK);
    const LONG_PTR classe_des_boutons = GetClassLongPtrA(ok, GCLP_HCURSOR);
    SendMessageA(cellule, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    SetCursor(nullptr);
    SendMessageA(cellule, WM_SETCURSOR, WPARAM(cellule), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), pipette);
    // The eyedropper is the cell's own: the buttons' class, shared by OK
    // and every other push button, check box and radio button of the
    // program, keeps its cursor, and OK does not show the eyedropper.
    EXPECT_EQ(GetClassLongPtrA(ok, GCLP_HCURSOR), classe_des_boutons);
    SendMessageA(ok, WM_SETCURSOR, WPARAM(ok), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), pipette);
    // Each bar's track in its colour: red, green, blue; the pure hue of the
    // hue bar to 60 degrees; the lightness grey; the hue at the saturation.
    auto fond = [dlg](int id) {
      HWND b = GetDlgItem(dlg, id);
      RedrawWindow(b, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      RECT r{};
      GetClientRect(b, &r);
      HDC dc = GetDC(b);
      const COLORREF c = GetPixel(dc, r.right - r.bottom - 3, r.bottom / 2);  // near the right arrow
      ReleaseDC(b, dc);
      return c;
    };
    EXPECT_EQ(fond(201), RGB(255, 0, 0));
    EXPECT_EQ(fond(202), RGB(0, 255, 0));
    EXPECT_EQ(fond(203), RGB(0, 0, 255));
    auto* d = dynamic_cast<TPalDialog*>(FindWindow(dlg));
    ASSERT_NE(d, nullptr);
    for (int id : {204, 205, 206}) EXPECT_EQ(fond(id), d->Couleur_de_la_barre(id)) << id;
    EXPECT_EQ(fond(205), RGB(20, 20, 20)) << "lightness 8 % of RGB(10, 20, 30)";
    // The labels and the CMYK group lie on the dialog's background, not on
    // the plain controls' face.
    for (int id : {50, 56, 800}) {
      HWND c = GetDlgItem(dlg, id);
      RedrawWindow(c, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      RECT r{};
      GetClientRect(c, &r);
      HDC dc = GetDC(c);
      EXPECT_NE(GetPixel(dc, r.right - 1, r.bottom - 1), GetSysColor(COLOR_3DFACE)) << id;
      ReleaseDC(c, dc);
    }
    // Each bar's name fits its label, which the program draws on one line.
    for (int id = 50; id <= 55; ++id) {
      HWND c = GetDlgItem(dlg, id);
      char t[32] = {};
      GetWindowTextA(c, t, sizeof t);
      RECT r{};
      GetClientRect(c, &r);
      HDC dc = GetDC(c);
      HGDIOBJ f = SelectObject(dc, HFONT(SendMessageA(dlg, WM_GETFONT, 0, 0)));
      SIZE z{};
      GetTextExtentPoint32A(dc, t, int(std::strlen(t)), &z);
      SelectObject(dc, f);
      ReleaseDC(c, dc);
      EXPECT_LE(z.cx, r.right) << t;
    }
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(kCmdPaletteDesCouleurs);
  if (!charges) Done_cursor();
}

// "Sauver..." writes the palette under the name given, ".pal" added, and
// asks before replacing a file (No keeps it); "Ouvrir..." reads it back
// into the palette and the dialog shows the colour read.
TEST_F(Fenetres, PaletteDialogSavesAsPalAsksBeforeReplacingAndOpens) {
  test_support::TempFolder dossier{"palette_dialogue"};
  const std::string sans = dossier.path() + "/essai", chemin = sans + ".pal";
  page_memorisee = 0;
  cellule_courante = 0;
  couleur_courante_de_la_palette = RGB(1, 2, 3);
  auto lire = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, 301, 0);
    const std::string ecrit = lire(chemin);
    EXPECT_EQ(ecrit.rfind("//G\xE9n\xE9rated by Zorid-Rozo\r\nRGB=1,2,3\r\n", 0), 0u) << "header, then page 0 cell 0";
    SendMessageA(dlg, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(9, 9, 9)));
    SendMessageA(dlg, WM_COMMAND, 301, 0);  // the same name, not replaced
    EXPECT_EQ(lire(chemin), ecrit);
    SendMessageA(dlg, WM_COMMAND, 300, 0);
    EXPECT_EQ(table_couleur_par_defaut[0][0], RGB(1, 2, 3));
    char t[16] = {};
    GetWindowTextA(GetDlgItem(dlg, 501), t, sizeof t);
    EXPECT_STREQ(t, "1") << "the dialog shows the colour read";
  }));
  platform::script_answer(platform::ScriptedAnswer::file(sans));
  platform::script_answer(platform::ScriptedAnswer::file(chemin));
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  platform::script_answer(platform::ScriptedAnswer::file(chemin));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(kCmdPaletteDesCouleurs);
}

// The colour field shows its wheel (not a plain white button face), and a
// click on it makes the colour under the pointer the current one.
TEST_F(Fenetres, PaletteDialogsColourFieldShowsTheWheelAndAClickTakesItsColour) {
  page_memorisee = 0;
  cellule_courante = 0;
  couleur_courante_de_la_palette = 0;
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    HWND champ = GetDlgItem(dlg, 450);
    RedrawWindow(champ, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetClientRect(champ, &r);
    const Troue_geometrie g = geometrie_roue(TRect{0, 0, r.right, r.bottom}, false, false);
    const int x = g.centre.x + g.rayon / 2, y = g.centre.y;
    HDC dc = GetDC(champ);
    const COLORREF vu = GetPixel(dc, x, y), ailleurs = GetPixel(dc, g.centre.x - g.rayon / 2, g.centre.y);
    ReleaseDC(champ, dc);
    EXPECT_NE(vu, RGB(255, 255, 255));
    EXPECT_NE(vu, ailleurs) << "two sides of the wheel, two colours";
    double s = 0;
    const COLORREF attendue = couleur_de_la_roue(TRect{0, 0, r.right, r.bottom}, false, false, 0.5, x, y, false, s);
    ASSERT_LE(s, 1.0);
    SendMessageA(champ, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(champ, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(couleur_courante_de_la_palette, attendue);
    EXPECT_EQ(table_couleur_par_defaut[0][0], attendue) << "into the current cell at once";
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(kCmdPaletteDesCouleurs);
}

TEST_F(Fenetres, PaletteDialogsWebButtonCopiesTheCode) {
  page_memorisee = 0;
  cellule_courante = 0;
  couleur_courante_de_la_palette = 0x0000FF;
  RegWritePrivateProfileString("Afficher information", "Afficher copier html", "Non");
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) { SendMessageA(dlg, WM_COMMAND, 1200, 0); }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(kCmdPaletteDesCouleurs);
  ASSERT_TRUE(OpenClipboard(nullptr));
  const char* t = static_cast<const char*>(GlobalLock(HGLOBAL(GetClipboardData(CF_TEXT))));
  EXPECT_STREQ(t, "#FF0000");
  CloseClipboard();
}

}  // namespace
