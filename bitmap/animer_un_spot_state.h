#pragma once
// The settings of the spot-animation dialog that the drawing window's
// animated ball reads: the ball's size and its two colours. The dialog
// writes them; they keep their values for the life of the process.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // COLORREF

struct Trec_animer_un_spot {
  std::int32_t Dimension_du_spot = 20;  // radius, tenths of a millimetre
  COLORREF color1 = 0x0000FF;           // fill
  COLORREF color2 = 0x000000;           // outline
};
extern Trec_animer_un_spot rec_animer_un_spot;
