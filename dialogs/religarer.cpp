/*
 * Fills the space between two selected curves with coloured quadrilaterals and, on request, with
 * keys, and runs the dialog that sets the options. A change of option leads to
 * Appliquer_ce_calcul, which reads the two outlines, drops the previous preview and builds a new
 * one. The preview consists of real elements in the layer, from index count_before up, so nothing
 * else may be added to the layer while the dialog is open. OK leaves these elements in place and
 * records an undo step; cancelling deletes them before the dialog closes.
 */
#include "dialogs/religarer.h"

#include <cmath>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Fenetre_de_placement
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // rnd
#include "foundation/utile.h"          // angle_radian
#include "framework/num_edit.h"
#include "model/calque.h"
#include "model/gradient_editor.h"  // T_define_gradian, T_previsu_linear_gradiant
#include "model/index_color.h"      // T_Col_point_couleur
#include "model/o_listtabpt.h"
#include "model/noeuds_chemin.h"
#include "model/font_ob2.h"  // ligneNode, polyNode
#include "model/o_tabpt.h"
#include "model/tforme_color.h"  // col_point_couleur_degrade
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"  // EN_CHANGE, BST_CHECKED
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

COLORREF couleur_des_touches_relier = 0;

namespace {

constexpr std::int32_t kAppliquer = 100;

double ang(T2DPOINT p, T2DPOINT q) { return angle_radian(p.x, p.y, q.x, q.y); }
double dist(T2DPOINT p, T2DPOINT q) { return std::hypot(double(q.x - p.x), double(q.y - p.y)); }
struct Pt {
  double x, y;
};
// Moves p by l along angle a, with angles measured as if y grew upward: at pi/2 and l = 10, y
// falls by 10. A negative l steps backward.
Pt plus(Pt p, double l, double a) { return Pt{p.x + l * std::cos(a), p.y - l * std::sin(a)}; }
Pt pt(T2DPOINT p) { return Pt{double(p.x), double(p.y)}; }

std::string nom_du_dialogue() { return platform::string_table_text(1960); }  // "D_RELIGARER"

}  // namespace

