// Menus with pictures: the item rule of the wrappers, the cleaned texts and
// the pictures of menu items.

#include "foundation/wutil_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/wutil_fonts.h"
#include "paint_canvas.h"
#include "platform/win/menus.h"
#include "foundation/trec_pref.h"

namespace {

// Checks how menu items turn into text or pictures according to the preferences, and what those
// pictures contain. The tests set fields of the global trec_pref, call the wrappers or picture
// makers, then read the result back through menu states, bitmap sizes and single pixels. The
// fixture creates the menu fonts first, because the picture test measures its expected widths with
// them. It also puts the preferences back afterwards, so one test's settings do not reach the
// next.
class MenuPictureTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    // Copies the whole record, so a test may change its fields without restoring them itself.
    saved_ = trec_pref;
    wutil_fonts_initialization();
  }
  void TearDown() override {
    trec_pref = saved_;
    wutil_fonts_finalization();
    PaintTest::TearDown();
  }
  static void set_4k(bool on) { trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = on ? -1 : 0; }

 private:
  PreferenceRecord saved_;
};

TEST(SupprimerLesEsperluettes, CleansMnemonicsAndCutsAtTheTab) {
  struct Case {
    const char* text;
    const char* cleaned;
    bool tab;
  };
  // In "&&&X" the first two ampersands become one and the third, a mnemonic mark, is dropped,
  // which leaves "&X". A tab counts even with nothing after it, as in "Nouveau\t".
  const Case cases[] = {
      {"F&ichier\tCtrl+F", "Fichier", true}, {"A&&B", "A&B", false},   {"&&&X", "&X", false},
      {"Nouveau\t", "Nouveau", true},         {"", "", false},          {"Préférences…", "Préférences…", false},
  };
  for (const Case& k : cases) {
    // Both outputs start with wrong values, so the function must write them even for an empty
    // text.
    std::string out = "old";
    bool tab = !k.tab;
    Supprimer_les_esperluettes(k.text, out, tab);
    EXPECT_EQ(out, k.cleaned) << k.text;
    EXPECT_EQ(tab, k.tab) << k.text;
  }
}

TEST_F(MenuPictureTest, WithThe4kPreferenceOffItemsStayText) {
  set_4k(false);
  HMENU menu = CreatePopupMenu();
  EXPECT_TRUE(wutil::Appendmenu(menu, MF_STRING, 10, "&Ouvrir"));
  EXPECT_TRUE(Appendmenu_ctrl(menu, 11, "&Enregistrer", "Ctrl+S"));
  EXPECT_TRUE(Insertmenu_ctrl(menu, 0, MF_BYPOSITION, 9, "&Nouveau", "Ctrl+N"));
  char text[64] = {};
  GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&Nouveau\tCtrl+N");
  GetMenuStringA(menu, 11, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Enregistrer\tCtrl+S");
  EXPECT_EQ(GetMenuState(menu, 10, MF_BYCOMMAND) & MF_BITMAP, 0u);
  DestroyMenu(menu);
}

TEST_F(MenuPictureTest, WithThe4kPreferenceOnTextItemsBecomePicturesButSeparatorsDoNot) {
  set_4k(true);
  HMENU menu = CreatePopupMenu();
  EXPECT_TRUE(wutil::Appendmenu(menu, MF_STRING, 10, "&Ouvrir"));
  EXPECT_TRUE(wutil::Appendmenu(menu, MF_SEPARATOR, 0, nullptr));
  // Inserting by command 10 puts "Fermer" before "&Ouvrir". The order is then 12, 10, separator,
  // which is why the separator is read at position 2 below.
  EXPECT_TRUE(wutil::InsertMenu(menu, 10, MF_BYCOMMAND, 12, "Fermer"));
  EXPECT_NE(GetMenuState(menu, 10, MF_BYCOMMAND) & MF_BITMAP, 0u);
  EXPECT_NE(GetMenuState(menu, 12, MF_BYCOMMAND) & MF_BITMAP, 0u);
  EXPECT_NE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_SEPARATOR, 0u);
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYPOSITION) & MF_BITMAP, 0u);
  DestroyMenu(menu);
}

// Columns of the picture that hold a pixel of the colour.
std::pair<int, int> columns_of(HBITMAP bmp, COLORREF colour) {
  BITMAP info{};
  GetObject(bmp, sizeof info, &info);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  // Both stay -1 when no pixel matches exactly; blended edge pixels of a glyph do not count.
  int first = -1, last = -1;
  for (int x = 0; x < info.bmWidth; ++x)
    for (int y = 0; y < info.bmHeight; ++y)
      if (GetPixel(dc, x, y) == colour) {
        if (first < 0) first = x;
        last = x;
      }
  // The bitmap must leave this context before the caller can delete it or select it elsewhere.
  SelectObject(dc, old);
  DeleteDC(dc);
  return {first, last};
}

