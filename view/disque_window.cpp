#include "view/disque_window.h"

TDisque_window* Disque_window = nullptr;
