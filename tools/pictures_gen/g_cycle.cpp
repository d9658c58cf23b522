/*
 * Draws four 50 by 50 pictures and appends them to the shared registry in the order wheel, stop,
 * noir, damier. Each function paints a geometric model with coverage samples as blend weights, and
 * the first three then adjust single pixels until exact counts hold. After that, tune_colours
 * brings the number of distinct colours to a target, while the frozen and accept callbacks protect
 * settled pixels and reserved colours. Wheel and noir break their mirror symmetry last, because
 * tuning works on one half that is copied to the other.
 */
#include "core.h"
#include "text.h"

// Clamping t to 0..1 makes points beyond an end measure to that end: for the segment (0,0)-(10,0)
// and the point (13,4), t is 1 and the result is 5. The ends must differ, since the squared length
// is the divisor.
static double segdist(double px, double py, double ax, double ay, double bx, double by) {
  double vx = bx - ax, vy = by - ay, t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(px - ax - t * vx, py - ay - t * vy);
}
// Unsigned arithmetic wraps by definition, so the result repeats on each run. Callers take small
// remainders of it to scatter changes; altering a constant moves those pixels and can upset the
// exact counts checked later.
static uint32_t hash2(int x, int y) { uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u; h ^= h >> 13; h *= 0x5bd1e995u; h ^= h >> 15; return h; }

