// Text: font families resolved through the platform's face table, design
// metrics and unhinted glyph outlines read with FreeType, fonts and string
// formats, and the layout shared by DrawString, MeasureString and
// GraphicsPath::AddString (the rule is documented in gdiplus_text.h).
//
// Index
//   1. FreeType faces and glyph outlines (own library, own lock)
//   2. families
//   3. layout
//   4. FontFamily, Font, StringFormat

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>  // max, min
#include <cmath>      // lround, floor
#include <cstring>    // strncpy
#include <map>        // caches
#include <mutex>      // the engine lock

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus {

using detail::Access;
using detail::FaceMetrics;
using detail::FamilyData;
using detail::PathData;

// ---- 1. FreeType faces and glyph outlines ------------------------------------------

namespace {

// A glyph in font units, y up: its outline as path points and its advance.
struct GlyphShape {
  // Runs in parallel with types: pts[i] has kind types[i], so anything that appends to one must
  // append to the other.
  std::vector<PointF> pts;
  std::vector<BYTE> types;
  double advance = 0;
};

// One opened font file and face index. A file that fails to open also keeps an entry here, with
// face left null, so the failure is remembered and not retried.
struct Face {
  FT_Face face = nullptr;
  bool symbol_only = false;  // only a symbol character map
  FaceMetrics m;
  // References to entries are handed out by glyph_shape. They survive later insertions because
  // std::map never moves its nodes; a vector or a rehashing flat map would break that.
  std::map<std::pair<FT_UInt, int>, GlyphShape> glyphs;  // (glyph, simulation flags)
};

// State shared by every font in the process. The mutex guards both caches and the FreeType calls
// made on their faces. It is not recursive, so code that holds it must not call resolve_family,
// face_metrics or layout_text, which take it themselves.
struct Engine {
  std::mutex lock;
  FT_Library lib = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
  std::map<std::string, std::shared_ptr<const FamilyData>> families;
  Engine() {
    // A failed start leaves lib null, which open_face checks, so every face then fails to open and
    // text calls report failure.
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
  }
};

Engine& engine() {
  static Engine* e = new Engine;  // lives for the process: faces are shared by every font
  return *e;
}

// The caller must hold the engine lock. The returned pointer is owned by the cache and stays valid
// for the process, as entries are never erased; null means the file could not be used as a
// scalable font.
Face* open_face(const std::string& file, int index) {
  Engine& e = engine();
  auto key = std::make_pair(file, index);
  auto it = e.faces.find(key);
  if (it != e.faces.end()) return it->second.get();
  auto f = std::make_unique<Face>();
  if (!e.lib || FT_New_Face(e.lib, file.c_str(), index, &f->face) != 0) f->face = nullptr;
  // Bitmap-only fonts have no outlines to read, and a zero em size would later be a divisor, so
  // both are turned away here.
  if (f->face && (!FT_IS_SCALABLE(f->face) || f->face->units_per_EM == 0)) {
    FT_Done_Face(f->face);
    f->face = nullptr;
  }
  if (f->face) {
    // Unicode is preferred, then the symbol map, then whatever map comes first. symbol_only is set
    // only in the second case and makes glyph_index try the private area.
    if (FT_Select_Charmap(f->face, FT_ENCODING_UNICODE) != 0) {
      if (FT_Select_Charmap(f->face, FT_ENCODING_MS_SYMBOL) == 0)
        f->symbol_only = true;
      else if (f->face->num_charmaps > 0)
        FT_Set_Charmap(f->face, f->face->charmaps[0]);
    }
    FT_Face ft = f->face;
    FaceMetrics& m = f->m;
    m.units_per_em = ft->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    // FreeType marks an absent OS/2 table with version 0xFFFF. The Windows ascent and descent are
    // taken when at least one is nonzero, otherwise the general ascender and descender serve.
    if (os2 && os2->version != 0xFFFF && (os2->usWinAscent || os2->usWinDescent)) {
      m.cell_ascent = os2->usWinAscent;
      m.cell_descent = os2->usWinDescent;
    } else {
      m.cell_ascent = ft->ascender;
      // FreeType's descender is negative below the baseline, while cell_descent is kept as a
      // positive distance, hence the sign change.
      m.cell_descent = -ft->descender;
    }
    // Lines are never closer than the cell height. With height 2200, ascent 1900 and descent 500
    // the spacing becomes 2400.
    m.line_spacing = std::max<double>(ft->height, m.cell_ascent + m.cell_descent);
    m.underline_position = ft->underline_position;
    // Very thin or zero thickness is raised to a twentieth of the em, so a 2048 unit face gets at
    // least 102.4 units.
    m.underline_thickness = std::max<double>(ft->underline_thickness, m.units_per_em / 20.0);
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
      m.strikeout_position = os2->yStrikeoutPosition;
      m.strikeout_thickness = os2->yStrikeoutSize;
    } else {
      m.strikeout_position = m.units_per_em * 0.26;
      m.strikeout_thickness = m.underline_thickness;
    }
  }
  // Taken before the move because f is empty afterwards. The Face itself stays at the same address
  // when its unique_ptr goes into the map.
  Face* raw = f.get();
  e.faces[key] = std::move(f);
  return raw->face ? raw : nullptr;
}

// Returns 0 when the face has no glyph for c. Index 0 is the font's own missing-glyph shape, so
// callers that draw it still get something valid to load.
FT_UInt glyph_index(const Face& f, char32_t c) {
  FT_UInt g = FT_Get_Char_Index(f.face, c);
  // Symbol faces map their characters into the private area.
  if (!g && f.symbol_only && c < 0x100) g = FT_Get_Char_Index(f.face, 0xF000 + c);
  return g;
}

// Passed through FreeType's user pointer to the four callbacks below. The current point is tracked
// because FreeType gives conic_to only the control and end points, and the conversion to a cubic
// needs the start too.
struct Decompose {
  GlyphShape* out;
  PointF last;
};

PointF fpt(const FT_Vector* v) { return PointF(REAL(v->x), REAL(v->y)); }

// FreeType contours are closed implicitly and no callback announces their end, so starting a new
// one sets the close flag on the last point of the one before. glyph_shape closes the final
// contour. All four callbacks return 0, since any other value would stop the decomposition.
int move_to(const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  if (!d->out->types.empty()) d->out->types.back() |= PathPointTypeCloseSubpath;
  d->out->pts.push_back(fpt(to));
  d->out->types.push_back(PathPointTypeStart);
  d->last = fpt(to);
  return 0;
}

int line_to(const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  d->out->pts.push_back(fpt(to));
  d->out->types.push_back(PathPointTypeLine);
  d->last = fpt(to);
  return 0;
}

// A cubic is stored as three Bezier points; its start is the point already at the end of the list.
int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  for (PointF p : {fpt(c1), fpt(c2), fpt(to)}) {
    d->out->pts.push_back(p);
    d->out->types.push_back(PathPointTypeBezier);
  }
  d->last = fpt(to);
  return 0;
}

