#pragma once
// A small writer of JPEG files with an EXIF block, for the cases the corpus
// lacks: directories of chosen entries in either byte order, a GPS
// directory, a Panasonic maker note, and broken offsets.

#include <cstdint>
#include <string>
#include <vector>

namespace exif_builder {

struct Entry {
  std::uint16_t tag = 0, type = 0;
  std::uint32_t count = 0;
  std::vector<std::uint8_t> data;  // the value in the block's byte order (built by the helpers)
  bool raw_offset = false;         // data holds an offset written as it stands (broken files)
};

struct Block {
  bool big_endian = false;
  std::vector<std::uint8_t> bytes;  // from the TIFF header

  void put16(std::vector<std::uint8_t>& out, std::uint32_t v) const {
    if (big_endian) {
      out.push_back(std::uint8_t(v >> 8));
      out.push_back(std::uint8_t(v));
    } else {
      out.push_back(std::uint8_t(v));
      out.push_back(std::uint8_t(v >> 8));
    }
  }
  void put32(std::vector<std::uint8_t>& out, std::uint32_t v) const {
    if (big_endian) {
      put16(out, v >> 16);
      put16(out, v & 0xFFFF);
    } else {
      put16(out, v & 0xFFFF);
      put16(out, v >> 16);
    }
  }

  Entry shrt(std::uint16_t tag, std::uint32_t v) const {
    Entry e{tag, 3, 1, {}};
    put16(e.data, v);
    return e;
  }
  Entry lng(std::uint16_t tag, std::uint32_t v) const {
    Entry e{tag, 4, 1, {}};
    put32(e.data, v);
    return e;
  }
  Entry rational(std::uint16_t tag, std::uint32_t num, std::uint32_t den) const {
    Entry e{tag, 5, 1, {}};
    put32(e.data, num);
    put32(e.data, den);
    return e;
  }
  Entry rationals(std::uint16_t tag, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& v) const {
    Entry e{tag, 5, std::uint32_t(v.size()), {}};
    for (const auto& [n, d] : v) {
      put32(e.data, n);
      put32(e.data, d);
    }
    return e;
  }
  static Entry ascii(std::uint16_t tag, const std::string& s) {
    Entry e{tag, 2, std::uint32_t(s.size() + 1), {s.begin(), s.end()}};
    e.data.push_back(0);
    return e;
  }
  static Entry bytes_of(std::uint16_t tag, std::uint16_t type, const std::vector<std::uint8_t>& b) {
    return Entry{tag, type, std::uint32_t(b.size()), b};
  }
  // An entry whose value offset is `offset`, whatever lies there.
  Entry pointing(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t offset) const {
    Entry e{tag, type, count, {}, true};
    put32(e.data, offset);
    return e;
  }

  // Bytes of a directory placed at `at` (from the TIFF header), its long
  // values right after it.
  static std::size_t size_of(const std::vector<Entry>& ifd) {
    std::size_t n = 2 + 12 * ifd.size() + 4;
    for (const Entry& e : ifd)
      if (!e.raw_offset && e.data.size() > 4) n += (e.data.size() + 1) & ~std::size_t(1);
    return n;
  }
  std::vector<std::uint8_t> lay(const std::vector<Entry>& ifd, std::uint32_t at, std::uint32_t next = 0,
                                std::uint32_t count_override = 0xFFFFFFFF) const {
    std::vector<std::uint8_t> out, extra;
    put16(out, count_override != 0xFFFFFFFF ? count_override : std::uint32_t(ifd.size()));
    const std::uint32_t data_at = at + std::uint32_t(2 + 12 * ifd.size() + 4);
    for (const Entry& e : ifd) {
      put16(out, e.tag);
      put16(out, e.type);
      put32(out, e.count);
      if (e.raw_offset || e.data.size() <= 4) {
        std::vector<std::uint8_t> field = e.data;
        field.resize(4, 0);
        out.insert(out.end(), field.begin(), field.end());
      } else {
        put32(out, data_at + std::uint32_t(extra.size()));
        extra.insert(extra.end(), e.data.begin(), e.data.end());
        if (extra.size() % 2 != 0) extra.push_back(0);
      }
    }
    put32(out, next);
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
  }
};

// A JPEG: start marker, an APP1 "Exif" segment holding `block`, end marker.
inline std::vector<std::uint8_t> jpeg_with(const std::vector<std::uint8_t>& block) {
  std::vector<std::uint8_t> f = {0xFF, 0xD8, 0xFF, 0xE1};
  const std::size_t len = 2 + 6 + block.size();
  f.push_back(std::uint8_t(len >> 8));
  f.push_back(std::uint8_t(len));
  const char exif[] = "Exif\0";
  f.insert(f.end(), exif, exif + 6);
  f.insert(f.end(), block.begin(), block.end());
  f.push_back(0xFF);
  f.push_back(0xD9);
  return f;
}

// The TIFF header and the first directory at 8.
inline std::vector<std::uint8_t> header(const Block& b) {
  std::vector<std::uint8_t> h = b.big_endian ? std::vector<std::uint8_t>{'M', 'M'} : std::vector<std::uint8_t>{'I', 'I'};
  b.put16(h, 42);
  b.put32(h, 8);
  return h;
}

}  // namespace exif_builder

namespace exif_builder {

// A photograph: the main directory (pointers to the Exif and GPS
// directories added), the Exif directory (with a maker-note entry when
// `note` is not empty: `note_head` then the note's directory), the GPS
// directory when not empty.
inline std::vector<std::uint8_t> photo(const Block& b, std::vector<Entry> ifd0, std::vector<Entry> exif,
                                       const std::vector<Entry>& gps = {}, const std::string& note_head = {},
                                       const std::vector<Entry>& note = {}) {
  ifd0.push_back(b.lng(0x8769, 0));
  if (!gps.empty()) ifd0.push_back(b.lng(0x8825, 0));
  if (!note.empty() || !note_head.empty()) exif.push_back(b.pointing(0x927C, 7, 0, 0));
  const std::uint32_t at0 = 8;
  const std::uint32_t at_exif = at0 + std::uint32_t(Block::size_of(ifd0));
  const std::uint32_t at_gps = at_exif + std::uint32_t(Block::size_of(exif));
  const std::uint32_t at_note = at_gps + std::uint32_t(gps.empty() ? 0 : Block::size_of(gps));
  ifd0[ifd0.size() - (gps.empty() ? 1 : 2)] = b.lng(0x8769, at_exif);
  if (!gps.empty()) ifd0.back() = b.lng(0x8825, at_gps);
  if (!note.empty() || !note_head.empty())
    exif.back() = b.pointing(0x927C, 7, std::uint32_t(note_head.size() + Block::size_of(note)), at_note);
  std::vector<std::uint8_t> block = header(b);
  for (const auto& part : {b.lay(ifd0, at0), b.lay(exif, at_exif)}) block.insert(block.end(), part.begin(), part.end());
  if (!gps.empty()) {
    const auto g = b.lay(gps, at_gps);
    block.insert(block.end(), g.begin(), g.end());
  }
  if (!note.empty() || !note_head.empty()) {
    block.insert(block.end(), note_head.begin(), note_head.end());
    const auto n = b.lay(note, at_note + std::uint32_t(note_head.size()));
    block.insert(block.end(), n.begin(), n.end());
  }
  return jpeg_with(block);
}

}  // namespace exif_builder
