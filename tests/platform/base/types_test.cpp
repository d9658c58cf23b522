/*
 * Checks the packing of signed halves and colours into integers, then how a Surface keeps pixels
 * across a resize, lays out its rows and gathers its dirty rectangle.
 */
#include <gtest/gtest.h>

#include "platform/base/messages.h"
#include "platform/base/surface.h"

TEST(BaseTypes, PackedHalvesAreSigned16Bit) {
  const LPARAM l = MAKELPARAM(-3, -20000);
  EXPECT_EQ(GET_X_LPARAM(l), -3);
  EXPECT_EQ(GET_Y_LPARAM(l), -20000);
  EXPECT_EQ(LOWORD(l), 0xFFFD);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(MK_SHIFT, -120)), -120);
  EXPECT_EQ(RGB(1, 2, 3), 0x00030201u);
  EXPECT_EQ(platform::pixel_from_colorref(RGB(1, 2, 3)), 0x00010203u);
  EXPECT_EQ(platform::colorref_from_pixel(0x00010203u), RGB(1, 2, 3));
  EXPECT_EQ(WS_OVERLAPPEDWINDOW, 0x00CF0000u);
  EXPECT_EQ(WM_USER, 0x400u);
}

TEST(Surface, FormatsResizeAndDirty) {
  for (int bpp : {32, 24, 8}) {
    platform::Surface s(5, 3, bpp, 0x111111, bpp != 32);
    s.set(2, 1, 0x808080);
    s.resize(6, 2, 0x222222);
    EXPECT_EQ(s.get(2, 1), 0x808080u) << bpp;
    EXPECT_EQ(s.get(5, 0), 0x222222u) << bpp;
    EXPECT_EQ(s.get(0, 0), 0x111111u) << bpp;
    EXPECT_EQ(s.row_bytes() % 4, 0);
  }
  // Bottom-up 24-bit rows: row(0) is the last row of memory, stride negative.
  platform::Surface d(3, 2, 24, 0, true);
  // Three 24-bit pixels take 9 bytes, padded to 12, so the top row starts at byte 12 and its first
  // byte is blue.
  d.set(0, 0, 0x0000FF);
  EXPECT_EQ(d.storage[std::size_t(d.row_bytes())], 0xFF);
  EXPECT_EQ(d.stride(), -12);
  platform::Surface s(6, 2);
  // Starting from an empty rectangle, the two marks are clipped to (0, 0, 2, 1) and (4, 1, 6, 2);
  // dirty is their bounding box.
  s.dirty = RECT{};
  s.mark_dirty(RECT{-5, -5, 2, 1});
  s.mark_dirty(RECT{4, 1, 100, 100});
  EXPECT_EQ(s.dirty.left, 0);
  EXPECT_EQ(s.dirty.top, 0);
  EXPECT_EQ(s.dirty.right, 6);
  EXPECT_EQ(s.dirty.bottom, 2);
}
