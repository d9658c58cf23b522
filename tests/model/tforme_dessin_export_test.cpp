// The path shape's export writers and the path writers under them: the
// cases of each format (HPGL circle command, DXF circle radius, XAML disc
// passes, Scribus node count, the path's line forms), and each format's
// output read by its outside reader.

#include "model/ai_stream.h"
#include "model/dxf_file.h"
#include "model/index_color.h"  // T_Col_point_couleur, T_index_color
#include "model/inkscape_stream.h"
#include "model/scribus_stream.h"
#include "foundation/kv_ini.h"  // distance_point_de_controle
#include "model/tforme_dessin.h"
#include "platform/system/companion_recorder.h"
#include "platform/win/resources.h"  // string_table_text
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

// Base shape for the export tests, with fixed pen, fill and opacity so that the texts expected
// below can be spelled out. Callers add their nodes and then call calcul themselves.
std::unique_ptr<Tforme_dessin> forme(std::int32_t x, std::int32_t y) {
  auto f = std::make_unique<Tforme_dessin>(x, y);
  f->Desactiver_tous_les_effets(0);
  f->degrader.degrader = degra_nul;
  // A new shape takes its dimension from the current drawing attributes; clearing it keeps
  // dimension lines out of the exported text.
  f->cotation = T_forme_cotation{};
  f->epaisseur = f->epaisseur_went = 20;
  f->epaisseur_seconde = 0;
  f->couleur_pinceau = 0x000080;
  f->brush1.lbColor = 0x00C000;
  f->style_line = 0;
  f->pen_terminated_style = 1;
  f->transparent = 255;
  f->avec_bordure = false;
  return f;
}

// Node coordinates are relative to the shape's origin, so the points lie at 1000,1000, then
// 2500,1200 and 3500,2400. Several expected texts below follow from these values.
std::unique_ptr<Tforme_dessin> ouverte() {  // an open polyline: no point arrays
  auto f = forme(1000, 1000);
  f->elements->add_ligne(1500, 200);
  f->elements->add_ligne(2500, 1400);
  f->calcul();
  return f;
}

// Unlike the shapes built on forme, this one keeps the pen and fill the factory gave it, so tests
// that need a given fill set it themselves.
std::unique_ptr<Tforme_dessin> rectangle() {
  std::unique_ptr<Tforme_dessin> f(Tforme_dessin::create_rectangle(500, 500, 2000, 1200));
  f->Desactiver_tous_les_effets(0);
  f->calcul();
  return f;
}

std::unique_ptr<Tforme_dessin> cercle(std::int32_t r) {
  auto f = forme(3000, 3000);
  f->elements->add_cercle(r);
  f->calcul();
  return f;
}

// One cubic segment: the first two nodes are its control points and the third its end, at
// 2500,3000.
std::unique_ptr<Tforme_dessin> courbe() {
  auto f = forme(500, 3000);
  f->elements->add_Bezier(500, -800);
  f->elements->add_Bezier(1500, 800);
  f->elements->add_Bezier(2000, 0);
  f->calcul();
  return f;
}

class PathShapeExport : public WriterTest {
 protected:
  // Returns the exit code, 0 for a well-formed document, and leaves the tool's messages in log.
  // The writers produce fragments, so the caller has to wrap them in a single root element. Every
  // call uses the same file name.
  int xmllint(const std::string& doc, std::string& log) {
    const std::string file = path("doc.xml");
    ecrire_fichier(file, doc);
    return lancer({"xmllint", "--noout", file}, &log);
  }
};

// ---- the path's own forms

