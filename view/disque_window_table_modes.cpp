// The drawing window's commands of the click modes, capture, crop, markers, calibration and variable dialogs.
#include "view/disque_window_etage.h"

std::span<const Tcommande_du_second_etage> Commandes_des_modes_de_clic() { return {}; }
