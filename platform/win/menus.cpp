// Menus: the item model and its calls, layout and painting of pop-ups and
// menu bars, and the modal menu loop.
//
// Index
//   1. the model: menus, items, lookup
//   2. item calls (AppendMenuA ... SetMenuItemBitmaps)
//   3. layout and painting
//   4. pop-up windows and the menu loop
//   5. menu bars and the window manager's hooks
//
// Menus belong to the user-interface thread, like windows.

#include "platform/win/menus.h"
#include "platform/win/open_menu.h"

#include <algorithm>  // max, min
#include <cstdlib>    // abs
#include <limits>     // numeric_limits
#include <cstring>    // memcpy
#include <map>        // menus by handle
#include <memory>     // unique_ptr
#include <vector>     // items, levels

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/cursors.h"  // install_cursor_loader
#include "platform/win/hooks.h"
#include "platform/win/modal_loop.h"
#include "platform/win/win_p.h"  // the installed hooks, to chain into them

namespace {

// ---- 1. the model ------------------------------------------------------------------

// Bits of an item kept from the caller's flags.
constexpr UINT kItemBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_SEPARATOR | MF_POPUP |
                           MF_MENUBREAK | MF_MENUBARBREAK | MFT_RADIOCHECK | MF_HILITE | MF_DEFAULT | MF_HELP |
                           MF_OWNERDRAW;

// An item is one of four kinds: separator, picture (face), submenu (sub) or text command. The
// bitmap handles are borrowed: the code here reports when it stops showing them and does not
// delete them.
struct Item {
  UINT flags = 0;
  UINT_PTR id = 0;
  HMENU sub = nullptr;
  std::string text;  // without the bitmap face
  HBITMAP face = nullptr;
  HBITMAP unchecked = nullptr;
  HBITMAP checked = nullptr;
  bool separator() const { return (flags & MF_SEPARATOR) != 0; }
  // Tests the handle rather than MF_POPUP, because DestroyMenu clears sub in the items that
  // pointed at the dead menu but leaves their flag bit set.
  bool popup() const { return sub != nullptr; }
  // Disabled and grayed are treated alike here: either bit paints the item gray and keeps choose
  // and open_sub from acting on it.
  bool grayed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

// Owned by the menus() map and reached through its handle. The window field is a back link set and
// cleared by SetMenu, and may outlive the window, so its users check IsWindow first.
struct Menu {
  bool bar = false;
  std::vector<Item> items;
  HWND window = nullptr;  // the window whose bar it is
};

std::map<HMENU, std::unique_ptr<Menu>>& menus() {
  static std::map<HMENU, std::unique_ptr<Menu>> m;
  return m;
}
// The next handle to hand out. It only grows, by 0x10 each time, so a handle kept after
// DestroyMenu is not found again instead of naming a newer menu.
std::uintptr_t g_next_menu = 0x4E0010;

// Menu bars by window: the window manager keeps a top-level window's menu
// slot to itself, so the bars are ours to remember.
std::map<HWND, HMENU>& bars() {
  static std::map<HWND, HMENU> b;
  return b;
}

// Drops just the window's entry; erasing a window that has no bar does nothing. The menu itself
// stays registered in menus().
void forget_window_bar(HWND hwnd) { bars().erase(hwnd); }

// Handles are map keys and are not dereferenced, so a stale or null handle gives nullptr. The
// returned pointer survives the creation of other menus, since the map holds each Menu through a
// unique_ptr, but not the destruction of its own.
Menu* find_menu(HMENU h) {
  auto it = menus().find(h);
  return it == menus().end() ? nullptr : it->second.get();
}

HMENU new_menu(bool bar) {
  HMENU h = reinterpret_cast<HMENU>(g_next_menu);
  g_next_menu += 0x10;
  auto m = std::make_unique<Menu>();
  m->bar = bar;
  menus()[h] = std::move(m);
  return h;
}

// A null menu means nothing was found. Menu and index hold only until the menu is changed, so use
// them before sending a message or editing items.
struct Found {
  Menu* menu = nullptr;
  HMENU handle = nullptr;
  int index = -1;
};

// The item named by position or by command id (depth first through submenus).
Found locate(HMENU h, UINT position, UINT flags, int depth = 0) {
  // MF_BYCOMMAND is zero, so a search without MF_BYPOSITION is by command id. A position is looked
  // up in this menu alone. The depth limit ends the search if menus contain each other.
  Menu* m = find_menu(h);
  if (!m || depth > 32) return {};
  if (flags & MF_BYPOSITION) {
    if (position >= m->items.size()) return {};
    return {m, h, int(position)};
  }
  // The whole level is searched before any submenu, so a command here wins over one with the same
  // id deeper down. Submenu items and separators are skipped: they can be named by position only.
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const Item& it = m->items[i];
    if (!it.popup() && !it.separator() && it.id == position) return {m, h, int(i)};
  }
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    if (!m->items[i].popup()) continue;
    Found f = locate(m->items[i].sub, position, flags, depth + 1);
    if (f.menu) return f;
  }
  return {};
}

// Built on first use, so that listeners can be registered during static initialization whatever
// the order of the source files.
std::vector<platform::MenuPicturesListener>& picture_listeners() {
  static std::vector<platform::MenuPicturesListener> l;
  return l;
}

// The item stops showing these pictures (null: not concerned).
void release_pictures(HBITMAP face, HBITMAP unchecked, HBITMAP checked) {
  if (face == nullptr && unchecked == nullptr && checked == nullptr) return;
  for (platform::MenuPicturesListener l : picture_listeners()) l(face, unchecked, checked);
}
// When one bitmap serves as both marks it is passed once, as the unchecked one, so that a listener
// does not hear of it twice.
void release_item(const Item& i) {
  release_pictures(i.face, i.unchecked, i.checked == i.unchecked ? nullptr : i.checked);
}

// Takes the menu out of the map before visiting its items. A submenu that leads back here, or that
// two items share, is then no longer found the second time, and nothing is destroyed twice.
void destroy_tree(HMENU h, int depth = 0) {
  auto it = menus().find(h);
  if (it == menus().end() || depth > 32) return;
  std::unique_ptr<Menu> m = std::move(it->second);
  menus().erase(it);
  for (Item& i : m->items) {
    release_item(i);
    if (i.sub) destroy_tree(i.sub, depth + 1);
  }
}

// An item from the caller's arguments; false for an MF_POPUP whose handle is no menu.
bool make_item(UINT flags, UINT_PTR id, LPCSTR text, Item& out) {
  // Fills everything except the check-mark pictures, which stay as the caller has them. With
  // MF_POPUP the id argument carries the submenu's handle, and the item keeps an id of 0.
  out.flags = flags & kItemBits;
  out.id = 0;
  out.sub = nullptr;
  out.face = nullptr;
  out.text.clear();
  if (flags & MF_POPUP) {
    HMENU sub = reinterpret_cast<HMENU>(id);
    if (!find_menu(sub)) return false;
    out.sub = sub;
  } else {
    out.id = id;
  }
  if (flags & MF_SEPARATOR) {
    // Separator wins over the other kinds: with MF_SEPARATOR | MF_POPUP the handle must still be a
    // menu, but the item ends up without a submenu.
    out.flags &= ~(MF_BITMAP | MF_POPUP);
    out.sub = nullptr;
  } else if (flags & MF_BITMAP) {
    // With MF_BITMAP the text argument is a bitmap handle in disguise and must not be read as a
    // string.
    out.face = reinterpret_cast<HBITMAP>(const_cast<char*>(text));
  } else if (text && !IS_INTRESOURCE(text)) {
    // Copied, so the caller's buffer may go away. The text keeps its '&' marks and its tab, which
    // split_label interprets later; values that are small integers rather than pointers are left
    // out and give an empty text.
    out.text = text;
  }
  return true;
}

void refresh_bar_of(const Menu* m);

}  // namespace

// ---- 2. item calls -----------------------------------------------------------------

HMENU CreateMenu() {
  // The hooks go in with the first menu that can become a bar. The bar flag set here is what
  // refresh_bar_of looks at; the same menu used as a submenu has no window and is not refreshed.
  platform::install_menu_hooks();
  platform::install_cursor_loader();
  return new_menu(true);
}
HMENU CreatePopupMenu() {
  platform::install_cursor_loader();
  return new_menu(false);
}

BOOL IsMenu(HMENU menu) { return find_menu(menu) ? TRUE : FALSE; }

BOOL DestroyMenu(HMENU menu) {
  if (!find_menu(menu)) return FALSE;
  // Detach it from any item and any window first: handles must not dangle.
  for (auto& [h, m] : menus())
    for (Item& i : m->items)
      if (i.sub == menu) i.sub = nullptr;
  Menu* m = find_menu(menu);
  // Done while the menu is still in the map: GetMenu answers null for a handle it can't find, so
  // after destroy_tree this comparison could not match and the frame would keep its strip.
  if (m->window && IsWindow(m->window) && GetMenu(m->window) == menu) SetMenu(m->window, nullptr);
  // Submenus go with their parent, to any depth destroy_tree reaches.
  destroy_tree(menu);
  return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text) {
  Menu* m = find_menu(menu);
  Item it;
  if (!m || !make_item(flags, item, text, it)) return FALSE;
  // A menu directly inside itself is refused. Longer loops are not looked for here; the depth
  // limits in locate and destroy_tree stop those walks.
  if (it.sub == menu) return FALSE;
  m->items.push_back(std::move(it));
  refresh_bar_of(m);
  return TRUE;
}

