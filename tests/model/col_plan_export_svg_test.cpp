// The drawing as SVG: the frame byte for byte (prologue, root, one group
// or one per layer, names escaped), the file accepted by xmllint and
// rsvg-convert, and rsvg's picture of it matching the program's own
// render of the drawing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>  // setrlimit
#include <unistd.h>

#include <algorithm>  // sort
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "col_plan_fixture.h"
#include "model/export_options.h"   // rec_svg
#include "model/inkscape_stream.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "model/wformes2.h"       // tforme_groupe
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage
#include "platform/base/surface.h"
#include "platform/codecs/png_file.h"
#include "platform/system/error_text.h"
#include "platform/win/dialogs.h"  // IDOK
#include "platform/win/modal_loop.h"
#include "platform/win/win.h"  // PostMessageA
#include "platform/vcl/exceptions.h"  // EWriteError
#include "platform/win/test_api.h"
#include "support/canvas.h"
#include "support/checkers.h"
#include "support/checks.h"
#include "support/fenetres.h"  // textes_des_enfants
#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using namespace document;

// A point-array element that writes its arrays in SVG, as the path and text
// shapes do (the plain point-array shape writes only its hatching).
class CarreSvg : public tforme_tab {
 public:
  using tforme_tab::tforme_tab;
  void save_inkscape_svg(TInkscapeStream* s) override {
    TForme::save_inkscape_svg(s);
    listtabpt->save_inkscape(s, brush1.lbColor, couleur_pinceau, epaisseur, transparent, style_line, name,
                             pen_terminated_style, transparence_ligne);
  }
};

CarreSvg* carre_svg(std::int32_t x, std::int32_t y, std::int32_t c, std::uint32_t fond) {
  return document::carre<CarreSvg>(x, y, c, fond);
}

std::string npm() {
  if (const char* d = std::getenv("ZIZIRE_NPM_DIR")) return std::string(d) + "/node_modules";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "/root") + "/.cache/zizire-checkers/node_modules";
}

class SvgExport : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    platform::use_headless_backend();
    svg_ = rec_svg;
    page_ = Rec_Taille_doc_partage.taille_ecran;
    Rec_Taille_doc_partage.taille_ecran = T2DPOINT{1440, 720};
  }
  void TearDown() override {
    rec_svg = svg_;
    Rec_Taille_doc_partage.taille_ecran = page_;
    DocumentTest::TearDown();
  }
  std::string exporter(tcol_plan& d, bool par_calque) {
    rec_svg.exporter_tous_les_calques = par_calque ? -1 : 0;
    const std::string f = dossier_ / "dessin.svg";
    d.save_inkscape(nullptr, f, nullptr, false);
    return test_support::lire(f);
  }
  test_support::TempFolder dossier_{"svg-export"};
  T_record_svg svg_;
  T2DPOINT page_;
};

std::string tete(const std::string& fichier) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
         "<!-- Created with Zorid Rozo (https://zizire.org) -->\r\n"
         "<!-- file is " + fichier + ", date is 14_Mars_2026_-_09:05:07 -->\r\n"
         "<svg\r\n"
         "\txmlns:dc=\"http://purl.org/dc/elements/1.1/\"\r\n"
         "\txmlns:cc=\"http://creativecommons.org/ns#\"\r\n"
         "\txmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"\r\n"
         "\txmlns:svg=\"http://www.w3.org/2000/svg\"\r\n"
         "\txmlns=\"http://www.w3.org/2000/svg\"\r\n"
         "\txmlns:xlink=\"http://www.w3.org/1999/xlink\"\r\n"
         "\txmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"\r\n"
         "\txmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"\r\n"
         "\txmlns:orveldraw=\"https://zizire.org/namespace\"\r\n"
         "\twidth=\"254px\"\r\n"
         "\theight=\"127px\"\r\n"
         "\tid=\"svg2\"\r\n"
         "\tversion=\"1.1\"\r\n"
         "\tinkscape:version=\"0.46\"\r\n"
         "\torveldraw:version=\"13.00\"\r\n"
         "\tinkscape:output_extension=\"org.inkscape.output.svg.inkscape\">\r\n";
}

