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
#include <typeinfo>

#include "foundation/kv_ini.h"           // Global_ini_read_boolean
#include "model/bordure_de_la_grille.h"   // bordure_alternative_de_la_grille
#include "model/font_police.h"  // font_catalogue
#include "platform/base/surface.h"
#include "platform/system/paths.h"  // executable_dir
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_child, screenshot
#include "view/outil_ciseaux.h"
#include "view/outil_comete.h"
#include "view/outil_dessin.h"
#include "view/outil_fleche.h"
#include "view/outil_multi.h"
#include "view/outil_rotation.h"
#include "view/outil_texte.h"
#include "view/outil_palette.h"
#include "panels/wpanelattr.h"  // twpanelattr, WMP_VALEUR_DU_CONTROLE
#include "view/options_palette.h"  // TSmallTransparent_slider
#include "view/controles_palette.h"  // TTransparent_slider
#include "view/outil_rectangle.h"
#include "view/outil_vue.h"
#include "view/aides_survol.h"  // liste_des_correspondances
#include "dialogs/lectures_curseur.h"  // un_popup_show_CMJN
#include "model/tforme_dessin.h"
#include "model/points.h"  // Tdeux_point
#include "view/outils_fixture.h"
#include "support/tour_de_role.h"  // TourDeRole
#include "foundation/symboles_des_poignees.h"
#include "foundation/uregedit.h"
#include "model/terminaison_des_lignes.h"
#include "model/tool_defaults.h"  // taille_maxi
#include "framework/wcontrol.h"  // Tcheckbox
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "platform/system/process.h"  // launch_log
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "foundation/wmain_state.h"  // interface_sombre
#include "view/dialogues_palette_fwd.h"  // dialogue_degrade_ouvert, dialogue_relief_ouvert

namespace {

class Palette : public vue::OutilsTest {
 protected:
  // The palette made the drawing window's tool owner, its window created.
  template <class P>
  P* installer() {
    auto palette = std::make_unique<P>(fenetre.get());
    P* p = palette.get();
    fenetre->window_outils = std::move(palette);
    return p;
  }
  TMessage souris_palette(std::int32_t x, std::int32_t y) {
    TMessage m;
    m.LParam = LPARAM((std::uint32_t(std::uint16_t(y)) << 16) | std::uint16_t(x));
    return m;
  }
  TMessage commande(std::int32_t id, LPARAM l = 0) {
    TMessage m;
    m.WParam = WPARAM(id);
    m.LParam = l;
    return m;
  }
  std::int32_t index_courant(const Ttool_drawing& p) {
    for (std::size_t i = 0; i < p.col.size(); ++i)
      if (p.col[i].get() == p.actif) return std::int32_t(i);
    return -1;
  }
};

// Every cell of the large palette: its rectangle, its tool, its status and
// help ids, and a click in it through the drawing window makes that tool
// current with only its flag set.
TEST_F(Palette, EveryLargeCellChoosesItsToolThroughTheDrawingWindow) {
  // The multi-shape tool's first choice reads "clip.ato" beside the program,
  // which the chooser's tests of other processes write meanwhile.
  const test_support::TourDeRole tour("clip_ato");
  TOutilWindow* p = installer<TOutilWindow>();
  struct Cas {
    std::int32_t colonne, rangee, message;
    std::uint16_t aide;
    const std::type_info& classe;
  };
  const Cas cas[18] = {{0, 0, 480, 801, typeid(Toutil_text)},      {1, 0, 481, 802, typeid(Toutil_zoom)},
                       {2, 0, 482, 803, typeid(Toutil_fleche)},    {0, 1, 483, 804, typeid(Toutil_ovale)},
                       {1, 1, 484, 805, typeid(Toutil_rectangle)}, {2, 1, 485, 806, typeid(Toutil_rectarond)},
                       {1, 2, 487, 808, typeid(Toutil_ligne)},     {0, 2, 486, 807, typeid(Toutil_arc)},
                       {2, 2, 529, 818, typeid(toutil_etoile)},    {0, 3, 488, 809, typeid(Toutil_spline)},
                       {1, 3, 527, 819, typeid(Toutil_spline_quadra)}, {2, 3, 528, 820, typeid(Toutil_bezier)},
                       {0, 4, 489, 810, typeid(Toutil_rotation)},  {1, 4, 490, 811, typeid(Toutil_sphere)},
                       {2, 4, 493, 814, typeid(Toutil_italique)},  {0, 5, 494, 815, typeid(Toutil_comete)},
                       {1, 5, 496, 817, typeid(Toutil_Ciseaux)},   {2, 5, 495, 816, typeid(Toutil_Multi)}};
  ASSERT_EQ(p->col.size(), 18u);
  EXPECT_EQ(index_courant(*p), 2);  // the arrow after creation
  for (std::size_t i = 0; i < 18; ++i) {
    const Cas& c = cas[i];
    TOutils* t = p->col[i].get();
    EXPECT_EQ(t->rect.left, 24 * c.colonne) << i;
    EXPECT_EQ(t->rect.top, 29 * c.rangee) << i;
    EXPECT_EQ(t->rect.right - t->rect.left, 24) << i;
    EXPECT_EQ(t->rect.bottom - t->rect.top, 29) << i;
    EXPECT_EQ(t->imessage, c.message) << i;
    EXPECT_EQ(t->helpid, c.aide) << i;
    EXPECT_TRUE(typeid(*t) == c.classe) << i;
    p->Clic(TPoint{24 * c.colonne + 23, 29 * c.rangee + 28}, false);  // the cell's last pixel
    EXPECT_EQ(index_courant(*p), std::int32_t(i));
    EXPECT_EQ(std::count_if(p->col.begin(), p->col.end(), [](auto& o) { return o->actif; }), 1) << i;
  }
  // Beside every cell: the current tool stays, its cell still marked.
  p->Clic(TPoint{5, 29 + 5}, false);
  p->Clic(TPoint{72, 100}, false);
  p->Clic(TPoint{500, 500}, false);
  EXPECT_EQ(p->Enum(), outil_ovale);
  EXPECT_TRUE(p->col[3]->actif);
  EXPECT_EQ(p->Get_outil_zoom(), p->col[1].get());
}

// In help mode a click on a path tool's cell opens that tool's page of the
// help file and leaves the current tool as it was.
TEST_F(Palette, HelpModeOpensEachPathToolsPage) {
  TOutilWindow* p = installer<TOutilWindow>();
  platform::set_desktop_launches_recorded(1);
  struct Cas {
    std::int32_t colonne, rangee;
    const char* page;
  } cas[] = {{0, 2, "Oarc"}, {1, 2, "Oline"}, {0, 3, "Ospline"}, {1, 3, "Oquadra"}, {2, 3, "OBezier"}};
  for (const Cas& c : cas) {
    platform::clear_launch_log();
    Disque_window_Aide = true;
    p->Clic(TPoint{24 * c.colonne + 5, 29 * c.rangee + 5}, false);
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty()) << c.page;
    const std::string fin = std::string("orveldraw.chm::") + c.page + ".htm";
    const std::string& a = log.back().parameters;
    EXPECT_TRUE(a.size() >= fin.size() && a.compare(a.size() - fin.size(), fin.size(), fin) == 0) << a;
    EXPECT_EQ(p->Enum(), outil_fleche) << c.page;
  }
  Disque_window_Aide = false;
  platform::set_desktop_launches_recorded(-1);
}

