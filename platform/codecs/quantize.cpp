// Colour reduction: exact palettes, median cut, fixed palettes, dithering.

#include <algorithm>      // max_element, clamp
#include <array>
#include <cstdint>
#include <unordered_map>  // exact palette lookup

#include "platform/codecs/quantize_p.h"

namespace platform::codecs {
namespace {

constexpr int kBins = 32;  // 5 bits a channel

// Keeps the top 5 bits of each channel, red highest: (255, 128, 8) gives 31, 16, 1 and so index
// 32257. The loops over r, g, b bins below build the same index and must stay in step with it.
int bin_index(int r, int g, int b) { return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3); }

// The weights add up to 1000 and the 500 rounds, so the result stays within 0..255: pure red gives
// 76.
int luminance(int r, int g, int b) { return (r * 299 + g * 587 + b * 114 + 500) / 1000; }

// Sums the full 8-bit values, not the 5-bit ones, so a palette colour is the true mean of its
// pixels.
struct Bin {
  std::uint64_t count = 0;
  std::uint64_t r = 0, g = 0, b = 0;
};

struct Box {
  int lo[3], hi[3];  // inclusive bin bounds on R, G, B
  std::uint64_t count = 0;
};

std::uint64_t box_count(const std::vector<Bin>& h, const Box& box) {
  std::uint64_t n = 0;
  for (int r = box.lo[0]; r <= box.hi[0]; ++r)
    for (int g = box.lo[1]; g <= box.hi[1]; ++g)
      for (int b = box.lo[2]; b <= box.hi[2]; ++b) n += h[std::size_t((r << 10) | (g << 5) | b)].count;
  return n;
}

// Tightens the box to the bins that hold pixels.
void shrink(const std::vector<Bin>& h, Box& box) {
  // Starts inverted, so the first occupied bin sets both bounds. A hi still at -1 means no bin
  // holds a pixel, and the box is then left as it was.
  int lo[3] = {kBins, kBins, kBins}, hi[3] = {-1, -1, -1};
  for (int r = box.lo[0]; r <= box.hi[0]; ++r)
    for (int g = box.lo[1]; g <= box.hi[1]; ++g)
      for (int b = box.lo[2]; b <= box.hi[2]; ++b)
        if (h[std::size_t((r << 10) | (g << 5) | b)].count) {
          const int v[3] = {r, g, b};
          for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v[a]);
            hi[a] = std::max(hi[a], v[a]);
          }
        }
  if (hi[0] < 0) return;
  for (int a = 0; a < 3; ++a) {
    box.lo[a] = lo[a];
    box.hi[a] = hi[a];
  }
}

// Palette index of the colour nearest to (r, g, b); squared distance.
int nearest(const std::vector<COLORREF>& palette, int r, int g, int b) {
  int best = 0;
  // Negative means nothing compared yet. The strict comparison gives ties to the lowest index, and
  // an empty palette answers 0.
  long best_d = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const long dr = r - GetRValue(palette[i]), dg = g - GetGValue(palette[i]), db = b - GetBValue(palette[i]);
    const long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = int(i);
      if (d == 0) break;
    }
  }
  return best;
}

// The order of entries is a contract with map() in reduce_colors, which computes indices without
// searching: web is r * 36 + g * 6 + b, grey is the luminance itself, mono is 0 for black and 1
// for white.
std::vector<COLORREF> fixed_palette(Reduction reduction) {
  std::vector<COLORREF> p;
  switch (reduction) {
    case Reduction::web:
      for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
          for (int b = 0; b < 6; ++b) p.push_back(RGB(r * 51, g * 51, b * 51));
      break;
    case Reduction::grey:
      for (int i = 0; i < 256; ++i) p.push_back(RGB(i, i, i));
      break;
    case Reduction::mono:
      p = {RGB(0, 0, 0), RGB(255, 255, 255)};
      break;
    case Reduction::median_cut: break;
  }
  return p;
}

// The picture's colours in order of first use, when there are at most max_colors.
bool exact_palette(const Raster& rgb, int max_colors, std::vector<COLORREF>& palette,
                   std::unordered_map<std::uint32_t, std::uint8_t>& index) {
  const std::size_t n = rgb.pixel_count();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* p = &rgb.pixels[i * 3];
    const std::uint32_t key = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    if (index.count(key)) continue;
    // Tested only for a colour not seen before, so a picture with exactly max_colors colours
    // passes. With at most 256 entries, the index fits its byte. On false the palette is left
    // partly filled and the caller replaces it.
    if (int(palette.size()) >= max_colors) return false;
    index.emplace(key, std::uint8_t(palette.size()));
    palette.push_back(RGB(p[0], p[1], p[2]));
  }
  return true;
}

}  // namespace

