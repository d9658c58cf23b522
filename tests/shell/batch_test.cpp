// The batch modes: the command line, and the real program converting
// drawings written by the program's own writers, as child processes with
// settings of their own, checked by outside tools (xmllint, rsvg-convert,
// jpeginfo, exiftool, qpdf, pdftoppm); every failure with its status, its
// one stderr line, no output and no temporary file left.

#include "shell/batch.h"

#include <dlfcn.h>  // dlopen: the display library left unloaded
#include <gtest/gtest.h>
#include <unistd.h>  // geteuid

#include <algorithm>   // count
#include <cerrno>      // EISDIR, EFBIG, EACCES
#include <cmath>       // lround
#include <cstdio>      // sscanf
#include <cstdlib>     // setenv
#include <cstring>     // strlen
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
#include "foundation/taille_doc_state.h"     // Rec_Taille_doc_partage
#include "model/col_plan.h"
#include "model/col_plan_jpeg.h"          // Taille_du_bitmap_du_dessin
#include "model/lecture_ato_state.h"      // the "Champ" lines
#include "model/style_champs.h"          // champs_de_style
#include "foundation/entier_borne.h"     // kCoordonnee_lue_max
#include "model/font_ob2.h"               // elementlist
#include "model/tforme_dessin.h"          // Tforme_dessin
#include "model/tforme_textes.h"          // tforme_ligne, tforme_axe_repere
#include "model/style_fixe.h"             // kLigne_du_style_fixe
#include "io/elements_fixture.h"          // chemin_complet, sans_les_champs_du_style
#include "model/wformes2.h"               // tforme_groupe
#include "platform/base/picture_size.h"   // kMaxPixels
#include "platform/base/surface.h"
#include "platform/codecs/jpeg.h"         // TJPEGImage
#include "platform/codecs/png_file.h"     // read_png
#include "foundation/uregedit.h"              // RegGetPrivateProfileInt
#include "platform/system/error_text.h"   // error_text
#include "platform/system/paths.h"        // to_windows_path
#include "platform/system/registry.h"     // registry_reset
#include "platform/vcl/graphics.h"        // TBitmap
#include "platform/vcl/printers.h"        // save_printer
#include "platform/vcl/streams.h"         // TMemoryStream
#include "shell/app_zizire.h"              // shell_startup
#include "shell_fixture.h"                // rectangle_plein
#include "support/checkers.h"             // lancer, lire
#include "support/checks.h"               // REQUIRE_TOOL
#include "support/rendus_compares.h"      // part_commune
#include "support/child_process.h"        // run_program
#include "support/temp_folder.h"          // TempFolder
#include "platform/win/hooks.h"          // add_destroy_listener
#include "platform/win/test_api.h"       // use_headless_backend
#include "platform/win/win.h"            // EnumWindows
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace fs = std::filesystem;

namespace {

using shelltest::rectangle_plein;

// ---- the command line ---------------------------------------------------------------------

TEST(LigneDeCommande, SwitchesZoomAndFiles) {
  const struct {
    std::vector<std::string> args;
    bool lu;
    bool svg, jpg, imprimer, vignette;
    int zoom;
    std::vector<std::string> fichiers;
  } cas[] = {
      {{"-svg", "a.ato"}, true, true, false, false, false, 100, {"a.ato"}},
      {{"-jpg", "-svg", "-p", "a.ato", "b.bio"}, true, true, true, true, false, 100, {"a.ato", "b.bio"}},
      {{"/p", "a.ato"}, true, false, false, true, false, 100, {"a.ato"}},
      {{"-jpg", "-z150", "a.ato"}, true, false, true, false, false, 150, {"a.ato"}},
      {{"-jpg", "-z", "50", "a.ato"}, true, false, true, false, false, 50, {"a.ato"}},
      {{"-small", "-jpg", "-nopreview", "-offsef", "a.ato"}, true, false, true, false, true, 100, {"a.ato"}},
      {{"-svg", "--", "-nom.ato"}, true, true, false, false, false, 100, {"-nom.ato"}},
      // No batch switch: the windowed program takes the line as it is.
      {{"a.ato", "-bizarre"}, true, false, false, false, false, 100, {"a.ato"}},
      {{"-jpg", "-z0", "a.ato"}, false, false, true, false, false, 100, {"a.ato"}},
      {{"-jpg", "-z10001", "a.ato"}, false, false, true, false, false, 100, {"a.ato"}},
      {{"-jpg", "-zdeux", "a.ato"}, false, false, true, false, false, 100, {"a.ato"}},
      {{"-jpg", "a.ato", "-z"}, false, false, true, false, false, 100, {"a.ato"}},
      {{"-svg", "-x", "a.ato"}, false, true, false, false, false, 100, {"a.ato"}},
      {{"-svg"}, false, true, false, false, false, 100, {}},
  };
  for (const auto& c : cas) {
    Tcommande_batch b;
    std::string erreur;
    std::string texte;
    for (const auto& a : c.args) texte += a + " ";
    EXPECT_EQ(Lire_la_ligne_de_commande(c.args, b, erreur), c.lu) << texte;
    EXPECT_EQ(b.svg, c.svg) << texte;
    EXPECT_EQ(b.jpg, c.jpg) << texte;
    EXPECT_EQ(b.imprimer, c.imprimer) << texte;
    EXPECT_EQ(b.vignette, c.vignette) << texte;
    EXPECT_EQ(b.zoom_pourcent, c.zoom) << texte;
    EXPECT_EQ(b.fichiers, c.fichiers) << texte;
    // A refused line is one line naming what is wrong.
    EXPECT_EQ(erreur.empty(), c.lu) << texte << erreur;
    EXPECT_EQ(erreur.find('\n'), std::string::npos) << erreur;
    if (!c.lu) {
      EXPECT_EQ(erreur.rfind("zizire: ", 0), 0u) << erreur;
    }
  }
}

TEST(LigneDeCommande, OutputsBesideTheDrawing) {
  EXPECT_EQ(Chemin_de_sortie("plan.ato", ".svg"), "plan.svg");
  EXPECT_EQ(Chemin_de_sortie("/d/v1.2/plan.BIO", ".jpg"), "/d/v1.2/plan.jpg");
  EXPECT_EQ(Chemin_de_sortie("/d/v1.2/plan", ".jpg"), "/d/v1.2/plan.jpg");
  EXPECT_EQ(Chemin_de_sortie("/d/.cache", ".svg"), "/d/.cache.svg");
}

// ---- the drawings -------------------------------------------------------------------------

// Colours of the test drawing (COLORREF, 0x00BBGGRR).
constexpr COLORREF kBleu = RGB(20, 40, 200);
constexpr COLORREF kVert = RGB(30, 180, 60);
constexpr COLORREF kRouge = RGB(230, 20, 20);
// The text line of the drawing: accents and the œ ligature (one byte in the
// files' Windows-1252).
constexpr const char* kTexte = "Élève au cœur";

// The drawing of these tests, in twips: a blue rectangle (2880 x 1440 at
// 1440, 1440) on layer "Fond"; a red one on the hidden layer "Caché" over
// (5760, 1440); on layer "Élévation" a green rectangle at (1440, 3600), or
// with `composites` a group of it and a blue one, and a 4 x 4 red bitmap at
// (5040, 3600) and a text line at (1440, 4800), all right of and below the
// blue rectangle. White paper.
std::unique_ptr<tcol_plan> dessin_de_test(bool composites) {
  Rec_Taille_doc_partage.couleur = 0xFFFFFF;
  auto d = std::make_unique<tcol_plan>();
  d->calque(0)->nom = "Fond";
  d->calque(0)->metalist::insert(rectangle_plein(1440, 1440, 2880, 1440, kBleu));
  auto* cache = new TCalque("Caché");
  cache->visible = 0;
  cache->metalist::insert(rectangle_plein(5760, 1440, 1440, 1440, kRouge));
  d->list_calque->Add(cache);
  auto* dessus = new TCalque("Élévation");
  d->list_calque->Add(dessus);
  if (!composites) {
    dessus->metalist::insert(rectangle_plein(1440, 3600, 1440, 720, kVert));
    return d;
  }
  auto* groupe = new tforme_groupe(0, 0, 0, 0);
  groupe->groupe->insert(rectangle_plein(1440, 3600, 1440, 720, kVert));
  groupe->groupe->insert(rectangle_plein(3240, 3600, 1080, 720, kBleu));
  groupe->calcul();
  dessus->metalist::insert(groupe);
  auto* image = new TBitmap(4, 4);
  image->SetPixelFormat(pf24bit);
  for (int y = 0; y < 4; ++y) {
    auto* ligne = static_cast<std::uint8_t*>(image->ScanLine(y));
    for (int x = 0; x < 4; ++x) {
      ligne[3 * x] = GetBValue(kRouge);
      ligne[3 * x + 1] = GetGValue(kRouge);
      ligne[3 * x + 2] = GetRValue(kRouge);
    }
  }
  auto* bitmap = new Tforme_TBitMap(5040, 3600, 5760, 4320, image, 0, "", 12, "Arial", 0, "");
  bitmap->transparent = 255;  // opaque
  dessus->metalist::insert(bitmap);
  auto* texte = new tforme_ligne(1440, 4800, 0, kTexte, "Arial", 24, false, false, false, false, RGB(0, 0, 0));
  texte->calcul();
  dessus->metalist::insert(texte);
  return d;
}

// The program's own writer, in the form the extension says.
void ecrire(tcol_plan& d, const std::string& fichier) {
  const bool forme = ecriture_binaire;
  ecriture_binaire = fichier.size() > 4 && fichier.compare(fichier.size() - 4, 4, ".bio") == 0;
  TArguments_export_ato a;
  a.nom_de_fichier = fichier;
  ASSERT_TRUE(Enregistrer_dans_un_fichier(d, fichier, a)) << fichier;
  ecriture_binaire = forme;
}

// What one run of the real program gave.
struct Sortie {
  int statut = -2;
  std::string texte;  // stdout and stderr
  int lignes() const { return int(std::count(texte.begin(), texte.end(), '\n')); }
};

// The sanitizer build's leak checker lists the suppressions it used (the
// font library's caches) on stderr at exit: not the program's output.
test_support::EnvVar options_du_detecteur_de_fuites() {
  const char* avant = std::getenv("LSAN_OPTIONS");
  return {"LSAN_OPTIONS", (avant && *avant ? std::string(avant) + ":" : std::string()) + "print_suppressions=0"};
}

class Batch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dossier_.path().empty());
    fs::create_directories(dossier_ / "config");
    fs::create_directories(dossier_ / "data");
    // The settings this process writes (a printer) are the child's.
    ::setenv("ZIZIRE_CONFIG_DIR", (dossier_ / "config").c_str(), 1);
    ::setenv("ZIZIRE_DATA_DIR", (dossier_ / "data").c_str(), 1);
    platform::registry_reset();
    // The units started as the program starts them, on the same settings:
    // the shapes the readers make take the same defaults here as there.
    shell_startup();
  }
  void TearDown() override {
    shell_shutdown();
    platform::registry_reset();
  }

  // The real program in the test's folder, with no display and settings of
  // its own.
  Sortie zizire(std::vector<std::string> args, std::vector<test_support::EnvVar> env = {}) {
    args.insert(args.begin(), std::string(ZIZIRE_BIN_DIR) + "/zizire");
    env.insert(env.begin(), {{"ZIZIRE_CONFIG_DIR", dossier_ / "config"},
                             {"ZIZIRE_DATA_DIR", dossier_ / "data"},
                             {"DISPLAY", std::nullopt},
                             {"WAYLAND_DISPLAY", std::nullopt},
                             {"ZIZIRE_BACKEND", std::nullopt},
                             options_du_detecteur_de_fuites()});
    Sortie s;
    s.statut = test_support::run_program(args, env, 120, &s.texte, dossier_.path());
    return s;
  }
  std::string chemin(const std::string& nom) const { return dossier_ / nom; }
  // The files of the folder but the settings' (temporary files included).
  std::vector<std::string> fichiers() const {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier_.path()))
      if (e.path().filename() != "config" && e.path().filename() != "data") noms.push_back(e.path().filename());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  test_support::TempFolder dossier_{"zizire-batch"};
};

