// The usage log's windows on fixture log folders: the exported-file finder
// (one row per path, thumbnails and their shared cache, a broken JPEG,
// filters, days), today's window following the log through a posted
// message, the daily usage dialog, the analysis, the browser of drawings
// read or written and the image copy.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"  // a drawing that is one picture
#include "files/analyse_traces.h"
#include "files/copier_les_jpeg.h"
#include "files/found_exported_file.h"
#include "files/open_with.h"  // TD_Open_with
#include "files/parcours_read_write.h"
#include "files/trace_logiques.h"
#include "foundation/trace_log.h"
#include "foundation/trec_pref.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "platform/vcl/streams.h"  // TMemoryStream
#include "foundation/u_date.h"
#include "foundation/wutil_clipboard.h"  // kImage_non_copiee
#include "model/file_names.h"  // T_Un_nom
#include "pictures/drawsym.h"   // the kind pictures
#include "foundation/uregedit.h"
#include "framework/occupation.h"   // the busy sign
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/system/process.h"  // launch_log
#include "platform/system/registry.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/resources.h"  // register_bitmap_painter
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "platform/system/error_text.h"
#include "support/echecs_dits.h"  // EchecsDits
#include "support/fenetres.h"  // controles_qui_se_chevauchent
#include "support/golden.h"  // ScopedSettingsDirs
#include "support/temp_folder.h"  // TempDocumentsFolder

namespace fs = std::filesystem;

