// TBitmap: scan lines over the very pixels the canvas draws, formats,
// handles, copies, BMP files, transparent drawing.

#include <cstring>
#include <memory>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "vcl_test_env.h"

namespace {

class Bitmaps : public VclTest {};

using Bytes = std::vector<std::uint8_t>;

// Returns a copy, so the bytes stay valid when the stream is read again or changed.
Bytes stream_bytes(TMemoryStream& m) {
  const auto* p = static_cast<const std::uint8_t*>(m.Memory());
  return Bytes(p, p + m.Size());
}

// Writes the low byte first whatever the machine's own order, as BMP files need: 54 gives 36 00 00
// 00 in hex.
void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}

// A BMP file: 40-byte header, optional colour table, the given pixel bytes.
Bytes bmp_file(int w, int h, int bits, std::uint32_t compression, const std::vector<COLORREF>& colors,
               const Bytes& pixels) {
  Bytes b{'B', 'M'};
  // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per colour: 54
  // without a table, 66 with three colours.
  const std::uint32_t off = 14 + 40 + 4 * std::uint32_t(colors.size());
  put32(b, off + std::uint32_t(pixels.size()));
  put32(b, 0);
  put32(b, off);
  put32(b, 40);
  put32(b, std::uint32_t(w));
  // A negative height keeps its two's complement bits, so -2 is stored as 0xFFFFFFFE and marks a
  // top-down file.
  put32(b, std::uint32_t(h));
  put16(b, 1);
  put16(b, std::uint16_t(bits));
  put32(b, compression);
  put32(b, std::uint32_t(pixels.size()));
  put32(b, 0);
  put32(b, 0);
  put32(b, std::uint32_t(colors.size()));
  put32(b, 0);
  // Table entries are blue, green, red, zero, the reverse of the byte order in a COLORREF.
  for (COLORREF c : colors) {
    b.push_back(GetBValue(c));
    b.push_back(GetGValue(c));
    b.push_back(GetRValue(c));
    b.push_back(0);
  }
  // The pixel bytes go in as given, so the caller supplies the row order and the padding to 4
  // bytes.
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

void load_bytes(TBitmap& bmp, const Bytes& bytes) {
  TMemoryStream m;
  if (!bytes.empty()) m.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
  // Writing leaves the position at the end; without the rewind the bitmap would read nothing.
  m.SetPosition(0);
  bmp.LoadFromStream(&m);
}

TEST_F(Bitmaps, ScanLinesAreBottomUpBgrRowsOfTheCanvasPixels) {
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(5, 3);
  auto* r0 = static_cast<std::uint8_t*>(b.ScanLine(0));
  auto* r1 = static_cast<std::uint8_t*>(b.ScanLine(1));
  auto* r2 = static_cast<std::uint8_t*>(b.ScanLine(2));
  EXPECT_EQ(r1 - r0, -16);  // 5 pixels of 3 bytes, padded to 16, rows going up in memory
  EXPECT_EQ(r2 - r1, -16);
  EXPECT_EQ(r1[0], 255);  // a new bitmap is white
  b.Canvas()->SetPixels(2, 1, RGB(10, 20, 30));
  // Pixel 2 starts at byte 2 x 3 = 6, with blue first. The pointer was taken before the drawing
  // and must still show the result.
  EXPECT_EQ((std::vector<int>{r1[6], r1[7], r1[8]}), (std::vector<int>{30, 20, 10}));
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(TRect{0, 0, 5, 1});
  // The right edge of 5 is exclusive, so the fill ends with pixel 4, at bytes 12 to 14.
  EXPECT_EQ((std::vector<int>{r0[12], r0[13], r0[14]}), (std::vector<int>{0, 0, 255}));
  r2[0] = 1;
  r2[1] = 2;
  r2[2] = 3;
  // The other direction: bytes written through the pointer are what the canvas reads.
  EXPECT_EQ(b.Canvas()->Pixels(0, 2), TColor(RGB(3, 2, 1)));
  // The usual way of clearing a bitmap: outline outside, fill inside.
  b.Canvas()->Brush()->SetColor(clBlue);
  // The right and bottom edges are exclusive, so the outline falls on columns -1 and 5 and rows -1
  // and 3, all outside the 5 x 3 pixels.
  b.Canvas()->Rectangle(-1, -1, 6, 4);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(b.Canvas()->Pixels(x, y), clBlue) << x << "," << y;
  EXPECT_THROW(b.ScanLine(3), EInvalidGraphicOperation);
  EXPECT_THROW(b.ScanLine(-1), EInvalidGraphicOperation);
  TBitmap empty;
  EXPECT_THROW(empty.ScanLine(0), EInvalidGraphicOperation);
}

TEST_F(Bitmaps, DeviceBitmapsBecomeThirtyTwoBitsForScanLines) {
  TBitmap b(4, 2);
  EXPECT_EQ(b.PixelFormat(), pfDevice);
  EXPECT_EQ(b.HandleType(), bmDDB);
  // Asking for a scan line is what converts the bitmap; the format checked before and after shows
  // it.
  auto* r0 = static_cast<std::uint8_t*>(b.ScanLine(0));
  EXPECT_EQ(b.PixelFormat(), pf32bit);
  EXPECT_EQ(static_cast<std::uint8_t*>(b.ScanLine(1)) - r0, -16);
  b.Canvas()->SetPixels(1, 0, RGB(1, 2, 3));
  // At 4 bytes a pixel, pixel 1 starts at byte 4.
  EXPECT_EQ((std::vector<int>{r0[4], r0[5], r0[6]}), (std::vector<int>{3, 2, 1}));
}

TEST_F(Bitmaps, AssignIsADeepCopy) {
  TBitmap a;
  a.SetPixelFormat(pf24bit);
  a.SetSize(3, 2);
  a.Canvas()->SetPixels(1, 1, clGreen);
  a.SetTransparentColor(clGreen);
  TBitmap b;
  b.Assign(&a);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.PixelFormat(), pf24bit);
  EXPECT_EQ(b.Canvas()->Pixels(1, 1), clGreen);
  EXPECT_EQ(b.TransparentColor(), clGreen);
  // Different addresses and handles show that no pixels are shared; the red pixel drawn into a
  // below confirms it.
  EXPECT_NE(b.ScanLine(0), a.ScanLine(0));
  EXPECT_NE(b.Handle(), a.Handle());
  a.Canvas()->SetPixels(1, 1, clRed);
  EXPECT_EQ(b.Canvas()->Pixels(1, 1), clGreen);
  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
}

