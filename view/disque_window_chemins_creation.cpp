// Creation from typed values and named points: a named point at typed
// coordinates, and a segment, a square, rectangle or rhombus, a circle or
// an angular guide on points designated by their names, bound to them by
// point rules on demand; and the search of a named point.
#include <cmath>
#include <cstdint>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/utile.h"     // angle_radian, distance
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/guides.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "view/accroche_guides.h"  // dialogue_liste_des_guides
#include "view/cadre_de_construction.h"
#include "view/dial_creation.h"
#include "view/dial_liste_guide_fwd.h"
#include "view/disque_window.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

// Creates points, segments, quadrilaterals, circles and guides from what is entered in dialogs. A
// command runs its dialog, goes on only if the result is 1, then reads the values from the
// matching Rec_creer_ record. Points given by name are searched for in the whole drawing, and the
// figure goes to the layer chosen in the record. For a bound figure, nodes must be named before
// Lier_au_point is called, because rules link names and not pointers.
constexpr std::int32_t kAide = 1183;
constexpr std::int32_t kUndoLigne = 1281;
constexpr std::int32_t kUndoGuide = 1517;
constexpr std::int32_t kUndoCarre = 1567;
constexpr std::int32_t kUndoRectangle = 1284;
constexpr std::int32_t kUndoLosange = 1869;
constexpr std::int32_t kUndoCercle = 1565;


// Result of a search by name, with p in drawing coordinates. trouve stays false until a match is
// stored, and callers test it before using p.
struct Tpoint_nomme {
  bool trouve = false;
  TPoint p{};
  std::string nom;
};

// Every layer, element and node in order; the last match of each name wins.
void chercher(tcol_plan* dessin, const std::string* noms, Tpoint_nomme* points, int n) {
  if (dessin == nullptr) return;
  for (std::int32_t l = 0; l < dessin->compte_tout_les_plans(); ++l) {
    TCalque* c = dessin->calque(l);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      // Named nodes are looked for in shapes of exactly this type; others, including derived ones,
      // are passed over.
      if (!Est_exactement<Tforme_dessin>(f)) continue;
      for (std::int32_t k = 0; k < f->elements->count(); ++k) {
        const TestNode* node = f->elements->noeud(k);
        if (node == nullptr || node->relational_name[0] == 0) continue;
        // A node fills the first slot asking for its name and no other, so the same name asked for
        // twice leaves the second slot not found. Empty names are skipped, which lets a caller
        // pass a slot it does not need.
        for (int j = 0; j < n; ++j)
          if (!noms[j].empty() && noms[j] == node->relational_name) {
            // The node's offset plus its shape's origin, so points from different shapes can be
            // compared and joined directly.
            points[j] = {true, {f->x + node->x, f->y + node->y}, node->relational_name};
            break;
          }
      }
    }
  }
}

// Makes the name of a figure's node from the figure and the point it stands on: "S1" and "A" give
// "S1_A".
std::string nom_de_relation(const std::string& figure, const std::string& point) { return figure + "_" + point; }

}  // namespace

// Adds a rule holding the named node at zero offset from the named point. A node without a name
// gets no rule, as there would be nothing to refer to. The collection is created on first use.
void TDisque_window::Lier_au_point(const char* noeud, const std::string& point) {
  if (noeud == nullptr || noeud[0] == 0) return;
  if (ma_collection_regle == nullptr) ma_collection_regle = new Tcol_rules;
  auto* r = new TUne_rules;
  r->pour_ce_point = noeud;
  r->avec_ce_point = point;
  // Of the three radio fields, -1 marks the mode in force and 0 the others. This mode goes with
  // the x and y offsets set below, whereas the dimension line's rules choose the angular mode and
  // fill in a distance and a rotation.
  r->radio_position_relative = -1;
  r->radio_Position_angulary = 0;
  r->radio_Position_entre_deux = 0;
  r->edit_numeric_x = r->edit_numeric_y = 0;
  ma_collection_regle->Add(r);
}