static void wheel() {
  const double cx = 24.5, cy = 25.0;
  // Both grey ramps are continuous: this one bends at 150 where d is 5.92 (2 + 25 * 5.92), the
  // next at 74 where d is 3.
  auto hub = [&](double d) { return d <= 5.92 ? 2 + 25 * d : std::min(150 + (d - 5.92) * 14, 205.0); };
  auto barcurve = [&](double d) { return d <= 3 ? 2 + 24 * d : std::min(74 + 74 * (d - 3) / 5, 148.0); };
  // Starts from an empty picture each time, so spoke widths can be tried one after another. Rim,
  // spokes and hub combine by keeping the darker value, while the axis bars overwrite what lies
  // under them.
  auto build = [&](double sw, Pic& p) {
    p = Pic("rozo_cycle_animation", 50, 50);
    for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) {
      // rim: extent ellipse (faint fringe) and its dark core
      auto ell = [&](double X, double Y, double rx, double ry) { double u = (X - 24.45) / rx, v = (Y - cy) / ry; return u * u + v * v; };
      double ext = cover(x, y, [&](double X, double Y) { double e = ell(X, Y, 25.15, 25.3); return e <= 1 && ell(X, Y, 22.6, 22.75) > 1; }, 16);
      double core = cover(x, y, [&](double X, double Y) { double e = ell(X, Y, 24.3, 24.45); return e <= 1 && ell(X, Y, 22.85, 23.0) > 1; }, 16);
      double ang = std::atan2(-(y + 0.5 - cy), x + 0.5 - cx);
      double grim = 0x2B + (0x51 - 0x2B) * (1 + std::cos(ang)) / 2;
      double v = 255;
      if (ext > 0) v = std::min(v, 255 - core * (255 - grim) - (1 - core) * ext * 22 - 4);
      // twenty thin spokes
      double sc = cover(x, y, [&](double X, double Y) {
        for (int k = 0; k < 24; ++k) {
          // Multiples of six are the four axis directions, which the bars cover; 24 - 4 leaves 20
          // spokes on a 15 degree grid.
          if (k % 6 == 0) continue;
          double a = k * M_PI / 12;
          double ex = cx + 23.4 * std::cos(a), ey = cy - 23.4 * std::sin(a);
          if (segdist(X, Y, cx, cy, ex, ey) < sw / 2) return true;
        }
        return false;
      }, 16);
      if (sc > 0) v = std::min(v, 255 - sc * (255 - 0x3C));
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d < 10) v = std::min(v, hub(d));
      if ((y == 24 || y == 25) && x >= 2 && x <= 46) v = (x <= 16 || x >= 32) ? 0x94 : barcurve(std::abs(x - 24));
      if (x == 24 && ((y >= 2 && y <= 16) || (y >= 33 && y <= 47))) v = 0xAE;
      // A pixel is painted if some layer darkened it or it lies in the hub; the rest stay empty
      // and are what wedge counts. The cap at 254 keeps pure white out.
      if (v < 254.5 || d < 10) p.set(x, y, grey(std::min(254, rnd(v))));
    }
    p.set(24, 24, grey(2)); p.set(24, 25, grey(1));
  };
  Pic p;
  auto wedge = [&](const Pic& q) { int n = 0; for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) < 22.5 && !q.painted(x, y)) ++n; return n; };
  // Wider spokes leave fewer empty pixels, so the bisection closes in on the smallest width that
  // leaves at most 516. The wheel is rebuilt with hi because p holds the last midpoint tried.
  double lo = 0.3, hi = 2.0;
  for (int it = 0; it < 30; ++it) { double m = (lo + hi) / 2; build(m, p); if (wedge(p) > 516) lo = m; else hi = m; }
  build(hi, p);
  auto special = [&](int x, int y) { return (y == 24 || y == 25) || x == 24 || std::hypot(x + 0.5 - cx, y + 0.5 - cy) < 10 || x == 0 || x >= 48 || y == 0 || y == 49; };
  // exactly 516 unpainted pixels within 22.5 (one more comes below): faint spoke pixels, in mirrored pairs
  while (wedge(p) < 516) {
    int bx = -1, by = -1, bv = -1;
    // Takes the lightest eligible pixel of the upper half and clears it with its mirror at 49 - y
    // (row 10 with row 39), adding two to the wedge count per pass. The centre line lies between
    // rows 24 and 25, so both are equally far from it.
    p.each([&](int x, int y, u32 c) { if (y < 25 && !special(x, y) && std::hypot(x + 0.5 - cx, y + 0.5 - cy) < 22.5 && R_(c) > bv) { bv = R_(c); bx = x; by = y; } });
    p.clear(bx, by); p.clear(bx, 49 - by);
  }
  check(wedge(p) == 516, "wheel wedges " + std::to_string(wedge(p)));
  // the total: faint rim pixels beyond 22.5, in mirrored pairs
  while (p.count() > 1492) {
    int bx = -1, by = -1, bv = -1;
    p.each([&](int x, int y, u32 c) { if (y < 25 && !special(x, y) && std::hypot(x + 0.5 - cx, y + 0.5 - cy) >= 22.5 && R_(c) > bv) { bv = R_(c); bx = x; by = y; } });
    if (bx < 0) break;
    p.clear(bx, by); p.clear(bx, 49 - by);
  }
  while (p.count() < 1492) {
    bool done = false;
    // Rim growth starts beside an already painted pixel, and the scan restarts after each mirrored
    // pair so the total is tested again.
    for (int y = 1; y < 25 && !done; ++y) for (int x = 1; x < 48 && !done; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (!p.painted(x, y) && d >= 22.5 && d < 25.5 && x != 24 && (p.painted(x + 1, y) || p.painted(x - 1, y))) { p.set(x, y, grey(0xF6)); p.set(x, 49 - y, grey(0xF6)); done = true; }
    }
    if (!done) break;
  }
  check(p.count() == 1492, "wheel count " + std::to_string(p.count()));
  TuneOpts o; o.cls = Cls::Grey;
  o.frozen = [&](int x, int y) { u32 c = u32(p.get(x, y)); return c == grey(0x94) || c == grey(0xAE) || c == grey(1) || c == grey(2); };
  o.accept = [](u32 c) { return R_(c) >= 1 && R_(c) <= 254; };
  // tune the upper half and mirror it, so the wheel stays its own mirror image
  Pic top("t", 50, 25);
  for (int y = 0; y < 25; ++y) for (int x = 0; x < 50; ++x) if (p.painted(x, y)) top.set(x, y, u32(p.get(x, y)));
  top.set(24, 24, grey(2));
  o.frozen = [&](int x, int y) { u32 c = u32(top.get(x, y)); return c == grey(0x94) || c == grey(0xAE) || c == grey(2) || (x == 24 && y == 24); };
  // Greys 1 and 2 are out of the tuner's reach, so it cannot spread them from the centre. Grey 1
  // is absent from the upper half, hence 206 colours here and 207 in the end.
  o.accept = [](u32 c) { return R_(c) >= 3 && R_(c) <= 254; };
  tune_colours(top, 206, o);  // plus grey 1 at the centre
  for (int y = 0; y < 25; ++y) for (int x = 0; x < 50; ++x) if (top.painted(x, y)) { p.set(x, y, u32(top.get(x, y))); p.set(x, 49 - y, u32(top.get(x, y))); }
  // Row 24 mirrors onto row 25, so the copy has just put grey 2 here; grey 1 must be restored
  // after it.
  p.set(24, 25, grey(1));
  // two faint fringe pixels without a mirror image
  {
    // two faint pixels without a mirror image: one spoke fringe pixel goes, one rim fringe pixel comes
    int bx = -1, by = -1, bv = -1;
    p.each([&](int x, int y, u32 c) { double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy); if (y > 25 && d > 12 && d < 22.5 && !special(x, y) && R_(c) > bv) { bv = R_(c); bx = x; by = y; } });
    // One pixel goes inside radius 22.5 and one comes outside it, so the total stays 1492 while
    // the empty count inside becomes 517.
    p.clear(bx, by);
    bool done = false;
    for (int y = 26; y < 49 && !done; ++y) for (int x = 1; x < 48 && !done; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d > 22.5 && !p.painted(x, y) && !p.painted(x, 49 - y) && (p.painted(x + 1, y) || p.painted(x - 1, y) || p.painted(x, y - 1))) { p.set(x, y, grey(0xF4)); done = true; }
    }
    check(done, "wheel lone fringe");
  }
  // the mirrored greys differ by a few levels on 382 pixels
  std::vector<u32> cols; p.each([&](int, int, u32 c) { cols.push_back(c); });
  std::sort(cols.begin(), cols.end()); cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  int changed = 0;
  for (int y = 26; y < 50 && changed < 190; ++y) for (int x = 0; x < 50 && changed < 190; ++x) {
    if (!p.painted(x, y) || !p.painted(x, 49 - y) || special(x, y)) continue;
    if ((hash2(x, y) % 5) > 2) continue;
    // A pixel must still equal its mirror, and it moves to a grey the picture already has. The old
    // grey survives in the upper half, which this loop leaves alone, so the colour count holds.
    // With c = 100 and neighbours 97 and 104, it becomes 97.
    u32 c = u32(p.get(x, y)); if (c != u32(p.get(x, 49 - y))) continue;
    u32 best = c; int bd = 99;
    for (u32 k : cols) { int d = std::abs(int(R_(k)) - int(R_(c))); if (k != c && d <= 14 && d < bd) { bd = d; best = k; } }
    if (best != c) { p.set(x, y, best); ++changed; }
  }
  check(changed == 190, "wheel asymmetry " + std::to_string(changed));
  expect_count(p, 1492, 207);
  check(p.get(10, 24) == grey(0x94) && p.get(24, 10) == grey(0xAE) && p.get(24, 25) == grey(1) && !p.painted(0, 0), "wheel samples");
  registry().push_back(p);
}

