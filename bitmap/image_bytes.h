#pragma once
// Bytes of an image file for the program's own readers (TGA, TIFF, EXIF):
// the file read into memory, and a view that reads numbers in either byte
// order and answers false instead of reading past the data. Offsets taken
// from a file are never trusted: every read is checked against the size.

#include <cstddef>  // size_t
#include <cstdint>  // uint8_t, uint16_t, uint32_t, uint64_t
#include <string>   // file names
#include <vector>   // file bytes

namespace image_bytes {

// The whole file (its name may be Windows-style) into `out`; false when it
// cannot be opened or read, or is larger than `max_bytes`.
bool read_file(const std::string& file_name, std::vector<std::uint8_t>& out,
               std::uint64_t max_bytes = std::uint64_t(1) << 30);

// At most `count` bytes from `offset` of the file; false when the file cannot
// be opened or the offset is past its end (a short read is not an error:
// `out` holds what there was).
bool read_part(const std::string& file_name, std::uint64_t offset, std::size_t count,
               std::vector<std::uint8_t>& out);

// A read-only window on bytes owned elsewhere. Numbers are little-endian
// unless `big_endian`.
struct View {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  bool big_endian = false;

  // Whether [offset, offset + count) lies inside the data (overflow-safe).
  bool has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= size && count <= size - offset;
  }
  bool u16(std::uint64_t offset, std::uint16_t& v) const;
  bool u32(std::uint64_t offset, std::uint32_t& v) const;
  // `count` bytes copied to `out` (replaced).
  bool bytes(std::uint64_t offset, std::size_t count, std::string& out) const;
};

}  // namespace image_bytes
