// Windows of the usage log, the keyboard table, the drawings exchange and
// the films in the real program under Xvfb (SDL2 back end): the usage
// analysis with its labels clear of the fields, preview off and on; the
// keyboard table for a stroke font, then for a TrueType face; the exchange
// windows against a local FTP server (the local drawings, the remote
// folders and the files of one); the undo history as a slide show with its
// preview painted; the contact sheet's list in one path spelling. Each is
// looked at on a screenshot (kept beside a failing run, or always with
// ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ecran_reel.h"
#include "files/analyse_traces.h"  // kCmdAnalyserLesTraces
#include "files/clavier.h"         // clavierwindow
#include "files/echange_ftp.h"     // Nom_de_l_ordinateur, accord_en_clair
#include "foundation/trace_log.h"
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"  // tests/model: carre
#include "model/tforme_dessin.h"
#include "panels/control_centre.h"  // WindowControle
#include "panels/control_centre_sauvegarde.h"  // Get_Name_of_path: the local exchange folder
#include "panels/fenetres_d_echange.h"  // TShowlist_of_item
#include "platform/system/paths.h"  // to_windows_path
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "support/fenetres.h"       // controles_qui_se_chevauchent
#include "support/serveur_ftp.h"
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // the command ids
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using ecran_reel::Pas;

constexpr COLORREF kCarre = RGB(20, 120, 220);

std::string dossier;
std::string racine_du_serveur;
std::unique_ptr<test_support::ServeurFtpLocal> serveur;
platform::Surface derniere;

// What the walk saw, checked once the program is gone.
struct Vu {
  std::vector<std::string> analyse_sans_apercu, analyse_avec_apercu;
  int touches_filaires = -1, touches_true_type = -1;
  int lignes_locales = -1, dossiers_distants = -1;
  bool envoi_vu = false;
  int carres_au_debut = -1, carres_au_dernier = -1;
  std::vector<std::string> planche;
} vu;

void regarder(const std::string& nom) { EXPECT_TRUE(test_support::screenshot(dossier, nom, derniere)) << nom; }

// Dark pixels in the screen rectangle of h, on the last screenshot: the
// squares' black outlines in the preview.
int sombres(HWND h) { return ecran_reel::pixels_sombres(derniere, ecran_reel::ecran(h), 100); }

HWND fenetre_de_classe(const char* classe) {
  HWND h = FindWindowA(classe, nullptr);
  return h != nullptr && IsWindowVisible(h) ? h : nullptr;
}

int lignes(const char* classe) {
  auto* l = dynamic_cast<TShowlist_of_item*>(FindWindow(fenetre_de_classe(classe)));
  return l != nullptr ? l->Nombre_de_lignes() : -1;
}

// A drawing of one thick rectangle at `chemin`.
void un_dessin(const std::string& chemin) {
  tcol_plan plan;
  auto* r = new Tforme_dessin(2000, 2000);
  for (const TPoint q : {TPoint{4000, 0}, TPoint{4000, 3000}, TPoint{0, 3000}}) r->elements->add_ligne(q.x, q.y);
  r->Add_poly();
  r->epaisseur = r->epaisseur_went = 40;
  r->calcul();
  plan.calque(0)->metalist::insert(r);
  TArguments_export_ato a;
  a.nom_de_fichier = chemin;
  EXPECT_TRUE(Enregistrer_dans_un_fichier(plan, chemin, a));
}

void preparer() {
  // The usage log names a written drawing and an exported picture.
  const std::string plan = dossier + "/dessins/plan.ato";
  std::filesystem::create_directories(dossier + "/dessins");
  un_dessin(plan);
  Trace_log("Ecriture", platform::to_windows_path(plan));
  std::filesystem::create_directories(dossier + "/photos");
  for (const char* nom : {"a.jpg", "b.jpg"})
    std::filesystem::copy_file(std::string(ZIZIRE_TEST_DATA) + "/corpus/jpeg/Nikon_D70.jpg", dossier + "/photos/" + nom);
  Trace_log("Exporter", platform::to_windows_path(dossier + "/photos/a.jpg"));
  TDisque_window_base::Enregistrer_ce_chemin("jpg", platform::to_windows_path(dossier + "/photos/a.jpg"));
  // A drawing in the local exchange folder, listed and sent.
  un_dessin(Get_Name_of_path(true) + "/envoi.ato");
  // Three undo steps, a square more at each.
  TCalque& c = *Disque_window->wmsg.col_dessin->calque_actif();
  for (int k = 0; k < 3; ++k) {
    c.metalist::insert(document::carre(1000 + 1500 * k, 1000, 1200, kCarre));
    Disque_window->wmsg.col_dessin->Annul_Action_avec_une_chaine("carré " + std::to_string(k + 1),
                                                                  TK_Pas_d_indication_du_temps);
  }
}

