/*
 * Paints four small shaded pictures from formulas and appends them to registry(): a blue disc with
 * a white highlight, a bullet, a ball divided by three dark arms, and a round question-mark
 * button. Each function builds an outline with a known pixel count, shades it by position,
 * overwrites selected pixels with exact colours and then has tune_colours reach a set number of
 * colours. The frozen and accept callbacks protect those exact pixels, and expect_count confirms
 * both totals before the picture is registered.
 */
#include "core.h"

static u32 cr(u32 c) { return c; }  // colours below are written as COLORREF 0x00BBGGRR

static void phong() {
  Pic p("rozo_phong_circle", 39, 40);
  std::vector<std::pair<int, int>> disc;
  for (int y = 0; y < 40; ++y) for (int x = 0; x < 39; ++x) if (std::hypot(x - 19.2, y - 19.9) <= 19.8) disc.push_back({x, y});
  fprintf(stderr, "phong disc %zu\n", disc.size());
  // The set is edited while the total stays put: n0 counts the pixels taken out, and as many are
  // put back further down.
  std::set<std::pair<int, int>> in(disc.begin(), disc.end());
  // column 0 is never painted: its pixels move to the nearest pixels just outside the circle
  int n0 = 0; for (int y = 0; y < 40; ++y) n0 += (int)in.erase({0, y});
  // the bottom row is ten pixels wide: its outermost pixels go too
  while (true) { std::vector<int> b; for (int x = 0; x < 39; ++x) if (in.count({x, 39})) b.push_back(x); if (b.size() <= 10) break;
    // Row 39 starts with columns 14 to 24, eleven pixels. Column 14 is 5.2 from the centre line
    // and column 24 only 4.8, so 14 goes. With nine pixels from column 0, n0 is then 10.
    int far = std::abs(b.front() - 19.2) > std::abs(b.back() - 19.2) ? b.front() : b.back(); in.erase({far, 39}); ++n0; }
  while (n0 < 11) { // and the outermost pixel of a lower row
    double bd = -1; std::pair<int, int> bq;
    for (auto& q : in) if (q.second > 30 && q.second < 39) { double d = std::hypot(q.first - 19.2, q.second - 19.9); if (d > bd) { bd = d; bq = q; } }
    in.erase(bq); ++n0; }
  std::vector<std::pair<double, std::pair<int, int>>> outside;
  // Column 0 and row 39 are left out, so pixels removed there cannot return. The extra 5 puts rows
  // below 30 behind, which also stops the pixel taken from a lower row from coming straight back.
  for (int y = 1; y < 39; ++y) for (int x = 1; x < 39; ++x) if (!in.count({x, y})) outside.push_back({std::hypot(x - 19.2, y - 19.9) + (y > 30 ? 5 : 0), {x, y}});
  std::sort(outside.begin(), outside.end());
  for (int i = 0; i < n0; ++i) in.insert(outside[size_t(i)].second);
  fprintf(stderr, "phong moved %d\n", n0);
  check(in.size() == 1227, "phong count");
  for (auto& q : in) {
    int x = q.first, y = q.second;
    double d = std::hypot(x - 19.3, y - 19.3);
    // The highlight is a parabola that reaches 0 at distance 13; halfway out, at 6.5, k is 191.25.
    double k = d < 13 ? 255 * (1 - d * d / 169) : 0;
    // The pixel above is not tested, so a top outline pixel with its other neighbours present
    // counts as interior.
    bool edge = !in.count({x - 1, y}) || !in.count({x + 1, y}) || !in.count({x, y + 1});
    bool edge2 = !in.count({x - 2, y}) || !in.count({x + 2, y}) || !in.count({x, y + 2});
    // Below row 25 the rim is raised to at least 120 as reflected light, with a second, weaker
    // ring from row 28 on; the upper rim is held to 48.
    if (y >= 25 && edge) k = std::max(k, 120.0 + 4 * (y - 25) + 30 * std::abs(std::sin(x * 0.7)));
    else if (y >= 28 && edge2) k = std::max(k, 40.0 + 5 * (y - 28));
    else if (y < 25 && edge) k = std::min(48.0, std::max(k, 10.0 + 12 * std::abs(std::sin(x + y))));
    int kk = std::clamp(rnd(k), 0, 254);
    p.set(x, y, RGBc(kk, kk, 255));
  }
  // the bottom row: 0xFFD4D4, eight 0xFFB2B2, 0xFFEEEE from left to right
  std::vector<int> bx; for (int x = 0; x < 39; ++x) if (p.painted(x, 39)) bx.push_back(x);
  check(bx.size() == 10, "phong bottom row " + std::to_string(bx.size()));
  for (size_t i = 0; i < bx.size(); ++i) { int k = i == 0 ? 0xD4 : i == 9 ? 0xEE : 0xB2; p.set(bx[i], 39, RGBc(k, k, 255)); }
  p.set(19, 19, RGBc(254, 254, 255));
  int nb = 0; p.each([&](int, int, u32 c) { nb += c == RGBc(0, 0, 255); });
  fprintf(stderr, "phong pure blue %d\n", nb);
  // exactly 593 pure blue pixels: outline pixels of the upper half move between 0 and a faint tint
  while (nb < 593) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && y < 25 && R_(c) > 0 && R_(c) <= 48 && std::hypot(x - 19.3, y - 19.3) >= 13) { p.set(x, y, RGBc(0, 0, 255)); done = true; } }); if (!done) break; ++nb; }
  // The reverse exchange: pure blue outline pixels of the upper half get a faint 20, within the
  // limit of 48 that accept_px sets for that outline.
  while (nb > 593) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && y < 25 && c == RGBc(0, 0, 255) && (!p.painted(x - 1, y) || !p.painted(x + 1, y) || !p.painted(x, y - 1))) { p.set(x, y, RGBc(20, 20, 255)); done = true; } }); if (!done) break; --nb; }
  check(nb == 593, "phong blue " + std::to_string(nb));
  TuneOpts o; o.cls = Cls::BlueTint;
  // Pure blue is frozen here and refused as a new colour by accept, so the 593 cannot change in
  // either direction.
  o.frozen = [&](int x, int y) { u32 c = u32(p.get(x, y)); return c == RGBc(0, 0, 255) || y == 39 || (x == 19 && y == 19); };
  o.accept = [](u32 c) { return R_(c) >= 1 && R_(c) <= 254 && R_(c) != 254; };
  o.accept_px = [&](int x, int y, u32 c) {
    double d = std::hypot(x - 19.3, y - 19.3); int k = R_(c);
    if (y < 25 && d >= 13 && (!p.painted(x - 1, y) || !p.painted(x + 1, y) || !p.painted(x, y - 1) || !p.painted(x, y + 1))) return k <= 48;
    // Inside radius 17 a pixel stays within 8 of the highlight formula. From 13 to 17 the formula
    // is 0, so only values up to 8 pass there.
    if (d < 17) return std::abs(k - (d < 13 ? 255 * (1 - d * d / 169) : 0)) <= 8;
    return true;
  };
  tune_colours(p, 200, o);
  expect_count(p, 1227, 200);
  // 19.3 - 13 = 6.3 and 19.3 + 13 = 32.3, so the highlight fits in columns and rows 7 to 32.
  p.each([&](int x, int y, u32 c) { if (R_(c) > 0 && std::hypot(x - 19.3, y - 19.3) < 13) check(x >= 7 && x <= 32 && y >= 7 && y <= 32, "phong highlight square"); });
  registry().push_back(p);
}

