// The colour field: its pixel rule, the threshold measures, the band split,
// and the render on one worker against the render on every worker.

#include <vector>

#include "diva_fixture.h"
#include "divadudidiv/colour_field.h"
#include "foundation/hls_rvb.h"  // hls_to_tcolorref, the form the field must equal
#include "platform/system/process.h"  // affinity of the rendering thread

namespace divatest {
namespace {

TEST(ColourField, BandsCoverTheColumnsOnceWithTheRemainderLast) {
  const struct {
    int w, n;
    std::vector<std::pair<int, int>> bands;
  } table[] = {
      {10, 4, {{0, 1}, {2, 3}, {4, 5}, {6, 9}}},
      {3, 4, {{0, -1}, {0, -1}, {0, -1}, {0, 2}}},  // band 0: only the last one has columns
      {400, 1, {{0, 399}}},
      {401, 2, {{0, 199}, {200, 400}}},
  };
  for (const auto& row : table) {
    for (int i = 1; i <= row.n; ++i) {
      int first = 0, last = 0;
      field_band(row.w, row.n, i, first, last);
      EXPECT_EQ(first, row.bands[std::size_t(i - 1)].first) << row.w << "/" << row.n << " band " << i;
      EXPECT_EQ(last, row.bands[std::size_t(i - 1)].second) << row.w << "/" << row.n << " band " << i;
    }
  }
}

TEST(ColourField, HueAcrossLightnessDown) {
  for (int x : {0, 57, 399}) EXPECT_EQ(field_colour(x, 0, 400, 300), RGB(0, 0, 0)) << "row 0 is black";
  EXPECT_EQ(field_colour(0, 150, 400, 300), RGB(255, 0, 0));
  EXPECT_EQ(field_colour(200, 150, 400, 300), RGB(0, 255, 255));  // hue 180
  EXPECT_EQ(field_colour(100, 150, 400, 300), RGB(128, 255, 0));  // hue 90
  // The last row is almost white, never white.
  const COLORREF last = field_colour(0, 299, 400, 300);
  EXPECT_NE(last, RGB(255, 255, 255));
  EXPECT_GE(GetGValue(last), 250);
}

// The render splits the conversion into row and column terms; every pixel
// must stay what hls_to_tcolorref gives in extended precision (where the
// same conversion in double is one level off for some hues). Sizes that
// put hues and lightnesses on sextant edges, on a half and near both ends.
TEST(ColourField, SplitTermsGiveTheConversionsExactColours) {
  const int sizes[] = {1, 2, 3, 6, 7, 12, 255, 360, 400, 720, 1023, 1900, 4096};
  int checked = 0;
  for (int w : sizes)
    for (int h : sizes) {
      std::vector<int> rows;
      if (h <= 400) {
        for (int y = 0; y < h; ++y) rows.push_back(y);
      } else {
        for (int y : {0, 1, 2, h / 4, h / 2 - 1, h / 2, h / 2 + 1, h - 2, h - 1}) rows.push_back(y);
      }
      for (int y : rows) {
        const FieldRow r = field_row(y, h);
        for (int x = 0; x < w; ++x) {
          COLORREF old = 0;
          hls_to_tcolorref(double(x * 360) / double(w), double(y) / double(h), 1.0, old);
          ASSERT_EQ(field_pixel(field_column(x, w), r), old) << x << "," << y << " of " << w << " x " << h;
          ++checked;
        }
      }
    }
  EXPECT_GT(checked, 100000);
}

TEST(ColourField, ThresholdMeasures) {
  const COLORREF red = RGB(255, 0, 0);
  const COLORREF dark_red = RGB(128, 0, 0);
  const COLORREF grey = RGB(128, 128, 128);
  const struct {
    COLORREF c;
    bool active;
    COLORREF seuil;
    int position;
    int mesure;
    bool marked;
    const char* why;
  } table[] = {
      {red, false, red, 50, 0, false, "mode off"},
      {red, true, kNoThresholdColour, 50, 0, false, "no threshold colour"},
      {red, true, red, 0, 0, false, "position 0 marks nothing"},
      {red, true, red, 0, 1, false, "position 0, measure 1"},
      {red, true, red, 0, 2, false, "position 0, measure 2"},
      {red, true, red, 1, 0, true, "equal colour, position 1"},
      {RGB(250, 0, 0), true, red, 5, 0, false, "distance 5 is not below 5"},
      {RGB(250, 0, 0), true, red, 6, 0, true, "distance 5 below 6"},
      {dark_red, true, red, 1, 1, true, "measure 1: same hue, any lightness"},
      {RGB(0, 0, 128), true, red, 1, 1, false, "measure 1: another hue and lightness"},
      {RGB(0, 0, 255), true, red, 1, 1, true, "measure 1: another hue at the same lightness"},
      {grey, true, RGB(0, 0, 0), 1, 1, true, "measure 1: greys and black have hue 0"},
      {RGB(0, 0, 255), true, red, 360, 2, true, "measure 2: any hue, same lightness"},
      {dark_red, true, red, 360, 2, false, "measure 2: lightness 0.25 apart"},
      {RGB(255, 0, 0), true, RGB(0, 0, 255), 240, 2, false, "measure 2: hue difference 240 not below 240"},
      {RGB(250, 0, 0), true, red, 6, 7, true, "another measure counts as 0"},
  };
  for (const auto& row : table)
    EXPECT_EQ(threshold_marks(row.c, row.active, row.seuil, row.position, std::uint8_t(row.mesure)), row.marked)
        << row.why;
}

class FieldRender : public DivaTest {
 protected:
  // Renders the picker's field on the processors of `mask` and returns the
  // visible field (the rows under the information strip excluded).
  std::vector<COLORREF> render_with(TRectangleColorPicker* p, DWORD_PTR mask, int* counted) {
    const DWORD_PTR old = SetThreadAffinityMask(GetCurrentThread(), mask);
    InvalidateRect(p->hwindow, nullptr, FALSE);
    UpdateWindow(p->hwindow);
    if (old) SetThreadAffinityMask(GetCurrentThread(), old);
    *counted = cpu_count;
    int w = 0;
    const std::vector<COLORREF> all = snapshot(p->hwindow, w);
    std::vector<COLORREF> out;
    if (w != kClientW) return out;
    for (int y = 0; y < kClientH - 38; ++y)
      for (int x = 0; x < kClientW - 20; ++x) out.push_back(all[std::size_t(y * w + x)]);
    return out;
  }
  static DWORD_PTR all_processors() {
    DWORD_PTR process = 0, system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    return process;
  }
};

TEST_F(FieldRender, OneWorkerAndAllWorkersGiveTheSamePixels) {
  TRectangleColorPicker* p = start_picker();
  const DWORD_PTR all = all_processors();
  DWORD_PTR first = all & (~all + 1);  // the lowest usable processor

  int n1 = 0;
  const std::vector<COLORREF> one = render_with(p, first, &n1);
  EXPECT_EQ(n1, 1);
  ASSERT_EQ(one.size(), std::size_t((kClientW - 20) * (kClientH - 38)));
  // The field is exactly the pixel rule wherever the strip does not cover it.
  for (int y = 0; y < kClientH - 38; y += 7)
    for (int x = 0; x < kClientW - 20; x += 5)
      ASSERT_EQ(one[std::size_t(y * (kClientW - 20) + x)], field_colour(x, y, kClientW - 20, kClientH - 36))
          << x << "," << y;

  int nall = 0;
  const std::vector<COLORREF> many = render_with(p, all, &nall);
  EXPECT_GE(nall, 1);
  EXPECT_EQ(one, many);
  EXPECT_EQ(thread_en_cours, 0);
  EXPECT_EQ(section_critique, nullptr);

  // With a threshold in force the marked pixels agree as well, under each measure.
  p->bool_selectionner_le_seuil = true;
  p->color_du_seuil = RGB(0, 255, 255);
  p->position_du_seuil = 40;
  for (std::uint8_t m : {0, 1, 2}) {
    p->byte_effet_seuil_zorid = m;
    const std::vector<COLORREF> a = render_with(p, first, &n1);
    const std::vector<COLORREF> b = render_with(p, all, &nall);
    EXPECT_EQ(a, b) << "measure " << int(m);
    EXPECT_NE(a, one) << "measure " << int(m) << " marks something";
  }
}

}  // namespace
}  // namespace divatest
