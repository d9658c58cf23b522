#include "view/centre_de_controle_state.h"

#include "foundation/wutil.h"  // GetTickCount, maintenant_ms

bool centre_de_controle_afficher_les_cotations = false;
bool centre_de_controle_visible = false;
TCentre_de_controle_services centre_de_controle_services;

void Actualiser_le_centre_de_controle() {
  if (centre_de_controle_services.actualiser) centre_de_controle_services.actualiser();
}

void Montrer_le_centre_de_controle() {
  centre_de_controle_visible = true;
  if (centre_de_controle_services.montrer) centre_de_controle_services.montrer();
}

void Afficher_l_angle_au_centre_de_controle(double radians) {
  if (centre_de_controle_services.afficher_l_angle) centre_de_controle_services.afficher_l_angle(radians);
}

void Arreter_l_animation_du_centre_de_controle() {
  if (centre_de_controle_services.arreter_l_animation) centre_de_controle_services.arreter_l_animation();
}

void Afficher_la_duree_au_centre_de_controle(std::int64_t debut_ms) {
  if (!centre_de_controle_services.afficher_les_millisecondes) return;
  // The read-out counts from a tick count.
  const std::int64_t ecoule = maintenant_ms() - debut_ms;
  centre_de_controle_services.afficher_les_millisecondes(std::int64_t(wutil::GetTickCount()) - ecoule);
}

void Poster_au_centre_de_controle(std::int32_t id) {
  if (centre_de_controle_services.poster) centre_de_controle_services.poster(id);
}
