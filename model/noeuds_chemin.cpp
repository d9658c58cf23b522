#include "model/noeuds_chemin.h"

#include <cstdio>  // snprintf

#include "model/font_ob2.h"       // polyNode
#include "model/tforme_dessin.h"  // elements

std::string pointNode::Listage() {
  char buf[48];
  std::snprintf(buf, sizeof buf, "point:%5d%5d", x, y);
  return buf;
}

std::string splineNode::Listage() {
  char buf[48];
  std::snprintf(buf, sizeof buf, "spline:%5d%5d", x, y);
  return buf;
}

void add_point_zero(metalist* elements) {
  if (elements) elements->insert(new pointNode(0, 0));
}

void add_point(metalist* elements, std::int32_t dx, std::int32_t dy) {
  if (elements) elements->insert(new pointNode(dx, dy));
}

void Add_poly(Tforme_dessin* path) {
  if (!path || !path->elements) return;
  std::int32_t x = 0, y = 0;
  for (std::int32_t i = path->elements->count() - 1; i >= 0; --i)
    if (auto* debut = dynamic_cast<pointNode*>(path->elements->at(i))) {
      x = debut->x;
      y = debut->y;
      break;
    }
  path->elements->insert(new polyNode(x, y));
}
