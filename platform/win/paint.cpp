// Painting: invalid areas, WM_PAINT and WM_ERASEBKGND, BeginPaint/EndPaint,
// UpdateWindow, and the composition of a window with its children as the
// screen shows them (presented to SDL2, read back by tests).
//
// Index
//   1. invalid areas
//   2. the public invalidation calls
//   3. BeginPaint, EndPaint, UpdateWindow
//   4. composition and presenting

#include <algorithm>  // min, max

#include "platform/gdi/gdi.h"
#include "platform/gdi/window_target.h"
#include "platform/win/win_p.h"

namespace platform::wm {

// ---- 1. invalid areas ---------------------------------------------------------------

namespace {

// Tracks which parts of each window need painting, drives WM_PAINT and WM_ERASEBKGND, and builds
// the picture shown on screen. Each window holds a list of invalid client rectangles: invalidation
// adds to it, validation cuts from it, and BeginPaint empties it and limits the DC to its bounding
// box. Composition flattens a window tree into DrawItems under the lock and draws them after
// releasing it. Messages and paint listeners also go out with the lock released, since a handler
// may come back into these functions.
bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

RECT intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (empty(r)) r = RECT{0, 0, 0, 0};
  return r;
}

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

RECT bounds_of(const std::vector<RECT>& rects) {
  RECT b{0, 0, 0, 0};
  bool first = true;
  for (const RECT& r : rects) {
    if (empty(r)) continue;
    // The first real piece is copied, not merged: merging a piece at 100..200 with the zero start
    // would stretch the box to 0..200.
    if (first) {
      b = r;
      first = false;
    } else {
      b.left = std::min(b.left, r.left);
      b.top = std::min(b.top, r.top);
      b.right = std::max(b.right, r.right);
      b.bottom = std::max(b.bottom, r.bottom);
    }
  }
  return b;
}

// a minus b, as up to four rectangles.
void subtract(const RECT& a, const RECT& b, std::vector<RECT>& out) {
  const RECT i = intersect(a, b);
  if (empty(i)) {
    out.push_back(a);
    return;
  }
  // Top and bottom strips take the full width, the side strips just the rows between, so the
  // pieces never overlap. 0,0,100,100 minus 20,30,60,70 leaves 0,0,100,30, then 0,70,100,100, then
  // 0,30,20,70 and 60,30,100,70.
  if (a.top < i.top) out.push_back(RECT{a.left, a.top, a.right, i.top});
  if (i.bottom < a.bottom) out.push_back(RECT{a.left, i.bottom, a.right, a.bottom});
  if (a.left < i.left) out.push_back(RECT{a.left, i.top, i.left, i.bottom});
  if (i.right < a.right) out.push_back(RECT{i.right, i.top, a.right, i.bottom});
}

// Keeps the list short: an area already covered adds nothing, and pieces the new one covers are
// dropped. A 33rd piece collapses the list to one bounding box, which may take in valid area and
// so costs extra painting but loses none.
void add_update(Window& w, const RECT& r) {
  for (const RECT& u : w.update)
    if (inside(r, u)) return;
  auto& v = w.update;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const RECT& u) { return inside(u, r); }), v.end());
  v.push_back(r);
  // Many small pieces are not worth keeping apart.
  if (v.size() > 32) v.assign(1, bounds_of(v));
}

void validate_rect(Window& w, const RECT& r) {
  std::vector<RECT> out;
  for (const RECT& u : w.update) subtract(u, r, out);
  w.update.swap(out);
  // The erase request ends with the last piece; internal_paint stays, unlike in validate_all.
  if (w.update.empty()) w.erase = false;
}

}  // namespace

bool needs_paint(const Window& w) { return !w.update.empty() || w.internal_paint; }

RECT update_bounds(const Window& w) { return bounds_of(w.update); }

