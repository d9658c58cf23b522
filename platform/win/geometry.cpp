// Window geometry: frames, client areas and coordinates, the Z-order,
// SetWindowPos and its relatives, showing, minimising and maximising, the
// parent of a window, and the native windows of the SDL2 back end.
//
// Index
//   1. frames and coordinates
//   2. the tree and the Z-order
//   3. SetWindowPos
//   4. ShowWindow, minimise, maximise, restore
//   5. queries: rectangles, points, windows under a point
//   6. the native windows

#include <algorithm>  // find, max, min

#include "platform/gdi/gdi.h"
#include "platform/win/resources.h"  // icon_argb
#include "platform/win/win_p.h"

namespace platform::wm {

// ---- 1. frames and coordinates ----------------------------------------------------

Frame frame_for_style(DWORD style, DWORD ex_style, bool child, int menu) {
  const Metrics& m = st().metrics;
  Frame f;
  if ((style & WS_CAPTION) == WS_CAPTION) f.caption = m.caption;
  if ((style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) || (ex_style & WS_EX_DLGMODALFRAME)) f.border = m.border;
  if (ex_style & WS_EX_CLIENTEDGE) f.edge = 2;
  if (style & WS_VSCROLL) f.vscroll = m.scroll;
  if (style & WS_HSCROLL) f.hscroll = m.scroll;
  if (!child) f.menu = menu;
  return f;
}

Frame compute_frame(const Window& w) {
  return frame_for_style(w.style, w.ex_style, w.is_child(), w.frame.menu);
}

RECT client_rect(const Window& w) {
  if (w.minimized()) return RECT{0, 0, 0, 0};
  const int cw = (w.rect.right - w.rect.left) - w.frame.left() - w.frame.right();
  const int ch = (w.rect.bottom - w.rect.top) - w.frame.top() - w.frame.bottom();
  return RECT{0, 0, std::max(cw, 0), std::max(ch, 0)};
}

POINT window_origin_screen(const Window& w) {
  if (!w.parent) return POINT{w.rect.left, w.rect.top};
  const POINT p = client_origin_screen(*w.parent);
  return POINT{p.x + w.rect.left, p.y + w.rect.top};
}

POINT client_origin_screen(const Window& w) {
  const POINT o = window_origin_screen(w);
  return POINT{o.x + w.frame.left(), o.y + w.frame.top()};
}

RECT window_rect_screen(const Window& w) {
  const POINT o = window_origin_screen(w);
  return RECT{o.x, o.y, o.x + (w.rect.right - w.rect.left), o.y + (w.rect.bottom - w.rect.top)};
}

bool visible_on_screen(const Window& w) {
  for (const Window* a = &w; a; a = a->parent)
    if (!a->visible()) return false;
  return true;
}

bool desktop_decorated(const Window& w) { return !w.parent && w.frame.caption > 0; }

RECT native_rect(const Window& w) {
  RECT r = window_rect_screen(w);
  if (desktop_decorated(w)) {
    r.left += w.frame.border;
    r.right -= w.frame.border;
    r.top += w.frame.border + w.frame.caption;
    r.bottom -= w.frame.border;
  }
  return r;
}

Window* top_level_of(Window* w) {
  while (w && w->parent) w = w->parent;
  return w;
}

void mark_present_all(Window* w) {
  if (Window* t = top_level_of(w)) t->present_all = true;
}

RECT work_area_for(const RECT& r) {
  const std::vector<display::MonitorDesc> mons = monitors();
  const POINT c{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const display::MonitorDesc* best = nullptr;
  long best_d = -1;
  for (const display::MonitorDesc& m : mons) {
    const long dx = c.x < m.bounds.left ? m.bounds.left - c.x : (c.x >= m.bounds.right ? c.x - m.bounds.right + 1 : 0);
    const long dy = c.y < m.bounds.top ? m.bounds.top - c.y : (c.y >= m.bounds.bottom ? c.y - m.bounds.bottom + 1 : 0);
    const long d = dx * dx + dy * dy;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = &m;
    }
  }
  return best ? best->work : RECT{0, 0, 1920, 1040};
}

// ---- 2. the tree and the Z-order ------------------------------------------------------

void detach_from_tree(Window* w) {
  std::vector<Window*>& list = w->parent ? w->parent->children : st().toplevels;
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

void insert_in_tree(Window* w, bool at_bottom) {
  if (w->parent) {
    std::vector<Window*>& list = w->parent->children;
    if (at_bottom) list.push_back(w);
    else list.insert(list.begin(), w);
    return;
  }
  // Top-level windows: the topmost ones form the front band.
  std::vector<Window*>& list = st().toplevels;
  const bool topmost = (w->ex_style & WS_EX_TOPMOST) != 0;
  auto band_end = std::find_if(list.begin(), list.end(), [](Window* t) { return !(t->ex_style & WS_EX_TOPMOST); });
  if (topmost) list.insert(at_bottom ? band_end : list.begin(), w);
  else list.insert(at_bottom ? list.end() : band_end, w);
}

void raise_window(Window* w) {
  detach_from_tree(w);
  insert_in_tree(w, false);
  if (!w->parent) {
    // Owned windows stay above their owner.
    std::vector<Window*> owned;
    for (Window* t : st().toplevels)
      if (t->owner == w) owned.push_back(t);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) raise_window(*it);
  }
  mark_present_all(w->parent ? w->parent : w);
}

void raise_native_window(Window* w, bool activate) {
  if (!on_ui_thread()) return;
  display::Backend& b = display::backend();
  // Under a window manager a restack request may activate the window (some
  // take any raise for an activation): each raise of a frame's owned windows
  // moved the focus in turn, a modal dialog lost it right after the press on
  // one of its buttons, and the click never acted. The manager raises what
  // it focuses and keeps owned windows over their owner (they are its
  // transients), so only an activation is asked of it.
  const bool manager = b.window_manager_running();
  if (w->native && (activate || !manager)) b.raise_window(w->native, activate);
  if (w->parent || manager) return;
  // Back to front, so that the frontmost owned window ends on top. Owned
  // windows are only restacked: the desktop's focus stays where it goes.
  const std::vector<Window*> list = st().toplevels;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->owner == w && (*it)->visible()) raise_native_window(*it, false);
}

