#include "foundation/touches.h"

#include "platform/win/win.h"  // GetKeyState

bool touche(int vk) { return GetKeyState(vk) < 0; }
