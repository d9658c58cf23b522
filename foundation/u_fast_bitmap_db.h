#pragma once
// `Tdbbitmap`, the canvas of the program's own renderer (unit
// `U_fast_bitmap`): the pixels of a platform bitmap copied into a 32-bit
// buffer, painted with pixels, blends, fills, discs, runs and lines, then
// written back and shown as they are, smoothed, or reduced to half size
// (the renderer draws at twice the size and reduces).
//
// Index
//   1. the smoothing switches
//   2. PTStyle and the style a thick line may take its ring colours from
//   3. Tdbbitmap: life cycle and output, pixels, fills and runs, lines
//
// Colours passed and returned are Windows RGB values (0x00BBGGRR); the
// buffer holds 0x00RRGGBB words, bottom-up rows without padding: pixel
// (x, y) is word x + (H - 1 - y) * W. Coordinates are bitmap pixels from the
// top-left corner, y downward. Rectangles named `clip` are the band being
// painted, with inclusive bounds.
//
// Band workers paint one Tdbbitmap together, each through a band of it (the
// band constructor): a band shares the canvas's pixels and writes only its
// own rows, so that a row belongs to exactly one worker whatever a drawing
// routine does with its clip; nothing here takes a lock. The output
// operations run afterwards on the user-interface thread.

#include <algorithm>  // fill_n: whole runs
#include <concepts>  // std::convertible_to
#include <cstdint>   // int32_t, uint8_t, uint16_t, uint32_t
#include <memory>    // owned buffer

#include "platform/base/large_blocks.h"  // LargeArray: the canvas in large pages
#include "platform/base/types.h"   // COLORREF, HDC, TRect, LongBool
#include "platform/gdi/gdi.h"      // BITMAPINFO
#include "platform/vcl/forward.h"  // TBitmap

namespace platform {
struct Surface;
}

// ---- 1. the smoothing switches -----------------------------------------------------------
// Off at start; the drawing window's commands toggle them and the native
// reader restores them from a drawing.
extern LongBool Anti_alisasing_flou_soften;     // smoothing pass before the output
extern LongBool Anti_alisasing_flou_Blur_more;  // the smoothing uses eight neighbours
extern LongBool Anti_alisasing_double;          // every Setpixel also writes the pixel below right

// ---- 2. pens of the thick lines -------------------------------------------------------------
enum PTStyle : std::int32_t { PTS_Square = 0, PTS_round = 1, PTS_Triangle = 2 };

// What a thick integer line reads of a shape's style record: its laser
// border stops (`cocarde_liste`, null when it has none) and the stroke
// gradient's blend switches. The style record belongs to the object model,
// above this layer, so the line takes any record of that shape.
template <class Style>
concept Tstyle_cocarde = requires(const Style& s, double position, std::int32_t& transparency) {
  { s.cocarde_liste == nullptr } -> std::convertible_to<bool>;
  {
    s.cocarde_liste->in_between_color(position, s.rec_gradian.gradian_tls != 0, s.rec_gradian.gradian_exp != 0,
                                      transparency)
  } -> std::convertible_to<COLORREF>;
};

// ---- 3. Tdbbitmap -------------------------------------------------------------------------

class Tdbbitmap {
 public:
  // -- life cycle and output --
  // `Create`: keeps the bitmap (borrowed: its owner must not resize it
  // while this canvas exists) and reads its pixels with Initialise.
  explicit Tdbbitmap(TBitmap* bitmap);
  // A canvas of w x h whose pixels are not set: the caller fills every row
  // (fill_rows, in bands) before anything reads them. `bitmap` (null for a
  // canvas never written back) takes the canvas's size and 24 bits at its
  // first write-back, so a canvas only ever shown reduced never pays for
  // the bitmap's memory.
  Tdbbitmap(TBitmap* bitmap, std::int32_t w, std::int32_t h);
  // A band of `toile` for one worker: the same pixels (borrowed, not
  // owned), read anywhere, written only in rows first..end - 1 (held to
  // the canvas). The band has no bitmap and no output of its own.
  Tdbbitmap(Tdbbitmap& toile, std::int32_t first, std::int32_t end);
  ~Tdbbitmap();
  Tdbbitmap(const Tdbbitmap&) = delete;
  Tdbbitmap& operator=(const Tdbbitmap&) = delete;

