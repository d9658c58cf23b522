// Scroll bars: the model and look shared by every bar, the bars of windows
// (WS_HSCROLL / WS_VSCROLL, drawn in the strip the frame keeps for them,
// pressed through DefWindowProcA and tracked through a message filter), and the SetScrollInfo family, which
// forwards SB_CTL to the "scrollbar" control.

#include <algorithm>  // min, max, clamp
#include <map>        // bars by window
#include <strings.h>  // strcasecmp
#include <mutex>      // the bars' table

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"
#include "platform/win/hooks.h"
#include "platform/win/win_p.h"

namespace platform::ctl {

// Turns scroll models into geometry, painting and scroll messages, first for any bar and then for
// the bars windows carry in their frames. A press goes through hit testing to a message; moves,
// repeats and the release continue from the state that press left in a ScrollTrack. Nothing here
// moves the position on a scroll message: the receiver answers by setting it. Window bars live in
// a map under one mutex, and the press handler and message filter work on copies, because a
// message sent with the mutex held could come back into SetScrollInfo and block.
int max_pos(const ScrollModel& m) {
  // The last page must end at max, so a range of 0 to 99 with page 10 stops at 90. Without a page
  // the position may reach max itself.
  const int p = m.page > 0 ? m.max - int(m.page) + 1 : m.max;
  return std::max(m.min, p);
}

bool scrollable(const ScrollModel& m) { return max_pos(m) > m.min; }

// Applies the fields the mask names, then brings the whole model back into range. The order
// matters: the page is limited by the new range, and the position by both. Returns the position as
// clamped.
int apply_scroll_info(ScrollModel& m, const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    m.min = info.nMin;
    // A range given backwards collapses to the single position nMin.
    m.max = std::max(info.nMin, info.nMax);
  }
  if (info.fMask & SIF_PAGE) m.page = info.nPage;
  // Computed in 64 bits because max - min + 1 can exceed an int.
  const long long span = static_cast<long long>(m.max) - m.min + 1;
  // A page larger than the range is cut to it: 0 to 9 with page 50 keeps page 10, and the only
  // position left is 0.
  if (static_cast<long long>(m.page) > span) m.page = UINT(span);
  if (info.fMask & SIF_POS) m.pos = info.nPos;
  m.pos = std::clamp(m.pos, m.min, max_pos(m));
  // During a drag the track position belongs to the pointer, so a program setting the position
  // meanwhile does not pull the thumb away.
  if (!m.tracking) m.track = m.pos;
  return m.pos;
}

// Writes only the fields asked for; the rest of the caller's structure keeps its values. Outside a
// drag the track position equals the position.
void read_scroll_info(const ScrollModel& m, SCROLLINFO* info) {
  if (info->fMask & SIF_RANGE) info->nMin = m.min, info->nMax = m.max;
  if (info->fMask & SIF_PAGE) info->nPage = m.page;
  if (info->fMask & SIF_POS) info->nPos = m.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = m.tracking ? m.track : m.pos;
}

// Lays out arrows and thumb along the bar, in pixels from its start. With length 200, thickness
// 16, range 0 to 99, page 10 and position 45, the arrows take 16 each, the track 168, the thumb is
// 168 * 10 / 100 = 16 long and starts at 16 + 152 * 45 / 90 = 92.
ScrollGeometry scroll_geometry(const ScrollModel& m, int length, int thickness) {
  ScrollGeometry g;
  g.length = std::max(0, length);
  g.thickness = thickness;
  // On a bar too short for two full arrows they share its length.
  g.arrow = std::min(thickness, g.length / 2);
  const int track = g.length - 2 * g.arrow;
  // Returns before the thumb is placed; the code here reads a thumb length of 0 as no thumb.
  if (!scrollable(m) || m.disabled == ESB_DISABLE_BOTH || track <= 0) return g;
  const long long span = static_cast<long long>(m.max) - m.min + 1;
  // A proportional thumb is never shorter than 8 pixels; without a page size it is as long as the
  // bar is thick.
  int len = m.page > 0 ? int(std::max<long long>(8, track * static_cast<long long>(m.page) / span)) : thickness;
  if (len > track) return g;
  const int range = max_pos(m) - m.min;
  // While dragged, the thumb is drawn where the drag has it, not at the position the program has
  // set.
  const int at = m.tracking ? m.track : m.pos;
  g.thumb_len = len;
  g.thumb_start = g.arrow + int(static_cast<long long>(track - len) * (at - m.min) / std::max(1, range));
  return g;
}

