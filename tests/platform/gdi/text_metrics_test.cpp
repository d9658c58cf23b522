// Font resolution, extents and metrics: Windows names land on their
// metric-compatible stand-ins, and every measure comes from the real font.

#include "text_fixture.h"

using namespace text_test;
namespace fonts = platform::fonts;

namespace {

// resolved_file gives an empty string when resolve_face fails, so an unresolved name shows up here
// as a file mismatch. base_name drops the folder, which lets the table hold wherever the fonts are
// installed.
TEST_F(TextTest, WindowsNamesResolveToTheirStandIns) {
  struct Case {
    const char* face;
    int weight;
    const char* file;  // expected file name
  };
  // Weights need not match a file exactly: 700 and 800 both give a bold file, and "Arial Black"
  // gives one even at 400. The unknown name and the empty one must still resolve, to the same file
  // as Tahoma.
  const Case cases[] = {
      {"Arial", 400, "LiberationSans-Regular.ttf"},
      {"arial", 700, "LiberationSans-Bold.ttf"},
      {"Times New Roman", 400, "LiberationSerif-Regular.ttf"},
      {"Courier New", 400, "LiberationMono-Regular.ttf"},
      {"Courier", 400, "LiberationMono-Regular.ttf"},
      {"Calibri", 400, "Carlito-Regular.ttf"},
      {"Calibri", 800, "Carlito-Bold.ttf"},
      {"MS Sans Serif", 400, "DejaVuSans.ttf"},
      {"Tahoma", 400, "DejaVuSans.ttf"},
      {"Terminal", 400, "DejaVuSans.ttf"},
      {"Arial Black", 400, "DejaVuSans-Bold.ttf"},
      {"Symbol", 400, "DejaVuSans.ttf"},
      {"No Such Face 123", 400, "DejaVuSans.ttf"},
      {"", 400, "DejaVuSans.ttf"},
  };
  for (const Case& c : cases) EXPECT_EQ(base_name(resolved_file(c.face, c.weight)), c.file) << c.face;

  // One rf serves both calls, so the last checks also show that resolve_face resets symbol_map
  // after a symbol lookup left it true.
  fonts::ResolvedFace rf;
  ASSERT_TRUE(fonts::resolve_face("Symbol", 400, false, SYMBOL_CHARSET, rf));
  EXPECT_TRUE(rf.symbol_map);
  ASSERT_TRUE(fonts::resolve_face("Arial", 400, false, ANSI_CHARSET, rf));
  EXPECT_FALSE(rf.symbol_map);
  EXPECT_FALSE(rf.synthetic_bold);
}

TEST_F(TextTest, ArialNarrowIsNarrowArial) {
  fonts::ResolvedFace rf;
  ASSERT_TRUE(fonts::resolve_face("Arial Narrow", 400, false, 0, rf));
  // The narrow face when installed, else the plain one drawn at 82 % width.
  EXPECT_TRUE(rf.family == "Liberation Sans Narrow" || (rf.family == "Liberation Sans" && rf.width_factor == 0.82))
      << rf.family;
  // extent measures with the font selected in dc_, so each use must come just before its own
  // extent.
  use("Arial", -40);
  const SIZE wide = extent("Narrow figures 0123");
  use("Arial Narrow", -40);
  const SIZE narrow = extent("Narrow figures 0123");
  EXPECT_NEAR(double(narrow.cx) / wide.cx, 0.82, 0.03);
  // The real narrow face has its own vertical metrics, a pixel apart at most.
  EXPECT_NEAR(narrow.cy, wide.cy, 1);
}

// The expected width comes from the very file the name resolves to, opened separately with
// FreeType. FtFace::width rounds each advance before adding: at 7.2 pixels a character, ten
// characters make 70, not 72. Rounding only the total would fail here.
TEST_F(TextTest, ExtentsAreFreeTypeAdvanceSums) {
  struct Case {
    const char* face;
    int height;
  };
  const Case cases[] = {{"Arial", -20}, {"Arial", -13}, {"Times New Roman", -17}, {"Calibri", -24},
                        {"Courier New", -12}, {"Tahoma", -11}};
  // The two literals must spell the same text, one in UTF-8 for GDI and one in UTF-32 for
  // FreeType. The accents check the decoding. The expected sum has no kerning, so pairs such as
  // "AV" must not be drawn closer.
  const char* text = "Zizire, l'été: 1234 WAVy";
  const std::u32string u32 = U"Zizire, l'été: 1234 WAVy";
  for (const Case& c : cases) {
    FtFace ft(resolved_file(c.face), 0);
    ASSERT_TRUE(ft.ok()) << c.face;
    use(c.face, c.height);
    const SIZE s = extent(text);
    // A negative height is the em in pixels, so -20 is measured at 20 pixels per em.
    EXPECT_EQ(s.cx, ft.width(u32, -c.height)) << c.face << " " << c.height;
    EXPECT_EQ(s.cy, metrics().tmHeight) << c.face;
  }
}

TEST_F(TextTest, CellAndCharacterHeights) {
  FtFace ft(resolved_file("Arial"), 0);
  ASSERT_TRUE(ft.ok());
  for (int h : {10, 16, 20, 33}) {
    use("Arial", h);
    const TEXTMETRICA tm = metrics();
    EXPECT_EQ(tm.tmHeight, h);  // positive height: the whole cell
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    // Internal leading is the part of the cell beyond the em. In a font with 1000 units per em and
    // 1250 units of ascent plus descent, a 20-pixel cell has a 16-pixel em and a leading of 4.
    EXPECT_EQ(tm.tmInternalLeading, h - int(std::nearbyint(ft.ppem_for_cell(h))));
    // The width uses the fractional pixels per em, not the rounded em of the leading check;
    // rounding it first could shift some advances by a pixel.
    EXPECT_EQ(extent("Hamburgefonts").cx, ft.width(U"Hamburgefonts", ft.ppem_for_cell(h)));

    use("Arial", -h);
    const TEXTMETRICA em = metrics();
    EXPECT_EQ(em.tmHeight - em.tmInternalLeading, h);  // negative height: the em
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft.face(), FT_SFNT_OS2));
    EXPECT_EQ(em.tmAscent, int(std::nearbyint(double(os2->usWinAscent) * h / ft.face()->units_per_EM)));
  }
}

