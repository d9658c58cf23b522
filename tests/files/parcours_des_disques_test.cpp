// The walks over the drives on a made-up drive C (the Linux root's drive Z
// taken out of the table): the explored-folders tree and its menu ids, the
// drawing search with its Stop, the disk-space drawing, the disk chooser's
// lines and the drawing-folder repair and its form. Links back to a parent folder are
// in every tree walked.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "files/chercher_mes_ato.h"
#include "files/choix_du_disque.h"
#include "files/commandes_des_fichiers.h"  // installer_les_commandes_des_fichiers
#include "files/explorer.h"
#include "files/liste_de_jpeg.h"
#include "files/preview_miniature.h"  // the hover preview
#include "files/repertoire_dialogue.h"
#include "foundation/trec_pref.h"  // the Varlen options
#include "foundation/uregedit.h"
#include "framework/status_line.h"  // the walk's total on the status line
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/file_names.h"
#include "model/tforme_textes.h"
#include "platform/codecs/jpeg.h"  // TJPEGImage
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/system/process.h"  // launch_log
#include "platform/system/registry.h"
#include "platform/vcl/thread.h"
#include "platform/win/dialogs.h"  // set_message_box_sink
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // modal_failures
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"
#include "view/rapport_de_recherche.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempDocumentsFolder
#include "view/disque_window_fixture.h"  // a drawing window for the commands

namespace {

namespace fs = std::filesystem;

class Disques : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    platform::remove_drive('Z');  // not the whole Linux tree
    c_ = platform::drive_root('C');
    fs::create_directories(c_);
  }
  void TearDown() override {
    Attendre_l_exploration();
    arbre_des_repertoires.reset();
    exploration_terminee = false;
    platform::reset_window_manager();
    fenetres_.reset();
    platform::reset_drives();
    platform::registry_reset();
  }
  void fichier(const std::string& relatif, std::uintmax_t taille) {
    const fs::path p = fs::path(c_) / relatif;
    fs::create_directories(p.parent_path());
    std::ofstream(p).close();
    fs::resize_file(p, taille);
  }
  static std::string texte_du_menu(HMENU m, int pos) {
    char t[512] = {};
    GetMenuStringA(m, UINT(pos), t, sizeof t, MF_BYPOSITION);
    return t;
  }
  test_support::ScopedSettingsDirs reglages_{"disques"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  std::string c_;
};

