// The typed-variable dialogs driven through their controls: the library
// creates, edits and deletes variables into the document; the edit dialogs
// reach the document's variables of the same name at once; the date dialog
// formats or refuses; the fill-in dialog gives values and deletes them on
// confirmation; the picker adds a blank value; recolouring by a value.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/dialogues_variables.h"
#include "dialogues_attributs_fixture.h"
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"  // fenetres_enfants_creees
#include "framework/wcontrol.h"  // Tradiobutton
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"
#include "platform/win/controls.h"

namespace {

using attributs::DialoguesAttributs;
using platform::ScriptedAnswer;

class DialoguesVariables : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    fenetre_->une_liste_de_variable = std::make_shared<TD_Liste_variable>();
    couleur_indice_courante = 255;
  }
  void TearDown() override {
    Liberer_les_dialogues_variables();
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    DialoguesAttributs::TearDown();
  }
  TD_Liste_variable& bibliotheque() { return *fenetre_->une_liste_de_variable; }
  static void choisir(HWND d, int liste, int i, int code = LBN_SELCHANGE) {
    SendDlgItemMessageA(d, liste, LB_SETCURSEL, WPARAM(i), 0);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(liste, code), LPARAM(GetDlgItem(d, liste)));
  }
  // A variable "Porte" of two indices in the document.
  TD_Var_base* porte() {
    auto* v = new TD_Var_libelle("Porte");
    v->insert(new TD_Indice("Rouge", 0x0000FF));
    v->insert(new TD_Indice("Bleue", 0xFF0000, "c:\\absent\\bleue.bmp"));
    bibliotheque().insert(v);
    return v;
  }
  metalist& valeurs(int i) { return *forme(i).ses_variables; }
};

