/*
 * Draws four small pictures, three zoom buttons and an eye, and adds them to the shared
 * registry(). The buttons share one path: coverage() rates how far a shape fills each pixel, the
 * pixels are sorted by that rating, a fixed number of them is painted and the symbol is drawn on
 * top. Single pixels are then repainted to reach an exact count of the flat colour, and
 * tune_colours() runs with those pixels frozen. The eye instead searches for an outline and an
 * ellipse with exact pixel counts. Order matters, since later steps read back the colours earlier
 * ones left in the Pic.
 */
#include "core.h"

// Pixels whose coverage by inside() is highest, until n are taken; ties broken by position.
template <class F> static std::vector<std::vector<double>> coverage(int w, int h, int oy, F inside) {
  std::vector<std::vector<double>> c(size_t(h), std::vector<double>(size_t(w), 0.0));
  // Rows are stored from 0 while cover() gets y + oy, so with oy = 1 picture row 1 is found at
  // index 0.
  for (int y = 0; y < h; ++y) for (int x = 0; x < w; ++x) c[size_t(y)][size_t(x)] = cover(x, y + oy, inside, 24);
  return c;
}

static void zoom_plus() {
  Pic p("rozo_zoom_plus", 18, 17, 0, 1);
  const u32 flat = 0x0673F9 /*COLORREF*/;
  // a disc a little flatter below its middle
  auto inside = [](double X, double Y) {
    double dx = (X - 9.0) / 9.15, dy = Y < 9.3 ? (Y - 9.3) / 8.6 : (Y - 9.3) / 8.85;
    double ax = std::abs(dx), ay = std::abs(dy);
    return std::pow(ax, 2.15) + std::pow(ay, 2.15) <= 1.0 && (Y > 9.3 ? std::abs(X - 9.0) <= 9.0 - std::max(0.0, (Y - 12.0) * 0.05) : true);
  };
  auto cv = coverage(18, 17, 1, inside);
  std::vector<std::pair<double, std::pair<int, int>>> order;
  // Coverage is negated so that an ascending sort puts the fullest pixels first. The small terms
  // settle equal coverage: row 9 adds 5e-5 and row 10 adds 7e-5, so row 9 is taken first.
  for (int y = 1; y <= 17; ++y) for (int x = 0; x < 18; ++x) order.push_back({-cv[size_t(y - 1)][size_t(x)] + 1e-4 * std::abs(y - 9.5) + (y > 9 ? 2e-5 : 0), {x, y}});
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < 246; ++i) {
    int x = order[i].second.first, y = order[i].second.second;
    // The floor of 0.08 limits the whitening to 0.92 * 0.9 = 0.828. Above 0.985 the colour is
    // exactly flat, which the later counts compare against.
    double c = std::max(cv[size_t(y - 1)][size_t(x)], 0.08);
    u32 col = c > 0.985 ? flat : to_white(flat, (1 - c) * 0.9);
    p.set(x, y, col);
  }
  // the glow
  p.each([&](int x, int y, u32 c) {
    if (c != flat) return;
    double d = std::hypot(x + 0.5 - 9.3, y + 0.5 - 9.4);
    // The glow is 0.62 at its centre, 0.17 at d = 2.8 and 0.02 near d = 5.6. Only flat pixels take
    // it, so the softened rim stays as it is.
    if (d < 5.6) p.set(x, y, to_white(flat, 0.6 * (1 - d / 5.6) * (1 - d / 5.6) + 0.02));
  });
  // the plus sign
  const u32 centre = 0xFEF6F2, L = 0xFBBD9E, R = 0xE7A88B, T = 0xE4AE96, B = 0xDCA288;
  auto cref = [](u32 c) { return c; };
  for (int x = 4; x <= 14; ++x) { double t = std::abs(x - 9) / 5.0; p.set(x, 9, mix(cref(centre), x < 9 ? L : R, t)); }
  for (int y = 4; y <= 14; ++y) if (y != 9) { double t = std::abs(y - 9) / 5.0; p.set(9, y, mix(centre, y < 9 ? T : B, t)); }
  // Column 8 takes its shade from column 9, so this must follow the vertical arm. Row 9 is left
  // out to keep the horizontal arm whole.
  for (int y = 4; y <= 14; ++y) if (y != 9) { u32 a = u32(p.get(9, y)); p.set(8, y, mix(a, 0x6E7078, 0.35 + 0.02 * std::abs(y - 9))); }
  std::set<std::pair<int, int>> fixed{{9, 9}, {4, 9}, {14, 9}, {9, 4}, {9, 14}};
  int nflat = 0; p.each([&](int, int, u32 c) { nflat += c == flat; });
  // exactly 97 pixels of the flat colour: the glow gives some back or takes some
  while (nflat > 97) {
    // Each turn tints the flat pixel nearest the glow's centre. As nflat is above 97, there is one
    // to find.
    int bx = -1, by = -1; double bd = 1e9;
    p.each([&](int x, int y, u32 c) { if (c == flat) { double d = std::hypot(x + 0.5 - 9.3, y + 0.5 - 9.4); if (d < bd) { bd = d; bx = x; by = y; } } });
    p.set(bx, by, to_white(flat, 0.03)); --nflat;
  }
  while (nflat < 97) {
    int bx = -1, by = -1; double bd = -1;
    p.each([&](int x, int y, u32 c) { double d = std::hypot(x + 0.5 - 9.3, y + 0.5 - 9.4); if (c != flat && d < 5.6 && !(x == 9 || y == 9 || x == 8) && d > bd) { bd = d; bx = x; by = y; } });
    p.set(bx, by, flat); ++nflat;
  }

  // Flat pixels are frozen and flat is refused as a new colour, so tuning keeps the count of 97.
  TuneOpts o; o.frozen = [&](int x, int y) { return fixed.count({x, y}) || u32(p.get(x, y)) == flat; };
  o.accept = [&](u32 c) { return c != flat; };
  tune_colours(p, 140, o);
  expect_count(p, 246, 140);
  registry().push_back(p);
}

