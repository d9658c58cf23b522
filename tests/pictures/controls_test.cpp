// Control glyphs: the SELF switch, the glossy bar, check boxes, radio
// buttons, the individual-colours switch, the question marks and the bucket.

#include "tests/pictures/pictures_fixture.h"

namespace {

using Controls = PicturesTest;

// The grey SELF face alone: the framed switch with its flag clear, minus the
// frame, which lies outside the face's rows y + 1 .. y + 15.
Capture grey_self_face() {
  // The flag false selects the grey face, and the null pointer skips handing back the rectangle.
  Capture all = capture([](HDC dc, int x, int y) { Rozo_bouton_self(dc, x, y, false, nullptr); });
  Capture face;
  // Keeps 40 columns by 15 rows and moves them up by one, so that positions line up with a capture
  // of Rozo_bouton_self_color, which has no frame.
  for (auto& kv : all)
    if (kv.first.first >= 0 && kv.first.first <= 39 && kv.first.second >= 1 && kv.first.second <= 15)
      face[{kv.first.first, kv.first.second - 1}] = kv.second;
  return face;
}

// The two faces are compared position by position, so the orange one needs no colour table of its
// own: it is computed from the grey.
TEST_F(Controls, SelfFacesShareTheirWhitesAndTheOrangeIsTheGreyReHued) {
  const Capture grey = grey_self_face(), orange = capture(Rozo_bouton_self_color);
  // 40 columns by 15 rows. A frame pixel cannot slip in, and a missing face pixel shows up here
  // first.
  ASSERT_EQ(grey.size(), 600u);
  EXPECT_EQ(colours(grey).size(), 67u);
  int whites = 0;
  for (auto& kv : grey) {
    ASSERT_TRUE(is_grey(kv.second));
    EXPECT_GE(GetRValue(kv.second), 165);
    const COLORREF o = orange.at(kv.first);
    if (kv.second == RGB(255, 255, 255)) {
      ++whites;
      EXPECT_EQ(o, RGB(255, 255, 255));
    } else {
      // The grey level becomes the lightness, with hue 38 and full saturation. The darkest level
      // allowed above, 165, would give 165 / 255, about 0.65.
      EXPECT_EQ(o, Get_HLS_RGB(38, GetRValue(kv.second) / 255.0, 1));
    }
  }
  // Of the 600 pixels the other 301 are shaded, and those are the ones the hue applies to.
  EXPECT_EQ(whites, 299);
  for (int y = 0; y < 15; ++y)
    for (int x : {11, 12, 22, 30}) EXPECT_EQ(grey.at({x, y}), RGB(255, 255, 255)) << x << "," << y;
}

TEST_F(Controls, FramedSwitchesHandBackTheirRectangleAndDrawTheFrame) {
  // Black pen, white brush: the frame shows where Rectangle drew.
  for (int which = 0; which < 3; ++which) {
    // which selects the grey switch (0), the orange switch (1) or the colour bars (2). Each gets a
    // fresh canvas, so no frame is judged on leftovers of another.
    Canvas c(96, 96, kGroundA);
    HGDIOBJ op = SelectObject(c.dc(), GetStockObject(BLACK_PEN));
    HGDIOBJ ob = SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
    RECT r{};
    if (which == 2) rozo_indiv_picto(c.dc(), 20, 30, &r);
    else Rozo_bouton_self(c.dc(), 20, 30, which == 1, &r);
    // The previous pen and brush go back before the canvas is destroyed. The stock objects
    // themselves need no deletion.
    SelectObject(c.dc(), op), SelectObject(c.dc(), ob);
    // For a picture at (20, 30) the rectangle is x - 2, y - 2, x + 42, y + 19, the same for all
    // three pictures.
    EXPECT_EQ(r.left, 18); EXPECT_EQ(r.top, 28); EXPECT_EQ(r.right, 62); EXPECT_EQ(r.bottom, 49);
    // GDI leaves out the right and bottom edges of a Rectangle, so a bottom of 49 puts the last
    // black row at 48. The bars reach row 49 although they report the same rectangle.
    const int bottom = which == 2 ? 49 : 48;  // the bars' frame reaches one row lower
    EXPECT_EQ(c.at(18, 28), RGB(0, 0, 0));
    EXPECT_EQ(c.at(61, bottom), RGB(0, 0, 0));
    EXPECT_EQ(c.at(40, bottom + 1), kGroundA);
    if (which == 2) {
      EXPECT_EQ(c.at(19, 29), RGB(255, 255, 255));  // top inside row keeps the brush
      EXPECT_NE(c.at(19, 30), RGB(255, 255, 255));  // column x - 1 is painted
    } else {
      EXPECT_EQ(c.at(19, 40), RGB(255, 255, 255));  // brush left of the face
      EXPECT_EQ(c.at(40, 29), RGB(255, 255, 255));  // and above it
    }
  }
  // With its flag set, the framed switch paints the orange face at (x, y + 1).
  const Capture framed = capture([](HDC dc, int x, int y) { Rozo_bouton_self(dc, x, y, true, nullptr); });
  // The whole orange face is compared with its origin one row down. Extra pixels in the framed
  // picture, such as the frame, are not looked at.
  for (auto& kv : capture(Rozo_bouton_self_color))
    EXPECT_EQ(framed.at({kv.first.first, kv.first.second + 1}), kv.second);
}

TEST_F(Controls, GlossyBarColumnWhiteCornersAndMirroredRightEnd) {
  // Colours of the one-pixel middle column from top to bottom. The gloss breaks between rows 11
  // and 12, where (56, 96, 197) drops to (0, 44, 166), and from there the bar lightens down to its
  // last row.
  const int mid[24][3] = {{141, 156, 211}, {176, 187, 230}, {144, 153, 216}, {121, 133, 208}, {102, 118, 202},
                          {97, 116, 201},  {87, 109, 200},  {76, 103, 197},  {66, 98, 195},   {56, 94, 194},
                          {55, 95, 196},   {56, 96, 197},   {0, 44, 166},    {0, 52, 170},    {0, 63, 179},
                          {0, 76, 194},    {0, 91, 208},    {0, 113, 227},   {24, 148, 238},  {43, 174, 245},
                          {60, 194, 250},  {96, 220, 255},  {126, 229, 255}, {141, 240, 255}};
  const Capture line = capture(rozo_ligne_beauty), left = capture(rozo_gauche_beauty), right = capture(rozo_droite_beauty);
  // Number of white pixels at the outer end of each row of the left piece: 7 at the top, none in
  // rows 6 to 17, 6 at the bottom. They form the rounded corners.
  const int whites[24] = {7, 4, 4, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 6};
  int exact = 0;
  for (int r = 0; r < 24; ++r) {
    EXPECT_EQ(line.at({0, r}), RGB(mid[r][0], mid[r][1], mid[r][2])) << r;
    for (int c = 0; c < 11; ++c) {
      const bool white = c < whites[r];
      // Works in both directions: the corner pixels must be white and no other pixel of the piece
      // may be.
      EXPECT_EQ(left.at({c, r}) == RGB(255, 255, 255), white) << c << "," << r;
      const COLORREF m = left.at({10 - c, r}), got = right.at({c, r});
      // The right end is only nearly the mirror of the left. Channels may differ by up to 13, and
      // 114 of the 264 pixels match exactly.
      EXPECT_LE(max_channel_diff(m, got), 13);
      exact += m == got;
    }
  }
  EXPECT_EQ(exact, 114);
  // A 40-pixel button: left end, middle columns 11..29, right end at 29.
  Canvas bar(40, 24, kGroundA);
  rozo_gauche_beauty(bar.dc(), 0, 0);
  // The loop includes column 29, which the right end then covers with its own first column. The
  // right end has to be painted last, or a middle column would show there.
  for (int c = 11; c <= 40 - 11; ++c) rozo_ligne_beauty(bar.dc(), c, 0);
  rozo_droite_beauty(bar.dc(), 40 - 11, 0);
  // No ground may show through, neither at the two joints nor in the corners, which are painted
  // white rather than left open.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_NE(bar.at(x, y), kGroundA);
  EXPECT_EQ(bar.at(29, 12), right.at({0, 12}));
  EXPECT_EQ(bar.at(20, 12), line.at({0, 12}));
}

// The last argument has no effect on either box, so each pair of captures must be identical.
TEST_F(Controls, CheckBoxesAndTheirIgnoredFlags) {
  const Capture on = capture([](HDC dc, int x, int y) { rozo_check(dc, x, y, FALSE); });
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_check(dc, x, y, -1); }), on);
  const Capture off = capture([](HDC dc, int x, int y) { rozo_uncheck(dc, x, y, FALSE); });
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_uncheck(dc, x, y, TRUE); }), off);
  // The tick is near black (lightness 0.03 .. 0.28) along its two arms.
  for (Pos p : {Pos{3, 4}, Pos{5, 7}, Pos{7, 3}, Pos{9, 0}})
    EXPECT_LE(lightness(on.at(p)), 0.28 * 510 + 1) << p.first << "," << p.second;
  EXPECT_EQ(on.at({5, 1}), RGB(96, 96, 158));
  EXPECT_EQ(on.at({5, 10}), RGB(126, 166, 166));
  // The empty box: a light square inside a grey rim, each in its lightness band.
  auto band = [&](int x, int y) -> std::pair<double, double> {
    // Lightness limits as fractions of 1: the inner 8 by 8 square is lightest, the two bottom rows
    // have their own limits, and the rest is the upper and side rim.
    if (x >= 2 && x <= 9 && y >= 1 && y <= 8) return {0.86, 0.99};
    if (y >= 9) return {0.54, 0.90};
    return {0.55, 0.89};
  };
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 12; ++x) {
      const double l = lightness(off.at({x, y})) / 510.0;
      // The slack of 0.002 is about one step on the 0 to 510 scale and absorbs rounding.
      EXPECT_GE(l, band(x, y).first - 0.002) << x << "," << y;
      EXPECT_LE(l, band(x, y).second + 0.002) << x << "," << y;
    }
  // Painted over each other, the first one's extra row or column stays.
  Canvas c(30, 30, kGroundA);
  rozo_check(c.dc(), 5, 5, FALSE);
  rozo_uncheck(c.dc(), 5, 5, FALSE);
  // The empty box has no row 11, so the ticked box's pixel at 5 + 11 survives. Painting one box
  // over the other does not fully replace it; the ground has to be restored as well.
  EXPECT_EQ(c.at(5, 16), on.at({0, 11}));
  EXPECT_EQ(c.at(16, 5), off.at({11, 0}));
}

