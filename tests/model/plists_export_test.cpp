// Lists of point arrays written as VML and Illustrator: the shape element
// around each member, its fill and stroke, and the drop shadow's stack of
// shifted copies.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "model/ai_stream.h"
#include "model/index_color.h"
#include "model/o_cote_pt.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "plists_membre.h"
#include "support/checks.h"  // REQUIRE_TOOL
#include "support/golden.h"  // ScopedSettingsDirs

using plists::Membre;

namespace {

// Fills a list with point arrays, recording members or a dimension text, writes it as VML or
// Illustrator with one shared style, and checks the text produced. The recording members log the
// position they have at each write, which reveals the order and offsets of the shadow copies that
// the output alone would not show. Since the shadow is made by moving the members and recolouring,
// several tests also check that members and style are back as they were afterwards.
std::size_t compter(const std::string& s, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) ++n;
  return n;
}

// Colours are COLORREF values with red in the low byte: 0x0000FF is written as rgb(255,0,0) and
// 0xFF0000 as rgb(0,0,255). Each test starts from a plain fill without shadow or relief and
// switches on only what it examines.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    style_.rect = TRect{0, 0, 2000, 1000};
    style_.epaisseur = 66;
    style_.couleur_pinceau = 0x0000FF;  // red
    style_.brush1.lbColor = 0x00FF00;
    style_.brush2.lbColor = 0xFF0000;
    style_.avec_bordure = false;
    style_.degrader.degrader = degra_nul;
    // The shadow starts from the tool default, which other tests change.
    style_.rec_ombre.activer = 0;
    style_.rec_ombre.sinus = 0;
    style_.rec_ombre.angle = 0;
    style_.rec_ombre.decalage = 0;
    style_.rec_ombre.longeur = 0;
    style_.rec_relief.activer = 0;
  }
  // Writes into a new stream each time, so a test can call it repeatedly and compare whole
  // results; the journal, however, keeps growing across calls.
  std::string vml(bool filled) {
    TMemoryStream m;
    liste_.Save_VML(&m, "Vector Table", &style_, filled);
    return plists::contenu(m);
  }
  test_support::ScopedSettingsDirs dirs_{"plists-export"};
  std::string dir_ = dirs_.root();  // scratch files, removed with it
  // Declared before liste_ because the recording members hold its address: members are destroyed
  // in reverse order, so the journal outlives the list.
  std::vector<std::string> journal_;
  o_listtabpt liste_;
  tforme_color style_{0, 0, 10, 10};
};

// The 2000 x 1000 size comes from the rectangle of the style, not from the members, whose own
// boxes are only 10 x 10 in these tests.
const std::string kShape =
    "<v:shape title=\"Vector Table\" style=\"position:absolute;width:2000;height:1000\" coordsize=\"2000,1000\" ";

TEST_F(ExportTest, OneShapeElementPerMemberWithFillAndStroke) {
  liste_.insert(new Membre({0, 0, 10, 10}, &journal_, "a"));
  liste_.insert(new Membre({0, 0, 10, 10}, &journal_, "b"));
  const std::string attendu_a = kShape + "strokeweight=\"2.0pt\">\r\n\t<v:path v=\"a\"/>\r\n" +
                                "\t<v:fill type=\"solid\" color=\"rgb(0,255,0)\"></v:fill>\r\n" +
                                "\t<v:stroke on=\"true\" color=\"rgb(255,0,0)\"></v:stroke>\r\n</v:shape>\r\n";
  const std::string s = vml(true);
  // Only the first element is compared in full; the second is covered by the count.
  EXPECT_EQ(s.substr(0, attendu_a.size()), attendu_a);
  EXPECT_EQ(compter(s, "<v:shape "), 2u);
  EXPECT_EQ(compter(vml(false), "\t<v:fill on=\"false\" ></v:fill>\r\n"), 2u);
}

