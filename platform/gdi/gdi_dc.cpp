// Device contexts: creation and release, the window and screen targets,
// attributes, SaveDC/RestoreDC, object selection, mapping modes and the
// logical <-> device transform, device capabilities, and the span writer
// (DrawScope) through which every pixel of plain GDI goes.
//
// Index
//   1. screen and window targets
//   2. DC creation, release, selection, save/restore
//   3. attributes
//   4. mapping and transform
//   5. device capabilities
//   6. DrawScope: clipping, raster operations, dirty marking

#include <algorithm>  // std::min, std::max
#include <atomic>     // resolver pointer
#include <cmath>      // std::lround
#include <cstdlib>    // std::llabs
#include <cstring>    // std::memcpy: 24-bit row fills
#include <limits>     // clamping
#include <utility>    // std::exchange

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/window_target.h"

namespace platform {

// Defined with the regions: clip selection helpers used by SelectObject.
int select_clip_region(DcState& dc, const RegionData* rgn, int mode);

// ---- 1. screen and window targets --------------------------------------------------

namespace {

// Atomic because it can be installed on one thread while others are drawing. Until it is set,
// window DCs have no surface to draw on.
std::atomic<WindowSurfaceResolver> g_resolver{nullptr};

// The mutex guards both the metrics and the surface. The surface is made on first use from the
// metrics of that moment, so the two have to be changed together.
struct Screen {
  std::mutex m;
  DeviceMetrics metrics;
  std::unique_ptr<Surface> surface;
};

// Allocated once and never deleted, so the screen stays usable for code that still runs while
// static objects are being destroyed.
Screen& screen() {
  static Screen* s = new Screen;
  return *s;
}

// The pointer outlives the lock taken here. That holds because the surface is created once and
// later only resized in place, never replaced.
Surface* screen_surface() {
  Screen& s = screen();
  std::lock_guard<std::mutex> lk(s.m);
  if (!s.surface) s.surface = std::make_unique<Surface>(s.metrics.width, s.metrics.height, 32, 0xFFFFFF);
  return s.surface.get();
}

// A zero divisor yields 0, so a mapping with a zero extent collapses to its origin instead of
// trapping.
std::int64_t round_div(std::int64_t n, std::int64_t d) {
  if (d == 0) return 0;
  // The sign moves to the numerator, so the rounding below has to deal with a positive divisor
  // only.
  if (d < 0) n = -n, d = -d;
  // Halves away from zero, in 64 bits: callers multiply 32-bit values.
  const std::int64_t q = (2 * (n < 0 ? -n : n) + d) / (2 * d);
  // For 7 / 2 the quotient is (14 + 2) / 4 = 4, and -7 / 2 gives -4, so mirrored coordinates round
  // symmetrically around zero.
  return n < 0 ? -q : q;
}

// Device coordinates are kept within +-2^29 so that rasterisers can take
// differences and add margins without overflow; no surface comes near.
LONG clamp32(std::int64_t v) { return LONG(std::clamp<std::int64_t>(v, -(std::int64_t(1) << 29), std::int64_t(1) << 29)); }
// Logical coordinates and extents keep the full 32-bit range.
LONG clamp_full(std::int64_t v) {
  return LONG(std::clamp<std::int64_t>(v, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

}  // namespace

void set_window_surface_resolver(WindowSurfaceResolver resolver) { g_resolver.store(resolver); }

Surface* resolve_window_surface(HWND hwnd) {
  // Loaded once into a local, so the pointer that is tested is also the one that is called, even
  // if another thread installs a new resolver in between.
  auto r = g_resolver.load();
  return r && hwnd ? r(hwnd) : nullptr;
}

// Values below 1 are raised to 1. DCs that already exist keep the metrics copied when they were
// created, so a change of resolution shows only in new ones.
void set_screen_metrics(int width, int height, int dpi) {
  Screen& s = screen();
  std::lock_guard<std::mutex> lk(s.m);
  s.metrics.width = std::max(width, 1);
  s.metrics.height = std::max(height, 1);
  s.metrics.logpixels_x = s.metrics.logpixels_y = std::max(dpi, 1);
  // Resized in place rather than recreated, because screen_surface() has handed out raw pointers
  // to this object.
  if (s.surface) s.surface->resize(s.metrics.width, s.metrics.height);
}

DeviceMetrics screen_metrics() {
  Screen& s = screen();
  std::lock_guard<std::mutex> lk(s.m);
  return s.metrics;
}

// The rectangle is in device pixels of the DC's surface. DrawScope intersects it with the surface
// bounds and the clip region; passing null lifts the restriction.
void set_dc_visible_rect(HDC h, const RECT* visible) {
  auto dc = lookup_dc(h);
  if (!dc) return;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  if (visible)
    dc->visible = *visible;
  else
    dc->visible.reset();
}

// The target is worked out anew on each call, so a window DC follows whatever surface the resolver
// returns at that moment. The result can be null, and callers have to handle that as nothing to
// draw on.
Surface* DcState::target() {
  switch (kind) {
    case DcKind::Screen: return fixed_surface ? fixed_surface : screen_surface();
    case DcKind::Window: return resolve_window_surface(hwnd);
    case DcKind::Memory: return bitmap ? bitmap->surface.get() : nullptr;
    case DcKind::Surface: return fixed_surface;
  }
  return nullptr;
}

// ---- 2. DC creation, release, selection, save/restore ---------------------------------

namespace {

// Builds a DC with default objects but does not register it. Callers fill in the window, bitmap,
// surface or metrics first and call register_dc() last, so no other thread can find a half-built
// DC through its handle.
std::shared_ptr<DcState> new_dc(DcKind kind) {
  auto dc = std::make_shared<DcState>();
  dc->kind = kind;
  dc->metrics = screen_metrics();
  dc->pen = std::static_pointer_cast<GdiPen>(stock_object(BLACK_PEN));
  dc->brush = std::static_pointer_cast<GdiBrush>(stock_object(WHITE_BRUSH));
  dc->font = std::static_pointer_cast<GdiFont>(stock_object(SYSTEM_FONT));
  dc->palette = std::static_pointer_cast<GdiPalette>(stock_object(DEFAULT_PALETTE));
  return dc;
}

// Runs f on the DC behind h under its lock; `fail` when h is not a DC.
template <class R, class F>
R with_dc(HDC h, R fail, F f) {
  // The type of `fail` fixes R, which is why callers write BOOL(FALSE) or HGDIOBJ(nullptr); the
  // result of f is converted to it. When the handle is unknown, f is not run at all.
  auto dc = lookup_dc(h);
  if (!dc) return fail;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  return R(f(*dc));
}

}  // namespace

// The surface is borrowed, not owned: the caller has to keep it alive for as long as the DC may
// draw. The metrics given replace those of the screen, so mapping modes and GetDeviceCaps() answer
// for the caller's device.
HDC create_surface_dc(Surface* surface, const DeviceMetrics& metrics) {
  if (!surface) return nullptr;
  auto dc = new_dc(DcKind::Surface);
  dc->fixed_surface = surface;
  dc->metrics = metrics;
  return register_dc(dc);
}

}  // namespace platform

using namespace platform;

// Each call makes a fresh DC with default attributes, so nothing set on an earlier DC of the same
// window carries over. The window handle is only stored here; its surface is looked up when
// something is drawn.
HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    auto dc = new_dc(DcKind::Screen);
    return register_dc(dc);
  }
  auto dc = new_dc(DcKind::Window);
  dc->hwnd = hwnd;
  return register_dc(dc);
}

// Each window surface is its client area; the frame is drawn by the window
// manager, so the window DC addresses the same pixels.
HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

// The window argument is ignored and only the kind of DC counts. Memory and surface DCs are
// refused with 0 and have to go through DeleteDC().
int ReleaseDC(HWND, HDC h) {
  auto dc = lookup_dc(h);
  if (!dc || (dc->kind != DcKind::Window && dc->kind != DcKind::Screen)) return 0;
  unregister_dc(h);
  return 1;
}

HWND WindowFromDC(HDC h) {
  auto dc = lookup_dc(h);
  return dc && dc->kind == DcKind::Window ? dc->hwnd : nullptr;
}

// Takes over the metrics of the reference DC, so metric mapping modes and font sizes computed from
// them match that device. A null handle means the screen; an unknown one fails rather than falling
// back to it.
HDC CreateCompatibleDC(HDC h) {
  DeviceMetrics m = screen_metrics();
  if (h) {
    auto other = lookup_dc(h);
    if (!other) return nullptr;
    // Held only while the metrics are copied; the new DC is built without needing the other one.
    std::lock_guard<std::recursive_mutex> lk(other->lock);
    m = other->metrics;
  }
  auto dc = new_dc(DcKind::Memory);
  dc->metrics = m;
  dc->bitmap = default_dc_bitmap();
  return register_dc(dc);
}

// Accepts a DC of any kind, unlike ReleaseDC().
BOOL DeleteDC(HDC h) {
  if (!lookup_dc(h)) return FALSE;
  unregister_dc(h);
  return TRUE;
}

// The metafile, if the handle has one, is given the call before either handle is looked up. The
// return value is the handle selected before, which callers keep in order to select it back; null
// means failure.
HGDIOBJ SelectObject(HDC h, HGDIOBJ obj) {
  if (auto* mf = platform::metafile_of(h)) mf->SelectObject(obj);
  auto dc = lookup_dc(h);
  auto o = lookup_object(obj);
  if (!dc || !o) return nullptr;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  switch (o->kind) {
    case GdiKind::Pen: {
      HGDIOBJ old = dc->pen ? dc->pen->handle : nullptr;
      // The DC takes a shared reference, so a selected pen stays alive at least until another one
      // replaces it. Brushes, fonts and bitmaps work the same way.
      dc->pen = std::static_pointer_cast<GdiPen>(o);
      return old;
    }
    case GdiKind::Brush: {
      HGDIOBJ old = dc->brush ? dc->brush->handle : nullptr;
      dc->brush = std::static_pointer_cast<GdiBrush>(o);
      return old;
    }
    case GdiKind::Font: {
      HGDIOBJ old = dc->font ? dc->font->handle : nullptr;
      dc->font = std::static_pointer_cast<GdiFont>(o);
      return old;
    }
    case GdiKind::Bitmap: {
      // Only memory DCs draw into a bitmap. The others have a surface of their own, so selecting
      // one there is refused and changes nothing.
      if (dc->kind != DcKind::Memory) return nullptr;
      HGDIOBJ old = dc->bitmap ? dc->bitmap->handle : nullptr;
      dc->bitmap = std::static_pointer_cast<GdiBitmap>(o);
      return old;
    }
    case GdiKind::Region: {
      // The region result in place of a handle, as documented.
      const int r = select_clip_region(*dc, &static_cast<GdiRegion&>(*o).rgn, RGN_COPY);
      return reinterpret_cast<HGDIOBJ>(std::intptr_t(r));
    }
    case GdiKind::Palette: return nullptr;  // SelectPalette
  }
  return nullptr;
}

// Extended pens are kept in the same slot as ordinary ones, so both types return the one current
// pen.
HGDIOBJ GetCurrentObject(HDC h, UINT type) {
  return with_dc(h, HGDIOBJ(nullptr), [&](DcState& dc) -> HGDIOBJ {
    switch (type) {
      case OBJ_PEN:
      case OBJ_EXTPEN: return dc.pen ? dc.pen->handle : nullptr;
      case OBJ_BRUSH: return dc.brush ? dc.brush->handle : nullptr;
      case OBJ_FONT: return dc.font ? dc.font->handle : nullptr;
      case OBJ_BITMAP: return dc.bitmap ? dc.bitmap->handle : nullptr;
      case OBJ_PAL: return dc.palette ? dc.palette->handle : nullptr;
      default: return nullptr;
    }
  });
}

// The background flag is ignored. The palette is checked before the DC, so a bad palette leaves
// the current one selected.
HPALETTE SelectPalette(HDC h, HPALETTE pal, BOOL) {
  auto p = lookup_as<GdiPalette>(pal, GdiKind::Palette);
  if (!p) return nullptr;
  return with_dc(h, HPALETTE(nullptr), [&](DcState& dc) {
    HPALETTE old = dc.palette ? static_cast<HPALETTE>(dc.palette->handle) : nullptr;
    dc.palette = p;
    return old;
  });
}

// Every surface here holds true colours or its own palette: nothing to map.
UINT RealizePalette(HDC h) { return lookup_dc(h) ? 0 : GDI_ERROR; }

// Only the DcAttrs part is copied, so whatever DcState holds beyond it is not saved. The number
// returned is the new depth, counted from 1, and RestoreDC() accepts it as an absolute level.
int SaveDC(HDC h) {
  if (auto* mf = platform::metafile_of(h)) mf->SaveDC();
  return with_dc(h, 0, [](DcState& dc) {
    dc.saved.push_back(static_cast<const DcAttrs&>(dc));
    return int(dc.saved.size());
  });
}

BOOL RestoreDC(HDC h, int level) {
  if (auto* mf = platform::metafile_of(h)) {
    // Playback honours relative levels only (the player's own saved states
    // lie below the metafile's): an absolute level is written as the
    // relative one it means on this DC.
    const int depth = with_dc(h, 0, [](DcState& dc) { return int(dc.saved.size()); });
    // With three saved states, level 2 becomes 2 - 3 - 1 = -2, which names the same state counted
    // from the top. Negative and out-of-range levels are passed on as they are.
    mf->RestoreDC(level > 0 && level <= depth ? level - depth - 1 : level);
  }
  return with_dc(h, BOOL(FALSE), [level](DcState& dc) -> BOOL {
    const int n = int(dc.saved.size());
    // A positive level is the number SaveDC() returned, and a negative one counts back from the
    // latest. With three states, -1 gives index 2 and level 1 gives index 0.
    const int index = level < 0 ? n + level : level - 1;
    if (level == 0 || index < 0 || index >= n) return FALSE;
    // Copied before the resize below, which destroys this entry.
    static_cast<DcAttrs&>(dc) = dc.saved[std::size_t(index)];
    // The restored state is dropped together with all those saved after it: restoring level 1 of
    // three leaves the stack empty.
    dc.saved.resize(std::size_t(index));
    return TRUE;
  });
}

// ---- 3. attributes -----------------------------------------------------------------------

COLORREF SetTextColor(HDC h, COLORREF c) {
  if (auto* mf = platform::metafile_of(h)) mf->SetTextColor(c);
  // Only the three colour bytes are kept, so 0x020000FF is stored as 0x000000FF and the getter
  // returns that. CLR_INVALID has its high byte set and thus cannot be mistaken for a stored
  // colour.
  return with_dc(h, CLR_INVALID, [c](DcState& dc) { return std::exchange(dc.text_color, c & 0x00FFFFFF); });
}
COLORREF GetTextColor(HDC h) {
  return with_dc(h, CLR_INVALID, [](DcState& dc) { return dc.text_color; });
}
COLORREF SetBkColor(HDC h, COLORREF c) {
  if (auto* mf = platform::metafile_of(h)) mf->SetBkColor(c);
  return with_dc(h, CLR_INVALID, [c](DcState& dc) { return std::exchange(dc.bk_color, c & 0x00FFFFFF); });
}
COLORREF GetBkColor(HDC h) {
  return with_dc(h, CLR_INVALID, [](DcState& dc) { return dc.bk_color; });
}
int SetBkMode(HDC h, int mode) {
  // The metafile is handed the call before the mode is checked. A result of 0 stands for either a
  // bad mode or a bad handle, as no valid mode is 0.
  if (auto* mf = platform::metafile_of(h)) mf->SetBkMode(mode);
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return with_dc(h, 0, [mode](DcState& dc) { return std::exchange(dc.bk_mode, mode); });
}
int GetBkMode(HDC h) {
  return with_dc(h, 0, [](DcState& dc) { return dc.bk_mode; });
}
UINT SetTextAlign(HDC h, UINT align) {
  if (auto* mf = platform::metafile_of(h)) mf->SetTextAlign(align);
  return with_dc(h, GDI_ERROR, [align](DcState& dc) { return std::exchange(dc.text_align, align); });
}
UINT GetTextAlign(HDC h) {
  return with_dc(h, GDI_ERROR, [](DcState& dc) { return dc.text_align; });
}
int SetROP2(HDC h, int rop2) {
  if (auto* mf = platform::metafile_of(h)) mf->SetROP2(rop2);
  // The raster operation codes are consecutive from R2_BLACK to R2_WHITE, so a range check is
  // enough, and apply_rop2() has a case for each of them.
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  return with_dc(h, 0, [rop2](DcState& dc) { return std::exchange(dc.rop2, rop2); });
}
int GetROP2(HDC h) {
  return with_dc(h, 0, [](DcState& dc) { return dc.rop2; });
}
int SetPolyFillMode(HDC h, int mode) {
  if (auto* mf = platform::metafile_of(h)) mf->SetPolyFillMode(mode);
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return with_dc(h, 0, [mode](DcState& dc) { return std::exchange(dc.poly_fill_mode, mode); });
}
int GetPolyFillMode(HDC h) {
  return with_dc(h, 0, [](DcState& dc) { return dc.poly_fill_mode; });
}
int SetStretchBltMode(HDC h, int mode) {
  // The mode matters when blit() shrinks: it decides how a group of source pixels becomes one, by
  // AND, OR, taking the first, or averaging.
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return with_dc(h, 0, [mode](DcState& dc) { return std::exchange(dc.stretch_mode, mode); });
}
int GetStretchBltMode(HDC h) {
  return with_dc(h, 0, [](DcState& dc) { return dc.stretch_mode; });
}
// The test is written as a negated comparison so that a NaN is refused too; limit < 1.0f would let
// it through.
BOOL SetMiterLimit(HDC h, float limit, float* old) {
  // A miter shorter than the pen is wide makes no sense: GDI refuses it.
  if (!(limit >= 1.0f)) return FALSE;
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (old) *old = dc.miter_limit;
    dc.miter_limit = limit;
    return BOOL(TRUE);
  });
}
BOOL GetMiterLimit(HDC h, float* limit) {
  if (!limit) return FALSE;
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    *limit = dc.miter_limit;
    return BOOL(TRUE);
  });
}
// The origin is in device pixels, not logical units, and any value will do, since pattern_pixel()
// folds it into the size of the pattern.
BOOL SetBrushOrgEx(HDC h, int x, int y, POINT* old) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (old) *old = dc.brush_org;
    dc.brush_org = POINT{x, y};
    return BOOL(TRUE);
  });
}
BOOL GetBrushOrgEx(HDC h, POINT* org) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (org) *org = dc.brush_org;
    // A null pointer counts as failure here, whereas the setter merely skips its optional output.
    // The extent and origin getters further down follow the same rule.
    return BOOL(org != nullptr);
  });
}

