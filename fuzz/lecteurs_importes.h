#pragma once
// The importers of outside files, each reading a byte buffer into a
// drawing: what the fuzz targets of fuzz/ run and what the damaged-file
// test reads again. Failures are the readers' own (a result carrying a
// message, or their typed exception); nothing else may escape.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/liste_variable.h"
#include "io/u_dxf_parser.h"
#include "io/u_gif.h"
#include "io/u_lecture.h"
#include "io/u_lecture_geo.h"
#include "io/u_lecture_postscript.h"
#include "io/u_lecture_svg.h"
#include "io/u_lecture_xml.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "platform/vcl/exceptions.h"

namespace lecteurs_importes {

enum class Lecteur { hpgl, dxf, postscript, svg, gpx, gml, osm, xml_tree, gif };

// Reads the bytes with that reader into the drawing's first layer; the
// message of a failure comes back ("" when none).
inline std::string lire(Lecteur l, const std::uint8_t* d, std::size_t n, tcol_plan& plan) {
  const std::string t(reinterpret_cast<const char*>(d), n);
  TCalque& c = *plan.calque(0);
  try {
    switch (l) {
      case Lecteur::hpgl: {
        std::int32_t k = 0;
        c.Lecture_d_un_fichier_hpgl(t, k);
        return "";
      }
      case Lecteur::dxf: {
        TLecture_dxf x;
        Analyser_un_dxf(t.data(), t.size(), x);
        Inserer_les_entites_dxf(x, plan, false);
        return "";
      }
      case Lecteur::postscript: return Lire_un_postscript(t, plan, c).message;
      case Lecteur::svg: {
        Tcollec_guide v, h;
        return Lire_un_svg(t, c, &v, &h).message;
      }
      case Lecteur::gpx: return Lire_un_gpx(t, "fuzz.gpx", c, [] { return false; }).message;
      case Lecteur::gml: return Lire_un_gml(t, c).message;
      case Lecteur::osm: {
        TD_Liste_variable b;
        return Lire_un_osm(t, c, &b).message;
      }
      case Lecteur::xml_tree: {
        TOptions_xml o;
        return Dessiner_l_arbre_xml(t, plan, o).message;
      }
      case Lecteur::gif: {
        TGif g;
        g.LoadFromBuffer(d, n);
        (void)g.Bitmap_file();
        return "";
      }
    }
  } catch (const ELecture_import& e) {
    return e.what();
  } catch (const EConvertError& e) {
    return e.what();
  } catch (const EGifException& e) {
    return e.what();
  }
  return "";
}

// The four PostScript dialects: the first byte picks the header put before
// the rest (none, cairo, the program's own, Xara).
inline std::string dialecte_postscript(const std::uint8_t* d, std::size_t n) {
  static const char* const kEntetes[5] = {
      "", "%!PS\n%%Creator: cairo\n%%EndPageSetup\n", "%!PS\n%%Creator: Zorid-Rozo\nDerodez_Init\n",
      "%AI5\n0 0 0 1 Xa\n", "%!PS\n%%Creator: GPL Ghostscript 10000 (ps2write)\n%%Page: 1 1\nstream\n"};
  if (n == 0) return "";
  return std::string(kEntetes[d[0] % 5]) + std::string(reinterpret_cast<const char*>(d + 1), n - 1);
}

}  // namespace lecteurs_importes
