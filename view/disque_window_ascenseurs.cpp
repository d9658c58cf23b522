// The drawing window's scroll bars: a scroll message moves the bar and the
// view's origin (pixels) with it. While wmajuste_scroll holds the marker
// -12345 the thumb position it sends is taken as it stands.
#include <algorithm>  // clamp

#include "platform/win/controls.h"  // SCROLLINFO, SB_*
#include "platform/win/win.h"       // InvalidateRect
#include "view/disque_window.h"

namespace {
constexpr std::int32_t kLigne = 16;  // pixels per arrow click

// The new position of a bar for a scroll request.
std::int32_t nouvelle_position(const Tascenseur& a, WORD code, std::int32_t pouce) {
  switch (code) {
    case SB_LINEUP: return a.nPos - kLigne;
    case SB_LINEDOWN: return a.nPos + kLigne;
    case SB_PAGEUP: return a.nPos - std::max(1, a.nPage);
    case SB_PAGEDOWN: return a.nPos + std::max(1, a.nPage);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return pouce;
    case SB_TOP: return a.nMin;
    case SB_BOTTOM: return a.nMax;
    default: return a.nPos;
  }
}
}  // namespace

void TDisque_window::Defiler(int barre, TMessage& msg) {
  const WORD code = LOWORD(msg.WParam);
  if (code == SB_ENDSCROLL) return;
  Tascenseur& a = barre == SB_HORZ ? ascenseur_h() : ascenseur_v();
  std::int32_t pouce = std::int16_t(HIWORD(msg.WParam));
  // A dragged thumb beyond 32767 pixels: the message carries 16 bits only,
  // the bar's own track position all 32 (taken when its low 16 bits are the
  // message's, so that a position sent by the program stays as sent).
  if ((code == SB_THUMBTRACK || code == SB_THUMBPOSITION) && marqueur_ascenseur != kMarqueurAscenseur &&
      hwindow != nullptr) {
    SCROLLINFO si;
    si.cbSize = 28;
    si.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(hwindow, barre, &si) && WORD(si.nTrackPos) == HIWORD(msg.WParam)) pouce = si.nTrackPos;
  }
  std::int32_t p = nouvelle_position(a, code, pouce);
  // The marker's position is the origin itself; user scrolling stays in range.
  if (marqueur_ascenseur != kMarqueurAscenseur && a.nMax > a.nMin)
    p = std::clamp(p, a.nMin, std::max(a.nMin, a.nMax - std::max(0, a.nPage) + 1));
  a.nPos = p;
  if (barre == SB_HORZ)
    wmsg.origine.x = p;
  else
    wmsg.origine.y = p;
  if (hwindow != nullptr) {
    SCROLLINFO si;
    si.cbSize = 28;
    si.fMask = SIF_POS;
    si.nPos = p;
    SetScrollInfo(hwindow, barre, &si, TRUE);
  }
  Invalidate();
}

void TDisque_window::WMHSCROLL(TMessage& msg) { Defiler(SB_HORZ, msg); }
void TDisque_window::WMVSCROLL(TMessage& msg) { Defiler(SB_VERT, msg); }
