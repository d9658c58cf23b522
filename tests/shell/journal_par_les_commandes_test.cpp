// The usage log's windows reached as the user reaches them, through the
// drawing window's commands of the menu "Fichier": "Traces logiques ›
// De tous les Jours..." (130), "Aujourd'hui..." (10121, on and off),
// "Analyser les traces logiques..." (10990), "Propriété du fichier..." (146)
// and "Représenter l'utilisation périodique" (437), on the log folder of the
// test's own data folder (the program's start writes its "Initialisation"
// line there, as it does for the user).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/analyse_traces.h"  // kCmdAnalyserLesTraces
#include "files/found_exported_file.h"  // Dialogue_Found_Exported_File_Today
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trace_log.h"
#include "foundation/uregedit.h"
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/file_names.h"  // T_Un_nom
#include "platform/system/paths.h"  // to_linux_path, to_windows_path
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/unit_status.h"  // window_Status
#include "shell_fixture.h"
#include "view/disque_window.h"

namespace {

using platform::ScriptedAnswer;

class JournalParLesCommandes : public shelltest::ProgrammeTest {
 protected:
  void SetUp() override {
    ProgrammeTest::SetUp();
    demarrer();
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    ProgrammeTest::TearDown();
  }
  // A day file of the log folder with these lines.
  static void journee(const std::string& nom, const std::vector<std::string>& lignes) {
    std::ofstream f(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "/" + nom), std::ios::binary);
    for (const std::string& l : lignes) f << l << "\r\n";
  }
  // A file of the test's folder, named as the program names it.
  static std::string fichier(const std::string& nom, const std::string& contenu = "x") {
    const std::string f = sandbox_dir() + "/" + nom;
    std::ofstream(f, std::ios::binary) << contenu;
    return platform::to_windows_path(f);
  }
  static void commande(int id) {
    SendMessageA(Disque_window->hwindow, WM_COMMAND, id, 0);
    platform::run_until_idle();
  }
  static bool coche(int id) { return (GetMenuState(GetMenu(Fenetre_cadre_handle()), id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
  static std::string texte(HWND h, int id = 0) {
    char t[1100] = {};
    if (id == 0) GetWindowTextA(h, t, sizeof t);
    else GetDlgItemTextA(h, id, t, sizeof t);
    return t;
  }
  static std::int32_t compteur() { return RegGetPrivateProfileInt("Count", "Trace logic usage", 0); }
  static std::string interrupteur() {
    char v[100] = {};
    RegGetPrivateProfileString("Zizire N°15", "Autoriser trace log", "", v, sizeof v);
    return v;
  }
};

TEST_F(JournalParLesCommandes, TheDailyDialogOpensFromItsMenuItem) {
  ASSERT_NE(GetMenuState(GetMenu(Fenetre_cadre_handle()), 130, MF_BYCOMMAND), UINT(-1)) << "no menu item 130";
  journee("2024_03_07.txt",
          {"Initialisation - 2024/3/7 -  - 09:00:00", "Exporter - C:\\a.png - 09:30:00", "Clôture -  - 10:30:00"});
  std::string titre, nombre, statut;
  std::vector<std::string> jours, lignes;
  bool temps_avant = true, temps_apres = false;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    titre = texte(dlg);
    nombre = texte(dlg, 800);
    temps_avant = IsWindowEnabled(GetDlgItem(dlg, 300));
    HWND liste = GetDlgItem(dlg, 100);
    for (int i = 0; i < int(SendMessageA(liste, LB_GETCOUNT, 0, 0)); ++i)
      jours.push_back(reinterpret_cast<T_Un_nom*>(SendMessageA(liste, LB_GETITEMDATA, i, 0))->un_nom);
    // Today, written by the start, comes first; 7 March is chosen.
    SendMessageA(liste, LB_SETCURSEL, 1, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), LPARAM(liste));
    HWND contenu = GetDlgItem(dlg, 101);
    for (int i = 0; i < int(SendMessageA(contenu, LB_GETCOUNT, 0, 0)); ++i)
      lignes.push_back(reinterpret_cast<T_Un_nom*>(SendMessageA(contenu, LB_GETITEMDATA, i, 0))->un_nom);
    temps_apres = IsWindowEnabled(GetDlgItem(dlg, 300));
    // The day's usage time: status line and message box.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), LPARAM(GetDlgItem(dlg, 300)));
    statut = window_Status->Texte_montre();
    // The log switched off by its box.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(200, BN_CLICKED), LPARAM(GetDlgItem(dlg, 200)));
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));      // the day's usage time
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));  // "&Fermer ce dialogue"
  commande(130);
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_EQ(titre, "Afficher les traces logiques");
  EXPECT_EQ(nombre, "# 2");
  ASSERT_EQ(jours.size(), 2u);
  EXPECT_NE(jours[0].find("Aujourd'hui"), std::string::npos) << jours[0];
  EXPECT_EQ(jours[1], "2024 03 07 Soit le Jeudi 07, Mars 2024");
  EXPECT_FALSE(temps_avant);
  EXPECT_TRUE(temps_apres);
  EXPECT_EQ(lignes, (std::vector<std::string>{"Clôture -  - 10:30:00", "Exporter - C:\\a.png - 09:30:00",
                                              "Initialisation - 2024/3/7 -  - 09:00:00"}));
  EXPECT_NE(statut.find("Le temps d'utilisation de ce jour "), std::string::npos) << statut;
  EXPECT_NE(statut.find(" est de 01:30:00."), std::string::npos) << statut;
  EXPECT_EQ(interrupteur(), "Non");
  EXPECT_EQ(compteur(), 1);
}

