// The Phong hemisphere's records (text, binary, XML), its POV-Ray cap of
// facets, its SVG circles and its property tree.

#include <cmath>    // sin, cos
#include <string>
#include <numbers>  // std::numbers::pi

#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/wutil.h"          // Hexlongint_24bits
#include "model/col_plan_export_p.h"   // format_g
#include "model/deformations.h"        // node_tree_objet
#include "model/export_options.h"      // rec_svg
#include "model/inkscape_stream.h"     // TInkscapeStream
#include "model/pov_stream.h"          // TpovStream
#include "model/text_stream.h"         // t_passage_pov
#include "model/tformedk_p.h"
#include "platform/vcl/streams.h"

using namespace tformedk_detail;

namespace {

// Writes the hemisphere out in its saved and exported forms, from the same fields. The text,
// binary and XML methods put the values one after another under fixed keys; Export_POV answers
// each pass of the scene with bounds, colours or facets; save_inkscape_svg builds its picture from
// the circles that Exporter_un_cercle_en_svg writes. Tree_enum adds the shape's node and its
// entries to a property tree.
void ligne_brute(TStream* s, const std::string& t) { write_crlf_line_ansi(s, t); }

std::string g(double v) { return col_plan_export::format_g(v); }

}  // namespace

void tformedk_demisphere::Export_ato(TStream* s, bool&, HWND) {
  Export_ato_base(s, true, false);
  Export_ato_name(s);
  // The dot count goes out under a spelled-out key; the values after it pass a number to
  // Export_ato_data, and booleans are written as 1 or 0.
  ligne_brute(s, "Number of random pixel=" + std::to_string(number_of_ramdom_pixel));
  Export_ato_data(s, angle_lumiere_horizontal, 346);
  Export_ato_data(s, angle_lumiere_vertical, 347);
  Export_ato_data(s, pourcent_phong, 348);
  Export_ato_data(s, avec_perturbation ? 1 : 0, 349);
  Export_ato_data(s, avec_concentrique ? 1 : 0, 350);
  Export_ato_data(s, avec_paralelle ? 1 : 0, 351);
  Export_ato_data(s, avec_des_lignes_rouges ? 1 : 0, 798);
  Export_ato_data(s, avec_des_axes ? 1 : 0, 799);
  Export_ato_data(s, avec_effet_fondu ? 1 : 0, 1011);
  close_dkato(s);
}

void tformedk_demisphere::Under_Export_ato_binaire(node* out) {
  // Each value goes out under its own number and as its own kind, integer or boolean, so a new
  // field needs an unused number.
  out->Export_ato_binaire_integer(2401, angle_lumiere_horizontal);
  out->Export_ato_binaire_integer(2402, angle_lumiere_vertical);
  out->Export_ato_binaire_integer(2403, pourcent_phong);
  out->Export_ato_binaire_bool(2404, avec_perturbation);
  out->Export_ato_binaire_bool(2405, avec_concentrique);
  out->Export_ato_binaire_bool(2406, avec_paralelle);
  out->Export_ato_binaire_bool(2407, avec_des_lignes_rouges);
  out->Export_ato_binaire_bool(2408, avec_des_axes);
  out->Export_ato_binaire_bool(2409, avec_effet_fondu);
  out->Export_ato_binaire_integer(2410, number_of_ramdom_pixel);
}

void tformedk_demisphere::Out_Xml_digit_param(TStream* s) {
  tformedk::Out_Xml_digit_param(s);
  // The base class writes its parameters first. The keys are spelled out, so renaming a field does
  // not change the XML.
  Out_Xml_data(s, "angle_lumiere_horizontal", angle_lumiere_horizontal);
  Out_Xml_data(s, "angle_lumiere_vertical", angle_lumiere_vertical);
  Out_Xml_data(s, "pourcent_phong", pourcent_phong);
  Out_Xml_data(s, "avec_perturbation", avec_perturbation);
  Out_Xml_data(s, "avec_concentrique", avec_concentrique);
  Out_Xml_data(s, "avec_paralelle", avec_paralelle);
  Out_Xml_data(s, "avec_des_lignes_rouges", avec_des_lignes_rouges);
  Out_Xml_data(s, "avec_des_axes", avec_des_axes);
}

