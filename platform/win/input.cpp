// Input: raw desktop input made into window messages when the loop reaches
// it (capture, hit testing, activation by click, double clicks, the focus
// window), keyboard state, focus, activation, capture and the pointer
// position, and the events of the SDL2 back end.
//
// Index
//   1. keys: scan codes, characters, state
//   2. injection of raw input
//   3. raw input to messages
//   4. back-end events
//   5. focus, activation, capture
//   6. pointer and keyboard queries

#include <algorithm>  // min, max
#include <cstdlib>    // abs
#include <utility>    // exchange
#include <vector>     // the owners of a window the desktop minimised

#include "platform/system/errors.h"
#include "platform/win/dialogs.h"  // make_modal_to_the_program
#include "platform/win/gestures.h"
#include "platform/win/typed_text.h"
#include "platform/win/win_p.h"

namespace platform::wm {

// ---- 1. keys -----------------------------------------------------------------------

namespace {

// Set-1 scan codes of a US keyboard, for the key messages' lParam.
int scancode_of(int vk) {
  static const char letters[] = "\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31\x18\x19\x10\x13\x1F\x14\x16\x2F\x11\x2D\x15\x2C";
  if (vk >= 'A' && vk <= 'Z') return static_cast<unsigned char>(letters[vk - 'A']);
  if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
  if (vk == '0') return 0x0B;
  if (vk >= VK_F1 && vk <= VK_F10) return 0x3B + (vk - VK_F1);
  switch (vk) {
    case VK_F11: return 0x57;
    case VK_F12: return 0x58;
    case VK_ESCAPE: return 0x01;
    case VK_BACK: return 0x0E;
    case VK_TAB: return 0x0F;
    case VK_RETURN: return 0x1C;
    case VK_SPACE: return 0x39;
    case VK_LSHIFT: case VK_SHIFT: return 0x2A;
    case VK_RSHIFT: return 0x36;
    case VK_LCONTROL: case VK_CONTROL: case VK_RCONTROL: return 0x1D;
    case VK_LMENU: case VK_MENU: case VK_RMENU: return 0x38;
    case VK_CAPITAL: return 0x3A;
    case VK_HOME: return 0x47;
    case VK_UP: return 0x48;
    case VK_PRIOR: return 0x49;
    case VK_LEFT: return 0x4B;
    case VK_RIGHT: return 0x4D;
    case VK_END: return 0x4F;
    case VK_DOWN: return 0x50;
    case VK_NEXT: return 0x51;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    default: return 0;
  }
}

bool extended_key(int vk) {
  switch (vk) {
    case VK_RCONTROL: case VK_RMENU: case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END:
    case VK_PRIOR: case VK_NEXT: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_DIVIDE:
      return true;
    default: return false;
  }
}

// The key messages carry the side-neutral code of Shift, Ctrl and Alt.
int generic_vk(int vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
  }
}

// Which side a side-neutral code means when a test names it.
int sided_vk(int vk) {
  switch (vk) {
    case VK_SHIFT: return VK_LSHIFT;
    case VK_CONTROL: return VK_LCONTROL;
    case VK_MENU: return VK_LMENU;
    default: return vk;
  }
}

void set_key(BYTE* keys, int vk, bool down, bool toggle) {
  vk &= 0xFF;
  if (down) {
    if (toggle) keys[vk] ^= 0x01;
    keys[vk] |= 0x80;
  } else {
    keys[vk] &= BYTE(~0x80);
  }
  const int g = generic_vk(vk);
  if (g != vk) {
    int l = 0, r = 0;
    if (g == VK_SHIFT) l = VK_LSHIFT, r = VK_RSHIFT;
    if (g == VK_CONTROL) l = VK_LCONTROL, r = VK_RCONTROL;
    if (g == VK_MENU) l = VK_LMENU, r = VK_RMENU;
    const bool any = ((keys[l] | keys[r]) & 0x80) != 0;
    if (down && toggle) keys[g] ^= 0x01;
    keys[g] = BYTE((keys[g] & 0x01) | (any ? 0x80 : 0));
  }
}

int vk_of_button(display::MouseButton b) {
  switch (b) {
    case display::MouseButton::left: return VK_LBUTTON;
    case display::MouseButton::right: return VK_RBUTTON;
    case display::MouseButton::middle: return VK_MBUTTON;
    case display::MouseButton::x1: return VK_XBUTTON1;
    case display::MouseButton::x2: return VK_XBUTTON2;
  }
  return VK_LBUTTON;
}

}  // namespace

