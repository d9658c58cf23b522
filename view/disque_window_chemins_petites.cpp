// Small constructions on the selection: the polygon of the midpoints, the
// centre of three points, a path's end joined to its start, a screen or a
// picture fitted to the page, deformations removed, the surface of
// revolution, the halogen effect and the centres of segments shown.
#include <cstdint>
#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/kv_ini.h"    // Global_ini_Write_boolean_preference
#include "foundation/trec_pref.h"
#include "foundation/utile.h"     // idistance
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/view_mapping.h"  // my_dptolp
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/win.h"       // PostMessageA, GetClientRect
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// Runs one-shot commands on the active selection, nearly all of them opening with
// Commencer_la_construction, whose null result ends the command before anything is changed. New
// shapes go through the layer's current path: started, extended, coloured, added, then forgotten
// so that the next one begins afresh. Commands that edit an element in place change its nodes or
// rectangle and then have it recalculated. Most finish with a Redraw that carries the command's
// undo id.
constexpr std::int32_t kAideInscrit = 1198;
constexpr std::int32_t kUndoMilieu = 2305;
constexpr std::int32_t kUndoRejoindre = 1755;
constexpr std::int32_t kUndoAgrandir = 1289;
constexpr std::int32_t kUndoDeformations = 1323;
constexpr std::int32_t kUndoRevolution = 1421;
constexpr std::int32_t kQuestionCercles = 8962;
constexpr std::int32_t kQuestionLigneOuSpline = 8374;
constexpr std::int32_t kPreferenceCentres = 2250;

// A path of a single node: a point.
Tforme_dessin* un_point(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  return d != nullptr && d->elements->count() == 1 ? d : nullptr;
}

}  // namespace

// Joins the midpoints of each selected path's consecutive nodes. Circles and elements that are not
// paths are handed to other commands and do not count as done here, so a selection made only of
// those leaves no undo entry from this method.
void TDisque_window::Ajouter_un_triangle_inscrit() {
  TCalque* c = Commencer_la_construction(*this, kAideInscrit);
  if (c == nullptr) return;
  const std::uint32_t debut = GetTickCount();
  std::vector<TForme*> e;
  // The selection is copied first because the loop adds shapes to the same layer while it runs.
  for (std::int32_t k = 0; k < c->count_sel(); ++k) e.push_back(c->formindex(k));
  bool fait = false;
  for (TForme* E : e) {
    if (E == nullptr) continue;
    elementlist* n = E->get_elements();
    auto* chemin = dynamic_cast<Tforme_dessin*>(E);
    if (n == nullptr || chemin == nullptr) {
      PostMessageA(hwindow, WM_COMMAND, kCmdBoiteMagique, 0);
      continue;
    }
    if (E->is_un_cercle()) {
      boite_magique_dessiner_un_triangle_inscrit_dans_un_cercle();
      continue;
    }
    bool commence = false;
    for (std::int32_t j = 0; j + 1 < n->count(); ++j) {
      const TestNode* q = n->noeud(j);
      const TestNode* r = n->noeud(j + 1);
      if (q == nullptr || r == nullptr || typeid(*r) == typeid(polyNode)) continue;
      // Nodes are stored relative to the path's origin, hence the added x and y. Nodes (0, 0) and
      // (100, 0) of a path at (10, 10) give the midpoint (60, 10).
      const std::int32_t mx = (q->x + r->x) / 2 + chemin->x, my = (q->y + r->y) / 2 + chemin->y;
      if (!commence) {
        c->Ds_Start_path(mx, my);
        commence = true;
      } else {
        c->Ds_Add_relative_ligne(mx, my, true);
      }
    }
    if (!commence) continue;
    if (E->is_fermer()) {
      // The outline takes the complement of the fill so that it stands out: a fill of 0x0000FF
      // gives 0xFFFF00.
      c->Ds_Set_stroke_color(E->brush1.lbColor ^ 0xFFFFFFu);
      c->Ds_Set_Fill_color(E->brush1.lbColor);
      // Unlike the midpoints above, this is an offset from the path's start, so it closes the
      // polygon on its first midpoint.
      c->Ds_Add_ligne(0, 0);
    } else {
      c->Ds_Set_Fill_color(E->brush1.lbColor);
    }
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
    fait = true;
  }
  if (!fait) return;
  Invalide_seulement_le_rectangle_de_la_selection(true, true);
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time("Le triangle inscrit", std::int64_t(GetTickCount() - debut),
                                                           TK_Pas_d_indication_du_temps);
  // Posted rather than called, so the selection moves on only after this command has returned.
  PostMessageA(hwindow, WM_COMMAND, kCmdSelectionnerLeSuivant, 0);
}

