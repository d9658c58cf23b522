// The picker driven as a user would: moves, presses and drags over the field,
// the swatches, the threshold controls and the help box.

#include "diva_fixture.h"
#include "divadudidiv/colour_field.h"
#include "divadudidiv/colour_info.h"
#include "divadudidiv/help_window.h"

#include <vector>

namespace divatest {
namespace {

using platform::MouseButton;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The field point of pure red: column 0 at lightness 0.5 (h = 300 is even).
constexpr int kRedX = 0;
constexpr int kRedY = 150;

// The information line as the Part describes it, drawn on a white memory
// picture of the client size: the outlined strip, name, luminance, the
// hexadecimal text ending 6 pixels before W - 19, and the disc.
std::vector<COLORREF> expected_info_line(int W, int H, const std::string& name, const std::string& luminance,
                                     const std::string& hex, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, W, H);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old_bmp = SelectObject(dc, bmp);
  PatBlt(dc, 0, 0, W, H, WHITENESS);
  Rectangle(dc, 0, H - 38, W - 19, H - 24);
  SetBkMode(dc, TRANSPARENT);
  HFONT font = CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ old_font = SelectObject(dc, font);
  TextOutA(dc, 14, H - 36, name.c_str(), int(name.size()));
  SIZE s{};
  GetTextExtentPointA(dc, hex.c_str(), int(hex.size()), &s);
  TextOutA(dc, W - 19 - s.cx - 6, H - 36, hex.c_str(), int(hex.size()));
  TextOutA(dc, 124, H - 36, luminance.c_str(), int(luminance.size()));
  SelectObject(dc, old_font);
  DeleteObject(font);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ op = SelectObject(dc, pen);
  HGDIOBJ ob = SelectObject(dc, brush);
  Ellipse(dc, 2, H - 36, 12, H - 26);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(pen);
  DeleteObject(brush);
  std::vector<COLORREF> out(std::size_t(W) * std::size_t(H));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) out[std::size_t(y) * std::size_t(W) + std::size_t(x)] = GetPixel(dc, x, y);
  SelectObject(dc, old_bmp);
  DeleteObject(bmp);
  DeleteDC(dc);
  return out;
}

// Compares the strip (0, H - 38, W - 19, H - 24) of the window with the
// expected picture; returns the number of differing pixels.
int strip_differences(HWND hwnd, const std::vector<COLORREF>& expected, int W, int H) {
  int sw = 0;
  const std::vector<COLORREF> shown = snapshot(hwnd, sw);
  if (sw != W) return -1;
  int diff = 0;
  for (int y = H - 38; y < H - 24; ++y)
    for (int x = 0; x < W - 19; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(W) + std::size_t(x);
      if (shown[i] != expected[i]) ++diff;
    }
  return diff;
}

bool strip_is_empty(HWND hwnd, int W, int H) {
  // The empty strip of a paint: white inside its black outline.
  int sw = 0;
  const std::vector<COLORREF> shown = snapshot(hwnd, sw);
  if (sw != W) return false;
  for (int y = H - 37; y < H - 25; ++y)
    for (int x = 1; x < W - 20; ++x)
      if (shown[std::size_t(y) * std::size_t(W) + std::size_t(x)] != kWhite) return false;
  return true;
}

COLORREF swatch_centre(HWND hwnd, int index) { return platform::window_pixel(hwnd, kClientW - 10, 18 + 20 * index); }

// Pixels of the slider's value text in the window that differ from `text`
// drawn as the design draws it (arial 8, blue, opaque on white) at
// (100, H - 8), the cells after it included; -1 when the window shows no
// blue there at all.
int value_text_differences(HWND hwnd, const std::string& text) {
  const int W = kClientW, H = kClientH;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, W, H);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old_bmp = SelectObject(dc, bmp);
  PatBlt(dc, 0, 0, W, H, WHITENESS);
  HFONT font = CreateFontA(8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
  HGDIOBJ old_font = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 255));
  SIZE extent{}, wider{};
  GetTextExtentPointA(dc, text.c_str(), int(text.size()), &extent);
  // And one digit's width after it, where a longer value ("500" for "50")
  // would show; there the track's last row (H - 8) is not the text's.
  GetTextExtentPointA(dc, (text + "0").c_str(), int(text.size()) + 1, &wider);
  TextOutA(dc, 100, H - 8, text.c_str(), int(text.size()));
  int sw = 0;
  const std::vector<COLORREF> shown = snapshot(hwnd, sw);
  int diff = 0, blue = 0;
  // The text's cell lies below the track (which ends at H - 8) and left of
  // the thumb for the positions used here.
  for (int y = H - 8; y < H; ++y)
    for (int x = 100; x < 100 + wider.cx; ++x) {
      if (x >= 100 + extent.cx && y == H - 8) continue;
      const COLORREF on_screen = shown[std::size_t(y) * std::size_t(sw) + std::size_t(x)];
      if (on_screen != GetPixel(dc, x, y)) ++diff;
      if (on_screen == RGB(0, 0, 255)) ++blue;
    }
  SelectObject(dc, old_font);
  DeleteObject(font);
  SelectObject(dc, old_bmp);
  DeleteObject(bmp);
  DeleteDC(dc);
  return blue == 0 ? -1 : diff;
}

