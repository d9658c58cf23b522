// Figures joining the reference points (the origins) of two or three
// selected paths: a segment, circles, a triangle, the midpoints and
// medians, a polygon, the crossing point of two segments, a quadrilateral;
// the precise rotation of an element and the moves along a path.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <numbers>  // std::numbers::pi

#include "foundation/my_math.h"          // Lines_Intersect
#include "foundation/progress_line.h"    // Affiche_une_ligne_de_progression
#include "foundation/u_two_trans.h"      // progress_services
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/utile.h"            // idistance
#include "foundation/wutil_system.h"     // bip
#include "framework/help_pages.h"        // setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"
#include "framework/status_line.h"
#include "framework/wbase.h"             // WMP_SELECTION_CHANGER
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/deformations.h"          // rotation
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"              // tforme_groupe
#include "platform/system/clock.h"       // GetTickCount
#include "platform/win/win.h"            // SetCursor, SendMessageA
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/rotation_precise.h"

namespace {

// Most commands here build one or more new paths from positions read off the selection, through
// the layer's path-building calls. Ds_Start_path fixes the starting point, the following calls add
// nodes given as offsets from that point, Ds_Add_ce_chemin hands the path to the layer, and
// Ds_Oublier_le_chemin ends the construction. The positions are collected and checked before a
// path is started, so an unsuitable selection draws nothing. The rotation and the moves along a
// path instead act on elements already there and write their undo steps themselves through
// wmsg.col_dessin.
constexpr std::int32_t kAide = 1138;
constexpr std::int32_t kUndoLigne = 1281;
constexpr std::int32_t kUndoPlacerUnCercle = 1565;
constexpr std::int32_t kUndoLeTriangle = 1972;
constexpr std::int32_t kUndoCercle = 1406;
constexpr std::int32_t kUndoBissectrices = 2287;
constexpr std::int32_t kUndoPolygone = 1403;
constexpr std::int32_t kUndoIntersection = 2280;
constexpr std::int32_t kUndoRectangle = 1284;
constexpr std::int32_t kUndoParallelepipede = 2286;
constexpr std::int32_t kUndoTrapeze = 2285;
constexpr std::int32_t kUndoQuadrilatere = 2284;
constexpr std::int32_t kUndoDeplacementSuccessif = 1597;
constexpr std::int32_t kChaineLaRotation = 1292;
constexpr std::int32_t kQuestionRelier = 8955;

// Gives null for an element that is not exactly a path, subclasses included, so callers test the
// result instead of the type.
Tforme_dessin* chemin(TForme* f) { return Est_exactement<Tforme_dessin>(f) ? static_cast<Tforme_dessin*>(f) : nullptr; }
TPoint origine(Tforme_dessin* d) { return {d->x, d->y}; }
// Integer division drops the fraction toward zero: 3 and 6 give 4, -3 and 0 give -1.
TPoint milieu(TPoint a, TPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The origins of the first `n` selection entries, all paths; false otherwise.
bool origines(TCalque& c, std::int32_t n, TPoint* p) {
  // A larger selection is accepted and its extra entries are ignored.
  if (c.count_sel() < n) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    Tforme_dessin* d = chemin(c.formindex(i));
    // p may already hold the earlier origins at this point, so its contents count only when the
    // result is true.
    if (d == nullptr) return false;
    p[i] = origine(d);
  }
  return true;
}

// The path has a start and no further node. The name has to be given while the path is still under
// construction, before Ds_Add_ce_chemin.
void point_seul(TCalque& c, TPoint p, const char* nom) {
  c.Ds_Start_path(p.x, p.y);
  if (nom != nullptr) c.Ds_add_un_nom(nom);
  c.Ds_Add_ce_chemin();
}

void segment(TCalque& c, TPoint a, TPoint b, const char* nom) {
  c.Ds_Start_path(a.x, a.y);
  // The end is an offset from the start: from (100, 50) to (130, 90) the node is (30, 40).
  c.Ds_Add_ligne(b.x - a.x, b.y - a.y);
  if (nom != nullptr) c.Ds_add_un_nom(nom);
  c.Ds_Add_ce_chemin();
}

// The absolute positions of nodes 0 and 1 of a path.
bool extremites(Tforme_dessin* d, TPoint& a, TPoint& b) {
  if (d == nullptr) return false;
  TestNode* n0 = d->elements->noeud(0);
  TestNode* n1 = d->elements->noeud(1);
  // Both nodes must exist before either output is written; a failed call leaves a and b untouched.
  if (n0 == nullptr || n1 == nullptr) return false;
  a = {d->x + n0->x, d->y + n0->y};
  b = {d->x + n1->x, d->y + n1->y};
  return true;
}

}  // namespace

