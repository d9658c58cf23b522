// The vector and document exports of the drawing window, through their
// operations with a given name: each file is read by its outside checker,
// and the names get the extensions the commands give them.

#include <gtest/gtest.h>

#include <sys/resource.h>  // setrlimit

#include <algorithm>  // sort
#include <cerrno>
#include <regex>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/trec_pref.h"   // the progress preference
#include "foundation/u_two_trans.h"  // derniere_progression, progress_services
#include "foundation/unity.h"  // Convertir_ce_numerique_en_string_separer_par_des_virgules
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // Dossier_temporaire
#include "framework/occupation.h"  // the busy mark
#include "framework/window_list.h"  // TListe_des_fenetres
#include "io/elements_fixture.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "foundation/taille_doc_state.h"     // Rec_Taille_doc_partage
#include "model/index_color.h"               // T_Col_point_couleur, T_index_color
#include "model/col_plan_jpeg.h"  // Ecrire_le_dessin_en_jpeg
#include "model/pov_stream.h"     // set_dossier_des_textures_pov
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "model/noeuds_chemin.h"  // QuarteNode, QuartiNode
#include "model/tforme_dessin.h"
#include "platform/codecs/png_file.h"        // read_png
#include "platform/system/registry.h"        // HKEY_CLASSES_ROOT
#include "platform/system/paths.h"
#include "platform/system/process.h"     // launch_log
#include "platform/win/dialogs.h"  // IDNO
#include "platform/win/modal_loop.h"
#include "platform/system/error_text.h"
#include "platform/win/win.h"  // PostMessageA
#include "support/checkers.h"  // lire, lancer, verifier_dxf
#include "support/fenetres.h"   // textes_des_enfants
#include "support/checks.h"
#include "support/rendus_compares.h"  // part_commune, lire_le_jpeg
#include "support/temp_folder.h"
#include "view/disque_window_fixture.h"
#include "view/wpreview.h"  // the preview's PDF
#include "../dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "barre_de_la_console_temoin.h"        // BarreDeLaConsoleTemoin

namespace {

class ExportVecteurs : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    scene();
    RegWritePrivateProfileString("Configurer Page",
                                 "Ouvrir les Associations de la base de Registre et ces Programmes", "Non");
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    FenetreTest::TearDown();
  }
  std::string w(const std::string& nom) const { return platform::to_windows_path(dossier_ / nom); }
  std::string l(const std::string& nom) const { return dossier_ / nom; }
  static void accepte(const std::vector<std::string>& argv, const char* attendu = nullptr) {
    std::string sortie;
    EXPECT_EQ(test_support::lancer(argv, &sortie), 0) << argv.back() << "\n" << sortie.substr(0, 1500);
    if (attendu != nullptr) {
      EXPECT_NE(sortie.find(attendu), std::string::npos) << sortie.substr(0, 1500);
    }
  }
  test_support::TempFolder dossier_{"export-vecteurs"};
};

TEST_F(ExportVecteurs, TextFormatsAreWellFormed) {
  EXPECT_TRUE(fenetre->Exporter_xml(w("d.xml")));
  EXPECT_TRUE(fenetre->Exporter_xml(w("x.XAML")));  // a XAML name chosen in the XML command
  EXPECT_TRUE(fenetre->out_xaml_file(w("d")));
  // The scene's bare point array has no InkML form: a box names it, then
  // InkML is always offered to its program.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  EXPECT_TRUE(fenetre->Exporter_inkml(w("d")));
  EXPECT_TRUE(fenetre->Exporter_vrml(w("d")));
  EXPECT_TRUE(fenetre->Exporter_scribus(w("d")));
  for (const char* f : {"d.xml", "x.XAML", "d.xaml", "d.ink", "d.wrl", "d.sla"})
    EXPECT_TRUE(std::filesystem::exists(l(f))) << f;
  EXPECT_NE(test_support::lire(l("x.XAML")).find("<Canvas"), std::string::npos);
  REQUIRE_TOOL("xmllint");
  for (const char* f : {"d.xml", "x.XAML", "d.xaml", "d.ink", "d.sla"}) accepte({"xmllint", "--noout", l(f)});
  if (test_support::tool_installed("tovrmlx3d") || test_support::running_under_ci()) {
    REQUIRE_TOOL("tovrmlx3d");
    std::string sortie;
    test_support::lancer({"tovrmlx3d", l("d.wrl")}, &sortie);
    EXPECT_EQ(sortie.find("Warning: VRML/X3D: Error"), std::string::npos) << sortie.substr(0, 1500);
  }
}

// Every element kind, alone in a drawing whose layer name holds XML's own
// characters, through the XML command: each file is well-formed UTF-8
// (each element closes the tag it opens; "bézier" is not a Windows-1252
// byte under the UTF-8 declaration).
TEST_F(ExportVecteurs, XmlOfEveryKindIsWellFormed) {
  REQUIRE_TOOL("xmllint");
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  plan.calque(0)->nom = "Plan <1> & \"l'\xC3\xA9t\xC3\xA9\"";
  int n = 0;
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(cas.nom);
    plan.calque(0)->DeleteAll();
    plan.calque(0)->metalist::insert(cas.faire());
    const std::string fichier = "sorte" + std::to_string(++n) + ".xml";
    ASSERT_TRUE(fenetre->Exporter_xml(w(fichier)));
    accepte({"xmllint", "--noout", l(fichier)});
    const std::string xml = test_support::lire(l(fichier));
    EXPECT_NE(xml.find("<layer>"), std::string::npos) << xml.substr(0, 500);
    if (std::string(cas.nom) == "chemin de tous les noeuds")
      EXPECT_NE(xml.find("<b\xC3\xA9zier>"), std::string::npos);
  }
}

