#pragma once
// What the codec and photograph-reader tests of bitmap/ share: a bitmap's
// pixels as RGB bytes, file bytes in and out, and the reference pixels
// ImageMagick's convert gives for a file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "support/child_process.h"

namespace codec_fixture {

// Red, green, blue of every pixel, rows from the top (the bitmap is copied,
// not changed).
inline std::vector<std::uint8_t> rgb_of(TBitmap* bitmap) {
  TBitmap copy;
  copy.Assign(bitmap);
  copy.SetPixelFormat(pf24bit);
  std::vector<std::uint8_t> out;
  for (int y = 0; y < copy.Height(); ++y) {
    const auto* line = static_cast<const std::uint8_t*>(copy.ScanLine(y));
    for (int x = 0; x < copy.Width(); ++x) {
      out.push_back(line[3 * x + 2]);
      out.push_back(line[3 * x + 1]);
      out.push_back(line[3 * x]);
    }
  }
  return out;
}

inline std::vector<std::uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The file's first image as 8-bit RGB by /usr/bin/convert (opacity dropped;
// turned upright, since ImageMagick keeps a TGA's row order as a tag);
// empty when convert fails. `folder` receives the raw output.
inline std::vector<std::uint8_t> convert_rgb(const std::string& file, const std::string& folder, int frame = 0) {
  const std::string out = folder + "/reference.rgb";
  std::string log;
  if (test_support::run_program({"/usr/bin/convert", file + "[" + std::to_string(frame) + "]", "-auto-orient", "-depth", "8", "rgb:" + out}, {}, 60, &log) != 0)
    return {};
  return read_bytes(out);
}

// The largest channel difference between two RGB buffers of one size.
inline int max_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const int d = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    if (d > worst) worst = d;
  }
  return worst;
}

}  // namespace codec_fixture