// Used by Effectuer_une_rotation_precisement when demander_une_rotation_precise is null; if both
// are null the command does nothing. The function fills valeurs, and a false result abandons the
// rotation.
bool (*demander_une_rotation_precise_installee)(TDisque_window& fenetre, Trotation_precise& valeurs) = nullptr;

// The result is in radians. Degrees win when both flags are set, and with neither flag the angle
// is 0. For example 90 degrees 30 minutes is 90.5 degrees, about 1.5795 radians.
double Angle_de_la_rotation(const Trotation_precise& r) {
  if (r.en_degres) return (r.degres + r.minutes / 60.0 + r.secondes / 3600.0) * std::numbers::pi / 180;
  if (r.en_grades) return r.grades * std::numbers::pi / 200 + r.centiemes / 100.0 * std::numbers::pi / 180;
  return 0;
}

// Builds the undo label from the angle as it was entered, with the same precedence of degrees over
// grades as Angle_de_la_rotation. Entering 90, 30 and 0 appends " 90° 30' 0''" to the text from
// the string table.
std::string Texte_de_la_rotation(const Trotation_precise& r) {
  std::string t = Texte_de_la_chaine(kChaineLaRotation);
  // The plural starts at 2: 0 and 1 are followed by "Grade".
  auto grades = [](std::int32_t g) { return " " + std::to_string(g) + " Grade" + (g > 1 ? "s" : ""); };
  if (r.en_degres) {
    t += " " + std::to_string(r.degres) + "°" + " " + std::to_string(r.minutes) + "'" + " " +
         std::to_string(r.secondes) + "''";
  } else if (r.en_grades) {
    t += grades(r.grades);
    t += r.centiemes == 100 ? grades(r.grades + 1) : " 0," + std::to_string(r.centiemes);
  }
  return t;
}

void TDisque_window::menu_boite_magique_dessiner_une_ligne() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  TPoint p[2];
  if (c == nullptr || !origines(*c, 2, p)) return;
  segment(*c, p[0], p[1], nullptr);
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoLigne);
}

void TDisque_window::menu_boite_magique_dessiner_un_cercle_a_deux_points() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  TPoint p[2];
  if (c == nullptr || !origines(*c, 2, p)) return;
  c->Ds_Start_path(p[0].x, p[0].y);
  // The path starts on the first origin and the circle receives the offset to the second, so no
  // centre or radius is computed here.
  c->Ds_Add_cercle_diametre(p[1].x - p[0].x, p[1].y - p[0].y);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoPlacerUnCercle);
}

void TDisque_window::menu_boite_magique_dessiner_un_triangle() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  TPoint p[3];
  if (c == nullptr || !origines(*c, 3, p)) return;
  c->Ds_Start_path(p[0].x, p[0].y);
  c->Ds_Add_ligne(p[1].x - p[0].x, p[1].y - p[0].y);
  c->Ds_Add_ligne(p[2].x - p[0].x, p[2].y - p[0].y);
  // Offsets run from the start, not from the previous node, so (0, 0) comes back to the first
  // corner. Corners (10, 10), (40, 10), (40, 50) give nodes (30, 0), (30, 40), (0, 0).
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoLeTriangle);
}

void TDisque_window::menu_boite_magique_dessiner_un_cercle_avec_trois_points() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  TPoint p[3];
  if (c == nullptr || !origines(*c, 3, p)) return;
  c->Ds_Start_path(p[0].x, p[0].y);
  // The two nodes go straight into the path under construction, so this must stand between
  // Ds_Start_path and Ds_Add_ce_chemin. The start itself serves as the third point.
  if (Tforme_dessin* d = c->Ds_chemin()) {
    d->elements->insert(new cerclenode3pt(p[1].x - p[0].x, p[1].y - p[0].y));
    d->elements->insert(new cerclenode3pt(p[2].x - p[0].x, p[2].y - p[0].y));
  }
  c->Ds_add_un_nom("Dessiner un cercle avec trois points");
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoCercle);
}

void TDisque_window::menu_boite_magique_dessiner_trois_cercles() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  TPoint p[3];
  if (c == nullptr || !origines(*c, 3, p)) return;
  const char* noms[3] = {"Cercle un", "Cercle deux", "Cercle trois"};
  for (int k = 0; k < 3; ++k) {
    // The modulo closes the ring: the pairs are 0-1, 1-2 and 2-0, one circle for each side of the
    // triangle.
    const TPoint a = p[k], b = p[(k + 1) % 3], m = milieu(a, b);
    c->Ds_Start_path(m.x, m.y);
    // The distance from the middle to one end is half the side, up to rounding: for (0, 0) and
    // (60, 80) the middle is (30, 40) and the value 50.
    c->Ds_Add_cercle_elem(idistance(m.x, m.y, a.x, a.y));
    c->Ds_add_un_nom(noms[k]);
    c->Ds_Add_ce_chemin();
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoCercle);
}