static void zoom_moins() {
  Pic p("rozo_zoom_moins", 18, 18);
  const u32 flat = 0x89C937, lightest = 0xF1F9E7;
  auto inside = [](double X, double Y) { double dx = (X - 9) / 9.1, dy = (Y - 9) / 9.1; return std::pow(std::abs(dx), 2.2) + std::pow(std::abs(dy), 2.2) <= 1; };
  auto cv = coverage(18, 9, 0, inside);
  std::vector<std::pair<double, std::pair<int, int>>> order;
  for (int y = 0; y < 9; ++y) for (int x = 0; x < 18; ++x) order.push_back({-cv[size_t(y)][size_t(x)] + 1e-5 * std::abs(x - 8.5), {x, y}});
  std::sort(order.begin(), order.end());
  // Only the upper nine rows are built here and mirrored later: 127 pixels make 254, and 54 flat
  // ones make 108.
  Pic top("t", 18, 9);
  for (size_t i = 0; i < 127; ++i) {
    int x = order[i].second.first, y = order[i].second.second;
    double c = std::max(cv[size_t(y)][size_t(x)], 0.1);
    top.set(x, y, c > 0.985 ? flat : to_white(flat, (1 - c) * 0.85));
  }
  // the soft bar
  const double ty[9] = {0, 0, 0, 0, 0, 0.18, 0.5, 1.0, 0.93};
  const double half[9] = {0, 0, 0, 0, 0, 3.5, 4.5, 5.2, 5.9};
  for (int y = 5; y < 9; ++y) for (int x = 3; x <= 14; ++x) {
    double d = std::max(0.0, std::abs(x + 0.5 - 9.0) - 1.0);
    double tx = std::max(0.0, 1 - d / half[y]);
    double t = ty[y] * tx * tx;
    if (t > 0.02) top.set(x, y, mix(flat, lightest, t));
  }
  int nflat = 0; top.each([&](int, int, u32 c) { nflat += c == flat; });
  while (nflat > 54) {  // 108 flat pixels in all
    int bx = -1, by = -1; double bd = 1e9;
    // Rows count double, so the lightening spreads sideways along the bar before it climbs.
    top.each([&](int x, int y, u32 c) { if (c == flat) { double d = std::abs(x + 0.5 - 9.0) + 2.0 * std::abs(y - 8.0); if (d < bd) { bd = d; bx = x; by = y; } } });
    top.set(bx, by, mix(flat, lightest, 0.03)); --nflat;
  }
  TuneOpts o; o.frozen = [&](int x, int y) { return u32(top.get(x, y)) == flat || u32(top.get(x, y)) == lightest; };
  o.accept = [&](u32 c) { double h = hue_of(c); return c != flat && h >= 150 && h <= 156; };
  tune_colours(top, 60, o);
  // Row y is copied to row 17 - y after tuning, so the lower half adds pixels but no new colours.
  top.each([&](int x, int y, u32 c) { p.set(x, y, c); p.set(x, 17 - y, c); });
  // seven pixels of the upper half differ a little from their mirror images
  int changed = 0;
  std::vector<u32> cols; p.each([&](int, int, u32 c) { cols.push_back(c); });
  // unique() drops only equal neighbours, hence the sort. Replacements come from this palette and
  // the mirror image keeps the old colour, so the swaps below leave the number of colours
  // unchanged.
  std::sort(cols.begin(), cols.end()); cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  for (int y = 1; y < 9 && changed < 7; ++y) for (int x = 2; x < 16 && changed < 7; x += 3) {
    u32 c = u32(p.get(x, y)); if (c == flat || !p.painted(x, y)) continue;
    u32 best = c; int bd = 99;
    for (u32 k : cols) if (k != c && k != flat && cdist(k, c) < bd) { bd = cdist(k, c); best = k; }
    if (bd <= 12) { p.set(x, y, best); ++changed; }
  }
  check(changed == 7, "moins asymmetry");
  expect_count(p, 254, 60);
  registry().push_back(p);
}