std::string groupe(int n, const std::string& nom) {
  return "<g inkscape:groupmode=\"layer\"\r\n\tid=\"layer" + std::to_string(n) + "\"\r\n\tinkscape:label=\"" + nom +
         "\">\r\n";
}

// A hidden layer's group is not displayed.
std::string groupe_cache(int n, const std::string& nom) {
  return "<g inkscape:groupmode=\"layer\"\r\n\tid=\"layer" + std::to_string(n) +
         "\"\r\n\tstyle=\"display:none\"\r\n\tinkscape:label=\"" + nom + "\">\r\n";
}

// Layer labels take plain letters for accented ones and "_" for blanks, as
// the program has always written them.
// Three layers without elements: the frame alone.
std::unique_ptr<tcol_plan> trois_calques_vides() {
  auto d = std::make_unique<tcol_plan>();
  d->calque(0)->nom = "Fond";
  d->list_calque->Add(new TCalque("Dé & <b>"));
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  d->list_calque->Add(cache);
  return d;
}

TEST_F(SvgExport, FrameHasOneUniqueGroupOrOneGroupPerLayerWithEscapedNames) {
  auto d = trois_calques_vides();
  const std::string f = dossier_ / "dessin.svg";
  EXPECT_EQ(exporter(*d, false), tete(f) + groupe(1, "Unique") + "</g>\r\n</svg>\r\n");
  EXPECT_EQ(exporter(*d, true), tete(f) + groupe(0, "Fond") + "</g>\r\n" + groupe(1, "De_&amp;_&lt;b&gt;") +
                                    "</g>\r\n" +
                                    groupe_cache(2, "Cache") + "</g>\r\n</svg>\r\n");
}

TEST_F(SvgExport, APathWithTwoDashesStaysAWellFormedComment) {
  REQUIRE_TOOL("xmllint");
  test_support::TempFolder tirets{"svg--export"};
  auto d = trois_calques_vides();
  const std::string f = tirets / "a--b-.svg";
  d->save_inkscape(nullptr, f, nullptr, false);
  EXPECT_NE(test_support::lire(f).find("/a- -b-.svg, date"), std::string::npos);
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", f}, &sortie), 0) << sortie;
}

// Texts, font names and element names holding every character that means
// something in XML, a script tag above all: the file stays well formed and
// holds no element the drawing did not make.
TEST_F(SvgExport, HostileTextsAndNamesStayText) {
  REQUIRE_TOOL("xmllint");
  struct Cas {
    const char* texte;
    const char* police;
  };
  const Cas cas[] = {
      {"a < b > c", "Arial"},
      {"Tom & Jerry &amp;", "Times;fill:red"},
      {"dit \"oui\" et 'non'", "Arial\"><script>alert(2)</script>"},
      {"<script>alert(1)</script>", "Courier New"},
      {"]]> \x01 bip", "<b>"},
  };
  auto d = std::make_unique<tcol_plan>();
  auto* g = new tforme_groupe(0, 0, 100, 100);
  g->set_name("<script>g</script>\"'&");
  d->calque(0)->metalist::insert(g);
  std::int32_t y = 300;
  for (const Cas& c : cas) {
    auto* t = new tforme_ligne(100, y, 0, c.texte, c.police, 12, false, false, false, false, 0);
    t->set_name("<script>n</script>\"&");
    d->calque(0)->metalist::insert(t);
    y += 300;
  }
  d->calque(0)->nom = "<script>calque</script>";
  rec_svg.exporter_aussi_les_groupes = 1;
  for (const bool par_calque : {false, true}) {
    const std::string svg = exporter(*d, par_calque);
    const std::string f = dossier_ / "dessin.svg";
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", f}, &sortie), 0) << sortie << svg;
    ASSERT_EQ(test_support::lancer({"xmllint", "--nonet", "--xpath",
                                    "concat(count(//*[local-name()='script']), ' ', count(//*[local-name()='text']), "
                                    "' ', count(//*[local-name()='b']))",
                                    f},
                                   &sortie),
              0)
        << sortie;
    EXPECT_EQ(sortie.substr(0, sortie.find_first_of("\r\n")), "0 5 0") << svg;
    // Each text comes back as the drawing holds it (apostrophes excepted,
    // which this export writes as an acute accent).
    EXPECT_EQ(test_support::lancer({"xmllint", "--nonet", "--xpath", "string(//*[local-name()='text'][4])", f},
                                   &sortie),
              0);
    EXPECT_EQ(sortie.substr(0, sortie.find_first_of("\r\n")), "<script>alert(1)</script>");
    EXPECT_NE(svg.find("font-family:Timesfillred"), std::string::npos) << svg;
  }
}

