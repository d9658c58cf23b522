#pragma once
// The dialog that places the variables of the elements as a table: the
// colour of the cell texts it creates (black until the dialog sets it).

#include <cstdint>  // uint32_t

extern std::uint32_t couleur_texte_table_variables;