void TDisque_window::Create_point() {
  if (is_aide_context(kAide)) return;
  {
    // The dialog has its own block so that it is destroyed before the drawing is changed; what was
    // entered remains in Rec_creer_point.
    TCreatePointDialog d(this);
    if (d.Execdialog(hwindow) != 1) return;
  }
  TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque(Rec_creer_point.calque) : nullptr;
  if (c == nullptr) return;
  // A coordinate that does not read as a number is refused, not taken as 0.
  double x = 0, y = 0;
  if (!Lire_un_nombre_ou_avertir(hwindow, Rec_creer_point.x, x) || !Lire_un_nombre_ou_avertir(hwindow, Rec_creer_point.y, y))
    return;
  // The conversion takes tenths of a millimetre, so the typed values are read as centimetres: 2.5
  // becomes 250, that is 25 mm.
  c->Ds_Start_path(_10mm_to_log_pouce(x * 100), _10mm_to_log_pouce(y * 100));
  c->Ds_Set_stroke_color(couleur_de_creation);
  // The starting node exists as soon as the path is started, so it can be named before the path
  // joins the layer.
  c->Ds_chemin()->elements->noeud(0)->Set_name(Rec_creer_point.nom.c_str());
  c->Ds_add_un_nom(Rec_creer_point.nom);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
  // Undo must take this point away, not the step before it.
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->Annul_Action_avec_une_chaine("Créer un point", TK_Pas_d_indication_du_temps);
}

void TDisque_window::Create_segment() {
  if (is_aide_context(kAide)) return;
  {
    TCreateSegmentDialog d(this);
    if (d.Execdialog(hwindow) != 1) return;
  }
  const Trec_creer_segment& r = Rec_creer_segment;
  const std::string noms[2] = {r.premier, r.dernier};
  Tpoint_nomme p[2];
  chercher(wmsg.col_dessin, noms, p, 2);
  TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque(r.calque) : nullptr;
  // Checked before any path is started, so a missing layer or an unknown name leaves the drawing
  // unchanged.
  if (c == nullptr || !p[0].trouve || !p[1].trouve) return;
  c->Ds_Start_path(p[0].p.x, p[0].p.y);
  Tforme_dessin* s = c->Ds_chemin();
  // Named only when a relation is wanted; these are the names the rules below are built from.
  if (r.relation) s->elements->noeud(0)->Set_name(nom_de_relation(r.nom, p[0].nom).c_str());
  c->Ds_add_un_nom(r.nom);
  c->Ds_Add_relative_ligne(p[1].p.x, p[1].p.y, true);
  TestNode* n1 = s->elements->noeud(1);
  if (r.relation && n1 != nullptr) n1->Set_name(nom_de_relation(r.nom, p[1].nom).c_str());
  c->Ds_Set_stroke_color(couleur_de_creation);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  // The rules come after the path has joined the layer. Forgetting the path merely ends its
  // construction, so s can still be read here.
  if (r.relation) {
    Lier_au_point(s->elements->noeud(0)->relational_name, p[0].nom);
    if (n1 != nullptr) Lier_au_point(n1->relational_name, p[1].nom);
  }
  Redraw(kUndoLigne);
}

// Makes a guide either through one named point at a typed angle, or through two named points with
// the angle taken from the first to the second. It needs no layer, as guides have a collection of
// their own.
void TDisque_window::Create_Guide() {
  if (is_aide_context(kAide)) return;
  {
    TCreateguideDialog d(this);
    if (d.Execdialog(hwindow) != 1) return;
  }
  const Trec_creer_guide& r = Rec_creer_guide;
  T_Angle_Guide* g = nullptr;
  if (!r.selon_deux_points) {
    Tpoint_nomme p;
    chercher(wmsg.col_dessin, &r.position, &p, 1);
    if (!p.trouve) return;
    // The typed angle is in degrees and the guide takes radians: 90 becomes pi / 2.
    g = new T_Angle_Guide(p.p.x, p.p.y, r.angle * std::numbers::pi / 180);
  } else {
    const std::string noms[2] = {r.premier, r.dernier};
    Tpoint_nomme p[2];
    chercher(wmsg.col_dessin, noms, p, 2);
    if (!p[0].trouve || !p[1].trouve) return;
    g = new T_Angle_Guide(p[0].p.x, p[0].p.y, angle_radian(p[0].p.x, p[0].p.y, p[1].p.x, p[1].p.y));
  }
  g->color = couleur_de_creation;
  // Without a collection nothing would take ownership of the guide, so it is deleted here.
  // Otherwise the collection keeps the pointer.
  if (wmsg.colec_guide_anglulaire == nullptr) {
    delete g;
    return;
  }
  wmsg.colec_guide_anglulaire->insert(g);
  // The list of guides is refreshed only if its dialog exists.
  if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
  Redraw(kUndoGuide);
}

