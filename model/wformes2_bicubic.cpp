// The bicubic patch: creation, geometry, hit test and the three renderers
// (mesh, filled outline, four-colour gradient).

#include "model/wformes2_bicubic.h"

#include <cmath>  // nearbyint, lround

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"          // tcolorref_to_hls, ihls_to_tcolorref
#include "foundation/interpolation.h"    // IN_Between_int, Real_IN_Between
#include "foundation/marqueurs.h"        // demi_taille_marqueur
#include "foundation/u_fast_bitmap_db.h" // Tdbbitmap
#include "model/col_plan_filaire.h"      // vue_filaire
#include "model/font_ob2.h"              // elementlist
#include "model/index_color.h"           // T_Col_point_couleur
#include "model/noeuds_chemin.h"         // TestNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/points.h"                // un_resize
#include "model/style_champs.h"           // Donner_le_style
#include "model/tforme_dessin.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/disque_window_base_globals.h"  // origine_zorid
#include "model/guides_services.h"             // ajouter_un_guide

// Models a surface patch by a 4 by 4 grid of control points, indexed from 1 to 4 both ways; index
// 0 is not part of the shape. Moving, resizing and mirroring change the points and then derive
// rect from them again. To paint, grid lines become temporary Bézier paths that draw themselves,
// as a mesh of eight curves or one closed outline, while the gradient flattens the four edges and
// colours the cells between them. A temporary path needs its style first and calcul next, before
// it is painted or its points are read. The two indices here are shared state: the hit test sets
// them on a hit and leaves the previous values on a miss.
std::int32_t bicubic_point_i = 0, bicubic_point_j = 0;

namespace {

// A path shape from p through the Bézier nodes q (relative to p).
Tforme_dessin* chemin_de_bezier(const T2DPOINT& p, std::initializer_list<T2DPOINT> q) {
  // The nodes are stored relative to the start point, so callers can pass grid points as they are.
  // The path comes back without calcul, which lets the caller add nodes or style first; the caller
  // owns it.
  auto* f = new Tforme_dessin(p.x, p.y);
  f->cotation.debut = f->cotation.fin = 0;
  for (const T2DPOINT& n : q) f->elements->add_Bezier(n.x - p.x, n.y - p.y);
  return f;
}

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

}  // namespace

// ---- creation

tforme_bicubic::tforme_bicubic() : TForme(0, 0, 0, 0) { Recherche_espace(); }

tforme_bicubic::tforme_bicubic(TCTF kind) : TForme(0, 0, 0, 0) {
  // A kind that is neither the plan nor one of the eight quarters fills no points, yet it is still
  // moved below unless it is TCTF_none.
  if (kind == TCTF_plan) {
    Initialisation_plan();
    set_name("Bicubic plan");
  } else if (kind >= TNoQ1 && kind <= TNoQ8) {
    initialisation_quartier();
    set_name("Bicubic Quart");
  }
  Recherche_espace();
  // The starting grid is centred on the origin; the move brings it to positive coordinates. The
  // plan's corner [1][1] goes from (-2000, 2000) to (3000, 7000).
  if (kind != TCTF_none) deplace(5000, 5000);
}

void tforme_bicubic::Initialisation_plan() {
  static constexpr std::int32_t X[5] = {0, -2, -1, 1, 2};
  static constexpr std::int32_t Y[5] = {0, 2, 1, -1, -2};
  // The first index selects x and the second selects y, with entry 0 of both tables as filler. The
  // steps are uneven: after the scaling the columns lie at -2000, -1000, 1000 and 2000.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) tableau[i][j] = T2DPOINT{X[i], Y[j]};
  Agrandir_par(1000);
}

void tforme_bicubic::initialisation_quartier() {
  Initialisation_plan();
  tableau[1][1] = tableau[2][1] = tableau[3][1] = T2DPOINT{-2, 2};
  tableau[4][1] = T2DPOINT{2, 2};
}

// Scales about the origin, not about the patch's centre, so it has to run before the patch is
// moved away. It leaves rect as it was; the constructor recomputes it afterwards.
void tforme_bicubic::Agrandir_par(std::int32_t k) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      tableau[i][j].x *= k;
      tableau[i][j].y *= k;
    }
}

