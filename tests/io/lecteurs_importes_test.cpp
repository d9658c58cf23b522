// Every outside file of each importer, whole, cut short and with bytes
// changed, and every input kept by the importers' fuzzing, read again under
// the sanitizers: no crash, no hang, a failure ends with its message, and
// the drawing keeps what it held before.

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>  // min
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/lecteurs_importes.h"
#include "io/u_lecture_hpgl.h"
#include "model/liste_variable.h"
#include "model/noeuds_chemin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "io/u_lecture_postscript.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using lecteurs_importes::Lecteur;
using LecteursImportes = document::DocumentTest;

struct Format {
  const char* dossier;  // of the corpus
  const char* cible;    // of the fuzzing
  Lecteur lecteur;
};
constexpr Format kFormats[] = {
    {"hpgl", "hpgl", Lecteur::hpgl}, {"dxf", "dxf", Lecteur::dxf},  {"ps", "postscript", Lecteur::postscript},
    {"svg", "svg", Lecteur::svg},    {"gpx", "gpx", Lecteur::gpx},  {"gml", "gml", Lecteur::gml},
    {"osm", "osm", Lecteur::osm},    {"xml", "xml_tree", Lecteur::xml_tree}, {"gif", "gif", Lecteur::gif},
};

std::vector<std::uint8_t> octets(const std::string& f) {
  std::string s;
  EXPECT_TRUE(Lire_le_fichier_entier(f, s)) << f;
  return {s.begin(), s.end()};
}

// Reads into a drawing holding one element beforehand, which must stay.
void lire_sans_dommage(Lecteur l, const std::vector<std::uint8_t>& d, const std::string& quoi) {
  tcol_plan plan;
  auto* avant = new Tforme_dessin(123, 456);
  plan.calque(0)->metalist::insert(avant);
  lecteurs_importes::lire(l, d.data(), d.size(), plan);
  ASSERT_GE(plan.calque(0)->IndexOf(avant), 0) << quoi;
  EXPECT_EQ(avant->x, 123) << quoi;
  EXPECT_EQ(avant->y, 456) << quoi;
}

TEST_F(LecteursImportes, DamagedCopiesOfEveryCorpusFile) {
  for (const Format& f : kFormats)
    for (const std::string& fichier : test_support::corpus_folder(f.dossier)) {
      const std::vector<std::uint8_t> d = octets(fichier);
      lire_sans_dommage(f.lecteur, d, fichier);
      // Cut at six places, and six bytes changed, the same on every run.
      for (int k = 1; k <= 6; ++k) {
        const std::size_t n = d.size() * std::size_t(k) / 7;
        lire_sans_dommage(f.lecteur, std::vector<std::uint8_t>(d.begin(), d.begin() + std::ptrdiff_t(n)),
                          fichier + " cut at " + std::to_string(n));
        std::vector<std::uint8_t> change = d;
        if (change.empty()) continue;
        const std::size_t p = (d.size() * std::size_t(2 * k - 1)) / 13 % change.size();
        change[p] = std::uint8_t(change[p] ^ (0x5A + k));
        lire_sans_dommage(f.lecteur, change, fichier + " changed at " + std::to_string(p));
      }
    }
}

TEST_F(LecteursImportes, FailuresCarryTheirMessage) {
  const std::string binaire = "AutoCAD Binary DXF\r\n\x1a";
  tcol_plan plan;
  EXPECT_EQ(lecteurs_importes::lire(Lecteur::dxf, reinterpret_cast<const std::uint8_t*>(binaire.data()), binaire.size(), plan),
            "Fichier DXF binaire : seuls les fichiers DXF en texte sont lus");
  // A decimal HPGL coordinate is a coordinate, not a failure.
  const std::string hpgl = "PD1.5,2;";
  EXPECT_EQ(lecteurs_importes::lire(Lecteur::hpgl, reinterpret_cast<const std::uint8_t*>(hpgl.data()), hpgl.size(), plan),
            "");
  const std::string gif = "GIF87a";
  EXPECT_EQ(lecteurs_importes::lire(Lecteur::gif, reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size(), plan),
            "Missing color table");
}

