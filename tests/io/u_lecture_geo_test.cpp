// GPX, GML and OpenStreetMap into a layer: the outside files, the line
// scanners' rules and the GML export read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/liste_variable.h"
#include "io/u_lecture_geo.h"
#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "model/var_nom_qualite.h"
#include "platform/vcl/streams.h"
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_CHECKER
#include "support/corpus.h"
#include "support/child_process.h"  // run_program
#include "support/temp_folder.h"

namespace {

using GeoLecture = document::DocumentTest;

std::string decrire(node* n) {
  auto* f = dynamic_cast<Tforme_dessin*>(n);
  return f ? std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements) : "none";
}

// Shapes per file. GPX: every waypoint, route point and track point,
// wherever lines break (gpxpy's counts: see GpxPointsAsGpxpyCountsThem).
// OSM: nodes of files in either quote, one shape per run of closed node
// lines. GML: strokes of two points or more, a point ending at its "z" or
// at its end. A file of which nothing is recognised is refused with its
// message.
TEST_F(GeoLecture, CorpusFilesGiveTheirShapes) {
  struct Cas {
    const char* fichier;
    int formes;
    int entrees;  // OSM: library entries made
    bool rien;    // refused: "nothing found" and the reason
  };
  const Cas cas[] = {
      {"gpx/around-visnjan-one-line.gpx", 104, 0, false},
      {"gpx/cdata_and_xml_comments.gpx", 1, 0, false},
      {"gpx/cerknicko-jezero.gpx", 7 + 296, 0, false},
      {"gpx/gpx1.1_with_all_fields.gpx", 2 + 5 + 1, 0, false},
      {"gpx/route_only.gpx", 55, 0, false},
      {"gpx/unicode_waypoints.gpx", 6, 0, false},
      {"gpx/unicode_with_bom.gpx", 1, 0, false},
      {"gml/gml_minimal_one_point.gml", 0, 0, true},
      {"gml/gml_reference_example.gml", 1, 0, false},
      {"gml/tempt_A_to_Z.gml", 39, 0, false},
      {"gml/tempt_tag_no_z.gml", 3, 0, false},
      {"osm/gpsbabel_waypoints_singlequote.osm", 267, 4, false},
      {"osm/josm_boundaries.osm", 17942, 17, false},  // its nodes lie before the 50,000-line limit
      {"osm/osmium_waypoints_doublequote.osm", 267, 4, false},
      {"osm/osmtestdata_grid_all.osm", 960, 9, false},
      {"osm/osmtestdata_incomplete.osm", 0, 0, true},
      {"osm/osmtestdata_node_tags_empty.osm", 5, 2, false},
  };
  for (const Cas& k : cas) {
    TCalque c("a");
    TD_Liste_variable bibliotheque;
    const std::string f = test_support::corpus_file(k.fichier), genre = f.substr(f.rfind('.') + 1);
    TResultat_import r;
    if (genre == "gpx") r = lecture_des_fichier_gpx(f, c, [] { return true; });
    else if (genre == "gml") r = lecture_des_fichier_graffity_aime_elle(f, c);
    else r = lecture_Open_Street_Map(f, c, &bibliotheque);
    EXPECT_EQ(r.lu, !k.rien) << k.fichier;
    EXPECT_EQ(r.elements, k.formes) << k.fichier;
    EXPECT_EQ(c.count(), k.formes) << k.fichier;
    EXPECT_EQ(bibliotheque.count(), k.entrees) << k.fichier;
    EXPECT_EQ(!r.message.empty(), k.rien) << k.fichier;
  }
}