// Each part includes its first pixel and excludes its end. In the bar of length 200 above, 16 to
// 91 is page up, 92 to 107 the thumb and 108 to 183 page down.
ScrollPart scroll_hit(const ScrollGeometry& g, int along) {
  if (along < 0 || along >= g.length) return ScrollPart::none;
  if (along < g.arrow) return ScrollPart::line_up;
  if (along >= g.length - g.arrow) return ScrollPart::line_down;
  // Without a thumb the track does not react, only the arrows do.
  if (g.thumb_len == 0) return ScrollPart::none;
  if (along < g.thumb_start) return ScrollPart::page_up;
  if (along >= g.thumb_start + g.thumb_len) return ScrollPart::page_down;
  return ScrollPart::thumb;
}

// The inverse of the thumb placement in scroll_geometry. Starts beyond either end of the track are
// clamped, so dragging past the arrows gives the first or last position.
int scroll_pos_from_thumb(const ScrollModel& m, const ScrollGeometry& g, int thumb_start) {
  const int free = g.length - 2 * g.arrow - g.thumb_len;
  const int range = max_pos(m) - m.min;
  if (free <= 0 || range <= 0) return m.min;
  const int offset = std::clamp(thumb_start - g.arrow, 0, free);
  // Nearest position, halves away from the start.
  return m.min + int((static_cast<long long>(offset) * range * 2 + free) / (2LL * free));
}