// Uses the first three selected elements, each of which must be a path of one node; further ones
// are ignored. The centre is the mean of the coordinates, in integer division: x values 0, 10 and
// 21 give 10.
void TDisque_window::Trouver_le_millieu_de_ces_trois_points() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() < 3) return;
  Tforme_dessin* p[3] = {un_point(c->formindex(0)), un_point(c->formindex(1)), un_point(c->formindex(2))};
  if (p[0] == nullptr || p[1] == nullptr || p[2] == nullptr) return;
  const TPoint m{(p[0]->x + p[1]->x + p[2]->x) / 3, (p[0]->y + p[1]->y + p[2]->y) / 3};
  c->Ds_Add_Plot(m.x, m.y, 0);
  c->Ds_Oublier_le_chemin();
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The point is seen before the question about its circles is asked.
  Invalidate();
  UpdateWindow(hwindow);
  if (MessageBox(hwindow, kQuestionCercles, kBoiteQuestion) == kReponseOui) {
    for (Tforme_dessin* q : p) {
      c->Ds_Start_path(q->x, q->y);
      // Each circle is centred on one of the points and passes through the centre found. For (0,
      // 0), (300, 0) and (0, 300) the centre is (100, 100), with radii of about 141, 224 and 224.
      c->Ds_Add_cercle_elem(idistance(q->x, q->y, m.x, m.y));
      c->Ds_Add_ce_chemin();
      c->Ds_Oublier_le_chemin();
    }
    Selection_changer(true, T_afficher, T_Set_dirty);
  }
  Redraw(kUndoMilieu);
}

void TDisque_window::Rejoindre_le_debut_avec_la_fin() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr || c->count_sel() != 1) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (d == nullptr) return;
  // Offset (0, 0) is the path's own start, so either kind of node brings the end back there; the
  // answer only chooses a straight or a curved segment.
  if (MessageBox(hwindow, kQuestionLigneOuSpline, kBoiteQuestion) == kReponseOui) d->elements->add_ligne(0, 0);
  else d->elements->add_spline(0, 0);
  d->calcul();
  Redraw(kUndoRejoindre);
}

void TDisque_window::Appliquer_aux_dimensions_de_la_page() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  TForme* F = c->first_selection();
  if (F == nullptr) return;
  TRect cible{0, 0, std::int32_t(rec_Taille_doc.taille_ecran.x), std::int32_t(rec_Taille_doc.taille_ecran.y)};
  // With the page frame hidden, the target is the visible client area instead of the page. Its
  // corners are in device units and must be converted before they can serve as an element's
  // rectangle.
  if (rec_Taille_doc.check_ne_pas_afficher_le_cadre) {
    RECT r{};
    GetClientRect(hwindow, &r);
    TPoint coins[2] = {{r.left, r.top}, {r.right, r.bottom}};
    my_dptolp(hwindow, coins, 2);
    cible = TRect{coins[0].x, coins[0].y, coins[1].x, coins[1].y};
  }
  if (auto* ecran = dynamic_cast<tforme_buffer*>(F)) {
    ecran->Augmenter_a_un_rectangle(cible);
  } else if (auto* image = dynamic_cast<Tforme_TBitMap*>(F)) {
    // The rectangle is replaced outright, so the picture takes the target's proportions and not
    // its own.
    image->rect = cible;
    image->calcul();
  }
  Redraw(kUndoAgrandir);
}

void TDisque_window::Supprimer_les_deformations() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  c->sup_vide();
  c->Supprimer_les_deformations();
  Redraw(kUndoDeformations);
}

void TDisque_window::Do_revolution_tour() {
  TCalque* c = Commencer_la_construction(*this, -1);
  // The revolution is done through a hook that may be unset, in which case the command does
  // nothing. Its result decides whether the Redraw with the undo id takes place.
  if (c == nullptr || faire_une_revolution == nullptr) return;
  if (faire_une_revolution(*this, *c)) Redraw(kUndoRevolution);
}

void TDisque_window::Do_Un_effet_halogene() {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  c->Halogiser();
  Redraw(kUndoRevolution);
}

void TDisque_window::Afficher_le_centre_des_segments() {
  // Held as 0 or -1, so it is tested against zero and written to the preferences as a plain
  // boolean. This is a display setting: no element is changed and no undo id is used.
  trec_pref.bool_check_afficher_le_centre_des_segments = trec_pref.bool_check_afficher_le_centre_des_segments ? 0 : -1;
  Global_ini_Write_boolean_preference(kPreferenceCentres, trec_pref.bool_check_afficher_le_centre_des_segments != 0);
  Invalide_seulement_le_rectangle_de_la_selection(true, true);
}