// A file cut short is never taken for the whole: read up to the cut with a
// message saying so, or refused with a message naming the cut. The cut
// copies are written to files and opened as the openers open them.
TEST_F(LecteursImportes, CutFilesSayTheyWereCut) {
  test_support::TempFolder dossier("zizire-coupes");
  auto coupe = [&](const std::string& corpus, std::size_t n, const std::string& nom) {
    std::string t;
    EXPECT_TRUE(Lire_le_fichier_entier(test_support::corpus_file(corpus), t));
    t.resize(std::min(n, t.size()));
    std::ofstream(dossier / nom, std::ios::binary) << t;
    return dossier / nom;
  };
  auto moitie = [&](const std::string& corpus, const std::string& nom) {
    std::string t;
    EXPECT_TRUE(Lire_le_fichier_entier(test_support::corpus_file(corpus), t));
    return coupe(corpus, t.size() / 2, nom);
  };
  // The HPGL file cut inside its first absolute move: "...PA0,1".
  std::string hp;
  ASSERT_TRUE(Lire_le_fichier_entier(test_support::corpus_file("hpgl/arcs.hp"), hp));
  const std::string hpgl = coupe("hpgl/arcs.hp", hp.find("PA0,100") + 5, "arcs.hp");
  const auto postscript = [](const std::string& f, tcol_plan& p) {
    const TResultat_postscript r = lecture_adobe_illustrator(f, p, *p.calque(0));
    return TResultat_import{r.lu, r.message, r.elements};
  };
  // A procedure left open, on a line of its own that ends with a word.
  std::string eps;
  ASSERT_TRUE(Lire_le_fichier_entier(test_support::corpus_file("ps/cairo_arcs.eps"), eps));
  const std::string procedure = coupe("ps/cairo_arcs.eps", eps.find(" bind def", eps.find("{")) , "p.eps");
  const std::string gpx_de_40 = dossier / "quarante.gpx";
  std::ofstream(gpx_de_40) << "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">";
  const struct {
    std::string fichier;
    std::function<TResultat_import(const std::string&, tcol_plan&)> lire;
    bool lu;  // something may be read before the cut
  } cas[] = {
      {moitie("gpx/cerknicko-jezero.gpx", "a.gpx"),
       [](const std::string& f, tcol_plan& p) {
         const TResultat_gpx r = lecture_des_fichier_gpx(f, *p.calque(0), [] { return true; });
         return TResultat_import{r.lu, r.message, r.elements};
       },
       true},
      {gpx_de_40,
       [](const std::string& f, tcol_plan& p) {
         const TResultat_gpx r = lecture_des_fichier_gpx(f, *p.calque(0), [] { return true; });
         return TResultat_import{r.lu, r.message, r.elements};
       },
       false},
      {moitie("osm/osmium_waypoints_doublequote.osm", "a.osm"),
       [](const std::string& f, tcol_plan& p) {
         TD_Liste_variable b;
         return lecture_Open_Street_Map(f, *p.calque(0), &b);
       },
       true},
      {moitie("dxf/ezdxf_ASCII_R12.dxf", "a.dxf"),
       [](const std::string& f, tcol_plan& p) {
         const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(p, f);
         return TResultat_import{r.lu, r.message, r.elements};
       },
       true},
      {hpgl, [](const std::string& f, tcol_plan& p) { return lecture_hpgl(f, *p.calque(0)); }, true},
      {moitie("ps/cairo_arcs.eps", "a.eps"), postscript, true},
      {moitie("ps/gs_ps2write_golfer.ps", "b.ps"), postscript, true},
      {procedure, postscript, false},
  };
  for (const auto& c : cas) {
    tcol_plan plan;
    const TResultat_import r = c.lire(c.fichier, plan);
    if (!c.lu) EXPECT_FALSE(r.lu) << c.fichier;
    if (r.lu)
      EXPECT_EQ(r.message.rfind("Le fichier " + c.fichier + " est coupé (", 0), 0u) << r.message;
    else
      EXPECT_NE(r.message.find("coupé"), std::string::npos) << r.message;
  }
  // The whole files say nothing of a cut.
  // PostScript has no length of its own: the files that end on a page's
  // end, a restore, a trailer or any other operator ("pdfmark"), without
  // "%%EOF", are whole too. A DXF file may carry bytes after its "0 EOF";
  // an HPGL file may end each instruction with its line rather than ";".
  const std::string dxf_remplie = [&] {
    std::string t;
    EXPECT_TRUE(Lire_le_fichier_entier(test_support::corpus_file("dxf/ezdxf_ASCII_R12.dxf"), t));
    t += std::string(300, '\0') + "\x1A";
    std::ofstream(dossier / "remplie.dxf", std::ios::binary) << t;
    return dossier / "remplie.dxf";
  }();
  const std::string hpgl_en_lignes = dossier / "lignes.plt";
  std::ofstream(hpgl_en_lignes) << "IN\nSP1\nPU0,0\nPD1000,0\nPD1000,1000\nPA0,0\n";
  for (const std::string& entier :
       {test_support::corpus_file("gpx/cerknicko-jezero.gpx"), test_support::corpus_file("hpgl/arcs.hp"), hpgl_en_lignes,
        dxf_remplie, test_support::corpus_file("ps/escher.ps"), test_support::corpus_file("ps/ridt91_logo.eps"),
        test_support::corpus_file("ps/gnuplot_zero_bb.eps"), test_support::corpus_file("ps/cairo_arcs.eps"),
        test_support::corpus_file("ps/tiger.eps"), test_support::corpus_file("ps/dos_eps_binary_header_photoshop.eps")}) {
    tcol_plan plan;
    const std::string genre = entier.substr(entier.rfind('.') + 1);
    std::string m;
    if (genre == "gpx") m = lecture_des_fichier_gpx(entier, *plan.calque(0), [] { return true; }).message;
    else if (genre == "hp" || genre == "plt") m = lecture_hpgl(entier, *plan.calque(0)).message;
    else if (genre == "dxf") m = ouvrir_un_dxf_seconde_methode(plan, entier).message;
    else m = postscript(entier, plan).message;
    EXPECT_EQ(m.find("coupé"), std::string::npos) << entier << ": " << m;
  }
}

