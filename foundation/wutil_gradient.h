#pragma once
// wutil: soft gradients, rainbow discs and glowing marks painted into a
// device context for panels, title bars, buttons and swatches. Visual only:
// nothing is kept between calls.
//
// Index
//   1. column gradients (left colour to right colour, one column at a time)
//   2. corner gradients (top-left colour to bottom-right colour)
//   3. soft rectangles (horizontal rows, white fading into the colour)
//   4. discs and colour marks
//
// Coordinates are the context's logical units. Blends are the RGB blend
// IN_Between_longint_RGB: round(a + (b - a) * p / t) per channel, a for t = 0.
// A "rainbow" colour is Get_HLS_RGB(hue, 0.5, 1). Most routines set pixels
// one by one and are meant for small areas; the corner gradients of
// Rozo_diagonale_xy and the bitmap forms go through a fast bitmap and one blit.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HDC, HWND, HBITMAP, COLORREF, TRect, TPoint

// ---- 1. column gradients ---------------------------------------------------------
// For each column x from r.left to r.right inclusive, a 1-pixel vertical line
// from r.top to r.bottom (the platform's line: the bottom row is not drawn),
// in the blend at position x - left of length right - left.

void RozoRectColor(HDC dc, const TRect& r, COLORREF a, COLORREF b);
void dessin_a_vers_b(HDC dc, const TRect& r, COLORREF a, COLORREF b);
void dessin_rose(HDC dc, const TRect& r, COLORREF c);   // 0x6075F9 to c
void dessin_blanc(HDC dc, const TRect& r, COLORREF c);  // c to white
// Each channel of c times factor, rounded and clamped to 0..255, to white.
void dessin_bleu(HDC dc, const TRect& r, double factor, COLORREF c);
// RGB(0xF9, 0x75, 0x60) times factor (clamped) to white.
void dessin_pink(HDC dc, const TRect& r, double factor);
// RGB(0xCF, 0xE6, 0xFD) times factor (clamped) to white.
void dessin_cyan(HDC dc, const TRect& r, double factor);
// dessin_cyan over the window's client rectangle.
void set_window_cyan(HWND window, HDC dc, double factor);
void dessin_jaune(HDC dc, const TRect& r);                // 0x00FFFF to 0xFFFF00
void dessin_vert_foncer(HDC dc, const TRect& r);          // 0x008000 to black
void destin_gris(HDC dc, const TRect& r, COLORREF c);     // c to black
void destin_noir(HDC dc, const TRect& r);                 // 0xC0C0C0 to 0x606060

namespace wutil_detail {
// A vertical line two pixels wide from r.top to r.bottom (bottom row
// excluded) with its left column at x.
void colonne_double(HDC dc, std::int32_t x, const TRect& r, COLORREF colour);
}  // namespace wutil_detail

// For c = 0 to n, a 2-pixel-wide vertical line at x = left + c in the colour
// the colour-stop list gives at c * 1000 / n per mille, plain RGB blend
// (neither HLS nor squared). `transparency` only receives the stops'
// transparency. Nothing without a list. The list belongs to the object
// model above this layer, so any list with its `in_between_color`
// (position per mille, hls, squared, out transparency) is taken. With n <= 0
// a single line shows the first stop, where the position would be 0 / 0.
template <class Stops>
void Afficher_un_gradian_degrader_lineaire_horizontal(HDC dc, const TRect& r, std::int32_t n, Stops* stops,
                                                      std::int32_t& transparency) {
  if (stops == nullptr) return;
  if (n <= 0) {
    wutil_detail::colonne_double(dc, r.left, r, stops->in_between_color(0.0, false, false, transparency));
    return;
  }
  for (std::int32_t c = 0; c <= n; ++c) {
    const double position = static_cast<double>(c) * 1000.0 / static_cast<double>(n);
    wutil_detail::colonne_double(dc, r.left + c, r, stops->in_between_color(position, false, false, transparency));
  }
}

// ---- 2. corner gradients ---------------------------------------------------------------
// The colour of a pixel is the blend at its distance from the top-left
// corner over the length named below.

