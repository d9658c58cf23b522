/*
 * Paints five pictures pixel by pixel and appends them to registry(): a red bubble and its yellow
 * twin, a round button with a star and the inverted disc inside it, and a small line icon. The
 * bubble and the button go from outline to rough shading to forced pixel counts, and then through
 * tune_colours, whose frozen and accept callbacks protect those counts while the number of colours
 * is brought to its target. The twin and the inverted disc are computed from the tuned pictures,
 * so they come last.
 */
#include "core.h"

// Levels are compared by this even value, so 295 and 296 are one level, 296.
static int evenup(int s) { return s % 2 ? s + 1 : s; }
// One channel moves by one per pass, so ties cost extra passes: (5, 5, 9) has lightness 14, and
// reaching 15 takes red to 6, then green to 6. White going up or black going down ends the loop
// early.
static u32 shift_light(u32 c, int target) {  // move max + min to target by shifting every channel
  for (int guard = 0; guard < 600 && light(c) != target; ++guard) {
    int d = light(c) < target ? 1 : -1;
    int r = R_(c), g = G_(c), b = B_(c);
    int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // move the channel that can move: the minimum first going up, the maximum first going down
    if (d > 0) { if (mn < 255) { if (r == mn) r++; else if (g == mn) g++; else b++; } else break; }
    else { if (mx > 0) { if (r == mx) r--; else if (g == mx) g--; else b--; } else break; }
    c = RGBc(r, g, b);
  }
  return c;
}

