/*
 * Passes the object window's close message to an installable hook, answering 0.
 */
#include "view/fenetre_objet_state.h"

#include "view/disque_window.h"

std::function<void()> fermer_la_fenetre_objet;

void TDisque_window::wmobjet_fermer(TMessage& msg) {
  msg.Result = 0;
  if (fermer_la_fenetre_objet) fermer_la_fenetre_objet();
}
