/*
 * Recolours one coordinate-axes element from a dialog while the drawing shows the change. The menu
 * command takes the last selected element of the active layer and hands it to TAxeDialog, which
 * copies both colours on opening. The buttons read their colour from the element through
 * get_color; a picked colour comes back through WMSet_Painture_Control, is written straight to the
 * element and the parent is repainted. Cancel writes the copies back, and the command compares
 * colours before and after to decide on an undo step.
 */
#include "view/axe_dialog.h"

#include <typeinfo>

#include "model/calque.h"
#include "model/tforme_textes.h"  // tforme_axe_repere
#include "platform/win/dialogs.h"  // IDOK
#include "platform/win/win.h"     // InvalidateRect
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/figures_inserees.h"  // Enregistrer_un_pas_nomme

namespace {

constexpr std::int32_t kNomDuDialogue = 1933;  // "DIAL_AXES"

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdDessinDesAxes, kCmdDessinDesAxes,
     [](TDisque_window& w, std::int32_t) { w.Menu_Parametrer_le_dessin_des_axes(); }},
};

void repeindre(TWinbase* fenetre) {
  // InvalidateRect with a null handle redraws every window on the screen, hence both tests.
  if (fenetre != nullptr && fenetre->hwindow != nullptr) InvalidateRect(fenetre->hwindow, nullptr, TRUE);
}

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_axes() { return kCommandes; }

Tcolor_indice_des_axes::Tcolor_indice_des_axes(TAxeDialog* dialogue, std::int32_t identifiant)
    : Tcolor_degra_button(dialogue, identifiant, 0), dialogue_(dialogue) {}

// The names run crosswise: this class shows the fill colour, drawn on the axes, and
// Tcolor_des_axes shows the pen colour.
COLORREF Tcolor_indice_des_axes::get_color() { return dialogue_->forme_d_axe->brush1.lbColor; }

Tcolor_des_axes::Tcolor_des_axes(TAxeDialog* dialogue, std::int32_t identifiant)
    : Tcolor_degra_button(dialogue, identifiant, 0), dialogue_(dialogue) {}

COLORREF Tcolor_des_axes::get_color() { return dialogue_->forme_d_axe->couleur_pinceau; }

TAxeDialog::TAxeDialog(TWinbase* owner, tforme_axe_repere* forme)
    : ThelpDialog(owner, kNomDuDialogue, 0),
      forme_d_axe(forme),
      couleur_des_axes(new Tcolor_des_axes(this, kCouleurDesIndices)),
      couleur_des_indices(new Tcolor_indice_des_axes(this, kCouleurDesAxes)),
      axes_au_depart_(forme->brush1.lbColor),
      indices_au_depart_(forme->couleur_pinceau) {}

void TAxeDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = HWND(msg.WParam);
  // A null handle would match a button that has no window yet.
  if (bouton == nullptr) return;
  if (bouton == couleur_des_indices->hwindow)
    forme_d_axe->brush1.lbColor = COLORREF(msg.LParam);
  else if (bouton == couleur_des_axes->hwindow)
    forme_d_axe->couleur_pinceau = COLORREF(msg.LParam);
  else
    return;
  // The button repainted itself before the colour reached the element.
  InvalidateRect(bouton, nullptr, TRUE);
  repeindre(parent);
}

void TAxeDialog::Cancel() {
  forme_d_axe->brush1.lbColor = axes_au_depart_;
  forme_d_axe->couleur_pinceau = indices_au_depart_;
  repeindre(parent);
}

void TDisque_window::Menu_Parametrer_le_dessin_des_axes() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  TForme* f = c->last_selection();
  // The exact class is required, so the static_cast below cannot meet another one.
  if (f == nullptr || typeid(*f) != typeid(tforme_axe_repere)) return;
  auto* axes = static_cast<tforme_axe_repere*>(f);
  const COLORREF avant_axes = axes->brush1.lbColor, avant_indices = axes->couleur_pinceau;
  {
    TAxeDialog d(this, axes);
    if (d.Execdialog(hwindow) != IDOK) return;
  }
  // New colours kept by OK make a step, so that Undo takes them back and
  // not the step before them.
  if (axes->brush1.lbColor != avant_axes || axes->couleur_pinceau != avant_indices)
    Enregistrer_un_pas_nomme(*this, "Paramètres des axes");
}