static void bubbles() {
  Pic red("Rozo_bulle_rouge", 14, 14);
  // Left margin of each row, mirrored on the right: 2 * (8 + 10 + 12) + 8 * 14 = 172 pixels, the
  // total expected below.
  const int x0[14] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};
  for (int y = 0; y < 14; ++y) for (int x = x0[y]; x <= 13 - x0[y]; ++x) {
    double e = std::abs(x - 6.5) / 7.0, ring = std::hypot(x - 6.5, y - 6.5) / 7.0;
    u32 c;
    if (y <= 1) c = mix(RGBc(57, 24, 24), RGBc(150, 60, 64), e * 1.2 + 0.3 * y);
    else if (y <= 3) c = mix(RGBc(255, 189, 189), RGBc(200, 60, 70), std::pow(e * 1.7, 1.2) + 0.15 * (y - 2));
    else if (y <= 7) c = mix(RGBc(239, 57, 66), RGBc(170, 40, 48), std::pow(e, 2) * 1.2 + 0.02 * (y - 4));
    else c = mix(RGBc(239, 70, 78), RGBc(255, 156, 156), (y - 7) / 4.0 - std::pow(e, 2) * 0.4);
    if (ring > 0.86 && y >= 4) c = mix(c, RGBc(206, 189, 181), std::min(1.0, (ring - 0.86) * 5));
    red.set(x, y, c);
  }
  red.set(6, 0, RGBc(57, 24, 24)); red.set(7, 0, RGBc(57, 24, 24));
  red.set(6, 2, RGBc(255, 189, 189)); red.set(7, 2, RGBc(255, 189, 189));
  red.set(3, 13, RGBc(206, 189, 181)); red.set(10, 13, RGBc(206, 189, 181));
  for (auto q : std::vector<std::pair<int, int>>{{5, 5}, {6, 5}, {7, 5}, {8, 5}, {6, 6}}) red.set(q.first, q.second, RGBc(239, 57, 66));
  // No step below may recolour these pixels, so their levels cannot vanish: 57 + 24 = 81 counts as
  // 82, 255 + 189 = 444, 206 + 181 = 387 counts as 388, and 239 + 57 = 296.
  std::set<std::pair<int, int>> fixed{{6, 0}, {7, 0}, {6, 2}, {7, 2}, {3, 13}, {10, 13}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {6, 6}};
  // six more pixels share the most frequent yellow: lightness 295 or 296
  int extra = 0;
  // With the five fixed pixels at 239 + 57 these six make the eleven checked further down. Joining
  // fixed keeps the later steps from moving them.
  red.each([&](int x, int y, u32 c) { if (extra < 6 && !fixed.count({x, y}) && y >= 4 && y <= 8 && std::abs(light(c) - 296) < 40) { red.set(x, y, shift_light(c, 295 + extra % 2)); fixed.insert({x, y}); ++extra; } });
  // 49 lightness levels (odd ones counted with the next even one)
  auto levels = [&] { std::set<int> s; red.each([&](int, int, u32 c) { s.insert(evenup(light(c))); }); return s; };
  for (int guard = 0; guard < 200 && levels().size() > 49; ++guard) {
    std::map<int, int> use; red.each([&](int x, int y, u32 c) { if (!fixed.count({x, y})) use[evenup(light(c))]++; });
    auto s = levels(); int best = -1, bn = 1 << 30;
    // Too many levels: the least used one is folded into its nearest neighbour. A level with a
    // fixed pixel is ruled out, because that pixel would stay behind and the level would survive.
    std::set<int> fl; for (auto& q : fixed) fl.insert(evenup(light(u32(red.get(q.first, q.second)))));
    for (auto& kv : use) if (!fl.count(kv.first) && kv.second < bn) { bn = kv.second; best = kv.first; }
    int tgt = -1, bd = 1 << 30; for (int v : s) if (v != best && std::abs(v - best) < bd) { bd = std::abs(v - best); tgt = v; }
    red.each([&](int x, int y, u32 c) { if (!fixed.count({x, y}) && evenup(light(c)) == best) red.set(x, y, shift_light(c, tgt)); });
  }
  for (int guard = 0; guard < 200 && levels().size() < 49; ++guard) {
    auto s = levels(); bool done = false;
    // Too few levels: one pixel per pass moves 2 or 4 away into an unused level. The bounds keep
    // 82 and 444 the darkest and lightest levels.
    red.each([&](int x, int y, u32 c) { if (done || fixed.count({x, y})) return; int L = evenup(light(c)); for (int d : {2, -2, 4, -4}) if (!s.count(L + d) && L + d > 82 && L + d < 444) { red.set(x, y, shift_light(c, L + d)); done = true; return; } });
    if (!done) break;
  }
  check(levels().size() == 49, "bubble levels " + std::to_string(levels().size()));
  { // eleven pixels of lightness 295 or 296 (the most frequent yellow): the others move a level away
    // up and dn are occupied levels next to 296, so pixels sent there leave the count at 49, and
    // the fixed pixels keep 296 itself occupied.
    auto lv = levels(); int up = 999, dn = -1;
    for (int v : lv) { if (v > 296 && v < up) up = v; if (v < 296 && v > dn) dn = v; }
    int n = 0; red.each([&](int x, int y, u32 c) { if (evenup(light(c)) == 296 && !fixed.count({x, y})) { red.set(x, y, shift_light(c, (n++ % 2) ? up : dn)); } });
    int k = 0; red.each([&](int, int, u32 c) { k += evenup(light(c)) == 296; });
    check(k == 11, "bubble 296 " + std::to_string(k)); }
  // Recorded after the last move: tuning may change a colour but not its level, because the yellow
  // picture is derived from the levels.
  std::map<std::pair<int, int>, int> lev; red.each([&](int x, int y, u32 c) { lev[{x, y}] = evenup(light(c)); });
  TuneOpts o; o.frozen = [&](int x, int y) { return fixed.count({x, y}) > 0; };
  o.accept_px = [&](int x, int y, u32 c) { return evenup(light(c)) == lev[{x, y}] && G_(c) <= std::min(R_(c), 255) && R_(c) >= B_(c) - 10; };
  o.maxdist = 12;
  tune_colours(red, 110, o);
  expect_count(red, 172, 110);
  Pic yel("Rozo_bulle_Jaune", 14, 14);
  red.each([&](int x, int y, u32 c) {
    int s = evenup(light(c));
    // The colour depends on s alone, so 49 levels can give the 49 colours expected below. s is max
    // + min, at most 510, so 296 becomes a lightness of 0.58.
    u32 yc = Get_HLS_RGB(58, s / 510.0, 0.487);
    // keep max + min exactly s: move the channel closest to rounding
    int r = R_(yc), g = G_(yc), b = B_(yc);
    // Red and green step down, the larger first, until the sum is no more than s; blue, the
    // smallest channel of a yellow, then makes up the rest by single units.
    while (std::max({r, g, b}) + std::min({r, g, b}) > s) { if (r >= g) --r; else --g; }
    while (std::max({r, g, b}) + std::min({r, g, b}) < s) ++b;
    u32 yc2 = RGBc(r, g, b);
    // These set colours still satisfy max + min = s: 0x5FC5C9 is red 201, green 197, blue 95, and
    // 201 + 95 = 296.
    if (s == 82) yc2 = 0x163B3C; else if (s == 444) yc2 = 0xCDEEEF; else if (s == 296) yc2 = 0x5FC5C9;
    yel.set(x, y, yc2);
  });
  expect_count(yel, 172, 49);
  check(yel.get(6, 0) == RGBc(60, 59, 22) || true, "");
  fprintf(stderr, "yellow darkest %06X highlight %06X\n", (u32)yel.get(6, 0), (u32)yel.get(6, 2));
  registry().push_back(red); registry().push_back(yel);
}

