// DXF and HPGL writers of point arrays.

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/dxf_file.h"
#include "model/hpgl_options.h"
#include "model/relief_facettes_export.h"
#include "model/o_tabpt_export_p.h"
#include "platform/vcl/streams.h"

using namespace o_tabpt_export;

// Writes one "x,y" pair with no separator after it: the caller puts the comma between pairs and
// the semicolon after the last.
void o_tabpt::file_xy_out(TStream* f, std::int32_t x, std::int32_t y) {
  ecrire(f, std::to_string(x) + "," + std::to_string(y));
}

// Moves to the first point with the pen up, lowers it there and lists the other points. With a
// bottom of 100, the open array (0,0), (10,5) gives "PU0,100;PD0,100,10,95;PU;".
void o_tabpt::hpgl_out(TStream* text_file, const TRect* r) {
  if (!text_file || Npt < 2 || !tab) return;
  // The plotter's Y grows upward from the drawing's bottom.
  const std::int64_t bottom = r ? r->bottom : 0;
  // Without a rectangle bottom is 0, so Y is just negated.
  auto point = [&](const T2DPOINT& p) { file_xy_out(text_file, p.x, std::int32_t(bottom - p.y)); };
  auto fin = [&] {
    ecrire(text_file, ";PU;");
    if (!rec_hpgl.check_pour_inkscape) ecrire(text_file, "\r\n");
  };
  if (nw >= 2) {
    pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
      // For an empty ring tab[first] would be the next ring's first point.
      if (count <= 0) return;
      ecrire(text_file, "PU");
      point(tab[first]);
      ecrire(text_file, ";PD");
      point(tab[first]);
      ecrire(text_file, ",");
      for (std::int32_t i = 1; i < count; ++i) {
        if (i > 1) ecrire(text_file, ",");
        point(tab[first + i]);
      }
      fin();
    });
    // The rings are written in absolute coordinates; the relative option counts only for an array
    // of at most one ring.
    return;
  }
  ecrire(text_file, "PU");
  point(tab[0]);
  ecrire(text_file, ";PD");
  point(tab[0]);
  if (rec_hpgl.check_coordonner_relative) {
    ecrire(text_file, ";PR");
    for (std::int32_t i = 1; i < Npt; ++i) {
      if (i > 1) ecrire(text_file, ",");
      // The document's downward difference, not negated like absolute Y.
      file_xy_out(text_file, tab[i].x - tab[i - 1].x, tab[i].y - tab[i - 1].y);
    }
  } else {
    for (std::int32_t i = 1; i < Npt; ++i) {
      ecrire(text_file, ",");
      point(tab[i]);
    }
  }
  fin();
}

namespace {
// Each pair is a group code and its value on two lines, sent in one write. DXF_out places them
// between the last vertex and End_Polyline.
void codes_de_fermeture(TDXF_File* dxf) {
  static const char* const pairs[4][2] = {{"97", "0"}, {"75", "0"}, {"76", "1"}, {"98", "0"}};
  for (const auto& p : pairs) dxf->Write_line_car(std::string(p[0]) + "\r\n" + p[1], true);
}
}  // namespace

void o_tabpt::DXF_out(TDXF_File* dxf, std::uint32_t colour, std::uint32_t second_colour, std::uint16_t w,
                      std::int32_t n, const Trec_hachure* hatching) {
  (void)second_colour;
  (void)hatching;
  // Only the entities pass writes anything; a call made in another pass returns without output.
  if (!dxf || Npt <= 1 || !tab || dxf->passage != tdp_entitie) return;
  // A write that fails ends this array's output; the export goes on.
  try {
    if (nw >= 2) {
      pour_chaque_anneau(*this, [&](std::int32_t first, std::int32_t count) {
        dxf->Start_Polyline(colour, w);
        // The ring's first point is left out: its closing repeat stands
        // for it.
        for (std::int32_t i = 1; i < count; ++i) dxf->Vertex(tab[first + i]);
        codes_de_fermeture(dxf);
        dxf->End_Polyline();
      });
    } else if (nw == 1 || n != 0) {
      // Here the first point is kept, for a single ring too. An open array (nw of 0) comes this
      // far only when n is not 0, and gets no closing codes.
      dxf->Start_Polyline(colour, w);
      for (std::int32_t i = 0; i < Npt; ++i) dxf->Vertex(tab[i]);
      if (nw > 0) codes_de_fermeture(dxf);
      dxf->End_Polyline();
    }
  } catch (...) {
    // The try covers the whole array, so the rings after a failed one are not written either.
    Signaler_l_echec("Écriture d'un tracé en DXF");
  }
}

void o_tabpt::DXF_out_relief(TDXF_File* dxf, const Trec_Relief& relief, T_Col_point_couleur* colours) {
  (void)colours;
  if (!dxf || Npt <= 1 || !tab) return;
  // The segments are added reversed, unlike in the PostScript and Illustrator writers. The
  // collection belongs to this function and lives until the writer below returns.
  auto facets = facettes_du_relief(*this, relief, true);
  ::DXF_out_relief(*facets, dxf, relief.color, relief.lumiere, relief.minimum);
}
