// Path operations of the drawing collection: joining two paths or two
// circles, conversions, the areas above and below a curve and the strips
// under it, reversed segments, perpendiculars, midpoint ticks, right-angle
// marks, medians, crop marks, control polygons, three-point circles and
// the end point of a path.

#include <cmath>
#include <cstdlib>  // abs
#include <memory>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/utile.h"          // angle_radian, angle_degree, distance
#include "foundation/wutil_system.h"   // bip
#include "framework/message_box.h"     // MessageBox
#include "model/calque.h"
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/col_plan.h"            // Annul_Action_avec_une_chaine
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"      // IDYES
#include "platform/win/win.h"          // InvalidateRect, MB_

namespace {

using commandes::arrondi;
using commandes::direction;
using commandes::est;
using commandes::exactement_un_chemin;
using commandes::point_du_noeud;

constexpr std::int32_t kJoindre = 8280;       // "Joindre la fin au début réponse oui ou la fin vers la fin réponse non ?"
constexpr std::int32_t kLigneDeConstruction = 8352;  // "Il faut dessiner une ligne de construction."

// The result is null for a null pointer, for a shape that is no Tforme_dessin and for a path of
// fewer than two elements. A caller that has tested it may therefore read element 1.
Tforme_dessin* chemin_a_deux_noeuds(TForme* f) {
  auto* p = dynamic_cast<Tforme_dessin*>(f);
  return p != nullptr && p->elements->count() >= 2 ? p : nullptr;
}

// Both ends are given in layer coordinates; the second is turned into an offset from the first,
// because a path stores its nodes relative to its own x and y. The segment is not inserted here,
// the caller has to do it.
Tforme_dessin* segment_nomme(TPoint a, TPoint b, const char* nom) {
  Tforme_dessin* s = commandes::segment(a.x, a.y, b.x - a.x, b.y - a.y);
  commandes::nommer(s, nom);
  return s;
}

}  // namespace

// The last selected path t receives the nodes and the first selected path s disappears. Nodes are
// relative to their own path, so those of s are shifted by the distance between the two origins:
// with t at (100,100) and s at (150,120), a node (10,0) of s becomes (60,20) in t.
void Tcol_dessin::Joindre_deux_chemin(HWND fenetre) {
  auto* t = dynamic_cast<Tforme_dessin*>(last_selection());
  auto* s = dynamic_cast<Tforme_dessin*>(first_selection());
  if (t == nullptr || s == nullptr || t == s) {
    bip();
    return;
  }
  // Yes walks the nodes of s in their order, so its start follows the end of t. No walks them
  // backwards, so the two ends meet.
  const bool debut = MessageBox(fenetre, kJoindre, MB_YESNO | MB_ICONQUESTION) == IDYES;
  const std::int32_t dx = s->x - t->x, dy = s->y - t->y;
  const std::int32_t n = s->elements->count();
  for (std::int32_t j = 0; j < n; ++j) {
    TestNode* noeud = s->elements->noeud(debut ? j : n - 1 - j);
    if (noeud == nullptr) continue;
    // A start point of s becomes a straight line in t; kept as a start point it would break the
    // joined path in two.
    if (est<pointNode>(noeud)) {
      t->elements->insert(new ligneNode(noeud->x + dx, noeud->y + dy));
    } else {
      // The node of s itself is moved before it is cloned, which is acceptable only because s is
      // freed below. The clone belongs to t.
      noeud->x += dx;
      noeud->y += dy;
      t->elements->insert(noeud->Clone());
    }
  }
  t->calcul();
  s->elements->FreeAll();
  // The selection is made of indexes, so it is emptied before s leaves the collection. The index
  // of t is looked up only after the removal, since t moves down by one place if it stood behind
  // s.
  vide_selection();
  free_item(s);
  col_select->Add_index(IndexOf(t));
  cherche_le_cadre();
  send_wm_invalidate_rect(fenetre);
}

