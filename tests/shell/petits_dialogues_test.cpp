// The resize, graduation and angle dialogs' work on a real drawing: the
// proportional height, the nearest-neighbour resize and its one undo step,
// a target of 1 left alone, and graduations that never pile up.

#include <gtest/gtest.h>

#include <memory>

#include "bitmap/forme_bitmap.h"
#include "dialogs/installer_les_dialogues.h"
#include "dialogs/petits_dialogues_dessin.h"
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/vcl/graphics.h"
#include "platform/win/test_api.h"
#include "shell/app_zizire.h"
#include "shell/cadre_window.h"
#include "shell_fixture.h"
#include "view/disque_window.h"

namespace {

using shelltest::ShellTest;

class Petits : public shelltest::ProgrammeTest {
 protected:
  void SetUp() override {
    ProgrammeTest::SetUp();
    demarrer();
  }
  std::int32_t pas() { return Disque_window->wmsg.col_dessin->annuler_liste->count(); }
  // A picture of w x h whose pixel (i, j) is RGB(i, j, 7).
  Tforme_TBitMap* image(int w, int h) {
    TFastBitmap2 f;
    f.Creer(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) f.SetPixel(i, j, RGB(i, j, 7));
    auto* e = new Tforme_TBitMap(0, 0, 1440, 1440, f.Bmp, 0, "", 12, "Arial", 0, "");
    f.Bmp = nullptr;
    MainWindow_calque_actif()->insert(e);
    return e;
  }
};

TEST(PetitsDialogues, ProportionalValues) {
  EXPECT_EQ(Tdial_resize::Hauteur_proportionnelle(400, 300, 200), 150);
  EXPECT_EQ(Tdial_resize::Largeur_proportionnelle(400, 300, 150), 200);
  EXPECT_EQ(Tdial_resize::Hauteur_proportionnelle(4, 5, 2), 2);  // 2.5: halves to even
  EXPECT_EQ(Tdial_resize::Hauteur_proportionnelle(4, 7, 2), 4);  // 3.5
}

TEST_F(Petits, NearestNeighbourResizeRecordsOneStep) {
  Tforme_TBitMap* e = image(4, 4);
  const std::int32_t avant = pas();
  ASSERT_TRUE(Redimensionner_l_image(*e, 8, 8));
  EXPECT_EQ(e->BitMap->Width(), 8);
  EXPECT_EQ(e->BitMap->Height(), 8);
  EXPECT_EQ(pas(), avant + 1);
  TFastBitmap2 r;
  r.Copy(e->BitMap.get());
  EXPECT_EQ(r.GetPixel(2, 2), RGB(1, 1, 7));  // source (1, 1)
  EXPECT_EQ(r.GetPixel(3, 3), RGB(2, 2, 7));  // 1.5 -> 2
  EXPECT_EQ(r.GetPixel(5, 1), RGB(2, 0, 7));  // 2.5 -> 2, 0.5 -> 0
  EXPECT_EQ(r.GetPixel(7, 7), RGB(255, 255, 255));  // 3.5 -> 4: outside, white
}

TEST_F(Petits, TargetOfOneLeavesThePicture) {
  Tforme_TBitMap* e = image(4, 3);
  const std::int32_t avant = pas();
  EXPECT_FALSE(Redimensionner_l_image(*e, 1, 30));
  EXPECT_FALSE(Redimensionner_l_image(*e, 30, 1));
  EXPECT_EQ(e->BitMap->Width(), 4);
  EXPECT_EQ(pas(), avant);
}

TEST_F(Petits, GraduationsNeverPileUp) {
  TCalque* c = MainWindow_calque_actif();
  c->insert(shelltest::rectangle_plein(0, 0, 2000, 1000, 0xFFFFFF));
  c->addindex(c->count() - 1);
  const std::int32_t depuis = c->count();
  Graduer_la_selection(*c, depuis, 1, 50, 0, 10);
  const std::int32_t segments = c->count() - depuis;  // one tick at the middle of each segment
  EXPECT_GE(segments, 4);
  Graduer_la_selection(*c, depuis, 3, 50, 0, 10);
  EXPECT_EQ(c->count() - depuis, 3 * segments);
  for (int i = 0; i < 5; ++i) Graduer_la_selection(*c, depuis, 3, 50, 0, 10);
  EXPECT_EQ(c->count() - depuis, 3 * segments);
  Graduer_la_selection(*c, depuis, 3, 50, 1, 10);  // one sub-tick in each of the two gaps
  EXPECT_EQ(c->count() - depuis, 5 * segments);
}

}  // namespace
