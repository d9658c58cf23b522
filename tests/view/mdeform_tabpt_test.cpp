// Point arrays (creation, tables, extent, inverse, deformation, clones,
// defaults of the operation list, the arrowhead's own painting), the
// metafile pen and brush cache and the mapping-mode save.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <stdlib.h>
#include <string>
#include <vector>

#include "model/col_plan_rendu.h"
#include "model/deformations.h"
#include "model/gdi_cache.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "view/outil_dessin_rendu.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

class TabptTest : public ::testing::Test {
 protected:
  test_support::ScopedSettingsDirs dirs_{"mdeform-tab"};
};

// Uses EXPECT for each side, so one wrong rectangle reports all its differing sides, labelled by
// what.
void expect_rect(const TRect& r, std::int32_t l, std::int32_t t, std::int32_t ri, std::int32_t b, const char* what) {
  EXPECT_EQ(r.left, l) << what;
  EXPECT_EQ(r.top, t) << what;
  EXPECT_EQ(r.right, ri) << what;
  EXPECT_EQ(r.bottom, b) << what;
}

// The point table needs a positive n, and the ring table needs a positive m as well. The sizes are
// kept as given, even -3. With one ring its count is known to be n; with three the split is
// unknown, so the first count stays 0.
TEST_F(TabptTest, CreateAllocatesByCounts) {
  struct Case {
    std::int32_t n, m;
    bool tab, tabw;
    std::int32_t first_count;
  } cases[] = {{0, 1, false, false, 0}, {-3, 2, false, false, 0}, {5, 1, true, true, 5},
               {5, 0, true, false, 0},  {5, 3, true, true, 0}};
  for (const auto& c : cases) {
    o_tabpt t(c.n, c.m);
    EXPECT_EQ(t.Npt, c.n);
    EXPECT_EQ(t.nw, c.m);
    EXPECT_EQ(t.tab != nullptr, c.tab) << c.n << "," << c.m;
    EXPECT_EQ(t.tabw != nullptr, c.tabw) << c.n << "," << c.m;
    if (t.tabw) {
      EXPECT_EQ(t.tabw[0], c.first_count);
    }
    expect_rect(t.rect, 0, 0, 0, 0, "fresh array");
    EXPECT_FALSE(t.visible);
    EXPECT_TRUE(t.texture.empty());
  }
}

TEST_F(TabptTest, CreateTabCopiesAndBounds) {
  const T2DPOINT pts[] = {{0, 0}, {100, 0}, {0, 100}};
  const std::int32_t counts[] = {3};
  // The factory returns a raw pointer that the caller must delete, hence the unique_ptr.
  std::unique_ptr<o_tabpt> t(o_tabpt::Create_tab(3, 1, pts, counts));
  EXPECT_EQ(t->tab[1].x, 100);
  EXPECT_EQ(t->tabw[0], 3);
  expect_rect(t->rect, 0, 0, 100, 100, "triangle");
  // No source tables: the sizes stand, nothing is read.
  std::unique_ptr<o_tabpt> u(o_tabpt::Create_tab(2, 1, nullptr, nullptr));
  EXPECT_EQ(u->Npt, 2);
}

TEST_F(TabptTest, ExtentGivesFlatBoxesAThickness) {
  // A box flat in one direction grows by one unit there: y from 5 to 5 gives top 5 and bottom 6. A
  // single point is flat both ways and stays as it is. Without points the starting limits remain,
  // so left is greater than right and the result is not a usable box.
  struct Case {
    std::vector<T2DPOINT> pts;
    TRect want;
  } cases[] = {
      {{{0, 5}, {10, 5}}, {0, 5, 10, 6}},
      {{{3, 0}, {3, 8}}, {3, 0, 4, 8}},
      {{{7, 7}}, {7, 7, 7, 7}},
      {{}, {2147483647, 2147483647, -2147483647, -2147483647}},
  };
  for (const auto& c : cases) {
    o_tabpt t(std::int32_t(c.pts.size()), 0, c.pts.data(), nullptr);
    TRect r{};
    t.get_dimension_exterieur(r);
    expect_rect(r, c.want.left, c.want.top, c.want.right, c.want.bottom, "extent");
  }
}