TEST_F(TextTest, MetricsDescribeTheFont) {
  use("Courier New", -20, FW_BOLD);
  TEXTMETRICA tm = metrics();
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmAveCharWidth, tm.tmMaxCharWidth);  // fixed pitch
  EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  // The upper four bits hold the family and the lower ones the pitch flags, hence the mask.
  EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_MODERN);
  EXPECT_NE(tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);
  EXPECT_EQ(extent("iiii").cx, 4 * tm.tmAveCharWidth);

  use("Times New Roman", -20);
  tm = metrics();
  EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // set means variable pitch
  EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_ROMAN);
  EXPECT_EQ(tm.tmDigitizedAspectX, 96);

  // A requested average width narrows the font.
  SelectObject(dc_, font("Arial", -20, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 5));
  tm = metrics();
  EXPECT_NEAR(tm.tmAveCharWidth, 5, 1);
  // The width request squeezes the glyphs sideways only: the em keeps its 20 pixels.
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);
}

TEST_F(TextTest, TwipsMappingScalesHeightsAndExtents) {
  // MM_TWIPS at 96 dpi: 15 twips per pixel, so -240 twips is a 16-pixel em.
  use("Arial", -16);
  // The reference sizes have to be taken before the mapping mode changes, while one logical unit
  // is still one pixel.
  const SIZE px = extent("Cotation 12,5 mm");
  const TEXTMETRICA tm_px = metrics();
  ASSERT_EQ(SetMapMode(dc_, MM_TWIPS), MM_TEXT);
  use("Arial", -240);
  const SIZE tw = extent("Cotation 12,5 mm");
  // Exact equality holds because the text is laid out in whole device pixels and then converted:
  // 110 pixels give 1650 twips.
  EXPECT_EQ(tw.cx, 15 * px.cx);
  EXPECT_EQ(tw.cy, 15 * px.cy);
  const TEXTMETRICA tm = metrics();
  EXPECT_EQ(tm.tmHeight, 15 * tm_px.tmHeight);
  EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 240);
  EXPECT_EQ(tm.tmAveCharWidth, 15 * tm_px.tmAveCharWidth);

  // Anisotropic zoom 2: logical units are half pixels.
  SetMapMode(dc_, MM_ANISOTROPIC);
  // The extents count only in a mode that lets the caller set them, so SetMapMode comes first.
  SetWindowExtEx(dc_, 1, 1, nullptr);
  SetViewportExtEx(dc_, 2, 2, nullptr);
  use("Arial", -8);
  // A height of -8 at zoom 2 is again a 16-pixel em, so the device width is unchanged and only
  // halved on return. Halves round to even: 111 and 113 pixels both give 56.
  EXPECT_EQ(extent("Cotation 12,5 mm").cx, LONG(std::nearbyint(px.cx / 2.0)));
}

