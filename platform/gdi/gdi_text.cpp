// GDI text: font objects, text output, extents and metrics, enumeration and
// glyph outlines, over the font engine (font_engine.h).
//
// Sections:
//   1. fonts of a DC (LOGFONT in logical units -> engine font in device pixels)
//   2. font creation
//   3. text output (TextOutA, ExtTextOutA)
//   4. measurement (extents, metrics, face name)
//   5. enumeration
//   6. glyph outlines
//
// Counts passed with text are character counts (UTF-8 characters, which are
// the program's ANSI characters); the text also ends at a NUL, so a byte
// count of a NUL-terminated string is read safely too.

#include <algorithm>  // min, max, clamp
#include <cmath>      // nearbyint, abs
#include <cstring>    // memcpy, strnlen
#include <string>     // face names
#include <vector>     // spans, advances

#include "platform/gdi/font_engine.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/metafile.h"

namespace platform {

// What a font object caches of the engine: the font realised for the last
// device scale it was used at.
struct FontEngineData {
  fonts::FontSpec desc;
  fonts::FontPtr font;
};

}  // namespace platform

namespace {

using namespace platform;

// ---- 1. fonts of a DC -----------------------------------------------------

std::string face_of(const LOGFONTA& lf) { return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)); }

// Copies a UTF-8 name into a fixed buffer without cutting a character.
void copy_name(char* dst, std::size_t cap, const std::string& name) {
  if (cap == 0) return;
  std::size_t n = std::min(name.size(), cap - 1);
  while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
  std::memcpy(dst, name.data(), n);
  dst[n] = '\0';
}

std::shared_ptr<GdiFont> selected_font(DcState& dc) {
  if (dc.font) return dc.font;
  auto o = stock_object(SYSTEM_FONT);
  if (o && o->kind == GdiKind::Font) return std::static_pointer_cast<GdiFont>(o);
  return nullptr;
}

// A logical length in device pixels, keeping the sign; a non-zero length
// never vanishes (a tiny font on a zoomed-out view is still a font).
int to_device(int logical, double per_logical) {
  if (logical == 0) return 0;
  const double d = std::nearbyint(std::abs(double(logical) * per_logical));
  const int mag = int(std::clamp(d, 1.0, 1e6));
  return logical < 0 ? -mag : mag;
}

// A device length in logical units.
LONG to_logical(long device, double per_logical) {
  if (per_logical == 0) return LONG(device);
  const double v = std::nearbyint(double(device) / std::abs(per_logical));
  return LONG(std::clamp(v, -2147483648.0, 2147483647.0));
}

fonts::FontSpec spec_for(const DcState& dc, const LOGFONTA& lf) {
  fonts::FontSpec s;
  s.face = face_of(lf);
  s.height = to_device(lf.lfHeight, device_per_logical_y(dc));
  s.width = to_device(lf.lfWidth, device_per_logical_x(dc));
  s.escapement = lf.lfEscapement;
  s.weight = lf.lfWeight;
  s.italic = lf.lfItalic != 0;
  s.underline = lf.lfUnderline != 0;
  s.strike_out = lf.lfStrikeOut != 0;
  s.charset = lf.lfCharSet;
  s.pitch_and_family = lf.lfPitchAndFamily;
  return s;
}

fonts::FontPtr realize_for(const DcState& dc, GdiFont& f) {
  const fonts::FontSpec s = spec_for(dc, f.lf);
  std::lock_guard<std::mutex> g(f.engine_lock);
  if (f.engine && f.engine->font && f.engine->desc == s) return f.engine->font;
  fonts::FontPtr font = fonts::realize(s);
  if (!font) return nullptr;
  if (!f.engine) f.engine = std::make_shared<FontEngineData>();
  f.engine->desc = s;
  f.engine->font = font;
  return font;
}

fonts::FontPtr dc_font(DcState& dc) {
  auto f = selected_font(dc);
  return f ? realize_for(dc, *f) : nullptr;
}

// The text a (pointer, count) pair designates: `count` characters, ending
// early at a NUL; a negative count reads up to the NUL. Bytes are read one
// character at a time, never beyond the characters asked for.
std::string_view text_of(LPCSTR text, long count) {
  if (!text || count == 0) return {};
  if (count < 0) return std::string_view(text);
  std::size_t i = 0;
  for (long n = 0; n < count; ++n) {
    const unsigned char b0 = static_cast<unsigned char>(text[i]);
    if (b0 == 0) break;
    const std::size_t want = (b0 >= 0xC2 && b0 <= 0xDF) ? 2 : (b0 >= 0xE0 && b0 <= 0xEF) ? 3 : (b0 >= 0xF0 && b0 <= 0xF4) ? 4 : 1;
    std::size_t k = 1;
    while (k < want && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80) ++k;
    i += k == want ? want : 1;
  }
  return std::string_view(text, i);
}

