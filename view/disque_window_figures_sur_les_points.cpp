// Simple figures added to one selected path: stars or circles on its
// nodes, a marker at its centre, a swallow's nest or a circle on a single
// point, the diagonals of a quadrilateral and, on a circle, a target, an
// inscribed or circumscribed square and meridians.
#include <cmath>
#include <cstdint>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"   // rnd
#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kUndoConique = 1408;
constexpr std::int32_t kUndoPlacerUnCercle = 1565;
constexpr std::int32_t kUndoPlacerUnPoint = 1955;
constexpr std::int32_t kUndoNid = 2282;
constexpr std::int32_t kUndoCercle = 1406;
constexpr std::int32_t kUndoDiagonales = 2005;
constexpr std::int32_t kUndoCible = 1387;
constexpr std::int32_t kUndoCarreInterieur = 2281;
constexpr std::int32_t kUndoLeCarre = 2006;
constexpr std::int32_t kUndoMeridiens = 2004;
constexpr std::int32_t kQuestionLigneOuSpline = 8374;
constexpr std::int32_t kQuestionSelection = 8945;
constexpr std::int32_t kQuestionColorier = 8317;
// Also 0x00BBGGRR: blue is the high byte, and yellow is green plus red.
constexpr std::uint32_t kBleu = 0xFF0000, kJaune = 0x00FFFF, kNoir = 0;

// The beep is the whole error report: callers return silently on null.
TCalque* calque_ou_bip(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr) bip();
  return c;
}

// The type test comes first, which is what allows a static_cast without a further check. Every
// other element gives null, which callers must test.
Tforme_dessin* chemin(TForme* f) { return Est_exactement<Tforme_dessin>(f) ? static_cast<Tforme_dessin*>(f) : nullptr; }

// Exactly one element selected, a path.
Tforme_dessin* seul_chemin(TCalque& c) { return c.count_sel() == 1 ? chemin(c.first_selection()) : nullptr; }

// The absolute positions of a path's nodes (read before new paths are added).
std::vector<TPoint> points_de(Tforme_dessin* d) {
  std::vector<TPoint> r;
  // A missing node is skipped, so an index in the result matches the node's index only when no
  // earlier node is missing.
  for (std::int32_t k = 0; k < d->elements->count(); ++k)
    if (TestNode* n = d->elements->noeud(k)) r.push_back({d->x + n->x, d->y + n->y});
  return r;
}

// The timed ending of these commands.
void fin_chronometree(TDisque_window& w, std::int32_t label, std::uint32_t debut) {
  // These commands end here instead of calling Redraw, so repainting and announcing the change
  // have to be done explicitly.
  w.Invalidate();
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  // Without a drawing collection the label and the time are not recorded, but the window is still
  // refreshed. The ticks are subtracted before widening to 64 bits, so an unsigned 32-bit counter
  // that wraps during the command still gives the elapsed time.
  if (w.wmsg.col_dessin != nullptr)
    w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(label, std::int64_t(GetTickCount() - debut),
                                                                TK_Afficher_le_temps);
}

// The circle of a one-element selection: centre and radius from node 1.
bool cercle(TCalque& c, Tforme_dessin*& d, double& R) {
  d = seul_chemin(c);
  if (d == nullptr || d->elements->noeud(1) == nullptr) return false;
  R = d->elements->noeud(1)->Distance_de_ce_point_a_zero();
  return true;
}

}  // namespace

void TDisque_window::Menu_Boite_magique_Ajouter_des_etoiles_sur_les_points() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  const bool lignes = MessageBox(hwindow, kQuestionLigneOuSpline, kBoiteQuestion) == kReponseOui;
  Tforme_dessin* s = chemin(c->last_selection());
  if (s == nullptr) return;
  const double rayon = _10mm_to_log_pouce(100);
  for (const TPoint& p : points_de(s)) {
    c->Ds_Start_path(p.x, p.y);
    // 13 points, 30 degrees apart, alternate between the double and the single radius, which makes
    // six tips; the last falls on the first. With a radius of 100 they begin (200, 0), (87, -50),
    // (100, -173).
    for (int j = 0; j <= 12; ++j) {
      const double t = j / 12.0 * 2 * std::numbers::pi, r = j % 2 == 0 ? 2 * rayon : rayon;
      if (lignes)
        c->Ds_Add_ligne(rnd(r * std::cos(t)), -rnd(r * std::sin(t)));
      else
        c->Ds_Add_Spline(rnd(r * std::cos(t)), -rnd(r * std::sin(t)));
    }
    c->Ds_Add_ce_chemin();
    // The path is still reachable after being committed, until Ds_Oublier_le_chemin. Its node 0 is
    // the star's centre, so it is moved onto the last point: otherwise a spoke would join the
    // centre to the first tip. calcul must follow because the node was changed directly.
    if (Tforme_dessin* e = c->Ds_chemin()) {
      TestNode* n0 = e->elements->noeud(0);
      TestNode* fin = e->elements->noeud(e->elements->count() - 1);
      n0->x = fin->x, n0->y = fin->y;
      e->calcul();
    }
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoConique);
}

