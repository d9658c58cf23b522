// The zoom, hand and broom tools through the drawing window.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <typeinfo>
#include <utility>
#include <vector>

#include "dialogs/dialogues_outils_fwd.h"  // the projection dialog
#include "foundation/k_derodez.h"
#include "foundation/pascal_math.h"  // rnd
#include "foundation/wutil.h"  // sDecimal
#include "framework/help_pages.h"  // Init_cursor, Curseur_du_programme
#include "model/col_plan_fixture.h"  // carre
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"   // GetDlgItem
#include "platform/win/menus.h"     // menu_popup_item_rect
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/resources.h"  // string_table_text
#include "platform/win/test_api.h"
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/outil_rotation.h"
#include "view/outil_vue.h"
#include "view/outils_fixture.h"
#include "view/second_ecran.h"  // Twindow_supplement_dual_screen
#include "model/guides.h"
#include "model/tforme_textes.h"
#include "model/deformations.h"
#include "model/deformation_list.h"
#include "view/panneaux_state.h"  // invalider_les_panneaux_du_survol
#include "model/view_mapping.h"  // my_dptolp
#include "shell/unit_status.h"  // Twindow_Status, window_Status
#include "view/outil_palette.h"  // TSmallOutilWindow
#include <set>

namespace {

class OutilVue : public vue::OutilsTest {
 protected:
  void TearDown() override {
    for (int vk : {VK_SHIFT, VK_CONTROL}) platform::key_up(vk);
    platform::run_until_idle();
    taille_mini = mini_;
    OutilsTest::TearDown();
  }
  void maintenir(int vk) {
    platform::key_down(vk);
    platform::run_until_idle();
  }
  double mini_ = taille_mini;
};

TEST_F(OutilVue, ZoomBandKeysAndBounds) {
  Toutil_zoom* z = choisir<Toutil_zoom>();
  RECT r;
  GetClientRect(hwnd(), &r);
  ASSERT_GT(r.right, 0);
  // A band from (10, 10) drawn to the window's proportions fits the window.
  geste({10, 10}, {{30, 30}, {110, 80}});
  const double w = std::abs(z->point_actuel.x - z->point_depart.x);
  EXPECT_NEAR(fenetre->wmsg.zoom_coef, double(r.right) * 15 / w, 0.05);
  // The band is bent on the signed offsets: dragged up and left, further
  // up than left, its width is still taken from its height.
  fenetre->wmsg.zoom_coef = 1.0;
  fenetre->wmsg.origine = {0, 0};
  geste({200, 200}, {{150, 100}});  // (-750, -1500) twips from the press
  ASSERT_GT(z->propo_facteur, 0);
  EXPECT_EQ(z->point_actuel, (TPoint{3000 - rnd(1500 * z->propo_facteur), 1500}));
  // A drag of 22 pixels or less zooms one "+" step instead.
  fenetre->wmsg.zoom_coef = 1.0;
  fenetre->wmsg.origine = {0, 0};
  geste({10, 10}, {{15, 12}, {20, 15}});
  EXPECT_GT(fenetre->wmsg.zoom_coef, 1.0);
  EXPECT_LT(fenetre->wmsg.zoom_coef, 2.0);
  // "+" at the maximum changes nothing.
  fenetre->wmsg.zoom_coef = taille_maxi;
  fenetre->wmsg.origine = {7, 9};
  caractere('+');
  EXPECT_EQ(fenetre->wmsg.zoom_coef, taille_maxi);
  EXPECT_EQ(fenetre->wmsg.origine, (TPoint{7, 9}));
  // "*" goes to the minimum zoom with the view at (-1500, -400) twips.
  caractere('*');
  EXPECT_EQ(fenetre->wmsg.zoom_coef, taille_mini);
  const double s = fenetre->echelle(96);
  EXPECT_NEAR(fenetre->wmsg.origine.x, -1500 / s, 1);
  EXPECT_NEAR(fenetre->wmsg.origine.y, -400 / s, 1);
  // "-" at the minimum changes nothing; "%" returns to real size.
  caractere('-');
  EXPECT_EQ(fenetre->wmsg.zoom_coef, taille_mini);
  caractere('%');
  EXPECT_EQ(fenetre->wmsg.zoom_coef, 1.0);
  EXPECT_EQ(fenetre->wmsg.origine, (TPoint{0, 0}));
}

// The band's bent side is rounded halves to even: in a window twice as
// wide as high, 3 pixels right (45 twips) and further down make a height of
// 22 twips, not 23.
TEST_F(OutilVue, TheBentBandRoundsHalvesToEven) {
  Toutil_zoom* z = choisir<Toutil_zoom>();
  RECT fenetre_r, client;
  GetWindowRect(hwnd(), &fenetre_r);
  GetClientRect(hwnd(), &client);
  const int bords_x = (fenetre_r.right - fenetre_r.left) - client.right;
  const int bords_y = (fenetre_r.bottom - fenetre_r.top) - client.bottom;
  MoveWindow(hwnd(), 0, 0, 400 + bords_x, 200 + bords_y, TRUE);
  platform::run_until_idle();
  GetClientRect(hwnd(), &client);
  ASSERT_EQ(client.right, 400);
  ASSERT_EQ(client.bottom, 200);
  souris(&TDisque_window_base::WMLBUTTONDOWN, 100, 50);
  souris(&TDisque_window_base::WMMousemove, 103, 90);
  ASSERT_DOUBLE_EQ(z->propo_facteur, 2.0);
  EXPECT_EQ(z->point_actuel, (TPoint{1545, 750 + 22}));
  souris(&TDisque_window_base::WMLBUTTONUP, 103, 90);
}

TEST_F(OutilVue, ZoomOnTheSelectionWithSlash) {
  choisir<Toutil_zoom>();
  TCalque* c = calque();
  c->metalist::insert(document::carre(3000, 3000, 1500, 0xFF));
  c->addindex(c->count() - 1);
  dessin()->cherche_le_cadre();
  caractere('/');
  EXPECT_GT(fenetre->wmsg.zoom_coef, 1.0);
}

// With Ctrl the zoom tool's palette right click shows its menu of zoom
// commands; "Voir cette position" ends it only while a view is kept.
TEST_F(OutilVue, TheZoomMenuOffersTheKeptViewOnlyWhileOneIsKept) {
  Toutil_zoom* z = choisir<Toutil_zoom>();
  calque()->FreeAll();
  maintenir(VK_CONTROL);
  auto dernier_choix = [&]() {
    platform::script_answer(platform::ScriptedAnswer::run([](HWND) {
      int n = 0;
      RECT r;
      while (platform::menu_popup_item_rect(0, n, &r)) ++n;
      ASSERT_TRUE(platform::menu_popup_item_rect(0, n - 1, &r));
      platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }));
    z->right_clic(fenetre->wmsg);
    MSG m;
    UINT id = 0;
    while (PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) id = LOWORD(m.wParam);
    return id;
  };
  EXPECT_EQ(dernier_choix(), 302u);  // "Zoom -" ends the menu of an empty layer
  fenetre->vues_memorisees[0].defini = true;
  EXPECT_EQ(dernier_choix(), 788u);
  fenetre->vues_memorisees[0].defini = false;
}

// The menu's first item reads by the view: at real size "Afficher toute la
// page" shows the page as "Zoomer sur la page" does; at another zoom
// "Retour à l'origine" comes back to real size at the origin.
TEST_F(OutilVue, TheZoomMenusFirstItemShowsThePageOrReturnsToRealSize) {
  Toutil_zoom* z = choisir<Toutil_zoom>();
  maintenir(VK_CONTROL);
  auto premier_choix = [&]() {
    platform::script_answer(platform::ScriptedAnswer::run([](HWND) {
      RECT r;
      ASSERT_TRUE(platform::menu_popup_item_rect(0, 0, &r));
      platform::mouse_click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }));
    z->right_clic(fenetre->wmsg);
    platform::run_until_idle();
  };
  fenetre->wmsg.zoom_coef = 1.0;
  fenetre->wmsg.origine = {0, 0};
  premier_choix();
  const double page = fenetre->wmsg.zoom_coef;
  EXPECT_NE(page, 1.0);
  SendMessageA(hwnd(), WM_COMMAND, 9478, 0);  // "Zoomer sur la page" from real size
  EXPECT_EQ(fenetre->wmsg.zoom_coef, page);

  fenetre->wmsg.zoom_coef = 2.5;
  fenetre->wmsg.origine = {40, 30};
  premier_choix();
  EXPECT_EQ(fenetre->wmsg.zoom_coef, 1.0);
  EXPECT_EQ(fenetre->wmsg.origine, (TPoint{0, 0}));
}

TEST_F(OutilVue, HandScrollsWithTheMouseAndStopsAtTheMinimum) {
  choisir<Toutil_hand>();
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  si.nMax = 2000;
  si.nPage = 100;
  si.nPos = 50;
  SetScrollInfo(hwnd(), SB_HORZ, &si, FALSE);
  SetScrollInfo(hwnd(), SB_VERT, &si, FALSE);
  fenetre->wmsg.origine = {50, 50};
  POINT o{0, 0};
  ClientToScreen(hwnd(), &o);
  SetCursorPos(o.x + 100, o.y + 100);
  souris(&TDisque_window_base::WMLBUTTONDOWN, 100, 100);
  SetCursorPos(o.x + 110, o.y + 100);
  souris(&TDisque_window_base::WMMousemove, 110, 100);
  EXPECT_EQ(fenetre->wmsg.origine.x, 40);  // 10 pixels right: 10 pixels left
  EXPECT_EQ(GetScrollPos(hwnd(), SB_HORZ), 40);
  SetCursorPos(o.x + 300, o.y + 100);
  souris(&TDisque_window_base::WMMousemove, 300, 100);
  EXPECT_EQ(fenetre->wmsg.origine.x, 0);  // the minimum
  souris(&TDisque_window_base::WMLBUTTONUP, 300, 100);
  EXPECT_EQ(fenetre->wmsg.origine.y, 50);
  // The distance text in metres is the centimetre value over 100.
  const t_coordonne u = unite_affichage;
  unite_affichage = t_coordonne(1);
  std::string t = Toutil_hand::Texte_de_la_distance(14400, 0);
  for (auto& ch : t)
    if (ch == ',') ch = '.';
  EXPECT_EQ(t, "La distance parcourue est égal à 0.25 Mètre");
  unite_affichage = u;
}

// The distance of a hand drag stays on the status line while the drag
// lasts, step after step, though the tool owner sends the hand's own text
// after each one; the release leaves it there, and a hover afterwards shows
// the tool's text behind it only once the message goes.
TEST_F(OutilVue, HandDistanceStaysOnTheStatusLineDuringTheDrag) {
  choisir<Toutil_hand>(1135);
  auto* ligne = new Twindow_Status(&cadre_);  // freed with its window
  window_Status = ligne;
  ligne->Creer_la_fenetre();
  const t_coordonne u = unite_affichage;
  unite_affichage = t_coordonne(3);  // pixels: whole numbers
  POINT o{0, 0};
  ClientToScreen(hwnd(), &o);
  auto envoyer = [&](UINT m, WPARAM w, int x, int y) {
    SetCursorPos(o.x + x, o.y + y);
    SendMessageA(hwnd(), m, w, MAKELPARAM(x, y));
  };
  envoyer(WM_MOUSEMOVE, 0, 100, 100);
  EXPECT_EQ(ligne->Texte_montre(), platform::string_table_text(1135));
  envoyer(WM_LBUTTONDOWN, MK_LBUTTON, 100, 100);
  for (int x : {104, 110, 130}) {
    envoyer(WM_MOUSEMOVE, MK_LBUTTON, x, 100);
    EXPECT_EQ(ligne->Texte_montre().rfind("La distance parcourue est égal à ", 0), 0u)
        << "after the step to x = " << x << ": \"" << ligne->Texte_montre() << "\"";
  }
  envoyer(WM_LBUTTONUP, 0, 130, 100);
  EXPECT_EQ(ligne->Texte_montre().rfind("La distance parcourue est égal à ", 0), 0u);
  unite_affichage = u;
  window_Status = nullptr;
  DestroyWindow(ligne->hwindow);
}

// The compact palette's attribute-tracer button, a green circle with a red
// triangle inside, is painted anti-aliased: its edges hold shades between
// green, red and the white column.
TEST_F(OutilVue, TheCompactPalettesTracerButtonIsAntiAliased) {
  auto palette = std::make_unique<TSmallOutilWindow>(fenetre.get());
  palette->Creer_la_fenetre();
  MoveWindow(palette->hwindow(), 0, 0, 34, 900, TRUE);
  ShowWindow(palette->hwindow(), SW_SHOWNOACTIVATE);
  InvalidateRect(palette->hwindow(), nullptr, FALSE);
  UpdateWindow(palette->hwindow());
  platform::run_until_idle();
  ASSERT_EQ(palette->rect_attrib_tracer.top, 824);
  std::set<COLORREF> teintes;
  for (int y = 824; y < 840; ++y)
    for (int x = 6; x < 22; ++x) teintes.insert(platform::window_pixel(palette->hwindow(), x, y));
  EXPECT_GT(teintes.size(), 6u);
  EXPECT_TRUE(teintes.count(RGB(0, 160, 0))) << "the circle's green";
  EXPECT_TRUE(teintes.count(RGB(255, 0, 0))) << "the triangle's red";
}

// A pan with Shift keeps the guides on the screen and repaints the second
// screen, which shows the same view.
TEST_F(OutilVue, HandPanWithShiftKeepsTheGuidesAndRepaintsTheSecondScreen) {
  choisir<Toutil_hand>();
  auto* guide = new T_Guide_couleur(3000);
  fenetre->wmsg.colec_guide_verticale->Insert_guide(guide, true);
  auto* ecran = new Twindow_supplement_dual_screen(fenetre.get(), 0, 0, 400, 300);  // freed with its window
  fenetre->une_fenetre_supplementaire = ecran;
  platform::run_until_idle();
  // A mark painted over the second screen goes only when it is repainted.
  constexpr COLORREF kMarque = RGB(1, 2, 3);
  {
    HDC dc = GetDC(ecran->hwindow);
    HBRUSH b = CreateSolidBrush(kMarque);
    const RECT r{10, 10, 30, 30};
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(ecran->hwindow, dc);
  }
  auto marque = [&] {
    platform::Surface s;
    return platform::read_window_pixels(ecran->hwindow, s) && s.contains(20, 20) &&
           platform::colorref_from_pixel(s.get(20, 20)) == kMarque;
  };
  ASSERT_TRUE(marque());
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  si.nMax = 2000;
  si.nPage = 100;
  si.nPos = 50;
  SetScrollInfo(hwnd(), SB_HORZ, &si, FALSE);
  fenetre->wmsg.origine = {50, 0};
  POINT o{0, 0};
  ClientToScreen(hwnd(), &o);
  SetCursorPos(o.x + 100, o.y + 100);
  souris(&TDisque_window_base::WMLBUTTONDOWN, 100, 100);
  maintenir(VK_SHIFT);
  SetCursorPos(o.x + 110, o.y + 100);
  souris(&TDisque_window_base::WMMousemove, 110, 100, vue::kMaj);
  TPoint t[2] = {{0, 0}, {10, 0}};
  my_dptolp(hwnd(), t, 2);
  EXPECT_EQ(guide->pos, 3000 - (t[1].x - t[0].x));  // the drawing slid under the guide
  EXPECT_FALSE(marque());
  souris(&TDisque_window_base::WMLBUTTONUP, 110, 100);
  DestroyWindow(ecran->hwindow);
}

TEST_F(OutilVue, BroomSweepsEmptiesAndInverts) {
  choisir<Toutil_balais>();
  TCalque* c = calque();
  c->FreeAll();
  c->metalist::insert(document::carre(150, 150, 300, 0xFFFFFF));
  c->metalist::insert(document::carre(900, 150, 300, 0xFFFFFF));
  c->metalist::insert(document::carre(1800, 1800, 300, 0xFFFFFF));
  geste({15, 15}, {{20, 15}, {70, 15}});  // across the first two
  EXPECT_EQ(c->count_sel(), 2);
  EXPECT_EQ(c->forme(0)->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(c->forme(1)->brush1.lbColor, 0x0000FFu);
  // Sweeping again over a selected one adds no second entry.
  geste({15, 15}, {{16, 16}});
  EXPECT_EQ(c->count_sel(), 2);
  // Hovering with Shift takes one out and paints it green.
  maintenir(VK_SHIFT);
  souris(&TDisque_window_base::WMMousemove, 70, 15);
  EXPECT_EQ(c->count_sel(), 1);
  EXPECT_EQ(c->forme(1)->brush1.lbColor, 0x00FF00u);
  platform::key_up(VK_SHIFT);
  platform::run_until_idle();
  // A click empties the selection.
  geste({200, 200}, {});
  EXPECT_EQ(c->count_sel(), 0);
  // Ctrl+Shift+click inverts the selection through the window's command,
  // which marks the drawing changed.
  c->addindex(0);
  fenetre->ReSet_dirty();
  maintenir(VK_SHIFT);
  maintenir(VK_CONTROL);
  geste({200, 200}, {});
  EXPECT_EQ(c->count_sel(), 2);
  EXPECT_FALSE(c->Cet_element_est_selected(0));
  EXPECT_TRUE(fenetre->Is_Dirty);
}

// Each element the broom paints has the element list and the perimeter
// panel repainted (the layer panel is left alone).
TEST_F(OutilVue, BroomRepaintsThePanelsForEachSweptElement) {
  choisir<Toutil_balais>();
  TCalque* c = calque();
  c->FreeAll();
  c->metalist::insert(document::carre(150, 150, 300, 0xFFFFFF));
  c->metalist::insert(document::carre(900, 150, 300, 0xFFFFFF));
  std::vector<bool> appels;
  const auto avant = invalider_les_panneaux_du_survol;
  invalider_les_panneaux_du_survol = [&](bool calques) { appels.push_back(calques); };
  geste({15, 15}, {{20, 15}, {70, 15}});
  invalider_les_panneaux_du_survol = avant;
  EXPECT_EQ(appels, (std::vector<bool>{false, false}));
}

}  // namespace

namespace {

class OutilRotation : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    rotation_ = ppr.Rec_rotation;
    ppr.Rec_rotation = Trec_rotation{};
    ppr.Rec_rotation.sur_z = -1;
    ppr.Rec_rotation.pas_15 = -1;
    calque()->FreeAll();
  }
  void TearDown() override {
    ppr.Rec_rotation = rotation_;
    OutilsTest::TearDown();
  }
  Trec_rotation rotation_;
};