TEST_F(Bitmaps, ResizingKeepsPixelsAndFillsWithTheBrush) {
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(2, 2);
  b.Canvas()->SetPixels(1, 1, clRed);
  b.Canvas()->Brush()->SetColor(clBlue);
  b.SetSize(4, 3);
  EXPECT_EQ(b.Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clWhite);
  // (3, 2) lies outside the old 2 x 2 area, so it takes the brush colour, while (0, 0) keeps its
  // white.
  EXPECT_EQ(b.Canvas()->Pixels(3, 2), clBlue);
  // The product is 2^40 pixels, which would wrap to 0 in 32 bits, so the size has to be checked in
  // a wider type.
  EXPECT_THROW(b.SetSize(1 << 20, 1 << 20), EOutOfResources);
  EXPECT_EQ(b.Width(), 4);  // unchanged after the failure
}

TEST_F(Bitmaps, FormatConversionsKeepTheColours) {
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(2, 1);
  b.Canvas()->SetPixels(0, 0, clRed);
  b.Canvas()->SetPixels(1, 0, clBlack);
  b.SetPixelFormat(pf8bit);
  EXPECT_EQ(b.ColorTable().size(), 256u);
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
  const auto* idx = static_cast<const std::uint8_t*>(b.ScanLine(0));
  // The scan line now holds indices, so the colour is found by way of the table.
  EXPECT_EQ(b.ColorTable()[idx[0]], COLORREF(clRed));
  b.SetPixelFormat(pf1bit);
  EXPECT_TRUE(b.Monochrome());
  // Red has no place among two colours; from here on only the black pixel is followed.
  EXPECT_EQ(b.Canvas()->Pixels(1, 0), clBlack);
  b.SetPixelFormat(pf24bit);
  EXPECT_EQ(b.Canvas()->Pixels(1, 0), clBlack);
  b.SetPixelFormat(pf16bit);  // kept as 24 bits
  EXPECT_EQ(b.PixelFormat(), pf24bit);
}