// The VML command writes a VML page: the VML namespace and its renderer
// in the head, the elements in one group the page wide.
TEST_F(ExportVecteurs, TheVmlCommandWritesAVmlPage) {
  Tforme_dessin* rectangle = Tforme_dessin::create_rectangle(1000, 1000, 2000, 1000);
  rectangle->calcul();
  fenetre->calque_actif()->metalist::insert(rectangle);
  platform::script_answer(platform::ScriptedAnswer::file(w("page.htm")));
  fenetre->Export_vml();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const std::string h = test_support::lire(l("page.htm"));
  EXPECT_EQ(h.rfind("<html xmlns:v=\"urn:schemas-microsoft-com:vml\">", 0), 0u) << h.substr(0, 300);
  EXPECT_NE(h.find("v\\:* { behavior: url(#VMLRender); }"), std::string::npos) << h.substr(0, 600);
  const std::size_t groupe = h.find("<v:group style='position:absolute;");
  const std::size_t forme = h.find("<v:shape", groupe);
  ASSERT_NE(groupe, std::string::npos) << h.substr(0, 600);
  EXPECT_NE(forme, std::string::npos) << "the rectangle inside the group: " << h.substr(groupe, 800);
  EXPECT_NE(h.find("</v:group>", forme), std::string::npos);
}

TEST_F(ExportVecteurs, DxfHpglAndPovray) {
  // DXF and POV-Ray files are offered to the outside programs: nothing is
  // asked while the open-with chooser (files/) is not installed.
  EXPECT_TRUE(fenetre->Exporter_en_dxf(w("d.dxf")));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));  // the HPGL dialog cancelled: nothing
  EXPECT_FALSE(fenetre->Export_plotter_hpgl_file(w("annule.plt")));
  EXPECT_FALSE(std::filesystem::exists(l("annule.plt")));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_TRUE(fenetre->Export_plotter_hpgl_file(w("traceur")));  // no extension: ".hpgl"
  EXPECT_TRUE(std::filesystem::exists(l("traceur.hpgl")));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  EXPECT_TRUE(fenetre->Export_plotter_hpgl_file(w("t.plt")));
  {
    LigneDEtatTemoin temoin;
    EXPECT_TRUE(fenetre->Exporter_pov(w("d.pov")));
    // The status line names the scene and its size, thousands apart by commas.
    const std::int32_t taille = std::int32_t(std::filesystem::file_size(l("d.pov")));
    const std::string attendu = "Fichier Persistence of Vision =\"" + w("d.pov") + "\" " +
                                Convertir_ce_numerique_en_string_separer_par_des_virgules(taille) + " Octets";
    const auto& c = temoin.ligne.chaines;
    EXPECT_NE(std::find(c.begin(), c.end(), attendu), c.end()) << attendu;
    EXPECT_NE(attendu.find(','), std::string::npos);  // the scene is over 999 bytes
  }
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  std::string sortie;
  const int dxf = test_support::verifier_dxf(l("d.dxf"), &sortie);
  if (dxf != -1 || test_support::running_under_ci()) {
    EXPECT_EQ(dxf, 0) << sortie;
  }
  if (test_support::tool_installed("hp2xx") || test_support::running_under_ci()) {
    REQUIRE_TOOL("hp2xx");
    std::string h;
    test_support::lancer({"hp2xx", "-m", "png", "-f", l("t.png"), l("t.plt")}, &h);
    EXPECT_NE(h.find("HPGL command(s) ignored: 0"), std::string::npos) << h;
  }
  REQUIRE_TOOL("povray");
  accepte({"povray", "+I" + l("d.pov"), "+W16", "+H16", "-D", "-GA", "+O" + l("d.png")});
}

// "Un fichier Persistence Raytracer Pov..." (127) ends with the scene's
// name and size on the status line; a texture library that cannot be read
// (here a folder of its name) is said in red during the write, and that
// failure is what the line still shows at the end.
TEST_F(ExportVecteurs, AnUnreadableTextureLibraryStaysOnTheStatusLineAfterThePovCommand) {
  struct Cas {
    const char* quoi;
    bool bibliotheque_illisible;
  };
  for (const Cas& c : {Cas{"sans bibliothèque", false}, Cas{"bibliothèque illisible", true}}) {
    SCOPED_TRACE(c.quoi);
    const std::string textures = l(std::string("textures-") + (c.bibliotheque_illisible ? "1" : "0"));
    std::filesystem::create_directories(textures);
    if (c.bibliotheque_illisible) std::filesystem::create_directory(textures + "/texture.txt");
    set_dossier_des_textures_pov(textures + "/");
    LigneDEtatTemoin temoin;
    // As the program's shell shows a failure: in red, for 9 seconds.
    Installer_l_affichage_des_echecs(
        [](const std::string& t) { Unit_status::Show_a_message(t.c_str(), 9000, kStatusRouge, 0); });
    platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the POV-Ray options
    platform::script_answer(platform::ScriptedAnswer::file(l("scene.pov")));
    commande(127);
    Installer_l_affichage_des_echecs(nullptr);
    set_dossier_des_textures_pov("");
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    ASSERT_TRUE(std::filesystem::exists(l("scene.pov")));
    const std::string& affiche = temoin.ligne.affiche;
    if (c.bibliotheque_illisible) {
      EXPECT_NE(affiche.find(textures + "/texture.txt"), std::string::npos) << affiche;
      ASSERT_FALSE(temoin.ligne.messages.empty());
      EXPECT_EQ(temoin.ligne.messages.back().couleur, kStatusRouge);
    } else {
      EXPECT_EQ(affiche.find("texture.txt"), std::string::npos) << affiche;
      const auto& ch = temoin.ligne.chaines;
      EXPECT_TRUE(std::any_of(ch.begin(), ch.end(), [](const std::string& t) {
        return t.rfind("Fichier Persistence of Vision =", 0) == 0;
      }));
    }
  }
}

// The PDF command (10218) shows the console's bar for the time of the
// export: the pictures' writer moves it along the picture's rows, and it is
// hidden again at the end.
TEST_F(ExportVecteurs, ThePdfCommandShowsTheConsoleBarThatThePicturesMove) {
  REQUIRE_TOOL("gs");
  auto* image = new TBitmap(37, 23);
  image->SetPixelFormat(pf24bit);
  fenetre->wmsg.col_dessin->calque(0)->metalist::insert(
      new Tforme_TBitMap(0, 0, 9000, 6000, image, 0, "", 12, "Arial", 0, ""));
  BarreDeLaConsoleTemoin barre;
  platform::script_answer(platform::ScriptedAnswer::file(l("d.pdf")));
  commande(10218);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_TRUE(std::filesystem::exists(l("d.pdf")));
  const std::vector<std::string>& vus = barre.vus();
  ASSERT_GE(vus.size(), 3u);
  EXPECT_EQ(vus[0], "0..100 @ 0");
  EXPECT_EQ(vus[1], "montrée");
  EXPECT_EQ(vus.back(), "cachée");
  EXPECT_EQ(std::count(vus.begin(), vus.end(), "montrée"), 1);
  // The picture's 23 rows, the last one reached while the bar shows.
  EXPECT_NE(std::find(vus.begin() + 2, vus.end() - 1, "0..23 @ 23"), vus.end() - 1) << testing::PrintToString(vus);
  EXPECT_FALSE(barre.montree_a_la_fin());
}

