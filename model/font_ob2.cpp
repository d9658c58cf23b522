#include "model/font_ob2.h"

#include <cstdio>  // snprintf

std::string ligneNode::Listage() {
  char buf[48];
  std::snprintf(buf, sizeof buf, "ligne:%5d%5d", x, y);
  return buf;
}

std::string polyNode::Listage() {
  char buf[48];
  std::snprintf(buf, sizeof buf, "poly:%5d%5d", x, y);
  return buf;
}

node* elementlist::Clone() {
  auto* copy = new elementlist;
  Foreach_Clone(copy);
  return copy;
}