UINT char_to_1252(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return cp;
  static const std::pair<std::uint32_t, UINT> table[] = {
      {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
      {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
      {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
      {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
      {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
  for (const auto& [u, c] : table)
    if (u == cp) return c;
  return '?';
}

WPARAM current_mk() {
  const BYTE* k = st().keys.async;
  WPARAM mk = 0;
  if (k[VK_LBUTTON] & 0x80) mk |= MK_LBUTTON;
  if (k[VK_RBUTTON] & 0x80) mk |= MK_RBUTTON;
  if (k[VK_MBUTTON] & 0x80) mk |= MK_MBUTTON;
  if (k[VK_XBUTTON1] & 0x80) mk |= MK_XBUTTON1;
  if (k[VK_XBUTTON2] & 0x80) mk |= MK_XBUTTON2;
  if (k[VK_SHIFT] & 0x80) mk |= MK_SHIFT;
  if (k[VK_CONTROL] & 0x80) mk |= MK_CONTROL;
  return mk;
}

void apply_key_effect(const MSG& msg, const RawInput& raw) {
  KeyState& ks = st().keys;
  switch (raw.kind) {
    case RawInput::Kind::key: set_key(ks.sync, raw.vk, raw.down, raw.down && !raw.repeat); break;
    case RawInput::Kind::mouse_button: set_key(ks.sync, vk_of_button(raw.button), raw.down, raw.down); break;
    default: break;
  }
  (void)msg;
}

// ---- 2. injection ---------------------------------------------------------------------

namespace {

RawInput stamped(RawInput::Kind kind) {
  RawInput r;
  r.kind = kind;
  r.time = tick_now();
  Lock lk(mutex());
  r.pt = st().cursor_pos;
  // Cooking comes later, when the keys may have changed: keep the modifiers as they are now.
  r.alt = (st().keys.async[VK_LMENU] & 0x80) != 0;
  r.ctrl = (st().keys.async[VK_CONTROL] & 0x80) != 0;
  return r;
}

}  // namespace

void inject_pointer_move(POINT screen) {
  RawInput r = stamped(RawInput::Kind::mouse_move);
  {
    Lock lk(mutex());
    st().cursor_pos = screen;
    r.pt = screen;
    r.mk = current_mk();
  }
  push_input(r);
}

void inject_button(display::MouseButton button, bool down) {
  RawInput r = stamped(RawInput::Kind::mouse_button);
  r.button = button;
  r.down = down;
  {
    Lock lk(mutex());
    KeyState& ks = st().keys;
    const int vk = vk_of_button(button);
    set_key(ks.async, vk, down, down);
    if (down) ks.pressed_since[vk] = 1;
    r.mk = current_mk();
  }
  push_input(r);
}

void inject_wheel(int delta, bool horizontal) {
  RawInput r = stamped(RawInput::Kind::wheel);
  r.delta = delta;
  r.horizontal = horizontal;
  {
    Lock lk(mutex());
    r.mk = current_mk();
  }
  push_input(r);
}

void inject_key(int vk, bool down, bool repeat, bool extended, int scancode, bool translate) {
  vk = sided_vk(vk & 0xFF);
  RawInput r = stamped(RawInput::Kind::key);
  r.vk = vk;
  r.down = down;
  r.repeat = repeat;
  r.extended = extended || extended_key(vk);
  r.scancode = scancode ? scancode : scancode_of(vk);
  r.translate = translate;
  {
    Lock lk(mutex());
    KeyState& ks = st().keys;
    r.repeat = down && (repeat || (ks.async[vk] & 0x80));
    set_key(ks.async, vk, down, down && !r.repeat);
    if (down) ks.pressed_since[vk] = 1;
  }
  push_input(r);
}

void inject_text(const std::string& utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = c;
    int extra = 0;
    if (c >= 0xF0) cp = c & 0x07, extra = 3;
    else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
    else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
    else if (c >= 0x80) cp = 0xFFFD;  // a stray continuation byte
    ++i;
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    RawInput r = stamped(RawInput::Kind::character);
    r.ch = char_to_1252(cp);
    r.cp = cp;
    push_input(r);
  }
}

// ---- 3. raw input to messages ------------------------------------------------------------

namespace {

UINT button_message(display::MouseButton b, bool down) {
  switch (b) {
    case display::MouseButton::left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case display::MouseButton::right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case display::MouseButton::middle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case display::MouseButton::x1:
    case display::MouseButton::x2: return down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
  }
  return WM_LBUTTONDOWN;
}

// Client message -> its non-client twin (WM_MOUSEMOVE -> WM_NCMOUSEMOVE...).
UINT nonclient_of(UINT msg) { return msg - (WM_MOUSEMOVE - WM_NCMOUSEMOVE); }

bool cook_mouse(QueuedInput& e) {
  const RawInput& raw = e.raw;
  HWND target = nullptr;
  bool captured = false;
  {
    Lock lk(mutex());
    State& s = st();
    if (raw.kind == RawInput::Kind::mouse_button && raw.down) s.keys.lone_alt = false;  // Alt+click
    if (raw.kind == RawInput::Kind::wheel) {
      // The wheel goes to the focus window, as the keyboard does.
      target = s.focus ? s.focus : s.active;
      if (!target) return false;
      Window* w = find(target);
      if (!w) return false;
      e.msg = MSG();
      e.msg.hwnd = target;
      e.msg.message = raw.horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
      e.msg.wParam = MAKEWPARAM(int(raw.mk), raw.delta);
      e.msg.lParam = MAKELPARAM(raw.pt.x, raw.pt.y);
      e.msg.time = raw.time;
      e.msg.pt = raw.pt;
      return true;
    }
    const int b = int(raw.button);
    const bool button = raw.kind == RawInput::Kind::mouse_button && b >= 0 && b < 5;
    if (button && !raw.down && std::exchange(s.press_window_gone[b], false) && !(s.capture && find(s.capture))) {
      // The window that took the press went away before the release (a
      // dialog that closes on the press picking its line): the release is
      // not the window's beneath, which saw no press, and goes nowhere.
      s.pressed_in[b] = nullptr;
      return false;
    }
    if (s.capture && find(s.capture)) {
      target = s.capture;
      captured = true;
    } else {
      Window* w = window_at(raw.pt, false);
      if (!w || !top_level_of(w)->enabled()) return false;
      target = w->handle;
    }
  }
  const UINT client_msg = raw.kind == RawInput::Kind::mouse_move ? WM_MOUSEMOVE : button_message(raw.button, raw.down);
  LRESULT hit = HTCLIENT;
  if (!captured) {
    // Transparent windows pass the pointer to their parent.
    for (int guard = 0; guard < 64; ++guard) {
      hit = send(target, WM_NCHITTEST, 0, MAKELPARAM(raw.pt.x, raw.pt.y));
      if (hit != HTTRANSPARENT) break;
      Lock lk(mutex());
      Window* w = find(target);
      if (!w || !w->parent) return false;
      target = w->parent->handle;
    }
    if (!IsWindow(target)) return false;
    if (raw.kind == RawInput::Kind::mouse_button && raw.down) {
      HWND top = nullptr, active = nullptr;
      {
        Lock lk(mutex());
        Window* w = find(target);
        if (!w) return false;
        top = top_level_of(w)->handle;
        active = st().active;
      }
      if (top != active) {
        const LRESULT ma = send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(int(hit), client_msg));
        if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0) activate_window(top, true, true);
        if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT) return false;
      }
    }
    if (!IsWindow(target)) return false;
    send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(int(hit), client_msg));
    if (!IsWindow(target)) return false;
  }
  Lock lk(mutex());
  State& s = st();
  Window* w = find(target);
  if (!w) return false;
  UINT msg = client_msg;
  WPARAM wparam = raw.mk;
  if (raw.button == display::MouseButton::x1 || raw.button == display::MouseButton::x2) {
    if (raw.kind == RawInput::Kind::mouse_button)
      wparam = MAKEWPARAM(int(raw.mk), raw.button == display::MouseButton::x1 ? XBUTTON1 : XBUTTON2);
  }
  LPARAM lparam;
  const bool client = hit == HTCLIENT;
  if (client) {
    const POINT o = client_origin_screen(*w);
    // Signed 16-bit client coordinates: negative outside the window under capture.
    lparam = MAKELPARAM(raw.pt.x - o.x, raw.pt.y - o.y);
  } else {
    msg = nonclient_of(client_msg);
    wparam = WPARAM(hit);
    lparam = MAKELPARAM(raw.pt.x, raw.pt.y);
  }
  if (raw.kind == RawInput::Kind::mouse_button && raw.down) {
    const int button = int(raw.button);
    const int half_w = std::max(metric(SM_CXDOUBLECLK) / 2, 0), half_h = std::max(metric(SM_CYDOUBLECLK) / 2, 0);
    const bool quick = s.last_click_hwnd == target && s.last_click_button == button && !s.last_was_dblclk &&
                       DWORD(raw.time - s.last_click_time) <= s.dblclk_time &&
                       std::abs(raw.pt.x - s.last_click_pt.x) <= half_w && std::abs(raw.pt.y - s.last_click_pt.y) <= half_h;
    const bool allowed = !client || (w->cls->style & CS_DBLCLKS);
    if (quick && allowed) {
      msg += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;  // the DOWN -> DBLCLK step is the same for every button
      s.last_was_dblclk = true;
    } else {
      s.last_was_dblclk = false;
    }
    s.last_click_hwnd = target;
    s.last_click_button = button;
    if (button >= 0 && button < 5) s.pressed_in[button] = target, s.press_window_gone[button] = false;
    s.last_click_time = raw.time;
    s.last_click_pt = raw.pt;
  }
  e.msg = MSG();
  e.msg.hwnd = target;
  e.msg.message = msg;
  e.msg.wParam = wparam;
  e.msg.lParam = lparam;
  e.msg.time = raw.time;
  e.msg.pt = raw.pt;
  return true;
}

bool cook_key(QueuedInput& e) {
  const RawInput& raw = e.raw;
  Lock lk(mutex());
  State& s = st();
  HWND target = s.focus && find(s.focus) ? s.focus : nullptr;
  bool sys = false;
  if (!target) {
    // Without a focus window the active window gets the keys as system keys.
    target = s.active && find(s.active) ? s.active : nullptr;
    sys = true;
  }
  if (!target) return false;
  // The left Alt makes system keys (menu mnemonics, F4); the right one is
  // AltGr on the program's keyboards and types characters, as Ctrl+Alt does.
  const bool alt = raw.alt || (raw.kind == RawInput::Kind::key && (raw.vk == VK_LMENU || raw.vk == VK_MENU));
  const bool ctrl = raw.ctrl;
  e.msg = MSG();
  e.msg.hwnd = target;
  e.msg.time = raw.time;
  e.msg.pt = raw.pt;
  if (raw.kind == RawInput::Kind::character) {
    s.keys.lone_alt = false;
    e.msg.message = sys || (alt && !ctrl) ? WM_SYSCHAR : WM_CHAR;
    e.msg.wParam = raw.ch;
    s.keys.char_lost = raw.ch == '?' && raw.cp != '?' ? raw.cp : 0;
    e.msg.lParam = 1;
    return true;
  }
  if (raw.down && !raw.repeat) s.keys.lone_alt = raw.vk == VK_LMENU || raw.vk == VK_MENU;
  if ((alt && !ctrl) || raw.vk == VK_F10) sys = true;
  e.msg.message = raw.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  e.msg.wParam = WPARAM(generic_vk(raw.vk));
  DWORD l = 1 | (DWORD(raw.scancode & 0xFF) << 16);
  if (raw.extended) l |= 1u << 24;
  if (alt && sys && raw.vk != VK_F10) l |= 1u << 29;
  if (!raw.down || raw.repeat) l |= 1u << 30;
  if (!raw.down) l |= 1u << 31;
  e.msg.lParam = LPARAM(LONG(l));
  return true;
}

}  // namespace

bool cook_input(QueuedInput& e) {
  switch (e.raw.kind) {
    case RawInput::Kind::mouse_move:
    case RawInput::Kind::mouse_button:
    case RawInput::Kind::wheel: return cook_mouse(e);
    case RawInput::Kind::key:
    case RawInput::Kind::character: return cook_key(e);
  }
  return false;
}

// ---- 4. back-end events -------------------------------------------------------------------

namespace {

Window* window_of_native(std::uint32_t native) {
  if (!native) return nullptr;
  for (Window* t : st().toplevels)
    if (t->native == native) return t;
  return nullptr;
}

// The message box showing over t that t must yield to: the frontmost
// enabled one of t's thread, unless it is t itself or owns t (directly or
// through another owned window); nil when none shows.
Window* box_held_over(const Window* t) {
  for (Window* m : st().toplevels) {
    if (!m->modal_to_the_program || !m->visible() || !m->enabled() || m->thread_id != t->thread_id) continue;
    for (const Window* o = t; o; o = o->owner)
      if (o == m) return nullptr;
    return m;
  }
  return nullptr;
}

// The front-most window that `owner` owns, directly or through another
// owned window, and that can take the activation; nil when none.
Window* enabled_owned_popup(const Window* owner) {
  for (Window* t : st().toplevels) {
    if (!t->visible() || !t->enabled() || t->minimized() || (t->ex_style & WS_EX_NOACTIVATE)) continue;
    for (const Window* o = t->owner; o; o = o->owner)
      if (o == owner) return t;
  }
  return nullptr;
}

POINT native_to_screen(std::uint32_t native, int x, int y) {
  Lock lk(mutex());
  if (Window* t = window_of_native(native)) {
    const RECT nr = native_rect(*t);
    return POINT{nr.left + x, nr.top + y};
  }
  return POINT{x, y};
}

}  // namespace

void pump_backend(ThreadQueue& q) {
  display::Backend& b = display::backend();
  if (b.headless()) return;
  display::Event e;
  while (b.poll_event(e)) {
    switch (e.kind) {
      case display::Event::Kind::mouse_move: inject_pointer_move(native_to_screen(e.window, e.x, e.y)); break;
      case display::Event::Kind::mouse_button: {
        // A button event carries its position: the pointer is brought there
        // first. Before a press the move comes even where the pointer stands,
        // as the desktop moves it when a capture ends, so that the window
        // under it sees the hover it acts on; a release where the pointer
        // already is makes no move of its own, or a tool would take it for
        // one more step of its drag.
        const POINT at = native_to_screen(e.window, e.x, e.y);
        bool ailleurs = true;
        {
          Lock lk(mutex());
          ailleurs = st().cursor_pos.x != at.x || st().cursor_pos.y != at.y;
        }
        if (ailleurs || e.down) inject_pointer_move(at);
        inject_button(e.button, e.down);
        break;
      }
      case display::Event::Kind::wheel: inject_wheel(e.delta, e.horizontal); break;
      case display::Event::Kind::key: inject_key(e.vk, e.down, e.repeat, e.extended, 0, !e.text_follows); break;
      case display::Event::Kind::text: inject_text(e.text); break;
      case display::Event::Kind::gesture:
        if (e.down) feed_two_finger_motion(native_to_screen(e.window, e.x, e.y), e.distance);
        else gesture_ended();
        break;
      default: {
        Lock lk(mutex());
        q.backend_events.push_back(DesktopEvent{e, nullptr});
        break;
      }
    }
  }
}

// The desktop took a top-level window off the screen (its minimise
// button). That button is the window's minimise command, as the caption's
// own is: the window decides, and one that answers it otherwise (a floating
// dialog shrinks to its caption) is shown again, its owners with it. A
// window manager hides owned windows with their owner and takes the owner
// along when an owned window is minimised, both told as minimisings: an
// owned window's own command is only the press on it, the pointer there
// with no other window of the program in front of it.
void minimise_from_the_desktop(HWND top) {
  std::vector<HWND> owners;
  bool own_button = true;
  // The desktop minimises a family together (the frame and the windows it
  // owns) and tells each member: the window whose button was pressed is the
  // front one under the pointer. When that is an owned window of the same
  // family, the others' reports are echoes of its press: they stay on the
  // screen, shown back to the desktop, and only the pressed one shrinks.
  bool echo_of_an_owned_window = false;
  std::uint32_t native_of_top = 0;
  {
    Lock lk(mutex());
    Window* t = find(top);
    if (!t) return;
    POINT at = st().cursor_pos;
    int x = 0, y = 0;
    if (display::backend().pointer_position(x, y)) at = POINT{x, y};
    // The front window there, not any whose rectangle holds the point:
    // floating dialogs lying one over the other are all minimised with
    // their frame, and only the top one's button was pressed.
    Window* sous = window_at(at, false);
    while (sous && sous->parent) sous = sous->parent;
    auto outermost = [](Window* w) {
      while (w && w->owner) w = w->owner;
      return w;
    };
    if (sous && sous != t && sous->owner && sous->visible() && !sous->minimized() &&
        outermost(sous) == outermost(t))
      echo_of_an_owned_window = true;
    native_of_top = t->native;
    if (t->owner) {
      own_button = sous == t;
      for (Window* o = t->owner; o; o = o->owner) owners.push_back(o->handle);
    }
  }
  if (echo_of_an_owned_window) {
    if (native_of_top) display::backend().show_window(native_of_top, true, false);
    return;
  }
  if (!own_button) {
    {
      Lock lk(mutex());
      if (Window* t = find(top)) t->shown_back_after_desktop_minimise = false;
    }
    ShowWindow(top, SW_SHOWMINNOACTIVE);
    return;
  }
  {
    // One press may be told more than once (the state change and the
    // unmapping): the window shown back takes only the first, or a floating
    // dialog would shrink and grow by turns.
    Lock lk(mutex());
    Window* t = find(top);
    if (!t || t->shown_back_after_desktop_minimise) return;
  }
  SendMessageA(top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  std::uint32_t native = 0;
  {
    Lock lk(mutex());
    Window* t = find(top);
    if (!t || !t->visible() || t->minimized()) return;
    native = t->native;
  }
  // Outermost owner first, so that the window stays above the ones it shows.
  // An owner the program still holds open was minimised by the desktop
  // alone: it is shown back to the desktop too.
  std::vector<std::uint32_t> to_show;
  for (auto it = owners.rbegin(); it != owners.rend(); ++it) {
    if (IsIconic(*it)) ShowWindow(*it, SW_SHOWNOACTIVATE);
    Lock lk(mutex());
    if (Window* o = find(*it); o && o->native && o->visible()) to_show.push_back(o->native);
  }
  if (native) to_show.push_back(native);
  if (to_show.empty()) return;
  {
    Lock lk(mutex());
    if (Window* t = find(top)) t->shown_back_after_desktop_minimise = true;
  }
  for (std::uint32_t n : to_show) display::backend().show_window(n, true, false);
}

void handle_backend_event(const DesktopEvent& d) {
  const display::Event& e = d.event;
  HWND top = nullptr;
  int border = 0, caption = 0;
  bool minimized = false, maximized = false, owned = false, visible = false;
  {
    Lock lk(mutex());
    Window* t = d.top ? find(d.top) : window_of_native(e.window);
    if (!t) return;
    // While a pop-up that never takes the activation shows (a menu, a combo
    // box's list), the desktop's focus moving to it or back is no change of
    // the active window: a desktop without a window manager gives the focus
    // to the window under the pointer, and the list would close at once.
    using K = display::Event::Kind;
    if (e.kind == K::focus_gained || e.kind == K::focus_lost) {
      if (t->ex_style & WS_EX_NOACTIVATE) return;
      for (const Window* o : st().toplevels)
        if ((o->ex_style & WS_EX_NOACTIVATE) && o->visible() && o->native_shown) return;
    }
    // The desktop acting between an Alt's press and its release (Alt+F4
    // closing a window, Alt+Tab moving the keyboard) took the key for its
    // own: its release is no lone Alt and must not arm the menu bar.
    if (e.kind == K::close || e.kind == K::focus_gained || e.kind == K::focus_lost)
      st().keys.lone_alt = false;
    top = t->handle;
    if (desktop_decorated(*t)) {
      border = t->frame.border;
      caption = t->frame.caption;
    }
    minimized = t->minimized();
    maximized = (t->style & WS_MAXIMIZE) != 0;
    owned = t->owner != nullptr;
    visible = t->visible();
  }
  using K = display::Event::Kind;
  switch (e.kind) {
    case K::close: PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case K::moved:
      if (!minimized)
        set_window_pos(top, nullptr, e.x - border, e.y - border - caption, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, true);
      break;
    case K::resized:
      if (!minimized)
        set_window_pos(top, nullptr, 0, 0, e.w + 2 * border, e.h + 2 * border + caption,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, true);
      break;
    // A disabled window that gets the keyboard (a click on a frame under
    // its modal dialog, a window manager that starts and focuses it) hands
    // the activation to its dialog: activate_window sees to it.
    case K::focus_gained:
      {
        Lock lk(mutex());
        st().desktop_focus = top;
      }
      activate_window(top, false, true, true);
      break;
    case K::focus_lost: {
      // A loss told after the keyboard reached a disabled window that handed
      // the activation back here is stale: the desktop, asked for the
      // keyboard again, may answer nothing, as the window had it already.
      bool stale = false;
      {
        Lock lk(mutex());
        State& s = st();
        Window* k = s.desktop_focus != top ? find(s.desktop_focus) : nullptr;
        stale = k && !k->enabled() && s.active == top && enabled_owned_popup(k) == find(top);
        if (s.desktop_focus == top) s.desktop_focus = nullptr;
      }
      if (!stale) deactivate(top);
      break;
    }
    case K::exposed: {
      Lock lk(mutex());
      if (Window* t = find(top)) {
        t->present_all = true;
        t->shown_back_after_desktop_minimise = false;
      }
      break;
    }
    // A window the program hid is no window the user minimised: the desktop
    // may tell its unmapping as a minimising, which would leave it iconic,
    // so that showing it again later gave it neither its place nor its size.
    case K::minimized:
      if (!minimized && visible) minimise_from_the_desktop(top);
      break;
    case K::maximized:
      if (!maximized) {
        Lock lk(mutex());
        if (Window* t = find(top)) {
          t->normal_rect = t->rect;
          t->style |= WS_MAXIMIZE;
        }
      }
      break;
    case K::restored:
      if (minimized) {
        // An owned window comes back with its owner, as the window manager
        // shows a frame's family again: the activation stays where it is
        // (the desktop tells it when it gives the keyboard to this one),
        // and the window keeps its place among them.
        ShowWindow(top, owned ? SW_SHOWNOACTIVATE : SW_RESTORE);
      } else if (maximized) {
        Lock lk(mutex());
        if (Window* t = find(top)) t->style &= ~WS_MAXIMIZE;
      }
      break;
    case K::drop_file: {
      DroppedFiles drop;
      DropHandler handler = nullptr;
      {
        Lock lk(mutex());
        const POINT screen = native_to_screen(e.window, e.x, e.y);
        Window* w = window_at(screen, true);
        if (!w) w = find(top);
        if (!w) return;
        const POINT o = client_origin_screen(*w);
        drop.target = w->handle;
        drop.client_pt = POINT{screen.x - o.x, screen.y - o.y};
        drop.files.push_back(e.text);
        handler = st().drop_handler;
        if (!handler) {
          std::vector<DroppedFiles>& kept = st().dropped;
          if (!kept.empty() && kept.back().target == drop.target && kept.back().client_pt.x == drop.client_pt.x &&
              kept.back().client_pt.y == drop.client_pt.y)
            kept.back().files.push_back(e.text);
          else
            kept.push_back(drop);
        }
      }
      if (handler) handler(drop);
      break;
    }
    default: break;
  }
}

// ---- 5. focus, activation, capture ----------------------------------------------------------

void forget_window(HWND hwnd) {
  State& s = st();
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.active == hwnd) s.active = nullptr;
  if (s.desktop_focus == hwnd) s.desktop_focus = nullptr;
  if (s.capture == hwnd) {
    s.capture = nullptr;
    if (manager_started()) display::backend().capture_pointer(false);
  }
  if (s.last_click_hwnd == hwnd) s.last_click_hwnd = nullptr;
  for (int b = 0; b < 5; ++b)
    if (s.pressed_in[b] == hwnd) s.pressed_in[b] = nullptr, s.press_window_gone[b] = true;
}

void activate_window(HWND hwnd, bool by_mouse, bool, bool from_desktop) {
  HWND old = nullptr, top = nullptr;
  bool minimized = false;
  std::vector<HWND> app_windows;
  {
    Lock lk(mutex());
    State& s = st();
    Window* w = find(hwnd);
    if (!w) return;
    Window* t = top_level_of(w);
    // A disabled window is never active, whoever asks (the desktop giving it
    // the keyboard or restoring it, a raise, a call): the window it owns that
    // can take the activation gets it, as a click on a disabled frame brings
    // its dialog forward. An active frame under its modal dialog was raised,
    // raising it raised the dialog, and each raise asked the desktop for the
    // focus: the two took it from each other for ever, repainting the
    // dialog's focused control at every turn and no other.
    bool handed_over = false;
    if (!t->enabled()) {
      t = enabled_owned_popup(t);
      if (!t) return;
      handed_over = true;
      from_desktop = false;  // the desktop's keyboard went to the disabled window
    }
    // A message box stays in front of every window of the program: a
    // modeless dialog that brings itself to the top as the pointer moves
    // over it took the activation from the box and covered it, and the
    // next questions of a command came up hidden under it.
    bool held = false;
    if (Window* box = box_held_over(t)) {
      t = box;
      held = true;
      from_desktop = false;  // the desktop's keyboard must come back to the box
      raise_window(t);       // back over the window that was brought to the top
    }
    top = t->handle;
    old = s.active;
    if (old == top) {
      // Already active: only the desktop's keyboard must come back to it.
      // A box that has it is left alone: asking the desktop again at each
      // move of the pointer over another window took the keyboard from the
      // box and back, and a press on one of its buttons was lost.
      if (handed_over || (held && s.desktop_focus != top)) raise_native_window(t, true);
      return;
    }
    if (old && !find(old)) old = nullptr;
    s.active = top;
    minimized = t->minimized();
    raise_window(t);
    // The keyboard first: a desktop may raise the window it gives the
    // keyboard to, which would put it back over the windows it owns.
    if (t->native && on_ui_thread() && !from_desktop) display::backend().focus_window(t->native);
    raise_native_window(t, !from_desktop);
    if (!old)
      for (Window* o : s.toplevels)
        if (o->thread_id == t->thread_id) app_windows.push_back(o->handle);
  }
  if (old) {
    send(old, WM_NCACTIVATE, FALSE, 0);
    send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(top));
  } else {
    for (HWND h : app_windows) send(h, WM_ACTIVATEAPP, TRUE, 0);
  }
  {
    Lock lk(mutex());
    if (st().active != top) return;  // a handler activated another window meanwhile
  }
  send(top, WM_NCACTIVATE, TRUE, 0);
  send(top, WM_ACTIVATE, MAKEWPARAM(by_mouse ? WA_CLICKACTIVE : WA_ACTIVE, minimized ? 1 : 0),
       reinterpret_cast<LPARAM>(old));
}

}  // namespace platform::wm

