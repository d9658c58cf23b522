/*
 * Writes shaded relief facets as closed, filled four-corner outlines in four output formats. Each
 * writer calls Resort on the caller's collection, then walks it by index and gets the colour from
 * teinte. The sort must come first, because later facets paint over earlier ones.
 */
#include "model/relief_facettes_export.h"

#include <algorithm>  // std::max

#include "model/ai_stream.h"
#include "model/dxf_file.h"
#include "model/postscript.h"
#include "model/vml_writers.h"
#include "model/u_relief.h"  // t_col_4coins

namespace {
// Percentages become fractions: lumiere 80 and minimum 20 go on as 0.8 and 0.2. At lumiere 0 the
// minimum is dropped, unless floor_without_light is set.
std::uint32_t teinte(t_col_4coins& facets, const t_4coins& f, std::uint32_t colour, std::int32_t lumiere,
                     std::int32_t minimum, bool floor_without_light) {
  if (lumiere == 0 && !floor_without_light) return facets.couleur_ombree(f, colour, 0, 0);
  return facets.couleur_ombree(f, colour, lumiere / 100.0, minimum / 100.0);
}
}  // namespace

void Postscript_Relief(t_col_4coins& facets, TPostScript* ps, std::uint32_t colour, std::int32_t lumiere,
                       std::int32_t minimum) {
  if (!ps) return;
  facets.Resort();
  for (std::int32_t i = 0; i < facets.Count(); ++i) {
    const t_4coins* f = facets.facette(i);
    if (!f) continue;
    const std::uint32_t c = teinte(facets, *f, colour, lumiere, minimum, false);
    ps->gsave();
    ps->newpath();
    // The outline runs a, c, b, d because a-b and c-d are its diagonals; letter order would make
    // it cross itself.
    ps->moveto(f->a);
    ps->lineto(f->c);
    ps->lineto(f->b);
    ps->lineto(f->d);
    ps->lineto(f->a);
    ps->closepath();
    ps->fill_color(c);
    // Stroking in the fill colour spreads the facet slightly past its edges, over the seams with
    // its neighbours.
    ps->Stroke(100, c);
    ps->grestore();
  }
}

void Save_epsai_relief(t_col_4coins& facets, TAI_Stream* ai, std::uint32_t colour, std::int32_t lumiere,
                       std::int32_t minimum) {
  if (!ai) return;
  facets.Resort();
  for (std::int32_t i = 0; i < facets.Count(); ++i) {
    const t_4coins* f = facets.facette(i);
    if (!f) continue;
    ai->store_plot_begin(f->a.x, f->a.y);
    ai->store_plot_follow(f->c.x, f->c.y);
    ai->store_plot_follow(f->b.x, f->b.y);
    ai->store_plot_follow(f->d.x, f->d.y);
    ai->store_plot_follow(f->a.x, f->a.y);
    ai->store_color_cmyk(teinte(facets, *f, colour, lumiere, minimum, false));
    ai->fill();
  }
}

void DXF_out_relief(t_col_4coins& facets, TDXF_File* dxf, std::uint32_t colour, std::int32_t lumiere,
                    std::int32_t minimum) {
  if (!dxf) return;
  facets.Resort();
  for (std::int32_t i = 0; i < facets.Count(); ++i) {
    const t_4coins* f = facets.facette(i);
    if (!f) continue;
    const std::uint32_t c = teinte(facets, *f, colour, lumiere, minimum, false);
    // Outside the entity pass the colour is only registered; the same computation in both passes
    // gives the hatch a colour already registered.
    if (dxf->passage != tdp_entitie) {
      dxf->write_color_and_layer_name(c, 0);
      continue;
    }
    dxf->Start_Hatch(c, 0, 4, true, 0);
    const TPoint edges[4][2] = {{f->a, f->c}, {f->c, f->b}, {f->b, f->d}, {f->d, f->a}};
    for (const auto& e : edges) {
      // Edge type 1 is a straight line; its start and end points follow.
      dxf->Write_line_car("72", true);
      dxf->Write_line_car("1", true);
      dxf->moveto(e[0], 0);
      dxf->moveto(e[1], 1);
    }
    // Code 97 ends the boundary data, so it must precede the hatch style and pattern codes.
    const char* closing[4][2] = {{"97", "0"}, {"75", "0"}, {"76", "1"}, {"98", "0"}};
    for (const auto& p : closing) {
      dxf->Write_line_car(p[0], true);
      dxf->Write_line_car(p[1], true);
    }
  }
}

void Save_VML_Relief(t_col_4coins& facets, TStream* s, std::uint32_t colour, std::int32_t lumiere,
                     std::int32_t minimum) {
  facets.Resort();
  for (std::int32_t i = 0; i < facets.Count(); ++i) {
    const t_4coins* f = facets.facette(i);
    if (!f) break;
    const std::uint32_t c = teinte(facets, *f, colour, lumiere, minimum, true);
    // These are the largest absolute coordinates, not the facet's width and height; the path uses
    // the same coordinates.
    const std::int32_t max_x = std::max({f->a.x, f->b.x, f->c.x, f->d.x});
    const std::int32_t max_y = std::max({f->a.y, f->b.y, f->c.y, f->d.y});
    vml_put_shape(s, "Relief", max_x, max_y);
    vml_put_strokeweight(s, 0);
    auto xy = [](const TPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    // The leading bracket closes the shape's opening tag. v:fill stays open so that vml_put_color
    // can write inside it.
    vml_ecrire(s, ">\r\n\t<v:path v=\"M " + xy(f->a) + "\r\n\t\tL " + xy(f->c) + "\r\n\t\tL " + xy(f->b) +
                      "\r\n\t\tL " + xy(f->d) + "\r\n\t\tL " + xy(f->a) + " X \" />\r\n\t<v:fill type=\"solid\" ");
    // Bytes are taken from the low end, red first: 0x0080FF gives 255, 128, 0.
    vml_put_color(s, std::int32_t(c & 0xFF), std::int32_t((c >> 8) & 0xFF), std::int32_t((c >> 16) & 0xFF));
    vml_ecrire(s, "></v:fill>\r\n\t<v:stroke on=\"false\"></v:stroke>\r\n</v:shape>\r\n");
  }
}