// ---- 4. mapping and transform -------------------------------------------------------------

namespace platform {

namespace {

// The isotropic mode keeps one scale on both axes: the viewport extent of
// the axis with the larger scale is shrunk to the other's, signs kept.
void fix_isotropic(DcAttrs& a) {
  // Only the viewport extent is ever adjusted, so the caller's window extent is kept as given.
  if (a.map_mode != MM_ISOTROPIC) return;
  const std::int64_t wx = std::llabs(a.window_ext.cx), wy = std::llabs(a.window_ext.cy);
  const std::int64_t vx = std::llabs(a.viewport_ext.cx), vy = std::llabs(a.viewport_ext.cy);
  // Without a window extent there is no scale to compare, and the divisions below would have a
  // zero divisor.
  if (wx == 0 || wy == 0) return;
  // Compare vx/wx with vy/wy without division.
  if (vx * wy < vy * wx) {
    // The x scale is the smaller one, so y shrinks. Window 100 x 200 with viewport 50 x 300 gives
    // ny = 200 * 50 / 100 = 100, and both axes end at a scale of 0.5.
    const std::int64_t ny = round_div(wy * vx, wx);
    a.viewport_ext.cy = clamp_full(a.viewport_ext.cy < 0 ? -ny : ny);
  } else if (vx * wy > vy * wx) {
    // The y scale is the smaller one. Window 100 x 100 with viewport 200 x -50 gives nx = 100 * 50
    // / 100 = 50; cy stays at -50, so the axis still points up.
    const std::int64_t nx = round_div(wx * vy, wy);
    a.viewport_ext.cx = clamp_full(a.viewport_ext.cx < 0 ? -nx : nx);
  }
}

void metric_extents(DcState& dc, int mode) {
  // Units per inch of each metric mode; y goes up.
  int per_inch = 0;
  switch (mode) {
    case MM_LOMETRIC: per_inch = 254; break;
    case MM_HIMETRIC: per_inch = 2540; break;
    case MM_LOENGLISH: per_inch = 100; break;
    case MM_HIENGLISH: per_inch = 1000; break;
    case MM_TWIPS: per_inch = 1440; break;
    // Modes without a fixed physical unit leave both extents untouched.
    default: return;
  }
  // Both extents describe one inch: per_inch logical units map to the device's pixels per inch. At
  // 96 dpi in MM_LOMETRIC, 254 units cover 96 pixels, so 100 units come to 37.8 and round to 38.
  dc.window_ext = SIZE{per_inch, per_inch};
  dc.viewport_ext = SIZE{dc.metrics.logpixels_x, -dc.metrics.logpixels_y};
}

// These are the two modes whose extents the caller may set; the others derive them from the mode.
bool scalable(const DcAttrs& a) { return a.map_mode == MM_ISOTROPIC || a.map_mode == MM_ANISOTROPIC; }

}  // namespace

// Subtracts the window origin, scales by viewport over window extent, then adds the viewport
// origin. MM_TEXT skips the scaling, so there only the origins count. In MM_LOMETRIC at 96 dpi
// with zero origins, (100, 100) becomes (38, -38).
POINT lp_to_dp(const DcState& dc, POINT p) {
  const DcAttrs& a = dc;
  if (a.map_mode == MM_TEXT)
    return POINT{clamp32(std::int64_t(p.x) - a.window_org.x + a.viewport_org.x),
                 clamp32(std::int64_t(p.y) - a.window_org.y + a.viewport_org.y)};
  const std::int64_t x = round_div((std::int64_t(p.x) - a.window_org.x) * a.viewport_ext.cx, a.window_ext.cx);
  const std::int64_t y = round_div((std::int64_t(p.y) - a.window_org.y) * a.viewport_ext.cy, a.window_ext.cy);
  return POINT{clamp32(x + a.viewport_org.x), clamp32(y + a.viewport_org.y)};
}

// The inverse of lp_to_dp(), but each direction rounds, so a round trip need not return the
// starting value: in MM_LOMETRIC at 96 dpi, 100 maps to pixel 38, and 38 maps back to 101. The
// result keeps the full 32-bit range instead of the narrower device range.
POINT dp_to_lp(const DcState& dc, POINT p) {
  const DcAttrs& a = dc;
  if (a.map_mode == MM_TEXT)
    return POINT{clamp_full(std::int64_t(p.x) - a.viewport_org.x + a.window_org.x),
                 clamp_full(std::int64_t(p.y) - a.viewport_org.y + a.window_org.y)};
  const std::int64_t x = round_div((std::int64_t(p.x) - a.viewport_org.x) * a.window_ext.cx, a.viewport_ext.cx);
  const std::int64_t y = round_div((std::int64_t(p.y) - a.viewport_org.y) * a.window_ext.cy, a.viewport_ext.cy);
  return POINT{clamp_full(x + a.window_org.x), clamp_full(y + a.window_org.y)};
}

double device_per_logical_x(const DcState& dc) {
  if (dc.map_mode == MM_TEXT || dc.window_ext.cx == 0) return 1.0;
  return double(dc.viewport_ext.cx) / double(dc.window_ext.cx);
}

double device_per_logical_y(const DcState& dc) {
  if (dc.map_mode == MM_TEXT || dc.window_ext.cy == 0) return 1.0;
  return double(dc.viewport_ext.cy) / double(dc.window_ext.cy);
}

// Converts a length, not a position: origins play no part and the sign is dropped. A short length
// can round to nothing, as one MM_LOMETRIC unit at 96 dpi does (96 / 254 rounds to 0), so callers
// needing at least one pixel have to ensure that themselves.
int length_to_device_x(const DcState& dc, int logical) {
  if (dc.map_mode == MM_TEXT) return logical < 0 ? -logical : logical;
  const std::int64_t v = round_div(std::int64_t(logical) * dc.viewport_ext.cx, dc.window_ext.cx);
  return clamp32(v < 0 ? -v : v);
}

int length_to_device_y(const DcState& dc, int logical) {
  if (dc.map_mode == MM_TEXT) return logical < 0 ? -logical : logical;
  const std::int64_t v = round_div(std::int64_t(logical) * dc.viewport_ext.cy, dc.window_ext.cy);
  return clamp32(v < 0 ? -v : v);
}

// A flipped axis swaps the mapped corners, so they are sorted again to keep left <= right and top
// <= bottom.
RECT lrect_to_drect(const DcState& dc, const RECT& r) {
  const POINT a = lp_to_dp(dc, POINT{r.left, r.top});
  const POINT b = lp_to_dp(dc, POINT{r.right, r.bottom});
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Differs from lrect_to_drect() on a flipped axis, where the origin pixel itself belongs to the
// rectangle, as in blit(). For a.x = 9 and b.x = -1 this gives [0, 10), pixels 0 to 9, where plain
// sorting would give [-1, 9).
RECT lrect_to_blit_drect(const DcState& dc, const RECT& r) {
  const POINT a = lp_to_dp(dc, POINT{r.left, r.top});
  const POINT b = lp_to_dp(dc, POINT{r.right, r.bottom});
  RECT d;
  d.left = b.x < a.x ? b.x + 1 : a.x;
  d.right = b.x < a.x ? a.x + 1 : b.x;
  d.top = b.y < a.y ? b.y + 1 : a.y;
  d.bottom = b.y < a.y ? a.y + 1 : b.y;
  return d;
}

}  // namespace platform

int SetMapMode(HDC h, int mode) {
  if (auto* mf = platform::metafile_of(h)) mf->SetMapMode(mode);
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  return with_dc(h, 0, [mode](DcState& dc) {
    const int old = dc.map_mode;
    dc.map_mode = mode;
    // MM_ANISOTROPIC matches none of these branches and so keeps the extents of the previous mode,
    // which lets a caller start from a metric scale and then change it. The origins stay as they
    // are in every mode.
    if (mode == MM_TEXT) {
      dc.window_ext = dc.viewport_ext = SIZE{1, 1};
    } else if (mode == MM_ISOTROPIC) {
      // Switching to isotropic starts from the low-metric scale.
      metric_extents(dc, MM_LOMETRIC);
    } else if (mode != MM_ANISOTROPIC) {
      metric_extents(dc, mode);
    }
    return old;
  });
}

int GetMapMode(HDC h) {
  return with_dc(h, 0, [](DcState& dc) { return dc.map_mode; });
}

BOOL SetWindowExtEx(HDC h, int x, int y, SIZE* old) {
  if (auto* mf = platform::metafile_of(h)) mf->SetWindowExtEx(x, y);
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) -> BOOL {
    // Filled in before any check, so the caller gets the current extent even when the new one is
    // ignored or refused.
    if (old) *old = dc.window_ext;
    if (!scalable(dc)) return TRUE;  // ignored by the fixed modes
    // The window extent is the divisor in lp_to_dp() and the viewport extent the one in
    // dp_to_lp(), so neither may become zero.
    if (x == 0 || y == 0) return FALSE;
    dc.window_ext = SIZE{x, y};
    // This may shrink the viewport extent, and the value it had before is not remembered. In
    // MM_ISOTROPIC the window extent is therefore best set first and the viewport extent after it.
    fix_isotropic(dc);
    return TRUE;
  });
}

