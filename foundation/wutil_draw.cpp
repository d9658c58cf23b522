/*
 * Draws lines, marks, bitmaps and coloured texts on a device context supplied by the caller, and
 * answers small questions about rectangles and angles. Pens, brushes and fonts made here go
 * through Selected, and most bitmap copies go through MemoryBitmap, so that the context gets its
 * former objects back when a function ends. The colouring functions do not draw the whole text:
 * they measure what precedes a match and redraw only the match, so the text must already stand at
 * the same position in the same font. Colours are Windows values with red in the low byte:
 * 0x0000FF is red and 0xFF0000 is blue.
 */
#include "foundation/wutil_draw.h"

#include <cmath>    // fabs
#include <cstring>  // strlen, strchr
#include <exception>

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/u_fast_bitmap.h"
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap, TCanvas
#include "platform/win/win.h"       // GetClientRect
#include "foundation/wmain_state.h"      // interface_sombre

// Switch for the coloured overlays: when false, text_out_find and text_out_find_next return at
// once and the text keeps the colour it was drawn in.
bool figures_en_couleur = true;

namespace {

// Keeps a pen or a brush selected for one drawing and puts the old one back.
class Selected {
 public:
  // Takes ownership of the object: it is deleted at the end of the scope, so pass only an object
  // that nothing else will use afterwards.
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
  // The old object goes back first, because GDI does not delete a pen or brush properly while it
  // is selected.
  ~Selected() {
    SelectObject(dc_, old_);
    if (object_ != nullptr) DeleteObject(object_);
  }
  // A copy would restore and delete the same object twice.
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ old_;
};

// A compatible memory context holding the bitmap for one blit.
class MemoryBitmap {
 public:
  // Borrows the bitmap and never deletes it. GDI allows a bitmap in only one context at a time, so
  // selection fails for one already selected elsewhere; old_ then stays null and ok() is false.
  MemoryBitmap(HDC dc, HBITMAP bitmap) : memory_(CreateCompatibleDC(dc)) {
    if (memory_ != nullptr && bitmap != nullptr) {
      old_ = SelectObject(memory_, bitmap);
      GetObject(bitmap, sizeof(info_), &info_);
    }
  }
  // The bitmap is taken out before the context is deleted, which leaves it free for its owner to
  // select again or delete.
  ~MemoryBitmap() {
    if (memory_ == nullptr) return;
    if (old_ != nullptr) SelectObject(memory_, old_);
    DeleteDC(memory_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  // Must be checked before dc(), width() or height() are used.
  bool ok() const { return memory_ != nullptr && old_ != nullptr; }
  HDC dc() const { return memory_; }
  int width() const { return info_.bmWidth; }
  int height() const { return info_.bmHeight; }

 private:
  HDC memory_;
  HGDIOBJ old_ = nullptr;
  BITMAP info_{};
};

// Measures with the font currently selected in dc, so the right font must be in place before the
// call. The length passed is in bytes.
SIZE text_size(HDC dc, const std::string& text) {
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  return extent;
}

void text_out(HDC dc, std::int32_t x, std::int32_t y, const std::string& text) {
  TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// Redraws `pattern` in colour where it occurs at byte offset `at` of text drawn at (x, y).
void overdraw(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, std::size_t at,
              const std::string& pattern, COLORREF colour) {
  // The width of the preceding text gives the horizontal offset: for "Lune 12" and pattern "12",
  // the width of "Lune " is added to x.
  const SIZE before = text_size(dc, text.substr(0, at));
  const COLORREF old = SetTextColor(dc, colour);
  text_out(dc, x + before.cx, y, pattern);
  SetTextColor(dc, old);
}

void blit(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y) {
  if (dc == nullptr) return;
  MemoryBitmap source(dc, bitmap);
  if (!source.ok()) return;
  BitBlt(dc, x, y, source.width(), source.height(), source.dc(), 0, 0, SRCCOPY);
}

// The two fast bitmaps of Copy_ce_bitmap_vers, shared like the design's.
TFastBitmap2 copy_source;
// Both objects live for the whole program and are used by every call of Copy_ce_bitmap_vers, so
// two calls must not run at the same time.
TFastBitmap2 copy_destination;

}  // namespace

// ---- lines and marks ----------------------------------------------------------------------

void MoveTo(HDC dc, std::int32_t x, std::int32_t y) { MoveToEx(dc, x, y, nullptr); }

// LineTo stops just before its end point, so the pixel at (x2, y2) is not drawn. The pen is the
// one selected in dc.
void Line(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Coordinates are 16-bit and unsigned, so the usable range is 0 to 65535; Line takes signed
// values.
void ligne(HDC dc, std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, COLORREF colour) {
  Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
  Line(dc, x1, y1, x2, y2);
}

void ligne_horizontale(HDC dc, std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF colour) {
  ligne(dc, static_cast<std::uint16_t>(x1), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(x2),
        static_cast<std::uint16_t>(y), colour);
}

// The circle is given by its bounding box: centre (50, 50) and radius 10 give the box (40, 40) to
// (60, 60). It is filled with the current brush.
void Cercleto(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r) { Ellipse(dc, x - r, y - r, x + r, y + r); }

void cross_a_rect(HDC dc, const RECT& rect) {
  Line(dc, rect.left, rect.top, rect.right, rect.bottom);
  Line(dc, rect.right, rect.top, rect.left, rect.bottom);
}

// An X centred on (x, y): for (10, 10) and r = 3 the strokes join the corners of the square (7, 7)
// to (13, 13).
void diagonale(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r) {
  cross_a_rect(dc, RECT{x - r, y - r, x + r, y + r});
}

void orthogonal(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r) {
  Line(dc, x - r, y, x + r, y);
  Line(dc, x, y - r, x, y + r);
}

void dessine_un_triangle(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t x3, std::int32_t y3) {
  const POINT points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  Polygon(dc, points, 3);
}

// Four right-angled triangles, one per quadrant, with the right angle r / 2 away from the centre
// on both axes and legs of length r pointing outwards. With centre (10, 10) and r = 6, the lower
// right one is (13, 13), (19, 13), (13, 19).
void dessine_quatre_voiles(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r) {
  const std::int32_t d = r / 2;
  for (const std::int32_t sx : {-1, 1}) {
    for (const std::int32_t sy : {-1, 1}) {
      const std::int32_t cx = x + sx * d;
      const std::int32_t cy = y + sy * d;
      dessine_un_triangle(dc, cx, cy, cx + sx * r, cy, cx, cy + sy * r);
    }
  }
}

// A negative colour means the cross alone. Otherwise the triangles are filled with that colour,
// while their outline and the cross use the pen already in dc.
void dessine_un_plus(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t colour) {
  orthogonal(dc, x, y, r);
  if (colour < 0) return;
  Selected brush(dc, CreateSolidBrush(static_cast<COLORREF>(colour)));
  dessine_quatre_voiles(dc, x, y, r);
}

void rozo_checkbox(HDC dc, std::int32_t x, std::int32_t y, bool checked, bool highlighted) {
  {
    // The inner block ends this pen's life before the check mark's pen is selected. Two nested
    // rectangles make a border two pixels thick, and the current brush fills the inside, which
    // erases an earlier check mark there.
    Selected pen(dc, CreatePen(PS_SOLID, 1, highlighted ? 0xFF0000 : 0x000000));
    Rectangle(dc, x, y, x + 20, y + 20);
    Rectangle(dc, x + 1, y + 1, x + 19, y + 19);
  }
  if (!checked) return;
  Selected pen(dc, CreatePen(PS_SOLID, 3, highlighted ? 0x00FF00 : 0x0000FF));
  MoveToEx(dc, x, y, nullptr);
  LineTo(dc, x + 10, y + 15);
  LineTo(dc, x + 20, y + 5);
}

// Only the left and top of rect are read; right and bottom are rewritten to fit the mark, so the
// caller learns the area that was drawn.
void Soft_interro(HDC dc, RECT& rect) {
  Selected font(dc, Get_MakeDefaultFont(12));
  const SIZE mark = text_size(dc, "?");
  // The 4 extra pixels are a margin of 2 on either side, matching the text's offset of 2 below.
  rect.right = rect.left + mark.cx + 4;
  rect.bottom = rect.top + mark.cy;
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  text_out(dc, rect.left + 2, rect.top, "?");
}

void Rozo_a_grid_in_this_window(HWND window, HDC dc, COLORREF colour) {
  RECT client{};
  if (!GetClientRect(window, &client)) return;
  const std::int32_t w = client.right - client.left;
  const std::int32_t h = client.bottom - client.top;
  const std::int32_t usable = h - 10;
  for (std::int32_t j = 0; j <= 10; ++j) {
    // Eleven rows, from the bottom upwards: with h = 210, usable is 200 and the rows fall at 200,
    // 180, and so on down to 0.
    const auto row = static_cast<std::int32_t>(pas_round(usable * (1.0 - j / 10.0)));
    for (std::int32_t x = 10; x <= w - 5; ++x) {
      // Painting only even positions gives a dotted line.
      if (x % 2 == 0) SetPixelV(dc, x, row, colour);
    }
  }
  for (std::int32_t x = 10; x <= w - 5; x += 20) {
    for (std::int32_t y = h - 10; y >= 10; --y) {
      if (y % 2 == 0) SetPixelV(dc, x, y, colour);
    }
  }
}

// ---- bitmaps ----------------------------------------------------------------------------------

void loadandshow(HDC dc, HBITMAP bitmap) { blit(dc, bitmap, 0, 0); }
void loadandshowposition(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y) { blit(dc, bitmap, x, y); }
void showbitmapposit(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y) { blit(dc, bitmap, x, y); }

// Three ways of drawing, tested in this order: doubled size, which ignores colour; a plain copy
// when colour is kPasDeCouleurTransparente; otherwise a copy pixel by pixel that skips pixels
// equal to colour. The last is much slower on large bitmaps.
void put_and_rozo(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y, bool doubled, COLORREF colour) {
  if (dc == nullptr) return;
  MemoryBitmap source(dc, bitmap);
  if (!source.ok()) return;
  if (doubled) {
    // The context belongs to the caller, so its stretch mode is put back after the copy.
    const int old_mode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, source.width() * 2, source.height() * 2, source.dc(), 0, 0, source.width(),
               source.height(), SRCCOPY);
    SetStretchBltMode(dc, old_mode);
  } else if (colour == kPasDeCouleurTransparente) {
    BitBlt(dc, x, y, source.width(), source.height(), source.dc(), 0, 0, SRCCOPY);
  } else {
    for (int row = 0; row < source.height(); ++row) {
      for (int column = 0; column < source.width(); ++column) {
        const COLORREF pixel = GetPixel(source.dc(), column, row);
        if (pixel != colour) SetPixelV(dc, x + column, y + row, pixel);
      }
    }
  }
}

void stretch_bitmap(HDC dc, HDC memory_dc, HBITMAP bitmap, std::int32_t width, std::int32_t height) {
  if (dc == nullptr || memory_dc == nullptr || bitmap == nullptr) return;
  // The bitmap is still selected in memory_dc on return, and so is the new stretch mode in dc; the
  // caller must select the bitmap out before deleting it.
  SelectObject(memory_dc, bitmap);
  BITMAP info{};
  GetObject(bitmap, sizeof(info), &info);
  // Colour on colour: a reduced picture keeps its colours instead of the
  // AND of the rows it drops.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 0, 0, width, height, memory_dc, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
}

void loadandstretch(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height) {
  if (dc == nullptr) return;
  MemoryBitmap source(dc, bitmap);
  if (!source.ok()) return;
  // Scaling follows the stretch mode already set in dc, unlike stretch_bitmap, which sets its own.
  StretchBlt(dc, x, y, width, height, source.dc(), 0, 0, source.width(), source.height(), SRCCOPY);
}

void showbitmap_except_color(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y, COLORREF transparent,
                             std::int32_t replacement) {
  if (dc == nullptr) return;
  MemoryBitmap source(dc, bitmap);
  if (!source.ok()) return;
  for (int row = 0; row < source.height(); ++row) {
    for (int column = 0; column < source.width(); ++column) {
      COLORREF pixel = GetPixel(source.dc(), column, row);
      if (pixel == transparent) {
        // With -1 the pixel is left out and the background shows through; any other value is
        // painted as a colour in its place.
        if (replacement == -1) continue;
        pixel = static_cast<COLORREF>(replacement);
      }
      SetPixelV(dc, x + column, y + row, pixel);
    }
  }
}

void Bitblt_fast_bitmap(HDC dc, const TFastBitmap_base& fast) {
  if (dc == nullptr || fast.Bmp == nullptr) return;
  BitBlt(dc, 0, 0, fast.W, fast.H, fast.Bmp->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// The destination size is always fast.W by fast.H, and the source size selects how much of the
// bitmap fills it: 50 by 50 taken from a 100 by 100 bitmap appears doubled.
void bitblt_fast_bitmap_xy(HDC dc, std::int32_t x, std::int32_t y, std::int32_t /*unused1*/,
                           std::int32_t /*unused2*/, std::int32_t source_width, std::int32_t source_height,
                           const TFastBitmap_base& fast) {
  if (dc == nullptr || fast.Bmp == nullptr) return;
  StretchBlt(dc, x, y, fast.W, fast.H, fast.Bmp->Canvas()->Handle(), 0, 0, source_width, source_height, SRCCOPY);
}

// Returns -1 for success and 0 for failure, so test against zero rather than for 1. Nothing is
// scaled: a pixel goes to the same coordinates, and the destination's size sets the loop bounds.
LongBool Copy_ce_bitmap_vers(TBitmap* source, TBitmap* destination) {
  if (source == nullptr || destination == nullptr) return 0;
  try {
    // An empty destination takes the source's size; if it is still empty afterwards, the source
    // was empty too and there is nothing to copy.
    if (destination->Width() == 0 || destination->Height() == 0) {
      destination->SetSize(source->Width(), source->Height());
    }
    if (destination->Width() == 0 || destination->Height() == 0) return 0;
    // Both shared objects start from a fresh state and are reset again on success and after a
    // standard exception, so they do not keep the pictures' data between calls.
    copy_source = TFastBitmap2{};
    copy_destination = TFastBitmap2{};
    copy_source.Copy(source);
    copy_destination.Copy(destination);
    if (copy_destination.Scan0 == nullptr) return 0;
    for (std::int32_t y = 0; y < copy_destination.H; ++y) {
      for (std::int32_t x = 0; x < copy_destination.W; ++x) {
        copy_destination.SetPixel(x, y, copy_source.GetPixel(x, y));
      }
    }
    copy_source = TFastBitmap2{};
    copy_destination = TFastBitmap2{};
    return -1;
  } catch (const std::exception&) {
    copy_source = TFastBitmap2{};
    copy_destination = TFastBitmap2{};
    return 0;
  }
}

// ---- texts ------------------------------------------------------------------------------------

void text_center_in_rect(HDC dc, const RECT& rect, const std::string& text) {
  const SIZE extent = text_size(dc, text);
  // Half of the free space goes before the text: a width of 100 and a text of 40 give an offset of
  // 30. A text wider than the rectangle gives a negative offset and sticks out on both sides.
  text_out(dc, rect.left + (rect.right - rect.left - extent.cx) / 2,
           rect.top + (rect.bottom - rect.top - extent.cy) / 2, text);
}

void text_center_in_rect(HDC dc, const RECT& rect, const char* text) {
  text_center_in_rect(dc, rect, std::string(text != nullptr ? text : ""));
}

// The box is drawn first because RoundRect fills its inside with the current brush and would cover
// the text.
void rozo_text_rect(HDC dc, const RECT& rect, const std::string& text) {
  RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, 4, 4);
  text_center_in_rect(dc, rect, text);
}

// Colours the first occurrence only; text_out_find_next does them all.
void text_out_find(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, const std::string& pattern,
                   COLORREF colour) {
  if (!figures_en_couleur || pattern.empty()) return;
  const std::size_t at = text.find(pattern);
  if (at == std::string::npos) return;
  // Pure green is replaced by a darker green when interface_sombre is off; other colours pass
  // unchanged.
  if (colour == 0x00FF00 && !interface_sombre) colour = 0x008000;
  overdraw(dc, x, y, text, at, pattern, colour);
}

void text_out_find_next(HDC dc, std::int32_t x, std::int32_t y, const std::string& text,
                        const std::string& pattern, COLORREF colour) {
  if (!figures_en_couleur || pattern.empty()) return;
  // The search resumes after the match, so matches never overlap: "aa" is found once in "aaa". The
  // empty pattern is refused above because it would match without advancing and the loop would not
  // end.
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + pattern.size())) {
    overdraw(dc, x, y, text, at, pattern, colour);
  }
}

void text_out_color_number(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, COLORREF colour) {
  static const char* const kFigures[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ",", "-"};
  // One pass over the text per figure, with the point, comma and minus sign treated as figures.
  for (const char* figure : kFigures) text_out_find_next(dc, x, y, text, figure, colour);
}

// Returns the width of the text up to and including the first "&", sets width to that of the
// character after it, and removes every "&" from text. "Fi&le" gives the width of "Fi&", the width
// of "l" and the text "File". Without an "&" the result is -1, and text and width are left alone.
std::int32_t Supprimer_car_underscore(HDC dc, char* text, std::uint16_t /*unused*/, std::int32_t& width) {
  if (text == nullptr) return -1;
  const char* ampersand = std::strchr(text, '&');
  if (ampersand == nullptr) return -1;
  const std::size_t at = static_cast<std::size_t>(ampersand - text);
  const std::string original(text);
  const SIZE upto = text_size(dc, original.substr(0, at + 1));
  // The character after "&" may be several bytes of UTF-8: measure it whole.
  std::size_t next = at + 1;
  // An "&" at the very end has no character after it: length is 0 and the measured width is that
  // of an empty text.
  std::size_t length = next < original.size() ? 1 : 0;
  if (length == 1) {
    const auto lead = static_cast<unsigned char>(original[next]);
    // The first byte tells how long a UTF-8 character is: "é" starts with 0xC3, so it counts 2
    // bytes. The next line shortens the count if the text ends too early.
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (next + length > original.size()) length = original.size() - next;
  }
  width = text_size(dc, original.substr(next, length)).cx;
  // The text is compacted in place; out never gets ahead of in, so no character is overwritten
  // before it is read.
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    if (*in != '&') *out++ = *in;
  }
  *out = '\0';
  return upto.cx;
}

// Writes at the top left corner of the window's client area. The whole text comes first, since the
// calls after it only redraw parts of it; a later call wins where two match the same characters.
void wutil_error(HWND window, const std::string& text, COLORREF colour) {
  HDC dc = GetDC(window);
  if (dc == nullptr) return;
  const COLORREF old_background = SetBkColor(dc, 0x000000);
  const COLORREF old_colour = SetTextColor(dc, colour);
  text_out(dc, 0, 0, text);
  SetTextColor(dc, old_colour);
  text_out_find(dc, 0, 0, text, "\\", 0x0000FF);
  text_out_find(dc, 0, 0, text, "N", 0x0000FF);
  text_out_find(dc, 0, 0, text, "°", 0xFFFF00);
  text_out_color_number(dc, 0, 0, text, 0xFFFF00);
  SetBkColor(dc, old_background);
  ReleaseDC(window, dc);
}

void wutil_error(HWND window, const char* text, COLORREF colour) {
  wutil_error(window, std::string(text != nullptr ? text : ""), colour);
}

// ---- rectangle tests and remarkable angles -----------------------------------------------------

bool xy_in_rect(const RECT& rect, std::int32_t x, std::int32_t y) {
  // Left and top edges belong to the rectangle, right and bottom do not: with left 0 and right 10,
  // x = 9 is inside and x = 10 is not.
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool pt_in_rect(const RECT& rect, std::int32_t x, std::int32_t y) { return xy_in_rect(rect, x, y); }

// b lies in a when joining them adds nothing to a. Shared edges are accepted, and since UnionRect
// ignores empty rectangles, an empty b counts as inside any non-empty a.
bool rectinrect(const RECT& a, const RECT& b) {
  RECT u{};
  UnionRect(&u, &a, &b);
  return EqualRect(&u, &a) != 0;
}

// Stricter than rectinrect: the corners of b pass through xy_in_rect, so b must end before the
// right and bottom edges of a. A rectangle from (0, 0) to (100, 100) is in itself for rectinrect
// but not here.
bool Rect_in_rect(const RECT& a, const RECT& b) {
  return xy_in_rect(a, b.left, b.top) && xy_in_rect(a, b.right, b.top) && xy_in_rect(a, b.left, b.bottom) &&
         xy_in_rect(a, b.right, b.bottom);
}

void get_color_of_remarquable_angle(double degrees, std::string& name, COLORREF& colour) {
  struct Entry {
    double angle;
    const char* name;
    COLORREF colour;
  };
  static constexpr Entry kAngles[] = {
      {15, "Demi-sextile", 0xFFFF00}, {30, "Demi-sextile", 0x00FF00}, {45, "Octile", 0x00FF00},
      {60, "Sextile", 0xFF0000},      {72, "Quintile", 0xFF00FF},     {75, "Demi-sextile", 0xFFFF00},
      {90, "Carré", 0x0000FF},        {120, "Bisextile", 0xFF0000},   {165, "Demi-sextile", 0xFFFF00},
      {180, "Opposition", 0x0000FF},  {225, "Demi-sextile", 0xFFFF00}, {270, "Carré", 0x6075F9},
      {315, "Demi-sextile", 0xFFFF00},
  };
  // Only the sign is dropped; whole turns are not removed, so -90 matches 90 but 450 matches
  // nothing.
  const double a = std::fabs(degrees);
  for (const Entry& e : kAngles) {
    // The comparison is exact, so 89.9 finds no entry: the caller rounds or applies its tolerance
    // beforehand.
    if (a == e.angle) {
      name = e.name;
      colour = e.colour;
      return;
    }
  }
  // Without a match the name is empty, which tells it apart from the entries that also use
  // 0xFF0000.
  name.clear();
  colour = 0xFF0000;
}
