// SVG, VML, XAML, HTML canvas, InkML and GML writers of point arrays: the
// text of each element, and each kind read by an outside reader (rsvg,
// xmllint, node for the canvas script).
#include "model/inkscape_stream.h"
#include "model/o_listtabpt.h"
#include "pwriters_fixture.h"

namespace pwriters {
namespace {

class WebWriter : public WriterTest {
 protected:
  // Fill and outline are fixed at red and black with full opacity, so tests vary only the cap,
  // name, width and line style.
  std::string svg(o_tabpt& t, std::int32_t cap, const char* id = "forme", std::int32_t width = 20,
                  std::int32_t style = 0) {
    const std::string file = path("p.svg");
    {
      TInkscapeStream s(file);
      t.save_inkscape(&s, 0x0000FF, 0x000000, width, 255, style, id, cap, 255);
    }
    return lire(file);
  }
  // xmllint on a document: 0 when well formed.
  int xmllint(const std::string& doc, std::string& log) {
    const std::string file = path("doc.xml");
    // Each call overwrites the same document, which is read again only by the xmllint run that
    // follows.
    ecrire_fichier(file, doc);
    return lancer({"xmllint", "--noout", file}, &log);
  }
};

TEST_F(WebWriter, SvgPathOfOneRing) {
  // The triangle is left open in the data and closed by the "z" in the path. 1440 twips, one inch,
  // become 254, so the pen of 20 becomes 20 * 254 / 1440 = 3.5278.
  auto t = tableau({{0, 0}, {1440, 0}, {1440, 1440}}, 1);
  EXPECT_EQ(svg(*t, 0),
            "<path style=\"fill:#FF0000;fill-rule:evenodd;stroke:#000000;stroke-width:3.52777777777778px;"
            "stroke-linecap:butt;stroke-linejoin:miter;stroke-opacity:1;fill-opacity:1\"\r\n\td=\"M "
            "0.0000,0.0000L254.0000,0.0000L254.0000,254.0000 z\" \r\n\tid=\"forme\" />\r\n");
  // An unknown cap is round; the id loses its accents, blanks and controls.
  const std::string out = svg(*t, 7, "Éte\x01 déjà", 1440, 101);
  EXPECT_NE(out.find("stroke-linecap:round;"), std::string::npos);
  // Each accented letter gives one underscore although it takes two bytes in UTF-8. The control
  // character and the blank give one each, hence the two in a row.
  EXPECT_NE(out.find("id=\"_te__d_j_\""), std::string::npos) << out;
  // The pen of 1440 becomes 254, and dash and gap are as long as the pen is wide.
  EXPECT_NE(out.find(";stroke-dasharray:254,254;stroke-dashoffset:0\""), std::string::npos) << out;
}

TEST_F(WebWriter, SvgOfEveryKindRendersInRsvg) {
  REQUIRE_TOOL("rsvg-convert");
  auto open = tableau({{0, 0}, {2000, 500}, {4000, 0}}, 0);
  auto ring = tableau({{0, 0}, {4000, 0}, {4000, 4000}, {0, 0}}, 1);
  auto rings = tableau({{0, 0}, {4000, 0}, {0, 4000}, {0, 0}, {500, 500}, {1000, 500}, {500, 1000}, {500, 500}}, 2,
                       {4, 4});
  std::string body;
  // The three calls use caps 1, 2 and 0, so each numbered cap is also read by an outside program.
  body += svg(*open, 1, "open", 40, 3);
  body += svg(*ring, 2, "ring");
  body += svg(*rings, 0, "rings");
  Trec_Relief relief;
  relief.activer = -1;
  relief.angle = 45;
  relief.longeur = 300;
  relief.lumiere = 100;
  relief.minimum = 20;
  relief.color = 0x40A0F0;
  {
    TInkscapeStream s(path("relief.svg"));
    ring->Save_inkscape_Relief(&s, relief);
  }
  body += lire(path("relief.svg"));
  const std::string file = path("all.svg");
  // The largest coordinate, 4000 twips, comes out near 706, so the shapes fit within the 900 units
  // of the view box.
  ecrire_fichier(file, "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" "
                       "height=\"800\" viewBox=\"-100 -100 900 900\">\n" + body + "</svg>\n");
  std::string log;
  EXPECT_EQ(lancer({"rsvg-convert", "-o", path("all.png"), file}, &log), 0) << log;
  // A warning does not have to change the exit status, so the log must be empty as well.
  EXPECT_EQ(log, "");
}

TEST_F(WebWriter, VmlPathsAndBorderAreWellFormed) {
  auto open = tableau({{0, 0}, {100, 200}}, 0);
  TMemoryStream m;
  open->Save_VML(&m);
  // The open path keeps a last "L " with no point after it, and that is part of the expected text.
  EXPECT_EQ(texte(m), "\t<v:path v=\"M 0,0\r\n\t\tL 100,200\r\n\t\tL \" />\r\n");
  REQUIRE_TOOL("xmllint");
  auto rings = tableau({{0, 0}, {400, 0}, {0, 400}, {0, 0}, {50, 50}, {90, 50}, {50, 90}, {50, 50}}, 2, {4, 4});
  auto st = style_simple();
  st->rect = {0, 0, 400, 400};
  st->etape = 3;
  st->bordure = 100;
  st->border_color = 0x00FF00;
  TMemoryStream doc;
  // The v prefix is declared on the root here. Without it xmllint would report the elements as
  // using an undeclared namespace.
  const std::string head = "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"><body>\r\n";
  doc.WriteBuffer(head.data(), std::int64_t(head.size()));
  rings->Save_VML_bordure(&doc, st.get());
  Trec_Relief relief;
  relief.angle = 120;
  relief.longeur = 200;
  relief.lumiere = 80;
  relief.color = 0x2020C0;
  rings->Save_VML_Relief(&doc, relief);
  doc.WriteBuffer("</body></html>\r\n", 16);
  const std::string out = texte(doc);
  // Three steps give three border shapes.
  EXPECT_EQ(occurrences(out, "<v:shape title=\"Border\""), 3);
  // Both rings stay in one path: X closes the first and the M after it starts the second.
  EXPECT_NE(out.find("M 0,0\r\n\t\tL 400,0\r\n\t\tL 0,400\r\n\t\tL 0,0 X M 50,50"), std::string::npos);
  EXPECT_NE(out.find("<v:shape title=\"Relief\""), std::string::npos);
  std::string log;
  EXPECT_EQ(xmllint(out, log), 0) << log;
}

TEST_F(WebWriter, XamlPathsAreWellFormed) {
  REQUIRE_TOOL("xmllint");
  auto st = style_simple();
  auto open = tableau({{0, 0}, {125, 50}}, 0);
  auto rings = tableau({{0, 0}, {100, 0}, {0, 100}, {0, 0}, {10, 10}, {20, 10}, {10, 20}, {10, 10}}, 2, {4, 4});
  TMemoryStream m;
  // The counter is passed by address to both calls, and its starting value 7 appears in the first
  // name, Path_7.
  std::int32_t counter = 7;
  open->Out_xaml(&m, &counter, st.get());
  rings->Out_xaml(&m, &counter, st.get());
  const std::string out = texte(m);
  // Units are divided by 50: the point (125, 50) becomes 2.5 1 and the pen of 20 becomes 0.4. Only
  // the first line is compared, which is the whole element of the open array.
  EXPECT_EQ(out.substr(0, out.find("\r\n")),
            "<Path Name=\"Path_7\" StrokeThickness=\"0.4\" Stroke=\"#000000\" StrokeStartLineCap=\"Square\" "
            "StrokeEndLineCap=\"Round\" Data=\"M 0 0 2.5 1\"></Path>");
  EXPECT_NE(out.find("Fill=\"#FF0000\""), std::string::npos);
  EXPECT_NE(out.find(" 0 0 z M 0.2 0.2"), std::string::npos) << out;
  std::string log;
  EXPECT_EQ(xmllint("<Canvas xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\">\r\n" + out +
                        "</Canvas>\r\n",
                    log),
            0)
      << log;
}

TEST_F(WebWriter, CanvasScriptParsesInNode) {
  auto st = style_simple();
  st->transparent = 128;
  auto open = tableau({{100, 100}, {300, 200}}, 0);
  auto ring = tableau({{0, 0}, {200, 0}, {0, 200}, {0, 0}}, 1);
  // A comma as the decimal sign would break the script, as "0,5" reads as two arguments. The
  // output must use a point all the same, and the caller's setting must still be in place
  // afterwards.
  DecimalSeparator = ',';
  TMemoryStream m;
  open->Tab_Out_canvas(&m, TPoint{100, 100}, Point2D{0.5, 0.25}, st.get());
  const std::string first = texte(m);
  // The origin is taken off before scaling: (300 - 100) * 0.5 = 100 and (200 - 100) * 0.25 = 25.
  // The pen follows the horizontal scale, 20 * 0.5 = 10. An opacity of 128 becomes 128 / 255. A
  // fill colour is set but fill() is not called, as the array is open.
  EXPECT_EQ(first,
            "context.beginPath();\r\ncontext.moveTo(0,0);\r\ncontext.lineTo(100,25);\r\n"
            "context.strokeStyle = \"rgba(0,0,0,0.501960784313725)\";\r\ncontext.lineWidth = 10;\r\n"
            "context.fillStyle = \"rgba(255,0,0,0.501960784313725)\";\r\ncontext.stroke();\r\n"
            "context.closePath();\r\n");
  EXPECT_EQ(DecimalSeparator, ',');
  // The stream is not emptied, so the script checked below holds both arrays one after the other.
  ring->Tab_Out_canvas(&m, TPoint{0, 0}, Point2D{0.1, 0.1}, st.get());
  EXPECT_NE(texte(m).find("context.fill();\r\n"), std::string::npos);
  REQUIRE_TOOL("node");
  const std::string file = path("draw.js");
  ecrire_fichier(file, "function draw(context) {\r\n" + texte(m) + "}\r\n");
  std::string log;
  // With --check node parses the script without running it, so no canvas is needed.
  EXPECT_EQ(lancer({"node", "--check", file}, &log), 0) << log;
}

TEST_F(WebWriter, InkmlEightPointsALine) {
  std::vector<T2DPOINT> pts;
  // Nine points are one more than a line holds, which shows both the break after the eighth and
  // the comma left off after the last.
  for (int i = 1; i <= 9; ++i) pts.push_back({i, -i});
  auto t = tableau(pts, 0);
  TMemoryStream m;
  t->Out_inkml(&m);
  EXPECT_EQ(texte(m),
            "\t<trace>\r\n\t\t1 -1, 2 -2, 3 -3, 4 -4, 5 -5, 6 -6, 7 -7, 8 -8,\r\n\t\t9 -9\r\n\t</trace>\r\n");
  REQUIRE_TOOL("xmllint");
  auto rings = tableau({{0, 0}, {10, 0}, {0, 0}, {5, 5}, {6, 5}, {5, 5}}, 2, {3, 3});
  rings->Out_inkml(&m);
  const std::string out = texte(m);
  // The open line is still in the stream, so its trace and one for each of the two rings make
  // three.
  EXPECT_EQ(occurrences(out, "<trace>"), 3);
  std::string log;
  EXPECT_EQ(xmllint("<ink xmlns=\"http://www.w3.org/2003/InkML\">\r\n" + out + "</ink>\r\n", log), 0) << log;
}

TEST_F(WebWriter, GmlStrokesPerRing) {
  auto rings = tableau({{0, 0}, {100, 0}, {0, 0}, {50, 50}, {60, 50}, {50, 50}}, 2, {3, 3});
  TMemoryStream m;
  rings->Out_graphity_aime_elle(&m, 0, TRect{0, 0, 200, 100});
  const std::string out = texte(m);
  EXPECT_EQ(occurrences(out, "     <stroke>\r\n"), 2);
  EXPECT_EQ(occurrences(out, "<pt>"), 6);
  EXPECT_NE(out.find("<r>255</r>"), std::string::npos);  // black is written white
  // Coordinates are given as a share of the frame: x = 100 in a width of 200 is 0.5.
  EXPECT_NE(out.find("<x>0.5000</x>"), std::string::npos) << out;
  REQUIRE_TOOL("xmllint");
  std::string log;
  EXPECT_EQ(xmllint("<gml><drawing>\r\n" + out + "</drawing></gml>\r\n", log), 0) << log;
}

TEST_F(WebWriter, ReliefIsBuiltFromThePointsNotFromAStaleFrame) {
  // A vertical text turns its arrays a quarter: each array's frame is
  // swapped but not mirrored, so a member away from the middle keeps a
  // frame that no longer covers its points. The relief must be the one its
  // points give, as the window paints it.
  o_listtabpt texte_vertical;
  const T2DPOINT grand[] = {{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}, {0, 0}};
  // The small shape lies far from the large one, so the middle of the whole text is not the middle
  // of either array.
  const T2DPOINT petit[] = {{0, 4000}, {100, 4000}, {100, 4100}, {0, 4100}, {0, 4000}};
  texte_vertical.ajoute(5, 1, grand, nullptr);
  texte_vertical.ajoute(5, 1, petit, nullptr);
  texte_vertical.Invert_xy(true);
  auto* tourne = dynamic_cast<o_tabpt*>(texte_vertical.at(0));
  ASSERT_NE(tourne, nullptr);
  // A second array is built from the turned points themselves, so its frame is worked out from
  // where they now lie.
  auto neuf = tableau(std::vector<T2DPOINT>(tourne->tab, tourne->tab + tourne->Npt), 1);
  // If the two frames agreed, the comparisons at the end would pass without testing anything.
  ASSERT_NE(neuf->rect.left, tourne->rect.left) << "the fixture needs a stale frame";

  Trec_Relief relief;
  relief.activer = -1;
  relief.angle = 30;
  relief.longeur = 400;
  relief.lumiere = 100;
  relief.minimum = 10;
  relief.color = 0x3060C0;
  auto svg_relief = [&](o_tabpt& t) {
    {
      TInkscapeStream s(path("r.svg"));
      t.Save_inkscape_Relief(&s, relief);
    }
    return lire(path("r.svg"));
  };
  auto vml_relief = [&](o_tabpt& t) {
    TMemoryStream m;
    t.Save_VML_Relief(&m, relief);
    return texte(m);
  };
  // The text is kept as a string before the next call, because both calls write to the same file
  // name.
  const std::string attendu_svg = svg_relief(*neuf);
  // Two outputs without any shape would also be equal, so the reference has to contain a path
  // first.
  ASSERT_NE(attendu_svg.find("path"), std::string::npos) << attendu_svg;
  EXPECT_EQ(svg_relief(*tourne), attendu_svg);
  EXPECT_EQ(vml_relief(*tourne), vml_relief(*neuf));
}

}  // namespace
}  // namespace pwriters
