// Every outside file of each importer, whole, cut short and with bytes
// changed, and every input kept by the importers' fuzzing, read again under
// the sanitizers: no crash, no hang, a failure ends with its message, and
// the drawing keeps what it held before.

#include <gtest/gtest.h>

#include <algorithm>  // min
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/entrees_hostiles.h"
#include "fuzz/lecteurs_importes.h"
#include "io/u_lecture_hpgl.h"
#include "model/liste_variable.h"
#include "model/noeuds_chemin.h"
#include "io/u_lecture_xml.h"  // read_an_xml_file
#include "io/u_lecture_svg.h"  // lecture_inkscape_format_of_svg_with_an_xml_parseur
#include "model/tool_defaults.h"  // ppr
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

// A DXF file read by the window's opener, the nodes it drew and the names
// of the layers it made.
struct DxfLu {
  TResultat_dxf r;
  std::int64_t noeuds = 0;
  std::vector<std::string> calques;
};
DxfLu dxf_lu(const std::string& fichier) {
  tcol_plan plan;
  DxfLu l{ouvrir_un_dxf_seconde_methode(plan, fichier)};
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i) {
    l.noeuds += noeuds_de(*plan.calque(i));
    l.calques.push_back(plan.calque(i)->nom);
  }
  return l;
}

