// The path shape's native writers, byte for byte: the compact lines, the
// "line{" block, the plain and full "rozo{" blocks, the binary line record
// and element; and one table over every writer, native and export, that
// the shape comes out of each as it went in.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "col_plan_fixture.h"
#include "foundation/kv_ini.h"  // compatibilite_des_fichiers
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/ai_stream.h"
#include "model/dxf_file.h"
#include "model/garde_des_outils.h"
#include "model/tool_defaults.h"  // Outils_de_premier_depart
#include "model/inkscape_stream.h"
#include "model/postscript.h"
#include "model/pov_stream.h"
#include "model/processing_stream.h"
#include "model/scribus_stream.h"
#include "model/t_type_xy.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/streams.h"
#include "support/golden.h"  // ScopedSettingsDirs

namespace {

// Builds small shapes with fixed styling, runs them through the writers and compares what comes
// out. Export_ato goes to a memory stream and is compared as text; Export_ato_binaire fills a
// metalist, which bio() flattens into tag and value pairs. The NativeWriterTest fixture holds the
// global compatibilite_des_fichiers at false, since that switch changes the text form, and puts it
// back afterwards. The later tests compare a snapshot of one shape after each of a run of writers,
// and look for the lines of two shapes inside a whole document's text.
std::string texte(TMemoryStream& m) {
  return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
}

std::string ato(Tforme_dessin& f) {
  TMemoryStream m;
  bool erreur = false;
  f.Export_ato(&m, erreur, nullptr);
  // EXPECT and not ASSERT: a failed ASSERT returns without a value, which does not compile in a
  // function that returns a string.
  EXPECT_FALSE(erreur);
  return texte(m);
}

using Enregistrements = std::vector<std::pair<std::int32_t, std::int32_t>>;

Enregistrements bio(Tforme_dessin& f) {
  metalist sink;
  f.Export_ato_binaire(&sink);
  Enregistrements r;
  // Entries that are not t_type_xy are skipped, so an index in the result can differ from the
  // index in the sink.
  for (std::int32_t i = 0; i < sink.count(); ++i)
    if (auto* t = dynamic_cast<t_type_xy*>(sink.at(i))) r.push_back({t->atype, t->value});
  return r;
}

// A plain shape: no effect, cap 1, opaque, the widths equal.
std::unique_ptr<Tforme_dessin> forme(std::int32_t x, std::int32_t y) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  f->cotation = T_forme_cotation{};
  f->epaisseur = f->epaisseur_went = 15;
  f->epaisseur_seconde = 0;
  // Red sits in the low byte of a colour: 255 is written as RGB=255,0,0, and the fill 0x00FF00
  // below as 0,255,0, or as 65280 in the short decimal form.
  f->couleur_pinceau = 255;
  f->brush1.lbColor = 0x00FF00;
  f->style_line = 0;
  f->second_Style_line = 0;
  // Cap 1 lets these shapes come out as the short Mov and Poly lines; with cap 0 the same polyline
  // becomes a "line{" block.
  f->pen_terminated_style = 1;
  f->transparent = 255;
  f->show_rect_cadre_avec_cette_couleur = 0;
  return f;
}

std::unique_ptr<Tforme_dessin> polyligne() {
  auto f = forme(1000, 2000);
  f->elements->add_ligne(500, 0);
  f->elements->add_ligne(500, 300);
  // The box and the point arrays are worked out from the nodes, so this follows the last
  // add_ligne.
  f->calcul();
  return f;
}

class NativeWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = compatibilite_des_fichiers; compatibilite_des_fichiers = false; }
  // Also runs after a failed ASSERT, so a test may switch the global, as the compatibility test
  // does, without restoring it itself.
  void TearDown() override { compatibilite_des_fichiers = saved_; }
  bool saved_ = false;
};

TEST_F(NativeWriterTest, OpenPolylineIsOneMovLine) {
  auto f = polyligne();
  // The origin 1000;2000 comes first, then the added nodes relative to it: 500;300 is the absolute
  // point 1500;2300. The start node at 0,0 is not written.
  EXPECT_EQ(ato(*f), "Mov{1000;2000;500;0;500;300}255=15\r\n");
  f->set_name("trait");
  EXPECT_EQ(ato(*f), "Mov{1000;2000;500;0;500;300}255=15@trait\r\n");
}

TEST_F(NativeWriterTest, CapZeroGivesTheLineBlockWithoutCapLine) {
  auto f = polyligne();
  f->pen_terminated_style = 0;
  EXPECT_EQ(ato(*f),
            "line{\r\nmve{1000;2000;500;0;500;300}\r\nline width=15\r\nline color RGB=255,0,0\r\n}\r\n");
  // The defaults (width 6, black) are left out; a width of 0 is not.
  f->epaisseur = f->epaisseur_went = 6;
  f->couleur_pinceau = 0;
  EXPECT_EQ(ato(*f), "line{\r\nmve{1000;2000;500;0;500;300}\r\n}\r\n");
  f->epaisseur = f->epaisseur_went = 0;
  EXPECT_EQ(ato(*f), "line{\r\nmve{1000;2000;500;0;500;300}\r\nline width=0\r\n}\r\n");
}

