// The drawing window's auxiliary views on the headless back end: the
// second-screen view (290) on one and two monitors, the direction pad (9481)
// and its arrows, the scroll-bar dialog (9641) and printing (120); and the
// zoom fits on a window that has a size (303, 304).

#include <gtest/gtest.h>

#include <algorithm>  // min, max
#include <climits>    // INT_MAX
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bitmap/forme_bitmap.h"   // Tforme_TBitMap
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/uregedit.h"
#include "model/export_options.h"  // rec_svg
#include "model/col_plan_impression.h"  // Imprimer_le_dessin_par_gdi, the "-p" print
#include "model/index_color.h"          // T_Col_point_couleur, T_index_color
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "model/wformes2_bicubic.h"  // tforme_bicubic
#include "foundation/u_two_trans.h"  // progress_services: the console's bar
#include "platform/codecs/png_file.h"  // read_png
#include "platform/vcl/graphics.h"  // TBitmap
#include "framework/num_edit.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "platform/vcl/printers.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"  // the pad's menu item
#include "platform/win/dialogs.h"     // set_message_box_sink
#include "platform/win/modal_loop.h"  // script_answer
#include "shell/unit_status.h"
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell.ajouter_un_raccourcis
#include "support/checkers.h"         // lire
#include "support/checks.h"           // REQUIRE_TOOL
#include "support/child_process.h"    // run_program, fresh_folder
#include "view/dial_ascenseurs.h"
#include "view/guides_du_dessin.h"  // installer_les_guides_du_dessin
#include "model/guides_services.h"  // rafraichisseur_principal
#include "model/view_mapping.h"      // my_lptodp
#include "support/temp_folder.h"
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier
#include <fstream>
#include "dialogs/console.h"  // the console and its progress bar
#include "view/disque_window_etage.h"  // kCmdImprimer
#include "view/outil_palette.h"
#include "view/outils_fixture.h"
#include "view/pad_direction.h"
#include "view/second_ecran.h"

namespace {

std::vector<std::string> boites;
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

class Vues : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    boites.clear();
    platform::set_message_box_sink(&noter_la_boite);
    window_Status = &status_;
  }
  void TearDown() override {
    window_Status = nullptr;
    platform::set_message_box_sink(nullptr);
    OutilsTest::TearDown();
  }
  // Two 1920 x 1080 monitors side by side, the cursor on the first.
  void deux_ecrans() {
    platform::TestMetrics m;
    platform::display::MonitorDesc second;
    second.bounds = RECT{1920, 0, 3840, 1080};
    second.work = RECT{1920, 0, 3840, 1040};
    m.monitors.push_back(second);
    platform::set_test_metrics(m);
    platform::mouse_move(200, 200);
    platform::run_until_idle();
  }
  // Scrolls the drawing window to (x, y) pixels as its thumbs would.
  void aller_a(int x, int y) {
    fenetre->Determiner_les_ascenseurs(false);
    SendMessageA(hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, x), 0);
    SendMessageA(hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, y), 0);
    platform::run_until_idle();
  }
  static std::tuple<int, int, int, int> rectangle(HWND h) {
    RECT r{0, 0, 0, 0};
    GetWindowRect(h, &r);
    return {r.left, r.top, r.right, r.bottom};
  }
  Twindow_Status status_;
};

TEST_F(Vues, OneMonitorShowsTheMessageAndOpensNothing) {
  commande(290);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Cet ordinateur ne comporte qu'un seul \u00e9cran.");
  EXPECT_EQ(fenetre->une_fenetre_supplementaire, nullptr);
}

TEST_F(Vues, TheSecondScreenCoversTheOtherMonitorAndMirrorsTheDrawing) {
  deux_ecrans();
  scene();
  ppr.Rec_grid.grille_visible = 0;
  trec_pref.bool_radio_affichage_avec_crenelage = -1;  // plain GDI on both
  commande(290);
  Twindow_supplement_dual_screen* e = fenetre->une_fenetre_supplementaire;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(rectangle(e->hwindow), std::make_tuple(1920, 0, 3840, 1080));
  aller_a(0, 0);
  fenetre->Redraw(-1);  // repaints the mirror too
  platform::run_until_idle();
  // The blue square and the orange ellipse at the same pixels in both windows.
  for (POINT p : {POINT{45, 60}, POINT{70, 70}, POINT{75 + 20, 155}}) {
    const COLORREF dessin = platform::window_pixel(hwnd(), p.x, p.y);
    EXPECT_EQ(platform::window_pixel(e->hwindow, p.x, p.y), dessin) << p.x << "," << p.y;
  }
  EXPECT_EQ(platform::window_pixel(e->hwindow, 45, 60), RGB(60, 90, 220));
  // The cursor on the second monitor puts the view on the first.
  commande(290);
  EXPECT_EQ(fenetre->une_fenetre_supplementaire, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt(kSectionDualScreen, kCleDualScreen, -1), 0);
  platform::mouse_move(2500, 300);
  platform::run_until_idle();
  commande(290);
  ASSERT_NE(fenetre->une_fenetre_supplementaire, nullptr);
  EXPECT_EQ(rectangle(fenetre->une_fenetre_supplementaire->hwindow), std::make_tuple(0, 0, 1920, 1080));
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
}

// Inlaying one picture into the other (9072) and pressing OK deletes the
// first picture: the second screen shows the drawing as it is then, not
// the deleted picture.
TEST_F(Vues, TheSecondScreenDropsThePictureAnInlayDeletes) {
  // The dialogs repaint the drawing through the hook the program installs
  // at start-up, on the program's drawing window.
  TDisque_window* avant = Disque_window;
  const auto rafraichisseur = rafraichisseur_principal;
  Disque_window = fenetre.get();
  installer_les_guides_du_dessin();
  deux_ecrans();
  ppr.Rec_grid.grille_visible = 0;
  trec_pref.bool_radio_affichage_avec_crenelage = -1;  // plain GDI on both
  fenetre->wmsg.zoom_coef = 0.2;                        // 75 twips a pixel
  fenetre->wmsg.origine = TPoint{-10, -10};
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  auto image_unie = [](COLORREF couleur) {
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(20, 20);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) f.SetPixel(x, y, couleur);
    return b;
  };
  // Side by side, 20 pixels each: nothing of one lands in the other.
  for (const auto& [gauche, couleur] : {std::pair{1500, RGB(0, 160, 0)}, std::pair{4500, RGB(200, 0, 0)}}) {
    auto* image = new Tforme_TBitMap(gauche, 1500, gauche + 1500, 3000, image_unie(couleur), 0, "", 12, "Arial", 0, "");
    image->transparent = 255;  // opaque
    image->calcul();
    c->metalist::insert(image);
  }
  c->Ajoute_un_index(0);
  c->Ajoute_un_index(1);
  commande(290);
  Twindow_supplement_dual_screen* e = fenetre->une_fenetre_supplementaire;
  ASSERT_NE(e, nullptr);
  aller_a(0, 0);
  fenetre->Redraw(-1);
  platform::run_until_idle();
  const POINT gauche{30, 30}, droite{70, 30};  // the middles of the two pictures
  ASSERT_EQ(platform::window_pixel(e->hwindow, gauche.x, gauche.y), RGB(0, 160, 0));
  ASSERT_EQ(platform::window_pixel(e->hwindow, droite.x, droite.y), RGB(200, 0, 0));
  // The first selected picture is inlaid into the last one and deleted.
  const POINT effacee = c->first_selection()->rect.left == 1500 ? gauche : droite;
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(9072);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_EQ(c->count(), 1);
  EXPECT_EQ(platform::window_pixel(hwnd(), effacee.x, effacee.y), RGB(255, 255, 255));
  for (POINT p : {gauche, droite}) {
    const COLORREF dessin = platform::window_pixel(hwnd(), p.x, p.y);
    EXPECT_EQ(platform::window_pixel(e->hwindow, p.x, p.y), dessin) << p.x << "," << p.y;
  }
  trec_pref.bool_radio_affichage_avec_crenelage = 0;
  rafraichisseur_principal = rafraichisseur;
  Disque_window = avant;
}