TEST_F(Disques, TheExploredTreeStopsAtItsDepthAndItsMenuCarriesTheIds) {
  fs::create_directories(c_ + "/A/B/C");
  fs::create_directories(c_ + "/A/B/c.jpeg/D");
  fs::create_directory_symlink(c_, c_ + "/A/B/retour");  // a link back to the drive
  // A link back to its own folder, named as a followed ".jpeg" folder: a
  // walk that followed it would find it again inside, down to the depth.
  fs::create_directory_symlink(c_ + "/A", c_ + "/A/boucle.jpeg");
  fichier("A/a.jpg", 10);
  fichier("A/b.jpg", 10);
  Recherche_les_fichiers();
  Attendre_l_exploration();
  ASSERT_NE(arbre_des_repertoires, nullptr);
  EXPECT_TRUE(exploration_terminee);
  T_Deux_nom_id_collection* c = Noeud_de_l_identifiant(arbre_des_repertoires.get(), 20002);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->un_nom, "C:\\");
  auto enfant = [](T_Deux_nom_id_collection* n, const std::string& nom) -> T_Deux_nom_id_collection* {
    for (int i = 0; n != nullptr && i < n->col.Count(); ++i) {
      auto* e = dynamic_cast<T_Deux_nom_id_collection*>(n->col.at(i));
      if (e != nullptr && e->dos_nom == nom) return e;
    }
    return nullptr;
  };
  T_Deux_nom_id_collection* a = enfant(c, "A");
  ASSERT_NE(a, nullptr);
  T_Deux_nom_id_collection* b = enfant(a, "B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(enfant(b, "C"), nullptr);        // depth 2: not recorded
  EXPECT_NE(enfant(b, "c.jpeg"), nullptr);   // a ".jpeg" folder is followed
  EXPECT_EQ(enfant(b, "retour"), nullptr);   // the drive again: not walked twice
  EXPECT_EQ(enfant(a, "boucle.jpeg"), nullptr);  // "A" again, through the link: not walked twice

  HMENU m = CreatePopupMenu();
  Remplir_le_menu_des_dossiers(m);
  ASSERT_EQ(GetMenuItemCount(m), 1);  // drive C
  HMENU menu_c = GetSubMenu(m, 0);
  bool explorer_c = false;  // "Explorer les fichiers d' : C:\"
  for (int i = 0; i < GetMenuItemCount(menu_c); ++i) explorer_c = explorer_c || GetMenuItemID(menu_c, i) == UINT(20002);
  EXPECT_TRUE(explorer_c);
  HMENU menu_a = GetSubMenu(menu_c, 0);
  ASSERT_NE(menu_a, nullptr);
  // The folder's own items follow its sub-folders.
  std::vector<UINT> ids;
  for (int i = 0; i < GetMenuItemCount(menu_a); ++i) ids.push_back(GetMenuItemID(menu_a, i));
  EXPECT_NE(std::find(ids.begin(), ids.end(), UINT(a->id)), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), UINT(a->id - 1000)), ids.end());   // "Regarder ce répertoire"
  EXPECT_NE(std::find(ids.begin(), ids.end(), UINT(a->id + 10000)), ids.end());  // the contact sheet
  HMENU images = nullptr;
  for (int i = 0; i < GetMenuItemCount(menu_a); ++i)
    if (texte_du_menu(menu_a, i) == "Insérer cette image Jpg #2...") images = GetSubMenu(menu_a, i);
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(texte_du_menu(images, 1), "2 b.jpg");
  const std::int64_t id_b = 4000000 + (a->id - 20000) + 2000;
  EXPECT_EQ(GetMenuItemID(images, 1), UINT(id_b));
  EXPECT_EQ(Fichier_numero(*a, 2, "jpg"), "C:\\A\\b.jpg");
  // The pointer resting on b.jpg (the hover message carries the id's low
  // 16 bits) shows it in the open thumbnail preview.
  auto* apercu = new TPreview_miniature(nullptr);  // freed with its window
  Preview_miniature_window = apercu;
  Survol_du_menu_d_exploration(images, UINT(id_b) & 0xFFFF, 0);
  EXPECT_EQ(apercu->filename, "C:\\A\\b.jpg");
  DestroyMenu(m);
  // "Activer la recherche au moment du démarrage" shows the setting as the menu opens.
  HMENU fichier_menu = CreatePopupMenu();
  AppendMenuA(fichier_menu, MF_STRING, kCmdActiverLaRecherche, "Activer la recherche au moment du démarrage");
  for (bool en_fond : {true, false}) {
    exploration_en_arriere_plan = en_fond;
    Survol_du_menu_d_exploration(fichier_menu, kCmdActiverLaRecherche, 0);
    EXPECT_EQ((GetMenuState(fichier_menu, kCmdActiverLaRecherche, MF_BYCOMMAND) & MF_CHECKED) != 0, en_fond);
  }
  DestroyMenu(fichier_menu);
}

