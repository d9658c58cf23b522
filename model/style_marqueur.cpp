/*
 * Holds a marker's settings as a list node and paints markers through GDI+. Painting is static and
 * reads no stored field, so a caller holding a marker passes its kind and colour itself. One size
 * and one pen width are derived from the scale, then the shape is built from them around the
 * marker's point.
 */
#include "model/style_marqueur.h"

#include <cmath>    // cos, sin
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"   // pas_round, pas_div
#include "platform/gdiplus/gdiplus.h"  // Graphics, Pen, SolidBrush

TStyle_marqueur::TStyle_marqueur(std::int32_t counter_, std::uint32_t colour, std::int32_t length,
                                 std::int32_t triangle_mode, std::int32_t kind)
    : counter(counter_),
      couleur_vecteur(colour),
      longeur_vecteur(length),
      Case_fermer_le_triangle(triangle_mode),
      switch_marqueur(kind) {}

node* TStyle_marqueur::Clone() {
  return new TStyle_marqueur(counter, couleur_vecteur, longeur_vecteur, Case_fermer_le_triangle, switch_marqueur);
}

void TStyle_marqueur::Rozo(Gdiplus::Graphics* graphics, Point2D at, std::int32_t kind, std::int32_t alpha,
                           std::int32_t pen_width, std::int32_t fill, double scale, double angle,
                           std::uint32_t colour) {
  if (!graphics) return;
  // 567 twips are 10 mm. A scale that rounds to 0 gives a zero divisor: the
  // integer division then answers 0 and the marker collapses to its point
  // instead of stopping the painting.
  const auto zoom = std::int32_t(pas_round(scale));
  // The fraction is dropped: a scale of 15 gives 567 div 15 = 37.
  const double t = pas_div(std::int32_t(567), zoom);
  // A width below the divisor gives 0, for which GDI+ still draws a line one pixel wide.
  const double width = pas_div(pen_width, zoom);

  const auto a = BYTE(alpha);
  const Gdiplus::Color c(a, GetRValue(colour), GetGValue(colour), GetBValue(colour));
  Gdiplus::Pen pen(c, Gdiplus::REAL(width));
  Gdiplus::SolidBrush brush(c);

  // The direction of an angle with y growing downward.
  auto toward = [&](double theta) {
    return Gdiplus::PointF(Gdiplus::REAL(at.x + t * std::cos(theta)), Gdiplus::REAL(at.y - t * std::sin(theta)));
  };
  const Gdiplus::PointF p(Gdiplus::REAL(at.x), Gdiplus::REAL(at.y));

  auto polygon = [&](double a1, double a2) {
    // The path leaves the marker's point and comes back to it. In kind 1 the two outer corners lie
    // half a turn apart, so the shape has no area and a fill would show nothing.
    const Gdiplus::PointF pts[4] = {p, toward(a1), toward(a2), p};
    if (fill != 0 && kind != 1)
      graphics->FillPolygon(&brush, pts, 4);
    else
      graphics->DrawPolygon(&pen, pts, 4);
  };
  const Gdiplus::RectF square(Gdiplus::REAL(at.x - t / 2), Gdiplus::REAL(at.y - t / 2), Gdiplus::REAL(t),
                              Gdiplus::REAL(t));

  switch (kind) {
    case 0: polygon(angle + std::numbers::pi / 3, angle + 2 * std::numbers::pi / 3); break;
    case 1: polygon(angle - std::numbers::pi / 4, angle + 3 * std::numbers::pi / 4); break;
    // At angle 0 the outer corners lie at 135 and -135 degrees, behind the point, so the tip leads
    // along the direction.
    case 2: polygon(angle - std::numbers::pi - std::numbers::pi / 4, angle - std::numbers::pi + std::numbers::pi / 4); break;
    case 3: polygon(angle - std::numbers::pi - std::numbers::pi / 6, angle - std::numbers::pi + std::numbers::pi / 6); break;
    // Squares and discs are centred on the point and ignore the angle.
    case 4:
      if (fill != 0)
        graphics->FillRectangle(&brush, square);
      else
        graphics->DrawRectangle(&pen, square);
      break;
    case 5:
      if (fill != 0)
        graphics->FillEllipse(&brush, square);
      else
        graphics->DrawEllipse(&pen, square);
      break;
    case 6: graphics->DrawLine(&pen, toward(angle + std::numbers::pi / 2), toward(angle - std::numbers::pi / 2)); break;
    default: break;
  }
}