namespace {

// Draws the triangle as one-pixel strips, each two pixels wider than its neighbour on the tip
// side. A 16 pixel box gives four strips of 1, 3, 5 and 7 pixels, widening away from the tip.
void arrow_glyph(const RECT& box, bool vertical, bool toward_start, COLORREF c,
                 void (*fill_rect)(void*, const RECT&, COLORREF), void* ctx) {
  const int size = std::min(box.right - box.left, box.bottom - box.top);
  const int h = std::max(2, size / 4);
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  for (int i = 0; i < h; ++i) {
    const int half = toward_start ? i : h - 1 - i;  // half width of this row
    if (vertical) {
      const int y = cy - h / 2 + i;
      fill_rect(ctx, RECT{cx - half, y, cx + half + 1, y + 1}, c);
    } else {
      const int x = cx - h / 2 + i;
      fill_rect(ctx, RECT{x, cy - half, x + 1, cy + half + 1}, c);
    }
  }
}

void raised_box(const RECT& r, void (*fill_rect)(void*, const RECT&, COLORREF), void* ctx) {
  fill_rect(ctx, r, GetSysColor(COLOR_3DFACE));
  const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW),
                 shadow = GetSysColor(COLOR_3DSHADOW);
  fill_rect(ctx, RECT{r.left, r.top, r.right, r.top + 1}, light);
  fill_rect(ctx, RECT{r.left, r.top, r.left + 1, r.bottom}, light);
  // Drawn after the light edges, so the dark lines own the two corners where they meet. The shadow
  // then goes one pixel inside them.
  fill_rect(ctx, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
  fill_rect(ctx, RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
  fill_rect(ctx, RECT{r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, shadow);
  fill_rect(ctx, RECT{r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, shadow);
}

}  // namespace

// Draws through the callbacks alone, so one look serves any target; ctx is handed to them
// unchanged. When fill_track is given it paints the track instead of the plain colour.
void paint_scroll_bar(const ScrollModel& m, const RECT& r, bool vertical, bool enabled,
                      void (*fill_rect)(void* ctx, const RECT& r, COLORREF c), void* ctx,
                      void (*fill_track)(void* ctx, const RECT& r)) {
  const int length = vertical ? r.bottom - r.top : r.right - r.left;
  const int thickness = vertical ? r.right - r.left : r.bottom - r.top;
  ScrollModel shown = m;
  // Changed in a copy, so that a disabled window's bar gets no thumb while the model keeps its own
  // arrow state.
  if (!enabled) shown.disabled = ESB_DISABLE_BOTH;
  const ScrollGeometry g = scroll_geometry(shown, length, thickness);
  auto span = [&](int a, int b) {
    return vertical ? RECT{r.left, r.top + a, r.right, r.top + b} : RECT{r.left + a, r.top, r.left + b, r.bottom};
  };
  if (fill_track != nullptr)
    fill_track(ctx, span(g.arrow, g.length - g.arrow));
  else
    fill_rect(ctx, span(g.arrow, g.length - g.arrow), kScrollTrackColour);
  // Arrows are greyed when the window is disabled, when there is nothing to scroll, or one at a
  // time through the model's disable bits.
  const bool live = enabled && scrollable(m);
  const COLORREF on = GetSysColor(COLOR_BTNTEXT), off = GetSysColor(COLOR_GRAYTEXT);
  if (g.arrow > 0) {
    const RECT a = span(0, g.arrow), b = span(g.length - g.arrow, g.length);
    raised_box(a, fill_rect, ctx);
    raised_box(b, fill_rect, ctx);
    arrow_glyph(a, vertical, true, live && !(m.disabled & ESB_DISABLE_UP) ? on : off, fill_rect, ctx);
    arrow_glyph(b, vertical, false, live && !(m.disabled & ESB_DISABLE_DOWN) ? on : off, fill_rect, ctx);
  }
  if (g.thumb_len > 0) raised_box(span(g.thumb_start, g.thumb_start + g.thumb_len), fill_rect, ctx);
}

namespace {

// The code goes in the low word and the position in the high word, so just 16 bits of it arrive:
// 70000 is received as 4464.
void send_scroll(HWND target, UINT msg, WORD code, int pos, LPARAM lparam) {
  SendMessageA(target, msg, MAKEWPARAM(code, pos), lparam);
}

}  // namespace

// Begins an interaction and acts at once: arrows and track send their message, while the thumb
// only records where it was gripped. A disabled arrow sends nothing but still counts as pressed,
// so the release ends it like any other.
void scroll_press(ScrollModel& m, ScrollTrack& t, const ScrollGeometry& g, int along, HWND target, UINT msg,
                  LPARAM lparam) {
  t.part = scroll_hit(g, along);
  t.last = along;
  t.active = t.part != ScrollPart::none;
  switch (t.part) {
    case ScrollPart::line_up:
      if (!(m.disabled & ESB_DISABLE_UP)) send_scroll(target, msg, SB_LINEUP, 0, lparam);
      break;
    case ScrollPart::line_down:
      if (!(m.disabled & ESB_DISABLE_DOWN)) send_scroll(target, msg, SB_LINEDOWN, 0, lparam);
      break;
    case ScrollPart::page_up: send_scroll(target, msg, SB_PAGEUP, 0, lparam); break;
    case ScrollPart::page_down: send_scroll(target, msg, SB_PAGEDOWN, 0, lparam); break;
    case ScrollPart::thumb:
      // The distance from the thumb's start to the pointer is kept through the drag; without it
      // the thumb would jump to begin under the pointer.
      t.grab = along - g.thumb_start;
      m.tracking = true;
      m.track = m.pos;
      break;
    case ScrollPart::none: break;
  }
}

void scroll_drag(ScrollModel& m, ScrollTrack& t, const ScrollGeometry& g, int along, HWND target, UINT msg,
                 LPARAM lparam) {
  // Noted for every part, not just the thumb: scroll_repeat uses it to see whether the pointer is
  // still over the pressed part.
  t.last = along;
  if (!t.active || t.part != ScrollPart::thumb) return;
  // Gripped at 95 with the thumb at 92, grab is 3. Moving to 100 puts the thumb at 97, which is
  // position 48 in the layout worked out above.
  const int pos = scroll_pos_from_thumb(m, g, along - t.grab);
  // Several pixels can map to one position, and the target hears only of real changes.
  if (pos == m.track) return;
  m.track = pos;
  send_scroll(target, msg, SB_THUMBTRACK, pos, lparam);
}

void scroll_release(ScrollModel& m, ScrollTrack& t, HWND target, UINT msg, LPARAM lparam) {
  if (!t.active) return;
  // Cleared before anything is sent, so a second release arriving from within the target's handler
  // does nothing.
  t.active = false;
  if (t.part == ScrollPart::thumb) {
    // The final position goes out as SB_THUMBPOSITION, then SB_ENDSCROLL closes the interaction as
    // it does for the other parts.
    const int pos = m.track;
    m.tracking = false;
    send_scroll(target, msg, SB_THUMBPOSITION, pos, lparam);
  }
  t.part = ScrollPart::none;
  send_scroll(target, msg, SB_ENDSCROLL, 0, lparam);
}

// Answers whether the repeat timer should go on running. It is false for the thumb, which follows
// the pointer instead, and when nothing is pressed.
bool scroll_repeat(const ScrollModel& m, const ScrollTrack& t, const ScrollGeometry& g, HWND target, UINT msg,
                   LPARAM lparam) {
  if (!t.active || t.part == ScrollPart::thumb || t.part == ScrollPart::none) return false;
  // This also ends paging at the pointer: once the thumb has moved under it, the hit is the thumb
  // and no longer the page area.
  if (scroll_hit(g, t.last) != t.part) return true;  // pointer elsewhere: wait for it to come back
  switch (t.part) {
    case ScrollPart::line_up:
      if (!(m.disabled & ESB_DISABLE_UP)) send_scroll(target, msg, SB_LINEUP, 0, lparam);
      break;
    case ScrollPart::line_down:
      if (!(m.disabled & ESB_DISABLE_DOWN)) send_scroll(target, msg, SB_LINEDOWN, 0, lparam);
      break;
    case ScrollPart::page_up: send_scroll(target, msg, SB_PAGEUP, 0, lparam); break;
    case ScrollPart::page_down: send_scroll(target, msg, SB_PAGEDOWN, 0, lparam); break;
    default: break;
  }
  return true;
}

// Each key is a complete scroll, closed by SB_ENDSCROLL. False means the key is not a scrolling
// key and nothing was sent. Vertical and horizontal arrows share codes, since msg tells the
// direction.
bool scroll_key(int vk, HWND target, UINT msg, LPARAM lparam) {
  WORD code = 0;
  switch (vk) {
    case VK_UP: case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN: case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return false;
  }
  send_scroll(target, msg, code, 0, lparam);
  send_scroll(target, msg, SB_ENDSCROLL, 0, lparam);
  return true;
}

// ---- the bars of windows --------------------------------------------------------------

namespace {

// State of one window's two frame bars. They share a single ScrollTrack because just one can be
// pressed at a time.
struct WindowBars {
  ScrollModel bar[2];  // SB_HORZ, SB_VERT
  ScrollTrack track;
  // Index of the bar being pressed, or -1; the filter leaves a window's messages alone while it is
  // -1.
  int tracking_bar = -1;
};

// Guards g_bars and is not recursive, so it is released before any scroll message is sent.
std::mutex g_bars_mutex;
std::map<HWND, WindowBars> g_bars;

// Creates default bars for a window not seen before, so even a read through it can add an entry.
WindowBars& bars_of(HWND hwnd) { return g_bars[hwnd]; }  // under g_bars_mutex

// Runs when a window is destroyed, so that a later window given the same handle does not inherit
// its scroll state.
void forget(HWND hwnd) {
  std::lock_guard<std::mutex> g(g_bars_mutex);
  g_bars.erase(hwnd);
}

struct SurfaceFill {
  Surface* target;
  RECT clip;
};

void fill_surface(void* ctx, const RECT& r, COLORREF c) {
  auto* f = static_cast<SurfaceFill*>(ctx);
  Surface& t = *f->target;
  // Cuts the rectangle to the clip and to the surface, so rows and columns outside the pixel
  // memory are not written. An empty intersection draws nothing.
  const int l = std::max({r.left, f->clip.left, 0}), rr = std::min({r.right, f->clip.right, t.width});
  const int top = std::max({r.top, f->clip.top, 0}), b = std::min({r.bottom, f->clip.bottom, t.height});
  // COLORREF keeps red in the low byte while the surface wants it in the high one: 0x0000FF
  // becomes 0xFF0000.
  const std::uint32_t rgb = (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
  for (int y = top; y < b; ++y) {
    std::uint32_t* row = t.row32(y);
    for (int x = l; x < rr; ++x) row[x] = rgb;
  }
}

// The screen rectangle of a window's bar and its client rectangle.
bool bar_area(HWND hwnd, int bar, RECT* out) {
  RECT cr;
  if (!GetClientRect(hwnd, &cr)) return false;
  POINT o{0, 0};
  ClientToScreen(hwnd, &o);
  const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  const int th = GetSystemMetrics(bar == SB_VERT ? SM_CXVSCROLL : SM_CYHSCROLL);
  if (bar == SB_VERT) {
    if (!(style & WS_VSCROLL)) return false;
    *out = RECT{o.x + cr.right, o.y, o.x + cr.right + th, o.y + cr.bottom};
  } else {
    if (!(style & WS_HSCROLL)) return false;
    *out = RECT{o.x, o.y + cr.bottom, o.x + cr.right, o.y + cr.bottom + th};
  }
  return true;
}

// DefWindowProcA hands over a press on a window's bar (screen point): the
// press acts at once; the drag, the release and the repeats follow through
// the filter below while the window holds the capture.
bool press(HWND hwnd, UINT, LRESULT hit, POINT p) {
  if (!hwnd || (hit != HTVSCROLL && hit != HTHSCROLL)) return false;
  if (!IsWindowEnabled(hwnd)) return true;
  const int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
  RECT area;
  if (!bar_area(hwnd, bar, &area)) return false;
  const int along = bar == SB_VERT ? p.y - area.top : p.x - area.left;
  const int length = bar == SB_VERT ? area.bottom - area.top : area.right - area.left;
  const int thickness = bar == SB_VERT ? area.right - area.left : area.bottom - area.top;
  ScrollModel model;
  ScrollTrack track;
  {
    std::lock_guard<std::mutex> g(g_bars_mutex);
    WindowBars& b = bars_of(hwnd);
    model = b.bar[bar];
    track = b.track;
  }
  const ScrollGeometry geo = scroll_geometry(model, length, thickness);
  // Taken before the first message, so that moves and the release reach this window even when the
  // pointer has left the bar.
  SetCapture(hwnd);
  scroll_press(model, track, geo, along, hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, 0);
  {
    std::lock_guard<std::mutex> g(g_bars_mutex);
    WindowBars& b = bars_of(hwnd);
    // Writes back only the drag state. The target has probably set a new position in answer to the
    // message, and storing the whole copy would undo it.
    b.bar[bar].tracking = model.tracking;
    b.bar[bar].track = model.track;
    b.track = track;
    b.tracking_bar = track.active ? bar : -1;
  }
  // A press on a dead part of the bar has nothing to follow. Arrows and track wait out the longer
  // first delay before repeating; the thumb needs no timer.
  if (!track.active) ReleaseCapture();
  else if (track.part != ScrollPart::thumb) SetTimer(hwnd, kScrollRepeatTimer, kScrollRepeatDelay, nullptr);
  invalidate_nonclient(hwnd);
  return true;
}

// Continues the press begun above. It takes moves, button releases and repeat ticks for a window
// whose bar is pressed, and returns false for everything else.
bool filter(MSG& msg) {
  if (!msg.hwnd) return false;
  const bool tick = msg.message == WM_TIMER && msg.wParam == kScrollRepeatTimer;
  if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP && !tick) return false;
  int bar = -1;
  ScrollModel model;
  ScrollTrack track;
  {
    std::lock_guard<std::mutex> g(g_bars_mutex);
    auto it = g_bars.find(msg.hwnd);
    if (it == g_bars.end() || it->second.tracking_bar < 0) return false;
    bar = it->second.tracking_bar;
    model = it->second.bar[bar];
    track = it->second.track;
  }
  RECT area;
  if (!bar_area(msg.hwnd, bar, &area)) return false;
  // A timer message carries no pointer position, so a tick makes no use of this point;
  // scroll_repeat relies on the last one noted.
  POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  ClientToScreen(msg.hwnd, &p);
  const int along = bar == SB_VERT ? p.y - area.top : p.x - area.left;
  const UINT smsg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
  // Recomputed for every message, because the target may have changed position or range since the
  // last one.
  const ScrollGeometry geo =
      scroll_geometry(model, bar == SB_VERT ? area.bottom - area.top : area.right - area.left,
                      bar == SB_VERT ? area.right - area.left : area.bottom - area.top);
  if (tick) {
    if (scroll_repeat(model, track, geo, msg.hwnd, smsg, 0))
      SetTimer(msg.hwnd, kScrollRepeatTimer, kScrollRepeatRate, nullptr);
    else
      KillTimer(msg.hwnd, kScrollRepeatTimer);
  } else if (msg.message == WM_MOUSEMOVE) {
    scroll_drag(model, track, geo, along, msg.hwnd, smsg, 0);
  } else {
    KillTimer(msg.hwnd, kScrollRepeatTimer);
    {
      std::lock_guard<std::mutex> g(g_bars_mutex);
      // Ended before the final messages go out, so if the target's handler runs a message loop of
      // its own, this filter no longer claims the window's mouse messages.
      bars_of(msg.hwnd).tracking_bar = -1;
    }
    scroll_release(model, track, msg.hwnd, smsg, 0);
    // The handler may already have given the capture to another window, which must keep it.
    if (GetCapture() == msg.hwnd) ReleaseCapture();
  }
  {
    std::lock_guard<std::mutex> g(g_bars_mutex);
    // Searched, not created: the target may have destroyed the window while handling the message,
    // and its entry must not come back.
    auto it = g_bars.find(msg.hwnd);
    if (it != g_bars.end()) {
      it->second.bar[bar].tracking = model.tracking;
      it->second.bar[bar].track = model.track;
      it->second.track = track;
    }
  }
  invalidate_nonclient(msg.hwnd);
  return true;
}

bool is_scrollbar_control(HWND hwnd) {
  char name[32] = {};
  GetClassNameA(hwnd, name, int(sizeof name));
  return strcasecmp(name, "ScrollBar") == 0;
}

// Shows or hides a window bar by its style bit; true when the frame changed.
bool set_bar_shown(HWND hwnd, int bar, bool show) {
  const DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
  const DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  if (bool(style & bit) == show) return false;
  SetWindowLongA(hwnd, GWL_STYLE, LONG_PTR(show ? (style | bit) : (style & ~bit)));
  update_frame(hwnd);
  return true;
}

}  // namespace

// Connects the bars to window destruction, the message stream, frame painting and presses. These
// hooks are the only way in for forget, filter and press.
void install_window_scroll_bars() {
  add_destroy_listener(forget);
  add_message_filter(filter);
  add_nonclient_painter(platform::paint_window_scroll_bars);
  set_scroll_bar_press_handler(press);
}

}  // namespace platform::ctl

namespace platform {

void paint_window_scroll_bars(HWND hwnd, Surface& target, const RECT& inner) {
  DWORD style = 0;
  int edge = 0, menu = 0, vs = 0, hs = 0;
  RECT cr{};
  {
    // What the painting needs is copied under the window lock, which is released before the bars'
    // mutex is taken, so the two are not held together.
    wm::Lock lk(wm::mutex());
    wm::Window* w = wm::find(hwnd);
    if (!w) return;
    style = w->style;
    edge = w->frame.edge;
    menu = w->frame.menu;
    vs = w->frame.vscroll;
    hs = w->frame.hscroll;
    cr = wm::client_rect(*w);
  }
  if (!vs && !hs) return;
  ctl::ScrollModel bars[2];
  {
    std::lock_guard<std::mutex> g(ctl::g_bars_mutex);
    auto it = ctl::g_bars.find(hwnd);
    if (it != ctl::g_bars.end()) bars[0] = it->second.bar[0], bars[1] = it->second.bar[1];
  }
  // The client area begins inside the edge and below the menu, and the bars are laid against its
  // right and bottom sides.
  const int cl = inner.left + edge, ct = inner.top + menu + edge;
  ctl::SurfaceFill f{&target, RECT{0, 0, target.width, target.height}};
  const bool enabled = !(style & WS_DISABLED);
  if (vs)
    ctl::paint_scroll_bar(bars[SB_VERT], RECT{cl + cr.right, ct, cl + cr.right + vs, ct + cr.bottom}, true, enabled,
                          ctl::fill_surface, &f);
  if (hs)
    ctl::paint_scroll_bar(bars[SB_HORZ], RECT{cl, ct + cr.bottom, cl + cr.right, ct + cr.bottom + hs}, false,
                          enabled, ctl::fill_surface, &f);
  // With both bars shown, the square where they would meet belongs to neither and gets the plain
  // face colour.
  if (vs && hs)
    ctl::fill_surface(&f, RECT{cl + cr.right, ct + cr.bottom, cl + cr.right + vs, ct + cr.bottom + hs},
                      GetSysColor(COLOR_3DFACE));
}

}  // namespace platform

using namespace platform::ctl;

// Returns the position after clamping, which can differ from the one asked for. For SB_CTL the
// control itself answers.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  if (!info || !IsWindow(hwnd)) return 0;
  if (bar == SB_CTL) return int(SendMessageA(hwnd, SBM_SETSCROLLINFO, WPARAM(redraw), reinterpret_cast<LPARAM>(info)));
  if (bar != SB_HORZ && bar != SB_VERT) return 0;
  int pos = 0;
  bool can = false;
  {
    std::lock_guard<std::mutex> g(g_bars_mutex);
    ScrollModel& m = bars_of(hwnd).bar[bar];
    pos = apply_scroll_info(m, *info);
    can = scrollable(m);
    // A new range or page decides the disabled state afresh, replacing what EnableScrollBar
    // stored. Setting just the position leaves it alone.
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) m.disabled = can ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
  }
  bool frame_changed = false;
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
    // A bar appears when there is something to scroll and goes away when
    // there is not, unless it is to stay shown disabled.
    if (can) frame_changed = set_bar_shown(hwnd, bar, true);
    else if (!(info->fMask & SIF_DISABLENOSCROLL)) frame_changed = set_bar_shown(hwnd, bar, false);
  }
  // When the bar was shown or hidden, set_bar_shown has already updated the frame.
  if (redraw && !frame_changed) platform::invalidate_nonclient(hwnd);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  if (!info || !IsWindow(hwnd)) return FALSE;
  if (bar == SB_CTL) return BOOL(SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  if (bar != SB_HORZ && bar != SB_VERT) return FALSE;
  std::lock_guard<std::mutex> g(g_bars_mutex);
  // A window whose bars were never set answers with the default model.
  read_scroll_info(bars_of(hwnd).bar[bar], info);
  return TRUE;
}