TEST_F(OutilRotation, ADragTurnsTheElementAboutItsCentreWithShiftSteps) {
  choisir<Toutil_rotation>();
  calque()->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
  calque()->addindex(0);
  // Centre (1800, 1650) twips = (120, 110) pixels; from the right of it to above it, Shift held.
  const std::int32_t pas = pas_d_annulation();
  geste({160, 110}, {{150, 90}, {121, 70}}, vue::kMaj);
  TForme* f = calque()->forme(0);
  EXPECT_NEAR(f->rect.right - f->rect.left, 300, 40);
  EXPECT_NEAR(f->rect.bottom - f->rect.top, 600, 40);
  EXPECT_NEAR((f->rect.left + f->rect.right) / 2, 1800, 20);
  EXPECT_EQ(pas_d_annulation(), pas + 1);  // the rotation, one step under its label
  const std::string l = Libelle_de_la_rotation(M_PI / 2);
  EXPECT_EQ(l.substr(0, 11), "La rotation");
  EXPECT_NE(l.find("90"), std::string::npos);
  // With Ctrl a turned copy is added and the element stays.
  const std::int32_t n = calque()->count();
  geste({160, 110}, {{150, 90}, {121, 70}}, vue::kCtrl);
  EXPECT_EQ(calque()->count(), n + 1);
}

