// The cursor read-outs: a coordinate in each unit, the multiples of Pi, the
// colours and order of the correspondence lines, and the line-mode window
// hidden for an empty list.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dialogs/fenetres_de_couleur_installees.h"
#include "dialogs/lectures_curseur.h"
#include "foundation/trec_pref.h"
#include "foundation/k_derodez.h"  // unite_affichage
#include "platform/base/surface.h"
#include "foundation/wutil_draw.h"  // figures_en_couleur
#include "framework/color_button.h"  // ouvrir_pipette_rectangle
#include "model/col_plan.h"
#include "view/couleur_lumiere_fwd.h"
#include "view/disque_window.h"
#include "view/fenetres_de_couleur.h"
#include "framework/window_list.h"
#include "model/col_plan.h"  // table_couleur_par_defaut
#include "model/points.h"
#include "model/view_mapping.h"  // my_lptodp
#include "platform/gdi/gdi.h"  // GetPixel
#include "platform/system/registry.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"

namespace {

TEST(Lectures, ACoordinateInEachUnit) {
  EXPECT_EQ("x=" + Texte_de_la_coordonnee(1440, TCorrd_Twips, 11906, 96, false), "x=1440 Twips");
  EXPECT_EQ("y=" + Texte_de_la_coordonnee(2880, TCorrd_Twips, 16838, 192, false), "y=2880 Twips");
  EXPECT_EQ(Texte_de_la_coordonnee(1440, TCorrd_Pouce, 0, 0, false), "1.00 Pouce");
  EXPECT_EQ(Texte_de_la_coordonnee(1440, TCorrd_Centimetre, 0, 0, false), "25.40 mm");
  EXPECT_EQ(Texte_de_la_coordonnee(1440, TCorrd_Centimetre, 0, 0, true), "2.54 Cm");
  EXPECT_EQ(Texte_de_la_coordonnee(96, TCorrd_pixel, 0, 96, false), "96 Pixel");
  EXPECT_EQ(Texte_de_la_coordonnee(1440, TCorrd_Pourcent, 2880, 0, false), "50.00 %");
  EXPECT_EQ(Texte_de_la_coordonnee(1440, TCorrd_Pourcent, 0, 0, false), "") << "no page size";
}

TEST(Lectures, MultiplesOfPi) {
  EXPECT_STREQ(Expression_en_Pi(450), "Pi/4");
  EXPECT_STREQ(Expression_en_Pi(750), "Pi/6+Pi/4");
  EXPECT_STREQ(Expression_en_Pi(3150), "2*Pi-Pi/4");
  EXPECT_STREQ(Expression_en_Pi(3600), "2*Pi");
  EXPECT_STREQ(Expression_en_Pi(451), "");
  EXPECT_STREQ(Expression_en_Pi(0), "");
}

TEST(Lectures, CorrespondenceColoursAndOrder) {
  EXPECT_EQ(Trouver_une_couleur_selon_la_correspondance(0), table_couleur_par_defaut[0][1]);
  EXPECT_EQ(Trouver_une_couleur_selon_la_correspondance(127), table_couleur_par_defaut[0][0]);
  EXPECT_EQ(Trouver_une_couleur_selon_la_correspondance(128), table_couleur_par_defaut[0][1]);
  EXPECT_EQ(Trouver_une_couleur_selon_la_correspondance(-2), table_couleur_par_defaut[7][15]) << "never before the table";
  Tdeux_point court(0, 0, 3, 4), long_(0, 0, 30, 40), egal(1, 1, 4, 5);
  EXPECT_EQ(Sorted_by_length(&court, &long_), -1);
  EXPECT_EQ(Sorted_by_length(&long_, &court), 1);
  EXPECT_EQ(Sorted_by_length(&court, &egal), 0);
}

TEST(Lectures, AnEmptyListHidesTheLineWindow) {
  platform::registry_reset();
  platform::use_headless_backend();
  platform::reset_window_manager();
  test_support::ScopedSettingsDirs dirs("lectures");
  std::unique_ptr<TListe_des_fenetres> app;
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  // Both objects are freed by the framework with their windows.
  auto* proprietaire = new Twindow(nullptr, "dessin", 0, 0, 800, 600, false, false, nullptr, -1);
  auto* w = new TWinShowCMJN(proprietaire);
  Tdeux_point a(0, 0, 1440, 0), b(0, 0, 0, 720);
  const std::vector<const Tdeux_point*> deux{&a, &b};
  w->Deplace(&deux);
  EXPECT_TRUE(IsWindowVisible(w->hwindow));
  RECT r{};
  GetWindowRect(w->hwindow, &r);
  EXPECT_EQ(r.bottom - r.top, 36) << "18 pixels a line";
  UpdateWindow(w->hwindow);
  const std::vector<const Tdeux_point*> vide;
  w->Deplace(&vide);
  EXPECT_FALSE(IsWindowVisible(w->hwindow));
  w->Set_couleur_CMJN(0x0000FF);
  EXPECT_EQ(w->un_show, 0);
  DestroyWindow(proprietaire->hwindow);
  platform::reset_window_manager();
  platform::registry_reset();
}

}  // namespace

