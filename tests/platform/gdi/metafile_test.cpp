// Metafiles: records written as the format defines them, playback that
// paints what direct drawing paints, and bad bytes refused.

#include <cstring>  // memcpy
#include <vector>   // metafile bytes

#include "gdi_fixture.h"
#include "platform/gdi/metafile.h"

using gdi_test::Canvas;

namespace {

// One scene touching every record the program writes.
void paint_scene(HDC dc) {
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 120, 255));
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
  // With the origin at (-5, -3) logical points land 5 pixels right and 3 down, so (180, 110) is
  // drawn at (185, 113). A canvas must be large enough for the shifted scene.
  SetWindowOrgEx(dc, -5, -3, nullptr);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  Rectangle(dc, 10, 10, 60, 40);
  SetPolyFillMode(dc, WINDING);
  // The outline crosses itself, so the fill mode shows: WINDING fills the middle of the star,
  // ALTERNATE would leave it empty.
  const POINT star[] = {{80, 10}, {95, 55}, {60, 25}, {100, 25}, {65, 55}};
  Polygon(dc, star, 5);
  SelectObject(dc, hatch);
  Ellipse(dc, 10, 50, 50, 90);
  RoundRect(dc, 60, 60, 110, 95, 12, 12);
  // Both squares run the same way round, so only ALTERNATE leaves the inner one as a hole; under
  // WINDING it would be filled.
  const POINT rings[] = {{120, 10}, {170, 10}, {170, 60}, {120, 60}, {130, 20}, {160, 20}, {160, 50}, {130, 50}};
  const INT counts[] = {4, 4};
  SetPolyFillMode(dc, ALTERNATE);
  PolyPolygon(dc, rings, counts, 2);
  // XOR mixes the lines with what is already there, so playback matches only if everything beneath
  // them was painted first and alike.
  SetROP2(dc, R2_XORPEN);
  MoveToEx(dc, 0, 100, nullptr);
  LineTo(dc, 180, 110);
  const POINT zig[] = {{5, 115}, {30, 105}, {55, 118}, {80, 104}};
  Polyline(dc, zig, 4);
  SetROP2(dc, R2_COPYPEN);
  SetPixel(dc, 3, 3, RGB(1, 2, 3));
  LOGFONTA lf;
  lf.lfHeight = -14;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirectA(&lf);
  SelectObject(dc, font);
  SetTextColor(dc, RGB(90, 0, 90));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  // The length counts bytes, not letters: the accented ones take two each in UTF-8, so 2 + 1 + 2 =
  // 5.
  TextOutA(dc, 120, 70, "Été", 5);
  RECT box{115, 88, 175, 104};
  SetBkColor(dc, RGB(255, 255, 0));
  // ETO_OPAQUE fills the box with the background colour even though the background mode is
  // TRANSPARENT.
  ExtTextOutA(dc, 118, 88, ETO_OPAQUE, &box, "Ok", 2, nullptr);
  // Stock objects go back in first, because an object that is still selected refuses deletion.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(hatch), HGDIOBJ(font)}) DeleteObject(o);
}

HMETAFILE record_scene() {
  HDC mdc = CreateMetaFileA(nullptr);
  // EXPECT rather than ASSERT: an ASSERT returns without a value, which a function with a result
  // cannot do.
  EXPECT_NE(mdc, nullptr);
  paint_scene(mdc);
  return CloseMetaFile(mdc);
}

std::vector<std::uint8_t> bits_of(HMETAFILE mf) {
  // The first call, without a buffer, only answers the size in bytes; the second fills the vector
  // and must report the same size. A null handle gives an empty vector.
  std::vector<std::uint8_t> b(GetMetaFileBitsEx(mf, 0, nullptr));
  EXPECT_EQ(GetMetaFileBitsEx(mf, UINT(b.size()), b.data()), b.size());
  return b;
}

