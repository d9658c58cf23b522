#pragma once
// The nodes of a path (`elementlist`, model/font_ob2.h): `TestNode` and its
// kinds. A node is one point of the path with a kind that says what it adds
// to the outline when the path is flattened (model/aplatissement.h): a
// move, a straight segment, a control point of a curve, a quarter of an
// ellipse, a half circle, an arc, a full circle, an elliptic arc, a circle
// through three points, an elbow connector or an oval.
//
// Node coordinates are twips relative to the owning shape's origin. A node
// holds nothing but its point and its name; kinds that need several nodes
// (arc pairs, elliptic-arc triples, three-point circles, curve runs) keep
// what they need in the flattening state between calls.
//
// `ligneNode` and `polyNode` are declared with the path list in
// model/font_ob2.h. The sources split by concern: noeuds_chemin.cpp (kind
// table, geometry, hit tests, creation by code), noeuds_chemin_echelle.cpp
// (flattening), noeuds_chemin_marqueurs.cpp (markers, numbers, crosses,
// arrows), noeuds_chemin_ecriture.cpp (writers).

#include <cstdint>  // int32_t, uint8_t, uint16_t
#include <string>

#include "model/points.h"         // TDPoint
#include "platform/base/types.h"  // HDC, HBRUSH, HCURSOR, HWND, COLORREF, TPoint, TRect

class metalist;
class elementlist;
class Tforme_dessin;
class Tdbbitmap;
class TDXF_File;
class TStream;
namespace Gdiplus {
class Graphics;
class Font;
}  // namespace Gdiplus

// Whether a GDI+ marker is outlined.
enum TDFilet : std::uint8_t { TDFilet_sans = 0, TDFilet_avec = 1 };

// What identifies a kind: its keyword in the native text format (UTF-8;
// "bézier" is written with the byte 0xE9), its listing label, its code in
// the native binary form and its marker colour.
struct TNode_kind {
  const char* mot;
  const char* libelle;
  std::int32_t code;
  COLORREF couleur;
};

// Binary kind codes of the two kinds the first writers could not tell
// apart from another (the vertical oblique connector wrote 21, the rotated
// ellipse nothing). Files written before keep reading as they did.
inline constexpr std::int32_t kCode_connectVertiObliqueNode = 24;
inline constexpr std::int32_t kCode_ellipse_rotation = 25;

// The base of every node kind. Abstract: a kind gives `echelle`, `Clone`
// and `kind`.
class TestNode : public TDPoint {
 public:
  using TDPoint::TDPoint;

  // ---- overrides of node
  // (500, kind code), (501, x), (502, y), then the name as (504, length)
  // and one (504, character code) per character, into `target`.
  void Export_ato_binaire(node* target) override;
  // 3 x level blanks, Listage, x and y each right-aligned in 4; CR LF.
  void ascii(TStream* text_file, std::uint16_t level) override;
  // The listing label, ": ", x in the display unit (2 decimals), ":", y in
  // the display unit with the unit's name.
  std::string Listage() override;
  node* Clone() override = 0;
  std::string Get_name() override { return kind().mot; }

  // ---- overrides of TDPoint
  // Round markers: closer than demi_taille_point_controle; otherwise the
  // square test of TDPoint.
  bool Sur(const TPoint& p) override;
  // "keyword:x,y" CR LF, then NamePlot="name" CR LF when named.
  void export_ato(TStream* stream) override;

  // ---- new virtual operations
  // Adds the node's contribution to the flattening buffer.
  virtual void echelle() = 0;
  // A node of the same kind at the same point, without name.
  virtual TestNode* nouveau() { return static_cast<TestNode*>(Clone()); }
  // GDI control-point marker at (ox + x, oy + y), twips mapping; `mode` -1
  // or -2 fills with the kind colour, any other value is the fill colour.
  virtual void paint(HDC dc, std::int32_t ox, std::int32_t oy, std::int32_t mode);
  using node::paint;
  // GDI number n centred on the node.
  virtual void numero(HDC dc, std::int32_t ox, std::int32_t oy, std::int32_t n);
  // GDI+ number n + 1 centred on the node, coordinates divided by zoom.
  virtual void text_index(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, std::int32_t n,
                          Gdiplus::Font* font);
  // Whether the node's number is shown: numbers on, and no node at
  // positions 1 .. index - 1 of the path at the same point.
  virtual bool is_Afficher_les_numeros(std::int32_t index, elementlist* path);
  // GDI+ marker of `size` pixels; colour 0x099CFB means "no outline".
  virtual void rozo(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, bool use_colour,
                    COLORREF colour, std::int32_t size, TDFilet filet);
  using node::rozo;
  // Own-renderer marker: a disc, or a cushion of rounded squares.
  virtual void zorid(Tdbbitmap* bitmap, std::int32_t ox, std::int32_t oy, double zoom, const TRect& clip, bool disc);
  // A new solid brush of the marker colour; the caller deletes it.
  virtual HBRUSH get_paint_brush();
  virtual COLORREF get_color() { return kind().couleur; }
  // White, blue for BezierNode and QuarteNode.
  virtual COLORREF get_color_text_numero() { return RGB(255, 255, 255); }
  virtual HCURSOR Getcursor();
  // The kind's keyword, label, code and colour.
  virtual const TNode_kind& kind() const = 0;

