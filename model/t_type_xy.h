#pragma once
// One tag/value record of the native binary form as a tree node: what a
// plain list receives when an element writes its binary records into it.

#include <cstdint>  // int16_t, int32_t

#include "model/u_object.h"  // node

class t_type_xy : public node {
 public:
  t_type_xy(std::int16_t tag, std::int32_t value_) : atype(tag), value(value_) {}
  std::int16_t atype;
  std::int32_t value;

  // 2 bytes of tag, then 4 bytes of value, little-endian.
  void Bin_Write(TStream* stream) override;
  node* Clone() override { return new t_type_xy(atype, value); }
};
