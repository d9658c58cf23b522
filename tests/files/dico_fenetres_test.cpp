// The two illustration dictionary windows over a small fixture dictionary:
// the clip-art window's first word, its double click and its paste of one
// element; the full-screen window's letter, its text size for long lists,
// its drawing keys and its copy guard.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "files/dial_dico.h"
#include "files/dico_full_screen.h"
#include "files/commandes_des_fichiers.h"  // installer_les_commandes_des_fichiers
#include "foundation/uregedit.h"
#include "framework/associations.h"  // ouvrir_avec_plusieurs_programmes
#include "platform/system/paths.h"  // to_linux_path
#include "support/checks.h"          // REQUIRE_TOOL
#include "support/child_process.h"   // run_program
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/encoding.h"  // utf8_to_cp1252
#include "platform/win/clipboard.h"  // IsClipboardFormatAvailable
#include "platform/win/controls.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/temp_folder.h"
#include "support/tour_de_role.h"  // TourDeRole
#include "view/centre_de_controle_state.h"  // the word shown on the control centre
#include "view/disque_window_fixture.h"

namespace {

std::string lire(const std::string& chemin) {
  std::ifstream f(platform::to_linux_path(chemin), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
void ecrire(const std::string& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
}

std::string ato(const std::vector<std::string>& lignes) {
  std::string t = "*Created by Zorid Rozo\r\n";
  for (const std::string& l : lignes) t += l + "\r\n";
  return t + "*EOF\r\n";
}

// Two lines far apart ("mve" gives the start and the extent): the preview
// shows them at 55 twips a pixel.
const std::string kDeuxTraits =
    ato({"Layer name=\"a\"", "line{", "mve{0;0;400;400;}", "}", "line{", "mve{5000;5000;6000;6000;}", "}"});

class DicoFenetres : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    std::filesystem::create_directories(dossier_ / "dico/vuk/animaux");
    ecrire(dossier_ / "dico/dico.txt",
           platform::vcl::utf8_to_cp1252("abeille = ( insecte; );\r\nabri = ( toit; );\r\nchat = ( félin; matou; );\r\n"
                                         "chien = ( animal; );\r\nmaison = ( toit; );\r\nMouton = ( laine; );\r\n"
                                         "été = ( saison; );\r\nzèbre = ( rayure; );\r\n"));
    ecrire(dossier_ / "dico/file_dico.txt",
           "\\vuk\\animaux\\chat.ato = ( chat; );\r\n\\vuk\\animaux\\chat2.ato = ( chat; );\r\n");
    ecrire(dossier_ / "dico/vuk/animaux/chat.ato", kDeuxTraits);
    ecrire(dossier_ / "dico/vuk/animaux/chat2.ato", kDeuxTraits);
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    hote_ = new Twindow(nullptr, "hote", 0, 0, 1300, 900, false, true, nullptr, -1);
    auto* d = fenetre.release();
    d->Creer_la_fenetre(hote_);
    fenetre.reset(d);
    Disque_window = d;
  }
  void TearDown() override {
    DestroyWindow(hote_->hwindow);  // frees the drawing window and the dictionary windows with it
    (void)fenetre.release();
    Disque_window = nullptr;
    FenetreTest::TearDown();
  }
  std::string dico() { return dossier_.path() + "/dico/"; }
  std::int32_t elements_du_dessin() { return fenetre->wmsg.col_dessin->Get_calque_actif()->count(); }

  test_support::TempFolder dossier_{"dico-fenetres"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  Twindow* hote_ = nullptr;
};

TEST_F(DicoFenetres, ClipArtOpensOnTheFourthWordAndADoubleClickWithoutDrawingsDoesNothing) {
  auto w = std::make_unique<TDicoWindow>(fenetre.get(), dico());
  DicoWindow = w.get();
  w->Execdialog(fenetre->hwindow, true);
  platform::run_until_idle();
  EXPECT_EQ(w->list1->GetSelIndex(), 3) << "the first opening selects word index 3";
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le dictionnaire", 0), 1);

  // "chat" has two drawings: the first is shown, the scroll bar steps through both;
  // the control centre shows the word chosen.
  std::vector<std::string> au_centre;
  const auto lettre_avant = centre_de_controle_services.afficher_une_lettre;
  centre_de_controle_services.afficher_une_lettre = [&](const std::string& mot) { au_centre.push_back(mot); };
  w->list1->SetSelIndex(2);
  SendMessageA(w->hwindow, WM_COMMAND, MAKEWPARAM(2001, LBN_SELCHANGE), 0);
  platform::run_until_idle();
  centre_de_controle_services.afficher_une_lettre = lettre_avant;
  EXPECT_EQ(au_centre, std::vector<std::string>{"chat"});
  ASSERT_NE(w->acol_desplan, nullptr);
  EXPECT_NE(w->nom_de_fichier.find("chat.ato"), std::string::npos);
  EXPECT_EQ(w->list_fichier_select.Count(), 2);

  // "abri" has none: the double click leaves the preview as it is.
  const std::string avant = w->nom_de_fichier;
  w->list1->SetSelIndex(1);
  SendMessageA(w->hwindow, WM_COMMAND, MAKEWPARAM(2001, LBN_SELCHANGE), 0);
  SendMessageA(w->hwindow, WM_COMMAND, MAKEWPARAM(2001, LBN_DBLCLK), 0);
  platform::run_until_idle();
  EXPECT_EQ(w->nom_de_fichier, avant);
  EXPECT_EQ(w->list_fichier_select.Count(), 0);
  SendMessageA(w->hwindow, WM_CLOSE, 0, 0);
  platform::run_until_idle();
  EXPECT_EQ(DicoWindow, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher le dictionnaire", 1), 0);
}

TEST_F(DicoFenetres, ClipArtClickPastesTheElementUnderThePointerOnly) {
  // The paste goes through "atoclip.txt" beside the program, which every
  // test process sees.
  const test_support::TourDeRole tour("atoclip");
  auto w = std::make_unique<TDicoWindow>(fenetre.get(), dico());
  DicoWindow = w.get();
  w->Execdialog(fenetre->hwindow, true);
  w->list1->SetSelIndex(2);
  SendMessageA(w->hwindow, WM_COMMAND, MAKEWPARAM(2001, LBN_SELCHANGE), 0);
  platform::run_until_idle();
  ASSERT_NE(w->acol_desplan, nullptr);
  RECT c{};
  GetClientRect(w->hwindow, &c);
  ASSERT_GT(c.bottom - 30, 10 + 6000 / 55) << "the preview holds the second line";

  EXPECT_EQ(w->Element_sous_le_point(TPoint{300, 50}), -1) << "outside the preview";
  const TPoint second{w->Gauche_de_l_apercu() + 5500 / 55, 10 + 5500 / 55};
  ASSERT_EQ(w->Element_sous_le_point(second), 1);
  {
    // Each move tells on the status line what a right click would insert.
    LigneDEtatTemoin temoin;
    SendMessageA(w->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(second.x, second.y));
    SendMessageA(w->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(300, 50));
    EXPECT_EQ(temoin.ligne.courts,
              (std::vector<std::string>{
                  "Cliquez avec le bouton droit pour insérer l'image N°2 du fichier \"chat.ato\" sur le document",
                  "Aucun élément de sélectionné"}));
  }
  const std::int32_t avant = elements_du_dessin();
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.x, second.y));
  platform::run_until_idle();
  ASSERT_EQ(elements_du_dessin(), avant + 1) << "one element pasted";
  auto* colle = dynamic_cast<Trectangle*>(fenetre->wmsg.col_dessin->Get_calque_actif()->at(avant));
  ASSERT_NE(colle, nullptr);
  // The second line (0, 0)-(6000, 6000) moved to (5000, 5000), not the small first one.
  auto* second_trait = dynamic_cast<Trectangle*>(w->acol_desplan->Get_calque_actif()->at(1));
  EXPECT_EQ(colle->rect.right - colle->rect.left, second_trait->rect.right - second_trait->rect.left);
  EXPECT_GT(colle->rect.right - colle->rect.left, 5000);
  // The transfer file holds the native header and the element, without an end line.
  const std::string transfert = lire(Fichier_de_transfert_du_dictionnaire());
  EXPECT_EQ(transfert.rfind("*Created by Zorid Rozo\r\n", 0), 0u) << transfert.substr(0, 80);
  EXPECT_EQ(transfert.find("*EOF"), std::string::npos);
  DestroyWindow(w->hwindow);
}

// The preview lies beside the synonyms list whatever the dialog's font
// makes of its width: an illustration's first pixels are not under the
// list. With no drawing yet the preview shows its white ground.
TEST_F(DicoFenetres, ClipArtPreviewLiesWholeBesideTheSynonyms) {
  // Without the look options the preview's ground is white, the window's not.
  struct Options {
    LongBool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default;
    LongBool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default;
    ~Options() {
      trec_pref.bool_Options_a_zorid_cochers_par_default = zorid;
      trec_pref.bool_Options_a_varlen_cochers_par_default = varlen;
    }
  } options;
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  auto w = std::make_unique<TDicoWindow>(fenetre.get(), dico());
  DicoWindow = w.get();
  w->Execdialog(fenetre->hwindow, true);
  ShowWindow(w->hwindow, SW_SHOW);
  platform::run_until_idle();
  ASSERT_EQ(w->acol_desplan, nullptr) << "the fourth word has no drawing";
  const std::int32_t x0 = w->Gauche_de_l_apercu();
  RECT liste{};
  GetWindowRect(w->list2->hwindow, &liste);
  POINT bord{liste.right, liste.top};
  ScreenToClient(w->hwindow, &bord);
  EXPECT_GE(x0, bord.x) << "the preview starts right of the synonyms list";
  EXPECT_GE(x0, 380);
  RedrawWindow(w->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(platform::window_pixel(w->hwindow, x0 + 40, 40), RGB(255, 255, 255)) << "the bare preview";

  // "chat": its first line runs from the preview's corner.
  w->list1->SetSelIndex(2);
  SendMessageA(w->hwindow, WM_COMMAND, MAKEWPARAM(2001, LBN_SELCHANGE), 0);
  platform::run_until_idle();
  ASSERT_NE(w->acol_desplan, nullptr);
  RedrawWindow(w->hwindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  bool encre = false;
  for (int d = 1; d < 7 && !encre; ++d) encre = platform::window_pixel(w->hwindow, x0 + d, 10 + d) != RGB(255, 255, 255);
  EXPECT_TRUE(encre) << "the line's first pixels show";
  DestroyWindow(w->hwindow);
}

// Where elements overlap, the pointer is on the last one in layer order
// (drawn on top): the status line names it and a click pastes it, once.
TEST_F(DicoFenetres, ClipArtOverlappingElementsGiveTheLastOne) {
  const test_support::TourDeRole tour("atoclip");
  ecrire(dossier_ / "dico/vuk/animaux/chat.ato",
         ato({"Layer name=\"a\"", "line{", "mve{0;0;3000;3000;}", "}", "line{", "mve{1000;1000;5000;5000;}", "}"}));
  auto w = std::make_unique<TDicoWindow>(fenetre.get(), dico());
  DicoWindow = w.get();
  w->Execdialog(fenetre->hwindow, true);
  w->list1->SetSelIndex(2);
  SendMessageA(w->hwindow, WM_COMMAND, MAKEWPARAM(2001, LBN_SELCHANGE), 0);
  platform::run_until_idle();
  ASSERT_NE(w->acol_desplan, nullptr);
  const TPoint dessus{w->Gauche_de_l_apercu() + 2000 / 55, 10 + 2000 / 55};  // on both lines' frames
  {
    LigneDEtatTemoin temoin;
    SendMessageA(w->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(dessus.x, dessus.y));
    EXPECT_EQ(temoin.ligne.courts,
              (std::vector<std::string>{
                  "Cliquez avec le bouton droit pour insérer l'image N°2 du fichier \"chat.ato\" sur le document"}));
  }
  const std::int32_t avant = elements_du_dessin();
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(dessus.x, dessus.y));
  platform::run_until_idle();
  ASSERT_EQ(elements_du_dessin(), avant + 1) << "one element pasted";
  auto* colle = dynamic_cast<Trectangle*>(fenetre->wmsg.col_dessin->Get_calque_actif()->at(avant));
  ASSERT_NE(colle, nullptr);
  EXPECT_GT(colle->rect.right - colle->rect.left, 3500) << "the second, larger line";
  DestroyWindow(w->hwindow);
}

TEST(DicoPleinEcranMots, LetterRuleFoldsAccentsAndCase) {
  struct Cas {
    const char* nom;
    char lettre;
    bool liste;
  } const cas[] = {{"maison", 'M', true}, {"Mouton", 'm', true}, {"été", 'E', true},
                   {"Été", 'e', true},    {"abri", 'M', false},  {"", 'A', false}};
  for (const auto& c : cas) EXPECT_EQ(Mot_de_la_lettre(c.nom, c.lettre), c.liste) << c.nom;
  EXPECT_EQ(Pas_des_lettres(1680), 58);  // 65 × 0.9 = 58.5, a half rounds to even
}

TEST_F(DicoFenetres, FullScreenListsTheLetterSwitchesTextSizeAndKeepsDrawingBounds) {
  auto* w = new Win_dico_full_screen(fenetre.get(), dossier_.path() + "/");
  SendMessageA(w->hwindow, WM_CHAR, 'm', 0);
  UpdateWindow(w->hwindow);
  platform::run_until_idle();
  EXPECT_EQ(w->Un_caractere, 'M');
  std::vector<std::string> montres;
  for (std::int32_t i = 0; i < w->donnees.collection_du_dictionnaire.count(); ++i)
    if (w->donnees.element(i)->selected) montres.push_back(w->donnees.element(i)->nom);
  EXPECT_EQ(montres, (std::vector<std::string>{"Mouton", "maison"}));
  EXPECT_EQ(w->hauteur_du_texte_des_mots, 32);

  // The drawings of "chat": Page Up at the first stays, Page Down at the last stays.
  w->donnees.Lecture_du_fichier_pour_ce_mot_without_case("chat");
  ASSERT_EQ(w->Nombre_de_dessins(), 2);
  SendMessageA(w->hwindow, WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_EQ(w->index_collection, 0);
  SendMessageA(w->hwindow, WM_KEYDOWN, VK_NEXT, 0);
  SendMessageA(w->hwindow, WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(w->index_collection, 1);

  // "Copier" before any group was clicked changes nothing.
  w->Copier_dans_le_presse_papier();
  EXPECT_FALSE(w->donnees.autoriser_copier);
  DestroyWindow(w->hwindow);
  EXPECT_EQ(Dico_full_screen, nullptr);
}

TEST_F(DicoFenetres, FullScreenSwitchesToSmallTextFromFiftyWords) {
  std::string mots;
  for (int i = 0; i < 50; ++i) mots += "b" + std::to_string(100 + i) + " = ( x; );\r\n";
  ecrire(dossier_ / "dico/dico.txt", mots);
  auto* w = new Win_dico_full_screen(fenetre.get(), dossier_.path() + "/");
  SendMessageA(w->hwindow, WM_CHAR, 'b', 0);
  UpdateWindow(w->hwindow);
  platform::run_until_idle();
  EXPECT_EQ(w->hauteur_du_texte_des_mots, 20);
  // The row step stays 32 pixels.
  EXPECT_EQ(w->donnees.element(1)->rect.top - w->donnees.element(0)->rect.top, 32);
  DestroyWindow(w->hwindow);
}

// A drawing of one group of two lines: the full-screen window copies and
// inserts groups only.
const std::string kUnGroupe = ato({"Layer name=\"a\"", "group{", "fold=0", "name=\"g\"", "line{",
                                   "mve{0;0;2000;2000;}", "}", "line{", "mve{3000;0;5000;2000;}", "}", "}group"});

TEST_F(DicoFenetres, FullScreenInsertsTheClickedGroupAsOneUndoStep) {
  // The paste goes through "atoclip.txt" beside the program, which every
  // test process sees.
  const test_support::TourDeRole tour("atoclip");
  ecrire(dossier_ / "dico/vuk/animaux/chat.ato", kUnGroupe);
  auto* w = new Win_dico_full_screen(fenetre.get(), dossier_.path() + "/");
  w->donnees.Lecture_du_fichier_pour_ce_mot_without_case("chat");
  ASSERT_GE(w->Nombre_de_dessins(), 1);
  w->index_collection = 0;
  UpdateWindow(w->hwindow);
  platform::run_until_idle();
  // A point of the screen on the group, as the user would click it.
  RECT c{};
  GetClientRect(w->hwindow, &c);
  TPoint sur{-1, -1};
  for (std::int32_t y = 0; y < c.bottom && sur.x < 0; y += 3)
    for (std::int32_t x = 0; x < c.right && sur.x < 0; x += 3)
      if (w->Is_sur_une_image(TPoint{x, y})) sur = TPoint{x, y};
  ASSERT_GE(sur.x, 0) << "the group is on the screen";
  UpdateWindow(w->hwindow);  // the "Copier" and "Insérer" buttons show
  platform::run_until_idle();
  ASSERT_GT(w->arect_inserer.right, w->arect_inserer.left);
  tcol_plan& d = *fenetre->wmsg.col_dessin;
  const std::int32_t elements = elements_du_dessin();
  const std::int32_t etapes = d.annuler_liste ? d.annuler_liste->count() : 0;
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON,
               MAKELPARAM((w->arect_inserer.left + w->arect_inserer.right) / 2,
                          (w->arect_inserer.top + w->arect_inserer.bottom) / 2));
  platform::run_until_idle();
  ASSERT_EQ(elements_du_dessin(), elements + 1) << "the group, as one element";
  auto* g = dynamic_cast<tforme_groupe*>(d.Get_calque_actif()->at(elements));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->groupe->count(), 2);
  EXPECT_EQ(d.annuler_liste ? d.annuler_liste->count() : 0, etapes + 1);
  // The copy went through the transfer file (header, group, end line) and
  // left the group's picture on the clipboard beside its text.
  const std::string transfert = lire(Fichier_de_transfert_du_dictionnaire());
  EXPECT_EQ(transfert.rfind("*Created by Zorid Rozo\r\n", 0), 0u) << transfert.substr(0, 80);
  EXPECT_NE(transfert.find("atoclip.txt"), std::string::npos) << "the header names the transfer file";
  ASSERT_GE(transfert.size(), 6u);
  EXPECT_EQ(transfert.substr(transfert.size() - 6), "*EOF\r\n");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  DestroyWindow(w->hwindow);
}

// The strip's buttons after the balls of two drawings: the animation
// button (third slot) starts and stops the animation; the open button
// (second slot) paints its eyes.
TEST_F(DicoFenetres, FullScreenStripButtonsAnimateAndPaint) {
  auto* w = new Win_dico_full_screen(fenetre.get(), dossier_.path() + "/");
  w->donnees.Lecture_du_fichier_pour_ce_mot_without_case("chat");
  ASSERT_EQ(w->Nombre_de_dessins(), 2);
  UpdateWindow(w->hwindow);
  platform::run_until_idle();
  const double k = w->k();
  const std::int32_t H = w->la_hauteur_de_l_ecran;
  auto milieu_du_creneau = [&](int creneau) {
    return MAKELPARAM(std::int32_t(k * (60 * creneau + 55)), H - 45);
  };
  EXPECT_FALSE(w->timer_cycle_est_lancer);
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, milieu_du_creneau(3));
  platform::run_until_idle();
  EXPECT_TRUE(w->timer_cycle_est_lancer);
  SendMessageA(w->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, milieu_du_creneau(3));
  platform::run_until_idle();
  EXPECT_FALSE(w->timer_cycle_est_lancer);
  HDC dc = GetDC(w->hwindow);
  const std::int32_t gauche = std::int32_t(k * (60 * 2 + 25) + 0.5);
  std::set<COLORREF> couleurs;
  for (int y = H - 65; y < H - 25; ++y)
    for (int x = gauche; x < gauche + 40; ++x) couleurs.insert(GetPixel(dc, x, y));
  ReleaseDC(w->hwindow, dc);
  EXPECT_GT(couleurs.size(), 2u) << "the open eyes are painted at the second slot";
  DestroyWindow(w->hwindow);
}

TEST_F(DicoFenetres, FullScreenWebpExportIsReadByDwebp) {
  REQUIRE_TOOL("dwebp");
  auto* w = new Win_dico_full_screen(fenetre.get(), dossier_.path() + "/");
  w->donnees.Lecture_du_fichier_pour_ce_mot_without_case("chat");
  ASSERT_GE(w->Nombre_de_dessins(), 1);
  w->index_collection = 0;
  const auto ouvrir = ouvrir_avec_plusieurs_programmes;
  std::string offert;
  std::int32_t largeur = 0, hauteur = 0;
  ouvrir_avec_plusieurs_programmes = [&](HWND, const std::string& ext, const std::string& f, std::int32_t x,
                                         std::int32_t y) {
    EXPECT_EQ(ext, ".webp");
    offert = f;
    largeur = x;
    hauteur = y;
    return false;
  };
  const bool ecrit = w->Exporter_en_webp();  // the window closes
  ouvrir_avec_plusieurs_programmes = ouvrir;
  platform::run_until_idle();
  ASSERT_TRUE(ecrit);
  ASSERT_FALSE(offert.empty());
  EXPECT_EQ(offert, platform::data_dir() + "/chat.webp");  // the name the chooser shows
  EXPECT_GT(largeur, 0);
  EXPECT_GT(hauteur, 0);
  const std::string png = dossier_.path() + "/lu.png";
  std::string sortie;
  ASSERT_EQ(test_support::run_program({"dwebp", platform::to_linux_path(offert), "-o", png}, {}, 60, &sortie), 0)
      << sortie;
  EXPECT_NE(sortie.find(std::to_string(largeur) + " x " + std::to_string(hauteur)), std::string::npos) << sortie;
}

}  // namespace

