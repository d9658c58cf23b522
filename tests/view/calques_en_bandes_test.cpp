// The own renderer's layers painted in bands give the one-band picture
// byte for byte, wherever the bands are cut: overlapping shapes of every
// kind whose edges fall on the band borders, cut at every row, in uneven
// and one-row bands, painted again and again so that two bands writing one
// row at once would show.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/u_fast_bitmap_db.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: DocumentTest, carre
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "model/origine_pixel.h"     // origine_pixel
#include "model/tforme_textes.h"     // tforme_ligne
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/win/test_api.h"   // use_headless_backend
#include "support/golden.h"          // ScopedSettingsDirs
#include "view/calques_en_bandes.h"
#include "view/disque_window_fixture.h"  // vue::ellipse

namespace {

constexpr int kL = 240, kH = 160;
constexpr double kS = 10;  // twips a pixel
const TRect kLogique{0, 0, kL * 10, kH * 10};
const TRect kK{0, 0, kL, kH};

class CalquesEnBandes : public document::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    origine_pixel = TPoint{0, 0};
    origine_zorid = TPoint{0, 0};
    scene();
    reference_ = peindre({kK.top, kK.bottom});
  }

  TCalque& calque() { return *dessin_.calque(0); }
  void ajouter(TForme* f) { calque().metalist::insert(f); }

  // Squares, thick pens of each tip, ellipses, a gradient, a shadow, a
  // relief, text lines and pictures, all overlapping in colours of their
  // own, their edges spread over the rows so that borders cut through them.
  void scene() {
    for (int i = 0; i < 40; ++i) {
      tforme_tab* f = document::carre(40 + 57 * i, 50 + 37 * (i % 37), 150 + 13 * (i % 5),
                                      RGB(40 + 5 * i, 255 - 6 * i, (97 * i) % 256));
      f->couleur_pinceau = RGB((31 * i) % 256, 0, 200);
      ajouter(f);
    }
    for (int i = 0; i < 12; ++i) {
      tforme_tab* f = document::carre(80 + 190 * i, 130 + 113 * (i % 11), 260, RGB(250, 20 * i, 60));
      f->epaisseur = f->epaisseur_went = 20 + 15 * (i % 5);
      f->pen_terminated_style = std::uint8_t(i % 3);
      f->couleur_pinceau = RGB(0, 20 * i, 255 - 20 * i);
      ajouter(f);
    }
    for (int i = 0; i < 8; ++i) ajouter(vue::ellipse(100 + 290 * i, 300 + 97 * i, 330, 210 + 20 * i, RGB(30 * i, 200, 90)));
    {
      tforme_tab* f = document::carre(1200, 255, 700, 0);
      f->degrader.degrader = degra_parallele;
      f->degrader.angle = 30;
      f->degrader.centrex = f->degrader.centrey = 50;
      f->col_degra = std::make_unique<T_Col_point_couleur>();
      f->col_degra->insert(new T_index_color(0, RGB(250, 200, 0), 255, true));
      f->col_degra->insert(new T_index_color(1000, RGB(20, 0, 120), 255, true));
      ajouter(f);
    }
    {
      tforme_tab* f = document::carre(300, 905, 400, RGB(200, 100, 250));
      f->rec_ombre.activer = -1;
      f->rec_ombre.angle = 315;
      f->rec_ombre.decalage = 30;
      f->rec_ombre.longeur = 60;
      f->rec_ombre.nbetape = 4;
      f->rec_ombre.epaisseur_ombre = 1;
      f->rec_ombre.color_devant = RGB(90, 90, 90);
      f->rec_ombre.color_fond = RGB(230, 230, 230);
      f->calcul();
      ajouter(f);
    }
    {
      tforme_tab* f = document::carre(1900, 605, 350, RGB(100, 250, 200));
      f->rec_relief.activer = -1;
      f->rec_relief.angle = 135;
      f->rec_relief.longeur = 50;
      f->rec_relief.color = RGB(0, 150, 0);
      f->calcul();
      ajouter(f);
    }
    for (int i = 0; i < 3; ++i) {
      auto* t = new tforme_ligne(150 + 700 * i, 1100 + 87 * i, 0, "Bandes", "Arial", 18 + 4 * i, i == 1, false, false,
                                 false, RGB(0, 80 * i, 160));
      t->Desactiver_tous_les_effets(0);
      t->calcul();
      ajouter(t);
    }
    for (int i = 0; i < 2; ++i) {
      auto* image = new TBitmap();
      image->SetPixelFormat(pf24bit);
      image->SetSize(7, 5);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) image->Canvas()->SetPixels(x, y, TColor(RGB(30 * x, 50 * y, 200 - 60 * i)));
      auto* p = new Tforme_TBitMap(1500 + 300 * i, 1005 + 113 * i, 1900 + 300 * i, 1333 + 113 * i, image, 0, "", 12,
                                   "Arial", 0, "");
      p->transparent = i == 0 ? 255 : 128;
      ajouter(p);
    }
    // More squares over all of it, so that the stacking shows on every row.
    for (int i = 0; i < 20; ++i)
      ajouter(document::carre(25 + 117 * i, 45 + 71 * i, 90, RGB(255 - 10 * i, 128, 10 * i)));
  }

  // The layers painted into a fresh canvas cut at `bornes`.
  std::vector<COLORREF> peindre(const std::vector<std::int32_t>& bornes) {
    Tdbbitmap a(nullptr, kL, kH);
    a.fill_all(RGB(255, 255, 255));
    peindre_les_calques_en_bandes(dessin_, a, kLogique, kK, kS, TPoint{0, 0}, bornes);
    std::vector<COLORREF> p;
    p.reserve(std::size_t(kL) * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kL; ++x) p.push_back(a.Getpixel(x, y));
    return p;
  }

  // "" when `bornes` gives the one-band pixels, else how many differ and where.
  std::string ecarts(const std::vector<std::int32_t>& bornes) {
    const std::vector<COLORREF> p = peindre(bornes);
    int n = 0;
    std::string ou;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i] != reference_[i] && ++n <= 4) ou += " (" + std::to_string(i % kL) + ", " + std::to_string(i / kL) + ")";
    if (n == 0) return "";
    std::string cut;
    for (std::int32_t b : bornes) cut += " " + std::to_string(b);
    return std::to_string(n) + " pixels differ, cut at" + cut + ":" + ou;
  }

  tcol_plan dessin_;
  std::vector<COLORREF> reference_;
};

