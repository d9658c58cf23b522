// The SVG reader: paths, shapes, groups, gradients and guides.

#include <gtest/gtest.h>

#include <algorithm>  // clamp
#include <cmath>      // hypot
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <functional>  // the walk of the groups read
#include <string>
#include <vector>

#include "io/u_lecture_svg.h"
#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan_fixture.h"
#include "model/guides.h"
#include "model/index_color.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"
#include "support/checkers.h"  // lire
#include "support/checks.h"
#include "support/child_process.h"
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "model/col_plan.h"
#include "model/export_options.h"  // rec_svg
#include "platform/win/test_api.h"
#include "foundation/wmain_state.h"  // largeur_page_partagee
#include "platform/codecs/png_file.h"  // read_png
#include "model/tool_defaults.h"        // ppr, init_rec_dessin
#include "io/masques_encre.h"           // masks of ink and their overlap
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using SvgLecture = document::DocumentTest;

std::string decrire(node* n) {
  auto* f = dynamic_cast<Tforme_dessin*>(n);
  return f ? std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements) : "none";
}

std::string svg(const std::string& corps, const std::string& racine = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\"" + racine + ">" + corps + "</svg>";
}

// Shapes read per file, elements left in the layer (groups that received
// nothing removed; every shape of a group goes into it), groups among them,
// and guides (vertical x 100 + horizontal). The old guide form (orientation "horizontal", a single
// position) is not a guide of the reader.
TEST_F(SvgLecture, CorpusFilesGiveTheirShapesGroupsAndGuides) {
  struct Cas {
    const char* fichier;
    int formes, elements, groupes, guides;
  };
  const Cas cas[] = {
      {"inkscape_glass_gradients.svg", 12, 2, 2, 0},
      {"inkscape_tiger.svg", 304, 12, 12, 0},
      {"openclipart_arrow_illustrator.svg", 2, 1, 1, 0},
      {"openclipart_arrow_sodipodi_only.svg", 4, 1, 1, 0},
      {"openclipart_button_lingrad_text.svg", 2, 2, 0, 0},
      {"openclipart_laos_flag_guides.svg", 3, 3, 0, 0},
      {"openclipart_libellule_groups_matrix.svg", 48, 18, 18, 0},
      {"resvg_lingrad_gradientTransform.svg", 2, 2, 0, 0},
      {"resvg_path_M-A-trimmed.svg", 3, 2, 1, 0},
      {"resvg_text_simple.svg", 3, 3, 0, 0},  // the crosshair's two open contours are two shapes
      {"resvg_transform_list.svg", 3, 3, 1, 0},
      {"w3c_paths-arcs01.svg", 3, 3, 0, 0},
      {"w3c_paths-cubic02.svg", 47, 47, 0, 0},
      {"w3c_paths-quad01.svg", 7, 4, 2, 0},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    Tcollec_guide v, h;
    const TResultat_import r =
        lecture_inkscape_format_of_svg_with_an_xml_parseur(test_support::corpus_file(std::string("svg/") + k.fichier), c, &v, &h);
    int groupes = 0;
    for (int i = 0; i < c.count(); ++i) groupes += dynamic_cast<tforme_groupe*>(c.at(i)) != nullptr;
    EXPECT_TRUE(r.lu) << k.fichier;
    EXPECT_EQ(r.elements, k.formes) << k.fichier;
    EXPECT_EQ(c.count(), k.elements) << k.fichier;
    EXPECT_EQ(groupes, k.groupes) << k.fichier;
    EXPECT_EQ(v.count() * 100 + h.count(), k.guides) << k.fichier;
  }
}

// Path data as every writer gives it: relative coordinates from the current
// point, implicit repeats (pairs after a move are lines), numbers that
// touch, H and V, S, Q and T raised to cubics, arcs as cubics. Reading
// stops at a fault and keeps what came before.
TEST_F(SvgLecture, PathDataAbsoluteRelativeAndClosing) {
  struct Cas {
    const char* d;
    const char* attendu;
  };
  const Cas cas[] = {
      // 254 tenths of a millimetre are 1440 twips.
      {"M 254,254 L 508,254 L 508,508", "1440,1440|point:0,0 line:1440,0 line:1440,1440 "},
      {"m 254,254 l 254,0 l 0,254", "1440,1440|point:0,0 line:1440,0 line:1440,1440 "},
      {"m 254,254 254,0 0,254 z", "1440,1440|point:0,0 line:1440,0 line:1440,1440 poly:0,0 "},
      {"M254,254 508,254", "1440,1440|point:0,0 line:1440,0 "},
      {"M0,0C0,254,254,254,254,0", "0,0|point:0,0 bézier:0,1440 bézier:1440,1440 bézier:1440,0 "},
      {"M0 0c0 254 254 254 254 0 0-254 254-254 254 0",
       "0,0|point:0,0 bézier:0,1440 bézier:1440,1440 bézier:1440,0 bézier:1440,-1440 bézier:2880,-1440 "
       "bézier:2880,0 "},
      // S reflects the last control point; after anything else it is the current point.
      {"M0,0 C0,254 254,254 254,0 S508,-254 508,0", "0,0|point:0,0 bézier:0,1440 bézier:1440,1440 bézier:1440,0 "
                                                    "bézier:1440,-1440 bézier:2880,-1440 bézier:2880,0 "},
      {"M0,0 S254,254 254,0", "0,0|point:0,0 bézier:0,0 bézier:1440,1440 bézier:1440,0 "},
      // Q (0,0)(381,381)(762,0): controls two thirds of the way.
      {"M0,0Q381,381 762,0T1524,0", "0,0|point:0,0 bézier:1440,1440 bézier:2880,1440 bézier:4320,0 "
                                    "bézier:5760,-1440 bézier:7200,-1440 bézier:8640,0 "},
      {"M0,0 H254 V254 h-254 v-254 z", "0,0|point:0,0 line:1440,0 line:1440,1440 line:0,1440 line:0,0 poly:0,0 "},
      // A half turn of radius 254 from the left end: two quarters.
      {"M0,0 A254,254 0 0 1 508,0", "0,0|point:0,0 bézier:0,-795 bézier:645,-1440 bézier:1440,-1440 "
                                    "bézier:2235,-1440 bézier:2880,-795 bézier:2880,0 "},
      {"M0,0a254 254 0 1 0 508 0", "0,0|point:0,0 bézier:0,795 bézier:645,1440 bézier:1440,1440 "
                                   "bézier:2235,1440 bézier:2880,795 bézier:2880,0 "},
      // Flags touching their numbers, radii too small grown to fit.
      {"M0,0a1,1 0 00508,0", "0,0|point:0,0 bézier:0,795 bézier:645,1440 bézier:1440,1440 "
                             "bézier:2235,1440 bézier:2880,795 bézier:2880,0 "},
      {"M.5.5l1e1-1E1", "3,3|point:0,0 line:57,-57 "},
      // After a closing the next segment starts where the contour did.
      {"M0,0 L254,0 z l0,254", "0,0|point:0,0 line:1440,0 poly:0,0 point:0,0 line:0,1440 "},
      {"M 0,0 C 254,0 254,254 z", "0,0|point:0,0 bézier:1440,0 bézier:1440,1440 bézier:0,0 poly:0,0 "},
      {"M 0,0 C 254,0 254,254 0,254 z", "0,0|point:0,0 bézier:1440,0 bézier:1440,1440 bézier:0,1440 poly:0,0 "},
      {"M 0,0 L 254,0 z M 508,0 L 762,0 z",
       "0,0|point:0,0 line:1440,0 poly:0,0 point:2880,0 line:4320,0 poly:0,0 "},
      {"M 0,0 L 254-254", "0,0|point:0,0 line:1440,-1440 "},
      // "1.2.3" is 1.2 then .3; the lone 5 is a fault: the rest is not read.
      {"M 0,0 L 1.2.3,5 L 254,0", "0,0|point:0,0 line:7,2 "},
      {"M 0,0 H 254 L 254,254", "0,0|point:0,0 line:1440,0 line:1440,1440 "},
      {"M 0,0 L 254,0 X 3 L 0,0", "0,0|point:0,0 line:1440,0 "},
      // An illustration program's arrow: relative lines, H and V, a lone move after the closing.
      {"      M10.5,110.5l100-100l100,100h-50v300h-100v-300H10.5z M10.5,110.5",
       "60,626|point:0,0 line:566,-566 line:1133,0 line:850,0 line:850,1701 line:283,1701 line:283,0 line:0,0 "
       "poly:0,0 point:0,0 "},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    Lire_un_svg(svg(std::string("<path d=\"") + k.d + "\"/>"), c, nullptr, nullptr);
    ASSERT_EQ(c.count(), 1) << k.d;
    EXPECT_EQ(decrire(c.at(0)), k.attendu) << k.d;
  }
}

