#pragma once
// The settings of the spot-animation dialog that the drawing window's
// animated ball reads: the ball's size and its two colours. The dialog
// writes them; they keep their values for the life of the process.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // COLORREF

struct Trec_animer_un_spot {
  std::int32_t delai = 50;              // milliseconds between two steps
  bool bille = true;                    // "Bille", else "Voiture" (drawn alike)
  std::int32_t Dimension_du_spot = 50;  // radius, tenths of a millimetre
  COLORREF color1 = 0xFFFFFF;           // fill: the spot
  COLORREF color2 = 0xFF0000;           // outline: the wheels
};
extern Trec_animer_un_spot rec_animer_un_spot;