// Inserts before the named item. By position in a menu of three, 1 makes the new item the second,
// while -1 or 7 appends. An unknown command id also appends, to the menu that was passed in.
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text) {
  Menu* m = find_menu(menu);
  Item it;
  if (!m || !make_item(flags, item, text, it) || it.sub == menu) return FALSE;
  Menu* target = m;
  std::size_t at = m->items.size();
  if (flags & MF_BYPOSITION) {
    if (position != UINT(-1) && position < m->items.size()) at = position;
  } else {
    Found f = locate(menu, position, flags);
    if (f.menu) {
      // The command may live in a submenu; the new item then goes into that submenu, right before
      // it, and that is the menu to refresh.
      target = f.menu;
      at = std::size_t(f.index);
    }
  }
  target->items.insert(target->items.begin() + std::ptrdiff_t(at), std::move(it));
  refresh_bar_of(target);
  return TRUE;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text) {
  Found f = locate(menu, position, flags);
  Item it;
  if (!f.menu || !make_item(flags, item, text, it)) return FALSE;
  Item& old = f.menu->items[std::size_t(f.index)];
  // The check-mark pictures belong to the position, not to the new contents. Without this copy the
  // assignment below would clear them with no word to the listeners.
  it.checked = old.checked;
  it.unchecked = old.unchecked;
  // Read before the assignment overwrites it. The listeners are told after the item has its new
  // face, and only if the picture really changed.
  const HBITMAP old_face = old.face;
  old = std::move(it);
  if (old_face != old.face) release_pictures(old_face, nullptr, nullptr);
  refresh_bar_of(f.menu);
  return TRUE;
}

// Takes the item out but leaves its submenu alive, so the caller can attach it elsewhere;
// DeleteMenu destroys the submenu as well.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  Found f = locate(menu, position, flags);
  if (!f.menu) return FALSE;
  // A copy, because erase ends the original's life and its pictures are still needed. They are
  // released last, when no item of this menu shows them through this entry any more.
  const Item gone = f.menu->items[std::size_t(f.index)];
  f.menu->items.erase(f.menu->items.begin() + f.index);
  refresh_bar_of(f.menu);
  release_item(gone);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  Found f = locate(menu, position, flags);
  if (!f.menu) return FALSE;
  const Item gone = f.menu->items[std::size_t(f.index)];
  f.menu->items.erase(f.menu->items.begin() + f.index);
  refresh_bar_of(f.menu);
  release_item(gone);
  // The parent item is already gone, so nothing in this menu points at the submenu while it is
  // destroyed.
  if (gone.sub) destroy_tree(gone.sub);
  return TRUE;
}

// The flags argument carries both how to find the item and its new state. Returns the former
// MF_CHECKED bit, or -1 when there is no such item. No bar refresh is needed, as paint_bar draws
// no check marks.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  Found f = locate(menu, item, flags);
  if (!f.menu) return DWORD(-1);
  Item& it = f.menu->items[std::size_t(f.index)];
  const DWORD previous = it.flags & MF_CHECKED;
  it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

// Checks one item of a range and unchecks the others, returning whether the item to check was met.
// The others lose MF_CHECKED but keep their radio style, which has no effect until they are
// checked again.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  Menu* m = find_menu(menu);
  if (!m) return FALSE;
  bool found = false;
  if (flags & MF_BYPOSITION) {
    // With five items, first 1, last 3 and check 2 pass, while last 5 or check 4 fail before any
    // item is touched.
    if (first > last || last >= m->items.size() || check < first || check > last) return FALSE;
    for (UINT i = first; i <= last; ++i) {
      Item& it = m->items[i];
      if (i == check) {
        it.flags |= MF_CHECKED | MFT_RADIOCHECK;
        found = true;
      } else {
        it.flags &= ~MF_CHECKED;
      }
    }
    return found;
  }
  // By command: the items between the one with id `first` and the one with id
  // `last`, in the menu that holds them.
  Found a = locate(menu, first, MF_BYCOMMAND);
  Found b = locate(menu, last, MF_BYCOMMAND);
  if (!a.menu || a.menu != b.menu) return FALSE;
  // The two ends may come in either order. If the menu holds ids 103, 102, 101, then first 101 and
  // last 103 still cover indexes 0 to 2.
  const int lo = std::min(a.index, b.index), hi = std::max(a.index, b.index);
  for (int i = lo; i <= hi; ++i) {
    Item& it = a.menu->items[std::size_t(i)];
    if (!it.popup() && !it.separator() && it.id == check) {
      it.flags |= MF_CHECKED | MFT_RADIOCHECK;
      found = true;
    } else {
      it.flags &= ~MF_CHECKED;
    }
  }
  return found;
}

// MF_ENABLED is zero, so enabling means that both bits are absent from the argument. Returns the
// former bits, 0 for an enabled item, and -1 for a missing one, which a plain truth test would
// mistake for grayed.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  Found f = locate(menu, item, enable);
  if (!f.menu) return -1;
  Item& it = f.menu->items[std::size_t(f.index)];
  const BOOL previous = BOOL(it.flags & (MF_GRAYED | MF_DISABLED));
  it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  refresh_bar_of(f.menu);
  return previous;
}

int GetMenuItemCount(HMENU menu) {
  const Menu* m = find_menu(menu);
  return m ? int(m->items.size()) : -1;
}

// A submenu item has no id of its own and gives -1, the same answer as a bad position; a separator
// gives 0.
UINT GetMenuItemID(HMENU menu, int pos) {
  const Menu* m = find_menu(menu);
  if (!m || pos < 0 || std::size_t(pos) >= m->items.size()) return UINT(-1);
  const Item& it = m->items[std::size_t(pos)];
  if (it.popup()) return UINT(-1);
  return it.separator() ? 0 : UINT(it.id);
}

HMENU GetSubMenu(HMENU menu, int pos) {
  const Menu* m = find_menu(menu);
  if (!m || pos < 0 || std::size_t(pos) >= m->items.size()) return nullptr;
  return m->items[std::size_t(pos)].sub;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  Found f = locate(menu, item, flags);
  if (!f.menu) return UINT(-1);
  const Item& it = f.menu->items[std::size_t(f.index)];
  // MF_POPUP is masked out and set again from the handle, since the stored bit can outlast a
  // destroyed submenu.
  UINT state = it.flags & 0xFFFF & ~MF_POPUP;
  if (it.popup()) {
    const Menu* sub = find_menu(it.sub);
    // The submenu's item count goes into the bits above the low byte: a plain item with a submenu
    // of 5 entries gives 0x0510.
    state |= MF_POPUP | (UINT(sub ? sub->items.size() : 0) << 8);
  }
  return state;
}

// Returns lengths in bytes, without the terminator, of the raw text with its '&' marks and tab. A
// null buffer asks for the full length; size counts the terminator, so size 1 yields an empty
// string.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  Found f = locate(menu, item, flags);
  if (!f.menu) return 0;
  const std::string& t = f.menu->items[std::size_t(f.index)].text;
  if (!buffer) return int(t.size());
  if (size <= 0) return 0;
  // The text is UTF-8, so a cut may not fall inside a character. "Été" has 5 bytes: with size 5, n
  // starts at 4, where a continuation byte stands, and steps back to 3, which leaves "Ét".
  std::size_t n = std::min(t.size(), std::size_t(size - 1));
  while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // whole characters
  std::memcpy(buffer, t.data(), n);
  buffer[n] = 0;
  return int(n);
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) {
  Found f = locate(menu, position, flags);
  if (!f.menu) return FALSE;
  Item& it = f.menu->items[std::size_t(f.index)];
  const HBITMAP old_unchecked = it.unchecked, old_checked = it.checked;
  it.unchecked = unchecked;
  it.checked = checked;
  // Each replaced picture once; one still shown in either mark stays.
  const auto gone = [&](HBITMAP b) { return b == unchecked || b == checked ? nullptr : b; };
  // Going from marks A and B to B and C reports A alone, as B is still shown. Going from A and A
  // to B and C reports A once.
  release_pictures(nullptr, gone(old_unchecked), old_checked == old_unchecked ? nullptr : gone(old_checked));
  return TRUE;
}

// Either output pointer may be null. The handles given out are the item's own, not copies.
BOOL GetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP* unchecked, HBITMAP* checked) {
  Found f = locate(menu, position, flags);
  if (!f.menu) return FALSE;
  const Item& it = f.menu->items[std::size_t(f.index)];
  if (unchecked != nullptr) *unchecked = it.unchecked;
  if (checked != nullptr) *checked = it.checked;
  return TRUE;
}

BOOL GetMenuItemFace(HMENU menu, UINT position, UINT flags, HBITMAP* face) {
  Found f = locate(menu, position, flags);
  if (!f.menu) return FALSE;
  // A text item succeeds too and gives a null face, so TRUE doesn't mean that there is a picture.
  if (face != nullptr) *face = f.menu->items[std::size_t(f.index)].face;
  return TRUE;
}

// ---- 3. layout and painting ------------------------------------------------------------