TEST_F(NativeWriterTest, CompatibilityPreferenceGivesThePlainBlock) {
  compatibilite_des_fichiers = true;
  auto f = polyligne();
  // Unlike the short line, the Elements list does write the start node, as point:0,0.
  EXPECT_EQ(ato(*f),
            "rozo{\r\nxpos=1000\r\nypos=2000\r\nline width=15\r\nline color RGB=255,0,0\r\n"
            "fill color RGB=0,255,0\r\nstyle line=0\r\nmode tracer=0\r\nline cap=1\r\n"
            "Elements:\r\npoint:0,0\r\nline:500,0\r\nline:500,300\r\n:end\r\n"
            "show rect cadre=0\r\ncadre color rect=0\r\nEvider=0\r\n}\r\n");
}

TEST_F(NativeWriterTest, ClosedTriangleIsOnePolyLineWithDecimalFill) {
  auto f = forme(100, 200);
  f->elements->add_ligne(600, 0);
  f->elements->add_ligne(0, 400);
  // The closing node adds no pair of its own: the word Poly stands for it, and the two pairs after
  // the origin are the add_ligne nodes.
  f->elements->add_poly();
  f->calcul();
  EXPECT_EQ(ato(*f), "Poly{100;200;600;0;0;400}255=15$65280\r\n");
}

TEST_F(NativeWriterTest, FullFormCarriesTangentsDimensionAndAngles) {
  auto f = forme(0, 0);
  for (std::int32_t i = 1; i <= 3; ++i) f->elements->add_Bezier(100 * i, 50 * i);
  f->cotation.fin = 2;
  f->cotation.boolean_tangente_activer = true;
  f->cotation.integer_tangente_diametre = 40;
  f->bool_indiquer_les_angles = true;
  f->angle_cotation.grade = true;
  f->calcul();
  const std::string t = ato(*f);
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  ASSERT_EQ(t.rfind("rozo{\r\nxpos=0\r\nypos=0\r\nmode tracer=0\r\nraster=13\r\n", 0), 0u) << t;
  const auto a = t.find("tangente active=1\r\ntangente diameter=40\r\n");
  const auto d = t.find("cotation start=0\r\ncotation end=2\r\n");
  const auto q = t.find("quotation angulary state=1\r\n");
  // A text that is not found gives npos, the largest size_t. Without these three checks a missing
  // angle block would still pass the order test d < q below.
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(d, std::string::npos);
  ASSERT_NE(q, std::string::npos);
  EXPECT_LT(a, d);
  EXPECT_LT(d, q);
  EXPECT_NE(t.find("quotation angulary unit=2\r\n"), std::string::npos);
  EXPECT_EQ(t.find("cotation uno taquet="), std::string::npos);
  EXPECT_NE(t.find("Elements:\r\npoint:0,0\r\nb\xE9zier:100,50\r\n"), std::string::npos);
  // The last three characters are the brace, CR and LF, so nothing may follow the end of the
  // block.
  EXPECT_EQ(t.substr(t.size() - 3), "}\r\n");
  // One named node alone asks for the full form as well.
  auto g = polyligne();
  // Node 0 is the start node, so the name goes to the first add_ligne node.
  std::strcpy(g->elements->noeud(1)->relational_name, "A");
  EXPECT_EQ(ato(*g).rfind("rozo{\r\n", 0), 0u);
}

// Records with their texts folded: one entry per tag run.
std::size_t logiques(const Enregistrements& r) {
  std::size_t n = 0;
  // A record counts when its tag differs from the one before it; 2800 counts each time, even twice
  // in a row. Tags 2800, 2805, 2805, 2800 give 3, and 2800, 2800 give 2.
  for (std::size_t i = 0; i < r.size(); ++i)
    if (i == 0 || r[i].first != r[i - 1].first || r[i].first == 2800) ++n;
  return n;
}

TEST_F(NativeWriterTest, TwoNodeLineIsTheCompactRecord) {
  auto f = forme(300, 400);
  f->name[0] = 0;
  f->elements->add_ligne(700, 100);
  f->calcul();
  Enregistrements r = bio(*f);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{2800, 1}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{2800, 0}));
  f->pen_terminated_style = 0;
  // The 13 includes the opening and closing 2800. Cap 2 with line style 3 below adds two more
  // entries to the same line.
  EXPECT_EQ(logiques(bio(*f)), 13u);
  f->pen_terminated_style = 2;
  f->style_line = 3;
  EXPECT_EQ(logiques(bio(*f)), 15u);
}