class PickerTest : public DivaTest {};

TEST_F(PickerTest, FirstPaintInsideTheConstructorDrawsNothingTheLoopPaintsTheWindow) {
  Create_picker_window();
  TRectangleColorPicker* p = window_picker;
  ASSERT_NE(p, nullptr);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(p->hwindow, &update, FALSE)) << "still invalid after the constructor's paint";
  EXPECT_TRUE(IsZoomed(p->hwindow)) << "the picker opens maximised";
  ShowWindow(p->hwindow, SW_RESTORE);
  MoveWindow(p->hwindow, 0, 0, 300, 250, TRUE);
  platform::run_until_idle();
  EXPECT_FALSE(GetUpdateRect(p->hwindow, &update, FALSE));
  RECT c{};
  GetClientRect(p->hwindow, &c);
  // Row 0 of the field is black.
  EXPECT_EQ(pixel(p->hwindow, 5, 0), RGB(0, 0, 0));
  char title[64];
  GetWindowTextA(p->hwindow, title, sizeof title);
  EXPECT_STREQ(title, "Choisir une couleur");
}

TEST_F(PickerTest, NewWindowHasNoSwatchesAndAnEmptyCheckBox) {
  TRectangleColorPicker* p = start_picker();
  const HWND w = p->hwindow;
  RECT cr{};
  GetClientRect(w, &cr);
  ASSERT_EQ(cr.right, kClientW);
  ASSERT_EQ(cr.bottom, kClientH);
  EXPECT_FALSE(p->bool_selectionner_le_seuil);
  EXPECT_EQ(p->color_du_seuil, kNoThresholdColour);
  EXPECT_EQ(p->position_du_seuil, 50);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(swatch_centre(w, i), kWhite) << "swatch " << i;
  // The check box: black outline, white inside.
  EXPECT_EQ(pixel(w, 6, kClientH - 18), RGB(0, 0, 0));
  EXPECT_EQ(pixel(w, 12, kClientH - 12), kWhite);
  EXPECT_TRUE(strip_is_empty(w, kClientW, kClientH));
}

TEST_F(PickerTest, MovingOverTheFieldShowsTheNamedColourLine) {
  TRectangleColorPicker* p = start_picker();
  const HWND w = p->hwindow;
  ASSERT_EQ(pixel(w, kRedX, kRedY), RGB(255, 0, 0));
  move_to(w, kRedX, kRedY);
  EXPECT_EQ(0, strip_differences(w, expected_info_line(kClientW, kClientH, "Rouge", "30%", "#FF0000 ", RGB(255, 0, 0)),
                                 kClientW, kClientH));
  // Moving alone picks nothing.
  EXPECT_FALSE(p->la_couleur_a_ete_initialiser);
  EXPECT_EQ(swatch_centre(w, 0), kWhite);

  // Black (row 0) is named after the file's first black entry.
  move_to(w, 40, 0);
  EXPECT_EQ(0, strip_differences(w, expected_info_line(kClientW, kClientH, "Noir", "0%", "#000000 ", RGB(0, 0, 0)),
                                 kClientW, kClientH));
}

