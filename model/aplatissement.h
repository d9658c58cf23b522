#pragma once
// Curve flattening: the one process-wide point buffer that every outline
// is flattened into (`poly_courant`), the transform that scales and moves
// node coordinates into the buffer's units (`echelle_courante`), the
// B-spline, quadratic B-spline and Bezier runs, the arc and ellipse steps,
// the integer sine table of the fixed-step circles, and the slant applied
// to finished text outlines.
//
// Flattening is a global, single-threaded service: a caller resets what it
// needs, flattens (elementlist::Affiche), ends the three curve runs, and
// reads the buffer before anybody else flattens. Everything here is created
// when the unit starts and never freed; nothing is reset between
// flattenings except by the caller.
//
// Units: node coordinates are twips relative to a shape's origin; "output
// units" are the transform's result, x' = round(x * cx + dx). Angles are
// whole degrees counter-clockwise on screen (y grows downward): the point
// at angle a on an axis-parallel ellipse (gx, gy, rx, ry) is
// (gx + rx cos a, gy - ry sin a). round() is to nearest, halves to even;
// div truncates toward zero.
//
// Sections: the pen position; O_echelle; o_poly; o_centre, o_aspect;
// glyph profiles; the process-wide state; free helpers.

#include <array>    // table_sinus
#include <cstdint>  // int32_t, uint8_t, uint16_t
#include <string>

#include "model/o_tabpt.h"  // o_tabpt

// ---- the pen position ------------------------------------------------------------------

// The last point added to the buffer, or set by a curve run.
void moveat(std::int32_t x, std::int32_t y);
std::int32_t getx();
std::int32_t gety();
std::int32_t getz();  // always 0

// ---- the transform and the curve runs -------------------------------------------------------

struct TLongPoint {
  std::int32_t x = 0, y = 0;
};

class O_echelle {
 public:
  O_echelle();  // no run pending, deplace(0, 0), coef(1, 1, 1)

  double cx = 1, cy = 1, cz = 1;  // scales
  double dx = 0, dy = 0, dz = 0;  // offsets, output units
  bool debut_spline = false;          // a cubic B-spline run is pending
  bool debut_Quadra_spline = false;   // a quadratic B-spline run is pending
  bool debut_Bezier = false;          // a Bezier run is pending
  std::uint8_t debut_cercle_3pt = 0;  // 1: the first node of a three-point circle was read
  TLongPoint ts1, ts2, ts3, ts4;      // B-spline control points of the segment, output units
  TLongPoint c3pta, c3ptb, c3ptc;     // the three points of the three-point circle
  std::uint8_t NB_Point_bezier = 0;   // Bezier control points collected after the start (0..3)
  std::uint8_t niveau_recursif_bezier = 0;  // kept, not used
  // The Bezier start point and its three control points (a, b, c, d).
  std::array<TLongPoint, 4> Quatre_long_point{};

  // Sets the scales and ends no run: the three run flags are cleared.
  void coef(double cx_, double cy_, double cz_);
  // Sets the offsets; the run flags stay.
  void deplace(double dx_, double dy_);
  // sx = round(x * cx + dx), sy = round(y * cy + dy).
  void echelle(std::int32_t x, std::int32_t y, std::int32_t& sx, std::int32_t& sy) const;

  // One unscaled control point each; a run starts from the pen position.
  void debut_tracer_Spline(std::int32_t x, std::int32_t y);
  void debut_tracer_Quadra_spline(std::int32_t x, std::int32_t y);
  void debut_tracer_Bezier(std::int32_t x, std::int32_t y);
  // One segment of the run (nine points, or twenty for the quadratic run).
  void trace_spline(bool flag = false);
  void trace_quadra_spline(bool flag = false);
  // The Bezier segment once three control points are there (or at once
  // when forced: fewer than three become a polyline).
  void trace_Bezier(bool force);
  // End a pending run of that kind; nothing when none is pending.
  void termine_spline();
  void termine_Quadra_spline();
  void termine_Bezier();
};