// Over a selection it can turn, the pointer shows the rotation cursor; the
// window's class cursor says whether a handle is under it.
TEST_F(OutilRotation, TheHoverShowsTheRotationCursor) {
  Init_cursor();
  const HCURSOR tourner = Curseur_du_programme("CURSOR_ROTATION");
  ASSERT_NE(tourner, nullptr);
  choisir<Toutil_rotation>();
  calque()->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
  calque()->addindex(0);
  dessin()->cherche_le_cadre();
  souris(&TDisque_window_base::WMMousemove, 300, 250);  // away from the element and its handles
  EXPECT_EQ(GetCursor(), tourner);
  EXPECT_EQ(HCURSOR(GetClassLongPtrA(hwnd(), GCL_HCURSOR)), LoadCursorA(nullptr, IDC_ARROW));
}

// Each drag step brings the drawing window (and the views that follow it)
// up to date at once.
TEST_F(OutilRotation, EachDragStepRefreshesTheWindowAtOnce) {
  choisir<Toutil_rotation>();
  calque()->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 600, 300));
  calque()->addindex(0);
  souris(&TDisque_window_base::WMLBUTTONDOWN, 160, 110);
  InvalidateRect(hwnd(), nullptr, FALSE);
  ASSERT_TRUE(GetUpdateRect(hwnd(), nullptr, FALSE));
  souris(&TDisque_window_base::WMMousemove, 150, 90);
  EXPECT_FALSE(GetUpdateRect(hwnd(), nullptr, FALSE));
  souris(&TDisque_window_base::WMLBUTTONUP, 150, 90);
}