namespace {

void lower_window(Window* w) {
  detach_from_tree(w);
  insert_in_tree(w, true);
  mark_present_all(w->parent ? w->parent : w);
}

// Places w just below `after` among its siblings.
void place_below(Window* w, Window* after) {
  if (after == w || after->parent != w->parent) return;
  detach_from_tree(w);
  std::vector<Window*>& list = w->parent ? w->parent->children : st().toplevels;
  auto it = std::find(list.begin(), list.end(), after);
  list.insert(it == list.end() ? list.end() : it + 1, w);
  mark_present_all(w->parent ? w->parent : w);
}

// The window that becomes active when `leaving` stops being so. A window
// whose owner is minimised leaves the screen with it (the desktop iconifies
// a frame's family together and tells each member a moment later, on its
// own): it takes no activation, or the desktop, asked to activate it, would
// show the whole family again.
HWND next_active_candidate(Window* leaving) {
  if (leaving->owner && leaving->owner->visible() && leaving->owner->enabled() && !leaving->owner->minimized())
    return leaving->owner->handle;
  for (Window* t : st().toplevels) {
    if (t == leaving || !t->visible() || !t->enabled() || t->minimized()) continue;
    if (t->thread_id != leaving->thread_id) continue;
    if (t->ex_style & WS_EX_NOACTIVATE) continue;
    bool owner_minimised = false;
    for (const Window* o = t->owner; o && !owner_minimised; o = o->owner) owner_minimised = o->minimized();
    if (owner_minimised) continue;
    return t->handle;
  }
  return nullptr;
}

}  // namespace