// With Ctrl held, a JPEG item gets its picture, also from a photograph
// smaller than the 32 x 24 thumbnail.
TEST_F(Disques, CtrlGivesJpegItemsTheirPictureWhateverTheirSize) {
  fs::create_directories(c_ + "/A");
  for (const auto& [nom, l, h] : {std::tuple{"grand.jpg", 64, 48}, std::tuple{"petit.jpg", 10, 8}}) {
    TBitmap b(l, h);
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(c_ + "/A/" + nom);
  }
  Recherche_les_fichiers();
  Attendre_l_exploration();
  HMENU m = CreatePopupMenu();
  // The key goes to the window that has the focus, as a user's would.
  HWND fenetre = CreateWindowA("STATIC", "dessin", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  SetFocus(fenetre);
  platform::key_down(VK_CONTROL);
  platform::run_until_idle();
  ASSERT_LT(GetKeyState(VK_CONTROL), 0);
  Remplir_le_menu_des_dossiers(m);
  platform::key_up(VK_CONTROL);
  platform::run_until_idle();
  DestroyWindow(fenetre);
  HMENU menu_a = GetSubMenu(GetSubMenu(m, 0), 0);
  ASSERT_NE(menu_a, nullptr);
  HMENU images = nullptr;
  for (int i = 0; i < GetMenuItemCount(menu_a); ++i)
    if (texte_du_menu(menu_a, i) == "Insérer cette image Jpg #2...") images = GetSubMenu(menu_a, i);
  ASSERT_NE(images, nullptr);
  for (int i = 0; i < 2; ++i) {
    HBITMAP sans = nullptr, avec = nullptr;
    GetMenuItemBitmaps(images, UINT(i), MF_BYPOSITION, &sans, &avec);
    EXPECT_NE(sans, nullptr) << texte_du_menu(images, i);
    EXPECT_EQ(sans, avec);
  }
  DestroyMenu(m);
}

// A folder's "contact sheet" item: the page goes to the data folder and is
// handed to the browser, and it names the folder's pictures, all by this
// system's real paths (the browser shows them).
TEST_F(Disques, TheContactSheetIsNamedAndNamesItsPicturesByRealPaths) {
  fichier("A/a.jpg", 10);
  Recherche_les_fichiers();
  Attendre_l_exploration();
  ASSERT_NE(arbre_des_repertoires, nullptr);
  T_Deux_nom_id_collection* a = nullptr;
  T_Deux_nom_id_collection* c = Noeud_de_l_identifiant(arbre_des_repertoires.get(), 20002);
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < c->col.Count(); ++i) {
    auto* e = dynamic_cast<T_Deux_nom_id_collection*>(c->col.at(i));
    if (e != nullptr && e->dos_nom == "A") a = e;
  }
  ASSERT_NE(a, nullptr);
  platform::clear_launch_log();
  ASSERT_TRUE(Executer_une_commande_d_exploration(WPARAM(a->id + 10000)));
  const std::string page = platform::data_dir() + "/planche_contact.htm";
  const auto lances = platform::launch_log();
  ASSERT_FALSE(lances.empty());
  EXPECT_EQ(lances.back().file, page);
  std::ifstream in(page, std::ios::binary);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("title=\"" + c_ + "/A/a.jpg\""), std::string::npos) << html;
  EXPECT_EQ(html.find(":\\"), std::string::npos) << html;
}

TEST_F(Disques, TheDrawingSearchListsDrawingsAndStopKeepsTheOldCount) {
  fichier("plans/plan.ato", 0);        // empty: not listed
  fichier("plans/plan.ato.bak", 10);   // its name holds ".ato"
  fichier("plans/PLAN2.ATO", 20);      // capitals are drawings too
  fichier("a#10.ato", 30);
  fichier("a#9.ato", 30);
  fichier("b#100.ato", 30);
  fs::create_directory_symlink(c_ + "/plans", c_ + "/plans/boucle");
  platform::set_drive('E', DRIVE_REMOVABLE, c_ + "/pas-de-support");  // no medium: passed over
  LigneDEtatTemoin temoin;
  MessagesDeLaLigneDEtat& ligne = temoin.ligne;
  TParcours_des_disques p(".ato");
  p.Parcourir_les_disques();
  // The drive's total, in bytes, for 4224 ms, once the drive is walked.
  EXPECT_EQ(ligne.tailles_des_donnees, (std::vector<std::pair<std::int64_t, std::int32_t>>{{120, 4224}}));
  p.Trier();
  std::vector<std::string> noms;
  for (const auto& e : p.une_string_liste) noms.push_back(e->pc_name_to_sort);
  EXPECT_EQ(noms, (std::vector<std::string>{"a#9.ato", "a#10.ato", "b#100.ato", "PLAN2.ATO", "plan.ato.bak"}));
  EXPECT_EQ(p.une_string_liste[4]->une_taille_fichier, 10);
  // "plans" and the link in it, counted once each and walked once.
  EXPECT_EQ(RegGetPrivateProfileInt("Nombre de répertoire par disque", "Max_Directory_c", -1), 2);
  EXPECT_EQ(RegGetPrivateProfileInt("Nombre de répertoire par disque", "Max_Directory_e", -1), 0);
  EXPECT_TRUE(platform::modal_failures().empty());  // nothing was asked

  // Pointing at Stop: the walk ends and the drive keeps its old count.
  RegWritePrivateProfileInt("Nombre de répertoire par disque", "Max_Directory_c", 7);
  auto* stop = new t_window_stop(nullptr);  // freed with its window
  stop->stopping = true;
  TParcours_des_disques q(".ato");
  q.bouton_stop = stop;
  q.Parcourir_les_disques();
  EXPECT_EQ(RegGetPrivateProfileInt("Nombre de répertoire par disque", "Max_Directory_c", -1), 7);
  EXPECT_TRUE(q.une_string_liste.empty());

  EXPECT_EQ(Texte_de_taille_trouvee(1023), "1 023Octets");
  EXPECT_EQ(Texte_de_taille_trouvee(2048), "2 Kio");
}