// ---- the buffer -------------------------------------------------------------------------------

// The first point of the open contour.
struct o_premier {
  std::int32_t x = 0, y = 0, z = 0;
  bool ok = false;  // a contour is open and (x, y) is its first point
};

// The flattening buffer: at most kCapacitePoints points and
// kCapaciteContours closed contours. Points and contours beyond them are
// dropped without notice; nothing is ever written outside the tables.
class o_poly : public o_tabpt {
 public:
  static constexpr std::int32_t kCapacitePoints = 20000;
  static constexpr std::int32_t kCapaciteContours = 100;

  o_poly();  // empty, both tables allocated once
  o_premier premiere;
  std::uint16_t ntot = 0;  // running total of the recorded contour counts

  // Npt, nw, ntot := 0; no contour open.
  void debut();
  // Appends (x, y) while there is room; the pen position moves in any case.
  void add_simple(std::int32_t x, std::int32_t y);
  // As add_simple, unless the buffer's last point is (x, y): then nothing
  // happens, not even to the pen position.
  void add(std::int32_t x, std::int32_t y);
  void add_fin(std::int32_t x, std::int32_t y);
  // Opens a contour starting at (x, y).
  void point_premier(std::int32_t x, std::int32_t y);
  // Starts a circle-like figure: a last point equal to the current centre's
  // scaled point (the move to the centre) is replaced by (x, y), which opens
  // the contour; otherwise (x, y) is added, opening a contour when none is.
  void ajoute_triangle_debut(std::int32_t x, std::int32_t y);
  // Closes the open contour back to its first point and records its count.
  // A 101st contour keeps its points but gets no count (nw stays at 100).
  void dernier();
  // Slants every point by coef_italique when there are at least two.
  void remplissage();

  // A copy of the buffer's points and counts as a plain point array.
  node* Clone() override;
};

// ---- the current centre and the quality -------------------------------------------------------------

class o_centre {
 public:
  o_centre(std::int32_t xx_ = 0, std::int32_t yy_ = 0, std::int32_t gx_ = 0, std::int32_t gy_ = 0)
      : xx(xx_), yy(yy_), gx(gx_), gy(gy_) {}
  std::int32_t xx, yy, zz = 0;  // the centre in node coordinates, unscaled
  std::int32_t gx, gy, gz = 0;  // the same centre, output units

  // Moves the centre (the design called Create on the existing object).
  void Create(std::int32_t xx_, std::int32_t yy_, std::int32_t gx_, std::int32_t gy_);
  // round(distance from (xx, yy) to (x, y)).
  std::int32_t idistance(std::int32_t x, std::int32_t y) const;
  // Adds the points of the arc from `debut` to `fin` (degrees) on the
  // axis-parallel ellipse of half-axes rx, ry (output units) around
  // (gx, gy): counter-clockwise, or clockwise from `fin` back to `debut`
  // when `inverse`. The start point is never added, the end point only
  // within one step; the caller places both. `rotation` (radians) offsets
  // the points of the 3-degree path only.
  void echelle_Ellipse(std::int32_t debut, std::int32_t fin, std::int32_t rx, std::int32_t ry, bool inverse,
                       double rotation) const;
};

enum t_qualite : std::uint8_t { Fin = 0, Moyen = 1, Gros = 2 };

class o_aspect {
 public:
  explicit o_aspect(t_qualite q = Fin) : qualite(q) {}
  t_qualite qualite;
  void Create(t_qualite q) { qualite = q; }
  // Halves the step (toward zero) for the fine quality.
  void pas_du_cercle(std::int32_t& pas) const;
};

// ---- glyph profiles of the stroke fonts ------------------------------------------------------------

struct t_profil {
  std::int32_t a = 0, aa = 0, b = 0, bb = 0, c = 0, cc = 0, d = 0, dd = 0;
  std::int32_t& operator[](int i);
  std::int32_t operator[](int i) const;
};

