/*
 * Draws the small control pictures: the "SELF" button faces, the ends and middle of a bar, check
 * boxes, radio buttons, a grid of coloured bars, two question marks and a flood picture. Most
 * start as a formula or character grid, after which tune_colours is asked for a set number of
 * distinct colours under limits that protect the pixels that matter. expect_count then verifies
 * the pixel and colour totals before the picture joins the registry. Some pictures are derived
 * from finished ones, so the source has to be tuned first.
 */
#include "core.h"
#include "text.h"

static std::vector<std::string> grid_rows(std::initializer_list<const char*> rows) { return {rows.begin(), rows.end()}; }

static void self_faces() {
  Pic g("Rozo_bouton_self_grey", 40, 15);
  // The x ranges leave columns 11, 12, 22 and 30 free between the letters; the check at the end
  // relies on these gaps staying white.
  struct L { const char* t; double x0, x1; } letters[] = {{"S", 0.3, 10.7}, {"E", 13.3, 21.7}, {"L", 23.3, 29.7}, {"F", 31.3, 39.7}};
  std::vector<double> cov(600, 0);
  for (auto& l : letters) {
    auto c = glyph_cover(l.t, "DejaVu Sans", false, l.x0, 0.6, l.x1, 14.4, 40, 15, 0.0);
    for (int i = 0; i < 600; ++i) cov[size_t(i)] = std::max(cov[size_t(i)], c[size_t(i)]);
  }
  // Full coverage gives grey 165 and no coverage gives 255, which sets the range the tuner must
  // respect below.
  for (int y = 0; y < 15; ++y) for (int x = 0; x < 40; ++x) g.set(x, y, grey(255 - rnd(cov[size_t(y * 40 + x)] * 90)));
  // exactly 299 white pixels: faint edge pixels are moved either side of white
  auto whites = [&] { int n = 0; g.each([&](int, int, u32 c) { n += c == 0xFFFFFF; }); return n; };
  while (whites() > 299) {  // darken the white pixel with the most coverage
    int bx = -1, by = -1; double bc = -1;
    // The gap columns are passed over, since darkening one of them would break the white gaps.
    // Among the rest, the pixel with the most coverage is the one that shows least when it turns
    // grey.
    g.each([&](int x, int y, u32 c) { if (c == 0xFFFFFF && x != 11 && x != 12 && x != 22 && x != 30) { double cv = cov[size_t(y * 40 + x)]; if (cv > bc) { bc = cv; bx = x; by = y; } } });
    g.set(bx, by, grey(254)); cov[size_t(by * 40 + bx)] = 0.01;
  }
  // At most one of the two loops does any work, because the first changes one pixel at a time and
  // stops at exactly 299. This one whitens the faintest grey pixel instead.
  while (whites() < 299) {
    int bx = -1, by = -1; double bc = 9;
    g.each([&](int x, int y, u32 c) { if (c != 0xFFFFFF) { double cv = cov[size_t(y * 40 + x)]; if (cv < bc) { bc = cv; bx = x; by = y; } } });
    g.set(bx, by, grey(255)); cov[size_t(by * 40 + bx)] = 0;
  }
  // White pixels are frozen and new colours may not be white, so the count of 299 survives the
  // tuning. The full-ink grey 165 stays as the darkest value.
  TuneOpts o; o.cls = Cls::Grey; o.frozen = [&](int x, int y) { return g.get(x, y) == 0xFFFFFF || g.get(x, y) == grey(165); };
  o.accept = [](u32 c) { return c != 0xFFFFFF && R_(c) >= 165; };
  tune_colours(g, 67, o);
  expect_count(g, 600, 67);
  check(whites() == 299, "self whites");
  for (int y = 0; y < 15; ++y) for (int x : {11, 12, 22, 30}) check(g.get(x, y) == 0xFFFFFF, "self gap column white");
  Pic o2("Rozo_bouton_self_color", 40, 15);
  // The coloured face takes its lightness from the finished grey one, so it has to be made after
  // tuning. White is passed through unchanged, and the 67 colours only hold if different greys
  // give different results.
  g.each([&](int x, int y, u32 c) { o2.set(x, y, c == 0xFFFFFF ? 0xFFFFFFu : Get_HLS_RGB(38, R_(c) / 255.0, 1)); });
  expect_count(o2, 600, 67);
  registry().push_back(o2);
  registry().push_back(g);
}