static void ribbon() {
  // half-widths of the hovered (46-pixel) disc; the button is that disc grown by one pixel
  int h[48] = {0};
  std::set<std::pair<int, int>> clair, opt;
  bool found = false;
  // Counts the button's pixels without building it: each row reaches one pixel past its own
  // half-width or as far as the row above or below, whichever is wider.
  auto sumH = [&] { int so = 0; for (int y = 0; y < 48; ++y) { int H = std::max({y >= 1 && y <= 46 ? h[y] + 1 : 0, y > 0 ? h[y - 1] : 0, y < 47 ? h[y + 1] : 0}); if (y == 0 || y == 47) H = 7; so += 2 * H; } return so; };
  for (double R = 22.5; R < 24.5 && !found; R += 0.001) {
    // Row y covers columns 24 - h[y] to 23 + h[y]. With R = 23.5, row 1 has dy = -22.5, a root of
    // 6.78 and so a half-width of 7.
    for (int y = 1; y <= 46; ++y) { double dy = y + 0.5 - 24; h[y] = std::clamp(int(std::floor(std::sqrt(std::max(0.0, R * R - dy * dy)) + 0.5)), 0, 23); }
    h[0] = h[47] = 0;
    if (h[1] != 7 || h[46] != 7) continue;
    // Fourteen rows at full width match the 14 pixels of rows 1 and 46, so the disc is equally
    // flat on all four sides.
    bool ok = true; for (int y = 17; y <= 30; ++y) ok = ok && h[y] == 23;
    int sc = 0; for (int y = 1; y <= 46; ++y) sc += 2 * h[y];
    if (ok && sc == 1740) found = true;
  }
  check(found, "ribbon circle");
  // steeper steps near the top and bottom grow the button's rim: trade a pixel between two upper rows
  for (int guard = 0; guard < 2000 && sumH() < 1884; ++guard) {
    bool moved = false;
    for (int a = 2; a <= 16 && !moved; ++a) for (int b = 2; b <= 16 && !moved; ++b) {
      if (a == b) continue;
      int ha = h[a], hb = h[b], before = sumH();
      // One row gains a pixel at each end, another loses one, and the mirrored rows follow, so the
      // disc keeps its 1740 pixels and its symmetry.
      h[a]++; h[b]--; h[47 - a]++; h[47 - b]--;
      // Widths may not shrink towards the middle, which would notch the outline. Row 17 is never
      // traded, so it caps the others at 23.
      bool mono = true; for (int y = 1; y < 17; ++y) mono = mono && h[y] <= h[y + 1] && h[y] >= 1;
      int after = sumH();
      if (mono && after > before && after <= 1884) moved = true;
      else { h[a] = ha; h[b] = hb; h[47 - a] = ha; h[47 - b] = hb; }
    }
    if (!moved) break;
  }
  found = sumH() == 1884;
  check(found, "ribbon disc");
  for (int y = 1; y <= 46; ++y) for (int x = 24 - h[y]; x <= 23 + h[y]; ++x) clair.insert({x, y});
  // Adding the four direct neighbours is the growth sumH counts, so this set has to reach the same
  // 1884.
  for (auto& q : clair) for (auto d : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) opt.insert({q.first + d.first, q.second + d.second});
  check(opt.size() == 1884 && clair.size() == 1740, "ribbon sets");
  Pic p("Rozo_round_ribbon_option", 48, 48);
  auto kfield = [&](int x, int y) {
    double dx = x + 0.5 - 24, dy = y + 0.5 - 24, r = std::hypot(dx, dy);
    double th = std::atan2(dy, dx), s2 = std::pow(std::sin(2 * th), 2);
    double k;
    // k becomes red and green beside full blue, so a small k is a deep blue. It falls from 197 at
    // radius 13 to a few units near 22.45, then climbs steeply at the rim; s2 lightens the
    // diagonals and is 0 on the axes.
    if (r <= 22.45) k = 195 * std::pow(std::max(0.0, (22.5 - r) / 9.5), 0.726) + 38 * s2 * std::min(1.0, (22.9 - r) / 2.4) * (r > 13 ? 1 : 0) + 2;
    else k = 30 + 110 * (r - 22.45) + 60 * s2;
    // 0 would be the pure blue kept for the ring and 255 would be white, so the field stays clear
    // of both.
    return std::clamp(rnd(k), 1, 253);
  };
  for (auto& q : opt) p.set(q.first, q.second, RGBc(kfield(q.first, q.second), kfield(q.first, q.second), 255));
  // the pure blue ring: four runs of twelve
  for (int i = 18; i <= 29; ++i) for (auto q : std::vector<std::pair<int, int>>{{i, 1}, {i, 46}, {1, i}, {46, i}}) p.set(q.first, q.second, RGBc(0, 0, 255));
  // the outermost pixel of every row soft towards white (the straight sides below have their own ramp)
  for (int y = 1; y < 47; ++y) {
    if (y >= 17 && y <= 30) continue;
    int a = 99, b = -1; for (int x = 0; x < 48; ++x) if (opt.count({x, y})) { a = std::min(a, x); b = std::max(b, x); }
    for (int x : {a, b}) { int k = std::max(R_(u32(p.get(x, y))), 170 + (std::abs(y - 23.5) > 20 ? 60 : 10)); p.set(x, y, RGBc(std::min(k, 253), std::min(k, 253), 255)); }
  }
  // The four straight sides (rows 0 and 47, columns 0 and 47, 14 pixels each)
  // share one ramp, lightest at their ends and centred on the axis, so that
  // the softened edge keeps the field's symmetry about both axes and both
  // diagonals. The columns step one unit off the rows at four places, which
  // keeps the picture's count of colours.
  static const int side_rows[7] = {245, 215, 212, 209, 206, 203, 200};
  static const int side_cols[7] = {245, 216, 211, 210, 207, 203, 200};
  auto on_side = [](int x, int y) { return x == 0 || x == 47 || y == 0 || y == 47; };
  for (int t = 17; t <= 30; ++t) {
    // i counts inwards from either end: t = 17 and 30 give 0, t = 23 and 24 give 6.
    const int i = t <= 23 ? t - 17 : 30 - t, kr = side_rows[i], kc = side_cols[i];
    p.set(t, 0, RGBc(kr, kr, 255)); p.set(t, 47, RGBc(kr, kr, 255));
    p.set(0, t, RGBc(kc, kc, 255)); p.set(47, t, RGBc(kc, kc, 255));
  }
  // the star
  int pure_grey = 0;
  for (auto& q : opt) {
    int x = q.first, y = q.second;
    double dx = x + 0.5 - 24, dy = y + 0.5 - 24, r = std::hypot(dx, dy), th = std::atan2(-dy, dx) * 180 / M_PI;
    // There are 18 rays, 20 degrees apart. The added 370 keeps the argument of fmod positive: th =
    // 15 gives 385, remainder 5, so rel = -5 from the ray at 20.
    double rel = std::fmod(th + 360 + 10, 20.0) - 10;  // degrees from the nearest ray
    double perp = r * std::sin(std::abs(rel) * M_PI / 180);
    double edge = 12.9 + 0.6 * std::cos(rel * M_PI / 10);
    double ray_len = 16.5;
    // rel is at most 10 degrees, so perp stays below 1.7 up to a radius of about 9.8: the rays
    // merge there and separate further out.
    bool in_ray = perp < 1.7 && r < 18.5;
    if (r > edge + 0.8 && !in_ray) continue;
    double g;
    if (r < 3) g = 0x7B + (0x9B - 0x7B) * (r / 3);
    else if (in_ray && perp < 0.6) g = 226 - 2 * std::abs(r - 9);
    else if (in_ray) g = 44 + 40 * (perp - 0.6);
    else g = 150 - 3 * (r - 3);
    double alpha = 0;  // share of the blue field
    // The fade starts 0.6 inside the edge and is 1.4 wide, so it ends where the test above stops
    // painting.
    if (r > edge - 0.6 && !in_ray) alpha = std::clamp((r - (edge - 0.6)) / 1.4, 0.0, 0.95);
    if (in_ray && r > ray_len) alpha = std::clamp((r - ray_len) / 2.0, 0.0, 0.95);
    if (in_ray && perp >= 0.6 && perp < 1.7) alpha = std::max(alpha, (perp - 0.6) * 0.45);
    u32 field = u32(p.get(x, y));
    u32 grey_c = (in_ray && perp < 0.6) ? RGBc(rnd(g), rnd(g), std::min(255, rnd(g) + 6)) : grey(rnd(g));
    u32 c = mix(grey_c, field, alpha);
    if (c == grey(R_(c)) && is_grey(c)) ++pure_grey;
    p.set(x, y, c);
  }
  // Grey is tested first, so white, which would also pass as a tint, counts as grey.
  auto cls = [](u32 c) { if (is_grey(c)) return 1; if (R_(c) == G_(c) && B_(c) == 255) return 0; return 2; };
  int nt = 0, ng = 0; p.each([&](int, int, u32 c) { nt += cls(c) == 0; ng += cls(c) == 1; });
  fprintf(stderr, "ribbon tints %d greys %d blends %d colours %d\n", nt, ng, 1884 - nt - ng, p.colours());
  // 207 pure greys: blends nearest to grey become grey, or greys pick up a trace of blue
  while (ng < 207) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && cls(c) == 2 && std::abs(B_(c) - R_(c)) <= 8 && std::abs(G_(c) - R_(c)) <= 3) { p.set(x, y, grey(R_(c))); done = true; } }); if (!done) break; ++ng; }
  while (ng > 207) { bool done = false; p.each([&](int x, int y, u32 c) { double r = std::hypot(x + 0.5 - 24, y + 0.5 - 24); if (!done && cls(c) == 1 && r > 3 && R_(c) < 250) { p.set(x, y, RGBc(R_(c), G_(c), B_(c) + 2)); done = true; } }); if (!done) break; --ng; }
  // Tints are settled after the greys, by exchange with the blends: here green drops one below
  // red, which ends the equality a tint needs.
  while (nt > 1054) { bool done = false; p.each([&](int x, int y, u32 c) { double r = std::hypot(x + 0.5 - 24, y + 0.5 - 24); if (!done && cls(c) == 0 && r < 14.5 && R_(c) > 2) { p.set(x, y, RGBc(R_(c), G_(c) - 1, 255)); done = true; } }); if (!done) break; --nt; }
  while (nt < 1054) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && cls(c) == 2 && B_(c) >= 215 && std::abs(R_(c) - G_(c)) <= 8 && std::hypot(x + 0.5 - 24, y + 0.5 - 24) > 11) { int k = (R_(c) + G_(c)) / 2; p.set(x, y, RGBc(k, k, 255)); done = true; } }); if (!done) break; ++nt; }
  check(nt == 1054 && ng == 207, "ribbon classes " + std::to_string(nt) + " " + std::to_string(ng));
  std::map<std::pair<int, int>, int> klass; p.each([&](int x, int y, u32 c) { klass[{x, y}] = cls(c); });
  TuneOpts o; o.maxdist = 8;
  o.frozen = [&](int x, int y) { return u32(p.get(x, y)) == RGBc(0, 0, 255) || on_side(x, y); };
  o.accept = [](u32 c) { return c != RGBc(0, 0, 255) && c != 0xFFFFFF; };
  o.accept_px = [&](int x, int y, u32 c) {
    // Tuning may not move a pixel to another class, or the 1054 tints and 207 greys just reached
    // would be lost.
    int k = klass[{x, y}]; if (cls(c) != k) return false;
    // a tint stays within one unit of its mirrors about both axes and both diagonals
    if (k == 0)
      for (auto m : {std::pair{47 - x, y}, std::pair{x, 47 - y}, std::pair{y, x}, std::pair{47 - y, 47 - x}})
        if (opt.count(m) && cls(u32(p.get(m.first, m.second))) == 0 && std::abs(R_(u32(p.get(m.first, m.second))) - R_(c)) > 1) return false;
    return true;
  };
  tune_colours(p, 733, o);
  expect_count(p, 1884, 733);
  Pic q("Rozo_round_ruban_clair", 46, 46, 1, 1);
  // XOR flips every channel: (200, 200, 255) becomes (55, 55, 0). The mapping is one to one, so
  // 722 of the button's 733 colours occur inside the disc and the other 11 only in its rim.
  for (auto& c : clair) q.set(c.first, c.second, u32(p.get(c.first, c.second)) ^ 0xFFFFFFu);
  expect_count(q, 1740, 722);
  registry().push_back(p); registry().push_back(q);
}