using test_support::lire_le_jpeg;

// The pixel is `c` within `marge` on every channel (JPEG and antialiasing).
::testing::AssertionResult proche(std::uint32_t rgb, COLORREF c, int marge) {
  const int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
  if (std::abs(r - GetRValue(c)) <= marge && std::abs(g - GetGValue(c)) <= marge && std::abs(b - GetBValue(c)) <= marge)
    return ::testing::AssertionSuccess();
  char t[96];
  std::snprintf(t, sizeof t, "pixel %02X%02X%02X, expected %02X%02X%02X", r, g, b, GetRValue(c), GetGValue(c),
                GetBValue(c));
  return ::testing::AssertionFailure() << t;
}

// A drawing's JPEG at a zoom: its size, and where a point in twips falls.
struct Mesure {
  TPoint pixels{0, 0};
  TRect cadre{0, 0, 0, 0};
  double f = 0;  // twips per pixel
  TPoint pixel(std::int32_t x, std::int32_t y) const {
    return TPoint{std::int32_t((x - cadre.left) / f), std::int32_t((y - cadre.top) / f)};
  }
};
Mesure mesurer(tcol_plan& plan, double zoom) {
  Mesure m;
  TPoint twips{};
  TRect sauve{};
  plan.vide_toutes_les_selections();
  plan.obtenir_la_taille_du_bitmap(nullptr, m.pixels, zoom, m.f, twips, m.cadre, sauve, false);
  plan.rect_select->rect = sauve;
  return m;
}

// The drawing as the batch reads it back, measured at `zoom`.
struct DessinRelu : Mesure {
  tcol_plan plan;
};
bool relire(const std::string& fichier, double zoom, DessinRelu& r) {
  if (Lire_le_dessin_du_batch(fichier, r.plan) != Tdessin_lu::lu) return false;
  static_cast<Mesure&>(r) = mesurer(r.plan, zoom);
  return true;
}