namespace {

class Journal : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registry_reset();
    platform::use_headless_backend();
    platform::reset_window_manager();
    if (Window_list == nullptr) fenetres_ = std::make_unique<TListe_des_fenetres>();
    proprietaire_ = CreateWindowA("STATIC", "dessin", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    owner_.hwindow = proprietaire_;
  }
  void TearDown() override {
    owner_.hwindow = nullptr;
    DestroyWindow(proprietaire_);
    platform::reset_window_manager();
    fenetres_.reset();
    platform::registry_reset();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  static std::string linux(const std::string& w) { return platform::to_linux_path(w); }
  // A day file of the log folder with these lines.
  void jour(const std::string& nom, const std::vector<std::string>& lignes) {
    std::ofstream f(linux(obtenir_le_dossier_des_traces_logiques() + "\\" + nom), std::ios::binary);
    for (const std::string& l : lignes) f << l << "\r\n";
  }
  // A file at a Windows path (folders made).
  std::string fichier(const std::string& w, const std::string& contenu = "x") {
    fs::create_directories(fs::path(linux(w)).parent_path());
    std::ofstream(linux(w), std::ios::binary) << contenu;
    return w;
  }
  std::string image(const std::string& w, int largeur, int hauteur) {
    fs::create_directories(fs::path(linux(w)).parent_path());
    TBitmap b(largeur, hauteur);
    b.SaveToFile(linux(w));
    return w;
  }
  static void pomper() {
    MSG m{};
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  static std::vector<std::string> noms(const std::vector<T_nom_date*>& l) {
    std::vector<std::string> n;
    for (auto* f : l) n.push_back(f->un_nom);
    return n;
  }
  template <class D>
  D* ouvrir_le_finder() {
    auto* d = static_cast<D*>(Garder_le_finder(new D(&owner_)));
    EXPECT_NE(d->Execdialog(proprietaire_, true), nullptr);
    return d;
  }
  test_support::ScopedSettingsDirs reglages_{"journal"};
  std::unique_ptr<TListe_des_fenetres> fenetres_;
  HWND proprietaire_ = nullptr;
  TWinbase owner_{nullptr};
};

// ---- the finder ------------------------------------------------------------------------

TEST_F(Journal, FinderUneLigneParFichierAuPremierJourQuiLeNomme) {
  const std::string a = image("C:\\Images\\plan.png", 80, 40);
  const std::string b = fichier("C:\\Images\\vue - finale.svg");
  jour("2024_03_07.txt", {"Initialisation - 2024/3/7 -  - 09:00:00", "Exporter - " + a + " - 09:10:00",
                          "Exporter - c:\\Images\\plan.png - 09:20:00", "Importer - " + b + " - 09:30:00",
                          "Lecture - C:\\d.ato - 09:40:00",
                          // No picture, whatever the line holds: the kind is the name's own extension.
                          "Exporter - C:\\Images.png\\notes - 09:50:00", "Exporter - C:\\I\\plan.png.txt - 09:51:00"});
  jour("2024_03_08.txt", {"Exporter - " + a + " - 10:00:00", "Exporter - C:\\Images\\parti.jpg - 10:05:00"});
  auto* d = ouvrir_le_finder<TDialogue_Found_Exported_File>();
  const auto lignes = d->Lignes();
  // plan.png once (the two spellings of the drive too), from 7 March; the
  // name holding " - " cut at it, so it names no file; the file deleted
  // since still has its row.
  ASSERT_EQ(noms(lignes), (std::vector<std::string>{a, "C:\\Images\\vue", "C:\\Images\\parti.jpg"}));
  EXPECT_EQ(lignes[0]->la_date.Jour, 7);
  EXPECT_EQ(d->global_le_nombre_de_fichier_decouvert, 5);  // every accepted line counts
  char t[300] = {};
  GetDlgItemTextA(d->hwindow, 200, t, sizeof t);
  const std::string statut = t;
  EXPECT_EQ(statut.rfind("Nombre de fichier = 2 parcouru en ", 0), 0u) << statut;
  EXPECT_EQ(statut.substr(statut.size() - 37), " avec  5 fichier(s) correspondant(s)s");
  // A missing file is invalid after the first rebuild and gone at the next.
  EXPECT_FALSE(lignes[2]->file_existe());
  d->Sort_and_actualize_and_filter(0);
  EXPECT_EQ(d->Lignes().size(), 1u);  // "vue" has no file either
  DestroyWindow(d->hwindow);
}

TEST_F(Journal, FinderDossierVide) {
  auto* d = ouvrir_le_finder<TDialogue_Found_Exported_File>();
  EXPECT_TRUE(d->Lignes().empty());
  char t[300] = {};
  GetDlgItemTextA(d->hwindow, 200, t, sizeof t);
  EXPECT_EQ(std::string(t).rfind("Nombre de fichier = 0 parcouru en ", 0), 0u) << t;
  EXPECT_NE(std::string(t).find("avec  0 fichier(s) correspondant(s)"), std::string::npos);
  DestroyWindow(d->hwindow);
}

TEST_F(Journal, FinderFiltresEtTris) {
  const std::string p = image("C:\\I\\b.bmp", 10, 10), q = fichier("C:\\I\\a.ato"), r = fichier("C:\\J\\c.dxf");
  jour("2024_03_07.txt", {"Exporter - " + p + " - 09:00:00", "Exporter - " + q + " - 09:01:00",
                          "Exporter - " + r + " - 09:02:00"});
  auto* d = ouvrir_le_finder<TDialogue_Found_Exported_File>();
  auto commande = [&](int id) { SendMessageA(d->hwindow, WM_COMMAND, id, 0); };
  commande(520);  // bitmaps only
  EXPECT_EQ(noms(d->Lignes()), (std::vector<std::string>{p}));
  commande(507);  // native drawings only
  EXPECT_EQ(noms(d->Lignes()), (std::vector<std::string>{q}));
  commande(502);  // while 507 is on, any choice turns filtering off
  EXPECT_EQ(RegGetPrivateProfileInt("Aujourd'hui", "Genre de trie", 0), kFiltreAucun);
  EXPECT_EQ(d->Lignes().size(), 3u);
  commande(509);  // by name
  EXPECT_EQ(noms(d->Lignes()), (std::vector<std::string>{q, p, r}));
  commande(511);  // by extension
  EXPECT_EQ(noms(d->Lignes()), (std::vector<std::string>{q, p, r}));
  commande(512);  // by folder
  EXPECT_EQ(d->Lignes().back()->un_nom, r);
  DestroyWindow(d->hwindow);
}

// The filter menu checks the stored filter and, with the menu-bitmap
// preference on, gives four items their pictures (the drawings-only filter
// one for off and one for on).
TEST_F(Journal, MenuDesFiltresCocheEtImages) {
  for (const char* n : {"#9716", "#9318", "#10068", "#10093", "#10094"})
    platform::register_bitmap_painter(n, [] { return TBitmap(4, 4).ReleaseHandle(); });
  const LongBool avant = trec_pref.bool_afficher_les_bitmaps_dans_les_menus;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  RegWritePrivateProfileInt("Aujourd'hui", "Genre de trie", kFiltreRezuzarisSeulement);
  auto* d = ouvrir_le_finder<TDialogue_Found_Exported_File>();
  HMENU m = d->Menu_genre_de_fichier();
  EXPECT_EQ(GetMenuState(m, 507, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(GetMenuState(m, 499, MF_BYCOMMAND) & MF_CHECKED, 0u);
  for (UINT id : {521u, 520u, 503u, 507u}) {
    HBITMAP sans = nullptr, avec = nullptr;
    EXPECT_TRUE(GetMenuItemBitmaps(m, id, MF_BYCOMMAND, &sans, &avec)) << id;
    EXPECT_NE(sans, nullptr) << id;
    EXPECT_EQ(sans == avec, id != 507u) << id;
  }
  char texte[100] = {};
  GetMenuStringA(m, 516, texte, sizeof texte, MF_BYCOMMAND);
  EXPECT_EQ(std::string(texte).rfind("Aujourd'hui\t", 0), 0u) << texte;
  Detruire_le_menu_genre_de_fichier(m);
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = avant;
  DestroyWindow(d->hwindow);
}

TEST_F(Journal, MiniaturesPartageesEtJpegIlliblesUneSeuleFois) {
  const std::string large = image("C:\\I\\large.bmp", 80, 40), carre = image("C:\\I\\carre.bmp", 40, 40);
  const std::string casse = fichier("C:\\I\\casse.jpg", "pas un jpeg");
  // Today's file, written by the log itself.
  for (const std::string& f : {large, carre, casse}) Trace_log("Exporter", f);
  Miniatures_52_x_40.clear();
  const std::int32_t decodages = Nombre_de_decodages_jpeg;
  auto* d = static_cast<TDialogue_Found_Exported_File_Today*>(Garder_le_finder(new TDialogue_Found_Exported_File_Today(&owner_)));
  Dialogue_Found_Exported_File_Today = d;
  ASSERT_NE(d->Execdialog(proprietaire_, false), nullptr);
  const auto lignes = d->Lignes();
  ASSERT_EQ(lignes.size(), 3u);
  for (auto* f : lignes) {
    if (f->un_nom == large) EXPECT_EQ(std::make_pair(f->width(), f->height()), std::make_pair(52, 40));
    if (f->un_nom == carre) EXPECT_EQ(std::make_pair(f->width(), f->height()), std::make_pair(32, 40));
    if (f->un_nom == casse) EXPECT_TRUE(f->not_valide());
  }
  EXPECT_TRUE(Exceptions_du_jour.is_notable(casse));
  EXPECT_EQ(Nombre_de_decodages_jpeg, decodages + 1);
  EXPECT_EQ(Miniatures_52_x_40.size(), 2u);  // the two bitmaps, once each
  // A second finder reads the same files: the cache is shared, the broken
  // JPEG is not decoded again.
  auto* e = ouvrir_le_finder<TDialogue_Found_Exported_File>();
  // The broken JPEG still has its row in this first rebuild, marked invalid
  // at once without being decoded.
  ASSERT_EQ(e->Lignes().size(), 3u);
  for (auto* f : e->Lignes())
    if (f->un_nom == casse) EXPECT_TRUE(f->not_valide());
  EXPECT_EQ(Miniatures_52_x_40.size(), 2u);
  EXPECT_EQ(Nombre_de_decodages_jpeg, decodages + 1);
  // The cached thumbnail paints in its place: landscape at x 2, 52 wide.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP fond = CreateCompatibleBitmap(dc, 100, 60);
  SelectObject(dc, fond);
  EXPECT_TRUE(Obtenir_une_image(dc, 0, large));
  EXPECT_FALSE(Obtenir_une_image(dc, 0, "C:\\I\\autre.bmp"));
  DeleteDC(dc);
  DeleteObject(fond);
  DestroyWindow(e->hwindow);
  SendMessageA(d->hwindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(Dialogue_Found_Exported_File_Today, nullptr);
}

TEST_F(Journal, FichierSupprimeEcritNanEnVert) {
  const std::string f = fichier("C:\\I\\parti.png");
  jour("2024_03_07.txt", {"Exporter - " + f + " - 09:00:00"});
  fs::remove(linux(f));
  auto* d = ouvrir_le_finder<TDialogue_Found_Exported_File>();
  ASSERT_EQ(d->Lignes().size(), 1u);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(dc, 400, 48);
  SelectObject(dc, b);
  RECT r{0, 0, 400, 48};
  FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
  DRAWITEMSTRUCT item{};
  item.CtlID = 100;
  item.itemID = 0;
  item.itemAction = ODA_DRAWENTIRE;
  item.hwndItem = GetDlgItem(d->hwindow, 100);
  item.hDC = dc;
  item.rcItem = r;
  item.itemData = ULONG_PTR(d->Lignes()[0]);
  // The busy sign shows in yellow while the row paints, and goes after.
  std::vector<COLORREF> occupe;
  int libere = 0;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF c) { occupe.push_back(c); };
  services_d_occupation.libre = [&] { ++libere; };
  d->Drawitem(item);
  services_d_occupation = avant;
  EXPECT_EQ(occupe, std::vector<COLORREF>{kOccupeLecture});
  EXPECT_EQ(libere, 1);
  int verts = 0, bleus = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 400; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      verts += c == RGB(0, 255, 0);
      bleus += c == RGB(0, 0, 255);
    }
  EXPECT_GT(verts, 0);    // "NAN"
  EXPECT_EQ(bleus, 0);    // the name is grey, not blue
  DeleteDC(dc);
  DeleteObject(b);
  DestroyWindow(d->hwindow);
}

TEST_F(Journal, JoursVoisins) {
  struct Cas {
    T_DATE de, suivant, precedent;
  };
  const Cas cas[] = {{{1, 3, 2024, 0}, {2, 3, 2024, 0}, {29, 2, 2024, 0}},
                     {{1, 3, 2023, 0}, {2, 3, 2023, 0}, {28, 2, 2023, 0}},
                     {{1, 1, 2024, 0}, {2, 1, 2024, 0}, {31, 12, 2023, 0}},
                     {{31, 12, 2024, 0}, {1, 1, 2025, 0}, {30, 12, 2024, 0}}};
  for (const Cas& c : cas) {
    const T_DATE s = Jour_suivant(c.de), p = Jour_precedent(c.de);
    EXPECT_EQ(std::vector<int>({s.Jour, s.Mois, s.Annee}), std::vector<int>({c.suivant.Jour, c.suivant.Mois, c.suivant.Annee}));
    EXPECT_EQ(std::vector<int>({p.Jour, p.Mois, p.Annee}), std::vector<int>({c.precedent.Jour, c.precedent.Mois, c.precedent.Annee}));
  }
}

// ---- today's window follows the log ---------------------------------------------------

TEST_F(Journal, AujourdhuiSuitLeJournalParUnMessagePoste) {
  RegWritePrivateProfileString("Zizire N°15", "Autoriser trace log", "Oui");
  auto* d = static_cast<TDialogue_Found_Exported_File_Today*>(Garder_le_finder(new TDialogue_Found_Exported_File_Today(&owner_)));
  Dialogue_Found_Exported_File_Today = d;
  ASSERT_NE(d->Execdialog(proprietaire_, false), nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Aujourd'hui", 0), 1);
  EXPECT_TRUE(d->Lignes().empty());
  const std::string f = image("C:\\I\\neuf.bmp", 20, 10);
  Trace_log("Exporter", f);
  // The writer only posted the refresh: the list changes in the loop.
  EXPECT_TRUE(d->Lignes().empty());
  pomper();
  ASSERT_EQ(noms(d->Lignes()), (std::vector<std::string>{f}));
  // Closing clears the reference and the setting; later lines post nothing.
  SendMessageA(d->hwindow, WM_CLOSE, 0, 0);
  EXPECT_EQ(Dialogue_Found_Exported_File_Today, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Aujourd'hui", 1), 0);
  EXPECT_EQ(apres_une_ligne_du_journal, nullptr);
  Trace_log("Exporter", f);
  pomper();
}

// The open-with chooser is usually shown right after an export: today's
// finder lists the new file before the user picks a program, without
// waiting for the posted refresh.
TEST_F(Journal, LeChoixDuProgrammeActualiseLeFinderDuJour) {
  RegWritePrivateProfileString("Zizire N°15", "Autoriser trace log", "Oui");
  auto* d = static_cast<TDialogue_Found_Exported_File_Today*>(Garder_le_finder(new TDialogue_Found_Exported_File_Today(&owner_)));
  Dialogue_Found_Exported_File_Today = d;
  ASSERT_NE(d->Execdialog(proprietaire_, false), nullptr);
  const std::string f = image("C:\\I\\exporte.bmp", 20, 10);
  Trace_log("Exporter", f);
  EXPECT_TRUE(d->Lignes().empty());
  std::vector<std::string> candidats;
  TD_Open_with choix(&owner_, candidats, f, -1, -1);
  EXPECT_EQ(choix.parent, &owner_);
  EXPECT_EQ(noms(d->Lignes()), (std::vector<std::string>{f}));
  SendMessageA(d->hwindow, WM_CLOSE, 0, 0);
  pomper();
}

// ---- the daily usage dialog ----------------------------------------------------------------

TEST_F(Journal, DialogueJournalierDossierVideEtJours) {
  std::map<std::string, std::string> vu;
  auto lire = [&](HWND dlg) {
    char t[300] = {};
    GetDlgItemTextA(dlg, 800, t, sizeof t);
    vu["800"] = t;
    vu["100"] = std::to_string(SendDlgItemMessageA(dlg, 100, LB_GETCOUNT, 0, 0));
    vu["101"] = std::to_string(SendDlgItemMessageA(dlg, 101, LB_GETCOUNT, 0, 0));
    vu["300"] = IsWindowEnabled(GetDlgItem(dlg, 300)) ? "on" : "off";
  };
  {
    TDialogue_trace_logiques d(&owner_);
    EXPECT_EQ(d.maximum_seconde, 0);
    platform::script_answer(platform::ScriptedAnswer::run(lire));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    d.Execdialog(proprietaire_);
    EXPECT_EQ(vu["800"], "# 0");
    EXPECT_EQ(vu["100"], "0");
  }
  jour("2024_03_07.txt", {"Initialisation - 2024/3/7 -  - 09:00:00", "Exporter - C:\\a.png - 09:30:00", "Clôture -  - 10:30:00"});
  jour("2024_03_11.txt", {"Initialisation - 2024/3/11 -  - 09:00:00"});
  TDialogue_trace_logiques d(&owner_);
  std::vector<std::string> jours, lignes;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    for (int i = 0; i < 2; ++i) jours.push_back(static_cast<T_Un_nom*>(d.List_trace_par_jour->GetItemData(i))->un_nom);
    d.List_trace_par_jour->SetSelIndex(1);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), 0);
    for (int i = 0; i < d.List_trace_log_contenue->GetCount(); ++i)
      lignes.push_back(static_cast<T_Un_nom*>(d.List_trace_log_contenue->GetItemData(i))->un_nom);
    lire(dlg);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(proprietaire_);
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(vu["800"], "# 2");
  ASSERT_EQ(jours.size(), 2u);
  EXPECT_EQ(jours[0].substr(0, 10), "2024 03 11");  // newest first
  EXPECT_EQ(jours[1], "2024 03 07 Soit le Jeudi 07, Mars 2024");
  EXPECT_EQ(lignes, (std::vector<std::string>{"Clôture -  - 10:30:00", "Exporter - C:\\a.png - 09:30:00",
                                              "Initialisation - 2024/3/7 -  - 09:00:00"}));
  EXPECT_EQ(vu["300"], "on");
  EXPECT_EQ(d.today_position, 66);  // 7 March of a leap year, marked in this year's diagram
}

// The kind pictures of a line are looked for one by one: a line naming two
// events carries both, painted in the order launch, start, closing.
TEST_F(Journal, ImagesDesGenresDUneLigne) {
  struct Cas {
    std::string ligne;
    std::vector<void (*)(HDC, int, int)> images;
  };
  const Cas cas[] = {
      {"Lancement - Krita - 10:00:00", {&rozo_execute_arrow}},
      {"Initialisation - 2024/3/7 -  - 09:00:00", {&rozo_initiate_bitmap}},
      {"Clôture -  - 10:30:00", {&rozo_close_bitmap}},
      {"Lancement - Clôture des comptes - 10:00:00", {&rozo_execute_arrow, &rozo_close_bitmap}},
  };
  TDialogue_trace_logiques d(&owner_);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    // The markers stand in columns 0 to 14 of the item, left of its text.
    auto peindre = [](auto&& dessiner) {
      HDC dc = CreateCompatibleDC(nullptr);
      HBITMAP b = CreateCompatibleBitmap(dc, 400, 24);
      HGDIOBJ ancien = SelectObject(dc, b);
      RECT r{0, 0, 400, 24};
      FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
      dessiner(dc);
      std::vector<COLORREF> px;
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 15; ++x) px.push_back(GetPixel(dc, x, y));
      SelectObject(dc, ancien);
      DeleteObject(b);
      DeleteDC(dc);
      return px;
    };
    T_Un_nom nom(c.ligne);
    const std::vector<COLORREF> vu = peindre([&](HDC dc) {
      DRAWITEMSTRUCT item{};
      item.CtlID = 101;
      item.itemID = 0;
      item.itemAction = ODA_DRAWENTIRE;
      item.hDC = dc;
      item.rcItem = RECT{0, 0, 400, 24};
      item.itemData = ULONG_PTR(&nom);
      d.Drawitem(item);
    });
    const std::vector<COLORREF> attendu = peindre([&](HDC dc) {
      for (auto* image : c.images) {
        if (image == &rozo_execute_arrow) image(dc, 2, 3);
        if (image == &rozo_initiate_bitmap) image(dc, 4, 2);
        if (image == &rozo_close_bitmap) image(dc, 0, 2);
      }
    });
    EXPECT_EQ(vu, attendu);
  }
}

TEST_F(Journal, DiagrammeEtAmpoules) {
  EXPECT_EQ(TDialogue_trace_logiques::Jour_du_diagramme(10, 382), 1);
  EXPECT_EQ(TDialogue_trace_logiques::Jour_du_diagramme(9, 382), 0);
  EXPECT_EQ(TDialogue_trace_logiques::Jour_du_diagramme(10, 381), 0);
  EXPECT_EQ(TDialogue_trace_logiques::Jour_du_diagramme(375, 420), 366);
  const std::string present = fichier("C:\\I\\p.png");
  std::string f;
  EXPECT_EQ(Ampoule_de_la_ligne("Exporter - " + present + " - 09:00:00", f), 4);
  EXPECT_EQ(f, present);
  EXPECT_EQ(Ampoule_de_la_ligne("Exporter - C:\\I\\absent.png - 09:00:00", f), 2);
  EXPECT_EQ(Ampoule_de_la_ligne("Lecture - C:\\I\\absent.ato - 09:00:00", f), 2);
  EXPECT_EQ(f, "C:\\I\\absent.ato");
  EXPECT_EQ(Ampoule_de_la_ligne("Clôture -  - 09:00:00", f), 0);
}

// ---- the analysis ----------------------------------------------------------------------------

TEST_F(Journal, AnalyseTotauxLignesCasseesEtDisquesAbsents) {
  const std::string a = fichier("C:\\D\\a.ato"), p = image("C:\\D\\p.png", 4, 4), j = fichier("C:\\D\\j.jpg");
  jour("2024_03_07.txt", {"Initialisation - 2024/3/7 -  - 09:00:00", "Ecriture - " + a + " - 09:10:00",
                          "Ecriture - c:\\D\\a.ato - 09:11:00", "Lecture - " + a + " - 09:12:00",
                          "Exporter - " + p + " - 09:13:00", "Clôture -  - 10:30:00"});
  jour("2024_03_08.txt", {"Initialisation - 2024/3/8 -  - 0x:00:00", "Ecriture - ", "Exporter - " + j + " - 11:00:00",
                          "Exporter - Q:\\cle\\absente.png - 11:01:00", "Initialisation - 2024/3/8 -  - 14:00:00",
                          "Clôture -  - 14:00:03"});
  const TAnalyse_des_traces r = Analyser_les_traces(TTYPE_Ato);
  EXPECT_EQ(r.fichiers_du_journal, 2);
  EXPECT_EQ(r.premier_jour, "07/03/2024");
  EXPECT_EQ(r.dernier_jour, "08/03/2024");
  EXPECT_EQ(r.secondes, 5400 + 3);  // the broken start is skipped, the day's other period counts
  EXPECT_EQ(Duree_sans_zero(r.secondes), "1:30:3");
  EXPECT_EQ(r.lectures, 1);
  EXPECT_EQ(r.fichiers, (std::vector<std::string>{a}));  // "c:" and "C:" once
  EXPECT_EQ(Analyser_les_traces(TTYPE_All).fichiers, (std::vector<std::string>{j, p}));
  EXPECT_EQ(Analyser_les_traces(TTYPE_PNG).fichiers, (std::vector<std::string>{p}));
  EXPECT_EQ(Analyser_les_traces(TTYPE_BMP).fichiers, std::vector<std::string>{});
}

TEST_F(Journal, AnalyseDialogueEtCopie) {
  const std::string a = fichier("C:\\D\\a.ato");
  Trace_log("Ecriture", a);
  TDialogue_analyse_des_traces_logiques d(&owner_);
  std::string nombre, texte;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    char t[100] = {};
    GetDlgItemTextA(dlg, 1000, t, sizeof t);
    nombre = t;
    texte = d.Texte_de_la_liste();
  }));
  platform::script_answer(platform::ScriptedAnswer::button(1));
  d.Execdialog(proprietaire_);
  EXPECT_EQ(nombre, "1");
  EXPECT_EQ(texte, a + "\r\nSoit 1 fichier\r\n");
}