node* tforme_bicubic::Clone() {
  auto* c = new tforme_bicubic();
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) c->tableau[i][j] = tableau[i][j];
  c->remplir = remplir;
  c->bool_quatre_couleur = bool_quatre_couleur;
  for (int k = 1; k <= 4; ++k) c->les_quatre_couleur[k] = les_quatre_couleur[k];
  c->check_HLS = check_HLS;
  c->couleur_pinceau = couleur_pinceau;
  c->brush1 = brush1;
  c->transparent = transparent;
  c->transparence_ligne = transparence_ligne;
  // The constructor framed the initial grid, so the frame has to be taken again once the copied
  // points are in place.
  c->Recherche_espace();
  return c;
}

// ---- geometry

void tforme_bicubic::Recherche_espace() {
  // Starts from a real point rather than from zero, else the frame would always stretch to the
  // origin. A Bézier curve stays within the hull of its control points, so this box also holds
  // every curve of the mesh, without the pen width.
  rect = TRect{tableau[1][1].x, tableau[1][1].y, tableau[1][1].x, tableau[1][1].y};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      rect.left = std::min(rect.left, tableau[i][j].x);
      rect.top = std::min(rect.top, tableau[i][j].y);
      rect.right = std::max(rect.right, tableau[i][j].x);
      rect.bottom = std::max(rect.bottom, tableau[i][j].y);
    }
}

bool tforme_bicubic::vide() {
  // Empty means that all sixteen points coincide, wherever they lie; the first one that differs
  // from [1][1] settles the answer.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      if (tableau[i][j].x != tableau[1][1].x || tableau[i][j].y != tableau[1][1].y) return false;
  return true;
}

void tforme_bicubic::deplace(std::int32_t dx, std::int32_t dy) {
  TForme::deplace(dx, dy);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      tableau[i][j].x += dx;
      tableau[i][j].y += dy;
    }
  // The frame is derived from the moved points, so it agrees with them whatever the base class did
  // to rect.
  Recherche_espace();
}

void tforme_bicubic::resize(const tresize& r) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) un_resize(tableau[i][j].x, tableau[i][j].y, r);
  Recherche_espace();
  calcul();
}

void tforme_bicubic::symetrie(type_paver_grouper kind, std::int32_t value) {
  // The axis is passed as the sum of the two edges, not as its own position: with edges at 1000
  // and 3000 the value is 4000, and 1000 becomes 3000. Applying the same value twice restores each
  // point exactly. The subtraction is unsigned so that extreme coordinates wrap instead of
  // overflowing a signed integer.
  auto retourner = [value](std::int32_t v) { return std::int32_t(std::uint32_t(value) - std::uint32_t(v)); };
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      std::int32_t& c = kind == gp_symetrie_horizontal ? tableau[i][j].x : tableau[i][j].y;
      c = retourner(c);
    }
  Recherche_espace();
}

void tforme_bicubic::Resize3d(double fx, double fy, double /*fz*/) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // The factors apply to absolute coordinates, so the patch also shifts relative to the
      // origin: with a factor of 2, x = 3000 becomes 6000. The depth factor has no use on flat
      // points.
      tableau[i][j].x = arrondi(fx * tableau[i][j].x);
      tableau[i][j].y = arrondi(fy * tableau[i][j].y);
    }
  Recherche_espace();
}

void tforme_bicubic::Preparer_un_redimmensionnement() {
  // The first call saves the points and later calls put them back, so each step of an interactive
  // resize starts from the original grid and neither the factors nor the rounding accumulate. The
  // 25 entries are the whole 5 by 5 array, index 0 included.
  if (!af_clone_effectuer) {
    af_clone_effectuer = true;
    std::copy(&tableau[0][0], &tableau[0][0] + 25, &clone_tableau[0][0]);
  } else {
    std::copy(&clone_tableau[0][0], &clone_tableau[0][0] + 25, &tableau[0][0]);
  }
}