  // ---- flattening helper
  // Ends every pending curve run and gives the node's scaled point.
  void chelle_termine_echelle(std::int32_t& sx, std::int32_t& sy);

  // ---- geometry
  double Distance_xy(std::int32_t px, std::int32_t py) const { return distance(px, py); }
  double Distance(const TestNode* other) const { return distance(other); }
  // Direction to the other node's point, degrees 0 .. 360 / radians.
  double Angle(const TestNode* other) const;
  double Angle_radian(const TestNode* other) const;
  using TSingle_point::Angle_radian;
  bool Point_egal(const TestNode* other) const { return other && other->x == x && other->y == y; }
  TPoint Get_Point() const { return TPoint{x, y}; }
  T2DPOINT Get_Point_3D() const { return T2DPOINT{x, y}; }
  // x := round(x * fx), y := round(y * fy).
  void agrandis_toi(double fx, double fy);
  // The name, cut to 32 characters; a null text changes nothing.
  void Set_name(const char* text);

  // Within demi_taille_point_controle of (px, py), the node taken at
  // (ox + x, oy + y).
  bool Sur_cette_souris(std::int32_t ox, std::int32_t oy, std::int32_t px, std::int32_t py) const;

  // ---- markers and writers that are not virtual
  // Invalidates the square around the node (without erasing).
  void unpaint(HWND window, HDC dc, std::int32_t ox, std::int32_t oy);
  // Hover feedback in the tool's window while its anti-aliased mode is on.
  void Plot_colory_node(std::int32_t ox, std::int32_t oy);
  // The GDI number at (px, py).
  void numero_xy(HDC dc, std::int32_t px, std::int32_t py, std::int32_t n);
  // An x / a + at the node: GDI when dc is set, else GDI+ scaled by zoom.
  void croix_diagonales(HDC dc, Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom);
  void croix_orthogonal(HDC dc, Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom);
  void diagonale(HDC dc, std::int32_t ox, std::int32_t oy) { diagonale_color(dc, ox, oy, get_color()); }
  void diagonale_color(HDC dc, std::int32_t ox, std::int32_t oy, COLORREF colour);
  void diagonale_gr(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, COLORREF colour);
  void orthogonal(HDC dc, std::int32_t ox, std::int32_t oy);  // the current pen
  void orthogonal_color(HDC dc, std::int32_t ox, std::int32_t oy, COLORREF colour);
  void orthogonal_gr(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, double zoom, COLORREF colour);
  // Direction arrow from `other` to this node: GDI pointing away from
  // other, GDI+ toward it. Nothing without other.
  void vector(HDC dc, std::int32_t ox, std::int32_t oy, const TestNode* other);
  void vector_gdi_plus(Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, const TestNode* other, double zoom);
  // <keyword> CR LF, TAB x;y CR LF, </keyword> CR LF.
  void Out_xml(TStream* stream);
  // Four DXF lines out of the node, diagonal or upright (croix_diagonales).
  void DXF_point_de_croix(TDXF_File* dxf, std::int32_t ox, std::int32_t oy, COLORREF colour, std::uint16_t layer);
};

// ---- the kinds (ligneNode and polyNode: model/font_ob2.h) -------------------------------------

#define ZIZIRE_NOEUD(nom)                                 \
  class nom : public TestNode {                           \
   public:                                                \
    using TestNode::TestNode;                             \
    void echelle() override;                              \
    const TNode_kind& kind() const override;              \
    node* Clone() override { return new nom(x, y); }      \
  }