// The DXF (115), VML (108) and Processing (111) exports show
// the console's bar for the time of the writing, from 0 to the drawing's
// element count, moved by each element the format counts, and hide it
// again.
TEST_F(ExportVecteurs, TheWritersShowTheirProgressOnTheConsoleBar) {
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  // Processing is found through its own key; the sketch is named after the
  // drawing, in the program's examples.
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "pde_auto_file\\shell\\open\\command", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &h, nullptr),
            ERROR_SUCCESS);
  const std::string processing = "\"C:\\Processing\\processing.exe\" \"%1\"";
  RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(processing.c_str()),
                 DWORD(processing.size() + 1));
  RegCloseKey(h);
  const std::string nom_avant = Nom_du_document;
  struct Route {
    const char* quoi;
    std::string fichier;
    std::int32_t elements;  // the bar's maximum
    bool avance;            // each element moves it
    std::function<void()> lancer;
  };
  const Route routes[] = {
      {"DXF", l("d.dxf"), plan.Compte_tout(false), true,
       [this] {
         platform::script_answer(platform::ScriptedAnswer::file(l("d.dxf")));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the DXF options
         commande(115);
       }},
      {"VML", l("d.htm"), plan.Compte_tout(true), true,
       [this] {
         platform::script_answer(platform::ScriptedAnswer::file(l("d.htm")));
         commande(108);
       }},
      {"Processing", platform::to_linux_path("C:\\Processing\\examples\\ZoridRozo\\plan\\plan.pde"),
       plan.Compte_tout(true), true,
       [this] {
         Nom_du_document = w("plan.ato");
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the Processing options
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the elements left out
         platform::script_answer(platform::ScriptedAnswer::button(IDNO));  // no program for ".pde"
         platform::script_answer(platform::ScriptedAnswer::button(IDNO));  // nor Processing itself
         commande(111);
       }},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.quoi);
    ASSERT_GT(r.elements, 1);
    BarreDeLaConsoleTemoin barre;
    r.lancer();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_TRUE(std::filesystem::exists(r.fichier)) << r.fichier;
    const std::vector<std::string>& vus = barre.vus();
    const std::string n = std::to_string(r.elements);
    ASSERT_GE(vus.size(), 3u);
    EXPECT_EQ(vus[1], "montrée");
    EXPECT_EQ(vus.back(), "cachée");
    EXPECT_EQ(std::count(vus.begin(), vus.end(), "montrée"), 1);
    EXPECT_NE(std::find(vus.begin(), vus.end(), "0.." + n + " @ 0"), vus.end()) << testing::PrintToString(vus);
    if (r.avance)
      EXPECT_NE(std::find(vus.begin(), vus.end(), "0.." + n + " @ " + n), vus.end()) << testing::PrintToString(vus);
  }
  Nom_du_document = nom_avant;
}

