#pragma once
// The known angles of the ruler and the similar-point search (degrees),
// and which of them is current. The palettes' menu chooses it and keeps it
// as "know angle" of section "Zizire N°15".

#include <cstdint>  // int32_t

inline constexpr std::int32_t table_des_angles_connus[4] = {15, 30, 45, 90};
// 0 .. 3 into table_des_angles_connus; 0 (15°) at start.
extern std::int32_t indice_de_l_angle_connu;