// A cap of 30 degrees around the lower pole of the sphere of radius r,
// 432 facets, in the fill colour.
void tformedk_demisphere::Export_POV(TpovStream* pov) {
  if (pov == nullptr) return;
  switch (pov->passage) {
    case TPasPOV_encadrement:
      pov->Limiter_ce_rectangle(pov->limit_rect, x - r, y - r);
      pov->Limiter_ce_rectangle(pov->limit_rect, x + r, y + r);
      break;
    case TPasPOV_couleur:
      pov->Ajoute_couleur(couleur_pinceau, transparent);
      pov->Ajoute_couleur(brush1.lbColor, transparent);
      break;
    case TPasPOV_graphic: {
      const double zc = (pov->zun + pov->zdeux) / 2;
      // Spherical coordinates about (x, y, zc): a is counted from the +z axis and b around it, so
      // a = 180 gives the lower pole, at zc - r, whatever b is.
      auto P = [&](std::int32_t a_deg, std::int32_t b_deg) {
        const double a = a_deg * std::numbers::pi / 180, b = b_deg * std::numbers::pi / 180;
        return TpovStream::Point3{x + r * std::sin(a) * std::cos(b), y + r * std::sin(a) * std::sin(b),
                                  zc + r * std::cos(a)};
      };
      // 72 sectors times 6 rows, 5 degrees each way. The cap's edge is at a = 150: for r = 1000, a
      // ring of radius 500 lying 866 below zc. In the last row, j = 35, two corners meet at the
      // pole and the facet narrows to a triangle.
      for (std::int32_t i = 0; i <= 71; ++i)
        for (std::int32_t j = 30; j <= 35; ++j)
          pov->Out_quatre_sommets(P(5 * j, 5 * i), P(5 * j, 5 * (i + 1)), P(5 * (j + 1), 5 * (i + 1)),
                                  P(5 * (j + 1), 5 * i), epaisseur, brush1.lbColor, transparent, "");
      break;
    }
  }
}

void tformedk_demisphere::Exporter_un_cercle_en_svg(TStream* s, double cx, double cy, double rayon,
                                                    std::uint32_t colour) {
  constexpr double k = 0.17638888888888888888;  // 254 / 1440
  // Takes 1440 units to 254, an inch in twips to an inch in tenths of a millimetre.
  const double X = cx * k, Y = cy * k, R = rayon * k;
  std::string t = "<path\r\n";
  t += "\tsodipodi:cx=\"" + g(X) + "\"\r\n";
  t += "\tsodipodi:cy=\"" + g(Y) + "\"\r\n";
  t += "\tsodipodi:rx=\"" + g(R) + "\"\r\n";
  t += "\tsodipodi:ry=\"" + g(R) + "\"\r\n";
  // Two half circles, from the rightmost point to the leftmost and back, because SVG draws nothing
  // for an arc whose ends coincide.
  t += "\td=\"m " + g(X + R) + "," + g(Y) + " a " + g(R) + "," + g(R) + " 0 1 1 " + g(-2 * R) + ",0 " + g(R) + " " +
       g(R) + " 0 1 1 " + g(2 * R) + ",0 z\"\r\n";
  t += "\tstyle=\"fill:#" + Hexlongint_24bits(colour) + "\" />\r\n";
  if (s != nullptr) s->WriteBuffer(t.data(), std::int64_t(t.size()));
}

void tformedk_demisphere::save_inkscape_svg(TInkscapeStream* svg) {
  TForme::save_inkscape_svg(svg);
  if (svg == nullptr) return;
  if (rec_svg.phong_multiple != 0) {
    // One circle a twip of radius, from the fill colour outside to nearly
    // white in the middle.
    svg->Ecrire("<g>\r\n");
    const std::int32_t n = rnd(r);
    // The largest circle must come first, as each later one covers the middle of those before it.
    // For r = 100 the radii run from 100 down to 1, and the colour is halfway to white at i = 50.
    // A radius of 0 leaves the group empty.
    for (std::int32_t i = 0; i < n; ++i)
      Exporter_un_cercle_en_svg(svg, x, y, n - i, IN_Between_longint_RGB(brush1.lbColor, RGB(255, 255, 255), i, n));
    svg->Ecrire("</g>\r\n");
  } else {
    Exporter_un_cercle_en_svg(svg, x, y, r, brush1.lbColor);
  }
}

void tformedk_demisphere::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool, std::int32_t, bool expand,
                                    std::int32_t index) {
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (tree == nullptr) return;
  const node_tree::entry n = tree->AddChildObject(parent, std::to_string(index) + " Une forme digitale", this);
  // The base class's entries go under the new node n, ahead of the surface and the volume.
  tformedk::Tree_enum(dc, arbre, n, true, 0, expand, index);
  tree->AddChildObject(n, Surface_of_this_sphere(), this);
  tree->AddChildObject(n, Volume_of_this_sphere(), this);
  if (expand) tree->Expand(parent);
}
