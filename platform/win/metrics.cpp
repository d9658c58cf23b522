// System metrics, monitors, the work area, beeps and Sleep.
//
// The frame metrics are ours and fixed (caption 23, border 1, scroll bars
// 17, at 96 dpi), so that window sizes computed by the program come out as
// its design says; the monitors are those of the back end (one 1920 x 1080
// monitor with a 40-pixel task bar on the headless one) unless a test sets
// others.

#include <algorithm>  // min, max
#include <chrono>     // Sleep
#include <cstdio>     // snprintf
#include <thread>     // Sleep

#include "platform/win/win_p.h"

namespace platform::wm {

// Answers questions about screen metrics, monitors and system parameters from two sources: the
// monitor list returned by monitors() and the Metrics values in the shared state. A caller gets
// its own copy of the list, so a lookup works on one consistent snapshot. Monitor handles are
// built from positions in that list and checked against a newer copy when they come back. The
// helpers that call front() or fall back to index 0 need at least one entry, hence the substitute
// list when the back end reports none.
std::vector<display::MonitorDesc> monitors() {
  std::vector<display::MonitorDesc> m = display::backend().monitors();
  if (m.empty()) m = display::default_headless_monitors();
  return m;
}

namespace {

// Gives back a reference into the caller's vector, so that vector must outlive it. When no entry
// is flagged primary the first one stands in; an empty list is not allowed.
const display::MonitorDesc& primary_of(const std::vector<display::MonitorDesc>& mons) {
  for (const display::MonitorDesc& m : mons)
    if (m.primary) return m;
  return mons.front();
}

// Smallest rectangle around all monitors. One at 0..1920 and another to its left at -1280..0 give
// left -1280 and right 1920, a width of 3200; gaps between monitors count as part of it.
RECT virtual_screen(const std::vector<display::MonitorDesc>& mons) {
  RECT r = mons.front().bounds;
  for (const display::MonitorDesc& m : mons) {
    r.left = std::min(r.left, m.bounds.left);
    r.top = std::min(r.top, m.bounds.top);
    r.right = std::max(r.right, m.bounds.right);
    r.bottom = std::max(r.bottom, m.bounds.bottom);
  }
  return r;
}

}  // namespace

int metric(int index) {
  const std::vector<display::MonitorDesc> mons = monitors();
  const display::MonitorDesc& p = primary_of(mons);
  Metrics m;
  {
    Lock lk(mutex());
    m = st().metrics;
  }
  const int work_w = p.work.right - p.work.left, work_h = p.work.bottom - p.work.top;
  const RECT vs = virtual_screen(mons);
  switch (index) {
    case SM_CXSCREEN: return p.bounds.right - p.bounds.left;
    case SM_CYSCREEN: return p.bounds.bottom - p.bounds.top;
    // A negative override means none is set, so 0 is a usable override; otherwise the primary
    // monitor's work area decides.
    case SM_CXFULLSCREEN: return m.cx_fullscreen >= 0 ? m.cx_fullscreen : work_w;
    case SM_CYFULLSCREEN: return m.cy_fullscreen >= 0 ? m.cy_fullscreen : work_h;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB: return m.scroll;
    case SM_CYCAPTION: case SM_CYSMCAPTION: return m.caption;
    case SM_CXSIZE: case SM_CYSIZE: case SM_CXSMSIZE: case SM_CYSMSIZE: return m.caption - 2;
    case SM_CXBORDER: case SM_CYBORDER: return m.border;
    // Dialog and sizing frames are the same one-pixel border here.
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: case SM_CXFRAME: case SM_CYFRAME: return m.border;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYMENU: case SM_CXMENUSIZE: case SM_CYMENUSIZE: return 20;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return m.caption + 2 * m.border;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return m.caption + 2 * m.border;
    // Measured on the virtual screen, so a window can span several monitors. The maximized size
    // below follows the primary work area instead: 1920 x 1040 with border 1 gives 1922 x 1042.
    case SM_CXMAXTRACK: return (vs.right - vs.left) + 2 * m.border;
    case SM_CYMAXTRACK: return (vs.bottom - vs.top) + 2 * m.border;
    case SM_CXMAXIMIZED: return work_w + 2 * m.border;
    case SM_CYMAXIMIZED: return work_h + 2 * m.border;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 28;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    case SM_CXFOCUSBORDER: case SM_CYFOCUSBORDER: return 1;
    case SM_CMONITORS: return int(mons.size());
    case SM_XVIRTUALSCREEN: return vs.left;
    case SM_YVIRTUALSCREEN: return vs.top;
    case SM_CXVIRTUALSCREEN: return vs.right - vs.left;
    case SM_CYVIRTUALSCREEN: return vs.bottom - vs.top;
    case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: case SM_SAMEDISPLAYFORMAT: return 1;
    case SM_CMOUSEBUTTONS: return 5;
    default: return 0;
  }
}

}  // namespace platform::wm

