// Undo and redo take over the elements the step holds as they are on
// screen instead of reading them again: after every undo and redo of a run
// of edits of every kind, the drawing is the very one the step read whole
// gives (as a save writes it and as an undo step holds it).

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "disque_window_fixture.h"
#include "io/elements_fixture.h"
#include "io/imporato.h"  // lire_les_pas_en_gardant_les_elements
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/lecture_ato_state.h"  // cotation_de_reference_trouvee
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // tforme_groupe
#include "platform/vcl/streams.h"
#include "support/temp_folder.h"
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier
#include "view/numeros_des_commandes.h"  // kCmdAnnuler, kCmdRefaire, kCmdDupliquer

namespace {

std::string texte(TMemoryStream& s) { return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size())); }

// The lines around the first byte where two drawings differ (the whole
// texts are too long for a message).
std::string premiere_difference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t debut = a.rfind('\n', i > 200 ? i - 200 : 0);
  const std::size_t depuis = debut == std::string::npos ? 0 : debut;
  return "\n<<< " + a.substr(depuis, 400) + "\n>>> " + b.substr(depuis, 400);
}

class AnnulerEnGardant : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    elements::polices();
    garder_avant_ = lire_les_pas_en_gardant_les_elements;
  }
  void TearDown() override {
    lire_les_pas_en_gardant_les_elements = garder_avant_;
    FenetreTest::TearDown();
  }

  tcol_plan& plan() { return *fenetre->wmsg.col_dessin; }

  // Every kind over two layers, a reference dimension among them, a few
  // elements selected, saved as the user's file.
  std::string fichier_de_depart() {
    tcol_plan d;
    TCalque* c0 = d.Get_calque_actif();
    d.index_actif = 1;
    TCalque* c1 = d.Get_calque_actif();
    d.index_actif = 0;
    std::int32_t k = 0;
    for (const elements::Tcas& cas : elements::toutes_les_sortes_et_variantes()) {
      TForme* f = cas.faire();
      (k++ % 2 == 0 ? c0 : c1)->metalist::insert(f);
    }
    for (int i = 0; i < 12; ++i) c0->metalist::insert(elements::chemin("serie", 100 * i, 200, 300 + i, 40));
    auto* reference = elements::chemin_cote();
    reference->cotation.check_cet_element_de_reference = -1;
    c1->metalist::insert(reference);
    c0->sel_ins_ab(2, 4);
    TMemoryStream f;
    bool erreur = false;
    d.Export_ato(&f, TArguments_export_ato{}, erreur);
    EXPECT_FALSE(erreur);
    const std::string chemin = dossier_ / "depart.ato";
    std::ofstream(chemin, std::ios::binary) << texte(f);
    return chemin;
  }

  // What the drawing on screen is: as a save writes it, as an undo step
  // holds it, and the reader-side state beside it.
  std::string etat() {
    // Both forms of a save: the binary one holds fields the text form
    // writes only in some cases (a fade's pause).
    TMemoryStream binaire, f, p;
    bool erreur = false;
    const bool avant = ecriture_binaire;
    ecriture_binaire = true;
    plan().Export_ato(&binaire, TArguments_export_ato{}, erreur);
    ecriture_binaire = false;
    plan().Export_ato(&f, TArguments_export_ato{}, erreur);
    ecriture_binaire = avant;
    plan().Ecrire_un_pas_d_annulation(&p, erreur, nullptr);
    EXPECT_FALSE(erreur);
    return texte(binaire) + "\n--- texte ---\n" + texte(f) + "\n--- pas ---\n" + texte(p) + "\nactif=" + std::to_string(plan().index_actif) +
           " reference=" + std::to_string(cotation_de_reference_trouvee);
  }

  // The drawing as an undo step written alone holds it (its own table of
  // pieces, no step before it).
  std::string pas_a_neuf() {
    TMemoryStream p;
    bool erreur = false;
    plan().Ecrire_un_pas_d_annulation(&p, erreur, nullptr);
    EXPECT_FALSE(erreur);
    return texte(p);
  }

  Tforme_dessin* chemin(std::int32_t calque, std::int32_t rang) {
    TCalque* c = plan().calque(calque);
    for (std::int32_t k = 0; k < c->count(); ++k)
      if (auto* f = dynamic_cast<Tforme_dessin*>(c->at(k)); f != nullptr && rang-- == 0) return f;
    ADD_FAILURE() << "no path " << rang << " in layer " << calque;
    return nullptr;
  }

  // The edits, each recorded as a command records it (the change, then
  // the step), undone to the start and redone to the end through the
  // commands, then undone twice and edited again: the drawing after each.
  std::vector<std::string> parcours(const std::string& depart, bool garder) {
    lire_les_pas_en_gardant_les_elements = garder;
    Ouvrir_ce_fichier(*fenetre, depart);
    plan().annuler_liste->FreeAll();
    plan().Annul_Action_avec_une_chaine("ouvert", TK_Pas_d_indication_du_temps);
    const std::vector<std::function<void()>> modifications = {
        [&] { chemin(0, 0)->couleur_pinceau ^= 0x00FF00; },
        [&] { chemin(1, 1)->deplace(250, -120); },
        [&] {
          plan().calque(0)->vide_selection();
          plan().calque(0)->atfree(3);
        },
        [&] { plan().calque(0)->atinsert(1, elements::chemin("insere", 40, 50)); },
        [&] {
          // A copy beside its original: two elements of the same bytes.
          plan().calque(0)->metalist::insert(chemin(0, 2)->Clone());
        },
        [&] {
          // Two paths grouped: the layer's later elements move up.
          TCalque* c = plan().calque(0);
          c->vide_selection();
          std::vector<TForme*> membres;
          for (int i = 0; i < 2; ++i) {
            Tforme_dessin* f = chemin(0, 4);
            c->list->Extract(f);
            membres.push_back(f);
          }
          c->atinsert(0, elements::remplir(new tforme_groupe(0, 0, 0, 0), membres, "Paire"));
        },
        [&] { plan().calque(1)->sel_ins_ab(0, 1); },
        [&] { plan().calque(1)->visible = 2; },
        [&] {
          // The reference dimension no longer one.
          TCalque* c = plan().calque(1);
          for (std::int32_t k = 0; k < c->count(); ++k)
            if (auto* f = dynamic_cast<Tforme_dessin*>(c->at(k)); f && f->cotation.check_cet_element_de_reference)
              f->cotation.check_cet_element_de_reference = 0;
        },
        [&] {
          // A new layer, active, taking an element of the first.
          TCalque* c0 = plan().calque(0);
          c0->vide_selection();
          Tforme_dessin* f = chemin(0, 5);
          c0->list->Extract(f);
          plan().index_actif = plan().compte_tout_les_plans();
          plan().Get_calque_actif()->metalist::insert(f);
        },
        [&] { chemin(0, 6)->epaisseur += 15; },
    };
    for (std::size_t i = 0; i < modifications.size(); ++i) {
      modifications[i]();
      plan().Annul_Action_avec_une_chaine("modification " + std::to_string(i), TK_Pas_d_indication_du_temps);
      // The step recorded (its pieces taken from the step before where the
      // bytes are the same) holds the drawing as a step written anew does.
      const Tannuler_list& l = *plan().annuler_liste;
      EXPECT_TRUE(l.at(l.current_position)->Texte() == pas_a_neuf()) << "step " << i;
    }
    std::vector<std::string> etats{etat()};
    Tannuler_list& liste = *plan().annuler_liste;
    while (liste.current_position > 0) {
      commande(kCmdAnnuler);
      etats.push_back(etat());
    }
    while (liste.current_position + 1 < liste.count()) {
      commande(kCmdRefaire);
      etats.push_back(etat());
    }
    commande(kCmdAnnuler);
    commande(kCmdAnnuler);
    etats.push_back(etat());
    chemin(0, 1)->deplace(-30, 70);
    plan().Annul_Action_avec_une_chaine("apres", TK_Pas_d_indication_du_temps);
    commande(kCmdAnnuler);
    etats.push_back(etat());
    commande(kCmdRefaire);
    etats.push_back(etat());
    return etats;
  }

  test_support::TempFolder dossier_{"annuler-en-gardant"};
  bool garder_avant_ = true;
};

