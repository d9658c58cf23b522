// The POV-Ray scene generators: every scene parses in povray (a tiny
// render), the animation's settings and frame blocks count 1 to 256, the
// film takes the first 139 frames, and the elapsed-time text is exact.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/trec_pref.h"   // the progress preference
#include "foundation/u_two_trans.h"  // progress_services, derniere_progression
#include "foundation/uregedit.h"
#include "platform/codecs/pngimage.h"
#include "platform/system/paths.h"
#include "platform/win/dialogs.h"  // IDNO, IDOK
#include "platform/win/modal_loop.h"
#include "support/checkers.h"  // lire, lancer
#include "support/checks.h"
#include "view/disque_window_fixture.h"
#include "view/disque_window_povray.h"

namespace {

// The static string gives the failure handler, a lambda without captures, a place to write that
// the test can read afterwards. It outlives each test, so it is emptied before use.
std::string& echecs_dits() {
  static std::string texte;
  return texte;
}

// The search starts again one character after each match, so overlapping matches would count too:
// "aa" is found twice in "aaa". The markers counted here, such as "sphere {", cannot overlap
// themselves.
std::size_t compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

// Each test starts with the open-with option at "Non" and no scripted answer or modal failure left
// over, and a modal failure recorded during the test fails it in TearDown.
class ScenesPov : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    RegWritePrivateProfileString("Configurer Page",
                                 "Ouvrir les Associations de la base de Registre et ces Programmes", "Non");
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    // Read before the clearing below, which would wipe the failures this line has to report.
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    FenetreTest::TearDown();
  }
  // The program gives its folder as a Windows path, while std::filesystem and the tools run here
  // need the Linux form.
  static std::string dossier() { return platform::to_linux_path(Dossier_de_developpement()); }
  // A 16 x 16 render without display: povray must read the whole scene.
  static void rendre(const std::string& scene, const std::vector<std::string>& options = {}) {
    // The exit status is the whole verdict. The renders share one rendu.png, each replacing the
    // last, and the picture itself is not examined.
    std::vector<std::string> argv{"povray", "+I" + scene, "+W16", "+H16", "-D", "-GA",
                                  "+O" + dossier() + "/rendu.png"};
    argv.insert(argv.end(), options.begin(), options.end());
    std::string sortie;
    EXPECT_EQ(test_support::lancer(argv, &sortie), 0) << scene << "\n" << sortie.substr(0, 2000);
  }
};

TEST_F(ScenesPov, EveryScenePassesThePovrayParser) {
  // Only the clock and the wormhole offer their file whatever the option;
  // nothing is asked while the open-with chooser (files/) is not installed.
  fenetre->Out_une_horlogue_pour_pov();
  fenetre->Out_un_resort_pour_pov();
  fenetre->Out_une_rotation_circulaire_pour_pov();
  fenetre->Out_une_fonction_exp_fois_x_pour_pov();
  fenetre->Out_une_fonction_un_sur_x_pour_pov();
  fenetre->Out_un_trou_de_vers_pour_pov();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);

  const std::string horloge = test_support::lire(dossier() + "/horloge.pov");
  EXPECT_EQ(compter(horloge, "sphere {"), 12u);
  EXPECT_NE(horloge.find("\t<10.000000,0.000000,0> 1 texture"), std::string::npos);
  EXPECT_EQ(compter(test_support::lire(dossier() + "/resort.pov"), "sphere {"), 721u);
  const std::string un_sur_x = test_support::lire(dossier() + "/un_sur_x.pov");
  // The first pair is i = 1, j = 10; its mirror's radius has a four-digit exponent.
  const std::string::size_type premier = un_sur_x.find("sphere {");
  // The search begins at the first sphere. If there were none, premier would be npos and the
  // search would fail as well, so a missing sphere cannot pass.
  EXPECT_NE(un_sur_x.find("\t<0.013892,100.000000,0.078785> 0.025 ", premier), std::string::npos);
  EXPECT_NE(un_sur_x.find(">  2.00000000000000E-0003 texture"), std::string::npos);
  const std::string trou = test_support::lire(dossier() + "/trou_de_vers.pov");
  EXPECT_EQ(compter(trou, "cylinder {"), 39u * 35u);  // 41 rings but i = 0 and i = -10, 35 links each
  // rfind with position 0 can match only at the very start, so this requires the scene to open
  // with the camera.
  EXPECT_EQ(test_support::lire(dossier() + "/exp_fois_x.pov").rfind("camera { location <0,0,248>", 0), 0u);

  // The checks on the text come before this line, so they have run even where povray is not
  // installed.
  REQUIRE_TOOL("povray");
  for (const char* s : {"horloge.pov", "resort.pov", "circulaire.pov", "exp_fois_x.pov", "un_sur_x.pov",
                        "trou_de_vers.pov"})
    rendre(dossier() + "/" + s);
}

