#pragma once
// The node kinds of a path shape's node list that the window framework
// builds its sample rectangles with. A node's coordinates are twips relative
// to the path's origin. The path shapes themselves, with the rest of their
// node kinds and the list operations, belong to the shape layer.

#include "model/points.h"  // TDPoint

// A straight line from the previous node to this one.
class ligneNode : public TDPoint {
 public:
  using TDPoint::TDPoint;
  std::string Listage() override;  // "ligne:" x y
  node* Clone() override { return new ligneNode(x, y); }
};

// Closes the contour: the last line goes back to this node, which repeats
// the contour's first point.
class polyNode : public TDPoint {
 public:
  using TDPoint::TDPoint;
  std::string Listage() override;  // "poly:" x y
  node* Clone() override { return new polyNode(x, y); }
};

// The node list of a path shape; it owns its nodes.
class elementlist : public metalist {
 public:
  node* Clone() override;  // an elementlist of the nodes' clones
};