void tforme_bicubic::Finalisation_du_redimmensionnement() {
  // Closes the sequence begun by Preparer_un_redimmensionnement and leaves the original points in
  // place, so a resize meant to last must be applied after this call. Without a saved grid nothing
  // happens. The frame is not recomputed here; resize does that.
  if (!af_clone_effectuer) return;
  af_clone_effectuer = false;
  std::copy(&clone_tableau[0][0], &clone_tableau[0][0] + 25, &tableau[0][0]);
}

void tforme_bicubic::ajouter_des_guides() {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      // On the flat starting grid these two points add no new position: [2][3] shares its x with
      // [2][2] and its y with [3][3], and [3][2] likewise shares its y with [2][2] and its x with
      // [3][3].
      if ((i == 2 && j == 3) || (i == 3 && j == 2)) continue;
      ajouter_un_guide(true, tableau[i][j].x);
      ajouter_un_guide(false, tableau[i][j].y);
      rafraichir_la_fenetre_principale();
    }
}

tsur tforme_bicubic::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  if (inPt(p)) {
    // This limit is the radius of the handles drawn by Paint_selection. The comparison is strict,
    // so a point exactly on the limit misses, and at equal distances the first handle in index
    // order wins.
    double meilleure = demi_taille_marqueur / 2.0;
    bool trouve = false;
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) {
        const double d = std::hypot(double(p.x) - tableau[i][j].x, double(p.y) - tableau[i][j].y);
        if (d < meilleure) {
          meilleure = d;
          bicubic_point_i = i;
          bicubic_point_j = j;
          trouve = true;
        }
      }
    if (trouve) {
      // The distance is written here only on a hit; otherwise the base class decides the answer
      // and what becomes of it.
      distance = meilleure;
      return TSur_bicubic;
    }
  }
  return TForme::Sur_selection(p, tool, distance);
}

// ---- curves

Tforme_dessin* tforme_bicubic::courbe_de_bord(int k) const {
  // Edges 1 and 2 run along the first index, at second index 1 and 4; edges 3 and 4 run along the
  // second index, at first index 1 and 4. Opposite edges go in the same direction, which
  // pour_chaque_cellule needs to pair their points by position. A number outside 1 to 3 gives edge
  // 4, and the caller owns the path.
  const auto& t = tableau;
  Tforme_dessin* f = nullptr;
  switch (k) {
    case 1: f = chemin_de_bezier(t[1][1], {t[2][1], t[3][1], t[4][1]}); break;
    case 2: f = chemin_de_bezier(t[1][4], {t[2][4], t[3][4], t[4][4]}); break;
    case 3: f = chemin_de_bezier(t[1][1], {t[1][2], t[1][3], t[1][4]}); break;
    default: f = chemin_de_bezier(t[4][1], {t[4][2], t[4][3], t[4][4]}); break;
  }
  f->calcul();
  return f;
}

Tforme_dessin* tforme_bicubic::Create_forme_limitrophes() const {
  const auto& t = tableau;
  // The twelve nodes make four cubic segments of three nodes each, walking round the patch once.
  // Two edges are therefore taken backwards compared with courbe_de_bord, and the last node
  // returns to the start.
  Tforme_dessin* f = chemin_de_bezier(t[1][1], {t[2][1], t[3][1], t[4][1], t[4][2], t[4][3], t[4][4], t[3][4],
                                                t[2][4], t[1][4], t[1][3], t[1][2], t[1][1]});
  f->elements->add_poly();
  f->calcul();
  return f;
}

template <typename F>
void tforme_bicubic::pour_chaque_courbe(F f) const {
  // Runs f on the four curves at a fixed first index, then on the four at a fixed second index.
  // The flag is true for the inner curves, which can leave the outline and need trimming. Each
  // curve is destroyed after its call, so f must not keep a reference to it.
  const auto& t = tableau;
  for (int i = 1; i <= 4; ++i) {
    std::unique_ptr<Tforme_dessin> c(chemin_de_bezier(t[i][1], {t[i][2], t[i][3], t[i][4]}));
    Donner_le_style(*this, *c);  // the patch's style, never the tools current when it paints
    c->couleur_pinceau = couleur_pinceau;
    // Both widths take the patch's epaisseur. They are set after the style copy, which could
    // otherwise overwrite them, and before calcul.
    c->epaisseur = c->epaisseur_went = epaisseur;
    c->calcul();
    f(*c, i == 2 || i == 3);
  }
  for (int j = 1; j <= 4; ++j) {
    std::unique_ptr<Tforme_dessin> c(chemin_de_bezier(t[1][j], {t[2][j], t[3][j], t[4][j]}));
    Donner_le_style(*this, *c);
    c->couleur_pinceau = couleur_pinceau;
    c->epaisseur = c->epaisseur_went = epaisseur;
    c->calcul();
    f(*c, j == 2 || j == 3);
  }
}

