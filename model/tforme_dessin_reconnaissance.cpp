// Which figure a path shape is: predicates on its node kinds, exact forms,
// and rectangles, squares, lozenges, parallelograms, rounded rectangles and
// triangles recognised with the program's tolerances. Distances are rounded
// twips (idistance) unless a rule says real; directions are whole degrees
// 0 .. 360 (int_angle_degree) compared as plain numbers, without reduction
// modulo 360, so a corner whose two sides straddle 0 degrees measures 270.
//
// Sections: node kinds; exact forms; quadrilaterals; triangles.

#include <cmath>     // fabs
#include <cstdlib>   // abs
#include <typeinfo>  // typeid

#include "foundation/utile.h"    // idistance, int_angle_degree, angle_degree, point_egal
#include "model/deformations.h"  // node_tree_objet
#include "model/tforme_dessin.h"

namespace {

// True when the node's dynamic type is exactly K. A class derived from K does not match, so a new
// node subclass has to be named in the predicates below before they recognise it. The null test
// must come first, because typeid applied through a null polymorphic pointer throws
// std::bad_typeid.
template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}

bool quart(const node* n) { return est<QuarteNode>(n) || est<QuartiNode>(n); }

std::int32_t dist(const TestNode* a, const TestNode* b) { return idistance(a->x, a->y, b->x, b->y); }
std::int32_t dir(const TestNode* a, const TestNode* b) { return int_angle_degree(a->x, a->y, b->x, b->y); }

// A null list and an empty list both give false, since no node can satisfy p.
template <class Pred>
bool un_noeud(const elementlist* e, Pred p) {
  if (!e) return false;
  for (std::int32_t i = 0; i < e->count(); ++i)
    if (p(e->at(i))) return true;
  return false;
}

// A null list gives false but an empty list gives true, because the loop meets nothing to refuse.
// Predicates built on this one therefore hold for a path without nodes.
template <class Pred>
bool chaque_noeud(const elementlist* e, Pred p) {
  if (!e) return false;
  for (std::int32_t i = 0; i < e->count(); ++i)
    if (!p(e->at(i))) return false;
  return true;
}

// True is -1, all bits set, as for a Pascal LongBool. Compare the result with zero, never with 1.
LongBool lb(bool b) { return b ? -1 : 0; }

// The nodes N0 .. N4 of a quadrilateral: five nodes (or six whose sixth is
// a closing node, or with `ferme_suffit` six on any closed path), a move
// then four lines.
bool quadrilatere(const elementlist* e, const TestNode* (&N)[5], bool ferme_suffit) {
  if (!e) return false;
  const std::int32_t n = e->count();
  // With `ferme_suffit` the kind of the sixth node is not looked at and the list's own closed
  // state decides; without it the sixth node must be exactly a polyNode.
  const bool six = n == 6 && (ferme_suffit ? e->is_fermer() : est<polyNode>(e->at(5)));
  if (n != 5 && !six) return false;
  if (!est<pointNode>(e->at(0))) return false;
  for (std::int32_t i = 1; i <= 4; ++i)
    if (!est<ligneNode>(e->at(i))) return false;
  // N is written once all the checks have passed. After a false return it is still uninitialised,
  // so callers test the result before they read it.
  for (std::int32_t i = 0; i <= 4; ++i) N[i] = e->noeud(i);
  return true;
}

// Steps 1 to 3 of is_rectangle: the sides opposite are equal within 5
// twips and parallel in whole degrees. C and E: directions of N0->N1 and N1->N2.
bool quadrilatere_parallele(const elementlist* e, const TestNode* (&N)[5], std::int32_t& C, std::int32_t& E,
                            std::int32_t& h, std::int32_t& v) {
  if (!quadrilatere(e, N, true)) return false;
  h = dist(N[0], N[1]);
  const std::int32_t u = dist(N[2], N[3]);
  v = dist(N[1], N[2]);
  const std::int32_t w = dist(N[3], N[4]);
  // A difference of 5 twips passes and 6 fails, the same limit that cotes_egaux writes as <= 5.
  if (std::abs(h - u) >= 6 || std::abs(v - w) >= 6) return false;
  C = dir(N[0], N[1]);
  const std::int32_t D = dir(N[2], N[3]);
  // Opposite sides are followed along the contour, so they normally run in opposite senses: C = 30
  // and D = 210 match through (210 + 180) % 360 = 30. Equal directions are accepted as well.
  if (C != D && C != (D + 180) % 360) return false;
  E = dir(N[1], N[2]);
  const std::int32_t F = dir(N[3], N[4]);
  return E == F || E == (F + 180) % 360;
}

