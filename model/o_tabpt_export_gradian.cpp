// The gradient stroke ("Gradian") in the SVG and PostScript writers: the
// segments of the arrays, each in the colour of the stops at its end, and
// no fill, as the window paints such a shape (the band of each segment,
// `affiche_rozo_gradian`), instead of the filled outline the plain writers
// give.

#include <cmath>    // atan2, cos, sin
#include <cstdint>
#include <numbers>  // pi
#include <random>
#include <string>
#include <vector>

#include "model/index_color.h"            // T_Col_point_couleur
#include "model/inkscape_stream.h"        // TInkscapeStream, en_unites_svg
#include "model/luxart.h"                 // texte_reel
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/o_tabpt_gdiplus_p.h"      // rozo::anneaux
#include "model/path_export_services.h"   // texte_hexa_rgb
#include "model/postscript.h"             // TPostScript
#include "model/tforme_color.h"

namespace {

struct Segment {
  T2DPOINT p, q;
  std::uint32_t couleur;
};

// A colour with each channel 0..254, for strokes without stops.
std::uint32_t couleur_au_hasard() {
  static std::mt19937 gen{std::random_device{}()};
  std::uniform_int_distribution<std::uint32_t> canal(0, 254);
  const std::uint32_t r = canal(gen), g = canal(gen), b = canal(gen);
  return r | (g << 8) | (b << 16);
}

// The segments the window draws, as it picks them: every one of an array of
// at most one ring, each ring's but its closing one otherwise.
std::vector<Segment> segments_du_gradian(const o_tabpt& t, const tforme_color& style) {
  std::vector<Segment> s;
  const std::int32_t n = t.Npt_16();
  if (t.tab == nullptr || n < 2) return s;
  std::vector<std::int32_t> fins;  // k, 1-based: the segment from point k - 1 to point k
  if (t.nw < 2) {
    for (std::int32_t k = 2; k <= n; ++k) fins.push_back(k);
  } else {
    for (const rozo::Anneau& r : rozo::anneaux(t))
      for (std::int32_t k = r.debut + 2; k <= r.debut + r.n - 1; ++k) fins.push_back(k);
  }
  const T_Col_point_couleur* stops = style.col_degra.get();
  for (const std::int32_t k : fins) {
    std::uint32_t c = 0;
    if (stops != nullptr && stops->Count() > 0) {
      std::int32_t transparence = 255;
      c = stops->in_between_color(k * 1000.0 / n, style.rec_gradian.gradian_tls != 0,
                                  style.rec_gradian.gradian_exp != 0, transparence);
    } else {
      c = couleur_au_hasard();
    }
    s.push_back({t.tab[k - 2], t.tab[k - 1], c});
  }
  return s;
}

// The band the window fills (half the pen's width) and the round pen of a
// quarter width that outlines it: three quarters of the width in all.
double largeur_du_trait(const tforme_color& style) { return style.epaisseur * 0.75; }

}  // namespace

void o_tabpt::save_inkscape_gradian(TInkscapeStream* s, tforme_color* style) {
  if (s == nullptr || style == nullptr) return;
  // As the window: each segment's band, half the pen wide, filled with the
  // fill's alpha, and its outline a quarter of the pen wide with the line's.
  const double h = style->epaisseur / 4.0;
  const std::string trait = texte_reel(en_unites_svg(h));
  const std::string remplissage = texte_reel(style->transparent / 255.0);
  const std::string contour = texte_reel(style->transparence_ligne / 255.0);
  auto xy = [](double x, double y) { return texte_reel(en_unites_svg(x)) + "," + texte_reel(en_unites_svg(y)); };
  for (const Segment& g : segments_du_gradian(*this, *style)) {
    const double t = std::atan2(-(g.q.y - g.p.y), g.q.x - g.p.x);
    const double dx = std::cos(t + std::numbers::pi / 2) * h, dy = std::sin(t + std::numbers::pi / 2) * h;
    const std::string couleur = "#" + texte_hexa_rgb(g.couleur);
    s->Ecrire("<path style=\"fill:" + couleur + ";fill-opacity:" + remplissage + ";stroke:" + couleur +
              ";stroke-width:" + trait + "px;stroke-linecap:round;stroke-linejoin:round;stroke-opacity:" + contour +
              "\"\r\n\td=\"M " + xy(g.p.x + dx, g.p.y - dy) + " L " + xy(g.q.x + dx, g.q.y - dy) + " L " +
              xy(g.q.x - dx, g.q.y + dy) + " L " + xy(g.p.x - dx, g.p.y + dy) + " Z\" />\r\n");
  }
}

void o_tabpt::Postscript_gradian(TPostScript* ps, tforme_color* style) {
  if (ps == nullptr || style == nullptr) return;
  const std::int32_t largeur = std::int32_t(largeur_du_trait(*style) + 0.5);
  for (const Segment& g : segments_du_gradian(*this, *style)) {
    ps->newpath();
    ps->moveto(g.p);
    ps->lineto(g.q);
    ps->Stroke(largeur, g.couleur);
  }
}

void o_listtabpt::save_inkscape_gradian(TInkscapeStream* s, tforme_color* style) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* t = dynamic_cast<o_tabpt*>(at_tab(i))) t->save_inkscape_gradian(s, style);
}

void o_listtabpt::Postscript_gradian(TPostScript* ps, tforme_color* style) {
  for (std::int32_t i = 0; i < count(); ++i)
    if (auto* t = dynamic_cast<o_tabpt*>(at_tab(i))) t->Postscript_gradian(ps, style);
}
