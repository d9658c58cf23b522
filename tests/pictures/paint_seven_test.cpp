// Bubbles, the ribbon's options button and its hovered face, the copy-HTML icon.

#include "tests/pictures/pictures_fixture.h"

namespace {

using Seven = PicturesTest;

TEST_F(Seven, YellowBubbleIsTheRedOneByLightness) {
  const Capture red = capture(Rozo_bulle_rouge), yellow = capture(Rozo_bulle_Jaune);
  // First column of each row; the last is its mirror, 13 - x0. The rows lose 24 of the 196 pixels,
  // which leaves 172.
  const int x0[14] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) EXPECT_EQ(red.count({x, y}) == 1, x >= x0[y] && x <= 13 - x0[y]);
  for (auto& kv : red) {
    int s = lightness(kv.second);
    // An odd sum is raised to the next even one, and 510 is even, so the range holds. At (6, 0)
    // the red bubble's largest and smallest channels, 57 and 24, add up to 81, which becomes 82;
    // the yellow one's 60 and 22 add up to 82.
    s += s % 2;
    const COLORREF y = yellow.at(kv.first), want = Get_HLS_RGB(58, s / 510.0, 0.487);
    EXPECT_EQ(lightness(y), s);
    EXPECT_LE(max_channel_diff(y, want), 1);
  }
  EXPECT_EQ(red.at({6, 0}), 0x00181839u);
  EXPECT_EQ(red.at({6, 2}), 0x00BDBDFFu);
  EXPECT_EQ(red.at({3, 13}), 0x00B5BDCEu);
  EXPECT_EQ(yellow.at({6, 0}), 0x00163B3Cu);
  EXPECT_EQ(yellow.at({6, 2}), 0x00CDEEEFu);
  std::map<COLORREF, int> n;
  for (auto& kv : yellow) ++n[kv.second];
  EXPECT_EQ(n[0x005FC5C9], 11);
  // yellow over red replaces all 172 pixels and leaves the corners
  Canvas c(14, 14, kGroundA);
  Rozo_bulle_rouge(c.dc(), 0, 0);
  Rozo_bulle_Jaune(c.dc(), 0, 0);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) EXPECT_EQ(c.at(x, y), yellow.count({x, y}) ? yellow.at({x, y}) : kGroundA);
}

TEST_F(Seven, OptionsButtonDiscAndBlueField) {
  const Capture b = capture(Rozo_round_ribbon_option);
  for (int y = 0; y < 48; ++y) {
    // n equals the span from a to z when the row has no gap. In an empty row the starting values
    // stay and the span comes to -99, so that fails as well.
    int a = 99, z = -1, n = 0;
    for (int x = 0; x < 48; ++x)
      if (b.count({x, y})) a = std::min(a, x), z = std::max(z, x), ++n;
    EXPECT_EQ(n, z - a + 1) << y;  // one unbroken run
    EXPECT_EQ(a, 47 - z) << y;
    for (int x = 0; x < 48; ++x) EXPECT_EQ(b.count({x, y}), b.count({x, 47 - y}));
    if (y == 0 || y == 47) { EXPECT_EQ(std::make_pair(a, z), std::make_pair(17, 30)); }
    if (y >= 17 && y <= 30) { EXPECT_EQ(std::make_pair(a, z), std::make_pair(0, 47)); }
  }
  int pure = 0, tints = 0, greys = 0;
  for (auto& kv : b) {
    const COLORREF c = kv.second;
    if (c == 0x00FF0000) {
      ++pure;
      const int x = kv.first.first, y = kv.first.second;
      // These are four strips of 12 distinct positions, so the count of 48 below means that each
      // of them is pure blue.
      EXPECT_TRUE(((y == 1 || y == 46) && x >= 18 && x <= 29) || ((x == 1 || x == 46) && y >= 18 && y <= 29));
    }
    // The grey test comes first, so white, which also has equal red and green and blue 255, counts
    // as a grey.
    if (is_grey(c)) ++greys;
    else if (GetRValue(c) == GetGValue(c) && GetBValue(c) == 255 && c != 0x00FF0000) ++tints;
  }
  EXPECT_EQ(pure, 48);
  EXPECT_EQ(tints + pure, 1054);
  EXPECT_EQ(greys, 207);
  EXPECT_EQ(b.at({17, 0}), 0x00FFF5F5u);
  EXPECT_EQ(b.at({30, 0}), 0x00FFF5F5u);
  EXPECT_EQ(colours(b).size(), 733u);
  // 20.5 pixels from the centre the field is darker on the axes than on the diagonals.
  for (Pos p : {Pos{3, 23}, Pos{3, 24}, Pos{44, 23}, Pos{44, 24}, Pos{23, 3}, Pos{24, 3}, Pos{23, 44}, Pos{24, 44}})
    EXPECT_EQ(b.at(p), 0x00FF3F3Fu) << p.first << "," << p.second;
  // The same distance as the eight above: 14.5 * sqrt(2) and sqrt(20.5^2 + 0.5^2) are both 20.506.
  for (Pos p : {Pos{9, 9}, Pos{38, 38}, Pos{9, 38}, Pos{38, 9}}) EXPECT_EQ(b.at(p), 0x00FF6565u) << p.first << "," << p.second;
  // The star: greys from 0x002C2C2C, a mid-grey hub of pure greys 0x7B .. 0x9B
  // within 3 pixels of the centre.
  int darkest = 255, hub_low = 255, hub_high = 0;
  for (auto& kv : b) {
    const COLORREF c = kv.second;
    if (is_grey(c)) darkest = std::min(darkest, int(GetRValue(c)));
    if (std::hypot(kv.first.first + 0.5 - 24, kv.first.second + 0.5 - 24) > 3) continue;
    EXPECT_TRUE(is_grey(c)) << kv.first.first << "," << kv.first.second;
    hub_low = std::min(hub_low, int(GetRValue(c))), hub_high = std::max(hub_high, int(GetRValue(c)));
  }
  EXPECT_EQ(darkest, 0x2C);
  EXPECT_EQ(hub_low, 0x7B);
  EXPECT_EQ(hub_high, 0x9B);
  // Beyond the star's reach the blue field, its softened edge included, is
  // mirrored about both axes and both diagonals to within one unit of k.
  auto is_tint = [](COLORREF c) { return GetRValue(c) == GetGValue(c) && GetBValue(c) == 255; };
  int mirrored = 0;
  for (auto& kv : b) {
    const int x = kv.first.first, y = kv.first.second;
    if (std::hypot(x + 0.5 - 24, y + 0.5 - 24) < 18.5 || !is_tint(kv.second)) continue;
    // The mirrors are left-right, top-bottom and the two diagonals: (3, 10) goes to (44, 10), (3,
    // 37), (10, 3) and (37, 44).
    for (Pos m : {Pos{47 - x, y}, Pos{x, 47 - y}, Pos{y, x}, Pos{47 - y, 47 - x}}) {
      auto it = b.find(m);
      if (it == b.end()) continue;
      // A partner of another colour ends the test, as its red channel wouldn't be a k to compare.
      ASSERT_TRUE(is_tint(it->second)) << m.first << "," << m.second;
      EXPECT_LE(std::abs(int(GetRValue(it->second)) - int(GetRValue(kv.second))), 1)
          << x << "," << y << " against " << m.first << "," << m.second;
      ++mirrored;
    }
  }
  // Without this the loop would also pass if it had compared nothing.
  EXPECT_GT(mirrored, 0);
}