int strcasecmp_ascii(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
    if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The outline buffer is written byte by byte by the engine in this layout.
static_assert(sizeof(POINTFX) == 8 && sizeof(TTPOLYGONHEADER) == 16 && sizeof(TTPOLYCURVE) == 12,
              "glyph outline records keep their documented layout");

// ---- 3. text output -------------------------------------------------------

struct Placement {
  double x = 0, y = 0;  // baseline origin of the first character, device pixels
  double ux = 1, uy = 0;  // baseline direction on screen
  double vx = 0, vy = 1;  // "down" of the text on screen
};

Placement place(const fonts::Font& font, POINT ref, long width, UINT align) {
  Placement p;
  fonts::baseline_direction(font, p.ux, p.uy);
  p.vx = -p.uy;  // (cos, -sin) -> (sin, cos)
  p.vy = p.ux;
  const fonts::Metrics& m = fonts::metrics(font);
  long along = 0;
  if ((align & TA_CENTER) == TA_CENTER)
    along = -(width / 2);
  else if (align & TA_RIGHT)
    along = -width;
  long down = 0;  // how far the baseline lies below the reference point
  if ((align & TA_BASELINE) == TA_BASELINE)
    down = 0;
  else if (align & TA_BOTTOM)
    down = -m.descent;
  else
    down = m.ascent;
  p.x = double(ref.x) + double(along) * p.ux + double(down) * p.vx;
  p.y = double(ref.y) + double(along) * p.uy + double(down) * p.vy;
  return p;
}

void plot(DrawScope& scope, const std::vector<fonts::Span>& spans, COLORREF color) {
  for (const fonts::Span& s : spans) scope.span(s.y, s.x0, s.x1, color, R2_COPYPEN);
}

RECT intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
  return r;
}

BOOL text_out(HDC hdc, int x, int y, UINT options, const RECT* rect, std::string_view text, const INT* dx) {
  auto dc = lookup_dc(hdc);
  if (!dc) return FALSE;
  DrawScope scope(*dc);
  if (!scope) return FALSE;
  fonts::FontPtr font = dc_font(*dc);
  if (!font) return FALSE;

  RECT clip = scope.box();
  RECT opaque_rect{0, 0, 0, 0};
  if (rect && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
    opaque_rect = lrect_to_drect(*dc, *rect);
    if (options & ETO_CLIPPED) clip = intersect(clip, opaque_rect);
  }
  if ((options & ETO_OPAQUE) && rect) {
    const RECT r = intersect(opaque_rect, scope.box());
    for (int row = r.top; row < r.bottom; ++row) scope.span(row, r.left, r.right, dc->bk_color, R2_COPYPEN);
  }

  const std::size_t chars = fonts::utf8_length(text);
  // Advances: the caller's (logical units, accumulated before rounding so
  // that a long run does not drift) or the font's own.
  std::vector<int> adv;
  if (dx && chars > 0) {
    const double s = std::abs(device_per_logical_x(*dc));
    adv.resize(chars);
    long long cum = 0;
    long prev = 0;
    for (std::size_t i = 0; i < chars; ++i) {
      cum += dx[i];
      const long now = long(std::clamp(std::nearbyint(double(cum) * s), -1e12, 1e12));
      adv[i] = int(std::clamp<long>(now - prev, -2147483647, 2147483647));
      prev = now;
    }
  } else {
    adv = fonts::advances(*font, text);
  }
  long long width = 0;
  for (int a : adv) width += a;
  const long w = long(std::clamp<long long>(width, -2147483647, 2147483647));

  const bool update_cp = (dc->text_align & TA_UPDATECP) != 0;
  const POINT ref = lp_to_dp(*dc, update_cp ? dc->cur_pos : POINT{x, y});
  const Placement p = place(*font, ref, w, dc->text_align);

  if (dc->bk_mode == OPAQUE && chars > 0) {
    const fonts::Metrics& m = fonts::metrics(*font);
    // The character cell, turned with the text.
    const double a = -m.ascent, d = m.descent;
    const double cx[4] = {0, double(w), double(w), 0};
    const double cy[4] = {a, a, d, d};
    std::vector<double> poly;
    for (int k = 0; k < 4; ++k) {
      poly.push_back(p.x + cx[k] * p.ux + cy[k] * p.vx);
      poly.push_back(p.y + cx[k] * p.uy + cy[k] * p.vy);
    }
    std::vector<fonts::Span> cell;
    fonts::fill_polygon(poly, clip, cell);
    plot(scope, cell, dc->bk_color);
  }

  if (chars > 0) {
    std::vector<fonts::Span> spans;
    fonts::render_text(*font, text, p.x, p.y, adv.data(), clip, spans);
    plot(scope, spans, dc->text_color);
  }

  if (update_cp) {
    // The current position moves past the text (left alignment) or back to
    // its start (right alignment); centred text leaves it where it was.
    long move = 0;
    if ((dc->text_align & TA_CENTER) == TA_CENTER)
      move = 0;
    else if (dc->text_align & TA_RIGHT)
      move = -w;
    else
      move = w;
    auto coord = [](double v) { return LONG(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0)); };
    const POINT dev{coord(ref.x + double(move) * p.ux), coord(ref.y + double(move) * p.uy)};
    if (move != 0) dc->cur_pos = dp_to_lp(*dc, dev);
  }
  return TRUE;
}

