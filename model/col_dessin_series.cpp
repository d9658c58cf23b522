// Series of figures on a construction segment: figures spread on the circle
// the segment is the diameter of, a spiral of growing figures, a target of
// rings or sectors, and the parts of a cylinder shaded by a light.

#include <algorithm>  // max
#include <cmath>
#include <cstdlib>  // abs
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"  // hls_to_tcolorref, ihls_to_tcolorref, tcolorref_to_hls
#include "foundation/my_math.h"  // Get_arc_cosinus
#include "foundation/utile.h"    // angle_radian, distance, millieu
#include "model/col_dessin.h"
#include "model/col_dessin_commandes_p.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"

namespace {

using commandes::arrondi;
using commandes::point_du_noeud;

// The line width of the cylinder's lines.
std::int32_t epaisseur_du_cylindre = 100;

// Node 1 is stored relative to o, so the far end on the drawing is o + n; m is already absolute.
// With o = (100, 100) and n = (400, 0), d is 400 and m is (300, 100).
struct Segment {
  Tforme_dessin* base;
  TPoint o, n;  // origin, node 1 (relative)
  double d;     // length
  TPoint m;     // midpoint
};

// Accepts only a Tforme_dessin with exactly two nodes; a null selection fails the cast and gives
// false too. On false, s is left as it was, so each caller tests the answer before reading it.
bool segment_de_construction(TForme* f, Segment& s) {
  auto* p = dynamic_cast<Tforme_dessin*>(f);
  if (p == nullptr || p->elements->count() != 2) return false;
  s.base = p;
  s.o = TPoint{p->x, p->y};
  s.n = point_du_noeud(p, 1);
  s.d = distance(0, 0, s.n.x, s.n.y);
  s.m = TPoint{millieu(s.o.x, s.o.x + s.n.x), millieu(s.o.y, s.o.y + s.n.y)};
  return true;
}

// h is a hue in degrees. Callers pass g * 360 / n with g < n, so the series stops short of 360 and
// its last colour does not repeat the first.
COLORREF teinte(double h) {
  COLORREF c = 0;
  hls_to_tcolorref(h, 0.5, 1, c);
  return c;
}

COLORREF iteinte(std::int32_t h) {
  COLORREF c = 0;
  ihls_to_tcolorref(h, 50, 100, c);
  return c;
}

}  // namespace

// p is the figure size in percent of the segment's length: a segment of 1000 with p = 10 gives
// sigma = 100. That is the circle's node distance from its centre, or the side of the four-sided
// figures.
void Tcol_dessin::Ajouter_la_repartition_des_cercles(std::int32_t n, std::int32_t p, type_de_figure_choisir figure) {
  Segment s{};
  if (!segment_de_construction(last_selection(), s) || n <= 0) return;
  for (std::int32_t g = 0; g < n; ++g) {
    const double lambda = 2.0 * g * std::numbers::pi / n;
    // The y axis runs downwards, so the sine is subtracted. With n = 4 and d = 1000, figure 1 has
    // lambda at 90 degrees and sits 500 above the midpoint.
    const TPoint q{arrondi(s.d * std::cos(lambda) / 2 + s.m.x), arrondi(s.m.y - s.d * std::sin(lambda) / 2)};
    const float sigma = float(p * s.d / 100);
    Tforme_dessin* f = nullptr;
    if (figure == TDF_cercle) {
      f = new Tforme_dessin(q.x, q.y);
      f->elements->insert(new cercleNode(arrondi(sigma), 0));
    } else {
      // The figures turn with their place on the circle: h is the direction from the midpoint to
      // q. The start point is chosen so that q is the corner reached after the third side.
      // TDF_carre has a side along the radius, the other figure its diagonal.
      const double h = angle_radian_2pt(s.m, q);
      float u = float(h + (figure == TDF_carre ? std::numbers::pi / 2 : std::numbers::pi / 4));
      f = new Tforme_dessin(q.x + arrondi(sigma * std::cos(u)), q.y - arrondi(sigma * std::sin(u)));
      // Nodes are relative to the shape's start, so courant adds up the sides. Each side turns by
      // 90 degrees, and the fourth returns to the start within rounding.
      TPoint courant{0, 0};
      for (std::int32_t k = 0; k < 4; ++k) {
        u = float(u - std::numbers::pi / 2);
        courant = TPoint{courant.x + arrondi(sigma * std::cos(u)), courant.y - arrondi(sigma * std::sin(u))};
        f->elements->insert(new ligneNode(courant.x, courant.y));
      }
    }
    f->elements->add_poly();
    f->brush1.lbColor = teinte(double(g) * 360 / n);
    f->epaisseur = 0;
    f->calcul();
    insert(f);
  }
  // The old selection is dealt with while the base is still its entry. The range is then counted
  // back from count() as it stands after that call, so it covers the n new figures even if the
  // list got shorter.
  free_col_select();
  vide_selection();
  sel_ins_ab(count() - n, pred_count());
}