// Colour of the bar for each of the 24 rows, as red, green, blue. The middle piece uses it
// directly and the left end fades from it.
static const int kBar[24][3] = {{141, 156, 211}, {176, 187, 230}, {144, 153, 216}, {121, 133, 208}, {102, 118, 202}, {97, 116, 201},
                                {87, 109, 200},  {76, 103, 197},  {66, 98, 195},   {56, 94, 194},   {55, 95, 196},   {56, 96, 197},
                                {0, 44, 166},    {0, 52, 170},    {0, 63, 179},    {0, 76, 194},    {0, 91, 208},    {0, 113, 227},
                                {24, 148, 238},  {43, 174, 245},  {60, 194, 250},  {96, 220, 255},  {126, 229, 255}, {141, 240, 255}};
// Number of white pixels at the outer side of each row, which rounds the corners. They add up to
// 37, a number the mirrored count in beauty depends on.
static const int kWhites[24] = {7, 4, 4, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 6};

static void beauty() {
  Pic mid("rozo_ligne_beauty", 1, 24);
  for (int r = 0; r < 24; ++r) mid.set(0, r, RGBc(kBar[r][0], kBar[r][1], kBar[r][2]));
  expect_count(mid, 24, 24);
  Pic l("rozo_gauche_beauty", 11, 24);
  for (int r = 0; r < 24; ++r) {
    u32 base = RGBc(kBar[r][0], kBar[r][1], kBar[r][2]);
    for (int c = 0; c < 11; ++c) {
      if (c < kWhites[r]) { l.set(c, r, 0xFFFFFF); continue; }
      int k = c - kWhites[r];
      // Share of white, strongest beside the corner and falling off inwards. In row 12 it is 0.42
      // + 0.20 = 0.62 at column 0 and practically 0 at column 10, where the colour meets that of
      // the middle piece.
      double t = 0.42 * std::exp(-k / 0.8) + 0.02 * (10 - c);
      l.set(c, r, to_white(base, std::min(t, 0.9)));
    }
  }
  auto white = [](u32 c) { return c == 0xFFFFFF; };
  // The frozen test reads the picture itself, and no tuned pixel may become white, so the set of
  // white corner pixels stays the same throughout.
  TuneOpts o; o.frozen = [&](int x, int y) { return white(u32(l.get(x, y))); }; o.accept = [&](u32 c) { return !white(c); };
  tune_colours(l, 197, o);
  expect_count(l, 264, 197);
  Pic rr("rozo_droite_beauty", 11, 24);
  int exact = 0;
  std::vector<std::pair<int, int>> nonwhite;
  for (int r = 0; r < 24; ++r) for (int c = 0; c < 11; ++c) {
    u32 m = u32(l.get(10 - c, r)); rr.set(c, r, m);
    if (!white(m)) nonwhite.push_back({c, r});
  }
  // the right end is shaded a touch darker than the mirrored left end, except on 77 of its coloured pixels
  int keep = 114 - 37, n = 0;
  std::set<std::pair<int, int>> kept;
  // 3 * q.second drops out modulo 3, so this pass takes columns 0, 3, 6 and 9, row by row from the
  // top, until 77 are found. The pass after it tops up the set if that falls short.
  for (auto& q : nonwhite) if (n < keep && ((q.first * 5 + q.second * 3) % 3 == 0)) { kept.insert(q); ++n; }
  for (auto& q : nonwhite) if (n < keep && !kept.count(q)) { kept.insert(q); ++n; }
  for (auto& q : nonwhite) {
    if (kept.count(q)) continue;
    u32 m = u32(rr.get(q.first, q.second)); int d = 2 + (q.first * 7 + q.second * 5) % 9;
    // A channel too dark to be lowered by d is raised by d instead. Each channel therefore moves
    // by exactly d, from 2 to 10, and no shaded pixel can equal its mirror image.
    auto sh = [&](int v) { return v - d >= 0 ? v - d : v + d; };
    rr.set(q.first, q.second, RGBc(sh(R_(m)), sh(G_(m)), sh(B_(m))));
  }
  TuneOpts o2; o2.frozen = [&](int x, int y) { return kept.count({x, y}) || white(u32(rr.get(x, y))); };
  // Refusing the mirrored colour itself keeps the exact matches at 114; the distance limit of 13
  // is the one checked after tuning.
  o2.accept_px = [&](int x, int y, u32 c) { u32 m = u32(l.get(10 - x, y)); return c != m && cdist(c, m) <= 13; };
  o2.accept = [&](u32 c) { return !white(c); };
  tune_colours(rr, 198, o2);
  for (int r = 0; r < 24; ++r) for (int c = 0; c < 11; ++c) {
    u32 a = u32(rr.get(c, r)), b = u32(l.get(10 - c, r));
    exact += a == b; check(cdist(a, b) <= 13, "droite mirror tolerance");
  }
  check(exact == 114, "droite exact mirrored pixels " + std::to_string(exact));
  expect_count(rr, 264, 198);
  registry().push_back(l); registry().push_back(mid); registry().push_back(rr);
}

