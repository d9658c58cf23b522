// Stepped GDI gradient fills of lists of point arrays: the steps land
// inside the members only (the XOR passes cancel outside), in the colours
// of the stops at their places, and the device context is left as found.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/canvas.h"
#include "support/golden.h"
#include "model/index_color.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "plists_membre.h"
#include "shell/wregles.h"

using plists::Membre;

namespace {

constexpr COLORREF kRouge = 0x0000FF, kBleu = 0xFF0000, kBlanc = 0xFFFFFF;

class DegraderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Etat_du_mapping = 0;
    style_.rect = TRect{20, 20, 120, 120};
    style_.epaisseur = 0;
    style_.rop2 = R2_COPYPEN;
    style_.avec_bordure = false;
    style_.rec_relief.activer = 0;
    style_.degrader.check_hls = false;
    style_.degrader.check_exp = false;
    style_.degrader.centrex = 50;
    style_.degrader.centrey = 50;
    style_.col_degra = std::make_unique<T_Col_point_couleur>();
    style_.col_degra->insert(new T_index_color(0, kRouge, 255, true));
    style_.col_degra->insert(new T_index_color(1000, kBleu, 255, true));
  }
  COLORREF px(int x, int y) const { return GetPixel(dc_, x, y); }
  COLORREF couleur(double pos) const {
    std::int32_t t = 255;
    return style_.col_degra->in_between_color(pos, false, false, t);
  }
  void peindre(const TRect* clip = nullptr) { liste_.affiche_poly_degrader(dc_, dc_, clip, &style_); }

  test_support::ScopedSettingsDirs dirs_{"plists-degrader"};
  test_support::Toile toile_{200, 200};  // MM_TEXT: one twip is one pixel
  HDC dc_ = toile_.dc();
  o_listtabpt liste_;
  tforme_color style_{0, 0, 10, 10};
};

TEST_F(DegraderTest, HorizontalStripsInTheStopsColours) {
  liste_.insert(new Membre({20, 20, 120, 120}, nullptr, "a"));
  style_.degrader.degrader = degra_parallele;
  style_.degrader.angle = 0;
  style_.degrader.pas = 25;  // n = 100 div 25 = 4
  peindre();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(px(60, 20 + 25 * k + 10), couleur(k / 4.0 * 1000)) << "strip " << k;
  EXPECT_EQ(px(10, 60), kBlanc);
  EXPECT_EQ(px(150, 150), kBlanc);
  EXPECT_EQ(px(20, 60), 0u) << "outline with the pen put back";
  EXPECT_EQ(GetROP2(dc_), R2_COPYPEN);
}

TEST_F(DegraderTest, OneStripWhenTheStepExceedsTheBox) {
  liste_.insert(new Membre({20, 20, 120, 120}, nullptr, "a"));
  style_.degrader.degrader = degra_parallele;
  style_.degrader.angle = 0;
  style_.degrader.pas = 500;
  peindre();
  EXPECT_EQ(px(60, 30), kRouge);
  EXPECT_EQ(px(60, 110), kRouge);
}

// Every kind that masks by XOR leaves the box outside the members white.
// Slanted bands at 5 degrees: the step along the top edge, 40 / sin 5 =
// 459, is longer than the box is wide and is kept so; the band lines then
// cross the right edge t (40 / cos 5 = 40) x (k - 99 / 459) below the top,
// band 0 reaching down to about row 51 there.
TEST_F(DegraderTest, SlantedBandsKeepAStepLongerThanTheBox) {
  liste_.insert(new Membre({20, 20, 120, 120}, nullptr, "a"));
  style_.degrader.degrader = degra_parallele;
  style_.degrader.angle = 5;
  style_.degrader.pas = 40;  // n = 100 div 459 + 100 div 40 = 2
  peindre();
  EXPECT_EQ(px(118, 30), couleur(0)) << "band 0 at the right edge";
  EXPECT_EQ(px(118, 70), couleur(500)) << "band 1 at the right edge";
  EXPECT_EQ(px(22, 30), couleur(0)) << "band 0 at the left edge";
  EXPECT_EQ(px(22, 70), couleur(500)) << "band 1 at the left edge";
}

TEST_F(DegraderTest, OutsideTheMembersTheTwoPassesCancel) {
  const T2DPOINT triangle[4] = {{20, 20}, {119, 20}, {20, 119}, {20, 20}};
  struct Case {
    type_degrader kind;
    std::int32_t angle;
  } cases[] = {{degra_parallele, 0},   {degra_parallele, 90},  {degra_parallele, 30}, {degra_circulaire, 0},
               {degra_carre, 0},       {degra_carre_strobo, 0}, {degra_circulaire_strobo, 0}};
  for (const auto& c : cases) {
    RECT r{0, 0, 200, 200};
    FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    o_listtabpt l;
    l.ajoute(4, 1, triangle, nullptr);
    style_.degrader.degrader = c.kind;
    style_.degrader.angle = c.angle;
    style_.degrader.pas = 20;
    style_.remplissage = 1;
    l.affiche_poly_degrader(dc_, dc_, nullptr, &style_);
    EXPECT_EQ(px(100, 100), kBlanc) << "kind " << int(c.kind) << " angle " << c.angle;
    EXPECT_EQ(px(150, 30), kBlanc) << "kind " << int(c.kind);
    // Overlaid stroboscopic squares XOR their colours: any value inside.
    if (c.kind == degra_carre_strobo) continue;
    const COLORREF dedans = px(35, 35);
    EXPECT_NE(dedans, kBlanc) << "kind " << int(c.kind);
    EXPECT_NE(dedans, 0u) << "kind " << int(c.kind);
  }
}

