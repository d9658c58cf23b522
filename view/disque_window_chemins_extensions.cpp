// Path extensions and node edits: a path swept into a band (vertically,
// horizontally or in a direction), simplified, given a spline point,
// opened, closed or cut into single segments; radii on circles; centre
// marks on pictures and paths, bound to the path by point rules on demand.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/utile.h"     // idistance
#include "framework/help_dialogs.h"
#include "framework/message_box.h"
#include "framework/num_edit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_rules.h"
#include "model/font_ob2.h"
#include "model/guides.h"
#include "model/noeuds_chemin.h"
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/regles_des_points.h"  // Trouver_un_identifiant_unique
#include "foundation/pascal_math.h"  // rnd

namespace {

// The kUndo numbers go to Redraw after a change. kUnCercle is shown as an error, and the two
// kQuestion texts are put as yes or no questions.
constexpr std::int32_t kUndoProlongation = 1587;
constexpr std::int32_t kUndoSpline = 1282;
constexpr std::int32_t kUndoOuvrir = 1319;
constexpr std::int32_t kUndoFermer = 1318;
constexpr std::int32_t kUndoIndividualiser = 1847;
constexpr std::int32_t kUndoMillieu = 1834;
constexpr std::int32_t kUnCercle = 8901;
constexpr std::int32_t kQuestionMinisGuides = 8905;
constexpr std::int32_t kQuestionAssocier = 8896;


// Keeps paths whose class is exactly Tforme_dessin, so derived classes are left out. The copied
// list lets callers add or free elements while they loop.
std::vector<Tforme_dessin*> chemins_exacts(TCalque& c) {
  std::vector<Tforme_dessin*> v;
  for (std::int32_t k = 0; k < c.count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c.formindex(k)); Est_exactement<Tforme_dessin>(d)) v.push_back(d);
  return v;
}

#pragma pack(push, 1)
// Shared with the dialog through TransferBuffer. The fields stand in the order in which the dialog
// creates its edits, so a new field and its edit must be added at the same place in both.
struct Trec_decalage {
  std::int32_t decalage = 100;  // tenths of a millimetre
  std::int32_t angle = 45;      // degrees
};
#pragma pack(pop)

// Asks for the shift, and for the angle too when oriente is true. It keeps the address of the
// record, which must therefore outlive the dialog.
class TDial_decalage : public TaideDialog {
 public:
  TDial_decalage(TWinbase* owner, bool oriente, Trec_decalage& rec)
      : TaideDialog(owner, oriente ? "D_DECALAGE_ORIENTER" : "D_DECALAGE", 0) {
    new TNumEdit_plus_moins(this, 100, 5, 0, 1000, 0);
    // Without this edit the angle keeps its initial 45, which the vertical and horizontal cases do
    // not use.
    if (oriente) new TNumEdit_plus_moins(this, 101, 3, 0, 360, 0);
    TransferBuffer = &rec;
  }
};

TPoint premier_contour_point(o_tabpt* t, std::int32_t k) {
  return TPoint{std::int32_t(t->tab[k].x), std::int32_t(t->tab[k].y)};
}

// Returns the first contour, or null when there is no list, no table or no point in it. A non-null
// result has at least one point, and it still belongs to the path.
o_tabpt* premier_contour(Tforme_dessin* d) {
  if (d->listtabpt == nullptr || d->listtabpt->count() == 0) return nullptr;
  auto* t = dynamic_cast<o_tabpt*>(d->listtabpt->at_tab(0));
  return t != nullptr && t->tab != nullptr && t->Npt >= 1 ? t : nullptr;
}