TEST_F(Controls, RadioButtonsShareTheirGreyCornersAndReHueToRed) {
  const Capture on = capture([](HDC dc, int x, int y) { rozo_radio_on(dc, x, y, false, false); });
  const Capture off = capture([](HDC dc, int x, int y) { rozo_radioff(dc, x, y, false); });
  // The flag of the unselected button changes nothing.
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_radioff(dc, x, y, true); }), off);
  std::set<Pos> shared, greys;
  for (auto& kv : on) {
    // at() throws if the unselected button lacks a position, so it must cover every pixel of the
    // selected one.
    if (off.at(kv.first) == kv.second) shared.insert(kv.first);
    if (is_grey(kv.second)) greys.insert(kv.first);
  }
  std::set<Pos> expected;
  // The set adds up to 28: eight positions in rows 0 and 9, two in row 1, six in row 10 and the
  // twelve of row 11.
  for (int x : {0, 1, 10, 11}) expected.insert({x, 0}), expected.insert({x, 9});
  expected.insert({0, 1}), expected.insert({11, 1});
  for (int x : {0, 1, 2, 9, 10, 11}) expected.insert({x, 10});
  for (int x = 0; x < 12; ++x) expected.insert({x, 11});
  ASSERT_EQ(expected.size(), 28u);
  EXPECT_EQ(shared, expected);
  // The shared positions are the selected button's only exact greys.
  EXPECT_EQ(greys, expected);
  // Near-white corners are 239 or 240.
  for (auto& p : expected)
    if (GetRValue(on.at(p)) >= 230 && (p.first <= 1 || p.first >= 10)) {
      EXPECT_TRUE(on.at(p) == RGB(239, 239, 239) || on.at(p) == RGB(240, 240, 240)) << p.first << "," << p.second;
    }
  for (int x : {0, 11})
    for (int y : {0, 11}) EXPECT_GE(GetRValue(on.at({x, y})), 239) << x << "," << y;
  // Row 11 is all shared grey; row 10, the lower rim, is grey to the eye:
  // its channels stay within a few units of each other.
  for (int x = 0; x < 12; ++x) {
    // The middle columns 3 to 8 of this row are not exact greys, hence a limit on the channel
    // spread instead of is_grey.
    const COLORREF c = on.at({x, 10});
    const int spread = std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) - std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
    EXPECT_LE(spread, 6) << x;
  }
  // The ball: blue to cyan everywhere above the rim, dark blue at the top,
  // lighter row after row, pale cyan in rows 8 and 9.
  const std::set<Pos> centre{{5, 4}, {6, 4}, {5, 5}, {6, 5}}, navy{{5, 6}, {6, 6}};
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const Pos p{x, y};
      // Exact greys have no meaningful hue, and the dark centre pixels have checks of their own
      // further down.
      if (expected.count(p) || centre.count(p) || navy.count(p)) continue;
      EXPECT_GE(hue_of(on.at(p)), 185) << x << "," << y;
      EXPECT_LE(hue_of(on.at(p)), 235) << x << "," << y;
    }
  for (int x = 2; x <= 9; ++x) {
    EXPECT_LT(lightness(on.at({x, 1})), 0.40 * 510) << x;
    int above = 0;
    for (int y = 1; y < 10; ++y) {
      // Skipped pixels leave above untouched, so the comparison bridges the centre: in column 5,
      // row 7 is measured against row 3.
      if (centre.count({x, y}) || navy.count({x, y})) continue;
      EXPECT_GT(lightness(on.at({x, y})), above) << x << "," << y;
      above = lightness(on.at({x, y}));
    }
    for (int y : {8, 9}) {
      EXPECT_GE(lightness(on.at({x, y})), 0.70 * 510) << x << "," << y;
      EXPECT_GE(hue_of(on.at({x, y})), 185) << x << "," << y;
      EXPECT_LE(hue_of(on.at({x, y})), 205) << x << "," << y;
    }
  }
  // A black centre of two by two pixels, two dark navy pixels below it.
  for (const Pos& p : centre) EXPECT_LE(lightness(on.at(p)), 12) << p.first << "," << p.second;
  for (const Pos& p : navy) {
    // More than 12 keeps the navy pixels apart from the black centre, and at most 102 keeps them
    // dark.
    EXPECT_GT(lightness(on.at(p)), 12) << p.first;
    EXPECT_LE(lightness(on.at(p)), 0.20 * 510) << p.first;
    EXPECT_GE(hue_of(on.at(p)), 220) << p.first;
    EXPECT_LE(hue_of(on.at(p)), 250) << p.first;
  }
  // The unselected button: a grey ring darkening to lightness 0.42 around a
  // near-white disc.
  int darkest = 510;
  for (auto& kv : off) {
    darkest = std::min(darkest, lightness(kv.second));
    // Only pixels darker than 459 have to be exact greys; the near-white disc may carry a slight
    // tint.
    if (lightness(kv.second) < 0.9 * 510) {
      EXPECT_TRUE(is_grey(kv.second)) << kv.first.first << "," << kv.first.second;
    }
  }
  // On the integer scale this accepts a darkest value from 212 to 216.
  EXPECT_NEAR(darkest / 510.0, 0.42, 0.005);
  for (int y = 3; y <= 7; ++y)
    for (int x = 3; x <= 8; ++x) EXPECT_GE(lightness(off.at({x, y})), 0.93 * 510) << x << "," << y;
  // Re-hue: hue 0 with lightness and saturation kept; the second flag is never
  // read; exactly the shared greys come out unchanged.
  const Capture red = capture([](HDC dc, int x, int y) { rozo_radio_on(dc, x, y, true, false); });
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_radio_on(dc, x, y, true, true); }), red);
  std::set<Pos> unchanged;
  for (auto& kv : on) {
    double h, l, s;
    tcolorref_to_hls(kv.second, h, l, s);
    // The expected red is computed from the blue pixel's own lightness and saturation. A grey has
    // saturation 0, so its hue does not matter and it comes out as it went in.
    EXPECT_EQ(red.at(kv.first), Get_HLS_RGB(0, l, s));
    if (red.at(kv.first) == kv.second) unchanged.insert(kv.first);
  }
  EXPECT_EQ(unchanged, expected);
  // Position (5, 8) is pale cyan in the normal button, so red above blue shows that the hue really
  // changed.
  EXPECT_GT(GetRValue(red.at({5, 8})), GetBValue(red.at({5, 8})));
}

