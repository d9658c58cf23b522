/*
 * Compares drawn pictures with stored PNG files and reports differences as non-fatal test
 * failures. The window and short-name entry points both end in expect_golden_file, which either
 * rewrites the golden or reads it, checks the size, counts differing pixels and applies the
 * tolerance. A comparison that fails on size or pixels saves the drawn picture first, so that the
 * message can say where it is. ScopedSettingsDirs is separate: it redirects two environment
 * variables for its lifetime.
 */
#include "support/golden.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv, unsetenv

#include <algorithm>   // max
#include <cstdint>     // uint32_t
#include <cstdio>      // fprintf
#include <cstdlib>     // getenv, abs
#include <filesystem>  // create_directories, remove_all
#include <iomanip>     // setw, setfill
#include <vector>      // mkdtemp template

#include "platform/codecs/png_file.h"  // read_png, write_png
#include "platform/win/test_api.h"     // read_window_pixels
#include "support/checks.h"             // running_under_ci
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace test_support {

namespace {

bool update_requested() {
  const char* update = std::getenv("ZIZIRE_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

// Where a failed comparison leaves the picture it drew.
std::string failure_copy(const std::string& golden_path) {
  const std::filesystem::path golden(golden_path);
  const std::filesystem::path data(ZIZIRE_TEST_DATA);
  std::error_code ec;
  std::filesystem::path rel = std::filesystem::relative(golden, data, ec);
  // A golden outside the data folder would lead out of the failures folder through "..", so only
  // its file name is kept. Inside it the subfolder survives: model/a.png under the data folder
  // becomes model/a.png under the failures folder.
  if (ec || rel.empty() || *rel.begin() == "..") rel = golden.filename();
  const std::filesystem::path out = std::filesystem::path(ZIZIRE_GOLDEN_FAILURES) / rel;
  std::filesystem::create_directories(out.parent_path(), ec);
  return out.string();
}

}  // namespace

// Walks the size of `expected` for both surfaces, so the caller must have checked that the sizes
// match.
GoldenDiff compare_pixels(const platform::Surface& expected, const platform::Surface& actual) {
  GoldenDiff d;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      const std::uint32_t a = expected.get(x, y), b = actual.get(x, y);
      if (a == b) continue;
      int channel = 0;
      // The channels are compared one by one and the largest gap counts, not the sum: 0x808080
      // against 0x8A8180 gives 10, from 138 - 128.
      for (int shift : {0, 8, 16})
        channel = std::max(channel, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
      // The old count is tested, so the position is stored just once, for the first differing
      // pixel.
      if (d.pixels++ == 0) d.x = x, d.y = y;
      d.worst = std::max(d.worst, channel);
    }
  return d;
}

void expect_golden_file(const platform::Surface& actual, const std::string& path, Tolerance tolerance) {
  if (update_requested()) {
    // Tested before anything is written, so under CI the golden stays as it is and even a matching
    // picture fails.
    if (running_under_ci()) {
      ADD_FAILURE() << "ZIZIRE_UPDATE_GOLDENS=1 under CI: goldens are never rewritten there (" << path << ")";
      return;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    EXPECT_TRUE(platform::write_png(actual, path)) << path;
    std::fprintf(stderr, "golden rewritten: %s\n", path.c_str());
    return;
  }
  platform::Surface golden;
  if (!platform::read_png(path, golden)) {
    ADD_FAILURE() << "missing golden " << path << " (ZIZIRE_UPDATE_GOLDENS=1 writes it)";
    return;
  }
  if (golden.width != actual.width || golden.height != actual.height) {
    const std::string copy = failure_copy(path);
    const bool laissee = platform::write_png(actual, copy);
    ADD_FAILURE() << path << ": the picture is " << actual.width << " x " << actual.height << ", the golden "
                  << golden.width << " x " << golden.height << "; picture drawn "
                  << (laissee ? "left at " : "could not be written to ") << copy;
    return;
  }
  const GoldenDiff d = compare_pixels(golden, actual);
  // Both limits must hold. Two pixels off by 10 levels pass with levels 10 and pixels 2, but fail
  // if either limit is one lower. Past this return, with limits of zero or more, at least one
  // pixel differs, so d.x and d.y are a real position for the message below.
  if (d.pixels <= tolerance.pixels && d.worst <= tolerance.levels) return;
  const std::string copy = failure_copy(path);
  const bool laissee = platform::write_png(actual, copy);
  ADD_FAILURE() << path << ": differing pixels " << d.pixels << " (at most " << tolerance.pixels
                << "), the worst by " << d.worst << " levels (at most " << tolerance.levels
                << "), the first at (" << d.x << ", " << d.y << ") golden " << std::hex << std::setfill('0')
                << std::setw(6) << golden.get(d.x, d.y) << " picture " << std::setw(6) << actual.get(d.x, d.y)
                << std::dec << "; picture drawn " << (laissee ? "left at " : "could not be written to ") << copy;
}

void expect_golden(const platform::Surface& actual, const std::string& name, Tolerance tolerance) {
  expect_golden_file(actual, std::string(ZIZIRE_TEST_DATA) + "/" + name + ".png", tolerance);
}

void expect_window_golden(HWND hwnd, const std::string& name, Tolerance tolerance) {
  platform::Surface actual;
  if (!platform::read_window_pixels(hwnd, actual)) {
    ADD_FAILURE() << "cannot read the pixels of the window for " << name;
    return;
  }
  expect_golden(actual, name, tolerance);
}

namespace {
// `had` tells an unset variable from one set to an empty string, which restore needs to choose
// between setting and unsetting. The value is copied because a later setenv may invalidate the
// pointer from getenv.
void remember(const char* key, std::string& value, bool& had) {
  const char* v = std::getenv(key);
  had = v != nullptr;
  if (had) value = v;
}
void restore(const char* key, const std::string& value, bool had) {
  if (had)
    ::setenv(key, value.c_str(), 1);
  else
    ::unsetenv(key);
}
}  // namespace

ScopedSettingsDirs::ScopedSettingsDirs(const std::string& tag) {
  std::string pattern = "/tmp/zizire-" + tag + "-XXXXXX";
  // mkdtemp replaces the X's in place, so it gets a writable copy ending in a null character.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    return;
  }
  // Set only once the folder exists; an empty root_ tells the destructor that no variable was
  // saved or changed. Both old values must be remembered before the setenv calls below.
  root_ = buffer.data();
  remember("ZIZIRE_CONFIG_DIR", old_config_, had_config_);
  remember("ZIZIRE_DATA_DIR", old_data_, had_data_);
  ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
  ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
}

ScopedSettingsDirs::~ScopedSettingsDirs() {
  // Without this test, a failed construction would unset both variables, since the had_ flags
  // would still be false.
  if (root_.empty()) return;
  restore("ZIZIRE_CONFIG_DIR", old_config_, had_config_);
  restore("ZIZIRE_DATA_DIR", old_data_, had_data_);
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

}  // namespace test_support