TEST_F(PathShapeExport, CompactAndMixedLinesOfThePath) {
  elementlist l;
  l.add_point_zero();
  TMemoryStream m;
  const std::string vide;
  l.exporter_les_segments(&m, "Cir{", 0, &vide, "", 0, 15, 1000, 2000);
  // A path of its start point alone closes its line with its fields too.
  EXPECT_EQ(texte(m), "Cir{1000;2000}0=15\r\n");
  // With the circle added the braces hold the origin, the radius 500 and a 0. The call given a
  // string pointer appends the fields and the "@c" name; the call given null stops at the brace.
  l.add_cercle(500);
  TMemoryStream c;
  l.exporter_les_segments(&c, "Cir{", 1, &vide, "c", 0, 15, 1000, 2000);
  l.exporter_les_segments(&c, "Cir{", 1, nullptr, "c", 0, 15, 1000, 2000);
  EXPECT_EQ(texte(c), "Cir{1000;2000;500;0}0=15@c\r\nCir{1000;2000;500;0}\r\n");
  l.Add(new arciNode(30, 40));
  EXPECT_TRUE(l.is_contenir_ces_elements_seulement_point_move_ligne_spline_quadra_bezier_arc_quart_cercle_diametre_poly());
  TMemoryStream x;
  l.exporter_les_mixtes(&x, 7, 8, 1, 2, 3);
  EXPECT_EQ(texte(x), "Mix{P7,8C500,0I30,40}1:2/3\r\n");
  // A single node of a kind outside the list is enough to turn the answer to false.
  l.Add(new demicerclenode(1, 1));
  EXPECT_FALSE(l.is_contenir_ces_elements_seulement_point_move_ligne_spline_quadra_bezier_arc_quart_cercle_diametre_poly());
  elementlist vide_l;
  TMemoryStream e;
  // An empty path still writes its opening and closing lines.
  vide_l.export_ato(&e);
  EXPECT_EQ(texte(e), "Elements:\r\n:end\r\n");
}

TEST_F(PathShapeExport, HpglPenDownAbsoluteAndRelative) {
  elementlist l;
  l.add_point_zero();
  l.add_ligne(100, 50);
  const TRect page{0, 0, 4000, 4000};
  TMemoryStream a;
  rec_hpgl.check_coordonner_relative = false;
  l.hpgl_out(&a, 10, 20, page);
  // The page height turns y over: x is 10 + 100 = 110 and y is 4000 - (20 + 50) = 3930.
  EXPECT_EQ(texte(a), "PD110,3930");
  TMemoryStream r;
  rec_hpgl.check_coordonner_relative = true;
  l.hpgl_out(&r, 10, 20, page);
  // Relative output first goes to the start in absolute terms, 10 and 4000 - 20 = 3980, and only
  // then switches to PR with the node's own offset.
  EXPECT_EQ(texte(r), "PD10,3980;PR100,50");
}

TEST_F(PathShapeExport, InkmlEightPointsALine) {
  elementlist l;
  l.add_point_zero();
  // Eight lines after the start point make nine points, one more than a row holds. The full row
  // therefore ends in a comma and the last point stands alone on the next.
  for (int i = 1; i < 9; ++i) l.add_ligne(i, -i);
  TMemoryStream m;
  l.Out_inkml(&m, 0, 0);
  EXPECT_EQ(texte(m),
            "\t<trace>\r\n\t\t0 0, 1 -1, 2 -2, 3 -3, 4 -4, 5 -5, 6 -6, 7 -7,\r\n\t\t8 -8\r\n\t</trace>\r\n");
}

TEST_F(PathShapeExport, CompanionCallsInTheRecorder) {
  auto f = ouverte();
  f->elements->add_cercle(300);
  // The order matters: Lance_Zez comes before the shape is sent, and the recorder is flushed
  // before its file is read.
  Lance_Zez();
  f->file_derodez();
  platform::companion_record_flush();
  const std::string out = lire(platform::companion_record_path());
  EXPECT_NE(out.find("Zez_Light_Off()"), std::string::npos) << out;
  EXPECT_NE(out.find("Zez_Start_path(1000, 1000)"), std::string::npos) << out;
  EXPECT_NE(out.find("Zez_Add_ligne(1500, 200)"), std::string::npos) << out;
  EXPECT_NE(out.find("Zez_Add_Circle(300)"), std::string::npos) << out;
  EXPECT_EQ(out.find("Zez_Add_point"), std::string::npos) << out;  // the start node sends nothing
  EXPECT_NE(out.find("Zez_Insert_pah()"), std::string::npos) << out;
}

// ---- the shape's cases

TEST_F(PathShapeExport, HpglCircleCommandWritesTheDiameter) {
  // This option selects the CI command; the plotting test further down turns it off and leaves
  // circles out.
  rec_hpgl.check_commande_circle = true;
  auto c = cercle(500);
  TMemoryStream m;
  std::int32_t r = 0;
  c->hpgl_out(&m, r, TRect{0, 0, 10000, 10000});
  EXPECT_NE(texte(m).find(";CI1000;PU;"), std::string::npos) << texte(m);
}

