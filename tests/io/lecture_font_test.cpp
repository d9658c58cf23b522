// The text form of the stroke fonts: heights, glyphs with their inherited
// profile values, the node list of each glyph, and files that give nothing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "io/lecture_font_fwd.h"
#include "model/font_police.h"

namespace fs = std::filesystem;

namespace {

class LectureFont : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (fs::temp_directory_path() / ("zizire_lecture_font_" + std::to_string(::getpid()) + ".fav")).string();
  }
  void TearDown() override { fs::remove(path_); }
  std::int32_t lire(const std::string& texte) {
    std::ofstream(path_, std::ios::binary) << texte;
    return lire_font_dans_une_collection(path_, entree_);
  }
  std::string path_;
  Tnom_dos entree_{"Essai", ""};
};

TEST_F(LectureFont, GlyphsTakeTheProfileValuesReadBeforeThem) {
  const std::int32_t n = lire(
      "Essai\r\nbase=700\r\nhaute=10\r\nmoyenne=300\r\nbasse=990\r\n"
      "Elements:\r\nline:1,1\r\n:end\r\n"  // before any glyph: ignored
      "gauche_a=5\r\ngauche_aa=6\r\ngauche_dd=9\r\ndroite_d=40\r\ncar=65\r\n"
      "Elements:\r\npoint:0,0\r\nline:100,\t200\r\nNamePlot=\"x\"\r\nb\xE9zier:3,4\r\npoly:0,0\r\n:end\r\n"
      "gauche_aa=-7\r\ncar=322\r\n");  // the low byte: 66
  EXPECT_EQ(n, 2);
  ASSERT_NE(entree_.police, nullptr);
  const o_police& p = *entree_.police;
  EXPECT_EQ(p.repere->base, 700);
  EXPECT_EQ(p.repere->haute, 10);
  EXPECT_EQ(p.repere->moyenne, 300);
  EXPECT_EQ(p.repere->basse, 990);
  ASSERT_EQ(p.fontlist->count(), 2);
  const carlist* a = p.fontlist->glyphe(0);
  EXPECT_EQ(a->car, 'A');
  // "gauche_a" before "gauche_aa" sets a, then aa; unset values are -1.
  EXPECT_EQ(a->ct.gauche.p.a, 5);
  EXPECT_EQ(a->ct.gauche.p.aa, 6);
  EXPECT_EQ(a->ct.gauche.p.b, -1);
  EXPECT_EQ(a->ct.gauche.p.dd, 9);
  EXPECT_EQ(a->ct.droite.p.d, 40);
  EXPECT_EQ(a->ct.droite.p.a, -1);
  ASSERT_EQ(a->count(), 4);
  EXPECT_EQ(a->noeud(1)->Get_name(), "line");
  EXPECT_EQ(a->noeud(1)->y, 200);
  EXPECT_EQ(a->noeud(2)->x, 3);  // the ANSI keyword of the Bezier node
  const carlist* b = p.fontlist->glyphe(1);
  EXPECT_EQ(b->car, 'B');
  EXPECT_EQ(b->count(), 0);
  EXPECT_EQ(b->ct.gauche.p.a, 5);  // kept from the glyph before
  EXPECT_EQ(b->ct.gauche.p.aa, -7);
}

TEST_F(LectureFont, NothingReadLeavesNoFont) {
  EXPECT_EQ(lire("Vide\r\nbase=700\r\n"), 0);
  EXPECT_EQ(entree_.police, nullptr);
  fs::remove(path_);
  EXPECT_EQ(lire_font_dans_une_collection(path_, entree_), 0);
  EXPECT_EQ(entree_.police, nullptr);
}

}  // namespace
