// The PostScript-family reader: the dialect choice, the four scanners, the
// DOS EPS header, the outside files and the program's own export read back.

#include <gtest/gtest.h>

#include <string>

#include "model/postscript.h"
#include "io/u_lecture_postscript.h"
#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

using PsLecture = document::DocumentTest;

std::string decrire(node* n) {
  auto* f = dynamic_cast<Tforme_dessin*>(n);
  return f ? std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements) : "none";
}

std::string calques(tcol_plan& plan) {
  std::string s;
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i)
    s += plan.calque(i)->nom + ":" + std::to_string(plan.calque(i)->count()) + " ";
  return s;
}

// Shapes per file and dialect (c cairo, x Xara, o own, - generic); files
// whose paths exist only when the PostScript runs give none.
TEST_F(PsLecture, CorpusFilesGiveTheirDialectAndShapes) {
  struct Cas {
    const char* fichier;
    const char* dialecte;
    const char* calques;
    const char* message;
  };
  const Cas cas[] = {
      {"cairo_arcs.eps", "c", "Calque:5 ", ""},
      {"cairo_laos.ps", "c", "Calque:1 ", ""},
      {"dos_eps_binary_header_photoshop.eps", "-", "Calque:0 ", ""},
      {"escher.ps", "-", "Calque:0 ", ""},
      {"exiv2_coreldraw_x5_doseps.eps", "-", "Calque:1 ", ""},
      {"exiv2_illustrator_saved_as_ai3.eps", "-", "Calque:1 ", ""},
      {"exiv2_illustrator_saved_as_ai8.eps", "x", "Calque:0 Layer 1:2 ", ""},
      {"exiv2_inkscape046.eps", "-", "Calque:0 ", ""},
      {"exiv2_invalid_doseps_header.eps", "", "Calque:0 ", "Fichier EPS DOS : la partie PostScript sort du fichier"},
      {"exiv2_openoffice_draw.eps", "-", "Calque:0 ", ""},
      {"gnuplot_zero_bb.eps", "-", "Calque:0 ", ""},
      {"golfer_ai1.eps", "-", "Calque:251 ", ""},
      {"illustrator16_no_preview.eps", "x", "Calque:14 ", ""},
      {"plotutils_graph_ai5.ai", "x", "Calque:0 Layer 1:130 ", ""},
      {"ridt91_logo.eps", "-", "Calque:0 ", ""},
      {"tiger.eps", "-", "Calque:229 ", ""},
  };
  for (const Cas& k : cas) {
    tcol_plan plan;
    const TResultat_postscript r = lecture_adobe_illustrator(test_support::corpus_file(std::string("ps/") + k.fichier),
                                                             plan, *plan.calque(0), [](const TRect&) { return false; });
    const std::string dialecte = !r.lu ? "" : r.cairo ? "c" : r.xara ? "x" : r.propre ? "o" : "-";
    EXPECT_EQ(dialecte, k.dialecte) << k.fichier;
    EXPECT_EQ(calques(plan), k.calques) << k.fichier;
    EXPECT_EQ(r.message, k.message) << k.fichier;
  }
}

struct Lu {
  tcol_plan plan;
  TResultat_postscript r;
  explicit Lu(const std::string& texte, bool centrer = false) {
    r = Lire_un_postscript(texte, plan, *plan.calque(0), [centrer](const TRect&) { return centrer; });
  }
  node* at(std::int32_t c, std::int32_t i) { return plan.calque(c)->at(i); }
};

TEST_F(PsLecture, DialectChoice) {
  std::string seize;
  for (int i = 0; i < 16; ++i) seize += "%ligne\n";
  EXPECT_TRUE(Lu("%!PS\n%%Creator: cairo 1.16\n").r.cairo);
  // "cairo" after line 16: no Xara pass, the generic one.
  Lu tard(seize + "% cairo\n10 20 m\n30 40 l\nS\n");
  EXPECT_FALSE(tard.r.cairo);
  EXPECT_FALSE(tard.r.xara);
  EXPECT_EQ(decrire(tard.at(0, 0)), "100,-200|point:0,0 line:200,-200 ");
  // A Xara colour line recognises the dialect before any shape is built:
  // each path once.
  Lu xara("0 0 0 1 Xa\n1 2 m\n3 4 l\nS\n");
  EXPECT_TRUE(xara.r.xara);
  ASSERT_EQ(xara.plan.calque(0)->count(), 1);
  EXPECT_EQ(decrire(xara.at(0, 0)), "100,200|point:0,0 line:200,200 ");
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(xara.at(0, 0))->epaisseur, 68);
  Lu calque("%AI5_BeginLayer\n(Calque) Ln\n1 2 m\n3 4 l\nS\n(Plan B) Ln\n");
  // Layers left empty go at the end (never the caller's).
  EXPECT_EQ(calques(calque.plan), "Calque:0 Calque Xara:1 ");
}

