#pragma once
// The DXF colour index (group code 62): 256 indexed colours of the standard
// palette, as Windows colours. Shared by the DXF reader and the pop-up
// colour chooser's cells of DXF colours. No state; any thread.

#include <cstdint>  // int32_t, uint32_t

// 0x00BBGGRR. Outside 0..255, 0 (by block) and 7 (the foreground colour,
// white on a dark screen) give black.
std::uint32_t Chercher_la_couleur_correspondant_au_code_DXF(std::int32_t index);
