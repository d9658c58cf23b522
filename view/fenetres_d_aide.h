#pragma once
// The floating aid windows the drawing window shows or forgets on its
// private messages: the logometer (shown on WM_USER+153 with the start
// point, forgotten on WM_USER+154, its start point moved by WM_USER+168),
// the component window (closed on WM_USER+1018) and the flow-chart button
// window (closed on WM_USER+1019), and the clip-art window (forgotten on
// WM_USER+186, not freed). The dialogs folder installs each entry at
// start-up, the files folder the clip-art one; unset, the message does
// nothing (and WM_USER+168 answers 0).

#include <cstdint>
#include <functional>

#include "platform/base/types.h"  // TPoint, LPARAM

class TDisque_window;

struct Tfenetres_d_aide {
  std::function<void(TDisque_window&, TPoint depart)> montrer_le_logometre;
  std::function<void()> oublier_le_logometre;
  // True when a logometer is open and took the point as its start.
  std::function<bool(TDisque_window&, TPoint depart)> deplacer_le_depart_du_logometre;
  std::function<void(TDisque_window&)> fermer_les_composants;
  std::function<void(TDisque_window&)> fermer_les_boutons;
  std::function<void()> oublier_le_dictionnaire;
};
extern Tfenetres_d_aide fenetres_d_aide;

// The logometer's start point in the lParam of WM_USER+153 and +168, whole
// (x in the low 32 bits, y in the high ones): twips pass 32,767 on a large
// page, which two 16-bit words would wrap.
inline LPARAM Point_du_logometre_en_lparam(TPoint p) {
  return LPARAM((std::uint64_t(std::uint32_t(p.y)) << 32) | std::uint32_t(p.x));
}
inline TPoint Point_du_logometre(LPARAM l) {
  const auto u = std::uint64_t(l);
  return TPoint{std::int32_t(std::uint32_t(u)), std::int32_t(std::uint32_t(u >> 32))};
}
