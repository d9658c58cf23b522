#pragma once
// Internals of the window manager, shared by its sources only.
//
// One recursive mutex guards every structure below. Rule: never call a
// window procedure, a hook or a GDI function while holding it, and never
// take a surface's lock while holding it (GDI takes the surface lock, then
// asks us for the surface). Window pointers are valid only while the mutex
// is held or until the next call-out: after calling a procedure, look the
// handle up again.
//
// Index
//   1. classes, windows, queues
//   2. global state
//   3. functions by source file

#include <condition_variable>  // queue waits
#include <cstdint>             // handle values
#include <deque>               // queues
#include <functional>          // queued calls
#include <map>                 // windows, classes, queues
#include <memory>              // ownership
#include <mutex>               // the manager's lock
#include <string>              // names, texts
#include <thread>              // thread identities
#include <vector>              // children, timers, rectangles

#include "platform/base/surface.h"
#include "platform/display/display.h"
#include "platform/win/hooks.h"
#include "platform/win/win.h"

namespace platform::wm {

using Lock = std::unique_lock<std::recursive_mutex>;
std::recursive_mutex& mutex();

// ---- 1. classes, windows, queues ----------------------------------------------

struct WindowClass {
  std::string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int cls_extra = 0;
  int wnd_extra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON icon_sm = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCSTR menu_name = nullptr;   // as given (a resource number or the text below)
  std::string menu_name_text;
  std::vector<std::uint8_t> extra;
};

struct ThreadQueue;

// Frame thicknesses of a window: border and caption drawn by the desktop
// (top-level) or by the composition (children), then the window's own
// non-client parts inside them.
struct Frame {
  int border = 0;   // each side
  int caption = 0;  // top, below the border
  int menu = 0;     // menu bar, below the caption
  int edge = 0;     // client edge, each side
  int vscroll = 0;  // right, inside the edge
  int hscroll = 0;  // bottom, inside the edge
  int left() const { return border + edge; }
  int top() const { return border + caption + menu + edge; }
  int right() const { return border + edge + vscroll; }
  int bottom() const { return border + edge + hscroll; }
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  std::shared_ptr<ThreadQueue> queue;
  DWORD thread_id = 0;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  Window* parent = nullptr;  // nullptr: top-level
  Window* owner = nullptr;   // top-level windows only
  std::vector<Window*> children;  // front to back
  RECT rect;         // window rectangle: parent client coordinates, or screen for a top-level window
  RECT normal_rect;  // the restored rectangle while minimised or maximised
  Frame frame;
  SIZE reported_client;  // the client size last told to the window (WM_SIZE)
  std::string text;
  LONG_PTR id = 0;  // child identifier (GWL_ID) or the top-level window's menu
  LONG_PTR user_data = 0;
  HINSTANCE instance = nullptr;
  std::vector<std::uint8_t> extra;
  std::unique_ptr<Surface> surface;   // the client area's pixels
  std::unique_ptr<Surface> composed;  // top-level: the last composed picture (SDL2)
  std::vector<RECT> update;           // invalid area, client coordinates
  bool erase = false;                 // WM_ERASEBKGND due at the next BeginPaint
  bool internal_paint = false;
  bool destroying = false;
  bool present_all = true;            // top-level: present everything next time
  bool restore_maximized = false;     // minimised from the maximised state
  std::uint32_t native = 0;           // SDL2 window of a top-level window
  bool native_shown = false;
  bool modal_to_the_program = false;  // a message box: the program's other windows yield to it
  // Shown back after its own minimise button was pressed on the desktop:
  // the desktop's further reports of that one press are echoes until it
  // tells the window back on screen.
  bool shown_back_after_desktop_minimise = false;

