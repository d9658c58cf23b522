/*
 * Converts UTF-8 text to Windows-1252 and lists the characters that would be lost. Both functions
 * walk the text with next_code_point, which moves i forward by at least one byte, so malformed
 * input can't stall them. i must be below the text's size on each call.
 */
#include "platform/vcl/encoding.h"

namespace platform::vcl {

char32_t next_code_point(const std::string& s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    ++i;
    return b0;
  }
  // The last continuation byte, at i + extra, must lie inside the string.
  if (i + std::size_t(extra) >= s.size()) {
    ++i;
    return b0;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return b0;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are malformed too.
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the two-byte minimum 0x80, so only C0 is consumed.
  if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return b0;
  }
  i += std::size_t(extra) + 1;
  return c;
}

std::string utf8_to_cp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t c = next_code_point(text, i);
    // A valid non-ASCII character takes at least two bytes, so a one-byte step from such a lead
    // byte means malformed input.
    if (i == start + 1 && static_cast<unsigned char>(text[start]) >= 0x80) {
      out += text[start];  // not UTF-8: keep the byte as it is
      continue;
    }
    const int b = cp1252_byte(c);
    out += (b < 0) ? '?' : char(b);
  }
  return out;
}

std::string not_in_cp1252(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    const char32_t c = next_code_point(text, i);
    if (i == start + 1 && static_cast<unsigned char>(text[start]) >= 0x80) continue;  // a byte kept as it is
    if (cp1252_byte(c) >= 0) continue;
    const std::string un = text.substr(start, i - start);
    if (out.find(un) == std::string::npos) out += un;
  }
  return out;
}

}  // namespace platform::vcl
