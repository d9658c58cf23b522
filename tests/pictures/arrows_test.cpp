// Arrows, zoom discs and the open eye.

#include "tests/pictures/pictures_fixture.h"

namespace {

using Glyphs = PicturesTest;

// The arrow is pinned in two passes: first which pixels are painted, then their colours. A capture
// is looked up by position relative to the picture's origin, and a position without an entry
// counts as unpainted.
TEST_F(Glyphs, LeftArrowShapeAndShaftShading) {
  const Capture left = capture(rozo_left_arrow);
  // Leftmost painted column of the head in each row. Row 0 is painted from column 6 to 8; row 8
  // starts at column 0 and runs through the shaft, which fills rows 4 to 13 from column 9 to 19.
  const int first[18] = {6, 5, 4, 3, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 3, 4, 5, 6};
  // Lightness of shaft rows 4 to 13 on a scale of 0 to 510, where white is 510. Row 8 holds 376,
  // the sum of the largest and smallest channels of 0x00B891E7 (231 + 145).
  const int shaft[10] = {410, 334, 342, 358, 376, 390, 406, 424, 386, 410};
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool in = (x >= first[y] && x <= 8) || (y >= 4 && y <= 13 && x >= 9);
      ASSERT_EQ(left.count({x, y}) == 1, in) << x << "," << y;
    }
  for (int y = 4; y <= 13; ++y)
    for (int x = 9; x <= 17; ++x) {
      EXPECT_EQ(lightness(left.at({x, y})), shaft[y - 4]);
      // Each shaft row is one flat colour, so column 9 can stand for the whole row. Columns 18 and
      // 19 are left out of this check.
      EXPECT_EQ(left.at({x, y}), left.at({9, y}));
    }
  int darkest = 510, lightest = 0;
  std::map<COLORREF, int> use;
  for (auto& kv : left) {
    darkest = std::min(darkest, lightness(kv.second)), lightest = std::max(lightest, lightness(kv.second));
    ++use[kv.second];
    const double h = hue_of(kv.second);
    EXPECT_TRUE(h >= 330 && h <= 335) << h;
  }
  EXPECT_EQ(darkest, 290);
  EXPECT_EQ(use[0x00B891E7], 20);
  // No colour covers more than 20 pixels, so the count of 20 above is also the maximum.
  for (auto& kv : use) EXPECT_LE(kv.second, 20);
  for (COLORREF c : {0x00CAADEDu, 0x008A4BD7u, 0x00FDFBFFu}) EXPECT_TRUE(use.count(c)) << std::hex << c;
}

// Colours change between the arrows but lightness must not, so shape and shading can be checked
// pixel by pixel against the left arrow.
TEST_F(Glyphs, UpAndDownArrowsAreTheLeftArrowTurnedWithItsLightness) {
  const Capture left = capture(rozo_left_arrow), up = capture(rozo_upper_arrow), down = capture(rozo_lower_arrow);
  std::map<COLORREF, COLORREF> to_up, to_down;
  for (auto& kv : left) {
    const int dx = kv.first.first, dy = kv.first.second;
    // The left arrow's 20 by 18 box becomes 18 by 20. Its tip pixel (0, 8) lands on (9, 0) in the
    // upper arrow and on (9, 19) in the lower one. at() throws on a missing position, so a hole in
    // either turned arrow fails the test too.
    const COLORREF u = up.at({17 - dy, dx}), d = down.at({17 - dy, 19 - dx});
    EXPECT_EQ(lightness(u), lightness(kv.second));
    EXPECT_EQ(lightness(d), lightness(kv.second));
    // With green equal to blue the lower arrow can only be a tint or shade on the red axis, which
    // is why it needs no hue range.
    EXPECT_EQ(GetGValue(d), GetBValue(d));
    // emplace keeps an entry that already exists and returns it, so this fails as soon as a left
    // colour met earlier turns into a second colour. The finished maps are read again below.
    EXPECT_TRUE(to_up.emplace(kv.second, u).first->second == u);  // one colour maps to one colour
    EXPECT_TRUE(to_down.emplace(kv.second, d).first->second == d);
    const double h = hue_of(u);
    EXPECT_TRUE(h >= 150 && h <= 156) << h;
  }
  EXPECT_EQ(colours(up).size(), 54u);
  // Worked case: 0x00B891E7 has extremes 231 and 145, and 0x00C0DD9B has 221 and 155. Both add up
  // to 376, so the hue changes and the lightness stays.
  EXPECT_EQ(to_up[0x00B891E7], 0x00C0DD9Bu);
  EXPECT_EQ(to_down[0x00B891E7], 0x009595E3u);
  EXPECT_EQ(to_up[0x008A4BD7], 0x0098C75Bu);
  EXPECT_EQ(to_down[0x008A4BD7], 0x005252D0u);
}

