/*
 * Holds the single definition of the shared colour, starting at 0.
 */
#include "model/table_variables.h"

std::uint32_t couleur_texte_table_variables = 0;