// The nodes of a closed triangle: four nodes (five on a closed path), a
// move then three lines, the third back on the first node.
bool triangle(const elementlist* e, const TestNode* (&N)[4]) {
  if (!e) return false;
  const std::int32_t n = e->count();
  if (n != 4 && !(n == 5 && e->is_fermer())) return false;
  if (!est<pointNode>(e->at(0))) return false;
  for (std::int32_t i = 1; i <= 3; ++i)
    if (!est<ligneNode>(e->at(i))) return false;
  for (std::int32_t i = 0; i <= 3; ++i) N[i] = e->noeud(i);
  // The return to the start is exact, with no tolerance: one twip of gap refuses the triangle.
  return N[3]->x == N[0]->x && N[3]->y == N[0]->y;
}

}  // namespace

// ---- node kinds ---------------------------------------------------------------------------------

bool Tforme_dessin::is_avec_des_lignes() const { return un_noeud(elements.get(), est<ligneNode>); }
// Wider than is_some_splines: quadratic and Bezier nodes count here too.
bool Tforme_dessin::is_avec_des_splines() const {
  return un_noeud(elements.get(),
                  [](const node* n) { return est<splineNode>(n) || est<QuadrasplineNode>(n) || est<BezierNode>(n); });
}
bool Tforme_dessin::is_some_splines() const { return un_noeud(elements.get(), est<splineNode>); }
bool Tforme_dessin::is_some_quadra() const { return un_noeud(elements.get(), est<QuadrasplineNode>); }
bool Tforme_dessin::is_avec_des_arc() const { return un_noeud(elements.get(), quart); }
bool Tforme_dessin::is_avec_des_cercle_ou_des_arc() const {
  return un_noeud(elements.get(), [](const node* n) { return est<cercleNode>(n) || quart(n); });
}
// The scan starts at node 1, so the kind of the first node has no influence. Quarter arcs count as
// ovals here, and a caller that needs a real ovalenode has to check the node itself.
bool Tforme_dessin::is_avec_des_ovales() const {
  if (!elements) return false;
  for (std::int32_t i = 1; i < elements->count(); ++i)
    if (est<ovalenode>(elements->at(i)) || quart(elements->at(i))) return true;
  return false;
}
LongBool Tforme_dessin::test_si_contient_des_cercles() const { return lb(un_noeud(elements.get(), est<cercleNode>)); }
LongBool Tforme_dessin::test_si_Quart_de_cercle() const { return lb(un_noeud(elements.get(), quart)); }
// A polyNode makes this false, so a path of lines ended by a closing node is not "only lines"
// here. Tree_enum covers that case by also asking for is_avec_des_lignes on a closed shape.
bool Tforme_dessin::is_que_des_lignes() const {
  return chaque_noeud(elements.get(), [](const node* n) { return est<pointNode>(n) || est<ligneNode>(n); });
}
bool Tforme_dessin::is_que_des_beziers_ou_des_lignes() const {
  return chaque_noeud(elements.get(), [](const node* n) {
    return est<pointNode>(n) || est<BezierNode>(n) || est<ligneNode>(n) || est<polyNode>(n);
  });
}
// Despite "avec", every node must be of a listed kind. A single QuadrasplineNode, arc or circle
// gives false.
bool Tforme_dessin::is_avec_des_lignes_ou_des_splines() const {
  return chaque_noeud(elements.get(), [](const node* n) {
    return est<pointNode>(n) || est<ligneNode>(n) || est<splineNode>(n) || est<BezierNode>(n) || est<polyNode>(n);
  });
}
// Node 1 must be a Bezier, and the kind of node 0 is not checked. Moves and closing nodes are
// allowed further on, so several subpaths can pass. Tree_enum asks this before
// is_avec_des_splines, which is also true for such a path.
bool Tforme_dessin::is_que_des_beziers() const {
  if (!elements || elements->count() < 2 || !est<BezierNode>(elements->at(1))) return false;
  for (std::int32_t i = 1; i < elements->count(); ++i) {
    const node* n = elements->at(i);
    if (!est<pointNode>(n) && !est<polyNode>(n) && !est<BezierNode>(n)) return false;
  }
  return true;
}
// Exactly one closing node is required, wherever it stands; two closed subpaths give fermetures =
// 2 and false.
bool Tforme_dessin::is_polygone() const {
  if (!elements) return false;
  std::int32_t fermetures = 0;
  for (std::int32_t i = 0; i < elements->count(); ++i) {
    const node* n = elements->at(i);
    if (est<polyNode>(n))
      ++fermetures;
    else if (!est<ligneNode>(n) && !est<pointNode>(n))
      return false;
  }
  return fermetures == 1;
}