TEST_F(Glyphs, RightArrowMirrorsTheLeftWithABlueOutline) {
  const Capture left = capture(rozo_left_arrow), right = capture(rozo_right_arrow);
  for (auto& kv : left) {
    // Columns mirror as 19 - x, so the left tip at column 0 meets the right tip at column 19.
    const COLORREF r = right.at({19 - kv.first.first, kv.first.second});
    const int d = lightness(kv.second) - lightness(r);
    // The right arrow may be darker by one step out of 510, but never lighter.
    EXPECT_TRUE(d == 0 || d == 1) << kv.first.first << "," << kv.first.second;
  }
  // These two pixels mirror (2, 4) and (2, 13), which lie one column outside the left arrow, whose
  // rows 4 and 13 begin at column 3. The loop above never visits them.
  EXPECT_EQ(right.at({17, 4}), 0x00FFFEFEu);
  EXPECT_EQ(right.at({17, 13}), 0x00FFFEFEu);
  // Shaft fill for rows 6 to 11. COLORREF is 0x00BBGGRR, so the red in the low byte climbs from 87
  // to 168 while green stays at 255, and the fill pales downwards.
  const COLORREF aqua[6] = {0x00E2FF57, 0x00E5FF67, 0x00E8FF78, 0x00EBFF87, 0x00EDFF97, 0x00F0FFA8};
  for (int x = 2; x <= 10; ++x) {
    for (int y = 6; y <= 11; ++y) EXPECT_EQ(right.at({x, y}), aqua[y - 6]);
    EXPECT_EQ(right.at({x, 5}), 0x00D7C477u);
    EXPECT_EQ(right.at({x, 12}), 0x00DFC2A3u);
    // Red and green are equal below a full blue, which gives the outline a pure blue hue.
    EXPECT_EQ(right.at({x, 4}), 0x00FF9B9Bu);
  }
  for (int y = 6; y <= 11; ++y) EXPECT_EQ(right.at({0, y}), 0x00FF7E7Eu);
  EXPECT_EQ(right.at({0, 4}), 0x00FFCECEu);
  EXPECT_EQ(right.at({19, 8}), 0x00FF8080u);
  EXPECT_EQ(right.at({19, 7}), 0x00FFE5E5u);
  EXPECT_EQ(right.at({11, 0}), 0x00FFCACAu);
  EXPECT_EQ(right.at({11, 2}), 0x00FF9999u);
}

TEST_F(Glyphs, PressedArrowButtonMovesOnePixel) {
  Canvas up(24, 24, kGroundA), pressed(24, 24, kGroundA);
  rozo_upper_arrow(up.dc(), 0, 0);
  rozo_upper_arrow(pressed.dc(), 1, 1);
  // The loops stop at 22 because the pressed copy is read one pixel further on, and 23 is the last
  // index of the canvas.
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 23; ++x) ASSERT_EQ(up.at(x, y), pressed.at(x + 1, y + 1));
  // Row 0 must keep the ground: painting at (1, 1) may not spill above its origin.
  for (int x = 0; x < 24; ++x) EXPECT_EQ(pressed.at(x, 0), kGroundA);
}

