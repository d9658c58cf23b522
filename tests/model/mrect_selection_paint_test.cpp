// Selection handles and frames of the bounded element and of styled
// elements, in the three renderers: pixel checks of the rules that matter
// and a few golden scenes (tests/data/model/mrect_*.png).
//
// GDI+ goldens allow 24 levels per channel on at most 2 % of the pixels:
// cairo's antialiasing of edges may differ by some levels between versions,
// while a misplaced shape or a wrong colour changes more pixels or some
// pixel by far more. Own-renderer goldens allow 2 levels on at most 1 %:
// the renderer is integer arithmetic over real coordinates, and the margin
// only absorbs another floating-point library rounding a few edge pixels
// the other way. GDI goldens are exact: GDI draws whole pixels.

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "support/canvas.h"
#include "support/golden.h"
#include "foundation/relation.h"
#include "framework/wbase.h"
#include "foundation/u_fast_bitmap_db.h"
#include "model/lecture_ato_state.h"
#include "model/origine_pixel.h"
#include "model/style_selection.h"
#include "model/tforme_color.h"
#include "model/tool_defaults.h"
#include "model/trectangle.h"
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "framework/window_list.h"
#include "foundation/trec_pref.h"
#include "shell/wmain.h"
#include "framework/console_neutre.h"
#include "model/disque_window_base_globals.h"
#include "model/disque_window_base_services.h"
#include "model/woutil_state.h"

namespace {

// Shape classes that the painters recognise by name; the real ones live in
// higher layers.
class Tforme_TBitMap : public Trectangle {
 public:
  using Trectangle::Trectangle;
  node* Clone() override { return new Tforme_TBitMap(rect); }
};

// A styled element that counts how often its attributes became current.
class Forme_stylee : public tforme_color {
 public:
  using tforme_color::tforme_color;
  void set_dess_attributs() override { ++attributs_rendus_courants; }
  int attributs_rendus_courants = 0;
};

constexpr COLORREF kBlanc = RGB(255, 255, 255);

using test_support::Toile;  // document units are pixels

class MrectPaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("mrect-paint");
    platform::use_headless_backend();
  }
  static void TearDownTestSuite() {
    dirs_.reset();
  }
  void SetUp() override {
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    pref_ = trec_pref;
    cadre_ = afficher_cadre_selection;
    suivent_ = attributs_suivent_la_selection;
    trec_pref.edit_taille_point_controle = 16;
    afficher_cadre_selection = true;
    attributs_suivent_la_selection = true;
    interface_sombre = console_neutre = black_as_white = false;
    cadre_fin_ecran_principal = mode_fond_noir = false;
    outil_actif_du_dessin = {};
    origine_pixel = origine_zorid = TPoint{0, 0};
    window_bitmap_hwnd = nullptr;
    demi_repere = 5;
    taille_repere = 8;
  }
  void TearDown() override {
    trec_pref = pref_;
    afficher_cadre_selection = cadre_;
    attributs_suivent_la_selection = suivent_;
    interface_sombre = console_neutre = black_as_white = false;
    cadre_fin_ecran_principal = mode_fond_noir = false;
    outil_actif_du_dessin = {};
    origine_pixel = origine_zorid = TPoint{0, 0};
    window_bitmap_hwnd = nullptr;
    platform::reset_window_manager();
    app_.reset();
  }

  // Hides the GDI+ handles: the bitmap tool window is shown.
  void montrer_la_fenetre_bitmap() {
    auto* w = new Twindow(nullptr, "bitmap", 0, 0, 20, 20, false, false, nullptr, -1);
    window_bitmap_hwnd = w->hwindow;
    ASSERT_TRUE(Fenetre_bitmap_visible());
  }

 private:
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  PreferenceRecord pref_;
  bool cadre_ = false, suivent_ = true;
  std::unique_ptr<TListe_des_fenetres> app_;
};

// ---- GDI ---------------------------------------------------------------------------------------

TEST_F(MrectPaint, SideRectanglesAroundTheRawFields) {
  Trectangle r(0, 0, 100, 40);
  TRect g, d, h, b;
  r.Obtenir_les_quatres_rectangles(g, d, h, b, 8);
  auto eq = [](const TRect& a, TRect e) {
    return a.left == e.left && a.top == e.top && a.right == e.right && a.bottom == e.bottom;
  };
  EXPECT_TRUE(eq(g, {-8, 12, 0, 28}));
  EXPECT_TRUE(eq(d, {108, 12, 100, 28}));
  EXPECT_TRUE(eq(h, {42, -8, 58, 0}));
  EXPECT_TRUE(eq(b, {42, 40, 58, 48}));
}

