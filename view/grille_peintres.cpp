// The grid painters. Units 2 to 5 (1/4 .. 1/32 inch) take the inch path of
// the GDI painter, every other unit index the metric one; the own
// renderer's painter has its own spacing rules (centimetre and inch based).
#include "view/grille_peintres.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/hls_rvb.h"          // Get_HLS_RGB
#include "foundation/relation.h"         // log_pouce_to_10mm, _10mm_to_log_pouce
#include "foundation/u_fast_bitmap_db.h"  // Tdbbitmap
#include "model/tool_defaults.h"         // Trec_grid
#include "platform/gdi/gdi.h"
#include "platform/gdi/pixel_lattice.h"  // SetPixelLatticeV

namespace {

std::int32_t arrondi(double v) { return std::int32_t(std::lrint(v)); }

// "mod" with the sign of the dividend, as C++ gives it; 0 for a 0 divisor.
std::int32_t mod(std::int32_t a, std::int32_t b) { return b == 0 ? 0 : a % b; }

bool parites_egales(std::int32_t a, std::int32_t b) { return (a & 1) == (b & 1); }

void ligne(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// A pen selected for the life of the object, then deleted.
class Plume {
 public:
  Plume(HDC dc, int style, COLORREF c) : dc_(dc), pen_(CreatePen(style, 1, c)) { avant_ = SelectObject(dc, pen_); }
  ~Plume() {
    SelectObject(dc_, avant_);
    DeleteObject(pen_);
  }
  Plume(const Plume&) = delete;
  Plume& operator=(const Plume&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ avant_;
};

double tan60() { return std::tan(60.0 * M_PI / 180.0); }

// Whether cells sx by sy twips are wide enough on the device (16 pixels
// each way) that a cell's own rulings stay off its neighbours' but for
// their shared sides: the subdivisions, then the sides, then the quarters
// can then each be drawn over the whole grid in turn and paint what cell
// after cell does.
bool cellules_separees(HDC dc, std::int32_t sx, std::int32_t sy) {
  POINT p[2] = {{0, 0}, {sx, sy}};
  LPtoDP(dc, p, 2);
  return std::abs(std::int64_t(p[1].x) - p[0].x) >= 16 && std::abs(std::int64_t(p[1].y) - p[0].y) >= 16;
}

// ---- inch path --------------------------------------------------------------------------------

void chemin_pouce(HDC dc, const TRect& rect, const TVue_de_la_grille& v, const Trec_grid& g) {
  static constexpr std::int32_t kUnite[4] = {360, 180, 90, 45};
  const std::int32_t u = g.index_unite_active;
  const std::int32_t t = kUnite[u - 2];
  std::int32_t sx = g.af_pasx * t, sy = g.af_pasy * t;
  if (v.zoom <= 2) {
    const std::int32_t m = v.zoom < 1 ? 1440 : 720;
    sx = std::max(sx, m);
    sy = std::max(sy, m);
  }
  if (g.isometric) {
    sx = sx / 2;
    sy = arrondi(sx * tan60());
  }
  // A step of 0 leaves no cell to draw.
  if (sx <= 0 || sy <= 0) return;
  const std::int32_t x0 = (rect.left / sx) * sx, y0 = (rect.top / sy) * sy;
  const std::int32_t dx = v.dec_origine.x, dy = v.dec_origine.y;
  Plume plus(dc, PS_SOLID, COLORREF(g.Couleur_plus));
  // The cells' corners: at least one column and one row.
  std::vector<std::int32_t> xs, ys;
  std::int32_t x = dx + x0;
  do {
    xs.push_back(x);
    x += sx;
  } while (x < rect.right + sx);
  std::int32_t y = dy + y0;
  do {
    ys.push_back(y);
    y += sy;
  } while (y < rect.bottom + sy);
  const std::int32_t gauche = xs.front(), droite = xs.back() + sx;
  const std::int32_t haut = ys.front(), bas = ys.back() + sy;
  // Each cell's sides run from its corner to the next one, left out, so
  // the sides of a row (column) of cells in one pen make one line.
  auto rangees = [&](std::int32_t decalage_y) {
    for (std::int32_t yy : ys) ligne(dc, gauche, yy + decalage_y, droite, yy + decalage_y);
  };
  auto colonnes = [&](std::int32_t decalage_x) {
    for (std::int32_t xx : xs) ligne(dc, xx + decalage_x, haut, xx + decalage_x, bas);
  };
  if (g.grille_en_plus && !g.isometric) {
    rangees(0);
    colonnes(0);
    return;
  }
  if (g.grille_en_carreaux && cellules_separees(dc, sx, sy)) {
    if (u == 4 || u == 3) {
      const std::int32_t n = u == 4 ? 16 : 8;
      Plume fine(dc, PS_SOLID, u == 4 ? 0x80FFFF : 0x80FF80);
      for (std::int32_t i = 1; i < n; ++i) {
        rangees(arrondi(double(sy) * i / n));
        colonnes(arrondi(double(sx) * i / n));
      }
    }
    {
      Plume bord(dc, PS_SOLID, COLORREF(g.Couleur_de_la_grille));
      rangees(0);
      colonnes(0);
    }
    Plume seconde(dc, PS_SOLID, COLORREF(g.Couleur_de_la_grille_seconde));
    for (std::int32_t d : {sy / 2, arrondi(sy * 0.25), arrondi(sy * 0.75)}) rangees(d);
    for (std::int32_t d : {sx / 2, arrondi(sx * 0.25), arrondi(sx * 0.75)}) colonnes(d);
    return;
  }
  if (!g.grille_en_plus && !g.grille_en_carreaux) {
    // Dots at the corners; the isometric lattice keeps those whose column
    // and row counts have the same parity.
    std::vector<std::int32_t> cx[2], cy[2];
    for (std::int32_t xx : xs) cx[g.isometric ? (xx / sx) & 1 : 0].push_back(xx);
    for (std::int32_t yy : ys) cy[g.isometric ? (yy / sy) & 1 : 0].push_back(yy);
    for (int k = 0; k < 2; ++k)
      if (!cx[k].empty() && !cy[k].empty())
        SetPixelLatticeV(dc, cx[k].data(), int(cx[k].size()), cy[k].data(), int(cy[k].size()),
                         COLORREF(g.Couleur_de_la_grille));
    return;
  }
  // Isometric plus marks, and cells too small on the device to be drawn
  // kind by kind: cell after cell.
  for (std::int32_t cxx : xs)
    for (std::int32_t cyy : ys) {
      x = cxx;
      y = cyy;
      const bool parite = parites_egales(x / sx, y / sy);
      if (g.grille_en_plus) {
        if (parite) {
          ligne(dc, x, y, x + sx, y + sy);
          ligne(dc, x, y, x + sx, y - sy);
        }
        continue;
      }
      if (u == 4 || u == 3) {
        const std::int32_t n = u == 4 ? 16 : 8;
        Plume fine(dc, PS_SOLID, u == 4 ? 0x80FFFF : 0x80FF80);
        for (std::int32_t i = 1; i < n; ++i) {
          const std::int32_t yy = y + arrondi(double(sy) * i / n), xx = x + arrondi(double(sx) * i / n);
          ligne(dc, x, yy, x + sx, yy);
          ligne(dc, xx, y, xx, y + sy);
        }
      }
      {
        Plume bord(dc, PS_SOLID, COLORREF(g.Couleur_de_la_grille));
        ligne(dc, x, y, x + sx, y);
        ligne(dc, x, y, x, y + sy);
      }
      Plume seconde(dc, PS_SOLID, COLORREF(g.Couleur_de_la_grille_seconde));
      for (std::int32_t yy : {y + sy / 2, y + arrondi(sy * 0.25), y + arrondi(sy * 0.75)}) ligne(dc, x, yy, x + sx, yy);
      for (std::int32_t xx : {x + sx / 2, x + arrondi(sx * 0.25), x + arrondi(sx * 0.75)}) ligne(dc, xx, y, xx, y + sy);
    }
}

// ---- metric path ------------------------------------------------------------------------------

struct Metrique {
  std::int32_t sx, sy, xs, ys, xe, ye;
};

void lignes_reglees(HDC dc, const TRect& rect, const TVue_de_la_grille& v, const Trec_grid& g, const Metrique& m) {
  if (v.cadre_de_page_visible) {
    Plume rouge(dc, PS_SOLID, 0x0000FF);
    ligne(dc, -50, 50, 2835, 50);
    ligne(dc, 50, -50, 50, 2835);
  }
  Plume principale(dc, PS_SOLID, COLORREF(g.Couleur_de_la_grille));
  bool alterne = false;
  auto passe = [&](bool verticale) {
    const std::int32_t s = verticale ? m.sx : m.sy;
    if (s <= 0) return;  // that axis has no step
    std::int32_t k = -1, f = 0;
    const std::int32_t debut = verticale ? m.xs : m.ys, fin = verticale ? m.xe : m.ye;
    auto trait = [&](std::int32_t p) {
      if (verticale)
        ligne(dc, p, rect.top, p, rect.bottom);
      else
        ligne(dc, rect.left, p, rect.right, p);
    };
    for (std::int32_t c = debut; c <= fin; c += s) {
      const std::int32_t ct = _10mm_to_log_pouce(c);
      if (s == 10 && mod(k, 10) != 0) {
        Plume points(dc, PS_DOT, COLORREF(g.Couleur_de_la_grille));
        trait(ct);
      } else {
        std::unique_ptr<Plume> seconde, fine;
        if (alterne && g.check_un_sur_deux)
          seconde = std::make_unique<Plume>(dc, PS_SOLID, COLORREF(g.Couleur_de_la_grille_seconde));
        if (g.quadrillage_fin) {
          const COLORREF teinte = mod(f, 4) == 0 ? (v.video_inverse ? 0xFFFFFF : 0xC0C0C0)
                                                 : (v.video_inverse ? 0x808080 : 0xE0E0E0);
          fine = std::make_unique<Plume>(dc, PS_SOLID, teinte);
        }
        trait(ct);
        if (fine) ++f;
        fine.reset();
        seconde.reset();
        alterne = !alterne;
      }
      if (v.zoom >= 4 && s >= 100) {
        const std::int32_t st = _10mm_to_log_pouce(s);
        {
          Plume tiret(dc, PS_DASHDOT, COLORREF(g.Couleur_de_la_grille));
          trait(ct + st / 2);
        }
        Plume points(dc, PS_DOT, COLORREF(g.Couleur_de_la_grille));
        for (std::int32_t q = 1; q <= 9; ++q)
          if (q != 5) trait(ct + (st * q) / 10);
      }
      ++k;
    }
  };
  passe(true);
  passe(false);
}

// Dots of a lattice: every (xs[i], ys[j]), and with `plus` their four
// device neighbours, each found as the logical point of the neighbouring
// device pixel (which maps back onto the device where it will). The
// mapping takes x and y apart, so columns and rows are worked out once
// each; every pixel gets the same pen colour, so drawing the centres, then
// each kind of neighbour, paints what drawing point after point does.
void dots(HDC dc, const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys, bool plus, COLORREF c) {
  if (xs.empty() || ys.empty()) return;
  const int nx = int(xs.size()), ny = int(ys.size());
  SetPixelLatticeV(dc, xs.data(), nx, ys.data(), ny, c);
  if (!plus) return;
  std::vector<POINT> colonnes(xs.size()), lignes(ys.size());
  for (std::size_t i = 0; i < xs.size(); ++i) colonnes[i] = POINT{xs[i], 0};
  for (std::size_t j = 0; j < ys.size(); ++j) lignes[j] = POINT{0, ys[j]};
  LPtoDP(dc, colonnes.data(), nx);
  LPtoDP(dc, lignes.data(), ny);
  // The logical coordinates of the device columns (rows) at offset k.
  auto retour = [&](const std::vector<POINT>& d, bool x, int k) {
    std::vector<POINT> p(d);
    for (POINT& q : p) (x ? q.x : q.y) += k;
    DPtoLP(dc, p.data(), int(p.size()));
    std::vector<std::int32_t> v(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) v[i] = x ? p[i].x : p[i].y;
    return v;
  };
  const std::vector<std::int32_t> x0 = retour(colonnes, true, 0), y0 = retour(lignes, false, 0);
  for (int k : {-1, 1}) {
    const std::vector<std::int32_t> xk = retour(colonnes, true, k);
    SetPixelLatticeV(dc, xk.data(), nx, y0.data(), ny, c);
  }
  for (int k : {-1, 1}) {
    const std::vector<std::int32_t> yk = retour(lignes, false, k);
    SetPixelLatticeV(dc, x0.data(), nx, yk.data(), ny, c);
  }
}

void treillis(HDC dc, const Trec_grid& g, const Metrique& m) {
  if (m.sx <= 0 || m.sy <= 0) return;
  Plume plus(dc, PS_SOLID, COLORREF(g.Couleur_plus));
  std::int32_t x = m.xs, y0 = m.ys;
  if (g.isometric) {
    x = m.xs - mod(m.xs, m.sx);
    y0 = m.ys - mod(m.ys, m.sy);
  }
  const COLORREF c = COLORREF(g.Couleur_plus);
  if (g.grille_en_carreaux) {
    for (; x <= m.xe; x += m.sx)
      for (std::int32_t y = y0; y <= m.ye; y += m.sy) {
        if (g.isometric && !parites_egales(x / m.sx, y / m.sy)) continue;
        const std::int32_t px = _10mm_to_log_pouce(x), py = _10mm_to_log_pouce(y);
        ligne(dc, px, py, _10mm_to_log_pouce(x + m.sx), _10mm_to_log_pouce(y + m.sy));
        ligne(dc, px, py, _10mm_to_log_pouce(x + m.sx), _10mm_to_log_pouce(y - m.sy));
      }
    return;
  }
  // The isometric lattice keeps the points whose column and row counts
  // have the same parity: the even columns with the even rows, the odd
  // with the odd.
  std::vector<std::int32_t> xs[2], ys[2];
  for (; x <= m.xe; x += m.sx) xs[g.isometric ? (x / m.sx) & 1 : 0].push_back(_10mm_to_log_pouce(x));
  for (std::int32_t y = y0; y <= m.ye; y += m.sy) ys[g.isometric ? (y / m.sy) & 1 : 0].push_back(_10mm_to_log_pouce(y));
  for (int k = 0; k < 2; ++k) dots(dc, xs[k], ys[k], g.grille_en_plus != 0, c);
}

void chemin_metrique(HDC dc, const TRect& rect, const TVue_de_la_grille& v, const Trec_grid& g) {
  Metrique m{};
  if (g.index_unite_active == 1) {
    m.sx = std::max(1, g.af_pasx);
    m.sy = std::max(1, g.af_pasy);
  } else {
    m.sx = 10 * g.af_pasx;
    m.sy = 10 * g.af_pasy;
  }
  if (v.zoom <= 2) {
    const std::int32_t p = v.zoom < 1 ? 100 : 50;
    m.sx = std::max(m.sx, p);
    m.sy = std::max(m.sy, p);
  }
  if (g.isometric) {
    m.sx = m.sx / 2;
    m.sy = arrondi(m.sx * tan60());
  }
  const std::int32_t L = log_pouce_to_10mm(rect.left), T = log_pouce_to_10mm(rect.top);
  const std::int32_t R = log_pouce_to_10mm(rect.right), B = log_pouce_to_10mm(rect.bottom);
  const std::int32_t ex = log_pouce_to_10mm(v.dec_origine.x), ey = log_pouce_to_10mm(v.dec_origine.y);
  if (m.sx > 0) {
    m.xs = ((L - 1) / m.sx) * m.sx + mod(ex, m.sx) - m.sx;
    m.xe = ((R - 1) / m.sx) * m.sx + m.sx;
  }
  if (m.sy > 0) {
    m.ys = ((T - 1) / m.sy) * m.sy + mod(ey, m.sy) - m.sy;
    m.ye = ((B - 1) / m.sy) * m.sy + m.sy;
  }
  if (g.grille_en_carreaux && !g.isometric)
    lignes_reglees(dc, rect, v, g, m);
  else
    treillis(dc, g, m);
}

// ---- own renderer -----------------------------------------------------------------------------

struct Decalage {
  std::int32_t p;  // device pixels of the length
  TPoint o;        // device position of the shifted origin
};

Decalage obtenir_le_decalage(double longueur, double scale, const TVue_de_la_grille& v) {
  Decalage d{};
  d.p = std::abs(arrondi(std::lrint(longueur) / scale));
  d.o = TPoint{arrondi(v.dec_origine.x / scale) - v.origine_pixel.x, arrondi(v.dec_origine.y / scale) - v.origine_pixel.y};
  return d;
}

void points_alias(Tdbbitmap& a, const TRect& rect, double scale, const TVue_de_la_grille& v, const Trec_grid& g,
                  bool h, double L, double S) {
  COLORREF c = COLORREF(g.Couleur_de_la_grille);
  const std::int32_t u = g.index_unite_active;
  if (u == 0 || u == 1) {
    const Decalage d = obtenir_le_decalage(567, scale, v);
    if (d.p <= 0) return;
    const std::int32_t ox = std::abs(d.o.x + v.origine_pixel.x), oy = std::abs(d.o.y + v.origine_pixel.y);
    for (std::int32_t vv = -ox; vv <= rect.right - 1 + ox; ++vv) {
      if (mod(vv, d.p) != 0) continue;
      if (h) c = Get_HLS_RGB(double(vv) * 360 / std::max(1, rect.right), L, S);
      for (std::int32_t i = 0; i <= rect.bottom; i += 10) a.Cross_pixel(vv, i, c);
    }
    for (std::int32_t vv = -oy; vv <= rect.bottom - 1 + oy; ++vv) {
      if (mod(vv, d.p) != 0) continue;
      if (h) c = Get_HLS_RGB(double(vv) * 360 / std::max(1, rect.bottom), L, S);
      for (std::int32_t i = 0; i <= rect.right; i += 10) a.Cross_pixel(i, vv, c);
    }
  } else if (u >= 2 && u <= 5) {
    const std::int32_t q = arrondi((1444 / (16 / (u - 1))) / scale);
    if (q <= 0) return;
    for (std::int32_t x = 0; x < rect.right; x += q) {
      if (h) c = Get_HLS_RGB(double(x) * 360 / std::max(1, rect.right), L, S);
      for (std::int32_t y = 0; y < rect.bottom; y += q) a.Setpixel_in_limite(x, y, c);
    }
  }
}

}  // namespace

void local_paint_grille(HDC dc, const TRect& rect, const TVue_de_la_grille& vue, const Trec_grid& g) {
  if (g.index_unite_active >= 2 && g.index_unite_active <= 5)
    chemin_pouce(dc, rect, vue, g);
  else
    chemin_metrique(dc, rect, vue, g);
}

void Dessin_de_la_grille_en_mode_alias(Tdbbitmap& a, const TRect& rect, double scale, std::int32_t largeur,
                                       std::int32_t hauteur, const TVue_de_la_grille& vue, const Trec_grid& g,
                                       bool ctrl) {
  if (scale <= 0) return;
  const bool h = g.check_Couleur_HLS != 0 || ctrl;
  const double L = g.i_lumiere / 100.0, S = g.i_saturation / 100.0;
  if (!g.grille_en_carreaux) {
    points_alias(a, rect, scale, vue, g, h, L, S);
    return;
  }
  double longueur = 0;
  std::int32_t d = 1;
  switch (g.index_unite_active) {
    case 0: longueur = 566.9291338582677; d = 1; break;
    case 1: longueur = 566.9291338582677; d = 2; break;
    case 2: longueur = 1440; d = 1; break;
    case 3: longueur = 1440; d = 2; break;
    case 4: longueur = 1440; d = 4; break;
    case 5: longueur = 1440; d = 8; break;
    default: return;
  }
  const Decalage dec = obtenir_le_decalage(longueur, scale, vue);
  const COLORREF c = COLORREF(g.Couleur_de_la_grille);
  const bool sinus = g.check_sinusoide != 0, lisse = g.check_smooth != 0;
  const std::int32_t sx = ((g.af_pasx * dec.p) / 10) / d, sy = ((g.af_pasy * dec.p) / 10) / d;
  if (sx != 0) {
    // Only the multiples of the step: the first one at or after the start.
    std::int32_t n = -dec.o.x - largeur;
    n += mod(-mod(n, sx) + sx, sx);
    for (; n <= rect.right - 1 + dec.o.x + largeur; n += std::abs(sx)) {
      const std::int32_t x = dec.o.x + n;
      if (x < 0 || x > a.W) continue;
      a.Zorid_line_limite(x, 0, x, rect.bottom, c, 0, rect.bottom - 1, sinus, h, lisse, g.repetition, g.amplitude, L, S);
    }
  }
  if (sy != 0) {
    std::int32_t n = -dec.o.y - hauteur;
    n += mod(-mod(n, sy) + sy, sy);
    for (; n <= rect.bottom - 1 + dec.o.y + hauteur; n += std::abs(sy)) {
      const std::int32_t y = dec.o.y + n;
      if (y < 0 || y > a.H) continue;
      a.Zorid_line_limite(0, y, rect.right, y, c, rect.right - 1, 0, sinus, h, lisse, g.repetition, g.amplitude, L, S);
    }
  }
}
