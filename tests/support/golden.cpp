#include "support/golden.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp, setenv, unsetenv

#include <algorithm>   // max
#include <cstdint>     // uint32_t
#include <cstdlib>     // getenv, abs
#include <filesystem>  // create_directories, remove_all
#include <vector>      // mkdtemp template

#include "platform/codecs/png_file.h"  // read_png, write_png
#include "platform/win/test_api.h"     // read_window_pixels

namespace test_support {

void expect_golden(const platform::Surface& actual, const std::string& name, int tolerance) {
  const std::string path = std::string(ZIZIRE_TEST_DATA) + "/" + name + ".png";
  const char* update = std::getenv("ZIZIRE_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::write_png(actual, path)) << path;
    return;
  }
  platform::Surface golden;
  ASSERT_TRUE(platform::read_png(path, golden)) << "missing golden " << path;
  ASSERT_EQ(golden.width, actual.width) << name;
  ASSERT_EQ(golden.height, actual.height) << name;
  int wrong = 0;
  for (int y = 0; y < golden.height; ++y)
    for (int x = 0; x < golden.width; ++x) {
      const std::uint32_t a = golden.get(x, y), b = actual.get(x, y);
      int d = 0;
      for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
      if (d > tolerance && ++wrong <= 5)
        ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") differs by " << d << " (tolerance "
                      << tolerance << ")";
    }
  EXPECT_EQ(wrong, 0) << name << ": pixels outside the tolerance";
}

int window_golden_differences(HWND hwnd, const std::string& file, int tolerance) {
  const std::string path = std::string(ZIZIRE_TEST_DATA) + "/" + file;
  platform::Surface actual;
  EXPECT_TRUE(platform::read_window_pixels(hwnd, actual)) << file;
  if (std::getenv("ZIZIRE_UPDATE_GOLDEN") != nullptr || std::getenv("ZIZIRE_UPDATE_GOLDENS") != nullptr) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(platform::write_png(actual, path)) << path;
  }
  platform::Surface golden;
  if (!platform::read_png(path, golden)) {
    ADD_FAILURE() << "missing golden image " << path;
    return -1;
  }
  if (golden.width != actual.width || golden.height != actual.height) return -2;
  int differ = 0;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      const std::uint32_t a = golden.get(x, y), b = actual.get(x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance) {
          ++differ;
          break;
        }
    }
  return differ;
}

namespace {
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
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    return;
  }
  root_ = buffer.data();
  remember("ZIZIRE_CONFIG_DIR", old_config_, had_config_);
  remember("ZIZIRE_DATA_DIR", old_data_, had_data_);
  ::setenv("ZIZIRE_CONFIG_DIR", (root_ + "/config").c_str(), 1);
  ::setenv("ZIZIRE_DATA_DIR", (root_ + "/data").c_str(), 1);
}

ScopedSettingsDirs::~ScopedSettingsDirs() {
  if (root_.empty()) return;
  restore("ZIZIRE_CONFIG_DIR", old_config_, had_config_);
  restore("ZIZIRE_DATA_DIR", old_data_, had_data_);
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

}  // namespace test_support
