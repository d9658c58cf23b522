// The flood-fill marker and the tree: their GDI and GDI+ drawings, their
// POV-Ray scenes, the tree's explosion into paths and the tree's records.

#include <algorithm>  // max
#include <cmath>      // cos, sin
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"  // hls_to_tcolorref
#include "foundation/utile.h"    // angle_radian
#include "model/calque.h"        // TCalque drawing interface
#include "model/points.h"        // tresize, un_resize
#include "model/pov_stream.h"    // TpovStream
#include "model/tformedk_p.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/sysutils.h"  // Random

using namespace tformedk_detail;

// ---- flood-fill marker -----------------------------------------------------------------

// A point: a resize moves it and leaves its radii, which the text reader
// does not read back.
void tformedb_floodfill::resize(const tresize& change) {
  TForme::resize(change);
  un_resize(x, y, change);
  calcul();
}

// The clip keeps the flood inside the area being painted: the fill spreads
// over the screen's pixels and must never reach past the drawing window's
// own part of them.
void tformedb_floodfill::paint(HDC dc, TRect* clip) {
  if (dc == nullptr) return;
  const int sauve = SaveDC(dc);
  if (clip != nullptr) IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
  HBRUSH brosse = CreateSolidBrush(brush1.lbColor & 0xFFFFFF);
  HGDIOBJ ancienne = SelectObject(dc, brosse);
  const COLORREF sous = GetPixel(dc, x, y);
  if (sous != CLR_INVALID) ExtFloodFill(dc, x, y, sous, FLOODFILLSURFACE);
  SelectObject(dc, ancienne);
  DeleteObject(brosse);
  RestoreDC(dc, sauve);
}

void tformedb_floodfill::Paint_selection(HDC dc, enum_outils, bool) {
  const POINT p[7] = {{x - 128, y - 256}, {x + 128, y - 256}, {x + 128, y + 256}, {x - 128, y + 256},
                      {x - 128, y - 200}, {x - 182, y - 200}, {x - 128, y - 256}};
  Polyline(dc, p, 7);
}

void tformedb_floodfill::Export_POV(TpovStream* pov) {
  if (pov == nullptr || pov->passage != TPasPOV_graphic) return;
  const std::int32_t cx = std::int32_t((std::int64_t(rect.left) + rect.right) / 2);
  const std::int32_t cy = std::int32_t((std::int64_t(rect.top) + rect.bottom) / 2);
  pov->Ecrire(Texte_des_formes_digitales(477) + " {");
  pov->Out_vecteur_xyz(cx, -cy, pov->zun);
  pov->Ecrire_rgb(brush1.lbColor);
  pov->Ecrire_crlf("}");
}

// ---- tree: growth ----------------------------------------------------------------------------

tformedb_arbo::tformedb_arbo(std::int32_t x_, std::int32_t y_, std::int32_t r_) : tformedk(x_, y_, r_, r_, false) {
  couleur_pinceau = 0x00FF00;
  // A new tree has no name: its record's name line reads name="".
  set_name("");
}

std::int32_t tformedb_arbo::Demi_longueur() const { return rnd(double(r) / 2 / (Profondeur() - 1)); }

