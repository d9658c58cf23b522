/*
 * Builds two families of shapes from a path's origin and second node: a fan of rays, set up in a
 * dialog, and concentric circles, chosen by count. The fan dialog has no separate drawing for its
 * preview: it puts real paths into the layer, and each change takes the previous ones out through
 * ajouts before building again. OK thus keeps what is already there, while Cancel must remove it.
 * The undo step is recorded by the menu functions, once the shapes are in place.
 */
#include "dialogs/do_rayon.h"

#include <cmath>
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"  // rnd
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/utile.h"          // angle_radian
#include "framework/message_box.h"
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/gradient_editor.h"     // T_define_gradian, T_previsu_linear_gradiant
#include "model/noeuds_chemin.h"       // TestNode, splineNode, cercleNode
#include "model/tforme_color.h"        // col_point_couleur_degrade
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"     // EN_CHANGE
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/cadre_de_construction.h"  // kReponseOui
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

constexpr std::int32_t kUndoArc = 1922;          // "Un arc de cercle"
constexpr std::int32_t kUndoConcentrique = 1560; // "Cercle concentrique"
constexpr std::int32_t kQuestionArcEnCiel = 8382;
constexpr std::uint16_t kOuiNonQuestion = MB_YESNO | MB_ICONQUESTION;

std::int32_t arrondi(double v) { return rnd(v); }

// Null when the path has fewer than two nodes or when the second is of another kind; the callers
// below then build nothing.
TestNode* second_noeud(Tforme_dessin& p) {
  return p.elements->count() > 1 ? dynamic_cast<TestNode*>(p.elements->at(1)) : nullptr;
}

}  // namespace

std::int32_t Construire_l_eventail(TCalque& c, Tforme_dessin& chemin, const TEventail& e) {
  TestNode* n = second_noeud(chemin);
  // Also protects the divisions by e.segments in the loop.
  if (n == nullptr || e.segments <= 0) return 0;
  const double L0 = std::hypot(double(n->x), double(n->y));
  // The swing q of the wavy rays comes from the starting length, so it stays the same when the
  // increment lengthens the rays.
  const double t0 = angle_radian(0, 0, n->x, n->y), q = L0 / 4;
  const std::int32_t W = _10mm_to_log_pouce(e.epaisseur);
  const bool cercle = dynamic_cast<cercleNode*>(n) != nullptr, spline = dynamic_cast<splineNode*>(n) != nullptr;
  double L = L0;
  std::int32_t ajoutes = 0;
  // Both ends are included: 100 segments over 90 degrees give 101 rays, 0.9 degrees apart.
  for (std::int32_t h = 0; h <= e.segments; ++h) {
    c.Ds_Start_path(chemin.x, chemin.y);
    // The angle falls as h grows and y is drawn as -L * sin(o), so with y growing downward the fan
    // turns clockwise.
    const double o = t0 - double(h) / e.segments * e.angle * std::numbers::pi / 180;
    if (e.sinusoidale) {
      // The two inner points sit at one and two thirds of the ray, each pushed aside by q, at +60
      // then -60 degrees from its direction, which bends the ray into an S. For L = 1200, q = 300
      // and o = 0 they are about (550, -260) and (950, 260), and the ray ends at (1200, 0). This
      // form takes precedence over the kind of the second node.
      c.Ds_Add_Spline(L * std::cos(o) / 3 + q * std::cos(o + std::numbers::pi / 3), -L * std::sin(o) / 3 - q * std::sin(o + std::numbers::pi / 3));
      c.Ds_Add_Spline(2 * L * std::cos(o) / 3 + q * std::cos(o - std::numbers::pi / 3),
                      -2 * L * std::sin(o) / 3 - q * std::sin(o - std::numbers::pi / 3));
      c.Ds_Add_Spline(L * std::cos(o), -L * std::sin(o));
    } else if (cercle) {
      // A circle has no direction to turn, so the angle acts on its radius instead: at 60 degrees
      // it is half of L.
      c.Ds_Add_cercle_elem(arrondi(L * std::cos(o)));
    } else if (spline) {
      c.Ds_Add_Spline(L * std::cos(o), -L * std::sin(o));
    } else {
      c.Ds_Add_ligne(L * std::cos(o), -L * std::sin(o));
    }
    c.Ds_Set_Stroke(W);
    std::int32_t transparence = 0;
    const std::uint32_t couleur =
        col_point_couleur_degrade != nullptr
            ? col_point_couleur_degrade->in_between_color(double(h * 1000 / e.segments), e.par_teinte, false, transparence)
            : 0;
    c.Ds_Set_stroke_color(couleur);
    c.Ds_Add_ce_chemin();
    ++ajoutes;
    // Added after the ray is stored, so ray 0 keeps the path's own length and ray h is h
    // increments longer: with 10, ray 100 gains 1000.
    L += e.increment;
  }
  return ajoutes;
}

