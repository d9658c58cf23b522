#include "dialogs/inspection_inscrite.h"

#include <cstdint>

#include "dialogs/d_create_cota.h"
#include "dialogs/d_liste_cadre.h"
#include "dialogs/d_liste_guide.h"
#include "dialogs/dial_info.h"
#include "dialogs/unit_statistique.h"
#include "view/commandes_installees.h"
#include "view/dialogues_d_attributs.h"  // the reopening at start
#include "view/disque_window.h"
#include "view/disque_window_attributs.h"  // tick_du_demarrage
#include "view/disque_window_ouvrir.h"  // apres_l_installation_de_la_vue
#include "foundation/wutil.h"  // maintenant_ms

namespace {

constexpr std::uint16_t kAideStatistiques = 1194;  // "statistique"

void commande(std::int32_t id, void (*faire)()) {
  auto& t = Commandes_installees();
  for (const auto& c : t)
    if (c.premier == id) return;
  t.push_back({id, id, [faire](TDisque_window&, std::int32_t) { faire(); }});
}

// A drawing was read: the open lists show what it carries.
void apres_la_lecture(TDisque_window&) {
  if (Dial_liste_guide != nullptr) {
    Dial_liste_guide->Fill_liste_guides();
    Dial_liste_guide->Actualisation();
  }
  if (Dial_liste_cadre != nullptr) Dial_liste_cadre->Actualiser_les_elements_de_donner();
}

}  // namespace

void Inscrire_les_dialogues_d_inspection() {
  // The statistics count the time of use from here when nothing took the
  // program's start earlier.
  if (tick_du_demarrage == 0) tick_du_demarrage = maintenant_ms();
  Lire_les_reglages_des_guides();
  commande(281, &Afficher_la_liste_des_guides);
  // The upper bar's "Guides" button opens the same list.
  commande(135, &Afficher_la_liste_des_guides);
  commande(9544, &Afficher_la_liste_des_cadres);
  // In help mode the statistics open their help page instead.
  if (Commande_installee(9613) == nullptr)
    Commandes_installees().push_back({9613, 9613, [](TDisque_window& w, std::int32_t) {
                                        if (!w.is_aide_context(kAideStatistiques)) Afficher_les_statistiques();
                                      }});
  commande(kCommande_information, &Afficher_le_dialogue_information);
  Inscrire_le_dialogue_information();

  TDialogue_d_attribut d;
  d.commande = 281;
  d.rang = 2000 + 281;
  d.section = "Attributs";
  d.cle = "Afficher la liste des guides";
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) { Afficher_la_liste_des_guides(); };
  d.ouvert = [] { return Dial_liste_guide != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));

  apres_l_installation_de_la_vue = &apres_la_lecture;
  TDisque_window::creer_une_cotation = &Creer_une_cotation;
  TDisque_window::afficher_les_relations_de_la_cotation = &Afficher_les_relations_de_la_cotation;
}