int conic_to(const FT_Vector* c, const FT_Vector* to, void* user) {
  auto* d = static_cast<Decompose*>(user);
  // A quadratic segment is the cubic with controls two thirds of the way to c.
  const PointF p0 = d->last, q = fpt(c), p = fpt(to);
  // For a start of (0,0), a control of (30,60) and an end of (60,0) the cubic controls come out as
  // (20,40) and (40,40).
  for (PointF pt : {PointF(REAL(p0.X + 2.0 / 3.0 * (q.X - p0.X)), REAL(p0.Y + 2.0 / 3.0 * (q.Y - p0.Y))),
                    PointF(REAL(p.X + 2.0 / 3.0 * (q.X - p.X)), REAL(p.Y + 2.0 / 3.0 * (q.Y - p.Y))), p}) {
    d->out->pts.push_back(pt);
    d->out->types.push_back(PathPointTypeBezier);
  }
  d->last = p;
  return 0;
}

// Bit flags that may be combined. They are part of the glyph cache key, so plain and simulated
// versions of one glyph are stored side by side.
constexpr int kSimBold = 1;
constexpr int kSimOblique = 2;

// Glyph outline in font units (unhinted), with the simulations asked.
const GlyphShape& glyph_shape(Face& f, FT_UInt gid, int sim) {
  auto key = std::make_pair(gid, sim);
  auto it = f.glyphs.find(key);
  if (it != f.glyphs.end()) return it->second;
  // The entry is created before loading, so a glyph that cannot be loaded is cached as an empty
  // shape with zero advance. The caller must hold the engine lock, as this changes the cache and
  // FreeType's glyph slot.
  GlyphShape& g = f.glyphs[key];
  // NO_SCALE yields coordinates in font units and needs no pixel size set on the face. One cached
  // outline therefore serves every em size.
  if (FT_Load_Glyph(f.face, gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return g;
  FT_GlyphSlot slot = f.face->glyph;
  g.advance = double(slot->advance.x);
  // The advance is already stored at this point, so a glyph without an outline still takes up its
  // width.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return g;
  FT_Outline* o = &slot->outline;
  if (sim & kSimBold) {
    // Integer division: a 2048 unit em gives a strength of 85. The advance grows by the same
    // amount so that the heavier letters do not crowd each other.
    const FT_Pos strength = FT_Pos(f.face->units_per_EM / 24);
    FT_Outline_Embolden(o, strength);
    g.advance += double(strength);
  }
  if (sim & kSimOblique) {
    // The matrix is 16.16 fixed point: 0x3333 is 13107, and 13107 / 65536 is about 0.2. A point
    // 1000 units above the baseline moves 200 units right, while the baseline and the advance stay
    // put.
    FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // x += 0.2 y
    FT_Outline_Transform(o, &shear);
  }
  FT_Outline_Funcs funcs{};
  funcs.move_to = move_to;
  funcs.line_to = line_to;
  funcs.conic_to = conic_to;
  funcs.cubic_to = cubic_to;
  Decompose d{&g, PointF()};
  FT_Outline_Decompose(o, &funcs, &d);
  if (!g.types.empty()) g.types.back() |= PathPointTypeCloseSubpath;
  return g;
}

// Maps a style to one of the four face slots: 0 regular, 1 bold, 2 italic, 3 both. Underline and
// strikeout do not affect the choice of face. resolve_family fills its slots with the same bit
// order.
int style_index(int style) { return (style & FontStyleBold ? 1 : 0) | (style & FontStyleItalic ? 2 : 0); }

}  // namespace

// ---- 2. families ------------------------------------------------------------------------

namespace detail {

// Looks in the cache, resolves without holding the lock, then takes the lock again to store.
// Failed names are cached too, so a font installed later is not noticed under a name already asked
// for.
std::shared_ptr<const FamilyData> resolve_family(const std::string& name) {
  Engine& e = engine();
  {
    std::lock_guard<std::mutex> g(e.lock);
    auto it = e.families.find(name);
    if (it != e.families.end()) return it->second;
  }
  auto fam = std::make_shared<FamilyData>();
  fam->name = name;
  if (!name.empty()) {
    for (int i = 0; i < 4; ++i)
      fam->face_ok[i] = platform::fonts::resolve_face(name, (i & 1) ? 700 : 400, (i & 2) != 0, 0, fam->faces[i]);
    // Only the regular slot decides availability, because every missing style falls back to slot
    // 0.
    fam->available = fam->face_ok[0];
    if (fam->available) fam->installed = fam->faces[0].family;
  }
  std::lock_guard<std::mutex> g(e.lock);
  // Two threads may resolve the same name at once. emplace keeps whichever entry arrived first,
  // and both callers get that one.
  return e.families.emplace(name, fam).first->second;
}

// Fills out and returns true only if a face could be opened; otherwise out is left untouched. A
// style without its own face reports the metrics of the regular one.
bool face_metrics(const FamilyData& fam, int style, FaceMetrics& out) {
  const int i = style_index(style);
  const int k = fam.face_ok[i] ? i : 0;
  if (!fam.face_ok[k]) return false;
  std::lock_guard<std::mutex> g(engine().lock);
  Face* f = open_face(fam.faces[k].file, fam.faces[k].index);
  if (!f) return false;
  out = f->m;
  return true;
}

// Converts the font size to the units the layout works in, page_pixels being device pixels per
// page unit. 12 points at 96 dpi is 16 pixels, or 8 units when page_pixels is 2. World sizes pass
// through unchanged.
double font_em_world(const Font& font, double dpi, double page_pixels) {
  const double size = font.GetSize();
  // Keeps the divisions below from meeting zero or a negative scale.
  if (page_pixels <= 0) page_pixels = 1;
  switch (font.GetUnit()) {
    case UnitWorld: return size;
    case UnitPoint: return size * dpi / 72.0 / page_pixels;
    case UnitInch: return size * dpi / page_pixels;
    case UnitDocument: return size * dpi / 300.0 / page_pixels;
    case UnitMillimeter: return size * dpi / 25.4 / page_pixels;
    default: return size / page_pixels;  // UnitPixel, UnitDisplay
  }
}

// ---- 3. layout -----------------------------------------------------------------------------

namespace {

// All three positions are indexes into the decoded characters of the whole text, not offsets from
// the line's start.
struct Line {
  std::size_t begin = 0, end = 0;  // characters shown
  std::size_t consumed = 0;        // characters used up to the next line (line end included)
  double width = 0;                // measured width
  bool ellipsis = false;
};

}  // namespace

// Decodes the text, measures each character, breaks paragraphs into lines, drops and trims what
// does not fit, then aligns the block. Drawing and measuring share all of this, so their results
// agree. With null glyphs only the measurements are produced. On false, result holds an empty box
// at the layout origin.
bool layout_text(const TextRequest& req, TextResult& result, PathData* glyphs) {
  result = TextResult{};
  result.bounds = RectF(req.layout.X, req.layout.Y, 0, 0);
  // Written as !(em > 0) so that NaN is rejected along with zero and negative sizes.
  if (!req.family || !req.family->available || !(req.em > 0) || !std::isfinite(req.em)) return false;
  const StringFormat* fmt = req.format ? req.format : StringFormat::GenericDefault();
  const int si = style_index(req.style);
  const int k = req.family->face_ok[si] ? si : 0;
  const platform::fonts::ResolvedFace& rf = req.family->faces[k];

  // Characters: decoded as the platform's fonts read UTF-8 (Windows-1252 for
  // stray bytes, the symbol set for symbol faces).
  platform::fonts::FontSpec desc;
  desc.face = req.family->name;
  // This font is used only to decode the text. The size drawn comes from req.em, so this height
  // does not affect the layout.
  desc.height = -64;
  desc.weight = (k & 1) ? 700 : 400;
  desc.italic = (k & 2) != 0;
  desc.charset = rf.symbol_map ? platform::fonts::kSymbolCharset : 0;
  platform::fonts::FontPtr decoder = platform::fonts::realize(desc);
  if (!decoder) return false;
  std::vector<char32_t> chars = platform::fonts::decode_text(*decoder, req.text);

  // Hot-key prefixes.
  long hot = -1;
  // The text "&File" becomes "File" with hot at 0, "&&" becomes a single "&", and a lone "&" at
  // the very end is kept. Only the first marked character is remembered, as an index into the
  // stripped text.
  if (fmt->GetHotkeyPrefix() != HotkeyPrefixNone) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (chars[i] == U'&' && i + 1 < chars.size()) {
        ++i;
        if (chars[i] != U'&' && hot < 0) hot = long(out.size());
      }
      out.push_back(chars[i]);
    }
    chars = std::move(out);
    // The marks are removed in either mode, but only Show draws the underline.
    if (fmt->GetHotkeyPrefix() != HotkeyPrefixShow) hot = -1;
  }

  // Held to the end of the function because glyph_shape may add to the cache at any step. It is
  // taken after decoding, so the platform calls above run without it.
  std::lock_guard<std::mutex> lock(engine().lock);
  Face* face = open_face(rf.file, rf.index);
  if (!face) return false;
  const FaceMetrics& m = face->m;
  const double s = req.em / m.units_per_em;  // world units per font unit
  const double wf = rf.width_factor > 0 ? rf.width_factor : 1.0;
  // Styles the chosen face lacks are simulated: a face resolved without the
  // style (k dropped the bit) or one fontconfig marked as synthetic.
  int sim = 0;
  if ((req.style & FontStyleBold) && (!(k & 1) || rf.synthetic_bold)) sim |= kSimBold;
  if ((req.style & FontStyleItalic) && (!(k & 2) || rf.synthetic_oblique)) sim |= kSimOblique;

  // With a grid of 1 an advance of 7.4 becomes 7. A grid of zero or less leaves advances
  // fractional.
  auto snap = [&](double adv) { return req.grid > 0 ? std::round(adv / req.grid) * req.grid : adv; };
  const double space_adv = snap(glyph_shape(*face, glyph_index(*face, U' '), sim).advance * s * wf);
  // Blank margin on each side of the text: an em of 24 gives 4 units left and 4 right. Typographic
  // formats have none.
  const double pad = fmt->IsTypographic() ? 0.0 : req.em / 6.0;
  // Without a positive width there is nothing to wrap or trim against, so both steps depend on
  // this flag.
  const bool box = !req.point_layout && req.layout.Width > 0;
  const double avail = box ? std::max(0.0, double(req.layout.Width) - 2 * pad) : 0.0;
  const int flags = fmt->GetFormatFlags();
  const bool wrap = box && !(flags & StringFormatFlagsNoWrap);
  const bool trailing = (flags & StringFormatFlagsMeasureTrailingSpaces) != 0;

  // Advances, tabs resolved per line below.
  std::vector<double> adv(chars.size(), 0.0);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // Line ends are never drawn, and a tab's width depends on where it falls in its line, so these
    // keep a zero advance here.
    if (c == U'\n' || c == U'\r' || c == U'\t') continue;
    adv[i] = snap(glyph_shape(*face, glyph_index(*face, c), sim).advance * s * wf);
  }
  std::vector<REAL> stops(std::size_t(fmt->GetTabStopCount()));
  REAL first_stop = 0;
  if (!stops.empty()) fmt->GetTabStops(INT(stops.size()), &first_stop, stops.data());
  // Stops are distances from one another, counted from first_stop. With first_stop 0 and stops 50
  // and 30, x = 10 goes to 50 and x = 50 to 80. Past the last stop, multiples of the last distance
  // apply, so 85 goes to 90.
  auto tab_to = [&](double x) {
    double at = first_stop;
    for (REAL st : stops) {
      at += st;
      if (at > x + 1e-9) return at;
    }
    const double step = stops.empty() ? 8 * space_adv : double(stops.back());
    // Guards the division below; a tab then has no width.
    if (!(step > 0)) return x;
    return (std::floor(x / step + 1e-9) + 1) * step;
  };

  auto is_space = [](char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0; };
  // Widths are always summed from the line's first character, because tabs depend on the distance
  // from there. Without keep_trailing, w stops at the last character that is not a space, though
  // spaces inside the line count.
  auto measure = [&](std::size_t b, std::size_t e, bool keep_trailing) {
    double x = 0, w = 0;
    for (std::size_t i = b; i < e; ++i) {
      x = chars[i] == U'\t' ? tab_to(x) : x + adv[i];
      if (keep_trailing || !is_space(chars[i])) w = x;
    }
    return w;
  };

  std::vector<Line> lines;
  const std::size_t n = chars.size();
  for (std::size_t i = 0; i < n;) {
    // One paragraph: up to a line end ("\r\n", "\n" or "\r").
    std::size_t end = i;
    while (end < n && chars[end] != U'\n' && chars[end] != U'\r') ++end;
    std::size_t next = end;
    // A "\r\n" pair is skipped as one line end. A line end at the very end of the text adds no
    // further empty line.
    if (next < n) next += (chars[next] == U'\r' && next + 1 < n && chars[next + 1] == U'\n') ? 2 : 1;
    std::size_t b = i;
    // The body runs at least once, so an empty paragraph still yields a line and takes up height.
    do {
      std::size_t e = end;
      if (wrap && measure(b, end, false) > avail) {
        // Last space that keeps the line within the width, else as many
        // characters as fit (at least one).
        std::size_t brk = 0, fit = b;
        double x = 0;
        for (std::size_t j = b; j < end; ++j) {
          x = chars[j] == U'\t' ? tab_to(x) : x + adv[j];
          if (is_space(chars[j])) {
            // The width is measured up to the space and not past it, so a space hanging over the
            // edge does not force an earlier break. With 10 unit characters and 50 available, "abc
            // defg" breaks after "abc ", although "d" would still fit.
            if (measure(b, j, false) <= avail) brk = j + 1;
          } else if (x <= avail + 1e-9) {
            fit = j + 1;
          } else {
            break;
          }
        }
        // A word too long for the line is split at the last character that fits. Taking at least
        // one character guarantees progress, otherwise a very narrow box would loop forever.
        e = brk > b ? brk : std::max(fit, b + 1);
      }
      Line ln;
      ln.begin = b;
      ln.end = e;
      ln.width = measure(b, e, trailing);
      b = e;
      // Spaces at a wrap point belong to the broken line.
      while (b < end && is_space(chars[b])) ++b;
      // The last line of a paragraph also takes in the line end that follows it.
      ln.consumed = b == end ? next : b;
      lines.push_back(ln);
    } while (b < end);
    i = next;
  }

  const double line_h = req.em * m.line_spacing / m.units_per_em;
  const double ascent = req.em * m.cell_ascent / m.units_per_em;
  // Lines that show.
  std::size_t shown = lines.size();
  if (!req.point_layout && req.layout.Height > 0) {
    const bool whole = (flags & StringFormatFlagsLineLimit) != 0;
    shown = 0;
    while (shown < lines.size()) {
      const double top = double(shown) * line_h, bottom = top + line_h;
      if (whole ? bottom > req.layout.Height + 1e-6 : top >= req.layout.Height) break;
      ++shown;
    }
  }
  // Trimming: the last line shown when text is hidden, and NoWrap lines too long.
  const StringTrimming trim = fmt->GetTrimming();
  const bool ellipsis = trim == StringTrimmingEllipsisCharacter || trim == StringTrimmingEllipsisWord ||
                        trim == StringTrimmingEllipsisPath;
  const bool by_word = trim == StringTrimmingWord || trim == StringTrimmingEllipsisWord;
  // Faces without the single ellipsis character get three full stops, whose combined width goes
  // into ell_w.
  const char32_t ell_char = glyph_index(*face, 0x2026) ? char32_t(0x2026) : char32_t('.');
  const double ell_w = ell_char == 0x2026 ? snap(glyph_shape(*face, glyph_index(*face, 0x2026), sim).advance * s * wf)
                                          : 3 * snap(glyph_shape(*face, glyph_index(*face, U'.'), sim).advance * s * wf);
  for (std::size_t li = 0; li < shown && box && trim != StringTrimmingNone; ++li) {
    Line& ln = lines[li];
    const bool hidden_after = li + 1 == shown && shown < lines.size();
    const bool too_long = ln.width > avail + 1e-9;
    // A line that fits is still shortened when it is the last one shown, more text follows and an
    // ellipsis must say so. Plain character or word trimming leaves such a line alone.
    if (!too_long && !(hidden_after && ellipsis)) continue;
    const double room = avail - (ellipsis ? ell_w : 0);
    // A line keeps at least its first character, clipped if need be.
    std::size_t e = ln.end;
    while (e > ln.begin + 1 && measure(ln.begin, e, false) > room + 1e-9) --e;
    // Steps back to the previous space: "one two" cut after five characters becomes "one". A line
    // with no earlier space keeps the character cut.
    if (by_word && e < ln.end) {
      std::size_t w = e;
      while (w > ln.begin && !is_space(chars[w])) --w;
      if (w > ln.begin) e = w;
    }
    ln.end = e;
    ln.width = measure(ln.begin, e, false);
    if (ellipsis) {
      ln.ellipsis = true;
      ln.width += ell_w;
    }
  }

  double widest = 0;
  for (std::size_t li = 0; li < shown; ++li) widest = std::max(widest, lines[li].width);
  const double block_h = double(shown) * line_h;
  const StringAlignment align = fmt->GetAlignment(), valign = fmt->GetLineAlignment();
  // In a box 100 high, a block of 40 starts 30 down when centred and 60 down when set far. Without
  // a box height, Y itself is the middle or the bottom edge of the block.
  double y0 = req.layout.Y;
  if (!req.point_layout && req.layout.Height > 0) {
    if (valign == StringAlignmentCenter) y0 += (req.layout.Height - block_h) / 2;
    if (valign == StringAlignmentFar) y0 += req.layout.Height - block_h;
  } else {
    if (valign == StringAlignmentCenter) y0 -= block_h / 2;
    if (valign == StringAlignmentFar) y0 -= block_h;
  }
  // Without a box, X is the anchor: the left edge, centre or right edge of the text, according to
  // the alignment.
  auto place = [&](double w) {  // left edge of a box of width w (padding included)
    if (box) {
      if (align == StringAlignmentCenter) return req.layout.X + (req.layout.Width - w) / 2;
      if (align == StringAlignmentFar) return req.layout.X + req.layout.Width - w;
      return double(req.layout.X);
    }
    if (align == StringAlignmentCenter) return req.layout.X - w / 2;
    if (align == StringAlignmentFar) return req.layout.X - w;
    return double(req.layout.X);
  };

  if (shown > 0 && (widest > 0 || n > 0)) {
    const double bw = widest + 2 * pad;
    result.bounds = RectF(REAL(place(bw)), REAL(y0), REAL(bw), REAL(block_h));
  }
  result.lines = int(shown);
  // Counts everything used up to the end of the last shown line, including characters trimmed from
  // it, in the text left after prefix handling.
  result.codepoints = shown ? int(lines[shown - 1].consumed) : 0;
  if (n == 0) {
    result.lines = 0;
    result.bounds = RectF(req.layout.X, req.layout.Y, 0, 0);
  }

  if (!glyphs) return true;
  auto add_rect = [&](double x0, double y_top, double x1, double y_bottom) {
    glyphs->start_at(PointF(REAL(x0), REAL(y_top)));
    glyphs->line_to(PointF(REAL(x1), REAL(y_top)));
    glyphs->line_to(PointF(REAL(x1), REAL(y_bottom)));
    glyphs->line_to(PointF(REAL(x0), REAL(y_bottom)));
    glyphs->close();
  };
  // Appends a copy of the cached outline, scaled and moved into place. Glyph y runs up and page y
  // runs down, so y is subtracted: at a scale of 0.01 a point 700 units high lands 7 above the
  // baseline. The width factor stretches x alone.
  auto add_glyph = [&](char32_t c, double x, double baseline) {
    const GlyphShape& g = glyph_shape(*face, glyph_index(*face, c), sim);
    glyphs->new_figure = true;
    for (std::size_t j = 0; j < g.pts.size(); ++j) {
      glyphs->pts.emplace_back(REAL(x + g.pts[j].X * s * wf), REAL(baseline - g.pts[j].Y * s));
      glyphs->types.push_back(g.types[j]);
    }
    glyphs->new_figure = true;
  };
  for (std::size_t li = 0; li < shown; ++li) {
    const Line& ln = lines[li];
    // place expects the padded width, so the left padding is added back to reach the first
    // character. When centred the padding cancels out: width 100, text 40 and padding 4 give 26 +
    // 4 = 30.
    const double left = place(ln.width + 2 * pad) + pad;
    const double top = y0 + double(li) * line_h;
    const double baseline = top + ascent;
    // The pen restarts at zero on each line and tabs go through the same tab_to as in measure, so
    // characters land where the measuring put them.
    double x = 0;
    double hot_x0 = 0, hot_x1 = 0;
    for (std::size_t j = ln.begin; j < ln.end; ++j) {
      const char32_t c = chars[j];
      if (c == U'\t') {
        x = tab_to(x);
        continue;
      }
      if (long(j) == hot) {
        hot_x0 = x;
        hot_x1 = x + adv[j];
      }
      add_glyph(c, left + x, baseline);
      x += adv[j];
    }
    if (ln.ellipsis) {
      const int count = ell_char == 0x2026 ? 1 : 3;
      const double step = ell_w / count;
      for (int d = 0; d < count; ++d) add_glyph(ell_char, left + x + step * d, baseline);
    }
    // Positions below the baseline are negative in font units, so subtracting them moves the line
    // down the page.
    const double ul_y = baseline - m.underline_position * s, ul_t = m.underline_thickness * s;
    if ((req.style & FontStyleUnderline) && ln.width > 0) add_rect(left, ul_y, left + ln.width, ul_y + ul_t);
    if (hot_x1 > hot_x0) add_rect(left + hot_x0, ul_y, left + hot_x1, ul_y + ul_t);
    if ((req.style & FontStyleStrikeout) && ln.width > 0) {
      const double so_y = baseline - m.strikeout_position * s, so_t = m.strikeout_thickness * s;
      add_rect(left, so_y, left + ln.width, so_y + so_t);
    }
  }
  return true;
}

}  // namespace detail