void tforme_bicubic::Simplification_pour_tenir_dans_le_cadre(Tforme_dessin* courbe, Tforme_dessin* cadre,
                                                             std::unique_ptr<Tforme_dessin>& polyligne) {
  // Turns the curve into straight pieces and cuts off whatever lies outside the outline at either
  // end. Trimming stops at the first inside point from each end, so a stretch that leaves the
  // outline in the middle and returns stays.
  polyligne = std::make_unique<Tforme_dessin>(courbe->x, courbe->y);
  Tforme_dessin& p = *polyligne;
  Donner_le_style(*courbe, p);  // the curve's (so the patch's) style, as the curve it stands for
  p.cotation.debut = p.cotation.fin = 0;
  // Only a curve flattened into a single point table is copied; in other cases the polyline keeps
  // no segments. Point 0 is skipped because the shape's own origin stands for it.
  if (courbe->listtabpt && courbe->listtabpt->count() == 1)
    if (auto* t = dynamic_cast<o_tabpt*>(courbe->listtabpt->at(0)))
      for (std::int32_t k = 1; k < t->Npt; ++k) p.elements->add_ligne(t->tab[k].x - p.x, t->tab[k].y - p.y);
  p.calcul();
  double d = 0;
  // While the start lies outside, the origin moves onto node 1, and that node goes away. The index
  // starts at 1 because the drawn nodes follow entry 0.
  while (!cadre->Is_selection(TPoint{p.x, p.y}, d) && p.elements->count() >= 2) {
    TestNode* n1 = p.elements->noeud(1);
    // The step is copied before node 1 is removed, as the remaining nodes still need it.
    const std::int32_t dx = n1->x, dy = n1->y;
    p.x += dx;
    p.y += dy;
    p.elements->atfree(1);
    for (std::int32_t k = 1; k < p.elements->count(); ++k)
      if (TestNode* n = p.elements->noeud(k)) {
        // Nodes are relative to the origin, so they shift back by the step the origin took. With
        // the origin at 100 and nodes at 10 and 25, the origin becomes 110 and the remaining node
        // 15, still at 125 on the page.
        n->x -= dx;
        n->y -= dy;
      }
    p.calcul();
  }
  // The tail is cut from the last node backwards. The origin does not move, so nothing has to be
  // rebased, and at most 1000 nodes are removed.
  for (int fois = 0; fois < 1000 && p.elements->count() > 1; ++fois) {
    TestNode* dernier = p.elements->noeud(p.elements->count() - 1);
    if (!dernier || cadre->Is_selection(TPoint{dernier->x + p.x, dernier->y + p.y}, d)) break;
    p.elements->atfree(p.elements->count() - 1);
  }
  // COLORREF keeps blue in its high byte, so this is pure blue: the polyline's own pen colour
  // differs from the patch's.
  p.couleur_pinceau = 0xFF0000;
  p.calcul();
}

// ---- colours

