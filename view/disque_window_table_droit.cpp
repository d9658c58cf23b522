// The drawing window's commands of the right button, context menu, colour messages and rules, gestures.
#include "view/disque_window_etage.h"

std::span<const Tcommande_du_second_etage> Commandes_du_bouton_droit() { return {}; }