TEST_F(AnnulerEnGardant, EveryUndoAndRedoGivesTheDrawingTheWholeReadingGives) {
  const std::string depart = fichier_de_depart();
  const std::vector<std::string> entier = parcours(depart, false);
  const std::vector<std::string> garde = parcours(depart, true);
  ASSERT_EQ(garde.size(), entier.size());
  ASSERT_GT(entier.size(), 20u);
  for (std::size_t i = 0; i < entier.size(); ++i)
    EXPECT_TRUE(garde[i] == entier[i]) << "after move " << i << ", from: " << premiere_difference(garde[i], entier[i]);
  // The undone steps differ from one another: the comparison saw them.
  EXPECT_TRUE(entier[0] != entier[1]);
  EXPECT_TRUE(entier[1] != entier[2]);
}

// A binary drawing whose paths (of every text form) hold fade
// steps and pauses of their own with the fade off: an edit by a command,
// undone, saves as the drawing did before it, and redone as after it. The
// paths the edit leaves are the same objects after the first undo.
TEST_F(AnnulerEnGardant, AnUndoGivesBackTheFadeOfElementsWhoseFadeIsOff) {
  std::string chemin_du_fichier;
  {
    tcol_plan d;
    TCalque* c = d.Get_calque_actif();
    std::vector<TForme*> formes = {
        elements::chemin("bloc", 100, 200),                           // "rozo{"
        elements::polyligne(),                                        // "line{"
        elements::une_ligne(false),                                   // "Mov{"
        elements::une_ligne(true),                                    // "Mix{"
        elements::chemin_de_noeuds("Cadre", {3, 3, 3, 3}, true),      // "Poly{"
        elements::chemin_cote()};                                     // the full block
    std::int32_t i = 0;
    for (TForme* f : formes) {
      f->fondu_enchainer = false;
      f->fondu_nombre_d_etape = 5 + i;
      f->fondu_intervalle_de_temps = 300 + i++;
      c->metalist::insert(f);
    }
    TMemoryStream f;
    bool erreur = false;
    const bool avant = ecriture_binaire;
    ecriture_binaire = true;
    d.Export_ato(&f, TArguments_export_ato{}, erreur);
    ecriture_binaire = avant;
    ASSERT_FALSE(erreur);
    chemin_du_fichier = dossier_ / "fondus.bio";
    std::ofstream(chemin_du_fichier, std::ios::binary) << texte(f);
  }
  for (const bool garder : {false, true}) {
    SCOPED_TRACE(garder ? "kept" : "read whole");
    lire_les_pas_en_gardant_les_elements = garder;
    Ouvrir_ce_fichier(*fenetre, chemin_du_fichier);
    TCalque* c = plan().calque_actif();
    ASSERT_EQ(c->count(), 6);
    ASSERT_EQ(static_cast<TForme*>(c->at(5))->fondu_intervalle_de_temps, 305);  // the file holds them
    const std::string avant = etat();
    std::vector<node*> elements_avant;
    for (std::int32_t k = 0; k < c->count(); ++k) elements_avant.push_back(c->at(k));
    c->vide_selection();
    c->sel_ins_ab(0, 0);
    c->sel_calcul();
    commande(kCmdDupliquer);
    ASSERT_EQ(plan().calque_actif()->count(), 7);
    const std::string apres = etat();
    commande(kCmdAnnuler);
    ASSERT_EQ(plan().calque_actif()->count(), 6);
    EXPECT_TRUE(etat() == avant) << premiere_difference(etat(), avant);
    if (garder)
      for (std::int32_t k = 0; k < 6; ++k) EXPECT_EQ(plan().calque_actif()->at(k), elements_avant[std::size_t(k)]) << k;
    commande(kCmdRefaire);
    EXPECT_TRUE(etat() == apres) << premiere_difference(etat(), apres);
  }
}

