#pragma once
// The DXF entities of one import: kept in DXF units while the file is read,
// transformed as a set (box, scale, move) and finally built, each into a
// layer of the drawing, through the layer's drawing interface. They live
// for one import; a polyline owns its vertices, a block group its entities.

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr
#include <string>
#include <utility>  // pair
#include <vector>

#include "platform/base/types.h"  // HDC

class TCalque;
class TGroupe_DxF;

struct RectReal {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The base: a layer name, a colour and a line-type name. Also an entry of
// the file's layer table.
class TLayer_dxf {
 public:
  virtual ~TLayer_dxf() = default;
  std::string son_layer;                // UTF-8
  RectReal rectangle;
  std::uint32_t couleur = 0;            // 0x00BBGGRR
  std::string continuous = "Continuous";
  bool espace_papier = false;           // an entity of paper space (67 = 1)

  // Widens the box (max x, max y, min y, min x) with the entity's points.
  virtual void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {}
  virtual void Deplace(double dx, double dy) {}
  // Builds the entity into the layer; a point (x, y) goes to (x, Y - y).
  virtual void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) {}
  virtual void Echelle(double facteur) {}
  virtual void do_rotation(double cx, double cy, double angle) {}
  virtual void Double_Echelle(double fx, double fy) {}
  virtual void found_son_rect() {}
  // The nodes the entity's curves make beyond those the file writes (the
  // chords of a polyline's bulges, the points of a turned ellipse), and
  // those curves drawn in chords `facteur` times wider.
  virtual std::int64_t Noeuds_des_arcs() const { return 0; }
  virtual void Elargir_les_arcs(double facteur) {}
  // Draws the entity in a preview in its colour: the point (x, y) at
  // ((x - ox) * echelle, hauteur - (y - oy) * echelle) pixels. With
  // `inversion` (a black ground) a black entity is drawn white.
  virtual void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const {}

  bool difference_acceptable() const;
  // The dash style of the line type (only while the layer builds a path).
  void Distinguer_les_styles_de_ligne(TCalque& calque) const;

 protected:
  // Colours, width, style and name, then the path is added.
  void Terminer_le_chemin(TCalque& calque, const std::string& nom) const;
};

class TLType_dxf : public TLayer_dxf {
 public:
  std::string tiretet_style;
};

class Tdeux_coordonner : public TLayer_dxf {
 public:
  double x = 0, y = 0, z = 0;
  void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) override;
  void Deplace(double dx, double dy) override;
  void Echelle(double facteur) override;
  void do_rotation(double cx, double cy, double angle) override;
  void Double_Echelle(double fx, double fy) override;
};

