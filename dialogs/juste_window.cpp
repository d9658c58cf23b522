#include "dialogs/juste_window.h"

TOptions_d_interface Options_d_interface;