// The batch reads a drawing by what it holds: the binary form under ".bic"
// or ".BIO", the text form under ".bio"; a ".bio" that is neither is refused
// with its cause.
TEST_F(Batch, TheContentChoosesTheReaderWhateverTheExtension) {
  auto octets = [](bool binaire) {
    tcol_plan d;
    d.calque(0)->nom = binaire ? "binaire" : "texte";
    d.calque(0)->metalist::insert(rectangle_plein(100, 100, 50, 50, 0xFF));
    TMemoryStream s;
    bool erreur = false;
    const bool forme = ecriture_binaire;
    ecriture_binaire = binaire;
    d.Export_ato(&s, TArguments_export_ato{}, erreur);
    ecriture_binaire = forme;
    return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
  };
  const struct {
    const char* nom;
    bool binaire;
  } cas[] = {{"a.bic", true}, {"b.BIO", true}, {"c.bio", false}, {"d.ATO", false}, {"e.bto", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::ofstream(chemin(c.nom), std::ios::binary) << octets(c.binaire);
    tcol_plan plan;
    std::string cause;
    ASSERT_EQ(Lire_le_dessin_du_batch(chemin(c.nom), plan, &cause), Tdessin_lu::lu) << cause;
    EXPECT_EQ(plan.calque(0)->nom, c.binaire ? "binaire" : "texte");
    EXPECT_EQ(plan.calque(0)->count(), 1);
  }
  std::ofstream(chemin("rien.bio"), std::ios::binary) << "ni l'un ni l'autre";
  tcol_plan plan;
  std::string cause;
  EXPECT_EQ(Lire_le_dessin_du_batch(chemin("rien.bio"), plan, &cause), Tdessin_lu::illisible);
  EXPECT_NE(cause.find("pas un dessin binaire"), std::string::npos) << cause;
  const Sortie s = zizire({"-svg", "c.bio", "rien.bio"});
  EXPECT_EQ(s.statut, 1) << s.texte;
  EXPECT_NE(s.texte.find("rien.bio"), std::string::npos) << s.texte;
  EXPECT_NE(s.texte.find("(ce n'est pas un dessin binaire"), std::string::npos) << s.texte;
  EXPECT_TRUE(fs::exists(chemin("c.svg")));
}

TEST_F(Batch, SvgOfADrawingWithPathsAGroupAndABitmapMatchesTheProgramsRender) {
  REQUIRE_TOOL("xmllint");
  REQUIRE_TOOL("rsvg-convert");
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  const Sortie s = zizire({"-svg", "dessin.ato"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  EXPECT_EQ(s.texte, "");
  // The bitmap's picture beside the SVG, named after it, and its JPEG in a
  // folder of the SVG's name.
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"dessin", "dessin.ato", "dessin.svg", "dessin_image1.bmp"}));
  EXPECT_NE(test_support::lire(chemin("dessin.svg")).find("xlink:href=\"dessin_image1.bmp\""), std::string::npos);
  EXPECT_NE(test_support::lire(chemin("dessin.svg")).find(kTexte), std::string::npos) << "the text line, in UTF-8";
  std::string out;
  EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", chemin("dessin.svg")}, &out), 0) << out;
  // The comment names the file itself, not the temporary name it was written under.
  EXPECT_NE(test_support::lire(chemin("dessin.svg")).find("<!-- file is dessin.svg, "),
            std::string::npos);
  ASSERT_EQ(test_support::lancer({"rsvg-convert", chemin("dessin.svg"), "-o", chemin("rsvg.png")}, &out), 0) << out;
  platform::Surface rendu;
  ASSERT_TRUE(platform::read_png(chemin("rsvg.png"), rendu));
  // SVG user units are tenths of a millimetre: 1440 twips are 254.
  auto en_svg = [](std::int32_t twips) { return int(twips * 254 / 1440); };
  EXPECT_TRUE(proche(rendu.get(en_svg(2880), en_svg(2160)), kBleu, 2)) << "the blue rectangle";
  EXPECT_TRUE(proche(rendu.get(en_svg(2160), en_svg(3960)), kVert, 2)) << "the green rectangle";
  // What the program paints itself, at the same place: the same colour.
  DessinRelu relu;
  ASSERT_TRUE(relire(chemin("dessin.ato"), 1.0, relu));
  ASSERT_EQ(zizire({"-jpg", "dessin.ato"}).statut, 0);
  platform::Surface jpeg;
  ASSERT_TRUE(lire_le_jpeg(chemin("dessin.jpg"), jpeg));
  const TPoint p = relu.pixel(2880, 2160);
  EXPECT_TRUE(proche(jpeg.get(p.x, p.y), kBleu, 12)) << "the same rectangle in the program's render";
}

using test_support::encre;
using test_support::part_commune;

// The SVG of a drawing rendered by rsvg-convert at the scale and over the
// frame of its JPEG (one pixel for relu.f twips), on white.
bool svg_au_cadre_du_jpeg(const std::string& svg_fichier, const std::string& png, const DessinRelu& relu,
                          const platform::Surface& jpeg, platform::Surface& decoupe, std::string& sortie) {
  const std::string svg = test_support::lire(svg_fichier);
  double gauche = 0, haut = 0;
  if (const auto v = svg.find("viewBox=\""); v != std::string::npos)
    if (std::sscanf(svg.c_str() + v + 9, "%lf %lf", &gauche, &haut) != 2) return false;
  const double zoom = 1440.0 / 254.0 / relu.f;
  if (test_support::lancer({"rsvg-convert", "-b", "white", "-z", std::to_string(zoom), "-o", png, svg_fichier},
                           &sortie) != 0)
    return false;
  platform::Surface rendu;
  if (!platform::read_png(png, rendu)) return false;
  const int dx = int(std::lround((relu.cadre.left - gauche * 1440.0 / 254.0) / relu.f));
  const int dy = int(std::lround((relu.cadre.top - haut * 1440.0 / 254.0) / relu.f));
  decoupe.reset(jpeg.width, jpeg.height, 32);
  for (int y = 0; y < jpeg.height; ++y)
    for (int x = 0; x < jpeg.width; ++x)
      decoupe.set(x, y, x + dx >= 0 && y + dy >= 0 && x + dx < rendu.width && y + dy < rendu.height
                            ? rendu.get(x + dx, y + dy)
                            : 0xFFFFFFu);
  return true;
}

// A drawing about the page's corner: a rectangle above and left of it,
// another across it, and a text line turned by 45 degrees and stretched
// by half, in bold. Its SVG shows what its JPEG shows, where the JPEG
// shows it. The SVG was sized on the page alone, so what lay above or
// left of the corner fell outside it, and the text line lost its turn, its
// stretch and its weight.
TEST_F(Batch, TheSvgOfADrawingAboutTheOriginShowsWhatItsJpegShows) {
  REQUIRE_TOOL("rsvg-convert");
  Rec_Taille_doc_partage.couleur = 0xFFFFFF;
  tcol_plan d;
  d.calque(0)->metalist::insert(rectangle_plein(-2880, -2160, 1440, 1440, kBleu));
  d.calque(0)->metalist::insert(rectangle_plein(-720, 1440, 2160, 720, kVert));
  auto* texte = new tforme_ligne(-1440, 720, 0, "Tourne", "Arial", 36, true, false, false, false, kRouge);
  texte->rotation = 450;
  texte->coef_horizontal = 1500;
  texte->calcul();
  d.calque(0)->metalist::insert(texte);
  ecrire(d, chemin("origine.ato"));
  ASSERT_EQ(zizire({"-svg", "origine.ato"}).statut, 0);
  ASSERT_EQ(zizire({"-jpg", "origine.ato"}).statut, 0);
  DessinRelu relu;
  ASSERT_TRUE(relire(chemin("origine.ato"), 1.0, relu));
  platform::Surface jpeg;
  ASSERT_TRUE(lire_le_jpeg(chemin("origine.jpg"), jpeg));
  // The JPEG's corner is the drawing's frame's; the SVG's is its viewBox's.
  ASSERT_NE(test_support::lire(chemin("origine.svg")).find("viewBox=\""), std::string::npos);
  platform::Surface decoupe;
  std::string out;
  ASSERT_TRUE(svg_au_cadre_du_jpeg(chemin("origine.svg"), chemin("rsvg.png"), relu, jpeg, decoupe, out)) << out;
  EXPECT_GE(part_commune(jpeg, decoupe), 0.85) << "what the JPEG draws is in the SVG";
  EXPECT_GE(part_commune(decoupe, jpeg), 0.85) << "what the SVG draws is in the JPEG";
  const TPoint bleu = relu.pixel(-2160, -1440);
  EXPECT_TRUE(proche(decoupe.get(bleu.x, bleu.y), kBleu, 2)) << "the rectangle left of and above the page";
}

// A conversion closes the settings store as it ends: the journal it would
// leave behind is folded back and removed (every later start read it whole),
// and what the run wrote is kept.
TEST_F(Batch, AConversionLeavesTheSettingsWithoutAJournal) {
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  platform::registry_reset();  // this process no longer holds the store open
  const fs::path base = fs::path(dossier_ / "config") / "registry.db";
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    const Sortie s = zizire({"-jpg", "dessin.ato"});
    ASSERT_EQ(s.statut, 0) << s.texte;
    EXPECT_TRUE(fs::exists(base));
    EXPECT_FALSE(fs::exists(fs::path(base.string() + "-wal")));
  }
  EXPECT_NE(RegGetPrivateProfileInt("Zizire N°15", "Couleur Application", -1), -1);
}

