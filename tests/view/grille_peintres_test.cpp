// The grid painters on small off-screen renders: which device pixels each
// kind of grid paints, at the zooms where the density floors, the dotted
// tenths and the subdivisions change the picture; a step of 0 paints
// nothing for its axis; the settings go to "Grille" and come back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "foundation/u_fast_bitmap_db.h"
#include "foundation/uregedit.h"
#include "model/grille_reglages.h"
#include "model/tool_defaults.h"
#include "model/view_mapping.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "view/grille_peintres.h"

namespace {

constexpr COLORREF kFond = 0x123456;

// A w x h surface under the view mapping at `zoom`, the grid painted over
// the twips it shows.
class Rendu {
 public:
  Rendu(int w, int h, double zoom) : w_(w), h_(h) {
    HDC ecran = GetDC(nullptr);
    dc_ = CreateCompatibleDC(ecran);
    bm_ = CreateCompatibleBitmap(ecran, w, h);
    ReleaseDC(nullptr, ecran);
    ancien_ = SelectObject(dc_, bm_);
    HBRUSH b = CreateSolidBrush(kFond);
    TRect r{0, 0, w, h};
    FillRect(dc_, &r, b);
    DeleteObject(b);
    map_mode(dc_, type_mode::client, TPoint{0, 0}, zoom);
    vue_.zoom = zoom;
  }
  ~Rendu() {
    SelectObject(dc_, ancien_);
    DeleteObject(bm_);
    DeleteDC(dc_);
  }
  void peindre(const Trec_grid& g) {
    POINT coins[2] = {{0, 0}, {w_, h_}};
    DPtoLP(dc_, coins, 2);
    local_paint_grille(dc_, TRect{coins[0].x, coins[0].y, coins[1].x, coins[1].y}, vue_, g);
    SetMapMode(dc_, MM_TEXT);
    SetWindowOrgEx(dc_, 0, 0, nullptr);
    SetViewportOrgEx(dc_, 0, 0, nullptr);
  }
  COLORREF pixel(int x, int y) { return GetPixel(dc_, x, y); }
  HDC dc() { return dc_; }
  // A fingerprint of every pixel (FNV-1a over the colours, row by row).
  std::uint64_t empreinte() {
    std::uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        h ^= pixel(x, y);
        h *= 1099511628211ull;
      }
    return h;
  }
  // The device columns (at row y) painted in colour c.
  std::set<int> colonnes(int y, COLORREF c) {
    std::set<int> s;
    for (int x = 0; x < w_; ++x)
      if (pixel(x, y) == c) s.insert(x);
    return s;
  }
  // The device columns painted anything but the background at row y.
  std::set<int> peintes(int y) {
    std::set<int> s;
    for (int x = 0; x < w_; ++x)
      if (pixel(x, y) != kFond) s.insert(x);
    return s;
  }
  // Device pixels per twip.
  double ppt() {
    HDC e = GetDC(nullptr);
    const int dpi = GetDeviceCaps(e, LOGPIXELSX);
    ReleaseDC(nullptr, e);
    return dpi * vue_.zoom / 1440.0 / coefficient_calibrer_effectif();
  }
  static double coefficient_calibrer_effectif() { return 1.0; }
  TVue_de_la_grille vue_;

 private:
  int w_, h_;
  HDC dc_;
  HBITMAP bm_;
  HGDIOBJ ancien_;
};

Trec_grid grille_de_base() {
  Trec_grid g;
  g.grille_visible = -1;
  g.af_pasx = g.af_pasy = 10;
  g.Couleur_de_la_grille = 0x0000C0;
  g.Couleur_de_la_grille_seconde = 0x00C000;
  g.Couleur_plus = 0xC00000;
  return g;
}

class GrillePeintres : public ::testing::Test {
 protected:
  void SetUp() override { platform::use_headless_backend(); }
};

// The distance between the first two of a set of columns.
int ecart(const std::set<int>& s) {
  if (s.size() < 2) return 0;
  auto i = s.begin();
  const int a = *i;
  return *++i - a;
}

