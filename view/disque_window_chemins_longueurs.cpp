// Segment lengths, directions and right-angle prolongation: selected
// segments given the same, the shortest or the longest length, paths made
// orthogonal or flattened onto a horizontal or vertical line, reversed
// (inside groups too), and prolonged by a segment at a right angle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <memory>
#include <typeinfo>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/relation.h"  // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/utile.h"     // angle_radian
#include "foundation/wutil.h"     // Real_to_pchar_format
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/wformes2.h"  // the groups walked by the reversal
#include "view/cadre_de_construction.h"
#include "view/dial_angle_droit.h"
#include "view/disque_window.h"
#include "view/regles_des_points.h"
#include "foundation/pascal_math.h"  // rnd

namespace {

// kAide is shared by the commands of this file, while the kUndo numbers tell Redraw which change
// was made.
constexpr std::int32_t kAide = 1500;
constexpr std::int32_t kUndoMemeLongueur = 1551;
constexpr std::int32_t kUndoPlusPetite = 1553;
constexpr std::int32_t kUndoPlusGrande = 1552;
constexpr std::int32_t kUndoOrthogonal = 1428;
constexpr std::int32_t kUndoHorizontal = 1426;
constexpr std::int32_t kUndoVertical = 1427;
constexpr std::int32_t kUndoInverser = 1414;
constexpr std::int32_t kUndoAngleDroit = 1911;


// A single segment: a path of two nodes, the second a line or curve node.
Tforme_dessin* segment_seul(TForme* f) {
  // Gives null for an element of another kind, so the callers' lists hold just paths whose node 1
  // can be read directly.
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return d != nullptr && d->une_ligne() ? d : nullptr;
}

// Node 0 is the path's origin and node 1 is relative to it, so the length is that of node 1's own
// coordinates.
double longueur(const Tforme_dessin* s) {
  const TestNode* n = s->elements->noeud(1);
  return std::hypot(double(n->x), double(n->y));
}

// The segment keeps its start and its direction and takes the length d.
void donner_la_longueur(Tforme_dessin* s, double d) {
  TestNode* n = s->elements->noeud(1);
  const double a = angle_radian(0, 0, n->x, n->y);
  n->x = rnd(d * std::cos(a));
  // The sine is negated because ordinates grow downwards. A node at (300, -400) given the length
  // 1000 becomes (600, -800). Rounding to whole units can leave the length slightly off.
  n->y = -rnd(d * std::sin(a));
  s->calcul();
}

// The selection's single segments, last selected first.
std::vector<Tforme_dessin*> segments_selectionnes(TCalque& c) {
  // Going backwards puts the last selected segment at index 0, where Ligne_Make_same_size takes
  // its reference length.
  std::vector<Tforme_dessin*> v;
  for (std::int32_t k = c.count_sel() - 1; k >= 0; --k)
    if (Tforme_dessin* s = segment_seul(c.formindex(k))) v.push_back(s);
  return v;
}

std::vector<Tforme_dessin*> chemins_selectionnes(TCalque& c) {
  std::vector<Tforme_dessin*> v;
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c.formindex(k)); d != nullptr && d->elements != nullptr)
      v.push_back(d);
  return v;
}

// The last two nodes of a path that has them.
bool deux_derniers(Tforme_dessin* d, TPoint& P, TPoint& E) {
  // On false, P and E may not be used. On true they hold the end of the path in the same
  // coordinates that add_ligne takes, so callers can extend the path from them.
  const std::int32_t n = d->elements->count();
  if (n < 2) return false;
  TestNode* p = d->elements->noeud(n - 2);
  TestNode* e = d->elements->noeud(n - 1);
  if (p == nullptr || e == nullptr) return false;
  P = p->Get_Point();
  E = e->Get_Point();
  return true;
}

bool est_un_groupe_parcouru(const TForme* f) {
  if (f == nullptr) return false;
  // The class must match exactly, so a class derived from one of these is not entered. Callers
  // cast to tforme_groupe on the strength of this list: a class added here must derive from it.
  const std::type_info& t = typeid(*f);
  return t == typeid(tforme_groupe) || t == typeid(Tforme_indice) || t == typeid(tforme_symetrie_horizontale) ||
         t == typeid(tforme_symetrie_verticale) || t == typeid(tforme_Interpolation);
}

// Goes down through nested groups and applies the function to the paths found at each level.
// Members that are neither paths nor listed groups are passed over.
void if_avec_cette_forme(tforme_groupe* g, void (*inverser)(Tforme_dessin*)) {
  for (std::int32_t i = 0; i < g->nombre_de_membres(); ++i) {
    TForme* m = g->membre(i);
    if (auto* d = dynamic_cast<Tforme_dessin*>(m); d != nullptr && d->elements != nullptr)
      inverser(d);
    else if (est_un_groupe_parcouru(m))
      if_avec_cette_forme(static_cast<tforme_groupe*>(m), inverser);
  }
}

}  // namespace

// ---- reversal ------------------------------------------------------------------------------

