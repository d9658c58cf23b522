// The most-used actions panel: counters read back from the store, the four
// orders, the reset, and the click that repeats an action.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "model/actions_comptees.h"
#include "panels/panneaux_de_mesure.h"
#include "panels/wpanelaction.h"
#include "platform/system/registry.h"
#include "platform/win/modal_loop.h"  // the scripted menu answer
#include "mesure_fixture.h"

namespace {

class Actions : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    vider_les_compteurs();
  }
  void TearDown() override {
    apres_une_action_comptee = nullptr;
    vider_les_compteurs();
    FenetreDeMesure::TearDown();
  }
  static void vider_les_compteurs() {
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Count", 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) return;
    std::vector<std::string> noms;
    for (DWORD i = 0;; ++i) {
      char n[1025] = {};
      if (RegEnumKeyA(k, i, n, sizeof n) != ERROR_SUCCESS) break;
      noms.emplace_back(n);
    }
    for (const std::string& n : noms) RegDeleteKeyA(k, n.c_str());
    RegCloseKey(k);
  }
  static void compter(const std::string& nom, const char* valeur) {
    RegWritePrivateProfileString(("Count\\" + nom).c_str(), "value", valeur);
  }
  twpanelaction* a() {
    if (a_ == nullptr) a_ = panneau<twpanelaction>("PanelAction", 220, 400);
    return a_;
  }
  // The shown rows: a label, "-" for a separator.
  std::vector<std::string> lignes(std::int32_t ordre) {
    SendMessageA(a()->hwindow, WM_COMMAND, WPARAM(ordre), 0);
    std::vector<std::string> r;
    for (std::int32_t i = 0; i < a()->col_list_action->count(); ++i) {
      node* e = a()->col_list_action->at(i);
      if (auto* t = dynamic_cast<taction*>(e))
        r.push_back(t->pc_libeler + ":" + std::to_string(t->count));
      else if (auto* s = dynamic_cast<taction_simple*>(e))
        r.push_back("simple " + s->pc_libeler + ":" + std::to_string(s->count));
      else
        r.push_back("-");
    }
    return r;
  }
  twpanelaction* a_ = nullptr;
};

TEST(ActionsTable, KnownActionsAndLongLabels) {
  std::int32_t images = 0;
  for (const TAction_de_la_table& r : Table_des_actions_connues()) images += r.image != 0 ? 1 : 0;
  EXPECT_EQ(Table_des_actions_connues().size(), 53u);
  EXPECT_EQ(images, 46);
  // A label is cut after 100 characters, never inside one.
  std::string long_ = "é";
  for (int k = 0; k < 120; ++k) long_ += "é";
  const std::string coupe = Libelle_borne(long_);
  EXPECT_EQ(coupe.size(), 200u);  // 100 two-byte characters
}

TEST_F(Actions, TheFourOrders) {
  compter("Grouper", "4");
  compter("Couper", "7");
  compter("Coller", "1");
  compter("Fermer le dessin", "3");  // no picture: a known label shown only in the all-actions order
  compter("dupliquer", "9");         // letter case counts: no action
  compter("Le relief", "x12");       // not a number: counts 0
  const std::vector<std::string> groupe = lignes(7100);
  ASSERT_EQ(groupe.size(), 6u);
  EXPECT_EQ(groupe[2], "-");  // between group 2 and group 4
  EXPECT_EQ(groupe[3], "Grouper:4");
  EXPECT_EQ(groupe[4], "-");
  EXPECT_EQ(groupe[5], "Le relief:0");
  EXPECT_NE(groupe[0], "-");
  EXPECT_EQ(lignes(7101), (std::vector<std::string>{"Le relief:0", "Coller:1", "Grouper:4", "Couper:7"}));
  EXPECT_EQ(lignes(7102), (std::vector<std::string>{"Coller:1", "Couper:7", "Grouper:4", "Le relief:0"}));
  const std::vector<std::string> toutes = lignes(7103);
  EXPECT_EQ(toutes.size(), 6u);
  EXPECT_NE(std::find(toutes.begin(), toutes.end(), "simple Fermer le dessin:3"), toutes.end());
  // The reset keeps every row at 0.
  SendMessageA(a()->hwindow, WM_COMMAND, 7104, 0);
  for (const std::string& l : lignes(7103)) EXPECT_EQ(l.substr(l.size() - 2), ":0") << l;
}

