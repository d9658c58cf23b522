// The main frame on the headless back end: its layout, the status line's
// painted fields and timers, the rulers following the view, the closing
// question, and the message loop turning keys into commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>   // lround
#include <cstdio>  // snprintf
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: carre
#include "model/tforme_color.h"       // the current colours
#include "model/dial_text_state.h"  // init_dial_text
#include "model/file_names.h"  // Tlist_fonte
#include "model/font_police.h"  // initialiser_les_polices, font_catalogue
#include "model/style_clipboard.h"  // Liberer_le_presse_papier_de_style
#include "model/tool_defaults.h"  // ppr
#include "model/view_mapping.h"       // Quel_est_cette_distance
#include "panels/barre_popup.h"        // US_Popup_menu, US_Popup_ligne, US_Popup_texture
#include "panels/control_centre.h"     // WindowControle, kHauteurCentreDeControle
#include "platform/base/surface.h"
#include "platform/system/clock.h"
#include "platform/win/controls.h"  // SB_PAGEDOWN
#include "platform/win/menus.h"     // GetMenu
#include "platform/win/dialogs.h"   // IDCANCEL, IDNO
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "foundation/wutil_menu.h"        // wutil::Appendmenu
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "platform/vcl/printers.h"        // an installed printer
#include "dialogs/bandes_couleur.h"  // fenetre_verticale_de_couleur
#include "dialogs/wcouleur.h"         // window_Color_instance
#include "dialogs/fenetres_de_couleur_installees.h"  // installer_les_fenetres_de_couleur
#include "view/fenetres_de_couleur.h"  // fenetres_de_couleur
#include "shell/a_propos.h"  // Boite_a_propos
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "view/information_de_la_selection.h"  // the information dialog's refresh
#include "files/explorer.h"          // exploration_terminee
#include "files/images_a_revoir.h"   // the review list
#include "framework/associations.h"  // Memoriser_dans_Regedit
#include "platform/system/paths.h"   // set_drive, DRIVE_REMOVABLE
#include "platform/vcl/graphics.h"   // TBitmap
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "foundation/uregedit.h"
#include "panels/title_palette.h"  // title_palette_calques
#include "panels/wpanel.h"        // wpanel_elements
#include "panels/panneaux_de_mesure.h"  // Titre_du_perimetre
#include "framework/divadudidiv_panel.h"  // window_divadudidiv
#include "panels/wpanel_fontes.h"
#include "panels/wpanel_perimetre.h"
#include "panels/wpanelattr.h"  // twpanelattr
#include "platform/system/command_mapper.h"  // set_desktop_launches_recorded
#include "view/panneaux_state.h"  // wpanel_layer
#include "view/fenetre_de_la_selection.h"  // Fenetre_de_la_selection
#include "view/satellite_window.h"  // Satellite_Window, kCmdSatellite
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"  // "Palette"/"Linéaire"
#include "view/apercus_window.h"  // ApercusWindow
#include "shell/unit_splash.h"
#include "foundation/wmain_state.h"  // Splash_window_handle
#include "shell/positionnement.h"  // Positionnement_panel
#include "shell/unit_status.h"
#include "shell/wregles.h"
#include "shell/winicon.h"  // Winicon_haute, Winicon_basse
#include "framework/wmain_services.h"  // kBoutonEnregistrer
#include "shell_fixture.h"
#include "support/child_process.h"  // fresh_folder
#include "support/fenetres.h"       // textes_des_enfants
#include "view/dial_calibrer.h"  // the calibration dialog and its settings
#include "view/disque_window.h"
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin, taille_max_d_un_dessin_imposee
#include "model/guides.h"         // Tcollec_guide
#include "view/disque_window_ouvrir.h"  // chemin_du_dessin_courant
#include "view/second_ecran.h"          // the start-up switch of the second screen

namespace {

using platform::ScriptedAnswer;
using shelltest::ShellTest;

class Cadre : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    pref_ = trec_pref;
    app_ = std::make_unique<TApp_zizire>();
    chemin_du_dessin_courant.clear();
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
  }
  void TearDown() override {
    platform::reset_window_manager();  // frees the window objects with their windows
    app_.reset();
    trec_pref = pref_;
    ShellTest::TearDown();
  }
  // The client pixels of a window as the screen shows them.
  static std::vector<COLORREF> pixels(HWND h) {
    platform::run_until_idle();
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(h, s));
    std::vector<COLORREF> v;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) v.push_back(platform::colorref_from_pixel(s.get(x, y)));
    return v;
  }
  // Dark pixels (text, marks) of a window's client rectangle [x0, x1).
  static int sombres(HWND h, int x0, int x1) {
    platform::run_until_idle();
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(h, s));
    int n = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = x0; x < std::min(x1, s.width); ++x) {
        const COLORREF c = platform::colorref_from_pixel(s.get(x, y));
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++n;
      }
    return n;
  }
  std::unique_ptr<TApp_zizire> app_;
  PreferenceRecord pref_;
};

TEST_F(Cadre, LaysOutRulersStatusLineAndDrawingWindow) {
  ASSERT_NE(cadre_Window, nullptr);
  ASSERT_NE(window_Status, nullptr);
  ASSERT_NE(hreglewindow, nullptr);
  ASSERT_NE(vreglewindow, nullptr);
  ASSERT_NE(oreglewindow, nullptr);
  ASSERT_NE(Disque_window, nullptr);
  RECT c;
  GetClientRect(cadre_Window->hwindow, &c);
  auto dans_le_cadre = [](HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(cadre_Window->hwindow, &a);
    ScreenToClient(cadre_Window->hwindow, &b);
    return RECT{a.x, a.y, b.x, b.y};
  };
  const RECT s = dans_le_cadre(window_Status->hwindow);
  EXPECT_EQ(s.top, c.bottom - kHauteurStatus);
  EXPECT_EQ(s.right - s.left, c.right);
  const RECT h = dans_le_cadre(hreglewindow->hwindow);
  const RECT v = dans_le_cadre(vreglewindow->hwindow);
  const RECT d = dans_le_cadre(Disque_window->hwindow);
  EXPECT_EQ(h.bottom - h.top, kEpaisseurRegle);
  EXPECT_EQ(v.right - v.left, kEpaisseurRegle);
  EXPECT_EQ(d.left, h.left);
  EXPECT_EQ(d.top, v.top);
  // The colour palette strip above the status line, the lower tool bar
  // between the drawing window and the palette strip, the upper tool bar
  // above the rulers, the vertical colour strip at the drawing's right.
  ASSERT_NE(window_Color_instance, nullptr);
  ASSERT_NE(fenetre_verticale_de_couleur, nullptr);
  ASSERT_NE(Winicon_haute, nullptr);
  ASSERT_NE(Winicon_basse, nullptr);
  const RECT p = dans_le_cadre(window_Color_instance->hwindow);
  EXPECT_EQ(p.bottom, s.top);
  EXPECT_EQ(p.bottom - p.top, window_Color_instance->Obtenir_un_arc_en_ciel ? kHauteurPaletteLineaire
                                                                            : kHauteurPalette);
  EXPECT_EQ(p.right - p.left, c.right);
  EXPECT_EQ(dans_le_cadre(fenetre_verticale_de_couleur->hwindow).left, d.right);
  const RECT haute = dans_le_cadre(Winicon_haute->hwindow);
  const RECT basse = dans_le_cadre(Winicon_basse->hwindow);
  EXPECT_EQ(haute.top, 0);
  // The pop-up bars stack under the upper bar, full width, then the control
  // centre's band when shown, then the rulers.
  std::int32_t y = haute.bottom;
  for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture}) {
    if (b == nullptr || b->hwindow == nullptr || !IsWindowVisible(b->hwindow)) continue;
    const RECT r = dans_le_cadre(b->hwindow);
    EXPECT_EQ(r.top, y);
    EXPECT_EQ(r.right - r.left, c.right);
    EXPECT_GE(r.bottom - r.top, 24);
    y = r.bottom;
  }
  if (WindowControle != nullptr && WindowControle->hwindow != nullptr && IsWindowVisible(WindowControle->hwindow)) {
    const RECT centre = dans_le_cadre(WindowControle->hwindow);
    EXPECT_EQ(centre.top, y);
    EXPECT_EQ(centre.bottom - centre.top, kHauteurCentreDeControle);
    y = centre.bottom;
  }
  EXPECT_EQ(h.top, y);
  EXPECT_EQ(d.bottom, basse.top);
  EXPECT_EQ(basse.bottom, p.top);
  EXPECT_EQ(basse.right - basse.left, c.right);
  // A new size lays everything out again.
  MoveWindow(cadre_Window->hwindow, 0, 0, 800, 600, TRUE);
  platform::run_until_idle();
  GetClientRect(cadre_Window->hwindow, &c);
  EXPECT_EQ(dans_le_cadre(window_Status->hwindow).top, c.bottom - kHauteurStatus);
  // The docked panels stand at the right: the layer column, 220 pixels;
  // between them and the vertical colour strip, the splitter: "Separator
  // width", 8 pixels; the drawing window ends where the strip begins.
  ASSERT_NE(wpanel_layer, nullptr);
  const RECT calques = dans_le_cadre(wpanel_layer->hwindow);
  EXPECT_EQ(calques.right, c.right);
  EXPECT_EQ(calques.right - calques.left, 220);
  auto bande = [&] { return dans_le_cadre(fenetre_verticale_de_couleur->hwindow); };
  EXPECT_EQ(bande().right, calques.left - 8);
  EXPECT_EQ(dans_le_cadre(Disque_window->hwindow).right, bande().left);
  EXPECT_EQ(bande().right - bande().left, kLargeurBandeVerticale);
  // The layer panel switched off, the drawing takes the width.
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 782, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindowVisible(wpanel_layer->hwindow));
  EXPECT_EQ(bande().right, dans_le_cadre(wpanel_elements->hwindow).left - 8);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 620, 0);
  platform::run_until_idle();
  EXPECT_EQ(bande().right, c.right);
  EXPECT_EQ(dans_le_cadre(Disque_window->hwindow).right, c.right - kLargeurBandeVerticale);
}

