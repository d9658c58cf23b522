/*
 * Defines the single shared settings record, initialised with its declared defaults.
 */
#include "bitmap/animer_un_spot_state.h"

Trec_animer_un_spot rec_animer_un_spot;