void TDisque_window::menu_boite_magique_ajouter_les_points_des_bissectrices() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  TPoint p[3];
  if (c == nullptr || !origines(*c, 3, p)) return;
  const TPoint m[3] = {milieu(p[0], p[1]), milieu(p[1], p[2]), milieu(p[2], p[0])};
  point_seul(*c, m[0], "Point Bisectrice une");
  point_seul(*c, m[1], "Point Bisectrice deux");
  point_seul(*c, m[2], "Point Bisectrice trois");
  c->Ds_Oublier_le_chemin();
  // The three midpoints are already in the layer, so this lets them be painted while the question
  // is on screen.
  Invalidate();
  if (MessageBox(hwindow, kQuestionRelier, kBoiteOuiNon) != kReponseOui) return;
  // Each segment is a median: it joins the middle of a side to the corner that is not on that
  // side, hence m[0], between p[0] and p[1], goes with p[2].
  segment(*c, m[0], p[2], "Ligne Bisectrice une");
  segment(*c, m[1], p[0], "Ligne Bisectrice deux");
  segment(*c, m[2], p[1], "Ligne Bisectrice trois");
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoBissectrices);
}

void TDisque_window::popup_joindre_avec_polygone_ces_points() {
  const std::uint32_t debut = Debut_de_la_construction();
  TCalque* c = Commencer_la_construction(*this, kAide);
  // At least three entries are needed, whatever their kind.
  if (c == nullptr || c->count_sel() <= 2) return;
  bool commence = false;
  TPoint depart{0, 0};
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    // A path gives its origin; any other element the centre of its frame.
    const TPoint p = chemin(f) ? origine(chemin(f)) : TPoint{f->get_millieu_x(), f->get_millieu_y()};
    // The first usable element fixes the start that all later offsets are measured from; null
    // entries before it are skipped.
    if (!commence) {
      c->Ds_Start_path(p.x, p.y);
      depart = p;
      commence = true;
    } else if (p.x != depart.x || p.y != depart.y) {
      // A point lying on the start adds no node, wherever it comes in the selection. Other
      // repeated points are kept.
      c->Ds_Add_ligne(p.x - depart.x, p.y - depart.y);
    }
  }
  if (!commence) return;
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Invalidate();
  // The undo step is written here, not through Redraw, because it carries the time elapsed since
  // the command began.
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoPolygone, std::int64_t(GetTickCount() - debut),
                                                              TK_Afficher_le_temps);
  if (hwindow != nullptr) SendMessageA(hwindow, WMP_SELECTION_CHANGER, 0, 0);
  const std::string texte = "Connexion d'un polygone de " + std::to_string(c->count_sel()) + "Points";
  Unit_status::Show_a_message(texte.c_str(), 8000, 0, 0);
}

void TDisque_window::menu_boite_magique_afficher_le_point_d_intersection() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr || c->count_sel() == 0) return;
  TPoint a0, a1, b0, b1;
  if (!extremites(chemin(c->last_selection()), a0, a1) || !extremites(chemin(c->first_selection()), b0, b1)) return;
  std::int32_t x = 0, y = 0;
  // Only a GI_Intersect result supplies a point; any other outcome leaves the drawing as it is.
  if (Lines_Intersect(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, x, y) != GI_Intersect) return;
  point_seul(*c, {x, y}, nullptr);
  c->Ds_Oublier_le_chemin();
  // The point has just been added at the end of the layer, so its index is count() - 1; selecting
  // before Ds_Add_ce_chemin would take another element.
  Selectionner_le_resultat(*c, c->count() - 1);
  Redraw(kUndoIntersection);
}

