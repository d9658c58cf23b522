// Figures drawn on a construction segment: the last selected path of two
// nodes becomes a cloud, flower, rope, atom, parachute, sun or leaf, an
// oblong is added beside a three-node path, and the liste_des_axes of the circles and
// quarter arcs of a path are drawn.

#include <cmath>
#include <cstdlib>  // abs
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"     // Get_HLS_RGB
#include "foundation/relation.h"    // _10mm_to_log_pouce
#include "foundation/utile.h"       // angle_radian, distance, idistance
#include "framework/message_box.h"  // MessageBox_printf
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/col_plan.h"         // Annul_Action
#include "model/index_color.h"      // T_Col_point_couleur
#include "model/noeuds_chemin.h"
#include "model/points.h"           // tresize
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"   // IDYES
#include "platform/win/win.h"       // MB_

namespace {

using commandes::arrondi;
using commandes::direction;
using commandes::est;
using commandes::point_du_noeud;

constexpr std::int32_t kAxesCrees = 8302;  // "%s axe(s) créés, Voulez-vous les grouper avec la sélection ?"
constexpr std::int32_t kGrouper = 1304;

TPoint plus(TPoint a, TPoint b) { return TPoint{a.x + b.x, a.y + b.y}; }

// The base as a construction segment: a path of exactly two nodes.
Tforme_dessin* segment_de_construction(TForme* base) {
  // The start point counts as a node, so two nodes make one segment; a null base fails the cast
  // and gives null.
  auto* p = dynamic_cast<Tforme_dessin*>(base);
  return p != nullptr && p->elements->count() == 2 ? p : nullptr;
}

// Node 1 when it is exactly a quarter arc.
TestNode* quart_d_arc(Tforme_dessin* p) {
  TestNode* n = p->elements->noeud(1);
  return est<QuarteNode>(n) ? n : nullptr;
}

// Recalculates the shape last, so it is to be called once all nodes are in place. Colours are in
// blue, green, red byte order: 0xFF0000 is blue.
void style_arc(Tforme_dessin* p, std::uint32_t c) {
  p->epaisseur = 0;
  p->couleur_pinceau = c;
  p->brush1.lbColor = c;
  p->brush2.lbColor = 0xFFFFFF;
  p->avec_bordure = true;
  p->etape = 32;
  p->border_color = 0xFFFFFF;
  p->calcul();
}

template <class Noeud>
void ajouter(Tforme_dessin* p, std::int32_t x, std::int32_t y) {
  p->elements->insert(new Noeud(x, y));
}

// The three-lens and parachute bodies: a lens of half width r on the base.
void lentille(Tforme_dessin* p, std::int32_t r, std::int32_t s) {
  // Expects the path to hold already the arc from (0,0) to (r,s). With r = 100 and s = 80 the
  // outline becomes (0,0), (100,80), (200,0), (100,-80) and back to (0,0).
  ajouter<QuarteNode>(p, 2 * r, 0);
  ajouter<ligneNode>(p, r, -s);
  ajouter<ligneNode>(p, 0, 0);
  p->elements->add_poly();
}

}  // namespace

// Halves the shape until neither side exceeds 6000: 20000 by 3000 takes two passes and ends at
// 5000 by 750. The generators call it before reading node coordinates, since those change with the
// size.
void Tcol_dessin::Ajuste_dimention_pour_effet_arc(TForme* f) {
  if (f == nullptr) return;
  while (f->la_largeur() > 6000 || f->la_hauteur() > 6000) {
    const std::int32_t l = f->rect.left, t = f->rect.top;
    tresize r;
    r.depla = TSur_bas_gauche;
    r.pourx = r.poury = 0.5;
    r.pt_depart = r.pt_fin = TPoint{l, t};
    const std::int32_t avant_l = f->la_largeur(), avant_h = f->la_hauteur();
    f->resize(r);
    f->calcul();
    // Puts the top left corner back where it was before the halving; the difference needs the
    // `rect` refreshed by `calcul`.
    f->deplace(l - f->rect.left, t - f->rect.top);
    // A shape that does not shrink (no extent to halve) ends the loop.
    if (f->la_largeur() >= avant_l && f->la_hauteur() >= avant_h) break;
  }
}