TEST_F(Vues, ThePadOpensAtItsCornerAndTheMenuTogglesIt) {
  // Over the drawing window's bottom-right corner.
  commande(9481);
  Twindow_supplement_directionnelle* p = fenetre->une_fenetre_directionnelle;
  ASSERT_NE(p, nullptr);
  const auto [dg, dh, dd, db] = rectangle(hwnd());
  const auto [g, h, d, b] = rectangle(p->hwindow);
  EXPECT_EQ(g, dd - 130);
  EXPECT_EQ(h, db - 160 - GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_EQ(d - g, 110);
  EXPECT_EQ(b - h, GetSystemMetrics(SM_CYCAPTION) + 140);
  EXPECT_EQ(RegGetPrivateProfileInt("Pr\u00e9f\u00e9rence", "Afficher les fl\u00e8ches de directions", -1), 1);
  commande(9481);
  EXPECT_EQ(fenetre->une_fenetre_directionnelle, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Pr\u00e9f\u00e9rence", "Afficher les fl\u00e8ches de directions", -1), 0);
  // With the second screen open, over its corner; its menu entry toggles the pad.
  deux_ecrans();
  commande(290);
  ASSERT_NE(fenetre->une_fenetre_supplementaire, nullptr);
  HWND e = fenetre->une_fenetre_supplementaire->hwindow;
  SendMessageA(e, WM_COMMAND, Twindow_supplement_dual_screen::kFleches, 0);
  platform::run_until_idle();
  ASSERT_NE(fenetre->une_fenetre_directionnelle, nullptr);
  EXPECT_EQ(std::get<0>(rectangle(fenetre->une_fenetre_directionnelle->hwindow)), 3840 - 130);
  SendMessageA(e, WM_COMMAND, Twindow_supplement_dual_screen::kFleches, 0);
  platform::run_until_idle();
  EXPECT_EQ(fenetre->une_fenetre_directionnelle, nullptr);
  // In help mode the pad is refused with its text.
  fenetre->Set_aide(true);
  commande(9481);
  fenetre->Set_aide(false);
  EXPECT_EQ(fenetre->une_fenetre_directionnelle, nullptr);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].rfind("Cette fen\u00eatre permet de d\u00e9placer l'\u00e9cran", 0), 0u);
}

// A system close (Alt F4 over the pad) closes the pad as its command does:
// stored closed, its menu item unchecked, and the next command opens it.
TEST_F(Vues, ThePadClosedByTheSystemIsStoredClosedAndUnchecked) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 9481, "Fl\u00e8ches de directions...");
  fenetre->un_menu = menu;
  commande(9481);
  ASSERT_NE(fenetre->une_fenetre_directionnelle, nullptr);
  EXPECT_TRUE(GetMenuState(menu, 9481, MF_BYCOMMAND) & MF_CHECKED);
  SendMessageA(fenetre->une_fenetre_directionnelle->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_EQ(fenetre->une_fenetre_directionnelle, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Pr\u00e9f\u00e9rence", "Afficher les fl\u00e8ches de directions", -1), 0);
  EXPECT_FALSE(GetMenuState(menu, 9481, MF_BYCOMMAND) & MF_CHECKED);
  commande(9481);
  EXPECT_NE(fenetre->une_fenetre_directionnelle, nullptr);
  commande(9481);
  fenetre->un_menu = nullptr;
  DestroyMenu(menu);
}

// A drawing opened shows its page, in either form, in a window less tall
// than the page: one reaching lower than the window is tall had its scroll bar
// raised and opened scrolled far above the page, on an empty view.
TEST_F(Vues, AnOpenedDrawingShowsItsPage) {
  test_support::TempFolder dossier{"ouvert"};
  tcol_plan b;
  b.calque(0)->metalist::insert(document::carre(3000, 5000, 2000));
  b.calque(0)->metalist::insert(document::carre(3000, 15500, 1000));  // at the page's bottom
  TDisque_window* avant = Disque_window;
  Disque_window = fenetre.get();
  for (const bool binaire : {false, true}) {
    TMemoryStream s;
    bool erreur = false;
    TArguments_export_ato a;
    a.etat_de_la_vue = true;  // as a save writes it
    ecriture_binaire = binaire;
    b.Export_ato(&s, a, erreur);
    ecriture_binaire = true;
    const std::string chemin = dossier.path() + (binaire ? "/plan.bio" : "/plan.ato");
    std::ofstream(chemin, std::ios::binary) << document::contenu(s);
    fenetre->ReSet_dirty();
    Ouvrir_ce_fichier(*fenetre, chemin);
    ASSERT_EQ(fenetre->wmsg.col_dessin->calque_actif()->count(), 2) << chemin;
    // The first square, in client pixels, lies in the window.
    TPoint coins[2] = {{3000, 5000}, {5000, 7000}};
    my_lptodp(fenetre->hwindow, coins, 2);
    RECT client{0, 0, 0, 0};
    GetClientRect(fenetre->hwindow, &client);
    EXPECT_TRUE(coins[1].x > 0 && coins[0].x < client.right && coins[1].y > 0 && coins[0].y < client.bottom)
        << chemin << ": the square at (" << coins[0].x << ", " << coins[0].y << ") in a window of " << client.right
        << " x " << client.bottom;
  }
  Disque_window = avant;
}

class Pad : public Vues {
 protected:
  void SetUp() override {
    Vues::SetUp();
    commande(9481);
    pad = fenetre->une_fenetre_directionnelle;
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->bool_lecture_ok) << Twindow_supplement_directionnelle::Fichier_des_fleches();
  }
  // The view in the middle of both scroll ranges, where a page and a line differ.
  void au_milieu() {
    fenetre->wmsg.zoom_coef = 3.0;
    fenetre->Determiner_les_ascenseurs(false);
    SCROLLINFO h, v;
    h.cbSize = v.cbSize = sizeof h;
    h.fMask = v.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), SB_HORZ, &h);
    GetScrollInfo(hwnd(), SB_VERT, &v);
    aller_a((h.nMin + h.nMax) / 2, (v.nMin + v.nMax) / 2);
  }
  // A client pixel of the pad over arrow i.
  POINT sur_la_fleche(std::int32_t i) {
    RECT c;
    GetClientRect(pad->hwindow, &c);
    for (int y = 0; y < c.bottom; ++y)
      for (int x = 0; x < c.right; ++x)
        if (pad->Fleche_sous(pad->En_twips(TPoint{x, y})) == i) return POINT{x + 2, y + 2};
    ADD_FAILURE() << "no pixel over arrow " << i;
    return POINT{0, 0};
  }
  // The scroll origin after a click on arrow i.
  TPoint apres_un_clic(std::int32_t i, WPARAM touches) {
    au_milieu();
    const POINT p = sur_la_fleche(i);
    if (touches & vue::kCtrl) platform::key_down(VK_CONTROL);
    platform::run_until_idle();
    SendMessageA(pad->hwindow, WM_LBUTTONDOWN, touches, MAKELPARAM(p.x, p.y));
    if (touches & vue::kCtrl) platform::key_up(VK_CONTROL);
    platform::run_until_idle();
    return fenetre->wmsg.origine;
  }
  // The same scroll sent straight to the drawing window.
  TPoint attendu(UINT message, WPARAM code) {
    au_milieu();
    SendMessageA(hwnd(), message, code, 0);
    SendMessageA(hwnd(), message, SB_ENDSCROLL, 0);
    platform::run_until_idle();
    return fenetre->wmsg.origine;
  }
  Twindow_supplement_directionnelle* pad = nullptr;
};

