// The tone-curve command of the drawing window: the first selected element
// of the active layer decides whether (and on what) the dialog opens, and
// its close records the picture's step.

#include <gtest/gtest.h>

#include "bitmap/forme_bitmap.h"
#include "dialogs/courbes_de_tons.h"
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"
#include "dialogues_attributs_fixture.h"

namespace {

class CourbesDeTons : public attributs::DialoguesAttributs {
 protected:
  // A 4 x 3 picture appended to the active layer; its index.
  std::int32_t poser_une_image() {
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 3);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) f.SetPixel(x, y, RGB(40 * x, 60 * y, 100));
    actif().metalist::insert(new Tforme_TBitMap(0, 0, 1000, 1000, b, 0, "", 12, "Arial", 0, ""));
    return actif().count() - 1;
  }
  void selectionner(std::initializer_list<std::int32_t> indices) {
    actif().vide_selection();
    for (std::int32_t i : indices) actif().Ajoute_un_index(i);
  }
};

TEST_F(CourbesDeTons, TheFirstSelectedElementDecidesTheFlavour) {
  // The selection runs from the top-most element down: squares 0 to 2,
  // the picture, one more square on top.
  const std::int32_t image = poser_une_image();
  actif().metalist::insert(document::carre(20000, 1000, 2000));
  const std::int32_t carre_dessus = actif().count() - 1;
  TColorimetrie_Dialog_Ancetre* avant = Colorimetrie_dialogue;
  selectionner({image, carre_dessus});  // a square first, the picture last: nothing opens
  ASSERT_EQ(actif().last_selection(), actif().forme(image));
  commande(729);
  pomper();
  EXPECT_EQ(Colorimetrie_dialogue, avant);

  selectionner({0, image});  // the picture first, a square last
  ASSERT_EQ(actif().first_selection(), actif().forme(image));
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  ASSERT_NE(dynamic_cast<TColorimetrie_Dialog_Bitmap*>(Colorimetrie_dialogue), nullptr);
  EXPECT_EQ(static_cast<TColorimetrie_Dialog_Bitmap*>(Colorimetrie_dialogue)->une_image, actif().forme(image));
  const std::int32_t pas = etapes();
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(etapes(), pas + 1);
}

}  // namespace