// Three segments are added: one on either side of the circles and one between the centres. A
// circle's radius is read as the distance of its node 1 from the path origin, which serves as the
// centre.
void Tcol_dessin::Joindre_deux_cercles(HWND fenetre, bool tangentes) {
  Tforme_dessin *c1 = nullptr, *c2 = nullptr;
  if (!is_deux_cercle(c1, c2) || c1 == c2) return;
  const double r1 = c1->elements->noeud(1)->Distance_de_ce_point_a_zero();
  const double r2 = c2->elements->noeud(1)->Distance_de_ce_point_a_zero();
  const TPoint o1{c1->x, c1->y}, o2{c2->x, c2->y};
  const double q = angle_radian_2pt(o1, o2);
  const double d = distance(o1.x, o1.y, o2.x, o2.y);
  // The correction stays 0 when tangents are not asked for and when the centres coincide; the
  // second test also avoids a division by zero. With phi at 0 the side segments end on the
  // perpendiculars to the line of centres, at q + pi/2 and q + 3 pi/2.
  const double phi = tangentes && d != 0 ? std::atan(std::abs(r1 - r2) / d) : 0;
  auto sur = [](TPoint o, double r, double a) {
    const TPoint v = direction(r, a);
    return TPoint{o.x + v.x, o.y + v.y};
  };
  insert(segment_nomme(sur(o1, r1, q + std::numbers::pi / 2 - phi), sur(o2, r2, q + std::numbers::pi / 2 + phi), "Relier deux cercles"));
  insert(segment_nomme(sur(o1, r1, q + 3 * std::numbers::pi / 2 + phi), sur(o2, r2, q + 3 * std::numbers::pi / 2 - phi), "Relier deux cercles"));
  // The sine is negated because angles turn with y upwards while the layer's y grows downwards.
  Tforme_dessin* centres = commandes::segment(o1.x, o1.y, arrondi(std::cos(q) * d), -arrondi(std::sin(q) * d));
  commandes::nommer(centres, "Relier deux diamètres");
  insert(centres);
  select_dernier();
  calcule_la_surface();
  cherche_le_cadre();
  if (fenetre != nullptr) InvalidateRect(fenetre, nullptr, FALSE);
}

void Tcol_dessin::Convertir_en_bezier() {
  if (auto* p = dynamic_cast<Tforme_dessin*>(last_selection())) p->Convertir_en_bezier();
}

void Tcol_dessin::Convertir_en_panneau_de_stop() {
  if (auto* p = dynamic_cast<Tforme_dessin*>(last_selection())) p->Convertir_en_panneau_stop();
}

// Without a selected path the user is told to draw a construction line first, where the two
// conversions above simply do nothing.
void Tcol_dessin::Flocon_van_koch(HWND fenetre, bool inverse) {
  if (auto* p = dynamic_cast<Tforme_dessin*>(last_selection()))
    p->Flocon_van_kock(fenetre, inverse);
  else
    MessageBox(fenetre, kLigneDeConstruction, MB_ICONERROR);
}

void Tcol_dessin::Flocon_vao_bird(HWND fenetre, bool inverse) {
  if (auto* p = dynamic_cast<Tforme_dessin*>(last_selection()))
    p->Flocon_vao_bird(fenetre, inverse);
  else
    MessageBox(fenetre, kLigneDeConstruction, MB_ICONERROR);
}

// The selected path itself becomes the area above the curve and its copy the area below. Both are
// closed by a horizontal line one and a quarter heights away from the end point: with a height of
// 100 and an end at y -20, the lines lie at -145 and 105.
void Tcol_dessin::Separer_les_splines() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr || p->elements->count() == 0) return;
  const std::int32_t h = p->la_hauteur();
  const TPoint e = point_du_noeud(p, p->elements->count() - 1);
  // The copy is taken before the closing lines are added, otherwise it would carry those of the
  // upper area too.
  auto* q = static_cast<Tforme_dessin*>(p->Clone());
  const std::int32_t dessus = e.y - h - h / 4, dessous = e.y + h + h / 4;
  p->elements->add_ligne(e.x, dessus);
  // Nodes count from the path origin, so x 0 brings the line back over the start of the curve.
  p->elements->add_ligne(0, dessus);
  p->elements->add_poly();
  p->calcul();
  q->elements->add_ligne(e.x, dessous);
  q->elements->add_ligne(0, dessous);
  q->elements->add_poly();
  q->calcul();
  insert(q);
}

