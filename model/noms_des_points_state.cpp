/*
 * Defines the shared font settings of point names with their initial values.
 */
#include "model/noms_des_points_state.h"

std::string police_nom_des_points = "arial";
std::int32_t taille_nom_des_points = 24;
bool gras_nom_des_points = false;
bool italique_nom_des_points = false;
bool souligne_nom_des_points = false;
bool barre_nom_des_points = false;
