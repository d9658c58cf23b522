// The thumbnail preview window on the headless back end: its size for
// pictures of each shape, its remembered position pulled back on screen, a
// drawing rendered once and kept, and an unreadable picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/preview_miniature.h"
#include "foundation/uregedit.h"
#include "framework/occupation.h"   // the busy sign
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/gdi/gdi.h"  // GetDC, GetPixel
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/golden.h"       // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempFolder
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

class Apercu : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
  }
  void TearDown() override {
    // The windows go, and their objects with them.
    platform::reset_window_manager();
    fenetres_.reset();
    platform::registry_reset();
  }
  std::string image(const std::string& nom, int w, int h) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    const std::string f = dossier_ / nom;
    b.SaveToFile(f);
    return f;
  }
  static RECT rectangle(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r;
  }
  test_support::ScopedSettingsDirs reglages_{"apercu"};
  test_support::TempFolder dossier_{"apercu"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
};

TEST_F(Apercu, SizesOfPictures) {
  struct Cas {
    int w, h;
    bool gif;
    int largeur, hauteur;
  } cas[] = {{4000, 1000, false, 400, 100}, {1000, 4000, false, 400, 700}, {1000, 4000, true, 400, 1600},
             // 12.5 and 37.5 pixels: halves go to the even neighbour.
             {32, 1, false, 400, 12}, {32, 3, true, 400, 38}};
  for (const Cas& c : cas) {
    std::int32_t l = 0, h = 0;
    Taille_de_l_apercu(c.w, c.h, c.gif, l, h);
    EXPECT_EQ(l, c.largeur);
    EXPECT_EQ(h, c.hauteur) << c.w << "x" << c.h;
  }
  TPreview_miniature& p = *new TPreview_miniature(nullptr);  // freed with its window
  ASSERT_NE(p.hwindow, nullptr);
  ASSERT_TRUE(p.Show_this_bitmap(image("large.bmp", 4000, 1000)));
  RECT r = rectangle(p.hwindow);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 100);
  char titre[256] = {};
  GetWindowTextA(p.hwindow, titre, sizeof titre);
  EXPECT_STREQ(titre, "Visualiser : large.bmp");
  ASSERT_TRUE(p.Show_this_bitmap(image("plate.bmp", 32, 1)));
  r = rectangle(p.hwindow);
  EXPECT_EQ(r.bottom - r.top, 12);
  // The typography button says "busy" while the picture is read, and no more after.
  std::vector<COLORREF> occupe;
  int libere = 0;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF c) { occupe.push_back(c); };
  services_d_occupation.libre = [&] { ++libere; };
  ASSERT_TRUE(p.Show_this_bitmap(image("haute.bmp", 1000, 4000)));
  services_d_occupation = avant;
  EXPECT_EQ(occupe, std::vector<COLORREF>{kOccupeLecture});
  EXPECT_EQ(libere, 1);
  r = rectangle(p.hwindow);
  EXPECT_EQ(r.bottom - r.top, 700);
}

TEST_F(Apercu, ARememberedPositionOffTheScreenIsPulledBack) {
  std::int32_t x = 0, y = 0;
  Position_de_l_apercu(5000, 4000, 1920, 1080, x, y);
  EXPECT_EQ(x, 1600);
  EXPECT_EQ(y, 860);
  Position_de_l_apercu(100, 100, 1920, 1080, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 100);
  RegWritePrivateProfileInt("bitmap_preview", "Version 15 window left", 90000);
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  const RECT r = rectangle(p.hwindow);
  EXPECT_LE(r.left, GetSystemMetrics(SM_CXFULLSCREEN) - 320);
  EXPECT_EQ(r.right - r.left, 320);
}

