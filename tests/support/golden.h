#pragma once
// What the picture tests share: comparing a painted surface with its golden
// PNG, and a throw-away settings and data folder so that no test reads or
// writes the user's own.

#include <string>  // names, paths

#include "platform/base/surface.h"  // platform::Surface
#include "platform/base/types.h"    // HWND

namespace test_support {

// Compares `actual` with tests/data/<name>.png (name without the
// extension, e.g. "model/pgdi_traits"): same size, and every channel of
// every pixel within `tolerance` levels (0: exact). Reports the first few
// differing pixels and how many differ. With ZIZIRE_UPDATE_GOLDENS=1 in the
// environment the golden is written from `actual` instead.
void expect_golden(const platform::Surface& actual, const std::string& name, int tolerance = 0);

// The number of pixels of a window's client area that differ from
// tests/data/<file> (file with its extension, e.g. "framework/grid.png") by
// more than `tolerance` in a channel; -2 for a size mismatch, -1 (and a
// failure) without the file. With ZIZIRE_UPDATE_GOLDEN(S) set the golden is
// written from the window first.
int window_golden_differences(HWND hwnd, const std::string& file, int tolerance = 0);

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