TEST_F(ExportTest, GradientKindsOfTheFill) {
  liste_.insert(new Membre({0, 0, 10, 10}, &journal_, "a"));
  struct Case {
    type_degrader kind;
    std::string fill;
  } cases[] = {
      {degra_deux_point, "\t<v:fill color=\"rgb(0,255,0)\"></v:fill>"},
      {degra_parallele, "\t<v:fill type=\"gradient\" color2=\"rgb(0,0,255)\" color=\"rgb(0,255,0)\"></v:fill>"},
      {degra_circulaire,
       "\t<v:fill type=\"gradientradial\" color2=\"rgb(0,0,255)\" focusposition=\"0.50,0.999\" focussize = "
       "\"0,0\" method = \"linear sigma\" color=\"rgb(0,255,0)\"></v:fill>"},
      {degra_carre_strobo,
       "\t<v:fill type=\"gradientradial\" color2=\"rgb(0,0,255)\" color=\"rgb(0,255,0)\"></v:fill>"},
  };
  // The centre is a percentage written as a fraction: 50 becomes 0.50, while 100 is held just
  // below one, at 0.999.
  style_.degrader.centrex = 50;
  style_.degrader.centrey = 100;
  for (const auto& c : cases) {
    style_.degrader.degrader = c.kind;
    const std::string s = vml(true);
    EXPECT_NE(s.find(c.fill), std::string::npos) << int(c.kind) << "\n" << s;
  }
}

TEST_F(ExportTest, VmlShadowStacksBackToFrontColours) {
  const T2DPOINT carre[5] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  liste_.ajoute(5, 1, carre, nullptr);
  liste_.insert(new Membre({0, 0, 10, 10}, &journal_, "m"));
  // The copies run from offset 100 + 200 = 300 down to 100, all along x since the angle is 0. Two
  // members with 101 copies plus the original each give 2 x 102 = 204 shapes.
  style_.rec_ombre.activer = -1;
  style_.rec_ombre.sinus = 0;
  style_.rec_ombre.angle = 0;
  style_.rec_ombre.decalage = 100;
  style_.rec_ombre.longeur = 200;
  style_.rec_ombre.color_devant = 0x000000;  // front black
  style_.rec_ombre.color_fond = 0xFFFFFF;    // back white
  const std::string s = vml(true);
  EXPECT_EQ(compter(s, "<v:shape "), 2u * 102u) << "101 copies and the member, per member";
  const std::string premiere = "\t<v:fill type=\"solid\" color=\"rgb(255,255,255)\"></v:fill>\r\n"
                               "\t<v:stroke on=\"false\"></v:stroke>\r\n";
  const std::string derniere = "\t<v:fill type=\"solid\" color=\"rgb(0,0,0)\"></v:fill>\r\n";
  EXPECT_LT(s.find(premiere), s.find(derniere)) << "farthest copy first, in the back colour";
  // The recording member carries no fill in its copies; it is moved by the
  // far offset first (300, 0) and the near one last (100, 0), then back.
  EXPECT_EQ(journal_.front(), "m:vml 300,0");
  EXPECT_EQ(journal_[journal_.size() - 2], "m:vml 100,0");
  EXPECT_EQ(journal_.back(), "m:vml 0,0");
  // Both kinds of member are checked for their return, as the copies are made by moving the member
  // itself.
  auto* m = static_cast<Membre*>(liste_.at(1));
  EXPECT_EQ(m->rect.left, 0);
  auto* t = static_cast<o_tabpt*>(liste_.at(0));
  EXPECT_EQ(t->tab[1].x, 100) << "the array is back in place";
  REQUIRE_TOOL("xmllint");
  const std::string f = dir_ + "/ombre.xml";
  // The wrapper declares the v prefix, without which the fragment is not namespace-correct XML.
  // The temporary stream closes at the end of this statement, so the file is complete when xmllint
  // reads it.
  std::ofstream(f, std::ios::binary) << "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"><body>" << s
                                     << "</body></html>";
  EXPECT_EQ(std::system(("xmllint --noout " + f).c_str()), 0);
}

