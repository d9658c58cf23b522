// Font engine: FreeType faces found through fontconfig.
//
// Sections:
//   1. shared state (FreeType library, open faces, realised fonts, one lock)
//   2. text decoding (UTF-8, Windows-1252 bytes, the symbol character set)
//   3. face resolution (Windows names to installed faces)
//   4. realised fonts and their metrics
//   5. advances and extents
//   6. coverage (outlines rasterised into spans, no antialiasing)
//   7. glyph outlines and glyph bitmaps
//   8. enumeration of installed faces

#include "platform/gdi/font_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>  // sort, min, max
#include <cmath>      // nearbyint, floor, ceil, sin, cos
#include <cstring>    // strcmp
#include <list>       // recently used fonts
#include <map>        // caches
#include <mutex>      // the engine lock
#include <optional>   // cached failed resolutions
#include <strings.h>  // strcasecmp
#include <tuple>      // tie
#include <type_traits>  // remove_reference_t
#include <unordered_map>  // hinted outlines of a font
#include <numbers>  // std::numbers::pi

#include "platform/base/utf8.h"  // cp1252_code_point, cp1252_byte, decode_utf8_or_cp1252

namespace platform::fonts {

// ---- 1. shared state ------------------------------------------------------

namespace {

struct FaceEntry {
  FT_Face face = nullptr;
  bool symbol_only = false;  // only a Microsoft symbol charmap (codes U+F020..U+F0FF)
};

struct State {
  // FreeType objects are not safe to share between threads; every entry
  // point takes this lock. Recursive because dropping the last reference to
  // a font (which frees its FreeType size) may happen inside the engine.
  std::recursive_mutex lock;
  FT_Library lib = nullptr;
  std::map<std::pair<std::string, int>, FaceEntry> faces;
  std::map<std::string, std::optional<ResolvedFace>> resolutions;
  std::map<std::string, bool> installed_families;
  std::list<std::pair<std::string, FontPtr>> recent;  // front = most recently used
  bool listed = false;
  std::vector<FaceInfo> face_list;

  State() {
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
  }
};

// Never destroyed: fonts held by GDI objects may outlive static destruction,
// and freeing their FreeType sizes needs the library. Reachable from this
// pointer, so the leak checker does not count it.
State& state() {
  static State* s = new State;
  return *s;
}

constexpr std::size_t kRecentFonts = 96;
constexpr double kMaxPpem = 16384;                  // larger requests are clamped
constexpr FT_Fixed kObliqueShear = 0x0366A;         // tan of about 12 degrees, 16.16
constexpr std::size_t kMaxGlyphBitmapBytes = 64u << 20;

int round_even(double v) {
  if (!(v == v)) return 0;
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return int(std::nearbyint(v));
}

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return r;
}

}  // namespace

// ---- 2. text decoding -----------------------------------------------------

namespace {

// The symbol character set (bytes 0x20..0xFF) in Unicode; 0 = undefined.
constexpr char16_t kSymbolSet[224] = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
    0x039B, 0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA,
    0x03BB, 0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B,
    0x007C, 0x007D, 0x223C, 0,
    // 0x80..0x9F: undefined
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
    0x2282, 0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3,
    0x23A7, 0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6,
    0x23AB, 0x23AC, 0x23AD, 0};

// The symbol-set byte a character stands for: its Windows-1252 byte (the
// program's byte strings arrive converted to UTF-8) or a U+F0xx code.
int symbol_byte(char32_t c) {
  if (c >= 0xF020 && c <= 0xF0FF) return int(c - 0xF000);
  return cp1252_byte(c);
}

char32_t symbol_to_unicode(char32_t c) {
  const int b = symbol_byte(c);
  if (b >= 0x20 && b <= 0xFF && kSymbolSet[b - 0x20] != 0) return kSymbolSet[b - 0x20];
  return c;
}

std::vector<char32_t> utf8_decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = 0;
    i += decode_utf8_or_cp1252(s, i, c);
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::size_t utf8_length(std::string_view utf8) { return utf8_decode(utf8).size(); }

char32_t ansi_char(std::uint32_t code) { return code < 0x100 ? cp1252_code_point(static_cast<unsigned char>(code)) : char32_t(code); }

bool operator==(const FontSpec& a, const FontSpec& b) {
  return a.face == b.face && a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.weight == b.weight && a.italic == b.italic && a.underline == b.underline &&
         a.strike_out == b.strike_out && a.charset == b.charset && a.pitch_and_family == b.pitch_and_family;
}

// ---- 3. face resolution ---------------------------------------------------

namespace {

struct Alias {
  const char* name;        // Windows name, lower case
  const char* display;     // the name as enumeration shows it
  const char* family;      // installed stand-in
  const char* fallback;    // stand-in when `family` is missing (or null)
  double fallback_width;   // horizontal scale of the fallback
  int min_weight;          // at least this weight (Arial Black)
  bool symbol;             // text in the symbol character set
  FaceType type;           // how enumeration reports it
  int charset;
};

constexpr Alias kAliases[] = {
    {"arial", "Arial", "Liberation Sans", nullptr, 1.0, 0, false, FaceType::truetype, 0},
    // Arial Narrow is Arial at 82 % width: the plain face scaled keeps its metrics.
    {"arial narrow", "Arial Narrow", "Liberation Sans Narrow", "Liberation Sans", 0.82, 0, false,
     FaceType::truetype, 0},
    {"times new roman", "Times New Roman", "Liberation Serif", nullptr, 1.0, 0, false, FaceType::truetype, 0},
    {"courier new", "Courier New", "Liberation Mono", nullptr, 1.0, 0, false, FaceType::truetype, 0},
    {"courier", "Courier", "Liberation Mono", nullptr, 1.0, 0, false, FaceType::raster, 0},
    {"calibri", "Calibri", "Carlito", nullptr, 1.0, 0, false, FaceType::truetype, 0},
    {"ms sans serif", "MS Sans Serif", "DejaVu Sans", nullptr, 1.0, 0, false, FaceType::raster, 0},
    {"tahoma", "Tahoma", "DejaVu Sans", nullptr, 1.0, 0, false, FaceType::truetype, 0},
    {"terminal", "Terminal", "DejaVu Sans", nullptr, 1.0, 0, false, FaceType::raster, 255},
    {"arial black", "Arial Black", "DejaVu Sans", nullptr, 1.0, 900, false, FaceType::truetype, 0},
    {"symbol", "Symbol", "DejaVu Sans", nullptr, 1.0, 0, true, FaceType::truetype, kSymbolCharset},
};

constexpr const char* kDefaultFamily = "DejaVu Sans";

const Alias* find_alias(std::string_view name) {
  const std::string l = lower(name);
  for (const Alias& a : kAliases)
    if (l == a.name) return &a;
  return nullptr;
}

bool pattern_has_family(FcPattern* p, const std::string& family) {
  FcChar8* s = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &s) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(s), family.c_str()) == 0) return true;
  return false;
}

