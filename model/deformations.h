#pragma once
// Deformations of the unit `deformat`: small point-like elements that bend
// the flattened points of a shape after its geometry is built. Each kind
// moves the points it is given in place (`fait`); a shape keeps its
// deformations in a `metadeform` list and applies them in order.
//
// This header holds the base `Tdeform` and the kinds that act about their
// reference point or on a parameter record (rotation, sphere, cylinder,
// roll, pitch, slant, sinusoid); the shape-fitting kinds derive from
// `rotation` in fitting_deformations.h.
//
// Coordinates are twips, y growing downward; angles are radians,
// counter-clockwise as seen on the screen.

#include <cstdint>  // int32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/points.h"               // TDPoint, tresize
#include "model/tool_defaults.h"        // trec_sinus (the sinusoid dialog's record)
#include "model/trectangle.h"           // tsur, enum_outils
#include "platform/base/types.h"        // HDC, TRect, TPoint, LongBool

class tforme_color;
class TStream;

// A property tree that can also append a child carrying a data object: the
// parameter lines of a deformation point back at the deformation.
class node_tree_objet : public node_tree {
 public:
  // Adds `text` as the last child of `parent`, with `data` attached.
  virtual entry AddChildObject(entry parent, const std::string& text, void* data) = 0;
  // Adds `text` as the last child of `parent`, without data.
  virtual entry AddChild(entry parent, const std::string& text) { return AddChildObject(parent, text, nullptr); }
  // Adds `text` as the first child of `parent`, with `data` attached; a
  // tree that keeps no data on first children drops it.
  virtual entry AddChildObjectFirst(entry parent, const std::string& text, void* data) {
    return AddChildFirst(parent, text);
  }
  // Adds `text` right after `sibling`, under the same parent, with `data`
  // attached; nil from a tree that cannot insert between children.
  virtual entry AddObject(entry sibling, const std::string& text, void* data) { return nullptr; }
  // Shows the children of `item`.
  virtual void Expand(entry item) {}
};

// String-table numbers of the kind names (Get_Deform_index).
enum : std::int32_t {
  kTexte_rotation = 642,
  kTexte_roulis = 643,
  kTexte_tangage = 644,
  kTexte_sphere = 645,
  kTexte_italique = 646,
  kTexte_sinusoide = 647,
};

// The string-table text `id`, or the program's own text when the table
// lacks the entry, cut to at most max_chars characters.
std::string Texte_de_deformation(std::int32_t id, std::int32_t max_chars);

class Tdeform : public TDPoint {
 public:
  Tdeform(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_);
  ~Tdeform() override = default;

  tforme_color* parent;  // style record of the shape carrying the deformation, not owned
  double valeur;         // the kind's main parameter (angle, signed radius...)

  // ---- virtual operations, in slot order after TDPoint's
  // Moves `count` points in place; `index` and `total` serve the full dial
  // only (fitting_deformations.h). Nothing for the base.
  virtual void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) {}
  // The handle with the dc's current pen and brush (document twips).
  virtual void paint_selection(HDC dc, enum_outils tool);
  virtual tsur sur_selection(const TPoint& p, enum_outils tool) { return TSur_rien; }
  virtual void set_rect_rotation(const TRect& r) {}
  virtual bool is_a_deformation() { return true; }
  virtual std::int32_t Get_Deform_index() { return -1; }
  // Appends the parameter lines under `entry` (nothing for the base).
  virtual void Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) {}

  node* Clone() override;
  void export_ato(TStream* stream) override;  // "abstractive deformation"

  // ---- non-virtual
  // "deform " + get_deform_name(51) CR LF.
  void Write_header_deform(TStream* stream);
  // "deform" for the base, else the kind's text, at most size - 2 characters.
  std::string get_deform_name(std::int32_t size);
  // "}deform" CR LF.
  static void Close_def(TStream* stream);
  // The kind's name as the first child of parent, then its parameters.
  void Tree_enum(node_tree_objet* tree, node_tree::entry parent);
  using node::Tree_enum;

 protected:
  // The cross of the rotation and sphere handles, half-length 2 x demi_repere.
  void paint_croix(HDC dc);
};

// A spherical lens (valeur > 0) or pinch (valeur < 0) of radius |valeur|.
class sphere : public Tdeform {
 public:
  using Tdeform::Tdeform;
  node* Clone() override;
  // The radius follows the resize and keeps its sign.
  void resize(const tresize& r) override;
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  void paint_selection(HDC dc, enum_outils tool) override;
  tsur sur_selection(const TPoint& p, enum_outils tool) override;
  std::int32_t Get_Deform_index() override { return kTexte_sphere; }
  void Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) override;
};

// The sphere along one axis: y moves when valeur >= 0, x when it is negative.
class cylindrique : public sphere {
 public:
  using sphere::sphere;
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  node* Clone() override;
  void Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) override;
};

// Roll: a turn about the vertical axis seen in perspective.
class roulis : public sphere {
 public:
  // une_perpective := pi/2 - angle_degres x pi/180.
  roulis(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_, std::int32_t angle_degres);
  // une_perpective as given (reading and cloning).
  roulis(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_, double perspective);

  double une_perpective;  // radians

  node* Clone() override;
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  std::int32_t Get_Deform_index() override { return kTexte_roulis; }
};

// Pitch: the roll with the axes exchanged. It keeps and writes its own
// perspective but computes with the fixed angle 30 (radians), as designed.
class tangage : public roulis {
 public:
  using roulis::roulis;
  node* Clone() override;
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  std::int32_t Get_Deform_index() override { return kTexte_tangage; }
};

// A turn by valeur about the reference point; `rect` is the reference
// rectangle that the kinds deriving from it fit into.
class rotation : public Tdeform {
 public:
  rotation(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_, const TRect& r);

  TRect rect;

  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;  // the point and rect move
  void resize(const tresize& r) override {}                  // nothing
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  tsur sur_selection(const TPoint& p, enum_outils tool) override;
  void set_rect_rotation(const TRect& r) override { rect = r; }
  bool is_a_deformation() override { return false; }
  std::int32_t Get_Deform_index() override { return kTexte_rotation; }
  void Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) override;

  // "rect=" Left "," Top "," Right "," Bottom CR LF.
  void export_ato_rect(TStream* stream);
};

// Slant: the reference point chooses the axis. (0, cy): horizontal slant
// about y = cy; (cx, 0): vertical slant about x = cx; otherwise nothing.
class italique : public rotation {
 public:
  using rotation::rotation;
  node* Clone() override;
  // A coordinate of the reference point that is 0 stays 0, so the slant
  // keeps its axis.
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void resize(const tresize& r) override {}
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  tsur sur_selection(const TPoint& p, enum_outils tool) override { return TSur_rien; }
  bool is_a_deformation() override { return true; }
  std::int32_t Get_Deform_index() override { return kTexte_italique; }
  void fait_pour_un_point(TPoint* p);
};

// A wave over `rect` with the parameters of `Rec_sinus`. Writes neither
// point nor rectangle; `valeur` is recomputed on every application.
class Sinusoide : public rotation {
 public:
  Sinusoide(tforme_color* parent_, const trec_sinus* record, const TRect& r);

  trec_sinus Rec_sinus;

  node* Clone() override;
  void resize(const tresize& r) override {}
  void export_ato(TStream* stream) override;
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  tsur sur_selection(const TPoint& p, enum_outils tool) override { return TSur_rien; }
  bool is_a_deformation() override { return true; }
  std::int32_t Get_Deform_index() override { return kTexte_sinusoide; }
  void Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) override;
};
