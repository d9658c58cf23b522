// The fixture's helpers and the environment every GDI+ test runs in.

#include "gdiplus_fixture.h"

#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>  // max
#include <filesystem>  // removing the folder

#include "platform/base/surface.h"

namespace gp_test {

namespace {

// Settings and data folders point into a fresh temporary folder: no test
// touches the user's files.
class Env : public ::testing::Environment {
 public:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-gdiplus-XXXXXX";
    const char* d = mkdtemp(tmpl);
    ASSERT_NE(d, nullptr);
    dir() = d;
    setenv("ZIZIRE_CONFIG_DIR", d, 1);
    setenv("ZIZIRE_DATA_DIR", d, 1);
  }
  // Kept after a failure: it holds the images the failing tests drew.
  void TearDown() override {
    if (::testing::UnitTest::GetInstance()->Passed()) {
      std::error_code ec;
      std::filesystem::remove_all(dir(), ec);
    }
  }
  static std::string& dir() {
    static std::string d;
    return d;
  }
};

[[maybe_unused]] ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new Env);

}  // namespace

std::string temp_dir() { return Env::dir(); }

std::string picture(Bitmap& b, ARGB background) {
  std::string out;
  for (UINT y = 0; y < b.GetHeight(); ++y) {
    for (UINT x = 0; x < b.GetWidth(); ++x) out += at(b, int(x), int(y)) == background ? '.' : '#';
    out += '\n';
  }
  return out;
}

Rect ink_box(Bitmap& b, ARGB background) {
  int x0 = int(b.GetWidth()), y0 = int(b.GetHeight()), x1 = 0, y1 = 0;
  for (int y = 0; y < int(b.GetHeight()); ++y)
    for (int x = 0; x < int(b.GetWidth()); ++x)
      if (at(b, x, y) != background) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
  if (x0 >= x1) return Rect();
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

int count(Bitmap& b, ARGB colour) {
  int n = 0;
  for (int y = 0; y < int(b.GetHeight()); ++y)
    for (int x = 0; x < int(b.GetWidth()); ++x) n += at(b, x, y) == colour;
  return n;
}

int channel_diff(ARGB a, ARGB b) {
  int worst = 0;
  for (int s = 0; s < 32; s += 8) worst = std::max(worst, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
  return worst;
}

void expect_golden(Bitmap& actual, const std::string& name, test_support::Tolerance tolerance) {
  platform::Surface pixels(int(actual.GetWidth()), int(actual.GetHeight()));
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) pixels.set(x, y, at(actual, x, y) & 0xFFFFFF);
  test_support::expect_golden(pixels, "platform/gdiplus_" + name, tolerance);
}

}  // namespace gp_test
