// PostScript, Xara and Illustrator writers of point arrays, and the relief
// facets that several writers share.
//
// Sections: shared helpers; PostScript (shadow, border, filled path,
// gradients, outline); relief; Xara; Illustrator.

#include <cmath>  // cos, sin
#include <numbers>  // std::numbers::pi

#include "foundation/hls_rvb.h"        // tcolorref_to_hls
#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/utile.h"          // distance, idistance
#include "foundation/wutil.h"          // Real_to_pchar_format
#include "model/ai_stream.h"
#include "model/lecture_ato_state.h"  // couleur_de_bordure_lue
#include "model/luxart.h"             // texte_reel, texte_e
#include "model/postscript.h"
#include "model/relief_facettes_export.h"
#include "model/index_color.h"
#include "model/o_tabpt_export_p.h"
#include "model/tforme_color.h"
#include "model/u_cherie.h"  // the special reliefs
#include "platform/vcl/streams.h"
#include "platform/win/win.h"  // GetDC

namespace o_tabpt_export {

// Builds the facets in three steps: the centre of the points, a vanishing point in the relief's
// direction, then one addition for each segment inside a ring, so that no facet joins two rings.
// The caller owns the result.
std::unique_ptr<t_col_4coins> facettes_du_relief(o_tabpt& t, const Trec_Relief& relief, bool reversed) {
  // The centre of the points, as the window's relief takes it: the
  // array's frame may lag behind its points (a vertical text's arrays keep
  // a swapped frame), and the frame's centre rounds negative halves the
  // other way.
  TPoint c{};
  t.get_centre(c);
  const std::int32_t cx = c.x, cy = c.y;
  TRect r{};
  t.get_dimension_exterieur(r);
  const double alpha = relief.angle * M_PI / 180.0;
  // The distance to the corner is added to the relief's length so that the vanishing point falls
  // outside the array. With a centre of (100,100), a corner of (70,60) and a length of 20, d is 50
  // + 20 = 70; at 90 degrees the point is (100,30). The sine is subtracted because the document's
  // Y grows downward.
  const double d = distance(cx, cy, r.left, r.top) + relief.longeur;
  const TPoint fuite{std::int32_t(pas_round(std::cos(alpha) * d + cx)),
                     std::int32_t(pas_round(cy - std::sin(alpha) * d))};
  auto facets = std::make_unique<t_col_4coins>(TPoint{cx, cy}, fuite, double(relief.angle), double(relief.longeur));
  // The collection does not draw while it is filled: no device context.
  pour_chaque_segment(t, true, [&](const T2DPOINT& a, const T2DPOINT& b) {
    // Only the order of the two ends changes, and with it the direction in which the facet is run
    // through.
    if (reversed)
      facets->ajoute_deux_point(nullptr, b, a);
    else
      facets->ajoute_deux_point(nullptr, a, b);
  });
  return facets;
}

// A null stream or an empty text writes nothing. The length comes from the string, so no
// terminating zero is written.
void ecrire(TStream* f, const std::string& text) {
  if (f && !text.empty()) f->WriteBuffer(text.data(), std::int64_t(text.size()));
}

}  // namespace o_tabpt_export

using namespace o_tabpt_export;