// Builds a closed quadrilateral on two named points. The kind decides between rhombus, rectangle
// and square, and the variant, read only for a square, says whether the two points are ends of a
// diagonal, midpoints of opposite sides or ends of one side.
void TDisque_window::Create_carre() {
  if (is_aide_context(kAide)) return;
  {
    TCreateCarreDialog d(this);
    if (d.Execdialog(hwindow) != 1) return;
  }
  const Trec_creer_carre& r = Rec_creer_carre;
  const std::string noms[2] = {r.premier, r.second};
  Tpoint_nomme p[2];
  chercher(wmsg.col_dessin, noms, p, 2);
  TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque(r.calque) : nullptr;
  if (c == nullptr || !p[0].trouve || !p[1].trouve) return;
  const TPoint A = p[0].p, B = p[1].p;
  const double a = angle_radian_single(A.x, A.y, B.x, B.y);
  const double d = single_distance(float(A.x), float(A.y), float(B.x), float(B.y));
  c->Ds_Start_path(A.x, A.y);
  Tforme_dessin* f = c->Ds_chemin();
  std::int32_t label = kUndoCarre;
  if (r.genre == Tgenre_de_carre::losange) {
    label = kUndoLosange;
    const double L = distance(A.x, A.y, B.x, B.y), b = angle_radian(A.x, A.y, B.x, B.y);
    // Direction of the second side: a right angle from AB plus the typed angle, so 0 gives a
    // square. With AB 100 long and level, the offsets from A are then (100,0), (100,-100) and
    // (0,-100).
    const double t = b + std::numbers::pi / 2 + r.angle * std::numbers::pi / 180;
    c->Ds_Add_ligne(rnd(L * std::cos(b)), -rnd(L * std::sin(b)));
    c->Ds_Add_ligne(rnd(L * std::cos(b) + L * std::cos(t)), -rnd(L * std::sin(b) + L * std::sin(t)));
    c->Ds_Add_ligne(rnd(L * std::cos(b) + L * std::cos(t) + L * std::cos(b + std::numbers::pi)),
                    -rnd(L * std::sin(b) + L * std::sin(t) + L * std::sin(b + std::numbers::pi)));
  } else if (r.genre == Tgenre_de_carre::rectangle) {
    label = kUndoRectangle;
    // A and B are opposite corners and the sides are level and upright: A (0,0) and B (80,50) give
    // the corners (80,0), (80,50) and (0,50) before returning to A.
    for (const TPoint q : {TPoint{B.x, A.y}, B, TPoint{A.x, B.y}, A}) c->Ds_Add_relative_ligne(q.x, q.y, false);
  } else if (r.variante == Tvariante_de_carre::diagonale) {
    // AB is the diagonal, so the side is d divided by the square root of 2. For A (0,0) and B
    // (100,0) the corners are (50,50), then B itself, then (50,-50).
    const double s = d / std::sqrt(2.0);
    const TPoint P1{A.x + rnd(s * std::cos(a - std::numbers::pi / 4)), A.y - rnd(s * std::sin(a - std::numbers::pi / 4))};
    const TPoint P2{P1.x + rnd(s * std::cos(a + std::numbers::pi / 4)), P1.y - rnd(s * std::sin(a + std::numbers::pi / 4))};
    const TPoint P3{P2.x + rnd(s * std::cos(a + 3 * std::numbers::pi / 4)), P2.y - rnd(s * std::sin(a + 3 * std::numbers::pi / 4))};
    for (const TPoint q : {P1, P2, P3}) c->Ds_Add_relative_ligne(q.x, q.y, true);
  } else if (r.variante == Tvariante_de_carre::cote) {
    // This square does not start at A, so the path already begun is dropped and another started at
    // the right corner. f has to be fetched again, since the nodes are named through it later.
    c->Ds_Oublier_le_chemin();
    // A and B are the midpoints of two opposite sides, so the start lies half a side away from A,
    // square to AB. For A (0,0) and B (100,0) the corners are (0,-50), (0,50), (100,50) and
    // (100,-50).
    const TPoint S{rnd(A.x + d / 2 * std::cos(a + std::numbers::pi / 2)), rnd(A.y - d / 2 * std::sin(a + std::numbers::pi / 2))};
    c->Ds_Start_path(S.x, S.y);
    f = c->Ds_chemin();
    const TPoint P1{S.x + rnd(d * std::cos(a + 3 * std::numbers::pi / 2)), S.y - rnd(d * std::sin(a + 3 * std::numbers::pi / 2))};
    const TPoint P2{P1.x + rnd(d * std::cos(a)), P1.y - rnd(d * std::sin(a))};
    const TPoint P3{P2.x + rnd(d * std::cos(a + std::numbers::pi / 2)), P2.y - rnd(d * std::sin(a + std::numbers::pi / 2))};
    for (const TPoint q : {P1, P2, P3}) c->Ds_Add_relative_ligne(q.x, q.y, true);
  } else {
    // AB is a whole side and the square lies a quarter turn clockwise from it: A (0,0) and B
    // (100,0) give (100,100) and (0,100) as the other two corners.
    c->Ds_Add_relative_ligne(B.x, B.y, true);
    c->Ds_Add_relative_ligne(double(rnd(B.x + d * std::cos(a - std::numbers::pi / 2))), double(rnd(B.y - d * std::sin(a - std::numbers::pi / 2))));
    c->Ds_Add_relative_ligne(double(rnd(B.x + d * std::cos(a - std::numbers::pi / 2) + d * std::cos(a - std::numbers::pi))),
                             double(rnd(B.y - d * std::sin(a - std::numbers::pi / 2) - d * std::sin(a - std::numbers::pi))));
  }
  // An offset of zero from the start, which brings each of the variants back to its first corner.
  c->Ds_Add_ligne(0, 0);
  // The index is appended because the nodes share one base name: figure "R" on point "A" gives
  // "R_A0" to "R_A4". Only the first of them is bound to a point further down.
  if (r.genre == Tgenre_de_carre::rectangle && r.relation) {
    for (std::int32_t k = 0; k <= 4; ++k)
      if (TestNode* n = f->elements->noeud(k)) n->Set_name((nom_de_relation(r.nom, p[0].nom) + std::to_string(k)).c_str());
  }
  c->Ds_Set_stroke_color(couleur_de_creation);
  c->Ds_add_un_nom(r.nom);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  if (r.genre == Tgenre_de_carre::rectangle && r.relation) Lier_au_point(f->elements->noeud(0)->relational_name, p[0].nom);
  Redraw(label);
}