bool preferred_format(FcPattern* p) {
  FcChar8* fmt = nullptr;
  if (FcPatternGetString(p, FC_FONTFORMAT, 0, &fmt) != FcResultMatch) return false;
  const char* f = reinterpret_cast<const char*>(fmt);
  return strcmp(f, "TrueType") == 0 || strcmp(f, "CFF") == 0;
}

// Best installed scalable face of `family` (exactly that family; an empty
// family takes whatever sans-serif face fontconfig prefers).
bool match_family(const std::string& family, int weight, bool italic, ResolvedFace& out) {
  FcPattern* pat = FcPatternCreate();
  if (!pat) return false;
  FcPatternAddString(pat, FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
  FcPatternAddDouble(pat, FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &res);
  FcPatternDestroy(pat);
  if (!set) return false;

  FcPattern* best = nullptr;
  double best_weight = 0;
  int best_slant = 0;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* f = set->fonts[i];
    FcBool scalable = FcFalse;
    if (FcPatternGetBool(f, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) continue;
    if (!family.empty() && !pattern_has_family(f, family)) continue;
    double w = 0;
    int sl = 0;
    FcPatternGetDouble(f, FC_WEIGHT, 0, &w);
    FcPatternGetInteger(f, FC_SLANT, 0, &sl);
    if (!best) {
      best = f;
      best_weight = w;
      best_slant = sl;
      if (preferred_format(f)) break;
      continue;
    }
    // Same style in a TrueType or OpenType file beats a Type 1 file: those
    // carry the OS/2 metrics the sizes are computed from.
    if (w == best_weight && sl == best_slant && preferred_format(f)) {
      best = f;
      break;
    }
  }
  bool ok = false;
  if (best) {
    FcChar8* file = nullptr;
    int index = 0;
    FcChar8* fam = nullptr;
    if (FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(best, FC_INDEX, 0, &index);
      out.file = reinterpret_cast<const char*>(file);
      out.index = index;
      if (!family.empty())
        out.family = family;
      else if (FcPatternGetString(best, FC_FAMILY, 0, &fam) == FcResultMatch)
        out.family = reinterpret_cast<const char*>(fam);
      out.synthetic_bold = weight >= 600 && best_weight < FC_WEIGHT_DEMIBOLD;
      out.synthetic_oblique = italic && best_slant == FC_SLANT_ROMAN;
      ok = true;
    }
  }
  FcFontSetDestroy(set);
  return ok;
}

bool family_installed(const std::string& family) {
  State& s = state();
  const std::string key = lower(family);
  auto it = s.installed_families.find(key);
  if (it != s.installed_families.end()) return it->second;
  ResolvedFace probe;
  const bool ok = match_family(family, 400, false, probe);
  s.installed_families[key] = ok;
  return ok;
}

bool resolve_locked(const std::string& face, int weight, bool italic, int charset, ResolvedFace& out) {
  State& s = state();
  if (weight <= 0) weight = 400;
  weight = std::clamp(weight, 1, 1000);
  std::string key = lower(face) + '\n' + std::to_string(weight) + '\n' + (italic ? "i" : "r") + '\n' +
                    std::to_string(charset);
  auto it = s.resolutions.find(key);
  if (it != s.resolutions.end()) {
    if (!it->second) return false;
    out = *it->second;
    return true;
  }

  ResolvedFace r;
  bool ok = false;
  // A face installed under the very name asked for wins (a real Arial, or a
  // family picked from the enumerated list).
  if (!face.empty() && family_installed(face)) ok = match_family(face, weight, italic, r);
  if (!ok) {
    if (const Alias* a = find_alias(face)) {
      const int w = std::max(weight, a->min_weight);
      if (family_installed(a->family)) {
        ok = match_family(a->family, w, italic, r);
      } else if (a->fallback && family_installed(a->fallback)) {
        ok = match_family(a->fallback, w, italic, r);
        r.width_factor = a->fallback_width;
      }
      r.symbol_map = a->symbol;
      if (!ok) ok = match_family(kDefaultFamily, w, italic, r);
      if (!ok) ok = match_family("", w, italic, r);
    }
  }
  if (!ok) ok = match_family(kDefaultFamily, weight, italic, r);
  if (!ok) ok = match_family("", weight, italic, r);
  // An unknown face asked in the symbol character set is read as Symbol.
  if (ok && charset == kSymbolCharset && !find_alias(face) && !family_installed(face)) r.symbol_map = true;

  if (ok)
    s.resolutions[key] = r;
  else
    s.resolutions[key] = std::nullopt;
  if (ok) out = r;
  return ok;
}

FaceEntry* open_face(const std::string& file, int index) {
  State& s = state();
  if (!s.lib) return nullptr;
  auto key = std::make_pair(file, index);
  auto it = s.faces.find(key);
  if (it != s.faces.end()) return it->second.face ? &it->second : nullptr;
  FaceEntry e;
  if (FT_New_Face(s.lib, file.c_str(), index, &e.face) != 0) e.face = nullptr;
  if (e.face && (!FT_IS_SCALABLE(e.face) || e.face->units_per_EM == 0)) {
    FT_Done_Face(e.face);
    e.face = nullptr;
  }
  if (e.face) {
    if (FT_Select_Charmap(e.face, FT_ENCODING_UNICODE) != 0) {
      if (FT_Select_Charmap(e.face, FT_ENCODING_MS_SYMBOL) == 0)
        e.symbol_only = true;
      else if (e.face->num_charmaps > 0)
        FT_Set_Charmap(e.face, e.face->charmaps[0]);
    }
  }
  auto& slot = s.faces[key] = e;
  return slot.face ? &slot : nullptr;
}

}  // namespace

bool resolve_face(const std::string& face, int weight, bool italic, int charset, ResolvedFace& out) {
  State& s = state();
  std::lock_guard<std::recursive_mutex> g(s.lock);
  return resolve_locked(face, weight, italic, charset, out);
}

// ---- 4. realised fonts ----------------------------------------------------