// ---- 4. FontFamily, Font, StringFormat --------------------------------------------------------

FontFamily::FontFamily() : d_(std::make_shared<FamilyData>()) {}

// A null name is treated as an empty one, which resolves to a family that is not available.
FontFamily::FontFamily(const char* name, const void*)
    : d_(detail::resolve_family(name ? std::string(name) : std::string())) {
  if (!d_->available) last_ = FontFamilyNotFound;
}

FontFamily::~FontFamily() = default;
// Copies share the same immutable family data; the other object's pending status is not carried
// over.
FontFamily::FontFamily(const FontFamily& other) : d_(other.d_) {}

FontFamily& FontFamily::operator=(const FontFamily& other) {
  d_ = other.d_;
  return *this;
}

FontFamily* FontFamily::Clone() const { return new FontFamily(*this); }

// Created on first use and never deleted. Every caller gets the same object, so it must not be
// deleted by them.
const FontFamily* FontFamily::GenericSansSerif() {
  static const FontFamily* f = new FontFamily("Arial");
  return f;
}

const FontFamily* FontFamily::GenericSerif() {
  static const FontFamily* f = new FontFamily("Times New Roman");
  return f;
}

const FontFamily* FontFamily::GenericMonospace() {
  static const FontFamily* f = new FontFamily("Courier New");
  return f;
}