void TDisque_window::Menu_Boite_magique_Ajouter_des_cercles_sur_les_points() {
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = chemin(c->last_selection());
  if (s == nullptr) return;
  // One separate circle per node; nodes that share a position each get their own.
  for (const TPoint& p : points_de(s)) {
    c->Ds_Start_path(p.x, p.y);
    c->Ds_Add_cercle_elem(_10mm_to_log_pouce(100));
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::Menu_Boite_magique_indiquer_le_centre() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = seul_chemin(*c);
  if (s == nullptr) return;
  bool losange = false, carre = false, para = false;
  // is_rectangle has to be called first, because it fills the three flags that the rest of the
  // condition reads. A lozenge, a square or a parallelogram then counts as well.
  const bool rectangle = s->is_rectangle(losange, carre, para) || losange || carre || para;
  // Four-sided shapes and lines are marked at their middle, a circle at its own position, which is
  // its centre. Other paths get no marker, yet the command still ends normally.
  if (rectangle || (!s->is_un_cercle() && s->is_une_ligne()))
    c->Ds_Add_Plot(s->get_millieu_x(), s->get_millieu_y(), kBleu);
  else if (s->is_un_cercle())
    c->Ds_Add_Plot(s->x, s->y, kBleu);
  c->Ds_Oublier_le_chemin();
  fin_chronometree(*this, kUndoPlacerUnPoint, debut);
}

void TDisque_window::Menu_Boite_magique_ajouter_un_nid_d_hirondelle() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = seul_chemin(*c);
  if (s == nullptr || !s->is_un_point()) return;
  // The arms of the cross are longer than the radius, 120 against 100 before conversion, so they
  // stick out of the circle on all four sides.
  const std::int32_t r = _10mm_to_log_pouce(100), l = _10mm_to_log_pouce(120);
  c->Ds_Start_path(s->x, s->y);
  c->Ds_Add_cercle_elem(r);
  c->Ds_Add_ce_chemin();
  // Each arm starts at one end and runs 2 * l through the point. Circle and arms are three
  // separate paths.
  c->Ds_Start_path(s->x - l, s->y);
  c->Ds_Add_ligne(2 * l, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Start_path(s->x, s->y - l);
  c->Ds_Add_ligne(0, 2 * l);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  fin_chronometree(*this, kUndoNid, debut);
}

void TDisque_window::Menu_Boite_magique_ajouter_un_cercle_au_point() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = seul_chemin(*c);
  if (s == nullptr || !s->is_un_point()) return;
  // The circle goes into the point's own path instead of a new one. The node is handed to the list
  // and not deleted here.
  s->elements->insert(new cercleNode(567, 567));
  s->calcul();
  fin_chronometree(*this, kUndoCercle, debut);
}

void TDisque_window::Menu_Boite_magique_ajouter_les_diagonales() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = seul_chemin(*c);
  // Testing node 3 ensures that there are four corners to join. A longer path is accepted, but
  // only its first four nodes are used.
  if (s == nullptr || s->elements->noeud(3) == nullptr) return;
  const std::vector<TPoint> p = points_de(s);
  const std::int32_t avant = c->count();
  c->Ds_Start_path(p[0].x, p[0].y);
  c->Ds_Add_ligne(p[2].x - p[0].x, p[2].y - p[0].y);
  c->Ds_Add_ce_chemin();
  c->Ds_Start_path(p[1].x, p[1].y);
  // With true as the last argument this call takes an absolute position, whereas Ds_Add_ligne
  // above needs the offset from the start.
  c->Ds_Add_relative_ligne(p[3].x, p[3].y, true);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  if (MessageBox(hwindow, kQuestionSelection, kBoiteQuestion) == kReponseOui)
    for (std::int32_t i = avant; i < c->count(); ++i) c->Ajoute_un_index(i);
  fin_chronometree(*this, kUndoDiagonales, debut);
}