class Font {
 public:
  FontSpec desc;
  ResolvedFace rf;
  Metrics m;
  FaceEntry* entry = nullptr;
  FT_Size size = nullptr;
  double ppem = 0;      // vertical pixels per em
  double sx = 0;        // horizontal pixels per font unit (width and narrow scaling included)
  double sy = 0;        // vertical pixels per font unit
  int bold_px = 0;      // synthetic emboldening, also added to every advance
  double cos_a = 1;     // escapement
  double sin_a = 0;
  // Underline and strike-out strokes, whole pixels, y up from the baseline.
  int ul_top = -1, ul_thick = 1;
  int so_top = 4, so_thick = 1;

  // Hinted outlines of the glyphs drawn, by glyph index: running a
  // TrueType font's hinting program was most of a panel's repaint.
  // Filled and read under the engine's lock.
  mutable std::unordered_map<FT_UInt, FT_Outline> hinted;

  ~Font() {
    std::lock_guard<std::recursive_mutex> g(state().lock);
    for (auto& [gid, o] : hinted) FT_Outline_Done(state().lib, &o);
    if (size) FT_Done_Size(size);
  }
};

const Metrics& metrics(const Font& font) { return font.m; }
const FontSpec& desc(const Font& font) { return font.desc; }
const ResolvedFace& resolved(const Font& font) { return font.rf; }

namespace {

int family_bits(const std::string& family, bool fixed) {
  const std::string l = lower(family);
  if (fixed || l.find("mono") != std::string::npos || l.find("courier") != std::string::npos) return kFamilyModern;
  if (l.find("symbol") != std::string::npos || l.find("dingbat") != std::string::npos ||
      l.find("logo") != std::string::npos)
    return kFamilyDecorative;
  if (l.find("script") != std::string::npos || l == "z003") return kFamilyScript;
  if ((l.find("serif") != std::string::npos && l.find("sans") == std::string::npos) ||
      l.find("roman") != std::string::npos || l.find("times") != std::string::npos ||
      l.find("bookman") != std::string::npos || l == "c059" || l == "p052")
    return kFamilyRoman;
  return kFamilySwiss;
}

std::string font_key(const FontSpec& f) {
  return lower(f.face) + '\n' + std::to_string(f.height) + ',' + std::to_string(f.width) + ',' +
         std::to_string(f.escapement) + ',' + std::to_string(f.weight) + ',' + (f.italic ? '1' : '0') +
         (f.underline ? '1' : '0') + (f.strike_out ? '1' : '0') + ',' + std::to_string(f.charset);
}

FT_UInt glyph_for(const Font& f, char32_t c) {
  FT_Face face = f.entry->face;
  if (f.entry->symbol_only) {
    const int b = symbol_byte(c);
    if (b < 0) return 0;
    FT_UInt g = FT_Get_Char_Index(face, FT_ULong(0xF000 + b));
    if (!g) g = FT_Get_Char_Index(face, FT_ULong(b));
    return g;
  }
  const FT_UInt g = FT_Get_Char_Index(face, FT_ULong(c));
  // Some stand-in faces (Carlito for Calibri) have no glyph for the
  // no-break spaces, and their missing-glyph box would show in the middle of
  // a measure ("12,5 Cm"): they are blanks, drawn and measured as the blank.
  if (g == 0 && (c == 0x00A0 || c == 0x202F)) return FT_Get_Char_Index(face, FT_ULong(' '));
  return g;
}

long design_advance(const Font& f, FT_UInt gid) {
  FT_Fixed a = 0;
  if (FT_Get_Advance(f.entry->face, gid, FT_LOAD_NO_SCALE, &a) != 0) return 0;
  return long(a);
}

int advance_px(const Font& f, FT_UInt gid) { return round_even(double(design_advance(f, gid)) * f.sx) + f.bold_px; }

std::vector<char32_t> decode_locked(const Font& f, std::string_view utf8) {
  std::vector<char32_t> codes = utf8_decode(utf8);
  if (f.rf.symbol_map)
    for (char32_t& c : codes) c = symbol_to_unicode(c);
  return codes;
}

std::shared_ptr<Font> build_font(const FontSpec& in) {
  auto f = std::make_shared<Font>();
  f->desc = in;
  if (!resolve_locked(in.face, in.weight, in.italic, in.charset, f->rf)) return nullptr;
  f->entry = open_face(f->rf.file, f->rf.index);
  if (!f->entry) {
    // The file fontconfig named cannot be opened: fall back to the default face.
    if (!match_family(kDefaultFamily, in.weight <= 0 ? 400 : in.weight, in.italic, f->rf)) return nullptr;
    f->entry = open_face(f->rf.file, f->rf.index);
    if (!f->entry) return nullptr;
  }
  FT_Face face = f->entry->face;
  const double upem = face->units_per_EM;

  const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const TT_HoriHeader* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  const bool has_os2 = os2 && os2->version != 0xFFFF;
  double wa = 0, wd = 0;
  if (has_os2 && int(os2->usWinAscent) + int(os2->usWinDescent) > 0) {
    wa = os2->usWinAscent;
    wd = os2->usWinDescent;
  } else {
    wa = face->ascender;
    wd = -face->descender;
    if (wa + wd <= 0) {
      wa = face->bbox.yMax;
      wd = -face->bbox.yMin;
    }
    if (wa + wd <= 0) {
      wa = upem * 0.8;
      wd = upem * 0.2;
    }
  }

  // Pixels per em: a negative height is the em itself, a positive one the
  // whole cell (Windows ascent + descent).
  int cell = in.height;
  if (cell == 0) cell = kDefaultCellHeight;
  double ppem = cell < 0 ? -double(cell) : double(cell) * upem / (wa + wd);
  ppem = std::clamp(ppem, 1.0, kMaxPpem);
  f->ppem = ppem;
  f->sy = ppem / upem;

  double avg_units = has_os2 && os2->xAvgCharWidth > 0 ? double(os2->xAvgCharWidth) : 0;
  if (avg_units <= 0) {
    // No OS/2 table: the mean advance of the lower-case letters and the blank.
    long sum = 0;
    int n = 0;
    for (const char* p = "abcdefghijklmnopqrstuvwxyz "; *p; ++p) {
      FT_Fixed a = 0;
      const FT_UInt g = FT_Get_Char_Index(face, FT_ULong(*p));
      if (g && FT_Get_Advance(face, g, FT_LOAD_NO_SCALE, &a) == 0) {
        sum += long(a);
        ++n;
      }
    }
    avg_units = n ? double(sum) / n : upem / 2;
  }
  double hscale = f->rf.width_factor;
  if (in.width != 0 && avg_units > 0) hscale = std::abs(double(in.width)) / (avg_units * f->sy);
  hscale = std::clamp(hscale, 1.0 / 64, 64.0);
  f->sx = f->sy * hscale;

  if (FT_New_Size(face, &f->size) != 0) {
    f->size = nullptr;
    return nullptr;
  }
  FT_Activate_Size(f->size);
  const FT_F26Dot6 cw = std::max<FT_F26Dot6>(1, std::llround(ppem * hscale * 64));
  const FT_F26Dot6 ch = std::max<FT_F26Dot6>(1, std::llround(ppem * 64));
  if (FT_Set_Char_Size(face, cw, ch, 72, 72) != 0) return nullptr;

  f->bold_px = f->rf.synthetic_bold ? std::max(1, round_even(ppem / 24)) : 0;
  const double angle = (in.escapement % 3600) / 10.0 * std::numbers::pi / 180.0;
  f->cos_a = std::cos(angle);
  f->sin_a = std::sin(angle);
  if (in.escapement % 900 == 0) {  // exact quarter turns keep glyphs on the pixel grid
    f->cos_a = std::nearbyint(f->cos_a);
    f->sin_a = std::nearbyint(f->sin_a);
  }

  Metrics& m = f->m;
  m.ascent = round_even(wa * f->sy);
  m.descent = cell > 0 ? std::max(0, cell - m.ascent) : round_even(wd * f->sy);
  m.height = m.ascent + m.descent;
  m.internal_leading = std::max(0, m.height - round_even(ppem));
  if (hhea) {
    const double line_gap = hhea->Line_Gap;
    const double hhea_height = double(hhea->Ascender) - double(hhea->Descender);
    m.external_leading = std::max(0, round_even(std::max(0.0, line_gap - ((wa + wd) - hhea_height)) * f->sy));
  }
  m.ave_char_width = round_even(avg_units * f->sx) + f->bold_px;
  m.max_char_width = round_even(double(face->max_advance_width) * f->sx) + f->bold_px;
  m.weight = in.weight <= 0 ? 400 : std::clamp(in.weight, 1, 1000);
  m.italic = in.italic;
  m.underline = in.underline;
  m.strike_out = in.strike_out;
  m.fixed_pitch = FT_IS_FIXED_WIDTH(face);
  m.charset = f->rf.symbol_map || f->entry->symbol_only ? kSymbolCharset : (in.charset == 1 ? 0 : in.charset);
  const bool truetype = FT_IS_SFNT(face);
  // TEXTMETRIC's pitch bit is set for variable pitch; vector and TrueType bits.
  m.pitch_and_family =
      (m.fixed_pitch ? 0 : 0x01) | 0x02 | (truetype ? 0x04 : 0) | family_bits(f->rf.family, m.fixed_pitch);
  if (f->rf.symbol_map) m.pitch_and_family = (m.pitch_and_family & 0x0F) | kFamilyDecorative;
  m.em = ppem;
  m.family = f->rf.family;
  if (m.charset == kSymbolCharset) {
    m.first_char = 0x20;
    m.last_char = 0xFF;
    m.default_char = 0x20;
  }

  // Underline: FreeType gives the centre of the stroke.
  const double ul_thick = face->underline_thickness > 0 ? face->underline_thickness * f->sy : ppem / 14;
  f->ul_thick = std::max(1, round_even(ul_thick));
  const double ul_centre = face->underline_position != 0 ? face->underline_position * f->sy : -ppem / 10;
  const int ul_below = std::max(1, round_even(-ul_centre - f->ul_thick / 2.0));
  f->ul_top = -ul_below + 1;  // top row of the stroke is `ul_below` rows under the baseline row
  double so_pos = ppem * 0.26, so_size = ul_thick;
  if (has_os2 && os2->yStrikeoutSize > 0) {
    so_pos = os2->yStrikeoutPosition * f->sy;
    so_size = os2->yStrikeoutSize * f->sy;
  }
  f->so_thick = std::max(1, round_even(so_size));
  f->so_top = round_even(so_pos);
  return f;
}

}  // namespace