static void local_avec_ce_dessin(Tforme_dessin* d) {
  if (d == nullptr || d->elements == nullptr || d->elements->count() == 0) return;
  // The old list is read through this pointer until the new one replaces it near the end; neither
  // it nor K may be used after that.
  elementlist* ancien = d->elements.get();
  auto nouveau = std::make_unique<elementlist>();
  const TPoint O{d->x, d->y};
  TPoint origine = O;
  // Becomes the last node that is not a closing one, where the reversed path will start.
  TestNode* K = nullptr;
  bool ferme = false;
  for (std::int32_t i = ancien->count() - 1; i >= 0; --i) {
    TestNode* n = ancien->noeud(i);
    if (n == nullptr) continue;
    // The closing node is met first when going backwards. It is noted here and added again after
    // the others, so that it stays last.
    if (typeid(*n) == typeid(polyNode)) {
      ferme = true;
      continue;
    }
    TestNode* copie = nullptr;
    if (K == nullptr) {
      K = n;
      // The path's origin moves to its former end, which becomes the starting point at (0, 0). The
      // later copies are made relative to this place.
      origine = TPoint{O.x + n->x, O.y + n->y};
      copie = new pointNode(0, 0);
    } else if (typeid(*n) == typeid(pointNode)) {
      // The former start becomes the last node. A starting point cannot end a stroke, so the copy
      // takes the kind of the former end node.
      copie = K->nouveau();
      copie->x = O.x - origine.x;
      copie->y = O.y - origine.y;
    } else {
      copie = n->nouveau();
      // Keeps the point where it was on the layer. With the path at (100, 100) and its end at (50,
      // 80), the new origin is (150, 180), and a middle node at (50, 0) becomes (0, -80).
      copie->x = n->x + O.x - origine.x;
      copie->y = n->y + O.y - origine.y;
    }
    // Names go with their points, so a rule that refers to a point by name still finds it after
    // the reversal.
    copie->Set_name(n->relational_name);
    nouveau->insert(copie);
  }
  if (ferme) nouveau->add_poly();
  d->x = origine.x;
  d->y = origine.y;
  // The origin and the list must change together, since the new nodes are relative to the new
  // origin; calcul comes after both.
  d->elements = std::move(nouveau);
  d->calcul();
  Ajustement_des_points_en_Relation(0, d);
}

void TDisque_window::ligne_inverser_le_sens() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  bool fait = false;
  for (std::int32_t k = c->count_sel() - 1; k >= 0; --k) {
    TForme* f = c->formindex(k);
    // A path is reversed directly and a group through its members. Other elements are ignored, and
    // the message appears if nothing at all was reversed.
    if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && d->elements != nullptr) {
      local_avec_ce_dessin(d);
      fait = true;
    } else if (est_un_groupe_parcouru(f)) {
      if_avec_cette_forme(static_cast<tforme_groupe*>(f), local_avec_ce_dessin);
      fait = true;
    }
  }
  if (!fait) {
    MessageBox(hwindow, kChaineUnElementAuPrealable, kBoiteErreur);
    return;
  }
  // Done once after the loop, when the reversed paths have their final nodes.
  Rechercher_les_points_et_les_regles_en_correspondance();
  Redraw(kUndoInverser);
}

// ---- lengths -------------------------------------------------------------------------------

void TDisque_window::Ligne_Make_same_size() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  const std::vector<Tforme_dessin*> s = segments_selectionnes(*c);
  // One segment supplies the length and at least one other must receive it, hence the minimum of
  // two.
  if (s.size() < 2) {
    MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  // The last selected segment is the model and is not changed itself.
  const double d = longueur(s[0]);
  for (std::size_t i = 1; i < s.size(); ++i) donner_la_longueur(s[i], d);
  Redraw(kUndoMemeLongueur);
}

void TDisque_window::Ligne_Make_shorter_size() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  const std::vector<Tforme_dessin*> s = segments_selectionnes(*c);
  if (s.empty()) {
    MessageBox(hwindow, kChaineDesLignesAuPrealable, kBoiteErreur);
    return;
  }
  double d = longueur(s[0]);
  // The smallest length is settled before a segment is changed. Lengths of 300 and 500 both end at
  // 300.
  for (Tforme_dessin* x : s) d = std::min(d, longueur(x));
  for (Tforme_dessin* x : s) donner_la_longueur(x, d);
  Redraw(kUndoPlusPetite);
}

void TDisque_window::ligne_Make_longer_size() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  const std::vector<Tforme_dessin*> s = segments_selectionnes(*c);
  if (s.empty()) {
    MessageBox(hwindow, kChaineUnElementAuPrealable, kBoiteErreur);
    return;
  }
  // Zero is a fit start for the maximum, as a length is not negative.
  double d = 0;
  for (Tforme_dessin* x : s) d = std::max(d, longueur(x));
  for (Tforme_dessin* x : s) {
    donner_la_longueur(x, d);
    // Points tied to this segment follow its new end; the rules are then matched again once, after
    // the loop.
    Ajustement_des_points_en_Relation(0, x);
  }
  Rechercher_les_points_et_les_regles_en_correspondance();
  Redraw(kUndoPlusGrande);
}

// ---- straightening -------------------------------------------------------------------------

