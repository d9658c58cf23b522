#pragma once
// Shared fixture of the text tests: a white 32-bit surface with a DC on it,
// fonts created and selected through GDI, ink read back from the pixels,
// and advances computed independently with FreeType.

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/surface.h"
#include "platform/gdi/font_engine.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_internal.h"
#include "support/temp_folder.h"  // process_temp_folder

namespace text_test {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Bounding box of the pixels that differ from `background` (empty when none).
inline RECT ink_box(const platform::Surface& s, std::uint32_t background = kWhite) {
  RECT r{s.width, s.height, 0, 0};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.get(x, y) != background) {
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1);
        r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
  if (r.left >= r.right) r = RECT{0, 0, 0, 0};
  return r;
}

inline int count_pixels(const platform::Surface& s, std::uint32_t rgb) {
  int n = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) n += s.get(x, y) == rgb;
  return n;
}

// A font file opened with FreeType on its own, for expected values.
class FtFace {
 public:
  FtFace(const std::string& file, int index) {
    if (FT_Init_FreeType(&lib_) == 0 && FT_New_Face(lib_, file.c_str(), index, &face_) != 0) face_ = nullptr;
  }
  ~FtFace() {
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
  }
  FtFace(const FtFace&) = delete;
  FtFace& operator=(const FtFace&) = delete;
  bool ok() const { return face_ != nullptr; }
  FT_Face face() const { return face_; }
  // Advance of one character in whole pixels at `ppem`, from the design units.
  int advance(char32_t c, double ppem) const {
    FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_SCALE);
    return int(std::nearbyint(double(face_->glyph->metrics.horiAdvance) * ppem / face_->units_per_EM));
  }
  int width(const std::u32string& text, double ppem) const {
    int w = 0;
    for (char32_t c : text) w += advance(c, ppem);
    return w;
  }
  // Pixels per em of a positive (cell) LOGFONT height.
  double ppem_for_cell(int cell) const {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    return double(cell) * face_->units_per_EM / (double(os2->usWinAscent) + double(os2->usWinDescent));
  }

 private:
  FT_Library lib_ = nullptr;
  FT_Face face_ = nullptr;
};

inline std::string resolved_file(const char* face, int weight = 400, bool italic = false, int charset = 0) {
  platform::fonts::ResolvedFace rf;
  if (!platform::fonts::resolve_face(face, weight, italic, charset, rf)) return {};
  return rf.file;
}

inline std::string base_name(const std::string& path) {
  const auto p = path.rfind('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Text never touches settings, but no test may reach the user's.
    static std::string dir;
    if (dir.empty()) {
      dir = test_support::process_temp_folder("zizire-text");
      setenv("ZIZIRE_CONFIG_DIR", dir.c_str(), 1);
      setenv("ZIZIRE_DATA_DIR", dir.c_str(), 1);
    }
  }

  void SetUp() override { make_dc(160, 100); }
  void TearDown() override {
    if (dc_) {
      SelectObject(dc_, GetStockObject(SYSTEM_FONT));
      DeleteDC(dc_);
    }
    for (HFONT f : fonts_) DeleteObject(f);
  }

  void make_dc(int w, int h) {
    if (dc_) DeleteDC(dc_);
    surface_.reset(w, h, 32, kWhite);
    dc_ = platform::create_surface_dc(&surface_, platform::DeviceMetrics{});
    ASSERT_NE(dc_, nullptr);
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
  }

  HFONT font(const char* face, int height, int weight = FW_NORMAL, int escapement = 0, DWORD underline = 0,
             DWORD strike = 0, DWORD charset = ANSI_CHARSET, int width = 0) {
    HFONT f = CreateFontA(height, width, escapement, escapement, weight, 0, underline, strike, charset,
                          OUT_STROKE_PRECIS, 0, 0, 0, face);
    EXPECT_NE(f, nullptr);
    fonts_.push_back(f);
    return f;
  }
  HFONT use(const char* face, int height, int weight = FW_NORMAL, int escapement = 0) {
    HFONT f = font(face, height, weight, escapement);
    SelectObject(dc_, f);
    return f;
  }
  SIZE extent(const char* text) {
    SIZE s{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32A(dc_, text, int(platform::fonts::utf8_length(text)), &s));
    return s;
  }
  TEXTMETRICA metrics() {
    TEXTMETRICA tm;
    EXPECT_TRUE(GetTextMetricsA(dc_, &tm));
    return tm;
  }

  platform::Surface surface_;
  HDC dc_ = nullptr;
  std::vector<HFONT> fonts_;
};

}  // namespace text_test
