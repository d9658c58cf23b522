/*
 * Bends the last selected shape with one projection at a time. Whatever the entry point, the
 * shape's deformations are emptied, its outline is recalculated, and the new projection is built
 * on the resulting rectangle. The modeless list and the modal circular dialog both end in these
 * functions; their direction buttons report a drag with WMP_TELL_PARENT_SLIDER_MOVE, and the
 * dialog then rebuilds the adjustable disc from both angles. The shape is looked up again at each
 * message, so the dialogs follow a change of selection.
 */
#include "dialogs/dialdef.h"

#include <cmath>
#include <memory>
#include <numbers>  // std::numbers::pi

#include "dialogs/placement_commun.h"  // Fenetre_de_placement
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/col_plan.h"
#include "model/deformation_list.h"
#include "model/deformations.h"           // sphere
#include "model/fitting_deformations.h"   // the fitted projections
#include "model/tforme_textes.h"          // tforme_text
#include "model/wformes.h"
#include "platform/win/controls.h"  // BST_CHECKED, SB_ENDSCROLL
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

Trec_circulaire rec_circulaire;

namespace {

constexpr std::int32_t kEtapeDeformation = 1365;  // "La déformation"

void vider(TForme* f) {
  if (auto* t = dynamic_cast<tforme_text*>(f)) t->af.raf.index = 0;
  f->deforme->FreeAll();
  // Recalculated at once because the callers read `rect` next and need the undeformed one.
  f->calcul();
}

// The list receives a deformation made with new, and nothing here deletes it afterwards.
void poser(TForme* f, Tdeform* d) {
  f->deforme->insert(d);
  f->calcul();
}

std::unique_ptr<TDialog_deformation>& la_liste() {
  static std::unique_ptr<TDialog_deformation> d;
  return d;
}

}  // namespace

void Tdirdefor_direction_button::WMMousemove(TMessage& msg) {
  Tombre_direction_button::WMMousemove(msg);
  // Without the capture the mouse is merely passing over the button and the angle is not being
  // dragged.
  if (!capture || hwindow == nullptr) return;
  HWND p = GetParent(hwindow);
  if (p == nullptr) return;
  // Sending waits until the parent has redone the projection; posting returns at once and leaves
  // that to the message queue.
  if (envoyer_)
    SendMessageA(p, WMP_TELL_PARENT_SLIDER_MOVE, WPARAM(identifiant), LPARAM(angle));
  else
    PostMessageA(p, WMP_TELL_PARENT_SLIDER_MOVE, WPARAM(identifiant), LPARAM(angle));
}

void Appliquer_la_projection(TForme* f, std::int32_t id) {
  if (f == nullptr) return;
  vider(f);
  // Read after vider on purpose: taken earlier, it would be the frame of the bent shape, and
  // successive choices would build on each other.
  const TRect r = f->rect;
  auto* e = f;
  switch (id) {
    case 101: poser(f, new TCircum_demi_haut(e, r)); break;
    case 102: poser(f, new TCircum_demi_bas(e, r)); break;
    case 103: poser(f, new TDisque_demi_haut(e, r)); break;
    case 104: poser(f, new TDisque_demi_infe(e, r)); break;
    case 105: poser(f, new TDisque_complet(e, r)); break;
    case 106: poser(f, new TDisque_reglable(e, r, 7 * std::numbers::pi / 8, std::numbers::pi / 8)); break;
    case 107: poser(f, new TCadran_superieur(e, r)); break;
    case 108: poser(f, new Tcadran_entier(e, r)); break;
    case 109: poser(f, new TCadran_inferieur(e, r)); break;
    case 112: poser(f, new Tcylindrique_horizontale(e, r)); break;
    case 113: poser(f, new Tcylindrique_vertical(e, r)); break;
    case 114:
    case 115: {
      // The lens and the black hole: one sphere, the hole's radius negated.
      const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      // Half the diagonal, so the sphere reaches the corners. A rectangle of 80 by 60 gives
      // hypot(40, 30) = 50, and -50 for id 115.
      const double rayon = std::hypot(double(cx) - r.left, double(cy) - r.top);
      poser(f, new sphere(e, cx, cy, id == 114 ? rayon : -rayon));
      break;
    }
    default: break;  // 199 "Pas de déformation": emptied only
  }
}

void Projeter_sur_un_disque_reglable(TForme* f, std::int32_t debut, std::int32_t fin) {
  if (f == nullptr) return;
  vider(f);
  // The angles come in degrees and the disc takes radians: 180 becomes pi.
  poser(f, new TDisque_reglable(f, f->rect, debut * std::numbers::pi / 180, fin * std::numbers::pi / 180));
}

// ---- the projection list -----------------------------------------------------------

TDialog_deformation::TDialog_deformation(TWinbase* owner, tcol_plan* plan)
    : TDialup(owner, "DIALOG_PROJ", 0), ma_collection_plan(plan) {
  for (std::int32_t id : {101, 102, 103, 104, 105}) new Tradiobutton(this, id, 0);
  radio_reglable = new Tradiobutton(this, 106, 0);
  for (std::int32_t id : {107, 108, 109, 112, 113, 114, 115, 199}) new Tradiobutton(this, id, 0);
  btn_dirdefor_start = new Tdirdefor_direction_button(this, 201, 0, false);
  btn_dirdefor_end = new Tdirdefor_direction_button(this, 202, 0, false);
}

