#pragma once
// The small helpers every bitmap effect file uses: the channels of a
// COLORREF (red in the low byte), one built from three channels (each kept
// to its byte), and a new 24-bit picture.

#include <cstdint>
#include <memory>
#include <new>  // bad_alloc

#include "platform/base/types.h"      // COLORREF
#include "platform/gdi/gdi.h"         // create_bitmap_surface
#include "platform/vcl/exceptions.h"  // EOutOfResources
#include "platform/vcl/graphics.h"    // TBitmap

namespace pixels_rvb {

constexpr std::int32_t R(COLORREF c) { return std::int32_t(c & 0xFF); }
constexpr std::int32_t G(COLORREF c) { return std::int32_t((c >> 8) & 0xFF); }
constexpr std::int32_t B(COLORREF c) { return std::int32_t((c >> 16) & 0xFF); }
constexpr COLORREF rvb(std::int32_t r, std::int32_t g, std::int32_t b) {
  return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}

inline std::unique_ptr<TBitmap> nouveau_bitmap(std::int32_t w, std::int32_t h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  return b;
}

// The same picture black, made without writing a pixel: for a worker that
// writes every pixel itself. Its bands then take the first touch of the
// memory they write, instead of the calling thread clearing it all first.
// `b` made so: 24 bits, w x h, its old pixels dropped. EOutOfResources when
// the picture cannot be made.
inline void Dimensionner_a_remplir(TBitmap& b, std::int32_t w, std::int32_t h) {
  if (w <= 0 || h <= 0) {
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    return;
  }
  if (std::int64_t(w) * std::int64_t(h) * 4 > (std::int64_t(1) << 31)) throw EOutOfResources("Out of system resources");
  HBITMAP pixels = nullptr;
  try {
    pixels = platform::create_bitmap_surface(w, h, 24, true, 0);
  } catch (const std::bad_alloc&) {
    pixels = nullptr;
  }
  if (pixels == nullptr) throw EOutOfResources("Out of system resources");
  b.SetHandle(pixels);
}
inline std::unique_ptr<TBitmap> nouveau_bitmap_a_remplir(std::int32_t w, std::int32_t h) {
  auto b = std::make_unique<TBitmap>();
  Dimensionner_a_remplir(*b, w, h);
  return b;
}

}  // namespace pixels_rvb