// Hostile inputs of every kind a reader meets (fuzz/entrees_hostiles.h),
// each made small: what they ask for past the budget of a reading is
// refused or cut down with a message, and what they cost follows the
// file's size (OSM keys looked up by hash, GML and SVG read as they are
// parsed). Their time and memory, each read in a process of its own:
// bench/lecteurs_hostiles.cpp, figures in docs/benchmarks.md.
TEST_F(LecteursImportes, HostileInputsStayWithinTheBudgetOfAReading) {
  test_support::TempFolder dossier("zizire-hostiles");
  namespace eh = entrees_hostiles;
  const std::string svgz = eh::svgz_de_130_mio();
  const std::string svgz_lu = eh::svgz_de_8_mio();
  const std::string doublant = eh::use_doublant_40_fois();
  const std::string chaine = eh::use_en_chaine_900();
  const std::string osm = eh::osm_de_cles(30000);
  const std::string fichier_dxf = dossier / "arcs.dxf";
  std::ofstream(fichier_dxf, std::ios::binary) << eh::dxf_de_renflements(10000);
  // Past the nodes of a reading: 180,000 bulged vertices (each a vertex and
  // two chords at least), 20,000 strokes of four points (each a shape).
  const std::string dxf_au_budget = dossier / "sommets.dxf";
  std::ofstream(dxf_au_budget, std::ios::binary) << eh::dxf_de_renflements(180000);
  // A plan of plain lines past the entities of a reading (each a shape, as
  // twelve nodes), and turned ellipses and a spline whose curves would make
  // more nodes than a reading generates.
  const std::string lignes = dossier / "lignes.dxf";
  std::ofstream(lignes, std::ios::binary) << eh::dxf_de_lignes(44000);
  const std::string ellipses = dossier / "ellipses.dxf";
  std::ofstream(ellipses, std::ios::binary) << eh::dxf_d_ellipses_tournees(5000);
  const std::string spline = dossier / "spline.dxf";
  std::ofstream(spline, std::ios::binary) << eh::dxf_de_spline(40000);
  const std::string gml_au_budget = dossier / "traits.gml";
  std::ofstream(gml_au_budget, std::ios::binary) << eh::gml_de_traits(20000);
  const std::string gml = eh::gml_de_traits(10000);
  std::string flate;
  ASSERT_TRUE(Lire_le_fichier_entier(std::string(ZIZIRE_TEST_DATA) + "/" + eh::kPageFlatePostscript, flate));
  const std::string cordes = eh::hpgl_de_cordes_minuscules();
  const std::string gpx = eh::gpx_de_points(100000);
  const std::string imbrique = eh::xml_imbrique(20000);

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
         const auto [r, n, calques] = dxf_lu(fichier_dxf);
         // The nodes made are held to the budget, the vertices aside.
         EXPECT_LE(n, kNoeuds_engendres_max + 10000);
         EXPECT_GT(n, kNoeuds_engendres_max / 2);
         c.metalist::insert(new Tforme_dessin(0, 0));  // counted below as the one shape read
         return TResultat_import{r.lu, r.message, r.elements};
       },
       true, "engendre plus de 262 144 nœuds (arcs, ellipses et splines)", 1},
      {"44 000 lignes DXF",
       [&](TCalque&, TD_Liste_variable&) {
         const auto [r, n, calques] = dxf_lu(lignes);
         // Every line up to the budget, each its shape; the entity past it
         // is not begun (it made a layer without a name, a line at 0,0).
         EXPECT_EQ(r.elements, kNoeuds_d_une_lecture_max / kNoeuds_d_une_entite_dxf);
         EXPECT_EQ(std::count(calques.begin(), calques.end(), std::string()), 0);
         return TResultat_import{r.lu, r.message, -1};
       },
       true, "lignes.dxf engendre plus de 524 288 nœuds (entités et sommets) : seul le début du fichier est lu", -1},
      {"5 000 ellipses tournées DXF",
       [&](TCalque&, TD_Liste_variable&) {
         const auto [r, n, calques] = dxf_lu(ellipses);
         // Every ellipse, in chords held to the generated nodes' budget.
         EXPECT_EQ(r.elements, 5000);
         EXPECT_LE(n, kNoeuds_engendres_max + 2 * 5000);
         EXPECT_GT(n, kNoeuds_engendres_max / 2);
         return TResultat_import{r.lu, r.message, -1};
       },
       true, "engendre plus de 262 144 nœuds (arcs, ellipses et splines)", -1},
      {"spline DXF de 40 000 points",
       [&](TCalque&, TD_Liste_variable&) {
         const auto [r, n, calques] = dxf_lu(spline);
         // Along its curve, in fewer chords a span.
         EXPECT_LE(n, kNoeuds_engendres_max + 2);
         EXPECT_GT(n, kNoeuds_engendres_max / 2);
         return TResultat_import{r.lu, r.message, r.elements};
       },
       true, "engendre plus de 262 144 nœuds (arcs, ellipses et splines)", 1},
      {"180 000 sommets renflés DXF",
       [&](TCalque& c, TD_Liste_variable&) {
         const auto [r, n, calques] = dxf_lu(dxf_au_budget);
         // The vertices read up to the budget are drawn, their arcs in
         // chords held to the generated nodes' budget.
         EXPECT_LE(n, kNoeuds_d_une_lecture_max / 3 * 2 + kNoeuds_engendres_max);
         EXPECT_GT(n, kNoeuds_d_une_lecture_max / 3);
         c.metalist::insert(new Tforme_dessin(0, 0));
         return TResultat_import{r.lu, r.message, r.elements};
       },
       true, "sommets.dxf engendre plus de 524 288 nœuds (entités et sommets) : seul le début du fichier est lu", 1},
      {"GML de 1,5 Mio", [&](TCalque& c, TD_Liste_variable&) { return Lire_un_gml(gml, c); }, true, "", 10000},
      {"GML de 20 000 traits",
       [&](TCalque& c, TD_Liste_variable&) {
         const TResultat_import r = lecture_des_fichier_graffity_aime_elle(gml_au_budget, c);
         // The strokes read before the budget, none after it.
         EXPECT_LE(noeuds_de(c), kNoeuds_d_une_lecture_max);
         EXPECT_GE(r.elements, kNoeuds_d_une_lecture_max / (kNoeuds_d_une_forme + 4));
         return TResultat_import{r.lu, r.message, -1};
       },
       true, "traits.gml engendre plus de 524 288 nœuds (traits et points) : seul le début du fichier est lu", -1},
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

