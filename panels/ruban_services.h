#pragma once
// What the control centre asks of the ribbon and pop-up bars: the main
// frame's full-screen mode. Installed by the full-screen unit when it
// exists; empty, the command does nothing.

#include <functional>

extern std::function<void()> plein_ecran_de_l_inventeur;  // Full_Screen_Initialisation (main frame)
