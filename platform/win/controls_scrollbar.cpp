// The "scrollbar" control (SBS_HORZ / SBS_VERT): the SBM_ messages behind
// SetScrollInfo(..., SB_CTL, ...), mouse tracking that reports to the parent
// with WM_HSCROLL / WM_VSCROLL and the control's handle in lParam, and keys.

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"

namespace platform::ctl {

namespace {

struct ScrollBarState {
  ScrollModel model;
  ScrollTrack track;
};

ScrollBarState* bar_of(HWND hwnd) { return static_cast<ScrollBarState*>(state_of(hwnd)); }

bool vertical(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT) != 0; }

ScrollGeometry geometry(HWND hwnd, const ScrollModel& m) {
  RECT r;
  GetClientRect(hwnd, &r);
  return vertical(hwnd) ? scroll_geometry(m, r.bottom, r.right) : scroll_geometry(m, r.right, r.bottom);
}

void fill_dc(void* ctx, const RECT& r, COLORREF c) { fill(static_cast<HDC>(ctx), r, c); }

// The track in the brush the owner answered to WM_CTLCOLORSCROLLBAR.
struct TrackPaint {
  HDC dc;
  HBRUSH brush;
};
void fill_with_colour(void* ctx, const RECT& r, COLORREF c) { fill(static_cast<TrackPaint*>(ctx)->dc, r, c); }
void fill_track(void* ctx, const RECT& r) {
  const auto* t = static_cast<TrackPaint*>(ctx);
  FillRect(t->dc, &r, t->brush);
}

UINT notify_msg(HWND hwnd) { return vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL; }

}  // namespace

LRESULT scrollbar_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  ScrollBarState* s = bar_of(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  const LPARAM self = reinterpret_cast<LPARAM>(hwnd);
  switch (msg) {
    case WM_NCCREATE:
      set_state(hwnd, new ScrollBarState);
      bar_of(hwnd)->model.max = 0;  // a new control has an empty range
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_NCDESTROY:
      delete s;
      set_state(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // The owner's answer colours the track (the default is the bar's grey).
      HBRUSH fond = nullptr;
      if (HWND p = parent_of(hwnd))
        fond = reinterpret_cast<HBRUSH>(SendMessageA(p, WM_CTLCOLORSCROLLBAR, reinterpret_cast<WPARAM>(dc), self));
      RECT r;
      GetClientRect(hwnd, &r);
      if (fond != nullptr) {
        TrackPaint t{dc, fond};
        paint_scroll_bar(s->model, r, vertical(hwnd), IsWindowEnabled(hwnd) != 0, fill_with_colour, &t, fill_track);
      } else {
        paint_scroll_bar(s->model, r, vertical(hwnd), IsWindowEnabled(hwnd) != 0, fill_dc, dc);
      }
      if (GetFocus() == hwnd && s->model.tracking == false) {
        const ScrollGeometry g = geometry(hwnd, s->model);
        if (g.thumb_len > 0) {
          RECT t = vertical(hwnd) ? RECT{r.left + 2, g.thumb_start + 2, r.right - 2, g.thumb_start + g.thumb_len - 2}
                                  : RECT{g.thumb_start + 2, r.top + 2, g.thumb_start + g.thumb_len - 2, r.bottom - 2};
          DrawFocusRect(dc, &t);
        }
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (GetWindowLongA(hwnd, GWL_STYLE) & WS_TABSTOP) SetFocus(hwnd);
      const int along = vertical(hwnd) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
      SetCapture(hwnd);
      HWND target = parent_of(hwnd);
      scroll_press(s->model, s->track, geometry(hwnd, s->model), along, target, notify_msg(hwnd), self);
      s = bar_of(hwnd);
      if (!s) return 0;
      if (!s->track.active && GetCapture() == hwnd) ReleaseCapture();
      if (s->track.active && s->track.part != ScrollPart::thumb)
        SetTimer(hwnd, kScrollRepeatTimer, kScrollRepeatDelay, nullptr);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s->track.active) {
        const int along = vertical(hwnd) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
        scroll_drag(s->model, s->track, geometry(hwnd, s->model), along, parent_of(hwnd), notify_msg(hwnd), self);
        if (bar_of(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_TIMER:
      if (wparam != kScrollRepeatTimer) return DefWindowProcA(hwnd, msg, wparam, lparam);
      if (scroll_repeat(s->model, s->track, geometry(hwnd, s->model), parent_of(hwnd), notify_msg(hwnd), self))
        SetTimer(hwnd, kScrollRepeatTimer, kScrollRepeatRate, nullptr);
      else
        KillTimer(hwnd, kScrollRepeatTimer);
      return 0;
    case WM_LBUTTONUP:
      KillTimer(hwnd, kScrollRepeatTimer);
      if (s->track.active) {
        if (GetCapture() == hwnd) ReleaseCapture();
        scroll_release(s->model, s->track, parent_of(hwnd), notify_msg(hwnd), self);
        if (bar_of(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_CAPTURECHANGED:
      KillTimer(hwnd, kScrollRepeatTimer);
      if (s->track.active && reinterpret_cast<HWND>(lparam) != hwnd)
        scroll_release(s->model, s->track, parent_of(hwnd), notify_msg(hwnd), self);
      return 0;
    case WM_KEYDOWN:
      scroll_key(int(wparam), parent_of(hwnd), notify_msg(hwnd), self);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case SBM_SETPOS: {
      const int old = s->model.pos;
      SCROLLINFO si;
      si.fMask = SIF_POS;
      si.nPos = int(wparam);
      apply_scroll_info(s->model, si);
      if (lparam) InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case SBM_GETPOS: return s->model.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      const int old = s->model.pos;
      SCROLLINFO si;
      si.fMask = SIF_RANGE;
      si.nMin = int(wparam);
      si.nMax = int(lparam);
      apply_scroll_info(s->model, si);
      if (msg == SBM_SETRANGEREDRAW) InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case SBM_GETRANGE:
      if (wparam) *reinterpret_cast<int*>(wparam) = s->model.min;
      if (lparam) *reinterpret_cast<int*>(lparam) = s->model.max;
      return 0;
    case SBM_ENABLE_ARROWS:
      s->model.disabled = UINT(wparam) & ESB_DISABLE_BOTH;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    case SBM_SETSCROLLINFO: {
      const auto* info = reinterpret_cast<const SCROLLINFO*>(lparam);
      if (!info) return s->model.pos;
      const int pos = apply_scroll_info(s->model, *info);
      if (wparam) InvalidateRect(hwnd, nullptr, FALSE);
      return pos;
    }
    case SBM_GETSCROLLINFO: {
      auto* info = reinterpret_cast<SCROLLINFO*>(lparam);
      if (!info) return FALSE;
      read_scroll_info(s->model, info);
      return TRUE;
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
