#include "io/hpgl_options.h"

Trec_hpgl rec_hpgl;