// The overview opened while the docked panels show is embedded in the
// frame: a column of its own beside the panels, the drawing window left of
// it; closed, the drawing window takes the width back.
// The wheel goes to the focus window, the frame or the drawing window; a
// notch turned with the pointer over the control centre reaches the
// centre (the rainbow, its colour step one finer), one elsewhere does not.
TEST_F(Cadre, TheWheelOverTheControlCentreReachesItFromTheFocusWindow) {
  ASSERT_NE(WindowControle, nullptr);
  if (!IsWindowVisible(WindowControle->hwindow)) GTEST_SKIP() << "the control centre is hidden by the settings";
  RECT centre{0, 0, 0, 0}, dessin{0, 0, 0, 0};
  GetWindowRect(WindowControle->hwindow, &centre);
  GetWindowRect(Disque_window->hwindow, &dessin);
  const bool arc_en_ciel = WindowControle->bool_forcer_l_affichage_des_couleurs;
  WindowControle->Granulariter = 1;
  const struct {
    HWND focus;
    POINT pointeur;
    std::int32_t pas;  // the colour step after the notch
  } cas[] = {
      {cadre_Window->hwindow, {centre.left + 300, centre.top + 30}, 2},
      {cadre_Window->hwindow, {dessin.left + 200, dessin.top + 200}, 2},
      {Disque_window->hwindow, {centre.left + 300, centre.top + 30}, 3},
  };
  for (const auto& c : cas) {
    SetFocus(c.focus);
    platform::run_until_idle();
    platform::mouse_move(c.pointeur.x, c.pointeur.y);
    platform::mouse_wheel(120);
    platform::run_until_idle();
    EXPECT_EQ(WindowControle->Granulariter, c.pas) << c.pointeur.x << "," << c.pointeur.y;
  }
  EXPECT_TRUE(WindowControle->bool_forcer_l_affichage_des_couleurs);
  WindowControle->bool_forcer_l_affichage_des_couleurs = arc_en_ciel;
  WindowControle->Granulariter = 1;
}

TEST_F(Cadre, TheEmbeddedOverviewStandsBesideThePanels) {
  ASSERT_NE(wpanel_layer, nullptr);
  ASSERT_NE(Disque_window->panel_layer, 0);
  auto dans_le_cadre = [](HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(cadre_Window->hwindow, &a);
    ScreenToClient(cadre_Window->hwindow, &b);
    return RECT{a.x, a.y, b.x, b.y};
  };
  const RECT avant = dans_le_cadre(Disque_window->hwindow);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdSatellite, 0);
  platform::run_until_idle();
  ASSERT_NE(Satellite_Window, nullptr);
  HWND s = Satellite_Window->hwindow;
  EXPECT_NE(DWORD(GetWindowLongA(s, GWL_STYLE)) & WS_CHILD, 0u);
  EXPECT_TRUE(IsWindowVisible(s));
  RECT c;
  GetClientRect(cadre_Window->hwindow, &c);
  const RECT vue = dans_le_cadre(s);
  EXPECT_GE(vue.left, 0);
  EXPECT_LE(vue.right, c.right);
  EXPECT_GT(vue.bottom - vue.top, 0);
  EXPECT_LE(vue.right, dans_le_cadre(wpanel_layer->hwindow).left);
  EXPECT_LE(dans_le_cadre(Disque_window->hwindow).right, vue.left);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdSatellite, 0);
  platform::run_until_idle();
  EXPECT_EQ(Satellite_Window, nullptr);
  EXPECT_EQ(dans_le_cadre(Disque_window->hwindow).right, avant.right);
}

TEST_F(Cadre, StatusLinePaintsItsPrivateMessages) {
  HWND s = window_Status->hwindow;
  const int zoom0 = sombres(s, 375, 445), point0 = sombres(s, 450, 645), dim0 = sombres(s, 650, 845),
            angle0 = sombres(s, 850, 1000), message0 = sombres(s, 0, 370);
  const char outil[] = "Outil rectangle";
  SendMessageA(s, WMP_STATUS_TOOLS, WPARAM(-1), LPARAM(outil));
  SendMessageA(s, WMP_STATUS_ZOOM, 250, 0);
  SendMessageA(s, WMP_STATUS_POINT, 0, MAKELONG(2880, 1440));
  SendMessageA(s, WMP_STATUS_ROTATION, 450, 8000);
  SendMessageA(s, WMP_STATUS_DIMENSION, 1440, 720);
  EXPECT_EQ(window_Status->texte_outil, outil);
  EXPECT_EQ(window_Status->libeler_du_zoom, "250%");
  EXPECT_EQ(window_Status->angle_rotation, 450);
  EXPECT_GT(sombres(s, 0, 370), message0);
  EXPECT_NE(sombres(s, 375, 445), zoom0);
  EXPECT_NE(sombres(s, 450, 645), point0);
  EXPECT_GT(sombres(s, 650, 845), dim0);
  EXPECT_GT(sombres(s, 850, 1000), angle0);
  // (8000, 8000) clears the angle; the tool text leaves after 5 s.
  SendMessageA(s, WMP_STATUS_ROTATION, 8000, 8000);
  EXPECT_EQ(sombres(s, 850, 1000), angle0);
  platform::advance_clock(5001);
  EXPECT_EQ(sombres(s, 0, 370), message0);
}

TEST_F(Cadre, TimedMessageLeavesAfterItsDelay) {
  HWND s = window_Status->hwindow;
  Unit_status::Show_a_message("Bonjour", 1000, 0, -1);
  const int avec = sombres(s, 0, 370);
  platform::advance_clock(990);
  platform::run_until_idle();
  EXPECT_EQ(window_Status->message, "Bonjour");
  platform::advance_clock(20);
  platform::run_until_idle();
  EXPECT_EQ(window_Status->message, "");
  EXPECT_LT(sombres(s, 0, 370), avec);
}

// A USB key plugged in and taken away: the frame sees the removable drive
// come and go, reads the review list again (a picture remembered on the
// key is offered while the key is there) and, once the key is gone, the
// explored tree is no longer complete.
TEST_F(Cadre, ARemovableDriveComingAndGoingIsADeviceChange) {
  const std::string cle = test_support::fresh_folder("cle_usb");
  {
    TBitmap b(8, 6);
    b.SaveToFile(cle + "/photo.bmp");
  }
  Memoriser_dans_Regedit("E:\\photo.bmp");
  auto revues = [] {
    Attendre_la_lecture_des_images_a_revoir();
    std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
    std::vector<std::string> n;
    for (const auto& e : liste_des_images_a_revoir) n.push_back(e->nom);
    return n;
  };
  platform::set_drive('E', DRIVE_REMOVABLE, cle);
  platform::advance_clock(2000);
  platform::run_until_idle();
  EXPECT_EQ(revues(), std::vector<std::string>{"E:\\photo.bmp"});
  exploration_terminee = true;
  platform::remove_drive('E');
  platform::advance_clock(2000);
  platform::run_until_idle();
  EXPECT_FALSE(exploration_terminee);
  EXPECT_EQ(revues(), std::vector<std::string>{});
}

// A move over the vertical ruler refreshes the selection information
// dialog's coordinates, as one over the drawing does.
TEST_F(Cadre, AMoveOverTheVerticalRulerRefreshesTheSelectionCoordinates) {
  ASSERT_NE(vreglewindow, nullptr);
  const auto avant = information_de_la_selection.affiche_coordonne;
  std::int32_t appels = 0;
  information_de_la_selection.affiche_coordonne = [&appels] { ++appels; };
  SendMessageA(vreglewindow->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(5, 40));
  const std::int32_t sur_la_regle = appels;
  SendMessageA(hreglewindow->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(40, 5));
  information_de_la_selection.affiche_coordonne = avant;
  EXPECT_EQ(sur_la_regle, 1);
  EXPECT_EQ(appels, 1) << "the horizontal ruler is not named for it";
}

