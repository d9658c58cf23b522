#pragma once
// The small value dialog the drawing's commands ask a number or a layer
// name with: the window framework's one-line input box.

#include <cstdint>     // int32_t
#include <functional>

#include "platform/base/types.h"  // HWND

// The docked tool palette that a prompt hides while it is open, so that it
// cannot cover the prompt: its window when it is visible and not set to
// float, else 0. Installed by the drawing window; unset, nothing is hidden.
extern std::function<HWND()> palette_amarree_visible;

// An input box titled "Valeur" with the prompt "Valeur", over `owner`,
// editing `text`, a buffer of `length` bytes (at most `length` - 1
// characters and the terminating zero). True when confirmed, the buffer then holding
// the new text; false and the buffer unchanged when cancelled.
bool Get_une_valeur(HWND owner, char* text, std::int32_t length);

// The layer-name box: titled "Calque", prompted "Nom du calque :" when
// `avec_invite`, over `owner`, editing `nom` (at most `longueur` - 1
// characters and its terminating zero). True when confirmed, `nom` then
// holding the name typed; false and `nom` unchanged when cancelled.
bool Get_un_nom(HWND owner, char* nom, std::int32_t longueur, bool avec_invite);