TEST_F(ScenesPov, TheAnimationNamesFramesOneTo256) {
  // Queued before the call, since a box opened inside it must find its answer before the call can
  // return.
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  fenetre->Out_une_animation_pour_pov();
  const std::string ini = test_support::lire(dossier() + "/animation.ini");
  EXPECT_NE(ini.find("Initial_Frame=1\r\nFinal_Frame=256\r\n"), std::string::npos);
  EXPECT_NE(ini.find("Input_File_Name=" + dossier() + "/animation_vingt_et_un.pov\r\n"), std::string::npos) << ini;
  const std::string scene = test_support::lire(dossier() + "/animation_vingt_et_un.pov");
  // The marker stops before the number, so it counts all the blocks; the next check includes the
  // closing parenthesis, which keeps frame 1 apart from 10 or 100.
  EXPECT_EQ(compter(scene, "#if (frame_number="), 256u);
  EXPECT_NE(scene.find("#if (frame_number=1)\r\n//Séquence=1\r\n"), std::string::npos);
  EXPECT_NE(scene.find("#if (frame_number=256)\r\n"), std::string::npos);
  EXPECT_EQ(compter(scene, "sphere {"), 256u * 50u);
  REQUIRE_TOOL("povray");
  // The two options set the first and last frame to 1, so one picture is rendered and the
  // conditions of the 255 other blocks are false.
  rendre(dossier() + "/animation_vingt_et_un.pov", {"+KFI1", "+KFF1"});
}

TEST_F(ScenesPov, ASceneThatCannotBeWrittenIsSaidWithItsName) {
  // A folder standing where the clock's scene goes: the file cannot be made.
  std::filesystem::create_directories(dossier() + "/horloge.pov");
  std::string dit;
  Installer_l_affichage_des_echecs([](const std::string& texte) { echecs_dits() += texte; });
  echecs_dits().clear();
  fenetre->Out_une_horlogue_pour_pov();
  // The handler is shared by the whole program, so it is removed before the checks.
  Installer_l_affichage_des_echecs(nullptr);
  dit = echecs_dits();
  EXPECT_NE(dit.find(dossier() + "/horloge.pov"), std::string::npos) << dit;
  EXPECT_NE(dit.find("a échoué"), std::string::npos) << dit;
  // The scene test above writes a file of this same name, which a folder left here would block.
  std::filesystem::remove_all(dossier() + "/horloge.pov");
}

// The film (9480) of 200 frames: the progress line goes over all of them,
// the video holds the first 139.
TEST_F(ScenesPov, TheFilmTakesTheFirst139Frames) {
  std::filesystem::create_directories(dossier());
  TNGBitmap image;
  image.SetSize(16, 12);
  for (int i = 0; i < 200; ++i) {
    char nom[64];
    // Three padded digits give 000 to 199, so the order of the names is the order of the frames.
    std::snprintf(nom, sizeof nom, "/animation_seize%03d.png", i);
    image.SaveToFile(dossier() + nom);
  }
  // The progress line is drawn over the colour window (a plain one here).
  // Shown before every frame visited, those passed over too, it ends at
  // 199 * 100 / 200.
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "Zizire_couleurs_du_film";
  RegisterClassA(&wc);
  // Static because the lambda installed below has no captures and could not name a local handle.
  static HWND couleurs = nullptr;
  couleurs = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 30, nullptr, nullptr,
                             nullptr, nullptr);
  ASSERT_NE(couleurs, nullptr);
  const auto fenetre_des_couleurs = progress_services.colour_window;
  progress_services.colour_window = [] { return couleurs; };
  const LongBool progression = trec_pref.bool_check_afficher_la_progression;
  trec_pref.bool_check_afficher_la_progression = 1;
  // No percentage is -1, so the 99 expected below can only come from the command itself.
  derniere_progression = -1;
  commande(9480);
  // Put back before the window is destroyed, so that the service never returns a dead handle.
  progress_services.colour_window = fenetre_des_couleurs;
  trec_pref.bool_check_afficher_la_progression = progression;
  DestroyWindow(couleurs);
  // 199 * 100 / 200 is 99.5, cut to 99: the line stops short of 100.
  EXPECT_EQ(derniere_progression, 99);
  const std::string film = dossier() + "/_animation2.avi";
  ASSERT_TRUE(std::filesystem::exists(film));
  REQUIRE_TOOL("ffprobe");
  std::string sortie;
  // With -count_frames ffprobe decodes the stream and counts what it reads, so the result does not
  // rest on a total stored in the file's header.
  EXPECT_EQ(test_support::lancer({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                  "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", film},
                                 &sortie),
            0);
  EXPECT_EQ(sortie.substr(0, sortie.find_first_of("\r\n")), "139");
}