void deactivate(HWND old) {
  {
    Lock lk(mutex());
    if (st().active != old) return;
    st().active = nullptr;
  }
  send(old, WM_NCACTIVATE, FALSE, 0);
  send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  send(old, WM_ACTIVATEAPP, FALSE, 0);
  HWND focus = nullptr;
  {
    Lock lk(mutex());
    focus = st().focus;
    st().focus = nullptr;
  }
  if (focus) send(focus, WM_KILLFOCUS, 0, 0);
}

// ---- 3. SetWindowPos ----------------------------------------------------------------------

bool set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags, bool from_backend) {
  WINDOWPOS wp;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return false;
    if (flags & SWP_NOMOVE) {
      x = w->rect.left;
      y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
      cx = w->rect.right - w->rect.left;
      cy = w->rect.bottom - w->rect.top;
    }
    wp.hwnd = hwnd;
    wp.hwndInsertAfter = after;
    wp.x = x;
    wp.y = y;
    wp.cx = std::max(cx, 0);
    wp.cy = std::max(cy, 0);
    wp.flags = flags;
  }
  if (!(flags & SWP_NOSENDCHANGING)) send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));

  bool activate = false, lose_activation = false;
  HWND next_active = nullptr;
  Surface* surface = nullptr;
  int new_cw = 0, new_ch = 0;
  std::uint32_t fill = 0x00FFFFFF;
  {
    Lock lk(mutex());
    State& s = st();
    Window* w = find(hwnd);
    if (!w) return false;
    const UINT f = wp.flags;
    wp.cx = std::max(wp.cx, 0);
    wp.cy = std::max(wp.cy, 0);

    // Z-order.
    if (!(f & SWP_NOZORDER)) {
      HWND a = wp.hwndInsertAfter;
      if (a == HWND_TOPMOST || a == HWND_NOTOPMOST) {
        if (!w->parent) {
          const bool top = a == HWND_TOPMOST;
          if (top) w->ex_style |= WS_EX_TOPMOST;
          else w->ex_style &= ~WS_EX_TOPMOST;
          raise_window(w);
          if (w->native) display::backend().set_topmost(w->native, top);
        }
      } else if (a == HWND_TOP) {
        raise_window(w);
        raise_native_window(w, false);
      } else if (a == HWND_BOTTOM) {
        lower_window(w);
      } else if (Window* aw = find(a)) {
        place_below(w, aw);
      }
    }

    // Position and size.
    const RECT old_client{0, 0, w->reported_client.cx, w->reported_client.cy};
    const POINT old_origin = client_origin_screen(*w);
    const RECT new_rect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    const bool sized = (new_rect.right - new_rect.left) != (w->rect.right - w->rect.left) ||
                       (new_rect.bottom - new_rect.top) != (w->rect.bottom - w->rect.top);
    const bool moved = new_rect.left != w->rect.left || new_rect.top != w->rect.top;
    w->rect = new_rect;
    if (sized || (f & SWP_FRAMECHANGED)) w->frame = compute_frame(*w);
    const RECT new_client = client_rect(*w);
    const POINT new_origin = client_origin_screen(*w);
    const bool client_sized = new_client.right != old_client.right || new_client.bottom != old_client.bottom;
    const bool client_moved = new_origin.x != old_origin.x || new_origin.y != old_origin.y;
    // WM_WINDOWPOSCHANGED tells what really changed for the client area (a
    // new frame may resize it under SWP_NOSIZE).
    wp.flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
    if (!client_sized) wp.flags |= SWP_NOSIZE;
    if (!client_moved && !moved) wp.flags |= SWP_NOMOVE;
    w->reported_client = SIZE{new_client.right, new_client.bottom};
    if (sized || moved || (f & SWP_FRAMECHANGED)) mark_present_all(w);
    if (client_sized && !w->minimized()) {
      surface = w->surface.get();
      new_cw = new_client.right;
      new_ch = new_client.bottom;
      fill = pixel_of_brush(w->cls->background);
      if (!(f & SWP_NOREDRAW)) {
        const bool hredraw = (w->cls->style & CS_HREDRAW) && new_client.right != old_client.right;
        const bool vredraw = (w->cls->style & CS_VREDRAW) && new_client.bottom != old_client.bottom;
        if (hredraw || vredraw) {
          invalidate(*w, nullptr, true, false);
        } else {
          // Only what the new size uncovers.
          if (new_client.right > old_client.right) {
            RECT r{old_client.right, 0, new_client.right, new_client.bottom};
            invalidate(*w, &r, true, false);
          }
          if (new_client.bottom > old_client.bottom) {
            RECT r{0, old_client.bottom, new_client.right, new_client.bottom};
            invalidate(*w, &r, true, false);
          }
        }
      }
    }

    // Showing and hiding.
    if ((f & SWP_SHOWWINDOW) && !w->visible()) {
      w->style |= WS_VISIBLE;
      invalidate(*w, nullptr, true, true);
      mark_present_all(w->parent ? w->parent : w);
    } else if ((f & SWP_HIDEWINDOW) && w->visible()) {
      w->style &= ~WS_VISIBLE;
      mark_present_all(w->parent ? w->parent : w);
      if (!w->parent && s.active == hwnd) {
        next_active = next_active_candidate(w);
        lose_activation = next_active == nullptr;
      }
    }
    if (!w->parent && !(f & SWP_NOACTIVATE) && w->visible()) activate = true;
    if (!w->parent && on_ui_thread()) {
      if (from_backend) {
        // The desktop moved or sized it already: only our bookkeeping follows.
        w->native_shown = w->native_shown && w->visible();
      } else {
        sync_native(*w);
      }
    }
  }
  // The surface follows the client size, keeping its pixels (outside our lock:
  // GDI holds the surface lock while it asks for surfaces).
  if (surface) surface->resize(new_cw, new_ch, fill);

  send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  if (lose_activation) deactivate(hwnd);
  if (next_active) activate_window(next_active, false, true);
  if (activate) activate_window(hwnd, false, true);
  return true;
}

}  // namespace platform::wm

