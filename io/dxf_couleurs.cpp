#include "io/dxf_couleurs.h"

#include <array>
#include <cmath>  // floor

namespace {

struct Rvb {
  int r, g, b;
};

// Indices 10 to 249: 24 hues 15 degrees apart, ten shades each. Even
// shades are the pure hue at the values 255, 189, 129, 104 and 79; odd
// shades the pale hue (a third of the way to white, its least channel at
// two thirds of the value) at the same values. Each channel is the 255
// one scaled to the value, truncated; the pale least channel is rounded.
Rvb teinte(int index) {
  const int groupe = (index - 10) / 10, nuance = (index - 10) % 10;
  static constexpr int kValeurs[5] = {255, 189, 129, 104, 79};
  const int v = kValeurs[nuance / 2];
  const bool pale = nuance % 2 == 1;
  // The pure hue at value 255.
  const int secteur = groupe / 4;  // 60 degrees per sector, 4 steps of 15
  const double f = (groupe % 4) / 4.0;
  const int monte = int(std::floor(255 * f)), descend = int(std::floor(255 * (1 - f)));
  int c[3];
  switch (secteur) {
    case 0: c[0] = 255, c[1] = monte, c[2] = 0; break;
    case 1: c[0] = descend, c[1] = 255, c[2] = 0; break;
    case 2: c[0] = 0, c[1] = 255, c[2] = monte; break;
    case 3: c[0] = 0, c[1] = descend, c[2] = 255; break;
    case 4: c[0] = monte, c[1] = 0, c[2] = 255; break;
    default: c[0] = 255, c[1] = 0, c[2] = descend; break;
  }
  int out[3];
  for (int k = 0; k < 3; ++k) {
    if (!pale) {
      out[k] = c[k] * v / 255;
    } else if (c[k] == 0) {
      // The palette's pale least channel: two thirds of the value, rounded
      // halves up (no value of the palette meets a half).
      out[k] = int(std::floor(v * 2.0 / 3.0 + 0.5));
    } else {
      const int p = 170 + 85 * c[k] / 255;
      out[k] = p * v / 255;
    }
  }
  return {out[0], out[1], out[2]};
}

Rvb aci(int index) {
  static constexpr Rvb kPremieres[10] = {{0, 0, 0},     {255, 0, 0}, {255, 255, 0}, {0, 255, 0},   {0, 255, 255},
                                         {0, 0, 255},   {255, 0, 255}, {0, 0, 0},   {65, 65, 65}, {128, 128, 128}};
  static constexpr int kGris[6] = {51, 80, 105, 130, 190, 255};
  if (index < 10) return kPremieres[index];
  if (index >= 250) return {kGris[index - 250], kGris[index - 250], kGris[index - 250]};
  return teinte(index);
}

}  // namespace

std::uint32_t Chercher_la_couleur_correspondant_au_code_DXF(std::int32_t index) {
  if (index < 0 || index > 255) return 0;
  const Rvb c = aci(index);
  return std::uint32_t(c.r + 256 * c.g + 65536 * c.b);
}
