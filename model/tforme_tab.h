#pragma once
// The point-array shape `tforme_tab`, as far as the renderers of point
// arrays need it before the shape layer is built: the fields of its
// multi-colour, variable-width stroke, read through the style argument
// that the shape passes to its point arrays. The shape layer completes it
// (its list of point arrays, painting, writers).

#include <cstdint>  // int32_t

#include "model/font_ob2.h"  // elementlist
#include "model/wformes.h"   // TForme

class tforme_tab : public TForme {
 public:
  tforme_tab(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) : TForme(x1, y1, x2, y2) {}
  tforme_tab(const tforme_tab& other) = default;

  // The colour curve: a path whose node positions give the hue along the
  // stroke (y x 3 degrees), nil when the colour does not vary. Not owned.
  elementlist* is_a_color_list = nullptr;
  std::int32_t Colorimetrie = 0;          // hue offset, degrees
  double Luminosite = 0.5;                // lightness of the stroke's colours, 0..1
  double Contraste = 1.0;                 // saturation of the stroke's colours, 0..1
  bool Succession_progressive = false;    // colours blended in small stamps along each segment
  bool revenir_au_millieu = false;        // the width grows to the middle and shrinks back
  std::int32_t temporisation_went = 0;    // pause after each segment, milliseconds
  LongBool temporisation_active = 0;

  node* Clone() override { return new tforme_tab(*this); }

  // The style reports several colours: its colour curve exists and holds
  // at least one node.
  bool plusieurs_couleurs() const { return is_a_color_list && is_a_color_list->count() > 0; }
};