TEST_F(CalquesEnBandes, TheSceneCoversTheCanvas) {
  int blancs = 0;
  for (COLORREF c : reference_) blancs += c == RGB(255, 255, 255);
  EXPECT_LT(blancs, kL * kH / 2);
}

// Every row a border: a band of one row at r between two large ones.
TEST_F(CalquesEnBandes, EveryRowAsABorderGivesTheOneBandPixels) {
  for (int r = 0; r < kH; ++r) {
    const std::string e = ecarts({0, r, r + 1, kH});
    EXPECT_EQ(e, "");
    if (!e.empty()) break;
  }
}

// Uneven cuts, one-row and empty bands among them, each painted 50 times.
TEST_F(CalquesEnBandes, UnevenCutsGiveTheOneBandPixelsAtEveryPaint) {
  const std::vector<std::vector<std::int32_t>> coupes = {
      {0, 20, 40, 60, 80, 100, 120, 140, kH},      // equal
      {0, 1, 2, 3, 50, 51, 97, kH},                 // thin bands at the top
      {0, 7, 19, 20, 64, 65, 66, 140, kH},          // odd heights
      {0, 30, 30, 31, 90, 159, kH},                 // an empty band, one row at the bottom
      {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110,
       115, 120, 125, 130, 135, 140, 145, 150, 155, kH},  // more bands than workers
  };
  for (int tour = 0; tour < 50; ++tour)
    for (const auto& c : coupes) {
      const std::string e = ecarts(c);
      ASSERT_EQ(e, "") << "paint " << tour;
    }
}

// A band writes only its own rows, whatever a routine asks of it; the
// canvas itself keeps every row.
TEST(BandeDuCanevas, WritesOnlyItsOwnRows) {
  Tdbbitmap a(nullptr, 6, 6);
  a.fill_all(0);
  {
    Tdbbitmap b(a, 2, 4);
    b.Setpixel(1, 1, RGB(1, 1, 1));
    b.Setpixel(1, 2, RGB(2, 2, 2));
    b.Fill_run(0, 5, 4, RGB(3, 3, 3));
    b.FillRect_limite(0, 0, 5, 5, RGB(4, 4, 4), TRect{0, 0, 5, 5});
    b.Zorid_line(0.0, 0.0, 5.0, 5.0, RGB(5, 5, 5));
    a.flood_color = RGB(6, 6, 6);
  }
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool bande = y == 2 || y == 3;
      EXPECT_EQ(a.Getpixel(x, y) != 0, bande) << x << ", " << y;
    }
  // The band borrowed the pixels: the canvas still has them.
  a.Setpixel(0, 0, RGB(7, 7, 7));
  EXPECT_EQ(a.Getpixel(0, 0), RGB(7, 7, 7));
  // A flood fill in a band stops at its rows.
  a.fill_all(RGB(255, 255, 255));
  Tdbbitmap b(a, 1, 3);
  b.flood_color = RGB(0, 0, 9);
  b.Flood_Fill(2, 2);
  for (int y = 0; y < 6; ++y) EXPECT_EQ(a.Getpixel(0, y), y == 1 || y == 2 ? RGB(0, 0, 9) : RGB(255, 255, 255)) << y;
}

}  // namespace
