/*
 * Defines the shared panel pointer, null at start-up.
 */
#include "framework/divadudidiv_panel.h"

TWinbase* window_divadudidiv = nullptr;