namespace {


// A ring as moveto and linetos, a line break after every `every`-th lineto
// (the count starting again with each ring); none when every is 0.
void chemin_anneau(TPostScript* ps, const T2DPOINT* p, std::int32_t count, std::int32_t every, bool back_to_first) {
  // An empty ring has no p[0] to move to.
  if (count <= 0) return;
  ps->moveto(p[0]);
  std::int32_t n = 0;
  // The test on every comes first, so a 0 never reaches the modulo. With 13, the break follows the
  // 13th lineto, the 26th and so on; the optional return to the first point is counted like the
  // others.
  auto line = [&](const T2DPOINT& q) {
    ps->lineto(q);
    if (every > 0 && ++n % every == 0) ps->Ecrire_crlf("");
  };
  for (std::int32_t i = 1; i < count; ++i) line(p[i]);
  if (back_to_first) line(p[0]);
}

// The stop list's colour at a position in thousandths.
std::uint32_t couleur_liste(const T_Col_point_couleur& list, double position, bool hls, bool exp) {
  // in_between_color also hands back a transparency; it is dropped here, as the callers only need
  // the colour.
  std::int32_t transparency = 255;
  return list.in_between_color(position, hls, exp, transparency);
}

// The shadow steps move the points and put them back; `rect` is not
// needed meanwhile.
void decaler(o_tabpt& t, std::int32_t dx, std::int32_t dy) {
  // Changes the array itself, so each call must be paired with one of the opposite shift before
  // anything else reads the points.
  for (std::int32_t i = 0; i < t.Npt; ++i) {
    t.tab[i].x += dx;
    t.tab[i].y += dy;
  }
}

// Draws the outline nbetape + 1 times along the shadow's direction, from the last step down to 0,
// each one painted over those before it. The offsets run between decalage and decalage + longeur:
// at angle 0, with 10 and 20, cx0 is 10 and cx1 is 30.
void ombre(o_tabpt& t, TPostScript* ps, const tforme_color& style) {
  const Trec_Ombre& o = style.rec_ombre;
  const double a = o.angle * std::numbers::pi / 180.0;
  const double cx0 = pas_round(std::cos(a) * o.decalage), cx1 = pas_round(std::cos(a) * (o.decalage + o.longeur));
  const double sy0 = pas_round(std::sin(a) * o.decalage), sy1 = pas_round(std::sin(a) * (o.decalage + o.longeur));
  for (std::int32_t i = o.nbetape; i >= 0; --i) {
    const std::int32_t ox = IN_Between(cx0, cx1, i, o.nbetape);
    const std::int32_t oy = IN_Between(sy0, sy1, i, o.nbetape);
    // Y is negated because the angle turns upward while the document's Y grows downward.
    decaler(t, ox, -oy);
    ps->newpath();
    if (t.nw >= 2)
      pour_chaque_anneau(t, [&](std::int32_t first, std::int32_t count) {
        // In PostScript closepath closes only the current subpath, the last ring. The others need
        // the explicit line back to their first point, hence the true.
        chemin_anneau(ps, t.tab + first, count, 13, true);
      });
    else
      chemin_anneau(ps, t.tab, t.Npt, 0, false);
    ps->closepath();
    std::uint32_t colour;
    // The colour goes to color_devant at the middle step and back again. With nbetape at 10, u is
    // 5: steps 0 to 4 leave color_fond, step 5 is at color_devant and step 10 is at color_fond
    // again.
    if (o.sinus) {
      const std::int32_t u = o.nbetape / 2;
      colour = i < u ? IN_Between_longint_RGB(o.color_fond, o.color_devant, i, u)
                     : IN_Between_longint_RGB(o.color_devant, o.color_fond, i - u, u);
    } else if (o.col_ombre) {
      // One step would divide by zero: it takes the list's start.
      const double position = o.nbetape > 1 ? double(pas_round(i * 1000.0 / (o.nbetape - 1))) : 0.0;
      colour = couleur_liste(*o.col_ombre, position, o.Check_HLS != 0, o.Check_Exp != 0);
    } else {
      colour = IN_Between_longint_RGB(o.color_devant, o.color_fond, i, o.nbetape);
    }
    // The shadow is made of strokes of a fixed width, whatever the pen of the style; nothing is
    // filled.
    ps->Stroke(10, colour);
    // Undoes the shift with the same integers, so the points come back exactly and the next step
    // starts from the original outline.
    decaler(t, -ox, oy);
  }
}

// Strokes the same outline n times, each pass over the one before, with a width that goes from the
// border's towards the pen's. With etape at 0 or less no pass is made and nothing is divided by n;
// Postscript_out then draws no outline either, since it leaves a bordered one to this function.
void bordure(o_tabpt& t, TPostScript* ps, const tforme_color& style) {
  const std::int32_t n = style.etape;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t w = IN_Between(style.bordure, style.epaisseur, i, n);
    // The list position is a whole number of thousandths: three passes give 333, 666 and 1000.
    // Without a list the starting colour is the shared couleur_de_bordure_lue, not a field of the
    // style.
    const std::uint32_t colour = style.cocarde_liste
                                     ? couleur_liste(*style.cocarde_liste, double(i * 1000 / n), false, false)
                                     : IN_Between_longint_RGB(couleur_de_bordure_lue, style.couleur_pinceau, i, n);
    ps->newpath();
    // A closed outline is brought back to its first point ring by ring; an open one must stay
    // open, so it gets neither the return nor the closepath.
    if (t.nw != 0) {
      pour_chaque_anneau(t, [&](std::int32_t first, std::int32_t count) {
        chemin_anneau(ps, t.tab + first, count, 10, true);
      });
      ps->closepath();
    } else {
      chemin_anneau(ps, t.tab, t.Npt, 10, false);
    }
    ps->Stroke(w, colour);
  }
}

