#include "io/u_dxf_entites.h"

#include <algorithm>  // min, max
#include <cmath>
#include <cstring>  // strncpy
#include <numbers>  // std::numbers::pi
#include <string>
#include <vector>

#include "foundation/pascal_math.h"  // pas_round
#include "io/u_lecture.h"  // Twips_bornes
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_ligne
#include "platform/gdi/gdi.h"

namespace {


double twips_reel(double v) { return double(Twips_bornes(v)); }

void elargir(double x, double y, double& max_x, double& max_y, double& min_y, double& min_x) {
  max_x = std::max(max_x, x);
  max_y = std::max(max_y, y);
  min_x = std::min(min_x, x);
  min_y = std::min(min_y, y);
}

// Widens the box with the points of c + m cos t + n sin t for t from t0
// to t1 (t1 > t0), at most 5 degrees apart, both ends included.
void elargir_courbe(double cx, double cy, double mx, double my, double nx, double ny, double t0, double t1,
                    double& max_x, double& max_y, double& min_y, double& min_x) {
  if (!std::isfinite(t0) || !std::isfinite(t1)) return;
  const int n = std::clamp(int(std::ceil((t1 - t0) / (std::numbers::pi / 36))), 1, 144);
  for (int k = 0; k <= n; ++k) {
    const double t = t0 + (t1 - t0) * k / n;
    elargir(cx + mx * std::cos(t) + nx * std::sin(t), cy + my * std::cos(t) + ny * std::sin(t), max_x, max_y, min_y,
            min_x);
  }
}

void tourner(double& x, double& y, double cx, double cy, double angle) {
  const double d = std::hypot(x - cx, y - cy), t = std::atan2(y - cy, x - cx);
  x = cx + d * std::cos(t + angle);
  y = cy + d * std::sin(t + angle);
}

}  // namespace

// ---- the base -------------------------------------------------------------------------------

bool TLayer_dxf::difference_acceptable() const {
  return rectangle.right - rectangle.left > 800 || rectangle.bottom - rectangle.top > 800;
}

void TLayer_dxf::Distinguer_les_styles_de_ligne(TCalque& calque) const {
  if (!calque.Ds_chemin()) return;
  const std::string& t = continuous;
  if (t == "Continuous" || t == "CONTINUOUS")
    calque.Ds_Set_stroke_style(0);
  else if (t == "DASHED")
    calque.Ds_Set_stroke_style(1);
  else if (t == "DOT" || t == "DOTX2" || t == "DOT2")
    calque.Ds_Set_stroke_style(2);
  else if (t == "DASHDOT" || t == "DASHDOT2" || t == "DASHDOTX2")
    calque.Ds_Set_stroke_style(3);
  else if (t == "DASHEDX2" || t == "DASHED2")
    calque.Ds_Set_stroke_style(4);
}

void TLayer_dxf::Terminer_le_chemin(TCalque& calque, const std::string& nom) const {
  calque.Ds_Set_stroke_color(couleur);
  calque.Ds_Set_Fill_color(couleur);
  calque.Ds_Set_Stroke(6);
  Distinguer_les_styles_de_ligne(calque);
  if (!nom.empty()) calque.Ds_Add_name_l_element(nom);
  calque.Ds_Add_ce_chemin();
}

// ---- points ---------------------------------------------------------------------------------

void Tdeux_coordonner::Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {
  elargir(x, y, max_x, max_y, min_y, min_x);
}
void Tdeux_coordonner::Deplace(double dx, double dy) {
  x += dx;
  y += dy;
}
void Tdeux_coordonner::Echelle(double f) {
  x *= f;
  y *= f;
}
void Tdeux_coordonner::do_rotation(double cx, double cy, double angle) { tourner(x, y, cx, cy, angle); }
void Tdeux_coordonner::Double_Echelle(double fx, double fy) {
  x *= fx;
  y *= fy;
}