TEST_F(PickerTest, DraggingPicksTheColourAndDrawsFourVariants) {
  TRectangleColorPicker* p = start_picker();
  const HWND w = p->hwindow;
  press_at(w, 200, 100);
  EXPECT_TRUE(p->Bouton_down);
  EXPECT_EQ(GetCapture(), w);
  EXPECT_TRUE(p->la_couleur_a_ete_initialiser);
  EXPECT_EQ(p->quelle_couleur, pixel(w, 200, 100));
  // A drag through the field keeps picking: pure red gives these variants,
  // from the top: lightness + 0.5, + 0.25, - 0.25, - 0.5.
  move_to(w, kRedX, kRedY);
  EXPECT_EQ(p->quelle_couleur, RGB(255, 0, 0));
  const COLORREF expected[4] = {0x00FFFFFF, 0x008080FF, 0x00000080, 0x00000000};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(swatch_centre(w, i), expected[i]) << "swatch " << i;
  // Each swatch has its black rounded outline.
  EXPECT_EQ(pixel(w, kClientW - 10, 10), RGB(0, 0, 0));
  release();
  EXPECT_FALSE(p->Bouton_down);
  EXPECT_EQ(GetCapture(), nullptr);

  // After the release, a repaint draws the swatches from the picked colour.
  InvalidateRect(w, nullptr, FALSE);
  platform::run_until_idle();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(swatch_centre(w, i), expected[i]) << "swatch " << i << " after paint";

  // Hovering a swatch shows its variant's line.
  move_to(w, kClientW - 10, 58);
  EXPECT_EQ(0, strip_differences(w, expected_info_line(kClientW, kClientH, "Marron", "15%", "#800000 ",
                                                       RGB(128, 0, 0)),
                                 kClientW, kClientH));
}

TEST_F(PickerTest, TheRightEdgeAndLastRowsOfTheFieldShowNothing) {
  TRectangleColorPicker* p = start_picker();
  const HWND w = p->hwindow;
  move_to(w, kClientW - 44, 100);  // first column of the dead zone
  EXPECT_TRUE(strip_is_empty(w, kClientW, kClientH));
  press_at(w, kClientW - 30, 100);
  EXPECT_FALSE(p->la_couleur_a_ete_initialiser);
  release();
}

TEST_F(PickerTest, WithoutColourNamesNoLineIsEverDrawn) {
  use_no_colour_names();
  TRectangleColorPicker* p = start_picker();
  EXPECT_EQ(p->liste_des_couleurs_nommees, nullptr);
  move_to(p->hwindow, kRedX, kRedY);
  EXPECT_TRUE(strip_is_empty(p->hwindow, kClientW, kClientH));
  // Everything else works.
  press_at(p->hwindow, kRedX, kRedY);
  EXPECT_EQ(swatch_centre(p->hwindow, 1), 0x008080FF);
  release();
}

TEST_F(PickerTest, ThresholdModeMarksTheFieldAroundThePressedColour) {
  TRectangleColorPicker* p = start_picker();
  const HWND w = p->hwindow;
  click_at(w, 12, kClientH - 12);  // the check box
  EXPECT_TRUE(p->bool_selectionner_le_seuil);
  // No threshold colour yet: blue glossy box, plain field.
  EXPECT_EQ(pixel(w, 12, kClientH - 7), RGB(0, 0, 255));
  EXPECT_EQ(pixel(w, kRedX, kRedY), RGB(255, 0, 0));

  click_at(w, kRedX, kRedY);
  EXPECT_EQ(p->color_du_seuil, RGB(255, 0, 0));
  // Measure 0, position 50: the pressed pixel is now shown inverted.
  EXPECT_EQ(pixel(w, kRedX, kRedY), 0x00FFFF00);
  EXPECT_EQ(pixel(w, 200, kRedY), field_colour(200, kRedY, 400, 300)) << "far hues stay";
  // The check box shows the threshold colour.
  EXPECT_EQ(pixel(w, 12, kClientH - 7), RGB(255, 0, 0));

  // Measure button: empty box, green, cyan, empty box.
  const int bx = kClientW - 28, by = kClientH - 10;
  EXPECT_EQ(pixel(w, bx, by), kWhite);
  click_at(w, bx, by);
  EXPECT_EQ(p->byte_effet_seuil_zorid, 1);
  EXPECT_EQ(pixel(w, bx, by), RGB(0, 255, 0));
  click_at(w, bx, by);
  EXPECT_EQ(pixel(w, bx, by), RGB(0, 255, 255));
  click_at(w, bx, by);
  EXPECT_EQ(p->byte_effet_seuil_zorid, 0);
  EXPECT_EQ(pixel(w, bx, by), kWhite);

  // Slider: a press at x = 150 sets the position to 50... and a drag moves it.
  press_at(w, 150, kClientH - 12);
  EXPECT_EQ(p->position_du_seuil, 50);
  move_to(w, 180, kClientH - 12);
  EXPECT_EQ(p->position_du_seuil, 80);
  release();
  // The red thumb is centred on column 100 + p.
  EXPECT_EQ(pixel(w, 180, kClientH - 7), RGB(255, 0, 0));

  // Two presses on the check box give the plain field; the colour stays.
  click_at(w, 12, kClientH - 12);
  EXPECT_FALSE(p->bool_selectionner_le_seuil);
  EXPECT_EQ(pixel(w, kRedX, kRedY), RGB(255, 0, 0));
  EXPECT_EQ(p->color_du_seuil, RGB(255, 0, 0));
  click_at(w, 12, kClientH - 12);
  EXPECT_EQ(pixel(w, kRedX, kRedY), 0x00FFFF00);
}

