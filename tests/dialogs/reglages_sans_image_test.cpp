// The image adjustment commands of the drawing window on a selection that
// holds no picture: those that warn show "Il faut sélectionner une image
// pixélisée au préalable!" once (the margins only when nothing is selected),
// the others stay silent, and none opens a dialog or records an undo step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/courbes_de_tons.h"        // Colorimetrie_dialogue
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

}  // namespace
