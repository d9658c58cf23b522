#pragma once
// The object list window's closing as the drawing window serves it: the
// window asks with WM_USER+155 (`wmobjet_fermer`) and the drawing window
// runs this hook, outside the window's own handlers. Installed by the
// window's unit (panels/object_window.cpp) when it opens one; unset,
// nothing is closed.

#include <functional>

extern std::function<void()> fermer_la_fenetre_objet;