// size includes the terminating zero. A name that is too long is cut without an error: "Arial"
// with size 4 gives "Ari".
Status FontFamily::GetFamilyName(char* name, INT size, LANGID) const {
  if (!name || size <= 0) return last_ = InvalidParameter;
  const std::string& s = d_->name;
  const std::size_t n = std::min(s.size(), std::size_t(size - 1));
  std::memcpy(name, s.data(), n);
  name[n] = 0;
  return Ok;
}

std::string FontFamily::GetFamilyName() const { return d_->name; }
BOOL FontFamily::IsAvailable() const { return d_->available ? TRUE : FALSE; }

BOOL FontFamily::IsStyleAvailable(INT style) const {
  // Every style is available: missing faces are simulated.
  (void)style;
  return d_->available ? TRUE : FALSE;
}

// Like the three metric getters below, returns font units with any fraction dropped, or 0 when no
// face can be opened.
UINT FontFamily::GetEmHeight(INT style) const {
  FaceMetrics m;
  return detail::face_metrics(*d_, style, m) ? UINT(m.units_per_em) : 0;
}

UINT FontFamily::GetCellAscent(INT style) const {
  FaceMetrics m;
  return detail::face_metrics(*d_, style, m) ? UINT(m.cell_ascent) : 0;
}

UINT FontFamily::GetCellDescent(INT style) const {
  FaceMetrics m;
  return detail::face_metrics(*d_, style, m) ? UINT(m.cell_descent) : 0;
}

