// TIFF directories made into bitmaps. The strips of a directory are joined
// into one buffer, checked to hold the whole image, and copied row by row
// into a top-down bitmap of 1, 4, 8 or 24 bits with its colour table.

#include "bitmap/readtiff.h"

#include <algorithm>  // min
#include <cstring>    // memcpy

#include "bitmap/image_bytes.h"
#include "platform/base/picture_size.h"  // claimed_size_refusal
#include "bitmap/readtifftags.h"
#include "framework/message_box.h"
#include "platform/vcl/graphics.h"
#include "platform/win/win.h"  // MB_OK, MB_ICONERROR

namespace {

// The directory's layout as `read` handles it: photometric 0 and 1 give bilevel or grey according
// to the depth, 2 gives rgb and 3 gives palette. The kind decides the tags required, the colour
// table and the wording of a refusal.
enum class Kind { bilevel, grey, palette, rgb };

const char* compressed_message(Kind k) {
  switch (k) {
    case Kind::bilevel: return "Cant read compressed bilevel image";
    case Kind::grey: return "Cant read compressed Gray Scale Image";
    case Kind::palette: return "Cant read compressed ColorPaletImage";
    default: return "Cant read compressed RGB Full Color Image";
  }
}

// The name of a TIFF compression, as its tag gives it.
std::string nom_de_compression(std::int64_t c) {
  switch (c) {
    case 2: return "CCITT RLE";
    case 3: return "CCITT groupe 3";
    case 4: return "CCITT groupe 4";
    case 5: return "LZW";
    case 6: return "JPEG ancien style";
    case 7: return "JPEG";
    case 8:
    case 32946: return "Deflate";
    case 32773: return "PackBits";
    case 34676: return "SGI LogL";
    case 34677: return "SGI LogLuv";
    case 34712: return "JPEG 2000";
    case 34887: return "LERC";
    case 34925: return "LZMA";
    case 50000: return "Zstandard";
    case 50001: return "WebP";
    default: return "n° " + std::to_string(c);
  }
}

// What follows the kind of a compressed image refused.
std::string suite_du_refus(std::int64_t compression) {
  return "\r\n\r\nCompression " + nom_de_compression(compression) +
         " : ce type d'image n'est pas lu par le programme : il reste à programmer.";
}

// Reads one directory into the caller's bitmap: `read` checks the tags and prepares depth and
// colour table, then `build` gathers the pixel bytes and makes the picture. The file, the
// directory and the message list are held by reference, so they must outlive the reader. A new
// reader is made for each directory, because `width_`, `height_` and `planaire_` belong to that
// directory alone.
class DirectoryReader {
 public:
  // The view's last member is true for big-endian data, hence the negated `LittleEndian()`. The
  // view points into the file's own buffer and copies nothing.
  DirectoryReader(const TFileTiff& file, const TGraphicTiff& g, TBitmap* bitmap, std::vector<TiffMessage>& messages)
      : file_(file), g_(g), bitmap_(bitmap), messages_(messages),
        view_{file.Bytes().data(), file.Bytes().size(), !file.LittleEndian()} {}