TEST_F(Controls, IndividualColoursSwitchBars) {
  const Capture cap = capture([](HDC dc, int x, int y) { rozo_indiv_picto(dc, x, y, nullptr); });
  // Four base colours shared by five rows and five columns of bars.
  const COLORREF base[4] = {RGB(128, 255, 0), RGB(0, 255, 255), RGB(127, 0, 255), RGB(254, 0, 0)};
  // First and last column of each bar, counted from x - 1, where the picture begins. The
  // subtraction of 1 in the lookups below turns them into capture positions.
  const int c0[5] = {0, 8, 17, 26, 35}, c1[5] = {6, 15, 24, 32, 41};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      // The first two bars of a row share a colour, then it advances by one per bar and per row.
      // Row 3, bar 2 gives (3 + 1) % 4 = 0, the green; row 4 repeats row 0.
      const COLORREF b = base[(r + std::max(c - 1, 0)) % 4];
      for (int row = 0; row < 2; ++row) {
        // Samples near the middle of the bar, away from its paler ends. Bar 1 gives (8 + 15) / 2 -
        // 1 = 10.
        const COLORREF got = cap.at({(c0[c] + c1[c]) / 2 - 1, 4 * r + row});
        // Only the top row of bars carries the base colours exactly; the rows below may be off by
        // up to 28 per channel.
        if (r == 0) { EXPECT_EQ(got, b) << r << "," << c; }
        else EXPECT_LE(max_channel_diff(got, b), 28) << r << "," << c;
      }
      // third row and end columns paler
      EXPECT_GT(lightness(cap.at({(c0[c] + c1[c]) / 2 - 1, 4 * r + 2})), lightness(b));
      EXPECT_GT(lightness(cap.at({c0[c] - 1, 4 * r})), lightness(b));
    }
  // Bars repeat every four rows, and the fourth row is a nearly white gap across the full width,
  // including column -1.
  for (int y : {3, 7, 11, 15})
    for (int x = -1; x <= 40; ++x) EXPECT_GE(lightness(cap.at({x, y})), 480) << x << "," << y;
}