TEST_F(MrectPaint, HalfCircleIsSixteenShadedLines) {
  for (bool nb : {false, true}) {
    black_as_white = nb;
    Toile t(100, 100);
    Trectangle().Demi_cercle(t.dc(), 50, 50, 16, 1, TDC_haut);
    // The diameter, 2 x 16 long, in grey 0 (128 in black and white).
    const COLORREF g0 = nb ? RGB(128, 128, 128) : RGB(0, 0, 0);
    EXPECT_EQ(t.at(34, 50), g0);
    EXPECT_EQ(t.at(65, 50), g0);
    EXPECT_EQ(t.at(33, 50), kBlanc);
    EXPECT_EQ(t.at(66, 50), kBlanc);
    int lignes = 0;
    for (int y = 0; y < 100; ++y) {
      bool encre = false;
      for (int x = 0; x < 100; ++x) encre |= t.at(x, y) != kBlanc;
      lignes += encre;
    }
    EXPECT_EQ(lignes, 16) << nb;
    EXPECT_EQ(t.boite().top, 35);  // d = 15, above the centre line
    // Lighter toward the rim.
    EXPECT_GT(GetRValue(t.at(50, 36)), GetRValue(t.at(50, 49)));
  }
}

TEST_F(MrectPaint, NothingWhenTheHandlesAreSmallerThanAPixelOrTheRectangleIsEmpty) {
  Toile t(100, 100);
  SetMapMode(t.dc(), MM_ANISOTROPIC);
  SetWindowExtEx(t.dc(), 10000, 10000, nullptr);
  SetViewportExtEx(t.dc(), 1, 1, nullptr);
  Trectangle(0, 0, 1000, 1000).Paint_quatre_coin(t.dc());
  EXPECT_EQ(t.encres(), 0);

  Toile u(100, 100);
  Trectangle vide(TRect{50, 50, 50, 50});
  vide.Paint_selection(u.dc(), outil_fleche, true);
  Gdiplus::Graphics g(u.dc());
  vide.Rozo_selection(u.dc(), &g, 1, false, true, true);
  EXPECT_EQ(u.encres(), 0);

  afficher_cadre_selection = false;
  Trectangle(20, 20, 80, 80).Paint_selection(u.dc(), outil_fleche, true);
  EXPECT_EQ(u.encres(), 0);
}

TEST_F(MrectPaint, GoldenGdiSelection) {
  Toile t(320, 180);
  trec_pref.selection_facilite = 0;
  Trectangle(40, 50, 120, 110).Paint_selection(t.dc(), outil_fleche, true);
  // A bitmap shape under the arrow tool in plain GDI gets the pastille.
  trec_pref.bool_radio_affichage_avec_crenelage = -1;
  outil_actif_du_dessin.est_outil_fleche = true;
  Tforme_TBitMap(180, 100, 280, 150).Paint_selection(t.dc(), outil_fleche, false);
  test_support::expect_golden(t.surface(), "model/mrect_gdi_selection");
}

TEST_F(MrectPaint, GoldenRedWhiteChequer) {
  Toile t(64, 48);
  Trectangle(4, 4, 60, 44).Bicolor_red_white_border_with_gdi(t.dc());
  // Blocks every 4 pixels: red 2 x 2 at the first odd column of the top edge.
  EXPECT_EQ(t.at(5, 4), RGB(255, 0, 0));
  EXPECT_EQ(t.at(7, 4), kBlanc);
  EXPECT_EQ(t.at(7, 6), RGB(255, 0, 0));
  test_support::expect_golden(t.surface(), "model/mrect_gdi_chequer");
}

