// The ribbon: its layout file written then read back the same, hand-edited
// and missing files, the coordinate texts and colours, the classic and
// intuitive cells, a click posting its command to the drawing window,
// tab activation with and without click-to-activate, the options commands,
// and the arrangement dialog moving catalogue actions onto a tab.

#include <gtest/gtest.h>
#include <unistd.h>  // getpid

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "panels/winruban.h"
#include "panels/winruban_disposition.h"
#include "platform/win/controls.h"
#include "platform/system/paths.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "mesure_fixture.h"
#include "../dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat

namespace {

namespace fs = std::filesystem;
using platform::ScriptedAnswer;

// Settings section of the "Interface Intuitive" switch, which the fixture resets and the ribbon's
// commands 107 and 108 write.
constexpr const char* kZizire = "Zizire N°15";

// Takes the command identifier before the image index, the reverse of the constructor's order. The
// identifier ends up in un_icone and is written as "identifiant"; the image index ends up in
// un_identic and is written as "identic".
std::unique_ptr<T_Une_action> action(std::int32_t id, std::int32_t image, const std::string& libelle,
                                     const std::string& bande = "RUBAN_ZOOM") {
  return std::make_unique<T_Une_action>(0, image, id, bande, libelle);
}

std::unique_ptr<T_Thumb> onglet(const std::string& nom, bool actif = false) {
  auto t = std::make_unique<T_Thumb>(nom);
  t->is_active = actif;
  return t;
}

// Reads in binary so that the \r\n endings and the single-byte accents can be compared exactly as
// they lie on disk.
std::string lire(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

class RubanFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folder.
    dossier_ = fs::temp_directory_path() / ("ruban_" + std::to_string(::getpid()));
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string ecrire_le_texte(const std::string& texte) {
    const fs::path p = dossier_ / "ribbon.dat";
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned. A second call replaces the first text.
    std::ofstream(p, std::ios::binary) << texte;
    return p.string();
  }
  fs::path dossier_;
};

TEST_F(RubanFichier, WrittenTabsReadBackTheSame) {
  TListe_des_onglets a;
  // Loading makes the first tab the active one, so "A" has to be active here for the two lists to
  // match.
  a.push_back(onglet("A", true));
  a.back()->liste_boutons.push_back(action(301, 0, "Plus"));
  a.back()->liste_boutons.push_back(action(230, 14, "Copier \"vite\"", "TOOLBANDEAU14"));
  // A tab without actions, whose name starts with a non-ASCII letter: it must survive both the
  // empty list and the change of encoding.
  a.push_back(onglet("Éditer B"));
  const std::string chemin = (dossier_ / "ribbon.dat").string();
  ASSERT_TRUE(Ecrire_le_ruban(chemin, a));

  const std::string texte = lire(chemin);
  // rfind with position 0 can match only at the very start, which makes this a "begins with" test.
  EXPECT_EQ(texte.rfind("//Fichier cr\xE9\xE9 le ", 0), 0u) << "ANSI bytes, not UTF-8";
  // The literal is split after \xE9 because the "c" of "cran" is a hexadecimal digit and would be
  // taken into the escape. The same goes for \xC9 before "diter" below.
  EXPECT_NE(texte.find("\r\n//R\xE9solution de votre \xE9" "cran ="), std::string::npos);
  EXPECT_NE(texte.find("Thumb=\"A\"\r\nidentifiant=301\r\nidentic=0\r\nicone=\"RUBAN_ZOOM\"\r\nlibeler=\"Plus\"\r\n\r\n"),
            std::string::npos);
  // With no action to write, the tab's name line is followed directly by the separator.
  EXPECT_NE(texte.find("---\r\nThumb=\"\xC9" "diter B\"\r\n---\r\n\r\nElement count=2\r\n"), std::string::npos);

  TListe_des_onglets b;
  ASSERT_EQ(Lire_le_ruban(chemin, b), TLecture_du_ruban::lu);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->carac_name, "A");
  EXPECT_EQ(b[1]->carac_name, "Éditer B");
  EXPECT_TRUE(b[0]->is_active);
  EXPECT_FALSE(b[1]->is_active);
  ASSERT_EQ(b[0]->liste_boutons.size(), 2u);
  EXPECT_TRUE(b[1]->liste_boutons.empty());
  for (std::size_t i = 0; i < 2; ++i) {
    const T_Une_action& x = *a[0]->liste_boutons[i];
    const T_Une_action& y = *b[0]->liste_boutons[i];
    EXPECT_EQ(y.un_icone, x.un_icone);
    EXPECT_EQ(y.un_identic, x.un_identic);
    EXPECT_EQ(y.un_bitmap, x.un_bitmap);
    EXPECT_EQ(y.un_libeler, x.un_libeler) << "a quote in a label reads back";
    // Both actions sit on the first tab, so both carry 1 rather than 1 and 2.
    EXPECT_EQ(y.ordered, 1) << "the order key counts the tabs read";
  }

