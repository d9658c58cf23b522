// Text: family metrics, the MeasureString rule (exact advances plus 1/6 em
// of padding on each side, line spacing per line), wrapping, alignment,
// grid fitting, fonts from GDI, and DrawString's ink and clipping.

#include "gdiplus_fixture.h"

#include <cmath>  // round

using namespace gp_test;

namespace {

// Liberation Sans, Arial's stand-in, has Arial's metrics (design units).
constexpr double kUnitsPerEm = 2048;
constexpr double kLineSpacing = 2355;
constexpr double kAdvanceA = 1366;
constexpr double kAdvanceI = 455;

struct TextCanvas {
  std::unique_ptr<Bitmap> bmp = canvas(240, 80);
  Graphics g{bmp.get()};
  FontFamily arial{"Arial"};
  TextCanvas() { g.SetTextRenderingHint(TextRenderingHintAntiAlias); }
  RectF measure(const char* text, const Font& f, const StringFormat* fmt = nullptr) {
    RectF r;
    EXPECT_EQ(g.MeasureString(text, -1, &f, PointF(0, 0), fmt, &r), Ok);
    return r;
  }
};

}  // namespace

TEST(Text, FamiliesCarryTheirDesignMetrics) {
  FontFamily arial("Arial");
  ASSERT_TRUE(arial.IsAvailable());
  EXPECT_EQ(arial.GetEmHeight(FontStyleRegular), 2048u);
  EXPECT_EQ(arial.GetCellAscent(FontStyleRegular), 1854u);
  EXPECT_EQ(arial.GetCellDescent(FontStyleRegular), 434u);
  EXPECT_EQ(arial.GetLineSpacing(FontStyleRegular), 2355u);
  EXPECT_EQ(arial.GetFamilyName(), "Arial");
  // An unknown name falls back to the default face, as GDI fonts do.
  FontFamily odd("No Such Face");
  EXPECT_TRUE(odd.IsAvailable());
  EXPECT_GT(odd.GetLineSpacing(FontStyleRegular), 0u);
  FontFamily none("");
  EXPECT_FALSE(none.IsAvailable());
  EXPECT_EQ(none.GetLastStatus(), FontFamilyNotFound);
}

TEST(Text, MeasureStringIsAdvancesPlusPaddingTimesLines) {
  TextCanvas t;
  for (REAL em : {10.0f, 17.5f, 105.0f}) {
    Font f(&t.arial, em, FontStyleRegular, UnitPixel);
    const RectF a = t.measure("A", f);
    EXPECT_NEAR(a.Width, em * kAdvanceA / kUnitsPerEm + em / 3, 1e-3) << em;
    EXPECT_NEAR(a.Height, em * kLineSpacing / kUnitsPerEm, 1e-3) << em;
    // Without padding: the advance alone.
    const RectF typo = t.measure("A", f, StringFormat::GenericTypographic());
    EXPECT_NEAR(typo.Width, em * kAdvanceA / kUnitsPerEm, 1e-3) << em;
    // Two lines, the widest one decides.
    const RectF two = t.measure("AA\nA", f);
    EXPECT_NEAR(two.Width, 2 * em * kAdvanceA / kUnitsPerEm + em / 3, 1e-3);
    EXPECT_NEAR(two.Height, 2 * em * kLineSpacing / kUnitsPerEm, 1e-3);
  }
  // Points convert with the device resolution (96 dpi): 12 pt = 16 px.
  Font pt(&t.arial, 12, FontStyleRegular, UnitPoint);
  EXPECT_NEAR(t.measure("A", pt).Height, 16 * kLineSpacing / kUnitsPerEm, 1e-3);
  // Trailing spaces count only when asked; an empty text measures nothing.
  Font f(&t.arial, 20, FontStyleRegular, UnitPixel);
  EXPECT_NEAR(t.measure("A  ", f).Width, t.measure("A", f).Width, 1e-4);
  StringFormat trailing(StringFormatFlagsMeasureTrailingSpaces);
  EXPECT_GT(t.measure("A  ", f, &trailing).Width, t.measure("A", f).Width + 5);
  const RectF empty = t.measure("", f);
  EXPECT_EQ(empty.Width, 0);
  EXPECT_EQ(empty.Height, 0);
}

