#pragma once
// A guard for hit tests that only look: while it lives, an element hit by a
// selection test does not make its attributes current. The previous value of
// the switch comes back when the guard ends, also through an exception.

#include "model/tforme_color.h"  // attributs_suivent_la_selection

struct Sans_attributs {
  bool avant = attributs_suivent_la_selection;
  Sans_attributs() { attributs_suivent_la_selection = false; }
  ~Sans_attributs() { attributs_suivent_la_selection = avant; }
  Sans_attributs(const Sans_attributs&) = delete;
  Sans_attributs& operator=(const Sans_attributs&) = delete;
};
