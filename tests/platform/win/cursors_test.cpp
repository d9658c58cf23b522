// Named cursors, the hourglass frames, cursors made from masks, and the
// shape the desktop is asked to show.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/display/display.h"
#include "platform/win/cursors.h"
#include "platform/win/resources.h"
#include "support/temp_folder.h"  // make_temp_folder
#include "win_fixture.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

using namespace wintest;
using platform::display::SystemCursor;

namespace {

// Exercises cursor loading and creation through the Win32 calls, then reads the result back with
// cursor_picture or with the shape the display reports. The fixture installs the cursor loader
// after the base set-up, so LoadCursorA can serve names as well as numbers. The resource directory
// is state shared by the whole process: a test that points it elsewhere sets it back to the empty
// string before it ends, or later tests would read the wrong index.
class Cursors : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::install_cursor_loader();
  }
};

TEST_F(Cursors, NamedCursorsComeFromTheShippedIndex) {
  platform::set_resource_dir(std::string(ZIZIRE_SOURCE_DIR) + "/resources");
  // The instance handle is a dummy value. The same name loaded with a null instance must give the
  // same handle, so the instance plays no part in the lookup.
  HCURSOR help = LoadCursorA(reinterpret_cast<HINSTANCE>(1), "HELP_CURSOR");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, "HELP_CURSOR"), help);  // loaded once
  platform::CursorPicture p;
  ASSERT_TRUE(platform::cursor_picture(help, &p));
  EXPECT_EQ(p.shape, SystemCursor::help);
  EXPECT_NE(LoadCursorA(nullptr, MAKEINTRESOURCEA(9903)), nullptr);  // numbered
  EXPECT_NE(LoadCursorA(nullptr, "101"), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, "NO_SUCH_CURSOR"), nullptr);
  // The frame number is part of the name. Frame 12 already has all its sand at the bottom, and 13
  // must be refused rather than wrapped or clamped.
  EXPECT_EQ(LoadCursorA(nullptr, "CU_HORL_13"), nullptr);

  // The desktop shows the cursor's shape; a null handle is accepted.
  SetCursor(LoadCursorA(nullptr, "CURSOR_COTA_VERTI"));
  EXPECT_EQ(platform::display::current_cursor_shape(), SystemCursor::size_ns);
  SetCursor(nullptr);
  EXPECT_EQ(GetCursor(), nullptr);
  SetCursor(LoadCursorA(nullptr, IDC_CROSS));
  EXPECT_EQ(platform::display::current_cursor_shape(), SystemCursor::cross);
  platform::set_resource_dir("");
}

TEST_F(Cursors, HourglassFramesFillFromTopToBottom) {
  // Counts the rows of one half that hold at least one sand-coloured pixel. The picture is 32
  // pixels wide; rows 4 to 15 are the top half and 16 to 27 the bottom, 12 rows each.
  auto sand_rows = [](const char* name, bool top) {
    platform::CursorPicture p;
    EXPECT_TRUE(platform::cursor_picture(LoadCursorA(nullptr, name), &p)) << name;
    int rows = 0;
    for (int y = top ? 4 : 16; y < (top ? 16 : 28); ++y) {
      bool sand = false;
      for (int x = 0; x < 32; ++x) sand |= p.argb[std::size_t(y * 32 + x)] == 0xFFE0B040;
      rows += sand;
    }
    return rows;
  };
  EXPECT_EQ(sand_rows("CU_HORL_00", true), 12);
  EXPECT_EQ(sand_rows("CU_HORL_00", false), 0);
  // Half way through, 6 rows have left the top and 6 have reached the bottom, so the total stays
  // at 12.
  EXPECT_EQ(sand_rows("CU_HORL_06", true), 6);
  EXPECT_EQ(sand_rows("CU_HORL_06", false), 6);
  EXPECT_EQ(sand_rows("CU_HORL_12", true), 0);
  EXPECT_EQ(sand_rows("CU_HORL_12", false), 12);
}

TEST_F(Cursors, IndexLinesPicturesAndBadInput) {
  namespace fs = std::filesystem;
  const fs::path dir = test_support::make_temp_folder("zz_cur");
  fs::create_directories(dir / "cursors");
  // An index line holds a name, the hot spot's x and y, and a shape word. An unknown shape or
  // missing fields must drop that line without spoiling the good one.
  std::ofstream(dir / "cursors" / "cursors.txt") << "# comment\nGOOD 3 4 hand\nBADSHAPE 0 0 spiral\nSHORT 1\n";
  platform::set_resource_dir(dir.string());
  platform::CursorPicture p;
  ASSERT_TRUE(platform::cursor_picture(LoadCursorA(nullptr, "GOOD"), &p));
  EXPECT_EQ(p.hot.x, 3);
  EXPECT_EQ(p.hot.y, 4);
  EXPECT_TRUE(p.argb.empty());  // no picture beside it
  EXPECT_EQ(LoadCursorA(nullptr, "BADSHAPE"), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, "SHORT"), nullptr);
  platform::set_resource_dir("");
  fs::remove_all(dir);

  // AND/XOR masks: opaque black, opaque white, transparent.
  const unsigned char and_mask[4] = {0x3F, 0xFF, 0x3F, 0xFF};
  // At 16 pixels wide a row takes two bytes, highest bit first. 0x3F clears the AND bit of pixels
  // 0 and 1, and 0x40 sets the XOR bit of pixel 1: pixel 0 is black, pixel 1 white, and pixel 2,
  // with AND 1 and XOR 0, transparent.
  const unsigned char xor_mask[4] = {0x40, 0x00, 0x40, 0x00};
  HCURSOR c = CreateCursor(nullptr, 1, 1, 16, 2, and_mask, xor_mask);
  ASSERT_TRUE(platform::cursor_picture(c, &p));
  EXPECT_EQ(p.argb[0], 0xFF000000u);
  EXPECT_EQ(p.argb[1], 0xFFFFFFFFu);
  EXPECT_EQ(p.argb[2], 0u);
  EXPECT_EQ(CreateCursor(nullptr, 0, 0, 0, 2, and_mask, xor_mask), nullptr);
  EXPECT_TRUE(ClipCursor(nullptr));
}

}  // namespace