TEST_F(Bitmaps, PackedScanLinesTravelToAndFromTheCanvas) {
  TBitmap b;
  b.SetPixelFormat(pf1bit);
  b.SetSize(10, 2);  // white: every bit set
  auto* row = static_cast<std::uint8_t*>(b.ScanLine(0));
  EXPECT_EQ(row[0], 0xFF);
  EXPECT_EQ(row[1], 0xC0);  // the last 6 bits of the row are padding
  // The top bit is the leftmost pixel, so clearing it changes pixel 0 alone.
  row[0] = 0x7F;  // pixel 0 black
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clBlack);
  EXPECT_EQ(b.Canvas()->Pixels(1, 0), clWhite);
  b.Canvas()->SetPixels(9, 1, clBlack);
  // Pixel 9 is the second bit of the second byte: 0xC0 without 0x40 leaves 0x80. The row is asked
  // for again after the drawing, so that it shows the canvas's change.
  EXPECT_EQ(static_cast<std::uint8_t*>(b.ScanLine(1))[1], 0x80);

  TBitmap four;
  four.SetPixelFormat(pf4bit);
  four.SetSize(3, 1);
  auto* nib = static_cast<std::uint8_t*>(four.ScanLine(0));
  // The high half of the byte is the left pixel.
  nib[0] = 0x9C;  // red, blue (indices 9 and 12 of the 16 colours)
  EXPECT_EQ(four.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(four.Canvas()->Pixels(1, 0), clBlue);
}

TEST_F(Bitmaps, BmpRoundTripInEveryWrittenDepth) {
  for (TPixelFormat f : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
    TBitmap a;
    a.SetPixelFormat(f);
    a.SetSize(7, 3);
    a.Canvas()->SetPixels(0, 0, clBlack);
    a.Canvas()->SetPixels(6, 2, clBlack);
    // Red is left out at 1 bit, where it could not be kept.
    if (f != pf1bit) a.Canvas()->SetPixels(3, 1, clRed);
    TMemoryStream m;
    a.SaveToStream(&m);
    const Bytes bytes = stream_bytes(m);
    // The two headers alone take 54 bytes, so anything valid is longer.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    // Byte 28 is the low byte of the depth field, 14 bytes into the info header.
    EXPECT_EQ(bytes[28], f == pf1bit ? 1 : f == pf4bit ? 4 : f == pf8bit ? 8 : f == pf24bit ? 24 : 32);
    TBitmap b;
    m.SetPosition(0);
    b.LoadFromStream(&m);
    EXPECT_EQ(b.PixelFormat(), f);
    ASSERT_EQ(b.Width(), 7);
    ASSERT_EQ(b.Height(), 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x)
        EXPECT_EQ(b.Canvas()->Pixels(x, y), a.Canvas()->Pixels(x, y)) << "format " << int(f) << " at " << x << "," << y;
  }
  TBitmap file;
  file.SetPixelFormat(pf24bit);
  file.SetSize(2, 2);
  file.Canvas()->SetPixels(1, 0, clLime);
  file.SaveToFile(path("x.bmp"));
  TBitmap back;
  back.LoadFromFile(path("x.bmp"));
  EXPECT_EQ(back.Canvas()->Pixels(1, 0), clLime);
  // A file that cannot be opened raises a different exception from one with damaged content.
  EXPECT_THROW(back.LoadFromFile(path("missing.bmp")), EFOpenError);
}

TEST_F(Bitmaps, ReadsTopDownRle8AndSixteenBitFiles) {
  // 2 x 2, 24 bits, top-down (negative height): first stored row is the top.
  Bytes px{0, 0, 255, 255, 0, 0, 0, 0,  // red, blue, padding
           0, 255, 0, 0, 0, 0, 0, 0};   // green, black
  TBitmap b;
  // Each row is 2 x 3 = 6 bytes plus 2 of padding.
  load_bytes(b, bmp_file(2, -2, 24, BI_RGB, {}, px));
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(b.Canvas()->Pixels(1, 0), clBlue);
  EXPECT_EQ(b.Canvas()->Pixels(0, 1), clLime);

  // RLE8, 4 x 2: bottom row "run of 4 x index 1", top row "absolute 0 1 2",
  // then a pixel of index 2 left undefined... as index 0.
  Bytes rle{4, 1, 0, 0,             // bottom row: 4 x index 1, end of line
            0, 3, 0, 1, 2, 0,       // top row: absolute run of 3, padded to a word
            0, 1};                  // end of bitmap
  // The same bitmap is loaded again, so each load must replace the size, format and pixels of the
  // one before.
  load_bytes(b, bmp_file(4, 2, 8, BI_RLE8, {clBlack, clRed, clBlue}, rle));
  EXPECT_EQ(b.PixelFormat(), pf8bit);
  EXPECT_EQ(b.Canvas()->Pixels(3, 1), clRed);
  EXPECT_EQ(b.Canvas()->Pixels(1, 0), clRed);
  EXPECT_EQ(b.Canvas()->Pixels(2, 0), clBlue);
  EXPECT_EQ(b.Canvas()->Pixels(3, 0), clBlack);

  // 16 bits 5-5-5: pure red is 0x7C00.
  load_bytes(b, bmp_file(1, 1, 16, BI_RGB, {}, Bytes{0x00, 0x7C, 0, 0}));
  EXPECT_EQ(b.PixelFormat(), pf24bit);
  // The 5-bit maximum of 31 must widen to 255; a plain shift would give 248 and miss clRed.
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
}