TEST_F(GrillePeintres, MillimetreStepOneAtZoomThreeDotsNineLinesInTenAndTheFloorAtZoomOne) {
  Trec_grid g = grille_de_base();
  g.grille_en_carreaux = -1;
  g.af_pasx = g.af_pasy = 1;
  Rendu r(400, 60, 3);
  r.vue_.cadre_de_page_visible = false;
  r.peindre(g);
  // A ruled line every millimetre (about 11.3 pixels at zoom 3): the solid
  // ones every tenth counter, the others dotted (gaps along the line).
  // The rows of the horizontal lines (their dots' gaps cross the vertical
  // lines) are left out.
  std::set<int> lignes_horizontales;
  for (int y = 0; y < 60; ++y)
    if (r.peintes(y).size() > 100) lignes_horizontales.insert(y);
  int pleines = 0, pointillees = 0;
  for (int x = 0; x < 400; ++x) {
    int n = 0, rangs = 0;
    for (int y = 0; y < 60; ++y) {
      if (lignes_horizontales.count(y) != 0) continue;
      ++rangs;
      n += r.pixel(x, y) == 0x0000C0;
    }
    if (n == rangs) ++pleines;
    else if (n > 0) ++pointillees;
  }
  EXPECT_GE(pleines + pointillees, 30) << "a line every 11 pixels or so";
  EXPECT_GE(pointillees, 6 * pleines) << "nine dotted lines for one solid";
  EXPECT_GE(pleines, 2);

  Rendu un(400, 60, 1);
  un.vue_.cadre_de_page_visible = false;
  un.peindre(g);
  const std::set<int> l1 = un.peintes(30);
  const int attendu = int(std::lround(50 * 1440.0 / 254 * un.ppt()));
  EXPECT_NEAR(ecart(l1), attendu, 1) << "raised to 5 mm below zoom 2";
  for (int x : l1) EXPECT_EQ(un.pixel(x, 5), un.pixel(x, 6)) << "solid lines at zoom 1";
}

TEST_F(GrillePeintres, TwentyMillimetresAtZoomFourAddHalfAndTenthLines) {
  Trec_grid g = grille_de_base();
  g.grille_en_carreaux = -1;
  g.af_pasx = g.af_pasy = 20;
  Rendu r(900, 40, 4);
  r.vue_.cadre_de_page_visible = false;
  r.peindre(g);
  const double pas = 200 * 1440.0 / 254 * r.ppt();  // 20 mm in pixels
  const std::set<int> l = r.peintes(20);
  // Between two main lines: one dash-dot at the half and eight dotted
  // lines: ten lines per 20 mm.
  int dans_un_pas = 0;
  for (int x : l) dans_un_pas += x >= 1 && x < 1 + int(pas);
  EXPECT_GE(dans_un_pas, 9);
  EXPECT_LE(dans_un_pas, 11);
}

TEST_F(GrillePeintres, SixteenthInchCellsHaveYellowSubLinesAndTheFloorAtOneAndAHalf) {
  Trec_grid g = grille_de_base();
  g.grille_en_carreaux = -1;
  g.index_unite_active = 4;
  g.af_pasx = g.af_pasy = 4;  // 360 twips
  Rendu r(500, 80, 3);
  r.peindre(g);
  const std::set<int> jaunes = r.colonnes(70, 0x80FFFF);
  const std::set<int> bords = r.colonnes(70, 0x0000C0);
  const std::set<int> secondes = r.colonnes(70, 0x00C000);
  EXPECT_NEAR(ecart(bords), 360 * r.ppt(), 1.5) << "cells of 360 twips";
  EXPECT_GE(jaunes.size(), 2 * bords.size()) << "fifteen sub-lines a cell (some fall on one pixel)";
  EXPECT_GE(secondes.size(), 2 * bords.size()) << "second-colour lines at 90, 180, 270 twips";

  Rendu petit(500, 80, 1.5);
  petit.peindre(g);
  EXPECT_NEAR(ecart(petit.colonnes(70, 0x0000C0)), 720 * petit.ppt(), 1.5) << "raised to half an inch";
}

TEST_F(GrillePeintres, DefaultRuledGridAlternatesColoursAndMarksTheOrigin) {
  Trec_grid g = grille_de_base();
  g.grille_en_carreaux = -1;
  g.check_un_sur_deux = -1;
  Rendu r(600, 200, 1);
  r.peindre(g);
  const std::set<int> principales = r.colonnes(150, 0x0000C0), secondes = r.colonnes(150, 0x00C000);
  ASSERT_FALSE(principales.empty());
  ASSERT_FALSE(secondes.empty());
  // The first line drawn, 10 mm left of the view, is in the main colour:
  // the one at 0 in the second, the next in the main colour again.
  const double pas = 100 * 1440.0 / 254 * r.ppt();
  EXPECT_EQ(*secondes.begin(), 0);
  EXPECT_NEAR(*principales.begin(), pas, 1.5);
  EXPECT_NEAR(ecart(principales), 2 * pas, 2) << "every other 10 mm line";
  EXPECT_EQ(r.pixel(int(std::lround(1000 * r.ppt())), int(std::lround(50 * r.ppt()))), COLORREF(0x0000FF))
      << "the red origin mark";
}

