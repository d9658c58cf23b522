/*
 * Defines the shared render globals once, with their idle values.
 */
#include "model/rendu_state.h"

TPoint origine_du_rendu_ecran{0, 0};
bool impression_en_cours = false;
bool impression_par_gdi = false;