BOOL SetViewportExtEx(HDC h, int x, int y, SIZE* old) {
  if (auto* mf = platform::metafile_of(h)) mf->SetViewportExtEx(x, y);
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) -> BOOL {
    if (old) *old = dc.viewport_ext;
    if (!scalable(dc)) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    dc.viewport_ext = SIZE{x, y};
    // The caller's values are stored first and then adjusted, so in MM_ISOTROPIC
    // GetViewportExtEx() can return a smaller extent than the one passed in.
    fix_isotropic(dc);
    return TRUE;
  });
}

// The window origin is in logical units and is subtracted before scaling, so raising it moves the
// drawing towards the viewport origin.
BOOL SetWindowOrgEx(HDC h, int x, int y, POINT* old) {
  if (auto* mf = platform::metafile_of(h)) mf->SetWindowOrgEx(x, y);
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (old) *old = dc.window_org;
    dc.window_org = POINT{x, y};
    return BOOL(TRUE);
  });
}

// The viewport origin is in device pixels and is added after scaling, so the shift it causes does
// not depend on the mapping mode.
BOOL SetViewportOrgEx(HDC h, int x, int y, POINT* old) {
  if (auto* mf = platform::metafile_of(h)) mf->SetViewportOrgEx(x, y);
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (old) *old = dc.viewport_org;
    dc.viewport_org = POINT{x, y};
    return BOOL(TRUE);
  });
}