UINT FontFamily::GetLineSpacing(INT style) const {
  FaceMetrics m;
  return detail::face_metrics(*d_, style, m) ? UINT(m.line_spacing) : 0;
}

// Reading the status also clears it, so a second call returns Ok unless something failed in
// between.
Status FontFamily::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

Font::Font(const FontFamily* family, REAL em_size, INT style, Unit unit) : size_(em_size), style_(style), unit_(unit) {
  if (family) family_ = *family;
  if (!family || !family->IsAvailable()) last_ = FontFamilyNotFound;
  // Checked last, so a bad size replaces a missing family as the status reported.
  if (!(em_size > 0) || !std::isfinite(em_size)) last_ = InvalidParameter;
}

Font::Font(const char* family_name, REAL em_size, INT style, Unit unit, const void*)
    : family_(family_name), size_(em_size), style_(style), unit_(unit) {
  if (!family_.IsAvailable()) last_ = FontFamilyNotFound;
  if (!(em_size > 0) || !std::isfinite(em_size)) last_ = InvalidParameter;
}

// A negative lfHeight is an em height; zero or a positive one is a cell height and is converted
// through the face metrics. For a 2048 unit em with ascent 1900 and descent 500, a cell of 24
// gives an em of 24 * 2048 / 2400 = 20.48 pixels.
Font::Font(HDC dc, const LOGFONTA* lf) : unit_(UnitPixel) {
  if (!lf) {
    last_ = InvalidParameter;
    return;
  }
  // lfFaceName may fill its whole array without a terminator; the extra zeroed byte provides one.
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, lf->lfFaceName, LF_FACESIZE);
  family_ = FontFamily(face);
  double scale = 1;
  if (auto st = platform::lookup_dc(dc)) {
    std::lock_guard<std::recursive_mutex> g(st->lock);
    scale = std::fabs(platform::device_per_logical_y(*st));
  }
  double h = std::fabs(double(lf->lfHeight)) * scale;
  const bool cell = lf->lfHeight >= 0;
  // The default height replaces the scaled value, so the device context's scale is not applied to
  // it.
  if (lf->lfHeight == 0) h = platform::fonts::kDefaultCellHeight;
  style_ = (lf->lfWeight >= 600 ? FontStyleBold : 0) | (lf->lfItalic ? FontStyleItalic : 0) |
           (lf->lfUnderline ? FontStyleUnderline : 0) | (lf->lfStrikeOut ? FontStyleStrikeout : 0);
  FaceMetrics m;
  if (cell && detail::face_metrics(*Access::family(family_), style_, m) && m.cell_ascent + m.cell_descent > 0)
    h = h * m.units_per_em / (m.cell_ascent + m.cell_descent);
  size_ = REAL(h);
  if (!family_.IsAvailable()) last_ = FontFamilyNotFound;
}

