// An undo and redo chain over a drawing with every kind gives back, at
// every step, the text form the drawing had there, byte for byte.
//
// The kept copy "Maintenir.ato", on the window's timer and at closing, is
// the size of the drawing's own file: each element followed by its style
// as a save writes it, not by the whole style an undo step holds (a
// 100,000-shape drawing's copy was many times its file). Reopened, it gives
// back every kind with every style field as the file does.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "disque_window_fixture.h"
#include "foundation/trec_pref.h"
#include "io/elements_fixture.h"
#include "model/deformations.h"         // rotation
#include "model/lecture_ato_state.h"    // kStyle_sans_perte
#include "model/panel_annuler_state.h"  // twpanel_annuler_state_enregistrer
#include "view/numeros_des_commandes.h"  // kCmdAnnuler, kCmdRefaire
#include "platform/system/paths.h"      // to_linux_path, to_windows_path
#include "support/temp_folder.h"
#include "support/child_process.h"  // wait_until
#include "view/disque_window_ouvrir.h"  // Rouvrir_le_dessin_maintenu, Lecture_du_fichier
#include "view/maintien_du_dessin.h"    // Tenir_la_copie_maintenue_a_jour, Copie_maintenue_en_cours

namespace {

std::string lire(const std::string& fichier) {
  std::ifstream f(platform::to_linux_path(fichier), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The layers of a drawing's text form: from the first layer line to the
// timing line after the last layer.
std::string calques(const std::string& ato) {
  const std::size_t debut = ato.find("Layer name=");
  if (debut == std::string::npos) return std::string();
  return ato.substr(debut, ato.rfind("\r\n*EOF") - debut);
}

// Without the two lines each layer of a kept copy adds (the drawing mode
// and the options, which a save's layer lines leave out) and the lines
// of the writing's time and of the layer count after the layers.
std::string sans_les_champs_du_calque(const std::string& texte) {
  std::string r;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find("\r\n", debut);
    fin = fin == std::string::npos ? texte.size() : fin + 2;
    const std::string ligne = texte.substr(debut, fin - debut);
    const bool ajoutee = ligne.rfind("Layer visibility=", 0) == 0 || ligne.rfind("zoptions=", 0) == 0;
    const bool apres = ligne.size() > 1 && ligne[0] == '*' && ligne.rfind("*Selection", 0) != 0 &&
                       ligne.rfind("* Fin", 0) != 0 && ligne != "*\r\n";
    if (!ajoutee && !apres) r += ligne;
    debut = fin;
  }
  return r;
}

class CopieMaintenueDuDessin : public vue::FenetreTest {
 protected:
  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }

  // Every kind and variant, once as built and once with every style field
  // away from its default and a deformation.
  void tout_dessiner() {
    std::int32_t graine = 0;
    for (const bool tout_le_style : {false, true})
      for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
        TForme* f = cas.faire();
        if (tout_le_style) {
          // Seeds below 2,000: the counts they give stay under the
          // readers' 10,000, which a file and an undo step both keep to.
          elements::tout_hors_defaut(*f, graine = (graine + 100) % 2000);
          f->deforme->insert(new rotation(f, 100, 200, 0.5, TRect{0, 0, 500, 500}));
          f->calcul();
        }
        plan().calque(0)->metalist::insert(f);
      }
  }
};

TEST_F(CopieMaintenueDuDessin, IsTheSizeOfTheFileAndGivesBackEveryStyleField) {
  const test_support::TempFolder dossier("copie-maintenue");
  const auto prefs = trec_pref;
  trec_pref.bool_enregistrer_les_images_en_jpeg = 0;  // pictures as pixels in both
  trec_pref.bool_Enregistrer_la_liste_d_annulation = 0;  // the saves hold the drawing alone
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  tout_dessiner();
  const std::string fichier = dossier / "dessin.ato";
  ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(fichier), false, false, false, false));
  const std::string sauve = calques(lire(fichier));
  ASSERT_FALSE(sauve.empty());
  const std::string garde = TDisque_window_base::Fichier_maintenir();

  // On the window's timer, then at closing.
  std::remove(platform::to_linux_path(garde).c_str());
  fenetre->Set_dirty();
  Tenir_la_copie_maintenue_a_jour(*fenetre);
  ASSERT_TRUE(test_support::wait_until([] { return !Copie_maintenue_en_cours(); },
                                       [&] { Tenir_la_copie_maintenue_a_jour(*fenetre); }));
  const std::string par_le_minuteur = lire(garde);
  fenetre->Set_dirty();
  std::remove(platform::to_linux_path(garde).c_str());
  ASSERT_TRUE(fenetre->Canclose());
  const std::string a_la_fermeture = lire(garde);

  for (const std::string* copie : {&par_le_minuteur, &a_la_fermeture}) {
    SCOPED_TRACE(copie == &par_le_minuteur ? "minuteur" : "fermeture");
    ASSERT_FALSE(copie->empty());
    EXPECT_EQ(copie->find(kStyle_sans_perte), std::string::npos);
    // The same element blocks and style lines as the save, byte for byte;
    // the copy adds two lines a layer.
    EXPECT_EQ(sans_les_champs_du_calque(calques(*copie)), sans_les_champs_du_calque(sauve));
    EXPECT_LE(calques(*copie).size(), sauve.size() + 64);
  }

  // Reopened at the next start: the drawing the file gives back, opened
  // (a style state no save gives back, such as every light mode on at
  // once or a count past what the readers take, comes back as from the
  // file).
  auto rouvert = [&](const std::string& nom) {
    const std::string chemin = dossier / nom;
    EXPECT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(chemin), false, false, false, false));
    return sans_les_champs_du_calque(calques(lire(chemin)));
  };
  plan().calque(0)->DeleteAll();
  ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, garde));
  const std::string de_la_copie = rouvert("copie-rouverte.ato");
  plan().calque(0)->DeleteAll();
  ASSERT_TRUE(Lecture_du_fichier(*fenetre, fichier, Tsans_ajouter_aux_xfile, false));
  EXPECT_EQ(de_la_copie, rouvert("fichier-rouvert.ato"));
  trec_pref = prefs;
}

