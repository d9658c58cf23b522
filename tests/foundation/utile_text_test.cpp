// The small text routines of utile (trimming, integer texts, the path
// splitter, the one-shot replacement) and the two window drawings.

#include <algorithm>  // min, max
#include <string>

#include "desk_fixture.h"
#include "foundation/g_base_draw.h"
#include "foundation/utile_text.h"
#include "platform/win/win.h"

namespace {

TEST(UtileText, BlanksAndTrimming) {
  EXPECT_EQ(space(0), "");
  EXPECT_EQ(space(3), "   ");
  EXPECT_EQ(space(255).size(), 255u);
  // trim removes leading blanks only, so the one at the end stays. dtrim below cuts at the first
  // blank, which leaves nothing when the text starts with one.
  EXPECT_EQ(trim("  a b "), "a b ");
  EXPECT_EQ(trim("\ta"), "\ta");  // only code 32 is a blank
  EXPECT_EQ(dtrim("12 34"), "12");
  EXPECT_EQ(dtrim("1234"), "1234");
  EXPECT_EQ(dtrim(" 1"), "");

  // These are arrays and not literals because the functions change the text in place.
  char left[] = "   abc ";
  pchar_left_trim(left);
  EXPECT_STREQ(left, "abc ");
  char right[] = "abc   ";
  EXPECT_STREQ(pchar_right_trim(right), "abc");
  // With nothing but blanks the backward search has to stop at the start of the text, and with an
  // empty text it must not step before it.
  char blanks[] = "    ";
  EXPECT_STREQ(pchar_right_trim(blanks), "");
  char empty[] = "";
  EXPECT_STREQ(pchar_right_trim(empty), "");
}

TEST(UtileText, IntegerTexts) {
  EXPECT_EQ(I_chaine(5, 3), "  5");
  EXPECT_EQ(I_chaine(5, 0), "5");
  // The width is a minimum and does not shorten a longer number.
  EXPECT_EQ(I_chaine(-12, 2), "-12");
  // The number has 11 characters with its sign, and the result is limited to 10, so the last digit
  // is lost.
  EXPECT_EQ(I_chaine(-2147483647, 0), "-214748364");
  EXPECT_EQ(I_chaine(7, 15), std::string(10, ' '));  // padded to 15, then cut to 10
}

struct ValCase {
  const char* text;
  int expected;
};

TEST(UtileText, ValReadsTheFirstWord) {
  const ValCase cases[] = {
      {"  42 rest", 42}, {"4x2", 0},        {"", 0},           {"-7", -7},     {"$1F", 31},
      {"x10", 16},       {"0x10", 16},      {"X0a", 10},       {"+5", 5},      {"-$10", -16},
      {"$", 0},          {"-", 0},          {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},     {"2147483648", 0}, {"$FFFFFFFF", -1}, {"12.5", 0},
  };
  // Leading blanks are skipped and reading stops at the next one. A dollar sign, x or 0x starts a
  // hexadecimal number. One wrong character makes the whole word 0, so 4x2 does not give 4. A
  // decimal number beyond 32 bits also gives 0, whereas $FFFFFFFF is taken as a bit pattern and
  // gives -1.
  for (const ValCase& c : cases) {
    EXPECT_EQ(val(c.text), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(pchar_integer(" 9 "), 9);
  EXPECT_EQ(pchar_integer(nullptr), 0);
}

struct SplitCase {
  const char* path;
  const char* dir;
  const char* name;
  const char* ext;
  // A sum of bits: 1 for an extension, 2 for a name, 4 for a directory or drive and 8 for a
  // wildcard. For example *.ato has 1 + 2 + 8 = 11.
  int flags;
};

TEST(UtileText, FileSplitParts) {
  const SplitCase cases[] = {
      {"c:\\dir\\file.tar.gz", "c:\\dir\\", "file", ".tar.gz", 7},
      {"*.ato", "", "*", ".ato", 11},
      {"c:", "c:", "", "", 4},
      {"c:name", "c:", "name", "", 6},
      {"a.b.c", "", "a", ".b.c", 3},
      {"c:\\d.x\\file", "c:\\d.x\\", "file", "", 6},
      {"c:\\dir\\", "c:\\dir\\", "", "", 4},
      {"c:\\dir\\im?ge", "c:\\dir\\", "im?ge", "", 14},
      {"", "", "", "", 0},
  };
  // The extension starts at the first dot of the file name, so file.tar.gz gives .tar.gz. A dot in
  // a folder name does not count, which is why c:\d.x\file has no extension.
  for (const SplitCase& c : cases) {
    // The filling shows that parts missing from the path are written as empty texts and not left
    // as they were.
    char dir[1025] = "junk";
    char name[1025] = "junk";
    char ext[1025] = "junk";
    EXPECT_EQ(FileSplit(c.path, dir, name, ext), c.flags) << c.path;
    EXPECT_STREQ(dir, c.dir) << c.path;
    EXPECT_STREQ(name, c.name) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
  }
  char name[1025] = {};
  // Parts that are not wanted may be null, and the flags still describe the whole path.
  EXPECT_EQ(FileSplit("c:\\x\\y.z", nullptr, name, nullptr), 7);
  EXPECT_STREQ(name, "y");
}

TEST(UtileText, FileSplitCutsPartsAt1024Characters) {
  const std::string long_name(2000, 'n');
  char dir[1025];
  char name[1025];
  char ext[1025];
  // Each part is cut on its own, so the extension after the overlong name is still found. The
  // buffers need 1025 bytes for 1024 characters and the terminator.
  FileSplit(("c:\\" + long_name + ".e").c_str(), dir, name, ext);
  EXPECT_EQ(std::string(name).size(), 1024u);
  EXPECT_STREQ(ext, ".e");
}

TEST(UtileText, ReplaceTextReplacesTheFirstOccurrenceOnly) {
  EXPECT_EQ(replacetext("run %1 now", "%1", "x.ato"), "run x.ato now");
  EXPECT_EQ(replacetext("%1 and %1", "%1", "a"), "a and %1");
  // An empty search text is found at the very start, so the replacement is put in front.
  EXPECT_EQ(replacetext("abc", "", "X"), "Xabc");
  EXPECT_EQ(replacetext("abc", "zz", "X"), "abc");
  EXPECT_EQ(replacetext("abc", "c", ""), "ab");
  // A long text passes through uncut, so the result is not tied to a fixed buffer size.
  const std::string big(5000, 'a');
  EXPECT_EQ(replacetext((big + "%1").c_str(), "%1", "b"), big + "b");
}

class UtileDrawing : public DeskTest {};

TEST_F(UtileDrawing, RozoBitmapCopiesTheWholeBitmap) {
  DeskCanvas source(3, 2, RGB(10, 20, 30));
  source.set(2, 1, RGB(200, 0, 0));
  DeskCanvas target(6, 5);
  SelectObject(source.dc, source.old);  // a bitmap is selected in one context at a time
  Rozo_bitmap(target.dc, source.bmp, 2, 1);
  // Selecting the bitmap again returns the one it displaces, and the canvas needs that handle back
  // in old to restore its context.
  source.old = SelectObject(source.dc, source.bmp);
  EXPECT_EQ(target.at(2, 1), RGB(10, 20, 30));
  // The marked pixel at (2, 1) in the source lands at (2 + 2, 1 + 1).
  EXPECT_EQ(target.at(4, 2), RGB(200, 0, 0));
  EXPECT_EQ(target.at(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(target.at(5, 1), RGB(255, 255, 255));
  // The target has 6 * 5 = 30 pixels and the copy covers 3 * 2 = 6 of them.
  EXPECT_EQ(target.count(RGB(255, 255, 255)), 30 - 6);
}

TEST_F(UtileDrawing, BadgeFillsItsEllipseAndOutlinesTheOffsetBox) {
  DeskCanvas canvas(60, 60);
  Affiche_une_pastille(canvas.dc, 20, 20, 10, 10, RGB(255, 0, 0), RGB(0, 0, 255), 0x1FF /* low byte 255 */, 255);
  EXPECT_EQ(canvas.at(20, 20), RGB(255, 0, 0));  // centre of the fill, under no outline
  EXPECT_EQ(canvas.at(5, 20), RGB(255, 255, 255));  // outside the fill
  // The outline's box starts at the centre: its right edge crosses x = 30
  // around y = 25, outside the fill's disc.
  bool outline_seen = false;
  // A small area is searched because the exact pixels of the curve depend on the drawing. The
  // limits leave out the white ground, whose red is 255, and the pure red fill, whose blue is 0.
  for (int y = 22; y <= 28; ++y) {
    for (int x = 28; x <= 31; ++x) {
      const COLORREF c = canvas.at(x, y);
      if (GetBValue(c) > 100 && GetRValue(c) < 200) outline_seen = true;
    }
  }
  EXPECT_TRUE(outline_seen);
  EXPECT_EQ(canvas.at(35, 35), RGB(255, 255, 255));
}

TEST_F(UtileDrawing, BadgeAlphaBlendsTheFill) {
  DeskCanvas canvas(30, 30);
  Affiche_une_pastille(canvas.dc, 10, 10, 8, 8, RGB(0, 0, 0), RGB(0, 0, 0), 128, 0);
  const COLORREF c = canvas.at(10, 10);
  // Black at 128 of 255 over white leaves 255 - 128 = 127, with 2 allowed for rounding. The
  // outline's opacity of 0 keeps it from darkening this pixel.
  EXPECT_NEAR(GetRValue(c), 127, 2);
  EXPECT_EQ(GetRValue(c), GetGValue(c));
}

TEST_F(UtileDrawing, NumberIsDrawnAtTheRightOfTheWindow) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "utile_number_test";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, "utile_number_test", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 40, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  HDC dc = GetDC(window);
  RECT client{};
  GetClientRect(window, &client);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  // With the ground painted white, any other colour found later belongs to the number.
  FillRect(dc, &client, white);
  DeleteObject(white);
  ReleaseDC(window, dc);

  Afficher_ce_nombre_a_droite_de_cette_fenetre(window, 1234, 16, RGB(0, 0, 0), RGB(255, 255, 255), TRANSPARENT);

  dc = GetDC(window);
  // The bounds start reversed, so if nothing is drawn rightmost stays at -1 and the check below
  // reports it.
  int leftmost = client.right;
  int rightmost = -1;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
  }
  ReleaseDC(window, dc);
  // Destroyed before the checks, since a failed ASSERT would leave the test with the window still
  // open.
  DestroyWindow(window);
  ASSERT_GE(rightmost, 0) << "nothing drawn";
  // In a client area 200 wide the last drawn column must lie between 194 and 198. The first must
  // be right of 100, which rules out a text that is stretched or starts at the left.
  EXPECT_LE(rightmost, client.right - 2);
  EXPECT_GE(rightmost, client.right - 6);
  EXPECT_GT(leftmost, client.right / 2);
}

}  // namespace
