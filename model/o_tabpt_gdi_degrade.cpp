// The GDI strokes that replace the plain one: the gradient stroke
// (`affiche_poly_gradian`) and the multi-colour variable-width stroke
// (`affiche_paint_when_multi_color`). Points are twips; the DC's mapping
// turns them into pixels. GDI has no alpha: the transparencies the GDI+
// twins use are not shown here.
//
// Sections: helpers; the gradient stroke; the multi-colour stroke.

#include <algorithm>  // clamp, max
#include <cmath>      // atan2, cos, sin, abs
#include <cstdint>
#include <random>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "model/font_ob2.h"            // elementlist
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/o_tabpt_gdi_p.h"
#include "model/o_tabpt_gdiplus_p.h"  // rozo::pause_went, the multi-colour walk, shared with the GDI+ twin
#include "model/points.h"             // TDPoint
#include "model/tforme_color.h"
#include "model/tforme_tab.h"

using namespace tabpt_gdi;

namespace {

// Longest span, in twips, that the line walker is asked to visit step by
// step: a coordinate beyond it (a corrupt point) would make the walk last
// for minutes.
constexpr std::int64_t kMarche_max = std::int64_t(1) << 22;

std::int32_t borne(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

// Rounds like rnd, but a NaN or an out-of-range value gives the lowest
// integer instead of undefined behaviour.
std::int32_t rond(double v) {
  if (!(std::abs(v) < 2147483647.0)) return INT32_MIN;
  return rnd(v);
}

std::mt19937& hasard() {
  thread_local std::mt19937 gen{std::random_device{}()};  // the bands paint at once
  return gen;
}

// A colour with each channel 0..254, for gradient strokes without stops.
COLORREF couleur_au_hasard() {
  std::uniform_int_distribution<std::uint32_t> canal(0, 254);
  const std::uint32_t r = canal(hasard()), g = canal(hasard()), b = canal(hasard());
  return r | (g << 8) | (b << 16);
}

// A filled disc or square centred on (x, y), from x - demi to x + demi,
// without outline.
void tampon(HDC dc, std::int32_t x, std::int32_t y, std::int32_t demi, COLORREF c, bool disque) {
  if (demi <= 0) return;
  if (disque) {
    Selection brush(dc, CreateSolidBrush(c), true);
    Selection pen(dc, GetStockObject(NULL_PEN), false);
    Ellipse(dc, x - demi, y - demi, x + demi, y + demi);
  } else {
    HBRUSH b = CreateSolidBrush(c);
    const RECT r{x - demi, y - demi, x + demi, y + demi};
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
}

}  // namespace

// ---- the gradient stroke ---------------------------------------------------------------

void o_tabpt::affiche_poly_gradian(HDC dc, tforme_color* style) {
  const std::int32_t n = Npt_16();
  if (!dc || !style || !tab || n < 2) return;
  // Segment k (1-based) runs from point k - 1 to point k. Each ring's last
  // segment is left out: it closes back onto the repeated first point. One
  // piece of all the points (at most one ring) gives k = 2 .. n - 1.
  std::vector<std::int32_t> fins;
  pour_chaque_anneau(*this, [&](std::int32_t debut, std::int32_t c) {
    const std::int32_t a = debut + 1;
    for (std::int32_t k = a + 1; k <= a + c - 2; ++k) fins.push_back(k);
  });
  if (fins.empty()) return;

  const T_Col_point_couleur* stops = style->col_degra.get();
  const bool avec_stops = stops && stops->Count() > 0;
  const std::int32_t e = style->epaisseur;
  for (const std::int32_t k : fins) {
    const T2DPOINT& p = tab[k - 2];
    const T2DPOINT& q = tab[k - 1];
    COLORREF c;
    if (avec_stops) {
      std::int32_t transparence = 255;
      c = stops->in_between_color(k * 1000.0 / (n - 1), style->rec_gradian.gradian_tls != 0,
                                  style->rec_gradian.gradian_exp != 0, transparence);
    } else {
      c = couleur_au_hasard();
    }
    // Screen y grows downward: the angle is taken with y turned up, and
    // the perpendicular offset turned back down.
    const double t = std::atan2(-(double(q.y) - p.y), double(q.x) - p.x);
    const std::int64_t dx = rond(std::cos(t + std::numbers::pi / 2) * e), dy = rond(std::sin(t + std::numbers::pi / 2) * e);
    const POINT bande[4] = {{borne(p.x + dx), borne(p.y - dy)},
                            {borne(q.x + dx), borne(q.y - dy)},
                            {borne(q.x - dx), borne(q.y + dy)},
                            {borne(p.x - dx), borne(p.y + dy)}};
    Selection brush(dc, CreateSolidBrush(c), true);
    Selection pen(dc, CreatePen(PS_SOLID, e, c), true);
    Polygon(dc, bande, 4);
  }
}

// ---- the multi-colour stroke ---------------------------------------------------------------

namespace {

// A stamp of the GDI stroke (opaque: GDI has no transparency).
void tampon_gdi(const rozo::T_Record_rozo_when_color& w, int x, int y, std::int32_t demi, std::uint32_t c) {
  tampon(w.adc, x, y, demi, c, w.motif_circulaire);
}

}  // namespace

void o_tabpt::affiche_paint_when_multi_color(HDC dc, tforme_color* style) {
  auto* forme = dynamic_cast<tforme_tab*>(style);
  const std::int32_t n = Npt_16();
  if (!dc || !forme || !forme->is_a_color_list || !tab || n < 2) return;
  const std::vector<Gdiplus::PointF> courbe = rozo::courbe_des_couleurs(*forme->is_a_color_list);
  if (courbe.empty()) return;
  auto teinte = [&](std::int32_t i) -> COLORREF { return rozo::teinte_multicolore(*forme, courbe, i, n); };
  const double e = style->epaisseur, went = style->epaisseur_went;

  // The segments i -> i + 1 (1-based) with their widths (twips) at both
  // ends: at most one ring, i = 1 .. n - 2 over the whole array; several
  // rings, i = a + 1 .. a + c - 2 in each (a its first point), by the
  // segment's place in its ring over the place of its last-but-one point.
  struct Pas {
    std::int32_t i;
    std::int32_t w1, w2;
  };
  std::vector<Pas> segments;
  const bool un_anneau = nw <= 1;
  if (un_anneau) {
    auto w = [&](std::int32_t i) -> std::int32_t {
      if (forme->revenir_au_millieu && !forme->Succession_progressive) {
        // Grows up to the middle point, shrinks back after it.
        const std::int32_t milieu = std::max(pas_div(n, 2), 1);
        const std::int32_t j = i <= milieu ? i : n - i;
        return rond(e + (went - e) * j / milieu);
      }
      return rond(e + (went - e) * i / n);
    };
    for (std::int32_t i = 1; i <= n - 2; ++i) segments.push_back({i, w(i), w(i + 1)});
  } else {
    pour_chaque_anneau(*this, [&](std::int32_t debut, std::int32_t c) {
      const std::int32_t a = debut + 1;
      auto w = [&](std::int32_t k) { return rond(e + (went - e) * (k - a - 1) / double(a + c - 2)); };
      for (std::int32_t i = a + 1; i <= a + c - 2; ++i) segments.push_back({i, w(i), w(i + 1)});
    });
  }

  for (const Pas& s : segments) {
    if (s.i >= n) continue;
    const T2DPOINT& p = tab[s.i - 1];
    const T2DPOINT& q = tab[s.i];
    if (forme->Succession_progressive) {
      if (std::abs(std::int64_t(p.x)) > kMarche_max || std::abs(std::int64_t(p.y)) > kMarche_max ||
          std::abs(std::int64_t(q.x)) > kMarche_max || std::abs(std::int64_t(q.y)) > kMarche_max)
        continue;
      rozo::T_Record_rozo_when_color w;
      w.adc = dc;
      w.tamponner = tampon_gdi;
      w.premier_rayon = s.w1;
      w.second_rayon = s.w2;
      w.une_couleur = teinte(s.i);
      w.dos_couleur = teinte(s.i + 1);
      w.transparence = style->transparence_ligne;
      w.motif_circulaire = style->pen_terminated_style == 1;
      // The stamp at the segment's start; the walk keeps its own start colour.
      if (un_anneau)
        tampon(dc, p.x, p.y, w.premier_rayon, IN_Between_longint_RGB(w.une_couleur, w.dos_couleur, s.i, n),
               w.motif_circulaire);
      rozo::marcher_le_segment(w, p.x, p.y, q.x, q.y);
    } else {
      Selection pen(dc, CreatePen(PS_SOLID, s.w1, teinte(s.i)), true);
      MoveToEx(dc, p.x, p.y, nullptr);
      LineTo(dc, q.x, q.y);
    }
    rozo::pause_went(style);
  }
}
