#include "model/tforme_dessin.h"

#include "model/font_ob2.h"  // elementlist

Tforme_dessin::Tforme_dessin(std::int32_t x_, std::int32_t y_)
    : TForme(x_, y_, x_, y_), x(x_), y(y_), elements(std::make_unique<elementlist>()) {}

Tforme_dessin::Tforme_dessin(const Tforme_dessin& other)
    : TForme(other), x(other.x), y(other.y), elements(std::make_unique<elementlist>()), cotation(other.cotation) {
  // The path's own copy keeps the nodes' names.
  if (other.elements) elements.reset(static_cast<metalist*>(other.elements->Clone()));
}
