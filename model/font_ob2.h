#pragma once
// The path `elementlist`: the ordered list of nodes (model/noeuds_chemin.h)
// that outlines a path shape, a stroke-font glyph and the temporary
// outlines of many commands; with the two node kinds every path uses, the
// straight segment `ligneNode` and the closing node `polyNode`.
//
// Node coordinates are twips relative to the owning shape's origin; by
// convention the first node is a move node at (0, 0) and every closing
// node lies at (0, 0). Operations that work at document positions take the
// origin (ox, oy). The list owns its nodes and does not enforce the
// conventions. Painting, transformations, dimensions and writers of paths
// are further operations of the same class, given by the path painters.

#include <cstdint>  // int32_t, uint16_t

#include "model/noeuds_chemin.h"  // TestNode
#include "model/u_object.h"       // metalist

// A straight segment from the current point to the node.
class ligneNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new ligneNode(x, y); }
  HCURSOR Getcursor() override;
};

// Closes the contour back to its first point; its own point plays no part
// (paths write it at 0,0). Never shown, never hit, never numbered.
class polyNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new polyNode(x, y); }
  void paint(HDC, std::int32_t, std::int32_t, std::int32_t) override {}
  void numero(HDC, std::int32_t, std::int32_t, std::int32_t) override {}
  void text_index(Gdiplus::Graphics*, std::int32_t, std::int32_t, double, std::int32_t, Gdiplus::Font*) override {}
  void rozo(Gdiplus::Graphics*, std::int32_t, std::int32_t, double, bool, COLORREF, std::int32_t, TDFilet) override {}
  void zorid(Tdbbitmap*, std::int32_t, std::int32_t, double, const TRect&, bool) override {}
  bool Sur(const TPoint&) override { return false; }
  bool is_Afficher_les_numeros(std::int32_t, elementlist*) override { return false; }
};

// The path: an owning, ordered list of TestNode items, indexed from 0.
class elementlist : public metalist {
 public:
  elementlist() = default;

  // The node at index, nullptr outside the range or for another item.
  TestNode* noeud(std::int32_t index) const;

  // ---- construction: each appends one new node
  void add_point_zero();                            // pointNode (0, 0)
  void add_point(std::int32_t x, std::int32_t y);   // pointNode
  void Add_un_point(const TPoint& p);               // ligneNode at p, unchanged
  void add_ligne(std::int32_t x, std::int32_t y);   // ligneNode
  void add_spline(std::int32_t x, std::int32_t y);  // splineNode
  void add_Bezier(std::int32_t x, std::int32_t y);  // BezierNode
  void add_circum(std::int32_t x, std::int32_t y);  // cercleNode through (x, y) about the current centre
  void add_cercle(std::int32_t r);                  // cercleNode (r, 0): radius r about (0, 0)
  void add_poly();                                  // polyNode (0, 0)
  void fermer() { add_poly(); }                     // closes the current contour
  // The commands that turn segments into curves: all three append a
  // splineNode.
  void add_point_z(std::int32_t x, std::int32_t y);
  void add_ligne_z(std::int32_t x, std::int32_t y);
  void add_spline_z(std::int32_t x, std::int32_t y);

  // ---- copying and names
  // A new path of the nodes' clones, names kept.
  node* Clone() override;
  std::string Listage() override { return "liste des points"; }
  // The node at index takes source's name (nothing when either is absent).
  void Set_name(std::int32_t index, const TestNode* source);
  // Set_name(index, other's node at index).
  void Recopy_le_nom(std::int32_t index, const elementlist* other);
  void Supprimer_les_noms_relationnelles();
  bool Contient_des_noms_dans_les_nodes() const;

  // ---- flattening: every node's echelle, in order. The caller resets the
  // flattening state first and ends the curve runs after
  // (preparer_aplatissement, terminer_aplatissement).
  void Affiche();

  // ---- geometry, in place
  void resize(double fx, double fy);  // round(x * fx), round(y * fy)
  void Resize3d(double fx, double fy, double fz);
  // The first node's point goes to (ox, oy) and becomes (0, 0); the later
  // nodes but closing nodes move by (-ox, -oy).
  void Deplace_pour_zero(std::int32_t& ox, std::int32_t& oy);
  // The nodes' box, closing nodes included; (2147483647, 2147483647,
  // -2147483647, -2147483647) for an empty path.
  void get_dimension_exterieur(TRect& r) const;
  // Moves every node so that the box starts at (0, 0).
  void recaler_contre_zero();
  // Removes the one before the last when the last two are closing nodes.
  void Retirer_si_deux_poly_sont_succesif();

  // ---- queries
  std::int32_t count_poly() const;  // closing nodes
  std::uint16_t compte_nb_point_fermeture() const { return std::uint16_t(count_poly()); }
  bool is_assembler() const { return count_poly() > 1; }  // several closed contours
  bool is_fermer() const;
  bool que_des_lignes() const;  // only line and move nodes (true when empty)

  // ---- hit tests
  // The last node whose marker holds p (node coordinates), or nullptr.
  TestNode* Sur_lequel(const TPoint& p) const;
  // Distance from p (node coordinates) to the nearest line through two
  // consecutive nodes whose extent along one axis holds p.
  bool is_selection_concentrique(const TPoint& p, std::int32_t& distance) const;
  // Within `tolerance` of a straight segment between consecutive nodes
  // taken at (ox + x, oy + y); p is a document point.
  bool Ray_trace(const TPoint& p, std::int32_t ox, std::int32_t oy, double& distance, double tolerance) const;
};