TEST_F(Pad, EachArrowScrollsAPageOrWithCtrlALine) {
  for (std::int32_t i = 0; i < 4; ++i) {
    const Tfleche_de_direction& f = Fleches_de_direction[i];
    const TPoint page = attendu(f.message, f.code_page);
    const TPoint ligne = attendu(f.message, f.code_ligne);
    EXPECT_NE(page, ligne) << i;
    EXPECT_EQ(apres_un_clic(i, 0), page) << i;
    EXPECT_EQ(apres_un_clic(i, vue::kCtrl), ligne) << i;
  }
}

// The pointer hits an arrow wherever the arrow shows: every pixel painted
// in an arrow's colour lies over that arrow.
TEST_F(Pad, EveryPixelOfAnArrowHitsThatArrow) {
  platform::mouse_move(5, 5);  // away from the pad: no arrow hovered
  platform::run_until_idle();
  pad->Redraw(-1);
  ASSERT_EQ(pad->fleche_survolee, -1);
  RECT c;
  GetClientRect(pad->hwindow, &c);
  int vus[4] = {0, 0, 0, 0}, manques[4] = {0, 0, 0, 0};
  for (int y = 0; y < c.bottom; ++y)
    for (int x = 0; x < c.right - 20; ++x) {
      const COLORREF q = platform::window_pixel(pad->hwindow, x, y);
      for (int i = 0; i < 4; ++i)
        if (q == Fleches_de_direction[i].couleur) {
          ++vus[i];
          manques[i] += pad->Fleche_sous(pad->En_twips(TPoint{x, y})) != i;
        }
    }
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(vus[i], 30) << i;
    EXPECT_EQ(manques[i], 0) << "arrow " << i << ": " << manques[i] << " of " << vus[i] << " pixels miss it";
  }
}

TEST_F(Pad, HoveringAnArrowHighlightsItAmongTheOthersWithItsText) {
  // The tool's hint of the drawing window the pointer came from.
  status_.texte_d_aide = "S\u00e9lectionner un ou plusieurs objets";
  POINT p = sur_la_fleche(3);
  ClientToScreen(pad->hwindow, &p);
  platform::mouse_move(p.x, p.y);
  platform::run_until_idle();
  pad->Redraw(-1);
  EXPECT_EQ(pad->fleche_survolee, 3);
  // Arrow 3 in its hover colour, the three others in their own colours.
  int survol = 0, autres[3] = {0, 0, 0};
  RECT c;
  GetClientRect(pad->hwindow, &c);
  for (int y = 0; y < c.bottom; ++y)
    for (int x = 0; x < c.right - 20; ++x) {
      const COLORREF q = platform::window_pixel(pad->hwindow, x, y);
      survol += q == Fleches_de_direction[3].couleur_survol;
      for (int i = 0; i < 3; ++i) autres[i] += q == Fleches_de_direction[i].couleur;
    }
  EXPECT_GT(survol, 30);
  for (int i = 0; i < 3; ++i) EXPECT_GT(autres[i], 30) << i;
  EXPECT_EQ(status_.message, "Effectuer un d\u00e9placement vers le haut");
  EXPECT_TRUE(status_.texte_d_aide.empty()) << "a hint shows before the message";
  // The right button does nothing; the close glyph's release closes the pad.
  SendMessageA(pad->hwindow, WM_RBUTTONDOWN, 0, MAKELPARAM(p.x, p.y));
  const TRect f = pad->rect_close_this_window;
  SendMessageA(pad->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(f.left + 4, f.top + 4));
  platform::run_until_idle();
  EXPECT_EQ(fenetre->une_fenetre_directionnelle, nullptr);
}

// ---- the scroll-bar dialog --------------------------------------------------------------------

class Ascenseurs : public Vues {
 protected:
  SCROLLINFO barre(int b) {
    SCROLLINFO si;
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), b, &si);
    return si;
  }
};

TEST_F(Ascenseurs, EachNumberGoesToItsScrollBarAndPositionsRedraw) {
  fenetre->Determiner_les_ascenseurs(false);
  commande(9641);
  TScrolling* d = fenetre->dialogue_scroller;
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->hwindow, nullptr);
  const SCROLLINFO h = barre(SB_HORZ), v = barre(SB_VERT);
  EXPECT_EQ(d->num_hori_minimum->Get_num_value(), h.nMin);
  EXPECT_EQ(d->num_verti_maximum->Get_num_value(), v.nMax);
  // Typing a horizontal minimum: only nMin changes, the drawing is not repainted.
  const TPoint origine = fenetre->wmsg.origine;
  SetFocus(d->num_hori_minimum->hwindow);
  SetWindowTextA(d->num_hori_minimum->hwindow, "");
  platform::type_text("-40");
  platform::run_until_idle();
  SCROLLINFO h2 = barre(SB_HORZ);
  EXPECT_EQ(h2.nMin, -40);
  EXPECT_EQ(h2.nMax, h.nMax);
  EXPECT_EQ(h2.nPos, h.nPos);
  EXPECT_EQ(fenetre->wmsg.origine, origine);
  // A vertical position moves the thumb and the view.
  d->num_verti_position->Set_num_value(v.nMin + 30, false, -1);
  platform::run_until_idle();
  EXPECT_EQ(barre(SB_VERT).nPos, v.nMin + 30);
  EXPECT_EQ(fenetre->wmsg.origine.y, v.nMin + 30);
  // 9641 again closes it.
  commande(9641);
  EXPECT_EQ(fenetre->dialogue_scroller, nullptr);
}