TEST_F(SvgExport, AFileThatCannotBeCreatedIsReportedInABoxAndWritesNothing) {
  auto d = trois_calques_vides();
  platform::clear_modal_failures();
  platform::script_answer(platform::ScriptedAnswer::button(1));
  EXPECT_NO_THROW(d->save_inkscape(nullptr, dossier_ / "absent/dessin.svg", nullptr, false));
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);  // the box was shown and closed
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_TRUE(test_support::lire(dossier_ / "absent/dessin.svg").empty());
}

// A full disk (here a file-size limit, whose signal the program ignores)
// half-way through the export, and a target that cannot be replaced (a
// folder): a box names the file and the system's reason, the previous
// file stays as it was and no temporary file is left beside it.
TEST_F(SvgExport, AFailedWriteIsReportedAndKeepsThePreviousFile) {
  auto d = std::make_unique<tcol_plan>();
  for (int i = 0; i < 400; ++i) d->calque(0)->metalist::insert(carre_svg(10 * i, 10, 300, RGB(60, 90, 220)));
  const std::string f = dossier_ / "dessin.svg";
  std::ofstream(f) << "ancien";
  std::filesystem::create_directory(dossier_ / "dossier.svg");
  struct Cas {
    std::string cible;
    int erreur;
    bool limite;
  };
  for (const Cas& c : {Cas{f, EFBIG, true}, Cas{dossier_ / "dossier.svg", EISDIR, false}}) {
    std::string texte;
    platform::clear_modal_failures();
    platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
      texte = test_support::textes_des_enfants(boite, " ");
      PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
    }));
    struct rlimit avant {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
    struct rlimit petite = avant;
    petite.rlim_cur = 20000;
    const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
    if (c.limite) ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    d->save_inkscape(nullptr, c.cible, nullptr, false);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signal_avant);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << c.cible;
    EXPECT_NE(texte.find(c.cible), std::string::npos) << texte;
    EXPECT_NE(texte.find(platform::error_text(c.erreur)), std::string::npos) << texte;
  }
  EXPECT_EQ(test_support::lire(f), "ancien");
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier_.path())) noms.push_back(e.path().filename());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"dessin.svg", "dossier.svg"}));
}

// Blue, then an orange outline layer and a hidden green one: rsvg draws
// every layer's elements (the SVG has no hidden layers), so the scene here
// keeps its hidden layer empty of overlap and compares the visible part.
std::unique_ptr<tcol_plan> scene_svg() {
  auto d = std::make_unique<tcol_plan>();
  d->calque(0)->nom = "Fond & <bleu>";
  d->calque(0)->metalist::insert(carre_svg(100, 100, 600, RGB(60, 90, 220)));
  auto* second = new TCalque("Orangé");
  // Within the page: a drawing beyond it widens the SVG's frame.
  second->metalist::insert(carre_svg(400, 100, 600, RGB(250, 150, 30)));
  d->list_calque->Add(second);
  return d;
}