using namespace platform;
using namespace platform::wm;

int GetSystemMetrics(int index) {
  ensure_started();
  return metric(index);
}

namespace {

// A handle is a number, base plus list index, and points at nothing. The base is not zero, so
// index 0 stays distinct from the null handle.
const std::uintptr_t kMonitorBase = 0x4D000;

HMONITOR monitor_handle(std::size_t i) { return reinterpret_cast<HMONITOR>(kMonitorBase + i); }

// Reverses monitor_handle and writes `i` on success alone. With two monitors 0x4D000 and 0x4D001
// pass and 0x4D002 fails. The range test comes first because the unsigned subtraction would wrap
// for smaller values.
bool monitor_index(HMONITOR h, std::size_t count, std::size_t& i) {
  const std::uintptr_t v = reinterpret_cast<std::uintptr_t>(h);
  if (v < kMonitorBase || v >= kMonitorBase + count) return false;
  i = v - kMonitorBase;
  return true;
}

// Squared distance, enough for comparing and free of a square root. The right and bottom edges lie
// outside the rectangle, hence the + 1: for 0..1920, x = 1919 is at 0, x = 1920 at 1 and x = -1 at
// 1.
long distance2(const RECT& r, POINT p) {
  const long dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
  const long dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
  return dx * dx + dy * dy;
}

// Per axis, ranges that overlap are 0 apart and ranges that just touch are 1 apart: right 10
// against left 10 gives 1, against left 15 gives 6.
long rect_distance2(const RECT& a, const RECT& b) {
  const long dx = a.right <= b.left ? b.left - a.right + 1 : (b.right <= a.left ? a.left - b.right + 1 : 0);
  const long dy = a.bottom <= b.top ? b.top - a.bottom + 1 : (b.bottom <= a.top ? a.top - b.bottom + 1 : 0);
  return dx * dx + dy * dy;
}

// Chooses a monitor when none was hit. `what` travels untyped to `dist`, which knows the real
// type, so points and rectangles share this code. Flags other than the null and nearest ones mean
// the primary monitor.
HMONITOR fallback(const std::vector<display::MonitorDesc>& mons, DWORD flags, long (*dist)(const RECT&, const void*),
                  const void* what) {
  if (flags == MONITOR_DEFAULTTONULL) return nullptr;
  std::size_t best = 0;
  if (flags == MONITOR_DEFAULTTONEAREST) {
    long best_d = -1;
    for (std::size_t i = 0; i < mons.size(); ++i) {
      const long d = dist(mons[i].bounds, what);
      if (best_d < 0 || d < best_d) {
        best_d = d;
        best = i;
      }
    }
  } else {
    for (std::size_t i = 0; i < mons.size(); ++i)
      if (mons[i].primary) best = i;
  }
  return monitor_handle(best);
}

// Picks the monitor with the largest overlap. A rectangle 100 high spanning x 1800..2200 covers
// 12000 pixels of a monitor at 0..1920 and 28000 of one at 1920..3840, so the second wins. On a
// tie the lower index stays.
HMONITOR from_rect(const RECT& r, DWORD flags) {
  const std::vector<display::MonitorDesc> mons = monitors();
  long best_area = 0;
  std::size_t best = 0;
  for (std::size_t i = 0; i < mons.size(); ++i) {
    const RECT& b = mons[i].bounds;
    const long w = std::min(r.right, b.right) - std::max(r.left, b.left);
    const long h = std::min(r.bottom, b.bottom) - std::max(r.top, b.top);
    // Both sides must be positive: two negative ones would multiply to a positive area.
    if (w > 0 && h > 0 && w * h > best_area) {
      best_area = w * h;
      best = i;
    }
  }
  if (best_area > 0) return monitor_handle(best);
  return fallback(mons, flags,
                  [](const RECT& b, const void* p) { return rect_distance2(*static_cast<const RECT*>(p), b); }, &r);
}

}  // namespace

HMONITOR MonitorFromPoint(POINT pt, DWORD flags) {
  ensure_started();
  const std::vector<display::MonitorDesc> mons = monitors();
  for (std::size_t i = 0; i < mons.size(); ++i) {
    const RECT& b = mons[i].bounds;
    // Half-open test: x = 1920 belongs to the monitor starting there, not to the one ending there.
    if (pt.x >= b.left && pt.x < b.right && pt.y >= b.top && pt.y < b.bottom) return monitor_handle(i);
  }
  return fallback(mons, flags, [](const RECT& b, const void* p) { return distance2(b, *static_cast<const POINT*>(p)); },
                  &pt);
}