namespace {

constexpr int kCheckArea = 20;   // left of a pop-up item's text: its check mark
constexpr int kArrowArea = 16;   // right of the shortcut: the submenu arrow
constexpr int kShortcutGap = 24; // between the text and the shortcut column
constexpr int kSeparator = 7;
constexpr int kBarPadding = 7;   // each side of a bar item's text
constexpr int kPad = 2;          // inside a pop-up's border

// The text split at its first tab, without mnemonic marks; `mnemonic` is the
// byte offset in `label` of the underlined character (-1: none).
struct Label {
  std::string label;
  std::string shortcut;
  int mnemonic = -1;
};

// "&Ouvrir\tCtrl+O" gives label "Ouvrir", shortcut "Ctrl+O" and mnemonic 0. The '&' marks are
// interpreted in the part before the tab only.
Label split_label(const std::string& text) {
  Label out;
  const std::size_t tab = text.find('\t');
  const std::string head = tab == std::string::npos ? text : text.substr(0, tab);
  if (tab != std::string::npos) out.shortcut = text.substr(tab + 1);
  for (std::size_t i = 0; i < head.size(); ++i) {
    // "&&" stands for one literal '&', an '&' at the very end is kept as it is, and of several
    // marked characters the first is the mnemonic.
    if (head[i] == '&' && i + 1 < head.size()) {
      ++i;
      if (head[i] != '&' && out.mnemonic < 0) out.mnemonic = int(out.label.size());
    }
    out.label += head[i];
  }
  return out;
}

// The mnemonic of an item as a lower-case Windows-1252 character, 0 when none.
unsigned mnemonic_of(const Item& it) {
  // Pictures and separators have no letter. Callers compare the result with a typed character that
  // was lowered in the same way.
  if (it.separator() || it.face) return 0;
  const Label l = split_label(it.text);
  if (l.mnemonic < 0) return 0;
  const unsigned char c0 = static_cast<unsigned char>(l.label[std::size_t(l.mnemonic)]);
  unsigned cp = c0;
  // For "&Édition" the bytes C3 89 give (3 << 6) | 9 = 0xC9, which the lowering below turns into
  // 0xE9, the code of a typed 'é'.
  if (c0 >= 0xC0 && std::size_t(l.mnemonic) + 1 < l.label.size())  // two-byte UTF-8: Latin-1 range
    cp = ((c0 & 0x1F) << 6) | (static_cast<unsigned char>(l.label[std::size_t(l.mnemonic) + 1]) & 0x3F);
  if (cp >= 'A' && cp <= 'Z') cp += 32;
  // In this range capitals and small letters lie 32 apart, except 0xD7, the multiplication sign,
  // which has no small form.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 32;
  return cp;
}

// One font for the life of the process, shared by layout and painting so that measured widths
// match the drawn text. Code that selects it must put the old font back and must not delete it.
HFONT menu_font() {
  static HFONT font = CreateFontA(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  return font;
}

SIZE text_size(HDC dc, const std::string& s) {
  SIZE sz{0, 0};
  if (!s.empty()) GetTextExtentPoint32A(dc, s.c_str(), int(s.size()), &sz);
  return sz;
}

// Gives 0 by 0 for null or for a handle that isn't a bitmap, so callers need no test of their own.
// The height can be negative for some bitmaps, hence abs.
SIZE bitmap_size(HBITMAP b) {
  BITMAP bm{};
  if (b && GetObjectA(b, sizeof bm, &bm)) return SIZE{bm.bmWidth, std::abs(int(bm.bmHeight))};
  return SIZE{0, 0};
}

// A menu bar's strip: the system's height, or its tallest picture title's
// with a pixel above and below, so that a picture title shows whole.
int bar_strip_height(const Menu* m) {
  // Layout, hit testing and the frame's height all go through this function, so that the strip
  // painted and the strip clicked have the same height. A null menu gives the system height.
  int h = GetSystemMetrics(SM_CYMENU);
  if (m != nullptr)
    for (const Item& it : m->items)
      if (it.face) h = std::max<int>(h, bitmap_size(it.face).cy + 2);
  return h;
}

int line_height(HDC dc) {
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // The floor of 13 also covers a failed metrics call, which leaves the zeroed structure as it
  // was.
  return std::max<int>(tm.tmHeight, 13);
}

// The per-item vectors run parallel to the menu's items as they were when measured. layout_bar
// leaves check_w and column_lines empty, because a bar has neither.
struct Layout {
  std::vector<RECT> rects;  // per item, client coordinates of the pop-up (or the bar)
  std::vector<int> shortcut_x;  // per item: left of the shortcut column
  std::vector<int> check_w;  // per item: width of its column's check-mark area
  std::vector<int> column_lines;  // x of MF_MENUBARBREAK lines
  SIZE size{0, 0};
};

// `max_height` is the room the pop-up has on the screen: items that would go
// below it start a new column, as a menu too tall for the screen must not
// cover the bar it drops from (the release of the opening click would then
// choose whatever item lies under the pointer).
Layout layout_popup(const Menu& m, int max_height = std::numeric_limits<int>::max()) {
  // Works in two steps: the main loop sets each item's top and bottom, and finish_column sets left
  // and right once a whole column's widest entry is known. With a row height of 21, three items
  // take 2 to 23, 23 to 44 and 44 to 65.
  Layout lay;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldf = SelectObject(dc, menu_font());
  const int lh = line_height(dc) + 6;
  const std::size_t n = m.items.size();
  lay.rects.assign(n, RECT{0, 0, 0, 0});
  lay.shortcut_x.assign(n, 0);
  lay.check_w.assign(n, kCheckArea);
  int x = kPad, col_start = 0, bottom = kPad;
  auto finish_column = [&](std::size_t from, std::size_t to) {
    int text_w = 0, short_w = 0, plain_w = 0;
    // Check-mark pictures wider than the usual mark widen their column's
    // mark area, so that they never cover the items' texts.
    int check_w = kCheckArea;
    // First pass over the column: collects the widest mark, label, shortcut and picture. A mark
    // picture 24 pixels wide makes the mark area 28 instead of 20.
    for (std::size_t i = from; i < to; ++i) {
      const Item& it = m.items[i];
      for (HBITMAP pic : {it.unchecked, it.checked})
        if (pic && !it.separator()) check_w = std::max<int>(check_w, bitmap_size(pic).cx + 4);
      if (it.face) {
        plain_w = std::max<int>(plain_w, bitmap_size(it.face).cx);
      } else if (!it.separator()) {
        const Label l = split_label(it.text);
        text_w = std::max<int>(text_w, text_size(dc, l.label).cx);
        short_w = std::max<int>(short_w, text_size(dc, l.shortcut).cx);
      }
    }
    // With a label 60 wide and a shortcut 40 wide: 60 + 24 + 40 = 124, plus 20 for the mark and 16
    // for the arrow makes 160. From x = 2 the column ends at 162 and its shortcuts start at 106.
    int w = std::max(text_w + (short_w ? kShortcutGap + short_w : 0), plain_w);
    w = check_w + w + kArrowArea;
    for (std::size_t i = from; i < to; ++i) {
      lay.rects[i].left = x;
      lay.rects[i].right = x + w;
      lay.shortcut_x[i] = x + w - kArrowArea - short_w;
      lay.check_w[i] = check_w;
    }
    x += w;
  };
  int y = kPad;
  for (std::size_t i = 0; i < n; ++i) {
    const Item& it = m.items[i];
    // A break flag on the first item is ignored, as there is no column to close yet.
    if (i > 0 && (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
      finish_column(std::size_t(col_start), i);
      if (it.flags & MF_MENUBARBREAK) {
        // The line stands in the middle of a gutter three pixels wide between the two columns.
        lay.column_lines.push_back(x + 1);
        x += 3;
      }
      col_start = int(i);
      y = kPad;
    }
    int h = lh;
    if (it.separator()) h = kSeparator;
    else if (it.face) h = std::max<int>(bitmap_size(it.face).cy + 2, 4);
    if (!it.separator())
      for (HBITMAP pic : {it.unchecked, it.checked})
        if (pic) h = std::max<int>(h, bitmap_size(pic).cy + 2);  // a tall check-mark picture shows whole
    // The first item of a column stays even if it is too tall, or an empty column would be closed
    // before it. With rows of 21 and max_height 50, the second item needs 23 + 21 + 2 = 46 and
    // fits; the third needs 67 and starts a new column.
    if (int(i) > col_start && y + h + kPad > max_height) {
      finish_column(std::size_t(col_start), i);
      col_start = int(i);
      y = kPad;
    }
    lay.rects[i].top = y;
    lay.rects[i].bottom = y + h;
    y += h;
    bottom = std::max(bottom, y);
  }
  if (n) finish_column(std::size_t(col_start), n);
  // The width has a floor of 44, so an empty menu still opens as a small box of 44 by 4.
  lay.size = SIZE{std::max(x + kPad, 2 * kPad + 40), bottom + kPad};
  // The font must leave the device context before the context is deleted, since it is shared and
  // lives on.
  SelectObject(dc, oldf);
  DeleteDC(dc);
  return lay;
}

Layout layout_bar(const Menu& m) {
  Layout lay;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldf = SelectObject(dc, menu_font());
  const int h = bar_strip_height(&m);
  int x = 0;
  // A separator adds no width but still gets a rectangle, so that rects[i] belongs to items[i]. A
  // label 38 wide takes 52; a picture gets the 3 pixels per side that paint_bar skips on the left.
  for (const Item& it : m.items) {
    int w = 0;
    if (it.face) w = bitmap_size(it.face).cx + 2 * 3;
    else if (!it.separator()) w = text_size(dc, split_label(it.text).label).cx + 2 * kBarPadding;
    lay.rects.push_back(RECT{x, 0, x + w, h});
    lay.shortcut_x.push_back(0);
    x += w;
  }
  lay.size = SIZE{x, h};
  SelectObject(dc, oldf);
  DeleteDC(dc);
  return lay;
}

void draw_label(HDC dc, const Label& l, int x, int y) {
  TextOutA(dc, x, y, l.label.c_str(), int(l.label.size()));
  if (l.mnemonic < 0) return;
  // Underline the mnemonic character (its UTF-8 bytes).
  std::size_t end = std::size_t(l.mnemonic) + 1;
  while (end < l.label.size() && (static_cast<unsigned char>(l.label[end]) & 0xC0) == 0x80) ++end;
  // Both ends are measured as widths of the text before them, so the line follows the real
  // character widths. For "Édition" the end moves from byte 1 to byte 2, so that both bytes of the
  // 'É' are measured together.
  const int x0 = x + text_size(dc, l.label.substr(0, std::size_t(l.mnemonic))).cx;
  const int x1 = x + text_size(dc, l.label.substr(0, end)).cx;
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  const int uy = y + tm.tmAscent + 1;
  MoveToEx(dc, x0, uy, nullptr);
  LineTo(dc, x1, uy);
}

void draw_bitmap(HDC dc, HBITMAP b, int x, int y) {
  const SIZE s = bitmap_size(b);
  // Covers a null or unreadable bitmap, which bitmap_size reports as zero wide.
  if (!s.cx) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, b);
  BitBlt(dc, x, y, s.cx, s.cy, mem, 0, 0, SRCCOPY);
  // The bitmap is taken out of the memory context before that is deleted; a bitmap can be selected
  // into one context at a time, and its owner may want it next.
  SelectObject(mem, old);
  DeleteDC(mem);
}

void draw_check(HDC dc, const Item& it, const RECT& r, int check_w, COLORREF ink) {
  const int cy = (r.top + r.bottom) / 2, cx = r.left + check_w / 2;
  // An unchecked item may have a picture of its own, so this comes before the test of the check
  // bit. A checked item without a picture falls through to the drawn mark.
  HBITMAP pic = (it.flags & MF_CHECKED) ? it.checked : it.unchecked;
  if (pic) {
    const SIZE s = bitmap_size(pic);
    draw_bitmap(dc, pic, cx - s.cx / 2, cy - s.cy / 2);
    return;
  }
  if (!(it.flags & MF_CHECKED)) return;
  HPEN pen = CreatePen(PS_SOLID, 1, ink);
  HBRUSH brush = CreateSolidBrush(ink);
  HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, brush);
  if (it.flags & MFT_RADIOCHECK) {
    // The right and bottom edges are exclusive, so the dot spans 7 pixels, from cx - 3 to cx + 3.
    Ellipse(dc, cx - 3, cy - 3, cx + 4, cy + 4);
  } else {
    // A tick, three pixels thick.
    for (int d = 0; d < 3; ++d) {
      MoveToEx(dc, cx - 4, cy - 1 + d, nullptr);
      LineTo(dc, cx - 1, cy + 2 + d);
      LineTo(dc, cx + 5, cy - 4 + d);
    }
  }
  // The old pen and brush go back first, because an object still selected into a context should
  // not be deleted.
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(pen);
  DeleteObject(brush);
}

void draw_arrow(HDC dc, const RECT& r, COLORREF ink) {
  const int cy = (r.top + r.bottom) / 2, x = r.right - kArrowArea / 2 - 2;
  HPEN pen = CreatePen(PS_SOLID, 1, ink);
  HGDIOBJ op = SelectObject(dc, pen);
  // Four vertical strokes of 7, 5, 3 and 1 pixels, since LineTo leaves out its end point; side by
  // side they make a solid triangle pointing right.
  for (int i = 0; i < 4; ++i) {
    MoveToEx(dc, x + i, cy - 3 + i, nullptr);
    LineTo(dc, x + i, cy + 4 - i);
  }
  SelectObject(dc, op);
  DeleteObject(pen);
}

void paint_popup(HDC dc, const Menu& m, const Layout& lay, int selected, const RECT& client) {
  // The whole client area is filled on each paint, which is why popup_proc can answer
  // WM_ERASEBKGND without erasing.
  FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
  HGDIOBJ oldf = SelectObject(dc, menu_font());
  SetBkMode(dc, TRANSPARENT);
  const int th = line_height(dc);
  for (int lx : lay.column_lines) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ op = SelectObject(dc, pen);
    MoveToEx(dc, lx, client.top + 1, nullptr);
    LineTo(dc, lx, client.bottom - 1);
    SelectObject(dc, op);
    DeleteObject(pen);
  }
  // The layout is of the menu as it opened; items added since wait for the next time.
  for (std::size_t i = 0; i < std::min(m.items.size(), lay.rects.size()); ++i) {
    const Item& it = m.items[i];
    const RECT& r = lay.rects[i];
    if (it.separator()) {
      // A separator row is 7 pixels high; with its top at 0 the dark line falls on row 3 and the
      // light one on row 4, which gives an engraved look.
      const int y = (r.top + r.bottom) / 2;
      RECT a{r.left + 1, y, r.right - 1, y + 1}, b{r.left + 1, y + 1, r.right - 1, y + 2};
      FillRect(dc, &a, GetSysColorBrush(COLOR_BTNSHADOW));
      FillRect(dc, &b, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
      continue;
    }
    const bool hot = int(i) == selected;
    COLORREF ink = GetSysColor(it.grayed() ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
    // A picture item isn't filled, as its frame is drawn after the picture. A grayed item does get
    // the highlight bar but keeps its gray ink, so it still reads as unavailable.
    if (hot && !it.face) {
      FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      if (!it.grayed()) ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetTextColor(dc, ink);
    const int check_w = i < lay.check_w.size() ? lay.check_w[i] : kCheckArea;
    draw_check(dc, it, r, check_w, ink);
    if (it.face) {
      // The program's own picture, as it is; the highlight frames it.
      // Centred in its row, which a tall check-mark picture may make taller.
      draw_bitmap(dc, it.face, r.left + check_w, r.top + (r.bottom - r.top - bitmap_size(it.face).cy) / 2);
      if (hot) {
        RECT f = r;
        FrameRect(dc, &f, GetSysColorBrush(COLOR_HIGHLIGHT));
        InflateRect(&f, -1, -1);
        FrameRect(dc, &f, GetSysColorBrush(COLOR_HIGHLIGHT));
      }
    } else {
      const Label l = split_label(it.text);
      const int ty = r.top + (r.bottom - r.top - th) / 2;
      draw_label(dc, l, r.left + check_w, ty);
      if (!l.shortcut.empty()) TextOutA(dc, lay.shortcut_x[i], ty, l.shortcut.c_str(), int(l.shortcut.size()));
    }
    if (it.popup()) draw_arrow(dc, r, ink);
  }
  SelectObject(dc, oldf);
}

void paint_bar(HDC dc, const Menu& m, const Layout& lay, int selected, int width) {
  // Fills to the window's width even if the items end earlier, and to the items' width if the
  // window is narrower.
  RECT all{0, 0, std::max<int>(width, lay.size.cx), lay.size.cy};
  FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
  HGDIOBJ oldf = SelectObject(dc, menu_font());
  SetBkMode(dc, TRANSPARENT);
  const int th = line_height(dc);
  for (std::size_t i = 0; i < m.items.size(); ++i) {
    const Item& it = m.items[i];
    // The layout must come from this same menu with no change in between; paint_nonclient measures
    // right before it calls here.
    const RECT& r = lay.rects[i];
    if (it.separator()) continue;
    const bool hot = int(i) == selected;
    COLORREF ink = GetSysColor(it.grayed() ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
    if (hot) {
      FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      if (!it.grayed()) ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    SetTextColor(dc, ink);
    if (it.face) draw_bitmap(dc, it.face, r.left + 3, r.top + 1);
    else draw_label(dc, split_label(it.text), r.left + kBarPadding, r.top + (r.bottom - r.top - th) / 2);
  }
  SelectObject(dc, oldf);
}

// ---- 4. pop-up windows and the menu loop --------------------------------------------------

constexpr char kPopupClass[] = "ZizireMenuPopup";

// One open pop-up. The layout is fixed when the window opens, so hit tests agree with what is on
// the screen even if the owner edits the menu meanwhile. A sel of -1 means no item is highlighted.
struct Level {
  HMENU menu = nullptr;
  HWND wnd = nullptr;
  Layout lay;
  int sel = -1;
};

// The state of one menu session, on the stack of TrackPopupMenuEx or run_bar. Input handlers
// change it, and setting done is how they end it.
struct Loop {
  HWND owner = nullptr;
  UINT flags = 0;
  // Outermost pop-up first, the deepest last. Opening or closing a level can move the entries, so
  // references into this vector must not be used after that.
  std::vector<Level> levels;
  bool done = false;
  UINT_PTR chosen = 0;
  bool has_choice = false;
  HWND bar_window = nullptr;  // set: the loop belongs to this window's menu bar
  int bar_sel = -1;
  bool bar_open = false;      // the bar item's drop-down is shown
  bool bar_by_mouse = false;  // the bar's loop began with a click on it
  // The buttons held down when the pop-up opened (MK_LBUTTON, MK_RBUTTON)
  // and where the pointer was then: the release of that press is the end
  // of the click that asked for the menu, not a choice in it, unless the
  // pointer was dragged onto an item first.
  WPARAM held_at_open = 0;
  POINT open_pt{0, 0};
};

// The session in progress, or null. It also marks that a menu is up, so that TrackPopupMenuEx and
// run_bar refuse to start a second one.
Loop* g_loop = nullptr;

// The item at `pos` of a menu, or nullptr when the menu or the item is gone
// (the owner may change or destroy menus from its notifications).
const Item* item_of(HMENU menu, int pos) {
  const Menu* m = find_menu(menu);
  if (!m || pos < 0 || std::size_t(pos) >= m->items.size()) return nullptr;
  return &m->items[std::size_t(pos)];
}

Level* level_of(HWND wnd) {
  if (!g_loop) return nullptr;
  for (Level& l : g_loop->levels)
    if (l.wnd == wnd) return &l;
  return nullptr;
}

LRESULT popup_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // A window that isn't in levels, such as one being created or closed, paints nothing, but
      // BeginPaint and EndPaint still run so that its update region is cleared.
      if (Level* l = level_of(hwnd)) {
        if (const Menu* m = find_menu(l->menu)) {
          RECT client;
          GetClientRect(hwnd, &client);
          paint_popup(dc, *m, l->lay, l->sel, client);
        }
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    // A click in a pop-up must not activate it: the owner stays the active window while its menu
    // is up.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

void ensure_popup_class() {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = popup_proc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kPopupClass;
  RegisterClassA(&wc);
  done = true;
}

// Tells the owner which item is highlighted. All that is needed from the item is read before the
// message goes out, because the handler may change or destroy the menu.
void send_select(const Loop& loop, HMENU menu, int pos, bool by_mouse) {
  if (loop.flags & TPM_NONOTIFY) return;
  const Menu* m = find_menu(menu);
  if (!m || pos < 0 || std::size_t(pos) >= m->items.size()) return;
  const Item& it = m->items[std::size_t(pos)];
  UINT flags = (it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_BITMAP | MF_SEPARATOR | MF_OWNERDRAW)) |
               MF_HILITE | (by_mouse ? MF_MOUSESELECT : 0);
  WORD id = WORD(it.id);
  if (it.popup()) {
    flags |= MF_POPUP;
    // A submenu item has no command id, so the message carries its position instead, together with
    // MF_POPUP.
    id = WORD(pos);
  }
  SendMessageA(loop.owner, WM_MENUSELECT, MAKEWPARAM(id, WORD(flags)), reinterpret_cast<LPARAM>(menu));
}

void repaint(Level& l) {
  if (l.wnd) {
    // The update paints at once instead of waiting for the queue, so the highlight keeps up with
    // the pointer.
    InvalidateRect(l.wnd, nullptr, FALSE);
    UpdateWindow(l.wnd);
  }
}

// Here depth is the number of levels to keep: 0 closes everything, d + 1 keeps level d and closes
// what hangs from it.
void close_from(Loop& loop, std::size_t depth) {
  while (loop.levels.size() > depth) {
    HWND w = loop.levels.back().wnd;
    // Removed from the list before its window is destroyed, so that messages sent during the
    // destruction don't find a level that is going away.
    loop.levels.pop_back();
    if (w) DestroyWindow(w);
  }
}

// Shows `menu` as a pop-up with its top-left corner near (x, y), kept on the
// monitor; `avoid_x` is where it goes instead when it would leave the right side.
// `bar_top` (>= 0 for a drop-down of the menu bar) is the top of the bar item:
// a drop-down that does not fit below the bar goes above it, never over it.
bool open_level(Loop& loop, HMENU menu, int x, int y, int avoid_x, UINT align, int pos_in_parent,
                int bar_top = -1) {
  // Fails without side effects on levels if the menu or the owner is gone, before or after the
  // owner's WM_INITMENUPOPUP handler has run.
  Menu* m = find_menu(menu);
  if (!m || !IsWindow(loop.owner)) return false;
  if (!(loop.flags & TPM_NONOTIFY))
    SendMessageA(loop.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                 MAKELPARAM(WORD(std::max(pos_in_parent, 0)), FALSE));
  m = find_menu(menu);  // the owner may have changed it
  if (!m) return false;
  ensure_popup_class();
  Level l;
  l.menu = menu;
  const int border = 1;
  MONITORINFO mi;
  const bool on_monitor = GetMonitorInfoA(MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST), &mi) != 0;
  const RECT& wa = mi.rcWork;
  int room = std::numeric_limits<int>::max();
  if (on_monitor) {
    // A drop-down may use the larger of the spaces below and above its bar item. With a work area
    // from 0 to 1040, an item top at 600 and y at 620, that is max(420, 600) = 600, less 2 for the
    // border.
    room = bar_top >= 0 ? std::max<int>(wa.bottom - y, bar_top - wa.top) : wa.bottom - wa.top;
    room = std::max(room - 2 * border, 1);
  }
  l.lay = layout_popup(*m, room);
  int w = l.lay.size.cx + 2 * border, h = l.lay.size.cy + 2 * border;
  if (align & TPM_RIGHTALIGN) x -= w;
  else if (align & TPM_CENTERALIGN) x -= w / 2;
  if (align & TPM_BOTTOMALIGN) y -= h;
  else if (align & TPM_VCENTERALIGN) y -= h / 2;
  if (on_monitor) {
    // On the right side a submenu flips so that its right edge meets avoid_x; a negative avoid_x
    // means there is no such place, and the window is pushed back against the edge.
    if (x + w > wa.right) x = avoid_x >= 0 ? avoid_x - w : wa.right - w;
    if (y + h > wa.bottom) y = bar_top >= 0 ? bar_top - h : wa.bottom - h;
    // The left and top limits come last, so they win when the pop-up is larger than the work area
    // and its first items stay visible.
    x = std::max<int>(x, wa.left);
    y = std::max<int>(y, wa.top);
  }
  l.wnd = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPopupClass, "",
                          WS_POPUP | WS_BORDER, x, y, w, h, loop.owner, nullptr, nullptr, nullptr);
  if (!l.wnd) return false;
  // The level must be in the list before the window is shown, as popup_proc finds its menu and
  // layout there when the first paint arrives.
  loop.levels.push_back(std::move(l));
  ShowWindow(loop.levels.back().wnd, SW_SHOWNOACTIVATE);
  repaint(loop.levels.back());
  return true;
}

void select(Loop& loop, std::size_t depth, int pos, bool by_mouse) {
  if (depth >= loop.levels.size()) return;
  Level& l = loop.levels[depth];
  // Pointer moves over the same item end here; otherwise each one would repaint the window and
  // send the owner another WM_MENUSELECT.
  if (l.sel == pos) return;
  l.sel = pos;
  repaint(loop.levels[depth]);
  // A position of -1 clears the highlight without a message.
  if (pos >= 0) send_select(loop, loop.levels[depth].menu, pos, by_mouse);
}

// Opens the submenu of the selected item of level `depth` (closing deeper ones).
bool open_sub(Loop& loop, std::size_t depth, bool select_first) {
  if (depth >= loop.levels.size()) return false;
  // Closed before the reference below is taken, so that l refers to the list as it stands.
  close_from(loop, depth + 1);
  Level& l = loop.levels[depth];
  const Item* found = item_of(l.menu, l.sel);
  // An item the owner added after the pop-up opened has no rectangle to open beside, so it is
  // refused.
  if (!found || std::size_t(l.sel) >= l.lay.rects.size()) return false;
  const Item& it = *found;
  if (!it.popup() || it.grayed()) return false;
  RECT wr;
  GetWindowRect(l.wnd, &wr);
  const RECT& r = l.lay.rects[std::size_t(l.sel)];
  // Copied out because open_level lets the owner run and then adds a level, after which l, r and
  // it may no longer be valid.
  const HMENU sub = it.sub;
  const int sel = l.sel;
  // The submenu overlaps its parent slightly, and its top is raised by its own padding and border
  // so that its first row lines up with the parent's row. wr.left + 2 is where its right edge goes
  // if it has to flip.
  if (!open_level(loop, sub, wr.left + 1 + r.right - 2, wr.top + 1 + r.top - kPad - 1, wr.left + 2, 0, sel))
    return false;
  // Opened from the keyboard, the first item that isn't a separator is highlighted, grayed or not;
  // opened with the mouse, nothing is until the pointer gets there.
  if (select_first) {
    const Menu* s = find_menu(sub);
    for (std::size_t i = 0; s && i < s->items.size(); ++i)
      if (!s->items[i].separator()) {
        select(loop, loop.levels.size() - 1, int(i), false);
        break;
      }
  }
  return true;
}

// Records the choice and ends the session. On a grayed item, a separator or a submenu it does
// nothing, so the menu stays open.
void choose(Loop& loop, const Item& it) {
  if (it.grayed() || it.separator() || it.popup()) return;
  loop.chosen = it.id;
  loop.has_choice = true;
  loop.done = true;
}

// Returns -2 when the point is outside the window and -1 when it is inside but on no item, such as
// on the border. The filter goes on to the next window for -2 but swallows the event for -1.
int item_at(const Level& l, POINT screen) {
  RECT wr;
  if (!GetWindowRect(l.wnd, &wr)) return -2;
  if (screen.x < wr.left || screen.x >= wr.right || screen.y < wr.top || screen.y >= wr.bottom) return -2;
  POINT p = screen;
  ScreenToClient(l.wnd, &p);
  for (std::size_t i = 0; i < l.lay.rects.size(); ++i) {
    const RECT& r = l.lay.rects[i];
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return int(i);
  }
  return -1;
}

int bar_item_at(HWND hwnd, POINT screen);
void bar_show(Loop& loop, int pos, bool select_first);
void bar_repaint(HWND hwnd);

void move_selection(Loop& loop, int step) {
  Level& l = loop.levels.back();
  const Menu* m = find_menu(l.menu);
  if (!m || m->items.empty()) return;
  const int n = int(m->items.size());
  int p = l.sel;
  for (int k = 0; k < n; ++k) {
    // Wraps around at both ends: with 5 items, down from 4 gives (4 + 1 + 5) % 5 = 0 and up from 0
    // gives 4. With nothing selected, down starts at the first and up at the last. The loop count
    // ends the search in a menu of separators.
    p = p < 0 ? (step > 0 ? 0 : n - 1) : (p + step + n) % n;
    if (!m->items[std::size_t(p)].separator()) {
      close_from(loop, loop.levels.size());
      select(loop, loop.levels.size() - 1, p, false);
      return;
    }
  }
}

void on_char(Loop& loop, unsigned ch) {
  // The same lowering as in mnemonic_of, so that the letter matches with Shift or Caps Lock on.
  if (ch >= 'A' && ch <= 'Z') ch += 32;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) ch += 32;
  if (loop.levels.empty()) {
    // The bar has the keyboard but no drop-down is open.
    const Menu* m = find_menu(GetMenu(loop.bar_window));
    for (std::size_t i = 0; m && i < m->items.size(); ++i)
      if (mnemonic_of(m->items[i]) == ch) {
        if (m->items[i].popup()) bar_show(loop, int(i), true);
        else choose(loop, m->items[i]);
        return;
      }
    return;
  }
  const std::size_t depth = loop.levels.size() - 1;
  Level& l = loop.levels[depth];
  const Menu* m = find_menu(l.menu);
  if (!m) return;
  std::vector<int> hits;
  for (std::size_t i = 0; i < m->items.size(); ++i)
    if (mnemonic_of(m->items[i]) == ch) hits.push_back(int(i));
  if (hits.empty()) {
    // A letter unknown to the bar's first drop-down is tried on the bar itself, which switches to
    // another menu. Deeper submenus don't do this.
    if (loop.bar_window && depth == 0) {
      const Menu* bar = find_menu(GetMenu(loop.bar_window));
      for (std::size_t i = 0; bar && i < bar->items.size(); ++i)
        if (mnemonic_of(bar->items[i]) == ch) return bar_show(loop, int(i), true);
    }
    return;
  }
  if (hits.size() > 1) {
    // Several items share the letter: step to the next one.
    auto it = std::upper_bound(hits.begin(), hits.end(), l.sel);
    // With matches at 1, 4 and 6, a selection at 4 moves to 6, and one at 6 wraps to 1. Nothing is
    // chosen: the user confirms with Return.
    select(loop, depth, it == hits.end() ? hits.front() : *it, false);
    return;
  }
  select(loop, depth, hits[0], false);
  // The selection above sends the owner a message, so the level and the item are looked up again
  // rather than reused.
  if (depth >= loop.levels.size()) return;
  const Item* item = item_of(loop.levels[depth].menu, hits[0]);
  if (!item) return;
  if (item->popup()) open_sub(loop, depth, true);
  else choose(loop, *item);
}

void on_key(Loop& loop, int vk) {
  const bool bar = loop.bar_window != nullptr;
  if (loop.levels.empty()) {
    // Bar selected, nothing dropped down.
    const Menu* m = find_menu(GetMenu(loop.bar_window));
    const int n = m ? int(m->items.size()) : 0;
    switch (vk) {
      case VK_LEFT: case VK_RIGHT:
        if (n) {
          // Left is a step of n - 1 to avoid a negative remainder: with 4 items, left from 0 gives
          // 3. This only moves the highlight, as no drop-down is open.
          loop.bar_sel = ((loop.bar_sel < 0 ? 0 : loop.bar_sel) + (vk == VK_RIGHT ? 1 : n - 1)) % n;
          bar_repaint(loop.bar_window);
          send_select(loop, GetMenu(loop.bar_window), loop.bar_sel, false);
        }
        break;
      case VK_DOWN: case VK_RETURN: {
        const Item* it = item_of(GetMenu(loop.bar_window), loop.bar_sel);
        if (!it) break;
        if (it->popup()) bar_show(loop, loop.bar_sel, true);
        else if (vk == VK_RETURN) choose(loop, *it);  // a command right on the bar
        break;
      }
      case VK_ESCAPE: case VK_MENU: case VK_F10: loop.done = true; break;
      default: break;
    }
    return;
  }
  const std::size_t depth = loop.levels.size() - 1;
  Level& l = loop.levels[depth];
  switch (vk) {
    case VK_DOWN: move_selection(loop, 1); break;
    case VK_UP: move_selection(loop, -1); break;
    case VK_RIGHT: {
      const Item* it = item_of(l.menu, l.sel);
      // Right opens a submenu if there is one, and otherwise goes on to the next menu of the bar.
      // On a grayed submenu open_sub refuses and nothing happens.
      if (it && it->popup()) open_sub(loop, depth, true);
      else if (bar) {
        const Menu* b = find_menu(GetMenu(loop.bar_window));
        if (b && !b->items.empty()) bar_show(loop, (loop.bar_sel + 1) % int(b->items.size()), true);
      }
      break;
    }
    case VK_LEFT:
      // Keeping depth levels closes exactly the deepest one and gives the keyboard back to its
      // parent.
      if (depth > 0) close_from(loop, depth);
      else if (bar) {
        const Menu* b = find_menu(GetMenu(loop.bar_window));
        const int n = b ? int(b->items.size()) : 0;
        if (n) bar_show(loop, (loop.bar_sel + n - 1) % n, true);
      }
      break;
    case VK_RETURN: {
      const Item* it = item_of(l.menu, l.sel);
      if (!it) break;
      if (it->popup()) open_sub(loop, depth, true);
      else choose(loop, *it);
      break;
    }
    case VK_ESCAPE:
      if (depth > 0) close_from(loop, depth);
      else if (bar && loop.bar_by_mouse) {
        // A menu opened with the mouse closes whole: the keyboard goes
        // back to the window at once (Ctrl Z and the other shortcuts).
        loop.done = true;
      } else if (bar) {
        // Opened from the keyboard, Escape goes back one step: the drop-down closes but the bar
        // keeps its selection and the loop goes on. A second Escape then ends it in the branch
        // above.
        close_from(loop, 0);
        loop.bar_open = false;
        bar_repaint(loop.bar_window);
      } else {
        loop.done = true;
      }
      break;
    case VK_MENU: case VK_F10: loop.done = true; break;
    default: break;
  }
}

bool is_button_down(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
         m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK ||
         m == WM_NCLBUTTONDBLCLK;
}
bool is_button_up(UINT m) {
  return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP;
}

// The loop's view of every message: input is the menu's, the rest goes on.
bool filter(Loop& loop, MSG& msg) {
  // Returns true for messages the menu has used up and false for those the modal loop should
  // handle as usual. Positions come from msg.pt, in screen coordinates, so it doesn't matter which
  // window the message was meant for.
  const UINT m = msg.message;
  const POINT pt = msg.pt;
  if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE) {
    // Deepest first, since a submenu overlaps its parent and lies on top of it.
    for (std::size_t d = loop.levels.size(); d-- > 0;) {
      const int at = item_at(loop.levels[d], pt);
      if (at == -2) continue;
      const Item* it = at >= 0 ? item_of(loop.levels[d].menu, at) : nullptr;
      if (it) {
        const bool same = loop.levels[d].sel == at;
        const bool sub = it->popup();
        // Deeper pop-ups close only when the pointer reaches another item; resting on the item
        // whose submenu is open leaves that submenu alone.
        if (!same) close_from(loop, d + 1);
        select(loop, d, it->separator() ? -1 : at, true);
        if (!same && sub && d < loop.levels.size()) open_sub(loop, d, false);
      }
      return true;
    }
    if (loop.bar_window) {
      const int b = bar_item_at(loop.bar_window, pt);
      // Sliding along the bar switches menus only while one is dropped down.
      if (b >= 0 && b != loop.bar_sel && loop.bar_open) bar_show(loop, b, false);
    }
    return true;
  }
  if (is_button_down(m) || is_button_up(m)) {
    const WPARAM button = m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_NCLBUTTONDOWN || m == WM_NCLBUTTONUP ||
                                  m == WM_LBUTTONDBLCLK || m == WM_NCLBUTTONDBLCLK
                              ? MK_LBUTTON
                          : m == WM_RBUTTONDOWN || m == WM_RBUTTONUP || m == WM_NCRBUTTONDOWN || m == WM_NCRBUTTONUP ||
                                  m == WM_RBUTTONDBLCLK
                              ? MK_RBUTTON
                              : 0;
    if (button != 0 && (loop.held_at_open & button) != 0) {
      // The exemption is good for one event per button: after it, releases of that button choose
      // items in the normal way. A release more than 4 pixels away in either direction goes on
      // below and can choose at once.
      loop.held_at_open &= ~button;
      // Still where it was pressed: the opening click ends here.
      constexpr int kDrag = 4;  // pixels the pointer may shake within a click
      if (is_button_up(m) && std::abs(pt.x - loop.open_pt.x) <= kDrag && std::abs(pt.y - loop.open_pt.y) <= kDrag)
        return true;
    }
    for (std::size_t d = loop.levels.size(); d-- > 0;) {
      const int at = item_at(loop.levels[d], pt);
      if (at == -2) continue;
      const Item* it = at >= 0 ? item_of(loop.levels[d].menu, at) : nullptr;
      if (it) {
        if (it->popup()) {
          // A press opens the submenu only if this is the deepest level. If it is already open,
          // the press leaves it as it is.
          if (is_button_down(m) && loop.levels.size() == d + 1) {
            select(loop, d, at, true);
            if (d < loop.levels.size()) open_sub(loop, d, false);
          }
        } else if (is_button_up(m)) {
          // Commands act on release, not on press, so the user can press, drag to another item and
          // let go there.
          choose(loop, *it);
        }
      }
      return true;
    }
    if (loop.bar_window) {
      const int b = bar_item_at(loop.bar_window, pt);
      if (b >= 0) {
        const Item* it = item_of(GetMenu(loop.bar_window), b);
        if (is_button_down(m)) {
          // A press on the title whose menu is open closes it; on any other title it opens that
          // one.
          if (b == loop.bar_sel && loop.bar_open) loop.done = true;
          else bar_show(loop, b, false);
        } else if (it && !it->popup() && b == loop.bar_sel) {
          choose(loop, *it);  // a command right on the bar
        }
        return true;
      }
    }
    // A press outside the menus closes them; releasing the button that
    // opened the menu outside of it does not.
    if (is_button_down(m)) loop.done = true;
    return true;
  }
  if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
    const int vk = int(msg.wParam);
    switch (vk) {
      case VK_UP: case VK_DOWN: case VK_LEFT: case VK_RIGHT: case VK_RETURN: case VK_ESCAPE:
      case VK_MENU: case VK_F10:
        on_key(loop, vk);
        break;
      default:
        TranslateMessage(&msg);  // letters come back as WM_CHAR: the mnemonics
        break;
    }
    return true;
  }
  if (m == WM_CHAR || m == WM_SYSCHAR) {
    // Reduced to one byte, the form in which mnemonic_of gives its letters.
    on_char(loop, unsigned(msg.wParam) & 0xFF);
    return true;
  }
  // Swallowed so that the window below doesn't see the release of a key whose press it never got,
  // nor scroll while a menu is up.
  if (m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_MOUSEWHEEL || m == WM_MOUSEHWHEEL || m == WM_DEADCHAR ||
      m == WM_SYSDEADCHAR || (m >= WM_MBUTTONDOWN && m <= WM_MBUTTONDBLCLK) || m == WM_RBUTTONDBLCLK)
    return true;
  return false;
}

