// The layer commands of the drawing window sent as WM_COMMAND, "Revenir"
// without a revert file, and the two text commands of the selection.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "model/calque.h"
#include "model/col_plan.h"  // Enregistrer_dans_un_fichier
#include "model/elements_remplaces.h"
#include "model/font_ob2.h"  // ligneNode
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/dialogs.h"
#include "foundation/trec_pref.h"
#include "foundation/uregedit.h"  // the recent drawings of "xfile"
#include "view/disque_window_fixture.h"
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/menu_contextuel.h"      // services_du_menu_popup

namespace {

// The name the name box answers, and whether it is confirmed.
std::string nom_repondu;
bool nom_confirme = true;
// Stands in for the name box: a refusal returns false and leaves the caller's buffer as it was, an
// acceptance copies at most longueur - 1 characters, so the last byte stays what the caller put
// there.
bool repondre_un_nom(HWND, char* nom, std::int32_t longueur) {
  if (!nom_confirme) return false;
  std::strncpy(nom, nom_repondu.c_str(), std::size_t(longueur) - 1);
  return true;
}

// Fixture for the layer and text commands: the prompts are answered by the functions of this file
// instead of a dialog, each test sends command ids through commande() and reads the result in
// dessin() and in its undo list.
class Calques : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // The undo preferences are fixed here because the tests count the entries of annuler_liste and
    // read the name of the last one.
    trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
    trec_pref.int_edit_limiter_les_annuler = 24;
    trec_pref.scroll_nb_annuler.Position = 50;
    fenetre->demander_un_nom = repondre_un_nom;
    // A file-level flag that the cancel test leaves false; putting it back here keeps the tests
    // independent of their order.
    nom_confirme = true;
  }
  tcol_plan& dessin() { return *fenetre->wmsg.col_dessin; }
  // Layers "A", "B", "C" holding 2, 1 and 2 squares; a is the active one.
  void trois_calques(std::int32_t actif) {
    // A drawing starts with one layer, so "A" is a renaming and two layers are added.
    dessin().calque(0)->nom = "A";
    dessin().list_calque->Add(new TCalque("B"));
    dessin().list_calque->Add(new TCalque("C"));
    const std::int32_t combien[3] = {2, 1, 2};
    // The first argument tells the squares apart: layer "C" (c = 2) gets 200 and 210, layer "B"
    // the single 100.
    for (std::int32_t c = 0; c < 3; ++c)
      for (std::int32_t i = 0; i < combien[c]; ++i)
        dessin().calque(c)->metalist::insert(document::carre(100 * c + 10 * i, 0, 50));
    dessin().index_actif = actif;
  }
  // Name of the newest undo step, or "" when there is none: at(-1) is thus not reached, and a
  // search in the result fails the test with a message.
  std::string dernier_pas() const {
    const Tannuler_list& a = *fenetre->wmsg.col_dessin->annuler_liste;
    return a.count() == 0 ? "" : a.at(a.count() - 1)->ce_nom_de_l_element_annuler;
  }
};

// File-level because the hook is a plain function without captures; the test that reads the count
// sets it to 0 first.
int popups = 0;
void compter_les_popups() { ++popups; }

