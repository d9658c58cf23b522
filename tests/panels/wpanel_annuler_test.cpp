// The undo list and history panels: restoring a step, removing one (the
// current step keeps its place), the history table, the durations, the
// recording switch, "Libérer" and the HTML report.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "io/u_placer_dans_le_presse_papier.h"  // Rapport_de_l_historique
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/panel_annuler_state.h"
#include "panels/panneaux_module.h"   // historique_actif
#include "panels/wpanel_annuler.h"
#include "platform/vcl/streams.h"
#include "platform/win/dialogs.h"     // IDOK, IDYES, IDNO
#include "platform/win/modal_loop.h"  // the scripted answers
#include "platform/vcl/tree_nodes.h"
#include "platform/win/clipboard.h"
#include "platform/win/test_api.h"  // window_pixel
#include "view/panneaux_state.h"
#include "mesure_fixture.h"
#include "support/checks.h"
#include "support/child_process.h"
#include "support/temp_folder.h"  // TempFolder

using ::testing::HasSubstr;

namespace {

class Historique : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    historique_ = historique_actif;
    liste_panneau_ = panneau<twpanel_annuler_liste>("panel_annuler", 220, 300);
    etat_ = new twpanel_annuler_state(cadre_, "panel_annuler_state");  // freed with its window
    MoveWindow(etat_->hwindow, 0, 300, 260, 56, TRUE);
    ShowWindow(etat_->hwindow, SW_SHOW);
    // Four steps: 1, 2, 3 and 4 squares.
    for (int k = 0; k < 4; ++k) {
      carre(k * 2000, 0, 1440);
      dessin()->Annul_Action_avec_une_chaine("pas " + std::to_string(k), TK_Pas_d_indication_du_temps);
    }
  }
  void TearDown() override {
    historique_actif = historique_;
    twpanel_annuler_state_enregistrer = true;
    FenetreDeMesure::TearDown();
  }
  Tannuler_list& liste() { return *dessin()->annuler_liste; }
  void cliquer_la_ligne(std::int32_t i) {
    const std::int32_t p = liste_panneau_->Pas_des_lignes_de_la_liste();
    SendMessageA(liste_panneau_->hwindow, WM_LBUTTONDOWN, 0, point(20, i * p + p / 2));
    platform::run_until_idle();
  }
  twpanel_annuler_liste* liste_panneau_ = nullptr;
  twpanel_annuler_state* etat_ = nullptr;
  bool historique_ = true;
};

TEST_F(Historique, AClickRestoresThatStep) {
  const std::int32_t n = liste().count();
  ASSERT_GE(n, 4);
  cliquer_la_ligne(n - 3);
  EXPECT_EQ(liste().current_position, n - 3);
  EXPECT_EQ(calque()->count(), 2);
  // The drawing is that step's, byte for byte once written again.
  TMemoryStream relu;
  bool erreur = false;
  dessin()->Ecrire_un_pas_d_annulation(&relu, erreur, nullptr);
  Tannuler_object* pas = liste().at(n - 3);
  EXPECT_EQ(std::string(static_cast<const char*>(relu.Memory()), std::size_t(relu.Size())), pas->Texte());
  cliquer_la_ligne(n - 1);
  EXPECT_EQ(calque()->count(), 4);
  // Below the last row: nothing.
  cliquer_la_ligne(n + 1);
  EXPECT_EQ(liste().current_position, n - 1);
}

TEST_F(Historique, RemovingAStepKeepsTheCurrentOne) {
  const std::int32_t n = liste().count();
  cliquer_la_ligne(n - 2);  // three squares
  const std::string pas_courant = liste().at(liste().current_position)->ce_nom_de_l_element_annuler;
  const std::int32_t p = liste_panneau_->Pas_des_lignes_de_la_liste();
  tenir(VK_CONTROL);  // no question
  SendMessageA(liste_panneau_->hwindow, WM_RBUTTONDOWN, 0, point(20, 0 * p + p / 2));
  lacher(VK_CONTROL);
  ASSERT_EQ(liste().count(), n - 1);
  EXPECT_EQ(liste().at(liste().current_position)->ce_nom_de_l_element_annuler, pas_courant);
  // Undo and redo work from there.
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 133, 0);
  platform::run_until_idle();
  EXPECT_EQ(calque()->count(), 2);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 134, 0);
  platform::run_until_idle();
  EXPECT_EQ(calque()->count(), 3);
  // Without Ctrl or Shift the removal is asked first (8362).
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  SendMessageA(liste_panneau_->hwindow, WM_RBUTTONDOWN, 0, point(20, p / 2));
  EXPECT_EQ(liste().count(), n - 1);
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  SendMessageA(liste_panneau_->hwindow, WM_RBUTTONDOWN, 0, point(20, p / 2));
  EXPECT_EQ(liste().count(), n - 2);
  // Removing the current step clamps the index to the list.
  while (liste().count() > 1) liste().atfree(liste().count() - 1);
  EXPECT_EQ(liste().current_position, 0);
}