void TDisque_window::Create_cercle() {
  if (is_aide_context(kAide)) return;
  {
    TCreateCircleDialog d(this);
    if (d.Execdialog(hwindow) != 1) return;
  }
  const Trec_creer_cercle& r = Rec_creer_cercle;
  const bool trois = r.genre == Tgenre_de_cercle::trois_points;
  // The three names are searched for in every case, but the third has to be found only for a
  // circle through three points.
  const std::string noms[3] = {r.premier, r.dernier, r.troisieme};
  Tpoint_nomme p[3];
  chercher(wmsg.col_dessin, noms, p, 3);
  TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->calque(r.calque) : nullptr;
  if (c == nullptr || !p[0].trouve || !p[1].trouve || (trois && !p[2].trouve)) return;
  // C stays at (0,0) when the third name was not found; it is read only in the three-point case,
  // where the test above has made sure of it.
  const TPoint A = p[0].p, B = p[1].p, C = p[2].p;
  c->Ds_Start_path(A.x, A.y);
  Tforme_dessin* f = c->Ds_chemin();
  c->Ds_add_un_nom(r.nom);
  // B is handed over as an offset from A, because the path starts at A and its nodes are relative
  // to that start.
  if (r.genre == Tgenre_de_cercle::centre_rayon) {
    c->Ds_Add_cercle_point(B.x - A.x, B.y - A.y);
  } else if (r.genre == Tgenre_de_cercle::diametre) {
    c->Ds_Add_cercle_diametre(B.x - A.x, B.y - A.y);
  } else {
    // The two nodes go straight into the element list, which keeps the pointers. With the starting
    // node they make three, in the same order as the points in p.
    f->elements->insert(new cerclenode3pt(B.x - A.x, B.y - A.y));
    f->elements->insert(new cerclenode3pt(C.x - A.x, C.y - A.y));
  }
  // Number of nodes that stand on a named point. Node k matches p[k], and both loops below rely on
  // that when naming and then binding.
  const int n = trois ? 3 : 2;
  if (r.relation)
    for (int k = 0; k < n; ++k)
      if (TestNode* node = f->elements->noeud(k)) node->Set_name(nom_de_relation(r.nom, p[k].nom).c_str());
  c->Ds_Set_stroke_color(couleur_de_creation);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  if (r.relation)
    for (int k = 0; k < n; ++k)
      if (TestNode* node = f->elements->noeud(k)) Lier_au_point(node->relational_name, p[k].nom);
  Redraw(kUndoCercle);
}

// The work is left to the dialog, which is given this window. Its result is not used, and nothing
// is redrawn or recorded for undo here.
void TDisque_window::Selectionner_le_point() {
  if (is_aide_context(kAide)) return;
  TCreateSelectDialog d(this);
  d.Execdialog(hwindow);
}