std::vector<Pas> la_marche() {
  std::vector<Pas> p;
  // ---- the usage analysis
  p.push_back({"the analysis opened",
               [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdAnalyserLesTraces, 0); },
               [] { return ecran_reel::dialogue("Analyser les traces logiques") != nullptr; }});
  p.push_back({"the analysis looked at, a file chosen",
               [] {
                 HWND d = ecran_reel::dialogue("Analyser les traces logiques");
                 regarder("analyse");
                 vu.analyse_sans_apercu = test_support::controles_qui_se_chevauchent(d);
                 ecran_reel::cliquer_l_element(GetDlgItem(d, 1002), 0);
               },
               // Choosing a file ticks "Visualisation": the dialog widens.
               [] {
                 const RECT r = ecran_reel::ecran(ecran_reel::dialogue("Analyser les traces logiques"));
                 return r.right - r.left > 1000;
               }});
  p.push_back({"the analysis with its preview looked at",
               [] {
                 HWND d = ecran_reel::dialogue("Analyser les traces logiques");
                 regarder("analyse-apercu");
                 vu.analyse_avec_apercu = test_support::controles_qui_se_chevauchent(d);
                 PostMessageA(d, WM_COMMAND, IDOK, 0);
               },
               [] { return ecran_reel::dialogue("Analyser les traces logiques") == nullptr; }});
  // ---- the keyboard table
  p.push_back({"the keyboard table shown",
               [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, 9162, 0); },
               [] { return clavierwindow != nullptr && IsWindowVisible(clavierwindow->hwindow); }});
  p.push_back({"the stroke-font keys looked at, a TrueType face chosen",
               [] {
                 regarder("clavier-filaire");
                 vu.touches_filaires = clavierwindow->Nombre_de_touches();
                 clavierwindow->Changement_de_true_type("Arial");
               },
               [] { return clavierwindow->Nombre_de_touches() == 481; }});
  p.push_back({"the TrueType keys looked at, the table hidden",
               [] {
                 UpdateWindow(clavierwindow->hwindow);
                 regarder("clavier-true-type");
                 vu.touches_true_type = clavierwindow->Nombre_de_touches();
                 PostMessageA(Disque_window->hwindow, WM_COMMAND, 9162, 0);
               },
               [] { return !IsWindowVisible(clavierwindow->hwindow); }});
  // ---- the drawings exchange
  p.push_back({"the local drawings listed",
               [] { PostMessageA(WindowControle->hwindow, WM_COMMAND, 9499, 0); },
               [] { return fenetre_de_classe("WinBirdOpenAfile") != nullptr; }});
  p.push_back({"the local drawings looked at",
               [] {
                 regarder("echange-local");
                 vu.lignes_locales = lignes("WinBirdOpenAfile");
                 PostMessageA(fenetre_de_classe("WinBirdOpenAfile"), WM_CLOSE, 0, 0);
               },
               [] { return fenetre_de_classe("WinBirdOpenAfile") == nullptr; }});
  p.push_back({"the remote folders listed",
               [] { PostMessageA(WindowControle->hwindow, WM_COMMAND, 9463, 0); },
               [] { return fenetre_de_classe("WinBirdFtpdirectory") != nullptr; }});
  p.push_back({"the remote folders looked at, one chosen",
               [] {
                 regarder("echange-dossiers");
                 vu.dossiers_distants = lignes("WinBirdFtpdirectory");
                 platform::desktop_click(fenetre_de_classe("WinBirdFtpdirectory"), 40, 12);
               },
               [] { return fenetre_de_classe("WinBirdFtpfilesfound") != nullptr; }});
  p.push_back({"the remote files looked at",
               [] {
                 regarder("echange-fichiers");
                 PostMessageA(fenetre_de_classe("WinBirdFtpfilesfound"), WM_CLOSE, 0, 0);
                 PostMessageA(fenetre_de_classe("WinBirdFtpdirectory"), WM_CLOSE, 0, 0);
               },
               [] {
                 return fenetre_de_classe("WinBirdFtpfilesfound") == nullptr &&
                        fenetre_de_classe("WinBirdFtpdirectory") == nullptr;
               }});
  p.push_back({"the local drawings sent",
               [] { PostMessageA(WindowControle->hwindow, WM_COMMAND, 9462, 0); },
               [] {
                 if (!vu.envoi_vu && fenetre_de_classe("ZizireBirdSendFtpfiles") != nullptr) {
                   regarder("echange-envoi");
                   vu.envoi_vu = true;
                 }
                 return std::filesystem::exists(racine_du_serveur + "/_send_/" + Nom_de_l_ordinateur() + "/envoi.ato");
               }});
  p.push_back({"the send window gone", nullptr,
               [] { return fenetre_de_classe("ZizireBirdSendFtpfiles") == nullptr; }});
  // ---- the undo history as a slide show
  p.push_back({"the history opened",
               [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdAnimationDeLHistorique, 0); },
               [] { return ecran_reel::dialogue("Créer une animation") != nullptr; }});
  // The program's own first step is the empty drawing: then one square,
  // then three.
  p.push_back({"the history looked at, the first square chosen",
               [] {
                 HWND d = ecran_reel::dialogue("Créer une animation");
                 regarder("historique");
                 ecran_reel::cliquer_l_element(GetDlgItem(d, 200), 1);
               },
               [] {
                 return SendDlgItemMessageA(ecran_reel::dialogue("Créer une animation"), 200, LB_GETCURSEL, 0, 0) == 1;
               }});
  p.push_back({"the first square looked at, the last step chosen",
               [] {
                 HWND d = ecran_reel::dialogue("Créer une animation");
                 UpdateWindow(d);
                 regarder("historique-un-carre");
                 vu.carres_au_debut = sombres(GetDlgItem(d, 100));
                 ecran_reel::cliquer_l_element(GetDlgItem(d, 200), 3);
               },
               [] {
                 return SendDlgItemMessageA(ecran_reel::dialogue("Créer une animation"), 200, LB_GETCURSEL, 0, 0) == 3;
               }});
  p.push_back({"the last step looked at",
               [] {
                 HWND d = ecran_reel::dialogue("Créer une animation");
                 UpdateWindow(d);
                 regarder("historique-dernier");
                 vu.carres_au_dernier = sombres(GetDlgItem(d, 100));
                 PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
               },
               [] { return ecran_reel::dialogue("Créer une animation") == nullptr; }});
  // ---- the contact sheet of two pictures chosen in the open dialog
  p.push_back({"the pictures asked for",
               [] { PostMessageA(Disque_window->hwindow, WM_COMMAND, kCmdCreerUnePlancheContact, 0); },
               [] { return ecran_reel::dialogue("Ouvrir") != nullptr; }});
  p.push_back({"two pictures chosen",
               [] {
                 HWND d = ecran_reel::dialogue("Ouvrir");
                 SetDlgItemTextA(d, platform::cdlg::kFileName, "\"a.jpg\" \"b.jpg\"");
                 ecran_reel::cliquer_au_centre(GetDlgItem(d, IDOK));
               },
               [] { return ecran_reel::dialogue("Créer une planche contact") != nullptr; }});
  p.push_back({"the contact sheet looked at",
               [] {
                 HWND d = ecran_reel::dialogue("Créer une planche contact");
                 regarder("planche-contact");
                 const int n = int(SendDlgItemMessageA(d, 500, LB_GETCOUNT, 0, 0));
                 for (int i = 0; i < n; ++i) {
                   char t[1024] = {0};
                   SendDlgItemMessageA(d, 500, LB_GETTEXT, WPARAM(i), LPARAM(t));
                   vu.planche.emplace_back(t);
                 }
                 PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
               },
               [] { return ecran_reel::dialogue("Créer une planche contact") == nullptr; }});
  return p;
}

}  // namespace

