// Window classes, window creation and destruction, window texts and longs,
// the window tree queries, and the start-up of the window manager.
//
// Index
//   1. state, handles, start-up
//   2. classes
//   3. creation
//   4. destruction
//   5. texts, longs, procedures
//   6. tree queries and enumeration

#include <algorithm>  // find, transform
#include <atomic>     // start-up flag
#include <cctype>     // tolower
#include <cstring>    // memcpy, strlen
#include <type_traits>  // class long fields of pointer type
#include <sys/syscall.h>
#include <unistd.h>   // gettid

#include "platform/gdi/gdi.h"
#include "platform/gdi/window_target.h"
#include "platform/system/clock.h"
#include "platform/system/errors.h"
#include "platform/win/controls.h"  // register_standard_control_classes
#include "platform/win/cross_thread.h"
#include "platform/win/win_p.h"

namespace platform::wm {

// ---- 1. state, handles, start-up ------------------------------------------------

std::recursive_mutex& mutex() {
  // The mutex is recursive because code here calls other locking functions while holding it, as
  // DestroyWindow does with IsChild.
  static std::recursive_mutex* const m = new std::recursive_mutex();  // never destroyed: used at exit
  return *m;
}

// Hands out the shared state without locking, so the caller must hold mutex() for as long as it
// uses the reference.
State& st() {
  static State* const s = new State();
  return *s;
}

namespace {

// No Window object stands behind this value here, so IsWindow, GetWindow and EnumChildWindows test
// for it before they look in the window table.
const std::uintptr_t kDesktopHandle = 0x10010;

// The thread that ran the static initialisers: the main thread, which is the
// user-interface thread unless another thread creates the first window.
const std::thread::id g_main_thread = std::this_thread::get_id();
const DWORD g_main_thread_id = DWORD(::syscall(SYS_gettid));
std::atomic<bool> g_started{false};

// The pointer is borrowed: the Window keeps ownership of its surface. An unknown handle gives
// null.
Surface* resolve_surface(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w ? w->surface.get() : nullptr;
}

DWORD virtual_tick_source() { return display::virtual_ticks(); }

// Class names are matched without regard to case by using this form as the map key. The unsigned
// char parameter matters, as tolower is undefined for negative char values. Null becomes an empty
// string.
std::string lower(const char* s) {
  std::string out = s ? s : "";
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

}  // namespace

// Costs one system call per thread, then reads the cached copy. It is the same kind of id as
// g_main_thread_id, so the two can be compared.
DWORD current_thread_id() {
  thread_local const DWORD id = DWORD(::syscall(SYS_gettid));
  return id;
}

HWND desktop_handle() { return reinterpret_cast<HWND>(kDesktopHandle); }
bool is_desktop(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd) == kDesktopHandle; }

// The caller must hold mutex(). Window procedures may destroy any window, so code that has sent a
// message should call find again instead of keeping the old pointer.
Window* find(HWND hwnd) {
  if (!hwnd) return nullptr;
  auto& windows = st().windows;
  auto it = windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == windows.end() ? nullptr : it->second.get();
}

// Answers false while no UI thread has been set, whereas is_ui_thread falls back to the main
// thread in that case.
bool on_ui_thread() {
  Lock lk(mutex());
  return st().ui_set && st().ui_thread == std::this_thread::get_id();
}

// The caller holds mutex(), so that other threads see the thread, its id and the flag change
// together.
void set_ui_thread_locked(std::thread::id tid, DWORD id) {
  State& s = st();
  s.ui_thread = tid;
  s.ui_thread_id = id;
  s.ui_set = true;
}

bool manager_started() { return g_started.load(std::memory_order_acquire); }

// The first claim wins and later calls change nothing. It must run before ensure_started, which
// otherwise names the main thread when none is set yet.
void claim_ui_thread() {
  Lock lk(mutex());
  if (!st().ui_set) set_ui_thread_locked(std::this_thread::get_id(), current_thread_id());
}

void ensure_started() {
  if (g_started.load(std::memory_order_acquire)) return;
  ensure_ui_known();
  Lock lk(mutex());
  // Second look, now under the lock: another thread may have finished the start-up while this one
  // waited. Relaxed order is enough because the mutex already orders the accesses.
  if (g_started.load(std::memory_order_relaxed)) return;
  set_window_surface_resolver(&resolve_surface);
  display::Backend& b = display::backend();
  if (b.headless()) {
    // The virtual clock starts where the real one stands, so that tick counts
    // read before this moment stay in order.
    display::set_virtual_ticks(GetTickCount());
    // Switched over after the virtual clock has been set, since the GetTickCount call above must
    // still read the previous source.
    set_tick_source(&virtual_tick_source);
  }
  const std::vector<display::MonitorDesc> mons = b.monitors();
  for (const display::MonitorDesc& m : mons) {
    if (m.primary) set_screen_metrics(m.bounds.right - m.bounds.left, m.bounds.bottom - m.bounds.top, 96);
  }
  // Stored last: a thread that sees true skips the lock above and must find the resolver, tick
  // source and screen metrics in place.
  g_started.store(true, std::memory_order_release);
}

// Counts the procedures now running, over all threads, so that collect_garbage does not free a
// Window that one of them may still use. The lock is held just for the counter and not during the
// procedure, and the destructor lowers the count on an exception too.
LRESULT call_proc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!proc) return 0;
  struct Depth {
    Depth() {
      Lock lk(mutex());
      ++st().callout_depth;
    }
    ~Depth() {
      Lock lk(mutex());
      --st().callout_depth;
    }
  } depth;
  return proc(hwnd, msg, wparam, lparam);
}

