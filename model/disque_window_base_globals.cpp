/*
 * Defines the display values shared by the drawing window and the object model, with what readers
 * get before a window sets them.
 */
#include "model/disque_window_base_globals.h"

std::int32_t extension_des_poignees = 0;
TPoint origine_zorid{0, 0};
std::int32_t peinture_progressive = 0;
HWND fenetre_dessin_courante = nullptr;
// A factor of 1 leaves sizes unchanged.
double zoom_du_rendu = 1.0;
TPoint origine_du_rendu{0, 0};

bool afficher_points_en_diagonales = false;
bool interrupteurs_d_affichage[4] = {false, false, false, false};
double zoom_fenetre = 1.0;
std::vector<TPoint>* liste_des_noms_de_points = nullptr;
std::int32_t taille_texte_courante = 120;
bool croix_diagonales = false;
