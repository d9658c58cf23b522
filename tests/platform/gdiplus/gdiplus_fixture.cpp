// The fixture's helpers and the environment every GDI+ test runs in.

#include "gdiplus_fixture.h"

#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>  // max
#include <cstdio>     // snprintf
#include <filesystem>  // removing the folder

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

Diff compare(Bitmap& a, Bitmap& b, int tolerance) {
  Diff d;
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
    d.pixels_over = -1;
    d.where = "sizes differ";
    return d;
  }
  for (int y = 0; y < int(a.GetHeight()); ++y)
    for (int x = 0; x < int(a.GetWidth()); ++x) {
      const int diff = channel_diff(at(a, x, y), at(b, x, y));
      d.worst = std::max(d.worst, diff);
      if (diff > tolerance) {
        if (!d.pixels_over) {
          char buf[96];
          std::snprintf(buf, sizeof buf, "(%d, %d): %08X vs %08X", x, y, at(a, x, y), at(b, x, y));
          d.where = buf;
        }
        ++d.pixels_over;
      }
    }
  return d;
}

void expect_golden(Bitmap& actual, const std::string& name, int tolerance) {
  const std::string path = std::string(ZIZIRE_TEST_DATA) + "/platform/gdiplus_" + name + ".png";
  const char* update = std::getenv("ZIZIRE_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    ASSERT_EQ(actual.Save(path.c_str()), Ok) << path;
    return;
  }
  Bitmap golden(path.c_str());
  ASSERT_EQ(golden.GetLastStatus(), Ok) << "missing golden image " << path;
  const Diff d = compare(actual, golden, tolerance);
  if (d.pixels_over != 0) {
    const std::string out = temp_dir() + "/gdiplus_" + name + ".png";
    actual.Save(out.c_str());
    ADD_FAILURE() << name << ": " << d.pixels_over << " pixels beyond " << tolerance << ", first " << d.where
                  << "; drawn image kept at " << out;
  }
}

}  // namespace gp_test
