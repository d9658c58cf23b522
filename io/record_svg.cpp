/*
 * Gives the shared SVG options their storage; both start switched on (-1).
 */
#include "io/record_svg.h"

T_record_svg rec_svg;
