#include "model/tforme_dessin.h"

Tforme_dessin::Tforme_dessin(std::int32_t x_, std::int32_t y_)
    : TForme(x_, y_, x_, y_), x(x_), y(y_), elements(std::make_unique<metalist>()) {}

Tforme_dessin::Tforme_dessin(const Tforme_dessin& other)
    : TForme(other), x(other.x), y(other.y), elements(std::make_unique<metalist>()), cotation(other.cotation) {
  if (other.elements) other.elements->Foreach_Clone(elements.get());
}
