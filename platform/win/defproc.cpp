// The default window procedure: what a window does with a message its own
// procedure leaves alone.

#include <cstring>  // strlen

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // kScrollTrackColour
#include "platform/win/win_p.h"

using namespace platform;
using namespace platform::wm;

namespace {

// Supplies the behaviour a window gets when its procedure passes a message on: hit testing,
// cursors, background, control colours, stored text, and the turning of one message into others.
// DefWindowProcA dispatches and the helpers before it do the longer cases. Window data and hooks
// are read under the shared mutex; messages are sent and hooks called after it is released, so
// handlers can call back in. Cursor, wheel, help and context-menu messages climb from child to
// parent, whose own default may pass them further.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Takes a screen point and narrows it down in order: outside, minimized, client, outer border,
// caption, menu, scroll bars. Each test relies on the earlier ones having failed, so the order
// matters.
LRESULT hit_test(HWND hwnd, POINT p) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return HTNOWHERE;
  const RECT wr = window_rect_screen(*w);
  if (!contains(wr, p)) return HTNOWHERE;
  if (w->minimized()) return HTCAPTION;
  const POINT co = client_origin_screen(*w);
  const RECT cr = client_rect(*w);
  const RECT client{co.x, co.y, co.x + cr.right, co.y + cr.bottom};
  if (contains(client, p)) return HTCLIENT;
  const Frame& f = w->frame;
  const int x = p.x - wr.left, y = p.y - wr.top;
  const int width = wr.right - wr.left, height = wr.bottom - wr.top;
  const bool thick = (w->style & WS_THICKFRAME) != 0;
  if (x < f.border || y < f.border || x >= width - f.border || y >= height - f.border) {
    if (!thick) return HTBORDER;
    // With a border of 4 and a caption of 18 the corner reach is 22: a point at x 2, y 10 is on
    // the left border but gives HTTOPLEFT, while x 2, y 100 in a tall window gives HTLEFT.
    const int corner = f.border + f.caption;  // the corners reach as far as the caption is high
    const bool left = x < corner, right = x >= width - corner;
    const bool top = y < corner, bottom = y >= height - corner;
    if (top && left) return HTTOPLEFT;
    if (top && right) return HTTOPRIGHT;
    if (bottom && left) return HTBOTTOMLEFT;
    if (bottom && right) return HTBOTTOMRIGHT;
    if (x < f.border) return HTLEFT;
    if (x >= width - f.border) return HTRIGHT;
    // The point is in the border band and neither left nor right, so only top and bottom remain.
    return y < f.border ? HTTOP : HTBOTTOM;
  }
  if (y < f.border + f.caption) return HTCAPTION;
  if (y < f.border + f.caption + f.menu) return HTMENU;
  // The bars lie just outside the client area, at its right and bottom. A width or height of 0
  // makes the range empty, so an absent bar is never hit.
  const bool in_v = p.x >= client.right && p.x < client.right + f.vscroll;
  const bool in_h = p.y >= client.bottom && p.y < client.bottom + f.hscroll;
  // Inside both strips at once means the square where the two bars meet, which sizes the window
  // only if it has a thick frame.
  if (in_v && in_h) return thick ? HTGROWBOX : HTNOWHERE;
  if (in_v && p.y >= client.top && p.y < client.bottom) return HTVSCROLL;
  if (in_h && p.x >= client.left && p.x < client.right) return HTHSCROLL;
  return HTBORDER;
}

// Gives back a handle, not a Window pointer, so the caller can send to the parent without holding
// the lock. Null means no parent or an unknown window.
HWND parent_of(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w && w->parent ? w->parent->handle : nullptr;
}

HWND owner_of(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w && w->owner ? w->owner->handle : nullptr;
}

HWND top_of(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w ? top_level_of(w)->handle : nullptr;
}

LRESULT set_cursor(HWND hwnd, WPARAM wparam, LPARAM lparam) {
  // The parent decides first (a dialog over its controls).
  if (HWND p = parent_of(hwnd))
    if (send(p, WM_SETCURSOR, wparam, lparam)) return TRUE;
  // Asked on behalf of a child, the default leaves the cursor to the child:
  // a dialog does not put its arrow over an edit's I-beam or a control's own
  // class cursor.
  if (reinterpret_cast<HWND>(wparam) != hwnd) return FALSE;
  // The cast restores the sign: HTERROR is -2 and arrives as the word 0xFFFE, which would not
  // match its case as an unsigned value.
  const SHORT hit = SHORT(LOWORD(lparam));
  const UINT mouse = HIWORD(lparam);
  switch (hit) {
    case SHORT(HTERROR):
      if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) MessageBeep(0);
      return FALSE;
    case SHORT(HTCLIENT): {
      HCURSOR c = nullptr;
      {
        Lock lk(mutex());
        Window* w = find(hwnd);
        if (w) c = w->cls->cursor;
      }
      // A class without a cursor leaves the current one alone, so the window can set its own.
      if (!c) return FALSE;
      SetCursor(c);
      return TRUE;
    }
    case SHORT(HTLEFT): case SHORT(HTRIGHT): SetCursor(LoadCursorA(nullptr, IDC_SIZEWE)); return TRUE;
    case SHORT(HTTOP): case SHORT(HTBOTTOM): SetCursor(LoadCursorA(nullptr, IDC_SIZENS)); return TRUE;
    case SHORT(HTTOPLEFT): case SHORT(HTBOTTOMRIGHT): SetCursor(LoadCursorA(nullptr, IDC_SIZENWSE)); return TRUE;
    case SHORT(HTTOPRIGHT): case SHORT(HTBOTTOMLEFT): SetCursor(LoadCursorA(nullptr, IDC_SIZENESW)); return TRUE;
    default: SetCursor(LoadCursorA(nullptr, IDC_ARROW)); return FALSE;
  }
}

