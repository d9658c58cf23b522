#pragma once
// The marks on the middles of the pairs of control points (command 9157):
// the candidates collected from every ordered pair of points, with the
// near-duplicates filtered as they come (middles closer than 10 twips, and
// for guides directions closer than 0.1 radian, count as one; a line is
// kept once per direction).

#include <cstdint>
#include <memory>
#include <vector>

#include "model/guides.h"  // T_Angle_Guide
#include "model/points.h"  // Tdeux_point
#include "platform/base/types.h"  // TPoint

class TCalque;

enum class Tgenre_de_marque { mini_guides, guides, lignes };

// The control points of the selected paths (exact class), closing nodes
// left out, at their absolute places, in selection and node order.
std::vector<TPoint> Points_de_controle_choisis(TCalque& calque);

class Tmarques_des_centres {
 public:
  Tmarques_des_centres();
  ~Tmarques_des_centres();

  std::vector<std::unique_ptr<Tdeux_point>> lignes;
  std::vector<std::unique_ptr<T_Angle_Guide>> guides;
  std::vector<TPoint> points;

  // Every ordered pair (A, B) of `pts`, A and B in list order.
  void Collecter(const std::vector<TPoint>& pts, Tgenre_de_marque genre);
  // The marks of one pair.
  void local_ajouter(TPoint A, TPoint B, Tgenre_de_marque genre);

 private:
  struct Tindex;
  std::unique_ptr<Tindex> index_;
};
