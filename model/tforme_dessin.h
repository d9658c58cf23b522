#pragma once
// The path shape `Tforme_dessin`, as far as the object model needs it
// before the path and text shapes are built: its class (the style record
// and the selection code test an element for exactly this class), its node
// list and its dimension settings. The path shapes complete it (and put
// the path base and point-array layers between it and TForme).

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr

#include "model/wformes.h"        // TForme
#include "model/tool_defaults.h"  // T_forme_cotation

class Tforme_dessin : public TForme {
 public:
  // Tforme_dessin_base.Create(x, y): a new, empty path with its origin at
  // (x, y) and the current drawing attributes.
  Tforme_dessin(std::int32_t x_, std::int32_t y_);
  Tforme_dessin(const Tforme_dessin& other);

  std::int32_t x = 0;  // origin; node coordinates are relative to it
  std::int32_t y = 0;
  std::unique_ptr<metalist> elements;  // the path's nodes, in order: an elementlist
  // Dimension settings; debut and fin are both 0 when the path is not a
  // dimension line.
  T_forme_cotation cotation;

  node* Clone() override { return new Tforme_dessin(*this); }
};