class o_profil {
 public:
  o_profil() = default;
  explicit o_profil(const t_profil& profil) : p(profil) {}
  t_profil p;
  std::int32_t min() const;
  std::int32_t max() const;
  // The largest profil[i] - own[i] over the eight positions.
  std::int32_t Ecart_maxi(const t_profil& profil) const;
};

class o_contour {
 public:
  // The first profile becomes `gauche`, the second `droite`.
  o_contour(const t_profil& gauche_, const t_profil& droite_) : droite(droite_), gauche(gauche_) {}
  o_profil droite, gauche;
  // The eight values of gauche, then the eight of droite, each
  // right-aligned in 4 characters, without separators.
  std::string listage() const;
};

// ---- the process-wide state -----------------------------------------------------------------------

extern o_poly* poly_courant;         // the buffer
extern O_echelle* echelle_courante;  // the transform
extern o_centre* centre_courant;     // the current centre of the circle kinds
extern o_aspect* aspect_courant;     // the quality, Fin at start

// round(65536 sin(i degrees)), i = 0 .. 720; the cosine of a is entry a + 90.
extern std::array<std::int32_t, 721> table_sinus;
// The uniform cubic B-spline basis B(i / 8), i = 0 .. 32.
extern std::array<double, 33> table_spline;
inline constexpr std::int32_t kFacteurSinus = 65536;

extern bool decoupage_des_lignes;  // line nodes are cut into 60-unit steps
extern double coef_italique;       // slant factor of remplissage
extern std::int32_t base_italique;  // unscaled baseline y of the slant
extern std::int32_t largeur_reference_police;  // 1438, read by the stroke fonts
extern std::int32_t hauteur_reference_police;  // 1438
extern bool arc_en_attente;         // the first node of an arc pair was read
extern std::int32_t etape_ellipse;  // position in an elliptic-arc triple (0, 1, 2)
// Node points of the arcs and elliptic arcs, unscaled.
extern TLongPoint premier_point_arc, second_point_arc, troisieme_point_arc;

// ---- free helpers ----------------------------------------------------------------------------------

// (Re)creates the objects, fills the tables, quality Fin, reference sizes
// 1438, no line cutting. Run once when the unit starts.
void initialise_font();
void initialiseTabSpline();

// table_sinus[a], the angle taken modulo 360 when it lies outside the table.
std::int32_t sin_t(std::int64_t a);
std::int32_t cos_t(std::int64_t a);  // sin_t(a + 90)
// (sin_t(a) * r) div 65536 in 64 bits, and the cosine form.
std::int32_t sin_r(std::int64_t a, std::int64_t r);
std::int32_t cos_r(std::int64_t a, std::int64_t r);

// The step of echelle_Ellipse in degrees for half-axes rx, ry (output
// units): the configured step ("Déterminer le pas de dessin des arcs de
// cercle") when it is on, else 45, 24, 16, 20 or 6 as round(sqrt(rx² +
// ry²)) is below 5, 20, 60, 100 or not, halved for the fine quality.
// Always 1 .. 360: a step of 0 or less would never reach the end angle.
std::int32_t pas_de_l_arc(std::int32_t rx, std::int32_t ry);

// The angle in whole degrees (0 .. 360) of an unscaled point around the
// current centre's unscaled point: 90 on its vertical.
std::int32_t wangle(const TLongPoint& p);

// For every point of the buffer x := round((c - y) * coef_italique + x),
// c = round(base_italique * cy + dy).
void fait_italique();

// The reset a path or stroke-font flattening starts with: empty buffer,
// offsets (ox, oy), scales 1, no slant baseline, no pending arc, ellipse,
// curve run or half-read three-point circle. The slant factor stays.
void preparer_aplatissement(std::int32_t ox, std::int32_t oy);
// Ends the three curve runs, in the order cubic, quadratic, Bezier.
void terminer_aplatissement();