// A right click on a cell makes that tool current, then runs its options:
// the zoom tool's zooms out through the drawing window's command 302.
TEST_F(Palette, ARightClickChoosesTheToolThenOpensItsOptions) {
  TOutilWindow* p = installer<TOutilWindow>();
  fenetre->wmsg.zoom_coef = 2.0;
  p->Clic(TPoint{24 + 5, 5}, true);
  EXPECT_EQ(p->Enum(), outil_lasso);
  EXPECT_LT(fenetre->wmsg.zoom_coef, 2.0);
}

// Keys typed in the drawing window: the digits as on a numeric keypad,
// Enter to the arrow and back to the tool before it; not while typing.
TEST_F(Palette, KeysChooseToolsAndEnterGoesBackAndForth) {
  TOutilWindow* p = installer<TOutilWindow>();
  auto taper = [&](char c) {
    TMessage m;
    m.WParam = WPARAM(std::uint8_t(c));
    fenetre->WMCHAR(m);
  };
  const std::pair<char, std::int32_t> cas[] = {{'8', 1}, {'9', 2}, {'4', 3}, {'5', 4}, {'6', 5},
                                               {'1', 7}, {'2', 6}, {'3', 8}, {'0', 9}};
  for (const auto& [c, outil] : cas) {
    taper(c);
    EXPECT_EQ(index_courant(*p), outil) << c;
  }
  taper('2');
  EXPECT_EQ(p->Enum(), outil_ligne);
  taper('\r');
  EXPECT_EQ(p->Enum(), outil_fleche);
  taper('\r');
  EXPECT_EQ(p->Enum(), outil_ligne);
  taper('x');  // other keys choose nothing
  EXPECT_EQ(p->Enum(), outil_ligne);
  taper('7');  // the text tool: digits are then typed, not tools
  EXPECT_EQ(p->Enum(), outil_text);
  taper('2');
  EXPECT_EQ(p->Enum(), outil_text);
}

// "&" typed in the drawing window places a point where the mouse is with the
// line tool, as one undo step whatever the symbol records itself, and counts
// the key's uses; the text tool types it.
TEST_F(Palette, AmpersandPlacesASymbolAtTheMouseAsOneStep) {
  TOutilWindow* p = installer<TOutilWindow>();
  Disque_window = fenetre.get();
  struct Oublier {
    ~Oublier() { Disque_window = nullptr; }
  } oublier;
  const char* cle = "Number of uses of & \"Ampersand\" key";
  const std::int32_t usages = RegGetPrivateProfileInt("&", cle, 0);
  POINT c{100, 80};
  ClientToScreen(hwnd(), &c);
  SetCursorPos(c.x, c.y);
  auto taper = [&](char ch) {
    TMessage m;
    m.WParam = WPARAM(std::uint8_t(ch));
    fenetre->WMCHAR(m);
  };
  auto pas = [&] { return dessin()->annuler_liste ? dessin()->annuler_liste->count() : 0; };
  auto dernier_pas = [&] { return dessin()->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler; };
  struct Cas {
    LongBool Trec_Ligne_Symbole::*symbole;
    std::int32_t formes;
    const char* pas;
  };
  const Cas cas[] = {{&Trec_Ligne_Symbole::radio_croix, 1, "Point"},
                     {&Trec_Ligne_Symbole::radio_deux_diagonales, 2, "Placer un point"}};
  for (const Cas& k : cas) {
    ppr.Rec_Ligne_Symbole = Trec_Ligne_Symbole{};
    ppr.Rec_Ligne_Symbole.*k.symbole = -1;
    const std::int32_t avant = calque()->count(), pas_avant = pas();
    taper('&');
    EXPECT_EQ(p->Enum(), outil_ligne) << k.pas;
    ASSERT_EQ(calque()->count(), avant + k.formes) << k.pas;
    const TRect r = static_cast<TForme*>(calque()->at(calque()->count() - 1))->rect;
    EXPECT_LE(std::abs((r.left + r.right) / 2 - 1500), 300) << k.pas;  // (100, 80) pixels is (1500, 1200) twips
    EXPECT_LE(std::abs((r.top + r.bottom) / 2 - 1200), 300) << k.pas;
    ASSERT_EQ(pas(), pas_avant + 1) << k.pas;
    EXPECT_NE(dernier_pas().find(k.pas), std::string::npos) << dernier_pas();
  }
  EXPECT_EQ(RegGetPrivateProfileInt("&", cle, 0), usages + 2);
  taper('7');  // the text tool: a typed character, no point
  taper('&');
  EXPECT_EQ(p->Enum(), outil_text);
  EXPECT_EQ(RegGetPrivateProfileInt("&", cle, 0), usages + 2);
}

