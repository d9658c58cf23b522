// Conversions and generated outlines of the path shape: circles, ovals,
// rounded rectangles and quarter arcs to cubic Bezier nodes, the stop-sign
// octagon, Bezier nodes to straight segments, the Koch and bird steps, the
// quick arrow, and the effect commands forwarded to the path or its point
// arrays.
//
// Sections: Bezier forms; straight forms; fractal steps; arrow and
// forwarded commands.

#include <cmath>   // cos, sin
#include <memory>  // unique_ptr
#include <typeinfo>

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian, distance, idistance
#include "framework/message_box.h"   // MessageBox
#include "model/font_ob2.h"          // ligneNode, polyNode
#include "model/tforme_color.h"      // brosse_courante
#include "model/tforme_dessin.h"
#include "platform/win/win.h"        // MB_ICONERROR

namespace {

// Compares the exact dynamic type: an object of a class derived from K does not match, and a null
// node gives false.
template <class K>
bool est(const node* n) {
  return n && typeid(*n) == typeid(K);
}


constexpr std::uint16_t kTrop_de_points = 8287;  // "Trop de points à calculer."

// A copy of the path's nodes (names kept), the path left empty.
std::unique_ptr<elementlist> vider(elementlist& e) {
  // The clone must be taken before DeleteAll. Callers then read the old nodes from the returned
  // copy while they append the new ones to the same, now empty, `elements`.
  std::unique_ptr<elementlist> copie(static_cast<elementlist*>(e.Clone()));
  e.DeleteAll();
  return copie;
}

}  // namespace

// ---- Bezier forms --------------------------------------------------------------------------------

void Tforme_dessin::Convertir_en_bezier() {
  // The first test that succeeds decides and the others are not tried, so a call makes one
  // conversion. A path that no test recognises is left as it was, without a recompute.
  if (!elements) return;
  if (test_si_ellipse_pur()) {
    Convertir_cette_ellipse_en_quartier();
  } else if (un_cercle()) {
    Convertir_ce_cercle_en_bezier();
  } else if (un_cercle_remplit()) {
    Convertir_ce_cercle_en_bezier();
    // The circle conversion rebuilds the list without a closing node. The disc therefore gets its
    // own afterwards, and a second calcul takes the closed contour into account.
    Add_poly();
    calcul();
  } else if (std::int32_t ox = 0, oy = 0; test_si_reactarond(ox, oy)) {
    Convertir_en_bezier_rectarond();
  } else if (test_si_Quart_de_cercle()) {
    Convertir_en_bezier_generique();
  } else if (test_si_ellipse()) {
    Convertir_en_bezier_ellipse();
  } else if (test_si_contient_des_cercles()) {
    Convertir_des_cercles_en_bezier();
  }
}

void Tforme_dessin::Convertir_cette_ellipse_en_quartier() {
  const std::int32_t w = la_largeur(), h = la_hauteur();
  elements->DeleteAll();
  // The frame of the last calcul is still in `rect` although the nodes are gone, so it must be up
  // to date on entry. The origin goes to the middle of the right side. For w = 400 and h = 200 the
  // nodes are (0, 0), (-200, -100), (-400, 0), (-200, 100) and (0, 0): right, top, left, bottom
  // and back.
  x = rect.right;
  y = get_millieu_y();
  elements->insert(new pointNode(0, 0));
  elements->insert(new QuartiNode(-(w / 2), -(h / 2)));
  elements->insert(new QuartiNode(-w, 0));
  elements->insert(new QuartiNode(-(w / 2), h / 2));
  elements->insert(new QuartiNode(0, 0));
  calcul();
}

void Tforme_dessin::Convertir_ce_cercle_en_bezier() {
  const TestNode* n1 = elements->noeud(1);
  if (!n1) return;
  // Node 1 is a radius vector from the origin, which is the centre here. The radius has to be read
  // before DeleteAll empties the path.
  const std::int32_t r = ::idistance(0, 0, n1->x, n1->y);
  const std::int32_t D = 2 * r, q = D / 4;
  x += D / 2;
  elements->DeleteAll();
  elements->insert(new pointNode(0, 0));
  // Four groups of two control points and an end point, through the bottom, the left, the top and
  // back. For r = 1000, q is 500 and the first group is (0, 500), (-500, 1000), (-1000, 1000).
  // Control points at half the radius approximate the circle: the curve crosses the diagonals at
  // about 0.97 r.
  const std::int32_t pts[12][2] = {{0, q},       {-q, r},      {-r, r},  {-r - q, r}, {-D, q}, {-D, 0},
                                   {-D, -q},     {-D + q, -r}, {-r, -r}, {-q, -r},    {0, -q}, {0, 0}};
  for (const auto& p : pts) elements->insert(new BezierNode(p[0], p[1]));
  calcul();
}

