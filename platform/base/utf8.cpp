/*
 * Converts single characters and whole texts between code points, UTF-8 and Windows-1252. Both
 * directions of the code page use the same 32-entry table, which keeps them inverse to each other.
 * Whole texts go byte by byte through that table into append_utf8, and the decoder falls back on
 * it when a sequence is malformed.
 */
#include "platform/base/utf8.h"

#include <cstddef>  // size_t

namespace platform {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 is Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC: its top 4 bits go into the lead byte, then two groups of 6 bits
    // follow.
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // n is 0 for a stray continuation byte and for F8 and up. The length test must precede the
    // loop, which would otherwise read past a sequence cut off at the end.
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

char32_t cp1252_code_point(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t(b); }

int cp1252_byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  // Code points 0x80 to 0x9F get here too: 0x81 is in the table and returns itself, 0x80 is not
  // and gives -1.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else
      append_utf8(out, cp1252_code_point(b));
  }
  return out;
}

// Decodes the character at s[i] into c and returns its byte length. A byte
// that does not start a well-formed sequence is read as a Windows-1252
// character on its own, so stray ANSI text still shows.
std::size_t decode_utf8_or_cp1252(std::string_view s, std::size_t i, char32_t& c) {
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  char32_t v = 0;
  if (b0 < 0x80) {
    c = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    v = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    v = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    v = b0 & 0x07;
  }
  bool ok = len > 0 && i + len <= s.size();
  for (std::size_t k = 1; ok && k < len; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) ok = false;
    v = (v << 6) | (b & 0x3F);
  }
  // Overlong forms have the right shape, so only the value reveals them: E0 80 80 decodes to 0,
  // below 0x800.
  if (ok && ((len == 2 && v < 0x80) || (len == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) ||
             (len == 4 && (v < 0x10000 || v > 0x10FFFF))))
    ok = false;
  if (!ok) {
    c = cp1252_code_point(b0);
    // Only the lead byte is consumed, so the bytes after it are each decoded afresh.
    return 1;
  }
  c = v;
  return len;
}

}  // namespace platform
