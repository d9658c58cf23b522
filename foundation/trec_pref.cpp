#include "foundation/trec_pref.h"

PreferenceRecord trec_pref;
