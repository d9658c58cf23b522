// File icons: an icon for every existing file or folder at the asked size,
// none for a missing one, and the shortcut arrow when asked.

#include <algorithm>  // min, max
#include <fstream>
#include <string>

#include "desk_fixture.h"
#include "foundation/utilisation_icons.h"
#include "platform/win/resources.h"

namespace {

class FileIcons : public DeskTest {
 protected:
  // The icon drawn on white: the bounding box of what it covered.
  static RECT drawn_box(HICON icon, COLORREF* lower_left = nullptr) {
    DeskCanvas canvas(40, 40);
    DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    RECT box{40, 40, -1, -1};
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (canvas.at(x, y) == RGB(255, 255, 255)) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x);
        box.bottom = std::max<LONG>(box.bottom, y);
      }
    }
    if (lower_left != nullptr) *lower_left = canvas.at(0, 31);
    return box;
  }
};

TEST_F(FileIcons, ExistingFilesHaveIconsOfTheAskedSize) {
  const std::string picture = root() + "/photo.png";
  std::ofstream(picture) << "x";
  HICON large = get_icon(picture);
  ASSERT_NE(large, nullptr);
  const RECT big = drawn_box(large);
  EXPECT_GT(big.right, 16);  // a 32 x 32 picture
  EXPECT_LE(big.right, 31);
  DestroyIcon(large);

  HICON small = get_icon_minuscule("\"" + picture + "\"", false, true);  // quotes are removed
  ASSERT_NE(small, nullptr);
  const RECT little = drawn_box(small);
  EXPECT_GE(little.right, 0);
  EXPECT_LE(little.right, 15);
  EXPECT_LE(little.bottom, 15);
  DestroyIcon(small);

  HICON folder = get_icon(root());
  EXPECT_NE(folder, nullptr);
  DestroyIcon(folder);
}

TEST_F(FileIcons, MissingOrEmptyPathsHaveNone) {
  EXPECT_EQ(get_icon(""), nullptr);
  EXPECT_EQ(get_icon(root() + "/missing.png"), nullptr);
  EXPECT_EQ(get_icon_minuscule("\"\"", true, true), nullptr);
  EXPECT_EQ(get_icon_minuscule(root() + "/missing.png", true, false), nullptr);
}

TEST_F(FileIcons, ShortcutArrowInTheLowerLeftCorner) {
  const std::string text = root() + "/notes.txt";
  std::ofstream(text) << "x";
  HICON plain = get_icon_minuscule(text, false, false);
  HICON link = get_icon_minuscule(text, true, false);
  ASSERT_NE(link, nullptr);
  COLORREF corner = 0;
  drawn_box(link, &corner);
  EXPECT_EQ(corner, RGB(0, 0, 0));  // the arrow box's frame
  DestroyIcon(plain);
  DestroyIcon(link);
}

}  // namespace