  bool visible() const { return (style & WS_VISIBLE) != 0; }
  bool enabled() const { return (style & WS_DISABLED) == 0; }
  bool is_child() const { return parent != nullptr; }  // a window in another's client area
  bool minimized() const { return (style & WS_MINIMIZE) != 0; }
};

// A message sent from another thread, or a function queued for this thread.
struct SentItem {
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  std::function<void()> call;  // set: a queued call instead of a message
  LRESULT result = 0;
  bool done = false;
  std::shared_ptr<ThreadQueue> sender;  // notified when done (nullptr: nobody waits)
};

// Input as the desktop reported it; it becomes a window message when the
// loop retrieves it, so that capture, focus and hit testing are those of
// that moment.
struct RawInput {
  enum class Kind { mouse_move, mouse_button, wheel, key, character };
  Kind kind = Kind::mouse_move;
  POINT pt;          // screen position of the pointer
  display::MouseButton button = display::MouseButton::left;
  bool down = false;
  int delta = 0;
  bool horizontal = false;
  int vk = 0;
  int scancode = 0;
  bool extended = false;
  bool repeat = false;
  bool translate = true;  // key: TranslateMessage makes the character (false: a text event brings it)
  UINT ch = 0;            // character: Windows-1252 code
  std::uint32_t cp = 0;   // character: the code point typed
  DWORD time = 0;
  WPARAM mk = 0;          // MK_ flags at the time of the event
  bool alt = false;       // the left Alt held at the time of the event
  bool ctrl = false;      // a Ctrl held at the time of the event
};

struct QueuedInput {
  std::uint64_t serial = 0;
  RawInput raw;
  bool cooked = false;
  bool dropped = false;  // cooked to nothing (no target)
  MSG msg;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  DWORD due = 0;
  TIMERPROC proc = nullptr;
};

// A window event of the desktop waiting for its turn. `top`: the top-level
// window it is for when the test API gave it (headless windows have no
// native window to name); otherwise the event's native window says.
struct DesktopEvent {
  display::Event event;
  HWND top = nullptr;
};

struct ThreadQueue {
  DWORD thread_id = 0;
  std::thread::id tid;
  bool display_thread = false;
  std::condition_variable_any cv;
  std::deque<std::shared_ptr<SentItem>> sent;
  std::deque<MSG> posted;
  std::deque<QueuedInput> input;
  std::vector<DesktopEvent> backend_events;  // window events to handle with call-outs
  std::vector<Timer> timers;
  bool quit = false;
  int quit_code = 0;
  std::uint64_t arrivals = 0;  // grows with every new message (WaitMessage)
  std::uint64_t seen_arrivals = 0;
  int in_send = 0;             // answering a message sent from another thread
  MSG last_key;                // the last key message retrieved, and whether the
  bool last_key_translate = true;  // desktop sends its character separately
  DWORD last_time = 0;
  POINT last_pos;
  // Wakes the thread (its condition variable and, on the display thread, the back end).
  void notify();
};

// ---- 2. global state ---------------------------------------------------------------

struct KeyState {
  BYTE sync[256] = {};   // as of the last retrieved message
  BYTE async[256] = {};  // now
  BYTE pressed_since[256] = {};
  bool lone_alt = false;  // the left Alt went down and no other key or button since
  std::uint32_t char_lost = 0;  // the last WM_CHAR's character when Windows-1252 lacks it (it came as '?')
};

struct Metrics {
  int caption = 23;
  int border = 1;
  int scroll = 17;
  int cx_fullscreen = -1;
  int cy_fullscreen = -1;
  bool overridden = false;
};

struct State {
  std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::uintptr_t next_handle = 0x10020;
  std::map<std::string, std::shared_ptr<WindowClass>> classes;  // by lower-case name
  ATOM next_atom = 0xC000;
  std::vector<Window*> toplevels;  // front to back
  std::map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  std::thread::id ui_thread;
  DWORD ui_thread_id = 0;
  bool ui_set = false;
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND desktop_focus = nullptr;  // the top-level window the desktop last told it gave its keyboard to
  HWND capture = nullptr;
  POINT cursor_pos{960, 540};
  HCURSOR cursor = nullptr;
  int cursor_count = 0;
  KeyState keys;
  UINT dblclk_time = 500;
  // last button press, for double clicks
  HWND last_click_hwnd = nullptr;
  int last_click_button = -1;
  DWORD last_click_time = 0;
  POINT last_click_pt;
  bool last_was_dblclk = false;
  // per button (display::MouseButton): the window its last press went to,
  // and whether that window went away before the release
  HWND pressed_in[5] = {};
  bool press_window_gone[5] = {};
  std::vector<std::unique_ptr<Window>> graveyard;
  int callout_depth = 0;
  std::uint64_t next_input_serial = 1;
  int default_pos_count = 0;
  Metrics metrics;
  std::vector<UINT> beeps;
  UINT_PTR next_thread_timer = 0x7FF0;
  std::map<std::string, UINT> registered_messages;
  UINT next_registered_message = 0xC000;
  bool resolver_installed = false;
  // hooks
  std::vector<ClassProvider> class_providers;
  std::vector<WindowListener> destroy_listeners;
  MenuHooks menu_hooks;
  std::vector<NonClientPainter> nonclient_painters;
  ScrollBarPress scroll_bar_press = nullptr;
  std::vector<std::pair<int, MessageFilter>> filters;
  int next_filter_id = 1;
  DropHandler drop_handler = nullptr;
  std::vector<DroppedFiles> dropped;
  CursorLoader cursor_loader = nullptr;
  CursorPresenter cursor_presenter = nullptr;
  PaintListener paint_listener = nullptr;
};

State& st();  // use under mutex()

// ---- 3. functions ----------------------------------------------------------------------

// window.cpp
Window* find(HWND hwnd);  // nullptr for 0, the desktop, unknown or destroyed handles
HWND desktop_handle();
bool is_desktop(HWND hwnd);
DWORD current_thread_id();
void ensure_started();  // UI thread, surface resolver, tick source
void ensure_ui_known(); // the main thread is the UI thread unless another was named
void claim_ui_thread(); // the calling thread becomes the UI thread if none is named yet
bool manager_started();
bool on_ui_thread();
LRESULT call_proc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);  // unlocked
LRESULT send(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);                       // SendMessageA
void collect_garbage();  // frees destroyed windows when no call-out is running
std::uint32_t pixel_of_brush(HBRUSH brush);  // 0x00RRGGBB of a solid class brush, white otherwise

