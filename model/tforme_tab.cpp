// The point-array shape: creation, recomputation of the rectangle and the
// effects, hit tests, rotation of the arrays, group deformations and the
// wall outline of a thickened path.

#include "model/tforme_tab.h"

#include <algorithm>  // min, max
#include <cmath>      // cos, sin, M_PI, hypot
#include <cstdint>    // INT32_MIN, INT32_MAX

#include "foundation/taille_doc_state.h"      // Rec_Taille_doc_partage: the paper colour
#include "foundation/entier_borne.h"  // borne32
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/utile.h"        // angle_radian_2pt
#include "model/deformations.h"      // rotation, roulis, tangage
#include "model/hachures.h"          // moteur_de_hachures
#include "model/index_color.h"       // T_index_color_deux
#include "model/o_tabpt.h"           // o_tabpt
#include "model/tool_defaults.h"     // ppr.Rec_rotation
#include "foundation/marqueurs.h"  // demi_taille_point_controle: the handle size of the view

namespace {

std::int32_t arrondi(long double x) { return std::int32_t(pas_round(x)); }

// Saturated at the ends of the int32 range (a damaged file can put a
// shape there).
void gonfler(TRect& r, std::int32_t d) {
  // The arithmetic runs in 64 bits, so the sum cannot wrap before it is clamped: a left edge of
  // -2147483640 grown by 20 gives -2147483660, then -2147483647. Stopping one short of each end
  // also keeps the opposite of any edge representable.
  auto borne = [](std::int64_t v) { return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN + 1, INT32_MAX - 1)); };
  r.left = borne(std::int64_t(r.left) - d);
  r.top = borne(std::int64_t(r.top) - d);
  r.right = borne(std::int64_t(r.right) + d);
  r.bottom = borne(std::int64_t(r.bottom) + d);
}

}  // namespace

tforme_tab::tforme_tab(std::int32_t x, std::int32_t y) : tforme_tab(x, y, x, y) {}