// The program's nodes cannot hold an open contour followed by another one:
// each open contour followed by a move becomes a shape of its own.
TEST_F(SvgLecture, OpenContoursFollowedByAMoveAreShapesOfTheirOwn) {
  TCalque c("a");
  Lire_un_svg(svg("<path d=\"M0,0 L254,0 M0,254 L254,254 M0,508 L254,508 z M0,0 L1,1\" id=\"p\"/>"), c, nullptr,
              nullptr);
  ASSERT_EQ(c.count(), 3);
  EXPECT_EQ(decrire(c.at(0)), "0,0|point:0,0 line:1440,0 ");
  EXPECT_EQ(decrire(c.at(1)), "0,1440|point:0,0 line:1440,0 ");
  EXPECT_EQ(decrire(c.at(2)), "0,2880|point:0,0 line:1440,0 poly:0,0 point:0,-2880 line:6,-2874 ");
}

// What the program's own exports write reads as it always did: absolute
// points after "M", "L" and "C", implicit lines after a move, rings closed
// by "z" and started again by "M".
TEST_F(SvgLecture, OwnExportPathDataReadsAsBefore) {
  struct Cas {
    const char* d;
    const char* attendu;
  };
  const Cas cas[] = {
      {"M 0.0000,0.0000 L 254.0000,0.0000 L 254.0000,254.0000 z",
       "0,0|point:0,0 line:1440,0 line:1440,1440 poly:0,0 "},
      {"M 25.4,25.4 L 50.8,25.4 L 50.8,50.8", "144,144|point:0,0 line:144,0 line:144,144 "},
      {"M 0,0 C 0,254 254,254 254,0 C 254,-254 508,-254 508,0",
       "0,0|point:0,0 bézier:0,1440 bézier:1440,1440 bézier:1440,0 bézier:1440,-1440 bézier:2880,-1440 "
       "bézier:2880,0 "},
      {"M 0,0 C 254,0 254,254 z", "0,0|point:0,0 bézier:1440,0 bézier:1440,1440 bézier:0,0 poly:0,0 "},
      {"M 0,0 254,0 254,254 0,254 z", "0,0|point:0,0 line:1440,0 line:1440,1440 line:0,1440 poly:0,0 "},
      {"M 0,0L254,0L254,254 zM 508,0L762,0L762,254 z",
       "0,0|point:0,0 line:1440,0 line:1440,1440 poly:0,0 point:2880,0 line:4320,0 line:4320,1440 poly:0,0 "},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    Lire_un_svg(svg(std::string("<path d=\"") + k.d + "\"/>"), c, nullptr, nullptr);
    ASSERT_EQ(c.count(), 1) << k.d;
    EXPECT_EQ(decrire(c.at(0)), k.attendu) << k.d;
  }
}

// A file's shapes keep their own fills whatever gradient the current
// attributes hold (the gradient dialog's "Appliquer" sets it, and every
// new element takes it): a tiger read after a parallel gradient came out
// in blue-white bands. A gradient the file names is read as before, and
// the attributes are as they were after the reading.
TEST_F(SvgLecture, TheShapesOfAFileDoNotTakeTheCurrentGradient) {
  const test_support::TempFolder dossier{"svg-degrade"};
  const std::string fichier = dossier.path() + "/formes.svg";
  {
    std::ofstream f(fichier);
    f << svg("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ff0000\"/>"
             "<stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient></defs>"
             "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"rgb(204,114,38)\"/>"
             "<path d=\"M 0,100 L 100,100 L 100,150 Z\" style=\"fill:#008000\"/>"
             "<rect x=\"0\" y=\"200\" width=\"100\" height=\"50\" fill=\"url(#g)\"/>");
  }
  const Trec_degrader avant = ppr.Rec_degrader;
  struct Remettre {
    const Trec_degrader& r;
    ~Remettre() { ppr.Rec_degrader = r; }
  } remettre{avant};
  ppr.Rec_degrader = Trec_degrader{};
  ppr.Rec_degrader.rb_parallele = -1;
  TCalque c("a");
  lecture_inkscape_format_of_svg_with_an_xml_parseur(fichier, c, nullptr, nullptr);
  ASSERT_EQ(c.count(), 3);
  const struct {
    type_degrader degrade;
    std::uint32_t fond;  // 0x00BBGGRR; 0 when the gradient gives the colours
  } attendus[] = {{degra_nul, RGB(204, 114, 38)}, {degra_nul, RGB(0, 128, 0)}, {degra_deux_point, 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* f = dynamic_cast<Tforme_dessin*>(c.at(i));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->degrader.degrader, attendus[i].degrade);
    if (attendus[i].fond != 0) EXPECT_EQ(f->brush1.lbColor, attendus[i].fond);
  }
  EXPECT_NE(ppr.Rec_degrader.rb_parallele, 0);
}

