// The four 50 x 50 cycle illustrations.

#include <algorithm>  // min
#include <vector>

#include "tests/pictures/pictures_fixture.h"

namespace {

using Illustrations = PicturesTest;

// A capture maps an (x, y) position to the colour painted there, and an unpainted position has no
// entry. So count() asks whether a pixel was painted, and at() throws, failing the test, where one
// is missing.
TEST_F(Illustrations, WheelRimSpokesAndHub) {
  const Capture w = capture(rozo_cycle_animation);
  for (auto& kv : w) {
    EXPECT_TRUE(is_grey(kv.second));
    EXPECT_NE(kv.second, RGB(255, 255, 255));
  }
  EXPECT_FALSE(w.count({0, 0}));
  EXPECT_EQ(w.at({24, 25}), 0x00010101u);
  EXPECT_EQ(w.at({24, 24}), 0x00020202u);
  EXPECT_EQ(w.at({10, 24}), 0x00949494u);
  EXPECT_EQ(w.at({24, 10}), 0x00AEAEAEu);
  // The horizontal spoke fills rows 24 and 25 because the centre's y, 25, is the boundary between
  // them. Columns 17 to 31 are left out, as the greys change towards the hub: (24, 24) is 0x02.
  for (int x = 2; x <= 46; ++x)
    if (x <= 16 || x >= 32) {
      EXPECT_EQ(w.at({x, 24}), 0x00949494u);
      EXPECT_EQ(w.at({x, 25}), 0x00949494u);
    }
  for (int y = 2; y <= 47; ++y)
    if (y <= 16 || y >= 33) { EXPECT_EQ(w.at({24, y}), 0x00AEAEAEu); }
  auto painted_rows = [&](int x) { std::set<int> s; for (int y = 0; y < 50; ++y) if (w.count({x, y})) s.insert(y); return s; };
  auto painted_cols = [&](int y) { std::set<int> s; for (int x = 0; x < 50; ++x) if (w.count({x, y})) s.insert(x); return s; };
  auto range = [](int a, int b) { std::set<int> s; for (int i = a; i <= b; ++i) s.insert(i); return s; };
  // Comparing whole sets checks the gaps as well as the ends: a hole in the run from 15 to 34
  // fails just as a wrong first or last row does.
  EXPECT_EQ(painted_rows(0), range(15, 34));
  EXPECT_EQ(painted_rows(48), range(16, 33));
  EXPECT_EQ(painted_rows(49), range(19, 30));
  EXPECT_EQ(painted_cols(0), range(16, 32));
  EXPECT_EQ(painted_cols(49), range(16, 32));
  for (int y = 19; y <= 30; ++y) EXPECT_GE(GetRValue(w.at({49, y})), 0xE1);
  // every pixel nearer than 10 to the centre (24.5, 25) is painted
  int wedge = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      const double d = std::hypot(x + 0.5 - 24.5, y + 0.5 - 25.0);
      if (d < 10) { EXPECT_TRUE(w.count({x, y})) << x << "," << y; }
      if (d < 22.5 && !w.count({x, y})) ++wedge;
    }
  EXPECT_EQ(wedge, 517);
  // its own mirror image top to bottom, but for two fringe pixels and small grey differences
  int paired = 0, equal = 0;
  for (auto& kv : w) {
    // Mirroring about y = 25 sends row y to row 49 - y, for example row 10 to row 39. No row is
    // its own mirror, so a pair is counted from both ends: 1490 means 745 pairs.
    auto m = w.find({kv.first.first, 49 - kv.first.second});
    if (m == w.end()) continue;
    ++paired;
    equal += m->second == kv.second;
    EXPECT_LE(max_channel_diff(m->second, kv.second), 14);
  }
  EXPECT_EQ(paired, 1490);
  EXPECT_EQ(equal, 1108);
  // The rim at the ends of the horizontal diameter, and its darkest grey
  // (beyond the spokes' reach of the hub).
  EXPECT_EQ(w.at({0, 24}), 0x002B2B2Bu);
  EXPECT_EQ(w.at({0, 25}), 0x002B2B2Bu);
  EXPECT_EQ(w.at({48, 24}), 0x00515151u);
  EXPECT_EQ(w.at({48, 25}), 0x00515151u);
  int rim_darkest = 255;
  for (auto& kv : w)
    if (std::hypot(kv.first.first + 0.5 - 24.5, kv.first.second + 0.5 - 25.0) > 21.5)
      rim_darkest = std::min(rim_darkest, int(GetRValue(kv.second)));
  EXPECT_EQ(rim_darkest, 0x25);
  // The hub: the mean grey of the painted pixels at each distance (rounded
  // to the pixel) climbs by about 25 levels a pixel to about 0x96 at 6,
  // then levels off.
  std::map<int, std::pair<int, int>> ring;  // distance: sum, count
  for (auto& kv : w) {
    const int k = int(std::hypot(kv.first.first + 0.5 - 24.5, kv.first.second + 0.5 - 25.0) + 0.5);
    ring[k].first += GetRValue(kv.second);
    ++ring[k].second;
  }
  auto mean = [&ring](int k) { return double(ring[k].first) / ring[k].second; };
  for (int k = 2; k <= 6; ++k) EXPECT_NEAR(mean(k) - mean(k - 1), 25, 10) << "distance " << k;
  EXPECT_NEAR(mean(6), 0x96, 8);
  for (int k = 7; k <= 9; ++k) EXPECT_NEAR(mean(k), mean(6), 8) << "distance " << k;
  // The twenty thin spokes: each one's darkest pixel between the hub and the
  // rim is between 0x48 and 0x7C, darker than the flat pairs.
  for (int a = 15; a < 360; a += 15) {
    if (a % 90 == 0) continue;
    const double t = a * M_PI / 180;
    int darkest = 255;
    for (auto& kv : w) {
      // Rows grow downwards, so dy is negated to make angles grow anticlockwise from the right.
      const double dx = kv.first.first + 0.5 - 24.5, dy = -(kv.first.second + 0.5 - 25.0);
      const double d = std::hypot(dx, dy), b = std::atan2(dy, dx) - t;
      // cos(b) > 0 keeps the pixel on the spoke's side of the centre, and |sin(b)| * d is its
      // distance from the spoke's line. At d = 20 an angle 2 degrees off gives 0.70 and is kept; 3
      // degrees gives 1.05 and is not.
      if (d >= 10 && d < 21 && std::cos(b) > 0 && std::abs(std::sin(b)) * d < 1.0)
        darkest = std::min(darkest, int(GetRValue(kv.second)));
    }
    EXPECT_GE(darkest, 0x48) << a << " degrees";
    EXPECT_LE(darkest, 0x7C) << a << " degrees";
  }
}