void Tcol_dessin::Ajouter_un_nuage() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  if (p->elements->count() == 2) {
    Ajuste_dimention_pour_effet_arc(p);
    if (TestNode* n = quart_d_arc(p)) {
      // With r = 100 and s = 80 the arcs continue through (200,0), (400,-40), (200,-80),
      // (100,-160), (0,-80) and (-200,-40) to the origin. `s / 2` is an integer division, so an
      // odd height loses its half unit.
      const std::int32_t r = n->x, s = n->y;
      ajouter<QuarteNode>(p, 2 * r, 0);
      ajouter<QuarteNode>(p, 4 * r, -s / 2);
      ajouter<QuarteNode>(p, 2 * r, -s);
      ajouter<QuarteNode>(p, r, -2 * s);
      ajouter<QuarteNode>(p, 0, -s);
      ajouter<QuarteNode>(p, -2 * r, -s / 2);
      ajouter<QuarteNode>(p, 0, 0);
      p->elements->add_poly();
    }
  }
  // Applied to any selected path: one that is not a two-node quarter arc gains no nodes but is
  // still restyled.
  style_arc(p, 0xFF0000);
}

void Tcol_dessin::Ajouter_une_fleur() {
  Tforme_dessin* p = segment_de_construction(last_selection());
  if (p == nullptr) return;
  Ajuste_dimention_pour_effet_arc(p);
  if (TestNode* n = quart_d_arc(p)) {
    const std::int32_t r = n->x, s = n->y;
    // Each petal is an arc out from the origin and an arc back. The first pair of the list closes
    // the petal begun by the existing arc to (r,s), and the remaining six points add three more,
    // one towards each other diagonal.
    for (TPoint q : {TPoint{0, 0}, TPoint{-r, -s}, TPoint{0, 0}, TPoint{-r, s}, TPoint{0, 0}, TPoint{r, -s},
                     TPoint{0, 0}})
      ajouter<QuarteNode>(p, q.x, q.y);
  }
  style_arc(p, 0x00FF00);
}

void Tcol_dessin::Ajouter_une_corde() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  // The straight line back to the origin closes the arc. It raises the node count to 3, so running
  // the command again adds nothing.
  if (p->elements->count() == 2 && quart_d_arc(p) != nullptr) ajouter<ligneNode>(p, 0, 0);
  p->calcul();
}

void Tcol_dessin::Ajouter_un_atome() {
  Tforme_dessin* p = segment_de_construction(last_selection());
  if (p == nullptr) return;
  Ajuste_dimention_pour_effet_arc(p);
  if (TestNode* n = quart_d_arc(p)) {
    // Size and position are read after the shrinking and before nodes are added, as all four
    // lenses are placed from them.
    const std::int32_t r = n->x, s = n->y, ox = p->x, oy = p->y;
    lentille(p, r, s);
    // `a` is the lens's start in drawing coordinates; the other points are relative to it.
    struct Lentille {
      TPoint a;
      TPoint q1, q2, l1;
      std::uint32_t couleur;
    };
    // Each lens starts at the tip where the previous one ends, forming a ring with the base lens.
    // For r = 100 and s = 80 the tips, relative to the base, are (0,0), (200,0), (200,-160) and
    // (0,-160).
    const Lentille lentilles[3] = {
        {{ox + 2 * r, oy}, {r, -s}, {0, -2 * s}, {-r, -s}, 0xFF0000},
        {{ox + 2 * r, oy - 2 * s}, {-r, -s}, {-2 * r, 0}, {-r, s}, 0x00FF00},
        {{ox, oy - 2 * s}, {-r, s}, {0, 2 * s}, {r, s}, 0x00FFFF},
    };
    for (const Lentille& l : lentilles) {
      auto* f = new Tforme_dessin(l.a.x, l.a.y);
      ajouter<QuarteNode>(f, l.q1.x, l.q1.y);
      ajouter<QuarteNode>(f, l.q2.x, l.q2.y);
      ajouter<ligneNode>(f, l.l1.x, l.l1.y);
      ajouter<ligneNode>(f, 0, 0);
      f->elements->add_poly();
      style_arc(f, l.couleur);
      // The index is added before the insertion, when `count()` is still the position the new lens
      // will take.
      col_select->Add_index(count());
      metalist::insert(f);
    }
  }
  style_arc(p, 0x0000FF);
}