TEST_F(SvgLecture, GroupsTranslateTheirMembersAndEmptyOnesGo) {
  TCalque c("a");
  Lire_un_svg(svg("<g transform=\"translate(10,20)\"><path d=\"M 0,0 L 254,0\" transform=\"translate(254,0)\"/></g>"
                  "<g transform=\"matrix(1,0,0,1,10,20)\"><path d=\"M 0,0 L 254,0\"/></g>"
                  "<g id=\"vide\"></g>"
                  "<path d=\"M 0,0 L 1,1\"></path>"),
              c, nullptr, nullptr);
  ASSERT_EQ(c.count(), 2);  // the empty group and the path with an end tag are not there
  auto* g1 = dynamic_cast<tforme_groupe*>(c.at(0));
  auto* g2 = dynamic_cast<tforme_groupe*>(c.at(1));
  ASSERT_TRUE(g1 && g2);
  EXPECT_EQ(decrire(g1->groupe->at(0)), "1497,113|point:0,0 line:1440,0 ");
  EXPECT_EQ(decrire(g2->groupe->at(0)), "57,113|point:0,0 line:1440,0 ");
}

// Every transform of a group and of an element, composed as SVG composes
// them: nested groups, lists of several transforms, each kind.
TEST_F(SvgLecture, EveryTransformOfGroupsAndElements) {
  struct Cas {
    const char* corps;
    const char* attendu;  // the first shape found, in a group or not
  };
  const Cas cas[] = {
      {"<g transform=\"translate(0,254) scale(1,-1)\"><path d=\"M0,0 L254,254\"/></g>",
       "0,1440|point:0,0 line:1440,-1440 "},
      {"<g transform=\"translate(254)\"><g transform=\"scale(2)\"><path d=\"M0,0 H254\"/></g></g>",
       "1440,0|point:0,0 line:2880,0 "},
      {"<path transform=\"rotate(90)\" d=\"M0,0 L254,0\"/>", "0,0|point:0,0 line:0,1440 "},
      {"<path transform=\"rotate(90 254 0)\" d=\"M0,0 L254,0\"/>", "1440,-1440|point:0,0 line:0,1440 "},
      {"<path transform=\"matrix(0 1 -1 0 254 0)\" d=\"M0,0 L254,0\"/>", "1440,0|point:0,0 line:0,1440 "},
      {"<path transform=\"skewX(45)\" d=\"M0,0 L0,254\"/>", "0,0|point:0,0 line:1440,1440 "},
      {"<path transform=\"skewY(45)\" d=\"M0,0 L254,0\"/>", "0,0|point:0,0 line:1440,1440 "},
      {"<rect transform=\"scale(1,2)\" x=\"0\" y=\"0\" width=\"254\" height=\"127\"/>",
       "0,0|point:0,0 line:1440,0 line:1440,1440 line:0,1440 line:0,0 "},
      {"<g transform=\"scale(2)\"><polyline points=\"0,0 127,0\"/></g>", "0,0|point:0,0 line:1440,0 "},
      {"<g transform=\"scale(2,1)\"><circle cx=\"127\" cy=\"0\" r=\"127\"/></g>",
       "0,0|point:0,0 bézier:0,398 bézier:645,720 bézier:1440,720 bézier:2235,720 bézier:2880,398 "
       "bézier:2880,0 bézier:2880,-398 bézier:2235,-720 bézier:1440,-720 bézier:645,-720 bézier:0,-398 "
       "bézier:0,0 poly:0,0 "},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    Lire_un_svg(svg(k.corps), c, nullptr, nullptr);
    ASSERT_GE(c.count(), 1) << k.corps;
    node* n = c.at(0);
    while (auto* g = dynamic_cast<tforme_groupe*>(n)) n = g->groupe->count() ? g->groupe->at(0) : nullptr;
    EXPECT_EQ(decrire(n), k.attendu) << k.corps;
  }
}

TEST_F(SvgLecture, PolygonsRectanglesEllipsesAndCircles) {
  TCalque c("a");
  Lire_un_svg(svg("<polygon points=\"0,0 254,0 254,254\"/>"
                  "<polyline points=\"0 0 254 0\"/>"
                  "<rect x=\"0\" y=\"0\" width=\"254\" height=\"127\" style=\"fill:#ff0000;stroke:#00ff00;stroke-width:2\"/>"
                  "<ellipse cx=\"254\" cy=\"254\" rx=\"127\" ry=\"254\"/>"
                  "<circle cx=\"254\" cy=\"254\" r=\"254\"/><circle r=\"127\"/>"),
              c, nullptr, nullptr);
  ASSERT_EQ(c.count(), 6);
  EXPECT_EQ(decrire(c.at(0)), "0,0|point:0,0 line:1440,0 line:1440,1440 poly:0,0 ");
  EXPECT_EQ(decrire(c.at(1)), "0,0|point:0,0 line:1440,0 ");
  auto* rect = dynamic_cast<Tforme_dessin*>(c.at(2));
  EXPECT_EQ(decrire(rect), "0,0|point:0,0 line:1440,0 line:1440,720 line:0,720 line:0,0 poly:0,0 ");
  EXPECT_EQ(rect->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(rect->couleur_pinceau, 0x00FF00u);
  EXPECT_EQ(rect->epaisseur, 11);
  EXPECT_EQ(decrire(c.at(3)), "1440,0|point:0,0 quart:720,1440 quart:0,2880 quart:-720,1440 quart:0,0 ");
  EXPECT_EQ(decrire(c.at(4)), "1440,1440|point:0,0 circle:1440,0 ");
  EXPECT_EQ(decrire(c.at(5)), "1440,1440|point:0,0 circle:720,0 ");  // the previous centre
}

TEST_F(SvgLecture, StylesGradientsAndRootFill) {
  TCalque c("a");
  Lire_un_svg(svg("<linearGradient id=\"A\"><stop offset=\"0\" style=\"stop-color:#ff0000;stop-opacity:1\"/>"
                  "<stop offset=\"0.5\" style=\"stop-color:white;stop-opacity:0.5\"/></linearGradient>"
                  "<linearGradient id=\"B\" xlink:href=\"#A\" x1=\"0\" y1=\"0\" x2=\"254\" y2=\"0\" "
                  "gradientUnits=\"userSpaceOnUse\"/>"
                  "<path d=\"M 0,0 L 254,0 L 254,254 z\" style=\"fill:url(#B);stroke:#0000ff;opacity:0.5\"/>"
                  "<path d=\"M 0,0 L 254,0 L 254,254 z\" fill=\"rgb(1,2,3)\"/>",
                  " xmlns:xlink=\"http://www.w3.org/1999/xlink\""),
              c, nullptr, nullptr);
  // Under a root without fill, a path without a fill colour is opened.
  Lire_un_svg(svg("<path d=\"M 0,0 L 254,0 L 254,254 z\" style=\"fill:none\"/>", " fill=\"none\""), c, nullptr, nullptr);
  ASSERT_EQ(c.count(), 3);
  auto* a = dynamic_cast<Tforme_dessin*>(c.at(0));
  EXPECT_EQ(a->degrader.degrader, degra_deux_point);
  ASSERT_TRUE(a->col_degra);
  ASSERT_EQ(a->col_degra->Count(), 2);
  EXPECT_EQ(a->col_degra->stop(1)->pos, 500);
  EXPECT_EQ(a->col_degra->stop(1)->color, 0xFFFFFFu);
  EXPECT_EQ(a->col_degra->stop(1)->transparent, 128);
  EXPECT_EQ(a->degrader.x2, 1440);
  EXPECT_EQ(a->couleur_pinceau, 0xFF0000u);
  auto* b = dynamic_cast<Tforme_dessin*>(c.at(1));
  EXPECT_TRUE(b->is_fermer());
  EXPECT_EQ(b->brush1.lbColor, 0x030201u);
  EXPECT_FALSE(dynamic_cast<Tforme_dessin*>(c.at(2))->is_fermer());
}

TEST_F(SvgLecture, GuidesNeedAPositionAndAnOrientation) {
  TCalque c("a");
  Tcollec_guide v, h;
  Lire_un_svg(svg("<sodipodi:namedview><sodipodi:guide position=\"254,127\" orientation=\"0,1\" id=\"g1\"/>"
                  "<sodipodi:guide orientation=\"1,0\" position=\"508,0\"/>"
                  "<sodipodi:guide orientation=\"horizontal\" position=\"10\"/></sodipodi:namedview>",
                  " xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" height=\"1016\""),
              c, &v, &h);
  ASSERT_EQ(h.count(), 1);
  ASSERT_EQ(v.count(), 1);
  EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(h.at(0))->pos, 5760 - 720);
  EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(v.at(0))->pos, 2880);
  EXPECT_EQ(dynamic_cast<T_Guide_couleur*>(v.at(0))->color, 0xFF0000u);
}