void tforme_bicubic::Get_color_deg_4(std::uint32_t& out, double p1, double p2, double q2, double q1) const {
  // Linear mix of a and b at p out of q, rounded to an integer: from 0 to 200 at 1 of 4 it gives
  // 50. The divisor q must not be zero; pour_chaque_cellule returns early when it has no cells.
  auto melange = [](double a, double b, double p, double q) { return arrondi(a * (q - p) / q + b * p / q); };
  auto composantes = [this](std::uint32_t c, double v[3]) {
    if (check_HLS) {
      double h = 0, l = 0, s = 0;
      tcolorref_to_hls(c, h, l, s);
      // Hue is kept in whole degrees, lightness and saturation in percent. The hue is mixed as a
      // plain number, so halfway between 350 and 10 lies 180.
      v[0] = std::int32_t(h) % 360;
      v[1] = arrondi(l * 100);
      v[2] = arrondi(s * 100);
    } else {
      v[0] = GetRValue(c);
      v[1] = GetGValue(c);
      v[2] = GetBValue(c);
    }
  };
  double c1[3], c2[3], c3[3], c4[3];
  composantes(les_quatre_couleur[1], c1);
  composantes(les_quatre_couleur[2], c2);
  composantes(les_quatre_couleur[3], c3);
  composantes(les_quatre_couleur[4], c4);
  std::int32_t r[3];
  for (int k = 0; k < 3; ++k) {
    // Colours 1 and 3 are mixed along the first direction, as are 2 and 4, and the two results
    // along the second. As called here, colour 1 belongs to corner [1][1], 2 to [1][4], 3 to
    // [4][1] and 4 to [4][4].
    const double a = melange(c1[k], c3[k], p1, q1);
    const double b = melange(c2[k], c4[k], p1, q1);
    r[k] = melange(a, b, p2, q2);
  }
  if (check_HLS) {
    COLORREF c = 0;
    ihls_to_tcolorref(r[0], r[1], r[2], c);
    out = c;
  } else {
    // Positions between 0 and the divisor stay in range by themselves; the clamp covers positions
    // beyond it, since RGB keeps just the low byte of each component and would wrap.
    out = RGB(std::clamp(r[0], 0, 255), std::clamp(r[1], 0, 255), std::clamp(r[2], 0, 255));
  }
}

template <typename F>
void tforme_bicubic::pour_chaque_cellule(bool entiers, F f) const {
  std::unique_ptr<Tforme_dessin> e[5];
  const o_tabpt* t[5] = {};
  for (int k = 1; k <= 4; ++k) {
    e[k].reset(courbe_de_bord(k));
    // An edge without a flattened point table ends the walk before f is called, so nothing is
    // drawn rather than part of the surface.
    if (!e[k]->listtabpt || e[k]->listtabpt->count() < 1) return;
    t[k] = dynamic_cast<const o_tabpt*>(e[k]->listtabpt->at(0));
    if (!t[k]) return;
  }
  // The edges may flatten into different point counts: walk the shortest.
  std::int32_t npts = t[1]->Npt;
  for (int k = 2; k <= 4; ++k) npts = std::min(npts, t[k]->Npt);
  // Five points on the shortest edge give n = 4, hence 16 cells. A single point gives no cell and
  // would make n a zero divisor below.
  const std::int32_t n = npts - 1;
  if (n <= 0) return;
  auto G = [&](std::int32_t r, std::int32_t c, double& x, double& y) {
    if (entiers) {
      // x is interpolated between edges 3 and 4, y between edges 1 and 2, so the four inner
      // control points have no effect on the gradient. The integer form serves GDI; the real form
      // keeps fractions until the other renderers have divided by their scale.
      x = IN_Between_int(t[3]->tab[c].x, t[4]->tab[c].x, r, n);
      y = IN_Between_int(t[1]->tab[r].y, t[2]->tab[r].y, c, n);
    } else {
      x = Real_IN_Between(t[3]->tab[c].x, t[4]->tab[c].x, r, n);
      y = Real_IN_Between(t[1]->tab[r].y, t[2]->tab[r].y, c, n);
    }
  };
  for (std::int32_t r = 0; r < n; ++r)
    for (std::int32_t c = 0; c < n; ++c) {
      // The corners follow the cell's border, so joining them in order gives a quadrilateral
      // without crossed sides. The array lives for this one call of f.
      double q[8];
      G(r, c, q[0], q[1]);
      G(r, c + 1, q[2], q[3]);
      G(r + 1, c + 1, q[4], q[5]);
      G(r + 1, c, q[6], q[7]);
      std::uint32_t couleur = 0;
      // A cell takes the colour of its first corner. As r and c stop at n - 1, the last cells come
      // close to the end colours without reaching them.
      Get_color_deg_4(couleur, r, c, n, n);
      f(q, couleur);
    }
}

// ---- GDI

