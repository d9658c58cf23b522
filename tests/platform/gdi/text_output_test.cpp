// Text output: where the ink lands for each alignment, background modes,
// ExtTextOut's rectangle, the current position, mapping modes, rotation,
// underline and strike-out, and drawing from several threads.

#include <thread>

#include "support/checks.h"  // REQUIRE_CHECKER
#include "text_fixture.h"

using namespace text_test;

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;  // surface pixel (0x00RRGGBB)

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST_F(TextTest, InkStaysInTheCellAndSitsOnTheBaseline) {
  use("Arial", -20);
  const SIZE cell = extent("H");
  const TEXTMETRICA tm = metrics();
  ASSERT_TRUE(TextOutA(dc_, 10, 5, "H", 1));
  const RECT ink = ink_box(surface_);
  ASSERT_LT(ink.left, ink.right) << "nothing drawn";
  EXPECT_TRUE(inside(ink, RECT{10, 5, 10 + cell.cx, 5 + cell.cy}));
  // The flat foot of "H" rests on the baseline: its last row is just above it.
  EXPECT_EQ(ink.bottom, 5 + tm.tmAscent);
  // Transparent mode leaves the background alone: only black ink was added.
  EXPECT_EQ(count_pixels(surface_, kBlack) + count_pixels(surface_, kWhite), surface_.width * surface_.height);
}

// A no-break space is a blank in every face, also in those that lack its
// glyph (Calibri's stand-in): no missing-glyph box, and at most the blank's
// width (the narrow one is narrower in the faces that have it).
TEST_F(TextTest, NoBreakSpacesAreBlanks) {
  for (const char* face : {"Calibri", "Arial"}) {
    for (const char* blanc : {"\xC2\xA0", "\xE2\x80\xAF"}) {
      make_dc(160, 100);
      use(face, -20);
      const LONG largeur = extent(blanc).cx;
      EXPECT_GT(largeur, 0) << face << " " << blanc;
      EXPECT_LE(largeur, extent(" ").cx) << face << " " << blanc;
      if (blanc[0] == '\xC2') EXPECT_EQ(largeur, extent(" ").cx) << face;
      ASSERT_TRUE(TextOutA(dc_, 10, 5, blanc, 1));
      const RECT ink = ink_box(surface_);
      EXPECT_EQ(ink.right - ink.left, 0) << face << " " << blanc << ": ink drawn";
    }
  }
}

TEST_F(TextTest, AlignmentMovesTheReferencePoint) {
  use("Arial", -20);
  const SIZE cell = extent("HH");
  const TEXTMETRICA tm = metrics();
  struct Case {
    UINT align;
    int x, y;
    RECT cell;  // where the text cell must then be
  };
  const Case cases[] = {
      {TA_LEFT | TA_TOP, 20, 10, {20, 10, 20 + cell.cx, 10 + cell.cy}},
      {TA_LEFT | TA_BASELINE, 20, 50, {20, 50 - tm.tmAscent, 20 + cell.cx, 50 + tm.tmDescent}},
      {TA_LEFT | TA_BOTTOM, 20, 60, {20, 60 - cell.cy, 20 + cell.cx, 60}},
      {TA_RIGHT | TA_TOP, 120, 10, {120 - cell.cx, 10, 120, 10 + cell.cy}},
      {TA_CENTER | TA_BASELINE, 80, 40, {80 - cell.cx / 2, 40 - tm.tmAscent, 80 - cell.cx / 2 + cell.cx, 40 + tm.tmDescent}},
  };
  for (const Case& c : cases) {
    surface_.reset(surface_.width, surface_.height, 32, kWhite);
    SetTextAlign(dc_, c.align);
    ASSERT_TRUE(TextOutA(dc_, c.x, c.y, "HH", 2));
    const RECT ink = ink_box(surface_);
    EXPECT_TRUE(inside(ink, c.cell)) << "align " << c.align;
    EXPECT_EQ(ink.bottom, c.cell.top + tm.tmAscent) << "align " << c.align;  // baseline row
    EXPECT_LE(ink.left - c.cell.left, 3) << "align " << c.align;            // small left bearing
  }
}

