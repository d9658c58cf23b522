// The page under the drawing in each renderer: the sheet and its outline,
// the layout frames with their gutters, the printer's unprintable bands and
// the border; and the point markers and the animated ball over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bitmap/animer_un_spot_state.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/points.h"
#include "platform/gdi/gdi.h"  // CreateRectRgn, SelectClipRgn
#include "platform/vcl/graphics.h"
#include "platform/vcl/printers.h"
#include "platform/win/test_api.h"
#include "model/view_mapping.h"
#include "support/canvas.h"
#include "model/origine_pixel.h"
#include "model/disque_window_base_globals.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "view/aides_survol.h"  // liste_des_correspondances
#include "view/disque_window_fixture.h"

namespace {

class Page : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    platform::use_headless_backend();
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    for (const auto& p : platform::read_printers()) platform::remove_printer(p.name);
    bordure_ = ppr.Rec_Bordure_de_la_page;
    Rec_Taille_doc_partage.cadre_color = RGB(0, 0, 0);
    fenetre->rec_Taille_doc = Rec_Taille_doc_partage;
    fenetre->wmsg.zoom_coef = 0.2;            // 75 twips a pixel at 96 dpi
    fenetre->wmsg.origine = TPoint{-10, -10};  // the page 10 pixels in
  }
  void TearDown() override {
    for (const auto& p : platform::read_printers()) platform::remove_printer(p.name);
    ppr.Rec_Bordure_de_la_page = bordure_;
    FenetreTest::TearDown();
  }
  // A printer whose unprintable margins are 0.5 and 0.25 inch (720 and 360 twips).
  static void imprimante() {
    platform::PrinterDesc p;
    p.name = "Essai";
    p.dpi = 300;
    p.offset_x = 150;
    p.offset_y = 75;
    ASSERT_TRUE(platform::save_printer(p));
  }
  // The pixel of document point (x, y) twips.
  static int px(std::int32_t twips) { return 10 + twips / 75; }
  COLORREF gdi(int x, int y, TRendu r = TRendu::gdi) {
    test_support::Toile t(kL, kH);
    fenetre->Peindre_la_vue(t.dc(), TRect{0, 0, kL, kH}, r);
    return t.at(x, y);
  }
  static constexpr int kL = 190, kH = 250;
  TRec_Bordure_de_la_page bordure_;
};

TEST_F(Page, FramesInEachRendererAndNoneWithoutColumns) {
  Tcadres_de_page& c = fenetre->document.cadres;
  c.allow = true;
  c.number_x = 2;
  c.number_y = 1;
  c.gutter = 750;  // 10 pixels
  c.border_left = c.border_right = 1500;
  c.border_top = c.border_bottom = 1500;
  c.color_frame = RGB(255, 0, 0);
  c.color_gutter = RGB(0, 200, 0);
  // Cell 0 spans x 1500..5953 twips; its inner rectangle starts 750 twips in.
  const int x_cadre = px(1500), x_goutiere = px(2250), y = px(8000);
  for (TRendu r : {TRendu::gdi, TRendu::gdiplus, TRendu::propre}) {
    anti_aliasing_quadruple = r != TRendu::propre;
    test_support::Toile t(kL, kH);
    fenetre->Peindre_la_vue(t.dc(), TRect{0, 0, kL, kH}, r);
    auto proche = [&](int x0, COLORREF attendu) {
      for (int x = x0 - 1; x <= x0 + 1; ++x)
        if (t.at(x, y) == attendu) return true;
      return false;
    };
    EXPECT_TRUE(proche(x_cadre, RGB(255, 0, 0))) << int(r);
    EXPECT_TRUE(proche(x_goutiere, RGB(0, 200, 0))) << int(r);
  }
  anti_aliasing_quadruple = true;
  c.number_x = 0;
  EXPECT_EQ(gdi(x_cadre, y), RGB(255, 255, 255));
}

TEST_F(Page, PrintableAreaAndBlueBorderNeedAPrinter) {
  taille_poignee = 300;  // 4 pixels
  trec_pref.bord_bleu = -1;
  ppr.Rec_Bordure_de_la_page.activer = false;
  // No printer: the sheet's white up to its edge.
  EXPECT_EQ(gdi(px(150), px(8000)), RGB(255, 255, 255));
  EXPECT_EQ(gdi(px(400), px(8000)), RGB(255, 255, 255));
  imprimante();
  EXPECT_EQ(gdi(px(150), px(8000)), RGB(0, 0, 255));      // the blue band, 300 twips wide
  EXPECT_EQ(gdi(px(450), px(8000)), RGB(232, 232, 232));  // the unprintable band, 720 twips
  EXPECT_EQ(gdi(px(1500), px(8000)), RGB(255, 255, 255));
  // GDI+ draws the same blue band.
  EXPECT_EQ(gdi(px(150), px(8000), TRendu::gdiplus), RGB(0, 0, 255));
}

