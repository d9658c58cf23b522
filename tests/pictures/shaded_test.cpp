// Shaded circle, bullet (with its tint), ball and help tip (with its highlight).

#include "tests/pictures/pictures_fixture.h"

namespace {

using Shaded = PicturesTest;

TEST_F(Shaded, PhongCircleFollowsItsHighlightRule) {
  const Capture c = capture(rozo_phong_circle);
  int blue = 0, near_rule = 0, within17 = 0;
  for (auto& kv : c) {
    const COLORREF v = kv.second;
    ASSERT_EQ(GetRValue(v), GetGValue(v));
    ASSERT_EQ(GetBValue(v), 255);
    blue += GetRValue(v) == 0;
    const double d = std::hypot(kv.first.first - 19.3, kv.first.second - 19.3);
    if (std::hypot(kv.first.first - 19.2, kv.first.second - 19.9) < 17) {
      ++within17;
      const double k = d < 13 ? 255 * (1 - d * d / 169) : 0;
      EXPECT_LE(std::abs(GetRValue(v) - k), 13) << kv.first.first << "," << kv.first.second;
      near_rule += std::abs(GetRValue(v) - k) <= 8;
    }
    if (d < 13 && GetRValue(v) > 0) {
      EXPECT_TRUE(kv.first.first >= 7 && kv.first.first <= 32 && kv.first.second >= 7 && kv.first.second <= 32);
    }
  }
  EXPECT_EQ(blue, 593);
  EXPECT_GE(near_rule, within17 - 22);
  EXPECT_EQ(c.at({19, 19}), 0x00FFFEFEu);
  std::vector<COLORREF> bottom;
  for (int x = 0; x < 40; ++x)
    if (c.count({x, 39})) bottom.push_back(c.at({x, 39}));
  ASSERT_EQ(bottom.size(), 10u);
  EXPECT_EQ(bottom.front(), 0x00FFD4D4u);
  EXPECT_EQ(bottom.back(), 0x00FFEEEEu);
  for (size_t i = 1; i < 9; ++i) EXPECT_EQ(bottom[i], 0x00FFB2B2u);
}

TEST_F(Shaded, BulletShapeAndItsTint) {
  const Capture base = capture([](HDC dc, int x, int y) { rozo_puce(dc, x, y, false, 0); });
  const int widths[12] = {0, 6, 8, 10, 12, 12, 12, 12, 12, 10, 7, 6};
  for (int y = 0; y < 12; ++y) {
    int n = 0;
    for (int x = 0; x < 12; ++x) n += base.count({x, y});
    EXPECT_EQ(n, widths[y]) << y;
  }
  EXPECT_TRUE(base.count({3, 10}) && base.count({9, 10}) && !base.count({2, 10}));
  int dark = 0;
  for (auto& kv : base) {
    const double h = hue_of(kv.second);
    EXPECT_TRUE(h >= 192.5 && h < 228.5) << h;  // 193 to 228 in whole degrees
    dark += lightness(kv.second) < 255;
  }
  EXPECT_EQ(dark, 54);
  // Its telling colours: greyish blue at the outer edge and pale lavender in
  // the top middle, the darkest of the navy band (no pixel darker), azure and
  // light sky blue below it, light blue in the bottom row's middle.
  EXPECT_EQ(base.at({1, 3}), 0x0094654Bu);
  EXPECT_EQ(base.at({5, 1}), 0x00E4C7BEu);
  EXPECT_EQ(base.at({5, 6}), 0x006F2101u);
  for (auto& kv : base) EXPECT_GE(lightness(kv.second), lightness(0x006F2101)) << kv.first.first << "," << kv.first.second;
  for (int y = 6; y <= 7; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_LT(lightness(base.at({x, y})), 255) << "the navy band, " << x << "," << y;
  EXPECT_EQ(base.at({5, 8}), 0x00EE9C20u);
  EXPECT_EQ(base.at({5, 10}), 0x00FFDC5Au);
  EXPECT_EQ(base.at({5, 11}), 0x00E8C36Du);
  EXPECT_LT(lightness(base.at({3, 11})), lightness(base.at({5, 11})));
  EXPECT_LT(lightness(base.at({8, 11})), lightness(base.at({5, 11})));
  // the colour argument is ignored without the tint
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_puce(dc, x, y, false, RGB(0, 255, 0)); }), base);
  // tinted: hue of the colour, own saturation, lightness raised to one half
  const COLORREF green = RGB(0, 255, 0);
  const Capture tinted = capture([&](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, green); });
  for (auto& kv : base) {
    double h, l, s;
    tcolorref_to_hls(kv.second, h, l, s);
    EXPECT_EQ(tinted.at(kv.first), Get_HLS_RGB(120, std::max(l, 0.5), s));
  }
  // same whole-degree hue, same pixels; greys, black and white tint like red
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, RGB(40, 200, 40)); }), tinted);
  const Capture red = capture([](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, RGB(255, 0, 0)); });
  for (COLORREF g : {RGB(128, 128, 128), RGB(0, 0, 0), RGB(255, 255, 255)})
    EXPECT_EQ(capture([&](HDC dc, int x, int y) { rozo_puce(dc, x, y, true, g); }), red);
  // any non-zero value of the switch is on
  const bool odd_true = static_cast<bool>(static_cast<unsigned char>(2));
  EXPECT_EQ(capture([&](HDC dc, int x, int y) { rozo_puce(dc, x, y, odd_true, green); }), tinted);
}

