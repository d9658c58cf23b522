/*
 * Lets the user set colours and options for discs and for bicubic patches. The disc dialog is
 * modal and exchanges its number and radios through a transfer record, while its two colour
 * buttons write straight into global colours. The patch chooser is modeless, so the patch can
 * vanish while it is open; its buttons therefore go through surface_vivante at every read and
 * write. The chooser object is kept in a shared holder that allows one at a time.
 */
#include "dialogs/options_du_cercle.h"

#include <memory>

#include "dialogs/placement_commun.h"  // Objet_du_placement
#include "framework/color_button.h"    // Tcolor_degra_button
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "framework/wcontrol.h"        // Tradiobutton
#include "framework/wmain_services.h"  // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tool_defaults.h"       // rec_tracer_un_disque
#include "model/wformes2_bicubic.h"    // tforme_bicubic
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services

namespace {

constexpr std::int32_t kAideTracer = 1305;

// A colour button of the disc dialog showing, and taking, one of the two
// disc colours.
class Tbouton_couleur_du_disque : public Tcolor_degra_button {
 public:
  Tbouton_couleur_du_disque(TWinbase* d, std::int32_t id, std::uint32_t& couleur)
      : Tcolor_degra_button(d, id, 0), couleur(couleur) {}
  COLORREF get_color() override { return couleur; }
  void WMSet_Painture_Control(TMessage& msg) override {
    // Stored before the base class handles the message, so a get_color call made from there
    // already returns the new colour.
    couleur = std::uint32_t(msg.LParam);
    Tcolor_degra_button::WMSet_Painture_Control(msg);
  }

 private:
  // A reference to the caller's variable, not a copy: the variable must outlive the button.
  std::uint32_t& couleur;
};

// One corner colour of the patch: ids 101..104 are its corners 1..4.
class TColor_quatre_button : public Tcolor_degra_button {
 public:
  // The colour array is indexed from 1, so id 103 gives corner 3. Any other id gives 0, which both
  // methods below treat as having no corner.
  TColor_quatre_button(TDial_Quatre_couleur_up* d, std::int32_t id)
      : Tcolor_degra_button(d, id, 0), dialogue(d), coin(id >= 101 && id <= 104 ? id - 100 : 0) {}
  COLORREF get_color() override {
    // Looked up at each call rather than kept, because the patch may have left the drawing since
    // the last one. The button then shows 0, which is black.
    tforme_bicubic* s = dialogue->surface_vivante();
    return s != nullptr && coin != 0 ? s->les_quatre_couleur[coin] : 0;
  }
  void WMSet_Painture_Control(TMessage& msg) override {
    Tcolor_degra_button::WMSet_Painture_Control(msg);
    if (tforme_bicubic* s = dialogue->surface_vivante(); s != nullptr && coin != 0)
      s->les_quatre_couleur[coin] = std::uint32_t(msg.LParam);
  }

 private:
  TDial_Quatre_couleur_up* dialogue;
  std::int32_t coin;  // 1..4, 0 for no corner
};

}  // namespace

// ---- disc tracing ---------------------------------------------------------------------------

Tracer_un_disque::Tracer_un_disque(TWinbase* owner) : TaideDialog(owner, "D_TRACER_UN_DISQUE", kAideTracer) {
  Bouton_Ok_Annul_aide(this);
  // Creation order is the record's order. The controls have no bubble of
  // their own: 1305 is the dialog's help page, not a text of the string table.
  edit_espace = new TNumEdit_plus_moins(this, 100, 3, 1, 9999, 0);
  radio_angulaire = new Tradiobutton(this, 300, 0);
  radio_rvb = new Tradiobutton(this, 301, 0);
  radio_hls = new Tradiobutton(this, 302, 0);
  // These two colours do not pass through TransferBuffer, so the buttons need no place in the
  // record.
  new Tbouton_couleur_du_disque(this, 200, couleur_de_depart_du_disque);
  new Tbouton_couleur_du_disque(this, 201, couleur_d_arrivee_du_disque);
  // The record is global, so it outlives the dialog that reads and fills it.
  TransferBuffer = &rec_tracer_un_disque;
}

bool Demander_le_tracer_du_disque(HWND owner) {
  // The dialog object has no parent object; the owner window is given as a handle when it is run.
  Tracer_un_disque d(nullptr);
  return d.Execdialog(owner) == IDOK;
}

// ---- four colours of a bicubic patch --------------------------------------------------------

TDial_Quatre_couleur_up::TDial_Quatre_couleur_up(TWinbase* fenetre, tforme_bicubic* surface)
    : TDialup(fenetre, "DIAL_QUATRE", 0), un_dial_quad_bicubic(surface), fenetre_du_dessin(fenetre) {
  for (std::int32_t id = 101; id <= 104; ++id) new TColor_quatre_button(this, id);
  wmain_MainWindow_invalidate();
}

tforme_bicubic* TDial_Quatre_couleur_up::surface_vivante() const {
  auto* w = dynamic_cast<TServices_de_la_fenetre*>(fenetre_du_dessin);
  tcol_plan* plan = w != nullptr ? w->wmsg.col_dessin : nullptr;
  // Nothing is read from the patch here: its pointer is returned only if some layer still lists
  // it. Callers must test the result for null before each use.
  if (plan == nullptr || un_dial_quad_bicubic == nullptr || plan->list_calque == nullptr) return nullptr;
  for (std::int32_t i = 0; i < plan->list_calque->Count(); ++i)
    if (TCalque* c = plan->calque(i); c != nullptr && c->IndexOf(un_dial_quad_bicubic) >= 0)
      return un_dial_quad_bicubic;
  return nullptr;
}

void TDial_Quatre_couleur_up::WMSet_Painture_Control(TMessage&) {
  wmain_MainWindow_invalidate();
  // The window is invalidated without erasing its background, and only when it offers the services
  // and has a handle.
  if (auto* w = dynamic_cast<TServices_de_la_fenetre*>(fenetre_du_dessin); w != nullptr && w->Poignee() != nullptr)
    InvalidateRect(w->Poignee(), nullptr, FALSE);
}

void Afficher_les_quatre_couleurs(TWinbase* fenetre, tforme_bicubic* surface) {
  // The holder is taken by reference, so the new dialog stays alive after this function returns,
  // as a modeless window requires.
  auto& d = Objet_du_placement<TDial_Quatre_couleur_up>();
  // The old window is destroyed while its object still exists; the assignment below then frees
  // that object.
  if (d != nullptr && d->hwindow != nullptr) DestroyWindow(d->hwindow);
  d = std::make_unique<TDial_Quatre_couleur_up>(fenetre, surface);
  d->Execdialog(fenetre != nullptr ? fenetre->hwindow : nullptr, true);
}
