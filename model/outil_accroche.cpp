/*
 * Holds the shared snapping state; an index above 3 never reaches the table.
 */
#include "model/outil_accroche.h"

#include "model/angles_connus.h"  // table_des_angles_connus

std::uint8_t pas_d_accroche = 3;
bool bouton_gauche_enfonce = false;

std::int32_t pas_d_accroche_en_degres(std::uint8_t index) { return index < 4 ? table_des_angles_connus[index] : 90; }
