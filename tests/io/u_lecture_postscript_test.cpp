// The PostScript-family reader: the dialect choice, the four scanners, the
// DOS EPS header, the outside files and the program's own export read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "model/postscript.h"
#include "io/u_lecture_postscript.h"
#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tool_defaults.h"  // ppr, init_rec_dessin
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"
#include "platform/win/test_api.h"
#include "support/checks.h"
#include "support/child_process.h"
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "io/masques_encre.h"  // Masque, normaliser, grossir, intersection_sur_union
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using namespace test_support::encre;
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

// Shapes per file and dialect (c cairo, x Xara, o own, g Ghostscript, -
// generic); a file of which nothing could be read (paths that exist only
// when its PostScript runs, an image, a compressed page) is refused with
// the message saying so.
TEST_F(PsLecture, CorpusFilesGiveTheirDialectAndShapes) {
  struct Cas {
    const char* fichier;
    const char* dialecte;
    const char* calques;
    const char* message;
  };
  const char* rien = "Je n'ai rien trouvé";
  const Cas cas[] = {
      {"cairo_arcs.eps", "c", "Calque:5 ", ""},
      {"cairo_laos.ps", "c", "Calque:3 ", ""},
      {"dos_eps_binary_header_photoshop.eps", "", "Calque:0 ", rien},
      {"escher.ps", "", "Calque:0 ", rien},
      {"exiv2_coreldraw_x5_doseps.eps", "-", "Calque:1 ", ""},
      {"exiv2_illustrator_saved_as_ai3.eps", "-", "Calque:2 ", ""},
      {"exiv2_illustrator_saved_as_ai8.eps", "x", "Calque:0 Layer 1:2 ", ""},
      {"exiv2_inkscape046.eps", "", "Calque:0 ", rien},
      {"exiv2_invalid_doseps_header.eps", "", "Calque:0 ", "Fichier EPS DOS : la partie PostScript sort du fichier"},
      {"exiv2_openoffice_draw.eps", "", "Calque:0 ", rien},
      {"gnuplot_zero_bb.eps", "", "Calque:0 ", rien},
      {"golfer_ai1.eps", "-", "Calque:251 ", ""},
      {"gs_eps2write_laos.eps", "g", "Calque:3 ", ""},
      {"gs_ps2write_golfer.ps", "g", "Calque:284 ", ""},
      {"gs_ps2write_lzw_arcs.ps", "", "Calque:0 ", rien},
      {"illustrator16_no_preview.eps", "-", "Calque:39 ", ""},
      {"pdftocairo_tiger.eps", "c", "Calque:305 ", ""},
      {"plotutils_graph_ai5.ai", "x", "Calque:0 Layer 1:130 ", ""},
      {"ridt91_logo.eps", "", "Calque:0 ", rien},
      {"tiger.eps", "-", "Calque:239 ", ""},
  };
  for (const Cas& k : cas) {
    tcol_plan plan;
    const TResultat_postscript r = lecture_adobe_illustrator(test_support::corpus_file(std::string("ps/") + k.fichier),
                                                             plan, *plan.calque(0), [](const TRect&) { return false; });
    const std::string dialecte = !r.lu            ? ""
                                 : r.ghostscript ? "g"
                                 : r.cairo       ? "c"
                                 : r.xara        ? "x"
                                 : r.propre      ? "o"
                                                 : "-";
    EXPECT_EQ(dialecte, k.dialecte) << k.fichier;
    EXPECT_EQ(calques(plan), k.calques) << k.fichier;
    EXPECT_EQ(r.message.rfind(k.message, 0), 0u) << k.fichier << ": " << r.message;
    EXPECT_EQ(r.message.empty(), *k.message == 0) << k.fichier;
    if (r.lu) EXPECT_EQ(r.elements, plan.calque(0)->count() + plan.calque(plan.compte_tout_les_plans() - 1)->count() -
                                        (plan.compte_tout_les_plans() == 1 ? plan.calque(0)->count() : 0))
        << k.fichier;
  }
}

// ---- ink masks: what Ghostscript paints against what the reader gives --------------------------