std::vector<COLORREF> median_cut_palette(const Raster& rgb, int max_colors) {
  max_colors = std::clamp(max_colors, 2, 256);
  std::vector<Bin> h(std::size_t(kBins) * kBins * kBins);
  const std::size_t n = rgb.pixel_count();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* p = &rgb.pixels[i * 3];
    Bin& b = h[std::size_t(bin_index(p[0], p[1], p[2]))];
    ++b.count;
    b.r += p[0];
    b.g += p[1];
    b.b += p[2];
  }
  std::vector<Box> boxes;
  Box all{{0, 0, 0}, {kBins - 1, kBins - 1, kBins - 1}, n};
  shrink(h, all);
  boxes.push_back(all);
  while (int(boxes.size()) < max_colors) {
    // The box whose pixels lie farthest apart in sum (population times
    // longest side) is split next: splitting by population alone leaves
    // large boxes of rare colours, splitting by size alone wastes entries on
    // colours almost nobody uses.
    int pick = -1;
    // Starting from 0 with a strict comparison, equal weights keep the earliest box, and a box of
    // a single bin (side 0) is not picked.
    std::uint64_t pick_weight = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& b = boxes[i];
      const int side = std::max({b.hi[0] - b.lo[0], b.hi[1] - b.lo[1], b.hi[2] - b.lo[2]});
      const std::uint64_t weight = b.count * std::uint64_t(side);
      if (side > 0 && b.count > 1 && weight > pick_weight) {
        pick = int(i);
        pick_weight = weight;
      }
    }
    // No box can be split further, so the palette may come out smaller than max_colors.
    if (pick < 0) break;
    // A reference into the vector: it must not be used after the push_back below, which may move
    // the elements.
    Box& box = boxes[std::size_t(pick)];
    int axis = 0;
    for (int a = 1; a < 3; ++a)
      if (box.hi[a] - box.lo[a] > box.hi[axis] - box.lo[axis]) axis = a;
    // Pixel counts of each slice along the axis, then the median slice.
    std::array<std::uint64_t, kBins> slice{};
    for (int r = box.lo[0]; r <= box.hi[0]; ++r)
      for (int g = box.lo[1]; g <= box.hi[1]; ++g)
        for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
          const int v[3] = {r, g, b};
          slice[std::size_t(v[axis])] += h[std::size_t((r << 10) | (g << 5) | b)].count;
        }
    // Stops before the last slice, so the upper part keeps at least one. As the box was shrunk,
    // both its end slices hold pixels and neither half is empty. Slices 10, 0, 5, 5 cut after the
    // first (10 * 2 >= 20); slices 1, 1, 8 cut after the second, where the loop ends.
    std::uint64_t acc = 0;
    int cut = box.lo[axis];
    for (int s = box.lo[axis]; s < box.hi[axis]; ++s) {
      acc += slice[std::size_t(s)];
      cut = s;
      if (acc * 2 >= box.count) break;
    }
    Box upper = box;
    upper.lo[axis] = cut + 1;
    box.hi[axis] = cut;
    // Both halves are tightened at once, because the next round measures their sides and relies on
    // occupied end slices.
    shrink(h, box);
    shrink(h, upper);
    box.count = box_count(h, box);
    upper.count = box_count(h, upper);
    boxes.push_back(upper);
  }
  std::vector<COLORREF> palette;
  for (const Box& box : boxes) {
    std::uint64_t c = 0, r = 0, g = 0, b = 0;
    for (int x = box.lo[0]; x <= box.hi[0]; ++x)
      for (int y = box.lo[1]; y <= box.hi[1]; ++y)
        for (int z = box.lo[2]; z <= box.hi[2]; ++z) {
          const Bin& bin = h[std::size_t((x << 10) | (y << 5) | z)];
          c += bin.count;
          r += bin.r;
          g += bin.g;
          b += bin.b;
        }
    // Adding c / 2 rounds the mean to nearest: a sum of 5 over 2 pixels gives 3. Only a raster
    // without pixels has a box with c == 0, and it gets the single black entry below.
    if (c) palette.push_back(RGB(int((r + c / 2) / c), int((g + c / 2) / c), int((b + c / 2) / c)));
  }
  if (palette.empty()) palette.push_back(0);
  return palette;
}