TEST_F(TextTest, OpaqueModeFillsTheCell) {
  use("Arial", -20);
  const SIZE cell = extent("Hx");
  SetBkMode(dc_, OPAQUE);
  SetBkColor(dc_, RGB(255, 0, 0));
  ASSERT_TRUE(TextOutA(dc_, 30, 20, "Hx", 2));
  const RECT r{30, 20, 30 + cell.cx, 20 + cell.cy};
  int ink = 0;
  for (int y = 0; y < surface_.height; ++y)
    for (int x = 0; x < surface_.width; ++x) {
      const std::uint32_t p = surface_.get(x, y);
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
        EXPECT_TRUE(p == kRed || p == kBlack) << x << "," << y;
        ink += p == kBlack;
      } else {
        ASSERT_EQ(p, kWhite) << x << "," << y;
      }
    }
  EXPECT_GT(ink, 20);
  EXPECT_EQ(ink_box(surface_).right, r.right);
}

TEST_F(TextTest, ExtTextOutOpaqueRectangleAndClipping) {
  use("Arial", -30);
  SetBkColor(dc_, RGB(255, 0, 0));
  RECT box{5, 5, 100, 60};
  ASSERT_TRUE(ExtTextOutA(dc_, 10, 10, ETO_OPAQUE, &box, "WM", 2, nullptr));
  EXPECT_EQ(count_pixels(surface_, kRed) + count_pixels(surface_, kBlack), 95 * 55);
  EXPECT_TRUE(inside(ink_box(surface_), box));

  // Clipped: ink only inside the rectangle although the text runs past it.
  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  RECT half{0, 0, 25, 100};
  ASSERT_TRUE(ExtTextOutA(dc_, 10, 10, ETO_CLIPPED, &half, "WM", 2, nullptr));
  const RECT ink = ink_box(surface_);
  EXPECT_EQ(ink.right, 25);
  EXPECT_GE(ink.left, 10);

  // No text and an opaque rectangle: just the fill.
  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  RECT small{1, 2, 4, 6};
  ASSERT_TRUE(ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &small, "", 0, nullptr));
  EXPECT_EQ(count_pixels(surface_, kRed), 12);
}

TEST_F(TextTest, ExtTextOutTakesTheCallersAdvances) {
  use("Arial", -20);
  const INT dx[3] = {30, 30, 30};
  ASSERT_TRUE(ExtTextOutA(dc_, 10, 10, 0, nullptr, "III", 3, dx));
  // Three upright strokes 30 pixels apart.
  std::vector<int> starts;
  const int row = 10 + metrics().tmAscent - 3;
  for (int x = 1; x < surface_.width; ++x)
    if (surface_.get(x, row) == kBlack && surface_.get(x - 1, row) != kBlack) starts.push_back(x);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[1] - starts[0], 30);
  EXPECT_EQ(starts[2] - starts[1], 30);
}

TEST_F(TextTest, UpdateCpAdvancesTheCurrentPosition) {
  use("Arial", -20);
  const SIZE s = extent("Suite");
  SetTextAlign(dc_, TA_UPDATECP);
  MoveToEx(dc_, 10, 10, nullptr);
  ASSERT_TRUE(TextOutA(dc_, 500, 500, "Suite", 5));  // x, y ignored
  POINT cp{};
  GetCurrentPositionEx(dc_, &cp);
  EXPECT_EQ(cp.x, 10 + s.cx);
  EXPECT_EQ(cp.y, 10);
  EXPECT_GE(ink_box(surface_).left, 10);
  EXPECT_LE(ink_box(surface_).left, 12);

  SetTextAlign(dc_, TA_UPDATECP | TA_RIGHT);
  ASSERT_TRUE(TextOutA(dc_, 0, 0, "Suite", 5));
  GetCurrentPositionEx(dc_, &cp);
  EXPECT_EQ(cp.x, 10);
}

TEST_F(TextTest, TwipsTextIsPlacedAndSizedOnScreen) {
  use("Arial", -16);
  const SIZE px = extent("Twins");
  const TEXTMETRICA tm = metrics();
  SetMapMode(dc_, MM_TWIPS);
  use("Arial", -240);
  // (150, -150) twips is (10, 10) on the device; y goes up.
  ASSERT_TRUE(TextOutA(dc_, 150, -150, "Twins", 5));
  const RECT ink = ink_box(surface_);
  EXPECT_TRUE(inside(ink, RECT{10, 10, 10 + px.cx, 10 + px.cy}));
  EXPECT_EQ(ink.bottom, 10 + tm.tmAscent);  // upright: baseline below the top
}

