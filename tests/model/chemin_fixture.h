#pragma once
// Helpers of the path tests: a path written as its nodes.

#include <string>

#include "model/font_ob2.h"  // elementlist

// "kind:x,y " for every node, the kind by its keyword ("?" for a missing one).
inline std::string noeuds(const elementlist& l) {
  std::string s;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    TestNode* n = l.noeud(i);
    s += n ? n->Get_name() + ":" + std::to_string(n->x) + "," + std::to_string(n->y) + " " : "? ";
  }
  return s;
}
