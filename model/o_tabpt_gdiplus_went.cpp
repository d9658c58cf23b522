// Strokes of the GDI+ renderer that replace the plain one: the gradient
// stroke (`affiche_rozo_gradian`), the variable-width stroke
// (`affiche_rozo_when`) and its multi-colour form, and the pencil styles of
// `Tracer_le_style_de_ligne_extra`.
//
// Sections: helpers; the gradient stroke; the variable width; the
// multi-colour stroke; the pencil styles.

#include <algorithm>  // clamp, max, min
#include <cmath>      // cos, sin, atan2, hypot
#include <random>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round, pas_div
#include "model/font_ob2.h"            // elementlist
#include "model/index_color.h"         // T_Col_point_couleur
#include "model/noeuds_chemin.h"       // pointNode
#include "model/o_tabpt_gdiplus_p.h"
#include "model/points.h"              // TDPoint
#include "model/tforme_color.h"
#include "model/tforme_tab.h"
#include "platform/gdi/gdi.h"          // LineDDA

using rozo::couleur;

namespace {

// Largest device coordinate a pixel walk accepts.
constexpr double kMarche_max = 1 << 20;

std::int32_t rond(double v) {
  const std::int64_t r = pas_round(static_cast<long double>(v));
  return (r < INT32_MIN || r > INT32_MAX) ? INT32_MIN : std::int32_t(r);
}

std::mt19937& hasard() {
  thread_local std::mt19937 gen{std::random_device{}()};  // the bands paint at once
  return gen;
}

// A colour with each channel 0..254, for strokes without stops.
std::uint32_t couleur_au_hasard() {
  std::uniform_int_distribution<std::uint32_t> canal(0, 254);
  const std::uint32_t r = canal(hasard()), g = canal(hasard()), b = canal(hasard());
  return r | (g << 8) | (b << 16);
}

// Bands joined one to the next: each starts on the end corners of the
// previous one.
class Bandes {
 public:
  void nouvel_anneau() { suite_ = false; }
  void ajouter(Gdiplus::Graphics* g, const Gdiplus::Brush& brush, Gdiplus::PointF p, Gdiplus::PointF q,
               double demi_debut, double demi_fin) {
    const double t = std::atan2(-(double(q.Y) - p.Y), double(q.X) - p.X);
    const double nx = std::cos(t + std::numbers::pi / 2), ny = -std::sin(t + std::numbers::pi / 2);
    if (!suite_) {
      a_ = {float(p.X + demi_debut * nx), float(p.Y + demi_debut * ny)};
      b_ = {float(p.X - demi_debut * nx), float(p.Y - demi_debut * ny)};
    }
    const Gdiplus::PointF a2{float(q.X + demi_fin * nx), float(q.Y + demi_fin * ny)};
    const Gdiplus::PointF b2{float(q.X - demi_fin * nx), float(q.Y - demi_fin * ny)};
    const Gdiplus::PointF quad[4] = {a_, a2, b2, b_};
    g->FillPolygon(&brush, quad, 4);
    a_ = a2;
    b_ = b2;
    suite_ = true;
  }

 private:
  bool suite_ = false;
  Gdiplus::PointF a_, b_;
};

}  // namespace

// ---- the gradient stroke ---------------------------------------------------------------