// Ghostscript's picture of the file (a grey PGM), about 400 pixels on the
// longer side of its bounding box, as the drawing's below: thin lines are
// a pixel wide in both.
bool masque_ghostscript(const std::string& fichier, const std::string& dossier, Masque& m) {
  const std::string pbm = dossier + "/gs.pgm";
  std::string texte, log;
  Lire_le_fichier_entier(fichier, texte);
  double resolution = 150;
  if (const auto p = texte.find("%%BoundingBox:"); p != std::string::npos) {
    std::istringstream boite(texte.substr(p + 14, 80));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (boite >> x0 >> y0 >> x1 >> y1 && std::max(x1 - x0, y1 - y0) > 0)
      resolution = 400 * 72 / std::max(x1 - x0, y1 - y0);
  }
  if (test_support::run_program({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=pgmraw",
                                 "-r" + std::to_string(resolution),
                                 "-sOutputFile=" + pbm, fichier},
                                {}, 90, &log) != 0)
    return false;
  std::ifstream f(pbm, std::ios::binary);
  // The header's three words, its "#" comment lines passed over.
  auto mot = [&f] {
    std::string w;
    char c = 0;
    while (f.get(c)) {
      if (c == '#') {
        std::string reste;
        std::getline(f, reste);
      } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
        if (!w.empty()) break;
      } else {
        w += c;
      }
    }
    return w;
  };
  const std::string magie = mot();
  m.l = std::atoi(mot().c_str());
  m.h = std::atoi(mot().c_str());
  mot();  // the largest value
  if (magie != "P5" || m.l <= 0 || m.h <= 0) return false;
  std::vector<unsigned char> octets(std::size_t(m.l) * std::size_t(m.h));
  f.read(reinterpret_cast<char*>(octets.data()), std::streamsize(octets.size()));
  m.encre.assign(octets.size(), 0);
  for (std::size_t i = 0; i < octets.size(); ++i) m.encre[i] = octets[i] < kEncre;
  return true;
}

