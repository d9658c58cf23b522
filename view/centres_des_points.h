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
#include "platform/base/types.h"  // TPoint

class TCalque;

enum class Tgenre_de_marque { mini_guides, guides, lignes };

// The control points of the selected paths (exact class), closing nodes
// left out, at their absolute places, in selection and node order.
std::vector<TPoint> Points_de_controle_choisis(TCalque& calque);

// A candidate angular guide: its middle and direction (radians); the
// command makes the drawing window's guides from them.
struct Tguide_du_centre {
  std::int32_t x = 0, y = 0;
  double angle = 0;
};

class Tmarques_des_centres {
 public:
  std::vector<std::unique_ptr<Tdeux_point>> lignes;
  std::vector<Tguide_du_centre> guides;
  std::vector<TPoint> points;
  // Sparse guides are sorted out band of rows after band, about this many
  // middles at a time (a band and its sorted copy stay in the caches).
  std::uint64_t milieux_par_bande = std::uint64_t(1) << 17;

  // The marks of every ordered pair (A, B) of `pts`, A and B in list order,
  // of one kind; a pair of the same place gives none.
  void Collecter(const std::vector<TPoint>& pts, Tgenre_de_marque genre);
  // The colour of guide i: its direction as a hue, except the second,
  // always red.
  std::uint32_t Couleur_du_guide(std::size_t i) const;
};
