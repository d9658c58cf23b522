// Artwork generator toolkit (development tool).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <string>
#include <vector>
#include <map>
#include <set>
#include <functional>
#include <algorithm>
#include <cassert>
#include <stdexcept>

using u32 = uint32_t;
// Red sits in the low byte, so RGBc(255, 128, 0) is 0x0080FF. The mask wraps instead of clamping
// (256 becomes 0), so out-of-range channels must go through clampi first.
inline u32 RGBc(int r, int g, int b) { return u32(r & 255) | (u32(g & 255) << 8) | (u32(b & 255) << 16); }
inline int R_(u32 c) { return c & 255; }
inline int G_(u32 c) { return (c >> 8) & 255; }
inline int B_(u32 c) { return (c >> 16) & 255; }
inline int clampi(int v, int lo = 0, int hi = 255) { return v < lo ? lo : v > hi ? hi : v; }
inline int rnd(double v) { return (int)std::nearbyint(v); }  // ties to even (default mode)
inline u32 grey(int g) { g = clampi(g); return RGBc(g, g, g); }
// Twice the HLS lightness on a 0..510 scale, kept in integers so no half is lost.
inline int light(u32 c) { int r = R_(c), g = G_(c), b = B_(c); return std::max({r, g, b}) + std::min({r, g, b}); }
inline bool is_grey(u32 c) { return R_(c) == G_(c) && G_(c) == B_(c); }

// HLS as the program computes it.
inline void RGB_to_HLS(double R, double G, double B, double& H, double& L, double& S) {
  // Channels are expected in 0..1. Black and greys return early with hue 0, which keeps the
  // divisions by d below away from zero.
  double mx = std::max({R, G, B}), mn = std::min({R, G, B});
  L = (mx + mn) / 2;
  if (L <= 0) { H = L = S = 0; return; }
  if (mx == mn) { H = 0; S = 0; return; }
  double d = mx - mn;
  S = L < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
  double r = (mx - R) / d, g = (mx - G) / d, b = (mx - B) / d, h;
  // h counts sixths of the colour circle from the largest channel. Orange (1, 0.5, 0) has g = 0.5,
  // so h = 0.5 and H = 30. Pure red has G == mn and b = 1, so h = 6, which the modulo below folds
  // from 360 to 0.
  if (R == mx) h = (G == mn) ? 5 + b : 1 - g;
  else if (G == mx) h = (B == mn) ? 1 + r : 3 - b;
  else h = (R == mn) ? 3 + g : 5 - r;
  // The hue is rounded to a whole degree, so a colour taken to HLS and back may come out slightly
  // different.
  H = std::fmod((double)rnd(h * 60), 360.0);
}
inline void hls_of(u32 c, double& H, double& L, double& S) { RGB_to_HLS(R_(c) / 255.0, G_(c) / 255.0, B_(c) / 255.0, H, L, S); }
inline double hue_of(u32 c) { double H, L, S; hls_of(c, H, L, S); return H; }
inline double sat_of(u32 c) { double H, L, S; hls_of(c, H, L, S); return S; }
inline void HLS_to_RGB(double H, double L, double S, double& R, double& G, double& B) {
  double h = H / 360.0; if (H == 360) h = 0;
  // v is the largest channel and m the smallest; w is how far the third has moved between them
  // within the sector sx. For H = 30, L = 0.5, S = 1: v = 1, m = 0, sx = 0, f = 0.5, giving (1,
  // 0.5, 0).
  double v = L <= 0.5 ? L * (1 + S) : L + S - L * S;
  if (v <= 0) { R = G = B = 0; return; }
  double m = 2 * L - v; int sx = (int)std::floor(6 * h); double f = 6 * h - sx;
  double w = v * ((v - m) / v) * f;
  switch (sx) {
    case 0: R = v; G = m + w; B = m; break;
    case 1: R = v - w; G = v; B = m; break;
    case 2: R = m; G = v; B = m + w; break;
    case 3: R = m; G = v - w; B = v; break;
    case 4: R = m + w; G = m; B = v; break;
    default: R = v; G = m; B = v - w; break;
  }
}
inline u32 Get_HLS_RGB(double H, double L, double S) {
  while (H > 360) H -= 360;
  double r, g, b; HLS_to_RGB(H, L, S, r, g, b);
  return RGBc(clampi(rnd(r * 255)), clampi(rnd(g * 255)), clampi(rnd(b * 255)));
}
// hue in any range
inline u32 hls(double H, double L, double S) { H = std::fmod(H, 360.0); if (H < 0) H += 360; return Get_HLS_RGB(H, L, S); }

inline u32 mix(u32 a, u32 b, double t) {  // t=0 -> a, 1 -> b
  // Clamping t keeps each result between the two channels, so RGBc never wraps. Halfway from black
  // to white is 127.5, which rounds to 128.
  t = std::clamp(t, 0.0, 1.0);
  return RGBc(rnd(R_(a) + (R_(b) - R_(a)) * t), rnd(G_(a) + (G_(b) - G_(a)) * t), rnd(B_(a) + (B_(b) - B_(a)) * t));
}
inline u32 to_white(u32 a, double t) { return mix(a, 0xFFFFFF, t); }