// The nodes a layer holds, groups' members included.
std::int64_t noeuds_de(const TCalque& c) {
  std::function<std::int64_t(node*)> de = [&](node* n) -> std::int64_t {
    if (auto* f = dynamic_cast<Tforme_dessin*>(n)) return f->elements->count();
    std::int64_t t = 0;
    if (auto* g = dynamic_cast<tforme_groupe*>(n); g && g->groupe)
      for (std::int32_t i = 0; i < g->groupe->count(); ++i) t += de(g->groupe->at(i));
    return t;
  };
  std::int64_t t = 0;
  for (std::int32_t i = 0; i < c.count(); ++i) t += de(c.at(i));
  return t;
}

// `bloc` repeated `fois` times between `debut` and `fin`, deflated as a
// gzip member piece by piece (the whole text is never held).
std::string gzip_de(const std::string& debut, const std::string& bloc, std::int64_t fois, const std::string& fin) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  std::string sortie;
  char tampon[1 << 16];
  auto pousser = [&](const std::string& t, int mode) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(t.data()));
    z.avail_in = uInt(t.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      deflate(&z, mode);
      sortie.append(tampon, sizeof tampon - z.avail_out);
    } while (z.avail_out == 0);
  };
  pousser(debut, Z_NO_FLUSH);
  for (std::int64_t i = 0; i < fois; ++i) pousser(bloc, Z_NO_FLUSH);
  pousser(fin, Z_FINISH);
  deflateEnd(&z);
  return sortie;
}