// Expects the lock held and `r` in client coordinates, or null for the whole client area. An area
// outside the client rectangle changes nothing, in the children either.
void invalidate(Window& w, const RECT* r, bool erase, bool children) {
  const RECT cr = client_rect(w);
  const RECT a = r ? intersect(*r, cr) : cr;
  if (!empty(a)) {
    add_update(w, a);
    if (erase) w.erase = true;
    ++w.queue->arrivals;
    w.queue->notify();
  }
  // A parent without WS_CLIPCHILDREN paints over its children on the
  // desktop, so they become invalid with it.
  if (!children || (w.style & WS_CLIPCHILDREN) || empty(a)) return;
  for (Window* c : w.children) {
    if (!c->visible()) continue;
    const RECT in_parent = intersect(a, c->rect);
    if (empty(in_parent)) continue;
    // Child rectangles are in the parent's client coordinates, and the child's client area starts
    // after its own frame. With rect.left 50 and frame.left() 1, dx is 51, so parent x 60 becomes
    // 9; x 50 becomes -1 and is cut off by the client clip in the recursive call.
    const int dx = c->rect.left + c->frame.left(), dy = c->rect.top + c->frame.top();
    const RECT local{in_parent.left - dx, in_parent.top - dy, in_parent.right - dx, in_parent.bottom - dy};
    invalidate(*c, &local, erase, true);
  }
}

void validate_all(Window& w) {
  w.update.clear();
  w.erase = false;
  w.internal_paint = false;
}

}  // namespace platform::wm

using namespace platform;
using namespace platform::wm;

// ---- 2. the public invalidation calls ------------------------------------------------------

namespace {

void invalidate_all_toplevels(bool erase) {
  for (Window* t : st().toplevels) invalidate(*t, nullptr, erase, true);
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  Lock lk(mutex());
  if (!hwnd || is_desktop(hwnd)) {
    // The desktop stands for every top-level window; the caller's rectangle is ignored and each is
    // invalidated whole.
    invalidate_all_toplevels(erase != FALSE);
    return TRUE;
  }
  Window* w = find(hwnd);
  if (!w) return FALSE;
  invalidate(*w, rect, erase != FALSE, true);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Lock lk(mutex());
  Window* w = find(hwnd);
  if (!w) return FALSE;
  if (!rect) validate_all(*w);
  else validate_rect(*w, *rect);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  if (!rgn) return InvalidateRect(hwnd, nullptr, erase);
  RECT box;
  // A region is reduced to its bounding box, so an L-shaped one invalidates its missing corner
  // too.
  if (GetRgnBox(rgn, &box) == ERROR) return FALSE;
  return InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
  if (!rgn) return ValidateRect(hwnd, nullptr);
  RECT box;
  if (GetRgnBox(rgn, &box) == ERROR) return FALSE;
  return ValidateRect(hwnd, &box);
}

namespace {

// Sends WM_ERASEBKGND now through a DC limited to the invalid area.
void erase_now(HWND hwnd) {
  RECT bounds;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w || !w->erase) return;
    // Cleared before sending, so a handler that asks for the update area again does not set off a
    // second erase. The invalid pieces stay for the WM_PAINT to come.
    w->erase = false;
    bounds = update_bounds(*w);
  }
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  set_dc_visible_rect(dc, &bounds);
  send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  ReleaseDC(hwnd, dc);
}

}  // namespace

BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL erase) {
  bool any = false;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return FALSE;
    any = !w->update.empty();
    if (out) *out = update_bounds(*w);
  }
  if (any && erase) erase_now(hwnd);
  return any ? TRUE : FALSE;
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  std::vector<RECT> rects;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w || !rgn) return ERROR;
    // Copied so that the region calls and the erase run without the lock.
    rects = w->update;
  }
  SetRectRgn(rgn, 0, 0, 0, 0);
  for (const RECT& r : rects) {
    HRGN piece = CreateRectRgnIndirect(&r);
    CombineRgn(rgn, rgn, piece, RGN_OR);
    DeleteObject(piece);
  }
  if (!rects.empty() && erase) erase_now(hwnd);
  return rects.empty() ? NULLREGION : (rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION);
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
  RECT box;
  // An explicit rectangle wins over the region. With neither, or when the region gives no box,
  // `rect` stays null and means the whole client area.
  if (!rect && rgn && GetRgnBox(rgn, &box) != ERROR) rect = &box;
  {
    Lock lk(mutex());
    std::vector<Window*> targets;
    if (!hwnd || is_desktop(hwnd)) {
      targets = st().toplevels;
    } else {
      Window* w = find(hwnd);
      if (!w) return FALSE;
      targets.push_back(w);
    }
    for (Window* w : targets) {
      const bool children =
          (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
      // The flags act in this order, so validating in the same call undoes the invalidation.
      if (flags & RDW_INVALIDATE) invalidate(*w, rect, (flags & RDW_ERASE) != 0, children);
      if (flags & RDW_INTERNALPAINT) {
        w->internal_paint = true;
        w->queue->notify();
      }
      if (flags & RDW_VALIDATE) {
        if (rect) validate_rect(*w, *rect);
        else validate_all(*w);
      }
      if (flags & RDW_NOERASE) w->erase = false;
      if (flags & RDW_FRAME) mark_present_all(w);
    }
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    if (!hwnd || is_desktop(hwnd)) {
      // Handles, not pointers, because painting one window may destroy another; UpdateWindow looks
      // each up again.
      std::vector<HWND> tops;
      {
        Lock lk(mutex());
        for (Window* t : st().toplevels) tops.push_back(t->handle);
      }
      for (HWND t : tops) UpdateWindow(t);
    } else {
      UpdateWindow(hwnd);
    }
  }
  return TRUE;
}

