#include "framework/brosses_courantes.h"

// The tool-default unit's start-up gives the two colours their values from
// the settings store; these are the values before it runs.
LOGBRUSH brosse_courante{BS_SOLID, 0x808080u, 0};
LOGBRUSH brosse_seconde_courante{BS_SOLID, 0xFFFFFFu, 0};
