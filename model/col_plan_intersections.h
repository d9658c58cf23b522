#pragma once
// The drawing's count of the elements that meet the selection
// (`tcol_plan.Nombre_d_element_en_intersection_entre_la_selection`), kept
// apart from col_plan.h so that its users alone depend on it.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HDC

class tcol_plan;
class metalist;

// The number of elements meeting the selection: in each visible layer of at
// most 40 elements whose selection is neither empty nor whole, the
// unselected visible elements whose region meets the union of the selected
// ones. -1 while the approach-bubbles preference is off or the drawing
// holds fewer than 2 or more than 52 elements. With a device context the
// overlaps are painted (exclusive-or); with a list, the first selected
// element of each layer adds its approach marks (TD3Point) towards each
// other element.
std::int32_t Nombre_d_element_en_intersection_entre_la_selection(tcol_plan* dessin, HDC dc, metalist* liste);
