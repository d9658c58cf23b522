/*
 * Draws spirographs as rainbow polylines and thickens the edges of selected shapes, each from a
 * dialog that redraws its result when a value changes. Both dialogs fetch their controls into a
 * global record, remove their earlier additions, mark the layer, build and note the new ones. The
 * spirograph can also be driven by a timer, which redraws it with a growing angle and must be
 * stopped before the window goes. The thickening passes its settings to the shapes through the
 * model's global `rec_croissance`. `Inscrire_le_spirographe` makes both dialogs available to the
 * window's commands.
 */
#include "dialogs/u_spirographe.h"

#include <cmath>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "dialogs/generateurs_commun.h"  // Rafraichir_d_un_coup
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/pascal_math.h"      // rnd
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"        // tforme_text
#include "model/u_spirographe.h"        // rec_croissance
#include "platform/win/controls.h"      // EN_CHANGE
#include "platform/win/win.h"
#include "view/figures_inserees.h"      // generateurs_lances
#include "view/interpolation.h"        // dialogues_d_interpolation
#include "view/numeros_des_commandes.h"  // kCmd...

TRec_spirographe rec_spirographe;
TRec_epaissir rec_epaissir;
// Kept outside `rec_epaissir`: the two colour buttons hold their addresses, and
// `WMSet_Painture_Control` writes them directly.
COLORREF couleur_du_filet = RGB(255, 0, 0), couleur_de_remplissage_du_filet = RGB(0, 0, 255);

namespace {

constexpr UINT_PTR kTimerSpirographe = 1000;

std::int32_t twips_mm(std::int32_t mm) { return _10mm_to_log_pouce(10.0 * mm); }

void rafraichir(TWinbase* owner) {
  if (owner != nullptr && owner->hwindow != nullptr) {
    InvalidateRect(owner->hwindow, nullptr, FALSE);
    UpdateWindow(owner->hwindow);
  }
}

// An edit's typed change heard as its own notice.
bool frappe(TWinbase& d, const TMessage& msg, bool pret) {
  if (HIWORD(msg.WParam) != EN_CHANGE) return false;
  // Before the first build the notice is swallowed yet still reported as handled, because filling
  // the edits raises it too.
  if (pret) {
    TMessage m = msg;
    m.WParam = LOWORD(msg.WParam);
    d.WMnum_edit_change(m);
  }
  return true;
}

}  // namespace

std::int32_t Construire_le_spirographe(TCalque& c, const TRec_spirographe& r, double angle) {
  const double X0 = twips_mm(r.x), Y0 = twips_mm(r.y), R = twips_mm(r.grand_rayon), rr = twips_mm(r.petit_rayon);
  const std::int32_t N = r.repetitions;
  for (std::int32_t h = 0; h < N; ++h) {
    const double base = 2 * std::numbers::pi * h / N;
    for (std::int32_t j = 0; j < 360; ++j) {
      // A point is the centre plus an arm R at angle p1 plus an arm rr at angle p2. While p1 turns
      // once, p2 turns `boucles` times: with 5 loops, at j = 90 the arms have turned 90 and 450
      // degrees. `angle` is added to the large arm alone, so the animation changes the figure's
      // shape and does not merely rotate it.
      const double p1 = base + 2 * std::numbers::pi * j / 360 + angle, p2 = base + 2 * std::numbers::pi * j * r.boucles / 360;
      const std::int32_t x = rnd(X0 + R * std::cos(p1) + rr * std::cos(p2));
      const std::int32_t y = rnd(Y0 - R * std::sin(p1) - rr * std::sin(p2));
      if (j == 0)
        c.Ds_Start_path(x, y);
      else
        c.Ds_Add_relative_ligne(x, y, true);
    }
    // One hue for each repetition: with 12 of them, number 3 is at 90 degrees on the colour wheel,
    // the same as its starting angle.
    c.Ds_Set_stroke_color(Get_HLS_RGB(360.0 * h / N, 0.5, 1));
    c.Ds_Add_ce_chemin();
  }
  // With a count of zero or less the loop is not entered, so N never divides, and the result is 0.
  return N > 0 ? N : 0;
}

Tun_dialog_ajouter_un_spirographe::Tun_dialog_ajouter_un_spirographe(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, "DO_SPIROGRAPHE", 0), le_calque(calque), ajouts(calque) {
  // Zero loops is allowed: the small arm then stands still and the figure is a plain circle moved
  // off the centre.
  Nombre_de_boucle = new TNumEdit_plus_moins(this, 1000, 3, 0, 100, 0);
  Nombre_de_repetition = new TNumEdit_plus_moins(this, 1001, 3, 1, 100, 0);
  position_x = new TNumEdit_plus_moins(this, 1002, 3, 0, 1000, 0);
  position_y = new TNumEdit_plus_moins(this, 1003, 3, 0, 1000, 0);
  grand_rayon = new TNumEdit_plus_moins(this, 1004, 3, 0, 1000, 0);
  petit_rayon = new TNumEdit_plus_moins(this, 1005, 3, 0, 1000, 0);
  TransferBuffer = &rec_spirographe;
}