TEST_F(Cadre, RulersFollowZoomAndScroll) {
  HWND h = hreglewindow->hwindow, v = vreglewindow->hwindow;
  const auto h0 = pixels(h), v0 = pixels(v);
  SendMessageA(cadre_Window->hwindow, WM_COMMAND, 9600, 0);  // 100 %
  const auto h1 = pixels(h), v1 = pixels(v);
  EXPECT_NE(h0, h1);
  EXPECT_NE(v0, v1);
  SendMessageA(Disque_window->hwindow, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  const auto h2 = pixels(h);
  EXPECT_NE(h1, h2);
  EXPECT_EQ(pixels(v), v1);  // a horizontal scroll leaves the vertical ruler
  // The zero point moved by the corner's drag shows on both rulers.
  Disque_window->wmsg.dec_origine = TPoint{1440, 1440};
  Disque_window->Invalidate();
  EXPECT_NE(pixels(h), h2);
  EXPECT_NE(pixels(v), v1);
  EXPECT_EQ(window_Status->libeler_du_zoom, "100%");
}

TEST_F(Cadre, ThumbPositionsBeyondSixteenBits) {
  // An A0 page at the highest zoom: the bars run past 32767 pixels.
  const T2DPOINT page = Rec_Taille_doc_partage.taille_ecran;
  Rec_Taille_doc_partage.taille_ecran = T2DPOINT{47622, 67351};
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = 0;
  Disque_window->wmsg.zoom_coef = 12;
  Disque_window->Determiner_les_ascenseurs(true);
  ASSERT_GT(Disque_window->ascenseur_horizontal().nMax, 45000);
  HWND d = Disque_window->hwindow;
  SCROLLINFO si;
  si.cbSize = 28;
  si.fMask = SIF_POS;
  si.nPos = 40000;
  SetScrollInfo(d, SB_HORZ, &si, FALSE);
  SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(40000)), 0);
  EXPECT_EQ(Disque_window->wmsg.origine.x, 40000);
  // A position the program sends keeps its value.
  SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1234), 0);
  EXPECT_EQ(Disque_window->wmsg.origine.x, 1234);
  Rec_Taille_doc_partage.taille_ecran = page;
}

// The pointer at 4 x 2 inches of the page, moved there as the desktop moves
// it, in every display unit at three zooms: the status line shows where it is.
TEST_F(Cadre, PointerPositionInEveryUnitAtThreeZooms) {
  struct Cas {
    t_coordonne unite;
    const char* x;  // "%d": the pixels at the zoom
    const char* y;
  };
  const Cas cas[] = {
      {TCorrd_Centimetre, "10.16 Cm", "5.08 Cm"},     {TCorrd_Metre, "0.102 Mètre", "0.051 Mètre"},
      {TCorrd_Pouce, "4.000 Pouce", "2.000 Pouce"},   {TCorrd_pixel, "%d Pixel", "%d Pixel"},
      {TCorrd_Twips, "5760 Twips", "2880 Twips"},     {TCorrd_Pourcent, "10.16 Cm", "5.08 Cm"},
  };
  const t_coordonne avant = unite_affichage;
  for (const double zoom : {0.5, 1.0, 2.0}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(zoom) + " " + std::to_string(int(c.unite)));
      unite_affichage = c.unite;
      Disque_window->wmsg.zoom_coef = zoom;
      Disque_window->wmsg.origine = TPoint{0, 0};
      Disque_window->wmsg.dec_origine = TPoint{0, 0};
      // The view painted at this zoom, as a zoom command leaves it.
      InvalidateRect(Disque_window->hwindow, nullptr, TRUE);
      platform::run_until_idle();
      POINT p{int(std::lround(5760 * zoom / 15)), int(std::lround(2880 * zoom / 15))};
      ClientToScreen(Disque_window->hwindow, &p);
      platform::mouse_move(p.x - 3, p.y);  // from elsewhere, so that the pointer moves
      platform::mouse_move(p.x, p.y);
      platform::run_until_idle();
      char x[32], y[32];
      std::snprintf(x, sizeof x, c.x, int(std::lround(384 * zoom)));
      std::snprintf(y, sizeof y, c.y, int(std::lround(192 * zoom)));
      EXPECT_EQ(Quel_est_cette_distance(window_Status->coordonne.x, true, 2), x);
      EXPECT_EQ(Quel_est_cette_distance(window_Status->coordonne.y, true, 2), y);
    }
  }
  unite_affichage = avant;
}

TEST_F(Cadre, GraduationStepsInTheDisplayUnit) {
  struct Cas {
    t_coordonne unite;
    double twips_par_pixel;
    double pas;
  };
  const Cas cas[] = {
      {TCorrd_Centimetre, 15.0, 2.0},     // 60 px = 900 twips = 1.59 cm -> 2 cm
      {TCorrd_Centimetre, 3.0, 0.5},      // 180 twips = 0.32 cm -> 0.5 cm
      {TCorrd_Pouce, 15.0, 1.0},          // 900 twips = 0.625 inch -> 1 inch
      {TCorrd_Twips, 0.5, 50.0},          // 30 twips -> 50
      {TCorrd_pixel, 15.0, 100.0},        // 60 pixels -> 100
  };
  for (const Cas& c : cas) {
    unite_affichage = c.unite;
    const Tgraduation g = Graduation_de_la_regle(c.twips_par_pixel, 60);
    EXPECT_DOUBLE_EQ(g.pas_unite, c.pas) << int(c.unite) << " " << c.twips_par_pixel;
    EXPECT_GE(g.pas_twips / c.twips_par_pixel, 60.0);
  }
}

TEST_F(Cadre, ClosingAModifiedNeverSavedDrawingAsks) {
  // Without the kept copy of the preferences, which closes without asking.
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;
  Disque_window->Set_dirty();
  std::string texte;
  auto lire_et_repondre = [&texte](int bouton) {
    return ScriptedAnswer::run([&texte, bouton](HWND box) {
      texte += test_support::textes_des_enfants(box);
      PostMessageA(box, WM_COMMAND, WPARAM(bouton), 0);
    });
  };
  platform::script_answer(lire_et_repondre(IDCANCEL));
  PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(platform::run_until_idle().quit);
  EXPECT_NE(texte.find("Ce document n'a pas été enregistré - Voulez-vous le faire ?"), std::string::npos) << texte;
  ASSERT_NE(cadre_Window, nullptr);
  EXPECT_TRUE(IsWindow(cadre_Window->hwindow));
  // No: the drawing is dropped and the program ends.
  platform::script_answer(lire_et_repondre(IDNO));
  PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(platform::run_until_idle().quit);
  EXPECT_EQ(cadre_Window, nullptr);
  EXPECT_EQ(Disque_window, nullptr);
}

// With the kept copy of the preferences a close asks nothing, the drawing
// being kept for the next start; a kept copy that does not hold it (it
// could not be written, or it came out larger than a start reads back, as
// a drawing holding a picture of tens of millions of pixels does) must not
// end the program with the changes in no file: the close asks as without
// the preference.
TEST_F(Cadre, AClosingWhoseKeptCopyWouldNotBeReadBackAsks) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  Disque_window->wmsg.col_dessin->calque_actif()->metalist::insert(document::carre(0, 0, 500));
  Disque_window->Set_dirty();
  const std::string copie = platform::to_linux_path(TDisque_window_base::Fichier_maintenir());
  struct Remettre {
    ~Remettre() { taille_max_d_un_dessin_imposee = 0; }
  } remettre;
  std::string texte;
  auto lire_et_annuler = [&texte] {
    return ScriptedAnswer::run([&texte](HWND box) {
      texte += test_support::textes_des_enfants(box);
      PostMessageA(box, WM_COMMAND, WPARAM(IDCANCEL), 0);
    });
  };
  const struct {
    const char* quoi;
    std::function<void()> preparer, defaire;
  } cas[] = {
      {"a kept copy larger than a start reads", [] { taille_max_d_un_dessin_imposee = 1024; },
       [] { taille_max_d_un_dessin_imposee = 0; }},
      {"a kept copy that cannot be written (a folder of its name)",
       [&] {
         std::filesystem::remove(copie);
         std::filesystem::create_directories(copie);
       },
       [&] { std::filesystem::remove(copie); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    texte.clear();
    c.preparer();
    platform::script_answer(lire_et_annuler());
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    EXPECT_FALSE(platform::run_until_idle().quit);
    EXPECT_NE(texte.find("Voulez-vous"), std::string::npos) << texte;
    ASSERT_NE(cadre_Window, nullptr);
    EXPECT_TRUE(IsWindow(cadre_Window->hwindow));
    c.defaire();
  }
  // A kept copy that holds it: the close asks nothing, and the copy reads back.
  platform::clear_scripted_answers();
  PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(platform::run_until_idle().quit);
  EXPECT_EQ(cadre_Window, nullptr);
  tcol_plan relu;
  relu.list_calque->Clear();
  auto* calque = new TCalque("?");
  relu.list_calque->Add(calque);
  relu.index_actif = 0;
  Tcollec_guide v, h, a;
  const Tresultat_de_lecture r =
      Lire_un_dessin(TDisque_window_base::Fichier_maintenir(), {&relu, calque, nullptr, &v, &h, &a, nullptr, nullptr, false});
  EXPECT_TRUE(r.reussi) << r.cause;
  EXPECT_EQ(relu.count_tout(), 1);
}

// The tool bar's Save button shows while the drawing is modified.
// The frame opens over most of the desktop at a first start, and where and
// as the last run left it: maximised, or at its own place.
TEST_F(Cadre, TheFrameOpensAsTheLastRunLeftIt) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;  // closing asks nothing
  platform::TestMetrics m;
  m.monitors[0].bounds = RECT{0, 0, 1600, 1000};
  m.monitors[0].work = RECT{0, 0, 1600, 960};
  platform::set_test_metrics(m);
  struct Remise {
    ~Remise() { platform::reset_test_metrics(); }
  } remise;
  const TPoint premier = Taille_du_cadre_au_premier_demarrage();
  EXPECT_EQ(premier.x, 1440);
  EXPECT_EQ(premier.y, 864);
  auto fermer_et_rouvrir = [&] {
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);  // the close box
    ASSERT_TRUE(platform::run_until_idle().quit);
    ASSERT_EQ(cadre_Window, nullptr);
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(premier.x, premier.y));
    platform::run_until_idle();
  };
  fermer_et_rouvrir();
  RECT r{};
  GetWindowRect(cadre_Window->hwindow, &r);
  EXPECT_EQ(r.right - r.left, 1024) << "the first run's own size, kept";
  MoveWindow(cadre_Window->hwindow, 120, 80, 1300, 820, TRUE);
  fermer_et_rouvrir();
  GetWindowRect(cadre_Window->hwindow, &r);
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{120, 80, 1420, 900}));
  EXPECT_FALSE(IsZoomed(cadre_Window->hwindow));
  SendMessageA(cadre_Window->hwindow, WM_SYSCOMMAND, SC_MAXIMIZE, 0);  // the maximise box
  ASSERT_TRUE(IsZoomed(cadre_Window->hwindow));
  fermer_et_rouvrir();
  EXPECT_TRUE(IsZoomed(cadre_Window->hwindow));
  SendMessageA(cadre_Window->hwindow, WM_SYSCOMMAND, SC_RESTORE, 0);
  GetWindowRect(cadre_Window->hwindow, &r);
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{120, 80, 1420, 900}));
}