// Zoom + and − repeat every 10 ms while held and stop at the release; +
// stops at the maximum zoom.
TEST_F(Palette, ZoomButtonsRepeatWhileHeld) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  ASSERT_NE(p->hwindow(), nullptr);
  // The zoom buttons need a client area above 345 pixels (the docked
  // palette's, or the floating one's with the line tool).
  MoveWindow(p->hwindow(), 200, 100, 79, 460, TRUE);
  ASSERT_GT(p->rect_for_zoom_plus.right, 0);
  platform::run_until_idle();
  fenetre->wmsg.zoom_coef = 1.0;
  pas_du_zoom_de_la_palette = 0.01;
  const TRect plus = p->rect_for_zoom_plus, moins = p->rect_for_zoom_moins;
  TMessage bas = souris_palette(plus.left + 3, plus.top + 3);
  p->WMLButtonDown(bas);
  EXPECT_EQ(GetCapture(), p->hwindow());
  for (int i = 0; i < 5; ++i) {
    platform::advance_clock(10);
    platform::run_until_idle();
  }
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, 1.05, 1e-9);
  p->WMLButtonUp(bas);
  EXPECT_EQ(p->identifiant_timer_for_zoom_plus, 0u);
  EXPECT_NE(GetCapture(), p->hwindow());
  platform::advance_clock(100);
  platform::run_until_idle();
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, 1.05, 1e-9);
  // Minus, with the 20 % step of the step menu's command 120.
  TMessage c = commande(120);
  p->WMCommand(c);
  TMessage bas_moins = souris_palette(moins.left + 3, moins.top + 3);
  p->WMLButtonDown(bas_moins);
  platform::advance_clock(10);
  platform::run_until_idle();
  p->WMLButtonUp(bas_moins);
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, 0.85, 1e-9);
  // Plus at the maximum stays there.
  fenetre->wmsg.zoom_coef = taille_maxi - 0.05;
  p->WMLButtonDown(bas);
  platform::advance_clock(30);
  platform::run_until_idle();
  p->WMLButtonUp(bas);
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, taille_maxi);
  pas_du_zoom_de_la_palette = 0.01;
}

// The renderer box cycles GDI → GDI+ → own → GDI and stores the choice;
// 0xABCD in LParam only repaints.
TEST_F(Palette, RendererBoxCyclesAndStoresTheChoice) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  ASSERT_NE(p->check_alias, nullptr);
  auto lu = [] {
    char t[32] = {0};
    RegGetPrivateProfileString("Zizire N°15", "Anti-Crenelage", "", t, sizeof t);
    return std::string(t);
  };
  p->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
  TMessage c = commande(301);
  for (const char* attendu : {"Plus", "Alias", "Gdi", "Plus"}) {
    p->WMCommand(c);
    EXPECT_EQ(lu(), attendu);
  }
  EXPECT_TRUE(p->check_alias->is_checked && !p->check_alias->is_gray);
  TMessage repeindre = commande(301, 0xABCD);
  p->WMCommand(repeindre);
  EXPECT_EQ(lu(), "Plus");
  EXPECT_TRUE(p->check_alias->is_checked && !p->check_alias->is_gray);
}

// The open gradient and relief dialogs are told (command 0) each time the
// box changes the renderer, and not on a repaint only.
TEST_F(Palette, RendererBoxRefreshesTheOpenGradientAndReliefDialogs) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  class Dialogue : public Twindow {
   public:
    Dialogue() : Twindow(nullptr) { create("dialogue", 10, 10, 60, 40, false, false, nullptr, -1); }
    void WMCOMMAND(TMessage& m) override {
      if (LOWORD(m.WParam) == 0) ++rafraichi;
    }
    int rafraichi = 0;
  };
  auto* degrade = new Dialogue;
  auto* relief = new Dialogue;
  dialogue_degrade_ouvert = degrade;
  dialogue_relief_ouvert = relief;
  TMessage c = commande(301);
  p->WMCommand(c);
  p->WMCommand(c);
  TMessage repeindre = commande(301, 0xABCD);
  p->WMCommand(repeindre);
  EXPECT_EQ(degrade->rafraichi, 2);
  EXPECT_EQ(relief->rafraichi, 2);
  dialogue_degrade_ouvert = dialogue_relief_ouvert = nullptr;
  DestroyWindow(degrade->hwindow);
  DestroyWindow(relief->hwindow);
}