void collect_garbage() {
  // Declared outside the locked block so that the Window destructors run after the lock is
  // released.
  std::vector<std::unique_ptr<Window>> dead;
  {
    Lock lk(mutex());
    State& s = st();
    // With a procedure still on some stack, the dead windows wait for a later call.
    if (s.callout_depth > 0 || s.graveyard.empty()) return;
    dead.swap(s.graveyard);
  }
}

// Turns a class background into a fill pixel. No brush, a brush that is not solid and a failed
// query all give white.
std::uint32_t pixel_of_brush(HBRUSH brush) {
  const std::uintptr_t v = reinterpret_cast<std::uintptr_t>(brush);
  if (v == 0) return 0x00FFFFFF;
  // For example COLOR_WINDOW is 5, so a class passes 6 and the colour looked up is GetSysColor(5).
  if (v <= 31) return pixel_from_colorref(GetSysColor(int(v) - 1));  // a COLOR_ index + 1
  LOGBRUSH lb;
  if (GetObjectA(brush, sizeof(lb), &lb) == int(sizeof(lb)) && lb.lbStyle == BS_SOLID)
    return pixel_from_colorref(lb.lbColor);
  return 0x00FFFFFF;
}

// ---- 2. classes ------------------------------------------------------------------------

namespace {

// The caller holds mutex(). An atom is found by walking all classes, a text name by its lower-case
// key, so "Button" and "BUTTON" reach the same class.
std::shared_ptr<WindowClass> find_class_locked(LPCSTR name) {
  State& s = st();
  if (IS_INTRESOURCE(name)) {
    const ATOM atom = ATOM(reinterpret_cast<std::uintptr_t>(name));
    for (auto& [key, cls] : s.classes)
      if (cls->atom == atom) return cls;
    return nullptr;
  }
  auto it = s.classes.find(lower(name));
  return it == s.classes.end() ? nullptr : it->second;
}

// Looks among the registered classes, then registers the standard controls, then asks the
// providers, looking again after each step. The lock is dropped between steps so that registration
// and provider code run without it.
std::shared_ptr<WindowClass> find_class(LPCSTR name) {
  {
    Lock lk(mutex());
    if (auto cls = find_class_locked(name)) return cls;
  }
  // Built-in classes come into being on first use. The system's own controls
  // are among them whatever ran before: a window that makes its text field
  // before any dialog has opened must get one.
  register_standard_control_classes();
  {
    Lock lk(mutex());
    if (auto cls = find_class_locked(name)) return cls;
  }
  std::vector<ClassProvider> providers;
  {
    Lock lk(mutex());
    // Works on a copy, so a provider may change the registered list without upsetting the loop
    // below.
    providers = st().class_providers;
  }
  // Providers take text, so an atom is written out as a number: 32770 is asked for as "#32770".
  const std::string asked =
      IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : std::string(name);
  for (ClassProvider p : providers) {
    // A provider's yes is not enough: the class must really be in the table afterwards, or the
    // next provider is asked.
    if (p && p(asked.c_str())) {
      Lock lk(mutex());
      if (auto cls = find_class_locked(name)) return cls;
    }
  }
  return nullptr;
}

}  // namespace

}  // namespace platform::wm

using namespace platform;
using namespace platform::wm;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  // Claimed before ensure_started, so the thread that registers the first class becomes the UI
  // thread if none has been set yet.
  claim_ui_thread();
  ensure_started();
  // A class must be registered under a text name; an atom in the name field is refused, as is a
  // missing window procedure.
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Lock lk(mutex());
  State& s = st();
  const std::string key = lower(wc->lpszClassName);
  if (key.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (s.classes.count(key)) {
    // The first registration stays as it was.
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto cls = std::make_shared<WindowClass>();
  cls->name = wc->lpszClassName;
  // Taken after all the checks, so a refused registration uses up no atom.
  cls->atom = s.next_atom++;
  cls->style = wc->style;
  cls->proc = wc->lpfnWndProc;
  // Negative sizes count as zero, which keeps the conversion to size_t below from turning into a
  // huge allocation.
  cls->cls_extra = std::max(wc->cbClsExtra, 0);
  cls->wnd_extra = std::max(wc->cbWndExtra, 0);
  cls->instance = wc->hInstance;
  cls->icon = wc->hIcon;
  cls->icon_sm = wc->hIconSm;
  cls->cursor = wc->hCursor;
  cls->background = wc->hbrBackground;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) {
    // A text name is copied, so the caller's string need not outlive this call. An integer
    // resource id is not a real pointer and is kept as it is in the other branch.
    cls->menu_name_text = wc->lpszMenuName;
    cls->menu_name = nullptr;
  } else {
    cls->menu_name = wc->lpszMenuName;
  }
  cls->extra.assign(std::size_t(cls->cls_extra), 0);
  s.classes[key] = cls;
  return cls->atom;
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return 0;
  WNDCLASSEXA ex;
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return RegisterClassExA(&ex);
}

