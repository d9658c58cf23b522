#pragma once
// GDI internals shared by the sources of platform/gdi (the text code
// included) and by the platform modules that draw through GDI's device
// contexts (GDI+, printing): the object kinds behind the handles, the
// device-context state, regions, the logical-to-device transform and the
// span writer that applies clipping and the raster operation. Not for use
// outside platform/ (scripts/check_layering.py holds the program folders to
// that).
//
// Locking: every call that draws holds DcState::lock, then the target
// Surface::lock (DrawScope takes both). Handles are looked up in one table;
// a stale or foreign handle finds nothing, so calls fail instead of crashing.

#include <cstdint>  // int64_t
#include <functional>  // run callbacks
#include <memory>   // shared_ptr: DCs keep their selected objects alive
#include <mutex>    // recursive_mutex per DC
#include <optional> // the window paint rectangle
#include <vector>   // region bands, SaveDC stack

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"

namespace platform {

// ---- regions ------------------------------------------------------------------
// A set of device pixels as horizontal bands: each band covers rows
// [top, bottom) and holds sorted, disjoint, non-touching x intervals
// [xs[2i], xs[2i+1]). Bands are sorted, non-empty, disjoint, and two touching
// bands never hold the same intervals (the form is canonical, so equality
// of regions is equality of bands).
struct RegionData {
  struct Band {
    int top = 0;
    int bottom = 0;
    std::vector<int> xs;
  };
  std::vector<Band> bands;

  static RegionData from_rect(const RECT& r);  // empty when r is empty
  // Rows of pixel intervals: row y = y0 + i holds intervals (pairs) in rows[i],
  // in any order, possibly overlapping.
  static RegionData from_rows(int y0, const std::vector<std::vector<int>>& rows);
  static RegionData combine(const RegionData& a, const RegionData& b, int mode);  // RGN_AND...RGN_COPY

  bool empty() const { return bands.empty(); }
  RECT box() const;                 // bounding box, all zero when empty
  int kind() const;                 // NULLREGION, SIMPLEREGION or COMPLEXREGION
  bool contains(int x, int y) const;
  bool intersects(const RECT& r) const;
  void offset(int dx, int dy);
  bool operator==(const RegionData& o) const;
  // Intervals of row y, or nullptr when the row is outside every band.
  const std::vector<int>* row(int y) const;
};

// ---- objects --------------------------------------------------------------------
enum class GdiKind { Pen, Brush, Font, Bitmap, Region, Palette };

struct GdiObject {
  explicit GdiObject(GdiKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  const GdiKind kind;
  bool stock = false;        // never deleted
  HGDIOBJ handle = nullptr;  // set by register_object
};

struct GdiPen : GdiObject {
  GdiPen() : GdiObject(GdiKind::Pen) {}
  DWORD style = PS_SOLID;  // full style: PS_ line style | end cap | join | type
  int width = 0;           // logical units; 0 = one pixel whatever the mapping
  COLORREF color = 0;
  bool extended = false;   // made by ExtCreatePen: GetObject answers EXTLOGPEN
  UINT brush_style = BS_SOLID;
  std::uintptr_t brush_hatch = 0;
  std::vector<DWORD> user_style;  // PS_USERSTYLE lengths

