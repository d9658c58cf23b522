// Paths built from the geometry of the selection: the segments framed, the
// paths gathered into one, the elements linked side to side, lines down to
// the base, an inner border, the rhombus of the midpoints, polylines cut
// into segments, and marker nodes on a line.
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "foundation/utile.h"  // angle_radian, distance, idistance
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

// Builds new paths from the selected shapes, or reworks the nodes of a selected path in place.
// Each command first takes its layer from Commencer_la_construction and stops if there is none.
// The commands that draw here follow one order: start a path, add its segments, add the path to
// the layer, then forget it so that the next one starts fresh. They end by recording an undo step,
// either through the code given to Redraw or through a literal text with Redraw(-1).
constexpr std::int32_t kUndoEncadrer = 1934;
constexpr std::int32_t kUndoLisere = 2329;
constexpr std::int32_t kUndoLosange = 1471;
constexpr std::int32_t kUndoDissociation = 1795;
constexpr std::int32_t kUndoDeuxPoints = 1758;


// Relies on new shapes being appended at the end of the layer, so that count() - 1 is the one just
// built. On an empty layer the selection is simply left empty.
void choisir_le_dernier(TCalque& c) {
  c.vide_selection();
  if (c.count() > 0) c.Ajoute_un_index(c.count() - 1);
}

// Records the undo step under a text instead of a numeric code, which is why its callers pass -1
// to Redraw. Without a drawing it does nothing.
void pas_litteral(TDisque_window& w, const char* texte) {
  if (w.wmsg.col_dessin != nullptr) w.wmsg.col_dessin->Annul_Action_avec_une_chaine(texte, TK_Pas_d_indication_du_temps);
}

}  // namespace

void TDisque_window::Menu_les_encadrer() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  // listtabpt is dereferenced on the next line, so a path for which no outline is obtained ends
  // the command here.
  if (!Est_exactement<Tforme_dessin>(d) || Contour_du_chemin(d) == nullptr) return;
  d->listtabpt->Les_encadrer(c);
  Redraw(kUndoEncadrer);
}

// The last selected path is the target: copies of the other selected paths' nodes are appended to
// its list, then those other paths are removed from the layer.
void TDisque_window::Distribuer_a_la_suite() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() == 0) return;
  auto* cible = dynamic_cast<Tforme_dessin*>(c->last_selection());
  elementlist* T = cible != nullptr ? cible->get_elements() : nullptr;
  if (T == nullptr) return;
  std::vector<TForme*> contributeurs;
  // Walks back from the entry before the last, so with four shapes selected the sources are taken
  // in the order 2, 1, 0. That order decides how the nodes follow one another in the target.
  for (std::int32_t k = c->count_sel() - 2; k >= 0; --k) {
    auto* q = dynamic_cast<Tforme_dessin*>(c->formindex(k));
    elementlist* Q = q != nullptr ? q->get_elements() : nullptr;
    if (Q == nullptr || q == cible) continue;
    // Starts at 1 because node 0 is the source's starting point; the copied segments carry on from
    // the target's last node instead.
    for (std::int32_t i = 1; i < Q->count(); ++i) {
      TestNode* n = Q->noeud(i);
      if (n == nullptr) continue;
      auto* copie = static_cast<TestNode*>(n->Clone());
      // Node coordinates are relative to their shape's origin, so the copy is rebased to stay at
      // the same place. With q->x = 100, n->x = 20 and cible->x = 30 the copy gets 90, and 30 + 90
      // is again 120.
      copie->x = n->x + q->x - cible->x;
      copie->y = n->y + q->y - cible->y;
      T->insert(copie);
    }
    // Sources are only noted here and freed after the loop, because formindex(k) is still reading
    // the selection.
    contributeurs.push_back(q);
  }
  if (contributeurs.empty()) return;
  // Cleared before the shapes are freed, so that the selection does not keep entries for shapes
  // that are gone.
  c->vide_selection();
  for (TForme* q : contributeurs) c->free_item(q);
  cible->calcul();
  // The index is looked up after the removals, since taking shapes out of the layer can shift the
  // target's position.
  c->Ajoute_un_index(c->IndexOf(cible));
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  pas_litteral(*this, "Distribuer à la suite");
}