std::int32_t Relier_ces_points(TCalque& c, const std::vector<T2DPOINT>& A, const std::vector<T2DPOINT>& B,
                               const Toptions_relier& o) {
  // Points are paired by index and the surplus of the longer run is ignored: runs of 40 and 55
  // points give 39 bands. Returning below two pairs also keeps the divisions by n - 1 away from
  // zero.
  const std::int32_t n = std::int32_t(std::min(A.size(), B.size()));
  if (n < 2) return 0;
  std::int32_t ajoutes = 0;
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    COLORREF fond = 0xFFFFFF, trait = RGB(0, 0, 240);
    // The rainbow wins when both colourings are set. With n = 11, band 5 gets hue 180, or 150 when
    // truncated; the gradient would be read at position 500 of 1000. With neither, the band is
    // white with a blue outline.
    if (o.arc_en_ciel) {
      fond = Get_HLS_RGB(double(i) / (n - 1) * (o.tronquer ? 300 : 360), 0.5, 1);
      trait = fond;
    } else if (o.transition && col_point_couleur_degrade != nullptr) {
      std::int32_t t = 255;
      fond = col_point_couleur_degrade->in_between_color(double(rnd(1000.0 * i / (n - 1))), false, false, t);
      trait = fond;
    }
    if (o.xor_plume) trait = fond ^ 0xFFFFFF;
    c.Ds_Start_path(A[i - 1].x, A[i - 1].y);
    c.Ds_Add_relative_ligne(A[i].x, A[i].y, false);
    c.Ds_Add_relative_ligne(B[i].x, B[i].y, false);
    c.Ds_Add_relative_ligne(B[i - 1].x, B[i - 1].y, false);
    c.Ds_Close_path();
    c.Ds_Set_Fill_color(fond);
    c.Ds_Set_stroke_color(trait);
    c.Ds_Add_ce_chemin();
    ++ajoutes;
  }
  // Without pianos no key is built, whatever the other key options say. The keys have their own
  // loop so that they are added after all the bands, not between them.
  if (!o.pianos) return ajoutes;
  const double s = o.longueur, r = o.largeur;
  for (std::int32_t j = 1; j <= n - 1; ++j) {
    // Positions 3 and 7 of each group of seven stay empty: keys stand at 1, 2, 4, 5, 6, then 8, 9,
    // 11 and so on.
    const std::int32_t m = j % 7;
    if (m == 0 || m == 3) continue;
    const COLORREF fond = o.couleur_des_touches, trait = o.couleur_des_touches ^ 0x0FFFFF;
    if (o.turque) {
      const Pt MA{(A[j - 1].x + A[j].x) / 2.0, (A[j - 1].y + A[j].y) / 2.0};
      const Pt MB{(B[j - 1].x + B[j].x) / 2.0, (B[j - 1].y + B[j].y) / 2.0};
      const double tA = ang(A[j - 1], A[j]);
      // h is the whole edge length times the width factor, laid off on both sides of the middle,
      // so an edge of 10 at factor 1 gives a base 20 wide. The far side is centred on T, at
      // fraction s of the way to MB, and follows the direction of B's edge.
      const double h = dist(A[j - 1], A[j]) * r;
      const double dMB = std::hypot(MB.x - MA.x, MB.y - MA.y);
      // The direction between whole points, as between the curves' own.
      const double aMB = angle_radian_2pt(T2DPOINT{rnd(MA.x), rnd(MA.y)}, T2DPOINT{rnd(MB.x), rnd(MB.y)});
      const Pt T = plus(MA, s * dMB, aMB);
      const double tB = ang(B[j - 1], B[j]);
      const Pt p0 = plus(MA, h, tA - std::numbers::pi), p1 = plus(MA, h, tA), p2 = plus(T, h, tB), p3 = plus(T, h, tB - std::numbers::pi);
      c.Ds_Start_path(p0.x, p0.y);
      c.Ds_Add_relative_ligne(p1.x, p1.y);
      c.Ds_Add_relative_ligne(p2.x, p2.y);
      c.Ds_Add_relative_ligne(p3.x, p3.y);
      c.Ds_Add_ligne(0, 0);
    } else {
      const T2DPOINT P0 = A[j - 1], P1 = A[j], P2 = B[j];
      const double a = dist(P0, P1), beta = ang(P0, P1), cc = dist(P1, P2), delta = ang(P1, P2);
      // This key straddles the point A[j], not the middle of an edge. With a = 20, cc = 50, r = 1
      // and s = 0.6, the base reaches 10 to each side of A[j] and the key runs 30 toward B[j].
      // Stepping back by a * r, twice U, makes the far side as wide as the base.
      const double U = (a / 2) * r;
      const Pt debut = plus(pt(P1), -U, beta);
      const Pt q1 = plus(pt(P1), U, beta);
      const Pt F1 = plus(q1, cc * s, delta);
      const Pt F2 = plus(F1, -a * r, beta);
      c.Ds_Start_path(debut.x, debut.y);
      if (o.splines) c.Ds_Add_relative_spline(q1.x, q1.y);
      else c.Ds_Add_relative_ligne(q1.x, q1.y);
      if (o.pointues) {
        c.Ds_Add_relative_ligne((F1.x + F2.x) / 2, (F1.y + F2.y) / 2);
      } else if (o.splines) {
        c.Ds_Add_relative_spline(F1.x, F1.y);
        c.Ds_Add_relative_spline(F2.x, F2.y);
      } else {
        c.Ds_Add_relative_ligne(F1.x, F1.y);
        c.Ds_Add_relative_ligne(F2.x, F2.y);
      }
      if (o.splines) c.Ds_Add_Spline(0, 0);
      else c.Ds_Add_ligne(0, 0);
    }
    c.Ds_Close_path();
    c.Ds_Set_Fill_color(fond);
    c.Ds_Set_stroke_color(trait);
    c.Ds_Add_ce_chemin();
    ++ajoutes;
  }
  return ajoutes;
}