void TString_coordonner::Echelle(double f) {
  Tdeux_coordonner::Echelle(f);
  taille *= f;
}
void TString_coordonner::do_rotation(double cx, double cy, double angle) {
  Tdeux_coordonner::do_rotation(cx, cy, angle);
  angle_rotation += angle * 180 / std::numbers::pi;
}
void TString_coordonner::Double_Echelle(double fx, double fy) {
  Tdeux_coordonner::Double_Echelle(fx, fy);
  taille *= fx;
}

bool ne_pas_inserer_les_chaines_dxf = false;

void TString_coordonner::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  if (ne_pas_inserer_les_chaines_dxf) return;
  // An MTEXT of several lines gives a text line for each, one under the
  // other.
  std::vector<std::string> lignes;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = mon_texte.find('\n', debut);
    lignes.push_back(mon_texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  // The height of the text in an "arial" of its size, in twips.
  SIZE s{0, 0};
  if (HDC dc = CreateCompatibleDC(nullptr)) {
    SetMapMode(dc, MM_TWIPS);
    LOGFONTA lf{};
    lf.lfHeight = std::int32_t(pas_round(std::clamp(taille, -1e6, 1e6)));
    std::strncpy(lf.lfFaceName, "arial", sizeof lf.lfFaceName - 1);
    if (HFONT f = CreateFontIndirectA(&lf)) {
      HGDIOBJ avant = SelectObject(dc, f);
      // A line with characters: an empty one may measure no height.
      std::string mesure = "X";
      for (const std::string& l : lignes)
        if (!l.empty()) {
          mesure = l;
          break;
        }
      GetTextExtentPoint32A(dc, mesure.c_str(), int(mesure.size()), &s);
      SelectObject(dc, avant);
      DeleteObject(f);
    }
    DeleteDC(dc);
  }
  auto entier = [](double v) { return Twips_bornes(v); };
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].empty()) continue;
    const double pas = double(i) * s.cy;  // down from the first line
    calque.ds_forme_ligne = nullptr;
    if (alpha != 0 || beta != 0) {
      // The direction (11, 21) is in the drawing's axes, y upward: its
      // angle counter-clockwise is the text's turn on screen. The next
      // line lies to the right of that direction.
      const double c = std::atan2(double(beta), double(alpha));
      const double degres = std::fmod(c * 180 / std::numbers::pi + 360, 360);
      calque.Ds_add_True_Type_Texte_at_this_point_and_rotation(
          entier(x + pas * std::sin(c)), entier(Y - y + pas * std::cos(c)), 0, entier(degres), 0, lignes[i], "arial",
          entier(taille / 8), couleur, nom);
    } else {
      double px = x;
      if (position == 2 || position == 5) px -= longeur_horizontale / 2.0;
      calque.Ds_add_True_Type_Texte_at_this_point(entier(px), entier(Y - y + pas) - entier(0.666 * s.cy), 0, lignes[i],
                                                  "arial", entier(taille) / 26, couleur, nom);
    }
    // A DXF text is opaque: it does not take the current drawing attributes'
    // transparency (the anti-aliased renderer drew texts of transparency 0 not
    // at all).
    if (calque.ds_forme_ligne) calque.ds_forme_ligne->Set_transparent(255);
  }
}

void TCircle::Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {
  elargir(x - rayon, y - rayon, max_x, max_y, min_y, min_x);
  elargir(x + rayon, y + rayon, max_x, max_y, min_y, min_x);
}

void TArc::Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {
  double debut = angle_debut * std::numbers::pi / 180, fin = angle_fin * std::numbers::pi / 180;
  if (!std::isfinite(debut) || !std::isfinite(fin)) return;
  debut = std::fmod(debut, 2 * std::numbers::pi);
  fin = std::fmod(fin, 2 * std::numbers::pi);
  if (fin <= debut) fin += 2 * std::numbers::pi;
  elargir_courbe(x, y, rayon, 0, 0, rayon, debut, fin, max_x, max_y, min_y, min_x);
}

