/*
 * Builds the four arrow pictures from one table of lightness values drawn for the arrow that
 * points left. left_map lays out the table and arrows adjusts it towards 54 distinct lightnesses.
 * Each entry then becomes a colour of the wanted hue, while its position is turned or mirrored for
 * the other directions. The right arrow follows colour rules of its own and gets a tuning pass for
 * its larger colour count. Pictures enter the registry after the checks on counts and lightness,
 * so a change to the table has to keep all of those numbers true.
 */
#include "core.h"

// A colour of exact lightness L (max + min channel, 0..510) with the given hue and saturation.
static u32 col_from(int L, double H, double S) {
  // The largest distance between the channels that still fits 0..255 at this lightness. With L =
  // 376 it is 134, so S = 0.64 gives a chroma of 86 and channels running from 145 to 231.
  int span = L <= 255 ? L : 510 - L;
  int C = rnd(S * span);
  // L + C and L - C must both be even, or the halves below would drop a unit and the lightness
  // would no longer be exact. span has the same parity as L, so clamping to it does no harm.
  if ((C & 1) != (L & 1)) C += (C + 1 <= span) ? 1 : -1;
  C = std::clamp(C, 0, span);
  int mx = (L + C) / 2, mn = (L - C) / 2;
  // fmod keeps the sign of its argument, so -2 stays -2 and is lifted to 358. col_in_range asks
  // for such hues when it searches below the red hue of 0.
  H = std::fmod(H, 360.0); if (H < 0) H += 360;
  int sx = int(H / 60); double f = H / 60 - sx; int up = mn + rnd(f * C), dn = mx - rnd(f * C);
  switch (sx) {
    case 0: return RGBc(mx, up, mn);
    case 1: return RGBc(dn, mx, mn);
    case 2: return RGBc(mn, mx, up);
    case 3: return RGBc(mn, dn, mx);
    case 4: return RGBc(up, mn, mx);
    default: return RGBc(mx, mn, dn);
  }
}

// First filled column in each row, 0 at the blunt tip in rows 7 to 10. The head runs from there to
// column 8.
static const int kFirst[18] = {6, 5, 4, 3, 3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 3, 4, 5, 6};
// Lightness of the shaft in rows 4 to 13, hence the index r - 4 where it is read.
static const int kProfile[10] = {410, 334, 342, 358, 376, 390, 406, 424, 386, 410};

// The role of a pixel decides what may happen to it later: only Interior pixels are moved to reach
// the count of 54, and the outline kinds are frozen in the right arrow.
enum Kind { None, Flat, ShaftEdge, NextFlat, BackEdge, Point, Slant, Inner, Interior, Shaft };

// An L of -1 marks a pixel outside the arrow; the drawing loops skip it by testing L >= 0.
struct ArrowMap { int L[18][20]; Kind k[18][20]; };

