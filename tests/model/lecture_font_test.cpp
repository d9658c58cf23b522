// The text form of the stroke fonts: heights, glyphs with their inherited
// profile values, the node list of each glyph, and files that give nothing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/lecture_font.h"
#include "model/font_police.h"
#include "model/noeuds_chemin.h"  // ligneNode, BezierNode

namespace fs = std::filesystem;

namespace {

class LectureFont : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (fs::temp_directory_path() / ("zizire_lecture_font_" + std::to_string(::getpid()) + ".fav")).string();
  }
  void TearDown() override {
    fs::remove(path_);
    fs::remove(jumeau());
    fs::remove(jumeau() + ".part");
  }
  std::string jumeau() const { return path_.substr(0, path_.size() - 4) + ".fbv"; }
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
      "gauche_aa=-7\r\ncar=322\r\n"  // the low byte: 66
      "Elements:\r\nNamePlot=\"rien\"\r\npoint:7,8\r\nNamePlot=\"debut\"\r\npoint:0,0\r\n:end\r\n");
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
  // The node list as a drawing's: the empty glyph starts with its point,
  // (0, 0) too; "NamePlot" names the node before it.
  ASSERT_EQ(a->count(), 4);
  EXPECT_EQ(a->noeud(0)->Get_name(), "point");
  EXPECT_EQ(a->noeud(1)->Get_name(), "line");
  EXPECT_EQ(a->noeud(1)->y, 200);
  EXPECT_EQ(std::string(a->noeud(1)->relational_name), "x");
  EXPECT_EQ(a->noeud(2)->x, 3);  // the ANSI keyword of the Bezier node
  const carlist* b = p.fontlist->glyphe(1);
  EXPECT_EQ(b->car, 'B');
  // A first point elsewhere starts the empty glyph, named by the line
  // after it (a name before any node names nothing); a later one, at
  // (0, 0) too, is a new sub-path.
  ASSERT_EQ(b->count(), 2);
  EXPECT_EQ(b->noeud(0)->x, 7);
  EXPECT_EQ(std::string(b->noeud(0)->relational_name), "debut");
  EXPECT_EQ(b->noeud(1)->Get_name(), "point");
  EXPECT_EQ(b->ct.gauche.p.a, 5);  // kept from the glyph before
  EXPECT_EQ(b->ct.gauche.p.aa, -7);
}

TEST_F(LectureFont, NodeKeywordsAreToldWhateverTheirCaseAndTheBezierOneWithoutItsAccent) {
  ASSERT_EQ(lire("Essai\r\ncar=65\r\nElements:\r\nLINE:1,2\r\nbezier:3,4\r\nBezier:5,6\r\n:end\r\n"), 1);
  const carlist* a = entree_.police->fontlist->glyphe(0);
  ASSERT_EQ(a->count(), 3);
  EXPECT_NE(dynamic_cast<const ligneNode*>(a->noeud(0)), nullptr);
  EXPECT_NE(dynamic_cast<const BezierNode*>(a->noeud(1)), nullptr);
  EXPECT_NE(dynamic_cast<const BezierNode*>(a->noeud(2)), nullptr);
  EXPECT_EQ(a->noeud(2)->y, 6);
}

TEST_F(LectureFont, NothingReadLeavesNoFont) {
  EXPECT_EQ(lire("Vide\r\nbase=700\r\n"), 0);
  EXPECT_EQ(entree_.police, nullptr);
  fs::remove(path_);
  EXPECT_EQ(lire_font_dans_une_collection(path_, entree_), 0);
  EXPECT_EQ(entree_.police, nullptr);
}

}  // namespace

