/*
 * Stores the handlers that other folders install, all empty at start, and finds a command's row by
 * its id.
 */
#include "view/commandes_installees.h"

std::function<void(TDisque_window&, WPARAM)> commande_d_explorateur_installee;
std::function<void(TDisque_window&, HMENU, UINT, unsigned)> survol_de_l_explorateur_installe;
std::function<Typographie_du_collage(TDisque_window&)> question_de_la_typographie_du_collage;
std::function<void(TDisque_window&, std::int32_t)> cercles_concentriques_installes;

std::vector<Tcommande_installee>& Commandes_installees() {
  static std::vector<Tcommande_installee> rangees;
  return rangees;
}

// Both bounds are inclusive and the first matching row wins. Adding rows later can invalidate the
// returned pointer.
const Tcommande_installee* Commande_installee(std::int32_t id) {
  for (const Tcommande_installee& c : Commandes_installees())
    if (id >= c.premier && id <= c.dernier) return &c;
  return nullptr;
}
