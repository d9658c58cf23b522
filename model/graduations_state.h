#pragma once
// The two colours of the graduations dialog's colour buttons, read by the
// path list when it lays graduations along a path.

#include <cstdint>  // uint32_t

struct T_couleurs_de_graduation {
  std::uint32_t graduation = 0;  // the ticks at the graduations, Windows RGB (black)
  std::uint32_t interstice = 0;  // the intermediate ticks
};
extern T_couleurs_de_graduation couleurs_de_graduation;
