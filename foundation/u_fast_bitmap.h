#pragma once
// Direct pixel access to platform bitmaps, without the canvas's per-pixel
// calls (unit `U_fast_bitmap`; its own canvas `Tdbbitmap` is in
// u_fast_bitmap_db.h).
//
// Index
//   1. TFastBitmap: an owned bitmap with a table of row addresses
//   2. TFastBitmap_base, TFastBitmap2: a value record bound to a 24-bit
//      bitmap by its first-row address and stride, with small drawings
//   3. TFastBitmap_8bits: the same for palette-index bitmaps
//   4. Applique_flou on a bitmap handle
//
// Colours passed and returned are Windows RGB values (0x00BBGGRR); a 24-bit
// pixel is three bytes blue, green, red. Coordinates are pixels from the
// top-left corner, y downward.
//
// A record that is not bound (`Scan0` null) draws nothing and every read
// answers its default. The operations named `..._in_limite` skip the
// clipping for loops that clip once; a write they are given outside the
// pixel memory is taken as the fault it would be and unbinds the record.

#include <cstdint>  // int32_t, uint8_t, uint16_t, intptr_t
#include <vector>   // row table

#include "platform/base/types.h"  // COLORREF, HBITMAP, HDC, HWND, TRect
#include "platform/vcl/forward.h"  // TBitmap, TPersistent

// ---- 1. TFastBitmap -------------------------------------------------------------------

class TFastBitmap {
 public:
  // `Create`: an empty owned bitmap, no row table. `window` owns the report
  // made when the bitmap is too large to convert.
  explicit TFastBitmap(HWND window);
  ~TFastBitmap();
  TFastBitmap(const TFastBitmap&) = delete;
  TFastBitmap& operator=(const TFastBitmap&) = delete;

  // Assigns the source to the owned bitmap; the row table is rebuilt at the
  // next pixel access.
  void Assign(TPersistent* source);
  // Converts the bitmap to 24 bits per pixel when it is not, then fills the
  // row table. False, after the message "Fichier trop volumineux.", when the
  // conversion runs out of resources.
  bool Lecture_de_la_scanline();
  void Liberation_de_la_scanline();

  // 0 outside the bitmap or when the row table cannot be built.
  COLORREF Get_pixel(std::int32_t x, std::int32_t y);
  void Set_pixel(std::int32_t x, std::int32_t y, COLORREF colour);
  std::int32_t Width() const;
  std::int32_t Height() const;
  // Set_pixel on every pixel, column by column.
  void For_a_rectangle_filling(COLORREF colour);

  TBitmap* abitmap = nullptr;  // owned
  HWND awindow = nullptr;      // owner of the error message box
  std::int32_t size = 0;       // bytes of the row table (4 x height), 0 without one
  std::vector<std::uint8_t*> scan;  // address of row y at index y; empty until first access
};

// ---- 2. TFastBitmap_base, TFastBitmap2 ------------------------------------------------

struct TFastBitmap_base {
  TBitmap* Bmp = nullptr;        // the bound bitmap (owned or not: see the binding operations)
  std::int32_t W = 0;            // width in pixels
  std::int32_t H = 0;            // height in pixels
  std::uint8_t* Scan0 = nullptr;  // row 0; null: not bound
  std::intptr_t MLS = 0;         // bytes from row y to row y + 1 (negative: bottom-up); 0 for one row
};

struct TFastBitmap2 : TFastBitmap_base {
  std::int32_t BPP = 3;              // bytes per pixel
  HBITMAP ancien_handle = nullptr;   // the handle the bitmap had before `Handle` replaced it

  // -- binding; each ends with Determine --
  // A new 24-bit bitmap of that size, freed by the record's user with Free.
  void Creer(std::int32_t width, std::int32_t height);
  // Binds an existing bitmap (not owned); it becomes 24 bits per pixel.
  void Copy(TBitmap* bitmap);
  // A new bitmap that takes over the given handle (freed with Free).
  void Handle(HBITMAP handle);
  // A new bitmap assigned from the given one (freed with Free).
  void Init(TBitmap* bitmap);
  // Recomputes W, H, Scan0, MLS from Bmp; unbound on any error or for a
  // bitmap without width or height (W and H then keep their old values).
  void Determine();
  // Deletes the bitmap's handle and the bitmap object; the record is unbound.
  void Free();

  // -- pixel access --
  // White (0xFFFFFF) outside or unbound.
  COLORREF GetPixel(std::int32_t x, std::int32_t y) const {
    if (!Dedans(x, y)) return 0xFFFFFF;
    return Lire(x, y);
  }
  // GetPixel at the rounded coordinates.
  COLORREF GetPixel_Real(double x, double y) const;
  // Not clipped: 0 unbound (and outside the bitmap).
  COLORREF GetPixel_in_limite(std::int32_t x, std::int32_t y) const {
    if (!Dedans(x, y)) return 0;
    return Lire(x, y);
  }
  // `offset` is x * 3 hoisted out of the caller's loop; address Scan0 + offset + y * MLS.
  COLORREF GetPixel_in_limite_variation_Y(std::int32_t offset, std::int32_t y) const;
  // `address` is the caller's column address in row 0; address + y * MLS.
  COLORREF GetPixel_in_limite_variation_Y_sans_tab(const std::uint8_t* address, std::int32_t y) const;