// The regions under the grid: handle button, measurement toggle, reticle
// switch, line ends (posted to the drawing window), line constraints, and
// the settings they write.
TEST_F(Palette, RegionsUnderTheGridToggleTheirSwitches) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  auto clic = [&](std::int32_t x, std::int32_t y) {
    TMessage m = souris_palette(x, y);
    p->WMLButtonDown(m);
  };
  const bool cotation = cotation_automatique;
  clic(60, 180);
  EXPECT_NE(cotation_automatique, cotation);
  cotation_automatique = cotation;
  clic(13 + 4, 182 + 4);  // within 7 pixels of the handle button
  EXPECT_TRUE(p->bool_show_poignet);
  clic(13, 182);
  EXPECT_FALSE(p->bool_show_poignet);
  clic(10, 260);
  EXPECT_TRUE(p->bool_option_reticule);
  clic(40, 294);
  EXPECT_EQ(style_de_terminaison_des_lignes, 2);
  clic(10, 294);
  EXPECT_EQ(style_de_terminaison_des_lignes, 0);
  // The line tool's constraints and its "Continu" label.
  p->Clic(TPoint{24 + 5, 58 + 5}, false);
  ASSERT_EQ(p->Enum(), outil_ligne);
  clic(75, 150);  // a click beside the cells keeps the tool and shows its options
  ASSERT_TRUE(p->bool_ligne_tool_select);
  const std::int32_t cap = GetSystemMetrics(SM_CYCAPTION);
  clic(35, cap + 290);
  EXPECT_TRUE(p->bool_ligne_tool_obligation_vertical);
  EXPECT_FALSE(p->bool_ligne_tool_obligation_libre);
  const bool continu = p->bool_clic_by_clic_continue;
  clic(p->rect_clic_by_clic_continue.left + 2, p->rect_clic_by_clic_continue.top + 2);
  EXPECT_NE(p->bool_clic_by_clic_continue, continu);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Continu", -1), p->bool_clic_by_clic_continue ? 1 : 0);
}

// The reticle switch reads red when on and cyan when off in the light and
// the dark interface alike: the dark one inverts the picture, not the
// meaning of its state colours.
TEST_F(Palette, TheReticleSwitchKeepsItsStateColoursInTheDarkInterface) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  const bool sombre_avant = interface_sombre;
  auto couleur = [&](bool sombre, bool allume) {
    interface_sombre = sombre;
    p->bool_option_reticule = allume;
    InvalidateRect(p->hwindow(), nullptr, FALSE);
    UpdateWindow(p->hwindow());
    HDC dc = GetDC(p->hwindow());
    const COLORREF c = GetPixel(dc, 7, 264);  // inside the switch, beside its cross
    ReleaseDC(p->hwindow(), dc);
    return c;
  };
  for (bool sombre : {false, true}) {
    EXPECT_EQ(couleur(sombre, true), RGB(255, 0, 0)) << (sombre ? "dark" : "light");
    EXPECT_EQ(couleur(sombre, false), RGB(0, 255, 255)) << (sombre ? "dark" : "light");
  }
  interface_sombre = sombre_avant;
}

// The palette's menus: the zoom steps with the current one checked, the
// symbol menu greyed at its ends, and the commands that set the switches.
// "Reconnaître" off takes the alignment lines away (the drawing window
// would paint the old ones again) and brings the CMYK read-out; a click on
// the palette ends the picture painting function.
TEST_F(Palette, RecognitionOffClearsTheLinesAndAClickEndsPainting) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  TMessage reconnaitre = commande(302);
  p->WMCommand(reconnaitre);
  ASSERT_TRUE(p->bool_reconnaissance_des_point_similaire);
  souris(&TDisque_window_base::WMMousemove, 397, 50);  // in line with the page's centre (5953 twips)
  ASSERT_GT(liste_des_correspondances().count(), 0);
  p->WMCommand(reconnaitre);
  EXPECT_FALSE(p->bool_reconnaissance_des_point_similaire);
  EXPECT_EQ(liste_des_correspondances().count(), 0);
  ASSERT_NE(un_popup_show_CMJN, nullptr);
  EXPECT_TRUE(IsWindowVisible(un_popup_show_CMJN->hwindow));
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Reconnaître", -1), 0);

  calque()->metalist::insert(new Tforme_dessin(1000, 1000));
  calque()->Ajoute_un_index(0);  // a selection: painting needs no new picture
  SendMessageA(hwnd(), WM_COMMAND, 797, 0);
  ASSERT_TRUE(fenetre->Button_bitmap_function);
  TMessage m = souris_palette(75, 150);
  p->WMLButtonDown(m);
  vue::pomper();
  EXPECT_FALSE(fenetre->Button_bitmap_function);
}

// With recognition on, the CMYK read-out lists the alignment lines the
// hover found, and keeps them when the next hover frees its own.
TEST_F(Palette, RecognitionOnTheReadOutListsTheAlignmentLines) {
  TOutilWindow* p = installer<TOutilWindow>();
  p->Creer_la_fenetre(200, 100);
  TMessage reconnaitre = commande(302);
  p->WMCommand(reconnaitre);
  ASSERT_TRUE(p->check_reconnnaissance_placer->is_checked);
  SendMessageA(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(397, 50));  // in line with the page's centre
  const std::int32_t n = liste_des_correspondances().count();
  ASSERT_GT(n, 0);
  ASSERT_NE(un_popup_show_CMJN, nullptr);
  EXPECT_EQ(std::int32_t(un_popup_show_CMJN->liste.size()), n);
  EXPECT_TRUE(IsWindowVisible(un_popup_show_CMJN->hwindow));
  liste_des_correspondances().FreeAll();
  InvalidateRect(un_popup_show_CMJN->hwindow, nullptr, FALSE);
  UpdateWindow(un_popup_show_CMJN->hwindow);  // paints the lengths it kept
  EXPECT_EQ(std::int32_t(un_popup_show_CMJN->liste.size()), n);
  // "Afficher les composants de la couleur survollée" (10213) turns the
  // read-out to the colour's components, and back.
  for (std::int32_t attendu : {0, 1}) {
    SendMessageA(hwnd(), WM_COMMAND, 10213, 0);
    SendMessageA(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(398, 50));
    ASSERT_NE(un_popup_show_CMJN, nullptr);
    EXPECT_EQ(un_popup_show_CMJN->un_show, attendu);
  }
}