// The calibration dialog still open when the program ended opens again at
// the next start; once closed it does not.
TEST_F(Cadre, TheCalibrationDialogOpenAtTheEndOpensAgainAtTheStart) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;  // closing asks nothing
  auto fermer_et_rouvrir = [&] {
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    ASSERT_TRUE(platform::run_until_idle().quit);
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
  };
  RegWritePrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, 1);
  fermer_et_rouvrir();
  Tdial_calibrer* d = Dialogue_calibrer_ouvert();
  ASSERT_NE(d, nullptr);
  SendMessageA(d->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_EQ(RegGetPrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, -1), 0);
  fermer_et_rouvrir();
  EXPECT_EQ(Dialogue_calibrer_ouvert(), nullptr);
}

// "Afficher le dual screen au démarrage" stored on: the next start reads
// the switch (its menu item is checked) and opens the second-screen view
// when a second monitor is there; with one monitor it opens nothing and
// says nothing.
TEST_F(Cadre, TheSecondScreenSwitchedOnOpensAtTheStart) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;  // closing asks nothing
  static int boites = 0;
  boites = 0;
  platform::set_message_box_sink([](const char*, UINT) { ++boites; });
  auto fermer_et_rouvrir = [&] {
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    ASSERT_TRUE(platform::run_until_idle().quit);
    Afficher_le_dual_screen_au_demarrage = false;
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
  };
  RegWritePrivateProfileInt(kSectionDualScreen, kCleDualScreen, 1);
  fermer_et_rouvrir();  // one monitor
  EXPECT_TRUE(Afficher_le_dual_screen_au_demarrage);
  EXPECT_EQ(Disque_window->une_fenetre_supplementaire, nullptr);
  EXPECT_EQ(boites, 0);
  platform::TestMetrics m;
  platform::display::MonitorDesc second;
  second.bounds = RECT{1920, 0, 3840, 1080};
  second.work = RECT{1920, 0, 3840, 1040};
  m.monitors.push_back(second);
  platform::set_test_metrics(m);
  fermer_et_rouvrir();
  EXPECT_NE(Disque_window->une_fenetre_supplementaire, nullptr);
  RegWritePrivateProfileInt(kSectionDualScreen, kCleDualScreen, 0);
  fermer_et_rouvrir();
  EXPECT_FALSE(Afficher_le_dual_screen_au_demarrage);
  EXPECT_EQ(Disque_window->une_fenetre_supplementaire, nullptr);
  platform::reset_test_metrics();
  platform::set_message_box_sink(nullptr);
}

TEST_F(Cadre, TheSaveButtonFollowsTheModifiedMark) {
  Disque_window->Set_dirty();
  TTBButton* b = Winicon_haute->Bouton_de_la_commande(kBoutonEnregistrer);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->fsState, kTbEtatActif);
  Disque_window->ReSet_dirty();
  EXPECT_EQ(b->fsState, kTbEtatCache);
  Disque_window->ReSet_dirty();  // already clean: stays hidden
  EXPECT_EQ(b->fsState, kTbEtatCache);
  Disque_window->Set_dirty();
  EXPECT_EQ(b->fsState, kTbEtatActif);
  // A main frame made again starts its bar afresh, not with the button the
  // previous bar had hidden.
  Disque_window->ReSet_dirty();
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;  // closing asks nothing
  PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
  ASSERT_TRUE(platform::run_until_idle().quit);
  ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
  platform::run_until_idle();
  ASSERT_TRUE(Disque_window->Is_Dirty);  // the new drawing, as at every start
  b = Winicon_haute->Bouton_de_la_commande(kBoutonEnregistrer);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->fsState, kTbEtatActif);
  Disque_window->ReSet_dirty();  // nothing to ask at the end
}

// The program's start gives the page the stored format's way round, and to
// the printer's format the surface of the printer installed.
TEST_F(Cadre, TheStartPageTakesTheOrientationAndThePrintersSurface) {
  const Trec_Taille_doc avant = Rec_Taille_doc_partage;
  platform::PrinterDesc bureau;
  bureau.name = "Bureau";
  bureau.dpi = 100;
  ASSERT_TRUE(platform::save_printer(bureau));
  T2DPOINT surface;
  ASSERT_TRUE(TDisque_window_base::Surface_de_l_imprimante(surface));
  const T2DPOINT surface_twips{_10mm_to_log_pouce(surface.x), _10mm_to_log_pouce(surface.y)};
  const struct {
    const char* quoi;
    TIndex_Taille_doc format;
    bool portrait;
    T2DPOINT page;
  } cas[] = {
      {"A4 portrait", TITD_A4, true, {11906, 16838}},
      {"A4 landscape", TITD_A4, false, {16838, 11906}},
      {"the printer's format", TITD_imprimante, true, surface_twips},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    Disque_window->ReSet_dirty();  // nothing to ask at the close
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    ASSERT_TRUE(platform::run_until_idle().quit);
    // The record as the start leaves it: standard formats in the axes of
    // their portrait sheet, the printer's surface not read yet.
    Trec_Taille_doc& r = Rec_Taille_doc_partage;
    r.index_radio_taille_page = c.format;
    r.orientation_portrait = c.portrait ? -1 : 0;
    r.orientation_paysage = c.portrait ? 0 : -1;
    r.taille_de_surface_imprimante = {0, 0};
    r.taille_ecran = c.format == TITD_A4 ? T2DPOINT{11906, 16838} : T2DPOINT{0, 0};
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    platform::run_until_idle();
    EXPECT_EQ(TDisque_window_base::largeur_page(), c.page.x);
    EXPECT_EQ(TDisque_window_base::hauteur_page(), c.page.y);
    EXPECT_EQ(Disque_window->rec_Taille_doc.index_radio_taille_page, c.format);
  }
  EXPECT_EQ(Rec_Taille_doc_partage.taille_de_surface_imprimante.x, surface.x);
  EXPECT_EQ(Rec_Taille_doc_partage.taille_de_surface_imprimante.y, surface.y);
  platform::remove_printer("Bureau");
  Rec_Taille_doc_partage = avant;
}

// The program's start writes the periodic copy ("name.atp") only when
// "Enregistrement périodique" is on, at the period of its preferences.
TEST_F(Cadre, ThePeriodicCopyIsWrittenOnlyWhenItsPreferenceIsOn) {
  const std::string dossier = test_support::fresh_folder("zizire-periodique");
  for (const bool periodique : {false, true}) {
    SCOPED_TRACE(periodique ? "periodic save on" : "periodic save off");
    Disque_window->ReSet_dirty();  // nothing to ask at the close
    PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    ASSERT_TRUE(platform::run_until_idle().quit);
    trec_pref.bool_check_enregistrement_periodique = periodique ? -1 : 0;
    trec_pref.edit_nombre_minute = 1;
    trec_pref.edit_nombre_seconde = 30;
    ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
    Lancer_la_minuterie_du_demarrage();
    platform::run_until_idle();
    const std::string nom = periodique ? "oui" : "non";
    chemin_du_dessin_courant = dossier + "/" + nom + ".ato";
    Disque_window->Set_dirty();
    const std::string copie = dossier + "/" + nom + ".atp";
    // Just before the period nothing is written; six minutes later only
    // the preference's copy is there.
    platform::advance_clock(89 * 1000);
    platform::run_until_idle();
    EXPECT_FALSE(std::filesystem::exists(copie));
    for (int s = 0; s < 6 * 60; s += 10) {
      platform::advance_clock(10 * 1000);
      platform::run_until_idle();
    }
    EXPECT_EQ(std::filesystem::exists(copie), periodique);
  }
  Disque_window->ReSet_dirty();
}

// The drawing window starts with the stroke colour the strips last stored.
class CadreAvecUnFilet : public Cadre {
 protected:
  void SetUp() override {
    couleur_avant_ = couleur_pinceau_courante;
    RegWritePrivateProfileString("Couleur", "Couleur de l'épaisseur du filet", "#3366CC");
    Cadre::SetUp();
  }
  void TearDown() override {
    Cadre::TearDown();
    couleur_pinceau_courante = couleur_avant_;
  }
  std::uint32_t couleur_avant_ = 0;
};