// ---- 5. enumeration -------------------------------------------------------

DWORD font_type_of(fonts::FaceType t) {
  switch (t) {
    case fonts::FaceType::truetype: return TRUETYPE_FONTTYPE;
    case fonts::FaceType::raster: return RASTER_FONTTYPE;
    default: return 0;
  }
}

void fill_metrics(const DcState& dc, const fonts::Font& font, TEXTMETRICA& tm) {
  const fonts::Metrics& m = fonts::metrics(font);
  const double sx = device_per_logical_x(dc), sy = device_per_logical_y(dc);
  tm = TEXTMETRICA{};
  tm.tmHeight = to_logical(m.height, sy);
  tm.tmAscent = to_logical(m.ascent, sy);
  tm.tmDescent = to_logical(m.descent, sy);
  tm.tmInternalLeading = to_logical(m.internal_leading, sy);
  tm.tmExternalLeading = to_logical(m.external_leading, sy);
  tm.tmAveCharWidth = to_logical(m.ave_char_width, sx);
  tm.tmMaxCharWidth = to_logical(m.max_char_width, sx);
  tm.tmWeight = m.weight;
  tm.tmOverhang = to_logical(m.overhang, sx);
  tm.tmDigitizedAspectX = dc.metrics.logpixels_x;
  tm.tmDigitizedAspectY = dc.metrics.logpixels_y;
  tm.tmFirstChar = BYTE(m.first_char);
  tm.tmLastChar = BYTE(m.last_char);
  tm.tmDefaultChar = BYTE(m.default_char);
  tm.tmBreakChar = BYTE(m.break_char);
  tm.tmItalic = m.italic ? 255 : 0;
  tm.tmUnderlined = m.underline ? 255 : 0;
  tm.tmStruckOut = m.strike_out ? 255 : 0;
  tm.tmPitchAndFamily = BYTE(m.pitch_and_family);
  tm.tmCharSet = BYTE(m.charset);
}

// Calls `proc` for the faces asked: every family once (no name), or every
// style of the named family. Returns the callback's last value; 1 when
// nothing was enumerated.
int enumerate(HDC hdc, LPCSTR face, FONTENUMPROCA proc, LPARAM data) {
  auto dc = lookup_dc(hdc);
  if (!dc || !proc) return 0;
  const std::string wanted = face ? std::string(face) : std::string();
  const std::vector<fonts::FaceInfo> faces = fonts::list_faces();
  int result = 1;
  for (const fonts::FaceInfo& info : faces) {
    if (!wanted.empty() && strcasecmp_ascii(info.name, wanted) != 0) continue;
    std::vector<fonts::FaceStyle> styles = info.styles;
    if (styles.empty()) styles.push_back(fonts::FaceStyle{});
    if (wanted.empty()) {
      // One entry per family: its most regular style.
      auto best = std::min_element(styles.begin(), styles.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a.italic, std::abs(a.weight - 400)) < std::make_pair(b.italic, std::abs(b.weight - 400));
      });
      styles = {*best};
    }
    for (const fonts::FaceStyle& st : styles) {
      LOGFONTA lf;
      copy_name(lf.lfFaceName, LF_FACESIZE, info.name);
      lf.lfWeight = st.weight;
      lf.lfItalic = st.italic ? 255 : 0;
      lf.lfCharSet = BYTE(info.charset);
      const bool raster = info.type == fonts::FaceType::raster;
      lf.lfOutPrecision = raster ? OUT_STRING_PRECIS : OUT_STROKE_PRECIS;
      lf.lfClipPrecision = CLIP_STROKE_PRECIS;
      lf.lfQuality = DRAFT_QUALITY;
      lf.lfPitchAndFamily = BYTE(info.pitch_and_family);
      TEXTMETRICA tm;
      {
        std::lock_guard<std::recursive_mutex> g(dc->lock);
        // Enumerated faces are described at a 16-pixel cell.
        fonts::FontSpec s;
        s.face = info.name;
        s.height = fonts::kDefaultCellHeight;
        s.weight = st.weight;
        s.italic = st.italic;
        s.charset = info.charset;
        fonts::FontPtr f = fonts::realize(s);
        if (!f) continue;
        fill_metrics(*dc, *f, tm);
        lf.lfHeight = tm.tmHeight;
        lf.lfWidth = tm.tmAveCharWidth;
      }
      result = proc(&lf, &tm, font_type_of(info.type), data);
      if (result == 0) return 0;
    }
  }
  return result;
}

}  // namespace