TEST_F(Palette, MenusAndTheirCommands) {
  TOutilWindow* p = installer<TOutilWindow>();
  pas_du_zoom_de_la_palette = 0.05;
  HMENU m = p->Create_un_menu_pour_un_step_de_plus_ou_moins();
  EXPECT_EQ(GetMenuItemCount(m), 5);  // no selection: no "Zoomer sur la sélection"
  EXPECT_TRUE(GetMenuState(m, 105, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(m, 101, MF_BYCOMMAND) & MF_CHECKED);
  DestroyMenu(m);
  pas_du_zoom_de_la_palette = 0.01;
  TMessage tous = commande(1613);
  p->WMCommand(tous);
  m = p->Menu_des_symboles();
  EXPECT_TRUE(GetMenuState(m, 1613, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(m, 1614, MF_BYCOMMAND) & MF_GRAYED);
  {
    // "Point de contrôle magnétique" shows its own magnet, grey when off and
    // red when on, instead of the plain tick.
    HBITMAP sans = nullptr, avec = nullptr;
    ASSERT_TRUE(GetMenuItemBitmaps(m, 1615, MF_BYCOMMAND, &sans, &avec));
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(avec, nullptr);
    EXPECT_NE(sans, avec);
    auto rouge_au_milieu_de_la_jambe = [](HBITMAP b) {
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ ancien = SelectObject(dc, b);
      const COLORREF c = GetPixel(dc, 3, 7);
      SelectObject(dc, ancien);
      DeleteDC(dc);
      return GetRValue(c) > 180 && GetGValue(c) < 60;
    };
    EXPECT_TRUE(rouge_au_milieu_de_la_jambe(avec));
    EXPECT_FALSE(rouge_au_milieu_de_la_jambe(sans));
  }
  DestroyMenu(m);
  TMessage aucun = commande(1614);
  p->WMCommand(aucun);
  // A dot switch turns its master switch on with it.
  TMessage rotation = commande(1612);
  p->WMCommand(rotation);
  EXPECT_TRUE(symboles_des_poignees.pastille_rotation);
  EXPECT_TRUE(symboles_des_poignees.pastille);
  EXPECT_FALSE(symboles_des_poignees.origine);
  TMessage tous_encore = commande(1613);
  p->WMCommand(tous_encore);
  TMessage trente = commande(1530);
  p->WMCommand(trente);
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "know angle", 0), 30);
  m = p->Menu_des_angles_connus();
  EXPECT_TRUE(GetMenuState(m, 1530, MF_BYCOMMAND) & MF_CHECKED);
  DestroyMenu(m);
  // The alignment marks of a path follow the chosen angle: a point seen at
  // 30 degrees from a node is marked with "Trente °", not with "Orthogonal".
  {
    elementlist chemin;
    chemin.add_point(0, 0);
    metalist marques;
    chemin.Cherche_correspondance(1000, 1000, 1000 + 2000, 1000 - 1155, &marques);
    ASSERT_EQ(marques.count(), 1);
    auto* trait = dynamic_cast<Tdeux_point*>(marques.at(0));
    ASSERT_NE(trait, nullptr);
    EXPECT_EQ(trait->deux.x, 3000);
    EXPECT_EQ(trait->deux.y, -155);
    TMessage orthogonal = commande(1550);
    p->WMCommand(orthogonal);
    metalist aucune;
    chemin.Cherche_correspondance(1000, 1000, 1000 + 2000, 1000 - 1155, &aucune);
    EXPECT_EQ(aucune.count(), 0);  // and 90, the step of every start, is back
  }
  TMessage angle = commande(12003);
  p->WMCommand(angle);
  EXPECT_EQ(p->pas_d_angle_de_ligne, 3);
}

// At the first start in a fresh settings folder the alignment marks snap
// every 90 degrees, while the tool window's known angle shows its default
// 15: a point seen at 15 or 30 degrees from a node gets no mark, one straight
// above it does. Choosing 30 in the tool window makes the marks follow.
class PaletteAuPremierDemarrage : public Palette {
 public:
  void TestBody() override {}
  void Executer() {
    SetUp();
    TOutilWindow* p = installer<TOutilWindow>();
    HMENU m = p->Menu_des_angles_connus();
    EXPECT_TRUE(GetMenuState(m, 1515, MF_BYCOMMAND) & MF_CHECKED);
    DestroyMenu(m);
    elementlist chemin;
    chemin.add_point(0, 0);
    auto marques = [&](std::int32_t px, std::int32_t py) {
      metalist vues;
      chemin.Cherche_correspondance(1000, 1000, px, py, &vues);
      return vues.count();
    };
    const TPoint quinze{1000 + 2000, 1000 - 536}, trente{1000 + 2000, 1000 - 1155}, dessus{1000, 1000 - 2000};
    EXPECT_EQ(marques(quinze.x, quinze.y), 0);
    EXPECT_EQ(marques(trente.x, trente.y), 0);
    EXPECT_EQ(marques(dessus.x, dessus.y), 1);
    TMessage choix = commande(1530);
    p->WMCommand(choix);
    EXPECT_EQ(marques(trente.x, trente.y), 1);
    EXPECT_EQ(marques(quinze.x, quinze.y), 0);
    TearDown();
  }
};

CHILD_TEST(PaletteAuDemarrage, Enfant) { PaletteAuPremierDemarrage().Executer(); }