TEST_F(Disques, TheDiskSpaceDrawing) {
  fichier("grand/x.bin", 10 * 1024 * 1024);
  fichier("petit/sous/y.bin", 5 * 1024 * 1024);
  TCalque calque("Calque");
  Afficher_la_distribution_de_l_espace_disque('C', calque);
  ASSERT_EQ(calque.count(), 6);  // two bars, two lines, two totals
  std::vector<TRect> barres;
  std::vector<std::pair<std::int32_t, std::string>> lignes;
  for (int i = 0; i < calque.count(); ++i) {
    auto* f = dynamic_cast<TForme*>(calque.at(i));
    ASSERT_NE(f, nullptr);
    if (auto* l = dynamic_cast<tforme_ligne*>(f)) lignes.push_back({l->position.y, l->ligne});
    else barres.push_back(f->rect);
  }
  ASSERT_EQ(barres.size(), 2u);
  // The frames hold the stroke too: compare centres and the difference of widths.
  const std::int32_t trait = 1000 - barres[0].left;
  EXPECT_EQ(barres[0].right - barres[0].left - 2 * trait, 2000);
  EXPECT_EQ(barres[1].right - barres[1].left - 2 * trait, 1000);
  EXPECT_EQ((barres[0].top + barres[0].bottom) / 2, 1060);  // 120 twips high from y = 1000
  EXPECT_EQ((barres[1].top + barres[1].bottom) / 2, 1260);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0].second, "C:\\grand : 10 Mio");
  EXPECT_EQ(lignes[1].second, "C:\\petit : 5 Mio");
  EXPECT_EQ(lignes[2], (std::pair<std::int32_t, std::string>{1400, "Total : 15 Mio"}));
  EXPECT_EQ(lignes[3], (std::pair<std::int32_t, std::string>{1600, "Total : 15.728.640 Octets"}));
}

TEST_F(Disques, TheDiskChooserListsFixedRemovableAndNetworkDrives) {
  platform::set_drive('D', DRIVE_CDROM);
  platform::set_drive('E', DRIVE_REMOVABLE);
  EXPECT_EQ(Lignes_des_disques(), (std::vector<std::string>{"C: Disque fixe", "E: Disque amovible"}));
}

// OK waits for a line; a double click confirms with the line's letter;
// Annuler leaves the letter chosen before.
TEST_F(Disques, TheDiskChooserConfirmsTheChosenLetterOnlyWithOk) {
  platform::set_drive('E', DRIVE_REMOVABLE);
  lettre_du_disque_choisi = 'C';
  HWND owner = CreateWindowA("STATIC", "dessin", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  TWinbase o(nullptr);
  o.hwindow = owner;
  auto pomper = [] {
    MSG m{};
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  };
  bool ok_avant = true, ok_apres = false;
  std::string titre;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    pomper();
    char t[100] = {};
    GetWindowTextA(dlg, t, sizeof t);
    titre = t;
    ok_avant = IsWindowEnabled(GetDlgItem(dlg, IDOK)) != 0;
    SendDlgItemMessageA(dlg, 1000, LB_SETCURSEL, 1, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), LPARAM(GetDlgItem(dlg, 1000)));
    ok_apres = IsWindowEnabled(GetDlgItem(dlg, IDOK)) != 0;
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, LBN_DBLCLK), LPARAM(GetDlgItem(dlg, 1000)));
  }));
  {
    Tdial_list_des_disques d(&o);
    EXPECT_EQ(d.Execdialog(owner), IDOK);
  }
  EXPECT_EQ(titre, "Liste des disque(s)");
  EXPECT_FALSE(ok_avant);
  EXPECT_TRUE(ok_apres);
  EXPECT_EQ(lettre_du_disque_choisi, 'E');
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  {
    Tdial_list_des_disques d(&o);
    EXPECT_EQ(d.Execdialog(owner), IDCANCEL);
  }
  EXPECT_EQ(lettre_du_disque_choisi, 'E');
  EXPECT_TRUE(platform::modal_failures().empty());
  o.hwindow = nullptr;
  DestroyWindow(owner);
}