  // A line break in a name or label would end its line: it is written as a
  // blank, and the actions after it keep their place.
  TListe_des_onglets c;
  c.push_back(onglet("Sur\ndeux", true));
  c.back()->liste_boutons.push_back(action(301, 0, "Plus\r\nvite"));
  c.back()->liste_boutons.push_back(action(302, 1, "Moins"));
  // Writes over the file of the first half, so this also covers replacing an existing layout.
  ASSERT_TRUE(Ecrire_le_ruban(chemin, c));
  TListe_des_onglets d;
  ASSERT_EQ(Lire_le_ruban(chemin, d), TLecture_du_ruban::lu);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]->carac_name, "Sur deux");
  ASSERT_EQ(d[0]->liste_boutons.size(), 2u);
  // The carriage return and the line feed each become a blank, hence two blanks here and a single
  // one in "Sur deux".
  EXPECT_EQ(d[0]->liste_boutons[0]->un_libeler, "Plus  vite");
  EXPECT_EQ(d[0]->liste_boutons[1]->un_icone, 302);
}

TEST_F(RubanFichier, HandEditedFilesLoadWhatTheyCan) {
  const std::string long_libelle(150, 'x');
  struct Cas {
    const char* nom;
    std::string texte;
    std::vector<std::string> onglets;  // tab names, then per tab its labels' count
    std::vector<std::size_t> actions;
  } cas[] = {
      {"capitals start a tab", "THUMB=\"Un\"\r\nIDENTIFIANT=301\r\nLibeler=\"Plus\"\r\n", {"Un"}, {1}},
      {"comments only", "//Fichier\r\n---\r\nElement count=3\r\n\r\n", {}, {}},
      {"action before any tab", "identifiant=301\r\nlibeler=\"Plus\"\r\nThumb=\"B\"\r\n", {"Onglet", "B"}, {1, 0}},
      {"no line ending at the end", "Thumb=\"T\"", {"T"}, {0}},
      {"UTF-8 as written by hand", "Thumb=\"Él\xC3\xA8ve\"\n", {"Élève"}, {0}},
  };
  for (const Cas& c : cas) {
    TListe_des_onglets t;
    // A file with nothing but comments still counts as read, with no tab. An action met before any
    // tab gets a tab named "Onglet" made for it, which pushes "B" to second place.
    ASSERT_EQ(Lire_le_ruban(ecrire_le_texte(c.texte), t), TLecture_du_ruban::lu) << c.nom;
    ASSERT_EQ(t.size(), c.onglets.size()) << c.nom;
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i]->carac_name, c.onglets[i]) << c.nom;
      EXPECT_EQ(t[i]->liste_boutons.size(), c.actions[i]) << c.nom;
      // The active tab is chosen by position, so a tab made up by the reader is active too when it
      // comes first.
      EXPECT_EQ(t[i]->is_active, i == 0) << c.nom;
    }
  }

  // A missing line carries the value of the action before it; a bad number
  // gives the marker value; an over-long label is cut to 100 characters.
  TListe_des_onglets t;
  // The second action gives neither identic nor icone and so takes 3 and RUBAN_ZOOM from the
  // first. The third has an identifier that is not a number.
  Lire_le_ruban(ecrire_le_texte("Thumb=\"T\"\r\nidentifiant=301\r\nidentic=3\r\nicone=\"RUBAN_ZOOM\"\r\nlibeler=\"a\"\r\n"
                                "identifiant=302\r\nlibeler=\"" + long_libelle + "\"\r\nidentifiant=abc\r\nlibeler=\"c\"\r\n"),
                t);
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0]->liste_boutons.size(), 3u);
  const auto& b = t[0]->liste_boutons;
  EXPECT_EQ(b[1]->un_identic, 3);
  EXPECT_EQ(b[1]->un_bitmap, "RUBAN_ZOOM");
  EXPECT_EQ(b[1]->un_libeler.size(), kLongueurLibelleAction);
  // An unreadable number does not fall back on the 302 of the action before, as a missing line
  // would.
  EXPECT_EQ(b[2]->un_icone, -2147483646);

  TListe_des_onglets vide;
  EXPECT_EQ(Lire_le_ruban((dossier_ / "absent.dat").string(), vide), TLecture_du_ruban::absent);
  EXPECT_EQ(Lire_le_ruban(dossier_.string(), vide), TLecture_du_ruban::illisible) << "a folder of that name";
  // Neither failed read may leave a tab in the caller's list.
  EXPECT_TRUE(vide.empty());
}

