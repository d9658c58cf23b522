// Path blocks of the native text form: the node list and the one-line forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/imporato.h"
#include "foundation/ligne_courante.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/deformation_list.h"  // metadeform
#include "model/deformations.h"      // Sinusoide

namespace {

// Feeds text in the native form to the readers and checks the nodes, deformations and shapes they
// build. chemin_lu exercises the node-list reader alone: it gives the path a start node unless
// told otherwise, passes the lines and hands the result code back through r. Another test reads a
// whole drawing from memory. The UneLigne fixture puts a single line in the global ligne_courante
// and returns the shape it produced, or null when the line gave none.
std::unique_ptr<elementlist> chemin_lu(const std::vector<std::string>& lignes, IMPATO& r, bool avec_debut = true) {
  auto c = std::make_unique<elementlist>();
  if (avec_debut) c->add_point_zero();
  Tlecture_ato l;
  l.lignes = lignes;
  r = Lecture_des_elements(l, *c);
  return c;
}

TEST(Chemins, NodeListMovesTheStartNamesTheNodeBeforeAndEndsAtEnd) {
  IMPATO r;
  auto cp = chemin_lu({"point:10,20", "line:5,5", "spline:6,6", "NamePlot=\"" + std::string(40, 'n') + "\"",
                             "inconnu:1,1", "point:7,7", ":end", "line:9,9"},
                            r);
  elementlist& c = *cp;
  EXPECT_EQ(r, IMPATO_Ok);
  // The first point moves the start node, line and spline add nodes 1 and 2, the unknown keyword
  // adds nothing, and the second point adds node 3. The line after ":end" is not read, which
  // leaves 4. The 40-letter name goes to node 2, cut to 32.
  ASSERT_EQ(c.count(), 4);
  EXPECT_EQ(c.noeud(0)->x, 10);
  EXPECT_EQ(std::string(c.noeud(2)->relational_name), std::string(32, 'n'));
  EXPECT_EQ(std::string(c.noeud(0)->relational_name), "");
  EXPECT_EQ(c.noeud(3)->y, 7);
  auto dp = chemin_lu({"point:0,0", "NamePlot=\"A\"", "line:1,1"}, r);
  // Without ":end" the result is an error, yet the nodes read so far stay in the path.
  EXPECT_EQ(r, IMPATO_end_of_file_premature);
  elementlist& d = *dp;
  ASSERT_EQ(d.count(), 2);  // the start node kept, named
  EXPECT_EQ(std::string(d.noeud(0)->relational_name), "A");
  EXPECT_EQ(chemin_lu({"point:0,0", ":end"}, r, false)->count(), 1);  // an empty path gets its start node
}

// A path block read as a drawing is: its nodes spelled as other writers
// spell them, and its sinus deformation's two amounts rounded halves to
// even.
TEST(Chemins, ADrawnPathReadsTheBezierKeywordAndRoundsItsSinusToEven) {
  tcol_plan plan;
  const std::string t =
      "*Created\r\nrozo{\r\nname=\"?\"\r\nxpos=0\r\nypos=0\r\nElements:\r\npoint:0,0\r\nline:10,0\r\n"
      "bezier:20,20\r\nBEZIER:30,0\r\n:end\r\ndeform sinus\r\nrect=0,0,100,100\r\nhorizontal=2.5\r\n"
      "vertical=-3.5\r\n}deform\r\ndeform sinus\r\nrect=0,0,100,100\r\nhorizontal=3.5\r\nvertical=0.5\r\n"
      "}deform\r\n}\r\n*EOF\r\n";
  TPoint origine{};
  ASSERT_EQ(Lire_ato_depuis_la_memoire(t.data(), t.size(), plan.calque(0), &plan, nullptr, nullptr, nullptr, nullptr,
                                       false, origine, nullptr),
            IMPATO_Ok);
  ASSERT_EQ(plan.calque(0)->count(), 1);
  auto* f = dynamic_cast<Tforme_dessin*>(plan.calque(0)->at(0));
  ASSERT_NE(f, nullptr);
  auto* c = static_cast<elementlist*>(f->elements.get());
  ASSERT_EQ(c->count(), 4);
  EXPECT_NE(dynamic_cast<BezierNode*>(c->noeud(2)), nullptr);
  EXPECT_NE(dynamic_cast<BezierNode*>(c->noeud(3)), nullptr);
  ASSERT_EQ(f->deforme->count(), 2);
  struct Cas {
    std::int32_t h, v;
  };
  // 2.5 gives 2, -3.5 gives -4, 3.5 gives 4 and 0.5 gives 0. Rounding halves away from zero would
  // give 3 and 1 for the first and the last, so those two tell the rules apart.
  const Cas attendu[] = {{2, -4}, {4, 0}};
  for (std::int32_t i = 0; i < 2; ++i) {
    auto* s = dynamic_cast<Sinusoide*>(f->deforme->at(i));
    ASSERT_NE(s, nullptr) << i;
    EXPECT_EQ(s->Rec_sinus.scroll_h.Position, attendu[i].h) << i;
    EXPECT_EQ(s->Rec_sinus.scroll_v.Position, attendu[i].v) << i;
  }
}

class UneLigne : public ::testing::Test {
 protected:
  Tforme_dessin* lire(const std::string& ligne) {
    Tlecture_ato l;
    l.collection = plan_.calque(0);
    ligne_courante = ligne;
    // A path shape of the declaration alone counts as empty and goes at
    // the next insertion: one drawing per line.
    plan_.calque(0)->DeleteAll();
    // Null stands both for a line the reader refused and for one that added no shape.
    if (!lecture_d_une_forme_en_une_ligne(l) || plan_.calque(0)->count() == 0) return nullptr;
    return dynamic_cast<Tforme_dessin*>(plan_.calque(0)->at(plan_.calque(0)->count() - 1));
  }
  tcol_plan plan_;
};

TEST_F(UneLigne, MovSegDiskAndMalformedLines) {
  Tforme_dessin* f = lire("Mov{0;0;100;0;100;100}255=20@Tri");
  ASSERT_NE(f, nullptr);
  auto* c = static_cast<elementlist*>(f->elements.get());
  ASSERT_EQ(c->count(), 3);
  EXPECT_EQ(c->noeud(2)->x, 100);
  // After the brace come the pen colour, "=" with the thickness and "@" with the name.
  EXPECT_EQ(f->couleur_pinceau, 255u);
  EXPECT_EQ(f->epaisseur, 20);
  EXPECT_EQ(std::string(f->name), "Tri");
  f = lire("Seg{50;50;100;0;100;100;}0=1");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->x, 50);
  c = static_cast<elementlist*>(f->elements.get());
  // Nodes are relative to the shape's origin, here 50,50: the point 100;0 is stored with y = 0 -
  // 50 = -50, and 100;100 with x = 100 - 50 = 50.
  EXPECT_EQ(c->noeud(1)->y, -50);
  EXPECT_EQ(c->noeud(2)->x, 50);
  f = lire("Disk{10;10;20;10;}0=1$65280");
  ASSERT_NE(f, nullptr);
  // The number after "$" is the fill colour.
  EXPECT_EQ(f->brush1.lbColor, 65280u);
  EXPECT_EQ(static_cast<elementlist*>(f->elements.get())->count_poly(), 1);
  // A coordinate that is not a number, a brace left open and a number of 100000 digits must each
  // give no shape, without an exception reaching the test.
  EXPECT_EQ(lire("Mov{0;x;1;1}0"), nullptr);
  EXPECT_EQ(lire("Mov{"), nullptr);
  EXPECT_EQ(lire("Poly{" + std::string(100000, '9') + "}"), nullptr);
}

}  // namespace