TEST_F(Batch, JpegSizedAsTheDrawingsBitmapAtEachZoom) {
  REQUIRE_TOOL("jpeginfo");
  REQUIRE_TOOL("exiftool");
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  const struct {
    std::vector<std::string> args;
    double zoom;
  } cas[] = {{{"-jpg", "-z50", "dessin.ato"}, 0.5}, {{"-jpg", "dessin.ato"}, 1.0}, {{"-jpg", "-z", "200", "dessin.ato"}, 2.0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.zoom);
    const Sortie s = zizire(c.args);
    ASSERT_EQ(s.statut, 0) << s.texte;
    std::string out;
    EXPECT_EQ(test_support::lancer({"jpeginfo", "-c", chemin("dessin.jpg")}, &out), 0) << out;
    EXPECT_EQ(test_support::lancer({"exiftool", "-s3", "-FileType", "-ImageWidth", "-ImageHeight", chemin("dessin.jpg")},
                                   &out),
              0)
        << out;
    DessinRelu relu;
    ASSERT_TRUE(relire(chemin("dessin.ato"), c.zoom, relu));
    platform::Surface jpeg;
    ASSERT_TRUE(lire_le_jpeg(chemin("dessin.jpg"), jpeg));
    EXPECT_EQ(jpeg.width, relu.pixels.x);
    EXPECT_EQ(jpeg.height, relu.pixels.y);
    EXPECT_EQ(out, "JPEG\n" + std::to_string(relu.pixels.x) + "\n" + std::to_string(relu.pixels.y) + "\n");
    // The blue rectangle where it is; the hidden layer's red one not painted.
    const TPoint bleu = relu.pixel(2880, 2160);
    EXPECT_TRUE(proche(jpeg.get(bleu.x, bleu.y), kBleu, 12));
    const TPoint cache = relu.pixel(6480, 2160);
    if (cache.x < jpeg.width && cache.y < jpeg.height) {
      EXPECT_TRUE(proche(jpeg.get(cache.x, cache.y), RGB(255, 255, 255), 12)) << "hidden layer painted";
    }
  }
  // A thumbnail keeps within 256 pixels.
  ASSERT_EQ(zizire({"-jpg", "-small", "-z800", "dessin.ato"}).statut, 0);
  platform::Surface vignette;
  ASSERT_TRUE(lire_le_jpeg(chemin("dessin.jpg"), vignette));
  EXPECT_LE(std::max(vignette.width, vignette.height), 256);
  EXPECT_GE(std::max(vignette.width, vignette.height), 250);
}

// A drawing of a few hundred bytes whose two squares lie a kilometre apart:
// at 100 % its JPEG would be 3.8 million pixels a side (a 64,098-pixel
// one took 16.5 GB). The conversion lowers the zoom to the memory of a
// picture and says so; under the sanitizers no single allocation may pass
// 512 MB (the child aborts otherwise). A thumbnail of an empty drawing is
// refused with its message.
TEST_F(Batch, AKilometreWideDrawingConvertsWithinTheMemoryOfAPicture) {
  constexpr std::int32_t kKilometre = 56692913;  // twips
  auto d = std::make_unique<tcol_plan>();
  constexpr std::int32_t kCote = 144000;  // 2.5 m: some 20 pixels once the zoom is lowered
  d->calque(0)->metalist::insert(rectangle_plein(0, 0, kCote, kCote, kBleu));
  d->calque(0)->metalist::insert(rectangle_plein(kKilometre, kKilometre, kCote, kCote, kBleu));
  ecrire(*d, chemin("kilometre.ato"));
  EXPECT_LT(fs::file_size(chemin("kilometre.ato")), 4096u);
  std::vector<test_support::EnvVar> env;
#if defined(__SANITIZE_ADDRESS__)
  const char* asan = std::getenv("ASAN_OPTIONS");
  env.push_back({"ASAN_OPTIONS", (asan && *asan ? std::string(asan) + ":" : std::string()) +
                                     "max_allocation_size_mb=512:allocator_may_return_null=0"});
#endif
  const Sortie s = zizire({"-jpg", "kilometre.ato"}, env);
  ASSERT_EQ(s.statut, 0) << s.texte;
  EXPECT_NE(s.texte.find("Le coefficient du zoom a été reduit à"), std::string::npos) << s.texte;
  platform::Surface jpeg;
  ASSERT_TRUE(lire_le_jpeg(chemin("kilometre.jpg"), jpeg));
  EXPECT_LE(std::int64_t(jpeg.width) * jpeg.height, platform::codecs::kMaxPixels);
  // Lowered by whole zoom steps, it keeps a fair share of the budget.
  EXPECT_GT(std::int64_t(jpeg.width) * jpeg.height, platform::codecs::kMaxPixels / 8);
  // Both squares are in the picture, at its two corners.
  EXPECT_TRUE(proche(jpeg.get(8, 8), kBleu, 40));
  EXPECT_TRUE(proche(jpeg.get(jpeg.width - 9, jpeg.height - 9), kBleu, 40));

  tcol_plan vide_;
  ecrire(vide_, chemin("vide.ato"));
  const Sortie vide = zizire({"-jpg", "-small", "vide.ato"}, env);
  EXPECT_NE(vide.statut, 0);
  EXPECT_EQ(vide.lignes(), 1) << vide.texte;
  EXPECT_FALSE(fs::exists(chemin("vide.jpg")));
}

// A damaged number on a "Champ" line takes the bounds the row's own line
// takes, and a count of passes is bounded whatever line gives it: a
// rectangle with every switch on and every number row at an extreme
// value reads and converts through the batch's reader and JPEG writer (a
// laser of 2^31 steps held the conversion for hours), and what it holds
// lies within the bounds.
TEST_F(Batch, ExtremeStyleValuesReadAndConvertWithinTheirBounds) {
  tcol_plan d;
  // With its laser on: the full block, whose style lines hold the laser's.
  Tforme_dessin* rectangle = rectangle_plein(1440, 1440, 2880, 1440, kBleu);
  rectangle->avec_bordure = true;
  rectangle->etape = 5;
  d.calque(0)->metalist::insert(rectangle);
  ecrire(d, chemin("base.ato"));
  const std::string base = test_support::lire(chemin("base.ato"));
  const std::string fin_des_champs = std::string(kFin_des_champs_du_style) + "\r\n";
  for (const std::int64_t v : {std::int64_t(2147483647), std::int64_t(-2147483647 - 1), std::int64_t(-1),
                               std::int64_t(4294967295LL)}) {
    SCOPED_TRACE(v);
    std::string champs;
    for (const Champ_de_style& c : champs_de_style()) {
      if (c.sorte == Sorte_de_champ::drapeau) champs += std::string(kCle_de_champ_sans_perte) + c.nom + "=-1\r\n";
      if (c.sorte == Sorte_de_champ::entier)
        champs += std::string(kCle_de_champ_sans_perte) + c.nom + "=" + std::to_string(v) + "\r\n";
    }
    // Into the rectangle's own block of fields, or a block of its own.
    std::string texte = base;
    const std::size_t fin = texte.find(fin_des_champs);
    if (fin != std::string::npos) {
      texte.insert(fin, champs);
    } else {
      const std::size_t apres = texte.find("\r\n*", texte.find("Layer name")) + 2;
      texte.insert(apres, std::string(kChamps_du_style) + "\r\n" + champs + fin_des_champs);
    }
    // The laser's own line, at the same value.
    const std::size_t pas = texte.find("step laser=");
    ASSERT_NE(pas, std::string::npos);
    texte.replace(pas, texte.find("\r\n", pas) - pas, "step laser=" + std::to_string(v));
    std::ofstream(chemin("extreme.ato"), std::ios::binary) << texte;
    tcol_plan lu;
    ASSERT_EQ(Lire_le_dessin_du_batch(chemin("extreme.ato"), lu), Tdessin_lu::lu);
    ASSERT_EQ(lu.calque(0)->count(), 1);
    const auto* f = dynamic_cast<const tforme_color*>(lu.calque(0)->at(0));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->avec_bordure);
    for (const Champ_de_style& c : champs_de_style()) {
      if (borne_comme_un_nombre_de_passes(c)) {
        EXPECT_GE(c.lire(*f), 0) << c.nom;
        EXPECT_LE(c.lire(*f), kPasses_lues_max) << c.nom;
      } else if (borne_comme_une_coordonnee(c)) {
        EXPECT_LE(std::abs(c.lire(*f)), kCoordonnee_lue_max) << c.nom;
      }
    }
    Tcommande_batch commande;
    commande.jpg = true;
    commande.vignette = true;
    EXPECT_EQ(Convertir_le_dessin(lu, chemin("extreme.ato"), commande), kBatch_tout_est_fait);
  }
}

