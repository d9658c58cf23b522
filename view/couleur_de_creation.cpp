/*
 * Defines the shared colours as 0x00BBGGRR, so 0x00FF0000 is blue.
 */
#include "view/couleur_de_creation.h"

std::uint32_t couleur_de_creation = 0x00FF0000;
std::uint32_t couleur_du_bouton_gauche = 0x00000000;
std::uint32_t couleur_du_bouton_droit = 0x00FFFFFF;
std::uint32_t couleur_de_creation_dos = 0x00FFFFFF;