TEST_F(NativeWriterTest, LineOffTheOriginKeepsItsEndOnReadBack) {
  auto f = forme(300, 400);
  // With the start node at 50 the line starts at 300 + 50 = 350, and its end stays at 300 + 700 =
  // 1000. Tag 2805 therefore has to hold 650; the node's own 700 would put the end at 1050.
  f->elements->noeud(0)->x = 50;
  f->elements->add_ligne(700, 100);
  f->calcul();
  std::int32_t ex = 0, sx = 0;
  for (auto [tag, v] : bio(*f)) {
    // Should a tag occur more than once, the last value is the one kept.
    if (tag == 2802) sx = v;
    if (tag == 2805) ex = v;
  }
  EXPECT_EQ(sx, 350);
  EXPECT_EQ(sx + ex, 300 + 700);  // the reader's start plus the end offset
}

TEST_F(NativeWriterTest, PolylineIsTheFullElementWithTag98Twice) {
  auto f = forme(98, 1);
  f->elements->add_ligne(99, 0);
  f->elements->add_ligne(99, 50);
  f->show_rect_cadre_avec_cette_couleur = 1234;
  f->calcul();
  Enregistrements r = bio(*f);
  // Stops the test on a short list, where r.size() - 2 would wrap round and index outside the
  // vector.
  ASSERT_GE(r.size(), 3u);
  EXPECT_EQ(r.front(), (std::pair<std::int32_t, std::int32_t>{98, 1}));
  // The second 98 carries the frame colour set above and stands just before the closing 99.
  EXPECT_EQ(r[r.size() - 2], (std::pair<std::int32_t, std::int32_t>{98, 1234}));
  EXPECT_EQ(r.back(), (std::pair<std::int32_t, std::int32_t>{99, 0}));
  std::int32_t count = 0;
  // Looks at the tag alone, so the coordinates 98 and 99 given to this shape do not disturb the
  // count.
  for (auto [tag, v] : r) count += tag == 98;
  EXPECT_EQ(count, 2);
}

// ---- every writer leaves the shape as it found it

struct Etat {
  // Only the members listed here are compared. A new one has to be added both here and, at the
  // same place, in etat().
  std::int32_t x, y, e, ew, es;
  std::uint32_t pinceau, fond, second;
  std::uint8_t transparent;
  bool bordure;
  LongBool evider, ombre;
  // Defaulted, so a member added above joins the comparison by itself.
  bool operator==(const Etat&) const = default;
};

Etat etat(const Tforme_dessin& f) {
  // The values are matched to the members of Etat by position alone; two neighbours of the same
  // type could be swapped and still compile.
  return {f.x,       f.y,          f.epaisseur,   f.epaisseur_went,  f.epaisseur_seconde, f.couleur_pinceau,
          f.brush1.lbColor, f.brush2.lbColor, f.transparent, f.avec_bordure, f.remplissage_evider,
          f.rec_ombre.activer};
}