// The spiral starts at the segment's midpoint and makes q quarter turns. Distance and size both
// grow with g: for n = 4 and d = 800, rho takes 0, 100, 200, 300 and u takes 80, 100, 133, 200.
// The divisor of u is never below 4, as g stops at n - 1.
void Tcol_dessin::ajouter_le_dessin_d_une_spirale(std::int32_t n, std::int32_t q, type_de_figure_choisir figure) {
  Segment s{};
  if (!segment_de_construction(last_selection(), s) || n <= 0) return;
  const std::int32_t c0 = count();
  float rho = 0;
  for (std::int32_t g = 0; g < n; ++g) {
    const double lambda = q * std::numbers::pi / 2 * g / n;
    const double px = s.m.x + std::cos(lambda) * rho, py = s.m.y - rho * std::sin(lambda);
    const double u = s.d / (2.0 * n - 2.0 * g + 2);
    auto* f = new Tforme_dessin(arrondi(px), arrondi(py));
    const std::int32_t v = arrondi(u);
    switch (figure) {
      case TDF_cercle:
        f->elements->insert(new cercleNode(v, 0));
        commandes::nommer(f, "Spirale");
        break;
      // The shape's origin is itself the first corner, so three lines are enough for the four
      // corners.
      case TDF_carre:
        f->elements->add_ligne(v, 0);
        f->elements->add_ligne(v, v);
        f->elements->add_ligne(0, v);
        break;
      default:
        f->elements->add_ligne(v, v);
        f->elements->add_ligne(0, 2 * v);
        f->elements->add_ligne(-v, v);
        break;
    }
    f->Add_poly();
    f->brush1.lbColor = teinte(double(g) * 360 / n);
    f->epaisseur = f->epaisseur_went = 0;
    f->calcul();
    insert(f);
    rho = float(rho + s.d / (2.0 * n));
  }
  vide_selection();
  // The base stays in the list, only unselected, so the index noted before the loop still marks
  // the first new figure.
  sel_ins_ab(c0, pred_count());
}