// ---- 3. BeginPaint, EndPaint, UpdateWindow ----------------------------------------------------

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  if (!ps) return nullptr;
  RECT bounds;
  bool erase = false;
  PaintListener listener = nullptr;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return nullptr;
    bounds = intersect(update_bounds(*w), client_rect(*w));
    erase = w->erase;
    // Validated before anything is drawn, so what the handler invalidates while painting stays for
    // another WM_PAINT. `erase` and the bounds must be read first because this clears them.
    validate_all(*w);
    listener = st().paint_listener;
  }
  if (listener) listener(hwnd, true);
  HDC dc = GetDC(hwnd);
  *ps = PAINTSTRUCT();
  ps->hdc = dc;
  ps->rcPaint = bounds;
  if (!dc) return nullptr;
  // The paint draws only into the invalid area; the program's own clip
  // region stays free for it to set.
  set_dc_visible_rect(dc, &bounds);
  // fErase TRUE tells the program that the WM_ERASEBKGND handler did not erase and the background
  // is left to it. It stays FALSE when no erase was asked for.
  if (erase && !empty(bounds)) ps->fErase = send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  // Nothing is validated here; BeginPaint has done that.
  if (ps->hdc) ReleaseDC(hwnd, ps->hdc);
  PaintListener listener = nullptr;
  {
    Lock lk(mutex());
    listener = st().paint_listener;
  }
  if (listener) listener(hwnd, false);
  return TRUE;
}

namespace {

// Lists a parent before its children and skips the whole subtree of a hidden window. Needs the
// lock held.
void collect_to_paint(Window* w, std::vector<HWND>& out) {
  if (!w->visible()) return;
  if (needs_paint(*w)) out.push_back(w->handle);
  for (Window* c : w->children) collect_to_paint(c, out);
}

}  // namespace

BOOL UpdateWindow(HWND hwnd) {
  std::vector<HWND> todo;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) return FALSE;
    if (!visible_on_screen(*w)) return TRUE;
    collect_to_paint(w, todo);
  }
  for (HWND h : todo) {
    {
      Lock lk(mutex());
      Window* w = find(h);
      // An earlier handler in this loop may have destroyed this window or validated it.
      if (!w || !needs_paint(*w)) continue;
    }
    send(h, WM_PAINT, 0, 0);  // across threads when a worker asks
  }
  return TRUE;
}

// ---- 4. composition and presenting --------------------------------------------------------------

