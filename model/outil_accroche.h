#pragma once
// The snapping state of the tool owner that the path alignment marks read
// while the mouse moves (elementlist::Cherche_correspondance).

#include <cstdint>  // int32_t, uint8_t

// The snap step index 0 .. 3 into table_des_angles_connus (15, 30, 45, 90
// degrees); 3 (90) at every start, whatever known angle the settings keep.
// The tool window's commands 1515, 1530, 1545, 1550 set it.
extern std::uint8_t pas_d_accroche;
// The step in degrees of an index; 90 for an index outside 0 .. 3.
std::int32_t pas_d_accroche_en_degres(std::uint8_t index);

// On from the drawing window's left-button press to its release.
extern bool bouton_gauche_enfonce;
