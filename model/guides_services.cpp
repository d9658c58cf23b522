/*
 * Passes the shapes' guide and repaint requests on to two replaceable callbacks, testing each
 * first because calling an empty std::function throws.
 */
#include "model/guides_services.h"

std::function<void(bool vertical, std::int32_t position)> ajouteur_de_guide;
std::function<void()> rafraichisseur_principal;

void ajouter_un_guide(bool vertical, std::int32_t position) {
  if (ajouteur_de_guide) ajouteur_de_guide(vertical, position);
}

void rafraichir_la_fenetre_principale() {
  if (rafraichisseur_principal) rafraichisseur_principal();
}
