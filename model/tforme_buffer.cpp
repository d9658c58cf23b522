// The dot screen's rows and frame.

#include "model/tforme_buffer.h"

#include <algorithm>  // min, max
#include <stdexcept>  // length_error

tarray_trame::tarray_trame(std::int32_t nombre_) : nombre(nombre_) {
  if (nombre_ < 1 || nombre_ > kPoints_max) throw std::length_error("dot row");
  dot_array = std::make_unique<T_pos_and_color[]>(std::size_t(nombre_));
}

void tarray_trame::add_a_dot(std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t rayon) {
  if (current >= nombre) return;
  dot_array[std::size_t(current++)] = T_pos_and_color{TPoint{x, y}, colour, rayon};
}

node* tarray_trame::Clone() {
  auto* c = new tarray_trame(nombre);
  c->current = current;
  std::copy(dot_array.get(), dot_array.get() + nombre, c->dot_array.get());
  return c;
}

tforme_buffer::tforme_buffer(std::int32_t nombrex_, std::int32_t nombrey_, std::int32_t left, std::int32_t top,
                             std::int32_t right, std::int32_t bottom, T_Kind_Of_Trame kind)
    : tforme_groupe(left, top, right, bottom, -1), Kind_of_trame(kind), nombrex(nombrex_), nombrey(nombrey_) {}

void tforme_buffer::calcul() {
  bool premier = true;
  for (std::int32_t i = 0; i < groupe->count(); ++i) {
    auto* r = dynamic_cast<tarray_trame*>(groupe->at(i));
    if (r == nullptr) continue;
    for (std::int32_t k = 0; k < r->current; ++k) {
      const TPoint p = r->dot_array[std::size_t(k)].pos;
      if (premier) rect = TRect{p.x, p.y, p.x, p.y};
      premier = false;
      rect.left = std::min(rect.left, p.x);
      rect.top = std::min(rect.top, p.y);
      rect.right = std::max(rect.right, p.x);
      rect.bottom = std::max(rect.bottom, p.y);
    }
  }
  if (rect.right == rect.left) ++rect.right;
  if (rect.bottom == rect.top) ++rect.bottom;
}

node* tforme_buffer::Clone() {
  auto* c = new tforme_buffer(nombrex, nombrey, rect.left, rect.top, rect.right, rect.bottom, Kind_of_trame);
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (node* r = groupe->at(i)) c->groupe->insert(r->Clone());
  c->rect = rect;
  return c;
}