TEST_F(SvgLecture, ADocumentThatIsNoXmlIsReported) {
  TCalque c("a");
  const TResultat_import r = Lire_un_svg("<svg><path d=\"M 0,0\">", c, nullptr, nullptr);
  EXPECT_FALSE(r.lu);
  EXPECT_NE(r.message.find("Je n'ai rien trouvé dans le fichier <mémoire> (SVG illisible : "), std::string::npos) << r.message;
  EXPECT_EQ(c.count(), 0);
  const TResultat_import absent = lecture_inkscape_format_of_svg_with_an_xml_parseur("/nonexistent.svg", c, nullptr, nullptr);
  EXPECT_EQ(absent.message, "Je n'ai rien trouvé dans le fichier /nonexistent.svg (le fichier n'existe pas)");
}

// The program's SVG export read back: the same points within the rounding
// of the export's unit.
TEST_F(SvgLecture, OwnExportReadsBackWithinItsRounding) {
  platform::use_headless_backend();
  test_support::TempFolder dossier("svg-aller-retour");
  tcol_plan source;
  auto* f = new Tforme_dessin(1000, 2000);
  f->elements->insert(new ligneNode(500, 0));
  f->elements->insert(new ligneNode(500, 700));
  f->elements->insert(new ligneNode(-300, 900));
  f->calcul();
  source.calque(0)->metalist::insert(f);
  source.save_inkscape(nullptr, dossier / "a.svg", nullptr, false);
  TCalque lu("a");
  const TResultat_import r = lecture_inkscape_format_of_svg_with_an_xml_parseur(dossier / "a.svg", lu, nullptr, nullptr);
  ASSERT_TRUE(r.lu) << r.message;
  Tforme_dessin* relu = nullptr;
  for (std::int32_t i = 0; i < lu.count() && !relu; ++i) {
    if (auto* g = dynamic_cast<tforme_groupe*>(lu.at(i)); g && g->groupe->count() > 0)
      relu = dynamic_cast<Tforme_dessin*>(g->groupe->at(0));
    if (!relu) relu = dynamic_cast<Tforme_dessin*>(lu.at(i));
  }
  ASSERT_NE(relu, nullptr);
  ASSERT_EQ(relu->elements->count(), f->elements->count()) << decrire(relu);
  for (std::int32_t i = 0; i < f->elements->count(); ++i) {
    const TestNode* a = f->elements->noeud(i);
    const TestNode* b = relu->elements->noeud(i);
    EXPECT_NEAR(relu->x + b->x, f->x + a->x, 6) << i;
    EXPECT_NEAR(relu->y + b->y, f->y + a->y, 6) << i;
  }
}

// A hidden layer stays hidden through the SVG export and back, in both the
// per-layer form and the one-group form.
TEST_F(SvgLecture, HiddenLayersComeBackHidden) {
  platform::use_headless_backend();
  test_support::TempFolder dossier("svg-calque-cache");
  const std::int32_t avant = rec_svg.exporter_tous_les_calques;
  for (std::int32_t par_calque : {-1, 0}) {
    SCOPED_TRACE(par_calque ? "one group per layer" : "one group");
    rec_svg.exporter_tous_les_calques = par_calque;
    tcol_plan source;
    auto trait = [](std::int32_t x) {
      auto* f = new Tforme_dessin(x, 100);
      f->elements->insert(new ligneNode(500, 0));
      f->elements->insert(new ligneNode(500, 500));
      f->calcul();
      return f;
    };
    source.calque(0)->metalist::insert(trait(100));
    auto* cache = new TCalque("Caché");
    cache->visible = 0;
    cache->metalist::insert(trait(2000));
    source.list_calque->Add(cache);
    source.save_inkscape(nullptr, dossier / "c.svg", nullptr, false);
    const std::string texte = test_support::lire(dossier / "c.svg");
    std::size_t masques = 0;
    for (auto p = texte.find("style=\"display:none\""); p != std::string::npos;
         p = texte.find("style=\"display:none\"", p + 1))
      ++masques;
    EXPECT_EQ(masques, 1u) << texte;
    TCalque lu("c");
    const TResultat_import r = lecture_inkscape_format_of_svg_with_an_xml_parseur(dossier / "c.svg", lu, nullptr, nullptr);
    ASSERT_TRUE(r.lu) << r.message;
    // Every path read: the one at x 100 shown, the one at x 2000 hidden.
    int montres = 0, caches = 0;
    std::function<void(TForme*)> voir = [&](TForme* f) {
      if (auto* g = dynamic_cast<tforme_groupe*>(f)) {
        for (std::int32_t i = 0; g->groupe && i < g->groupe->count(); ++i) voir(static_cast<TForme*>(g->groupe->at(i)));
        return;
      }
      if (auto* d = dynamic_cast<Tforme_dessin*>(f)) {
        const bool a_droite = d->rect.left > 1000;
        EXPECT_EQ(d->visible, !a_droite) << d->rect.left;
        (d->visible ? montres : caches) += 1;
      }
    };
    for (std::int32_t i = 0; i < lu.count(); ++i) voir(static_cast<TForme*>(lu.at(i)));
    EXPECT_EQ(montres, 1);
    EXPECT_EQ(caches, 1);
  }
  rec_svg.exporter_tous_les_calques = avant;
}

}  // namespace

