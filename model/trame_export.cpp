// A dot-screen row in files: the native binary records and the export
// writers the dot screen calls row by row (HPGL, Processing, Illustrator,
// SVG, XAML, POV-Ray).

#include <algorithm>  // min, max
#include <cstdio>     // snprintf
#include <memory>     // unique_ptr
#include <string>
#include <vector>

#include "foundation/hls_rvb.h"          // Get_gray_level
#include "foundation/pascal_math.h"      // pas_round
#include "foundation/u_fast_bitmap_db.h" // PTStyle
#include "model/inkscape_stream.h"          // TInkscapeStream
#include "model/postscript.h"               // TPostScript
#include "model/pov_stream.h"               // TpovStream
#include "model/processing_stream.h"        // TProcessing_Stream
#include "model/path_export_services.h"  // texte_hexa_rgb, texte_reel_point
#include "model/tforme_dessin.h"         // Tforme_dessin
#include "model/trame.h"
#include "platform/vcl/streams.h"        // TStream

namespace {


// Writes one row of halftone dots to several formats, each method turning dot_array into the calls
// or text of one target. Text goes through this helper, which ignores a null stream or empty text,
// or through the format's own stream object. The SVG path builds a temporary shape for each figure
// and lets that shape write itself. The Illustrator and XAML writers, and some SVG figures, pair
// this row with the previous one and stop at the shorter. The POV-Ray writer does a different job
// in each pass, and its last stage depends on limits gathered earlier.
void ecrire(TStream* s, const std::string& t) {
  if (s && !t.empty()) s->WriteBuffer(t.data(), std::int64_t(t.size()));
}

// Takes 64 bits so that doubled coordinates reach the text without wrapping.
std::string n(std::int64_t v) { return std::to_string(v); }

// A glyph as a temporary path shape at (x, y), in the dot's colour,
// written by the path shape's SVG writer.
struct Glyphe_svg {
  // Pen and brush get the same colour, so outline and fill merge; a caller that wants them apart
  // changes forme afterwards. Both width fields are set to the same value.
  Glyphe_svg(std::int32_t x, std::int32_t y, std::uint32_t colour, std::int32_t width, std::int32_t pen_style)
      : forme(x, y) {
    forme.couleur_pinceau = colour;
    forme.brush1.lbColor = colour;
    forme.epaisseur = width;
    forme.epaisseur_went = width;
    forme.pen_terminated_style = std::uint8_t(pen_style);
  }
  // Points relative to the origin, after the start node at (0, 0).
  Glyphe_svg& ligne(std::int32_t dx, std::int32_t dy) {
    // Returning the object lets a whole figure be chained on a temporary, which lives until the
    // end of the full statement.
    forme.Get_elements()->add_ligne(dx, dy);
    return *this;
  }
  // The order matters: the path is closed first, calcul then sees its final nodes, and the writer
  // comes last. Inside this struct the name hides the free ecrire above.
  void ecrire(TInkscapeStream* svg, bool fermer) {
    if (fermer) forme.Get_elements()->add_poly();
    forme.calcul();
    forme.save_inkscape_svg(svg);
  }
  // Open to the callers, which add circles or change the brush before writing.
  Tforme_dessin forme;
};

// A closed polygon whose origin is its first point.
void polygone_svg(TInkscapeStream* svg, const TPoint* p, int count, std::uint32_t colour, std::int32_t pen_style) {
  // p[0] becomes the origin and the start node, so the loop begins at 1 and count must be at least
  // 1. Points (10, 20) and (30, 20) give one line to (20, 0).
  Glyphe_svg g(p[0].x, p[0].y, colour, 0, pen_style);
  for (int k = 1; k < count; ++k) g.ligne(p[k].x - p[0].x, p[k].y - p[0].y);
  g.ecrire(svg, true);
}

}  // namespace

// ---- native binary records

void tarray_trame::Export_ato_binaire(node* out) {
  if (!out) return;
  // The count goes first, so the number of dot groups is known before they come. Each dot then
  // gives four records in a fixed order; changing a number or the order changes the file format.
  out->Export_ato_binaire_integer(2929, nombre);
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    out->Export_ato_binaire_integer(2925, d.pos.x);
    out->Export_ato_binaire_integer(2926, d.pos.y);
    out->Export_ato_binaire_couleur(2927, std::int32_t(d.color));
    out->Export_ato_binaire_integer(2928, d.rayon);
  }
}

// ---- HPGL, Processing

