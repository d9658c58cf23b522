#pragma once
// What the path list's annotations (model/font_ob2_cotation.cpp) take
// besides the path: the guide modes of Creer_Guide_sur_object and the
// length text of a dimension.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // TPoint

struct T_forme_cotation;

// Which guides Creer_Guide_sur_object lays through the path's points.
enum type_mode_guide : std::int32_t {
  tdm_guide_aucun = 0,
  tdm_guide_point_ctrl = 1,             // a horizontal and a vertical guide (2)
  tdm_guide_point_ctrl_hori = 2,        // a horizontal guide
  tdm_guide_point_ctrl_verti = 3,       // a vertical guide
  tdm_guide_point_ctrl_mini = 4,        // a short guide
  tdm_guide_point_ctrl_non_ortho_parrallele = 5,      // along the segment arriving at the point
  tdm_guide_point_ctrl_non_ortho_perpendiculaire = 6,  // across it
  tdm_guide_point_ctrl_non_ortho_bissectrice = 7,      // half-way between both segments at the point before
  tdm_guide_deux_a_deux = 8,  // from the middle of two points two apart toward the point
};

// The text of a dimension of length d (twips) from A to B, in the unit and
// the scale of the settings: feet and inches ("' \""), "Twips", "Pixel",
// "Pouce" (with ½, ¼ and ¾), millimetres as the screen shows them, or the
// scaled millimetres of any other unit. UTF-8.
std::string texte_de_la_cotation(double d, TPoint A, TPoint B, const T_forme_cotation& cot);