namespace {

// The shapes read are the shape elements xmllint counts in each file, less
// those the reader passes over (written with an end tag of their own, or
// defined in "defs"), plus the copies the "use" elements outside "defs"
// place of a shape, a group or another "use" (not of a text or an image).
TEST_F(SvgLecture, ShapeCountsAgreeWithXmllint) {
  REQUIRE_TOOL("xmllint");
  const std::string formes =
      "//*[local-name()='path' or local-name()='rect' or local-name()='circle' or local-name()='ellipse' or "
      "local-name()='line' or local-name()='polygon' or local-name()='polyline']";
  auto compter = [](const std::string& fichier, const std::string& xpath) {
    std::string sortie;
    test_support::run_program({"xmllint", "--xpath", "count(" + xpath + ")", fichier}, {}, 60, &sortie);
    return std::atoi(sortie.c_str());
  };
  for (const char* nom : {"inkscape_glass_gradients.svg", "inkscape_tiger.svg", "openclipart_arrow_illustrator.svg",
                          "openclipart_arrow_sodipodi_only.svg", "openclipart_button_lingrad_text.svg",
                          "openclipart_laos_flag_guides.svg", "openclipart_libellule_groups_matrix.svg",
                          "resvg_lingrad_gradientTransform.svg", "resvg_path_M-A-trimmed.svg", "resvg_text_simple.svg",
                          "resvg_transform_list.svg", "w3c_paths-arcs01.svg", "w3c_paths-cubic02.svg",
                          "w3c_paths-quad01.svg", "w3c_struct-use-01-t.svg"}) {
    const std::string f = test_support::corpus_file(std::string("svg/") + nom);
    const std::string places =
        "//*[local-name()='use'][not(ancestor::*[local-name()='defs'])][substring(@*[local-name()='href'],2) = "
        "//*[local-name()='path' or local-name()='rect' or local-name()='circle' or local-name()='ellipse' or "
        "local-name()='line' or local-name()='polygon' or local-name()='polyline' or local-name()='g' or "
        "local-name()='use']/@id]";
    // A path of several open contours is a shape a contour (the crosshair
    // of resvg_text_simple).
    const int contours_ouverts = std::string(nom) == "resvg_text_simple.svg" ? 1 : 0;
    const int attendu = compter(f, formes) - compter(f, "//*[local-name()='defs']" + formes) -
                        compter(f, formes + "[node()]") + compter(f, places) + contours_ouverts;
    TCalque c("a");
    const TResultat_import r = lecture_inkscape_format_of_svg_with_an_xml_parseur(f, c, nullptr, nullptr);
    EXPECT_EQ(r.elements, attendu) << nom;
  }
}

// Colours as SVG writes them, "fill" none, and the presentation attributes
// of the shape elements.
TEST_F(SvgLecture, ColoursInEveryFormAndFillNone) {
  struct Cas {
    const char* element;
    std::uint32_t fond, trait;
    bool remplie;
  };
  const Cas cas[] = {
      {"<path d=\"M 0,0 L 10,0 L 10,10 z\" style=\"fill:#f00;stroke:blue\"/>", 0x0000FF, 0xFF0000, true},
      {"<path d=\"M 0,0 L 10,0 L 10,10 z\" fill=\"#00ff00\" stroke=\"rgb(0,0,255)\"/>", 0x00FF00, 0xFF0000, true},
      {"<path d=\"M 0,0 L 10,0 L 10,10 z\" style=\"fill:none;stroke:#000000\"/>", 0, 0, false},
      {"<path d=\"M 0,0 L 10,0 L 10,10 z\" fill=\"none\" stroke=\"navy\"/>", 0, 0x800000, false},
      {"<rect width=\"10\" height=\"10\" fill=\"orange\" stroke=\"#123456\"/>", 0x00A5FF, 0x563412, true},
      {"<ellipse rx=\"10\" ry=\"5\" fill=\"none\"/>", 0, 0, false},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    Lire_un_svg(svg(k.element), c, nullptr, nullptr);
    ASSERT_EQ(c.count(), 1) << k.element;
    auto* f = dynamic_cast<Tforme_dessin*>(c.at(0));
    ASSERT_NE(f, nullptr);
    if (k.remplie) EXPECT_EQ(f->brush1.lbColor, k.fond) << k.element;
    EXPECT_EQ(f->couleur_pinceau, k.trait) << k.element;
    EXPECT_EQ(f->avec_remplissage, k.remplie) << k.element;
  }
}

// "use" places a copy of what "defs" (or the drawing) holds, moved by its
// x and y; what "defs" holds is not drawn for itself.
TEST_F(SvgLecture, UsePlacesCopiesOfDefinitions) {
  TCalque c("a");
  const TResultat_import r =
      Lire_un_svg(svg("<defs><path id=\"p\" d=\"M 0,0 L 254,0\"/></defs>"
                      "<use xlink:href=\"#p\" x=\"254\" y=\"0\"/><use href=\"#p\" transform=\"translate(0,254)\"/>"
                      "<use xlink:href=\"#absent\"/>",
                      " xmlns:xlink=\"http://www.w3.org/1999/xlink\""),
                  c, nullptr, nullptr);
  EXPECT_EQ(r.elements, 2);
  ASSERT_EQ(c.count(), 2);
  EXPECT_EQ(decrire(c.at(0)), "1440,0|point:0,0 line:1440,0 ");
  EXPECT_EQ(decrire(c.at(1)), "0,1440|point:0,0 line:1440,0 ");
}

// Copies of copies are bounded, and a group never copies itself.
TEST_F(SvgLecture, UseCannotExplode) {
  std::string corps = "<defs><g id=\"g0\"><path d=\"M 0,0 L 1,1\"/></g>";
  for (int i = 1; i <= 40; ++i)
    corps += "<g id=\"g" + std::to_string(i) + "\"><use href=\"#g" + std::to_string(i - 1) + "\"/><use href=\"#g" +
             std::to_string(i - 1) + "\"/></g>";
  corps += "</defs><use href=\"#g40\"/><g id=\"soi\"><path d=\"M 0,0 L 1,1\"/><use href=\"#soi\"/></g>";
  TCalque c("a");
  const TResultat_import r = Lire_un_svg(svg(corps), c, nullptr, nullptr);
  EXPECT_TRUE(r.lu);
  EXPECT_LT(r.elements, 300000);
  auto* soi = dynamic_cast<tforme_groupe*>(c.at(c.count() - 1));
  ASSERT_NE(soi, nullptr);
  EXPECT_EQ(soi->groupe->count(), 1);  // its path, not a copy of itself
}

// A ".svgz" reads as its SVG; a document of which nothing is read is
// refused with a message.
TEST_F(SvgLecture, CompressedFilesAndEmptyDocuments) {
  TCalque c("a");
  const TResultat_import r = lecture_inkscape_format_of_svg_with_an_xml_parseur(
      test_support::corpus_file("svg/openclipart_laos_flag_guides.svgz"), c, nullptr, nullptr);
  EXPECT_TRUE(r.lu) << r.message;
  EXPECT_GT(r.elements, 0);
  TCalque vide("b");
  const TResultat_import rien = Lire_un_svg(svg("<text x=\"1\" y=\"2\">mot</text>"), vide, nullptr, nullptr);
  EXPECT_FALSE(rien.lu);
  EXPECT_EQ(rien.message.rfind("Je n'ai rien trouvé", 0), 0u) << rien.message;
  TCalque casse("c");
  std::string gz = "\x1f\x8b";
  gz += "pas du gzip";
  EXPECT_FALSE(Lire_un_svg(gz, casse, nullptr, nullptr).lu);
}

// rsvg-convert's picture of an SVG file as an ink mask, 400 pixels wide.
bool masque_rsvg(const std::string& fichier, const std::string& dossier, test_support::encre::Masque& m) {
  const std::string png = dossier + "/rsvg.png";
  std::string log;
  if (test_support::run_program({"rsvg-convert", "-b", "white", "-w", "400", "-o", png, fichier}, {}, 60, &log) != 0)
    return false;
  platform::Surface s;
  if (!platform::read_png(png, s)) return false;
  m.l = s.width;
  m.h = s.height;
  m.encre.assign(std::size_t(m.l) * std::size_t(m.h), 0);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.l; ++x) {
      const std::uint32_t c = s.get(x, y);
      const int gris = (int((c >> 16) & 0xFF) * 30 + int((c >> 8) & 0xFF) * 59 + int(c & 0xFF) * 11) / 100;
      m.encre[std::size_t(y) * std::size_t(m.l) + std::size_t(x)] = gris < test_support::encre::kEncre;
    }
  return true;
}

