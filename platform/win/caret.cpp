// The caret of each thread: an inverted rectangle (or bitmap) on its owner's
// client surface. Drawing is an XOR, so drawing twice restores the pixels;
// every state change first takes the caret off the surface and puts it back
// afterwards when it should be seen.

#include "platform/win/caret.h"

#include "platform/gdi/gdi.h"
#include "platform/win/hooks.h"

namespace {

constexpr UINT kDefaultBlink = 530;

struct Caret {
  HWND owner = nullptr;
  HBITMAP bitmap = nullptr;  // not owned: the program keeps it
  int width = 1;
  int height = 16;
  POINT pos{0, 0};
  int hide_count = 1;
  bool drawn = false;    // the inverted pixels are on the surface
  bool blink_on = true;  // phase of the blink
  bool painting = false;
  UINT_PTR timer = 0;
};

thread_local Caret t_caret;
UINT g_blink = kDefaultBlink;
bool g_listener_installed = false;

void invert(Caret& c) {
  if (!IsWindow(c.owner)) return;
  HDC dc = GetDC(c.owner);
  if (!dc) return;
  if (c.bitmap) {
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, c.bitmap);
    BitBlt(dc, c.pos.x, c.pos.y, c.width, c.height, mem, 0, 0, SRCINVERT);
    SelectObject(mem, old);
    DeleteDC(mem);
  } else {
    PatBlt(dc, c.pos.x, c.pos.y, c.width, c.height, DSTINVERT);
  }
  ReleaseDC(c.owner, dc);
}

bool should_show(const Caret& c) { return c.owner && c.hide_count <= 0 && c.blink_on && !c.painting; }

void undraw(Caret& c) {
  if (c.drawn) {
    invert(c);
    c.drawn = false;
  }
}

void redraw(Caret& c) {
  if (!c.drawn && should_show(c)) {
    invert(c);
    c.drawn = true;
  }
}

void on_blink(HWND, UINT, UINT_PTR, DWORD) {
  Caret& c = t_caret;
  if (!c.owner) return;
  if (!IsWindow(c.owner)) {
    DestroyCaret();
    return;
  }
  undraw(c);
  c.blink_on = !c.blink_on;
  redraw(c);
}

void restart_timer(Caret& c) {
  if (c.timer) KillTimer(nullptr, c.timer);
  c.timer = g_blink ? SetTimer(nullptr, 0, g_blink, on_blink) : 0;
}

void on_paint(HWND hwnd, bool begin) {
  Caret& c = t_caret;
  if (c.owner != hwnd) return;
  if (begin) {
    undraw(c);
    c.painting = true;
  } else {
    c.painting = false;
    redraw(c);
  }
}

void on_destroy(HWND hwnd) {
  Caret& c = t_caret;
  if (c.owner == hwnd) {
    c.drawn = false;  // the pixels go with the window
    DestroyCaret();
  }
}

bool owns(const Caret& c, HWND hwnd) { return c.owner && (hwnd == nullptr || hwnd == c.owner); }

}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  if (!IsWindow(hwnd)) return FALSE;
  if (!g_listener_installed) {
    g_listener_installed = true;
    platform::set_paint_listener(on_paint);
    platform::add_destroy_listener(on_destroy);
  }
  DestroyCaret();
  Caret& c = t_caret;
  c = Caret{};
  c.owner = hwnd;
  // A bitmap handle of 1 means a grey caret elsewhere; we draw it plain.
  if (bitmap && reinterpret_cast<std::uintptr_t>(bitmap) > 1) {
    BITMAP bm{};
    if (GetObjectA(bitmap, sizeof bm, &bm) && bm.bmWidth > 0 && bm.bmHeight > 0) {
      c.bitmap = bitmap;
      width = bm.bmWidth;
      height = bm.bmHeight;
    }
  }
  c.width = width > 0 ? width : 1;
  c.height = height > 0 ? height : 16;
  restart_timer(c);
  return TRUE;
}

BOOL DestroyCaret() {
  Caret& c = t_caret;
  if (!c.owner) return FALSE;
  undraw(c);
  if (c.timer) KillTimer(nullptr, c.timer);
  c = Caret{};
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  Caret& c = t_caret;
  if (!owns(c, hwnd)) return FALSE;
  if (c.hide_count > 0) --c.hide_count;
  if (c.hide_count == 0) {
    c.blink_on = true;  // a caret that appears is seen at once
    restart_timer(c);
    redraw(c);
  }
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  Caret& c = t_caret;
  if (!owns(c, hwnd)) return FALSE;
  undraw(c);
  ++c.hide_count;
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  Caret& c = t_caret;
  if (!c.owner) return FALSE;
  if (c.pos.x == x && c.pos.y == y) return TRUE;
  undraw(c);
  c.pos = POINT{x, y};
  c.blink_on = true;
  restart_timer(c);
  redraw(c);
  return TRUE;
}

BOOL GetCaretPos(POINT* pt) {
  if (!pt) return FALSE;
  const Caret& c = t_caret;
  if (!c.owner) return FALSE;
  *pt = c.pos;
  return TRUE;
}

UINT GetCaretBlinkTime() { return g_blink; }

BOOL SetCaretBlinkTime(UINT ms) {
  g_blink = ms;
  if (t_caret.owner) restart_timer(t_caret);
  return TRUE;
}

namespace platform {

CaretInfo caret_info() {
  const Caret& c = t_caret;
  CaretInfo info;
  info.owner = c.owner;
  info.rect = RECT{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height};
  info.hide_count = c.owner ? c.hide_count : 0;
  info.drawn = c.drawn;
  return info;
}

}  // namespace platform