// One character per pixel, 17 columns by 26 rows: K is black and c is cyan.
const char* const kBlueMark[26] = {
    "KKKKKKKKKKKKKKKKK", "KcccccccccccccccK", "KccccKKKKKKKKcccK", "KcccKKKKKKKKKKccK", "KccKKKKKKKKKKKKcK",
    "KcKKKKKcccKKKKKcK", "KcKKKKcccccKKKKcK", "KcKKKKcccccKKKKcK", "KcKKKKcccccKKKKcK", "KcKKKKcccccKKKKcK",
    "KccccccccccKKKKcK", "KcccccccccKKKKKcK", "KccccccccKKKKKccK", "KcccccccKKKKKcccK", "KccccccKKKKKccccK",
    "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccccccccccccK",
    "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccccccccccccK",
    "KKKKKKKKKKKKKKKKK"};

// Same size as the blue mark: # is the body of the mark, + its outline and the dot the background.
// The background is painted too, since each position is looked up below.
const char* const kRainbowMark[26] = {
    ".................", "....+########+...", "...++########++..", "..++##########++.", ".++###+++++####+.",
    ".+###++...++###+.", ".+###+.....+###+.", ".+###+.....+###+.", ".+###+.....+###+.", ".+++++.....+###+.",
    "..........++###+.", ".........++###++.", "........++###++..", ".......+#####+...", "......++####++...",
    ".....++####++....", ".....+#####+.....", ".....+#####+.....", ".....+#####+.....", ".....+++++++.....",
    ".....+++++++.....", ".....+#####+.....", ".....+#####+.....", ".....+#####+.....", ".....+#####+.....",
    "................."};