// Each command refreshes the layer pop-ups and refills the layer window,
// whose visibility marks follow.
TEST_F(Calques, WireframeSwitchAndTheThreeVisibilityCommands) {
  trois_calques(1);
  popups = 0;
  int remplissages = 0;
  services_du_menu_popup.actualiser_le_popup_des_calques = compter_les_popups;
  // The hook is shared by the whole program and its replacement holds a reference to the local
  // remplissages, so the former one has to be put back before the test returns.
  const auto remplir = fenetre_des_calques.remplir;
  fenetre_des_calques.remplir = [&remplissages] { ++remplissages; };
  // State before and after command 10481 + index: 2 gives 1, while 0 and 1 both give 2, so a
  // hidden layer comes out shown in wireframe.
  struct Cas {
    std::uint8_t avant, apres;
  } cas[] = {{0, 2}, {2, 1}, {1, 2}};
  for (const auto& c : cas) {
    dessin().calque(2)->visible = c.avant;
    commande(10481 + 2);
    EXPECT_EQ(dessin().calque(2)->visible, c.apres) << int(c.avant);
  }
  commande(10481 + 7);  // no such layer: nothing changes
  commande(10480);
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(dessin().calque(i)->visible, 2);
  commande(10582);
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(dessin().calque(i)->visible, 1);
  // Layer 1 is active, so it keeps the 1 that 10582 gave it while its two neighbours go to 0.
  commande(10583);  // "Tous les calques invisibles": the active one stays
  EXPECT_EQ(dessin().calque(0)->visible, 0);
  EXPECT_EQ(dessin().calque(1)->visible, 1);
  EXPECT_EQ(dessin().calque(2)->visible, 0);
  EXPECT_TRUE(fenetre->Is_Dirty);
  services_du_menu_popup.actualiser_le_popup_des_calques = nullptr;
  fenetre_des_calques.remplir = remplir;
  // Seven commands were sent: three in the loop, the one for the absent layer, then 10480, 10582
  // and 10583. The absent layer changes no visibility, yet its command refreshes like the others.
  EXPECT_EQ(popups, 7);
  EXPECT_EQ(remplissages, 7);
}

TEST_F(Calques, ChoosingTheActiveLayerStoresTheIndexUnchecked) {
  trois_calques(0);
  commande(10378 + 2);
  EXPECT_EQ(dessin().index_actif, 2);
  // Index 9 with three layers is stored as it is; calque_actif() then answers null, so code that
  // uses the active layer has to test for it.
  commande(10378 + 9);
  EXPECT_EQ(dessin().index_actif, 9);
  EXPECT_EQ(dessin().calque_actif(), nullptr);
}

TEST_F(Calques, MergeKeepsTheActiveLayersElementsFirstThenTheOthersInOrder) {
  trois_calques(1);
  // Collected before the command, while the layers still exist: B's square, then A's two, then C's
  // two. Comparing pointers below proves that the elements are moved, not copied.
  std::vector<node*> attendu{dessin().calque(1)->at(0)};
  for (std::int32_t c : {0, 2})
    for (std::int32_t i = 0; i < dessin().calque(c)->count(); ++i) attendu.push_back(dessin().calque(c)->at(i));
  // A value other than 1, so that the check after the merge shows the command itself making the
  // layer visible.
  dessin().calque(1)->visible = 2;
  // The windows that list a layer's elements forget each emptied layer, and
  // the panels holding a layer hear the drawing's layers replaced, before
  // the layers are freed.
  std::vector<TCalque*> oublies;
  // The expected order of removal runs from the last index down, passing over the active layer 1.
  const std::vector<TCalque*> a_liberer{dessin().calque(2), dessin().calque(0)};
  const auto avant_suppression = fenetre_des_calques.avant_suppression;
  // The addresses are kept for comparison alone: once the command is over these layers are freed
  // and must not be read.
  fenetre_des_calques.avant_suppression = [&](TCalque* c) { oublies.push_back(c); };
  std::int32_t annonces = 0;
  const std::int32_t ticket = Ecouter_les_elements_remplaces([&](const tcol_plan& d) {
    if (&d == &dessin()) ++annonces;
  });
  commande(9186);
  // Both listeners capture locals by reference, so they are taken off before any ASSERT can leave
  // the test.
  fenetre_des_calques.avant_suppression = avant_suppression;
  Ne_plus_ecouter_les_elements_remplaces(ticket);
  EXPECT_EQ(oublies, a_liberer);
  EXPECT_GE(annonces, 1);
  ASSERT_EQ(dessin().list_calque->Count(), 1);
  // The surviving layer was at index 1; with the others gone it is at 0 and the active index has
  // to follow.
  EXPECT_EQ(dessin().index_actif, 0);
  TCalque* seul = dessin().calque(0);
  EXPECT_EQ(seul->nom, "B");
  EXPECT_EQ(seul->visible, 1);
  ASSERT_EQ(seul->count(), 5);
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(seul->at(i), attendu[std::size_t(i)]) << i;
  EXPECT_NE(dernier_pas().find("Obtenir un seul calque "), std::string::npos) << dernier_pas();
}