TEST_F(RubanFichier, AFailedWriteKeepsTheOldFile) {
  TListe_des_onglets a;
  a.push_back(onglet("A", true));
  // The parent folder does not exist, and the writer reports failure instead of creating it.
  EXPECT_FALSE(Ecrire_le_ruban((dossier_ / "absent" / "ribbon.dat").string(), a));
  const std::string chemin = ecrire_le_texte("Thumb=\"Ancien\"\r\n");
  fs::create_directories(dossier_ / "bloque");
  // A target the rename cannot replace (a non-empty folder): the old content stays.
  std::ofstream(dossier_ / "bloque" / "x") << "x";
  EXPECT_FALSE(Ecrire_le_ruban((dossier_ / "bloque").string(), a));
  EXPECT_EQ(lire(chemin), "Thumb=\"Ancien\"\r\n");
  EXPECT_TRUE(fs::exists(dossier_ / "bloque" / "x"));
  // No temporary file is left behind.
  std::size_t n = 0;
  // Adds 1 for each name starting with a dot, the form in which a leftover temporary file is
  // looked for. If the writer names its temporary files differently, this test has to follow.
  for (const auto& e : fs::directory_iterator(dossier_)) n += e.path().filename().string()[0] == '.';
  EXPECT_EQ(n, 0u);
}

TEST(RubanRegles, CoordinatesColoursAndDefaultTabs) {
  struct Cas {
    std::int32_t twips;
    const char* texte;
  } cas[] = {{1440, "25.4"}, {1234, "21.8"}, {3, "1"}, {0, "0"}, {-1440, "-25.4"}, {-3, "-.1"}, {57, "1.0"}};
  // The input is in twips, 1440 to the inch, and the text in millimetres: 1234 × 25.4 / 1440 =
  // 21.77 gives "21.8". 57 twips come to 1.005 and keep their decimal as "1.0", while zero is a
  // bare "0".
  for (const Cas& c : cas) EXPECT_EQ(Texte_de_coordonnee_du_ruban(c.twips), c.texte) << c.twips;

  EXPECT_EQ(Couleur_de_fond_du_ruban(3), RGB(220, 220, 255));
  EXPECT_EQ(Couleur_de_fond_du_ruban(10), RGB(220, 255, 0));
  EXPECT_EQ(Couleur_de_fond_du_ruban(0), RGB(255, 255, 255));
  EXPECT_EQ(Couleur_de_fond_du_ruban(42), RGB(255, 255, 255));
  for (std::int32_t n : {3, 5, 9}) EXPECT_EQ(Couleur_d_onglet_intuitif(2, n), RGB(0, 0, 255)) << n;
  EXPECT_EQ(Couleur_d_onglet_intuitif(0, 4), RGB(255, 0, 0));

  // The 155 actions expected in the arrangement test are this total less three, so the two figures
  // change together.
  EXPECT_EQ(Catalogue_du_ruban().size(), 158u);
}