  int line_style() const { return int(style & PS_STYLE_MASK); }
  bool geometric() const { return (style & PS_TYPE_MASK) == DWORD(PS_GEOMETRIC); }
};

struct GdiBrush : GdiObject {
  GdiBrush() : GdiObject(GdiKind::Brush) {}
  UINT style = BS_SOLID;  // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
  COLORREF color = 0;
  int hatch = 0;                       // HS_ value for BS_HATCHED
  std::shared_ptr<Surface> pattern;    // BS_PATTERN: a copy of the bitmap (32 bpp)
  bool pattern_mono = false;           // pattern came from a 1-bit bitmap: 0 = text colour, 1 = bk colour
  HBITMAP pattern_source = nullptr;    // what GetObject reports
};

// Defined by the font engine (font_engine.h): whatever it caches per font.
struct FontEngineData;

struct GdiFont : GdiObject {
  GdiFont() : GdiObject(GdiKind::Font) {}
  explicit GdiFont(const LOGFONTA& l) : GdiObject(GdiKind::Font), lf(l) {}
  LOGFONTA lf;
  std::mutex engine_lock;                  // guards engine
  std::shared_ptr<FontEngineData> engine;  // filled lazily by the font engine
};

struct GdiBitmap : GdiObject {
  GdiBitmap() : GdiObject(GdiKind::Bitmap) {}
  std::unique_ptr<Surface> surface;
  bool dib_section = false;
  bool mono = false;  // 1-bit bitmap kept as 8 bpp indices 0 (black) and 1 (white)
};

struct GdiRegion : GdiObject {
  GdiRegion() : GdiObject(GdiKind::Region) {}
  RegionData rgn;  // coordinates as given (logical units when created)
};

struct GdiPalette : GdiObject {
  GdiPalette() : GdiObject(GdiKind::Palette) {}
  std::vector<PALETTEENTRY> entries;
};

// Handle table. register_object gives the object a handle (stable until
// DeleteObject) and returns it; lookups of unknown handles return nullptr.
HGDIOBJ register_object(std::shared_ptr<GdiObject> obj);
std::shared_ptr<GdiObject> lookup_object(HGDIOBJ h);
// The objects in the table that are not stock ones.
std::size_t live_object_count();
template <class T>
std::shared_ptr<T> lookup_as(HGDIOBJ h, GdiKind kind) {
  auto o = lookup_object(h);
  if (!o || o->kind != kind) return nullptr;
  return std::static_pointer_cast<T>(o);
}
inline std::shared_ptr<GdiFont> lookup_font(HFONT f) { return lookup_as<GdiFont>(f, GdiKind::Font); }
inline std::shared_ptr<GdiPen> lookup_pen(HPEN p) { return lookup_as<GdiPen>(p, GdiKind::Pen); }
inline std::shared_ptr<GdiBrush> lookup_brush(HBRUSH b) { return lookup_as<GdiBrush>(b, GdiKind::Brush); }
inline std::shared_ptr<GdiBitmap> lookup_bitmap(HBITMAP b) { return lookup_as<GdiBitmap>(b, GdiKind::Bitmap); }
inline std::shared_ptr<GdiRegion> lookup_region(HRGN r) { return lookup_as<GdiRegion>(r, GdiKind::Region); }
// Stock object by GetStockObject index (nullptr for an unknown index).
std::shared_ptr<GdiObject> stock_object(int which);
// The 1 x 1 monochrome bitmap a new memory DC holds.
std::shared_ptr<GdiBitmap> default_dc_bitmap();
// FillRect's brush argument: a brush handle or a system colour index + 1.
std::shared_ptr<GdiBrush> brush_or_sys_color(HBRUSH b);
// DeleteObject's work without the "selected somewhere" test, for owners
// that know the object is theirs alone (nothing for stock objects).
void unregister_object(HGDIOBJ h);

// ---- device contexts ----------------------------------------------------------
enum class DcKind {
  Screen,   // GetDC(0): a private screen-sized surface
  Window,   // GetDC(hwnd): the window's surface, resolved at every call
  Memory,   // CreateCompatibleDC: the selected bitmap's surface
  Surface,  // create_surface_dc: a surface owned elsewhere (printing, tests)
};

// What GetDeviceCaps answers.
struct DeviceMetrics {
  int logpixels_x = 96;
  int logpixels_y = 96;
  int width = 1920;  // HORZRES, pixels
  int height = 1080; // VERTRES, pixels
  int bits_pixel = 32;
  int technology = DT_RASDISPLAY;
  int physical_offset_x = 0;  // printable-area offsets of printers
  int physical_offset_y = 0;
  int physical_width = 0;     // 0 = same as width
  int physical_height = 0;
};

// Everything SaveDC saves and RestoreDC brings back.
struct DcAttrs {
  std::shared_ptr<GdiPen> pen;
  std::shared_ptr<GdiBrush> brush;
  std::shared_ptr<GdiFont> font;
  std::shared_ptr<GdiBitmap> bitmap;  // memory DCs
  std::shared_ptr<GdiPalette> palette;
  int map_mode = MM_TEXT;
  POINT window_org;        // logical
  POINT viewport_org;      // device
  SIZE window_ext{1, 1};
  SIZE viewport_ext{1, 1};
  POINT cur_pos;           // logical
  int rop2 = R2_COPYPEN;
  COLORREF text_color = 0x000000;
  COLORREF bk_color = 0xFFFFFF;
  int bk_mode = OPAQUE;
  UINT text_align = TA_LEFT | TA_TOP;
  int poly_fill_mode = ALTERNATE;
  int stretch_mode = BLACKONWHITE;
  float miter_limit = 10.0f;  // geometric pens' miter joins, in pen widths
  POINT brush_org;         // device
  std::shared_ptr<const RegionData> clip;  // device pixels; nullptr = no clip selected
};

struct DcState : DcAttrs {
  DcKind kind = DcKind::Memory;
  HDC handle = nullptr;
  HWND hwnd = nullptr;              // Window DCs
  Surface* fixed_surface = nullptr; // Screen and Surface DCs
  std::optional<RECT> visible;      // device rectangle drawing is limited to (a paint's rcPaint)
  DeviceMetrics metrics;
  std::vector<DcAttrs> saved;       // SaveDC stack
  std::recursive_mutex lock;

