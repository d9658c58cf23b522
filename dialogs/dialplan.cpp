// The value dialog: the program's text-entry box with one line.

#include <cstring>  // strncpy
#include <vector>

#include "dialogs/dialplan_fwd.h"
#include "framework/input_dialog.h"  // TInputDialog
#include "platform/win/win.h"        // IDOK

bool Get_une_valeur(HWND owner, char* text, std::int32_t length) {
  if (!text || length <= 0) return false;
  // The dialog edits a copy: a cancelled box leaves the caller's text as it was.
  std::vector<char> copie(std::size_t(length) + 1, '\0');
  std::strncpy(copie.data(), text, std::size_t(length));
  TInputDialog dialogue(nullptr, "Valeur", "Valeur", "", copie.data(), std::uint16_t(length + 1), nullptr, 0, false,
                        false, false);
  if (dialogue.Execdialog(owner) != IDOK) return false;
  std::strncpy(text, copie.data(), std::size_t(length));
  text[length] = '\0';
  return true;
}