static ArrowMap left_map() {
  ArrowMap m{};
  for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) { m.L[r][c] = -1; m.k[r][c] = None; }
  for (int r = 0; r < 18; ++r) {
    // The whole head starts as Interior and the steps below overwrite its borders, so the shading
    // step must come after them to see which pixels are left.
    for (int c = kFirst[r]; c <= 8; ++c) { m.k[r][c] = Interior; }
    if (r >= 4 && r <= 13) for (int c = 9; c <= 19; ++c) m.k[r][c] = Shaft;
  }
  for (int r = 4; r <= 13; ++r) {
    m.k[r][19] = Flat; m.L[r][19] = (r == 4 || r == 13) ? 461 : (r == 5 || r == 12) ? 379 : 381;
    for (int c = 9; c <= 17; ++c) { m.L[r][c] = kProfile[r - 4]; if (r == 4 || r == 13) m.k[r][c] = ShaftEdge; }
    if (r == 4 || r == 13) { m.k[r][18] = NextFlat; m.L[r][18] = 411; }
    else m.L[r][18] = kProfile[r - 4] + 5;
  }
  for (int r : {0, 1, 2, 3, 4, 13, 14, 15, 16, 17}) { m.k[r][8] = BackEdge; m.L[r][8] = (r == 0 || r == 17) ? 457 : 408; }
  for (int r = 7; r <= 10; ++r) { m.k[r][0] = Point; m.L[r][0] = (r == 8 || r == 9) ? 383 : 484; }
  // slanted edges, pale, lightest towards the point
  const int edgeL[18] = {466, 474, 481, 489, 495, 500, 506, 0, 0, 0, 0, 503, 498, 492, 486, 479, 471, 463};
  for (int r = 0; r < 18; ++r) if (r < 7 || r > 10) { m.k[r][kFirst[r]] = Slant; m.L[r][kFirst[r]] = edgeL[r]; }
  // a darker line just inside the slanted edges
  for (int r = 0; r < 18; ++r) {
    int c = (r >= 7 && r <= 10) ? 1 : kFirst[r] + 1;
    if (r == 3 || r == 14) c = kFirst[r] + 1;
    if (m.k[r][c] == Interior) { m.k[r][c] = Inner; m.L[r][c] = 382; }
  }
  // interior of the head: the shaft's shading carried into the head, darkest two pixels inside the edge
  for (int r = 0; r < 18; ++r) for (int c = 0; c <= 8; ++c) if (m.k[r][c] == Interior) {
    // Head rows above or below the shaft borrow the profile of row 5 or 12.
    int rr = std::clamp(r, 5, 12);
    int base = kProfile[rr - 4];
    int from_edge = c - ((r >= 7 && r <= 10) ? 0 : kFirst[r]);
    // Row 8, column 3 has base 376 and lies 3 from the edge: 376 - 44 + 27 = 359. Column 2 gets
    // the extra drop of 12 and ends at 338.
    int L = base - 44 + 9 * from_edge + (r < 5 ? (5 - r) * 3 : 0) + (r > 12 ? (r - 12) * 5 : 0);
    if (from_edge == 2) L -= 12;
    // The lower bound of 291 reserves 290 for the single pixel set after this loop.
    m.L[r][c] = std::clamp(L, 291, 470);
  }
  m.L[5][3] = 290;  // the darkest pixel, two inside the upper slanted edge
  std::vector<std::pair<int, std::pair<int, int>>> near;
  // Distance from 376 decides the order; the row, always below 100, only breaks ties.
  for (int r = 0; r < 18; ++r) for (int c = 0; c <= 8; ++c) if (m.k[r][c] == Interior && m.L[r][c] != 290) near.push_back({std::abs(m.L[r][c] - 376) * 100 + r, {r, c}});
  std::sort(near.begin(), near.end());
  // Row 8 of the shaft already has nine pixels of 376, so eleven more make the twenty that arrows
  // checks. Interior pixels that are 376 already sort first and count among the eleven.
  for (int i = 0; i < 11; ++i) m.L[near[size_t(i)].second.first][near[size_t(i)].second.second] = 376;
  return m;
}

static std::set<int> distinctL(const ArrowMap& m) { std::set<int> s; for (auto& row : m.L) for (int v : row) if (v >= 0) s.insert(v); return s; }

// Target hue and saturation, the exact colours for lightness 290, 376, 410 and 506, and the
// accepted hue range. Red has lo = hi = 0, which leaves no tolerance at all.
struct Hue { double H, S; u32 c290, c376, c410, c506; double lo, hi; };
// col_from with the hue kept in [lo, hi]: at small chroma the middle channel's
// rounding moves the hue a lot, so the chroma grows by two until it fits.
static u32 col_in_range(int L, const Hue& h) {
  u32 c = col_from(L, h.H, h.S);
  for (int extra = 0; extra < 40; extra += 2) {
    int span = L <= 255 ? L : 510 - L;
    int C0 = rnd(h.S * span); if ((C0 & 1) != (L & 1)) C0 += (C0 + 1 <= span) ? 1 : -1;
    int C = std::min(span, C0 + extra);
    if ((C & 1) != (L & 1)) continue;
    double S = span ? double(C) / span : 0;
    for (double dH = 0; dH <= 3; dH += 0.25)
      for (double sgn : {1.0, -1.0}) {
        // The small addition keeps rounding error in the division from pulling the chroma below C.
        c = col_from(L, h.H + sgn * dH, S + 1e-9);
        double hh = hue_of(c);
        if (light(c) == L && hh >= h.lo && hh <= h.hi) return c;
      }
  }
  // When nothing fits, the last attempt is returned: its lightness is still exact but its hue lies
  // outside the range.
  return c;
}
static u32 arrow_colour(int L, const Hue& h) {
  // Each fixed colour must have the lightness it stands for, as pink's 215 + 75 = 290, or the
  // lightness checks in arrows fail.
  if (L == 290) return h.c290; if (L == 376) return h.c376; if (L == 410) return h.c410; if (L == 506) return h.c506;
  return col_in_range(L, h);
}