void tarray_trame::hpgl_out(TStream* f, std::int32_t bottom) {
  // No null test is needed, because ecrire drops the text when the stream is null.
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    const double g = Get_gray_level(d.color);
    // Coordinates are doubled and y is flipped, so bottom must be in doubled units too. With
    // bottom 1000, a dot at (100, 50) with gray 128 and radius 100 gives PU200,900CI105PU;. The
    // circle is centred on the pen position, so the move must come first.
    ecrire(f, "PU" + n(2 * std::int64_t(d.pos.x)) + "," + n(bottom - 2 * std::int64_t(d.pos.y)) + "CI" +
                  n(rnd((1 - g / 256) * d.rayon * 2.1)) + "PU;\r\n");
  }
}

void tarray_trame::Save_Processing_File(TProcessing_Stream* s) {
  if (!s) return;
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    // fill sets the colour for the shapes after it, so it must precede the ellipse. The low byte
    // is red.
    s->Ecrire("fill(" + n(d.color & 0xFF) + "," + n((d.color >> 8) & 0xFF) + "," + n((d.color >> 16) & 0xFF) +
              ");\r\n");
    // Positions are divided by 20 but this radius by 10, which makes it a diameter at the same
    // scale. Lightness 0.5 and radius 100 give 55, then 5, as the integer division drops the rest.
    const std::int32_t diametre = rnd((1 - clarte_de(d.color)) * d.rayon * 1.1) / 10;
    // Ample room: four integers of at most 11 characters plus the fixed text.
    char ligne[128];
    std::snprintf(ligne, sizeof ligne, "ellipse(%d, %d, %d, %d);\r\n", rnd(d.pos.x / 20.0), rnd(d.pos.y / 20.0),
                  diametre, diametre);
    s->Ecrire(ligne);
  }
}

// ---- Illustrator

void tarray_trame::Postscript_out_xara(TPostScript* ps, const tarray_trame* previous) {
  if (!ps || !previous) return;
  // Dots are paired by index, so the shorter row sets the end.
  const std::int32_t count = std::min(nombre, previous->nombre);
  for (std::int32_t i = 0; i < count; ++i) {
    const TPoint p = previous->dot_array[i].pos, c = dot_array[i].pos;
    ps->Ecrire_crlf("0 w");
    ps->Xara_color(dot_array[i].color);
    // The two dots are opposite corners of an upright rectangle: (0, 0) and (10, 20) give (0, 0),
    // (0, 20), (10, 20), (10, 0) and back. Colour and line width are set before the path, and f
    // fills it once it is complete.
    ps->Xara_Move_to_xara(T2DPOINT{p.x, p.y});
    ps->Xara_ligne_to_xara(T2DPOINT{p.x, c.y});
    ps->Xara_ligne_to_xara(T2DPOINT{c.x, c.y});
    ps->Xara_ligne_to_xara(T2DPOINT{c.x, p.y});
    ps->Xara_ligne_to_xara(T2DPOINT{p.x, p.y});
    ps->Ecrire_crlf("f");
    ps->Ecrire_crlf("LB");
  }
}

// ---- SVG

