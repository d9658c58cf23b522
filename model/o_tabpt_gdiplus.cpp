// The GDI+ renderer of point arrays: `affiche_rozo` and its parts (fill,
// second pass, main stroke, progressive drawing, regular circles), the
// wireframe view and the direction marks.
//
// Sections: the strokes; affiche_rozo; Rozo_multi_poly; the wireframe;
// the direction marks.

#include <algorithm>  // clamp, max, min
#include <cmath>      // hypot, atan2
#include <memory>
#include <vector>

#include "foundation/hls_rvb.h"      // Get_HLS_RGB
#include "foundation/pascal_math.h"  // pas_round
#include "model/de_doted.h"          // dash painters, pen motif
#include "model/o_tabpt_gdiplus_p.h"
#include "model/style_marqueur.h"    // TStyle_marqueur
#include "model/tforme_color.h"
#include "model/wformes.h"           // TForme

using rozo::couleur;

namespace {

// A result outside the 32-bit range becomes INT32_MIN, so in cercles_reguliers an oversized circle
// count turns negative and stops at the n <= 0 test instead of starting a huge loop.
std::int32_t rond(double v) {
  const std::int64_t r = pas_round(static_cast<long double>(v));
  return (r < INT32_MIN || r > INT32_MAX) ? INT32_MIN : std::int32_t(r);
}

// Draws the outline of one ring: the closed polygon, or in the progressive
// drawing the open polyline of its first 1, 2, ... n points in turn with a
// pause after each.
void contour(Gdiplus::Graphics* g, Gdiplus::Pen& pen, const Gdiplus::Point* pts, std::int32_t n, bool progressif,
             std::int32_t pause) {
  if (!progressif) {
    g->DrawPolygon(&pen, pts, n);
    return;
  }
  // Every turn redraws the line from its first point: 4 points give polylines of 1, 2, 3 and 4
  // points. GDI+ draws no line for a single point, so the first turn is just a pause. The edge
  // from the last point back to the first is not added here, unlike with DrawPolygon.
  for (std::int32_t k = 1; k <= n; ++k) {
    g->DrawLines(&pen, pts, k);
    rozo::pause_ms(pause);
  }
}

// The pen of the second pass: `brush2` colour, width `epaisseur_seconde`,
// dash style `second_Style_line`.
std::unique_ptr<Gdiplus::Pen> plume_seconde(tforme_color* style, double scale, std::int32_t alpha) {
  // The scale is a divisor: a thickness of 30 at scale 15 gives a pen 2 wide. It must not be 0,
  // which affiche_rozo and Rozo_multi_poly ensure by returning before they make a pen.
  auto pen = std::make_unique<Gdiplus::Pen>(couleur(style->brush2.lbColor, alpha),
                                            float(style->epaisseur_seconde / scale));
  pen->SetDashStyle(rozo::tirets(style->second_Style_line));
  return pen;
}

// The main pen: ends by `pen_terminated_style`, dash style `style_line`.
std::unique_ptr<Gdiplus::Pen> plume_principale(tforme_color* style, double scale, std::uint32_t trait,
                                               std::int32_t alpha) {
  // `trait` arrives ready for use: the callers have already chosen between the override colour and
  // the style's converted pencil colour.
  auto pen = std::make_unique<Gdiplus::Pen>(couleur(trait, alpha), float(style->epaisseur / scale));
  rozo::extremites(*pen, style->pen_terminated_style);
  pen->SetDashStyle(rozo::tirets(style->style_line));
  return pen;
}

// Total length of the polyline, twips.
double longueur(const T2DPOINT* p, std::int32_t n) {
  double t = 0;
  // The subtraction is done in double, so coordinates far apart cannot overflow an integer. With 0
  // or 1 point the loop does not run and the length is 0; the closing edge of a ring is not
  // counted.
  for (std::int32_t i = 1; i < n; ++i) t += std::hypot(double(p[i].x) - p[i - 1].x, double(p[i].y) - p[i - 1].y);
  return t;
}

// Regular circles along an array of at most one ring.
void cercles_reguliers(Gdiplus::Graphics* g, const T2DPOINT* p, std::int32_t npt, tforme_color* style, double scale) {
  // This value serves twice: as the spacing that sets how many circles fit on the line, and as the
  // radius of the outermost circle.
  const std::int32_t d = style->with_circle_who_as_diameter_of;
  const std::int32_t divisions = style->Number_of_division_concentrique;
  // Besides the zero divisors, this rejects an empty array: the clamp below needs npt to be at
  // least 1, since its upper bound may not lie under its lower one.
  if (!style->with_regular_circle_on_the_rozo || d == 0 || divisions == 0 || npt <= 0 || scale == 0) return;
  // A length of 1000 with d = 300 gives 3.33, so 3 circles. A negative d gives a count of 0 or
  // less and ends here, which leaves d positive for the radius loop below.
  const std::int32_t n = rond(longueur(p, npt) / d);
  if (n <= 0) return;
  // A step of 0 (D at most half the number of divisions) would divide by
  // zero: the single circle of radius D is drawn then. A negative number of
  // divisions gives a negative step, which divides the same radii.
  const std::int32_t pas = rond(double(d) / divisions);
  // Centres are chosen by point index, not by distance walked: with 10 points and 3 circles they
  // fall on points 3, 7 and 10. Unevenly spaced points therefore give unevenly spaced circles.
  for (std::int32_t i = 1; i <= n; ++i) {
    // The centre's index stays within the points (n may exceed Npt).
    const std::int32_t k = std::clamp(rond(double(i) / n * npt), 1, npt);
    // The hue goes round the colour wheel over the whole series: 3 circles take 120, 240 and 360
    // degrees.
    const std::uint32_t c = style->check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel
                                ? Get_HLS_RGB(double(i) / n * 360.0, 0.5, 1.0)
                                : style->couleur_numerique_du_dessin_des_cercles;
    Gdiplus::Pen pen(couleur(c, style->transparence_ligne), 1.0f);
    const float cx = float(p[k - 1].x / scale), cy = float(p[k - 1].y / scale);
    auto cercle = [&](double r) {
      const float rr = float(r / scale);
      g->DrawEllipse(&pen, cx - rr, cy - rr, 2 * rr, 2 * rr);
    };
    if (style->Dans_ce_cas_afficher_une_division_concentrique && pas != 0) {
      // With d = 300 and 3 divisions the step is 100 and the radii are 300, 200 and 100. When the
      // division is not exact the outer circle shrinks to a multiple of the step: d = 100 with 3
      // divisions gives 99, 66 and 33.
      for (std::int32_t r = d; r >= 1; --r)
        if (r % pas == 0) cercle(r);
    } else {
      cercle(d);
    }
  }
}

// Styles 101 to 107: the dash painters add their pattern.
void motifs_de_tirets(Gdiplus::Graphics* g, const T2DPOINT* p, std::int32_t n, tforme_color* style, float scale,
                      std::uint32_t trait, std::int32_t alpha) {
  // The painters receive the undivided points and thickness together with the scale, whereas the
  // pens above are given widths already divided. Passing a divided value here would apply the
  // scale twice.
  switch (style->style_line) {
    case 101: rozo_dot_line(nullptr, g, p, n, trait, style->epaisseur, alpha, scale); break;
    case 102: rozo_dash_line(nullptr, g, p, n, trait, style->epaisseur, alpha, scale); break;
    case 103: rozo_dashdot_line(nullptr, g, p, n, trait, style->epaisseur, alpha, scale); break;
    case 104: rozo_dashdash_line(nullptr, g, p, n, trait, style->epaisseur, alpha, scale); break;
    case 105:
      // From this style on the opacity is the style's own line value; the `alpha` argument serves
      // styles 101 to 104.
      rozo_dash_square(g, p, n, trait, style->epaisseur, style->epaisseur_seconde, style->transparence_ligne, scale);
      break;
    case 106:
      rozo_dash_double_demi_segment(g, p, n, trait, rozo::video(style->brush1.lbColor), style->epaisseur,
                                    style->epaisseur_seconde, style->transparence_ligne, scale);
      break;
    case 107:
      rozo_dash_double_bubble_gommy(g, p, n, trait, rozo::video(style->brush1.lbColor), style->epaisseur,
                                    style->transparence_ligne, scale);
      break;
    default: break;
  }
}

// The pen motif over the polyline; true when it has drawn.
bool motif_de_plume(Gdiplus::Graphics* g, const T2DPOINT* p, std::int32_t n, tforme_color* style, float scale) {
  // False tells affiche_rozo to draw its ordinary stroke instead, so a motif that is switched off
  // does not leave the shape without a line.
  if (!style->rec_motif_plume.activer) return false;
  return spline_rozo_with_dash_style(g, p, n, style->epaisseur / double(scale), style->rec_motif_plume, scale);
}

}  // namespace