// ---- exact forms -------------------------------------------------------------------------------------

namespace {

// Two nodes with the second of kind K, or three: K then a closing node.
template <class K>
bool deux_ou_ferme(const elementlist* e, bool deux_permis) {
  // The kind of node 0 is not tested here. When deux_permis is false, a two-node path falls
  // through to the last line and fails on n == 3.
  if (!e) return false;
  const std::int32_t n = e->count();
  if (n == 2 && deux_permis) return est<K>(e->at(1));
  return n == 3 && est<K>(e->at(1)) && est<polyNode>(e->at(2));
}

}  // namespace

bool Tforme_dessin::is_un_point() const { return elements && elements->count() == 1; }
bool Tforme_dessin::is_une_ligne() { return elements && elements->count() == 2 && est<ligneNode>(elements->at(1)); }
bool Tforme_dessin::is_un_cercle() { return deux_ou_ferme<cercleNode>(elements.get(), true); }
// A disc is the closed form alone: three nodes ending in a polyNode. is_un_cercle accepts that
// form too, so both are true for a disc.
bool Tforme_dessin::is_un_disque() { return deux_ou_ferme<cercleNode>(elements.get(), false); }
LongBool Tforme_dessin::test_si_cercle_ou_disque() const { return lb(deux_ou_ferme<cercleNode>(elements.get(), true)); }
bool Tforme_dessin::is_un_diametre() { return deux_ou_ferme<diametrenode>(elements.get(), true); }

// Two subpaths of move, circle and closing node, whose moves are compared with Point_egal. The
// radii are not compared.
bool Tforme_dessin::is_cercle_concentrique() const {
  if (!elements || elements->count() != 6) return false;
  const elementlist& e = *elements;
  return est<pointNode>(e.at(0)) && est<cercleNode>(e.at(1)) && est<polyNode>(e.at(2)) && est<pointNode>(e.at(3)) &&
         est<cercleNode>(e.at(4)) && est<polyNode>(e.at(5)) && e.noeud(0)->Point_egal(e.noeud(3));
}

// Three ellipseNode after the first node, whose own kind is not tested. test_si_ellipse looks for
// a different construction, four quarter arcs after a move.
bool Tforme_dessin::is_une_ellipse() const {
  if (!elements) return false;
  const std::int32_t n = elements->count();
  if (n != 4 && !(n == 5 && elements->is_fermer())) return false;
  for (std::int32_t i = 1; i <= 3; ++i)
    if (!est<ellipseNode>(elements->at(i))) return false;
  return true;
}

LongBool Tforme_dessin::test_si_ellipse() const {
  if (!elements) return 0;
  const std::int32_t n = elements->count();
  if (n != 5 && !(n == 6 && est<polyNode>(elements->at(5)))) return 0;
  if (!est<pointNode>(elements->at(0))) return 0;
  for (std::int32_t i = 1; i <= 4; ++i)
    if (!quart(elements->at(i))) return 0;
  return -1;
}

LongBool Tforme_dessin::test_si_ellipse_pur() const {
  if (!elements || !est<pointNode>(elements->at(0))) return 0;
  return lb(deux_ou_ferme<ovalenode>(elements.get(), true));
}

// Node coordinates are relative to the shape's x, y, so these are added back before measuring from
// Getx(), Gety(). The result is a double but holds whole twips, and it is 0 for anything that is
// not a circle.
double Tforme_dessin::get_rayon() {
  if (!is_un_cercle() && !is_un_disque()) return 0;
  const TestNode* n = elements->noeud(1);
  return n ? idistance(Getx(), Gety(), x + n->x, y + n->y) : 0;
}

// ---- quadrilaterals ----------------------------------------------------------------------------------