// ---- printing ------------------------------------------------------------------------------------

TEST_F(Vues, PrintingWritesAPdfTitledWithTheFileName) {
  REQUIRE_TOOL("pdfinfo");
  REQUIRE_TOOL("qpdf");
  const std::string dossier = test_support::fresh_folder("zizire-impression");
  ASSERT_FALSE(dossier.empty());
  platform::PrinterDesc imprimante;
  imprimante.name = "Fichier";
  imprimante.dpi = 72;
  ASSERT_TRUE(platform::save_printer(imprimante));
  scene();
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/plan de masse.ato";
  const struct {
    bool gdi_plus;
    const char* fichier;
  } cas[] = {{false, "plan de masse.pdf"}, {true, "plan de masse (2).pdf"}};
  for (const auto& c : cas) {
    fenetre->window_outils = std::make_unique<TSmallOutilWindow>(fenetre.get());
    trec_pref.bool_radio_affichage_anti_crenelage = c.gdi_plus ? -1 : 0;
    EXPECT_EQ(fenetre->Imprimer_avec_gdi_plus(), c.gdi_plus);
    platform::script_answer(platform::ScriptedAnswer::print("Fichier"));
    commande(kCmdImprimer);
    const std::string pdf = dossier + "/" + c.fichier;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    std::string sortie;
    EXPECT_EQ(test_support::run_program({"qpdf", "--check", pdf}, {}, 60, &sortie), 0) << sortie;
    // Written with the mode of every other output (0666 less the umask).
    {
      std::ofstream(dossier + "/autre sortie.txt") << "x";
    }
    EXPECT_EQ(std::filesystem::status(pdf).permissions(),
              std::filesystem::status(dossier + "/autre sortie.txt").permissions());
    EXPECT_EQ(test_support::run_program({"pdfinfo", pdf}, {}, 60, &sortie), 0) << sortie;
    const auto titre = sortie.find("Title:");
    ASSERT_NE(titre, std::string::npos) << sortie;
    const auto fin = sortie.find('\n', titre);
    EXPECT_EQ(sortie.substr(sortie.find_first_not_of(' ', titre + 6), fin - sortie.find_first_not_of(' ', titre + 6)),
              dossier + "/plan de masse.ato");
  }
  // The printer keeps its pages: each print says where the file is.
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0], "Le dessin est imprim\u00e9 dans le fichier \"" + dossier + "/plan de masse.pdf\".");
  EXPECT_EQ(boites[1], "Le dessin est imprim\u00e9 dans le fichier \"" + dossier + "/plan de masse (2).pdf\".");
  boites.clear();
  // The fifth use in a fresh settings store says so; cancelled, nothing is
  // printed and the shortcut window still gets the print shortcut.
  static std::vector<std::pair<std::int32_t, std::int32_t>> raccourcis;
  raccourcis.clear();
  const auto ajouter_avant = fenetres_du_shell.ajouter_un_raccourcis;
  fenetres_du_shell.ajouter_un_raccourcis = [](std::int32_t c, std::int32_t l) { raccourcis.emplace_back(c, l); };
  RegWritePrivateProfileInt("Count", "Print usage", 4);
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::print));
  commande(kCmdImprimer);
  fenetres_du_shell.ajouter_un_raccourcis = ajouter_avant;
  EXPECT_EQ(status_.message, "Vous avez utilis\u00e9 ce module 5 fois");
  EXPECT_FALSE(std::filesystem::exists(dossier + "/plan de masse (3).pdf"));
  EXPECT_EQ(raccourcis, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kCmdImprimer, 1883}}));
  // With the large palette its renderer box alone chooses GDI+, whatever
  // the preference the compact palette follows.
  {
    auto grande = std::make_unique<TOutilWindow>(fenetre.get());
    grande->Creer_la_fenetre(200, 100);
    ASSERT_NE(grande->check_alias, nullptr);
    fenetre->window_outils = std::move(grande);
    auto* boite = static_cast<TOutilWindow*>(fenetre->window_outils.get())->check_alias;
    for (const bool coche : {false, true})
      for (const bool preference : {false, true}) {
        boite->is_checked = coche ? -1 : 0;
        trec_pref.bool_radio_affichage_anti_crenelage = preference ? -1 : 0;
        EXPECT_EQ(fenetre->Imprimer_avec_gdi_plus(), coche) << coche << preference;
      }
    fenetre->window_outils = std::make_unique<TSmallOutilWindow>(fenetre.get());
  }
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  Nom_du_document = avant;
  platform::remove_printer("Fichier");
  std::filesystem::remove_all(dossier);
}

TEST_F(Vues, WithoutAPrinterPrintingMakesAPdfAndSaysWhere) {
  ASSERT_TRUE(platform::read_printer_settings().empty());
  scene();
  // The console shown: its bar is set to the drawing's elements for the
  // print and hidden once the document is closed.
  Installer_la_console();
  commande(kCmdConsole);
  ASSERT_NE(Form_console, nullptr);
  ASSERT_NE(dessin()->Compte_tout(false), Form_console->ProgressBar1.maximum);
  platform::script_answer(platform::ScriptedAnswer::print("Fichier PDF"));
  commande(kCmdImprimer);
  EXPECT_EQ(Form_console->ProgressBar1.maximum, dessin()->Compte_tout(false));
  EXPECT_FALSE(Form_console->ProgressBar1.visible);
  // The console goes before the drawing window it follows (freed with its
  // window where the window list knows it, here by hand otherwise).
  TForm_console* console = Form_console;
  DestroyWindow(console->hwindow);
  if (Form_console == console) delete console;
  // A printer that keeps its pages was set up, and used.
  const auto imprimantes = platform::read_printer_settings();
  ASSERT_EQ(imprimantes.size(), 1u);
  EXPECT_EQ(imprimantes[0].name, "Fichier PDF");
  EXPECT_TRUE(imprimantes[0].queue.empty());
  ASSERT_EQ(boites.size(), 1u);
  const std::string debut = "Le dessin est imprim\u00e9 dans le fichier \"";
  ASSERT_EQ(boites[0].rfind(debut, 0), 0u) << boites[0];
  const std::string pdf = boites[0].substr(debut.size(), boites[0].size() - debut.size() - 2);
  EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
  platform::remove_printer("Fichier PDF");
}