using namespace platform;
using namespace platform::wm;

HWND SetFocus(HWND hwnd) {
  ensure_started();
  HWND old = nullptr;
  {
    Lock lk(mutex());
    old = st().focus;
    if (hwnd) {
      Window* w = find(hwnd);
      if (!w || w->thread_id != current_thread_id()) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
      }
      if (old == hwnd) return old;
    }
  }
  const HWND original = old;  // what the caller gets back, whatever activation does meanwhile
  if (hwnd) {
    HWND top = nullptr, active = nullptr;
    {
      Lock lk(mutex());
      top = top_level_of(find(hwnd))->handle;
      active = st().active;
    }
    if (top != active) activate_window(top, false, true);
    Lock lk(mutex());
    // The keyboard stays out of a disabled window (the activation went to
    // its dialog, if any): keys would reach a frame behind its modal dialog.
    // Nor does it leave a message box for another window of the program.
    if (Window* t = find(top); t && (!t->enabled() || box_held_over(t))) return nullptr;
    old = st().focus;
    if (old == hwnd) return original;
  }
  if (old && IsWindow(old)) send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  {
    Lock lk(mutex());
    st().focus = (hwnd && find(hwnd)) ? hwnd : nullptr;
  }
  if (hwnd && IsWindow(hwnd)) send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return original;
}

