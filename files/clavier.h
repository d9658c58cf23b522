#pragma once
// What the other windows use of the on-screen keyboard window.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // HWND

// The keyboard table "Clavier": one small key window per character code it
// shows. Only what the other windows call of it is here; the table itself
// (its keys, fonts and typing) comes with the keyboard's own window.
class tclavierwindow {
 public:
  // Installs the dark interface toggle's repaint of the open keyboard's keys
  // (repeindre_les_touches_du_clavier, view/woutil.h).
  tclavierwindow();

  HWND hwindow = nullptr;
  // The character codes shown, first to last, and the key window of each
  // code (null where the code has no key).
  std::int32_t premier_caractere = 0;
  std::int32_t dernier_caractere = -1;
  HWND touches[256] = {};

  // Repaints every existing key window from the first shown code to the last
  // (after the dark interface is switched, or the layer settings change).
  void Dessiner_les_fenetres_enfants();

  // The keys show their characters in that TrueType face from now on.
  std::string typographie;
  void Changement_de_true_type(const std::string& face);
};

// The keyboard window while it is open, else null.
extern tclavierwindow* clavierwindow;
