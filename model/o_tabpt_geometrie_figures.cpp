// Figures generated from a point array into a list of shapes: wedges from
// every segment to a centre, progressive lines, rays parallel to the
// segments, hooks and haloes rebuilt into a path, one shape per ring.
// Every generated shape is a path (`Tforme_dessin`) whose nodes are stored
// relative to its origin, its first point.

#include <cmath>  // cos, sin, fabs
#include <cstdint>
#include <cstring>  // strncpy
#include <numbers>  // pi
#include <string>

#include "foundation/hls_rvb.h"        // hls_to_tcolorref, tcolorref_to_hls
#include "foundation/interpolation.h"  // IN_Between, IN_Between_int
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // angle_radian, distance
#include "model/font_ob2.h"            // ligneNode, polyNode
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/noeuds_chemin.h"       // pointNode, splineNode, add_point_zero, add_point, Add_poly
#include "model/o_tabpt.h"
#include "model/o_tabpt_figures.h"  // TD_Transform
#include "model/o_tabpt_geometrie_p.h"
#include "model/tforme_dessin.h"

using o_tabpt_geometrie::Anneau;
using o_tabpt_geometrie::pour_chaque_anneau;

namespace {


std::int32_t rond(double v) { return std::int32_t(pas_round(v)); }
std::int32_t ecart(std::int32_t a, std::int32_t o) { return std::int32_t(std::int64_t(a) - o); }

// A new path at p (with its start node).
Tforme_dessin* nouveau_chemin(const T2DPOINT& p) { return new Tforme_dessin(p.x, p.y); }

void ligne_vers(Tforme_dessin* f, std::int32_t x, std::int32_t y) {
  f->elements->insert(new ligneNode(ecart(x, f->x), ecart(y, f->y)));
}

void nommer(Tforme_dessin* f, const std::string& nom) {
  f->set_name(nom);
}

void ajouter(metalist* list, Tforme_dessin* f) {
  f->calcul();
  list->insert(f);
}

}  // namespace

// ---- wedges -----------------------------------------------------------------------------

void o_tabpt::Genere_vecteur_pour_relier_au_centre(metalist* list, std::uint32_t colour, bool rainbow) {
  TPoint c;
  get_centre(c);
  Relier_ce_tableau_a_ce_point(c, list, colour, rainbow);
}

void o_tabpt::Positionnement_de_la_moyenne_des_points(metalist* list, std::uint32_t colour, bool rainbow) {
  if (!tab || Npt <= 0) return;
  double sx = 0, sy = 0;
  for (std::int32_t i = 0; i < Npt; ++i) {
    sx += tab[i].x;
    sy += tab[i].y;
  }
  Relier_ce_tableau_a_ce_point(TPoint{rond(sx / Npt), rond(sy / Npt)}, list, colour, rainbow);
}

LongBool o_tabpt::Genere_vecteur_pour_relier_au_centre_de_graviter(metalist* list, std::uint32_t colour,
                                                                   bool rainbow) {
  TPoint inutile;
  Get_millieu_de_ces_points(inutile);
  if (!tab) return 0;
  // The centroid of the outline taken as a wire: each segment weighs its
  // length at its midpoint.
  double sl = 0, sx = 0, sy = 0;
  for (std::int32_t k = 0; k + 1 < Npt; ++k) {
    const double l = distance(tab[k].x, tab[k].y, tab[k + 1].x, tab[k + 1].y);
    sl += l;
    sx += l * (double(tab[k].x) + tab[k + 1].x) / 2;
    sy += l * (double(tab[k].y) + tab[k + 1].y) / 2;
  }
  if (sl == 0) return 0;
  return Relier_ce_tableau_a_ce_point(TPoint{rond(sx / sl), rond(sy / sl)}, list, colour, rainbow);
}