TDial_do_rayon::TDial_do_rayon(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, "DO_RAYON", 0), ma_col_plan(calque), ajouts(calque) {
  int_angle_de_variation = new TNumEdit_plus_moins(this, 1000, 3, 0, 720, 0);
  int_epaisseur_des_filets = new TNumEdit_plus_moins(this, 1001, 3, 0, 999, 0);
  int_le_nombre_de_segment = new TNumEdit_plus_moins(this, 1004, 4, 1, 1000, 0);
  int_increment_de_distance = new TNumEdit_plus_moins(this, 1005, 3, -100, 100, 0);
  Define_gradian = new T_define_gradian(this, 1002, 0);
  Preview = new T_previsu_linear_gradiant(this, 1003, 0);
  check_variation_sinusoidale = new Tcheckbox(this, 1006, 0);
  check_Supprimer_la_ligne_de_construction = new Tcheckbox(this, 1007, 0);
  check_Transition_de_la_couleur_par_teinte = new Tcheckbox(this, 1008, 0);
  count_before = ajouts.Marquer();
}

void TDial_do_rayon::Setupwindow() {
  ThelpDialog::Setupwindow();
  const TEventail e;
  int_angle_de_variation->Set_num_value(e.angle, false, 0);
  int_epaisseur_des_filets->Set_num_value(e.epaisseur, false, 0);
  int_le_nombre_de_segment->Set_num_value(e.segments, false, 0);
  int_increment_de_distance->Set_num_value(e.increment, false, 0);
  // Notification is switched on only after the four values are set, and pret_ holds back
  // rebuilding until then. The single call at the end draws the first fan from a complete set of
  // values.
  for (TNumEdit_plus_moins* n : {int_angle_de_variation, int_epaisseur_des_filets, int_le_nombre_de_segment,
                                 int_increment_de_distance})
    n->Enable_Previent_ton_Parent(true);
  pret_ = true;
  Appliquer_le_calcul();
}

void TDial_do_rayon::Appliquer_le_calcul() {
  if (ma_col_plan == nullptr) return;
  // Must come before the new fan is built, or successive settings would pile up in the layer.
  ajouts.Retirer();
  auto* chemin = dynamic_cast<Tforme_dessin*>(ma_col_plan->last_selection());
  if (chemin == nullptr) return;
  TEventail e;
  e.angle = int_angle_de_variation->Get_num_value();
  e.epaisseur = int_epaisseur_des_filets->Get_num_value();
  e.segments = int_le_nombre_de_segment->Get_num_value();
  e.increment = int_increment_de_distance->Get_num_value();
  e.sinusoidale = check_variation_sinusoidale->GetCheck();
  e.par_teinte = check_Transition_de_la_couleur_par_teinte->GetCheck();
  // The mark is taken just before building, so that Noter_depuis records the new rays alone and
  // the next Retirer finds them.
  const std::int32_t avant = ajouts.Marquer();
  Construire_l_eventail(*ma_col_plan, *chemin, e);
  ajouts.Noter_depuis(avant);
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
}

void TDial_do_rayon::WMnum_edit_change(TMessage&) {
  if (pret_) Appliquer_le_calcul();
}

// Moving a colour stop changes the gradient strip and the colours of the rays, so both are
// refreshed.
void TDial_do_rayon::wmtell_parent_slider_move(TMessage&) {
  if (Preview->hwindow != nullptr) InvalidateRect(Preview->hwindow, nullptr, FALSE);
  Appliquer_le_calcul();
}

void TDial_do_rayon::WMCOMMAND(TMessage& msg) {
  // Edit changes end here and are not passed to the base class; before pret_ is set they have no
  // effect.
  if (HIWORD(msg.WParam) == EN_CHANGE) {
    if (pret_) Appliquer_le_calcul();
    return;
  }
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // Cancel and OK are handled ahead of the base class, which may close the window; the test of
  // hwindow after the call covers that case.
  if (id == IDCANCEL) {
    ajouts.Retirer();
    if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  }
  if (id == IDOK && check_Supprimer_la_ligne_de_construction->GetCheck() && ma_col_plan != nullptr) {
    // The construction line: the selected path the fan started from.
    TForme* ligne = ma_col_plan->last_selection();
    // The selection is emptied before atfree destroys the shape, so that it does not keep
    // referring to a deleted object. The pointer was fetched beforehand, since it can no longer be
    // found through the selection.
    ma_col_plan->vide_selection();
    const std::int32_t i = ligne != nullptr ? ma_col_plan->IndexOf(ligne) : -1;
    if (i >= 0) ma_col_plan->atfree(i);
  }
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  // Box 1007 is absent because it changes nothing until OK.
  if (id == 1006 || id == 1008 || id == 2000) Appliquer_le_calcul();
  if (Preview->hwindow != nullptr) {
    Preview->check_hls = check_Transition_de_la_couleur_par_teinte->GetCheck();
    InvalidateRect(Preview->hwindow, nullptr, FALSE);
  }
}

