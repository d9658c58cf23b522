// Blits with raster codes and stretching, and the DIB layouts the fast
// bitmaps and the own renderer read and write.

#include <cstring>  // memcpy
#include <utility>  // format pairs
#include <vector>   // DIB buffers

#include "gdi_fixture.h"
#include "platform/gdi/whole_copy.h"

using gdi_test::Canvas;
using gdi_test::Tools;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

BITMAPINFO header(int w, int h, int bpp) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = 40;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = WORD(bpp);
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

}  // namespace

TEST(Blits, RasterCodesCombineSourcePatternAndDestination) {
  const std::uint32_t S = 0x0F33C5, D = 0x5AA50C, P = 0x123456;
  const std::uint32_t M = 0xFFFFFF;
  struct Case {
    DWORD rop;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {SRCCOPY, S},          {SRCPAINT, S | D},   {SRCAND, S & D},       {SRCINVERT, S ^ D},
      {SRCERASE, S & ~D & M}, {NOTSRCCOPY, ~S & M}, {NOTSRCERASE, ~(S | D) & M}, {MERGECOPY, P & S},
      {MERGEPAINT, (~S | D) & M}, {PATCOPY, P},    {PATPAINT, (P | ~S | D) & M}, {PATINVERT, P ^ D},
      {DSTINVERT, ~D & M},   {BLACKNESS, 0},      {WHITENESS, M},
  };
  for (const Case& k : cases) {
    Canvas src(4, 4, platform::colorref_from_pixel(S)), dst(4, 4, platform::colorref_from_pixel(D));
    Tools t(dst.dc, nullptr, CreateSolidBrush(platform::colorref_from_pixel(P)));
    EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, k.rop));
    EXPECT_EQ(dst.s->get(1, 2), k.expected) << std::hex << k.rop;
    EXPECT_EQ(dst.s->get(0, 0), D) << std::hex << k.rop;
    EXPECT_EQ(dst.s->get(3, 3), D) << std::hex << k.rop;
  }
  Canvas dst(2, 2);
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));  // a source is needed
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
  EXPECT_EQ(dst.count(kBlack), 4);
  EXPECT_FALSE(PatBlt(dst.dc, 0, 0, 2, 2, SRCCOPY));
}

TEST(Blits, OverlappingCopyWithinOneBitmapReadsTheOriginal) {
  Canvas c(6, 1);
  for (int x = 0; x < 6; ++x) c.s->set(x, 0, std::uint32_t(x + 1));
  BitBlt(c.dc, 1, 0, 5, 1, c.dc, 0, 0, SRCCOPY);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(c.s->get(x, 0), std::uint32_t(x));
}