// A file's undo history written before its steps held each element's fade
// beside its style: a step's element keeps the fade its own block gives
// (a path with the fade on keeps it, with its steps).
TEST_F(AnnulerEnGardant, AnOlderFilesHistoryKeepsTheFadeItsBlocksGive) {
  TCalque* c = plan().Get_calque_actif();
  c->metalist::insert(elements::chemin_complet());  // the fade on, 7 steps
  plan().Annul_Action_avec_une_chaine("complet", TK_Pas_d_indication_du_temps);
  c->metalist::insert(elements::chemin("second", 0, 0));
  plan().Annul_Action_avec_une_chaine("second", TK_Pas_d_indication_du_temps);
  TArguments_export_ato a;
  a.liste_annuler = TWRite_liste_des_annuler;
  TMemoryStream f;
  bool erreur = false;
  const bool binaire = ecriture_binaire;
  ecriture_binaire = false;
  plan().Export_ato(&f, a, erreur);
  ecriture_binaire = binaire;
  ASSERT_FALSE(erreur);
  // The steps as an older version wrote them: no fade line in the block
  // after each element's.
  std::string ancien, ligne;
  std::istringstream lignes(texte(f));
  bool dans_le_bloc = false;
  std::int32_t retirees = 0;
  while (std::getline(lignes, ligne)) {
    if (ligne == std::string(kStyle_sans_perte) + "\r") dans_le_bloc = true;
    if (ligne == std::string(kFin_du_style_sans_perte) + "\r") dans_le_bloc = false;
    if (dans_le_bloc && ligne.starts_with("fondu_")) {
      ++retirees;
      continue;
    }
    ancien += ligne + "\n";
  }
  ASSERT_GT(retirees, 0);
  const std::string chemin_du_fichier = dossier_ / "historique.ato";
  std::ofstream(chemin_du_fichier, std::ios::binary) << ancien;
  Ouvrir_ce_fichier(*fenetre, chemin_du_fichier);
  ASSERT_EQ(plan().calque_actif()->count(), 2);
  commande(kCmdAnnuler);
  ASSERT_EQ(plan().calque_actif()->count(), 2);
  commande(kCmdAnnuler);
  ASSERT_EQ(plan().calque_actif()->count(), 1);
  const auto* complet = dynamic_cast<Tforme_dessin*>(plan().calque_actif()->at(0));
  ASSERT_NE(complet, nullptr);
  EXPECT_TRUE(complet->fondu_enchainer);
  EXPECT_EQ(complet->fondu_nombre_d_etape, 7);
}