namespace {

// The glyphs, profiles and heights of a font as one text.
std::string description(const o_police& p) {
  std::string t = std::to_string(p.repere->base) + " " + std::to_string(p.repere->haute) + " " +
                  std::to_string(p.repere->moyenne) + " " + std::to_string(p.repere->basse) + "\n";
  for (std::int32_t g = 0; g < p.fontlist->count(); ++g) {
    const carlist* c = p.fontlist->glyphe(g);
    t += std::to_string(c->car) + ":" + c->ct.listage() + ":";
    for (std::int32_t k = 0; k < c->count(); ++k)
      t += c->noeud(k)->Get_name() + std::to_string(c->noeud(k)->x) + "," + std::to_string(c->noeud(k)->y) + " ";
    t += "\n";
  }
  return t;
}

// The twin's name is the font's with its extension replaced: a font whose
// name has no extension, or has the twin's own, has no twin, and the font
// file is never written over by one.
TEST_F(LectureFont, AFontWithoutATwinNameIsReadAndLeftAsItWas) {
  const std::string texte = "Essai\r\ncar=65\r\nElements:\r\nline:1,2\r\n:end\r\n";
  const fs::path dossier = fs::path(path_).parent_path();
  const std::string base = (dossier / ("zizire_police_" + std::to_string(::getpid()))).string();
  for (const std::string& f : {base, base + ".fbv"}) {
    const std::string& nom = f;
    std::ofstream(f, std::ios::binary) << texte;
    Tnom_dos e{"Essai", ""};
    EXPECT_EQ(lire_font_dans_une_collection(f, e), 1) << nom;
    std::ifstream in(f, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), texte) << nom;
    fs::remove(f);
  }
}

TEST_F(LectureFont, TheBinaryTwinGivesTheSameFontAndAnInvalidOneIsPassedOver) {
  const std::string fav =
      "Essai\r\nbase=700\r\nhaute=10\r\nmoyenne=300\r\nbasse=990\r\ngauche_a=5\r\ndroite_dd=-3\r\ncar=65\r\n"
      "Elements:\r\npoint:0,0\r\nline:100,200\r\nspline:3,4\r\narc:5,6\r\nconnecvo:7,8\r\npoly:0,0\r\n:end\r\n"
      "car=66\r\nElements:\r\npoint:1,1\r\nline:40000,-2\r\n:end\r\n";
  ASSERT_EQ(lire(fav), 2);
  const std::string du_texte = description(*entree_.police);
  ASSERT_TRUE(fs::exists(jumeau()));
  // Read again: from the twin (the text file now says something else,
  // and is older than the twin).
  Tnom_dos relu{"Essai", ""};
  std::ofstream(path_, std::ios::binary) << "Essai\r\ncar=90\r\n";
  fs::last_write_time(path_, fs::last_write_time(jumeau()) - std::chrono::seconds(10));
  ASSERT_EQ(lire_font_dans_une_collection(path_, relu), 2);
  std::string attendu = du_texte;
  // 40000 does not fit the twin's 16 bits: it comes back as -25536.
  attendu.replace(attendu.find("40000"), 5, "-25536");
  EXPECT_EQ(description(*relu.police), attendu);
  // 6n + 3 bytes are n records: the 3 last bytes are ignored.
  std::ofstream(jumeau(), std::ios::binary | std::ios::app) << "xyz";
  Tnom_dos tronque{"Essai", ""};
  ASSERT_EQ(lire_font_dans_une_collection(path_, tronque), 2);
  EXPECT_EQ(description(*tronque.police), attendu);
  // A twin without its header record: the text file is read.
  std::ofstream(jumeau(), std::ios::binary | std::ios::trunc) << std::string(12, '\x80');
  Tnom_dos texte{"Essai", ""};
  EXPECT_EQ(lire_font_dans_une_collection(path_, texte), 1);
  EXPECT_EQ(texte.police->fontlist->glyphe(0)->car, 'Z');
  // A text file newer than its twin is read again, and the twin written anew,
  // even while another reader's temporary stands beside it under a name
  // anyone could take (a folder here: nothing can be written there).
  fs::create_directory(jumeau() + ".part");
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << "Essai\r\ncar=89\r\n";
  fs::last_write_time(path_, fs::last_write_time(jumeau()) + std::chrono::seconds(10));
  Tnom_dos modifie{"Essai", ""};
  EXPECT_EQ(lire_font_dans_une_collection(path_, modifie), 1);
  EXPECT_EQ(modifie.police->fontlist->glyphe(0)->car, 'Y');
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << "Essai\r\ncar=88\r\n";
  fs::last_write_time(path_, fs::last_write_time(jumeau()) - std::chrono::seconds(10));
  Tnom_dos du_jumeau{"Essai", ""};
  ASSERT_EQ(lire_font_dans_une_collection(path_, du_jumeau), 1);
  EXPECT_EQ(du_jumeau.police->fontlist->glyphe(0)->car, 'Y') << "the new twin was written";
}

}  // namespace