// The files of the temporary folder, by name.
std::vector<std::string> fichiers_temporaires() {
  std::vector<std::string> noms;
  std::error_code e;
  for (const auto& f : std::filesystem::directory_iterator(Dossier_temporaire(), e)) noms.push_back(f.path().filename());
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST_F(ExportVecteurs, PostScriptAndPdfThroughGhostscript) {
  EXPECT_TRUE(fenetre->Exporter_postscript(w("d"), false));
  EXPECT_TRUE(std::filesystem::exists(l("d.ps")));
  REQUIRE_TOOL("gs");
  accepte({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", l("d.ps")});
  // The busy mark stays from the PostScript write to the copied PDF, once.
  const TServices_d_occupation avant = services_d_occupation;
  std::vector<std::string> marques;
  services_d_occupation.occuper = [&](COLORREF c) { marques.push_back("occupe " + std::to_string(c)); };
  services_d_occupation.libre = [&] { marques.push_back("libre"); };
  const auto temporaires_avant = fichiers_temporaires();
  // The status line's busy triangle is drawn before Ghostscript starts and
  // again once it has ended, then taken away.
  LigneDEtatTemoin ligne;
  std::vector<std::size_t> ghostscripts;  // Ghostscript runs started at each drawing
  ligne.ligne.au_triangle = [&](std::int32_t) {
    std::size_t n = 0;
    for (const auto& r : platform::launch_log())
      for (const auto& a : r.argv) n += a == "-sDEVICE=pdfwrite";
    ghostscripts.push_back(n);
  };
  const bool pdf = fenetre->Exporter_en_pdf(w("sortie/d.pdf"));
  services_d_occupation = avant;
  EXPECT_TRUE(pdf);
  EXPECT_EQ(ligne.ligne.triangle, (std::vector<std::string>{"dessiné -40", "dessiné -60", "libre"}));
  ASSERT_EQ(ghostscripts.size(), 2u);
  EXPECT_EQ(ghostscripts[1], ghostscripts[0] + 1);
  EXPECT_EQ(marques, (std::vector<std::string>{"occupe " + std::to_string(kOccupeLecture), "libre"}));
  ASSERT_TRUE(std::filesystem::exists(l("sortie/d.pdf")));
  EXPECT_EQ(test_support::lire(l("sortie/d.pdf")).rfind("%PDF-", 0), 0u);
  // The PostScript and Ghostscript's output went with the export.
  EXPECT_EQ(fichiers_temporaires(), temporaires_avant);
  EXPECT_EQ(TDisque_window_base::Lecture_du_chemin("pdf"), w("sortie"));
  REQUIRE_TOOL("qpdf");
  accepte({"qpdf", "--check", l("sortie/d.pdf")});
  REQUIRE_TOOL("pdftoppm");
  accepte({"pdftoppm", "-png", "-r", "36", l("sortie/d.pdf"), l("page")});
  EXPECT_TRUE(std::filesystem::exists(l("page-1.png")));
}

// The preview's "Exporter en Pdf..." writes the drawing's PDF in the data
// folder's "pdf" and opens it there by its real path.
TEST_F(ExportVecteurs, ThePreviewsPdfIsOpenedByItsRealPath) {
  REQUIRE_TOOL("gs");
  fenetre->Sauvegarder_en_ATO(w("plan.ato"), false, false, false, false);
  ASSERT_TRUE(std::filesystem::exists(l("plan.ato")));
  std::unique_ptr<TListe_des_fenetres> fenetres;  // where the preview's window is made
  if (Window_list == nullptr) fenetres = std::make_unique<TListe_des_fenetres>();
  Preview_String_file(l("plan.ato"));  // a window of its own, freed with it
  ASSERT_NE(WPreview_window, nullptr);
  ASSERT_NE(WPreview_window->hwindow, nullptr);
  Disque_window = fenetre.get();  // the PDF writer's
  platform::clear_launch_log();
  SendMessageA(WPreview_window->hwindow, WM_COMMAND, 113, 0);  // "Exporter en Pdf..."
  DestroyWindow(WPreview_window->hwindow);
  EXPECT_EQ(WPreview_window, nullptr);
  Disque_window = nullptr;
  const std::string pdf = platform::data_dir() + "/pdf/plan.pdf";
  EXPECT_EQ(test_support::lire(pdf).rfind("%PDF-", 0), 0u);
  std::vector<std::string> ouverts;
  for (const auto& r : platform::launch_log())
    if (r.file.find("plan.pdf") != std::string::npos) ouverts.push_back(r.file);
  EXPECT_EQ(ouverts, std::vector<std::string>{pdf});
}

// The VRML (61), POV-Ray (127) and Scribus (141) commands move the
// progress line over the colour window, not a percentage on the status
// line: VRML every 11 elements up to the whole drawing, POV-Ray from the
// last element down, only past 3334 elements, every 66, Scribus every 100
// elements of the layer.
LRESULT fenetre_des_couleurs(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(ExportVecteurs, TheVrmlAndPovCommandsMoveTheProgressLine) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = fenetre_des_couleurs;
  wc.lpszClassName = "ExportCouleurs";
  RegisterClassA(&wc);
  static HWND g_couleurs;
  g_couleurs = CreateWindowExA(0, "ExportCouleurs", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 30, nullptr, nullptr,
                               nullptr, nullptr);
  const auto avant = progress_services.colour_window;
  progress_services.colour_window = [] { return g_couleurs; };
  const LongBool preference = trec_pref.bool_check_afficher_la_progression;
  trec_pref.bool_check_afficher_la_progression = -1;
  // A viewer for ".wrl" is known: the command asks for none.
  for (const char* classe : {".wrl", ".sla"}) {
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, classe, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(h);
  }
  TCalque* c = fenetre->wmsg.col_dessin->calque(0);
  auto jusqu_a = [c](std::int32_t n) {
    while (c->count() < n) c->metalist::insert(document::carre(100 + c->count() % 50 * 200, 100, 150, RGB(0, 0, 255)));
  };
  struct Cas {
    const char* quoi;
    std::int32_t elements;
    std::int32_t derniere;  // the last percentage drawn (-1: none)
    std::function<void()> lancer;
    std::string suivi = {};  // the name of every time-so-far text (empty: not looked at)
  };
  const Cas cas[] = {
      // 11 * 100 / 22, then 22 * 100 / 22.
      {"VRML", 22, 100,
       [this] {
         platform::script_answer(platform::ScriptedAnswer::file(l("d.wrl")));
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // the VRML options
         commande(61);
       }},
      // Last index 3333: no progress.
      {"POV-Ray 3334", 3334, -1,
       [this] {
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));
         platform::script_answer(platform::ScriptedAnswer::file(l("a.pov")));
         commande(127);
       }},
      // Last index 3334: 3299 * 100 / 3334 first, 65 * 100 / 3334 last.
      {"POV-Ray 3335", 3335, 1,
       [this] {
         platform::script_answer(platform::ScriptedAnswer::button(IDOK));
         platform::script_answer(platform::ScriptedAnswer::file(l("b.pov")));
         commande(127);
       }},
      // Every 100th element of the layer: 3399 * 100 / 3399 last (its
      // count, or a step of 11 or 66, would end below 100); the time so far
      // names the chosen file, not the one written beside it.
      {"Scribus", 3400, 100,
       [this] {
         platform::script_answer(platform::ScriptedAnswer::file(l("d.sla")));
         commande(141);
       },
       "Scribus " + l("d.sla")},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    jusqu_a(k.elements);
    ASSERT_EQ(c->count(), k.elements);
    derniere_progression = -1;
    LigneDEtatTemoin temoin;
    k.lancer();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    EXPECT_EQ(derniere_progression, k.derniere);
    for (const std::string& t : temoin.ligne.chaines) EXPECT_EQ(t.find(" %"), std::string::npos) << t;
    if (!k.suivi.empty()) {
      EXPECT_FALSE(temoin.ligne.evolutions.empty());
      for (const auto& e : temoin.ligne.evolutions) EXPECT_EQ(e.first, k.suivi);
    }
  }
  EXPECT_TRUE(std::filesystem::exists(l("d.wrl")));
  EXPECT_TRUE(std::filesystem::exists(l("b.pov")));
  EXPECT_TRUE(std::filesystem::exists(l("d.sla")));
  RegDeleteKeyA(HKEY_CLASSES_ROOT, ".wrl");
  RegDeleteKeyA(HKEY_CLASSES_ROOT, ".sla");
  trec_pref.bool_check_afficher_la_progression = preference;
  progress_services.colour_window = avant;
  DestroyWindow(g_couleurs);
}

// The export routes a user starts, each with a full disk (a file-size
// limit below the file, whose signal the program ignores) and a target that
// cannot be replaced (a folder of its name): a box names the file and the
// system's reason, a previous file stays as it was and nothing is left
// beside it.
TEST_F(ExportVecteurs, AFailedExportNamesTheFileAndKeepsThePreviousOne) {
  // Enough lines that every file passes the limit below.
  for (int i = 0; i < 4000; ++i)
    fenetre->wmsg.col_dessin->calque(0)->metalist::insert(elements::chemin("Carre", 10 * i, 0, 500, 500));
  struct Route {
    const char* fichier;
    std::function<bool(const std::string&)> exporter;
  };
  TDisque_window& f = *fenetre;
  const Route routes[] = {
      {"d.dxf", [&](const std::string& n) { return f.Exporter_en_dxf(n); }},
      {"d.ps", [&](const std::string& n) { return f.Exporter_postscript(n, false); }},
      {"d.xml", [&](const std::string& n) { return f.Exporter_xml(n); }},
      {"d.wrl", [&](const std::string& n) { return f.Exporter_vrml(n); }},
      {"d.pov", [&](const std::string& n) { return f.Exporter_pov(n); }},
  };
  for (const Route& r : routes) {
    for (const bool disque_plein : {true, false}) {
      SCOPED_TRACE(std::string(r.fichier) + (disque_plein ? " disque plein" : " dossier à la place"));
      std::filesystem::remove_all(l(r.fichier));
      if (disque_plein)
        std::ofstream(l(r.fichier)) << "ancien";
      else
        std::filesystem::create_directory(l(r.fichier));
      std::string texte;
      platform::script_answer(platform::ScriptedAnswer::run([&texte](HWND boite) {
        texte = test_support::textes_des_enfants(boite, " ");
        PostMessageA(boite, WM_COMMAND, WPARAM(IDOK), 0);
      }));
      struct rlimit avant {};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
      struct rlimit petite = avant;
      petite.rlim_cur = 100000;  // above the settings store's own files
      const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
      if (disque_plein) ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
      const bool ecrit = r.exporter(w(r.fichier));
      ::setrlimit(RLIMIT_FSIZE, &avant);
      std::signal(SIGXFSZ, signal_avant);
      EXPECT_FALSE(ecrit);
      EXPECT_EQ(platform::scripted_answers_pending(), 0u);
      platform::clear_scripted_answers();
      EXPECT_NE(texte.find(w(r.fichier)), std::string::npos) << texte;
      EXPECT_NE(texte.find(platform::error_text(disque_plein ? EFBIG : EISDIR)), std::string::npos) << texte;
      if (disque_plein) EXPECT_EQ(test_support::lire(l(r.fichier)), "ancien");
      for (const auto& e : std::filesystem::directory_iterator(dossier_.path()))
        EXPECT_NE(e.path().filename().string().rfind(std::string(".") + r.fichier + ".~", 0), 0u) << e.path();
    }
  }
}

TEST_F(ExportVecteurs, ProcessingNeedsItsProgramAndAThreeLetterName) {
  const std::string avant = Nom_du_document;
  Nom_du_document = "C:\\ab.ato";
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));  // 8328: not installed, no download
  fenetre->Export_processing_file();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "pde_auto_file\\shell\\open\\command", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &h, nullptr),
            ERROR_SUCCESS);
  const std::string commande = "\"C:\\Processing\\processing.exe\" \"%1\"";
  RegSetValueExA(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(commande.c_str()), DWORD(commande.size() + 1));
  RegCloseKey(h);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));  // 8365: at least three characters
  fenetre->Export_processing_file();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  Nom_du_document = avant;
}

