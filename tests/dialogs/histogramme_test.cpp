// The histogram's counting (white, one red pixel, bands against one
// thread) and its window: the views cycle with the clicks, a view whose
// divisor is 0 draws only its background, closing clears the reference.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "dialogs/histogramme.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "foundation/uregedit.h"
#include "framework/window_list.h"
#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

std::unique_ptr<TBitmap> image(std::int32_t w, std::int32_t h, COLORREF fond) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  f.RectangleFilling(fond);
  return b;
}

TEST(Histogramme, AWhiteImageCountsOnlyTheTopChannelBins) {
  auto b = image(20, 10, 0xFFFFFF);
  TFastBitmap2 f;
  f.Copy(b.get());
  Tcomptes_histogramme n;
  Compter_l_image(f, 1, n);
  EXPECT_EQ(n.tab_rouge[255], 200);
  EXPECT_EQ(n.tab_vert[255], 200);
  EXPECT_EQ(n.tab_bleu[255], 200);
  for (int i = 0; i < 360; ++i) ASSERT_EQ(n.tab_valeur[i], 0) << i;
  for (int i = 0; i < 256; ++i) ASSERT_EQ(n.tab_lumiere[i], 0) << i;
  // One pure red pixel: hue 0, lightness round(0.5 x 255) = 128, red 255.
  f.SetPixel(3, 4, RGB(255, 0, 0));
  Tcomptes_histogramme r;
  Compter_l_image(f, 1, r);
  EXPECT_EQ(r.tab_valeur[0], 1);
  EXPECT_EQ(r.tab_lumiere[128], 1);
  EXPECT_EQ(r.tab_rouge[255], 200);
  EXPECT_EQ(r.tab_vert[0], 1);
  EXPECT_EQ(r.valeur_vert, 199 * 255.0);
}

TEST(Histogramme, BandsCountAsOneThreadDoes) {
  auto b = image(37, 53, 0xFFFFFF);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < 53; ++y)
    for (int x = 0; x < 37; ++x) f.SetPixel(x, y, RGB(x * 7, y * 5, (x * y) % 256));
  Tcomptes_histogramme seul, bandes;
  Compter_l_image(f, 1, seul);
  Compter_l_image(f, 8, bandes);
  EXPECT_EQ(std::memcmp(seul.tab_valeur, bandes.tab_valeur, sizeof seul.tab_valeur), 0);
  EXPECT_EQ(std::memcmp(seul.tab_lumiere, bandes.tab_lumiere, sizeof seul.tab_lumiere), 0);
  EXPECT_EQ(std::memcmp(seul.tab_rouge, bandes.tab_rouge, sizeof seul.tab_rouge), 0);
  EXPECT_EQ(std::memcmp(seul.tab_bleu, bandes.tab_bleu, sizeof seul.tab_bleu), 0);
  EXPECT_EQ(seul.valeur_rouge, bandes.valeur_rouge);
  EXPECT_EQ(seul.valeur_bleu, bandes.valeur_bleu);
}

class FenetreHistogramme : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    platform::reset_window_manager();
    app_.reset();
    platform::registry_reset();
  }
  void clic(THistogramme* h, int x, int y, WPARAM touches = 0) {
    SendMessageA(h->hwindow, WM_LBUTTONDOWN, touches, MAKELPARAM(x, y));
  }
  test_support::ScopedSettingsDirs dirs_{"histogramme"};
  std::unique_ptr<TListe_des_fenetres> app_;
};

TEST_F(FenetreHistogramme, ClicksCycleTheViewsAndClosingClearsTheReference) {
  auto b = image(30, 30, RGB(200, 40, 40));
  auto* h = new THistogramme(nullptr, b.get());  // freed with its window
  ASSERT_EQ(une_window_histogramme, h);
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "Histogramme", -1), 1);
  EXPECT_EQ(h->comptes.tab_rouge[200], 900);
  for (int i = 1; i <= 5; ++i) {
    clic(h, 200, 200);
    EXPECT_EQ(h->state, i);
  }
  clic(h, 200, 200);
  EXPECT_EQ(h->state, 0);
  clic(h, 200, 200, MK_SHIFT);
  EXPECT_EQ(h->state, 5) << "Shift goes back";
  // Every view paints.
  for (int v = 0; v < 6; ++v) {
    SendMessageA(h->hwindow, WM_COMMAND, WPARAM(100 + v), 0);
    UpdateWindow(h->hwindow);
  }
  SendMessageA(h->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(une_window_histogramme, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Explorer_zizire", "Histogramme", -1), 0);
}

// View 0's legend boxes: with the common maximum on, switching the red box
// off recounts and scales green and blue to the largest count left; the
// maximum box switches the common scale off, each channel keeping its own.
TEST_F(FenetreHistogramme, TheLegendBoxesRecountAndRescaleTheChannels) {
  auto b = image(30, 30, RGB(200, 10, 20));
  {
    TFastBitmap2 f;
    f.Copy(b.get());
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 30; ++x) f.SetPixel(x, y, RGB(200, 60, 40));
  }
  auto* h = new THistogramme(nullptr, b.get());  // freed with its window
  RedrawWindow(h->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(h->max_green, 900) << "the red count sets the common maximum";
  clic(h, 26, 8);  // the red box
  EXPECT_FALSE(h->you_should_rozo_red);
  EXPECT_EQ(h->maximum, 450);
  EXPECT_EQ(h->max_green, 450);
  EXPECT_EQ(h->max_blue, 450);
  EXPECT_EQ(h->state, 0) << "a box click does not step the view";
  RECT r{};
  GetClientRect(h->hwindow, &r);
  clic(h, r.right - 84, 8);  // the common-maximum box
  EXPECT_FALSE(h->composition_maximum);
  EXPECT_EQ(h->max_red, 900);
  EXPECT_EQ(h->max_blue, 450);
  EXPECT_EQ(h->max_green, 450);
  SendMessageA(h->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TEST_F(FenetreHistogramme, AViewWithoutCountsDrawsOnlyItsBackground) {
  auto* h = new THistogramme(nullptr, nullptr);
  SendMessageA(h->hwindow, WM_COMMAND, 103, 0);  // the pie: its total is 0
  RedrawWindow(h->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(h->hwindow);
  EXPECT_EQ(GetPixel(dc, 100, 100), 0xFFFFFFu);
  ReleaseDC(h->hwindow, dc);
  SendMessageA(h->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace
