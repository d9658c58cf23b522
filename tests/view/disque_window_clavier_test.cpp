// The drawing window's file commands (Save As, Save, Save as it), its keys
// handed to the current tool, its timers and its menu hints.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/uregedit.h"
#include "model/calque.h"
#include "platform/system/paths.h"  // to_windows_path
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "foundation/trec_pref.h"
#include "view/unit_menu.h"
#include "support/child_process.h"  // fresh_folder
#include "view/disque_window_commandes.h"
#include "view/disque_window_etage.h"
#include "io/elements_fixture.h"  // a path the binary form keeps whole
#include "view/disque_window_fixture.h"
#include "view/disque_window_ouvrir.h"
#include "model/file_names.h"  // T_String_Sorted_path
#include "platform/win/dialogs.h"  // IDOK

namespace {

using platform::ScriptedAnswer;

// A tool that records the keys it is given; it keeps the keys in `siennes`.
class Outil_clavier : public TOutils {
 public:
  Outil_clavier(std::vector<std::string>* j, std::vector<int> siennes)
      : TOutils(nullptr, 0, 0, 20, 20, 77, 0), journal_(j), siennes_(std::move(siennes)) {}
  void tape_char(twmsg& ev) override { journal_->push_back("char:" + std::to_string(ev.msg.WParam)); }
  bool tape_syschar(twmsg& ev) override {
    journal_->push_back("sys:" + std::to_string(ev.msg.WParam));
    for (int k : siennes_)
      if (WPARAM(k) == ev.msg.WParam) return true;
    return false;
  }

 private:
  std::vector<std::string>* journal_;
  std::vector<int> siennes_;
};

class Fichier : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    dossier_ = test_support::fresh_folder("zizire-enregistrer");
    ASSERT_FALSE(dossier_.empty());
    chemin_du_dessin_courant.clear();
    fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(elements::chemin("Carre", 1000, 1000, 2000, 2000));
  }
  void TearDown() override {
    chemin_du_dessin_courant.clear();
    std::filesystem::remove_all(dossier_);
    FenetreTest::TearDown();
  }
  static std::string lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dossier_;
};

TEST_F(Fichier, SaveAsWritesTheNativeFormByExtensionAndNamesTheDrawing) {
  fenetre->Set_dirty();
  const std::string ato = dossier_ + "/dessin.ato";
  platform::script_answer(ScriptedAnswer::file(ato));
  commande(kCmdEnregistrerSous);
  ASSERT_TRUE(std::filesystem::exists(ato));
  EXPECT_EQ(lire(ato).rfind("*EOF"), lire(ato).size() - 6);  // the text form ends "*EOF\r\n"
  EXPECT_FALSE(fenetre->Is_Dirty);
  EXPECT_EQ(chemin_du_dessin_courant, ato);
  char projet[1024] = {0};
  RegGetPrivateProfileString("Project", "Save as", "", projet, sizeof projet);
  EXPECT_EQ(std::string(projet), ato);
  EXPECT_EQ(RegGetPrivateProfileInt("xfile", "count", 0), 1);
  // Save (121) now writes under that name without asking.
  std::filesystem::remove(ato);
  fenetre->Set_dirty();
  commande(kCmdEnregistrer);
  EXPECT_TRUE(std::filesystem::exists(ato));
  EXPECT_FALSE(fenetre->Is_Dirty);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);

  // ".bio" is the binary form; a name without a native extension gets ".ato".
  platform::script_answer(ScriptedAnswer::file(dossier_ + "/binaire.bio"));
  commande(kCmdEnregistrerSous);
  EXPECT_EQ(lire(dossier_ + "/binaire.bio").substr(0, 2), "BB");
  platform::script_answer(ScriptedAnswer::file(dossier_ + "/autre.txt"));
  commande(kCmdEnregistrerSous);
  EXPECT_TRUE(std::filesystem::exists(dossier_ + "/autre.txt.ato"));
}

TEST_F(Fichier, SaveAsItKeepsTheDrawingsNameAndCancelWritesNothing) {
  chemin_du_dessin_courant = dossier_ + "/garde.ato";
  fenetre->Set_dirty();
  platform::script_answer(ScriptedAnswer::file(dossier_ + "/copie.ato"));
  commande(kCmdEnregistrerCommeSi);
  EXPECT_TRUE(std::filesystem::exists(dossier_ + "/copie.ato"));
  EXPECT_EQ(chemin_du_dessin_courant, dossier_ + "/garde.ato");
  platform::script_answer(ScriptedAnswer::cancel(platform::AnswerKind::file));
  commande(kCmdEnregistrerSous);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_), {}), 1);
}

// A backslash in the typed name would have the file written into a
// subfolder the user never chose; the dialog says so and asks again.
TEST_F(Fichier, SaveAsRefusesANameWithABackslashAndAsksAgain) {
  fenetre->Set_dirty();
  platform::script_answer(ScriptedAnswer::file(dossier_ + "/a\\b.ato"));
  platform::script_answer(ScriptedAnswer::button(IDOK));  // the box that says why
  platform::script_answer(ScriptedAnswer::file(dossier_ + "/ab.ato"));
  commande(kCmdEnregistrerSous);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_FALSE(std::filesystem::exists(dossier_ + "/a"));
  EXPECT_FALSE(std::filesystem::exists(dossier_ + "/a\\b.ato"));
  EXPECT_TRUE(std::filesystem::exists(dossier_ + "/ab.ato"));
  EXPECT_EQ(chemin_du_dessin_courant, dossier_ + "/ab.ato");

  // Cancelled after the refusal: nothing written, the drawing unnamed still.
  chemin_du_dessin_courant.clear();
  fenetre->Set_dirty();
  platform::script_answer(ScriptedAnswer::file(dossier_ + "/c\\d.ato"));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  platform::script_answer(ScriptedAnswer::cancel(platform::AnswerKind::file));
  commande(kCmdEnregistrerSous);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_), {}), 1);
  EXPECT_TRUE(chemin_du_dessin_courant.empty());
  EXPECT_TRUE(fenetre->Is_Dirty);

  // A whole path in the program's Windows spelling names its own file.
  platform::script_answer(ScriptedAnswer::file(platform::to_windows_path(dossier_ + "/w.ato")));
  commande(kCmdEnregistrerSous);
  EXPECT_TRUE(std::filesystem::exists(dossier_ + "/w.ato"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier_), {}), 2);
}

