// The drawing window's commands of the tool palettes, their option windows and the dark interface.
#include "view/disque_window_etage.h"

std::span<const Tcommande_du_second_etage> Commandes_des_palettes() { return {}; }