TEST_F(DegraderTest, SquaresMakeRingsButStroboscopicSquaresOverlay) {
  liste_.insert(new Membre({20, 20, 120, 120}, nullptr, "a"));
  style_.degrader.centrex = 50;
  style_.degrader.centrey = 50;
  style_.degrader.pas = 40;  // f = 20; R = 72: steps 0, 1, 2 of n = 3
  style_.degrader.degrader = degra_carre;
  peindre();
  EXPECT_EQ(px(70, 70), couleur(2 / 3.0 * 1000)) << "the last square alone at the centre";
  EXPECT_EQ(px(110, 70), couleur(1 / 3.0 * 1000)) << "the second ring";

  RECT r{0, 0, 200, 200};
  FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  style_.degrader.degrader = degra_carre_strobo;
  peindre();
  EXPECT_EQ(px(70, 70), couleur(0) ^ couleur(1 / 3.0 * 1000) ^ couleur(2 / 3.0 * 1000));
}

TEST_F(DegraderTest, TwoPointCellsFillThroughTheRegion) {
  const T2DPOINT carre[5] = {{20, 20}, {120, 20}, {120, 120}, {20, 120}, {20, 20}};
  liste_.ajoute(5, 1, carre, nullptr);
  style_.degrader.degrader = degra_deux_point;
  style_.degrader.x1 = 0;
  style_.degrader.y1 = 0;
  style_.degrader.x2 = 100;
  style_.degrader.y2 = 0;
  style_.degrader.pas = 16;  // cells of 2 pixels
  style_.remplissage = 1;
  peindre();
  EXPECT_EQ(px(10, 10), kBlanc);
  EXPECT_EQ(px(150, 150), kBlanc);
  EXPECT_EQ(px(22, 22), couleur(0)) << "top-left cell";
  EXPECT_NE(px(110, 110), kBlanc);
  EXPECT_NE(px(110, 110), px(22, 22)) << "the colour runs with the cell";
}

// Through a view mapping of two twips per pixel: the steps are drawn in
// device pixels and the document's mapping is back afterwards.
TEST_F(DegraderTest, StepsInDevicePixelsUnderAScaledMapping) {
  SetMapMode(dc_, MM_ANISOTROPIC);
  SetWindowExtEx(dc_, 2, 2, nullptr);
  SetViewportExtEx(dc_, 1, 1, nullptr);
  liste_.insert(new Membre({40, 40, 240, 240}, nullptr, "a"));
  style_.rect = TRect{40, 40, 240, 240};
  style_.degrader.degrader = degra_parallele;
  style_.degrader.angle = 0;
  style_.degrader.pas = 50;  // 25 pixels: n = 100 div 25 = 4
  peindre();
  EXPECT_EQ(GetMapMode(dc_), MM_ANISOTROPIC);
  POINT p{200, 200};
  LPtoDP(dc_, &p, 1);
  EXPECT_EQ(p.x, 100);
  SetMapMode(dc_, MM_TEXT);  // pixels are read in device units
  EXPECT_EQ(px(60, 30), couleur(0));
  EXPECT_EQ(px(60, 110), couleur(750));
  EXPECT_EQ(px(150, 60), kBlanc);
  EXPECT_EQ(px(10, 10), kBlanc);
}

TEST_F(DegraderTest, NothingWhenNoMemberMeetsClip) {
  liste_.insert(new Membre({20, 20, 120, 120}, nullptr, "a"));
  style_.degrader.degrader = degra_parallele;
  SetROP2(dc_, R2_NOTXORPEN);
  const TRect clip{150, 150, 200, 200};
  peindre(&clip);
  EXPECT_EQ(GetROP2(dc_), R2_NOTXORPEN);
  EXPECT_EQ(px(60, 60), kBlanc);
}

// One scene, exact pixels: an L-shaped array filled by each kind in its
// own quarter (bands at 30 degrees, circles, squares, two-point cells).
TEST_F(DegraderTest, GoldenScene) {
  const type_degrader kinds[4] = {degra_parallele, degra_circulaire, degra_carre, degra_deux_point};
  for (int q = 0; q < 4; ++q) {
    const std::int32_t ox = (q % 2) * 100, oy = (q / 2) * 100;
    const T2DPOINT l[7] = {{ox + 10, oy + 10}, {ox + 90, oy + 10}, {ox + 90, oy + 40}, {ox + 40, oy + 40},
                           {ox + 40, oy + 90}, {ox + 10, oy + 90}, {ox + 10, oy + 10}};
    o_listtabpt liste;
    liste.ajoute(7, 1, l, nullptr);
    style_.rect = TRect{ox + 10, oy + 10, ox + 90, oy + 90};
    style_.degrader.degrader = kinds[q];
    style_.degrader.angle = 30;
    style_.degrader.pas = 16;
    style_.degrader.centrex = 25;
    style_.degrader.centrey = 25;
    style_.degrader.x1 = ox;
    style_.degrader.y1 = oy;
    style_.degrader.x2 = ox + 50;
    style_.degrader.y2 = oy + 80;
    style_.remplissage = 1;
    liste.affiche_poly_degrader(dc_, dc_, nullptr, &style_);
  }
  test_support::expect_golden(toile_.surface(), "model/plists_degrader");
}

}  // namespace
