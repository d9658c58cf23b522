#pragma once
// The font engine behind GDI text: turns a font request (a LOGFONT whose
// sizes are already in device pixels) into a realised font backed by an
// installed scalable face, and answers metrics, extents, glyph outlines and
// non-antialiased coverage for it.
//
// Windows face names are resolved to the metric-compatible faces installed
// here ("Arial" -> Liberation Sans, "Calibri" -> Carlito...), anything unknown
// to DejaVu Sans; "Symbol" text is re-coded from the symbol character set to
// Unicode. Every function is thread-safe; none calls back into GDI while the
// engine's lock is held (coverage is returned as spans, plotted by the caller).

#include <cstdint>      // uint8_t, uint32_t
#include <memory>       // shared_ptr
#include <string>       // face names
#include <string_view>  // UTF-8 text
#include <vector>       // spans, outline buffers, face lists

#include "platform/base/types.h"  // RECT

namespace platform::fonts {

// What a LOGFONT asks for, with height and width already in device pixels.
struct FontSpec {
  std::string face;          // Windows face name, as the program writes it
  int height = 0;            // < 0: character (em) height; > 0: cell height; 0: default
  int width = 0;             // average character width; 0: natural proportions
  int escapement = 0;        // tenths of a degree, text turned counter-clockwise on screen
  int weight = 0;            // 0 = 400 (normal); 700 bold; 800 extra bold
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  int charset = 0;           // ANSI_CHARSET 0, SYMBOL_CHARSET 2...
  int pitch_and_family = 0;  // LOGFONT's lfPitchAndFamily (only kept for the record)
};

inline constexpr int kSymbolCharset = 2;
inline constexpr int kDefaultCellHeight = 16;  // pixels of a height-0 request

// The installed face a request ends up on, and how it is simulated.
struct ResolvedFace {
  std::string file;               // font file path
  int index = 0;                  // face index within the file
  std::string family;             // installed family name ("Liberation Sans")
  bool synthetic_bold = false;    // no bold face: outlines are emboldened
  bool synthetic_oblique = false; // no italic face: outlines are slanted
  double width_factor = 1.0;      // horizontal scale of the face (narrow stand-ins)
  bool symbol_map = false;        // text is in the symbol character set
};

// Resolves a Windows face name with weight and slant. Fails (returns false)
// only when no scalable face at all is installed.
[[nodiscard]] bool resolve_face(const std::string& face, int weight, bool italic, int charset,
                                ResolvedFace& out);

// TEXTMETRIC-like figures in device pixels.
struct Metrics {
  int height = 0;            // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internal_leading = 0;  // height - em
  int external_leading = 0;
  int ave_char_width = 0;
  int max_char_width = 0;
  int weight = 400;
  int overhang = 0;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  bool fixed_pitch = false;
  int charset = 0;
  int pitch_and_family = 0;  // TEXTMETRIC bits: TMPF_* low nibble, FF_* family high nibble
  int first_char = 0x20;
  int last_char = 0xFF;
  int default_char = 0x1F;
  int break_char = 0x20;
  double em = 0;             // pixels per em (may be fractional for cell-height requests)
  std::string family;        // installed family rendering the font
};

// Family bits of lfPitchAndFamily / tmPitchAndFamily.
inline constexpr int kFamilyRoman = 0x10;
inline constexpr int kFamilySwiss = 0x20;
inline constexpr int kFamilyModern = 0x30;
inline constexpr int kFamilyScript = 0x40;
inline constexpr int kFamilyDecorative = 0x50;

class Font;  // a realised font: a face at a size, with its simulations
using FontPtr = std::shared_ptr<const Font>;

// Realises a request (cached by request). Null only when resolve_face fails.
[[nodiscard]] FontPtr realize(const FontSpec& desc);

const Metrics& metrics(const Font& font);
const FontSpec& desc(const Font& font);
const ResolvedFace& resolved(const Font& font);

// Character codes of UTF-8 text as the font maps them: invalid UTF-8 bytes
// are read as Windows-1252 characters; symbol fonts re-code to Unicode.
std::vector<char32_t> decode_text(const Font& font, std::string_view utf8);
// Number of characters of UTF-8 text.
std::size_t utf8_length(std::string_view utf8);
// A single character code as the ...A functions receive it: below 0x100 a
// Windows-1252 byte, above a Unicode code point.
char32_t ansi_char(std::uint32_t code);

bool operator==(const FontSpec& a, const FontSpec& b);

// Advance of each character in whole device pixels (kerning off).
std::vector<int> advances(const Font& font, std::string_view utf8);
// Advance of one character code (Unicode, or a symbol-set byte for symbol fonts).
int char_advance(const Font& font, char32_t code);

// A, B and C widths of one character in device pixels (ABC widths).
struct AbcWidths {
  int a = 0;
  unsigned b = 0;
  int c = 0;
};
AbcWidths char_abc(const Font& font, char32_t code);

// Width (sum of advances) and cell height of the text, unrotated.
struct Extent {
  int cx = 0;
  int cy = 0;
};
Extent text_extent(const Font& font, std::string_view utf8);

// A run of covered device pixels on one row: x0 inclusive, x1 exclusive.
struct Span {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};

// Coverage of text whose baseline starts at device point (x, y), going in the
// direction of the font's escapement. `dx` (optional, one entry per character)
// replaces the advances. Glyphs, underline and strike-out; only pixels inside
// `clip` are produced (right and bottom exclusive). Returns the pen advance
// (in pixels, along the baseline).
int render_text(const Font& font, std::string_view utf8, double x, double y, const int* dx,
                const RECT& clip, std::vector<Span>& out);

// Pixels whose centres lie inside a polygon (non-zero winding), inside `clip`.
// `xy` holds x0, y0, x1, y1... in device pixels.
void fill_polygon(const std::vector<double>& xy, const RECT& clip, std::vector<Span>& out);

// Unit direction of the baseline on screen (y down): (cos a, -sin a).
void baseline_direction(const Font& font, double& dx, double& dy);

// Glyph outlines (the GetGlyphOutline service).
struct Matrix2 {  // applied as x' = m11 x + m21 y, y' = m12 x + m22 y (y up)
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
};
struct GlyphBox {
  unsigned black_box_x = 0;  // pixels
  unsigned black_box_y = 0;
  int origin_x = 0;          // upper-left corner of the black box, y up
  int origin_y = 0;
  int cell_inc_x = 0;        // advance vector, pixels
  int cell_inc_y = 0;
};
enum class OutlineFormat {
  native,  // contours with line and quadratic records (cubic records for CFF faces)
  bezier,  // contours with line and cubic records only
};
// Builds a contour buffer: per contour a 16-byte header (DWORD cb, DWORD
// type 24, start point) followed by records (WORD type, WORD count, count
// points); points are pairs of little-endian 16.16 fixed numbers, y up, in
// pixels of the font's size transformed by `m`. An empty glyph gives an empty
// buffer. Returns false when the glyph cannot be loaded.
[[nodiscard]] bool glyph_outline(const Font& font, char32_t code, bool glyph_index, const Matrix2& m,
                                 OutlineFormat format, std::vector<std::uint8_t>& buffer, GlyphBox& box);
// One-bit coverage of the glyph's black box, rows top-down, each row padded
// to 4 bytes, most significant bit leftmost. Empty glyphs give no bytes.
[[nodiscard]] bool glyph_bitmap(const Font& font, char32_t code, bool glyph_index, const Matrix2& m,
                                std::vector<std::uint8_t>& bits, GlyphBox& box);

// Record types of the contour buffer.
inline constexpr std::uint32_t kPolygonType = 24;
inline constexpr std::uint16_t kPrimLine = 1;
inline constexpr std::uint16_t kPrimQSpline = 2;
inline constexpr std::uint16_t kPrimCSpline = 3;

// Installed faces, as font enumeration lists them.
enum class FaceType {
  truetype,  // scalable TrueType or OpenType face
  vector,    // other scalable face (Type 1)
  raster,    // a Windows bitmap-font name served by a scalable stand-in
};
struct FaceStyle {
  int weight = 400;
  bool italic = false;
  std::string style;  // "Regular", "Bold"...
};
struct FaceInfo {
  std::string name;         // the name the program sees ("Arial", "DejaVu Sans")
  FaceType type = FaceType::truetype;
  int charset = 0;
  int pitch_and_family = 0; // LOGFONT bits: pitch 1 fixed / 2 variable, FF_* family
  std::vector<FaceStyle> styles;
};
// Every installed family, plus the Windows names whose stand-ins are
// installed. Sorted case-insensitively, one entry per name.
std::vector<FaceInfo> list_faces();

}  // namespace platform::fonts