// A named drawing whose layers hold no element: the timer's copy writes
// its layers as the save does, and reopened it has them back, not one
// layer named after the copy.
TEST_F(CopieMaintenueDuDessin, AnEmptyDrawingsCopyKeepsItsLayers) {
  const test_support::TempFolder dossier("copie-maintenue-vide");
  const auto prefs = trec_pref;
  trec_pref.bool_Enregistrer_la_liste_d_annulation = 0;
  trec_pref.bool_check_Maintenir_les_donner_dessiner = -1;
  plan().calque(0)->nom = "Fond";
  plan().list_calque->Add(new TCalque("Dessus"));
  plan().calque(1)->visible = 0;
  plan().index_actif = 1;
  const std::string fichier = dossier / "vide.ato";
  ASSERT_TRUE(fenetre->Sauvegarder_en_ATO(platform::to_windows_path(fichier), false, false, false, false));
  const std::string sauve = calques(lire(fichier));
  ASSERT_NE(sauve.find("Layer name=\"Dessus\" "), std::string::npos);
  ASSERT_TRUE(Lecture_du_fichier(*fenetre, fichier, Tsans_ajouter_aux_xfile, false));  // named now
  const std::string garde = TDisque_window_base::Fichier_maintenir();
  std::remove(platform::to_linux_path(garde).c_str());
  fenetre->Set_dirty();
  Tenir_la_copie_maintenue_a_jour(*fenetre);
  ASSERT_TRUE(test_support::wait_until([] { return !Copie_maintenue_en_cours(); },
                                       [&] { Tenir_la_copie_maintenue_a_jour(*fenetre); }));
  EXPECT_EQ(sans_les_champs_du_calque(calques(lire(garde))), sans_les_champs_du_calque(sauve));

  plan().calque(0)->nom = "autre";
  ASSERT_TRUE(Rouvrir_le_dessin_maintenu(*fenetre, garde));
  ASSERT_EQ(plan().compte_tout_les_plans(), 2);
  EXPECT_EQ(plan().calque(0)->nom, "Fond");
  EXPECT_EQ(plan().calque(1)->nom, "Dessus");
  EXPECT_EQ(plan().calque(1)->visible, 0);
  EXPECT_EQ(plan().index_actif, 1);
  trec_pref = prefs;
}

// Each step as a command records it (the change, then the step), then Ctrl
// Z back to the first and Ctrl Y to the last: every state's text is the
// one recorded there.
TEST_F(CopieMaintenueDuDessin, UndoAndRedoGiveBackEveryStepsTextOverEveryKind) {
  const auto prefs = trec_pref;
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 100;
  trec_pref.scroll_nb_annuler.Position = 100;
  twpanel_annuler_state_enregistrer = true;
  plan().annuler_liste = std::make_unique<Tannuler_list>();
  // The kinds whose frame alternates from one computation to the next are
  // compared without it (elements_fixture.h).
  bool instable = false;
  for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) instable |= cas.cadre_instable;
  auto texte = [&] {
    TMemoryStream f;
    bool erreur = false;
    ecriture_binaire = false;
    plan().Export_ato(&f, TArguments_export_ato{}, erreur);
    ecriture_binaire = true;
    EXPECT_FALSE(erreur);
    const std::string t = calques(document::contenu(f));
    return instable ? elements::sans_cadre(t) : t;
  };
  std::vector<std::string> etats;
  auto pas = [&](const char* nom) {
    plan().Annul_String(nom);
    etats.push_back(texte());
  };
  pas("vide");
  tout_dessiner();
  pas("toutes les sortes");
  plan().calque(0)->tout_selectionner();
  plan().Deplace_tout(700, -300);
  pas("deplacer");
  plan().list_calque->Add(new TCalque("Second"));
  plan().calque(1)->visible = 2;
  plan().calque(1)->metalist::insert(elements::toutes_les_sortes().front().faire());
  pas("calque");
  plan().calque(0)->vide_selection();
  for (std::int32_t i = 0; i < plan().calque(0)->count(); i += 3)
    if (auto* f = dynamic_cast<TForme*>(plan().calque(0)->at(i))) f->couleur_pinceau ^= 0x00FF00;
  pas("couleurs");
  ASSERT_EQ(plan().annuler_liste->count(), std::int32_t(etats.size()));
  for (std::size_t k = 1; k < etats.size(); ++k) ASSERT_NE(etats[k], etats[k - 1]) << k;
  for (std::int32_t k = std::int32_t(etats.size()) - 2; k >= 0; --k) {
    commande(kCmdAnnuler);
    ASSERT_EQ(plan().annuler_liste->current_position, k);
    EXPECT_EQ(texte(), etats[std::size_t(k)]) << "annuler vers " << k;
  }
  for (std::size_t k = 1; k < etats.size(); ++k) {
    commande(kCmdRefaire);
    ASSERT_EQ(plan().annuler_liste->current_position, std::int32_t(k));
    EXPECT_EQ(texte(), etats[k]) << "refaire vers " << k;
  }
  trec_pref = prefs;
}

}  // namespace
