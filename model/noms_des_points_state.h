#pragma once
// The font of the point names that the path painters write beside named
// nodes; the drawing window's typography command edits it, the stroke-font
// unit sets it at start-up.

#include <cstdint>  // int32_t
#include <string>

extern std::string police_nom_des_points;     // face name, "arial"
extern std::int32_t taille_nom_des_points;    // size in points, 24
extern bool gras_nom_des_points;
extern bool italique_nom_des_points;
extern bool souligne_nom_des_points;
extern bool barre_nom_des_points;
