// wbase: the place a window remembers in the settings store (section
// "Position", keys <class name>_x and <class name>_y).

#include <algorithm>  // std::min

#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "framework/wbase.h"

std::string TWinbase::Get_position_x() { return GetClassName() + "_x"; }
std::string TWinbase::Get_position_y() { return GetClassName() + "_y"; }

void TWinbase::Deplacer_Positionner() {
  if (hwindow == nullptr) return;
  RECT r;
  GetWindowRect(hwindow, &r);
  const int largeur = r.right - r.left, hauteur = r.bottom - r.top;
  int x = RegGetPrivateProfileInt("Position", Get_position_x().c_str(), r.left);
  int y = RegGetPrivateProfileInt("Position", Get_position_y().c_str(), r.top);

  if (GetSystemMetrics(SM_CMONITORS) <= 1) {
    // Kept from running off the right and bottom edges only: a place left
    // or above the screen is the user's own choice.
    x = std::min(x, GetSystemMetrics(SM_CXSCREEN) - largeur);
    y = std::min(y, GetSystemMetrics(SM_CYSCREEN) - hauteur);
    MoveWindow(hwindow, x, y, largeur, hauteur, FALSE);
    return;
  }

  POINT curseur;
  GetCursorPos(&curseur);
  MONITORINFO info;
  GetMonitorInfoA(MonitorFromPoint(curseur, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& m = info.rcMonitor;
  const bool dedans = x >= m.left && x < m.right && y >= m.top && y < m.bottom;
  if (dedans) {
    MoveWindow(hwindow, x, y, largeur, hauteur, FALSE);
    return;
  }
  // A place on a monitor that is gone: centred on the monitor in use.
  RECT c;
  GetClientRect(hwindow, &c);
  x = (m.right - m.left) / 2 + m.left - c.right / 2;
  y = (m.bottom - m.top) / 2 + m.top - c.bottom / 2;
  MoveWindow(hwindow, x, y, c.right, c.bottom, FALSE);
}