// Record numbers of a metafile's records, in order (end record included).
std::vector<WORD> record_numbers(const std::vector<std::uint8_t>& b) {
  std::vector<WORD> fns;
  auto word = [&](std::size_t at) { return WORD(b[at] | (b[at + 1] << 8)); };
  // Records start after the 18-byte header. Each opens with its size in 16-bit words, itself
  // included, as four bytes, then its number as two; hence the 6 bytes that must be left. A size
  // of 5 moves on 10 bytes.
  for (std::size_t at = 18; at + 6 <= b.size();) {
    const DWORD size = DWORD(word(at) | (DWORD(word(at + 2)) << 16));
    // Three words is the smallest record, and a size of 0 would keep the loop on the same spot for
    // ever.
    if (size < 3) break;
    fns.push_back(word(at + 4));
    at += size * 2;
  }
  return fns;
}

// Calls outside the scene above, made the ordinary way: saved states,
// viewport mapping, SetPixelV, a DIB stretched in, and a refused deletion.
void paint_second_scene(HDC dc) {
  HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
  const int saved = SaveDC(dc);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 100, 100, nullptr);
  SetViewportExtEx(dc, 200, 200, nullptr);
  SetViewportOrgEx(dc, 4, 6, nullptr);
  SelectObject(dc, green);
  SelectObject(dc, GetStockObject(NULL_PEN));
  // Scaled by 200 / 100 and moved by (4, 6), the box runs from (4, 6) to (44, 26) on the device.
  Rectangle(dc, 0, 0, 20, 10);
  EXPECT_FALSE(DeleteObject(green));  // still selected: neither deleted nor recorded as deleted
  // This also undoes the mapping, so the pixel and the DIB below are placed in unscaled
  // coordinates.
  RestoreDC(dc, saved);
  SetPixelV(dc, 70, 5, RGB(10, 20, 30));
  // A 2 x 2 top-down DIB stretched to 20 x 20.
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 2;
  bi.bmiHeader.biHeight = -2;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  // Words are 0x00RRGGBB: red and green on top, blue and yellow below. Each becomes a 10 x 10
  // block, so yellow covers (60, 50) to (69, 59).
  const DWORD px[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFF00};
  StretchDIBits(dc, 50, 40, 20, 20, 0, 0, 2, 2, px, &bi, DIB_RGB_COLORS, SRCCOPY);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  DeleteObject(green);
}

}  // namespace

TEST(Metafile, PlaybackPaintsTheSamePixelsAsDirectDrawing) {
  Canvas direct(190, 125);
  paint_scene(direct.dc);
  HMETAFILE mf = record_scene();
  ASSERT_NE(mf, nullptr);
  Canvas played(190, 125);
  ASSERT_TRUE(PlayMetaFile(played.dc, mf));
  // Differences are counted so that a mismatch gives one failure with a total, not one per pixel.
  int differ = 0;
  for (int y = 0; y < 125; ++y)
    for (int x = 0; x < 190; ++x) differ += direct.at(x, y) != played.at(x, y);
  EXPECT_EQ(differ, 0);
  EXPECT_GT(played.count(RGB(0, 120, 255)), 500);  // the scene was really painted
  // Playback leaves the DC as it found it: the next drawing is not affected.
  EXPECT_EQ(GetROP2(played.dc), R2_COPYPEN);
  EXPECT_EQ(GetPolyFillMode(played.dc), ALTERNATE);
  EXPECT_TRUE(DeleteMetaFile(mf));
  EXPECT_FALSE(DeleteMetaFile(mf));
}

