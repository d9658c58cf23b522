#include "view/disque_window_commandes.h"

std::int32_t taille_texte_courante = 120;
bool croix_diagonales = false;
bool demarrage_en_cours = true;
COLORREF couleur_deposee = 0;
std::int32_t epaisseur_de_ligne_courante = 1;
Trec_cadres_de_la_page cadres_de_la_page;
bool cadres_autorises = false;
