/*
 * Holds the single shared line-end style, square until something assigns it.
 */
#include "model/terminaison_des_lignes.h"

std::int32_t style_de_terminaison_des_lignes = 0;