// Runs the loop over what is open; returns the choice (0: none).
UINT_PTR run(Loop& loop) {
  // The caller cleared g_loop after opening the first pop-up; from here to the restore below, this
  // session is the one that paint and input code see.
  Loop* outer = g_loop;
  g_loop = &loop;
  if (!(loop.flags & TPM_NONOTIFY))
    SendMessageA(loop.owner, WM_ENTERMENULOOP, loop.bar_window ? FALSE : TRUE, 0);
  platform::ModalLoop ml;
  ml.modal_window = loop.levels.empty() ? loop.bar_window : loop.levels.front().wnd;
  ml.kind = platform::AnswerKind::menu;
  ml.apply = [&](const platform::ScriptedAnswer& a) {
    // A scripted choice acts as a click on the item with that command.
    loop.chosen = UINT_PTR(a.id);
    loop.has_choice = a.id != 0;
    loop.done = true;
    return true;
  };
  ml.filter = [&](MSG& msg) { return filter(loop, msg); };
  ml.what = loop.bar_window ? "menu bar" : "TrackPopupMenu";
  // Also ends when the owner is destroyed, as there is then nobody left to notify.
  const platform::ModalEnd end = platform::run_modal(ml, [&] { return loop.done || !IsWindow(loop.owner); });
  // If the modal loop stopped for another reason than done or a lost owner, a recorded choice is
  // discarded.
  if (end != platform::ModalEnd::finished) loop.has_choice = false;
  close_from(loop, 0);
  if (loop.bar_window) {
    loop.bar_sel = -1;
    loop.bar_open = false;
  }
  // Restored before the repaint and the closing messages: the bar is then painted without
  // highlight, and a handler can already open another menu.
  g_loop = outer;
  if (loop.bar_window) bar_repaint(loop.bar_window);
  if (IsWindow(loop.owner) && !(loop.flags & TPM_NONOTIFY)) {
    // Flags of 0xFFFF with a null menu are the agreed sign that the menu has closed, on which
    // programs clear their status line.
    SendMessageA(loop.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(loop.owner, WM_EXITMENULOOP, loop.bar_window ? FALSE : TRUE, 0);
  }
  return loop.has_choice ? loop.chosen : 0;
}

}  // namespace

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
  if (!find_menu(menu) || !IsWindow(owner) || g_loop) return FALSE;
  Loop loop;
  loop.owner = owner;
  loop.flags = flags;
  // Sampled before the pop-up opens, since the owner's handlers run meanwhile and the button could
  // be released by then.
  if (GetKeyState(VK_LBUTTON) < 0) loop.held_at_open |= MK_LBUTTON;
  if (GetKeyState(VK_RBUTTON) < 0) loop.held_at_open |= MK_RBUTTON;
  GetCursorPos(&loop.open_pt);
  // Set for the opening alone, because the new window paints at once and finds its level through
  // g_loop. Cleared again so that a failed opening leaves no pointer to this stack frame.
  g_loop = &loop;
  const bool opened = open_level(loop, menu, x, y, params ? params->rcExclude.left : -1, flags, 0);
  g_loop = nullptr;
  if (!opened) return FALSE;
  const UINT_PTR chosen = run(loop);
  // With TPM_RETURNCMD the id is the return value, 0 for no choice, and no WM_COMMAND is posted.
  if (flags & TPM_RETURNCMD) return BOOL(chosen);
  // Posted rather than sent, so the command runs after this call has returned to the program.
  if (chosen && IsWindow(owner) && !(flags & TPM_NONOTIFY))
    PostMessageA(owner, WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
  if (!g_loop) return FALSE;
  // Only raises the flag; the windows are closed by run itself when its loop next checks the
  // condition, which the empty message below brings about.
  g_loop->done = true;
  PostMessageA(nullptr, WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}

// ---- 5. menu bars and the window manager's hooks --------------------------------------------

namespace {

void bar_repaint(HWND hwnd) { platform::invalidate_nonclient(hwnd); }

// A height of 0 means that the window has no menu, so no strip is set aside.
int bar_height(HWND hwnd) {
  const Menu* m = find_menu(GetMenu(hwnd));
  return m ? bar_strip_height(m) : 0;
}

// Screen rectangle of the bar strip: below the caption, inside the border.
bool bar_origin(HWND hwnd, POINT* origin) {
  RECT wr, cr;
  if (!GetWindowRect(hwnd, &wr) || !GetClientRect(hwnd, &cr)) return false;
  POINT c{0, 0};
  ClientToScreen(hwnd, &c);
  const DWORD ex = DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE));
  const int edge = (ex & WS_EX_CLIENTEDGE) ? 2 : 0;
  // Worked back from the client area: with its corner at (108, 150), a client edge and a strip of
  // 20, the bar starts at (106, 128).
  origin->x = c.x - edge;
  origin->y = c.y - edge - bar_strip_height(find_menu(GetMenu(hwnd)));
  return true;
}

