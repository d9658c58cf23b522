#include "shell/singleton_window.h"

#include "platform/win/win.h"    // IsWindow, InvalidateRect
#include "shell/cadre_window.h"  // cadre_Window
#include "shell/unit_status.h"   // window_Status
#include "shell/win_shortcut.h"  // Win_shortcut
#include "shell/wregles.h"       // the rulers
#include "view/disque_window.h"  // Disque_window

namespace {

template <class T>
void oublier(T*& reference, const SingletonWindowBase* objet) {
  if (reference != nullptr && reference == objet) reference = nullptr;
}

}  // namespace

// The window procedure frees a window object when its window is destroyed;
// the global that named it must not outlive it, or the handle search and
// every nil-tested call would reach a freed object.
SingletonWindowBase::~SingletonWindowBase() {
  oublier(cadre_Window, this);
  oublier(Disque_window, this);
  oublier(window_Status, this);
  oublier(hreglewindow, this);
  oublier(vreglewindow, this);
  oublier(oreglewindow, this);
  oublier(Win_shortcut, this);
}

bool SingletonWindowBase::has_window() const { return hwindow != nullptr && IsWindow(hwindow); }

void SingletonWindowBase::invalidate() const {
  if (has_window()) InvalidateRect(hwindow, nullptr, TRUE);
}
