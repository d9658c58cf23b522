#pragma once
// wutil: the small GDI painting routines shared by windows, panels and
// painted controls: lines and marks, bitmap blits (doubled, stretched or with
// a transparent colour), centred and highlighted texts, rectangle tests, a
// painted check box and the names of remarkable angles.
//
// Index
//   1. shared switches
//   2. lines and marks
//   3. bitmaps
//   4. texts
//   5. rectangle tests and remarkable angles
//
// Every routine takes a device context and coordinates in its units, and
// leaves the context's selected pen, brush and font as it found them; pens,
// brushes and fonts made for one call are deleted before it returns.

#include <cstdint>  // int32_t, uint16_t
#include <string>

#include "platform/base/types.h"   // HDC, HWND, HBITMAP, COLORREF, RECT, LongBool
#include "platform/vcl/forward.h"  // TBitmap

struct TFastBitmap_base;

// ---- 1. shared switches ---------------------------------------------------------------

// Coloured figures: on at start, toggled by the panels' context menus. While
// off the highlighting routines (text_out_find...) draw nothing.
extern bool figures_en_couleur;

// Colour given to put_and_rozo for "no transparent colour".
inline constexpr COLORREF kPasDeCouleurTransparente = 0x0FFFFFFF;

// ---- 2. lines and marks (the current pen unless stated) -------------------------------

void MoveTo(HDC dc, std::int32_t x, std::int32_t y);
void Line(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// A new 1-pixel solid pen of the colour. The coordinates are 16-bit unsigned
// in the design: a negative value arrives wrapped (-1 draws at 65535).
void ligne(HDC dc, std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, COLORREF colour);
void ligne_horizontale(HDC dc, std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF colour);
// Ellipse in the square (x - r, y - r, x + r, y + r), current pen and brush.
void Cercleto(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r);
void cross_a_rect(HDC dc, const RECT& rect);  // both diagonals
void diagonale(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r);   // an X of half-side r
void orthogonal(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r);  // a + of half-length r
void dessine_un_triangle(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t x3, std::int32_t y3);
// With d = r div 2: four filled right triangles at the corners (x +- d,
// y +- d), legs of length r pointing away from the centre.
void dessine_quatre_voiles(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r);
// The + of orthogonal; when colour is not negative, also the four sails
// filled with a solid brush of that colour.
void dessine_un_plus(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, std::int32_t colour);
// A 20-pixel check box: blue frame when highlighted, else black; when
// checked a 3-pixel tick, green when highlighted, else red.
void rozo_checkbox(HDC dc, std::int32_t x, std::int32_t y, bool checked, bool highlighted);
// A "?" box in the 12-high default font: rect becomes (left, top, left +
// width of "?" + 4, top + its height); the box is drawn, "?" at (left + 2, top).
void Soft_interro(HDC dc, RECT& rect);
// A dotted grid over the window's client area, single pixels in the colour.
void Rozo_a_grid_in_this_window(HWND window, HDC dc, COLORREF colour);

// ---- 3. bitmaps (the bitmap's own size) -----------------------------------------------

void loadandshow(HDC dc, HBITMAP bitmap);  // at (0, 0)
void loadandshowposition(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y);
void showbitmapposit(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y);
// doubled: stretched to twice its size (colour-on-colour). Otherwise
// kPasDeCouleurTransparente copies it; any other colour is transparent:
// its pixels are skipped.
void put_and_rozo(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y, bool doubled, COLORREF colour);
// The bitmap selected into memory_dc and stretched to (0, 0, width, height)
// of dc, colour on colour. The bitmap stays selected in memory_dc, as the
// caller reuses it.
void stretch_bitmap(HDC dc, HDC memory_dc, HBITMAP bitmap, std::int32_t width, std::int32_t height);
void loadandstretch(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height);
// Pixel by pixel: pixels of the transparent colour become the replacement,
// or are skipped when the replacement is -1.
void showbitmap_except_color(HDC dc, HBITMAP bitmap, std::int32_t x, std::int32_t y, COLORREF transparent,
                             std::int32_t replacement);
// The fast bitmap's picture at (0, 0) at its own size.
void Bitblt_fast_bitmap(HDC dc, const TFastBitmap_base& fast);
// The fast bitmap's top-left source_width x source_height block stretched
// to the fast bitmap's own size at (x, y); unused1 and unused2 are not read.
void bitblt_fast_bitmap_xy(HDC dc, std::int32_t x, std::int32_t y, std::int32_t unused1, std::int32_t unused2,
                           std::int32_t source_width, std::int32_t source_height, const TFastBitmap_base& fast);
// A destination without width or height takes the source's size; then the
// source's pixels are copied over the destination's size (pixels outside
// the source become white). Both bitmaps become 24 bits per pixel. False
// when the destination stays empty or the copy fails. User-interface
// thread only: the two fast bitmaps of the copy are shared.
LongBool Copy_ce_bitmap_vers(TBitmap* source, TBitmap* destination);

// ---- 4. texts (the context's current font and background mode) ------------------------

// At left + (width - text width) / 2, top + (height - text height) / 2.
void text_center_in_rect(HDC dc, const RECT& rect, const std::string& text);
void text_center_in_rect(HDC dc, const RECT& rect, const char* text);
// A rounded rectangle (4 x 4 corners), then the text centred in it.
void rozo_text_rect(HDC dc, const RECT& rect, const std::string& text);
// When figures_en_couleur is on and text contains pattern: the pattern
// redrawn in colour over its first occurrence in the text drawn at (x, y).
// Pure green is drawn 0x008000 unless the dark interface is on.
void text_out_find(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, const std::string& pattern,
                   COLORREF colour);
// The same over every occurrence, without the green rule.
void text_out_find_next(HDC dc, std::int32_t x, std::int32_t y, const std::string& text,
                        const std::string& pattern, COLORREF colour);
// text_out_find_next for each of "0" to "9", ".", "," and "-".
void text_out_color_number(HDC dc, std::int32_t x, std::int32_t y, const std::string& text, COLORREF colour);
// For a text with "&": returns the width of the text up to and including
// the first "&", sets width to the width of the character after it, and
// removes every "&" from text (in place). -1 when there is none.
std::int32_t Supprimer_car_underscore(HDC dc, char* text, std::uint16_t unused, std::int32_t& width);
// On the window's device context with a black background: text at (0, 0)
// in colour, then the first backslash and "N" in red, the first "°" and every
// figure, point, comma and minus sign in cyan.
void wutil_error(HWND window, const std::string& text, COLORREF colour);
void wutil_error(HWND window, const char* text, COLORREF colour);

// ---- 5. rectangle tests and remarkable angles -----------------------------------------

// Left and top inclusive, right and bottom exclusive.
bool xy_in_rect(const RECT& rect, std::int32_t x, std::int32_t y);
bool pt_in_rect(const RECT& rect, std::int32_t x, std::int32_t y);
// Whether b lies inside a (their union equals a).
bool rectinrect(const RECT& a, const RECT& b);
// Whether the four corners of b are inside a by the point rule.
bool Rect_in_rect(const RECT& a, const RECT& b);
// The name and colour of a remarkable angle (degrees, sign ignored): 90
// gives "Carré" in red; an angle not in the table gives "" and 0xFF0000.
void get_color_of_remarquable_angle(double degrees, std::string& name, COLORREF& colour);
