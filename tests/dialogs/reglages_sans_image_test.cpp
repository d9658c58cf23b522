// The image adjustment commands of the drawing window on a selection that
// holds no picture: those that warn show "Il faut sélectionner une image
// pixélisée au préalable!" once (the margins only when nothing is selected),
// the others stay silent, and none opens a dialog or records an undo step.
// The threshold and the bands take the last selected element: a picture
// selected before a square is not theirs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"            // Tforme_TBitMap
#include "dialogs/courbes_de_tons.h"        // Colorimetrie_dialogue
#include "pixels_d_image.h"                 // dialogues_test::pixels_de_l_image
#include "platform/vcl/graphics.h"          // TBitmap
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "platform/win/dialogs.h"          // set_message_box_sink
#include "dialogues_attributs_fixture.h"

namespace {

std::vector<std::string> boites_sans_image;
void noter(const char* texte, UINT) { boites_sans_image.emplace_back(texte); }

class ReglagesSansImage : public attributs::DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    platform::set_message_box_sink(&noter);
    platform::clear_modal_failures();
  }
  void TearDown() override {
    platform::set_message_box_sink(nullptr);
    platform::clear_modal_failures();
    DialoguesAttributs::TearDown();
  }
};

TEST_F(ReglagesSansImage, EveryCommandOpensNothingAndRecordsNothing) {
  const struct {
    std::int32_t id;
    bool avertit[2];  // with three squares selected, with nothing selected
  } cas[] = {{9670, {true, true}},   {9156, {true, true}},   {9147, {true, true}},  {732, {false, true}},
             {729, {false, false}},  {9146, {false, false}}, {9486, {false, false}}};
  for (bool avec_selection : {true, false}) {
    if (!avec_selection) actif().vide_selection();
    for (const auto& c : cas) {
      SCOPED_TRACE(std::to_string(c.id) + (avec_selection ? " three squares" : " nothing selected"));
      boites_sans_image.clear();
      const std::int32_t avant = etapes();
      // A tone-curve dialog closed by an earlier test stays as an object
      // without a window until the next one opens: "nothing opened" is the
      // same object as before, and no window.
      const TColorimetrie_Dialog_Ancetre* dialogue_avant = Colorimetrie_dialogue;
      commande(c.id);
      pomper();
      if (c.avertit[avec_selection ? 0 : 1]) {
        ASSERT_EQ(boites_sans_image.size(), 1u);
        EXPECT_EQ(boites_sans_image[0], Texte_de_la_chaine(8373));
      } else {
        EXPECT_TRUE(boites_sans_image.empty());
      }
      EXPECT_TRUE(platform::modal_failures().empty()) << "a dialog was run";
      EXPECT_EQ(Colorimetrie_dialogue, dialogue_avant);
      EXPECT_TRUE(Colorimetrie_dialogue == nullptr || Colorimetrie_dialogue->hwindow == nullptr);
      EXPECT_EQ(etapes(), avant);
    }
  }
}

TEST_F(ReglagesSansImage, TheThresholdAndTheBandsTakeTheLastSelectedElement) {
  for (bool image_en_dernier : {false, true}) {
    SCOPED_TRACE(image_en_dernier ? "the picture selected last" : "the square selected last");
    actif().vide_selection();
    actif().FreeAll();
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(20, 14);
    TFastBitmap2 gris;
    gris.Copy(b);
    gris.RectangleFilling(RGB(128, 128, 128));
    auto* image = new Tforme_TBitMap(0, 0, 1000, 700, b, 0, "", 10, "Arial", 0, "");
    // Both selected; the selection keeps its entries by index, the lowest
    // as its last entry.
    if (!image_en_dernier) actif().metalist::insert(document::carre(2000, 0, 300));
    actif().metalist::insert(image);
    if (image_en_dernier) actif().metalist::insert(document::carre(2000, 0, 300));
    actif().Ajoute_un_index(0);
    actif().Ajoute_un_index(1);
    ASSERT_EQ(actif().count_sel(), 2);
    ASSERT_EQ(actif().last_selection() == image, image_en_dernier);
    const std::vector<COLORREF> avant = dialogues_test::pixels_de_l_image(image);

    // 9156, "Accentuer selon un seuil": the dialog on the picture, or 8373.
    boites_sans_image.clear();
    std::string titre;
    if (image_en_dernier)
      platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
        char t[128] = {};
        GetWindowTextA(d, t, sizeof t);
        titre = t;
        PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
      }));
    const std::int32_t etapes_avant = etapes();
    commande(9156);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(platform::modal_failures().empty()) << "a dialog ran unanswered";
    if (image_en_dernier) {
      EXPECT_EQ(titre, "Accentuer selon un seuil");
      EXPECT_TRUE(boites_sans_image.empty());
    } else {
      ASSERT_EQ(boites_sans_image.size(), 1u);
      EXPECT_EQ(boites_sans_image[0], Texte_de_la_chaine(8373));
    }
    EXPECT_EQ(etapes(), etapes_avant);

    // 9146, the bands: drawn on the picture in one step, or nothing at all.
    boites_sans_image.clear();
    if (image_en_dernier) platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    commande(9146);
    pomper();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(platform::modal_failures().empty()) << "a dialog ran unanswered";
    EXPECT_TRUE(boites_sans_image.empty());
    if (image_en_dernier) {
      EXPECT_NE(dialogues_test::pixels_de_l_image(image), avant) << "the bands are drawn";
      ASSERT_EQ(etapes(), etapes_avant + 1);
      EXPECT_NE(derniere_etape().find(Texte_de_la_chaine(1357)), std::string::npos) << derniere_etape();
    } else {
      EXPECT_EQ(dialogues_test::pixels_de_l_image(image), avant);
      EXPECT_EQ(etapes(), etapes_avant);
    }
  }
}

}  // namespace