TEST_F(GeoLecture, GpxPointsCommentsAndSegments) {
  const std::string gpx =
      "<cmt>perdu</cmt>\n"
      "<wpt lat=\"46.5\" lon=\"14.0\">\n<cmt><![CDATA[Sommet]]></cmt>\n"
      "<wpt lon=\"15.0\" lat=\"46.0\">\n"
      "<trk><trkseg><trkpt lat=\"46.0\" lon=\"14.5\"/><trkpt lat='46.5' lon='14.5'/></trkseg></trk>\n"
      "<rte><rtept lon=\"14\" lat=\"46\"/></rte>\n"
      "<author><![CDATA[Moi]]></author>\n<email><![CDATA[a@b]]></email>\n";
  TCalque points("a");
  const TResultat_gpx r = Lire_un_gpx(gpx, "f.gpx", points, [] { return true; });
  // lon before lat, single quotes, tracks and routes: every point.
  ASSERT_EQ(points.count(), 5);
  EXPECT_EQ(r.points, 5);
  EXPECT_EQ(r.createur, "Moi - a@b");
  EXPECT_DOUBLE_EQ(r.latitude_max, 46.5);
  // The largest latitude and smallest longitude: (0, (min + max) / 2).
  EXPECT_EQ(decrire(points.at(0)), "0,46|point:0,0 ");
  EXPECT_STREQ(dynamic_cast<Tforme_dessin*>(points.at(0))->elements->noeud(0)->relational_name, "Sommet");
  EXPECT_EQ(decrire(points.at(1)), "100000,50046|point:0,0 ");
  EXPECT_EQ(decrire(points.at(2)), "50000,50046|point:0,0 ");
  // A long comment keeps whole characters: 30 letters and an "é" would
  // have lost the "é"'s second byte to a cut at 31 bytes.
  TCalque long_nom("a");
  Lire_un_gpx("<wpt lat=\"1\" lon=\"2\"><cmt>" + std::string(30, 'a') + "\xC3\xA9t\xC3\xA9 suite</cmt>\n", "f.gpx",
              long_nom, [] { return true; });
  ASSERT_EQ(long_nom.count(), 1);
  EXPECT_EQ(std::string(dynamic_cast<Tforme_dessin*>(long_nom.at(0))->elements->noeud(0)->relational_name),
            std::string(30, 'a') + "\xC3\xA9");
  // Segments: one line per track segment and per route, the waypoints
  // their own; lines of one point stay points.
  TCalque segments("a");
  Lire_un_gpx(gpx, "f.gpx", segments, [] { return false; });
  ASSERT_EQ(segments.count(), 3);
  EXPECT_EQ(decrire(segments.at(0)), "0,46|point:0,0 line:100000,50000 ");
  EXPECT_EQ(decrire(segments.at(1)), "50000,50046|point:0,0 line:0,-50000 ");
  EXPECT_EQ(decrire(segments.at(2)), "0,50046|point:0,0 ");
}

// Every GPX file gives as many points as gpxpy reads (waypoints, route
// points and track points).
TEST_F(GeoLecture, GpxPointsAsGpxpyCountsThem) {
  REQUIRE_CHECKER(test_support::lancer({"/usr/bin/python3", "-c", "import gpxpy"}) == 0, "python3-gpxpy");
  const char* script =
      "import gpxpy,sys\n"
      "g=gpxpy.parse(open(sys.argv[1],encoding='utf-8-sig'))\n"
      "print(len(g.waypoints)+sum(len(r.points) for r in g.routes)+"
      "sum(len(s.points) for t in g.tracks for s in t.segments))\n";
  for (const std::string& f : test_support::corpus_folder("gpx")) {
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"/usr/bin/python3", "-c", script, f}, &sortie), 0) << f << sortie;
    TCalque c("a");
    const TResultat_gpx r = lecture_des_fichier_gpx(f, c, [] { return true; });
    EXPECT_EQ(r.points, std::stoi(sortie)) << f;
    EXPECT_EQ(c.count(), std::stoi(sortie)) << f;
  }
}

