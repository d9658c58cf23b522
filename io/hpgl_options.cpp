/*
 * Defines the one option set shared by the HPGL dialog and writers.
 */
#include "io/hpgl_options.h"

TRec_HPGL rec_hpgl;