static void zoom_choose() {
  Pic p("rozo_zoom_choose", 18, 18);
  const u32 flat = 0xC13E9E, blue = 0xF5580A, dot = 0xE95409;
  auto inside = [](double X, double Y) { double dx = (X - 9) / 9.05, dy = (Y - 9) / 9.05; return std::pow(std::abs(dx), 3.0) + std::pow(std::abs(dy), 3.0) <= 1; };
  auto cv = coverage(18, 9, 0, inside);
  std::vector<std::pair<double, std::pair<int, int>>> order;
  // Only the upper left quadrant is ranked. Each chosen pixel is painted together with its three
  // mirror images, and 4 * 69 gives the 276 pixels expected at the end.
  for (int y = 0; y < 9; ++y) for (int x = 0; x < 9; ++x) order.push_back({-cv[size_t(y)][size_t(x)] + 1e-5 * (x + y), {x, y}});
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < 69; ++i) {
    int x = order[i].second.first, y = order[i].second.second;
    double c = std::max(cv[size_t(y)][size_t(x)], 0.1);
    u32 col = c > 0.985 ? flat : to_white(flat, (1 - c) * 0.85);
    p.set(x, y, col); p.set(17 - x, y, col); p.set(x, 17 - y, col); p.set(17 - x, 17 - y, col);
  }
  // the question mark: a hook of about 1.6 pixels
  auto seg = [](double px, double py, double ax, double ay, double bx, double by) {
    // Distance from a point to a segment: t is the projection onto it, clamped so that past an end
    // the distance to that end counts. The two ends must differ, or the divisor is zero.
    double vx = bx - ax, vy = by - ay, t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(px - ax - t * vx, py - ay - t * vy);
  };
  auto hook = [&](double X, double Y) {
    double d = std::abs(std::hypot(X - 9.3, Y - 6.6) - 2.6);
    bool arc = d < 0.85 && !(X < 9.3 && Y > 6.6);
    return arc || seg(X, Y, 10.6, 8.7, 9.0, 10.2) < 0.85 || (X >= 8 && X <= 10 && Y >= 9.8 && Y <= 12);
  };
  for (int y = 3; y <= 11; ++y) for (int x = 6; x <= 12; ++x) {
    double c = cover(x, y, hook, 16);
    if (c < 0.05) continue;
    p.set(x, y, mix(u32(p.get(x, y)), blue, std::min(1.0, c * 1.15)));
  }
  for (int x = 8; x <= 9; ++x) { p.set(x, 12, mix(blue, 0xFFFFFF, 0.35 + 0.05 * (x - 8))); p.set(x, 13, mix(blue, 0xFFFFFF, 0.5 + 0.05 * (x - 8))); p.set(x, 14, x == 8 ? dot : mix(dot, blue, 0.3)); }
  for (int y = 9; y <= 11; ++y) p.set(7, y, mix(0xFFFFFF, flat, 0.12 + 0.06 * (y - 9)));
  int nb = 0; p.each([&](int, int, u32 c) { nb += c == blue; });
  // seven pixels of the pure blue
  while (nb > 7) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && c == blue) { p.set(x, y, mix(blue, flat, 0.04)); done = true; } }); --nb; }
  // A pass may find no candidate here; the break then prevents an endless loop and the check
  // reports the count reached.
  while (nb < 7) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && c != blue && y >= 3 && y <= 11 && x >= 6 && x <= 12 && cdist(c, blue) < 60) { p.set(x, y, blue); done = true; } }); if (!done) break; ++nb; }
  check(nb == 7, "choose blue pixels " + std::to_string(nb));
  int nf = 0; p.each([&](int, int, u32 c) { nf += c == flat; });
  while (nf > 112) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && c == flat && y > 2 && std::abs(x - 8.5) < 7) { p.set(x, y, to_white(flat, 0.04 + 0.01 * y)); done = true; } }); if (!done) break; --nf; }
  while (nf < 112) { bool done = false; p.each([&](int x, int y, u32 c) { if (!done && c != flat && cdist(c, flat) < 40 && (x < 6 || x > 12 || y < 2 || y > 15)) { p.set(x, y, flat); done = true; } }); if (!done) break; ++nf; }
  check(nf == 112, "choose flat pixels " + std::to_string(nf));
  TuneOpts o; o.frozen = [&](int x, int y) { u32 c = u32(p.get(x, y)); return c == flat || c == blue || c == dot; };
  o.accept = [&](u32 c) { return c != flat && c != blue && c != dot && light(c) > light(dot); };
  tune_colours(p, 113, o);
  expect_count(p, 276, 113);
  registry().push_back(p);
}

