#pragma once
// The state of a key of the keyboard or of a mouse button (virtual-key
// code), as of the last message retrieved: what the tools, palettes and
// dialogs read when a click or a drag asks for Ctrl, Shift or Alt.

// True while the key is down.
bool touche(int vk);