TEST_F(ScenesPov, TheBatchConversionWritesAnSvgForEachDrawingReadAndListsThemAll) {
  const std::string conversion = Dossier_de_developpement() + "\\conversion_svg";
  std::filesystem::create_directories(platform::to_linux_path(conversion));
  fenetre->wmsg.col_dessin->calque(0)->metalist::insert(document::carre(100, 100, 800));
  fenetre->Sauvegarder_en_ATO(conversion + "\\bon.ato", false, false, false, false);
  // The temporary stream closes at the end of this statement, so the cut drawing is complete on
  // disk before the conversion reads it. Binary mode keeps the line ends as written.
  std::ofstream(platform::to_linux_path(conversion + "\\casse.ato"), std::ios::binary) << "*Created by Zorid Rozo\r\nLayer name=\"lu\"\r\nrozo{\r\nxpos=1\r\n";  // cut in an element
  fenetre->Convertir_les_rezuzaris_vers_svg();
  const std::string d = platform::to_linux_path(conversion);
  EXPECT_TRUE(std::filesystem::exists(d + "/bon.svg"));
  EXPECT_FALSE(std::filesystem::exists(d + "/casse.svg"));
  const std::string liste = test_support::lire(d + "/_i_.txt");
  EXPECT_NE(liste.find("Source: \"from_inkscape\\bon.svg\";  DestDir: \"{app}\\Svg document\";\r\n"),
            std::string::npos)
      << liste;
  // The list follows the drawings found, not the files written: casse has its entry although no
  // casse.svg exists.
  EXPECT_NE(liste.find("from_inkscape\\casse.svg"), std::string::npos);
  // On a developer's machine without the converter only this last check is passed over; under CI
  // the tool is required.
  if (test_support::tool_installed("rsvg-convert") || test_support::running_under_ci()) {
    REQUIRE_TOOL("rsvg-convert");
    EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", d + "/bon.png", d + "/bon.svg"}), 0);
  }
}

// Milliseconds are split, not rounded: 1999 gives 1 second and 999, still in the singular, and 250
// has no seconds part. Zero milliseconds is written in the singular, yet it is not left out.
TEST(TempsDEcriture, WholeSecondsAreCut) {
  const std::string f = "C:\\_\\horloge.pov";
  EXPECT_EQ(Texte_du_temps_d_ecriture(250, f), "Temps d'écriture 250 millisecondes - Fichier 'C:\\_\\horloge.pov' ");
  EXPECT_EQ(Texte_du_temps_d_ecriture(1250, f),
            "Temps d'écriture 1 Seconde 250 millisecondes - Fichier 'C:\\_\\horloge.pov' ");
  EXPECT_EQ(Texte_du_temps_d_ecriture(1999, f),
            "Temps d'écriture 1 Seconde 999 millisecondes - Fichier 'C:\\_\\horloge.pov' ");
  EXPECT_EQ(Texte_du_temps_d_ecriture(3000, f),
            "Temps d'écriture 3 Secondes 0 milliseconde - Fichier 'C:\\_\\horloge.pov' ");
  // Filled beforehand, so that a call leaving the buffer untouched fails the check on its first
  // words.
  char tampon[1025] = "inchangé";
  Convertir_un_get_tick_count_temps(nullptr, 0, f, tampon);
  EXPECT_EQ(std::string(tampon).rfind("Temps d'écriture", 0), 0u);
}

TEST(NombresPov, FixedAndScientificTexts) {
  EXPECT_EQ(Texte_de_nombre_pov(0.5), "0.500000");
  EXPECT_EQ(Texte_de_nombre_pov(-3.14159265), "-3.141593");
  EXPECT_EQ(Texte_scientifique_pov(1 / 500.0), " 2.00000000000000E-0003");
  EXPECT_EQ(Texte_scientifique_pov(2.0), " 2.00000000000000E+0000");
  // Fourteen decimals cannot hold this value's sixteen nines, so the mantissa rounds up to 10 and
  // must become 1 with the exponent raised from -5 to -4.
  EXPECT_EQ(Texte_scientifique_pov(-9.999999999999999e-5), "-1.00000000000000E-0004");  // the rounding carries
  // One place for the sign, a space when positive, then 1 digit, the point, 14 decimals, E, the
  // exponent's sign and 4 digits: 23 characters.
  EXPECT_EQ(Texte_scientifique_pov(1 / 500.0).size(), 23u);
}

}  // namespace