TEST_F(Bitmaps, DamagedFilesAreRefused) {
  const Bytes good = bmp_file(2, 2, 24, BI_RGB, {}, Bytes(16, 0));
  // The whole file is 54 + 16 = 70 bytes, so this cuts into the pixel data while the headers stay
  // intact.
  Bytes truncated(good.begin(), good.end() - 5);
  Bytes bad_depth = good;
  bad_depth[28] = 7;
  Bytes bad_header = good;
  // Byte 14 is the low byte of the info header's size, which drops from 40 to 5.
  bad_header[14] = 5;
  Bytes huge = good;
  huge[18] = 0xFF;  // width 0x0FFFFFxx
  // The width is in bytes 18 to 21, low byte first. The two in between stay 0, so it reads
  // 0x0F0000FF, far more than the 16 pixel bytes can fill.
  huge[21] = 0x0F;
  for (const Bytes& b : {Bytes{}, Bytes{'B', 'M', 1, 2}, Bytes{'X', 'Y'}, truncated, bad_depth, bad_header, huge}) {
    // A new bitmap for each case, so that no result depends on an earlier failure.
    TBitmap bmp;
    EXPECT_THROW(load_bytes(bmp, b), EInvalidGraphic);
  }
}

TEST_F(Bitmaps, HandlesCanBeReleasedAndAdopted) {
  TBitmap b;
  b.SetPixelFormat(pf24bit);
  b.SetSize(3, 2);
  b.Canvas()->SetPixels(2, 1, clRed);
  // The handle and its pixels leave b, which keeps its size and makes another handle when asked.
  HBITMAP h = b.ReleaseHandle();
  ASSERT_NE(h, nullptr);
  platform::Surface* s = platform::bitmap_surface(h);
  ASSERT_NE(s, nullptr);
  // A surface keeps red in the high byte, while a COLORREF has it in the low one, so pure red is
  // 0xFF0000 here and 0x0000FF there.
  EXPECT_EQ(s->get(2, 1), 0xFF0000u);  // 0x00RRGGBB
  EXPECT_EQ(b.Width(), 3);
  EXPECT_NE(b.Handle(), h);  // a fresh one
  TBitmap adopt;
  adopt.SetHandle(h);  // owned by adopt from now on
  EXPECT_EQ(adopt.PixelFormat(), pf24bit);
  EXPECT_EQ(adopt.Width(), 3);
  EXPECT_EQ(adopt.Canvas()->Pixels(2, 1), clRed);
  // The same row address shows that adopting the handle copies nothing.
  EXPECT_EQ(adopt.ScanLine(0), s->row(0));
}

TEST_F(Bitmaps, PalettesFollowTheColourTable) {
  TBitmap b;
  b.SetPixelFormat(pf8bit);
  b.SetSize(1, 1);
  b.SetColorTable({clBlack, clRed});
  *static_cast<std::uint8_t*>(b.ScanLine(0)) = 1;
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
  HPALETTE pal = b.Palette();
  ASSERT_NE(pal, nullptr);
  PALETTEENTRY e[4];
  // Four entries are asked for, but the palette has just the two of the colour table.
  EXPECT_EQ(GetPaletteEntries(pal, 0, 4, e), 2u);
  EXPECT_EQ(e[1].peRed, 255);
  // The structure itself has room for one entry, so a one-colour palette needs no allocation.
  LOGPALETTE lp;
  lp.palNumEntries = 1;
  lp.palPalEntry[0] = PALETTEENTRY{0, 0, 255, 0};
  b.SetPalette(CreatePalette(&lp));  // index 0 is blue now; index 1 is gone
  *static_cast<std::uint8_t*>(b.ScanLine(0)) = 0;
  EXPECT_EQ(b.Canvas()->Pixels(0, 0), clBlue);
}