void Tcol_dessin::Ajouter_un_parachute() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  if (p->elements->count() == 2) {
    Ajuste_dimention_pour_effet_arc(p);
    if (TestNode* n = quart_d_arc(p)) {
      const std::int32_t r = n->x, s = n->y, ox = p->x, oy = p->y;
      lentille(p, r, s);
      // The panels are inset by a rounded twelfth of the half width: r = 1200 gives 100, so the
      // first runs from x = 100 to 2300 and each next one loses 100 on either side. Later panels
      // lie above earlier ones and leave their edges visible.
      const std::int32_t e0 = arrondi(r / 12.0);
      std::int32_t e = e0;
      for (std::int32_t i = 1; i <= 12; ++i) {
        auto* f = new Tforme_dessin(ox + e, oy);
        ajouter<QuarteNode>(f, r - e, s);
        ajouter<QuarteNode>(f, 2 * r - 2 * e, 0);
        ajouter<ligneNode>(f, r - e, -s);
        ajouter<ligneNode>(f, 0, 0);
        f->elements->add_poly();
        f->epaisseur = 0;
        f->couleur_pinceau = 0xFF0000;
        // The hue moves 30 degrees per panel, from 30 for the first to 360 for the last.
        f->brush1.lbColor = Get_HLS_RGB(i * 360.0 / 12, 0.5, 1);
        f->brush2.lbColor = 0xFFFFFF;
        f->border_color = 0xFFFFFF;
        f->calcul();
        col_select->Add_index(count());
        metalist::insert(f);
        e += e0;
      }
    }
  }
  p->epaisseur = 0;
  p->couleur_pinceau = 0x0000FF;
  p->brush1.lbColor = 0x0000FF;
  p->calcul();
}

void Tcol_dessin::Ajouter_un_Soleil() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  if (p->elements->count() == 2) {
    Ajuste_dimention_pour_effet_arc(p);
    if (TestNode* n = quart_d_arc(p)) {
      const TPoint bout{n->x, n->y};
      const double grand = distance(0, 0, bout.x, bout.y);
      const double f = grand / 5;
      // The sun's centre lies a fifth of the segment's length from its start, at -60 degrees: a
      // length of 1000 gives f = 200 and g = (100, 173). The start point itself is therefore on
      // the inner ring.
      const TPoint g{arrondi(std::cos(-std::numbers::pi / 3) * f), arrondi(-std::sin(-std::numbers::pi / 3) * f)};
      // Seven outer points follow at 45 degree intervals, starting an eighth of pi before the
      // segment's own end, which is the eighth ray.
      const double theta = angle_radian(g.x, g.y, bout.x, bout.y) - std::numbers::pi / 8;
      // Inner ring angles in degrees, one more than the rays added below, since each ray lies
      // between two ring points. The last, -240, is half a turn from the -60 that placed the
      // centre.
      const double alphas[8] = {60, 15, -30, -60, -105, -150, -195, -240};
      auto anneau = [&](double degres) { return plus(g, direction(f, degres * std::numbers::pi / 180)); };
      TPoint q = anneau(alphas[0]);
      ajouter<QuartiNode>(p, q.x, q.y);
      // Alternates an outer tip with a ring point, so each ray is one arc out and one arc back.
      for (std::int32_t k = 0; k <= 6; ++k) {
        q = plus(g, direction(grand, theta - k * std::numbers::pi / 4));
        ajouter<QuarteNode>(p, q.x, q.y);
        q = anneau(alphas[k + 1]);
        ajouter<QuartiNode>(p, q.x, q.y);
      }
      p->elements->add_poly();
    }
  }
  p->epaisseur = 0;
  p->couleur_pinceau = 0x0000FF;
  p->brush1.lbColor = 0x00FFFF;
  p->brush2.lbColor = 0xFFFFFF;
  p->degrader.degrader = degra_circulaire;
  p->degrader.centrex = p->degrader.centrey = 50;
  p->degrader.pas = _10mm_to_log_pouce(50);
  p->degrader.pas_variable = 0;
  // An existing colour list is emptied first; otherwise repeated use would pile up further sets of
  // three stops.
  if (p->col_degra)
    p->col_degra->Freeall();
  else
    p->col_degra = std::make_unique<T_Col_point_couleur>();
  p->col_degra->insert(new T_index_color(0, 0x00FFFF, 255, true));
  p->col_degra->insert(new T_index_color(800, 0x099CFB, 255, true));
  p->col_degra->insert(new T_index_color(1000, 0xFFFFFF, 255, true));
  p->calcul();
}

