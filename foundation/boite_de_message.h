#pragma once
// The program's message boxes (framework/message_box.h: the program's
// title, the splash screen out of the way, the focus back to the main frame)
// sit in the window framework, above the foundation. The foundation's few
// reports go through this hook, which the framework installs
// (installer_les_boites_de_message); unset, no box is shown and the answer
// is 0, as for a box that could not be made.

#include <cstdint>  // int32_t, uint16_t

#include "platform/base/types.h"  // HWND

// The string-table text `id` in a box of `type` (MB_ flags); the answer
// (IDOK, IDCANCEL...).
using Tboite_de_message = std::int32_t (*)(HWND owner, std::uint16_t id, std::uint16_t type);
extern Tboite_de_message boite_de_message;
