// POV-Ray, Processing, Scribus and VRML writers of point arrays: the text
// they write, a scene parsed by POV-Ray, a Scribus document checked by
// xmllint, a world read by tovrmlx3d and the sketch's vector table.
#include "model/scribus_stream.h"
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

class SceneWriter : public WriterTest {};

// A new stream is made for each call, so anything the stream collects starts empty. The Pov_
// variables are outside it and carry over from one call to the next, which the depth checks below
// rely on.
std::string pov_passe(const std::string& file, o_tabpt& t, tforme_color& st, t_passage_pov pass,
                      std::int32_t zun = 0, std::int32_t zdeux = 0) {
  {
    TpovStream pov(file);
    pov.passage = pass;
    pov.zun = zun;
    pov.zdeux = zdeux;
    t.Export_POV(&pov, &st);
  }
  return lire(file);
}

TEST_F(SceneWriter, PovPolygonOutlineAndDepthCounter) {
  auto st = style_simple();
  // Both variables are shared, so they are set here to keep the expected depths independent of
  // whatever ran before.
  Pov_inc_z = 0;
  Pov_compteur_profondeur = 0;
  // The triangle is not closed: three points give two segments, so two cylinders and two spheres,
  // while the polygon still lists all three points.
  auto tri = tableau({{0, 0}, {100, 0}, {0, 100}}, 1);
  std::string out = pov_passe(path("a.pov"), *tri, *st, TPasPOV_graphic);
  EXPECT_EQ(out.rfind("polygon{3,<0,0><100,0><0,100> }\r\n", 0), 0u) << out;
  EXPECT_EQ(occurrences(out, "cylinder{"), 2);  // the closing segment is not in the array
  EXPECT_EQ(occurrences(out, "sphere{"), 2);
  // The counter goes up by 10 for each array that writes something: 0 to 10 for the triangle, then
  // 20 for the two points. The empty array leaves it at 20.
  EXPECT_EQ(Pov_compteur_profondeur, 10);
  // Two points: no polygon, still the outline and the counter.
  auto two = tableau({{0, 0}, {100, 0}}, 1);
  out = pov_passe(path("b.pov"), *two, *st, TPasPOV_graphic);
  EXPECT_EQ(out.find("polygon"), std::string::npos);
  EXPECT_NE(out.find("cylinder{<0,0>,<100,0>,20 open no_shadow }\r\n"), std::string::npos) << out;
  EXPECT_EQ(Pov_compteur_profondeur, 20);
  // Empty: nothing, counter unchanged.
  auto none = tableau({}, 1);
  EXPECT_EQ(pov_passe(path("c.pov"), *none, *st, TPasPOV_graphic), "");
  EXPECT_EQ(Pov_compteur_profondeur, 20);
  // With inc(Z) the polygon lies at the running depth.
  Pov_inc_z = -1;
  // The third coordinate of 20 is the counter as the earlier calls left it, so this expectation
  // depends on the order of the calls above.
  out = pov_passe(path("d.pov"), *tri, *st, TPasPOV_graphic);
  EXPECT_EQ(out.rfind("polygon{3,<0,0,20><100,0,20><0,100,20>", 0), 0u) << out;
}

