// Lists of point arrays: stepped gradient fills with plain GDI. GDI has no
// gradient brush, so the gradient is painted as solid steps (strips,
// bands, rings, squares or cells) over the shape's whole box, twice in XOR
// mode with the members painted black in between: inside the members
// black XOR the steps leaves the steps, outside the two passes cancel. The
// two-point kind fills its cells through the shape's region instead.
//
// Sections: the painting context (device pixels, step colours); parallel
// steps; circular steps; two-point cells; the overall sequence.

#include <algorithm>  // min, max, clamp
#include <cmath>      // sin, cos, hypot, fabs
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // idistance, angle_radian
#include "model/g_inters.h"          // Lines_Intersect: where a band line leaves the box
#include "model/gdi_cache.h"         // tmapmode_object
#include "model/index_color.h"       // T_Col_point_couleur
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_color.h"
#include "model/u_effet_sin_ray.h"  // effet_sin_ray
#include "platform/gdi/gdi.h"
#include "foundation/trec_pref.h"  // trec_pref.Degrader_rapide
#include "model/view_mapping.h"  // Etat_du_mapping

namespace {

std::int32_t r32(double v) {
  return std::int32_t(std::clamp<std::int64_t>(pas_round(v), -2147483647LL, 2147483647LL));
}

// ---- the painting context -----------------------------------------------------------------

struct Contexte {
  HDC dc;        // painted
  HDC dc2;       // converts between twips and device pixels
  tforme_color* style;
  bool rapide;   // 13 steps per side whatever `pas` says
  bool metafile;  // Etat_du_mapping 3: shapes go back to logical units
  tmapmode_object mapping{};
  bool en_pixels = false;

  // The colour of step k of n as a solid brush, selected; null (nothing
  // selected) without colour stops: the step then uses the brush in place.
  HBRUSH brosse(std::int64_t k, std::int64_t n, HGDIOBJ& avant) const {
    avant = nullptr;
    if (!style->col_degra) return nullptr;
    const double pos = n == 0 ? 0.0 : double(std::min(k, n)) / double(n) * 1000.0;
    std::int32_t t = 255;
    const std::uint32_t c = style->col_degra->in_between_color(pos, style->degrader.check_hls,
                                                               style->degrader.check_exp, t);
    HBRUSH b = CreateSolidBrush(c);
    avant = SelectObject(dc, b);
    return b;
  }
  void rendre(HBRUSH b, HGDIOBJ avant) const {
    if (!b) return;
    SelectObject(dc, avant);
    DeleteObject(b);
  }

  // Saves dc2's mapping; from now on drawing is in device pixels.
  void passer_en_pixels() {
    mapping.sauve_map_mode(dc2);
    tmapmode_object::setmapmode_mmtext_00(dc2);
    en_pixels = true;
  }
  void rappeler() {
    if (en_pixels) mapping.rappel_map_mode(dc2);
    en_pixels = false;
  }
  // Device points to what dc draws in: unchanged, or back to the
  // document's logical units for a metafile.
  void vers_dc(POINT* pts, int n) {
    if (!metafile || !en_pixels) return;
    mapping.rappel_map_mode(dc2);
    DPtoLP(dc2, pts, n);
    tmapmode_object::setmapmode_mmtext_00(dc2);
  }
  void rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    POINT p[2] = {{l, t}, {r, b}};
    vers_dc(p, 2);
    Rectangle(dc, p[0].x, p[0].y, p[1].x, p[1].y);
  }
  void ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    POINT p[2] = {{l, t}, {r, b}};
    vers_dc(p, 2);
    Ellipse(dc, p[0].x, p[0].y, p[1].x, p[1].y);
  }
  void polygone(std::vector<POINT> p) {
    if (p.size() < 3) return;
    vers_dc(p.data(), int(p.size()));
    Polygon(dc, p.data(), int(p.size()));
  }
};

// A box in twips to device pixels through dc2's current mapping,
// normalised (a mapping with y upward flips it).
RECT boite_en_pixels(HDC dc2, const TRect& r) {
  POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
  LPtoDP(dc2, p, 2);
  return RECT{std::min(p[0].x, p[1].x), std::min(p[0].y, p[1].y), std::max(p[0].x, p[1].x),
              std::max(p[0].y, p[1].y)};
}

// A length in twips along x (or y) in device pixels.
std::int32_t longueur_en_pixels(HDC dc2, std::int32_t v, bool horizontal) {
  POINT p[2] = {{0, 0}, {horizontal ? v : 0, horizontal ? 0 : v}};
  LPtoDP(dc2, p, 2);
  return std::abs(horizontal ? p[1].x - p[0].x : p[1].y - p[0].y);
}