// A sparse picture addressed by signed offsets from an origin that need not be its corner. With ox
// = -2, oy = -1 and w = 5, offset (0, 0) is px[7].
struct Pic {
  std::string name;
  int ox = 0, oy = 0, w = 0, h = 0;  // frame: offsets (ox, oy) .. (ox+w-1, oy+h-1)
  // Row by row, wider than a colour so that -1 can mean unpainted while black (0) stays a real
  // colour.
  std::vector<int64_t> px;
  Pic() = default;
  Pic(std::string n, int w_, int h_, int ox_ = 0, int oy_ = 0) : name(std::move(n)), ox(ox_), oy(oy_), w(w_), h(h_), px(size_t(w_ * h_), -1) {}
  bool in(int dx, int dy) const { return dx >= ox && dy >= oy && dx < ox + w && dy < oy + h; }
  // Writing outside the frame throws, whereas get answers -1 there, so neighbours can be read
  // across the border without a test.
  int64_t& at(int dx, int dy) { if (!in(dx, dy)) throw std::runtime_error(name + ": out of frame"); return px[size_t((dy - oy) * w + (dx - ox))]; }
  int64_t get(int dx, int dy) const { return in(dx, dy) ? px[size_t((dy - oy) * w + (dx - ox))] : -1; }
  bool painted(int dx, int dy) const { return get(dx, dy) >= 0; }
  void set(int dx, int dy, u32 c) { at(dx, dy) = c; }
  void clear(int dx, int dy) { at(dx, dy) = -1; }
  int count() const { int n = 0; for (auto v : px) n += v >= 0; return n; }
  int colours() const { std::set<int64_t> s; for (auto v : px) if (v >= 0) s.insert(v); return (int)s.size(); }
  // Goes column by column, top to bottom; tune_colours depends on this order when it picks the
  // pixel to split off.
  template <class F> void each(F f) { for (int dx = ox; dx < ox + w; ++dx) for (int dy = oy; dy < oy + h; ++dy) if (painted(dx, dy)) f(dx, dy, (u32)get(dx, dy)); }
  template <class F> void each(F f) const { for (int dx = ox; dx < ox + w; ++dx) for (int dy = oy; dy < oy + h; ++dy) if (painted(dx, dy)) f(dx, dy, (u32)get(dx, dy)); }
};

// Fraction of an n x n grid of samples of pixel (px, py) for which inside(x, y) holds.
template <class F> double cover(int px, int py, F inside, int n = 16) {
  // Samples lie at the centres of the sub-cells, so none falls on the pixel's border. With n = 16
  // the result moves in steps of 1/256.
  int k = 0;
  for (int i = 0; i < n; ++i) for (int j = 0; j < n; ++j) if (inside(px + (i + 0.5) / n, py + (j + 0.5) / n)) ++k;
  return double(k) / (n * n);
}

// Colour classes for tuning.
enum class Cls { Generic, Grey, BlueTint };
// accept judges a colour by itself, accept_px a colour at a given pixel; a change needs both. The
// defaults freeze nothing and allow everything.
struct TuneOpts {
  std::function<bool(int, int)> frozen = [](int, int) { return false; };
  Cls cls = Cls::Generic;
  std::function<bool(u32)> accept = [](u32) { return true; };  // new colour allowed?
  // Limits merges only; splits are bounded by the steps in nudges.
  int maxdist = 6;  // largest channel change when merging
  std::function<bool(int, int, u32)> accept_px = [](int, int, u32) { return true; };
};
// Candidates come smallest change first, because the caller takes the first one that fits.
inline std::vector<u32> nudges(u32 c, Cls cls) {
  std::vector<u32> out;
  int r = R_(c), g = G_(c), b = B_(c);
  auto ok = [](int v) { return v >= 0 && v <= 255; };
  if (cls == Cls::Grey) { for (int d : {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}) if (ok(r + d)) out.push_back(grey(r + d)); }
  else if (cls == Cls::BlueTint) { for (int d : {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}) if (ok(r + d)) out.push_back(RGBc(r + d, r + d, 255)); }
  else {
    // change the middle channel first (keeps lightness), then others
    int ch[3] = {r, g, b};
    int order[3] = {0, 1, 2};
    // order[1] becomes the middle channel. For (200, 120, 40) the first candidates are (200, 121,
    // 40), (200, 120, 41) and (201, 120, 40).
    std::sort(order, order + 3, [&](int a, int bb) { return ch[a] < ch[bb]; });
    for (int d : {1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7, 8, -8})
      for (int k : {order[1], order[0], order[2]}) {
        int cc[3] = {r, g, b}; cc[k] += d;
        if (ok(cc[k])) out.push_back(RGBc(cc[0], cc[1], cc[2]));
      }
  }
  return out;
}
inline int cdist(u32 a, u32 b) { return std::max({std::abs(R_(a) - R_(b)), std::abs(G_(a) - G_(b)), std::abs(B_(a) - B_(b))}); }