// The curve is cut into one closed strip for each pair of neighbouring points, from the curve down
// to the bottom of its rectangle; n points give n - 1 strips. It needs a path whose computed
// outline is a single point table, and does nothing otherwise.
void Tcol_dessin::difference_des_splines() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr || p->listtabpt == nullptr || p->listtabpt->count() != 1) return;
  auto* t = dynamic_cast<o_tabpt*>(p->listtabpt->at_tab(0));
  if (t == nullptr || t->tab == nullptr) return;
  const std::int32_t b = p->rect.bottom;
  double teinte = 0, lumiere = 0, saturation = 0;
  tcolorref_to_hls(p->couleur_pinceau, teinte, lumiere, saturation);
  // Copied first: inserting shapes does not touch the path, but the points
  // are read as they are now.
  std::vector<TPoint> pts;
  for (std::int32_t i = 0; i < t->Npt; ++i) pts.push_back(TPoint{std::int32_t(t->tab[i].x), std::int32_t(t->tab[i].y)});
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const TPoint a = pts[i - 1], c = pts[i];
    // The origin is the lower left corner for a step to the right, and the nodes are offsets from
    // it. With a (10,20), c (30,25) and a bottom of 100, the strip starts at (10,100) and its
    // nodes are (0,-80), (20,-75) and (20,0).
    auto* bande = new Tforme_dessin(a.x, b);
    bande->elements->add_ligne(0, a.y - b);
    bande->elements->add_ligne(c.x - a.x, c.y - b);
    bande->elements->add_ligne(c.x - a.x, 0);
    bande->elements->add_poly();
    COLORREF couleur = 0;
    // Hue and saturation stay those of the path, only the lightness follows the slope: 1 for a
    // level step to the right, 0.5 for a vertical one, 0 for a level step to the left.
    hls_to_tcolorref(teinte, (std::cos(angle_radian(a.x, a.y, c.x, c.y)) + 1) / 2, saturation, couleur);
    bande->couleur_pinceau = couleur;
    bande->brush1.lbColor = couleur;
    bande->calcul();
    insert(bande);
  }
}

// The start stays in place and node 1 is turned half a circle around it, so the segment points the
// other way: (30,40) has length 50 and becomes (-30,-40).
void Tcol_dessin::Inverser_ligne(HWND /*fenetre*/, TForme* forme) {
  Tforme_dessin* p = chemin_a_deux_noeuds(forme);
  if (p == nullptr) return;
  TestNode* n = p->elements->noeud(1);
  const double a = angle_radian(0, 0, n->x, n->y) + std::numbers::pi;
  const double l = distance(0, 0, n->x, n->y);
  n->x = arrondi(std::cos(a) * l);
  n->y = arrondi(-l * std::sin(a));
  p->calcul();
}

// Here the segment stays where it is and its two ends change roles. A path at (100,100) with node
// (30,40) becomes a path at (130,140) with node (-30,-40).
void Tcol_dessin::Inverser_sens(HWND /*fenetre*/, TForme* forme) {
  Tforme_dessin* p = chemin_a_deux_noeuds(forme);
  if (p == nullptr) return;
  TestNode* n = p->elements->noeud(1);
  p->x += n->x;
  p->y += n->y;
  n->x = -n->x;
  n->y = -n->y;
  p->calcul();
}

// The new segment starts at the middle of the first one and is half as long. Swapping the
// coordinates and negating one gives the right angle: for a node (40,20) it starts at offset
// (20,10) and runs by (-10,20).
void Tcol_dessin::Ajouter_perpendiculaire(HWND /*fenetre*/, TForme* forme) {
  Tforme_dessin* p = chemin_a_deux_noeuds(forme);
  if (p == nullptr) return;
  const TPoint n = point_du_noeud(p, 1);
  insert(commandes::segment(p->x + n.x / 2, p->y + n.y / 2, -n.y / 2, n.x / 2));
  select_dernier();
}

