#pragma once
// The node kinds of a path shape that the generated figures build with,
// beside ligneNode and polyNode (model/font_ob2.h), and the few operations
// of a path's node list they use. Node coordinates are twips relative to
// the path's origin. The path shapes complete the node kinds with their
// painting, hit tests and curve mathematics.

#include <cstdint>  // int32_t
#include <string>

#include "model/points.h"  // TDPoint

class metalist;
class Tforme_dessin;

// A start point: begins the path (at (0, 0)) or a new sub-path.
class pointNode : public TDPoint {
 public:
  using TDPoint::TDPoint;
  std::string Listage() override;  // "point:" x y
  node* Clone() override { return new pointNode(x, y); }
};

// A control point of a cubic B-spline through the nodes that follow.
class splineNode : public TDPoint {
 public:
  using TDPoint::TDPoint;
  std::string Listage() override;  // "spline:" x y
  node* Clone() override { return new splineNode(x, y); }
};

// elementlist.add_point_zero: a start node at (0, 0).
void add_point_zero(metalist* elements);
// elementlist.add_point: a start node of a new sub-path at (dx, dy).
void add_point(metalist* elements, std::int32_t dx, std::int32_t dy);
// Tforme_dessin.Add_poly: closes the contour under construction with a
// closing node at its start node (the last start node, (0, 0) when none).
void Add_poly(Tforme_dessin* path);
