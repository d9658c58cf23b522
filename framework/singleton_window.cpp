#include "framework/singleton_window.h"

#include "platform/win/win.h"  // IsWindow, InvalidateRect

// IsWindow also rejects a handle kept after its window was destroyed.
bool SingletonWindowBase::has_window() const { return hwindow != nullptr && IsWindow(hwindow); }

void SingletonWindowBase::invalidate() const {
  if (has_window()) InvalidateRect(hwindow, nullptr, TRUE);
}
