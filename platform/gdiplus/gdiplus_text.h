#pragma once
// GDI+ font families, fonts and string formats, and the text layout rule
// that DrawString, MeasureString and GraphicsPath::AddString share.
//
// Families resolve through the platform's face table: "Arial" -> Liberation
// Sans, "Times New Roman" -> Liberation Serif, "Courier New" -> Liberation
// Mono, unknown names -> DejaVu Sans. Design metrics come from the face:
// em height = units per em, cell ascent/descent = the OS/2 Windows ascent
// and descent, line spacing = the hhea ascender - descender + line gap
// (the larger of that and ascent + descent).
//
// Layout and measurement (all lengths in world units, em = the font's em
// size in world units, see Font):
//  - advance of a character = its design advance x em / units per em, no
//    kerning; the grid-fitted rendering hints round each advance to whole
//    device pixels. A tab advances to the next multiple of 8 space widths
//    (or to the format's tab stops). Bold without a bold face widens glyphs
//    by em / 24 and adds that much to each advance.
//  - padding: every line is laid out em / 6 to the right of the layout
//    origin, and measured widths include em / 6 on each side (em / 3 in
//    all); StringFormat::GenericTypographic() has no padding.
//  - line height = em x line spacing / em height; the first baseline lies
//    em x cell ascent / em height below the top.
//  - lines break at "\n" ("\r\n" and "\r" too) and, when the layout width is
//    not 0 and NoWrap is not set, after the last space that keeps the line
//    within the width less the padding (a word longer than the line breaks
//    between characters). Trailing spaces are not measured unless
//    MeasureTrailingSpaces is set.
//  - MeasureString width = widest line + padding, height = lines x line
//    height; an empty text measures 0 x 0. With a layout rectangle of
//    non-zero height only lines that start inside it count (with LineLimit
//    only lines that end inside it); `codepoints_fitted` counts their
//    characters, line ends included.
//  - alignment: Near/Center/Far place each line within the layout width
//    (around the origin for a point layout: Center centres on it, Far ends
//    at it); line alignment does the same vertically for the block.
//  - DrawString clips to the layout rectangle unless NoClip is set or the
//    rectangle is empty.
//
// Text is UTF-8; bytes that are not valid UTF-8 are read as Windows-1252.

#include <memory>  // pimpl
#include <string>  // family names
#include <vector>  // tab stops

#include "platform/gdi/gdi.h"  // LOGFONTA, HFONT, HDC
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Graphics;

namespace detail {
struct FamilyData;
struct Access;
}  // namespace detail

class FontFamily {
 public:
  FontFamily();  // not available until given a name
  explicit FontFamily(const char* name, const void* collection = nullptr);
  ~FontFamily();
  FontFamily(const FontFamily& other);
  FontFamily& operator=(const FontFamily& other);
  FontFamily* Clone() const;

  static const FontFamily* GenericSansSerif();
  static const FontFamily* GenericSerif();
  static const FontFamily* GenericMonospace();

  // The name given (the Windows name the program uses), in UTF-8; `size`
  // is the buffer's size in bytes.
  Status GetFamilyName(char* name, INT size, LANGID language = 0) const;
  std::string GetFamilyName() const;
  BOOL IsAvailable() const;
  BOOL IsStyleAvailable(INT style) const;
  // Design units of the face of that style.
  UINT GetEmHeight(INT style) const;
  UINT GetCellAscent(INT style) const;
  UINT GetCellDescent(INT style) const;
  UINT GetLineSpacing(INT style) const;
  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  std::shared_ptr<const detail::FamilyData> d_;
  mutable Status last_ = Ok;
};

// em size in `unit`: UnitWorld and UnitPixel are world units (pixels of a
// display graphics), UnitPoint is 1/72 inch, UnitInch, UnitDocument (1/300
// inch) and UnitMillimeter likewise, converted with the graphics' dpi.
class Font {
 public:
  Font(const FontFamily* family, REAL em_size, INT style = FontStyleRegular, Unit unit = UnitPoint);
  Font(const char* family_name, REAL em_size, INT style = FontStyleRegular, Unit unit = UnitPoint,
       const void* collection = nullptr);
  // From a GDI font: a negative height is the em height, a positive one the
  // cell height (ascent + descent); converted to pixels with the DC's
  // mapping; weight 600 and above is bold. UnitPixel.
  Font(HDC dc, HFONT font);
  Font(HDC dc, const LOGFONTA* logfont);
  explicit Font(HDC dc);  // the font selected in dc
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  Font* Clone() const;

  Status GetFamily(FontFamily* family) const;
  REAL GetSize() const;
  INT GetStyle() const;
  Unit GetUnit() const;
  // Line spacing in the graphics' world units (dpi: pixels).
  REAL GetHeight(const Graphics* g) const;
  REAL GetHeight(REAL dpi) const;
  BOOL IsAvailable() const;
  Status GetLogFontA(const Graphics* g, LOGFONTA* logfont) const;
  Status GetLastStatus() const;

 private:
  friend struct detail::Access;
  FontFamily family_;
  REAL size_ = 0;
  INT style_ = FontStyleRegular;
  Unit unit_ = UnitPoint;
  mutable Status last_ = Ok;
};

class StringFormat {
 public:
  explicit StringFormat(INT format_flags = 0, LANGID language = 0);
  explicit StringFormat(const StringFormat* format);
  StringFormat* Clone() const { return new StringFormat(this); }
  // Near alignment, Character trimming, padding.
  static const StringFormat* GenericDefault();
  // Near alignment, no trimming, no padding, LineLimit | NoClip.
  static const StringFormat* GenericTypographic();

  Status SetFormatFlags(INT flags);
  INT GetFormatFlags() const { return flags_; }
  Status SetAlignment(StringAlignment align);
  StringAlignment GetAlignment() const { return align_; }
  Status SetLineAlignment(StringAlignment align);
  StringAlignment GetLineAlignment() const { return line_align_; }
  // Applied to the last line shown when the text does not fit the layout
  // rectangle (and to every line with NoWrap): Character and Word cut the
  // line at the last character or word that fits, the Ellipsis kinds add
  // "..." (EllipsisPath behaves as EllipsisCharacter).
  Status SetTrimming(StringTrimming trimming);
  StringTrimming GetTrimming() const { return trimming_; }
  // "&" before a character: Show underlines it, Hide drops the "&"; "&&" is "&".
  Status SetHotkeyPrefix(HotkeyPrefix prefix);
  HotkeyPrefix GetHotkeyPrefix() const { return hotkey_; }
  Status SetTabStops(REAL first_offset, INT count, const REAL* stops);
  INT GetTabStopCount() const { return INT(tabs_.size()); }
  Status GetTabStops(INT count, REAL* first_offset, REAL* stops) const;
  // No padding: what GenericTypographic sets.
  bool IsTypographic() const { return typographic_; }
  Status GetLastStatus() const;

 private:
  INT flags_ = 0;
  StringAlignment align_ = StringAlignmentNear;
  StringAlignment line_align_ = StringAlignmentNear;
  StringTrimming trimming_ = StringTrimmingCharacter;
  HotkeyPrefix hotkey_ = HotkeyPrefixNone;
  REAL tab_first_ = 0;
  std::vector<REAL> tabs_;
  bool typographic_ = false;
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