namespace platform::wm {

namespace {

// What one window contributes to a composed picture, in target coordinates.
struct DrawItem {
  HWND hwnd = nullptr;
  Surface* surface = nullptr;
  RECT window;      // the whole window
  RECT inner;       // without border and caption
  RECT client;
  RECT clip;        // where this window may paint (ancestors' client areas)
  Frame frame;
  bool draw_frame = false;  // border and caption painted by us
  DWORD style = 0;
  DWORD ex_style = 0;
};

// `wx`, `wy` is the window's top left corner in the target. Items come out back to front: a window
// before its children, and children from last to first, so the first child is drawn last and ends
// on top. A window clipped away entirely is left out with its subtree.
void build(Window* w, int wx, int wy, const RECT& clip, bool draw_frame, std::vector<DrawItem>& out) {
  DrawItem d;
  d.hwnd = w->handle;
  d.surface = w->surface.get();
  d.window = RECT{wx, wy, wx + (w->rect.right - w->rect.left), wy + (w->rect.bottom - w->rect.top)};
  d.frame = w->frame;
  d.inner = RECT{d.window.left + w->frame.border, d.window.top + w->frame.border + w->frame.caption,
                 d.window.right - w->frame.border, d.window.bottom - w->frame.border};
  const RECT cr = client_rect(*w);
  d.client = RECT{wx + w->frame.left(), wy + w->frame.top(), wx + w->frame.left() + cr.right,
                  wy + w->frame.top() + cr.bottom};
  d.clip = intersect(clip, d.window);
  d.draw_frame = draw_frame;
  d.style = w->style;
  d.ex_style = w->ex_style;
  if (empty(d.clip)) return;
  out.push_back(d);
  const RECT child_clip = intersect(clip, d.client);
  if (empty(child_clip)) return;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    Window* c = *it;
    if (!c->visible()) continue;
    build(c, d.client.left + c->rect.left, d.client.top + c->rect.top, child_clip, true, out);
  }
}

void fill(Surface& t, const RECT& r, const RECT& clip, std::uint32_t rgb) {
  const RECT a = intersect(intersect(r, clip), RECT{0, 0, t.width, t.height});
  for (int y = a.top; y < a.bottom; ++y) {
    std::uint32_t* row = t.row32(y);
    for (int x = a.left; x < a.right; ++x) row[x] = rgb;
  }
}

void frame_rect(Surface& t, const RECT& r, int thickness, const RECT& clip, std::uint32_t rgb) {
  if (thickness <= 0) return;
  fill(t, RECT{r.left, r.top, r.right, r.top + thickness}, clip, rgb);
  fill(t, RECT{r.left, r.bottom - thickness, r.right, r.bottom}, clip, rgb);
  fill(t, RECT{r.left, r.top, r.left + thickness, r.bottom}, clip, rgb);
  fill(t, RECT{r.right - thickness, r.top, r.right, r.bottom}, clip, rgb);
}

// Paints from the outside in: frame and caption, menu strip, edge, scroll bars, then the hook over
// these, and the client pixels last.
void draw(const DrawItem& d, Surface& t, MenuHooks hooks) {
  const Frame& f = d.frame;
  if (d.draw_frame) {
    frame_rect(t, d.window, f.border, d.clip, 0x000000);
    if (f.caption)
      fill(t, RECT{d.inner.left, d.window.top + f.border, d.inner.right, d.inner.top}, d.clip,
           (d.ex_style & WS_EX_TOOLWINDOW) ? 0x0054E3 : 0x000080);
  }
  // The window's own non-client parts: menu bar, client edge, scroll bars.
  if (f.menu) fill(t, RECT{d.inner.left, d.inner.top, d.inner.right, d.inner.top + f.menu}, d.clip, 0xF0F0F0);
  const RECT edge_box{d.inner.left, d.inner.top + f.menu, d.inner.right, d.inner.bottom};
  frame_rect(t, edge_box, f.edge, d.clip, 0xA0A0A0);
  if (f.vscroll)
    fill(t, RECT{d.client.right, d.client.top, d.client.right + f.vscroll, d.client.bottom}, d.clip, 0xE8E8E8);
  // The strip runs on under the vertical bar, so the corner where both meet is filled.
  if (f.hscroll)
    fill(t, RECT{d.client.left, d.client.bottom, d.client.right + f.vscroll, d.client.bottom + f.hscroll}, d.clip,
         0xE8E8E8);
  if (hooks.paint_nonclient && (f.menu || f.vscroll || f.hscroll)) hooks.paint_nonclient(d.hwnd, t, d.inner);
  // The client pixels.
  if (!d.surface) return;
  Surface& s = *d.surface;
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  const RECT src_box{d.client.left, d.client.top, d.client.left + s.width, d.client.top + s.height};
  // The surface can be smaller than the client area: with 280 columns for a client 300 wide, the
  // last 20 keep what the target had.
  const RECT a = intersect(intersect(intersect(d.client, src_box), d.clip), RECT{0, 0, t.width, t.height});
  if (empty(a) || s.bpp != 32) return;
  for (int y = a.top; y < a.bottom; ++y) {
    const std::uint32_t* src = s.row32(y - d.client.top) + (a.left - d.client.left);
    std::copy(src, src + (a.right - a.left), t.row32(y) + a.left);
  }
}

void draw_all(const std::vector<DrawItem>& items, Surface& t) {
  MenuHooks hooks;
  {
    Lock lk(mutex());
    hooks = st().menu_hooks;
  }
  for (const DrawItem& d : items) draw(d, t, hooks);
}

}  // namespace

