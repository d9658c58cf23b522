/*
 * Registers the command rows of the texture, grid and small generator windows, then sets the hooks
 * for three modal dialogs and offers the commands 9305, 9690 and 9691. A row wraps a plain
 * function taking the drawing window, while a hook builds its dialog on the stack, runs it over
 * the owner's handle and returns the result.
 */
#include "dialogs/generateurs_inscrits.h"

#include "dialogs/d_ajouter_cadre.h"
#include "dialogs/d_ajouter_un_blob.h"
#include "dialogs/des_cartes.h"
#include "dialogs/dialogue_chart_divadudidiv.h"
#include "dialogs/dialogue_deplacement.h"
#include "dialogs/dialtexture.h"
#include "dialogs/fenetre_texture.h"
#include "dialogs/dialgrid.h"
#include "dialogs/dialogues_gauss.h"
#include "dialogs/tableau_des_couleurs.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"
#include "view/figures_inserees.h"  // dialogues_des_fonctions, Offrir_la_commande_inseree
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {


// The first registration of a number wins: a number already in the table is skipped, so calling
// this again adds no second row. The wrapper drops the integer the row receives, since `faire`
// takes the window alone.
void ajouter(std::int32_t id, void (*faire)(TDisque_window&)) {
  if (Commande_installee(id) != nullptr) return;
  Commandes_installees().push_back({id, id, [faire](TDisque_window& w, std::int32_t) { faire(w); }});
}

}  // namespace

void Inscrire_les_textures_grille_et_generateurs() {
  ajouter(kCmdDialogueDeLaGrille, &Ouvrir_le_dialogue_de_la_grille);
  ajouter(kCmdGraduations, &Menu_Boite_magique_ajouter_les_graduations);
  ajouter(kCmdCartes, &Ajouter_des_tailles_Carte_predefinies);
  ajouter(kCmdFenetreTexture, &Afficher_les_textures);
  ajouter(kCmdCadreTexture, &Ajouter_un_cadre);
  ajouter(kCmdDivadudidiv, &Ajouter_divadudidiv);
  ajouter(kCmdDeplacement, &Deplacer_tous_les_elements);
  ajouter(kCmdTableauDesCouleurs, &Afficher_le_tableau_des_couleurs);
  Inscrire_le_dialogue_texture();

  // A null owner is accepted here: the dialog then gets a null parent handle.
  dialogues_des_generateurs.blob = [](TWinbase* w) {
    Tajouter_un_blob d(w);
    return std::int32_t(d.Execdialog(w != nullptr ? w->hwindow : nullptr));
  };
  Offrir_la_commande_inseree(9305);

  dialogues_des_fonctions.traver = [](TWinbase* w, TCalque* c) {
    TtraverDialog d(w, c);
    return std::int32_t(d.Execdialog(w != nullptr ? w->hwindow : nullptr));
  };
  dialogues_des_fonctions.gauss = [](TWinbase* w, TCalque* c) {
    TGaussDialog d(w, c);
    return std::int32_t(d.Execdialog(w != nullptr ? w->hwindow : nullptr));
  };
  Offrir_la_commande_inseree(9690);
  Offrir_la_commande_inseree(9691);
}