TEST_F(CadreAvecUnFilet, TheStrokeColourComesFromTheSettings) {
  EXPECT_EQ(couleur_pinceau_courante, RGB(0x33, 0x66, 0xCC));
}

TEST_F(Cadre, QuitClosesTheFrameAndEndsTheLoop) {
  Disque_window->ReSet_dirty();
  SendMessageA(cadre_Window->hwindow, WM_COMMAND, 131, 0);  // "Quitter"
  EXPECT_TRUE(platform::run_until_idle().quit);
  EXPECT_EQ(cadre_Window, nullptr);
}

// A close that arrives while a command of the drawing window waits in a
// dialog (the open dialog of Ctrl O) would delete the drawing window under
// its own command: it waits until the dialog ends, then closes.
TEST_F(Cadre, ACloseDuringADialogWaitsForTheDialogsEnd) {
  Disque_window->ReSet_dirty();
  bool fini = false, vivant_pendant = false;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    SendMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
    platform::run_until_idle();
    vivant_pendant = cadre_Window != nullptr && Disque_window != nullptr && IsWindow(Disque_window->hwindow);
    fini = true;
  }));
  platform::ModalLoop boucle;
  boucle.modal_window = boucle.owner = Disque_window->hwindow;
  boucle.kind = platform::AnswerKind::button;
  boucle.apply = [](const platform::ScriptedAnswer&) { return true; };
  boucle.what = "dialogue de test";
  EXPECT_EQ(platform::run_modal(boucle, [&] { return fini; }), platform::ModalEnd::finished);
  EXPECT_TRUE(vivant_pendant);
  ASSERT_NE(cadre_Window, nullptr);
  EXPECT_TRUE(test_support::wait_until([] {
    platform::run_until_idle();
    return cadre_Window == nullptr;
  }));
}

TEST_F(Cadre, ColourMessagesOfTheFrameReachTheSelection) {
  const std::uint32_t pinceau = couleur_pinceau_courante;
  const tagLOGBRUSH brosse = brosse_courante;
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  c->metalist::insert(document::carre(0, 0, 500));
  c->metalist::insert(document::carre(1000, 0, 500));
  c->sel_ins_ab(1, 1);
  SendMessageA(cadre_Window->hwindow, WMP_ATTRIBUER_UNE_COULEUR, RGB(10, 20, 30), 0);
  SendMessageA(cadre_Window->hwindow, WMP_ATTRIBUER_UN_REMPLISSAGE, RGB(40, 50, 60), 0);
  auto* f = static_cast<TForme*>(c->at(1));
  EXPECT_EQ(f->couleur_pinceau, RGB(10, 20, 30));
  EXPECT_EQ(f->brush1.lbColor, RGB(40, 50, 60));
  EXPECT_EQ(static_cast<TForme*>(c->at(0))->couleur_pinceau, 0u);
  // The selection refresh that ends each message makes the selected
  // element's colours the current ones.
  EXPECT_EQ(couleur_pinceau_courante, RGB(10, 20, 30));
  EXPECT_EQ(brosse_courante.lbColor, RGB(40, 50, 60));
  couleur_pinceau_courante = pinceau;
  brosse_courante = brosse;
}

// The overview window open at the last exit opens again at start, its menu
// item checked; closed at the last exit, it stays closed.
TEST_F(Cadre, TheOverviewOpenAtTheLastExitReopensAtStart) {
  ASSERT_NE(Disque_window, nullptr);
  RegWritePrivateProfileInt("Config Tool", "Aperçus", 0);
  Ouvrir_les_dessins_du_demarrage({});
  platform::run_until_idle();
  EXPECT_EQ(ApercusWindow, nullptr);
  RegWritePrivateProfileInt("Config Tool", "Aperçus", 1);
  Ouvrir_les_dessins_du_demarrage({});
  platform::run_until_idle();
  ASSERT_NE(ApercusWindow, nullptr);
  EXPECT_EQ(GetMenuState(Disque_window->un_menu, 9176, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Aperçus", 0), 1);
  // The command closes it again.
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 9176, 0);
  EXPECT_EQ(ApercusWindow, nullptr);
  EXPECT_EQ(GetMenuState(Disque_window->un_menu, 9176, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(RegGetPrivateProfileInt("Config Tool", "Aperçus", 1), 0);
}

// A middle click on the palette strip switches it to its linear bands: the
// frame lays it out 27 pixels high, the setting and menu item 9437 follow;
// a drag over the hue half recolours the selection and the lightness band;
// a second middle click switches back.
TEST_F(Cadre, AMiddleClickSwitchesThePaletteToItsBandsWhoseDragRecoloursTheSelection) {
  ASSERT_NE(window_Color_instance, nullptr);
  Twindow_Color* p = window_Color_instance;
  const HWND h = p->hwindow;
  if (p->Obtenir_un_arc_en_ciel) SendMessageA(h, WM_MBUTTONDOWN, 0, MAKELPARAM(100, 8));
  platform::run_until_idle();
  auto hauteur = [&] {
    RECT r;
    GetClientRect(h, &r);
    return r.bottom - r.top;
  };
  auto pixel = [&](int x, int y) {
    RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(h);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return c;
  };
  ASSERT_EQ(hauteur(), kHauteurPalette);
  SendMessageA(h, WM_MBUTTONDOWN, 0, MAKELPARAM(100, 8));
  platform::run_until_idle();
  EXPECT_TRUE(p->Obtenir_un_arc_en_ciel);
  EXPECT_EQ(hauteur(), kHauteurPaletteLineaire);
  EXPECT_EQ(RegGetPrivateProfileInt("Palette", "Linéaire", 0), 1);
  EXPECT_EQ(GetMenuState(Disque_window->un_menu, 9437, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));

  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  c->metalist::insert(document::carre(0, 0, 500));
  c->vide_selection();
  c->select_dernier();
  TForme* f = c->forme(c->count() - 1);
  RECT r;
  GetClientRect(h, &r);
  const int a = r.right / 2;
  const COLORREF vert = pixel(a / 3, 10), bleu = pixel(2 * a / 3, 10);
  ASSERT_NE(vert, bleu);
  SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(a / 3, 10));
  EXPECT_EQ(f->brush1.lbColor, vert);
  EXPECT_EQ(p->couleur_de_l_arc_en_ciel, vert);
  SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 * a / 3, 10));
  EXPECT_EQ(f->brush1.lbColor, bleu);
  EXPECT_EQ(p->couleur_de_l_arc_en_ciel, bleu) << "the lightness band takes the hue under the mouse";
  SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(2 * a / 3, 10));
  SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(a / 3, 10));
  EXPECT_EQ(f->brush1.lbColor, bleu) << "no drag once released";
  // A right press on the lightness half gives the line colour and keeps
  // the band's hue.
  const COLORREF clair = pixel(a + a / 2, 10);
  SendMessageA(h, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(a + a / 2, 10));
  SendMessageA(h, WM_RBUTTONUP, 0, MAKELPARAM(a + a / 2, 10));
  EXPECT_EQ(f->couleur_pinceau, clair);
  EXPECT_EQ(p->couleur_de_l_arc_en_ciel, bleu);

  SendMessageA(h, WM_MBUTTONDOWN, 0, MAKELPARAM(100, 8));
  platform::run_until_idle();
  EXPECT_FALSE(p->Obtenir_un_arc_en_ciel);
  EXPECT_EQ(hauteur(), kHauteurPalette);
  EXPECT_EQ(RegGetPrivateProfileInt("Palette", "Linéaire", 1), 0);
  EXPECT_EQ(GetMenuState(Disque_window->un_menu, 9437, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

// "La palette linéaire" chosen in the main menu switches the band, its
// mark, the layout and the setting; chosen again it gives them back.
TEST_F(Cadre, TheLinearPaletteItemSwitchesTheBandAndBack) {
  ASSERT_NE(window_Color_instance, nullptr);
  // The drawing window reaches the colour window as the program's start-up
  // connects them.
  const TFenetres_de_couleur connexions = fenetres_de_couleur;
  installer_les_fenetres_de_couleur();
  Twindow_Color* p = window_Color_instance;
  const bool avant = p->Obtenir_un_arc_en_ciel;
  const auto hauteur = [&] {
    RECT r;
    GetClientRect(p->hwindow, &r);
    return r.bottom - r.top;
  };
  for (bool lineaire : {!avant, avant}) {
    SCOPED_TRACE(lineaire);
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, 9437, 0);
    platform::run_until_idle();
    EXPECT_EQ(p->Obtenir_un_arc_en_ciel, lineaire);
    EXPECT_EQ(hauteur(), lineaire ? kHauteurPaletteLineaire : kHauteurPalette);
    EXPECT_EQ(RegGetPrivateProfileInt("Palette", "Linéaire", -1), lineaire ? 1 : 0);
    EXPECT_EQ(GetMenuState(Disque_window->un_menu, 9437, MF_BYCOMMAND) & MF_CHECKED, lineaire ? UINT(MF_CHECKED) : 0u);
  }
  fenetres_de_couleur = connexions;
}

TEST_F(Cadre, MenuHoverShowsTheCommandsHintOnTheStatusLine) {
  HMENU barre = GetMenu(cadre_Window->hwindow);
  const LongBool maintenir = trec_pref.bool_check_Maintenir_les_donner_dessiner;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  const struct {
    UINT id;
    const char* aide;
  } cas[] = {
      {101, "Ouvrir un document (Ctrl+O)"},
      {131, "Votre dessin est enregistr\u00e9 dans le fichier de maintien."},
      {122, "Enregistrer sous..."},  // a hint whose words are not known: the item's own
      {9641, "Position des ascenseurs..."},  // no hint: the item's own words
  };
  for (const auto& c : cas) {
    SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(c.id, 0), LPARAM(barre));
    EXPECT_EQ(window_Status->texte_d_aide, c.aide) << c.id;
  }
  // On a large screen the items are pictures of their texts: an item
  // without a known hint still shows its words; a picture of the caller's
  // own has none to show.
  const LongBool grand = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 9641, "&Position des ascenseurs...\tCtrl J");
  HBITMAP image = CreateBitmap(8, 8, 1, 32, nullptr);
  wutil::Appendmenu(m, MF_BITMAP, 9640, reinterpret_cast<LPCSTR>(image));
  ASSERT_NE(GetMenuState(m, 9641, MF_BYCOMMAND) & MF_BITMAP, 0u);
  SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(9641, 0), LPARAM(m));
  EXPECT_EQ(window_Status->texte_d_aide, "Position des ascenseurs...");
  SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(9640, 0), LPARAM(m));
  EXPECT_EQ(window_Status->texte_d_aide, "");
  DestroyMenu(m);
  DeleteObject(image);
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand;
  SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(window_Status->texte_d_aide, "");
  trec_pref.bool_check_Maintenir_les_donner_dessiner = maintenir;
}

