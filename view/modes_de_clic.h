#pragma once
// Command ids of the drawing window's click modes that have no id of the
// design: mini guides and guides at the click, and the capture frame. Each
// command switches its mode on and off.

#include <cstdint>
#include "view/numeros_des_commandes.h"  // kCmd...