// Printed page frames lie where the page shows them: under the elements
// while the frames-over switch is off, over them while it is on. A blue
// square covers the frame's left edge; the frame's red shows through it
// only when printed over it, with either renderer.
TEST_F(Vues, PrintedFramesLieUnderOrOverTheElementsAsThePageShowsThem) {
  REQUIRE_TOOL("pdftoppm");
  const std::string dossier = test_support::fresh_folder("zizire-cadres-imprimes");
  ASSERT_FALSE(dossier.empty());
  platform::PrinterDesc imprimante;
  imprimante.name = "Fichier";
  imprimante.dpi = 72;
  ASSERT_TRUE(platform::save_printer(imprimante));
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/cadres.ato";
  calque()->FreeAll();
  Tforme_dessin* carre = Tforme_dessin::create_rectangle(720, 2880, 2160, 2880);
  carre->Desactiver_tous_les_effets(0);
  carre->degrader.degrader = degra_nul;
  carre->brush1.lbColor = RGB(0, 0, 255);
  carre->couleur_pinceau = RGB(0, 0, 255);
  carre->avec_remplissage = true;
  carre->transparent = 255;  // opaque
  carre->calcul();
  calque()->metalist::insert(carre);
  calque()->vide_selection();
  dessin()->cherche_le_cadre();
  Tcadres_de_page& cadres = fenetre->document.cadres;
  const Tcadres_de_page cadres_avant = cadres;
  cadres.allow = true;
  cadres.number_x = cadres.number_y = 1;
  cadres.gutter = 0;
  cadres.border_left = cadres.border_top = cadres.border_right = cadres.border_bottom = 1440;
  cadres.color_frame = cadres.color_gutter = RGB(255, 0, 0);
  fenetre->window_outils = std::make_unique<TSmallOutilWindow>(fenetre.get());
  int n = 0;
  for (const bool gdi_plus : {false, true})
    for (const bool dessus : {false, true}) {
      SCOPED_TRACE(std::string(gdi_plus ? "GDI+" : "GDI") + (dessus ? ", frames over" : ", frames under"));
      trec_pref.bool_radio_affichage_anti_crenelage = gdi_plus ? -1 : 0;
      cadres.below = dessus;  // the frames-over switch ("Cadre upstair")
      platform::script_answer(platform::ScriptedAnswer::print("Fichier"));
      commande(kCmdImprimer);
      const std::string pdf =
          dossier + (n == 0 ? std::string("/cadres.pdf") : "/cadres (" + std::to_string(n + 1) + ").pdf");
      ++n;
      ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
      const std::string page = dossier + "/page" + std::to_string(n);
      // Finer than the printer: GDI+ draws the frame a fifth of a point wide.
      ASSERT_EQ(test_support::run_program({"pdftoppm", "-png", "-r", "150", "-singlefile", pdf, page}), 0);
      platform::Surface s;
      ASSERT_TRUE(platform::read_png(page + ".png", s));
      // The square's box, then the frame's edge a third of the way across it.
      int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
      const auto canaux = [&](int x, int y) {
        const std::uint32_t p = s.get(x, y);
        return std::tuple{int(p >> 16) & 255, int(p >> 8) & 255, int(p) & 255};
      };
      for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
          if (auto [r, g, b] = canaux(x, y); b > 200 && r < 60 && g < 60)
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      ASSERT_GE(x1, 0) << "the square is printed";
      const int bord = x0 + (x1 - x0 + 1) / 3;
      // Inside the square the blue is pure: any red there is the frame's.
      bool rouge = false;
      std::string vu;
      for (int y = y0 + 6; y <= y1 - 6; ++y)
        for (int x = bord - 6; x <= bord + 6; ++x)
          if (auto [r, g, b] = canaux(x, y); r > 40 && g < 100 && !rouge) {
            rouge = true;
            vu = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(r) + " " +
                 std::to_string(g) + " " + std::to_string(b);
          }
      EXPECT_EQ(rouge, dessus) << "square " << x0 << "," << y0 << " - " << x1 << "," << y1 << "; red at " << vu;
    }
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  cadres = cadres_avant;
  boites.clear();
  Nom_du_document = avant;
  platform::remove_printer("Fichier");
  std::filesystem::remove_all(dossier);
}

// Where a picture lands, seen in a raster of the drawing: its box against
// the box of a blue square drawn beside it, in the square's sides, so that
// the scale and margins of each output do not count.
struct Place {
  double x = 0, y = 0, largeur = 0, hauteur = 0;
};
std::optional<Place> place_de_l_image(const std::string& png) {
  platform::Surface s;
  if (!platform::read_png(png, s)) return std::nullopt;
  struct Boite {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    void ajouter(int x, int y) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  } carre, image;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const std::uint32_t p = s.get(x, y);
      const int r = int(p >> 16) & 255, g = int(p >> 8) & 255, b = int(p) & 255;
      if (b > 200 && r < 60 && g < 60) carre.ajouter(x, y);
      if (r > 200 && g < 60 && b < 60) image.ajouter(x, y);
    }
  if (carre.x1 < 0 || image.x1 < 0) return std::nullopt;
  const double c = carre.x1 - carre.x0 + 1;
  return Place{(image.x0 - carre.x0) / c, (image.y0 - carre.y0) / c, (image.x1 - image.x0 + 1) / c,
               (image.y1 - image.y0 + 1) / c};
}

// The square place_de_l_image measures by: blue, an inch wide at an inch
// from the page's corner.
Tforme_dessin* carre_bleu() {
  Tforme_dessin* carre = Tforme_dessin::create_rectangle(1440, 1440, 1440, 1440);
  carre->Desactiver_tous_les_effets(0);
  carre->degrader.degrader = degra_nul;
  carre->brush1.lbColor = RGB(0, 0, 255);
  carre->couleur_pinceau = RGB(0, 0, 255);
  carre->avec_remplissage = true;
  carre->calcul();
  return carre;
}