// A depth below 2 (only a damaged file holds one) grows as depth 2: the
// branch length divides by depth - 1.
void tformedb_arbo::Pousser(const std::function<void(const Trace&)>& f) const {
  const std::int32_t D = Profondeur(), N = Nb_branche, A = Angle_defaut_possible;
  const std::int32_t L = Demi_longueur(), feuille = L / 4;
  const double decalage = Should_be_offseted_by_this_angle * std::numbers::pi / 180;
  // The random angles and colours come from a sequence of the tree's own,
  // seeded by its place and its shape, so that every paint, an undone move
  // or a reopened drawing shows the same tree.
  std::uint32_t graine = (0x2545F491u ^ std::uint32_t(x)) * 0x01000193u ^ std::uint32_t(y);
  graine = (graine * 0x01000193u) ^ std::uint32_t(r) ^ (std::uint32_t(N) << 8) ^ (std::uint32_t(D) << 16) ^
           (std::uint32_t(A) << 20);
  auto Random = [&graine](std::int32_t m) -> std::int32_t {
    graine = graine * 0x08088405u + 1u;
    return m <= 0 ? 0 : std::int32_t((std::uint64_t(graine) * std::uint64_t(m)) >> 32);
  };
  f(Trace{Trace::tronc, TPoint{x, y}, TPoint{x, y}, L, -1, brush1.lbColor});
  struct Bout {
    TPoint p;
    double angle;
  };
  // One branch from p at angle theta; its end is kept for the next level.
  auto branche = [&](const TPoint& p, double theta, std::int32_t W, std::int32_t niveau, std::vector<Bout>& suite) {
    const TPoint e{rnd(p.x + std::cos(theta) * 2 * L), rnd(p.y - std::sin(theta) * 2 * L)};
    COLORREF teinte = 0;
    std::uint32_t c = brush1.lbColor;
    if (En_couleur && Arc_en_ciel) {
      hls_to_tcolorref(angle_radian(p.x, p.y, e.x, e.y) * 180 / std::numbers::pi, 0.5, 1, teinte);
      c = teinte;
    } else if (En_couleur) {
      const std::int32_t b = Random(255), g = Random(255), rouge = Random(255);
      c = RGB(rouge, g, b);
    }
    f(Trace{Trace::branche, p, e, W, niveau, c});
    if (niveau == D - 1 && Afficher_les_feuilles)
      f(Trace{Trace::feuille, e, e, feuille, niveau, (En_couleur && Arc_en_ciel) ? std::uint32_t(teinte) : couleur_pinceau});
    suite.push_back(Bout{e, theta});
  };
  std::vector<Bout> bouts, suite;
  for (std::int32_t k = 0; k < N; ++k) branche(TPoint{x, y}, k * 2 * std::numbers::pi / N + decalage, L, -1, bouts);
  for (std::int32_t v = 0; v < D; ++v) {
    suite.clear();
    const std::int32_t W = rnd(double(D - v) / D * L);
    for (const Bout& b : bouts)
      for (std::int32_t j = 0; j <= v + 1; ++j) {
        const double theta = (A > 0 ? Random(A) : 0) * std::numbers::pi / 180 + (j * (std::numbers::pi / 2) / D + b.angle - std::numbers::pi / 4) + decalage;
        branche(b.p, theta, W, v, suite);
      }
    bouts.swap(suite);
  }
}

// ---- tree: drawings --------------------------------------------------------------------------

namespace {

// The trunk, the same in both GDI renderers: a disc of the fill colour
// without outline, in logical units.
void peindre_le_tronc(HDC dc, const tformedb_arbo::Trace& t) {
  HBRUSH b = CreateSolidBrush(t.couleur & 0xFFFFFF);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, GetStockObject(NULL_PEN));
  Ellipse(dc, t.p.x - t.largeur, t.p.y - t.largeur, t.p.x + t.largeur, t.p.y + t.largeur);
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(b);
}

}  // namespace

void tformedb_arbo::paint(HDC dc, TRect*) {
  if (dc == nullptr) return;
  Pousser([&](const Trace& t) {
    switch (t.genre) {
      case Trace::tronc: peindre_le_tronc(dc, t); break;
      case Trace::branche: {
        HPEN p = CreatePen(PS_SOLID, t.largeur / 2, t.couleur & 0xFFFFFF);
        HGDIOBJ ap = SelectObject(dc, p);
        MoveToEx(dc, t.p.x, t.p.y, nullptr);
        LineTo(dc, t.e.x, t.e.y);
        SelectObject(dc, ap);
        DeleteObject(p);
        break;
      }
      case Trace::feuille: {
        HPEN p = CreatePen(PS_SOLID, 1, t.couleur & 0xFFFFFF);
        HBRUSH b = CreateSolidBrush(t.couleur & 0xFFFFFF);
        HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, b);
        Ellipse(dc, t.p.x - t.largeur, t.p.y - t.largeur, t.p.x + t.largeur, t.p.y + t.largeur);
        SelectObject(dc, ab);
        SelectObject(dc, ap);
        DeleteObject(b);
        DeleteObject(p);
        break;
      }
    }
  });
}