// The instance is ignored, as classes are keyed by name alone. A class cannot go while a window in
// the table uses it. Windows in the graveyard do not count: their shared pointer keeps the class
// object alive.
BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE) {
  Lock lk(mutex());
  std::shared_ptr<WindowClass> cls = find_class_locked(class_name);
  if (!cls) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  for (auto& [h, w] : st().windows) {
    if (w->cls == cls) {
      SetLastError(ERROR_CLASS_HAS_WINDOWS);
      return FALSE;
    }
  }
  // The key is built from the stored name because the caller may have passed an atom.
  st().classes.erase(lower(cls->name.c_str()));
  return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR class_name, WNDCLASSEXA* out) {
  // Called before the lock is taken, since it may run providers. Asking about a built-in class can
  // therefore be what registers it.
  std::shared_ptr<WindowClass> cls = find_class(class_name);
  if (!cls || !out) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  Lock lk(mutex());
  out->style = cls->style;
  out->lpfnWndProc = cls->proc;
  out->cbClsExtra = cls->cls_extra;
  out->cbWndExtra = cls->wnd_extra;
  out->hInstance = cls->instance;
  out->hIcon = cls->icon;
  out->hIconSm = cls->icon_sm;
  out->hCursor = cls->cursor;
  out->hbrBackground = cls->background;
  // Both strings point into the class object, so they last no longer than the class does.
  out->lpszMenuName = cls->menu_name_text.empty() ? cls->menu_name : cls->menu_name_text.c_str();
  out->lpszClassName = cls->name.c_str();
  // The atom serves as the non-zero success value.
  return cls->atom;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR class_name, WNDCLASSA* out) {
  WNDCLASSEXA ex;
  if (!out || !GetClassInfoExA(instance, class_name, &ex)) return FALSE;
  out->style = ex.style;
  out->lpfnWndProc = ex.lpfnWndProc;
  out->cbClsExtra = ex.cbClsExtra;
  out->cbWndExtra = ex.cbWndExtra;
  out->hInstance = ex.hInstance;
  out->hIcon = ex.hIcon;
  out->hCursor = ex.hCursor;
  out->hbrBackground = ex.hbrBackground;
  out->lpszMenuName = ex.lpszMenuName;
  out->lpszClassName = ex.lpszClassName;
  return TRUE;
}

