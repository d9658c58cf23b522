#pragma once
// What the hover aids' sources share: the drawing window's context in
// twips with a hollow brush, pens in exclusive-or, and the direction of an
// angle on screen.

#include <cmath>
#include <cstdint>

#include "platform/base/types.h"  // HDC, HWND, HPEN, TPoint
#include "model/twmsg.h"

namespace aides_survol {

// The receiver's context mapped in twips (its origin and zoom), hollow
// brush, transparent background; released with its pen and brush.
class Tcontexte {
 public:
  explicit Tcontexte(const twmsg& ev);
  ~Tcontexte();
  Tcontexte(const Tcontexte&) = delete;
  Tcontexte& operator=(const Tcontexte&) = delete;

  HDC dc() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }
  // A solid one-pixel pen of colour c (replacing the previous one) and the
  // raster operation.
  void stylo(COLORREF c, int rop2);
  // The client rectangle in twips.
  TRect client_en_twips() const;
  // One device pixel in twips (at least 1).
  std::int32_t pixel_en_twips() const;

 private:
  HWND fenetre_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ ancien_stylo_ = nullptr;
  HGDIOBJ ancienne_brosse_ = nullptr;
  HPEN stylo_ = nullptr;
};

// dir(a) = (cos a, -sin a), a in degrees: counter-clockwise on screen.
struct Tdir {
  double x, y;
};
inline Tdir dir(double degres) {
  const double a = degres * M_PI / 180.0;
  return {std::cos(a), -std::sin(a)};
}
// p + k dir, rounded to the nearest integer (halves to even).
inline TPoint avance(TPoint p, Tdir d, double k) {
  return TPoint{std::int32_t(std::nearbyint(p.x + k * d.x)), std::int32_t(std::nearbyint(p.y + k * d.y))};
}

}  // namespace aides_survol