void Tun_dialog_ajouter_un_spirographe::Setupwindow() {
  ThelpDialog::Setupwindow();
  for (TNumEdit_plus_moins* e : {Nombre_de_boucle, Nombre_de_repetition, position_x, position_y, grand_rayon, petit_rayon})
    e->Enable_Previent_ton_Parent(true);
  Inserer_le_spiragraphe();
  pret_ = true;
}

void Tun_dialog_ajouter_un_spirographe::Inserer_le_spiragraphe() {
  if (le_calque == nullptr) return;
  // The earlier paths leave before the mark is taken, so that only the new ones are noted. A timer
  // tick comes through here as well and uses the record as last fetched.
  ajouts.Retirer();
  le_calque->vide_selection();
  const std::int32_t avant = ajouts.Marquer();
  Construire_le_spirographe(*le_calque, rec_spirographe, animation_angulary);
  ajouts.Noter_depuis(avant);
  Rafraichir_d_un_coup(parent);
}

void Tun_dialog_ajouter_un_spirographe::WMnum_edit_change(TMessage&) {
  TransferData(TDirT_GetData);
  Inserer_le_spiragraphe();
}

// Can be called when nothing runs: the timer is killed only if it was started. The angle returns
// to 0, so the next build is drawn without rotation.
void Tun_dialog_ajouter_un_spirographe::arreter() {
  if (animation_in_run && hwindow != nullptr) KillTimer(hwindow, kTimerSpirographe);
  animation_in_run = false;
  animation_angulary = 0;
}

void Tun_dialog_ajouter_un_spirographe::WMCOMMAND(TMessage& msg) {
  if (frappe(*this, msg, pret_)) return;
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  if (id == IDCANCEL) {
    // The timer stops before the paths are removed, so no later tick can draw them again.
    arreter();
    if (le_calque != nullptr) le_calque->vide_selection();
    ajouts.Retirer();
    rafraichir(parent);
  }
  // Nothing is rebuilt: OK keeps the paths at the angle the animation had reached.
  if (id == IDOK) arreter();
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the window, and the commands below need it.
  if (hwindow == nullptr) return;
  switch (id) {
    case 100:
      ajouts.Selectionner();
      // Sent, not posted: the parent has dealt with the new selection before the redraw that
      // follows.
      if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
      Rafraichir_d_un_coup(parent);
      break;
    case 200:
      if (parent != nullptr && parent->hwindow != nullptr)
        PostMessageA(parent->hwindow, WM_COMMAND, kCmdZoomerSurLaSelection, 0);
      break;
    case 201:
      if (!animation_in_run) {
        animation_in_run = true;
        animation_angulary = 0;
        // Three ticks a second, each adding 0.33 radian, about 19 degrees.
        SetTimer(hwindow, kTimerSpirographe, 333, nullptr);
        SetWindowTextA(GetDlgItem(hwindow, 201), "Stop");
      } else {
        SetWindowTextA(GetDlgItem(hwindow, 201), "Animer");
        // The paths of the last tick stay in view; the next change of a value draws them at angle
        // 0.
        arreter();
        rafraichir(parent);
      }
      break;
    default: break;
  }
}

void Tun_dialog_ajouter_un_spirographe::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerSpirographe) return;
  animation_angulary += 0.33;
  Inserer_le_spiragraphe();
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

void Tun_dialog_ajouter_un_spirographe::wmdestroy(TMessage& msg) {
  // The timer belongs to the window, so it is killed while the handle still exists, before the
  // base class acts.
  arreter();
  ThelpDialog::wmdestroy(msg);
}

// ---- the edge thickening ----------------------------------------------------------------------