void TEllipse::Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {
  double debut = Starting, fin = Endding;
  if (!std::isfinite(debut) || !std::isfinite(fin)) return;
  fin = debut + std::fmod(fin - debut, 2 * std::numbers::pi);
  if (fin <= debut) fin += 2 * std::numbers::pi;
  if (Starting == 0 && Endding == 2 * std::numbers::pi) debut = 0, fin = 2 * std::numbers::pi;
  elargir_courbe(x, y, rayon, axe_y, -ratio * axe_y, ratio * rayon, debut, fin, max_x, max_y, min_y, min_x);
}

void TCircle::Echelle(double f) {
  Tdeux_coordonner::Echelle(f);
  rayon *= f;
}
void TCircle::Double_Echelle(double fx, double fy) {
  Tdeux_coordonner::Double_Echelle(fx, fy);
  rayon *= fx;
}
void TCircle::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  calque.Ds_Start_path(twips_reel(x), twips_reel(Y - y));
  calque.Ds_Add_cercle_elem(rayon);
  Terminer_le_chemin(calque, nom);
}

void TEllipse::Echelle(double f) {
  TCircle::Echelle(f);
  axe_y *= f;
}
void TEllipse::do_rotation(double cx, double cy, double angle) {
  TCircle::do_rotation(cx, cy, angle);
  double ax = rayon, ay = axe_y;
  tourner(ax, ay, 0, 0, angle);
  rayon = ax, axe_y = ay;
}
void TEllipse::Double_Echelle(double fx, double fy) {
  TCircle::Double_Echelle(fx, fy);
  axe_y *= fy;
}

namespace {

// The parameters of a turned ellipse's first and last points, brought
// within one turn (a damaged file's huge or infinite values made the count
// of points overflow, or the turn never end), and the chords between them
// at `pas` (at least two).
struct TTour_d_ellipse {
  double debut, fin;
  int n;
};
TTour_d_ellipse tour_d_ellipse(double Starting, double Endding, double pas) {
  const double debut = std::isfinite(Starting) ? std::fmod(Starting, 2 * std::numbers::pi) : 0.0;
  double fin = std::isfinite(Endding) ? std::fmod(Endding, 2 * std::numbers::pi) : 2 * std::numbers::pi;
  if (fin <= debut) fin += 2 * std::numbers::pi;
  const double chordes = std::isfinite(pas) && pas > 0 ? std::ceil((fin - debut) / pas) : 2;
  return {debut, fin, int(std::clamp(chordes, 2.0, 1e6))};
}

}  // namespace

std::int64_t TEllipse::Noeuds_des_arcs() const {
  return axe_y != 0 ? tour_d_ellipse(Starting, Endding, pas_d_arc).n + 1 : 0;
}

void TEllipse::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  if (axe_y != 0) {
    // A turned axis: the curve through points every 5 degrees of its
    // parameter (wider when the file's curves ask for more nodes than a
    // reading makes), P(t) = centre + major cos t + minor sin t (y upward).
    const auto [debut, fin, n] = tour_d_ellipse(Starting, Endding, pas_d_arc);
    const double mx = rayon, my = axe_y, nx = -ratio * axe_y, ny = ratio * rayon;
    for (int k = 0; k <= n; ++k) {
      const double t = debut + (fin - debut) * k / n;
      const double px = x + mx * std::cos(t) + nx * std::sin(t), py = y + my * std::cos(t) + ny * std::sin(t);
      if (k == 0) calque.Ds_Start_path(twips_reel(px), twips_reel(Y - py));
      else calque.Ds_Add_relative_ligne(Twips_bornes(px), Twips_bornes(Y - py), false);
    }
    Terminer_le_chemin(calque, nom);
    return;
  }
  if (Starting == 0 && Endding == 2 * std::numbers::pi) {
    const double b = twips_reel(rayon * ratio), r = twips_reel(rayon);
    calque.Ds_Start_path(twips_reel(x), twips_reel(Y - y - b));
    calque.Ds_Add_Quart(r, b);
    calque.Ds_Add_Quart(std::int32_t(0), std::int32_t(2 * b));
    calque.Ds_Add_Quart(-r, b);
    calque.Ds_Add_Quart(std::int32_t(0), std::int32_t(0));
    Terminer_le_chemin(calque, nom);
    return;
  }
  calque.Ds_Start_path(twips_reel(x), twips_reel(Y - y));
  // The nodes are relative to the path's origin, the centre itself.
  calque.Ds_Add_Ellipse(0, 0, rayon, Starting, Endding);
  calque.Ds_Add_name_l_element("Rollipse");
  Terminer_le_chemin(calque, nom);
}