TEST(Metafile, OrdinaryGdiCallsRecordThemselves) {
  Canvas direct(90, 70);
  paint_second_scene(direct.dc);
  HDC mdc = CreateMetaFileA(nullptr);
  ASSERT_NE(mdc, nullptr);
  paint_second_scene(mdc);
  HMETAFILE mf = CloseMetaFile(mdc);
  ASSERT_NE(mf, nullptr);
  Canvas played(90, 70);
  ASSERT_TRUE(PlayMetaFile(played.dc, mf));
  int differ = 0;
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 90; ++x) differ += direct.at(x, y) != played.at(x, y);
  EXPECT_EQ(differ, 0);
  // Unscaled, the rectangle would end above row 10 and this pixel would stay white.
  EXPECT_EQ(played.at(10, 10), RGB(0, 160, 0));     // the scaled rectangle
  EXPECT_EQ(played.at(70, 5), RGB(10, 20, 30));      // SetPixelV
  EXPECT_EQ(played.at(52, 42), RGB(255, 0, 0));      // the DIB's first pixel
  EXPECT_EQ(played.at(68, 58), RGB(255, 255, 0));    // and its last

  const std::vector<WORD> fns = record_numbers(bits_of(mf));
  // Creating an object takes no DC, so its record appears only when it is selected: the green
  // brush, made first, comes after the mapping calls. Stock objects are written as created ones
  // too. The refused deletion leaves no trace; the single delete record is the last call's.
  const std::vector<WORD> want = {
      platform::META_SAVEDC,          platform::META_SETMAPMODE,        platform::META_SETWINDOWEXT,
      platform::META_SETVIEWPORTEXT,  platform::META_SETVIEWPORTORG,    platform::META_CREATEBRUSHINDIRECT,
      platform::META_SELECTOBJECT,    platform::META_CREATEPENINDIRECT, platform::META_SELECTOBJECT,
      platform::META_RECTANGLE,       platform::META_RESTOREDC,         platform::META_SETPIXEL,
      platform::META_STRETCHDIB,      platform::META_CREATEBRUSHINDIRECT, platform::META_SELECTOBJECT,
      platform::META_CREATEPENINDIRECT, platform::META_SELECTOBJECT,    platform::META_DELETEOBJECT,
      platform::META_EOF};
  EXPECT_EQ(fns, want);
  DeleteMetaFile(mf);
}

TEST(Metafile, BytesFollowTheFileFormat) {
  HMETAFILE mf = record_scene();
  std::vector<std::uint8_t> b = bits_of(mf);
  ASSERT_GE(b.size(), 18u + 6u);
  auto word = [&](std::size_t at) { return WORD(b[at] | (b[at + 1] << 8)); };
  auto dword = [&](std::size_t at) { return DWORD(word(at) | (DWORD(word(at + 2)) << 16)); };
  EXPECT_EQ(word(0), 1);        // memory metafile
  EXPECT_EQ(word(2), 9);        // header words
  EXPECT_EQ(word(4), 0x0300);
  // The header gives the whole length in words, hence the doubling.
  EXPECT_EQ(dword(6) * 2, b.size());
  EXPECT_EQ(word(10), 7);       // pen, two brushes, font, and the three stock objects selected back
  // Walk the records: sizes chain to the end record, none above the maximum.
  std::vector<WORD> fns;
  std::size_t at = 18;
  DWORD biggest = 0;
  while (at < b.size()) {
    const DWORD size = dword(at);
    // An ASSERT, since a size of 0 would never let the loop end.
    ASSERT_GE(size, 3u);
    biggest = std::max(biggest, size);
    fns.push_back(word(at + 4));
    at += size * 2;
  }
  EXPECT_EQ(at, b.size());
  EXPECT_EQ(biggest, dword(12));
  ASSERT_FALSE(fns.empty());
  EXPECT_EQ(fns.back(), platform::META_EOF);
  // The pen is created before the origin is set, yet its record follows, at its first selection.
  EXPECT_EQ(fns[0], platform::META_SETWINDOWORG);
  EXPECT_EQ(fns[1], platform::META_CREATEPENINDIRECT);
  EXPECT_EQ(fns[2], platform::META_SELECTOBJECT);
  for (WORD f : {platform::META_RECTANGLE, platform::META_POLYGON, platform::META_POLYPOLYGON, platform::META_ELLIPSE,
                 platform::META_ROUNDRECT, platform::META_TEXTOUT, platform::META_EXTTEXTOUT,
                 platform::META_CREATEFONTINDIRECT, platform::META_DELETEOBJECT, platform::META_SETROP2})
    EXPECT_NE(std::find(fns.begin(), fns.end(), f), fns.end()) << std::hex << f;
  // The same bytes make a metafile again that plays the same.
  HMETAFILE again = SetMetaFileBitsEx(UINT(b.size()), b.data());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(bits_of(again), b);
  DeleteMetaFile(again);
  DeleteMetaFile(mf);
}