  // Sizes and allocates the buffer and reads the bitmap's pixels into it.
  void Initialise();
  // Every pixel of the buffer `fond`: a canvas kept for the next paint
  // starts over as a fresh one made with that colour.
  void fill_all(COLORREF fond);
  // Rows top..bottom - 1 (top-down, held to the canvas) of the buffer
  // `fond`: what one band of fill_all clears.
  void fill_rows(COLORREF fond, std::int32_t top, std::int32_t bottom);
  // Writes the buffer back into the bitmap; with a device context, copies
  // the bitmap to it at (0, 0), r.right wide and r.bottom high.
  void Map_bitmap(HDC dc, const TRect& r);
  // The smoothing pass over 0..r.right-1 x 0..r.bottom-1 when
  // Anti_alisasing_flou_soften is on, then Map_bitmap.
  void Applique_bitmap(HDC dc, const TRect& r);
  // Writes the buffer back and copies a half-size reduction (2 x 2 means)
  // to the device context, r.right div 2 wide, r.bottom div 2 high.
  // Nothing at all without a device context.
  void Quadruple(HDC dc, const TRect& r);
  // The reduction of Quadruple without the write-back (the bitmap keeps
  // what it had), its rows shared among `bandes` workers in slices
  // (run_row_slices): for a canvas whose bitmap nobody reads after the
  // paint. Where the copy would put every pixel as it is into a 32-bit
  // surface (whole_copy_target), the workers write the reduced rows there
  // instead: the copy of a whole half-size frame was the last pass that ran
  // on the calling thread alone.
  void Quadruple_en_bandes(HDC dc, const TRect& r, std::int32_t bandes);

  // -- pixels --
  // 0xFFFFFFFF outside the bitmap.
  COLORREF Getpixel(std::int32_t x, std::int32_t y) const {
    if (!contains(x, y)) return 0xFFFFFFFF;
    return swap(pointer_bitmap[index(x, y)]);
  }
  // For callers that clipped already; 0xFFFFFFFF outside all the same.
  COLORREF Getpixel_in_limite(std::int32_t x, std::int32_t y) const { return Getpixel(x, y); }
  // Nothing outside; with Anti_alisasing_double, also (x + 1, y + 1) when inside.
  // A band writes the doubled pixel when its row is the band's, the pixel
  // itself when its own row is.
  void Setpixel(std::int32_t x, std::int32_t y, COLORREF colour) {
    if (!contains(x, y)) return;
    const std::uint32_t v = swap(colour);
    if (own_row(y)) pointer_bitmap[index(x, y)] = v;
    if (Anti_alisasing_double && x + 1 < W && y + 1 < H && own_row(y + 1)) pointer_bitmap[index(x + 1, y + 1)] = v;
  }
  // No doubling; a pixel outside is dropped.
  void Setpixel_in_limite(std::int32_t x, std::int32_t y, COLORREF colour) {
    if (contains(x, y) && own_row(y)) pointer_bitmap[index(x, y)] = swap(colour);
  }
  // alpha is the weight of the pixel already there: 0 paints the colour, 1
  // keeps the old pixel. Each channel rounded and kept in 0..255.
  void Setpixel_transparent(std::int32_t x, std::int32_t y, COLORREF colour, double alpha);
  // (x, y) and its four diagonal neighbours.
  void Cross_pixel(std::int32_t x, std::int32_t y, COLORREF colour);
  // The 3 x 3 block centred on (x, y).
  void SetPixel_Cinq(std::int32_t x, std::int32_t y, COLORREF colour);
  // Paints the white region around (x, y) with flood_color, depth first
  // (left, right, up, down). Nothing on a pixel that is not white, or when
  // flood_color itself is white.
  void Flood_Fill(std::int32_t x, std::int32_t y);

