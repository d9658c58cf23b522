/*
 * Draws four grey buttons 24 pixels high, each with a lettered label, and appends them to
 * registry(). frame fills the background from kRamp and adds the white border, label darkens it by
 * letter coverage, and tune_label then adjusts only the partly covered letter pixels until the
 * picture has its number of greys. nom describes its letters by geometry, while word takes them
 * from a font through glyph_cover and adds details chosen by picture name. The order matters,
 * since label and tune_label both take kRamp as the background under the letters.
 */
#include "core.h"
#include "text.h"

static const int kRamp[24] = {140, 152, 162, 173, 184, 195, 205, 215, 237, 249, 251, 240, 229, 218, 208, 186, 175, 164, 153, 143, 131, 121, 99, 88};

struct Button {
  const char* name; int W; int ink; int colours;
};

// Expects W to leave room for the border one pixel inside the edge. Its corners take the greys of
// the first and last rows, 140 and 88, instead of white.
static void frame(Pic& p, int W) {
  for (int y = 0; y < 24; ++y) for (int x = 0; x < W; ++x) p.set(x, y, grey(kRamp[y]));
  for (int x = 2; x <= W - 3; ++x) { p.set(x, 1, grey(255)); p.set(x, 22, grey(255)); }
  for (int y = 2; y <= 21; ++y) { p.set(1, y, grey(255)); p.set(W - 2, y, grey(255)); }
  p.set(1, 1, grey(140)); p.set(W - 2, 1, grey(140)); p.set(1, 22, grey(88)); p.set(W - 2, 22, grey(88));
}

static void label(Pic& p, const std::vector<double>& cov, int W, int ink, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) for (int x = x0; x <= x1; ++x) {
    double c = cov[size_t(y * W + x)];
    if (c <= 0.0) continue;
    int bg = kRamp[y];
    // Coverage blends from the row's background to the ink: row 11 is 240, so half coverage with
    // ink 88 gives 240 - 76 = 164. The cap at 1.0 stops the result from passing the ink.
    p.set(x, y, grey(rnd(bg - (bg - ink) * std::min(c, 1.0))));
  }
}

static void tune_label(Pic& p, int W, int ink, int target, int x0, int x1, int y0, int y1, std::function<bool(int, int)> extra_frozen) {
  TuneOpts o; o.cls = Cls::Grey;
  o.frozen = [&](int x, int y) {
    if (extra_frozen(x, y)) return true;
    if (x < x0 || x > x1 || y < y0 || y > y1) return true;
    // Bare background, full ink and white are left alone, so only the soft edges of the letters
    // move.
    int g = R_(u32(p.get(x, y))); return g == kRamp[y] || g == ink || g == 255;
  };
  // Strict bounds keep an edge pixel from turning into plain background or full ink; min and max
  // make the test work whichever of the two is darker.
  o.accept_px = [&](int x, int y, u32 c) { int g = R_(c); int bg = kRamp[y]; return g > std::min(ink, bg) && g < std::max(ink, bg); };
  tune_colours(p, target, o);
}