// ---- affiche_rozo ----------------------------------------------------------------------

void o_tabpt::affiche_rozo(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                           std::uint32_t colour) {
  if (!g || !style || !tab) return;
  const std::int32_t n = Npt_16();
  if (n <= 0) return;
  if (style->Normal_extra_style_ligne != TDLN_Normal) {
    Tracer_le_style_de_ligne_extra(g, style, scale);
    // For an open array the extra style replaces the whole drawing, including light, border and
    // regular circles. A closed array goes on, and its fill and outline are painted over the extra
    // style.
    if (nw == 0) return;
  }
  if (nw >= 2) {
    Rozo_multi_poly(g, style, scale, use_colour, colour);
  } else {
    if (scale == 0) return;
    // `pts` is for the direct GDI+ calls and the gradients. The motif, dash and circle helpers
    // take the raw `tab` and the scale instead, so the two must not be swapped.
    const std::vector<Gdiplus::Point> pts = rozo::points_entiers(tab, n, scale);
    const std::uint32_t trait = use_colour ? colour : rozo::video(style->couleur_pinceau);
    const bool progressif = rozo::dessin_progressif(style);
    const TForme* forme = rozo::forme_de(style);
    const std::int32_t pause = forme ? forme->fondu_intervalle_de_temps : 0;

    if (nw == 0 && progressif) {
      // The progressive drawing of an open array replaces everything else.
      if (style->epaisseur == 0) return;
      const std::int32_t alpha = rozo::alpha_ligne_ouverte(style);
      Gdiplus::Pen pen(couleur(rozo::video(style->couleur_pinceau), alpha), float(style->epaisseur / scale));
      for (std::int32_t k = 1; k <= n; ++k) {
        g->DrawLines(&pen, pts.data(), k);
        rozo::pause_ms(pause);
      }
      // This stroke comes after the main one and lies on top of it, while in the ordinary drawing
      // the second pass goes first and lies underneath. Together the two loops pause 2n times, 100
      // times for 50 points.
      Gdiplus::Pen second(couleur(style->brush2.lbColor, alpha), float(style->epaisseur_seconde / scale));
      for (std::int32_t k = 1; k <= n; ++k) {
        g->DrawLines(&second, pts.data(), k);
        rozo::pause_ms(pause);
      }
      return;
    }

    if (nw == 1) {
      // Fill.
      if (rendu_complet) {
        switch (style->degrader.degrader) {
          case degra_deux_point:
            rozo::local_rozo_linear_gradiant_with_two_point(g, style, scale, pts.data(), n);
            break;
          case degra_parallele: rozo::local_rozo_degrader_parallele(g, style, scale, pts.data(), n); break;
          case degra_circulaire:
          case degra_carre:
            // With `true` the shape is filled; the same call also strokes the outline with the
            // gradient when bool_sur_les_chemins is set. That is why the outline block below is
            // skipped under that flag.
            rozo::local_rozo_degrader_circulaire_ou_rectangulaire(g, *this, style, scale, pts.data(), n, true);
            break;
          default:
            if (!style->remplissage_evider && style->avec_remplissage) {
              // Declared outside the `if` so that the image outlives the brush made from it.
              std::unique_ptr<Gdiplus::Image> image;
              if (auto brush = rozo::brosse_texture(style, scale, image)) {
                g->FillPolygon(brush.get(), pts.data(), n);
                // The outline block below does not run when bool_sur_les_chemins is set, so a
                // textured ring gets its plain outline here.
                if (style->epaisseur != 0 && style->degrader.bool_sur_les_chemins) {
                  Gdiplus::Pen pen(couleur(rozo::video(style->couleur_pinceau), style->transparence_ligne),
                                   float(style->epaisseur / scale));
                  g->DrawPolygon(&pen, pts.data(), n);
                }
              } else if (!style->transparence_des_corps) {
                // Reached when there is no texture brush. The body's opacity is `transparent`,
                // separate from the `transparence_ligne` used for lines.
                Gdiplus::SolidBrush brush(couleur(rozo::video(style->brush1.lbColor), style->transparent));
                g->FillPolygon(&brush, pts.data(), n);
              }
            }
            break;
        }
      }
      // Outline.
      if (style->epaisseur != 0 && !style->degrader.bool_sur_les_chemins &&
          !motif_de_plume(g, tab, n, style, scale)) {
        const std::int32_t alpha = progressif ? rozo::alpha_ligne_ouverte(style) : style->transparence_ligne;
        // Image, brush and pen are declared in order of dependence; destruction runs in reverse,
        // so the pen goes before the brush and the brush before the image.
        std::unique_ptr<Gdiplus::Image> image;
        std::unique_ptr<Gdiplus::TextureBrush> tbrush;
        if (auto tpen = rozo::plume_texture(style, scale, image, tbrush)) {
          contour(g, *tpen, pts.data(), n, progressif, pause);
        } else {
          // Drawn before the main stroke, so a larger epaisseur_seconde shows as an edging on both
          // sides of it. The temporary pen lives until the end of the full statement, hence
          // through every pause of contour.
          if (style->avec_deuxieme_passage) contour(g, *plume_seconde(style, scale, alpha), pts.data(), n, progressif, pause);
          // Style 6 is a double line made of two strokes. A thickness of 60 at scale 10 gives a
          // coloured stroke 6 wide, then a white one 3 wide, leaving 1.5 of colour on either side.
          // The order matters, as the coloured stroke would cover the white one; the middle is
          // painted white, not left open.
          if (style->style_line == 6) {
            Gdiplus::Pen pen(couleur(trait, alpha), float(style->epaisseur / scale));
            contour(g, pen, pts.data(), n, progressif, pause);
            Gdiplus::Pen blanc(couleur(0xFFFFFF, alpha), float(style->epaisseur / scale / 2));
            contour(g, blanc, pts.data(), n, progressif, pause);
          } else {
            contour(g, *plume_principale(style, scale, trait, alpha), pts.data(), n, progressif, pause);
          }
        }
      }
    } else if (style->epaisseur != 0) {
      // Open array.
      const std::int32_t alpha = rozo::alpha_ligne_ouverte(style);
      const TRec_tansfert_Motif_plume& m = style->rec_motif_plume;
      // An active motif whose four sizes are all 0 does not count, and the line is then drawn in
      // the ordinary way.
      const bool motif = m.activer && (m.Size_1 != 0 || m.Size_2 != 0 || m.Size_3 != 0 || m.Size_4 != 0);
      if (!(motif && motif_de_plume(g, tab, n, style, scale))) {
        // Placed before the switch, so the second pass lies under whatever the tracing mode draws,
        // and appears even for TDM_Flecher_rigide, which adds no main line here.
        if (style->avec_deuxieme_passage) g->DrawLines(plume_seconde(style, scale, alpha).get(), pts.data(), n);
        switch (style->mode_tracer) {
          case TDM_Ligne:
          case TDM_Flecher: {
            std::unique_ptr<Gdiplus::Image> image;
            std::unique_ptr<Gdiplus::TextureBrush> tbrush;
            const type_degrader kind = style->degrader.degrader;
            // The first match wins: texture pen, then gradient along the line, then the double
            // line, then the ordinary pen.
            if (auto tpen = rozo::plume_texture(style, scale, image, tbrush)) {
              g->DrawLines(tpen.get(), pts.data(), n);
            } else if ((kind == degra_circulaire || kind == degra_carre) && style->degrader.bool_sur_les_chemins) {
              // With `false` nothing is filled and the function does no more than stroke, which it
              // does under bool_sur_les_chemins alone. Without that flag in the condition, the
              // line would vanish.
              rozo::local_rozo_degrader_circulaire_ou_rectangulaire(g, *this, style, scale, pts.data(), n, false);
            } else if (style->style_line == 6) {
              Gdiplus::Pen pen(couleur(trait, alpha), float(style->epaisseur / scale));
              g->DrawLines(&pen, pts.data(), n);
              Gdiplus::Pen blanc(couleur(0xFFFFFF, alpha), float(style->epaisseur / scale / 2));
              g->DrawLines(&blanc, pts.data(), n);
            } else {
              g->DrawLines(plume_principale(style, scale, trait, alpha).get(), pts.data(), n);
            }
            break;
          }
          case TDM_Flecher_rigide: break;  // the shape draws its arrow
          default: rozo::effet_de_trace(g, style, scale, pts.data(), n); break;
        }
      }
    }

    // This stands outside the thickness and motif tests above, so it runs for open and closed
    // arrays whichever stroke was drawn, and its pattern lies on top.
    motifs_de_tirets(g, tab, n, style, scale, trait, rozo::alpha_ligne_ouverte(style));
  }

  if (style->rec_lumiere.activer) rozo_lumiere(g, style, scale);
  if (rendu_complet && style->avec_bordure) dessin_bordure_avec_rozo(g, style, scale);
  // The helper walks one continuous run of points; with several rings it would count the jumps
  // between rings as part of the length.
  if (nw <= 1) cercles_reguliers(g, tab, n, style, scale);
}