TEST_F(Calques, MergingOneLayerRemovesNothingAndStillRecords) {
  dessin().calque(0)->metalist::insert(document::carre(0, 0, 50));
  // The count is relative because only the step added by the command matters, not what the list
  // held before.
  const std::int32_t avant = dessin().annuler_liste->count();
  commande(10357);
  EXPECT_EQ(dessin().list_calque->Count(), 1);
  EXPECT_EQ(dessin().calque(0)->count(), 1);
  EXPECT_EQ(dessin().annuler_liste->count(), avant + 1);
  // Without an active layer nothing happens.
  dessin().index_actif = 4;
  // Index 4 designates nothing in a drawing of one layer, so the command must stop before it
  // records: the total remains avant + 1.
  commande(10357);
  EXPECT_EQ(dessin().annuler_liste->count(), avant + 1);
}

TEST_F(Calques, NewAndRenamedLayersTakeTheNameTypedAndCancelChangesNothing) {
  nom_repondu = "Fond";
  commande(10377);
  ASSERT_EQ(dessin().list_calque->Count(), 2);
  // The new layer becomes the active one, which is why the renaming below reaches layer 1.
  EXPECT_EQ(dessin().index_actif, 1);
  EXPECT_EQ(dessin().calque(1)->nom, "Fond");
  EXPECT_NE(dernier_pas().find("Ajouter un calque"), std::string::npos) << dernier_pas();
  nom_repondu = "Décor";
  commande(10478);
  EXPECT_EQ(dessin().calque(1)->nom, "Décor");

  nom_confirme = false;
  // Taken after the accepted commands, so that a cancelled one which still recorded a step would
  // show as a difference.
  const std::int32_t pas = dessin().annuler_liste->count();
  commande(10377);
  commande(10478);
  EXPECT_EQ(dessin().list_calque->Count(), 2);
  EXPECT_EQ(dessin().calque(1)->nom, "Décor");
  EXPECT_EQ(dessin().annuler_liste->count(), pas);
}

std::vector<std::string> boites;
// Receives the text of each message box in place of a display, so a command that reports an error
// does not wait for a click.
void noter_la_boite(const char* texte, UINT) { boites.emplace_back(texte); }

TEST_F(Calques, RevertWithoutItsFileSaysWhichFileIsMissing) {
  // Another test may have left the file behind; the result is ignored since a file already absent
  // suits as well.
  std::remove(TDisque_window_base::Fichier_revenir().c_str());
  boites.clear();
  platform::set_message_box_sink(&noter_la_boite);
  commande(9438);
  // Removed before the assertions: a failed ASSERT returns at once and would leave the sink in
  // place for the following tests.
  platform::set_message_box_sink(nullptr);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Je ne trouve pas le fichier : '" + TDisque_window_base::Fichier_revenir() + "'.");
}

TEST_F(Calques, RevertAfterNewGivesTheDrawingBack) {
  trec_pref.bool_check_activer_l_option_revenir = -1;
  // Path shapes: the squares of the other tests have no native form.
  dessin().calque(0)->nom = "A";
  dessin().list_calque->Add(new TCalque("B"));
  const std::int32_t combien[2] = {2, 1};
  for (std::int32_t c = 0; c < 2; ++c)
    for (std::int32_t i = 0; i < combien[c]; ++i) {
      auto* f = new Tforme_dessin(100 * c + 10 * i, 0);
      f->elements->insert(new ligneNode(300, 0));
      f->elements->insert(new ligneNode(0, 100));
      // Called once the nodes are in, as the shape is computed from them.
      f->calcul();
      dessin().calque(c)->metalist::insert(f);
    }
  commande(100);  // Nouveau: the drawing goes to the revert file first
  ASSERT_TRUE(FileExists(TDisque_window_base::Fichier_revenir()));
  ASSERT_EQ(dessin().list_calque->Count(), 1);
  ASSERT_EQ(dessin().calque(0)->count(), 0);
  boites.clear();
  platform::set_message_box_sink(&noter_la_boite);
  commande(9438);
  platform::set_message_box_sink(nullptr);
  // No box means that the file was found, unlike in the test of the missing file.
  EXPECT_TRUE(boites.empty());
  ASSERT_EQ(dessin().list_calque->Count(), 2);
  EXPECT_EQ(dessin().calque(0)->count(), 2);
  EXPECT_EQ(dessin().calque(1)->count(), 1);
  EXPECT_EQ(dessin().calque(1)->nom, "B");
}

