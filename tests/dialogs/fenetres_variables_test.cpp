// The windows that show the elements' values: the properties window (its
// index menus, a new index named on the spot), the variables table (its
// swatch menus, its HTML page, the table inserted into the drawing).

#include <gtest/gtest.h>

#include <algorithm>  // min_element
#include <climits>    // INT32_MAX
#include <filesystem>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "dialogs/dialogues_variables.h"
#include "dialogs/fenetre_proprietes.h"
#include "dialogs/plan_window.h"
#include "dialogs/tableau_variables.h"
#include "dialogues_attributs_fixture.h"
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"
#include "model/tforme_dessin.h"  // Tforme_dessin
#include "model/wformes2.h"  // tforme_groupe
#include "foundation/trec_pref.h"  // the menu preferences
#include "foundation/uregedit.h"
#include "platform/gdi/gdi.h"  // GetObject
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA, register_bitmap_painter
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/temp_folder.h"

namespace {

using attributs::DialoguesAttributs;
using platform::ScriptedAnswer;

class FenetresVariables : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    fenetre_->une_liste_de_variable = std::make_shared<TD_Liste_variable>();
    auto* v = new TD_Var_libelle("Porte");
    v->insert(new TD_Indice("Rouge", 0x0000FF));
    v->insert(new TD_Indice("Bleue", 0xFF0000));
    bibliotheque().insert(v);
    bibliotheque().insert(new TD_Var_numerique("Largeur"));
    copier_texte_court(forme(0).name, TAILLE_NOM_FORME, "Entrée");
    copier_texte_court(forme(1).name, TAILLE_NOM_FORME, "Cuisine");
    forme(2).name[0] = '\0';
    forme(0).ses_variables->insert(new Tvar_nom_qualite_libeler("Porte", "Rouge", 0x0000FF, "c:\\a.bmp"));
    forme(0).ses_variables->insert(new Tvar_nom_qualite_numeric("Largeur", "90", 0, ""));
    forme(1).ses_variables->insert(new Tvar_nom_qualite_libeler("Porte", "Bleue", 0xFF0000, ""));
    actif().vide_selection();
    actif().Ajoute_un_index(0);
  }
  void TearDown() override {
    if (un_ecran_de_propriete != nullptr) commande(kCmdProprietes);
    if (un_tableau_variable != nullptr) commande(kCmdTableauDesVariables);
    Liberer_les_dialogues_variables();
    for (const std::string& echec : platform::modal_failures()) ADD_FAILURE() << "unanswered: " << echec;
    platform::clear_modal_failures();
    DialoguesAttributs::TearDown();
  }
  TD_Liste_variable& bibliotheque() { return *fenetre_->une_liste_de_variable; }
  Tvar_nom_qualite* valeur(int f, int i) { return dynamic_cast<Tvar_nom_qualite*>(forme(f).ses_variables->at(i)); }
  static void cliquer(HWND w, UINT message, int x, int y) { SendMessageA(w, message, 0, MAKELPARAM(x, y)); }
};

