/*
 * Defines the single shared pen table, initially pens 0 to 7.
 */
#include "io/hpgl_plumes.h"

TRec_plumes_hpgl rec_plumes_hpgl;
