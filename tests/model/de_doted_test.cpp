// The dash styles and special reliefs while the drawing is recorded for
// the clipboard: their GDI pens and brushes then come from the caches and
// stay selected, except where the style always makes its own.

#include <gtest/gtest.h>

#include "model/de_doted.h"
#include "model/gdi_cache.h"
#include "model/u_cherie.h"
#include "model/u_object.h"
#include "platform/gdi/gdi.h"
#include "support/canvas.h"

namespace {

class EnregistrementPressePapiers : public ::testing::Test {
 protected:
  void SetUp() override {
    vider_les_caches_de_handles();
    create_gdi_handles = false;
  }
  void TearDown() override {
    create_gdi_handles = true;
    vider_les_caches_de_handles();
  }
  metalist& pinceaux = *cache_des_pinceaux();
  metalist& brosses = *cache_des_brosses();
};

TEST_F(EnregistrementPressePapiers, CachedStylesTakeTheirHandlesFromTheCaches) {
  test_support::Toile t(300, 100, {.stylo_et_brosse = true});
  const T2DPOINT ligne[4] = {{0, 50}, {100, 50}, {200, 50}, {290, 50}};
  rozo_dashdot_line(t.dc(), nullptr, ligne, 4, RGB(255, 0, 0), 12, 255, 1);
  EXPECT_EQ(pinceaux.count(), 1);
  EXPECT_EQ(brosses.count(), 1);
  EXPECT_EQ(GetCurrentObject(t.dc(), OBJ_PEN), pinceaux.get_pinceau(RGB(255, 0, 0), 1, PS_SOLID));
  EXPECT_GT(t.encres(), 0);

  paint_square(t.dc(), ligne, 4, RGB(255, 0, 0), 20, 255);  // the same pen again
  EXPECT_EQ(pinceaux.count(), 1);

  // Style 104 always makes (and deletes) its own.
  test_support::Toile u(300, 100, {.stylo_et_brosse = true});
  rozo_dashdash_line(u.dc(), nullptr, ligne, 4, RGB(0, 0, 255), 4, 255, 1);
  EXPECT_EQ(pinceaux.count(), 1);
  EXPECT_TRUE(u.selection_d_origine());

  // The simple-depth relief: one pen and brush per face colour.
  Trec_Relief relief{};
  relief.angle = 45;
  relief.longeur = 30;
  relief.color = RGB(0, 128, 0);
  const T2DPOINT tri[3] = {{50, 80}, {150, 80}, {250, 60}};
  Pour_toi_ligne_relief(u.dc(), nullptr, tri, 3, nullptr, false, relief);
  EXPECT_EQ(pinceaux.count(), 3);
  EXPECT_EQ(brosses.count(), 3);
  EXPECT_FALSE(u.selection_d_origine());  // cached objects stay selected
}

}  // namespace