// "Copier" with a picture chosen in the list puts the picture on the
// clipboard, where it stays whole after the command; a copy the clipboard
// cannot take is said.
TEST_F(Journal, AnalyseCopieLImageChoisieDansLePressePapiers) {
  Trace_log("Ecriture", image("C:\\D\\photo.bmp", 7, 5));
  TDialogue_analyse_des_traces_logiques d(&owner_);
  BITMAP vue{};
  int lue = 0;
  std::vector<std::string> dits;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SendDlgItemMessageA(dlg, 1002, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, 105, 0);
    platform::run_until_idle();
    if (OpenClipboard(nullptr)) {
      lue = GetObjectA(GetClipboardData(CF_BITMAP), sizeof vue, &vue);
      CloseClipboard();
    }
    const test_support::EchecsDits echecs;
    HWND autre = CreateWindowA("STATIC", "autre", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    if (OpenClipboard(autre)) {  // held elsewhere: the copy cannot be placed
      SendMessageA(dlg, WM_COMMAND, 105, 0);
      CloseClipboard();
    }
    DestroyWindow(autre);
    dits = echecs.tous();
  }));
  platform::script_answer(platform::ScriptedAnswer::button(1));
  d.Execdialog(proprietaire_);
  ASSERT_NE(lue, 0) << "the clipboard holds a live picture";
  EXPECT_EQ(vue.bmWidth, 7);
  EXPECT_EQ(vue.bmHeight, 5);
  EXPECT_EQ(dits, std::vector<std::string>{kImage_non_copiee});
}