void tforme_bicubic::paint(HDC dc, TRect* clip) {
  if (!visible) return;
  // The gradient takes precedence over the plain fill when both switches are set; the mesh appears
  // when neither is.
  if (bool_quatre_couleur)
    paint_forme_quatre_couleur(dc);
  else if (remplir)
    _paint_forme_remplit(dc, clip);
  else
    _paint(dc, clip);
}

void tforme_bicubic::_paint(HDC dc, TRect* clip) {
  std::unique_ptr<Tforme_dessin> cadre;
  pour_chaque_courbe([&](Tforme_dessin& c, bool interieure) {
    if (!interieure) {
      c.paint(dc, clip);
      return;
    }
    // The outline is built at the first inner curve and shared by all four, as it is the same for
    // each.
    if (!cadre) cadre.reset(Create_forme_limitrophes());
    std::unique_ptr<Tforme_dessin> p;
    Simplification_pour_tenir_dans_le_cadre(&c, cadre.get(), p);
    p->paint(dc, clip);
  });
}

void tforme_bicubic::_paint_forme_remplit(HDC dc, TRect* clip) {
  std::unique_ptr<Tforme_dessin> f(Create_forme_limitrophes());
  // The outline is the patch's: it paints with the patch's style fields
  // (fill switch, transparencies...), never the tools current when it is
  // made.
  Donner_le_style(*this, *f);
  // The colours follow the style copy so that the patch's values are the ones that remain, and
  // calcul comes last, when the outline is complete.
  f->couleur_pinceau = couleur_pinceau;
  f->brush1 = brush1;
  f->calcul();
  f->paint(dc, clip);
}

void tforme_bicubic::paint_forme_quatre_couleur(HDC dc) {
  pour_chaque_cellule(true, [&](const double* q, std::uint32_t couleur) {
    HBRUSH b = CreateSolidBrush(couleur);
    // The wide pen has the cell's own colour, so each cell overlaps its neighbours and hides the
    // seams between them.
    HPEN p = CreatePen(PS_SOLID, 166, couleur);
    HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
    POINT pts[4];
    for (int k = 0; k < 4; ++k) pts[k] = POINT{LONG(q[2 * k]), LONG(q[2 * k + 1])};
    Polygon(dc, pts, 4);
    // The previous objects go back into the device context before the deletion: GDI does not
    // delete a pen or brush that is still selected, and one pair is created per cell.
    SelectObject(dc, ab);
    SelectObject(dc, ap);
    DeleteObject(b);
    DeleteObject(p);
  });
}

// ---- GDI+

void tforme_bicubic::rozo(void* /*bitmap*/, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                          std::uint32_t colour) {
  if (!visible) return;
  // `force` is the drawing's colour-by-layer switch: the layer's colour
  // shows on the mesh, so neither fill is painted then.
  if (!force && bool_quatre_couleur)
    rozo_forme_quatre_couleur(g, zoom);
  else if (!force && remplir)
    _rozo_forme_remplit(dc, g, clip, zoom);
  else
    _rozo(dc, g, clip, zoom, force, colour);
}

void tforme_bicubic::_rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) {
  std::unique_ptr<Tforme_dessin> cadre;
  pour_chaque_courbe([&](Tforme_dessin& c, bool interieure) {
    if (!interieure) {
      c.rozo(nullptr, dc, g, clip, zoom, force, colour);
      return;
    }
    if (!cadre) cadre.reset(Create_forme_limitrophes());
    std::unique_ptr<Tforme_dessin> p;
    Simplification_pour_tenir_dans_le_cadre(&c, cadre.get(), p);
    p->rozo(nullptr, dc, g, clip, zoom, force, colour);
  });
}