namespace {

// Copies text into a caller's buffer of `size` bytes, cut at a UTF-8
// character boundary, always terminated; returns the bytes copied.
int copy_text(const std::string& text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Leaves a byte for the terminator, then backs out of a split character. With the bytes 61 C3 A9
  // and size 3, n starts at 2; byte 2 is a continuation byte, so n drops to 1 and just "a" is
  // copied.
  std::size_t n = std::min(text.size(), std::size_t(size - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return int(n);
}

}  // namespace

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return copy_text(w->cls->name, buffer, size);
}

// ---- 3. creation -------------------------------------------------------------------------

namespace {

// Cascaded default positions of overlapped windows, as the desktop gives them.
POINT next_default_position(const RECT& work) {
  // The caller holds mutex(). The offset runs from 26 to 208 pixels in both directions, then
  // starts again at 26 after eight windows.
  const int k = st().default_pos_count++ % 8;
  return POINT{work.left + 26 * (k + 1), work.top + 26 * (k + 1)};
}

RECT primary_work_area() {
  for (const display::MonitorDesc& m : monitors())
    if (m.primary) return m.work;
  // Used when no monitor is marked as primary.
  return RECT{0, 0, 1920, 1040};
}

}  // namespace

// Builds the window and links it into the tree under the lock, then sends the creation messages
// without it. Each message can run code that destroys the window, so from there on it is known by
// handle and looked up again. Null is returned if it did not survive.
HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  claim_ui_thread();
  ensure_started();
  // A regular point for freeing windows destroyed earlier; it does nothing when called from inside
  // a window procedure.
  collect_garbage();
  std::shared_ptr<WindowClass> cls = find_class(class_name);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  const bool child = (style & WS_CHILD) != 0;
  HWND hwnd = nullptr;
  CREATESTRUCTA cs;
  // Keeps the caller's bits for the final ShowWindow, as the window itself is stored without
  // WS_VISIBLE.
  const DWORD requested_style = style;
  {
    Lock lk(mutex());
    State& s = st();
    Window* p = nullptr;
    // The desktop counts as no parent, so a WS_CHILD window asked for on it fails the check below.
    if (parent && !is_desktop(parent)) {
      p = find(parent);
      if (!p) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
      }
    }
    if (child && !p) {
      SetLastError(ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
    const bool overlapped = !child && (style & WS_POPUP) == 0;
    if (overlapped) style |= WS_CAPTION | WS_CLIPSIBLINGS;  // overlapped windows always have a title bar
    if (overlapped) {
      const RECT work = primary_work_area();
      // A default x replaces y too, whatever y was given.
      if (x == CW_USEDEFAULT) {
        const POINT pos = next_default_position(work);
        x = pos.x;
        y = pos.y;
      }
      // A default width likewise replaces the height. A work area of 1920 by 1040 gives a window
      // of 1440 by 780.
      if (width == CW_USEDEFAULT) {
        width = (work.right - work.left) * 3 / 4;
        height = (work.bottom - work.top) * 3 / 4;
      }
    } else {
      if (x == CW_USEDEFAULT) x = 0;
      if (y == CW_USEDEFAULT) y = 0;
      if (width == CW_USEDEFAULT) width = 0;
      if (height == CW_USEDEFAULT) height = 0;
    }
    // Reached by overlapped windows that default y but not x: x = 100 then gives y = 100. The next
    // line treats the height the same way.
    if (y == CW_USEDEFAULT) y = x;
    if (height == CW_USEDEFAULT) height = width;
    width = std::max(width, 0);
    height = std::max(height, 0);

    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    // The number goes up with each window, so the handle of a destroyed window is not given to a
    // new one here.
    hwnd = reinterpret_cast<HWND>(s.next_handle);
    s.next_handle += 4;
    w->handle = hwnd;
    w->cls = cls;
    w->queue = queue_for_current_thread();
    w->thread_id = current_thread_id();
    // Each window has its own copy, so replacing the procedure of one window leaves the others
    // alone, and replacing it in the class affects later windows.
    w->proc = cls->proc;
    // The window stays hidden until WM_CREATE has run; WS_VISIBLE then shows it.
    w->style = style & ~WS_VISIBLE;
    w->ex_style = ex_style;
    w->rect = RECT{x, y, x + width, y + height};
    // Saved before the maximised rectangle replaces w->rect below, so the size to return to is
    // kept.
    w->normal_rect = w->rect;
    w->instance = instance;
    // For a child the menu argument is its control id. It is stored for top-level windows too, but
    // get_window_long reports 0 for those.
    w->id = reinterpret_cast<LONG_PTR>(menu);
    w->extra.assign(std::size_t(cls->wnd_extra), 0);
    if (child) {
      w->parent = p;
    } else if (p) {
      // Owners are top-level windows: given a button as parent, a popup is owned by the window
      // that holds the button.
      w->owner = top_level_of(p);
    }
    if (!child && (style & WS_MAXIMIZE)) {
      // The border is needed before the maximised rectangle can be worked out. That rectangle
      // pushes the borders off the work area: a border of 4 on 0,0,1920,1040 gives
      // -4,-4,1924,1044. The frame is then computed again for the new rectangle.
      w->frame = compute_frame(*w);
      const RECT work = work_area_for(w->rect);
      const int b = w->frame.border;
      w->rect = RECT{work.left - b, work.top - b, work.right + b, work.bottom + b};
    }
    w->frame = compute_frame(*w);
    const RECT cr = client_rect(*w);
    w->reported_client = SIZE{cr.right, cr.bottom};
    w->surface = std::make_unique<Surface>(std::max<LONG>(cr.right, 0), std::max<LONG>(cr.bottom, 0), 32,
                                           pixel_of_brush(cls->background));
    // The table now owns the window. Moving the pointer does not move the object, so w stays
    // valid, and the handle must be findable before the first message is sent.
    s.windows[reinterpret_cast<std::uintptr_t>(hwnd)] = std::move(owned);
    // Children go below their siblings (creation order is the tab order);
    // top-level windows go on top.
    insert_in_tree(w, child);

    // Holds the resolved position and size, and the style with WS_VISIBLE if it was asked for. The
    // title and class pointers are the caller's own, and the structure is a local of this call, so
    // a procedure must copy what it wants to keep.
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = LONG(style);
    cs.lpszName = title;
    cs.lpszClass = class_name;
    cs.dwExStyle = ex_style;
  }

  // A zero answer refuses the window. It is already in the table and the tree, so it has to go
  // through DestroyWindow.
  if (!send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // The first WM_SIZE and WM_MOVE, still inside CreateWindow.
  WPARAM size_kind = SIZE_RESTORED;
  LPARAM size_l = 0, move_l = 0;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return nullptr;
    const RECT cr = client_rect(*w);
    // Width goes in the low word and height in the high word: 800 by 600 packs to 0x02580320.
    size_l = MAKELPARAM(cr.right, cr.bottom);
    if (w->minimized()) size_kind = SIZE_MINIMIZED;
    else if (w->style & WS_MAXIMIZE) size_kind = SIZE_MAXIMIZED;
    // WM_MOVE carries the corner of the client area, which is the window's corner plus the frame's
    // left and top parts.
    POINT org{w->rect.left + w->frame.left(), w->rect.top + w->frame.top()};
    move_l = MAKELPARAM(org.x, org.y);
  }
  send(hwnd, WM_SIZE, size_kind, size_l);
  send(hwnd, WM_MOVE, 0, move_l);
  // The parent is tested again, as the messages above may have destroyed it.
  if (child && !(ex_style & WS_EX_NOPARENTNOTIFY) && IsWindow(parent))
    send(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, int(reinterpret_cast<std::uintptr_t>(menu))),
         reinterpret_cast<LPARAM>(hwnd));
  if (!IsWindow(hwnd)) return nullptr;
  if (requested_style & WS_VISIBLE) {
    int cmd = SW_SHOW;
    // Maximised wins when both state bits are set.
    if (requested_style & WS_MAXIMIZE) cmd = SW_SHOWMAXIMIZED;
    else if (requested_style & WS_MINIMIZE) cmd = SW_SHOWMINIMIZED;
    ShowWindow(hwnd, cmd);
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

// ---- 4. destruction -----------------------------------------------------------------------

namespace {

// Gathers handles and not pointers, because the procedures called later may destroy windows in the
// list. The caller holds mutex().
void collect_pre_order(Window* w, std::vector<HWND>& out) {
  out.push_back(w->handle);
  for (Window* c : w->children) collect_pre_order(c, out);
}

void collect_post_order(Window* w, std::vector<HWND>& out) {
  for (Window* c : w->children) collect_post_order(c, out);
  out.push_back(w->handle);
}

// The last step of a window: WM_NCDESTROY, listeners, out of every list.
void finish_window(HWND h) {
  // Sent while the handle is still in the table, so the procedure can use its window one last
  // time.
  send(h, WM_NCDESTROY, 0, 0);
  std::vector<WindowListener> listeners;
  {
    Lock lk(mutex());
    // Copied so that the listeners run without the lock and may change the list.
    listeners = st().destroy_listeners;
  }
  for (WindowListener l : listeners)
    if (l) l(h);
  std::uint32_t native = 0;
  {
    Lock lk(mutex());
    State& s = st();
    Window* w = find(h);
    if (!w) return;
    // Children still attached (created during WM_DESTROY) go with it.
    while (!w->children.empty()) {
      Window* c = w->children.front();
      // The recursion calls window procedures, so the lock is released around it and the window is
      // looked up afresh. The loop ends because each finished child leaves the list.
      lk.unlock();
      finish_window(c->handle);
      lk.lock();
      w = find(h);
      if (!w) return;
    }
    native = w->native;
    w->native = 0;
    // Windows that outlive their owner must not keep a pointer to it, as the object is freed
    // later.
    for (auto& [k, other] : s.windows)
      if (other->owner == w) other->owner = nullptr;
    // Done before the window is detached, while w->parent still leads to the parent.
    if (w->parent) mark_present_all(w->parent);
    detach_from_tree(w);
    remove_window_messages(h);
    forget_window(h);
    auto it = s.windows.find(reinterpret_cast<std::uintptr_t>(h));
    // Moved aside and not freed, since a procedure further up the stack may still be working with
    // this Window. The handle is dead at once; the memory goes in collect_garbage.
    s.graveyard.push_back(std::move(it->second));
    s.windows.erase(it);
  }
  // The backend is called after the lock is released, with the id saved above.
  if (native) {
    display::backend().destroy_window(native);
    // The keyboard may have gone with it (a closed dialog): the active
    // window takes it when no other window holds it.
    std::uint32_t actif = 0;
    {
      Lock lk(mutex());
      if (Window* a = find(st().active)) actif = a->native;
    }
    if (actif && on_ui_thread()) display::backend().focus_window(actif);
  }
}

}  // namespace

// Runs in a fixed order: parent notice, owned windows, hiding, capture and focus, WM_DESTROY
// downwards, WM_NCDESTROY upwards. Only the thread that created the window may do this.
BOOL DestroyWindow(HWND hwnd) {
  HWND parent = nullptr;
  LONG_PTR id = 0;
  bool notify_parent = false;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    // The flag makes a second call fail, such as one made by a procedure that handles WM_DESTROY
    // by destroying its own window.
    if (!w || w->destroying) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    if (w->thread_id != current_thread_id()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    w->destroying = true;
    if (w->is_child() && !(w->ex_style & WS_EX_NOPARENTNOTIFY)) {
      notify_parent = true;
      parent = w->parent->handle;
      id = w->id;
    }
  }
  if (notify_parent) send(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, int(id)), reinterpret_cast<LPARAM>(hwnd));

  // Owned windows go first.
  for (;;) {
    // One owned window is taken per round and the list is searched again, because destroying a
    // window changes the list and can take further windows with it.
    HWND owned = nullptr;
    {
      Lock lk(mutex());
      Window* w = find(hwnd);
      // A procedure removed the window in the meantime, so the work is done.
      if (!w) return TRUE;
      for (Window* t : st().toplevels)
        if (t->owner == w && !t->destroying) owned = t->handle;
    }
    if (!owned) break;
    if (!DestroyWindow(owned)) {
      Lock lk(mutex());
      // A window that cannot be destroyed, for instance one of another thread, is cut loose.
      // Otherwise the search would find it again and the loop would not end.
      if (Window* o = find(owned)) o->owner = nullptr;
    }
  }

  // Hidden first (another window becomes active), then focus and capture leave it.
  bool visible = false;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    visible = w && w->visible();
  }
  if (visible)
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  {
    HWND focus = nullptr, capture = nullptr;
    {
      Lock lk(mutex());
      State& s = st();
      // Focus on any descendant counts as well, since the descendants are about to go too.
      if (s.focus && (s.focus == hwnd || IsChild(hwnd, s.focus))) focus = s.focus;
      if (s.capture && (s.capture == hwnd || IsChild(hwnd, s.capture))) capture = s.capture;
    }
    if (capture) ReleaseCapture();
    if (focus) {
      {
        Lock lk(mutex());
        // Cleared before WM_KILLFOCUS is sent, so a handler that asks for the focus no longer
        // finds the dying window.
        st().focus = nullptr;
      }
      send(focus, WM_KILLFOCUS, 0, 0);
    }
  }