void TDisque_window::Menu_Boite_magique_dessiner_une_cible_a_partir_dun_cercle() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  const bool colorier = MessageBox(hwindow, kQuestionColorier, kBoiteQuestion) == kReponseOui;
  Tforme_dessin* s = nullptr;
  double R = 0;
  if (!cercle(*c, s, R)) return;
  // The largest disc comes first, so that each smaller one is laid over it; in the other order the
  // filled discs would hide those inside. With R = 100 the radii go 100, 90, down to 10.
  for (int n = 10; n >= 1; --n) {
    c->Ds_Start_path(s->x, s->y);
    c->Ds_Add_cercle_elem(n * R / 10);
    if (colorier) {
      c->Ds_Close_path();
      // Odd rings are black and even ones yellow, so the outer disc is yellow and the centre
      // black.
      c->Ds_Set_Fill_color(n % 2 == 1 ? kNoir : kJaune);
      if (Tforme_dessin* e = c->Ds_chemin()) e->avec_remplissage = true;
    }
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  fin_chronometree(*this, kUndoCible, debut);
}

void TDisque_window::Menu_Boite_magique_dessiner_un_carre_inside_de_ce_cercle() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = nullptr;
  double R = 0;
  if (cercle(*c, s, R)) {
    // Corners are absolute and rounded one by one. With R = 100 the first lies at (71, -71) from
    // the centre, and the next ones follow every 90 degrees.
    auto coin = [&](double t) { return TPoint{rnd(s->x + R * std::cos(t)), rnd(s->y - R * std::sin(t))}; };
    const TPoint a = coin(std::numbers::pi / 4);
    c->Ds_Start_path(a.x, a.y);
    for (double t : {3 * std::numbers::pi / 4, 5 * std::numbers::pi / 4, 7 * std::numbers::pi / 4}) {
      const TPoint p = coin(t);
      c->Ds_Add_relative_ligne(p.x, p.y, true);
    }
    // This offset counts from the start of the path, so (0, 0) closes the square on its first
    // corner.
    c->Ds_Add_ligne(0, 0);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
  }
  fin_chronometree(*this, kUndoCarreInterieur, debut);
}

void TDisque_window::Menu_Boite_magique_ajouter_un_carre_autour_de_ce_cercle() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = nullptr;
  double R = 0;
  if (!cercle(*c, s, R)) return;
  // The radius is rounded once and reused, which keeps the four sides equal. With the centre at
  // (500, 500) and R = 100 the path starts at (400, 400) and turns through (600, 400), (600, 600)
  // and (400, 600).
  const std::int32_t r = rnd(R);
  c->Ds_Start_path(s->x - r, s->y - r);
  c->Ds_Add_ligne(2 * r, 0);
  c->Ds_Add_ligne(2 * r, 2 * r);
  c->Ds_Add_ligne(0, 2 * r);
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  fin_chronometree(*this, kUndoLeCarre, debut);
}

void TDisque_window::Menu_Boite_magique_ajouter_les_meridiens() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = calque_ou_bip(*this);
  if (c == nullptr) return;
  Tforme_dessin* s = nullptr;
  double R = 0;
  if (!cercle(*c, s, R)) return;
  const std::int32_t top = rnd(s->y - R);
  // Each meridian goes from the top pole through one side, the bottom pole and the other side, in
  // four quarters given as offsets from the top. With R = 600 the half widths are 100, 200, up to
  // 600, the last being the circle itself.
  for (int i = 1; i <= 6; ++i) {
    c->Ds_Start_path(s->x, top);
    c->Ds_Add_Quart(R * i / 6, R);
    c->Ds_Add_Quart(0.0, 2 * R);
    c->Ds_Add_Quart(-R * i / 6, R);
    c->Ds_Add_Quart(0.0, 0.0);
    c->Ds_Add_ce_chemin();
  }
  // The central meridian has no width, so it is drawn as a straight line from pole to pole.
  c->Ds_Start_path(s->x, top);
  c->Ds_Add_ligne(0.0, 2 * R);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  fin_chronometree(*this, kUndoMeridiens, debut);
}
