// The guides as the GDI renderer draws them, on a canvas in device pixels
// (one twip a pixel: zoom 10 makes the mini guides' marks 2 x 15 long each
// way), and the line an angular guide takes across the view.

#include <gtest/gtest.h>

#include <cmath>

#include "model/guides.h"
#include "model/twmsg.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "support/canvas.h"
#include "view/guides_peintres.h"

namespace {

class GuidesGdi : public ::testing::Test {
 protected:
  void SetUp() override {
    w.colec_guide_verticale = &verticaux;
    w.colec_guide_horizontale = &horizontaux;
    w.colec_guide_anglulaire = &angulaires;
    w.zoom_coef = 10;
    w.dec_origine = TPoint{-263, 0};  // x = 20 lies 283 twips (5 mm) from the rulers' zero
  }
  twmsg w;
  Tcollec_guide verticaux, horizontaux, angulaires;
  const TRect vue{0, 0, 400, 100};
  const COLORREF vert = RGB(0, 160, 0);
};

TEST(GuidesGraduation, WholeMillimetreButNotWholeCentimetreFromTheRulersZero) {
  struct Cas {
    std::int32_t pos, zero;
    bool graduation;
  };
  for (const Cas c : {Cas{283, 0, true}, Cas{567, 0, false}, Cas{0, 0, false}, Cas{100, 0, false},
                      Cas{1283, 1000, true}, Cas{-283, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.pos) + " from " + std::to_string(c.zero));
    EXPECT_EQ(Guide_de_graduation(c.pos, c.zero), c.graduation);
  }
}

TEST_F(GuidesGdi, EachKindInItsColour) {
  verticaux.insert(new T_Guide_couleur(20, vert, true));     // 5 mm: a graduation, whatever its colour
  verticaux.insert(new T_Guide_couleur(60, vert, true));     // 5.7 mm: its own colour
  verticaux.insert(new T_Guide_couleur(304, vert, true));    // 10 mm: a whole centimetre, its own colour
  verticaux.insert(new T_Mini_Guide(350, 50, RGB(1, 2, 3)));  // a mark in the mini-guide colour
  horizontaux.insert(new tindex(80));                         // no colour of its own
  angulaires.insert(new T_Angle_Guide(200, 50, 0.0, RGB(9, 9, 9)));
  test_support::Toile toile(400, 100, RGB(255, 255, 255));
  paint_guide(toile.dc(), w, vue, false, false);
  EXPECT_EQ(toile.at(20, 30), couleurs_des_guides[2]);
  EXPECT_EQ(toile.at(60, 30), vert);
  EXPECT_EQ(toile.at(304, 30), vert);
  EXPECT_EQ(toile.at(350, 75), couleurs_des_guides[3]);
  EXPECT_EQ(toile.at(350, 85), RGB(255, 255, 255)) << "the mark ends 30 twips from its point";
  EXPECT_EQ(toile.at(100, 80), couleurs_des_guides[1]);
  EXPECT_EQ(toile.at(390, 50), couleurs_des_guides[4]) << "angle 0: horizontal across the view";
  EXPECT_EQ(toile.at(200, 5), couleurs_des_guides[4]) << "the cross";
}

// At zoom 60 a mark's half-length 150 / 60 is 2.5 twips, which rounds to
// the even 2: the mark runs 4 twips each way from its point.
TEST_F(GuidesGdi, TheMiniGuidesMarkRoundsAHalfLengthToEven) {
  w.zoom_coef = 60;
  verticaux.insert(new T_Mini_Guide(350, 50, RGB(1, 2, 3)));
  test_support::Toile toile(400, 100, RGB(255, 255, 255));
  paint_guide(toile.dc(), w, vue, false, false);
  EXPECT_EQ(toile.at(350, 46), couleurs_des_guides[3]);
  EXPECT_EQ(toile.at(350, 45), RGB(255, 255, 255));
}

TEST_F(GuidesGdi, NothingWhileHiddenAndXorTwiceLeavesThePicture) {
  verticaux.insert(new T_Guide_couleur(60, vert, true));
  angulaires.insert(new T_Angle_Guide(200, 50, 0.7, RGB(9, 9, 9)));
  test_support::Toile toile(400, 100, RGB(255, 255, 255));
  w.Guide_visible = false;
  paint_guide(toile.dc(), w, vue, false, false);
  EXPECT_EQ(toile.encres(), 0);
  w.Guide_visible = true;
  const int avant = SetROP2(toile.dc(), R2_COPYPEN);
  paint_guide(toile.dc(), w, vue, true, false);
  EXPECT_GT(toile.encres(), 0);
  EXPECT_EQ(GetROP2(toile.dc()), R2_COPYPEN) << "the raster mode is given back";
  paint_guide(toile.dc(), w, vue, true, false);
  EXPECT_EQ(toile.encres(), 0);
  SetROP2(toile.dc(), avant);
}

// GDI+: a mini guide in its own colour, a guide of the default colour red
// or blue on a graduation, a coloured guide in its colour, a guide of no
// colour of its own red, an angular guide's cross in the mini-guide colour
// and its line in its own.
TEST_F(GuidesGdi, GdiPlusDrawsEachKindInItsColour) {
  const COLORREF rouge = couleurs_des_guides[1], bleu = couleurs_des_guides[2];
  verticaux.insert(new T_Guide_couleur(20, 255, true));       // 5 mm: graduation, default colour
  verticaux.insert(new T_Guide_couleur(60, 255, true));       // 5.7 mm: default colour
  verticaux.insert(new T_Guide_couleur(120, vert, true));     // its own colour
  verticaux.insert(new T_Mini_Guide(350, 50, RGB(1, 2, 3)));   // half-length 2 x 10
  horizontaux.insert(new tindex(80));                          // no colour of its own
  angulaires.insert(new T_Angle_Guide(200, 40, 0.0, RGB(9, 9, 9)));
  test_support::Toile toile(400, 100, test_support::ToileOptions{.gdiplus = test_support::ToileOptions::GdiPlus::net});
  rozo_guide(*toile.g(), w, 1.0, vue, 10);
  EXPECT_EQ(toile.at(20, 30), bleu);
  EXPECT_EQ(toile.at(60, 30), rouge);
  EXPECT_EQ(toile.at(120, 30), vert);
  EXPECT_EQ(toile.at(350, 35), RGB(1, 2, 3));
  EXPECT_EQ(toile.at(350, 25), RGB(255, 255, 255)) << "the mark ends 20 twips from its point";
  EXPECT_EQ(toile.at(300, 80), rouge);
  EXPECT_EQ(toile.at(390, 40), RGB(9, 9, 9)) << "angle 0: horizontal";
  EXPECT_EQ(toile.at(200, 10), couleurs_des_guides[3]) << "the cross";
  // Hidden, nothing.
  test_support::Toile vide(400, 100, test_support::ToileOptions{.gdiplus = test_support::ToileOptions::GdiPlus::net});
  w.Guide_visible = false;
  rozo_guide(*vide.g(), w, 1.0, vue, 10);
  EXPECT_EQ(vide.encres(), 0);
}

TEST(GuideAngulaire, TheLineCrossesTheViewByItsSlope) {
  const TRect v{-1000, -500, 1000, 500};
  struct Cas {
    double angle;
    TPoint p1, p2;
  };
  const double pi = std::acos(-1.0);
  for (const Cas c : {Cas{0, {-1000, 100}, {1000, 100}},            // horizontal through the point
                      Cas{pi, {-1000, 100}, {1000, 100}},
                      Cas{pi / 2, {50, -500}, {50, 500}},           // vertical
                      Cas{pi / 4, {-1000, 1150}, {1000, -850}},     // |a| = 1: left to right
                      Cas{pi / 3, {396, -500}, {-181, 500}}}) {     // steep: top to bottom
    SCOPED_TRACE(c.angle);
    TPoint p1, p2;
    Ligne_du_guide_angulaire(50, 100, c.angle, 2147483647.0, v, p1, p2);
    EXPECT_NEAR(p1.x, c.p1.x, 1);
    EXPECT_NEAR(p1.y, c.p1.y, 1);
    EXPECT_NEAR(p2.x, c.p2.x, 1);
    EXPECT_NEAR(p2.y, c.p2.y, 1);
  }
}

}  // namespace