static void puce() {
  Pic p("rozo_puce", 12, 12);
  // Row 0 has an end before its start and stays empty; the other rows add up to 6 + 8 + 10 + 5 *
  // 12 + 10 + 7 + 6 = 107.
  const int x0[12] = {0, 3, 2, 1, 0, 0, 0, 0, 0, 1, 3, 3}, x1[12] = {-1, 8, 9, 10, 11, 11, 11, 11, 11, 10, 9, 8};
  const u32 edge = cr(0x94654B), top = cr(0xE4C7BE), navy = cr(0x6F2101), azure = cr(0xEE9C20), sky = cr(0xFFDC5A), bottom = cr(0xE8C36D);
  for (int y = 1; y < 12; ++y) for (int x = x0[y]; x <= x1[y]; ++x) {
    double e = std::abs(x - 5.5) / 6.0;  // 0 middle, ~1 ends
    u32 c;
    if (y <= 3) c = mix(top, edge, std::pow(e, 1.3) * 1.05 + 0.05 * (y - 1));
    else if (y <= 5) c = mix(mix(top, cr(0xB86A30), (y - 3) / 2.5), mix(edge, navy, 0.5), e * 0.9);
    else if (y <= 7) c = mix(y == 6 ? navy : cr(0x7A2A08), cr(0x4A1A05), e * e);
    else if (y <= 10) c = mix(mix(azure, sky, (y - 8) / 2.0), cr(0x8A3A0A), std::pow(e, 2) * 0.9);
    else c = mix(bottom, cr(0x702A08), std::pow(e, 1.5) * 1.6);
    p.set(x, y, c);
  }
  p.set(5, 6, navy);
  for (int guard = 0; guard < 20; ++guard) {
    int dark = 0; p.each([&](int, int, u32 c) { dark += light(c) < 255; });
    if (dark == 54) break;
    int bx = -1, by = -1, bl = 999;
    // Picks the pixel on the wrong side of 255 that is closest to it, so that the colour changes
    // as little as possible.
    p.each([&](int x, int y, u32 c) { int l = light(c); if ((dark < 54 ? l >= 255 : l < 255) && std::abs(l - 255) < bl) { bl = std::abs(l - 255); bx = x; by = y; } });
    // Shifting all three channels by d moves the lightness by 2 * d unless one is clamped: 255
    // gets d = -2 and lands on 251, 254 gets d = 1 and lands on 256. Either way the pixel crosses
    // the limit.
    u32 c = u32(p.get(bx, by)); int d = dark < 54 ? -(light(c) - 254 + 1) / 2 - 1 : (255 - light(c)) / 2 + 1;
    p.set(bx, by, RGBc(clampi(R_(c) + d), clampi(G_(c) + d), clampi(B_(c) + d)));
  }
  std::map<std::pair<int, int>, bool> darkness; p.each([&](int x, int y, u32 c) { darkness[{x, y}] = light(c) < 255; });
  TuneOpts o; o.frozen = [&](int x, int y) { return x == 5 && y == 6; };
  // Each pixel stays on its side of 255, which preserves the dark count through tuning.
  o.accept_px = [&](int x, int y, u32 c) { return (light(c) < 255) == darkness[{x, y}]; };
  o.accept = [](u32 c) { double h = hue_of(c); return h >= 193 && h <= 228; };
  o.maxdist = 10;
  tune_colours(p, 98, o);
  expect_count(p, 107, 98);
  int dark = 0; p.each([&](int, int, u32 c) { dark += light(c) < 255; check(hue_of(c) >= 193 && hue_of(c) <= 228, "puce hue"); });
  fprintf(stderr, "puce dark %d\n", dark);
  registry().push_back(p);
}