TEST_F(PathShapeExport, XamlDiscOfStyleSixIsTwoEllipses) {
  auto d = forme(2000, 2000);
  d->elements->add_cercle(1000);
  // The closing node makes the circle a disc. The assertion on is_un_disque stops the test early
  // if the shape would not take the disc's branch at all.
  d->elements->add_poly();
  d->style_line = 6;
  d->calcul();
  ASSERT_TRUE(d->is_un_disque());
  TMemoryStream m;
  std::int32_t k = 4;
  d->Out_xaml(&m, k);
  const std::string out = texte(m);
  EXPECT_EQ(occurrences(out, "<Ellipse "), 2) << out;
  // The counter is passed by reference and moves on by one for each ellipse: 4 and 5 are used as
  // names, and 6 is left for the next shape.
  EXPECT_EQ(k, 6);
  // The first ellipse is the wider one, 0.8 against 0.4, in the complement of the pen colour:
  // 7FFFFF against 800000. The second is painted over it, so the first shows as an edge on both
  // sides.
  EXPECT_NE(out.find("Name=\"Path_4\" Fill=\"#00C000\" Stroke=\"#7FFFFF\" StrokeThickness=\"0.8\""),
            std::string::npos)
      << out;
  // The pen 0x000080 holds red in its low byte, so it is written as #800000.
  EXPECT_NE(out.find("Name=\"Path_5\" Fill=\"#00C000\" Stroke=\"#800000\" StrokeThickness=\"0.4\""),
            std::string::npos)
      << out;
  REQUIRE_TOOL("xmllint");
  TMemoryStream p;
  ouverte()->Out_xaml(&p, k);
  std::string log;
  EXPECT_EQ(xmllint("<Canvas xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\">\r\n" + out +
                        texte(p) + "</Canvas>\r\n",
                    log),
            0)
      << log;
}

TEST_F(PathShapeExport, DxfCircleRadiusInMillimetresReadsStrictly) {
  const std::string file = path("c.dxf");
  auto c = cercle(1440);
  auto o = ouverte();
  auto r = rectangle();
  {
    TDXF_File dxf(file);
    dxf.write_header(16838);
    // Every shape is sent twice, the first time for the layers. Export_layer must run between the
    // two passes, so that the layer table stands before the entities that name its layers.
    for (Type_de_passage pass : {tdp_layer, tdp_entitie}) {
      dxf.passage = pass;
      dxf.Set_calque("Fond");
      c->DXF_out(&dxf);
      o->DXF_out(&dxf);
      r->DXF_out(&dxf);
      if (pass == tdp_layer) dxf.Export_layer();
    }
    dxf.write_end_of_file(1234);
  }
  const std::string out = lire(file);
  EXPECT_NE(out.find("CIRCLE"), std::string::npos);
  // Group code 40 is the circle's radius: 1440 twips are one inch, 25.4 mm.
  EXPECT_NE(out.find(" 40\r\n25.4000\r\n"), std::string::npos) << out;
  std::string log;
  const int rc = verifier_dxf(file, &log);
  // -1 means the checker could not be run, which is kept apart from a file it rejects.
  if (rc == -1) {
    REQUIRE_TOOL("python3-ezdxf");
  }
  EXPECT_EQ(rc, 0) << log;
}

TEST_F(PathShapeExport, ScribusObjectOfThreeNodes) {
  const std::string file = path("s.sla");
  auto o = ouverte();
  {
    TStream_scribus s(file);
    s.Ecrire("<SCRIBUSUTF8NEW Version=\"1.4.0\"><DOCUMENT>\r\n");
    // The colours are written in a pass of their own, ahead of the objects that use them.
    s.passage = TScribus_passage_color;
    o->Scribus_out(&s);
    s.passage = TScribus_passage_graphics;
    o->Scribus_out(&s);
    s.Ecrire("</DOCUMENT></SCRIBUSUTF8NEW>\r\n");
  }
  const std::string out = lire(file);
  // Each of the three nodes takes four coordinate pairs, hence 12.
  EXPECT_NE(out.find("NUMPO=\"12\""), std::string::npos) << out;
  const auto p = out.find("POCOOR=\"");
  ASSERT_NE(p, std::string::npos);
  // The 8 skips the attribute name, the equals sign and the opening quote. Each number is followed
  // by a space, so twelve pairs give 24 spaces.
  const std::string coords = out.substr(p + 8, out.find('"', p + 8) - p - 8);
  EXPECT_EQ(occurrences(coords, " "), 24);  // twelve pairs
  REQUIRE_TOOL("xmllint");
  std::string log;
  EXPECT_EQ(lancer({"xmllint", "--noout", file}, &log), 0) << log;
}