// Defines the four ink amounts, 0 to 1, under names ending in k, so that the two ends of a
// gradient can be defined side by side. Red is the low byte of the colour.
void definition_cmyk(TPostScript* ps, const std::string& k, std::uint32_t c) {
  const unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  double C = 0, M = 0, Y = 0, B = 0;
  // A grey goes into black alone: 128 gives B = 127/255, about 0.498, and no other ink. Any other
  // colour uses no black: pure red gives C = 0, M = 1, Y = 1.
  if (r == g && g == b) {
    B = (255.0 - r) / 255.0;
  } else {
    C = (255.0 - r) / 255.0;
    M = (255.0 - g) / 255.0;
    Y = (255.0 - b) / 255.0;
  }
  ps->Write_line_car("/C" + k + " " + texte_reel(C) + " def /M" + k + " " + texte_reel(M) + " def", true);
  ps->Write_line_car("/Y" + k + " " + texte_reel(Y) + " def /B" + k + " " + texte_reel(B) + " def", true);
}

bool est_gris(std::uint32_t c) { return (c & 0xFF) == ((c >> 8) & 0xFF) && ((c >> 8) & 0xFF) == ((c >> 16) & 0xFF); }

std::string entier(std::int64_t v) { return std::to_string(v); }

// There are two routes. A list whose count is not two is painted here, strip by strip, under a
// clip. Two colours, from a list of two stops or from the brushes, are only defined as PostScript
// variables, and a named procedure of the output does the drawing.
void degrade(o_tabpt& t, TPostScript* ps, const tforme_color& style) {
  const Trec_degra& dg = style.degrader;
  const TRect& sr = style.rect;
  // A step of 0 or less would never end the loops below.
  const std::int32_t pas = dg.pas > 0 ? dg.pas : 1;
  const double t_rad = dg.angle * std::numbers::pi / 180.0;
  const double r_rad = std::numbers::pi / 2 - t_rad;
  // The sideways shift of a slanted line over the height of the rectangle, that is the height
  // divided by the tangent of the angle: a height of 200 at 45 degrees gives 200. At angle 0 the
  // value is huge, but the horizontal gradients do not use it.
  const double decx = std::sin(r_rad) * (sr.bottom - sr.top) / std::cos(r_rad);
  // The centre is a percentage of the rectangle: between 100 and 300, a centrex of 25 gives 150.
  const std::int32_t cx = std::int32_t(pas_round((sr.right - sr.left) * dg.centrex / 100.0L)) + sr.left;
  const std::int32_t cy = std::int32_t(pas_round((sr.bottom - sr.top) * dg.centrey / 100.0L)) + sr.top;
  // The centre may be off the middle, so the radius is taken to the farthest corner, plus 1, for
  // the largest circle to reach all four.
  std::int32_t far = 0;
  for (const TPoint corner : {TPoint{sr.left, sr.top}, TPoint{sr.right, sr.top}, TPoint{sr.left, sr.bottom},
                              TPoint{sr.right, sr.bottom}}) {
    const std::int32_t d = idistance(TPoint{cx, cy}, corner);
    if (d > far) far = d;
  }
  const std::int32_t R = far + 1;
  const bool circulaire = dg.degrader == degra_circulaire || dg.degrader == degra_circulaire_strobo;
  const bool hls = dg.check_hls;
  const std::string var_lines[2] = {"/VAR_PAR_X " + entier(sr.left) + " def /VAR_PAR_Y " + entier(sr.top) + " def",
                                    "/VAR_PAR_XX " + entier(sr.right) + " def /VAR_PAR_YY " + entier(sr.bottom) +
                                        " def"};
  const T_Col_point_couleur* list = style.col_degra.get();

  if (list && list->Count() != 2) {
    // eoclip takes the path current at this point, so no new path may be started between the
    // outline and this call. The gsave keeps the clip from outliving the gradient.
    ps->Write_line_car("gsave eoclip", true);
    if (dg.degrader == degra_parallele && dg.angle == 0) {
      const std::int32_t lo = std::min(sr.top, sr.bottom), hi = std::max(sr.top, sr.bottom);
      // Each strip is two steps high while y moves by one, so neighbours overlap and no seam shows
      // between them. With 0 to 100 and a step of 10, the positions are 0, 100, up to 900; the
      // list's end at 1000 is not reached. A rectangle without height skips the loop, and so the
      // division by hi - lo.
      for (std::int64_t y = lo; y < hi; y += pas) {
        ps->Write_setrgbcolor(couleur_liste(*list, double(y - lo) / (hi - lo) * 1000, hls, false));
        ps->Write_line_car(entier(sr.left) + " " + entier(y) + " " + entier(sr.right - sr.left) + " " +
                               entier(2 * std::int64_t(pas)) + " BOX fill",
                           true);
      }
    } else if (dg.degrader == degra_parallele && dg.angle == 90) {
      const std::int32_t lo = std::min(sr.left, sr.right), hi = std::max(sr.left, sr.right);
      // The same strips turned upright: x moves by one step and each strip is two steps wide.
      for (std::int64_t x = lo; x < hi; x += pas) {
        ps->Write_setrgbcolor(couleur_liste(*list, double(x - lo) / (hi - lo) * 1000, hls, false));
        ps->Write_line_car(entier(x) + " " + entier(sr.top) + " " + entier(2 * std::int64_t(pas)) + " " +
                               entier(sr.top - sr.bottom) + " BOX fill",
                           true);
      }
    } else if (dg.degrader == degra_parallele) {
      ps->Write_line_car(var_lines[0], true);
      ps->Write_line_car(var_lines[1], true);
      // Angles whose sine is negative or zero would step backwards or not
      // at all; the strips are then laid at the step's size.
      std::int64_t s = pas_round(pas / std::sin(t_rad));
      // The step is measured across the strips, so along X it grows by 1/sine: a step of 10 at 30
      // degrees gives 20. At 210 degrees the quotient is -20 and loses its sign here.
      if (s < 0) s = -s;
      if (s == 0) s = 1;
      ps->Write_line_car("/VAR_DECX " + texte_e(decx) + " def", true);
      ps->Write_line_car("/VAR_DECX " + texte_e(decx) + " def", true);
      ps->Write_line_car("/DEGRA_PAS " + texte_e(2.0 * s) + " def", true);
      // The strips lean by decx over the height, so they must start beyond the right edge to fill
      // the opposite corner: with a right edge of 300 and a decx of 200 they go on to 500.
      const std::int64_t end = pas_round(decx + std::max(sr.left, sr.right));
      const std::int32_t L = t.rect.left;
      for (std::int64_t D = std::min(sr.left, sr.right); D < end; D += s) {
        const double span = double(end - L);
        ps->Write_setrgbcolor(couleur_liste(*list, span != 0 ? (D - L) / span * 1000 : 0, hls, false));
        ps->Write_line_car("/VAR_PAR_X " + texte_e(double(D)) + " def RECT_W", true);
      }
    } else {
      // Goes from the outside in, because each smaller shape must cover the middle of the larger
      // one. The list's start is therefore at the rim: with R at 100 and a step of 10, r = 100
      // takes position 0 and r = 10 takes 900.
      for (std::int64_t r = R; r > 0; r -= pas) {
        ps->Write_setrgbcolor(couleur_liste(*list, double(R - r) / R * 1000, hls, false));
        if (circulaire)
          ps->Write_line_car(entier(cx) + " " + entier(cy) + " " + entier(r) + " CIRCLE", true);
        else
          ps->Write_line_car(entier(cx - r) + " " + entier(cy - r) + " " + entier(2 * r) + " " + entier(-2 * r) +
                                 " BOX fill",
                             true);
      }
    }
    // Lifts the clip; otherwise the outline stroked afterwards would lose the half that lies
    // outside the shape.
    ps->Write_line_car("grestore", true);
    return;
  }

  std::uint32_t c1 = style.brush1.lbColor, c2 = style.brush2.lbColor;
  // The two stops replace the brush colours only when both are there, so the ends never come from
  // different sources.
  if (list && list->Count() == 2 && list->stop(0) && list->stop(1)) {
    c1 = list->stop(0)->color;
    c2 = list->stop(1)->color;
  }
  // Set for all the two-colour gradients; the slanted one redefines it further down.
  ps->Write_line_car("/DEGRA_PAS " + entier(pas) + " def", true);
  // Writes six numbers from 0 to 1, the red, green and blue of c1 and then those of c2, for RGB_12
  // to take from the stack. A colour of (255,0,0) starts the line with 1 0 0.
  auto modele_rgb = [&] {
    ps->Write_line_car("/SET_COLOR_MODEL {RGB} def /Bool_Cmyk false def", true);
    std::string line;
    for (const std::uint32_t c : {c1, c2})
      for (int shift : {0, 8, 16}) line += texte_reel(((c >> shift) & 0xFF) / 255.0) + " ";
    ps->Write_line_car(line + "RGB_12", true);
  };
  if (hls) {
    ps->Write_line_car("/SET_COLOR_MODEL {HLS} def /Bool_Cmyk false def", true);
    double h1, l1, s1, h2, l2, s2;
    tcolorref_to_hls(c1, h1, l1, s1);
    tcolorref_to_hls(c2, h2, l2, s2);
    // Two equal colours would give a flat fill. A full turn added to the second hue makes the
    // gradient run through the whole hue circle. The mask leaves the top byte out of the
    // comparison.
    if ((c1 & 0xFFFFFF) == (c2 & 0xFFFFFF)) h2 += 360;
    // The order written is hue, saturation, lightness, whereas tcolorref_to_hls returns lightness
    // before saturation.
    ps->Write_line_car(texte_e(h1) + " " + texte_e(s1) + " " + texte_e(l1) + " " + texte_e(h2) + " " + texte_e(s2) +
                           " " + texte_e(l2) + "  RGB_12",
                       true);
  } else if (rec_postscript.Chk_Sepa_quadri) {
    if (!est_gris(c1) && !est_gris(c2)) {
      modele_rgb();
    } else {
      definition_cmyk(ps, "1", c1);
      definition_cmyk(ps, "2", c2);
      ps->Write_line_car("/SET_COLOR_MODEL {CMYB} def /Bool_Cmyk true def", true);
    }
  } else {
    modele_rgb();
  }
  if (dg.degrader == degra_parallele) {
    ps->Write_line_car(var_lines[0], true);
    ps->Write_line_car(var_lines[1], true);
    if (dg.angle == 0) {
      ps->Write_line_car("DEGRA_PARRA_H", true);
    } else if (dg.angle == 90) {
      ps->Write_line_car("DEGRA_PARRA_V", true);
    } else {
      char buffer[128];
      // The step along X is again the step divided by the sine, here kept with its decimals. It
      // must be defined before DEGRA_PARRA_W runs.
      Real_to_pchar_format(pas / std::sin(t_rad), buffer, 3, 3);
      ps->Write_line_car(std::string("/DEGRA_PAS ") + buffer + " def", true);
      ps->Write_line_car("/VAR_DECX " + texte_e(decx) + " def DEGRA_PARRA_W", true);
    }
  } else {
    // The procedures read the centre and the radius from these variables, so they are defined
    // first.
    ps->Write_line_car("/VAR_CENTER_X " + entier(cx) + " def /VAR_CENTER_Y " + entier(cy) + " def /VAR_RAYON " +
                           entier(R) + " def",
                       true);
    ps->Write_line_car(circulaire ? "DEGRA_CIRCLE" : "DEGRA_CARRE", true);
  }
}

}  // namespace