// A drawing with a picture printed (Ctrl P, both renderers) shows the
// picture where and as large as its PNG export (10122) does, and its SVG
// export (107) places it in the paths' unit: the SVG wrote it in twips
// beside paths in tenths of a millimetre, and the print drew it 1.25 times
// too large from the corner of the page.
TEST_F(Vues, ThePictureOfAnSvgAndOfAPrintMatchesThePngExport) {
  REQUIRE_TOOL("rsvg-convert");
  REQUIRE_TOOL("pdftoppm");
  const std::string dossier = test_support::fresh_folder("zizire-image-placee");
  ASSERT_FALSE(dossier.empty());
  // At the resolution of the printer the program sets up ("Fichier PDF",
  // 300 dpi): a picture sized by the device's pixels is seen there only.
  platform::PrinterDesc imprimante;
  imprimante.name = "Fichier";
  ASSERT_EQ(imprimante.dpi, 300);
  ASSERT_TRUE(platform::save_printer(imprimante));
  // The exports' offer to open their file with another program (a chooser
  // where the machine knows several) is declined ahead.
  RegWritePrivateProfileString("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes",
                               "Non");
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/avec image.ato";
  calque()->FreeAll();
  calque()->metalist::insert(carre_bleu());
  auto* b = new TBitmap(40, 20);
  b->SetPixelFormat(pf24bit);
  for (int y = 0; y < 20; ++y) {
    auto* ligne = static_cast<std::uint8_t*>(b->ScanLine(y));
    for (int x = 0; x < 40; ++x) ligne[3 * x] = 0, ligne[3 * x + 1] = 0, ligne[3 * x + 2] = 255;  // red
  }
  auto* image = new Tforme_TBitMap(4320, 2160, 4320 + 2880, 2160 + 1440, b, 0, "", 12, "Arial", 0, "");
  image->transparent = 255;  // opaque
  image->set_name("Photo");
  image->calcul();
  calque()->metalist::insert(image);
  calque()->vide_selection();
  dessin()->cherche_le_cadre();
  rec_svg.check_avec_les_images_bitmap_avec_les_images_bitmap = -1;

  commande(10122);  // "Exporter en PNG" beside the drawing
  const auto attendue = place_de_l_image(dossier + "/avec image.png");
  ASSERT_TRUE(attendue.has_value());
  EXPECT_NEAR(attendue->largeur, 2.0, 0.05);  // the picture is twice the square's side
  EXPECT_NEAR(attendue->hauteur, 1.0, 0.05);

  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(107);  // "Exporter en SVG", the name the dialog proposes
  const std::string svg = dossier + "/avec image.svg";
  ASSERT_TRUE(std::filesystem::exists(svg));
  // Named by the drawing and the element, beside the SVG.
  EXPECT_TRUE(std::filesystem::exists(dossier + "/avec image_Photo.bmp"));
  EXPECT_NE(test_support::lire(svg).find("xlink:href=\"avec%20image_Photo.bmp\""), std::string::npos)
      << test_support::lire(svg);
  // In the paths' unit, tenths of a millimetre: the frame (4320, 2160) twips
  // and 2880 x 1440 twips is (762, 381) and 508 x 254.
  const std::string texte = test_support::lire(svg);
  for (const char* attribut : {"\tx=\"762\"", "\ty=\"381\"", "\twidth=\"508\"", "\theight=\"254\""})
    EXPECT_NE(texte.find(attribut), std::string::npos) << attribut << "\n" << texte;
  // Drawn there (the SVG's pixels are its tenths of a millimetre).
  ASSERT_EQ(test_support::run_program({"rsvg-convert", "-o", dossier + "/svg.png", svg}), 0);
  platform::Surface rendu;
  ASSERT_TRUE(platform::read_png(dossier + "/svg.png", rendu));
  auto rouge = [&](int x, int y) {
    const std::uint32_t p = rendu.get(x, y);
    return ((p >> 16) & 255) > 200 && ((p >> 8) & 255) < 60 && (p & 255) < 60;
  };
  EXPECT_TRUE(rouge(766, 385) && rouge(1266, 631)) << "the picture's corners";
  EXPECT_FALSE(rouge(757, 385) || rouge(1275, 631) || rouge(1000, 640)) << "nothing beyond its frame";
  std::vector<std::pair<std::string, std::optional<Place>>> vues;

  const struct {
    bool gdi_plus;
    const char* pdf;
  } impressions[] = {{false, "avec image.pdf"}, {true, "avec image (2).pdf"}};
  for (const auto& i : impressions) {
    // The renderer the compact palette's preference chooses: without a
    // palette both prints went through GDI.
    fenetre->window_outils = std::make_unique<TSmallOutilWindow>(fenetre.get());
    trec_pref.bool_radio_affichage_anti_crenelage = i.gdi_plus ? -1 : 0;
    ASSERT_EQ(fenetre->Imprimer_avec_gdi_plus(), i.gdi_plus);
    platform::script_answer(platform::ScriptedAnswer::print("Fichier"));
    commande(kCmdImprimer);
    const std::string pdf = dossier + "/" + i.pdf;
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const std::string page = dossier + "/page" + (i.gdi_plus ? "2" : "1");
    // Read at the printer's resolution: the GDI+ print's square is its
    // outline only (its fill is left out, a fault of its own), one pixel of
    // the page wide, which a coarser reading greys away.
    EXPECT_EQ(test_support::run_program({"pdftoppm", "-png", "-r", "300", "-singlefile", pdf, page}), 0);
    vues.emplace_back(std::string("impression ") + (i.gdi_plus ? "GDI+" : "GDI"), place_de_l_image(page + ".png"));
  }
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  for (const auto& [nom, place] : vues) {
    SCOPED_TRACE(nom);
    ASSERT_TRUE(place.has_value()) << "the square and the picture are both seen";
    EXPECT_NEAR(place->x, attendue->x, 0.06);
    EXPECT_NEAR(place->y, attendue->y, 0.06);
    EXPECT_NEAR(place->largeur, attendue->largeur, 0.06);
    EXPECT_NEAR(place->hauteur, attendue->hauteur, 0.06);
  }
  Nom_du_document = avant;
  platform::remove_printer("Fichier");
  std::filesystem::remove_all(dossier);
}

// The SVG export (107) shows the console's bar from 0 to the elements
// counted inside groups, moves it as each element is written (a group by
// its members) until it is full, and hides it once the file is written.
TEST_F(Vues, TheSvgExportMovesTheConsoleBarToTheElementCount) {
  const std::string dossier = test_support::fresh_folder("zizire-svg-barre");
  ASSERT_FALSE(dossier.empty());
  RegWritePrivateProfileString("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes",
                               "Non");
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/barre.ato";
  calque()->FreeAll();
  calque()->metalist::insert(carre_bleu());
  auto* groupe = new tforme_groupe(0, 0, 0, 0);
  groupe->groupe->insert(carre_bleu());
  groupe->groupe->insert(carre_bleu());
  calque()->metalist::insert(groupe);
  calque()->metalist::insert(carre_bleu());
  static std::vector<std::string> vus;
  vus.clear();
  const ProgressServices services = progress_services;
  progress_services.set_console_bar = [](std::int32_t mini, std::int32_t maxi, std::int32_t pos) {
    vus.push_back(std::to_string(mini) + ".." + std::to_string(maxi) + " @ " + std::to_string(pos));
  };
  progress_services.show_console_bar = [](bool montree, COLORREF) { vus.push_back(montree ? "montrée" : "cachée"); };
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(107);
  progress_services = services;
  Nom_du_document = avant;
  EXPECT_TRUE(std::filesystem::exists(dossier + "/barre.svg"));
  const std::vector<std::string> attendu = {"0..0 @ 0", "montrée", "0..4 @ 0", "0..4 @ 1", "0..4 @ 3",
                                            "0..4 @ 4", "0..4 @ 0", "cachée"};
  EXPECT_EQ(vus, attendu);
}

