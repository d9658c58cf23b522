#pragma once
// Extension points of the window manager for the modules built on it:
// standard controls and dialogs (classes registered on demand, a modal
// loop), menus and accelerators (menu bar height, non-client mouse and keys,
// message filters), cursors from resources, carets, dropped files.
//
// Hooks are set once at start-up from the user-interface thread; setting one
// replaces the previous one (lists append).

#include <functional>  // modal loop conditions and filters
#include <string>      // dropped file names
#include <vector>      // dropped file lists

#include "platform/win/win.h"

namespace platform {
struct Surface;

// Called with a class name CreateWindowExA did not find (an atom is given as
// "#<number>"); answers true after registering it (built-in control classes).
using ClassProvider = bool (*)(const char* class_name);
void add_class_provider(ClassProvider provider);

// Called when a window is about to lose its handle (during WM_NCDESTROY
// processing, after the window's own procedure saw it).
using WindowListener = void (*)(HWND hwnd);
void add_destroy_listener(WindowListener listener);

// Menus. bar_height: height in pixels of a top-level window's menu bar (0:
// none); it is asked again by update_frame. on_nc_mouse: a non-client mouse
// message on HTMENU or HTSYSMENU (WM_NCLBUTTONDOWN...), answers true when
// handled. on_key_menu: WM_SYSCOMMAND SC_KEYMENU (lParam: the key, 0 for a
// lone Alt or F10). paint_nonclient is kept by the window manager: it runs
// every painter of add_nonclient_painter (a painter given here is added to
// them).
struct MenuHooks {
  int (*bar_height)(HWND hwnd) = nullptr;
  bool (*on_nc_mouse)(HWND hwnd, UINT msg, LRESULT hit, POINT screen_pt) = nullptr;
  bool (*on_key_menu)(HWND hwnd, LPARAM key) = nullptr;
  void (*paint_nonclient)(HWND hwnd, Surface& target, const RECT& inner) = nullptr;
};
void set_menu_hooks(const MenuHooks& hooks);

// Called with an item's pictures (its MF_BITMAP face and its two check-mark
// pictures, null where it has none; a picture in both marks is given once)
// as the item stops showing them: the item is deleted or removed, destroyed
// with its menu, its face replaced by ModifyMenuA or its check-mark pictures
// by SetMenuItemBitmaps (then only the replaced ones are given). The menus
// never free these pictures themselves: a module that made pictures for its
// items frees its own here. Listeners run in the order added; adding one
// twice keeps one.
using MenuPicturesListener = void (*)(HBITMAP face, HBITMAP unchecked, HBITMAP checked);
void add_menu_pictures_listener(MenuPicturesListener listener);

// Painters of a window's own non-client parts (menu bar, scroll bars): each
// paints into `target`, where `inner` is the window rectangle without its
// border and caption, in target coordinates, after the default look. They
// run in the order added, for windows with a menu bar or scroll bars; adding
// a painter twice keeps one.
using NonClientPainter = void (*)(HWND hwnd, Surface& target, const RECT& inner);
void add_nonclient_painter(NonClientPainter painter);

// A press on a window's own scroll bar (WM_NCLBUTTONDOWN or
// WM_NCLBUTTONDBLCLK with HTVSCROLL or HTHSCROLL, screen point) reaching
// DefWindowProcA; answers true when handled. Setting one replaces the last.
using ScrollBarPress = bool (*)(HWND hwnd, UINT msg, LRESULT hit, POINT screen_pt);
void set_scroll_bar_press_handler(ScrollBarPress handler);
// Recomputes a window's frame (after its menu bar or scroll bars changed) and
// sends WM_SIZE when the client area changed.
void update_frame(HWND hwnd);
// Asks for the non-client area of a window to be shown again.
void invalidate_nonclient(HWND hwnd);

// Message filters run by run_modal_loop and by the test loop before
// TranslateMessage: answer true when the message was consumed (accelerators,
// dialog navigation). The program's own loop calls its own filters.
using MessageFilter = std::function<bool(MSG& msg)>;
int add_message_filter(MessageFilter filter);  // returns an id for remove_message_filter
void remove_message_filter(int id);
// Runs every installed filter on msg; true when one consumed it.
bool run_message_filters(MSG& msg);

// A modal loop (dialogs, pop-up menus, message boxes): retrieves and
// dispatches messages until finished() answers true. `filter` sees each
// message first (true: consumed). A WM_QUIT ends the loop and is posted
// again for the outer loop; the result is then false.
bool run_modal_loop(const std::function<bool()>& finished, const MessageFilter& filter = {});

// Dropped files from the desktop. Without a handler they are kept until
// taken.
struct DroppedFiles {
  HWND target = nullptr;   // the window under the drop point
  POINT client_pt;         // in the target's client coordinates
  std::vector<std::string> files;
};
using DropHandler = void (*)(const DroppedFiles& drop);
void set_drop_handler(DropHandler handler);
std::vector<DroppedFiles> take_dropped_files();

// Cursors that are not system cursors (resources, the hourglass frames):
// the loader answers LoadCursorA for a non-null instance or a name that is
// not an IDC_ value; the presenter shows a non-system cursor and answers
// false when it does not know it.
using CursorLoader = HCURSOR (*)(HINSTANCE instance, LPCSTR name);
using CursorPresenter = bool (*)(HCURSOR cursor);
void set_cursor_loader(CursorLoader loader);
void set_cursor_presenter(CursorPresenter presenter);
// The presenter in force, so that one put in for a while can hand on to it.
CursorPresenter cursor_presenter();
// The system cursor behind a handle: 0 when the handle is not one, else the
// IDC_ number (32512...).
int system_cursor_id(HCURSOR cursor);

// Called around every BeginPaint/EndPaint (carets hide while painting).
using PaintListener = void (*)(HWND hwnd, bool begin);
void set_paint_listener(PaintListener listener);

}  // namespace platform