  // False after a message.
  bool read(Kind kind, int photometric) {
    const TTagTiff* w = g_.QueryGraphicByTag(tiff_tag::ImageWidth);
    if (w == nullptr) return fail("Error reading tag Image Width");
    const TTagTiff* h = g_.QueryGraphicByTag(tiff_tag::ImageLength);
    if (h == nullptr) return fail("Error reading tag Image Height");
    const TTagTiff* c = g_.QueryGraphicByTag(tiff_tag::Compression);
    if (c == nullptr) return fail("Error reading tag Compression");
    // Value 1 means uncompressed. Any other value stops here, since the code below takes the strip
    // bytes as pixels.
    if (c->Value != 1) return fail(std::string(compressed_message(kind)) + suite_du_refus(c->Value));
    width_ = w->Value;
    height_ = h->Value;
    // Each side is held to 1048576 (2 to the 20th), so the byte counts worked out in `build`, at
    // most 4 bytes per pixel, stay far inside 64 bits.
    if (width_ <= 0 || height_ <= 0 || width_ > 1 << 20 || height_ > 1 << 20) return fail("Error reading image data");
    // Samples stored in planes (one after the other) only matter for
    // colour images, which have more than one.
    const TTagTiff* planar = g_.QueryGraphicByTag(tiff_tag::PlanarConfiguration);
    planaire_ = planar != nullptr && planar->Value == 2;

    const TTagTiff* bits_tag = g_.QueryGraphicByTag(tiff_tag::BitsPerSample);
    int bits = 1, samples = 1;
    std::vector<COLORREF> table;
    switch (kind) {
      case Kind::bilevel:
        // The stored bits are kept as they are and only the table changes: in photometric 0 a 0
        // bit means white, so entry 0 is white.
        table = photometric == 0 ? std::vector<COLORREF>{RGB(255, 255, 255), RGB(0, 0, 0)}
                                 : std::vector<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)};
        break;
      case Kind::grey: {
        if (bits_tag == nullptr) return fail("Error reading tag Bits Per Sample");
        bits = bits_tag->Value;
        if (bits != 4 && bits != 8) return fail("Error: Bits Per Sample not 4 or 8");
        const int levels = 1 << bits;
        for (int i = 0; i < levels; ++i) {
          // White is zero in photometric 0, for grey as for bilevel images.
          const int l = i * 255 / (levels - 1);
          const auto v = BYTE(photometric == 0 ? 255 - l : l);
          table.push_back(RGB(v, v, v));
        }
        break;
      }
      case Kind::palette: {
        if (bits_tag == nullptr) return fail("Error reading tag Bits Per Sample");
        bits = bits_tag->Value;
        if (bits != 1 && bits != 4 && bits != 8) return fail("Error reading image data");
        const TTagTiff* map = g_.QueryGraphicByTag(tiff_tag::ColorMap);
        if (map == nullptr) return fail("Error reading tag Color Table Offset");
        table.resize(std::size_t(1) << bits);
        // A grey ramp goes in first, so that indices a short colour map does not reach, or a map
        // whose size is refused below, still have a defined colour.
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = RGB(i, i, i);
        // The map holds all the reds, then all the greens, then all the blues, as 16-bit words.
        // For 8-bit pixels Count is 768 and n is 256: entry 5 has its red at byte 10 of the map,
        // its green at 2 * 261 = 522 and its blue at 2 * 517 = 1034.
        const std::int64_t n = map->Count / 3;
        if (n >= 1 && n <= 256) {
          const std::uint64_t at = std::uint32_t(map->Value);
          for (std::int64_t i = 0; i < n && i < std::int64_t(table.size()); ++i) {
            std::uint16_t r = 0, gg = 0, b = 0;
            if (!view_.u16(at + 2 * i, r) || !view_.u16(at + 2 * (n + i), gg) || !view_.u16(at + 2 * (2 * n + i), b))
              return fail("Error reading tag Color Table Offset");
            // Map entries span 16 bits and the table 8, so the high byte is kept: 0xFF00 becomes
            // 255.
            table[std::size_t(i)] = RGB(r >> 8, gg >> 8, b >> 8);
          }
        }
        break;
      }
      case Kind::rgb: {
        if (bits_tag == nullptr) return fail("Error reading tag Bits Per Sample");
        int b[3] = {bits_tag->Value, bits_tag->Value, bits_tag->Value};
        // With a Count of 1 the depth is in the value field itself. Three 16-bit depths take 6
        // bytes, more than the 4 of that field, so Value is then the offset where they lie.
        if (bits_tag->Count != 1)
          for (int k = 0; k < 3; ++k) {
            std::uint16_t v = 0;
            if (!view_.u16(std::uint64_t(std::uint32_t(bits_tag->Value)) + 2 * k, v))
              return fail("Error reading tag Bits Per Sample");
            b[k] = v;
          }
        if (b[0] != 8 && b[1] != 8 && b[2] != 8) return fail("Error: Bits Per Sample (RGB) not 8");
        const TTagTiff* spp = g_.QueryGraphicByTag(tiff_tag::SamplesPerPixel);
        // Three samples are assumed when the tag is absent. Four are accepted, and the copy in
        // `build` skips the fourth.
        samples = spp != nullptr ? spp->Value : 3;
        if (samples < 3 || samples > 4) return fail("Error reading image data");
        // The depth passed on is that of one sample, not of a pixel: `build` multiplies it by the
        // samples in a plane.
        bits = 8;
        break;
      }
    }
    return build(kind, bits, samples, table);
  }

 private:
  bool fail(const std::string& text) {
    messages_.push_back({text, false});
    return false;
  }

  // Works on a local bitmap and hands it over only at the very end, so a failure on the way leaves
  // the caller's picture as it was.
  bool build(Kind kind, int bits, int samples, const std::vector<COLORREF>& table) {
    const bool planes = planaire_ && kind == Kind::rgb;
    // Interleaved RGB counts as one plane of 3 samples per pixel, planar RGB as 3 planes of 1
    // sample. The size formulas below then serve both.
    const int par_plan = planes ? 1 : samples, nombre_de_plans = planes ? samples : 1;
    // Each row is rounded up to whole bytes: 10 bilevel pixels take (10 + 7) / 8 = 2 bytes, 5
    // pixels of 4 bits take 27 / 8 = 3.
    const std::int64_t row_bytes = (std::int64_t(width_) * bits * par_plan + 7) / 8;
    const std::int64_t plan_bytes = row_bytes * height_;
    const std::int64_t needed = plan_bytes * nombre_de_plans;
    const std::int32_t strips = g_.GetNoOfOffsets();
    // The list is also empty when the offset and count arrays of the directory disagree in length,
    // so that case ends here too.
    if (strips == 0) return fail("Error reading image data");
    // Uncompressed strips hold every row: a size the file cannot hold, or
    // that no picture may have, is refused before anything is allocated.
    const std::int64_t octets = std::int64_t(file_.Bytes().size());
    // A 1000 x 1000 RGB image needs 3000000 bytes; if the file is smaller, the third argument is 0
    // instead of the pixel count.
    const std::string refus = platform::codecs::claimed_size_refusal(
        width_, height_, needed > octets ? 0 : std::int64_t(width_) * height_, octets);
    if (!refus.empty()) return fail("Error reading image data: " + refus);
    std::vector<std::uint8_t> data;
    // Tiles are used only when the directory has no strip offsets, in line with the choice
    // `LoadIFD` makes when it fills the list.
    if (g_.QueryGraphicByTag(tiff_tag::StripOffsets) == nullptr && g_.QueryGraphicByTag(tiff_tag::TileOffsets) != nullptr) {
      if (!assembler_les_tuiles(data, bits, par_plan, nombre_de_plans, row_bytes, plan_bytes))
        return fail("Error reading image data");
    } else {
      // Joined strips (the planes follow one another).
      data.reserve(std::size_t(needed));
      // Stops as soon as enough bytes are gathered. The last strip taken may bring more than
      // needed; the surplus is never copied to the bitmap.
      for (std::int32_t s = 0; s < strips && std::int64_t(data.size()) < needed; ++s) {
        const TStripInfo* st = g_.QueryGraphicByOffsets(s);
        // The fields are stored signed; going through an unsigned 32-bit value keeps offsets past
        // 2 GiB from turning negative.
        const std::uint64_t off = std::uint32_t(st->StripOffsets), len = std::uint32_t(st->StripByteCounts);
        // This check must come before the copy, which forms iterators straight from the offsets of
        // the file.
        if (!view_.has(off, len)) return fail("Error reading image data");
        data.insert(data.end(), file_.Bytes().begin() + std::ptrdiff_t(off),
                    file_.Bytes().begin() + std::ptrdiff_t(off + len));
      }
    }
    if (std::int64_t(data.size()) < needed) return fail("Error reading image data");

    TBitmap result;
    try {
      result.SetPixelFormat(bits == 1 ? pf1bit : bits == 4 ? pf4bit : bits == 8 && kind != Kind::rgb ? pf8bit : pf24bit);
      result.SetSize(width_, height_);
      if (kind != Kind::rgb) result.SetColorTable(table);
      for (int y = 0; y < height_; ++y) {
        const std::uint8_t* src = data.data() + std::int64_t(y) * row_bytes;
        auto* dst = static_cast<std::uint8_t*>(result.ScanLine(y));
        if (kind != Kind::rgb) {
          // Packed pixels can be copied untouched, since the leftmost pixel sits in the high bits
          // in both layouts. Only `row_bytes` are written: a bitmap row may be longer because of
          // its padding to 4 bytes.
          std::memcpy(dst, src, std::size_t(row_bytes));
          continue;
        }
        // Red and blue change places; a fourth sample is dropped.
        for (int x = 0; x < width_; ++x) {
          // Here `src` runs through the red plane, with green one plane further and blue two. A
          // 24-bit bitmap stores blue first, so the planes are taken in reverse.
          if (planes) {
            dst[3 * x] = src[2 * plan_bytes + x];
            dst[3 * x + 1] = src[plan_bytes + x];
            dst[3 * x + 2] = src[x];
            continue;
          }
          // A pixel stored as 10, 20, 30 is written as 30, 20, 10. The step is `samples`, so a
          // fourth byte is passed over.
          const std::uint8_t* p = src + std::int64_t(x) * samples;
          dst[3 * x] = p[2];
          dst[3 * x + 1] = p[1];
          dst[3 * x + 2] = p[0];
        }
      }
      const TTagTiff* orientation = g_.QueryGraphicByTag(tiff_tag::Orientation);
      // Turning comes after the copy, once the whole picture exists, and may change its size and
      // pixel format.
      if (orientation != nullptr) orienter(result, orientation->Value);
      bitmap_->Assign(&result);
    } catch (const std::exception&) {
      return fail("Out Of Memory ");
    }
    return true;
  }

  // The tiles of a tiled image put in their places, plane by plane: each
  // tile holds whole tile rows, those past the image's right or bottom edge
  // are left out. False when a tile is missing or shorter than its rows.
  bool assembler_les_tuiles(std::vector<std::uint8_t>& data, int bits, int par_plan, int nombre_de_plans,
                            std::int64_t row_bytes, std::int64_t plan_bytes) {
    const TTagTiff* tw = g_.QueryGraphicByTag(tiff_tag::TileWidth);
    const TTagTiff* tl = g_.QueryGraphicByTag(tiff_tag::TileLength);
    // The upper limits allow a tile larger than a small image, yet keep the tile byte counts below
    // from overflowing.
    if (tw == nullptr || tl == nullptr || tw->Value <= 0 || tl->Value <= 0 || tw->Value > width_ + 65536 ||
        tl->Value > height_ + 65536)
      return false;
    const std::int64_t largeur = tw->Value, hauteur = tl->Value;
    // Tile widths are multiples of 16 pixels: every tile row starts on a byte.
    if ((largeur * bits * par_plan) % 8 != 0) return false;
    const std::int64_t octets_de_ligne = largeur * bits * par_plan / 8;
    // Both counts are rounded up: an image 100 pixels wide with tiles of 64 needs (100 + 63) / 64
    // = 2 tiles across.
    const std::int64_t en_largeur = (width_ + largeur - 1) / largeur, en_hauteur = (height_ + hauteur - 1) / hauteur;
    // The loops below take the list in order, plane by plane, then downwards, then across.
    // Checking the total first means that `QueryGraphicByOffsets(t)` cannot return null there.
    if (g_.GetNoOfOffsets() < en_largeur * en_hauteur * nombre_de_plans) return false;
    data.assign(std::size_t(plan_bytes * nombre_de_plans), 0);
    std::int32_t t = 0;
    for (int p = 0; p < nombre_de_plans; ++p)
      for (std::int64_t ty = 0; ty < en_hauteur; ++ty)
        for (std::int64_t tx = 0; tx < en_largeur; ++tx, ++t) {
          const TStripInfo* tuile = g_.QueryGraphicByOffsets(t);
          const std::uint64_t off = std::uint32_t(tuile->StripOffsets);
          // The full tile must lie in the file, padding included, even for an edge tile of which
          // only a part is copied. The byte count stored for the tile is not consulted.
          if (!view_.has(off, std::uint64_t(octets_de_ligne * hauteur))) return false;
          const std::int64_t x0 = tx * octets_de_ligne;
          // Cuts the tile at the right edge. For 100 grey pixels of 8 bits and tiles of 64, the
          // second tile starts at byte 64 and gives min(64, 100 - 64) = 36 bytes per row.
          const std::int64_t n = std::min(octets_de_ligne, row_bytes - x0);
          for (std::int64_t r = 0; r < hauteur && ty * hauteur + r < height_; ++r)
            std::memcpy(data.data() + p * plan_bytes + (ty * hauteur + r) * row_bytes + x0,
                        file_.Bytes().data() + off + std::uint64_t(r * octets_de_ligne), std::size_t(n));
        }
    return true;
  }

  // The picture turned as the Orientation tag says where its first row and
  // column lie (2 to 8; 1, the usual top-left, changes nothing).
  static void orienter(TBitmap& b, int orientation) {
    if (orientation < 2 || orientation > 8) return;
    TBitmap src;
    src.Assign(&b);
    src.SetPixelFormat(pf24bit);
    const int w = src.Width(), h = src.Height();
    // From 5 on, rows and columns change places, so the result takes the source's height as its
    // width.
    const bool echange = orientation >= 5;
    TBitmap dst;
    dst.SetPixelFormat(pf24bit);
    dst.SetSize(echange ? h : w, echange ? w : h);
    for (int y = 0; y < h; ++y) {
      const auto* s = static_cast<const std::uint8_t*>(src.ScanLine(y));
      for (int x = 0; x < w; ++x) {
        // X and Y are where source pixel (x, y) goes. For orientation 6 and a picture 4 wide and 3
        // high, pixel (0, 0) goes to (2, 0) and pixel (3, 0) to (2, 3): a quarter turn clockwise.
        int X = x, Y = y;
        switch (orientation) {
          case 2: X = w - 1 - x; break;
          case 3: X = w - 1 - x; Y = h - 1 - y; break;
          case 4: Y = h - 1 - y; break;
          case 5: X = y; Y = x; break;
          case 6: X = h - 1 - y; Y = x; break;
          case 7: X = h - 1 - y; Y = w - 1 - x; break;
          default: X = y; Y = w - 1 - x; break;
        }
        // The target row is looked up for each pixel because, with sides exchanged, one source row
        // spreads over many target rows.
        std::memcpy(static_cast<std::uint8_t*>(dst.ScanLine(Y)) + 3 * X, s + 3 * x, 3);
      }
    }
    b.Assign(&dst);
  }

  const TFileTiff& file_;
  const TGraphicTiff& g_;
  TBitmap* bitmap_;
  std::vector<TiffMessage>& messages_;
  image_bytes::View view_;
  int width_ = 0, height_ = 0;
  // Set by `read` from the directory, but followed by `build` for rgb only.
  bool planaire_ = false;
};

}  // namespace