TEST_F(Glyphs, ZoomDiscs) {
  // flat is a colour whose exact pixel count is pinned; full_from to full_to are the rows painted
  // across all 18 columns.
  struct Disc { void (*paint)(HDC, int, int); COLORREF flat; int flat_count; int full_from, full_to; };
  const Disc discs[3] = {{rozo_zoom_plus, 0x000673F9, 97, 7, 10}, {rozo_zoom_moins, 0x0089C937, 108, 7, 10},
                         {rozo_zoom_choose, 0x00C13E9E, 112, 5, 12}};
  for (const Disc& d : discs) {
    const Capture cap = capture(d.paint);
    int flat = 0;
    for (auto& kv : cap) flat += kv.second == d.flat;
    EXPECT_EQ(flat, d.flat_count);
    for (int y = d.full_from; y <= d.full_to; ++y)
      for (int x = 0; x < 18; ++x) EXPECT_TRUE(cap.count({x, y})) << x << "," << y;
    // Full width on those rows only.
    for (int y : {d.full_from - 1, d.full_to + 1}) {
      int n = 0;
      for (int x = 0; x < 18; ++x) n += int(cap.count({x, y}));
      EXPECT_LT(n, 18) << "row " << y;
    }
    // Row 18 is empty, so no disc is taller than 18 rows.
    for (int x = 0; x < 18; ++x) EXPECT_FALSE(cap.count({x, 18}));
  }
  const Capture plus = capture(rozo_zoom_plus);
  // Counts the painted pixels of row y, whatever their colour.
  auto largeur = [&plus](int y) {
    int n = 0;
    for (int x = 0; x < 18; ++x) n += int(plus.count({x, y}));
    return n;
  };
  // Rows 1 .. 17 about the middle row 9.
  int dessus = 0, dessous = 0;
  // Pairs rows 8 and 10, 7 and 11, and so on to 1 and 17. The middle row belongs to neither sum.
  for (int k = 1; k <= 8; ++k) {
    dessus += largeur(9 - k);
    dessous += largeur(9 + k);
  }
  EXPECT_LT(dessous, dessus) << "a little narrower below its middle than above";
  for (int x = 0; x < 18; ++x) EXPECT_FALSE(plus.count({x, 0}));
  EXPECT_EQ(plus.at({9, 9}), 0x00FEF6F2u);
  EXPECT_EQ(plus.at({4, 9}), 0x00FBBD9Eu);
  EXPECT_EQ(plus.at({14, 9}), 0x00E7A88Bu);
  EXPECT_EQ(plus.at({9, 4}), 0x00E4AE96u);
  EXPECT_EQ(plus.at({9, 14}), 0x00DCA288u);
  // the minus disc: every hue 150..156, mirrored top to bottom but for 14 pixels
  const Capture minus = capture(rozo_zoom_moins);
  int unmirrored = 0;
  for (auto& kv : minus) {
    const double h = hue_of(kv.second);
    EXPECT_TRUE(h >= 150 && h <= 156) << h;
    auto m = minus.find({kv.first.first, 17 - kv.first.second});
    // Rows mirror as 17 - y, so no pixel is its own partner. Two painted partners that differ are
    // each counted, adding 2 to the total; a pixel without a partner adds 1.
    unmirrored += m == minus.end() || m->second != kv.second;
  }
  EXPECT_EQ(unmirrored, 14);
  // the question-mark disc: outline symmetric both ways, its blue and its dot
  const Capture choose = capture(rozo_zoom_choose);
  int blue = 0;
  COLORREF darkest = 0x00FFFFFF;
  for (auto& kv : choose) {
    // Only the outline has to be symmetric here; the colours of mirrored pixels are not compared.
    EXPECT_TRUE(choose.count({17 - kv.first.first, kv.first.second}));
    EXPECT_TRUE(choose.count({kv.first.first, 17 - kv.first.second}));
    blue += kv.second == 0x00F5580A;
    if (lightness(kv.second) < lightness(darkest)) darkest = kv.second;
  }
  EXPECT_EQ(blue, 7);
  EXPECT_EQ(darkest, 0x00E95409u);
  // three discs in a row at 6, 28 and 50: four free columns between them
  Canvas row(80, 24, kGroundA);
  // Each disc is 18 wide, so they cover columns 6 to 23, 28 to 45 and 50 to 67, leaving 24 to 27
  // and 46 to 49 as ground.
  rozo_zoom_plus(row.dc(), 6, 2), rozo_zoom_moins(row.dc(), 28, 2), rozo_zoom_choose(row.dc(), 50, 2);
  for (int x : {24, 25, 26, 27, 46, 47, 48, 49})
    for (int y = 0; y < 24; ++y) EXPECT_EQ(row.at(x, y), kGroundA);
}