TEST_F(TextTest, EscapementTurnsTextCounterClockwise) {
  make_dc(140, 160);
  use("Arial", -20);
  const SIZE s = extent("HHHH");
  use("Arial", -20, FW_NORMAL, 900);
  ASSERT_TRUE(TextOutA(dc_, 40, 140, "HHHH", 4));
  const RECT up = ink_box(surface_);
  // Going up from (40, 140), the cell's top side facing left.
  EXPECT_TRUE(inside(up, RECT{40, 140 - s.cx, 40 + s.cy, 140})) << up.left << " " << up.top << " " << up.right << " " << up.bottom;
  EXPECT_GT(up.bottom - up.top, 3 * (up.right - up.left));

  // At 45 degrees the text climbs to the right; the cell's top-left corner
  // stays at the reference point and its bottom edge hangs down-right of it.
  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  use("Arial", -20, FW_NORMAL, 450);
  ASSERT_TRUE(TextOutA(dc_, 10, 140, "HHHH", 4));
  const RECT diag = ink_box(surface_);
  const double r = std::sqrt(0.5);
  EXPECT_GE(diag.left, 10);
  EXPECT_LE(diag.bottom, 140 + int(std::ceil(s.cy * r)));
  EXPECT_GE(diag.top, 140 - int(std::ceil(s.cx * r)));
  EXPECT_LE(diag.right, 10 + int(std::ceil((s.cx + s.cy) * r)));
  EXPECT_NEAR(diag.right - diag.left, diag.bottom - diag.top, 4);

  // Turned text in a y-up mapping turns the same way on screen.
  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  SetMapMode(dc_, MM_TWIPS);
  use("Arial", -300, FW_NORMAL, 900);
  ASSERT_TRUE(TextOutA(dc_, 600, -2100, "HHHH", 4));
  const RECT twips = ink_box(surface_);
  EXPECT_TRUE(inside(twips, RECT{40, 140 - s.cx, 40 + s.cy, 140}));
  EXPECT_EQ(twips.right - twips.left, up.right - up.left);
}

TEST_F(TextTest, UnderlineAndStrikeOutRunUnderTheWholeText) {
  SelectObject(dc_, font("Arial", -24));
  const SIZE s = extent("mm mm");
  const TEXTMETRICA tm = metrics();
  auto full_rows = [&](int y0, int y1) {
    int rows = 0;
    for (int y = y0; y < y1; ++y) {
      int run = 0;
      for (int x = 10; x < 10 + s.cx; ++x) run += surface_.get(x, y) == kBlack;
      rows += run >= s.cx - 2;
    }
    return rows;
  };
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "mm mm", 5));
  EXPECT_EQ(full_rows(0, surface_.height), 0);

  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  SelectObject(dc_, font("Arial", -24, FW_NORMAL, 0, 1, 0));
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "mm mm", 5));
  const int baseline = 10 + tm.tmAscent;
  EXPECT_GE(full_rows(baseline, 10 + tm.tmHeight), 1);  // under the baseline
  EXPECT_EQ(full_rows(0, baseline), 0);

  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  SelectObject(dc_, font("Arial", -24, FW_NORMAL, 0, 0, 1));
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "mm mm", 5));
  EXPECT_GE(full_rows(baseline - tm.tmAscent / 2, baseline), 1);  // through the lower case
  EXPECT_EQ(full_rows(baseline, surface_.height), 0);
}

TEST_F(TextTest, StockFontsRender) {
  for (int stock : {ANSI_VAR_FONT, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    surface_.reset(surface_.width, surface_.height, 32, kWhite);
    SelectObject(dc_, GetStockObject(stock));
    ASSERT_TRUE(TextOutA(dc_, 5, 5, "Fichier", 7)) << stock;
    EXPECT_GT(count_pixels(surface_, kBlack), 30) << stock;
  }
}

TEST_F(TextTest, TextIgnoresTheRop2AndHonoursTheClip) {
  use("Arial", -20);
  SetROP2(dc_, R2_XORPEN);  // text is always copied
  SetTextColor(dc_, RGB(255, 0, 0));
  IntersectClipRect(dc_, 0, 0, 20, 100);
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "WWW", 3));
  const RECT ink = ink_box(surface_);
  EXPECT_EQ(ink.right, 20);
  EXPECT_EQ(count_pixels(surface_, kRed) + count_pixels(surface_, kWhite), surface_.width * surface_.height);
}

TEST_F(TextTest, FarAwayAndHugeTextIsHarmless) {
  use("Arial", -20);
  EXPECT_TRUE(TextOutA(dc_, -2000000000, 2000000000, "far", 3));
  EXPECT_TRUE(TextOutA(dc_, 1000000, -1000000, "far", 3));
  use("Arial", -20000, FW_NORMAL, 300);
  EXPECT_TRUE(TextOutA(dc_, 0, 0, "big", 3));
  SetBkMode(dc_, OPAQUE);
  EXPECT_TRUE(TextOutA(dc_, -5000, 5000, "big", 3));
}