void TArc::do_rotation(double cx, double cy, double angle) {
  TCircle::do_rotation(cx, cy, angle);
  angle_debut += angle * 180 / std::numbers::pi;
  angle_fin += angle * 180 / std::numbers::pi;
}
void TArc::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  calque.Ds_Start_path(twips_reel(x), twips_reel(Y - y));
  for (const double degres : {angle_debut, angle_fin}) {
    const double a = degres * std::numbers::pi / 180;
    calque.Ds_Add_arc(Twips_bornes(rayon * std::cos(a)), Twips_bornes(-rayon * std::sin(a)));
  }
  Terminer_le_chemin(calque, nom);
}

// ---- lines ----------------------------------------------------------------------------------

void TQuatre_coordonner::Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {
  elargir(x, y, max_x, max_y, min_y, min_x);
  elargir(xx, yy, max_x, max_y, min_y, min_x);
}
void TQuatre_coordonner::Deplace(double dx, double dy) {
  Tdeux_coordonner::Deplace(dx, dy);
  xx += dx;
  yy += dy;
}
void TQuatre_coordonner::Echelle(double f) {
  Tdeux_coordonner::Echelle(f);
  xx *= f;
  yy *= f;
}
void TQuatre_coordonner::do_rotation(double cx, double cy, double angle) {
  Tdeux_coordonner::do_rotation(cx, cy, angle);
  tourner(xx, yy, cx, cy, angle);
}
void TQuatre_coordonner::Double_Echelle(double fx, double fy) {
  Tdeux_coordonner::Double_Echelle(fx, fy);
  xx *= fx;
  yy *= fy;
}
void TQuatre_coordonner::found_son_rect() {
  rectangle = {std::min(x, xx), std::min(y, yy), std::max(x, xx), std::max(y, yy)};
}
void TQuatre_coordonner::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  calque.Ds_Start_path(twips_reel(x), twips_reel(Y - y));
  calque.Ds_Add_relative_ligne(twips_reel(xx), twips_reel(Y - yy));
  Terminer_le_chemin(calque, nom);
}

void TElement_Insert::Echelle(double f) {
  Tdeux_coordonner::Echelle(f);
  facteur_x *= f;
  facteur_y *= f;
}

// ---- polylines and splines --------------------------------------------------------------------

namespace {

// The points after P of the arc that the bulge of P bends from P to Q
// (Q last): included angle 4 atan(b), counter-clockwise (y up) for a
// positive bulge, its centre on the chord's normal at h (1 - b^2) / 2b from
// the chord's middle; chords of at most 5 degrees, so that it passes
// through its ends and its middle point (at the sagitta |b| x half the
// chord). Nothing for a chord of no length.
// The chords of the arc that bulge b makes, each of at most `pas` radians.
std::int64_t cordes_du_renflement(double b, double pas) {
  return std::max<std::int64_t>(2, std::int64_t(std::ceil(std::abs(4 * std::atan(b)) / pas)));
}

std::vector<std::pair<double, double>> arc_du_renflement(const TDouble_coordonner& P, const TDouble_coordonner& Q,
                                                         double pas) {
  std::vector<std::pair<double, double>> r;
  const double b = P.curve_found;
  const double mx = (P.x + Q.x) / 2, my = (P.y + Q.y) / 2;
  const double h = std::hypot(Q.x - P.x, Q.y - P.y) / 2;
  if (!(h > 0) || !std::isfinite(b)) return r;
  const double ux = (Q.x - P.x) / (2 * h), uy = (Q.y - P.y) / (2 * h);
  const double d = h * (1 - b * b) / (2 * b);
  const double cx = mx - uy * d, cy = my + ux * d;
  const double rayon = std::hypot(P.x - cx, P.y - cy), a0 = std::atan2(P.y - cy, P.x - cx);
  const double theta = 4 * std::atan(b);
  const std::int64_t n = cordes_du_renflement(b, pas);
  r.reserve(std::size_t(n));
  for (std::int64_t i = 1; i <= n; ++i) {
    const double a = a0 + theta * double(i) / double(n);
    r.emplace_back(i == n ? Q.x : cx + rayon * std::cos(a), i == n ? Q.y : cy + rayon * std::sin(a));
  }
  return r;
}

}  // namespace

