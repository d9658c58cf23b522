#pragma once
// Menus built in code: menu bars of top-level windows and pop-up menus,
// string, bitmap and separator items, checks (plain, radio, per-item check
// bitmaps), greyed items, column breaks, cascading submenus, and the modal
// menu loop of TrackPopupMenu and of the menu bar.
//
// Item texts are UTF-8; "&x" underlines x and makes it the item's mnemonic
// ("&&" is a plain "&"); a tab separates the text from its shortcut text,
// which is drawn right-aligned. An MF_BITMAP item's face is the HBITMAP
// passed as its text, drawn as it is (the program keeps it).
//
// The menu loop (TrackPopupMenu, a click or F10/Alt on the menu bar) sends to
// the owner: WM_ENTERMENULOOP (wParam TRUE for a pop-up), WM_INITMENUPOPUP
// (menu, MAKELPARAM(position, FALSE)) before each pop-up opens,
// WM_MENUSELECT (MAKEWPARAM(id or position of a submenu, flags), menu) as
// the highlighted item changes, a final WM_MENUSELECT (MAKEWPARAM(0,
// 0xFFFF), 0) when the menu closes, WM_EXITMENULOOP, then the choice as a
// posted WM_COMMAND (MAKEWPARAM(id, 0), 0) unless TPM_RETURNCMD asked for it
// as the result. Mouse: pointing highlights, releasing or clicking on an
// item chooses it, a click outside closes the menu. Keys: up/down move,
// right opens a submenu (or the next bar menu), left closes one, Enter
// chooses, Esc closes one level, a mnemonic letter chooses or opens.
//
// On the headless back end a test queues its input before the call (the
// loop consumes it) or a scripted answer of the modal-loop module.

#include <string>  // texts

#include "platform/win/win.h"

// ---- constants -----------------------------------------------------------------
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_DEFAULT = 0x1000;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_RIGHTJUSTIFY = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;
constexpr UINT MFT_STRING = MF_STRING;
constexpr UINT MFT_BITMAP = MF_BITMAP;
constexpr UINT MFT_MENUBARBREAK = MF_MENUBARBREAK;
constexpr UINT MFT_MENUBREAK = MF_MENUBREAK;
constexpr UINT MFT_RADIOCHECK = 0x0200;
constexpr UINT MFT_SEPARATOR = MF_SEPARATOR;
constexpr UINT MFS_GRAYED = 0x0003;
constexpr UINT MFS_CHECKED = MF_CHECKED;

constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

constexpr UINT WM_MENUCHAR = 0x0120;

struct TPMPARAMS {
  UINT cbSize = sizeof(TPMPARAMS);
  RECT rcExclude;  // screen rectangle the menu must not cover
};

// ---- menus and items ---------------------------------------------------------------
HMENU CreateMenu();       // a menu bar
HMENU CreatePopupMenu();  // a drop-down or pop-up menu
BOOL DestroyMenu(HMENU menu);  // destroys its submenus too
BOOL IsMenu(HMENU menu);

// `item`: a command id, or the submenu's HMENU with MF_POPUP. `text`: the
// item's UTF-8 text, or its HBITMAP with MF_BITMAP; ignored for separators.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text);
// `position` by command (the item with that id, searched in submenus too)
// or by position (-1 or past the end: appended), as MF_BYPOSITION says.
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text);
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);  // destroys a submenu
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);  // keeps a submenu

// Previous state: MF_CHECKED/MF_UNCHECKED, or (DWORD)-1 when no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// Checks `check` with a radio mark and unchecks the others of [first, last].
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// Previous state: MF_ENABLED/MF_GRAYED/MF_DISABLED, or -1.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);
int GetMenuItemCount(HMENU menu);          // -1 for a bad handle
UINT GetMenuItemID(HMENU menu, int pos);   // (UINT)-1 for a submenu or a bad position
HMENU GetSubMenu(HMENU menu, int pos);
// The item's flags; for a submenu, its item count in the high byte of the
// low word. (UINT)-1 when no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Bytes copied (without the terminator); with a null buffer, the length.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// Check-mark pictures of an item (0: the default marks).
BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked);
// The check-mark pictures SetMenuItemBitmaps gave the item; FALSE when no such item.
BOOL GetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP* unchecked, HBITMAP* checked);
// The picture an MF_BITMAP item shows (0 for a text item); FALSE when no such item.
BOOL GetMenuItemFace(HMENU menu, UINT position, UINT flags, HBITMAP* face);

// ---- menu bars ------------------------------------------------------------------------
BOOL SetMenu(HWND hwnd, HMENU menu);  // top-level windows; 0 removes the bar
HMENU GetMenu(HWND hwnd);
BOOL DrawMenuBar(HWND hwnd);
// A pop-up of one "Fermer" (SC_CLOSE) item per window; revert TRUE rebuilds it.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// ---- pop-up menus -----------------------------------------------------------------------
// Returns the chosen id with TPM_RETURNCMD (0: none), else TRUE when the
// menu was shown. The owner receives the messages listed above.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
BOOL EndMenu();  // closes the open menu, choosing nothing

inline BOOL AppendMenu(HMENU m, UINT f, UINT_PTR i, LPCSTR t) { return AppendMenuA(m, f, i, t); }
inline BOOL InsertMenu(HMENU m, UINT p, UINT f, UINT_PTR i, LPCSTR t) { return InsertMenuA(m, p, f, i, t); }
inline BOOL ModifyMenu(HMENU m, UINT p, UINT f, UINT_PTR i, LPCSTR t) { return ModifyMenuA(m, p, f, i, t); }
inline int GetMenuString(HMENU m, UINT i, LPSTR b, int s, UINT f) { return GetMenuStringA(m, i, b, s, f); }

namespace platform {

// Screen rectangle of item `pos` of a window's menu bar (false: none).
bool menu_bar_item_rect(HWND hwnd, int pos, RECT* out);
// The window showing the open pop-up at nesting `level` (0: the first), 0 when none.
HWND menu_popup_window(int level);
// Screen rectangle of item `pos` in the open pop-up at `level`.
bool menu_popup_item_rect(int level, int pos, RECT* out);
// Installs the menu bar hooks of the window manager (done by SetMenu too).
void install_menu_hooks();

}  // namespace platform