// ---- 2. font creation -----------------------------------------------------

HFONT CreateFontIndirectA(const LOGFONTA* lf) {
  if (!lf) return nullptr;
  LOGFONTA copy = *lf;
  copy.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(register_object(std::make_shared<GdiFont>(copy)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strike_out, DWORD charset, DWORD out_precision, DWORD clip_precision,
                  DWORD quality, DWORD pitch_and_family, LPCSTR face) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = BYTE(italic);
  lf.lfUnderline = BYTE(underline);
  lf.lfStrikeOut = BYTE(strike_out);
  lf.lfCharSet = BYTE(charset);
  lf.lfOutPrecision = BYTE(out_precision);
  lf.lfClipPrecision = BYTE(clip_precision);
  lf.lfQuality = BYTE(quality);
  lf.lfPitchAndFamily = BYTE(pitch_and_family);
  copy_name(lf.lfFaceName, LF_FACESIZE, face ? std::string(face) : std::string());
  return CreateFontIndirectA(&lf);
}

// ---- 3. text output -------------------------------------------------------

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  if (auto* mf = platform::metafile_of(dc)) mf->TextOutA(x, y, text, count);
  if (count < 0 || (count > 0 && !text)) return FALSE;
  return text_out(dc, x, y, 0, nullptr, text_of(text, count), nullptr);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* r, LPCSTR text, UINT count, const INT* dx) {
  if (count > 0 && !text) return FALSE;
  if (count > 0x7FFFFFFF) return FALSE;
  if (auto* mf = platform::metafile_of(dc)) mf->ExtTextOutA(x, y, options, r, text, count, dx);
  std::string_view t = text_of(text, long(count));
  if (options & ETO_GLYPH_INDEX) return FALSE;  // the program never draws glyph indices
  return text_out(dc, x, y, options, r, t, dx);
}

// ---- 4. measurement -------------------------------------------------------

BOOL GetTextExtentPointA(HDC hdc, LPCSTR text, int count, SIZE* size) {
  if (!size || count < 0 || (count > 0 && !text)) return FALSE;
  auto dc = lookup_dc(hdc);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> g(dc->lock);
  fonts::FontPtr font = dc_font(*dc);
  if (!font) return FALSE;
  const fonts::Extent e = fonts::text_extent(*font, text_of(text, count));
  size->cx = to_logical(e.cx, device_per_logical_x(*dc));
  size->cy = to_logical(e.cy, device_per_logical_y(*dc));
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
  return GetTextExtentPointA(dc, text, count, size);
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* tm) {
  if (!tm) return FALSE;
  auto dc = lookup_dc(hdc);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> g(dc->lock);
  fonts::FontPtr font = dc_font(*dc);
  if (!font) return FALSE;
  fill_metrics(*dc, *font, *tm);
  return TRUE;
}

// The face name of the selected font: the name asked for when it is a face
// this layer knows (installed, or a Windows name with a stand-in), else the
// face that renders it. Returns the bytes copied with the NUL, or with a
// null buffer the bytes needed.
int GetTextFaceA(HDC hdc, int count, LPSTR face) {
  auto dc = lookup_dc(hdc);
  if (!dc) return 0;
  std::lock_guard<std::recursive_mutex> g(dc->lock);
  auto f = selected_font(*dc);
  if (!f) return 0;
  std::string name = face_of(f->lf);
  bool known = false;
  if (!name.empty())
    for (const fonts::FaceInfo& info : fonts::list_faces())
      if (strcasecmp_ascii(info.name, name) == 0) {
        name = info.name;
        known = true;
        break;
      }
  if (!known) {
    fonts::FontPtr font = realize_for(*dc, *f);
    if (!font) return 0;
    name = fonts::metrics(*font).family;
  }
  if (!face) return int(name.size() + 1);
  if (count <= 0) return 0;
  copy_name(face, std::size_t(count), name);
  return int(std::strlen(face) + 1);
}