TEST_F(GrillePeintres, DefaultDotsAndPlusMarksAndAZeroStep) {
  Trec_grid g = grille_de_base();
  Rendu r(300, 300, 1);
  r.peindre(g);
  const std::set<int> points = r.colonnes(int(std::lround(100 * 1440.0 / 254 * r.ppt())), 0xC00000);
  EXPECT_NEAR(ecart(points), 100 * 1440.0 / 254 * r.ppt(), 1) << "a dot every 10 mm in the plus colour";

  g.grille_en_plus = -1;
  Rendu p(300, 300, 1);
  p.peindre(g);
  const int y = int(std::lround(100 * 1440.0 / 254 * p.ppt()));
  const std::set<int> plus = p.colonnes(y, 0xC00000);
  EXPECT_GE(plus.size(), 3 * points.size() - 2) << "each mark three pixels wide";

  // Above zoom 2 nothing raises a step of 0: that axis draws nothing.
  g.grille_en_plus = 0;
  g.grille_en_carreaux = -1;
  g.af_pasx = 0;
  Rendu z(200, 100, 3);
  z.vue_.cadre_de_page_visible = false;
  z.peindre(g);
  int pleines = 0;
  for (int y = 0; y < 100; ++y) pleines += z.colonnes(y, 0x0000C0).size() >= 190;
  EXPECT_GE(pleines, 1) << "the horizontal lines are drawn";
  for (int x = 3; x < 200; x += 7) {
    int n = 0;
    for (int y = 0; y < 100; ++y) n += z.pixel(x, y) != kFond;
    EXPECT_LE(n, pleines) << "no vertical line at " << x;
  }

  // The own renderer's points at unit 2 with a step below a pixel.
  TBitmap b;
  b.SetPixelFormat(pf32bit);
  b.SetSize(50, 50);
  Tdbbitmap a(&b);
  g.index_unite_active = 2;
  g.grille_en_carreaux = 0;
  Dessin_de_la_grille_en_mode_alias(a, TRect{0, 0, 50, 50}, 1000.0, 1920, 1080, TVue_de_la_grille{}, g, false);
}

