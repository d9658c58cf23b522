#pragma once
// What the yellow dimension dot of a hovered path offers to measure.

#include <cstdint>  // int32_t

// In this order from 0: a straight segment, a circle (radius), a diameter,
// and the four quarter arcs, north-east first, going clockwise.
enum TKind_of_Cotation : std::int32_t {
  KOC_Segment = 0,
  KOC_cercle,
  KOC_Diametre,
  KOC_QUART_NE,
  KOC_QUART_SE,
  KOC_QUART_SO,
  KOC_QUART_NO
};