// The undo label of a rotation writes its degrees with the system's
// decimal separator.
TEST_F(OutilRotation, TheRotationLabelUsesTheSystemDecimalSeparator) {
  char avant[sizeof sDecimal];
  std::memcpy(avant, sDecimal, sizeof sDecimal);
  std::strcpy(sDecimal, ".");
  EXPECT_EQ(Libelle_de_la_rotation(M_PI / 4), platform::string_table_text(1292) + " 45.0°");
  std::strcpy(sDecimal, ";");
  EXPECT_EQ(Libelle_de_la_rotation(M_PI / 4), platform::string_table_text(1292) + " 45;0°");
  std::memcpy(sDecimal, avant, sizeof sDecimal);
}

// With nothing it can turn, the hover says so with its own text; the other
// deformation hints it and the extremity choice give are in the table too.
TEST_F(OutilRotation, TheHoverRefusesWithoutASelection) {
  choisir<Toutil_rotation>();
  souris(&TDisque_window_base::WMMousemove, 150, 150);
  EXPECT_EQ(fenetre->wmsg.status, 492);
  const std::pair<UINT, const char*> textes[] = {
      {492, "Impossible d'appliquer la déformation"},
      {521, "Agrandir ou diminuer le rayon de la projection / Suppr : supprimer la projection"},
      {2020, "Sélectionner l'une ou l'autre de ces extrémités."},
  };
  for (const auto& [n, t] : textes) EXPECT_EQ(platform::string_table_text(n), t) << n;
}