void TDisque_window::menu_boite_magique_dessiner_un_quadrilatere() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr || c->count_sel() == 0) return;
  Tforme_dessin* L = chemin(c->last_selection());
  Tforme_dessin* F = chemin(c->first_selection());
  TPoint a0, a1, b0, b1;
  if (!extremites(L, a0, a1) || !extremites(F, b0, b1)) return;
  // True when both segments are horizontal and both run from left to right.
  const bool H = a0.y == a1.y && b0.y == b1.y && a0.x < a1.x && b0.x < b1.x;
  // The widths are compared with their signs, so equal lengths in opposite directions do not
  // match.
  const bool S = a0.x - a1.x == b0.x - b1.x;
  std::int32_t label = kUndoQuadrilatere;
  // In this general order, a0, b0, a1, b1, the two selected segments become the diagonals of the
  // figure.
  TPoint suite[3] = {b0, a1, b1};
  if (H) {
    // Only the undo label depends on this choice; the three cases share the same corner order.
    // Equal widths with origins at the same x count as a rectangle, equal widths otherwise as a
    // parallelepiped, and unequal widths as a trapezium.
    label = S ? (L->x == F->x ? kUndoRectangle : kUndoParallelepipede) : kUndoTrapeze;
    // Here the segments become opposite sides. With (0, 0)-(40, 0) and (0, 30)-(40, 30) the nodes
    // are (40, 0), (40, 30), (0, 30), then (0, 0); the general order would make the sides cross.
    suite[0] = a1, suite[1] = b1, suite[2] = b0;
  }
  c->Ds_Start_path(a0.x, a0.y);
  for (const TPoint& p : suite) c->Ds_Add_ligne(p.x - a0.x, p.y - a0.y);
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(label);
  Invalidate();
}

void TDisque_window::Effectuer_une_rotation_precisement() {
  TCalque* c = calque_actif();
  auto* const demander =
      demander_une_rotation_precise != nullptr ? demander_une_rotation_precise : demander_une_rotation_precise_installee;
  if (c == nullptr || demander == nullptr) return;
  Trotation_precise r;
  if (!demander(*this, r)) return;
  TForme* L = c->last_selection();
  const double angle = Angle_de_la_rotation(r);
  if (Tforme_dessin* d = chemin(L)) {
    // The path's own turn takes degrees; the group's deformation radians.
    d->do_rotation(hwindow, angle * 180 / std::numbers::pi, false);
  } else if (Est_exactement<tforme_groupe>(L)) {
    // The group turns about the middle of its own frame, and calcul then follows the new
    // deformation.
    L->set_deformation(new rotation(L, L->get_millieu_x(), L->get_millieu_y(), angle, L->rect));
    L->calcul();
  } else {
    // Other elements are not turned, and leaving here keeps an undo step from being recorded for
    // them.
    return;
  }
  Invalidate();
  Selection_changer(true, T_afficher, T_Set_dirty);
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine(Texte_de_la_rotation(r), TK_Afficher_le_temps);
}

void TDisque_window::following_the_path_to_generate_intermediate() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  TForme* L = c->last_selection();
  TForme* F = c->first_selection();
  if (L == nullptr || F == nullptr) return;
  // L is to be the path and F the element that moves. They are exchanged only when the last
  // selected is not a path and the first is not a group; a group first with a non-path last stays
  // as it is and ends in the beep below.
  if (!Est_exactement<Tforme_dessin>(L) && !Est_exactement<tforme_groupe>(F)) std::swap(L, F);
  Tforme_dessin* d = chemin(L);
  o_listtabpt* l = d != nullptr ? d->get_listtabpt() : nullptr;
  // The path must flatten to exactly one point table; a path with several is refused.
  auto* tab = l != nullptr && l->count() == 1 ? dynamic_cast<o_tabpt*>(l->at_tab(0)) : nullptr;
  if (tab == nullptr || tab->Npt <= 0 || F == L) {
    bip();
    return;
  }
  HCURSOR avant = setcursor_wait();
  const std::int32_t n = tab->Npt;
  const std::int64_t t0 = GetTickCount();
  for (std::int32_t i = 0; i < n; ++i) {
    Show_horloge_curseur(std::int32_t((i + 1) * 100 / n));
    Affiche_une_ligne_de_progression(std::int32_t((i + 1) * 100 / n), false, t0, i + 1, n);
    // The move is measured from the path's origin, so the element keeps its own distance from the
    // path instead of jumping onto it.
    const std::int32_t dx = tab->tab[i].x - d->x;
    const std::int32_t dy = tab->tab[i].y - d->y;
    F->deplace(dx, dy);
    // The step is recorded while the element stands at the displaced position, so this call has to
    // stay between the two moves.
    if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action(kUndoDeplacementSuccessif, TK_Afficher_le_temps);
    // Moving back makes each step start from the original place. With the origin at x = 100 and
    // points at 110 and 130, the element is recorded at +10 and +30, not +40, and it ends where it
    // began.
    F->deplace(-dx, -dy);
  }
  // The progress line is drawn over the colour window: repainting it clears the line.
  if (progress_services.colour_window != nullptr)
    if (HWND couleurs = progress_services.colour_window(); couleurs != nullptr) InvalidateRect(couleurs, nullptr, TRUE);
  SetCursor(avant);
}
