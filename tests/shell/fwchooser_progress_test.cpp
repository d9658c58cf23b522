// The progress bar of the status line: label, bar growth past the label,
// the remaining-time text, and the bar without a status line.

#include <memory>
#include <string>

#include "framework/progress_bar.h"
#include "framework/fwchooser_fixture.h"
#include "shell/unit_status.h"

using namespace fwchooser_test;

namespace {

constexpr COLORREF kBleu = 0x0000FF;  // the bar's default colour as the surface reads it (0x00RRGGBB)

class ProgressBarTest : public FwChooserTest {
 protected:
  void SetUp() override {
    FwChooserTest::SetUp();
    status_.hwindow = owner_window(0, 0, 600, 40);
    window_Status = &status_;
  }
  void TearDown() override {
    window_Status = nullptr;
    FwChooserTest::TearDown();
  }
  COLORREF pixel(int x, int y) {
    platform::Surface s;
    EXPECT_TRUE(platform::read_window_pixels(status_.hwindow, s));
    return s.get(x, y);
  }
  Twindow_Status status_;
};

TEST(ProgressBarText, RemainingTimeTexts) {
  const struct {
    int centiemes;
    const char* texte;
  } cases[] = {{7, "7"}, {45, "45"}, {100, "1'00"}, {523, "5'23"}, {4523, "45'23"},
               {5999, "59'99"}, {6000, "1:00'00"}, {12530, "2:05'30"}, {-20, "-20"}};
  for (const auto& c : cases) EXPECT_EQ(texte_du_temps_restant(c.centiemes), c.texte) << c.centiemes;
}

TEST_F(ProgressBarTest, LabelsFromTheActionListOrTheGivenText) {
  auto a = Barre_Tempo::_Init(10, 9013, "ignoré");
  EXPECT_EQ(a->chaine_a_afficher, "Imprimer");
  EXPECT_STREQ(a->buffer_pc, "Imprimer");
  a.reset();
  auto b = Barre_Tempo::_Init(10, 9030, "Mon opération");
  EXPECT_EQ(b->chaine_a_afficher, "Mon opération");
}

TEST_F(ProgressBarTest, BarPassesTheLabelAndContinuesToItsRight) {
  auto bar = Barre_Tempo::_Init_avec_cursor(200, nullptr, 9030, "Copie des objets en cours");
  HDC dc = GetDC(status_.hwindow);
  SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  SIZE size{};
  GetTextExtentPoint32A(dc, bar->chaine_a_afficher.c_str(), int(bar->chaine_a_afficher.size()), &size);
  ReleaseDC(status_.hwindow, dc);
  ASSERT_GT(size.cx, 40);
  ASSERT_EQ(bar->pos_50, size.cx + 20);  // below half of the 600-pixel line

  // Steps until the bar would reach the label: it grows from the left edge.
  int steps = 0;
  while ((steps + 1) * 600 / 200 < bar->pos_50 - 3) {
    bar->augmente();
    ++steps;
  }
  EXPECT_TRUE(bar->premier_fois);
  EXPECT_EQ(pixel(1, 30), kBleu);
  // The step that reaches pos_50 clears the label area and writes the label again.
  while (bar->premier_fois) bar->augmente();
  EXPECT_EQ(pixel(1, 30), 0xFFFFFFu);
  bar->augmente();
  bar->augmente();
  EXPECT_EQ(pixel(bar->pos_50 + 1, 30), kBleu);
  EXPECT_EQ(pixel(bar->pos_50 - 2, 38), 0xFFFFFFu);
}

TEST_F(ProgressBarTest, UnknownStepCountFillsTheWholeRowAndShowsNoTime) {
  auto bar = Barre_Tempo::_Init_avec_cursor(0, nullptr, 9030, "Calcul");
  platform::advance_clock(500);
  bar->augmente();
  EXPECT_EQ(pixel(2, 30), kBleu);     // over the label
  EXPECT_EQ(pixel(596, 30), kBleu);   // up to the right edge
  EXPECT_EQ(pixel(560, 10), 0xFFFFFFu);  // no remaining time at the top right
}

TEST_F(ProgressBarTest, GoldenHalfwayWithRemainingTime) {
  auto bar = Barre_Tempo::_Init_couleur(40, 0x00A000, 9000, nullptr);
  for (int i = 0; i < 20; ++i) {
    platform::advance_clock(100);
    bar->augmente();
  }
  // 2 s elapsed for half the steps: 2 s remain, shown as 2'00.
  test_support::expect_window_golden(status_.hwindow, "framework/fwchooser_progress_halfway");
}

TEST_F(ProgressBarTest, FreeingRestoresTheCursorAndInvalidatesTheLine) {
  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  SetCursor(cross);
  {
    auto bar = Barre_Tempo::_Init(5, 9001, nullptr);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
    EXPECT_NE(bar->adc, nullptr);
  }
  EXPECT_EQ(GetCursor(), cross);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(status_.hwindow, &update, FALSE));
}

TEST_F(ProgressBarTest, WithoutStatusLineNothingIsDrawn) {
  window_Status = nullptr;
  auto bar = Barre_Tempo::_Init_avec_cursor(3, nullptr, 9030, "x");
  EXPECT_EQ(bar->adc, nullptr);
  bar->augmente();
  EXPECT_EQ(bar->pos_item, 0);
}

}  // namespace
