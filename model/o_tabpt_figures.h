#pragma once
// The enumerations of the figures generated from point arrays (declared
// opaque in model/o_tabpt.h).

#include <cstdint>  // int32_t

// How `Dessiner_des_crochets` rebuilds a path from its points: point nodes
// where the points are (rien), or every even point pushed a quarter turn
// sideways with line nodes (pic: hooks) or spline nodes (Spline: haloes).
enum TD_Transform : std::int32_t { TD_Transform_rien = 0, TD_Transform_pic = 1, TD_Transform_Spline = 2 };

// The transparency law of a luminous trail: linear alpha, x squared, or
// one minus x squared.
enum TR_Transparent_Methode : std::int32_t { TTM_alpha = 0, TTM_xdeux = 1, TTM_un_moins_x_deux = 2 };