bool Courbes_a_relier(TCalque& c, std::vector<T2DPOINT>& a, std::vector<T2DPOINT>& b) {
  // The first flattened outline of a path; a path of straight lines alone
  // is painted from its nodes and keeps no outline: its nodes are its points.
  auto points = [](TForme* f, std::vector<T2DPOINT>& v) {
    auto* p = dynamic_cast<Tforme_dessin*>(f);
    if (p == nullptr) return false;
    if (p->listtabpt != nullptr) {
      auto* t = dynamic_cast<o_tabpt*>(p->listtabpt->at_tab(0));
      if (t != nullptr) {
        if (t->nw != 0 || t->Npt < 1 || t->tab == nullptr) return false;
        v.assign(t->tab, t->tab + t->Npt);
        return true;
      }
    }
    v.clear();
    for (std::int32_t k = 0; k < p->elements->count(); ++k) {
      const TestNode* n = p->elements->noeud(k);
      // polyNode entries are passed over before the type test, so they do not disqualify the path.
      // Node 0 only gives the starting point, so its type is not checked; later nodes must be
      // straight lines.
      if (n == nullptr || dynamic_cast<const polyNode*>(n) != nullptr) continue;
      if (k > 0 && dynamic_cast<const ligneNode*>(n) == nullptr) return false;
      v.push_back(T2DPOINT{p->x + n->x, p->y + n->y});
    }
    return !v.empty();
  };
  if (c.count_sel() < 2) return false;
  std::vector<T2DPOINT> dernier, premier;
  if (!points(c.last_selection(), dernier) || !points(c.first_selection(), premier)) return false;
  // With equal sizes the last selected element becomes a. A refusal above leaves the caller's
  // vectors untouched.
  const bool premier_plus_court = premier.size() < dernier.size();
  a = premier_plus_court ? premier : dernier;
  b = premier_plus_court ? dernier : premier;
  return true;
}

TReligarerDialog::TReligarerDialog(TWinbase* owner, TCalque* calque)
    : TDialog(owner, nom_du_dialogue().c_str(), 0), ma_collection_plan(calque) {
  Define_gradian = new T_define_gradian(this, 310, 6035);
  Preview = new T_previsu_linear_gradiant(this, 399, 6374);
  int_longeur_des_touches = new TNumEdit_plus_moins(this, 1007, 3, 0, 100, 0);
  int_largeur_des_touches = new TNumEdit_plus_moins(this, 1009, 3, 1, 333, 0);
  color_des_touches = new Tcolor_relier_button(this, 1008, 0);
  count_before = calque != nullptr ? calque->count() : 0;
}

bool TReligarerDialog::coche(std::int32_t id) const { return IsDlgButtonChecked(hwindow, id) == BST_CHECKED; }

Toptions_relier TReligarerDialog::Options() const {
  Toptions_relier o;
  o.transition = coche(1000);
  o.arc_en_ciel = coche(1001);
  o.tronquer = coche(1003);
  o.xor_plume = coche(1002);
  o.pianos = coche(1004);
  o.turque = coche(1005);
  o.pointues = coche(1010);
  o.splines = coche(1011);
  o.longueur = int_longeur_des_touches->Get_num_value() / 100.0;
  o.largeur = int_largeur_des_touches->Get_num_value() / 100.0;
  o.couleur_des_touches = couleur_des_touches_relier;
  return o;
}

void TReligarerDialog::Setupwindow() {
  TDialog::Setupwindow();
  CheckDlgButton(hwindow, 1000, BST_CHECKED);
  int_longeur_des_touches->Set_num_value(60, false, 0);
  int_largeur_des_touches->Set_num_value(100, false, 0);
  // Notifications are switched on after the starting values are in, and pret is raised last, so
  // that filling the edits does not start a build halfway through set-up. Of the two commands, the
  // first only refreshes the enabled controls and the second also builds the first preview.
  int_longeur_des_touches->Enable_Previent_ton_Parent(true);
  int_largeur_des_touches->Enable_Previent_ton_Parent(true);
  pret = true;
  Post_Commande(0, 0);
  Post_Commande(kAppliquer, 0);
}

void TReligarerDialog::Retirer_l_apercu() {
  TCalque* c = ma_collection_plan;
  if (c == nullptr) return;
  // Goes from the end down because a removal shifts the indices above it.
  for (std::int32_t i = c->count() - 1; i >= count_before; --i) c->atfree(i);
}