// A path of arcs goes to the SVG as the Bezier curves its arcs become, not
// as its flattened outline; the curves end on the arcs' ends.
TEST_F(ExportVecteurs, ArcsAreWrittenAsBezierCurvesInTheSvg) {
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  plan.calque(0)->DeleteAll();
  auto* f = new Tforme_dessin(2880, 2880);
  f->elements->insert(new QuarteNode(1440, 1440));
  f->elements->insert(new QuartiNode(2880, 0));
  f->set_name("arcs");
  f->calcul();
  ASSERT_NE(f->listtabpt, nullptr) << "arcs are flattened into point arrays";
  plan.calque(0)->metalist::insert(f);
  plan.save_inkscape(fenetre->hwindow, w("arcs.svg"), nullptr, false);
  const std::string svg = test_support::lire(l("arcs.svg"));
  const std::size_t id = svg.find("id=\"arcs\"");
  ASSERT_NE(id, std::string::npos) << svg.substr(0, 2000);
  const std::size_t debut = svg.rfind("<path", id);
  ASSERT_NE(debut, std::string::npos);
  const std::string element = svg.substr(debut, id - debut);
  // Two arcs: two cubic segments of three points each after the start.
  std::size_t courbes = 0;
  for (std::size_t p = element.find(" C "); p != std::string::npos; p = element.find(" C ", p + 1)) ++courbes;
  EXPECT_EQ(courbes, 2u) << element;
  EXPECT_EQ(element.find(" L "), std::string::npos) << element;
  // From (2880, 2880) twips through (4320, 4320) to (5760, 2880), in tenths
  // of a millimetre.
  EXPECT_NE(element.find("M  508,508 C "), std::string::npos) << element;
  EXPECT_NE(element.find(" 762,762 C "), std::string::npos) << element;
  EXPECT_NE(element.find(" 1016,508\""), std::string::npos) << element;
  if (test_support::tool_installed("rsvg-convert")) accepte({"rsvg-convert", "-o", l("arcs.png"), l("arcs.svg")});
}