  // Effective clip cache (DrawScope): the selected clip intersected with the
  // surface and the visible rectangle, rebuilt when any of them changes.
  std::shared_ptr<const RegionData> eff_clip;
  std::shared_ptr<const RegionData> eff_clip_source;
  RECT eff_clip_box{0, 0, 0, 0};

  // The surface drawn into now (window surfaces are resolved each time);
  // nullptr when there is none (destroyed window).
  Surface* target();
};

std::shared_ptr<DcState> lookup_dc(HDC dc);
// Metrics of the screen and of every display DC (window, screen, memory).
DeviceMetrics screen_metrics();
// DC handles share the object table's numbering (no HDC equals an HGDIOBJ).
HDC register_dc(std::shared_ptr<DcState> dc);
void unregister_dc(HDC dc);
// A DC over a surface owned by the caller (printing, off-screen renderers):
// the surface must outlive the DC. Released with DeleteDC.
HDC create_surface_dc(Surface* surface, const DeviceMetrics& metrics);

// ---- transform ------------------------------------------------------------------
// Logical -> device and back, with the DC's mapping mode, extents and origins,
// in 64-bit integers rounded to nearest (halves away from zero).
POINT lp_to_dp(const DcState& dc, POINT p);
POINT dp_to_lp(const DcState& dc, POINT p);
// Device pixels per logical unit, signed (y is negative in the y-up modes).
double device_per_logical_x(const DcState& dc);
double device_per_logical_y(const DcState& dc);
// A logical length (pen width, font height) in device pixels, rounded, >= 0.
int length_to_device_x(const DcState& dc, int logical);
int length_to_device_y(const DcState& dc, int logical);
// Logical rectangle -> device rectangle, normalised (left <= right).
RECT lrect_to_drect(const DcState& dc, const RECT& r);
// The device pixels a blit of the logical rectangle r covers (PatBlt,
// FillRect, InvertRect): from the device point of (left, top) towards that
// of (right, bottom), the first one in and the last one out, so a negative
// device extent (a rectangle given backwards, or a flipped mapping mode)
// counts back from the origin pixel itself.
RECT lrect_to_blit_drect(const DcState& dc, const RECT& r);

// ---- pixel writing ----------------------------------------------------------------
// Applies a binary raster operation (R2_ code) to two 0x00RRGGBB values.
std::uint32_t apply_rop2(int rop2, std::uint32_t pen, std::uint32_t dst);

// Holds the DC and its surface locked for a batch of pixel writes and knows
// the effective clip (surface bounds, paint rectangle, selected clip region).
// Coordinates are device pixels of the target surface.
class DrawScope {
 public:
  explicit DrawScope(DcState& dc);
  ~DrawScope();
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;