static void nom() {
  const int W = 40, ink = 88;
  Pic p("rozo_btn_color_named", W, 24);
  frame(p, W);
  std::vector<double> cov(size_t(W * 24), 0);
  auto in_N = [](double X, double Y) {
    if (Y < 6.2 || Y > 18.9) return false;
    if (X >= 2.5 && X <= 4.0) return true;
    if (X >= 10.0 && X <= 11.5) return true;
    // The diagonal leans 0.55 across per unit down, from x = 3.0 at the top to 10.0 at the bottom,
    // and so joins the two stems.
    double xl = 6.5 + (Y - 12.5) * 0.55; return X >= xl && X <= xl + 1.62;
  };
  auto in_o = [](double X, double Y) {
    double a = (X - 17.88) / 4.0, b = (Y - 14.0) / 4.9, c = (X - 17.88) / 2.5, d = (Y - 14.0) / 3.45;
    return a * a + b * b <= 1 && c * c + d * d > 1;
  };
  auto in_m = [](double X, double Y) {
    if (Y < 9.2 || Y > 18.9) return false;
    bool stems = (X >= 24 && X <= 25.5) || (X >= 29.75 && X <= 31.25) || (X >= 35.5 && X <= 37.0);
    if (stems && Y >= 11.0) return true;
    // An arch is the upper half of an elliptical ring, its top at 12.4 - 3.2 = 9.2, level with the
    // left stem.
    auto arch = [&](double cx) {
      double a = (X - cx) / 3.1, b = (Y - 12.4) / 3.2, c = (X - cx) / 1.65, d = (Y - 12.4) / 1.8;
      return Y <= 12.4 && a * a + b * b <= 1 && c * c + d * d > 1;
    };
    if (X >= 24 && X <= 25.5 && Y < 11.0) return true;
    return arch(27.6) || arch(33.3);
  };
  for (int y = 0; y < 24; ++y) for (int x = 0; x < W; ++x)
    cov[size_t(y * W + x)] = cover(x, y, [&](double X, double Y) { return in_N(X, Y) || in_o(X, Y) || in_m(X, Y); });
  label(p, cov, W, ink, 2, 36, 6, 18);
  const int row12[40] = {229, 255, 159, 88, 229, 229, 159, 88, 212, 229, 88, 159, 229, 212, 88, 176, 229, 229, 229, 229,
                         141, 106, 229, 229, 88, 159, 229, 229, 229, 194, 88, 194, 229, 229, 229, 159, 88, 229, 255, 229};
  // Row 12 is written with exact greys over the computed label, and the callback passed to
  // tune_label freezes it.
  for (int x = 0; x < W; ++x) p.set(x, 12, grey(row12[x]));
  tune_label(p, W, ink, 77, 2, 36, 6, 18, [](int, int y) { return y == 12; });
  expect_count(p, 960, 77);
  registry().push_back(p);
}

static void word(const char* name, const char* text, int ink, int colours, int x1, int y0, int y1, double extra) {
  const int W = 52;
  Pic p(name, W, 24);
  frame(p, W);
  auto cov = glyph_cover(text, "DejaVu Sans", false, 2.15, y0 + 0.1, x1 + 0.85, y1 + 0.9, W, 24, extra);
  label(p, cov, W, ink, 2, x1, y0, y1);
  p.set(51, 16, grey(161));
  std::string n = name;
  std::set<std::pair<int, int>> special;
  special.insert({51, 16});
  if (n == "rozo_btn_color_chrome") {
    // seven white highlights on row 9, in the background right beside the strokes
    std::vector<std::pair<double, int>> c;
    for (int x = 3; x < x1; ++x) if (p.get(x, 9) == grey(kRamp[9])) {
      double s = 0;
      for (int dy = -1; dy <= 1; ++dy) for (int dx = -1; dx <= 1; ++dx) s += cov[size_t((9 + dy) * W + x + dx)];
      // The most covered neighbourhoods sort first because the sum is stored negated, so the seven
      // highlights fall close to the strokes. Only pixels still at the background grey are
      // candidates.
      if (s > 0.2) c.push_back({-s, x});
    }
    std::sort(c.begin(), c.end());
    check(c.size() >= 7, "chrome highlight candidates");
    for (int i = 0; i < 7; ++i) { p.set(c[size_t(i)].second, 9, grey(255)); special.insert({c[size_t(i)].second, 9}); }
  }
  if (n == "rozo_btn_color_saturation") {
    // Column 49 repeats column 48 one row lower, continuing the last letter past x1.
    for (int r = 3; r <= 22; ++r) { p.set(49, r, u32(p.get(48, r - 1))); special.insert({49, r}); }
    for (int r = 7; r <= 16; ++r) { p.set(50, r, grey(245 - rnd(21 * std::sin((r - 7) / 9.0 * 3.14159)))); special.insert({50, r}); }
    for (int r = 11; r <= 14; ++r) { p.set(51, r, grey(kRamp[r] - 14 - 3 * (r % 2))); special.insert({51, r}); }
  }
  tune_label(p, W, ink, colours, 2, x1, y0, y1, [&](int x, int y) { return special.count({x, y}) > 0; });
  // Tuning may have changed column 48, so the copy is made again; it has to precede expect_count,
  // which counts the final colours.
  if (n == "rozo_btn_color_saturation") for (int r = 3; r <= 22; ++r) p.set(49, r, u32(p.get(48, r - 1)));
  expect_count(p, 1248, colours);
  registry().push_back(p);
}

void gen_sort() {
  nom();
  word("rozo_btn_color_chrome", "Chrome", 88, 92, 48, 7, 16, 0.0);
  word("rozo_btn_color_lumiere", "lumière", 128, 76, 49, 5, 15, 0.0);
  word("rozo_btn_color_saturation", "Saturat", 128, 82, 48, 7, 16, 0.0);
}