// A bicubic patch in the SVG export (107) is the picture the window paints,
// in a file beside the SVG named by the drawing and the element, where and
// as large as the PNG export (10122) shows the patch: the SVG left it out.
TEST_F(Vues, ABicubicPatchOfAnSvgMatchesThePngExport) {
  REQUIRE_TOOL("rsvg-convert");
  const std::string dossier = test_support::fresh_folder("zizire-surface-svg");
  ASSERT_FALSE(dossier.empty());
  RegWritePrivateProfileString("Configurer Page", "Ouvrir les Associations de la base de Registre et ces Programmes",
                               "Non");
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/surface.ato";
  calque()->FreeAll();
  calque()->metalist::insert(carre_bleu());
  auto* surface = new tforme_bicubic(TCTF_plan);  // 4000 twips wide about (5000, 5000)
  surface->remplir = true;
  surface->brush1.lbColor = surface->couleur_pinceau = RGB(255, 0, 0);
  surface->set_name("Surface");
  calque()->metalist::insert(surface);
  calque()->vide_selection();
  dessin()->cherche_le_cadre();

  commande(10122);  // "Png en sortie immédiate"
  const auto attendue = place_de_l_image(dossier + "/surface.png");
  ASSERT_TRUE(attendue.has_value()) << "the square and the patch in the PNG";
  EXPECT_NEAR(attendue->largeur, 4000.0 / 1440, 0.05);

  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(107);  // "Exporter en SVG", the name the dialog proposes
  const std::string svg = dossier + "/surface.svg";
  ASSERT_TRUE(std::filesystem::exists(svg));
  EXPECT_TRUE(std::filesystem::exists(dossier + "/surface_Surface.png"));
  EXPECT_NE(test_support::lire(svg).find("xlink:href=\"surface_Surface.png\""), std::string::npos)
      << test_support::lire(svg);
  ASSERT_EQ(test_support::run_program({"rsvg-convert", "-o", dossier + "/svg.png", svg}), 0);
  const auto vue = place_de_l_image(dossier + "/svg.png");
  ASSERT_TRUE(vue.has_value()) << "the square and the patch in the SVG";
  EXPECT_NEAR(vue->x, attendue->x, 0.06);
  EXPECT_NEAR(vue->y, attendue->y, 0.06);
  EXPECT_NEAR(vue->largeur, attendue->largeur, 0.06);
  EXPECT_NEAR(vue->hauteur, attendue->hauteur, 0.06);
  Nom_du_document = avant;
  std::filesystem::remove_all(dossier);
}

// The fits on a window that has a size.
class ZoomsSurLaFenetre : public vue::OutilsTest {};

// A tiny drawing against the window: a large zoom.
TEST_F(ZoomsSurLaFenetre, FitAllElementsOfATinyDrawingZoomsFarIn) {
  calque()->metalist::insert(document::carre(0, 0, 100));
  SendMessageA(hwnd(), WM_COMMAND, 303, 0);  // "Zoomer sur le document"
  EXPECT_GT(fenetre->wmsg.zoom_coef, 10.0);
}

// "Zoomer sur la sélection" (304): eight tenths of the window on the
// selection, held within the zoom bounds of the preferences; nothing
// selected, the zoom stays.
TEST_F(ZoomsSurLaFenetre, FitTheSelectionWithinThePreferenceBounds) {
  struct Bornes {
    std::int32_t mini = trec_pref.edit_coefficient_minimum_du_zoom;
    std::int32_t maxi = trec_pref.edit_coefficient_maximum_du_zoom;
    ~Bornes() {
      trec_pref.edit_coefficient_minimum_du_zoom = mini;
      trec_pref.edit_coefficient_maximum_du_zoom = maxi;
    }
  } bornes;
  trec_pref.edit_coefficient_minimum_du_zoom = 10;
  trec_pref.edit_coefficient_maximum_du_zoom = 400;
  RECT client;
  GetClientRect(fenetre->hwindow, &client);
  ASSERT_GT(client.right, 0);
  TCalque* c = calque();
  c->metalist::insert(document::carre(0, 0, 600));
  fenetre->wmsg.zoom_coef = 0.7;
  SendMessageA(hwnd(), WM_COMMAND, 304, 0);  // "Zoomer sur la sélection"
  EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, 0.7) << "nothing selected";
  struct Cas {
    std::int32_t cote;
    double zoom;  // 0: eight tenths of the window, 15 twips a pixel at zoom 1
  } cas[] = {{10, 4.0}, {20000000, 0.1}, {30000, 0}};
  for (const Cas& k : cas) {
    c->FreeAll();
    c->metalist::insert(document::carre(1000, 2000, k.cote));
    c->select_dernier();
    fenetre->wmsg.zoom_coef = 0.7;
    SendMessageA(hwnd(), WM_COMMAND, 304, 0);  // "Zoomer sur la sélection"
    const TRect r = c->forme(0)->rect;
    const double attendu =
        k.zoom != 0 ? k.zoom
                    : 0.8 * std::min(client.right * 15.0 / (r.right - r.left), client.bottom * 15.0 / (r.bottom - r.top));
    EXPECT_NEAR(fenetre->wmsg.zoom_coef, attendu, 1e-9) << k.cote;
  }
}

}  // namespace

namespace {

// The pixels of a PDF's first page at 72 dpi, or none.
std::unique_ptr<platform::Surface> page_du_pdf(const std::string& pdf, const std::string& png) {
  if (test_support::run_program({"pdftoppm", "-png", "-r", "72", "-singlefile", pdf, png}) != 0) return nullptr;
  auto s = std::make_unique<platform::Surface>();
  if (!platform::read_png(png + ".png", *s)) return nullptr;
  return s;
}

// Pixels of b that differ from a by more than 64 in a channel, and the
// non-white pixels of a, left of x = largeur.
std::pair<int, int> ecarts(const platform::Surface& a, const platform::Surface& b, int largeur = INT_MAX) {
  int differents = 0, encre = 0;
  for (int y = 0; y < std::min(a.height, b.height); ++y)
    for (int x = 0; x < std::min({a.width, b.width, largeur}); ++x) {
      const std::uint32_t p = a.get(x, y), q = b.get(x, y);
      bool ecart = false;
      for (int d : {0, 8, 16}) ecart = ecart || std::abs(int((p >> d) & 255) - int((q >> d) & 255)) > 64;
      differents += ecart;
      encre += (p & 0xFFFFFF) != 0xFFFFFF;
    }
  return {differents, encre};
}

}  // namespace