// The trunk is the GDI painting's, on the graphics' device context, opaque
// and without smoothing; branches and leaves take the shape's transparency.
void tformedb_arbo::rozo(void*, HDC dc, Gdiplus::Graphics* g, TRect*, float scale, bool, std::uint32_t) {
  if (g == nullptr || scale <= 0) return;
  auto couleur = [](std::uint32_t c, std::uint8_t a) {
    return Gdiplus::Color(a, BYTE(c & 0xFF), BYTE((c >> 8) & 0xFF), BYTE((c >> 16) & 0xFF));
  };
  Pousser([&](const Trace& t) {
    switch (t.genre) {
      case Trace::tronc:
        if (dc != nullptr) {
          Tvue_gdi_du_graphique vue(dc, g, scale);
          peindre_le_tronc(dc, t);
        }
        break;
      case Trace::branche: {
        Gdiplus::Pen p(couleur(t.couleur, transparent), Gdiplus::REAL((t.largeur / 2) / scale));
        p.SetStartCap(Gdiplus::LineCapRound);
        p.SetEndCap(Gdiplus::LineCapRound);
        g->DrawLine(&p, Gdiplus::REAL(t.p.x / scale), Gdiplus::REAL(t.p.y / scale), Gdiplus::REAL(t.e.x / scale),
                    Gdiplus::REAL(t.e.y / scale));
        break;
      }
      case Trace::feuille: {
        Gdiplus::SolidBrush b(couleur(t.couleur, transparent));
        const std::int32_t l = rnd((t.p.x - t.largeur) / scale), h = rnd((t.p.y - t.largeur) / scale);
        const std::int32_t d = rnd(2.0 * t.largeur / scale);
        g->FillEllipse(&b, Gdiplus::REAL(l), Gdiplus::REAL(h), Gdiplus::REAL(d), Gdiplus::REAL(d));
        break;
      }
    }
  });
}

// A sphere at the start of every branch, each level higher; a flat layer
// is given a depth of 5000 for it.
void tformedb_arbo::Export_POV(TpovStream* pov) {
  if (pov == nullptr || pov->passage != TPasPOV_graphic) return;
  if (pov->zun == pov->zdeux) pov->zdeux = 5000;
  const std::int32_t D = Profondeur();
  Pousser([&](const Trace& t) {
    if (t.genre != Trace::branche) return;
    const std::int32_t z = rnd((pov->zdeux - pov->zun) / 1000.0 * (t.niveau + 1) / (D + 1));
    pov->Ecrire("sphere{<" + std::to_string(t.p.x) + "," + std::to_string(t.p.y) + "," + std::to_string(z) + ">," +
                std::to_string(t.largeur) + "\t");
    pov->Out_pigment_rgb(couleur_pinceau);
    pov->Ecrire_crlf("}");
  });
}

void tformedb_arbo::Explose_arborecence(TCalque* c) {
  if (c == nullptr) return;
  Pousser([&](const Trace& t) {
    switch (t.genre) {
      case Trace::tronc:
        c->Ds_Start_path(t.p.x, t.p.y);
        c->Ds_Add_cercle_elem(t.largeur);
        c->Ds_Set_Fill_color(brush1.lbColor);
        c->Ds_Set_stroke_color(couleur_pinceau);
        c->Ds_Add_ce_chemin();
        break;
      case Trace::branche:
        c->Ds_Start_path(t.p.x, t.p.y);
        c->Ds_Add_relative_ligne(t.e.x, t.e.y, true);
        c->Ds_Set_stroke_color(t.couleur);
        c->Ds_Add_ce_chemin();
        break;
      case Trace::feuille:
        c->Ds_Start_path(t.p.x, t.p.y);
        c->Ds_Add_cercle_elem(t.largeur);
        c->Ds_Set_Fill_color(t.couleur);
        c->Ds_Set_stroke_color(t.couleur);
        c->Ds_Add_ce_chemin();
        break;
    }
  });
}

// ---- tree: records ---------------------------------------------------------------------------

void tformedb_arbo::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_name(s);
  Export_ato_data(s, Nb_branche, 333);
  Export_ato_data(s, Nb_profondeur, 579);
  Export_ato_data(s, Angle_defaut_possible, 581);
  Export_ato_data(s, Should_be_offseted_by_this_angle, 580);
  Export_ato_data(s, En_couleur ? 1 : 0, 582);
  Export_ato_data(s, Arc_en_ciel ? 1 : 0, 583);
  Export_ato_data(s, Afficher_les_feuilles ? 1 : 0, 584);
  close_dkato(s);
}

void tformedb_arbo::Under_Export_ato_binaire(node* out) {
  out->Export_ato_binaire_integer(2701, Nb_branche);
  out->Export_ato_binaire_integer(2702, Nb_profondeur);
  out->Export_ato_binaire_integer(2703, Angle_defaut_possible);
  out->Export_ato_binaire_integer(2704, Should_be_offseted_by_this_angle);
  out->Export_ato_binaire_bool(2705, En_couleur);
  out->Export_ato_binaire_bool(2706, Arc_en_ciel);
  out->Export_ato_binaire_bool(2707, Afficher_les_feuilles);
}