std::int32_t Epaissir_les_bords(TCalque& c, const TRec_epaissir& r) {
  // `Croissance_des_bords` receives the layer alone, so every setting has to be in
  // `rec_croissance` before the first shape is treated.
  rec_croissance.radio_simple_filet = r.simple;
  rec_croissance.radio_double_filet = r.double_filet;
  rec_croissance.radio_filet_remplit = r.rempli;
  rec_croissance.radio_filet_continue = r.continu;
  rec_croissance.int_epaisseur = r.epaisseur;
  rec_croissance.int_transparence = r.transparence;
  rec_croissance.couleur_filet = couleur_du_filet;
  rec_croissance.couleur_remplissage = couleur_de_remplissage_du_filet;
  // The selection first: the strips join the layer as they are made.
  std::vector<tforme_tab*> a_traiter;
  for (std::int32_t k = 0; k < c.count_sel(); ++k) {
    TForme* f = c.formindex(k);
    // The tests also make the cast below valid, since only these two kinds are taken as
    // `tforme_tab`. A null entry fails both and is passed over.
    if (dynamic_cast<Tforme_dessin*>(f) != nullptr || dynamic_cast<tforme_text*>(f) != nullptr)
      a_traiter.push_back(static_cast<tforme_tab*>(f));
  }
  for (tforme_tab* f : a_traiter) {
    // A path of straight lines keeps no point arrays until something needs
    // them: its strips are built from them.
    if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && d->listtabpt == nullptr) d->Calcul_fermer();
    f->Croissance_des_bords(&c);
  }
  // Counts the shapes treated, not the strips they added.
  return std::int32_t(a_traiter.size());
}

Tun_dialog_Croissance::Tun_dialog_Croissance(TWinbase* owner, TCalque* calque)
    : ThelpDialog(owner, "DO_EPAISSEUR", 0), le_calque(calque), ajouts(calque) {
  radio_simple_filet = new Tradiobutton(this, 1000, 0);
  radio_double_filet = new Tradiobutton(this, 1001, 0);
  radio_filet_remplit = new Tradiobutton(this, 1002, 0);
  radio_filet_continue = new Tradiobutton(this, 1003, 0);
  int_epaisseur = new TNumEdit_plus_moins(this, 1004, 3, 0, 999, 0);
  int_transparence = new TNumEdit_plus_moins(this, 1005, 3, 0, 100, 0);
  couleur_filet = new Tcolor_filet_button(this, 1006, &couleur_du_filet);
  couleur_remplissage = new Tcolor_remplissage_button(this, 1007, &couleur_de_remplissage_du_filet);
  TransferBuffer = &rec_epaissir;
}

void Tun_dialog_Croissance::Do_Croissance() {
  if (le_calque == nullptr) return;
  // Fetched first, because the strips are made from `rec_epaissir`. Unlike the spirograph, this
  // build must not empty the selection: it is the input, read again at every change.
  TransferData(TDirT_GetData);
  ajouts.Retirer();
  const std::int32_t avant = ajouts.Marquer();
  const std::int32_t n = Epaissir_les_bords(*le_calque, rec_epaissir);
  ajouts.Noter_depuis(avant);
  if (n > 0) rafraichir(parent);
}

void Tun_dialog_Croissance::Setupwindow() {
  ThelpDialog::Setupwindow();
  int_epaisseur->Enable_Previent_ton_Parent(true);
  int_transparence->Enable_Previent_ton_Parent(true);
  Do_Croissance();
  // From here on typed changes rebuild the strips; those raised during the setup did not.
  pret_ = true;
}

void Tun_dialog_Croissance::WMCOMMAND(TMessage& msg) {
  if (frappe(*this, msg, pret_)) return;
  const std::int32_t id = std::int32_t(LOWORD(msg.WParam));
  // Annuler takes the strips away while the dialog is still open, then the base class closes it.
  if (id == IDCANCEL) {
    ajouts.Retirer();
    rafraichir(parent);
  }
  ThelpDialog::WMCOMMAND(msg);
  // The four style buttons send no EN_CHANGE, so a click on one rebuilds here.
  if (hwindow != nullptr && id >= 1000 && id <= 1003) Do_Croissance();
}

void Tun_dialog_Croissance::WMnum_edit_change(TMessage&) { Do_Croissance(); }

// The message brings the button's handle and its new colour. The global is updated before the
// rebuild, which copies it into `rec_croissance`.
void Tun_dialog_Croissance::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = HWND(msg.WParam);
  if (bouton == GetDlgItem(hwindow, 1006)) couleur_du_filet = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1007)) couleur_de_remplissage_du_filet = COLORREF(msg.LParam);
  if (bouton != nullptr) InvalidateRect(bouton, nullptr, FALSE);
  Do_Croissance();
}

void Inscrire_le_spirographe() {
  generateurs_lances.spirographe = [](TWinbase* o, TCalque* c) {
    Tun_dialog_ajouter_un_spirographe d(o, c);
    return std::int32_t(d.Execdialog(o != nullptr ? o->hwindow : nullptr));
  };
  // The thickening is launched from the interpolation dialogs' table, the spirograph from the
  // generators'.
  dialogues_d_interpolation.croissance_des_bords = [](TWinbase* o, TCalque* c) {
    Tun_dialog_Croissance d(o, c);
    return std::int32_t(d.Execdialog(o != nullptr ? o->hwindow : nullptr));
  };
  for (std::int32_t id : {9464, 9467}) Offrir_la_commande_inseree(id);
}
