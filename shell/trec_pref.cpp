/*
 * Defines the single program-wide preference record, with static lifetime.
 */
#include "shell/trec_pref.h"

PreferenceRecord trec_pref;