void tarray_trame::Save_inkscape(TInkscapeStream* svg, const tarray_trame* previous, std::int32_t pen_style,
                                 T_Kind_Of_Trame kind) {
  if (!svg) return;
  // The loop stops one short because c1 reads the next dot; the last dot of a row starts no
  // figure.
  for (std::int32_t i = 0; i + 1 < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    const std::int32_t x = d.pos.x, y = d.pos.y, r = d.rayon;
    const double l = clarte_de(d.color);
    // The cell of the mesh between the previous row and this one.
    const bool maille = previous && i + 1 < previous->nombre;
    // The zeros are mere fillers: the figures that use p0 and p1 leave first when maille is false,
    // which covers a missing or shorter previous row.
    const TPoint p0 = maille ? previous->dot_array[i].pos : TPoint{0, 0};
    const TPoint p1 = maille ? previous->dot_array[i + 1].pos : TPoint{0, 0};
    const TPoint c0 = d.pos, c1 = dot_array[i + 1].pos;
    switch (kind) {
      case KOT_carre: {
        // Lightness 0.5 and r = 100 give b = 110. Rounding comes before doubling, so the side is
        // always even. The three offsets all count from the dot, not from one another.
        const std::int32_t b = 2 * rnd((1 - l) * r * 1.1);
        Glyphe_svg(x, y, d.color, 6, pen_style).ligne(b, 0).ligne(b, b).ligne(0, b).ecrire(svg, true);
        break;
      }
      case KOT_cercle: {
        Glyphe_svg g(x, y, d.color, 6, pen_style);
        g.forme.Get_elements()->add_cercle(rnd((1 - l) * r * 1.1));
        g.ecrire(svg, true);
        break;
      }
      case KOT_losange: {
        if (!maille) break;
        // Midpoints of the four sides of the cell. For a cell from (0, 0) to (10, 10) they are (5,
        // 0), (10, 5), (5, 10) and (0, 5). The upper and lower points take their y from p0 and c1
        // alone.
        const TPoint p[4] = {{(p0.x + p1.x) / 2, p0.y},
                             {p1.x, (p1.y + c1.y) / 2},
                             {(c0.x + c1.x) / 2, c1.y},
                             {c0.x, (c0.y + p0.y) / 2}};
        polygone_svg(svg, p, 4, d.color, pen_style);
        break;
      }
      case KOT_Etoile: {
        // Distance to the next dot, made positive so that a row may run either way.
        const std::int32_t c = std::abs(x - c1.x);
        Glyphe_svg(x, y, d.color, 0, pen_style).ligne(c, 0).ligne(c, c).ligne(0, c).ecrire(svg, true);
        // A white disc over the coloured square leaves only its corners showing. It must be
        // written second, as SVG paints later elements on top. A spacing of 40 gives a centre at
        // (20, 20) and a radius of 20.
        Glyphe_svg rond(x, y, 0xFFFFFF, 0, pen_style);
        rond.forme.Get_elements()->add_point(c / 2, c / 2);
        rond.forme.Get_elements()->add_cercle(c / 2);
        rond.ecrire(svg, true);
        break;
      }
      case KOT_Relier_hori:
      case KOT_relier_total: {
        if (!maille) break;
        // The corners go around the cell; swapping the last two would cross the sides.
        const TPoint p[4] = {p0, p1, c1, c0};
        polygone_svg(svg, p, 4, d.color, pen_style);
        break;
      }
      case KOT_relier_ligne_vertical: {
        // The tone is in the stroke width: lightness 0.5 and r = 100 give 100. The path stays
        // open, as it is a single segment.
        Glyphe_svg g(x + r / 2, y, d.color, rnd((1 - l) * r * 2), pen_style);
        g.forme.brush1.lbColor = 0;
        g.ligne(0, 2 * r).ecrire(svg, false);
        break;
      }
      // No SVG is written for these kinds.
      case KOT_Etoile_variant:
      case KOT_Fondus:
      case KOT_rectangle:
        break;
    }
  }
}

// ---- XAML

void tarray_trame::out_xaml(TStream* f, std::int32_t& counter, T_Kind_Of_Trame kind, const tarray_trame* previous) {
  if (!f || !previous) return;
  // Scales dot units down by 50, so 100 becomes 2.
  auto v = [](double d) { return texte_reel_point(d / 50); };
  const std::int32_t count = std::min(nombre, previous->nombre);
  for (std::int32_t i = 0; i < count; ++i) {
    const T_pos_and_color& p = previous->dot_array[i];
    const T_pos_and_color& c = dot_array[i];
    const std::string couleur = texte_hexa_rgb(c.color);
    // Lightness comes from the previous row's dot, while the fill colour comes from this row's.
    const double l = clarte_de(p.color);
    std::string out;
    if (kind == KOT_cercle) {
      // Lightness 0.5 and radius 100 give e = 55 and m = 55. A dot at x = 100 then has its left at
      // 45 / 50 = 0.9 and a width of 110 / 50 = 2.2.
      const float e = float((1 - l) * c.rayon * 1.1);
      const std::int32_t m = rnd(e);
      out = "<Ellipse Canvas.Left=\"" + v(p.pos.x - m) + "\" Width=\"" + v(2 * m) + "\" Canvas.Top=\"" +
            v(p.pos.y - m) + "\" Height=\"" + v(2 * m) + "\" Name=\"Path_" + n(counter) + "\" Fill=\"#" + couleur +
            "\" Stroke=\"#" + couleur + "\" StrokeThickness=\"" + v(e) + "\"/>";
    } else {
      std::vector<TPoint> points;
      // Already divided by 50, so it is written below without v, which would scale it twice.
      double epaisseur = c.rayon / 50.0;
      const std::int32_t rp = p.rayon;
      switch (kind) {
        case KOT_losange:
          points = {{p.pos.x + rp, p.pos.y},
                    {p.pos.x + 2 * rp, p.pos.y + rp},
                    {p.pos.x + rp, p.pos.y + 2 * rp},
                    {p.pos.x, p.pos.y + rp},
                    {p.pos.x + rp, p.pos.y}};
          epaisseur = c.rayon / 200.0;
          break;
        case KOT_Relier_hori:
          if (i + 1 < nombre) {
            const TPoint s = dot_array[i + 1].pos;
            points = {c.pos, s, {s.x, s.y + 2 * c.rayon}, {c.pos.x, c.pos.y + 2 * c.rayon}, c.pos};
          }
          break;
        case KOT_relier_ligne_vertical:
          points = {{p.pos.x + rp / 2, p.pos.y}, {p.pos.x + rp / 2, p.pos.y + 2 * rp}};
          // The tone is in the line width, as in the other writers: lightness 0.5 and radius 100
          // give 2.
          epaisseur = (1 - l) * rp * 2 / 50;
          break;
        default:
          // The other kinds become the rectangle between the two dots, closed by repeating its
          // first corner.
          points = {p.pos, {p.pos.x, c.pos.y}, c.pos, {c.pos.x, p.pos.y}, p.pos};
          break;
      }
      out = "<Path Name=\"Path_" + n(counter) + "\" Fill=\"#" + couleur + "\" StrokeThickness=\"" +
            texte_reel_point(epaisseur) + "\" Stroke=\"#" + couleur +
            "\" StrokeStartLineCap=\"Square\" StrokeEndLineCap=\"Round\" Data=\"M";
      // After the M, the first pair is the start point and the following pairs are read as lines,
      // so no further letters are needed.
      for (const TPoint& q : points) out += " " + v(q.x) + " " + v(q.y);
      out += "\"></Path>";
    }
    ecrire(f, out + "\r\n");
    // The counter belongs to the caller and runs on from row to row, which keeps the element names
    // distinct.
    ++counter;
  }
}