void o_tabpt::affiche_rozo_gradian(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  if (!g || !style || !tab || scale == 0) return;
  const std::int32_t n = Npt_16();
  if (n < 2) return;
  const std::vector<Gdiplus::PointF> pts = rozo::points_reels(tab, n, scale);
  const float h = float(style->epaisseur / 4.0 / scale);

  std::vector<std::int32_t> fins;  // k, 1-based
  if (nw < 2) {
    if (style->avec_deuxieme_passage) {
      Gdiplus::Pen pen(couleur(style->brush2.lbColor, style->transparence_ligne),
                       float(style->epaisseur_seconde / scale));
      pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
      pen.SetLineJoin(Gdiplus::LineJoinRound);
      for (std::int32_t k = 1; k < n; ++k) g->DrawLine(&pen, pts[k - 1], pts[k]);
    }
    for (std::int32_t k = 2; k <= n; ++k) fins.push_back(k);
  } else {
    // The ring's last segment is left out (its first point is repeated).
    for (const rozo::Anneau& r : rozo::anneaux(*this))
      for (std::int32_t k = r.debut + 2; k <= r.debut + r.n - 1; ++k) fins.push_back(k);
  }

  const T_Col_point_couleur* stops = style->col_degra.get();
  const bool avec_stops = stops && stops->Count() > 0;
  for (const std::int32_t k : fins) {
    const Gdiplus::PointF& p = pts[k - 2];
    const Gdiplus::PointF& q = pts[k - 1];
    std::uint32_t c;
    if (avec_stops) {
      std::int32_t transparence = 255;
      c = stops->in_between_color(k * 1000.0 / n, style->rec_gradian.gradian_tls != 0,
                                  style->rec_gradian.gradian_exp != 0, transparence);
    } else {
      c = couleur_au_hasard();
    }
    const double t = std::atan2(-(double(q.Y) - p.Y), double(q.X) - p.X);
    const float dx = float(rond(std::cos(t + std::numbers::pi / 2) * h)), dy = float(rond(std::sin(t + std::numbers::pi / 2) * h));
    const Gdiplus::PointF bande[5] = {{p.X + dx, p.Y - dy}, {q.X + dx, q.Y - dy}, {q.X - dx, q.Y + dy},
                                      {p.X - dx, p.Y + dy}, {p.X + dx, p.Y - dy}};
    Gdiplus::SolidBrush brush(couleur(c, style->transparent));
    g->FillPolygon(&brush, bande, 5);
    Gdiplus::Pen pen(couleur(c, style->transparence_ligne), h);
    pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    g->DrawPolygon(&pen, bande, 5);
  }
}

// ---- the variable width ----------------------------------------------------------------

void o_tabpt::affiche_rozo_when(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  if (!g || !style || !tab || scale == 0) return;
  const auto* forme = dynamic_cast<tforme_tab*>(style);
  if (forme && forme->plusieurs_couleurs()) {
    affiche_rozo_when_multi_color(g, style, scale);
    return;
  }
  const std::int32_t n = Npt_16();
  if (n < 1) return;
  const std::vector<Gdiplus::Point> pts = rozo::points_entiers(tab, n, scale);
  if (nw == 1) {
    Gdiplus::SolidBrush brush(couleur(style->brush1.lbColor, style->transparent));
    g->FillPolygon(&brush, pts.data(), n);
  }
  const double e = style->epaisseur, went = style->epaisseur_went;
  const std::uint32_t trait = rozo::video(style->couleur_pinceau);

  if (nw < 2) {
    auto largeur = [&](std::int32_t i) { return rond(e + (went - e) * i / n); };
    if (style->transparence_ligne == 255) {
      for (std::int32_t i = 1; i < n; ++i) {
        Gdiplus::Pen pen(couleur(trait, 255), float(largeur(i) / double(scale)));
        pen.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound);
        g->DrawLine(&pen, Gdiplus::PointF(pts[i - 1]), Gdiplus::PointF(pts[i]));
        rozo::pause_went(style);
      }
      return;
    }
    Gdiplus::SolidBrush brush(couleur(trait, style->transparent));
    Bandes bandes;
    for (std::int32_t i = 1; i < n; ++i) {
      const double demi = rond(largeur(i) / double(scale));
      bandes.ajouter(g, brush, pts[i - 1], pts[i], demi, demi);
      rozo::pause_went(style);
    }
    return;
  }

  // Several rings: the first segment of each ring is left out; the widths
  // run by the place in the ring over the place of the ring's last-but-one
  // point in the whole array, so only the first ring nears epaisseur_went.
  Gdiplus::SolidBrush brush(couleur(trait, style->transparent));
  Bandes bandes;
  for (const rozo::Anneau& r : rozo::anneaux(*this)) {
    bandes.nouvel_anneau();
    const std::int32_t a = r.debut + 1, c = r.n;  // 1-based first point
    for (std::int32_t k = a + 1; k <= a + c - 2; ++k) {
      const std::int32_t w = rond(e + (went - e) * (k - a - 1) / double(a + c - 2));
      const double demi = rond(w / double(scale));
      bandes.ajouter(g, brush, pts[k - 1], pts[k], demi, demi);
      rozo::pause_went(style);
    }
  }
}

// ---- the multi-colour stroke ---------------------------------------------------------------

