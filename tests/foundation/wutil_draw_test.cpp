// The shared painting primitives: marks, blits with a transparent colour,
// highlighted texts, the rectangle tests and the remarkable angles.

#include <algorithm>  // min
#include <cstring>
#include <string>

#include "desk_fixture.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/wutil_draw.h"
#include "foundation/wutil_fonts.h"
#include "platform/vcl/graphics.h"
#include "shell/wmain.h"  // interface_sombre

namespace {

// Checks the painting helpers by drawing on small canvases and reading single pixels back, both
// inside the expected area and just outside it. Text tests select their own font and put the
// former one back before deleting it, because a GDI object must not be deleted while a context
// holds it. Two global switches steer the highlighting helpers, and the fixture resets them after
// each test. The rectangle and angle tests compare plain values and need no fixture.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class Painting : public DeskTest {
 protected:
  // The switches outlive a test, so they are reset here, where a test that stopped at a failed
  // assertion also passes.
  void TearDown() override {
    figures_en_couleur = true;
    interface_sombre = false;
    DeskTest::TearDown();
  }
};

// A 3 x 2 source bitmap: black, red, black / green, black, blue.
struct Source {
  DeskCanvas c{3, 2};
  // Paints the pixels through the canvas, then takes the bitmap out of its context. GDI allows a
  // bitmap in only one memory context at a time, and the helpers under test must select it into
  // their own.
  Source() {
    c.set(0, 0, kBlack);
    c.set(1, 0, RGB(255, 0, 0));
    c.set(2, 0, kBlack);
    c.set(0, 1, RGB(0, 255, 0));
    c.set(1, 1, kBlack);
    c.set(2, 1, RGB(0, 0, 255));
    SelectObject(c.dc, c.old);  // free for another context
  }
  // Runs before the canvas member is destroyed: the bitmap goes back into its context and the
  // displaced object back into old, as they were before the constructor released them.
  ~Source() { c.old = SelectObject(c.dc, c.bmp); }
};