// Goes through the directories in file order and lets each one overwrite the bitmap. An error
// inside `read` marks the failure and goes on with the next directory; an unusable photometric
// value ends the whole reading, keeping what earlier directories gave.
void Lire_le_fichier_tiff(const std::string& file_name, TBitmap* bitmap, bool& failed,
                          std::vector<TiffMessage>& messages) {
  failed = false;
  TFileTiff file;
  file.SetFileName(file_name);
  if (!file.Valid()) {
    failed = true;
    messages.push_back({"<" + file_name + "> is not a valid TIFF file", false});
    return;
  }
  for (std::int32_t i = 0; i < file.GetGraphicCount(); ++i) {
    const TGraphicTiff* g = file.GetGraphicTiff(i);
    const TTagTiff* ph = g->QueryGraphicByTag(tiff_tag::Photometric);
    // A compressed image of colours the reader has no kind for (JPEG's
    // YCbCr, LogLuv's CIE values) is refused by its compression, which
    // is what cannot be read first.
    const TTagTiff* compression = g->QueryGraphicByTag(tiff_tag::Compression);
    // Compression 7 with photometric 6, for example, stops here. With a photometric value from 0
    // to 3, the refusal is left to the reader, whose message names the kind.
    if (compression != nullptr && compression->Value != 1 && (ph == nullptr || ph->Value < 0 || ph->Value > 3)) {
      failed = true;
      messages.push_back({"Cant read compressed image" + suite_du_refus(compression->Value), false});
      return;
    }
    if (ph == nullptr || ph->Value < 0 || ph->Value > 3) {
      failed = true;
      messages.push_back({"Erreur de lecture des marqueurs Photométrique", true});
      return;
    }
    Kind kind = Kind::rgb;
    if (ph->Value <= 1) {
      // An absent depth tag counts as 1 bit, hence bilevel.
      const TTagTiff* bits = g->QueryGraphicByTag(tiff_tag::BitsPerSample);
      // Grey images of another depth than 4 or 8 reach the grey reader,
      // which says so, rather than being passed over in silence.
      kind = bits == nullptr || bits->Value == 1 ? Kind::bilevel : Kind::grey;
    } else if (ph->Value == 3) {
      kind = Kind::palette;
    }
    DirectoryReader reader(file, *g, bitmap, messages);
    // `failed` is only ever raised in this loop, so one bad directory is reported even if a later
    // one loads well.
    if (!reader.read(kind, ph->Value)) failed = true;
  }
}

// The boxes appear after the reading has ended, so the bitmap and `failed` already have their
// final values when the first one is shown.
void LoadTiffFromFile(HWND owner, const std::string& file_name, TBitmap* bitmap, bool& failed) {
  std::vector<TiffMessage> messages;
  Lire_le_fichier_tiff(file_name, bitmap, failed, messages);
  for (const TiffMessage& m : messages)
    MessageBox_PC(owner, m.text.c_str(), std::uint16_t(m.error_icon ? MB_OK | MB_ICONERROR : MB_OK));
}