LongBool o_tabpt::Relier_ce_tableau_a_ce_point(const TPoint& centre, metalist* list, std::uint32_t colour,
                                               bool rainbow) {
  if (!tab || Npt <= 1 || !list) return 0;
  pour_chaque_anneau(*this, 2, [&](Anneau a) {
    for (std::int32_t k = a.debut; k + 1 < a.debut + a.count; ++k)
      Deux_points_relier_au_centre(k + 1, list, tab[k], tab[k + 1], centre, colour, rainbow);
  });
  return 0;
}

void o_tabpt::Deux_points_relier_au_centre(std::int32_t index, metalist* list, const T2DPOINT& a,
                                           const T2DPOINT& b, const TPoint& centre, std::uint32_t colour,
                                           bool rainbow) {
  if (!list || (a.x == b.x && a.y == b.y)) return;
  Tforme_dessin* f = nouveau_chemin(a);
  std::string nom = std::string("quartier") + " " + "N°" + " " + std::to_string(index);
  nom[0] = 'Q';
  nommer(f, nom);
  ligne_vers(f, b.x, b.y);
  ligne_vers(f, centre.x, centre.y);
  Add_poly(f);
  f->epaisseur = 1;
  f->epaisseur_went = 1;
  f->avec_bordure = false;
  f->Desactiver_tous_les_effets(-1);
  // The wedge's shade follows its edge's direction: a rainbow round the
  // hue circle, or the given colour lit by |cos| of the direction.
  const double angle = angle_radian(a.x, a.y, b.x, b.y);
  COLORREF c = 0;
  if (rainbow) {
    hls_to_tcolorref(angle * 180.0 / std::numbers::pi, 0.5, 1.0, c);
  } else {
    double h = 0, l = 0, s = 0;
    tcolorref_to_hls(colour, h, l, s);
    hls_to_tcolorref(h, std::fabs(std::cos(angle)), s, c);
  }
  f->couleur_pinceau = c;
  f->brush1.lbStyle = BS_SOLID;
  f->brush1.lbColor = c;
  ajouter(list, f);
}

// ---- progressive lines and rays -----------------------------------------------------------

void o_tabpt::Dessiner_une_ligne_progressive(metalist* list, std::int32_t w1, std::int32_t w2, bool reverse,
                                             bool symmetric, std::uint32_t colour) {
  if (!tab || !list) return;
  const std::int32_t n = Npt;
  const std::int32_t moitie = n / 2;
  for (std::int32_t i = 1; i < n; ++i) {
    Tforme_dessin* f = nouveau_chemin(tab[i - 1]);
    ligne_vers(f, tab[i].x, tab[i].y);
    if (symmetric) {
      // The second width runs toward 1 in the first half and toward 0 in
      // the second.
      if (i < (n - 1) / 2) {
        f->epaisseur = IN_Between_int(w1, 1, i, moitie);
        f->epaisseur_seconde = IN_Between_int(w2, 1, i, moitie);
      } else {
        f->epaisseur = IN_Between_int(w1, 1, n - i, moitie);
        f->epaisseur_seconde = IN_Between_int(w2, 0, n - i, moitie);
      }
    } else if (reverse) {
      f->epaisseur = IN_Between_int(w1, 1, i, n);
      f->epaisseur_seconde = IN_Between_int(w2, 0, i, n);
    } else {
      f->epaisseur = IN_Between_int(1, w1, i, n);
      f->epaisseur_seconde = IN_Between_int(0, w2, i, n);
    }
    f->epaisseur_went = f->epaisseur;
    f->couleur_pinceau = colour;
    ajouter(list, f);
  }
}

