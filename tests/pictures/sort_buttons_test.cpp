// The four sort-button faces: grey ramp, white frame with cut corners, a word.

#include "tests/pictures/pictures_fixture.h"

namespace {

using SortButtons = PicturesTest;

// Grey of each row of a face, indexed by dy: it climbs to 251 at row 10 and falls to 88 at row 23.
const int kRamp[24] = {140, 152, 162, 173, 184, 195, 205, 215, 237, 249, 251, 240,
                       229, 218, 208, 186, 175, 164, 153, 143, 131, 121, 99,  88};

// The numbers that differ between faces. In the label box a pixel must lie between its row's ramp
// grey and ink; elsewhere inside the frame it must equal the ramp.
struct Face {
  void (*paint)(HDC, int, int);
  int w, ink, lx1, ly0, ly1;  // label box: dx 2..lx1, dy ly0..ly1
};
const Face kFaces[4] = {{rozo_btn_color_named, 40, 88, 36, 6, 18},
                        {rozo_btn_color_chrome, 52, 88, 48, 7, 16},
                        {rozo_btn_color_lumiere, 52, 128, 49, 5, 15},
                        {rozo_btn_color_saturation, 52, 128, 49, 7, 16}};

TEST_F(SortButtons, LayersOfEveryFace) {
  for (int f = 0; f < 4; ++f) {
    const Face& face = kFaces[f];
    const Capture cap = capture(face.paint);
    const int W = face.w;
    int darkest = 255;
    for (auto& kv : cap) {
      ASSERT_TRUE(is_grey(kv.second));
      darkest = std::min(darkest, int(GetRValue(kv.second)));
    }
    // This holds even for the two faces whose ink is 128, because the ramp itself ends at 88.
    EXPECT_EQ(darkest, 88);
    // Red alone is enough once the loop above has found only greys. at() throws for a pixel the
    // face left unpainted, so each read checks coverage too.
    auto g = [&](int x, int y) { return int(GetRValue(cap.at({x, y}))); };
    for (int y = 0; y < 24; ++y) {
      EXPECT_EQ(g(0, y), kRamp[y]) << f;
      // In the last column, (51, 16) of the 52-wide faces is 161 instead of the ramp's 175, and
      // the fourth face is darker than the ramp in rows 11 to 14.
      if (!(W == 52 && y == 16) && !(f == 3 && y >= 11 && y <= 14)) { EXPECT_EQ(g(W - 1, y), kRamp[y]) << f << "," << y; }
    }
    for (int x = 0; x < W; ++x) {
      if (!(f == 3 && x == 49)) { EXPECT_EQ(g(x, 0), kRamp[0]); }
      if (!(f == 3 && x == 49)) { EXPECT_EQ(g(x, 23), kRamp[23]); }
    }
    for (int x = 2; x <= W - 3; ++x) {
      if (!(f == 3 && x == 49)) { EXPECT_EQ(g(x, 1), 255) << f << "," << x; }
      // Column 49 of the fourth face repeats column 48 one row lower, so here it holds row 21's
      // grey, 121, instead of white.
      if (!(f == 3 && x == 49)) { EXPECT_EQ(g(x, 22), 255) << f << "," << x; }
    }
    for (int y = 2; y <= 21; ++y) {
      EXPECT_EQ(g(1, y), 255);
      if (!(f == 3 && y >= 7 && y <= 16)) { EXPECT_EQ(g(W - 2, y), 255) << f << "," << y; }
    }
    // The cut corners take the grey of the nearest outer row, 140 or 88, not the 152 and 99 of
    // their own rows.
    EXPECT_EQ(g(1, 1), 140); EXPECT_EQ(g(W - 2, 1), 140); EXPECT_EQ(g(1, 22), 88); EXPECT_EQ(g(W - 2, 22), 88);
    // Inside the frame, outside the label box, the background ramp; inside it,
    // greys between the row's background and the ink.
    for (int y = 2; y <= 21; ++y)
      for (int x = 2; x <= W - 3; ++x) {
        if (f == 3 && x == 49) continue;
        const bool label = x <= face.lx1 && y >= face.ly0 && y <= face.ly1;
        if (!label) { EXPECT_EQ(g(x, y), kRamp[y]) << f << ":" << x << "," << y; continue; }
        // White is above row 9's ramp grey of 249, so the upper bound below would reject it.
        if (f == 1 && y == 9 && g(x, y) == 255) continue;  // the highlights of Chrome
        EXPECT_GE(g(x, y), std::min(kRamp[y], face.ink)) << f << ":" << x << "," << y;
        EXPECT_LE(g(x, y), std::max(kRamp[y], face.ink)) << f << ":" << x << "," << y;
      }
    if (W == 52) { EXPECT_EQ(g(51, 16), 161); }
  }
}

TEST_F(SortButtons, NomTellingRowAndSaturatArtwork) {
  const int row12[40] = {229, 255, 159, 88, 229, 229, 159, 88, 212, 229, 88, 159, 229, 212, 88, 176, 229, 229, 229, 229,
                         141, 106, 229, 229, 88, 159, 229, 229, 229, 194, 88, 194, 229, 229, 229, 159, 88, 229, 255, 229};
  const Capture nom = capture(rozo_btn_color_named);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(GetRValue(nom.at({x, 12})), row12[x]) << x;

  const Capture sat = capture(rozo_btn_color_saturation);
  for (int y = 3; y <= 22; ++y) EXPECT_EQ(sat.at({49, y}), sat.at({48, y - 1})) << y;
  for (int y = 7; y <= 16; ++y) {
    EXPECT_GE(GetRValue(sat.at({50, y})), 224);
    EXPECT_LE(GetRValue(sat.at({50, y})), 245);
  }
  for (int y = 11; y <= 14; ++y) EXPECT_LT(GetRValue(sat.at({51, y})), kRamp[y]);
  int highlights = 0;
  // Columns 2 to 48 leave out the white frame at columns 1 and 50, which would inflate the count.
  for (auto& kv : capture(rozo_btn_color_chrome))
    if (kv.first.second == 9 && kv.first.first >= 2 && kv.first.first <= 48 && kv.second == RGB(255, 255, 255)) ++highlights;
  EXPECT_EQ(highlights, 7);
}

TEST_F(SortButtons, TheSortBarRowOfFaces) {
  Canvas bar(220, 32, kGroundA);
  rozo_btn_color_named(bar.dc(), 4, 4);
  rozo_btn_color_chrome(bar.dc(), 48, 4);
  rozo_btn_color_lumiere(bar.dc(), 104, 4);
  rozo_btn_color_saturation(bar.dc(), 160, 4);
  // Each span is start to start + width - 1, as in 4 + 40 - 1 = 43. The ground is not grey, so one
  // comparison catches both holes in a face and paint spilt into the gaps.
  auto faced = [](int x) { return (x >= 4 && x <= 43) || (x >= 48 && x <= 99) || (x >= 104 && x <= 155) || (x >= 160 && x <= 211); };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 220; ++x) ASSERT_EQ(bar.at(x, y) != kGroundA, faced(x) && y >= 4 && y <= 27) << x << "," << y;
}

}  // namespace