// An unknown font handle is passed on as a null LOGFONTA, which ends in InvalidParameter.
Font::Font(HDC dc, HFONT font) : Font(dc, platform::lookup_font(font) ? &platform::lookup_font(font)->lf : nullptr) {}

Font::Font(HDC dc) : Font(dc, static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT))) {}

Font::~Font() = default;

Font* Font::Clone() const {
  auto* f = new Font(&family_, size_, style_, unit_);
  // The constructor may have set an error for a missing family or bad size; the clone starts
  // without it.
  f->last_ = Ok;
  return f;
}

Status Font::GetFamily(FontFamily* family) const {
  if (!family) return last_ = InvalidParameter;
  *family = family_;
  return Ok;
}

REAL Font::GetSize() const { return size_; }
INT Font::GetStyle() const { return style_; }
Unit Font::GetUnit() const { return unit_; }

// The result is in the units of the graphics object, as its resolution and page scale enter the em
// size. It is 0 for a null g or when the face has no metrics.
REAL Font::GetHeight(const Graphics* g) const {
  if (!g) return 0;
  const auto& gd = Access::graphics(*g);
  FaceMetrics m;
  if (!detail::face_metrics(*Access::family(family_), style_, m)) return 0;
  const double em = detail::font_em_world(*this, gd.dpi_y, gd.page_pixels_y());
  return REAL(em * m.line_spacing / m.units_per_em);
}