// Only a path of exactly two elements is accepted; on false, m is left untouched. For a path at
// (100,100) with node (40,20), m becomes (120,110) and a short tick square to the segment is
// inserted there.
bool Tcol_dessin::Afficher_millieu(HWND /*fenetre*/, TForme* forme, TPoint& m) {
  auto* p = dynamic_cast<Tforme_dessin*>(forme);
  if (p == nullptr || p->elements->count() != 2) return false;
  const TPoint n = point_du_noeud(p, 1);
  m = TPoint{(p->x + (p->x + n.x)) / 2, (p->y + (p->y + n.y)) / 2};
  const double a = angle_radian(p->x, p->y, p->x + n.x, p->y + n.y);
  const double l = distance(0, 0, n.x, n.y) / 20 * 2;
  const TPoint tick = direction(l, a - std::numbers::pi / 2);
  insert(commandes::segment(m.x, m.y, tick.x, tick.y));
  select_dernier();
  return true;
}

// A mark at every corner whose turn is a multiple of a right angle,
// straight on and turned back included. Without a mark the selection stays.
void Tcol_dessin::Ajouter_les_angles_droits() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  // The marks are inserted behind the existing shapes, so this count is the index of the first one
  // and shows at the end whether there is any.
  const std::int32_t premier = count();
  double precedent = 0;
  for (std::int32_t i = 1; i < p->elements->count(); ++i) {
    const TPoint v = point_du_noeud(p, i - 1), n = point_du_noeud(p, i);
    const double a = angle_degree(v.x, v.y, n.x, n.y);
    // The first segment only supplies the direction to compare with, so tests begin at the second.
    // The difference is rounded to whole degrees first: a turn of 89.7 counts as 90.
    if (i >= 2 && arrondi(std::abs(a - precedent)) % 90 == 0) {
      const double d = distance(v.x, v.y, n.x, n.y) / 10;
      const double e = a * std::numbers::pi / 180;
      const double delta = a - precedent;
      const double t = std::sin(delta) > 0 ? e + std::numbers::pi / 2 : e - std::numbers::pi / 2;
      const double u = std::sin(delta) > 0 ? e + std::numbers::pi : e - std::numbers::pi;
      const TPoint depart = direction(d, e), w = direction(d, t), z = direction(d, u);
      // The mark begins on the outgoing segment, a tenth of its length away from the corner v.
      auto* marque = new Tforme_dessin(v.x + p->x + depart.x, v.y + p->y + depart.y);
      marque->elements->add_ligne(w.x, w.y);
      // Nodes count from the mark's origin and not from the previous node, so both vectors are
      // added.
      marque->elements->add_ligne(w.x + z.x, w.y + z.y);
      marque->calcul();
      insert(marque);
    }
    precedent = a;
  }
  if (count() > premier) sel_ins_ab(premier, pred_count());
}

// Two strokes are made at each corner of the selection's rectangle. Each begins at distance a
// outside and runs a further outwards: with left at 1000 and a at 200, the left strokes go from
// 800 to 600.
void Tcol_dessin::ajouter_les_trait_de_coupe_a_la_selection(HWND fenetre) {
  const std::int32_t a = _10mm_to_log_pouce(100);
  const TRect f = rect_select->rect;
  struct Trait {
    TPoint debut, noeud;
  };
  const Trait traits[8] = {
      {{f.left - a, f.top}, {-a, 0}},    {{f.left, f.top - a}, {0, -a}},   {{f.right + a, f.top}, {a, 0}},
      {{f.right, f.top - a}, {0, -a}},   {{f.left - a, f.bottom}, {-a, 0}}, {{f.left, f.bottom + a}, {0, a}},
      {{f.right + a, f.bottom}, {a, 0}}, {{f.right, f.bottom + a}, {0, a}},
  };
  // The strokes take the indexes from here to the last one, which is the range selected before the
  // grouping under one name.
  const std::int32_t premier = count();
  for (const Trait& t : traits) {
    auto* s = new Tforme_dessin(t.debut.x, t.debut.y);
    s->elements->add_ligne(t.noeud.x, t.noeud.y);
    s->epaisseur = s->epaisseur_went = 1;
    s->couleur_pinceau = 0xFF0000;
    s->cotation.debut = s->cotation.fin = 0;
    s->calcul();
    insert(s);
  }
  sel_ins_ab(premier, pred_count());
  cherche_le_cadre();
  grouper_paver(fenetre, gp_grouper, "Spot Repère", 0);
}