using namespace platform;
using namespace platform::wm;

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  return set_window_pos(hwnd, insert_after, x, y, cx, cy, flags, false) ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// ---- 4. ShowWindow, minimise, maximise, restore --------------------------------------------

namespace {

enum class Placement { minimized, maximized, normal };

// Moves a window into the minimised, maximised or normal placement.
void change_placement(HWND hwnd, Placement to, bool activate) {
  RECT target;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return;
    const bool was_min = w->minimized();
    const bool was_max = (w->style & WS_MAXIMIZE) != 0;
    switch (to) {
      case Placement::minimized:
        if (was_min) return;
        if (!was_max) w->normal_rect = w->rect;
        w->restore_maximized = was_max;
        w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        // Iconic windows sit far outside every monitor, as on the desktop.
        target = RECT{-32000, -32000, -32000 + 160, -32000 + 28};
        if (w->native && on_ui_thread()) display::backend().minimize_window(w->native);
        break;
      case Placement::maximized: {
        if (was_max && !was_min) return;
        if (!was_min) w->normal_rect = w->rect;
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        const Frame f = frame_for_style(w->style, w->ex_style, w->is_child(), w->frame.menu);
        if (w->parent) {
          const RECT pc = client_rect(*w->parent);
          target = RECT{-f.border, -f.border, pc.right + f.border, pc.bottom + f.border};
        } else {
          const RECT work = work_area_for(w->normal_rect);
          target = RECT{work.left - f.border, work.top - f.border, work.right + f.border, work.bottom + f.border};
        }
        break;
      }
      case Placement::normal:
        if (!was_min && !was_max) return;
        if (was_min && w->restore_maximized) {
          w->style &= ~WS_MINIMIZE;
          w->restore_maximized = false;
          lk.unlock();
          change_placement(hwnd, Placement::maximized, activate);
          return;
        }
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        target = w->normal_rect;
        break;
    }
  }
  set_window_pos(hwnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | (activate ? 0 : SWP_NOACTIVATE), false);
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmd) {
  bool was_visible = false, child = false, minimized = false;
  HWND active_before = nullptr;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return FALSE;
    was_visible = w->visible();
    child = w->parent != nullptr;
    minimized = w->minimized();
    active_before = st().active;
  }
  auto show = [&](bool activate) {
    if (!IsWindow(hwnd)) return;
    if (!was_visible) send(hwnd, WM_SHOWWINDOW, TRUE, 0);
    UINT f = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    if (!activate || child) f |= SWP_NOACTIVATE;
    if (!was_visible) f |= SWP_SHOWWINDOW;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, f);
  };
  switch (cmd) {
    case SW_HIDE:
      if (!was_visible) return FALSE;
      send(hwnd, WM_SHOWWINDOW, FALSE, 0);
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
    case SW_SHOWMINIMIZED: {
      change_placement(hwnd, Placement::minimized, false);
      show(false);
      // A minimised window gives the activation away, except SW_SHOWMINIMIZED.
      if (cmd != SW_SHOWMINIMIZED && !child) {
        Lock lk(mutex());
        Window* w = find(hwnd);
        if (w && st().active == hwnd) {
          HWND next = next_active_candidate(w);
          lk.unlock();
          if (next) activate_window(next, false, true);
          else deactivate(hwnd);
        }
      } else if (cmd == SW_SHOWMINIMIZED && !child) {
        activate_window(hwnd, false, false);
      }
      break;
    }
    case SW_SHOWMAXIMIZED:
      change_placement(hwnd, Placement::maximized, true);
      show(true);
      break;
    case SW_SHOWNOACTIVATE:
      if (minimized) change_placement(hwnd, Placement::normal, false);
      show(false);
      break;
    case SW_SHOWNA:
      show(false);
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      change_placement(hwnd, Placement::normal, true);
      show(true);
      break;
    case SW_SHOW:
    default:
      show(true);
      break;
  }
  (void)active_before;
  return was_visible ? TRUE : FALSE;
}

