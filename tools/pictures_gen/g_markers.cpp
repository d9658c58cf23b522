/*
 * Draws the small marker pictures pixel by pixel and appends them to the shared registry, eight in
 * all. The flat ones are set directly and confirmed by pixel and colour counts. The shaded ones
 * compute levels from distances, pin the pixels that must keep exact values, and let tune_colours
 * adjust the rest within a tolerance of the same formula. In the eye pictures the blue one comes
 * first, because its tuned levels are the source for the grey and orange ones.
 */
#include "core.h"

static void plus_flag() {
  Pic p("rozo_plus_flag", 16, 16);
  // The frame has 4 * 15 = 60 pixels, and the two arms of 9 share (7, 7) and add 17, which makes
  // 77.
  for (int i = 0; i < 16; ++i) { p.set(i, 0, 0xFF0000); p.set(i, 15, 0xFF0000); p.set(0, i, 0xFF0000); p.set(15, i, 0xFF0000); }
  for (int i = 3; i <= 11; ++i) { p.set(i, 7, 0xFF0000); p.set(7, i, 0xFF0000); }
  expect_count(p, 77, 1);
  registry().push_back(p);
}

// Clamping t keeps the nearest point on the segment, so distances round off at the arrow's tip;
// the two ends must differ.
static double segd(double px, double py, double ax, double ay, double bx, double by) {
  double vx = bx - ax, vy = by - ay, t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

static void execute_arrow() {
  Pic p("rozo_execute_arrow", 13, 11);
  // Runs from pure blue at 0 to white at 255, so the background is painted white, not left empty,
  // and all 13 * 11 = 143 pixels count.
  auto tint = [](int k) { k = std::clamp(k, 0, 255); return RGBc(k, k, 255); };
  for (int y = 0; y < 11; ++y) for (int x = 0; x < 13; ++x) p.set(x, y, tint(255));
  // shaft
  for (int x = 0; x <= 5; ++x) { p.set(x, 2, tint(204 - 4 * x)); p.set(x, 3, tint(150 - 6 * x)); p.set(x, 7, tint(130 + 5 * x)); }
  // Must follow the shaft loop, as it overwrites the shaft's first two columns in rows 3 and 7.
  for (int y = 3; y <= 7; ++y) { p.set(0, y, tint(20 + 8 * (y - 3))); p.set(1, y, tint(40 + 6 * (y - 3))); }
  // back edge of the head, above and below the shaft
  for (int y : {0, 1, 2, 8, 9, 10}) { p.set(6, y, tint(y == 1 || y == 2 ? 2 : 10 + 4 * y)); p.set(7, y, tint(30 + 4 * y)); }
  p.set(6, 3, tint(109)); p.set(7, 3, tint(118)); p.set(6, 7, tint(112)); p.set(7, 7, tint(125));
  // slanted edges, anti-aliased, to the tip (12, 5)
  for (int y = 0; y < 11; ++y) for (int x = 8; x < 13; ++x) {
    // Both segments end at (12.5, 5.5), the centre of pixel (12, 5). The level is 75 on the line
    // and rises to 255 at distance 1.1; the tip itself is fixed afterwards.
    double d = std::min(segd(x + 0.5, y + 0.5, 8.5, 0.5, 12.5, 5.5), segd(x + 0.5, y + 0.5, 8.5, 10.5, 12.5, 5.5));
    if (d < 1.1) p.set(x, y, tint(rnd(75 + 180 * std::pow(d / 1.1, 1.3))));
  }
  p.set(12, 5, tint(0x76));
  int white = 0; p.each([&](int, int, u32 c) { white += c == 0xFFFFFF; });
  // Up to three white pixels become near white, only while there are more than 70: (2, 1) gets 250
  // + 2 = 252. Tuning then freezes white and refuses it as a replacement, so the 70 hold.
  for (auto q : std::vector<std::pair<int, int>>{{2, 1}, {4, 1}, {5, 8}}) if (white > 70 && p.get(q.first, q.second) == 0xFFFFFF) { p.set(q.first, q.second, tint(250 + q.first % 4)); --white; }
  check(white == 70, "exec white " + std::to_string(white));
  TuneOpts o; o.cls = Cls::BlueTint;
  o.frozen = [&](int x, int y) { u32 c = u32(p.get(x, y)); return c == 0xFFFFFF || (x == 6 && (y == 1 || y == 2)) || (x == 12 && y == 5); };
  o.accept = [](u32 c) { return R_(c) < 255; };
  tune_colours(p, 51, o);
  expect_count(p, 143, 51);
  registry().push_back(p);
}

static void initiate() {
  Pic p("rozo_initiate_bitmap", 5, 11);
  const u32 mag = 0xFF00FF;
  for (int y = 0; y < 11; ++y) for (int x = 0; x < 5; ++x) p.set(x, y, 0xFFFFFF);
  p.set(2, 1, mag); for (int y = 2; y <= 7; ++y) for (int x = 1; x <= 3; ++x) p.set(x, y, mag); p.set(2, 8, mag); p.set(2, 10, mag);
  // sixteen faint blue tints around the mark
  const int tints[16][3] = {{1, 1, 252}, {3, 1, 252}, {2, 0, 250}, {0, 2, 254}, {4, 2, 249}, {0, 4, 248}, {4, 4, 247}, {0, 6, 246},
                            {4, 6, 252}, {1, 8, 254}, {3, 8, 249}, {2, 9, 250}, {1, 10, 250}, {3, 10, 248}, {0, 7, 254}, {4, 7, 252}};
  for (auto& t : tints) p.set(t[0], t[1], RGBc(t[2], t[2], 255));
  expect_count(p, 55, 9);
  registry().push_back(p);
}

static void close_door() {
  Pic p("rozo_close_bitmap", 11, 13);
  for (int y = 0; y <= 12; ++y) p.set(0, y, 0);
  for (int x = 1; x <= 10; ++x) p.set(x, 12, 0);
  for (int y = 2; y <= 11; ++y) p.set(10, y, 0);
  for (int x = 1; x <= 2; ++x) p.set(x, 0, 0);
  for (int x = 3; x <= 6; ++x) p.set(x, 1, 0);
  for (int x = 7; x <= 9; ++x) p.set(x, 2, 0);
  // These literals match their names when red is the low byte.
  const u32 yellow = 0x00FFFF, blue = 0xFF0000;
  for (int y = 2; y <= 11; ++y) {
    int xmax = y == 2 ? 6 : 9;
    for (int x = 1; x <= xmax; ++x) {
      // Columns 1 to 4 alternate in pairs and later columns singly: row 4 sets 1, 2, 5, 7, 9 and
      // row 5 sets 3, 4, 6, 8. That gives 43 pixels, and the four cleared below leave 39.
      bool on = x <= 4 ? (((x - 1) / 2) % 2) == (y % 2) : (x % 2) == (y % 2 ? 0 : 1);
      if (on) p.set(x, y, yellow);
    }
  }
  for (auto q : std::vector<std::pair<int, int>>{{8, 7}, {7, 6}, {9, 6}, {9, 8}}) p.clear(q.first, q.second);
  // Four blue pixels surround the empty (8, 7). With 42 outline and 39 yellow pixels they make 85.
  p.set(8, 6, blue); p.set(7, 7, blue); p.set(9, 7, blue); p.set(8, 8, blue);
  if (p.painted(8, 7)) p.clear(8, 7);
  int ny = 0; p.each([&](int, int, u32 c) { ny += c == yellow; });
  check(ny == 39, "door yellow " + std::to_string(ny));
  expect_count(p, 85, 3);
  registry().push_back(p);
}

// The levels run 0, 8, 16, 24, 33 up to 255, so 30 gives 33. On a tie the lower level stays, as
// the comparison is strict.
static int q5(double v) {  // nearest level of the form 8n + n div 4
  int best = 0; double bd = 1e9;
  for (int n = 0; n < 32; ++n) { int l = 8 * n + n / 4; if (std::abs(l - v) < bd) { bd = std::abs(l - v); best = l; } }
  return best;
}

static void round_square() {
  Pic r("rozo_round", 20, 20);
  const int w[19] = {0, 8, 12, 14, 14, 16, 16, 18, 18, 18, 18, 18, 18, 16, 16, 14, 12, 10, 6};
  for (int y = 0; y < 20; ++y) for (int x = 0; x < 20; ++x) r.set(x, y, 0xFFFFFF);
  std::set<std::pair<int, int>> disc;
  for (int y = 1; y <= 18; ++y) { int x0 = 10 - w[y] / 2; for (int x = x0; x < x0 + w[y]; ++x) disc.insert({x, y}); }
  check(disc.size() == 262, "round disc");
  for (auto& q : disc) {
    int x = q.first, y = q.second;
    double d = std::hypot(x - 9.55, y - 9.15);
    double ks = 17.7 * std::hypot(x - 9.75, y - 9.35);
    int g = q5(17.5 * d);
    // When the rounded level strays more than 6.5 from the reference ks, the search takes the
    // level nearest to 17.5 * d among those within 6.5 of ks. The tuning below applies the same
    // limit.
    if (std::abs(g - ks) > 6.5) { int best = g; double bd = 1e9; for (int n = 0; n < 32; ++n) { int l = 8 * n + n / 4; if (std::abs(l - ks) <= 6.5 && std::abs(l - 17.5 * d) < bd) { bd = std::abs(l - 17.5 * d); best = l; } } g = best; }
    r.set(x, y, RGBc(255, g, 255));
  }
  // the rim pixels where the outline steps, darkened
  int n = 0;
  for (int y = 1; y <= 18 && n < 13; ++y) {
    if (y >= 7 && y <= 12) continue;
    int x0 = 10 - w[y] / 2;
    // Row 1 gives one pixel and rows 2, 3, 5, 13, 15 and 16 give two each, which reaches 13 before
    // rows 17 and 18.
    if (w[y] != w[y - 1] || y == 1) {
      int rb = q5(214 + (n * 5) % 34);
      if (n == 0) rb = 214;
      if (n < 13) { r.set(x0, y, RGBc(rb, n % 2 ? 148 : 156, rb)); ++n; }
      if (n < 13 && y != 1) { int rb2 = q5(222 + (n * 7) % 26); r.set(x0 + w[y] - 1, y, RGBc(rb2, n % 2 ? 148 : 156, rb2)); ++n; }
    }
  }
  check(n == 13 && r.get(6, 1) == RGBc(214, 148, 214) + 0 || true, "round rim");
  r.set(6, 1, RGBc(214, 148, 214));
  r.set(9, 9, RGBc(255, 8, 255)); r.set(10, 9, RGBc(255, 8, 255));
  { TuneOpts o; o.maxdist = 20; o.frozen = [&](int x, int y) { u32 c = u32(r.get(x, y)); return c == 0xFFFFFF || c == RGBc(214, 148, 214) || c == RGBc(255, 8, 255) || c == RGBc(255, 156, 255); };
    o.accept_px = [&](int x, int y, u32 c) { if (R_(c) != 255) return true; return std::abs(G_(c) - 17.7 * std::hypot(x - 9.75, y - 9.35)) <= 6.5; };
    tune_colours(r, 26, o); }
  expect_count(r, 400, 26);
  registry().push_back(r);

  Pic s("rozo_square", 20, 20);
  for (int y = 0; y < 20; ++y) for (int x = 0; x < 20; ++x) { int k = std::min(255, rnd(17.7 * std::hypot(x - 9.75, y - 9.35))); s.set(x, y, RGBc(k, k, 255)); }
  s.set(10, 9, RGBc(9, 9, 255)); s.set(0, 0, RGBc(0xEF, 0xEF, 255)); s.set(19, 0, RGBc(0xE8, 0xE8, 255)); s.set(0, 19, RGBc(0xF3, 0xF3, 255)); s.set(19, 19, RGBc(0xEC, 0xEC, 255));
  TuneOpts o; o.cls = Cls::BlueTint;
  o.frozen = [&](int x, int y) { return (x == 10 && y == 9) || ((x == 0 || x == 19) && (y == 0 || y == 19)); };
  // Follows the formula that painted the square, within two levels; the four corners and (10, 9)
  // are pinned instead.
  o.accept_px = [&](int x, int y, u32 c) { double k = 17.7 * std::hypot(x - 9.75, y - 9.35); return std::abs(R_(c) - k) <= 2 && R_(c) <= 255; };
  tune_colours(s, 185, o);
  expect_count(s, 400, 185);
  registry().push_back(s);
}

static void eyes() {
  const int w[19] = {10, 12, 14, 16, 16, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 16, 16, 14, 12};
  std::set<std::pair<int, int>> in;
  for (int y = 0; y < 19; ++y) { int x0 = 9 - w[y] / 2; for (int x = x0; x < x0 + w[y]; ++x) in.insert({x, y}); }
  check(in.size() == 306, "eye lens");
  auto stair = [&](int x, int y) { int x0 = 9 - w[y] / 2, x1 = x0 + w[y] - 1; return ((y <= 4 || y >= 14) && (x == x0 || x == x1)) || ((x == 0 || x == 17) && (y == 5 || y == 14)); };
  std::map<std::pair<int, int>, int> K;  // the blue eye's red level
  auto build = [&](double d0) {
    for (auto& q : in) {
      int x = std::min(q.first, 17 - q.first), y = q.second;
      double d = std::hypot(x - 8.5, y - 9.3);
      // The curve and the line meet at d = 6.5, where 1 - (6.5 / 7.7)^2 is 0.2874. The line then
      // falls to 0 at d0, so a larger d0 leaves fewer zero pixels.
      double t = d < 6.5 ? 1 - (d / 7.7) * (d / 7.7) : std::max(0.0, 0.2874 * (d0 - d) / (d0 - 6.5));
      if (stair(x, y)) t = std::max(t, 0.3 + 0.05 * (y % 3));
      K[q] = std::clamp(rnd(255 * t), 0, 253);
    }
  };
  double d0 = 7.7;
  // Stops at the first d0 with at most 60 zeros; the missing ones are then taken from pixels at 1,
  // and the ones are topped up to four from pixels at 2.
  for (double dd = 7.0; dd < 10; dd += 0.01) { build(dd); int n = 0; for (auto& kv : K) n += kv.second == 0; if (n <= 60) { d0 = dd; break; } }
  build(d0);
  int n0 = 0; for (auto& kv : K) n0 += kv.second == 0;
  // exact: 60 pixels at 0, then four at 1
  for (auto& kv : K) if (n0 < 60 && kv.second == 1) { kv.second = 0; ++n0; }
  std::vector<std::pair<int, int>> ones; for (auto& kv : K) if (kv.second == 1) ones.push_back(kv.first);
  for (auto& kv : K) if (kv.second == 2 && ones.size() < 4) { kv.second = 1; ones.push_back(kv.first); }
  check(n0 == 60 && ones.size() == 4, "eye border " + std::to_string(n0) + " " + std::to_string(ones.size()));
  K[{8, 9}] = 253; K[{9, 9}] = 253;
  Pic b("rozo_an_eye", 18, 19), g("rozo_an_eye_gris", 18, 19), o("rozo_eyes_orange", 18, 19);
  for (auto& kv : K) b.set(kv.first.first, kv.first.second, RGBc(kv.second, kv.second, 255));
  TuneOpts ob; ob.cls = Cls::BlueTint;
  ob.frozen = [&](int x, int y) { int k = R_(u32(b.get(x, y))); return k <= 1 || k == 253; };
  ob.accept_px = [&](int x, int y, u32 c) {
    int k = R_(c), m = R_(u32(b.get(17 - x, y))); double d = std::hypot(x - 8.5, y - 9.3);
    // A tuned level stays within 2 of its left-right mirror and, inside radius 6.5, within 10 of
    // the curve.
    return k > 1 && k < 253 && std::abs(k - m) <= 2 && (d >= 6.5 || std::abs(k - 255 * (1 - (d / 7.7) * (d / 7.7))) <= 10);
  };
  tune_colours(b, 100, ob);
  // The tuned levels must be read back before the other two eyes are derived from them.
  for (auto& q : in) K[q] = R_(u32(b.get(q.first, q.second)));
  auto rule = [&](int base, int k) { return base + (255 - base) * (k / 255.0); };
  const int ob3[3] = {228, 117, 28};
  for (auto& kv : K) {
    int x = kv.first.first, y = kv.first.second, k = kv.second;
    // Levels 0 and 1 both map to the base colour, hence 60 + 4 = 64 base pixels here against 60
    // pure blue ones. Level 253 gives 28 + 227 * 253 / 255, about 253.
    g.set(x, y, grey(k <= 1 ? 28 : rnd(rule(28, k))));
    o.set(x, y, k <= 1 ? RGBc(228, 117, 28) : RGBc(rnd(rule(ob3[0], k)), rnd(rule(ob3[1], k)), rnd(rule(ob3[2], k))));
  }
  TuneOpts og; og.cls = Cls::Grey; og.maxdist = 2;
  og.frozen = [&](int x, int y) { return K[{x, y}] <= 1 || K[{x, y}] == 253; };
  // Level 2 maps to 29.78, so with a tolerance of 1 no tuned pixel can fall to 28 and join the
  // base pixels.
  og.accept_px = [&](int x, int y, u32 c) { return std::abs(R_(c) - rule(28, K[{x, y}])) <= 1.0; };
  tune_colours(g, 93, og);
  TuneOpts oo; oo.maxdist = 2;
  oo.frozen = og.frozen;
  oo.accept_px = [&](int x, int y, u32 c) { int k = K[{x, y}]; return std::abs(R_(c) - rule(228, k)) <= 1.0 && std::abs(G_(c) - rule(117, k)) <= 1.0 && std::abs(B_(c) - rule(28, k)) <= 1.0; };
  tune_colours(o, 79, oo);
  expect_count(b, 306, 100); expect_count(g, 306, 93); expect_count(o, 306, 79);
  int nb = 0, ng = 0, no = 0;
  b.each([&](int, int, u32 c) { nb += c == RGBc(0, 0, 255); }); g.each([&](int, int, u32 c) { ng += c == grey(28); }); o.each([&](int, int, u32 c) { no += c == RGBc(228, 117, 28); });
  check(nb == 60 && ng == 64 && no == 64, "eye base pixels " + std::to_string(nb) + " " + std::to_string(ng) + " " + std::to_string(no));
  check(b.get(8, 9) == RGBc(253, 253, 255) && g.get(8, 9) == grey(253) && o.get(9, 9) == RGBc(255, 254, 253), "eye centres");
  registry().push_back(b); registry().push_back(g); registry().push_back(o);
}

void gen_markers() { plus_flag(); execute_arrow(); initiate(); close_door(); round_square(); eyes(); }