std::int32_t diagonale(const TRect& r) {
  return r32(std::hypot(double(r.right) - r.left, double(r.bottom) - r.top));
}

// ---- parallel steps (kind 1) ----------------------------------------------------------------

// The part of the box between the lines u/s + v/t = k0 and = k1 (u, v from
// the top-left corner): the box clipped by two half-planes.
std::vector<POINT> bande_oblique(const RECT& b, double s, double t, double k0, double k1) {
  struct P {
    double x, y;
  };
  std::vector<P> poly = {{double(b.left), double(b.top)},
                         {double(b.right), double(b.top)},
                         {double(b.right), double(b.bottom)},
                         {double(b.left), double(b.bottom)}};
  auto valeur = [&](const P& p) { return (p.x - b.left) / s + (p.y - b.top) / t; };
  auto couper = [&](double k, bool garder_au_dessus) {
    std::vector<P> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const P& a = poly[i];
      const P& c = poly[(i + 1) % poly.size()];
      const double va = valeur(a) - k, vc = valeur(c) - k;
      const bool ina = garder_au_dessus ? va >= 0 : va <= 0;
      const bool inc = garder_au_dessus ? vc >= 0 : vc <= 0;
      if (ina) out.push_back(a);
      if (ina != inc) {
        // Where the box's edge meets the band's line, the line through
        // (left + k s, top) and (left, top + k t); an edge too short to tell
        // its direction from the line's takes the point by proportion.
        std::int32_t xi = 0, yi = 0;
        if (g_inters::Lines_Intersect(a.x, a.y, c.x, c.y, b.left + k * s, b.top, b.left, b.top + k * t, xi, yi, true) ==
            GI_Intersect) {
          out.push_back({double(xi), double(yi)});
        } else {
          const double f = va / (va - vc);
          out.push_back({a.x + (c.x - a.x) * f, a.y + (c.y - a.y) * f});
        }
      }
    }
    poly.swap(out);
  };
  couper(k0, true);
  if (poly.size() >= 3) couper(k1, false);
  std::vector<POINT> res;
  for (const P& p : poly) res.push_back({r32(p.x), r32(p.y)});
  return res;
}

void etapes_paralleles(Contexte& c, const TRect& boite) {
  const Trec_degra& d = c.style->degrader;
  // Box and steps are measured through the document's mapping, then dc2
  // draws in device pixels.
  const RECT b = boite_en_pixels(c.dc2, boite);
  std::int32_t s_x = 0, s_y = 0;
  double bs = 1, bt = 1;
  if (d.angle == 0) {
    s_y = std::max(1, longueur_en_pixels(c.dc2, c.rapide ? (boite.bottom - boite.top) / 13 : d.pas, false));
  } else if (d.angle == 90) {
    s_x = std::max(1, longueur_en_pixels(c.dc2, c.rapide ? (boite.right - boite.left) / 13 : d.pas, true));
  } else {
    const double a = c.rapide ? diagonale(boite) / 13 : d.pas;
    const double th = d.angle * M_PI / 180.0;
    // Angles outside 0..90 make a negative or vanishing sine or cosine: that
    // step then takes its smallest value. A step longer than the box is
    // kept as it is (the band lines' slope depends on it); only a sine or
    // cosine next to 0 is held to a length that the conversion to pixels
    // can still take.
    const double sn = std::sin(th), cs = std::cos(th);
    constexpr double kPas_max = double(1 << 24);
    const std::int32_t s = r32(std::clamp(sn > 0 ? a / sn : 1.0, 1.0, kPas_max));
    const std::int32_t t = r32(std::clamp(cs > 0 ? a / cs : 1.0, 1.0, kPas_max));
    bs = std::max(1, longueur_en_pixels(c.dc2, s, true));
    bt = std::max(1, longueur_en_pixels(c.dc2, t, false));
  }
  c.passer_en_pixels();

  if (d.angle == 0 || d.angle == 90) {
    const bool lignes = d.angle == 0;
    const std::int32_t s = lignes ? s_y : s_x;
    const std::int64_t n = lignes ? (b.bottom - b.top) / s : (b.right - b.left) / s;
    for (std::int64_t k = 0; k <= n; ++k) {
      HGDIOBJ avant;
      HBRUSH br = c.brosse(k, n, avant);
      // One pixel more on the right and bottom: the null pen leaves them out.
      if (lignes)
        c.rectangle(b.left, b.top + std::int32_t(k * s), b.right + 1, b.top + std::int32_t((k + 1) * s) + 1);
      else
        c.rectangle(b.left + std::int32_t(k * s), b.top, b.left + std::int32_t((k + 1) * s) + 1, b.bottom + 1);
      c.rendre(br, avant);
    }
  } else {
    const double w = b.right - b.left, h = b.bottom - b.top;
    const std::int64_t n = std::int64_t(w / bs) + std::int64_t(h / bt);
    const double fin = w / bs + h / bt;  // the bottom-right corner's line
    RECT bb = b;
    bb.right += 1;
    bb.bottom += 1;
    for (std::int64_t k = 0; double(k) < fin || k == 0; ++k) {
      HGDIOBJ avant;
      HBRUSH br = c.brosse(k, n, avant);
      c.polygone(bande_oblique(bb, bs, bt, double(k), double(k + 1)));
      c.rendre(br, avant);
    }
  }
  c.rappeler();
}