// A binary drawing with one byte changed, wherever it lies, is refused
// with its cause or reads as the drawing written: never opened silently
// wrong. The drawing carries an integrity check after its end record.
TEST_F(Batch, ADamagedBinaryDrawingIsRefusedOrReadWhole) {
  tcol_plan d;
  d.calque(0)->metalist::insert(rectangle_plein(1440, 1440, 2880, 1440, kBleu));
  auto* groupe = new tforme_groupe(0, 0, 0, 0);
  groupe->groupe->insert(rectangle_plein(100, 200, 300, 400, kRouge));
  groupe->calcul();
  d.calque(0)->metalist::insert(groupe);
  ecrire(d, chemin("juste.bio"));
  auto texte = [](tcol_plan& p) {
    TMemoryStream m;
    for (std::int32_t k = 0; k < p.calque(0)->count(); ++k)
      if (node* e = p.calque(0)->at(k)) {
        bool erreur = false;
        e->Export_ato(&m, erreur, nullptr);
      }
    return std::string(static_cast<const char*>(m.Memory()), std::size_t(m.Size()));
  };
  ecriture_binaire = false;
  const std::string attendu = texte(d);
  const std::string octets = test_support::lire(chemin("juste.bio"));
  int refuses = 0;
  for (std::size_t i = 0; i < octets.size(); ++i) {
    std::string abime = octets;
    abime[i] = char(abime[i] ^ 0x10);
    std::ofstream(chemin("abime.bio"), std::ios::binary) << abime;
    tcol_plan lu;
    std::string cause;
    if (Lire_le_dessin_du_batch(chemin("abime.bio"), lu, &cause) != Tdessin_lu::lu) {
      ++refuses;
      EXPECT_FALSE(cause.empty()) << i;
      continue;
    }
    EXPECT_TRUE(texte(lu) == attendu) << "byte " << i << " of " << octets.size();
  }
  ecriture_binaire = true;
  EXPECT_GT(refuses, 0);
  tcol_plan lu;
  std::string cause;
  std::string abime = octets;
  abime[10] = char(abime[10] ^ 0x10);
  std::ofstream(chemin("abime.bio"), std::ios::binary) << abime;
  EXPECT_NE(Lire_le_dessin_du_batch(chemin("abime.bio"), lu, &cause), Tdessin_lu::lu);
  EXPECT_NE(cause.find("contrôle d'intégrité"), std::string::npos) << cause;
}

// A binary drawing that lost its end (its integrity check cut or gone) is
// refused as damaged, bytes flipped or not; a drawing of an older version,
// which never had the check, still opens.
TEST_F(Batch, ABinaryDrawingThatLostItsEndIsRefusedAndAnOlderOneOpens) {
  tcol_plan d;
  d.calque(0)->metalist::insert(rectangle_plein(1440, 1440, 2880, 1440, kBleu));
  d.calque(0)->metalist::insert(new tforme_axe_repere(1440, 2880));
  ecrire(d, chemin("juste.bio"));
  const std::string octets = test_support::lire(chemin("juste.bio"));
  ASSERT_GT(octets.size(), 64u);
  auto refuse = [&](const std::string& abime, const std::string& quoi) {
    std::ofstream(chemin("abime.bio"), std::ios::binary | std::ios::trunc) << abime;
    tcol_plan lu;
    std::string cause;
    EXPECT_NE(Lire_le_dessin_du_batch(chemin("abime.bio"), lu, &cause), Tdessin_lu::lu) << quoi;
    return cause;
  };
  for (std::size_t coupe = 1; coupe <= 8; ++coupe) {
    const std::string cause = refuse(octets.substr(0, octets.size() - coupe), "cut by " + std::to_string(coupe));
    EXPECT_NE(cause.find("dessin binaire endommagé"), std::string::npos) << coupe << ": " << cause;
  }
  // One bit flipped in every seventh byte in turn, the end cut: nothing
  // opens as good.
  for (std::size_t coupe : {4u, 8u})
    for (std::size_t i = 0; i + coupe < octets.size(); i += 7) {
      std::string abime = octets.substr(0, octets.size() - coupe);
      abime[i] = char(abime[i] ^ (1 << (i % 8)));
      refuse(abime, "byte " + std::to_string(i) + " flipped, cut by " + std::to_string(coupe));
    }
  // A drawing of an older version: no check, no fixed-style string.
  const std::string ancien = std::string(ZIZIRE_TEST_DATA) + "/io/bio/ancien_sans_controle.bio";
  tcol_plan lu;
  std::string cause;
  ASSERT_EQ(Lire_le_dessin_du_batch(ancien, lu, &cause), Tdessin_lu::lu) << cause;
  EXPECT_GT(lu.count_tout(), 0);
  fs::copy_file(ancien, chemin("ancien.bio"));
  const Sortie s = zizire({"-svg", "ancien.bio"});
  EXPECT_EQ(s.statut, 0) << s.texte;
}

// A drawing without the fixed-style line (an older version's, or written
// by hand) gives the same picture whatever the settings it is converted
// with: what its lines leave out is a first start's, not the settings'.
TEST_F(Batch, AnOlderDrawingGivesTheSameJpegUnderTwoSettingsFolders) {
  // The axes and every other kind, as an older version wrote them.
  tcol_plan d;
  d.calque(0)->metalist::insert(new tforme_axe_repere(1440, 2880));
  d.calque(0)->metalist::insert(rectangle_plein(1440, 1440, 2880, 1440, kBleu));
  for (const elements::Tcas& c : elements::tous_les_cas())
    if (std::string(c.nom) != "image") d.calque(0)->metalist::insert(c.faire());
  ecrire(d, chemin("axes.ato"));
  std::string ancien = test_support::lire(chemin("axes.ato"));
  const std::size_t ligne = ancien.find(std::string(kLigne_du_style_fixe) + "\r\n");
  ASSERT_NE(ligne, std::string::npos);
  ancien.erase(ligne, std::strlen(kLigne_du_style_fixe) + 2);
  std::ofstream(chemin("axes.ato"), std::ios::binary | std::ios::trunc) << elements::sans_les_champs_du_style(ancien);
  ASSERT_EQ(zizire({"-jpg", "axes.ato"}).statut, 0);
  const std::string premier = test_support::lire(chemin("axes.jpg"));
  ASSERT_FALSE(premier.empty());
  fs::remove(chemin("axes.jpg"));
  // Other settings: another fill colour kept from an earlier run.
  const std::string autres = chemin("autres");
  fs::create_directories(autres);
  ::setenv("ZIZIRE_CONFIG_DIR", autres.c_str(), 1);
  platform::registry_reset();
  ASSERT_TRUE(RegWritePrivateProfileInt("Zizire N°15", "Couleur Application", 0x00FF00));
  platform::registry_reset();
  ::setenv("ZIZIRE_CONFIG_DIR", chemin("config").c_str(), 1);
  platform::registry_reset();
  const Sortie s = zizire({"-jpg", "axes.ato"}, {{"ZIZIRE_CONFIG_DIR", autres}});
  ASSERT_EQ(s.statut, 0) << s.texte;
  EXPECT_TRUE(test_support::lire(chemin("axes.jpg")) == premier) << "the settings changed the picture";
}