BOOL OffsetWindowOrgEx(HDC h, int dx, int dy, POINT* old) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (old) *old = dc.window_org;
    dc.window_org.x += dx;
    dc.window_org.y += dy;
    return BOOL(TRUE);
  });
}

BOOL OffsetViewportOrgEx(HDC h, int dx, int dy, POINT* old) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (old) *old = dc.viewport_org;
    dc.viewport_org.x += dx;
    dc.viewport_org.y += dy;
    return BOOL(TRUE);
  });
}

BOOL GetWindowExtEx(HDC h, SIZE* out) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (out) *out = dc.window_ext;
    return BOOL(out != nullptr);
  });
}
BOOL GetViewportExtEx(HDC h, SIZE* out) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (out) *out = dc.viewport_ext;
    return BOOL(out != nullptr);
  });
}
BOOL GetWindowOrgEx(HDC h, POINT* out) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (out) *out = dc.window_org;
    return BOOL(out != nullptr);
  });
}
BOOL GetViewportOrgEx(HDC h, POINT* out) {
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    if (out) *out = dc.viewport_org;
    return BOOL(out != nullptr);
  });
}

// The points are converted in place under a single lock, so all of them use the same mapping. A
// count of zero succeeds on a valid DC.
BOOL LPtoDP(HDC h, POINT* pts, int count) {
  if (!pts || count < 0) return FALSE;
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    for (int i = 0; i < count; ++i) pts[i] = lp_to_dp(dc, pts[i]);
    return BOOL(TRUE);
  });
}