TEST_F(Cadre, UndoAndRedoItemsNameTheirSteps) {
  trec_pref.int_edit_limiter_les_annuler = 100;
  trec_pref.scroll_nb_annuler.Position = 100;
  tcol_plan* plan = Disque_window->wmsg.col_dessin;
  // A timed step: its duration is for the history, not for the menu.
  plan->Annul_Action_avec_une_chaine_et_a_time("Grouper", 5, TK_Pas_d_indication_du_temps);
  HMENU barre = GetMenu(cadre_Window->hwindow);
  auto texte = [&](UINT id) {
    char t[128] = {0};
    GetMenuStringA(barre, id, t, sizeof t, MF_BYCOMMAND);
    return std::string(t);
  };
  // The Édition menu is about to open.
  SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP), LPARAM(barre));
  EXPECT_EQ(texte(133), "&Annuler : Grouper\tCtrl Z");
  EXPECT_EQ(texte(134), "&Refaire");
  EXPECT_EQ(GetMenuState(barre, 134, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  SendMessageA(cadre_Window->hwindow, WM_COMMAND, 133, 0);
  EXPECT_EQ(texte(134), "&Refaire : Grouper");
  EXPECT_EQ(GetMenuState(barre, 134, MF_BYCOMMAND) & MF_GRAYED, 0u);
  // On a large screen the renamed items stay pictures of their texts, and
  // the pictures they leave go with them.
  const LongBool grand = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  std::size_t objets = 0;
  for (int i = 0; i < 6; ++i) {
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, i % 2 == 0 ? 134 : 133, 0);
    SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP), LPARAM(barre));
    if (i == 1) objets = platform::live_gdi_objects();  // once the undo and redo ran each
  }
  for (UINT id : {133u, 134u}) EXPECT_EQ(GetMenuState(barre, id, MF_BYCOMMAND) & MF_BITMAP, UINT(MF_BITMAP)) << id;
  EXPECT_EQ(platform::live_gdi_objects(), objets);
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand;
}

// "Copier le style" and "Coller le style" of the Édition menu: pasting is
// offered only once a style was copied, then gives the selection that look
// in one undo step.
TEST_F(Cadre, TheEditMenuCopiesAndPastesAStyle) {
  Liberer_le_presse_papier_de_style();
  trec_pref.int_edit_limiter_les_annuler = 100;
  trec_pref.scroll_nb_annuler.Position = 100;
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  c->metalist::insert(document::carre(0, 0, 500, RGB(200, 30, 40)));
  c->metalist::insert(document::carre(1000, 0, 500, RGB(10, 120, 250)));
  HMENU barre = GetMenu(cadre_Window->hwindow);
  HWND cadre = cadre_Window->hwindow;
  auto ouvrir_edition = [&] { SendMessageA(cadre, WM_MENUSELECT, MAKEWPARAM(1, MF_POPUP), LPARAM(barre)); };
  auto grise = [&](UINT id) { return (GetMenuState(barre, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
  char t[64] = {0};
  GetMenuStringA(barre, 234, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Copier le style");
  GetMenuStringA(barre, 235, t, sizeof t, MF_BYCOMMAND);
  EXPECT_STREQ(t, "Coller le style");
  ouvrir_edition();
  EXPECT_FALSE(grise(234));
  EXPECT_TRUE(grise(235));
  c->sel_ins_ab(0, 0);
  SendMessageA(cadre, WM_COMMAND, 234, 0);
  EXPECT_EQ(window_Status->message, "Copier le style");
  ouvrir_edition();
  EXPECT_FALSE(grise(235));
  c->vide_selection();
  c->sel_ins_ab(1, 1);
  SendMessageA(cadre, WM_COMMAND, 235, 0);
  EXPECT_EQ(static_cast<TForme*>(c->at(1))->brush1.lbColor, RGB(200, 30, 40));
  const auto& l = *Disque_window->wmsg.col_dessin->annuler_liste;
  EXPECT_NE(l.at(l.count() - 1)->ce_nom_de_l_element_annuler.find("Coller le style"), std::string::npos);
  Liberer_le_presse_papier_de_style();
  ouvrir_edition();
  EXPECT_TRUE(grise(235));
}

// "Afficher la sélection" (205, an action of the function keys and extra
// mouse buttons) lists the selected indexes in its window, again at each
// use.
TEST_F(Cadre, ShowTheSelectionListsItsIndexes) {
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  for (int i = 0; i < 3; ++i) c->metalist::insert(document::carre(1000 * i, 0, 500));
  c->sel_ins_ab(0, 0);
  c->ajoute_l_index_i_ssi_il_ny_est_pas(2);
  HWND cadre = cadre_Window->hwindow;
  auto texte = [] {
    char t[256] = {0};
    GetWindowTextA(Fenetre_de_la_selection->texte, t, sizeof t);
    return std::string(t);
  };
  SendMessageA(cadre, WM_COMMAND, 205, 0);
  ASSERT_NE(Fenetre_de_la_selection, nullptr);
  // The selection keeps its largest index first.
  EXPECT_EQ(texte(), "Select=\r\ni=2\r\ni=0\r\nEnd of 2 index\r\n");
  c->vide_selection();
  SendMessageA(cadre, WM_COMMAND, 205, 0);
  EXPECT_EQ(texte(), "Select=\r\nEnd of 0 index\r\n");
  SendMessageA(Fenetre_de_la_selection->hwindow, WM_CLOSE, 0, 0);
  platform::run_until_idle();
  EXPECT_EQ(Fenetre_de_la_selection, nullptr);
}

// "À Propos..." (999, from the ribbon, the second screen's menu, the
// context menu and the key actions) opens one about box: the memory report
// and, at its top right, the rainbow question mark; Escape closes it.
TEST_F(Cadre, TheAboutBoxShowsTheReportAndTheRainbowMark) {
  HWND cadre = cadre_Window->hwindow;
  SendMessageA(cadre, WM_COMMAND, 999, 0);
  platform::run_until_idle();
  ASSERT_NE(Boite_a_propos, nullptr);
  TBoite_a_propos* boite = Boite_a_propos;
  // A framework window answers WM_GETTEXT with nothing: its title is found
  // through the system's own search.
  EXPECT_EQ(FindWindowA("Zizire_a_propos", "\u00c0 Propos..."), boite->hwindow);
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(boite->hwindow, s));
  std::set<COLORREF> marque;
  for (int y = 8; y < 34; ++y)
    for (int x = s.width - 25; x < s.width - 8; ++x) marque.insert(platform::colorref_from_pixel(s.get(x, y)));
  EXPECT_GT(marque.size(), 100u) << "the rainbow mark's colours";
  int encre = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width / 2; ++x) encre += platform::colorref_from_pixel(s.get(x, y)) == 0;
  EXPECT_GT(encre, 200) << "the report's text";
  SendMessageA(cadre, WM_COMMAND, 999, 0);
  EXPECT_EQ(Boite_a_propos, boite) << "one box";
  SendMessageA(boite->hwindow, WM_KEYDOWN, VK_ESCAPE, 0);
  platform::run_until_idle();
  EXPECT_EQ(Boite_a_propos, nullptr);
}

// Opening a menu of the bar checks each panel item while its panel shows:
// the "Panneaux" submenu and the list panels of "Affichage".
TEST_F(Cadre, PanelItemsAreCheckedWhileTheirPanelsShow) {
  HMENU barre = GetMenu(cadre_Window->hwindow);
  auto ouvrir = [&] { SendMessageA(cadre_Window->hwindow, WM_MENUSELECT, MAKEWPARAM(3, MF_POPUP), LPARAM(barre)); };
  auto coche = [&](UINT id) { return (GetMenuState(barre, id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  const struct {
    UINT id;
    LongBool TDisque_window_base::*interrupteur;
  } cas[] = {{782, &TDisque_window_base::panel_layer},
             {9930, &TDisque_window_base::panel_arc_en_ciel},
             {621, &TDisque_window_base::panel_barre_visible_fonte},
             {9903, &TDisque_window_base::panel_perimeter},
             {637, &TDisque_window_base::panel_attributs}};
  for (const auto& c : cas) {
    ouvrir();
    const bool avant = Disque_window->*c.interrupteur != 0;
    EXPECT_EQ(coche(c.id), avant) << c.id;
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, c.id, 0);
    platform::run_until_idle();
    ASSERT_NE(Disque_window->*c.interrupteur != 0, avant) << c.id;
    ouvrir();
    EXPECT_EQ(coche(c.id), !avant) << c.id;
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, c.id, 0);  // back as it was
    platform::run_until_idle();
  }
}

// The preview strip under the stroke-font list shows every letter of the
// sample: "Simplex" is seven letters apart, so its ink makes at least seven
// runs of columns (the multi-stroke letters i, m, p and x included).
TEST_F(Cadre, TheStrokeFontPreviewShowsEveryLetter) {
  initialiser_les_polices();
  if (ppr.Rec_text.list_fonte == nullptr) init_dial_text(font_catalogue);
  Tlist_fonte* l = ppr.Rec_text.list_fonte;
  ASSERT_NE(l, nullptr);
  const int k = l->IndexOf("Simplex");
  ASSERT_GE(k, 0);
  const std::int32_t avant = ppr.Rec_text.selection_fonte;
  ppr.Rec_text.selection_fonte = k;
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 621, 0);
  platform::run_until_idle();
  ASSERT_NE(wpanel_preview, nullptr);
  ASSERT_TRUE(IsWindowVisible(wpanel_preview->hwindow));
  InvalidateRect(wpanel_preview->hwindow, nullptr, TRUE);
  platform::run_until_idle();
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(wpanel_preview->hwindow, s));
  int runs = 0;
  bool dans = false;
  for (int x = 0; x < s.width; ++x) {
    bool encre = false;
    for (int y = 0; y < s.height && !encre; ++y) {
      const COLORREF c = platform::colorref_from_pixel(s.get(x, y));
      encre = GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
    }
    if (encre && !dans) ++runs;
    dans = encre;
  }
  EXPECT_GE(runs, 7);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 621, 0);
  ppr.Rec_text.selection_fonte = avant;
}