namespace {

// "Illustrations" on a screen narrower than 1024 pixels hands over to
// "Dictionnaire...", which counts its use; the dictionary command closes
// the dictionary it opened, and opens it again the time after.
TEST_F(DicoFenetres, IllustrationsOnANarrowScreenOpensTheDictionaryThatItsCommandToggles) {
  installer_les_commandes_des_fichiers();
  platform::TestMetrics m = platform::current_metrics();
  m.cx_fullscreen = 1000;
  platform::set_test_metrics(m);
  const std::int32_t avant = RegGetPrivateProfileInt("Count", "Illustration usage", 0);
  const auto commande = [this](WPARAM id) {
    SendMessageA(fenetre->hwindow, WM_COMMAND, id, 0);
    platform::run_until_idle();  // the posted command, the posted close
  };
  commande(9320);
  EXPECT_EQ(Dico_full_screen, nullptr);
  EXPECT_NE(DicoWindow, nullptr) << "the small dictionary did not open";
  EXPECT_EQ(RegGetPrivateProfileInt("Count", "Illustration usage", 0), avant + 1);
  commande(119);
  EXPECT_EQ(DicoWindow, nullptr) << "the second use did not close it";
  commande(119);
  EXPECT_NE(DicoWindow, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Count", "Illustration usage", 0), avant + 3);
  platform::reset_test_metrics();
}

}  // namespace