static void arrows() {
  ArrowMap m = left_map();
  // bring the number of distinct lightnesses to 54 by pulling interior values onto their neighbours
  for (int guard = 0; guard < 200; ++guard) {
    auto s = distinctL(m); if ((int)s.size() <= 54) break;
    // the interior lightness used least often joins the nearest used value
    std::map<int, int> use; for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.k[r][c] == Interior && m.L[r][c] != 290 && m.L[r][c] != 376) use[m.L[r][c]]++;
    int best = -1, bn = 1 << 30;
    // A lightness also used outside the interior would survive the merge, so moving its interior
    // pixels would not lower the count.
    std::set<int> other; for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.L[r][c] >= 0 && m.k[r][c] != Interior) other.insert(m.L[r][c]);
    for (auto& kv : use) if (!other.count(kv.first) && kv.second < bn) { bn = kv.second; best = kv.first; }
    if (best < 0) break;
    int tgt = -1, bd = 1 << 30;
    // 290 and 376 are barred as targets because their pixel counts are settled. On equal distance
    // the lower lightness wins, since the set is walked upwards.
    for (int v : s) if (v != best && std::abs(v - best) < bd && v != 290 && v != 376) { bd = std::abs(v - best); tgt = v; }
    for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.k[r][c] == Interior && m.L[r][c] == best) m.L[r][c] = tgt;
  }
  for (int guard = 0; guard < 200 && (int)distinctL(m).size() < 54; ++guard) {
    // split: move one interior pixel of the most used interior lightness by one
    std::map<int, int> use; for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.k[r][c] == Interior) use[m.L[r][c]]++;
    auto s = distinctL(m);
    bool done = false;
    // The lightness must be used more than once, so that the old value survives and the move adds
    // exactly one new one. 376 is left alone to keep its twenty pixels.
    for (int r = 17; r >= 0 && !done; --r) for (int c = 8; c >= 0 && !done; --c) if (m.k[r][c] == Interior && use[m.L[r][c]] > 1 && m.L[r][c] != 376)
      for (int d : {1, -1, 2, -2}) if (!s.count(m.L[r][c] + d) && m.L[r][c] + d > 290) { m.L[r][c] += d; done = true; break; }
    if (!done) break;
  }
  check(distinctL(m).size() == 54, "left arrow lightness count " + std::to_string(distinctL(m).size()));
  { std::map<int, int> u; for (auto& row : m.L) for (int v : row) if (v >= 0) u[v]++;
    check(u[376] == 20, "376 count " + std::to_string(u[376])); for (auto& kv : u) check(kv.second <= 20, "most frequent"); }

  const Hue pink{332.5, 0.64, RGBc(215, 75, 138), RGBc(231, 145, 184), RGBc(237, 173, 202), RGBc(255, 251, 253), 330, 335};
  const Hue green{153.8, 0.49, RGBc(91, 199, 152), RGBc(155, 221, 192), RGBc(180, 230, 208), RGBc(252, 254, 253), 150, 156};
  const Hue red{0, 0.58, RGBc(208, 82, 82), RGBc(227, 149, 149), RGBc(234, 176, 176), RGBc(255, 251, 251), 0, 0};
  Pic l("rozo_left_arrow", 20, 18), up("rozo_upper_arrow", 18, 20), dn("rozo_lower_arrow", 18, 20);
  for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.L[r][c] >= 0) {
    // The left tip is at column 0, so using c as y puts it at the top of the upper arrow, and 19 -
    // c puts it at the bottom of the lower one. Row 8, column 0 lands on (9, 0) and (9, 19).
    l.set(c, r, arrow_colour(m.L[r][c], pink));
    up.set(17 - r, c, arrow_colour(m.L[r][c], green));
    dn.set(17 - r, 19 - c, arrow_colour(m.L[r][c], red));
  }
  // The colour depends on the lightness alone within one hue, so 54 lightnesses give 54 colours.
  for (Pic* p : {&l, &up, &dn}) expect_count(*p, 224, 54);
  for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.L[r][c] >= 0) {
    check(light(u32(l.get(c, r))) == m.L[r][c], "left lightness");
    check(light(u32(up.get(17 - r, c))) == m.L[r][c], "up lightness");
    check(light(u32(dn.get(17 - r, 19 - c))) == m.L[r][c], "down lightness");
  }

  // the right arrow: the left one mirrored, blue outline, aqua body
  Pic rt("rozo_right_arrow", 20, 18);
  std::set<std::pair<int, int>> fixed;
  const u32 aqua[6] = {0xE2FF57, 0xE5FF67, 0xE8FF78, 0xEBFF87, 0xEDFF97, 0xF0FFA8};  // COLORREF values, rows 6..11
  for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.L[r][c] >= 0) {
    int x = 19 - c, L = m.L[r][c];
    Kind k = m.k[r][c];
    u32 col;
    // With blue at 255 and the others at LL - 255, max + min is LL again: 461 gives (206, 206,
    // 255). This needs LL >= 255, which holds for the whole table.
    auto tint = [](int LL) { int k2 = LL - 255; return RGBc(k2, k2, 255); };
    if (k == Flat || k == ShaftEdge || k == NextFlat || k == BackEdge || k == Point || k == Slant) { col = tint(L); fixed.insert({x, r}); }
    else if (k == Inner) { col = tint(L); }
    else if (k == Shaft && c <= 17) {
      if (r == 5) col = 0x77C4D7 /*placeholder*/;
      if (r == 5) col = 0xD7C477; else if (r == 12) col = 0xDFC2A3; else col = aqua[r - 6];
      col = RGBc(B_(col), G_(col), R_(col));  // the table above is written 0xBBGGRR
      col = RGBc(R_(col), G_(col), B_(col));
      fixed.insert({x, r});
    } else if (k == Shaft) col = col_from(L, 172, 0.9);  // next to the flat end
    else {
      // head interior: aqua in the middle, bluer towards the slanted edges
      int from_edge = c - ((r >= 7 && r <= 10) ? 0 : kFirst[r]);
      // The hue moves 16 degrees towards blue for each pixel nearer than 4 to the edge. In row 8,
      // two pixels in, it is 172 + 32 + 1.25 = 205.25.
      double hue = 172 + std::max(0, 4 - from_edge) * 16 + std::abs(r - 8.5) * 2.5;
      col = col_from(L, std::min(hue, 235.0), 0.95);
    }
    rt.set(x, r, col);
  }
  // fix the exact shaft colours (table values are COLORREF)
  for (int r = 5; r <= 12; ++r) for (int x = 2; x <= 10; ++x) {
    u32 cref = r == 5 ? 0xD7C477u : r == 12 ? 0xDFC2A3u : aqua[r - 6];
    rt.set(x, r, cref);
  }
  // These two pixels lie just outside the mirrored outline and raise the count from 224 to 226.
  // They must be frozen, because the table holds -1 there and accept_px could not judge them.
  rt.set(17, 4, 0xFFFEFE); rt.set(17, 13, 0xFFFEFE); fixed.insert({17, 4}); fixed.insert({17, 13});
  for (int r = 0; r < 18; ++r) for (int c = 0; c < 20; ++c) if (m.L[r][c] >= 0) {
    int Lr = light(u32(rt.get(19 - c, r)));
    // One unit less is allowed because of the shaft table: row 8 has 255 + 120 = 375 against 376
    // in the map, and row 11 has 423 against 424.
    check(Lr == m.L[r][c] || Lr == m.L[r][c] - 1, "right arrow lightness at " + std::to_string(19 - c) + "," + std::to_string(r));
  }
  TuneOpts o; o.maxdist = 60; o.frozen = [&](int x, int y) { return fixed.count({x, y}) > 0; };
  o.accept_px = [&](int x, int y, u32 cc) { int L = m.L[y][19 - x]; int Lr = light(cc); return Lr == L || Lr == L - 1; };
  tune_colours(rt, 82, o);
  expect_count(rt, 226, 82);
  registry().push_back(rt); registry().push_back(l); registry().push_back(up); registry().push_back(dn);
}

void gen_zoom_eye();
void gen_arrows() { arrows(); gen_zoom_eye(); }