FontPtr realize(const FontSpec& in) {
  State& s = state();
  std::lock_guard<std::recursive_mutex> g(s.lock);
  const std::string key = font_key(in);
  for (auto it = s.recent.begin(); it != s.recent.end(); ++it) {
    if (it->first == key) {
      s.recent.splice(s.recent.begin(), s.recent, it);
      return s.recent.front().second;
    }
  }
  std::shared_ptr<Font> f = build_font(in);
  if (!f) return nullptr;
  s.recent.emplace_front(key, f);
  if (s.recent.size() > kRecentFonts) s.recent.pop_back();
  return f;
}

// ---- 5. advances and extents ---------------------------------------------

std::vector<char32_t> decode_text(const Font& font, std::string_view utf8) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  return decode_locked(font, utf8);
}

std::vector<int> advances(const Font& font, std::string_view utf8) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  std::vector<int> out;
  for (char32_t c : decode_locked(font, utf8)) out.push_back(advance_px(font, glyph_for(font, c)));
  return out;
}

int char_advance(const Font& font, char32_t code) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  if (font.rf.symbol_map) code = symbol_to_unicode(code);
  return advance_px(font, glyph_for(font, code));
}

Extent text_extent(const Font& font, std::string_view utf8) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  Extent e;
  long long w = 0;
  for (char32_t c : decode_locked(font, utf8)) w += advance_px(font, glyph_for(font, c));
  e.cx = int(std::clamp<long long>(w, 0, 2147483647));
  e.cy = font.m.height;
  return e;
}

AbcWidths char_abc(const Font& font, char32_t code) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  if (font.rf.symbol_map) code = symbol_to_unicode(code);
  const FT_UInt gid = glyph_for(font, code);
  AbcWidths r;
  const int adv = advance_px(font, gid);
  FT_Face face = font.entry->face;
  if (FT_Load_Glyph(face, gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) {
    r.c = adv;
    return r;
  }
  FT_BBox cb;
  FT_Outline_Get_CBox(&face->glyph->outline, &cb);
  const int x0 = int(std::floor(double(cb.xMin) * font.sx));
  const int x1 = int(std::ceil(double(cb.xMax) * font.sx)) + font.bold_px;
  r.a = x0;
  r.b = unsigned(std::max(1, x1 - x0));
  r.c = adv - r.a - int(r.b);
  return r;
}

// ---- 6. coverage ----------------------------------------------------------

