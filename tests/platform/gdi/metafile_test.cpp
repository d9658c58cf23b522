// Metafiles: records written as the format defines them, playback that
// paints what direct drawing paints, and bad bytes refused.

#include <cstring>  // memcpy
#include <vector>   // metafile bytes

#include "gdi_fixture.h"
#include "platform/gdi/metafile.h"

using gdi_test::Canvas;

namespace {

// Until every GDI function hands its arguments to the recorder itself, the
// scene calls the recorder next to the GDI function; once they do, the
// recorder sees each call through the DC alone.
struct Painter {
  HDC dc;
  platform::MetafileRecorder* rec = nullptr;  // set when GDI does not record by itself

  explicit Painter(HDC d) : dc(d) {
    platform::MetafileRecorder* mf = platform::metafile_of(d);
    if (!mf) return;
    const std::size_t before = mf->recorded_bytes();
    SetBkMode(dc, OPAQUE);
    if (mf->recorded_bytes() == before) rec = mf;
  }
  template <class F, class G>
  void both(F gdi, G record) {
    if (rec) record(*rec);
    gdi();
  }
};

// One scene touching every record the program writes.
void paint_scene(HDC dc) {
  Painter p(dc);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 120, 255));
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
  p.both([&] { SetWindowOrgEx(dc, -5, -3, nullptr); }, [](auto& r) { r.SetWindowOrgEx(-5, -3); });
  p.both([&] { SelectObject(dc, pen); }, [&](auto& r) { r.SelectObject(pen); });
  p.both([&] { SelectObject(dc, brush); }, [&](auto& r) { r.SelectObject(brush); });
  p.both([&] { Rectangle(dc, 10, 10, 60, 40); }, [](auto& r) { r.Rectangle(10, 10, 60, 40); });
  p.both([&] { SetPolyFillMode(dc, WINDING); }, [](auto& r) { r.SetPolyFillMode(WINDING); });
  const POINT star[] = {{80, 10}, {95, 55}, {60, 25}, {100, 25}, {65, 55}};
  p.both([&] { Polygon(dc, star, 5); }, [&](auto& r) { r.Polygon(star, 5); });
  p.both([&] { SelectObject(dc, hatch); }, [&](auto& r) { r.SelectObject(hatch); });
  p.both([&] { Ellipse(dc, 10, 50, 50, 90); }, [](auto& r) { r.Ellipse(10, 50, 50, 90); });
  p.both([&] { RoundRect(dc, 60, 60, 110, 95, 12, 12); }, [](auto& r) { r.RoundRect(60, 60, 110, 95, 12, 12); });
  const POINT rings[] = {{120, 10}, {170, 10}, {170, 60}, {120, 60}, {130, 20}, {160, 20}, {160, 50}, {130, 50}};
  const INT counts[] = {4, 4};
  p.both([&] { SetPolyFillMode(dc, ALTERNATE); }, [](auto& r) { r.SetPolyFillMode(ALTERNATE); });
  p.both([&] { PolyPolygon(dc, rings, counts, 2); }, [&](auto& r) { r.PolyPolygon(rings, counts, 2); });
  p.both([&] { SetROP2(dc, R2_XORPEN); }, [](auto& r) { r.SetROP2(R2_XORPEN); });
  p.both([&] { MoveToEx(dc, 0, 100, nullptr); }, [](auto& r) { r.MoveToEx(0, 100); });
  p.both([&] { LineTo(dc, 180, 110); }, [](auto& r) { r.LineTo(180, 110); });
  const POINT zig[] = {{5, 115}, {30, 105}, {55, 118}, {80, 104}};
  p.both([&] { Polyline(dc, zig, 4); }, [&](auto& r) { r.Polyline(zig, 4); });
  p.both([&] { SetROP2(dc, R2_COPYPEN); }, [](auto& r) { r.SetROP2(R2_COPYPEN); });
  p.both([&] { SetPixel(dc, 3, 3, RGB(1, 2, 3)); }, [](auto& r) { r.SetPixel(3, 3, RGB(1, 2, 3)); });
  LOGFONTA lf;
  lf.lfHeight = -14;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirectA(&lf);
  p.both([&] { SelectObject(dc, font); }, [&](auto& r) { r.SelectObject(font); });
  p.both([&] { SetTextColor(dc, RGB(90, 0, 90)); }, [](auto& r) { r.SetTextColor(RGB(90, 0, 90)); });
  p.both([&] { SetBkMode(dc, TRANSPARENT); }, [](auto& r) { r.SetBkMode(TRANSPARENT); });
  p.both([&] { SetTextAlign(dc, TA_LEFT | TA_TOP); }, [](auto& r) { r.SetTextAlign(TA_LEFT | TA_TOP); });
  p.both([&] { TextOutA(dc, 120, 70, "Été", 5); }, [](auto& r) { r.TextOutA(120, 70, "Été", 5); });
  RECT box{115, 88, 175, 104};
  p.both([&] { SetBkColor(dc, RGB(255, 255, 0)); }, [](auto& r) { r.SetBkColor(RGB(255, 255, 0)); });
  p.both([&] { ExtTextOutA(dc, 118, 88, ETO_OPAQUE, &box, "Ok", 2, nullptr); },
         [&](auto& r) { r.ExtTextOutA(118, 88, ETO_OPAQUE, &box, "Ok", 2, nullptr); });
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  if (p.rec) {
    p.rec->SelectObject(GetStockObject(BLACK_PEN));
    p.rec->SelectObject(GetStockObject(WHITE_BRUSH));
    p.rec->SelectObject(GetStockObject(SYSTEM_FONT));
    for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(hatch), HGDIOBJ(font)}) p.rec->object_deleted(o);
  }
  for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(hatch), HGDIOBJ(font)}) DeleteObject(o);
}

