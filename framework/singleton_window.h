#pragma once
// The base of the program's singleton windows (main frame, drawing window,
// status line, rulers...): window objects of the framework that the handle
// search tests before the list of windows (FindWindow). Their windows are
// created by the windowed shell; until then their objects, when they exist
// at all (an object a test builds, one made before its window), have no
// window and every service that reaches them only updates their state.

#include "framework/wbase.h"  // Twindow: hwindow, visible, Is_Visible

class SingletonWindowBase : public Twindow {
 public:
  // No owner and no window yet; the window class creates it (create).
  SingletonWindowBase() : Twindow(nullptr) {}
  explicit SingletonWindowBase(TWinbase* owner) : Twindow(owner) {}
  // Each derived class clears, at the end of its destructor, the global
  // reference that names the object (main frame, drawing window, status
  // line, rulers, shortcut window): the window procedure frees a window
  // object when its window is destroyed, and the global must not outlive
  // it, or the handle search and every nil-tested call would reach a freed
  // object.

  // True when hwindow names a live window.
  bool has_window() const;
  // Invalidates the whole client area (with erasing) when there is a window.
  void invalidate() const;
};