TEST_F(Batch, PrintOnTheFirstPrinterGivesAPdfWithTheShapes) {
  REQUIRE_TOOL("qpdf");
  REQUIRE_TOOL("pdftoppm");
  platform::PrinterDesc imprimante;
  imprimante.name = "Bureau";
  ASSERT_TRUE(platform::save_printer(imprimante));
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  const Sortie s = zizire({"-p", "dessin.ato"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  // The printer has no queue: the PDF stays beside the drawing, and says so.
  EXPECT_EQ(s.texte, "zizire: dessin.ato: " + chemin("dessin.pdf") + "\n");
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"dessin.ato", "dessin.pdf"}));
  std::string out;
  EXPECT_EQ(test_support::lancer({"qpdf", "--check", chemin("dessin.pdf")}, &out), 0) << out;
  ASSERT_EQ(test_support::lancer({"pdftoppm", "-png", "-r", "300", "-singlefile", chemin("dessin.pdf"),
                                  chemin("page")},
                                 &out),
            0)
      << out;
  platform::Surface page;
  ASSERT_TRUE(platform::read_png(chemin("page.png"), page));
  // True size on paper: 1440 twips are 300 dots; plain GDI paints exact colours.
  auto en_points = [](std::int32_t twips) { return int(twips * 300 / 1440); };
  EXPECT_TRUE(proche(page.get(en_points(2880), en_points(2160)), kBleu, 2));
  EXPECT_TRUE(proche(page.get(en_points(2000), en_points(3960)), kVert, 2)) << "the group's member";
  EXPECT_TRUE(proche(page.get(en_points(6480), en_points(2160)), RGB(255, 255, 255), 0)) << "hidden layer printed";
}

// The conversion of a drawing held in memory, so that every element kind
// is there whatever the readers get back from a file: a group and a bitmap.
TEST_F(Batch, ADrawingWithAGroupAndABitmapGoesToEveryOutput) {
  REQUIRE_TOOL("xmllint");
  REQUIRE_TOOL("rsvg-convert");
  REQUIRE_TOOL("qpdf");
  REQUIRE_TOOL("pdftoppm");
  platform::use_headless_backend();
  platform::PrinterDesc imprimante;
  imprimante.name = "Bureau";
  ASSERT_TRUE(platform::save_printer(imprimante));
  auto d = dessin_de_test(true);
  Tcommande_batch c;
  c.svg = c.jpg = c.imprimer = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Convertir_le_dessin(*d, chemin("complet.ato"), c), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "zizire: " + chemin("complet.ato") + ": " + chemin("complet.pdf") + "\n");
  std::string out;
  EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", chemin("complet.svg")}, &out), 0) << out;
  ASSERT_EQ(test_support::lancer({"rsvg-convert", chemin("complet.svg"), "-o", chemin("rsvg.png")}, &out), 0) << out;
  platform::Surface svg;
  ASSERT_TRUE(platform::read_png(chemin("rsvg.png"), svg));
  auto en_svg = [](std::int32_t twips) { return int(twips * 254 / 1440); };
  EXPECT_TRUE(proche(svg.get(en_svg(2160), en_svg(3960)), kVert, 2)) << "the group's first member";
  EXPECT_TRUE(proche(svg.get(en_svg(3780), en_svg(3960)), kBleu, 2)) << "the group's second member";

  const Mesure m = mesurer(*d, 1.0);
  platform::Surface jpeg;
  ASSERT_TRUE(lire_le_jpeg(chemin("complet.jpg"), jpeg));
  EXPECT_EQ(jpeg.width, m.pixels.x);
  EXPECT_EQ(jpeg.height, m.pixels.y);
  for (const auto& [x, y, couleur] : {std::tuple{2160, 3960, kVert}, {3780, 3960, kBleu}, {5400, 3960, kRouge}}) {
    const TPoint p = m.pixel(x, y);
    EXPECT_TRUE(proche(jpeg.get(p.x, p.y), couleur, 12)) << x << "," << y;
  }

  EXPECT_EQ(test_support::lancer({"qpdf", "--check", chemin("complet.pdf")}, &out), 0) << out;
  ASSERT_EQ(test_support::lancer({"pdftoppm", "-png", "-r", "300", "-singlefile", chemin("complet.pdf"),
                                  chemin("page")},
                                 &out),
            0)
      << out;
  platform::Surface page;
  ASSERT_TRUE(platform::read_png(chemin("page.png"), page));
  auto en_points = [](std::int32_t twips) { return int(twips * 300 / 1440); };
  EXPECT_TRUE(proche(page.get(en_points(2160), en_points(3960)), kVert, 2));
  // The bitmap at its place, as the screen and the PNG export show it.
  EXPECT_TRUE(proche(page.get(en_points(5400), en_points(3960)), kRouge, 2)) << "the bitmap";
}

// The batch run of the program's entry, in a child started under a
// display: no window is ever created, on screen or off it, and the display
// library (with the thirty libraries it needs) is not even loaded.
CHILD_TEST(BatchSansFenetre, Enfant) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr);
  static int fenetres_detruites = 0;
  platform::add_destroy_listener([](HWND) { ++fenetres_detruites; });
  Tcommande_batch c;
  c.svg = c.jpg = true;
  c.fichiers = {std::getenv("ZIZIRE_BATCH_DESSIN")};
  EXPECT_EQ(Executer_le_mode_batch(c), 0);
  EXPECT_TRUE(platform::display::is_headless()) << "the display's back end was started";
  EXPECT_EQ(::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr) << "the display library was loaded";
  int fenetres = 0;
  EnumWindows([](HWND, LPARAM n) -> BOOL { return ++*reinterpret_cast<int*>(n), TRUE; },
              reinterpret_cast<LPARAM>(&fenetres));
  EXPECT_EQ(fenetres, 0);
  EXPECT_EQ(fenetres_detruites, 0);
}

TEST_F(Batch, NoWindowEvenWithADisplay) {
  REQUIRE_TOOL("xvfb-run");
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  // A run that waited for input would be stopped by the time limit (-1).
  EXPECT_EQ(test_support::run_child({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"}, "BatchSansFenetre.Enfant",
                                    {{"ZIZIRE_BATCH_DESSIN", chemin("dessin.ato")}, {"ZIZIRE_BACKEND", std::nullopt}},
                                    dossier_.path(), 120),
            0);
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"dessin", "dessin.ato", "dessin.jpg", "dessin.svg", "dessin_image1.bmp"}));
}

TEST_F(Batch, SeveralFilesAndSwitchesInOrderAndTheHighestStatus) {
  ecrire(*dessin_de_test(false), chemin("a.ato"));
  ecrire(*dessin_de_test(true), chemin("b.bio"));
  tcol_plan vide;
  ecrire(vide, chemin("vide.bio"));
  // The empty drawing has no JPEG (3), the missing one is told (1), the
  // others are done: status 3, one line per failure, in order.
  const Sortie s = zizire({"-jpg", "-svg", "vide.bio", "absent.ato", "a.ato", "b.bio"});
  EXPECT_EQ(s.statut, 3) << s.texte;
  EXPECT_EQ(s.texte, "zizire: vide.jpg: Aucun élément de dessin à enregistrer!\n"
                     "zizire: absent.ato: Le fichier absent.ato n'existe pas.\n")
      << s.texte;
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"a.ato", "a.jpg", "a.svg", "b", "b.bio", "b.jpg", "b.svg", "b_image1.bmp",
                                                  "vide.bio", "vide.svg"}));
  // A thumbnail of the empty drawing: the same message and status (its
  // frame has no size to scale, nothing overflows).
  const Sortie petite = zizire({"-jpg", "-small", "vide.bio"});
  EXPECT_EQ(petite.statut, 3) << petite.texte;
  EXPECT_EQ(petite.texte, "zizire: vide.jpg: Aucun élément de dessin à enregistrer!\n");
  // The binary drawing's picture: its size as the drawing's bitmap, the
  // group's members and the bitmap in their places.
  DessinRelu relu;
  ASSERT_TRUE(relire(chemin("b.bio"), 1.0, relu));
  platform::Surface jpeg;
  ASSERT_TRUE(lire_le_jpeg(chemin("b.jpg"), jpeg));
  EXPECT_EQ(jpeg.width, relu.pixels.x);
  EXPECT_EQ(jpeg.height, relu.pixels.y);
  for (const auto& [x, y, couleur] : {std::tuple{2160, 3960, kVert}, {3780, 3960, kBleu}, {5400, 3960, kRouge}}) {
    const TPoint p = relu.pixel(x, y);
    EXPECT_TRUE(proche(jpeg.get(p.x, p.y), couleur, 12)) << x << "," << y;
  }
}

