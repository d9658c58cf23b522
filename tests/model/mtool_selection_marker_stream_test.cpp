// Selection lists, line-end markers and the text output stream.
#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <numbers>
#include <string>
#include <vector>

#include "model/selection_list.h"
#include "model/style_marqueur.h"
#include "model/text_stream.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/classes.h"

namespace {

std::vector<int> positions(const tcol_select& s) {
  std::vector<int> out;
  for (int i = 0; i < s.Count(); ++i) out.push_back(s.At(i) ? s.At(i)->pos : -999);
  return out;
}

// ---- selection list ---------------------------------------------------------------

TEST(SelectionList, RangesInEitherOrderStaySortedWithDuplicates) {
  tcol_select s;
  s.Select_n_a_nn(5, 2);
  EXPECT_EQ(positions(s), (std::vector<int>{5, 4, 3, 2}));

  tcol_select t;
  t.Add_index(2);
  t.Select_n_a_nn(1, 3);
  EXPECT_EQ(positions(t), (std::vector<int>{3, 2, 2, 1}));
  EXPECT_TRUE(t.Is_found_this_index(2));
  EXPECT_FALSE(t.When_found_this_index(2));  // always false, but removes every 2
  EXPECT_EQ(positions(t), (std::vector<int>{3, 1}));
  EXPECT_FALSE(t.Is_found_this_index(2));

  t.Ajoute_un_index(-4);
  t.Add(new tindex(10));
  EXPECT_EQ(positions(t), (std::vector<int>{10, 3, 1, -4}));
}

TEST(SelectionList, OutOfRangeIsNilAndCountsOfEmptyList) {
  tcol_select s;
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.Pred_count(), -1);
  EXPECT_EQ(s.At(0), nullptr);
  s.Add_index(7);
  EXPECT_EQ(s.At(s.Count()), nullptr);
  EXPECT_EQ(s.At(-1), nullptr);
  s.freeall();
  EXPECT_EQ(s.Count(), 0);
}

TEST(SelectionList, CloneIsDeepAndMemoListsTheIndexes) {
  tcol_select s;
  s.Add_index(9);
  s.Add_index(4);
  std::unique_ptr<node> copy(s.Clone());
  auto* c = dynamic_cast<tcol_select*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(positions(*c), (std::vector<int>{9, 4}));
  EXPECT_NE(c->At(0), s.At(0));

  TStringList memo;
  memo.Add("old line");
  s.Show_memo(&memo);
  EXPECT_EQ(memo.Text(), "Select=\r\ni=9\r\ni=4\r\nEnd of 2 index\r\n");
}

TEST(SelectionList, RangeEndingAtLargestIndexEnds) {
  tcol_select s;
  s.Select_n_a_nn(INT32_MAX, INT32_MAX - 1);
  EXPECT_EQ(s.Count(), 2);
}

// ---- line-end markers -------------------------------------------------------------

class MarkerTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 1100;
  MarkerTest() : bitmap(kSize, kSize), g(&bitmap) { g.Clear(Gdiplus::Color(255, 255, 255, 255)); }
  bool painted(int x, int y) {
    Gdiplus::Color c;
    bitmap.GetPixel(x, y, &c);
    return c.GetValue() != 0xFFFFFFFF;
  }
  int painted_count() {
    int n = 0;
    for (int y = 0; y < kSize; y += 1)
      for (int x = 0; x < kSize; x += 1) n += painted(x, y);
    return n;
  }
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics g;
};

TEST_F(MarkerTest, FilledSquareIsTenMillimetresOverTheScaleCentredOnThePoint) {
  // scale 10: t = 567 div 10 = 56, square from 972 to 1028.
  TStyle_marqueur::Rozo(&g, {1000, 1000}, 4, 255, 20, 1, 10, 0, RGB(0, 0, 255));
  EXPECT_TRUE(painted(973, 973));
  EXPECT_TRUE(painted(1027, 1027));
  EXPECT_TRUE(painted(1000, 1000));
  EXPECT_FALSE(painted(969, 1000));
  EXPECT_FALSE(painted(1031, 1000));
  Gdiplus::Color c;
  bitmap.GetPixel(1000, 1000, &c);
  EXPECT_EQ(c.ToCOLORREF(), RGB(0, 0, 255));
}