// The deformation tools' hover hints reach the status line: the refusal
// over a selection they cannot change, and what the Delete key does over a
// rotation's or a projection's handles; away from them the tool's own text
// comes back.
TEST_F(OutilRotation, TheHoverHintsReachTheStatusLine) {
  auto* ligne = new Twindow_Status(&cadre_);  // freed with its window
  window_Status = ligne;
  ligne->Creer_la_fenetre();
  auto texte = [](int id) { return platform::string_table_text(UINT(id)); };
  choisir<Toutil_rotation>(489);
  souris(&TDisque_window_base::WMMousemove, 150, 150);
  EXPECT_EQ(ligne->Texte_montre(), texte(492)) << "nothing selected";
  // A path carrying a rotation about (1200, 1200) twips, off the path.
  Tforme_dessin* f = Tforme_dessin::create_rectangle(1500, 1500, 600, 300);
  rotation tour(nullptr, 1200, 1200, M_PI / 6, f->rect);
  f->set_deformation(&tour);
  f->calcul();
  calque()->metalist::insert(f);
  calque()->addindex(0);
  dessin()->cherche_le_cadre();
  souris(&TDisque_window_base::WMMousemove, 80, 80);
  EXPECT_EQ(ligne->Texte_montre(), texte(519)) << "over the rotation's centre";
  souris(&TDisque_window_base::WMMousemove, 300, 250);
  EXPECT_EQ(ligne->Texte_montre(), texte(489)) << "away from the handles";
  // A projection of centre (900, 900) and radius 450 twips.
  calque()->FreeAll();
  calque()->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 1500, 1500));
  calque()->addindex(0);
  choisir<Toutil_sphere>(490);
  geste({60, 60}, {{60, 60}, {90, 60}});
  ASSERT_EQ(calque()->forme(0)->deforme->count(), 1);
  souris(&TDisque_window_base::WMMousemove, 60, 60);
  EXPECT_EQ(ligne->Texte_montre(), texte(520)) << "over the projection's centre";
  souris(&TDisque_window_base::WMMousemove, 90, 60);
  EXPECT_EQ(ligne->Texte_montre(), texte(521)) << "over its rim";
  souris(&TDisque_window_base::WMMousemove, 300, 250);
  EXPECT_EQ(ligne->Texte_montre(), texte(490));
  window_Status = nullptr;
  DestroyWindow(ligne->hwindow);
}

}  // namespace