// The counts of xmllint (libxml2's XPath) beside the readers': GPX point
// tags, GML strokes of two points or more (the reference example's second
// such stroke has all its points at one place: a point on the path's
// origin is skipped, and so is the stroke), OSM nodes (equal where every
// node line is followed by its tags or a node of its own; the reader's
// rules otherwise keep fewer, never more).
TEST_F(GeoLecture, GeoFilesAsXmllintCountsThem) {
  REQUIRE_TOOL("xmllint");
  auto compter = [](const std::string& xpath, const std::string& f, std::int32_t& n) {
    std::string sortie;
    if (test_support::lancer({"xmllint", "--xpath", xpath, f}, &sortie) != 0) return false;
    n = std::stoi(sortie);
    return true;
  };
  for (const std::string& f : test_support::corpus_folder("gpx")) {
    std::int32_t n = -1;
    ASSERT_TRUE(compter("count(//*[local-name()='wpt' or local-name()='trkpt' or local-name()='rtept'])", f, n)) << f;
    TCalque c("a");
    EXPECT_EQ(lecture_des_fichier_gpx(f, c, [] { return true; }).points, n) << f;
  }
  for (const std::string& f : test_support::corpus_folder("gml")) {
    std::int32_t n = -1;
    ASSERT_TRUE(compter("count(//stroke[count(pt)>=2])", f, n)) << f;
    TCalque c("a");
    const std::int32_t confondus = f.find("gml_reference_example") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lecture_des_fichier_graffity_aime_elle(f, c).elements, n - confondus) << f;
  }
  for (const std::string& f : test_support::corpus_folder("osm")) {
    std::int32_t n = -1;
    TCalque c("a");
    TD_Liste_variable b;
    const TResultat_import r = lecture_Open_Street_Map(f, c, &b);
    if (!compter("count(//node)", f, n)) {
      EXPECT_FALSE(r.lu) << f;  // not XML: nothing read
      continue;
    }
    // Every node, but those past the 50,000th line.
    if (f.find("josm_boundaries") == std::string::npos) EXPECT_EQ(r.elements, n) << f;
    else EXPECT_LE(r.elements, n) << f;
  }
}

TEST_F(GeoLecture, GmlStrokesColoursAndTheExportReadBack) {
  TCalque c("a");
  Lire_un_gml("<gml><stroke><pt><x>5</x><y>5</y><z>0</z></pt></stroke>"
              "<stroke><r>255</r><g>255</g><b>255</b><pt><x>1.6</x><y>2</y><z>0</z></pt><pt><x>10</x><y>20</y><z>0</z></pt>"
              "<pt><x>1.6</x><y>2</y><z>0</z></pt></stroke></gml>",
              c);
  ASSERT_EQ(c.count(), 1);  // a stroke of one point adds nothing
  EXPECT_EQ(decrire(c.at(0)), "2,2|point:0,0 line:8,18 ");  // a point on the origin is skipped
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(c.at(0))->couleur_pinceau, 0u);  // white drawn black

  tcol_plan source;
  auto* f = new Tforme_dessin(1000, 2000);
  f->elements->insert(new ligneNode(500, 0));
  f->elements->insert(new ligneNode(500, 700));
  f->couleur_pinceau = 0x123456;
  f->calcul();
  source.calque(0)->metalist::insert(f);
  TMemoryStream flux;
  source.out_graphity_aime_elle("test", &flux);
  TCalque relu("a");
  const TResultat_import r =
      Lire_un_gml(std::string(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size())), relu);
  ASSERT_TRUE(r.lu) << r.message;
  // The export writes the points divided by the larger of the drawing
  // frame's right and bottom (0 to 1, as Graffiti files do): without a
  // screen in the file they come back at 20,000 twips for 1, one stroke of
  // the three points in its proportions and its colour.
  ASSERT_EQ(relu.count(), 1);
  EXPECT_EQ(decrire(relu.at(0)), "7390,14782|point:0,0 line:3696,0 line:3696,5174 ");
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(relu.at(0))->couleur_pinceau, 0x123456u);
}