TEST_F(Seven, HoveredButtonIsTheComplementWithoutTheRim) {
  const Capture b = capture(Rozo_round_ribbon_option), h = capture(Rozo_round_ruban_clair);
  int rim = 0;
  for (auto& kv : b) {
    auto it = h.find(kv.first);
    if (it == h.end()) { ++rim; continue; }
    // XOR with 0x00FFFFFF replaces each channel v by 255 - v, so pure blue 0x00FF0000 becomes
    // yellow, 0x0000FFFF.
    EXPECT_EQ(it->second, kv.second ^ 0x00FFFFFFu);
  }
  // The button's 1884 pixels less the 1740 of the hovered face.
  EXPECT_EQ(rim, 144);
  EXPECT_EQ(colours(h).size(), 722u);
  // The loop above finds the button's pixels that the face lacks; this one makes sure the face has
  // none of its own.
  for (auto& kv : h) EXPECT_TRUE(b.count(kv.first));
  // painted over the button without a new ground: the disc complemented, the rim kept
  Canvas c(48, 48, kGroundA);
  Rozo_round_ribbon_option(c.dc(), 0, 0);
  Rozo_round_ruban_clair(c.dc(), 0, 0);
  for (auto& kv : b) EXPECT_EQ(c.at(kv.first.first, kv.first.second), h.count(kv.first) ? h.at(kv.first) : kv.second);
}

TEST_F(Seven, CopyHtmlClipboard) {
  // One string per row and one character per column; a dot is a pixel that must stay unpainted.
  const char* const rows[14] = {"BBBBBKKKK.....", "BKKKKKYYKKKKK.", "K...KYKKYK...K", "K..KBBBBBBK..K",
                                "K..KKKKKKKK..K", "K............K", "K...N....N...K", "K..NNNNNNNN..K",
                                "K...N....N...K", "K...N....N...K", "K...N....N...K", "K..NNNNNNNN..K",
                                "K...N....N...K", ".KKKKKKKKKKKKK"};
  const Capture c = capture(Paint_icone_Copier_html);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      const char k = rows[y][x];
      if (k == '.') { EXPECT_FALSE(c.count({x, y})) << x << "," << y; continue; }
      const COLORREF want = k == 'K' ? 0x00000000 : k == 'N' ? 0x00400000 : k == 'B' ? 0x00D8E9EC : 0x0000FFFF;
      EXPECT_EQ(c.at({x, y}), want) << x << "," << y;
    }
}

}  // namespace