  // WM_DESTROY: the window first, then its children.
  std::vector<HWND> order;
  {
    Lock lk(mutex());
    if (Window* w = find(hwnd)) collect_pre_order(w, order);
  }
  for (HWND h : order) {
    {
      Lock lk(mutex());
      Window* w = find(h);
      // A procedure earlier in the list may already have destroyed this child.
      if (!w) continue;
      w->destroying = true;
    }
    send(h, WM_DESTROY, 0, 0);
  }
  // WM_NCDESTROY from the innermost children out; then the handles die.
  order.clear();
  {
    Lock lk(mutex());
    // Collected anew, since the WM_DESTROY handlers may have added or removed children.
    if (Window* w = find(hwnd)) collect_post_order(w, order);
  }
  // finish_window also takes late children with it, so a handle may be gone by its turn.
  for (HWND h : order)
    if (IsWindow(h)) finish_window(h);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  if (is_desktop(hwnd)) return TRUE;
  Lock lk(mutex());
  return find(hwnd) != nullptr;
}

// ---- 5. texts, longs, procedures ---------------------------------------------------------------

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  // Terminated first, so an unknown window leaves the caller with an empty string.
  if (buffer && size > 0) buffer[0] = '\0';
  DWORD owner = 0;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return 0;
    owner = w->thread_id;
    // Another thread's window: its text is read directly, as nothing may be
    // sent to a thread that could be waiting for us.
    if (owner != current_thread_id()) return copy_text(w->text, buffer, size);
  }
  if (!buffer || size <= 0) return 0;
  // For the thread's own windows the procedure answers, so a control can supply a text other than
  // the stored one.
  return int(send(hwnd, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return 0;
    // Counts bytes, not characters, and like GetWindowTextA reads another thread's window
    // directly.
    if (w->thread_id != current_thread_id()) return int(w->text.size());
  }
  return int(send(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Goes through WM_SETTEXT, so the procedure sees the change and its answer decides the result.
BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

namespace {

LONG_PTR read_extra(const std::vector<std::uint8_t>& extra, int index, std::size_t bytes, bool& ok) {
  // The whole value must fit. With 8 extra bytes, index 4 is good for a 4-byte read, which ends at
  // 8, but not for an 8-byte read, which would end at 12.
  ok = index >= 0 && std::size_t(index) + bytes <= extra.size();
  if (!ok) return 0;
  if (bytes == 4) {
    std::int32_t v;
    // Copied bytewise because the index need not be aligned. A 4-byte value is sign-extended on
    // return: FFFFFFFF reads as -1.
    std::memcpy(&v, extra.data() + index, 4);
    return v;
  }
  std::int64_t v;
  std::memcpy(&v, extra.data() + index, 8);
  return LONG_PTR(v);
}

bool write_extra(std::vector<std::uint8_t>& extra, int index, std::size_t bytes, LONG_PTR value) {
  if (index < 0 || std::size_t(index) + bytes > extra.size()) return false;
  if (bytes == 4) {
    // Keeps the low 32 bits, so the neighbouring extra bytes are left untouched.
    const std::int32_t v = std::int32_t(value);
    std::memcpy(extra.data() + index, &v, 4);
  } else {
    const std::int64_t v = value;
    std::memcpy(extra.data() + index, &v, 8);
  }
  return true;
}

// The byte count matters for the window's extra bytes alone. The named indices return their full
// value either way, so a procedure pointer is not cut by the 4-byte call.
LONG_PTR get_window_long(HWND hwnd, int index, std::size_t bytes) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    // Sign-extended like a 32-bit long: a style with WS_POPUP, the top bit, comes back negative.
    case GWL_STYLE: return LONG_PTR(std::int32_t(w->style));
    case GWL_EXSTYLE: return LONG_PTR(std::int32_t(w->ex_style));
    case GWL_ID: return w->is_child() ? w->id : LONG_PTR(0);
    case GWL_USERDATA: return w->user_data;
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->handle : (w->owner ? w->owner->handle : nullptr));
    default: {
      bool ok = false;
      // Zero can be a stored value, so a bad index is told apart by the last error.
      const LONG_PTR v = read_extra(w->extra, index, bytes, ok);
      if (!ok) SetLastError(ERROR_INVALID_PARAMETER);
      return v;
    }
  }
}

LONG_PTR set_window_long(HWND hwnd, int index, LONG_PTR value, std::size_t bytes) {
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    STYLESTRUCT ss;
    {
      Lock lk(mutex());
      Window* w = find(hwnd);
      if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
      }
      ss.styleOld = index == GWL_STYLE ? w->style : w->ex_style;
      ss.styleNew = DWORD(value);
    }
    // Sent without the lock. The procedure gets a pointer to ss and may alter styleNew, which is
    // why the code below stores ss.styleNew and not the value argument.
    send(hwnd, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
    bool visibility_changed = false;
    {
      Lock lk(mutex());
      Window* w = find(hwnd);
      if (!w) return 0;
      if (index == GWL_STYLE) {
        // Compared before w->style is overwritten; the exclusive or leaves WS_VISIBLE set just
        // when the two styles differ in it.
        visibility_changed = ((w->style ^ ss.styleNew) & WS_VISIBLE) != 0;
        // The tree is changed by SetParent only; WS_CHILD stays as created.
        w->style = (ss.styleNew & ~WS_CHILD) | (w->style & WS_CHILD);
        if (visibility_changed) {
          if (!w->visible()) validate_all(*w);
          else invalidate(*w, nullptr, true, true);
          mark_present_all(w->parent ? w->parent : w);
        }
      } else {
        w->ex_style = ss.styleNew;
      }
    }
    if (visibility_changed) {
      Lock lk(mutex());
      // Only a window without a parent is synchronised with the backend, and it is looked up again
      // under a new lock.
      if (Window* w = find(hwnd); w && !w->parent) sync_native(*w);
    }
    send(hwnd, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&ss));
    return LONG_PTR(std::int32_t(ss.styleOld));
  }
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG_PTR old = 0;
  switch (index) {
    case GWL_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWL_ID:
      old = w->id;
      w->id = value;
      return old;
    case GWL_USERDATA:
      old = w->user_data;
      w->user_data = value;
      return old;
    case GWL_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWL_HWNDPARENT: {
      old = reinterpret_cast<LONG_PTR>(w->owner ? w->owner->handle : nullptr);
      // Changes the owner of a top-level window. For a child nothing is changed and the returned
      // value is 0.
      if (!w->parent) {
        Window* o = find(reinterpret_cast<HWND>(value));
        w->owner = (o && o != w) ? top_level_of(o) : nullptr;
        // A handle of one of the window's own descendants resolves to the window itself. Owning
        // itself would make the GA_ROOTOWNER walk endless, so the owner is cleared.
        if (w->owner == w) w->owner = nullptr;
      }
      return old;
    }
    default: {
      bool ok = false;
      // Read before the write, as the old value is the result.
      old = read_extra(w->extra, index, bytes, ok);
      if (!ok || !write_extra(w->extra, index, bytes, value)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      return old;
    }
  }
}