TEST_F(PathShapeExport, SvgOfEveryOutlineRendersInRsvg) {
  const std::string file = path("all.svg");
  {
    TInkscapeStream s(file);
    s.Ecrire("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"800\" "
             "viewBox=\"0 0 1000 1000\">\n");
    ouverte()->save_inkscape_svg(&s);
    rectangle()->save_inkscape_svg(&s);
    cercle(600)->save_inkscape_svg(&s);
    courbe()->save_inkscape_svg(&s);
    auto ombre = rectangle();
    ombre->rec_ombre.activer = 1;
    ombre->rec_ombre.nbetape = 1;
    ombre->rec_ombre.longeur = 200;
    ombre->rec_ombre.Check_color_multiple = 1;  // a single step with the colour table: no division by zero
    ombre->save_inkscape_svg(&s);
    s.Ecrire("</svg>\n");
  }
  const std::string out = lire(file);
  EXPECT_NE(out.find("<ellipse"), std::string::npos);
  EXPECT_NE(out.find(" C "), std::string::npos);  // the curve
  // No closed straight path goes out in the Bezier rhythm.
  EXPECT_EQ(out.find(" Cz\""), std::string::npos);
  REQUIRE_TOOL("xmllint");
  std::string log;
  EXPECT_EQ(lancer({"xmllint", "--noout", file}, &log), 0) << log;
  REQUIRE_TOOL("rsvg-convert");
  EXPECT_EQ(lancer({"rsvg-convert", "-o", path("all.png"), file}, &log), 0) << log;
  // An exit code of 0 is not enough here: a warning printed by a reader fails the test as well.
  EXPECT_EQ(log, "");
}

// A filled shape's hatching goes over its outline in the SVG, as the window
// paints it: written first, the fill hid it.
TEST_F(PathShapeExport, SvgHatchingComesAfterTheFilledOutline) {
  auto f = rectangle();
  f->avec_remplissage = true;
  f->transparent = 255;  // a fill that shows
  f->rec_hachure.activer_uno = -1;
  f->rec_hachure.espacement = 50;
  f->rec_hachure.angle_uno = 45;
  f->rec_hachure.color_hach_uno = RGB(200, 0, 0);
  f->calcul();
  // Without computed hatch lines the order checked below would have nothing to compare.
  ASSERT_GT(f->nombre_d_arrete, 0);
  const std::string file = path("hachures.svg");
  {
    TInkscapeStream s(file);
    f->save_inkscape_svg(&s);
  }
  const std::string out = lire(file);
  const std::size_t contour = out.find("fill:#");
  // RGB(200, 0, 0) is written as C80000. SVG paints in document order, so the later position is
  // the one on top.
  const std::size_t hachure = out.find("stroke:#C80000");
  ASSERT_NE(contour, std::string::npos) << out;
  ASSERT_NE(hachure, std::string::npos) << out;
  EXPECT_LT(contour, hachure);
}

// The relief of a path's own segments (a path that keeps no point arrays)
// is written as SVG facets in the relief's colour.
TEST_F(PathShapeExport, SvgReliefOfThePathsOwnSegments) {
  auto f = ouverte();
  Trec_Relief relief{};
  relief.activer = -1;
  relief.angle = 45;
  relief.longeur = 300;
  relief.lumiere = 50;
  relief.minimum = 20;
  relief.color = RGB(0, 0, 255);
  const std::string file = path("relief.svg");
  {
    TInkscapeStream s(file);
    // Through the shape's writer: an open polyline keeps no point arrays.
    delete f->rec_relief.col_relief;  // the shape owns its stop list
    // The local relief was zeroed, so this also sets the stop list pointer to null and the shape
    // does not keep the list just deleted.
    f->rec_relief = relief;
    // No point arrays means the writer has to take the facets from the path's segments. The
    // settings are assigned after calcul, and no recompute follows.
    ASSERT_EQ(f->listtabpt, nullptr);
    f->save_inkscape_svg(&s);
  }
  const std::string out = lire(file);
  // Two segments, one facet each at least, and the outline.
  std::size_t n = 0;
  for (std::size_t p = out.find("<path"); p != std::string::npos; p = out.find("<path", p + 1)) ++n;
  EXPECT_GE(n, 3u) << out;
}