static void eye() {
  Pic p("rozo_open_eyes", 50, 25);
  // the outline, row by row: left and right ends
  int left[25], right[25];
  // Fills left and right as a side effect and returns the pixel count. Row 0 has f = 1 and spans
  // 15 to 36, row 12 has f = 0 and spans 0 to 49; a larger q widens the rows in between.
  auto total = [&](double q) {
    int n = 0;
    for (int r = 0; r < 25; ++r) {
      double v = std::abs(r - 12) / 12.0, f = std::pow(v, q);
      left[r] = rnd(15 * f); right[r] = 49 - rnd(13 * f);
      n += right[r] - left[r] + 1;
    }
    return n;
  };
  double q = 1.0;
  for (double qq = 1.0; qq < 8; qq += 0.001) if (total(qq) <= 1064) q = qq;
  // The search leaves the arrays at its last trial, so they are rebuilt for the chosen q.
  total(q);
  int n = 0; for (int r = 0; r < 25; ++r) n += right[r] - left[r] + 1;
  // Adds two pixels at a time, one in row r and one in its mirror row. A row is widened only while
  // it still starts to the right of the next row towards the middle, and g ends the loop if none
  // can be.
  for (int r = 1, g = 0; n < 1064 && g < 1000; r = (r % 11) + 1, ++g) { if (left[r] > 0 && left[r] - 1 > left[r + 1 > 12 ? 12 : r + 1] - 0) { left[r]--; left[24 - r]--; n += 2; } }
  check(n == 1064, "eye outline " + std::to_string(n));
  check(left[0] == 15 && right[0] == 36, "eye top row");
  for (int r = 10; r <= 14; ++r) check(left[r] == 0 && right[r] == 49, "eye middle rows");
  // inner ellipse
  auto in_ell = [](int x, int y, double a, double b) { double u = (x + 0.5 - 25.0) / a, v = (y + 0.5 - 12.5) / b; return u * u + v * v <= 1; };
  double a = 17.0, b = 6.6;
  auto ecount = [&](double aa, double bb) { int k = 0; for (int y = 0; y < 25; ++y) for (int x = 0; x < 50; ++x) k += in_ell(x, y, aa, bb); return k; };
  double bestb = b; int bestd = 1 << 30;
  for (double bb = 6.0; bb < 7.0; bb += 0.002) { int d = std::abs(ecount(a, bb) - 338); if (d < bestd) { bestd = d; bestb = bb; } }
  b = bestb;
  check(ecount(a, b) == 338, "eye ellipse " + std::to_string(ecount(a, b)));
  // rows 6..18, row 12 from 8 to 41
  for (int x = 0; x < 50; ++x) check(in_ell(x, 12, a, b) == (x >= 8 && x <= 41), "eye ellipse row 12");
  std::vector<std::pair<double, std::pair<int, int>>> rim;
  for (int y = 0; y < 25; ++y) for (int x = 0; x < 50; ++x) {
    if (x < left[y] || x > right[y]) continue;
    if (in_ell(x, y, a, b)) {
      double ang = std::atan2(-(y + 0.5 - 14.5), x + 0.5 - 24.5) * 180 / M_PI;
      double u = (x + 0.5 - 25.0) / a, v = (y + 0.5 - 12.5) / b;
      double rr = std::sqrt(u * u + v * v);
      p.set(x, y, hls(180 + ang, 0.5 - 0.02 * std::sin(x * 1.3 + y), 1));
      rim.push_back({-rr, {x, y}});
    } else {
      // halo: distance between the ellipse and the outline along the ray from the centre
      double dx = x + 0.5 - 25.0, dy = y + 0.5 - 12.5;
      double ang = std::atan2(dy, dx);
      double ca = std::cos(ang), sa = std::sin(ang);
      double rin = 1.0 / std::sqrt((ca / a) * (ca / a) + (sa / b) * (sa / b));
      double rout = rin + 1;
      for (double t = rin; t < 40; t += 0.02) {
        double X = 25.0 + t * ca, Y = 12.5 + t * sa;
        int xi = int(std::floor(X)), yi = int(std::floor(Y));
        // The row test comes first, so left and right are not read outside their 25 entries.
        if (yi < 0 || yi > 24 || xi < left[yi] || xi > right[yi]) { rout = t; break; }
      }
      // s is 0 at the ellipse and 1 at the outline, giving greys from 14 to 252. The minimum of
      // 0.5 keeps the divisor away from zero.
      double d = std::hypot(dx, dy), s = std::clamp((d - rin) / std::max(0.5, rout - rin), 0.0, 1.0);
      p.set(x, y, grey(rnd(14 + 238 * std::pow(s, 0.92))));
    }
  }
  // the halo's outer edge is light
  for (int y = 0; y < 25; ++y) for (int x = left[y]; x <= right[y]; ++x) {
    u32 c = u32(p.get(x, y)); if (!is_grey(c)) continue;
    // Rows 0 and 24 are tested before the parts that read rows y - 1 and y + 1, which keeps those
    // indices in range.
    bool edge = x == left[y] || x == right[y] || y == 0 || y == 24 || x < left[y - 1] || x > right[y - 1] || x < left[y + 1] || x > right[y + 1];
    if (edge && R_(c) < 237) p.set(x, y, grey(237 + (x + y) % 5));
  }
  // outermost ellipse pixels darkened towards black: 68 of them
  std::sort(rim.begin(), rim.end());
  for (size_t i = 0; i < 68; ++i) {
    int x = rim[i].second.first, y = rim[i].second.second;
    double k = 0.45 + 0.3 * (1 + rim[i].first) / 0.2;
    u32 c = u32(p.get(x, y)); p.set(x, y, mix(c, 0, std::clamp(0.5 - k * 0.3, 0.12, 0.6)));
  }
  auto pure = [](u32 c) { int mx = std::max({R_(c), G_(c), B_(c)}), mn = std::min({R_(c), G_(c), B_(c)}); return mx >= 240 && mn <= 15; };
  int npure = 0; p.each([&](int, int, u32 c) { npure += !is_grey(c) && pure(c); });
  // Undarkened pixels have a lightness from 0.48 to 0.52, so their largest channel is at least 244
  // and their smallest at most 11. The 68 darkened ones fail the test, and 338 - 68 leaves 270.
  check(npure == 270, "eye pure hues " + std::to_string(npure));
  TuneOpts o; o.cls = Cls::Grey; o.frozen = [&](int x, int y) { return !is_grey(u32(p.get(x, y))); };
  // The edge test is repeated so that tuning cannot pull the outline below the 237 set above.
  o.accept_px = [&](int x, int y, u32 c) { bool edge = x == left[y] || x == right[y] || y == 0 || y == 24 || x < left[y - 1] || x > right[y - 1] || x < left[y + 1] || x > right[y + 1]; return R_(c) >= 12 && R_(c) <= 254 && (!edge || R_(c) >= 237); };
  int ncol_ell = 0; { std::set<u32> s; p.each([&](int, int, u32 c) { if (!is_grey(c)) s.insert(c); }); ncol_ell = (int)s.size(); }
  tune_colours(p, 519, o);
  expect_count(p, 1064, 519);
  fprintf(stderr, "eye: %d ellipse colours\n", ncol_ell);
  registry().push_back(p);
}

void gen_zoom_eye() { zoom_plus(); zoom_moins(); zoom_choose(); eye(); }
