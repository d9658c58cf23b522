// The path list: construction, copies and names, flattening, geometry on
// the nodes, queries and hit tests.

#include "model/font_ob2.h"

#include <algorithm>  // min, max
#include <cmath>      // fabs
#include <typeinfo>   // typeid

#include "foundation/my_math.h"      // DistDroite, projette_droite
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // single_distance
#include "foundation/conversion_retenue.h"

// Callers test the result for nullptr, which is how items that are not path nodes get passed over.
TestNode* elementlist::noeud(std::int32_t index) const { return conversion_retenue<TestNode>(at(index)); }

// ---- construction -------------------------------------------------------------------------

void elementlist::add_point_zero() { insert(new pointNode(0, 0)); }
void elementlist::add_point(std::int32_t x, std::int32_t y) { insert(new pointNode(x, y)); }
void elementlist::Add_un_point(const TPoint& p) { insert(new ligneNode(p.x, p.y)); }
void elementlist::add_ligne(std::int32_t x, std::int32_t y) { insert(new ligneNode(x, y)); }
void elementlist::add_spline(std::int32_t x, std::int32_t y) { insert(new splineNode(x, y)); }
void elementlist::add_Bezier(std::int32_t x, std::int32_t y) { insert(new BezierNode(x, y)); }
void elementlist::add_circum(std::int32_t x, std::int32_t y) { insert(new cercleNode(x, y)); }
void elementlist::add_cercle(std::int32_t r) { insert(new cercleNode(r, 0)); }
void elementlist::add_poly() { insert(new polyNode(0, 0)); }
void elementlist::add_point_z(std::int32_t x, std::int32_t y) { insert(new splineNode(x, y)); }
void elementlist::add_ligne_z(std::int32_t x, std::int32_t y) { insert(new splineNode(x, y)); }
void elementlist::add_spline_z(std::int32_t x, std::int32_t y) { insert(new splineNode(x, y)); }

// ---- copying and names -----------------------------------------------------------------------

node* elementlist::Clone() {
  auto* copy = new elementlist;
  for (std::int32_t i = 0; i < count(); ++i) {
    node* n = at(i);
    if (!n) continue;
    node* c = n->Clone();
    auto* source = dynamic_cast<TestNode*>(n);
    auto* cible = dynamic_cast<TestNode*>(c);
    // Names are carried over here because a node's own Clone, as in ligneNode, passes on only its
    // coordinates.
    if (source && cible && source->relational_name[0]) cible->Set_name(source->relational_name);
    copy->insert(c);
  }
  return copy;
}

void elementlist::Set_name(std::int32_t index, const TestNode* source) {
  TestNode* n = noeud(index);
  if (source && n) n->Set_name(source->relational_name);
}

// Copies between equal indexes of the two lists; an index outside either one changes nothing.
void elementlist::Recopy_le_nom(std::int32_t index, const elementlist* other) {
  if (other && other->noeud(index)) Set_name(index, other->noeud(index));
}

// An empty first character is what marks a node as unnamed, and Clone tests the same character, so
// clearing it is enough.
void elementlist::Supprimer_les_noms_relationnelles() {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) n->relational_name[0] = 0;
}

bool elementlist::Contient_des_noms_dans_les_nodes() const {
  TestNode* premier_nomme = nullptr;
  // Despite its name, the call returns true when a named node exists; the node it hands back is
  // not needed here.
  return Node_name_egal_false(premier_nomme);
}

// ---- flattening ---------------------------------------------------------------------------------

void elementlist::Affiche() {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) n->echelle();
}

// ---- geometry ------------------------------------------------------------------------------------

void elementlist::resize(double fx, double fy) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) n->agrandis_toi(fx, fy);
}

// Scales the stored coordinates directly about (0, 0), without going through agrandis_toi as
// resize does. The third factor has no effect.
void elementlist::Resize3d(double fx, double fy, double) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) {
      const double px = fx * n->x, py = fy * n->y;
      n->x = std::int32_t(pas_round(px));
      n->y = std::int32_t(pas_round(py));
    }
}

// Nodes (30, 40) and (50, 70) become (0, 0) and (20, 30), with ox = 30 and oy = 40. Without a
// first node, ox and oy keep the caller's values.
void elementlist::Deplace_pour_zero(std::int32_t& ox, std::int32_t& oy) {
  TestNode* premier = noeud(0);
  if (!premier) return;
  ox = premier->x;
  oy = premier->y;
  premier->x = 0;
  premier->y = 0;
  for (std::int32_t i = 1; i < count(); ++i) {
    TestNode* n = noeud(i);
    // Closing nodes stay where they are: they lie at (0, 0) by convention, and shifting them would
    // break it.
    if (n && !dynamic_cast<polyNode*>(n)) n->deplace(-ox, -oy);
  }
}

void elementlist::get_dimension_exterieur(TRect& r) const {
  // Inverted extremes, so that the first node met replaces all four sides.
  r = TRect{2147483647, 2147483647, -2147483647, -2147483647};
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) {
      // A closing node at (0, 0) counts too: a closed path whose points run from 100 to 200
      // reports a left side of 0.
      r.left = std::min(r.left, n->x);
      r.top = std::min(r.top, n->y);
      r.right = std::max(r.right, n->x);
      r.bottom = std::max(r.bottom, n->y);
    }
}

