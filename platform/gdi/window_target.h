#pragma once
// How window DCs find their pixels. The window manager owns one 32-bit
// surface per window (its client area, kept between paints) and tells GDI
// how to find it; GetDC(hwnd)/GetWindowDC(hwnd) resolve the surface through
// the resolver at every drawing call, so a resized or destroyed window never
// leaves a DC pointing at freed pixels (drawing on a destroyed window's DC
// does nothing). Drawing marks Surface::dirty; the window manager presents.
//
// Locking: GDI takes a DC's lock, then its surface's lock. Code that holds
// a Surface::lock (presenting, resizing) must not call GDI meanwhile.

#include "platform/base/types.h"

namespace platform {

struct Surface;

// Window -> its client surface, or nullptr when the window has none (yet).
using WindowSurfaceResolver = Surface* (*)(HWND);
void set_window_surface_resolver(WindowSurfaceResolver resolver);
Surface* resolve_window_surface(HWND hwnd);

// The screen behind GetDC(0) and the metrics every display DC reports
// (HORZRES, VERTRES, LOGPIXELSX/Y). Default 1920 x 1080 at 96 dpi.
void set_screen_metrics(int width, int height, int dpi);

// Limits drawing through dc to a device rectangle of its surface, on top of
// whatever clip the program selects (SelectClipRgn(dc, 0) does not lift it):
// BeginPaint gives its DC the paint rectangle this way. nullptr lifts it.
void set_dc_visible_rect(HDC dc, const RECT* visible);

}  // namespace platform
