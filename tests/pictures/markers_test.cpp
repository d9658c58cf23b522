// Plus flag, trace-list markers, line-end faces and the three eyes.

#include "tests/pictures/pictures_fixture.h"

namespace {

using Markers = PicturesTest;

TEST_F(Markers, PlusFlagLeavesItsInsideToTheBar) {
  // The ground is red and the flag's ink is blue: a COLORREF is 0x00BBGGRR, so 0x00FF0000 is pure
  // blue.
  Canvas c(20, 20, RGB(255, 0, 0));
  rozo_plus_flag(c.dc(), 0, 0);
  int red = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool ink = x == 0 || x == 15 || y == 0 || y == 15 || (y == 7 && x >= 3 && x <= 11) || (x == 7 && y >= 3 && y <= 11);
      EXPECT_EQ(c.at(x, y), ink ? 0x00FF0000u : RGB(255, 0, 0)) << x << "," << y;
      red += !ink;
    }
  // The frame has 60 pixels and the plus 9 + 9 - 1 = 17, so 77 of the 256 are ink and 179 keep the
  // ground.
  EXPECT_EQ(red, 179);
}

TEST_F(Markers, TraceListMarkers) {
  const Capture arrow = capture(rozo_execute_arrow);
  int white = 0;
  for (auto& kv : arrow) {
    ASSERT_EQ(GetBValue(kv.second), 255);
    ASSERT_EQ(GetRValue(kv.second), GetGValue(kv.second));
    white += kv.second == 0x00FFFFFF;
  }
  EXPECT_EQ(white, 70);
  EXPECT_EQ(arrow.at({6, 1}), 0x00FF0202u);
  EXPECT_EQ(arrow.at({6, 2}), 0x00FF0202u);
  EXPECT_EQ(arrow.at({12, 5}), 0x00FF7676u);
  for (int y = 3; y <= 7; ++y) EXPECT_LE(GetRValue(arrow.at({0, y})), 74);

  const Capture bang = capture(rozo_initiate_bitmap);
  // The mark has 21 pixels, 18 from the loops and 3 listed here. The other 34 of the 55 are
  // ground, and (2, 9), the gap above the dot, is among them.
  std::set<Pos> mark{{2, 1}, {2, 8}, {2, 10}};
  for (int y = 2; y <= 7; ++y)
    for (int x = 1; x <= 3; ++x) mark.insert({x, y});
  int ground_white = 0;
  for (auto& kv : bang) {
    if (mark.count(kv.first)) { EXPECT_EQ(kv.second, 0x00FF00FFu); continue; }
    ground_white += kv.second == 0x00FFFFFF;
    EXPECT_TRUE(GetBValue(kv.second) == 255 && GetRValue(kv.second) == GetGValue(kv.second) && GetRValue(kv.second) >= 246);
  }
  EXPECT_EQ(ground_white, 18);

  const Capture door = capture(rozo_close_bitmap);
  std::map<COLORREF, int> n;
  for (auto& kv : door) ++n[kv.second];
  EXPECT_EQ(n[0x00000000], 42);
  EXPECT_EQ(n[0x0000FFFF], 39);
  EXPECT_EQ(n[0x00FF0000], 4);
  // The count of 4 above makes these the door's only blue pixels, a diamond around the unpainted
  // (8, 7).
  for (Pos p : {Pos{8, 6}, Pos{7, 7}, Pos{9, 7}, Pos{8, 8}}) EXPECT_EQ(door.at(p), 0x00FF0000u);
  for (Pos p : {Pos{8, 7}, Pos{1, 1}, Pos{2, 1}, Pos{10, 0}, Pos{10, 1}}) EXPECT_FALSE(door.count(p));
  for (int y = 0; y <= 12; ++y) EXPECT_EQ(door.at({0, y}), 0u);
  for (int x = 3; x <= 6; ++x) EXPECT_EQ(door.at({x, 1}), 0u);
}