void TDisque_window::Redresser_les_chemins(std::int32_t genre) {
  // Runs one layer effect on the selected paths: 627 for orthogonal, 625 for horizontal, anything
  // else for vertical. The undo number at the end is chosen by the same tests, so a new kind must
  // be added in both places.
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  const std::vector<Tforme_dessin*> chemins = chemins_selectionnes(*c);
  if (chemins.empty()) {
    MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  for (Tforme_dessin* d : chemins) {
    if (genre == 627) c->Effet_ligne_orthogonal(d);
    else if (genre == 625) c->Effet_ligne_horizontal(d);
    else c->Effet_ligne_vertical(d);
    // Adjusts the related points path by path, right after the effect has moved its nodes.
    Ajustement_des_points_en_Relation(0, d);
  }
  Rechercher_les_points_et_les_regles_en_correspondance();
  Redraw(genre == 627 ? kUndoOrthogonal : genre == 625 ? kUndoHorizontal : kUndoVertical);
}

void TDisque_window::Ligne_orthogonal() { Redresser_les_chemins(627); }
void TDisque_window::Ligne_Normaliser_horizontal() { Redresser_les_chemins(625); }
void TDisque_window::Ligne_Normaliser_vertical() { Redresser_les_chemins(626); }

// ---- right-angle prolongation --------------------------------------------------------------

void TDisque_window::Effets_ligne_prolonger_par_un_angle_droit() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  bool fait = false;
  for (Tforme_dessin* d : chemins_selectionnes(*c)) {
    TPoint P{}, E{};
    // A path with fewer than two nodes has no direction to turn from; it is skipped, and the
    // message appears if that leaves none.
    if (!deux_derniers(d, P, E)) continue;
    // Turns the last segment by a quarter and adds it at the end with the same length: from P =
    // (0, 0) and E = (100, 0) the new point is (100, -100), upwards on the screen. Integer
    // arithmetic keeps it exact.
    d->elements->add_ligne(E.x + (E.y - P.y), E.y - (E.x - P.x));
    d->calcul();
    fait = true;
  }
  if (!fait) {
    MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  Redraw(kUndoAngleDroit);
}

static void Prolonger_par_un_angle_droit(Tforme_dessin* d, Trec_angle_droit& rec) {
  const std::int32_t fois = rec.repeter ? rec.nombre_de_fois : 1;
  for (std::int32_t i = 0; i < fois; ++i) {
    TPoint P{}, E{};
    // The last two nodes are read again on each turn, so a repeated segment turns from the one
    // just added and the path winds like a squared spiral.
    if (!deux_derniers(d, P, E)) break;
    const double a = angle_radian(P.x, P.y, E.x, E.y);
    // Angles grow anticlockwise, so a quarter turn is added for that sense and taken away for the
    // other.
    const double b = rec.sens_anti_horaire ? a + std::numbers::pi / 2 : a - std::numbers::pi / 2;
    const double l = _10mm_to_log_pouce(rec.longueur);
    d->elements->add_ligne(E.x + rnd(l * std::cos(b)), E.y - rnd(l * std::sin(b)));
    // The factor is a percentage added to the length for the next turn: 100 with a factor of 10
    // becomes 110.
    if (rec.repeter) rec.longueur = rec.longueur * rec.facteur / 100 + rec.longueur;
  }
  d->calcul();
}

void TDisque_window::Effets_ligne_prolonger_par_un_angle_droit_selon_une_longeur() {
  TCalque* c = Commencer_la_construction(*this, kAide);
  if (c == nullptr) return;
  const std::vector<Tforme_dessin*> chemins = chemins_selectionnes(*c);
  if (chemins.empty()) {
    MessageBox(hwindow, kChaineUneLigneAuPrealable, kBoiteErreur);
    return;
  }
  bool premier = true;
  for (Tforme_dessin* d : chemins) {
    // The dialog opens once, on the first path, and its values then serve for the others.
    // Cancelling leaves the drawing unchanged, since no path has been extended yet.
    if (premier) {
      premier = false;
      TPoint P{}, E{};
      // The dialog is prefilled with the direction in degrees and the length of this path's last
      // segment. If the path is too short, the values already in the record are shown.
      if (deux_derniers(d, P, E)) {
        const double a = angle_radian(P.x, P.y, E.x, E.y);
        char texte[64] = {};
        Real_to_pchar_format(a * 180 / std::numbers::pi, texte, 3, 2);
        // The edit holds 10 characters: the text is cut there.
        std::string t = texte;
        // One place is kept for the terminating zero, which the copy below includes through its
        // size + 1.
        t.resize(std::min(t.size(), sizeof Rec_angle_droit.angle - 1));
        std::memcpy(Rec_angle_droit.angle, t.c_str(), t.size() + 1);
        Rec_angle_droit.longueur = log_pouce_to_10mm(std::hypot(double(E.x - P.x), double(E.y - P.y)));
      }
      TDial_prolonger_par_un_angle_droit dialogue(this);
      if (dialogue.Execdialog(hwindow) != 1) return;
    }
    Prolonger_par_un_angle_droit(d, Rec_angle_droit);
  }
  Redraw(kUndoAngleDroit);
}
