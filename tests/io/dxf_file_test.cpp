// The DXF stream: header, tables, entities and end byte for byte; layers
// collected per (colour, line type); whole files read by the strict ezdxf
// reader and by GDAL's ogrinfo.
#include "foundation/uregedit.h"   // RegWritePrivateProfileInt
#include "model/cotation_export.h"  // Text_cotation
#include "io_fixture.h"

namespace io_test {
namespace {

// Tests a DXF writer through its output, either as exact text or as what outside programs report
// after opening the file. The helper fichier drives the writer in its required order and runs the
// drawing callback twice, first to gather layers and then to write entities. A callback therefore
// has to draw the same things in both passes, unless it checks dxf.passage on purpose. Export
// settings live in the shared rec_dxf and the elapsed time comes from g_ticks, so a test that
// depends on either sets it before the writer uses it. The two reader tests share one drawing,
// built by dessin.
class DxfStream : public StreamTest {};

// The file as the document writes it: header, layer pass, tables, entity
// pass, end. `entites` writes the drawing in either pass.
template <class Entites>
std::string fichier(const std::string& file, Entites entites) {
  {
    // The inner block ends the stream's life before lire opens the same file, so the text compared
    // is the finished file.
    TDXF_File dxf(file);
    EXPECT_TRUE(dxf.ok);
    // The page height in twips is what y is flipped against: y = 1440 comes out as (16838 - 1440)
    // * 25.4 / 1440 = 271.6036 mm.
    dxf.write_header(16838);
    dxf.passage = tdp_layer;
    entites(dxf);
    // Has to stand between the two passes: it writes the table from the layers gathered so far and
    // then opens the ENTITIES section that the second pass fills.
    dxf.Export_layer();
    dxf.passage = tdp_entitie;
    entites(dxf);
    // 1000 is the starting tick; the closing remark reports the current tick minus this value.
    dxf.write_end_of_file(1000);
  }
  return lire(file);
}

// Any change in group order, padding or number format fails here, so a deliberate format change
// means editing the expected list too.
TEST_F(DxfStream, WholeFileIsExact) {
  const std::string out = fichier(path("a.dxf"), [](TDXF_File& dxf) {
    dxf.Set_calque("Fond");
    dxf.write_ligne_dxf(TPoint{0, 0}, TPoint{1440, 1440}, 0x0000FF, 0);
    // The T2DPOINT overload also writes the z groups 30 and 31, which the TPoint overload leaves
    // out; the expected entities differ accordingly.
    dxf.write_ligne_dxf(T2DPOINT{720, 0}, T2DPOINT{720, 16838}, 0xFF0000, 1);
    dxf.Set_calque("Haut");
    // A layer is looked up by colour and line type alone, so the current name Haut is ignored when
    // the pair already exists. The number runs on across names, which is why the next new pair
    // becomes Haut-3 and not Haut-1.
    dxf.write_ligne_dxf(TPoint{0, 0}, TPoint{0, 1440}, 0x0000FF, 0);  // red, type 0: Fond-1 again
    if (dxf.passage == tdp_entitie) {
      // A colour met only in the entity pass makes a layer the table lacks.
      dxf.write_ligne_dxf(TPoint{0, 0}, TPoint{1440, 0}, 0x00FF00, 4);
      // The angle is in tenths of a degree and is written in radians: 900 gives 1.5707963267949. A
      // y equal to the page height lands on 0.
      dxf.Text_cotation("12,5 mm", TPoint{1440, 16838}, 900);
      // Set at the end of the entity pass, just before the end of file is written: 2234 - 1000
      // gives the 1234 ms printed as "1 234".
      g_ticks = 1000 + 1234;
    }
  });
  // In each line type, group 73 counts the 49 entries and group 40 is the sum of their absolute
  // lengths: for DASHDOT 12.7 + 6.35 + 0 + 6.35 = 25.4 over 4 entries.
  EXPECT_EQ(out, texte_de({
                     // header
                     "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1032", "  0", "ENDSEC",
                     // tables: the line types the layers may name, then the layers
                     "  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", " 70", "5",
                     "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "0", "  3", "Solid line", " 72", "65", " 73", "0",
                     " 40", "0",
                     "  0", "LTYPE", "  2", "DASHED", " 70", "0", "  3", "Dashed __ __ __ __", " 72", "65", " 73",
                     "2", " 40", "19.05", " 49", "12.7", " 74", "0", " 49", "-6.35", " 74", "0",
                     "  0", "LTYPE", "  2", "DOT", " 70", "0", "  3", "Dot . . . . . . .", " 72", "65", " 73", "2",
                     " 40", "6.35", " 49", "0", " 74", "0", " 49", "-6.35", " 74", "0",
                     "  0", "LTYPE", "  2", "DASHDOT", " 70", "0", "  3", "Dash dot __ . __ . __", " 72", "65",
                     " 73", "4", " 40", "25.4", " 49", "12.7", " 74", "0", " 49", "-6.35", " 74", "0", " 49", "0",
                     " 74", "0", " 49", "-6.35", " 74", "0",
                     "  0", "LTYPE", "  2", "DIVIDEX2", " 70", "0", "  3", "Divide (2x) ____..____..____", " 72",
                     "65", " 73", "6", " 40", "63.5", " 49", "25.4", " 74", "0", " 49", "-12.7", " 74", "0", " 49",
                     "0", " 74", "0", " 49", "-12.7", " 74", "0", " 49", "0", " 74", "0", " 49", "-12.7", " 74", "0",
                     "  0", "ENDTAB",
                     "  0", "TABLE", "  2", "LAYER",
                     "  0", "LAYER", "  2", "Fond-1", "  6", "CONTINUOUS", " 70", "0", " 62", "7",
                     "  0", "LAYER", "  2", "Fond-2", "  6", "DASHED", " 70", "0", " 62", "7",
                     "  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES",
                     // entities: millimetres, y upward from the page's 16838 twips
                     "  0", "LINE", "  8", "Fond-1", "  6", "ByLayer", " 62", "1", " 10", "0", " 20",
                     "297.003611111111", " 11", "25.4", " 21", "271.603611111111",
                     "  0", "LINE", "  8", "Fond-2", "  6", "ByLayer", " 62", "5", " 10", "12.7", " 20",
                     "297.003611111111", " 30", "0", " 11", "12.7", " 21", "0", " 31", "0",
                     "  0", "LINE", "  8", "Fond-1", "  6", "ByLayer", " 62", "1", " 10", "0", " 20",
                     "297.003611111111", " 11", "0", " 21", "271.603611111111",
                     "  0", "LINE", "  8", "Haut-3", "  6", "ByLayer", " 62", "3", " 10", "0", " 20",
                     "297.003611111111", " 11", "25.4", " 21", "297.003611111111",
                     // the text's own subclass, its groups in order; the comma after a digit becomes a point
                     "  0", "MTEXT", "100", "AcDbEntity", "100", "AcDbMText", " 10", "25.4", " 20", "0", "1",
                     "12.5 mm", "50", "1.5707963267949", "72", "4", "73", "0",
                     // end
                     "999", "1 234 Millisecondes", "  0", "ENDSEC", "  0", "EOF"}));
}

TEST_F(DxfStream, ColourNumbersTrueColoursAndIntegerUnits) {
  struct Cas {
    // Red is in the low byte: 0x0000FF is red and gives number 1, 0xFF0000 is blue and gives 5.
    std::uint32_t couleur;
    const char* groupes;  // what follows "  6 ByLayer"
  };
  // Colours outside the numbered set get no group 62 at all rather than the nearest number, as
  // 0x123456 shows.
  const Cas cas[] = {
      {0x000000, " 62\r\n7\r\n"}, {0x0000FF, " 62\r\n1\r\n"}, {0x00FFFF, " 62\r\n2\r\n"},
      {0x00FF00, " 62\r\n3\r\n"}, {0xFFFF00, " 62\r\n4\r\n"}, {0xFF0000, " 62\r\n5\r\n"},
      {0x6075F9, " 62\r\n6\r\n"},  // 249, 117, 96
      {0xFF00FF, ""},              // magenta has none
      {0xFFFFFF, " 62\r\n0\r\n"}, {0x808080, " 62\r\n8\r\n"}, {0xC0C0C0, " 62\r\n9\r\n"}, {0x123456, ""},
  };
  for (const Cas& c : cas) {
    const std::string file = path("c.dxf");
    {
      TDXF_File dxf(file);
      dxf.passage = tdp_entitie;
      dxf.write_color_and_layer_name(c.couleur, 7);  // an unknown line type names none
    }
    // No Set_calque call was made, so the layer takes the default name Calque with the first
    // number.
    EXPECT_EQ(lire(file), std::string("  8\r\nCalque-1\r\n  6\r\nByLayer\r\n") + c.groupes) << std::hex << c.couleur;
  }
  // Switches are on at -1. Both must be set before fichier runs, since they change how the colour
  // and the coordinates are written.
  rec_dxf.bool_exporter_code_couleur = -1;
  rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier = -1;
  const std::string out = fichier(path("v.dxf"), [](TDXF_File& dxf) {
    // The bytes are swapped on output: 0x563412 has red 0x12, green 0x34 and blue 0x56, so group
    // 420 holds 0x123456, which is 1193046.
    dxf.Start_Polyline(0x563412, 0);
    dxf.Vertex(T2DPOINT{100, 200});
    dxf.End_Polyline();
  });
  // 420 and its value next to each other, 0x00RRGGBB in decimal.
  EXPECT_NE(out.find("  2\r\nCalque-1\r\n  6\r\nCONTINUOUS\r\n 70\r\n0\r\n 62\r\n7\r\n420\r\n1193046\r\n"),
            std::string::npos)
      << out;
  // Integer units skip the millimetre scaling but keep the flip: y = 200 becomes 16838 - 200 =
  // 16638. The vertex carries the bare layer name, without a number.
  EXPECT_NE(out.find("  0\r\nPOLYLINE\r\n 66\r\n1\r\n  8\r\nCalque-1\r\n  6\r\nByLayer\r\n420\r\n1193046\r\n"
                     "  0\r\nVERTEX\r\n  8\r\nCalque\r\n 10\r\n100\r\n 20\r\n16638\r\n 30\r\n0\r\n  0\r\nSEQEND\r\n"),
            std::string::npos)
      << out;
  // The layer pass wrote no entity: one of each.
  EXPECT_EQ(occurrences(out, "VERTEX"), 1);
}

TEST_F(DxfStream, IntegerUnitsSwitchKeptInTheSettings) {
  // Stored as 1 but held in memory as -1, so the reader has to convert it.
  RegWritePrivateProfileInt("Attributs", "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf", 1);
  Lire_les_options_dxf();
  EXPECT_EQ(rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier, -1);
  rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier = 0;
  Ecrire_les_options_dxf();
  // The default of 5 tells a stored 0 from a missing entry.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf", 5),
            0);
  Lire_les_options_dxf();
  EXPECT_EQ(rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier, 0);
}

TEST_F(DxfStream, AFileThatCannotBeCreatedIsReported) {
  // The parent folders do not exist, so creation fails; the constructor reports it through ok and
  // message_erreur.
  TDXF_File dxf(path("no/such/folder/x.dxf"));
  EXPECT_FALSE(dxf.ok);
  EXPECT_EQ(dxf.afile, nullptr);
  EXPECT_EQ(dxf.message_erreur, "Erreur d'\u00e9criture du fichier : " + path("no/such/folder/x.dxf") +
                                    " - Disk Error Cr\u00e9ation du fichier invalide");
}

// A drawing of point arrays with relief, lines of every line type and a
// dimension text, on two drawing layers.
std::string dessin(const std::string& file) {
  auto square = tableau({{0, 0}, {2880, 0}, {2880, 2880}, {0, 2880}, {0, 0}}, 1);
  auto open = tableau({{0, 0}, {1440, 1440}, {2880, 0}}, 0);
  // The counts {4, 4} split the eight points into two closed triangles, the second lying inside
  // the first.
  auto rings = tableau({{0, 0}, {1440, 0}, {0, 1440}, {0, 0}, {100, 100}, {200, 100}, {100, 200}, {100, 100}}, 2,
                       {4, 4});
  Trec_Relief rec;
  rec.activer = -1;
  rec.angle = 30;
  rec.longeur = 300;
  rec.lumiere = 100;
  rec.minimum = 10;
  rec.color = 0x3080F0;
  // The arrays and rec are captured by reference and used in both passes, all before fichier
  // returns.
  return fichier(file, [&](TDXF_File& dxf) {
    dxf.Set_calque("Fond");
    for (o_tabpt* t : {square.get(), open.get(), rings.get()}) {
      t->DXF_out(&dxf, 0x0000FF, 0, 0, 1, nullptr);
      t->DXF_out_relief(&dxf, rec, nullptr);
    }
    dxf.Set_calque("Traits");
    // One line per type from 0 to 4, all black, so that only the type sets their layers apart.
    for (std::uint16_t type = 0; type <= 4; ++type)
      dxf.write_ligne_dxf(T2DPOINT{0, 3000 + 200 * type}, T2DPOINT{2880, 3000 + 200 * type}, 0x000000, type);
    // Only the entity pass writes texts; a colour first met there.
    Text_cotation(&dxf, "45\xC2\xB0", TPoint{1440, 1440}, 450);
    if (dxf.passage == tdp_entitie) dxf.write_ligne_dxf(TPoint{0, 0}, TPoint{100, 100}, 0x00FF00, 0);
  });
}

TEST_F(DxfStream, WholeFileReadsInTheStrictReader) {
  const std::string file = path("all.dxf");
  dessin(file);
  std::string log;
  const int rc = verifier_dxf(file, &log);
  // A result of -1 is kept apart from a failed check: it stands for the ezdxf checker not being
  // available.
  REQUIRE_CHECKER(rc != -1, "python3-ezdxf");
  EXPECT_EQ(rc, 0) << log;
  EXPECT_NE(log.find("AC1032 entities "), std::string::npos) << log;
  EXPECT_NE(log.find("audit-errors 0"), std::string::npos) << log;
  // What the reader found in it.
  const std::string script = path("contenu.py");
  // Layers are filtered on the initials F and T, for Fond and Traits, which drops the ones the
  // reader adds itself, such as layer 0.
  ecrire_fichier(script,
                 "import sys, ezdxf\n"
                 "doc = ezdxf.readfile(sys.argv[1])\n"
                 "msp = doc.modelspace()\n"
                 "polys = msp.query('POLYLINE')\n"
                 "print('polylines', len(polys))\n"
                 "print('vertices', sum(len(list(p.vertices)) for p in polys))\n"
                 "print('hatches', len(msp.query('HATCH')) > 0)\n"
                 "print('layers', sorted(l.dxf.name for l in doc.layers if l.dxf.name[0] in 'FT'))\n"
                 "print('linetypes', sorted(l.dxf.linetype for l in doc.layers if l.dxf.name[0] in 'FT'))\n"
                 "t = msp.query('MTEXT')[0]\n"
                 "print('text', t.text.encode('utf-8'), tuple(round(c, 3) for c in t.dxf.insert)[:2])\n"
                 "p = polys[0]\n"
                 "print('first', [tuple(round(c, 3) for c in v.dxf.location)[:2] for v in p.vertices][:2])\n");
  ASSERT_EQ(lancer({"/usr/bin/python3", script, file}, &log), 0) << log;
  EXPECT_NE(log.find("polylines 4\n"), std::string::npos) << log;
  // Exact counts also catch entities written in the layer pass, which would raise them.
  EXPECT_NE(log.find("vertices 14\n"), std::string::npos) << log;
  EXPECT_NE(log.find("hatches True\n"), std::string::npos) << log;
  EXPECT_NE(log.find("'Fond-1'"), std::string::npos) << log;
  // The list is sorted, so this run of names matches only if each of the four types belongs to
  // exactly one listed layer.
  EXPECT_NE(log.find("'DASHDOT', 'DASHED', 'DIVIDEX2', 'DOT'"), std::string::npos) << log;
  // Python prints the bytes in escaped form, hence the doubled backslashes; the degree sign must
  // come back as its two UTF-8 bytes.
  EXPECT_NE(log.find("text b'45\\xc2\\xb0' (25.4, 271.604)"), std::string::npos) << log;
  // The first polyline is the square: 2880 twips is 50.8 mm, and y = 0 is the top of the page at
  // 297.004.
  EXPECT_NE(log.find("first [(0.0, 297.004), (50.8, 297.004)]"), std::string::npos) << log;
}

TEST_F(DxfStream, WholeFileReadsInOgrinfo) {
  REQUIRE_TOOL("ogrinfo");
  const std::string file = path("all.dxf");
  dessin(file);
  std::string log;
  EXPECT_EQ(lancer({"ogrinfo", "-ro", "-al", "-so", file}, &log), 0) << log;
  EXPECT_NE(log.find("Feature Count: "), std::string::npos) << log;
  // The output is searched as well as the exit status, since GDAL can print an error and still
  // exit with 0.
  EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}

}  // namespace
}  // namespace io_test
