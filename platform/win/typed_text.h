#pragma once
// What the keyboard's text meant when a character message could not carry it.

#include <cstdint>  // uint32_t

// The character the last WM_CHAR from the keyboard stood for when Windows-1252
// has no code for it (the message brought '?'); 0 when it had one.
std::uint32_t LastCharNotInAnsi();