TEST_F(Painting, PutAndRozoSkipsTheTransparentColour) {
  Source src;
  // The background (9, 9, 9) occurs nowhere in the source, so a skipped pixel cannot be mistaken
  // for a copied one.
  DeskCanvas target(5, 4, RGB(9, 9, 9));
  put_and_rozo(target.dc, src.c.bmp, 1, 1, false, kBlack);
  EXPECT_EQ(target.at(1, 1), RGB(9, 9, 9));
  // Drawn at (1, 1), the red source pixel (1, 0) lands on (2, 1).
  EXPECT_EQ(target.at(2, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.at(3, 1), RGB(9, 9, 9));
  EXPECT_EQ(target.at(1, 2), RGB(0, 255, 0));
  EXPECT_EQ(target.at(2, 2), RGB(9, 9, 9));
  EXPECT_EQ(target.at(3, 2), RGB(0, 0, 255));

  DeskCanvas copy(5, 4, RGB(9, 9, 9));
  // With this constant no colour is transparent, so black is copied as well.
  put_and_rozo(copy.dc, src.c.bmp, 0, 0, false, kPasDeCouleurTransparente);
  EXPECT_EQ(copy.at(0, 0), kBlack);
  EXPECT_EQ(copy.at(2, 1), RGB(0, 0, 255));
  EXPECT_EQ(copy.at(3, 0), RGB(9, 9, 9));
}

TEST_F(Painting, PutAndRozoDoubled) {
  Source src;
  DeskCanvas target(8, 6, RGB(9, 9, 9));
  // Source pixel (x, y) fills a 2 x 2 block from (1 + 2x, 1 + 2y). Red (1, 0) covers columns 3 and
  // 4 of rows 1 and 2; blue (2, 1) covers columns 5 and 6 of rows 3 and 4.
  put_and_rozo(target.dc, src.c.bmp, 1, 1, true, kBlack);
  EXPECT_EQ(target.at(1, 1), kBlack);  // doubled copies every pixel
  EXPECT_EQ(target.at(3, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.at(4, 2), RGB(255, 0, 0));
  EXPECT_EQ(target.at(6, 4), RGB(0, 0, 255));
  EXPECT_EQ(target.at(7, 5), RGB(9, 9, 9));
}

TEST_F(Painting, ExceptColourReplacesOrSkips) {
  Source src;
  DeskCanvas replaced(3, 2, RGB(9, 9, 9));
  showbitmap_except_color(replaced.dc, src.c.bmp, 0, 0, kBlack, static_cast<std::int32_t>(RGB(1, 2, 3)));
  EXPECT_EQ(replaced.at(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(replaced.at(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(replaced.at(1, 0), RGB(255, 0, 0));
  DeskCanvas skipped(3, 2, RGB(9, 9, 9));
  // A negative replacement means skip. The parameter is signed, and a COLORREF made by RGB is
  // never negative, so no real colour is lost to this meaning.
  showbitmap_except_color(skipped.dc, src.c.bmp, 0, 0, kBlack, -1);
  EXPECT_EQ(skipped.at(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(skipped.at(2, 1), RGB(0, 0, 255));
}

TEST_F(Painting, StretchAndShowAtPosition) {
  Source src;
  DeskCanvas target(7, 5);
  // From 3 x 2 to 6 x 4 each source pixel becomes a 2 x 2 block: red starts at (2, 0) and blue
  // ends at (5, 3). The canvas is one pixel larger each way to catch overdrawing.
  loadandstretch(target.dc, src.c.bmp, 0, 0, 6, 4);
  EXPECT_EQ(target.at(2, 0), RGB(255, 0, 0));
  EXPECT_EQ(target.at(5, 3), RGB(0, 0, 255));
  EXPECT_EQ(target.at(6, 4), kWhite);
  DeskCanvas shown(5, 4);
  showbitmapposit(shown.dc, src.c.bmp, 2, 2);
  EXPECT_EQ(shown.at(3, 2), RGB(255, 0, 0));
  EXPECT_EQ(shown.at(1, 2), kWhite);
  // Takes no position and draws at the origin, so the green source pixel (0, 1) keeps its
  // coordinates.
  loadandshow(shown.dc, src.c.bmp);
  EXPECT_EQ(shown.at(0, 1), RGB(0, 255, 0));
}

TEST_F(Painting, FourSailsAndPlus) {
  DeskCanvas canvas(21, 21);
  // A null pen hides the strokes of the plus and the outlines, leaving the filled sails to be
  // checked alone.
  HGDIOBJ old_pen = SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  dessine_un_plus(canvas.dc, 10, 10, 4, static_cast<std::int32_t>(RGB(255, 0, 0)));
  SelectObject(canvas.dc, old_pen);
  // d = 2: the sails sit at (8, 8), (12, 8), (8, 12), (12, 12) and point outward.
  EXPECT_EQ(canvas.at(13, 13), RGB(255, 0, 0));
  EXPECT_EQ(canvas.at(7, 7), RGB(255, 0, 0));
  EXPECT_EQ(canvas.at(13, 7), RGB(255, 0, 0));
  EXPECT_EQ(canvas.at(7, 13), RGB(255, 0, 0));
  EXPECT_EQ(canvas.at(10, 10), kWhite);  // the centre is between the sails (null pen: no plus)
  EXPECT_EQ(canvas.at(18, 18), kWhite);

  DeskCanvas plus(21, 21);
  dessine_un_plus(plus.dc, 10, 10, 4, -1);
  EXPECT_EQ(plus.at(7, 10), kBlack);
  EXPECT_EQ(plus.at(10, 7), kBlack);
  EXPECT_EQ(plus.at(7, 7), kWhite);  // no sails for a negative colour
  EXPECT_EQ(plus.count(kBlack), 15);  // two 8-pixel strokes (GDI leaves the end point) sharing the centre
}

TEST_F(Painting, CheckBoxColours) {
  DeskCanvas canvas(30, 30);
  // A null brush leaves the inside of the box unpainted, so (12, 12) must stay white.
  HGDIOBJ old = SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
  rozo_checkbox(canvas.dc, 2, 2, false, true);
  EXPECT_EQ(canvas.at(2, 10), RGB(0, 0, 255));   // blue frame, Windows RGB 0xFF0000
  EXPECT_EQ(canvas.at(3, 10), RGB(0, 0, 255));
  EXPECT_EQ(canvas.at(12, 12), kWhite);
  // Redrawn over the first box: the third argument adds the tick, and the last one chooses between
  // the blue and the black frame.
  rozo_checkbox(canvas.dc, 2, 2, true, false);
  EXPECT_EQ(canvas.at(2, 10), kBlack);
  EXPECT_EQ(canvas.at(7, 9), RGB(255, 0, 0));    // red tick, Windows RGB 0x0000FF
  SelectObject(canvas.dc, old);
}

TEST_F(Painting, GridDotsOnEvenColumnsAndRows) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "wutil_grid_test";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, "wutil_grid_test", "", WS_POPUP | WS_VISIBLE, 0, 0, 60, 50, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  DeskCanvas canvas(60, 50);
  Rozo_a_grid_in_this_window(window, canvas.dc, kBlack);
  // The dots went to the canvas, so the window can go before the pixels are read.
  DestroyWindow(window);
  // Rows round(40 * (1 - j / 10)): 40, 36, ..., 0; columns 10, 12, ... 54.
  EXPECT_EQ(canvas.at(10, 40), kBlack);
  EXPECT_EQ(canvas.at(11, 40), kWhite);
  EXPECT_EQ(canvas.at(54, 0), kBlack);
  EXPECT_EQ(canvas.at(56, 0), kWhite);
  EXPECT_EQ(canvas.at(20, 36), kBlack);
  // Row 37 falls between the dotted rows 40 and 36, and column 20 carries no vertical line.
  EXPECT_EQ(canvas.at(20, 37), kWhite);
  // Vertical dotted lines at 10, 30, 50 on even rows 40 down to 10.
  EXPECT_EQ(canvas.at(30, 12), kBlack);
  EXPECT_EQ(canvas.at(30, 13), kWhite);
  EXPECT_EQ(canvas.at(30, 8), kBlack);  // a row line, not the vertical one
  EXPECT_EQ(canvas.at(31, 12), kWhite);
  // Row 38 is not one of the dotted rows, so this dot can come only from the vertical line at 50.
  EXPECT_EQ(canvas.at(50, 38), kBlack);
}

TEST_F(Painting, HighlightingDrawsOnlyWhileTheSwitchIsOn) {
  HFONT font = Get_MakeDefaultFont(16);
  DeskCanvas canvas(120, 24);
  HGDIOBJ old = SelectObject(canvas.dc, font);
  SetBkMode(canvas.dc, TRANSPARENT);
  figures_en_couleur = false;
  text_out_find(canvas.dc, 0, 0, "abc 12", "12", RGB(255, 0, 0));
  text_out_color_number(canvas.dc, 0, 0, "abc 12", RGB(255, 0, 0));
  // With the switch off neither helper may draw anything, not even the plain text: all 2880 pixels
  // stay white.
  EXPECT_EQ(canvas.count(kWhite), 120 * 24);

  figures_en_couleur = true;
  text_out_find(canvas.dc, 0, 0, "abc 12", "12", RGB(255, 0, 0));
  SIZE before{};
  // The width of the text before the match tells where the highlighted figures must begin.
  GetTextExtentPoint32A(canvas.dc, "abc ", 4, &before);
  int reds = 0;
  int leftmost = 1000;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 120; ++x) {
      // Counts any pixel that is not white, so the check does not depend on the exact shade.
      if (canvas.at(x, y) != kWhite) {
        ++reds;
        leftmost = std::min(leftmost, x);
      }
    }
  }
  EXPECT_GT(reds, 0);
  // One pixel of slack lets a glyph reach slightly left of its origin.
  EXPECT_GE(leftmost, before.cx - 1);
  SelectObject(canvas.dc, old);
  DeleteObject(font);
}

TEST_F(Painting, PureGreenIsDarkenedUnlessTheInterfaceIsDark) {
  HFONT font = Get_MakeDefaultFont(20);
  for (const bool dark : {false, true}) {
    interface_sombre = dark;
    DeskCanvas canvas(60, 24);
    HGDIOBJ old = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    // The searched text equals the whole text, so every glyph takes the highlight colour.
    text_out_find(canvas.dc, 0, 0, "IIII", "IIII", RGB(0, 255, 0));
    const COLORREF expected = dark ? RGB(0, 255, 0) : RGB(0, 128, 0);
    EXPECT_GT(canvas.count(expected), 0) << dark;
    // The green of the other mode must be absent, which rules out a mix of both shades.
    EXPECT_EQ(canvas.count(dark ? RGB(0, 128, 0) : RGB(0, 255, 0)), 0) << dark;
    SelectObject(canvas.dc, old);
  }
  DeleteObject(font);
}

TEST_F(Painting, ErrorTextHighlightsFiguresAndMarks) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "wutil_error_test";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, "wutil_error_test", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 30, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  // Draws straight into the window rather than a canvas, so the pixels are read back through the
  // window's own context.
  wutil_error(window, "xx N yy 42 zz", RGB(255, 255, 255));  // the window's own font
  HDC dc = GetDC(window);
  int red = 0;
  int cyan = 0;
  int white = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 200; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // A comparison adds 1 or 0, so each counter ends as the number of pixels of exactly that
      // colour.
      red += c == RGB(255, 0, 0);
      cyan += c == RGB(0, 255, 255);
      white += c == RGB(255, 255, 255);
    }
  }
  ReleaseDC(window, dc);
  DestroyWindow(window);
  EXPECT_GT(red, 0);    // the first "N"
  EXPECT_GT(cyan, 0);   // the figures
  EXPECT_GT(white, 0);  // the rest of the text, in its colour
}

TEST_F(Painting, AmpersandIsRemovedAndMeasured) {
  HFONT font = Get_MakeDefaultFont(16);
  DeskCanvas canvas(10, 10);
  HGDIOBJ old = SelectObject(canvas.dc, font);
  SIZE amp{};
  SIZE f{};
  GetTextExtentPoint32A(canvas.dc, "&", 1, &amp);
  GetTextExtentPoint32A(canvas.dc, "F", 1, &f);
  // A writable array, because the helper removes the ampersand in place.
  char text[32] = "&Fichier";
  std::int32_t width = 0;
  // The result is the extent of the text up to and including the ampersand, measured before
  // removal. The last argument receives the width of the letter that followed it, here "F".
  EXPECT_EQ(Supprimer_car_underscore(canvas.dc, text, 0, width), amp.cx);
  EXPECT_EQ(width, f.cx);
  EXPECT_STREQ(text, "Fichier");

  char two[32] = "Ou&vrir && fermer";
  SIZE upto{};
  GetTextExtentPoint32A(canvas.dc, "Ou&", 3, &upto);
  EXPECT_EQ(Supprimer_car_underscore(canvas.dc, two, 0, width), upto.cx);
  // Each ampersand goes, even a doubled one, which leaves two blanks between the words. The
  // returned position is still that of the first.
  EXPECT_STREQ(two, "Ouvrir  fermer");

  char none[32] = "Rien";
  // 77 is a marker: without an ampersand the result is -1 and the width must not be written.
  width = 77;
  EXPECT_EQ(Supprimer_car_underscore(canvas.dc, none, 0, width), -1);
  EXPECT_EQ(width, 77);
  SelectObject(canvas.dc, old);
  DeleteObject(font);
}

TEST_F(Painting, TextIsCentredWithIntegerHalves) {
  HFONT font = Get_MakeDefaultFont(16);
  DeskCanvas canvas(100, 40);
  HGDIOBJ old = SelectObject(canvas.dc, font);
  // An opaque background fills the whole text cell with red, so its edges can be checked whatever
  // the glyphs look like.
  SetBkMode(canvas.dc, OPAQUE);
  SetBkColor(canvas.dc, RGB(255, 0, 0));
  SIZE extent{};
  GetTextExtentPoint32A(canvas.dc, "Zorid", 5, &extent);
  // The rectangle measures 81 x 31. Odd sizes bring out the truncation: a text 40 wide would start
  // at 10 + 41 / 2 = 30.
  text_center_in_rect(canvas.dc, RECT{10, 5, 91, 36}, "Zorid");
  const int left = 10 + (81 - extent.cx) / 2;
  const int top = 5 + (31 - extent.cy) / 2;
  EXPECT_NE(canvas.at(left, top), kWhite);
  EXPECT_EQ(canvas.at(left - 1, top), kWhite);
  EXPECT_EQ(canvas.at(left, top - 1), kWhite);
  EXPECT_NE(canvas.at(left + extent.cx - 1, top + extent.cy - 1), kWhite);
  EXPECT_EQ(canvas.at(left + extent.cx, top), kWhite);
  SelectObject(canvas.dc, old);
  DeleteObject(font);
}

TEST(PaintingTests, RectangleTests) {
  const RECT r{10, 20, 30, 40};
  // The left and top edges belong to the rectangle, the right and bottom ones do not: x runs from
  // 10 to 29 and y from 20 to 39.
  EXPECT_TRUE(xy_in_rect(r, 10, 20));
  EXPECT_FALSE(xy_in_rect(r, 30, 20));
  EXPECT_FALSE(pt_in_rect(r, 10, 40));
  EXPECT_TRUE(pt_in_rect(r, 29, 39));
  // Equal edges are accepted here, so a rectangle contains itself, whereas Rect_in_rect refuses
  // the same pair below.
  EXPECT_TRUE(rectinrect(r, RECT{10, 20, 30, 40}));
  EXPECT_TRUE(rectinrect(r, RECT{12, 22, 28, 38}));
  EXPECT_FALSE(rectinrect(r, RECT{12, 22, 31, 38}));
  EXPECT_TRUE(Rect_in_rect(r, RECT{12, 22, 28, 38}));
  // Corners on the right or bottom edge are outside by the point rule.
  EXPECT_FALSE(Rect_in_rect(r, RECT{10, 20, 30, 40}));
}

TEST(PaintingTests, RemarkableAngles) {
  struct Case {
    double angle;
    const char* name;
    COLORREF colour;
  };
  // COLORREF keeps red in the low byte, so 0x0000FF is red and 0xFF0000 blue. 90 and 270 share a
  // name but not a colour. 90.5 has no name, so it is not drawn to the nearby 90.
  const Case cases[] = {
      {-90, "Carré", 0x0000FF},       {90, "Carré", 0x0000FF},      {270, "Carré", 0x6075F9},
      {15, "Demi-sextile", 0xFFFF00}, {30, "Demi-sextile", 0x00FF00}, {45, "Octile", 0x00FF00},
      {-180, "Opposition", 0x0000FF}, {72, "Quintile", 0xFF00FF},   {120, "Bisextile", 0xFF0000},
      {100, "", 0xFF0000},            {0, "", 0xFF0000},            {90.5, "", 0xFF0000},
  };
  for (const Case& c : cases) {
    // No case expects "x" or 1, so both outputs must be written, even for an angle without a name.
    std::string name = "x";
    COLORREF colour = 1;
    get_color_of_remarquable_angle(c.angle, name, colour);
    EXPECT_EQ(name, c.name) << c.angle;
    EXPECT_EQ(colour, c.colour) << c.angle;
  }
}

TEST_F(Painting, CopyBitmapTakesTheSourceSize) {
  TBitmap source;
  source.SetPixelFormat(pf24bit);
  source.SetSize(4, 3);
  source.Canvas()->Brush()->SetColor(TColor(RGB(10, 20, 30)));
  source.Canvas()->FillRect(TRect{0, 0, 4, 3});
  // One different pixel in the far corner shows that the copy covers the whole 4 x 3 picture.
  source.Canvas()->SetPixels(3, 2, TColor(RGB(200, 100, 0)));
  TBitmap destination;
  EXPECT_NE(Copy_ce_bitmap_vers(&source, &destination), 0);
  ASSERT_EQ(destination.Width(), 4);
  ASSERT_EQ(destination.Height(), 3);
  TFastBitmap2 check;
  check.Copy(&destination);
  EXPECT_EQ(check.GetPixel(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(check.GetPixel(3, 2), RGB(200, 100, 0));

  TBitmap small;
  small.SetSize(2, 2);
  EXPECT_NE(Copy_ce_bitmap_vers(&source, &small), 0);
  EXPECT_EQ(small.Width(), 2);  // a sized destination keeps its size

  // A source without a size gives 0, as does a null one; the other copies here return a nonzero
  // value.
  TBitmap empty_source;
  TBitmap empty_destination;
  EXPECT_EQ(Copy_ce_bitmap_vers(&empty_source, &empty_destination), 0);
  EXPECT_EQ(Copy_ce_bitmap_vers(nullptr, &destination), 0);
}

TEST_F(Painting, FastBitmapBlits) {
  TFastBitmap2 fast;
  fast.Creer(4, 2);
  fast.RectangleFilling(RGB(50, 60, 70));
  fast.SetPixel(0, 0, RGB(255, 0, 0));
  fast.SetPixel(1, 0, RGB(0, 255, 0));
  DeskCanvas canvas(10, 6);
  Bitblt_fast_bitmap(canvas.dc, fast);
  EXPECT_EQ(canvas.at(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.at(3, 1), RGB(50, 60, 70));
  EXPECT_EQ(canvas.at(4, 0), kWhite);

  // Columns 5 and 6 come from the red pixel, 7 and 8 from the green one. The two 99 arguments do
  // not widen the result: column 9 stays white.
  DeskCanvas stretched(10, 6);
  // The top-left 2 x 1 block fills the fast bitmap's own 4 x 2 size at (5, 3).
  bitblt_fast_bitmap_xy(stretched.dc, 5, 3, 99, 99, 2, 1, fast);
  EXPECT_EQ(stretched.at(5, 3), RGB(255, 0, 0));
  EXPECT_EQ(stretched.at(6, 4), RGB(255, 0, 0));
  EXPECT_EQ(stretched.at(7, 4), RGB(0, 255, 0));
  EXPECT_EQ(stretched.at(8, 4), RGB(0, 255, 0));
  EXPECT_EQ(stretched.at(9, 3), kWhite);
  fast.Free();
}

}  // namespace
