// The decorative strokes along curves: link and bead colours, the tape's
// red and white, the spring, the hair walk and its marks, the sine-ray
// band count, and one golden scene of every GDI+ stroke.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tforme_color.h"
#include "model/u_effet.h"
#include "model/u_effet_rozo.h"
#include "model/u_effet_sin_ray.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "support/canvas.h"
#include "support/golden.h"

namespace {

// The tests compare single pixels exactly against these values. Cyan is the bitwise complement of
// pure red: 0x0000FF ^ 0xFFFFFF gives 0xFFFF00, which is RGB(0, 255, 255).
constexpr COLORREF kBlanc = RGB(255, 255, 255);
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);

// Each canvas made here carries a GDI+ graphics, reached through g(). The default mode is net,
// which the exact pixel checks rely on; lisse is kept for the golden scene, which is compared with
// a tolerance.
test_support::Toile toile(int w, int h, bool lisse = false) {
  return test_support::Toile(w, h, {.gdiplus = lisse ? test_support::ToileOptions::GdiPlus::lisse
                                                     : test_support::ToileOptions::GdiPlus::net});
}

// Both opacities are 255 so that a stroke's pixel can equal the pen colour exactly, with no
// blending into the white ground.
std::unique_ptr<tforme_color> style(COLORREF pen, COLORREF fill = RGB(40, 160, 90)) {
  auto s = std::make_unique<tforme_color>(0, 0, 0, 0);
  s->Desactiver_tous_les_effets(0);
  s->couleur_pinceau = pen;
  s->brush1.lbColor = fill;
  s->transparent = 255;
  s->transparence_ligne = 255;
  s->epaisseur = 90;
  return s;
}

// The strokes take a bare pointer and a separate count, so the vector must outlive the call and
// the count passed must match its size.
std::vector<Gdiplus::Point> pts(std::initializer_list<std::array<int, 2>> l) {
  std::vector<Gdiplus::Point> v;
  for (auto [x, y] : l) v.emplace_back(x, y);
  return v;
}

}  // namespace

TEST(UEffet, ChainLinksAlternateAndNeedThreePoints) {
  auto st = style(kRouge);
  {
    auto t = toile(200, 100);
    // Two points make a single segment, below the minimum of three, so the canvas must stay
    // without ink.
    auto p = pts({{20, 50}, {100, 50}});
    gdi_plus_dessin_maillon_sur_spline(t.g(), 20, 2, p.data(), st.get());
    EXPECT_EQ(t.encres(), 0);
  }
  auto t = toile(200, 100);
  auto p = pts({{20, 50}, {100, 50}, {180, 50}});
  gdi_plus_dessin_maillon_sur_spline(t.g(), 20, 3, p.data(), st.get());
  // The probes are segment midpoints: 60 lies halfway between 20 and 100, and 140 halfway between
  // 100 and 180. The second link takes the complement of the pen.
  EXPECT_EQ(t.at(60, 50), kRouge);
  EXPECT_EQ(t.at(140, 50), kCyan);
  EXPECT_EQ(t.at(60, 20), kBlanc);  // the band is 2a wide
}

TEST(UEffet, TapeAlternatesPureRedWithWhite) {
  auto p = pts({{20, 50}, {80, 50}, {140, 50}, {200, 50}});
  // Only the exact pure red pairs with white. One step away, RGB(254, 0, 0) falls back to its
  // complement, RGB(1, 255, 255).
  struct Cas {
    COLORREF pen, second;
  } cas[] = {{kRouge, kBlanc}, {RGB(254, 0, 0), RGB(254, 0, 0) ^ 0xFFFFFF}};
  for (const Cas& c : cas) {
    auto st = style(c.pen);
    auto t = toile(220, 100);
    gdi_plus_dessin_rubalise_sur_spline(t.g(), 20, 4, p.data(), st.get());
    EXPECT_EQ(t.at(50, 50), c.pen);
    EXPECT_EQ(t.at(110, 50), c.second);
  }
}

TEST(UEffet, NecklaceSkipsShortSegments) {
  auto st = style(kRouge);
  auto t = toile(200, 100);
  // These segments are 10 long against a size of 15, so none gets a bead; the later ones are 60
  // long and do.
  auto courts = pts({{20, 50}, {30, 50}, {40, 50}, {50, 50}});
  gdi_plus_dessin_colier_sur_spline(t.g(), 15, 4, courts.data(), st.get());
  EXPECT_EQ(t.encres(), 0);
  auto longs = pts({{20, 50}, {80, 50}, {140, 50}});
  gdi_plus_dessin_colier_sur_spline(t.g(), 15, 3, longs.data(), st.get());
  EXPECT_EQ(t.at(50, 50), kRouge);
  EXPECT_EQ(t.at(110, 50), kCyan);
}