TEST(Text, GridFittedHintsRoundEachAdvance) {
  TextCanvas t;
  Font f(&t.arial, 10, FontStyleRegular, UnitPixel);
  const double exact = 4 * 10 * kAdvanceI / kUnitsPerEm;  // 2.22 px per "i"
  EXPECT_NEAR(t.measure("iiii", f, StringFormat::GenericTypographic()).Width, exact, 1e-3);
  t.g.SetTextRenderingHint(TextRenderingHintSystemDefault);
  EXPECT_NEAR(t.measure("iiii", f, StringFormat::GenericTypographic()).Width, 4 * 2.0, 1e-3);
  // Rounded in device pixels: 6.66 device pixels at scale 3 become 7.
  t.g.ScaleTransform(3, 3);
  EXPECT_NEAR(t.measure("iiii", f, StringFormat::GenericTypographic()).Width, 4 * 7 / 3.0, 1e-3);
}

TEST(Text, WrappingAlignmentAndFittedCharacters) {
  TextCanvas t;
  Font f(&t.arial, 20, FontStyleRegular, UnitPixel);
  const double line = 20 * kLineSpacing / kUnitsPerEm;
  const RectF one = t.measure("Bonjour le", f);
  RectF box;
  INT fitted = 0, lines = 0;
  // Room for "Bonjour le" but not for "Bonjour le monde".
  const RectF layout(5, 7, one.Width + 2, 200);
  ASSERT_EQ(t.g.MeasureString("Bonjour le monde", -1, &f, layout, nullptr, &box, &fitted, &lines), Ok);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(fitted, 16);
  EXPECT_NEAR(box.Height, 2 * line, 1e-3);
  EXPECT_NEAR(box.Width, one.Width, 1e-3);
  EXPECT_EQ(box.X, 5);
  EXPECT_EQ(box.Y, 7);

  // Only lines that start inside the height show; LineLimit keeps whole ones.
  const RectF low(0, 0, one.Width + 2, REAL(1.5 * line));
  t.g.MeasureString("Bonjour le monde", -1, &f, low, nullptr, &box, &fitted, &lines);
  EXPECT_EQ(lines, 2);
  StringFormat whole(StringFormatFlagsLineLimit);
  t.g.MeasureString("Bonjour le monde", -1, &f, low, &whole, &box, &fitted, &lines);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(fitted, 11);  // "Bonjour le " with the space eaten by the break

  // Centre and far alignment, in a box and around a point.
  StringFormat centre;
  centre.SetAlignment(StringAlignmentCenter);
  centre.SetLineAlignment(StringAlignmentCenter);
  t.g.MeasureString("A", -1, &f, RectF(0, 0, 100, 50), &centre, &box);
  EXPECT_NEAR(box.X + box.Width / 2, 50, 1e-3);
  EXPECT_NEAR(box.Y + box.Height / 2, 25, 1e-3);
  StringFormat far;
  far.SetAlignment(StringAlignmentFar);
  t.g.MeasureString("A", -1, &f, PointF(100, 0), &far, &box);
  EXPECT_NEAR(box.X + box.Width, 100, 1e-3);
}

TEST(Text, FormatsTrimAndHidePrefixes) {
  TextCanvas t;
  Font f(&t.arial, 20, FontStyleRegular, UnitPixel);
  StringFormat hide;
  hide.SetHotkeyPrefix(HotkeyPrefixHide);
  EXPECT_NEAR(t.measure("&Fichier", f, &hide).Width, t.measure("Fichier", f).Width, 1e-4);
  EXPECT_NEAR(t.measure("A&&B", f, &hide).Width, t.measure("A&B", f).Width, 1e-4);

  StringFormat ellipsis(StringFormatFlagsNoWrap);
  ellipsis.SetTrimming(StringTrimmingEllipsisCharacter);
  RectF box;
  t.g.MeasureString("Une phrase bien trop longue", -1, &f, RectF(0, 0, 80, 30), &ellipsis, &box);
  EXPECT_LE(box.Width, 80.001);
  EXPECT_GT(box.Width, 40);
}