TEST_F(Page, ChequeredBorderSplitsTheTopBandInThirds) {
  imprimante();
  TRec_Bordure_de_la_page& b = ppr.Rec_Bordure_de_la_page;
  b.activer = true;
  b.division_horizontale = 3;
  b.division_verticale = 0;
  b.couleur_une_remplissage = RGB(250, 0, 0);
  b.couleur_deux_remplissage = RGB(0, 0, 250);
  b.couleur_une_de_bordure = RGB(250, 0, 0);
  b.couleur_deux_de_bordure = RGB(0, 0, 250);
  const std::int32_t tiers = 11906 / 3;
  const int y = px(180);  // inside the top band (360 twips)
  for (TRendu r : {TRendu::gdi, TRendu::gdiplus}) {
    EXPECT_EQ(gdi(px(tiers / 2), y, r), RGB(0, 0, 250)) << int(r);
    EXPECT_EQ(gdi(px(tiers + tiers / 2), y, r), RGB(250, 0, 0)) << int(r);
    EXPECT_EQ(gdi(px(2 * tiers + tiers / 2), y, r), RGB(0, 0, 250)) << int(r);
  }
}

TEST_F(Page, HiddenSheetLeavesTheOutsideColour) {
  fenetre->rec_Taille_doc.check_ne_pas_afficher_le_cadre = -1;
  for (TRendu r : {TRendu::gdi, TRendu::gdiplus, TRendu::propre})
    EXPECT_EQ(gdi(px(3000), px(14000), r), RGB(128, 128, 128)) << int(r);
}

TEST_F(Page, SheetBandsAndOutlineOfEachRenderer) {
  fenetre->rec_Taille_doc.cadre_color = RGB(10, 20, 30);
  // GDI: the outline on the page edge, the sheet inside.
  EXPECT_EQ(gdi(10, 100), RGB(10, 20, 30));
  EXPECT_EQ(gdi(12, 100), RGB(255, 255, 255));
  // GDI+: grey bands 4 pixels wide inside the outline.
  EXPECT_EQ(gdi(12, 100, TRendu::gdiplus), RGB(230, 230, 230));
  EXPECT_EQ(gdi(20, 100, TRendu::gdiplus), RGB(255, 255, 255));
  // Own renderer, one pixel a pixel: 5-pixel grey bands.
  anti_aliasing_quadruple = false;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  EXPECT_EQ(gdi(12, 100, TRendu::propre), RGB(202, 202, 202));
  EXPECT_EQ(gdi(20, 100, TRendu::propre), RGB(255, 255, 255));
  anti_aliasing_quadruple = true;
}

// ---- markers

TEST_F(Page, PathMarkersAreRedTintedWithoutTheVarlenOptions) {
  taille_poignee_2 = 300;  // discs of 1080 twips, 14 pixels
  for (bool varlen : {false, true}) {
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen ? -1 : 0;
    test_support::Toile t(kL, kH);
    t.remplir(RGB(255, 255, 255));
    fenetre->Afficher_deux_points_de_chemin(t.dc(), 1500, 1500, 7500, 9000);
    for (auto [x, y] : {std::pair{px(1500), px(1500)}, std::pair{px(7500), px(9000)}}) {
      const COLORREF c = t.at(x, y);
      if (varlen)
        EXPECT_GT(GetBValue(c), GetRValue(c)) << x;
      else
        EXPECT_GT(GetRValue(c), GetBValue(c)) << x;
      EXPECT_NE(c, RGB(255, 255, 255));
    }
  }
}