// geometry.cpp
Frame compute_frame(const Window& w);
Frame frame_for_style(DWORD style, DWORD ex_style, bool child, int menu);
RECT native_rect(const Window& w);            // top-level: the screen area the back end shows
bool desktop_decorated(const Window& w);      // top-level: the desktop draws caption and border
RECT client_rect(const Window& w);            // (0, 0, cw, ch)
POINT client_origin_screen(const Window& w);  // screen position of the client area's corner
POINT window_origin_screen(const Window& w);  // screen position of the window rectangle's corner
RECT window_rect_screen(const Window& w);
bool visible_on_screen(const Window& w);      // the window and its ancestors are visible
void detach_from_tree(Window* w);             // out of its parent's children or the top-level list
void insert_in_tree(Window* w, bool at_bottom);  // on top (or at the bottom) of its band
void raise_window(Window* w);                 // on top of its band, owned windows above it
// The same on the screen: the native window raised, then the shown windows
// it owns above it (a modal dialog stays over the frame that owns it).
void raise_native_window(Window* w, bool activate);
Window* top_level_of(Window* w);
bool set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags, bool from_backend);
void sync_native(Window& w);                  // creates/shows/hides/moves the SDL2 window of a top-level window
void sync_native_icon(Window& w);             // the class's icon to the SDL2 window, which the desktop shows
RECT work_area_for(const RECT& r);
void mark_present_all(Window* w);             // the top-level composition of w must be redone
Window* window_at(POINT screen, bool skip_disabled);  // receiver of the pointer at a screen point

// queue.cpp
std::shared_ptr<ThreadQueue> queue_for_current_thread();
std::shared_ptr<ThreadQueue> queue_for_thread(DWORD thread_id);  // nullptr when the thread has none
std::shared_ptr<ThreadQueue> ui_queue();
DWORD tick_now();
void remove_window_messages(HWND hwnd);  // posted messages and timers of a destroyed window
void push_input(const RawInput& in);     // to the UI thread's input queue
bool process_sent_messages(ThreadQueue& q);  // true when something ran

// paint.cpp
bool needs_paint(const Window& w);
void invalidate(Window& w, const RECT* r, bool erase, bool children);  // locked
void validate_all(Window& w);
RECT update_bounds(const Window& w);
void present_dirty();                            // SDL2: shows what changed (UI thread)
void compose(Window& w, Surface& target, int ox, int oy, const RECT& clip);  // w (window rectangle corner at ox, oy), UI thread

// input.cpp
bool cook_input(QueuedInput& q);  // makes the message; false: drop it (unlocked; sends WM_NCHITTEST...)
void apply_key_effect(const MSG& msg, const RawInput& raw);  // GetKeyState follows retrieved messages
void handle_backend_event(const DesktopEvent& e);            // unlocked
void pump_backend(ThreadQueue& q);                           // back-end events into the queues
void forget_window(HWND hwnd);                               // focus, capture, activation of a dying window
// `from_desktop`: the desktop already gave this window its focus, so it is
// only raised; asking the desktop again would answer its own answer, and
// with requests still in flight two windows would trade the focus for ever.
void activate_window(HWND hwnd, bool by_mouse, bool set_focus, bool from_desktop = false);
void deactivate(HWND hwnd);  // the program loses the activation (no other window of it takes it)
// Input as the desktop (or a test) gives it: queued for the UI thread.
void inject_pointer_move(POINT screen);
void inject_button(display::MouseButton button, bool down);
void inject_wheel(int delta, bool horizontal);
void inject_key(int vk, bool down, bool repeat, bool extended, int scancode, bool translate);
void inject_text(const std::string& utf8);
WPARAM current_mk();
UINT char_to_1252(std::uint32_t codepoint);  // '?' when not representable

// metrics.cpp
std::vector<display::MonitorDesc> monitors();
int metric(int index);

// cursor.cpp
void set_cursor_from_class(HWND hwnd);
void apply_cursor(HCURSOR cursor);

}  // namespace platform::wm