// Ring and word are built as separate pictures with their own exact counts and then merged without
// overlap. 688 + 412 gives the 1100 pixels expected, and 88 + 252 colours give 339 only if the two
// share exactly one.
static void stop() {
  const u32 dark = RGBc(95, 14, 94), orange = RGBc(255, 101, 17), inTL = RGBc(130, 84, 163), inBR = RGBc(176, 163, 229);
  // A square whose corners are cut 17 units along each side. A diagonal edge moved inward by inset
  // shifts x + y by inset times the square root of two, which keeps the band equally wide all
  // round: with inset 3 the first diagonal becomes x + y = 21.24.
  auto inside_oct = [](double X, double Y, double inset) {
    return X >= inset && Y >= inset && X <= 50 - inset && Y <= 50 - inset && X + Y >= 17.0 + inset * 1.4142 &&
           X - Y <= 33.0 - inset * 1.4142 && Y - X <= 33.0 - inset * 1.4142 && X + Y <= 83.0 - inset * 1.4142;
  };
  auto straight = [](int x, int y) { return ((x >= 17 && x <= 32) && (y <= 3 || y >= 46)) || ((y >= 17 && y <= 32) && (x <= 3 || x >= 46)); };
  auto build = [&](double tau, double eps, double inset, Pic& ring) {
    ring = Pic("ring", 50, 50);
    for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) {
      if (straight(x, y)) {
        // Depth from the outer edge, 0 to 3. Dark fills 15 pixels on the top side and 15 on the
        // left, and the inner lines take 14 per side, giving the 30, 28 and 28 checked later. End
        // pixels are blended so that they stay out of those counts.
        int dt = std::min({x, y, 49 - x, 49 - y});
        bool tl = std::min(x, y) <= 3;
        bool along = (x >= 18 && x <= 31) || (y >= 18 && y <= 31);
        u32 c = orange;
        if (tl && dt == 0) c = ((x >= 17 && x <= 31) || (y >= 17 && y <= 31)) ? dark : mix(dark, orange, 0.3);
        else if (tl && dt == 3) c = along ? inTL : mix(inTL, orange, 0.4);
        else if (!tl && dt == 3) c = along ? inBR : mix(inBR, orange, 0.4);
        ring.set(x, y, c);
        continue;
      }
      double o = cover(x, y, [&](double X, double Y) { return inside_oct(X, Y, 0); }, 16);
      double i = cover(x, y, [&](double X, double Y) { return inside_oct(X, Y, inset); }, 16);
      // The share of the pixel inside the band. From tau up it is solid orange, at or below eps it
      // stays empty, and in between it gets a fringe tint that depends on whether the outer edge
      // crosses the pixel.
      double band = o - i;
      if (band <= eps) continue;
      u32 c;
      bool tl = x + y < 49;
      if (band >= tau) c = orange;
      else if (o < 0.999) c = mix(tl ? RGBc(110, 18, 82) : RGBc(190, 30, 60), RGBc(236, 228, 248), 1 - o / std::max(tau, 0.01));
      else c = mix(tl ? RGBc(140, 40, 120) : RGBc(200, 40, 70), RGBc(234, 224, 246), 1 - band / std::max(tau, 0.01));
      ring.set(x, y, c);
    }
  };
  Pic ring;
  double bestscore = 1e9, bt = 0, be = 0, bi = 0;
  for (double inset = 2.8; inset <= 4.4; inset += 0.05)
    for (double tau = 0.5; tau <= 0.999; tau += 0.01)
      for (double eps : {0.0, 0.02, 0.05, 0.1, 0.15, 0.2}) {
        build(tau, eps, inset, ring);
        int no = 0; ring.each([&](int, int, u32 c) { no += c == orange; });
        // Too many pixels cost a flat 1000, because the fringe step below can only add. A wrong
        // orange count weighs ten times a missing pixel: 680 pixels with 339 orange score 8 + 10 =
        // 18.
        double sc = (ring.count() > 688 ? 1000 : 688 - ring.count()) + 10 * std::abs(no - 340);
        if (sc < bestscore) { bestscore = sc; bt = tau; be = eps; bi = inset; }
      }
  build(bt, be, bi, ring);
  int no = 0, nd = 0, nt = 0, nb = 0;
  ring.each([&](int, int, u32 c) { no += c == orange; nd += c == dark; nt += c == inTL; nb += c == inBR; });
  fprintf(stderr, "ring %d orange %d dark %d inTL %d inBR %d (tau %.2f eps %.2f inset %.2f)\n", ring.count(), no, nd, nt, nb, bt, be, bi);
  check(no == 340 && nd == 30 && nt == 28 && nb == 28, "stop ring layers");
  // a pale fringe along the inside of the cut corners, one layer after another, in pairs mirrored about the main diagonal
  for (int layer = 0; layer < 4 && ring.count() < 688; ++layer) {
    // Neighbours are tested against the ring as it stood when the layer began. Testing the live
    // ring would let one scan run on from pixels it had just added.
    Pic snap = ring;
    for (int y = 0; y < 50 && ring.count() < 688; ++y) for (int x = y + 1; x < 50 && ring.count() < 688; ++x) {
      if (ring.painted(x, y) || ring.painted(y, x) || straight(x, y)) continue;
      // The word's box and its transposed copy stay empty, as each pixel here is also set at (y,
      // x); the merge at the end requires that no letter pixel is taken.
      if (x >= 5 && x <= 45 && y >= 18 && y <= 31) continue;
      if (y >= 5 && y <= 45 && x >= 18 && x <= 31) continue;
      bool diag = !((x >= 17 && x <= 32) || (y >= 17 && y <= 32));
      if (!diag) continue;
      int nb = snap.painted(x + 1, y) + snap.painted(x - 1, y) + snap.painted(x, y + 1) + snap.painted(x, y - 1);
      if (nb == 0) continue;
      int t = 236 + 3 * layer + int(hash2(x, y) % 4);
      // The pair that completes 688 takes 0xFEFEFE, which the tuning then freezes. Pairs can land
      // on 688 only if the shortfall is even.
      u32 c = (ring.count() + 2 >= 688) ? 0xFEFEFEu : RGBc(t, t - 8, 250);
      ring.set(x, y, c); ring.set(y, x, c);
    }
  }
  check(ring.count() == 688, "stop ring " + std::to_string(ring.count()));
  {
    TuneOpts o; o.frozen = [&](int x, int y) { u32 c = u32(ring.get(x, y)); return c == orange || c == dark || c == inTL || c == inBR || c == 0xFEFEFE; };
    // Reserved colours are refused as replacements, otherwise a fringe pixel could turn orange or
    // dark and spoil the layer counts just checked.
    o.accept = [&](u32 c) { return c != orange && c != dark && c != inTL && c != inBR && c != 0xFEFEFE && c != 0xFFFFFF; };
    o.maxdist = 12;
    tune_colours(ring, 88, o);
  }
  // the word
  const char* L[4] = {"S", "T", "O", "P"};
  const double x0[4] = {7.0, 16.0, 23.0, 37.0}, x1[4] = {13.0, 22.0, 35.0, 44.0};
  std::vector<double> core(2500, 0), halo(2500, 0);
  // The core keeps a fixed 0.6, so hw changes the halo alone. Where letters meet, the larger
  // coverage wins.
  auto letters = [&](double hw) {
    std::fill(core.begin(), core.end(), 0); std::fill(halo.begin(), halo.end(), 0);
    for (int k = 0; k < 4; ++k) {
      auto c = glyph_cover(L[k], "DejaVu Sans", true, x0[k] + 0.15, 20.1, x1[k] - 0.15, 30.9, 50, 50, 0.6);
      auto h = glyph_cover(L[k], "DejaVu Sans", true, x0[k] + 0.15, 20.1, x1[k] - 0.15, 30.9, 50, 50, 0.6 + hw);
      for (int i = 0; i < 2500; ++i) { core[size_t(i)] = std::max(core[size_t(i)], c[size_t(i)]); halo[size_t(i)] = std::max(halo[size_t(i)], h[size_t(i)]); }
    }
  };
  Pic word("rozo_cycle_stop_word", 50, 50);
  auto paint_word = [&]() {
    word = Pic("w", 50, 50);
    // Painting is clipped to the box the ring leaves free, however wide the halo grows during the
    // search.
    for (int y = 18; y <= 31; ++y) for (int x = 5; x <= 45; ++x) {
      double k = core[size_t(y * 50 + x)], h = halo[size_t(y * 50 + x)];
      if (h <= 0.003) continue;
      u32 c = mix(0xFFFFFF, RGBc(243, 150, 172), std::min(1.0, h * 1.1));
      c = mix(c, RGBc(0, 0, 255), k);
      if (c == 0xFFFFFF) c = 0xFEFEFE;
      word.set(x, y, c);
    }
  };
  double lo = 0.5, hi = 4.0;
  // A wider halo paints more pixels, so hi stays on the side with at least 412 and the surplus can
  // be removed one by one.
  for (int it = 0; it < 25; ++it) { double m = (lo + hi) / 2; letters(m); paint_word(); if (word.count() < 412) lo = m; else hi = m; }
  letters(hi); paint_word();
  while (word.count() > 412) {  // drop the faintest fringe pixel
    int bx = -1, by = -1, bl = -1;
    word.each([&](int x, int y, u32 c) { if (light(c) > bl) { bl = light(c); bx = x; by = y; } });
    word.clear(bx, by);
  }
  check(word.count() == 412, "stop word " + std::to_string(word.count()));
  // exactly 48 pure blue pixels, the T's stem among them
  std::vector<std::pair<double, std::pair<int, int>>> bl;
  // Sorting on negated coverage puts the strongest core first; the extra 1 moves (18, 25) to the
  // front, since the final sample check needs it pure blue.
  word.each([&](int x, int y, u32 c) { bl.push_back({-core[size_t(y * 50 + x)] - (x == 18 && y == 25 ? 1 : 0), {x, y}}); });
  std::sort(bl.begin(), bl.end());
  for (size_t i = 0; i < bl.size(); ++i) {
    int x = bl[i].second.first, y = bl[i].second.second;
    u32 c = u32(word.get(x, y));
    // Later pixels that are already pure blue shift to blue levels 249 to 252, so the count of 48
    // is exact.
    if (i < 48) word.set(x, y, RGBc(0, 0, 255));
    else if (c == RGBc(0, 0, 255)) word.set(x, y, RGBc(int(i % 3), 0, 252 - int(i % 4)));
  }
  {
    TuneOpts o; o.frozen = [&](int x, int y) { u32 c = u32(word.get(x, y)); return c == RGBc(0, 0, 255) || c == 0xFEFEFE; };
    o.accept = [&](u32 c) { return c != RGBc(0, 0, 255) && c != 0xFFFFFF && c != 0xFEFEFE; };
    tune_colours(word, 252, o);
  }
  Pic p("rozo_cycle_stop", 50, 50);
  ring.each([&](int x, int y, u32 c) { p.set(x, y, c); });
  word.each([&](int x, int y, u32 c) { check(!p.painted(x, y), "stop overlap"); p.set(x, y, c); });
  expect_count(p, 1100, 339);
  check(p.get(0, 24) == RGBc(95, 14, 94) && p.get(49, 24) == RGBc(255, 101, 17) && p.get(18, 25) == RGBc(0, 0, 255) && !p.painted(28, 25) && !p.painted(0, 0) && !p.painted(49, 49), "stop samples");
  registry().push_back(p);
}

