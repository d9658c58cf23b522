#pragma once
// The locals of one release of the selection tool, shared by its per-mode
// routines (outil_fleche_relacher.cpp, outil_fleche_cotes.cpp).

#include <cstdint>  // int64_t

struct twmsg;
class TDisque_window_base;

struct Tfleche_relacher {
  twmsg* ev = nullptr;
  TDisque_window_base* fenetre = nullptr;  // the drawing window of the event; nil without one
  std::int64_t debut = 0;                  // tick count at the release
};

// The four status-line integers of the dragged rectangle; 1234567890
// means no value (set so at every release).
extern std::int32_t rectangle_glisse_status[4];
