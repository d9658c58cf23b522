// POV-Ray, Processing, Scribus and VRML writers of point arrays.

#include <memory>

#include "foundation/wutil.h"  // Real_to_pchar_format
#include "model/pov_stream.h"
#include "model/processing_stream.h"
#include "model/scribus_stream.h"
#include "model/o_tabpt_export_p.h"
#include "model/tforme_color.h"
#include "model/vrml_solids.h"  // Expoter_en_vrml
#include "platform/vcl/sysutils.h"  // DecimalSeparator

using namespace o_tabpt_export;

// ---- POV-Ray

void o_tabpt::Export_POV(TpovStream* pov, tforme_color* style) {
  if (!pov || !style || Npt == 0 || !tab) return;
  const std::string& texture = style->texture;
  // Decides two things: whether a filled polygon may be written, and whether the outline below is
  // followed ring by ring.
  const bool polygone = nw > 0 && !style->remplissage_evider;
  if (polygone && style->remplit_le_fond()) {
    // POV-Ray wants the number of points before the points, so the rings are gone through twice.
    // The sum is not always Npt: ring counts of 4 and 2 in a table of 10 points give 6.
    std::int32_t count = 0;
    pour_chaque_anneau(*this, [&](std::int32_t, std::int32_t n) { count += n; });
    // Fewer than three points make no polygon.
    if (count > 2) {
      // The comma after the count keeps POV-Ray from reading "3<0,0>" as a
      // comparison.
      if (pov->passage == TPasPOV_graphic) pov->Ecrire("polygon{" + std::to_string(count) + ",");
      std::int32_t position = 0;
      pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t n) {
        // The rings follow one another in a single list; POV-Ray tells them apart by the repeat of
        // each ring's first point.
        for (std::int32_t i = first; i < first + n; ++i) {
          // Two different depths mean an extruded shape, and its face is put at zun. A flat shape
          // takes the running depth when Pov_inc_z is set, so that successive shapes do not lie in
          // the same plane.
          if (pov->zun != pov->zdeux)
            pov->Out_vecteur_xyz(tab[i].x, tab[i].y, pov->zun);
          else if (Pov_inc_z)
            pov->Out_vecteur_z(tab[i], Pov_compteur_profondeur);
          else
            pov->Out_vecteur_point(tab[i]);
          // Breaks the line after the 12th point, the 25th and so on, counted across the rings.
          // The counter moves in every pass, the break is written only in the graphic one.
          if (++position % 13 == 12 && pov->passage == TPasPOV_graphic) pov->Ecrire("\r\n");
        }
      });
      // The colour pass only records the fill's colour; the texture and the end of the object
      // belong to the graphic pass.
      if (pov->passage == TPasPOV_couleur) pov->Ajoute_couleur(style->brush1.lbColor, style->transparent);
      if (pov->passage == TPasPOV_graphic) {
        pov->Ecrire(" ");
        pov->Out_rgb_alpha_texture(style->brush1.lbColor, style->transparent, texture);
        pov->Out_fin_objet();
      }
    }
  }
  if (style->epaisseur != 0) {
    const std::int32_t w = style->epaisseur;
    const std::uint32_t c = style->couleur_pinceau;
    const std::int32_t alpha = style->transparent;
    pour_chaque_segment(*this, polygone, [&](const T2DPOINT& a, const T2DPOINT& b) {
      // A flat outline is a chain of cylinders, and the sphere at a rounds the joint with the
      // segment that ended there.
      if (pov->zun == pov->zdeux) {
        pov->Out_cylinder_point(a, b, w, c, alpha, texture);
        pov->Out_sphere_point(a, w, c, alpha, texture);
      } else {
        // An extruded segment is a wall between the two depths, with its edges drawn at each depth
        // by a cylinder and a sphere.
        pov->Out_segment_en_facette(a.x, a.y, pov->zun, b.x, b.y, pov->zdeux, c, alpha, texture);
        pov->Out_sphere(a.x, a.y, pov->zun, w, c, alpha, texture);
        pov->Out_sphere(a.x, a.y, pov->zdeux, w, c, alpha, texture);
        pov->Out_cylinder(a.x, a.y, pov->zun, b.x, b.y, pov->zun, w, c, alpha, texture);
        pov->Out_cylinder(a.x, a.y, pov->zdeux, b.x, b.y, pov->zdeux, w, c, alpha, texture);
      }
    });
  }
  // The counter is shared by all arrays and moves on at each call that passes the first test, even
  // when nothing was drawn.
  Pov_compteur_profondeur += 10;
}