// The two strokes of a centre mark at C; the first node of each is returned.
void marque_du_centre(TCalque& c, TPoint C, Tforme_dessin** h, Tforme_dessin** v) {
  // Strokes are 500 long and centred on C: for C = (1000, 600) they run from (750, 600) to (1250,
  // 600) and from (1000, 350) to (1000, 850).
  c.Ds_Start_path(C.x - 250, C.y);
  c.Ds_Add_ligne(500, 0);
  // The pointer is taken while the stroke is still the current path, before it is added and the
  // next one begins.
  if (h != nullptr) *h = c.Ds_chemin();
  c.Ds_Add_ce_chemin();
  c.Ds_Start_path(C.x, C.y - 250);
  c.Ds_Add_ligne(0, 500);
  if (v != nullptr) *v = c.Ds_chemin();
  c.Ds_Add_ce_chemin();
  c.Ds_Oublier_le_chemin();
}

}  // namespace

// Adds a shifted copy of the path to its own end, run backwards, so that the outline goes out
// along the original and comes back along the copy. The value of genre is 862 for vertical, 863
// for horizontal and 864 for a chosen direction.
void TDisque_window::Prolonger_en_bande(std::int32_t genre) {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    Invalidate();
    return;
  }
  Trec_decalage rec;
  {
    TDial_decalage d(this, genre == 864, rec);
    if (d.Execdialog(hwindow) != 1) return;
  }
  const double D = _10mm_to_log_pouce(rec.decalage);
  const double a = rec.angle * std::numbers::pi / 180;
  // Ordinates grow downwards, so the sine is negated to make positive angles point up: D = 1000 at
  // 90 degrees gives (0, -1000).
  const TPoint decale = genre == 862 ? TPoint{0, rnd(D)}
                        : genre == 863 ? TPoint{rnd(D), 0}
                                       : TPoint{rnd(D * std::cos(a)), rnd(-D * std::sin(a))};
  bool change = false;
  for (Tforme_dessin* d : chemins_exacts(*c)) {
    if (o_tabpt* t = premier_contour(d)) {
      // The last point comes first, so points A, B are followed by B', A' and the sides of the
      // band do not cross.
      for (std::int32_t k = t->Npt; k >= 1; --k) {
        const TPoint p = premier_contour_point(t, k - 1);
        // Contour points are positions on the layer while nodes are relative to the path: a point
        // at 1300 in a path placed at 1000 becomes 300 before the shift.
        d->elements->add_ligne(p.x - d->x + decale.x, p.y - d->y + decale.y);
      }
    } else {
      // Nodes are already relative, so just the shift is added. The index starts from the old
      // count and goes down, so the nodes being appended are not visited.
      for (std::int32_t k = d->elements->count() - 1; k >= 0; --k) {
        const TestNode* n = d->elements->noeud(k);
        if (n != nullptr) d->elements->add_ligne(n->x + decale.x, n->y + decale.y);
      }
    }
    d->calcul();
    change = true;
  }
  if (change) Redraw(kUndoProlongation);
  else Invalidate();
}

void TDisque_window::Prolongation_Vertical() { Prolonger_en_bande(862); }
void TDisque_window::Prolongation_Horizontal() { Prolonger_en_bande(863); }
void TDisque_window::Prolongation_Orienter() { Prolonger_en_bande(864); }

void TDisque_window::lignes_epurer_le_tracer() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  for (Tforme_dessin* d : chemins_exacts(*c)) {
    // Going down keeps the lower indices valid after a deletion. Node 0 is not reached, so the
    // path keeps its start.
    for (std::int32_t a = d->elements->count() - 1; a >= 1; --a) {
      TestNode* n = d->elements->noeud(a);
      // Plain line nodes at odd indices go, other kinds stay: six nodes whose last five are lines
      // lose 5, 3 and 1 and keep 0, 2 and 4.
      if (n != nullptr && typeid(*n) == typeid(ligneNode) && a % 2 == 1) d->elements->atfree(a);
    }
    d->calcul();
  }
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
}