TEST(Blits, StretchDoublesHalvesAndMirrors) {
  Canvas src(2, 2);
  src.s->set(0, 0, 0x000010);
  src.s->set(1, 0, 0x000020);
  src.s->set(0, 1, 0x000030);
  src.s->set(1, 1, 0x000040);
  Canvas big(4, 4);
  SetStretchBltMode(big.dc, COLORONCOLOR);
  StretchBlt(big.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(big.s->get(x, y), src.s->get(x / 2, y / 2)) << x << "," << y;

  Canvas small(1, 1);
  EXPECT_EQ(SetStretchBltMode(small.dc, HALFTONE), BLACKONWHITE);
  StretchBlt(small.dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(small.s->get(0, 0), 0x000028u);  // the average of the four

  Canvas mirror(2, 2);
  StretchBlt(mirror.dc, 1, 0, -2, 2, src.dc, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(mirror.s->get(0, 0), 0x000020u);
  EXPECT_EQ(mirror.s->get(1, 1), 0x000030u);
}

TEST(Blits, ShrinkingMergesEachSourcePixelIntoOneDestinationPixelByTheStretchMode) {
  // Five source columns onto two: columns 0-2 make the first pixel, 3-4 the
  // second (source column j lands on j * 2 / 5).
  const std::uint32_t row[5] = {0x102030, 0x00FF00, 0x3050F0, 0x808080, 0x0000FF};
  Canvas src(5, 1);
  for (int x = 0; x < 5; ++x) src.s->set(x, 0, row[x]);
  struct Case {
    int mode;
    std::uint32_t first, second;
  };
  const Case cases[] = {
      {BLACKONWHITE, 0x102030 & 0x00FF00 & 0x3050F0, 0x808080 & 0x0000FF},
      {WHITEONBLACK, 0x102030 | 0x00FF00 | 0x3050F0, 0x808080 | 0x0000FF},
      {COLORONCOLOR, 0x102030, 0x808080},
      {HALFTONE, 0x157A60, 0x4040C0},  // means, rounded to nearest
  };
  for (const Case& k : cases) {
    Canvas dst(2, 1);
    SetStretchBltMode(dst.dc, k.mode);
    StretchBlt(dst.dc, 0, 0, 2, 1, src.dc, 0, 0, 5, 1, SRCCOPY);
    EXPECT_EQ(dst.s->get(0, 0), k.first) << "mode " << k.mode;
    EXPECT_EQ(dst.s->get(1, 0), k.second) << "mode " << k.mode;
    // Mirrored, the groups are the same, the other way round.
    Canvas mir(2, 1);
    SetStretchBltMode(mir.dc, k.mode);
    StretchBlt(mir.dc, 1, 0, -2, 1, src.dc, 0, 0, 5, 1, SRCCOPY);
    EXPECT_EQ(mir.s->get(1, 0), k.first) << "mode " << k.mode;
    EXPECT_EQ(mir.s->get(0, 0), k.second) << "mode " << k.mode;
  }
  // Black lines on white survive halving in the default mode, and white
  // lines on black with WHITEONBLACK; COLORONCOLOR keeps the even columns.
  Canvas lines(8, 1);
  for (int x = 0; x < 8; ++x) lines.s->set(x, 0, x % 2 ? 0x000000 : 0xFFFFFF);
  for (auto [mode, expected] : {std::pair{BLACKONWHITE, 0x000000u}, std::pair{WHITEONBLACK, 0xFFFFFFu},
                                std::pair{COLORONCOLOR, 0xFFFFFFu}}) {
    Canvas half(4, 1, RGB(1, 2, 3));
    SetStretchBltMode(half.dc, mode);
    StretchBlt(half.dc, 0, 0, 4, 1, lines.dc, 0, 0, 8, 1, SRCCOPY);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(half.s->get(x, 0), expected) << "mode " << mode << " x " << x;
  }
}

TEST(Blits, MonochromeBitmapsTakeTheTextAndBackgroundColours) {
  const std::uint8_t bits[2 * 2] = {0xA0, 0, 0x50, 0};  // rows of 16 bits: 1010 / 0101
  HBITMAP mono = CreateBitmap(4, 2, 1, 1, bits);
  BITMAP bm{};
  GetObject(mono, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(bm.bmWidthBytes, 2);
  HDC mdc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mdc, mono);
  Canvas c(4, 2);
  SetTextColor(c.dc, RGB(255, 0, 0));
  SetBkColor(c.dc, RGB(0, 0, 255));
  BitBlt(c.dc, 0, 0, 4, 2, mdc, 0, 0, SRCCOPY);
  EXPECT_EQ(c.at(0, 0), RGB(0, 0, 255));  // bit 1: background colour
  EXPECT_EQ(c.at(1, 0), RGB(255, 0, 0));  // bit 0: text colour
  EXPECT_EQ(c.at(1, 1), RGB(0, 0, 255));
  SelectObject(mdc, old);
  DeleteObject(mono);
  DeleteDC(mdc);
}

TEST(Dibs, GetDibitsThirtyTwoBitsBottomUpWithoutPadding) {
  Canvas c(3, 2);
  c.s->set(0, 0, 0x112233);  // top-left
  c.s->set(2, 1, 0x445566);  // bottom-right
  BITMAPINFO bi = header(3, 2, 32);
  std::vector<std::uint32_t> buf(3 * 2, 0xDEADBEEF);
  EXPECT_EQ(GetDIBits(c.dc, c.bmp, 0, 2, buf.data(), &bi, DIB_RGB_COLORS), 2);
  // Word x + (H - 1 - y) * W, bytes blue, green, red, 0.
  EXPECT_EQ(buf[0 + 1 * 3], 0x112233u);
  EXPECT_EQ(buf[2 + 0 * 3], 0x445566u);
  EXPECT_EQ(buf[1], 0xFFFFFFu);
  // Written back with SetDIBits the pixels come back where they were.
  buf[1 + 1 * 3] = 0x00ABCDEF;
  EXPECT_EQ(SetDIBits(c.dc, c.bmp, 0, 2, buf.data(), &bi, DIB_RGB_COLORS), 2);
  EXPECT_EQ(c.s->get(1, 0), 0xABCDEFu);
  EXPECT_EQ(c.s->get(2, 1), 0x445566u);

  BITMAPINFO q{};
  q.bmiHeader.biSize = 40;
  EXPECT_NE(GetDIBits(c.dc, c.bmp, 0, 0, nullptr, &q, DIB_RGB_COLORS), 0);
  EXPECT_EQ(q.bmiHeader.biWidth, 3);
  EXPECT_EQ(q.bmiHeader.biHeight, 2);
  EXPECT_EQ(q.bmiHeader.biBitCount, 32);
}

TEST(Dibs, TwentyFourBitRowsArePaddedToFourBytes) {
  Canvas c(3, 2);
  c.s->set(2, 0, 0x010203);
  BITMAPINFO bi = header(3, -2, 24);  // top-down
  std::vector<std::uint8_t> buf(12 * 2, 0xEE);
  GetDIBits(c.dc, c.bmp, 0, 2, buf.data(), &bi, DIB_RGB_COLORS);
  EXPECT_EQ(bi.bmiHeader.biSizeImage, 24u);
  EXPECT_EQ(buf[6], 0x03);  // blue, green, red
  EXPECT_EQ(buf[8], 0x01);
  EXPECT_EQ(buf[9], 0x00);  // padding
  EXPECT_EQ(buf[12], 0xFF);  // second row starts at byte 12
}

TEST(Dibs, DibSectionsAreTheMemoryGdiDrawsInto) {
  BITMAPINFO bi = header(5, 3, 24);  // bottom-up
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(bits, nullptr);
  platform::Surface* s = platform::bitmap_surface(b);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->stride(), -16);  // 15 bytes padded to 16, bottom-up
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  SetPixelV(dc, 0, 0, RGB(1, 2, 3));
  // The top image row is the last row in memory: blue, green, red.
  const auto* mem = static_cast<const std::uint8_t*>(bits);
  EXPECT_EQ(mem[2 * 16 + 0], 3);
  EXPECT_EQ(mem[2 * 16 + 2], 1);
  BITMAP bm{};
  GetObject(b, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmBits, bits);
  EXPECT_EQ(bm.bmWidthBytes, 16);
  EXPECT_EQ(bm.bmBitsPixel, 24);
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_EQ(platform::bitmap_surface(b), nullptr);

  // Unsupported or malformed headers give no bitmap.
  BITMAPINFO bad = header(0, 3, 24);
  EXPECT_EQ(CreateDIBSection(nullptr, &bad, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  bad = header(4, 4, 16);
  EXPECT_EQ(CreateDIBSection(nullptr, &bad, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(Dibs, EightBitDibsKeepTheirPalette) {
  std::vector<std::uint8_t> mem(40 + 256 * 4);
  auto* bi = reinterpret_cast<BITMAPINFO*>(mem.data());
  bi->bmiHeader = header(4, 2, 8).bmiHeader;
  bi->bmiHeader.biClrUsed = 3;
  bi->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
  bi->bmiColors[1] = RGBQUAD{0, 0, 255, 0};  // red
  bi->bmiColors[2] = RGBQUAD{255, 0, 0, 0};  // blue
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(b, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  SetPixelV(dc, 1, 0, RGB(250, 10, 0));  // nearest entry: red
  const auto* px = static_cast<const std::uint8_t*>(bits);
  EXPECT_EQ(px[4 + 1], 1);  // bottom-up: image row 0 is memory row 1
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 0, 0));
  RGBQUAD table[3];
  EXPECT_EQ(GetDIBColorTable(dc, 0, 3, table), 3u);
  EXPECT_EQ(table[2].rgbBlue, 255);
  const RGBQUAD green{0, 255, 0, 0};
  SetDIBColorTable(dc, 1, 1, &green);
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 255, 0));

  // GetDIBits at 8 bits answers the bitmap's own indices and table.
  std::vector<std::uint8_t> out(4 * 2);
  std::vector<std::uint8_t> qmem(40 + 256 * 4);
  auto* q = reinterpret_cast<BITMAPINFO*>(qmem.data());
  q->bmiHeader = header(4, 2, 8).bmiHeader;
  GetDIBits(dc, b, 0, 2, out.data(), q, DIB_RGB_COLORS);
  EXPECT_EQ(out[4 + 1], 1);
  EXPECT_EQ(q->bmiColors[1].rgbGreen, 255);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(b);
}

TEST(Dibs, StretchDibitsDrawsABottomUpImage) {
  BITMAPINFO bi = header(2, 2, 32);
  const std::uint32_t px[4] = {0x0000AA, 0x0000BB, 0x0000CC, 0x0000DD};  // bottom row first
  Canvas c(4, 4);
  StretchDIBits(c.dc, 0, 0, 4, 4, 0, 0, 2, 2, px, &bi, DIB_RGB_COLORS, SRCCOPY);
  EXPECT_EQ(c.s->get(0, 0), 0x0000CCu);  // top-left is the last memory row
  EXPECT_EQ(c.s->get(3, 3), 0x0000BBu);
  Canvas d(2, 2);
  SetDIBitsToDevice(d.dc, 0, 0, 2, 2, 0, 0, 0, 2, px, &bi, DIB_RGB_COLORS);
  EXPECT_EQ(d.s->get(1, 0), 0x0000DDu);
}

// Rows converted at once (24-bit bitmaps written and copied from and to)
// give every pixel the colour a pixel-by-pixel conversion gives, at every
// width around the four-pixel groups, and leave a row's padding alone.
TEST(Dibs, RowConversionsBetweenTwentyFourAndThirtyTwoBits) {
  auto colour = [](int x, int y) { return std::uint32_t((37 * x + 5 * y) % 256 << 16 | (11 * x * y) % 256 << 8 | (250 - 9 * x) % 256); };
  for (int w = 1; w <= 9; ++w) {
    const int h = 3;
    // SetDIBits of 32- and 24-bit bottom-up rows into a 24-bit bitmap.
    std::vector<std::uint32_t> words(std::size_t(w) * h);
    const int stride = ((w * 24 + 31) / 32) * 4;
    std::vector<std::uint8_t> bytes(std::size_t(stride) * h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = colour(x, y);
        words[std::size_t((h - 1 - y) * w + x)] = v | 0xAB000000u;  // a high byte to drop
        std::uint8_t* p = &bytes[std::size_t((h - 1 - y) * stride + 3 * x)];
        p[0] = std::uint8_t(v), p[1] = std::uint8_t(v >> 8), p[2] = std::uint8_t(v >> 16);
      }
    for (int bpp : {32, 24}) {
      Canvas c(w, h, kBlack, 24);
      const BITMAPINFO bi = header(w, h, bpp);
      EXPECT_EQ(SetDIBits(nullptr, c.bmp, 0, UINT(h), bpp == 32 ? static_cast<const void*>(words.data()) : bytes.data(),
                          &bi, DIB_RGB_COLORS),
                h);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) EXPECT_EQ(c.s->get(x, y), colour(x, y)) << w << " wide from " << bpp << " bits, " << x << "," << y;
        for (int k = 3 * w; k < c.s->row_bytes(); ++k) EXPECT_EQ(c.s->row(y)[k], 0) << "padding " << w << " wide";
      }
    }
    // 1:1 copies 24 -> 32, 32 -> 24 and 24 -> 24, one column in from the left.
    for (auto [from, to] : {std::pair{24, 32}, std::pair{32, 24}, std::pair{24, 24}}) {
      Canvas src(w, h, kBlack, from), dst(w + 2, h, kWhite, to);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) src.s->set(x, y, colour(x, y));
      EXPECT_TRUE(BitBlt(dst.dc, 1, 0, w, h, src.dc, 0, 0, SRCCOPY));
      for (int y = 0; y < h; ++y) {
        EXPECT_EQ(dst.at(0, y), kWhite);
        EXPECT_EQ(dst.at(w + 1, y), kWhite);
        for (int x = 0; x < w; ++x)
          EXPECT_EQ(dst.s->get(x + 1, y), colour(x, y)) << w << " wide, " << from << " -> " << to << " bits, " << x << "," << y;
      }
    }
  }
}

// A renderer may write a picture straight into the surface a 1:1 SRCCOPY to
// (0, 0) would fill whole; anything that would make the copy convert,
// stretch, flip or leave pixels out sends it back to the blit.
TEST(Blits, WholeCopyTargetOnlyWhereTheCopyWouldWriteEveryPixelAsItIs) {
  struct Case {
    const char* what;
    int bpp, w, h;
    void (*setup)(HDC);
    bool direct;
    POINT origin;
  };
  const Case cases[] = {
      {"whole surface", 32, 6, 4, [](HDC) {}, true, {0, 0}},
      {"part of it", 32, 3, 2, [](HDC) {}, true, {0, 0}},
      {"moved origin", 32, 3, 2, [](HDC dc) { SetViewportOrgEx(dc, 2, 1, nullptr); }, true, {2, 1}},
      {"moved past the edge", 32, 5, 2, [](HDC dc) { SetViewportOrgEx(dc, 2, 1, nullptr); }, false, {}},
      {"larger than the surface", 32, 7, 4, [](HDC) {}, false, {}},
      {"clip region", 32, 6, 4, [](HDC dc) { IntersectClipRect(dc, 0, 0, 5, 4); }, false, {}},
      {"scaled", 32, 3, 2,
       [](HDC dc) {
         SetMapMode(dc, MM_ANISOTROPIC);
         SetWindowExtEx(dc, 1, 1, nullptr);
         SetViewportExtEx(dc, 2, 2, nullptr);
       },
       false, {}},
      {"flipped", 32, 3, 2,
       [](HDC dc) {
         SetMapMode(dc, MM_ANISOTROPIC);
         SetWindowExtEx(dc, 1, 1, nullptr);
         SetViewportExtEx(dc, 1, -1, nullptr);
         SetViewportOrgEx(dc, 0, 3, nullptr);
       },
       false, {}},
      {"24 bits", 24, 6, 4, [](HDC) {}, false, {}},
      {"palette", 8, 6, 4, [](HDC) {}, false, {}},
  };
  for (const Case& k : cases) {
    Canvas c(6, 4, kWhite, k.bpp);
    k.setup(c.dc);
    POINT o{-9, -9};
    platform::Surface* s = platform::whole_copy_target(c.dc, k.w, k.h, o);
    EXPECT_EQ(s != nullptr, k.direct) << k.what;
    if (s && k.direct) {
      EXPECT_EQ(s, c.s) << k.what;
      EXPECT_EQ(o.x, k.origin.x) << k.what;
      EXPECT_EQ(o.y, k.origin.y) << k.what;
    }
  }
  POINT o{};
  EXPECT_EQ(platform::whole_copy_target(nullptr, 2, 2, o), nullptr);
  Canvas c(2, 2);
  EXPECT_EQ(platform::whole_copy_target(c.dc, 0, 2, o), nullptr);
}