// Escapements are tenths of a degree, so -300 is 30 degrees clockwise. The extent is measured
// along the baseline, not as the bounding box of the turned text.
TEST_F(TextTest, RotatedTextMeasuresLikeUpright) {
  use("Arial", -20);
  const SIZE upright = extent("Rotation");
  for (int esc : {450, 900, 1800, 2700, -300}) {
    use("Arial", -20, FW_NORMAL, esc);
    const SIZE s = extent("Rotation");
    EXPECT_EQ(s.cx, upright.cx) << esc;
    EXPECT_EQ(s.cy, upright.cy) << esc;
  }
}

TEST_F(TextTest, CountsAreCharactersAndStopAtTheEnd) {
  use("Arial", -20);
  SIZE one{}, both{}, two{};
  ASSERT_TRUE(GetTextExtentPointA(dc_, "é", 1, &one));
  ASSERT_TRUE(GetTextExtentPointA(dc_, "éa", 1, &both));
  EXPECT_EQ(both.cx, one.cx);  // one character, two bytes
  ASSERT_TRUE(GetTextExtentPointA(dc_, "ab", 2, &two));
  SIZE over{};
  ASSERT_TRUE(GetTextExtentPointA(dc_, "ab", 5, &over));  // a byte count past the NUL is safe
  EXPECT_EQ(over.cx, two.cx);
  // A zero count succeeds with no width, yet still reports the full line height.
  SIZE none{};
  ASSERT_TRUE(GetTextExtentPointA(dc_, "ab", 0, &none));
  EXPECT_EQ(none.cx, 0);
  EXPECT_EQ(none.cy, metrics().tmHeight);
  // Bytes that are not UTF-8 read as Windows-1252: 0xE9 is "é".
  SIZE latin{};
  // 0xE9 would open a three-byte UTF-8 sequence, but nothing follows it, so the text is not valid
  // UTF-8 and the fallback applies.
  ASSERT_TRUE(GetTextExtentPointA(dc_, "\xE9", 1, &latin));
  EXPECT_EQ(latin.cx, one.cx);
}

TEST_F(TextTest, SymbolTextUsesTheSymbolCharacterSet) {
  SelectObject(dc_, font("Symbol", -20, FW_NORMAL, 0, 0, 0, SYMBOL_CHARSET));
  FtFace ft(resolved_file("DejaVu Sans"), 0);
  ASSERT_TRUE(ft.ok());
  // The letter is translated before the glyph lookup: "a" has to be as wide as the alpha of the
  // face that draws it.
  EXPECT_EQ(extent("a").cx, ft.advance(U'α', 20));
  EXPECT_EQ(extent("p").cx, ft.advance(U'π', 20));
  EXPECT_EQ(extent("\xA5").cx, ft.advance(U'∞', 20));  // byte 0xA5, as ANSI text gives it
  EXPECT_EQ(metrics().tmCharSet, SYMBOL_CHARSET);
  char face[LF_FACESIZE];
  EXPECT_GT(GetTextFaceA(dc_, LF_FACESIZE, face), 0);
  // The requested name is reported although DejaVu Sans draws the text, unlike the unknown face in
  // TextFaceNamesTheFace.
  EXPECT_STREQ(face, "Symbol");
}

