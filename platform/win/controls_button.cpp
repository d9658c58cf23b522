// The "button" class: push and default push buttons, check boxes (two and
// three states, automatic or not), radio buttons, group boxes and owner-drawn
// buttons (WM_DRAWITEM). Clicks reach the parent as WM_COMMAND BN_CLICKED.

#include <algorithm>  // min
#include <strings.h>  // strcasecmp

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"

namespace platform::ctl {

namespace {

// Runs the "button" window class. button_proc receives the messages and keeps one ButtonState per
// window, created at WM_NCCREATE and deleted at WM_NCDESTROY. Mouse and space-bar input change the
// pressed state and end in click, which updates the automatic kinds and then notifies the parent.
// Drawing goes the other way: state changes only invalidate the window, and paint later draws it
// from the state and the current style bits. Check changes travel as BM_SETCHECK messages, so a
// subclassed procedure sees them too.
struct ButtonState {
  WPARAM check = BST_UNCHECKED;
  // Differs from mouse_down: dragging off the button clears pushed while mouse_down stays set, so
  // coming back shows it pressed again.
  bool pushed = false;     // shown pressed
  bool focus = false;
  bool mouse_down = false; // tracking a left press
  bool space_down = false;
  // Passed by reference to font_and_text_message, which stores the WM_SETFONT handle here; null
  // until then.
  HFONT font = nullptr;
  HANDLE image = nullptr;
};

// Null before WM_NCCREATE and after WM_NCDESTROY.
ButtonState* button_of(HWND hwnd) { return static_cast<ButtonState*>(state_of(hwnd)); }
// The kind is a number in the low four bits, not a set of flags: 0x1003 (BS_PUSHLIKE with
// BS_AUTOCHECKBOX) gives 3.
DWORD kind_of(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool is_radio(DWORD k) { return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON; }
bool is_push(DWORD k) { return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_USERBUTTON || k == BS_PUSHBOX; }

// Unchecks the other automatic radio buttons of hwnd's group.
void uncheck_group(HWND hwnd) {
  HWND first = hwnd;
  // Walks back to the sibling that opens the group, or to the first sibling when none has
  // WS_GROUP.
  while (!(GetWindowLongA(first, GWL_STYLE) & WS_GROUP)) {
    HWND prev = GetWindow(first, GW_HWNDPREV);
    if (!prev) break;
    first = prev;
  }
  for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
    // The opening window normally has WS_GROUP itself, so only a later one ends the group.
    if (h != first && (GetWindowLongA(h, GWL_STYLE) & WS_GROUP)) break;
    if (h == hwnd) continue;
    char name[16] = {};
    GetClassNameA(h, name, int(sizeof name));
    // The class is tested as well, because the low style bits mean something else in other
    // classes.
    if (strcasecmp(name, "Button") == 0 && kind_of(h) == BS_AUTORADIOBUTTON)
      SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// Completes a click from mouse or keyboard. The check changes before BN_CLICKED, so a parent that
// asks for it in its handler gets the new value. BS_CHECKBOX, BS_3STATE and BS_RADIOBUTTON only
// notify; their check is left to the parent.
void click(HWND hwnd) {
  const DWORD k = kind_of(hwnd);
  ButtonState* s = button_of(hwnd);
  if (!s) return;
  if (k == BS_AUTOCHECKBOX) SendMessageA(hwnd, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
  // Cycles unchecked 0, checked 1, indeterminate 2, then 0 again.
  if (k == BS_AUTO3STATE) SendMessageA(hwnd, BM_SETCHECK, (s->check + 1) % 3, 0);
  if (k == BS_AUTORADIOBUTTON) {
    SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    uncheck_group(hwnd);
  }
  notify(hwnd, BN_CLICKED);
}

void paint_check_box(HDC dc, const RECT& box, WPARAM check, bool radio, bool enabled, bool pushed) {
  const COLORREF inside = pushed || !enabled ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW);
  const COLORREF mark = enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
  if (radio) {
    HPEN pen = CreatePen(0, 1, GetSysColor(COLOR_3DSHADOW));
    HBRUSH brush = CreateSolidBrush(inside);
    HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, brush);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    // The old pen and brush go back into the dc first, since GDI objects must not be deleted while
    // selected.
    SelectObject(dc, op);
    SelectObject(dc, ob);
    DeleteObject(pen);
    DeleteObject(brush);
    if (check == BST_CHECKED) {
      HBRUSH dot = CreateSolidBrush(mark);
      HPEN none = static_cast<HPEN>(GetStockObject(NULL_PEN));
      op = SelectObject(dc, none);
      ob = SelectObject(dc, dot);
      Ellipse(dc, box.left + 4, box.top + 4, box.right - 3, box.bottom - 3);
      SelectObject(dc, op);
      SelectObject(dc, ob);
      DeleteObject(dot);
    }
    return;
  }
  edge(dc, box, false);
  fill(dc, RECT{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2},
       check == BST_INDETERMINATE ? GetSysColor(COLOR_3DLIGHT) : inside);
  if (check == BST_CHECKED || check == BST_INDETERMINATE) {
    const COLORREF c = check == BST_INDETERMINATE ? GetSysColor(COLOR_3DSHADOW) : mark;
    // A tick: down-right for three pixels, then up-right.
    const int x0 = box.left + 3, y0 = box.top + 5;
    // Seven columns, each three pixels high. With the box at (0, 0) they start at x 3 to 9 with
    // tops 5, 6, 7, 6, 5, 4, 3, which stays inside the two-pixel edge.
    for (int i = 0; i < 7; ++i) {
      const int y = i < 3 ? y0 + i : y0 + 4 - i;
      fill(dc, RECT{x0 + i, y, x0 + i + 1, y + 3}, c);
    }
  }
}

void paint(HWND hwnd, HDC dc) {
  ButtonState* s = button_of(hwnd);
  const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  const DWORD k = style & BS_TYPEMASK;
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  RECT r;
  GetClientRect(hwnd, &r);
  if (k == BS_OWNERDRAW) {
    draw_owner_drawn_control(
        hwnd, dc, ODT_BUTTON,
        (s->pushed ? ODS_SELECTED : 0) | (s->focus ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED), r);
    return;
  }
  // Push buttons ask the parent for colours with WM_CTLCOLORBTN, the other kinds with
  // WM_CTLCOLORSTATIC.
  const UINT colour_msg = is_push(k) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
  HBRUSH back = prepare_dc(hwnd, dc, colour_msg);
  const COLORREF text_colour = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  const std::string text = strip_mnemonic(text_of(hwnd));
  if (is_push(k) || (style & BS_PUSHLIKE)) {
    fill_sys(dc, r, COLOR_3DFACE);
    RECT b = r;
    const bool def = k == BS_DEFPUSHBUTTON;
    if (def) {
      frame(dc, b, GetSysColor(COLOR_WINDOWFRAME));
      InflateRect(&b, -1, -1);
    }
    // A push-like check box or radio button stays down for as long as it is checked.
    const bool down = s->pushed || ((style & BS_PUSHLIKE) && s->check == BST_CHECKED);
    if (down) {
      frame(dc, b, GetSysColor(COLOR_3DSHADOW));
    } else {
      edge(dc, b, true);
    }
    RECT t = r;
    if (down) OffsetRect(&t, 1, 1);
    draw_text(dc, text, t, 1, true, (style & BS_MULTILINE) != 0, text_colour);
    if (s->focus) {
      RECT f = r;
      InflateRect(&f, -4, -4);
      DrawFocusRect(dc, &f);
    }
    return;
  }
  FillRect(dc, &r, back);
  if (k == BS_GROUPBOX) {
    const int lh = line_height(dc);
    // The frame starts half a text line down, so that the caption sits across its top edge.
    RECT line{r.left, r.top + lh / 2, r.right, r.bottom};
    frame(dc, line, GetSysColor(COLOR_3DSHADOW));
    // The order makes the etched look: the light frame, one pixel in, covers the right and bottom
    // edges of the first, and the last dark frame runs just inside those.
    frame(dc, RECT{line.left + 1, line.top + 1, line.right, line.bottom}, GetSysColor(COLOR_3DHIGHLIGHT));
    frame(dc, RECT{line.left, line.top, line.right - 1, line.bottom - 1}, GetSysColor(COLOR_3DSHADOW));
    if (!text.empty()) {
      const int w = text_width(dc, text);
      RECT t{r.left + 8, r.top, r.left + 8 + w + 4, r.top + lh};
      // Clears the frame behind the caption with two pixels to spare on each side: a text 30 wide
      // clears x 8 to 42 and is drawn from 10.
      FillRect(dc, &t, back);
      draw_text(dc, text, RECT{t.left + 2, t.top, t.right, t.bottom}, 0, false, false, text_colour);
    }
    return;
  }
  // Check boxes and radio buttons: a 13-pixel box beside the text.
  const int box = 13;
  const bool left_text = (style & BS_LEFTTEXT) != 0;
  const int by = r.top + (r.bottom - r.top - box) / 2;
  RECT b = left_text ? RECT{r.right - box, by, r.right, by + box} : RECT{r.left, by, r.left + box, by + box};
  paint_check_box(dc, b, s->check, is_radio(k), enabled, s->pushed);
  RECT t = left_text ? RECT{r.left, r.top, r.right - box - 4, r.bottom} : RECT{r.left + box + 4, r.top, r.right, r.bottom};
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so it is compared whole and first; testing
  // BS_RIGHT first would send centred text to the right.
  draw_text(dc, text, t, (style & BS_CENTER) == BS_CENTER ? 1 : (style & BS_RIGHT) ? 2 : 0, true,
            (style & BS_MULTILINE) != 0, text_colour);
  if (s->focus && !text.empty()) {
    const int lh = line_height(dc), w = std::min(text_width(dc, text), int(t.right - t.left));
    const int ty = t.top + (t.bottom - t.top - lh) / 2;
    RECT f{t.left - 1, ty - 1, t.left + w + 1, ty + lh + 1};
    DrawFocusRect(dc, &f);
  }
}

bool is_group_box(HWND h) {
  char name[16] = {};
  GetClassNameA(h, name, int(sizeof name));
  return strcasecmp(name, "Button") == 0 && kind_of(h) == BS_GROUPBOX;
}

// A window covers its siblings beneath it entirely, so a group box goes
// under the controls it frames (after them in the sibling order); group
// boxes among themselves keep their order, which keeps this stable.
void sink_below_siblings(HWND hwnd) {
  for (HWND h = GetWindow(hwnd, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
    // Only a control that is not a group box forces a move. From the order box A, edit, box B, A
    // goes last; after that neither box has an edit beneath it and repaints move nothing.
    if (is_group_box(h)) continue;
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return;
  }
}

void set_pushed(HWND hwnd, bool pushed) {
  ButtonState* s = button_of(hwnd);
  // An unchanged state returns early, so mouse moves within the button cause no repaints.
  if (!s || s->pushed == pushed) return;
  s->pushed = pushed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace

LRESULT button_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  ButtonState* s = button_of(hwnd);
  // Messages that arrive without a state go to the default procedure; the cases below can
  // therefore use s unchecked.
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  const DWORD k = kind_of(hwnd);
  switch (msg) {
    case WM_NCCREATE:
      set_state(hwnd, new ButtonState);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_NCDESTROY:
      delete s;
      // Clearing the pointer makes any later message take the early return above instead of
      // reaching freed memory.
      set_state(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      // Done at paint time, when siblings created after the box exist too. Limited to child
      // windows, as the siblings of a top-level window are other top-level windows.
      if (k == BS_GROUPBOX && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) sink_below_siblings(hwnd);
      return paint_message(hwnd, paint);
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_GETFONT: return font_and_text_message(hwnd, msg, wparam, lparam, s->font);
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_GETDLGCODE:
      if (k == BS_GROUPBOX) return DLGC_STATIC;
      if (is_radio(k)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (is_push(k)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return DLGC_BUTTON;
    case WM_SETFOCUS:
      s->focus = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) notify(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      // Losing the focus in mid-press abandons it: the button pops up and no click is sent.
      if (s->mouse_down || s->space_down) {
        s->mouse_down = s->space_down = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        set_pushed(hwnd, false);
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      if (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY) notify(hwnd, BN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (k == BS_GROUPBOX) return 0;
      // These report the double click instead of starting a press, so the button-up that follows
      // finds mouse_down false and does not click. Other kinds treat it as an ordinary second
      // press.
      if (is_radio(k) || k == BS_OWNERDRAW || (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY)) {
        notify(hwnd, BN_DOUBLECLICKED);
        return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (k == BS_GROUPBOX) return 0;
      SetCapture(hwnd);
      if (GetFocus() != hwnd) SetFocus(hwnd);
      // SetFocus sends messages at once, and a handler may destroy this button, so the state is
      // fetched again before use.
      s = button_of(hwnd);
      if (!s) return 0;
      s->mouse_down = true;
      set_pushed(hwnd, true);
      return 0;
    case WM_MOUSEMOVE:
      if (s->mouse_down) {
        RECT r;
        GetClientRect(hwnd, &r);
        set_pushed(hwnd, PtInRect(&r, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}) != 0);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->mouse_down) {
        // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED then finds no press to cancel.
        s->mouse_down = false;
        RECT r;
        GetClientRect(hwnd, &r);
        const bool inside = PtInRect(&r, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}) != 0;
        set_pushed(hwnd, false);
        if (GetCapture() == hwnd) ReleaseCapture();
        // Comes last because the parent's handler may destroy the button; s is not touched
        // afterwards.
        if (inside) click(hwnd);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the capture, so the button-up will not arrive here; the press is
      // dropped without a click.
      if (s->mouse_down && reinterpret_cast<HWND>(lparam) != hwnd) {
        s->mouse_down = false;
        set_pushed(hwnd, false);
      }
      return 0;
    case WM_KEYDOWN:
      // A held key repeats WM_KEYDOWN; space_down lets only the first one through. The click waits
      // for WM_KEYUP.
      if (wparam == WPARAM(VK_SPACE) && k != BS_GROUPBOX && !s->space_down) {
        s->space_down = true;
        set_pushed(hwnd, true);
      }
      return 0;
    case WM_KEYUP:
      if (wparam == WPARAM(VK_SPACE) && s->space_down) {
        s->space_down = false;
        set_pushed(hwnd, false);
        click(hwnd);
      }
      return 0;
    case BM_GETCHECK: return LRESULT(s->check);
    case BM_SETCHECK: {
      WPARAM v = wparam;
      // Only the three-state kinds keep 2; elsewhere it becomes 1, as does any value above 2.
      if (v == BST_INDETERMINATE && k != BS_3STATE && k != BS_AUTO3STATE) v = BST_CHECKED;
      if (v > BST_INDETERMINATE) v = BST_CHECKED;
      if (s->check != v) {
        s->check = v;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      // A checked radio button becomes a tab stop, the unchecked ones not.
      if (k == BS_AUTORADIOBUTTON) {
        const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
        SetWindowLongA(hwnd, GWL_STYLE, LONG_PTR(v ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP)));
      }
      return 0;
    }
    case BM_GETSTATE:
      // The check takes the values 0 to 2, below the flag bits: checked, pushed and focused gives
      // 1 + 4 + 8 = 13.
      return LRESULT(s->check | (s->pushed ? BST_PUSHED : 0) | (s->focus ? BST_FOCUS : 0));
    case BM_SETSTATE:
      set_pushed(hwnd, wparam != 0);
      return 0;
    case BM_SETSTYLE: {
      const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
      // Replaces only the low word, where the BS_ bits are; the WS_ bits above it stay. 0x50010000
      // with wparam 1 becomes 0x50010001, a default push button from the next message on.
      SetWindowLongA(hwnd, GWL_STYLE, LONG_PTR((style & 0xFFFF0000u) | (DWORD(wparam) & 0xFFFF)));
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case BM_CLICK: {
      // As a user's click: the messages go through the procedure (subclasses see them).
      if (!IsWindowEnabled(hwnd)) return 0;
      // The zero lparam is the point (0, 0), inside any client area that is not empty, so the
      // button-up counts as a click. The button also takes the focus, as with a real press.
      SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(s->image);
    case BM_SETIMAGE: {
      HANDLE old = s->image;
      // Only the handle is kept: destroying the button does not delete the image, and the previous
      // handle goes back to the sender.
      s->image = reinterpret_cast<HANDLE>(lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
