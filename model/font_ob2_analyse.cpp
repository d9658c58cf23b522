// Measures of a path and outlines derived from its nodes: the hit region,
// the end distance, the surface, the perimeter, the centre of the nodes,
// the marks of minimal approach to another shape, alignment marks, the
// first named node; and the generators: glowing copies, bevelled corners,
// rays and vectors to the centre of gravity. Only the straight polygon
// through the nodes counts here: curves are not followed.
//
// Sections: measures; minimal approach; alignment and names; generators.

#include <cmath>     // cos, sin, fabs
#include <memory>    // unique_ptr
#include <typeinfo>  // typeid
#include <vector>
#include <numbers>  // std::numbers::pi

#include "model/bulles_approximation.h"  // bulle_barycentre_selon_l_aire
#include "foundation/k_derodez.h"          // unite_affichage
#include "foundation/wutil.h"              // Real_to_pchar_format
#include "foundation/interpolation.h"      // IN_Between
#include "foundation/my_math.h"            // projette_droite, REAL_min
#include "foundation/pascal_math.h"        // pas_round
#include "foundation/utile.h"              // angle_radian, idistance, distance
#include "model/calque.h"                  // TCalque
#include "model/deformations.h"            // node_tree_objet
#include "model/font_ob2.h"
#include "model/index_color.h"             // T_Col_point_couleur
#include "model/o_listtabpt.h"             // o_listtabpt
#include "model/o_tabpt.h"                 // o_tabpt
#include "model/o_tabpt_figures.h"         // TR_Transparent_Methode
#include "model/points.h"                  // TD3Point, Tdeux_point
#include "model/tforme_dessin.h"           // Tforme_dessin
#include "platform/gdi/gdi.h"              // CreatePolygonRgn
#include "platform/win/win.h"              // InvalidateRect
#include "foundation/disque_window_handle.h"        // Disque_window_handle
#include "model/outil_accroche.h"           // pas_d_accroche, bouton_gauche_enfonce
#include "model/view_mapping.h"                 // Quel_est_cette_distance, nom_unite_pouce

namespace {



// Compares the exact dynamic type, so an object of a class derived from K does not match; a null
// pointer gives false, which lets callers pass a node unchecked.
template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}

// A null rectangle marks the whole client area for repainting, and the final 0 keeps the
// background from being erased first. With no window handle the call does nothing.
void invalider_la_fenetre() {
  if (HWND h = Disque_window_handle()) InvalidateRect(h, nullptr, 0);
}

}  // namespace

// ---- measures ---------------------------------------------------------------------------------------

HRGN elementlist::Get_region(std::int32_t x, std::int32_t y) const {
  // A region needs an area even where the path is a bare line, so the nodes are walked forward and
  // then back, shifted by one unit in x and y. With n = 3 the nodes fill slots 0, 1, 2 and their
  // shifted copies slots 5, 4, 3. A missing node falls on the origin x, y. An empty path gives
  // null; otherwise the caller owns the returned region and must delete it.
  const std::int32_t n = count();
  if (n <= 0) return nullptr;
  std::vector<POINT> p(std::size_t(2 * n));
  for (std::int32_t i = 0; i < n; ++i) {
    const TestNode* e = noeud(i);
    const std::int32_t px = e ? x + e->x : x, py = e ? y + e->y : y;
    p[std::size_t(i)] = POINT{px, py};
    p[std::size_t(2 * n - 1 - i)] = POINT{px + 1, py + 1};
  }
  return CreatePolygonRgn(p.data(), 2 * n, WINDING);
}

// Straight distance between the first and the last node present, not the length along the path: a
// closed path gives 0, and so does a single node. Offsets are enough here because the origin would
// cancel out.
std::int32_t elementlist::cherche_longeur() const {
  const TestNode* premier = nullptr;
  const TestNode* dernier = nullptr;
  for (std::int32_t i = 0; i < count(); ++i)
    if (const TestNode* n = noeud(i)) {
      if (!premier) premier = n;
      dernier = n;
    }
  if (!premier) return 0;
  return idistance(premier->x, premier->y, dernier->x, dernier->y);
}

