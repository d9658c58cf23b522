// A dot-screen row on screen: GDI, GDI+, the own renderer and the quick
// GDI pass of drag feedback. The GDI+ glyphs are the reference; GDI draws
// the same figures in integers, never smaller than two device pixels.

#include <algorithm>  // min, max
#include <cmath>      // cos, sin
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/pascal_math.h"     // pas_round
#include "foundation/u_fast_bitmap_db.h" // Tdbbitmap, PTStyle
#include "model/gdi_cache.h"            // cache_des_brosses, cache_des_pinceaux
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "model/trame.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace {



// Paints one row of halftone dots in four separate ways: paint uses GDI, rozo GDI+, Zorid fills
// scan lines of a bitmap, and rapide_paint is a reduced GDI pass. Each walks dot_array and picks a
// figure by kind. In paint and rozo several figures grow with 1 - clarte_de(colour), so darker
// dots cover more ground. The GDI paths hold brushes and pens in guards that restore the device
// context at the end of their scope. Zorid also needs the previous row, because it fills the bands
// between two rows. Colours carry red in the low byte.
BYTE rouge(std::uint32_t c) { return BYTE(c & 0xFF); }
BYTE vert(std::uint32_t c) { return BYTE((c >> 8) & 0xFF); }
BYTE bleu(std::uint32_t c) { return BYTE((c >> 16) & 0xFF); }

// The point at angle a (y upward) and distance d from (x, y).
Gdiplus::PointF autour(double x, double y, double a, double d) {
  // The sine is subtracted because y grows downward here: a = pi/2 and d = 10 from (0, 0) give (0,
  // -10).
  return Gdiplus::PointF(float(x + d * std::cos(a)), float(y - d * std::sin(a)));
}
// The offset is rounded, not the sum, so a figure keeps the same shape wherever its dot lies. At
// 45 degrees and d = 100 the point is (x + 71, y - 71).
POINT autour_entier(std::int32_t x, std::int32_t y, double a, double d) {
  return POINT{x + rnd(d * std::cos(a)), y - rnd(d * std::sin(a))};
}

// The nine points of a star around (x, y): distance `pair` at even
// multiples of 45 degrees, `impair` at odd ones.
template <typename P, typename F>
std::vector<P> etoile(F point, double pair, double impair) {
  std::vector<P> v;
  // k = 8 is a full turn and even, so the last point falls back on the first and the outline is
  // closed. With pair 10 and impair 5 the tips lie on the axes and the notches on the diagonals.
  for (int k = 0; k <= 8; ++k) v.push_back(point(k * std::numbers::pi / 4, k % 2 == 0 ? pair : impair));
  return v;
}

// Scope guard for a fill brush. The brush comes from the shared cache, so the guard only selects
// it and never deletes it. It must end before the device context does.
struct Brosse_gdi {
  Brosse_gdi(HDC dc, std::uint32_t colour) : dc_(dc) {
    brosse_ = cache_des_brosses()->get_brosse(colour);
    ancienne_ = SelectObject(dc, brosse_);
  }
  // Putting the old brush back also leaves the cached one unselected, so the next dot starts from
  // the caller's state.
  ~Brosse_gdi() { SelectObject(dc_, ancienne_); }
  HDC dc_;
  HBRUSH brosse_;
  HGDIOBJ ancienne_;
};

// The same guard for a solid pen. Guards on one device context must end in reverse order of
// creation, which nested scopes give by themselves.
struct Pinceau_gdi {
  Pinceau_gdi(HDC dc, std::uint32_t colour, std::int32_t width) : dc_(dc) {
    ancien_ = SelectObject(dc, cache_des_pinceaux()->get_pinceau(colour, width, PS_SOLID));
  }
  ~Pinceau_gdi() { SelectObject(dc_, ancien_); }
  HDC dc_;
  HGDIOBJ ancien_;
};

// The square (or circle) box centred on (x, y) with half side e, widened by
// two device pixels to the right and bottom.
RECT boite_gdi(HDC dc, std::int32_t x, std::int32_t y, std::int32_t e) {
  // The margin is added in device pixels between the two conversions, so it stays two pixels at
  // any mapping. With e = 0 both corners coincide and the margin alone keeps the dot visible.
  POINT p[2] = {{x - e, y - e}, {x + e, y + e}};
  LPtoDP(dc, p, 2);
  p[1].x += 2;
  p[1].y += 2;
  DPtoLP(dc, p, 2);
  return RECT{p[0].x, p[0].y, p[1].x, p[1].y};
}

}  // namespace

// ---- GDI