void TDialog_deformation::Setupwindow() {
  TDialup::Setupwindow();
  // Command 0 selects no projection; it just runs the end of WMCOMMAND, which shows or hides the
  // two direction buttons.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TDialog_deformation::WMCOMMAND(TMessage& msg) {
  TDialup::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == IDCANCEL) {
    Closewindow();
    return;
  }
  TForme* f = ma_collection_plan != nullptr ? ma_collection_plan->last_selection() : nullptr;
  if (f != nullptr && ((id >= 101 && id <= 109) || (id >= 112 && id <= 115) || id == 199)) {
    Appliquer_la_projection(f, id);
    if (id == 106) {
      // The buttons hold whole degrees, while the projection just applied uses 7 pi / 8 and pi /
      // 8, that is 157.5 and 22.5. The first drag therefore rebuilds it from 158 or 22 for the
      // button left alone.
      btn_dirdefor_start->angle = 158;
      btn_dirdefor_end->angle = 22;
      btn_dirdefor_start->Redraw(-1);
      btn_dirdefor_end->Redraw(-1);
    }
    // Each choice changes the element: one undo step, the drawing modified.
    if (TServices_de_la_fenetre* w = Fenetre_de_placement())
      w->Redraw(kEtapeDeformation);
    else
      wmain_MainWindow_invalidate();
  }
  const int montrer = radio_reglable->GetCheck() ? SW_SHOW : SW_HIDE;
  btn_dirdefor_start->show(montrer);
  btn_dirdefor_end->show(montrer);
}

void TDialog_deformation::wmtell_parent_slider_move(TMessage&) {
  TForme* f = ma_collection_plan != nullptr ? ma_collection_plan->last_selection() : nullptr;
  if (f == nullptr) return;
  // Runs throughout a drag, so the drawing is marked as modified without passing the step
  // kEtapeDeformation at each move.
  Projeter_sur_un_disque_reglable(f, btn_dirdefor_start->angle, btn_dirdefor_end->angle);
  wmain_MainWindow_invalidate();
  if (TServices_de_la_fenetre* w = Fenetre_de_placement()) w->Set_dirty();
}

void Afficher_la_liste_des_deformations(TWinbase* owner, tcol_plan* plan) {
  auto& d = la_liste();
  // One list serves the whole program. If it is still open it comes to the front and takes the new
  // plan, so its next choice acts on that plan's selection.
  if (d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow)) {
    d->ma_collection_plan = plan;
    SetForegroundWindow(d->hwindow);
    return;
  }
  d = std::make_unique<TDialog_deformation>(owner, plan);
  // If no window was created the object is dropped, so that the next call starts afresh.
  if (d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) d.reset();
}

TDialog_deformation* Liste_des_deformations_ouverte() {
  auto& d = la_liste();
  // The object outlives its window, hence the check of the handle before it is given out.
  return d != nullptr && d->hwindow != nullptr && IsWindow(d->hwindow) ? d.get() : nullptr;
}

// ---- the circular projection ---------------------------------------------------------

TCircumDialog::TCircumDialog(TWinbase* owner, tcol_plan* plan)
    : TaideDialog(owner, "DIALOG_CIRCULAIRE", 1401), ma_collection_plan(plan) {
  Bouton_Ok_Annul_aide(this);
  Start = new Tdirdefor_direction_button(this, 101, 6152, true);
  Ending = new Tdirdefor_direction_button(this, 102, 6152, true);
  TransferBuffer = &rec_circulaire;
}

void TCircumDialog::Setupwindow() {
  TaideDialog::Setupwindow();
  // Projects the shape with the starting angles as soon as the dialog is up. The handler reads
  // both buttons and ignores the message, so the id 101 carries no weight.
  PostMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 101, 0);
}

void TCircumDialog::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  // Zero stands for a command that is no preset. With Start at 150, command 501 puts Ending at 150
  // - 120 = 30.
  const std::int32_t ecart = id == 500 ? 90 : id == 501 ? 120 : id == 502 ? 180 : 0;
  if (ecart == 0) return;
  Ending->angle = Start->angle - ecart;
  Ending->Redraw(-1);
  SendMessageA(hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 102, 0);
}

void TCircumDialog::wmtell_parent_slider_move(TMessage&) {
  TForme* f = ma_collection_plan != nullptr ? ma_collection_plan->last_selection() : nullptr;
  if (f == nullptr) return;
  Projeter_sur_un_disque_reglable(f, Start->angle, Ending->angle);
  wmain_MainWindow_invalidate();
}

void TCircumDialog::Cancel() {
  TForme* f = ma_collection_plan != nullptr ? ma_collection_plan->last_selection() : nullptr;
  // The preview had already replaced any earlier deformation, so cancelling leaves the shape
  // undeformed.
  if (f != nullptr) vider(f);
  wmain_MainWindow_invalidate();
}

std::int32_t Executer_TCircumDialog(TWinbase* owner, tcol_plan* plan) {
  TCircumDialog d(owner, plan);
  return std::int32_t(d.Execdialog(owner != nullptr ? owner->hwindow : nullptr));
}