void elementlist::recaler_contre_zero() {
  TRect r;
  get_dimension_exterieur(r);
  // An empty path still has the inverted extremes as its box, so there is no usable offset.
  if (count() == 0) return;
  for (std::int32_t i = 0; i < count(); ++i)
    if (TestNode* n = noeud(i)) n->deplace(-r.left, -r.top);
}

void elementlist::Retirer_si_deux_poly_sont_succesif() {
  const std::int32_t n = count();
  // The last closing node stays and its neighbour goes. One call removes one node, so three
  // closing nodes in a row need two calls.
  if (n >= 2 && conversion_retenue<polyNode>(at(n - 1)) && conversion_retenue<polyNode>(at(n - 2))) atfree(n - 2);
}

// ---- queries --------------------------------------------------------------------------------------

std::int32_t elementlist::count_poly() const {
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < count(); ++i)
    if (conversion_retenue<polyNode>(at(i))) ++k;
  return k;
}

// One closing node anywhere is enough, so a path whose last contour is open still answers true if
// an earlier one is closed. Testing the last node first only saves the full count.
bool elementlist::is_fermer() const {
  if (count() == 0) return false;
  if (conversion_retenue<polyNode>(at(count() - 1))) return true;
  return count_poly() > 0;
}

// A closing node is neither a line nor a move node, so a closed polygon answers false. Absent
// items are ignored.
bool elementlist::que_des_lignes() const {
  for (std::int32_t i = 0; i < count(); ++i) {
    const node* n = at(i);
    if (!n) continue;
    // Each path asks this as it is read: the answer is kept by class.
    if (!conversion_retenue<const ligneNode>(n) && !conversion_retenue<const pointNode>(n)) return false;
  }
  return true;
}

// ---- hit tests ---------------------------------------------------------------------------------------

TestNode* elementlist::Sur_lequel(const TPoint& p) const {
  // Searching from the end makes the later node win where markers overlap.
  for (std::int32_t i = count() - 1; i >= 0; --i)
    if (TestNode* n = noeud(i); n && n->Sur(p)) return n;
  return nullptr;
}

// Measures to the lines through neighbouring nodes and keeps the smallest rounded distance.
// `distance` is written only on success, so the caller's value survives a miss.
bool elementlist::is_selection_concentrique(const TPoint& p, std::int32_t& distance) const {
  std::int64_t best = 2147483647;
  bool found = false;
  const TestNode* previous = nullptr;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* n = noeud(i);
    if (!n) continue;
    if (previous) {
      const double ax = previous->x, ay = previous->y, bx = n->x, by = n->y;
      // Within the segment's extent along one axis (strictly); the distance
      // is to the whole line.
      const bool dans_x = std::min(ax, bx) < p.x && p.x < std::max(ax, bx);
      const bool dans_y = std::min(ay, by) < p.y && p.y < std::max(ay, by);
      // One axis is enough: for the segment (0, 0) to (100, 100), the point (50, 200) is within
      // the x extent only and counts, at distance 106. A horizontal segment can qualify by x
      // alone, as its strict y extent is empty.
      if (dans_x || dans_y) {
        const std::int64_t d = pas_round(std::fabs(DistDroite(Point2D{double(p.x), double(p.y)}, Point2D{ax, ay},
                                                              Point2D{bx, by})));
        if (d < best) {
          best = d;
          found = true;
        }
      }
    }
    // Moves on only past real nodes, so an absent item does not break the chain: its neighbours
    // are joined.
    previous = n;
  }
  if (found) distance = std::int32_t(best);
  return found;
}

bool elementlist::Ray_trace(const TPoint& p, std::int32_t ox, std::int32_t oy, double& distance,
                            double tolerance) const {
  double best = 1e37;
  for (std::int32_t k = 1; k < count(); ++k) {
    const TestNode* a = noeud(k - 1);
    const TestNode* b = noeud(k);
    // A pair ending in a closing node is skipped because that node's coordinates are not a point
    // of the outline; the closing edge is therefore not tested.
    if (!a || !b || dynamic_cast<const polyNode*>(b)) continue;
    const double ax = double(ox) + a->x, ay = double(oy) + a->y, bx = double(ox) + b->x, by = double(oy) + b->y;
    // The box widened by the tolerance keeps the hit near the segment itself. For (0, 0) to (100,
    // 0) with tolerance 5, the point (120, 0) lies on the line but is rejected here, while (60, 4)
    // goes on to the projection.
    if (p.x < std::min(ax, bx) - tolerance || p.x > std::max(ax, bx) + tolerance ||
        p.y < std::min(ay, by) - tolerance || p.y > std::max(ay, by) + tolerance)
      continue;
    Point2D f{};
    if (!projette_droite(Point2D{double(p.x), double(p.y)}, Point2D{ax, ay}, Point2D{bx, by}, f)) continue;
    const double d = single_distance(float(p.x), float(p.y), float(f.x), float(f.y));
    if (d <= tolerance && d <= best) best = d;
  }
  // With no segment close enough, best is still 1e37 and the method fails without touching
  // `distance`.
  if (best > tolerance) return false;
  distance = best;
  return true;
}