HMONITOR MonitorFromRect(const RECT* r, DWORD flags) {
  ensure_started();
  if (!r) return nullptr;
  // An empty rectangle counts as its corner point.
  if (r->right <= r->left || r->bottom <= r->top) return MonitorFromPoint(POINT{r->left, r->top}, flags);
  return from_rect(*r, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  ensure_started();
  RECT r;
  {
    Lock lk(mutex());
    Window* w = find(hwnd);
    if (!w) {
      if (flags == MONITOR_DEFAULTTONULL) return nullptr;
      lk.unlock();
      return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    }
    // A minimized window is located by its normal_rect, not by where it is now.
    r = w->minimized() ? w->normal_rect : window_rect_screen(*w);
  }
  if (r.right <= r.left || r.bottom <= r.top) return MonitorFromPoint(POINT{r.left, r.top}, flags);
  return from_rect(r, flags);
}

BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info) {
  ensure_started();
  if (!info || info->cbSize < sizeof(MONITORINFO)) return FALSE;
  const std::vector<display::MonitorDesc> mons = monitors();
  std::size_t i = 0;
  if (!monitor_index(monitor, mons.size(), i)) return FALSE;
  info->rcMonitor = mons[i].bounds;
  info->rcWork = mons[i].work;
  info->dwFlags = mons[i].primary ? MONITORINFOF_PRIMARY : 0;
  // cbSize, set by the caller, tells which structure was passed; the device name is written just
  // when there is room for it. Names count from 1, so index 0 gives DISPLAY1.
  if (info->cbSize >= sizeof(MONITORINFOEXA)) {
    auto* ex = reinterpret_cast<MONITORINFOEXA*>(info);
    std::snprintf(ex->szDevice, sizeof(ex->szDevice), "\\\\.\\DISPLAY%zu", i + 1);
  }
  return TRUE;
}

BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data) {
  ensure_started();
  if (!proc) return FALSE;
  const std::vector<display::MonitorDesc> mons = monitors();
  for (std::size_t i = 0; i < mons.size(); ++i) {
    RECT r = mons[i].bounds;
    if (clip) {
      // A clip of 1900..2000 hands the callback 1900..1920 on a monitor at 0..1920 and 1920..2000
      // on its right neighbour; monitors the clip misses are skipped. `dc` is passed on and does
      // not limit the area.
      r = RECT{std::max(r.left, clip->left), std::max(r.top, clip->top), std::min(r.right, clip->right),
               std::min(r.bottom, clip->bottom)};
      if (r.left >= r.right || r.top >= r.bottom) continue;
    }
    if (!proc(monitor_handle(i), dc, &r, data)) return FALSE;
  }
  return TRUE;
}

BOOL SystemParametersInfoA(UINT action, UINT, void* pv, UINT) {
  ensure_started();
  switch (action) {
    case SPI_GETWORKAREA: {
      if (!pv) return FALSE;
      const std::vector<display::MonitorDesc> mons = monitors();
      *static_cast<RECT*>(pv) = primary_of(mons).work;
      return TRUE;
    }
    case SPI_SETWORKAREA: {
      if (!pv) return FALSE;
      // Works on a copy, so nothing changes until the whole list is installed as the override.
      std::vector<display::MonitorDesc> mons = monitors();
      for (display::MonitorDesc& m : mons)
        if (m.primary) m.work = *static_cast<const RECT*>(pv);
      display::set_monitor_override(mons);
      return TRUE;
    }
    case SPI_GETWHEELSCROLLLINES:
    case SPI_GETWHEELSCROLLCHARS:
      if (!pv) return FALSE;
      *static_cast<UINT*>(pv) = 3;
      return TRUE;
    case SPI_GETBEEP:
    case SPI_GETDRAGFULLWINDOWS:
      if (!pv) return FALSE;
      *static_cast<BOOL*>(pv) = TRUE;
      return TRUE;
    case SPI_GETBORDER:
      if (!pv) return FALSE;
      *static_cast<int*>(pv) = metric(SM_CXBORDER);
      return TRUE;
    case SPI_GETKEYBOARDDELAY:
      if (!pv) return FALSE;
      *static_cast<int*>(pv) = 1;
      return TRUE;
    case SPI_GETKEYBOARDSPEED:
      if (!pv) return FALSE;
      *static_cast<DWORD*>(pv) = 31;
      return TRUE;
    default: return FALSE;
  }
}

BOOL MessageBeep(UINT type) {
  Lock lk(mutex());
  st().beeps.push_back(type);
  return TRUE;
}

void Sleep(DWORD ms) {
  if (manager_started() && display::is_headless()) {
    // Virtual time: the clock jumps, the thread only yields, so that tests
    // and batch runs do not wait for real.
    display::advance_virtual_ticks(ms);
    // Sleep(5000) moves the clock by 5000 ms but asks for just 0.2 ms of real time, which still
    // lets other threads run.
    if (ms == 0) std::this_thread::yield();
    else std::this_thread::sleep_for(std::chrono::microseconds(200));
    return;
  }
  // INFINITE is capped at 2147483647 ms, nearly 25 days.
  if (ms == 0) std::this_thread::yield();
  else std::this_thread::sleep_for(std::chrono::milliseconds(ms == INFINITE ? 0x7FFFFFFF : ms));
}