// An empty drawing comes back with its own layers: their names, the active
// one and their visibility, never a layer named after the revert file.
TEST_F(Calques, RevertAfterNewGivesAnEmptyDrawingItsLayersBack) {
  trec_pref.bool_check_activer_l_option_revenir = -1;
  struct Cas {
    std::vector<std::string> noms;
    std::int32_t actif;
  };
  // One case has a single layer, which is also the hidden one; the other has an active layer in
  // the middle and a name with an accent, which must survive the file.
  for (const Cas& c : {Cas{{"Calque"}, 0}, Cas{{"Fond", "Plan é", "Dessus"}, 1}}) {
    SCOPED_TRACE(c.noms.back());
    fenetre->ReSet_dirty();  // "Revenir" left the drawing before modified
    commande(100);           // from a new drawing, its one layer "Calque"
    dessin().calque(0)->nom = c.noms[0];
    for (std::size_t i = 1; i < c.noms.size(); ++i) dessin().list_calque->Add(new TCalque(c.noms[i]));
    dessin().index_actif = c.actif;
    dessin().calque(std::int32_t(c.noms.size()) - 1)->visible = 0;
    // The drawing counts as unmodified when New replaces it, and it must reach the revert file all
    // the same.
    fenetre->ReSet_dirty();
    commande(100);
    ASSERT_EQ(dessin().list_calque->Count(), 1);
    commande(9438);
    ASSERT_EQ(dessin().list_calque->Count(), std::int32_t(c.noms.size()));
    for (std::size_t i = 0; i < c.noms.size(); ++i) {
      EXPECT_EQ(dessin().calque(std::int32_t(i))->nom, c.noms[i]);
      EXPECT_EQ(dessin().calque(std::int32_t(i))->count(), 0);
      // Only the last layer was hidden: with three layers the expected values are true, true,
      // false, with one layer just false.
      EXPECT_EQ(dessin().calque(std::int32_t(i))->visible != 0, i + 1 < c.noms.size());
    }
    EXPECT_EQ(dessin().index_actif, c.actif);
  }
}

// The recent drawings replace the drawing as New does: the one replaced
// goes to the revert file first (when the option is on), and "Revenir"
// gives it back.
TEST_F(Calques, ARecentDrawingKeepsTheOneItReplacesForRevert) {
  // Adds one path to the first layer; paths are used because these drawings are written to a file,
  // which the squares could not be.
  auto chemin = [](const tcol_plan& plan) {
    auto* f = new Tforme_dessin(0, 0);
    f->elements->insert(new ligneNode(300, 0));
    f->calcul();
    const_cast<tcol_plan&>(plan).calque(0)->metalist::insert(f);
  };
  tcol_plan autre;
  autre.calque(0)->nom = "lu";
  chemin(autre);
  // Two paths named "lu" against one named "avant": the name and the count both tell which drawing
  // is loaded.
  chemin(autre);
  const std::string fichier = TDisque_window_base::Fichier_maintenir() + ".recent.ato";
  TArguments_export_ato a;
  a.nom_de_fichier = fichier;
  ASSERT_TRUE(Enregistrer_dans_un_fichier(autre, fichier, a));
  // Entry "1" of the recent drawings, the one that command 601 opens below.
  RegWritePrivateProfileString("xfile", "1", fichier.c_str());
  // The order matters: the pass with the option on comes last, so its revert file is still there
  // for "Revenir" after the loop.
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option ? "option on" : "option off");
    trec_pref.bool_check_activer_l_option_revenir = option ? -1 : 0;
    // Deleted in each pass, so that the existence test speaks of this pass and not of an earlier
    // one.
    std::remove(TDisque_window_base::Fichier_revenir().c_str());
    // The second pass starts with the "lu" drawing of the first; emptying the layer brings the
    // count back to the one path added below.
    dessin().calque(0)->FreeAll();
    dessin().calque(0)->nom = "avant";
    chemin(dessin());
    fenetre->ReSet_dirty();  // nothing to ask before replacing it
    commande(601);
    ASSERT_EQ(dessin().calque(0)->nom, "lu");
    ASSERT_EQ(dessin().calque(0)->count(), 2);
    EXPECT_EQ(FileExists(TDisque_window_base::Fichier_revenir()), option);
  }
  boites.clear();
  platform::set_message_box_sink(&noter_la_boite);
  commande(9438);
  platform::set_message_box_sink(nullptr);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(dessin().calque(0)->nom, "avant");
  EXPECT_EQ(dessin().calque(0)->count(), 1);
  std::remove(fichier.c_str());
}