// TEXT, MTEXT, ATTDEF, and the comments of the header.
class TString_coordonner : public Tdeux_coordonner {
 public:
  std::string mon_texte = "?";
  double taille = 10;
  double angle_rotation = 0;  // degrees
  std::int32_t position = 1;
  float alpha = 0, beta = 0;  // MTEXT direction
  std::int32_t orientation = 0, longeur_horizontale = 0, longeur_vertical = 0;
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void Echelle(double facteur) override;
  void do_rotation(double cx, double cy, double angle) override;
  void Double_Echelle(double fx, double fy) override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

// While on, the DXF texts are not inserted (the layer chooser's switch
// "Ne pas insérer les chaines de caractères").
extern bool ne_pas_inserer_les_chaines_dxf;

// A polyline vertex. `curve_found` is the bulge of the segment that starts
// at this vertex (0: straight).
class TDouble_coordonner : public Tdeux_coordonner {
 public:
  double curve_found = 0;
};

// The largest angle of a chord of a drawn curve (5 degrees).
inline constexpr double kPas_d_arc_dxf = 3.14159265358979323846 / 36;

class TCircle : public Tdeux_coordonner {
 public:
  double rayon = 0;
  // The whole curve widens the box, not its centre alone.
  void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) override;
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void Echelle(double facteur) override;
  void Double_Echelle(double fx, double fy) override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

class TEllipse : public TCircle {
 public:
  // `rayon` and `axe_y` are the major axis' end from the centre (codes 11
  // and 21): an ellipse whose axis is turned is drawn along it.
  double ratio = 0, Starting = 0, Endding = 6.283185307179586, axe_y = 0;
  // The angle of the parameter between two points of a turned ellipse.
  double pas_d_arc = kPas_d_arc_dxf;
  std::int64_t Noeuds_des_arcs() const override;
  void Elargir_les_arcs(double facteur) override { pas_d_arc *= facteur; }
  void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) override;
  void Echelle(double facteur) override;
  void do_rotation(double cx, double cy, double angle) override;
  void Double_Echelle(double fx, double fy) override;
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

class TArc : public TCircle {
 public:
  double angle_debut = 0, angle_fin = 360;  // degrees
  void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) override;
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void do_rotation(double cx, double cy, double angle) override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

class TQuatre_coordonner : public Tdeux_coordonner {
 public:
  double xx = 0, yy = 0;
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) override;
  void Deplace(double dx, double dy) override;
  void Echelle(double facteur) override;
  void do_rotation(double cx, double cy, double angle) override;
  void Double_Echelle(double fx, double fy) override;
  void found_son_rect() override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

// A block reference: kept, never expanded.
class TElement_Insert : public Tdeux_coordonner {
 public:
  double facteur_x = 1, facteur_y = 1, rotation = 0;
  std::string nom_du_groupe;
  void Echelle(double facteur) override;
  void Double_Echelle(double fx, double fy) override {}
};

class TSuite_de_vecteur : public TLayer_dxf {
 public:
  std::vector<std::unique_ptr<TDouble_coordonner>> ma_suite;
  bool bool_fermer_la_polyline = false, bool_Plinegen = false;
  // The largest angle of a chord of a bulge's arc (5 degrees); the reading
  // widens it when a file's arcs would make more nodes than its budget.
  double pas_d_arc = kPas_d_arc_dxf;
  // The nodes this polyline's bulges make at `pas_d_arc`.
  std::int64_t Noeuds_des_arcs() const override;
  void Elargir_les_arcs(double facteur) override { pas_d_arc *= facteur; }
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) override;
  void Deplace(double dx, double dy) override;
  void Echelle(double facteur) override;
  void do_rotation(double cx, double cy, double angle) override;
  void Double_Echelle(double fx, double fy) override;
  void found_son_rect() override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

// The control points are `ma_suite`. A spline whose knots (40) make it a
// chain of cubic Bezier pieces, or that gives no usable knots, is built of
// Bezier nodes through its control points; any other (another degree,
// simple knots, weights) is drawn along its curve.
class TSpline : public TSuite_de_vecteur {
 public:
  std::int32_t type_de_spline = 0;
  std::int32_t degre = 3;        // 71
  std::vector<double> noeuds;    // 40, the knots
  std::vector<double> poids;     // 41, one a control point (all 1 when none)
  // The chords of each knot span of the curve: 8, fewer when the file's
  // curves would make more nodes than a reading generates.
  double cordes_par_intervalle = 8;
  bool forme_de_bezier() const;
  // The curve's points from its first parameter to its last, or nothing
  // when the knots do not fit the control points.
  std::vector<std::pair<double, double>> points_de_la_courbe() const;
  std::int64_t Noeuds_des_arcs() const override;
  void Elargir_les_arcs(double facteur) override;
  // The control polygon in green, a disc on every control point but the
  // last, and the cubic Bezier pieces of each group of four points.
  void Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const override;
  void Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF* groupes, const std::string& nom) override;
};

class TGroupe_collection {
 public:
  std::string nom_du_groupe;
  std::vector<std::unique_ptr<TLayer_dxf>> une_collection;
};

class TGroupe_DxF {
 public:
  std::vector<std::unique_ptr<TGroupe_collection>> groupes;
  // Appends the entity to the block of that name (created at the end when
  // missing); nothing for an empty name or no entity.
  void Add_ds_ce_groupe(const std::string& nom, std::unique_ptr<TLayer_dxf> entite);
};