TEST_F(ExportTest, SineShadowHasTheBackColourAtBothEnds) {
  const T2DPOINT ligne[2] = {{0, 0}, {100, 0}};
  liste_.ajoute(2, 0, ligne, nullptr);
  // The offset and length stay at 0, so the copies coincide and only their colours differ: back
  // colour, front colour midway, back colour again. The line's own stroke is red and cannot be
  // mistaken for either.
  style_.rec_ombre.activer = -1;
  style_.rec_ombre.sinus = -1;
  style_.rec_ombre.color_devant = 0x000000;
  style_.rec_ombre.color_fond = 0xFFFFFF;
  const std::string s = vml(false);
  const std::string blanc = "<v:stroke on=\"true\" color=\"rgb(255,255,255)\"></v:stroke>\r\n";
  const std::string noir = "<v:stroke on=\"true\" color=\"rgb(0,0,0)\"></v:stroke>\r\n";
  const std::size_t b1 = s.find(blanc), n = s.find(noir), b2 = s.rfind(blanc);
  ASSERT_NE(n, std::string::npos);
  EXPECT_LT(b1, n);
  EXPECT_LT(n, b2);
}

TEST_F(ExportTest, IllustratorShadowWrites257CopiesAndRestoresTheStyle) {
  liste_.insert(new Membre({0, 0, 10, 10}, &journal_, "a"));
  liste_.insert(new Membre({50, 0, 60, 10}, &journal_, "b"));
  style_.rec_ombre.activer = -1;
  style_.rec_ombre.decalage = 256;
  style_.rec_ombre.longeur = 0;
  TAI_Stream ai(dir_ + "/t.ai", 14400);
  liste_.save_epsai(&ai, &style_);
  // 257 shadow copies and the member itself make 258 entries. They fill indexes 0 to 257 of the
  // journal, which shows that the whole shadow of a is written before b begins.
  EXPECT_EQ(std::count_if(journal_.begin(), journal_.end(), [](auto& l) { return l.rfind("a:ai", 0) == 0; }), 258);
  // Every copy of a lies 256 twips to the right (no length); then a itself.
  EXPECT_EQ(journal_.front(), "a:ai 256");
  EXPECT_EQ(journal_[257], "a:ai 0");
  // The style is shared by the whole list, so a shadow colour left in it would also tint the
  // members written next.
  EXPECT_EQ(style_.brush1.lbColor, 0x00FF00u);
  EXPECT_EQ(style_.couleur_pinceau, 0x0000FFu);
  EXPECT_EQ(liste_.at_tab(1)->rect.left, 50);
}

TEST_F(ExportTest, DimensionTextGetsItsTextPathABlackStrokeAndNoShadowFill) {
  LOGFONTA lf{};
  lf.lfHeight = 10;
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Arial");
  liste_.insert(new o_cote_pt("5 cm", {1000, 1000}, 0, &lf, false));
  const std::string s = vml(true);
  // For a text, the path is an attribute of the shape element itself, and the stroke is black
  // although the style's pen is red.
  EXPECT_NE(s.find(kShape + "path=\"m "), std::string::npos) << s;
  EXPECT_NE(s.find(" e\" fillcolor=\"black\">\r\n\t<v:path textpathok=\"true\"/>"), std::string::npos) << s;
  EXPECT_NE(s.find("\t<v:fill on=\"true\" ></v:fill>\r\n\t<v:stroke on=\"true\" color=\"rgb(0,0,0)\"></v:stroke>"),
            std::string::npos)
      << s;
  style_.rec_ombre.activer = -1;
  const std::string o = vml(true);
  EXPECT_EQ(compter(o, "<v:shape "), 102u);
  // The pattern does not match closing tags, which have a slash after the bracket. The single hit
  // is therefore the fill of the text itself, among 101 copies and one original.
  EXPECT_EQ(compter(o, "<v:fill"), 1u) << "the copies carry no fill";
}

}  // namespace
