// The shared fonts: the logical-font records, the narrow face's choice from
// the font files of the Windows folder, and the menu fonts' lifetime.

#include <cstring>
#include <filesystem>
#include <fstream>

#include "desk_fixture.h"
#include "foundation/wutil.h"  // sDecimal
#include "foundation/wutil_fonts.h"

namespace {

// Checks the face, weight and height that the font makers put in their records and handles, and
// that the two global menu fonts are set at start-up and null again after shut-down. The search
// for a narrow face can keep its result between calls, so the fixture resets it before and after
// each test. Tests steer that search by adding or removing files under the test's own root, then
// read the chosen face back from a filled record.
class SharedFonts : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    wutil::reset_arial_narrow_search();
  }
  void TearDown() override {
    wutil::reset_arial_narrow_search();
    DeskTest::TearDown();
  }
  // Puts an (empty) font file in the emulated Windows folder's "fonts".
  void add_font_file(const std::string& name) const {
    const std::filesystem::path fonts = root() + "/config/windows/fonts";
    // Succeeds when the folder is already there, so one test can add several files in turn.
    std::filesystem::create_directories(fonts);
    std::ofstream(fonts / name) << "x";
  }
  void remove_font_file(const std::string& name) const {
    std::filesystem::remove(root() + "/config/windows/fonts/" + name);
  }
  static std::string narrow_face() {
    LOGFONTA font;
    Make_Arial_Narrow(font, 16);
    return font.lfFaceName;
  }
};

// Make_Arial_Narrow has the same signature but stays out of this table: its face depends on the
// font files and its weight is 200, not 400.
struct Maker {
  void (*make)(LOGFONTA&, std::int32_t);
  const char* face;
};

TEST_F(SharedFonts, RecordsCarryTheFixedFields) {
  const Maker makers[] = {
      {MakeDefaultFont, "Arial"},      {Make_Arial, "Arial"},           {Make_Courier, "Courier"},
      {MakeDefaultTimes, "Times New Roman"}, {Make_Arial_Black, "Arial Black"},
      {MakeDefaultCalibri, "Calibri"}, {MakeDefaultSymbol, "Symbol"},
  };
  for (const Maker& m : makers) {
    LOGFONTA font;
    font.lfItalic = 1;  // a record is cleared before it is filled
    font.lfEscapement = 900;
    m.make(font, -14);
    EXPECT_STREQ(font.lfFaceName, m.face);
    EXPECT_EQ(font.lfHeight, -14);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfOutPrecision, 3);
    EXPECT_EQ(font.lfClipPrecision, 2);
    EXPECT_EQ(font.lfQuality, 0);
    EXPECT_EQ(font.lfPitchAndFamily, 2);
  }
}

TEST_F(SharedFonts, NarrowFaceFollowsTheFontFiles) {
  EXPECT_EQ(narrow_face(), "Calibri");
  add_font_file("Tahoma.ttf");
  EXPECT_EQ(narrow_face(), "Tahoma");
  EXPECT_EQ(narrow_face(), "Tahoma");  // each call looks again while not found
  add_font_file("arialn.ttf");
  // Tahoma.ttf is still in the folder, so this also shows that Arial Narrow goes before Tahoma
  // when both are found.
  EXPECT_EQ(narrow_face(), "Arial Narrow");
  remove_font_file("arialn.ttf");
  EXPECT_EQ(narrow_face(), "Arial Narrow");  // remembered for the run
  LOGFONTA font;
  Make_Arial_Narrow(font, 16);
  EXPECT_EQ(font.lfWeight, 200);
}

TEST_F(SharedFonts, OtherNarrowFileNameCounts) {
  // Needs a reset search: a find remembered from an earlier test would give Arial Narrow whatever
  // this file is called.
  add_font_file("arial-narrow.ttf");
  EXPECT_EQ(narrow_face(), "Arial Narrow");
}

TEST_F(SharedFonts, HandleMakersGiveTheirWeights) {
  struct Case {
    HFONT font;
    const char* face;
    LONG weight;
  };
  // Building the table creates all the handles at once, and the loop deletes each after reading
  // it. Get_Make_Arial_Narrow gives Calibri here because no font file was added.
  const Case cases[] = {
      {Get_MakeDefaultFont(12), "Arial", 400},     {Get_MakeDefaultCalibri(12, true), "Calibri", 800},
      {Get_MakeDefaultCalibri(12, false), "Calibri", 400}, {Get_Make_Courier(12), "Courier", 400},
      {Get_Make_Arial_Narrow(12), "Calibri", 200}, {Get_Make_Arial(12), "Arial", 400},
      {Get_Make_Arial_Bold(12), "Arial", 800},     {Get_MakeDefaultTimes(12), "Times New Roman", 400},
      {Get_MakeDefaultSymbole(12), "Symbol", 400}, {Get_Make_Arial_Black(12), "Arial Black", 400},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.font, nullptr) << c.face;
    LOGFONTA font{};
    // GetObject returns the number of bytes it copied, so equality means the whole record was
    // read.
    ASSERT_EQ(GetObject(c.font, sizeof(font), &font), static_cast<int>(sizeof(font)));
    EXPECT_STREQ(font.lfFaceName, c.face);
    EXPECT_EQ(font.lfWeight, c.weight) << c.face;
    EXPECT_EQ(font.lfHeight, 12);
    DeleteObject(c.font);
  }
}

TEST_F(SharedFonts, MenuFontsLiveFromStartUpToShutDown) {
  wutil_fonts_initialization();
  ASSERT_NE(menu_text_font, nullptr);
  ASSERT_NE(menu_shortcut_font, nullptr);
  LOGFONTA font{};
  GetObject(menu_text_font, sizeof(font), &font);
  EXPECT_STREQ(font.lfFaceName, "Calibri");
  EXPECT_EQ(font.lfHeight, 22);
  GetObject(menu_shortcut_font, sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, 16);
  EXPECT_EQ(font.lfWeight, 200);
  EXPECT_EQ(sDecimal[0] != '\0', true);  // the separators were read
  wutil_fonts_finalization();
  EXPECT_EQ(menu_text_font, nullptr);
  EXPECT_EQ(menu_shortcut_font, nullptr);
}

}  // namespace