// A styled element's own GDI marks, as the drawing window asks for them:
// the red centre cross (on the relief's rectangle when the relief is on),
// the bevelled texture square inside the top-right corner, and a two-point
// gradient's axis, red under white, with its end handles, square or round.
TEST_F(MrectPaint, StyledGdiMarksCrossTextureAndGradientAxis) {
  constexpr COLORREF kRouge = RGB(255, 0, 0);
  // Cross: h = taille_repere div 2 = 4 around the centre (120, 95).
  for (bool relief : {false, true}) {
    Toile t(260, 200, test_support::ToileOptions{.stylo_et_brosse = true});
    Forme_stylee f(40, 40, 200, 150);
    f.rec_relief.activer = relief ? -1 : 0;
    f.rect_relief = TRect{10, 160, 60, 190};
    f.Paint_selection(t.dc(), outil_fleche, false);
    const int cx = relief ? 35 : 120, cy = relief ? 175 : 95;
    EXPECT_EQ(t.at(cx, cy - 4), kRouge) << relief;
    EXPECT_EQ(t.at(cx, cy + 3), kRouge) << relief;
    EXPECT_EQ(t.at(cx - 4, cy), kRouge) << relief;
    EXPECT_EQ(t.at(cx + 3, cy), kRouge) << relief;
    EXPECT_EQ(t.at(cx + 2, cy + 2), kBlanc) << relief;
    EXPECT_EQ(t.at(cx, cy - 6), kBlanc) << relief;
    EXPECT_EQ(t.at(relief ? 120 : 35, relief ? 95 : 175), kBlanc) << relief;
    EXPECT_TRUE(t.selection_d_origine()) << relief;
    // No texture: the corner square stays blank.
    EXPECT_EQ(t.encres(185, 45, 195, 55), 0) << relief;
  }

  // Texture square: (right - 3s, top + s) to (right - s, top + 3s), s = 5,
  // five rings from grey 250 outside to 254 inside.
  {
    Toile t(260, 200, test_support::ToileOptions{.stylo_et_brosse = true});
    Forme_stylee f(40, 40, 200, 150);
    f.texture = "bois.png";
    f.Paint_selection(t.dc(), outil_fleche, false);
    EXPECT_EQ(t.at(185, 50), RGB(250, 250, 250));
    EXPECT_EQ(t.at(194, 50), RGB(250, 250, 250));
    EXPECT_EQ(t.at(186, 50), RGB(251, 251, 251));
    EXPECT_EQ(t.at(189, 49), RGB(254, 254, 254));
    EXPECT_EQ(t.at(184, 50), kBlanc);
    EXPECT_EQ(t.at(195, 50), kBlanc);
    EXPECT_TRUE(t.selection_d_origine());
  }

  // Two-point axis from (180, 150) to (420, 250): a red pen of 96 under a
  // white one of 16; the end handles square with the square-handle
  // preference, round without, so the square ones cover more.
  int rouges_autour_du_debut[2] = {};
  for (int carre : {0, 1}) {
    trec_pref.bool_Options_a_varlen_cochers_par_default = carre ? -1 : 0;
    Toile t(600, 400, test_support::ToileOptions{.stylo_et_brosse = true});
    Forme_stylee f(100, 100, 500, 300);
    f.degrader.degrader = degra_deux_point;
    f.degrader.x1 = 180, f.degrader.y1 = 150, f.degrader.x2 = 420, f.degrader.y2 = 250;
    f.Paint_selection(t.dc(), outil_fleche, false);
    EXPECT_EQ(t.at(300, 200), kBlanc) << "white over the axis";
    EXPECT_EQ(t.at(288, 228), kRouge) << "red 30 pixels beside it";
    EXPECT_EQ(t.at(270, 265), kBlanc) << "past the red pen's half width";
    EXPECT_TRUE(t.selection_d_origine()) << carre;
    for (int y = 85; y < 215; ++y)
      for (int x = 115; x < 245; ++x) rouges_autour_du_debut[carre] += t.at(x, y) == kRouge;
  }
  EXPECT_GT(rouges_autour_du_debut[1], rouges_autour_du_debut[0]);
}

// ---- GDI+ --------------------------------------------------------------------------------------

TEST_F(MrectPaint, GdiplusPlainFrameGeometry) {
  montrer_la_fenetre_bitmap();  // only the frame is painted
  trec_pref.symbole_Rectangle_rouge_et_blanc = 0;
  Toile t(260, 200);
  {
    Gdiplus::Graphics g(t.dc());
    Trectangle(100, 100, 200, 150).Rozo_selection(t.dc(), &g, 1, false, true, true);
  }
  // x 84, y 84, width 116, height 66: its right and bottom at 200 and 150.
  const RECT b = t.boite();
  EXPECT_NEAR(b.left, 84, 1);
  EXPECT_NEAR(b.top, 84, 1);
  EXPECT_NEAR(b.right, 200, 1);
  EXPECT_NEAR(b.bottom, 150, 1);
  // Scale 2 halves the element, not the control-point size.
  Toile u(260, 200);
  {
    Gdiplus::Graphics g(u.dc());
    Trectangle(200, 200, 400, 300).Rozo_selection(u.dc(), &g, 2, false, true, true);
  }
  EXPECT_NEAR(u.boite().left, 84, 1);
  EXPECT_NEAR(u.boite().right, 200, 1);
}