void Tcol_dessin::ajouter_le_dessin_d_une_feuille() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  if (p->elements->count() == 2) {
    const TPoint n = point_du_noeud(p, 1);
    const double h = distance(0, 0, n.x, n.y) / 2;
    const double b = angle_radian(0, 0, n.x, n.y);
    // Two Bezier curves of three points each, two controls and an end: out to `n`, then back to
    // the origin. For n = (1000,0) the controls are 500 from the ends at 45 degrees, so at x = 354
    // and 646, 354 to either side.
    const TPoint pts[6] = {direction(h, b + std::numbers::pi / 4), plus(n, direction(h, b + 3 * std::numbers::pi / 4)), n,
                           plus(n, direction(h, b - 3 * std::numbers::pi / 4)), direction(h, b - std::numbers::pi / 4), TPoint{0, 0}};
    for (const TPoint& q : pts) ajouter<BezierNode>(p, q.x, q.y);
    // Drops the original end node, so that the curves follow directly on node 0. The new nodes
    // were appended after it, which leaves it at index 1.
    p->elements->atfree(1);
  }
  p->calcul();
}

void Tcol_dessin::Dessin_dun_Oblong() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  // The count is tested first, so nodes 1 and 2 exist when their kinds are checked; both must be
  // straight lines.
  if (p == nullptr || p->elements->count() != 3 || !est<ligneNode>(p->elements->at(1)) ||
      !est<ligneNode>(p->elements->at(2)))
    return;
  const TPoint p1 = point_du_noeud(p, 1), p2 = point_du_noeud(p, 2);
  const double a = angle_radian(0, 0, p1.x, p1.y);
  const std::int32_t b = idistance(0, 0, p1.x, p1.y);
  const std::int32_t g = idistance(p1.x, p1.y, p2.x, p2.y);
  // The first side gives the length `b` and axis, the second side the half width `g`. Starting `g`
  // to one side and crossing by 2g puts the first side along the middle of the oblong.
  const TPoint depart = direction(g, a - std::numbers::pi / 2);
  auto* f = new Tforme_dessin(p->x + depart.x, p->y + depart.y);
  const TPoint long_ = direction(b, a), travers = direction(2.0 * g, a + std::numbers::pi / 2);
  ajouter<ligneNode>(f, long_.x, long_.y);
  // Controls 1.3g beyond the end make the cap bulge by three quarters of that: g = 100 gives 97.5,
  // close to a half circle of radius 100. The other end is built the same way.
  TPoint q = direction(b + 1.3 * g, a);
  ajouter<BezierNode>(f, q.x, q.y);
  q = plus(plus(long_, travers), direction(1.3 * g, a));
  ajouter<BezierNode>(f, q.x, q.y);
  q = plus(long_, travers);
  ajouter<BezierNode>(f, q.x, q.y);
  ajouter<ligneNode>(f, travers.x, travers.y);
  q = plus(travers, direction(1.3 * g, a + std::numbers::pi));
  ajouter<BezierNode>(f, q.x, q.y);
  q = direction(1.3 * g, a + std::numbers::pi);
  ajouter<BezierNode>(f, q.x, q.y);
  ajouter<BezierNode>(f, 0, 0);
  f->calcul();
  insert(f);
  select_dernier();
}

namespace {

// Adds the axis (start point and vector, twips) unless an equal one is
// there already (tQuatre::egal: within 9 twips, or drawn from its far end).
void Creer_un_quatre(metalist& liste, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  for (std::int32_t i = 0; i < liste.count(); ++i)
    if (static_cast<const tQuatre*>(liste.at(i))->egal(x, y, dx, dy)) return;
  liste.insert(new tQuatre(x, y, dx, dy));
}

}  // namespace