// The points of the nodes are joined by straight lines in a new path, up to the first closing
// node. The source path is not altered.
void Tcol_dessin::dessiner_les_tangentes() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr || p->elements->count() == 0) return;
  const TPoint o = point_du_noeud(p, 0);
  auto* c = new Tforme_dessin(p->x + o.x, p->y + o.y);
  for (std::int32_t i = 1; i < p->elements->count(); ++i) {
    if (est<polyNode>(p->elements->at(i))) break;
    const TPoint n = point_du_noeud(p, i);
    c->elements->add_ligne(n.x - o.x, n.y - o.y);
  }
  const std::uint32_t source = p->couleur_pinceau;
  // A black source gives 0x0000FF. For other colours two bits of each component are kept and
  // inverted: 0xFF0000 gives 0x880000, then 0x008888.
  c->couleur_pinceau = source == 0 ? 0x0000FF : (source & 0x888888) ^ 0x888888;
  c->calcul();
  insert(c);
  vide_selection();
  select_dernier();
}

void Tcol_dessin::Remplacer_les_points_lignes_par_des_point_cercle_3pt() {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr) return;
  commandes::reecrire_les_noeuds(
      p,
      [](node* n) -> node* {
        // The type is tested before the static cast. A replacement node takes over the same
        // relative coordinates.
        if (!est<ligneNode>(n)) return nullptr;
        auto* t = static_cast<TestNode*>(n);
        return new cerclenode3pt(t->x, t->y);
      },
      true);
}

// The answer is in layer coordinates. The search runs backwards to the last straight-line node, so
// a closing node at the end is passed over; if no such node follows the start, the given x and y
// come back.
void Tcol_dessin::Get_last_point(TPoint& p, std::int32_t x, std::int32_t y) {
  p = TPoint{x, y};
  auto* d = dynamic_cast<Tforme_dessin*>(last_selection());
  if (d == nullptr) return;
  for (std::int32_t i = d->elements->count() - 1; i >= 1; --i)
    if (est<ligneNode>(d->elements->at(i))) {
      const TPoint n = point_du_noeud(d, i);
      p = TPoint{d->x + n.x, d->y + n.y};
      return;
    }
}

// ---- through the layer's drawing interface

void TCalque::Ajouter_ce_segment_de_droite(double x1, double y1, double x2, double y2, std::uint32_t couleur) {
  Ds_Start_path(x1, y1);
  Ds_Add_relative_ligne(x2, y2);
  Ds_Set_stroke_color(couleur);
  Ds_Add_ce_chemin();
}

// From the first three points, lines run from a corner to the middle of the opposite side. With
// corners (0,0), (90,0) and (0,60), the line from the first ends at (45,30). A null history only
// leaves out the undo entry.
void TCalque::Afficher_la_bisectrice(std::uint32_t couleur, tcol_plan* historique) {
  auto* p = dynamic_cast<Tforme_dessin*>(last_selection());
  if (p == nullptr || p->elements->count() < 3) return;
  // The points and the origin are copied before drawing starts, so the shapes added in the loops
  // cannot change what is read.
  const TPoint v[3] = {point_du_noeud(p, 0), point_du_noeud(p, 1), point_du_noeud(p, 2)};
  const std::int32_t ox = p->x, oy = p->y;
  for (std::int32_t i = 0; i < 3; ++i)
    for (std::int32_t j = 0; j < 3; ++j) {
      const TPoint a = v[(i + j) % 3], b = v[(i + j + 1) % 3], c = v[(i + j + 2) % 3];
      Ajouter_ce_segment_de_droite(a.x + ox, a.y + oy, (b.x + c.x) / 2 + ox, (b.y + c.y) / 2 + oy, couleur);
    }
  if (historique != nullptr) historique->Annul_Action_avec_une_chaine("Afficher la Bisectrice", TK_Afficher_le_temps);
}
