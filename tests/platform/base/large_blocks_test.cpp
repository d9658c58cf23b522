// Large blocks: what the canvases rely on (zeros when asked, every byte
// writable, aligned for large pages), and the small ones from the heap; a
// surface made black on them without a write.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/base/large_blocks.h"
#include "platform/base/surface.h"

namespace {

TEST(GrandsBlocs, ZerosWhenAskedWritableToTheEndAndFreed) {
  struct Cas {
    std::size_t octets;
    bool grand;  // taken straight from the system, on a large-page boundary
  };
  for (const Cas& c : {Cas{100, false}, Cas{(std::size_t(4) << 20) - 4, false}, Cas{(std::size_t(33) << 20) + 12, true}}) {
    SCOPED_TRACE(c.octets);
    auto bloc = platform::make_large_array<std::uint32_t>(c.octets / 4, true);
    ASSERT_TRUE(bloc);
    const std::size_t n = c.octets / 4;
    EXPECT_EQ(bloc[0], 0u);
    EXPECT_EQ(bloc[n / 2], 0u);
    EXPECT_EQ(bloc[n - 1], 0u);
    bloc[0] = 1;
    bloc[n - 1] = 2;  // the last item is inside the block
    EXPECT_EQ(bloc[n - 1], 2u);
    if (c.grand) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bloc.get()) % (std::uintptr_t(2) << 20), 0u);
  }
  // A block too large for any machine is refused, not thrown.
  EXPECT_FALSE(platform::make_large_array<std::uint32_t>(SIZE_MAX / 2, false));
}

// A black surface writes no pixel, yet every byte reads zero: on a small
// surface (heap memory, which may hold old bytes) as on a large one (fresh
// from the system), and after the surface held white pixels, whose memory
// must not be handed back as the new one.
TEST(GrandsBlocs, BlackSurfaceReadsZeroAtEverySizeAndAfterWhite) {
  struct Cas {
    int w, h, bpp;
  };
  for (const Cas& c : {Cas{7, 5, 24}, Cas{300, 200, 32}, Cas{1500, 1000, 24}, Cas{2100, 1000, 8}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "@" << c.bpp);
    platform::Surface s(c.w, c.h, c.bpp, 0x00FFFFFF);
    s.reset_black(c.w, c.h, c.bpp);
    ASSERT_EQ(s.storage.size(), std::size_t(platform::Surface::row_bytes(c.w, c.bpp)) * std::size_t(c.h));
    std::size_t non_nuls = 0;
    for (std::uint8_t o : s.storage) non_nuls += o != 0;
    EXPECT_EQ(non_nuls, 0u);
    EXPECT_EQ(s.get(c.w - 1, c.h - 1), 0u);
    if (c.bpp == 8) continue;
    s.set(c.w - 1, c.h - 1, 0x123456);  // writable to the end
    EXPECT_EQ(s.get(c.w - 1, c.h - 1), 0x123456u);
  }
}

}  // namespace