int bar_item_at(HWND hwnd, POINT screen) {
  const Menu* m = find_menu(GetMenu(hwnd));
  POINT o;
  if (!m || !bar_origin(hwnd, &o)) return -1;
  // Measured afresh on each call, so the answer follows item changes at once. A separator on the
  // bar counts as no item.
  const Layout lay = layout_bar(*m);
  const int x = screen.x - o.x, y = screen.y - o.y;
  for (std::size_t i = 0; i < lay.rects.size(); ++i) {
    const RECT& r = lay.rects[i];
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom && !m->items[i].separator()) return int(i);
  }
  return -1;
}

void bar_show(Loop& loop, int pos, bool select_first) {
  HMENU barh = GetMenu(loop.bar_window);
  const Menu* bar = find_menu(barh);
  // Whatever was dropped down closes first, even if pos turns out to be invalid, so at most one
  // menu of the bar is open.
  close_from(loop, 0);
  loop.bar_open = false;
  if (!bar || pos < 0 || std::size_t(pos) >= bar->items.size()) return;
  loop.bar_sel = pos;
  bar_repaint(loop.bar_window);
  const Item& it = bar->items[std::size_t(pos)];
  send_select(loop, barh, pos, !select_first);
  if (!it.popup() || it.grayed()) return;
  RECT r;
  if (!platform::menu_bar_item_rect(loop.bar_window, pos, &r)) return;
  const HMENU sub = it.sub;
  if (!open_level(loop, sub, r.left, r.bottom, -1, 0, pos, r.top)) return;
  // Set only once the drop-down exists. A grayed title or a plain command gets the highlight and
  // leaves this false, so that moving along the bar then opens nothing.
  loop.bar_open = true;
  if (select_first) {
    const Menu* s = find_menu(sub);
    for (std::size_t i = 0; s && i < s->items.size(); ++i)
      if (!s->items[i].separator()) {
        select(loop, 0, int(i), false);
        break;
      }
  }
}

