#pragma once
// Kinds of the shaded handles that a selected element shows in plain GDI,
// and the helpers that the three selection painters of `Trectangle` share.
// The painters themselves are members of `Trectangle` (model/trectangle.h)
// and are defined in selection_handles.cpp.

#include <cstdint>  // int32_t

// The half disc drawn on the middle of one side; the flat side lies on the
// element's edge and the disc bulges outward.
enum TDemiCercle : std::int32_t { TDC_haut = 0, TDC_bas = 1, TDC_gauche = 2, TDC_droite = 3 };

// The three-quarter disc drawn on one corner; the missing quarter is the
// one inside the element.
enum TTroisQuartCercle : std::int32_t {
  TTQC_haut_gauche = 0,
  TTQC_haut_Droit = 1,
  TTQC_bas_gauche = 2,
  TTQC_bas_droit = 3
};