// ---- circular steps (kinds 3, 4, 6) ---------------------------------------------------------

void etapes_circulaires(Contexte& c, const TRect& boite_forme) {
  const Trec_degra& d = c.style->degrader;
  const type_degrader kind = d.degrader;
  const TRect boite = c.style->rec_relief.activer ? c.style->rect_relief : boite_forme;
  const TPoint centre{boite.left + r32((double(boite.right) - boite.left) * d.centrex / 100.0),
                      boite.top + r32((double(boite.bottom) - boite.top) * d.centrey / 100.0)};
  std::int32_t R = 1 + std::max({idistance(centre.x, centre.y, boite.left, boite.top),
                                 idistance(centre.x, centre.y, boite.right, boite.top),
                                 idistance(centre.x, centre.y, boite.right, boite.bottom),
                                 idistance(centre.x, centre.y, boite.left, boite.bottom)});
  const std::int32_t h = c.rapide ? diagonale(boite) / 13 / 2 : d.pas / 2;

  RECT db = boite_en_pixels(c.dc2, boite);
  POINT cd = {centre.x, centre.y};
  LPtoDP(c.dc2, &cd, 1);
  const std::int32_t f = std::max(4, std::max(1, longueur_en_pixels(c.dc2, h, true)));
  R = longueur_en_pixels(c.dc2, R, true);
  c.passer_en_pixels();
  db.right += 2;
  db.bottom += 2;
  const std::int64_t n = R / f;
  RECT S{cd.x - R, cd.y - R, cd.x + R, cd.y + R};

  auto dessiner = [&](const RECT& s) {
    if (kind == degra_circulaire) {
      c.ellipse(s.left, s.top, s.right, s.bottom);
      return;
    }
    const RECT r{std::max(s.left, db.left), std::max(s.top, db.top), std::min(s.right, db.right),
                 std::min(s.bottom, db.bottom)};
    if (r.left < r.right && r.top < r.bottom) c.rectangle(r.left, r.top, r.right, r.bottom);
  };
  std::int64_t k = 0;
  do {
    R -= f;
    HGDIOBJ avant;
    HBRUSH br = c.brosse(k, n, avant);
    dessiner(S);
    S = RECT{S.left + f, S.top + f, S.right - f, S.bottom - f};
    // XOR: drawing the inner shape again cancels the inside, leaving a
    // ring; the stroboscopic squares keep their insides.
    if (kind != degra_carre_strobo && R >= f) dessiner(S);
    c.rendre(br, avant);
    ++k;
  } while (R >= f);
  c.rappeler();
}

// ---- two-point cells (kind 2) ---------------------------------------------------------------