void tarray_trame::paint(HDC dc, T_Kind_Of_Trame kind) {
  // No clip is applied here. The guard below sets only the fill; outlines use whatever pen the
  // caller has selected.
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    const std::int32_t x = d.pos.x, y = d.pos.y, r = d.rayon;
    const double l = clarte_de(d.color);
    Brosse_gdi brosse(dc, d.color);
    switch (kind) {
      case KOT_carre:
      case KOT_cercle: {
        // Half side of the box. With lightness 0.5 and r = 100 the full side is 0.5 * 200 * 1.1 =
        // 110, so e = 55. A white dot gives 0 and relies on the margin of boite_gdi.
        const std::int32_t e = rnd((1 - l) * 2 * r * 1.1) / 2;
        const RECT b = boite_gdi(dc, x, y, e);
        if (kind == KOT_carre)
          Rectangle(dc, b.left, b.top, b.right, b.bottom);
        else
          Ellipse(dc, b.left, b.top, b.right, b.bottom);
        break;
      }
      case KOT_losange: {
        // The dot is the top left corner of the box around this figure, not its centre: the figure
        // spans x to x + 2r and y to y + 2r. Its size does not follow the lightness.
        const POINT p[5] = {{x + r, y}, {x + 2 * r, y + r}, {x + r, y + 2 * r}, {x, y + r}, {x + r, y}};
        Polygon(dc, p, 5);
        break;
      }
      case KOT_Etoile:
      case KOT_Etoile_variant: {
        // The plain star has the fixed reach r; the variant follows the tone. Lightness 0.5 and r
        // = 100 give 0.5 * 800 * 1.1 = 440, with notches at 220.
        const std::int32_t grand = kind == KOT_Etoile ? r : rnd((1 - l) * 8 * r * 1.1);
        auto p = etoile<POINT>([&](double a, double dist) { return autour_entier(x, y, a, dist); }, grand, grand / 2);
        Polygon(dc, p.data(), std::int32_t(p.size()));
        break;
      }
      case KOT_Fondus: {
        // Upper half of a star: tips right, up and left, notches at half the radius, and a flat
        // base through the dot. r / 2 is an integer division, so r = 5 puts the notches at 2.
        const POINT p[6] = {{x + r, y},
                            autour_entier(x, y, std::numbers::pi / 4, r / 2),
                            {x, y - r},
                            autour_entier(x, y, 3 * std::numbers::pi / 4, r / 2),
                            {x - r, y},
                            {x + r, y}};
        Polygon(dc, p, 6);
        break;
      }
      case KOT_Relier_hori: {
        // The band runs to the next dot, so the last dot of the row draws none. Without this test
        // the next line would read past the row.
        if (i + 1 >= nombre) break;
        const TPoint s = dot_array[i + 1].pos;
        const POINT p[5] = {{x, y}, {s.x, s.y}, {s.x, s.y + 2 * r}, {x, y + 2 * r}, {x, y}};
        Polygon(dc, p, 5);
        break;
      }
      case KOT_relier_ligne_vertical: {
        Pinceau_gdi pinceau(dc, d.color, rnd((1 - l) * r * 2));
        MoveToEx(dc, x + r / 2, y, nullptr);
        LineTo(dc, x + r / 2, y + 2 * r);
        break;
      }
      // These kinds draw nothing in this pass.
      case KOT_relier_total:
      case KOT_rectangle:
        break;
    }
  }
}

// ---- GDI+

