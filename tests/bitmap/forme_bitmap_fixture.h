#pragma once
// What the bitmap shape's tests share: small patterned pictures, a shape
// over one, and a settings and data folder of their own.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"
#include "platform/base/surface.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "support/golden.h"

namespace bitmap_test {

// A w x h 24-bit picture whose pixel (x, y) is couleur(x, y): every pixel
// differs from its neighbours, so a shifted or turned pixel shows.
inline COLORREF couleur(int x, int y) { return RGB((x * 37 + y * 11) & 255, (y * 29 + 60) & 255, (x * 13 + y * 7 + 90) & 255); }

inline std::unique_ptr<TBitmap> image(int w, int h, const std::function<COLORREF(int, int)>& c = couleur) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel(x, y, c(x, y));
  return b;
}

// Every pixel of a picture, row by row.
inline std::vector<COLORREF> pixels(TBitmap* b) {
  TFastBitmap2 f;
  f.Copy(b);
  std::vector<COLORREF> v;
  for (int y = 0; y < f.H; ++y)
    for (int x = 0; x < f.W; ++x) v.push_back(f.GetPixel(x, y));
  return v;
}

inline std::unique_ptr<Tforme_TBitMap> forme(TRect r, std::unique_ptr<TBitmap> b) {
  auto f = std::make_unique<Tforme_TBitMap>(r.left, r.top, r.right, r.bottom, b.release(), 0, "", 12, "Arial",
                                            RGB(0, 0, 0), "");
  f->texture_scale = TPoint{0, 0};
  f->transparent = 255;
  return f;
}

class FormeBitmap : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    platform::use_headless_backend();
    dirs_ = std::make_unique<test_support::ScopedSettingsDirs>("forme-bitmap");
  }
  static void TearDownTestSuite() { dirs_.reset(); }
  void SetUp() override {
    monocoeur_ = trec_pref.bool_check_utilisation_monocoeur;
    trec_pref.bool_check_utilisation_monocoeur = 0;
  }
  void TearDown() override {
    trec_pref.bool_check_utilisation_monocoeur = monocoeur_;
    platform::set_processor_count_for_tests(0);
    platform::reset_window_manager();
  }
  static inline std::unique_ptr<test_support::ScopedSettingsDirs> dirs_;
  LongBool monocoeur_ = -1;
};

}  // namespace bitmap_test