// A page scale of 1 makes the result device pixels, except for UnitWorld fonts, whose size is used
// as it stands.
REAL Font::GetHeight(REAL dpi) const {
  FaceMetrics m;
  if (!detail::face_metrics(*Access::family(family_), style_, m)) return 0;
  return REAL(detail::font_em_world(*this, dpi, 1.0) * m.line_spacing / m.units_per_em);
}

BOOL Font::IsAvailable() const { return family_.IsAvailable() && size_ > 0 ? TRUE : FALSE; }

Status Font::GetLogFontA(const Graphics* g, LOGFONTA* lf) const {
  if (!lf) return last_ = InvalidParameter;
  const double dpi = g ? Access::graphics(*g).dpi_y : 96.0;
  *lf = LOGFONTA{};
  // The minus sign marks an em height, matching how the LOGFONTA constructor reads it: 12 points
  // at 96 dpi gives -16.
  lf->lfHeight = -LONG(std::lround(detail::font_em_world(*this, dpi, 1.0)));  // em height in device pixels
  lf->lfWeight = (style_ & FontStyleBold) ? FW_BOLD : FW_NORMAL;
  lf->lfItalic = (style_ & FontStyleItalic) ? 1 : 0;
  lf->lfUnderline = (style_ & FontStyleUnderline) ? 1 : 0;
  lf->lfStrikeOut = (style_ & FontStyleStrikeout) ? 1 : 0;
  // Copies at most LF_FACESIZE - 1 characters. The structure was zeroed above, so the last byte
  // still terminates a long name.
  std::strncpy(lf->lfFaceName, family_.GetFamilyName().c_str(), LF_FACESIZE - 1);
  return Ok;
}