LongBool Tforme_dessin::test_si_rectangle() const {
  const TestNode* N[5];
  if (!quadrilatere(elements.get(), N, false)) return 0;
  return lb(N[1]->y == 0 && N[1]->x == N[2]->x && N[3]->x == 0 && N[2]->y == N[3]->y && N[4]->x == 0 &&
            N[4]->y == 0);
}

namespace {

bool cotes_egaux(const TestNode* const (&N)[5]) {
  return std::abs(dist(N[0], N[1]) - dist(N[2], N[3])) <= 5 && std::abs(dist(N[1], N[2]) - dist(N[3], N[4])) <= 5;
}

}  // namespace

// Compares the corners at N[1] and N[3]; both must measure exactly 90 whole degrees once opposite
// sides agree in length.
LongBool Tforme_dessin::test_si_rectangle_meme_incliner() const {
  const TestNode* N[5];
  if (!quadrilatere(elements.get(), N, false) || !cotes_egaux(N)) return 0;
  const std::int32_t a = std::abs(dir(N[1], N[0]) - dir(N[1], N[2]));
  const std::int32_t b = std::abs(dir(N[3], N[4]) - dir(N[3], N[2]));
  return lb(a == b && a == 90);
}

// Opposite sides are read in the same sense, N0 to N1 against N3 to N2, so their directions must
// be equal and no half turn is added as in quadrilatere_parallele.
LongBool Tforme_dessin::test_si_paralelogramme() const {
  const TestNode* N[5];
  if (!quadrilatere(elements.get(), N, false) || !cotes_egaux(N)) return 0;
  return lb(dir(N[0], N[1]) == dir(N[3], N[2]) && dir(N[0], N[3]) == dir(N[1], N[2]));
}

// Not const: Deplace_pour_zero runs before either test, and both then work on the nodes as it
// leaves them. A square passes here as well, which test_si_carre relies on.
LongBool Tforme_dessin::test_si_losange() {
  Deplace_pour_zero();
  if (test_si_paralelogramme()) {
    const TestNode* N[5];
    // The result can be ignored: test_si_paralelogramme has just succeeded with the same list and
    // the same `false`, so N is filled.
    quadrilatere(elements.get(), N, false);
    const std::int32_t d = std::abs(dir(N[1], N[3]) - dir(N[0], N[2]));
    // The remainder lets the angle between the diagonals be a quarter turn or three quarters: 92
    // leaves 2 and 271 leaves 1, both within 3.
    return lb(d % 90 <= 3);
  }
  // Second chance for paths refused above, such as six nodes on a closed path whose sixth is not a
  // polyNode. The returned bool means "rectangle" and is dropped; the losange flag is the answer.
  bool losange = false, carre = false, parallelogramme = false;
  is_rectangle(losange, carre, parallelogramme);
  return lb(losange);
}

// Runs test_si_losange first, so this method moves the shape too. The sides may then differ from
// the first by up to 15 twips.
LongBool Tforme_dessin::test_si_carre() {
  if (!test_si_losange()) return 0;
  const TestNode* N[5];
  if (!quadrilatere(elements.get(), N, false)) return 0;
  const std::int32_t a = dist(N[0], N[1]);
  for (std::int32_t i = 1; i <= 3; ++i)
    if (std::abs(dist(N[i], N[i + 1]) - a) >= 16) return 0;
  // The differences are signed, so the sense of travel counts. With a first side at 0 degrees and
  // the next ones at 270, 180 and 90, they are 270-180, 180-90, 90-0 and 90-0. Turning the other
  // way, the first is 90-180 = -90 and the test fails.
  return lb(dir(N[1], N[2]) - dir(N[1], N[0]) == 90 && dir(N[2], N[3]) - dir(N[2], N[1]) == 90 &&
            dir(N[3], N[4]) - dir(N[3], N[2]) == 90 && dir(N[3], N[4]) - dir(N[4], N[1]) == 90);
}

// Works on real distances, unlike the other square tests. Six nodes must also lie along the axes
// and end in a polyNode; for five, the lengths alone decide. The first side is taken as the
// distance of N[1] from the origin.
bool Tforme_dessin::is_un_carre() {
  if (!elements) return false;
  const std::int32_t n = elements->count();
  if (n != 5 && n != 6) return false;
  const TestNode* N[6];
  for (std::int32_t i = 0; i < n; ++i) {
    N[i] = elements->noeud(i);
    if (!N[i]) return false;
  }
  if (n == 6 && !(N[1]->y == 0 && N[3]->x == 0 && N[2]->x == N[1]->x && N[4]->x == N[0]->x && est<polyNode>(N[5])))
    return false;
  auto d = [](const TestNode* a, const TestNode* b) { return a->Distance(b); };
  return std::fabs(d(N[0], N[1]) - d(N[2], N[3])) < 6.0 && std::fabs(d(N[1], N[2]) - d(N[3], N[4])) < 6.0 &&
         std::fabs(d(N[1], N[2]) - N[1]->distance(0, 0)) < 6.0;
}

