// The Processing and Scribus streams filled in the order the document
// writers use, the files then read by the outside programs: the sketch by
// Processing.js (pde.js), the Scribus document by Scribus itself, exported
// to PDF and checked by qpdf.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "io/io_fixture.h"
#include "support/child_process.h"  // run_program
#include "model/processing_stream.h"
#include "model/scribus_stream.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"

using namespace io_test;

namespace {

std::unique_ptr<tforme_color> style_simple() {
  auto st = std::make_unique<tforme_color>(0, 0, 0, 0);
  st->Desactiver_tous_les_effets(0);
  st->epaisseur = 20;
  st->couleur_pinceau = 0x030201;
  st->brush1.lbColor = 0x0000FF;
  st->avec_bordure = false;
  st->rec_ombre.activer = 0;
  st->rec_relief.activer = 0;
  return st;
}

std::unique_ptr<o_tabpt> anneaux() {
  const T2DPOINT pts[] = {{0, 0}, {2000, 0}, {0, 2000}, {0, 0}, {400, 400}, {600, 400}, {400, 600}, {400, 400}};
  const std::int32_t counts[] = {4, 4};
  return std::make_unique<o_tabpt>(8, 2, pts, counts);
}

std::unique_ptr<o_tabpt> ligne() {
  const T2DPOINT pts[] = {{200, 400}, {1600, 1800}};
  return std::make_unique<o_tabpt>(2, 0, pts, nullptr);
}

class StreamCheckers : public IoTest {
 protected:
  void SetUp() override {
    saved_instructions_ = Processing_sous_forme_d_instructions;
    saved_table_ = Processing_tableau_de_vecteurs;
  }
  void TearDown() override {
    Processing_sous_forme_d_instructions = saved_instructions_;
    Processing_tableau_de_vecteurs = saved_table_;
  }
  bool saved_instructions_ = true, saved_table_ = false;
};

TEST_F(StreamCheckers, SketchesCompileInProcessingJs) {
  auto st = style_simple();
  const std::string instructions = path("instructions.pde"), tableau = path("tableau.pde");
  {
    // Instructions: shapes write their vertices inside draw(); the relief
    // writes 3-D vertices relative to x and y.
    TProcessing_Stream s(instructions, fmCreate, true, false);
    Processing_sous_forme_d_instructions = true;
    Processing_tableau_de_vecteurs = false;
    s.Ecrire("float x = 10, y = 10;\r\nvoid setup() {\r\n  size(400, 400, P3D);\r\n}\r\nvoid draw() {\r\n");
    anneaux()->Save_Processing_File(&s, st.get());
    st->rec_relief.activer = -1;
    st->rec_relief.longeur = 200;
    ligne()->Save_Processing_File(&s, st.get());
    s.Ecrire("beginShape();\r\n");
    s.Out_facette(0, 0, 300, 300, 40);
    s.Ecrire("endShape();\r\n");
    s.Ecrire("}\r\n");
  }
  {
    // A table of vectors: a first pass counts, the third writes the rows.
    TProcessing_Stream s(tableau, fmCreate, false, false);
    Processing_tableau_de_vecteurs = true;
    st->rec_relief.activer = 0;
    s.passage_processing = TPPC_first_to_count;
    anneaux()->Save_Processing_File(&s, st.get());
    s.Ecrire("float[][] vecteurs = {\r\n");
    s.passage_processing = TPPC_third_array_generated;
    anneaux()->Save_Processing_File(&s, st.get());
    s.Ecrire("};\r\nvoid setup() {\r\n  size(400, 400);\r\n}\r\nvoid draw() {\r\n"
             "  for (int i = 0; i < vecteurs.length; i++) line(vecteurs[i][0], vecteurs[i][1], vecteurs[i][2], "
             "vecteurs[i][3]);\r\n}\r\n");
  }
  EXPECT_NE(lire(instructions).find("vertex(x+10,y+20,0);\r\nvertex(x+10,y+20,10);\r\nvertex(x+80,y+90,10);"),
            std::string::npos);
  const std::string npm = dossier_npm() + "/node_modules";
  REQUIRE_TOOL("node");
  REQUIRE_CHECKER(std::filesystem::exists(npm + "/processing-js"), "processing-js and jsdom (scripts/deps.sh --checkers)");
  const auto pde = [&](const std::string& f, std::string* log) {
    return test_support::run_program({"node", source("tests/data/checkers/pde.js"), f}, {{"NODE_PATH", npm}}, 120,
                                     log);
  };
  for (const std::string& f : {instructions, tableau}) {
    std::string log;
    EXPECT_EQ(pde(f, &log), 0) << f << "\n" << log << lire(f);
  }
  // The checker does refuse a broken sketch.
  ecrire_fichier(path("casse.pde"), "void setup( {\r\n");
  std::string log;
  EXPECT_NE(pde(path("casse.pde"), &log), 0);
}

TEST_F(StreamCheckers, ScribusDocumentExportsToACheckedPdf) {
  const std::string sla = path("dessin.sla"), pdf = path("dessin.pdf");
  {
    // The document writer's order: colours registered, the head with the
    // colour list, then the page objects.
    TStream_scribus s(sla);
    s.Ajouter_cette_couleur(0x0000FF);
    s.Ajouter_cette_couleur(0x00FF00);
    s.Ajouter_cette_couleur(0xFFFFFF);
    s.Ecrire("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SCRIBUSUTF8NEW Version=\"1.4.0\">\r\n"
             "<DOCUMENT ANZPAGES=\"1\" PAGEWIDTH=\"595\" PAGEHEIGHT=\"842\" BORDERLEFT=\"0\" BORDERRIGHT=\"0\" "
             "BORDERTOP=\"0\" BORDERBOTTOM=\"0\" ORIENTATION=\"0\" PAGESIZE=\"A4\" FIRSTNUM=\"1\" BOOK=\"0\" "
             "UNITS=\"0\">\r\n");
    s.Exporter_la_liste_des_couleurs();
    s.Ecrire("<LAYERS NUMMER=\"0\" LEVEL=\"0\" NAME=\"Calque\" SICHTBAR=\"1\" DRUCKEN=\"1\" EDIT=\"1\" FLOW=\"1\" "
             "TRANS=\"1\" BLEND=\"0\" OUTL=\"0\" LAYERC=\"#000000\"/>\r\n"
             "<PAGE PAGEXPOS=\"100\" PAGEYPOS=\"20\" PAGEWIDTH=\"595\" PAGEHEIGHT=\"842\" BORDERLEFT=\"0\" "
             "BORDERRIGHT=\"0\" BORDERTOP=\"0\" BORDERBOTTOM=\"0\" NUM=\"0\" NAM=\"\" MNAM=\"Normal\" Size=\"A4\" "
             "Orientation=\"0\" LEFT=\"0\"/>\r\n");
    s.passage = TScribus_passage_graphics;
    anneaux()->Scribus_out(&s, TRect{0, 0, 0, 0}, 0x0000FF, 0x00FF00, 20, 0, 255);
    ligne()->Scribus_out_monopoly(&s, 0x00FF00, 0xFFFFFF, 40, 0, 255);
    s.Ecrire("</DOCUMENT>\r\n</SCRIBUSUTF8NEW>\r\n");
  }
  const std::string doc = lire(sla);
  EXPECT_EQ(doc.find("<COLOR NAME="), doc.find("\r\n<COLOR NAME=") + 2) << doc;  // the list inside the head
  REQUIRE_TOOL("scribus");
  REQUIRE_TOOL("qpdf");
  std::string log;
  test_support::run_program({"scribus", "-g", "-ns", sla, "-py", source("tests/data/checkers/sla2pdf.py"), pdf},
                            {{"QT_QPA_PLATFORM", "offscreen"}}, 120, &log);
  // Scribus exits 0 even when it could not open the document: the PDF is
  // the proof.
  ASSERT_TRUE(std::filesystem::exists(pdf)) << log << doc;
  EXPECT_EQ(lancer({"qpdf", "--check", pdf}, &log), 0) << log;
}

}  // namespace