TEST_F(DialoguesVariables, TheLibraryCreatesEditsAndDeletesIntoTheDocument) {
  TVariableDialog* d = Creer_VariableDialog(fenetre_, &bibliotheque());
  ASSERT_NE(d, nullptr);
  // "Ajouter": OK stays disabled while the name is empty.
  bool ok_vide = true;
  platform::script_answer(ScriptedAnswer::run([&](HWND c) {
    SendMessageA(c, WM_COMMAND, 200, 0);
    ok_vide = IsWindowEnabled(GetDlgItem(c, IDOK)) != FALSE;
    SetDlgItemTextA(c, 100, "Couleur");
    SendMessageA(c, WM_COMMAND, MAKEWPARAM(100, EN_CHANGE), 0);
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  SendMessageA(d->hwindow, WM_COMMAND, 100, 0);
  pomper();
  EXPECT_FALSE(ok_vide);
  ASSERT_EQ(bibliotheque().count(), 1);
  EXPECT_STREQ(bibliotheque().Variable_a(0)->nom, "Couleur");
  EXPECT_EQ(Genre_de_variable(bibliotheque().Variable_a(0)), 0);
  // The new variable opened in its edit dialog; an index added there
  // reaches the document's variable of that name at once.
  ASSERT_NE(EditerVariableLibelerDialog, nullptr);
  HWND e = EditerVariableLibelerDialog->hwindow;
  SetDlgItemTextA(e, 201, "Vert");
  SendMessageA(e, WM_COMMAND, 202, 0);
  ASSERT_EQ(bibliotheque().Variable_a(0)->count(), 1);
  EXPECT_STREQ(bibliotheque().Variable_a(0)->Indice_a(0)->nom, "Vert");
  EXPECT_EQ(bibliotheque().Variable_a(0)->Indice_a(0)->couleur, 255u);
  // Renamed in the dialog and in the document.
  choisir(e, 100, 0);
  SetDlgItemTextA(e, 201, "Vert clair");
  SendMessageA(e, WM_COMMAND, 203, 0);
  EXPECT_STREQ(bibliotheque().Variable_a(0)->Indice_a(0)->nom, "Vert clair");
  // Enter commits the name into the library dialog and the document; the
  // dialog's list finds the variable by its new name, not its old one.
  ASSERT_NE(d->ma_liste_de_variable->Chercher("Couleur"), nullptr);
  SetDlgItemTextA(e, 200, "Teinte");
  SendMessageA(e, WM_COMMAND, IDOK, 0);
  pomper();
  EXPECT_EQ(EditerVariableLibelerDialog, nullptr);
  EXPECT_STREQ(bibliotheque().Variable_a(0)->nom, "Teinte");
  EXPECT_EQ(d->ma_liste_de_variable->Chercher("Teinte"), d->ma_liste_de_variable->Variable_a(0));
  EXPECT_EQ(d->ma_liste_de_variable->Chercher("Couleur"), nullptr);
  EXPECT_EQ(bibliotheque().Variable_a(0)->count(), 1);
  // Deleting asks nothing.
  choisir(d->hwindow, 200, 0);
  SendMessageA(d->hwindow, WM_COMMAND, 102, 0);
  EXPECT_EQ(bibliotheque().count(), 0);
}

TEST_F(DialoguesVariables, TheDateDialogAddsFormattedDatesAndRefusesImpossibleOnes) {
  bibliotheque().insert(new TD_Var_Date("Livraison"));
  TVariableDialog* d = Creer_VariableDialog(fenetre_, &bibliotheque());
  choisir(d->hwindow, 200, 0);
  SendMessageA(d->hwindow, WM_COMMAND, 101, 0);
  ASSERT_NE(EditerVariableDateDialog, nullptr);
  HWND e = EditerVariableDateDialog->hwindow;
  struct Cas {
    const char *jour, *mois, *annee;
    bool refuse;
  };
  for (const Cas& c : {Cas{"5", "3", "2024", false}, Cas{"31", "2", "2024", true}, Cas{"0", "1", "2024", true},
                       Cas{"x", "1", "2024", true}}) {
    SetDlgItemTextA(e, 301, c.jour);
    SetDlgItemTextA(e, 302, c.mois);
    SetDlgItemTextA(e, 303, c.annee);
    if (c.refuse) platform::script_answer(ScriptedAnswer::button(IDOK));  // the error box
    SendMessageA(e, WM_COMMAND, 401, 0);
  }
  TD_Var_base* prive = EditerVariableDateDialog->ma_variable.get();
  ASSERT_EQ(prive->count(), 1) << "only the valid date is added";
  EXPECT_STREQ(prive->Indice_a(0)->nom, "05/03/2024");
  // Selecting it fills the three fields back.
  choisir(e, 100, 0);
  EXPECT_EQ(texte(e, 301), "05");
  EXPECT_EQ(texte(e, 303), "2024");
  // The close box gives the indices to the library dialog's copy.
  SendMessageA(e, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(d->ma_liste_de_variable->Variable_a(0)->count(), 1);
}

TEST_F(DialoguesVariables, TheFillInDialogGivesValuesAndDeletesThemOnConfirmation) {
  porte();
  valeurs(0).insert(new Tvar_nom_qualite_libeler("Porte", " ", 0, " "));
  TRenseignerDialog* d = Creer_RenseignerDialog(fenetre_, &bibliotheque(), &valeurs(0));
  ASSERT_NE(d, nullptr);
  HWND h = d->hwindow;
  choisir(h, 200, 0);
  EXPECT_EQ(SendDlgItemMessageA(h, 100, LB_GETCOUNT, 0, 0), 2) << "the indices of its variable";
  choisir(h, 100, 1);
  auto* v = dynamic_cast<Tvar_nom_qualite*>(valeurs(0).at(0));
  EXPECT_STREQ(v->qualite, "Bleue");
  EXPECT_EQ(v->couleur, 0xFF0000u);
  EXPECT_STREQ(v->nom_de_la_texture, "c:\\absent\\bleue.bmp");
  // The picker adds a blank value of the chosen variable.
  SendMessageA(h, WM_COMMAND, 700, 0);
  ASSERT_NE(Liste_VariableDialog, nullptr);
  choisir(Liste_VariableDialog->hwindow, 200, 0, LBN_DBLCLK);
  pomper();
  ASSERT_EQ(valeurs(0).count(), 2);
  auto* nouvelle = dynamic_cast<Tvar_nom_qualite_libeler*>(valeurs(0).at(1));
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_STREQ(nouvelle->qualite, " ");
  EXPECT_EQ(nouvelle->couleur, 0u);
  // Deleting asks first: No keeps it, Yes removes it.
  choisir(h, 200, 1);
  platform::script_answer(ScriptedAnswer::button(IDNO));
  SendMessageA(h, WM_COMMAND, 701, 0);
  EXPECT_EQ(valeurs(0).count(), 2);
  platform::script_answer(ScriptedAnswer::button(IDYES));
  SendMessageA(h, WM_COMMAND, 701, 0);
  EXPECT_EQ(valeurs(0).count(), 1);
  // The close box forgets the dialog at once.
  SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(RenseignerDialog, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les variables", -1), 0);
}

// A library dialog opened from the fill-in dialog ("Définir des
// variables...") closes without clearing "Afficher les variables": the
// fill-in dialog is still open and is to come back at the next start.
TEST_F(DialoguesVariables, ALibraryOpenedFromTheFillInDialogLeavesItToReopen) {
  porte();
  TRenseignerDialog* d = Creer_RenseignerDialog(fenetre_, &bibliotheque(), &valeurs(0));
  ASSERT_NE(d, nullptr);
  SendMessageA(d->hwindow, WM_COMMAND, 703, 0);
  HWND bibliotheque_ouverte = FindWindowA(nullptr, "Liste des variables");
  ASSERT_NE(bibliotheque_ouverte, nullptr);
  EXPECT_EQ(VariableDialog, nullptr) << "not the single library dialog";
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les variables", -1), 1);
  SendMessageA(bibliotheque_ouverte, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_FALSE(IsWindow(bibliotheque_ouverte));
  EXPECT_EQ(RenseignerDialog, d);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les variables", -1), 1);
  SendMessageA(d->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les variables", -1), 0);
}

// Any command of an edit dialog rebuilds the open fill-in dialog's indices
// list, its value selection kept: the date dialog's own commands too.
TEST_F(DialoguesVariables, EveryCommandOfAnEditDialogRebuildsTheFillInIndices) {
  porte();
  bibliotheque().insert(new TD_Var_Date("Livraison"));
  valeurs(0).insert(new Tvar_nom_qualite_libeler("Porte", " ", 0, " "));
  valeurs(0).insert(new Tvar_nom_qualite_unedate("Livraison", " ", 0, " "));
  TRenseignerDialog* d = Creer_RenseignerDialog(fenetre_, &bibliotheque(), &valeurs(0));
  ASSERT_NE(d, nullptr);
  HWND h = d->hwindow;
  struct Cas {
    int valeur;       // the value selected in the fill-in dialog
    int commande;     // sent to the edit dialog it opens
    int indices;      // the fill-in dialog's indices afterwards
  };
  for (const Cas& c : {Cas{0, 206, 2}, Cas{1, 402, 0}}) {
    SCOPED_TRACE(c.commande);
    choisir(h, 200, c.valeur);
    SendMessageA(h, WM_COMMAND, 800, 0);  // the variable's edit dialog
    TOWnerRozoListDialog* e = c.valeur == 0 ? static_cast<TOWnerRozoListDialog*>(EditerVariableLibelerDialog)
                                            : static_cast<TOWnerRozoListDialog*>(EditerVariableDateDialog);
    ASSERT_NE(e, nullptr);
    SendDlgItemMessageA(h, 100, LB_RESETCONTENT, 0, 0);
    SendDlgItemMessageA(h, 100, LB_ADDSTRING, 0, 0);  // a stale row
    SendMessageA(e->hwindow, WM_COMMAND, c.commande, 0);
    EXPECT_EQ(SendDlgItemMessageA(h, 100, LB_GETCOUNT, 0, 0), c.indices);
    EXPECT_EQ(SendDlgItemMessageA(h, 200, LB_GETCURSEL, 0, 0), c.valeur) << "the value stays selected";
    SendMessageA(e->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

TEST_F(DialoguesVariables, RecolouringFollowsTheOptions) {
  for (int i = 0; i < 3; ++i) {
    forme(i).couleur_pinceau = 0x111111;
    forme(i).brush1.lbColor = 0x222222;
    valeurs(i).insert(new Tvar_nom_qualite("Porte", "Blanche", 0xFFFFFF, ""));
  }
  valeurs(2).atfree(0);
  valeurs(2).insert(new Tvar_nom_qualite("Autre", "Blanche", 0xFFFFFF, ""));
  const Tvar_nom_qualite v("Porte", "Blanche", 0xFFFFFF, "");
  struct Cas {
    const char* nom;
    TRec_colorier_variables r;
    std::uint32_t pinceau0, brosse0;
  };
  TRec_colorier_variables xor_;
  xor_.en_xor = -1;
  TRec_colorier_variables remplir;
  remplir.traits_et_remplissages = 0;
  remplir.les_remplissages = -1;
  for (const Cas& c : {Cas{"pen and fill", TRec_colorier_variables{}, 0xFFFFFF, 0xFFFFFF},
                       Cas{"xor: a white value gives a black pen", xor_, 0, 0xFFFFFF},
                       Cas{"fills only", remplir, 0x111111, 0xFFFFFF}}) {
    forme(0).couleur_pinceau = 0x111111;
    forme(0).brush1.lbColor = 0x222222;
    Colorier_selon_la_valeur(dessin(), v, c.r);
    EXPECT_EQ(forme(0).couleur_pinceau, c.pinceau0) << c.nom;
    EXPECT_EQ(forme(0).brush1.lbColor, c.brosse0) << c.nom;
    EXPECT_EQ(forme(2).couleur_pinceau, 0x111111u) << c.nom << ": another variable's value";
  }
  // Only the selection: an element outside it keeps its colours.
  actif().vide_selection();
  actif().Ajoute_un_index(1);
  forme(0).couleur_pinceau = 0x111111;
  TRec_colorier_variables selection;
  selection.uniquement_la_selection = -1;
  Colorier_selon_la_valeur(dessin(), v, selection);
  EXPECT_EQ(forme(0).couleur_pinceau, 0x111111u);
  EXPECT_EQ(forme(1).couleur_pinceau, 0xFFFFFFu);
}

// A change of selection shows in the open fill-in dialog the values of the
// element selected first.
TEST_F(DialoguesVariables, TheFillInDialogFollowsTheElementSelectedFirst) {
  porte();
  for (int i : {0, 2}) valeurs(i).insert(new Tvar_nom_qualite_libeler("Porte", i == 0 ? "Rouge" : "Bleue", 0, " "));
  actif().vide_selection();
  actif().Ajoute_un_index(1);
  commande(519);
  ASSERT_NE(RenseignerDialog, nullptr);
  actif().vide_selection();
  actif().Ajoute_un_index(2);
  actif().Ajoute_un_index(0);
  const bool enfants = fenetres_enfants_creees;
  fenetres_enfants_creees = true;
  fenetre_->Selection_changer(true, T_afficher, T_Set_dirty);
  fenetres_enfants_creees = enfants;
  EXPECT_EQ(RenseignerDialog->my_liste_de_qualiter, &valeurs(2));
}

TEST_F(DialoguesVariables, TheVariablesCommandOpensTheFillInDialogForASelectedElement) {
  porte();
  actif().vide_selection();
  actif().Ajoute_un_index(1);
  commande(519);
  EXPECT_NE(RenseignerDialog, nullptr) << "a library and a selected element, even without values yet";
  commande(519);
  EXPECT_EQ(RenseignerDialog, nullptr);
}

}  // namespace