// ---- the window ------------------------------------------------------------------------

class RubanFenetre : public mesure::FenetreDeMesure {
 protected:
  // The look is a stored setting and click-to-activate a global, so both outlive a ribbon and must
  // be put back to known values before one is built.
  void SetUp() override {
    FenetreDeMesure::SetUp();
    RegWritePrivateProfileInt(kZizire, "Interface Intuitive", 0);
    Activer_les_onglets_avec_un_clic = true;
  }
  void TearDown() override {
    RegWritePrivateProfileInt(kZizire, "Interface Intuitive", 0);
    Activer_les_onglets_avec_un_clic = true;
    FenetreDeMesure::TearDown();
    // Checked after the base fixture has taken its windows down: a pointer still set here would
    // lead the next test to a ribbon that is gone.
    EXPECT_EQ(Fenetre_du_ruban, nullptr);
    EXPECT_EQ(Win_ruban, nullptr);
    // An answer still waiting means that a dialog the test expected did not open. The queue is
    // emptied after the check so that one failure does not spill into the next test.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    EXPECT_TRUE(platform::modal_failures().empty());
    platform::clear_modal_failures();
  }
  // A ribbon `largeur` wide with tabs "Un" (n zoom actions) and "Deux" (one).
  TWin_ruban* ruban(std::int32_t n, std::int32_t largeur = 1000) {
    TListe_des_onglets t;
    t.push_back(onglet("Un", true));
    // Identifiers cycle through 301 to 305 and images through 0 to 4, so the sixth action (i = 5)
    // is 301 again. Only the label tells such actions apart.
    for (std::int32_t i = 0; i < n; ++i) t.back()->liste_boutons.push_back(action(301 + i % 5, i % 5, "Zoom " + std::to_string(i)));
    t.push_back(onglet("Deux"));
    t.back()->liste_boutons.push_back(action(220, 0, "Tout"));
    auto* r = new TWin_ruban(cadre_, std::move(t));  // freed with its window
    MoveWindow(r->hwindow, 0, 0, largeur, 90, TRUE);
    // Painting is what gives the tabs and actions their rectangles. A test that changes the
    // actions or the active tab must paint again before it reads them.
    peindre(r);
    return r;
  }
  void peindre(TWin_ruban* r) {
    // UpdateWindow delivers the paint message at once, but only if some area is invalid, so the
    // invalidation has to come first.
    InvalidateRect(r->hwindow, nullptr, FALSE);
    UpdateWindow(r->hwindow);
  }
  // Centre of a rectangle in client coordinates, packed as a mouse message carries it.
  static LPARAM au(const TRect& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
};

// The status line names the file looked for by its real path.
TEST_F(RubanFenetre, WithoutALayoutFileThereIsNoTab) {
  // Such a file would be loaded and give the ribbon tabs, so the expectations below could not
  // hold.
  if (fs::exists(Chemin_du_ruban())) GTEST_SKIP() << "a ribbon.dat beside the test program";
  for (const bool dossier : {false, true}) {
    // No file, then a folder of that name in the data folder (unreadable).
    if (dossier) fs::create_directories(platform::to_linux_path(Chemin_du_ruban_des_donnees()));
    MessagesDeLaLigneDEtat temoin;
    TStatus_line_service* avant = status_line_service;
    // The message is sent while the ribbon is being constructed, so the recorder is in place only
    // around that call. It is local to the loop body, and the former service must be back before
    // it goes.
    status_line_service = &temoin;
    auto* r = new TWin_ruban(cadre_);  // freed with its window
    status_line_service = avant;
    ASSERT_EQ(temoin.messages.size(), 1u) << dossier;
    // With no file at all the program folder's path is named; with an unreadable one in the data
    // folder, that path is.
    const std::string lu = dossier ? platform::data_dir() + "/ribbon.dat" : platform::executable_dir() + "/ribbon.dat";
    EXPECT_NE(temoin.messages[0].texte.find("(" + lu + ")"), std::string::npos) << temoin.messages[0].texte;
    EXPECT_TRUE(r->liste_des_onglets.empty()) << dossier;
    // Starting from -1 proves that the method writes the height even when there is nothing to
    // count.
    std::int32_t h = -1;
    EXPECT_EQ(r->Compter_le_nombre_d_element_maxi(h), 0);
    EXPECT_EQ(h, 0);
    DestroyWindow(r->hwindow);
  }
}

TEST_F(RubanFenetre, SavingGoesToTheDataFolderWhenTheProgramFolderRefuses) {
  TWin_ruban* r = ruban(2);
  // The ribbon gives its path in Windows form; it has to be converted before std::filesystem can
  // use it.
  const fs::path d = fs::path(platform::to_linux_path(Chemin_du_ruban_des_donnees())).parent_path();
  const std::string programme = (d / "prog" / "ribbon.dat").string();  // no such folder: cannot be written
  const std::string donnees = (d / "ribbon.dat").string();
  // The result is the path that was really written: the second one when the first fails, and an
  // empty string when both do.
  EXPECT_EQ(r->Enregistrer_le_ruban_dans(programme, donnees), donnees);
  TListe_des_onglets lu;
  ASSERT_EQ(Lire_le_ruban(donnees, lu), TLecture_du_ruban::lu);
  EXPECT_EQ(lu.size(), 2u);
  // Once the program folder can be written, the data copy goes so that it
  // no longer hides the new file.
  fs::create_directories(d / "prog");
  EXPECT_EQ(r->Enregistrer_le_ruban_dans(programme, donnees), programme);
  EXPECT_FALSE(fs::exists(donnees));
  // Neither folder: a message box says so and nothing is written.
  platform::script_answer(ScriptedAnswer::button(IDOK));
  EXPECT_EQ(r->Enregistrer_le_ruban_dans((d / "x" / "a.dat").string(), (d / "y" / "b.dat").string()), "");
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the failure was shown";
  DestroyWindow(r->hwindow);
}

TEST_F(RubanFenetre, ActionsTheDrawingWindowDoesNotKnowAreNeitherDrawnNorPressed) {
  for (const bool intuitif : {false, true}) {
    RegWritePrivateProfileInt(kZizire, "Interface Intuitive", intuitif ? 1 : 0);
    // Starts with an empty tab so that the unknown action can be put ahead of the known one.
    TWin_ruban* r = ruban(0);
    auto& b = r->liste_des_onglets[0]->liste_boutons;
    b.push_back(action(99999, 0, "Inconnue"));
    b.push_back(action(301, 0, "Plus"));
    peindre(r);
    // A right edge of 0 is how these tests recognise an action that was not drawn.
    EXPECT_EQ(b[0]->un_rectangle.right, 0) << intuitif;
    ASSERT_GT(b[1]->un_rectangle.right, b[1]->un_rectangle.left) << intuitif;
    EXPECT_EQ(b[1]->un_rectangle.left, intuitif ? 8 : 4) << "the known action takes the first cell";
    // Aims at the middle of the cell's width and two pixels below its top, a point inside the cell
    // in both looks.
    EXPECT_EQ(r->Action_sous((b[1]->un_rectangle.left + b[1]->un_rectangle.right) / 2, b[1]->un_rectangle.top + 2),
              b[1].get());
    DestroyWindow(r->hwindow);
  }
}

TEST_F(RubanFenetre, ClassicCellsGrowInRowsAndTheHeightFollows) {
  struct Cas {
    std::int32_t actions, hauteur;
  } cas[] = {{0, 0}, {1, 39}, {12, 57}};
  for (const Cas& c : cas) {
    TWin_ruban* r = ruban(c.actions);
    std::int32_t h = -1;
    // The count is that of the active tab alone: with no action on "Un" it is 0, although "Deux"
    // holds one. Going from one action to twelve raises the height from 39 to 57.
    EXPECT_EQ(r->Compter_le_nombre_d_element_maxi(h), c.actions);
    EXPECT_EQ(h, c.hauteur) << c.actions << " actions";
    DestroyWindow(r->hwindow);
  }
  EXPECT_EQ(Fenetre_du_ruban, nullptr);
}

TEST_F(RubanFenetre, IntuitiveLookDrawsWhatFitsAndOnlyThatAnswers) {
  RegWritePrivateProfileInt(kZizire, "Interface Intuitive", 1);
  // With a client of 300 the limit is 180: cells at 0, 64 and 128 fit, the one at 192 does not.
  // Any client width from 249 to 312 gives the same three cells.
  TWin_ruban* r = ruban(5, 300);
  const auto& b = r->liste_des_onglets[0]->liste_boutons;
  // 64 j < R - 120: three cells in a client of about 300 pixels.
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(b[j]->un_rectangle.left, 64 * std::int32_t(j) + 8) << j;
  for (std::size_t j = 3; j < 5; ++j) EXPECT_EQ(b[j]->un_rectangle.right, 0) << j;
  // x = 212 is where the fourth cell would have been; an action that was not drawn must not answer
  // there.
  EXPECT_EQ(r->Action_sous(64 * 3 + 20, 40), nullptr);
  DestroyWindow(r->hwindow);
}

TEST_F(RubanFenetre, APressOnAnActionPostsItsCommandOnceWithoutCapture) {
  TCalque* c = calque();
  for (std::int32_t i = 0; i < 2; ++i) c->metalist::insert(vue::ellipse(1000 * i, 0, 500, 500, RGB(0, 0, 0)));
  TWin_ruban* r = ruban(1);
  // "Tout" (220) sits on tab "Deux": the press on the tab activates it.
  SendMessageA(r->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, au(r->liste_des_onglets[1]->son_rectangle));
  EXPECT_EQ(GetCapture(), r->hwindow) << "a press off the actions captures until release";
  SendMessageA(r->hwindow, WM_LBUTTONUP, 0, au(r->liste_des_onglets[1]->son_rectangle));
  EXPECT_NE(GetCapture(), r->hwindow);
  ASSERT_TRUE(r->liste_des_onglets[1]->is_active);
  EXPECT_FALSE(r->liste_des_onglets[0]->is_active);
  // The cells of "Deux" get their rectangles from a paint made while that tab is active.
  peindre(r);
  const TRect cellule = r->liste_des_onglets[1]->liste_boutons[0]->un_rectangle;
  ASSERT_GT(cellule.right, cellule.left);
  EXPECT_EQ(c->count_sel(), 0);
  // No button release follows: the press alone is enough to issue the command.
  SendMessageA(r->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, au(cellule));
  EXPECT_NE(GetCapture(), r->hwindow);
  // The command is posted, not sent, so the selection changes only once the queue has been run.
  platform::run_until_idle();
  EXPECT_EQ(c->count_sel(), 2) << "220 selects everything";
  DestroyWindow(r->hwindow);
}

TEST_F(RubanFenetre, TabsChangeOnHoverOnlyWithoutClickToActivate) {
  TWin_ruban* r = ruban(1);
  const LPARAM deux = au(r->liste_des_onglets[1]->son_rectangle);
  SendMessageA(r->hwindow, WM_MOUSEMOVE, 0, deux);
  EXPECT_TRUE(r->liste_des_onglets[0]->is_active) << "hovering changes nothing";
  // The switch is read at each mouse move, so the same ribbon changes behaviour without being
  // rebuilt.
  Activer_les_onglets_avec_un_clic = false;
  SendMessageA(r->hwindow, WM_MOUSEMOVE, 0, deux);
  EXPECT_TRUE(r->liste_des_onglets[1]->is_active);
  EXPECT_FALSE(r->liste_des_onglets[0]->is_active);
  // The options: 110 toggles the switch back; 102 removes the active tab;
  // 108 and 107 store the look.
  SendMessageA(r->hwindow, WM_COMMAND, 110, 0);
  EXPECT_TRUE(Activer_les_onglets_avec_un_clic);
  // "Deux" became active through the hover above, so it is the one removed and "Un" remains.
  SendMessageA(r->hwindow, WM_COMMAND, 102, 0);
  ASSERT_EQ(r->liste_des_onglets.size(), 1u);
  EXPECT_EQ(r->liste_des_onglets[0]->carac_name, "Un");
  SendMessageA(r->hwindow, WM_COMMAND, 108, 0);
  // The default passed is the opposite of the value expected, here and for 107 below, so a missing
  // entry cannot pass for a stored one.
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Interface Intuitive", 0), 1);
  SendMessageA(r->hwindow, WM_COMMAND, 107, 0);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Interface Intuitive", 1), 0);
  DestroyWindow(r->hwindow);
}

TEST_F(RubanFenetre, TheSelectionBoxShowsMillimetresAndTheMouseBringsTheButtonBack) {
  TWin_ruban* r = ruban(1);
  // The global points at a member of the ribbon, so it is valid only as long as the ribbon's
  // window exists.
  ASSERT_EQ(Win_ruban, &r->boite);
  r->boite.show_gouvernaile = false;
  // Twips, in the order left, top, right, bottom; 1440 stands for 25.4 mm.
  r->boite.rect_selection = TRect{1440, 1234, 2880, 3};
  peindre(r);
  EXPECT_EQ(r->rectangle_option_ruban.right, 0) << "no option button beside the box";
  // The move only sets the flag again; the button gets its rectangle from the paint that follows.
  SendMessageA(r->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(r->boite.show_gouvernaile);
  peindre(r);
  EXPECT_GT(r->rectangle_option_ruban.right, r->rectangle_option_ruban.left);
  DestroyWindow(r->hwindow);
}

// One picture selected: the right end shows the star, whose press asks the
// drawing window to edit the picture (797); with two elements selected the
// option button is back.
TEST_F(RubanFenetre, ASinglePictureSelectedShowsTheStarThatEditsIt) {
  TCalque* c = calque();
  c->metalist::insert(new Tforme_TBitMap());
  c->metalist::insert(vue::ellipse(3000, 0, 500, 500, RGB(0, 0, 0)));
  // Selects the picture, at index 0, before the ribbon is built, so that its first paint already
  // finds a single picture selected.
  c->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  TWin_ruban* r = ruban(1);
  ASSERT_TRUE(r->boite.show_gouvernaile);
  EXPECT_TRUE(r->boite.bool_show_bitmap_tool);
  const TRect bouton = r->rectangle_option_ruban;
  ASSERT_GT(bouton.right, bouton.left);
  MSG m{};
  // Empties the queue of earlier commands, so that what is found after the click can come only
  // from the star. The filter leaves other kinds of message where they are.
  while (PeekMessageA(&m, Disque_window->hwindow, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {}
  SendMessageA(r->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, au(bouton));
  SendMessageA(r->hwindow, WM_LBUTTONUP, 0, au(bouton));
  ASSERT_TRUE(PeekMessageA(&m, Disque_window->hwindow, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(m.wParam, WPARAM(797));
  EXPECT_FALSE(PeekMessageA(&m, Disque_window->hwindow, WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "posted once";
  // Adds the ellipse to the selection without dropping the picture, which makes two elements.
  c->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  peindre(r);
  EXPECT_FALSE(r->boite.bool_show_bitmap_tool) << "two elements: the option button";
  DestroyWindow(r->hwindow);
}

TEST_F(RubanFenetre, ArrangingATabMovesCatalogueActions) {
  TWin_ruban* r = ruban(0);
  // Stays valid through both dialogs, since confirming changes the list inside this tab and not
  // the tab object.
  T_Thumb* un = r->liste_des_onglets[0].get();
  un->liste_boutons.push_back(action(230, 14, "Copier", "TOOLBANDEAU14"));
  un->liste_boutons.push_back(action(301, 0, "Plus"));
  std::vector<std::string> gauche, droite;
  // The list items carry action pointers, so labels are read through the item data. The strings
  // are copied because the lists exist only while the dialog is open.
  auto lire_liste = [](HWND d, int id) {
    std::vector<std::string> v;
    HWND l = GetDlgItem(d, id);
    const auto n = SendMessageA(l, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i)
      v.push_back(reinterpret_cast<T_Une_action*>(SendMessageA(l, LB_GETITEMDATA, WPARAM(i), 0))->un_libeler);
    return v;
  };
  // Runs inside the modal dialog that command 101 opens below, and so has to be queued first. In
  // the dialog, list 100 holds the available actions and 101 those of the tab; button 200 adds and
  // 201 removes.
  platform::script_answer(ScriptedAnswer::run([&](HWND d) {
    // Lets the dialog finish its pending messages before the state of its buttons is read.
    platform::run_until_idle();
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 200))) << "nothing selected";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 201)));
    gauche = lire_liste(d, 100);
    droite = lire_liste(d, 101);
    // The first available action ("Nouvelle Instance") goes to the tab, then back.
    SendMessageA(GetDlgItem(d, 100), LB_SETCURSEL, 0, 0);
    SendMessageA(d, WM_COMMAND, 200, 0);
    EXPECT_EQ(lire_liste(d, 101).back(), "Nouvelle Instance");
    // Added actions go to the end, so "Nouvelle Instance" follows "Copier" and "Plus" at index 2.
    SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, 2, 0);
    SendMessageA(d, WM_COMMAND, 201, 0);
    EXPECT_EQ(lire_liste(d, 100), gauche) << "back at its catalogue place";
    // "Copier" leaves the tab: dropped from both lists until confirmed.
    SendMessageA(GetDlgItem(d, 101), LB_SETCURSEL, 0, 0);
    SendMessageA(d, WM_COMMAND, 201, 0);
    EXPECT_EQ(lire_liste(d, 101), std::vector<std::string>{"Plus"});
    EXPECT_EQ(lire_liste(d, 100).size(), gauche.size());
    // Index 0 is "Nouvelle Instance" again, so index 1 picks the next one, "Nouvelle page".
    SendMessageA(GetDlgItem(d, 100), LB_SETCURSEL, 1, 0);
    SendMessageA(d, WM_COMMAND, 200, 0);
    // Confirming applies the changes to the tab and ends the dialog, which lets the SendMessageA
    // below return.
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  SendMessageA(r->hwindow, WM_COMMAND, 101, 0);
  EXPECT_EQ(gauche.size(), 155u) << "the catalogue less the ribbon's three commands";
  EXPECT_EQ(std::count(gauche.begin(), gauche.end(), "Copier"), 0);
  EXPECT_EQ(droite, (std::vector<std::string>{"Copier", "Plus"}));
  ASSERT_EQ(un->liste_boutons.size(), 2u);
  // The tab takes the order of the dialog's list: "Plus" moves up when "Copier" goes, and the new
  // action comes last.
  EXPECT_EQ(un->liste_boutons[0]->un_libeler, "Plus");
  EXPECT_EQ(un->liste_boutons[1]->un_libeler, "Nouvelle page");

  // Confirming unchanged keeps the tab's actions, not twice as many.
  platform::script_answer(ScriptedAnswer::run([&](HWND d) { SendMessageA(d, WM_COMMAND, IDOK, 0); }));
  SendMessageA(r->hwindow, WM_COMMAND, 101, 0);
  EXPECT_EQ(un->liste_boutons.size(), 2u);
  DestroyWindow(r->hwindow);
}

}  // namespace