TEST_F(MenuPictureTest, PictureShowsTheWordLeftAndTheShortcutRightAligned) {
  SIZE word{}, shortcut{};
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, menu_text_font);
  // Measured without the ampersand, since the picture shows the cleaned word. With widths of 50
  // and 40, for example, the picture is 50 + 40 + 8 = 98 wide and the shortcut starts at column 58
  // or later.
  GetTextExtentPoint32A(screen, "Fichier", 7, &word);
  SelectObject(screen, menu_shortcut_font);
  GetTextExtentPoint32A(screen, "Ctrl+F", 6, &shortcut);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);

  struct Case {
    bool zorid;
    COLORREF shortcut_colour;
  };
  for (const Case k : {Case{true, RGB(0, 255, 0)}, Case{false, RGB(255, 0, 0)}}) {
    trec_pref.bool_Options_a_zorid_cochers_par_default = k.zorid ? -1 : 0;
    trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
    HBITMAP bmp = Get_a_menu_bitmap("F&ichier\tCtrl+F");
    ASSERT_NE(bmp, nullptr);
    BITMAP info{};
    GetObject(bmp, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, word.cx + shortcut.cx + 8);
    EXPECT_EQ(info.bmHeight, word.cy);
    const auto blue = columns_of(bmp, RGB(0, 0, 255));
    const auto key = columns_of(bmp, k.shortcut_colour);
    // Catches a missing word: its -1 would pass the upper bound on the next line.
    EXPECT_GE(blue.first, 0);
    EXPECT_LT(blue.second, word.cx);
    EXPECT_GE(key.first, word.cx + 8);
    EXPECT_LT(key.second, info.bmWidth);
    DeleteObject(bmp);
  }
  EXPECT_EQ(Get_a_menu_bitmap(nullptr), nullptr);
}

TEST_F(MenuPictureTest, DoubledAmpersandShowsAsOneInThePicture) {
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  trec_pref.bool_Options_a_varlen_cochers_par_default = -1;
  HBITMAP one = Get_a_menu_bitmap("A&&B");
  HBITMAP plain = Get_a_menu_bitmap("A&B");  // "AB": narrower than "A&B"
  BITMAP a{}, b{};
  GetObject(one, sizeof a, &a);
  GetObject(plain, sizeof b, &b);
  EXPECT_GT(a.bmWidth, b.bmWidth);
  // Varlen background: the white brush of the memory context.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, one);
  EXPECT_EQ(GetPixel(dc, a.bmWidth - 1, a.bmHeight - 1), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(one);
  DeleteObject(plain);
}

TEST_F(MenuPictureTest, DoubleNumberBitmapStretchesACopy) {
  PaintCanvas c(2, 1);
  SetPixelV(c.dc, 0, 0, RGB(255, 0, 0));
  SetPixelV(c.dc, 1, 0, RGB(0, 0, 255));
  // A bitmap can be selected into only one context at a time, so it leaves the canvas before the
  // function reads it. It goes back in below, before at() is used again.
  SelectObject(c.dc, c.old);
  HBITMAP big = double_number_bitmap(3, c.bmp);
  ASSERT_NE(big, nullptr);
  BITMAP info{};
  GetObject(big, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 6);
  EXPECT_EQ(info.bmHeight, 3);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, big);
  // Each source pixel becomes a 3 x 3 block: columns 0 to 2 are red and 3 to 5 blue, so columns 2
  // and 3 test the exact border.
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 0), RGB(0, 0, 255));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(big);
  c.old = SelectObject(c.dc, c.bmp);
  EXPECT_EQ(c.at(1, 0), RGB(0, 0, 255));  // the original is unchanged
  BITMAP orig{};
  GetObject(c.bmp, sizeof orig, &orig);
  EXPECT_EQ(orig.bmWidth, 2);
  EXPECT_EQ(double_number_bitmap(3, nullptr), nullptr);
  EXPECT_EQ(double_number_bitmap(0, c.bmp), nullptr);

  set_4k(false);
  // With the preference off the same handle comes back, not a copy, so deleting the result would
  // delete the original.
  EXPECT_EQ(Get_a_bitmap_resize_for_4nk(3, c.bmp), c.bmp);
}

TEST_F(MenuPictureTest, CheckMarkPicturesOnlyWithTheMenuBitmapsPreference) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 5, "Grille");
  PaintCanvas mark(4, 4);
  // Takes the bitmap out of the canvas so that it is free for use by the menu; it is selected
  // again before the test ends.
  SelectObject(mark.dc, mark.old);
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = 0;
  EXPECT_FALSE(wutil::SetMenuItemBitmaps(menu, 5, MF_BYCOMMAND, mark.bmp, mark.bmp));
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  set_4k(false);
  EXPECT_TRUE(wutil::SetMenuItemBitmaps(menu, 5, MF_BYCOMMAND, mark.bmp, mark.bmp));
  mark.old = SelectObject(mark.dc, mark.bmp);
  DestroyMenu(menu);
}

}  // namespace
