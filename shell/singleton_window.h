#pragma once
// The part of a window object that the window framework's handle search and
// the shell's services read of the program's singleton windows (main frame,
// drawing window, status line, rulers): the window handle and the
// visibility switch. Those windows are created by the windowed shell; until
// then their objects, when they exist at all (an object a test builds, one
// made before its window), have no window and every service that reaches
// them only updates their state.
//
// When the framework's window class is there, these classes take it as
// their base instead; `hwindow`, `visible` and `Is_Visible` are its own.

#include "platform/base/types.h"   // HWND, LongBool
#include "platform/vcl/classes.h"  // TObject: window objects live in Window_list

class SingletonWindowBase : public TObject {
 public:
  HWND hwindow = nullptr;  // 0 until the window is created
  LongBool visible = -1;

  LongBool Is_Visible() const { return visible; }
  // True when hwindow names a live window.
  bool has_window() const;
  // Invalidates the whole client area (with erasing) when there is a window.
  void invalidate() const;
};