// A Bezier path whose nodes after the start are not whole triples (the
// Bezier tool's single drag gives one node, which the window draws as a
// straight line) is written as the window draws it: each triple a curve,
// what is left straight lines. The curve command short of its points made
// the path data invalid and SVG readers drew nothing of it.
TEST_F(ExportVecteurs, ABezierPathOfAnyNodeCountIsValidSvgPathData) {
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  const struct {
    int noeuds;           // Bezier nodes after the start
    std::size_t courbes;  // " C " commands
    std::size_t lignes;   // " L " commands
  } cas[] = {{1, 0, 1}, {2, 0, 2}, {3, 1, 0}, {4, 1, 1}};
  // Each command followed by its number of points, no more, no less.
  const std::regex donnees("M( -?[0-9.]+,-?[0-9.]+)( C( -?[0-9.]+,-?[0-9.]+){3}| L -?[0-9.]+,-?[0-9.]+)*");
  for (const auto& k : cas) {
    SCOPED_TRACE(k.noeuds);
    plan.calque(0)->DeleteAll();
    auto* f = new Tforme_dessin(2880, 2880);
    for (int i = 1; i <= k.noeuds; ++i) f->elements->insert(new BezierNode(720 * i, 360 * (i % 2)));
    f->set_name("courbe");
    f->calcul();
    ASSERT_TRUE(f->is_que_des_beziers());
    plan.calque(0)->metalist::insert(f);
    plan.save_inkscape(fenetre->hwindow, w("courbe.svg"), nullptr, false);
    const std::string svg = test_support::lire(l("courbe.svg"));
    const std::size_t id = svg.find("id=\"courbe\"");
    ASSERT_NE(id, std::string::npos) << svg.substr(0, 2000);
    const std::size_t d = svg.rfind("d=\"", id);
    ASSERT_NE(d, std::string::npos);
    std::string chemin = svg.substr(d + 3, svg.find('"', d + 3) - d - 3);
    // Blanks as one: the writer puts two after "M".
    chemin = std::regex_replace(chemin, std::regex(" +"), " ");
    while (!chemin.empty() && chemin.back() == ' ') chemin.pop_back();
    EXPECT_TRUE(std::regex_match(chemin, donnees)) << chemin;
    std::size_t courbes = 0, lignes = 0;
    for (std::size_t p = chemin.find(" C "); p != std::string::npos; p = chemin.find(" C ", p + 1)) ++courbes;
    for (std::size_t p = chemin.find(" L "); p != std::string::npos; p = chemin.find(" L ", p + 1)) ++lignes;
    EXPECT_EQ(courbes, k.courbes) << chemin;
    EXPECT_EQ(lignes, k.lignes) << chemin;
  }
}

// An arc followed by a straight line has no Bezier form: its flattened
// outline is written, never nothing.
TEST_F(ExportVecteurs, AnArcBesideALineIsWrittenAsItsOutline) {
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  plan.calque(0)->DeleteAll();
  auto* f = new Tforme_dessin(2880, 2880);
  f->elements->insert(new QuarteNode(1440, 1440));
  f->elements->add_ligne(2880, 1440);
  f->set_name("arc et ligne");
  f->calcul();
  ASSERT_NE(f->listtabpt, nullptr);
  plan.calque(0)->metalist::insert(f);
  plan.save_inkscape(fenetre->hwindow, w("arc.svg"), nullptr, false);
  const std::string svg = test_support::lire(l("arc.svg"));
  EXPECT_NE(svg.find("<path"), std::string::npos) << svg.substr(0, 2000);
  if (test_support::tool_installed("rsvg-convert")) accepte({"rsvg-convert", "-o", l("arc.png"), l("arc.svg")});
}

// Straight contours that keep point arrays (here for their laser border)
// are written as straight lines: the Bezier writer would bend them into
// curves, or leave a curve command short of its points, which readers
// refuse.
TEST_F(ExportVecteurs, StraightContoursWithPointArraysStayStraightInTheSvg) {
  struct Cas {
    const char* nom;
    bool ferme;
  };
  for (const Cas c : {Cas{"rectangle", true}, Cas{"polyligne", false}}) {
    tcol_plan& plan = *fenetre->wmsg.col_dessin;
    plan.calque(0)->DeleteAll();
    auto* f = new Tforme_dessin(1440, 1440);
    f->elements->add_ligne(2880, 0);
    f->elements->add_ligne(2880, 1440);
    f->elements->add_ligne(0, 1440);
    if (c.ferme) f->elements->add_poly();
    f->avec_bordure = true;
    f->set_name(c.nom);
    f->calcul();
    ASSERT_NE(f->listtabpt, nullptr) << c.nom;
    plan.calque(0)->metalist::insert(f);
    const std::string fichier = std::string(c.nom) + ".svg";
    plan.save_inkscape(fenetre->hwindow, w(fichier), nullptr, false);
    const std::string svg = test_support::lire(l(fichier));
    const std::size_t id = svg.find("id=\"" + std::string(c.nom) + "\"");
    ASSERT_NE(id, std::string::npos) << svg.substr(0, 2000);
    const std::size_t debut = svg.rfind("<path", id);
    ASSERT_NE(debut, std::string::npos);
    const std::string element = svg.substr(debut, id - debut);
    EXPECT_EQ(element.find(" C "), std::string::npos) << element;
    // The far corner, (4320, 2880) twips, is a point of the outline.
    EXPECT_TRUE(std::regex_search(element, std::regex("762(\\.0+)?,508"))) << element;
    if (test_support::tool_installed("rsvg-convert")) accepte({"rsvg-convert", "-o", l("droit.png"), l(fichier)});
  }
}

// A path with the gradient stroke ("Gradian") is painted as its segments in
// the stops' colours, unfilled: the PDF ("Convertir PDF...") shows it so too
// (it filled it with the shape's fill).
TEST_F(ExportVecteurs, AGradientStrokeIsUnfilledInTheSvgAndThePdf) {
  REQUIRE_TOOL("rsvg-convert");
  REQUIRE_TOOL("gs");
  REQUIRE_TOOL("pdftoppm");
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  plan.calque(0)->DeleteAll();
  auto* f = Tforme_dessin::create_rectangle(2880, 2880, 5760, 5760);
  f->brush1.lbColor = RGB(0, 0, 255);
  f->avec_remplissage = true;
  f->epaisseur = 240;
  f->transparent = f->transparence_ligne = 255;  // opaque band and outline
  f->rec_gradian.activer = -1;
  f->col_degra = std::make_unique<T_Col_point_couleur>();
  f->col_degra->insert(new T_index_color(0, RGB(255, 0, 0), true));
  f->col_degra->insert(new T_index_color(1000, RGB(255, 0, 0), true));
  f->calcul();
  plan.calque(0)->metalist::insert(f);
  // The writer of "Exporter en SVG" (the command's dialog is driven in the
  // shell's view tests).
  plan.save_inkscape(fenetre->hwindow, w("g.svg"), nullptr, false);
  EXPECT_EQ(test_support::lire(l("g.svg")).find("fill:#0000FF"), std::string::npos) << "no fill in the SVG";
  accepte({"rsvg-convert", "-b", "white", "-o", l("g.png"), l("g.svg")});
  EXPECT_TRUE(fenetre->Exporter_en_pdf(w("g.pdf")));
  accepte({"pdftoppm", "-png", "-r", "36", "-singlefile", l("g.pdf"), l("p")});
  // The square's middle and a point on its left side, in the page's own
  // fractions.
  const T2DPOINT page = Rec_Taille_doc_partage.taille_ecran;  // the page both are drawn on
  ASSERT_GT(page.x, 0);
  for (const char* png : {"g.png", "p.png"}) {
    SCOPED_TRACE(png);
    platform::Surface s;
    ASSERT_TRUE(platform::read_png(l(png), s));
    auto en = [&](int x, int y) {
      return s.get(int(double(x) / page.x * s.width), int(double(y) / page.y * s.height));
    };
    const std::uint32_t milieu = en(2880 + 2880, 2880 + 2880), bord = en(2880, 2880 + 2880);
    EXPECT_EQ(milieu & 0xFFFFFF, 0xFFFFFFu) << std::hex << milieu;
    EXPECT_GT((bord >> 16) & 255, 150u) << std::hex << bord;
    EXPECT_LT(bord & 255, 100u) << std::hex << bord;
  }
}

}  // namespace

