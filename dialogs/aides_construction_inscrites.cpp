/*
 * Connects the construction aids to the view layer through shared tables and hooks, so that the
 * view can start a dialog without calling its unit by name. A command goes either straight into
 * Commandes_installees with its handler, or through a function pointer set in a hook record and
 * then offered by number. Dialogs that come back at start also leave a record with their toggle,
 * their open test and, if needed, a refresh function.
 */
#include "dialogs/aides_construction_inscrites.h"

#include <cstdint>

#include "dialogs/carrelage.h"        // 516
#include "dialogs/choisir_un_bouton.h"  // 811
#include "dialogs/div_cercle.h"       // 809
#include "dialogs/evasion.h"          // 9365
#include "dialogs/logometre.h"        // the drawing window's WM_USER+153, +154, +168
#include "dialogs/placer_ces_variables.h"  // 869
#include "dialogs/placer_composants.h"  // 814
#include "dialogs/positionner_une_image.h"  // 9444
#include "dialogs/religarer.h"        // 9615
#include "dialogs/rose_des_deplacements.h"  // 9173
#include "view/fenetres_d_aide.h"  // fenetres_d_aide
#include "view/interpolation.h"  // dialogues_d_interpolation
#include "dialogs/position_fleche.h"  // 813
#include "view/commandes_installees.h"
#include "view/dialogues_d_attributs.h"  // the reopening at start
#include "view/disque_window.h"
#include "view/figures_inserees.h"  // dialogues_de_placement, generateurs_lances, Offrir_la_commande_inseree

namespace {

// The first entry for a number wins. A second call with the same id leaves the table as it is, so
// repeating the registration adds no duplicates.
void installer(std::int32_t id, void (*faire)()) {
  auto& t = Commandes_installees();
  for (const auto& c : t)
    if (c.premier == id) return;
  t.push_back({id, id, [faire](TDisque_window&, std::int32_t) { faire(); }});
}

// Same rule as above, for handlers that need the drawing window; the command number is dropped in
// both cases.
void installer(std::int32_t id, void (*faire)(TDisque_window&)) {
  auto& t = Commandes_installees();
  for (const auto& c : t)
    if (c.premier == id) return;
  t.push_back({id, id, [faire](TDisque_window& w, std::int32_t) { faire(w); }});
}

// A window reopened at start when its "Attributs" key reads 1.
void rouvrir(std::int32_t commande, const char* cle, std::function<void(TDisque_window&)> basculer,
             std::function<bool()> ouvert, std::function<void()> recharger = {}) {
  // The rank follows from the command number: 516 gives 2516 and 811 gives 2811, so the tiling
  // comes before the buttons in rank. The refresh function stays empty when the caller passes
  // none, as for 516.
  TDialogue_d_attribut d;
  d.commande = commande;
  d.rang = 2000 + commande;
  d.section = "Attributs";
  d.cle = cle;
  d.valeur_ouverte = "1";
  d.basculer = std::move(basculer);
  d.ouvert = std::move(ouvert);
  d.recharger = std::move(recharger);
  Inscrire_le_dialogue_d_attribut(std::move(d));
}

}  // namespace

void Inscrire_les_aides_a_la_construction() {
  installer(809, &Do_div_cercle);
  installer(813, &Effet_ligne_dessiner_une_fleche_rigide);

  // The hook is filled before its command is offered, so the command is not on offer while its
  // function is still unset.
  dialogues_de_placement.carrelage = &Creer_le_dialogue_carrelage;
  Offrir_la_commande_inseree(516);
  rouvrir(516, "Afficher le carrelage", [](TDisque_window& w) { w.Placer_du_carrelage(); },
          [] { return dialogue_placer_du_carrelage != nullptr; });

  generateurs_lances.evasion = &Executer_l_evasion;
  Offrir_la_commande_inseree(9365);

  dialogues_d_interpolation.relier_deux_courbes = &Relier_deux_courbes;
  Offrir_la_commande_inseree(9615);

  installer(9173, &Afficher_la_rose_des_deplacements);
  Installer_le_logometre();

  installer(814, &Placer_des_composant);

  dialogues_de_placement.designations = &Creer_le_dialogue_des_designations;
  Offrir_la_commande_inseree(869);
  installer(9444, &Effet_bitmap_positionner_une_image);

  installer(811, &Do_Add_some_bitmap);
  // The hook's signature carries a window that the closing function does not take, hence the
  // wrapper.
  fenetres_d_aide.fermer_les_boutons = [](TDisque_window&) { Fermeture_des_boutons(); };
  // The selection changes what the recolouring buttons may do.
  rouvrir(
      811, "Afficher l'Ordinogamme", [](TDisque_window& w) { Do_Add_some_bitmap(w); },
      [] { return dialogue_des_boutons != nullptr; },
      [] {
        // The pointer is tested because the refresh may be asked for while the dialog is closed.
        if (dialogue_des_boutons != nullptr) dialogue_des_boutons->Actualiser_le_bouton_colorisation();
      });
  fenetres_d_aide.fermer_les_composants = [](TDisque_window&) { Fermeture_des_composants(); };
}