TEST_F(Apercu, ADrawingIsReadOnceAndItsRenderingKept) {
  const std::string ato = std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/elements.ato";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  ASSERT_TRUE(p.Show_this_bitmap(ato));
  EXPECT_EQ(p.lectures_de_dessins, 1);
  ASSERT_NE(p.acol_desplan, nullptr);
  EXPECT_EQ(rectangle(p.hwindow).right - rectangle(p.hwindow).left, 400);
  for (int i = 0; i < 2; ++i) {
    InvalidateRect(p.hwindow, nullptr, FALSE);
    UpdateWindow(p.hwindow);
  }
  EXPECT_EQ(p.lectures_de_dessins, 1);
  ASSERT_NE(p.my_bitmap, nullptr);  // the rendering, stretched by the later paints
  // Something of the drawing is drawn on the white ground.
  bool encre = false;
  for (int y = 0; y < p.my_bitmap->Height() && !encre; ++y) {
    const auto* l = static_cast<const std::uint8_t*>(p.my_bitmap->ScanLine(y));
    for (int x = 0; x < p.my_bitmap->Width() * 3 && !encre; ++x) encre = l[x] != 255;
  }
  EXPECT_TRUE(encre);
}

TEST_F(Apercu, AnSvgFileNamedInCapitalsIsADrawing) {
  const std::string f = dossier_ / "PLAN.SVG";
  std::ofstream(f) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                      "<rect x=\"10\" y=\"10\" width=\"180\" height=\"80\" fill=\"red\"/></svg>";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  EXPECT_TRUE(p.Show_this_bitmap(f));
  EXPECT_NE(p.acol_desplan, nullptr);
  EXPECT_EQ(rectangle(p.hwindow).right - rectangle(p.hwindow).left, GetSystemMetrics(SM_CXFULLSCREEN) / 3);
}

// A drawing without an element has the empty extent (from +2^31 to
// -2^31): the preview takes its default height.
TEST_F(Apercu, AnEmptyDrawingTakesTheDefaultHeight) {
  const std::string ato = dossier_ / "vide.ato";
  std::ofstream(ato, std::ios::binary) << "*C\r\n*EOF\r\n";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  p.Show_this_bitmap(ato);
  ASSERT_NE(p.acol_desplan, nullptr);
  const RECT r = rectangle(p.hwindow);
  EXPECT_EQ(r.bottom - r.top, 400);
  EXPECT_EQ(r.right - r.left, 400);
}

TEST_F(Apercu, AnUnreadablePictureShowsItsNameAndNoPicture) {
  const std::string f = dossier_ / "abime.png";
  std::ofstream(f) << "pas une image";
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  EXPECT_FALSE(p.Show_this_bitmap(f));
  EXPECT_EQ(p.my_bitmap, nullptr);
  char titre[256] = {};
  GetWindowTextA(p.hwindow, titre, sizeof titre);
  EXPECT_STREQ(titre, "Visualiser : abime.png");
  EXPECT_TRUE(IsWindowVisible(p.hwindow));
}

// Painted before any picture is kept (my_bitmap empty): a picture file is
// read and stretched over the window, a JPEG straight onto it.
TEST_F(Apercu, APictureNotYetKeptIsPaintedFromItsFile) {
  TBitmap rouge;
  rouge.SetPixelFormat(pf24bit);
  rouge.SetSize(40, 30);
  for (int y = 0; y < 30; ++y) {
    auto* l = static_cast<std::uint8_t*>(rouge.ScanLine(y));
    for (int x = 0; x < 40; ++x) l[3 * x] = 0, l[3 * x + 1] = 0, l[3 * x + 2] = 255;
  }
  const std::string bmp = dossier_ / "rouge.bmp";
  rouge.SaveToFile(bmp);
  TPreview_miniature& p = *new TPreview_miniature(nullptr);
  ShowWindow(p.hwindow, SW_SHOWNOACTIVATE);
  p.filename = bmp;
  p.my_bitmap.reset();
  InvalidateRect(p.hwindow, nullptr, FALSE);
  UpdateWindow(p.hwindow);
  RECT c{};
  GetClientRect(p.hwindow, &c);
  HDC dc = GetDC(p.hwindow);
  EXPECT_EQ(GetPixel(dc, c.right / 2, c.bottom / 2), RGB(255, 0, 0));
  ReleaseDC(p.hwindow, dc);
}

}  // namespace