static void noir() {
  Pic p("rozo_cycle_noir_ou_blanc", 50, 50);
  const double R = 24.9;
  auto in = [&](double X, double Y) { return std::hypot(X - 25, Y - 25) <= R; };
  // the row greys: within a level of 252 - 5.1 dy, six steps of 6 and one of 4 between rows 1 and 48
  int g[50];
  // Row 1 gives 246.9, so 247, and row 24 gives 129.6, so 130. A slope of 5.1 rounds to steps of
  // 5, with a 6 about once in ten rows.
  for (int y = 0; y < 50; ++y) g[y] = rnd(252 - 5.1 * y);
  g[0] = 252; g[49] = 2;
  int whole = 0, part = 0;
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) {
    // A disc is convex, so four corners inside mean the whole pixel is inside and needs no
    // sampling.
    bool all = in(x, y) && in(x + 1, y) && in(x, y + 1) && in(x + 1, y + 1);
    double c = all ? 1.0 : cover(x, y, in, 64);
    if (c <= 0) {
      // the disc may still clip the pixel between samples: test its nearest point
      double nx = std::clamp(25.0, double(x), x + 1.0), ny = std::clamp(25.0, double(y), y + 1.0);
      if (std::hypot(nx - 25, ny - 25) < R) c = 0.0005; else continue;
    }
    if (all) ++whole; else ++part;
    p.set(x, y, grey(all ? g[y] : std::min(254, rnd(255 - c * (255 - g[y])))));
  }
  // 1844 + 196 = 2040 disc pixels; the fifteen extras bring the total to 2055.
  check(whole == 1844 && part == 196, "noir disc " + std::to_string(whole) + " " + std::to_string(part));
  // fifteen grey-254 pixels just outside the disc
  std::vector<std::pair<int, int>> extra = {{17, 49}, {32, 49}, {49, 17}, {49, 32}, {47, 37}};
  std::vector<std::pair<double, std::pair<int, int>>> cand;
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 25; ++x) {
    if (p.painted(x, y) || y == 49 || x == 0) continue;
    double nx = std::clamp(25.0, double(x), x + 1.0), ny = std::clamp(25.0, double(y), y + 1.0);
    cand.push_back({std::hypot(nx - 25, ny - 25) + (hash2(x, y) % 100) * 1e-4, {x, y}});
  }
  std::sort(cand.begin(), cand.end());
  // Five mirrored pairs join the five fixed pixels. The stride of 7 spreads them along the list
  // sorted by distance.
  for (size_t i = 0; extra.size() < 15; i += 7) { auto q = cand[i].second; if (q.second > 2 && q.second < 47) { extra.push_back(q); extra.push_back({49 - q.first, q.second}); } }
  for (auto& q : extra) p.set(q.first, q.second, grey(254));
  check(p.count() == 2055, "noir count " + std::to_string(p.count()));
  // steps: the formula gives five steps of 6; one more 6 followed by a 4
  auto steps = [&](int k) { int n = 0; for (int y = 2; y <= 48; ++y) n += (g[y - 1] - g[y]) == k; return n; };
  for (int k = 30; k < 47 && steps(4) == 0; ++k) {
    // Lowering a row that sits between two steps of 5 turns them into a 6 and a 4. The row must
    // stay within one level of the formula.
    if (g[k - 1] - g[k] == 5 && g[k] - g[k + 1] == 5 && std::abs(g[k] - 1 - (252 - 5.1 * k)) <= 1 && k != 24) {
      for (int x = 0; x < 50; ++x) if (p.painted(x, k) && u32(p.get(x, k)) == grey(g[k])) p.set(x, k, grey(g[k] - 1));
      g[k]--;
    }
  }
  check(steps(6) == 6 && steps(4) == 1, "noir steps " + std::to_string(steps(6)) + " " + std::to_string(steps(4)));
  // rim pixels: tune the colour count within 6 levels of the blend rule
  auto rule = [&](int x, int y) { double c = cover(x, y, in, 64); return 255 - c * (255 - g[y]); };
  std::set<std::pair<int, int>> rimset;
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) if (p.painted(x, y) && !(std::find(extra.begin(), extra.end(), std::make_pair(x, y)) != extra.end())) {
    bool all = in(x, y) && in(x + 1, y) && in(x, y + 1) && in(x + 1, y + 1); if (!all) rimset.insert({x, y});
  }
  TuneOpts o; o.cls = Cls::Grey;
  o.frozen = [&](int x, int y) { return !rimset.count({x, y}) || x >= 25 || (x == 24 && y == 49); };
  o.accept_px = [&](int x, int y, u32 c) { return std::abs(R_(c) - rule(x, y)) <= 5.5 && R_(c) <= 254; };
  // tune the left half, then copy it to the right
  Pic half("h", 25, 50);
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 25; ++x) if (p.painted(x, y)) half.set(x, y, u32(p.get(x, y)));
  for (int y = 0; y < 50; ++y) for (int x = 25; x < 50; ++x) if (p.painted(x, y)) half.at(0, 0) = half.get(0, 0);
  std::set<u32> right_only; for (int y = 0; y < 50; ++y) for (int x = 25; x < 50; ++x) if (p.painted(x, y)) right_only.insert(u32(p.get(x, y)));
  (void)right_only;
  half.set(0, 24, grey(0x92)); half.set(24, 49, grey(0x1B));
  // The earlier predicate is copied first; calling o.frozen from inside its own replacement would
  // recurse without end.
  auto fz = o.frozen; o.frozen = [&](int x, int y) { return (x == 0 && y == 24) || fz(x, y); };
  tune_colours(half, 118, o);
  // Right-hand pixels at 254 are skipped, so the extras there keep their grey.
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 25; ++x) if (half.painted(x, y)) { p.set(x, y, u32(half.get(x, y))); if (p.painted(49 - x, y) && R_(u32(p.get(49 - x, y))) != 254) p.set(49 - x, y, u32(half.get(x, y))); }
  p.set(49, 24, grey(0x8E));
  // 71 mirrored rim pairs differ by a few levels
  std::vector<u32> cols; p.each([&](int, int, u32 c) { cols.push_back(c); });
  std::sort(cols.begin(), cols.end()); cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  int changed = 0;
  for (auto& q : rimset) {
    if (changed == 71) break;
    int x = 49 - q.first, y = q.second;
    if (q.first >= 25 || !p.painted(x, y)) continue;
    if (y == 24 || y == 49 || y == 0) continue;
    u32 c = u32(p.get(x, y)); u32 best = c; int bd = 99;
    // Picks the nearest existing grey that also stays within 6 of the blend rule. While the
    // picture has fewer than 136 colours, an unused grey close by replaces that choice, and the
    // palette grows with it.
    for (u32 k : cols) { int d = std::abs(int(R_(k)) - int(R_(c))); if (k != c && d <= 6 && d < bd && std::abs(R_(k) - rule(x, y)) <= 6) { bd = d; best = k; } }
    if (p.colours() < 136) {
      for (int d : {1, -1, 2, -2, 3, -3, 4, -4, 5, -5}) { int v = R_(c) + d; if (v >= 0 && v <= 253 && std::abs(v - rule(x, y)) <= 6 && !std::count(cols.begin(), cols.end(), grey(v))) { best = grey(v); cols.push_back(best); break; } }
    }
    if (best != c) { p.set(x, y, best); ++changed; }
  }
  check(changed == 71, "noir asymmetry " + std::to_string(changed));
  expect_count(p, 2055, 136);
  fprintf(stderr, "%06X %06X %06X %06X %d %06X\n", (u32)p.get(24,1), (u32)p.get(24,24), (u32)p.get(24,48), (u32)p.get(24,49), (int)p.painted(17,0), (u32)p.get(17,49));
  check(p.get(24, 1) == grey(0xF7) && p.get(24, 24) == grey(0x82) && p.get(24, 48) == grey(7) && p.get(24, 49) == grey(0x1B) && !p.painted(17, 0) && p.get(17, 49) == grey(0xFE), "noir samples");
  registry().push_back(p);
}