// Sums over the segments twice the signed area between the path and the vertical axis. Only
// differences of y enter, so the y origin is not needed. No closing segment is added: x cancels
// out only when the last node falls on the first. For the square 0,0; 10,0; 10,10; 0,10; 0,0 with
// x = 0 the terms are 0, -200, 0, 0, and the result is 100.
double elementlist::calcul_surface(std::int32_t x, std::int32_t) const {
  // The products reach 2^64 for coordinates near the int32 limits: they
  // are formed in 128 bits and summed in a double.
  double S = 0;
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* A = noeud(i - 1);
    const TestNode* B = noeud(i);
    if (!A || !B) continue;
    const __int128 terme = (__int128(2) * x + A->x + B->x) * (__int128(A->y) - B->y);
    S += double(terme);
  }
  // The sign of the sum depends on the direction in which the path turns, so it is dropped before
  // halving.
  return double(pas_round(std::fabs(S) / 2));
}

// Adds the segments between neighbouring nodes without closing the path. A missing node drops both
// segments that touch it.
double elementlist::Calcul_perimetre() const {
  double p = 0;
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* A = noeud(i - 1);
    const TestNode* B = noeud(i);
    if (A && B) p += A->Distance(B);
  }
  return p;
}

// Mean of the node positions in absolute coordinates, summed in 64 bits so that many large
// coordinates cannot overflow. The division truncates towards zero. When no node is counted,
// centre becomes 0,0 and not the origin x, y.
void elementlist::Determiner_le_millieu_de_l_ensemble(std::int32_t x, std::int32_t y, TPoint& centre) const {
  std::int64_t sx = 0, sy = 0, n = 0;
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* e = noeud(i);
    if (!e || est<polyNode>(e)) continue;
    // A last node back on the origin would count the start of a closed path twice. With x = 100
    // and offsets 0, 10, 10, 0, 0 the last is left out, giving 420 / 4 = 105.
    if (i == count() - 1 && e->x == 0 && e->y == 0) continue;
    sx += std::int64_t(x) + e->x;
    sy += std::int64_t(y) + e->y;
    ++n;
  }
  centre = n ? TPoint{std::int32_t(sx / n), std::int32_t(sy / n)} : TPoint{0, 0};
}

// ---- minimal approach --------------------------------------------------------------------------------

