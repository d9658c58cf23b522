/*
 * Forwards the request to the registered opener; calling an empty std::function would throw.
 */
#include "view/couleur_lumiere_fwd.h"

std::function<void(HWND)> ouvreur_de_la_fenetre_des_couleurs_de_lumiere;

void Ouvrir_la_fenetre_des_couleurs_de_lumiere(HWND owner) {
  if (ouvreur_de_la_fenetre_des_couleurs_de_lumiere) ouvreur_de_la_fenetre_des_couleurs_de_lumiere(owner);
}