// With "Sauvegarde incrémentielle" on, the versions menu (5099) lists the
// versions Save As and Save made of a name in the dialog's spelling, in the
// folder they were written to, and its item's command reads one of them.
TEST_F(Fichier, TheVersionsMenuListsTheVersionsTheSaveMade) {
  trec_pref.bool_sauvegarde_incrementielle = -1;
  const struct {
    const char* nom;        // as the dialog gives it, under the case's folder
    const char* versions;   // the folder the save keeps them in
    const char* premiere;   // and the first one's name
  } cas[] = {
      {"plan.ato", "plan", "plan#1.ato"},
      {"plan/plan.ato", "plan", "plan#1.ato"},  // written beside its folder
      {"xplan/plan.ato", "xplan/plan", "plan#1.ato"},
      {"carte.v2.ato", "carte", "carte#1.v2.ato"},
      {"plan#2.ato", "plan", "plan#1.ato"},  // a version saved as itself
  };
  int i = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string ici = dossier_ + "/cas" + std::to_string(i++);
    std::filesystem::create_directories(ici);
    fenetre->Set_dirty();
    platform::script_answer(ScriptedAnswer::file(ici + "/" + c.nom));
    commande(kCmdEnregistrerSous);
    fenetre->Set_dirty();
    commande(kCmdEnregistrer);
    const std::string versions = ici + "/" + c.versions + "/";
    ASSERT_TRUE(std::filesystem::exists(versions + c.premiere));
    // The menu the command shows at the cursor.
    HMENU menu = fenetre->Menu_des_versions();
    EXPECT_NE(menu, nullptr) << "no versions found";
    if (menu == nullptr) continue;
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    char premier[256] = {};
    GetMenuStringA(menu, 0, premier, sizeof premier, MF_BYPOSITION);
    EXPECT_EQ(std::string(premier).rfind(std::string(c.premiere) + " - ", 0), 0u) << premier;
    DestroyMenu(menu);
    const auto& liste = *fenetre->Globe_La_liste_des_noms_de_fichiers;
    std::string seconde = c.premiere;
    seconde.replace(seconde.find('1'), 1, "2");
    EXPECT_EQ(platform::to_linux_path(liste[1]->pc_chemin_complet), versions + seconde);
    // Its second item read: the drawing is version 2, named by its own name.
    chemin_du_dessin_courant.clear();
    commande(TDisque_window_base::kPremiereVersion + 1);
    EXPECT_FALSE(chemin_du_dessin_courant.empty());
    EXPECT_EQ(chemin_du_dessin_courant.find('#'), std::string::npos) << chemin_du_dessin_courant;
  }
}

TEST_F(Fichier, PeriodicCopyOfANamedDrawing) {
  EXPECT_EQ(fenetre->Sauvegarde_periodique(), "");  // no name: nothing
  chemin_du_dessin_courant = dossier_ + "/plan.bio";
  fenetre->Set_dirty();
  EXPECT_EQ(fenetre->Sauvegarde_periodique(), dossier_ + "/plan.atp");
  EXPECT_NE(lire(dossier_ + "/plan.atp").find("*EOF"), std::string::npos);  // text form
  EXPECT_TRUE(fenetre->Is_Dirty);  // the copy is no save
  // Timer 2 ends the start-up switch.
  const bool avant = demarrage_en_cours;
  demarrage_en_cours = true;
  TMessage m;
  m.WParam = 2;
  fenetre->WMtimer(m);
  EXPECT_FALSE(demarrage_en_cours);
  demarrage_en_cours = avant;
}

TEST_F(Fichier, KeysGoToTheCurrentToolFirst) {
  std::vector<std::string> j;
  fenetre->window_outils->Set_actif(
      fenetre->window_outils->Ajouter(std::make_unique<Outil_clavier>(&j, std::vector<int>{VK_LEFT})));
  TMessage m;
  m.WParam = 'a';
  fenetre->WMCHAR(m);
  m.WParam = VK_LEFT;  // the tool's
  const TPoint avant = fenetre->wmsg.origine;
  fenetre->WMKeyDown(m);
  EXPECT_EQ(fenetre->wmsg.origine.x, avant.x);
  m.WParam = VK_DELETE;  // not the tool's: the selection goes
  TCalque* c = fenetre->wmsg.col_dessin->calque_actif();
  c->sel_ins_ab(0, 0);
  fenetre->WMKeyDown(m);
  EXPECT_EQ(j, (std::vector<std::string>{"char:97", "sys:" + std::to_string(VK_LEFT), "sys:" + std::to_string(VK_DELETE)}));
  // Without a window the delete command is sent nowhere; the key still
  // reached the window's own handling after the tool refused it.
  EXPECT_EQ(c->count(), 1);
}

}  // namespace