// A drawing that is one picture is previewed as that picture at its own
// size: a small picture stays small in the middle of the preview (a
// rendering fitted to the preview would fill its width).
TEST_F(Journal, AnalyseApercuDUnDessinQuiEstUneImage) {
  const LongBool jpeg = trec_pref.bool_enregistrer_les_images_en_jpeg;
  const LongBool disque = trec_pref.bool_conserver_les_images_sur_le_disque;
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;
  trec_pref.bool_conserver_les_images_sur_le_disque = 0;
  auto* rouge = new TBitmap(20, 10);
  rouge->Canvas()->Brush()->SetColor(TColor(RGB(255, 0, 0)));
  rouge->Canvas()->FillRect(TRect{0, 0, 20, 10});
  tcol_plan plan;
  plan.calque(0)->metalist::insert(new Tforme_TBitMap(0, 0, 300, 150, rouge, 0, "", 12, "Arial", 0, ""));
  TMemoryStream flux;
  bool erreur = false;
  plan.Export_ato(&flux, TArguments_export_ato{}, erreur);
  ASSERT_FALSE(erreur);
  const std::string a = fichier("C:\\D\\image.ato",
                                std::string(static_cast<const char*>(flux.Memory()), std::size_t(flux.Size())));
  trec_pref.bool_enregistrer_les_images_en_jpeg = jpeg;
  trec_pref.bool_conserver_les_images_sur_le_disque = disque;
  Trace_log("Ecriture", a);
  TDialogue_analyse_des_traces_logiques d(&owner_);
  COLORREF milieu = 0, a_cote = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    SendDlgItemMessageA(dlg, 1002, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1002, LBN_SELCHANGE), LPARAM(GetDlgItem(dlg, 1002)));
    platform::run_until_idle();
    HWND apercu = GetDlgItem(dlg, 1004);
    RECT c{};
    GetClientRect(apercu, &c);
    milieu = platform::window_pixel(apercu, c.right / 2, c.bottom / 2);
    a_cote = platform::window_pixel(apercu, c.right / 2 - 20, c.bottom / 2);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(1));
  d.Execdialog(proprietaire_);
  EXPECT_EQ(milieu, RGB(255, 0, 0));
  EXPECT_NE(a_cote, RGB(255, 0, 0));
}