TEST_F(PathShapeExport, WebFormatsAreWellFormed) {
  auto o = ouverte();
  auto r = rectangle();
  TMemoryStream ink, gml, xml, vml, canvas;
  // Both shapes go into the same streams, one after the other, so each count below covers two
  // shapes.
  for (Tforme_dessin* f : {o.get(), r.get()}) {
    f->Out_inkml(&ink);
    f->Out_graphity_aime_elle(&gml, TRect{0, 0, 0, 0});  // a 0 x 0 frame divides by nothing
    f->Out_xml(&xml);
    f->Save_VML(&vml, 0, 0, 0, nullptr);
    f->Out_canvas(&canvas, TPoint{0, 0}, Point2D{0.05, 0.05});
  }
  // Each path's XML element closes what it opens.
  EXPECT_EQ(texte(xml).rfind("<draw>\r\n", 0), 0u);
  EXPECT_EQ(occurrences(texte(xml), "</draw>\r\n"), 2);
  EXPECT_EQ(occurrences(texte(xml), "</rozo>"), 0);
  EXPECT_NE(texte(vml).find("<v:shape style=\"position:absolute;"), std::string::npos);
  // The second point is at 2500,1200, and the scale of 0.05 makes it 125,60.
  EXPECT_NE(texte(canvas).find("context.lineTo(125,60);"), std::string::npos) << texte(canvas);
  REQUIRE_TOOL("xmllint");
  std::string log;
  EXPECT_EQ(xmllint("<ink xmlns=\"http://www.w3.org/2003/InkML\">\r\n" + texte(ink) + "</ink>\r\n", log), 0) << log;
  EXPECT_EQ(xmllint("<gml><drawing>\r\n" + texte(gml) + "</drawing></gml>\r\n", log), 0) << log;
  // The root element declares the v prefix, which the VML elements use without declaring it.
  EXPECT_EQ(xmllint("<html xmlns:v=\"urn:schemas-microsoft-com:vml\"><body>\r\n" + texte(vml) + "</body></html>\r\n",
                    log),
            0)
      << log;
  REQUIRE_TOOL("node");
  const std::string js = path("draw.js");
  // The drawing calls are put in a function because --check only parses: no context object has to
  // exist.
  ecrire_fichier(js, "function draw(context) {\r\n" + texte(canvas) + "}\r\n");
  EXPECT_EQ(lancer({"node", "--check", js}, &log), 0) << log;
}