// Works from the outermost radius inwards, so each smaller figure is inserted after the larger
// ones it overlaps. s.d is the full diameter of the target.
void Tcol_dessin::ajouter_le_dessin_d_une_cible(std::int32_t anneaux, Type_de_cible genre, bool supprimer_la_base,
                                                bool relief, std::int32_t secteurs) {
  Segment s{};
  if (!segment_de_construction(last_selection(), s) || anneaux <= 0) return;
  commandes::Sablier sablier;
  const std::int32_t c0 = count();
  const double r = s.d / 2;
  std::int32_t e = arrondi(r);
  for (std::int32_t j = 0; j < anneaux; ++j) {
    const std::int32_t f = anneaux - j;
    // f counts down from anneaux to 1, so four rings get the hues 360, 270, 180 and 90 from the
    // outside in.
    const double h = double(f) * 360 / anneaux;
    const COLORREF couleur = iteinte(arrondi(h));
    if (genre == TDC_concentrique) {
      auto* c = new Tforme_dessin(s.m.x, s.m.y);
      c->elements->insert(new cercleNode(e, 0));
      c->elements->add_poly();
      c->brush1.lbColor = couleur;
      c->epaisseur = 0;
      c->calcul();
      insert(c);
    } else if ((genre == TDC_cercle_and_secteur || genre == TDC_arc_de_cercle) && secteurs > 0) {
      const std::int32_t w = arrondi(360.0 / secteurs);
      for (std::int32_t k = 0; k < secteurs; ++k) {
        const std::int32_t alpha = k * w;
        const double a1 = alpha * std::numbers::pi / 180, a2 = (alpha + w) * std::numbers::pi / 180;
        auto* c = new Tforme_dessin(s.m.x, s.m.y);
        c->brush1.lbColor = couleur;
        c->elements->insert(new arcNode(arrondi(e * std::cos(a1)), -arrondi(e * std::sin(a1))));
        c->elements->insert(new arcNode(arrondi(e * std::cos(a2)), -arrondi(e * std::sin(a2))));
        if (genre == TDC_cercle_and_secteur) {
          c->epaisseur = 0;
        } else {
          c->elements->add_ligne(0, 0);
          c->epaisseur = 1;
          // The XOR gives the complement of the fill, which keeps the outline visible on it:
          // 0x0000FF is outlined in 0xFFFF00.
          c->couleur_pinceau = couleur ^ 0xFFFFFF;
          if (relief) {
            c->rec_relief.activer = -1;
            // The relief points along the middle of its sector: with w = 40 and alpha = 80 the
            // angle is 100. The light falls from 200 on the outer ring towards 100, so four rings
            // get 200, 175, 150 and 125.
            c->rec_relief.angle = arrondi(w / 2.0 + alpha);
            c->rec_relief.longeur = 888;
            c->rec_relief.lumiere = arrondi(f * 100.0 / anneaux + 100);
            c->rec_relief.minimum = 12;
            c->rec_relief.color = couleur;
            c->epaisseur = 50;
            c->couleur_pinceau = couleur;
          }
        }
        c->elements->add_poly();
        c->calcul();
        insert(c);
      }
    }
    e -= arrondi(r / anneaux);
  }
  // The new figures are counted before free_col_select can change the length of the list. The
  // count may be 0, when sectors are asked with secteurs at 0 or less, and then no range is
  // selected.
  const std::int32_t faites = count() - c0;
  if (supprimer_la_base) free_col_select();
  vide_selection();
  if (faites > 0) sel_ins_ab(count() - faites, pred_count());
}

