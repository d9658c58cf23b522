// Large blocks: what the canvases rely on (zeros when asked, every byte
// writable, aligned for large pages), and the small ones from the heap.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/base/large_blocks.h"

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

}  // namespace