void cellules_deux_points(Contexte& c, o_listtabpt& liste, const TRect& boite) {
  const Trec_degra& d = c.style->degrader;
  const double th = angle_radian(d.x1, d.y1, d.x2, d.y2);
  SetROP2(c.dc, R2_COPYPEN);
  const RECT b = boite_en_pixels(c.dc2, boite);
  const double A = double(b.right - b.left) * double(b.bottom - b.top);
  HRGN region = liste.Get_region(c.style);
  if (!region) return;
  const std::int32_t cell = std::max(2, d.pas / 8);
  const std::int64_t cote = 15LL * cell * cell;
  HRGN travail = CreateRectRgn(0, 0, 0, 0);
  for (std::int32_t i = b.left / cell; i <= b.right / cell; ++i) {
    for (std::int32_t j = b.top / cell; j <= b.bottom / cell; ++j) {
      POINT p{i * cell, j * cell};
      DPtoLP(c.dc2, &p, 1);
      double pos = A > 0 ? std::fabs(std::cos(th)) * 1000.0 * (double(i) * cell - b.left) *
                               (double(j) * cell - b.top) / A
                         : 0.0;
      pos = std::clamp(double(pas_round(pos)), 0.0, 1000.0);
      std::uint32_t couleur = 0;  // black without stops
      if (c.style->col_degra) {
        std::int32_t t = 255;
        couleur = c.style->col_degra->in_between_color(pos, d.check_hls, d.check_exp, t);
      }
      HBRUSH br = CreateSolidBrush(couleur);
      HRGN carre = CreateRectRgn(p.x, p.y, std::int32_t(p.x + cote), std::int32_t(p.y + cote));
      if (CombineRgn(travail, carre, region, RGN_AND) != ERROR) FillRgn(c.dc, travail, br);
      DeleteObject(br);
      DeleteObject(carre);
    }
  }
  DeleteObject(region);
  DeleteObject(travail);
  if (c.style->epaisseur != 0)
    for (std::int32_t i = 0; i < liste.count(); ++i)
      if (o_tab_generique* m = liste.at_tab(i)) m->dessine_le_contour(c.dc, c.style);
}

void premiere_ou_seconde_passe(Contexte& c, o_listtabpt& liste, const TRect& boite, bool premiere) {
  switch (c.style->degrader.degrader) {
    case degra_parallele:
      etapes_paralleles(c, boite);
      break;
    case degra_deux_point:
      if (premiere) cellules_deux_points(c, liste, boite);
      break;
    case degra_circulaire:
    case degra_carre:
    case degra_carre_strobo:
      etapes_circulaires(c, boite);
      break;
    case degra_circulaire_strobo:
      effet_sin_ray(c.dc, c.dc2, c.style);
      break;
    default:
      break;
  }
}

}  // namespace

// ---- the overall sequence -------------------------------------------------------------------

void o_listtabpt::affiche_poly_degrader(HDC dc, HDC dc2, const TRect* clip, tforme_color* style) {
  if (!dc || !style) return;
  if (!dc2) dc2 = dc;
  auto boite_membre = [&](o_tab_generique* m) {
    TRect r = m->rect;
    if (style->epaisseur > 1) {
      const std::int32_t e = style->epaisseur / 2;
      r = TRect{r.left - e, r.top - e, r.right + e, r.bottom + e};
    }
    return r;
  };
  auto rencontre = [&](const TRect& r) {
    return !clip || (std::max(r.left, clip->left) < std::min(r.right, clip->right) &&
                     std::max(r.top, clip->top) < std::min(r.bottom, clip->bottom));
  };
  bool un = false;
  for (std::int32_t i = 0; i < count() && !un; ++i)
    if (o_tab_generique* m = at_tab(i)) un = rencontre(boite_membre(m));
  if (!un) return;

  Contexte c{dc, dc2, style, false, Etat_du_mapping == 3};
  c.rapide = trec_pref.Degrader_rapide != 0 && Etat_du_mapping != 0 && Etat_du_mapping != 4;
  const TRect boite = style->rect;
  const type_degrader kind = style->degrader.degrader;

  HGDIOBJ pen_avant = SelectObject(dc, GetStockObject(NULL_PEN));
  SetROP2(dc, R2_XORPEN);
  premiere_ou_seconde_passe(c, *this, boite, true);

  SetROP2(dc, R2_COPYPEN);
  HGDIOBJ brush_avant = SelectObject(dc, GetStockObject(BLACK_BRUSH));
  if (kind != degra_deux_point)
    for (std::int32_t i = 0; i < count(); ++i)
      if (o_tab_generique* m = at_tab(i); m && rencontre(boite_membre(m))) m->affiche_poly(dc, style);
  SelectObject(dc, brush_avant);

  SetROP2(dc, R2_XORPEN);
  if (kind != degra_deux_point) premiere_ou_seconde_passe(c, *this, boite, false);

  SetROP2(dc, style->rop2);
  SelectObject(dc, pen_avant);
  if (kind != degra_deux_point) {
    brush_avant = SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (std::int32_t i = 0; i < count(); ++i)
      if (o_tab_generique* m = at_tab(i); m && rencontre(m->rect)) m->affiche_poly(dc, style);
    SelectObject(dc, brush_avant);
  }
}
