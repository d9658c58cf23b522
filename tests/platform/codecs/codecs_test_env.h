#pragma once
// Picture and XML tests run with fresh settings and data folders (never the
// user's), on the headless back end, with a scratch folder of their own.
// Outside files (tests/data/corpus) are read where they are, never changed.

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, mkdtemp

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "platform/win/test_api.h"
#include "support/corpus.h"

class CodecsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire-codecs-XXXXXX";
    root = ::mkdtemp(tmpl);
    ::setenv("ZIZIRE_CONFIG_DIR", (root + "/config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (root + "/data").c_str(), 1);
    platform::use_headless_backend();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  std::string path(const std::string& name) const { return root + "/" + name; }
  static std::string corpus(const std::string& rel) { return test_support::corpus_file(rel); }
  static bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  static std::vector<std::string> corpus_files(const std::string& folder) {
    return test_support::corpus_folder(folder);
  }
  static void write_file(const std::string& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
  }
  static std::string read_file(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // A 24-bit bitmap painted by f(x, y) -> COLORREF.
  template <class F>
  static void paint(TBitmap& b, int w, int h, F f) {
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<std::uint8_t*>(b.ScanLine(y));
      for (int x = 0; x < w; ++x) {
        const COLORREF c = f(x, y);
        row[x * 3] = GetBValue(c);
        row[x * 3 + 1] = GetGValue(c);
        row[x * 3 + 2] = GetRValue(c);
      }
    }
  }
  // Pixel (x, y) of any bitmap as COLORREF.
  static COLORREF pixel(TBitmap& b, int x, int y) { return COLORREF(b.Canvas()->Pixels(x, y)); }

  // Largest and mean difference of the colour channels of two bitmaps of one size.
  static void difference(TBitmap& a, TBitmap& b, int& largest, double& mean) {
    largest = 0;
    double sum = 0;
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x) {
        const COLORREF p = pixel(a, x, y), q = pixel(b, x, y);
        const int d[3] = {std::abs(GetRValue(p) - GetRValue(q)), std::abs(GetGValue(p) - GetGValue(q)),
                          std::abs(GetBValue(p) - GetBValue(q))};
        for (int k : d) {
          largest = std::max(largest, k);
          sum += k;
          ++n;
        }
      }
    mean = n ? sum / double(n) : 0;
  }

  std::string root;
};