BOOL CloseWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  ShowWindow(hwnd, SW_MINIMIZE);
  return TRUE;
}

BOOL OpenIcon(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  ShowWindow(hwnd, SW_RESTORE);
  return TRUE;
}

BOOL IsWindowVisible(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w && visible_on_screen(*w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w && w->enabled() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w && w->minimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  bool was_disabled = false;
  bool lose_focus = false;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return FALSE;
    was_disabled = !w->enabled();
    if (bool(enable) == !was_disabled) return was_disabled ? TRUE : FALSE;
    if (enable) {
      w->style &= ~WS_DISABLED;
    } else {
      w->style |= WS_DISABLED;
      const HWND f = st().focus;
      lose_focus = f && (f == hwnd || IsChild(hwnd, f));
    }
  }
  if (!enable) {
    send(hwnd, WM_CANCELMODE, 0, 0);
    if (lose_focus) SetFocus(nullptr);
  }
  send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return was_disabled ? TRUE : FALSE;
}

HWND SetParent(HWND hwnd, HWND new_parent) {
  HWND old = nullptr;
  std::uint32_t native = 0;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return nullptr;
    Window* p = (new_parent && !is_desktop(new_parent)) ? find(new_parent) : nullptr;
    if (new_parent && !is_desktop(new_parent) && !p) return nullptr;
    for (Window* a = p; a; a = a->parent)
      if (a == w) return nullptr;  // not into its own descendant
    old = w->parent ? w->parent->handle : desktop_handle();
    const bool was_visible = w->visible();
    mark_present_all(w);
    detach_from_tree(w);
    w->parent = p;
    if (p) w->owner = nullptr;
    insert_in_tree(w, false);
    w->frame = compute_frame(*w);
    mark_present_all(w);
    if (p && w->native) {
      native = w->native;
      w->native = 0;
      w->native_shown = false;
    }
    if (!p && st().active == nullptr && was_visible) st().active = hwnd;
    if (p && st().active == hwnd) st().active = top_level_of(p)->handle;
    if (!p && on_ui_thread()) sync_native(*w);
    if (was_visible) invalidate(*w, nullptr, true, true);
  }
  if (native) display::backend().destroy_window(native);
  return old;
}

