// The mechanical profiles: bulge, arm, piston rod and bearing, vertical or
// horizontal. One pixel rule serves the GDI and own renderers; the outline
// is drawn with the caller's pen.

#include <algorithm>  // min, max
#include <cmath>      // sqrt, abs

#include "foundation/hls_rvb.h"           // tcolorref_to_hls, hls_to_tcolorref
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/tformedk_p.h"

using namespace tformedk_detail;


// Decides for one pixel whether it belongs to the profile and with which colour, by turning the
// shape upright, testing the point against the ends and the body, and deriving a lightness from
// its position. Affiche and Zorid_Rect hand this rule to a painter that walks the rectangle, so
// the two renderers agree on the shape. A false result leaves the pixel unpainted and `resultat`
// unset. Affiche_paint works apart from it, drawing outlines and hatching, but measures the ends
// with the same width and half-width, so a change to the geometry must be made in both.
bool tformedk_piece_mecanique::couleur_du_pixel(std::int64_t px, std::int64_t py, std::int64_t x1, std::int64_t y1,
                                                std::int64_t x2, std::int64_t y2, std::uint32_t colour,
                                                std::uint32_t& resultat) const {
  // The vertical frame: a across the axis, b along it.
  if (horizontal_) std::swap(px, py), std::swap(x1, y1), std::swap(x2, y2);
  const std::int64_t a = px, b = py, w = x2 - x1, H = y2 - y1, e = H / 2;
  if (w <= 0) return false;
  // A shape less than two units long has a half-length of 0; 1 replaces it so that the divisions
  // stay defined.
  const double ee = e == 0 ? 1.0 : double(e);
  double L = 0;
  const std::int64_t haut = b - y1, bas = y2 - b;
  auto rayon = [](std::int64_t u, std::int64_t v) {
    // The distance is rounded to a whole number before it is compared with the width, so the rim
    // is decided on integers.
    return std::int64_t(pas_round(std::sqrt(double(u) * double(u) + double(v) * double(v))));
  };
  switch (profil) {
    case Tprofil_mecanique::bombe: {
      const std::int64_t c = a - x1 - w / 2;
      // Each end is rounded by a circle of radius w, centred on the axis at w from the end. For w
      // = 100 and 10 below the top, the axis gives 90 and is inside, while the edge, 50 to the
      // side, gives 103 and is outside. The test against e keeps the two ends from overlapping on
      // a short shape.
      if (haut < w && haut < e) {
        if (!(w > rayon(c, w - haut))) return false;
        L = double(haut) / ee;
      } else if (bas < w && bas < e) {
        if (!(w > rayon(c, w - bas))) return false;
        L = double(bas) / ee;
      } else {
        const std::int64_t m = (y1 + y2) / 2;
        // Continues the ramp of the ends: the lightness is 0 at each tip and 1 at mid-length. With
        // e = 200, a point 150 from the top is 50 from the middle and gets 0.75, the same as 150 /
        // 200.
        L = b < m ? 1 - double(m - b) / ee : 1 - double(b - m) / ee;
      }
      break;
    }
    case Tprofil_mecanique::bras:
    case Tprofil_mecanique::piston: {
      const std::int64_t g = w / 2, m = std::abs(a - x1 - g);
      // On a shape too short for two full ends, the upper one stops at mid-length and the lower
      // one takes the rest.
      if ((haut < w && haut < e) || bas < w) {
        const std::int64_t v = rayon(m, w - (haut < w && haut < e ? haut : bas));
        if (!(v < w)) return false;
        L = double(v) / double(w);
      } else if (profil == Tprofil_mecanique::piston) {
        // Dark on the axis and 0.5 at the edges. Where an end meets the body its distance v is
        // equal to m, so the shading passes from one to the other without a step.
        L = double(m) / double(w);
      } else {
        // Measures from the opposite edge and removes half: for w = 100, a point 20 from the left
        // edge gives 80 / 100 - 0.5 = 0.3. The axis gets about 0, as for the piston.
        L = (a - x1 < g ? double(std::abs(x2 - a)) : double(std::abs(a - x1))) / double(w) - 0.5;
      }
      break;
    }
    case Tprofil_mecanique::palier: {
      const std::int64_t d = w / 2;
      if (haut < w || bas < w) {
        const bool dessus = haut < w;
        const double o = std::sqrt(double(a - x1 - d) * double(a - x1 - d) +
                                   double(dessus ? b - y1 - d : b - y2 + d) * double(dessus ? b - y1 - d : b - y2 + d));
        // The corners around the disc take the plain colour. With a width of 1 the radius is 0 and
        // every point leaves here, before the division by d.
        if (!(o < double(d))) {
          resultat = colour;
          return true;
        }
        // The two discs are shaded in opposite ways: the upper is lightest at its centre, the
        // lower at its rim.
        L = dessus ? 1 - o / double(d) : o / double(d);
      } else {
        // The part between the discs is painted with the complement of the fill: 0x0000FF gives
        // 0xFFFF00.
        resultat = colour ^ 0xFFFFFF;
        return true;
      }
      break;
    }
  }
  double Hh = 0, Ll = 0, S = 0;
  tcolorref_to_hls(colour, Hh, Ll, S);
  COLORREF c = 0;
  // Only the hue and saturation of the fill are kept; its own lightness is replaced by the one
  // found above.
  hls_to_tcolorref(Hh, L, S, c);
  resultat = c;
  return true;
}