TEST_F(Cadre, GroupSeparateCopyAndPaste) {
  trec_pref.int_edit_limiter_les_annuler = 100;
  trec_pref.scroll_nb_annuler.Position = 100;
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  for (int i = 0; i < 3; ++i) c->metalist::insert(document::carre(1000 * i, 0, 500));
  auto dernier_pas = [] {
    const auto& l = *Disque_window->wmsg.col_dessin->annuler_liste;
    return l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  };
  HWND cadre = cadre_Window->hwindow;
  // Nothing selected: 8228.
  SendMessageA(cadre, WM_COMMAND, 1200, 0);
  EXPECT_EQ(window_Status->message, "Aucun objet sélectionné.");
  EXPECT_EQ(c->count(), 3);
  c->sel_ins_ab(0, 1);
  SendMessageA(cadre, WM_COMMAND, 1200, 0);
  EXPECT_EQ(c->count(), 2);
  EXPECT_EQ(window_Status->message, "Grouper 2 éléments");
  EXPECT_NE(dernier_pas().find("Grouper"), std::string::npos);
  SendMessageA(cadre, WM_COMMAND, 1202, 0);
  EXPECT_EQ(c->count(), 3);
  EXPECT_EQ(c->count_sel(), 2);
  EXPECT_NE(dernier_pas().find("La séparation"), std::string::npos);
  // Copy and paste through the clipboard double the selection.
  SendMessageA(cadre, WM_COMMAND, 230, 0);
  SendMessageA(cadre, WM_COMMAND, 232, 0);
  EXPECT_EQ(c->count(), 5);
  EXPECT_EQ(c->count_sel(), 2);
  // Ctrl+G through the loop's accelerators.
  c->vide_selection();
  c->sel_ins_ab(3, 4);
  SetFocus(Disque_window->hwindow);
  platform::key_down(VK_CONTROL);
  platform::key_press('G');
  platform::key_up(VK_CONTROL);
  PostQuitMessage(0);
  app_->Run();
  EXPECT_EQ(c->count(), 4);
}

TEST_F(Cadre, SavedDrawingReopensToTheSamePicture) {
  trec_pref.bool_check_Maintenir_les_donner_dessiner = 0;  // a question would show if the save were lost
  // The units' start-up, as the program runs it (page, paper, renderers),
  // then the frame it opens.
  shell_startup();
  platform::reset_window_manager();
  ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  c->metalist::insert(shelltest::rectangle_plein(1500, 1500, 4000, 3000, RGB(60, 90, 220)));
  c->metalist::insert(shelltest::rectangle_plein(7000, 9000, 2500, 4000, RGB(250, 150, 30)));
  Disque_window->Set_dirty();
  auto vue = [] {
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, 220, 0);   // select all
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, 9478, 0);  // the page
    return pixels(Disque_window->hwindow);
  };
  const auto a = vue();
  // The picture shows both rectangles.
  EXPECT_GT(std::count(a.begin(), a.end(), RGB(60, 90, 220)), 100);
  EXPECT_GT(std::count(a.begin(), a.end(), RGB(250, 150, 30)), 100);
  const std::string dossier = test_support::fresh_folder("zizire-rouvrir");
  ASSERT_FALSE(dossier.empty());
  const std::string fichier = dossier + "/dessin.ato";
  platform::script_answer(ScriptedAnswer::file(fichier));
  SendMessageA(cadre_Window->hwindow, WM_COMMAND, 122, 0);
  ASSERT_TRUE(std::filesystem::exists(fichier));
  // The coordinates panel tells how long the writing took.
  ASSERT_NE(Positionnement_panel, nullptr);
  EXPECT_EQ(Positionnement_panel->chaine.rfind("Save As=", 0), 0u) << Positionnement_panel->chaine;
  PostMessageA(cadre_Window->hwindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(platform::run_until_idle().quit);  // saved: nothing asked
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(cadre_Window, nullptr);

  ASSERT_TRUE(Ouvrir_la_fenetre_principale(1024, 720));
  Ouvrir_ce_fichier(*Disque_window, fichier);
  ASSERT_EQ(Disque_window->wmsg.col_dessin->calque_actif()->count(), 2);
  const auto b = vue();
  ASSERT_EQ(a.size(), b.size());
  std::size_t differents = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differents += a[i] != b[i];
  EXPECT_EQ(differents, 0u);
  std::filesystem::remove_all(dossier);
  platform::reset_window_manager();
  shell_shutdown();
}

TEST_F(Cadre, StartScreenAndItsCloseBubble) {
  HWND s = Unit_splash::Create_splah_screen_with_my_photo(nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Splash_window_handle, s);
  char titre[64] = {0};
  GetWindowTextA(s, titre, sizeof titre);
  EXPECT_STREQ(titre, "Ouverture de Zorid-Rozo");
  RECT r;
  GetClientRect(s, &r);
  POINT hors{r.right / 2, r.bottom / 2}, bulle{r.right - 13, 12};
  ClientToScreen(s, &hors);
  ClientToScreen(s, &bulle);
  platform::mouse_click(hors.x, hors.y);
  platform::run_until_idle();
  EXPECT_TRUE(IsWindow(s));  // a click elsewhere leaves it
  platform::mouse_click(bulle.x, bulle.y);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(s));
  EXPECT_EQ(Splash_window_handle, nullptr);
}

TEST_F(Cadre, TheLoopTurnsAcceleratorKeysIntoCommands) {
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  c->metalist::insert(document::carre(0, 0, 500));
  c->metalist::insert(document::carre(1000, 0, 500));
  SetFocus(Disque_window->hwindow);
  platform::key_down(VK_CONTROL);
  platform::key_press('T');  // Ctrl+T: select all
  platform::key_up(VK_CONTROL);
  PostQuitMessage(7);
  EXPECT_EQ(app_->Run(), 7);
  EXPECT_EQ(c->count_sel(), 2);
}

}  // namespace