// Serves both reading and writing. A change reaches the class shared by all its windows, but
// windows that exist already keep their own copy of the procedure.
ULONG_PTR class_long(HWND hwnd, int index, std::size_t bytes, bool set, LONG_PTR value) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  WindowClass& c = *w->cls;
  ULONG_PTR old = 0;
  // Saves the old field and overwrites it only when set is true. Handles and procedures are
  // pointers and need reinterpret_cast; the style takes a plain conversion.
  auto swap = [&](auto& field) {
    using T = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_pointer_v<T>) {
      old = reinterpret_cast<ULONG_PTR>(field);
      if (set) field = reinterpret_cast<T>(value);
    } else {
      old = ULONG_PTR(field);
      if (set) field = T(value);
    }
  };
  switch (index) {
    case GCL_HCURSOR: swap(c.cursor); break;
    case GCL_HICON:
    case GCL_HICONSM:
      swap(index == GCL_HICON ? c.icon : c.icon_sm);
      // Top-level windows of this class that are already open have their native icon refreshed
      // too.
      if (set)
        for (Window* t : st().toplevels)
          if (t->cls.get() == &c) wm::sync_native_icon(*t);
      break;
    case GCL_HBRBACKGROUND: swap(c.background); break;
    case GCL_STYLE: swap(c.style); break;
    case GCL_WNDPROC: swap(c.proc); break;
    case GCL_HMODULE: swap(c.instance); break;
    // The extra sizes, the atom and the menu name are read-only here: a value passed for them is
    // ignored and the present one returned.
    case GCL_CBCLSEXTRA: old = ULONG_PTR(c.cls_extra); break;
    case GCL_CBWNDEXTRA: old = ULONG_PTR(c.wnd_extra); break;
    case GCW_ATOM: old = c.atom; break;
    case GCL_MENUNAME:
      old = reinterpret_cast<ULONG_PTR>(c.menu_name_text.empty() ? c.menu_name : c.menu_name_text.c_str());
      break;
    default: {
      bool ok = false;
      old = ULONG_PTR(read_extra(c.extra, index, bytes, ok));
      if (!ok || (set && !write_extra(c.extra, index, bytes, value))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      // Undoes the sign extension of read_extra, as class longs are unsigned: 80000000 stays
      // 2147483648.
      if (bytes == 4) old = ULONG_PTR(DWORD(old));
      break;
    }
  }
  return old;
}

}  // namespace