// ---- 5. enumeration -------------------------------------------------------

int EnumFontsA(HDC dc, LPCSTR face, FONTENUMPROCA proc, LPARAM data) { return enumerate(dc, face, proc, data); }

int EnumFontFamiliesA(HDC dc, LPCSTR family, FONTENUMPROCA proc, LPARAM data) {
  return enumerate(dc, family, proc, data);
}

// ---- 6. glyph outlines ----------------------------------------------------

namespace {

double fixed_value(const FIXED& f) { return double(f.value) + double(f.fract) / 65536.0; }

SHORT clamp_short(int v) { return SHORT(std::clamp(v, -32768, 32767)); }

}  // namespace

DWORD GetGlyphOutlineA(HDC hdc, UINT ch, UINT format, GLYPHMETRICS* gm, DWORD size, void* buffer, const MAT2* mat) {
  if (!mat) return GDI_ERROR;
  auto dc = lookup_dc(hdc);
  if (!dc) return GDI_ERROR;
  std::unique_lock<std::recursive_mutex> g(dc->lock);
  fonts::FontPtr font = dc_font(*dc);
  g.unlock();
  if (!font) return GDI_ERROR;

  const bool by_index = (format & GGO_GLYPH_INDEX) != 0;
  const UINT kind = format & ~(GGO_GLYPH_INDEX | GGO_UNHINTED);
  const char32_t code = by_index ? char32_t(ch) : fonts::ansi_char(ch);
  fonts::Matrix2 m;
  m.m11 = fixed_value(mat->eM11);
  m.m12 = fixed_value(mat->eM12);
  m.m21 = fixed_value(mat->eM21);
  m.m22 = fixed_value(mat->eM22);

  std::vector<std::uint8_t> out;
  fonts::GlyphBox box;
  switch (kind) {
    case GGO_METRICS:
    case GGO_NATIVE:
    case GGO_BEZIER:
      if (!fonts::glyph_outline(*font, code, by_index, m,
                                kind == GGO_BEZIER ? fonts::OutlineFormat::bezier : fonts::OutlineFormat::native,
                                out, box))
        return GDI_ERROR;
      break;
    case GGO_BITMAP:
    case GGO_GRAY2_BITMAP:
    case GGO_GRAY4_BITMAP:
    case GGO_GRAY8_BITMAP: {
      std::vector<std::uint8_t> bits;
      if (!fonts::glyph_bitmap(*font, code, by_index, m, bits, box)) return GDI_ERROR;
      if (kind == GGO_BITMAP || bits.empty()) {
        out = std::move(bits);
        break;
      }
      // Grey levels without antialiasing: covered pixels take the top level.
      const BYTE top = kind == GGO_GRAY2_BITMAP ? 4 : kind == GGO_GRAY4_BITMAP ? 16 : 64;
      const std::size_t w = box.black_box_x, h = box.black_box_y;
      const std::size_t src_pitch = ((w + 31) / 32) * 4, dst_pitch = (w + 3) / 4 * 4;
      out.assign(dst_pitch * h, 0);
      for (std::size_t r = 0; r < h; ++r)
        for (std::size_t c = 0; c < w; ++c)
          if (bits[r * src_pitch + (c >> 3)] & (0x80 >> (c & 7))) out[r * dst_pitch + c] = top;
      break;
    }
    default:
      return GDI_ERROR;
  }

  if (gm) {
    gm->gmBlackBoxX = box.black_box_x;
    gm->gmBlackBoxY = box.black_box_y;
    gm->gmptGlyphOrigin = POINT{box.origin_x, box.origin_y};
    gm->gmCellIncX = clamp_short(box.cell_inc_x);
    gm->gmCellIncY = clamp_short(box.cell_inc_y);
  }
  if (kind == GGO_METRICS) return 1;
  const DWORD needed = DWORD(out.size());
  if (!buffer || size == 0) return needed;
  if (size < needed) return GDI_ERROR;
  if (needed) std::memcpy(buffer, out.data(), needed);
  return needed;
}
