#pragma once
// The marks on the middles of the pairs of control points (command 9157):
// the candidates collected from every ordered pair of points, with the
// near-duplicates filtered as they come (middles closer than 10 twips, and
// for guides directions closer than 0.1 radian, count as one; a line is
// kept once per direction).

#include <cstdint>
#include <memory>
#include <vector>

#include "model/points.h"  // Tdeux_point
#include "platform/base/large_blocks.h"  // LargeBlockAllocator
#include "platform/base/types.h"  // TPoint

class TCalque;

enum class Tgenre_de_marque { mini_guides, guides, lignes };

// The control points of the selected paths (exact class), closing nodes
// left out, at their absolute places, in selection and node order.
std::vector<TPoint> Points_de_controle_choisis(TCalque& calque);

// A candidate angular guide: its middle and direction (radians); the
// command makes the drawing window's guides from them. No default values:
// the millions of a large run are written once, by the band that finds
// them, in memory nobody has written before.
struct Tguide_du_centre {
  std::int32_t x, y;
  double angle;
};
using Tguides_du_centre = std::vector<Tguide_du_centre, platform::LargeBlockAllocator<Tguide_du_centre>>;

// The direction angle_radian gives, within kEcartDuSensRapide radians, by a
// polynomial instead of an extended arc tangent: enough to tell most pairs
// of directions apart from the 0.1-radian threshold at once.
double angle_radian_rapide(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
constexpr double kEcartDuSensRapide = 1e-6;

class Tmarques_des_centres {
 public:
  std::vector<std::unique_ptr<Tdeux_point>> lignes;
  Tguides_du_centre guides;
  std::vector<TPoint> points;
  // Sparse guides are sorted out band of rows after band, about this many
  // middles at a time (a band and its sorted copy stay in the caches).
  std::uint64_t milieux_par_bande = std::uint64_t(1) << 17;
  // Workers sharing out the bands and the guides' directions; 0: as the
  // preferences say (one, or one per processor).
  std::int32_t ouvriers = 0;

  // The marks of every ordered pair (A, B) of `pts`, A and B in list order,
  // of one kind; a pair of the same place gives none.
  void Collecter(const std::vector<TPoint>& pts, Tgenre_de_marque genre);
  // The colour of guide i: its direction as a hue, except the second,
  // always red.
  std::uint32_t Couleur_du_guide(std::size_t i) const;
};