double elementlist::Indiquer_la_distance_mini_d_approche(std::int32_t x, std::int32_t y, metalist* marks,
                                                         TForme* other, double& distance_arg,
                                                         T2DPOINT& point) const {
  // Without marks, another shape or its point tables there is nothing to search: the caller's
  // distance comes back unchanged.
  if (!marks || !other) return distance_arg;
  o_listtabpt* tableaux = other->get_listtabpt();
  if (!tableaux) return distance_arg;
  constexpr double kAucune = 1e35;
  double meilleure = kAucune;  // the smallest distance of the whole search
  bool candidat = false;
  T2DPOINT un{}, deux{};
  // Turns the pending candidate into one mark and clears it, so that the same pair cannot be
  // inserted twice. By default point is the midpoint set by the search; the weighting by surface
  // replaces it only when the option is on and the two surfaces do not add up to zero, which would
  // divide by zero. The new mark is handed over to marks.
  auto marquer = [&] {
    if (!candidat) return;
    const double S1 = calcul_surface(x, y);
    const double S2 = other->calcul_surface();
    const double S = S1 + S2;
    if (bulle_barycentre_selon_l_aire && S != 0)
      point = T2DPOINT{rnd((S1 * deux.x + S2 * un.x) / S), rnd((S1 * deux.y + S2 * un.y) / S)};
    marks->insert(new TD3Point(point.x, point.y, un.x, un.y, deux.x, deux.y));
    candidat = false;
  };
  // A circle or disc is measured from its centre and radius, not from the points of its tables.
  const bool cercle = other->is_un_cercle() || other->is_un_disque();
  for (std::int32_t t = 0; t < tableaux->count(); ++t) {
    auto* tab = dynamic_cast<o_tabpt*>(tableaux->at(t));
    if (!tab) continue;
    double m = kAucune;
    for (std::int32_t i = 0; i + 1 < count(); ++i) {
      const TestNode* a = noeud(i);
      const TestNode* b = noeud(i + 1);
      if (!a || !b) continue;
      const Point2D A{double(x) + a->x, double(y) + a->y};
      const Point2D B{double(x) + b->x, double(y) + b->y};
      if (cercle) {
        auto* c = dynamic_cast<Tforme_dessin*>(other);
        Point2D F;
        // F is the foot of the centre on the segment A-B; a segment for which projette_droite
        // returns false yields no mark.
        if (!c || !projette_droite(Point2D{double(c->Getx()), double(c->Gety())}, A, B, F)) continue;
        const double R = c->get_rayon();
        const T2DPOINT Fi{rnd(F.x), rnd(F.y)};
        const double th = angle_radian(c->Getx(), c->Gety(), Fi.x, Fi.y);
        // E is the point of the circle facing the foot. The sine is subtracted because angles are
        // counted with y upwards while coordinates grow downwards. With centre 0,0, radius 100 and
        // foot 300,0, E is 100,0, the distance 200 and the midpoint 200,0.
        const T2DPOINT E{rnd(c->Getx() + R * std::cos(th)), rnd(c->Gety() - R * std::sin(th))};
        point = T2DPOINT{(E.x + Fi.x) / 2, (E.y + Fi.y) / 2};
        const double d = distance(E.x, E.y, Fi.x, Fi.y);
        distance_arg = d;
        meilleure = std::min(meilleure, d);
        un = E;
        deux = Fi;
        candidat = true;
        marquer();
        continue;
      }
      // Several contours repeat their first point at the end: it is skipped.
      const std::int32_t contours = tab->nw > 1 ? tab->nw : 1;
      // debut is the index in tab->tab of the first point of the current contour. It advances by
      // the full n, repeated point included: with tabw of 5 and 4 the first contour tests points 0
      // to 3 and the second points 5 to 7.
      std::int32_t debut = 0;
      for (std::int32_t k = 0; k < contours; ++k) {
        const std::int32_t n = tab->nw > 1 ? tab->tabw[k] : tab->Npt;
        const std::int32_t fin = tab->nw > 1 ? debut + n - 1 : debut + n;
        for (std::int32_t v = debut; v < fin && v < tab->Npt; ++v) {
          const T2DPOINT& V = tab->tab[v];
          Point2D F;
          if (!projette_droite(Point2D{double(V.x), double(V.y)}, A, B, F)) continue;
          const double d = distance(double(V.x), double(V.y), F.x, F.y);
          // m is the best distance for this segment and this contour; on a tie the first point
          // found is kept.
          if (d >= m) continue;
          m = d;
          meilleure = std::min(meilleure, d);
          const T2DPOINT Fi{rnd(F.x), rnd(F.y)};
          point = T2DPOINT{(Fi.x + V.x) / 2, (Fi.y + V.y) / 2};
          un = Fi;
          deux = V;
          candidat = true;
        }
        // At most one mark comes out of each pair of segment and contour. m is reset so that the
        // next contour is judged on its own, even if it lies farther away.
        if (candidat) {
          marquer();
          m = kAucune;
        }
        debut += n;
      }
    }
  }
  // Each mark starts a new search, so the running minimum alone would end
  // at "nothing found": the smallest distance of the whole search is kept.
  distance_arg = REAL_min(meilleure, distance_arg);
  // When no projection succeeded this is still 1e35, so callers must be ready for that value.
  return meilleure;
}

// ---- alignment and names --------------------------------------------------------------------------------