void TDisque_window::Ajouter_un_point_de_spline() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool change = false;
  for (Tforme_dessin* d : chemins_exacts(*c)) {
    const TestNode* n = d->elements->noeud(d->elements->count() - 1);
    if (n == nullptr) continue;
    // The new spline node takes the coordinates of the last node, so it starts out on top of it.
    d->elements->add_spline(n->x, n->y);
    d->calcul();
    change = true;
  }
  if (change) Redraw(kUndoSpline);
}

void TDisque_window::Ouvrir_les_elements_selectionner() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool change = false;
  for (Tforme_dessin* d : chemins_exacts(*c)) {
    for (std::int32_t k = d->elements->count() - 1; k >= 0; --k) {
      TestNode* n = d->elements->noeud(k);
      // The closing of a path is a node of its own, a polyNode; opening the path means removing it
      // and leaving the other nodes alone.
      if (n == nullptr || typeid(*n) != typeid(polyNode)) continue;
      d->elements->atfree(k);
      d->calcul();
      change = true;
    }
  }
  if (change) Redraw(kUndoOuvrir);
}

void TDisque_window::Fermer_les_elements_selectionner() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  bool change = false;
  for (Tforme_dessin* d : chemins_exacts(*c)) {
    // A path that already has a closing node is skipped, so it does not get a second one.
    if (d->elements->count_poly() > 0) continue;
    d->Add_poly();
    d->calcul();
    change = true;
  }
  if (change) Redraw(kUndoFermer);
}

void TDisque_window::Individualiser_les_segments() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  std::vector<Tforme_dessin*> coupes;
  for (Tforme_dessin* d : chemins_exacts(*c)) {
    std::vector<TPoint> pts;
    // Contour points, when they have been generated, are used as they are; otherwise the nodes are
    // turned into layer positions by adding the path's own.
    if (d->is_utablist_generated()) {
      if (o_tabpt* t = premier_contour(d))
        for (std::int32_t k = 0; k < t->Npt; ++k) pts.push_back(premier_contour_point(t, k));
    } else {
      for (std::int32_t k = 0; k < d->elements->count(); ++k)
        if (const TestNode* n = d->elements->noeud(k)) pts.push_back({d->x + n->x, d->y + n->y});
    }
    if (pts.size() < 2) continue;
    // Four points give three segments. The test is written k + 1 < size so that the unsigned size
    // is not decreased.
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
      c->Ds_Start_path(pts[k].x, pts[k].y);
      // Both ends are layer positions here, unlike Ds_Add_ligne, which is given an offset
      // elsewhere in this file.
      c->Ds_Add_relative_ligne(pts[k + 1].x, pts[k + 1].y, true);
      c->Ds_Add_ce_chemin();
    }
    c->Ds_Oublier_le_chemin();
    coupes.push_back(d);
  }
  if (coupes.empty()) return;
  // The sources are freed after the segments are built and the selection is emptied, so neither
  // loop meets a deleted path. Paths with fewer than two points are not in the list and stay.
  c->vide_selection();
  for (Tforme_dessin* d : coupes) c->free_item(d);
  Redraw(kUndoIndividualiser);
}

void TDisque_window::ajouter_le_rayon_aux_quatres_coins() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  std::vector<TForme*> e;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) e.push_back(c->formindex(k));
  for (TForme* f : e) {
    auto* d = dynamic_cast<Tforme_dessin*>(f);
    // Another kind of element gets the message and is passed over; the remaining ones are still
    // handled.
    if (d == nullptr || !d->is_un_cercle()) {
      MessageBox(hwindow, kUnCercle, kBoiteErreur);
      continue;
    }
    const TestNode* n = d->elements->noeud(1);
    // Node 1 lies on the circle and is relative to its centre, so its distance from (0, 0) is the
    // radius: (300, 400) gives 500.
    const std::int32_t r = idistance(0, 0, n->x, n->y);
    for (const TPoint p : {TPoint{r, 0}, TPoint{-r, 0}, TPoint{0, -r}, TPoint{0, r}}) {
      c->Ds_Start_path(d->x, d->y);
      c->Ds_Add_ligne(p.x, p.y);
      c->Ds_Add_ce_chemin();
    }
    c->Ds_Oublier_le_chemin();
    Selection_changer(true, T_afficher, T_Set_dirty);
    Invalidate();
  }
}