TEST_F(Batch, FailuresGiveTheirStatusAndOneLineAndLeaveNothing) {
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  const std::string ato = test_support::lire(chemin("dessin.ato"));
  {
    std::ofstream(chemin("coupe.ato"), std::ios::binary) << ato.substr(0, ato.size() / 2);
    std::string hasard(3000, '\0');
    std::uint32_t x = 12345;
    for (char& c : hasard) c = char((x = x * 1103515245u + 12345u) >> 24);
    std::ofstream(chemin("hasard.bio"), std::ios::binary) << hasard;
    std::ofstream(chemin("texte.txt")) << "pas un dessin\n";
    fs::create_directory(chemin("dossier.svg"));  // an output that cannot be replaced
    std::ofstream(chemin("dossier.ato"), std::ios::binary) << ato;
    // Earlier outputs of the drawings that fail.
    std::ofstream(chemin("coupe.svg"), std::ios::binary) << "ancien svg";
    std::ofstream(chemin("hasard.jpg"), std::ios::binary) << "ancien jpeg";
  }
  const struct {
    std::vector<std::string> args;
    int statut;
    std::string debut;  // the stderr line's start
  } cas[] = {
      {{"-svg", "absent.ato"}, 1, "zizire: absent.ato: Le fichier absent.ato n'existe pas."},
      {{"-svg", "coupe.ato"}, 1, "zizire: coupe.ato: Je n'ai rien trouvé dans le fichier coupe.ato"},
      {{"-jpg", "hasard.bio"}, 1, "zizire: hasard.bio: Je n'ai rien trouvé dans le fichier hasard.bio"},
      {{"-svg", "texte.txt"}, 1, "zizire: texte.txt: Impossible d'ouvrir : texte.txt"},
      // The system's reason after the sentence: the output's place is a folder.
      {{"-svg", "dossier.ato"}, 3, "zizire: dossier.svg: L'écriture du fichier dossier.svg a échoué. " + platform::error_text(EISDIR) + "\n"},
      {{"-p", "dessin.ato"}, 3, "zizire: dessin.ato: Impossible d'imprimer."},
      {{"-jpg", "-z0", "dessin.ato"}, 2, "zizire: -z0: "},
      {{"-jpg", "-q", "dessin.ato"}, 2, "zizire: -q: "},
      {{"-svg"}, 2, "zizire: aucun dessin"},
  };
  const std::vector<std::string> avant = fichiers();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.args.back());
    const Sortie s = zizire(c.args);
    EXPECT_EQ(s.statut, c.statut) << s.texte;
    EXPECT_EQ(s.lignes(), 1) << s.texte;
    EXPECT_EQ(s.texte.rfind(c.debut, 0), 0u) << s.texte;
    EXPECT_EQ(fichiers(), avant) << "an output or a temporary file was left";
  }
  EXPECT_EQ(test_support::lire(chemin("coupe.svg")), "ancien svg");
  EXPECT_EQ(test_support::lire(chemin("hasard.jpg")), "ancien jpeg");
}

TEST_F(Batch, AWriteCutShortByAFileSizeLimitKeepsTheEarlierOutput) {
  REQUIRE_TOOL("prlimit");
  // 1,000 combs of 300 nodes: an SVG of several megabytes. The limit leaves
  // room for the settings store (its journal takes about 2 MB) but not for it.
  auto d = std::make_unique<tcol_plan>();
  for (int i = 0; i < 1000; ++i) {
    auto* f = new Tforme_dessin(20 * (i % 40), 40 * (i / 40));
    auto* chemin = static_cast<elementlist*>(f->elements.get());
    if (chemin->count() == 0) chemin->add_point_zero();
    for (int k = 0; k < 300; ++k) chemin->add_ligne(k * 3, (k % 2) * 25);
    chemin->add_poly();
    f->transparent = 255;
    f->calcul();
    d->calque(0)->metalist::insert(f);
  }
  ecrire(*d, chemin("grand.ato"));
  std::ofstream(chemin("grand.svg"), std::ios::binary) << "ancien svg";
  Sortie s;
  s.statut = test_support::run_program(
      {"prlimit", "--fsize=3000000", std::string(ZIZIRE_BIN_DIR) + "/zizire", "-svg", "grand.ato"},
      {{"ZIZIRE_CONFIG_DIR", chemin("config")},
       {"ZIZIRE_DATA_DIR", chemin("data")},
       {"DISPLAY", std::nullopt},
       options_du_detecteur_de_fuites()},
      300,
      &s.texte, dossier_.path());
  EXPECT_EQ(s.statut, 3) << s.texte;
  // The writer's own box, on stderr: the file and the system's words.
  EXPECT_EQ(s.texte, "zizire: grand.svg: L'écriture du fichier grand.svg a échoué. " + platform::error_text(EFBIG) + "\n");
  EXPECT_EQ(test_support::lire(chemin("grand.svg")), "ancien svg");
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"grand.ato", "grand.svg"}));
  // Without the limit the same conversion goes through.
  EXPECT_EQ(zizire({"-svg", "grand.ato"}).statut, 0);
  EXPECT_GT(fs::file_size(chemin("grand.svg")), 3000000u);
}

// A file size limit too small for the settings store to start: the
// conversion is done, and the store's failure is said once, in the
// program's own form, with the system's words.
TEST_F(Batch, ASettingsStoreThatCannotGrowIsSaidOnceInTheProgramsWords) {
  REQUIRE_TOOL("prlimit");
  ecrire(*dessin_de_test(false), chemin("petit.ato"));
  const std::string neuf = chemin("neuf");
  fs::create_directories(neuf);
  Sortie s;
  s.statut = test_support::run_program(
      {"prlimit", "--fsize=16384", std::string(ZIZIRE_BIN_DIR) + "/zizire", "-svg", "petit.ato"},
      {{"ZIZIRE_CONFIG_DIR", neuf}, {"ZIZIRE_DATA_DIR", chemin("data")}, {"DISPLAY", std::nullopt},
       options_du_detecteur_de_fuites()},
      120, &s.texte, dossier_.path());
  EXPECT_EQ(s.statut, 0) << s.texte;
  EXPECT_TRUE(fs::exists(chemin("petit.svg")));
  if (s.texte.empty()) return;  // the store had room after all
  EXPECT_EQ(s.lignes(), 1) << s.texte;
  EXPECT_EQ(s.texte.rfind("zizire: " + neuf + "/registry.db: les réglages ne peuvent pas être ouverts. ", 0), 0u)
      << s.texte;
  EXPECT_EQ(s.texte.find("disk I/O error"), std::string::npos) << s.texte;
}

// A Linux file name holding a backslash is one name, not a folder and a
// name: its conversion reads it, and its output is written beside it or
// refused with the writer's message, never into another folder.
TEST_F(Batch, ANameWithABackslashIsReadWhereItIs) {
  ecrire(*dessin_de_test(false), chemin("dessin.ato"));
  fs::rename(chemin("dessin.ato"), chemin("a\\b.ato"));
  const Sortie s = zizire({"-svg", "a\\b.ato"});
  EXPECT_EQ(s.texte.find("n'existe pas"), std::string::npos) << s.texte;
  if (s.statut == 0) {
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"a\\b.ato", "a\\b.svg"}));
  } else {
    EXPECT_EQ(s.statut, 3) << s.texte;
    EXPECT_EQ(s.lignes(), 1) << s.texte;
    EXPECT_NE(s.texte.find("L'écriture du fichier"), std::string::npos) << s.texte;
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"a\\b.ato"}));
  }
}