// A width of 25 twips or less would give a step of 0 (half a twip rounds
// to even): the step is at least 1 twip so that the offsets reach 0.
void Tcol_dessin::dessiner_un_cylindre(T_cylindre partie, std::int32_t largeur, std::int32_t& compteur,
                                       std::uint32_t couleur, std::int32_t angle) {
  // The segment is the cylinder's axis, largeur its full width and angle the light's direction in
  // degrees. compteur is only added to, never reset, so a caller can total several parts.
  Segment s{};
  if (!segment_de_construction(last_selection(), s) || largeur <= 0) return;
  const TPoint p0 = point_du_noeud(s.base, 0);
  const double d = distance(p0.x, p0.y, s.n.x, s.n.y);
  const double e = angle_radian(p0.x, p0.y, s.n.x, s.n.y);
  double teinte_h = 0, lumiere = 0, saturation = 0;
  tcolorref_to_hls(couleur, teinte_h, lumiere, saturation);
  const std::int32_t pas = std::max(1, arrondi(largeur / 50.0));
  const double moitie = largeur / 2.0;
  const double o = angle * std::numbers::pi / 180;
  // The offset over the half width is read as the cosine of the surface's angle, and the light
  // fades with the gap to o. With angle = 90 the axis gets 1 and the edge 0.5. The ratio cannot
  // pass 1, because f starts at largeur / 2 in whole numbers.
  auto lum = [&](double f) { return 1 - std::abs(Get_arc_cosinus(std::abs(f) / moitie) - o) / std::numbers::pi; };
  // dir(a) x l as real offsets; rounded once the whole expression is made.
  auto dx = [](double a, double l) { return std::cos(a) * l; };
  auto dy = [](double a, double l) { return -std::sin(a) * l; };
  auto forme = [&](double x, double y, double f) {
    auto* p = new Tforme_dessin(arrondi(x), arrondi(y));
    COLORREF c = 0;
    hls_to_tcolorref(teinte_h, lum(f), saturation, c);
    p->couleur_pinceau = c;
    p->epaisseur = p->epaisseur_went = epaisseur_du_cylindre;
    p->avec_bordure = false;
    return p;
  };
  // Called once the nodes are in place, since calcul works on the finished shape; until insert,
  // the shape from forme belongs to no list.
  auto finir = [&](Tforme_dessin* p) {
    p->calcul();
    insert(p);
    ++compteur;
  };
  const double ox = s.o.x, oy = s.o.y;
  const double haut = e + std::numbers::pi / 2, bas = e - std::numbers::pi / 2;
  // Goes from the edge to the axis, so the shapes nearer the axis are inserted later and lie over
  // the wider ones. A width of 1000 gives a step of 20 and offsets from -500 to 0.
  for (std::int32_t f = -(largeur / 2); f <= 0; f += pas) {
    const double grand_f = std::abs(f);
    switch (partie) {
      case TC_Extremiter_plane:
        for (double cote : {bas, haut}) {
          Tforme_dessin* l = forme(ox + dx(cote, grand_f), oy + dy(cote, grand_f), f);
          l->elements->add_ligne(arrondi(dx(e, d)), arrondi(dy(e, d)));
          finir(l);
        }
        break;
      case TC_Extremiter_ronde_start:
      case TC_Extremiter_ronde_end: {
        const bool fin = partie == TC_Extremiter_ronde_end;
        Tforme_dessin* a = forme(ox + (fin ? dx(e, d) : 0), oy + (fin ? dy(e, d) : 0), f);
        const TPoint n1{arrondi(dx(haut, grand_f)), arrondi(dy(haut, grand_f))};
        const TPoint n2{arrondi(dx(bas, grand_f)), arrondi(dy(bas, grand_f))};
        if (fin) {
          a->elements->insert(new arciNode(n1.x, n1.y));
          a->elements->insert(new arciNode(n2.x, n2.y));
        } else {
          a->elements->insert(new arcNode(n1.x, n1.y));
          a->elements->insert(new arcNode(n2.x, n2.y));
        }
        finir(a);
        break;
      }
      case TC_Extremiter_conique_start:
      case TC_Extremiter_conique_end: {
        const bool fin = partie == TC_Extremiter_conique_end;
        const double sens = fin ? 1 : -1;
        Tforme_dessin* c = forme(ox + (fin ? dx(e, d) : 0) + dx(haut, grand_f),
                                 oy + (fin ? dy(e, d) : 0) + dy(haut, grand_f), f);
        // The start is grand_f to the side of the axis. The first line reaches the tip, on the
        // axis and grand_f beyond the segment's end; the second reaches the mirrored side point.
        // The cone is thus as long as its half width.
        c->elements->add_ligne(arrondi(grand_f * (std::cos(bas) + sens * std::cos(e))),
                               arrondi(grand_f * (-std::sin(bas) - sens * std::sin(e))));
        c->elements->add_ligne(arrondi(dx(bas, 2 * grand_f)), arrondi(dy(bas, 2 * grand_f)));
        finir(c);
        break;
      }
    }
  }
  // The axis line goes in last, over the pairs of side lines.
  if (partie == TC_Extremiter_plane) {
    Tforme_dessin* l = forme(ox, oy, 0);
    l->elements->add_ligne(arrondi(dx(e, d)), arrondi(dy(e, d)));
    finir(l);
  }
}
