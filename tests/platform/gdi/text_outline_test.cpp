// Glyph outlines (GetGlyphOutline) and font enumeration (EnumFonts).

#include <cstring>
#include <set>

#include "text_fixture.h"

using namespace text_test;

namespace {

// Sets the whole part of both diagonal terms to n: 1 keeps the size, 20 enlarges it twenty times.
MAT2 scale_mat(int n) {
  MAT2 m;
  m.eM11.value = SHORT(n);
  m.eM22.value = SHORT(n);
  return m;
}

// Joins a FIXED into one signed 16.16 number, so 65536 is one unit. Value 1 with fract 0x8000
// gives 98304, or 1.5; value -1 with the same fract gives -32768, or -0.5. Going through unsigned
// types keeps the sign bits out of the fraction and the shift well defined.
std::int32_t fx(const FIXED& f) { return std::int32_t(std::uint32_t(std::uint16_t(f.value)) << 16 | f.fract); }

// The start point stands apart because the buffer keeps it in the contour's header; the first
// record continues from it, and each later one from the last point before it.
struct Contour {
  POINTFX start;
  std::vector<std::pair<WORD, std::vector<POINTFX>>> records;
};

// Walks a GGO buffer as the program does; fails the test on a bad layout.
std::vector<Contour> parse(const std::vector<std::uint8_t>& buf) {
  std::vector<Contour> out;
  std::size_t at = 0;
  while (at < buf.size()) {
    TTPOLYGONHEADER h;
    EXPECT_LE(at + sizeof h, buf.size());
    // EXPECT_LE only records a failure and carries on, so the explicit break is what prevents a
    // read past the buffer.
    if (at + sizeof h > buf.size()) break;
    // Copied out because a byte buffer promises no alignment for the structure.
    std::memcpy(&h, buf.data() + at, sizeof h);
    EXPECT_EQ(h.dwType, TT_POLYGON_TYPE);
    EXPECT_LE(at + h.cb, buf.size());
    // cb is the size of the whole contour, header included. A value below the header size, such as
    // 0, would keep the outer loop from advancing properly.
    if (h.cb < sizeof h || at + h.cb > buf.size()) break;
    Contour c;
    c.start = h.pfxStart;
    std::size_t p = at + sizeof h;
    while (p < at + h.cb) {
      WORD type = 0, count = 0;
      std::memcpy(&type, buf.data() + p, 2);
      std::memcpy(&count, buf.data() + p + 2, 2);
      std::vector<POINTFX> pts(count);
      // A record is two WORDs, type and count, then 8 bytes a point: 3 points take 4 + 24 = 28
      // bytes.
      EXPECT_LE(p + 4 + 8 * std::size_t(count), at + h.cb);
      // Leaves without the contour being read, so the result holds complete contours only.
      if (p + 4 + 8 * std::size_t(count) > at + h.cb) return out;
      std::memcpy(pts.data(), buf.data() + p + 4, 8 * std::size_t(count));
      c.records.emplace_back(type, pts);
      p += 4 + 8 * std::size_t(count);
    }
    out.push_back(c);
    at += h.cb;
  }
  return out;
}

// Asks for the size with no buffer, then fetches into one of exactly that size; both calls must
// agree. A blank glyph or an error gives an empty vector, which parse turns into no contours.
std::vector<std::uint8_t> outline(HDC dc, UINT ch, UINT format, const MAT2& m, GLYPHMETRICS* gm = nullptr) {
  GLYPHMETRICS local;
  if (!gm) gm = &local;
  const DWORD size = GetGlyphOutlineA(dc, ch, format, gm, 0, nullptr, &m);
  EXPECT_NE(size, GDI_ERROR);
  if (size == GDI_ERROR || size == 0) return {};
  std::vector<std::uint8_t> buf(size);
  EXPECT_EQ(GetGlyphOutlineA(dc, ch, format, gm, size, buf.data(), &m), size);
  return buf;
}

TEST_F(TextTest, GlyphOutlineOfOHasTwoClosedQuadraticContours) {
  use("Arial", 12);  // as the glyph conversion asks: a 12-unit cell
  GLYPHMETRICS gm;
  const std::vector<std::uint8_t> buf = outline(dc_, 'O', GGO_NATIVE, scale_mat(1), &gm);
  const std::vector<Contour> contours = parse(buf);
  ASSERT_EQ(contours.size(), 2u);
  for (const Contour& c : contours) {
    ASSERT_FALSE(c.records.empty());
    bool curved = false;
    for (const auto& [type, pts] : c.records) {
      EXPECT_TRUE(type == TT_PRIM_LINE || type == TT_PRIM_QSPLINE) << type;
      EXPECT_FALSE(pts.empty());
      if (type == TT_PRIM_QSPLINE) {
        EXPECT_GE(pts.size(), 2u);  // control points, then an on-curve end
        curved = true;
      }
      for (const POINTFX& p : pts) {  // y up, inside the black box
        // One unit of slack on each side, as the box is in whole units and the points are
        // fractional. The origin is the box's top left with y up: a top of 9 and a height of 9
        // allow y from -1 to 10.
        EXPECT_GE(fx(p.x), (gm.gmptGlyphOrigin.x - 1) * 65536);
        EXPECT_LE(fx(p.x), (gm.gmptGlyphOrigin.x + LONG(gm.gmBlackBoxX) + 1) * 65536);
        EXPECT_LE(fx(p.y), (gm.gmptGlyphOrigin.y + 1) * 65536);
        EXPECT_GE(fx(p.y), (gm.gmptGlyphOrigin.y - LONG(gm.gmBlackBoxY) - 1) * 65536);
      }
    }
    EXPECT_TRUE(curved);
    const POINTFX& last = c.records.back().second.back();  // each contour comes back to its start
    EXPECT_EQ(fx(last.x), fx(c.start.x));
    EXPECT_EQ(fx(last.y), fx(c.start.y));
  }
  // Letters stand on the baseline and rise by about the cap height.
  EXPECT_GT(gm.gmptGlyphOrigin.y, 6);
  // The box must reach down to the baseline, or below it where a round letter overshoots.
  EXPECT_LE(gm.gmptGlyphOrigin.y - LONG(gm.gmBlackBoxY), 0);
  EXPECT_EQ(gm.gmCellIncX, SHORT(extent("O").cx));
  EXPECT_EQ(gm.gmCellIncY, 0);
}

TEST_F(TextTest, GlyphOutlineHonoursTheMatrix) {
  use("Arial", 12);
  const std::vector<Contour> one = parse(outline(dc_, 'e', GGO_NATIVE, scale_mat(1)));
  const std::vector<Contour> twenty = parse(outline(dc_, 'e', GGO_NATIVE, scale_mat(20)));
  ASSERT_EQ(one.size(), twenty.size());
  ASSERT_FALSE(one.empty());
  for (std::size_t i = 0; i < one.size(); ++i) {
    // The tolerance is in 1/65536 of a unit. Rounding the small outline by half such a step
    // becomes 10 steps after multiplying by 20, and 16 leaves a margin. Points snapped to whole
    // units before scaling would miss it by far.
    EXPECT_NEAR(fx(twenty[i].start.x), 20.0 * fx(one[i].start.x), 16);
    EXPECT_NEAR(fx(twenty[i].start.y), 20.0 * fx(one[i].start.y), 16);
    ASSERT_EQ(one[i].records.size(), twenty[i].records.size());
  }
  // A mirror in y turns the glyph upside down.
  MAT2 flip = scale_mat(1);
  flip.eM22.value = -1;
  const std::vector<Contour> flipped = parse(outline(dc_, 'e', GGO_NATIVE, flip));
  ASSERT_EQ(flipped.size(), one.size());
  EXPECT_EQ(fx(flipped[0].start.y), -fx(one[0].start.y));
}

TEST_F(TextTest, GlyphOutlineFormatsAndErrors) {
  use("Arial", 12);
  const MAT2 id = scale_mat(1);
  GLYPHMETRICS gm;
  // A blank has no outline: size 0, but metrics.
  EXPECT_EQ(GetGlyphOutlineA(dc_, ' ', GGO_NATIVE, &gm, 0, nullptr, &id), 0u);
  EXPECT_EQ(gm.gmCellIncX, SHORT(extent(" ").cx));
  EXPECT_NE(GetGlyphOutlineA(dc_, 'A', GGO_METRICS, &gm, 0, nullptr, &id), GDI_ERROR);
  EXPECT_GT(gm.gmBlackBoxX, 4u);

  // Bezier form: lines and cubic records of whole segments only.
  for (const Contour& c : parse(outline(dc_, 'S', GGO_BEZIER, id)))
    for (const auto& [type, pts] : c.records) {
      EXPECT_TRUE(type == TT_PRIM_LINE || type == TT_PRIM_CSPLINE);
      // Each cubic segment adds two control points and an end point, so two segments make 6
      // points.
      if (type == TT_PRIM_CSPLINE) {
        EXPECT_EQ(pts.size() % 3, 0u);
      }
    }

  // Bitmap form: rows padded to 4 bytes, as many as the black box is high.
  const DWORD bits = GetGlyphOutlineA(dc_, 'H', GGO_BITMAP, &gm, 0, nullptr, &id);
  // One bit a pixel, rounded up to 32-bit rows: a box 9 wide takes 4 bytes a row, one 33 wide
  // takes 8.
  EXPECT_EQ(bits, ((gm.gmBlackBoxX + 31) / 32) * 4 * gm.gmBlackBoxY);

  // Eight bytes cannot hold even one contour header, so the call must fail instead of returning
  // part of the outline.
  std::vector<std::uint8_t> small(8);
  EXPECT_EQ(GetGlyphOutlineA(dc_, 'O', GGO_NATIVE, &gm, DWORD(small.size()), small.data(), &id), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(dc_, 'O', GGO_NATIVE, &gm, 0, nullptr, nullptr), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(nullptr, 'O', GGO_NATIVE, &gm, 0, nullptr, &id), GDI_ERROR);
  EXPECT_EQ(GetGlyphOutlineA(dc_, 'O', 77, &gm, 0, nullptr, &id), GDI_ERROR);
  // With GGO_GLYPH_INDEX the number is a glyph index, not a character, and this one lies far
  // beyond the glyphs of a font.
  EXPECT_EQ(GetGlyphOutlineA(dc_, 0x7FFFFFFF, GGO_NATIVE | GGO_GLYPH_INDEX, &gm, 0, nullptr, &id), GDI_ERROR);
}

TEST_F(TextTest, CubicFacesGiveCubicRecords) {
  // An OpenType face with PostScript outlines, when one is installed.
  const std::string file = resolved_file("Nimbus Sans");
  // An absent face still resolves to a fallback file, so the extension decides whether to skip.
  // The length test comes first because size() - 4 would wrap around on a shorter name.
  if (file.size() < 4 || file.substr(file.size() - 4) != ".otf") GTEST_SKIP() << "no CFF face installed";
  use("Nimbus Sans", 12);
  const std::vector<Contour> contours = parse(outline(dc_, 'O', GGO_NATIVE, scale_mat(1)));
  ASSERT_EQ(contours.size(), 2u);
  bool cubic = false;
  for (const Contour& c : contours)
    for (const auto& [type, pts] : c.records)
      if (type == TT_PRIM_CSPLINE) {
        cubic = true;
        EXPECT_EQ(pts.size() % 3, 0u);
      }
  EXPECT_TRUE(cubic);
}

// Three parallel lists, one entry in each for every callback; index i is the same font in all of
// them. A negative stop_after lets the enumeration run to its end.
struct Seen {
  std::vector<std::string> names;
  std::vector<DWORD> types;
  std::vector<LOGFONTA> logfonts;
  int stop_after = -1;
};

// The Seen object travels through the LPARAM. Returning 0 stops the enumeration; 7 is just a
// recognisable non-zero value, which the caller can look for in the final result. With stop_after
// 2, the first call returns 7 and the second 0.
int collect(const LOGFONTA* lf, const TEXTMETRICA* tm, DWORD type, LPARAM data) {
  auto* seen = reinterpret_cast<Seen*>(data);
  seen->names.push_back(lf->lfFaceName);
  seen->types.push_back(type);
  seen->logfonts.push_back(*lf);
  EXPECT_GT(tm->tmHeight, 0);
  return seen->stop_after >= 0 && int(seen->names.size()) >= seen->stop_after ? 0 : 7;
}

TEST_F(TextTest, EnumFontsFindsArialAsTrueType) {
  Seen arial;
  EXPECT_EQ(EnumFontsA(dc_, "Arial", collect, reinterpret_cast<LPARAM>(&arial)), 7);
  ASSERT_FALSE(arial.names.empty());
  bool bold = false;
  for (std::size_t i = 0; i < arial.names.size(); ++i) {
    EXPECT_EQ(arial.names[i], "Arial");
    EXPECT_EQ(arial.types[i], TRUETYPE_FONTTYPE);
    bold |= arial.logfonts[i].lfWeight == FW_BOLD;
  }
  EXPECT_TRUE(bold);  // every style of the face is listed

  Seen none;
  // With no match the callback does not run, so the result is 1 and not the callback's 7.
  EXPECT_EQ(EnumFontsA(dc_, "No Such Face 123", collect, reinterpret_cast<LPARAM>(&none)), 1);
  EXPECT_TRUE(none.names.empty());
}

TEST_F(TextTest, EnumFontsListsEveryFamilyOnce) {
  Seen all;
  EnumFontsA(dc_, nullptr, collect, reinterpret_cast<LPARAM>(&all));
  const std::set<std::string> names(all.names.begin(), all.names.end());
  // The set drops repeats, so equal sizes mean that no name came twice.
  EXPECT_EQ(names.size(), all.names.size());
  for (const char* n : {"Arial", "Times New Roman", "Courier New", "Calibri", "Symbol", "Tahoma", "Liberation Sans",
                        "DejaVu Sans", "Carlito"})
    EXPECT_TRUE(names.count(n)) << n;
  for (std::size_t i = 0; i < all.names.size(); ++i) {
    if (all.names[i] == "Symbol") {
      EXPECT_EQ(all.logfonts[i].lfCharSet, SYMBOL_CHARSET);
    }
    if (all.names[i] == "MS Sans Serif") {
      EXPECT_EQ(all.types[i], RASTER_FONTTYPE);  // not in TrueType lists
    }
    if (all.names[i] == "Liberation Sans") {
      EXPECT_EQ(all.types[i], TRUETYPE_FONTTYPE);
    }
  }

  Seen two;
  two.stop_after = 2;
  // The enumeration passes on the 0 of the callback that stopped it.
  EXPECT_EQ(EnumFontFamiliesA(dc_, nullptr, collect, reinterpret_cast<LPARAM>(&two)), 0);
  EXPECT_EQ(two.names.size(), 2u);

  EXPECT_EQ(EnumFontsA(dc_, nullptr, nullptr, 0), 0);
  EXPECT_EQ(EnumFontsA(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&two)), 0);
}

TEST_F(TextTest, EnumeratedFontsCanBeCreated) {
  Seen all;
  EnumFontsA(dc_, "Times New Roman", collect, reinterpret_cast<LPARAM>(&all));
  ASSERT_FALSE(all.logfonts.empty());
  // An enumerated LOGFONT must work unchanged as a request: its positive height is the cell height
  // and its width the average width, so both come back in the metrics.
  HFONT f = CreateFontIndirectA(&all.logfonts[0]);
  // Handing the font to fonts_ leaves its deletion to TearDown, which first selects a stock font
  // in its place.
  fonts_.push_back(f);
  SelectObject(dc_, f);
  const TEXTMETRICA tm = metrics();
  EXPECT_EQ(tm.tmHeight, all.logfonts[0].lfHeight);
  EXPECT_EQ(tm.tmAveCharWidth, all.logfonts[0].lfWidth);
}

}  // namespace