void o_tabpt::Genere_des_rayons(metalist* list, std::int32_t angle, std::int32_t length, std::int32_t count,
                                tforme_color* style, std::uint32_t, bool use_stops, bool hls, bool exp) {
  if (!tab || !list || Npt < 2 || count <= 0) return;
  const double a = angle * std::numbers::pi / 180.0;
  T_Col_point_couleur* stops = (use_stops && style) ? style->rec_relief.col_relief : nullptr;
  for (std::int32_t i = 0; i + 1 < Npt; ++i) {
    const T2DPOINT& A = tab[i];
    const T2DPOINT& B = tab[i + 1];
    for (std::int32_t h = 1; h <= count; ++h) {
      const double m = double(length) * h / count;
      const std::int32_t dx = rond(std::cos(a) * m);
      const std::int32_t dy = rond(m * std::sin(a));
      Tforme_dessin* f = nouveau_chemin(T2DPOINT{ecart(A.x, -dx), ecart(A.y, dy)});
      ligne_vers(f, ecart(B.x, -dx), ecart(B.y, dy));
      // The farther the ray, the more transparent.
      f->transparent = std::uint8_t(255 - IN_Between(0, 255, h, count));
      if (stops) {
        std::int32_t transparence = f->transparent;
        f->couleur_pinceau = stops->in_between_color(double(std::int64_t(h) * 1000 / count), hls, exp, transparence);
      }
      ajouter(list, f);
    }
  }
}

// ---- paths rebuilt from the points ---------------------------------------------------------

void o_tabpt::Dessiner_des_crochets(metalist* list, TD_Transform t) {
  if (!list) return;
  list->FreeAll();
  if (!tab || Npt <= 0) return;
  const T2DPOINT O = tab[0];
  auto noeud = [&](std::int32_t x, std::int32_t y) -> node* {
    if (t == TD_Transform_Spline) return new splineNode(x, y);
    return new ligneNode(x, y);
  };
  pour_chaque_anneau(*this, 2, [&](Anneau a) {
    if (a.count <= 0) return;
    for (std::int32_t i = a.debut; i < a.debut + a.count; ++i) {
      const T2DPOINT& P = tab[i];
      if (i == 0) {
        add_point_zero(list);
      } else if (i == a.debut) {
        add_point(list, ecart(P.x, O.x), ecart(P.y, O.y));
      } else if (t == TD_Transform_rien) {
        list->insert(new pointNode(ecart(P.x, O.x), ecart(P.y, O.y)));
      } else if ((i + 1) % 2 == 1) {
        list->insert(noeud(ecart(P.x, O.x), ecart(P.y, O.y)));
      } else {
        // Even points are pushed a quarter turn counter-clockwise by the
        // length of the segment that ends there.
        const T2DPOINT& avant = tab[i - 1];
        const double an = angle_radian(avant.x, avant.y, P.x, P.y);
        const double L = distance(avant.x, avant.y, P.x, P.y);
        list->insert(noeud(std::int32_t(pas_round(std::cos(an + std::numbers::pi / 2) * L) + P.x - O.x),
                           std::int32_t(P.y - pas_round(std::sin(an + std::numbers::pi / 2) * L) - O.y)));
      }
    }
    if (nw >= 2) list->insert(new polyNode(ecart(tab[a.debut].x, O.x), ecart(tab[a.debut].y, O.y)));
  });
}

void o_tabpt::Afficher_chaque_segment(HWND, metalist* list, std::uint32_t colour) {
  if (!tab || Npt <= 0 || !list) return;
  if (nw >= 2) {
    pour_chaque_anneau(*this, 2, [&](Anneau a) {
      if (a.count <= 0) return;
      Tforme_dessin* f = nouveau_chemin(tab[a.debut]);
      for (std::int32_t i = a.debut + 1; i < a.debut + a.count; ++i) ligne_vers(f, tab[i].x, tab[i].y);
      f->cotation.debut = 0;
      f->cotation.fin = 0;
      ajouter(list, f);
    });
    return;
  }
  Tforme_dessin* f = nouveau_chemin(tab[0]);
  for (std::int32_t i = 1; i < Npt; ++i) ligne_vers(f, tab[i].x, tab[i].y);
  f->cotation.debut = 0;
  f->cotation.fin = 0;
  if (nw == 1) Add_poly(f);
  f->brush1.lbColor = colour;
  ajouter(list, f);
}