std::int32_t Construire_les_cercles_concentriques(TCalque& c, Tforme_dessin& chemin, std::int32_t nombre,
                                                 bool couleurs) {
  TestNode* n = second_noeud(chemin);
  if (n == nullptr || nombre <= 0) return 0;
  const double R = std::hypot(double(n->x), double(n->y));
  std::int32_t ajoutes = 0;
  // Runs from the largest circle to the smallest and leaves out k = nombre, which would repeat the
  // full radius. With R = 1000 and 4 parts the radii are 750, 500 and 250, so three circles are
  // added; 1 part adds none.
  for (std::int32_t k = nombre - 1; k >= 1; --k) {
    c.Ds_Start_path(chemin.x, chemin.y);
    c.Ds_Add_cercle_elem(double(arrondi(k * R / nombre)));
    if (couleurs) {
      // Hues are spread by rank over the colour wheel: 270, 180 and 90 degrees for 4 parts.
      const COLORREF couleur = Get_HLS_RGB(360.0 * k / nombre, 0.5, 1);
      c.Ds_Set_Fill_color(couleur);
      c.Ds_Set_Fill_color(couleur ^ RGB(255, 255, 255));
      c.Ds_Close_path();
    }
    c.Ds_Add_ce_chemin();
    ++ajoutes;
  }
  return ajoutes;
}

void Ck_ajouter_des_cercles_concentric(TDisque_window& w, std::int32_t nombre) {
  TCalque* c = Services_de(w).calque_actif();
  if (c == nullptr || c->count_sel() != 1) return;
  auto* chemin = dynamic_cast<Tforme_dessin*>(c->first_selection());
  if (chemin == nullptr) return;
  // Zero only offers the choice. The menu is tracked without asking for a return value, so the
  // picked entry reaches the window as an ordinary command, 12600 + k, after this call has done
  // its part.
  if (nombre == 0) {
    HMENU m = CreatePopupMenu();
    for (std::int32_t k = 2; k <= 20; ++k)
      wutil::Appendmenu(m, MF_STRING, UINT_PTR(12600 + k), (std::to_string(k) + " Intermédiaires").c_str());
    POINT p{0, 0};
    GetCursorPos(&p);
    TrackPopupMenu(m, 0, p.x, p.y + 32, 0, Services_de(w).Poignee(), nullptr);
    DestroyMenu(m);
    return;
  }
  const bool couleurs = MessageBox(Services_de(w).Poignee(), kQuestionArcEnCiel, kOuiNonQuestion) == kReponseOui;
  // Without a second node there is no radius: nothing drawn, no step.
  if (second_noeud(*chemin) == nullptr) return;
  Construire_les_cercles_concentriques(*c, *chemin, nombre, couleurs);
  Services_de(w).Invalidate();
  if (Services_de(w).Poignee() != nullptr) {
    // Paints at once the area just invalidated, whereas the posted selection message is handled
    // later by the message loop.
    UpdateWindow(Services_de(w).Poignee());
    PostMessageA(Services_de(w).Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
  if (Services_de(w).wmsg.col_dessin != nullptr) Services_de(w).wmsg.col_dessin->Annul_Action(kUndoConcentrique, TK_Afficher_le_temps);
}

void Menu_ajouter_un_arc_de_cercle(TDisque_window& w) {
  TCalque* c = Services_de(w).calque_actif();
  if (c == nullptr) return;
  TDial_do_rayon d(Services_de(w).Objet_fenetre(), c);
  // A cancelled dialog leaves the drawing as it was, and unmodified.
  if (d.Execdialog(Services_de(w).Poignee()) != IDOK) return;
  // Nothing is built here: the rays already stand in the layer when the dialog closes with OK.
  Services_de(w).Redraw(kUndoArc);
  Services_de(w).Selection_changer(true, T_afficher, T_Set_dirty);
}

void Inscrire_les_eventails() {
  auto& t = Commandes_installees();
  // The test keeps a second call from adding the command twice; the assignment below can be
  // repeated without effect.
  if (Commande_installee(9490) == nullptr)
    t.push_back({9490, 9490, [](TDisque_window& w, std::int32_t) { Menu_ajouter_un_arc_de_cercle(w); }});
  cercles_concentriques_installes = Ck_ajouter_des_cercles_concentric;
}
