// HPGL and DXF writers of point arrays: the commands they write, and whole
// HPGL files read back by hp2xx (whole DXF files are read back by the
// stream's own tests, tests/io/dxf_file_test.cpp).
#include "model/dxf_file.h"
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

class CadWriter : public WriterTest {
 protected:
  std::string hpgl(o_tabpt& t, const TRect* r) {
    TMemoryStream m;
    t.hpgl_out(&m, r);
    return texte(m);
  }
};

TEST_F(CadWriter, HpglCommandsOfOpenAndRingArrays) {
  const TRect r{0, 0, 1000, 1000};
  auto open = tableau({{0, 0}, {100, 0}, {100, 100}}, 0);
  rec_hpgl.check_pour_inkscape = true;
  rec_hpgl.check_coordonner_relative = false;
  EXPECT_EQ(hpgl(*open, &r), "PU0,1000;PD0,1000,100,1000,100,900;PU;");
  rec_hpgl.check_coordonner_relative = true;
  EXPECT_EQ(hpgl(*open, &r), "PU0,1000;PD0,1000;PR100,0,0,100;PU;");
  rec_hpgl.check_pour_inkscape = false;
  auto rings = tableau({{0, 0}, {10, 0}, {0, 0}, {5, 5}, {6, 5}, {5, 5}}, 2, {3, 3});
  EXPECT_EQ(hpgl(*rings, &r), "PU0,1000;PD0,1000,10,1000,0,1000;PU;\r\nPU5,995;PD5,995,6,995,5,995;PU;\r\n");
  // Fewer than two points: nothing.
  auto one = tableau({{1, 1}}, 0);
  EXPECT_EQ(hpgl(*one, &r), "");
  TMemoryStream m;
  o_tabpt::file_xy_out(&m, 10, -5);
  EXPECT_EQ(texte(m), "10,-5");
}

TEST_F(CadWriter, HpglPlotsInHp2xx) {
  REQUIRE_TOOL("hp2xx");
  rec_hpgl.check_pour_inkscape = false;
  const TRect r{0, 0, 4000, 4000};
  TMemoryStream m;
  const char* head = "IN;SP1;";
  m.WriteBuffer(head, 7);
  for (bool relative : {false, true}) {
    rec_hpgl.check_coordonner_relative = relative;
    auto square = tableau({{100, 100}, {3000, 100}, {3000, 3000}, {100, 3000}, {100, 100}}, 1);
    square->hpgl_out(&m, &r);
  }
  auto rings = tableau({{0, 0}, {1000, 0}, {0, 1000}, {0, 0}, {200, 200}, {400, 200}, {200, 400}, {200, 200}}, 2,
                       {4, 4});
  rings->hpgl_out(&m, &r);
  m.WriteBuffer("SP0;", 4);
  const std::string file = path("plot.hpgl"), eps = path("plot.eps");
  m.SaveToFile(file);
  std::string log;
  ASSERT_EQ(lancer({"hp2xx", "-q", "-m", "eps", "-f", eps, file}, &log), 0) << log;
  EXPECT_EQ(log.find("rror"), std::string::npos) << log;
  EXPECT_NE(lire(eps).find("%!PS"), std::string::npos);
}

// One DXF file as the document writes it: header, layer pass, LAYER table,
// entity pass, end.
std::string fichier_dxf(const std::string& file, const std::vector<o_tabpt*>& arrays, bool relief = false) {
  TDXF_File dxf(file);
  dxf.write_header(16838);
  Trec_Relief rec;
  rec.activer = -1;
  rec.angle = 30;
  rec.longeur = 300;
  rec.lumiere = 100;
  rec.minimum = 10;
  rec.color = 0x3080F0;
  for (Type_de_passage pass : {tdp_layer, tdp_entitie}) {
    dxf.passage = pass;
    dxf.Set_calque("Fond");
    for (o_tabpt* t : arrays) {
      t->DXF_out(&dxf, 0x0000FF, 0, 0, 1, nullptr);
      if (relief) t->DXF_out_relief(&dxf, rec, nullptr);
    }
    if (pass == tdp_layer) dxf.Export_layer();
  }
  dxf.write_end_of_file(1234);
  return lire(file);
}

TEST_F(CadWriter, DxfPolylinesOfRingsAndPasses) {
  auto rings = tableau({{0, 0}, {1440, 0}, {0, 1440}, {0, 0}, {100, 100}, {200, 100}, {100, 200}, {100, 100}}, 2,
                       {4, 4});
  // The layer pass writes no entity.
  {
    TDXF_File dxf(path("layer.dxf"));
    dxf.passage = tdp_layer;
    rings->DXF_out(&dxf, 0x0000FF, 0, 0, 1, nullptr);
  }
  EXPECT_EQ(lire(path("layer.dxf")), "");
  const std::string out = fichier_dxf(path("rings.dxf"), {rings.get()});
  EXPECT_EQ(occurrences(out, "POLYLINE\r\n"), 2);
  // Each ring without its first point: three vertices each.
  EXPECT_EQ(occurrences(out, "VERTEX\r\n"), 6);
  EXPECT_EQ(occurrences(out, "97\r\n0\r\n75\r\n0\r\n76\r\n1\r\n98\r\n0\r\n"), 2);
  EXPECT_NE(out.find(" 10\r\n25.4\r\n 20\r\n297.003611111111\r\n 30\r\n0\r\n"), std::string::npos);
  // An open array with open_too 0 writes nothing.
  auto open = tableau({{0, 0}, {100, 0}}, 0);
  TDXF_File dxf(path("open.dxf"));
  dxf.passage = tdp_entitie;
  open->DXF_out(&dxf, 0, 0, 0, 0, nullptr);
  dxf.afile.reset();
  EXPECT_EQ(lire(path("open.dxf")), "");
}

}  // namespace
}  // namespace pwriters
