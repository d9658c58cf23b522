// Relief facets: subdivision, corners, centres, order, painters and the SVG writer.
#include <gtest/gtest.h>

#include <cmath>     // cos, sin
#include <iterator>  // std::size
#include <memory>    // unique_ptr
#include <string>

#include "model/gdi_cache.h"  // create_gdi_handles, the pen and brush caches
#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tforme_dessin.h"
#include "model/u_relief.h"
#include "model/u_object.h"   // metalist
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/streams.h"
#include "support/canvas.h"

namespace {

std::string bytes_of(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

TEST(ReliefFacets, SegmentsAreCutEvery25StepsAndEndAtTheirEnd) {
  t_col_4coins shortc({0, 0}, {0, -1000}, 90, 100);
  shortc.ajoute_deux_point(nullptr, TPoint{10, 10}, TPoint{13, 10});  // length 3
  ASSERT_EQ(shortc.Count(), 1);
  EXPECT_EQ(shortc.facette(0)->a.x, 10);
  EXPECT_EQ(shortc.facette(0)->d.x, 13);

  t_col_4coins longc({0, 0}, {0, -1000}, 90, 100);
  longc.ajoute_deux_point(nullptr, T2DPOINT{0, 0}, T2DPOINT{60, 0});
  ASSERT_EQ(longc.Count(), 3);  // 0-25, 25-50, 50-60
  EXPECT_EQ(longc.facette(0)->a.x, 0);
  EXPECT_EQ(longc.facette(0)->d.x, 25);
  EXPECT_EQ(longc.facette(1)->d.x, 50);
  EXPECT_EQ(longc.facette(2)->a.x, 50);
  EXPECT_EQ(longc.facette(2)->d.x, 60);
  EXPECT_EQ(longc.facette(2)->d.y, 0);
}

TEST(ReliefFacets, OffsetFollowsTheAngleWithYUp) {
  struct Case { double angle; TPoint c; } cases[] = {{0, {110, 50}}, {90, {10, -50}}, {180, {-90, 50}}};
  for (const Case& k : cases) {
    t_4coins f;
    f.init_2point({10, 50}, {20, 50}, k.angle, 100);
    EXPECT_EQ(f.c.x, k.c.x) << k.angle;
    EXPECT_EQ(f.c.y, k.c.y) << k.angle;
    EXPECT_EQ(f.b.x, k.c.x + 10) << k.angle;
    EXPECT_EQ(f.d.x, 20);
  }
}

TEST(ReliefFacets, CentreOfDiagonalsIncludingDegenerateCases) {
  // An ordinary parallelogram: the diagonals cross in its middle.
  t_4coins f({0, 0}, {20, 20}, {0, 20}, {20, 0});
  EXPECT_EQ(f.centre.x, 10);
  EXPECT_EQ(f.centre.y, 10);
  // A vertical diagonal counts as slope 0; both slopes 0 use 0.0001.
  t_4coins g({0, 0}, {0, 10}, {-5, 5}, {5, 5});
  EXPECT_EQ(g.centre.x, 50000);
  EXPECT_EQ(g.centre.y, 0);
  const TRect r = f.get_rect();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.bottom, 20);
}

TEST(ReliefFacets, SortedFarthestFromTheVanishingPointFirst) {
  t_col_4coins c({0, 0}, {1000, 0}, 90, 10);
  c.ajoute_facette({100, 0}, {102, 0});
  c.ajoute_facette({-500, 0}, {-498, 0});
  c.ajoute_facette({600, 0}, {602, 0});
  c.Resort();
  EXPECT_EQ(c.facette(0)->a.x, -500);
  EXPECT_EQ(c.facette(1)->a.x, 100);
  EXPECT_EQ(c.facette(2)->a.x, 600);
}

TEST(ReliefFacets, SvgWriterWritesMillimetresAndTheShade) {
  t_col_4coins c({0, 0}, {0, -2000}, 90, 1440);
  c.ajoute_facette({0, 0}, {1440, 0});
  TMemoryStream full, dark;
  c.Save_SVG_Relief(&full, RGB(0, 0, 255), 100, 100);  // lightness raised to 1: white
  c.Save_SVG_Relief(&dark, RGB(0, 0, 255), 0, 0);      // no light: black
  EXPECT_EQ(bytes_of(full),
            "<path\r\n\tstyle=\"fill:#FFFFFF;stroke:#FFFFFF;stroke-width:1px;\"\r\n"
            "\td=\"M 0,0 0,-254 254,-254 254,0 z\" />\r\n");
  EXPECT_NE(bytes_of(dark).find("fill:#000000;stroke:#000000"), std::string::npos);
}

class ReliefPaint : public ::testing::Test {
 protected:
  ReliefPaint() : bitmap(200, 100), g(&bitmap) { g.Clear(Gdiplus::Color(255, 255, 255, 255)); }
  bool painted(int x, int y) {
    Gdiplus::Color c;
    bitmap.GetPixel(x, y, &c);
    return c.GetValue() != 0xFFFFFFFF;
  }
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics g;
};

TEST_F(ReliefPaint, GdiPlusNeedsTwoFacetsAndTheRampHidesTheFirst) {
  t_col_4coins one({0, 0}, {0, -1000}, 90, 40);
  one.ajoute_facette({20, 80}, {60, 80});
  one.rozo_gdi_plus(&g, RGB(255, 0, 0), 255, 1.0, 0.2, 0, nullptr, 1.0, false, false, false, false);
  EXPECT_FALSE(painted(40, 60));

  // Two facets: the one farther from the vanishing point (left) comes
  // first and the ramp gives it alpha 0.
  t_col_4coins two({100, 80}, {1000, 80}, 90, 40);
  two.ajoute_facette({20, 80}, {60, 80});
  two.ajoute_facette({120, 80}, {160, 80});
  two.rozo_gdi_plus(&g, RGB(255, 0, 0), 255, 1.0, 0.2, 0, nullptr, 1.0, false, false, false, true);
  EXPECT_FALSE(painted(40, 60));
  EXPECT_TRUE(painted(140, 60));
}

TEST(ReliefPaintGdi, OneFacetIsPaintedWithGdi) {
  test_support::Toile toile(100, 100);
  HDC dc = toile.dc();

  t_col_4coins one({0, 0}, {0, -1000}, 90, 40);
  one.ajoute_facette({20, 80}, {60, 80});
  one.paint(dc, RGB(0, 0, 255), 100, 20, 0, nullptr, false, false, false);
  EXPECT_NE(GetPixel(dc, 40, 60), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 80, 60), RGB(255, 255, 255));
}