// Cylinder-like shading across a small box: darker at the two side edges.
static double side_shade(int x, int w) { double u = (x + 0.5) / w * 2 - 1; return u * u; }

static void check_boxes() {
  // ticked check box, 11 x 12
  Pic p("rozo_check", 11, 12);
  for (int y = 0; y < 12; ++y) for (int x = 0; x < 11; ++x) {
    u32 c;
    double s = side_shade(x, 11);
    if (y == 0) c = grey(235 + (x % 3 == 0 ? 1 : 0) + (x > 5 ? 1 : 0) - (x == 0 || x == 10 ? 0 : 0));
    else if (y == 1) c = mix(RGBc(96, 96, 158), RGBc(120, 122, 150), s * 0.8);
    else if (y <= 9) {
      double t = (y - 2) / 7.0;
      // t runs from 0 in row 2 to 1 in row 9, taking the hue from 230 to 189 while the lightness
      // rises by 0.40.
      double H = 230 - 41 * t, L = 0.42 + 0.40 * t + 0.04 * s, S = 0.85 - 0.25 * t - 0.35 * s;
      c = hls(H, L, S);
      if (x == 0 || x == 10) c = mix(c, RGBc(140, 150, 175), 0.55);
    } else if (y == 10) c = mix(RGBc(126, 166, 166), RGBc(150, 160, 170), s);
    else c = grey(rnd(170 + 40 * (1 - s)));
    p.set(x, y, c);
  }
  // the tick: short arm (3,4)-(5,7), long arm (5,7)-(9,0)
  auto seg = [](double px, double py, double ax, double ay, double bx, double by) {
    double vx = bx - ax, vy = by - ay, t = ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy);
    t = std::clamp(t, 0.0, 1.0); double dx = px - ax - t * vx, dy = py - ay - t * vy; return std::sqrt(dx * dx + dy * dy);
  };
  for (int y = 0; y < 12; ++y) for (int x = 0; x < 11; ++x) {
    double cv = cover(x, y, [&](double X, double Y) {
      // Pixel centres lie at .5, so pixel (3, 4) becomes the point (3.5, 4.5). Taking the smaller
      // distance joins the two arms into one stroke, 1.5 pixels wide.
      return std::min(seg(X, Y, 3.5, 4.5, 5.5, 7.5), seg(X, Y, 5.5, 7.5, 9.5, 0.5)) < 0.75;
    });
    if (cv <= 0.02) continue;
    u32 ink = grey(rnd(8 + 60 * (1 - cv)));
    // Pixels covered by more than 0.45 take the ink outright, which keeps a thin stroke dark;
    // fainter ones are mixed in, at most 0.72 of the way.
    u32 c = cv > 0.45 ? ink : mix(u32(p.get(x, y)), ink, cv * 1.6);
    p.set(x, y, c);
  }
  TuneOpts o; tune_colours(p, 110, o);
  expect_count(p, 132, 110);
  registry().push_back(p);

  // empty check box, 12 x 11
  Pic u("rozo_uncheck", 12, 11);
  for (int y = 0; y < 11; ++y) for (int x = 0; x < 12; ++x) {
    double L;
    bool inner = x >= 2 && x <= 9 && y >= 1 && y <= 8;
    // v is -1 and 1 at the top and bottom rows of the square, so the lightness is near 0.99 there
    // and near 0.86 in the middle.
    if (inner) { double v = (y - 4.5) / 3.5; L = 0.86 + 0.13 * v * v - 0.01 * side_shade(x - 2, 8); }
    else if (y >= 9) L = 0.54 + 0.36 * (x == 0 || x == 11 ? 1.0 : (y == 9 ? 0.3 + 0.05 * (x % 4) : 0.75 - 0.04 * (x % 5)));
    else L = 0.60 + 0.29 * ((x == 0 || x == 11) ? 0.9 - 0.08 * y : (y == 0 ? 0.8 - 0.04 * std::abs(x - 5.5) : 0.35 + 0.03 * y));
    u.set(x, y, grey(rnd(L * 255)));
  }
  // The stated lightness bands: the square 0.86 .. 0.99, the rim's top row
  // and outer columns 0.55 .. 0.89, the two bottom rows 0.54 .. 0.90.
  auto bande = [](int x, int y, int& lo, int& hi) {
    // The limits are rounded inwards so that no grey lies outside its band: 0.86 * 255 = 219.3
    // becomes 220, and 0.99 * 255 = 252.45 becomes 252.
    if (x >= 2 && x <= 9 && y >= 1 && y <= 8) { lo = 220; hi = 252; }
    else if (y >= 9) { lo = 138; hi = 229; }
    else { lo = 141; hi = 226; }
  };
  u.each([&](int x, int y, u32 c) {
    int lo, hi; bande(x, y, lo, hi);
    // Clamping comes before tuning so that the starting picture obeys the bands too. The bottom
    // corners reach 0.90 * 255 = 229.5 and are held to 229.
    u.set(x, y, grey(std::clamp(int(R_(c)), lo, hi)));
  });
  TuneOpts ou; ou.cls = Cls::Grey;
  ou.accept_px = [&](int x, int y, u32 c) { int lo, hi; bande(x, y, lo, hi); return int(R_(c)) >= lo && int(R_(c)) <= hi; };
  tune_colours(u, 58, ou);
  expect_count(u, 132, 58);
  registry().push_back(u);
}

