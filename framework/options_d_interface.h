#pragma once
// The two interface options of the panel-width window (`TJusteWindow`):
// its check boxes `Option_a_Zorid` and `Option_a_Varlen`, stored here by
// its WM_COMMAND handler. The window framework reads them to choose dialog
// backgrounds, check-box colours and the spin button's gauge.

#include "platform/base/types.h"  // LongBool

struct TOptions_d_interface {
  LongBool Option_a_Zorid = 0;   // the Zorid look (pale blue backgrounds)
  LongBool Option_a_Varlen = 0;  // the Varlen look (pale green backgrounds)
};

// Both off until the panel-width window stores its check boxes.
extern TOptions_d_interface Options_d_interface;
