// The "listbox" class: strings or owner-drawn items (fixed or variable
// height, WM_MEASUREITEM / WM_DRAWITEM), sorted or not, single or multiple
// selection, keyboard and mouse selection, a vertical scroll bar, and the
// LBN_ notifications. The drop-down list of combo boxes is one of these.

#include <algorithm>  // min, max
#include <cstring>    // memcpy
#include <new>        // bad_alloc
#include <strings.h>  // strncasecmp

#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"

namespace platform::ctl {

namespace {

// In a list without strings the text stays empty and data holds the value given at insertion. Each
// item carries its own selected flag, which lets the single and multiple selection styles share
// one representation.
struct Item {
  std::string text;
  ULONG_PTR data = 0;
  int height = 0;  // variable owner-draw only
  bool selected = false;
};

// State of one list. cur, anchor and top are indexes into items, so inserting and deleting must
// shift them; -1 means none for cur and anchor.
struct ListState {
  std::vector<Item> items;
  // Separate from the selection: in a multiple-selection list the caret can stand on an item that
  // is not selected.
  int cur = -1;    // the focus (caret) item
  // The fixed end of a Shift range in an extended-selection list.
  int anchor = -1;
  int top = 0;
  int item_height = 0;
  bool focus = false;
  bool caret_on = true;  // off only while the caret item is being redrawn or moved
  bool mouse_down = false;
  HFONT font = nullptr;
  // Set by WM_SETREDRAW with 0; changes still update the state, and the whole list is repainted
  // when drawing is turned on again.
  bool no_redraw = false;
};

ListState* list_of(HWND hwnd) { return static_cast<ListState*>(state_of(hwnd)); }
DWORD style_of(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }
bool owner_draw(HWND hwnd) { return (style_of(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
bool variable(HWND hwnd) { return (style_of(hwnd) & LBS_OWNERDRAWVARIABLE) != 0; }
// Owner-drawn lists hold strings only if they ask with LBS_HASSTRINGS; otherwise the LPARAM of an
// insertion is a plain value and must not be read as a pointer.
bool has_strings(HWND hwnd) { return !owner_draw(hwnd) || (style_of(hwnd) & LBS_HASSTRINGS); }
bool multi(HWND hwnd) { return (style_of(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool notifying(HWND hwnd) { return (style_of(hwnd) & LBS_NOTIFY) != 0; }

// The combo box a drop-down list belongs to reports for it.
HWND notify_target(HWND hwnd) { return hwnd; }

// At least 1, so that the loops adding up heights make progress even if an owner reports 0. An
// index out of range gives the common height.
int height_of(HWND hwnd, const ListState& s, int i) {
  if (variable(hwnd) && i >= 0 && i < int(s.items.size())) return std::max(1, s.items[std::size_t(i)].height);
  return std::max(1, s.item_height);
}

int client_height(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return r.bottom;
}

// Items fully shown from s.top.
int full_count(HWND hwnd, const ListState& s) {
  int h = client_height(hwnd), n = 0;
  for (int i = s.top; i < int(s.items.size()); ++i) {
    h -= height_of(hwnd, s, i);
    if (h < 0) break;
    ++n;
  }
  // Answers 1 even when the top item is taller than the window, so that paging still moves. With
  // height 100 and items of 30 the answer is 3.
  return std::max(1, n);
}

// Gives the item's place in client coordinates, including items scrolled out of view. With items
// 10 high and top at 5, item 3 starts at y = -20. An index out of range leaves *out untouched.
bool item_rect(HWND hwnd, const ListState& s, int i, RECT* out) {
  if (i < 0 || i >= int(s.items.size())) return false;
  RECT c;
  GetClientRect(hwnd, &c);
  int y = 0;
  if (i >= s.top)
    for (int k = s.top; k < i; ++k) y += height_of(hwnd, s, k);
  else
    for (int k = i; k < s.top; ++k) y -= height_of(hwnd, s, k);
  *out = RECT{0, y, c.right, y + height_of(hwnd, s, i)};
  return true;
}

int item_at(HWND hwnd, const ListState& s, int y) {
  if (s.items.empty()) return -1;
  // Above the window the answer is the item before the top one, so dragging upwards scrolls one
  // item for each move.
  if (y < 0) return std::max(0, s.top - 1);
  int top = 0;
  for (int i = s.top; i < int(s.items.size()); ++i) {
    const int h = height_of(hwnd, s, i);
    if (y < top + h) return i;
    top += h;
  }
  // Below the last item the answer is that last item, not -1. A caller that needs to know the
  // difference compares y with the item's rectangle, as LB_ITEMFROMPOINT does.
  return int(s.items.size()) - 1;
}

void update_scroll(HWND hwnd) {
  ListState* s = list_of(hwnd);
  if (!(style_of(hwnd) & WS_VSCROLL) && !(style_of(hwnd) & LBS_DISABLENOSCROLL)) {
    // The bar comes and goes with the content only for lists made with one.
    return;
  }
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((style_of(hwnd) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
  si.nMin = 0;
  // The range is counted in items, not pixels, and its end is inclusive: 20 items give 0..19.
  si.nMax = std::max(0, int(s->items.size()) - 1);
  si.nPage = UINT(full_count(hwnd, *s));
  si.nPos = s->top;
  // Keep the bar (disabled) so that the frame does not jump while filling.
  si.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
}

void draw_item(HWND hwnd, HDC dc, const ListState& s, int i, UINT action) {
  RECT r;
  if (!item_rect(hwnd, s, i, &r)) return;
  const Item& it = s.items[std::size_t(i)];
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  // The focus state needs all three: the list has the focus, the caret is not switched off by
  // caret_off, and this is the caret item.
  const UINT state = (it.selected ? ODS_SELECTED : 0) | (s.focus && s.caret_on && i == s.cur ? ODS_FOCUS : 0) |
                     (enabled ? 0 : ODS_DISABLED);
  if (owner_draw(hwnd)) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = UINT(control_id(hwnd));
    dis.itemID = UINT(i);
    dis.itemAction = action;
    dis.itemState = state;
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = r;
    dis.itemData = it.data;
    // The owner draws the entire item, highlight and focus rectangle included, from the state and
    // action given here. The structure lives on the stack, which suffices because SendMessageA
    // returns after the handler has finished.
    if (HWND p = parent_of(hwnd)) SendMessageA(p, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  const COLORREF text_colour = !enabled ? GetSysColor(COLOR_GRAYTEXT)
                               : it.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                             : GetTextColor(dc);
  // paint draws all items on one DC, and the next item takes its normal colour from that DC, so
  // the highlight colour must not remain in it.
  const COLORREF saved_text = GetTextColor(dc);
  if (it.selected) fill_sys(dc, r, COLOR_HIGHLIGHT);
  else fill(dc, r, GetBkColor(dc));
  draw_text(dc, it.text, RECT{r.left + 2, r.top, r.right - 2, r.bottom}, 0, true, false, text_colour);
  SetTextColor(dc, saved_text);
  if (state & ODS_FOCUS) DrawFocusRect(dc, &r);
}

void paint(HWND hwnd, HDC dc) {
  ListState* s = list_of(hwnd);
  HBRUSH back = prepare_dc(hwnd, dc, WM_CTLCOLORLISTBOX);
  RECT c;
  GetClientRect(hwnd, &c);
  FillRect(dc, &c, back);
  int y = 0;
  // Stops at the first item that begins below the client area; one cut off by the lower edge is
  // still drawn.
  for (int i = s->top; i < int(s->items.size()) && y < c.bottom; ++i) {
    draw_item(hwnd, dc, *s, i, ODA_DRAWENTIRE);
    y += height_of(hwnd, *s, i);
  }
}

// Draws one item at once (selection and focus changes), as the list does
// between full paints.
void redraw_item(HWND hwnd, int i, UINT action) {
  ListState* s = list_of(hwnd);
  if (!s || s->no_redraw || i < 0 || i >= int(s->items.size()) || !IsWindowVisible(hwnd)) return;
  HDC dc = GetDC(hwnd);
  HBRUSH back = prepare_dc(hwnd, dc, WM_CTLCOLORLISTBOX);
  RECT r;
  // Owner-drawn items are not cleared first, as the owner paints them itself and an inverted focus
  // rectangle needs the old pixels to come off.
  if (item_rect(hwnd, *s, i, &r) && !owner_draw(hwnd)) FillRect(dc, &r, back);
  draw_item(hwnd, dc, *s, i, action);
  ReleaseDC(hwnd, dc);
}

void invalidate(HWND hwnd) {
  ListState* s = list_of(hwnd);
  if (s && !s->no_redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

void ensure_visible(HWND hwnd, int i) {
  ListState* s = list_of(hwnd);
  if (i < 0 || i >= int(s->items.size())) return;
  const int old = s->top;
  // Going up, the item becomes the top one. Going down, the top advances one item at a time, since
  // heights may differ: with 5 fitting from 0, showing item 7 ends at top 3. The test s->top < i
  // ends the loop for an item taller than the window.
  if (i < s->top) s->top = i;
  while (i >= s->top + full_count(hwnd, *s) && s->top < i) ++s->top;
  if (s->top != old) {
    update_scroll(hwnd);
    invalidate(hwnd);
  }
}

// Owners draw the focus rectangle by inverting pixels (DrawFocusRect), so
// while the list has the focus it goes off the caret item (ODA_FOCUS without
// ODS_FOCUS) before that item is redrawn or the caret moves, and comes back
// once on the caret item after (ODA_FOCUS with ODS_FOCUS). The selection
// redraws in between carry no ODS_FOCUS.
void caret_off(HWND hwnd) {
  ListState* s = list_of(hwnd);
  if (!s->caret_on) return;
  // The flag changes before the drawing, because draw_item reads it to decide on ODS_FOCUS. The
  // early return keeps a second call from inverting the rectangle again.
  s->caret_on = false;
  if (s->focus) redraw_item(hwnd, s->cur, ODA_FOCUS);
}

void caret_on(HWND hwnd) {
  ListState* s = list_of(hwnd);
  if (!s || s->caret_on) return;
  s->caret_on = true;
  if (s->focus) redraw_item(hwnd, s->cur, ODA_FOCUS);
}

void move_caret(HWND hwnd, int i) {
  ListState* s = list_of(hwnd);
  // When the caret stays where it is nothing is redrawn, but the item is still scrolled into view.
  if (s->cur != i) {
    caret_off(hwnd);
    s->cur = i;
    caret_on(hwnd);
  }
  ensure_visible(hwnd, i);
}

// Single selection: selects i (or none with -1); answers whether it changed.
bool select_single(HWND hwnd, int i) {
  ListState* s = list_of(hwnd);
  bool changed = false;
  // Compares the wanted selection with the present one before touching anything, so that choosing
  // the selected item again neither flickers nor counts as a change.
  for (int k = 0; k < int(s->items.size()); ++k)
    if (s->items[std::size_t(k)].selected != (k == i)) changed = true;
  s->anchor = i;
  if (!changed && s->cur == i) {
    ensure_visible(hwnd, i);
    return false;
  }
  caret_off(hwnd);
  // The items that lose the selection first, then the chosen one.
  for (int k = 0; k < int(s->items.size()); ++k)
    if (k != i && s->items[std::size_t(k)].selected) {
      s->items[std::size_t(k)].selected = false;
      redraw_item(hwnd, k, ODA_SELECT);
    }
  if (i >= 0 && i < int(s->items.size()) && !s->items[std::size_t(i)].selected) {
    s->items[std::size_t(i)].selected = true;
    redraw_item(hwnd, i, ODA_SELECT);
  }
  // The caret index moves while the caret is off: caret_off has cleared the old item and caret_on
  // draws on the new one. With -1 there is no item to draw, and redraw_item ignores it.
  s->cur = i;
  caret_on(hwnd);
  if (i >= 0) ensure_visible(hwnd, i);
  return changed;
}

void notify_code(HWND hwnd, WORD code) {
  // These three codes need LBS_NOTIFY. The focus and out-of-memory notifications are sent through
  // notify directly and do not depend on that style.
  if (code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL) {
    if (!notifying(hwnd)) return;
  }
  notify(notify_target(hwnd), code);
}

// A user's choice of item i (mouse or keys).
void user_select(HWND hwnd, int i, bool shift, bool ctrl) {
  ListState* s = list_of(hwnd);
  if (i < 0 || i >= int(s->items.size())) return;
  if (style_of(hwnd) & LBS_NOSEL) return;
  bool changed = false;
  if (style_of(hwnd) & LBS_MULTIPLESEL) {
    caret_off(hwnd);
    s->items[std::size_t(i)].selected = !s->items[std::size_t(i)].selected;
    s->cur = i;
    changed = true;
    redraw_item(hwnd, i, ODA_SELECT);
    caret_on(hwnd);
    ensure_visible(hwnd, i);
  } else if ((style_of(hwnd) & LBS_EXTENDEDSEL) && (shift || ctrl)) {
    // Selects from the anchor to i and, without Ctrl, clears the rest: anchor 2 and item 5 give
    // 2..5. The anchor does not move, so a following Shift choice of item 1 gives 1..2.
    if (shift && s->anchor >= 0) {
      const int a = std::min(s->anchor, i), b = std::max(s->anchor, i);
      for (int k = 0; k < int(s->items.size()); ++k) {
        const bool want = (k >= a && k <= b) || (ctrl && s->items[std::size_t(k)].selected);
        if (s->items[std::size_t(k)].selected != want) s->items[std::size_t(k)].selected = want, changed = true;
      }
    } else {
      // Toggles one item without touching the others and makes it the anchor for the next Shift
      // range.
      s->items[std::size_t(i)].selected = !s->items[std::size_t(i)].selected;
      s->anchor = i;
      changed = true;
    }
    s->cur = i;
    invalidate(hwnd);
    ensure_visible(hwnd, i);
  } else {
    changed = select_single(hwnd, i);
  }
  if (changed) notify_code(hwnd, LBN_SELCHANGE);
}

int find_string(const ListState& s, int start, const std::string& text, bool exact) {
  const int n = int(s.items.size());
  if (n == 0) return int(LB_ERR);
  // The search starts after start and wraps, so start itself is tried last: with 5 items and start
  // 2 the order is 3, 4, 0, 1, 2. A start of -1 begins at item 0.
  const int from = start < 0 || start >= n ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    const int i = (from + k) % n;
    const std::string& t = s.items[std::size_t(i)].text;
    if (exact ? strcasecmp(t.c_str(), text.c_str()) == 0 : strncasecmp(t.c_str(), text.c_str(), text.size()) == 0)
      return i;
  }
  return int(LB_ERR);
}

int measure(HWND hwnd, int index, ULONG_PTR data) {
  MEASUREITEMSTRUCT mis;
  mis.CtlType = ODT_LISTBOX;
  mis.CtlID = UINT(control_id(hwnd));
  mis.itemID = UINT(index);
  RECT c;
  GetClientRect(hwnd, &c);
  mis.itemWidth = UINT(c.right);
  // The current height is filled in beforehand, so an owner that does not answer the message
  // leaves it as it was.
  mis.itemHeight = UINT(list_of(hwnd)->item_height);
  mis.itemData = data;
  if (HWND p = parent_of(hwnd)) SendMessageA(p, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  return int(mis.itemHeight);
}

// Adds an item for both LB_ADDSTRING and LB_INSERTSTRING and answers its final index, which in a
// sorted list depends on the text.
LRESULT insert(HWND hwnd, int index, LPARAM lparam, bool sorted) {
  ListState* s = list_of(hwnd);
  Item it;
  if (has_strings(hwnd)) {
    const auto* t = reinterpret_cast<LPCSTR>(lparam);
    it.text = t ? t : "";
  } else {
    it.data = ULONG_PTR(lparam);
  }
  int at = index < 0 || index > int(s->items.size()) ? int(s->items.size()) : index;
  // An index equal to the count appends, as -1 does; a larger one is refused before anything
  // changes.
  if (index > int(s->items.size())) return LB_ERR;
  if (sorted && has_strings(hwnd)) {
    // Goes past items that compare equal, so new equals follow old ones: adding "B" to "a", "b",
    // "b" gives index 3. The comparison ignores case.
    at = 0;
    while (at < int(s->items.size()) && strcasecmp(s->items[std::size_t(at)].text.c_str(), it.text.c_str()) <= 0) ++at;
  }
  try {
    s->items.insert(s->items.begin() + at, it);
  } catch (const std::bad_alloc&) {
    notify(hwnd, LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  // Keeps the caret and the anchor on the same items: with the caret at 4, an insertion at 2 moves
  // it to 5. A value of -1 is below any index and stays.
  if (s->cur >= at) ++s->cur;
  if (s->anchor >= at) ++s->anchor;
  if (variable(hwnd)) {
    const int h = measure(hwnd, at, ULONG_PTR(lparam));
    // The owner has handled WM_MEASUREITEM in between and may have destroyed or emptied the list,
    // so both the state and the index are checked again.
    s = list_of(hwnd);
    if (!s) return LB_ERR;
    if (at < int(s->items.size())) s->items[std::size_t(at)].height = h;
  }
  update_scroll(hwnd);
  invalidate(hwnd);
  return at;
}

// Tells the owner of an owner-drawn list that an item is going, so it can free what data refers
// to. The item is passed in because deletion and reset have already taken it out of the list.
void delete_item_notice(HWND hwnd, int i, const Item& it) {
  if (!owner_draw(hwnd)) return;
  DELETEITEMSTRUCT d;
  d.CtlType = ODT_LISTBOX;
  d.CtlID = UINT(control_id(hwnd));
  d.itemID = UINT(i);
  d.hwndItem = hwnd;
  d.itemData = it.data;
  if (HWND p = parent_of(hwnd)) SendMessageA(p, WM_DELETEITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
}

// Answers the length without the terminating zero, so the buffer needs one byte more. A null
// buffer asks for the length alone; a list without strings copies the item's data value instead.
LRESULT copy_text(const ListState& s, HWND hwnd, int i, LPARAM buffer) {
  if (i < 0 || i >= int(s.items.size())) return LB_ERR;
  const Item& it = s.items[std::size_t(i)];
  auto* out = reinterpret_cast<char*>(buffer);
  if (!has_strings(hwnd)) {
    if (out) std::memcpy(out, &it.data, sizeof it.data);
    return LRESULT(sizeof it.data);
  }
  if (out) std::memcpy(out, it.text.c_str(), it.text.size() + 1);
  return LRESULT(it.text.size());
}

void key(HWND hwnd, int vk) {
  ListState* s = list_of(hwnd);
  const int n = int(s->items.size());
  if (n == 0) return;
  // A page is one item less than fits, so one item stays in view: with 10 fitting, Page Down moves
  // by 9.
  const int page = std::max(1, full_count(hwnd, *s) - 1);
  // With no caret item the Up and Down keys begin at item 0 instead of moving from it.
  int i = s->cur < 0 ? 0 : s->cur;
  switch (vk) {
    case VK_UP: case VK_LEFT: i = s->cur < 0 ? 0 : i - 1; break;
    case VK_DOWN: case VK_RIGHT: i = s->cur < 0 ? 0 : i + 1; break;
    case VK_PRIOR: i -= page; break;
    case VK_NEXT: i += page; break;
    case VK_HOME: i = 0; break;
    case VK_END: i = n - 1; break;
    case VK_SPACE:
      if (style_of(hwnd) & LBS_MULTIPLESEL) user_select(hwnd, i, false, false);
      return;
    default: return;
  }
  i = std::clamp(i, 0, n - 1);
  // Here the arrows move the caret and leave the selection alone; the space bar toggles the item
  // under it.
  if (style_of(hwnd) & LBS_MULTIPLESEL) {
    move_caret(hwnd, i);
    return;
  }
  user_select(hwnd, i, GetKeyState(VK_SHIFT) < 0, false);
}

// The items are a line of the new font tall (owner-drawn lists keep what
// WM_MEASUREITEM said), and the scroll bar follows.
void measure_the_items(HWND hwnd, HFONT, LPARAM) {
  if (!owner_draw(hwnd)) {
    HDC dc = GetDC(hwnd);
    SelectObject(dc, font_of(hwnd));
    list_of(hwnd)->item_height = line_height(dc) + 2;
    ReleaseDC(hwnd, dc);
  }
  update_scroll(hwnd);
}

}  // namespace

LRESULT listbox_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  ListState* s = list_of(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_NCCREATE: {
      auto* ns = new ListState;
      set_state(hwnd, ns);
      HDC dc = GetDC(hwnd);
      SelectObject(dc, default_font());
      // The default font sets the height until WM_SETFONT arrives; the two extra pixels leave room
      // around the text.
      ns->item_height = line_height(dc) + 2;
      ReleaseDC(hwnd, dc);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    case WM_CREATE:
      // Fixed owner-drawn items are measured once, when the list is made.
      if ((style_of(hwnd) & LBS_OWNERDRAWFIXED) && !variable(hwnd)) {
        const int h = measure(hwnd, 0, 0);
        // The owner may have destroyed the list while measuring; a height of 0 or less keeps the
        // one from the font.
        if (ListState* ls = list_of(hwnd); ls && h > 0) ls->item_height = h;
      }
      update_scroll(hwnd);
      return 0;
    case WM_NCDESTROY:
      // The notices go out while the state is still attached, so an owner that queries the list
      // from its handler gets answers. The state is deleted after the last one.
      for (std::size_t i = 0; i < s->items.size(); ++i) delete_item_notice(hwnd, int(i), s->items[i]);
      delete list_of(hwnd);
      set_state(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return paint_message(hwnd, paint);
    case WM_SIZE: update_scroll(hwnd); return 0;
    case WM_SETFONT:
    case WM_GETFONT: return font_and_text_message(hwnd, msg, wparam, lparam, s->font, {measure_the_items, invalidate});
    case WM_SETREDRAW:
      s->no_redraw = wparam == 0;
      if (wparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_ENABLE: invalidate(hwnd); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      s->focus = true;
      // Redrawing the caret item adds the focus rectangle now that the flag is set; WM_KILLFOCUS
      // clears the flag first and the same call takes it off.
      if (s->cur >= 0) redraw_item(hwnd, s->cur, ODA_FOCUS);
      notify(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s->focus = false;
      if (s->cur >= 0) redraw_item(hwnd, s->cur, ODA_FOCUS);
      notify(hwnd, LBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      s = list_of(hwnd);
      if (!s) return 0;
      const int i = item_at(hwnd, *s, GET_Y_LPARAM(lparam));
      s->mouse_down = true;
      SetCapture(hwnd);
      user_select(hwnd, i, (wparam & MK_SHIFT) != 0, (wparam & MK_CONTROL) != 0);
      return 0;
    }
    case WM_MOUSEMOVE:
      // Dragging changes the choice in single-selection lists only. Comparing with the caret item
      // avoids selecting and scrolling again for each small movement inside one item.
      if (s->mouse_down && !multi(hwnd)) {
        const int i = item_at(hwnd, *s, GET_Y_LPARAM(lparam));
        if (i != s->cur) user_select(hwnd, i, false, false);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->mouse_down) {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to this same procedure.
        s->mouse_down = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED: s->mouse_down = false; return 0;
    case WM_LBUTTONDBLCLK: {
      const int i = item_at(hwnd, *s, GET_Y_LPARAM(lparam));
      if (i >= 0) notify_code(hwnd, LBN_DBLCLK);
      return 0;
    }
    case WM_KEYDOWN: key(hwnd, int(wparam)); return 0;
    case WM_CHAR: {
      if (wparam < 0x20 || !has_strings(hwnd)) return 0;
      const std::string prefix = to_utf8(std::u32string(1, from_cp1252(unsigned(wparam))));
      // The search begins after the caret item, so typing the same letter again goes to the next
      // item starting with it and wraps round at the end.
      const int i = find_string(*s, s->cur, prefix, false);
      if (i >= 0) user_select(hwnd, i, false, false);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0), 0);
      return 0;
    }
    case WM_VSCROLL: {
      const int n = int(s->items.size());
      // The highest top index that still fills the window: 100 items with 10 fitting give 90. A
      // list that fits entirely gives 0 and does not scroll.
      const int max_top = std::max(0, n - full_count(hwnd, *s));
      int top = s->top;
      switch (LOWORD(wparam)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= full_count(hwnd, *s); break;
        case SB_PAGEDOWN: top += full_count(hwnd, *s); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: top = SHORT(HIWORD(wparam)); break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = max_top; break;
        default: return 0;
      }
      top = std::clamp(top, 0, max_top);
      if (top != s->top) {
        s->top = top;
        update_scroll(hwnd);
        invalidate(hwnd);
      }
      return 0;
    }
    case LB_ADDSTRING: return insert(hwnd, -1, lparam, (style_of(hwnd) & LBS_SORT) != 0);
    // An explicit index is respected even in a list with LBS_SORT.
    case LB_INSERTSTRING: return insert(hwnd, int(static_cast<int>(wparam)), lparam, false);
    case LB_DELETESTRING: {
      const int i = int(wparam);
      if (i < 0 || i >= int(s->items.size())) return LB_ERR;
      // A copy is kept because the owner is notified after the item has been erased, when its
      // handler already sees the shorter list.
      const Item it = s->items[std::size_t(i)];
      s->items.erase(s->items.begin() + i);
      // Deleting the caret item leaves no caret; deleting one above it moves the index down, so 4
      // becomes 3 when item 2 goes. The anchor follows the same rule.
      if (s->cur == i) s->cur = -1;
      else if (s->cur > i) --s->cur;
      if (s->anchor >= i) s->anchor = s->anchor == i ? -1 : s->anchor - 1;
      s->top = std::clamp(s->top, 0, std::max(0, int(s->items.size()) - 1));
      delete_item_notice(hwnd, i, it);
      s = list_of(hwnd);
      if (!s) return LB_ERR;
      update_scroll(hwnd);
      invalidate(hwnd);
      return LRESULT(s->items.size());
    }
    case LB_RESETCONTENT: {
      std::vector<Item> old;
      // The items are taken out and the indexes reset before the notices, so an owner that queries
      // the list while handling them finds it empty.
      old.swap(s->items);
      s->cur = s->anchor = -1;
      s->top = 0;
      for (std::size_t i = 0; i < old.size(); ++i) delete_item_notice(hwnd, int(i), old[i]);
      update_scroll(hwnd);
      invalidate(hwnd);
      return 0;
    }
    case LB_GETCOUNT: return LRESULT(s->items.size());
    case LB_GETTEXT: return copy_text(*s, hwnd, int(static_cast<int>(wparam)), lparam);
    case LB_GETTEXTLEN: return copy_text(*s, hwnd, int(static_cast<int>(wparam)), 0);
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
      const auto* t = reinterpret_cast<LPCSTR>(lparam);
      const int i = has_strings(hwnd) ? find_string(*s, int(static_cast<int>(wparam)), t ? t : "",
                                                    msg == LB_FINDSTRINGEXACT)
                                      : int(LB_ERR);
      if (msg == LB_SELECTSTRING && i >= 0) {
        if (multi(hwnd)) return LB_ERR;
        // Selecting from a message sends no LBN_SELCHANGE; that is sent in user_select, for
        // choices made with the mouse or keys.
        select_single(hwnd, i);
      }
      return i;
    }
    case LB_SETCURSEL: {
      if (multi(hwnd)) return LB_ERR;
      const int i = int(static_cast<int>(wparam));
      // An index out of range clears the selection and answers LB_ERR. So does -1, where LB_ERR
      // does not mean failure.
      if (i < -1 || i >= int(s->items.size())) {
        select_single(hwnd, -1);
        return LB_ERR;
      }
      select_single(hwnd, i);
      return i < 0 ? LB_ERR : i;
    }
    case LB_GETCURSEL:
      // In a multiple-selection list the answer is the caret item, whether selected or not.
      if (multi(hwnd)) return s->cur;
      for (int i = 0; i < int(s->items.size()); ++i)
        if (s->items[std::size_t(i)].selected) return i;
      return LB_ERR;
    case LB_SETSEL: {
      if (!multi(hwnd)) return LB_ERR;
      // The index comes in lparam and the new state in wparam. Index -1 applies the state to all
      // items and leaves the caret where it is.
      const int i = int(static_cast<int>(lparam));
      if (i >= int(s->items.size())) return LB_ERR;
      for (int k = 0; k < int(s->items.size()); ++k)
        if (i < 0 || k == i) s->items[std::size_t(k)].selected = wparam != 0;
      if (i >= 0) s->cur = i;
      invalidate(hwnd);
      return 0;
    }
    case LB_GETSEL: {
      const int i = int(static_cast<int>(wparam));
      if (i < 0 || i >= int(s->items.size())) return LB_ERR;
      return s->items[std::size_t(i)].selected ? 1 : 0;
    }
    case LB_GETSELCOUNT: {
      if (!multi(hwnd)) return LB_ERR;
      return std::count_if(s->items.begin(), s->items.end(), [](const Item& it) { return it.selected; });
    }
    case LB_GETSELITEMS: {
      if (!multi(hwnd)) return LB_ERR;
      auto* out = reinterpret_cast<int*>(lparam);
      int n = 0;
      // Writes at most wparam indexes in ascending order; the answer is the number written.
      for (int i = 0; i < int(s->items.size()) && n < int(wparam); ++i)
        if (s->items[std::size_t(i)].selected) {
          if (out) out[n] = i;
          ++n;
        }
      return n;
    }
    case LB_GETITEMDATA: {
      const int i = int(static_cast<int>(wparam));
      if (i < 0 || i >= int(s->items.size())) return LB_ERR;
      return LRESULT(s->items[std::size_t(i)].data);
    }
    case LB_SETITEMDATA: {
      const int i = int(static_cast<int>(wparam));
      if (i < 0 || i >= int(s->items.size())) return LB_ERR;
      s->items[std::size_t(i)].data = ULONG_PTR(lparam);
      return TRUE;
    }
    case LB_GETTOPINDEX: return s->top;
    case LB_SETTOPINDEX: {
      const int i = int(static_cast<int>(wparam));
      if (i < 0 || (i >= int(s->items.size()) && !s->items.empty())) return LB_ERR;
      // full_count counts from the top item, so the top is set to 0 first; counted near the end it
      // would see just the few items left. With 100 items and 10 fitting, a request for 95 gives
      // 90.
      s->top = 0;
      s->top = std::min(i, std::max(0, int(s->items.size()) - full_count(hwnd, *s)));
      update_scroll(hwnd);
      invalidate(hwnd);
      return 0;
    }
    case LB_GETITEMHEIGHT: return height_of(hwnd, *s, int(static_cast<int>(wparam)));
    case LB_SETITEMHEIGHT: {
      const int h = int(LOWORD(lparam));
      if (h <= 0 || h > 255) return LB_ERR;
      const int i = int(static_cast<int>(wparam));
      // With variable heights the index names the item to change; otherwise it is ignored and the
      // height applies to the whole list.
      if (variable(hwnd)) {
        if (i < 0 || i >= int(s->items.size())) return LB_ERR;
        s->items[std::size_t(i)].height = h;
      } else {
        s->item_height = h;
      }
      update_scroll(hwnd);
      invalidate(hwnd);
      return 0;
    }
    case LB_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lparam);
      if (!r || !item_rect(hwnd, *s, int(static_cast<int>(wparam)), r)) return LB_ERR;
      return 1;
    }
    case LB_ITEMFROMPOINT: {
      const int i = item_at(hwnd, *s, GET_Y_LPARAM(lparam));
      RECT r;
      const bool outside = i < 0 || !item_rect(hwnd, *s, i, &r) || GET_Y_LPARAM(lparam) >= r.bottom;
      // The low word is the nearest item and the high word is 1 when the point lies below it. An
      // empty list answers index 0 with the high word set.
      return MAKELONG(std::max(i, 0), outside ? 1 : 0);
    }
    case LB_SETCARETINDEX: {
      const int i = int(static_cast<int>(wparam));
      if (i < 0 || i >= int(s->items.size())) return LB_ERR;
      move_caret(hwnd, i);
      return 0;
    }
    case LB_GETCARETINDEX: return s->cur;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace platform::ctl
