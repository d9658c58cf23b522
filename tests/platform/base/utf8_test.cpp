#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/utf8.h"

// Each length's first and last code point: the boundaries are where an
// encoder picks the wrong length or drops a high bit.
TEST(Utf8, AppendsOneToFourBytesAtEachBoundary) {
  struct Cas {
    char32_t c;
    std::string octets;
  };
  const Cas cas[] = {
      {0, std::string(1, '\0')},     {0x7F, "\x7F"},         {0x80, "\xC2\x80"},
      {0xE9, "\xC3\xA9"},            {0x7FF, "\xDF\xBF"},    {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},      {0xFFFF, "\xEF\xBF\xBF"}, {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Cas& k : cas) {
    std::string out = "a";
    platform::append_utf8(out, k.c);
    EXPECT_EQ(out, "a" + k.octets) << std::hex << std::uint32_t(k.c);
  }
}

// Every byte has a code point that leads back to it (the five holes as the
// C1 controls of their number), and a character outside the code page has
// no byte.
TEST(Utf8, Windows1252TableGoesBothWays) {
  for (int b = 0; b < 256; ++b) EXPECT_EQ(platform::cp1252_byte(platform::cp1252_code_point(std::uint8_t(b))), b) << b;
  EXPECT_EQ(platform::cp1252_code_point(0x80), U'\u20AC');
  EXPECT_EQ(platform::cp1252_code_point(0x81), char32_t(0x81));
  EXPECT_EQ(platform::cp1252_code_point(0x9F), U'\u0178');
  EXPECT_EQ(platform::cp1252_byte(U'\u0100'), -1);
  EXPECT_EQ(platform::cp1252_to_utf8("a\x80\xE9\x9D"), "a\xE2\x82\xAC\xC3\xA9\xC2\x9D");
}

TEST(Utf8, ValidFormsAndWhatOldAnsiTextBreaks) {
  const struct {
    std::string octets;
    bool valide;
  } cas[] = {
      {"", true},
      {"abc", true},
      {"\xC3\xA9t\xC3\xA9", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xE9t\xE9", false},       // Windows-1252 "été"
      {"\xC3", false},            // cut short
      {"\xE2\x82", false},        // cut short
      {"\x80", false},            // a continuation byte first
      {"\xF8\x80\x80\x80\x80", false},
  };
  for (const auto& k : cas) EXPECT_EQ(platform::valid_utf8(k.octets), k.valide) << k.octets;
}