TEST_F(Historique, TheHistoryTable) {
  struct Cas {
    const char* label;
    const char* ligne;
  } cas[] = {
      {"12:00:01 Grouper, 1 234 ms", "12:00:01\tGrouper, \t1\t \t234\tms"},
      {"12:00:02 Couleur $FF8000, 2 ms", "12:00:02\tCouleur \t2\t\tms\tFF8000\t$"},
      {"12:00:03 Image 640x480 Px", "12:00:03\tImage \t640x480\tPx"},
      {"12:00:04 Lecture courante 12 Kio", "12:00:04\tLecture courante \t12\tKio"},
      {"12:00:05 Rotation 45° en 3 ms", "12:00:05\tRotation     en \t3\tms\t45\t°"},
      {"12:00:06", "12:00:06\t"},
  };
  for (const Cas& k : cas) EXPECT_EQ(Ligne_du_tableau_d_historique(k.label, "Lecture courante", "Insérer"), k.ligne) << k.label;
  EXPECT_EQ(Duree_du_pas("12:00:01 Grouper, 1 234 ms"), 1234);
  EXPECT_EQ(Duree_du_pas("12:00:01 Grouper, 12 ms 4 Cœurs"), 12);
  EXPECT_EQ(Duree_du_pas("12:00:01 Grouper"), 0);
  // The table: one line per step.
  const std::string t = Tableau_de_l_historique(liste());
  std::int32_t lignes = 0;
  for (std::size_t k = t.find("\r\n"); k != std::string::npos; k = t.find("\r\n", k + 2)) ++lignes;
  EXPECT_EQ(lignes, liste().count());
  // The middle click puts it on the clipboard and says so (8296).
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  SendMessageA(liste_panneau_->hwindow, WM_MBUTTONDOWN, 0, 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto h = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
  const std::string copie = h != nullptr ? static_cast<const char*>(GlobalLock(h)) : "";
  if (h != nullptr) GlobalUnlock(h);
  CloseClipboard();
  EXPECT_EQ(copie, t);
}

// Each copy of the drawing writes its duration over the history panel while
// the drawing window shows the undo panel: digits and "Ms" on light yellow.
TEST_F(Historique, EachStepShowsItsCopysDuration) {
  for (bool montre : {false, true}) {
    SCOPED_TRACE(montre);
    fenetre->panel_barre_redo_undo = montre ? -1 : 0;
    InvalidateRect(etat_->hwindow, nullptr, TRUE);
    UpdateWindow(etat_->hwindow);
    ASSERT_NE(platform::window_pixel(etat_->hwindow, 180, 20), COLORREF(0x80FFFF));
    carre(9000, 0, 1440);
    dessin()->Annul_Action_avec_une_chaine("pas", TK_Pas_d_indication_du_temps);
    EXPECT_EQ(platform::window_pixel(etat_->hwindow, 180, 20) == COLORREF(0x80FFFF), montre);
  }
}

// The duration written over the panel at each step leaves no font behind:
// steps taken with the panel shown add no more GDI objects than those
// taken with it hidden.
TEST_F(Historique, StepsShownOnThePanelKeepTheGdiObjectCountLevel) {
  auto pas = [this](bool montre) {
    fenetre->panel_barre_redo_undo = montre ? -1 : 0;
    const auto avant = std::int64_t(platform::live_gdi_objects());
    for (int k = 0; k < 20; ++k) {
      carre(9000, 0, 1440);
      dessin()->Annul_Action_avec_une_chaine("pas", TK_Pas_d_indication_du_temps);
    }
    return std::int64_t(platform::live_gdi_objects()) - avant;
  };
  const std::int64_t cache = pas(false);
  EXPECT_EQ(pas(true), cache);
}

TEST_F(Historique, TheSwitchStopsTheRecording) {
  historique_actif = true;
  twpanel_annuler_state_enregistrer = true;
  InvalidateRect(etat_->hwindow, nullptr, FALSE);
  UpdateWindow(etat_->hwindow);
  const std::int32_t n = liste().count();
  const RECT c = etat_->rectangle_annuler_list_case;
  SendMessageA(etat_->hwindow, WM_LBUTTONDOWN, 0, point(c.left + 2, c.top + 2));
  EXPECT_FALSE(historique_actif);
  carre(9000, 0, 1440);
  dessin()->Annul_Action_avec_une_chaine("hors", TK_Pas_d_indication_du_temps);
  EXPECT_EQ(liste().count(), n);
  SendMessageA(etat_->hwindow, WM_LBUTTONDOWN, 0, point(c.left + 2, c.top + 2));
  dessin()->Annul_Action_avec_une_chaine("dedans", TK_Pas_d_indication_du_temps);
  EXPECT_EQ(liste().count(), n + 1);
}

TEST_F(Historique, FreeingKeepsTheFirstStep) {
  const std::string premier = liste().at(0)->ce_nom_de_l_element_annuler;
  etat_->Liberer();
  ASSERT_EQ(liste().count(), 1);
  EXPECT_EQ(liste().at(0)->ce_nom_de_l_element_annuler, premier);
  EXPECT_EQ(liste().current_position, 0);
  // With one step the button is neither drawn nor clickable.
  InvalidateRect(etat_->hwindow, nullptr, FALSE);
  UpdateWindow(etat_->hwindow);
  EXPECT_TRUE(IsRectEmpty(&etat_->rectangle_liberation));
}

TEST_F(Historique, TheHtmlReportPassesTidy) {
  REQUIRE_TOOL("tidy");
  TTreeNodes arbre;
  TTreeNode* haut = arbre.Add("Historique");
  for (std::int32_t i = 0; i < liste().count(); ++i) arbre.AddChild(haut, liste().at(i)->ce_nom_de_l_element_annuler);
  const std::string r = Rapport_de_l_historique(haut, 1234, true, false, "Zorid-Rozo", "14 Décembre 2026", 0);
  const test_support::TempFolder dossier("zizire-historique");  // a fixed name in /tmp is every run's
  const std::string chemin = dossier / "historique.html";
  std::ofstream(chemin, std::ios::binary) << r;
  // tidy exits 2 on errors, 1 on warnings only.
  std::string sortie;
  const int etat = test_support::run_program({"tidy", "-e", "-q", chemin}, {}, 60, &sortie);
  EXPECT_TRUE(etat == 0 || etat == 1) << sortie << r;
  std::remove(chemin.c_str());
}

}  // namespace