// Paints from back to front: shadow, relief, border, fill, gradient, outline. The order matters,
// since each part covers the ones before it.
void o_tabpt::Postscript_out(TPostScript* ps, tforme_color* style) {
  if (!ps || !style || Npt <= 1) return;
  // The rings of a closed outline, one subpath each.
  auto anneaux = [this](TPostScript* p) {
    pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
      chemin_anneau(p, tab + first, count, 13, false);
      // The moveto opens a subpath of one point, and a closepath that follows acts on that one. A
      // ring's last side must therefore come from its own repeated first point; a fill closes the
      // subpaths by itself.
      if (count > 0) p->moveto(tab[first]);
    });
  };
  // Without points only the gradient below can still write, as it works from the rectangles.
  if (tab) {
    if (style->rec_ombre.activer) ombre(*this, ps, *style);
    if (style->rec_relief.activer) Postscript_Relief(ps, style->rec_relief, style->rec_relief.col_relief);
    if (style->avec_bordure) bordure(*this, ps, *style);
    // A clipping path takes the outline whatever its fill; a drawn one is
    // filled as the window fills it.
    if (nw > 0 && (ps->Masque || style->remplit_le_fond())) {
      // Under Masque the path is only added to the one being gathered: no newpath that would erase
      // it, and no fill.
      if (!ps->Masque) ps->newpath();
      anneaux(ps);
      if (!ps->Masque) {
        ps->closepath();
        ps->fill_color(style->brush1.lbColor);
      }
    }
  }
  // The range test relies on the order of the enumerators from degra_parallele to
  // degra_carre_strobo: a kind inserted between them is treated as a gradient.
  const auto kind = style->degrader.degrader;
  if (kind >= degra_parallele && kind <= degra_carre_strobo && ps->calque_visible == 1 && !ps->Masque)
    degrade(*this, ps, *style);
  if (style->epaisseur != 0 && !style->avec_bordure && tab) {
    if (nw == 0) {
      ps->newpath();
      chemin_anneau(ps, tab, Npt, 10, false);
    } else if (!ps->Masque && !style->remplit_le_fond()) {
      // A closed outline left unfilled is stroked all the same: its path
      // was not made by the fill above.
      ps->newpath();
      anneaux(ps);
      ps->closepath();
    }
    // For a filled outline no path is written in this block: the stroke relies on the one made for
    // the fill above.
    ps->Stroke(style->epaisseur, style->couleur_pinceau);
  }
}