TEST(PaletteAuDemarrage, TheMarksSnapEvery90DegreesUntilTheToolWindowChoosesAnotherStep) {
  const std::string dossier = test_support::fresh_folder("zizire-pas-d-accroche");
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(test_support::run_child({}, "PaletteAuDemarrage.Enfant", {}, dossier), 0);
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

// ---- the compact palette --------------------------------------------------------------

class PaletteCompacte : public Palette {
 protected:
  TSmallOutilWindow* ouvrir(std::int32_t hauteur) {
    TSmallOutilWindow* p = installer<TSmallOutilWindow>();
    p->Creer_la_fenetre();
    EXPECT_NE(p->hwindow(), nullptr);
    MoveWindow(p->hwindow(), 0, 0, 34, hauteur, TRUE);
    InvalidateRect(p->hwindow(), nullptr, FALSE);
    platform::run_until_idle();
    return p;
  }
};

TEST_F(PaletteCompacte, ToolsPicturesAndTheirStatusTexts) {
  TSmallOutilWindow* p = ouvrir(1000);
  ASSERT_EQ(p->col.size(), 24u);
  EXPECT_EQ(index_courant(*p), 0);
  EXPECT_EQ(p->Get_outil_zoom(), p->col[2].get());
  // A point in each picture gives its tool and status text.
  struct Cas {
    TPoint point;
    std::int32_t outil, message;
  };
  const Cas cas[] = {{{10, 20}, 0, 482},   {{10, 60}, 1, 480},   {{10, 90}, 2, 481},    {{10, 120}, 3, 483},
                     {{10, 150}, 4, 484},  {{10, 190}, 5, 485},  {{10, 220}, 6, 486},   {{10, 260}, 7, 487},
                     {{10, 290}, 8, 529},  {{10, 330}, 9, 488},  {{10, 360}, 10, 527},  {{10, 390}, 11, 528},
                     {{10, 430}, 12, 489}, {{20, 460}, 18, 1135}, {{10, 890}, 20, 534},  {{10, 920}, 21, 536},
                     {{10, 950}, 23, 538}};
  for (const Cas& c : cas) {
    TMessage m = souris_palette(c.point.x, c.point.y);
    p->WMLButtonDown(m);
    EXPECT_EQ(index_courant(*p), c.outil) << c.point.y;
    EXPECT_EQ(p->actif->imessage, c.message) << c.point.y;
  }
  // At 1000 pixels the triangle is shown, not the arrow-head tool.
  EXPECT_EQ(p->Outil_sous(TPoint{10, 980}), -1);
  TMessage m = souris_palette(10, 980);
  p->WMLButtonDown(m);
  EXPECT_EQ(index_courant(*p), 23);
  // No element: no broom; a click where it would be keeps the tool.
  EXPECT_EQ(p->Outil_sous(TPoint{4, 460}), -1);
  TMessage hors = souris_palette(60, 600);
  p->WMLButtonDown(hors);
  EXPECT_EQ(index_courant(*p), 23);
  EXPECT_EQ(p->col[22]->imessage, 537);
}

// The middle button on the rectangle, ellipse or rounded-rectangle picture
// drops that tool's standard shape in the middle of the page, selected
// alone; the palette records it as "Placer un élément" and makes the arrow
// current.
// The blue page border (12010) and the alternative grid border (12011),
// as the dark/white window's menu sends them to the compact palette: the
// blue border shows the page frame again and is stored as "Bord bleu"; the
// alternative border turns it off.
TEST_F(PaletteCompacte, TheBlueBorderAndTheAlternativeBorderCommands) {
  TSmallOutilWindow* p = ouvrir(700);
  const auto bord_avant = trec_pref.bord_bleu;
  const bool alternative_avant = bordure_alternative_de_la_grille;
  trec_pref.bord_bleu = 0;
  bordure_alternative_de_la_grille = false;
  fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre = 1;
  SendMessageA(p->hwindow(), WM_COMMAND, 12010, 0);
  EXPECT_NE(trec_pref.bord_bleu, 0);
  EXPECT_EQ(fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre, 0);
  EXPECT_TRUE(Global_ini_read_boolean("Préférence", 2086, "Non"));
  SendMessageA(p->hwindow(), WM_COMMAND, 12010, 0);
  EXPECT_EQ(trec_pref.bord_bleu, 0);
  EXPECT_FALSE(Global_ini_read_boolean("Préférence", 2086, "Oui"));
  SendMessageA(p->hwindow(), WM_COMMAND, 12010, 0);
  SendMessageA(p->hwindow(), WM_COMMAND, 12011, 0);
  EXPECT_TRUE(bordure_alternative_de_la_grille);
  EXPECT_EQ(trec_pref.bord_bleu, 0);
  SendMessageA(p->hwindow(), WM_COMMAND, 12011, 0);
  EXPECT_FALSE(bordure_alternative_de_la_grille);
  trec_pref.bord_bleu = bord_avant;
  bordure_alternative_de_la_grille = alternative_avant;
}

// The attribute panel's transparency slider (percent) puts the compact
// palette's slider at 1 - p / 100, not at the 0 .. 255 value cut to an
// integer; the large palette's control keeps (p x 255) div 100.
TEST_F(PaletteCompacte, TheAttributePanelsTransparencyPlacesTheCompactSliderAtItsPercent) {
  TSmallOutilWindow* p = ouvrir(700);
  ASSERT_NE(p->SmallTransparent_slider, nullptr);
  TDisque_window* avant = Disque_window;
  Disque_window = fenetre.get();
  auto* panneau = new twpanelattr(&cadre_, "Panelattribute");  // freed with its window
  for (const std::int32_t pourcent : {50, 33, 99, 0, 100}) {
    SendMessageA(panneau->hwindow, WMP_VALEUR_DU_CONTROLE, 103, LPARAM(pourcent));
    EXPECT_NEAR(p->SmallTransparent_slider->position, 1.0 - pourcent / 100.0, 1e-9) << pourcent;
    EXPECT_EQ(TSmallTransparent_slider::Pourcentage(p->SmallTransparent_slider->position), pourcent);
  }
  TOutilWindow* grande = installer<TOutilWindow>();
  grande->Creer_la_fenetre();
  ASSERT_NE(grande->transparent_button, nullptr);
  SendMessageA(panneau->hwindow, WMP_VALEUR_DU_CONTROLE, 103, 33);
  EXPECT_EQ(grande->transparent_button->position_transparent, 84);
  DestroyWindow(panneau->hwindow);
  Disque_window = avant;
}

TEST_F(PaletteCompacte, TheMiddleButtonDropsAStandardShapeInTheMiddleOfThePage) {
  TSmallOutilWindow* p = ouvrir(700);
  const std::int32_t L = TDisque_window_base::largeur_page(), H = TDisque_window_base::hauteur_page();
  const std::int32_t x = (L - 8182) / 2, y = (H - 8182) / 2;
  struct Cas {
    const char* quoi;
    std::int32_t cellule;
    TPoint coin;
    std::int32_t cote;  // 0: not checked (the rounded shape's size is its constructor's)
  };
  const Cas cas[] = {
      {"rectangle", 150, {x, y}, 8182},
      {"circle", 120, {L / 2 - 3333, H / 2 - 3333}, 6666},
      {"rounded rectangle", 190, {x + 1024, y + 1024}, 0},
  };
  for (const Cas& c : cas) {
    const std::int32_t n = calque()->count(), pas = pas_d_annulation();
    TMessage m = souris_palette(10, c.cellule);
    p->WMMButtonDown(m);
    ASSERT_EQ(calque()->count(), n + 1) << c.quoi;
    const TRect r = calque()->forme(calque()->count() - 1)->rect;
    EXPECT_NEAR(r.left, c.coin.x, 30) << c.quoi;
    EXPECT_NEAR(r.top, c.coin.y, 30) << c.quoi;
    if (c.cote != 0) {
      EXPECT_NEAR(r.right - r.left, c.cote, 60) << c.quoi;
      EXPECT_NEAR(r.bottom - r.top, c.cote, 60) << c.quoi;
    }
    EXPECT_EQ(calque()->count_sel(), 1) << c.quoi;
    EXPECT_TRUE(calque()->Cet_element_est_selected(calque()->count() - 1)) << c.quoi;
    EXPECT_EQ(pas_d_annulation(), pas + 1) << c.quoi;
    EXPECT_EQ(dernier_libelle().rfind("Placer un élément", 0), 0u) << dernier_libelle();
    EXPECT_EQ(index_courant(*p), 0) << c.quoi;
  }
}

// The compact palette's filled rectangle (a second click on its cell)
// closes the rectangles the tool draws; the outline leaves them open.
TEST_F(PaletteCompacte, TheFilledRectangleClosesTheRectanglesDrawn) {
  TSmallOutilWindow* p = ouvrir(700);
  ppr.Rec_rectangle = Trec_rectangle{};
  ppr.Rec_rectangle.rect = -1;
  TMessage m = souris_palette(10, 150);
  auto ferme = [this] {
    Tforme_dessin* f = derniere();
    if (f == nullptr) return false;
    elementlist* e = f->Get_elements();
    return e->count() > 0 && dynamic_cast<polyNode*>(e->at(e->count() - 1)) != nullptr;
  };
  p->WMLButtonDown(m);
  ASSERT_EQ(p->Enum(), outil_rectangle);
  geste({20, 20}, {{60, 50}});
  ASSERT_NE(derniere(), nullptr);
  EXPECT_FALSE(ferme());
  p->WMLButtonDown(m);
  ASSERT_TRUE(p->flag_rectangle_fermer);
  geste({80, 20}, {{120, 50}});
  EXPECT_TRUE(ferme());
  EXPECT_EQ(noeuds(derniere()).size(), 5u);
}

TEST_F(PaletteCompacte, ASecondClickOnTheCurrentEllipseTogglesFilled) {
  TSmallOutilWindow* p = ouvrir(700);
  TMessage m = souris_palette(10, 120);
  p->WMLButtonDown(m);
  EXPECT_EQ(p->Enum(), outil_ovale);
  EXPECT_FALSE(p->flag_cercle_fermer);
  p->WMLButtonDown(m);
  EXPECT_TRUE(p->flag_cercle_fermer);
  EXPECT_EQ(p->Enum(), outil_ovale);
  // The picture shown is the filled one: its pixels change.
  platform::Surface avant, apres;
  InvalidateRect(p->hwindow(), nullptr, FALSE);
  platform::run_until_idle();
  ASSERT_TRUE(platform::read_window_pixels(p->hwindow(), avant));
  p->WMLButtonDown(m);
  EXPECT_FALSE(p->flag_cercle_fermer);
  InvalidateRect(p->hwindow(), nullptr, FALSE);
  platform::run_until_idle();
  ASSERT_TRUE(platform::read_window_pixels(p->hwindow(), apres));
  std::int32_t differents = 0;
  for (int y = 111; y < 140; ++y)
    for (int x = 0; x < 30; ++x) differents += avant.get(x, y) != apres.get(x, y) ? 1 : 0;
  EXPECT_GT(differents, 20);
  // A right click on a picture chooses its tool.
  TMessage droit = souris_palette(10, 60);
  p->WMRButtonDown(droit);
  EXPECT_EQ(p->Enum(), outil_text);
}

// The option windows at both sides of every height band.
TEST(DispositionCompacte, HeightBands) {
  struct Cas {
    std::int32_t h;
    // y and height of: slider, alias, dark/white, parameters, reticle, ball, grid, dimension, laser; -1: hidden
    std::int32_t y[9], hauteur[9];
  };
  const Cas cas[] = {
      {531, {-1, 474, -1, 492, -1, -1, -1, -1, -1}, {0, 16, 0, 16, 0, 0, 0, 0, 0}},
      {562, {-1, 474, -1, 492, 512, 526, -1, -1, -1}, {0, 16, 0, 16, 12, 24, 0, 0, 0}},
      {563, {480, 530, 550, -2, -1, -1, -1, -1, -1}, {45, 16, 16, 0, 0, 0, 0, 0, 0}},
      {580, {480, 530, 550, -2, -1, -1, -1, -1, -1}, {45, 16, 16, 0, 0, 0, 0, 0, 0}},
      {581, {475, 540, 560, 580, 600, 620, -1, -1, -1}, {65, 20, 18, 16, 12, 24, 0, 0, 0}},
      {650, {475, 540, 560, 580, 600, 620, -1, -1, -1}, {65, 20, 18, 16, 12, 24, 0, 0, 0}},
      {651, {470, 585, 605, 622, 642, -1, -1, -1, -1}, {115, 20, 16, 20, 12, 0, 0, 0, 0}},
      {679, {470, 585, 605, 622, 642, -1, -1, -1, -1}, {115, 20, 16, 20, 12, 0, 0, 0, 0}},
      {680, {480, 610, 632, 650, 670, -1, -1, -1, -1}, {130, 20, 18, 18, 12, 0, 0, 0, 0}},
      {699, {480, 610, 632, 650, 670, -1, -1, -1, -1}, {130, 20, 18, 18, 12, 0, 0, 0, 0}},
      {700, {476, 630, 650, 670, 690, 708, -1, -1, -1}, {155, 16, 16, 16, 12, 24, 0, 0, 0}},
      {710, {476, 630, 650, 670, 690, 708, -1, -1, -1}, {155, 16, 16, 16, 12, 24, 0, 0, 0}},
      {711, {478, 640, 660, 680, 700, -1, -1, -1, 712}, {163, 18, 18, 19, 12, 0, 0, 0, 16}},
      {760, {478, 640, 660, 680, 700, 730, -1, -1, 712}, {163, 18, 18, 19, 12, 24, 0, 0, 16}},
      {770, {478, 640, 660, 680, 700, 730, -1, -1, 712}, {163, 18, 18, 19, 12, 24, 0, 0, 16}},
      {771, {474, 700, 718, 740, 760, 776, 797, -1, -1}, {226, 18, 21, 20, 12, 24, 18, 0, 0}},
      {871, {474, 700, 718, 740, 760, 776, 797, 844, -1}, {226, 18, 21, 20, 12, 24, 18, 18, 0}},
      {905, {474, 700, 718, 740, 760, 776, 797, 844, 862}, {226, 18, 21, 20, 12, 24, 18, 18, 18}},
  };
  for (const Cas& c : cas) {
    const Tdisposition_compacte d = Disposition_des_options(34, c.h);
    for (std::size_t i = 0; i < 9; ++i) {
      const Tplace_d_option& p = d.place[i];
      if (c.y[i] == -1) {
        EXPECT_FALSE(p.visible) << c.h << " window " << i;
      } else if (c.y[i] == -2) {  // shown where it was
        EXPECT_TRUE(p.visible) << c.h << " window " << i;
        EXPECT_FALSE(d.deplacee[i]) << c.h << " window " << i;
      } else {
        EXPECT_TRUE(p.visible && d.deplacee[i]) << c.h << " window " << i;
        EXPECT_EQ(p.y, c.y[i]) << c.h << " window " << i;
        EXPECT_EQ(p.hauteur, c.hauteur[i]) << c.h << " window " << i;
        EXPECT_EQ(p.x, i == kOptionNoirBlanc && c.h >= 771 ? -2 : 0) << c.h << " window " << i;
        EXPECT_EQ(p.largeur, i == kOptionNoirBlanc && c.h >= 771 ? 36 : 34) << c.h << " window " << i;
      }
    }
  }
}

// ---- on a real screen ---------------------------------------------------------------------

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
      TListe_des_fenetres app;
      Tcadre_Window cadre;
      HWND frame = Creer_dans_un_cadre(cadre, 120, 40, 640, 480);
      ASSERT_NE(frame, nullptr);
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
      const char* folder = std::getenv("ZIZIRE_ECRAN_DIR");
      platform::Surface shot;
      POINT o{0, 0};
      ClientToScreen(fenetre->hwindow, &o);
      POINT q{0, 0};
      ClientToScreen(p->hwindow(), &q);
      auto en = [&](POINT c, int dx, int dy) { return platform::colorref_from_pixel(shot.get(c.x + dx, c.y + dy)); };
      constexpr COLORREF kBlanc = RGB(255, 255, 255);
      test_support::screenshot_until(folder ? folder : "/tmp", "outils", shot, [&](const platform::Surface&) {
        return en(o, 100, 30) != kBlanc && en(o, 600, 400) == kBlanc && en(q, 2, 2) != kBlanc;
      }, [] { vue::pomper(); });
      ASSERT_GT(shot.width, 0) << "no screenshot of the X display";
      // The rectangle's outline at its top side, the blank page elsewhere.
      EXPECT_NE(en(o, 100, 30), kBlanc);
      EXPECT_EQ(en(o, 600, 400), kBlanc);
      // The current tool's cell (the text tool, last chosen) is inverted in the palette.
      EXPECT_NE(en(q, 2, 2), kBlanc);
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
  test_support::run_screen_child("EcranDesOutils.Enfant", "zizire-outils", "ZIZIRE_ECRAN_DIR", "1024x768x24");
}

}  // namespace