void Tforme_dessin::Convertir_des_cercles_en_bezier() {
  auto nouvelle = std::make_unique<elementlist>();
  for (std::int32_t k = 1; k < elements->count(); ++k) {
    const TestNode* p = elements->noeud(k - 1);
    const TestNode* c = elements->noeud(k);
    // A circle is a move node, its centre, directly followed by a circle node on its outline. Only
    // such pairs are converted; other nodes are not carried over.
    if (!est<pointNode>(p) || !est<cercleNode>(c)) continue;
    const std::int32_t r = ::idistance(p->x, p->y, c->x, c->y), f = r / 2;
    const std::int32_t X = p->x, Y = p->y;
    // Each circle becomes a contour of its own that starts at its rightmost point and ends with a
    // closing node. The shape's origin does not move: centre (0, 0) with r = 600 starts at (600,
    // 0), and its first group is (600, -300), (300, -600), (0, -600).
    nouvelle->insert(new pointNode(X + r, Y));
    const std::int32_t pts[12][2] = {{X + r, Y - f}, {X + f, Y - r}, {X, Y - r}, {X - f, Y - r},
                                     {X - r, Y - f}, {X - r, Y},     {X - r, Y + f}, {X - f, Y + r},
                                     {X, Y + r},     {X + f, Y + r}, {X + r, Y + f}, {X + r, Y}};
    for (const auto& q : pts) nouvelle->insert(new BezierNode(q[0], q[1]));
    nouvelle->add_poly();
  }
  // The new list is built aside, so a path without a convertible pair keeps its nodes.
  if (nouvelle->count() == 0) return;
  elements = std::move(nouvelle);
  calcul();
}

void Tforme_dessin::Convertir_en_bezier_rectarond() {
  std::int32_t ox = 0, oy = 0;
  if (!test_si_reactarond(ox, oy)) return;
  const TestNode* N[9];
  // These pointers belong to the old path and lend their names below, so `elements` may be
  // replaced only after the loop over the table.
  for (std::int32_t i = 0; i < 9; ++i) N[i] = elements->noeud(i);
  // Node 2 ends the top right corner and node 4 starts the bottom side. With node 2 at (500, 100)
  // and node 4 at y = 300: r = 100, W = 600 (the full width, the left corners lying at negative
  // x), H = 300 and k = 50.
  const std::int32_t r = N[2]->y, W = N[2]->x + r, H = N[4]->y, k = r / 2;
  // Nine nodes draw the outline; a tenth is the closing node, which is put back at the end.
  const bool ferme = elements->count() == 10;
  struct Ligne {
    int kind;  // 0 move, 1 line, 2 Bezier
    std::int32_t x, y;
    int nom;  // old node whose name it takes, -1 none
  };
  // Each corner becomes two control points and an end point. With r = 100 and W = 600 the first
  // side ends at (400, 0) and its corner is (450, 0), (500, 50), (500, 100). The nine old nodes
  // pass their names to the points at the same places; control points take none.
  const Ligne table[17] = {
      {0, 0, 0, 0},                   {1, W - 2 * r, 0, 1},         {2, W - 2 * r + k, 0, -1},
      {2, W - r, k, -1},              {2, W - r, r, 2},             {1, W - r, H - r, 3},
      {2, W - r, H - r + k, -1},      {2, W - r - k, H, -1},        {2, W - 2 * r, H, 4},
      {1, 0, H, 5},                   {2, -k, H, -1},               {2, -r, H - k, -1},
      {2, -r, H - r, 6},              {1, -r, r, 7},                {2, -r, r - k, -1},
      {2, -r + k, 0, -1},             {2, 0, 0, 8},
  };
  auto nouvelle = std::make_unique<elementlist>();
  for (const Ligne& l : table) {
    TestNode* n = l.kind == 0 ? static_cast<TestNode*>(new pointNode(l.x, l.y))
                  : l.kind == 1 ? static_cast<TestNode*>(new ligneNode(l.x, l.y))
                                : static_cast<TestNode*>(new BezierNode(l.x, l.y));
    nouvelle->insert(n);
    if (l.nom >= 0) nouvelle->Set_name(nouvelle->count() - 1, N[l.nom]);
  }
  if (ferme) nouvelle->add_poly();
  elements = std::move(nouvelle);
  calcul();
}