TEST_F(Batch, AReadOnlyFolderKeepsItsFiles) {
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes in read-only folders";
  ecrire(*dessin_de_test(true), chemin("dessin.ato"));
  fs::permissions(dossier_.path(), fs::perms::owner_write, fs::perm_options::remove);
  const Sortie s = zizire({"-svg", "-jpg", "dessin.ato"});
  fs::permissions(dossier_.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(s.statut, 3) << s.texte;
  EXPECT_EQ(s.lignes(), 2) << s.texte;
  const std::string refus = " (" + platform::error_text(EACCES) + ")\n";
  EXPECT_NE(s.texte.find("zizire: dessin.svg: L'écriture du fichier a échoué." + refus), std::string::npos) << s.texte;
  EXPECT_NE(s.texte.find("zizire: dessin.jpg: L'écriture du fichier a échoué." + refus), std::string::npos) << s.texte;
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"dessin.ato"}));
}

// A drawing's own page (10 x 7 inches, landscape) is the SVG's page, in the
// SVG's units (tenths of a millimetre), whatever the page of the settings.
TEST_F(Batch, TheSvgTakesThePageOfTheDrawing) {
  std::ofstream(chemin("paysage.ato"), std::ios::binary)
      << "*Created by Zorid Rozo\r\n*Version=15.4\r\n*Page size:14400,10080\r\n*EOF\r\n";
  const Sortie s = zizire({"-svg", "paysage.ato"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  const std::string svg = test_support::lire(chemin("paysage.svg"));
  EXPECT_NE(svg.find("\twidth=\"2540px\""), std::string::npos) << svg.substr(0, 1200);
  EXPECT_NE(svg.find("\theight=\"1778px\""), std::string::npos);
}

TEST_F(Batch, ANativeDrawingOfTheTestDataConverts) {
  // The reader's seed drawing: layers, a selection, an element block it
  // skips and an inline bitmap run, but no element it makes.
  fs::copy_file(std::string(ZIZIRE_TEST_DATA) + "/fuzz/imporato/seed_document.ato", chemin("seed.ato"));
  const Sortie s = zizire({"-svg", "-jpg", "seed.ato"});
  EXPECT_EQ(s.statut, 3) << s.texte;
  EXPECT_EQ(s.texte, "zizire: seed.jpg: Aucun élément de dessin à enregistrer!\n");
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"seed.ato", "seed.svg"}));
}

// Each drawing of a batch gives the picture it gives alone: reading the
// first (a full path, whose reader used to make its colours the current
// pen and fills) leaves the tools the second is read with as they were,
// here a drawing of an older version whose omitted fields take them.
TEST_F(Batch, DrawingsConvertedTogetherGiveThePicturesTheyGiveAlone) {
  tcol_plan a;
  a.calque(0)->metalist::insert(elements::chemin_complet());
  ecrire(a, chemin("a.ato"));
  tcol_plan b;
  b.calque(0)->metalist::insert(new tforme_axe_repere(1440, 2880));
  b.calque(0)->metalist::insert(rectangle_plein(1440, 1440, 2880, 1440, kBleu));
  ecrire(b, chemin("b.ato"));
  std::string ancien = test_support::lire(chemin("b.ato"));
  const std::size_t ligne = ancien.find(std::string(kLigne_du_style_fixe) + "\r\n");
  ASSERT_NE(ligne, std::string::npos);
  ancien.erase(ligne, std::strlen(kLigne_du_style_fixe) + 2);
  std::ofstream(chemin("b.ato"), std::ios::binary) << elements::sans_les_champs_du_style(ancien);

  ASSERT_EQ(zizire({"-jpg", "b.ato"}).statut, 0);
  const std::string seul = test_support::lire(chemin("b.jpg"));
  ASSERT_FALSE(seul.empty());
  fs::remove(chemin("b.jpg"));
  const Sortie s = zizire({"-jpg", "a.ato", "b.ato"});
  ASSERT_EQ(s.statut, 0) << s.texte;
  EXPECT_TRUE(test_support::lire(chemin("b.jpg")) == seul);
}

}  // namespace


// Every kind a drawing holds, alone, through -svg and -jpg: rendered by
// rsvg-convert at the JPEG's scale, the SVG inks at least 80% of the 8-pixel
// cells the JPEG inks, and at least 80% of what it inks is where the JPEG
// inks (a neighbour cell counting: the renderers place an edge a few
// pixels apart). The parametric shapes, the comet's points, the
// bare point array and the other kinds painted pixel by pixel have no SVG
// writer of their own: their picture stands where they stand. A drawing
// whose SVG shows everything is converted without a line on stderr.
TEST_F(Batch, EveryKindsSvgShowsItWhereItsJpegDoes) {
  REQUIRE_TOOL("rsvg-convert");
  Rec_Taille_doc_partage.couleur = 0xFFFFFF;
  int n = 0, vus = 0;
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(cas.nom);
    const std::string base = "sorte" + std::to_string(++n);
    {
      tcol_plan d;
      d.calque(0)->metalist::insert(cas.faire());
      ecrire(d, chemin(base + ".ato"));
    }
    const Sortie svg = zizire({"-svg", base + ".ato"});
    ASSERT_EQ(svg.statut, 0) << svg.texte;
    EXPECT_EQ(svg.texte.find("ne montre pas"), std::string::npos) << svg.texte;
    ASSERT_EQ(zizire({"-jpg", base + ".ato"}).statut, 0);
    DessinRelu relu;
    ASSERT_TRUE(relire(chemin(base + ".ato"), 1.0, relu));
    platform::Surface jpeg, decoupe;
    ASSERT_TRUE(lire_le_jpeg(chemin(base + ".jpg"), jpeg));
    std::string sortie;
    ASSERT_TRUE(svg_au_cadre_du_jpeg(chemin(base + ".svg"), chemin(base + ".png"), relu, jpeg, decoupe, sortie))
        << sortie;
    const double part = part_commune(jpeg, decoupe);
    if (!test_support::encree(jpeg)) continue;  // nothing drawn
    ++vus;
    EXPECT_GE(part_commune(decoupe, jpeg), 0.8) << "what the SVG draws is where the JPEG draws it";
    // The dot screen keeps its own writer, which draws one dot a cell of its
    // mesh (the screen draws every dot and, in wireframe, the mesh).
    if (std::string(cas.nom).rfind("trame", 0) == 0) continue;
    EXPECT_GE(part, 0.8) << "what the JPEG draws is in the SVG";
  }
  EXPECT_GT(vus, 40);
}

// A drawing naming a picture its codec refuses: "-jpg" writes what the
// window shows (the picture's frame, crossed), says the picture and the
// cause on its drawing's line, and ends with the status of a drawing not
// read whole; a drawing read whole beside it changes neither.
TEST_F(Batch, APictureTheCodecRefusesIsSaidAndTheDrawingCountsAsNotReadWhole) {
  tcol_plan d;
  d.calque(0)->metalist::insert(elements::chemin("Trait", 100, 100, 2000, 1500));
  ecrire(d, chemin("sain.ato"));
  std::string texte = test_support::lire(chemin("sain.ato"));
  // A PNG's signature and nothing a decoder can use after it.
  std::ofstream(chemin("photo.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n pas une image";
  const std::string bloc = "image{\r\nname=\"Photo\"\r\nfilename=\"" + platform::to_windows_path(chemin("photo.png")) +
                           "\"\r\nReference on disk=1\r\nrect=1440,720,2880,1800\r\n}image\r\n";
  const std::size_t fin = texte.rfind("*EOF");
  ASSERT_NE(fin, std::string::npos);
  texte.insert(fin, bloc);
  std::ofstream(chemin("image.ato"), std::ios::binary) << texte;
  const Sortie s = zizire({"-jpg", "image.ato"});
  EXPECT_EQ(s.statut, kBatch_dessin_illisible) << s.texte;
  EXPECT_TRUE(fs::exists(chemin("image.jpg")));
  const std::string ligne = "zizire: image.ato: Image non chargée : " + platform::to_windows_path(chemin("photo.png")) + " (";
  EXPECT_NE(s.texte.find(ligne), std::string::npos) << s.texte;
  EXPECT_EQ(s.lignes(), 1) << s.texte;
  const Sortie sain = zizire({"-jpg", "sain.ato"});
  EXPECT_EQ(sain.statut, 0) << sain.texte;
  EXPECT_EQ(sain.texte, "");
}