namespace {

// With "Afficher les coordonnées" a move over the drawing window brings the
// coordinate read-out beside the pointer.
TEST(Lectures, TheCoordinateReadOutFollowsThePointerWhenAsked) {
  platform::registry_reset();
  platform::use_headless_backend();
  platform::reset_window_manager();
  test_support::ScopedSettingsDirs dirs("lectures_souris");
  std::unique_ptr<TListe_des_fenetres> app;
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  const TFenetres_de_couleur fenetres = fenetres_de_couleur;
  const auto pipette = ouvrir_pipette_rectangle;
  const auto lumiere = ouvreur_de_la_fenetre_des_couleurs_de_lumiere;
  installer_les_fenetres_de_couleur();
  const LongBool avant = trec_pref.bool_afficher_les_coordonner;
  auto* cadre = new Twindow(nullptr, "cadre", 0, 0, 800, 600, false, false, nullptr, -1);
  auto* d = new TDisque_window();  // both freed by the framework with their windows
  d->wmsg.col_dessin = new tcol_plan();
  d->Creer_la_fenetre(cadre);
  MoveWindow(d->hwindow, 0, 0, 800, 600, TRUE);
  ShowWindow(d->hwindow, SW_SHOW);
  trec_pref.bool_afficher_les_coordonner = 0;
  SendMessageA(d->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(200, 200));
  EXPECT_EQ(un_popup_show_Coordonner, nullptr);
  trec_pref.bool_afficher_les_coordonner = -1;
  SetCursorPos(300, 300);
  SendMessageA(d->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(300, 300));
  ASSERT_NE(un_popup_show_Coordonner, nullptr);
  EXPECT_TRUE(IsWindowVisible(un_popup_show_Coordonner->hwindow));
  // With a reference point the read-out also shows the colour under the
  // pointer as a swatch at (76, 80).
  un_popup_show_Coordonner->point_de_reference_existe = true;
  un_popup_show_Coordonner->point_de_reference = TPoint{100, 300};
  un_popup_show_Coordonner->Deplace();
  HDC ecran = GetDC(nullptr);
  const COLORREF dessous = GetPixel(ecran, 300, 300);
  ReleaseDC(nullptr, ecran);
  HDC dc = GetDC(un_popup_show_Coordonner->hwindow);
  EXPECT_EQ(GetPixel(dc, 88, 90), dessous);
  ReleaseDC(un_popup_show_Coordonner->hwindow, dc);
  trec_pref.bool_afficher_les_coordonner = avant;
  DestroyWindow(cadre->hwindow);
  fenetres_de_couleur = fenetres;
  ouvrir_pipette_rectangle = pipette;
  ouvreur_de_la_fenetre_des_couleurs_de_lumiere = lumiere;
  platform::reset_window_manager();
  platform::registry_reset();
}

// The read-out's coloured tokens ("=", "Twips") are redrawn over their own
// letters, the offset lines' as well as the coordinates': the lines cover
// the same pixels with the colouring on as off.
TEST(Lectures, TheColouredTokensLieOverTheirLetters) {
  platform::registry_reset();
  platform::use_headless_backend();
  platform::reset_window_manager();
  test_support::ScopedSettingsDirs dirs("lectures_jetons");
  std::unique_ptr<TListe_des_fenetres> app;
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  const TFenetres_de_couleur fenetres = fenetres_de_couleur;
  const auto pipette = ouvrir_pipette_rectangle;
  const auto lumiere = ouvreur_de_la_fenetre_des_couleurs_de_lumiere;
  installer_les_fenetres_de_couleur();
  const LongBool avant = trec_pref.bool_afficher_les_coordonner;
  const t_coordonne unite = unite_affichage;
  const bool couleurs = figures_en_couleur;
  unite_affichage = TCorrd_Twips;
  auto* cadre = new Twindow(nullptr, "cadre", 0, 0, 800, 600, false, false, nullptr, -1);
  auto* d = new TDisque_window();  // both freed by the framework with their windows
  d->wmsg.col_dessin = new tcol_plan();
  d->Creer_la_fenetre(cadre);
  MoveWindow(d->hwindow, 0, 0, 800, 600, TRUE);
  ShowWindow(d->hwindow, SW_SHOW);
  trec_pref.bool_afficher_les_coordonner = -1;
  SetCursorPos(300, 300);
  SendMessageA(d->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(300, 300));
  ASSERT_NE(un_popup_show_Coordonner, nullptr);
  // The ink of the two lines: what differs from the row's background at
  // the window's right edge.
  auto encre = [] {
    un_popup_show_Coordonner->Deplace();
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(un_popup_show_Coordonner->hwindow, s));
    std::vector<bool> e(std::size_t(s.width * s.height), false);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) e[std::size_t(y * s.width + x)] = s.get(x, y) != s.get(s.width - 1, y);
    return e;
  };
  figures_en_couleur = false;
  const std::vector<bool> sans = encre();
  figures_en_couleur = true;
  const std::vector<bool> avec = encre();
  ASSERT_EQ(sans.size(), avec.size());
  int en_plus = 0, encre_sans = 0;
  for (std::size_t i = 0; i < sans.size(); ++i) {
    encre_sans += sans[i] ? 1 : 0;
    en_plus += avec[i] && !sans[i] ? 1 : 0;
  }
  EXPECT_GT(encre_sans, 50);
  EXPECT_EQ(en_plus, 0) << "coloured tokens drawn beside their letters";
  // With a reference point 200 pixels to the left the offset lines follow
  // (a delta, then "x=" ... " Twips" and "y=" ...): their tokens are coloured
  // too, over their letters. Rows 31 to 43 hold the first offset line only
  // (the angle's alpha below is red itself for a nought angle).
  un_popup_show_Coordonner->point_de_reference_existe = true;
  un_popup_show_Coordonner->point_de_reference = TPoint{100, 300};
  auto rouge_et_encre = [](std::vector<bool>& e) {
    un_popup_show_Coordonner->Deplace();
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(un_popup_show_Coordonner->hwindow, s));
    int rouge = 0;
    e.assign(std::size_t(s.width * 76), false);
    for (int y = 0; y < 76 && y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        e[std::size_t(y * s.width + x)] = s.get(x, y) != s.get(s.width - 1, y);
        if (y >= 31 && y < 44 && s.get(x, y) == platform::pixel_from_colorref(0x0000FF)) ++rouge;
      }
    return rouge;
  };
  std::vector<bool> lignes_sans, lignes_avec;
  figures_en_couleur = false;
  EXPECT_EQ(rouge_et_encre(lignes_sans), 0);
  figures_en_couleur = true;
  EXPECT_GT(rouge_et_encre(lignes_avec), 0) << "the offset line's tokens are not coloured";
  ASSERT_EQ(lignes_sans.size(), lignes_avec.size());
  en_plus = 0;
  for (std::size_t i = 0; i < lignes_sans.size(); ++i) en_plus += lignes_avec[i] && !lignes_sans[i] ? 1 : 0;
  EXPECT_EQ(en_plus, 0) << "the offset lines' tokens drawn beside their letters";
  // At 45 degrees (either way round) the angle's expression in Pi follows
  // the angle, in red with its "Pi" redrawn in green.
  POINT ici{300, 300};
  ScreenToClient(d->hwindow, &ici);
  un_popup_show_Coordonner->point_de_reference = TPoint{ici.x - 100, ici.y + 100};
  auto vert_de_l_angle = [] {
    un_popup_show_Coordonner->Deplace();
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(un_popup_show_Coordonner->hwindow, s));
    int vert = 0;
    for (int y = 59; y < 76 && y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) vert += s.get(x, y) == platform::pixel_from_colorref(0x00FF00) ? 1 : 0;
    return vert;
  };
  figures_en_couleur = false;
  EXPECT_EQ(vert_de_l_angle(), 0);
  figures_en_couleur = true;
  EXPECT_GT(vert_de_l_angle(), 0) << "the angle's expression in Pi is not coloured";
  figures_en_couleur = couleurs;
  unite_affichage = unite;
  trec_pref.bool_afficher_les_coordonner = avant;
  DestroyWindow(cadre->hwindow);
  fenetres_de_couleur = fenetres;
  ouvrir_pipette_rectangle = pipette;
  ouvreur_de_la_fenetre_des_couleurs_de_lumiere = lumiere;
  platform::reset_window_manager();
  platform::registry_reset();
}