static void boule() {
  Pic p("rozo_boule", 20, 20);
  const double cx = 10, cy = 10;
  const int widths[20] = {8, 12, 14, 16, 18, 18, 20, 20, 20, 20, 20, 20, 20, 20, 18, 16, 16, 14, 12, 8};
  std::set<std::pair<int, int>> in;
  for (int y = 0; y < 20; ++y) for (int x = 10 - widths[y] / 2; x < 10 + widths[y] / 2; ++x) in.insert({x, y});
  check(in.size() == 330, "boule disc");
  int w0 = 0, w19 = 0; for (int x = 0; x < 20; ++x) { w0 += in.count({x, 0}); w19 += in.count({x, 19}); }
  check(w0 == 8 && w19 == 8, "boule rows " + std::to_string(w0) + " " + std::to_string(w19));
  const double ang[3] = {M_PI, M_PI / 3, -M_PI / 3};
  for (auto& q : in) {
    int x = q.first, y = q.second;
    // Y is negated so that it points up, as the angles in ang expect: one arm to the left, one up
    // right, one down right.
    double X = x + 0.5 - cx, Y = -(y + 0.5 - cy), r = std::hypot(X, Y);
    double t = 99; int g = 0;
    for (int k = 0; k < 3; ++k) {
      double ux = std::cos(ang[k]), uy = std::sin(ang[k]);
      double along = X * ux + Y * uy, perp = std::abs(-X * uy + Y * ux);
      // An arm is a ray from the centre, so behind its start the distance to the centre counts
      // instead of the distance to its line.
      double d = along < 0 ? r : perp;
      if (d < t) { t = d; g = k; }
    }
    // A checkerboard of colours one unit apart in some channels gives most shades two variants
    // that look alike.
    bool alt = (x + y) % 2;
    u32 c;
    if (t < 1.0) c = g == 0 ? (alt ? 0x412121u : 0x402020u) : (alt ? 0x414141u : 0x404040u);
    else if (t < 1.9) c = alt ? 0x414141u : 0x404040u;
    else if (t < 2.9) c = alt ? 0x616161u : 0x606060u;
    else if (t < 3.9) c = alt ? 0x818181u : 0x808080u;
    else if (t < 4.9) c = alt ? 0xA5A1A1u : 0xA4A0A0u;
    else c = alt ? 0xC1C1C1u : 0xC0C0C0u;
    // The rim colours replace the shade but not the arm cores (t below 1.0), so the arms run to
    // the outline. The second test must follow the first because every r above 9.4 is also above
    // 8.6.
    if (r > 8.6 && t >= 1.0) c = alt ? 0xC1DDC1u : 0xC0DCC0u;
    if (r > 9.4 && t >= 1.0) c = 0xF0FBFFu;
    p.set(x, y, c);
  }
  for (int x = 9; x <= 10; ++x) for (int y = 9; y <= 10; ++y) p.set(x, y, 0x010101);
  p.set(14, 2, 0x010101); p.set(14, 17, 0x000000);
  // Both pixels lie outside the ball, whose last two rows end at columns 15 and 13, so 330 + 2 =
  // 332 are painted.
  p.set(19, 18, 0xFEFEFE); p.set(19, 19, 0xFEFEFE);
  TuneOpts o; o.frozen = [&](int x, int y) { u32 c = u32(p.get(x, y)); return c == 0x010101 || c == 0 || c == 0xFEFEFE || c == 0xF0FBFF || c == 0x402020; };
  o.accept = [](u32 c) { return c != 0xFEFEFE && c != 0x010101 && c != 0; };
  tune_colours(p, 21, o);
  expect_count(p, 332, 21);
  registry().push_back(p);
}