TEST_F(Shaded, BallGroovesAndCorner) {
  const Capture b = capture(rozo_boule);
  for (int x = 9; x <= 10; ++x)
    for (int y = 9; y <= 10; ++y) EXPECT_EQ(b.at({x, y}), 0x00010101u);
  EXPECT_EQ(b.at({14, 2}), 0x00010101u);
  EXPECT_EQ(b.at({14, 17}), 0x00000000u);
  EXPECT_EQ(b.at({19, 18}), 0x00FEFEFEu);
  EXPECT_EQ(b.at({19, 19}), 0x00FEFEFEu);
  for (int y : {9, 10}) EXPECT_TRUE(b.at({2, y}) == 0x00402020u || b.at({2, y}) == 0x00412121u);
  int r0 = 0, r19 = 0;
  for (int x = 0; x < 19; ++x) r0 += b.count({x, 0}), r19 += b.count({x, 19});  // column 19: the corner pixels
  EXPECT_EQ(r0, 8);
  EXPECT_EQ(r19, 8);
  for (int y = 6; y <= 13; ++y) EXPECT_TRUE(b.count({0, y}) && b.count({19, y})) << y;
  for (int y = 0; y < 20; ++y) EXPECT_EQ(b.count({0, y}), b.count({19, y}) || y >= 18 ? b.count({0, y}) : 0u) << y;
}

TEST_F(Shaded, HelpTipShapeAndHighlight) {
  const Capture tip = capture([](HDC dc, int x, int y) { rozo_help_twip(dc, x, y, false); });
  const int widths[14] = {6, 8, 10, 12, 14, 14, 14, 14, 14, 14, 12, 10, 8, 6};
  for (int y = 0; y < 14; ++y) {
    int n = 0;
    for (int x = 0; x < 14; ++x) n += tip.count({x, y}) && tip.count({13 - x, y}) && tip.count({x, 13 - y});
    EXPECT_EQ(n, widths[y]) << y;
  }
  for (Pos p : {Pos{6, 4}, Pos{7, 4}, Pos{8, 5}, Pos{9, 5}, Pos{6, 7}, Pos{7, 7}, Pos{6, 9}, Pos{7, 9}})
    EXPECT_EQ(tip.at(p), 0x00FFFFFEu);
  // The ring lit from the upper left: its outer pixels lightest at the top
  // (0x00DEDDDE) and darkest at the lower right (0x00686766), its inner ones
  // near white at the top left; the disc light blue at the upper left and
  // deeper blue at the lower right.
  int outer_low = 510, outer_high = 0;
  Pos low{}, high{};
  for (auto& kv : tip) {
    const int x = kv.first.first, y = kv.first.second;
    bool outer = false;
    for (Pos n : {Pos{x + 1, y}, Pos{x - 1, y}, Pos{x, y + 1}, Pos{x, y - 1}}) outer |= !tip.count(n);
    if (!outer) continue;
    const int l = lightness(kv.second);
    if (l < outer_low) outer_low = l, low = kv.first;
    if (l > outer_high) outer_high = l, high = kv.first;
  }
  EXPECT_EQ(tip.at(low), 0x00686766u);
  EXPECT_GT(low.first + low.second, 13) << "lower right";
  EXPECT_EQ(tip.at(high), 0x00DEDDDEu);
  EXPECT_LT(high.first + high.second, 13) << "upper left";
  EXPECT_EQ(tip.at({11, 2}), 0x00CBC8C5u);
  EXPECT_EQ(tip.at({3, 2}), 0x00F4F6F8u);
  EXPECT_EQ(tip.at({4, 2}), 0x00FEC68Fu);
  EXPECT_EQ(tip.at({9, 11}), 0x00DE8428u);
  EXPECT_EQ(tip.at({6, 5}), 0x00A87641u);
  const Capture lit = capture([](HDC dc, int x, int y) { rozo_help_twip(dc, x, y, true); });
  ASSERT_EQ(lit.size(), tip.size());
  for (auto& kv : tip) EXPECT_EQ(lit.at(kv.first), kv.second ^ 0x0000FF00u);
  EXPECT_EQ(lit.at({6, 4}), 0x00FF00FEu);
  EXPECT_EQ(lit.at({4, 2}), RGB(143, 57, 254));   // the light blue turned violet
  EXPECT_EQ(lit.at(low), RGB(102, 152, 104));     // the dark grey turned greenish
  // painting again without the highlight restores the base colours
  Canvas c(30, 30, kGroundA);
  rozo_help_twip(c.dc(), 5, 5, true);
  rozo_help_twip(c.dc(), 5, 5, false);
  for (auto& kv : tip) EXPECT_EQ(c.at(5 + kv.first.first, 5 + kv.first.second), kv.second);
}

}  // namespace
