// The drawing window's commands of the lines, splines, dimension ends, generated figures, node marks, delimitation frame, symmetric duplication.
#include "view/disque_window_etage.h"

std::span<const Tcommande_du_second_etage> Commandes_des_figures() { return {}; }