void o_tabpt::Postscript_Relief(TPostScript* ps, const Trec_Relief& relief, T_Col_point_couleur* colours) {
  if (!ps || Npt < 2 || !tab) return;
  // The list counts only when the relief asks for several colours; otherwise the painters get
  // null.
  const T_Col_point_couleur* stops = relief.check_multiple_color_relief ? colours : nullptr;
  const bool hls = relief.Check_relief_HLS != 0;
  // The first kind that is set wins: simple depth, then the peacock wheel. The wave and the fade
  // are reached only through Check_transition_du_chemin. These painters get the whole table as one
  // run, without the ring counts.
  const bool special = relief.relief_simple_profondeur || relief.relief_Roue_de_paon ||
                       relief.Check_transition_du_chemin;
  if (special) {
    // The relief painters measure their steps on the screen.
    HDC screen = GetDC(nullptr);
    if (relief.relief_simple_profondeur)
      Pour_toi_ligne_relief(screen, ps, tab, Npt, stops, hls, relief);
    else if (relief.relief_Roue_de_paon)
      call_relief_special_flower(screen, ps, tab, Npt, stops, hls, relief, relief.relief_Roue_de_paon_bordure != 0,
                                 relief.relief_Roue_de_paon_relier != 0, relief.relief_ondulatoire != 0,
                                 relief.edit_nombre_boucle);
    else if (relief.relief_ondulatoire)
      call_relief_special_ray_gdi(screen, ps, tab, Npt, relief, stops, hls, relief.relief_symetrique != 0,
                                  relief.relief_Ray_sinusoidal != 0, relief.edit_nombre_boucle, false);
    else
      call_relief_special_fondu(screen, ps, tab, Npt, stops, hls, relief, relief.relief_symetrique != 0, false);
    // Gives the screen's context back once, after whichever painter ran, so a new branch above
    // must not return early.
    ReleaseDC(nullptr, screen);
    return;
  }
  auto facets = facettes_du_relief(*this, relief, false);
  ::Postscript_Relief(*facets, ps, relief.color, relief.lumiere, relief.minimum);
}