// Hostile inputs of every kind a reader meets, each made small here: what
// they ask for past the budget of a reading is refused or cut down with a
// message, and what they cost follows the file's size (OSM keys looked up
// by hash, GML and SVG read as they are parsed). Figures of their costs:
// docs/importers.md.
TEST_F(LecteursImportes, HostileInputsStayWithinTheBudgetOfAReading) {
  test_support::TempFolder dossier("zizire-hostiles");
  // A 1 Mio block of empty groups repeated: 130 Mio of SVG from a
  // compressed file of some hundred kilobytes.
  const std::string bloc_svg = [] {
    std::string b;
    while (b.size() < (std::size_t(1) << 20)) b += "<g/>";
    return b;
  }();
  const std::string svgz = gzip_de("<svg xmlns='http://www.w3.org/2000/svg'>", bloc_svg, 130, "</svg>");
  // Within the budget: 8 Mio of comments around a path, parsed as inflated.
  const std::string commentaires = [] {
    std::string b;
    while (b.size() < (std::size_t(1) << 20)) b += "<!--commentaire-->";
    return b;
  }();
  const std::string svgz_lu = gzip_de("<svg xmlns='http://www.w3.org/2000/svg'>", commentaires, 8,
                                      "<path d='M0,0 L5,5'/></svg>");
  // A path of 50 nodes placed, through groups each using the one before
  // twice, 2^40 times.
  std::string doublant = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'><defs>"
                         "<path id='u0' d='M0,0";
  for (int i = 1; i < 50; ++i) doublant += " L" + std::to_string(i) + "," + std::to_string(i % 7);
  doublant += "'/>";
  for (int i = 1; i <= 40; ++i)
    doublant += "<g id='u" + std::to_string(i) + "'><use xlink:href='#u" + std::to_string(i - 1) +
                "'/><use xlink:href='#u" + std::to_string(i - 1) + "' x='3'/></g>";
  doublant += "</defs><use xlink:href='#u40'/></svg>";
  // A chain of 900 uses, each of the one before.
  std::string chaine = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
                       "<rect id='r0' width='10' height='10'/>";
  for (int i = 1; i <= 900; ++i)
    chaine += "<use id='r" + std::to_string(i) + "' xlink:href='#r" + std::to_string(i - 1) + "' x='1'/>";
  chaine += "</svg>";
  // 30,000 nodes, each with a tag of its own key.
  std::string osm = "<osm>\n";
  for (int i = 0; i < 30000; ++i)
    osm += "<node id='" + std::to_string(i) + "' lat='1." + std::to_string(i) + "' lon='2'><tag k='cle" +
           std::to_string(i) + "' v='x'/></node>\n";
  osm += "</osm>\n";
  // 10,000 half turns (bulge 1: 36 chords each at 5 degrees).
  std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n10000\n70\n0\n";
  for (int i = 0; i < 10000; ++i) dxf += "10\n" + std::to_string(i) + "\n20\n0\n42\n1\n";
  dxf += "0\nENDSEC\n0\nEOF\n";
  const std::string fichier_dxf = dossier / "arcs.dxf";
  std::ofstream(fichier_dxf, std::ios::binary) << dxf;
  // 10,000 strokes of 4 points: 1.5 Mio of GML.
  std::string gml = "<gml><tag><drawing>";
  for (int i = 0; i < 10000; ++i) {
    gml += "<stroke>";
    for (int k = 0; k < 4; ++k)
      gml += "<pt><x>" + std::to_string(100 * k + i % 50) + "</x><y>" + std::to_string(7 * k) + "</y><t>0</t></pt>";
    gml += "</stroke>";
  }
  gml += "</drawing></tag></gml>";

  // A Ghostscript page whose Flate stream inflates to 64 Mio of comments.
  std::string flate;
  ASSERT_TRUE(Lire_le_fichier_entier(std::string(ZIZIRE_TEST_DATA) + "/fuzz/postscript/hostile_ghostscript_flate_bomb.ps",
                                     flate));
  // HPGL arcs and circles of any size drawn in chords of a millionth of a
  // degree.
  const std::string cordes = "IN;SP1;PA0,0;PD;AA100,100,3600000000,0.00001;CI1e9,0.000001;AA0,0,-3.6e9,1e-9;PU;"
                             "PA0,0;PD;PA500,500;PU;";
  // 100,000 track points (3.6 Mio of GPX).
  std::string gpx = "<gpx><trk><trkseg>";
  for (int i = 0; i < 100000; ++i)
    gpx += "<trkpt lat='45." + std::to_string(i) + "' lon='6." + std::to_string(i % 977) + "'/>";
  gpx += "</trkseg></trk></gpx>";
  // 20,000 nested tags.
  std::string imbrique;
  for (int i = 0; i < 20000; ++i) imbrique += "<a>";
  for (int i = 0; i < 20000; ++i) imbrique += "</a>";

  struct Cas {
    const char* nom;
    std::function<TResultat_import(TCalque&, TD_Liste_variable&)> lire;
    bool lu;
    const char* message;    // part of the message; "" for none
    std::int64_t elements;  // -1: any
  };
  const Cas cas[] = {
      {"svgz de 130 Mio",
       [&](TCalque& c, TD_Liste_variable&) { return Lire_un_svg(svgz, c, nullptr, nullptr); },
       false, "Mio une fois décompressé", 0},
      {"svgz de 8 Mio",
       [&](TCalque& c, TD_Liste_variable&) { return Lire_un_svg(svgz_lu, c, nullptr, nullptr); }, true, "", 1},
      {"use doublant 40 fois",
       [&](TCalque& c, TD_Liste_variable&) { return Lire_un_svg(doublant, c, nullptr, nullptr); }, false,
       "de copies (\"use\")", 0},
      {"900 use en chaine", [&](TCalque& c, TD_Liste_variable&) { return Lire_un_svg(chaine, c, nullptr, nullptr); },
       true, "", 901},
      {"30 000 clés OSM", [&](TCalque& c, TD_Liste_variable& b) { return Lire_un_osm(osm, c, &b); }, true, "", 30000},
      {"10 000 renflements DXF",
       [&](TCalque& c, TD_Liste_variable&) {
         tcol_plan plan;
         const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(plan, fichier_dxf);
         // The nodes made are held to the budget, the vertices aside.
         std::int64_t n = 0;
         for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i) n += noeuds_de(*plan.calque(i));
         EXPECT_LE(n, kNoeuds_engendres_max + 10000);
         EXPECT_GT(n, kNoeuds_engendres_max / 2);
         c.metalist::insert(new Tforme_dessin(0, 0));  // counted below as the one shape read
         return TResultat_import{r.lu, r.message, r.elements};
       },
       true, "engendre plus de 262 144 nœuds (arcs des polylignes)", 1},
      {"GML de 1,5 Mio", [&](TCalque& c, TD_Liste_variable&) { return Lire_un_gml(gml, c); }, true, "", 10000},
      {"page Flate PostScript de 64 Mio",
       [&](TCalque& c, TD_Liste_variable&) -> TResultat_import {
         tcol_plan plan;
         return Lire_un_postscript(flate, plan, c);
       },
       false, "aucun tracé reconnu", 0},
      {"arcs HPGL de cordes minuscules",
       [&](TCalque& c, TD_Liste_variable&) {
         std::int32_t n = 0;
         c.Lecture_d_un_fichier_hpgl(cordes, n);
         // Each arc or circle in chords of a few degrees at most.
         EXPECT_LE(noeuds_de(c), 20000);
         return TResultat_import{true, "", c.count()};
       },
       true, "", 4},
      {"GPX de 100 000 points",
       [&](TCalque& c, TD_Liste_variable&) -> TResultat_import {
         return Lire_un_gpx(gpx, "points.gpx", c, [] { return false; });
       },
       true, "", 1},
      {"XML de 20 000 balises imbriquées",
       [&](TCalque& c, TD_Liste_variable&) {
         tcol_plan plan;
         TOptions_xml o;
         TResultat_import r = Dessiner_l_arbre_xml(imbrique, plan, o);
         r.elements = plan.calque(0)->count();
         (void)c;
         return r;
       },
       true, "Seuls les 5000 premiers nœuds de l'arbre sont dessinés", -1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TCalque c("hostile");
    TD_Liste_variable b;
    const TResultat_import r = k.lire(c, b);
    EXPECT_EQ(r.lu, k.lu) << r.message;
    if (*k.message) EXPECT_NE(r.message.find(k.message), std::string::npos) << r.message;
    else EXPECT_EQ(r.message, "");
    if (k.elements >= 0) EXPECT_EQ(r.elements, k.elements);
    if (std::string(k.nom).find("OSM") != std::string::npos) EXPECT_EQ(b.count(), 30000);
  }
}

// What the fuzzing kept (tests/data/fuzz/<target>/).
TEST_F(LecteursImportes, KeptFuzzInputs) {
  for (const Format& f : kFormats) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::string(ZIZIRE_TEST_DATA) + "/fuzz/" + f.cible, ec))
      if (e.is_regular_file()) lire_sans_dommage(f.lecteur, octets(e.path().string()), e.path().string());
  }
}

}  // namespace
