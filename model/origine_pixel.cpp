/*
 * Defines the one shared origin, (0, 0) until code sets it.
 */
#include "model/origine_pixel.h"

TPoint origine_pixel{0, 0};
