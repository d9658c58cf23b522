/*
 * Computes offset outlines of the selected paths and previews them in the layer while a modal
 * dialog is open. Changes to the controls lead to Appliquer, most of them through a posted
 * command; it deletes the previous preview and inserts a new one. The element count taken in the
 * constructor marks where the preview begins, so Retirer_l_apercu relies on the preview staying at
 * the end of the layer. Cancel deletes it. OK leaves it in place and records an undo step if the
 * latest run gave an outline.
 */
#include "dialogs/evasion.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Enregistrer_le_placement
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/utile.h"          // angle_radian
#include "framework/num_edit.h"
#include "framework/status_line.h"     // Show_a_message_court
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist, polyNode
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/win/controls.h"  // EN_CHANGE, SB_
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {

constexpr std::int32_t kUndo = 1834;  // "Evasion des elements"
constexpr std::int32_t kAppliquer = 1004;

std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

bool est_poly(const TestNode* n) { return n != nullptr && dynamic_cast<const polyNode*>(n) != nullptr; }

std::string nom_du_dialogue() {
  char t[101] = {0};
  LoadStringA(nullptr, 1835, t, 100);  // "D_EVASION"
  return t;
}

}  // namespace

// Finds the two neighbours A and B of each node V, halves the angle between them and moves a copy
// of V by d along that line. A refusal comes before FreeAll and so leaves `resultat` untouched.
bool Evasion_d_une_forme(const Tforme_dessin& source, Tforme_dessin& resultat, std::int32_t mode, double d) {
  const elementlist& e = *source.elements;
  const std::int32_t n = e.count();
  std::vector<std::int32_t> polys;  // the indices of the closing nodes
  for (std::int32_t k = 0; k < n; ++k)
    if (est_poly(e.noeud(k))) polys.push_back(k);
  if (polys.empty() || polys.front() < 1) return false;  // nothing to turn around
  const std::int32_t P = std::int32_t(polys.size());
  resultat.elements->FreeAll();
  bool produit = false;
  std::int32_t passes = 0, dernier_poly = -1;
  auto sur = [](const TestNode* a, const TestNode* b) { return a->x == b->x && a->y == b->y; };
  // The node before the closing node `j`, or the one before it when it lies on V.
  auto avant_la_fermeture = [&](std::int32_t j, const TestNode* V) -> const TestNode* {
    // When a contour repeats its first node before closing, that copy lies on V and gives no
    // direction, so the node before it is taken.
    const TestNode* a = e.noeud(j - 1);
    if (a != nullptr && sur(a, V) && j - 2 >= 0) a = e.noeud(j - 2);
    return a;
  };
  // Stopping at n - 2 keeps noeud(i + 1) in range throughout the body.
  for (std::int32_t i = 0; i <= n - 2; ++i) {
    const TestNode* V = e.noeud(i);
    if (V == nullptr) continue;
    if (est_poly(V)) {
      // `passes` counts the closing nodes already met, so polys[passes] is the one that ends the
      // contour now being walked.
      ++passes;
      dernier_poly = i;
      continue;
    }
    const TestNode* A = nullptr;
    const TestNode* B = nullptr;
    bool echange = false;
    // The contour's first node. A contour may come back to it before its
    // closing node (the last node repeats the first) or close straight from
    // its last corner, as the rectangle tool writes it.
    const TestNode* debut = e.noeud(dernier_poly >= 0 ? dernier_poly + 1 : 0);
    const bool ferme_depuis_un_coin = est_poly(e.noeud(i + 1)) && debut != nullptr && debut != V && !sur(V, debut);
    if (i == 0) {
      B = e.noeud(1);
      A = avant_la_fermeture(polys.front(), V);
    } else if (ferme_depuis_un_coin) {
      // Its neighbours are the corner before it and the first node, which
      // the closing node goes back to.
      A = e.noeud(i - 1);
      B = debut;
    } else if (i == n - 2 && P == 1) {
      // V repeats the first node here and its neighbours are taken in swapped order; the extra
      // half turn makes up for it. With directions 0 and pi/2 the first node gets pi/4; swapped,
      // pi/2 and 2 pi give 5 pi/4, plus pi is pi/4 again, so both copies land together.
      B = e.noeud(i - 1);
      A = e.noeud(1);
      echange = true;
    } else if (est_poly(e.noeud(i + 1)) && P != 1) {
      B = e.noeud(i - 1);
      A = e.noeud(dernier_poly >= 0 ? dernier_poly + 2 : 1);
      echange = true;
    } else if (est_poly(e.noeud(i - 1))) {
      B = e.noeud(i + 1);
      // Past the last closing node there is no contour end to look back from: A stays null and the
      // node is skipped.
      if (passes < P) A = avant_la_fermeture(polys[std::size_t(passes)], V);
    } else {
      A = e.noeud(i - 1);
      B = e.noeud(i + 1);
    }
    if (A == nullptr || B == nullptr) continue;
    const double alpha = angle_radian(V->x, V->y, A->x, A->y);
    double beta = angle_radian(V->x, V->y, B->x, B->y);
    // Keeps the half angle on the side that runs from A up to B: alpha = 3 pi/2 and beta = 0 give
    // 7 pi/4, where without the added turn they would give 3 pi/4, the opposite way.
    if (beta < alpha) beta += 2 * std::numbers::pi;
    double gamma = (alpha + beta) / 2;
    if (echange) gamma += std::numbers::pi;
    const double g = (mode == 0 || mode == 2) ? gamma + std::numbers::pi : gamma;
    auto* copie = static_cast<TestNode*>(const_cast<TestNode*>(V)->Clone());
    if (copie == nullptr) continue;
    // With g = 5 pi/4 and d = 100, x changes by -71 and y by +71, since the sine is subtracted.
    copie->x = V->x + arrondi(d * std::cos(g));
    copie->y = V->y - arrondi(d * std::sin(g));
    resultat.elements->insert(copie);
    produit = true;
    // The loop skips closing nodes, so each contour is closed here, right after the copy of its
    // last node.
    if (est_poly(e.noeud(i + 1))) resultat.Add_poly();
  }
  return produit;
}