Raster reduce_colors(const Raster& source, Reduction reduction, bool dither, int max_colors) {
  max_colors = std::clamp(max_colors, 2, 256);
  const Raster rgb = expand_to_rgb(source);
  Raster out;
  out.allocate(rgb.width, rgb.height, true);
  out.alpha = rgb.alpha;
  const std::size_t n = rgb.pixel_count();

  if (reduction == Reduction::median_cut) {
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    if (exact_palette(rgb, max_colors, out.palette, index)) {
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &rgb.pixels[i * 3];
        // exact_palette has entered every colour of the picture, so this lookup finds its key.
        out.pixels[i] = index[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
      }
      return out;
    }
    out.palette = median_cut_palette(rgb, max_colors);
  } else {
    out.palette = fixed_palette(reduction);
  }

  // Nearest entry, cached per 5-5-5 cell for the searched palettes.
  std::vector<std::int16_t> cache;
  // -1 marks a cell not searched yet; 16 bits hold that mark beside the indices 0..255.
  if (reduction == Reduction::median_cut) cache.assign(std::size_t(kBins) * kBins * kBins, -1);
  auto map = [&](int r, int g, int b) -> int {
    switch (reduction) {
      // Adding 25 rounds to the nearest of the levels 51 apart: 76 gives level 1, 77 gives level
      // 2, 255 gives 5. The highest index is 215.
      case Reduction::web: return ((r + 25) / 51) * 36 + ((g + 25) / 51) * 6 + (b + 25) / 51;
      case Reduction::grey: return luminance(r, g, b);
      case Reduction::mono: return luminance(r, g, b) >= 128 ? 1 : 0;
      case Reduction::median_cut: break;
    }
    // The first colour met in a cell is searched and its answer serves the whole cell, so colours
    // differing only in their low 3 bits share an entry.
    std::int16_t& c = cache[std::size_t(bin_index(r, g, b))];
    if (c < 0) c = std::int16_t(nearest(out.palette, r, g, b));
    return c;
  };

  const int w = rgb.width;
  // Error rows (current and next) for the dithering, in 1/16 units.
  std::vector<int> err_now, err_next;
  if (dither) {
    // Pixel x has its slot at x + 1. The extra slot at each end takes the error pushed past the
    // left and right edges, which saves bounds tests.
    err_now.assign(std::size_t(w + 2) * 3, 0);
    err_next.assign(std::size_t(w + 2) * 3, 0);
  }
  for (int y = 0; y < rgb.height; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
      const std::uint8_t* p = &rgb.pixels[i * 3];
      int c[3] = {p[0], p[1], p[2]};
      // The clamp keeps the corrected colour within a byte, as bin_index and the fixed palette
      // formulas need.
      if (dither)
        for (int a = 0; a < 3; ++a) c[a] = std::clamp(c[a] + err_now[std::size_t(x + 1) * 3 + std::size_t(a)] / 16, 0, 255);
      const int k = map(c[0], c[1], c[2]);
      out.pixels[i] = std::uint8_t(k);
      if (dither) {
        const COLORREF q = out.palette[std::size_t(k)];
        const int e[3] = {c[0] - GetRValue(q), c[1] - GetGValue(q), c[2] - GetBValue(q)};
        for (int a = 0; a < 3; ++a) {
          // The shares 7, 3, 5 and 1 add up to 16, so an error of 16 stores 112 for the right
          // neighbour, which reads it back as 7.
          err_now[std::size_t(x + 2) * 3 + std::size_t(a)] += e[a] * 7;
          err_next[std::size_t(x) * 3 + std::size_t(a)] += e[a] * 3;
          err_next[std::size_t(x + 1) * 3 + std::size_t(a)] += e[a] * 5;
          err_next[std::size_t(x + 2) * 3 + std::size_t(a)] += e[a];
        }
      }
    }
    if (dither) {
      // The row below becomes the current one; the other must be zeroed, since shares are added to
      // what it holds.
      err_now.swap(err_next);
      std::fill(err_next.begin(), err_next.end(), 0);
    }
  }
  return out;
}

}  // namespace platform::codecs