// Returns 1 only when the background was filled; 0 tells the sender that erasing is still to be
// done, as for a class without a brush.
LRESULT erase_background(HWND hwnd, HDC dc) {
  HBRUSH brush = nullptr;
  RECT cr{0, 0, 0, 0};
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return 0;
    brush = w->cls->background;
    cr = client_rect(*w);
  }
  if (!brush || !dc) return 0;
  FillRect(dc, &cr, brush);
  return 1;
}

// Sets the text colours on the control's device context and returns the brush for its background.
// Edits and list boxes get the window colour, the others the face colour. The brushes are shared,
// so the receiver must not delete them.
LRESULT ctl_color(UINT msg, WPARAM wparam) {
  HDC dc = reinterpret_cast<HDC>(wparam);
  if (msg == WM_CTLCOLORSCROLLBAR) {
    // The bar's own grey: a bar whose owner does not answer looks as before.
    static const HBRUSH gris = CreateSolidBrush(platform::ctl::kScrollTrackColour);
    return reinterpret_cast<LRESULT>(gris);
  }
  const bool window_colours = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  const int back = window_colours ? COLOR_WINDOW : COLOR_3DFACE;
  if (dc) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(back));
  }
  return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// A press on the window's own scroll bar goes to the scroll-bar code.
bool press_scroll_bar(HWND hwnd, UINT msg, LRESULT hit, POINT screen_pt) {
  if (hit != HTVSCROLL && hit != HTHSCROLL) return false;
  platform::ScrollBarPress handler = nullptr;
  {
    Lock lk(mutex());
    handler = st().scroll_bar_press;
  }
  // False, also when no handler is installed, lets the caller go on with its other default
  // handling.
  return handler && handler(hwnd, msg, hit, screen_pt);
}

}  // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_NCCREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      // The name can be a resource number instead of a pointer, which must not be read as a
      // string.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
        Lock lk(mutex());
        if (Window* w = find(hwnd)) w->text = cs->lpszName;
      }
      return TRUE;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are reserved for the system, so they are masked off:
      // 0xF063 is still SC_CLOSE, 0xF060.
      switch (wparam & 0xFFF0) {
        case SC_CLOSE: send(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        case SC_KEYMENU: {
          bool (*hook)(HWND, LPARAM) = nullptr;
          {
            Lock lk(mutex());
            hook = st().menu_hooks.on_key_menu;
          }
          if (hook) hook(hwnd, lparam);
          break;
        }
        default: break;
      }
      return 0;
    case WM_NCHITTEST: return hit_test(hwnd, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    case WM_SETCURSOR: return set_cursor(hwnd, wparam, lparam);
    // A nonzero answer from the parent wins; otherwise the click activates the window and is still
    // delivered.
    case WM_MOUSEACTIVATE:
      if (HWND p = parent_of(hwnd))
        if (LRESULT r = send(p, WM_MOUSEACTIVATE, wparam, lparam)) return r;
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // A nonzero high word means the window is minimized, and then it does not take the focus.
      if (LOWORD(wparam) != WA_INACTIVE && HIWORD(wparam) == 0) SetFocus(hwnd);
      return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_ERASEBKGND: return erase_background(hwnd, reinterpret_cast<HDC>(wparam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_GETTEXT: {
      Lock lk(mutex());
      Window* w = find(hwnd);
      auto* buffer = reinterpret_cast<LPSTR>(lparam);
      const int size = int(wparam);
      if (!w || !buffer || size <= 0) return 0;
      // Leaves room for the terminator, then steps back so that a cut never splits a UTF-8
      // character. For the bytes 61 62 C3 A9 and a size of 4, n starts at 3, where A9 is a
      // continuation byte, and drops to 2, so "ab" is copied.
      std::size_t n = std::min(w->text.size(), std::size_t(size - 1));
      while (n > 0 && n < w->text.size() && (static_cast<unsigned char>(w->text[n]) & 0xC0) == 0x80) --n;
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = '\0';
      return LRESULT(n);
    }
    case WM_GETTEXTLENGTH: {
      Lock lk(mutex());
      Window* w = find(hwnd);
      // Counts bytes without the terminator; a buffer for WM_GETTEXT needs one more.
      return w ? LRESULT(w->text.size()) : 0;
    }
    case WM_SETTEXT: {
      Lock lk(mutex());
      Window* w = find(hwnd);
      if (!w) return FALSE;
      const auto* text = reinterpret_cast<LPCSTR>(lparam);
      w->text = text ? text : "";
      if (w->native && on_ui_thread()) display::backend().set_title(w->native, w->text);
      return TRUE;
    }
    // WM_MOVE and WM_SIZE are born here: a procedure that handles this message without passing it
    // on does not get them from this code.
    case WM_WINDOWPOSCHANGED: {
      const auto* wp = reinterpret_cast<const WINDOWPOS*>(lparam);
      if (!wp) return 0;
      LPARAM move_l = 0, size_l = 0;
      WPARAM kind = SIZE_RESTORED;
      {
        Lock lk(mutex());
        Window* w = find(hwnd);
        if (!w) return 0;
        // Both positions and sizes are taken before sending, since the WM_MOVE handler may move or
        // destroy the window. WM_MOVE carries the client area's corner, hence the frame offsets.
        move_l = MAKELPARAM(w->rect.left + w->frame.left(), w->rect.top + w->frame.top());
        const RECT cr = client_rect(*w);
        size_l = MAKELPARAM(cr.right, cr.bottom);
        kind = w->minimized() ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
      }
      if (!(wp->flags & SWP_NOMOVE)) send(hwnd, WM_MOVE, 0, move_l);
      if (!(wp->flags & SWP_NOSIZE)) send(hwnd, WM_SIZE, kind, size_l);
      return 0;
    }
    case WM_CTLCOLOR:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return ctl_color(msg, wparam);
    // Bit 29 of lparam is set while Alt is down. The command is posted, so the window is not
    // closed in the middle of handling the key.
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window.
      if (wparam == WPARAM(VK_F4) && (lparam & (1 << 29)))
        if (HWND t = top_of(hwnd)) PostMessageA(t, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if (wparam == WPARAM(VK_MENU)) {
        // Only a lone Alt opens the menu bar: after Alt+letter or Alt+F4 (even
        // eaten by an accelerator) it was a modifier.
        Lock lk(mutex());
        if (!st().keys.lone_alt) return 0;
      }
      // F10 skips the lone-Alt test above. The command goes through the top-level window's
      // procedure, which can intercept it; its default calls the hook.
      if (wparam == WPARAM(VK_MENU) || wparam == WPARAM(VK_F10)) {
        bool hook = false;
        {
          Lock lk(mutex());
          hook = st().menu_hooks.on_key_menu != nullptr;
        }
        if (hook)
          if (HWND t = top_of(hwnd)) send(t, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR: {
      bool hook = false;
      {
        Lock lk(mutex());
        hook = st().menu_hooks.on_key_menu != nullptr;
      }
      if (hook && wparam != WPARAM(VK_F4))
        if (HWND t = top_of(hwnd)) send(t, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wparam));
      return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // Unhandled wheel turns go up to the parent.
      if (HWND p = parent_of(hwnd)) return send(p, msg, wparam, lparam);
      return 0;
    case WM_RBUTTONUP: {
      POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // Button messages carry client coordinates, WM_CONTEXTMENU screen ones. It is sent to the
      // window itself first, and the default below hands it to the parent with wparam still naming
      // the clicked window.
      ClientToScreen(hwnd, &pt);
      send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(pt.x, pt.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      if (HWND p = parent_of(hwnd)) send(p, msg, wparam, lparam);
      return 0;
    case WM_HELP:
      // A child asks its parent; a window without one, such as a dialog, asks its owner.
      if (HWND p = parent_of(hwnd)) send(p, msg, wparam, lparam);
      else if (HWND o = owner_of(hwnd)) send(o, msg, wparam, lparam);
      return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP: {
      const LRESULT hit = LRESULT(wparam);
      const POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // Only the left press can start scrolling; the menu hook below sees presses and releases of
      // both buttons.
      if (msg == WM_NCLBUTTONDOWN && press_scroll_bar(hwnd, msg, hit, pt)) return 0;
      bool (*hook)(HWND, UINT, LRESULT, POINT) = nullptr;
      {
        Lock lk(mutex());
        hook = st().menu_hooks.on_nc_mouse;
      }
      if (hook && (hit == HTMENU || hit == HTSYSMENU)) hook(hwnd, msg, hit, pt);
      return 0;
    }
    case WM_NCLBUTTONDBLCLK:
      // The second of two quick presses arrives as a double click, so the scroll bar must get it
      // here too or it would miss every other press.
      if (press_scroll_bar(hwnd, msg, LRESULT(wparam), POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}))
        return 0;
      if (LRESULT(wparam) == HTCAPTION && (GetWindowLongA(hwnd, GWL_STYLE) & WS_MAXIMIZEBOX))
        send(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lparam);
      return 0;
    case WM_CANCELMODE:
      // Releases the capture only if this window holds it, leaving another window's drag alone.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    default: return 0;
  }
}