Tevasion_des_elements::Tevasion_des_elements(TWinbase* owner, TCalque* calque)
    : TDialog(owner, nom_du_dialogue().c_str(), 0), un_Calque_actif(calque) {
  edit_distance = new TNumEdit_plus_moins(this, 1000, 5, 1, 5000, 0);
  scroller_reglage = new TscrollBar(this, 1005, 0);
  // Elements from this index on are taken for the preview.
  count_nb_element_before_on_my_layer = calque != nullptr ? calque->count() : 0;
}

void Tevasion_des_elements::Setupwindow() {
  TDialog::Setupwindow();
  edit_distance->Set_num_value(3, false, 0);
  edit_distance->Enable_Previent_ton_Parent(true);
  scroller_reglage->SetRange(0, 5000);
  scroller_reglage->SetPosition(3);
  SetDlgItemTextA(hwindow, 2000, "");
  CheckDlgButton(hwindow, 1007, BST_CHECKED);
  // Id 0 matches no branch of WMCOMMAND, so this just gets its last line run, which sets the state
  // of 1001.
  Post_Commande(0, 0);
}

void Tevasion_des_elements::Retirer_l_apercu() {
  TCalque* c = un_Calque_actif;
  if (c == nullptr || !calcul_deja_effectuer) return;
  // Goes backwards so that a deletion doesn't shift the indices still to visit.
  for (std::int32_t i = c->count() - 1; i >= count_nb_element_before_on_my_layer; --i) c->atfree(i);
}