static void damier() {
  Pic p("rozo_cycle_damier", 50, 50);
  const double cx = 24.45, cy = 25.2, a = 24.62, b = 23.83;
  auto in_ell = [&](double X, double Y) { double u = (X - cx) / a, v = (Y - cy) / b; return u * u + v * v <= 1; };
  // Squares are 20 / 3 units wide and 20 / 3.1 high. Adding 2 before the second remainder handles
  // negative sums: at X = 1, i is -1, and C++ gives -1 % 2 = -1.
  auto white = [&](double X, double Y) {
    int i = int(std::floor((X - 2.5) * 3 / 20)), j = int(std::floor((Y * 3.1 - 12.5) / 20));
    return ((i + j) % 2 + 2) % 2 == 0;
  };
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) {
    double c = cover(x, y, [&](double X, double Y) { return in_ell(X, Y) && white(X, Y); }, 60);
    int v = rnd(255 * c);
    double u = (x + 0.5 - cx) / a, w = (y + 0.5 - cy) / b;
    double rr = std::sqrt(u * u + w * w);
    // The margin is about half a pixel on either side of the ellipse, which leaves an edge band
    // that gets no hash noise.
    bool outside = rr > 1 + 0.5 / 24;
    bool inside = rr < 1 - 0.5 / 24;
    uint32_t h = hash2(x, y);
    if (outside) v = (x > 25 && y < 25) ? (h % 9 == 0 ? 1 : 0) : int(h % 4);
    else if (inside) {
      if (v == 255 && h % 5 == 0) v = 254;
      else if (v == 0 && h % 3 == 0) v = 1 + int(h % 2);
    }
    p.set(x, y, grey(v));
  }
  p.set(0, 0, grey(3)); p.set(49, 0, grey(0)); p.set(22, 13, grey(127)); p.set(9, 13, grey(212)); p.set(0, 26, grey(253));
  auto rr_of = [&](int x, int y) { double u = (x + 0.5 - cx) / a, w = (y + 0.5 - cy) / b; return std::sqrt(u * u + w * w); };
  std::set<std::pair<int, int>> samples = {{0, 0}, {49, 0}, {12, 13}, {25, 25}, {12, 20}, {22, 13}, {9, 13}, {0, 26}};
  std::vector<int> ideal(2500);
  for (int y = 0; y < 50; ++y) for (int x = 0; x < 50; ++x) ideal[size_t(y * 50 + x)] = rnd(255 * cover(x, y, [&](double X, double Y) { return in_ell(X, Y) && white(X, Y); }, 60));
  TuneOpts o; o.cls = Cls::Grey;
  o.frozen = [&](int x, int y) { return samples.count({x, y}) > 0; };
  // Tolerance depends on the zone: outside the ellipse up to 4, inside within 2 of the ideal
  // checkerboard, and in the edge band within 8.
  o.accept_px = [&](int x, int y, u32 c) {
    double rr = rr_of(x, y); int v = R_(c);
    if (rr > 1 + 0.5 / 24) return v <= 4;
    if (rr < 1 - 0.5 / 24) return std::abs(v - ideal[size_t(y * 50 + x)]) <= 2;
    return std::abs(v - ideal[size_t(y * 50 + x)]) <= 8;
  };
  tune_colours(p, 131, o);
  expect_count(p, 2500, 131);
  check(p.get(0, 0) == grey(3) && p.get(49, 0) == grey(0) && p.get(12, 13) == grey(255) && p.get(25, 25) == grey(255) && p.get(12, 20) == grey(0) && p.get(22, 13) == grey(127) && p.get(9, 13) == grey(212) && p.get(0, 26) == grey(253), "damier samples");
  registry().push_back(p);
}

void gen_cycle() { wheel(); stop(); noir(); damier(); }
