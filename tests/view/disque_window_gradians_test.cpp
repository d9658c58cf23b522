// The gradients of the selection: the predefined and stored gradients
// applied by command and previewed by the menu hover, and the stored
// gradients written into ".grd" files.

#include <gtest/gtest.h>
#include <unistd.h>  // geteuid

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "model/index_color.h"
#include "model/line_styles.h"
#include "platform/win/dialogs.h"  // IDOK, IDNO
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "support/fenetres.h"     // textes_des_enfants
#include "support/temp_folder.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_fixture.h"
#include "view/gradians_enregistres.h"

namespace {

namespace fs = std::filesystem;

// One gradient stop in a form the tests can compare. The defaulted equality compares position,
// colour and transparency, so whole vectors of stops are checked with a single EXPECT_EQ.
struct Arret {
  std::int32_t pos;
  COLORREF couleur;
  std::int32_t trans;  // -1: not written in the settings
  bool operator==(const Arret&) const = default;
};

// Copies the stops of a list into plain values, in list order. A null list gives an empty vector,
// so a shape without a gradient can be compared like the others, and a null stop is skipped rather
// than read.
std::vector<Arret> arrets_de(const T_Col_point_couleur* l) {
  std::vector<Arret> v;
  if (l == nullptr) return v;
  for (std::int32_t i = 0; i < l->Count(); ++i)
    if (const T_index_color* s = l->stop(i)) v.push_back({s->pos, s->color, s->transparent});
  return v;
}

// Stored gradient k of the settings.
void memoriser(std::int32_t k, const std::vector<Arret>& arrets) {
  // k counts from 1 in these tests, so the first stored gradient is section "Gradian1". The number
  // of stored gradients, kept in the section "Gradian", is not updated here: a test writes it
  // itself after calling this.
  const std::string section = "Gradian" + std::to_string(k);
  // In a numbered section this key holds the number of stops, while the same key in the section
  // "Gradian" holds the number of gradients.
  RegWritePrivateProfileInt(section.c_str(), "GradianNum\u00e9ro", std::int32_t(arrets.size()));
  for (std::size_t i = 0; i < arrets.size(); ++i) {
    const std::string s = std::to_string(i);
    RegWritePrivateProfileInt(section.c_str(), ("Gradian_pos_" + s).c_str(), arrets[i].pos);
    RegWritePrivateProfileInt(section.c_str(), ("Gradian_" + s).c_str(), std::int32_t(arrets[i].couleur));
    // A negative transparency leaves the key out altogether, which is how a test gets a stop
    // stored without one.
    if (arrets[i].trans >= 0)
      RegWritePrivateProfileInt(section.c_str(), ("Gradian_trans_" + s).c_str(), arrets[i].trans);
  }
}

// Read in binary so that the CR LF pairs the tests search for arrive unchanged. A file that cannot
// be opened gives an empty string.
std::string contenu(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of the next message box, answered with `reponse`.
void texte_de_la_boite(std::string& texte, int reponse) {
  // Emptied first, so that a box that never opens cannot pass a check on the text of the previous
  // one.
  texte.clear();
  // The answer runs later, when the box opens, and writes through the reference: the caller's
  // string must still exist then. The button's command is posted, not sent, so the box handles it
  // after this function has returned.
  platform::script_answer(platform::ScriptedAnswer::run([&texte, reponse](HWND boite) {
    texte = test_support::textes_des_enfants(boite);
    PostMessageA(boite, WM_COMMAND, WPARAM(reponse), 0);
  }));
}

// The last stop has no transparency in the settings; written to a file it must come out as 255.
const std::vector<Arret> kPremier = {{0, RGB(255, 0, 0), 255}, {400, RGB(0, 128, 0), 90}, {1000, RGB(0, 0, 255), -1}};
// As a COLORREF the first colour is 1 + 2 * 256 + 3 * 65536 = 197121, the number searched for in
// the written files.
const std::vector<Arret> kSecond = {{0, RGB(1, 2, 3), 10}, {1000, RGB(200, 100, 50), 255}};

// Gives each test its own folder for the program's gradient list and starts from zero for both
// counters in the section "Gradian": "Numéro" for the gradients held in the settings, "Store" for
// those read from the list file. Tests then fill either side and drive the commands by their menu
// ids.
class Gradians : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    set_gradian_grd_folder(dossier_.path());
    clear_gradian_grd_diagnostics();
    RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 0);
    RegWritePrivateProfileInt("Gradian", "Store", 0);
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    // The folder is given up here, while dossier_ still exists: the member is destroyed only with
    // the test object, after TearDown.
    set_gradian_grd_folder("");
    clear_gradian_grd_diagnostics();
    Done_bitmap_predefinis();
    FenetreTest::TearDown();
  }
  std::string grd() const { return dossier_.path() + "/gradian.grd"; }
  // Two selected squares in the active layer.
  TCalque* deux_carres() {
    TCalque* c = fenetre->wmsg.col_dessin->calque(0);
    c->metalist::insert(document::carre(100, 100, 500, RGB(10, 10, 10)));
    c->metalist::insert(document::carre(900, 100, 500, RGB(20, 20, 20)));
    c->tout_selectionner();
    return c;
  }
  // Tests compare this count before and after a command, never with a fixed number.
  std::int32_t pas() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  test_support::TempFolder dossier_{"gradians"};
};

