// GDI objects: the handle table, stock objects, pens, brushes, palettes,
// GetObject/DeleteObject/SelectObject, system colours.
//
// Handles are numbers from a counter, never addresses: a stale handle finds
// nothing in the table and the call fails instead of touching freed memory.
// Numbers start well above 0x1000 so that "COLOR_x + 1" brushes (small
// integers passed as HBRUSH) never collide with a real handle.

#include <algorithm>      // std::min
#include <array>          // stock table
#include <cstring>        // memcpy, strncpy
#include <shared_mutex>   // read-mostly table
#include <unordered_map>  // handle -> object

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/metafile.h"

namespace platform {

namespace {

// Objects and DCs live in separate maps but take their numbers from the one counter, so a value is
// a key in at most one of the two maps. Lookups take the mutex shared; registering and
// unregistering take it exclusively. Numbers are never handed out again after a release.
struct HandleTable {
  std::shared_mutex m;
  std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
  std::unordered_map<std::uintptr_t, std::shared_ptr<DcState>> dcs;
  std::uintptr_t next = 0x10000;
};

// Never destroyed: DCs and objects may be released from static destructors
// of other modules after this file's statics would be gone.
HandleTable& table() {
  // The function-local static is built on the first call, under the language's one-time
  // initialisation, so code running in another module's static constructors can already register
  // objects.
  static HandleTable* t = new HandleTable;
  return *t;
}

// The handle is only converted to a number for map lookup and is never dereferenced.
std::uintptr_t key(const void* h) { return reinterpret_cast<std::uintptr_t>(h); }

std::shared_ptr<GdiPen> make_pen(DWORD style, int width, COLORREF color) {
  auto p = std::make_shared<GdiPen>();
  p->style = style;
  p->width = width;
  // Keeps only the three colour bytes. The top byte of a COLORREF can carry a palette flag, so
  // 0x020000FF is stored as 0x000000FF, plain red.
  p->color = color & 0x00FFFFFF;
  return p;
}

std::shared_ptr<GdiBrush> make_brush(UINT style, COLORREF color, int hatch) {
  auto b = std::make_shared<GdiBrush>();
  b->style = style;
  b->color = color & 0x00FFFFFF;
  b->hatch = hatch;
  return b;
}

std::shared_ptr<GdiFont> make_font(LONG height, LONG width, LONG weight, BYTE charset, BYTE pitch_family,
                                   const char* face) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfWeight = weight;
  lf.lfCharSet = charset;
  lf.lfPitchAndFamily = pitch_family;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return std::make_shared<GdiFont>(lf);
}

// The classic Windows scheme: fixed so that painted controls look the same
// on every machine and tests can name the colours.
constexpr COLORREF kSysColors[31] = {
    RGB(212, 208, 200),  // COLOR_SCROLLBAR
    RGB(58, 110, 165),   // COLOR_BACKGROUND
    RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(212, 208, 200),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
    RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(10, 36, 106),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),     // COLOR_3DDKSHADOW
    RGB(212, 208, 200),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(181, 181, 181),  // 25, unnamed
    RGB(0, 0, 128),      // COLOR_HOTLIGHT
    RGB(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),    // COLOR_MENUHILIGHT
    RGB(212, 208, 200),  // COLOR_MENUBAR
};

// Holds a second reference to each stock object besides the one in the handle table. objects is
// indexed by the GetStockObject constants and sys_brushes by COLOR_x; a slot without an object
// stays null.
struct StockSet {
  std::array<std::shared_ptr<GdiObject>, 18> objects;
  std::array<std::shared_ptr<GdiObject>, 31> sys_brushes;
  std::shared_ptr<GdiObject> default_bitmap;
};

// The stock flag is set before the object is published, so no other thread can find it in the
// table while it still looks deletable. The caller keeps its own reference, because the argument
// is a copy of the pointer.
HGDIOBJ register_stock(std::shared_ptr<GdiObject> o) {
  o->stock = true;
  return register_object(std::move(o));
}

