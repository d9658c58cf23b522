// The SDL2 back end: one real window per visible top-level window, showing
// the window manager's composed pixels; SDL events become back-end events.
//
// Index
//   1. key mapping (SDL key codes and scan codes to virtual keys)
//   2. X errors that are no fault (a focus request while a window manager starts)
//   3. the back end: windows, presenting, events, pointer, clipboard

#include <SDL.h>
#include <dlfcn.h>  // the display library, opened on demand
#include <unistd.h>  // pause

#include <algorithm>  // min, max
#include <atomic>    // wake flag
#include <cmath>     // gesture distances
#include <cstdio>    // fprintf
#include <cstdlib>   // _Exit
#include <cstring>   // memcpy
#include <map>       // native windows by id
#include <string>    // pushed text

#include "platform/base/messages.h"
#include "platform/base/surface.h"
#include "platform/display/display_p.h"

// Declared by SDL_syswm.h, which is left out: it brings in Xlib.h, whose
// macros clash with the platform's names. The pointer is an SDL_SysWMinfo
// (SysWmInfoAbi below).
extern "C" SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, void* info);

namespace platform::display {
namespace {

// ---- 0. the display library, opened when the first window back end starts ------------
//
// A run that shows nothing (a batch conversion, the headless back end of the
// tests) never loads SDL2 and the thirty-odd libraries it brings (sound,
// X11, Wayland, D-Bus): their loading and relocation were a fifth of a small
// conversion's start. The functions used are looked up once; each name below
// stands for its entry in the table.

#define ZIZIRE_SDL_FUNCTIONS(X) \
  X(SDL_CaptureMouse) X(SDL_ConvertPixels) X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateSystemCursor) \
  X(SDL_CreateWindow) X(SDL_Delay) X(SDL_FreeSurface) \
  X(SDL_DestroyWindow) X(SDL_EventState) X(SDL_GetClipboardText) X(SDL_GetCurrentVideoDriver) \
  X(SDL_GetDisplayBounds) X(SDL_GetDisplayUsableBounds) X(SDL_GetError) X(SDL_GetGlobalMouseState) \
  X(SDL_GetKeyFromScancode) X(SDL_GetKeyboardFocus) X(SDL_GetModState) X(SDL_GetMouseFocus) X(SDL_GetMouseState) \
  X(SDL_GetNumTouchFingers) X(SDL_GetNumVideoDisplays) X(SDL_GetTicks) X(SDL_GetTouchFinger) \
  X(SDL_GetWindowBordersSize) X(SDL_GetWindowFlags) X(SDL_GetWindowID) X(SDL_GetWindowPosition) \
  X(SDL_GetWindowSize) X(SDL_GetWindowSurface) X(SDL_GetWindowWMInfo) X(SDL_HasClipboardText) \
  X(SDL_HideWindow) X(SDL_InitSubSystem) X(SDL_IsTextInputActive) X(SDL_LoadFunction) \
  X(SDL_LoadObject) X(SDL_LockSurface) X(SDL_MinimizeWindow) X(SDL_PollEvent) X(SDL_PushEvent) \
  X(SDL_RaiseWindow) X(SDL_RegisterEvents) X(SDL_SetClipboardText) X(SDL_SetCursor) X(SDL_SetHint) \
  X(SDL_SetWindowAlwaysOnTop) X(SDL_SetWindowIcon) X(SDL_SetWindowInputFocus) X(SDL_SetWindowPosition) \
  X(SDL_SetWindowSize) X(SDL_SetWindowTitle) X(SDL_ShowCursor) X(SDL_ShowWindow) \
  X(SDL_StartTextInput) X(SDL_UnlockSurface) X(SDL_UpdateWindowSurfaceRects) X(SDL_WaitEvent) \
  X(SDL_WaitEventTimeout) X(SDL_WarpMouseGlobal) X(SDL_free) X(SDL_memset)

struct SdlFunctions {
#define ZIZIRE_SDL_ENTRY(f) decltype(&::f) f = nullptr;
  ZIZIRE_SDL_FUNCTIONS(ZIZIRE_SDL_ENTRY)
#undef ZIZIRE_SDL_ENTRY
};

SdlFunctions& sdl() {
  static SdlFunctions functions;
  return functions;
}

// Opens SDL2 and finds every function; false (and a line on stderr) when the
// library or one of its functions is missing.
bool open_sdl() {
  static const bool opened = [] {
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      std::fprintf(stderr, "zizire: SDL2 could not be loaded: %s\n", ::dlerror());
      return false;
    }
    bool complete = true;
    SdlFunctions& t = sdl();
#define ZIZIRE_SDL_FIND(f)                                          \
  t.f = reinterpret_cast<decltype(t.f)>(::dlsym(library, #f));      \
  if (t.f == nullptr) {                                             \
    std::fprintf(stderr, "zizire: SDL2 has no function %s\n", #f); \
    complete = false;                                               \
  }
    ZIZIRE_SDL_FUNCTIONS(ZIZIRE_SDL_FIND)
#undef ZIZIRE_SDL_FIND
    return complete;
  }();
  return opened;
}

#define SDL_CaptureMouse sdl().SDL_CaptureMouse
#define SDL_ConvertPixels sdl().SDL_ConvertPixels
#define SDL_CreateRGBSurfaceWithFormatFrom sdl().SDL_CreateRGBSurfaceWithFormatFrom
#define SDL_CreateSystemCursor sdl().SDL_CreateSystemCursor
#define SDL_CreateWindow sdl().SDL_CreateWindow
#define SDL_DestroyWindow sdl().SDL_DestroyWindow
#define SDL_EventState sdl().SDL_EventState
#define SDL_GetClipboardText sdl().SDL_GetClipboardText
#define SDL_GetCurrentVideoDriver sdl().SDL_GetCurrentVideoDriver
#define SDL_GetDisplayBounds sdl().SDL_GetDisplayBounds
#define SDL_Delay sdl().SDL_Delay
#define SDL_FreeSurface sdl().SDL_FreeSurface
#define SDL_GetDisplayUsableBounds sdl().SDL_GetDisplayUsableBounds
#define SDL_GetError sdl().SDL_GetError
#define SDL_GetGlobalMouseState sdl().SDL_GetGlobalMouseState
#define SDL_GetKeyFromScancode sdl().SDL_GetKeyFromScancode
#define SDL_GetKeyboardFocus sdl().SDL_GetKeyboardFocus
#define SDL_GetModState sdl().SDL_GetModState
#define SDL_GetMouseFocus sdl().SDL_GetMouseFocus
#define SDL_GetMouseState sdl().SDL_GetMouseState
#define SDL_GetNumTouchFingers sdl().SDL_GetNumTouchFingers
#define SDL_GetNumVideoDisplays sdl().SDL_GetNumVideoDisplays
#define SDL_GetTicks sdl().SDL_GetTicks
#define SDL_GetTouchFinger sdl().SDL_GetTouchFinger
#define SDL_GetWindowBordersSize sdl().SDL_GetWindowBordersSize
#define SDL_GetWindowFlags sdl().SDL_GetWindowFlags
#define SDL_GetWindowID sdl().SDL_GetWindowID
#define SDL_GetWindowPosition sdl().SDL_GetWindowPosition
#define SDL_GetWindowSize sdl().SDL_GetWindowSize
#define SDL_GetWindowSurface sdl().SDL_GetWindowSurface
#define SDL_GetWindowWMInfo sdl().SDL_GetWindowWMInfo
#define SDL_HasClipboardText sdl().SDL_HasClipboardText
#define SDL_HideWindow sdl().SDL_HideWindow
#define SDL_InitSubSystem sdl().SDL_InitSubSystem
#define SDL_IsTextInputActive sdl().SDL_IsTextInputActive
#define SDL_LoadFunction sdl().SDL_LoadFunction
#define SDL_LoadObject sdl().SDL_LoadObject
#define SDL_LockSurface sdl().SDL_LockSurface
#define SDL_MinimizeWindow sdl().SDL_MinimizeWindow
#define SDL_PollEvent sdl().SDL_PollEvent
#define SDL_PushEvent sdl().SDL_PushEvent
#define SDL_RaiseWindow sdl().SDL_RaiseWindow
#define SDL_RegisterEvents sdl().SDL_RegisterEvents
#define SDL_SetClipboardText sdl().SDL_SetClipboardText
#define SDL_SetCursor sdl().SDL_SetCursor
#define SDL_SetHint sdl().SDL_SetHint
#define SDL_SetWindowAlwaysOnTop sdl().SDL_SetWindowAlwaysOnTop
#define SDL_SetWindowIcon sdl().SDL_SetWindowIcon
#define SDL_SetWindowInputFocus sdl().SDL_SetWindowInputFocus
#define SDL_SetWindowPosition sdl().SDL_SetWindowPosition
#define SDL_SetWindowSize sdl().SDL_SetWindowSize
#define SDL_SetWindowTitle sdl().SDL_SetWindowTitle
#define SDL_ShowCursor sdl().SDL_ShowCursor
#define SDL_ShowWindow sdl().SDL_ShowWindow
#define SDL_StartTextInput sdl().SDL_StartTextInput
#define SDL_UnlockSurface sdl().SDL_UnlockSurface
#define SDL_UpdateWindowSurfaceRects sdl().SDL_UpdateWindowSurfaceRects
#define SDL_WaitEvent sdl().SDL_WaitEvent
#define SDL_WaitEventTimeout sdl().SDL_WaitEventTimeout
#define SDL_WarpMouseGlobal sdl().SDL_WarpMouseGlobal
#define SDL_free sdl().SDL_free
#define SDL_memset sdl().SDL_memset

// ---- 1. key mapping -----------------------------------------------------------

// Virtual key of an SDL key. Letters follow the layout (the key that types
// "a" is VK 'A', as the desktop's layout says); the digit row follows the
// physical key, so that an AZERTY keyboard still gives VK '1'..'9'.
int vk_from_sdl(const SDL_Keysym& ks, bool& extended) {
  extended = false;
  const SDL_Keycode k = ks.sym;
  const SDL_Scancode sc = ks.scancode;
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc == SDL_SCANCODE_0) return '0';
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z && (k < 32 || k > 126)) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_DIVIDE: extended = true; return VK_DIVIDE;
    case SDL_SCANCODE_KP_ENTER: extended = true; return VK_RETURN;
    case SDL_SCANCODE_RETURN: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    case SDL_SCANCODE_INSERT: extended = true; return VK_INSERT;
    case SDL_SCANCODE_DELETE: extended = true; return VK_DELETE;
    case SDL_SCANCODE_HOME: extended = true; return VK_HOME;
    case SDL_SCANCODE_END: extended = true; return VK_END;
    case SDL_SCANCODE_PAGEUP: extended = true; return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN: extended = true; return VK_NEXT;
    case SDL_SCANCODE_LEFT: extended = true; return VK_LEFT;
    case SDL_SCANCODE_RIGHT: extended = true; return VK_RIGHT;
    case SDL_SCANCODE_UP: extended = true; return VK_UP;
    case SDL_SCANCODE_DOWN: extended = true; return VK_DOWN;
    case SDL_SCANCODE_LSHIFT: return VK_LSHIFT;
    case SDL_SCANCODE_RSHIFT: return VK_RSHIFT;
    case SDL_SCANCODE_LCTRL: return VK_LCONTROL;
    case SDL_SCANCODE_RCTRL: extended = true; return VK_RCONTROL;
    case SDL_SCANCODE_LALT: return VK_LMENU;
    case SDL_SCANCODE_RALT: extended = true; return VK_RMENU;
    case SDL_SCANCODE_MINUS: return 0xBD;         // VK_OEM_MINUS
    case SDL_SCANCODE_EQUALS: return 0xBB;        // VK_OEM_PLUS
    case SDL_SCANCODE_COMMA: return 0xBC;         // VK_OEM_COMMA
    case SDL_SCANCODE_PERIOD: return 0xBE;        // VK_OEM_PERIOD
    case SDL_SCANCODE_SEMICOLON: return 0xBA;     // VK_OEM_1
    case SDL_SCANCODE_SLASH: return 0xBF;         // VK_OEM_2
    case SDL_SCANCODE_GRAVE: return 0xC0;         // VK_OEM_3
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;   // VK_OEM_4
    case SDL_SCANCODE_BACKSLASH: return 0xDC;     // VK_OEM_5
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;  // VK_OEM_6
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;    // VK_OEM_7
    case SDL_SCANCODE_NONUSBACKSLASH: return 0xE2;  // VK_OEM_102
    default: return 0;
  }
}