TEST_F(SvgExport, OutsideReadersAcceptItAndRsvgDrawsWhatTheProgramPaints) {
  REQUIRE_TOOL("xmllint");
  REQUIRE_TOOL("rsvg-convert");
  auto d = scene_svg();
  for (bool par_calque : {false, true}) {
    exporter(*d, par_calque);
    const std::string f = dossier_ / "dessin.svg";
    std::string sortie;
    EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", f}, &sortie), 0) << sortie;
    // One pixel per twip: the page of 1440 x 720 twips is 254 x 127 units.
    const std::string png = dossier_ / "rsvg.png";
    ASSERT_EQ(test_support::lancer({"rsvg-convert", "-b", "white", "-w", "1440", "-h", "720", "-o", png, f}, &sortie), 0)
        << sortie;
    platform::Surface lu;
    ASSERT_TRUE(platform::read_png(png, lu));
    ASSERT_EQ(lu.width, 1440);
    ASSERT_EQ(lu.height, 720);

    test_support::ToileOptions o;
    o.gdiplus = test_support::ToileOptions::GdiPlus::lisse;
    test_support::Toile toile(1440, 720, o);
    TRect clip{0, 0, 1440, 720};
    d->rozo(nullptr, toile.dc(), toile.g(), &clip, 1.0f, nullptr);
    // The fills agree; the one-twip outlines are antialiased differently
    // (rsvg strokes 0.18 units, about a pixel, on the exact edge): at most
    // 2 % of the pixels differ, by any amount.
    const test_support::GoldenDiff diff = test_support::compare_pixels(toile.surface(), lu);
    EXPECT_LE(diff.pixels, 1440 * 720 * 2 / 100) << "max " << diff.worst;
    // resvg, the strict renderer, reads it too.
    REQUIRE_TOOL("node");
    REQUIRE_CHECKER(std::filesystem::exists(npm() + "/@resvg/resvg-js"), "@resvg/resvg-js (scripts/deps.sh --checkers)");
    EXPECT_EQ(test_support::run_program({"node", std::string(ZIZIRE_SOURCE_DIR) + "/tests/data/checkers/resvg.js", f,
                                         dossier_ / "resvg.png"},
                                        {{"NODE_PATH", npm()}}, 120, &sortie),
              0)
        << sortie;
    // Inside each square and outside everything the colours are exact.
    auto at = [&](int x, int y) { return lu.get(x, y); };
    EXPECT_EQ(at(300, 200), 0x3C5ADCu);   // blue, RGB(60, 90, 220)
    EXPECT_EQ(at(800, 700 - 100), 0xFA961Eu);  // orange on top
    EXPECT_EQ(at(1300, 50), 0xFFFFFFu);
  }
}

}  // namespace