TEST_F(MarkerTest, ArrowHeadPointsAlongTheAngle) {
  // Kind 2 at angle 0: the head's wings go back toward smaller x, so the
  // shape lies left of the point and nothing right of it.
  TStyle_marqueur::Rozo(&g, {500, 500}, 2, 255, 10, 1, 10, 0, RGB(255, 0, 0));
  EXPECT_TRUE(painted(480, 500));
  EXPECT_FALSE(painted(520, 500));
  // Turned a half turn, it lies on the other side.
  g.Clear(Gdiplus::Color(255, 255, 255, 255));
  TStyle_marqueur::Rozo(&g, {500, 500}, 2, 255, 10, 1, 10, std::numbers::pi, RGB(255, 0, 0));
  EXPECT_TRUE(painted(520, 500));
  EXPECT_FALSE(painted(480, 500));
}

TEST_F(MarkerTest, StrokeKindIsNeverFilledAndHighKindsDrawNothing) {
  // Kind 1 with fill on: the outline only. The polygon P, A, B, P encloses
  // nothing (A and B are opposite), so only the stroke line is painted.
  TStyle_marqueur::Rozo(&g, {500, 500}, 1, 255, 10, 1, 10, 0, RGB(0, 0, 0));
  const int stroke = painted_count();
  EXPECT_GT(stroke, 0);
  EXPECT_LT(stroke, 400);  // a line of about 112 pixels, not a filled area

  g.Clear(Gdiplus::Color(255, 255, 255, 255));
  TStyle_marqueur::Rozo(&g, {500, 500}, 7, 255, 10, 1, 10, 0, RGB(0, 0, 0));
  TStyle_marqueur::Rozo(&g, {500, 500}, 0, 255, 10, 1, 0.2, 0, RGB(0, 0, 0));  // scale rounding to 0
  TStyle_marqueur::Rozo(nullptr, {500, 500}, 4, 255, 10, 1, 10, 0, RGB(0, 0, 0));
  EXPECT_EQ(painted_count(), 0);
}

TEST(Marker, CloneKeepsEveryField) {
  TStyle_marqueur m(3, 0x123456, 40, 1, 5);
  std::unique_ptr<node> c(m.Clone());
  auto* copy = dynamic_cast<TStyle_marqueur*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->counter, 3);
  EXPECT_EQ(copy->couleur_vecteur, 0x123456u);
  EXPECT_EQ(copy->longeur_vecteur, 40);
  EXPECT_EQ(copy->Case_fermer_le_triangle, 1);
  EXPECT_EQ(copy->switch_marqueur, 5);
}

// ---- text output stream -----------------------------------------------------------

// A decimal comma for the C++ library, as a French desktop would give.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class TextStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zizire_mtool_stream_XXXXXX";
    dir_ = mkdtemp(tmpl);
    path_ = dir_ + "/scene.pov";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string file_bytes() {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir_, path_;
};

TEST_F(TextStreamTest, WritesWindows1252BytesAndLineEnds) {
  {
    TStream_ancestor s(path_, fmCreate);
    s.Ecrire(std::string());
    s.Ecrire(static_cast<const char*>(nullptr));
    s.Ecrire_crlf("camera {");
    s.Ecrire("é€œ");
    s.Ecrire("日");  // no byte in the code page
  }
  EXPECT_EQ(file_bytes(), std::string("camera {\r\n\xE9\x80\x9C?"));
}

TEST_F(TextStreamTest, ColourComponentsUseAPointWhateverTheLocale) {
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // A French C locale too, when the system has one.
  const std::string c_saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "fr_FR.UTF-8");
  {
    TStream_ancestor s(path_, fmCreate);
    s.Ecrire_rgb(RGB(0, 0, 0));
    s.Ecrire("|");
    s.Ecrire_rgb(RGB(255, 128, 0));
    s.Ecrire("|");
    for (int v : {254, 10, 1}) {
      s.Ecrire_alpha(std::uint8_t(v));
      s.Ecrire(";");
    }
  }
  std::setlocale(LC_ALL, c_saved.c_str());
  std::locale::global(saved);
  EXPECT_EQ(file_bytes(), "0 0 0|1 .501 0|.996;.039;.003;");
}

TEST_F(TextStreamTest, UnwritablePathFailsWithAnException) {
  EXPECT_THROW(TStream_ancestor(dir_ + "/missing/folder/x.pov", fmCreate), Exception);
}

}  // namespace