TEST_F(MrectPaint, SoberFrameRingsFollowTheThinSwitch) {
  montrer_la_fenetre_bitmap();
  trec_pref.symbole_Rectangle_rouge_et_blanc = -1;
  console_neutre = true;
  for (bool fin : {false, true}) {
    cadre_fin_ecran_principal = fin;
    Toile t(260, 200);
    {
      Gdiplus::Graphics g(t.dc());
      Trectangle(100, 100, 200, 150).Rozo_selection(t.dc(), &g, 1, false, false, true);
    }
    // s + 1 rings (offsets 0..16), or 3 (0..2) under the thin-frame switch.
    const int n = fin ? 2 : 16;
    EXPECT_NEAR(t.boite().top, 100 - n, 1) << fin;
    EXPECT_NEAR(t.boite().left, 100 - n, 1) << fin;
    EXPECT_NEAR(t.boite().bottom, 150 + n, 1) << fin;
  }
}

TEST_F(MrectPaint, GoldenGdiplusSelection) {
  Toile t(320, 180);
  {
    Gdiplus::Graphics g(t.dc());
    trec_pref.symbole_Rectangle_rouge_et_blanc = 0;
    trec_pref.bool_check_Afficher_les_fleches_en_couleur = 0;
    Trectangle(40, 50, 120, 110).Rozo_selection(t.dc(), &g, 1, false, true, true);
    trec_pref.symbole_Rectangle_rouge_et_blanc = -1;
    trec_pref.bool_check_Afficher_les_fleches_en_couleur = -1;
    Tforme_TBitMap(180, 100, 280, 150).Rozo_selection(t.dc(), &g, 1, false, true, true);
  }
  test_support::expect_golden(t.surface(), "model/mrect_gdiplus_selection", test_support::antialiased(24, 2, 320, 180));
}

// ---- own renderer ------------------------------------------------------------------------------

TEST_F(MrectPaint, GoldenOwnRendererHandles) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf24bit);
  bmp->SetSize(320, 180);
  bmp->Canvas()->Brush()->SetColor(TColor(kBlanc));
  bmp->Canvas()->FillRect(TRect{0, 0, 320, 180});
  Tdbbitmap db(bmp.get());
  const TRect clip{0, 0, 319, 179};
  // The view's origin is subtracted from every coordinate.
  origine_pixel = TPoint{-10, 0};
  Trectangle r(60, 100, 220, 220);  // scale 2: pixels (40, 50)-(120, 110)
  r.Zorid_Quatre_coin(&db, 2, clip);
  r.Zorid_Quatre_poignet(&db, 2);
  r.Zorid_Pastille_rotation(&db, 2, clip);
  origine_pixel = TPoint{0, 0};
  Tforme_TBitMap b(180, 100, 280, 150);
  b.Zorid_Quatre_coin(&db, 1, clip);
  b.Zorid_Quatre_poignet(&db, 1);
  // The corner lines go from blue at the edge to white outside.
  const COLORREF diagonale = db.Getpixel(35, 45);  // on the diagonal out of (40, 50)
  EXPECT_EQ(GetBValue(diagonale), 255);
  EXPECT_LT(GetRValue(diagonale), 32);
  EXPECT_EQ(db.Getpixel(24, 50), RGB(255, 255, 255));  // the outer end of the fan is white
  platform::Surface s(320, 180);
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      s.set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
    }
  test_support::expect_golden(s, "model/mrect_zorid_handles", test_support::antialiased(2, 1, 320, 180));
}