inline void dump_use(const Pic& p) {
  std::map<u32, int> u; p.each([&](int, int, u32 c) { u[c]++; });
  for (auto& kv : u) if (kv.second > 1) fprintf(stderr, "%06X:%d ", kv.first, kv.second);
  fprintf(stderr, "\n");
}

// Brings the number of distinct colours to target by merging close colours or
// splitting shared ones, never touching frozen pixels.
inline void tune_colours(Pic& p, int target, const TuneOpts& o = {}) {
  // Each pass makes one merge or one split, moving the count by exactly one, then recounts from
  // the pixels.
  for (int guard = 0; guard < 5000; ++guard) {
    std::map<u32, std::vector<std::pair<int, int>>> use;
    p.each([&](int x, int y, u32 c) { use[c].push_back({x, y}); });
    int n = (int)use.size();
    if (n == target) return;
    // One frozen pixel pins its whole colour, since a merge repaints every pixel of it. The colour
    // merged into may have frozen pixels.
    auto movable = [&](u32 c) { for (auto& q : use[c]) if (o.frozen(q.first, q.second)) return false; return true; };
    if (n > target) {
      // merge the closest pair (a into b), a movable
      int best = 1 << 30; u32 ba = 0, bb = 0;
      std::vector<u32> cs; for (auto& kv : use) cs.push_back(kv.first);
      for (size_t i = 0; i < cs.size(); ++i) for (size_t j = 0; j < cs.size(); ++j) {
        if (i == j) continue; u32 a = cs[i], b = cs[j];
        if (o.cls == Cls::Grey && !(is_grey(a) && is_grey(b))) continue;
        if (!movable(a)) continue;
        if (!o.accept(b)) continue;
        { bool okp = true; for (auto& q : use[a]) if (!o.accept_px(q.first, q.second, b)) { okp = false; break; } if (!okp) continue; }
        // Distance weighs first, then the number of pixels to repaint: distance 2 with 5 pixels
        // (2005) beats distance 3 with 1 (3001). Pairs are tried both ways, so the rarer colour
        // tends to give way.
        int d = cdist(a, b) * 1000 + (int)use[a].size();
        if (cdist(a, b) <= o.maxdist && d < best) { best = d; ba = a; bb = b; }
      }
      if (best == (1 << 30)) throw std::runtime_error(p.name + ": cannot merge colours down to target, at " + std::to_string(n));
      for (auto& q : use[ba]) p.set(q.first, q.second, bb);
    } else {
      // split: a pixel of a colour used several times gets a fresh neighbour colour
      bool done = false;
      std::vector<std::pair<size_t, u32>> byuse; for (auto& kv : use) byuse.push_back({kv.second.size(), kv.first});
      // Most used colours first, ties settled by value, so the same picture always gives the same
      // result.
      std::sort(byuse.begin(), byuse.end(), [](auto& a, auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
      for (auto& bu : byuse) {
        // Recolouring a colour's only pixel would replace it without raising the count.
        if (bu.first < 2) break;
        auto& v = use[bu.second];
        for (int k = (int)v.size() - 1; k >= 0 && !done; --k) {
          auto q = v[size_t(k)];
          if (o.frozen(q.first, q.second)) continue;
          // The new colour must be absent from the picture, otherwise the split would add nothing.
          for (u32 c : nudges(bu.second, o.cls)) if (!use.count(c) && o.accept(c) && o.accept_px(q.first, q.second, c)) { p.set(q.first, q.second, c); done = true; break; }
        }
        if (done) break;
      }
      if (!done) { dump_use(p); throw std::runtime_error(p.name + ": cannot split colours up to target, at " + std::to_string(n)); }
    }
  }
}

// Ends the process with status 1, unlike the exceptions thrown by the tuning.
inline void check(bool ok, const std::string& what) { if (!ok) { fprintf(stderr, "CHECK FAILED: %s\n", what.c_str()); exit(1); } }
// Passing 0 for colours checks the pixel count alone.
inline void expect_count(const Pic& p, int n, int colours) {
  check(p.count() == n, p.name + " pixels " + std::to_string(p.count()) + " != " + std::to_string(n));
  if (colours > 0) check(p.colours() == colours, p.name + " colours " + std::to_string(p.colours()) + " != " + std::to_string(colours));
}

// Registry of finished pictures for the emitters.
inline std::vector<Pic>& registry() { static std::vector<Pic> r; return r; }
// The first match wins when names repeat. The reference points into the registry's vector, so
// adding a picture later can invalidate it.
inline const Pic& find_pic(const std::string& n) { for (auto& p : registry()) if (p.name == n) return p; throw std::runtime_error("no picture " + n); }
void emit_all(const char* outdir);