// ---- text commands

char typo_nom_recu[32];
// Stands in for the font box. It notes the name it was given, then changes the values through its
// references; italique is inverted rather than set, which shows that the line's own style was
// passed in.
bool typographie(HWND, char* nom, std::int32_t& taille, COLORREF& couleur, bool& gras, bool& italique, bool& souligne,
                 bool& barre) {
  // One byte less than the array: as a zeroed global it keeps its final 0, whatever the length of
  // the name.
  std::strncpy(typo_nom_recu, nom, sizeof typo_nom_recu - 1);
  std::strcpy(nom, "Courier New");
  taille = 40;
  couleur = 0x123456;
  gras = true;
  italique = !italique;
  souligne = false;
  barre = true;
  return true;
}
std::string texte_repondu;
bool texte(HWND, char* t, std::int32_t taille) {
  std::strncpy(t, texte_repondu.c_str(), std::size_t(taille) - 1);
  return true;
}

TEST_F(Calques, TypographyOfATextLineKeepsItsColour) {
  auto* l = new tforme_ligne(100, 200, 1, "abc", "Arial", 12, false, false, true, false, 0x0000FF);
  dessin().calque(0)->metalist::insert(l);
  dessin().calque(0)->select_dernier();
  // Read back from the object instead of repeating the constructor's argument, so the check does
  // not depend on how the colour is stored.
  const std::uint32_t couleur = l->couleur_pinceau;
  fenetre->demander_une_typographie = typographie;
  commande(10172);
  EXPECT_STREQ(typo_nom_recu, "Arial");
  EXPECT_EQ(l->fonte, "Courier New");
  EXPECT_EQ(l->size, 40);
  EXPECT_TRUE(l->bold);
  EXPECT_TRUE(l->italic);
  EXPECT_FALSE(l->souslaligne);
  EXPECT_TRUE(l->stylebarrer);
  // The box answered 0x123456, yet the line's colour must not move.
  EXPECT_EQ(l->couleur_pinceau, couleur);
  EXPECT_NE(dernier_pas().find("La typographie"), std::string::npos) << dernier_pas();
}

TEST_F(Calques, EditingTheTextOfEachTextBearingKind) {
  fenetre->demander_un_texte = texte;
  texte_repondu = "nouveau";
  auto* l = new tforme_ligne(100, 200, 1, "abc", "Arial", 12, false, false, false, false, 0);
  TCalque* c = dessin().calque(0);
  c->metalist::insert(l);
  c->select_dernier();
  commande(764);
  EXPECT_EQ(l->ligne, "nouveau");
  EXPECT_NE(dernier_pas().find("Édition du texte"), std::string::npos) << dernier_pas();

  // A bitmap button without a caption gets the caption size 96.
  auto* b = new Tforme_TBitMap();
  c->metalist::insert(b);
  c->vide_selection();
  // The selection is emptied first, so the command meets the button alone and not the text line
  // chosen above.
  c->ajoute_l_index_i_ssi_il_ny_est_pas(c->count() - 1);
  texte_repondu = "Bouton";
  commande(764);
  EXPECT_EQ(b->text_du_bouton, "Bouton");
  EXPECT_EQ(b->taille_text_du_bouton, 96);
  EXPECT_EQ(b->texture_scale.x, 0);

  // A path is none of the four kinds: nothing happens.
  c->metalist::insert(document::carre(0, 0, 50));
  c->vide_selection();
  c->ajoute_l_index_i_ssi_il_ny_est_pas(c->count() - 1);
  // Noted just before the command: an equal count afterwards shows that a selection without text
  // leaves no undo step.
  const std::int32_t pas = dessin().annuler_liste->count();
  commande(764);
  EXPECT_EQ(dessin().annuler_liste->count(), pas);
}

}  // namespace