namespace {

// Renders an outline (26.6, y up) whose origin sits at device point (ox, oy)
// (y down) without antialiasing: a pixel is covered when its centre is
// inside. Only the part inside `clip` is rasterised, so huge text far off
// the surface costs nothing. The outline is moved in place.
void rasterize_outline(FT_Outline* o, double ox, double oy, const RECT& clip, std::vector<Span>& out) {
  if (o->n_points == 0 || o->n_contours == 0) return;
  if (!std::isfinite(ox) || !std::isfinite(oy)) return;
  FT_BBox cb;
  FT_Outline_Get_CBox(o, &cb);
  const double fx0 = ox + double(cb.xMin) / 64, fx1 = ox + double(cb.xMax) / 64;
  const double fy0 = oy - double(cb.yMax) / 64, fy1 = oy - double(cb.yMin) / 64;
  if (fx1 < clip.left - 1.0 || fx0 > clip.right + 1.0 || fy1 < clip.top - 1.0 || fy0 > clip.bottom + 1.0) return;
  const long bx0 = std::max<long>(clip.left, long(std::floor(fx0)) - 1);
  const long bx1 = std::min<long>(clip.right, long(std::ceil(fx1)) + 1);
  const long by0 = std::max<long>(clip.top, long(std::floor(fy0)) - 1);
  const long by1 = std::min<long>(clip.bottom, long(std::ceil(fy1)) + 1);
  if (bx0 >= bx1 || by0 >= by1) return;
  const long w = bx1 - bx0, h = by1 - by0;
  if (w > 65535 || h > 65535) return;  // beyond any surface the layer makes

  FT_Outline_Translate(o, FT_Pos(std::llround((ox - double(bx0)) * 64)), FT_Pos(std::llround((double(by1) - oy) * 64)));
  FT_Bitmap bm;
  FT_Bitmap_Init(&bm);
  const int pitch = int((w + 7) / 8);
  std::vector<unsigned char> bits(std::size_t(pitch) * std::size_t(h), 0);
  bm.rows = unsigned(h);
  bm.width = unsigned(w);
  bm.pitch = pitch;
  bm.buffer = bits.data();
  bm.num_grays = 2;
  bm.pixel_mode = FT_PIXEL_MODE_MONO;
  if (FT_Outline_Get_Bitmap(state().lib, o, &bm) != 0) return;

  for (long r = 0; r < h; ++r) {
    const unsigned char* row = bits.data() + std::size_t(r) * std::size_t(pitch);
    long x = 0;
    while (x < w) {
      while (x < w && !(row[x >> 3] & (0x80 >> (x & 7)))) ++x;
      if (x >= w) break;
      const long start = x;
      while (x < w && (row[x >> 3] & (0x80 >> (x & 7)))) ++x;
      out.push_back(Span{int(by0 + r), int(bx0 + start), int(bx0 + x)});
    }
  }
}

// Sutherland-Hodgman against one side of a rectangle.
template <typename Inside, typename Cut>
std::vector<double> clip_side(const std::vector<double>& in, Inside inside, Cut cut) {
  std::vector<double> out;
  const std::size_t n = in.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const double ax = in[2 * i], ay = in[2 * i + 1];
    const std::size_t j = (i + 1) % n;
    const double bx = in[2 * j], by = in[2 * j + 1];
    const bool ia = inside(ax, ay), ib = inside(bx, by);
    if (ia) {
      out.push_back(ax);
      out.push_back(ay);
    }
    if (ia != ib) {
      double px, py;
      cut(ax, ay, bx, by, px, py);
      out.push_back(px);
      out.push_back(py);
    }
  }
  return out;
}

void fill_polygon_locked(const std::vector<double>& xy_in, const RECT& clip, std::vector<Span>& out) {
  if (xy_in.size() < 6 || clip.left >= clip.right || clip.top >= clip.bottom) return;
  for (double v : xy_in)
    if (!std::isfinite(v)) return;
  // Clip to the area (one pixel beyond it) first: the rasteriser works in
  // 26.6 fixed point and must not see far-away coordinates.
  const double l = clip.left - 1.0, t = clip.top - 1.0, r = clip.right + 1.0, b = clip.bottom + 1.0;
  std::vector<double> p = xy_in;
  p = clip_side(p, [&](double x, double) { return x >= l; },
                [&](double ax, double ay, double bx, double by, double& px, double& py) {
                  px = l;
                  py = ay + (by - ay) * (l - ax) / (bx - ax);
                });
  if (p.size() < 6) return;
  p = clip_side(p, [&](double x, double) { return x <= r; },
                [&](double ax, double ay, double bx, double by, double& px, double& py) {
                  px = r;
                  py = ay + (by - ay) * (r - ax) / (bx - ax);
                });
  if (p.size() < 6) return;
  p = clip_side(p, [&](double, double y) { return y >= t; },
                [&](double ax, double ay, double bx, double by, double& px, double& py) {
                  py = t;
                  px = ax + (bx - ax) * (t - ay) / (by - ay);
                });
  if (p.size() < 6) return;
  p = clip_side(p, [&](double, double y) { return y <= b; },
                [&](double ax, double ay, double bx, double by, double& px, double& py) {
                  py = b;
                  px = ax + (bx - ax) * (b - ay) / (by - ay);
                });
  const std::size_t n = p.size() / 2;
  if (n < 3 || n > 32000) return;

  FT_Outline o;
  if (FT_Outline_New(state().lib, FT_UInt(n), 1, &o) != 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    o.points[i].x = FT_Pos(std::llround(p[2 * i] * 64));
    o.points[i].y = FT_Pos(std::llround(-p[2 * i + 1] * 64));
    o.tags[i] = FT_CURVE_TAG_ON;
  }
  o.contours[0] = static_cast<std::remove_reference_t<decltype(o.contours[0])>>(n - 1);
  rasterize_outline(&o, 0, 0, clip, out);
  FT_Outline_Done(state().lib, &o);
}