HMETAFILE record_scene() {
  HDC mdc = CreateMetaFileA(nullptr);
  EXPECT_NE(mdc, nullptr);
  paint_scene(mdc);
  return CloseMetaFile(mdc);
}

std::vector<std::uint8_t> bits_of(HMETAFILE mf) {
  std::vector<std::uint8_t> b(GetMetaFileBitsEx(mf, 0, nullptr));
  EXPECT_EQ(GetMetaFileBitsEx(mf, UINT(b.size()), b.data()), b.size());
  return b;
}

}  // namespace

TEST(Metafile, PlaybackPaintsTheSamePixelsAsDirectDrawing) {
  Canvas direct(190, 125);
  paint_scene(direct.dc);
  HMETAFILE mf = record_scene();
  ASSERT_NE(mf, nullptr);
  Canvas played(190, 125);
  ASSERT_TRUE(PlayMetaFile(played.dc, mf));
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

TEST(Metafile, BytesFollowTheFileFormat) {
  HMETAFILE mf = record_scene();
  std::vector<std::uint8_t> b = bits_of(mf);
  ASSERT_GE(b.size(), 18u + 6u);
  auto word = [&](std::size_t at) { return WORD(b[at] | (b[at + 1] << 8)); };
  auto dword = [&](std::size_t at) { return DWORD(word(at) | (DWORD(word(at + 2)) << 16)); };
  EXPECT_EQ(word(0), 1);        // memory metafile
  EXPECT_EQ(word(2), 9);        // header words
  EXPECT_EQ(word(4), 0x0300);
  EXPECT_EQ(dword(6) * 2, b.size());
  EXPECT_EQ(word(10), 7);       // pen, two brushes, font, and the three stock objects selected back
  // Walk the records: sizes chain to the end record, none above the maximum.
  std::vector<WORD> fns;
  std::size_t at = 18;
  DWORD biggest = 0;
  while (at < b.size()) {
    const DWORD size = dword(at);
    ASSERT_GE(size, 3u);
    biggest = std::max(biggest, size);
    fns.push_back(word(at + 4));
    at += size * 2;
  }
  EXPECT_EQ(at, b.size());
  EXPECT_EQ(biggest, dword(12));
  ASSERT_FALSE(fns.empty());
  EXPECT_EQ(fns.back(), platform::META_EOF);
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
  Painter p(mdc);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  p.both([&] { SetMapMode(mdc, MM_ANISOTROPIC); }, [](auto& r) { r.SetMapMode(MM_ANISOTROPIC); });
  p.both([&] { SetWindowOrgEx(mdc, 0, 0, nullptr); }, [](auto& r) { r.SetWindowOrgEx(0, 0); });
  p.both([&] { SetWindowExtEx(mdc, 1000, 1000, nullptr); }, [](auto& r) { r.SetWindowExtEx(1000, 1000); });
  p.both([&] { SelectObject(mdc, red); }, [&](auto& r) { r.SelectObject(red); });
  p.both([&] { SelectObject(mdc, GetStockObject(NULL_PEN)); }, [&](auto& r) { r.SelectObject(GetStockObject(NULL_PEN)); });
  p.both([&] { Rectangle(mdc, 0, 0, 501, 501); }, [](auto& r) { r.Rectangle(0, 0, 501, 501); });
  HMETAFILE mf = CloseMetaFile(mdc);
  DeleteObject(red);
  Canvas c(100, 100);
  SetMapMode(c.dc, MM_ANISOTROPIC);
  SetViewportExtEx(c.dc, 100, 100, nullptr);
  ASSERT_TRUE(PlayMetaFile(c.dc, mf));
  EXPECT_EQ(c.at(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(c.at(70, 70), RGB(255, 255, 255));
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
  ASSERT_NE(short_mf, nullptr);
  EXPECT_TRUE(PlayMetaFile(c.dc, short_mf));
  EXPECT_EQ(c.count(RGB(255, 255, 255)), 100);
  DeleteMetaFile(short_mf);
}