void elementlist::Cherche_correspondance(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py,
                                         metalist* marks) const {
  // Each node gives at most one mark, tried in order: same vertical, same horizontal, then a
  // multiple of the snapping angle. A node close on both axes therefore gets the vertical mark
  // only.
  if (!marks) return;
  // pas is the divisor of the remainder taken below, so it must not be zero.
  const std::int32_t pas = pas_d_accroche_en_degres(pas_d_accroche);
  for (std::int32_t i = 0; i < count(); ++i) {
    const TestNode* n = noeud(i);
    if (!n) continue;
    const std::int32_t Px = x + n->x, Py = y + n->y;
    // The difference is formed in 64 bits so that distant coordinates cannot overflow. The limit
    // is strict: a node at 1000 matches px = 1079 but not 1080. The mark runs from the node to the
    // height of py, keeping the node's own x.
    if (std::abs(std::int64_t(Px) - px) < 80) {
      marks->insert(new Tdeux_point(Px, Py, Px, py));
      invalider_la_fenetre();
    } else if (std::abs(std::int64_t(Py) - py) < 80) {
      marks->insert(new Tdeux_point(Px, Py, px, Py));
      invalider_la_fenetre();
    } else {
      // Rounding to whole degrees gives a tolerance of about half a degree: with pas = 45, an
      // angle of 44.6 becomes 45 and matches, while 44.4 becomes 44 and does not.
      const std::int32_t a = rnd(angle_radian(Px, Py, px, py) * 180 / std::numbers::pi);
      if (a % pas == 0) {
        marks->insert(new Tdeux_point(Px, Py, px, py));
        // The mark is inserted in either case; only the repaint request is held back while
        // bouton_gauche_enfonce is set.
        if (!bouton_gauche_enfonce) invalider_la_fenetre();
      }
    }
  }
}

// Returns true at the first node with a non-empty relational_name and leaves that node in n. On
// false, n holds the last node looked at, possibly null, or is untouched for an empty path, so it
// should be used only after true.
bool elementlist::Node_name_egal_false(TestNode*& n) const {
  for (std::int32_t i = 0; i < count(); ++i) {
    n = noeud(i);
    if (n && n->relational_name[0] != 0) return true;
  }
  return false;
}

// ---- property tree ----------------------------------------------------------------------------------

namespace {

std::string fixe(double v) {
  char tampon[128];
  return Real_to_pchar_format(v, tampon, 4, 2);
}

// One coordinate of a node in the display unit; `relatif` the node's own
// offset, used by the units without a fixed form.
std::string coordonnee(std::int64_t absolu, std::int32_t relatif, bool axe_y) {
  // Absolute coordinates are in twips, 1440 to the inch: 2880 is written as 50.8 mm in case 0 and
  // as 2 inches in case 2.
  switch (unite_affichage) {
    case 0: return fixe(double(absolu) / 1440 * 25.4) + " mm";
    // Metres as the status line and the element's own "x,y" line write
    // them (centimetres were labelled metres: 100 times too large).
    case 1: return Quel_est_cette_distance(double(absolu), true, 2);
    case 2: return fixe(double(absolu) / 1440) + " " + nom_unite_pouce;
    case 4: return std::to_string(absolu) + " Twips";
    default: return Quel_est_cette_distance(double(relatif), axe_y, 2);
  }
}

}  // namespace

