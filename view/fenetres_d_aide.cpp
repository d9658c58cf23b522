// The drawing window's private messages of the floating aid windows.
#include "view/fenetres_d_aide.h"

#include "view/disque_window.h"

Tfenetres_d_aide fenetres_d_aide;

void TDisque_window::wmShow_logo(TMessage& msg) {
  // Calling an empty std::function throws std::bad_function_call, so each handler tests its entry
  // before calling it. The point is unpacked from the whole 64-bit LParam: 0x0000000200000001
  // gives x 1, y 2.
  if (fenetres_d_aide.montrer_le_logometre) fenetres_d_aide.montrer_le_logometre(*this, Point_du_logometre(msg.LParam));
}

void TDisque_window::wmlogo_fermer(TMessage&) {
  if (fenetres_d_aide.oublier_le_logometre) fenetres_d_aide.oublier_le_logometre();
}

void TDisque_window::wmis_change_coordonne_logometre(TMessage& msg) {
  // Set first, so an absent hook and one that returns false both answer 0.
  msg.Result = 0;
  if (fenetres_d_aide.deplacer_le_depart_du_logometre &&
      fenetres_d_aide.deplacer_le_depart_du_logometre(*this, Point_du_logometre(msg.LParam)))
    msg.Result = 1;
}

void TDisque_window::wmcompo_fermer(TMessage&) {
  if (fenetres_d_aide.fermer_les_composants) fenetres_d_aide.fermer_les_composants(*this);
}

void TDisque_window::wmbouton_fermer(TMessage&) {
  if (fenetres_d_aide.fermer_les_boutons) fenetres_d_aide.fermer_les_boutons(*this);
}