// Loads a glyph's outline at the font's size with its simulations applied
// (emboldening, slant), unrotated, origin at (0, 0).
bool load_sized_outline(const Font& f, FT_UInt gid, bool hinted) {
  FT_Face face = f.entry->face;
  FT_Activate_Size(f.size);
  FT_Int32 flags = FT_LOAD_NO_BITMAP | (hinted ? FT_LOAD_TARGET_MONO : FT_LOAD_NO_HINTING);
  if (FT_Load_Glyph(face, gid, flags) != 0) {
    if (!hinted || FT_Load_Glyph(face, gid, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
  }
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  FT_Outline* o = &face->glyph->outline;
  if (f.bold_px > 0) {
    FT_Outline_EmboldenXY(o, f.bold_px * 64, 0);
    FT_Outline_Translate(o, f.bold_px * 32, 0);
  }
  if (f.rf.synthetic_oblique) {
    FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
    FT_Outline_Transform(o, &shear);
  }
  return true;
}

// The glyph's hinted outline at the font's size, loaded once per font (null
// when the glyph has none). Caller holds the lock.
const FT_Outline* hinted_outline(const Font& f, FT_UInt gid) {
  constexpr std::size_t kMost = 4096;  // a font of more glyphs drawn loads the rest each time
  auto it = f.hinted.find(gid);
  if (it != f.hinted.end()) return &it->second;
  if (!load_sized_outline(f, gid, true)) return nullptr;
  const FT_Outline* loaded = &f.entry->face->glyph->outline;
  if (f.hinted.size() >= kMost) return loaded;
  FT_Outline copy;
  if (FT_Outline_New(state().lib, FT_UInt(loaded->n_points), loaded->n_contours, &copy) != 0) return loaded;
  FT_Outline_Copy(loaded, &copy);
  return &f.hinted.emplace(gid, copy).first->second;
}

}  // namespace

void fill_polygon(const std::vector<double>& xy, const RECT& clip, std::vector<Span>& out) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  if (!state().lib) return;
  fill_polygon_locked(xy, clip, out);
}

void baseline_direction(const Font& font, double& dx, double& dy) {
  dx = font.cos_a;
  dy = -font.sin_a;
}

int render_text(const Font& font, std::string_view utf8, double x, double y, const int* dx, const RECT& clip,
                std::vector<Span>& out) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  if (!state().lib) return 0;
  const std::vector<char32_t> codes = decode_locked(font, utf8);
  const bool rotated = font.sin_a != 0 || font.cos_a != 1;
  FT_Matrix rot{FT_Fixed(std::llround(font.cos_a * 65536)), FT_Fixed(std::llround(-font.sin_a * 65536)),
                FT_Fixed(std::llround(font.sin_a * 65536)), FT_Fixed(std::llround(font.cos_a * 65536))};
  const double ux = font.cos_a, uy = -font.sin_a;  // baseline direction on screen
  long long pen = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const FT_UInt gid = glyph_for(font, codes[i]);
    const int adv = dx ? dx[i] : advance_px(font, gid);
    const double gx = x + double(pen) * ux, gy = y + double(pen) * uy;
    if (const FT_Outline* kept = hinted_outline(font, gid)) {
      // The raster pass moves the outline: it works on a copy.
      FT_Outline o;
      if (FT_Outline_New(state().lib, FT_UInt(kept->n_points), kept->n_contours, &o) == 0) {
        FT_Outline_Copy(kept, &o);
        if (rotated) FT_Outline_Transform(&o, &rot);
        rasterize_outline(&o, gx, gy, clip, out);
        FT_Outline_Done(state().lib, &o);
      }
    }
    pen += adv;
  }

  // Underline and strike-out run under the whole advance, turned with the text.
  auto stroke = [&](int top, int thick) {
    const double x0 = 0, x1 = double(pen), y_top = top, y_bot = top - thick;  // y up
    const double corners[4][2] = {{x0, y_top}, {x1, y_top}, {x1, y_bot}, {x0, y_bot}};
    std::vector<double> xy;
    for (const auto& c : corners) {
      // Turn (c0, c1) counter-clockwise on screen and place at (x, y).
      xy.push_back(x + c[0] * font.cos_a - c[1] * font.sin_a);
      xy.push_back(y - (c[0] * font.sin_a + c[1] * font.cos_a));
    }
    fill_polygon_locked(xy, clip, out);
  };
  if (pen != 0 && font.desc.underline) stroke(font.ul_top, font.ul_thick);
  if (pen != 0 && font.desc.strike_out) stroke(font.so_top, font.so_thick);
  return int(std::clamp<long long>(pen, -2147483647, 2147483647));
}

// ---- 7. glyph outlines and bitmaps ---------------------------------------

namespace {

struct Pt {
  double x = 0, y = 0;
};

Pt mid(Pt a, Pt b) { return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

std::int32_t to_fixed(double v) {
  const double s = std::nearbyint(v * 65536.0);
  if (!(s == s)) return 0;
  return std::int32_t(std::clamp(s, -2147483648.0, 2147483647.0));
}

void put_u16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
void put_u32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + std::size_t(k)] = std::uint8_t(v >> (8 * k));
}
void push_point(std::vector<std::uint8_t>& b, Pt p) {
  const std::size_t at = b.size();
  b.resize(at + 8);
  put_u32(b, at, std::uint32_t(to_fixed(p.x)));
  put_u32(b, at + 4, std::uint32_t(to_fixed(p.y)));
}

// Appends curve records to a contour, merging consecutive lines (and
// consecutive cubic segments) into one record as the format allows.
class ContourWriter {
 public:
  explicit ContourWriter(std::vector<std::uint8_t>& buf) : buf_(buf) {}

  void begin(Pt start) {
    header_ = buf_.size();
    buf_.resize(header_ + 8);
    put_u32(buf_, header_ + 4, kPolygonType);
    push_point(buf_, start);
    record_ = npos;
  }
  // A record whose points are `pts`; lines and cubics join the open record.
  void add(std::uint16_t type, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    const bool joins = record_ != npos && type == record_type_ && type != kPrimQSpline && count_ + pts.size() <= 0xFFFF;
    if (!joins) {
      record_ = buf_.size();
      buf_.resize(record_ + 4);
      put_u16(buf_, record_, type);
      record_type_ = type;
      count_ = 0;
    }
    for (Pt p : pts) push_point(buf_, p);
    count_ += pts.size();
    put_u16(buf_, record_ + 2, std::uint16_t(count_));
  }
  void end() { put_u32(buf_, header_, std::uint32_t(buf_.size() - header_)); }

 private:
  static constexpr std::size_t npos = std::size_t(-1);
  std::vector<std::uint8_t>& buf_;
  std::size_t header_ = 0;
  std::size_t record_ = npos;
  std::uint16_t record_type_ = 0;
  std::size_t count_ = 0;
};

enum Tag : char { kConic = 0, kOn = 1, kCubic = 2 };