// Wide enough for the side column (dates, count of readings) and on a
// narrow screen: the visible controls, moved by the dialog in pixels or
// left where the template puts them, never overlap, preview shown or not.
TEST_F(Journal, AnalyseSansChevauchement) {
  Trace_log("Ecriture", fichier("C:\\D\\a.ato"));
  using test_support::controles_qui_se_chevauchent;
  for (int largeur : {1400, 1024}) {
    platform::TestMetrics m;
    m.cx_fullscreen = largeur;
    platform::set_test_metrics(m);
    std::vector<std::string> sans, avec;
    TDialogue_analyse_des_traces_logiques d(&owner_);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      sans = controles_qui_se_chevauchent(dlg);
      SendMessageA(dlg, WM_COMMAND, 1003, 0);  // ticks "Visualisation"
      avec = controles_qui_se_chevauchent(dlg);
    }));
    platform::script_answer(platform::ScriptedAnswer::button(1));
    d.Execdialog(proprietaire_);
    EXPECT_EQ(sans, std::vector<std::string>{}) << largeur;
    EXPECT_EQ(avec, std::vector<std::string>{}) << largeur;
    EXPECT_TRUE(d.check_box_valider_la_visualisation->GetCheck());
  }
  platform::reset_test_metrics();
}

TEST_F(Journal, PlaceDeLApercu) {
  struct Cas {
    int w, h, Wc, Hc;
    RECT attendu;
  };
  const Cas cas[] = {{100, 50, 300, 200, {100, 75, 200, 125}},   // small landscape: unscaled, centred
                     {600, 300, 300, 200, {2, 26, 298, 174}},    // large landscape: to the width
                     {300, 300, 300, 200, {52, 2, 248, 198}},    // square as wide as the preview: to the height
                     {50, 100, 300, 200, {2, -196, 298, 396}}};  // small portrait: to the width
  for (const Cas& c : cas) {
    const RECT r = Place_de_l_image(c.w, c.h, c.Wc, c.Hc);
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}),
              std::vector<LONG>({c.attendu.left, c.attendu.top, c.attendu.right, c.attendu.bottom}));
  }
}