// The ball visits points 0 to Npt - 2 of the first array, one a paint, and
// starts again: a two-point shape keeps it on its first point.
TEST_F(Page, TheBallRunsOverAllButTheLastPointAndStartsAgain) {
  const T2DPOINT points[3] = {{1500, 1500}, {9000, 9000}, {1500, 9000}};
  const struct {
    std::int32_t n;
    std::vector<int> visites;  // the point the ball is on at each paint
  } cas[] = {{2, {0, 0, 0}}, {3, {0, 1, 0, 1}}};
  rec_animer_un_spot.Dimension_du_spot = 50;  // 5 mm: 283 twips
  rec_animer_un_spot.color1 = RGB(0, 180, 0);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.n);
    tforme_tab* f = vue::ellipse(3000, 3000, 3000, 3000, 0);
    f->listtabpt->FreeAll();
    T2DPOINT pts[3] = {points[0], points[1], points[2]};
    f->listtabpt->insert(o_tabpt::Create_tab(c.n, 1, pts, &c.n));
    fenetre->wmsg.col_dessin->calque(0)->metalist::insert(f);
    fenetre->at_element_Animation_d_une_suite_de_segment = f;
    fenetre->index_sur_la_position_du_spot = 1;
    for (int i : c.visites) {
      test_support::Toile t(kL, kH);
      t.remplir(RGB(255, 255, 255));
      map_mode(t.dc(), type_mode::client, fenetre->wmsg.origine, fenetre->wmsg.zoom_coef);
      fenetre->Paint_de_l_animation_de_la_bille(t.dc());
      // Pixels are read in device units again.
      SetMapMode(t.dc(), MM_TEXT);
      SetViewportOrgEx(t.dc(), 0, 0, nullptr);
      SetWindowOrgEx(t.dc(), 0, 0, nullptr);
      for (int k = 0; k < c.n; ++k)
        EXPECT_EQ(t.at(px(points[k].x), px(points[k].y)) == RGB(0, 180, 0), k == i) << "point " << k;
    }
    fenetre->at_element_Animation_d_une_suite_de_segment = nullptr;
  }
}

TEST_F(Page, TheClosestApproachIsDrawnOrange) {
  TBitmap bm(200, 200);
  bm.SetPixelFormat(pf24bit);
  bm.SetSize(200, 200);
  Tdbbitmap a(&bm);
  a.FillRectangle_Initial(200, 200, RGB(255, 255, 255));
  metalist liste;
  // Far pair first, then the close one: (x, y) is the point, un and deux its ends.
  liste.insert(new TD3Point(0, 0, 750, 7500, 13500, 7500));
  liste.insert(new TD3Point(0, 0, 750, 12000, 4500, 12000));
  origine_pixel = TPoint{0, 0};
  fenetre->Afficher_la_liste_des_points_d_approches(a, 75, &liste, TRect{0, 0, 200, 200});
  EXPECT_EQ(a.Getpixel(35, 160), RGB(251, 156, 9));  // on the close pair's line
  EXPECT_EQ(a.Getpixel(120, 100), RGB(0, 255, 0));   // on the far pair's line
}

// ---- partial repaints

// A window repaints only what a closed menu uncovered: the device context
// is clipped to that part, and the part must come out as the whole paint
// draws it. The ruled grid over the elements on a red-framed page, where
// the grid's lines and red origin mark lie on the sheet's outline.
TEST_F(Page, APartialRepaintDrawsTheGridOverThePageFrameAsTheWholePaintDoes) {
  fenetre->rec_Taille_doc.cadre_color = RGB(255, 0, 0);
  Trec_grid& g = ppr.Rec_grid;
  g.grille_visible = -1;
  g.grille_dessus = -1;
  g.grille_en_carreaux = -1;
  g.grille_en_plus = 0;
  g.isometric = 0;
  g.index_unite_active = 0;
  g.af_pasx = g.af_pasy = 10;
  g.Couleur_de_la_grille = 0xC6CFFC;
  const RECT parties[] = {{0, 0, 60, 80}, {5, 5, 40, 200}, {8, 30, 120, 36}, {60, 60, 190, 250}};
  for (const LongBool progressif : {LongBool(0), LongBool(-1)})
    for (TRendu r : {TRendu::gdi, TRendu::gdiplus, TRendu::propre}) {
      trec_pref.bool_radio_Affichage_progressif = progressif;
      test_support::Toile tout(kL, kH);
      fenetre->Peindre_la_vue(tout.dc(), TRect{0, 0, kL, kH}, r);
      for (const RECT& p : parties) {
        test_support::Toile partie(kL, kH);
        HRGN clip = CreateRectRgn(p.left, p.top, p.right, p.bottom);
        SelectClipRgn(partie.dc(), clip);
        DeleteObject(clip);
        fenetre->Peindre_la_vue(partie.dc(), TRect{0, 0, kL, kH}, r);
        SelectClipRgn(partie.dc(), nullptr);
        int differents = 0;
        POINT premier{-1, -1};
        for (int y = p.top; y < p.bottom; ++y)
          for (int x = p.left; x < p.right; ++x)
            if (partie.at(x, y) != tout.at(x, y) && differents++ == 0) premier = POINT{x, y};
        EXPECT_EQ(differents, 0) << "renderer " << int(r) << " progressive " << progressif << " part " << p.left
                                 << "," << p.top << " first at " << premier.x << "," << premier.y;
      }
    }
  trec_pref.bool_radio_Affichage_progressif = 0;
}