// Follows two gradients from the settings to a file and back. The file is first written under
// another name, which leaves the settings' count alone, then copied to the list's name so that the
// reading function finds it.
TEST_F(Gradians, StoredGradientsWrittenAndReadBackKeepTheirStops) {
  memoriser(1, kPremier);
  memoriser(2, kSecond);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 2);
  const std::string autre = dossier_.path() + "/mes.grd";
  std::string erreur;
  ASSERT_EQ(Ecrire_les_gradians(autre, erreur), Tecriture_des_gradians::ecrite) << erreur;
  const std::string texte = contenu(autre);
  // Red sits in the low byte of a COLORREF, so RGB(255, 0, 0) is written as 255.
  EXPECT_NE(texte.find("\r\nNombre de gradians=2\r\nPosition=0\r\nColor=255\r\nTransparent=255\r\n"), std::string::npos);
  // A stop stored without its transparency is written opaque.
  EXPECT_NE(texte.find("Position=1000\r\nColor=16711680\r\nTransparent=255\r\n---\r\n"), std::string::npos);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0), 2);  // another file: still stored

  // The same file as the program's list reads back what was stored.
  fs::copy_file(autre, grd());
  // What the file must give back is the first gradient with its missing transparency filled in by
  // the writer.
  std::vector<Arret> attendu = kPremier;
  attendu[2].trans = 255;
  for (const auto& [k, arrets] : {std::pair{1, attendu}, std::pair{2, kSecond}}) {
    T_Col_point_couleur lus;
    ASSERT_TRUE(lecture_dun_gradian_enregistrer_fichier_gradian_grd(k, lus)) << k;
    EXPECT_EQ(arrets_de(&lus), arrets) << k;
  }
  // Gradients are numbered from 1, so with two in the file number 3 is the first that does not
  // exist.
  T_Col_point_couleur rien;
  EXPECT_FALSE(lecture_dun_gradian_enregistrer_fichier_gradian_grd(3, rien));
}

// Saving into the program's own list is a move: the settings' count falls to 0 and the file's
// count rises from 1 to 2. A second save therefore has nothing to add, and with the answer No the
// file must stay as it was.
TEST_F(Gradians, SavingIntoTheProgramsListMovesThemThereAndTwiceOnlyAsks) {
  memoriser(1, kSecond);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 1);
  { std::ofstream(grd(), std::ios::binary) << "Zizire\r\nNombre de gradians=1\r\nPosition=0\r\nColor=0\r\nTransparent=255\r\n---\r\n"; }
  commande(kCmdEnregistrerLesGradians);
  // The default of -1 tells a count really written as 0 from a missing key.
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", -1), 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Store", 0), 2);  // the file was read again
  T_Col_point_couleur lus;
  // The gradient already in the file keeps number 1; the moved one comes after it as number 2.
  ASSERT_TRUE(lecture_dun_gradian_enregistrer_fichier_gradian_grd(2, lus));
  EXPECT_EQ(arrets_de(&lus), kSecond);
  const std::string apres = contenu(grd());

  std::string texte;
  texte_de_la_boite(texte, IDNO);
  commande(kCmdEnregistrerLesGradians);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  // Blanks are taken out of both texts, so the way the box spaces or breaks its lines does not
  // matter.
  EXPECT_NE(test_support::sans_blancs(texte).find(test_support::sans_blancs("Aucun dégradé supplémentaire")),
            std::string::npos)
      << texte;
  EXPECT_EQ(contenu(grd()), apres);
}

