// Every writer sent to degenerate arrays (no point, one, two, a ring count
// larger than the points there are) writes within bounds, never crashes, and
// leaves well-formed SVG.
#include "model/ai_stream.h"
#include "model/dxf_file.h"
#include "model/inkscape_stream.h"
#include "model/scribus_stream.h"
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

class DegenerateWriter : public WriterTest {};

TEST_F(DegenerateWriter, EveryWriterSurvivesDegenerateArrays) {
  REQUIRE_TOOL("xmllint");
  auto st = style_simple();
  st->avec_bordure = true;
  st->etape = 2;
  st->rec_ombre.activer = -1;
  st->rec_ombre.nbetape = 1;
  st->rec_ombre.col_ombre = nullptr;
  st->rec_relief.activer = -1;
  st->rec_relief.longeur = 100;
  st->degrader.degrader = degra_carre;
  st->degrader.pas = 0;  // a zero step must not loop for ever
  std::vector<std::unique_ptr<o_tabpt>> arrays;
  arrays.push_back(tableau({}, 0));
  arrays.push_back(tableau({}, 1));
  arrays.push_back(tableau({{5, 5}}, 0));
  arrays.push_back(tableau({{5, 5}}, 1));
  arrays.push_back(tableau({{5, 5}, {5, 5}}, 1));
  arrays.push_back(tableau({{0, 0}, {10, 10}}, 0));
  // Counts that claim more points than the table holds.
  arrays.push_back(tableau({{0, 0}, {10, 0}, {10, 10}}, 2, {3, 50}));
  arrays.push_back(tableau({{0, 0}, {10, 0}, {10, 10}}, 3, {-4, 2, 9}));
  for (std::size_t k = 0; k < arrays.size(); ++k) {
    SCOPED_TRACE(k);
    o_tabpt& t = *arrays[k];
    st->rect = t.rect;
    {
      TPostScript ps(path("d.ps"));
      t.Postscript_out(&ps, st.get());
      t.Postscript_out_au_format_xara(&ps, st.get());
      t.Postscript_Relief(&ps, st->rec_relief, nullptr);
    }
    {
      TAI_Stream ai(path("d.ai"), 100);
      t.Save_epsai(&ai, st.get());
      t.Save_epsai_relief(&ai, st->rec_relief, nullptr);
    }
    {
      TDXF_File dxf(path("d.dxf"));
      dxf.passage = tdp_entitie;
      t.DXF_out(&dxf, 0, 0, 0, 1, nullptr);
      t.DXF_out_relief(&dxf, st->rec_relief, nullptr);
    }
    TMemoryStream m;
    t.hpgl_out(&m, nullptr);
    t.Save_VML(&m);
    t.Save_VML_bordure(&m, st.get());
    t.Save_VML_Relief(&m, st->rec_relief);
    std::int32_t counter = 0;
    t.Out_xaml(&m, &counter, st.get());
    t.Tab_Out_canvas(&m, TPoint{0, 0}, Point2D{1, 1}, st.get());
    t.Out_inkml(&m);
    t.Out_graphity_aime_elle(&m, 0, TRect{0, 0, 0, 0});
    t.Reality_virtuel(&m, 10, 0);
    {
      TInkscapeStream s(path("d.svg"));
      t.save_inkscape(&s, 0, 0, 10, 255, 0, nullptr, 0, 255);
      t.Save_inkscape_Relief(&s, st->rec_relief);
    }
    {
      TpovStream pov(path("d.pov"));
      t.Export_POV(&pov, st.get());
      t.Export_POV_relief(&pov, st.get());
    }
    {
      TProcessing_Stream p(path("d.pde"), fmCreate, true, false);
      t.Save_Processing_File(&p, st.get());
    }
    {
      TStream_scribus s(path("d.sla"));
      t.Scribus_out(&s, TRect{}, 0, 0, 0, 0, 0);
    }
    // What came out stays well-formed: the SVG elements inside a document.
    ecrire_fichier(path("doc.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + lire(path("d.svg")) + "</svg>\n");
    std::string log;
    EXPECT_EQ(lancer({"xmllint", "--noout", path("doc.svg")}, &log), 0) << lire(path("d.svg")) << log;
  }
}

// A file that cannot be created leaves the stream unusable but harmless.
TEST_F(DegenerateWriter, UncreatableFileLeavesStreamNotOk) {
  TPostScript ps(path("no/such/folder/x.ps"));
  EXPECT_FALSE(ps.ok);
  EXPECT_TRUE(ps.erreur_soulever);
  EXPECT_NE(ps.message_erreur.find(" - Disk Error Création du fichier invalide"), std::string::npos);
  auto t = tableau({{0, 0}, {10, 0}, {10, 10}}, 1);
  auto st = style_simple();
  t->Postscript_out(&ps, st.get());  // writes nowhere, raises nothing
}

}  // namespace
}  // namespace pwriters
