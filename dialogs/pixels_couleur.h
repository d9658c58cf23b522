#pragma once
// A block of pixels the colour windows compute one by one (fields of
// hues, discs, strips) and put on a device context in one call, instead
// of one GDI call per pixel.

#include <cstdint>     // int32_t
#include <functional>
#include <vector>

#include "platform/base/types.h"  // COLORREF, HDC

class Tbloc_de_pixels {
 public:
  Tbloc_de_pixels(std::int32_t largeur, std::int32_t hauteur);
  std::int32_t largeur() const { return largeur_; }
  std::int32_t hauteur() const { return hauteur_; }
  // Outside the block: nothing / CLR_INVALID-like 0xFFFFFFFF.
  void Set(std::int32_t x, std::int32_t y, COLORREF c);
  COLORREF Get(std::int32_t x, std::int32_t y) const;
  // Every pixel from fn(x, y).
  void Remplir(const std::function<COLORREF(std::int32_t, std::int32_t)>& fn);
  // Copies the block to dc at (x, y).
  void Dessiner(HDC dc, std::int32_t x, std::int32_t y) const;
  // Reads the block from dc at (x, y) (what is already painted there).
  void Lire(HDC dc, std::int32_t x, std::int32_t y);

 private:
  std::int32_t largeur_, hauteur_;
  std::vector<std::uint32_t> bgra_;  // top-down rows, 0x00RRGGBB
};