void TDisque_window::Determiner_le_millieu_de_l_ensemble() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  std::vector<TForme*> e;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) e.push_back(c->formindex(k));
  bool fait = false;
  // Each question is put when the first element needing it is met, and the answer then holds for
  // the rest of the selection.
  int guides = -1, associer = -1;  // -1: not asked yet
  for (TForme* f : e) {
    if (auto* image = dynamic_cast<Tforme_TBitMap*>(f)) {
      fait = true;
      const TPoint C{image->rect.left + image->la_largeur() / 2, image->rect.top + image->la_hauteur() / 2};
      if (guides < 0) guides = MessageBox(hwindow, kQuestionMinisGuides, kBoiteQuestion) == kReponseOui ? 1 : 0;
      if (guides == 1) {
        // Each collection gets a guide object of its own at the same point; a collection that does
        // not exist is skipped.
        if (wmsg.colec_guide_verticale != nullptr) wmsg.colec_guide_verticale->insert(new T_Mini_Guide(C.x, C.y));
        if (wmsg.colec_guide_horizontale != nullptr) wmsg.colec_guide_horizontale->insert(new T_Mini_Guide(C.x, C.y));
      } else {
        marque_du_centre(*c, C, nullptr, nullptr);
      }
      continue;
    }
    auto* d = dynamic_cast<Tforme_dessin*>(f);
    if (!Est_exactement<Tforme_dessin>(d)) continue;
    fait = true;
    TPoint C{};
    // With a contour, the middle is taken from its points; without one, from the nodes, which need
    // the path's position because they are relative.
    if (Contour_du_chemin(d) != nullptr) d->listtabpt->Determiner_le_millieu_de_l_ensemble(C);
    else d->elements->Determiner_le_millieu_de_l_ensemble(d->x, d->y, C);
    if (associer < 0) associer = MessageBox(hwindow, kQuestionAssocier, kBoiteQuestion) == kReponseOui ? 1 : 0;
    if (associer == 0) {
      marque_du_centre(*c, C, nullptr, nullptr);
      continue;
    }
    auto nommer = [this](TestNode* n) {
      // An existing name is kept, since rules refer to points by name and a new one would break
      // those links.
      if (n->relational_name[0] != 0) return;
      char nom[40] = {};
      Trouver_un_identifiant_unique(wmsg.col_dessin, nom);
      n->Set_name(nom);
    };
    TestNode* origine = d->elements->noeud(0);
    if (origine == nullptr) continue;
    nommer(origine);
    Tforme_dessin *h = nullptr, *v = nullptr;
    marque_du_centre(*c, C, &h, &v);
    if (ma_collection_regle == nullptr) ma_collection_regle = new Tcol_rules;
    // Ties the first node of a stroke to the path's first node by a rule holding their offset.
    // Both nodes must be named before the rule is filled in.
    auto lier = [&](Tforme_dessin* trait, std::int32_t dx, std::int32_t dy) {
      TestNode* n = trait->elements->noeud(0);
      nommer(n);
      auto* r = new TUne_rules;
      r->radio_position_relative = -1;
      r->pour_ce_point = n->relational_name;
      r->avec_ce_point = origine->relational_name;
      r->edit_numeric_x = dx;
      r->edit_numeric_y = dy;
      ma_collection_regle->Add(r);
    };
    // The 250 matches the half length in marque_du_centre. For a path at (1000, 1000) with its
    // middle at (1400, 1200), the rules hold (150, 200) for h and (400, -50) for v.
    lier(h, C.x - d->x - 250, C.y - d->y);
    lier(v, C.x - d->x, C.y - d->y - 250);
  }
  if (fait) Redraw(kUndoMillieu);
}
