// The projections given to the selected elements, the spiral staircase
// between two segments, the spiral of coloured cells and the moiré of rays
// from the page's centre.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"       // Get_HLS_RGB
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // angle_degree_2pt
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/deformation_list.h"  // metadeform
#include "model/font_ob2.h"          // elementlist
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"  // ppr.Rec_escalier, ppr.Rec_Param_Spirale
#include "view/cadre_de_construction.h"
#include "view/disque_window.h"
#include "view/figures_inserees.h"

// Handles the projection commands and three constructions drawn from code: a staircase, a spiral
// and a fan of rays. The dialogs are reached through the callbacks held in this global; one that
// is not set makes its command return without drawing, and an answer of 1 is what lets the change
// go on to an undo step. Settings chosen in the staircase and spiral dialogs come back through
// ppr, which is read after the dialog closes. New elements go into the active layer, and the undo
// step comes once the layer is complete.
Tdialogues_des_projections dialogues_des_projections;

namespace {

constexpr std::int32_t kAideProjection = 1400;
constexpr std::int32_t kAideSinus = 310;
constexpr std::int32_t kAideEscalier = 1115;
constexpr std::int32_t kUndoDeformation = 1365;  // "La déformation"
constexpr std::int32_t kUndoSinusoide = 1322;    // "La sinusoïde"
constexpr std::int32_t kUndoEscalier = 1415;     // "Le dessin de l'escalier"
constexpr std::int32_t kUndoSpirale = 1382;      // "La spirale"
constexpr std::int32_t kDeuxSegments = 8325;     // "Sélectionner deux segments de droite."


// The deformation code of a projection command; 0 for the others.
std::int32_t code_de_projection(std::int32_t id) {
  // The codes do not follow the order of the commands (603 gives 654, 607 gives 651), so no offset
  // can replace the table. 606, 614 and 619 are absent because Set_deformation deals with them
  // before it looks here.
  switch (id) {
    case 601: return 649;
    case 602: return 650;
    case 603: return 654;
    case 604: return 655;
    case 605: return 656;
    case 607: return 651;
    case 608: return 653;
    case 609: return 652;
    case 610: return 658;
    case 611: return 659;
    case 612: return 645;
    case 613: return 668;
    case 9015: return 866;
    case 9016: return 867;
    case 9017: return 868;
    case 9018: return 869;
    default: return 0;
  }
}

}  // namespace

void TDisque_window::Set_deformation(std::int32_t id) {
  if (is_aide_context(std::uint16_t(id == 614 ? kAideSinus : kAideProjection))) return;
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr) return;
  if (id == 614) {
    TCalque* c = calque_actif();
    TForme* f = c != nullptr ? c->last_selection() : nullptr;
    if (f == nullptr || !dialogues_des_projections.sinus) return;
    // The name is read before the dialog runs so that the other callback can put it back when the
    // answer is not 1.
    const std::string nom = dialogues_des_projections.nom_de_l_image ? dialogues_des_projections.nom_de_l_image(f) : "";
    const TRect r = f->rect;
    if (dialogues_des_projections.sinus(this, r, f) == 1) {
      Redraw(kUndoSinusoide);
      Invalidate();
      Selection_changer(true, T_afficher, T_Set_dirty);
    } else if (dialogues_des_projections.rendre_le_nom_de_l_image) {
      dialogues_des_projections.rendre_le_nom_de_l_image(f, nom);
    }
    return;
  }
  if (id == 606) {
    if (!dialogues_des_projections.circulaire) return;
    const std::int32_t r = dialogues_des_projections.circulaire(this, plan);
    // The repaint comes before the answer is tested, so the page is redrawn after a cancelled
    // dialog too.
    Invalidate();
    if (r == 1) {
      // The adjustable disc changed the selection: one step, so that Undo
      // takes it away rather than the step before it.
      Redraw(kUndoDeformation);
      Selection_changer(true, T_afficher, T_Set_dirty);
    }
    return;
  }
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  if (id == 619) {
    for (std::int32_t k = 0; k < c->count_sel(); ++k) {
      TForme* f = c->formindex(k);
      if (f == nullptr) continue;
      // Emptying the list is not enough: calcul has to follow so that the shape is worked out
      // again without its deformations.
      f->deforme->DeleteAll();
      f->calcul();
    }
    Redraw(kUndoSinusoide);
    return;
  }
  const std::int32_t code = code_de_projection(id);
  // An unknown command stops here, before the layer is touched and before an undo step is
  // recorded.
  if (code == 0) return;
  c->Set_deformation(code);
  Redraw(kUndoDeformation);
}

