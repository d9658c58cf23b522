// Reading speed of the program's own TGA and TIFF readers, in bytes of file
// per second: a 12-megapixel photograph-like picture (4000 x 3000, 24 bits)
// written once as an uncompressed TGA, a run-length TGA and an
// uncompressed RGB TIFF in strips of 16 rows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/dossier_de_bench.h"
#include "bitmap/readtiff.h"
#include "bitmap/targa.h"
#include "platform/vcl/graphics.h"

namespace {

// Generates one synthetic picture in three encodings and times the program's readers on them. Each
// generator writes its file into a shared bench directory and returns the path, or returns the
// existing path at once. The benchmark bodies call it before their timed loop, so encoding and
// writing stay out of the measurement while opening, decoding and freeing the bitmap count.
// Throughput is based on file size, not on decoded pixels.
constexpr int kW = 4000, kH = 3000;

// Smooth gradients with some noise, so that run-length packets are short
// as in a photograph.
std::uint8_t sample(int x, int y, int c) { return std::uint8_t((x * (c + 1) + y * (3 - c) + ((x * 7919 + y * 104729) % 5)) / 16); }

std::string folder() {
  // Static, so every file of a run lands in the one directory, which is built on the first call.
  static const Dossier_de_bench dir("codecs");
  return dir.chemin;
}

std::string tga_file(bool rle) {
  const std::string name = folder() + (rle ? "/rle.tga" : "/raw.tga");
  // The benchmark library may call a body several times to settle its iteration count; later calls
  // reuse the file.
  if (std::filesystem::exists(name)) return name;
  std::vector<std::uint8_t> f(18, 0);
  f[2] = rle ? 10 : 2;
  // Sizes are stored low byte first: 4000 is 0xFA0, giving 160 then 15.
  f[12] = kW & 0xFF;
  f[13] = kW >> 8;
  f[14] = kH & 0xFF;
  f[15] = kH >> 8;
  f[16] = 24;
  // Bit 5 of the descriptor puts the first row at the top, matching the order in which y is
  // written.
  f[17] = 0x20;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW;) {
      if (!rle) {
        for (int c = 0; c < 3; ++c) f.push_back(sample(x, y, c));
        ++x;
        continue;
      }
      // Runs of equal pixels become run packets, the rest raw packets.
      int n = 1;
      // A run stops at the row's end and at 128 pixels, the most a packet's 7-bit count (length
      // minus one) can hold.
      while (x + n < kW && n < 128 && sample(x + n, y, 0) == sample(x, y, 0) && sample(x + n, y, 1) == sample(x, y, 1) &&
             sample(x + n, y, 2) == sample(x, y, 2))
        ++n;
      if (n > 1) {
        f.push_back(std::uint8_t(0x80 | (n - 1)));
        for (int c = 0; c < 3; ++c) f.push_back(sample(x, y, c));
      } else {
        // Header 0 is a raw packet of one pixel, so each unrepeated pixel costs 4 bytes instead of
        // 3.
        f.push_back(0);
        for (int c = 0; c < 3; ++c) f.push_back(sample(x, y, c));
      }
      x += n;
    }
  }
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), std::streamsize(f.size()));
  return name;
}

void put16(std::vector<std::uint8_t>& f, std::uint32_t v) {
  f.push_back(std::uint8_t(v));
  f.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& f, std::uint32_t v) {
  put16(f, v & 0xFFFF);
  put16(f, v >> 16);
}

std::string tiff_file() {
  const std::string name = folder() + "/rgb.tif";
  if (std::filesystem::exists(name)) return name;
  // Rounded up: 3000 rows make 188 strips, the last holding 8 rows.
  constexpr int rows = 16, strips = (kH + rows - 1) / rows;
  constexpr std::uint32_t row_bytes = kW * 3;
  std::vector<std::uint8_t> f = {'I', 'I', 42, 0, 8, 0, 0, 0};
  const std::uint32_t entries = 10;
  // Header, entry count, ten 12-byte entries and the next-directory offset end at 134. The arrays
  // follow at 134, 140 and 892, and pixels start at 1644. These offsets hold only while the writes
  // below keep this order and `entries` matches the calls.
  const std::uint32_t ifd_end = 8 + 2 + 12 * entries + 4;
  const std::uint32_t bits_at = ifd_end, offs_at = bits_at + 6, counts_at = offs_at + 4 * strips;
  const std::uint32_t data_at = counts_at + 4 * strips;
  auto entry = [&](int tag, int type, std::uint32_t count, std::uint32_t value) {
    put16(f, std::uint32_t(tag));
    put16(f, std::uint32_t(type));
    put32(f, count);
    // Little-endian order lets a single 16-bit value sit correctly in the first two bytes of this
    // field.
    put32(f, value);
  };
  put16(f, entries);
  // Tags must stay in ascending order, as TIFF requires.
  entry(256, 4, 1, kW);
  entry(257, 4, 1, kH);
  // Three 16-bit depths take 6 bytes, too many for the 4-byte field, so an offset is stored.
  entry(258, 3, 3, bits_at);
  entry(259, 3, 1, 1);
  entry(262, 3, 1, 2);
  entry(273, 4, strips, offs_at);
  entry(277, 3, 1, 3);
  entry(278, 3, 1, rows);
  entry(279, 4, strips, counts_at);
  entry(284, 3, 1, 1);
  put32(f, 0);
  for (int i = 0; i < 3; ++i) put16(f, 8);
  for (int s = 0; s < strips; ++s) put32(f, data_at + std::uint32_t(s) * rows * row_bytes);
  // Full strips hold 192000 bytes, the last one 96000.
  for (int s = 0; s < strips; ++s) put32(f, std::uint32_t(std::min(rows, kH - s * rows)) * row_bytes);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int c = 0; c < 3; ++c) f.push_back(sample(x, y, c));
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), std::streamsize(f.size()));
  return name;
}

void read_tga(benchmark::State& state, bool rle) {
  const std::string name = tga_file(rle);
  const auto size = std::int64_t(std::filesystem::file_size(name));
  for (auto _ : state) {
    TBitmap bitmap;
    LoadFromFileX(name, &bitmap);
    benchmark::DoNotOptimize(bitmap.Width());
  }
  // The run-length file differs in size from the raw one, so equal byte rates do not mean equal
  // time per picture.
  state.SetBytesProcessed(state.iterations() * size);
}

void BM_TgaUncompressed(benchmark::State& state) { read_tga(state, false); }
void BM_TgaRunLength(benchmark::State& state) { read_tga(state, true); }

void BM_TiffUncompressed(benchmark::State& state) {
  const std::string name = tiff_file();
  const auto size = std::int64_t(std::filesystem::file_size(name));
  for (auto _ : state) {
    TBitmap bitmap;
    bool failed = false;
    std::vector<TiffMessage> messages;
    Lire_le_fichier_tiff(name, &bitmap, failed, messages);
    if (failed) state.SkipWithError("the benchmark's TIFF was not read");
    benchmark::DoNotOptimize(bitmap.Width());
  }
  state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(BM_TgaUncompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TgaRunLength)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffUncompressed)->Unit(benchmark::kMillisecond);

}  // namespace