// The return value is true for a rectangle alone; the other figures return false with one flag
// set, and all flags stay false when the sides do not match. With right angles, h = 500 and v =
// 503 give carre and false, while v = 506 gives true.
bool Tforme_dessin::is_rectangle(bool& losange, bool& carre, bool& parallelogramme) const {
  losange = carre = parallelogramme = false;
  const TestNode* N[5];
  std::int32_t C = 0, E = 0, h = 0, v = 0;
  if (!quadrilatere_parallele(elements.get(), N, C, E, h, v)) return false;
  const std::int32_t ce = std::abs(C - E);
  if (ce == 90 || ce == 270) {
    if (std::abs(h - v) > 5) return true;
    carre = true;
    return false;
  }
  // Without right angles, the diagonals decide: G = 45 and H = 135 differ by 90 and give a
  // lozenge. The G != H test is needed because a difference of 0 is also a multiple of 90.
  const std::int32_t G = dir(N[0], N[2]);
  const std::int32_t H = dir(N[1], N[3]);
  if (std::abs(G - H) % 90 == 0 && G != H)
    losange = true;
  else
    parallelogramme = true;
  return false;
}

// The first side must point to 0 degrees after rounding. The lengths h and v are not compared, so
// a square is accepted too.
bool Tforme_dessin::is_rectangle_orthogonale() const {
  const TestNode* N[5];
  std::int32_t C = 0, E = 0, h = 0, v = 0;
  if (!quadrilatere_parallele(elements.get(), N, C, E, h, v)) return false;
  const std::int32_t ce = std::abs(C - E);
  return (ce == 90 || ce == 270) && C == 0;
}

// Expects a move, then line and QuarteNode alternating four times, and perhaps a closing node. A
// QuartiNode is refused. out_x and out_y are written on success only.
LongBool Tforme_dessin::test_si_reactarond(std::int32_t& out_x, std::int32_t& out_y) const {
  if (!elements) return 0;
  const elementlist& e = *elements;
  const std::int32_t n = e.count();
  if (n != 9 && !(n == 10 && est<polyNode>(e.at(9)))) return 0;
  if (!est<pointNode>(e.at(0))) return 0;
  for (std::int32_t i = 1; i <= 8; ++i)
    if (i % 2 ? !est<ligneNode>(e.at(i)) : !est<QuarteNode>(e.at(i))) return 0;
  const TestNode* N[9];
  for (std::int32_t i = 0; i <= 8; ++i) N[i] = e.noeud(i);
  if (N[0]->x != 0 || N[0]->y != 0) return 0;
  // Radius, straight width and height are read from two nodes and the others checked against them.
  // r = 100, w = 400, H = 300 give (0,0) (400,0) (500,100) (500,200) (400,300) (0,300) (-100,200)
  // (-100,100) (0,0).
  const std::int64_t r = N[2]->y, w = N[2]->x - r, H = N[4]->y;
  const std::int64_t ecarts[] = {N[1]->x - w,       N[1]->y,     N[3]->x - N[2]->x, N[3]->y - (H - r), N[4]->x - w,
                                 N[5]->x,           N[5]->y - H, N[6]->x + r,       N[6]->y - (H - r), N[7]->x + r,
                                 N[7]->y - r,       N[8]->x,     N[8]->y};
  // Each coordinate may miss its expected place by up to 800 twips either way.
  for (std::int64_t d : ecarts)
    if (d > 800 || d < -800) return 0;
  // The point returned lies r below the start in y, the centre of the last corner's arc in the
  // ideal figure, in the coordinates of x and y.
  out_x = x;
  out_y = std::int32_t(y + r);
  return -1;
}

std::string Tforme_dessin::Nom_du_quadrilatere() const {
  bool losange = false, carre = false, parallelogramme = false;
  if (is_rectangle(losange, carre, parallelogramme)) return "Rectangle";
  if (carre) return "Carré";
  if (losange) return "Losange";
  if (parallelogramme) return "Parallélogramme";
  return "quadrilatère";
}