TEST_F(PathShapeExport, HpglPlotsInHp2xx) {
  rec_hpgl.check_commande_circle = false;
  TMemoryStream m;
  // The lengths are given by hand and have to match the text: 7 characters here and 4 for the
  // closing command.
  m.WriteBuffer("IN;SP1;", 7);
  std::int32_t k = 0;
  const TRect page{0, 0, 10000, 10000};
  // Both coordinate modes go into one plot, so the reader also has to accept the change from one
  // to the other.
  for (bool relative : {false, true}) {
    rec_hpgl.check_coordonner_relative = relative;
    ouverte()->hpgl_out(&m, k, page);
    rectangle()->hpgl_out(&m, k, page);
  }
  m.WriteBuffer("SP0;", 4);
  const std::string file = path("p.hpgl"), eps = path("p.eps");
  m.SaveToFile(file);
  REQUIRE_TOOL("hp2xx");
  std::string log;
  ASSERT_EQ(lancer({"hp2xx", "-q", "-m", "eps", "-f", eps, file}, &log), 0) << log;
  // The first letter is left out so that both "Error" and "error" are found.
  EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

TEST_F(PathShapeExport, VrmlWorldReadsBackInTovrmlx3d) {
  TMemoryStream m;
  // A VRML file has to begin with this line; its 17 bytes include the line end.
  m.WriteBuffer("#VRML V2.0 utf8\r\n", 17);
  ouverte()->Reality_virtuel(&m);
  const std::string file = path("w.wrl");
  m.SaveToFile(file);
  REQUIRE_TOOL("tovrmlx3d");
  std::string log;
  ASSERT_EQ(lancer({"tovrmlx3d", file}, &log), 0) << log;
  // The log holds the converted world, in which each of the polyline's two segments has its own
  // Transform.
  EXPECT_EQ(occurrences(log, "Transform {"), 2) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

TEST_F(PathShapeExport, PovSceneParsesInPovray) {
  const std::string file = path("scene.pov");
  auto o = ouverte();
  auto r = rectangle();
  {
    TpovStream pov(file);
    // The shapes go through all three passes. The colours are written at the head of the graphic
    // pass, once the earlier passes are over and before any object is.
    for (t_passage_pov pass : {TPasPOV_encadrement, TPasPOV_couleur, TPasPOV_graphic}) {
      pov.passage = pass;
      if (pass == TPasPOV_graphic) {
        pov.Ecrire_crlf("#version 3.7;");
        pov.Ecrire_crlf("global_settings { assumed_gamma 1.8 }");
        pov.Ecrire_crlf("camera { location <1500,1500,-5000> look_at <1500,1500,0> }");
        pov.Ecrire_crlf("light_source{<1500,1500,-5000> color rgb 1}");
        // The path's cylinders take the hatch size the document's head declares.
        pov.Ecrire_crlf("#declare " + platform::string_table_text(2415) + " = 10;");
        pov.Ecrire_les_couleurs_in_flux();
      }
      o->Export_POV(&pov);
      r->Export_POV(&pov);
    }
  }
  // Checked before the tool is required, so the writer's output is tested even where povray is not
  // installed.
  EXPECT_NE(lire(file).find("cylinder"), std::string::npos) << lire(file);
  REQUIRE_TOOL("povray");
  std::string log;
  // The image is 32 x 32 and not displayed, since only the parsing matters.
  EXPECT_EQ(lancer({"povray", "+I" + file, "+O" + path("scene.png"), "+W32", "+H32", "-D", "-V", "+FN"}, &log, dir_),
            0)
      << log;
  EXPECT_EQ(log.find("Parse Error"), std::string::npos) << log;
}

TEST_F(PathShapeExport, PostscriptCrossAndEpsInGhostscript) {
  // A one-node path is a cross of arms of five control-point sizes.
  elementlist l;
  l.add_point_zero();
  {
    TPostScript ps(path("x.eps"));
    l.Postscript_out(&ps, 100, 200);
  }
  const std::int32_t d = std::int32_t(distance_point_de_controle);
  EXPECT_NE(lire(path("x.eps")).find("100 200 M "), std::string::npos);
  EXPECT_NE(lire(path("x.eps")).find(std::to_string(-2 * d)), std::string::npos);
  const std::string file = path("p.eps");
  {
    TPostScript ps(file);
    ps.write_entete_postcript(TRect{0, 0, 6000, 6000}, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    // The writer decides how many passes it needs, so each round must send all the shapes again
    // and end its own page.
    while (ps.Encore()) {
      ps.calque_visible = 1;
      ouverte()->Postscript_out(&ps, 0);
      rectangle()->Postscript_out(&ps, 0);
      courbe()->Postscript_out(&ps, 0);
      ps.Ecrire_crlf("END_PAGE");
    }
    ps.write_fin_postcript();
  }
  // The Illustrator flavour: Xara lines and curves, closed by "s" and "LB".
  const std::string ai = path("p.ai");
  {
    TPostScript ps(ai, {}, false, nullptr, 1);
    ps.write_entete_postcript_xara(T2DPOINT{11906, 16838}, TRect{0, 0, 6000, 6000});
    ouverte()->Postscript_out_xara(&ps);
    courbe()->Postscript_out_xara(&ps);
    ps.write_fermeture_postcript_xara();
  }
  const std::string x = lire(ai);
  // This is the polyline's ending: its last line segment, then the two closing commands.
  EXPECT_NE(x.find(" l\r\ns\r\nLB\r\n"), std::string::npos) << x;
  EXPECT_NE(x.find(" c\r\n"), std::string::npos) << x;
  REQUIRE_TOOL("gs");
  std::string log;
  // The nullpage device makes Ghostscript run the whole program without producing a page.
  EXPECT_EQ(lancer({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", file}, &log), 0) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

// The Illustrator/Xara laser border of no steps writes its one step in the
// border colour, with or without a stop table (the table's position is
// j x 1000 div steps).
TEST_F(PathShapeExport, XaraLaserBorderOfNoStepsIsTheBorderColour) {
  std::string sorties[2];
  for (int avec_table = 0; avec_table < 2; ++avec_table) {
    auto f = rectangle();
    f->avec_bordure = true;
    f->bordure = 200;
    f->etape = 0;
    f->border_color = 0x3060A0;
    if (avec_table) {
      // The table's colours, red and blue, both differ from the border's. If it were consulted for
      // the single step, the two files would not be equal.
      f->cocarde_liste = std::make_unique<T_Col_point_couleur>();
      f->cocarde_liste->insert(new T_index_color(0, 0x0000FF, 255, false));
      f->cocarde_liste->insert(new T_index_color(1000, 0xFF0000, 255, false));
    }
    const std::string ai = path("laser.ai");  // one name: the title holds it
    {
      TPostScript ps(ai, {}, false, nullptr, 1);
      ps.write_entete_postcript_xara(T2DPOINT{11906, 16838}, TRect{0, 0, 6000, 6000});
      f->Postscript_out_xara(&ps);
      ps.write_fermeture_postcript_xara();
    }
    sorties[avec_table] = lire(ai);
  }
  // Two empty texts would also be equal, so the comparison needs this check first.
  EXPECT_FALSE(sorties[0].empty());
  EXPECT_EQ(sorties[0], sorties[1]);
}

// A rectangle with the relief style: its facets go into every format and
// each format's reader takes them.
TEST_F(PathShapeExport, ReliefFacetsReadInRsvgEzdxfAndGhostscript) {
  // Builds a fresh rectangle on each call, so no writer receives a shape that another has used.
  // calcul comes after the relief settings, so that they count in the result.
  auto relief = [] {
    auto f = rectangle();
    f->rec_relief.activer = -1;
    f->rec_relief.angle = 45;
    f->rec_relief.longeur = 300;
    f->rec_relief.lumiere = 100;
    f->rec_relief.minimum = 20;
    f->calcul();
    return f;
  };
  const std::string svg = path("relief.svg");
  {
    TInkscapeStream s(svg);
    s.Ecrire("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"800\" "
             "viewBox=\"0 0 1000 1000\">\n");
    relief()->save_inkscape_svg(&s);
    s.Ecrire("</svg>\n");
  }
  const std::string texte_svg = lire(svg);
  // This style text marks a facet, so its presence shows that the relief was really written.
  EXPECT_NE(texte_svg.find(";stroke-width:1px;\""), std::string::npos) << "no facet written";
  const std::string dxf = path("relief.dxf");
  {
    TDXF_File d(dxf);
    d.write_header(16838);
    for (Type_de_passage pass : {tdp_layer, tdp_entitie}) {
      d.passage = pass;
      d.Set_calque("Fond");
      relief()->DXF_out(&d);
      if (pass == tdp_layer) d.Export_layer();
    }
    d.write_end_of_file(1234);
  }
  EXPECT_NE(lire(dxf).find("HATCH"), std::string::npos);
  const std::string ps = path("relief.eps");
  {
    TPostScript p(ps);
    p.write_entete_postcript(TRect{0, 0, 6000, 6000}, T2DPOINT{11906, 16838}, 0xFFFFFF, false);
    while (p.Encore()) {
      p.calque_visible = 1;
      relief()->Postscript_out(&p, 0);
      p.Ecrire_crlf("END_PAGE");
    }
    p.write_fin_postcript();
  }
  std::string log;
  // A missing tool only passes over its own check here, so the later readers still get their turn.
  // Only the last one is required.
  if (test_support::tool_installed("rsvg-convert")) {
    EXPECT_EQ(lancer({"rsvg-convert", "-o", path("relief.png"), svg}, &log), 0) << log;
  }
  const int rc = verifier_dxf(dxf, &log);
  if (rc != -1) {
    EXPECT_EQ(rc, 0) << log;
  }
  REQUIRE_TOOL("gs");
  EXPECT_EQ(lancer({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", ps}, &log), 0) << log;
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

}  // namespace
}  // namespace pwriters