TEST_F(TabptTest, InverseNegatesYFromTwoPoints) {
  const T2DPOINT one[] = {{10, 20}};
  o_tabpt a(1, 0, one, nullptr);
  a.inverse();
  // A single point is left alone; the sign of y changes from two points up.
  EXPECT_EQ(a.tab[0].y, 20);
  const T2DPOINT two[] = {{10, 20}, {30, -40}};
  o_tabpt b(2, 0, two, nullptr);
  const TRect before = b.rect;
  b.inverse();
  EXPECT_EQ(b.tab[0].y, -20);
  EXPECT_EQ(b.tab[1].y, 40);
  // The smallest y goes from -40 to -20, yet rect keeps its earlier value. Code that needs the box
  // after inverse has to compute it again.
  EXPECT_EQ(b.rect.top, before.top);  // not recomputed
  o_tabpt empty(0, 0);
  // With no points there is no table, and the call must return without touching one.
  empty.inverse();
}

// Counts every call to `fait` and the points it received.
class Espion : public Tdeform {
 public:
  Espion() : Tdeform(nullptr, 0, 0, 0) {}
  std::vector<std::int32_t> appels;
  // The shift by 1000 makes moved points easy to recognise, and adding one to index per call shows
  // that the caller's own variable is handed through.
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override {
    appels.push_back(count);
    for (std::int32_t i = 0; i < count; ++i) points[i].x += 1000;
    if (index) *index += 1;
  }
};

TEST_F(TabptTest, DeformeRingByRingThenRecomputesRect) {
  const T2DPOINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {2, 2}, {4, 2}, {2, 2}};
  const std::int32_t counts[] = {4, 3};
  o_tabpt t(7, 2, pts, counts);
  Espion e;
  std::int32_t a = 0, b = 2;
  t.deforme(&e, a, b);
  // The seven points are split by the ring counts into calls of 4 and 3, and a goes from 0 to 2,
  // one step per call. The box is then recomputed: x from 0 to 10 becomes 1000 to 1010 while y is
  // unchanged.
  EXPECT_EQ(e.appels, (std::vector<std::int32_t>{4, 3}));
  EXPECT_EQ(a, 2);
  expect_rect(t.rect, 1000, 0, 1010, 10, "after");

  // One call for a polygon or a polyline; a rotation by pi about (0, 0).
  o_tabpt p(2, 0, pts + 1, nullptr);
  rotation r(nullptr, 0, 0, std::numbers::pi, TRect{});
  p.deforme(&r, a, b);
  EXPECT_EQ(p.tab[0].x, -10);
  EXPECT_EQ(p.tab[1].y, -10);
}

TEST_F(TabptTest, DeformeTrustsCountsOnlyWithinTheTable) {
  const T2DPOINT pts[] = {{0, 0}, {1, 1}, {2, 2}};
  const std::int32_t counts[] = {2, 50, 7};  // sum beyond Npt
  o_tabpt t(3, 3, pts, counts);
  Espion e;
  std::int32_t a = 0, b = 0;
  t.deforme(&e, a, b);
  // The first ring takes 2 of the 3 points, the claimed 50 is cut to the 1 that remains, and the
  // third ring has nothing left and causes no call.
  EXPECT_EQ(e.appels, (std::vector<std::int32_t>{2, 1}));
  o_tabpt vide(0, 2);
  vide.deforme(&e, a, b);  // no table: nothing to move
  EXPECT_EQ(e.appels.size(), 2u);
  // A null deformation must be accepted and do nothing.
  t.deforme(nullptr, a, b);
}

TEST_F(TabptTest, ClonesAreDeepAndKeepTheirClass) {
  const T2DPOINT pts[] = {{1, 2}, {3, 4}};
  const std::int32_t counts[] = {2};
  o_tabpt_coter t(2, 1, pts, counts, RGB(1, 2, 3));
  t.texture = "bois.jpg";
  std::unique_ptr<node> c(t.Clone());
  // The cast gives null if Clone builds a plain o_tabpt, which would lose the colour. Ownership
  // stays with c.
  auto* ct = dynamic_cast<o_tabpt_coter*>(c.get());
  ASSERT_NE(ct, nullptr);
  EXPECT_NE(ct->tab, t.tab);
  EXPECT_EQ(ct->tab[1].y, 4);
  EXPECT_EQ(ct->tabw[0], 2);
  EXPECT_EQ(ct->une_couleur, RGB(1, 2, 3));
  EXPECT_EQ(ct->texture, "bois.jpg");
  // Writing through the copy and finding the source unchanged shows that the point table itself
  // was duplicated.
  ct->tab[1].y = 99;
  EXPECT_EQ(t.tab[1].y, 4);
}