namespace {

using rozo::T_Record_rozo_when_color;

// The first walk only counts its steps; the second stamps every fifth
// step with a size and a colour blended along the segment.
void rozo_when_color_line_proc(int x, int y, LPARAM data) {
  auto* w = reinterpret_cast<T_Record_rozo_when_color*>(data);
  if (!w->premier_passage && w->count % 5 == 0 && w->nombre_d_iteration > 0) {
    const std::int32_t taille = rond(w->premier_rayon + double(w->second_rayon - w->premier_rayon) * w->count /
                                                            w->nombre_d_iteration);
    w->tamponner(*w, x, y, pas_div(taille, 2),
                 IN_Between_longint_RGB(w->une_couleur, w->dos_couleur, w->count, w->nombre_d_iteration));
  }
  if (w->premier_passage) ++w->nombre_d_iteration;
  ++w->count;
}

// A stamp of the GDI+ stroke, in the line's transparency.
void tampon_gdiplus(const T_Record_rozo_when_color& w, int x, int y, std::int32_t demi, std::uint32_t c) {
  Gdiplus::SolidBrush brush(couleur(c, w.transparence));
  if (w.motif_circulaire)
    w.gr->FillEllipse(&brush, float(x - demi), float(y - demi), float(2 * demi), float(2 * demi));
  else
    w.gr->FillRectangle(&brush, float(x - demi), float(y - demi), float(2 * demi), float(2 * demi));
}

}  // namespace

void rozo::marcher_le_segment(T_Record_rozo_when_color& w, int x1, int y1, int x2, int y2) {
  w.premier_passage = true;
  LineDDA(x1, y1, x2, y2, rozo_when_color_line_proc, reinterpret_cast<LPARAM>(&w));
  w.premier_passage = false;
  w.count = 0;
  LineDDA(x1, y1, x2, y2, rozo_when_color_line_proc, reinterpret_cast<LPARAM>(&w));
}

// The flattened colour curve: a cardinal spline through the curve's nodes.
std::vector<Gdiplus::PointF> rozo::courbe_des_couleurs(const elementlist& list) {
  std::vector<Gdiplus::PointF> nodes;
  for (std::int32_t i = 0; i < list.count(); ++i)
    if (auto* p = dynamic_cast<TDPoint*>(list.at(i))) nodes.emplace_back(float(p->x), float(p->y));
  if (nodes.size() < 2) return nodes;
  Gdiplus::GraphicsPath path;
  path.AddCurve(nodes.data(), std::int32_t(nodes.size()));
  path.Flatten();
  std::vector<Gdiplus::PointF> out(std::size_t(std::max(path.GetPointCount(), 0)));
  if (!out.empty()) path.GetPathPoints(out.data(), std::int32_t(out.size()));
  return out;
}

std::uint32_t rozo::teinte_multicolore(const tforme_tab& forme, const std::vector<Gdiplus::PointF>& courbe,
                                       std::int32_t i, std::int32_t n) {
  const std::int32_t m = std::int32_t(courbe.size());
  const std::int32_t index = std::clamp(std::max(rond(double(i) / (n - 1) * m), 1), 1, m);
  std::int32_t h = rond(courbe[std::size_t(index - 1)].Y * 360.0 / 120.0 + forme.Colorimetrie) % 360;
  if (h < 0) h += 360;
  return Get_HLS_RGB(h, forme.Luminosite, forme.Contraste);
}

