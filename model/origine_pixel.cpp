#include "model/origine_pixel.h"

TPoint origine_pixel_de_la_vue{0, 0};