BOOL DPtoLP(HDC h, POINT* pts, int count) {
  if (!pts || count < 0) return FALSE;
  return with_dc(h, BOOL(FALSE), [&](DcState& dc) {
    for (int i = 0; i < count; ++i) pts[i] = dp_to_lp(dc, pts[i]);
    return BOOL(TRUE);
  });
}

// Rounds halves away from zero, so MulDiv(5, 3, 2) is 8 and not 7. A result of -1 is ambiguous: it
// marks a zero denominator or an overflow, but is also a valid quotient.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t v = round_div(std::int64_t(number) * numerator, denominator);
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return -1;
  return int(v);
}

// ---- 5. device capabilities -----------------------------------------------------------------

int GetDeviceCaps(HDC h, int index) {
  return with_dc(h, 0, [index](DcState& dc) {
    // The DC's own copy of the metrics is used, so a DC made for another device does not report
    // the screen's values.
    const DeviceMetrics& m = dc.metrics;
    // Physical size in millimetres from the pixel count and the resolution.
    auto mm = [](int px, int dpi) { return int(std::lround(px * 25.4 / std::max(dpi, 1))); };
    switch (index) {
      case DRIVERVERSION: return 0x4000;
      case TECHNOLOGY: return m.technology;
      case HORZSIZE: return mm(m.width, m.logpixels_x);
      case VERTSIZE: return mm(m.height, m.logpixels_y);
      case HORZRES: return m.width;
      case VERTRES: return m.height;
      case DESKTOPHORZRES: return m.width;
      case DESKTOPVERTRES: return m.height;
      case BITSPIXEL: return m.bits_pixel;
      case PLANES: return 1;
      case NUMBRUSHES:
      case NUMPENS:
      case NUMCOLORS: return -1;  // more than 256 colours
      case NUMFONTS: return 0;
      case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_FLOODFILL | RC_STRETCHDIB;
      case ASPECTX:
      case ASPECTY: return 36;
      // The diagonal of the 36 x 36 pixel aspect above: the square root of 2592 is about 50.9.
      case ASPECTXY: return 51;
      case LOGPIXELSX: return m.logpixels_x;
      case LOGPIXELSY: return m.logpixels_y;
      case SIZEPALETTE:
      case NUMRESERVED: return 0;
      case COLORRES: return 24;
      // An explicit paper size wins. Without one, a printer reports its printable width as the
      // whole page, and other devices report 0.
      case PHYSICALWIDTH: return m.physical_width ? m.physical_width : (m.technology == DT_RASPRINTER ? m.width : 0);
      case PHYSICALHEIGHT:
        return m.physical_height ? m.physical_height : (m.technology == DT_RASPRINTER ? m.height : 0);
      case PHYSICALOFFSETX: return m.physical_offset_x;
      case PHYSICALOFFSETY: return m.physical_offset_y;
      case SCALINGFACTORX:
      case SCALINGFACTORY: return 0;
      case VREFRESH: return 60;
      default: return 0;
    }
  });
}