// Every node, self-closing or holding its tags, on any line layout; east to
// the right and north up; a tag goes to its node (a way's or a relation's
// to the last node before them).
TEST_F(GeoLecture, OsmNodesTagsAndNames) {
  const std::string osm =
      "<osm>\n"
      "<node id=\"1\" lat=\"1.0\" lon=\"2.0\">\n"                      // line 1: a node
      "<tag k=\"ele\" v=\"120\"/>\n"                                   // its tags
      "<tag k=\"name\" v=\"Un nom bien plus long que trente-deux caracteres\"/>\n"
      "<node id=\"2\" lat=\"1.5\" lon=\"2.5\"/>\n"
      "<node id=\"3\" lat=\"9\" lon=\"9\"/>\n"
      "<way id=\"4\"><nd ref=\"3\"/><tag k=\"highway\" v=\"path\"/></way>\n"
      "</osm>\n";
  TCalque c("a");
  c.Ds_add_rectangle(0, 0, 10, 10, false);
  c.Ds_Add_ce_chemin();
  TD_Liste_variable b;
  const TResultat_import r = Lire_un_osm(osm, c, &b);
  EXPECT_EQ(r.elements, 3);
  ASSERT_EQ(c.count(), 4);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(c.at(0))->ses_variables->count(), 0);
  auto* noeud = dynamic_cast<Tforme_dessin*>(c.at(1));
  ASSERT_EQ(noeud->ses_variables->count(), 2);
  auto* v = dynamic_cast<Tvar_nom_qualite_numeric*>(noeud->ses_variables->at(0));
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v->qualite, "120");
  EXPECT_EQ(v->couleur, 0x0000FFu);
  EXPECT_EQ(std::string(noeud->name), std::string("Un nom bien plus long que trente").substr(0, 32));
  EXPECT_NE(dynamic_cast<Tvar_nom_qualite_libeler*>(noeud->ses_variables->at(1)), nullptr);
  EXPECT_NE(dynamic_cast<TD_Var_numerique*>(b.Chercher("ele")), nullptr);
  EXPECT_NE(dynamic_cast<TD_Var_libelle*>(b.Chercher("name")), nullptr);
  EXPECT_EQ(dynamic_cast<Tforme_dessin*>(c.at(3))->ses_variables->count(), 1);  // the way's tag
  // x = 1e6 x longitude, y = -1e6 x latitude, moved so that the
  // imported set starts at the origin.
  EXPECT_EQ(decrire(c.at(1)), "0,8000000|point:0,0 ");
  EXPECT_EQ(decrire(c.at(2)), "500000,7500000|point:0,0 ");
  EXPECT_EQ(decrire(c.at(3)), "7000000,0|point:0,0 ");
  EXPECT_STREQ(dynamic_cast<Tforme_dessin*>(c.at(2))->name, "Open street #4");
  EXPECT_STREQ(dynamic_cast<Tforme_dessin*>(c.at(3))->name, "Open street #5");

  // The same file on one line, and with each node's attributes on lines of
  // their own: the same nodes at the same places.
  for (const std::string& autre :
       {[&] {
          std::string t = osm;
          std::replace(t.begin(), t.end(), '\n', ' ');
          return t;
        }(),
        std::string("<osm>\n<node\n id='1'\n lat='1.0'\n lon='2.0'\n/>\n<node id='2' lon='2.5'\n  lat='1.5' />"
                    "<node id='3' lat='9' lon='9'></node></osm>")}) {
    TCalque d("a");
    ASSERT_EQ(Lire_un_osm(autre, d, nullptr).elements, 3) << autre;
    EXPECT_EQ(decrire(d.at(0)), "0,8000000|point:0,0 ") << autre;
    EXPECT_EQ(decrire(d.at(1)), "500000,7500000|point:0,0 ") << autre;
    EXPECT_EQ(decrire(d.at(2)), "7000000,0|point:0,0 ") << autre;
  }
}