// Joins each selected element to the one before it by a separate straight path, so three elements
// give two links. With fewer than two elements nothing is drawn and no undo step is recorded.
void TDisque_window::Relier_ces_elements() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  // The elements first: the links appended do not move the selection's entries.
  std::vector<TForme*> e;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) e.push_back(c->formindex(k));
  bool fait = false;
  // The size is made signed before subtracting: with an empty list the unsigned value would wrap
  // round, whereas -2 skips the loop.
  for (std::int32_t i = std::int32_t(e.size()) - 2; i >= 0; --i) {
    TForme* P = e[std::size_t(i) + 1];
    TForme* C = e[std::size_t(i)];
    if (P == nullptr || C == nullptr) continue;
    const std::int32_t px = P->get_millieu_x(), py = P->get_millieu_y();
    const std::int32_t cx = C->get_millieu_x(), cy = C->get_millieu_y();
    TPoint a{}, b{};
    // The larger gap between centres decides which sides are linked, and a tie counts as
    // horizontal. With centres P (100,100) and C (120,300) the gap is 200 down against 20 across,
    // so the link runs from P's bottom to C's top.
    if (std::abs(py - cy) > std::abs(px - cx)) {
      if (py < cy) a = {px, P->rect.bottom}, b = {cx, C->rect.top};
      else a = {px, P->rect.top}, b = {cx, C->rect.bottom};
    } else {
      if (px < cx) a = {P->rect.right, py}, b = {C->rect.left, cy};
      else a = {P->rect.left, py}, b = {C->rect.right, cy};
    }
    c->Ds_Start_path(a.x, a.y);
    // Despite its name this call takes drawing coordinates, as the start does; Ds_Add_ligne is the
    // one that takes offsets from the start of the path.
    c->Ds_Add_relative_ligne(b.x, b.y, true);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
    fait = true;
  }
  if (!fait) return;
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  pas_litteral(*this, "Relier Ensemble");
}

void TDisque_window::Menu_ajouter_des_droites_a_la_base() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  std::vector<TForme*> e;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) e.push_back(c->formindex(k));
  bool fait = false;
  for (TForme* f : e) {
    // Shapes that are not tables, or have no point table, are passed over. If none qualifies, the
    // command ends without a redraw or an undo step.
    if (f == nullptr || !f->is_un_tableau() || f->get_listtabpt() == nullptr) continue;
    f->get_listtabpt()->Ajouter_des_droites_a_la_base(c);
    fait = true;
  }
  if (!fait) return;
  Redraw(-1);
  pas_litteral(*this, "Relier à la Base");
  Selection_changer(true, T_afficher, T_Set_dirty);
}

// Draws a reduced copy inside each selected path by pulling every node towards the shape's centre,
// to three quarters of its distance.
void TDisque_window::Menu_ajouter_un_liserer() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  std::vector<Tforme_dessin*> chemins;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(k)); Est_exactement<Tforme_dessin>(d)) chemins.push_back(d);
  for (Tforme_dessin* d : chemins) {
    const std::int32_t cx = d->get_millieu_x(), cy = d->get_millieu_y();
    for (std::int32_t j = 0; j < d->elements->count(); ++j) {
      TestNode* n = d->elements->noeud(j);
      if (n == nullptr) continue;
      const std::int32_t px = d->x + n->x, py = d->y + n->y;
      const double l = 0.75 * distance(cx, cy, px, py);
      const double a = angle_radian(cx, cy, px, py);
      // The sine is subtracted because y grows downwards while angles turn upwards. With centre
      // (100,100) and node (140,100), l is 30 and the angle 0, which gives (130,100).
      const double qx = cx + std::cos(a) * l, qy = cy - std::sin(a) * l;
      if (j == 0) {
        c->Ds_Start_path(qx, qy);
        continue;
      }
      // The exact type is compared so that a derived node is not taken for its base, and the copy
      // gets the same kind of segment as the source. A node of another type adds nothing.
      const std::type_info& t = typeid(*n);
      if (t == typeid(ligneNode)) c->Ds_Add_relative_ligne(rnd(qx), rnd(qy), false);
      else if (t == typeid(cercleNode)) c->Ds_Add_relative_cercle(rnd(qx), rnd(qy), false);
      else if (t == typeid(splineNode)) c->Ds_Add_relative_spline(rnd(qx), rnd(qy));
      else if (t == typeid(BezierNode)) c->Ds_Add_relative_bezier(rnd(qx), rnd(qy));
      else if (t == typeid(QuadrasplineNode)) c->Ds_Add_relative_quadra(qx, qy);
      else if (t == typeid(QuarteNode)) c->Ds_Add_relative_quarte(rnd(qx), rnd(qy), false);
    }
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
  }
  choisir_le_dernier(*c);
  Redraw(kUndoLisere);
}