  void SetPixel(std::int32_t x, std::int32_t y, COLORREF colour) {
    if (!Dedans(x, y)) return;
    std::uint8_t* p = Scan0 + std::intptr_t(y) * MLS + std::intptr_t(x) * 3;
    p[0] = std::uint8_t(colour >> 16);
    p[1] = std::uint8_t(colour >> 8);
    p[2] = std::uint8_t(colour);
  }
  void SetPixel_simple(std::int32_t x, std::int32_t y, COLORREF colour);
  void SetPixel_in_limite(std::int32_t x, std::int32_t y, COLORREF colour);
  void Set_Pixel_in_limite_variation_Y(std::int32_t offset, std::int32_t y, COLORREF colour);
  void Set_Pixel_in_limite_variation_Y_sans_tab(std::uint8_t* address, std::int32_t y, COLORREF colour);
  // Writes the pixel at a precomputed address.
  void SetPixel_in_limite_msl(std::uint8_t* address, COLORREF colour);
  // Each channel round(old / 2 + colour / 2).
  void SetPixel_transparent(std::int32_t x, std::int32_t y, COLORREF colour);

  // The per-pixel accessors above are inline: fills and effects call them
  // for every pixel of pictures of many megapixels.
  bool Dedans(std::int64_t x, std::int64_t y) const { return Scan0 && x >= 0 && y >= 0 && x < W && y < H; }
  // The pixel at (x, y), which the caller has checked (memory is B, G, R).
  COLORREF Lire(std::int32_t x, std::int32_t y) const {
    const std::uint8_t* p = Scan0 + std::intptr_t(y) * MLS + std::intptr_t(x) * 3;
    return COLORREF(p[2]) | (COLORREF(p[1]) << 8) | (COLORREF(p[0]) << 16);
  }

  // -- drawing --
  void RectangleFilling(COLORREF colour);
  void ligne_horizontale(std::int32_t y, COLORREF colour);
  void ligne_vertical(std::int32_t x, COLORREF colour);
  // Inclusive runs; nothing when the end is before the start.
  void ligne_horizontale_fromage(std::int32_t x1, std::int32_t x2, std::int32_t y, COLORREF colour);
  void ligne_verticale_fromage(std::int32_t x, std::int32_t y1, std::int32_t y2, COLORREF colour);
  // The colour at (x1, y1) fading to white at (x2, y2); unclipped writes.
  void Rozo_rectangle_soft(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour);
  // Left-to-right gradient over Left..Right-1 x Top..Bottom-1; unclipped writes.
  void RozoRectColor(const TRect& r, COLORREF c1, COLORREF c2);
  // Filled disc; r * r is kept in 16 bits, so radii up to 255 are discs.
  void Cercle(std::uint16_t x, std::uint16_t y, std::uint16_t r, COLORREF colour, bool unused = false);
  // Pictograms of the nebula pictures, centred on (x, y); half_transparent
  // blends each pixel with SetPixel_transparent.
  void triangle(std::int32_t x, std::int32_t y, std::int32_t size, COLORREF colour, bool half_transparent);
  void Square(std::int32_t x, std::int32_t y, std::int32_t size, COLORREF colour, bool half_transparent);
  void Sablier(std::int32_t x, std::int32_t y, std::int32_t size, COLORREF colour, bool half_transparent);
  void Feuille(std::int32_t x, std::int32_t y, std::int32_t size, COLORREF colour, bool half_transparent, double divisor);
  // Copies the block (0..w, 0..h inclusive) of the device context to (x, y),
  // skipping pixels of colour `skip`. The block must lie inside the bitmap.
  void Set_Bitmap_except_color(HDC dc, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, COLORREF skip);
  // The bound bitmap copied to the device context at (0, 0).
  void Showbitmap(HDC dc);
  // In-place blur: (2 x centre + four neighbours) div 6, outside counting white.
  void Applique_flou();
};

// ---- 3. TFastBitmap_8bits --------------------------------------------------------------

struct TFastBitmap_8bits : TFastBitmap_base {
  // Binds the bitmap (not owned), which becomes 8 bits per pixel.
  void Copy(TBitmap* bitmap);
  // The palette index; 0 unbound or outside.
  std::uint8_t GetPixel(std::int32_t x, std::int32_t y) const;
  void SetPixel(std::int32_t x, std::int32_t y, std::uint8_t index);
};

// ---- 4. blur of a bitmap handle ------------------------------------------------------------

// Blurs the bitmap behind the handle once, in place; the handle stays the
// caller's and stays valid.
void Applique_flou(HBITMAP handle, std::uint16_t width, std::uint16_t height);