// ---- Rozo_multi_poly ---------------------------------------------------------------------

void o_tabpt::Rozo_multi_poly(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                              std::uint32_t colour) {
  if (!g || !style || !tab || scale == 0) return;
  const std::vector<rozo::Anneau> rings = rozo::anneaux(*this);
  if (rings.empty()) return;
  // The rings share one path so that the fill mode can leave an inner ring as a hole. Filling ring
  // by ring would paint over it.
  Gdiplus::GraphicsPath path;
  rozo::chemin_des_anneaux(*this, rings, scale, style->remplissage, path);

  if (rendu_complet) {
    switch (style->degrader.degrader) {
      case degra_parallele: rozo::rozo_graphic_linear_gradiant(g, style, scale, path); break;
      case degra_deux_point: rozo::rozo_graphic_linear_gradiant_with_two_point(g, style, scale, path); break;
      case degra_circulaire:
      case degra_carre: rozo::rozo_graphic_circular_gradiant(g, *this, style, scale, path); break;
      default:
        if (!style->remplissage_evider && style->avec_remplissage) {
          std::unique_ptr<Gdiplus::Image> image;
          if (auto brush = rozo::brosse_texture(style, scale, image)) {
            g->FillPath(brush.get(), &path);
          } else if (!style->transparence_des_corps) {
            Gdiplus::SolidBrush brush(couleur(rozo::video(style->brush1.lbColor), style->transparent));
            g->FillPath(&brush, &path);
          }
        }
        break;
    }
  }

  // The circular and square gradients have already stroked the path when bool_sur_les_chemins is
  // set, so a second outline would hide theirs.
  if (style->epaisseur != 0 && !style->degrader.bool_sur_les_chemins) {
    std::unique_ptr<Gdiplus::Image> image;
    std::unique_ptr<Gdiplus::TextureBrush> tbrush;
    std::unique_ptr<Gdiplus::Pen> tpen;
    // An override colour rules out the texture pen, which would otherwise hide it.
    if (!use_colour) tpen = rozo::plume_texture(style, scale, image, tbrush);
    if (tpen) {
      g->DrawPath(tpen.get(), &path);
    } else {
      const std::int32_t alpha = style->transparence_ligne;
      if (style->avec_deuxieme_passage) g->DrawPath(plume_seconde(style, scale, alpha).get(), &path);
      const std::uint32_t trait = use_colour ? colour : rozo::video(style->couleur_pinceau);
      g->DrawPath(plume_principale(style, scale, trait, alpha).get(), &path);
    }
    // Here the motif is added over the stroke already drawn, not in place of it, so its result is
    // ignored. It needs one continuous line, hence one call per ring, starting at the ring's first
    // index in `tab`.
    if (style->rec_motif_plume.activer)
      for (const rozo::Anneau& r : rings) motif_de_plume(g, tab + r.debut, r.n, style, scale);
  }
}