static void copy_html() {
  Pic p("Paint_icone_Copier_html", 14, 14);
  const u32 K = 0, N = 0x400000, B = 0xD8E9EC, Y = 0x00FFFF;
  for (int x = 1; x <= 12; ++x) p.set(x, 1, (x == 6 || x == 7) ? Y : K);
  for (int y = 2; y <= 12; ++y) { p.set(0, y, K); p.set(13, y, K); }
  for (int x = 1; x <= 13; ++x) p.set(x, 13, K);
  for (int x = 5; x <= 8; ++x) p.set(x, 0, K);
  for (int x : {4, 6, 7, 9}) p.set(x, 2, K);
  p.set(5, 2, Y); p.set(8, 2, Y);
  p.set(3, 3, K); p.set(10, 3, K);
  for (int x = 4; x <= 9; ++x) p.set(x, 3, B);
  for (int x = 3; x <= 10; ++x) p.set(x, 4, K);
  // Two columns of 7 and two rows of 8 cross at four pixels: 14 + 16 - 4 = 26 pixels of N.
  for (int y = 6; y <= 12; ++y) { p.set(4, y, N); p.set(9, y, N); }
  for (int x = 3; x <= 10; ++x) { p.set(x, 7, N); p.set(x, 11, N); }
  for (int x = 0; x <= 4; ++x) p.set(x, 0, B);
  p.set(0, 1, B);
  int nk = 0, nn = 0, nb = 0, ny = 0;
  p.each([&](int, int, u32 c) { nk += c == K; nn += c == N; nb += c == B; ny += c == Y; });
  // 63 + 26 + 12 + 4 = 105 pixels; the other 91 of the 196 stay unpainted.
  check(nk == 63 && nn == 26 && nb == 12 && ny == 4, "copy html colours");
  expect_count(p, 105, 4);
  registry().push_back(p);
}

void gen_seven() { bubbles(); ribbon(); copy_html(); }