// ---- the browser of drawings read or written --------------------------------------------

TEST_F(Journal, ParcoursDesDessinsLusUneFoisEtTris) {
  const std::string b = fichier("C:\\P\\b.ato"), a = fichier("C:\\P\\a.ato");
  fichier("C:\\P\\c.ato");
  jour("2024_03_07.txt", {"Lecture - " + b + " - 09:00:00", "Lecture - " + a + ".bak - 09:01:00",
                          "Lecture - C:\\P\\absent.ato - 09:02:00", "Ecriture - C:\\P\\c.ato - 09:03:00"});
  jour("2024_03_08.txt", {"Lecture - " + b + " - 10:00:00"});
  TDialogue_Parcours_les_fichiers_read_or_write d(&owner_, TRW_lecture);
  std::vector<std::string> avant, apres;
  std::string bouton;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    avant = d.Lignes();
    SendMessageA(dlg, WM_COMMAND, 1234, 0);
    apres = d.Lignes();
    char t[100] = {};
    GetDlgItemTextA(dlg, 1234, t, sizeof t);
    bouton = t;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(proprietaire_);
  // The ".bak" line is cut after ".ato" and that drawing exists; b once.
  EXPECT_EQ(avant, (std::vector<std::string>{a, b}));  // most recently found on top
  EXPECT_EQ(apres, (std::vector<std::string>{a, b}));  // names ascending
  EXPECT_EQ(bouton, "Trie chronologique");
  EXPECT_EQ(d.global_le_nombre_de_fichier_decouvert, 2);
}

// From the daily usage dialog's "read" button: found order, name order and
// date order all differ, so each press of the sort button shows its own
// order; the counts line, the selected file's line and the opening in a new
// instance of the program follow.
TEST_F(Journal, ParcoursDesDessinsLusTrisParNomEtParDateEtOuverture) {
  // a, the row chosen, is an empty drawing: its preview has no extent.
  const std::string m = fichier("C:\\P\\m.ato"), z = fichier("C:\\P\\z.ato"),
                    a = fichier("C:\\P\\a.ato", "*Created by Zorid Rozo\r\n*EOF\r\n");
  const auto maintenant = fs::file_time_type::clock::now();
  fs::last_write_time(linux(a), maintenant - std::chrono::hours(24 * 2));
  fs::last_write_time(linux(z), maintenant - std::chrono::hours(24 * 5));
  fichier("C:\\P\\w.ato");
  jour("2024_03_07.txt", {"Lecture - " + m + " - 09:00:00", "Lecture - " + z + " - 09:01:00",
                          "Lecture - " + a + ".bak - 09:02:00", "Ecriture - C:\\P\\w.ato - 09:03:00"});
  jour("2024_03_08.txt", {"Lecture - " + m + " - 10:00:00"});
  auto lignes = [](HWND dlg) {
    std::vector<std::string> l;
    const int n = int(SendDlgItemMessageA(dlg, 100, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
      l.push_back(reinterpret_cast<T_Un_nom*>(SendDlgItemMessageA(dlg, 100, LB_GETITEMDATA, i, 0))->un_nom);
    return l;
  };
  auto texte = [](HWND dlg, int id) {
    char t[300] = {};
    GetDlgItemTextA(dlg, id, t, sizeof t);
    return std::string(t);
  };
  std::vector<std::string> trouves, par_nom, par_date;
  std::string compte, bouton_nom, bouton_date, proprietes;
  bool ouvrir_avant = true, ouvrir_apres = false;
  platform::clear_launch_log();
  TDialogue_trace_logiques journal(&owner_);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND j) { SendMessageA(j, WM_COMMAND, 800, 0); }));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    trouves = lignes(dlg);
    compte = texte(dlg, 200);
    ouvrir_avant = IsWindowVisible(GetDlgItem(dlg, 300)) != 0;
    SendMessageA(dlg, WM_COMMAND, 1234, 0);
    par_nom = lignes(dlg);
    bouton_nom = texte(dlg, 1234);
    SendMessageA(dlg, WM_COMMAND, 1234, 0);
    par_date = lignes(dlg);
    bouton_date = texte(dlg, 1234);
    SendDlgItemMessageA(dlg, 100, LB_SETCURSEL, 1, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), LPARAM(GetDlgItem(dlg, 100)));
    ouvrir_apres = IsWindowVisible(GetDlgItem(dlg, 300)) != 0;
    proprietes = texte(dlg, 500);
    SendMessageA(dlg, WM_COMMAND, 300, 0);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  journal.Execdialog(proprietaire_);
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(trouves, (std::vector<std::string>{a, z, m}));  // the last found on top
  EXPECT_EQ(par_nom, (std::vector<std::string>{a, m, z}));
  EXPECT_EQ(bouton_nom, "Trie chronologique");
  EXPECT_EQ(par_date, (std::vector<std::string>{m, a, z}));  // the newest on top
  EXPECT_EQ(bouton_date, "Trie alphabétique");
  EXPECT_EQ(compte.rfind("Nombre de fichier = 2 parcouru en ", 0), 0u) << compte;
  EXPECT_TRUE(compte.ends_with(" ms   avec  3 fichier(s) correspondant(s)s")) << compte;
  EXPECT_FALSE(ouvrir_avant);
  EXPECT_TRUE(ouvrir_apres);
  EXPECT_TRUE(proprietes.ends_with(", Taille= 0 Ko")) << proprietes;
  // The second row (a) opens in a new instance of this program.
  const std::vector<platform::LaunchRecord> l = platform::launch_log();
  ASSERT_FALSE(l.empty());
  ASSERT_GE(l.back().argv.size(), 2u);
  EXPECT_EQ(l.back().argv.back(), linux(a));
  EXPECT_EQ(l.back().argv.front(), platform::executable_path());
}

