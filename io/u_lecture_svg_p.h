#pragma once
// The SVG reader's geometry: transform lists and path data as every SVG
// writer produces them, made into the program's own nodes. Lengths are SVG
// user units (a tenth of a millimetre here) until they become twips.

#include <limits>
#include <memory>  // unique_ptr
#include <string>
#include <vector>

class Tforme_dessin;
class TForme;

namespace svg {

// An affine map of SVG: (x, y) -> (a x + c y + e, b x + d y + f), e and f in
// user units.
struct Matrice {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // This map after `m` (m applied first): a group's map times a member's.
  Matrice operator*(const Matrice& m) const;
  void appliquer(double& x, double& y) const;
  bool translation_seule() const { return a == 1 && b == 0 && c == 0 && d == 1; }
};

// A transform list ("translate(10) scale(1,-1) rotate(30 5 5)", numbers
// separated by commas or blanks): matrix, translate, scale, rotate, skewX
// and skewY, composed left to right. A list that does not read stops at
// its first fault, keeping what came before (an empty text is the
// identity).
Matrice decode_tranforme_pour_obtenir_une_matrice(const std::string& texte);

// Path data ("d") under the map `m`, into shapes in twips: moves, lines,
// cubic Béziers (quadratics raised to cubics, elliptical arcs cut into
// cubics of at most a quarter turn) and closings, absolute and relative,
// with implicit repeats. Reading stops at the first fault of the data,
// keeping what came before, as SVG renderers do. The program's nodes
// cannot hold an open contour followed by another one (a move inside an
// open contour only moves the current centre), so such a move starts a
// new shape: one shape a run of contours.
// The data stops being read once it has made more than `noeuds_max` nodes
// (what is left of the budget of a reading).
std::vector<std::unique_ptr<Tforme_dessin>> Lire_les_donnees_de_chemin(
    const std::string& d, const Matrice& m, std::int64_t noeuds_max = std::numeric_limits<std::int64_t>::max());

// Every point of a shape read (a path, a group's members) put through the
// map, its translation in user units. Nodes that are not points of a line
// or a Bézier (quarter arcs, circles) keep their place relative to their
// neighbours only under a translation: the reader builds ellipses and
// circles as Béziers when the map is more than that.
void Transformer_la_forme(TForme* forme, const Matrice& m);

}  // namespace svg