// An array of the abstract kind keeps every default.
class Generique : public o_tab_generique {
 public:
  // Clone is the sole override, so the other answers in the test below come from the base class.
  node* Clone() override { return new Generique; }
};

TEST_F(TabptTest, OperationDefaultsAnswerZero) {
  Generique g;
  EXPECT_EQ(g.Compte_nb_point(), 0);
  EXPECT_EQ(g.Chercher_la_position_correspondante(5), 0);
  EXPECT_EQ(g.Genere_vecteur_pour_relier_au_centre_de_graviter(nullptr, 0, true), 0);
  double d = 7;
  T2DPOINT bubble{};
  EXPECT_EQ(g.indiquer_la_distance_mini_d_approche(nullptr, nullptr, nullptr, d, bubble), 0.0);
  // The flags start at -1 so that a default which forgot to write them would be noticed.
  LongBool rings = -1, closed = -1;
  EXPECT_EQ(g.is_it_a_convexe_polygone(rings, closed), 0);
  EXPECT_EQ(rings, 0);
  EXPECT_EQ(closed, 0);
  // The address is just a non-null value, never used as a region; it shows that the default clears
  // the handle.
  HRGN region = reinterpret_cast<HRGN>(&g);
  g.Get_region(region, nullptr);
  EXPECT_EQ(region, nullptr);
  std::int32_t index = 3;
  EXPECT_FALSE(g.Is_selection_concentrique(TPoint{0, 0}, index));
  std::int32_t n = 4;
  g.cherche_max_bloc(n);
  // This default is not neutral: it adds one to the count it is given, 4 becoming 5.
  EXPECT_EQ(n, 5);
  EXPECT_FALSE(g.sur_3dpoint(T2DPOINT{1, 1}, nullptr));
  EXPECT_EQ(g.calcul_surface(), 0.0);
  o_tabpt_coter c(3, 1, 0);
  EXPECT_EQ(c.calcul_surface(), 0.0);
}

TEST_F(TabptTest, RenderingSwitchIsSavedAroundLayersAndRubberBands) {
  // Starts from false so that the value set by the painting scope can be told from the one it must
  // put back.
  rendu_complet = false;
  {
    PeintureDesCalques p;
    EXPECT_TRUE(rendu_complet);
    // Of the pairs tried here, full rendering stays on for 1 with false; either a 2 or a true
    // switches it off. Each call decides afresh, so the last one brings it back.
    p.calque(2, false);
    EXPECT_FALSE(rendu_complet);
    p.calque(1, true);
    EXPECT_FALSE(rendu_complet);
    p.calque(1, false);
    EXPECT_TRUE(rendu_complet);
    {
      // The inner scope must put back the value it found, here true, while the outer one puts back
      // false. Nesting works because each restores its own saved value.
      RenduElastique e;
      EXPECT_FALSE(rendu_complet);
    }
    EXPECT_TRUE(rendu_complet);
  }
  EXPECT_FALSE(rendu_complet);
}

// The arrowhead paints itself in its own colour with GDI+.
TEST_F(TabptTest, ArrowheadPaintsInItsOwnColourAndOnlyOneRing) {
  tforme_color style(0, 0, 100, 100);
  style.epaisseur = 20;
  style.transparent = 255;
  style.transparence_ligne = 255;
  const T2DPOINT tri[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 0}};
  const std::int32_t one[] = {5};
  const std::int32_t two[] = {3, 2};
  // Each call paints on a new white 60 by 60 bitmap and returns one pixel, so the cases cannot
  // affect each other. Green is passed as the general colour; seeing it would mean that the
  // arrowhead's own colour was ignored.
  auto paint = [&](o_tabpt_coter& t, std::int32_t x, std::int32_t y, float scale = 10.0f) {
    Gdiplus::Bitmap bmp(60, 60);
    Gdiplus::Graphics g(&bmp);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    t.affiche_rozo(&g, &style, scale, true, RGB(0, 255, 0));
    Gdiplus::Color c;
    bmp.GetPixel(x, y, &c);
    return RGB(c.GetR(), c.GetG(), c.GetB());
  };
  // At 10 units a pixel the 400-unit square covers 40 pixels, so (20, 20) is its middle and (40,
  // 20) lies on its right edge.
  o_tabpt_coter filled(5, 1, tri, one, RGB(255, 0, 0));
  EXPECT_EQ(paint(filled, 20, 20), RGB(255, 0, 0));  // inside: its colour, not the one passed
  o_tabpt_coter rings(5, 2, tri, two, RGB(255, 0, 0));
  EXPECT_EQ(paint(rings, 20, 20), RGB(255, 255, 255));  // several rings: nothing drawn
  o_tabpt_coter outline(5, 0, tri, nullptr, RGB(0, 0, 255));
  EXPECT_EQ(paint(outline, 20, 20), RGB(255, 255, 255));  // polyline: outline only
  EXPECT_EQ(paint(outline, 40, 20), RGB(0, 0, 255));
  // Below half a twip a pixel the rounded scale is 0: the points are taken
  // one twip a pixel instead of dividing by zero.
  const T2DPOINT small[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
  o_tabpt_coter deep(5, 1, small, one, RGB(255, 0, 0));
  // A thickness of 20 at scale 0.4 would give a pen 50 pixels wide, reaching 25 pixels beyond the
  // edge at 40 and covering the pixel at (50, 50) that must stay white.
  style.epaisseur = 1;  // the outline's width is divided by the scale itself
  EXPECT_EQ(paint(deep, 20, 20, 0.4f), RGB(255, 0, 0));
  EXPECT_EQ(paint(deep, 50, 50, 0.4f), RGB(255, 255, 255));
}

