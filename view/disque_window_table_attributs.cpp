// The drawing window's commands of the linked images, colour and stroke application, contact sheets, frames and distribution.
#include "view/disque_window_etage.h"

std::span<const Tcommande_du_second_etage> Commandes_des_attributs() { return {}; }