// A move: starts the path (at (0, 0)) or a new contour; inside an open
// contour it only moves the current centre.
class pointNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new pointNode(x, y); }
};

// A control point of a cubic B-spline run.
class splineNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new splineNode(x, y); }
  HCURSOR Getcursor() override;
};

// A control point of a quadratic B-spline run.
ZIZIRE_NOEUD(QuadrasplineNode);

// A control point of a Bezier run: a segment every three nodes, the
// current point being the first control point.
class BezierNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new BezierNode(x, y); }
  HCURSOR Getcursor() override;
  COLORREF get_color_text_numero() override { return RGB(0, 0, 255); }
};

// A full circle about the current centre through the node (181 points
// clockwise from the top).
ZIZIRE_NOEUD(cercleNode);

// A quarter of an ellipse from the current point to the node, turning
// clockwise on screen.
class QuarteNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new QuarteNode(x, y); }
  COLORREF get_color_text_numero() override { return RGB(0, 0, 255); }
};

// The same quarter turning counter-clockwise.
ZIZIRE_NOEUD(QuartiNode);
// Arcs about the current centre, in pairs: counter-clockwise / clockwise.
ZIZIRE_NOEUD(arcNode);
ZIZIRE_NOEUD(arciNode);

// A half circle over the chord from the current point to the node,
// bulging to the right of that direction.
class demicerclenode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new demicerclenode(x, y); }
  HBRUSH get_paint_brush() override;
};

// Half circles whose side is fixed by the chord's orientation.
ZIZIRE_NOEUD(bombicerclenode);
ZIZIRE_NOEUD(bombecerclenode);
// A circle whose diameter runs from the current centre to the node.
ZIZIRE_NOEUD(diametrenode);
// Elliptic arcs, in threes (half-axes, start, end): counter-clockwise,
// clockwise, and counter-clockwise turned by the start angle.
ZIZIRE_NOEUD(ellipseNode);
ZIZIRE_NOEUD(ellipsiNode);
ZIZIRE_NOEUD(ellipse_rotation);
// A circle through the current centre and two nodes.
ZIZIRE_NOEUD(cerclenode3pt);
// Elbow connectors from the current point to the node.
ZIZIRE_NOEUD(connectHoriNode);
ZIZIRE_NOEUD(connectVertiNode);
ZIZIRE_NOEUD(connectHoriObliqueNode);
ZIZIRE_NOEUD(connectVertiObliqueNode);
// An axis-parallel ellipse centred on the current point through the node.
ZIZIRE_NOEUD(ovalenode);

#undef ZIZIRE_NOEUD

// A new node of the binary kind `code` at (x, y) (14 reads as a circle);
// nullptr for an unknown code. The binary element reader creates nodes
// with it.
TestNode* Creer_noeud_du_code(std::int32_t code, std::int32_t x, std::int32_t y);
// The same from the keyword of a native text line (UTF-8; "bezier" is
// "bézier"); nullptr when no kind has it.
TestNode* Creer_noeud_du_mot(const std::string& mot, std::int32_t x, std::int32_t y);

// The node list of a path as the text forms hold it ("Elements:" ... ":end",
// one "keyword:x,y" line each): the drawing's path blocks and the stroke
// fonts' glyphs read it alike. Each line goes through `lire_la_ligne`. The
// first "point" line moves the path's first node to its point (other than
// (0, 0)), or starts an empty path with a point node there; later "point"
// lines append point nodes (new sub-paths). "NamePlot" names
// the node made or moved by the line before it (the path's first node when
// none was). Lines of no known kind are passed over.
class Lecteur_de_noeuds {
 public:
  explicit Lecteur_de_noeuds(elementlist& chemin) : chemin_(chemin) {}
  // The current line (ligne_courante). Throws std::invalid_argument when a
  // node line's coordinates are not numbers.
  void lire_la_ligne();

 private:
  elementlist& chemin_;
  bool premier_point_ = true;
  TestNode* dernier_ = nullptr;
};

// elementlist.add_point_zero: a start node at (0, 0).
void add_point_zero(metalist* elements);
// elementlist.add_point: a start node of a new sub-path at (dx, dy).
void add_point(metalist* elements, std::int32_t dx, std::int32_t dy);
// Tforme_dessin.Add_poly: closes the contour under construction with a
// closing node at (0, 0).
void Add_poly(Tforme_dessin* path);
