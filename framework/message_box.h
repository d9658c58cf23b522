#pragma once
// K_erreur: the program's message boxes and string-table texts.
//
// Every box is titled "Zorid-Rozo". Around each box the splash screen is
// hidden (when it is up) and shown again afterwards, and the keyboard focus
// goes back to the main frame (when it exists: not in the batch modes).
// Box types are the platform's MB_ flags; answers are IDOK, IDYES, IDNO...
// (platform/win/dialogs.h). Headless tests answer a box with
// platform::script_answer (platform/win/modal_loop.h).

#include <cstdint>  // uint16_t, int32_t

#include "platform/base/types.h"  // HWND

// The title of every message box.
inline constexpr const char* kTitreDesMessages = "Zorid-Rozo";

// LoadStringA from the program's string table: the characters copied
// (UTF-8 bytes), 0 for an unknown id.
std::int32_t LoadString(std::uint16_t id, char* buffer, std::int32_t size);
// The string-table text of that id (at most 255 characters) in a box.
std::int32_t MessageBox(HWND owner, std::uint16_t id, std::uint16_t type);
// The caller's text in a box.
std::int32_t MessageBox_PC(HWND owner, const char* text, std::uint16_t type);
// The format of that id (at most 1024 characters) with `text` in place of
// its one "%s" (a format without "%s" is shown unchanged), at most 1024
// characters of result, in a box.
std::int32_t MessageBox_printf(HWND owner, std::uint16_t id, std::uint16_t type, const char* text);

// Hands MessageBox to the foundation's reports (foundation/boite_de_message.h).
// Called at start-up by every program that has the framework (the shell's
// shell_startup, divadudidiv's divadudidiv_main).
void installer_les_boites_de_message();