TEST_F(TabptTest, ArrowheadKeepsTheStyleBorderSwitch) {
  tforme_color style(0, 0, 10, 10);
  style.avec_bordure = true;
  const T2DPOINT tri[] = {{0, 0}, {40, 0}, {0, 40}, {0, 0}};
  o_tabpt_coter t(4, 1, tri, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  t.affiche_poly(dc, &style);
  DeleteDC(dc);
  // The style is lent to the painting, so its border switch must read the same afterwards,
  // whatever the drawing needed meanwhile.
  EXPECT_TRUE(style.avec_bordure);
}

// ---- pen and brush cache --------------------------------------------------------------

LOGBRUSH brosse(UINT style, COLORREF c, std::uintptr_t hatch = 0) {
  LOGBRUSH b;
  b.lbStyle = style;
  b.lbColor = c;
  b.lbHatch = hatch;
  return b;
}

// GDI ignores the y part of lopnWidth, but the cache compares it, so both parts are parameters.
LOGPEN plume(UINT style, LONG wx, LONG wy, COLORREF c) {
  LOGPEN p;
  p.lopnStyle = style;
  p.lopnWidth = POINT{wx, wy};
  p.lopnColor = c;
  return p;
}

TEST_F(TabptTest, CacheReusesNearSolidBrushesAndExactOthers) {
  tmeta_object cache;
  HBRUSH a = cache.creer_brush(brosse(BS_SOLID, RGB(100, 100, 100)));
  ASSERT_NE(a, nullptr);
  // Solid brushes match when each channel differs by at most 8: 100 against 108 and 92 is
  // accepted, and 109 is not. A reused brush can therefore have a slightly different colour from
  // the one requested.
  EXPECT_EQ(cache.creer_brush(brosse(BS_SOLID, RGB(108, 92, 100))), a);
  EXPECT_NE(cache.creer_brush(brosse(BS_SOLID, RGB(109, 100, 100))), a);
  EXPECT_EQ(cache.count(), 2);

  HBRUSH h = cache.creer_brush(brosse(BS_HATCHED, RGB(0, 0, 0), HS_CROSS));
  // The tolerance does not apply to hatched brushes: a difference of 1 in red already gives a new
  // object.
  EXPECT_EQ(cache.creer_brush(brosse(BS_HATCHED, RGB(0, 0, 0), HS_CROSS)), h);
  EXPECT_NE(cache.creer_brush(brosse(BS_HATCHED, RGB(1, 0, 0), HS_CROSS)), h);
  EXPECT_NE(cache.creer_brush(brosse(BS_HATCHED, RGB(0, 0, 0), HS_DIAGCROSS)), h);
}

TEST_F(TabptTest, CachePensMatchExactlyAndKindsNeverMix) {
  tmeta_object cache;
  HPEN p = cache.creer_pen(plume(PS_SOLID, 3, 0, RGB(10, 20, 30)));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(cache.creer_pen(plume(PS_SOLID, 3, 0, RGB(10, 20, 30))), p);
  EXPECT_NE(cache.creer_pen(plume(PS_SOLID, 3, 1, RGB(10, 20, 30))), p);  // width y differs
  EXPECT_NE(cache.creer_pen(plume(PS_DASH, 3, 0, RGB(10, 20, 30))), p);
  HBRUSH b = cache.creer_brush(brosse(BS_SOLID, RGB(5, 5, 5)));
  HPEN q = cache.creer_pen(plume(PS_SOLID, 1, 0, RGB(5, 5, 5)));
  EXPECT_NE(static_cast<HGDIOBJ>(q), static_cast<HGDIOBJ>(b));
}

TEST_F(TabptTest, CacheAnswersTheLastMatchAndDeletesItsObjects) {
  // These handles are handed to the cache, which deletes them when it is destroyed; deleting them
  // here as well would free them twice.
  HBRUSH first = CreateSolidBrush(RGB(50, 50, 50));
  HBRUSH second = CreateSolidBrush(RGB(52, 50, 50));
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  {
    tmeta_object cache;
    cache.ajoute_brush(first);
    cache.ajoute_pen_brush(pen, second);
    EXPECT_EQ(cache.count(), 3);
    const LOGBRUSH want = brosse(BS_SOLID, RGB(51, 50, 50));
    // The wanted 51 is within tolerance of both 50 and 52, so the search must settle on the one
    // added last.
    EXPECT_EQ(cache.cherche(TMH_brush, &want), static_cast<HGDIOBJ>(second));
    // The kind is part of the search, so a brush description finds nothing among the pens.
    EXPECT_EQ(cache.cherche(TMH_Pen, &want), nullptr);
  }
  // Freed with the cache.
  LOGBRUSH lb;
  // GetObject returns 0 for a handle that no longer exists, which shows that the cache deleted it.
  EXPECT_EQ(GetObject(first, int(sizeof lb), &lb), 0);
  EXPECT_EQ(GetObject(pen, int(sizeof(LOGPEN)), &lb), 0);
}

TEST_F(TabptTest, MetafileExportInstallsAFreshCache) {
  tmeta_object* before = meta_object_courant();
  ASSERT_NE(before, nullptr);
  // Declared outside the scope so that the handle value can still be tested once the export cache
  // is gone.
  HBRUSH b = nullptr;
  {
    CacheMetafile export_cache;
    EXPECT_EQ(export_cache.cache()->count(), 0);
    b = export_cache.cache()->creer_brush(brosse(BS_SOLID, RGB(1, 2, 3)));
    // While the scope lasts, the global accessor gives the export cache, so code that asks for the
    // current cache uses it too.
    EXPECT_EQ(meta_object_courant()->count(), 1);
  }
  LOGBRUSH lb;
  EXPECT_EQ(GetObject(b, int(sizeof lb), &lb), 0);
  // The cache that is current again holds nothing, so the export's brush was not added to it.
  EXPECT_EQ(meta_object_courant()->count(), 0);
}

TEST_F(TabptTest, MappingModeSavedSwitchedAndRestored) {
  HDC dc = CreateCompatibleDC(nullptr);
  // The mode has to come first: under MM_TEXT, GDI ignores calls that set the window and viewport
  // extents.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 1440, 1440, nullptr);
  SetViewportExtEx(dc, 96, 96, nullptr);
  SetWindowOrgEx(dc, 100, 200, nullptr);
  SetViewportOrgEx(dc, 5, 6, nullptr);
  tmapmode_object m;
  m.sauve_map_mode(dc);
  // Switching works on the device context alone; the saved state stays in m until rappel_map_mode.
  // The window origin of 100, 200 must be back at zero in text mode, or drawing would stay
  // shifted.
  tmapmode_object::setmapmode_mmtext_00(dc);
  EXPECT_EQ(GetMapMode(dc), MM_TEXT);
  POINT o{};
  GetWindowOrgEx(dc, &o);
  EXPECT_EQ(o.x, 0);
  m.rappel_map_mode(dc);
  EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
  SIZE e{};
  // Mode, extents and origins are separate settings of the device context, so each is read back;
  // restoring the mode alone would not bring back the others.
  GetWindowExtEx(dc, &e);
  EXPECT_EQ(e.cx, 1440);
  GetViewportExtEx(dc, &e);
  EXPECT_EQ(e.cy, 96);
  GetWindowOrgEx(dc, &o);
  EXPECT_EQ(o.y, 200);
  GetViewportOrgEx(dc, &o);
  EXPECT_EQ(o.x, 5);
  DeleteDC(dc);
}

}  // namespace