// The bar's loop, entered by a click on item `pos` or from the keyboard
// (pos < 0: the bar is selected, nothing dropped down).
void run_bar(HWND hwnd, int pos, bool keyboard) {
  if (g_loop || !find_menu(GetMenu(hwnd))) return;
  Loop loop;
  loop.owner = hwnd;
  loop.bar_window = hwnd;
  loop.bar_by_mouse = !keyboard;
  // Sent before anything is shown, which gives the program its chance to gray or check items for
  // the whole session.
  SendMessageA(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(hwnd)), 0);
  g_loop = &loop;
  if (pos >= 0) {
    bar_show(loop, pos, keyboard);
  } else {
    loop.bar_sel = 0;
    bar_repaint(hwnd);
    send_select(loop, GetMenu(hwnd), 0, false);
  }
  g_loop = nullptr;
  const UINT_PTR chosen = run(loop);
  if (chosen && IsWindow(hwnd)) PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
}

bool on_nc_mouse(HWND hwnd, UINT msg, LRESULT hit, POINT screen_pt) {
  // Only a left press on the menu area is taken. The session runs inside this call, so true comes
  // back after the menu has closed.
  if (hit != HTMENU || msg != WM_NCLBUTTONDOWN) return false;
  const int pos = bar_item_at(hwnd, screen_pt);
  if (pos < 0) return false;
  run_bar(hwnd, pos, false);
  return true;
}