namespace {

class OutilProjection : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    sphere_ = ppr.Rec_sphere;
    ppr.Rec_sphere = Trec_sphere{};
    calque()->FreeAll();
    calque()->metalist::insert(Tforme_dessin::create_rectangle(1500, 1500, 1500, 1500));
    calque()->addindex(0);
  }
  void TearDown() override {
    Fermer_le_dialogue_sphere();
    Disque_window = nullptr;
    ppr.Rec_sphere = sphere_;
    OutilsTest::TearDown();
  }
  Trec_sphere sphere_;
};

TEST_F(OutilProjection, ADraggedCircleAttachesASphereOrABlackHole) {
  choisir<Toutil_sphere>();
  TForme* f = calque()->forme(0);
  // Under 10 twips: nothing.
  geste({150, 150}, {{150, 150}});
  EXPECT_EQ(f->deforme->count(), 0);
  geste({150, 150}, {{150, 150}, {180, 150}});  // radius 450 twips
  ASSERT_EQ(f->deforme->count(), 1);
  EXPECT_NEAR(f->deforme->at_deform(0)->valeur, 450, 1);
  EXPECT_EQ(dernier_libelle().substr(0, 10), "La sphère");
  ppr.Rec_sphere.Trou_noir = -1;
  geste({150, 150}, {{150, 150}, {180, 150}});
  EXPECT_NEAR(f->deforme->at_deform(1)->valeur, -450, 1);
  EXPECT_EQ(dernier_libelle().substr(0, 12), "Le trou noir");
}