// ---- POV-Ray

void tarray_trame::Export_pov(TpovStream* pov, T_Kind_Of_Trame kind, std::int32_t alpha) {
  if (!pov) return;
  for (std::int32_t i = 0; i < nombre; ++i) {
    const T_pos_and_color& d = dot_array[i];
    const std::int32_t x = d.pos.x, y = d.pos.y;
    const double l = clarte_de(d.color);
    const double g = (1 - l) * d.rayon * 1.1;
    // The caller sets the pass and runs the row once for each. The limits pass must come before
    // the graphic one, which reads limit_rect for its cylinders.
    switch (pov->passage) {
      case TPasPOV_encadrement: {
        const std::int32_t m = rnd(g) / 10;
        pov->Limiter_ce_rectangle(pov->limit_rect, x - m, y - m);
        pov->Limiter_ce_rectangle(pov->limit_rect, x + m, y + m);
        break;
      }
      case TPasPOV_couleur:
        // Repeated colours are handed on as they come, once per dot.
        pov->Ajoute_couleur(d.color, alpha);
        break;
      case TPasPOV_graphic: {
        // Half size of the solid: lightness 0.5 and radius 100 give 55. The box below is then a
        // cube from -55 to 55 around the dot, centred on z = 0.
        const std::int32_t e = rnd(g);
        switch (kind) {
          case KOT_carre:
            pov->Ecrire_box(x - e, y - e, -e, x + e, y + e, e, d.color, alpha, "");
            break;
          case KOT_cercle:
            pov->Out_sphere(x, y, e, d.color, alpha, "");
            break;
          case KOT_losange:
            // The comma after the count keeps POV-Ray from reading the count
            // and the first vector as a comparison.
            pov->Ecrire("polygon{5,");
            // Five points for four corners: POV-Ray closes a polygon by a repeated first point,
            // and the count written above must match. The texture follows the points, inside the
            // braces.
            pov->Primive(x, y - e);
            pov->Primive(x + e, y);
            pov->Primive(x, y + e);
            pov->Primive(x - e, y);
            pov->Primive(x, y - e);
            pov->Out_rgb_alpha_texture(d.color, alpha, "");
            pov->Ecrire("}\r\n");
            break;
          case KOT_Relier_hori:
          case KOT_relier_ligne_vertical: {
            const TRect& b = pov->limit_rect;
            const std::int32_t w = std::max(b.right - b.left, b.top - b.bottom);
            // Height rises with lightness while the radius e falls, so light dots are tall and
            // thin. A larger extent of 1000 and lightness 0.5 give a height of 250.
            const std::int32_t h = rnd(l * (w / 2));
            pov->Out_cylinder(x, y, 0, x, y, h, e, d.color, alpha, "");
            break;
          }
          case KOT_relier_total: {
            // A flat square of half side e, placed at the writer's own height zun.
            const double z = pov->zun;
            pov->Out_quatre_sommets({double(x - e), double(y - e), z}, {double(x + e), double(y - e), z},
                                    {double(x + e), double(y + e), z}, {double(x - e), double(y + e), z}, 0,
                                    d.color, alpha, "");
            break;
          }
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
  }
}