namespace {

TEST_F(Cadre, TheLayerTitleBarsBubbleSwitchesThePanelOffButNotInHelpMode) {
  ASSERT_NE(title_palette_calques, nullptr);
  HWND barre = title_palette_calques->hwindow;
  RECT r;
  GetClientRect(barre, &r);
  const LPARAM bulle = MAKELPARAM(r.right - 12, 10);
  // In help mode the click shows the help page and changes nothing.
  platform::set_desktop_launches_recorded(1);
  Disque_window_Aide = true;
  SendMessageA(barre, WM_LBUTTONDOWN, 0, bulle);
  platform::run_until_idle();
  EXPECT_FALSE(Disque_window_Aide);
  EXPECT_NE(Disque_window->panel_layer, 0);
  platform::set_desktop_launches_recorded(-1);
  // Otherwise command 782 switches the layer panel off.
  SendMessageA(barre, WM_LBUTTONDOWN, 0, bulle);
  platform::run_until_idle();
  EXPECT_EQ(Disque_window->panel_layer, 0);
  EXPECT_FALSE(IsWindowVisible(wpanel_layer->hwindow));
  char v[8] = {};
  RegGetPrivateProfileString("Console", "Panneau Layers", "", v, sizeof v);
  EXPECT_STREQ(v, "Non");
}

TEST_F(Cadre, ThePerimeterPanelAboveTheLayersAndEachColourPanelInItsColumn) {
  MoveWindow(cadre_Window->hwindow, 0, 0, 1900, 900, TRUE);
  platform::run_until_idle();
  auto dans_le_cadre = [](TWinbase* w) {
    EXPECT_NE(w, nullptr);
    RECT r{0, 0, 0, 0};
    if (w == nullptr) return r;
    EXPECT_TRUE(IsWindowVisible(w->hwindow));
    GetWindowRect(w->hwindow, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(cadre_Window->hwindow, &a);
    ScreenToClient(cadre_Window->hwindow, &b);
    return RECT{a.x, a.y, b.x, b.y};
  };
  RECT c;
  GetClientRect(cadre_Window->hwindow, &c);
  // The perimeter panel (9903), the stroke fonts (621) and the divadudidiv
  // panel (9545) switched on as the menu does.
  for (WPARAM commande : {9903, 621, 9545}) SendMessageA(Disque_window->hwindow, WM_COMMAND, commande, 0);
  platform::run_until_idle();
  // The right-hand column, "Perimeter width" 380 wide: the perimeter panel
  // under its title bar, then the separator bar and the layer panel.
  const RECT perimetre = dans_le_cadre(wpanel_perimetre);
  const RECT titre = dans_le_cadre(Titre_du_perimetre());
  const RECT barre = dans_le_cadre(wdepla_layer);
  const RECT calques = dans_le_cadre(wpanel_layer);
  EXPECT_EQ(perimetre.right, c.right);
  EXPECT_EQ(perimetre.right - perimetre.left, 380);
  EXPECT_EQ(titre.bottom, perimetre.top);
  EXPECT_EQ(barre.top, perimetre.bottom);
  EXPECT_EQ(calques.left, perimetre.left);
  EXPECT_GT(calques.top, barre.top);
  // The element list it displaced: a column of its own, 220 wide, left of
  // the splitter.
  const RECT elements = dans_le_cadre(wpanel_elements);
  EXPECT_EQ(elements.right, perimetre.left - 8);
  EXPECT_EQ(elements.right - elements.left, 220);
  // The colour columns further left, each at its own width: the stroke
  // fonts 140 with the preview strip (40) under them, the divadudidiv panel
  // 220 with its slider and strip.
  const RECT fontes = dans_le_cadre(wpanel_font);
  const RECT apercu = dans_le_cadre(wpanel_preview);
  EXPECT_EQ(fontes.right - fontes.left, 140);
  EXPECT_LE(fontes.right, elements.left - 8);
  EXPECT_EQ(apercu.top, fontes.bottom);
  EXPECT_EQ(apercu.bottom - apercu.top, 40);
  EXPECT_EQ(apercu.left, fontes.left);
  const RECT champ = dans_le_cadre(wpanel_divadudidiv);
  EXPECT_EQ(champ.right - champ.left, 220);
  EXPECT_EQ(champ.right, fontes.left - 8);
  EXPECT_EQ(dans_le_cadre(window_divadudidiv).left, champ.left);
  // The drawing window ends left of them all.
  RECT d;
  GetWindowRect(Disque_window->hwindow, &d);
  POINT dr{d.right, d.top};
  ScreenToClient(cadre_Window->hwindow, &dr);
  EXPECT_LE(dr.x, champ.left);
  // Switched off again, the element list goes back above the separator bar.
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 9903, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindowVisible(wpanel_perimetre->hwindow));
  EXPECT_EQ(dans_le_cadre(wpanel_elements).bottom, dans_le_cadre(wdepla_layer).top);
  for (WPARAM commande : {621, 9545}) SendMessageA(Disque_window->hwindow, WM_COMMAND, commande, 0);
}

// The "Atttributs" item (637) shows the attribute panel in a column of its
// own under its title bar, at "Attribute width", already showing the element
// selected last; the item again, or its title bar's bubble, hides it.
TEST_F(Cadre, TheAttributePanelItemShowsThePanelLoadedFromTheSelection) {
  MoveWindow(cadre_Window->hwindow, 0, 0, 1900, 900, TRUE);
  TCalque* c = Disque_window->wmsg.col_dessin->calque_actif();
  auto* f = document::carre(0, 0, 500);
  f->rec_ombre.activer = -1;
  f->rec_ombre.angle = 135;
  c->metalist::insert(f);
  c->tout_selectionner();
  auto* p = dynamic_cast<twpanelattr*>(wpanel_attr);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(IsWindowVisible(p->hwindow));
  SendMessageA(cadre_Window->hwindow, WM_COMMAND, 637, 0);
  platform::run_until_idle();
  ASSERT_TRUE(IsWindowVisible(p->hwindow));
  RECT r, d;
  GetWindowRect(p->hwindow, &r);
  GetWindowRect(Disque_window->hwindow, &d);
  EXPECT_EQ(r.right - r.left, 195);
  EXPECT_LE(d.right, r.left);
  EXPECT_TRUE(p->un_slide_on_ou_off_ombre->etat);
  EXPECT_EQ(p->un_slide_shadow_direction->value, 135);
  SendMessageA(cadre_Window->hwindow, WM_COMMAND, 637, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindowVisible(p->hwindow));
  EXPECT_EQ(Disque_window->panel_attributs, 0);
}

// Minimised and shown again (by its own button or a floating dialog's),
// the frame lays its panels out as they were: a layout of the empty
// minimised client collapsed the list above the layers and saved its
// divider so.
TEST_F(Cadre, MinimisingTheFrameKeepsItsPanelsAndTheListsDivider) {
  MoveWindow(cadre_Window->hwindow, 0, 0, 1600, 1000, TRUE);
  platform::run_until_idle();
  const std::int32_t separateur = RegGetPrivateProfileInt("Zizire N°15", "Position séparateur", 780);
  std::vector<RECT> avant;
  std::vector<HWND> enfants;
  for (HWND h = GetWindow(cadre_Window->hwindow, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
    if (IsWindowVisible(h)) {
      RECT r;
      GetWindowRect(h, &r);
      avant.push_back(r);
      enfants.push_back(h);
    }
  ASSERT_FALSE(enfants.empty());
  ShowWindow(cadre_Window->hwindow, SW_MINIMIZE);
  platform::run_until_idle();
  ASSERT_TRUE(IsIconic(cadre_Window->hwindow));
  ShowWindow(cadre_Window->hwindow, SW_RESTORE);
  platform::run_until_idle();
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Position séparateur", 780), separateur);
  for (std::size_t i = 0; i < enfants.size(); ++i) {
    if (!IsWindow(enfants[i])) continue;  // a passing bubble or hint
    RECT r;
    GetWindowRect(enfants[i], &r);
    EXPECT_EQ(r.top, avant[i].top) << i;
    EXPECT_EQ(r.bottom, avant[i].bottom) << i;
    EXPECT_EQ(r.right - r.left, avant[i].right - avant[i].left) << i;
  }
}

// Docked columns that would leave the drawing too narrow stay hidden until
// the frame widens again: four columns in a 1050-pixel frame once left the
// drawing window no width at all.
TEST_F(Cadre, DockedColumnsLeaveTheDrawingAUsableWidth) {
  MoveWindow(cadre_Window->hwindow, 0, 0, 1050, 800, TRUE);
  platform::run_until_idle();
  for (WPARAM commande : {9903, 621, 9545}) SendMessageA(Disque_window->hwindow, WM_COMMAND, commande, 0);
  platform::run_until_idle();
  RECT d;
  GetClientRect(Disque_window->hwindow, &d);
  EXPECT_GE(d.right - d.left, kLargeurMinimaleDuDessin);
  EXPECT_TRUE(IsWindowVisible(wpanel_perimetre->hwindow));  // the right-hand column always shows
  EXPECT_FALSE(IsWindowVisible(wpanel_divadudidiv->hwindow));
  EXPECT_NE(Disque_window->panel_divadudidiv, 0);  // still switched on
  // Switched on with no room, the panel says why it does not show (its menu
  // item stays checked): the measuring columns' switches do the same.
  EXPECT_NE(window_Status->message.find("faute de place"), std::string::npos) << window_Status->message;
  Unit_status::Show_a_message_court("", 0, 0);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 62, 0);  // "Liste des Actions"
  platform::run_until_idle();
  EXPECT_NE(Disque_window->panel_barre_action, 0);
  EXPECT_NE(window_Status->message.find("faute de place"), std::string::npos) << window_Status->message;
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 62, 0);
  platform::run_until_idle();
  MoveWindow(cadre_Window->hwindow, 0, 0, 1900, 800, TRUE);
  platform::run_until_idle();
  EXPECT_TRUE(IsWindowVisible(wpanel_divadudidiv->hwindow));
  EXPECT_TRUE(IsWindowVisible(wpanel_font->hwindow));
  // A panel that finds room says nothing.
  Unit_status::Show_a_message_court("", 0, 0);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 62, 0);
  platform::run_until_idle();
  EXPECT_EQ(window_Status->message, "");
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 62, 0);
  for (WPARAM commande : {9903, 621, 9545}) SendMessageA(Disque_window->hwindow, WM_COMMAND, commande, 0);
}

}  // namespace