static void radios() {
  // unselected: a grey ring around a near-white disc; near-white corners.
  Pic off("rozo_radioff", 12, 12);
  // The centre is a little above the middle of the 12 pixel square, which leaves more room below
  // the ring.
  const double cx = 6.0, cy = 5.9;
  for (int y = 0; y < 12; ++y) for (int x = 0; x < 12; ++x) {
    double ring = cover(x, y, [&](double X, double Y) { double d = std::hypot(X - cx, Y - cy); return d < 6.0 && d >= 4.6; });
    double disc = cover(x, y, [&](double X, double Y) { return std::hypot(X - cx, Y - cy) < 4.6; });
    double shade = 0.5 + 0.5 * ((y + 0.5 - cy) / 6.0);  // ring darker towards the bottom
    double ringL = 0.42 + 0.25 * (1 - shade);
    double discL = 0.985 - 0.05 * ((y + 0.5 - cy) / 5.0 + 1) / 2;
    double bgL = 0.94;
    // Ring and disc do not overlap, so the three weights add up to 1 and a pixel on a border gets
    // a blend of its neighbours.
    double L = ring * ringL + disc * discL + (1 - ring - disc) * bgL;
    off.set(x, y, grey(rnd(L * 255)));
  }
  // the shared corners: near white 239 / 240 at the top, greys lower down
  off.set(0, 0, grey(240)); off.set(11, 0, grey(240)); off.set(1, 0, grey(239)); off.set(10, 0, grey(239));
  off.set(0, 1, grey(240)); off.set(11, 1, grey(240));
  // Every near-white corner pixel, top and bottom, is one of those two greys.
  const auto coin = [](int x, int y) { return (x <= 1 || x >= 10) && (y <= 1 || y >= 9); };
  // Only greys of 230 or more are snapped, so parts of the ring that reach into these corner areas
  // keep their shade.
  off.each([&](int x, int y, u32 c) { if (coin(x, y) && R_(c) >= 230) off.set(x, y, grey(R_(c) >= 240 ? 240 : 239)); });
  // The ring reaches lightness 0.42 at its darkest (grey 107).
  {
    int dx = 0, dy = 0, least = 256;
    // The strict comparison picks the first of several equally dark pixels. It becomes 107, from
    // 0.42 * 255 = 107.1.
    off.each([&](int x, int y, u32 c) { if (int(R_(c)) < least) { least = int(R_(c)); dx = x; dy = y; } });
    off.set(dx, dy, grey(107));
  }
  // Freezes the snapped corners and the darkest grey. Together with the lower limit of 107 in
  // accept_px, this keeps the ring's darkest value in place.
  const auto fige = [&](int x, int y) {
    return (coin(x, y) && R_(u32(off.get(x, y))) >= 230) || int(R_(u32(off.get(x, y)))) == 107;
  };
  TuneOpts o; o.cls = Cls::Grey; o.frozen = fige;
  o.accept_px = [](int, int, u32 c) { return int(R_(c)) >= 107; };
  tune_colours(off, 69, o);
  expect_count(off, 144, 69);

  // Pixels both radio buttons have in common: 4 + 2 + 4 + 6 + 12 = 28. Copying them from the
  // unselected picture works only once that one has been tuned, hence the order of the two halves.
  std::set<std::pair<int, int>> shared;
  for (int x : {0, 1, 10, 11}) shared.insert({x, 0});
  shared.insert({0, 1}); shared.insert({11, 1});
  for (int x : {0, 1, 10, 11}) shared.insert({x, 9});
  for (int x : {0, 1, 2, 9, 10, 11}) shared.insert({x, 10});
  for (int x = 0; x < 12; ++x) shared.insert({x, 11});
  check(shared.size() == 28, "radio shared 28");

  Pic on("rozo_radio_on", 12, 12);
  for (int y = 0; y < 12; ++y) for (int x = 0; x < 12; ++x) {
    if (shared.count({x, y})) { on.set(x, y, u32(off.get(x, y))); continue; }
    // The lower rim under the ball: grey with the faintest blue cast, so that
    // the only exact greys of the selected button are those it shares with
    // the unselected one, and the re-hue tints the rim along with the ball.
    if (y == 10) { const int v = rnd(150 + 12 * std::abs(x - 5.5)); on.set(x, y, RGBc(v - 2, v - 1, v + 2)); continue; }
    double ball = cover(x, y, [&](double X, double Y) { return std::hypot(X - cx, Y - 5.4) < 5.9; });
    double t = (y + 0.5) / 10.0;  // 0 at the top rim, 1 at row 9
    double H = 222 - 28 * t - 4 * side_shade(x, 12), L = 0.30 + 0.52 * t * t + 0.06 * (1 - side_shade(x, 12)), S = 0.95 - 0.25 * t;
    u32 c = hls(H, L, S);
    // Pixels only partly inside the ball are blended with a near-white grey to smooth its outline.
    if (ball < 1) c = mix(grey(238), c, ball);
    on.set(x, y, c);
  }
  // The centre is black to the eye but keeps a trace of blue: not an exact grey.
  on.set(5, 4, RGBc(0, 0, 1)); on.set(6, 4, RGBc(0, 0, 2)); on.set(5, 5, RGBc(1, 1, 3)); on.set(6, 5, RGBc(0, 0, 4));
  on.set(5, 6, RGBc(0, 8, 60)); on.set(6, 6, RGBc(2, 12, 70));
  TuneOpts o2;
  // Rows 10 and 11 stay as set: the near-grey lower rim and the grey shadow.
  o2.frozen = [&](int x, int y) { return shared.count({x, y}) > 0 || y >= 10 || (x >= 5 && x <= 6 && y >= 4 && y <= 6); };
  // New colours may not be exact greys, otherwise the selected button would have more of them than
  // the 28 shared pixels.
  o2.accept = [](u32 c) { return !is_grey(c); };
  tune_colours(on, 119, o2);
  expect_count(on, 144, 119);
  registry().push_back(on); registry().push_back(off);
}