// The elements an undo leaves as they were are the same objects after it;
// those it changes are read anew.
TEST_F(AnnulerEnGardant, AnUndoKeepsTheElementsItDoesNotChange) {
  lire_les_pas_en_gardant_les_elements = true;
  TCalque* c = plan().Get_calque_actif();
  for (int i = 0; i < 5; ++i) c->metalist::insert(elements::chemin("garde", 100 * i, 0, 400, 30));
  plan().Annul_Action_avec_une_chaine("cinq", TK_Pas_d_indication_du_temps);
  static_cast<Tforme_dessin*>(c->at(2))->couleur_pinceau = 0x00FF00;
  plan().Annul_Action_avec_une_chaine("couleur", TK_Pas_d_indication_du_temps);
  // New paths, whose fade pause is not the one their block reads back: the
  // step gives it beside their style, so the first undo keeps them too.
  std::vector<node*> avant;
  for (std::int32_t k = 0; k < 5; ++k) avant.push_back(plan().calque_actif()->at(k));
  commande(kCmdAnnuler);
  TCalque* apres = plan().calque_actif();
  ASSERT_EQ(apres->count(), 5);
  for (std::int32_t k : {0, 1, 3, 4}) EXPECT_EQ(apres->at(k), avant[std::size_t(k)]) << k;
  EXPECT_EQ(static_cast<Tforme_dessin*>(apres->at(2))->couleur_pinceau, 0x0000FFu);
}

}  // namespace