// SVG files in the manners of illustration programs, plotting libraries and
// editors (relative and compact path data, every command, transforms of
// groups and elements, a plot turned upside down by its group) and the
// outside files of the corpus draw the same ink as rsvg-convert draws: the
// intersection over union of both masks, each cut to its ink, brought to
// 200 x 200 cells and widened by two cells. What the reader leaves out
// (texts, radial gradients, clipping, stroke widths read as twips) and
// hairlines on the edge of the drawing's picture keep some files lower;
// the corpus files made mostly of labels (w3c_paths-cubic02) or of one
// wide stroke (openclipart_arrow_illustrator) are left to the path table.
// Colours and widths as rsvg-convert paints them: each fixture drawn by
// rsvg at 4 pixels a unit, its colour at a point inside (the fill) or on the
// outline (the stroke) compared with the shape read. Polygons and polylines
// take their colours and widths, rgb() in percentages, a style's thin
// stroke stays a line, a fill attribute naming a gradient is the gradient,
// and an open contour with a fill is filled, without a black outline;
// rectangles, ellipses and lines read their styles as paths do. Every shape
// takes a gradient named by its fill (attribute or style, in the box's units
// or the user's), radial ones included, and every named colour of CSS.
TEST_F(SvgLecture, ColoursAndWidthsAsRsvgConvertPaintsThem) {
  REQUIRE_TOOL("rsvg-convert");
  test_support::TempFolder dossier;
  // radial: the program's colour at that pixel, from its centre and stops.
  enum class Sonde { fond, trait, debut_du_degrade, fin_du_degrade, radial };
  struct Point {
    Sonde quoi;
    int x, y;  // pixels of rsvg's picture
  };
  struct Cas {
    const char* element;
    std::vector<Point> points;
    std::int32_t epaisseur;  // twips; -1: any
  };
  const Cas cas[] = {
      {"<polygon points='10,10 90,10 90,90 10,90' fill='rgb(0,128,0)' stroke='#0000ff' stroke-width='6'/>",
       {{Sonde::fond, 200, 200}, {Sonde::trait, 200, 40}}, 34},
      {"<polyline points='10,50 90,50' fill='none' stroke='red' stroke-width='8'/>", {{Sonde::trait, 200, 200}}, 45},
      {"<path d='M10,10 H90 V90 H10 Z' style='fill:rgb(100%,50%,0%);stroke:rgb(10%,20%,30%);stroke-width:6'/>",
       {{Sonde::fond, 200, 200}, {Sonde::trait, 200, 40}}, 34},
      {"<path d='M10,10 H90 V90 H10 Z' fill='rgb(20%, 40%, 60%)' stroke='none'/>", {{Sonde::fond, 200, 200}}, 0},
      {"<path d='M10,50 H90' style='fill:none;stroke:#ff0000;stroke-width:0.5'/>", {{Sonde::trait, 200, 199}}, 3},
      {"<linearGradient id='g' x1='0' y1='0' x2='100' y2='0' gradientUnits='userSpaceOnUse'>"
       "<stop offset='0' style='stop-color:#ff0000'/><stop offset='1' style='stop-color:#0000ff'/></linearGradient>"
       "<path d='M0,0 H100 V100 H0 Z' fill='url(#g)'/>",
       {{Sonde::debut_du_degrade, 0, 200}, {Sonde::fin_du_degrade, 399, 200}}, -1},
      {"<path d='M10,10 L90,10 L90,90' fill='#00ff00'/>", {{Sonde::fond, 280, 120}, {Sonde::fond, 200, 44}}, 0},
      // Rectangles, ellipses and lines read their style's colours in every
      // form, and "stroke: none" leaves them without a line.
      {"<rect x='10' y='10' width='80' height='80' style='fill: rgb(0,0,255); stroke: red; stroke-width: 6'/>",
       {{Sonde::fond, 200, 200}, {Sonde::trait, 200, 40}}, 34},
      {"<ellipse cx='50' cy='50' rx='40' ry='30' style='stroke-width:4;fill:navy;stroke:none'/>",
       {{Sonde::fond, 200, 200}}, 0},
      {"<rect x='10' y='10' width='80' height='80' fill='orange' stroke='none'/>", {{Sonde::fond, 200, 200}}, 0},
      {"<line x1='10' y1='50' x2='90' y2='50' style='stroke:rgb(100%,0%,0%);stroke-width:8'/>",
       {{Sonde::trait, 200, 200}}, 45},
      {"<rect x='10' y='10' width='80' height='80' style='fill:darkslateblue;stroke:LightGoldenrodYellow;stroke-width:6'/>",
       {{Sonde::fond, 200, 200}, {Sonde::trait, 200, 40}}, 34},
      {"<circle cx='50' cy='50' r='40' fill='rebeccapurple' stroke='none'/>", {{Sonde::fond, 200, 200}}, 0},
      // Linear gradients in the box's units (the default) on every shape.
      {"<linearGradient id='b'><stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient>"
       "<rect x='0' y='0' width='100' height='100' fill='url(#b)' stroke='none'/>",
       {{Sonde::debut_du_degrade, 0, 200}, {Sonde::fin_du_degrade, 399, 200}}, 0},
      {"<linearGradient id='b_1'><stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient>"
       "<rect x='0' y='0' width='100' height='100' style='fill:url(#b_1);stroke:none'/>",
       {{Sonde::debut_du_degrade, 0, 200}, {Sonde::fin_du_degrade, 399, 200}}, 0},
      {"<linearGradient id='b'><stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient>"
       "<polygon points='0,0 100,0 100,100 0,100' fill='url(#b)'/>",
       {{Sonde::debut_du_degrade, 0, 200}, {Sonde::fin_du_degrade, 399, 200}}, -1},
      {"<linearGradient id='b'><stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient>"
       "<ellipse cx='50' cy='50' rx='50' ry='30' fill='url(#b)' stroke='none'/>",
       {{Sonde::debut_du_degrade, 1, 200}, {Sonde::fin_du_degrade, 398, 200}}, 0},
      // Radial ones: centre, half way and past their circle.
      {"<radialGradient id='r'><stop offset='0' stop-color='white'/><stop offset='1' stop-color='#008000'/></radialGradient>"
       "<circle cx='50' cy='50' r='50' fill='url(#r)' stroke='none'/>",
       {{Sonde::radial, 200, 200}, {Sonde::radial, 300, 200}, {Sonde::radial, 200, 40}}, 0},
      {"<radialGradient id='s'><stop offset='0' stop-color='#ffff00'/><stop offset='1' stop-color='#0000ff'/></radialGradient>"
       "<radialGradient id='r' xlink:href='#s' cx='30' cy='40' r='30' gradientUnits='userSpaceOnUse'/>"
       "<rect width='100' height='100' style='fill:url(#r)'/>",
       {{Sonde::radial, 120, 160}, {Sonde::radial, 180, 160}, {Sonde::radial, 340, 340}}, -1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.element);
    const std::string texte = svg(k.element, " xmlns:xlink='http://www.w3.org/1999/xlink' width='100' height='100' viewBox='0 0 100 100'");
    const std::string f = dossier / "cas.svg", png = dossier / "cas.png";
    std::ofstream(f) << texte;
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"rsvg-convert", "-b", "white", "-w", "400", "-h", "400", "-o", png, f}, &sortie), 0)
        << sortie;
    platform::Surface rsvg;
    ASSERT_TRUE(platform::read_png(png, rsvg));
    TCalque c("a");
    ASSERT_TRUE(lecture_inkscape_format_of_svg_with_an_xml_parseur(f, c, nullptr, nullptr).lu);
    ASSERT_EQ(c.count(), 1);
    auto* forme = dynamic_cast<Tforme_dessin*>(c.at(0));
    ASSERT_NE(forme, nullptr);
    // rsvg's 0xRRGGBB as the program's colours, 0xBBGGRR.
    auto couleur = [&](const Point& p) {
      const std::uint32_t v = rsvg.get(p.x, p.y);
      return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
    };
    for (const Point& p : k.points) {
      switch (p.quoi) {
        case Sonde::fond:
          EXPECT_TRUE(forme->avec_remplissage && forme->is_fermer());
          EXPECT_EQ(forme->brush1.lbColor, couleur(p));
          break;
        case Sonde::trait:
          EXPECT_GT(forme->epaisseur, 0);
          EXPECT_EQ(forme->couleur_pinceau, couleur(p));
          break;
        case Sonde::debut_du_degrade:
        case Sonde::fin_du_degrade: {
          ASSERT_EQ(forme->degrader.degrader, degra_deux_point);
          ASSERT_TRUE(forme->col_degra);
          ASSERT_EQ(forme->col_degra->Count(), 2);
          const std::uint32_t bout = forme->col_degra->stop(p.quoi == Sonde::debut_du_degrade ? 0 : 1)->color;
          // rsvg's end pixels lie half a pixel within the ramp.
          for (int canal = 0; canal < 24; canal += 8)
            EXPECT_NEAR(double((bout >> canal) & 0xFF), double((couleur(p) >> canal) & 0xFF), 2) << canal;
          break;
        }
        case Sonde::radial: {
          ASSERT_EQ(forme->degrader.degrader, degra_circulaire);
          ASSERT_TRUE(forme->col_degra);
          // The program's circle: about its centre, the box's longer side
          // at position 0, the centre at 1000 (4 pixels a user unit).
          const TRect& b = forme->rect;
          const double w = double(b.right) - b.left, h = double(b.bottom) - b.top;
          const double cx = b.left + w * forme->degrader.centrex / 100, cy = b.top + h * forme->degrader.centrey / 100;
          const double px = p.x / 4.0 * 1440 / 254, py = p.y / 4.0 * 1440 / 254;
          const double position = std::clamp(1000 * (1 - std::hypot(px - cx, py - cy) / std::max(w, h)), 0.0, 1000.0);
          std::int32_t transparence = 255;
          const std::uint32_t nous = forme->col_degra->in_between_color(position, false, false, transparence);
          for (int canal = 0; canal < 24; canal += 8)
            EXPECT_NEAR(double((nous >> canal) & 0xFF), double((couleur(p) >> canal) & 0xFF), 8)
                << canal << " at " << p.x << "," << p.y;
          break;
        }
      }
    }
    if (k.epaisseur >= 0) EXPECT_EQ(forme->epaisseur, k.epaisseur);
  }
}