TEST(UEffet, HairWalkVisitsEveryUnitOfTheMajorAxis) {
  struct Cas {
    double x1, y1, x2, y2;
    // Expected number of visits, both ends included. From (0, 0) to (4, 10) the major axis is y
    // with 10 units, hence 11 visits. The line of length 1e7 is expected to be refused outright,
    // with no visit.
    int pas;
  } cas[] = {{0, 0, 0, 10, 11}, {5, 3, -5, 3, 11}, {0, 0, 4, 10, 11}, {0, 0, 10, -4, 11}, {1e7, 0, 0, 0, 0}};
  for (const Cas& c : cas) {
    int n = 0;
    marche_line_angle(c.x1, c.y1, c.x2, c.y2, [&](double, double) { ++n; });
    EXPECT_EQ(n, c.pas) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(UEffet, VerticalSineRaysCountBandsByTheHeight) {
  auto st = style(kRouge);
  st->rect = TRect{100, 20, 1100, 120};  // 1000 wide, 100 high
  st->degrader.angle = 90;
  st->col_degra = std::make_unique<T_Col_point_couleur>();
  st->col_degra->insert(new T_index_color(0, RGB(0, 0, 0), 255, false));
  st->col_degra->insert(new T_index_color(1000, RGB(0, 0, 250), 255, false));
  test_support::Toile t(400, 200, test_support::ToileOptions{});
  effet_sin_ray(t.dc(), nullptr, st.get());
  std::set<COLORREF> couleurs;
  // Row 70 is the middle of the shape, which spans y 20 to 120. The canvas shows only x 100 to 399
  // of it. A set is used because a colour fills many pixels, and a band of exactly black would be
  // left out along with the outline.
  for (int x = 0; x < 400; ++x)
    if (t.at(x, 70) != kBlanc && t.at(x, 70) != 0) couleurs.insert(t.at(x, 70));  // not the outline pen
  EXPECT_EQ(couleurs.size(), 3u);
  // Without colour stops the effect must draw nothing, not even an outline. This needs a fresh
  // canvas, as the first one already holds ink.
  st->col_degra.reset();
  test_support::Toile rien(400, 200, test_support::ToileOptions{});
  effet_sin_ray(rien.dc(), nullptr, st.get());
  EXPECT_EQ(rien.encres(), 0);
}

TEST(UEffet, GoldenGdiPlusStrokes) {
  auto t = toile(360, 300, true);
  auto st = style(RGB(200, 30, 30), RGB(60, 120, 220));
  // Nine points 40 apart, swinging 12 either side of y0. Each stroke gets its own height, and the
  // count of 9 in the calls must follow this list.
  const auto vague = [](int y0) {
    return pts({{20, y0}, {60, y0 - 12}, {100, y0}, {140, y0 + 12}, {180, y0}, {220, y0 - 12}, {260, y0},
                {300, y0 + 12}, {340, y0}});
  };
  auto v = vague(30);
  gdi_plus_dessin_maillon_sur_spline(t.g(), 8, 9, v.data(), st.get());
  v = vague(70);
  gdi_plus_dessin_colier_sur_spline(t.g(), 10, 9, v.data(), st.get());
  v = vague(110);
  gdi_plus_dessin_rubalise_sur_spline(t.g(), 8, 9, v.data(), st.get());
  v = vague(150);
  gdi_plus_dessin_spline_avec_Empennage(t.g(), 8, 9, v.data(), st.get());
  v = vague(185);
  gdi_plus_dessin_Epaissir(t.g(), 8, 9, v.data(), st.get(), 15);
  v = vague(220);
  gdi_plus_dessin_ressort_sur_spline(t.g(), 14, 9, v.data(), st.get(), false);
  v = vague(260);
  gdi_plus_dessin_en_epine(t.g(), 8, 9, v.data(), st.get(), true);
  v = vague(290);
  gdi_plus_dessin_en_epine(t.g(), 6, 9, v.data(), st.get(), false);
  test_support::expect_golden(t.surface(), "model/u_effet_gdiplus", test_support::antialiased(24, 2, 360, 300));
}