TEST_F(Markers, RoundAndSquareCarryOneRadialRamp) {
  const Capture round = capture(rozo_round), square = capture(rozo_square);
  std::set<int> levels;
  // These are the 32 values of a 5-bit channel widened to 8 bits: n = 18 gives 144 + 4 = 148 and n
  // = 31 gives 248 + 7 = 255.
  for (int n = 0; n < 32; ++n) levels.insert(8 * n + n / 4);
  int white = 0, darkened = 0, greenest = 0;
  for (auto& kv : round) {
    const COLORREF c = kv.second;
    for (int ch : {GetRValue(c), GetGValue(c), GetBValue(c)}) EXPECT_TRUE(levels.count(ch)) << ch;
    if (c == 0x00FFFFFF) { ++white; continue; }
    // The order of the cases matters: white is already gone, darkened pixels leave here, and what
    // remains is the magenta ramp, the part compared with the square and with the distance
    // formula.
    if (GetRValue(c) < 255) {  // the darkened steps of the outline
      ++darkened;
      EXPECT_EQ(GetRValue(c), GetBValue(c));
      EXPECT_TRUE(GetRValue(c) >= 214 && GetRValue(c) <= 247) << std::hex << c;
      EXPECT_TRUE(GetGValue(c) == 148 || GetGValue(c) == 156) << std::hex << c;
      continue;
    }
    EXPECT_LE(std::abs(GetGValue(c) - GetRValue(square.at(kv.first))), 9);
    // magenta, green growing 17.5 levels a pixel from about (9.55, 9.15), to 156 at the rim
    EXPECT_EQ(GetBValue(c), 255);
    // At (9, 9) the distance is 0.57, which gives about 10 against a painted green of 8.
    const double g = 17.5 * std::hypot(kv.first.first - 9.55, kv.first.second - 9.15);
    EXPECT_LE(std::abs(GetGValue(c) - g), 6.0) << kv.first.first << "," << kv.first.second;
    greenest = std::max(greenest, int(GetGValue(c)));
  }
  EXPECT_EQ(white, 138);
  EXPECT_EQ(darkened, 13);
  EXPECT_EQ(greenest, 156);
  EXPECT_EQ(colours(round).size(), 26u);
  for (int i = 0; i < 20; ++i)
    for (Pos p : {Pos{i, 0}, Pos{i, 19}, Pos{0, i}, Pos{19, i}}) EXPECT_EQ(round.at(p), 0x00FFFFFFu);
  EXPECT_EQ(round.at({9, 9}), 0x00FF08FFu);
  EXPECT_EQ(round.at({6, 1}), 0x00D694D6u);
  for (auto& kv : square) {
    // At (0, 0) the distance is 13.51 and k is 239, the painted 0xEF.
    const double k = 17.7 * std::hypot(kv.first.first - 9.75, kv.first.second - 9.35);
    EXPECT_EQ(GetBValue(kv.second), 255);
    EXPECT_LE(std::abs(GetRValue(kv.second) - k), 2.0);
  }
  EXPECT_EQ(square.at({10, 9}), 0x00FF0909u);
  EXPECT_EQ(square.at({0, 0}), 0x00FFEFEFu);
  EXPECT_EQ(square.at({19, 19}), 0x00FFECECu);
}

TEST_F(Markers, ThreeEyesAreOneLensInThreeColours) {
  const Capture blue = capture(rozo_an_eye), grey = capture(rozo_an_eye_gris), orange = capture(rozo_eyes_orange);
  const int widths[19] = {10, 12, 14, 16, 16, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 16, 16, 14, 12};
  for (int y = 0; y < 19; ++y) {
    // Rows are centred on the 18 columns: a width of 10 starts at column 4 and ends at 13. The
    // widths add up to 306, the pixel count of each eye.
    const int x0 = 9 - widths[y] / 2;
    for (int x = 0; x < 18; ++x) EXPECT_EQ(blue.count({x, y}) == 1, x >= x0 && x < x0 + widths[y]);
  }
  // k runs from 0, the eye's base colour, to 255, white. For the orange eye's red at (8, 9), k =
  // 0xFD gives 228 + 27 * 253 / 255 = 254.8, against 255 painted.
  auto rule = [](int base, int k) { return base + (255 - base) * (k / 255.0); };
  for (auto& kv : blue) {
    // The blue eye's red channel serves as k for the other two, whose pixels must be present
    // wherever the blue eye has one.
    const int k = GetRValue(kv.second);
    EXPECT_LE(max_channel_diff(kv.second, blue.at({17 - kv.first.first, kv.first.second})), 2);
    const COLORREF g = grey.at(kv.first), o = orange.at(kv.first);
    EXPECT_LE(std::abs(GetRValue(g) - rule(28, k)), 1.0);
    EXPECT_TRUE(is_grey(g));
    EXPECT_LE(std::abs(GetRValue(o) - rule(228, k)), 1.0);
    EXPECT_LE(std::abs(GetGValue(o) - rule(117, k)), 1.0);
    EXPECT_LE(std::abs(GetBValue(o) - rule(28, k)), 1.0);
  }
  EXPECT_EQ(blue.at({8, 9}), 0x00FFFDFDu);
  EXPECT_EQ(grey.at({9, 9}), 0x00FDFDFDu);
  EXPECT_EQ(orange.at({8, 9}), 0x00FDFEFFu);
  int nb = 0, ng = 0, no = 0;
  for (auto& kv : blue) nb += kv.second == 0x00FF0000;
  for (auto& kv : grey) ng += kv.second == 0x001C1C1C;
  for (auto& kv : orange) no += kv.second == 0x001C75E4;
  EXPECT_EQ(nb, 60);
  EXPECT_EQ(ng, 64);
  EXPECT_EQ(no, 64);
}

}  // namespace