TEST_F(OutilProjection, ASlantShearsThePathNodes) {
  choisir<Toutil_italique>();
  const std::vector<TPoint> avant = noeuds(derniere());
  geste({150, 150}, {{150, 150}, {190, 155}});  // wider than tall: horizontal
  const std::vector<TPoint> apres = noeuds(derniere());
  ASSERT_EQ(avant.size(), apres.size());
  EXPECT_NE(avant, apres);
  EXPECT_EQ(dernier_libelle(), "La cisaille");
}

// A slant is one step holding the slanted path: Annuler gives the path
// back, Refaire the slant again.
TEST_F(OutilProjection, ASlantIsUndoneAndRedone) {
  choisir<Toutil_italique>();
  dessin()->Annul_Action(1501, TK_Afficher_le_temps);  // the drawing's first state
  const std::vector<TPoint> avant = noeuds(derniere());
  const std::int32_t pas = pas_d_annulation();
  geste({150, 150}, {{150, 150}, {150, 190}});  // taller than wide: vertical
  const std::vector<TPoint> apres = noeuds(derniere());
  ASSERT_NE(avant, apres);
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle(), "La cisaille");
  commande(kCmdAnnuler);
  EXPECT_EQ(noeuds(derniere()), avant);
  commande(kCmdRefaire);
  EXPECT_EQ(noeuds(derniere()), apres);
}

// The cylinders (the vertical one when both are checked, the horizontal one
// with a negative radius) are one step "La projection".
TEST_F(OutilProjection, TheCylindersOfADraggedCircle) {
  choisir<Toutil_sphere>();
  TForme* f = calque()->forme(0);
  ppr.Rec_sphere.projection_circulaire_vertical = -1;
  ppr.Rec_sphere.projection_circulaire_horizontal = -1;
  geste({60, 60}, {{60, 60}, {90, 60}});  // radius 450 twips
  ASSERT_EQ(f->deforme->count(), 1);
  EXPECT_EQ(typeid(*f->deforme->at_deform(0)), typeid(cylindrique));
  EXPECT_NEAR(f->deforme->at_deform(0)->valeur, 450, 1);
  EXPECT_EQ(dernier_libelle().substr(0, 13), "La projection");
  ppr.Rec_sphere.projection_circulaire_vertical = 0;
  geste({60, 60}, {{60, 60}, {90, 60}});
  ASSERT_EQ(f->deforme->count(), 2);
  EXPECT_NEAR(f->deforme->at_deform(1)->valeur, -450, 1);
}

// Equal displacements slant vertically: the path's nodes keep their x. A
// text is slanted by an attached deformation.
TEST_F(OutilProjection, AnEvenDragSlantsVerticallyAndATextTakesTheSlant) {
  choisir<Toutil_italique>();
  const std::vector<TPoint> avant = noeuds(derniere());
  geste({150, 150}, {{150, 150}, {170, 170}});
  const std::vector<TPoint> apres = noeuds(derniere());
  ASSERT_EQ(avant.size(), apres.size());
  EXPECT_NE(avant, apres);
  for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i].x, avant[i].x) << i;
  auto* t = new tforme_text(1500, 1500);
  t->af.raf.texte = "A";
  t->calcul();
  calque()->metalist::insert(t);
  calque()->vide_selection();
  calque()->addindex(calque()->count() - 1);
  geste({150, 150}, {{150, 150}, {190, 155}});
  ASSERT_EQ(t->deforme->count(), 1);
  EXPECT_EQ(typeid(*t->deforme->at_deform(0)), typeid(italique));
}