  explicit operator bool() const { return surface_ != nullptr; }
  Surface* surface() const { return surface_; }
  DcState& dc() const { return dc_; }
  // Bounding box of what may be drawn (surface, visible rectangle, clip).
  const RECT& box() const { return box_; }
  // The clip region when one is selected (already limited to box()), else nullptr.
  const RegionData* region() const { return region_.get(); }
  bool visible(int x, int y) const;

  // [x0, x1) of row y in one colour (COLORREF) through the clip and rop2.
  void span(int y, int x0, int x1, COLORREF color, int rop2);
  // [x0, x1) of row y painted with the DC's brush (solid, hatched, pattern)
  // through the clip and rop2; does nothing for a null brush.
  void brush_span(int y, int x0, int x1, const GdiBrush* brush, int rop2);
  // One pixel, through the clip and rop2.
  void pixel(int x, int y, COLORREF color, int rop2);
  // The visible runs of [x0, x1) on row y, for callers that combine pixels
  // themselves (blits, ternary raster operations); f(a, b), b exclusive.
  // The caller marks what it changed with touched().
  void runs(int y, int x0, int x1, const std::function<void(int, int)>& f) const;
  void touched(int y, int x0, int x1);

 private:
  void write(int y, int x0, int x1, std::uint32_t pixel_rgb, int rop2);
  void write_clipped(int y, int x0, int x1, std::uint32_t pixel_rgb, int rop2);
  DcState& dc_;
  Surface* surface_ = nullptr;
  RECT box_{0, 0, 0, 0};
  std::shared_ptr<const RegionData> region_;
  RECT dirty_{0, 0, 0, 0};
  std::unique_lock<std::recursive_mutex> dc_lock_;
  std::unique_lock<std::recursive_mutex> surface_lock_;
};

// The colour (0x00RRGGBB) of a brush at device pixel (x, y) for ternary
// raster operations: hatch backgrounds take the DC's background colour,
// monochrome patterns the text and background colours. Null brushes answer 0.
std::uint32_t pattern_pixel(const DcState& dc, const GdiBrush& brush, int x, int y);

// Writes device pixels [x0, x1) of row y in `color` through the DC's clip and
// `rop2`, and marks them dirty. Text is drawn with R2_COPYPEN whatever the
// DC's ROP2, as GDI does. Locks the DC and its surface for the call.
void plot_mask_span(DcState& dc, int y, int x0, int x1, COLORREF color, int rop2 = R2_COPYPEN);
// Fills a device rectangle with one colour (ExtTextOut's ETO_OPAQUE box).
void fill_device_rect(DcState& dc, const RECT& r, COLORREF color);

// ---- blits ------------------------------------------------------------------------------
// Ternary raster operation: bits 16..23 of the ROP code are the truth table
// indexed by pattern * 4 + source * 2 + destination.
std::uint32_t apply_rop3(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d);
inline bool rop3_uses_source(DWORD rop) {
  const std::uint8_t c = std::uint8_t(rop >> 16);
  return ((c >> 2) & 0x33) != (c & 0x33);
}
inline bool rop3_uses_pattern(DWORD rop) {
  const std::uint8_t c = std::uint8_t(rop >> 16);
  return ((c >> 4) & 0x0F) != (c & 0x0F);
}

// A source for blit(): pixels the caller owns (no lock is taken on them).
struct BlitSource {
  const Surface* pixels = nullptr;
  // Source rectangle in pixels of `pixels`; a negative width or height
  // mirrors the image. Parts outside the surface leave the destination alone.
  int x = 0, y = 0, w = 0, h = 0;
  bool mono = false;             // 1-bit source: black -> text colour, white -> background colour
  COLORREF bk_color = 0xFFFFFF;  // the source DC's background (colour -> monochrome)
};
// The raster operation on the destination's logical rectangle (x, y, w, h)
// (negative extents mirror), stretching the source to it with the DC's
// stretch mode. src may be nullptr for operations without a source.
BOOL blit(DcState& dst, int x, int y, int w, int h, const BlitSource* src, DWORD rop);

// The classic system colours behind GetSysColor (COLORREF), for callers that
// must not go through a handle.
COLORREF sys_color(int index);

}  // namespace platform
