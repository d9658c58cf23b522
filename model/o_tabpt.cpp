// Point arrays: creation, ownership of the tables, the bounding rectangle,
// deformation, `inverse`, and the dimension arrowhead's own painting.
// Renderers, hit tests, measures and writers live in o_tabpt_*.cpp.

#include "model/o_tabpt.h"

#include <algorithm>  // min, max, fill_n, copy_n
#include <new>        // nothrow
#include <string>     // to_string
#include <vector>

#include "foundation/echec_signale.h"  // Afficher_un_echec
#include "foundation/g_base.h"       // Cherche_rect_du_tab_point
#include "foundation/pascal_math.h"  // pas_round, pas_div
#include "model/tforme_color.h"      // avec_bordure, transparent, epaisseur
#include "platform/gdiplus/gdiplus.h"

thread_local bool rendu_complet = false;

// ---- o_tab_generique -----------------------------------------------------------------

bool o_tab_generique::sur_3dpoint(const T2DPOINT& p, tforme_color* style) { return sur(TPoint{p.x, p.y}, style); }

void o_tab_generique::Montre_show_rect_cadre(Gdiplus::Graphics* graphics, double scale, std::uint32_t,
                                             Gdiplus::Pen* pen) {
  if (!graphics || !pen) return;
  const float x = float(rect.left / scale);
  const float y = float(rect.top / scale);
  graphics->DrawRectangle(pen, x, y, float(rect.right / scale) - x, float(rect.bottom / scale) - y);
}

// ---- o_tabpt ------------------------------------------------------------------------------

namespace {
// The system refused the memory of a point array: the array stays empty (the
// shape it belongs to, and the rest of the drawing, stay), and the user is
// told which table could not be had and why.
void Signaler_la_memoire_refusee(const char* table, std::int32_t n) {
  Afficher_un_echec("Le tableau de " + std::to_string(n) + " " + table +
                    " n'a pas pu être créé : mémoire insuffisante ; la figure reste vide.");
}
}  // namespace

o_tabpt::o_tabpt(std::int32_t n, std::int32_t m) : Npt(n), nw(m) {
  rect = TRect{0, 0, 0, 0};
  visible = false;
  if (n <= 0) return;
  tab = new (std::nothrow) T2DPOINT[std::size_t(n)];
  if (!tab) {
    Npt = 0;
    nw = 0;
    Signaler_la_memoire_refusee("points", n);
    return;
  }
  if (m > 0) {
    tabw = new (std::nothrow) std::int32_t[std::size_t(m)]();
    if (!tabw) {
      delete[] tab;
      tab = nullptr;
      Npt = 0;
      nw = 0;
      Signaler_la_memoire_refusee("anneaux", m);
      return;
    }
    if (m == 1) tabw[0] = n;
  }
}

o_tabpt::o_tabpt(std::int32_t n, std::int32_t m, const T2DPOINT* points, const std::int32_t* counts)
    : o_tabpt(n, m) {
  if (tab && points) std::copy_n(points, Npt, tab);
  if (tabw && counts) std::copy_n(counts, nw, tabw);
  get_dimension_exterieur(rect);
}

o_tabpt::~o_tabpt() {
  delete[] tab;
  delete[] tabw;
}

std::int32_t o_tabpt::Npt_16() const { return tab ? std::clamp(Npt, 0, kMax_points_tabpt) : 0; }

void o_tabpt::copier_de(const o_tabpt& from) {
  if (tab && from.tab) std::copy_n(from.tab, std::min(Npt, from.Npt), tab);
  if (tabw && from.tabw) std::copy_n(from.tabw, std::min(nw, from.nw), tabw);
  rect = from.rect;
  visible = from.visible;
  texture = from.texture;
}

node* o_tabpt::Clone() {
  auto* c = new o_tabpt(Npt, nw);
  c->copier_de(*this);
  return c;
}

void o_tabpt::inverse() {
  if (!tab || Npt < 2) return;
  // Negating the lowest integer wraps to itself, as the design's 32-bit
  // arithmetic did.
  for (std::int32_t i = 0; i < Npt; ++i) tab[i].y = std::int32_t(0u - std::uint32_t(tab[i].y));
}

void o_tabpt::get_dimension_exterieur(TRect& r) {
  Cherche_rect_du_tab_point(tab, std::uint16_t(Npt_16()), r);
}

// Rings are deformed one by one so that the kinds that carry a whole piece
// along a curve (the fitting deformations) see each ring as one piece. The
// counts are trusted only as far as the point table reaches.
void o_tabpt::deforme(Tdeform* d, std::int32_t& a, std::int32_t& b) {
  if (!d) return;
  if (tab && Npt > 0) {
    if (nw >= 2 && tabw) {
      std::int32_t debut = 0;
      for (std::int32_t k = 0; k < nw && debut < Npt; ++k) {
        const std::int32_t n = std::clamp(tabw[k], 0, Npt - debut);
        d->fait(tab + debut, n, &a, &b);
        debut += n;
      }
    } else {
      d->fait(tab, Npt, &a, &b);
    }
  }
  get_dimension_exterieur(rect);
}

// ---- o_tabpt_coter ------------------------------------------------------------------------

node* o_tabpt_coter::Clone() {
  auto* c = new o_tabpt_coter(Npt, nw, une_couleur);
  c->copier_de(*this);
  return c;
}

void o_tabpt_coter::affiche_poly(HDC dc, tforme_color* style) {
  if (!style) {
    o_tabpt::affiche_poly(dc, style);
    return;
  }
  const bool bordure = style->avec_bordure;
  style->avec_bordure = false;
  o_tabpt::affiche_poly(dc, style);
  style->avec_bordure = bordure;
}

void o_tabpt_coter::affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool, std::uint32_t) {
  if (!g || !style || (nw != 0 && nw != 1)) return;
  const std::int32_t n = Npt_16();
  if (n <= 0) return;
  // A scale under half a twip per pixel rounds to 0; dividing by 1 then
  // keeps the arrowhead drawable instead of dividing by zero.
  std::int64_t s = pas_round(scale);
  if (s <= 0) s = 1;
  std::vector<Gdiplus::Point> pts(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i)
    pts[std::size_t(i)] = Gdiplus::Point(std::int32_t(pas_div(std::int64_t(tab[i].x), s)),
                                         std::int32_t(pas_div(std::int64_t(tab[i].y), s)));
  const float largeur = float(style->epaisseur) / scale;
  const BYTE r = GetRValue(une_couleur), gr = GetGValue(une_couleur), b = GetBValue(une_couleur);
  if (nw == 1) {
    Gdiplus::SolidBrush brush(Gdiplus::Color(style->transparent, r, gr, b));
    g->FillPolygon(&brush, pts.data(), n);
    const std::uint32_t inverse = une_couleur ^ 0xFFFFFFu;
    Gdiplus::Pen pen(Gdiplus::Color(style->transparence_ligne, GetRValue(inverse), GetGValue(inverse),
                                    GetBValue(inverse)),
                     largeur);
    g->DrawPolygon(&pen, pts.data(), n);
  } else {
    Gdiplus::Pen pen(Gdiplus::Color(style->transparence_ligne, r, gr, b), largeur);
    g->DrawPolygon(&pen, pts.data(), n);
  }
}