TEST_F(Glyphs, OpenEyeOutlineHueWheelAndHalo) {
  const Capture eye = capture(rozo_open_eyes);
  auto span = [&](int y) {
    // Start values outside the picture: an empty row would come back as (99, -1), which matches
    // none of the expected spans.
    int a = 99, b = -1;
    for (int x = 0; x < 50; ++x)
      if (eye.count({x, y})) a = std::min(a, x), b = std::max(b, x);
    return std::make_pair(a, b);
  };
  for (int y = 10; y <= 14; ++y) EXPECT_EQ(span(y), std::make_pair(0, 49));
  EXPECT_EQ(span(0), std::make_pair(15, 36));
  EXPECT_EQ(span(24), std::make_pair(15, 36));
  for (int y = 0; y < 25; ++y) EXPECT_EQ(span(y), span(24 - y));
  int coloured = 0, pure = 0;
  for (auto& kv : eye) {
    const COLORREF c = kv.second;
    if (is_grey(c)) {
      EXPECT_GE(GetRValue(c), 12);
      continue;
    }
    ++coloured;
    const int mx = std::max({GetRValue(c), GetGValue(c), GetBValue(c)}), mn = std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
    // Hue is checked only on nearly saturated pixels, 270 of the 338 coloured ones. Blended pixels
    // are counted but their hue is left alone.
    if (mx < 240 || mn > 15) continue;
    ++pure;
    // hue = 180 + direction from (24, 14), counter-clockwise on the screen
    const double dir = std::atan2(-(kv.first.second - 14.0), kv.first.first - 24.0) * 180 / M_PI;
    // Adding 720 keeps the argument of fmod positive. The next line folds the result to the
    // shorter way round the wheel, so 350 degrees apart counts as 10.
    double diff = std::fmod(hue_of(c) - (180 + dir) + 720, 360.0);
    if (diff > 180) diff = 360 - diff;
    EXPECT_LT(diff, 12) << kv.first.first << "," << kv.first.second;
  }
  EXPECT_EQ(coloured, 338);
  EXPECT_EQ(pure, 270);
  // Along row 12 the colour fills columns 8 to 41 exactly, which leaves eight halo pixels on each
  // side.
  for (int x = 0; x < 50; ++x) EXPECT_EQ(!is_grey(eye.at({x, 12})) && eye.count({x, 12}), x >= 8 && x <= 41) << x;
  // the halo: dark next to the ellipse, light at the outline
  EXPECT_LE(GetRValue(eye.at({7, 12})), 52);
  EXPECT_GE(GetRValue(eye.at({0, 12})), 237);
  EXPECT_GE(GetRValue(eye.at({25, 0})), 237);
  // Every grey beside the ellipse lies in 12 .. 52, both ends reached; every
  // grey on the outline in 237 .. 254.
  int near_low = 255, near_high = 0, greys = 0;
  for (auto& kv : eye) {
    if (!is_grey(kv.second)) continue;
    ++greys;
    const int x = kv.first.first, y = kv.first.second, g = GetRValue(kv.second);
    bool beside = false, edge = false;
    // Only the four direct neighbours count, not the diagonals. A neighbour beyond the picture has
    // no entry and so marks an edge as well.
    for (Pos n : {Pos{x + 1, y}, Pos{x - 1, y}, Pos{x, y + 1}, Pos{x, y - 1}}) {
      auto it = eye.find(n);
      if (it == eye.end()) edge = true;
      else if (!is_grey(it->second)) beside = true;
    }
    if (beside) near_low = std::min(near_low, g), near_high = std::max(near_high, g);
    if (edge) {
      EXPECT_GE(g, 237) << x << "," << y;
      EXPECT_LE(g, 254) << x << "," << y;
    }
  }
  // Together with the 338 coloured pixels this fixes the eye at 1064 painted pixels.
  EXPECT_EQ(greys, 726);
  EXPECT_EQ(near_low, 12);
  EXPECT_EQ(near_high, 52);
  // Outward from the ellipse the halo lightens by about 30 a pixel along the
  // long axis (row 12) and about 39 along the short one (column 24).
  EXPECT_NEAR((GetRValue(eye.at({0, 12})) - GetRValue(eye.at({7, 12}))) / 7.0, 30, 3);
  EXPECT_NEAR((GetRValue(eye.at({49, 12})) - GetRValue(eye.at({42, 12}))) / 7.0, 30, 3);
  EXPECT_NEAR((GetRValue(eye.at({24, 0})) - GetRValue(eye.at({24, 5}))) / 5.0, 39, 3);
  EXPECT_NEAR((GetRValue(eye.at({24, 24})) - GetRValue(eye.at({24, 19}))) / 5.0, 39, 3);
}

}  // namespace