std::int32_t Tcol_dessin::Ajouter_axes_au_cercle(HWND fenetre, TForme* forme, tcol_plan* historique) {
  auto* f = dynamic_cast<Tforme_dessin*>(forme);
  if (f == nullptr || f->get_elements() == nullptr) return 0;
  const std::int32_t c0 = count();
  // Axes are gathered here before any shape is made, so those shared by neighbouring arcs of one
  // circle are dropped and drawn once.
  metalist liste_des_axes;
  const std::int32_t ox = f->x, oy = f->y;
  for (std::int32_t i = 0; i < f->elements->count(); ++i) {
    TestNode* v = f->elements->noeud(i);
    if (v == nullptr) continue;
    if (est<cercleNode>(v)) {
      // The node's distance from the origin is the radius: (300,400) gives 500, hence two axes of
      // 1000 crossing at the shape's position.
      const std::int32_t r = arrondi(v->Distance_de_ce_point_a_zero());
      Creer_un_quatre(liste_des_axes, ox, oy - r, 0, 2 * r);
      Creer_un_quatre(liste_des_axes, ox - r, oy, 2 * r, 0);
      continue;
    }
    // An arc needs the node before it as its start. Circles do not, which is why they are handled
    // above this test.
    if (i == 0) continue;
    const TestNode* q = f->elements->noeud(i - 1);
    if (q == nullptr) continue;
    // True when x and y grow together or shrink together from start to end; it decides which
    // corner of the arc's bounding box is the centre.
    const bool diagonale = (q->x < v->x && q->y < v->y) || (v->x < q->x && v->y < q->y);
    if (est<QuarteNode>(v)) {
      // From (0,0) to (100,100) the centre is (0,100), and both axes start there. In the other
      // case it is (v.x, q.y): for (100,-100) that is (100,0).
      if (diagonale) {
        Creer_un_quatre(liste_des_axes, ox + q->x, oy + v->y, 0, q->y - v->y);
        Creer_un_quatre(liste_des_axes, ox + q->x, oy + v->y, v->x - q->x, 0);
      } else {
        Creer_un_quatre(liste_des_axes, ox + v->x, oy + v->y, 0, q->y - v->y);
        Creer_un_quatre(liste_des_axes, ox + v->x, oy + q->y, q->x - v->x, 0);
      }
    } else if (est<QuartiNode>(v)) {
      // This kind curves the other way, so the two candidate centres are exchanged: (v.x, q.y) on
      // the diagonal, (q.x, v.y) otherwise.
      if (diagonale) {
        Creer_un_quatre(liste_des_axes, ox + v->x, oy + v->y, 0, q->y - v->y);
        Creer_un_quatre(liste_des_axes, ox + q->x, oy + q->y, v->x - q->x, 0);
      } else {
        Creer_un_quatre(liste_des_axes, ox + q->x, oy + q->y, 0, v->y - q->y);
        Creer_un_quatre(liste_des_axes, ox + q->x, oy + v->y, v->x - q->x, 0);
      }
    }
  }
  for (std::int32_t i = 0; i < liste_des_axes.count(); ++i) {
    const auto& a = *static_cast<const tQuatre*>(liste_des_axes.at(i));
    Tforme_dessin* s = commandes::segment(a.x, a.y, a.xx, a.yy);
    s->epaisseur = s->epaisseur_went = 1;
    s->avec_bordure = false;
    s->cotation.debut = s->cotation.fin = 0;
    s->calcul();
    insert(s);
  }
  const std::int32_t n = liste_des_axes.count();
  if (n == 0) return 0;
  const std::string nombre = std::to_string(n);
  if (MessageBox_printf(fenetre, kAxesCrees, MB_YESNO | MB_ICONQUESTION, nombre.c_str()) == IDYES) {
    // The axes were appended from `c0` on and join the elements already selected; the sort is
    // needed because they are added at the end of the selection.
    for (std::int32_t i = c0; i < count(); ++i) col_select->select->Add(new tindex(i));
    col_select->sort();
    if (historique != nullptr) historique->Annul_Action(kGrouper, TK_Afficher_le_temps);
    grouper_paver(fenetre, gp_grouper, "Spot Repère", 0);
  }
  // The number of axes drawn, whether or not they were grouped.
  return n;
}