void TSuite_de_vecteur::Found_rectangle_encadrement(double& max_x, double& max_y, double& min_y, double& min_x) {
  for (auto& v : ma_suite) v->Found_rectangle_encadrement(max_x, max_y, min_y, min_x);
  // A bulged segment bends outside its vertices.
  const std::size_t n = ma_suite.size();
  for (std::size_t k = 1; k <= n; ++k)
    if (ma_suite[k - 1]->curve_found != 0 && (k < n || bool_fermer_la_polyline))
      for (const auto& [px, py] : arc_du_renflement(*ma_suite[k - 1], *ma_suite[k % n], pas_d_arc))
        elargir(px, py, max_x, max_y, min_y, min_x);
}
std::int64_t TSuite_de_vecteur::Noeuds_des_arcs() const {
  std::int64_t n = 0;
  for (const auto& v : ma_suite)
    if (v->curve_found != 0 && std::isfinite(v->curve_found)) n += cordes_du_renflement(v->curve_found, pas_d_arc);
  return n;
}
void TSuite_de_vecteur::Deplace(double dx, double dy) {
  for (auto& v : ma_suite) v->Deplace(dx, dy);
}
// The bulge is a ratio (the tangent of a quarter of the arc's angle): it
// does not scale with the drawing.
void TSuite_de_vecteur::Echelle(double f) {
  for (auto& v : ma_suite) v->Echelle(f);
}
void TSuite_de_vecteur::do_rotation(double cx, double cy, double angle) {
  for (auto& v : ma_suite) v->do_rotation(cx, cy, angle);
}
void TSuite_de_vecteur::Double_Echelle(double fx, double fy) {
  for (auto& v : ma_suite) v->Double_Echelle(fx, fy);
}
void TSuite_de_vecteur::found_son_rect() {
  rectangle = {1e38, 1e38, -1e37, -1e37};
  for (auto& v : ma_suite) {
    rectangle.left = std::min(rectangle.left, v->x);
    rectangle.top = std::min(rectangle.top, v->y);
    rectangle.right = std::max(rectangle.right, v->x);
    rectangle.bottom = std::max(rectangle.bottom, v->y);
  }
}

void TSuite_de_vecteur::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  if (ma_suite.empty()) return;
  calque.Ds_Start_path(twips_reel(ma_suite[0]->x), twips_reel(Y - ma_suite[0]->y));
  // A closed polyline whose last vertex has a bulge closes along its arc.
  const std::size_t n = ma_suite.size();
  const std::size_t fin = n + (bool_fermer_la_polyline && n > 1 && ma_suite.back()->curve_found != 0 ? 1 : 0);
  for (std::size_t k = 1; k < fin; ++k) {
    const TDouble_coordonner& P = *ma_suite[k - 1];
    const TDouble_coordonner& Q = *ma_suite[k % n];
    if (P.curve_found == 0) {
      calque.Ds_Add_relative_ligne(twips_reel(Q.x), twips_reel(Y - Q.y));
      continue;
    }
    for (const auto& [px, py] : arc_du_renflement(P, Q, pas_d_arc))
      calque.Ds_Add_relative_ligne(Twips_bornes(px), Twips_bornes(Y - py), false);
  }
  if (bool_fermer_la_polyline) calque.Ds_zero_path();
  Terminer_le_chemin(calque, nom);
}

