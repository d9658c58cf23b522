/*
 * Holds a rectangle of pixels in memory, in the layout of a 32-bit device-independent bitmap, and
 * converts COLORREF values as they go in and out. Set, Get, Remplir and Lire work on the same
 * row-by-row array, which Dessiner hands to GDI in one call.
 */
#include "dialogs/pixels_couleur.h"

#include <algorithm>  // max

#include "platform/gdi/gdi.h"

namespace {
// Swaps the red and blue bytes and drops the top one: pure red, COLORREF 0x0000FF, becomes
// 0xFF0000.
std::uint32_t bgra_de(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
COLORREF colorref_de(std::uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }

BITMAPINFO info_de(std::int32_t w, std::int32_t h) {
  BITMAPINFO bi{};
  bi.bmiHeader.biWidth = w;
  // A negative height declares top-down rows, so row 0 of bgra_ lands at the top.
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biBitCount = 32;
  return bi;
}
}  // namespace

Tbloc_de_pixels::Tbloc_de_pixels(std::int32_t largeur, std::int32_t hauteur)
    : largeur_(std::max(0, largeur)), hauteur_(std::max(0, hauteur)),
      bgra_(std::size_t(largeur_) * std::size_t(hauteur_), 0xFFFFFF) {}

void Tbloc_de_pixels::Set(std::int32_t x, std::int32_t y, COLORREF c) {
  if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return;
  bgra_[std::size_t(y) * largeur_ + x] = bgra_de(c);
}

COLORREF Tbloc_de_pixels::Get(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return 0xFFFFFFFF;
  return colorref_de(bgra_[std::size_t(y) * largeur_ + x]);
}

void Tbloc_de_pixels::Remplir(const std::function<COLORREF(std::int32_t, std::int32_t)>& fn) {
  for (std::int32_t y = 0; y < hauteur_; ++y)
    for (std::int32_t x = 0; x < largeur_; ++x) bgra_[std::size_t(y) * largeur_ + x] = bgra_de(fn(x, y));
}

void Tbloc_de_pixels::Dessiner(HDC dc, std::int32_t x, std::int32_t y) const {
  if (largeur_ == 0 || hauteur_ == 0) return;
  const BITMAPINFO bi = info_de(largeur_, hauteur_);
  SetDIBitsToDevice(dc, x, y, DWORD(largeur_), DWORD(hauteur_), 0, 0, 0, UINT(hauteur_), bgra_.data(), &bi,
                    DIB_RGB_COLORS);
}

void Tbloc_de_pixels::Lire(HDC dc, std::int32_t x, std::int32_t y) {
  for (std::int32_t j = 0; j < hauteur_; ++j)
    for (std::int32_t i = 0; i < largeur_; ++i) {
      const COLORREF c = GetPixel(dc, x + i, y + j);
      // GetPixel gives CLR_INVALID outside the clipping region; such pixels become white, the
      // colour a new block starts with.
      bgra_[std::size_t(j) * largeur_ + i] = bgra_de(c == CLR_INVALID ? 0xFFFFFF : c);
    }
}