LONG_PTR GetWindowLongA(HWND hwnd, int index) { return get_window_long(hwnd, index, 4); }
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) { return set_window_long(hwnd, index, value, 4); }
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return get_window_long(hwnd, index, 8); }
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) { return set_window_long(hwnd, index, value, 8); }
ULONG_PTR GetClassLongA(HWND hwnd, int index) { return class_long(hwnd, index, 4, false, 0); }
ULONG_PTR SetClassLongA(HWND hwnd, int index, LONG_PTR value) { return class_long(hwnd, index, 4, true, value); }
ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) { return class_long(hwnd, index, 8, false, 0); }
ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) { return class_long(hwnd, index, 8, true, value); }
WORD GetClassWord(HWND hwnd, int index) { return WORD(class_long(hwnd, index, 4, false, 0)); }

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Goes through call_proc so that a replaced procedure calling the former one is counted in the
  // call-out depth as well.
  return call_proc(proc, hwnd, msg, wparam, lparam);
}

// ---- 6. tree queries and enumeration --------------------------------------------------------------

HWND GetDesktopWindow() { return desktop_handle(); }

HWND GetParent(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return nullptr;
  if (w->is_child()) return w->parent->handle;
  // An owner is reported for popups only; an owned overlapped window gets null.
  if ((w->style & WS_POPUP) && w->owner) return w->owner->handle;
  return nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    // A top-level window has the desktop as its parent here, while GetParent gives null or the
    // owner.
    case GA_PARENT: return w->parent ? w->parent->handle : desktop_handle();
    case GA_ROOT: return top_level_of(w)->handle;
    case GA_ROOTOWNER: {
      // Climbs to the top-level window first, then along the owners, so a control in an owned
      // dialog leads to the main window.
      Window* t = top_level_of(w);
      while (t->owner) t = t->owner;
      return t->handle;
    }
    default: return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  Lock lk(mutex());
  Window* p = find(parent);
  Window* w = find(hwnd);
  if (!p || !w) return FALSE;
  // Starts at the parent, so a window is not its own child. Owners are not followed, so an owned
  // popup is not a child either.
  for (Window* a = w->is_child() ? w->parent : nullptr; a; a = a->is_child() ? a->parent : nullptr)
    if (a == p) return TRUE;
  return FALSE;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  Lock lk(mutex());
  State& s = st();
  if (is_desktop(hwnd)) {
    if (cmd == GW_CHILD) return s.toplevels.empty() ? nullptr : s.toplevels.front()->handle;
    return nullptr;
  }
  Window* w = find(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // Top-level windows have no parent and are one another's siblings. The front of the list is the
  // top of the stacking order.
  const std::vector<Window*>& siblings = w->parent ? w->parent->children : s.toplevels;
  auto it = std::find(siblings.begin(), siblings.end(), w);
  switch (cmd) {
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : siblings.front()->handle;
    case GW_HWNDLAST: return siblings.empty() ? nullptr : siblings.back()->handle;
    case GW_HWNDNEXT:
      if (it == siblings.end() || it + 1 == siblings.end()) return nullptr;
      return (*(it + 1))->handle;
    case GW_HWNDPREV:
      if (it == siblings.end() || it == siblings.begin()) return nullptr;
      return (*(it - 1))->handle;
    case GW_OWNER: return w->owner ? w->owner->handle : nullptr;
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front()->handle;
    case GW_ENABLEDPOPUP:
      // Takes the topmost owned window that is both visible and enabled, or null if there is none.
      for (Window* t : s.toplevels)
        if (t->owner == w && t->visible() && t->enabled()) return t->handle;
      return nullptr;
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return GetWindow(desktop_handle(), GW_CHILD);
  return GetWindow(hwnd, GW_CHILD);
}

namespace {

// Leaves out w itself and lists each window before its own children. The caller holds mutex().
void collect_descendants(Window* w, std::vector<HWND>& out) {
  for (Window* c : w->children) {
    out.push_back(c->handle);
    collect_descendants(c, out);
  }
}

// Works on a list of handles taken beforehand and calls proc without the lock, so the callback may
// create or destroy windows. Windows created meanwhile are not visited. A zero answer from proc
// ends the walk and makes the result FALSE.
BOOL enumerate(const std::vector<HWND>& handles, WNDENUMPROC proc, LPARAM data) {
  if (!proc) return FALSE;
  for (HWND h : handles) {
    if (!IsWindow(h)) continue;  // destroyed by an earlier call
    if (!proc(h, data)) return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL EnumWindows(WNDENUMPROC proc, LPARAM data) {
  std::vector<HWND> handles;
  {
    Lock lk(mutex());
    for (Window* t : st().toplevels) handles.push_back(t->handle);
  }
  return enumerate(handles, proc, data);
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) {
  std::vector<HWND> handles;
  {
    Lock lk(mutex());
    // Without a parent the walk covers the top-level windows along with all their descendants.
    if (!parent || is_desktop(parent)) {
      for (Window* t : st().toplevels) {
        handles.push_back(t->handle);
        collect_descendants(t, handles);
      }
    } else if (Window* w = find(parent)) {
      collect_descendants(w, handles);
    } else {
      return FALSE;
    }
  }
  return enumerate(handles, proc, data);
}

BOOL EnumThreadWindows(DWORD thread_id, WNDENUMPROC proc, LPARAM data) {
  std::vector<HWND> handles;
  {
    Lock lk(mutex());
    // Lists the thread's top-level windows; their children are not included.
    for (Window* t : st().toplevels)
      if (t->thread_id == thread_id) handles.push_back(t->handle);
  }
  return enumerate(handles, proc, data);
}

HWND FindWindowA(LPCSTR class_name, LPCSTR title) {
  Lock lk(mutex());
  std::shared_ptr<WindowClass> cls;
  if (class_name) {
    // Uses the plain lookup, so a search does not bring built-in classes into being. A class that
    // is not registered has no windows to find.
    cls = find_class_locked(class_name);
    if (!cls) return nullptr;
  }
  for (Window* t : st().toplevels) {
    if (cls && t->cls != cls) continue;
    // The title must match exactly, case included. A null title or class matches anything, and the
    // topmost match is returned.
    if (title && t->text != title) continue;
    return t->handle;
  }
  return nullptr;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* process_id) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  // Window handles belong to this process, so its own id is the answer for a known window; an
  // unknown one gives 0 for both ids.
  if (process_id) *process_id = w ? DWORD(::getpid()) : 0;
  return w ? w->thread_id : 0;
}

// ---- the user-interface thread ---------------------------------------------------------------------

namespace platform {

bool is_ui_thread() {
  Lock lk(mutex());
  State& s = st();
  // Before any claim the main thread counts as the UI thread, in line with what ensure_ui_known
  // would set.
  if (!s.ui_set) return std::this_thread::get_id() == g_main_thread;
  return s.ui_thread == std::this_thread::get_id();
}

void init_ui_thread() {
  // The claim comes first so that the calling thread, and not the main thread by default, is
  // named.
  claim_ui_thread();
  ensure_started();
}

}  // namespace platform

namespace platform::wm {

// The UI thread when none was named yet: the main thread (worker threads may
// queue work before the first window exists, as batch conversions do).
void ensure_ui_known() {
  Lock lk(mutex());
  // Uses the pair recorded at static initialisation and not the caller's ids, since the caller may
  // be a worker. Once set this way, a later claim_ui_thread changes nothing.
  if (!st().ui_set) set_ui_thread_locked(g_main_thread, g_main_thread_id);
}

}  // namespace platform::wm