// Returns the previous position. 0 is also the answer on failure, so the two cannot be told apart.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO old;
  old.fMask = SIF_POS;
  if (!GetScrollInfo(hwnd, bar, &old)) return 0;
  SCROLLINFO si;
  si.fMask = SIF_POS;
  si.nPos = pos;
  SetScrollInfo(hwnd, bar, &si, redraw);
  return old.nPos;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO si;
  si.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &si) ? si.nPos : 0;
}

// Goes through SetScrollInfo, so the page is kept, the position is clamped to the new range, and
// the bar may appear or vanish as a result.
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
  if (!IsWindow(hwnd)) return FALSE;
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  si.nMin = min;
  si.nMax = max;
  SetScrollInfo(hwnd, bar, &si, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  if (!GetScrollInfo(hwnd, bar, &si)) return FALSE;
  // Either pointer may be null when the caller wants just one end.
  if (min) *min = si.nMin;
  if (max) *max = si.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd)) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  // Changes only the style bit. Range, page and position stay, but a later SetScrollInfo with a
  // range or page can show or hide the bar again.
  if (bar == SB_HORZ || bar == SB_BOTH) set_bar_shown(hwnd, SB_HORZ, show != 0);
  if (bar == SB_VERT || bar == SB_BOTH) set_bar_shown(hwnd, SB_VERT, show != 0);
  return bar >= SB_HORZ && bar <= SB_BOTH;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  if (!IsWindow(hwnd)) return FALSE;
  if (bar == UINT(SB_CTL)) {
    // Only a control of the scroll bar class is sent the message; any other window gives FALSE.
    if (!is_scrollbar_control(hwnd)) return FALSE;
    return BOOL(SendMessageA(hwnd, SBM_ENABLE_ARROWS, arrows, 0));
  }
  {
    std::lock_guard<std::mutex> g(g_bars_mutex);
    WindowBars& b = bars_of(hwnd);
    // The ESB_ bits are stored as they come. Each greys its own arrow and stops its messages, and
    // ESB_DISABLE_BOTH also removes the thumb, through scroll_geometry.
    if (bar == UINT(SB_HORZ) || bar == UINT(SB_BOTH)) b.bar[SB_HORZ].disabled = arrows;
    if (bar == UINT(SB_VERT) || bar == UINT(SB_BOTH)) b.bar[SB_VERT].disabled = arrows;
  }
  platform::invalidate_nonclient(hwnd);
  return TRUE;
}