void Tforme_dessin::Convertir_en_bezier_ellipse() {
  if (!test_si_ellipse()) return;
  TPoint Q[5];
  // The positions are copied because DeleteAll comes before their use. Indices follow the node
  // numbers, so Q[0] stays unused.
  for (std::int32_t i = 1; i <= 4; ++i) Q[i] = TPoint{elements->noeud(i)->x, elements->noeud(i)->y};
  // Six nodes are the move node, four quarters and the closing node.
  const bool ferme = elements->count() == 6;
  elements->DeleteAll();
  elements->insert(new pointNode(0, 0));
  // The start is the top or bottom of the ellipse, so the first control point leaves it
  // horizontally. With Q1 = (200, 100), Q2 = (0, 200), Q3 = (-200, 100), Q4 = (0, 0), the first
  // group is (100, 0), (200, 50), (200, 100) and the second (200, 150), (100, 200), (0, 200).
  const std::int32_t pts[12][2] = {
      {Q[1].x / 2, 0},                   {Q[1].x, Q[1].y / 2},              {Q[1].x, Q[1].y},
      {Q[1].x, (Q[1].y + Q[2].y) / 2},   {(Q[1].x + Q[2].x) / 2, Q[2].y},   {Q[2].x, Q[2].y},
      {(Q[2].x + Q[3].x) / 2, Q[2].y},   {Q[3].x, (Q[2].y + Q[3].y) / 2},   {Q[3].x, Q[3].y},
      {Q[3].x, (Q[3].y + Q[4].y) / 2},   {(Q[3].x + Q[4].x) / 2, Q[4].y},   {Q[4].x, Q[4].y},
  };
  for (const auto& p : pts) elements->insert(new BezierNode(p[0], p[1]));
  if (ferme) elements->add_poly();
  calcul();
}

void Tforme_dessin::for_parcourt_node(TestNode* n, const TestNode*& precedent) {
  const bool quarte = est<QuarteNode>(n), quarti = est<QuartiNode>(n);
  if (quarte || quarti) {
    // A quarter needs a start point. Without a preceding node it adds nothing, but still becomes
    // the start of the next one.
    if (precedent) {
      const std::int32_t px = precedent->x, py = precedent->y;
      const std::int64_t dx = std::int64_t(n->x) - px, dy = std::int64_t(n->y) - py;
      // Tells whether the arc leaves its start horizontally. When dx and dy are both nonzero the
      // two quarter types answer the opposite, so the same chord bulges to either side. From (0,
      // 0) to (-200, -100) a QuartiNode leaves vertically, with control points (0, -50) and (-100,
      // -100); a QuarteNode gives (-100, 0) and (-200, -50).
      const bool horizontal = quarte ? (dx >= 0 && dy > 0) || (dx < 0 && dy < 0) : (dx >= 0 && dy <= 0) || (dx < 0 && dy > 0);
      // The sum is made in 64 bits, so large coordinates cannot overflow before the halving.
      const std::int32_t mx = std::int32_t((std::int64_t(px) + n->x) / 2), my = std::int32_t((std::int64_t(py) + n->y) / 2);
      if (horizontal) {
        elements->insert(new BezierNode(mx, py));
        elements->insert(new BezierNode(n->x, my));
      } else {
        elements->insert(new BezierNode(px, my));
        elements->insert(new BezierNode(mx, n->y));
      }
      elements->Set_name(elements->count() - 2, n);
      elements->insert(new BezierNode(n->x, n->y));
    }
  } else {
    elements->insert(n->Clone());
    elements->Set_name(elements->count() - 1, n);
  }
  // This points into the list being walked, not at the inserted node, so the caller must keep that
  // list alive until its loop ends.
  precedent = n;
}

void Tforme_dessin::Convertir_en_bezier_generique() {
  if (!test_si_Quart_de_cercle()) return;
  // The recognition above needs the full path; only then is it emptied, because for_parcourt_node
  // appends its results to `elements`.
  const std::unique_ptr<elementlist> copie = vider(*elements);
  const TestNode* precedent = nullptr;
  for (std::int32_t i = 0; i < copie->count(); ++i)
    if (TestNode* n = copie->noeud(i)) for_parcourt_node(n, precedent);
  calcul();
}