TEST_F(Actions, AClickRepeatsTheCommand) {
  compter("Coller", "2");
  lignes(7102);
  const std::int32_t pas = a()->Pas_des_actions();
  platform::run_until_idle();
  SendMessageA(a()->hwindow, WM_LBUTTONDOWN, 0, point(40, pas / 2));
  MSG m{};
  ASSERT_TRUE(PeekMessageA(&m, Disque_window->hwindow, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(m.wParam, WPARAM(232));
  // Below the last row: nothing.
  SendMessageA(a()->hwindow, WM_LBUTTONDOWN, 0, point(40, pas * 5 + 2));
  EXPECT_FALSE(PeekMessageA(&m, Disque_window->hwindow, WM_COMMAND, WM_COMMAND, PM_REMOVE));
}

TEST_F(Actions, TheRecorderCountsAndTheShownPanelFollows) {
  Creer_les_panneaux_de_mesure(cadre_);
  auto* panneau = dynamic_cast<twpanelaction*>(wpanel_action);
  ASSERT_NE(panneau, nullptr);
  MoveWindow(panneau->hwindow, 0, 0, 220, 300, TRUE);
  ShowWindow(panneau->hwindow, SW_SHOW);
  dessin()->Annul_Action(1304, TK_Pas_d_indication_du_temps);
  EXPECT_EQ(RegGetPrivateProfileIntRoot("Count\\Grouper", "value", 0), 1);
  ASSERT_EQ(panneau->col_list_action->count(), 1);
  EXPECT_EQ(static_cast<taction*>(panneau->col_list_action->at(0))->pc_libeler, "Grouper");
}

// The order menu of the panel's title bar uses 7100 to 7104, which the
// drawing window reads as stroke fonts: its commands go to the bar, which
// hands them to the panel, and never reach the drawing window.
WNDPROC procedure_du_dessin = nullptr;
std::vector<WPARAM> commandes_du_dessin;
LRESULT espion_du_dessin(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND) commandes_du_dessin.push_back(w);
  return CallWindowProcA(procedure_du_dessin, h, m, w, l);
}

TEST_F(Actions, TheTitleBarsOrderMenuNeverReachesTheDrawingsStrokeFonts) {
  compter("Grouper", "4");
  compter("Coller", "1");
  Creer_les_panneaux_de_mesure(cadre_);
  auto* panneau = dynamic_cast<twpanelaction*>(wpanel_action);
  ASSERT_NE(panneau, nullptr);
  MoveWindow(panneau->hwindow, 0, 30, 220, 300, TRUE);
  ShowWindow(panneau->hwindow, SW_SHOW);
  ASSERT_NE(Titre_des_actions(), nullptr);
  HWND barre = Titre_des_actions()->hwindow;
  ASSERT_NE(barre, nullptr);
  MoveWindow(barre, 0, 0, 220, 22, TRUE);
  ShowWindow(barre, SW_SHOW);
  platform::run_until_idle();
  commandes_du_dessin.clear();
  procedure_du_dessin = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_dessin)));
  // "Classer par fréquence" chosen from the "+" button's menu (x 220 - 34 ..
  // 220 - 23).
  platform::script_answer(platform::ScriptedAnswer::menu(7101));
  SendMessageA(barre, WM_LBUTTONDOWN, 0, point(220 - 30, 8));
  platform::run_until_idle();
  SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dessin));
  EXPECT_EQ(panneau->is_oderer_show, TIOS_frequence);
  for (WPARAM w : commandes_du_dessin) EXPECT_FALSE(LOWORD(w) >= 7100 && LOWORD(w) <= 7104) << LOWORD(w);
  ASSERT_EQ(panneau->col_list_action->count(), 2);
  EXPECT_EQ(static_cast<taction*>(panneau->col_list_action->at(0))->pc_libeler, "Coller");
}

}  // namespace