TEST(Metafile, AnisotropicPlaybackScalesToTheTarget) {
  HDC mdc = CreateMetaFileA(nullptr);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SetMapMode(mdc, MM_ANISOTROPIC);
  SetWindowOrgEx(mdc, 0, 0, nullptr);
  SetWindowExtEx(mdc, 1000, 1000, nullptr);
  SelectObject(mdc, red);
  SelectObject(mdc, GetStockObject(NULL_PEN));
  Rectangle(mdc, 0, 0, 501, 501);
  HMETAFILE mf = CloseMetaFile(mdc);
  // The brush is gone before playback, so the red must come from the metafile's own record of it.
  DeleteObject(red);
  Canvas c(100, 100);
  // The mode comes before the extent, which a fixed mode would not take. The metafile sets only
  // its window, 1000 units, so these 100 pixels make the scale a tenth.
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetViewportExtEx(c.dc, 100, 100, nullptr);
  ASSERT_TRUE(PlayMetaFile(c.dc, mf));
  EXPECT_EQ(c.at(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(c.at(70, 70), RGB(255, 255, 255));
  // 501 units give about 50 pixels a side, some 2500 in all. The two bounds admit squares of 48
  // (2304) to 51 (2601) pixels a side.
  EXPECT_GT(c.count(RGB(255, 0, 0)), 2300);
  EXPECT_LT(c.count(RGB(255, 0, 0)), 2700);
  DeleteMetaFile(mf);
}

TEST(Metafile, BadBytesAndHandlesAreRefused) {
  EXPECT_EQ(CreateMetaFileA("out.wmf"), nullptr);
  EXPECT_EQ(CloseMetaFile(nullptr), nullptr);
  Canvas c(10, 10);
  EXPECT_FALSE(PlayMetaFile(c.dc, nullptr));
  EXPECT_EQ(GetMetaFileBitsEx(nullptr, 0, nullptr), 0u);
  HMETAFILE mf = record_scene();
  std::vector<std::uint8_t> good = bits_of(mf);
  DeleteMetaFile(mf);
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    std::size_t keep;
  };
  // Each case keeps the first `keep` bytes and overwrites the one at `at`. Where that writes a 1
  // at 0, the type is already 1 and only the cut matters: 6 bytes drop the end record, and 17 are
  // one short of a header.
  const Case cases[] = {
      {"bad type", 0, 7, good.size()},
      {"bad header size", 2, 4, good.size()},
      {"record past the end", 18, 0xFF, good.size()},
      {"record size below 3", 18, 2, good.size()},
      {"no end record", 0, 1, good.size() - 6},
      {"header only", 0, 1, 17},
  };
  for (const Case& k : cases) {
    std::vector<std::uint8_t> b(good.begin(), good.begin() + std::ptrdiff_t(k.keep));
    if (k.at < b.size()) b[k.at] = k.value;
    // 255 words alone might still fit in the file; setting the size's top byte as well puts the
    // end far beyond it.
    if (k.at == 18 && k.value == 0xFF) b[21] = 0x7F;
    EXPECT_EQ(SetMetaFileBitsEx(UINT(b.size()), b.data()), nullptr) << k.what;
  }
  // A record whose counts promise more points than it holds plays as nothing.
  std::vector<std::uint8_t> b(good.begin(), good.begin() + 18);
  const std::uint8_t poly[] = {5, 0, 0, 0, 0x24, 0x03, 50, 0, 1, 0};  // Polygon of 50 points, two words given
  const std::uint8_t eof[] = {3, 0, 0, 0, 0, 0};
  b.insert(b.end(), std::begin(poly), std::end(poly));
  b.insert(b.end(), std::begin(eof), std::end(eof));
  HMETAFILE short_mf = SetMetaFileBitsEx(UINT(b.size()), b.data());
  // The copied header still states the full scene's length although only 34 bytes are passed, so
  // loading must not insist that the two agree.
  ASSERT_NE(short_mf, nullptr);
  // The bad record is skipped, not reported: playback succeeds and all 10 x 10 pixels stay white.
  EXPECT_TRUE(PlayMetaFile(c.dc, short_mf));
  EXPECT_EQ(c.count(RGB(255, 255, 255)), 100);
  DeleteMetaFile(short_mf);
}