Status Font::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

StringFormat::StringFormat(INT format_flags, LANGID) : flags_(format_flags) {}

// Copies every setting but not the source's pending status. A null source leaves the default
// settings and InvalidParameter.
StringFormat::StringFormat(const StringFormat* format) {
  if (format) {
    *this = *format;
    last_ = Ok;
  } else {
    last_ = InvalidParameter;
  }
}

// One shared object that is never deleted; layout_text uses it when a request carries no format.
const StringFormat* StringFormat::GenericDefault() {
  static const StringFormat* f = new StringFormat();
  return f;
}

const StringFormat* StringFormat::GenericTypographic() {
  // Built by a function called once, because the trimming and typographic members have to be set
  // after construction and before the object becomes const.
  static const StringFormat* f = [] {
    auto* s = new StringFormat(StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
    s->trimming_ = StringTrimmingNone;
    s->typographic_ = true;
    return s;
  }();
  return f;
}

Status StringFormat::SetFormatFlags(INT flags) {
  flags_ = flags;
  return Ok;
}

// Like the other range-checked setters, a value outside the enumeration is refused and the earlier
// setting stays in force.
Status StringFormat::SetAlignment(StringAlignment align) {
  if (align < StringAlignmentNear || align > StringAlignmentFar) return last_ = InvalidParameter;
  align_ = align;
  return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align) {
  if (align < StringAlignmentNear || align > StringAlignmentFar) return last_ = InvalidParameter;
  line_align_ = align;
  return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming) {
  if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath) return last_ = InvalidParameter;
  trimming_ = trimming;
  return Ok;
}

Status StringFormat::SetHotkeyPrefix(HotkeyPrefix prefix) {
  if (prefix < HotkeyPrefixNone || prefix > HotkeyPrefixHide) return last_ = InvalidParameter;
  hotkey_ = prefix;
  return Ok;
}

// A count of zero clears the stops, and stops may then be null. first_offset is stored even when
// the list is empty.
Status StringFormat::SetTabStops(REAL first_offset, INT count, const REAL* stops) {
  if (count < 0 || (count > 0 && !stops)) return last_ = InvalidParameter;
  tab_first_ = first_offset;
  tabs_.assign(stops, stops + count);
  return Ok;
}

Status StringFormat::GetTabStops(INT count, REAL* first_offset, REAL* stops) const {
  // The caller's array must have room for every stored stop, otherwise nothing is written.
  // layout_text therefore asks for the count first.
  if (!first_offset || (count > 0 && !stops) || count < INT(tabs_.size())) return last_ = InvalidParameter;
  *first_offset = tab_first_;
  std::copy(tabs_.begin(), tabs_.end(), stops);
  return Ok;
}

Status StringFormat::GetLastStatus() const {
  const Status s = last_;
  last_ = Ok;
  return s;
}

}  // namespace Gdiplus