void write_contour(const std::vector<Pt>& pts, const std::vector<char>& tags, bool bezier,
                   std::vector<std::uint8_t>& buf) {
  const std::size_t n = pts.size();
  if (n < 2) return;
  std::size_t s = n;
  for (std::size_t i = 0; i < n; ++i)
    if (tags[i] == kOn) {
      s = i;
      break;
    }
  // The points after the start, round to the start again (closed explicitly).
  std::vector<Pt> seq;
  std::vector<char> st;
  Pt start;
  if (s < n) {
    start = pts[s];
    for (std::size_t k = 1; k <= n; ++k) {
      seq.push_back(pts[(s + k) % n]);
      st.push_back(tags[(s + k) % n]);
    }
  } else {  // only off-curve points: start halfway between the last and the first
    start = mid(pts[n - 1], pts[0]);
    for (std::size_t k = 0; k < n; ++k) {
      seq.push_back(pts[k]);
      st.push_back(kConic);
    }
    seq.push_back(start);
    st.push_back(kOn);
  }

  ContourWriter w(buf);
  w.begin(start);
  Pt cur = start;
  std::size_t i = 0;
  while (i < seq.size()) {
    if (st[i] == kOn) {
      w.add(kPrimLine, {seq[i]});
      cur = seq[i];
      ++i;
    } else if (st[i] == kConic) {
      std::vector<Pt> run;
      while (i < seq.size() && st[i] == kConic) run.push_back(seq[i++]);
      const Pt end = i < seq.size() ? seq[i++] : start;
      if (!bezier) {
        run.push_back(end);
        w.add(kPrimQSpline, run);
      } else {
        std::vector<Pt> cubic;
        Pt q0 = cur;
        for (std::size_t j = 0; j < run.size(); ++j) {
          const Pt c = run[j];
          const Pt e = j + 1 < run.size() ? mid(run[j], run[j + 1]) : end;
          cubic.push_back(Pt{q0.x + 2.0 / 3 * (c.x - q0.x), q0.y + 2.0 / 3 * (c.y - q0.y)});
          cubic.push_back(Pt{e.x + 2.0 / 3 * (c.x - e.x), e.y + 2.0 / 3 * (c.y - e.y)});
          cubic.push_back(e);
          q0 = e;
        }
        w.add(kPrimCSpline, cubic);
      }
      cur = end;
    } else {  // cubic: two control points then an on-curve point
      if (i + 2 < seq.size() + 0 && st[i + 1] == kCubic && st[i + 2] == kOn) {
        w.add(kPrimCSpline, {seq[i], seq[i + 1], seq[i + 2]});
        cur = seq[i + 2];
        i += 3;
      } else if (i + 1 < seq.size() && st[i + 1] == kCubic && i + 2 == seq.size()) {
        w.add(kPrimCSpline, {seq[i], seq[i + 1], start});
        cur = start;
        i += 2;
      } else {  // malformed: treat the point as on the curve
        w.add(kPrimLine, {seq[i]});
        cur = seq[i];
        ++i;
      }
    }
  }
  w.end();
}

// Glyph in pixels of the font's size with its simulations, unhinted, then
// transformed by m. Returns false when the glyph cannot be loaded.
bool transformed_points(const Font& f, FT_UInt gid, const Matrix2& m, std::vector<Pt>& pts, std::vector<char>& tags,
                        std::vector<int>& ends) {
  FT_Face face = f.entry->face;
  if (FT_Load_Glyph(face, gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0) return false;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  FT_Outline* o = &face->glyph->outline;
  if (f.bold_px > 0 && f.sx > 0) {
    const FT_Pos strength = FT_Pos(std::llround(f.bold_px / f.sx));
    FT_Outline_EmboldenXY(o, strength, 0);
    FT_Outline_Translate(o, strength / 2, 0);
  }
  if (f.rf.synthetic_oblique) {
    FT_Matrix shear{0x10000, kObliqueShear, 0, 0x10000};
    FT_Outline_Transform(o, &shear);
  }
  for (int i = 0; i < o->n_points; ++i) {
    const double x = double(o->points[i].x) * f.sx, y = double(o->points[i].y) * f.sy;
    pts.push_back(Pt{m.m11 * x + m.m21 * y, m.m12 * x + m.m22 * y});
    const int t = FT_CURVE_TAG(o->tags[i]);
    tags.push_back(t == FT_CURVE_TAG_ON ? kOn : t == FT_CURVE_TAG_CUBIC ? kCubic : kConic);
  }
  for (int c = 0; c < o->n_contours; ++c) ends.push_back(int(o->contours[c]));
  return true;
}

void cell_increment(const Font& f, FT_UInt gid, const Matrix2& m, GlyphBox& box) {
  const double adv = advance_px(f, gid);
  box.cell_inc_x = round_even(adv * m.m11);
  box.cell_inc_y = round_even(adv * m.m12);
}

}  // namespace

bool glyph_outline(const Font& font, char32_t code, bool glyph_index, const Matrix2& m, OutlineFormat format,
                   std::vector<std::uint8_t>& buffer, GlyphBox& box) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  buffer.clear();
  box = GlyphBox{};
  if (!glyph_index && font.rf.symbol_map) code = symbol_to_unicode(code);
  const FT_UInt gid = glyph_index ? FT_UInt(code) : glyph_for(font, code);
  if (glyph_index && gid >= FT_UInt(font.entry->face->num_glyphs)) return false;
  std::vector<Pt> pts;
  std::vector<char> tags;
  std::vector<int> ends;
  if (!transformed_points(font, gid, m, pts, tags, ends)) return false;
  cell_increment(font, gid, m, box);
  if (pts.empty()) {  // a blank: no contour, a one-pixel box at the origin
    box.black_box_x = box.black_box_y = 1;
    return true;
  }
  double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const Pt& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const int bx0 = int(std::floor(x0)), bx1 = int(std::ceil(x1)), by0 = int(std::floor(y0)), by1 = int(std::ceil(y1));
  box.black_box_x = unsigned(std::max(1, bx1 - bx0));
  box.black_box_y = unsigned(std::max(1, by1 - by0));
  box.origin_x = bx0;
  box.origin_y = by1;

  int first = 0;
  for (int last : ends) {
    if (last < first || std::size_t(last) >= pts.size()) break;
    std::vector<Pt> cp(pts.begin() + first, pts.begin() + last + 1);
    std::vector<char> ct(tags.begin() + first, tags.begin() + last + 1);
    write_contour(cp, ct, format == OutlineFormat::bezier, buffer);
    first = last + 1;
  }
  return true;
}