  // -- fills, outlines and runs --
  // Columns x1..x2 of row y in one write, clipped to the bitmap once; no
  // doubling. The renderers' span fills end here.
  void Fill_run(std::int64_t x1, std::int64_t x2, std::int64_t y, COLORREF colour) {
    if (y < rows_first || y >= rows_end) return;
    const std::int64_t a = x1 < 0 ? 0 : x1, e = x2 >= W ? W - 1 : x2;
    if (a > e) return;
    const std::uint32_t v = swap(colour);
    std::fill_n(&pointer_bitmap[index(std::int32_t(a), std::int32_t(y))], std::size_t(e - a + 1), v);
  }
  // The top-left w x h block, straight into the buffer.
  void FillRectangle_Initial(std::uint16_t w, std::uint16_t h, COLORREF colour);
  // x1..x2 x y1..y2 through Setpixel.
  void FillRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour);
  // Rows max(clip.top, 0, y1)..min(clip.bottom, y2, H - 1) (of a band, its
  // own rows among them; so for every fill below), columns
  // max(0, x1)..min(clip.right, x2, W - 1).
  void FillRect_limite(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                       const TRect& clip);
  void Fillrect_real(double x1, double y1, double x2, double y2, COLORREF colour, const TRect& clip);
  // The rows and columns of FillRect_limite (clip.right not applied), each
  // corner square of side r kept within r of its arc centre.
  void RoundRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t r, COLORREF colour,
                 const TRect& clip);
  void RoundRect_single(float x1, float y1, float x2, float y2, float r, COLORREF colour, const TRect& clip);
  void Drawrect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour);
  void Drawrect_transparent(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                            double alpha);
  void Drawrect_round(double x1, double y1, double x2, double y2, COLORREF colour);
  // Filled disc; shaded: the colour's hue at full saturation, mid lightness
  // at the centre to white at the rim. Rows outside clip.top..clip.bottom
  // are left to the band that owns them.
  void FillCircle(std::int32_t x, std::int32_t y, std::int32_t r, COLORREF colour, bool shaded, const TRect& clip);
  // Nothing when r is 0; else FillCircle on the rounded values.
  void FillCircle_single(float x, float y, float r, COLORREF colour, bool shaded, const TRect& clip);
  // The colour's pure hue at the centre fading to white toward the corners.
  void FillRectSoft(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                    const TRect& clip);
  void Zorid_line_hori(std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF colour);
  void Zorid_line_verti(std::int32_t x, std::int32_t y1, std::int32_t y2, COLORREF colour);
  // alpha is the weight of the new colour, 255 opaque.
  void Zorid_line_hori_transparente(std::int32_t x1, std::int32_t y, std::int32_t x2, COLORREF colour,
                                    std::uint8_t alpha);
  // A cross of half-length 4 s with a four-pointed star over it.
  void Zorid_tracer_origine(float x, float y, float s, COLORREF colour, bool unused = false);

  // -- lines (u_fast_bitmap_db_lines.cpp) --
  // Integer end points, fixed-point slope (factor 1000), start clipped.
  void Zorid_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour);
  // Real end points; the walk puts its first pixel one step along.
  void Zorid_line_single(double x1, double y1, double x2, double y2, COLORREF colour);
  // The same pixels, the walked range clipped to the bitmap first.
  void Zorid_line(double x1, double y1, double x2, double y2, COLORREF colour);
  // The same pixels, only those in the rows clip.top..clip.bottom: what one
  // band worker of a banded paint owns.
  void Zorid_line(double x1, double y1, double x2, double y2, COLORREF colour, const TRect& clip);
  // Each pixel the mean of the colour and the old pixel.
  void Zorid_line_double(double x1, double y1, double x2, double y2, COLORREF colour);
  // Three pixels wide: both neighbours across the walk at half strength.
  void Zorid_line_alias(double x1, double y1, double x2, double y2, COLORREF colour);
  // c1 at the end with the smaller coordinate along the walk, c2 at the
  // other. dashed: six pixels drawn, four left out; thick: the side
  // neighbours and the block of half-side w div 2 too.
  void Zorid_line_in_between(double x1, double y1, double x2, double y2, COLORREF c1, COLORREF c2, bool dashed,
                             bool thick, std::int32_t w);
  // Runs blend c1 to c2 (or the rainbow when c1 = c2), widened by e;
  // oblique lines are always the rainbow, one pixel wide.
  void Zorid_line_progressive(double x1, double y1, double x2, double y2, COLORREF c1, COLORREF c2,
                              std::int32_t e);
  // Grid lines: axis-parallel only, with hue cycling, cosine wave and halo.
  void Zorid_line_limite(double x1, double y1, double x2, double y2, COLORREF colour, double period_x,
                         double period_y, bool wave, bool rainbow, bool halo, double frequency, double amplitude,
                         double lightness, double saturation);
  // Thick integer line: each pixel stamped with the pen. A round pen takes
  // its rings from the style's laser stops when it has them.
  template <Tstyle_cocarde Style>
  void Zorid_line_epaisseur_int(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                                std::int32_t e, PTStyle pen, const Style& style, const TRect& clip) {
    if (style.cocarde_liste == nullptr) {
      thick_int_line(x1, y1, x2, y2, colour, e, pen, nullptr, nullptr, clip);
      return;
    }
    thick_int_line(
        x1, y1, x2, y2, colour, e, pen,
        [](const void* context, double position) -> COLORREF {
          const Style& s = *static_cast<const Style*>(context);
          std::int32_t transparency = 0;  // the stamp is opaque: the stops' transparency is not used
          return s.cocarde_liste->in_between_color(position, s.rec_gradian.gradian_tls != 0,
                                                   s.rec_gradian.gradian_exp != 0, transparency);
        },
        &style, clip);
  }
  // Thick real line, stamped with a round or square pen of half-side e.
  void Zorid_line_epaisseur(double x1, double y1, double x2, double y2, COLORREF colour, std::int32_t e,
                            std::int32_t unused, PTStyle pen, const TRect& clip);

  // -- fields --
  std::int32_t W = 0;              // width, fixed at creation
  std::int32_t H = 0;              // height, fixed at creation
  TBitmap* abitmap = nullptr;      // borrowed
  BITMAPINFO bitmap_struct{};      // 32 bits per pixel, bottom-up, BI_RGB
  std::int32_t taille_bitmap = 0;  // buffer bytes, W * H * 4
  platform::LargeArray<std::uint32_t> pointer_bitmap{nullptr, {}};  // the pixels, 0x00RRGGBB
  COLORREF flood_color = 0;        // colour of Flood_Fill, never white
  bool bitmap_a_dimensionner = false;  // the bitmap gets the canvas's size at the next write-back
  // The rows this canvas writes, rows_first..rows_end - 1: all of them, or
  // a band's.
  std::int32_t rows_first = 0, rows_end = 0;

 private:
  // Quadruple's half-size bitmap, kept for the next reduction of the same
  // size (a canvas kept from paint to paint reduces at every paint). It is
  // 32 bits deep, as the screen's memory is, so that its copy there moves
  // whole rows instead of converting pixel by pixel.
  std::unique_ptr<TBitmap, void (*)(TBitmap*)> moitie{nullptr, nullptr};

 public:

 private:
  // The colour of a round stamp's ring at a position 0..1000 (centre to
  // corner), or null for the line's own colour.
  using Ring_colour = COLORREF (*)(const void* context, double position);
  void smoothing_pass(const TRect& r);
  // Sizes the buffer and its description from the bitmap, its pixels not
  // set (zeroed when `zero`); false when there is nothing to paint on.
  bool allouer(bool zero);
  bool allouer(std::int32_t w, std::int32_t h, bool zero);
  // Writes the buffer into the bitmap: the pixels SetDIBits writes, straight
  // into a 24- or 32-bit bitmap's memory row by row rather than pixel by
  // pixel through the generic conversion. Nothing without a bitmap.
  void ecrire_dans_le_bitmap();
  // The half-size bitmap of the reduction, made or kept; null without memory.
  platform::Surface* surface_moitie();
  // Rows j0..j1 - 1 of the reduction into `half`, its pixel (0, 0) at `o`.
  void reduire(platform::Surface& half, POINT o, std::int32_t j0, std::int32_t j1) const;
  void thick_int_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                      std::int32_t e, PTStyle pen, Ring_colour ring, const void* context, const TRect& clip);

  bool contains(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < W && y < H; }
  bool own_row(std::int64_t y) const { return y >= rows_first && y < rows_end; }
  // Set for a band: its pixels are the canvas's and are not freed with it.
  bool band_ = false;
  std::size_t index(std::int32_t x, std::int32_t y) const {
    return std::size_t(x) + std::size_t(H - 1 - y) * std::size_t(W);
  }
  // 0x00BBGGRR <-> 0x00RRGGBB; the high byte is dropped.
  static std::uint32_t swap(std::uint32_t c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
};