TEST_F(JournalParLesCommandes, TodaysFinderGoesOnAndOffByItsMenuItem) {
  commande(10121);
  ASSERT_NE(Dialogue_Found_Exported_File_Today, nullptr);
  HWND d = Dialogue_Found_Exported_File_Today->hwindow;
  EXPECT_TRUE(IsWindowVisible(d));
  EXPECT_NE(texte(d).find(", ce jours ci"), std::string::npos) << texte(d);
  EXPECT_TRUE(coche(10121));
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Aujourd'hui", 0), 1);
  // It follows the log: an export written now is a row once the loop ran.
  TBitmap b(8, 4);
  const std::string image = platform::to_windows_path(sandbox_dir() + "/neuf.bmp");
  b.SaveToFile(platform::to_linux_path(image));
  Trace_log("Exporter", image);
  platform::run_until_idle();
  bool vu = false;
  for (T_nom_date* f : Dialogue_Found_Exported_File_Today->Lignes()) vu = vu || f->un_nom == image;
  EXPECT_TRUE(vu);
  // The second use closes it.
  commande(10121);
  EXPECT_EQ(Dialogue_Found_Exported_File_Today, nullptr);
  EXPECT_FALSE(IsWindow(d));
  EXPECT_FALSE(coche(10121));
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Aujourd'hui", 1), 0);
  EXPECT_EQ(compteur(), 2);
  // With the log off, the command only offers to switch it on.
  RegWritePrivateProfileString("Zizire N°15", "Autoriser trace log", "Non");
  platform::script_answer(ScriptedAnswer::button(IDYES));
  commande(10121);
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(Dialogue_Found_Exported_File_Today, nullptr);
  EXPECT_FALSE(coche(10121));
  EXPECT_EQ(interrupteur(), "Oui");
  EXPECT_EQ(compteur(), 2);
}

TEST_F(JournalParLesCommandes, TheFinderOfEveryDayOpensFromItsMenuItem) {
  TBitmap b(8, 4);
  const std::string image = platform::to_windows_path(sandbox_dir() + "/exportee.bmp");
  b.SaveToFile(platform::to_linux_path(image));
  // Two days name it: one row, and the line of a drawing read is no export.
  journee("2024_03_07.txt", {"Exporter - " + image + " - 09:30:00", "Lecture - " + fichier("lu.ato") + " - 09:40:00"});
  journee("2024_03_08.txt", {"Importer - " + image + " - 10:00:00"});
  commande(139);
  HWND d = FindWindowA(nullptr, "Afficher les fichiers d'aujourd'hui");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(IsWindowVisible(d));
  HWND liste = GetDlgItem(d, 100);
  ASSERT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(reinterpret_cast<T_nom_date*>(SendMessageA(liste, LB_GETITEMDATA, 0, 0))->un_nom, image);
  EXPECT_NE(texte(d, 200).find("avec  2 fichier(s) correspondant(s)s"), std::string::npos) << texte(d, 200);
  SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_FALSE(IsWindow(d));
}

