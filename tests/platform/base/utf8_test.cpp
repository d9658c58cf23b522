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