TEST_F(Bitmaps, TransparentDrawingSkipsTheKeyColour) {
  TBitmap src;
  src.SetPixelFormat(pf24bit);
  src.SetSize(3, 1);
  src.Canvas()->SetPixels(0, 0, clRed);
  src.Canvas()->SetPixels(1, 0, clFuchsia);
  src.Canvas()->SetPixels(2, 0, clBlue);
  src.SetTransparent(true);
  src.SetTransparentColor(clFuchsia);
  TBitmap dst;
  dst.SetSize(5, 1);
  dst.Canvas()->Brush()->SetColor(clLime);
  dst.Canvas()->FillRect(TRect{0, 0, 5, 1});
  dst.Canvas()->Draw(1, 0, &src);
  std::vector<TColor> row;
  for (int x = 0; x < 5; ++x) row.push_back(dst.Canvas()->Pixels(x, 0));
  // Drawn at x = 1, the source covers columns 1 to 3. Its fuchsia pixel falls on column 2 and
  // leaves the lime there.
  EXPECT_EQ(row, (std::vector<TColor>{clLime, clRed, clLime, clBlue, clLime}));
  src.SetTransparent(false);
  dst.Canvas()->StretchDraw(TRect{0, 0, 5, 1}, &src);
  // With transparency off, the key colour is drawn like the others. Column 2 of 5 takes source
  // column 1, as 2 x 3 / 5 rounds down to 1.
  EXPECT_EQ(dst.Canvas()->Pixels(2, 0), clFuchsia);
  dst.Canvas()->CopyRect(TRect{0, 0, 1, 1}, src.Canvas(), TRect{2, 0, 3, 1});
  // One source column, number 2, is copied to column 0.
  EXPECT_EQ(dst.Canvas()->Pixels(0, 0), clBlue);
}

TEST_F(Bitmaps, OtherFormatsPlugInByExtension) {
  int calls = 0;
  TBitmap::RegisterLoader("tst", [&](const std::string& name, TBitmap* b) {
    ++calls;
    b->SetSize(4, 4);
  });
  TBitmap b;
  // No such file was made, so the loader must be handed the name without the file being opened
  // first. The extension matches in spite of its capitals.
  b.LoadFromFile(path("picture.TST"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(b.Width(), 4);
  // The caller owns the graphic, and only the extension counts, as this path does not exist
  // either.
  std::unique_ptr<TGraphic> g(NewGraphicForFile("c:\\images\\a.BMP"));
  EXPECT_NE(dynamic_cast<TBitmap*>(g.get()), nullptr);
  // An unknown extension gives null, not an exception.
  EXPECT_EQ(NewGraphicForFile("a.unknown"), nullptr);
  RegisterGraphicFormat("tst", "Test pictures", [] { return static_cast<TGraphic*>(new TBitmap); });
  // The lookup accepts a leading dot and ignores case.
  EXPECT_EQ(GraphicFormatDescription(".TST"), "Test pictures");
}

TEST_F(Bitmaps, CanvasTextAndPenState) {
  TBitmap b;
  b.SetSize(60, 20);
  TCanvas* c = b.Canvas();
  EXPECT_GT(c->TextWidth("abc"), 0);
  EXPECT_GT(c->TextHeight("abc"), 0);
  c->TextOut(2, 2, "abc");
  // TextOut moves the pen to the end of the text.
  EXPECT_EQ(c->PenPos().x, 2 + c->TextWidth("abc"));
  EXPECT_EQ(c->Font()->Size(), 8);
  c->Font()->SetSize(12);
  // A negative height gives the character height in pixels: 12 points at 96 dots per inch are 12 x
  // 96 / 72 = 16.
  EXPECT_EQ(c->Font()->Height(), -16);
  // XOR drawn twice restores every pixel.
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  c->MoveTo(0, 10);
  c->LineTo(50, 10);
  // White XOR white is black; the second pass turns black XOR white back to white.
  EXPECT_EQ(c->Pixels(5, 10), clBlack);
  c->MoveTo(0, 10);
  c->LineTo(50, 10);
  EXPECT_EQ(c->Pixels(5, 10), clWhite);
}

}  // namespace