// ---- 6. DrawScope -----------------------------------------------------------------------------

namespace platform {

// Works bit by bit on whole words, so the inverting operations also set the unused high bits:
// R2_NOTCOPYPEN turns 0x000000FF into 0xFFFFFF00. Callers have to mask the result to their pixel
// format.
std::uint32_t apply_rop2(int rop2, std::uint32_t p, std::uint32_t d) {
  switch (rop2) {
    case R2_BLACK: return 0;
    case R2_NOTMERGEPEN: return ~(p | d);
    case R2_MASKNOTPEN: return ~p & d;
    case R2_NOTCOPYPEN: return ~p;
    case R2_MASKPENNOT: return p & ~d;
    case R2_NOT: return ~d;
    case R2_XORPEN: return p ^ d;
    case R2_NOTMASKPEN: return ~(p & d);
    case R2_MASKPEN: return p & d;
    case R2_NOTXORPEN: return ~(p ^ d);
    case R2_NOP: return d;
    case R2_MERGENOTPEN: return ~p | d;
    case R2_COPYPEN: return p;
    case R2_MERGEPENNOT: return p | ~d;
    case R2_MERGEPEN: return p | d;
    case R2_WHITE: return 0xFFFFFFFF;
    default: return d;
  }
}

namespace {

RECT intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // All empty results become the same rectangle, so same_rect() treats them as equal and loops
  // over them do nothing.
  if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
  return r;
}

bool same_rect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// Locks the DC first and its surface second, and holds both for the life of the scope. Both locks
// are recursive, so a caller that already holds the DC's lock can open a scope. Without a surface
// the constructor stops early, and callers test the scope before drawing.
DrawScope::DrawScope(DcState& dc) : dc_(dc), dc_lock_(dc.lock) {
  surface_ = dc.target();
  if (!surface_) return;
  surface_lock_ = std::unique_lock<std::recursive_mutex>(surface_->lock);
  box_ = RECT{0, 0, surface_->width, surface_->height};
  if (dc.visible) box_ = intersect(box_, *dc.visible);
  if (dc.clip) {
    // The clip combined with the box is cached in the DC, since scopes are opened for single spans
    // too. It is reused while the clip pointer and the box are unchanged, so a new clip has to
    // arrive as a new object; editing the region in place would go unnoticed.
    if (dc.eff_clip_source != dc.clip || !same_rect(dc.eff_clip_box, box_) || !dc.eff_clip) {
      dc.eff_clip = std::make_shared<const RegionData>(RegionData::combine(*dc.clip, RegionData::from_rect(box_), RGN_AND));
      dc.eff_clip_source = dc.clip;
      dc.eff_clip_box = box_;
    }
    region_ = dc.eff_clip;
    // Narrowed to the bounds of the clip, so the cheap box tests reject most hidden spans before
    // the region's rows are searched.
    box_ = region_->box();
  }
}

// The changed area is reported once for the whole scope. The surface lock is still held here, as
// members are released only after this body has run.
DrawScope::~DrawScope() {
  if (surface_ && dirty_.left < dirty_.right) surface_->mark_dirty(dirty_);
}

bool DrawScope::visible(int x, int y) const {
  if (x < box_.left || x >= box_.right || y < box_.top || y >= box_.bottom) return false;
  return !region_ || region_->contains(x, y);
}

// Does no clipping of its own: y and [x0, x1) have to lie inside the surface and the clip already,
// which write_clipped() ensures. R2_NOP returns before anything is marked as dirty.
void DrawScope::write(int y, int x0, int x1, std::uint32_t rgb, int rop2) {
  Surface& s = *surface_;
  if (rop2 == R2_NOP || x0 >= x1) return;
  switch (s.bpp) {
    case 32: {
      std::uint32_t* p = s.row32(y);
      if (rop2 == R2_COPYPEN) {
        // Pixels are stored as 0x00RRGGBB; the high byte is cleared here and after each raster
        // operation.
        std::fill(p + x0, p + x1, rgb & 0x00FFFFFF);
      } else {
        for (int x = x0; x < x1; ++x) p[x] = apply_rop2(rop2, rgb, p[x]) & 0x00FFFFFF;
      }
      break;
    }
    case 24: {
      std::uint8_t* p = s.row(y) + 3 * x0;
      // Rows of 24-bit surfaces hold blue, green, red in that byte order, starting with the low
      // byte of rgb.
      const std::uint8_t c[3] = {std::uint8_t(rgb), std::uint8_t(rgb >> 8), std::uint8_t(rgb >> 16)};
      if (rop2 == R2_COPYPEN) {
        // A copy fills the row with one 3-byte pixel: a first pixel, then
        // ever longer copies of what is already written (whole rows of a
        // 24-bit bitmap in a few moves, not a raster operation per byte).
        const std::size_t n = std::size_t(x1 - x0) * 3;
        std::memcpy(p, c, 3);
        for (std::size_t done = 3; done < n;) {
          // Never more than what is already written, so source and destination cannot overlap. Ten
          // pixels, 30 bytes, grow from 3 to 6, 12, 24 and then 30.
          const std::size_t k = std::min(done, n - done);
          std::memcpy(p + done, p, k);
          done += k;
        }
        break;
      }
      for (int x = x0; x < x1; ++x, p += 3)
        for (int k = 0; k < 3; ++k) p[k] = std::uint8_t(apply_rop2(rop2, c[k], p[k]));
      break;
    }
    default: {
      // Palette bitmaps combine indices, as GDI does, so XOR twice restores.
      const std::uint32_t mask = s.palette.size() <= 2 ? 0x01 : 0xFF;
      // Looked up once per span, because the whole span has a single colour.
      const std::uint32_t index = s.nearest_index(rgb);
      std::uint8_t* p = s.row(y);
      // The mask drops the bits that inversion sets: with a two-entry palette, R2_NOT turns index
      // 1 into 0xFFFFFFFE, and the mask leaves 0.
      for (int x = x0; x < x1; ++x) p[x] = std::uint8_t(apply_rop2(rop2, index, p[x]) & mask);
      break;
    }
  }
  touched(y, x0, x1);
}

void DrawScope::write_clipped(int y, int x0, int x1, std::uint32_t rgb, int rop2) {
  if (!surface_ || y < box_.top || y >= box_.bottom) return;
  x0 = std::max<int>(x0, box_.left);
  x1 = std::min<int>(x1, box_.right);
  if (x0 >= x1) return;
  if (!region_) {
    write(y, x0, x1, rgb, rop2);
    return;
  }
  // A region row is a sorted list of x values taken in pairs, each a half-open interval; null
  // means the region has nothing on this row.
  const std::vector<int>* xs = region_->row(y);
  if (!xs) return;
  // Each interval is cut to the span and written separately. With the row {2, 5, 8, 12}, the span
  // [4, 10) becomes [4, 5) and [8, 10).
  for (std::size_t i = 0; i + 1 < xs->size(); i += 2) {
    const int a = std::max(x0, (*xs)[i]);
    const int b = std::min(x1, (*xs)[i + 1]);
    if (a < b) write(y, a, b, rgb, rop2);
  }
}

void DrawScope::span(int y, int x0, int x1, COLORREF color, int rop2) {
  write_clipped(y, x0, x1, pixel_from_colorref(color), rop2);
}

void DrawScope::pixel(int x, int y, COLORREF color, int rop2) {
  write_clipped(y, x, x + 1, pixel_from_colorref(color), rop2);
}

namespace {

// The 8 x 8 hatch cells, (px, py) counted from the brush origin (the
// device origin unless SetBrushOrgEx moved it): the horizontal line is on
// row 3, the vertical one on column 4, and the diagonals run through the
// cell's corners.
bool hatch_bit(int hatch, int px, int py) {
  switch (hatch) {
    case HS_HORIZONTAL: return py == 3;
    case HS_VERTICAL: return px == 4;
    case HS_FDIAGONAL: return px == py;
    case HS_BDIAGONAL: return px + py == 7;
    case HS_CROSS: return px == 4 || py == 3;
    case HS_DIAGCROSS: return px == py || px + py == 7;
    default: return false;
  }
}

// The % operator keeps the sign of its left operand: -3 % 8 is -3, which becomes 5 here. Patterns
// thus continue without a seam to the left of and above the brush origin. m has to be positive.
int pmod(int a, int m) {
  const int r = a % m;
  return r < 0 ? r + m : r;
}

}  // namespace

std::uint32_t pattern_pixel(const DcState& dc, const GdiBrush& brush, int x, int y) {
  switch (brush.style) {
    case BS_SOLID: return pixel_from_colorref(brush.color);
    case BS_HATCHED: {
      const int px = pmod(x - dc.brush_org.x, 8), py = pmod(y - dc.brush_org.y, 8);
      // The background is always given the background colour here, so pattern blits paint it in
      // either background mode. Leaving it alone in transparent mode is up to brush_span().
      return pixel_from_colorref(hatch_bit(brush.hatch, px, py) ? brush.color : dc.bk_color);
    }
    case BS_PATTERN: {
      const Surface& pat = *brush.pattern;
      const std::uint32_t v = pat.get(pmod(x - dc.brush_org.x, pat.width), pmod(y - dc.brush_org.y, pat.height));
      // In a monochrome pattern a set pixel takes the background colour and a clear one the text
      // colour, the same rule blit() applies to monochrome sources.
      if (brush.pattern_mono) return pixel_from_colorref(v ? dc.bk_color : dc.text_color);
      return v;
    }
    default: return 0;
  }
}

void DrawScope::brush_span(int y, int x0, int x1, const GdiBrush* brush, int rop2) {
  if (!surface_ || !brush || brush->style == BS_NULL) return;
  if (brush->style == BS_SOLID) {
    span(y, x0, x1, brush->color, rop2);
    return;
  }
  // Clipped to the box before the loop, so the pattern is not computed for pixels that cannot
  // show.
  if (y < box_.top || y >= box_.bottom) return;
  x0 = std::max<int>(x0, box_.left);
  x1 = std::min<int>(x1, box_.right);
  if (x0 >= x1) return;
  // Shape fills leave hatch backgrounds alone in transparent mode.
  const bool skip_background = brush->style == BS_HATCHED && dc_.bk_mode == TRANSPARENT;
  auto paints = [&](int x) {
    if (!skip_background) return true;
    return hatch_bit(brush->hatch, pmod(x - dc_.brush_org.x, 8), pmod(y - dc_.brush_org.y, 8));
  };
  // Runs of one colour (or of "leave alone") are written together.
  int run_start = x0;
  std::uint32_t run_color = pattern_pixel(dc_, *brush, x0, y);
  bool run_paint = paints(x0);
  for (int x = x0 + 1; x < x1; ++x) {
    const std::uint32_t c = pattern_pixel(dc_, *brush, x, y);
    const bool paint = paints(x);
    // Two unpainted neighbours stay in one run whatever their colours. A transparent HS_FDIAGONAL
    // brush with its origin at 0 splits [0, 16) of row 0 into [0, 1) painted, [1, 8) skipped, [8,
    // 9) painted and [9, 16) skipped.
    if (paint != run_paint || (paint && c != run_color)) {
      if (run_paint) write_clipped(y, run_start, x, run_color, rop2);
      run_start = x;
      run_color = c;
      run_paint = paint;
    }
  }
  // The loop writes a run only when the next one begins, so the last one is written here.
  if (run_paint) write_clipped(y, run_start, x1, run_color, rop2);
}

// Clips in the same way as write_clipped() but passes the visible pieces to f. Nothing is marked
// as dirty here: a callback that changes pixels has to call touched() itself, as blit() does.
void DrawScope::runs(int y, int x0, int x1, const std::function<void(int, int)>& f) const {
  if (!surface_ || y < box_.top || y >= box_.bottom) return;
  x0 = std::max<int>(x0, box_.left);
  x1 = std::min<int>(x1, box_.right);
  if (x0 >= x1) return;
  if (!region_) {
    f(x0, x1);
    return;
  }
  const std::vector<int>* xs = region_->row(y);
  if (!xs) return;
  for (std::size_t i = 0; i + 1 < xs->size(); i += 2) {
    const int a = std::max(x0, (*xs)[i]);
    const int b = std::min(x1, (*xs)[i + 1]);
    if (a < b) f(a, b);
  }
}

void DrawScope::touched(int y, int x0, int x1) {
  if (x0 >= x1) return;
  // An empty rectangle has no position worth keeping, so the first span replaces it instead of
  // being merged with it.
  if (dirty_.left >= dirty_.right) {
    dirty_ = RECT{x0, y, x1, y + 1};
    return;
  }
  // Grows one bounding box rather than a list: [5, 8) on row 2 and [1, 3) on row 10 give columns 1
  // to 8 and rows 2 to 11, including pixels between them that did not change.
  dirty_.left = std::min<LONG>(dirty_.left, x0);
  dirty_.right = std::max<LONG>(dirty_.right, x1);
  dirty_.top = std::min<LONG>(dirty_.top, y);
  dirty_.bottom = std::max<LONG>(dirty_.bottom, y + 1);
}

// Opens a scope for a single span, so each call takes the locks and reports its own dirty area.
// Code with many spans does better to hold one DrawScope.
void plot_mask_span(DcState& dc, int y, int x0, int x1, COLORREF color, int rop2) {
  DrawScope s(dc);
  if (s) s.span(y, x0, x1, color, rop2);
}

void fill_device_rect(DcState& dc, const RECT& r, COLORREF color) {
  DrawScope s(dc);
  if (!s) return;
  // Rows are limited to the clip box up front, so a huge rectangle costs no more than its visible
  // rows; span() clips the columns. An inverted rectangle paints nothing.
  const int top = std::max<int>(r.top, s.box().top), bottom = std::min<int>(r.bottom, s.box().bottom);
  for (int y = top; y < bottom; ++y) s.span(y, r.left, r.right, color, R2_COPYPEN);
}

}  // namespace platform