void tarray_trame::rozo(Gdiplus::Graphics* g, const TRect* clip, T_Kind_Of_Trame kind, float z, std::uint8_t alpha,
                        std::int32_t pen_style, bool filaire) {
  // z divides every coordinate below, so zero must be turned away here. A larger z makes a smaller
  // picture.
  if (!g || z == 0) return;
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    // The clip is in the dots' own units, before the division by z, and its edges count as inside.
    // Only the dot position is tested, not the extent of its figure. A null clip draws the whole
    // row.
    if (clip && (d.pos.x < clip->left || d.pos.x > clip->right || d.pos.y < clip->top || d.pos.y > clip->bottom))
      continue;
    const double x = double(d.pos.x) / z, y = double(d.pos.y) / z, r = double(d.rayon) / z;
    const double l = clarte_de(d.color);
    const Gdiplus::Color couleur(alpha, rouge(d.color), vert(d.color), bleu(d.color));
    Gdiplus::SolidBrush brosse(couleur);
    Gdiplus::Pen pen(couleur, 1.0f);
    // Both GDI+ calls close the outline themselves, so the repeated end point in the lists below
    // is harmless. filaire selects the one-unit pen instead of the fill.
    auto polygone = [&](const std::vector<Gdiplus::PointF>& p) {
      if (filaire)
        g->DrawPolygon(&pen, p.data(), INT(p.size()));
      else
        g->FillPolygon(&brosse, p.data(), INT(p.size()));
    };
    switch (kind) {
      case KOT_carre:
      case KOT_cercle: {
        // Full side or diameter, rounded after the division by z. Lightness 0.5, radius 100 and z
        // = 10 give h = 11; a result under one half rounds to 0.
        const float h = float(rnd((1 - l) * 2 * d.rayon / z * 1.1));
        if (kind == KOT_carre) {
          const Gdiplus::RectF b(float(x) - h, float(y) - h, h, h);
          if (filaire)
            g->DrawRectangle(&pen, b);
          else
            g->FillRectangle(&brosse, b);
        } else {
          const Gdiplus::RectF b(float(x) - h / 2, float(y) - h / 2, h, h);
          if (filaire)
            g->DrawEllipse(&pen, b);
          else
            g->FillEllipse(&brosse, b);
        }
        break;
      }
      case KOT_losange:
        polygone({{float(x + r), float(y)},
                  {float(x + 2 * r), float(y + r)},
                  {float(x + r), float(y + 2 * r)},
                  {float(x), float(y + r)},
                  {float(x + r), float(y)}});
        break;
      case KOT_Etoile:
      case KOT_Etoile_variant: {
        // The variant is rounded before the division, as in paint, so the star scales evenly with
        // z: 440 at z = 10 becomes 44, with notches at 22.
        const double grand = kind == KOT_Etoile ? r : rnd((1 - l) * 8 * d.rayon * 1.1) / double(z);
        polygone(etoile<Gdiplus::PointF>([&](double a, double dist) { return autour(x, y, a, dist); }, grand,
                                         grand / 2));
        break;
      }
      case KOT_Fondus:
        polygone({{float(x + r), float(y)},
                  autour(x, y, std::numbers::pi / 4, r / 2),
                  {float(x), float(y - r)},
                  autour(x, y, 3 * std::numbers::pi / 4, r / 2),
                  {float(x - r), float(y)},
                  {float(x + r), float(y)}});
        break;
      case KOT_Relier_hori: {
        // The last dot has no neighbour to join.
        if (i + 1 >= nombre) break;
        const double sx = double(dot_array[i + 1].pos.x) / z, sy = double(dot_array[i + 1].pos.y) / z;
        polygone({{float(x), float(y)},
                  {float(sx), float(sy)},
                  {float(sx), float(sy + 2 * r)},
                  {float(x), float(y + 2 * r)},
                  {float(x), float(y)}});
        break;
      }
      case KOT_relier_ligne_vertical: {
        // The half radius is an integer division in dot units before scaling, which keeps the line
        // on the same axis as in paint.
        const float px = float(double(d.pos.x + d.rayon / 2) / z);
        if (filaire) {
          g->DrawLine(&pen, px, float(y), px, float(y + 2 * r));
          break;
        }
        // The width is left unrounded, so thin lines keep their tone at small scales: lightness
        // 0.5, radius 100 and z = 10 give 10.
        Gdiplus::Pen trait(couleur, float((1 - l) * 2 * d.rayon / z));
        // The caps lengthen the line beyond its two end points by an amount that depends on its
        // width. Any style not named here gets square caps.
        switch (PTStyle(pen_style)) {
          case PTS_round:
            trait.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
            trait.SetLineJoin(Gdiplus::LineJoinRound);
            break;
          case PTS_Triangle:
            trait.SetLineCap(Gdiplus::LineCapTriangle, Gdiplus::LineCapTriangle, Gdiplus::DashCapTriangle);
            trait.SetLineJoin(Gdiplus::LineJoinBevel);
            break;
          default:
            trait.SetLineCap(Gdiplus::LineCapSquare, Gdiplus::LineCapSquare, Gdiplus::DashCapFlat);
            trait.SetLineJoin(Gdiplus::LineJoinMiter);
            break;
        }
        g->DrawLine(&trait, px, float(y), px, float(y + 2 * r));
        break;
      }
      case KOT_relier_total:
      case KOT_rectangle:
        break;
    }
  }
}

// ---- own renderer