void TDisque_window::Menu_projection_Escalier() {
  TCalque* c = Commencer_la_construction(*this, kAideEscalier);
  if (c == nullptr) return;
  auto* L = dynamic_cast<Tforme_dessin*>(c->last_selection());
  auto* F = dynamic_cast<Tforme_dessin*>(c->first_selection());
  // With a single element selected, first and last are the same object, so L == F is what refuses
  // a selection of one line.
  if (L == nullptr || F == nullptr || L == F || !L->is_une_ligne() || !F->is_une_ligne()) {
    MessageBox(hwindow, kDeuxSegments, kBoiteErreur);
    return;
  }
  if (!dialogues_des_projections.escalier) return;
  const TestNode* l1 = L->elements->noeud(1);
  const TestNode* f1 = F->elements->noeud(1);
  // Each direction is taken from the origin to node 1. The absolute value makes the order of
  // selection irrelevant: directions of 30 and 75 degrees give 45 either way.
  const double angle = std::fabs(angle_degree_2pt(TPoint{0, 0}, TPoint{l1->x, l1->y}) -
                                 angle_degree_2pt(TPoint{0, 0}, TPoint{f1->x, f1->y}));
  std::uint32_t contour = 0, fond = 0xFFFFFF;
  if (dialogues_des_projections.escalier(this, angle, contour, fond) != 1) return;
  const T_rec_escalier& r = ppr.Rec_escalier;
  // Rounded sectors win when both sector switches are set; with neither, the steps are simple
  // segments.
  const type_de_marche marche = r.bool_des_secteur_arrondis   ? TDM_secteur_arrondi
                                : r.bool_un_secteur_marche    ? TDM_secteur
                                                              : TDM_simple_segment;
  c->Escalier_Colimacon(hwindow, L, r.bool_supprimer_ligne_construction != 0, r.bool_escalier_a_bord_droit != 0,
                        r.bool_variation_remplissage_marche != 0, r.bool_egal_contour_remplissage != 0,
                        r.bool_cercle_construction != 0, marche, r.Nombre_marche.Position, F, contour, fond,
                        wmsg.col_dessin);
  Redraw(kUndoEscalier);
}

void TDisque_window::Menu_projection_Spirale() {
  if (!dialogues_des_projections.spirale || dialogues_des_projections.spirale(this) != 1) return;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const T_Param_Spirale& p = ppr.Rec_Param_Spirale;
  // One turn more than asked is traced, because a cell lies between two neighbouring turns. For 1
  // the loop makes 73 points and 36 cells; for 0 it makes 37 points and no cell.
  const std::int32_t tours = p.nb_circonvolution + 1;
  std::vector<TPoint> points;
  double r = 100;
  for (std::int32_t t = 0; t < tours; ++t) {
    // The last turn takes one extra point, the one that closes its final cell.
    const std::int32_t dernier = t == tours - 1 ? 36 : 35;
    for (std::int32_t j = 0; j <= dernier; ++j) {
      const double a = j / 36.0 * 2 * std::numbers::pi;
      points.push_back({rnd(r * std::cos(a) + 3000), rnd(3000 - r * std::sin(a))});
      // The radius grows by 10 at each point, hence by 360 in a turn: point 0 is at (3100, 3000)
      // and point 36, at the same angle, at (3460, 3000).
      r += 10;
    }
  }
  const std::int32_t premier = c->count();
  const std::int32_t n = std::int32_t(points.size());
  // Cell k starts at point k - 36 on the inner turn, then goes to k and k + 1 on the outer one
  // and, if asked, to k - 35. Reading k + 1 is why k stops at n - 2.
  for (std::int32_t k = 36; k <= n - 2; ++k) {
    const TPoint o = points[std::size_t(k - 36)];
    auto* d = new Tforme_dessin(o.x, o.y);
    // Node coordinates are offsets from the element's own origin, so o is subtracted from the page
    // position.
    auto vers = [&](std::int32_t i) { d->elements->add_ligne(points[std::size_t(i)].x - o.x, points[std::size_t(i)].y - o.y); };
    vers(k);
    vers(k + 1);
    if (p.check_Segment_rectangle != 0) vers(k - 35);
    d->Add_poly();
    // Ten degrees of hue for each cell: k = 45 gives 90, the same as the cells at that angle on
    // the other turns. The inverse border below adds 18 cells, half the circle, and gives 270.
    if (p.check_Segment_colorer != 0) d->brush1.lbColor = Get_HLS_RGB((k % 36) * 10.0, 0.5, 1.0);
    if (p.check_couleur_du_profil != 0)
      d->couleur_pinceau = d->brush1.lbColor;
    else if (p.check_Couleur_bordure_inverse != 0)
      d->couleur_pinceau = Get_HLS_RGB(((k + 18) % 36) * 10.0, 0.5, 1.0);
    d->calcul();
    c->metalist::insert(d);
  }
  c->vide_selection();
  // The count taken before the loop marks the first new cell, so the selection holds the spiral
  // alone.
  for (std::int32_t k = premier; k < c->count(); ++k) c->addindex(k);
  c->cherche_le_cadre();
  Redraw(kUndoSpirale);
}

void TDisque_window::Ajouter_une_moire() {
  TCalque* c = calque_actif();
  if (c == nullptr) {
    bip();
    return;
  }
  const std::int32_t cx = largeur_page() / 2, cy = hauteur_page() / 2;
  for (std::int32_t i = 0; i <= 360; ++i) {
    // The divisor must stay a floating one; an integer division would give 0 for all rays but the
    // last.
    const double a = i / 360.0 * 2 * std::numbers::pi;
    c->Ds_Start_path(cx, cy);
    // The end is given relative to the centre, at 80 % of the half page in each direction, so the
    // tips follow an ellipse on a page that is not square.
    c->Ds_Add_ligne(rnd(std::cos(a) * cx * 0.8), rnd(std::sin(a) * cy * 0.8));
    c->Ds_Add_ce_chemin();
  }
  Invalidate();
  Enregistrer_un_pas_nomme(*this, "Ajouter une moire");
}