// Whether the key also produces an SDL text event (then the character comes
// from that event, in the desktop's layout, rather than from our translation).
// The SDL key of a virtual key, for keys put into the event stream by the
// program itself (a test driving a real window); false for keys without one.
bool sdl_key_of_vk(int vk, SDL_Keysym& ks) {
  ks = SDL_Keysym{};
  if (vk >= 'A' && vk <= 'Z') {
    ks.scancode = SDL_Scancode(SDL_SCANCODE_A + (vk - 'A'));
    ks.sym = SDLK_a + (vk - 'A');
    return true;
  }
  if (vk >= '1' && vk <= '9') {
    ks.scancode = SDL_Scancode(SDL_SCANCODE_1 + (vk - '1'));
    ks.sym = SDLK_1 + (vk - '1');
    return true;
  }
  if (vk >= VK_F1 && vk <= VK_F12) {
    ks.scancode = SDL_Scancode(SDL_SCANCODE_F1 + (vk - VK_F1));
    ks.sym = SDL_GetKeyFromScancode(ks.scancode);
    return true;
  }
  struct Paire {
    int vk;
    SDL_Scancode sc;
    SDL_Keycode sym;
  };
  static const Paire paires[] = {
      {'0', SDL_SCANCODE_0, SDLK_0},           {VK_RETURN, SDL_SCANCODE_RETURN, SDLK_RETURN},
      {VK_ESCAPE, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}, {VK_BACK, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
      {VK_TAB, SDL_SCANCODE_TAB, SDLK_TAB},     {VK_SPACE, SDL_SCANCODE_SPACE, SDLK_SPACE},
      {VK_DELETE, SDL_SCANCODE_DELETE, SDLK_DELETE}, {VK_INSERT, SDL_SCANCODE_INSERT, SDLK_INSERT},
      {VK_HOME, SDL_SCANCODE_HOME, SDLK_HOME},  {VK_END, SDL_SCANCODE_END, SDLK_END},
      {VK_PRIOR, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP}, {VK_NEXT, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN},
      {VK_LEFT, SDL_SCANCODE_LEFT, SDLK_LEFT},  {VK_RIGHT, SDL_SCANCODE_RIGHT, SDLK_RIGHT},
      {VK_UP, SDL_SCANCODE_UP, SDLK_UP},        {VK_DOWN, SDL_SCANCODE_DOWN, SDLK_DOWN},
      {VK_SHIFT, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT}, {VK_LSHIFT, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT},
      {VK_CONTROL, SDL_SCANCODE_LCTRL, SDLK_LCTRL}, {VK_LCONTROL, SDL_SCANCODE_LCTRL, SDLK_LCTRL},
  };
  for (const Paire& p : paires)
    if (p.vk == vk) {
      ks.scancode = p.sc;
      ks.sym = p.sym;
      return true;
    }
  return false;
}

bool key_types_text(const SDL_Keysym& ks) {
  if (ks.mod & (KMOD_CTRL | KMOD_LALT)) return false;
  const SDL_Keycode k = ks.sym;
  if (k >= 32 && k < 127) return true;
  if (k >= 0xA0 && k < 0x40000000) return true;  // Latin-1 and other characters of the layout
  switch (ks.scancode) {
    case SDL_SCANCODE_KP_0: case SDL_SCANCODE_KP_1: case SDL_SCANCODE_KP_2: case SDL_SCANCODE_KP_3:
    case SDL_SCANCODE_KP_4: case SDL_SCANCODE_KP_5: case SDL_SCANCODE_KP_6: case SDL_SCANCODE_KP_7:
    case SDL_SCANCODE_KP_8: case SDL_SCANCODE_KP_9: case SDL_SCANCODE_KP_PERIOD: case SDL_SCANCODE_KP_PLUS:
    case SDL_SCANCODE_KP_MINUS: case SDL_SCANCODE_KP_MULTIPLY: case SDL_SCANCODE_KP_DIVIDE:
      return (ks.mod & KMOD_NUM) != 0 || ks.scancode >= SDL_SCANCODE_KP_DIVIDE;
    default: return false;
  }
}

SDL_SystemCursor sdl_cursor(SystemCursor c) {
  switch (c) {
    case SystemCursor::arrow: return SDL_SYSTEM_CURSOR_ARROW;
    case SystemCursor::ibeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case SystemCursor::wait: return SDL_SYSTEM_CURSOR_WAIT;
    case SystemCursor::cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case SystemCursor::up_arrow: return SDL_SYSTEM_CURSOR_ARROW;
    case SystemCursor::size_nwse: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case SystemCursor::size_nesw: return SDL_SYSTEM_CURSOR_SIZENESW;
    case SystemCursor::size_we: return SDL_SYSTEM_CURSOR_SIZEWE;
    case SystemCursor::size_ns: return SDL_SYSTEM_CURSOR_SIZENS;
    case SystemCursor::size_all: return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::no: return SDL_SYSTEM_CURSOR_NO;
    case SystemCursor::hand: return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::app_starting: return SDL_SYSTEM_CURSOR_WAITARROW;
    case SystemCursor::help: return SDL_SYSTEM_CURSOR_ARROW;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

// ---- 2. X errors that are no fault ---------------------------------------------------

// The keyboard is given to a window of ours when nobody holds it (no window
// manager, see focus_window). A window manager that starts meanwhile unmaps
// each window while it reparents it: a focus request that reaches the server
// then fails with BadMatch, and Xlib's default handler ends the program over
// it. Such an error is dropped; every other goes to the handler before ours.
// libX11 is the one SDL loaded: its handler is set through SDL's loader, the
// program does not link X11 itself.
// Xlib's XErrorEvent, as its ABI lays it out (Xlib.h stays out: its macros
// None, Bool, Window... clash with the platform's names).
struct XErrorEventAbi {
  int type;
  void* display;
  unsigned long resourceid;
  unsigned long serial;
  unsigned char error_code;
  unsigned char request_code;
  unsigned char minor_code;
};
using XErrorHandlerFn = int (*)(void*, XErrorEventAbi*);
XErrorHandlerFn handler_before = nullptr;

int drop_focus_on_unmapped(void* d, XErrorEventAbi* e) {
  if (x_error_is_harmless(e->request_code, e->error_code)) {
    static bool dit = false;
    if (!dit && e->error_code != 8) {
      dit = true;
      std::fprintf(stderr, "zizire: X request %u named a window already destroyed; ignored\n",
                   unsigned(e->request_code));
    }
    return 0;
  }
  return handler_before != nullptr ? handler_before(d, e) : 0;
}

void* x11_library() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return nullptr;
  // The library stays loaded: SDL holds it for as long as its video runs.
  static void* x11 = SDL_LoadObject("libX11.so.6");
  return x11;
}

void tolerate_focus_errors() {
  void* x11 = x11_library();
  if (x11 == nullptr) return;
  using SetHandlerFn = XErrorHandlerFn (*)(XErrorHandlerFn);
  auto set = reinterpret_cast<SetHandlerFn>(SDL_LoadFunction(x11, "XSetErrorHandler"));
  if (set != nullptr) handler_before = set(&drop_focus_on_unmapped);
}

// When the X server goes away, Xlib calls its input/output error handler
// and ends the process with exit(), from whatever the program was doing:
// the exit handlers then ran while other threads still used what they tear
// down, and the program ended on std::terminate, its unsaved work gone.
// Ours tells, lets the program keep its work (`set_display_lost_hook`), and
// ends the process at once. A second thread that finds the loss meanwhile
// waits for the first to end it.
std::atomic<void (*)()> display_lost_hook{nullptr};
// Set before the hook runs: from then on the back end makes no call that
// would reach the server (keeping the work may invalidate a window or set
// the cursor), each being a no-op.
std::atomic<bool> display_lost{false};

[[noreturn]] int end_on_display_loss(void*) {
  static std::atomic<bool> ending{false};
  if (ending.exchange(true))
    for (;;) ::pause();
  display_lost.store(true);
  std::fputs("zizire: the connection to the display was lost\n", stderr);
  if (void (*hook)() = display_lost_hook.load(); hook != nullptr) {
    try {
      hook();
    } catch (...) {
      std::fputs("zizire: the work could not be kept\n", stderr);
    }
  }
  std::fflush(stderr);
  std::_Exit(1);
}

void end_cleanly_on_display_loss() {
  void* x11 = x11_library();
  if (x11 == nullptr) return;
  using IOErrorHandlerFn = int (*)(void*);
  using SetIOHandlerFn = IOErrorHandlerFn (*)(IOErrorHandlerFn);
  auto set = reinterpret_cast<SetIOHandlerFn>(SDL_LoadFunction(x11, "XSetIOErrorHandler"));
  if (set != nullptr) set(&end_on_display_loss);
}

// ---- 2b. restacking without activation ------------------------------------------------

// SDL_RaiseWindow also sends the window manager _NET_ACTIVE_WINDOW. Raising
// a frame raises every window it owns, and each of those requests moved the
// desktop's focus: a modal dialog beside a modeless window lost the focus
// right after a press on one of its buttons, the loss cancelled the press,
// and no click on a button ever acted. A plain restack is an XRaiseWindow
// of the window's X id, which a window manager turns into a restack of its
// frame without touching the focus.
// SDL_SysWMinfo as SDL 2 lays it out, X11 member only (SDL_syswm.h would
// bring in Xlib.h, whose macros clash with the platform's names).
struct SysWmInfoAbi {
  SDL_version version;
  int subsystem;
  union {
    struct {
      void* display;
      unsigned long window;
    } x11;
    Uint8 dummy[64];
  } info;
};
constexpr int kSysWmX11 = 2;

bool x11_display_of(SDL_Window* w, void** display, unsigned long* xid) {
  if (x11_library() == nullptr) return false;
  SysWmInfoAbi info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != kSysWmX11 || info.info.x11.display == nullptr)
    return false;
  *display = info.info.x11.display;
  *xid = info.info.x11.window;
  return true;
}

// Where the pointer stands on the screen, asked of the X server itself: SDL's
// global mouse state is a cache that pointer moves made by other clients
// (the window manager's frame, a test's xdotool) need not refresh.
bool x11_pointer(SDL_Window* w, int* x, int* y) {
  void* x11 = x11_library();
  void* display = nullptr;
  unsigned long xid = 0;
  if (x11 == nullptr || !x11_display_of(w, &display, &xid)) return false;
  using QueryFn = int (*)(void*, unsigned long, unsigned long*, unsigned long*, int*, int*, int*, int*, unsigned*);
  static auto query = reinterpret_cast<QueryFn>(SDL_LoadFunction(x11, "XQueryPointer"));
  if (query == nullptr) return false;
  unsigned long root = 0, child = 0;
  int wx = 0, wy = 0;
  unsigned mask = 0;
  return query(display, xid, &root, &child, x, y, &wx, &wy, &mask) != 0;
}

// ICCCM: a window manager owns the selection WM_S<screen>. Asked each time,
// as one may start or stop while the program runs.
bool x11_window_manager(SDL_Window* w) {
  void* x11 = x11_library();
  void* display = nullptr;
  unsigned long xid = 0;
  if (x11 == nullptr || !x11_display_of(w, &display, &xid)) return false;
  using InternFn = unsigned long (*)(void*, const char*, int);
  using OwnerFn = unsigned long (*)(void*, unsigned long);
  using ScreenFn = int (*)(void*);
  static auto intern = reinterpret_cast<InternFn>(SDL_LoadFunction(x11, "XInternAtom"));
  static auto owner = reinterpret_cast<OwnerFn>(SDL_LoadFunction(x11, "XGetSelectionOwner"));
  static auto screen = reinterpret_cast<ScreenFn>(SDL_LoadFunction(x11, "XDefaultScreen"));
  if (intern == nullptr || owner == nullptr || screen == nullptr) return false;
  const std::string name = "WM_S" + std::to_string(screen(display));
  const unsigned long atom = intern(display, name.c_str(), 0);
  return atom != 0 && owner(display, atom) != 0;
}

void x11_set_transient(SDL_Window* w, SDL_Window* owner) {
  void* x11 = x11_library();
  if (x11 == nullptr) return;
  using TransientFn = int (*)(void*, unsigned long, unsigned long);
  static auto transient = reinterpret_cast<TransientFn>(SDL_LoadFunction(x11, "XSetTransientForHint"));
  void* display = nullptr;
  unsigned long xid = 0, owner_xid = 0;
  if (transient == nullptr || !x11_display_of(w, &display, &xid) || !x11_display_of(owner, &display, &owner_xid))
    return;
  transient(display, xid, owner_xid);
}

bool x11_restack(SDL_Window* w) {
  void* x11 = x11_library();
  if (x11 == nullptr) return false;
  using RaiseFn = int (*)(void*, unsigned long);
  using FlushFn = int (*)(void*);
  static auto raise = reinterpret_cast<RaiseFn>(SDL_LoadFunction(x11, "XRaiseWindow"));
  static auto flush = reinterpret_cast<FlushFn>(SDL_LoadFunction(x11, "XFlush"));
  void* display = nullptr;
  unsigned long xid = 0;
  if (raise == nullptr || flush == nullptr || !x11_display_of(w, &display, &xid)) return false;
  raise(display, xid);
  flush(display);
  return true;
}

// ---- 2c. showing without an endless wait --------------------------------------------

// SDL 2's X11 show maps an unmapped window, then blocks without any bound
// until the server reports it mapped. A window manager that drops the map
// request never maps it, and the program froze there for good: openbox
// does so now and then when the request reaches it while it is still
// taking over the screen (a frame shown right after the manager started).
// The window is mapped here first and its state asked for a bounded time,
// the request repeated now and then; SDL then finds it mapped and does not
// wait. False when it is still unmapped at the end: SDL must then not be
// asked to show it (its wait would never end); the window shows when the
// manager maps it, and SDL hears of that as of any map.
// Xlib's XWindowAttributes, as its ABI lays it out.
struct XWindowAttributesAbi {
  int x, y, width, height, border_width, depth;
  void* visual;
  unsigned long root;
  int window_class, bit_gravity, win_gravity, backing_store;
  unsigned long backing_planes, backing_pixel;
  int save_under;
  unsigned long colormap;
  int map_installed, map_state;
  long all_event_masks, your_event_mask, do_not_propagate_mask;
  int override_redirect;
  void* screen;
};
constexpr int kIsUnmapped = 0;

bool x11_map_bounded(SDL_Window* w) {
  void* x11 = x11_library();
  if (x11 == nullptr) return true;
  using MapFn = int (*)(void*, unsigned long);
  using FlushFn = int (*)(void*);
  using AttributesFn = int (*)(void*, unsigned long, XWindowAttributesAbi*);
  static auto map = reinterpret_cast<MapFn>(SDL_LoadFunction(x11, "XMapRaised"));
  static auto flush = reinterpret_cast<FlushFn>(SDL_LoadFunction(x11, "XFlush"));
  static auto attributes = reinterpret_cast<AttributesFn>(SDL_LoadFunction(x11, "XGetWindowAttributes"));
  void* display = nullptr;
  unsigned long xid = 0;
  if (map == nullptr || flush == nullptr || attributes == nullptr || !x11_display_of(w, &display, &xid)) return true;
  auto mapped = [&] {
    XWindowAttributesAbi a{};
    return attributes(display, xid, &a) == 0 || a.map_state != kIsUnmapped;  // a failed ask: leave it to SDL
  };
  if (mapped()) return true;
  // Each ask is a round trip to the server: the state read is the server's.
  const Uint32 start = SDL_GetTicks();
  Uint32 asked = 0;
  for (int n = 0;; ++n) {
    const Uint32 now = SDL_GetTicks() - start;
    if (n == 0 || now - asked >= 250) {
      if (n > 0) {
        static bool dit = false;
        if (!dit) std::fprintf(stderr, "zizire: the window manager left a window unmapped; asked again\n");
        dit = true;
      }
      map(display, xid);
      flush(display);
      asked = now;
    }
    if (mapped()) return true;
    if (now >= 3000) {
      std::fprintf(stderr, "zizire: the window manager never mapped a window\n");
      return false;
    }
    SDL_Delay(n < 20 ? 1 : 10);
  }
}

// ---- 3. the back end --------------------------------------------------------------

class SdlBackend final : public Backend {
 public:
  bool start() {
    // Ctrl+C must end the program as usual; each window's close button is
    // handled on its own, so SDL must not turn the last close into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The pixels are ours: a window's surface is shown straight by the
    // desktop's own means. A texture behind it would make SDL remake the
    // desktop window on its first paint, losing what was set on it (an
    // owned window's link to its owner) and the window manager's hold on it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "zizire: SDL2 could not start: %s\n", SDL_GetError());
      return false;
    }
    tolerate_focus_errors();
    end_cleanly_on_display_loss();
    wake_type_ = SDL_RegisterEvents(1);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_StartTextInput();
    return true;
  }

  const char* name() const override { return "sdl"; }
  bool headless() const override { return false; }

  std::vector<MonitorDesc> monitors() override {
    std::vector<MonitorDesc> over = monitor_override();
    if (!over.empty()) return over;
    if (display_lost) return default_headless_monitors();
    std::vector<MonitorDesc> out;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
      SDL_Rect b, u;
      if (SDL_GetDisplayBounds(i, &b) != 0) continue;
      if (SDL_GetDisplayUsableBounds(i, &u) != 0) u = b;
      MonitorDesc m;
      m.bounds = RECT{b.x, b.y, b.x + b.w, b.y + b.h};
      m.work = RECT{u.x, u.y, u.x + u.w, u.y + u.h};
      m.primary = (b.x == 0 && b.y == 0);
      out.push_back(m);
    }
    if (out.empty()) return default_headless_monitors();
    bool any_primary = false;
    for (const MonitorDesc& m : out) any_primary = any_primary || m.primary;
    if (!any_primary) out.front().primary = true;
    return out;
  }

  std::uint32_t create_window(const NativeWindowSpec& desc) override {
    if (display_lost) return 0;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!desc.decorated || desc.popup_menu) flags |= SDL_WINDOW_BORDERLESS;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (desc.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    // The window kinds exclude one another (SDL refuses two): a pop-up menu
    // is no utility window, even when it is a tool window for the program.
    if (desc.popup_menu) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    else if (desc.tool) flags |= SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_UTILITY;
    SDL_Window* w = SDL_CreateWindow(desc.title.c_str(), desc.x, desc.y, desc.width > 0 ? desc.width : 1,
                                     desc.height > 0 ? desc.height : 1, flags);
    if (!w) {
      std::fprintf(stderr, "zizire: SDL window refused: %s\n", SDL_GetError());
      return 0;
    }
    const std::uint32_t id = SDL_GetWindowID(w);
    windows_[id] = w;
    if (desc.decorated && !desc.popup_menu) asked_[id] = SDL_Point{desc.x, desc.y};
    if (desc.owner != 0 && !desc.popup_menu) owners_[id] = desc.owner;
    return id;
  }

  void destroy_window(std::uint32_t id) override {
    owners_.erase(id);
    asked_.erase(id);
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    SDL_DestroyWindow(it->second);
    windows_.erase(it);
  }

  void show_window(std::uint32_t id, bool show, bool activate) override {
    if (SDL_Window* w = find(id)) {
      if (show) {
        // An owned window is transient for its owner: the window manager
        // keeps it above, hides it with it and does not list it on its own.
        // Set on each map, where the manager reads it.
        auto o = owners_.find(id);
        if (o != owners_.end())
          if (SDL_Window* owner = find(o->second)) x11_set_transient(w, owner);
        if (x11_map_bounded(w)) SDL_ShowWindow(w);
        if (activate) SDL_RaiseWindow(w);
      } else {
        SDL_HideWindow(w);
      }
    }
  }
  void set_title(std::uint32_t id, const std::string& title) override {
    if (SDL_Window* w = find(id)) SDL_SetWindowTitle(w, title.c_str());
  }
  void set_icon(std::uint32_t id, int width, int height, const std::uint32_t* argb) override {
    SDL_Window* w = find(id);
    if (!w || width <= 0 || height <= 0 || argb == nullptr) return;
    // SDL copies the pixels into the window's own icon: the surface only lends them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(w, s);
    SDL_FreeSurface(s);
  }
  void set_owner(std::uint32_t id, std::uint32_t owner) override {
    if (find(id) != nullptr && owner != 0) owners_[id] = owner;
  }
  void set_geometry(std::uint32_t id, int x, int y, int w, int h) override {
    SDL_Window* win = find(id);
    if (!win) return;
    // Only what changes: on X11 SDL raises a fixed-size window it resizes,
    // even to its own size, which would put a frame back over the dialog
    // it owns after every move of its z-order.
    int ox = 0, oy = 0, ow = 0, oh = 0;
    SDL_GetWindowPosition(win, &ox, &oy);
    SDL_GetWindowSize(win, &ow, &oh);
    if (ox != x || oy != y) {
      SDL_SetWindowPosition(win, x, y);
      if (!(SDL_GetWindowFlags(win) & SDL_WINDOW_BORDERLESS)) asked_[id] = SDL_Point{x, y};
    }
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    if (ow != w || oh != h) SDL_SetWindowSize(win, w, h);
  }
  void set_topmost(std::uint32_t id, bool topmost) override {
    if (SDL_Window* w = find(id)) SDL_SetWindowAlwaysOnTop(w, topmost ? SDL_TRUE : SDL_FALSE);
  }
  void raise_window(std::uint32_t id, bool activate) override {
    SDL_Window* w = find(id);
    if (!w) return;
    if (activate || !x11_restack(w)) SDL_RaiseWindow(w);
  }
  bool window_manager_running() override {
    if (windows_.empty() || display_lost) return false;
    return x11_window_manager(windows_.begin()->second);
  }
  void focus_window(std::uint32_t id) override {
    SDL_Window* w = find(id);
    if (!w) return;
    // Without a window manager nobody hands the keyboard over: when the
    // window that had it goes (a closed dialog), keys would reach no window.
    // Only then is it taken: a window of ours that holds it keeps it, so
    // this never fights the window manager or the user.
    if (SDL_GetKeyboardFocus() != nullptr) return;
    // A window manager hands it over itself. Our events come late: between
    // the focus leaving one window and reaching the next, nobody holds it, and
    // taking it then for a window the manager had already left fought the
    // manager's own choice, two windows trading the focus for ever.
    if (x11_window_manager(w)) return;
    const Uint32 f = SDL_GetWindowFlags(w);
    if ((f & SDL_WINDOW_SHOWN) && !(f & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) SDL_SetWindowInputFocus(w);
  }
  void minimize_window(std::uint32_t id) override {
    if (SDL_Window* w = find(id)) SDL_MinimizeWindow(w);
  }

  void present(std::uint32_t id, const Surface& pixels, const RECT& dirty) override {
    SDL_Window* w = find(id);
    if (!w || pixels.bpp != 32) return;
    SDL_Surface* s = SDL_GetWindowSurface(w);
    if (!s) return;
    SDL_Rect r;
    r.x = std::max<int>(dirty.left, 0);
    r.y = std::max<int>(dirty.top, 0);
    const int right = std::min({int(dirty.right), pixels.width, s->w});
    const int bottom = std::min({int(dirty.bottom), pixels.height, s->h});
    r.w = right - r.x;
    r.h = bottom - r.y;
    if (r.w <= 0 || r.h <= 0) return;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // Our pixels are 0x00RRGGBB words: SDL's RGB888 format.
    auto* dst = static_cast<std::uint8_t*>(s->pixels) + std::size_t(r.y) * s->pitch +
                std::size_t(r.x) * s->format->BytesPerPixel;
    const std::uint8_t* src = pixels.row(r.y) + std::size_t(r.x) * 4;
    SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, src, int(pixels.stride()), s->format->format, dst,
                      s->pitch);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_UpdateWindowSurfaceRects(w, &r, 1);
  }

  bool poll_event(Event& out) override {
    if (display_lost) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (translate(e, out)) return true;
    }
    return false;
  }

  void wait(int timeout_ms) override {
    if (display_lost) return;
    // The event stays queued for poll_event.
    if (timeout_ms < 0) {
      SDL_WaitEvent(nullptr);
    } else {
      SDL_WaitEventTimeout(nullptr, timeout_ms);
    }
  }

  void wake() override {
    if (display_lost) return;
    bool expected = false;
    if (!wake_pending_.compare_exchange_strong(expected, true)) return;
    SDL_Event e;
    SDL_zero(e);
    e.type = wake_type_;
    SDL_PushEvent(&e);
  }

  void set_cursor(SystemCursor shape) override {
    note_cursor_shape(shape);
    if (display_lost) return;
    const int i = int(sdl_cursor(shape));
    if (!cursors_[i]) cursors_[i] = SDL_CreateSystemCursor(SDL_SystemCursor(i));
    if (cursors_[i]) SDL_SetCursor(cursors_[i]);
  }
  void show_cursor(bool show) override {
    if (!display_lost) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  }
  void warp_pointer(int x, int y) override {
    if (!display_lost) SDL_WarpMouseGlobal(x, y);
  }
  bool pointer_position(int& x, int& y) override {
    if (display_lost) return false;
    if (!windows_.empty() && x11_pointer(windows_.begin()->second, &x, &y)) return true;
    SDL_GetGlobalMouseState(&x, &y);
    return true;
  }
  void capture_pointer(bool on) override {
    if (!display_lost) SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
  }

  bool get_clipboard_text(std::string& out) override {
    if (display_lost || !SDL_HasClipboardText()) return false;
    char* t = SDL_GetClipboardText();
    if (!t) return false;
    out = t;
    SDL_free(t);
    return true;
  }
  bool set_clipboard_text(const std::string& text) override {
    return !display_lost && SDL_SetClipboardText(text.c_str()) == 0;
  }

  std::uint32_t ticks() override { return SDL_GetTicks(); }

  bool push_click(std::uint32_t id, int x, int y, MouseButton button) override {
    return push_pointer(id, x, y, button, PointerStep::press) &&
           push_pointer(id, x, y, button, PointerStep::release);
  }

  bool push_pointer(std::uint32_t id, int x, int y, MouseButton button, PointerStep step) override {
    if (!find(id)) return false;
    Uint8 b = SDL_BUTTON_LEFT;
    switch (button) {
      case MouseButton::left: b = SDL_BUTTON_LEFT; break;
      case MouseButton::right: b = SDL_BUTTON_RIGHT; break;
      case MouseButton::middle: b = SDL_BUTTON_MIDDLE; break;
      case MouseButton::x1: b = SDL_BUTTON_X1; break;
      case MouseButton::x2: b = SDL_BUTTON_X2; break;
    }
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = x;
    e.motion.y = y;
    if (step == PointerStep::move) e.motion.state = SDL_BUTTON(b);
    if (SDL_PushEvent(&e) < 0) return false;
    if (step == PointerStep::move || step == PointerStep::hover) return true;
    SDL_zero(e);
    e.type = step == PointerStep::press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = id;
    e.button.button = b;
    e.button.state = step == PointerStep::press ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return SDL_PushEvent(&e) >= 0;
  }

  bool push_key(std::uint32_t id, int vk, bool down, unsigned modifiers) override {
    SDL_Event e;
    SDL_zero(e);
    if (!find(id) || !sdl_key_of_vk(vk, e.key.keysym)) return false;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = id;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    if (modifiers & MK_SHIFT) e.key.keysym.mod |= KMOD_LSHIFT;
    if (modifiers & MK_CONTROL) e.key.keysym.mod |= KMOD_LCTRL;
    return SDL_PushEvent(&e) >= 0;
  }

  bool push_text(std::uint32_t id, const std::string& utf8) override {
    if (!find(id)) return false;
    // One event holds at most 31 bytes: longer texts go in pieces cut
    // between characters.
    std::size_t i = 0;
    while (i < utf8.size()) {
      std::size_t n = std::min<std::size_t>(utf8.size() - i, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
      while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) --n;
      if (n == 0) return false;
      SDL_Event e;
      SDL_zero(e);
      e.type = SDL_TEXTINPUT;
      e.text.windowID = id;
      std::memcpy(e.text.text, utf8.data() + i, n);
      if (SDL_PushEvent(&e) < 0) return false;
      i += n;
    }
    return true;
  }

 private:
  // No window is found once the display is lost: what would act on one does nothing.
  SDL_Window* find(std::uint32_t id) {
    if (display_lost) return nullptr;
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
  }

  bool translate(const SDL_Event& e, Event& out) {
    out = Event();
    switch (e.type) {
      case SDL_MOUSEMOTION:
        out.kind = Event::Kind::mouse_move;
        out.window = e.motion.windowID;
        out.x = e.motion.x;
        out.y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = Event::Kind::mouse_button;
        out.window = e.button.windowID;
        out.x = e.button.x;
        out.y = e.button.y;
        out.down = e.type == SDL_MOUSEBUTTONDOWN;
        switch (e.button.button) {
          case SDL_BUTTON_LEFT: out.button = MouseButton::left; break;
          case SDL_BUTTON_RIGHT: out.button = MouseButton::right; break;
          case SDL_BUTTON_MIDDLE: out.button = MouseButton::middle; break;
          case SDL_BUTTON_X1: out.button = MouseButton::x1; break;
          case SDL_BUTTON_X2: out.button = MouseButton::x2; break;
          default: return false;
        }
        return true;
      case SDL_MOUSEWHEEL: {
        out.kind = Event::Kind::wheel;
        out.window = e.wheel.windowID;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        out.x = mx;
        out.y = my;
        int dy = e.wheel.y, dx = e.wheel.x;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          dy = -dy;
          dx = -dx;
        }
        if (dy != 0) {
          out.delta = dy * WHEEL_DELTA;
        } else {
          out.horizontal = true;
          out.delta = dx * WHEEL_DELTA;
        }
        return out.delta != 0;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        out.kind = Event::Kind::key;
        out.window = e.key.windowID;
        out.down = e.type == SDL_KEYDOWN;
        out.repeat = e.key.repeat != 0;
        bool ext = false;
        out.vk = vk_from_sdl(e.key.keysym, ext);
        out.extended = ext;
        out.scancode = int(e.key.keysym.scancode);
        out.text_follows = out.down && SDL_IsTextInputActive() && key_types_text(e.key.keysym);
        return out.vk != 0;
      }
      case SDL_MULTIGESTURE: {
        if (e.mgesture.numFingers != 2) return false;
        // Touch positions are fractions of the device: take them over the
        // window under the pointer (or the first display), in pixels.
        int w = 0, h = 0;
        SDL_Window* win = SDL_GetMouseFocus();
        if (!win) win = SDL_GetKeyboardFocus();
        if (win) {
          out.window = SDL_GetWindowID(win);
          SDL_GetWindowSize(win, &w, &h);
        } else {
          SDL_Rect r{};
          if (SDL_GetDisplayBounds(0, &r) != 0) return false;
          out.x = r.x;
          out.y = r.y;
          w = r.w;
          h = r.h;
        }
        double spread = 0;  // the fingers' distance at the start, when SDL knows them
        if (!gestures_.active() && SDL_GetNumTouchFingers(e.mgesture.touchId) >= 2) {
          const SDL_Finger* a = SDL_GetTouchFinger(e.mgesture.touchId, 0);
          const SDL_Finger* b = SDL_GetTouchFinger(e.mgesture.touchId, 1);
          if (a && b) spread = std::hypot(double(a->x - b->x) * w, double(a->y - b->y) * h);
        }
        return gestures_.motion(e.mgesture.x, e.mgesture.y, e.mgesture.dDist, w, h, spread, out);
      }
      case SDL_FINGERUP: return gestures_.finger_up(out);
      case SDL_TEXTINPUT:
        // With Ctrl or the left Alt held the character comes from the key
        // itself (key_types_text): Alt+letter is a menu key, not typing.
        if (SDL_GetModState() & (KMOD_CTRL | KMOD_LALT)) return false;
        out.kind = Event::Kind::text;
        out.window = e.text.windowID;
        out.text = e.text.text;
        return true;
      case SDL_DROPFILE:
        if (e.drop.file) {
          out.kind = Event::Kind::drop_file;
          out.window = e.drop.windowID;
          out.text = e.drop.file;
          SDL_free(e.drop.file);
          SDL_GetMouseState(&out.x, &out.y);
          return true;
        }
        return false;
      case SDL_WINDOWEVENT:
        out.window = e.window.windowID;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: out.kind = Event::Kind::close; return true;
          case SDL_WINDOWEVENT_MOVED:
            if (frame_put_where_client_asked(e.window.windowID, e.window.data1, e.window.data2)) return false;
            out.kind = Event::Kind::moved;
            out.x = e.window.data1;
            out.y = e.window.data2;
            return true;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.kind = Event::Kind::resized;
            out.w = e.window.data1;
            out.h = e.window.data2;
            return true;
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = Event::Kind::focus_gained; return true;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = Event::Kind::focus_lost; return true;
          case SDL_WINDOWEVENT_EXPOSED: out.kind = Event::Kind::exposed; return true;
          case SDL_WINDOWEVENT_MINIMIZED: out.kind = Event::Kind::minimized; return true;
          case SDL_WINDOWEVENT_MAXIMIZED: out.kind = Event::Kind::maximized; return true;
          case SDL_WINDOWEVENT_RESTORED: out.kind = Event::Kind::restored; return true;
          default: return false;
        }
      default:
        if (e.type == wake_type_) wake_pending_.store(false);
        return false;
    }
  }

  // A position asked for a decorated window before the window manager has
  // told its frame's size is taken by the manager as the frame's corner (SDL
  // knows of no frame yet), so the client lands a border and a title bar
  // lower. Reported back as the window's move, every window that restores
  // its place would creep down by that much at each opening. The first move
  // reported after such a request, when it is off by just the frame, asks
  // for the client's place again (the frame now known) and is not passed on.
  bool frame_put_where_client_asked(std::uint32_t id, int x, int y) {
    auto a = asked_.find(id);
    if (a == asked_.end()) return false;
    const SDL_Point want = a->second;
    asked_.erase(a);
    SDL_Window* w = find(id);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!w || SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) != 0) return false;
    if ((top == 0 && left == 0) || x != want.x + left || y != want.y + top) return false;
    SDL_SetWindowPosition(w, want.x, want.y);
    return true;
  }

  std::map<std::uint32_t, SDL_Window*> windows_;
  std::map<std::uint32_t, SDL_Point> asked_;  // client position last asked, until the first move reported
  std::map<std::uint32_t, std::uint32_t> owners_;  // owned window -> its owner
  TwoFingerTracker gestures_;
  Uint32 wake_type_ = 0;
  std::atomic<bool> wake_pending_{false};
  SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
};

}  // namespace

Backend* create_sdl_backend() {
  if (!open_sdl()) return nullptr;
  auto* b = new SdlBackend();
  if (!b->start()) {
    delete b;
    return nullptr;
  }
  return b;
}

void set_display_lost_hook(void (*hook)()) { display_lost_hook.store(hook); }

bool x_error_is_harmless(unsigned char request_code, unsigned char error_code) {
  constexpr unsigned char kX_SetInputFocus = 42;  // the request's major opcode
  constexpr unsigned char kBadWindow = 3, kBadMatch = 8, kBadDrawable = 9;
  // A window destroyed while a request naming it was on its way: a focus
  // request, a restack, or the shared-memory copy of its last picture.
  if (error_code == kBadWindow || error_code == kBadDrawable) return true;
  return request_code == kX_SetInputFocus && error_code == kBadMatch;
}

}  // namespace platform::display