TEST_F(Controls, QuestionMarks) {
  const Capture blue = capture([](HDC dc, int x, int y) { rozo_point_interrogation_blue(dc, x, y, false); });
  EXPECT_EQ(capture([](HDC dc, int x, int y) { rozo_point_interrogation_blue(dc, x, y, true); }), blue);
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 17; ++x)
      ASSERT_EQ(blue.at({x, y}), kBlueMark[y][x] == 'K' ? RGB(0, 0, 0) : RGB(0, 255, 255)) << x << "," << y;

  const Capture rb = capture(rozo_point_interro_avec_les_couleurs_de_larc_en_ciel);
  int outline = 0;
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 17; ++x) {
      const COLORREF c = rb.at({x, y});
      double h, l, s;
      tcolorref_to_hls(c, h, l, s);
      // Lightness is 0.5 all over, so the mark stands out through hue and saturation alone.
      EXPECT_NEAR(l, 0.5, 0.0101) << x << "," << y;
      const char k = kRainbowMark[y][x];
      if (k == '+') {
        ++outline;
        // Outline pixels are recognised by their lower saturation; their hue is not tested.
        EXPECT_LT(s, 0.98) << x << "," << y;
        continue;
      }
      // The hue grows by 5.6 per column and 5.86 per row, and the mark takes the opposite hue. For
      // the # at (5, 1) that is 228.4 + 28 + 5.86 + 180 = 442.26, which fmod turns into 82.26.
      const double rule = 228.4 + 5.6 * x + 5.86 * y + (k == '#' ? 180 : 0);
      const COLORREF want = Get_HLS_RGB(std::fmod(rule, 360.0), 0.5, 1);
      EXPECT_LE(max_channel_diff(c, want), 6) << x << "," << y;
    }
  EXPECT_EQ(outline, 92);
}