// In the pixel unit the read-out counts from the drawing's shifted origin,
// wherever the view puts it in the window, not from the window's corner.
TEST(Lectures, PixelsCountFromTheShiftedOrigin) {
  platform::registry_reset();
  platform::use_headless_backend();
  platform::reset_window_manager();
  test_support::ScopedSettingsDirs dirs("lectures_pixels");
  std::unique_ptr<TListe_des_fenetres> app;
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  auto* cadre = new Twindow(nullptr, "cadre", 0, 0, 800, 600, false, false, nullptr, -1);
  auto* d = new TDisque_window();  // both freed by the framework with their windows
  d->wmsg.col_dessin = new tcol_plan();
  d->Creer_la_fenetre(cadre);
  MoveWindow(d->hwindow, 0, 0, 800, 600, TRUE);
  d->wmsg.dec_origine = TPoint{2880, 1440};
  TPoint o = d->wmsg.dec_origine;
  my_lptodp(d->hwindow, &o, 1);
  ASSERT_NE(o.x, 0);
  ASSERT_NE(o.y, 0);
  const TPoint a = Pixels_depuis_l_origine(*d, o);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 0);
  const TPoint b = Pixels_depuis_l_origine(*d, TPoint{o.x + 7, o.y - 3});
  EXPECT_EQ(b.x, 7);
  EXPECT_EQ(b.y, -3);
  DestroyWindow(cadre->hwindow);
  platform::reset_window_manager();
  platform::registry_reset();
}