void compose(Window& w, Surface& target, int ox, int oy, const RECT& clip) {
  std::vector<DrawItem> items;
  {
    Lock lk(mutex());
    // A child window, or a top-level one the desktop does not decorate, has its frame painted
    // here.
    build(&w, ox, oy, clip, !desktop_decorated(w) || w.parent, items);
  }
  draw_all(items, target);
}

// Collects one job per shown top-level window under the lock, then for each merges the dirty areas
// of its surfaces, redraws that box in the kept picture and presents it. Does nothing when
// headless or off the UI thread.
void present_dirty() {
  display::Backend& b = display::backend();
  if (b.headless() || !on_ui_thread()) return;
  struct Job {
    HWND hwnd;
    std::uint32_t native;
    Surface* composed;
    RECT dirty;
    std::vector<DrawItem> items;
  };
  std::vector<Job> jobs;
  {
    Lock lk(mutex());
    for (Window* t : st().toplevels) {
      if (!t->native || !t->native_shown || !t->visible() || t->minimized()) continue;
      const RECT nr = native_rect(*t);
      const int nw = nr.right - nr.left, nh = nr.bottom - nr.top;
      if (nw <= 0 || nh <= 0) continue;
      if (!t->composed) t->composed = std::make_unique<Surface>(nw, nh, 32, 0x00FFFFFF);
      // A resize discards the picture, so the whole of it has to be redrawn.
      if (t->composed->width != nw || t->composed->height != nh) {
        t->composed->reset(nw, nh, 32, 0x00FFFFFF);
        t->present_all = true;
      }
      Job job;
      job.hwnd = t->handle;
      job.native = t->native;
      job.composed = t->composed.get();
      job.dirty = t->present_all ? RECT{0, 0, nw, nh} : RECT{0, 0, 0, 0};
      t->present_all = false;
      const RECT wr = window_rect_screen(*t);
      // Places the window within the native area: left 100 against native left 101 gives -1, and
      // the clip cuts off that first column.
      build(t, wr.left - nr.left, wr.top - nr.top, RECT{0, 0, nw, nh}, !desktop_decorated(*t), job.items);
      jobs.push_back(std::move(job));
    }
  }
  for (Job& job : jobs) {
    // What GDI changed since the last time, in the composed picture's coordinates.
    for (const DrawItem& d : job.items) {
      if (!d.surface) continue;
      RECT dd;
      {
        std::lock_guard<std::recursive_mutex> guard(d.surface->lock);
        // Read and reset under one lock, so drawing that comes later is left for the next round
        // instead of being lost.
        dd = d.surface->dirty;
        d.surface->dirty = RECT{0, 0, 0, 0};
      }
      if (empty(dd)) continue;
      // From surface to picture coordinates: 5..15 with client.left 20 becomes 25..35.
      RECT r{dd.left + d.client.left, dd.top + d.client.top, dd.right + d.client.left, dd.bottom + d.client.top};
      r = intersect(r, d.clip);
      if (empty(r)) continue;
      job.dirty = empty(job.dirty) ? r : RECT{std::min(job.dirty.left, r.left), std::min(job.dirty.top, r.top),
                                             std::max(job.dirty.right, r.right), std::max(job.dirty.bottom, r.bottom)};
    }
    if (empty(job.dirty)) continue;
    // The whole item list is drawn again inside the dirty box, not just the changed window,
    // because windows above it must cover it again. The narrowed clips keep fills and pixel copies
    // within the box.
    std::vector<DrawItem> clipped = job.items;
    for (DrawItem& d : clipped) d.clip = intersect(d.clip, job.dirty);
    draw_all(clipped, *job.composed);
    b.present(job.native, *job.composed, job.dirty);
  }
}

}  // namespace platform::wm