void o_tabpt::Postscript_out_au_format_xara(TPostScript* ps, tforme_color* style) {
  if (!ps || !style || Npt < 2 || !tab) return;
  ps->Write_epaisseur_filet(style->epaisseur);
  // A ring is one move followed by lines, so each ring starts its own subpath.
  auto anneau = [&](std::int32_t first, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
      if (i == 0)
        ps->Xara_Move_to_xara(tab[first + i]);
      else
        ps->Xara_ligne_to_xara(tab[first + i]);
    }
  };
  if (nw >= 2) {
    pour_chaque_anneau(*this, anneau);
    // Written once after the last ring, so that all of them are painted as one shape.
    ps->Ecrire_crlf("f");
    ps->Ecrire_crlf("LB");
    return;
  }
  anneau(0, Npt);
  if (style->epaisseur == 0) return;
  if (nw == 0) {
    ps->Ecrire_crlf("s");
  } else {
    ps->Ecrire_crlf("b");
    ps->Ecrire_crlf("LB");
  }
}

void o_tabpt::Save_epsai(TAI_Stream* s, tforme_color* style) {
  if (!s || !style || !tab || Npt <= 0) return;
  auto points = [&] {
    if (nw == 0 || nw == 1) {
      for (std::int32_t i = 0; i < Npt; ++i)
        if (i == 0)
          s->store_plot_begin(tab[i].x, tab[i].y);
        else
          s->store_plot_follow(tab[i].x, tab[i].y);
    } else {
      // A closed ring ends with a repeat of its first point, which then
      // closes it: the ring starts at its second point.
      pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
        // The ring A B C A is thus written as B, C, A. A ring of one point writes nothing.
        for (std::int32_t i = 1; i < count; ++i)
          if (i == 1)
            s->store_plot_begin(tab[first + i].x, tab[first + i].y);
          else
            s->store_plot_follow(tab[first + i].x, tab[first + i].y);
      });
    }
  };
  points();
  if (nw >= 1) {
    s->store_color_cmyk(style->brush1.lbColor);
    s->fill();
    // Filling uses up the path in PostScript, so the points are written a second time for the
    // stroke. An open array skips the fill and is written once.
    points();
  }
  s->store_color_cmyk(style->couleur_pinceau);
  s->stroke();
}

void o_tabpt::Save_epsai_relief(TAI_Stream* s, const Trec_Relief& relief, T_Col_point_couleur* colours) {
  if (!s || Npt < 2 || !tab) return;
  (void)colours;
  // The facets keep the direction of the points, as for PostScript; only the DXF writer reverses
  // them.
  auto facets = facettes_du_relief(*this, relief, false);
  ::Save_epsai_relief(*facets, s, relief.color, relief.lumiere, relief.minimum);
}
