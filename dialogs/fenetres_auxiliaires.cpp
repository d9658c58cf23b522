#include "dialogs/fenetres_auxiliaires.h"

#include <cstdint>     // int32_t
#include <functional>

#include "dialogs/bordure_dialog.h"     // Installer_le_dialogue_de_la_bordure
#include "dialogs/console.h"              // Installer_la_console
#include "dialogs/dialogues_variables.h"  // Installer_les_dialogues_variables
#include "dialogs/fenetre_proprietes.h"   // Installer_la_fenetre_des_proprietes
#include "dialogs/tableau_variables.h"    // Installer_le_tableau_des_variables
#include "dialogs/taille_doc_dialog.h"    // Installer_la_taille_du_document
#include "dialogs/dess_controles.h"  // installer_la_palette_laser
#include "dialogs/dess_dialog.h"     // Ouvrir_ou_fermer_le_dialogue_dessin
#include "dialogs/juste_window.h"
#include "dialogs/liste_des_images.h"   // Installer_la_liste_des_images    // Justification_des_panneaux
#include "dialogs/petits_dialogues_dessin.h"  // resize, graduations, angles
#include "dialogs/plan_window.h"     // Installer_la_fenetre_des_calques
#include "foundation/uregedit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"  // the reopening at start-up
#include "view/dialogues_de_la_vue.h"    // VariableDialog_instance, RenseignerDialog_instance
#include "view/disque_window_base.h"
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/fenetres_auxiliaires.h"

namespace {

// A window left open at the last exit comes back at start-up: the drawing
// window sends its command again when `cle` of section "Attributs" reads 1.
// The command keeps its own row (nothing to toggle here); the entry only
// gives the key and whether the window is already open.
void rouvrir_au_demarrage(std::int32_t commande, const char* cle, std::function<bool()> ouvert) {
  TDialogue_d_attribut d;
  d.commande = commande;
  d.rang = 2000 + commande;
  d.section = "Attributs";
  d.cle = cle;
  d.valeur_ouverte = "1";
  d.ouvert = std::move(ouvert);
  Inscrire_le_dialogue_d_attribut(std::move(d));
}

}  // namespace

void installer_les_fenetres_auxiliaires() {
  grande_typographie_du_ruban = RegGetPrivateProfileInt("Zizire N°15", "Grosse typographie", 0) == 1;
  fenetres_auxiliaires.dialogue_dessin = Ouvrir_ou_fermer_le_dialogue_dessin;
  fenetres_auxiliaires.justification_des_panneaux = Justification_des_panneaux;
  fenetres_auxiliaires.largeurs_ouvertes = [] { return JusteWindow != nullptr && JusteWindow->hwindow != nullptr; };
  fenetres_auxiliaires.relire_les_largeurs = [] {
    if (JusteWindow != nullptr && JusteWindow->hwindow != nullptr) JusteWindow->Lecture_de_la_base_de_registre();
  };
  fenetres_auxiliaires.actualiser_les_largeurs = [] {
    if (JusteWindow != nullptr && JusteWindow->hwindow != nullptr) JusteWindow->Actualiser();
  };
  fenetres_auxiliaires.redimensionner_l_image = menu_boite_magique_resize_the_picture;
  fenetres_auxiliaires.ajouter_des_graduations = Ouvrir_les_graduations;
  fenetres_auxiliaires.indiquer_les_angles = Ouvrir_les_angles;
  installer_la_palette_laser();
  Installer_la_fenetre_des_calques();
  Installer_le_dialogue_de_la_bordure();
  Installer_la_liste_des_images();
  Installer_la_taille_du_document();
  Installer_les_dialogues_variables();
  Installer_la_fenetre_des_proprietes();
  Installer_le_tableau_des_variables();
  Installer_la_console();
  // A layer about to go: the console and the variables table let go of its
  // elements too (after the windows installed before them).
  auto avant = fenetre_des_calques.avant_suppression;
  fenetre_des_calques.avant_suppression = [avant](TCalque* c) {
    if (avant) avant(c);
    if (Form_console != nullptr) Form_console->Oublier_le_calque(c);
    if (un_tableau_variable != nullptr) un_tableau_variable->Oublier_le_calque(c);
  };
  rouvrir_au_demarrage(kCmdFenetreDesCalques, "Calque visible", [] { return PlanWindow != nullptr; });
  rouvrir_au_demarrage(kCmdProprietes, "Afficher les propriétés", [] { return un_ecran_de_propriete != nullptr; });
  rouvrir_au_demarrage(519, "Afficher les variables",
                       [] { return VariableDialog_instance != nullptr || RenseignerDialog_instance != nullptr; });

}

void Suivre_la_selection(TWinbase* fenetre) {
  auto* w = dynamic_cast<TDisque_window_base*>(fenetre);
  if (w == nullptr) return;
  if (RenseignerDialog != nullptr && w->wmsg.col_dessin != nullptr) {
    TCalque* c = w->wmsg.col_dessin->calque_actif();
    // The fill-in dialog shows the values of the element selected first.
    TForme* e = c != nullptr && c->count_sel() > 0 ? c->first_selection() : nullptr;
    if (e != nullptr) RenseignerDialog->Actualisation(e->ses_variables.get());
  }
  Repeindre_la_fenetre_des_proprietes();
  if (un_tableau_variable != nullptr && un_tableau_variable->hwindow != nullptr)
    InvalidateRect(un_tableau_variable->hwindow, nullptr, FALSE);
  w->Remplir_le_tree_exploration();
}