// Growth files, many of one small thing, read as the window's openers read
// a file: each stops at the budget of a reading, keeps the shapes made
// before it (the drawing's own stays) and names the file in its message.
TEST_F(LecteursImportes, GrowthFilesStopAtTheBudgetNamingTheFile) {
  test_support::TempFolder dossier("zizire-croissances");
  namespace eh = entrees_hostiles;
  auto ecrire = [&](const std::string& nom, const std::string& contenu) {
    const std::string f = dossier / nom;
    std::ofstream(f, std::ios::binary) << contenu;
    return f;
  };
  auto postscript = [](const std::string& f, tcol_plan& p) -> TResultat_import {
    return lecture_adobe_illustrator(f, p, *p.calque(0));
  };
  struct Cas {
    std::string fichier;
    std::function<TResultat_import(const std::string&, tcol_plan&)> lire;
    const char* quoi;  // what the message says was too much
    // What the reading charged besides the shapes of the layer (the GPX
    // points gathered before they are drawn); -1: the shapes are not all in
    // the first layer.
    std::int64_t en_plus;
  };
  const std::string budget = " engendre plus de 524 288 nœuds (";
  const Cas cas[] = {
      {ecrire("arcs.plt", eh::hpgl_d_arcs(1000)),
       [](const std::string& f, tcol_plan& p) { return lecture_hpgl(f, *p.calque(0)); }, "tracés, arcs et cercles",
       0},
      {ecrire("cercles.plt", eh::hpgl_de_cercles(1000)),
       [](const std::string& f, tcol_plan& p) { return lecture_hpgl(f, *p.calque(0)); }, "tracés, arcs et cercles",
       0},
      {ecrire("rectangles.svg", eh::svg_de_rectangles(100000)),
       [](const std::string& f, tcol_plan& p) {
         return lecture_inkscape_format_of_svg_with_an_xml_parseur(f, *p.calque(0), nullptr, nullptr);
       },
       "formes, groupes et nœuds", 0},
      {ecrire("noeuds.osm", eh::osm_de_noeuds_sur_une_ligne(100000)),
       [](const std::string& f, tcol_plan& p) {
         TD_Liste_variable b;
         return lecture_Open_Street_Map(f, *p.calque(0), &b);
       },
       "nœuds et étiquettes", 0},
      {ecrire("balises.gpx", eh::gpx_de_balises(100000)),
       [](const std::string& f, tcol_plan& p) {
         const TResultat_gpx r = lecture_des_fichier_gpx(f, *p.calque(0), [] { return true; });
         return TResultat_import{r.lu, r.message, r.elements};
       },
       "points et lignes", 100000},
      {ecrire("paragraphes.dxf", eh::dxf_mtext_de_paragraphes(100000)),
       [](const std::string& f, tcol_plan& p) {
         const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(p, f);
         // One MTEXT, its paragraphs up to the budget each a text.
         std::int32_t textes = 0;
         for (std::int32_t i = 0; i < p.compte_tout_les_plans(); ++i) textes += p.calque(i)->count();
         EXPECT_GT(textes, 10000);
         EXPECT_LT(textes, 100000);
         return TResultat_import{r.lu, r.message, -1};
       },
       "entités et sommets", -1},
      {ecrire("chemins.eps", eh::eps_cairo_de_chemins(100000)), postscript, "tracés et nœuds", 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.fichier);
    tcol_plan plan;
    auto* avant = new Tforme_dessin(123, 456);
    plan.calque(0)->metalist::insert(avant);
    const std::int64_t noeuds_avant = noeuds_de(*plan.calque(0));
    const TResultat_import r = k.lire(k.fichier, plan);
    EXPECT_TRUE(r.lu);
    EXPECT_EQ(r.message, "Le fichier " + k.fichier + budget + k.quoi + ") : seul le début du fichier est lu");
    EXPECT_GE(plan.calque(0)->IndexOf(avant), 0);
    EXPECT_LE(noeuds_de(*plan.calque(0)) - noeuds_avant, kNoeuds_d_une_lecture_max);
    // The reading stopped at the budget, not before: the shapes made, each
    // counted with its nodes, fill it but for the last one refused.
    if (k.en_plus >= 0) {
      EXPECT_EQ(r.elements, plan.calque(0)->count() - 1);
      const std::int64_t noeuds = noeuds_de(*plan.calque(0)) - noeuds_avant;
      const std::int64_t depense = k.en_plus + noeuds + r.elements * kNoeuds_d_une_forme_faite;
      EXPECT_GT(depense, kNoeuds_d_une_lecture_max - 2 * (kNoeuds_d_une_forme_faite + 721));
      EXPECT_LE(depense, kNoeuds_d_une_lecture_max + r.elements + kNoeuds_d_une_forme_faite);
    }
  }
}

