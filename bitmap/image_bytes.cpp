// Image file bytes: whole-file and partial reads through the platform's
// file streams (so Windows-style names are translated), and the checked view.

#include "bitmap/image_bytes.h"

#include <memory>  // unique_ptr

#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

namespace image_bytes {

bool read_file(const std::string& file_name, std::vector<std::uint8_t>& out, std::uint64_t max_bytes) {
  out.clear();
  try {
    TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
    const std::int64_t size = f.Size();
    // The size is tested before the resize, so an oversized file is refused without allocating
    // memory for it; a size equal to max_bytes still passes.
    if (size < 0 || std::uint64_t(size) > max_bytes) return false;
    out.resize(std::size_t(size));
    // An empty file skips the read and succeeds with an empty vector. Fewer bytes than the size is
    // a failure here, unlike in read_part.
    if (size > 0 && f.Read(out.data(), size) != size) {
      out.clear();
      return false;
    }
    return true;
  } catch (const std::exception&) {
    out.clear();
    return false;
  }
}

bool read_part(const std::string& file_name, std::uint64_t offset, std::size_t count,
               std::vector<std::uint8_t>& out) {
  out.clear();
  try {
    TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
    const std::int64_t size = f.Size();
    if (size < 0 || offset > std::uint64_t(size)) return false;
    const std::uint64_t available = std::uint64_t(size) - offset;
    // With a 100-byte file, offset 90 and count 20 leave 10 bytes available, so 10 are asked for;
    // offset 100 leaves none and still returns true.
    out.resize(std::size_t(available < count ? available : count));
    f.Seek(std::int64_t(offset), soBeginning);
    const std::int64_t got = out.empty() ? 0 : f.Read(out.data(), std::int64_t(out.size()));
    out.resize(std::size_t(got < 0 ? 0 : got));
    return true;
  } catch (const std::exception&) {
    out.clear();
    return false;
  }
}

bool View::u16(std::uint64_t offset, std::uint16_t& v) const {
  // The test comes before the pointer is formed, and a failure leaves v as the caller had it.
  if (!has(offset, 2)) return false;
  const std::uint8_t* p = data + offset;
  // Bytes 0x12 0x34 give 0x1234 when big_endian is set and 0x3412 otherwise.
  v = big_endian ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
  return true;
}

bool View::u32(std::uint64_t offset, std::uint32_t& v) const {
  if (!has(offset, 4)) return false;
  const std::uint8_t* p = data + offset;
  // The bytes are widened before shifting: a bare byte promotes to int, where 0x80 shifted by 24
  // does not fit.
  v = big_endian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]
                 : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
  return true;
}

bool View::bytes(std::uint64_t offset, std::size_t count, std::string& out) const {
  if (!has(offset, count)) return false;
  out.assign(reinterpret_cast<const char*>(data + offset), count);
  return true;
}

}  // namespace image_bytes
