// The two analyses of a selected bitmap shape: the edges of a dark figure
// traced as segments, and isolated black pixels erased in place.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/graphics.h"

namespace {

// A white W x H picture with the black pixels given, as a bitmap shape of
// the same size in twips at (0, 0), selected in the layer.
Tforme_TBitMap* image(TCalque& calque, int w, int h, const std::vector<std::pair<int, int>>& noirs) {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 p;
  p.Copy(b);
  p.RectangleFilling(0xFFFFFF);
  for (auto [x, y] : noirs) p.SetPixel(x, y, 0x000000);
  auto* f = new Tforme_TBitMap(0, 0, w, h, b, 0, "", 12, "Arial", 0, "");
  calque.metalist::insert(f);
  calque.select_dernier();
  return f;
}

std::vector<std::pair<int, int>> carre_noir(int x0, int y0, int c) {
  std::vector<std::pair<int, int>> v;
  for (int y = y0; y < y0 + c; ++y)
    for (int x = x0; x < x0 + c; ++x) v.emplace_back(x, y);
  return v;
}

}  // namespace

TEST(AnalyseBitmap, SquareEdgesAreTracedDownAndBackThenAcrossAndBack) {
  TCalque calque("Calque 1");
  image(calque, 300, 300, carre_noir(50, 50, 100));
  calque.QR_Code_Detection();
  ASSERT_EQ(calque.count(), 5);  // the picture and four segments
  struct Attendu {
    int x1, y1, x2, y2;
    COLORREF couleur;
  } attendus[] = {{50, 50, 50, 149, 0x00FF00}, {50, 149, 50, 50, 0x00FF00},
                  {50, 50, 149, 50, 0x6075F9}, {149, 50, 50, 50, 0x6075F9}};
  for (int k = 0; k < 4; ++k) {
    auto* s = dynamic_cast<Tforme_dessin*>(calque.forme(k + 1));
    ASSERT_NE(s, nullptr) << k;
    const TestNode* fin = s->Get_elements()->noeud(s->Get_elements()->count() - 1);
    EXPECT_EQ(s->Getx(), attendus[k].x1) << k;
    EXPECT_EQ(s->Gety(), attendus[k].y1) << k;
    EXPECT_EQ(s->x + fin->x, attendus[k].x2) << k;
    EXPECT_EQ(s->y + fin->y, attendus[k].y2) << k;
    EXPECT_EQ(s->couleur_pinceau, attendus[k].couleur) << k;
  }
}

TEST(AnalyseBitmap, IsolatedBlackPixelsGoBorderAndCrowdedOnesStay) {
  TCalque calque("Calque 1");
  // (5, 5) alone; (10, 10) with 4 black neighbours and (5, 15) with 3, all
  // tested after it (the scan changes pixels in place); (0, 3) on the border.
  auto* f = image(calque, 20, 20,
                  {{5, 5}, {10, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}, {5, 15}, {6, 15}, {4, 16}, {5, 16}, {0, 3}});
  ASSERT_TRUE(calque.Effacer_les_point_noir_isoler());
  TFastBitmap2 p;
  p.Copy(f->BitMap.get());
  EXPECT_EQ(p.GetPixel(5, 5), 0xFFFFFFu);
  EXPECT_EQ(p.GetPixel(10, 10), 0x000000u);  // exactly 4 black neighbours: kept
  EXPECT_EQ(p.GetPixel(0, 3), 0x000000u);    // border
  EXPECT_EQ(p.GetPixel(5, 15), 0xFFFFFFu);   // 3 black neighbours
  // Any other element: nothing.
  calque.metalist::insert(Tforme_dessin::create_rectangle(0, 0, 10, 10));
  calque.select_dernier();
  EXPECT_FALSE(calque.Effacer_les_point_noir_isoler());
}