// The root's size as rsvg-convert gives it: the page as wide as rsvg's
// picture (96 pixels an inch), and the user units of the drawing scaled to
// it; a size in px or without a unit is the program's own tenths of a
// millimetre (what its own export writes), so is a percentage.
TEST_F(SvgLecture, RootSizeInEveryUnitAsRsvgConvertGivesIt) {
  REQUIRE_TOOL("rsvg-convert");
  test_support::TempFolder dossier;
  struct Cas {
    const char* racine;
    double largeur_du_trait_mm;  // the path M0,10 H100, drawn
    double largeur_de_page_mm;   // 0: rsvg has no size for it
  };
  const Cas cas[] = {
      {" width='345.6pt' height='100pt'", 100 * 25.4 / 96, 121.92},
      {" width='345.6pt' height='100pt' viewBox='0 0 345.6 100'", 100 * 25.4 / 72, 121.92},
      {" width='100mm' height='50mm' viewBox='0 0 100 50'", 100, 100},
      {" width='10cm' height='5cm' viewBox='0 0 1000 500'", 10, 100},
      {" width='1in' height='1in' viewBox='0 0 100 100'", 25.4, 25.4},
      {" width='6pc' height='6pc' viewBox='0 0 200 200'", 12.7, 25.4},
      {" width='200mm' height='100mm' viewBox='0 0 100 100'", 100, 200},  // meets: the smaller scale
      {" width='200mm' height='100mm' viewBox='0 0 100 100' preserveAspectRatio='none'", 200, 200},
      {" width='2100px' height='2970px'", 10, 0},
      {" width='2100' height='2970' viewBox='0 0 1050 1485'", 20, 0},
      {" width='100%' height='100%' viewBox='0 0 300 200'", 10, 0},
      {"", 10, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.racine);
    const std::string f = dossier / "cas.svg";
    std::ofstream(f) << svg("<path d='M0,10 H100' stroke='black'/>", k.racine);
    TCalque c("a");
    largeur_page_partagee = -1;
    ASSERT_TRUE(lecture_inkscape_format_of_svg_with_an_xml_parseur(f, c, nullptr, nullptr).lu);
    ASSERT_EQ(c.count(), 1);
    auto* trait = dynamic_cast<Tforme_dessin*>(c.at(0));
    ASSERT_NE(trait, nullptr);
    // Its box holds the pen's width too.
    EXPECT_NEAR((double(trait->rect.right) - trait->rect.left) * 25.4 / 1440, k.largeur_du_trait_mm, 0.3);
    if (k.largeur_de_page_mm > 0) {
      const std::string png = dossier / "cas.png";
      std::string sortie;
      ASSERT_EQ(test_support::lancer({"rsvg-convert", "-o", png, f}, &sortie), 0) << sortie;
      platform::Surface rsvg;
      ASSERT_TRUE(platform::read_png(png, rsvg));
      EXPECT_NEAR(rsvg.width * 25.4 / 96, k.largeur_de_page_mm, 0.3);
      EXPECT_NEAR(largeur_page_partagee * 25.4 / 1440, k.largeur_de_page_mm, 0.05);
    }
  }
}