TEST_F(Disques, TheRepairCopiesUpToEofAndKeepsPicturesItCannotRead) {
  const std::string dossier = c_ + "/plans";
  fs::create_directories(dossier);
  const std::string a = "*Entete\r\nligne\r\n*EOF\r\n" + std::string(300, 'z');
  std::ofstream(dossier + "/a.ato", std::ios::binary) << a;
  const std::string image = "pas un jpeg";
  const std::string b = "debut\r\nJpeg_size=" + std::to_string(image.size()) + "\r\n" + image + "\r\n" + "fin\r\n*EOF\r\n";
  std::ofstream(dossier + "/b.ato", std::ios::binary) << b;
  std::ofstream(dossier + "/~_ancien.ato", std::ios::binary) << "x\r\n";
  const TReparation r = Reparer_le_dossier("c:\\plans");
  EXPECT_EQ(r.fichiers, 2);
  EXPECT_EQ(r.images_non_lues, 1);
  auto lire = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(lire(dossier + "/~_a.ato"), "*Entete\r\nligne\r\n*EOF\r\n");
  EXPECT_EQ(lire(dossier + "/a.ato"), a);  // the original is untouched
  EXPECT_EQ(lire(dossier + "/~_b.ato"), "debut\r\nJpeg_size=11\r\npas un jpeg\r\n\r\nfin\r\n*EOF\r\n");
  EXPECT_FALSE(fs::exists(dossier + "/~_~_ancien.ato"));
  EXPECT_TRUE(r.echecs.empty());
  // A picture size that is no number leaves the drawing without a copy, and says which.
  std::ofstream(dossier + "/c.ato", std::ios::binary) << "Jpeg_size=douze\r\nxx\r\n*EOF\r\n";
  const TReparation r2 = Reparer_le_dossier("c:\\plans");
  EXPECT_EQ(r2.fichiers, 2);
  ASSERT_EQ(r2.echecs.size(), 1u);
  EXPECT_NE(r2.echecs[0].find("c.ato : taille d'image invalide \"douze\""), std::string::npos) << r2.echecs[0];
  EXPECT_FALSE(fs::exists(dossier + "/~_c.ato"));
}

// The repair form starts in the user's documents folder, shown as this
// system's path, walks its folders down and up in that spelling, and its
// button repairs the folder shown and names it so.
std::vector<std::string> boites_du_formulaire;
TEST_F(Disques, TheRepairFormStartsInTheDocumentsFolderAndRepairsTheFolderShown) {
  const test_support::TempDocumentsFolder documents;
  fs::create_directories(documents.path() + "/Plans");
  std::ofstream(documents.path() + "/Plans/a.ato", std::ios::binary) << "*Entete\r\n*EOF\r\nreste";
  menu_Cut_At_EOF(nullptr);
  ASSERT_NE(Form_directory, nullptr);
  TForm_directory& f = *Form_directory;
  const auto chemin = [&] {
    char t[1025] = {};
    GetWindowTextA(f.chemin, t, sizeof t);
    return std::string(t);
  };
  const auto dossiers = [&] {
    std::vector<std::string> v;
    for (LRESULT i = 0; i < SendMessageA(f.liste, LB_GETCOUNT, 0, 0); ++i) {
      char t[1025] = {};
      SendMessageA(f.liste, LB_GETTEXT, WPARAM(i), LPARAM(t));
      v.emplace_back(t);
    }
    return v;
  };
  const auto double_clic = [&](const std::string& nom) {
    const std::vector<std::string> v = dossiers();
    const auto i = std::find(v.begin(), v.end(), nom) - v.begin();
    ASSERT_LT(std::size_t(i), v.size()) << nom;
    SendMessageA(f.liste, LB_SETCURSEL, WPARAM(i), 0);
    SendMessageA(f.hwindow, WM_COMMAND, MAKEWPARAM(100, LBN_DBLCLK), LPARAM(f.liste));
  };
  EXPECT_EQ(chemin(), documents.path());
  EXPECT_EQ(dossiers(), (std::vector<std::string>{"..", "Plans"}));
  double_clic("..");
  EXPECT_EQ(chemin(), fs::path(documents.path()).parent_path().string());
  double_clic(fs::path(documents.path()).filename().string());
  double_clic("Plans");
  EXPECT_EQ(chemin(), documents.path() + "/Plans");

  boites_du_formulaire.clear();
  platform::set_message_box_sink([](const char* texte, UINT) { boites_du_formulaire.emplace_back(texte); });
  SendMessageA(f.hwindow, WM_COMMAND, 101, 0);  // "Rechercher les fichiers en erreur"
  platform::set_message_box_sink(nullptr);
  ASSERT_EQ(boites_du_formulaire.size(), 2u);
  EXPECT_EQ(boites_du_formulaire[0], "A partir de ce répertoire  : \"" + documents.path() + "/Plans/*.ATO\"");
  EXPECT_NE(boites_du_formulaire[1].find("1 fichier(s) traité(s)"), std::string::npos) << boites_du_formulaire[1];
  std::ifstream copie(documents.path() + "/Plans/~_a.ato", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copie)), std::istreambuf_iterator<char>()), "*Entete\r\n*EOF\r\n");
  DestroyWindow(f.hwindow);
}

