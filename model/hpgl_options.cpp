/*
 * Holds the shared export options, starting from the struct's own defaults.
 */
#include "model/hpgl_options.h"

TRec_HPGL rec_hpgl;
