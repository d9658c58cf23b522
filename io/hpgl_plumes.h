#pragma once
// The pens of the HPGL export dialog: eight pen numbers and the colour
// each stands for. A shape whose pen colour is one of them selects that
// pen ("SP" pen number + 1).

#include <array>
#include <cstdint>  // int32_t, uint32_t

struct TRec_plumes_hpgl {
  std::array<std::int32_t, 8> num_plume{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<std::uint32_t, 8> color{0x000000, 0x0000FF, 0x00FF00, 0xFF0000,
                                     0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080};
};

extern TRec_plumes_hpgl rec_plumes_hpgl;
