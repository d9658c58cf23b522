/*
 * Defines the single instance shared by the program, with both members starting at zero.
 */
#include "framework/options_d_interface.h"

TOptions_d_interface Options_d_interface;