TEST_F(SceneWriter, PovSceneParsesInPovray) {
  REQUIRE_TOOL("povray");
  auto st = style_simple();
  st->transparent = 200;
  st->rec_relief.longeur = 5;
  st->rec_relief.angle = 1;
  st->rec_relief.color = 0x00FF00;
  auto ring = tableau({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}, 1);
  auto rings = tableau({{0, 0}, {800, 0}, {0, 800}, {0, 0}, {100, 100}, {200, 100}, {100, 200}, {100, 100}}, 2,
                       {4, 4});
  // An open line, a ring and a pair of rings go through the same passes, so one scene holds the
  // three shapes an array can take.
  auto open = tableau({{0, 0}, {500, 300}, {900, 0}}, 0);
  const std::string file = path("scene.pov");
  {
    TpovStream pov(file);
    // The three passes of the document writer, the head between them.
    for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
      // The same arrays are sent in each pass, and passage alone changes what a call contributes.
      pov.passage = pass;
      if (pass == TPasPOV_graphic) {
        pov.Ecrire_crlf("#version 3.7;");
        pov.Ecrire_crlf("global_settings { assumed_gamma 1.8 }");
        pov.Ecrire_crlf("camera { location <500,500,-3000> look_at <500,500,0> }");
        pov.Ecrire_crlf("light_source{<500,500,-3000> color rgb 1}");
        // POV-Ray reads a scene from top to bottom and a name must be declared before it is used.
        // The colours gathered in the earlier pass are therefore written before the first shape.
        pov.Ecrire_les_couleurs_in_flux();
      }
      for (std::int32_t depth : {0, 1}) {
        pov.zun = 0;
        // Depth 0 leaves both ends at the same level, a flat shape. Depth 1 puts them at 0 and 50,
        // which gives it thickness.
        pov.zdeux = depth * 50;
        ring->Export_POV(&pov, st.get());
        rings->Export_POV(&pov, st.get());
        open->Export_POV(&pov, st.get());
      }
      ring->Export_POV_relief(&pov, st.get());
    }
    // The leftmost points are at 0, so the limit of -20 shows that it allows for the pen as well
    // as the points.
    EXPECT_EQ(pov.limit_rect.left, -20);
    EXPECT_GE(pov.collection_index_couleur.size(), 2u);
  }
  std::string log;
  // The image is only 32 by 32 with no display window. What matters is that the scene parses and
  // renders, not how the picture looks.
  const int rc = lancer({"povray", "+I" + file, "+O" + path("scene.png"), "+W32", "+H32", "-D", "-V", "+FN"}, &log, dir_);
  EXPECT_EQ(rc, 0) << log;
  EXPECT_EQ(log.find("Parse Error"), std::string::npos) << log;
}

TEST_F(SceneWriter, ProcessingInstructionsAndVectorTable) {
  auto st = style_simple();
  // The low byte is red. Three different small values make any exchange of channels visible in the
  // rows checked below.
  st->couleur_pinceau = 0x030201;  // red 1, green 2, blue 3
  st->rec_relief.activer = -1;
  st->rec_relief.longeur = 200;
  auto open = tableau({{0, 0}, {30, -30}}, 0);
  auto rings = tableau({{0, 0}, {200, 0}, {0, 0}, {40, 40}, {60, 40}, {40, 40}}, 2, {3, 3});
  const std::string file = path("s.pde");
  {
    TProcessing_Stream s(file, fmCreate, false, false);
    // The two switches choose the form of the output: drawing instructions here, a table of
    // vectors in the second block. They are shared variables and have to be set before the save.
    Processing_tableau_de_vecteurs = false;
    Processing_sous_forme_d_instructions = true;
    open->Save_Processing_File(&s, st.get());
  }
  // Instruction coordinates are twips divided by 20 and rounded, so 30 gives 1.5 and then 2. The
  // second shape is the side wall of the relief: the segment at depth 0 and again at 200 / 20 =
  // 10.
  EXPECT_EQ(lire(file),
            "noFill();\r\nbeginShape();\r\nvertex(0,0);\r\nvertex(2,-2);\r\nendShape();\r\n"
            "beginShape();\r\nvertex(x+0,y+0,0);\r\nvertex(x+0,y+0,10);\r\nvertex(x+2,y+-2,10);\r\n"
            "vertex(x+2,y+-2,0);\r\nvertex(x+0,y+0,0);\r\nendShape();\r\n");
  {
    TProcessing_Stream s(file, fmCreate, false, false);
    Processing_tableau_de_vecteurs = true;
    // The counting pass must come first on the same stream. It finds one segment in the open line
    // and two in each ring, five in all, and none joining the rings. The writing pass leaves the
    // comma off the fifth row.
    s.passage_processing = TPPC_first_to_count;
    open->Save_Processing_File(&s, st.get());
    rings->Save_Processing_File(&s, st.get());
    EXPECT_EQ(s.int_the_number_of_element, 5);
    s.passage_processing = TPPC_third_array_generated;
    open->Save_Processing_File(&s, st.get());
    rings->Save_Processing_File(&s, st.get());
  }
  EXPECT_EQ(lire(file),
            "\t{ 0.000, 0.000, 1.500, -1.500, 1, 3, 2 },\r\n"
            "\t{ 0, 0, 10, 0, 1, 3, 2 },\r\n\t{ 10, 0, 0, 0, 1, 3, 2 },\r\n"
            "\t{ 2, 2, 3, 2, 1, 3, 2 },\r\n\t{ 3, 2, 2, 2, 1, 3, 2 }\r\n");
}