TEST_F(TextTest, BadOutputArgumentsFail) {
  HDC bogus = reinterpret_cast<HDC>(std::uintptr_t(0x7FFFFF00));
  EXPECT_FALSE(TextOutA(nullptr, 0, 0, "a", 1));
  EXPECT_FALSE(TextOutA(bogus, 0, 0, "a", 1));
  EXPECT_FALSE(TextOutA(dc_, 0, 0, nullptr, 2));
  EXPECT_FALSE(TextOutA(dc_, 0, 0, "a", -1));
  EXPECT_FALSE(ExtTextOutA(dc_, 0, 0, 0, nullptr, nullptr, 2, nullptr));
  EXPECT_TRUE(TextOutA(dc_, 0, 0, "", 0));
  EXPECT_EQ(ink_box(surface_).right, 0);
}

TEST_F(TextTest, DcsDrawTextFromSeveralThreads) {
  // Workers draw on DCs of their own; the result equals a lone drawing.
  use("Times New Roman", -18);
  ASSERT_TRUE(TextOutA(dc_, 3, 3, "Bande 1/4", 9));
  std::vector<std::uint32_t> expected;
  for (int y = 0; y < surface_.height; ++y)
    for (int x = 0; x < surface_.width; ++x) expected.push_back(surface_.get(x, y));

  constexpr int kThreads = 4;
  std::vector<platform::Surface> surfaces(kThreads);
  std::vector<std::thread> threads;
  std::vector<int> same(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      platform::Surface& s = surfaces[std::size_t(t)];
      s.reset(surface_.width, surface_.height, 32, kWhite);
      HDC dc = platform::create_surface_dc(&s, platform::DeviceMetrics{});
      HFONT f = CreateFontA(-18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
      SelectObject(dc, f);
      SetBkMode(dc, TRANSPARENT);
      for (int i = 0; i < 20; ++i) TextOutA(dc, 3, 3, "Bande 1/4", 9);
      SelectObject(dc, GetStockObject(SYSTEM_FONT));
      DeleteObject(f);
      DeleteDC(dc);
      std::size_t k = 0;
      int ok = 1;
      for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) ok &= s.get(x, y) == expected[k++];
      same[std::size_t(t)] = ok;
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(same[std::size_t(t)], 1) << t;
}

}  // namespace

namespace {

TEST_F(TextTest, MissingBoldAndItalicAreSimulated) {
  // Needs an installed family with a single upright regular face
  // (scripts/deps.sh --checkers installs it).
  const char* face = "Noto Mono";
  platform::fonts::ResolvedFace rf;
  REQUIRE_CHECKER(platform::fonts::resolve_face(face, FW_BOLD, true, 0, rf) && rf.family == face,
                  "the font Noto Mono (fonts-noto-mono)");
  EXPECT_TRUE(rf.synthetic_bold);
  EXPECT_TRUE(rf.synthetic_oblique);

  use(face, -20);
  const SIZE plain = extent("llll");
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "|", 1));
  const int plain_ink = count_pixels(surface_, kBlack);
  const RECT upright = ink_box(surface_);

  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  use(face, -20, FW_BOLD);
  EXPECT_EQ(extent("llll").cx, plain.cx + 4);  // emboldening widens every advance by a pixel
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "|", 1));
  EXPECT_GT(count_pixels(surface_, kBlack), plain_ink);

  surface_.reset(surface_.width, surface_.height, 32, kWhite);
  SelectObject(dc_, fonts_.emplace_back(CreateFontA(-20, 0, 0, 0, FW_NORMAL, 1, 0, 0, 0, 0, 0, 0, 0, face)));
  EXPECT_EQ(extent("llll").cx, plain.cx);
  ASSERT_TRUE(TextOutA(dc_, 10, 10, "|", 1));
  const RECT slanted = ink_box(surface_);
  EXPECT_GT(slanted.right - slanted.left, upright.right - upright.left);
  // The top of the stem leans right of its foot.
  int top_x = -1, bottom_x = -1;
  for (int x = 0; x < surface_.width; ++x) {
    if (top_x < 0 && surface_.get(x, slanted.top) == kBlack) top_x = x;
    if (bottom_x < 0 && surface_.get(x, slanted.bottom - 1) == kBlack) bottom_x = x;
  }
  EXPECT_GT(top_x, bottom_x);
}

}  // namespace