// The window repainted while Ctrl P prints shows its picture where the
// screen has it: the print's switch made the GDI+ view map the window as
// paper, and the picture stood 1.6 times too large on screen, from the
// page's corner, until the next repaint (both the opaque and the see-through
// picture).
TEST_F(Vues, TheWindowShowsItsPictureInPlaceWhileAndAfterItPrints) {
  const std::string dossier = test_support::fresh_folder("zizire-fenetre-imprimee");
  ASSERT_FALSE(dossier.empty());
  platform::PrinterDesc imprimante;
  imprimante.name = "Fichier";
  ASSERT_EQ(imprimante.dpi, 300);
  ASSERT_TRUE(platform::save_printer(imprimante));
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/image.ato";
  const LongBool crenelage = trec_pref.bool_radio_affichage_avec_crenelage;
  const LongBool memoire = trec_pref.bool_radio_affichage_en_memoire;
  trec_pref.bool_radio_affichage_avec_crenelage = 0;  // the GDI+ view, as at a first start
  trec_pref.bool_radio_affichage_en_memoire = 0;
  ASSERT_EQ(fenetre->rendu_choisi(), TRendu::gdiplus);
  for (const std::uint8_t transparence : {std::uint8_t(255), std::uint8_t(200)}) {
    SCOPED_TRACE(int(transparence));
    calque()->FreeAll();
    auto* b = new TBitmap(40, 20);
    b->SetPixelFormat(pf24bit);
    for (int y = 0; y < 20; ++y) {
      auto* ligne = static_cast<std::uint8_t*>(b->ScanLine(y));
      for (int x = 0; x < 40; ++x) ligne[3 * x] = 0, ligne[3 * x + 1] = 0, ligne[3 * x + 2] = 255;  // red
    }
    auto* image = new Tforme_TBitMap(1500, 1500, 3000, 2250, b, 0, "", 12, "Arial", 0, "");
    image->transparent = transparence;
    image->calcul();
    calque()->metalist::insert(image);
    calque()->vide_selection();
    dessin()->cherche_le_cadre();
    // At half size, 30 twips a pixel: the picture spans the client pixels
    // (50, 50) to (100, 75); the paper's mapping on the screen (15 twips a
    // pixel at 96 dpi) put it at (100, 100) to (200, 150).
    fenetre->wmsg.zoom_coef = 0.5;
    fenetre->Redraw(-1);
    platform::run_until_idle();
    const std::vector<COLORREF> vue = pixels();
    auto rouge = [](COLORREF p) { return GetRValue(p) > 200 && GetGValue(p) < 100 && GetBValue(p) < 100; };
    ASSERT_TRUE(rouge(platform::window_pixel(hwnd(), 75, 62)));
    ASSERT_FALSE(rouge(platform::window_pixel(hwnd(), 150, 125)));
    for (const bool gdi_plus : {false, true}) {
      SCOPED_TRACE(gdi_plus ? "GDI+" : "GDI");
      fenetre->window_outils = std::make_unique<TSmallOutilWindow>(fenetre.get());
      trec_pref.bool_radio_affichage_anti_crenelage = gdi_plus ? -1 : 0;
      ASSERT_EQ(fenetre->Imprimer_avec_gdi_plus(), gdi_plus);
      // The print dialog over the window: once it closes, what it hid is
      // painted again, while the print's switch is on.
      HWND vue_hwnd = hwnd();
      platform::script_answer(platform::ScriptedAnswer::run([vue_hwnd](HWND dialogue) {
        InvalidateRect(vue_hwnd, nullptr, FALSE);
        SendMessageA(dialogue, WM_COMMAND, IDOK, 0);
      }));
      commande(kCmdImprimer);
      EXPECT_EQ(platform::scripted_answers_pending(), 0u);
      platform::run_until_idle();
      EXPECT_FALSE(rouge(platform::window_pixel(hwnd(), 150, 125))) << "the picture beyond its frame";
      EXPECT_TRUE(vue == pixels()) << "the window as it was before the print";
    }
    trec_pref.bool_radio_affichage_anti_crenelage = 0;
    fenetre->wmsg.zoom_coef = 1.0;
  }
  trec_pref.bool_radio_affichage_avec_crenelage = crenelage;
  trec_pref.bool_radio_affichage_en_memoire = memoire;
  Nom_du_document = avant;
  platform::remove_printer("Fichier");
  std::filesystem::remove_all(dossier);
}

// The window's print (Ctrl P) paints what the batch print ("-p") paints:
// with GDI, filled squares and a rainbow gradient stroke to within 5 % of
// the inked pixels (72 dpi renders of the PDFs); with GDI+, the squares
// alike, filled. The gradient stroke is left out of the GDI+ comparison:
// the two renderers draw it at different widths (GDI offsets each segment's
// band by the line width on both sides, GDI+ by a quarter of it), and GDI+
// prints it as GDI+ shows it.
TEST_F(Vues, TheWindowsPrintPaintsWhatTheBatchPrintPaints) {
  REQUIRE_TOOL("pdftoppm");
  const std::string dossier = test_support::fresh_folder("zizire-impression-fenetre");
  ASSERT_FALSE(dossier.empty());
  platform::PrinterDesc imprimante;
  imprimante.name = "Fichier";
  imprimante.dpi = 300;
  ASSERT_TRUE(platform::save_printer(imprimante));
  const std::string avant = Nom_du_document;
  Nom_du_document = dossier + "/plan.ato";
  calque()->FreeAll();
  Tforme_dessin* carre = Tforme_dessin::create_rectangle(1440, 1440, 2880, 2880);
  carre->Desactiver_tous_les_effets(0);
  carre->degrader.degrader = degra_nul;
  carre->brush1.lbColor = RGB(0, 160, 0);
  carre->couleur_pinceau = RGB(0, 0, 0);
  carre->avec_remplissage = true;
  carre->transparent = 255;
  carre->calcul();
  calque()->metalist::insert(carre);
  Tforme_dessin* arc = Tforme_dessin::create_rectangle(5760, 1440, 4320, 2880);
  arc->Desactiver_tous_les_effets(0);
  arc->avec_remplissage = false;
  arc->epaisseur = 240;
  arc->transparent = arc->transparence_ligne = 255;
  arc->rec_gradian.activer = -1;
  arc->col_degra = std::make_unique<T_Col_point_couleur>();
  const COLORREF arc_en_ciel[] = {RGB(255, 0, 0), RGB(255, 160, 0), RGB(255, 255, 0), RGB(0, 200, 0),
                                  RGB(0, 0, 255), RGB(140, 0, 200)};
  for (int i = 0; i < 6; ++i) arc->col_degra->insert(new T_index_color(i * 200, arc_en_ciel[i], true));
  arc->calcul();
  calque()->metalist::insert(arc);
  calque()->metalist::insert(document::carre(1440, 5760, 1440, RGB(200, 0, 0)));
  calque()->vide_selection();
  dessin()->cherche_le_cadre();
  fenetre->window_outils = std::make_unique<TSmallOutilWindow>(fenetre.get());

  const Timpression_faite lot = Imprimer_le_dessin_par_gdi(*dessin(), Nom_du_document);
  ASSERT_EQ(lot.resultat, Timpression_resultat::imprime);
  const auto reference = page_du_pdf(lot.fichier, dossier + "/lot");
  ASSERT_TRUE(reference);
  int n = 1;
  for (const bool gdi_plus : {false, true}) {
    SCOPED_TRACE(gdi_plus ? "GDI+" : "GDI");
    trec_pref.bool_radio_affichage_anti_crenelage = gdi_plus ? -1 : 0;
    platform::script_answer(platform::ScriptedAnswer::print("Fichier"));
    commande(kCmdImprimer);
    ++n;
    const std::string pdf = dossier + "/plan (" + std::to_string(n) + ").pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const auto page = page_du_pdf(pdf, dossier + "/fenetre" + std::to_string(n));
    ASSERT_TRUE(page);
    // The squares lie left of x = 240 (3.3 inches), the stroke right of it.
    const auto [differents, encre] = ecarts(*reference, *page, gdi_plus ? 240 : INT_MAX);
    ASSERT_GT(encre, 500);
    EXPECT_LE(differents, encre / 20) << differents << " of " << encre << " pixels differ";
  }
  trec_pref.bool_radio_affichage_anti_crenelage = 0;
  boites.clear();
  Nom_du_document = avant;
  platform::remove_printer("Fichier");
  if (!HasFailure()) std::filesystem::remove_all(dossier);
}