// Unlike a save into the program's list, a save elsewhere is a copy: the settings still count one
// gradient afterwards, so the same gradient can be written again.
TEST_F(Gradians, SavingIntoAnotherFileAppendsAndCanBeRepeated) {
  memoriser(1, kSecond);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 1);
  const std::string autre = dossier_.path() + "/autre.grd";
  const std::string ancien = "ancien\r\nPosition=5\r\nColor=7\r\nTransparent=9\r\n---\r\n";
  { std::ofstream(autre, std::ios::binary) << ancien; }
  // The answer has to be queued before the command, which opens the file dialog and returns only
  // once it is closed.
  platform::script_answer(platform::ScriptedAnswer::file(autre));
  commande(kCmdEnregistrerLesGradiansSous);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  std::string texte = contenu(autre);
  // The heading, then the former content unchanged, then the stored gradients.
  const auto debut = texte.find(ancien);
  ASSERT_NE(debut, std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(texte.rfind("Zizire\r\n", 0), 0u);
  // The search begins at the former content, so a match in the heading placed before it would not
  // count.
  EXPECT_NE(texte.find("Nombre de gradians=1\r\nPosition=0\r\nColor=197121\r\nTransparent=10", debut), std::string::npos);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0), 1);
  EXPECT_FALSE(TDisque_window_base::Lecture_du_chemin("grd").empty());  // the folder is remembered
  // Saved again elsewhere: the same gradients once more.
  std::string erreur;
  ASSERT_EQ(Ecrire_les_gradians(autre, erreur), Tecriture_des_gradians::ecrite);
  texte = contenu(autre);
  const auto premier = texte.find("Color=197121");
  EXPECT_NE(premier, std::string::npos);
  // Starting one character after the first match finds the second copy, the one added by the
  // repeated save.
  EXPECT_NE(texte.find("Color=197121", premier + 1), std::string::npos);
  // No temporary file stays beside it.
  for (const auto& e : fs::directory_iterator(dossier_.path()))
    EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << e.path();
}

// Two ways for a writing to fail: a folder bearing the file's name, then a list inside a read-only
// folder. In both the function returns false, a message is shown and the settings keep their
// gradient, since it was not saved anywhere.
TEST_F(Gradians, AFailedWritingShowsAMessageAndKeepsTheFormerFile) {
  memoriser(1, kSecond);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 1);
  const std::string ancien = "ancien\r\n---\r\n";
  { std::ofstream(grd(), std::ios::binary) << ancien; }
  // A name that is a folder can be neither read nor replaced.
  const std::string dossier_nomme = dossier_.path() + "/dossier.grd";
  fs::create_directory(dossier_nomme);
  std::string texte;
  texte_de_la_boite(texte, IDOK);
  EXPECT_FALSE(Save_enregistrer_les_gradians_filename(dossier_nomme));
  EXPECT_NE(texte.find("ne sont pas enregistr"), std::string::npos) << texte;
  EXPECT_TRUE(fs::is_directory(dossier_nomme));
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0), 1);

  // Permission bits do not stop the super-user, so the second half could not fail as expected. The
  // checks above have already run by then.
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes in read-only folders";
  // Without the write right on the folder no entry can be created, renamed or removed in it.
  fs::permissions(dossier_.path(), fs::perms::owner_write, fs::perm_options::remove);
  texte_de_la_boite(texte, IDOK);
  EXPECT_FALSE(Save_enregistrer_les_gradians());
  // Given back before the checks, so that the folder is writable again whatever they find.
  fs::permissions(dossier_.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_NE(texte.find("ne sont pas enregistr"), std::string::npos) << texte;
  EXPECT_EQ(contenu(grd()), ancien);
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0), 1);
}