static void help_twip() {
  Pic p("rozo_help_twip", 14, 14);
  const int x0[14] = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4};
  std::set<std::pair<int, int>> in;
  for (int y = 0; y < 14; ++y) for (int x = x0[y]; x <= 13 - x0[y]; ++x) in.insert({x, y});
  // Depth from the outline: 1 if a direct neighbour is outside, 2 if a pixel two steps away is,
  // otherwise 3. These become the rim, the inner ring and the blue face.
  auto layer = [&](int x, int y) {
    for (int d = 1; d <= 2; ++d) if (!in.count({x - d, y}) || !in.count({x + d, y}) || !in.count({x, y - d}) || !in.count({x, y + d})) return d;
    return 3;
  };
  for (auto& q : in) {
    int x = q.first, y = q.second, l = layer(x, y);
    double s = ((x - 6.5) + (y - 6.5)) / 13.0;  // -1 upper left .. 1 lower right
    u32 c;
    if (l == 1) c = s < 0 ? mix(0xDEDDDE, 0xCBC8C5, (s + 1)) : mix(0xCBC8C5, 0x686766, s);
    else if (l == 2) c = s < -0.3 ? mix(0xF4F6F8, 0xE2E2E0, (s + 1) / 0.7) : mix(0xE2E2E0, 0xC6C4C2, (s + 0.3) / 1.3);
    else c = mix(0xFEC68F, 0xDE8428, (s + 0.75) / 1.5);
    p.set(x, y, c);
  }
  // the question mark
  for (auto q : std::vector<std::pair<int, int>>{{6, 4}, {7, 4}, {8, 5}, {9, 5}, {6, 7}, {7, 7}, {6, 9}, {7, 9}}) p.set(q.first, q.second, 0xFFFFFE);
  p.set(5, 5, 0xF8F2EC); p.set(8, 6, 0xF4ECE2); p.set(7, 6, 0xF0E6DA); p.set(5, 4, 0xE8D8C8);
  p.set(6, 5, 0xA87641); p.set(7, 5, 0xB07E4A); p.set(6, 8, 0xA07040); p.set(7, 8, 0x9C6C3C); p.set(6, 10, 0xA47444); p.set(7, 10, 0x986838);
  TuneOpts o;
  o.frozen = [&](int x, int y) { u32 c = u32(p.get(x, y)); return c == 0xFFFFFE || c == 0xA87641 || c == 0xFEC68F || c == 0xDE8428 || c == 0x686766 || c == 0xF4F6F8 || c == 0xCBC8C5 || c == 0xDEDDDE; };
  // Tuning may not produce another 0xFFFFFE, so that colour stays with the eight pixels of the
  // mark.
  o.accept = [](u32 c) { return c != 0xFFFFFE; };
  tune_colours(p, 144, o);
  expect_count(p, 156, 144);
  registry().push_back(p);
}

void gen_shaded() { phong(); puce(); boule(); help_twip(); }