// Builds and registers the whole set on the first call, whichever member is asked for. The
// initialiser must not reach stock() again, directly or through a helper, since its own static is
// still being initialised at that point.
StockSet& stock() {
  static StockSet* s = [] {
    auto* set = new StockSet;
    auto& o = set->objects;
    o[WHITE_BRUSH] = make_brush(BS_SOLID, RGB(255, 255, 255), 0);
    o[LTGRAY_BRUSH] = make_brush(BS_SOLID, RGB(192, 192, 192), 0);
    o[GRAY_BRUSH] = make_brush(BS_SOLID, RGB(128, 128, 128), 0);
    o[DKGRAY_BRUSH] = make_brush(BS_SOLID, RGB(64, 64, 64), 0);
    o[BLACK_BRUSH] = make_brush(BS_SOLID, RGB(0, 0, 0), 0);
    o[NULL_BRUSH] = make_brush(BS_NULL, 0, 0);
    o[WHITE_PEN] = make_pen(PS_SOLID, 0, RGB(255, 255, 255));
    o[BLACK_PEN] = make_pen(PS_SOLID, 0, RGB(0, 0, 0));
    o[NULL_PEN] = make_pen(PS_NULL, 0, 0);
    o[OEM_FIXED_FONT] = make_font(12, 8, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal");
    o[ANSI_FIXED_FONT] = make_font(12, 9, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier");
    o[ANSI_VAR_FONT] = make_font(13, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    o[SYSTEM_FONT] = make_font(16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
    o[DEVICE_DEFAULT_FONT] = make_font(16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System");
    o[SYSTEM_FIXED_FONT] = make_font(15, 8, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys");
    o[DEFAULT_GUI_FONT] = make_font(-11, 0, FW_NORMAL, DEFAULT_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    {
      // The 20 static colours of the default palette.
      auto pal = std::make_shared<GdiPalette>();
      const COLORREF base[20] = {RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
                                 RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
                                 RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
                                 RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
                                 RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
      for (COLORREF c : base) pal->entries.push_back(PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0});
      o[DEFAULT_PALETTE] = pal;
    }
    // Index 9 has no stock object, so its slot is null and must be skipped: register_stock
    // dereferences its argument.
    for (auto& obj : o)
      if (obj) register_stock(obj);
    for (int i = 0; i < 31; ++i) {
      // Index i here must match kSysColors, because brush_or_sys_color and GetSysColorBrush both
      // index this array by COLOR_x.
      set->sys_brushes[i] = make_brush(BS_SOLID, kSysColors[i], 0);
      register_stock(set->sys_brushes[i]);
    }
    // The 1 x 1 monochrome bitmap every new memory DC starts with.
    auto bmp = std::make_shared<GdiBitmap>();
    bmp->surface = std::make_unique<Surface>();
    bmp->surface->palette = {0x000000, 0xFFFFFF};
    bmp->surface->reset(1, 1, 8, 0xFFFFFF);
    // Storage is 8 bits per pixel, but this flag makes GetObject report the bitmap as 1 bit per
    // pixel.
    bmp->mono = true;
    set->default_bitmap = bmp;
    register_stock(bmp);
    return set;
  }();
  return *s;
}

// GetObject helpers: copy at most `size` bytes of rec; with out == nullptr
// answer the size needed.
template <class T>
int copy_out(const T& rec, int size, void* out) {
  if (!out) return int(sizeof(T));
  const int n = std::min<int>(size, int(sizeof(T)));
  if (n <= 0) return 0;
  std::memcpy(out, &rec, std::size_t(n));
  return n;
}

}  // namespace

// ---- table ------------------------------------------------------------------------

HGDIOBJ register_object(std::shared_ptr<GdiObject> obj) {
  // A null object yields a null handle, so creators can pass their result straight through.
  if (!obj) return nullptr;
  auto& t = table();
  std::unique_lock lk(t.m);
  const std::uintptr_t k = t.next;
  // Steps of 4 give 0x10000, 0x10004, 0x10008 and so on, shared between objects and DCs.
  t.next += 4;
  // The object learns its own handle under the lock and before it enters the map, so whoever looks
  // it up sees the handle already filled in.
  obj->handle = reinterpret_cast<HGDIOBJ>(k);
  t.objects.emplace(k, std::move(obj));
  // Built from k, because obj has been moved into the map and is empty by now.
  return reinterpret_cast<HGDIOBJ>(k);
}

// Returns an owning pointer, so the object stays alive for the caller even if another thread
// unregisters the handle right after the lock is dropped. Null and unknown handles both give
// nullptr.
std::shared_ptr<GdiObject> lookup_object(HGDIOBJ h) {
  if (!h) return nullptr;
  auto& t = table();
  std::shared_lock lk(t.m);
  auto it = t.objects.find(key(h));
  return it == t.objects.end() ? nullptr : it->second;
}

void unregister_object(HGDIOBJ h) {
  // Declared before the lock, so it is destroyed after it. If this is the last reference, the
  // object's destructor then runs without the table mutex, which is not recursive, and may itself
  // use the table.
  std::shared_ptr<GdiObject> victim;  // released outside the lock
  auto& t = table();
  std::unique_lock lk(t.m);
  auto it = t.objects.find(key(h));
  // Stock objects are left in place silently, as are unknown handles, so a repeated call does no
  // harm.
  if (it == t.objects.end() || it->second->stock) return;
  victim = std::move(it->second);
  t.objects.erase(it);
}

// Counts registered objects other than stock ones; DCs are not included. It walks the whole map
// under the shared lock, so the cost grows with the table.
std::size_t live_object_count() {
  auto& t = table();
  std::shared_lock lk(t.m);
  std::size_t n = 0;
  for (const auto& [k, o] : t.objects)
    if (!o->stock) ++n;
  return n;
}

// Works like register_object on the DC map, but the argument must not be null, since its handle
// field is written without a check.
HDC register_dc(std::shared_ptr<DcState> dc) {
  auto& t = table();
  std::unique_lock lk(t.m);
  const std::uintptr_t k = t.next;
  t.next += 4;
  dc->handle = reinterpret_cast<HDC>(k);
  t.dcs.emplace(k, std::move(dc));
  return reinterpret_cast<HDC>(k);
}

std::shared_ptr<DcState> lookup_dc(HDC dc) {
  if (!dc) return nullptr;
  auto& t = table();
  std::shared_lock lk(t.m);
  auto it = t.dcs.find(key(dc));
  return it == t.dcs.end() ? nullptr : it->second;
}

void unregister_dc(HDC dc) {
  // As in unregister_object, the declaration order makes the DC's destructor run after the lock is
  // released. That matters because dropping a DC can also drop the objects it holds.
  std::shared_ptr<DcState> victim;
  auto& t = table();
  std::unique_lock lk(t.m);
  auto it = t.dcs.find(key(dc));
  if (it == t.dcs.end()) return;
  victim = std::move(it->second);
  t.dcs.erase(it);
}

// Gives nullptr both for an index out of range and for the unused slot inside it, so callers have
// to check the result even for small positive numbers.
std::shared_ptr<GdiObject> stock_object(int which) {
  if (which < 0 || which >= int(stock().objects.size())) return nullptr;
  return stock().objects[std::size_t(which)];
}

// The default bitmap of memory DCs (internal to the DC code).
std::shared_ptr<GdiBitmap> default_dc_bitmap() {
  return std::static_pointer_cast<GdiBitmap>(stock().default_bitmap);
}

COLORREF sys_color(int index) {
  // An out-of-range index answers 0, which is also the value of black, so a caller can't tell the
  // two apart by the result.
  if (index < 0 || index >= 31) return 0;
  return kSysColors[index];
}

// Brush argument of FillRect and friends: a handle, or COLOR_x + 1.
std::shared_ptr<GdiBrush> brush_or_sys_color(HBRUSH b) {
  const std::uintptr_t v = key(b);
  // The value is one more than the colour index: COLOR_WINDOW is 5, arrives as 6 and selects
  // sys_brushes[5], the white brush. The offset keeps colour 0 distinct from a null handle.
  if (v >= 1 && v <= 31) return std::static_pointer_cast<GdiBrush>(stock().sys_brushes[v - 1]);
  return lookup_brush(b);
}

// The returned pointer doesn't own the surface. The local reference ends with this call, so the
// pointer is good only while something else, such as the table entry, keeps the bitmap alive.
Surface* bitmap_surface(HBITMAP bmp) {
  auto b = lookup_bitmap(bmp);
  return b ? b->surface.get() : nullptr;
}

}  // namespace platform

using namespace platform;

// ---- stock objects, deletion, selection ---------------------------------------------------

HGDIOBJ GetStockObject(int which) {
  auto o = stock_object(which);
  return o ? o->handle : nullptr;
}

BOOL DeleteObject(HGDIOBJ obj) {
  auto o = lookup_object(obj);
  if (!o) return FALSE;
  // Deleting a stock object reports success and changes nothing. The test has to come before the
  // reference count check, because StockSet's extra reference would otherwise make the call fail.
  if (o->stock) return TRUE;
  // The table holds one reference and `o` another; any more means a DC (or
  // a DC's saved state) still holds it. GDI refuses to delete a selected
  // object; it stays valid and can be deleted once deselected.
  if (o.use_count() > 2) return FALSE;
  // Called while the handle is still registered, so it can still be looked up during this call.
  platform::metafile_object_deleted(obj);
  unregister_object(obj);
  return TRUE;
}

DWORD GetObjectType(HGDIOBJ obj) {
  // DCs have to be tried first because lookup_object knows nothing about them. The cast is
  // harmless since the handle is only used as a number, and the shared counter means an object's
  // number can't match a DC.
  if (auto dc = lookup_dc(static_cast<HDC>(obj))) return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
  auto o = lookup_object(obj);
  if (!o) return 0;
  switch (o->kind) {
    // The downcast relies on kind naming the real class of the object; the same holds for the
    // casts in GetObject.
    case GdiKind::Pen: return static_cast<GdiPen&>(*o).extended ? OBJ_EXTPEN : OBJ_PEN;
    case GdiKind::Brush: return OBJ_BRUSH;
    case GdiKind::Font: return OBJ_FONT;
    case GdiKind::Bitmap: return OBJ_BITMAP;
    case GdiKind::Region: return OBJ_REGION;
    case GdiKind::Palette: return OBJ_PAL;
  }
  return 0;
}

int GetObjectA(HGDIOBJ obj, int size, void* out) { return GetObject(obj, size, out); }

// Builds the record that matches the object's kind and hands it to copy_out, which gives the three
// forms of answer: bytes copied, size needed when out is null, or 0 on failure. A negative size
// fails even when out is null.
int GetObject(HGDIOBJ obj, int size, void* out) {
  auto o = lookup_object(obj);
  if (!o || size < 0) return 0;
  switch (o->kind) {
    case GdiKind::Pen: {
      const auto& p = static_cast<const GdiPen&>(*o);
      if (p.extended) {
        EXTLOGPEN e;
        e.elpPenStyle = p.style;
        e.elpWidth = DWORD(p.width);
        e.elpBrushStyle = p.brush_style;
        e.elpColor = p.color;
        e.elpHatch = p.brush_hatch;
        e.elpNumEntries = DWORD(p.user_style.size());
        // The style entries follow the record; only the first fits in it.
        if (!p.user_style.empty()) e.elpStyleEntry[0] = p.user_style[0];
        return copy_out(e, size, out);
      }
      LOGPEN lp;
      lp.lopnStyle = p.style;
      // LOGPEN carries its width in a POINT of which only x is used; CreatePenIndirect reads it
      // back the same way.
      lp.lopnWidth = POINT{p.width, 0};
      lp.lopnColor = p.color;
      return copy_out(lp, size, out);
    }
    case GdiKind::Brush: {
      const auto& b = static_cast<const GdiBrush&>(*o);
      LOGBRUSH lb;
      lb.lbStyle = b.style;
      lb.lbColor = b.color;
      // A pattern brush answers the handle of the bitmap it was made from. That bitmap may have
      // been deleted since, but its number is not reused, so the handle can't come to mean another
      // object.
      lb.lbHatch = b.style == BS_PATTERN ? key(b.pattern_source) : std::uintptr_t(b.hatch);
      return copy_out(lb, size, out);
    }
    case GdiKind::Font: return copy_out(static_cast<const GdiFont&>(*o).lf, size, out);
    case GdiKind::Bitmap: {
      const auto& b = static_cast<const GdiBitmap&>(*o);
      const Surface& s = *b.surface;
      BITMAP bm;
      bm.bmWidth = s.width;
      bm.bmHeight = s.height;
      bm.bmPlanes = 1;
      // Monochrome bitmaps report 1 bit per pixel whatever depth their surface uses for storage.
      // This value also feeds the row size computed below for device-dependent bitmaps.
      bm.bmBitsPixel = WORD(b.mono ? 1 : s.bpp);
      if (b.dib_section) {
        bm.bmWidthBytes = s.row_bytes();
        // Hands the caller a writable pointer into the surface's own storage, not a copy, so it is
        // valid only as long as that storage is.
        bm.bmBits = const_cast<std::uint8_t*>(s.storage.data());
        // The longer DIBSECTION is given only to a buffer that can hold all of it. A smaller
        // buffer gets the BITMAP part, and a size query with null out is answered with the size of
        // BITMAP.
        if (out && size >= int(sizeof(DIBSECTION))) {
          DIBSECTION ds;
          ds.dsBm = bm;
          ds.dsBmih.biWidth = s.width;
          // The sign carries the row order: a 100-row surface reports 100 when stored bottom-up
          // and -100 when stored top-down.
          ds.dsBmih.biHeight = s.bottom_up ? s.height : -s.height;
          ds.dsBmih.biBitCount = WORD(s.bpp);
          ds.dsBmih.biSizeImage = DWORD(s.storage.size());
          ds.dsBmih.biClrUsed = s.bpp == 8 ? DWORD(s.palette.size()) : 0;
          return copy_out(ds, size, out);
        }
      } else {
        // Device-dependent bitmaps report rows aligned on 16 bits.
        bm.bmWidthBytes = ((s.width * bm.bmBitsPixel + 15) / 16) * 2;
      }
      return copy_out(bm, size, out);
    }
    case GdiKind::Palette: {
      const auto& p = static_cast<const GdiPalette&>(*o);
      // The answer for a palette is just its entry count as a WORD; the colours themselves come
      // from GetPaletteEntries. CreatePalette's limit of 256 fits easily.
      const WORD n = WORD(p.entries.size());
      return copy_out(n, size, out);
    }
    case GdiKind::Region: return 0;
  }
  return 0;
}

// ---- pens ---------------------------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color) {
  const int line = style & PS_STYLE_MASK;
  // PS_USERSTYLE is refused here because this call has no way to pass the dash array; ExtCreatePen
  // accepts it.
  if (line > PS_ALTERNATE || line == PS_USERSTYLE) return nullptr;
  // The type bits are removed, so a pen made here is never marked geometric, and a negative width
  // becomes 0.
  auto p = make_pen(DWORD(style) & ~DWORD(PS_TYPE_MASK), width < 0 ? 0 : width, color);
  return static_cast<HPEN>(register_object(p));
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
  if (!lp) return nullptr;
  return CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

// Validates the combination of type, line style and brush first and registers a pen only when all
// of it holds, so a refused call leaves nothing in the table.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count, const DWORD* style_entries) {
  if (!brush) return nullptr;
  const int line = int(style & PS_STYLE_MASK);
  const bool geometric = (style & PS_TYPE_MASK) == DWORD(PS_GEOMETRIC);
  if (line > PS_ALTERNATE) return nullptr;
  // Cosmetic pens are one pixel wide and solid-coloured; PS_ALTERNATE is cosmetic only.
  if (!geometric && (width != 1 || brush->lbStyle != BS_SOLID)) return nullptr;
  if (geometric && line == PS_ALTERNATE) return nullptr;
  // A user style needs between 1 and 16 entries and a non-null array; the line below requires a
  // zero count for all other styles.
  if (line == PS_USERSTYLE && (style_count == 0 || style_count > 16 || !style_entries)) return nullptr;
  if (line != PS_USERSTYLE && style_count != 0) return nullptr;
  if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL && brush->lbStyle != BS_HATCHED) return nullptr;
  // Clamping before the conversion keeps huge widths positive: 0x80000000 becomes 0x7FFFFFFF
  // instead of a negative int. Unlike CreatePen, the type bits stay in the style.
  auto p = make_pen(style, int(std::min<DWORD>(width, 0x7FFFFFFF)), brush->lbColor);
  p->extended = true;
  p->brush_style = brush->lbStyle;
  p->brush_hatch = brush->lbHatch;
  // A null brush turns the pen into a PS_NULL pen by replacing only the line style bits; the
  // remaining style bits are kept.
  if (brush->lbStyle == BS_NULL) p->style = (p->style & ~DWORD(PS_STYLE_MASK)) | PS_NULL;
  if (line == PS_USERSTYLE) p->user_style.assign(style_entries, style_entries + style_count);
  return static_cast<HPEN>(register_object(p));
}

// ---- brushes ------------------------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color) {
  return static_cast<HBRUSH>(register_object(make_brush(BS_SOLID, color, 0)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // Rejects anything outside the six standard hatches, numbered 0 to 5. CreateBrushIndirect relies
  // on this check for BS_HATCHED.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  return static_cast<HBRUSH>(register_object(make_brush(BS_HATCHED, color, hatch)));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  auto src = lookup_bitmap(bitmap);
  if (!src) return nullptr;
  // Keeps the pixels steady while they are copied. The lock is held until return, so
  // register_object takes the table mutex inside it; code that takes both must use the same order.
  // src is declared first and therefore outlives the lock on its surface.
  std::lock_guard<std::recursive_mutex> lk(src->surface->lock);
  const Surface& s = *src->surface;
  if (s.width <= 0 || s.height <= 0) return nullptr;
  // The brush keeps its own copy: the bitmap may be deleted afterwards.
  auto b = make_brush(BS_PATTERN, 0, 0);
  // The copy is always 32 bits per pixel. For a monochrome source, the loop maps a nonzero stored
  // pixel to white and zero to black without consulting its palette, and pattern_mono records
  // where the pixels came from.
  b->pattern = std::make_shared<Surface>(s.width, s.height, 32, 0);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) b->pattern->set(x, y, src->mono ? (s.row(y)[x] ? 0xFFFFFF : 0) : s.get(x, y));
  b->pattern_mono = src->mono;
  // Kept only as a number for GetObject to report; it does not hold the bitmap alive.
  b->pattern_source = bitmap;
  return static_cast<HBRUSH>(register_object(b));
}

// The meaning of lbHatch depends on the style: a hatch number for BS_HATCHED, a bitmap handle for
// BS_PATTERN, and an uninterpreted value for solid and null brushes.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return nullptr;
  switch (lb->lbStyle) {
    case BS_SOLID: {
      // The hatch word is kept as given so that GetObject answers it back.
      auto b = make_brush(BS_SOLID, lb->lbColor, int(lb->lbHatch));
      return static_cast<HBRUSH>(register_object(b));
    }
    case BS_NULL: {
      auto b = make_brush(BS_NULL, lb->lbColor, int(lb->lbHatch));
      return static_cast<HBRUSH>(register_object(b));
    }
    case BS_HATCHED: return CreateHatchBrush(int(lb->lbHatch), lb->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
    default: return nullptr;
  }
}

COLORREF GetSysColor(int index) { return sys_color(index); }

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= 31) return nullptr;
  // These brushes are registered as stock, so a caller that passes the handle to DeleteObject gets
  // TRUE and the shared brush survives.
  return static_cast<HBRUSH>(stock().sys_brushes[std::size_t(index)]->handle);
}

// ---- palettes -----------------------------------------------------------------------------

HPALETTE CreatePalette(const LOGPALETTE* lp) {
  if (!lp || lp->palNumEntries == 0 || lp->palNumEntries > 256) return nullptr;
  auto p = std::make_shared<GdiPalette>();
  // palPalEntry is a variable-length tail, so the caller's block must really contain palNumEntries
  // entries. They are copied, and the block can be freed afterwards.
  p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
  return static_cast<HPALETTE>(register_object(p));
}

UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* out) {
  auto p = lookup_as<GdiPalette>(pal, GdiKind::Palette);
  if (!p) return 0;
  // Without a buffer the answer is the full size of the palette; start and count are ignored.
  if (!out) return UINT(p->entries.size());
  UINT n = 0;
  // Stops at the end of the palette or at count, whichever comes first. With 20 entries, start 18
  // and count 5, two entries are copied and 2 is returned; a start past the end gives 0.
  for (UINT i = start; i < p->entries.size() && n < count; ++i, ++n) out[n] = p->entries[i];
  return n;
}

UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* in) {
  auto p = lookup_as<GdiPalette>(pal, GdiKind::Palette);
  // Stock palettes are read-only here, since the default palette is one object shared by all its
  // users.
  if (!p || !in || p->stock) return 0;
  UINT n = 0;
  for (UINT i = start; i < p->entries.size() && n < count; ++i, ++n) p->entries[i] = in[n];
  return n;
}

UINT GetNearestPaletteIndex(HPALETTE pal, COLORREF c) {
  auto p = lookup_as<GdiPalette>(pal, GdiKind::Palette);
  if (!p || p->entries.empty()) return CLR_INVALID;
  UINT best = 0;
  // Negative means no candidate yet; real distances are never below zero.
  long best_d = -1;
  for (UINT i = 0; i < p->entries.size(); ++i) {
    const auto& e = p->entries[i];
    const long dr = long(e.peRed) - GetRValue(c), dg = long(e.peGreen) - GetGValue(c),
               db = long(e.peBlue) - GetBValue(c);
    const long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index on a tie. In the default palette, RGB(130, 0,
    // 0) is at squared distance 4 from entry 1, RGB(128, 0, 0), and 16900 from black, so the
    // answer is 1.
    if (best_d < 0 || d < best_d) best_d = d, best = i;
  }
  return best;
}

BOOL GdiFlush() { return TRUE; }