TEST_F(Gradians, PredefinedGradientByCommandAndByHover) {
  TCalque* c = deux_carres();
  const std::int32_t avant = pas();
  // The hover changes the shapes themselves, as the loop below checks, but leaves the undo list
  // alone.
  survoler(736);  // cup of java, previewed: no step
  EXPECT_EQ(pas(), avant);
  // A shape that never enters the layer supplies the expected stops; as no layer holds it, the
  // test frees it.
  std::unique_ptr<TForme> possede(document::carre(0, 0, 10));
  TForme& reference = *possede;
  reference.set_degrader_cup_of_java();
  for (std::int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(arrets_de(c->formindex(i)->col_degra.get()), arrets_de(reference.col_degra.get())) << i;
    EXPECT_EQ(c->formindex(i)->degrader.degrader, degra_parallele);
  }
  commande(735);  // sky of Venus, chosen: one step "Le dégradé"
  reference.set_degrader_sky_of_venus();
  EXPECT_EQ(arrets_de(c->formindex(1)->col_degra.get()), arrets_de(reference.col_degra.get()));
  // One step for the command, although it changed two shapes.
  ASSERT_EQ(pas(), avant + 1);
  EXPECT_NE(fenetre->wmsg.col_dessin->annuler_liste->at(pas() - 1)->ce_nom_de_l_element_annuler.find("dégradé"),
            std::string::npos);
  // Nothing selected: nothing recorded.
  c->vide_selection();
  commande(740);
  EXPECT_EQ(pas(), avant + 1);
}

// The ids from 7000 run through the file's gradients first and go on with those of the settings.
// With one of each, 7000 is the file's gradient and 7001 the first stored one.
TEST_F(Gradians, StoredGradientsComeFromTheFileThenFromTheSettings) {
  { std::ofstream(grd(), std::ios::binary) << "Nombre de gradians=1\r\nPosition=0\r\nColor=255\r\nTransparent=200\r\nPosition=1000\r\nColor=65280\r\nTransparent=255\r\n---\r\n"; }
  memoriser(1, kSecond);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", 1);
  // Reads the list file and puts the number of gradients found into "Store"; without it the count
  // would still be the 0 of SetUp.
  Lecture_section_ini_gradian();
  ASSERT_EQ(RegGetPrivateProfileInt("Gradian", "Store", 0), 1);
  TCalque* c = deux_carres();
  const std::int32_t avant = pas();
  struct Cas {
    std::int32_t id;
    std::vector<Arret> arrets;
  };
  const Cas cas[] = {
      {7000, {{0, 255, 200}, {1000, 65280, 255}}},
      {7001, kSecond},
  };
  for (const Cas& k : cas) {
    commande(k.id);
    for (std::int32_t i = 0; i < 2; ++i) EXPECT_EQ(arrets_de(c->formindex(i)->col_degra.get()), k.arrets) << k.id;
  }
  EXPECT_EQ(pas(), avant + 2);
  // Previewing the file's gradient: no step.
  survoler(7000);
  // The last command left the stored gradient on the shapes, so finding the file's stops here
  // shows that the hover applied them.
  EXPECT_EQ(arrets_de(c->formindex(0)->col_degra.get()), cas[0].arrets);
  EXPECT_EQ(pas(), avant + 2);
}

TEST_F(Gradians, AForeignOrMissingFileAppliesNothing) {
  TCalque* c = deux_carres();
  // A gradient already in place lets the test notice a failed command that clears it as well as
  // one that replaces it.
  c->formindex(0)->set_degrader_french_flag();
  const auto avant_arrets = arrets_de(c->formindex(0)->col_degra.get());
  // The count announces one gradient in the file, whatever the file holds, so 7000 goes to the
  // file.
  RegWritePrivateProfileInt("Gradian", "Store", 1);
  const std::int32_t avant = pas();
  for (const char* fichier : {"", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR garbage Position=3"}) {
    // A pass with no text writes nothing: the list file is then missing, the folder being new for
    // this test.
    if (*fichier != 0)
      std::ofstream(grd(), std::ios::binary) << fichier;
    std::string texte;
    texte_de_la_boite(texte, IDOK);
    commande(7000);
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "no message";
    EXPECT_NE(texte.find("illisible"), std::string::npos) << texte;
    EXPECT_EQ(arrets_de(c->formindex(0)->col_degra.get()), avant_arrets);
    EXPECT_EQ(pas(), avant);
  }
}

}  // namespace
