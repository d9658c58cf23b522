#pragma once
// What the picture tests share: comparing a painted surface with its golden
// PNG, and a throw-away settings and data folder so that no test reads or
// writes the user's own.
//
// Goldens change only on purpose: a comparison rewrites its golden when
// ZIZIRE_UPDATE_GOLDENS is exactly "1", and never under CI (CI set): there
// the variable makes the test fail. A failed comparison leaves the picture
// drawn in <build>/golden-failures/ for a look.

#include <string>  // names, paths

#include "platform/base/surface.h"  // platform::Surface
#include "platform/base/types.h"    // HWND

namespace test_support {

// How far a picture may stray from its golden. Plain GDI draws whole pixels,
// so its scenes compare exactly (the default); a scene drawn with
// antialiasing (GDI+, the own renderer's blending) states both numbers and
// why in its test.
struct Tolerance {
  int levels = 0;  // largest difference of one channel at a pixel
  int pixels = 0;  // how many pixels may differ at all
};

// Up to `levels` per channel on at most `percent` % of a w x h picture.
constexpr Tolerance antialiased(int levels, int percent, int w, int h) { return {levels, w * h * percent / 100}; }

// What a comparison found.
struct GoldenDiff {
  int pixels = 0;     // pixels with some channel different
  int worst = 0;      // largest channel difference seen
  int x = -1, y = -1;  // the first differing pixel, row by row
};
GoldenDiff compare_pixels(const platform::Surface& expected, const platform::Surface& actual);

// Compares `actual` with tests/data/<name>.png (name without the extension,
// e.g. "model/pgdi_traits"): same size, at most `tolerance.pixels` pixels
// differing, none by more than `tolerance.levels` in a channel.
void expect_golden(const platform::Surface& actual, const std::string& name, Tolerance tolerance = {});
// The same with the golden's full path (".png" included).
void expect_golden_file(const platform::Surface& actual, const std::string& path, Tolerance tolerance = {});
// The same for a window's client area, its children composed.
void expect_window_golden(HWND hwnd, const std::string& name, Tolerance tolerance = {});

// A fresh temporary folder set as ZIZIRE_CONFIG_DIR and ZIZIRE_DATA_DIR
// (subfolders "config" and "data") for the object's lifetime; the folder is
// removed and the previous values put back at the end.
class ScopedSettingsDirs {
 public:
  explicit ScopedSettingsDirs(const std::string& tag = "test");
  ~ScopedSettingsDirs();
  ScopedSettingsDirs(const ScopedSettingsDirs&) = delete;
  ScopedSettingsDirs& operator=(const ScopedSettingsDirs&) = delete;

  const std::string& root() const { return root_; }

 private:
  std::string root_;
  std::string old_config_, old_data_;
  bool had_config_ = false, had_data_ = false;
};

}  // namespace test_support