TEST_F(SceneWriter, ScribusPageObjects) {
  auto open = tableau({{200, 400}, {600, 800}}, 0);
  const std::string file = path("d.sla");
  {
    TStream_scribus s(file);
    // The colours are registered before the shape that refers to them. The name in the output,
    // Hexa_FF0000, gives red first although the value 0x0000FF holds it in the low byte.
    s.Ajouter_cette_couleur(0x0000FF);
    s.Ajouter_cette_couleur(0x00FF00);
    open->Scribus_out_monopoly(&s, 0x0000FF, 0x00FF00, 40, 103, 255);
  }
  const std::string out = lire(file);
  // Lengths are divided by 20: the pen of 40 gives 2, and the width 600 - 200 gives 20. XPOS is
  // 200 / 20 = 10 with 100 added, while YPOS is plainly 400 / 20 = 20. PCOLOR is None because an
  // open line has no fill.
  EXPECT_EQ(out.rfind("\t<PAGEOBJECT OwnPage=\"0\" PTYPE=\"7\" XPOS=\"110.0000\" YPOS=\"20.0000\" WIDTH=\"20.0000\" "
                      "HEIGHT=\"20.0000\" FRTYPE=\"3\" PWIDTH=\"2\" PCOLOR=\"None\" PCOLOR2=\"Hexa_FF0000\" "
                      "TransValue=\"0.0000\"",
                      0),
            0u)
      << out;
  EXPECT_NE(out.find("PLINEART=\"4\""), std::string::npos);
  // Two points make NUMPO 8, since each is written as four coordinate pairs. The first four pairs
  // are the origin, as positions are relative to the object's corner.
  EXPECT_NE(out.find("NUMPO=\"8\" POCOOR=\"0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 20.0000 20.0000 "),
            std::string::npos);
  REQUIRE_TOOL("xmllint");
  auto rings = tableau({{0, 0}, {200, 0}, {0, 200}, {0, 0}, {40, 40}, {60, 40}, {40, 60}, {40, 40}}, 2, {4, 4});
  {
    TStream_scribus s(file);
    // The writer gives only page objects, so the test supplies the enclosing elements. xmllint
    // needs a single root.
    s.Ecrire("<SCRIBUSUTF8NEW Version=\"1.4.0\"><DOCUMENT>\r\n");
    s.Ajouter_cette_couleur(0xFF0000);
    rings->Scribus_out(&s, TRect{0, 0, 0, 0}, 0xFF0000, 0xFF0000, 0, 0, 128);
    s.Ecrire("</DOCUMENT></SCRIBUSUTF8NEW>\r\n");
  }
  const std::string doc = lire(file);
  // Each ring becomes a polygon object of its own.
  EXPECT_EQ(occurrences(doc, "PTYPE=\"6\""), 2);
  std::string log;
  EXPECT_EQ(lancer({"xmllint", "--noout", file}, &log), 0) << log;
}