tforme_tab::tforme_tab(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
    : TForme(x1, y1, x2, y2), listtabpt(std::make_unique<o_listtabpt>()) {
  remplissage_evider = 0;
}

tforme_tab::tforme_tab(const tforme_tab& other)
    : TForme(other),
      listtabpt(other.listtabpt ? std::make_unique<o_listtabpt>() : nullptr),
      is_a_color_list(other.is_a_color_list ? static_cast<elementlist*>(other.is_a_color_list->Clone()) : nullptr),
      Colorimetrie(other.Colorimetrie),
      Luminosite(other.Luminosite),
      Contraste(other.Contraste),
      Succession_progressive(other.Succession_progressive),
      revenir_au_millieu(other.revenir_au_millieu),
      temporisation_went(other.temporisation_went),
      temporisation_active(other.temporisation_active) {
  // The copied list starts empty, so this call only remakes the hatching, and the copied rectangle
  // is left without a second margin. In a constructor the call reaches tforme_tab's own calcul,
  // even when a derived kind is being copied.
  if (rec_hachure.activer_uno) calcul();
}

// The curve held so far is freed before the new one is cloned, so `o` must be a different shape.
void tforme_tab::Recopier_le_trait_multicolore(const tforme_tab& o) {
  delete is_a_color_list;
  is_a_color_list = o.is_a_color_list ? static_cast<elementlist*>(o.is_a_color_list->Clone()) : nullptr;
  Colorimetrie = o.Colorimetrie;
  Luminosite = o.Luminosite;
  Contraste = o.Contraste;
  Succession_progressive = o.Succession_progressive;
  revenir_au_millieu = o.revenir_au_millieu;
  temporisation_went = o.temporisation_went;
  temporisation_active = o.temporisation_active;
}

tforme_tab::~tforme_tab() {
  listtabpt.reset();
  delete is_a_color_list;
}

// ---- recomputation

bool tforme_tab::vide() {
  // An entry that is not an o_tabpt, or has no buffer, counts as holding no point. The first array
  // with a point settles the answer.
  if (listtabpt)
    for (std::int32_t i = 0; i < listtabpt->count(); ++i)
      if (auto* t = dynamic_cast<o_tabpt*>(listtabpt->at(i)); t && t->tab && t->Npt > 0) return false;
  return true;
}

void tforme_tab::calcul() {
  // Without arrays the rectangle is not rebuilt, so the margin and the
  // effects are not added again: each calcul would grow it further.
  const bool refaire = listtabpt && listtabpt->count() > 0;
  if (refaire) {
    // Measured afresh from the points, because the old rectangle still contains the margin and
    // effect growth of the previous call.
    listtabpt->get_dimension_exterieur(rect);
    if (deforme->count() > 0) {
      std::int32_t n = 0;
      listtabpt->cherche_max_bloc(n);
      // The deformations work from the address of this rectangle, so it must already hold the box
      // of the points. It is measured again afterwards because they move the points.
      deforme->set_rect_rotation(&rect);
      std::int32_t a = 0, b = n;
      deforme->calcul(listtabpt.get(), a, b);
      listtabpt->get_dimension_exterieur(rect);
    }
    // Half the width of the widest stroke in use, since a stroke straddles its path. With
    // epaisseur 40, epaisseur_went 100 and no second pass or border, the margin is 50. The widths
    // are compared, not added, as the strokes lie on the same path.
    std::int32_t marge = epaisseur / 2;
    if (epaisseur_went != epaisseur) marge = std::max(marge, epaisseur_went / 2);
    if (avec_deuxieme_passage) marge = std::max(marge, epaisseur_seconde / 2);
    if (avec_bordure) marge = std::max(marge, bordure / 2);
    gonfler(rect, marge);
  }
  // The old hatching goes first, so repeated calls do not pile it up. This part also runs without
  // arrays, which is what the copy constructor relies on.
  Free_hachures();
  if ((rec_hachure.activer_uno || rec_hachure.activer_dos) && moteur_de_hachures) moteur_de_hachures(this);
  if (!refaire) return;
  // The effects come last: they start from a rectangle that already includes the deformations and
  // the stroke margin.
  calcul_ombre();
  calcul_relief();
  calcul_rayon();
  calcul_projection();
  calcul_lumiere();
  calcul_outline();
}

void tforme_tab::deplace(std::int32_t dx, std::int32_t dy) {
  TForme::deplace(dx, dy);
  if (listtabpt) listtabpt->deplace(dx, dy);
}

void tforme_tab::inverse() {
  Trectangle::inverse();
  if (listtabpt) listtabpt->inverse();
}

void tforme_tab::symetrie(type_paver_grouper kind, std::int32_t value) {
  if (!listtabpt) return;
  listtabpt->symetrie(value, kind);
  // This is the box of the bare points; the stroke margin comes back with the next calcul.
  listtabpt->get_dimension_exterieur(rect);
}

void tforme_tab::cherche_max_block(std::int32_t& n) {
  if (listtabpt) listtabpt->cherche_max_bloc(n);
}

// ---- hit tests

bool tforme_tab::Is_selection(const TPoint& p, double& distance) {
  return tforme_color::Is_selection(p, distance) && listtabpt && listtabpt->sur(p, this);
}

tsur tforme_tab::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  if (degrader.degrader == degra_deux_point) {
    // The 64-bit half size makes the comparisons below 64-bit too, so a handle near the end of the
    // coordinate range does not wrap. The square is half open: with a half size of 3 and x at 100,
    // it accepts 97 to 102. Where the two handles overlap, the first one wins.
    const std::int64_t s = demi_taille_point_controle;
    auto dans = [&](std::int32_t x, std::int32_t y) { return p.x >= x - s && p.x < x + s && p.y >= y - s && p.y < y + s; };
    if (dans(degrader.x1, degrader.y1)) return Tsur_premier_point_degra;
    if (dans(degrader.x2, degrader.y2)) return Tsur_deuxieme_point_degra;
  }
  const tsur r = TForme::Sur_selection(p, tool, distance);
  // The arrays overrule the base in both directions: a hit on the whole shape is dropped when the
  // point misses the figure, and a miss becomes a hit when the point touches it. Other answers of
  // the base pass through unchanged.
  if (r == TSur_total && listtabpt && !listtabpt->sur(p, this)) return TSur_rien;
  if (r == TSur_rien && listtabpt && listtabpt->sur(p, this)) return TSur_total;
  return r;
}

bool tforme_tab::ray_trace(const TPoint& p, double& distance, metalist* hits) {
  if (!listtabpt || !hits) return false;
  bool premier = false, second = false;
  // Each stroke is tested with its own thickness, and a zero thickness means that stroke is
  // absent. The main stroke is entered in `hits` before the second one.
  if (epaisseur != 0 && listtabpt->Ray_trace(p, distance, epaisseur)) {
    hits->insert(new T_index_color_deux(epaisseur, transparent, brush1.lbColor, couleur_pinceau));
    premier = true;
  }
  if (epaisseur_seconde != 0) {
    second = listtabpt->Ray_trace(p, distance, epaisseur_seconde);
    if (second)
      hits->insert(new T_index_color_deux(epaisseur_seconde, transparent, Rec_Taille_doc_partage.couleur,
                                          brush2.lbColor));
    return second;
  }
  return premier;
}