TEST_F(Disques, TheRepairButtonWakesInAFolderWithoutSubFolders) {
  const test_support::TempDocumentsFolder documents;  // no sub-folder: only ".." is listed
  menu_Cut_At_EOF(nullptr);
  ASSERT_NE(Form_directory, nullptr);
  TForm_directory& f = *Form_directory;
  EXPECT_FALSE(IsWindowEnabled(f.bouton));
  platform::advance_clock(250);  // the 200 ms timer looks at what the list shows
  platform::run_until_idle();
  EXPECT_TRUE(IsWindowEnabled(f.bouton));
  DestroyWindow(f.hwindow);
}

// The report of a walk started by command goes across the control centre:
// blue text from x = 120 on the shade the Varlen options choose, nothing
// left of x; without the control centre nothing is written.
TEST_F(Disques, TheWalkReportIsWrittenAcrossTheControlCentre) {
  Nombre_de_fichier_et_temps(120, 1234, 0);  // no control centre: nothing, no failure
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "Centre_du_rapport_d_essai";
  RegisterClassA(&wc);
  const LongBool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default;
  for (const LongBool v : {LongBool(0), LongBool(-1)}) {
    trec_pref.bool_Options_a_varlen_cochers_par_default = v;
    HWND centre = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(centre, nullptr);
    centre_de_controle_services.fenetre = [centre] { return centre; };
    Nombre_de_fichier_et_temps(120, 1234, std::uint32_t(GetTickCount()) - 2500);
    centre_de_controle_services.fenetre = nullptr;
    HDC dc = GetDC(centre);
    EXPECT_EQ(GetPixel(dc, 0, 95), v != 0 ? RGB(0, 255, 255) : RGB(255, 255, 255)) << v;
    int bleus_avant_x = 0, bleus_ligne_1 = 0, bleus_ligne_2 = 0;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 800; ++x) {
        if (GetPixel(dc, x, y) != RGB(0, 0, 255)) continue;
        if (x < 118) ++bleus_avant_x;
        else if (y < 36) ++bleus_ligne_1;
        else ++bleus_ligne_2;
      }
    ReleaseDC(centre, dc);
    EXPECT_EQ(bleus_avant_x, 0);
    EXPECT_GT(bleus_ligne_1, 0);
    EXPECT_GT(bleus_ligne_2, 0);
    DestroyWindow(centre);
  }
  trec_pref.bool_Options_a_varlen_cochers_par_default = varlen;
}

// "Scruter une clé USB..." (10174) starts from an empty picture
// list: the pictures of an earlier walk are not shown with the key's.
class CleUsb : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The picture list's object goes with its window only through the
    // window list.
    if (Window_list == nullptr) liste_des_fenetres_ = std::make_unique<TListe_des_fenetres>();
    platform::remove_drive('Z');
    installer_les_commandes_des_fichiers();
  }
  void TearDown() override {
    Attendre_l_exploration();
    platform::run_until_idle();
    if (liste_de_jpeg != nullptr && liste_de_jpeg->hwindow != nullptr) DestroyWindow(liste_de_jpeg->hwindow);
    EXPECT_EQ(liste_de_jpeg, nullptr) << "freed with its window";
    arbre_des_repertoires.reset();
    exploration_terminee = false;
    platform::reset_drives();
    FenetreTest::TearDown();
    liste_des_fenetres_.reset();
  }
  std::unique_ptr<TListe_des_fenetres> liste_des_fenetres_;
};