void tarray_trame::Zorid(const tarray_trame& previous, Tdbbitmap* bitmap, double z, T_Kind_Of_Trame kind,
                         const TRect* clip, std::uint8_t alpha) {
  if (!bitmap || z == 0) return;
  // The origin is subtracted after the division by z, so it is in bitmap pixels, not in dot units.
  const double ox = origine_zorid.x, oy = origine_zorid.y;
  const std::int32_t n = std::min(nombre, previous.nombre);
  // Cell i lies between dots i - 1 and i, so the loop starts at 1. The shorter row sets the end,
  // since both are read at the same index.
  for (std::int32_t i = 1; i < n; ++i) {
    const T_pos_and_color& c = dot_array[i];
    const std::int32_t y0 = rnd(previous.dot_array[i].pos.y / z - oy);
    const std::int32_t y1 = rnd(c.pos.y / z - oy);
    const double xa = previous.dot_array[i - 1].pos.x / z - ox;
    const double xb = previous.dot_array[i].pos.x / z - ox;
    // Two dots on one scan line have no slope: the band is that one line.
    const double pente = y1 == y0 ? 0.0 : ((dot_array[i - 1].pos.x / z - ox) - xa) / (y1 - y0);
    std::int32_t haut = std::min(y0, y1), bas = std::max(y0, y1);
    if (clip) {
      haut = std::max(haut, clip->top);
      bas = std::min(bas, clip->bottom);
    }
    std::int32_t compte = 0;
    // The bottom line is included, so a flat band still gets its one line. A band wholly outside
    // the clip has haut > bas and draws nothing.
    for (std::int32_t j = haut; j <= bas; ++j, ++compte) {
      const double decalage = compte * pente;
      switch (kind) {
        case KOT_Etoile_variant:
          // This call takes the unrounded ends, while the other two round to whole pixels. Both
          // end colours are the same.
          bitmap->Zorid_line_progressive(xa + decalage, j, xb + decalage, j, c.color, c.color, 1);
          break;
        case KOT_relier_total:
          bitmap->Zorid_line_hori(rnd(xa + decalage), j, rnd(xb + decalage), c.color);
          break;
        default:
          // The other kinds get upright columns: the slope is ignored, and this is the one branch
          // that uses alpha.
          bitmap->Zorid_line_hori_transparente(rnd(xa), j, rnd(xb), c.color, alpha);
          break;
      }
    }
  }
}

// ---- quick GDI pass

void tarray_trame::rapide_paint(HDC dc, T_Kind_Of_Trame kind, bool wireframe) {
  // Each figure may use the next dot, so the loop stops one short and a row of one dot draws
  // nothing. Lightness is not computed here; sizes come from the radius or are fixed.
  for (std::int32_t i = 0; i + 1 < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    const std::int32_t x = d.pos.x, y = d.pos.y, r = d.rayon;
    const std::int32_t xs = dot_array[i + 1].pos.x, ys = dot_array[i + 1].pos.y;
    // Box from this dot to the next, widened by r. The first corner is repeated because Polyline
    // does not close its outline.
    const POINT boite[5] = {{x - r, y - r}, {xs + r, y - r}, {xs + r, ys + r}, {x - r, ys + r}, {x - r, y - r}};
    auto contour = [&] {
      Pinceau_gdi pinceau(dc, d.color, 1);
      Polyline(dc, boite, 5);
    };
    // Wireframe shows the same box for every kind, and leaves before a brush is selected.
    if (wireframe) {
      contour();
      continue;
    }
    Brosse_gdi brosse(dc, d.color);
    switch (kind) {
      case KOT_cercle:
        Ellipse(dc, x - r, y - r, x + r, y + r);
        break;
      case KOT_losange: {
        const POINT p[4] = {{x, y - r}, {xs + r, y}, {xs, ys + r}, {x, ys + r}};
        Polygon(dc, p, 4);
        break;
      }
      case KOT_Etoile: {
        // Two overlapping polygons, both in the dot's colour, stand in for the star.
        const POINT a[5] = {{x - r, y}, {xs, y + r}, {xs, ys + r}, {x, ys + r}, {x, y - r}};
        const POINT b[4] = {{x, y - r}, {xs + r, y}, {xs + r, ys}, {x + r, ys}};
        Polygon(dc, a, 5);
        Polygon(dc, b, 4);
        break;
      }
      case KOT_Etoile_variant: {
        const POINT centres[4] = {{x, y}, {xs, y}, {xs, ys}, {x, ys}};
        // Fixed radius of 100 around the corners spanned by the two dots. If both have the same y,
        // the four circles fall on two places.
        for (const POINT& c : centres) Ellipse(dc, c.x - 100, c.y - 100, c.x + 100, c.y + 100);
        break;
      }
      case KOT_Fondus:
        Ellipse(dc, x - 50, y - 50, x + 50, y + 50);
        break;
      case KOT_Relier_hori:
      case KOT_relier_ligne_vertical:
        // An outline is enough here; the selected brush plays no part, since Polyline does not
        // fill.
        contour();
        break;
      case KOT_relier_total:
        Polygon(dc, boite, 5);
        break;
      case KOT_rectangle:
        Rectangle(dc, x - r, y - r, x + r, y + r);
        break;
      case KOT_carre:
        // A single red pixel marks the dot, whatever its colour and radius.
        SetPixel(dc, x, y, RGB(255, 0, 0));
        break;
    }
  }
}