void tforme_bicubic::_rozo_forme_remplit(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {
  std::unique_ptr<Tforme_dessin> f(Create_forme_limitrophes());
  Donner_le_style(*this, *f);  // the patch's style, as in GDI
  f->epaisseur = epaisseur;
  f->epaisseur_went = epaisseur_went;
  f->couleur_pinceau = couleur_pinceau;
  f->brush1 = brush1;
  // The shadow and the relief whole, not their switches alone: the outline
  // draws them with the patch's length, angle, steps and colours. Their stop
  // lists are the outline's own copies.
  delete f->rec_ombre.col_ombre;
  // The assignment also copies the patch's raw list pointer, so the next line must replace it
  // before anything else uses it; otherwise both shapes would hold the same list. The outline's
  // former list is deleted beforehand because its pointer is lost here. The relief follows the
  // same order.
  f->rec_ombre = rec_ombre;
  f->rec_ombre.col_ombre = rec_ombre.col_ombre ? rec_ombre.col_ombre->clone() : nullptr;
  delete f->rec_relief.col_relief;
  f->rec_relief = rec_relief;
  f->rec_relief.col_relief = rec_relief.col_relief ? rec_relief.col_relief->clone() : nullptr;
  f->rec_lumiere = rec_lumiere;
  f->rec_gradian = rec_gradian;
  f->rec_outline = rec_outline;
  f->rect_relief = rect_relief;
  f->degrader = degrader;
  // The stops are rebuilt one by one when a gradient is active. Position and colour come from the
  // patch, while the last two arguments are the same for each stop.
  if (degrader.degrader != degra_nul && col_degra) {
    auto l = std::make_unique<T_Col_point_couleur>();
    for (std::int32_t k = 0; k < col_degra->Count(); ++k)
      if (T_index_color* s = col_degra->stop(k)) l->Add(new T_index_color(s->pos, s->color, 255, true));
    f->col_degra = std::move(l);
  }
  f->calcul();
  // The qualified call runs the base class drawing directly, without going through an override in
  // the path class. Colour-by-layer is passed as off because rozo comes here only when it is.
  f->TForme::rozo(nullptr, dc, g, clip, zoom, false, 0);
}

void tforme_bicubic::rozo_forme_quatre_couleur(Gdiplus::Graphics* g, float zoom) {
  if (!g || zoom == 0) return;
  pour_chaque_cellule(false, [&](const double* q, std::uint32_t couleur) {
    Gdiplus::PointF pts[4];
    for (int k = 0; k < 4; ++k) pts[k] = Gdiplus::PointF(float(q[2 * k] / zoom), float(q[2 * k + 1] / zoom));
    // The wireframe view replaces the fill by half-transparent black cell borders and ignores the
    // computed colour.
    if (vue_filaire) {
      Gdiplus::Pen pen(Gdiplus::Color(128, 0, 0, 0), 1.0f);
      g->DrawPolygon(&pen, pts, 4);
      return;
    }
    Gdiplus::SolidBrush b(Gdiplus::Color(transparent, GetRValue(couleur), GetGValue(couleur), GetBValue(couleur)));
    g->FillPolygon(&b, pts, 4);
    // The seams close at the patch's own line transparency, which a new
    // patch takes from the transparency tool and its file keeps: the
    // tool's value now would paint the same file differently for each user.
    Gdiplus::Pen pen(Gdiplus::Color(transparence_ligne, GetRValue(couleur), GetGValue(couleur), GetBValue(couleur)),
                     1.0f);
    g->DrawPolygon(&pen, pts, 4);
  });
}

// ---- own renderer

void tforme_bicubic::Zorid(Tdbbitmap* bitmap, Tdbbitmap* /*mask*/, double scale, TRect* /*clip*/, TRect* /*view*/) {
  if (!visible) return;
  // This renderer draws the coloured cells whatever the fill and gradient switches say, and does
  // not use the clip or the view.
  Zorid_forme_quatre_couleur(bitmap, scale);
}

void tforme_bicubic::Zorid_forme_quatre_couleur(Tdbbitmap* bitmap, double scale) {
  if (!bitmap || scale == 0) return;
  try {
    pour_chaque_cellule(false, [&](const double* q, std::uint32_t couleur) {
      std::int32_t x[4], y[4];
      for (int k = 0; k < 4; ++k) {
        // Rounding comes before the origin is subtracted, so cells that share a corner get the
        // same pixel for it.
        x[k] = arrondi(q[2 * k] / scale) - origine_zorid.x;
        y[k] = arrondi(q[2 * k + 1] / scale) - origine_zorid.y;
      }
      // Three sides are drawn; the fourth, between corners 3 and 0, is drawn by the preceding cell
      // of the row when there is one. Each side is repeated one pixel to the right and one pixel
      // down, which thickens it to cover gaps between cells.
      for (int k = 0; k < 3; ++k) {
        bitmap->Zorid_line(x[k], y[k], x[k + 1], y[k + 1], couleur);
        bitmap->Zorid_line(x[k] + 1, y[k], x[k + 1] + 1, y[k + 1], couleur);
        bitmap->Zorid_line(x[k], y[k] + 1, x[k + 1], y[k + 1] + 1, couleur);
      }
      if (vue_filaire) {
        bitmap->Zorid_line(x[0], y[0], x[2], y[2], couleur);
        bitmap->Zorid_line(x[1], y[1], x[3], y[3], couleur);
      } else {
        // The sides cover most of a small cell, so a single pixel at the mean of the four corners
        // fills its middle.
        bitmap->Setpixel_in_limite(arrondi((x[0] + x[1] + x[2] + x[3]) / 4.0), arrondi((y[0] + y[1] + y[2] + y[3]) / 4.0),
                                   couleur);
      }
    });
  } catch (...) {
    // The picture stays as far as it got.
    Signaler_l_echec("Dessin de la surface « " + std::string(name) + " »");
  }
}

// ---- selection and 3-D views

void tforme_bicubic::Paint_selection(HDC dc, enum_outils tool, bool frame) {
  TForme::Paint_selection(dc, tool, frame);
  // The same half size as the catch distance in Sur_selection, so what is drawn is what can be
  // grabbed. The cross arms have a fixed length of 100 logical units.
  const std::int32_t r = demi_taille_marqueur / 2;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const T2DPOINT& p = tableau[i][j];
      Ellipse(dc, p.x - r, p.y - r, p.x + r, p.y + r);
      MoveToEx(dc, p.x - 100, p.y, nullptr);
      LineTo(dc, p.x + 100, p.y);
      MoveToEx(dc, p.x, p.y - 100, nullptr);
      LineTo(dc, p.x, p.y + 100);
    }
}