void o_tabpt::affiche_rozo_when_multi_color(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  auto* forme = dynamic_cast<tforme_tab*>(style);
  if (!g || !forme || !forme->is_a_color_list || !tab || scale == 0) return;
  const std::int32_t n = Npt_16();
  if (n < 3) return;
  const std::vector<Gdiplus::PointF> courbe = rozo::courbe_des_couleurs(*forme->is_a_color_list);
  if (courbe.empty()) return;
  auto teinte = [&](std::int32_t i) { return rozo::teinte_multicolore(*forme, courbe, i, n); };
  const double e = style->epaisseur, went = style->epaisseur_went;

  // The segments i -> i + 1 (1-based) with their widths at both ends.
  struct Pas {
    std::int32_t i;
    double w1, w2;
    bool debut_anneau;
  };
  std::vector<Pas> segments;
  if (nw < 2) {
    auto w = [&](std::int32_t i) -> double {
      if (forme->revenir_au_millieu && !forme->Succession_progressive) {
        const std::int32_t milieu = std::max(pas_div(n, 2), 1);
        const std::int32_t j = i <= milieu ? i : n - i;
        return rond(e + (went - e) * j / milieu);
      }
      return rond(e + (went - e) * i / (n - 2));
    };
    for (std::int32_t i = 1; i <= n - 2; ++i) segments.push_back({i, w(i), w(i + 1), i == 1});
  } else {
    for (const rozo::Anneau& r : rozo::anneaux(*this)) {
      const std::int32_t a = r.debut + 1, c = r.n;
      auto w = [&](std::int32_t k) { return double(rond(e + (went - e) * (k - a - 1) / double(a + c - 2))); };
      for (std::int32_t i = a + 1; i <= a + c - 2; ++i) segments.push_back({i, w(i), w(i + 1), i == a + 1});
    }
  }

  if (forme->Succession_progressive) {
    const std::vector<Gdiplus::Point> pts = rozo::points_entiers(tab, n, scale);
    for (const Pas& s : segments) {
      if (s.i >= n) continue;
      T_Record_rozo_when_color w;
      w.gr = g;
      w.tamponner = tampon_gdiplus;
      w.premier_rayon = rond(s.w1 / scale);
      w.second_rayon = rond(s.w2 / scale);
      w.une_couleur = teinte(s.i);
      w.dos_couleur = teinte(s.i + 1);
      w.transparence = style->transparence_ligne;
      w.motif_circulaire = style->pen_terminated_style == 1;
      const Gdiplus::Point& p = pts[std::size_t(s.i - 1)];
      const Gdiplus::Point& q = pts[std::size_t(s.i)];
      if (std::abs(double(p.X)) > kMarche_max || std::abs(double(p.Y)) > kMarche_max ||
          std::abs(double(q.X)) > kMarche_max || std::abs(double(q.Y)) > kMarche_max)
        continue;  // the walk would not end
      if (nw < 2) {
        // The stamp at the segment's start; its colour is where the walk starts.
        w.une_couleur = IN_Between_longint_RGB(w.une_couleur, w.dos_couleur, s.i, n - 1);
        Gdiplus::SolidBrush brush(couleur(w.une_couleur, w.transparence));
        const float r = float(w.premier_rayon);
        if (w.motif_circulaire)
          g->FillEllipse(&brush, p.X - r, p.Y - r, 2 * r, 2 * r);
        else
          g->FillRectangle(&brush, p.X - r, p.Y - r, 2 * r, 2 * r);
      }
      rozo::marcher_le_segment(w, p.X, p.Y, q.X, q.Y);
      rozo::pause_went(style);
    }
    return;
  }

  const std::vector<Gdiplus::Point> pts = rozo::points_divises(tab, n, scale);
  Bandes bandes;
  for (const Pas& s : segments) {
    if (s.i >= n) continue;
    if (s.debut_anneau) bandes.nouvel_anneau();
    // Each band ends on its own width, as the plain variable width does:
    // the width of its end point would take the last band past
    // epaisseur_went (w(Npt - 1) over Npt - 2).
    Gdiplus::SolidBrush brush(couleur(teinte(s.i), style->transparent));
    const double demi = rond(s.w1 / scale);
    bandes.ajouter(g, brush, pts[std::size_t(s.i - 1)], pts[std::size_t(s.i)], demi, demi);
    rozo::pause_went(style);
  }
}

// ---- the pencil styles ----------------------------------------------------------------------

void o_tabpt::Tracer_le_style_de_ligne_extra(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  if (!g || !style || !tab || scale == 0) return;
  const std::int32_t n = Npt_16();
  // The points as a path: a point node, then line nodes, relative to the
  // first point; the path's own pencil painter draws each segment of it.
  elementlist chemin;
  for (std::int32_t i = 0; i < n; ++i) {
    node* nd = i == 0 ? static_cast<node*>(new pointNode(0, 0))
                      : new ligneNode(tab[i].x - tab[0].x, tab[i].y - tab[0].y);
    chemin.insert(nd);
  }
  if (n > 0) chemin.rozo_crayonner(g, tab[0].x, tab[0].y, *style, scale);
}