TEST_F(TextTest, TextFaceNamesTheFace) {
  char face[LF_FACESIZE];
  use("arial", -12);
  // The returned length includes the terminating NUL: 6 for "Arial". The null buffer below asks
  // for that size alone.
  EXPECT_EQ(GetTextFaceA(dc_, LF_FACESIZE, face), int(sizeof("Arial")));
  EXPECT_STREQ(face, "Arial");
  EXPECT_EQ(GetTextFaceA(dc_, 0, nullptr), int(sizeof("Arial")));
  // Three bytes hold two letters and the NUL, and the result is the number of bytes written.
  EXPECT_EQ(GetTextFaceA(dc_, 3, face), 3);
  EXPECT_STREQ(face, "Ar");
  use("Nowhere Sans", -12);
  ASSERT_GT(GetTextFaceA(dc_, LF_FACESIZE, face), 0);
  EXPECT_STREQ(face, "DejaVu Sans");  // an unknown face reports the face that draws it
}

TEST_F(TextTest, StockFontsMeasure) {
  // Stock fonts are shared objects, so they are selected directly and kept out of fonts_, whose
  // entries TearDown deletes. The bounds are loose because the test fixes no face for them.
  for (int stock : {ANSI_VAR_FONT, SYSTEM_FONT, DEFAULT_GUI_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT}) {
    SelectObject(dc_, GetStockObject(stock));
    const SIZE s = extent("Menu");
    EXPECT_GT(s.cx, 10) << stock;
    EXPECT_GT(s.cy, 8) << stock;
  }
}

TEST_F(TextTest, BadArgumentsFail) {
  SIZE s{};
  TEXTMETRICA tm;
  // A non-null value that stands for no DC, to check that handles are looked up and not just
  // compared with null.
  HDC bogus = reinterpret_cast<HDC>(std::uintptr_t(0x7FFFFF00));
  EXPECT_FALSE(GetTextExtentPointA(nullptr, "a", 1, &s));
  EXPECT_FALSE(GetTextExtentPointA(bogus, "a", 1, &s));
  EXPECT_FALSE(GetTextExtentPointA(dc_, "a", 1, nullptr));
  EXPECT_FALSE(GetTextExtentPointA(dc_, nullptr, 1, &s));
  EXPECT_FALSE(GetTextExtentPointA(dc_, "a", -1, &s));
  EXPECT_FALSE(GetTextMetricsA(dc_, nullptr));
  EXPECT_FALSE(GetTextMetricsA(bogus, &tm));
  EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
  EXPECT_EQ(GetTextFaceA(bogus, 10, nullptr), 0);

  // A face name longer than LF_FACESIZE is cut, not overrun.
  const std::string long_name(200, 'x');
  HFONT f = CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, long_name.c_str());
  ASSERT_NE(f, nullptr);
  LOGFONTA lf;
  ASSERT_EQ(GetObjectA(f, sizeof lf, &lf), int(sizeof lf));
  // LF_FACESIZE counts the NUL, so 200 letters are cut to LF_FACESIZE - 1.
  EXPECT_EQ(std::string(lf.lfFaceName), std::string(LF_FACESIZE - 1, 'x'));
  DeleteObject(f);

  // Absurd heights are clamped, not fatal.
  use("Arial", -2000000000);
  EXPECT_TRUE(GetTextExtentPointA(dc_, "a", 1, &s));
  use("Arial", 1);
  EXPECT_TRUE(GetTextExtentPointA(dc_, "a", 1, &s));
}

}  // namespace
