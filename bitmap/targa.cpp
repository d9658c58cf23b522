// TGA reading and writing. The file is read into memory once; every read
// past its end gives zero bytes, as a short file must give black rows.

#include "bitmap/targa.h"

#include <algorithm>  // reverse, min
#include <array>
#include <cstring>  // memcpy
#include <memory>   // unique_ptr
#include <vector>

#include "bitmap/image_bytes.h"
#include "foundation/echec_signale.h"    // Afficher_un_echec
#include "platform/base/picture_size.h"  // claimed_size_refusal
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"

namespace {

// A 5-bit channel widened to 8 bits by repeating its high bits: 0 stays 0
// and 31 becomes 255, evenly between.
std::uint8_t cinq_bits_en_huit(int v) {
  v &= 31;
  return std::uint8_t(v << 3 | v >> 2);
}

struct TgaHeader {
  std::uint8_t id_length = 0, colour_map_type = 0, image_type = 0;
  std::uint16_t map_origin = 0, map_length = 0;
  std::uint8_t map_depth = 0;
  std::uint16_t x_origin = 0, y_origin = 0, width = 0, height = 0;
  std::uint8_t pixel_depth = 0, descriptor = 0;
};

// Sequential bytes of the file, zeros past the end.
class Source {
 public:
  explicit Source(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint8_t byte() { return pos_ < bytes_.size() ? bytes_[pos_++] : (pos_++, 0); }
  std::uint16_t word() {
    const std::uint8_t lo = byte();
    return std::uint16_t(lo | byte() << 8);
  }
  void skip(std::size_t n) { pos_ += n; }
  std::size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }
  // True once a byte past the end was asked for.
  bool past_end() const { return pos_ > bytes_.size(); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

void make_one_by_one(TBitmap* bitmap) {
  try {
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(1, 1);
  } catch (const std::exception&) {
    // No memory even for one pixel: the bitmap stays as the failed reading
    // left it, and the reading's own failure is said by LoadFromFileX.
  }
}

// Pixel values of the rows, in stored order; run-length packets carry over
// from one row to the next.
class RowDecoder {
 public:
  RowDecoder(Source& src, int pixel_bytes, bool rle) : src_(src), pixel_bytes_(pixel_bytes), rle_(rle) {}

  // `row` receives count pixel values of pixel_bytes each.
  void next_row(std::uint8_t* row, int count) {
    for (int i = 0; i < count; ++i) {
      std::uint8_t* p = row + std::size_t(i) * pixel_bytes_;
      if (!rle_) {
        read_pixel(p);
        continue;
      }
      if (left_ == 0) {
        const std::uint8_t h = src_.byte();
        left_ = (h & 127) + 1;
        run_ = (h & 128) != 0;
        if (run_) read_pixel(run_pixel_.data());
      }
      if (run_)
        std::memcpy(p, run_pixel_.data(), std::size_t(pixel_bytes_));
      else
        read_pixel(p);
      --left_;
    }
  }

 private:
  void read_pixel(std::uint8_t* p) {
    for (int k = 0; k < pixel_bytes_; ++k) p[k] = src_.byte();
  }
  Source& src_;
  int pixel_bytes_;
  bool rle_;
  int left_ = 0;
  bool run_ = false;
  std::array<std::uint8_t, 4> run_pixel_{};
};

}  // namespace

bool Lire_le_fichier_tga(const std::string& file_name, TBitmap* bitmap, std::string& raison) {
  raison.clear();
  if (bitmap == nullptr) return false;
  std::vector<std::uint8_t> bytes;
  if (!image_bytes::read_file(file_name, bytes) || bytes.size() < 18) {
    raison = "the file cannot be read";
    return false;
  }
  Source src(bytes);
  TgaHeader h;
  h.id_length = src.byte();
  h.colour_map_type = src.byte();
  h.image_type = src.byte();
  h.map_origin = src.word();
  h.map_length = src.word();
  h.map_depth = src.byte();
  h.x_origin = src.word();
  h.y_origin = src.word();
  h.width = src.word();
  h.height = src.word();
  h.pixel_depth = src.byte();
  h.descriptor = src.byte();

  const int type = h.image_type;
  // 15-bit pixels are stored in two bytes, as 16-bit ones without their
  // attribute bit.
  const int depth = h.pixel_depth == 15 ? 16 : h.pixel_depth;
  const bool type_ok = (type >= 1 && type <= 3) || (type >= 9 && type <= 11);
  // Depth 4 passes the header test of the format but no row layout exists
  // for it: such a file is refused like any other unreadable one.
  const bool depth_ok = depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
  const bool grey = type == 3 || type == 11;
  if (!type_ok || !depth_ok || h.width == 0 || h.height == 0) {
    raison = "not a TGA image of a known kind";
    return false;
  }
  src.skip(h.id_length);

  // Palette, 8 bits per channel.
  std::array<std::array<std::uint8_t, 3>, 256> pal{};  // r, g, b
  if (h.colour_map_type != 0) {
    const int entry_bytes = (h.map_depth + 7) / 8;
    for (int i = h.map_origin; i < int(h.map_origin) + int(h.map_length); ++i) {
      std::uint8_t r = 0, g = 0, b = 0;
      if (h.map_depth == 15 || h.map_depth == 16) {
        const std::uint16_t v = src.word();
        r = cinq_bits_en_huit(v >> 10);
        g = cinq_bits_en_huit(v >> 5);
        b = cinq_bits_en_huit(v);
      } else if (h.map_depth == 24 || h.map_depth == 32) {
        // Entries of 32 bits carry an opacity after blue, green, red.
        b = src.byte();
        g = src.byte();
        r = src.byte();
        if (h.map_depth == 32) src.skip(1);
      } else {
        // Entries of another size are passed over so that the pixels that
        // follow are read from their place.
        src.skip(std::size_t(entry_bytes));
        continue;
      }
      if (i < 256) pal[std::size_t(i)] = {r, g, b};
    }
  }
  // A grey image keeps the level of a two-byte pixel (level, opacity).
  const bool grey_palette = (depth == 8 && h.colour_map_type == 0) || (grey && depth == 16);
  if (grey_palette)
    for (int i = 0; i < 256; ++i) {
      const auto v = std::uint8_t(i);
      pal[std::size_t(i)] = {v, v, v};
    }

  const int w = h.width, hgt = h.height;
  const int pixel_bytes = depth == 1 ? 1 : depth / 8;
  // Even the most compressed data cannot hold more pixels than this (a run
  // packet of two bytes or more gives 128 pixels; 1-bit rows pack 8 pixels
  // in each of those): a header asking for more is refused instead of
  // making a huge black bitmap out of a few bytes.
  const std::int64_t room = std::int64_t(src.remaining() + 2) * (depth == 1 ? 512 : 64);
  raison = platform::codecs::claimed_size_refusal(w, hgt, room, std::int64_t(bytes.size()));
  if (!raison.empty()) return false;

  const bool eight = depth == 8 || grey_palette;
  try {
    if (depth == 1) {
      bitmap->SetPixelFormat(pf1bit);
      bitmap->SetSize(w, hgt);
      bitmap->SetColorTable({RGB(0, 0, 0), RGB(255, 255, 255)});
    } else if (eight) {
      bitmap->SetPixelFormat(pf8bit);
      bitmap->SetSize(w, hgt);
      std::vector<COLORREF> table(256);
      for (int i = 0; i < 256; ++i)
        table[std::size_t(i)] = RGB(pal[std::size_t(i)][0], pal[std::size_t(i)][1], pal[std::size_t(i)][2]);
      bitmap->SetColorTable(table);
    } else {
      bitmap->SetPixelFormat(pf24bit);
      bitmap->SetSize(w, hgt);
    }
  } catch (const std::exception&) {
    raison = "not enough memory";
    return false;
  }

  const bool rle = type >= 9;
  const bool top_down = (h.descriptor & 0x20) != 0;
  const bool right_to_left = (h.descriptor & 0x10) != 0;
  // A 1-bit row is stored packed: (w + 7) / 8 bytes, even in RLE files.
  const int stored = depth == 1 ? (w + 7) / 8 : w;
  std::vector<std::uint8_t> row(std::size_t(stored) * std::size_t(pixel_bytes));
  RowDecoder decoder(src, pixel_bytes, rle);
  for (int r = 0; r < hgt; ++r) {
    decoder.next_row(row.data(), stored);
    const int y = top_down ? r : hgt - 1 - r;
    auto* out = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
    if (depth == 1) {
      if (right_to_left) {
        std::vector<std::uint8_t> bits(static_cast<std::size_t>(w));
        for (int x = 0; x < w; ++x) bits[std::size_t(x)] = (row[std::size_t(x / 8)] >> (7 - x % 8)) & 1;
        std::reverse(bits.begin(), bits.end());
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; ++x)
          if (bits[std::size_t(x)] != 0) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
      }
      std::memcpy(out, row.data(), std::size_t(stored));
      continue;
    }
    for (int x = 0; x < w; ++x) {
      const int sx = right_to_left ? w - 1 - x : x;
      const std::uint8_t* p = row.data() + std::size_t(sx) * std::size_t(pixel_bytes);
      if (eight) {
        out[x] = p[0];
      } else if (depth == 16) {
        const int v = p[0] | p[1] << 8;
        out[3 * x] = cinq_bits_en_huit(v);
        out[3 * x + 1] = cinq_bits_en_huit(v >> 5);
        out[3 * x + 2] = cinq_bits_en_huit(v >> 10);
      } else {
        out[3 * x] = p[0];
        out[3 * x + 1] = p[1];
        out[3 * x + 2] = p[2];
      }
    }
  }
  // A file cut short is refused: its missing rows would come out black.
  if (src.past_end()) {
    raison = "the file is cut: its pixel data ends before the picture";
    return false;
  }
  return true;
}

void LoadFromFileX(const std::string& file_name, TBitmap* bitmap) {
  std::string raison;
  if (bitmap != nullptr && !Lire_le_fichier_tga(file_name, bitmap, raison)) {
    Afficher_un_echec("Lecture de « " + file_name + " » : " + raison);
    make_one_by_one(bitmap);
  }
}

namespace {

constexpr char kIdentification[] = "Raster export module produced this TGA image.";

}  // namespace

void SaveToFileX(const std::string& file_name, TBitmap* bitmap, std::int32_t kind) {
  if (bitmap == nullptr) return;
  // Formats without a row layout here are brought to 24 bits on a copy, so
  // the caller's bitmap stays as it is.
  std::unique_ptr<TBitmap> copy;
  TBitmap* src = bitmap;
  const TPixelFormat f = bitmap->PixelFormat();
  const bool palette = f == pf1bit || f == pf4bit || f == pf8bit;
  if (kind == 1 ? !palette : !palette && f != pf24bit) {
    copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    copy->SetPixelFormat(kind == 1 ? pf8bit : pf24bit);
    src = copy.get();
  }
  const int w = src->Width(), h = src->Height();
  const TPixelFormat pf = src->PixelFormat();
  const std::vector<COLORREF> table = src->ColorTable();
  auto table_entry = [&](int i) -> COLORREF { return i < int(table.size()) ? table[std::size_t(i)] : 0; };
  auto index_at = [&](const std::uint8_t* line, int x) -> int {
    if (pf == pf1bit) return (line[x / 8] >> (7 - x % 8)) & 1;
    if (pf == pf4bit) return x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 15;
    return line[x];
  };

  const bool mapped = kind == 1;
  std::vector<std::uint8_t> out;
  out.reserve(18 + 46 + (mapped ? 768 : 0) + std::size_t(w) * std::size_t(h) * (mapped ? 1 : 3));
  auto put = [&](std::uint8_t b) { out.push_back(b); };
  auto put16 = [&](int v) {
    put(std::uint8_t(v & 0xFF));
    put(std::uint8_t((v >> 8) & 0xFF));
  };
  put(46);                    // ID length
  put(mapped ? 1 : 0);        // colour-map type
  put(mapped ? 1 : 2);        // image type
  put16(0);                   // colour-map origin
  put16(mapped ? 256 : 0);    // colour-map length
  put(24);                    // colour-map entry depth
  put16(0);
  put16(0);
  put16(w);
  put16(h);
  put(mapped ? 8 : 24);
  put(32);                    // rows from the top
  for (const char c : std::string(kIdentification)) put(std::uint8_t(c));
  put(0x1A);
  if (mapped)
    for (int i = 0; i < 256; ++i) {
      const COLORREF c = table_entry(i);
      put(GetBValue(c));
      put(GetGValue(c));
      put(GetRValue(c));
    }
  for (int y = 0; y < h; ++y) {
    const auto* line = static_cast<const std::uint8_t*>(src->ScanLine(y));
    for (int x = 0; x < w; ++x) {
      if (mapped) {
        put(std::uint8_t(index_at(line, x)));
        continue;
      }
      if (pf == pf24bit) {
        put(line[3 * x]);
        put(line[3 * x + 1]);
        put(line[3 * x + 2]);
      } else if (pf == pf1bit) {
        const std::uint8_t v = index_at(line, x) != 0 ? 255 : 0;
        put(v);
        put(v);
        put(v);
      } else {
        const COLORREF c = table_entry(index_at(line, x));
        put(GetBValue(c));
        put(GetGValue(c));
        put(GetRValue(c));
      }
    }
  }
  TFileStream file(file_name, fmCreate);
  file.Write(out.data(), std::int64_t(out.size()));
}