TEST_F(MrectPaint, OwnRendererSideHandlesSitOnTheWholePixelMiddle) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf24bit);
  bmp->SetSize(200, 200);
  bmp->Canvas()->Brush()->SetColor(TColor(kBlanc));
  bmp->Canvas()->FillRect(TRect{0, 0, 200, 200});
  Tdbbitmap db(bmp.get());
  // Scale 2: edges (10, 50)-(113, 153). The middles are round(10 + 113)
  // div 2 = 61 and round(50 + 153) div 2 = 101, not the halves 61.5 and
  // 101.5 rounded to 62 and 102. The bars reach f = 8 on either side.
  Trectangle(20, 100, 226, 306).Zorid_Quatre_poignet(&db, 2);
  const COLORREF bleu = RGB(0, 0, 255);
  struct Case {
    int x, y;
    COLORREF colour;
  } cases[] = {
      {53, 50, bleu},  {69, 50, bleu},  {52, 50, kBlanc},  {70, 50, kBlanc},    // top bar
      {53, 153, bleu}, {69, 153, bleu}, {70, 153, kBlanc},                      // bottom bar
      {113, 93, bleu}, {113, 109, bleu}, {113, 92, kBlanc}, {113, 110, kBlanc},  // right bar
      {10, 93, bleu},  {10, 109, bleu}, {10, 110, kBlanc},                      // left bar
  };
  for (const Case& c : cases) EXPECT_EQ(db.Getpixel(c.x, c.y), c.colour) << c.x << ", " << c.y;
}

// ---- styled elements ---------------------------------------------------------------------------

TEST_F(MrectPaint, AxisCrossingsAreStrictAndSurviveFlatAxes) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    bool l, r, t, b;
  } cases[] = {
      {"through two corners", -50, -50, 150, 150, false, false, false, false},
      {"oblique through left and bottom", -10, 40, 40, 110, true, false, false, true},
      {"horizontal", 10, 50, 20, 50, true, true, false, false},
      {"horizontal on the top side", 10, 0, 20, 0, false, false, false, false},
      {"vertical", 30, 10, 30, 20, false, false, true, true},
      {"vertical on the left side", 0, 10, 0, 20, false, false, false, false},
      {"one point", 30, 30, 30, 30, false, false, false, false},
  };
  for (const auto& c : cases) {
    const AxisCrossings k = axis_crossings(c.x1, c.y1, c.x2, c.y2, 0, 0, 100, 100);
    EXPECT_EQ(k.left, c.l) << c.what;
    EXPECT_EQ(k.right, c.r) << c.what;
    EXPECT_EQ(k.top, c.t) << c.what;
    EXPECT_EQ(k.bottom, c.b) << c.what;
  }
  const AxisCrossings k = axis_crossings(-10, 40, 40, 110, 0, 0, 100, 100);
  EXPECT_NEAR(k.y_left, 54, 1e-4);
  EXPECT_NEAR(k.x_bottom, 32.8571, 1e-3);
}

TEST_F(MrectPaint, StyledHitTestMakesTheAttributesCurrent) {
  Forme_stylee f(0, 0, 100, 100);
  double d = 0;
  EXPECT_TRUE(is_selection_du_style(f, {53, 54}, d));
  EXPECT_DOUBLE_EQ(d, 5.0);  // from the centre
  EXPECT_EQ(f.attributs_rendus_courants, 1);
  EXPECT_FALSE(is_selection_du_style(f, {500, 500}, d));
  EXPECT_EQ(f.attributs_rendus_courants, 1);
  attributs_suivent_la_selection = false;
  EXPECT_TRUE(is_selection_du_style(f, {10, 10}, d));
  EXPECT_EQ(f.attributs_rendus_courants, 1);
  attributs_suivent_la_selection = true;
  EXPECT_EQ(f.is_selection_vtype(T2DPOINT{10, 10}, d), -1);
}

TEST_F(MrectPaint, TextureMarksOnlyWithATexture) {
  montrer_la_fenetre_bitmap();
  for (bool avec : {false, true}) {
    Forme_stylee f(40, 40, 200, 150);
    if (avec) f.texture = "bois.png";
    EXPECT_EQ(a_une_texture(f), avec);
    Toile gdi(260, 200), plus(260, 200);
    {
      Gdiplus::Graphics g(plus.dc());
      Rozo_select_texture(f, &g, 1);
    }
    Paint_rectangle_texture(f, gdi.dc());  // paints whatever the texture: the callers decide
    paint_selection_du_style(f, gdi.dc(), outil_fleche, false);
    // The GDI+ marks sit 4 to 36 pixels under the top-right corner.
    EXPECT_EQ(plus.encres() > 0, avec);
    if (avec) {
      EXPECT_NEAR(plus.boite().right, 200 - 4, 1);
      EXPECT_NEAR(plus.boite().top, 40 + 4, 1);
      EXPECT_NEAR(plus.boite().bottom, 40 + 40, 1);
    }
  }
}