// Each producer's files painted by Ghostscript and read by the reader cover
// the same ink: intersection over union of the masks at the same size, at
// least 0.9. The Illustrator 1.0 golfer marks each shape's centre with a
// lone "x y m F", which paints nothing: drawn as a shape it covered the
// earring and the belt with white boxes.
TEST_F(PsLecture, InkMatchesGhostscriptOnEveryProducer) {
  REQUIRE_TOOL("gs");
  platform::use_headless_backend();
  const Attributs_de_premier_depart attributs;
  test_support::TempFolder dossier;
  struct Cas {
    const char* fichier;
    double plancher;
  };
  const Cas cas[] = {{"cairo_arcs.eps", 0.9},          {"cairo_laos.ps", 0.9},          {"gs_eps2write_laos.eps", 0.9},
                     {"pdftocairo_tiger.eps", 0.9},    {"gs_ps2write_golfer.ps", 0.9}, {"golfer_ai1.eps", 0.9},
                     {"tiger.eps", 0.9},               {"illustrator16_no_preview.eps", 0.9}};
  for (const auto& [fichier, plancher] : cas) {
    const std::string chemin = test_support::corpus_file(std::string("ps/") + fichier);
    Masque gs;
    ASSERT_TRUE(masque_ghostscript(chemin, dossier.path(), gs)) << fichier;
    tcol_plan plan;
    ASSERT_TRUE(lecture_adobe_illustrator(chemin, plan, *plan.calque(0), [](const TRect&) { return false; }).lu);
    const double iou =
        intersection_sur_union(grossir(normaliser(gs, 200)), grossir(normaliser(masque_du_dessin(plan), 200)));
    EXPECT_GE(iou, plancher) << fichier;
    // ZIZIRE_MASQUES=folder keeps both masks as pictures, to look at.
    if (const char* d = std::getenv("ZIZIRE_MASQUES")) {
      std::cout << fichier << " IoU " << iou << "\n";
      for (const auto& [nom, mm] : {std::pair{std::string("gs"), normaliser(gs, 200)},
                                    std::pair{std::string("nous"), normaliser(masque_du_dessin(plan), 200)}}) {
        std::ofstream o(std::string(d) + "/" + fichier + "." + nom + ".pgm", std::ios::binary);
        o << "P5\n200 200\n255\n";
        for (char c : mm.encre) o.put(c ? char(0) : char(255));
      }
    }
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

// An Illustrator file of the generic dialect: its private data, comment
// lines where "Ln", parentheses and " m" fall at random, never make it
// Xara (it was read at ten times its size, upside down, with stray points);
// a path closed by "cp" is filled by the "f" after it, a clip path is not
// drawn, and a path closed and never painted is still kept.
TEST_F(PsLecture, IllustratorPrivateDataClosedPathsAndClips) {
  Lu a("%!PS-Adobe-3.1 EPSF-3.0\n%%Creator: Adobe Illustrator(R) 16.0\n1 -1 scale 0 -100 translate\n"
       "0 0 mo\n0 100 li\n100 100 li\n100 0 li\ncp\nclp\n"
       "10 20 mo\n30 20 li\n30 40 li\ncp\nfalse sop\n0 0 0 1 cmyk\nf\n"
       "50 50 mo\n60 50 li\n60 60 li\ncp\n"
       "%AI9_PrivateDataBegin\n%Gh(Layer 1)Ln-p\n%5 6 m\n%%EOF\n");
  EXPECT_FALSE(a.r.xara);
  ASSERT_EQ(a.plan.calque(0)->count(), 2);
  EXPECT_EQ(decrire(a.at(0, 0)), "100,100|point:0,0 line:200,0 line:200,200 poly:0,0 ");
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(a.at(0, 0))->brush1.lbColor, 0u);
  EXPECT_EQ(decrire(a.at(0, 1)), "500,400|point:0,0 line:100,0 line:100,100 ");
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

// Illustrator's short curves, greys and other painting operators.
TEST_F(PsLecture, GenericShortCurvesGreysAndPaintings) {
  Lu a("1 scale\n0.5 g\n0 G\n0 0 m\n1 1 2 2 v\n3 3 4 4 y\nf\n"  // v and y curves, filled grey
       "1 g\n0 0 m\n1 0 L\n1 1 L\ns\n"                          // closed and stroked
       "0 0 m\n5 5 L\nn\n"                                         // never painted
       "0 0 m\n1 0 L\n1 1 L\nB\n"                                // filled and stroked
       "2 2 m\nF\n3 3 m\nB\n");                                     // lone points paint nothing
  ASSERT_EQ(a.plan.calque(0)->count(), 3);
  auto* f = dynamic_cast<Tforme_dessin*>(a.at(0, 0));
  EXPECT_EQ(noeuds(*f->elements),
            "point:0,0 bézier:0,0 bézier:10,-10 bézier:20,-20 bézier:30,-30 bézier:40,-40 bézier:40,-40 poly:0,0 ");
  EXPECT_EQ(f->brush1.lbColor, 0x808080u);
  EXPECT_EQ(f->couleur_pinceau, 0x808080u);  // filled only: no pen of its own
  auto* s = dynamic_cast<Tforme_dessin*>(a.at(0, 1));
  EXPECT_EQ(noeuds(*s->elements), "point:0,0 line:10,0 line:10,-10 line:0,0 ");
  EXPECT_EQ(s->couleur_pinceau, 0u);  // "G" set the pen
  EXPECT_EQ(noeuds(*dynamic_cast<Tforme_dessin*>(a.at(0, 2))->elements), "point:0,0 line:10,0 line:10,-10 poly:0,0 ");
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
  Lu a(entete + "1 0 0 rg\n 0 0 m 1 0 l 1 1 0 1 0 0 c\n h\n 2 0 m 1 0 0 1 0 0 cm\n S\n 0 0 10 10 re f\n");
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

// Cairo's page turn-over is its own space; other matrices place the points
// (q/Q nest them); "f*" and "rectfill" fill; "n" drops a clipping path; a
// stroke after a fill leaves the filled shape closed.
TEST_F(PsLecture, CairoMatricesEvenOddFillsAndStrokesAfterFills) {
  const std::string entete = "%!PS\n%%Creator: cairo 1.16.0\n%%EndPageSetup\n";
  Lu a(entete + "q 0 0 10 10 rectclip\n1 0 0 -1 0 100 cm q\n 0 0 10 10 re W n\n 1 0 0 rg\n"
                " q 2 0 0 2 10 0 cm\n 0 0 m 1 0 l 1 1 l f*\n Q\n 0 0 1 1 rectfill\n 5 5 m 6 6 l S\nQ Q\n");
  ASSERT_EQ(a.plan.calque(0)->count(), 3);
  auto* f = dynamic_cast<Tforme_dessin*>(a.at(0, 0));
  // K = 20.04 twips a unit: (10, 0), (12, 0), (12, 2) after the matrix.
  EXPECT_EQ(decrire(f), "200,0|point:0,0 line:41,0 line:41,40 poly:0,0 ");
  EXPECT_EQ(f->brush1.lbColor, 0x0000FFu);
  auto* carre = dynamic_cast<Tforme_dessin*>(a.at(0, 1));
  EXPECT_EQ(noeuds(*carre->elements), "point:0,0 line:20,0 line:20,20 line:0,20 line:0,0 poly:0,0 ");
  // The stroke that follows leaves the filled square closed.
  auto* trait = dynamic_cast<Tforme_dessin*>(a.at(0, 2));
  EXPECT_STREQ(trait->name, "Polycurve");
}

// Ghostscript's pages: the graphics state places and paints the paths.
TEST_F(PsLecture, GhostscriptPagesWithTheirGraphicsState) {
  auto page = [](const std::string& corps, const std::string& dico = "<</Length 0>>") {
    return "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 100 200\n%%Creator: GPL Ghostscript 10000 (ps2write)\n"
           "%%EndComments\n%%Page: 1 1\n%%PageBoundingBox: 0 0 100 200\n" +
           std::string(dico == "<</Length 0>>" ? "<</Length " + std::to_string(corps.size()) + ">>" : dico) +
           "stream\n" + corps + "endstream\n%%PageTrailer\n";
  };
  // y from the page's top (200 points), 20 twips a point; a matrix scales.
  Lu a(page("q 0.5 0 0 0.5 0 0 cm\n1 0 0 rg 0 0 1 RG 4 w\n20 20 m 40 20 l 40 40 l h B\nQ\n"
            "(a string with 10 20 m inside) Tj\n0 g 10 10 20 30 re f\n"
            "[3 2] 0 d 0 w 1 1 m 5 5 6 6 v 7 7 9 9 y S\n"
            "BI /W 1 /H 1 ID \x01\x02 m l EI\n7 7 m 8 8 l n\n"));
  EXPECT_TRUE(a.r.ghostscript);
  ASSERT_EQ(a.plan.calque(0)->count(), 3);
  auto* f = dynamic_cast<Tforme_dessin*>(a.at(0, 0));
  EXPECT_EQ(decrire(f), "200,3800|point:0,0 line:200,0 line:200,-200 poly:0,0 ");
  EXPECT_EQ(f->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(f->couleur_pinceau, 0xFF0000u);
  EXPECT_EQ(f->epaisseur, 40);
  EXPECT_TRUE(f->avec_remplissage);
  auto* r = dynamic_cast<Tforme_dessin*>(a.at(0, 1));
  EXPECT_EQ(decrire(r), "200,3800|point:0,0 line:400,0 line:400,-600 line:0,-600 poly:0,0 ");
  auto* t = dynamic_cast<Tforme_dessin*>(a.at(0, 2));
  // "v" takes the current point as first control, "y" its end as second.
  EXPECT_EQ(decrire(t), "20,3980|point:0,0 bézier:0,0 bézier:80,-80 bézier:100,-100 bézier:120,-120 "
                        "bézier:160,-160 bézier:160,-160 ");
  EXPECT_EQ(t->style_line, 102);  // dashed
  EXPECT_EQ(t->epaisseur, 15);    // PostScript's thinnest line
  EXPECT_FALSE(t->avec_remplissage);
  // A Flate page is inflated; another filter is passed over, and a file
  // that gives nothing is refused.
  const std::string corps = "0 0 m 10 0 l 10 10 l f\n";
  std::string z(compressBound(uLong(corps.size())), '\0');
  uLongf n = uLongf(z.size());
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(corps.data()),
                      uLong(corps.size()), 9),
            Z_OK);
  z.resize(n);
  EXPECT_EQ(Lu(page(z, "<</Length " + std::to_string(n) + "/Filter/FlateDecode>>")).plan.calque(0)->count(), 1);
  Lu lzw(page("junk", "<</Filter[/ASCII85Decode/LZWDecode]/Length 4>>"));
  EXPECT_FALSE(lzw.r.lu);
  EXPECT_EQ(lzw.r.message.rfind("Je n'ai rien trouvé", 0), 0u);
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

// A file that only paints a raster picture (an image after a white
// background, ImageMagick's EPS of a picture, cairo's EPS of an SVG that
// holds only an image, on a white page or none: rsvg-convert [-b white] -f
// eps) is refused, saying so with the file's name.
TEST_F(PsLecture, RasterOnlyFilesAreRefusedNamingTheImage) {
  for (const char* nom : {"raster_background_colorimage.eps", "imagemagick_eps2_raster.eps", "cairo_raster_only.eps",
                           "cairo_raster_white_background.eps"}) {
    const std::string f = std::string(ZIZIRE_TEST_DATA) + "/io/ps/" + nom;
    tcol_plan plan;
    const TResultat_postscript r = lecture_adobe_illustrator(f, plan, *plan.calque(0), [](const TRect&) { return false; });
    EXPECT_FALSE(r.lu) << nom;
    EXPECT_EQ(plan.calque(0)->count(), 0) << nom;
    EXPECT_NE(r.message.find(f), std::string::npos) << nom << ": " << r.message;
    EXPECT_NE(r.message.find("mage pixelisée"), std::string::npos) << nom << ": " << r.message;
  }
  // Procedures that draw without any image keep their own reason.
  tcol_plan plan;
  const TResultat_postscript r =
      Lire_un_postscript("%!PS\n/M {moveto} def\n/L {lineto} def\n0 0 M 10 10 L stroke\n", plan, *plan.calque(0),
                         [](const TRect&) { return false; });
  EXPECT_FALSE(r.lu);
  EXPECT_NE(r.message.find("procédures"), std::string::npos) << r.message;
}

}  // namespace