// GDAL's OSM driver, asked for every node, finds the same nodes at the
// same places (relative to the set's corner) in each outside file.
TEST_F(GeoLecture, OsmNodesAgreeWithOgrinfo) {
  REQUIRE_TOOL("ogrinfo");
  const std::string ini_gdal = "/usr/share/gdal/osmconf.ini";
  REQUIRE_CHECKER(std::ifstream(ini_gdal).good(), "GDAL's osmconf.ini");
  test_support::TempFolder dossier;
  // GDAL's configuration with every node reported as a point.
  const std::string ini = dossier / "osmconf.ini";
  {
    std::string t = test_support::lire(ini_gdal);
    const auto p = t.find("#report_all_nodes=yes");
    ASSERT_NE(p, std::string::npos);
    t.erase(p, 1);
    std::ofstream(ini) << t;
  }
  for (const char* nom : {"osmium_waypoints_doublequote.osm", "gpsbabel_waypoints_singlequote.osm",
                          "osmtestdata_grid_all.osm", "osmtestdata_node_tags_empty.osm"}) {
    const std::string f = test_support::corpus_file(std::string("osm/") + nom);
    std::string sortie;
    ASSERT_EQ(test_support::run_program({"ogrinfo", "-ro", "-q", "-oo", "USE_CUSTOM_INDEXING=NO", f, "points"},
                                        {{"OSM_CONFIG_FILE", ini}}, 90, &sortie),
              0)
        << sortie;
    std::vector<std::pair<long long, long long>> attendus;
    for (std::size_t p = 0; (p = sortie.find("POINT (", p)) != std::string::npos;) {
      double lon = 0, lat = 0;
      std::istringstream(sortie.substr(p + 7, 60)) >> lon >> lat;
      attendus.emplace_back(std::llround(kTwips_par_degre_osm * lon), std::llround(-kTwips_par_degre_osm * lat));
      p += 7;
    }
    TCalque c("a");
    const TResultat_import r = lecture_Open_Street_Map(f, c, nullptr);
    ASSERT_EQ(r.elements, std::int32_t(attendus.size())) << nom;
    long long mx = LLONG_MAX, my = LLONG_MAX;
    for (const auto& [x, y] : attendus) mx = std::min(mx, x), my = std::min(my, y);
    std::vector<std::pair<long long, long long>> lus;
    for (std::int32_t i = 0; i < c.count(); ++i) {
      auto* s = dynamic_cast<Tforme_dessin*>(c.at(i));
      ASSERT_NE(s, nullptr);
      lus.emplace_back(s->x, s->y);
    }
    for (auto& [x, y] : attendus) x -= mx, y -= my;
    // Each node read matches one found, within a twip (the order of nodes
    // nearly in line is no matter).
    for (const auto& [x, y] : attendus) {
      const auto l = std::find_if(lus.begin(), lus.end(), [&](const auto& q) {
        return std::llabs(q.first - x) <= 1 && std::llabs(q.second - y) <= 1;
      });
      ASSERT_NE(l, lus.end()) << nom << " " << x << "," << y;
      lus.erase(l);
    }
  }
}

TEST_F(GeoLecture, OsmStopsAt50000Lines) {
  std::string osm;
  for (int i = 0; i < 50001; ++i) osm += "<x/>\n";
  osm += "<node id=\"1\" lat=\"1\" lon=\"2\">\n</node>\n";
  TCalque c("a");
  EXPECT_EQ(Lire_un_osm(osm, c, nullptr).elements, 0);
  // A node before the limit is drawn and the one after it is said left out;
  // a longer file whose last lines hold no node is read without a word.
  const std::string noeud = "<node id=\"1\" lat=\"1\" lon=\"2\"/>\n";
  TCalque d("a");
  const TResultat_import r = Lire_un_osm("<osm>\n" + noeud + osm + "</osm>\n", d, nullptr);
  EXPECT_EQ(r.elements, 1);
  EXPECT_EQ(r.message, kOsm_au_plafond);
  std::string sans_noeud = "<osm>\n" + noeud;
  for (int i = 0; i < 50001; ++i) sans_noeud += "<way id=\"2\"/>\n";
  TCalque e("a");
  const TResultat_import complet = Lire_un_osm(sans_noeud + "</osm>\n", e, nullptr);
  EXPECT_EQ(complet.elements, 1);
  EXPECT_EQ(complet.message, "");
}

// A name longer than the 32-byte field is cut between characters, never
// inside one: an accent that does not fit whole is left out.
TEST_F(GeoLecture, OsmNamesAreCutBetweenCharacters) {
  const std::string e_aigu = "\xC3\xA9";
  const struct {
    std::string nom, garde;
  } cas[] = {
      {std::string(31, 'a') + e_aigu, std::string(31, 'a')},                 // the accent straddles the last byte
      {std::string(30, 'a') + e_aigu + "b", std::string(30, 'a') + e_aigu},  // it ends on the last byte
      {std::string(29, 'a') + e_aigu + e_aigu, std::string(29, 'a') + e_aigu},
  };
  for (const auto& k : cas) {
    TCalque c("a");
    const std::string osm = "<osm>\n<node id=\"1\" lat=\"1\" lon=\"2\">\n<tag k=\"name\" v=\"" + k.nom + "\"/>\n</osm>\n";
    ASSERT_EQ(Lire_un_osm(osm, c, nullptr).elements, 1) << k.nom;
    EXPECT_EQ(std::string(dynamic_cast<Tforme_dessin*>(c.at(0))->name), k.garde) << k.nom;
  }
}

}  // namespace