// The fill is the caller's `colour` here, whereas Zorid_Rect takes it from the brush.
void tformedk_piece_mecanique::Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                          std::int32_t y2, std::uint32_t colour) {
  peindre_gdi(dc, clip, x1, y1, x2, y2, transparent, [&](std::int64_t px, std::int64_t py, std::uint32_t& c) {
    return couleur_du_pixel(px, py, x1, y1, x2, y2, colour, c);
  });
}

void tformedk_piece_mecanique::Zorid_Rect(Tdbbitmap* target, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                          std::int32_t y2, const TRect* clip) {
  if (target == nullptr) return;
  peindre_zorid(*target, clip, x1, y1, x2, y2, transparent, [&](std::int64_t px, std::int64_t py, std::uint32_t& c) {
    return couleur_du_pixel(px, py, x1, y1, x2, y2, brush1.lbColor, c);
  });
}

void tformedk_piece_mecanique::Affiche_paint(HDC dc, TRect*, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                             std::int32_t y2) {
  // The vertical frame: (a, b) is (x, y), or (y, x) for a horizontal shape.
  const bool hz = horizontal_;
  const std::int64_t a1 = hz ? y1 : x1, a2 = hz ? y2 : x2, b1 = hz ? x1 : y1, b2 = hz ? x2 : y2;
  auto trait = [&](std::int64_t pa, std::int64_t pb, std::int64_t qa, std::int64_t qb) {
    // The values are limited before the conversion, so a far-off end at a high zoom cannot wrap to
    // the other side.
    auto c = [](std::int64_t v) { return std::int32_t(std::clamp<std::int64_t>(v, -2147483647, 2147483647)); };
    if (hz) std::swap(pa, pb), std::swap(qa, qb);
    MoveToEx(dc, c(pa), c(pb), nullptr);
    LineTo(dc, c(qa), c(qb));
  };
  // Lines at first + 1, + 2, + 4, + 7, ... towards m, and from the other
  // edge likewise; `ligne` draws the line at a position.
  auto hachures = [](std::int64_t premier, std::int64_t dernier, const auto& ligne) {
    // The gap widens by one at each step, which suggests a round surface. Between 0 and 20 the
    // lines fall at 1, 2, 4 and 7, then at 19, 18, 16 and 13. The line is drawn before the test,
    // so each side has at least one.
    const std::int64_t m = (premier + dernier) / 2;
    std::int64_t p = premier + 1;
    for (std::int64_t pas = 1;; ++pas) {
      ligne(p);
      if (!(p + pas < m)) break;
      p += pas;
    }
    p = dernier - 1;
    for (std::int64_t pas = 1;; ++pas) {
      ligne(p);
      if (!(p - pas > m)) break;
      p -= pas;
    }
  };
  const std::int64_t w = a2 - a1, H = b2 - b1;
  auto pointilles_rouges = [&](const auto& dessin) {
    // The width must stay 1, since GDI draws this dashed style only with thin pens.
    HPEN rouge = CreatePen(PS_DASHDOTDOT, 1, 0x0000FF);
    HGDIOBJ ancien = SelectObject(dc, rouge);
    dessin();
    // The caller's pen goes back first: GDI does not delete a pen that is still selected, and the
    // caller's later lines need their own.
    SelectObject(dc, ancien);
    DeleteObject(rouge);
  };
  switch (profil) {
    case Tprofil_mecanique::bombe:
    case Tprofil_mecanique::bras: {
      // The vertical bulge and the horizontal arm hatch with rows (lines
      // across x); the others with columns.
      const bool rangees = (profil == Tprofil_mecanique::bombe) != hz;
      // These lines use the real x and y, not the upright frame. In both orientations the bulge is
      // hatched across its axis and the arm along it.
      if (rangees)
        hachures(y1, y2, [&](std::int64_t p) { MoveToEx(dc, x1, std::int32_t(p), nullptr), LineTo(dc, x2, std::int32_t(p)); });
      else
        hachures(x1, x2, [&](std::int64_t p) { MoveToEx(dc, std::int32_t(p), y1, nullptr), LineTo(dc, std::int32_t(p), y2); });
      break;
    }
    case Tprofil_mecanique::piston: {
      // A piston no longer than it is wide gets no lines at all.
      if (w >= H) break;
      const std::int64_t k = w / 2;
      trait(a1, b1 + w, a2, b1 + w);
      trait(a1, b2 - w, a2, b2 - w);
      for (std::int64_t p = a1 + 1, pas = 1;; p += pas, ++pas) {
        trait(p, b1 + w, p, b2 - w);
        if (!(p + pas < a1 + k)) break;
      }
      // Unlike the first loop, this one may land on the axis itself: for w = 22 the left side
      // stops at 7 and the right side draws 21, 20, 18, 15 and 11, so the axis line is not drawn
      // twice.
      for (std::int64_t p = a2 - 1, pas = 1;; p -= pas, ++pas) {
        trait(p, b1 + w, p, b2 - w);
        if (!(p - pas >= a1 + k)) break;
      }
      pointilles_rouges([&] {
        trait(a1 + k, b1, a1 + k, b1 + w);
        trait(a1 + k, b2, a1 + k, b2 - w);
        trait(a1, b1 + k, a2, b1 + k);
        trait(a1, b2 - k, a2, b2 - k);
      });
      break;
    }
    case Tprofil_mecanique::palier: {
      const std::int64_t d = w / 2;
      auto boite = [&](std::int64_t pa, std::int64_t pb, std::int64_t qa, std::int64_t qb, bool ellipse) {
        auto c = [](std::int64_t v) { return std::int32_t(std::clamp<std::int64_t>(v, -2147483647, 2147483647)); };
        if (hz) std::swap(pa, pb), std::swap(qa, qb);
        if (ellipse) Ellipse(dc, c(pa), c(pb), c(qa), c(qb));
        else Rectangle(dc, c(pa), c(pb), c(qa), c(qb));
      };
      // Two half-widths are used instead of w, so the discs match the pixel rule's radius when the
      // width is odd: 41 gives 40. GDI also fills these figures with the brush selected in dc, so
      // a solid one would cover the shading.
      boite(a1, b1, a1 + 2 * d, b1 + 2 * d, true);
      boite(a1, b2 - 2 * d, a1 + 2 * d, b2, true);
      boite(a1, b1 + w, a2, b2 - w, false);
      pointilles_rouges([&] {
        trait(a1, b2 - d, a2, b2 - d);
        trait(a1 + d, b2 - 2 * d, a1 + d, b2);
        trait(a1, b1 + d, a1 + 2 * d, b1 + d);
        trait(a1 + d, b1, a1 + d, b1 + 2 * d);
      });
      break;
    }
  }
}