// ---- straight forms ------------------------------------------------------------------------------

void Tforme_dessin::Convertir_en_panneau_stop() {
  std::int32_t ox = 0, oy = 0;
  if (!test_si_reactarond(ox, oy)) return;
  // Read before DeleteAll, as for the Bezier form. With r = 100, W = 600 and H = 300 the first
  // corner becomes the straight cut from (400, 0) to (500, 100).
  const std::int32_t r = elements->noeud(2)->y, W = elements->noeud(2)->x + r, H = elements->noeud(4)->y;
  const bool ferme = elements->count() == 10;
  elements->DeleteAll();
  elements->insert(new pointNode(0, 0));
  const std::int32_t pts[8][2] = {{W - 2 * r, 0}, {W - r, r}, {W - r, H - r}, {W - 2 * r, H},
                                  {0, H},         {-r, H - r}, {-r, r},       {0, 0}};
  for (const auto& p : pts) elements->insert(new ligneNode(p[0], p[1]));
  if (ferme) elements->add_poly();
  calcul();
}

void Tforme_dessin::Convertir_les_courbes_de_bezier_en_segment() {
  if (!elements) return;
  auto nouvelle = std::make_unique<elementlist>();
  bool remplace = false;
  // Walking from the end and inserting at the front keeps the node order.
  for (std::int32_t i = elements->count() - 1; i >= 0; --i) {
    node* n = elements->at(i);
    if (!n) continue;
    if (est<BezierNode>(n)) {
      auto* b = static_cast<TestNode*>(n);
      // Control points become vertices too, so the result is the control polygon and not a
      // flattened curve: one Bezier group gives three segments.
      nouvelle->atinsert(0, new ligneNode(b->x, b->y));
      remplace = true;
    } else {
      nouvelle->atinsert(0, n->Clone());
    }
  }
  // Without any Bezier node the new list is dropped, and the path and its display settings stay
  // unchanged.
  if (!remplace) return;
  elements = std::move(nouvelle);
  cotation.boolean_tangente_activer = false;
  Case_afficher_le_vecteur = false;
  calcul();
}

// ---- fractal steps -------------------------------------------------------------------------------

bool Tforme_dessin::pas_fractal(HWND owner, bool inverse, std::int32_t limite, bool en_splines) {
  if (!elements) return false;
  // A line grows into four nodes, so four times the count bounds the result. The test stands
  // before the path is emptied, so a refusal leaves the shape intact.
  if (4 * std::int64_t(elements->count()) >= limite) {
    MessageBox(owner, kTrop_de_points, MB_ICONERROR);
    return false;
  }
  // A third of a turn's half, pi/3: with sides of L/3 the bump is an equilateral triangle. The
  // sign chooses its side.
  const double theta = inverse ? -1.0471975511965979 : 1.0471975511965979;
  const std::unique_ptr<elementlist> copie = vider(*elements);
  bool premier = true;
  std::int32_t px = 0, py = 0;
  for (std::int32_t i = 0; i < copie->count(); ++i) {
    TestNode* n = copie->noeud(i);
    if (!n) continue;
    // The first node only supplies the start point of the first segment.
    if (premier) {
      elements->insert(n->Clone());
      premier = false;
    } else if (est<ligneNode>(n)) {
      const double a = angle_radian(px, py, n->x, n->y);
      const double L = distance(px, py, n->x, n->y);
      // The angle counts y upwards while the coordinates grow downwards, hence the subtracted
      // sine. For a line from (0, 0) to (900, 0), a is 0 and L is 900: the cuts fall at (300, 0)
      // and (600, 0), the tip near (450, -260), or (450, 260) when inverse.
      const std::int32_t ax = rnd(px + L * std::cos(a) / 3), ay = rnd(py - L * std::sin(a) / 3);
      const std::int32_t cx = rnd(ax + L * std::cos(a + theta) / 3), cy = rnd(ay - L * std::sin(a + theta) / 3);
      const std::int32_t bx = rnd(ax + L * std::cos(a) / 3), by = rnd(ay - L * std::sin(a) / 3);
      if (en_splines) {
        elements->insert(new splineNode(ax, ay));
        elements->insert(new splineNode(cx, cy));
        elements->insert(new splineNode(bx, by));
        // The end point is the old one, unrounded, so rounding errors do not add up from one
        // segment to the next.
        elements->insert(new splineNode(n->x, n->y));
      } else {
        elements->insert(new ligneNode(ax, ay));
        elements->insert(new ligneNode(cx, cy));
        elements->insert(new ligneNode(bx, by));
        elements->insert(n->Clone());
      }
    } else {
      elements->insert(n->Clone());
    }
    // Updated after every kind of node, so a line following a curve or a closing node starts at
    // that node's position.
    px = n->x;
    py = n->y;
  }
  calcul();
  return true;
}