void o_tabpt::Export_POV_relief(TpovStream* pov, tforme_color* style) {
  if (!pov || !style || Npt == 0 || !tab) return;
  const Trec_Relief& r = style->rec_relief;
  // Each segment goes straight to the stream, without the facets of the other relief writers; the
  // relief's lumiere and minimum are not used.
  pour_chaque_segment(*this, true, [&](const T2DPOINT& a, const T2DPOINT& b) {
    pov->Out_relief(a, b, r.longeur, r.angle, r.color, 0xFFFFFF);
  });
}

// ---- Processing

void o_tabpt::Save_Processing_File(TProcessing_Stream* s, tforme_color* style) {
  if (!s || !style || !tab || Npt <= 0) return;
  // The array form wins when both forms are asked for. It needs two passes over all the arrays:
  // one that counts the segments, then one that writes them.
  if (Processing_tableau_de_vecteurs) {
    if (s->passage_processing == TPPC_first_to_count) {
      std::int32_t segments = 0;
      // Must go through the segments exactly as the writing pass does, or the total would no
      // longer match the lines written.
      pour_chaque_segment(*this, true, [&](const T2DPOINT&, const T2DPOINT&) { ++segments; });
      s->int_the_number_of_element += segments;
    } else if (s->passage_processing == TPPC_third_array_generated) {
      const std::uint32_t c = style->couleur_pinceau;
      // Coordinates are whole numbers for several rings and twentieths otherwise: 50 becomes 2.5.
      // A decimal comma is turned into a point, since it would split the number into two elements.
      auto coord = [&](std::int32_t v) {
        if (nw >= 2) return std::to_string(processing_points(v));
        char buffer[128];
        std::string t = Real_to_pchar_format(v / 20.0, buffer, 2, 3);
        for (char& ch : t)
          if (ch == ',') ch = '.';
        return t;
      };
      pour_chaque_segment(*this, true, [&](const T2DPOINT& a, const T2DPOINT& b) {
        ++s->int_counter_of_element;
        // The channels in the order red, blue, green, as the sketch reads them.
        std::string line = "\t{ " + coord(a.x) + ", " + coord(a.y) + ", " + coord(b.x) + ", " + coord(b.y) + ", " +
                           std::to_string(c & 0xFF) + ", " + std::to_string((c >> 16) & 0xFF) + ", " +
                           std::to_string((c >> 8) & 0xFF) + " }";
        // The counter runs on across the arrays, so only the very last segment of the drawing goes
        // without a comma: with a total of 5, the first four lines get one.
        if (s->int_counter_of_element < s->int_the_number_of_element) line += ",";
        s->Ecrire(line + "\r\n");
      });
    }
    return;
  }
  if (!Processing_sous_forme_d_instructions) return;
  auto forme = [&](std::int32_t first, std::int32_t count) {
    s->Ecrire("beginShape();\r\n");
    for (std::int32_t i = first; i < first + count; ++i) s->Out_vertex(tab[i].x, tab[i].y);
    s->Ecrire("endShape();\r\n");
  };
  if (nw == 0) {
    // Without it Processing would fill the area between an open line and the chord joining its
    // ends.
    s->Ecrire("noFill();\r\n");
    forme(0, Npt);
    if (style->rec_relief.activer)
      pour_chaque_segment(*this, false, [&](const T2DPOINT& a, const T2DPOINT& b) {
        // Each relief facet is a shape of its own, drawn after the line; closed arrays get none
        // here.
        s->Ecrire("beginShape();\r\n");
        s->Out_facette(a.x, a.y, b.x, b.y, style->rec_relief.longeur);
        s->Ecrire("endShape();\r\n");
      });
  } else if (nw == 1) {
    forme(0, Npt);
  } else {
    pour_chaque_anneau(*this, forme);
  }
}

// ---- Scribus

void o_tabpt::Scribus_out(TStream_scribus* s, const TRect& r, std::uint32_t colour, std::uint32_t second_colour,
                          std::int32_t a, std::int32_t b, std::int32_t c) {
  (void)r;
  if (!s) return;
  if (nw <= 1) {
    Scribus_out_monopoly(s, colour, second_colour, a, b, c);
    return;
  }
  pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
    // Each ring becomes a temporary array with nw at 1, so it is written as a closed object with
    // its own box. The arguments a, b and c arrive there as width, line_style and transparency.
    auto ring = std::make_unique<o_tabpt>(count, 1, tab + first, nullptr);
    ring->Scribus_out_monopoly(s, colour, second_colour, a, b, c);
  });
}