// Adds a line naming the kind of path when it has one or two nodes, then a group listing the
// nodes, then optionally one listing the angles. recognised is written only for one node, a
// straight segment or an unknown second node; in the other cases, including an empty path, the
// caller's value stays, so it must be initialised beforehand.
void elementlist::Tree_enum(node_tree_objet* tree, node_tree::entry parent, std::int32_t x, std::int32_t y,
                            std::int32_t number, bool& recognised, const std::string& name, bool expand,
                            bool with_angles) const {
  const std::int32_t n = count();
  if (!tree || n == 0) return;
  const std::string nom = "\"" + name + "\"";
  if (n == 1) {
    recognised = true;
    tree->AddChild(parent, std::to_string(number) + " Un point " + nom);
  } else if (n == 2) {
    const node* second = at(1);
    if (est<ligneNode>(second)) {
      recognised = true;
      tree->AddChild(parent, "Segment de droite " + nom);
    } else if (est<cercleNode>(second)) {
      tree->AddChild(parent, "Dessin d'un cercle " + nom);
    } else if (est<diametrenode>(second)) {
      tree->AddChild(parent, "Dessin d'un diamètre " + nom);
    } else {
      recognised = false;
    }
  }
  node_tree::entry groupe = tree->AddChildFirst(parent, "éléments");
  for (std::int32_t i = 0; i < n; ++i) {
    TestNode* e = noeud(i);
    if (!e) continue;
    std::string texte = std::to_string(i + 1) + " " + e->Get_name();
    if (e->relational_name[0]) texte += std::string(" \"") + e->relational_name + "\"";
    texte += " " + coordonnee(std::int64_t(x) + e->x, e->x, false) + " ; " +
             coordonnee(std::int64_t(y) + e->y, e->y, true);
    tree->AddChild(groupe, texte);
  }
  if (with_angles) {
    // n nodes have n - 1 segments, hence the count in the title. groupe is reused here, so the
    // expansion at the end opens the angles when they are listed and the nodes otherwise.
    groupe = tree->AddChildFirst(parent, "Une succession de " + std::to_string(n - 1) + " d'angle");
    for (std::int32_t k = 1; k < n; ++k) {
      const TestNode* a = noeud(k - 1);
      const TestNode* b = noeud(k);
      if (a && b) tree->AddChild(groupe, std::to_string(k) + " " + fixe(a->Angle(b)) + "°");
    }
  }
  if (expand) tree->Expand(groupe);
}

// ---- generators -------------------------------------------------------------------------------------------

void elementlist::Ajouter_chemin_lumineux(std::int32_t x, std::int32_t y, std::int32_t steps, std::int32_t width,
                                          bool& done, metalist* layer, TR_Transparent_Methode method,
                                          std::uint32_t colour, bool perpendicular_ends) const {
  // Needs a TCalque, at least one step and two nodes; otherwise done keeps the caller's value.
  auto* calque = dynamic_cast<TCalque*>(layer);
  const std::int32_t n = count();
  if (!calque || steps < 1 || n < 2) return;
  const TestNode* premier = noeud(0);
  const TestNode* dernier = noeud(n - 1);
  const bool ferme = premier && dernier && premier->Point_egal(dernier);
  auto dirn = [](const TestNode* a, const TestNode* b) { return angle_radian(a->x, a->y, b->x, b->y); };
  // Each step draws one copy of the path, moved sideways by w: with steps = 4 and width = 200 the
  // offsets are 50, 100, 150 and 200.
  for (std::int32_t u = 1; u <= steps; ++u) {
    const double l = double(u) / steps;
    const double w = l * width;
    TPoint depart{0, 0};
    bool commence = false;
    for (std::int32_t i = 1; i < n; ++i) {
      const TestNode* p = noeud(i - 1);
      const TestNode* q = noeud(i);
      const TestNode* r = noeud(i + 1);
      if (!p || !q) continue;
      const double B = dirn(p, q);
      double op;
      // The start of a closed path is also a corner, between the last segment and the first, so it
      // is moved along their bisector to make both ends of the copy meet.
      if (i == 1 && ferme && noeud(n - 2)) {
        double F = (dirn(q, p) + dirn(noeud(n - 2), p)) / 2;
        const double G = dirn(q, p) - std::numbers::pi / 2;
        if (std::fabs(F - G) > std::fabs(F + std::numbers::pi - G)) F += std::numbers::pi;
        op = F;
      } else {
        // op places only the first point of a copy; after that each segment starts where the
        // previous one ended. It also serves as the default for the end of an open path.
        op = perpendicular_ends ? B + std::numbers::pi / 2 : B;
      }
      const double K = B + std::numbers::pi / 2;
      double oq = op;
      if (r) {
        // The mean of two directions gives the bisector but may point to the opposite side. K, the
        // normal of the segment, decides: the choice between H and H + pi goes to the nearer one,
        // which keeps the copy on one side of the path. For 0,0; 100,0; 100,100 the directions are
        // 0 and pi/2, H is pi/4 and K pi/2, so H stays and the corner moves up and to the right.
        double H = (dirn(p, q) + dirn(r, q)) / 2;
        if (std::fabs(H - K) >= std::fabs(H + std::numbers::pi - K)) H += std::numbers::pi;
        oq = H;
      } else if (ferme && noeud(1)) {
        double E = (dirn(p, q) + dirn(noeud(1), q)) / 2;
        if (std::fabs(E - K) > std::fabs(E + std::numbers::pi - K)) E += std::numbers::pi;
        oq = E;
      }
      const TPoint Pp{x + p->x + rnd(std::cos(op) * w), y + p->y - rnd(std::sin(op) * w)};
      const TPoint Pq{x + q->x + rnd(std::cos(oq) * w), y + q->y - rnd(std::sin(oq) * w)};
      if (!commence) {
        // The path starts at an absolute position, while the lines added afterwards are relative
        // to depart.
        calque->Ds_Start_path(Pp.x, Pp.y);
        depart = Pp;
        commence = true;
      }
      calque->Ds_Add_ligne(Pq.x - depart.x, Pq.y - depart.y);
    }
    if (!commence) continue;
    // l grows from 1/steps to 1. At l = 0.5 the squared method passes 64 to the layer and the
    // inverted one 191; at the last step they pass 255 and 0.
    double t = l;
    if (method == TTM_xdeux) t = l * l;
    if (method == TTM_un_moins_x_deux) t = 1 - l * l;
    calque->Ds_de_cette_couleur(colour);
    calque->Ds_Set_transparence(rnd(255 * t));
    calque->Ds_Add_ce_chemin();
    done = true;
  }
}