TEST_F(SceneWriter, ScribusColourNames) {
  // The list of names is put in the test's directory before the stream is made there. Both
  // expected names, Rouge_vif and Blanc, come from it.
  ecrire_fichier(path("ansicoul.txt"), "Rouge vif #FF0000\r\nBlanc #FFFFFF\r\n");
  const std::string file = path("c.sla");
  {
    TStream_scribus s(file);
    s.Ajouter_cette_couleur(0x0000FF);  // red: its own name, blank made "_"
    s.Ajouter_cette_couleur(0x0000FF);  // once only
    s.Ajouter_cette_couleur(0x0000F0);  // nearest is red too, whose name is taken
    s.Ajouter_cette_couleur(0xFFFFFF);
    // Four calls leave three entries because the repeated red is kept once. The size is asserted
    // first since the next lines index into the collection.
    ASSERT_EQ(s.col_inventorier.size(), 3u);
    EXPECT_EQ(s.col_inventorier[0].nom, "Rouge_vif");
    EXPECT_EQ(s.col_inventorier[1].nom, "Hexa_F00000");
    s.Exporter_la_liste_des_couleurs();
  }
  const std::string out = lire(file);
  // White is written with the CMYK text of black.
  EXPECT_NE(out.find("<COLOR NAME=\"Blanc\" CMYK=\"#000000FF\" Spot=\"0\" Register=\"0\"/>\r\n"),
            std::string::npos)
      << out;
}

TEST_F(SceneWriter, VrmlWorldReadsBackInTovrmlx3d) {
  REQUIRE_TOOL("tovrmlx3d");
  auto rings = tableau({{0, 0}, {800, 0}, {0, 800}, {0, 0}, {100, 100}, {200, 100}, {100, 200}, {100, 100}}, 2,
                       {4, 4});
  TMemoryStream m;
  // The 17 bytes are the 15 characters of the VRML head and its line end, without the terminating
  // zero.
  m.WriteBuffer("#VRML V2.0 utf8\r\n", 17);
  rings->Reality_virtuel(&m, 20, 0x0080FF);
  const std::string file = path("w.wrl");
  m.SaveToFile(file);
  std::string log;
  // The log holds the converted world as well as any messages, so the same text serves to count
  // the nodes and to look for complaints.
  ASSERT_EQ(lancer({"tovrmlx3d", file}, &log), 0) << log;
  // Three segments a ring, none from one ring to the next; no complaint.
  EXPECT_EQ(occurrences(log, "Transform {"), 6) << log;
  EXPECT_EQ(log.find("Warning"), std::string::npos) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

// A coloured array (dimension arrowheads) is written in its own colour
// whatever colours the caller passes.
TEST_F(SceneWriter, ScribusColouredArrayUsesItsOwnColour) {
  // The same four points build both arrays, so the only differences are the array's type and the
  // colours passed in.
  const T2DPOINT points[] = {{0, 0}, {200, 0}, {0, 200}, {0, 0}};
  const std::int32_t counts[] = {4};
  o_tabpt_coter arrow(4, 1, points, counts, 0x00FF00);
  o_tabpt plain(4, 1, points, counts);
  const std::string a = path("coter.sla"), b = path("plain.sla");
  {
    TStream_scribus s(a);
    s.Ajouter_cette_couleur(0x00FF00);
    // Neither of the colours passed, blue and red, is the array's green. The plain array below is
    // given green explicitly, so equal files mean the passed colours had no effect.
    arrow.Scribus_out(&s, TRect{0, 0, 0, 0}, 0xFF0000, 0x0000FF, 20, 0, 255);
  }
  {
    TStream_scribus s(b);
    s.Ajouter_cette_couleur(0x00FF00);
    plain.Scribus_out_monopoly(&s, 0x00FF00, 0x00FF00, 20, 0, 255);
  }
  // Two empty files would compare equal, so this check keeps the next one meaningful.
  EXPECT_FALSE(lire(a).empty());
  EXPECT_EQ(lire(a), lire(b));
}

}  // namespace
}  // namespace pwriters