TEST_F(Illustrations, StopSignRingAndLetters) {
  const Capture s = capture(rozo_cycle_stop);
  const COLORREF outer = 0x005E0E5F, orange = 0x001165FF, inner_tl = 0x00A35482, inner_br = 0x00E5A3B0;
  EXPECT_FALSE(s.count({0, 0}));
  EXPECT_FALSE(s.count({49, 49}));
  EXPECT_EQ(s.at({0, 24}), outer);
  EXPECT_EQ(s.at({49, 24}), orange);
  EXPECT_EQ(s.at({18, 25}), 0x00FF0000u);
  EXPECT_FALSE(s.count({28, 25}));
  std::map<COLORREF, int> n;
  for (auto& kv : s) ++n[kv.second];
  EXPECT_EQ(n[orange], 340);
  EXPECT_EQ(n[outer], 30);
  EXPECT_EQ(n[inner_tl], 28);
  EXPECT_EQ(n[inner_br], 28);
  EXPECT_EQ(n[0x00FF0000], 48);
  // Two of the letters' purple and pink edge shades.
  EXPECT_EQ(n[0x00B62068], 1);
  EXPECT_EQ(n[0x00AFA4F3], 1);
  for (int i = 17; i <= 32; ++i) {  // the four straight sides
    EXPECT_EQ(s.at({i, 1}), orange); EXPECT_EQ(s.at({1, i}), orange);
    EXPECT_EQ(s.at({i, 49}), orange); EXPECT_EQ(s.at({49, i}), orange);
  }
  // Each inner shade has 14 pixels on each of two sides, and the count of 28 above then leaves no
  // other pixel of that shade in the picture.
  for (int i = 18; i <= 31; ++i) {
    EXPECT_EQ(s.at({i, 3}), inner_tl); EXPECT_EQ(s.at({3, i}), inner_tl);
    EXPECT_EQ(s.at({i, 46}), inner_br); EXPECT_EQ(s.at({46, i}), inner_br);
  }
  // The ring (outside rows 18..31 x columns 5..45) is symmetric about the main diagonal in shape.
  int ring = 0, word = 0;
  for (auto& kv : s) {
    const int x = kv.first.first, y = kv.first.second;
    if (x >= 5 && x <= 45 && y >= 18 && y <= 31) { ++word; continue; }
    ++ring;
    EXPECT_TRUE(s.count({y, x})) << x << "," << y;
    EXPECT_TRUE(x + y >= 15 && x - y <= 34 && y - x <= 34 && x + y <= 83) << x << "," << y;  // octagon cuts
  }
  EXPECT_EQ(ring, 688);
  EXPECT_EQ(word, 412);
  std::set<COLORREF> rc, wc;
  for (auto& kv : s) {
    const int x = kv.first.first, y = kv.first.second;
    (x >= 5 && x <= 45 && y >= 18 && y <= 31 ? wc : rc).insert(kv.second);
  }
  // The table in painter_test.cpp gives 339 colours in all and 88 + 252 is 340, so exactly one
  // colour occurs in both parts.
  EXPECT_EQ(rc.size(), 88u);
  EXPECT_EQ(wc.size(), 252u);
  // The word's extent with its fringe, and each letter's full-strength blue
  // (blue 240 or more, red and green 30 or less) on rows 20 .. 30.
  int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
  for (auto& kv : s) {
    const int x = kv.first.first, y = kv.first.second;
    if (x < 5 || x > 45 || y < 18 || y > 31) continue;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  EXPECT_EQ(x0, 5);
  EXPECT_EQ(x1, 45);
  EXPECT_EQ(y0, 18);
  EXPECT_EQ(y1, 31);
  struct Letter { int left, right, from, to; };  // the letter's window, its blue's columns
  // The windows of T and O share column 22. No full-strength blue may lie there, since T's must
  // end at 21 and O's begin at 23.
  const Letter letters[4] = {{5, 14, 7, 12}, {15, 22, 16, 21}, {22, 35, 23, 34}, {36, 45, 37, 43}};  // S, T, O, P
  for (const Letter& l : letters) {
    int a = 99, b = -1, top = 99, bottom = -1;
    for (auto& kv : s) {
      const int x = kv.first.first, y = kv.first.second;
      const COLORREF c = kv.second;
      if (x < l.left || x > l.right || y < 18 || y > 31) continue;
      if (GetBValue(c) < 240 || GetRValue(c) > 30 || GetGValue(c) > 30) continue;
      a = std::min(a, x), b = std::max(b, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ(a, l.from);
    EXPECT_EQ(b, l.to);
    EXPECT_EQ(top, 20) << l.from;
    EXPECT_EQ(bottom, 30) << l.from;
  }
  for (int y = 20; y <= 30; ++y) EXPECT_GE(GetBValue(s.at({18, y})), 240) << "the T's stem, row " << y;
}

TEST_F(Illustrations, ShadedDiscRowsAndRim) {
  const Capture d = capture(rozo_cycle_noir_ou_blanc);
  EXPECT_EQ(d.at({24, 1}), 0x00F7F7F7u);
  EXPECT_EQ(d.at({24, 24}), 0x00828282u);
  EXPECT_EQ(d.at({24, 48}), 0x00070707u);
  EXPECT_EQ(d.at({24, 49}), 0x001B1B1Bu);
  EXPECT_FALSE(d.count({17, 0}));
  EXPECT_EQ(d.at({17, 49}), 0x00FEFEFEu);
  for (Pos p : {Pos{0, 0}, Pos{49, 0}, Pos{0, 49}, Pos{49, 49}}) EXPECT_FALSE(d.count(p));
  // every pixel wholly inside the circle (25, 25) r 24.9 has its row's grey
  auto inside = [](double x, double y) { return std::hypot(x - 25, y - 25) <= 24.9; };
  // Zero marks a row not met yet. Real greys don't clash with it, as the lowest expected, in row
  // 48, is 7. Rows 0 and 49 touch y = 0 and y = 50, which are 25 from the centre, so they have no
  // whole pixel and stay 0.
  int g[50] = {0};
  int whole = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (inside(x, y) && inside(x + 1, y) && inside(x, y + 1) && inside(x + 1, y + 1)) {
        ++whole;
        const int v = GetRValue(d.at({x, y}));
        if (!g[y]) g[y] = v;
        EXPECT_EQ(v, g[y]) << x << "," << y;
        // For row 24 the line gives 252 - 122.4 = 129.6, and the painted grey is 0x82, or 130.
        EXPECT_LE(std::abs(v - (252 - 5.1 * y)), 1.0) << y;
      }
  EXPECT_EQ(whole, 1844);
  int sixes = 0, fours = 0;
  // The loop compares rows 1 to 48, those with whole pixels. Its 47 steps are forty of 5, six of 6
  // and one of 4, which add up to 240, the fall from 0xF7 in row 1 to 0x07 in row 48.
  for (int y = 2; y <= 48; ++y) {
    const int step = g[y - 1] - g[y];
    EXPECT_TRUE(step >= 4 && step <= 6);
    sixes += step == 6, fours += step == 4;
  }
  EXPECT_EQ(sixes, 6);
  EXPECT_EQ(fours, 1);
  int unmatched = 0;
  for (auto& kv : d) unmatched += !d.count({49 - kv.first.first, kv.first.second});
  EXPECT_EQ(unmatched, 3);
  int pairs = 0, equal = 0;
  for (auto& kv : d) {
    auto m = d.find({49 - kv.first.first, kv.first.second});
    // Only the left half starts a pair, so a pair counts once: 1026 pairs and the 3 unmatched
    // pixels make up the 2055 painted.
    if (kv.first.first >= 25 || m == d.end()) continue;
    ++pairs, equal += m->second == kv.second;
    EXPECT_LE(std::abs(GetRValue(m->second) - GetRValue(kv.second)), 6);
  }
  EXPECT_EQ(pairs, 1026);
  EXPECT_EQ(equal, 955);
  for (Pos p : {Pos{47, 37}, Pos{49, 17}, Pos{49, 32}}) EXPECT_EQ(d.at(p), 0x00FEFEFEu);
}

TEST_F(Illustrations, ChequerboardIsTheAreaOfWhiteCellsInsideTheEllipse) {
  const Capture c = capture(rozo_cycle_damier);
  const double cx = 24.45, cy = 25.2, a = 24.62, b = 23.83;
  auto white = [](double X, double Y) {
    // Cells are 20 / 3 wide and 20 / 3.1 high. Pixel (12, 13) has its middle at (12.5, 13.5),
    // which gives i = 1 and j = 1, an even sum, so it is white; (12, 20) gives j = 2 and is black.
    const int i = int(std::floor((X - 2.5) * 3 / 20)), j = int(std::floor((Y * 3.1 - 12.5) / 20));
    return ((i + j) % 2 + 2) % 2 == 0;
  };
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      const int v = GetRValue(c.at({x, y}));
      // The checks below read the red channel alone, so a pixel that isn't grey ends the test
      // here.
      ASSERT_TRUE(is_grey(c.at({x, y})));
      // rr is 1 on the ellipse itself. Both radii are near 24, so 0.5 / 24 is about half a pixel.
      const double u = (x + 0.5 - cx) / a, w = (y + 0.5 - cy) / b, rr = std::sqrt(u * u + w * w);
      if (rr > 1 + 0.5 / 24) { EXPECT_LE(v, 4) << x << "," << y; continue; }
      if (rr > 1 - 0.5 / 24) continue;  // the rim
      auto in_ellipse = [&](double X, double Y) { return std::hypot((X - cx) / a, (Y - cy) / b) <= 1; };
      if (in_ellipse(x, y) && in_ellipse(x + 1, y) && in_ellipse(x, y + 1) && in_ellipse(x + 1, y + 1)) {
        // Wholly inside: the white share, exactly, from the cell edges that cross the pixel.
        std::vector<double> xs{double(x)}, ys{double(y)};
        // A pixel is narrower than a cell, so at most one edge crosses it in each direction and
        // the list stays in rising order. Edges -1 to 8 run from -4.2 to 55.8, past both ends of
        // the picture.
        for (int i = -1; i <= 8; ++i)
          if (const double e = 2.5 + 20.0 * i / 3; e > x && e < x + 1) xs.push_back(e);
        for (int j = -1; j <= 8; ++j)
          if (const double e = (12.5 + 20.0 * j) / 3.1; e > y && e < y + 1) ys.push_back(e);
        xs.push_back(x + 1), ys.push_back(y + 1);
        double share = 0;
        // Each piece has one colour, read at its middle, clear of the edges. Pixel (22, 13) is
        // split at x = 22.5, so its share is 0.5 and 255 * 0.5 = 127.5 is compared with 0x7F, or
        // 127.
        for (size_t i = 0; i + 1 < xs.size(); ++i)
          for (size_t j = 0; j + 1 < ys.size(); ++j)
            if (white((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2)) share += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        EXPECT_LE(std::abs(v - 255 * share), 2.0) << x << "," << y;
        continue;
      }
      // Pixels cut by the ellipse's edge have no simple exact area, so the share comes from 60 x
      // 60 sample points; those outside the ellipse count as black.
      int k = 0;
      for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 60; ++j) {
          const double X = x + (i + 0.5) / 60, Y = y + (j + 0.5) / 60;
          k += white(X, Y) && in_ellipse(X, Y);
        }
      EXPECT_NEAR(v, 255.0 * k / 3600, 2.5) << x << "," << y;
    }
  // Its most frequent greys, and no other as frequent as the seventh.
  std::map<COLORREF, int> use;
  for (auto& kv : c) ++use[kv.second];
  EXPECT_EQ(use.size(), 131u);
  const std::pair<COLORREF, int> frequent[7] = {{0x00000000, 742}, {0x00FFFFFF, 474}, {0x00010101, 269}, {0x00020202, 177},
                                                {0x00FEFEFE, 120}, {0x00D4D4D4, 65},  {0x007F7F7F, 57}};
  for (auto& f : frequent) {
    EXPECT_EQ(use[f.first], f.second) << std::hex << f.first;
    use.erase(f.first);
  }
  for (auto& kv : use) EXPECT_LT(kv.second, 57) << std::hex << kv.first;
  EXPECT_EQ(c.at({0, 0}), 0x00030303u);
  EXPECT_EQ(c.at({49, 0}), 0x00000000u);
  EXPECT_EQ(c.at({12, 13}), 0x00FFFFFFu);
  EXPECT_EQ(c.at({25, 25}), 0x00FFFFFFu);
  EXPECT_EQ(c.at({12, 20}), 0x00000000u);
  EXPECT_EQ(c.at({22, 13}), 0x007F7F7Fu);
  EXPECT_EQ(c.at({9, 13}), 0x00D4D4D4u);
  EXPECT_EQ(c.at({0, 26}), 0x00FDFDFDu);
  // painted over the shaded disc it hides it; the other way round its corners show
  Canvas one(50, 50, kGroundA), two(50, 50, kGroundA);
  // The chequerboard paints all 2500 pixels, so nothing of the disc remains. The disc skips (0,
  // 0), so painted second it leaves the chequerboard's corner.
  rozo_cycle_noir_ou_blanc(one.dc(), 0, 0), rozo_cycle_damier(one.dc(), 0, 0);
  rozo_cycle_damier(two.dc(), 0, 0), rozo_cycle_noir_ou_blanc(two.dc(), 0, 0);
  EXPECT_EQ(one.at(10, 10), c.at({10, 10}));
  EXPECT_EQ(two.at(0, 0), c.at({0, 0}));
}

}  // namespace