void o_tabpt::Scribus_out_monopoly(TStream_scribus* s, std::uint32_t c1, std::uint32_t c2, std::int32_t width,
                                   std::int32_t line_style, std::int32_t transparency) {
  // An array without points has no box to place: nothing is written.
  if (!s || !tab || Npt <= 0) return;
  // A line without width takes the fill's colour, c2.
  const std::uint32_t line = width == 0 ? c2 : c1;
  // Kept in 64 bits so that right - left cannot overflow for points far apart.
  std::int64_t left = 2147483647, top = 2147483647, right = -2147483647, bottom = -2147483647;
  for (std::int32_t i = 0; i < Npt; ++i) {
    if (tab[i].x < left) left = tab[i].x;
    if (tab[i].x > right) right = tab[i].x;
    if (tab[i].y < top) top = tab[i].y;
    if (tab[i].y > bottom) bottom = tab[i].y;
  }
  const char saved = DecimalSeparator;
  // The numbers in the file need a decimal point whatever the user's settings. The separator is
  // global, so it is saved here and must be put back before leaving.
  DecimalSeparator = '.';
  const auto f = Scribus_nombre;
  const std::int32_t art = Scribus_style_de_trait(line_style);
  s->Ecrire(std::string("\t<PAGEOBJECT OwnPage=\"0\" PTYPE=\"") + (nw == 0 ? "7" : "6"));
  // Positions are divided by 20, and X alone is moved by 100: a left of 400 gives 120. The points
  // below are relative to the box, so they do not carry this shift.
  s->Ecrire("\" XPOS=\"" + f(left / 20.0 + 100) + "\" YPOS=\"" + f(top / 20.0) + "\" WIDTH=\"" +
            f((right - left) / 20.0) + "\" HEIGHT=\"" + f((bottom - top) / 20.0));
  s->Ecrire("\" FRTYPE=\"3\" PWIDTH=\"" + std::to_string(width / 20));
  s->Ecrire("\" PCOLOR=\"");
  // PCOLOR is the fill: an open line has none, and neither has a closed shape when the stream asks
  // for no filling.
  if (nw != 0 && !s->sans_remplissage)
    s->Exporter_le_nom_de_cette_couleur(c2);
  else
    s->Ecrire("None");
  s->Ecrire("\" PCOLOR2=\"");
  s->Exporter_le_nom_de_cette_couleur(line);
  // Scribus counts transparency the other way round: 255 here gives 0, and 51 gives 0.8.
  s->Ecrire("\" TransValue=\"" + f((255 - transparency) / 255.0));
  s->Ecrire("\" COLUMNS=\"1\" COLGAP=\"0\" SHADE=\"100\" SHADE2=\"100\" GRTYP=\"0\" ROT=\"0\" PLINEART=\"" +
            std::to_string(art));
  s->Ecrire("\" PLINEEND=\"0\" PLINEJOIN=\"0\" LOCALSCX=\"1\" LOCALSCY=\"1\" LOCALX=\"0\" LOCALY=\"0\" PICART=\"1\" ");
  // Must agree with the loop below, which writes four pairs for each point: 3 points give 12.
  s->Ecrire("FLIPPEDH=\"0\" FLIPPEDV=\"0\" SCALETYPE=\"1\" PRINTABLE=\"1\" NUMPO=\"" +
            std::to_string(4 * std::int64_t(Npt)));
  std::string coords = "\" POCOOR=\"";
  for (std::int32_t i = 0; i < Npt; ++i) {
    const std::string pair = f((tab[i].x - left) / 20.0) + " " + f((tab[i].y - top) / 20.0) + " ";
    // Scribus stores curves. The control points are put on the point itself, which keeps the sides
    // straight.
    for (int k = 0; k < 4; ++k) coords += pair;
  }
  s->Ecrire(coords);
  s->Ecrire("\" NUMGROUP=\"0\" GROUPS=\"\" startArrowIndex=\"0\" endArrowIndex=\"0\" OnMasterPage=\"\" ImageClip=\"\" "
            "ImageRes=\"1\" Pagenumber=\"0\" ");
  s->Ecrire("isInline=\"0\" fillRule=\"1\" doOverprint=\"0\" gXpos=\"0\" gYpos=\"0\" gWidth=\"0\" gHeight=\"0\" "
            "LAYER=\"0\" BOOKMARK=\"0\" NEXTITEM=\"-1\" BACKITEM=\"-1\">\r\n\t</PAGEOBJECT>\r\n");
  DecimalSeparator = saved;
}

// ---- VRML

void o_tabpt::Reality_virtuel(TStream* f, std::int32_t thickness, std::uint32_t colour) {
  // Only the stream is tested: pour_chaque_segment itself does nothing for a missing table or
  // fewer than two points. It stays inside each ring, so no bar joins two rings.
  if (!f) return;
  pour_chaque_segment(*this, true,
                      [&](const T2DPOINT& a, const T2DPOINT& b) { Expoter_en_vrml(f, thickness, colour, a, b); });
}
