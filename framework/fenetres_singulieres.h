#pragma once
// The singleton windows of the higher layers that FindWindow tests before
// its two-entry cache and the walk of the list of windows: the control
// centre, the colour window and the first pop-up bar. Each layer installs
// its query when it makes its window; a query answers that layer's current
// object (nil while there is none), and a query not installed answers nil.

#include <functional>  // the installed queries

#include "framework/wbase_fwd.h"  // TWinbase

struct TFenetres_singulieres {
  std::function<TWinbase*()> centre_de_controle;    // WindowControle
  std::function<TWinbase*()> fenetre_des_couleurs;  // window_Color_instance
  std::function<TWinbase*()> premiere_barre_popup;  // US_Popup_menu
};
extern TFenetres_singulieres fenetres_singulieres;