// While the drawing is recorded for the clipboard, the facets' pens and
// brushes come from the shared caches: the same picture, and the caches hold
// the shades afterwards (they own them; nothing was deleted while selected).
TEST(ReliefPaintGdi, WhileRecordingTheFacetsTakeTheirPensAndBrushesFromTheCaches) {
  auto facets = [] {
    auto f = std::make_unique<t_col_4coins>(TPoint{60, 60}, TPoint{60, -1000}, 90, 30);
    f->ajoute_deux_point(nullptr, TPoint{10, 90}, TPoint{110, 90});
    return f;
  };
  test_support::Toile created(120, 100), cached(120, 100);
  facets()->paint(created.dc(), RGB(0, 0, 255), 100, 20, 0, nullptr, false, false, false);

  vider_les_caches_de_handles();
  create_gdi_handles = false;
  auto f = facets();
  f->paint(cached.dc(), RGB(0, 0, 255), 100, 20, 0, nullptr, false, false, false);
  const std::int32_t pens = cache_des_pinceaux()->count(), brushes = cache_des_brosses()->count();
  create_gdi_handles = true;
  vider_les_caches_de_handles();

  EXPECT_GE(pens, 1);
  EXPECT_GE(brushes, 1);
  EXPECT_TRUE(created.pixels() == cached.pixels());
  EXPECT_GT(created.encres(), 500);
}

