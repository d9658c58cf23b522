// The text blocks of the native text reader: their reading rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "io/elements_fixture.h"
#include "io/imporato.h"

namespace {

class TextesLus : public document::DocumentTest {
 protected:
  void SetUp() override {
    document::DocumentTest::SetUp();
    elements::polices();
  }
  IMPATO lire(const std::vector<std::string>& lignes) {
    std::string t = "*C\r\n";
    for (const std::string& l : lignes) t += l + "\r\n";
    t += "*EOF\r\n";
    plan_.calque(0)->DeleteAll();
    TPoint origine{};
    return Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                      nullptr, false, origine, nullptr);
  }
  template <class T>
  T* premier() {
    return plan_.calque(0)->count() > 0 ? dynamic_cast<T*>(plan_.calque(0)->at(0)) : nullptr;
  }
  tcol_plan plan_;
};

TEST_F(TextesLus, KeysAreTriedLongestFirst) {
  // "texture" before "text", "italique" before "italic"; "index" gives the
  // caret, within the text.
  ASSERT_EQ(lire({"text{", "texture=bois.png", "text=Abc", "italique=15", "index=7", "size=20", "}"}), IMPATO_Ok);
  auto* t = premier<tforme_text>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->texture, "bois.png");
  EXPECT_EQ(t->af.raf.texte, "Abc");
  EXPECT_EQ(t->af.raf.italique, 15);
  EXPECT_EQ(t->af.raf.index, 3);
  EXPECT_EQ(t->af.raf.taille, 20);
  // A pencil of 255, 0, 0 is a red pen.
  ASSERT_EQ(lire({"string{", "string=\"ab\"", "pencil=255,0,0", "}"}), IMPATO_Ok);
  EXPECT_EQ(premier<tforme_ligne>()->couleur_pinceau, 0x0000FFu);
}

TEST_F(TextesLus, OldBlocksAxesLabelsAndCharacters) {
  // "bloc{" of size 12 makes a line of size 9; without "align" the reading fails.
  ASSERT_EQ(lire({"bloc{", "rect=1,2,3,4", "text=\"Ab\"", "size=12", "align=0", "face=\"Arial\"", "}"}), IMPATO_Ok);
  ASSERT_NE(premier<tforme_ligne>(), nullptr);
  EXPECT_EQ(premier<tforme_ligne>()->size, 9);
  EXPECT_EQ(lire({"bloc{", "rect=1,2,3,4", "text=\"Ab\"", "size=12", "face=\"Arial\"", "}"}), IMPATO_error_in_file);
  // "axes{" with only "}" is at 10 cm, 10 cm.
  ASSERT_EQ(lire({"axes{", "}"}), IMPATO_Ok);
  ASSERT_NE(premier<tforme_axe_repere>(), nullptr);
  EXPECT_EQ(premier<tforme_axe_repere>()->x, _10mm_to_log_pouce(1000));
  EXPECT_EQ(premier<tforme_axe_repere>()->y, _10mm_to_log_pouce(1000));
  // A label is named after its text's first 31 characters.
  ASSERT_EQ(lire({"Little_text{", "size=3", "string=\"" + std::string(40, 'a') + "\"", "}"}), IMPATO_Ok);
  EXPECT_EQ(std::string(premier<tforme_little_texte>()->name), std::string(31, 'a'));
  // "Carac" of one letter, of "#13"; styles before the first "typo" are
  // ignored; a block without "rect" fails the reading.
  ASSERT_EQ(lire({"block{", "rect=0,0,900,900", "RGB=1,2,3", "Bold=1", "Carac=x", "Carac=#13", "typo=\"Arial\"",
                  "Bold=1", "}"}),
            IMPATO_Ok);
  auto* b = premier<TForme_bloc_de_true_type>();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->une_collection->count(), 3);
  EXPECT_EQ(dynamic_cast<Tun_carac*>(b->une_collection->at(0))->car, 'x');
  EXPECT_EQ(dynamic_cast<Tun_carac*>(b->une_collection->at(1))->car, 13);
  EXPECT_TRUE(dynamic_cast<TUn_attrib*>(b->une_collection->at(2))->typography_grasse);
  EXPECT_EQ(lire({"block{", "typo=\"Arial\"", "}"}), IMPATO_error_in_file);
  // Blocks cut by the end of the file end the reading without their shape.
  for (const char* o : {"text{", "string{", "Little_text{", "axes{", "block{", "bloc{"}) {
    std::string t = std::string("*C\r\n") + o + "\r\nxpos=1\r\n";
    plan_.calque(0)->DeleteAll();
    TPoint origine{};
    EXPECT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), plan_.calque(0), &plan_, nullptr, nullptr, nullptr,
                                         nullptr, false, origine, nullptr),
              IMPATO_error_in_file)
        << o;
    EXPECT_EQ(plan_.calque(0)->count(), 0) << o;
  }
}

}  // namespace
