#pragma once
// Ink masks of the importer tests: what an outside program paints beside
// what the reader's shapes paint, compared by the overlap of their ink.

#include <algorithm>  // min, max
#include <cstddef>
#include <vector>

#include "model/col_plan.h"
#include "model/o_tabpt.h"  // rendu_complet
#include "model/tforme_color.h"   // transparence_par_defaut
#include "model/tool_defaults.h"  // ppr, init_rec_dessin
#include "platform/gdi/gdi.h"

namespace test_support::encre {

struct Masque {
  int l = 0, h = 0;
  std::vector<char> encre;  // 1 where a pixel is not white
  // Outside the mask is no ink.
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < l && y < h && encre[std::size_t(y) * std::size_t(l) + std::size_t(x)] != 0;
  }
  void set(int x, int y) {
    if (x >= 0 && y >= 0 && x < l && y < h) encre[std::size_t(y) * std::size_t(l) + std::size_t(x)] = 1;
  }
};

// Lines brought to one pixel and filled areas to their middle lines
// (Zhang-Suen thinning): drawings whose strokes differ in width compare by
// their shapes.
inline Masque amincir(Masque m) {
  bool change = true;
  while (change) {
    change = false;
    for (int passe = 0; passe < 2; ++passe) {
      std::vector<std::size_t> effacer;
      for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.l; ++x) {
          if (!m.at(x, y)) continue;
          const bool p[8] = {m.at(x, y - 1), m.at(x + 1, y - 1), m.at(x + 1, y), m.at(x + 1, y + 1),
                             m.at(x, y + 1), m.at(x - 1, y + 1), m.at(x - 1, y), m.at(x - 1, y - 1)};
          int b = 0, a = 0;
          for (int k = 0; k < 8; ++k) {
            b += p[k];
            a += !p[k] && p[(k + 1) % 8];
          }
          if (b < 2 || b > 6 || a != 1) continue;
          if (passe == 0 ? (p[0] && p[2] && p[4]) || (p[2] && p[4] && p[6])
                         : (p[0] && p[2] && p[6]) || (p[0] && p[4] && p[6]))
            continue;
          effacer.push_back(std::size_t(y) * std::size_t(m.l) + std::size_t(x));
        }
      for (const std::size_t i : effacer) m.encre[i] = 0;
      change = change || !effacer.empty();
    }
  }
  return m;
}

// The mask cut to its ink's frame and brought to n x n cells (nearest).
inline Masque normaliser(const Masque& m, int n) {
  int x0 = m.l, y0 = m.h, x1 = -1, y1 = -1;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.l; ++x)
      if (m.at(x, y)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  Masque r;
  r.l = r.h = n;
  r.encre.assign(std::size_t(n) * std::size_t(n), 0);
  if (x1 < 0) return r;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      r.encre[std::size_t(y) * std::size_t(n) + std::size_t(x)] =
          m.at(x0 + (x * 2 + 1) * (x1 - x0 + 1) / (2 * n), y0 + (y * 2 + 1) * (y1 - y0 + 1) / (2 * n));
  return r;
}

// The mask grown by one cell each way: a stroke thinner than a cell is one
// pixel wide in Ghostscript's picture (PostScript's thinnest line) and a
// faint antialiased trace in the drawing's, so thin lines may fall one cell
// apart.
inline Masque grossir(const Masque& m) {
  Masque r = m;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.l; ++x)
      if (m.at(x, y))
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < m.l && y + dy >= 0 && y + dy < m.h)
              r.encre[std::size_t(y + dy) * std::size_t(m.l) + std::size_t(x + dx)] = 1;
  return r;
}

inline double intersection_sur_union(const Masque& a, const Masque& b) {
  std::size_t inter = 0, uni = 0;
  for (std::size_t i = 0; i < a.encre.size(); ++i) {
    inter += a.encre[i] && b.encre[i];
    uni += a.encre[i] || b.encre[i];
  }
  return uni == 0 ? 0 : double(inter) / double(uni);
}

// Ink is what is darker than a light grey: a page painted light grey as a
// background (tiger.eps does it with "clippath fill", a program the reader
// does not run) does not count, colours and dark greys do.
inline constexpr int kEncre = 200;

// The drawing painted whole (GDI+), about 400 pixels on its longer side;
// ink is what is darker than `seuil`.
inline Masque masque_du_dessin(tcol_plan& plan, int seuil = kEncre) {
  TRect r{};
  plan.Cherche_le_cadre_de_tout_les_plans(r);
  const double cote = std::max(1, std::max(r.right - r.left, r.bottom - r.top));
  double zoom = 400.0 * 15.0 / cote;
  TPoint pixels{};
  bool averti = true;
  Masque m;
  // Every element in full, as the drawing window paints it.
  const bool complet = rendu_complet;
  rendu_complet = true;
  HBITMAP bm = plan.get_bitmap_image(nullptr, zoom, 0xFFFFFF, false, pixels, averti, true);
  rendu_complet = complet;
  if (!bm) return m;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ avant = SelectObject(dc, bm);
  m.l = pixels.x;
  m.h = pixels.y;
  m.encre.assign(std::size_t(m.l) * std::size_t(m.h), 0);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.l; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      const int gris = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
      m.encre[std::size_t(y) * std::size_t(m.l) + std::size_t(x)] = gris < seuil;
    }
  SelectObject(dc, avant);
  DeleteDC(dc);
  DeleteObject(bm);
  return m;
}

// While it lives, the drawing attributes of a first start (shapes filled,
// opaque), so that what the reader draws is what an outside painter shows;
// the test's own come back however the test ends.
class Attributs_de_premier_depart {
 public:
  Attributs_de_premier_depart() : avant_(ppr.Rec_dess), transparence_(transparence_par_defaut) {
    init_rec_dessin();
    transparence_par_defaut = 255;
  }
  ~Attributs_de_premier_depart() {
    ppr.Rec_dess = avant_;
    transparence_par_defaut = transparence_;
  }
  Attributs_de_premier_depart(const Attributs_de_premier_depart&) = delete;
  Attributs_de_premier_depart& operator=(const Attributs_de_premier_depart&) = delete;

 private:
  Trec_dess avant_;
  std::uint8_t transparence_;
};

}  // namespace test_support::encre