void platform::make_modal_to_the_program(HWND box) {
  Lock lk(mutex());
  if (Window* w = find(box); w && !w->parent) w->modal_to_the_program = true;
}

HWND GetFocus() {
  Lock lk(mutex());
  return st().focus;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  if (!hwnd) {
    if (old) deactivate(old);
    return old;
  }
  if (!IsWindow(hwnd)) return nullptr;
  activate_window(hwnd, false, true);
  return old;
}

HWND GetActiveWindow() {
  Lock lk(mutex());
  return st().active;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  activate_window(hwnd, false, true);
  return TRUE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetCapture(HWND hwnd) {
  HWND old = nullptr;
  {
    Lock lk(mutex());
    if (!find(hwnd)) return nullptr;
    old = st().capture;
    if (old == hwnd) return old;
    st().capture = hwnd;
  }
  if (manager_started()) display::backend().capture_pointer(true);
  if (old && IsWindow(old)) send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = nullptr;
  {
    Lock lk(mutex());
    old = st().capture;
    st().capture = nullptr;
  }
  if (!old) return TRUE;
  if (manager_started()) display::backend().capture_pointer(false);
  if (IsWindow(old)) send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  Lock lk(mutex());
  return st().capture;
}

// ---- 6. pointer and keyboard queries --------------------------------------------------------

std::uint32_t LastCharNotInAnsi() {
  Lock lk(mutex());
  return st().keys.char_lost;
}

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  Lock lk(mutex());
  *pt = st().cursor_pos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  ensure_started();
  // The pointer stays on the monitors.
  RECT all{0, 0, 0, 0};
  bool first = true;
  for (const display::MonitorDesc& m : monitors()) {
    if (first) {
      all = m.bounds;
      first = false;
    } else {
      all.left = std::min(all.left, m.bounds.left);
      all.top = std::min(all.top, m.bounds.top);
      all.right = std::max(all.right, m.bounds.right);
      all.bottom = std::max(all.bottom, m.bounds.bottom);
    }
  }
  if (!first) {
    x = std::clamp<int>(x, all.left, all.right - 1);
    y = std::clamp<int>(y, all.top, all.bottom - 1);
  }
  inject_pointer_move(POINT{x, y});
  display::Backend& b = display::backend();
  if (!b.headless() && on_ui_thread()) b.warp_pointer(x, y);
  return TRUE;
}

SHORT GetKeyState(int vk) {
  Lock lk(mutex());
  const BYTE k = st().keys.sync[vk & 0xFF];
  return SHORT((k & 0x80 ? 0xFF80 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
  Lock lk(mutex());
  KeyState& ks = st().keys;
  const int i = vk & 0xFF;
  const SHORT r = SHORT((ks.async[i] & 0x80 ? 0x8000 : 0) | (ks.pressed_since[i] ? 1 : 0));
  ks.pressed_since[i] = 0;
  return r;
}

BOOL GetKeyboardState(BYTE* keys256) {
  if (!keys256) return FALSE;
  Lock lk(mutex());
  std::copy(st().keys.sync, st().keys.sync + 256, keys256);
  return TRUE;
}

BOOL SetKeyboardState(const BYTE* keys256) {
  if (!keys256) return FALSE;
  Lock lk(mutex());
  std::copy(keys256, keys256 + 256, st().keys.sync);
  return TRUE;
}

UINT GetDoubleClickTime() {
  Lock lk(mutex());
  return st().dblclk_time;
}

BOOL SetDoubleClickTime(UINT ms) {
  Lock lk(mutex());
  st().dblclk_time = ms ? ms : 500;
  return TRUE;
}