CHILD_TEST(FenetresDesFichiersEcran, Enfant) {
  const char* d = std::getenv("ZIZIRE_FICHIERS_DIR");
  ASSERT_NE(d, nullptr);
  dossier = d;
  // The exchange's server: a folder already sent by another computer.
  const std::string racine = racine_du_serveur = dossier + "/serveur";
  std::filesystem::create_directories(racine + "/_send_/poste");
  const int port = test_support::port_libre();
  serveur = std::make_unique<test_support::ServeurFtpLocal>(racine, port);
  ASSERT_TRUE(serveur->pret());
  const bool finie = ecran_reel::marcher("PiloteFichiers", la_marche(), [port, racine] {
    un_dessin(racine + "/_send_/poste/croquis.ato");
    RegWritePrivateProfileString("Echange", "serveur", "127.0.0.1");
    RegWritePrivateProfileString("Echange", "port", std::to_string(port).c_str());
    RegWritePrivateProfileString("Echange", "utilisateur", "essai");
    RegWritePrivateProfileString("Echange", "mot de passe", "secret");
    // The local server offers no TLS: the user agrees to the link in clear.
    accord_en_clair = [](const TCompte_d_echange&) { return true; };
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    preparer();
  });
  serveur.reset();
  EXPECT_TRUE(finie) << "the walk stopped early";
  EXPECT_EQ(vu.analyse_sans_apercu, std::vector<std::string>{});
  EXPECT_EQ(vu.analyse_avec_apercu, std::vector<std::string>{});
  EXPECT_GT(vu.touches_filaires, 0);
  EXPECT_NE(vu.touches_filaires, 481);
  EXPECT_EQ(vu.touches_true_type, 481);
  EXPECT_GE(vu.lignes_locales, 2);  // "Répertoire..." and the drawing to send
  EXPECT_EQ(vu.dossiers_distants, 1);
  // The preview shows the step chosen: one square's outline, then three.
  EXPECT_GT(vu.carres_au_debut, 0);
  EXPECT_GT(vu.carres_au_dernier, 2 * vu.carres_au_debut);
  ASSERT_EQ(vu.planche.size(), 2u);
  for (const std::string& l : vu.planche) EXPECT_EQ(l.find('/'), std::string::npos) << l;
}

TEST(FenetresDesFichiersEcran, TheLogKeyboardExchangeAndFilmWindowsShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  REQUIRE_CHECKER(test_support::pyftpdlib_installe(), "python3-pyftpdlib");
  test_support::run_screen_child("FenetresDesFichiersEcran.Enfant", "zizire-fichiers", "ZIZIRE_FICHIERS_DIR",
                                 "1400x1000x24");
}