static void indiv() {
  // The picture's x coordinates begin at -1, so the loops count columns from 0 and store at x - 1.
  Pic p("rozo_indiv_picto", 42, 19, -1, 0);
  const u32 base[4] = {RGBc(128, 255, 0), RGBc(0, 255, 255), RGBc(127, 0, 255), RGBc(254, 0, 0)};
  // First and last column of the five bars. The gaps between them are one pixel wide except the
  // last, which covers columns 33 and 34.
  const int c0[5] = {0, 8, 17, 26, 35}, c1[5] = {6, 15, 24, 32, 41};
  // Gives the bar that holds column x, or -1 in a gap.
  auto barcol = [&](int x) { for (int c = 0; c < 5; ++c) if (x >= c0[c] && x <= c1[c]) return c; return -1; };
  for (int y = 0; y < 19; ++y) for (int x = 0; x < 42; ++x) {
    // Every band is three rows of bar followed by one gap row; with 19 rows the fifth band ends
    // without a gap.
    int r = y / 4, ry = y % 4, c = barcol(x);
    u32 col;
    if (ry == 3 || c < 0) {
      // gaps: white, with a faint tint of the bar above or beside
      int near = -1; u32 tint = 0xFFFFFF;
      if (ry == 3 && c >= 0) { near = (r + std::max(c - 1, 0)) % 4; tint = base[near]; col = to_white(tint, 0.93 + 0.01 * (x % 5)); }
      else if (c < 0 && ry != 3) { int cc = barcol(x - 1) >= 0 ? barcol(x - 1) : barcol(x + 1); if (cc >= 0) col = to_white(base[(r + std::max(cc - 1, 0)) % 4], 0.95 + 0.01 * ry); else col = 0xFFFFFF; }
      else col = 0xFFFFFF;
      if ((x + y) % 3 == 0) col = 0xFFFFFF;
    } else {
      // The colours shift by one in each band, and the first two bars share a colour. Band 1, bar
      // 3 gives (1 + 2) % 4 = 3, the red.
      u32 b = base[(r + std::max(c - 1, 0)) % 4];
      double pale = r == 0 ? 0 : 0.02 * r + 0.01 * (x % 3);
      double t = ry < 2 ? pale : 0.45 + 0.03 * (x % 4);
      if (x == c0[c] || x == c1[c]) t = std::max(t, 0.0) + 0.3 + 0.1 * ry;
      col = to_white(b, t);
    }
    p.set(x - 1, y, col);
  }
  TuneOpts o;
  // The inner pixels of the top two rows carry the four base colours unmixed and must stay exact.
  // X + 1 turns the stored coordinate back into a column.
  o.frozen = [&](int X, int y) { int x = X + 1; int r = y / 4, ry = y % 4, c = barcol(x); return r == 0 && ry < 2 && c >= 0 && x != c0[c] && x != c1[c]; };
  tune_colours(p, 226, o);
  expect_count(p, 798, 226);
  registry().push_back(p);
}