namespace {

// The pen and the fill keep their own transparency in the SVG, as the
// window paints them: a path with a fully transparent fill and an opaque
// pen (the spiral's default) was written with opacity 0, invisible.
TEST_F(SvgExport, ThePenAndTheFillKeepTheirOwnTransparency) {
  struct Cas {
    const char* nom;
    std::uint8_t fond, trait;
    bool fermer, courbe;
    const char* style;
  };
  const Cas cas[] = {
      {"ouvert", 0, 255, false, false, ";stroke-opacity:1\""},
      {"ferme", 128, 64, true, false, ";stroke-opacity:0.250980392156863;fill-opacity:0.501960784313725"},
      {"courbe", 255, 0, true, true, ";stroke-opacity:0;fill-opacity:1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    tcol_plan d;
    auto* p = new Tforme_dessin(0, 0);
    if (c.courbe) {
      p->elements->add_Bezier(500, -500);
      p->elements->add_Bezier(1000, -500);
      p->elements->add_Bezier(1000, 0);
    } else {
      p->elements->add_ligne(1000, 0);
      p->elements->add_ligne(1000, 500);
    }
    if (c.fermer) p->elements->add_poly();
    std::snprintf(p->name, sizeof p->name, "%s", c.nom);
    p->avec_remplissage = true;  // a filled path
    p->transparent = c.fond;
    p->transparence_ligne = c.trait;
    p->calcul();
    d.calque(0)->metalist::insert(p);
    const std::string svg = exporter(d, false);
    const auto at = svg.find("id=\"" + std::string(c.nom) + "\"");
    ASSERT_NE(at, std::string::npos) << svg;
    const auto debut = svg.rfind("<path", at);
    ASSERT_NE(debut, std::string::npos) << svg;
    const std::string element = svg.substr(debut, at - debut);
    EXPECT_NE(element.find(c.style), std::string::npos) << element;
    EXPECT_EQ(element.find(";opacity:"), std::string::npos) << element;
  }
}

// The coordinate axes are in the SVG as the window shows them: the two
// axes in the fill colour, the ticks and arrow heads in the pen colour,
// 41 labels; rsvg draws the horizontal axis where it lies.
TEST_F(SvgExport, TheAxesAreWrittenWithTheirTicksAndLabels) {
  REQUIRE_TOOL("rsvg-convert");
  tcol_plan d;
  auto* axes = new tforme_axe_repere(2880, 2880);
  axes->brush1.lbColor = 0x0000FF;
  axes->couleur_pinceau = 0x00FF00;
  axes->transparent = 255;
  d.calque(0)->metalist::insert(axes);
  const std::string svg = exporter(d, false);
  std::size_t textes = 0;
  for (auto at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) ++textes;
  EXPECT_EQ(textes, 41u);
  EXPECT_NE(svg.find("stroke:#FF0000"), std::string::npos) << "the axes in the fill colour";
  EXPECT_NE(svg.find("stroke:#00FF00"), std::string::npos) << "the ticks in the pen colour";
  EXPECT_NE(svg.find(">-10</text>"), std::string::npos);
  const std::string png = dossier_ / "axes.png";
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"rsvg-convert", "-b", "white", "-o", png, dossier_ / "dessin.svg"}, &sortie), 0)
      << sortie;
  platform::Surface rendu;
  ASSERT_TRUE(platform::read_png(png, rendu));
  // The SVG's frame starts at the drawing's frame: the axes' left end.
  int rouges = 0;
  for (int x = 0; x < rendu.width; ++x)
    for (int y = 0; y < rendu.height; ++y) {
      const std::uint32_t p = rendu.get(x, y);
      if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80) ++rouges;
    }
  EXPECT_GT(rouges, 100) << "rsvg draws the red axes";
}

// The SVG stream gathers the writer's small pieces into blocks: the file
// gets every byte in order, the position counts what is gathered, and a
// write the system refuses still raises the stream's write error.
TEST(FluxSvg, GathersThePiecesInOrderAndTellsAWriteRefused) {
  test_support::TempFolder dossier;
  const std::string chemin = dossier.path() + "/flux.svg";
  std::string attendu;
  {
    TInkscapeStream flux(chemin);
    for (const std::string& morceau : {std::string("<svg>"), std::string(70000, 'b'), std::string("x=\"1\"")}) {
      flux.Ecrire(morceau);
      attendu += morceau;
    }
    for (int i = 0; i < 20000; ++i) {
      flux.Ecrire("c");
      attendu += "c";
    }
    EXPECT_EQ(flux.Seek(0, soCurrent), std::int64_t(attendu.size()));
    flux.Ecrire("</svg>");
    attendu += "</svg>";
    flux.Vider();
  }
  std::ifstream lu(chemin, std::ios::binary);
  std::stringstream contenu;
  contenu << lu.rdbuf();
  EXPECT_EQ(contenu.str(), attendu);

  TInkscapeStream refuse(dossier.path() + "/refuse.svg");
  refuse.Ecrire("<svg/>");
  // The file's descriptor now reads only: the system refuses the block.
  const int lecture = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(lecture, 0);
  ASSERT_GE(::dup2(lecture, refuse.Handle()), 0);
  ::close(lecture);
  EXPECT_THROW(refuse.Vider(), EWriteError);
}

}  // namespace
