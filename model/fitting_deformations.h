#pragma once
// Shape-fitting deformations: fifteen kinds that bend a shape so that it
// fits a figure drawn over the reference rectangle `rect` (half circles,
// dials, discs, cylinders, waves, rounded sides). All derive from
// `rotation` through `rotation_ajustee`, which holds what they share: the
// written lines (header, rect line, closing line), the deformation flag and
// a reference point at (0, 0). `valeur` is always 0.
//
// The circumference and dial kinds carry each array given to `fait` (one
// array, or one ring of a multi-ring array) along a curve as one piece;
// the other kinds move each point alone. A rectangle of zero width (or
// height, for the kinds that divide by it) leaves the points unchanged.

#include <cstdint>  // int32_t

#include "model/deformations.h"  // rotation

class rotation_ajustee : public rotation {
 public:
  rotation_ajustee(tforme_color* parent_, const TRect& r) : rotation(parent_, 0, 0, 0.0, r) {}
  bool is_a_deformation() override { return true; }
  // Header, rect line, then export_ato_params, then "}deform".
  void export_ato(TStream* stream) override;

 protected:
  virtual void export_ato_params(TStream* stream) {}
};

// Pieces standing on the upper half of a circle.
class TCircum_demi_haut : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TCircum_demi_haut(parent, rect); }
  std::int32_t Get_Deform_index() override { return 649; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// Pieces hanging under the lower half of a circle.
class TCircum_demi_bas : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TCircum_demi_bas(parent, rect); }
  std::int32_t Get_Deform_index() override { return 650; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// Pieces placed, not turned, on an upper dial.
class TCadran_superieur : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TCadran_superieur(parent, rect); }
  std::int32_t Get_Deform_index() override { return 651; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

class TCadran_inferieur : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TCadran_inferieur(parent, rect); }
  std::int32_t Get_Deform_index() override { return 652; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// The arrays of one shape spread round a whole circle, one per call:
// *index counts the arrays placed so far (raised by 1 on every call),
// *total is their number. Without the counters nothing moves.
class Tcadran_entier : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new Tcadran_entier(parent, rect); }
  std::int32_t Get_Deform_index() override { return 653; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

class TDisque_demi_haut : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TDisque_demi_haut(parent, rect); }
  std::int32_t Get_Deform_index() override { return 654; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

class TDisque_demi_infe : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TDisque_demi_infe(parent, rect); }
  std::int32_t Get_Deform_index() override { return 655; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

class TDisque_complet : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TDisque_complet(parent, rect); }
  std::int32_t Get_Deform_index() override { return 656; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// A disc between two angles (radians): the left side maps to angle_debut,
// the right side to angle_fin.
class TDisque_reglable : public rotation_ajustee {
 public:
  TDisque_reglable(tforme_color* parent_, const TRect& r, double debut, double fin)
      : rotation_ajustee(parent_, r), angle_debut(debut), angle_fin(fin) {}
  double angle_debut;
  double angle_fin;
  node* Clone() override { return new TDisque_reglable(parent, rect, angle_debut, angle_fin); }
  std::int32_t Get_Deform_index() override { return 657; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
  void Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) override;

 protected:
  void export_ato_params(TStream* stream) override;  // "start=" and "end="
};

// Wrapped round a horizontal cylinder: only y changes.
class Tcylindrique_horizontale : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new Tcylindrique_horizontale(parent, rect); }
  std::int32_t Get_Deform_index() override { return 658; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// Wrapped round a vertical cylinder: only x changes.
class Tcylindrique_vertical : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new Tcylindrique_vertical(parent, rect); }
  std::int32_t Get_Deform_index() override { return 659; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// The bottom bulges down.
class Tsinusoide_basse : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new Tsinusoide_basse(parent, rect); }
  std::int32_t Get_Deform_index() override { return 866; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// The top bulges up.
class Tsinusoide_haute : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new Tsinusoide_haute(parent, rect); }
  std::int32_t Get_Deform_index() override { return 867; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// The top rule when the reference point lies above the rectangle's middle,
// otherwise the bottom rule, for every point of the call.
class Tsinusoide_double : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new Tsinusoide_double(parent, rect); }
  std::int32_t Get_Deform_index() override { return 868; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};

// Rounded sides: only x changes; at mid-height a point at a side moves
// outward by a quarter of the width.
class TArrondis_cotes : public rotation_ajustee {
 public:
  using rotation_ajustee::rotation_ajustee;
  node* Clone() override { return new TArrondis_cotes(parent, rect); }
  std::int32_t Get_Deform_index() override { return 869; }
  void fait(T2DPOINT* points, std::int32_t count, std::int32_t* index, std::int32_t* total) override;
};