TEST_F(MrectPaint, StyledSelectionNeedsTheFrameSwitch) {
  Forme_stylee f(40, 40, 200, 150);
  f.degrader.degrader = degra_deux_point;
  f.degrader.x1 = 20, f.degrader.y1 = 60, f.degrader.x2 = 240, f.degrader.y2 = 120;
  afficher_cadre_selection = false;
  Toile t(260, 200);
  {
    Gdiplus::Graphics g(t.dc());
    Rozo_selection_du_style(f, t.dc(), &g, 1, false, true, true);
  }
  EXPECT_EQ(t.encres(), 0);
}

TEST_F(MrectPaint, GoldenStyledSelection) {
  Forme_stylee f(40, 40, 200, 150);
  f.texture = "bois.png";
  f.degrader.degrader = degra_deux_point;
  f.degrader.x1 = 20, f.degrader.y1 = 60, f.degrader.x2 = 150, f.degrader.y2 = 170;
  trec_pref.symbole_Rectangle_rouge_et_blanc = 0;
  Toile t(260, 200);
  {
    Gdiplus::Graphics g(t.dc());
    Rozo_selection_du_style(f, t.dc(), &g, 1, false, true, true);
    rozo_selection_en_rotation(f, t.dc(), &g, 1, false, false, false);
  }
  test_support::expect_golden(t.surface(), "model/mrect_gdiplus_styled", test_support::antialiased(24, 2, 260, 200));

  auto bmp = std::make_unique<TBitmap>();
  bmp->SetPixelFormat(pf24bit);
  bmp->SetSize(260, 200);
  bmp->Canvas()->Brush()->SetColor(TColor(kBlanc));
  bmp->Canvas()->FillRect(TRect{0, 0, 260, 200});
  Tdbbitmap db(bmp.get());
  // Scale 20: the gradient points land on pixels (20, 60) and (150, 170).
  Forme_stylee z(800, 800, 4000, 3000);
  z.degrader = f.degrader;
  z.degrader.x1 = 20 * 20, z.degrader.y1 = 60 * 20, z.degrader.x2 = 150 * 20, z.degrader.y2 = 170 * 20;
  origine_zorid = TPoint{0, 0};
  Zorid_Quatre_coin_du_style(z, &db, 20, TRect{0, 0, 259, 199});
  // Soft squares around the two ends, beside the axis: red, then blue.
  const COLORREF p1 = db.Getpixel(20, 63), p2 = db.Getpixel(150, 173);
  EXPECT_GT(GetRValue(p1), GetBValue(p1) + 50);
  EXPECT_GT(GetBValue(p2), GetRValue(p2) + 50);
  EXPECT_EQ(db.Getpixel(20, 60), RGB(249, 117, 96));  // the axis starts on the first end
  platform::Surface s(260, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 260; ++x) {
      const COLORREF c = db.Getpixel(x, y);
      s.set(x, y, (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c));
    }
  test_support::expect_golden(s, "model/mrect_zorid_styled", test_support::antialiased(2, 1, 260, 200));
}

}  // namespace

// At 40 % a pixel is 37.5 twips: far from the origin the frame stands on
// the pixels of the element's twips over that scale, where the element is
// painted, not over 38 (the scale rounded), which put it 14 to 16 pixels
// nearer the origin here.
TEST_F(MrectPaint, GdiplusFrameOnTheElementAtAFractionalScale) {
  montrer_la_fenetre_bitmap();  // only the frame is painted
  trec_pref.symbole_Rectangle_rouge_et_blanc = 0;
  Toile t(200, 100);
  {
    Gdiplus::Graphics g(t.dc());
    g.TranslateTransform(-1040.0f, 0.0f);  // the view scrolled 1040 pixels
    Trectangle(39713, 750, 43463, 2250).Rozo_selection(t.dc(), &g, 37.5f, false, true, true);
  }
  // The element spans pixels 1059 to 1159, so 19 to 119 in the view; the
  // frame starts one control point (16) before its left edge.
  const RECT b = t.boite();
  EXPECT_NEAR(b.left, 19 - 16, 1);
  EXPECT_NEAR(b.right, 119, 1);
  EXPECT_NEAR(b.bottom, 60, 1);
}