// ---- the wireframe -------------------------------------------------------------------------

void o_tabpt::affiche_rozo_in_outline(Gdiplus::Graphics* g, tforme_color* style, float scale, bool use_colour,
                                      std::uint32_t colour) {
  if (!g || !style || !tab) return;
  const std::int32_t n = Npt_16();
  if (n <= 0) return;
  const std::vector<Gdiplus::Point> pts = rozo::points_divises(tab, n, scale);
  const std::int32_t alpha = nw == 0 ? rozo::alpha_ligne_ouverte(style) : style->transparence_ligne;
  // The width is fixed at 1 whatever the style's thickness, and no fill is made.
  Gdiplus::Pen pen(couleur(use_colour ? colour : rozo::video(style->couleur_pinceau), alpha), 1.0f);
  if (nw < 2) {
    // A single ring is drawn as a polyline too, so its closing edge shows only if the last point
    // repeats the first.
    g->DrawLines(&pen, pts.data(), n);
    return;
  }
  // This relies on `pts` keeping the order of `tab`, because the ring offsets index both.
  for (const rozo::Anneau& r : rozo::anneaux(*this))
    if (r.n > 0) g->DrawLines(&pen, pts.data() + r.debut, r.n);
}

// ---- the direction marks -------------------------------------------------------------------