// Command 995 twice: the CMYK read-out is made at the first, and the
// second leaves the capture off and the read-out hidden but kept.
TEST(Lectures, TheColourCaptureTwiceEndsOffWithItsReadOutHidden) {
  platform::registry_reset();
  platform::use_headless_backend();
  platform::reset_window_manager();
  test_support::ScopedSettingsDirs dirs("capture_couleur");
  std::unique_ptr<TListe_des_fenetres> app;
  if (Window_list == nullptr) app = std::make_unique<TListe_des_fenetres>();
  const TFenetres_de_couleur fenetres = fenetres_de_couleur;
  const auto pipette = ouvrir_pipette_rectangle;
  const auto lumiere = ouvreur_de_la_fenetre_des_couleurs_de_lumiere;
  installer_les_fenetres_de_couleur();
  auto* cadre = new Twindow(nullptr, "cadre", 0, 0, 800, 600, false, false, nullptr, -1);
  auto* d = new TDisque_window();  // both freed by the framework with their windows
  d->wmsg.col_dessin = new tcol_plan();
  d->Creer_la_fenetre(cadre);
  ASSERT_EQ(un_popup_show_CMJN, nullptr);
  d->Capture_une_couleur_survoller();
  EXPECT_NE(d->bool_is_Capture_une_couleur_survoller, 0);
  ASSERT_NE(un_popup_show_CMJN, nullptr);
  TWinShowCMJN* lecture = un_popup_show_CMJN;
  d->Capture_une_couleur_survoller();
  EXPECT_EQ(d->bool_is_Capture_une_couleur_survoller, 0);
  EXPECT_EQ(un_popup_show_CMJN, lecture) << "kept";
  EXPECT_FALSE(IsWindowVisible(lecture->hwindow));
  DestroyWindow(lecture->hwindow);
  DestroyWindow(cadre->hwindow);
  fenetres_de_couleur = fenetres;
  ouvrir_pipette_rectangle = pipette;
  ouvreur_de_la_fenetre_des_couleurs_de_lumiere = lumiere;
  platform::reset_window_manager();
  platform::registry_reset();
}

}  // namespace