HRGN tforme_tab::get_region() { return listtabpt ? listtabpt->Get_region(this) : nullptr; }

double tforme_tab::indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) {
  // Without arrays the answer is a huge distance, since 0 would read as contact. `d` and `p` are
  // left as they were.
  if (!listtabpt) return 1.2e36;
  return listtabpt->indiquer_la_distance_mini_d_approche(list, other, this, d, p);
}

void tforme_tab::delimiter_le_tracer() {
  if (listtabpt) listtabpt->Delimiter_le_tracer(this);
}

void tforme_tab::Croissance_des_bords(TCalque* layer) {
  if (listtabpt) listtabpt->Croissance_des_bords(layer);
}

void tforme_tab::Afficher_chaque_segment(HWND window, metalist* list) {
  if (listtabpt) listtabpt->Afficher_chaque_segment(window, list, brush1.lbColor);
}

void tforme_tab::Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool& flag, metalist* layers,
                                         TR_Transparent_Methode method, bool flag2) {
  if (listtabpt) listtabpt->Ajouter_chemin_lumineux(a, b, &flag, layers, method, couleur_pinceau, flag2);
}

void tforme_tab::Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, bool f1, bool f2,
                                   bool f3) {
  if (listtabpt) listtabpt->Genere_des_rayons(list, a, b, c, this, couleur_pinceau, f1, f2, f3);
}

std::int32_t tforme_tab::Get_number_of_ilots() { return listtabpt ? listtabpt->Get_number_of_ilots() : 0; }
std::int32_t tforme_tab::Get_sum_of_ilots() { return listtabpt ? listtabpt->get_sum_of_ilots() : 0; }

// ---- rotation and group deformations

bool tforme_tab::do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool /*b1*/, bool /*b2*/) {
  const Trec_rotation& r = ppr.Rec_rotation;
  std::unique_ptr<Tdeform> d;
  // The axes are tried in the order z, x, y and the first one switched on wins, so two switches
  // never combine. With none on, nothing is changed and the answer is false.
  if (r.sur_z)
    d = std::make_unique<rotation>(this, cx, cy, angle, rect);
  else if (r.sur_x)
    d = std::make_unique<tangage>(this, cx, cy, angle, r.perspective);
  else if (r.sur_y)
    d = std::make_unique<roulis>(this, cx, cy, angle, r.perspective);
  else
    return false;
  if (!listtabpt) return false;
  std::int32_t a = 0, b = 0;
  // The points are changed in place. The rectangle is not measured again in this method; calcul
  // does that.
  listtabpt->deforme(d.get(), a, b);
  return true;
}

void tforme_tab::groupe_deformation(Tdeform* d, std::int32_t& a, std::int32_t& b, std::int32_t& c) {
  TForme::groupe_deformation(d, a, b, c);
  if (!listtabpt || !d) return;
  listtabpt->deforme(d, c, b);
  // The extremes start reversed, so a shape without points leaves xmin above xmax and the
  // correction below is skipped. They are measured after the deformation, on the points already
  // moved.
  std::int64_t xmin = 2147483647, xmax = -2147483647, ymin = 2147483647, ymax = -2147483647;
  for (std::int32_t i = 0; i < listtabpt->count(); ++i) {
    auto* t = dynamic_cast<o_tabpt*>(listtabpt->at(i));
    if (!t || !t->tab) continue;
    for (std::int32_t k = 0; k < t->Npt; ++k) {
      xmin = std::min<std::int64_t>(xmin, t->tab[k].x);
      xmax = std::max<std::int64_t>(xmax, t->tab[k].x);
      ymin = std::min<std::int64_t>(ymin, t->tab[k].y);
      ymax = std::max<std::int64_t>(ymax, t->tab[k].y);
    }
  }
  auto* roul = dynamic_cast<roulis*>(d);
  if (roul && xmin <= xmax) {
    // One object can pass both casts, so the pitch is asked for separately to choose which axis is
    // corrected.
    const bool est_tangage = dynamic_cast<tangage*>(d) != nullptr;
    const long double Fx = d->x, Fy = d->y, v = d->valeur;
    // A point whose correction would divide by zero (the centre on the
    // edge of the box) stays where it is.
    auto corriger = [&](std::int32_t& px, std::int32_t& py) {
      if (!est_tangage) {
        const long double dx = px - Fx;
        // Perspective term of a roll: the horizontal offset plus a tenth of the box height. With
        // une_perpective 0, a box from -100 to 100 in y, the centre at 0 and a point at dx 100, k
        // is 100 + 20 = 120.
        const long double k = std::cos(static_cast<long double>(roul->une_perpective)) * dx + (ymax - ymin) * 0.1L;
        // The distance from the centre to the box edge on the point's own side, negative above the
        // centre. Continuing with k at 120, a point at y 50 moves by 50 * 120 / 100 = 60 to 110,
        // and one at -50 moves to -110: both go outward.
        const long double den = Fy < py ? ymax - Fy : ymin - Fy;
        if (den == 0) return;
        const std::int32_t nx = std::int32_t(Fx) + arrondi(std::cos(v) * dx);
        py = Fy < py ? py + arrondi((py - Fy) * k / den) : py - arrondi((py - Fy) * k / den);
        px = nx;
      } else {
        const long double dy = py - Fy;
        const long double k = std::cos(30.0L) * dy + (xmax - xmin) * 0.1L;
        const long double den = Fx < px ? xmax - Fx : xmin - Fx;
        if (den == 0) return;
        const std::int32_t ny = py + arrondi(std::cos(v) * dy);
        px = Fx < px ? px + arrondi((px - Fx) * k / den) : px - arrondi((px - Fx) * k / den);
        py = ny;
      }
    };
    // The two gradient points are not in the arrays, so the list's deformation did not reach them;
    // they are carried along here.
    corriger(degrader.x1, degrader.y1);
    corriger(degrader.x2, degrader.y2);
  }
  listtabpt->get_dimension_exterieur(rect);
}