// Every kind of grid at zooms where the steps land on whole pixels and
// where they do not, with the origin shifted, in XOR (each pixel flips as
// often as it is painted) and through a clip region: the pictures are
// those the painters gave when they drew point after point and cell after
// cell, which their faster ways of drawing must keep.
TEST_F(GrillePeintres, EveryKindOfGridPaintsTheRecordedPicture) {
  struct Cas {
    const char* nom;
    std::int32_t unite, pas;
    bool plus, carreaux, iso, fin;
    double zoom;
    TPoint decalage;
    int rop2;
    bool region;
    std::uint64_t attendu;
  };
  const Cas cas[] = {
      {"tenth-mm dots", 1, 1, false, false, false, false, 3, {0, 0}, R2_COPYPEN, false, 0xaa44959f0b7db725ull},
      {"tenth-mm dots, zoom 2.7", 1, 1, false, false, false, false, 2.7, {13, -7}, R2_COPYPEN, false, 0x74bbc11ca58ec9e5ull},
      {"plus marks", 1, 1, true, false, false, false, 3, {0, 0}, R2_COPYPEN, false, 0xb132d11064323f25ull},
      {"plus marks, zoom 2.7, XOR", 1, 2, true, false, false, false, 2.7, {13, -7}, R2_XORPEN, false, 0x0fe1b8dcea447d25ull},
      {"plus marks, clipped", 0, 1, true, false, false, false, 5.5, {0, 0}, R2_COPYPEN, true, 0x2ac59cf07bab706dull},
      {"isometric dots", 1, 2, false, false, true, false, 3, {0, 0}, R2_COPYPEN, false, 0xb39e8a85df438ea5ull},
      {"isometric plus, XOR", 0, 1, true, false, true, false, 6.3, {40, 40}, R2_XORPEN, false, 0x1f02da8dba447d25ull},
      {"isometric lattice", 0, 1, false, true, true, false, 4, {0, 0}, R2_COPYPEN, false, 0x8ff19c107dd32d13ull},
      {"ruled tenths", 1, 1, false, true, false, false, 3, {0, 0}, R2_COPYPEN, false, 0x5ca73b04f2dd4925ull},
      {"ruled tenths, XOR", 1, 1, false, true, false, false, 2.7, {13, -7}, R2_XORPEN, false, 0x8d4e9e69386d1e51ull},
      {"ruled mm, dotted", 0, 1, false, true, false, false, 3, {0, 0}, R2_COPYPEN, false, 0x610b45d547c9973eull},
      {"ruled fine, clipped", 0, 2, false, true, false, true, 4.5, {0, 0}, R2_COPYPEN, true, 0xa4f36ee88ba1e9aeull},
      {"inch dots", 4, 1, false, false, false, false, 3, {0, 0}, R2_COPYPEN, false, 0x6234603c572feaa5ull},
      {"inch isometric dots", 5, 1, false, false, true, false, 7, {30, 30}, R2_COPYPEN, false, 0xaf95b3fdba2acb33ull},
      {"inch plus, XOR", 5, 1, true, false, false, false, 3.3, {30, 30}, R2_XORPEN, false, 0x8a203c7725847d25ull},
      {"inch isometric plus", 3, 1, true, false, true, false, 3, {0, 0}, R2_COPYPEN, false, 0xb675457a7b346fc5ull},
      {"sixteenths", 4, 1, false, true, false, false, 3, {0, 0}, R2_COPYPEN, false, 0x1d51313c4ee5105full},
      {"sixteenths, zoom 3.3, XOR", 4, 1, false, true, false, false, 3.3, {17, 5}, R2_XORPEN, false, 0xc72b0e44f0063c51ull},
      {"sixteenths at the floor", 4, 1, false, true, false, false, 1.5, {0, 0}, R2_COPYPEN, false, 0x15d7974d29db6af9ull},
      {"sixteenths, small", 4, 1, false, true, false, false, 0.1, {0, 0}, R2_COPYPEN, false, 0x40cc1c1e3efef7a5ull},
      {"eighths, clipped", 3, 1, false, true, false, false, 3, {7, 7}, R2_COPYPEN, true, 0xa4fcf01530ce5fc5ull},
      {"thirty-seconds", 5, 1, false, true, false, false, 3, {0, 0}, R2_COPYPEN, false, 0x0e7bdca6f3d4cf03ull},
      {"quarters", 2, 1, false, true, false, false, 0.7, {0, 0}, R2_COPYPEN, false, 0xf930e9b10c435a25ull},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Trec_grid g = grille_de_base();
    g.index_unite_active = c.unite;
    g.af_pasx = g.af_pasy = c.pas;
    g.grille_en_plus = c.plus ? -1 : 0;
    g.grille_en_carreaux = c.carreaux ? -1 : 0;
    g.isometric = c.iso ? -1 : 0;
    g.quadrillage_fin = c.fin ? -1 : 0;
    g.check_un_sur_deux = -1;
    Rendu r(160, 100, c.zoom);
    r.vue_.dec_origine = c.decalage;
    SetROP2(r.dc(), c.rop2);
    HRGN rgn = nullptr;
    if (c.region) {
      HRGN a = CreateRectRgn(10, 5, 70, 60), b = CreateRectRgn(50, 40, 150, 95);
      rgn = CreateRectRgn(0, 0, 0, 0);
      CombineRgn(rgn, a, b, RGN_OR);
      DeleteObject(a);
      DeleteObject(b);
      SelectClipRgn(r.dc(), rgn);
    }
    r.peindre(g);
    if (rgn) DeleteObject(rgn);
    const std::uint64_t e = r.empreinte();
    EXPECT_EQ(e, c.attendu);
  }
}

TEST_F(GrillePeintres, TheSettingsGoUnderGrilleAndComeBack) {
  Trec_grid& g = ppr.Rec_grid;
  const Trec_grid avant = g;
  g.grille_visible = -1;
  g.isometric = -1;
  g.af_pasx = 7;
  g.mg_pasz = 3;
  g.Couleur_plus = 0x010203;
  g.quadrillage_fin = -1;
  Enregistrer_les_options_de_la_grille(3);
  char v[32] = {};
  RegGetPrivateProfileString("Grille", "Unité", "", v, sizeof v);
  EXPECT_STREQ(v, "3");
  RegGetPrivateProfileString("Grille", "Isométrique", "", v, sizeof v);
  EXPECT_STREQ(v, "Oui");
  g = Trec_grid{};
  g.list_des_unites = avant.list_des_unites;
  Lire_les_options_de_la_grille();
  EXPECT_NE(g.grille_visible, 0);
  EXPECT_NE(g.isometric, 0);
  EXPECT_EQ(g.af_pasx, 7);
  EXPECT_EQ(g.mg_pasz, 3);
  EXPECT_EQ(g.Couleur_plus, 0x010203);
  EXPECT_NE(g.quadrillage_fin, 0);
  EXPECT_EQ(g.index_unite_active, 3);
  // No unit chosen: "Unité" stays as it was.
  Enregistrer_les_options_de_la_grille(-1);
  EXPECT_EQ(g.index_unite_active, -1);
  RegGetPrivateProfileString("Grille", "Unité", "", v, sizeof v);
  EXPECT_STREQ(v, "3");
  g = avant;
}

}  // namespace