bool glyph_bitmap(const Font& font, char32_t code, bool glyph_index, const Matrix2& m, std::vector<std::uint8_t>& bits,
                  GlyphBox& box) {
  std::lock_guard<std::recursive_mutex> g(state().lock);
  bits.clear();
  box = GlyphBox{};
  if (!state().lib) return false;
  if (!glyph_index && font.rf.symbol_map) code = symbol_to_unicode(code);
  const FT_UInt gid = glyph_index ? FT_UInt(code) : glyph_for(font, code);
  if (glyph_index && gid >= FT_UInt(font.entry->face->num_glyphs)) return false;
  const bool identity = m.m11 == 1 && m.m12 == 0 && m.m21 == 0 && m.m22 == 1;
  if (!load_sized_outline(font, gid, identity)) return false;
  cell_increment(font, gid, m, box);
  FT_Outline* o = &font.entry->face->glyph->outline;
  if (!identity) {
    FT_Matrix mm{FT_Fixed(std::llround(m.m11 * 65536)), FT_Fixed(std::llround(m.m21 * 65536)),
                 FT_Fixed(std::llround(m.m12 * 65536)), FT_Fixed(std::llround(m.m22 * 65536))};
    FT_Outline_Transform(o, &mm);
  }
  if (o->n_points == 0) {
    box.black_box_x = box.black_box_y = 1;
    return true;
  }
  FT_BBox cb;
  FT_Outline_Get_CBox(o, &cb);
  const long x0 = long(std::floor(double(cb.xMin) / 64)), x1 = long(std::ceil(double(cb.xMax) / 64));
  const long y0 = long(std::floor(double(cb.yMin) / 64)), y1 = long(std::ceil(double(cb.yMax) / 64));
  const long w = std::max(1L, x1 - x0), h = std::max(1L, y1 - y0);
  const long pitch = ((w + 31) / 32) * 4;
  if (w > 65535 || h > 65535 || std::size_t(pitch) * std::size_t(h) > kMaxGlyphBitmapBytes) return false;
  box.black_box_x = unsigned(w);
  box.black_box_y = unsigned(h);
  box.origin_x = int(x0);
  box.origin_y = int(y0 + h);
  FT_Outline_Translate(o, -x0 * 64, -y0 * 64);
  bits.assign(std::size_t(pitch) * std::size_t(h), 0);
  FT_Bitmap bm;
  FT_Bitmap_Init(&bm);
  bm.rows = unsigned(h);
  bm.width = unsigned(w);
  bm.pitch = int(pitch);
  bm.buffer = bits.data();
  bm.num_grays = 2;
  bm.pixel_mode = FT_PIXEL_MODE_MONO;
  if (FT_Outline_Get_Bitmap(state().lib, o, &bm) != 0) {
    bits.clear();
    return false;
  }
  return true;
}

// ---- 8. enumeration -------------------------------------------------------

namespace {

int logfont_pitch_family(const std::string& name, bool fixed) {
  return (fixed ? 1 : 2) | family_bits(name, fixed);
}

void build_face_list(std::vector<FaceInfo>& list) {
  FcPattern* pat = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FONTFORMAT,
                                     FC_SCALABLE, nullptr);
  if (!pat || !os) {
    if (pat) FcPatternDestroy(pat);
    if (os) FcObjectSetDestroy(os);
    return;
  }
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcFontSet* set = FcFontList(nullptr, pat, os);
  FcPatternDestroy(pat);
  FcObjectSetDestroy(os);
  if (!set) return;

  std::map<std::string, FaceInfo> by_name;  // lower-case name -> entry
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* f = set->fonts[i];
    // Several family names (typographic and legacy): the longest is the one
    // that names width and weight variants apart, as font lists show them.
    std::string name;
    FcChar8* s = nullptr;
    for (int k = 0; FcPatternGetString(f, FC_FAMILY, k, &s) == FcResultMatch; ++k) {
      const std::string n = reinterpret_cast<const char*>(s);
      if (n.size() > name.size()) name = n;
    }
    if (name.empty()) continue;
    int spacing = 0;
    FcPatternGetInteger(f, FC_SPACING, 0, &spacing);
    double w = FC_WEIGHT_REGULAR;
    FcPatternGetDouble(f, FC_WEIGHT, 0, &w);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(f, FC_SLANT, 0, &slant);
    FcChar8* style = nullptr;
    FcPatternGetString(f, FC_STYLE, 0, &style);

    FaceInfo& info = by_name[lower(name)];
    const bool fresh = info.name.empty();
    if (fresh) {
      info.name = name;
      info.type = FaceType::vector;
      info.pitch_and_family = logfont_pitch_family(name, spacing == FC_MONO);
    }
    if (preferred_format(f)) info.type = FaceType::truetype;
    FaceStyle st;
    st.weight = int(std::lround(FcWeightToOpenTypeDouble(w)));
    st.italic = slant != FC_SLANT_ROMAN;
    st.style = style ? reinterpret_cast<const char*>(style) : "";
    bool dup = false;
    for (const FaceStyle& o : info.styles)
      if (o.weight == st.weight && o.italic == st.italic) dup = true;
    if (!dup) info.styles.push_back(st);
  }
  FcFontSetDestroy(set);

  for (const Alias& a : kAliases) {
    if (by_name.count(a.name)) continue;  // the real face is installed
    const char* target = a.family;
    if (!by_name.count(lower(target))) target = a.fallback;
    if (!target || !by_name.count(lower(target))) continue;
    FaceInfo info = by_name[lower(target)];
    info.name = a.display;
    info.type = a.type;
    info.charset = a.charset;
    if (a.symbol) info.pitch_and_family = 2 | kFamilyDecorative;
    if (a.min_weight > 0) info.styles = {FaceStyle{a.min_weight, false, "Regular"}};
    by_name[a.name] = info;
  }
  for (auto& [k, v] : by_name) {
    std::sort(v.styles.begin(), v.styles.end(),
              [](const FaceStyle& a, const FaceStyle& b) { return std::tie(a.italic, a.weight) < std::tie(b.italic, b.weight); });
    list.push_back(v);
  }
}

}  // namespace

std::vector<FaceInfo> list_faces() {
  State& s = state();
  std::lock_guard<std::recursive_mutex> g(s.lock);
  if (!s.listed) {
    build_face_list(s.face_list);
    s.listed = true;
  }
  return s.face_list;
}

}  // namespace platform::fonts

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a block while it parses its configuration files, once per
// process, which is not ours to free. The leak checker's fast unwinder sees
// no further than the library itself, so the suppression names the library;
// every fontconfig object this file creates is destroyed on all paths.
// libdbus (reached through the display library's desktop services) keeps a
// block of its own the same way, so a sanitized program closed normally
// reports nothing that is not ours.
// Weak, so that another module may carry the same suppression.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