// Joins the midpoints of consecutive nodes, so k nodes give k - 1 corners. A closed rectangle
// (0,0), (100,0), (100,60), (0,60), (0,0) gives (50,0), (100,30), (50,60), (0,30).
void TDisque_window::Menu_ajouter_un_losange_inscrit() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  // At least two nodes are needed, otherwise m would be empty when m[0] is read.
  if (d == nullptr || d->elements->count() < 2) return;
  const std::int32_t k = d->elements->count();
  std::vector<TPoint> m;
  for (std::int32_t i = 0; i + 1 < k; ++i) {
    const TestNode* a = d->elements->noeud(i);
    const TestNode* b = d->elements->noeud(i + 1);
    if (a == nullptr || b == nullptr) return;
    m.push_back({(a->x + b->x) / 2, (a->y + b->y) / 2});
  }
  c->Ds_Start_path(d->x + m[0].x, d->y + m[0].y);
  // Offsets are counted from the path's start, not from the previous corner: in the same example
  // the second corner is added as (50,30). The (0,0) that follows therefore closes the figure.
  for (std::size_t i = 1; i < m.size(); ++i) c->Ds_Add_ligne(m[i].x - m[0].x, m[i].y - m[0].y);
  c->Ds_Add_ligne(0, 0);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  choisir_le_dernier(*c);
  Redraw(kUndoLosange);
}

void TDisque_window::Dissocier_les_polyline_en_segments() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  std::vector<Tforme_dessin*> chemins;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(k)); Est_exactement<Tforme_dessin>(d)) chemins.push_back(d);
  std::int32_t depuis = c->count();
  bool fait = false;
  for (Tforme_dessin* d : chemins) {
    depuis = c->count();
    // End of the last segment made, relative to the shape's origin. A skipped polyNode does not
    // move it, so the next segment starts from the last node that was kept.
    TPoint prev{0, 0};
    for (std::int32_t k = 1; k < d->elements->count(); ++k) {
      TestNode* n = d->elements->noeud(k);
      if (n == nullptr || typeid(*n) == typeid(polyNode)) continue;
      c->Ds_Start_path(d->x + prev.x, d->y + prev.y);
      // The new path starts at prev, so prev is taken off the offset: nodes (0,0), (50,0), (50,40)
      // give one segment of (50,0) and another of (0,40).
      c->Ds_Add_ligne(n->x - prev.x, n->y - prev.y);
      c->Ds_Add_ce_chemin();
      c->Ds_Oublier_le_chemin();
      prev = n->Get_Point();
      fait = true;
    }
  }
  if (fait) {
    Is_Dirty = true;
    c->vide_selection();
    for (std::int32_t i = depuis; i < c->count(); ++i) c->Ajoute_un_index(i);
  }
  Redraw(kUndoDissociation);
}

// Needs exactly one selected path that is a single line. Three nodes go between its ends, at the
// half, the third and the two thirds, and the end node moves from index 1 to 4.
void TDisque_window::Determiner_deux_point_sur_une_ligne() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() != 1) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(d) || !d->une_ligne()) return;
  const TestNode* n = d->elements->noeud(1);
  const double l = idistance(0, 0, n->x, n->y);
  const double t = angle_radian(0, 0, n->x, n->y);
  // Computed before the insertions, after which index 1 holds another node. For an end at (90,0)
  // the new nodes fall at (45,0), (30,0) and (60,0).
  const double cx = l * std::cos(t), sy = l * std::sin(t);
  d->elements->atinsert(1, new pointNode(rnd(cx / 2), -rnd(sy / 2)));
  d->elements->atinsert(2, new arcNode(rnd(cx / 3), -rnd(sy / 3)));
  d->elements->atinsert(3, new arcNode(rnd(cx * 2 / 3), -rnd(sy * 2 / 3)));
  d->calcul();
  Redraw(kUndoDeuxPoints);
}