// ---- 5. queries ----------------------------------------------------------------------------------

BOOL GetClientRect(HWND hwnd, RECT* out) {
  if (!out) return FALSE;
  Lock lk(mutex());
  if (is_desktop(hwnd)) {
    *out = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  Window* w = find(hwnd);
  if (!w) return FALSE;
  *out = client_rect(*w);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* out) {
  if (!out) return FALSE;
  Lock lk(mutex());
  if (is_desktop(hwnd)) {
    *out = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  Window* w = find(hwnd);
  if (!w) return FALSE;
  *out = window_rect_screen(*w);
  return TRUE;
}

namespace {

bool origin_of(HWND hwnd, POINT& o) {
  if (!hwnd || is_desktop(hwnd)) {
    o = POINT{0, 0};
    return true;
  }
  Window* w = find(hwnd);
  if (!w) return false;
  o = client_origin_screen(*w);
  return true;
}

}  // namespace

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  Lock lk(mutex());
  POINT o;
  if (!pt || !hwnd || !origin_of(hwnd, o)) return FALSE;
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  Lock lk(mutex());
  POINT o;
  if (!pt || !hwnd || !origin_of(hwnd, o)) return FALSE;
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* pts, UINT count) {
  Lock lk(mutex());
  POINT a, b;
  if (!origin_of(from, a) || !origin_of(to, b)) return 0;
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; pts && i < count; ++i) {
    pts[i].x += dx;
    pts[i].y += dy;
  }
  return MAKELONG(dx, dy);
}

BOOL AdjustWindowRectEx(RECT* r, DWORD style, BOOL menu, DWORD ex_style) {
  if (!r) return FALSE;
  Lock lk(mutex());
  const Frame f = frame_for_style(style, ex_style, (style & WS_CHILD) != 0, menu ? GetSystemMetrics(SM_CYMENU) : 0);
  // Scroll bars are part of the client area for this computation, as on the desktop.
  r->left -= f.left();
  r->top -= f.top();
  r->right += f.border + f.edge;
  r->bottom += f.border + f.edge;
  return TRUE;
}

BOOL AdjustWindowRect(RECT* r, DWORD style, BOOL menu) { return AdjustWindowRectEx(r, style, menu, 0); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* out) {
  if (!out) return FALSE;
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return FALSE;
  out->flags = 0;
  out->showCmd = w->minimized() ? SW_SHOWMINIMIZED : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  out->ptMinPosition = POINT{-1, -1};
  out->ptMaxPosition = POINT{-1, -1};
  out->rcNormalPosition = (w->minimized() || (w->style & WS_MAXIMIZE)) ? w->normal_rect : w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* in) {
  if (!in || !IsWindow(hwnd)) return FALSE;
  bool normal = false;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    w->normal_rect = in->rcNormalPosition;
    normal = !w->minimized() && !(w->style & WS_MAXIMIZE);
  }
  if (normal) {
    const RECT& r = in->rcNormalPosition;
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(hwnd, int(in->showCmd));
  return TRUE;
}

namespace {

bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The deepest visible, enabled child of w under the screen point (w when none).
Window* child_under(Window* w, POINT screen) {
  const POINT o = client_origin_screen(*w);
  const RECT cr = client_rect(*w);
  const POINT local{screen.x - o.x, screen.y - o.y};
  if (!contains(cr, local)) return w;
  for (Window* c : w->children) {
    if (!c->visible() || !c->enabled()) continue;
    if (contains(c->rect, local)) return child_under(c, screen);
  }
  return w;
}

}  // namespace

