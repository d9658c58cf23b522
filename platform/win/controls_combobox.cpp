// The "combobox" class: a drop-down list (CBS_DROPDOWNLIST) or a field with
// a list (CBS_DROPDOWN; CBS_SIMPLE behaves as it). The items live in a
// pop-up list box ("ComboLBox") shown under the field; the combo box
// forwards CB_ messages to it and turns its notifications into CBN_ ones.
// Owner-drawn combo boxes are drawn as plain ones.

#include <algorithm>  // min, max
#include <cstring>    // memcpy

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"

namespace platform::ctl {

namespace {

// Wraps a pop-up list box, and for the styles that allow typing a child edit, in one window
// procedure that keeps its per-window data in a ComboState. The list is the single source of truth
// for items and selection: painting, text queries and key handling ask it each time instead of
// caching. User choices pass through choose, which updates the list, then the field, then tells
// the parent. Opening captures the mouse for the list, so combolbox_proc receives clicks made
// elsewhere and closes through close_up. Notifications run parent code synchronously, so code that
// needs the state afterwards reads it again with combo_of and checks for null.
constexpr int kEditId = 1001;
constexpr int kListId = 1000;

// Per-window state, allocated in WM_NCCREATE and deleted in WM_NCDESTROY. Between those two
// messages combo_of returns it; outside them it returns null.
struct ComboState {
  HWND list = nullptr;
  // Null for CBS_DROPDOWNLIST; much of the code tests this pointer to choose between drawing the
  // text itself and leaving it to the edit.
  HWND edit = nullptr;
  bool dropped = false;
  // Maintained only when there is no edit; otherwise the edit holds the focus and reports it
  // through EN_SETFOCUS and EN_KILLFOCUS.
  bool focus = false;
  int list_height = 100;  // the height given at creation minus the field
  HFONT font = nullptr;
  std::string cue;
  bool filling = false;  // the field is being set from the list
};

ComboState* combo_of(HWND hwnd) { return static_cast<ComboState*>(state_of(hwnd)); }
// The low two bits of the style are a number, not separate flags, so they must be compared as a
// whole: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and CBS_DROPDOWNLIST 3.
DWORD kind_of(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & 0x3; }
bool with_edit(HWND hwnd) { return kind_of(hwnd) != CBS_DROPDOWNLIST; }

// One text line plus 8 pixels, so a 13-pixel font gives a field of 21. layout takes 3 pixels off
// the top and bottom for the edit, which leaves it 15.
int field_height(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  SelectObject(dc, font_of(hwnd));
  const int h = line_height(dc) + 8;
  ReleaseDC(hwnd, dc);
  return h;
}

int button_width() { return GetSystemMetrics(SM_CXVSCROLL); }

std::string item_text(HWND list, int i) {
  const LRESULT n = SendMessageA(list, LB_GETTEXTLEN, WPARAM(i), 0);
  // A negative length is the list's error answer for an index without an item; it must be caught
  // before the cast to size_t makes it huge.
  if (n < 0) return {};
  std::string t(std::size_t(n) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(t.data()));
  // The buffer was sized for the reported length plus the terminator; cutting at the first null
  // drops the terminator and whatever was not filled.
  t.resize(std::strlen(t.c_str()));
  return t;
}

// The field shows the selected item.
void show_selection(HWND hwnd) {
  ComboState* s = combo_of(hwnd);
  if (!s) return;
  // Without a selection the index is negative, and the field is emptied rather than left showing
  // the old item.
  const int i = int(SendMessageA(s->list, LB_GETCURSEL, 0, 0));
  if (s->edit) {
    const std::string t = i >= 0 ? item_text(s->list, i) : std::string();
    // The field's own EN_CHANGE is not a user's edit: keep it from the parent.
    s->filling = true;
    SendMessageA(s->edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
    SendMessageA(s->edit, EM_SETSEL, 0, -1);
    // Setting the text sends messages that can end in the window's destruction, so the flag is
    // cleared through a fresh lookup and not through s.
    if (ComboState* again = combo_of(hwnd)) again->filling = false;
  }
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Hides the list and reports how it ended. The accept flag picks CBN_SELENDOK or CBN_SELENDCANCEL
// and nothing else: the selection is not changed here. Calling it on a closed box does nothing, so
// callers need not check first.
void close_up(HWND hwnd, bool accept) {
  ComboState* s = combo_of(hwnd);
  if (!s || !s->dropped) return;
  // Must come before ReleaseCapture: losing the capture sends WM_CAPTURECHANGED to the list, whose
  // handler would call close_up again, as a cancel, if the box still counted as dropped.
  s->dropped = false;
  if (GetCapture() == s->list) ReleaseCapture();
  ShowWindow(s->list, SW_HIDE);
  notify(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
  notify(hwnd, CBN_CLOSEUP);
  InvalidateRect(hwnd, nullptr, FALSE);
}

void drop_down(HWND hwnd) {
  ComboState* s = combo_of(hwnd);
  if (!s || s->dropped) return;
  // Sent before anything is measured, so a parent that fills the list in answer to CBN_DROPDOWN
  // gets a list sized for the new items. The same handler may destroy the box, hence the second
  // lookup.
  notify(hwnd, CBN_DROPDOWN);
  s = combo_of(hwnd);
  if (!s) return;
  RECT wr;
  GetWindowRect(hwnd, &wr);
  const int count = int(SendMessageA(s->list, LB_GETCOUNT, 0, 0));
  const int ih = int(SendMessageA(s->list, LB_GETITEMHEIGHT, 0, 0));
  // Room for the items plus 2 pixels of border, capped by list_height but not below one row. With
  // 13-pixel rows and a cap of 100, 3 items give 41, 10 items give 100 instead of 132, and an
  // empty list gives 15.
  const int h = std::max(ih + 2, std::min(s->list_height, std::max(1, count) * ih + 2));
  SetWindowPos(s->list, HWND_TOPMOST, wr.left, wr.bottom, wr.right - wr.left, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  const int cur = int(SendMessageA(s->list, LB_GETCURSEL, 0, 0));
  if (cur >= 0) SendMessageA(s->list, LB_SETTOPINDEX, WPARAM(cur), 0);
  s->dropped = true;
  // With the capture, clicks outside the list are delivered to it too, which is how combolbox_proc
  // learns that it should cancel.
  SetCapture(s->list);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// A user's choice in the list or by keys.
void choose(HWND hwnd, int i) {
  ComboState* s = combo_of(hwnd);
  if (!s) return;
  const int count = int(SendMessageA(s->list, LB_GETCOUNT, 0, 0));
  if (count == 0) return;
  i = std::clamp(i, 0, count - 1);
  if (i == int(SendMessageA(s->list, LB_GETCURSEL, 0, 0))) return;
  SendMessageA(s->list, LB_SETCURSEL, WPARAM(i), 0);
  show_selection(hwnd);
  notify(hwnd, CBN_SELCHANGE);
}

void paint(HWND hwnd, HDC dc) {
  ComboState* s = combo_of(hwnd);
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  // Comes first because it selects the font and lets the parent set colours in the DC; the text
  // colour is read back from there further down.
  HBRUSH back = prepare_dc(hwnd, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
  RECT r;
  GetClientRect(hwnd, &r);
  fill_sys(dc, r, COLOR_3DFACE);
  edge(dc, r, false);
  // Two pixels on each side belong to the edge drawn above. For a 100 by 21 client area and a
  // 16-pixel button, the field spans x 2 to 82 and the button 82 to 98.
  RECT field{r.left + 2, r.top + 2, r.right - 2 - button_width(), r.bottom - 2};
  FillRect(dc, &field, enabled ? back : GetSysColorBrush(COLOR_3DFACE));
  RECT button{field.right, r.top + 2, r.right - 2, r.bottom - 2};
  edge(dc, button, !s->dropped);
  fill_sys(dc, RECT{button.left + 2, button.top + 2, button.right - 2, button.bottom - 2}, COLOR_3DFACE);
  // The down arrow.
  const int cx = (button.left + button.right) / 2 + (s->dropped ? 1 : 0), cy = (button.top + button.bottom) / 2;
  const COLORREF arrow = enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
  // Four one-pixel rows, 7, 5, 3 and 1 pixels wide, form a triangle pointing down. While the list
  // is open cx is one pixel further right, to go with the sunken button edge.
  for (int i = 0; i < 4; ++i) fill(dc, RECT{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i}, arrow);
  // The child edit paints its own text, so the rest is for the plain drop-down list.
  if (with_edit(hwnd)) return;
  const int cur = int(SendMessageA(s->list, LB_GETCURSEL, 0, 0));
  const std::string text = cur >= 0 ? item_text(s->list, cur) : std::string();
  RECT t{field.left + 1, field.top + 1, field.right - 1, field.bottom - 1};
  COLORREF colour = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  if (s->focus && !s->dropped) {
    fill_sys(dc, t, COLOR_HIGHLIGHT);
    colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  draw_text(dc, text, RECT{t.left + 2, t.top, t.right, t.bottom}, 0, true, false, colour);
  if (s->focus && !s->dropped) DrawFocusRect(dc, &t);
}

// Translates the out-of-space result; other results pass through as they are, which works for
// errors because LB_ERR and CB_ERR have the same value.
LRESULT forward(HWND list, UINT msg, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = SendMessageA(list, msg, wparam, lparam);
  return r == LB_ERRSPACE ? CB_ERRSPACE : r;
}

void layout(HWND hwnd) {
  ComboState* s = combo_of(hwnd);
  if (!s || !s->edit) return;
  RECT r;
  GetClientRect(hwnd, &r);
  // Clamped at zero because a box narrower than its button would otherwise give the edit a
  // negative size.
  MoveWindow(s->edit, 3, 3, std::max(0, int(r.right) - 6 - button_width()), std::max(0, int(r.bottom) - 6), TRUE);
}

// The edit and the list show the box's font.
void pass_the_font_on(HWND hwnd, HFONT, LPARAM redraw) {
  ComboState* s = combo_of(hwnd);
  if (s->edit) SendMessageA(s->edit, WM_SETFONT, reinterpret_cast<WPARAM>(s->font), redraw);
  if (s->list) SendMessageA(s->list, WM_SETFONT, reinterpret_cast<WPARAM>(s->font), redraw);
}

}  // namespace

LRESULT combobox_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  ComboState* s = combo_of(hwnd);
  // Messages can arrive before WM_NCCREATE and after the state is gone; the cases below use s
  // without a check and rely on this line.
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_NCCREATE:
      set_state(hwnd, new ComboState);
      // The scroll bar styles are the list's (it always has its vertical
      // one); the field itself shows none.
      SetWindowLongA(hwnd, GWL_STYLE, GetWindowLongA(hwnd, GWL_STYLE) & ~LONG_PTR(WS_VSCROLL | WS_HSCROLL));
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      // The style comes from the creation data, since CBS_SORT has to be turned into LBS_SORT when
      // the list is created.
      const DWORD style = cs ? DWORD(cs->style) : 0;
      DWORD lstyle = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
      if (style & CBS_SORT) lstyle |= LBS_SORT;
      HWND list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "ComboLBox", "", lstyle, 0, 0,
                                  100, 100, hwnd,
                                  reinterpret_cast<HMENU>(std::intptr_t(kListId)), nullptr, nullptr);
      s = combo_of(hwnd);
      // Creating the list sends messages, so the state is looked up again before use. Returning -1
      // makes the creation of the combo box fail.
      if (!s || !list) return -1;
      s->list = list;
      // The list is a pop-up, not a child; this entry makes parent_of lead from it to the combo
      // box, so its notifications arrive here.
      set_logical_parent(list, hwnd);
      const int fh = field_height(hwnd);
      // The height given at creation covers field and open list together: 121 with a 21-pixel
      // field leaves 100 for the list. A height that covers little more than the field still gives
      // the list one field height.
      if (cs) s->list_height = std::max(fh, cs->cy - fh);
      if (with_edit(hwnd)) {
        DWORD estyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
        s->edit = CreateWindowExA(0, "Edit", cs && cs->lpszName ? cs->lpszName : "", estyle, 0, 0, 10, 10, hwnd,
                                  reinterpret_cast<HMENU>(std::intptr_t(kEditId)), nullptr, nullptr);
      }
      // Shrinks the window to the field alone, now that the rest of the height is kept in
      // list_height.
      if (cs) SetWindowPos(hwnd, nullptr, 0, 0, cs->cx, fh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      layout(hwnd);
      return 0;
    }
    case WM_DESTROY:
      if (s->list) {
        // Removes the map entry while the handle still belongs to this list, so that no stale link
        // remains. The edit needs no such step, being a child that the system destroys with its
        // parent.
        set_logical_parent(s->list, nullptr);
        DestroyWindow(s->list);
        if (ComboState* c = combo_of(hwnd)) c->list = nullptr;
      }
      return 0;
    case WM_NCDESTROY:
      delete s;
      set_state(hwnd, nullptr);
      return 0;
    case WM_SIZE: layout(hwnd); return 0;
    // Claims the background as erased; paint covers the whole client area, and erasing first would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return paint_message(hwnd, paint);
    case WM_SETFONT:
    // Passes s->font by reference, so the shared helper updates the state itself before
    // pass_the_font_on runs.
    case WM_GETFONT: return font_and_text_message(hwnd, msg, wparam, lparam, s->font, {pass_the_font_on});
    case WM_ENABLE:
      if (s->edit) EnableWindow(s->edit, BOOL(wparam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    // Makes a dialog hand over the arrow keys and characters instead of using them to move between
    // controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      if (s->edit) {
        SetFocus(s->edit);
        return 0;
      }
      s->focus = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      notify(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Handing the focus to the edit makes this window lose it again; reporting that would tell
      // the parent the focus had left the combo box.
      if (s->edit) return 0;
      s->focus = false;
      close_up(hwnd, false);
      InvalidateRect(hwnd, nullptr, FALSE);
      notify(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // Changing the focus runs other windows' handlers, so the state is fetched again before it
      // is used.
      if (!s->edit && GetFocus() != hwnd) SetFocus(hwnd);
      s = combo_of(hwnd);
      if (!s) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      // The same left border of the button as in paint: with a client width of 100 and a 16-pixel
      // button, x of 82 or more counts. A field with an edit opens from the button, a plain list
      // from anywhere.
      const bool on_button = GET_X_LPARAM(lparam) >= r.right - 2 - button_width();
      if (s->dropped) close_up(hwnd, true);
      else if (!s->edit || on_button) drop_down(hwnd);
      return 0;
    }
    case WM_KEYDOWN: {
      const int cur = int(SendMessageA(s->list, LB_GETCURSEL, 0, 0));
      switch (int(wparam)) {
        case VK_F4: s->dropped ? close_up(hwnd, true) : drop_down(hwnd); return 0;
        // With nothing selected cur is -1, and Up selects the first item; Down gets there too,
        // since -1 + 1 is 0.
        case VK_UP: case VK_LEFT: choose(hwnd, cur < 0 ? 0 : cur - 1); return 0;
        case VK_DOWN: case VK_RIGHT:
          if (GetKeyState(VK_MENU) < 0) return drop_down(hwnd), 0;
          choose(hwnd, cur + 1);
          return 0;
        case VK_HOME: choose(hwnd, 0); return 0;
        // For an empty list this passes -1, which is harmless because choose returns on a zero
        // count before clamping.
        case VK_END: choose(hwnd, int(SendMessageA(s->list, LB_GETCOUNT, 0, 0)) - 1); return 0;
        case VK_PRIOR: choose(hwnd, cur - 8); return 0;
        case VK_NEXT: choose(hwnd, cur + 8); return 0;
        case VK_RETURN: close_up(hwnd, true); return 0;
        case VK_ESCAPE: close_up(hwnd, false); return 0;
        default: return 0;
      }
    }
    case WM_SYSKEYDOWN:
      if (wparam == WPARAM(VK_DOWN) || wparam == WPARAM(VK_UP)) {
        s->dropped ? close_up(hwnd, true) : drop_down(hwnd);
        return 0;
      }
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_CHAR: {
      if (s->edit || wparam < 0x20) return 0;
      // The character arrives as a Windows-1252 code while the items are searched as UTF-8, so
      // code 0xE9 becomes the two bytes C3 A9.
      const std::string prefix = to_utf8(std::u32string(1, from_cp1252(unsigned(wparam))));
      const int cur = int(SendMessageA(s->list, LB_GETCURSEL, 0, 0));
      // The search starts after the current item and wraps round, so pressing one letter
      // repeatedly steps through the items that begin with it.
      const int i = int(SendMessageA(s->list, LB_FINDSTRING, WPARAM(cur), reinterpret_cast<LPARAM>(prefix.c_str())));
      if (i >= 0) choose(hwnd, i);
      return 0;
    }
    case WM_COMMAND: {
      const HWND from = reinterpret_cast<HWND>(lparam);
      const WORD code = HIWORD(wparam);
      if (from == s->list) {
        if (code == LBN_SELCHANGE) {
          show_selection(hwnd);
          notify(hwnd, CBN_SELCHANGE);
        }
        return 0;
      }
      // While filling is set only the text notifications are held back; focus changes still go
      // through. The test of s->edit keeps a null sender from matching a missing edit.
      if (from == s->edit && s->edit && !(s->filling && (code == EN_CHANGE || code == EN_UPDATE))) {
        switch (code) {
          case EN_CHANGE: notify(hwnd, CBN_EDITCHANGE); break;
          case EN_UPDATE: notify(hwnd, CBN_EDITUPDATE); break;
          case EN_SETFOCUS: notify(hwnd, CBN_SETFOCUS); break;
          case EN_KILLFOCUS:
            close_up(hwnd, false);
            notify(hwnd, CBN_KILLFOCUS);
            break;
          default: break;
        }
      }
      return 0;
    }
    case WM_SETTEXT: {
      const auto* t = reinterpret_cast<LPCSTR>(lparam);
      if (s->edit) {
        DefWindowProcA(hwnd, msg, wparam, lparam);
        return SendMessageA(s->edit, WM_SETTEXT, 0, lparam);
      }
      // Without an edit the text can only be that of an item: an exact match gets selected without
      // a CBN_SELCHANGE, and no match leaves the selection alone.
      const int i = int(SendMessageA(s->list, LB_FINDSTRINGEXACT, WPARAM(-1), lparam));
      if (i < 0) return CB_ERR;
      SendMessageA(s->list, LB_SETCURSEL, WPARAM(i), 0);
      DefWindowProcA(hwnd, msg, wparam, reinterpret_cast<LPARAM>(t));
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      if (s->edit) return SendMessageA(s->edit, msg, wparam, lparam);
      const int cur = int(SendMessageA(s->list, LB_GETCURSEL, 0, 0));
      const std::string t = cur >= 0 ? item_text(s->list, cur) : std::string();
      if (msg == WM_GETTEXTLENGTH) return LRESULT(t.size());
      auto* out = reinterpret_cast<char*>(lparam);
      // The size includes the terminator, and a zero must be turned away here because wparam - 1
      // would wrap round.
      if (!out || wparam == 0) return 0;
      // If the cut lands inside a UTF-8 character, the loop moves back to its first byte. A
      // two-byte character with a buffer of 2 starts at n = 1, finds a continuation byte there and
      // ends at 0, giving an empty string.
      std::size_t n = std::min(t.size(), std::size_t(wparam - 1));
      while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
      std::memcpy(out, t.data(), n);
      out[n] = '\0';
      return LRESULT(n);
    }
    case CB_ADDSTRING: return forward(s->list, LB_ADDSTRING, wparam, lparam);
    case CB_INSERTSTRING: return forward(s->list, LB_INSERTSTRING, wparam, lparam);
    case CB_DELETESTRING: {
      const LRESULT r = forward(s->list, LB_DELETESTRING, wparam, lparam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case CB_RESETCONTENT:
      forward(s->list, LB_RESETCONTENT, 0, 0);
      if (s->edit) {
        // Emptying the field is the program's doing, so CBN_EDITCHANGE and CBN_EDITUPDATE are
        // suppressed as in show_selection.
        s->filling = true;
        SendMessageA(s->edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        if (ComboState* again = combo_of(hwnd)) again->filling = false;
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      return CB_OKAY;
    case CB_GETCOUNT: return forward(s->list, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL: return forward(s->list, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL: {
      const LRESULT r = forward(s->list, LB_SETCURSEL, wparam, 0);
      // Runs even when r is an error, because an index of -1 clears the selection and still
      // returns LB_ERR; the field has to follow.
      show_selection(hwnd);
      return r;
    }
    case CB_GETLBTEXT: return forward(s->list, LB_GETTEXT, wparam, lparam);
    case CB_GETLBTEXTLEN: return forward(s->list, LB_GETTEXTLEN, wparam, 0);
    case CB_FINDSTRING: return forward(s->list, LB_FINDSTRING, wparam, lparam);
    case CB_FINDSTRINGEXACT: return forward(s->list, LB_FINDSTRINGEXACT, wparam, lparam);
    case CB_SELECTSTRING: {
      const LRESULT r = forward(s->list, LB_SELECTSTRING, wparam, lparam);
      if (r >= 0) show_selection(hwnd);
      return r;
    }
    case CB_GETITEMDATA: return forward(s->list, LB_GETITEMDATA, wparam, 0);
    case CB_SETITEMDATA: return forward(s->list, LB_SETITEMDATA, wparam, lparam) == LB_ERR ? CB_ERR : CB_OKAY;
    case CB_GETITEMHEIGHT:
      // An index of -1 asks for the height of the field instead of a list row.
      if (static_cast<int>(wparam) == -1) return field_height(hwnd);
      return forward(s->list, LB_GETITEMHEIGHT, wparam, 0);
    case CB_SETITEMHEIGHT: return forward(s->list, LB_SETITEMHEIGHT, wparam, lparam);
    case CB_SHOWDROPDOWN:
      if (wparam) drop_down(hwnd);
      else close_up(hwnd, false);
      return TRUE;
    case CB_GETDROPPEDSTATE: return s->dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
      if (!s->edit) return CB_ERR;
      SendMessageA(s->edit, EM_LIMITTEXT, wparam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      if (!s->edit) return CB_ERR;
      return SendMessageA(s->edit, EM_GETSEL, wparam, lparam);
    case CB_SETEDITSEL:
      if (!s->edit) return CB_ERR;
      // The start is in the low word and the end in the high word. Going through SHORT turns
      // 0xFFFF into -1, which EM_SETSEL treats specially: start 0 with end -1 selects the whole
      // text.
      SendMessageA(s->edit, EM_SETSEL, WPARAM(SHORT(LOWORD(lparam))), LPARAM(SHORT(HIWORD(lparam))));
      return TRUE;
    // Cue banners are UTF-8 here: wParam the text (SET) or a buffer (GET), lParam its size.
    case CB_SETCUEBANNER: {
      const auto* t = reinterpret_cast<LPCSTR>(lparam);
      s->cue = t ? t : "";
      return 1;
    }
    case CB_GETCUEBANNER: {
      auto* out = reinterpret_cast<char*>(wparam);
      const int size = int(lparam);
      if (s->cue.empty()) {
        if (out && size > 0) out[0] = '\0';
        return 0;
      }
      if (!out || size <= 0) return 0;
      // One byte of the size is kept for the terminator, so a size of 5 copies at most 4 bytes.
      const std::size_t n = std::min(s->cue.size(), std::size_t(size - 1));
      std::memcpy(out, s->cue.data(), n);
      out[n] = '\0';
      return 1;
    }
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

// The drop-down list: a list box whose clicks close it and whose outside
// clicks cancel it.
LRESULT combolbox_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    // A click must not activate the pop-up, or the focus would leave the field and the loss of
    // focus would close the list.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      HWND combo = parent_of(hwnd);
      RECT r;
      GetClientRect(hwnd, &r);
      // Under capture a click can lie left of or above the list; these macros keep the sign, so
      // such points come out negative and fail the test below.
      const POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (!PtInRect(&r, p)) {
        close_up(combo, false);
        return 0;
      }
      const LRESULT hit = SendMessageA(hwnd, LB_ITEMFROMPOINT, 0, lparam);
      // A non-zero high word means that the point is not on an item. Then nothing is chosen,
      // though the list still closes with CBN_SELENDOK.
      if (HIWORD(hit) == 0) choose(combo, int(LOWORD(hit)));
      close_up(combo, true);
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: return 0;
    case WM_CAPTURECHANGED: {
      HWND combo = parent_of(hwnd);
      // lParam is the window gaining the capture. If another window takes it while the list is
      // open, outside clicks would no longer be seen, so the list closes as cancelled.
      if (ComboState* s = combo ? combo_of(combo) : nullptr; s && s->dropped && reinterpret_cast<HWND>(lparam) != hwnd)
        close_up(combo, false);
      return 0;
    }
    default: return listbox_proc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