// What each mode takes from a log line: a written drawing up to its first
// ".ato"; an exported file between the blanks of the first and the last
// " - ", hyphens of its name kept; a line without a further "-" skipped.
TEST_F(Journal, ParcoursDesDessinsEcritsEtDesFichiersExportes) {
  const std::string e = fichier("C:\\P\\e.ato"), x = fichier("C:\\P\\x-y.png"), s = fichier("C:\\P\\s.svg");
  jour("2024_03_07.txt", {"Ecriture - " + e + ".old - 09:00:00", "Lecture - C:\\P\\e2.ato - 09:00:00",
                          "Exporter - " + x + " - 09:01:00", "Exporter - " + s + " - 09:02:00",
                          "Exporter - sans tiret"});
  fichier("C:\\P\\e2.ato");
  struct Cas {
    T_lecture_or_ecriture mode;
    std::vector<std::string> lignes;
  };
  for (const Cas& c : {Cas{TRW_ecriture, {e}}, Cas{TRW_expoter, {s, x}}}) {
    TDialogue_Parcours_les_fichiers_read_or_write d(&owner_, c.mode);
    std::vector<std::string> vu;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) { vu = d.Lignes(); }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    d.Execdialog(proprietaire_);
    EXPECT_EQ(vu, c.lignes) << int(c.mode);
  }
}

// ---- the image copy ------------------------------------------------------------------------

TEST_F(Journal, CopieDesImagesEntreesParGenre) {
  const std::string plan = image("C:\\Images\\plan.png", 4, 4), tiret = image("C:\\Mes-Images\\a.png", 4, 4);
  fichier("C:\\Images\\PLAN2.PNG");
  // Only the file's own extension tells its kind: not a folder's, not a
  // ".png" inside the name.
  const std::string leurre = image("C:\\Images.png\\plan.png.txt", 4, 4);
  jour("2024_03_07.txt", {"Exporter - " + plan + " - 09:00:00", "Exporter - " + tiret + " - 09:01:00",
                          "Exporter - C:\\Images\\PLAN2.PNG - 09:02:00", "Importer - C:\\Images\\absent.png - 09:03:00",
                          "Exporter - " + leurre + " - 09:04:00"});
  const std::string D = "C:\\Copie";
  TCopie_des_images r = Copier_les_images_du_journal(D, false, true, true, false);
  EXPECT_EQ(r.copies, 0);  // outputs only: the exports are inputs
  EXPECT_TRUE(r.premier_dossier.empty());
  r = Copier_les_images_du_journal(D, true, false, true, false);
  EXPECT_EQ(r.copies, 2);
  EXPECT_TRUE(fs::exists(linux(D + "\\Input\\Png\\plan.png")));
  EXPECT_TRUE(fs::exists(linux(D + "\\Input\\Png\\a.png")));  // a folder with a hyphen is copied too
  EXPECT_FALSE(fs::exists(linux(D + "\\Input\\Png\\PLAN2.PNG")));  // capitals are not an image kind
  EXPECT_EQ(r.premier_dossier, D + "\\Input\\Png");
  EXPECT_FALSE(fs::exists(linux(D + "\\Input\\Png\\plan.png.txt")));
}

// A copy that fails (a file where its folder should be) is said with the
// file and the system's reason and is not counted; the others go on.
TEST_F(Journal, CopieEnEchecDiteEtNonComptee) {
  const std::string plan = image("C:\\Images\\plan.png", 4, 4), vue = image("C:\\Images\\vue.jpg", 4, 4);
  jour("2024_03_08.txt", {"Exporter - " + plan + " - 09:00:00", "Exporter - " + vue + " - 09:01:00"});
  const std::string D = "C:\\Copie";
  fichier(D + "\\Input\\Png");  // a file, not a folder
  test_support::EchecsDits echecs;
  const TCopie_des_images r = Copier_les_images_du_journal(D, true, false, true, false);
  EXPECT_EQ(r.copies, 1);
  EXPECT_EQ(r.echecs, 1);
  EXPECT_TRUE(fs::exists(linux(D + "\\Input\\Jpg\\vue.jpg")));
  ASSERT_EQ(echecs.tous().size(), 1u) << echecs.ensemble();
  EXPECT_NE(echecs.tous()[0].find(D + "\\Input\\Png\\plan.png"), std::string::npos) << echecs.ensemble();
  EXPECT_NE(echecs.tous()[0].find(platform::error_text(ENOTDIR)), std::string::npos) << echecs.ensemble();
  EXPECT_EQ(r.premier_dossier, D + "\\Input\\Jpg");
}

TEST_F(Journal, CopieSansJournal) {
  const TCopie_des_images r = Copier_les_images_du_journal("C:\\Copie", true, true, true, true);
  EXPECT_EQ(r.copies, 0);
  EXPECT_TRUE(r.premier_dossier.empty());
}

