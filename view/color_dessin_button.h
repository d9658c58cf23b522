#pragma once
// The colour button that shows one of the current drawing colours (the
// colours new shapes take), chosen by its control identifier. The base of
// the colour controls of the tool palettes and of the attribute dialogs,
// which override what they need.
//
//   id    get_color                      Get_Cursor
//   150   current pen colour             "PINCEAU"
//   151   current fill colour            "PEINTURE"
//   152   current border (laser) colour  "PINCEAU"
//   153   current second colour          "PEINTURE"
//   1100  current circle colour          arrow
//   1300  current second colour          "PEINTURE"
//   other current second colour          arrow

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button

class Tcolor_dessin_button : public Tcolor_degra_button {
 public:
  // Bound to the dialog's button control `identifiant`.
  Tcolor_dessin_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);
  // Creates its own owner-drawn child window of the owner's window at
  // (x, y) with that size, the identifier as its menu id, and routes it
  // through the colour buttons' procedure (the palettes' controls).
  Tcolor_dessin_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help, std::int32_t x,
                       std::int32_t y, std::int32_t largeur, std::int32_t hauteur);

  COLORREF get_color() override;
  HCURSOR Get_Cursor() override;
  std::string GetClassName() override;  // "Color_dessin_button"
};
