#pragma once
// The small helpers every bitmap effect file uses: the channels of a
// COLORREF (red in the low byte), one built from three channels (each kept
// to its byte), and a new 24-bit picture.

#include <cstdint>
#include <memory>

#include "platform/base/types.h"    // COLORREF
#include "platform/vcl/graphics.h"  // TBitmap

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

}  // namespace pixels_rvb