// Builds the bevelled outline in N from the untouched nodes, then replaces the path with it. Each
// corner q is cut size before and size after. With size 20, the path 0,0; 100,0; 100,100 becomes
// 0,0; 80,0; 100,20; 100,80.
void elementlist::Ajouter_bizeau(std::int32_t size, bool curved) {
  const double D = size;
  auto u = [](double phi, double L) { return TPoint{rnd(std::cos(phi) * L), rnd(-std::sin(phi) * L)}; };
  auto dirn = [](const TestNode* a, const TestNode* b) { return angle_radian(a->x, a->y, b->x, b->y); };
  auto plus = [](const TestNode* a, TPoint d) { return TPoint{a->x + d.x, a->y + d.y}; };
  elementlist N;
  auto ajouter = [&](TPoint p, bool spline) {
    if (spline)
      N.add_spline(p.x, p.y);
    else
      N.add_ligne(p.x, p.y);
  };
  for (std::int32_t i = 1; i <= count() - 2; ++i) {
    const TestNode* p = noeud(i - 1);
    const TestNode* q = noeud(i);
    const TestNode* r = noeud(i + 1);
    if (!p || !q || !r || est<polyNode>(r)) continue;
    const double a = dirn(q, r);
    if (i == 1) {
      N.add_point_zero();
      ajouter(u(dirn(p, q), p->Distance(q) - D), false);
    }
    // Curved, the old corner goes in as a spline node followed by the far end of the cut;
    // otherwise one straight line joins both ends of the cut.
    if (curved) {
      ajouter(TPoint{q->x, q->y}, true);
      ajouter(plus(q, u(a, D)), true);
    } else {
      ajouter(plus(q, u(a, D)), false);
    }
    // Stops size short of r, where the next corner's cut begins. The last node is shortened too,
    // which on a closed path leaves room for the closing bevel.
    ajouter(plus(r, u(i == 1 ? a + std::numbers::pi : dirn(r, q), D)), false);
  }
  // A closed path: its last drawn node on its first.
  const TestNode* n0 = noeud(0);
  const TestNode* dernier = nullptr;
  for (std::int32_t i = count() - 1; i >= 0; --i)
    if (const TestNode* n = noeud(i); n && !est<polyNode>(n)) {
      dernier = n;
      break;
    }
  const TestNode* n1 = noeud(1);
  TestNode* L = N.noeud(N.count() - 1);
  if (n0 && n1 && dernier && dernier != n0 && n0->Point_egal(dernier) && L) {
    const double a = dirn(n0, n1);
    const double b = angle_radian(L->x, L->y, n0->x, n0->y);
    // L lies size before n0, so going size in direction b returns to n0. With n0 at offset 0,0, A
    // is then the point size along the first segment: for a 100 square and size 20, L is 0,20 and
    // A is 20,0.
    const TPoint A{n0->x + rnd(std::cos(a) * D) + L->x + rnd(std::cos(b) * D),
                   n0->y - rnd(std::sin(a) * D) + L->y - rnd(std::sin(b) * D)};
    if (curved) {
      N.add_spline(n0->x, n0->y);
      N.add_spline(A.x, A.y);
    } else {
      N.add_ligne(A.x, A.y);
    }
    // The first node moves to A so that the outline starts where its closing bevel ends.
    if (TestNode* debut = N.noeud(0)) {
      debut->x = A.x;
      debut->y = A.y;
    }
  }
  // A path too short to have a corner leaves N empty and is kept as it is. FreeAll comes last
  // because the nodes read above belong to this path; N is local, so its nodes are cloned.
  if (N.count() > 1) {
    FreeAll();
    N.Foreach_Clone(this);
  }
}