void o_tabpt::rozo_une_marque_de_directionnelle(Gdiplus::Graphics* g, tforme_color* style, float scale) {
  if (!g || !style || !tab || nw >= 2 || scale == 0) return;
  const std::int32_t n = Npt_16();
  if (n < 2) return;
  // The mark sits at the start of the first segment whose end brings the
  // walked length to the mark's distance, turned along that segment.
  auto marque = [&](std::uint32_t c, std::int32_t distance, std::int32_t fermer, std::int32_t kind) {
    // The sum restarts for each mark, so distances are measured from the first point and not from
    // the previous mark.
    double somme = 0;
    for (std::int32_t i = 1; i < n; ++i) {
      const double dx = double(tab[i].x) - tab[i - 1].x, dy = double(tab[i].y) - tab[i - 1].y;
      somme += std::hypot(dx, dy);
      // With segments of 100 and 200 and a distance of 150, the sum reaches 300 on the second
      // segment and the mark sits at its start, 100 along the line. A distance of 0 or less takes
      // the first segment; one longer than the line draws no mark.
      if (somme >= distance) {
        const Point2D at{tab[i - 1].x / double(scale), tab[i - 1].y / double(scale)};
        // dy is negated because y grows downward: a segment going straight up has a negative dy
        // and gives +90 degrees, in radians.
        TStyle_marqueur::Rozo(g, at, kind, style->transparence_ligne, style->epaisseur, fermer, scale,
                              std::atan2(-dy, dx), c);
        return;
      }
    }
  };
  if (style->Case_afficher_le_vecteur)
    marque(style->couleur_vecteur, style->longeur_vecteur, style->Case_fermer_le_triangle, style->switch_marqueur);
  // These marks do not depend on Case_afficher_le_vecteur. The cast skips entries of another type;
  // the others bring their own colour, distance and shape but share the style's opacity and
  // thickness.
  if (style->liste_marqueur)
    for (std::int32_t i = 0; i < style->liste_marqueur->count(); ++i)
      if (auto* m = dynamic_cast<TStyle_marqueur*>(style->liste_marqueur->at(i)))
        marque(m->couleur_vecteur, m->longeur_vecteur, m->Case_fermer_le_triangle, m->switch_marqueur);
}
