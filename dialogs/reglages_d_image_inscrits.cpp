// The drawing window's commands that open the image adjustment dialogs.
#include <cstdint>

#include "dialogs/courbes_de_tons.h"   // Colorimetrie_des_trames
#include "dialogs/reglages_d_image.h"
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

// Adds an entry to the shared command table for each image dialog, pairing its number with the
// function that opens it. A number that already has a handler is skipped, so a second call changes
// nothing.
void Inscrire_les_reglages_d_image() {
  struct Ligne {
    std::int32_t id;
    void (*faire)(TDisque_window&);
  };
  static constexpr Ligne kLignes[] = {
      {729, &Colorimetrie_des_trames},
      {732, &Ajouter_des_bordures},
      {9146, &Ajouter_des_bandes_sur_l_image},
      {9156, &Ajuster_avec_seuil},
      {9486, &boite_magique_remplir_la_selection_avec_une_forme_quelconque},
      {9670, &Appliquer_Chominance},
  };
  auto& t = Commandes_installees();
  for (const Ligne& l : kLignes) {
    if (Commande_installee(l.id) != nullptr) continue;
    // The pointer is captured by value, so the stored handler does not depend on the loop
    // variable.
    auto faire = l.faire;
    t.push_back({l.id, l.id, [faire](TDisque_window& w, std::int32_t) { faire(w); }});
  }
}