bool TSpline::forme_de_bezier() const {
  const std::size_t n = ma_suite.size();
  if (degre != 3 || noeuds.size() != n + 4 || n < 4 || (n - 1) % 3 != 0) return false;
  for (const double w : poids)
    if (w != 1) return false;
  // Each knot four times at the ends and three times inside.
  for (std::size_t i = 0; i < noeuds.size(); ++i) {
    const std::size_t groupe = i < 4 ? 0 : i >= noeuds.size() - 4 ? (n - 1) / 3 : (i - 1) / 3;
    const std::size_t premier = groupe == 0 ? 0 : 1 + 3 * groupe;
    if (noeuds[i] != noeuds[premier]) return false;
  }
  return true;
}

namespace {

// The knot spans of the curve of `s` that are not empty, -1 when its knots
// do not fit its control points (it is then drawn by them).
std::int64_t intervalles_de(const TSpline& s) {
  const std::size_t n = s.ma_suite.size();
  const int p = s.degre;
  if (p < 1 || p > 11 || n < std::size_t(p) + 1 || s.noeuds.size() != n + std::size_t(p) + 1) return -1;
  const std::vector<double>& U = s.noeuds;
  for (std::size_t i = 1; i < U.size(); ++i)
    if (!(U[i] >= U[i - 1]) || !std::isfinite(U[i])) return -1;  // knots never go back
  std::int64_t k = 0;
  for (std::size_t i = std::size_t(p); i < n; ++i) k += U[i + 1] > U[i];
  return k;
}

}  // namespace

std::int64_t TSpline::Noeuds_des_arcs() const {
  if (forme_de_bezier()) return 0;
  const std::int64_t k = intervalles_de(*this);
  return k > 0 ? k * std::int64_t(std::max(1.0, cordes_par_intervalle)) + 1 : 0;
}

void TSpline::Elargir_les_arcs(double facteur) {
  if (facteur > 0) cordes_par_intervalle /= facteur;
}

std::vector<std::pair<double, double>> TSpline::points_de_la_courbe() const {
  std::vector<std::pair<double, double>> r;
  const std::size_t n = ma_suite.size();
  const int p = degre;
  if (intervalles_de(*this) < 0) return r;
  const std::vector<double>& U = noeuds;
  auto poids_de = [&](std::size_t i) { return poids.size() == n && poids[i] > 0 ? poids[i] : 1.0; };
  // De Boor's steps in homogeneous coordinates (x w, y w, w).
  auto point = [&](std::size_t k, double t) {
    double d[12][3];
    for (int j = 0; j <= p; ++j) {
      const std::size_t i = k - std::size_t(p) + std::size_t(j);
      const double w = poids_de(i);
      d[j][0] = ma_suite[i]->x * w, d[j][1] = ma_suite[i]->y * w, d[j][2] = w;
    }
    for (int q = 1; q <= p; ++q)
      for (int j = p; j >= q; --j) {
        const std::size_t i = k - std::size_t(p) + std::size_t(j);
        const double dn = U[i + std::size_t(p) + 1 - std::size_t(q)] - U[i];
        const double a = dn > 0 ? (t - U[i]) / dn : 0;
        for (int c = 0; c < 3; ++c) d[j][c] = (1 - a) * d[j - 1][c] + a * d[j][c];
      }
    return std::pair<double, double>(d[p][0] / d[p][2], d[p][1] / d[p][2]);
  };
  // Eight chords a knot span of the domain [U[p], U[n]] (fewer past the
  // budget of generated nodes, one at least).
  const int cordes = int(std::max(1.0, cordes_par_intervalle));
  for (std::size_t k = std::size_t(p); k < n; ++k) {
    if (!(U[k + 1] > U[k])) continue;
    if (r.empty()) r.push_back(point(k, U[k]));
    for (int s = 1; s <= cordes; ++s) r.push_back(point(k, U[k] + (U[k + 1] - U[k]) * s / cordes));
  }
  return r;
}