TEST_F(NativeWriterTest, EveryWriterLeavesTheShapeAsItWas) {
  test_support::ScopedSettingsDirs dirs{"tforme_dessin_io"};
  const std::string dir = dirs.root();
  auto f = forme(1440, 1440);
  f->elements->add_ligne(1000, 0);
  f->elements->add_ligne(1000, 800);
  f->elements->add_poly();
  // Second width, shadow, border, partial transparency and a line style are all switched on, so
  // the writers meet a shape with more than a plain stroke and fill.
  f->epaisseur_seconde = 30;
  f->brush2.lbColor = 0x123456;
  f->rec_ombre.activer = 1;
  f->rec_ombre.nbetape = 3;
  f->rec_ombre.longeur = 200;
  f->rec_ombre.Check_transparence = 1;
  f->avec_bordure = true;
  f->etape = 3;
  f->bordure = 60;
  f->transparent = 200;
  f->style_line = 6;
  f->calcul();
  // Taken after calcul(), so whatever that call changes is not blamed on a writer. It is never
  // taken again.
  const Etat avant = etat(*f);
  const TRect page{0, 0, 11906, 16838};
  struct Cas {
    const char* nom;
    std::function<void()> ecrire;
  };
  std::int32_t reference = 0;
  // The lambdas hold f, dir, page and reference by reference, so the table must not outlive this
  // scope. Each one opens its own stream and closes it on return; the two EPS writers use a.eps
  // and b.eps so that neither overwrites the other's file.
  const std::vector<Cas> cas = {
      {"ato", [&] { TMemoryStream m; bool e = false; f->Export_ato(&m, e, nullptr); }},
      {"bio", [&] { metalist s; f->Export_ato_binaire(&s); }},
      {"svg", [&] { TInkscapeStream s(dir + "/a.svg"); f->save_inkscape_svg(&s); }},
      {"xaml", [&] { TMemoryStream m; f->Out_xaml(&m, reference); }},
      {"xml", [&] { TMemoryStream m; f->Out_xml(&m); }},
      {"gml", [&] { TMemoryStream m; f->Out_graphity_aime_elle(&m, page); }},
      {"inkml", [&] { TMemoryStream m; f->Out_inkml(&m); }},
      {"canvas", [&] { TMemoryStream m; f->Out_canvas(&m, TPoint{0, 0}, Point2D{0.05, 0.05}); }},
      {"processing", [&] { TProcessing_Stream s(dir + "/a.pde", fmCreate, false, false); f->Save_Processing_File(&s, nullptr); }},
      {"ps", [&] { TPostScript s(dir + "/a.eps"); f->Postscript_out(&s, 0); }},
      {"xara", [&] { TPostScript s(dir + "/b.eps", {}, false, nullptr, 1); f->Postscript_out_xara(&s); }},
      {"ai", [&] { TAI_Stream s(dir + "/a.ai", 16838); f->save_epsai(&s); }},
      {"dxf", [&] { TDXF_File s(dir + "/a.dxf"); s.passage = tdp_entitie; f->DXF_out(&s); }},
      {"pov", [&] { TpovStream s(dir + "/a.pov"); f->Export_POV(&s); }},
      {"hpgl", [&] { TMemoryStream m; std::int32_t r = 0; f->hpgl_out(&m, r, page); }},
      {"vml", [&] { TMemoryStream m; f->Save_VML(&m, 0, 0, 0, nullptr); }},
      {"scribus", [&] { TStream_scribus s(dir + "/a.sla"); s.passage = TScribus_passage_graphics; f->Scribus_out(&s); }},
      {"vrml", [&] { TMemoryStream m; f->Reality_virtuel(&m); }},
      {"zez", [&] { f->file_derodez(); }},
  };
  // The cases share one shape and run in table order. A member changed by one writer stays
  // changed, so the first name reported is the one to look at; those after it may only repeat the
  // same difference.
  for (const Cas& c : cas) {
    c.ecrire();
    EXPECT_TRUE(etat(*f) == avant) << c.nom;
  }
}

// ---- a document of path shapes through the document's writer

class DocumentDeChemins : public document::DocumentTest {};

TEST_F(DocumentDeChemins, LayerHoldsTheShapesCompactLines) {
  // This class does not derive from NativeWriterTest, so the preference is saved here and put back
  // below, ahead of the expectations.
  const bool saved = compatibilite_des_fichiers;
  compatibilite_des_fichiers = false;
  ecriture_binaire = false;  // the text form
  // Drawn with the tools of a first start, which the omitted fields are
  // weighed against.
  const Garde_des_outils outils;
  Outils_de_premier_depart();
  tcol_plan d;
  // release() gives up the pointer, so the unique_ptr does not delete a shape the layer now holds.
  // Naming metalist's insert explicitly bypasses an insert declared in the layer's own class.
  d.calque(0)->metalist::insert(polyligne().release());
  auto t = forme(100, 200);
  t->elements->add_ligne(600, 0);
  t->elements->add_ligne(0, 400);
  t->elements->add_poly();
  t->calcul();
  d.calque(0)->metalist::insert(t.release());
  TMemoryStream s;
  bool erreur = false;
  TArguments_export_ato a;
  d.Export_ato(&s, a, erreur);
  compatibilite_des_fichiers = saved;
  EXPECT_FALSE(erreur);
  const std::string out = texte(s);
  // Each short line is followed by the fields it leaves out whose value is
  // not the fixed style's: here the gradient settings, all 0.
  const std::string degrade = "Champs du style{\r\nChamp degrader.pas=0\r\nChamp degrader.angle=0\r\n"
                              "Champ degrader.centrex=0\r\nChamp degrader.centrey=0\r\n";
  // The triangle's line already holds its fill as $65280, so the gradient fields alone are
  // expected after it, with no brush1.lbColor.
  const std::string champs = degrade + "}Champs du style\r\n";
  // The open polyline's one line holds no fill colour: its fill follows.
  EXPECT_NE(out.find("colorlayer=0\r\n*Selection\r\n"
                     "Mov{1000;2000;500;0;500;300}255=15\r\n" + degrade +
                     "Champ brush1.lbColor=65280\r\n}Champs du style\r\n" +
                     "Poly{100;200;600;0;0;400}255=15$65280\r\n" + champs +
                     "* Fin des \xE9l\xE9ments du calque \"Calque\" #2\r\n"),
            std::string::npos)
      << out;
}

}  // namespace