void Tforme_dessin::Flocon_van_kock(HWND owner, bool inverse) { pas_fractal(owner, inverse, 64000, false); }

void Tforme_dessin::Flocon_vao_bird(HWND owner, bool inverse) { pas_fractal(owner, inverse, 16000, true); }

// ---- arrow and forwarded commands ----------------------------------------------------------------

void Tforme_dessin::S_Affecter_une_fleche(bool& changed) {
  // This guarantees the two nodes read below. `changed` is only ever set here, so the caller must
  // initialise it.
  if (!une_ligne()) return;
  changed = true;
  cotation.debut = 0;
  cotation.fin = 1;
  cotation.bool_check_ferme = -1;
  cotation.bool_check_colore = -1;
  cotation.bool_check_multiligne = 0;
  cotation.bool_check_incurver = -1;
  cotation.bool_check_Taquet = 0;
  cotation.bool_check_cote = 0;
  cotation.bool_check_opaque = 0;
  const TestNode* a = elements->noeud(0);
  const TestNode* b = elements->noeud(1);
  // The head size is the length of the whole line: from (0, 0) to (300, 400) it is 500. All
  // settings must be in place before calcul, which builds the dimension outline from them.
  cotation.cota_taille = ::idistance(a->x, a->y, b->x, b->y);
  cotation.cota_angle = 8;
  cotation.une_couleur_bien_choisie = brosse_courante.lbColor;
  epaisseur = epaisseur_went = epaisseur_seconde = 0;
  calcul();
}

void Tforme_dessin::Ajouter_bizeau(std::int32_t largeur, bool courbe) {
  if (!elements) return;
  elements->Ajouter_bizeau(largeur, courbe);
  calcul();
}

void Tforme_dessin::Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool& done, metalist* layers,
                                            TR_Transparent_Methode method, bool flag) {
  // Point arrays, when present, are what the shape is painted from, so the base class works on
  // them. Otherwise the path does the work and needs the origin, its nodes being offsets.
  if (listtabpt) {
    tforme_tab::Ajouter_chemin_lumineux(a, b, done, layers, method, flag);
    return;
  }
  if (elements) elements->Ajouter_chemin_lumineux(x, y, a, b, done, layers, method, couleur_pinceau, flag);
}

void Tforme_dessin::Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, bool f1,
                                      bool f2, bool f3) {
  if (listtabpt) {
    tforme_tab::Genere_des_rayons(list, a, b, c, f1, f2, f3);
    return;
  }
  if (elements) elements->Genere_des_rayons(x, y, list, a, b, c, this, couleur_pinceau, f1, f2, f3);
}

void Tforme_dessin::Appliquer_un_gradian(bool& done, std::uint32_t colour) {
  // A path that can still be closed is closed first, so that the gradient has a contour to fill;
  // the end code 11 is exempt. Add_poly does not recompute by itself.
  if (fermable() && cotation.fin != 11) Add_poly();
  TForme::Appliquer_un_gradian(done, colour);
}

void Tforme_dessin::Afficher_l_angle_de_chaque_segment() {
  // An angle needs two segments, hence at least three nodes.
  if (!elements || elements->count() <= 2) return;
  bool_indiquer_les_angles = true;
  calcul();
}

void Tforme_dessin::Ne_plus_afficher_l_angle_de_chaque_segment() {
  bool_indiquer_les_angles = false;
  angle_cotation.degre = false;
  angle_cotation.grade = false;
  calcul();
}

bool Tforme_dessin::Supprimer_cotation() {
  // Both ends at 0 mean no dimension: the result is false and nothing is recomputed. Otherwise
  // only the two end codes are reset; the other dimension settings keep their values.
  if (cotation.debut == 0 && cotation.fin == 0) return false;
  cotation.debut = cotation.fin = 0;
  calcul();
  return true;
}