bool on_key_menu(HWND hwnd, LPARAM key) {
  const Menu* m = find_menu(GetMenu(hwnd));
  if (!m) return false;
  // A zero key asks for the bar itself, with its first item highlighted; other values are the
  // letter typed with Alt.
  if (key == 0) {
    run_bar(hwnd, -1, true);
    return true;
  }
  unsigned ch = unsigned(key) & 0xFF;
  if (ch >= 'A' && ch <= 'Z') ch += 32;
  for (std::size_t i = 0; i < m->items.size(); ++i)
    if (mnemonic_of(m->items[i]) == ch) {
      run_bar(hwnd, int(i), true);
      return true;
    }
  // A letter that matches nothing still counts as handled: the window has a bar, and the beep is
  // the answer.
  MessageBeep(0);
  return true;
}

void paint_nonclient(HWND hwnd, platform::Surface& target, const RECT& inner) {
  const Menu* m = find_menu(GetMenu(hwnd));
  if (!m) return;
  const Layout lay = layout_bar(*m);
  const int width = inner.right - inner.left, height = lay.size.cy;
  if (width <= 0 || height <= 0) return;
  // Drawn in a bitmap of our own, then copied: the target is the desktop's picture.
  HBITMAP bmp = platform::create_bitmap_surface(width, height, 32, false);
  platform::Surface* s = platform::bitmap_surface(bmp);
  if (!s) return;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  // The highlight shows only on the window whose bar owns the session; a pop-up menu elsewhere has
  // a null bar_window and matches none.
  const int sel = g_loop && g_loop->bar_window == hwnd ? g_loop->bar_sel : -1;
  paint_bar(dc, *m, lay, sel, width);
  SelectObject(dc, old);
  DeleteDC(dc);
  for (int y = 0; y < height; ++y) {
    const int ty = inner.top + y;
    // The window may reach beyond the target, so rows and columns outside it are skipped one by
    // one.
    if (ty < 0 || ty >= target.height) continue;
    for (int x = 0; x < width; ++x) {
      const int tx = inner.left + x;
      if (tx >= 0 && tx < target.width) target.set(tx, ty, s->get(x, y));
    }
  }
  DeleteObject(bmp);
}