static void question_marks() {
  auto rows = grid_rows({"KKKKKKKKKKKKKKKKK", "KcccccccccccccccK", "KccccKKKKKKKKcccK", "KcccKKKKKKKKKKccK", "KccKKKKKKKKKKKKcK",
                         "KcKKKKKcccKKKKKcK", "KcKKKKcccccKKKKcK", "KcKKKKcccccKKKKcK", "KcKKKKcccccKKKKcK", "KcKKKKcccccKKKKcK",
                         "KccccccccccKKKKcK", "KcccccccccKKKKKcK", "KccccccccKKKKKccK", "KcccccccKKKKKcccK", "KccccccKKKKKccccK",
                         "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccccccccccccK",
                         "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccKKKKKcccccK", "KcccccccccccccccK",
                         "KKKKKKKKKKKKKKKKK"});
  Pic b("rozo_point_interrogation_blue", 17, 26);
  // Only two colours are used and nothing is blended, so this picture needs no tuning.
  for (int y = 0; y < 26; ++y) for (int x = 0; x < 17; ++x) b.set(x, y, rows[size_t(y)][size_t(x)] == 'K' ? 0u : RGBc(0, 255, 255));
  expect_count(b, 442, 2);
  registry().push_back(b);

  auto rr = grid_rows({".................", "....+########+...", "...++########++..", "..++##########++.", ".++###+++++####+.",
                       ".+###++...++###+.", ".+###+.....+###+.", ".+###+.....+###+.", ".+###+.....+###+.", ".+++++.....+###+.",
                       "..........++###+.", ".........++###++.", "........++###++..", ".......+#####+...", "......++####++...",
                       ".....++####++....", ".....+#####+.....", ".....+#####+.....", ".....+#####+.....", ".....+++++++.....",
                       ".....+++++++.....", ".....+#####+.....", ".....+#####+.....", ".....+#####+.....", ".....+#####+.....",
                       "................."});
  Pic p("rozo_point_interro_avec_les_couleurs_de_larc_en_ciel", 17, 26);
  int plus = 0, k9 = 0;
  for (int y = 0; y < 26; ++y) for (int x = 0; x < 17; ++x) {
    // The hue runs from 228.4 at the top left to 464.5 at the bottom right. The mark uses the
    // opposite hue, h + 180, and so contrasts with the background at every point.
    double h = 228.4 + 5.6 * x + 5.86 * y;
    char ch = rr[size_t(y)][size_t(x)];
    u32 c;
    if (ch == '.') c = hls(h, 0.5, 1);
    else if (ch == '#') c = hls(h + 180, 0.5, 1);
    else {
      ++plus;
      // outline: count mark neighbours to decide which side it leans to
      int nm = 0, nb = 0;
      for (int dy = -1; dy <= 1; ++dy) for (int dx = -1; dx <= 1; ++dx) {
        int X = x + dx, Y = y + dy; if (X < 0 || Y < 0 || X > 16 || Y > 25) continue;
        char q = rr[size_t(Y)][size_t(X)]; nm += q == '#'; nb += q == '.';
      }
      // With neither kind of neighbour the division below would be 0 / 0, so the pixel is counted
      // as background.
      if (nm == 0 && nb == 0) nb = 1;
      double f = double(nm) / (nm + nb);  // 0: background side, 1: mark side
      // At most nine outline pixels with nearly balanced neighbours become almost grey, each with
      // a slightly higher saturation so that their colours differ.
      if (std::abs(f - 0.5) < 0.12 && k9 < 9) { ++k9; c = hls(h + 90, 0.5, 0.05 + 0.008 * k9); }
      else { double s = 0.2 + 0.7 * std::abs(f - 0.5) * 2; c = hls(f > 0.5 ? h + 180 : h, 0.5, std::min(s, 0.96)); }
    }
    p.set(x, y, c);
  }
  check(plus == 92, "rainbow outline count " + std::to_string(plus));
  TuneOpts o; o.maxdist = 3;
  // light gives max + min, so this admits values from 250 to 260 and holds the whole picture at
  // medium lightness.
  o.accept_px = [&](int x, int y, u32 c) { double L = light(c) / 510.0; return L >= 0.49 && L <= 0.51; };
  tune_colours(p, 434, o);
  expect_count(p, 442, 434);
  registry().push_back(p);
  (void)k9;
}

