#include "framework/disque_window_aide.h"

bool Disque_window_Aide = false;