void TSpline::Insert_on_the_right_layer(TCalque& calque, double Y, TGroupe_DxF*, const std::string& nom) {
  if (ma_suite.empty()) return;
  if (couleur == 0xFFFFFF) couleur = 0;
  if (!forme_de_bezier()) {
    const std::vector<std::pair<double, double>> courbe = points_de_la_courbe();
    if (courbe.size() >= 2) {
      calque.Ds_Start_path(twips_reel(courbe[0].first), twips_reel(Y - courbe[0].second));
      for (std::size_t k = 1; k < courbe.size(); ++k)
        calque.Ds_Add_relative_ligne(Twips_bornes(courbe[k].first), Twips_bornes(Y - courbe[k].second), false);
      if (bool_fermer_la_polyline) calque.Ds_zero_path();
      Terminer_le_chemin(calque, nom);
      return;
    }
  }
  calque.Ds_Start_path(twips_reel(ma_suite[0]->x), twips_reel(Y - ma_suite[0]->y));
  for (std::size_t k = 1; k < ma_suite.size(); ++k)
    calque.Ds_Add_relative_bezier(twips_reel(ma_suite[k]->x), twips_reel(Y - ma_suite[k]->y));
  if (bool_fermer_la_polyline) calque.Ds_zero_path();
  Terminer_le_chemin(calque, nom);
}

void TGroupe_DxF::Add_ds_ce_groupe(const std::string& nom, std::unique_ptr<TLayer_dxf> entite) {
  if (nom.empty() || !entite) return;
  for (auto& g : groupes)
    if (g->nom_du_groupe == nom) {
      g->une_collection.push_back(std::move(entite));
      return;
    }
  groupes.push_back(std::make_unique<TGroupe_collection>());
  groupes.back()->nom_du_groupe = nom;
  groupes.back()->une_collection.push_back(std::move(entite));
}

// ---- previews ------------------------------------------------------------------------------

namespace {

// A preview point in pixels, bounded so that GDI never sees an overflow.
struct Tvue {
  double ox, oy, e;
  std::int32_t h;
  POINT p(double x, double y) const {
    auto borne = [](double v) { return std::int32_t(std::max(-1e8, std::min(1e8, v))); };
    return POINT{borne((x - ox) * e), borne(h - (y - oy) * e)};
  }
};

// The pen colour of a preview on the inverted (dark) background: circles
// and their kin are white there, lines and polylines take the opposite
// colour, so that every outline stands out from the background.
std::uint32_t couleur_des_cercles(std::uint32_t couleur, bool inversion) { return inversion ? 0xFFFFFF : couleur; }
std::uint32_t couleur_des_lignes(std::uint32_t couleur, bool inversion) {
  return inversion ? couleur ^ 0xFFFFFF : couleur;
}

// The entity's pen selected for the time of one drawing.
class Tplume {
 public:
  Tplume(HDC dc, std::uint32_t couleur) : dc_(dc) {
    plume_ = CreatePen(PS_SOLID, 1, couleur);
    avant_ = SelectObject(dc_, plume_);
    brosse_ = SelectObject(dc_, GetStockObject(NULL_BRUSH));
  }
  ~Tplume() {
    SelectObject(dc_, brosse_);
    SelectObject(dc_, avant_);
    DeleteObject(plume_);
  }

 private:
  HDC dc_;
  HPEN plume_;
  HGDIOBJ avant_, brosse_;
};

// An arc of the ellipse of radii rx, ry about (cx, cy), angles in radians,
// as a polyline.
void arc_en_segments(HDC dc, const Tvue& v, double cx, double cy, double rx, double ry, double a1, double a2) {
  while (a2 <= a1) a2 += 2 * std::numbers::pi;
  const int n = 48;
  std::vector<POINT> pts;
  for (int i = 0; i <= n; ++i) {
    const double a = a1 + (a2 - a1) * i / n;
    pts.push_back(v.p(cx + rx * std::cos(a), cy + ry * std::sin(a)));
  }
  Polyline(dc, pts.data(), int(pts.size()));
}

}  // namespace