static void flood() {
  auto rows = grid_rows({"...........+b+.............", "..........+bbb+............", "..........p#bbb+...........",
                         ".........p####bbb..........", "........+##.###bbb+........", ".......+##...###bbb+.......",
                         ".......p#.....###pbb+......", "......p#.......####bb+.....", ".....+#.........####bb+....",
                         "....+#...........####bbb+..", "...+p##...........####bbb+.", "...p####...........####bbb+",
                         "...+#####...........#####bb", "....+#####...........####b+", ".....+p####...........###+.",
                         "p##pp..p####.........###+..", "p#ppp...p####.......###p...", "ppppp....+####.....###p....",
                         "ppppp.....+p###...####+....", "ppppp......+p###.####+.....", "ppppp........p######p......",
                         "ppppp.........p####p.......", "ppppp..........+##p........", "ppppp...........+p+........",
                         "ppppp......................", "+ppp+......................", "+ppp+......................"});
  // The 27 by 27 drawing begins at (1, 3), so grid positions and picture positions differ by that
  // offset in the lambdas below.
  Pic p("rozo_flood_file_image", 27, 27, 1, 3);
  int nh = 0;
  for (auto& r : rows) for (char ch : r) nh += ch == '#';
  // the 80 pixels of the flat deep pink are the hash pixels with the most hash neighbours
  std::vector<std::pair<int, std::pair<int, int>>> cand;
  for (int y = 0; y < 27; ++y) for (int x = 0; x < 27; ++x) if (rows[size_t(y)][size_t(x)] == '#') {
    int n = 0; for (int dy = -1; dy <= 1; ++dy) for (int dx = -1; dx <= 1; ++dx) {
      int X = x + dx, Y = y + dy; if (X >= 0 && Y >= 0 && X < 27 && Y < 27) n += rows[size_t(Y)][size_t(X)] == '#';
    }
    // The neighbour count, negated, puts the fullest pixels first. y * 30 + x is at most 806,
    // below the step of 1000, so it only settles ties in reading order.
    cand.push_back({-n * 1000 + y * 30 + x, {x, y}});
  }
  std::sort(cand.begin(), cand.end());
  std::set<std::pair<int, int>> flat;
  for (size_t i = 0; i < 80 && i < cand.size(); ++i) flat.insert(cand[i].second);
  for (int y = 0; y < 27; ++y) for (int x = 0; x < 27; ++x) {
    char ch = rows[size_t(y)][size_t(x)];
    if (ch == '.') continue;
    u32 c = 0;
    int X = x + 1, Y = y + 3;
    // The flat pixels share one colour and the other hash pixels vary in small steps of hue,
    // lightness and saturation, which supplies the many colours the picture needs.
    if (ch == '#') c = flat.count({x, y}) ? RGBc(247, 8, 141) : hls(300 + (x * 7 + y * 3) % 30, 0.36 + 0.02 * (x % 5), 0.8 + 0.03 * (y % 5));
    else if (ch == 'b') c = hls(240 + (x + 2 * y) % 20, 0.42 + 0.02 * (x % 6), 0.92);
    else if (ch == 'p') c = hls(320 + (x * 3 + y) % 14, 0.64 + 0.018 * ((x * 5 + y * 3) % 14), 0.85);
    else c = RGBc(246 + (x * 3 + y) % 10, 238 + (x + y * 5) % 15, 244 + (x * 7 + y * 2) % 12);
    p.set(X, Y, c);
  }
  check(p.count() == 267, "flood count " + std::to_string(p.count()) + " hash " + std::to_string(nh));
  // The flat pink area is frozen so that tuning cannot split it into several shades.
  TuneOpts o; o.frozen = [&](int X, int Y) { return flat.count({X - 1, Y - 3}) > 0; }; o.maxdist = 4;
  o.accept_px = [&](int X, int Y, u32 c) {
    char ch = rows[size_t(Y - 3)][size_t(X - 1)]; double H, L, S; hls_of(c, H, L, S);
    // Each kind of pixel keeps its own character while tuned: hash and b pixels are held to a hue
    // range, p pixels to a lightness range, and the outline above 0.9.
    if (ch == '#') return H >= 267 && H <= 334; if (ch == 'b') return H >= 240 && H <= 260; if (ch == 'p') return L >= 0.63 && L <= 0.89; return L > 0.9;
  };
  tune_colours(p, 164, o);
  expect_count(p, 267, 164);
  registry().push_back(p);
}

// The order of the calls is the order in which the pictures enter the registry.
void gen_controls() {
  self_faces(); beauty(); check_boxes(); radios(); indiv(); question_marks(); flood();
}