void tforme_bicubic::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille,
                                    bool frame) {
  tforme_color::Rozo_selection(dc, g, scale, unused, pastille, frame);
  if (!g || scale == 0) return;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const float x = tableau[i][j].x / scale, y = tableau[i][j].y / scale;
      // Ten circles of diameter 1 to 10 are laid over each other, going from alpha 138 and red 245
      // to alpha 228 and red 155. Their size is not divided by the scale, so handles look equally
      // large at any zoom.
      for (int k = 1; k <= 10; ++k) {
        Gdiplus::Pen pen(Gdiplus::Color(BYTE(128 + 10 * k), BYTE(255 - 10 * k), 0, 100), 1.0f);
        g->DrawEllipse(&pen, x - k / 2, y - k / 2, float(k), float(k));
      }
    }
  Gdiplus::Pen noir(Gdiplus::Color(255, 0, 0, 0), 1.0f);
  // A second pass, so that the crosses lie above all the discs, including those of neighbouring
  // points.
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const float x = tableau[i][j].x / scale, y = tableau[i][j].y / scale;
      g->DrawLine(&noir, x - 10, y, x + 10, y);
      g->DrawLine(&noir, x, y - 10, x, y + 10);
    }
}

void tforme_bicubic::Show_3d(HDC dc, T3DShow view, std::int32_t radius, bool cross) {
  // The views in their order: top (0), right (1), bottom (2), then the
  // perspective views from 3 on.
  const std::int32_t v = std::int32_t(view);
  // In perspective each of the eight mesh curves projects itself, inner ones untrimmed. Of the
  // flat views only the top one shows anything, namely the control points; right and bottom draw
  // nothing.
  if (v >= 3) {
    pour_chaque_courbe([&](Tforme_dessin& c, bool) { c.Show_3d(dc, view, radius, cross); });
    return;
  }
  if (v != 0) return;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const T2DPOINT& p = tableau[i][j];
      Ellipse(dc, p.x - radius, p.y - radius, p.x + radius, p.y + radius);
      if (cross) {
        MoveToEx(dc, p.x - radius, p.y, nullptr);
        LineTo(dc, p.x + radius, p.y);
        MoveToEx(dc, p.x, p.y - radius, nullptr);
        LineTo(dc, p.x, p.y + radius);
      }
    }
}