namespace platform::wm {

// The window that receives the pointer at a screen point: the front visible
// top-level window there, then its deepest child (disabled children pass the
// pointer to their parent). nullptr over the bare desktop.
Window* window_at(POINT screen, bool skip_disabled) {
  for (Window* t : st().toplevels) {
    if (!t->visible() || t->minimized()) continue;
    if (!contains(window_rect_screen(*t), screen)) continue;
    if (skip_disabled && !t->enabled()) continue;
    return child_under(t, screen);
  }
  return nullptr;
}

}  // namespace platform::wm

HWND WindowFromPoint(POINT screen_pt) {
  Lock lk(mutex());
  Window* w = window_at(screen_pt, true);
  return w ? w->handle : nullptr;
}

HWND ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
  Lock lk(mutex());
  Window* p = find(parent);
  if (!p) return nullptr;
  const RECT cr = client_rect(*p);
  if (!contains(cr, pt)) return nullptr;
  for (Window* c : p->children) {
    if ((flags & CWP_SKIPINVISIBLE) && !c->visible()) continue;
    if ((flags & CWP_SKIPDISABLED) && !c->enabled()) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (c->ex_style & WS_EX_TRANSPARENT)) continue;
    if (contains(c->rect, pt)) return c->handle;
  }
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_ALL); }

// ---- 6. the native windows ------------------------------------------------------------------------

namespace platform::wm {

void sync_native(Window& w) {
  if (w.parent) return;
  display::Backend& b = display::backend();
  if (b.headless()) {
    w.native_shown = w.visible();
    return;
  }
  const bool want = w.visible();
  const RECT r = native_rect(w);
  if (want && !w.native) {
    display::NativeWindowSpec desc;
    desc.x = r.left;
    desc.y = r.top;
    desc.width = std::max<int>(r.right - r.left, 1);
    desc.height = std::max<int>(r.bottom - r.top, 1);
    desc.title = w.text;
    desc.decorated = desktop_decorated(w);
    desc.resizable = (w.style & WS_THICKFRAME) != 0;
    desc.topmost = (w.ex_style & WS_EX_TOPMOST) != 0;
    desc.tool = (w.ex_style & WS_EX_TOOLWINDOW) != 0;
    // A pop-up that never takes the activation (a menu, a combo box's list)
    // must not take the desktop's focus either: the window manager would
    // take it from the window that opened it, which then closes it.
    desc.popup_menu = !desc.decorated && (w.ex_style & WS_EX_NOACTIVATE) != 0 && (w.style & WS_POPUP) != 0;
    if (w.owner) desc.owner = w.owner->native;
    w.native = b.create_window(desc);
    w.present_all = true;
    sync_native_icon(w);
  }
  if (!w.native) return;
  if (!w.minimized()) b.set_geometry(w.native, r.left, r.top, r.right - r.left, r.bottom - r.top);
  // A pop-up made before its owner showed (a strip the frame makes at its
  // start) had no owner to give the desktop: it is given at its showing,
  // so that the desktop keeps it above its owner. A pop-up menu has none.
  if (want && !w.native_shown && w.owner && w.owner->native &&
      !(!desktop_decorated(w) && (w.ex_style & WS_EX_NOACTIVATE) != 0 && (w.style & WS_POPUP) != 0))
    b.set_owner(w.native, w.owner->native);
  if (want != w.native_shown) {
    b.show_window(w.native, want, want && (w.ex_style & WS_EX_NOACTIVATE) == 0);
    w.native_shown = want;
    w.present_all = true;
  }
}

// The window's class icon is the picture the desktop shows for it (the
// caption and the task list of a window manager), as the caption's own
// icon is on the design's desktop.
void sync_native_icon(Window& w) {
  if (w.parent || !w.native || !w.cls) return;
  HICON icon = w.cls->icon ? w.cls->icon : w.cls->icon_sm;
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  if (!icon || !icon_argb(icon, width, height, argb)) return;
  display::backend().set_icon(w.native, width, height, argb.data());
}

}  // namespace platform::wm