// Does nothing for submenus and for bars not attached to a window, so item calls can use it after
// any change. It goes through DrawMenuBar because the change may alter the strip's height as well
// as its contents.
void refresh_bar_of(const Menu* m) {
  if (m && m->bar && m->window && IsWindow(m->window) && GetMenu(m->window)) DrawMenuBar(m->window);
}

}  // namespace

BOOL SetMenu(HWND hwnd, HMENU menu) {
  if (!IsWindow(hwnd) || (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return FALSE;
  if (menu && !find_menu(menu)) return FALSE;
  platform::install_menu_hooks();
  // The old link is cut before the new one is made. When the same menu is set again both are the
  // same object, and the other order would leave it without a window.
  if (Menu* old = find_menu(GetMenu(hwnd))) old->window = nullptr;
  if (Menu* m = find_menu(menu)) m->window = hwnd;
  if (menu) bars()[hwnd] = menu;
  else bars().erase(hwnd);
  // The strip takes its height from the client area, so the frame is computed again before it is
  // repainted. The replaced menu is not destroyed and stays with the program.
  platform::update_frame(hwnd);
  platform::invalidate_nonclient(hwnd);
  return TRUE;
}

// Child windows have no menu. The stored handle is checked against the live menus, so that callers
// never get one that has been destroyed.
HMENU GetMenu(HWND hwnd) {
  if (!IsWindow(hwnd) || (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return nullptr;
  auto it = bars().find(hwnd);
  return it != bars().end() && find_menu(it->second) ? it->second : nullptr;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!GetMenu(hwnd)) return FALSE;
  platform::update_frame(hwnd);  // a picture title may have made the strip taller
  platform::invalidate_nonclient(hwnd);
  return TRUE;
}

// One menu per window, created on the first request and kept, so changes the program makes to it
// last. With revert the kept one is destroyed and null is returned; the next call builds a fresh
// one.
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  static std::map<HWND, HMENU> system_menus;
  if (!IsWindow(hwnd)) return nullptr;
  auto it = system_menus.find(hwnd);
  // Also drops an entry whose menu the program destroyed itself, which would otherwise be handed
  // out as a dead handle.
  if (it != system_menus.end() && (revert || !find_menu(it->second))) {
    if (find_menu(it->second)) DestroyMenu(it->second);
    system_menus.erase(it);
    it = system_menus.end();
  }
  if (revert) return nullptr;
  if (it != system_menus.end()) return it->second;
  HMENU m = CreatePopupMenu();
  AppendMenuA(m, MF_STRING, SC_CLOSE, "&Fermer\tAlt+F4");
  system_menus[hwnd] = m;
  return m;
}

namespace platform {

bool menu_bar_item_rect(HWND hwnd, int pos, RECT* out) {
  const Menu* m = find_menu(GetMenu(hwnd));
  POINT o;
  if (!m || !out || pos < 0 || std::size_t(pos) >= m->items.size() || !bar_origin(hwnd, &o)) return false;
  const Layout lay = layout_bar(*m);
  *out = lay.rects[std::size_t(pos)];
  // layout_bar measures from the strip's own corner; the shift turns that into screen coordinates,
  // the form bar_show passes to open_level.
  OffsetRect(out, o.x, o.y);
  return true;
}

// Level 0 is the outermost open pop-up. Null when no menu is up or fewer levels are open.
HWND menu_popup_window(int level) {
  if (!g_loop || level < 0 || std::size_t(level) >= g_loop->levels.size()) return nullptr;
  return g_loop->levels[std::size_t(level)].wnd;
}

HMENU menu_popup_menu(int level) {
  if (!g_loop || level < 0 || std::size_t(level) >= g_loop->levels.size()) return nullptr;
  return g_loop->levels[std::size_t(level)].menu;
}

bool menu_popup_item_rect(int level, int pos, RECT* out) {
  if (!g_loop || !out || level < 0 || std::size_t(level) >= g_loop->levels.size()) return false;
  const Level& l = g_loop->levels[std::size_t(level)];
  // Checked against the layout rather than the menu, so items added since the pop-up opened have
  // no rectangle.
  if (pos < 0 || std::size_t(pos) >= l.lay.rects.size()) return false;
  POINT o{0, 0};
  ClientToScreen(l.wnd, &o);
  *out = l.lay.rects[std::size_t(pos)];
  OffsetRect(out, o.x, o.y);
  return true;
}

void add_menu_pictures_listener(MenuPicturesListener listener) {
  auto& l = picture_listeners();
  // A listener registered twice is kept once, so it hears of each release a single time.
  if (listener != nullptr && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

void install_menu_hooks() {
  // Checked at every SetMenu: the hooks are one set per manager, and tests
  // replace them.
  {
    // The lock covers just the writing of the three hooks and is let go before the registrations
    // below.
    wm::Lock lk(wm::mutex());
    MenuHooks& h = wm::st().menu_hooks;
    h.bar_height = bar_height;
    h.on_nc_mouse = on_nc_mouse;
    h.on_key_menu = on_key_menu;
  }
  add_nonclient_painter(paint_nonclient);
  static bool listening = false;
  // Registered once per process, unlike the hooks above, which are written again on every call.
  if (!listening) add_destroy_listener(forget_window_bar);
  listening = true;
}

}  // namespace platform