// One character per pixel: a dot is unpainted, # and b are told apart by hue, p and + by
// lightness. The test below holds the ranges.
const char* const kBucket[27] = {
    "...........+b+.............", "..........+bbb+............", "..........p#bbb+...........",
    ".........p####bbb..........", "........+##.###bbb+........", ".......+##...###bbb+.......",
    ".......p#.....###pbb+......", "......p#.......####bb+.....", ".....+#.........####bb+....",
    "....+#...........####bbb+..", "...+p##...........####bbb+.", "...p####...........####bbb+",
    "...+#####...........#####bb", "....+#####...........####b+", ".....+p####...........###+.",
    "p##pp..p####.........###+..", "p#ppp...p####.......###p...", "ppppp....+####.....###p....",
    "ppppp.....+p###...####+....", "ppppp......+p###.####+.....", "ppppp........p######p......",
    "ppppp.........p####p.......", "ppppp..........+##p........", "ppppp...........+p+........",
    "ppppp......................", "+ppp+......................", "+ppp+......................"};

TEST_F(Controls, FloodFillBucketFollowsItsGrid) {
  const Capture cap = capture(rozo_flood_file_image);
  int flat = 0;
  for (int r = 0; r < 27; ++r)
    for (int c = 0; c < 27; ++c) {
      // The grid starts one column right of and three rows below the picture's origin, so the + at
      // column 11 of row 0 is pixel (12, 3).
      const Pos p{c + 1, r + 3};
      const char k = kBucket[r][c];
      ASSERT_EQ(cap.count(p) == 1, k != '.') << c << "," << r;
      // Unpainted cells have no entry, and at() would throw on them.
      if (k == '.') continue;
      double h, l, s;
      tcolorref_to_hls(cap.at(p), h, l, s);
      if (k == '#') { EXPECT_TRUE(h >= 267 && h <= 334) << h; }
      if (k == 'b') { EXPECT_TRUE(h >= 240 && h <= 260) << h; }
      if (k == 'p') { EXPECT_TRUE(l >= 0.63 && l <= 0.89) << l; }
      if (k == '+') { EXPECT_GT(l, 0.9); }
      // Counted over the whole grid whatever the character, because the character checks accept
      // ranges and would not notice a shift in this flat colour.
      flat += cap.at(p) == RGB(247, 8, 141);
    }
  EXPECT_EQ(flat, 80);
}

}  // namespace