TEST_F(PsLecture, GenericScaleTranslateLinesAndCentring) {
  // Scale 1 -1: no inversion; 0 0: both 1; translate moves in twips.
  Lu a("1 -1 scale\n10 20 m\n30 40 l\nS\n0 0 scale\n100 50 translate\n1 2 m\n3 4 5 6 7 8 9 10 L\nF\n");
  EXPECT_EQ(decrire(a.at(0, 0)), "100,200|point:0,0 line:200,200 ");
  EXPECT_EQ(decrire(a.at(0, 1)), "110,70|point:0,0 line:20,20 line:40,40 poly:0,0 ");
  // Two elements: the centring question; yes moves them to the page centre.
  Lu centre("10 20 m\n30 40 l\nS\n10 20 m\n30 40 l\nS\n", true);
  EXPECT_EQ(centre.plan.calque(0)->count(), 2);
  Lu seul("10 20 m\n30 40 l\nS\n", true);  // one element: no question, no move
  EXPECT_EQ(decrire(seul.at(0, 0)), "100,-200|point:0,0 line:200,-200 ");
  // CMYK colour and dashes.
  Lu c("0 0 1 0 k\n[3 3 ] 0 dsh\n10 20 m\n30 40 l\nS\n");
  auto* f = dynamic_cast<Tforme_dessin*>(c.at(0, 0));
  EXPECT_EQ(f->couleur_pinceau, 0x00FFFFu);
  EXPECT_EQ(f->style_line, 102);
}

TEST_F(PsLecture, OwnDialectGroupsLayersAndSegments) {
  const std::string entete = "%!PS-Adobe-3.0\n%%Creator: Zorid-Rozo 15\n/Derodez_Init{gsave}def\nDerodez_Init\n";
  Lu a(entete +
       "NP 100 200 M 10 0 L 0 10 L  0 SG F \n"
       "%%Group\n"
       "NP 0 0 M 5 5 L 1 0 0 RGB \n6 SLW S \n"
       "NP 0 0 M 5 5 L 6 SLW 0.5 SG S \n"
       "NP 0 0 M 5 5 L 6 SLW S \n"
       "%%EndGroup #3\n"
       "%%Group\n%%EndGroup\n"
       "%%Layer \"Plan A\"\n"
       "NP 10 10 M 20 10 30 20 40 50 Q 6 SLW S \n");
  EXPECT_TRUE(a.r.propre);
  EXPECT_EQ(calques(a.plan), "Calque:3 %Plan A:1 ");
  EXPECT_EQ(decrire(a.at(0, 0)), "100,200|point:0,0 line:10,0 line:10,10 poly:0,0 ");
  auto* g = dynamic_cast<tforme_groupe*>(a.at(0, 1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->groupe->count(), 3);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(g->groupe->at(0))->couleur_pinceau, 0x0000FFu);
  auto* vide = dynamic_cast<tforme_groupe*>(a.at(0, 2));
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(vide->groupe->count(), 0);
  EXPECT_EQ(decrire(a.at(1, 0)), "10,10|point:0,0 bézier:10,0 bézier:20,10 bézier:30,40 ");
}

TEST_F(PsLecture, CairoCurvesRectanglesAndColours) {
  const std::string entete = "%!PS\n%%Creator: cairo 1.16.0\n%%EndPageSetup\n";
  Lu a(entete + "1 0 0 rg\n 0 0 m 1 0 l 1 1 0 1 0 0 c\n h\n 2 0 m 3 0 1 1 0 0 cm\n S\n 0 0 10 10 re f\n");
  EXPECT_TRUE(a.r.cairo);
  ASSERT_EQ(a.plan.calque(0)->count(), 2);
  auto* f = dynamic_cast<Tforme_dessin*>(a.at(0, 0));
  // Closed by "h", opened again by the "S" that follows (the stroke of a
  // filled outline).
  EXPECT_EQ(noeuds(*f->elements), "point:0,0 line:20,0 bézier:20,20 bézier:0,20 bézier:0,0 ");
  EXPECT_STREQ(f->name, "Polymorphe");
  EXPECT_EQ(f->brush1.lbColor, 0x0000FFu);
  // "cm" is no curve: the second path keeps one node and is not added.
  EXPECT_EQ(noeuds(*dynamic_cast<Tforme_dessin*>(a.at(0, 1))->elements),
            "point:0,0 line:200,0 line:200,200 line:0,200 line:0,0 poly:0,0 ");
}

TEST_F(PsLecture, OwnExportReadsBackToTheSamePoints) {
  // (The export writes curves as the segments of their flattening.)
  test_support::TempFolder dossier;
  tcol_plan source;
  auto* f = new Tforme_dessin(1000, 2000);
  f->elements->insert(new ligneNode(500, 0));
  f->elements->insert(new ligneNode(500, 700));
  f->elements->insert(new ligneNode(-300, 900));
  f->calcul();
  source.calque(0)->metalist::insert(f);
  {
    TPostScript ps(dossier / "a.eps");
    source.Postscript_out(nullptr, &ps, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
  }
  tcol_plan lu;
  const TResultat_postscript r = lecture_adobe_illustrator(dossier / "a.eps", lu, *lu.calque(0));
  EXPECT_TRUE(r.propre);
  ASSERT_GE(lu.compte_tout_les_plans(), 2);
  TCalque* c = lu.calque(lu.compte_tout_les_plans() - 1);
  ASSERT_GE(c->count(), 1);
  EXPECT_EQ(decrire(c->at(0)), decrire(f));
}

}  // namespace