TEST_F(JournalParLesCommandes, TheAnalysisOpensFromItsMenuItem) {
  const std::string dessin = fichier("plan.ato");
  journee("2024_03_07.txt", {"Initialisation - 2024/3/7 -  - 09:00:00", "Ecriture - " + dessin + " - 09:10:00",
                             "Lecture - " + dessin + " - 09:12:00", "Clôture -  - 10:30:00"});
  std::string titre, nombre, debut, fin, duree, lectures, ouverts, taille;
  bool statistiques = false;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    titre = texte(dlg);
    nombre = texte(dlg, 1000);
    debut = texte(dlg, 1008);
    fin = texte(dlg, 1009);
    duree = texte(dlg, 1001);
    lectures = texte(dlg, 1010);
    HWND liste = GetDlgItem(dlg, 1002);
    SendMessageA(liste, LB_SETCURSEL, 0, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(1002, LBN_SELCHANGE), LPARAM(liste));
    platform::run_until_idle();
    ouverts = texte(dlg, 1007);
    taille = texte(dlg, 1005);
    // "Statistiques..." opens the start-count table.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), LPARAM(GetDlgItem(dlg, 104)));
    statistiques = FindWindowA("TWinTramak_visualisation", "Visualisation des traces logiques") != nullptr;
  }));
  platform::script_answer(ScriptedAnswer::button(1));  // "&Fermer"
  commande(kCmdAnalyserLesTraces);
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(titre, "Analyser les traces logiques");
  EXPECT_EQ(nombre, "1");
  EXPECT_EQ(debut, "07/03/2024");
  EXPECT_NE(fin, "");  // today's file, written by the start
  EXPECT_EQ(duree, "1:30:0");
  EXPECT_EQ(lectures, "1");
  EXPECT_EQ(ouverts, "1");
  EXPECT_EQ(taille, "1 Octets");
  EXPECT_TRUE(statistiques);
}

TEST_F(JournalParLesCommandes, FilePropertiesOfADrawingNeverSaved) {
  TCalque* c = Disque_window->wmsg.col_dessin->Get_calque_actif();
  ASSERT_NE(c, nullptr);
  c->insert(shelltest::rectangle_plein(0, 0, 1000, 500, 0xFFFFFF));
  c->insert(shelltest::rectangle_plein(2000, 0, 1000, 500, 0xFFFFFF));
  std::string statut, chemin, taille, date, elements, groupes, total;
  platform::script_answer(ScriptedAnswer::run([&](HWND dlg) {
    statut = window_Status->Texte_montre();
    chemin = texte(dlg, 100);
    taille = texte(dlg, 101);
    date = texte(dlg, 102);
    elements = texte(dlg, 105);
    groupes = texte(dlg, 106);
    total = texte(dlg, 107);
  }));
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));  // "Fermer"
  commande(146);
  EXPECT_TRUE(platform::modal_failures().empty());
  EXPECT_EQ(statut, "Un fichier inconu et vide \"u_object.global_nom_string_du_code_source = ");
  EXPECT_EQ(chemin, "u_object.global_nom_string_du_code_source = \"\"");
  EXPECT_EQ(taille, "File size=-1");
  EXPECT_EQ(date, "?");
  EXPECT_EQ(elements, "2");
  EXPECT_EQ(total, std::to_string(2 + std::stoi(groupes)));  // elements and groups
}

TEST_F(JournalParLesCommandes, TheMonthGridIsDrawnIntoTheDrawing) {
  TCalque* c = Disque_window->wmsg.col_dessin->Get_calque_actif();
  ASSERT_NE(c, nullptr);
  const std::int32_t avant = c->count();
  platform::script_answer(ScriptedAnswer::button(IDNO));  // the grid, not the circle
  commande(437);
  EXPECT_TRUE(platform::modal_failures().empty());
  // Only this month has lines (the start's): its 24 cells and its number,
  // and the 24 hour labels.
  EXPECT_EQ(c->count() - avant, 24 + 1 + 24);
  const auto& pas = *Disque_window->wmsg.col_dessin->annuler_liste;
  ASSERT_GT(pas.count(), 0);
  const std::string& nom = pas.at(pas.count() - 1)->ce_nom_de_l_element_annuler;  // after the time of the step
  EXPECT_TRUE(nom.ends_with(Texte_de_la_chaine(1520))) << nom;
}

}  // namespace