// The corpus's gradients: url() fills on rectangles by attribute and by
// style, and Inkscape's radial gradients, read as gradients (rsvg paints
// none of these shapes black).
TEST_F(SvgLecture, CorpusGradientsOnEveryShape) {
  struct Cas {
    const char* fichier;
    int lineaires, radiaux;
  };
  const Cas cas[] = {
      {"resvg_lingrad_gradientTransform.svg", 1, 0},
      {"openclipart_button_lingrad_text.svg", 2, 0},
      {"inkscape_glass_gradients.svg", 10, 2},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.fichier);
    tcol_plan plan;
    ASSERT_TRUE(lecture_inkscape_format_of_svg_with_an_xml_parseur(test_support::corpus_file(std::string("svg/") + k.fichier),
                                                                   *plan.calque(0), nullptr, nullptr)
                    .lu);
    int lineaires = 0, radiaux = 0;
    std::function<void(node*)> compter = [&](node* n) {
      if (auto* g = dynamic_cast<tforme_groupe*>(n)) {
        for (std::int32_t i = 0; g->groupe && i < g->groupe->count(); ++i) compter(g->groupe->at(i));
      } else if (auto* f = dynamic_cast<TForme*>(n)) {
        if (f->degrader.degrader == degra_deux_point) ++lineaires;
        if (f->degrader.degrader == degra_circulaire) {
          ++radiaux;
          EXPECT_TRUE(f->col_degra && f->col_degra->Count() >= 2);
        }
      }
    };
    for (std::int32_t i = 0; i < plan.calque(0)->count(); ++i) compter(plan.calque(0)->at(i));
    EXPECT_EQ(lineaires, k.lineaires);
    EXPECT_EQ(radiaux, k.radiaux);
  }
}

TEST_F(SvgLecture, InkMatchesRsvgConvert) {
  REQUIRE_TOOL("rsvg-convert");
  using namespace test_support::encre;
  platform::use_headless_backend();
  const Attributs_de_premier_depart attributs;
  test_support::TempFolder dossier;
  struct Cas {
    std::string fichier;
    double plancher;
  };
  const std::string ici = std::string(ZIZIRE_TEST_DATA) + "/io/svg/";
  const Cas cas[] = {
      {ici + "plotlib_axes_markers.svg", 0.8},
      {ici + "inkscape_relative_arcs.svg", 0.9},
      {ici + "plotter_flipped_commas.svg", 0.75},
      {ici + "illustrator_compact_transforms.svg", 0.85},
      {test_support::corpus_file("svg/w3c_paths-arcs01.svg"), 0.75},
      {test_support::corpus_file("svg/w3c_paths-quad01.svg"), 0.8},
      {test_support::corpus_file("svg/resvg_transform_list.svg"), 0.85},
      {test_support::corpus_file("svg/resvg_path_M-A-trimmed.svg"), 0.6},
      {test_support::corpus_file("svg/openclipart_libellule_groups_matrix.svg"), 0.7},
      {test_support::corpus_file("svg/inkscape_tiger.svg"), 0.75},
  };
  for (const Cas& k : cas) {
    Masque reference;
    ASSERT_TRUE(masque_rsvg(k.fichier, dossier.path(), reference)) << k.fichier;
    tcol_plan plan;
    const TResultat_import r =
        lecture_inkscape_format_of_svg_with_an_xml_parseur(k.fichier, *plan.calque(0), nullptr, nullptr);
    ASSERT_TRUE(r.lu) << k.fichier << ": " << r.message;
    // The reader reads a style's stroke width as twips: its lines are
    // hairlines, whose antialiased grey counts as ink.
    const Masque nous = masque_du_dessin(plan, 250);
    const double iou = intersection_sur_union(grossir(grossir(normaliser(reference, 200))),
                                              grossir(grossir(normaliser(nous, 200))));
    EXPECT_GE(iou, k.plancher) << k.fichier;
    // ZIZIRE_MASQUES=folder keeps both masks as pictures, to look at.
    if (const char* d = std::getenv("ZIZIRE_MASQUES")) {
      const std::string nom = k.fichier.substr(k.fichier.rfind('/') + 1);
      std::cout << nom << " IoU " << iou << "\n";
      for (const auto& [qui, mm] : {std::pair{std::string("rsvg"), normaliser(reference, 200)},
                                    std::pair{std::string("nous"), normaliser(nous, 200)}}) {
        std::ofstream o(std::string(d) + "/" + nom + "." + qui + ".pgm", std::ios::binary);
        o << "P5\n200 200\n255\n";
        for (char c : mm.encre) o.put(c ? char(0) : char(255));
      }
    }
  }
}

}  // namespace