// The GDI painter against a plain painting of the same sorted facets, one
// new pen and brush each: the fill without a pen, then the closed outline
// as a polyline. Outlines of many segments (thin slanted facets, some past
// the canvas's edge), plain and shifted light; the DC gets its own pen and
// brush back.
TEST(ReliefPaintGdi, FacetsPaintAsEachFilledThenOutlinedInItsShade) {
  auto facets = [] {
    auto f = std::make_unique<t_col_4coins>(TPoint{100, 75}, TPoint{180, 20}, 35, 30);
    const TPoint outline[] = {{20, 120}, {90, 30}, {185, 60}, {230, 140}, {60, 145}, {20, 120}};
    for (int i = 0; i + 1 < int(std::size(outline)); ++i) f->ajoute_deux_point(nullptr, outline[i], outline[i + 1]);
    // A ring of short pieces: one thin facet each.
    TPoint previous{150, 100};
    for (int i = 1; i <= 48; ++i) {
      const double t = 2 * 3.14159265358979 * i / 48;
      const TPoint p{120 + std::int32_t(30 * std::cos(t)), 100 + std::int32_t(30 * std::sin(t))};
      f->ajoute_deux_point(nullptr, previous, p);
      previous = p;
    }
    return f;
  };
  struct Case {
    bool fading;
    std::int32_t shift;
  } cases[] = {{false, 0}, {true, 40}};
  const COLORREF colour = RGB(200, 120, 40);
  for (const Case& k : cases) {
    test_support::ToileOptions options;
    options.stylo_et_brosse = true;
    test_support::Toile painted(220, 150, options), reference(220, 150);
    auto mine = facets();
    ASSERT_GT(mine->Count(), 60);
    mine->paint(painted.dc(), colour, 100, 20, k.shift, nullptr, false, false, k.fading);
    EXPECT_TRUE(painted.selection_d_origine());

    auto plain = facets();
    plain->Resort();
    HDC dc = reference.dc();
    for (std::int32_t i = 0; i < plain->Count(); ++i) {
      const t_4coins& f = *plain->facette(i);
      const COLORREF c = plain->couleur_ombree(f, colour, 1.0, 0.2, k.fading ? k.shift : 0);
      const POINT pts[] = {f.a, f.c, f.b, f.d, f.a};
      HBRUSH brush = CreateSolidBrush(c);
      HPEN pen = CreatePen(PS_SOLID, 1, c);
      HGDIOBJ old_brush = SelectObject(dc, brush);
      HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
      Polygon(dc, pts, 4);
      SelectObject(dc, pen);
      Polyline(dc, pts, 5);
      SelectObject(dc, old_brush);
      SelectObject(dc, old_pen);
      DeleteObject(brush);
      DeleteObject(pen);
    }
    EXPECT_TRUE(painted.pixels() == reference.pixels()) << k.fading;
    EXPECT_GT(reference.encres(), 2000);
  }
}

}  // namespace

// A path painted before it is flattened takes its relief colours from the
// relief's colour list when that list is switched on, like a point array.
TEST(ReliefPaintGdi, APathTakesTheReliefColourListWhenItIsOn) {
  for (const bool list_on : {false, true}) {
    Tforme_dessin path(10, 90);
    path.elements->add_ligne(100, 0);
    path.rec_relief.activer = -1;
    path.rec_relief.angle = 90;
    path.rec_relief.longeur = 40;
    path.rec_relief.color = RGB(0, 0, 255);
    path.rec_relief.lumiere = 100;
    path.rec_relief.minimum = 20;
    path.rec_relief.check_multiple_color_relief = list_on ? -1 : 0;
    path.rec_relief.col_relief = new T_Col_point_couleur();
    for (const std::int32_t position : {0, 1000})
      path.rec_relief.col_relief->insert(new T_index_color(position, RGB(0, 255, 0), 255, false));
    path.rect_relief = TRect{10, 50, 110, 90};
    ASSERT_EQ(path.listtabpt, nullptr);
    test_support::Toile toile(120, 100);
    path.paint_relief(toile.dc(), nullptr);
    const COLORREF inside = GetPixel(toile.dc(), 60, 70);
    EXPECT_EQ(inside == RGB(0, 255, 0), list_on) << std::hex << inside;
    EXPECT_NE(inside, RGB(255, 255, 255));
  }
}