TEST_F(FenetresVariables, ThePropertiesWindowChangesAValueFromItsVariablesIndices) {
  commande(kCmdProprietes);
  ASSERT_NE(un_ecran_de_propriete, nullptr);
  HWND w = un_ecran_de_propriete->hwindow;
  std::int32_t y = 0;
  while (un_ecran_de_propriete->Rangee(y) != 0) ++y;  // the first row
  // Left click: the indices of "Porte"; the second one chosen.
  platform::script_answer(ScriptedAnswer::menu(1001));
  cliquer(w, WM_LBUTTONDOWN, 60, y + 2);
  EXPECT_STREQ(valeur(0, 0)->qualite, "Bleue");
  EXPECT_EQ(valeur(0, 0)->couleur, 0xFF0000u);
  EXPECT_STREQ(valeur(0, 0)->nom_de_la_texture, "c:\\a.bmp") << "the picture path stays";
  // Right click on "Largeur", a variable without index: a menu of "Ajouter
  // un indice..." alone, then the name typed; colour 0, value colour kept.
  std::int32_t y2 = y;
  while (un_ecran_de_propriete->Rangee(y2) != 1) ++y2;
  valeur(0, 1)->couleur = 0x00FF00;
  platform::script_answer(ScriptedAnswer::menu(100));
  platform::script_answer(ScriptedAnswer::run([](HWND d) { SetDlgItemTextA(d, 101, "120"); }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  cliquer(w, WM_RBUTTONDOWN, 60, y2 + 2);
  TD_Var_base* largeur = bibliotheque().Chercher("Largeur");
  ASSERT_EQ(largeur->count(), 1);
  EXPECT_STREQ(largeur->Indice_a(0)->nom, "120");
  EXPECT_EQ(largeur->Indice_a(0)->couleur, 0u);
  EXPECT_STREQ(valeur(0, 1)->qualite, "120");
  EXPECT_EQ(valeur(0, 1)->couleur, 0x00FF00u);
  // A click under the last row does nothing; the command closes it.
  cliquer(w, WM_LBUTTONDOWN, 60, 190);
  commande(kCmdProprietes);
  EXPECT_EQ(un_ecran_de_propriete, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher les propriétés", -1), 0);
}

// The properties window keeps the place the user leaves it at, not the
// desktop's place of its minimised state.
TEST_F(FenetresVariables, AMinimisedPropertiesWindowKeepsItsPlace) {
  commande(kCmdProprietes);
  ASSERT_NE(un_ecran_de_propriete, nullptr);
  HWND w = un_ecran_de_propriete->hwindow;
  RECT r{};
  GetWindowRect(w, &r);
  MoveWindow(w, 123, 77, r.right - r.left, r.bottom - r.top, TRUE);
  pomper();
  ASSERT_EQ(RegGetPrivateProfileInt("Position", "corva_property_x", -1), 123);
  ShowWindow(w, SW_MINIMIZE);
  pomper();
  ASSERT_TRUE(IsIconic(w));
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "corva_property_x", -1), 123);
  EXPECT_EQ(RegGetPrivateProfileInt("Position", "corva_property_y", -1), 77);
  ShowWindow(w, SW_RESTORE);
  pomper();
}

TEST_F(FenetresVariables, TheTableSwatchMenusChangeAddAndRemoveValues) {
  commande(kCmdTableauDesVariables);
  ASSERT_NE(un_tableau_variable, nullptr);
  HWND w = un_tableau_variable->hwindow;
  auto pastille = [](int rangee, int colonne) { return std::pair<int, int>{160 * (colonne + 1) + 145, 20 * (rangee + 1) + 8}; };
  // The swatch of a value: its indices, the second one chosen.
  auto [x, y] = pastille(0, 0);
  platform::script_answer(ScriptedAnswer::menu(101));
  cliquer(w, WM_LBUTTONDOWN, x, y);
  EXPECT_STREQ(valeur(0, 0)->qualite, "Bleue");
  EXPECT_STREQ(valeur(0, 0)->nom_de_la_texture, "c:\\a.bmp");
  // "Supprimer l'indice".
  platform::script_answer(ScriptedAnswer::menu(45));
  cliquer(w, WM_LBUTTONDOWN, x, y);
  EXPECT_EQ(forme(0).ses_variables->count(), 1);
  // The swatch of a cell without value: a new value of the variable's kind.
  std::tie(x, y) = pastille(2, 0);
  platform::script_answer(ScriptedAnswer::menu(400));
  cliquer(w, WM_LBUTTONDOWN, x, y);
  ASSERT_EQ(forme(2).ses_variables->count(), 1);
  auto* ajoutee = dynamic_cast<Tvar_nom_qualite_libeler*>(forme(2).ses_variables->at(0));
  ASSERT_NE(ajoutee, nullptr);
  EXPECT_STREQ(ajoutee->qualite, "Rouge");
  // Renaming keeps at most 32 characters.
  platform::script_answer(ScriptedAnswer::run([](HWND d) {
    SetDlgItemTextA(d, 101, "Une pièce dont le nom est bien trop long");
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  cliquer(w, WM_RBUTTONDOWN, 20, 20 * 2 + 10);
  EXPECT_EQ(std::string(forme(1).name), std::string("Une pièce dont le nom est bien trop long").substr(0, 32));
}

// A click on a name selects that element alone in its own layer, makes
// that layer the active one, and leaves the other layers' selections.
TEST_F(FenetresVariables, ANameClickSelectsTheElementAloneInItsLayerOnly) {
  tcol_plan& plan = *fenetre_->wmsg.col_dessin;
  TCalque* premier = plan.calque_actif();
  auto* second = new TCalque("Second");
  plan.list_calque->Add(second);
  second->metalist::insert(document::carre(1000, 5000, 2000));
  second->metalist::insert(document::carre(4000, 5000, 2000));
  second->Ajoute_un_index(1);
  plan.index_actif = plan.list_calque->Count() - 1;  // the second layer active
  commande(kCmdTableauDesVariables);
  ASSERT_NE(un_tableau_variable, nullptr);
  // Row 1 is the first layer's "Cuisine".
  cliquer(un_tableau_variable->hwindow, WM_LBUTTONDOWN, 40, 20 * 2 + 8);
  EXPECT_EQ(plan.calque_actif(), premier);
  EXPECT_EQ(premier->count_sel(), 1);
  EXPECT_EQ(premier->last_selection(), premier->forme(1));
  EXPECT_EQ(second->count_sel(), 1) << "the other layer keeps its selection";
}

TEST_F(FenetresVariables, TheHtmlPageIsValidAndLeavesOutUnnamedElements) {
  REQUIRE_TOOL("tidy");
  test_support::TempFolder dossier("tableau-variables");
  copier_texte_court(forme(1).name, TAILLE_NOM_FORME, "<b>Cuisine & co</b>");
  const std::string page = Tableau_des_variables_html(dessin(), bibliotheque(), true, "c:\\dessins\\plan.ato");
  const std::string nom = dossier / "tableau.htm";
  std::ofstream(nom, std::ios::binary) << page;
  std::string sortie;
  EXPECT_LT(test_support::lancer({"tidy", "-errors", "-q", nom}, &sortie), 2) << sortie << page;
  EXPECT_NE(page.find("<tr><td>Entr\xE9" "e</td><td>Rouge</td><td>90</td></tr>\r\n"), std::string::npos) << page;
  EXPECT_NE(page.find("&lt;b&gt;Cuisine &amp; co&lt;/b&gt;"), std::string::npos);
  // The layer's row: one empty cell per value of its richest element.
  EXPECT_NE(page.find("<td></td><td></td></tr>"), std::string::npos);
  // Three elements, the third unnamed: two element rows.
  std::size_t lignes = 0;
  for (std::size_t p = page.find("<tr><td>"); p != std::string::npos; p = page.find("<tr><td>", p + 1)) ++lignes;
  EXPECT_EQ(lignes, 2u);
  // An empty library: no empty cell in the layer's row.
  TD_Liste_variable vide;
  EXPECT_EQ(Tableau_des_variables_html(dessin(), vide, true, "x").find("<td></td>"), std::string::npos);
}

// A page that cannot be written is said with its file (8363) and offered
// to no program.
TEST_F(FenetresVariables, AnHtmlPageThatCannotBeWrittenIsSaid) {
  commande(kCmdTableauDesVariables);
  ASSERT_NE(un_tableau_variable, nullptr);
  test_support::TempFolder dossier("tableau-variables");
  const std::string nom = dossier / "absent/tableau.htm";
  if (dessin().compte_tout_les_plans() != 1) platform::script_answer(ScriptedAnswer::button(IDYES));
  platform::script_answer(ScriptedAnswer::file(nom));
  platform::script_answer(ScriptedAnswer::button(IDOK));  // the failure said
  SendMessageA(un_tableau_variable->hwindow, WM_COMMAND, 41, 0);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_FALSE(std::filesystem::exists(nom));
}

TEST_F(FenetresVariables, TheTableIsInsertedAsOneGroupWithOneUndoStep) {
  valeur(1, 0)->couleur = 0xFFFFFF;  // white: written in black
  commande(kCmdTableauDesVariables);
  ASSERT_NE(un_tableau_variable, nullptr);
  const std::int32_t avant = actif().count(), pas = etapes();
  platform::FontAnswer police;
  police.point_size_tenths = 120;
  platform::script_answer(ScriptedAnswer::font_pick(police));
  SendMessageA(un_tableau_variable->hwindow, WM_COMMAND, 50, 0);
  ASSERT_EQ(actif().count(), avant + 1);
  auto* g = dynamic_cast<tforme_groupe*>(actif().forme(actif().count() - 1));
  ASSERT_NE(g, nullptr);
  EXPECT_STREQ(g->name, "Le Tableau");
  EXPECT_GT(etapes(), pas);
  const std::string etape = derniere_etape();
  EXPECT_EQ(etape.substr(etape.size() - std::string("Insérer le tableau").size()), "Insérer le tableau") << etape;
}

// A library without variables gives a one-column table: the window stays
// wide enough for its caption and the caption's buttons.
TEST_F(FenetresVariables, ANarrowTableKeepsItsCaptionReadable) {
  bibliotheque().DeleteAll();
  commande(kCmdTableauDesVariables);
  ASSERT_NE(un_tableau_variable, nullptr);
  RECT r{};
  GetWindowRect(un_tableau_variable->hwindow, &r);
  EXPECT_EQ(r.right - r.left, 280);
  EXPECT_GE(r.bottom - r.top, 100);
}

// The name column's line stands at the name column's width x 1.05 rounded
// halves to even: a width of 2810 gives 2950.5, so 2950 (and 2830, 2972).
TEST_F(FenetresVariables, TheNameColumnLineRoundsHalvesToEven) {
  commande(kCmdTableauDesVariables);
  ASSERT_NE(un_tableau_variable, nullptr);
  bool vu = false;
  for (int k = 0; k < 120 && !vu; ++k) {
    copier_texte_court(forme(0).name, TAILLE_NOM_FORME, "E" + std::string(std::size_t(k % 30), k < 30 ? 'i' : k < 60 ? 'l' : k < 90 ? 'm' : 'W'));
    const std::int32_t avant = actif().count();
    platform::FontAnswer police;
    police.point_size_tenths = 100;  // size 10: a margin of 120 twips
    platform::script_answer(ScriptedAnswer::font_pick(police));
    SendMessageA(un_tableau_variable->hwindow, WM_COMMAND, 50, 0);
    ASSERT_EQ(actif().count(), avant + 1);
    auto* g = dynamic_cast<tforme_groupe*>(actif().forme(actif().count() - 1));
    ASSERT_NE(g, nullptr);
    // The values start at the name column's width; the vertical lines.
    std::int32_t W0 = INT32_MAX;
    std::vector<std::int32_t> verticales;
    for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) {
      TForme* m = g->membre(i);
      if (m == nullptr) continue;
      if (dynamic_cast<Tforme_dessin*>(m) != nullptr) {
        // A vertical line's frame is its x, widened by the pen on each side.
        const std::int32_t milieu = (m->rect.left + m->rect.right) / 2;
        if (m->rect.right - m->rect.left < 20 && milieu > 0) verticales.push_back(milieu);
      } else if (m->rect.left > 0) {
        W0 = std::min(W0, m->rect.left);
      }
    }
    ASSERT_NE(W0, INT32_MAX);
    actif().atfree(actif().count() - 1);
    // A width whose x 1.05 is an exact half with an even whole part below.
    const std::int32_t bas = W0 * 105 / 100;
    if (W0 % 20 != 10 || bas % 2 != 0) continue;
    vu = true;
    ASSERT_FALSE(verticales.empty());
    EXPECT_EQ(*std::min_element(verticales.begin(), verticales.end()), bas) << W0;
  }
  EXPECT_TRUE(vu) << "no name gave such a width";
}

// The table's "Le Tableau..." item keeps its picture while the window is
// open, on an ordinary screen as on a large one.
TEST_F(FenetresVariables, TheTableMenuKeepsItsPicture) {
  if (HBITMAP image = LoadBitmapA(nullptr, MAKEINTRESOURCEA(11029))) DeleteObject(image);
  else platform::register_bitmap_painter("#11029", [] { return CreateBitmap(16, 16, 1, 32, nullptr); });
  const auto pref = trec_pref;
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  for (const LongBool grand : {LongBool(0), LongBool(-1)}) {
    SCOPED_TRACE(grand ? "large screen" : "ordinary screen");
    trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand;
    commande(kCmdTableauDesVariables);
    ASSERT_NE(un_tableau_variable, nullptr);
    HBITMAP a = nullptr, b = nullptr;
    ASSERT_TRUE(GetMenuItemBitmaps(GetMenu(un_tableau_variable->hwindow), 50, MF_BYCOMMAND, &a, &b));
    ASSERT_NE(b, nullptr);
    BITMAP info{};
    EXPECT_NE(GetObject(b, sizeof info, &info), 0) << "a live picture";
    commande(kCmdTableauDesVariables);
    ASSERT_EQ(un_tableau_variable, nullptr);
  }
  trec_pref = pref;
}

// The layer window, the properties window and the variables dialogs write
// 1 under their key while open; the next start-up sends their command again,
// once, and leaves a window that is already open as it is.
TEST_F(FenetresVariables, WindowsLeftOpenAtTheLastExitReopenAtStart) {
  struct Cas {
    std::int32_t commande;
    const char* cle;
    std::function<bool()> ouvert;
  };
  const Cas cas[] = {
      {513, "Calque visible", [] { return PlanWindow != nullptr; }},
      {kCmdProprietes, "Afficher les propriétés", [] { return un_ecran_de_propriete != nullptr; }},
      {519, "Afficher les variables", [] { return RenseignerDialog != nullptr || VariableDialog != nullptr; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cle);
    fenetre_->Ouverture_des_fenetres_popup();
    pomper();
    EXPECT_FALSE(c.ouvert()) << "never opened: stays closed";
    commande(c.commande);
    pomper();
    ASSERT_TRUE(c.ouvert());
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, -1), 1);
    fenetre_->Ouverture_des_fenetres_popup();
    pomper();
    EXPECT_TRUE(c.ouvert()) << "already open: not toggled shut";
    commande(c.commande);
    pomper();
    ASSERT_FALSE(c.ouvert());
    // The program ended with it open (the key still 1): the start reopens it.
    RegWritePrivateProfileInt("Attributs", c.cle, 1);
    fenetre_->Ouverture_des_fenetres_popup();
    pomper();
    EXPECT_TRUE(c.ouvert());
    commande(c.commande);
    pomper();
    RegWritePrivateProfileInt("Attributs", c.cle, 0);
  }
}

}  // namespace