void TString_coordonner::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur,
                                  bool inversion) const {
  const Tvue v{ox, oy, echelle, hauteur};
  const POINT p = v.p(x, y);
  const COLORREF avant = SetTextColor(dc, inversion && couleur == 0 ? 0xFFFFFF : couleur);
  const int fond = SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, p.x, p.y, mon_texte.c_str(), int(std::min<std::size_t>(mon_texte.size(), 1000)));
  SetBkMode(dc, fond);
  SetTextColor(dc, avant);
}

void TCircle::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const {
  const Tvue v{ox, oy, echelle, hauteur};
  Tplume plume(dc, couleur_des_cercles(couleur, inversion));
  const POINT a = v.p(x - rayon, y + rayon), b = v.p(x + rayon, y - rayon);
  Ellipse(dc, a.x, a.y, b.x + 1, b.y + 1);
}

void TEllipse::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const {
  const Tvue v{ox, oy, echelle, hauteur};
  Tplume plume(dc, couleur_des_cercles(couleur, inversion));
  arc_en_segments(dc, v, x, y, rayon, rayon * (ratio > 0 ? ratio : 1), Starting, Endding);
}

void TArc::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const {
  const Tvue v{ox, oy, echelle, hauteur};
  Tplume plume(dc, couleur_des_cercles(couleur, inversion));
  arc_en_segments(dc, v, x, y, rayon, rayon, angle_debut * std::numbers::pi / 180, angle_fin * std::numbers::pi / 180);
}

void TQuatre_coordonner::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur,
                                  bool inversion) const {
  const Tvue v{ox, oy, echelle, hauteur};
  Tplume plume(dc, couleur_des_lignes(couleur, inversion));
  const POINT a = v.p(x, y), b = v.p(xx, yy);
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

void TSuite_de_vecteur::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur,
                                 bool inversion) const {
  if (ma_suite.empty()) return;
  const Tvue v{ox, oy, echelle, hauteur};
  Tplume plume(dc, couleur_des_lignes(couleur, inversion));
  std::vector<POINT> pts;
  for (const auto& s : ma_suite) pts.push_back(v.p(s->x, s->y));
  if (bool_fermer_la_polyline) pts.push_back(pts.front());
  Polyline(dc, pts.data(), int(pts.size()));
}

void TSpline::Graphout(HDC dc, double ox, double oy, double echelle, std::int32_t hauteur, bool inversion) const {
  if (ma_suite.empty()) return;
  const Tvue v{ox, oy, echelle, hauteur};
  std::vector<POINT> pts;
  for (const auto& s : ma_suite) pts.push_back(v.p(s->x, s->y));
  {
    Tplume vert(dc, 0x00FF00);
    Polyline(dc, pts.data(), int(pts.size()));
  }
  {
    HPEN rouge = CreatePen(PS_SOLID, 1, 0x0000FF);
    HBRUSH cyan = CreateSolidBrush(0xFFFF00);
    HGDIOBJ plume = SelectObject(dc, rouge), brosse = SelectObject(dc, cyan);
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) Ellipse(dc, pts[k].x - 8, pts[k].y - 8, pts[k].x + 8, pts[k].y + 8);
    SelectObject(dc, brosse);
    SelectObject(dc, plume);
    DeleteObject(cyan);
    DeleteObject(rouge);
  }
  if (pts.size() <= 3) return;
  Tplume plume(dc, couleur_des_lignes(couleur, inversion));
  for (std::size_t g = 0; g < (ma_suite.size() - 1) / 3; ++g) {
    const TDouble_coordonner* c[4] = {ma_suite[3 * g].get(), ma_suite[3 * g + 1].get(), ma_suite[3 * g + 2].get(),
                                      ma_suite[3 * g + 3].get()};
    std::vector<POINT> courbe;
    for (int i = 0; i <= 50; ++i) {
      const double t = i / 50.0, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
      courbe.push_back(v.p(a * c[0]->x + b * c[1]->x + cc * c[2]->x + d * c[3]->x,
                           a * c[0]->y + b * c[1]->y + cc * c[2]->y + d * c[3]->y));
    }
    courbe.push_back(v.p(c[3]->x, c[3]->y));
    Polyline(dc, courbe.data(), int(courbe.size()));
  }
}