void elementlist::Genere_des_rayons(std::int32_t x, std::int32_t y, metalist* target, std::int32_t angle,
                                    std::int32_t length, std::int32_t count_, tforme_color* style,
                                    std::uint32_t, bool use_stops, bool blend1, bool blend2) const {
  if (!target || count_ < 1) return;
  const double l = angle * std::numbers::pi / 180;
  for (std::int32_t i = 1; i < count(); ++i) {
    const TestNode* p = noeud(i - 1);
    const TestNode* q = noeud(i);
    // A missing node ends the whole generation, but shapes already inserted stay in target.
    if (!p || !q) return;
    for (std::int32_t j = 1; j <= count_; ++j) {
      // The copies are spread evenly up to the full length: 300 with three copies gives shifts of
      // 100, 200 and 300.
      const double t = double(length) * j / count_;
      // Each ray is a shape of its own, placed at the shifted first node and holding a single line
      // relative to it.
      auto* f = new Tforme_dessin(x + p->x + rnd(std::cos(l) * t), y + p->y - rnd(std::sin(l) * t));
      f->elements->add_ligne(q->x - p->x, q->y - p->y);
      f->calcul();
      f->transparent = std::uint8_t(255 - IN_Between(0, 255, j, count_));
      if (use_stops && style && style->col_degra) {
        std::int32_t transparence = 0;
        // The gradient position runs up to 1000: with four copies it is 250, 500, 750 and 1000.
        // The transparence returned is not used, so the value set above stands.
        f->couleur_pinceau =
            style->col_degra->in_between_color(rnd(j * 1000.0 / count_), blend1, blend2, transparence);
      }
      target->insert(f);
    }
  }
}

bool elementlist::Genere_vecteur_pour_relier_au_centre_de_graviter(std::int32_t x, std::int32_t y, metalist* target,
                                                                    std::uint32_t colour, bool flag) const {
  // A temporary shape carries the path. Its own start at x, y stands for node 0, so the loop
  // begins at node 1. calcul comes before listtabpt is read.
  Tforme_dessin f(x, y);
  for (std::int32_t i = 1; i < count(); ++i)
    if (const TestNode* n = noeud(i)) f.elements->add_ligne(n->x, n->y);
  f.Add_poly();
  f.calcul();
  if (f.listtabpt) return f.listtabpt->genere_vecteur_pour_relier_au_centre_de_graviter(target, colour, flag) != 0;
  // With no point tables nothing is added to target, and the result only tells whether the path
  // has at least four nodes.
  return count() >= 4;
}