// Dragging the centre of a projection moves it and keeps its kind (a black
// hole stays one even with "Trou noir" off); dragging its rim resizes it
// with the kind chosen now. Each change is one step that Refaire brings back.
TEST_F(OutilProjection, DraggingAProjectionsCentreOrRimChangesIt) {
  choisir<Toutil_sphere>();
  ppr.Rec_sphere.Trou_noir = -1;
  // Centre (900, 900) twips, outside the path (a press inside a filled path
  // takes the path); radius 450.
  geste({60, 60}, {{60, 60}, {90, 60}});
  auto projection = [this] { return calque()->forme(0)->deforme->at_deform(0); };
  ASSERT_EQ(calque()->forme(0)->deforme->count(), 1);
  ASSERT_NEAR(projection()->valeur, -450, 1);
  ppr.Rec_sphere.Trou_noir = 0;
  // The centre: hovered, then dragged 10 pixels up.
  souris(&TDisque_window_base::WMMousemove, 60, 60);
  const std::int32_t pas = pas_d_annulation();
  geste({60, 60}, {{60, 55}, {60, 50}});
  EXPECT_EQ(projection()->x, 900);
  EXPECT_EQ(projection()->y, 750);
  EXPECT_NEAR(projection()->valeur, -450, 1) << "still a black hole";
  EXPECT_EQ(pas_d_annulation(), pas + 1);
  EXPECT_EQ(dernier_libelle(), "Le déplacement");
  commande(kCmdAnnuler);
  EXPECT_EQ(projection()->y, 900);
  commande(kCmdRefaire);
  EXPECT_EQ(projection()->y, 750);
  // The rim, 30 pixels right of the new centre, pulled out to 40: a sphere of 600.
  souris(&TDisque_window_base::WMMousemove, 90, 50);
  geste({90, 50}, {{95, 50}, {100, 50}});
  EXPECT_EQ(projection()->y, 750);
  EXPECT_NEAR(projection()->valeur, 600, 1);
}

// The tool's right click opens the modeless "Projections" once; it offers
// what the selection can use, writes a chosen option at once and undoes
// through the drawing window.
TEST_F(OutilProjection, RightClickOpensProjectionsForTheSelection) {
  Toutil_sphere* t = choisir<Toutil_sphere>();
  Disque_window = fenetre.get();  // the dialog works on the program's drawing window
  t->right_clic(fenetre->wmsg);
  platform::run_until_idle();
  const HWND d = Dialogue_sphere_ouvert();
  ASSERT_NE(d, nullptr);
  char titre[64] = {};
  GetWindowTextA(d, titre, sizeof titre);
  EXPECT_STREQ(titre, "Projections");
  // One path selected: the bitmap effects are greyed, the cylinders offered.
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 102)));
  for (int id : {103, 105, 110, 1001}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
  for (int id : {1003, 1004}) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, id))) << id;
  // The colour button and its caption only with "Masquer".
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 1010)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 2000)));
  // A second right click shows the same dialog.
  t->right_clic(fenetre->wmsg);
  EXPECT_EQ(Dialogue_sphere_ouvert(), d);
  // "Trou noir" goes into the record at once.
  SendMessageA(GetDlgItem(d, 101), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(GetDlgItem(d, 102), BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(d, WM_COMMAND, 102, 0);
  EXPECT_NE(ppr.Rec_sphere.Trou_noir, 0);
  EXPECT_EQ(ppr.Rec_sphere.Spherique, 0);
  // A projection, then "Revenir" takes it back.
  dessin()->Annul_Action(1501, TK_Afficher_le_temps);  // the drawing's first state
  geste({150, 150}, {{150, 150}, {180, 150}});
  ASSERT_EQ(calque()->forme(0)->deforme->count(), 1);
  SendMessageA(d, WM_COMMAND, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, 1000)));
  SendMessageA(d, WM_COMMAND, 1000, 0);
  platform::run_until_idle();
  EXPECT_EQ(calque()->forme(0)->deforme->count(), 0);
}

}  // namespace