// The copy form starts in the user's documents folder, shown as this
// system's path, and walks its folders down and up in that spelling; a
// copy into such a folder makes its kind folders there.
TEST_F(Journal, LeFormulaireDeCopieMontreLesVraisDossiers) {
  const test_support::TempDocumentsFolder documents;
  fs::create_directories(documents.path() + "/Photos/Mars");
  fs::create_directories(documents.path() + "/Plans");
  Montrer_le_formulaire_de_copie(&owner_);
  ASSERT_NE(Form_copier_les_jpeg, nullptr);
  const HWND f = Form_copier_les_jpeg->hwindow;
  const auto chemin = [&] {
    char t[1025] = {};
    GetDlgItemTextA(f, 101, t, sizeof t);
    return std::string(t);
  };
  const auto dossiers = [&] {
    std::vector<std::string> v;
    for (LRESULT i = 0; i < SendDlgItemMessageA(f, 100, LB_GETCOUNT, 0, 0); ++i) {
      char t[1025] = {};
      SendDlgItemMessageA(f, 100, LB_GETTEXT, WPARAM(i), LPARAM(t));
      v.emplace_back(t);
    }
    return v;
  };
  const auto double_clic = [&](int i) {
    SendDlgItemMessageA(f, 100, LB_SETCURSEL, WPARAM(i), 0);
    SendMessageA(f, WM_COMMAND, MAKEWPARAM(100, LBN_DBLCLK), LPARAM(GetDlgItem(f, 100)));
  };
  EXPECT_EQ(chemin(), documents.path());
  EXPECT_EQ(dossiers(), (std::vector<std::string>{"..", "Photos", "Plans"}));
  double_clic(1);
  EXPECT_EQ(chemin(), documents.path() + "/Photos");
  EXPECT_EQ(dossiers(), (std::vector<std::string>{"..", "Mars"}));
  double_clic(0);
  EXPECT_EQ(chemin(), documents.path());
  double_clic(0);
  EXPECT_EQ(chemin(), fs::path(documents.path()).parent_path().string());
  DestroyWindow(f);
  delete Form_copier_les_jpeg;

  const std::string plan = image("C:\\Images\\plan.png", 4, 4);
  jour("2024_03_09.txt", {"Exporter - " + plan + " - 09:00:00"});
  const std::string D = documents.path() + "/Copie";
  const TCopie_des_images r = Copier_les_images_du_journal(D, true, false, true, false);
  EXPECT_EQ(r.copies, 1);
  EXPECT_TRUE(fs::exists(D + "/Input/Png/plan.png"));
  EXPECT_EQ(r.premier_dossier, D + "/Input/Png");
}

// From the daily usage dialog's button 1000 to the form's button and its
// menu: the output files alone copy nothing and open no explorer; the input
// files copy the exported picture into its kind folder, show the folder in
// the file explorer and say the count; the controls come back after each run.
TEST_F(Journal, LaCopieParLeMenuDuFormulaireDitSonCompteEtMontreLeDossier) {
  const test_support::TempDocumentsFolder documents;
  fs::create_directories(documents.path() + "/Copie");
  const std::string plan = image("C:\\Images\\plan.png", 4, 4);
  jour("2024_03_09.txt", {"Exporter - " + plan + " - 09:00:00"});
  struct Passe {
    std::string nombre;
    std::size_t lancements = 0;
    bool bouton = false, dossiers = false;
  } sorties, entrees;
  std::string lance, parametre;  // the program started and its arguments
  bool montre = false;
  TDialogue_trace_logiques journal(&owner_);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND j) {
    SendMessageA(j, WM_COMMAND, 1000, 0);  // "Copier ces fichiers images"
    if (Form_copier_les_jpeg == nullptr) return;
    const HWND f = Form_copier_les_jpeg->hwindow;
    montre = IsWindowVisible(f) != 0;
    // "Copie", after "..", is the destination; per-kind folders on.
    SendDlgItemMessageA(f, 100, LB_SETCURSEL, 1, 0);
    SendMessageA(f, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), LPARAM(GetDlgItem(f, 100)));
    SendMessageA(GetDlgItem(f, 200), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(GetDlgItem(f, 200), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    auto passe = [&](Passe& p) {
      platform::clear_launch_log();
      SendMessageA(f, WM_COMMAND, MAKEWPARAM(400, BN_CLICKED), LPARAM(GetDlgItem(f, 400)));
      platform::run_until_idle();
      char t[300] = {};
      GetDlgItemTextA(f, 300, t, sizeof t);
      p.nombre = t;
      const std::vector<platform::LaunchRecord> l = platform::launch_log();
      p.lancements = l.size();
      if (!l.empty()) {
        lance = l.back().file;
        parametre = l.back().parameters;
      }
      p.bouton = IsWindowEnabled(GetDlgItem(f, 400)) != 0;
      p.dossiers = IsWindowVisible(GetDlgItem(f, 100)) != 0;
    };
    passe(sorties);
    passe(entrees);
  }));
  // The form's menu, twice, while the daily dialog runs.
  platform::script_answer(platform::ScriptedAnswer::menu(11));  // "Fichiers en sorties"
  platform::script_answer(platform::ScriptedAnswer::menu(10));  // "Fichiers en entrées"
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  journal.Execdialog(proprietaire_);
  EXPECT_TRUE(platform::modal_failures().empty());
  ASSERT_NE(Form_copier_les_jpeg, nullptr);
  EXPECT_TRUE(montre);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  const std::string D = documents.path() + "/Copie";
  EXPECT_EQ(sorties.nombre.rfind("Nombre de fichier = 0 Copier, ", 0), 0u) << sorties.nombre;
  EXPECT_EQ(sorties.lancements, 0u);
  EXPECT_TRUE(sorties.bouton && sorties.dossiers);
  EXPECT_EQ(entrees.nombre.rfind("Nombre de fichier = 1 Copier, ", 0), 0u) << entrees.nombre;
  EXPECT_TRUE(entrees.nombre.ends_with(" Millisecondes")) << entrees.nombre;
  EXPECT_TRUE(fs::exists(D + "/Input/Png/plan.png"));
  EXPECT_EQ(entrees.lancements, 1u);
  EXPECT_EQ(lance, "explorer");
  EXPECT_EQ(parametre, "/select," + D + "/Input/Png");
  EXPECT_TRUE(entrees.bouton && entrees.dossiers);
  DestroyWindow(Form_copier_les_jpeg->hwindow);
  delete Form_copier_les_jpeg;
}

}  // namespace