// ---- walls

namespace {

// A coordinate moved by a distance. A wall's corner at a near reversal lies
// far further out than the wall is thick (the offset divides by the sine of
// the half angle): the sum saturates at the ends of the range, never wraps.
std::int32_t plus(std::int32_t a, long double d) {
  // The inner clamp, at twice the int32 range, keeps the 64-bit sum from overflowing; borne32 then
  // brings it into range. For 2000000000 moved by 1e12, the offset becomes 4294967294 and the sum
  // ends at the int32 maximum.
  return borne32(std::int64_t(a) + std::clamp<std::int64_t>(pas_round(d), INT32_MIN * 2LL, INT32_MAX * 2LL));
}

TPoint decale(TPoint q, long double a, std::int32_t w) {
  // The sine is subtracted because y grows downwards while angles turn upwards: an angle of pi/2
  // with w 10 takes (0, 0) to (0, -10).
  return TPoint{plus(q.x, std::cos(a) * w), plus(q.y, -std::sin(a) * w)};
}

// Converting to double before subtracting avoids int32 overflow between far points.
double distance(TPoint a, TPoint b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// The offset vertex of C between A (previous) and B (next) at distance w,
// on the side chosen by theta.
TPoint sommet_decale(TPoint C, TPoint A, TPoint B, std::int32_t w, long double theta) {
  // Example with C at the origin, A at angle pi, B at pi/2 and w 10: b is 3pi/4, s is -0.707 and d
  // is -14.14. The candidates are E (10, 10) and G (-10, -10), the two corners on the bisector.
  const long double a1 = angle_radian_2pt(C, A), a2 = angle_radian_2pt(C, B);
  const long double b = std::fabs(a1 + a2) / 2;
  const long double s = std::sin(b - a1);
  // The sine is zero when both neighbours lie in the same direction, a full reversal. The plain
  // distance then replaces a division by zero.
  const long double d = s == 0 ? w : w / s;
  const TPoint E{plus(C.x, std::cos(b) * d), plus(C.y, -std::sin(b) * d)};
  const TPoint G{plus(C.x, std::cos(b + M_PI) * d), plus(C.y, -std::sin(b + M_PI) * d)};
  // R is a plain sideways step from C, used only to tell the sides apart; the candidate nearer to
  // it is kept. In the example above, theta -pi/2 puts R at (0, -10) and selects G, while +pi/2
  // selects E.
  const TPoint R = decale(C, a1 + theta, w);
  return distance(G, R) > distance(E, R) ? E : G;
}

}  // namespace

void tforme_tab::remplacer_par_murette(const std::vector<T2DPOINT>& points, const std::vector<std::int32_t>& anneaux) {
  // The arrays the wall was computed from go away here, so a caller must have finished reading its
  // points and must not use its array pointer afterwards. The list must exist; both callers check
  // it.
  listtabpt->DeleteAll();
  listtabpt->insert(o_tabpt::Create_tab(std::int32_t(points.size()), std::int32_t(anneaux.size()), points.data(),
                                        anneaux.data()));
  listtabpt->get_dimension_exterieur(rect);
}

void tforme_tab::calcul_murette() {
  const std::int32_t w = attrib_murette;
  auto* t = listtabpt ? dynamic_cast<o_tabpt*>(listtabpt->at(0)) : nullptr;
  if (w == 0 || !t || !t->tab || t->Npt < 2) return;
  const std::int32_t n = t->Npt;
  const T2DPOINT* P = t->tab;
  // A path counts as closed only when its last point equals its first exactly. Any other path gets
  // a single contour that runs around both ends.
  if (P[n - 1].x != P[0].x || P[n - 1].y != P[0].y) {
    calcul_murette_ouverte();
    return;
  }
  if (n < 3) return;
  std::vector<T2DPOINT> points;
  std::vector<std::int32_t> anneaux;
  auto pt = [&](std::int32_t i) { return TPoint{P[i].x, P[i].y}; };
  // One pass for each side of the path, giving two rings of n points each. A triangle stored as 4
  // points yields 8 points and ring lengths of 4 and 4.
  for (const long double theta : {-M_PI / 2, M_PI / 2}) {
    const std::size_t debut = points.size();
    for (std::int32_t i = 0; i <= n - 2; ++i) {
      // The last point repeats the first, so the neighbour before point 0 is n - 2, not n - 1,
      // which would give a segment of zero length. For the last vertex, i + 1 lands on that
      // repeated point.
      const TPoint A = pt(i == 0 ? n - 2 : i - 1), B = pt(i + 1);
      const TPoint v = sommet_decale(pt(i), A, B, w, theta);
      points.push_back(T2DPOINT{v.x, v.y});
    }
    points.push_back(points[debut]);  // the contour closes on its first point
    anneaux.push_back(std::int32_t(points.size() - debut));
  }
  remplacer_par_murette(points, anneaux);
}

// Builds one contour: along one side of the path, across the far end, back along the other side
// and closed at the start. A path of 3 points gives 7 contour points, the closing one included.
void tforme_tab::calcul_murette_ouverte() {
  const std::int32_t w = attrib_murette;
  auto* t = listtabpt ? dynamic_cast<o_tabpt*>(listtabpt->at(0)) : nullptr;
  if (w == 0 || !t || !t->tab || t->Npt < 2) return;
  const std::int32_t n = t->Npt;
  auto pt = [&](std::int32_t i) { return TPoint{t->tab[i].x, t->tab[i].y}; };
  std::vector<TPoint> c;
  const long double a0 = angle_radian_2pt(pt(0), pt(1));
  c.push_back(decale(pt(0), a0 + M_PI / 2, w));
  // A single segment becomes a rectangle: from (0, 0) to (100, 0) with w 10, its corners are (0,
  // -10), (100, -10), (100, 10) and (0, 10). The wall is thus 2w across.
  if (n == 2) {
    c.push_back(decale(pt(1), a0 + M_PI / 2, w));
    c.push_back(decale(pt(1), a0 - M_PI / 2, w));
    c.push_back(decale(pt(0), a0 - M_PI / 2, w));
  } else {
    // sommet_decale measures theta from the direction back to the previous point, so -pi/2 there
    // is the same side as the +pi/2 used on the forward direction at the ends.
    for (std::int32_t i = 1; i <= n - 2; ++i) c.push_back(sommet_decale(pt(i), pt(i - 1), pt(i + 1), w, -M_PI / 2));
    const long double a = angle_radian_2pt(pt(n - 2), pt(n - 1));
    c.push_back(decale(pt(n - 1), a + M_PI / 2, w));
    c.push_back(decale(pt(n - 1), a - M_PI / 2, w));
    // On the way back the neighbours are swapped, so the same theta now selects the opposite side.
    for (std::int32_t i = n - 2; i >= 1; --i) c.push_back(sommet_decale(pt(i), pt(i + 1), pt(i - 1), w, -M_PI / 2));
    // The direction is taken from point 1 to point 0, so +pi/2 stays on the return side and the
    // contour does not cross itself at the start.
    c.push_back(decale(pt(0), angle_radian_2pt(pt(1), pt(0)) + M_PI / 2, w));
  }
  c.push_back(c.front());
  std::vector<T2DPOINT> points;
  for (const TPoint& p : c) points.push_back(T2DPOINT{p.x, p.y});
  remplacer_par_murette(points, {std::int32_t(points.size())});
}