namespace {

std::vector<std::string> boites_d_export;
void noter_la_boite_d_export(const char* texte, UINT) { boites_d_export.emplace_back(texte); }

// The boxes an export raised (message boxes go to the list while it runs).
template <class Export>
std::vector<std::string> boites_de(Export exporter) {
  boites_d_export.clear();
  platform::set_message_box_sink(&noter_la_boite_d_export);
  exporter();
  platform::set_message_box_sink(nullptr);
  return boites_d_export;
}

// A page rendering of a PostScript or PDF export (`png`, pixels of `f`
// twips, the page's corner at the drawing's origin) over the frame of the
// drawing's picture `jpeg` (its corner at `cadre`'s): the picture's cells
// off the page are left out of both.
void sur_le_cadre_du_jpeg(const platform::Surface& page, const TRect& cadre, double f, platform::Surface& jpeg,
                          platform::Surface& decoupe) {
  const int dx = int(std::lround(cadre.left / f)), dy = int(std::lround(cadre.top / f));
  decoupe.reset(jpeg.width, jpeg.height, 32);
  for (int y = 0; y < jpeg.height; ++y)
    for (int x = 0; x < jpeg.width; ++x) {
      const bool dedans = x + dx >= 0 && y + dy >= 0 && x + dx < page.width && y + dy < page.height;
      decoupe.set(x, y, dedans ? page.get(x + dx, y + dy) : 0xFFFFFFu);
      if (!dedans) jpeg.set(x, y, 0xFFFFFFu);
    }
}

// Whether the DXF's ENTITIES section holds an entity.
bool dxf_a_une_entite(const std::string& dxf) {
  const std::size_t debut = dxf.find("ENTITIES");
  const std::size_t fin = dxf.find("ENDSEC", debut);
  if (debut == std::string::npos || fin == std::string::npos) return false;
  const std::string section = dxf.substr(debut, fin - debut);
  std::size_t n = 0;
  for (std::size_t p = section.find("\n  0"); p != std::string::npos; p = section.find("\n  0", p + 1)) ++n;
  return n >= 2;  // the last is ENDSEC's own
}

}  // namespace

// Every kind a drawing holds, alone, through the PostScript, PDF, DXF and
// HPGL commands. PostScript and PDF, rendered by Ghostscript and pdftoppm
// at the scale of the drawing's picture (the -jpg picture), ink at least
// 80% of the 8-pixel cells the picture inks on the page (a neighbour cell
// counting), and 80% of what they ink is where the picture inks. The DXF
// passes ezdxf's audit and the HPGL hp2xx; each holds the element (the
// kinds without a writer of their own as their traced outlines) or the
// export's box names what it left out. None of the four leaves anything
// out, so none raises a box.
TEST_F(ExportVecteurs, EveryKindInPostScriptPdfDxfAndHpglIsDrawnWhereThePictureShowsIt) {
  REQUIRE_TOOL("gs");
  REQUIRE_TOOL("pdftoppm");
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  Rec_Taille_doc_partage.couleur = 0xFFFFFF;
  int n = 0, vus = 0;
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(cas.nom);
    const std::string base = "sorte" + std::to_string(++n);
    plan.calque(0)->DeleteAll();
    plan.calque(0)->metalist::insert(cas.faire());
    plan.vide_toutes_les_selections();
    // The drawing's picture, and where it lies.
    bool averti = false;
    ASSERT_EQ(Ecrire_le_dessin_en_jpeg(plan, nullptr, l(base + ".jpg"), 1.0, 0xFFFFFF, averti).resultat,
              Tjpeg_resultat::ecrit);
    TPoint pixels{}, twips{};
    TRect cadre{}, sauve{};
    double f = 0;
    plan.obtenir_la_taille_du_bitmap(nullptr, pixels, 1.0, f, twips, cadre, sauve, false);
    plan.rect_select->rect = sauve;
    platform::Surface jpeg;
    ASSERT_TRUE(test_support::lire_le_jpeg(l(base + ".jpg"), jpeg));
    const std::string dpi = std::to_string(1440.0 / f);

    EXPECT_EQ(boites_de([&] { EXPECT_TRUE(fenetre->Exporter_postscript(w(base), false)); }),
              std::vector<std::string>{});
    EXPECT_EQ(boites_de([&] { EXPECT_TRUE(fenetre->Exporter_en_pdf(w(base + ".pdf"))); }),
              std::vector<std::string>{});
    accepte({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r" + dpi,
             "-sOutputFile=" + l(base + "_ps.png"), l(base + ".ps")});
    accepte({"pdftoppm", "-png", "-singlefile", "-r", dpi, l(base + ".pdf"), l(base + "_pdf")});
    for (const char* rendu : {"_ps.png", "_pdf.png"}) {
      SCOPED_TRACE(rendu);
      platform::Surface page, decoupe, picture(jpeg.width, jpeg.height);
      for (int y = 0; y < jpeg.height; ++y)
        for (int x = 0; x < jpeg.width; ++x) picture.set(x, y, jpeg.get(x, y));
      ASSERT_TRUE(platform::read_png(l(base + rendu), page));
      sur_le_cadre_du_jpeg(page, cadre, f, picture, decoupe);
      if (!test_support::encree(picture)) continue;  // nothing drawn on the page
      if (std::string(rendu) == "_ps.png") ++vus;
      const double tolerance = 0.8;
      EXPECT_GE(test_support::part_commune(picture, decoupe), tolerance) << "what the picture draws is in the file";
      EXPECT_GE(test_support::part_commune(decoupe, picture), tolerance) << "what the file draws is where the picture is";
    }

    EXPECT_EQ(boites_de([&] { EXPECT_TRUE(fenetre->Exporter_en_dxf(w(base + ".dxf"))); }),
              std::vector<std::string>{});
    std::string sortie;
    const int audit = test_support::verifier_dxf(l(base + ".dxf"), &sortie);
    if (audit != -1 || test_support::running_under_ci()) {
      EXPECT_EQ(audit, 0) << sortie;
    }
    if (test_support::encree(jpeg)) EXPECT_TRUE(dxf_a_une_entite(test_support::lire(l(base + ".dxf"))));

    platform::script_answer(platform::ScriptedAnswer::button(IDOK));
    EXPECT_EQ(boites_de([&] { EXPECT_TRUE(fenetre->Export_plotter_hpgl_file(w(base + ".plt"))); }),
              std::vector<std::string>{});
    if (test_support::encree(jpeg)) {
      // Pen strokes, or the circles a dot screen draws its dots with.
      const std::string hpgl = test_support::lire(l(base + ".plt"));
      EXPECT_TRUE(hpgl.find("PD") != std::string::npos || hpgl.find("CI") != std::string::npos) << hpgl.substr(0, 300);
    }
    if (test_support::tool_installed("hp2xx") || test_support::running_under_ci()) {
      REQUIRE_TOOL("hp2xx");
      std::string h;
      test_support::lancer({"hp2xx", "-m", "png", "-f", l(base + "_plt.png"), l(base + ".plt")}, &h);
      EXPECT_NE(h.find("HPGL command(s) ignored: 0"), std::string::npos) << h;
    }
  }
  EXPECT_GT(vus, 30);
}