void Tevasion_des_elements::Appliquer() {
  TCalque* c = un_Calque_actif;
  if (c == nullptr || hwindow == nullptr) return;
  Retirer_l_apercu();
  calcul_deja_effectuer = true;
  const double d = _10mm_to_log_pouce(double(edit_distance->Get_num_value()));
  const bool dehors = IsDlgButtonChecked(hwindow, 1007) == BST_CHECKED;
  const bool dedans = IsDlgButtonChecked(hwindow, 1008) == BST_CHECKED;
  const bool assembler = IsDlgButtonChecked(hwindow, 1001) == BST_CHECKED;
  bool refus = false;
  // Any source that gave an outline makes the run one to keep: a last
  // source that gives none must not leave the others without their step.
  modifier = false;
  // The selection as it was: the preview's own paths are never selected.
  std::vector<Tforme_dessin*> sources;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (auto* p = dynamic_cast<Tforme_dessin*>(c->formindex(k))) sources.push_back(p);
  for (Tforme_dessin* S : sources) {
    bool ferme_pour_le_calcul = false;
    // The source itself is closed for the computation, then reopened at the end of this loop body;
    // a return in between would leave the user's path changed.
    if (S->fermable()) {
      S->Add_poly();
      S->calcul();
      ferme_pour_le_calcul = true;
    }
    auto une = [&](std::int32_t mode) {
      auto R = std::make_unique<Tforme_dessin>(S->x, S->y);
      // A null result tells the caller that this mode gave no outline.
      if (!Evasion_d_une_forme(*S, *R, mode, d)) return std::unique_ptr<Tforme_dessin>();
      modifier = true;
      R->calcul();
      return R;
    };
    if (dehors || dedans) {
      // If both boxes are checked, outward wins. release() hands the path to the layer.
      if (auto R = une(dehors ? 0 : 1)) c->metalist::insert(R.release());
      else refus = true;
    } else {
      auto R1 = une(2);
      auto R2 = une(3);
      if (R1 == nullptr || R2 == nullptr) refus = true;
      if (R1 != nullptr && R2 != nullptr && assembler) {
        // Nodes are relative to their shape's origin. With R1 at x = 100 and R2 at 130, a node at
        // 5 in R2 becomes 35 in R1, still 135 in the layer. They are cloned because R2 is
        // destroyed with its own.
        const std::int32_t dx = R2->x - R1->x, dy = R2->y - R1->y;
        for (std::int32_t k = 0; k < R2->elements->count(); ++k) {
          auto* q = static_cast<TestNode*>(R2->elements->noeud(k)->Clone());
          q->x += dx;
          q->y += dy;
          R1->elements->insert(q);
        }
        R1->calcul();
        c->metalist::insert(R1.release());
      } else {
        if (R1 != nullptr) c->metalist::insert(R1.release());
        if (R2 != nullptr) c->metalist::insert(R2.release());
      }
    }
    if (ferme_pour_le_calcul) {
      const std::int32_t last = S->elements->count() - 1;
      if (est_poly(S->elements->noeud(last))) S->elements->atfree(last);
      S->calcul();
    }
  }
  if (refus) Unit_status::Show_a_message_court("Un chemin ouvert qui ne peut être fermé n'a pas de contour décalé.", 255, true);
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
}

void Tevasion_des_elements::WMnum_edit_change(TMessage&) {
  if (hwindow != nullptr) Post_Commande(kAppliquer, 0);
}

void Tevasion_des_elements::WMHSCROLL(TMessage& msg) {
  TDialog::WMHSCROLL(msg);
  const std::int32_t p = scroller_reglage->Position;
  edit_distance->Set_num_value(p, false, 0);
  char t[64];
  // The position counts tenths of a millimetre, so 250 reads as 2.50 cm.
  std::snprintf(t, sizeof t, "soit %3.2f en Cm", p / 100.0);
  SetDlgItemTextA(hwindow, 2000, t);
  const std::int32_t code = LOWORD(msg.WParam);
  if (code == SB_THUMBTRACK || code == SB_ENDSCROLL || code == SB_LINELEFT || code == SB_LINERIGHT ||
      code == SB_PAGELEFT || code == SB_PAGERIGHT)
    Post_Commande(kAppliquer, 0);
}

void Tevasion_des_elements::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == 0 && id == IDCANCEL && calcul_deja_effectuer) {
    // Done before the base class handles Cancel, while the dialog still exists.
    Retirer_l_apercu();
    calcul_deja_effectuer = false;
    if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Redraw(-1);
  }
  TDialog::WMCOMMAND(msg);
  // The base class may have closed the dialog, and the calls below need its window.
  if (hwindow == nullptr) return;
  if (code == EN_CHANGE && id == 1000) {
    Post_Commande(kAppliquer, 0);
  } else if (code == 0 && (id == kAppliquer || id == 1007 || id == 1008 || id == 1009 || id == 1001)) {
    Appliquer();
  }
  Enable_win_item(1001, IsDlgButtonChecked(hwindow, 1009) == BST_CHECKED);
}

std::int32_t Executer_l_evasion(TWinbase* fenetre, TCalque* calque) {
  Tevasion_des_elements d(fenetre, calque);
  if (d.Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr) != IDOK) return 2;
  // An OK with no outline produced records no undo step.
  if (d.modifier) Enregistrer_le_placement(platform::string_table_text(kUndo));
  return 1;
}