// Empty SVG groups make nothing, however many; one long comment is read
// in a time that follows its length, or refused past the longest token,
// the file named.
TEST_F(LecteursImportes, EmptyGroupsAndLongTokensOfCompressedSvg) {
  test_support::TempFolder dossier("zizire-svgz");
  namespace eh = entrees_hostiles;
  auto lire = [&](const std::string& nom, const std::string& contenu, tcol_plan& plan) {
    const std::string f = dossier / nom;
    std::ofstream(f, std::ios::binary) << contenu;
    return lecture_inkscape_format_of_svg_with_an_xml_parseur(f, *plan.calque(0), nullptr, nullptr);
  };
  {
    tcol_plan plan;
    const TResultat_import r = lire("groupes.svgz", eh::svgz_de_groupes_vides(1000000), plan);
    EXPECT_TRUE(r.lu);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.elements, 1);  // the rectangle after them, and no group
    EXPECT_EQ(plan.calque(0)->count(), 1);
    EXPECT_NE(dynamic_cast<Tforme_dessin*>(plan.calque(0)->at(0)), nullptr);
  }
  {
    tcol_plan plan;
    const TResultat_import r = lire("commentaire_8.svgz", eh::svgz_d_un_long_commentaire(8), plan);
    EXPECT_TRUE(r.lu) << r.message;
    EXPECT_EQ(r.elements, 1);
  }
  {
    tcol_plan plan;
    const std::string f = dossier / "commentaire_100.svgz";
    const TResultat_import r = lire("commentaire_100.svgz", eh::svgz_d_un_long_commentaire(100), plan);
    EXPECT_FALSE(r.lu);
    EXPECT_NE(r.message.find(f), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("longer than 16 MiB"), std::string::npos) << r.message;
    EXPECT_EQ(plan.calque(0)->count(), 0);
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

// A file's shapes keep their own fills whatever gradient the current
// attributes hold (the gradient dialog's "Appliquer" sets it, and every new
// element takes it): a tiger read after a parallel gradient came out in
// blue-white bands, from an SVG as from a DXF, an EPS or an Illustrator
// file. The attributes are as they were after the reading.
TEST_F(LecteursImportes, TheShapesOfAnOutsideFileDoNotTakeTheCurrentGradient) {
  const struct {
    const char* corpus;
    std::function<void(const std::string&, tcol_plan&)> lire;
  } cas[] = {
      {"svg/inkscape_tiger.svg",
       [](const std::string& f, tcol_plan& p) {
         lecture_inkscape_format_of_svg_with_an_xml_parseur(f, *p.calque(0), nullptr, nullptr);
       }},
      {"dxf/ezdxf_true_colors_r2018.dxf", [](const std::string& f, tcol_plan& p) { ouvrir_un_dxf_seconde_methode(p, f); }},
      {"dxf/ezdxf_text_alignments_r2004.dxf",
       [](const std::string& f, tcol_plan& p) { ouvrir_un_dxf_seconde_methode(p, f); }},
      {"ps/tiger.eps", [](const std::string& f, tcol_plan& p) { lecture_adobe_illustrator(f, p, *p.calque(0)); }},
      {"ps/plotutils_graph_ai5.ai",
       [](const std::string& f, tcol_plan& p) { lecture_adobe_illustrator(f, p, *p.calque(0)); }},
      // The tree of an XML file with its plain boxes.
      {"xml/et_Geotag_xml.xml",
       [](const std::string& f, tcol_plan& p) {
         TOptions_xml o;
         o.afficher_les_cases = true;
         o.cases_en_degrade = false;
         read_an_xml_file(f, p, o);
       }},
  };
  const Trec_degrader avant = ppr.Rec_degrader;
  struct Remettre {
    const Trec_degrader& r;
    ~Remettre() { ppr.Rec_degrader = r; }
  } remettre{avant};
  ppr.Rec_degrader = Trec_degrader{};
  ppr.Rec_degrader.rb_parallele = -1;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.corpus);
    tcol_plan plan;
    c.lire(test_support::corpus_file(c.corpus), plan);
    std::int32_t formes = 0, en_bandes = 0;
    std::function<void(metalist&)> compter = [&](metalist& l) {
      for (std::int32_t i = 0; i < l.count(); ++i) {
        auto* f = dynamic_cast<TForme*>(l.at(i));
        if (f == nullptr) continue;
        ++formes;
        if (f->degrader.degrader == degra_parallele) ++en_bandes;
        if (auto* g = dynamic_cast<tforme_groupe*>(f)) compter(*g->groupe);
      }
    };
    for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i) compter(*plan.calque(i));
    EXPECT_GT(formes, 0);
    EXPECT_EQ(en_bandes, 0) << "of " << formes;
    EXPECT_NE(ppr.Rec_degrader.rb_parallele, 0);
  }
}
