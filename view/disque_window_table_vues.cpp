// The drawing window's commands of the overview navigator, second-screen view, direction pad, scroll-bar dialog, textures, dictionary and printing.
#include "view/disque_window_etage.h"

std::span<const Tcommande_du_second_etage> Commandes_des_vues_auxiliaires() { return {}; }