void TReligarerDialog::Appliquer_ce_calcul() {
  TCalque* c = ma_collection_plan;
  if (c == nullptr || hwindow == nullptr) return;
  std::vector<T2DPOINT> a, b;
  if (Courbes_a_relier(*c, a, b)) {
    // The old preview goes only once two usable curves are found, and before the new build, or
    // successive builds would pile up. a and b are copies, so freeing elements does not affect
    // them.
    Retirer_l_apercu();
    Relier_ces_points(*c, a, b, Options());
  }
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
}

void TReligarerDialog::WMnum_edit_change(TMessage&) {
  if (pret && hwindow != nullptr) Appliquer_ce_calcul();
}
void TReligarerDialog::WMSet_Painture_Control(TMessage& msg) {
  couleur_des_touches_relier = COLORREF(msg.LParam);
  if (color_des_touches->hwindow != nullptr) InvalidateRect(color_des_touches->hwindow, nullptr, FALSE);
  Appliquer_ce_calcul();
}
void TReligarerDialog::wmtell_parent_slider_move(TMessage&) {
  if (Preview->hwindow != nullptr) InvalidateRect(Preview->hwindow, nullptr, FALSE);
  Appliquer_ce_calcul();
}

void TReligarerDialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == 0 && id == IDCANCEL) {
    Retirer_l_apercu();
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
  }
  // Check box 1006 selects what was built. It has to be read before the base handler, which may
  // close the dialog; the null test on hwindow below covers that case.
  if (code == 0 && id == IDOK && coche(1006) && ma_collection_plan != nullptr) {
    for (std::int32_t i = count_before; i < ma_collection_plan->count(); ++i) ma_collection_plan->Ajoute_un_index(i);
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
  }
  TDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  if (code == EN_CHANGE && (id == 1007 || id == 1009)) {
    if (pret) Appliquer_ce_calcul();
  } else if (code == 0) {
    if (id == 1012 && col_point_couleur_degrade != nullptr) {
      T_Col_point_couleur& l = *col_point_couleur_degrade;
      // Spreads the inner stops evenly and leaves the two end stops alone: five stops give 250,
      // 500 and 750. With fewer than three the loop does not run, so n - 1 is not a zero divisor.
      const std::int32_t n = l.Count();
      for (std::int32_t k = 1; k <= n - 2; ++k)
        if (T_index_color* s = l.stop(k)) s->pos = rnd(1000.0 * k / (n - 1));
      for (TWinbase* v : {static_cast<TWinbase*>(Define_gradian), static_cast<TWinbase*>(Preview)})
        if (v->hwindow != nullptr) InvalidateRect(v->hwindow, nullptr, FALSE);
      Appliquer_ce_calcul();
    } else if (id == kAppliquer || id == 1000 || id == 1001 || id == 1002 || id == 1003 || id == 1004 ||
               id == 1005 || id == 1010 || id == 1011) {
      Appliquer_ce_calcul();
    }
  }
  // Enabling.
  const bool transition = coche(1000), pianos = coche(1004), turque = coche(1005), pointues = coche(1010);
  for (std::int32_t v : {801, 310, 399, 1012}) ShowWindow(GetDlgItem(hwindow, v), transition ? SW_SHOW : SW_HIDE);
  Enable_win_item(1003, coche(1001));
  // 1005 rules out 1010 and 1011, and 1010 rules out 1011. Relier_ces_points keeps the same
  // priority: it tests turque first, then pointues before the far spline corners.
  Enable_win_item(1005, pianos);
  Enable_win_item(1010, pianos && !turque);
  Enable_win_item(1011, pianos && !turque && !pointues);
  const bool touches = pianos || turque;
  for (std::int32_t v : {1007, 1009, 10, 11, 12, 13}) Enable_win_item(v, touches);
  for (TNumEdit_plus_moins* e : {int_longeur_des_touches, int_largeur_des_touches})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, touches ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(hwindow, 1008), touches ? SW_SHOW : SW_HIDE);
}

std::int32_t Relier_deux_courbes(TWinbase* fenetre, TCalque* calque) {
  TReligarerDialog d(fenetre, calque);
  if (d.Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr) != IDOK) return 2;
  // What "Fermer" keeps can be taken back.
  if (calque != nullptr && calque->count() > d.count_before) Enregistrer_le_placement("Relier deux courbes");
  return 1;
}