// ---- the window's own paint

// The drawing window in a frame, painted through its own messages: the
// renderer message, then WM_PAINT.
class PageDeLaFenetre : public Page {
 protected:
  void SetUp() override {
    Page::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "Zizire_cadre_de_la_page";
    RegisterClassA(&wc);
    cadre_.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 260, 320, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(cadre_.hwindow, nullptr);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(&cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
  }
  void TearDown() override {
    anti_aliasing_quadruple = true;
    liste_des_correspondances().FreeAll();
    fenetre->at_element_Animation_d_une_suite_de_segment = nullptr;
    DestroyWindow(cadre_.hwindow);  // frees the drawing window's object with it
    fenetre.release();
    liste_.reset();
    Page::TearDown();
  }
  // Renderer 0 GDI, 1 GDI+, 2 own, chosen as the palette's switch does.
  void peindre(WPARAM rendu) {
    SendMessageA(fenetre->hwindow, WMP_SET_ALIASING, rendu, 0);
    fenetre->wmsg.zoom_coef = 0.2;
    fenetre->wmsg.origine = TPoint{-10, -10};
    InvalidateRect(fenetre->hwindow, nullptr, FALSE);
    UpdateWindow(fenetre->hwindow);
  }
  COLORREF pixel(int x, int y) const { return platform::window_pixel(fenetre->hwindow, x, y); }
  std::unique_ptr<TListe_des_fenetres> liste_;
  TWinbase cadre_{nullptr};
};

// The frames' corners round halves to the even neighbour. Columns of 58.5
// pixels (4387.5 twips at 75 twips a pixel) put the line between the two
// cells at 58 pixels from the grid's left edge, not 59; the first cell's
// gutter rectangle, 10 pixels in, at 48 and not 49.
TEST_F(PageDeLaFenetre, TheOwnRendererRoundsTheFramesHalvesToEven) {
  Tcadres_de_page& c = fenetre->document.cadres;
  c.allow = true;
  c.below = false;
  c.number_x = 2;
  c.number_y = 1;
  c.gutter = 750;
  c.border_left = 1500;
  c.border_right = 11906 - 1500 - 8775;  // 8775 twips across: two cells of 58.5 pixels
  c.border_top = c.border_bottom = 1500;
  c.color_frame = RGB(255, 0, 0);
  c.color_gutter = RGB(0, 200, 0);
  anti_aliasing_quadruple = false;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  peindre(2);
  // The grid starts at round(1500 / 75) = 20 pixels into the page, 10 in.
  const int y = px(8000), gauche = 30;
  const struct {
    int x;
    COLORREF attendu;
  } pixels[] = {{gauche, RGB(255, 0, 0)},          {gauche + 58, RGB(255, 0, 0)},
                {gauche + 59, RGB(255, 255, 255)}, {gauche + 48, RGB(0, 200, 0)},
                {gauche + 49, RGB(255, 255, 255)}, {gauche + 68, RGB(0, 200, 0)},
                {gauche + 69, RGB(255, 255, 255)}};
  for (const auto& p : pixels) EXPECT_EQ(pixel(p.x, y), p.attendu) << p.x;
}

// GDI+ draws the animation ball over the alignment lines: a line through
// the ball's centre shows beyond the ball, not across it.
TEST_F(PageDeLaFenetre, TheGdiPlusBallLiesOverTheAlignmentLines) {
  tforme_tab* f = vue::ellipse(3000, 3000, 3000, 3000, 0);
  f->listtabpt->FreeAll();
  T2DPOINT pts[2] = {{1500, 1500}, {9000, 9000}};
  const std::int32_t n = 2;
  f->listtabpt->insert(o_tabpt::Create_tab(2, 1, pts, &n));
  fenetre->wmsg.col_dessin->calque(0)->metalist::insert(f);
  fenetre->at_element_Animation_d_une_suite_de_segment = f;
  fenetre->index_sur_la_position_du_spot = 1;
  rec_animer_un_spot.Dimension_du_spot = 200;  // 20 mm: 1134 twips, 15 pixels
  rec_animer_un_spot.color1 = rec_animer_un_spot.color2 = RGB(0, 180, 0);
  liste_des_correspondances().insert(new Tdeux_point(0, 1500, 6000, 1500));  // pixels 10..90 on row 30
  peindre(1);
  EXPECT_EQ(pixel(px(1500), px(1500)), RGB(0, 180, 0));
  EXPECT_EQ(pixel(px(4500), px(1500)), Trouver_une_couleur_selon_la_correspondance(0));
}
}  // namespace