TEST_F(PickerTest, TheSliderValueIsTenTimesThePositionUnderTheRgbMeasureOnly) {
  TRectangleColorPicker* p = start_picker();
  const HWND w = p->hwindow;
  click_at(w, 12, kClientH - 12);  // threshold mode on: slider and value appear
  const int bx = kClientW - 28, by = kClientH - 10;  // the measure button
  EXPECT_EQ(value_text_differences(w, "500"), 0) << "measure 0, position 50";
  click_at(w, bx, by);
  EXPECT_EQ(value_text_differences(w, "50"), 0) << "measure 1";
  click_at(w, bx, by);
  EXPECT_EQ(value_text_differences(w, "50"), 0) << "measure 2";
  click_at(w, bx, by);
  // Back to measure 0, the slider dragged to position 30.
  press_at(w, 160, kClientH - 12);
  move_to(w, 130, kClientH - 12);
  release();
  ASSERT_EQ(p->position_du_seuil, 30);
  EXPECT_EQ(value_text_differences(w, "300"), 0) << "measure 0, position 30";
}

TEST_F(PickerTest, APressOffThresholdModeLeavesTheThresholdColour) {
  TRectangleColorPicker* p = start_picker();
  click_at(p->hwindow, 100, 100);
  EXPECT_EQ(p->color_du_seuil, kNoThresholdColour);
  EXPECT_TRUE(p->la_couleur_a_ete_initialiser);
}

TEST_F(PickerTest, RightButtonAndHelpBoxEachOpenAHelpWindow) {
  TRectangleColorPicker* p = start_picker();
  const int before = window_list->Count();
  click_at(p->hwindow, 50, 50, MouseButton::right);
  click_at(p->hwindow, kClientW - 10, kClientH - 10);  // the "?" box
  ASSERT_EQ(window_list->Count(), before + 2);
  auto* h1 = dynamic_cast<TWindow_Help_ColorPicker*>(window_list->Items(before));
  auto* h2 = dynamic_cast<TWindow_Help_ColorPicker*>(window_list->Items(before + 1));
  ASSERT_NE(h1, nullptr);
  ASSERT_NE(h2, nullptr);
  RECT r1{}, r2{};
  GetWindowRect(h1->hwindow, &r1);
  GetWindowRect(h2->hwindow, &r2);
  EXPECT_EQ(r1.left, r2.left);
  EXPECT_EQ(r1.top, r2.top);
  EXPECT_EQ(GetWindow(h1->hwindow, GW_OWNER), p->hwindow);
}

TEST_F(PickerTest, ClosingThePickerEndsTheLoopWithMinusOne) {
  TRectangleColorPicker* p = start_picker();
  click_at(p->hwindow, 50, 50, MouseButton::right);
  auto* help = static_cast<TWinbase*>(window_list->Last());
  PostMessageA(help->hwindow, WM_CLOSE, 0, 0);
  platform::RunResult r = platform::run_until_idle();
  EXPECT_FALSE(r.quit);
  EXPECT_TRUE(IsIconic(help->hwindow)) << "a help window is minimised, not destroyed";
  EXPECT_TRUE(IsWindow(help->hwindow));

  PostMessageA(p->hwindow, WM_CLOSE, 0, 0);
  r = platform::run_until_idle();
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(r.exit_code, -1);
  EXPECT_TRUE(IsWindow(p->hwindow)) << "the picker window is not destroyed";
}

}  // namespace
}  // namespace divatest