// The formats that hold neither the outline nor the picture of an element
// (XAML, InkML, VRML...) name what they left out, by kind and count, in
// the export's box; a drawing they hold whole gives no box.
TEST_F(ExportVecteurs, AnExportThatLeavesElementsOutNamesThemByKindAndCount) {
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  plan.calque(0)->DeleteAll();
  plan.calque(0)->metalist::insert(elements::chemin("a", 100, 100));
  plan.vide_toutes_les_selections();
  EXPECT_EQ(boites_de([&] { EXPECT_TRUE(fenetre->out_xaml_file(w("chemin"))); }), std::vector<std::string>{});
  for (const auto& s : formes_digitales::sortes())
    if (std::string(s.nom) == "disque" || std::string(s.nom) == "etoile") plan.calque(0)->metalist::insert(s.faire());
  const std::vector<std::string> boites = boites_de([&] { EXPECT_TRUE(fenetre->out_xaml_file(w("formes"))); });
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0],
            "Le fichier formes.xaml ne montre pas 2 éléments :\n- figure paramétrique (2)\n\n"
            "Ce format n'a pas de forme pour eux.");
  EXPECT_TRUE(std::filesystem::exists(l("formes.xaml")));
}

// Every kind, alone, through the XAML, Scribus and VRML commands, whose
// formats hold neither an element's picture nor its traced outline: each
// file is accepted by its reader (xmllint, tovrmlx3d), and (XAML, Scribus)
// either holds more than the same export of an empty drawing or the
// export's box names the element's kind.
TEST_F(ExportVecteurs, EveryKindInXamlScribusAndVrmlIsWrittenOrNamed) {
  REQUIRE_TOOL("xmllint");
  tcol_plan& plan = *fenetre->wmsg.col_dessin;
  struct Format {
    const char* extension;
    std::function<bool(const std::string&)> exporter;
  };
  TDisque_window_base& f = *fenetre;
  const std::vector<Format> formats = {
      {".xaml", [&](const std::string& n) { return f.out_xaml_file(n); }},
      {".sla", [&](const std::string& n) { return f.Exporter_scribus(n); }},
      {".wrl", [&](const std::string& n) { return f.Exporter_vrml(n); }},
  };
  plan.calque(0)->DeleteAll();
  std::vector<std::uintmax_t> vide;
  for (const Format& format : formats) {
    EXPECT_EQ(boites_de([&] { EXPECT_TRUE(format.exporter(w(std::string("vide") + format.extension))); }),
              std::vector<std::string>{});
    vide.push_back(std::filesystem::file_size(l(std::string("vide") + format.extension)));
  }
  const bool vrml = test_support::tool_installed("tovrmlx3d") || test_support::running_under_ci();
  int n = 0, nommes = 0;
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
    SCOPED_TRACE(cas.nom);
    const std::string base = "sorte" + std::to_string(++n);
    plan.calque(0)->DeleteAll();
    plan.calque(0)->metalist::insert(cas.faire());
    plan.vide_toutes_les_selections();
    for (std::size_t k = 0; k < formats.size(); ++k) {
      SCOPED_TRACE(formats[k].extension);
      const std::string fichier = base + formats[k].extension;
      std::vector<std::string> boites = boites_de([&] { EXPECT_TRUE(formats[k].exporter(w(fichier))); });
      std::erase_if(boites, [](const std::string& b) { return b.find(" ne montre pas ") == std::string::npos; });
      ASSERT_LE(boites.size(), 1u);
      if (!boites.empty()) {
        ++nommes;
        EXPECT_EQ(boites[0].rfind("Le fichier " + fichier + " ne montre pas 1 élément :\n- ", 0), 0u) << boites[0];
      } else if (formats[k].extension != std::string(".wrl")) {
        // The VRML writers of a few kinds (the comet, the TrueType block,
        // the axes, the dot screen) move the stream without writing, which
        // counts as written: their file is only read.
        EXPECT_GT(std::filesystem::file_size(l(fichier)), vide[k]) << "the element is written";
      }
      if (formats[k].extension == std::string(".wrl")) {
        if (vrml) {
          REQUIRE_TOOL("tovrmlx3d");
          std::string sortie;
          test_support::lancer({"tovrmlx3d", l(fichier)}, &sortie);
          EXPECT_EQ(sortie.find("Warning: VRML/X3D: Error"), std::string::npos) << sortie.substr(0, 1500);
        }
      } else {
        accepte({"xmllint", "--noout", l(fichier)});
      }
    }
  }
  EXPECT_GT(nommes, 0);  // the parametric shapes have none of these forms
}