TEST(Text, Windows1252BytesAndLengths) {
  TextCanvas t;
  Font f(&t.arial, 20, FontStyleRegular, UnitPixel);
  // A stray byte reads as Windows-1252: 0xE9 is "é".
  EXPECT_NEAR(t.measure("caf\xE9", f).Width, t.measure("caf\xC3\xA9", f).Width, 1e-4);
  RectF a, b;
  t.g.MeasureString("AAAA", 2, &f, PointF(0, 0), &a);
  t.g.MeasureString("AA", -1, &f, PointF(0, 0), &b);
  EXPECT_EQ(a.Width, b.Width);
  EXPECT_EQ(t.g.MeasureString(nullptr, -1, &f, PointF(0, 0), &a), InvalidParameter);
  EXPECT_EQ(t.g.MeasureString("A", -1, nullptr, PointF(0, 0), &a), InvalidParameter);
}

TEST(Text, FontsFromGdiAndUnits) {
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT em = CreateFontA(-20, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  Font a(dc, em);
  EXPECT_EQ(a.GetUnit(), UnitPixel);
  EXPECT_FLOAT_EQ(a.GetSize(), 20);
  EXPECT_EQ(a.GetStyle(), FontStyleBold | FontStyleItalic);
  HFONT cell = CreateFontA(2288, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  Font c(dc, cell);
  EXPECT_NEAR(c.GetSize(), 2048, 1e-2);  // a cell height converts to the em
  HGDIOBJ old = SelectObject(dc, em);
  Font selected(dc);
  EXPECT_FLOAT_EQ(selected.GetSize(), 20);
  SelectObject(dc, old);
  DeleteObject(em);
  DeleteObject(cell);
  DeleteDC(dc);

  TextCanvas t;
  Font f(&t.arial, 10, FontStyleRegular, UnitPixel);
  EXPECT_NEAR(f.GetHeight(&t.g), 10 * kLineSpacing / kUnitsPerEm, 1e-4);
  Font points(&t.arial, 72, FontStyleRegular, UnitPoint);
  EXPECT_NEAR(points.GetHeight(REAL(96)), 96 * kLineSpacing / kUnitsPerEm, 1e-3);
}

TEST(Text, DrawStringInkStaysInItsMeasureAndClip) {
  TextCanvas t;
  Font f(&t.arial, 24, FontStyleRegular, UnitPixel);
  SolidBrush black{Color(kBlack)};
  t.g.DrawString("Wég", -1, &f, PointF(10, 10), &black);
  RectF m;
  t.g.MeasureString("Wég", -1, &f, PointF(10, 10), &m);
  const Rect ink = ink_box(*t.bmp, kWhite);
  ASSERT_GT(ink.Width, 0);
  EXPECT_GE(ink.X, int(m.X));
  EXPECT_LE(ink.GetRight(), int(std::ceil(m.X + m.Width)));
  EXPECT_GE(ink.Y, int(m.Y));
  EXPECT_LE(ink.GetBottom(), int(std::ceil(m.Y + m.Height)));
  // The padding: the "W" starts about em / 6 after the origin.
  EXPECT_NEAR(ink.X, 10 + 24 / 6.0, 1.5);

  // A layout rectangle clips unless NoClip is set.
  auto clipped = canvas(100, 40);
  Graphics g(clipped.get());
  g.DrawString("WWWWWWWW", -1, &f, RectF(0, 0, 30, 30), nullptr, &black);
  EXPECT_LE(ink_box(*clipped, kWhite).GetRight(), 30);
  StringFormat no_clip(StringFormatFlagsNoClip | StringFormatFlagsNoWrap);
  no_clip.SetTrimming(StringTrimmingNone);
  g.DrawString("WWWWWWWW", -1, &f, RectF(0, 0, 30, 30), &no_clip, &black);
  EXPECT_GT(ink_box(*clipped, kWhite).GetRight(), 60);
}

TEST(Text, AddStringMakesGlyphOutlines) {
  FontFamily arial("Arial");
  GraphicsPath p;
  ASSERT_EQ(p.AddString("O", -1, &arial, FontStyleRegular, 100, PointF(0, 0), StringFormat::GenericTypographic()), Ok);
  EXPECT_GT(p.GetPointCount(), 8);
  // Two contours: the ring of the "O" is inside, its hole is not.
  RectF b;
  p.GetBounds(&b);
  EXPECT_TRUE(p.IsVisible(b.X + 3, b.Y + b.Height / 2));
  EXPECT_FALSE(p.IsVisible(b.X + b.Width / 2, b.Y + b.Height / 2));
  EXPECT_NEAR(b.Y + b.Height, 100 * 1854 / kUnitsPerEm, 2.0);  // sits on the baseline
}