// Every pixel of r, right and bottom included; length = distance from
// (left, top) to (right, bottom).
void Rozo_rectangle_soft(HDC dc, const TRect& r, COLORREF a, COLORREF b);
void Rozo_diagonale_display(HDC dc, const TRect& r, COLORREF a, COLORREF b);
// Pixels (0, 0) to (width, height) inclusive.
void Rozo_diagonale_display(HDC dc, std::int32_t width, std::int32_t height, COLORREF a, COLORREF b);
// A width x height picture (length = diagonal of (width - 1, height - 1))
// drawn at (x, y) by one blit. `unused1`, `unused2` are handed on to the blit,
// which does not read them. Nothing for an empty size.
void Rozo_diagonale_xy(HDC dc, std::int32_t x, std::int32_t y, std::int32_t unused1, std::int32_t unused2,
                       std::int32_t width, std::int32_t height, COLORREF a, COLORREF b);
// Rozo_diagonale_xy at the rectangle's top-left corner with its size.
void Rozo_diagonale_rect(HDC dc, const TRect& r, COLORREF a, COLORREF b);
// A picture of the bitmap's size at (0, 0): length = diagonal of (w - 1, h - 1).
void Rozo_diagonale(HDC dc, HBITMAP bitmap, COLORREF a, COLORREF b);
// The same with length = diagonal of (w, h).
void Rozo_rectangle_soft(HDC dc, HBITMAP bitmap, COLORREF a, COLORREF b);

// ---- 3. soft rectangles ------------------------------------------------------------------
// Rows keep the colour's hue and saturation; each row is a line from x1 to
// x2 (the platform's line: x2 itself is not drawn).

// Rows y1 to (y1 + y2) / 2: lightness 1 - (y - y1) / (y2 - y1), white at the
// top edge, 0.5 at the middle; rows from the middle to y2: the colour itself.
void Soft_rectangle(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour);
// The mirror image: fading from the bottom edge up, the colour itself from
// the middle up to the top edge (kept inside the rectangle).
void soft_rectangle_inverse(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                            COLORREF colour);
void Soft_rectangle_rectangulaire(HDC dc, const TRect& r, COLORREF colour);
// Soft_rectangle, then at each x from x1 to x2 that is a multiple of
// (x2 - x1) div n, a 5-pixel tick down from y1 and one up from y2. No ticks
// when n is not between 1 and x2 - x1.
void Soft_rectangle_with_gradation(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   COLORREF fill, COLORREF tick, std::int32_t n);
// Six rounded rectangles (corner ellipse 6 x 6) inset by 0 to 5, no outline:
// c outside to white in the middle (the inverse: white outside to c).
void smooth_round_rectangle(HDC dc, const TRect& r, COLORREF c);
void smooth_round_rectangle_inverse(HDC dc, const TRect& r, COLORREF c);

// ---- 4. discs and colour marks -------------------------------------------------------------
// Angles are measured counter-clockwise as seen on the screen, in degrees.

// Pixels of the square of half-side r whose distance to the centre is below
// r, in the rainbow colour of their angle.
void Rozo_mini_raindow_circle(HDC dc, TPoint centre, std::int32_t r);
// The same with the rounded distance at most r.
void Soft_circle(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r);
// For each whole angle 0..359 and radius n = r down to 0, the pixel
// (round(n cos t + x), round(n sin t + y)) in the rainbow colour of the angle.
void Dessine_un_rond_arc_en_ciel(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r);
// The same polar pixels blended from `centre` (n = 0) to `bord` (n = r);
// nothing when r < 1.
void Dessine_un_rond_d_une_couleur_a_l_autre(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, COLORREF centre,
                                             COLORREF bord);
// Polar pixels at radii r down to 1 in the colour's hue, saturation 1,
// lightness max(n / r, plancher): white at the rim.
void Dessine_un_rond_lumineux(HDC dc, std::int32_t x, std::int32_t y, std::int32_t r, COLORREF colour,
                              double plancher);
// A new 14 x 14 screen-compatible bitmap (the caller owns it): white, with a
// glowing disc of the colour at (7, 7), radius 8, floor 0.75. The colour
// pictures of menu items.
HBITMAP Creer_un_bitmap(COLORREF colour);
// Pixels left..right-1 x top..bottom-1, each channel random in 0..254.
void Rozo_Random_Rect(HDC dc, const TRect& r);
// Columns left..right-1 in the rainbow colour of hue (x - left) * 360 / width,
// rows top..bottom-1.
void Rozo_Rainbow_Rect(HDC dc, const TRect& r);
// Every pixel of r, right and bottom included, whose three channels are all
// 236..255 becomes `colour`, or 0x606060 with the dark interface; with the
// dark interface, pixels whose channels all exceed 232 first become 0x606060.
void Change_in_pink_color(HDC dc, const TRect& r, COLORREF colour);
