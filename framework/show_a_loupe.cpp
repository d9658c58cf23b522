/*
 * Holds the one shared magnifier-window pointer, nil at program start.
 */
#include "framework/show_a_loupe.h"

TWinbase* Win_Show_a_loupe = nullptr;