void Tforme_dessin::Reconnaissance_abolue_des_figures_suivantes(node_tree_objet* tree,
                                                                node_tree::entry parent) const {
  if (tree) tree->AddChild(parent, "Cette sélection représente un " + Nom_du_quadrilatere());
}

// ---- triangles ---------------------------------------------------------------------------------------

bool Tforme_dessin::is_triangle_isocele() const {
  const TestNode* N[4];
  if (!triangle(elements.get(), N)) return false;
  const std::int32_t a = dist(N[0], N[1]), b = dist(N[1], N[2]), c = dist(N[2], N[0]);
  return std::abs(a - b) <= 8 || std::abs(a - c) <= 8 || std::abs(b - c) <= 8;
}

// The second and third sides are compared with the first, not with each other: 500, 511 and 489
// pass although the last two differ by 22.
bool Tforme_dessin::is_triangle_equilateral() const {
  const TestNode* N[4];
  if (!triangle(elements.get(), N)) return false;
  const std::int32_t a = dist(N[0], N[1]);
  return std::abs(a - dist(N[1], N[2])) < 12 && std::abs(a - dist(N[2], N[0])) < 12;
}

bool Tforme_dessin::is_triangle_rectangle(double& hypotenuse) const {
  hypotenuse = 0;
  if (!elements) return false;
  const elementlist& e = *elements;
  const std::int32_t n = e.count();
  const bool ferme = e.is_fermer();
  // Closure changes what the count means. In the first case the third side is not drawn and is
  // understood between nodes 2 and 0; in the second it is a line that must come back to node 0.
  const bool trois = (n == 3 && !ferme) || (n == 4 && ferme);
  const bool quatre = (n == 4 && !ferme) || (n == 5 && ferme);
  if (!trois && !quatre) return false;
  if (!est<pointNode>(e.at(0)) || !est<ligneNode>(e.at(1)) || !est<ligneNode>(e.at(2))) return false;
  if (quatre && (!est<ligneNode>(e.at(3)) || !e.noeud(3)->Point_egal(e.noeud(0)))) return false;
  const TestNode* V[3] = {e.noeud(0), e.noeud(1), e.noeud(2)};
  // Each vertex is tried in turn and the side facing the right angle is the hypotenuse. For (0,0)
  // (300,0) (300,400) the angle is found at i = 1, and A to B, node 2 to node 0, gives 500. It is
  // a rounded distance for three vertices and a real one when the third line is drawn.
  for (std::int32_t i = 0; i < 3; ++i) {
    const TestNode* A = V[(i + 1) % 3];
    const TestNode* B = V[(i + 2) % 3];
    if (std::abs(dir(V[i], A) - dir(V[i], B)) % 90 <= 1) {
      hypotenuse = trois ? double(idistance(A->x, A->y, B->x, B->y)) : A->Distance(B);
      return true;
    }
  }
  return false;
}

bool Tforme_dessin::is_avec_un_angle_droit() const {
  if (!elements) return false;
  const std::int32_t n = elements->count();
  for (std::int32_t i = 1; i < n; ++i) {
    const TestNode* P = elements->noeud(i - 1);
    const TestNode* N = elements->noeud(i);
    // The last node is taken to lie on the first, so the side that follows it is the one leading
    // to node 1.
    const TestNode* R = elements->noeud(i == n - 1 ? 1 : i + 1);
    if (!P || !N || !R) continue;
    const double d = std::fabs(angle_degree(N->x, N->y, P->x, P->y) - angle_degree(N->x, N->y, R->x, R->y));
    // Real degrees compared exactly, with no tolerance; 270 is a right angle whose sides lie on
    // either side of 0 degrees.
    if (d == 90.0 || d == 270.0) return true;
  }
  return false;
}

// The return value says whether the test could be carried out, not that the polygon is convex: one
// concave corner gives -1 with non_convexe true. Read non_convexe only after a non-zero result.
LongBool Tforme_dessin::is_it_a_convexe_polygone(bool& non_convexe) {
  non_convexe = false;
  if (!listtabpt) return 0;
  std::int32_t concaves = 0, convexes = 0;
  if (!listtabpt->is_it_a_convexe_polygone(concaves, convexes)) return 0;
  non_convexe = concaves > 0;
  return -1;
}