TEST_F(CleUsb, TheKeysScanStartsFromAnEmptyPictureList) {
  new Tliste_de_jpeg(fenetre.get(), "Liste d'images");  // freed with its window
  ASSERT_NE(liste_de_jpeg, nullptr);
  liste_de_jpeg->Ajouter("C:\\photos\\a.jpg");
  liste_de_jpeg->liste_des_erreurs.push_back(std::make_unique<T_Un_nom>("C:\\photos\\b.jpg"));
  liste_de_jpeg->liste_image.push_back(std::make_unique<T_Un_nom>("C:\\photos\\a.jpg"));
  liste_de_jpeg->count = 3;
  commande(kCmdPlancheContactUsb);
  EXPECT_TRUE(liste_de_jpeg->list_de_jpeg.empty());
  EXPECT_TRUE(liste_de_jpeg->liste_des_erreurs.empty());
  EXPECT_TRUE(liste_de_jpeg->liste_image.empty());
  EXPECT_EQ(liste_de_jpeg->count, 0);
}

// The slow commands ask before they start. "Afficher l'utilisation du
// disque" asks only once a drive is chosen, and draws only on Yes; the two
// searches open no dialog on No.
class LanceursLents : public CleUsb {
 protected:
  // The commands reach the drawing window through the program's global;
  // the dialogs find their objects in the window list.
  void SetUp() override {
    CleUsb::SetUp();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    Disque_window = fenetre.get();
    lettre_du_disque_choisi = 'A';
  }
  void TearDown() override {
    Disque_window = nullptr;
    CleUsb::TearDown();
    fenetres_.reset();
  }
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  std::string dernier_pas() const {
    auto* l = fenetre->wmsg.col_dessin->annuler_liste.get();
    return l != nullptr && l->count() > 0 ? l->at(l->count() - 1)->ce_nom_de_l_element_annuler : "";
  }
};

TEST_F(LanceursLents, TheDiskUsageAsksAfterTheDriveAndDrawsOnlyOnYes) {
  test_support::TempFolder c("disque-c");
  fs::create_directories(c / "grand");
  std::ofstream(c / "grand/x.bin").close();
  fs::resize_file(c / "grand/x.bin", 1024 * 1024);
  platform::set_drive('C', DRIVE_FIXED, c.path());
  TCalque* calque = fenetre->wmsg.col_dessin->Get_calque_actif();
  // Line C of the drive list, then OK.
  auto choisir_c = [] {
    platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
      SendDlgItemMessageA(dlg, 1000, LB_SETCURSEL, 0, 0);
      SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1000, LBN_SELCHANGE), LPARAM(GetDlgItem(dlg, 1000)));
      SendMessageA(dlg, WM_COMMAND, IDOK, LPARAM(GetDlgItem(dlg, IDOK)));
    }));
  };
  struct Cas {
    const char* quoi;
    bool drive, oui;
  };
  for (const Cas& k : {Cas{"drive list cancelled", false, false}, Cas{"No", true, false}, Cas{"Yes", true, true}}) {
    platform::clear_modal_failures();
    if (k.drive) {
      choisir_c();
      platform::script_answer(platform::ScriptedAnswer::button(k.oui ? IDYES : IDNO));
    } else {
      platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    }
    commande(kCmdEspaceDisque);
    platform::run_until_idle();
    // No question left unasked, none asked beyond: every answer used, no box without one.
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << k.quoi;
    EXPECT_TRUE(platform::modal_failures().empty()) << k.quoi;
    if (!k.oui) EXPECT_EQ(calque->count(), 0) << k.quoi;
  }
  // Drive C chosen in the list: one bar, its line and the two totals; one step.
  EXPECT_EQ(lettre_du_disque_choisi, 'C');
  EXPECT_EQ(calque->count(), 4);
  EXPECT_NE(dernier_pas().find("L'espace disque"), std::string::npos) << dernier_pas();
  platform::reset_drives();
}

TEST_F(LanceursLents, TheSearchesOpenNoDialogOnNo) {
  for (const std::int32_t id : {kCmdRechercherMesDessins, kCmdRechercherDesImages}) {
    platform::clear_modal_failures();
    platform::script_answer(platform::ScriptedAnswer::button(IDNO));
    commande(id);
    platform::run_until_idle();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << id;
    EXPECT_TRUE(platform::modal_failures().empty()) << id;
  }
}

}  // namespace
