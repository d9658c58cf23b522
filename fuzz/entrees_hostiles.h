#pragma once
// Hostile inputs of every kind the importers meet, each made small: a
// compressed SVG that inflates past the budget of a reading and one within
// it, "use" elements doubling or chained, an OSM file of many distinct tag
// keys, DXF bulges, turned ellipses, a long spline and plain lines, a
// large GML, a PostScript page whose Flate stream
// inflates to 64 Mio, HPGL arcs in tiny chords, a long GPX track and deeply
// nested XML; and growth files, many of one small thing (empty SVG groups,
// one long comment, rectangles, HPGL arcs and circles, OSM nodes on one
// line, GPX waypoints, MTEXT paragraphs, cairo paths). The importers' table
// test reads each and checks what comes back; the benchmark of hostile
// inputs times each and measures its memory.
// Header-only (zlib for the compressed ones).

#include <zlib.h>

#include <algorithm>  // clamp
#include <cstddef>
#include <cstdint>
#include <string>

namespace entrees_hostiles {

// `bloc` repeated `fois` times between `debut` and `fin`, deflated as a
// gzip member piece by piece (the whole text is never held).
inline std::string gzip_de(const std::string& debut, const std::string& bloc, std::int64_t fois,
                           const std::string& fin) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string sortie;
  char tampon[1 << 16];
  auto pousser = [&](const std::string& t, int mode) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(t.data()));
    z.avail_in = uInt(t.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      deflate(&z, mode);
      sortie.append(tampon, sizeof tampon - z.avail_out);
    } while (z.avail_out == 0);
  };
  pousser(debut, Z_NO_FLUSH);
  for (std::int64_t i = 0; i < fois; ++i) pousser(bloc, Z_NO_FLUSH);
  pousser(fin, Z_FINISH);
  deflateEnd(&z);
  return sortie;
}

// `motif` repeated up to 1 Mio.
inline std::string mio_de(const std::string& motif) {
  std::string b;
  while (b.size() < (std::size_t(1) << 20)) b += motif;
  return b;
}

// A 1 Mio block of empty groups repeated: 130 Mio of SVG from a compressed
// file of some hundred kilobytes.
inline std::string svgz_de_130_mio() {
  return gzip_de("<svg xmlns='http://www.w3.org/2000/svg'>", mio_de("<g/>"), 130, "</svg>");
}

// Within the budget: 8 Mio of comments around a path, parsed as inflated.
inline std::string svgz_de_8_mio() {
  return gzip_de("<svg xmlns='http://www.w3.org/2000/svg'>", mio_de("<!--commentaire-->"), 8,
                 "<path d='M0,0 L5,5'/></svg>");
}

// A path of 50 nodes placed, through groups each using the one before
// twice, 2^40 times.
inline std::string use_doublant_40_fois() {
  std::string s = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'><defs>"
                  "<path id='u0' d='M0,0";
  for (int i = 1; i < 50; ++i) s += " L" + std::to_string(i) + "," + std::to_string(i % 7);
  s += "'/>";
  for (int i = 1; i <= 40; ++i)
    s += "<g id='u" + std::to_string(i) + "'><use xlink:href='#u" + std::to_string(i - 1) +
         "'/><use xlink:href='#u" + std::to_string(i - 1) + "' x='3'/></g>";
  s += "</defs><use xlink:href='#u40'/></svg>";
  return s;
}

// A chain of 900 uses, each of the one before.
inline std::string use_en_chaine_900() {
  std::string s = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
                  "<rect id='r0' width='10' height='10'/>";
  for (int i = 1; i <= 900; ++i)
    s += "<use id='r" + std::to_string(i) + "' xlink:href='#r" + std::to_string(i - 1) + "' x='1'/>";
  s += "</svg>";
  return s;
}

// `n` nodes, each with a tag of its own key.
inline std::string osm_de_cles(int n) {
  std::string s = "<osm>\n";
  for (int i = 0; i < n; ++i)
    s += "<node id='" + std::to_string(i) + "' lat='1." + std::to_string(i) + "' lon='2'><tag k='cle" +
         std::to_string(i) + "' v='x'/></node>\n";
  s += "</osm>\n";
  return s;
}

// `n` half turns of one polyline (bulge 1: 36 chords each at 5 degrees).
inline std::string dxf_de_renflements(int n) {
  std::string s = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(n) + "\n70\n0\n";
  for (int i = 0; i < n; ++i) s += "10\n" + std::to_string(i) + "\n20\n0\n42\n1\n";
  s += "0\nENDSEC\n0\nEOF\n";
  return s;
}

// `n` plain LINE entities side by side (500,000: 23 Mio of DXF), as a plan
// of many lines writes them.
inline std::string dxf_de_lignes(int n) {
  std::string s = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < n; ++i) {
    const std::string x = std::to_string(i % 1000), y = std::to_string(i / 1000);
    s += "0\nLINE\n8\n0\n10\n" + x + "\n20\n" + y + "\n11\n" + x + ".5\n21\n" + y + ".5\n";
  }
  s += "0\nENDSEC\n0\nEOF\n";
  return s;
}

// `n` whole ellipses with a turned axis (each drawn through 73 points).
inline std::string dxf_d_ellipses_tournees(int n) {
  std::string s = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < n; ++i)
    s += "0\nELLIPSE\n8\n0\n10\n" + std::to_string(i % 300) + "\n20\n" + std::to_string(i / 300) +
         "\n11\n0.3\n21\n0.2\n40\n0.5\n";
  s += "0\nENDSEC\n0\nEOF\n";
  return s;
}

// One cubic spline through `n` control points on uniform knots (drawn along
// its curve, eight chords a span).
inline std::string dxf_de_spline(int n) {
  std::string s = "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n71\n3\n72\n" + std::to_string(n + 4) + "\n73\n" +
                  std::to_string(n) + "\n";
  for (int i = 0; i < n + 4; ++i) s += "40\n" + std::to_string(std::clamp(i - 3, 0, n - 3)) + "\n";
  for (int i = 0; i < n; ++i) s += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i % 5) + "\n30\n0\n";
  s += "0\nENDSEC\n0\nEOF\n";
  return s;
}

// `n` strokes of 4 points (10,000: 1.5 Mio of GML).
inline std::string gml_de_traits(int n) {
  std::string s = "<gml><tag><drawing>";
  for (int i = 0; i < n; ++i) {
    s += "<stroke>";
    for (int k = 0; k < 4; ++k)
      s += "<pt><x>" + std::to_string(100 * k + i % 50) + "</x><y>" + std::to_string(7 * k) + "</y><t>0</t></pt>";
    s += "</stroke>";
  }
  s += "</drawing></tag></gml>";
  return s;
}

// HPGL arcs and circles of any size drawn in chords of a millionth of a
// degree.
inline std::string hpgl_de_cordes_minuscules() {
  return "IN;SP1;PA0,0;PD;AA100,100,3600000000,0.00001;CI1e9,0.000001;AA0,0,-3.6e9,1e-9;PU;"
         "PA0,0;PD;PA500,500;PU;";
}

// `n` track points (100,000: 3.6 Mio of GPX).
inline std::string gpx_de_points(int n) {
  std::string s = "<gpx><trk><trkseg>";
  for (int i = 0; i < n; ++i)
    s += "<trkpt lat='45." + std::to_string(i) + "' lon='6." + std::to_string(i % 977) + "'/>";
  s += "</trkseg></trk></gpx>";
  return s;
}

// `n` nested tags.
inline std::string xml_imbrique(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "<a>";
  for (int i = 0; i < n; ++i) s += "</a>";
  return s;
}

// ---- growth files: `n` of one small thing, each read through its reader
// at 1, 10 and 100 times its first size by the benchmark; the first size
// is kept as a fuzzing seed.

// `n` empty groups, compressed: 1,000,000 are 7 Mio of SVG in 32 Kio.
inline std::string svgz_de_groupes_vides(std::int64_t n) {
  return gzip_de("<svg xmlns='http://www.w3.org/2000/svg'>", "<g></g>", n, "<rect width='9' height='9'/></svg>");
}

// One comment of `mio` Mio, compressed (100 Mio in some 100 Kio), before a
// rectangle.
inline std::string svgz_d_un_long_commentaire(std::int64_t mio) {
  return gzip_de("<svg xmlns='http://www.w3.org/2000/svg'><!--", mio_de("comment "), mio,
                 "--><rect width='9' height='9'/></svg>");
}

// `n` rectangles side by side.
inline std::string svg_de_rectangles(std::int64_t n) {
  std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='1000'>";
  for (std::int64_t i = 0; i < n; ++i)
    s += "<rect x='" + std::to_string(i % 1000) + "' y='" + std::to_string(i / 1000 % 1000) +
         "' width='5' height='5' fill='#" + std::to_string(100000 + i % 800000) + "'/>";
  return s + "</svg>";
}

// `n` whole turns of arc in chords of half a degree (720 nodes each):
// 15 Kio of them ask for 7.2 million nodes.
inline std::string hpgl_d_arcs(std::int64_t n) {
  std::string s = "IN;SP1;PA100,0;PD;";
  for (std::int64_t i = 0; i < n; ++i) s += "AA0,0,3600,0.5;";
  return s + "PU;";
}

// `n` circles of 720 chords.
inline std::string hpgl_de_cercles(std::int64_t n) {
  std::string s = "IN;SP1;PA0,0;";
  for (std::int64_t i = 0; i < n; ++i) s += "CI500,0.5;";
  return s + "PU;";
}

// `n` nodes on one line (1,000,000: 47 Mio).
inline std::string osm_de_noeuds_sur_une_ligne(std::int64_t n) {
  std::string s = "<?xml version='1.0'?><osm version='0.6'>";
  for (std::int64_t i = 0; i < n; ++i)
    s += "<node id='" + std::to_string(i) + "' lat='45." + std::to_string(i % 99991) + "' lon='6." +
         std::to_string(i % 977) + "'/>";
  return s + "</osm>\n";
}

// `n` waypoints, each a point of its own when read as points.
inline std::string gpx_de_balises(std::int64_t n) {
  std::string s = "<gpx version='1.1'>";
  for (std::int64_t i = 0; i < n; ++i)
    s += "<wpt lat='45." + std::to_string(i % 99991) + "' lon='6." + std::to_string(i % 977) + "'/>";
  return s + "</gpx>";
}

// One MTEXT of `n` paragraphs ("\P"), in chunks of 250 characters.
inline std::string dxf_mtext_de_paragraphes(std::int64_t n) {
  std::string t;
  for (std::int64_t i = 0; i < n; ++i) t += "a\\P";
  std::string s = "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n";
  std::size_t k = 0;
  for (; k + 250 < t.size(); k += 250) s += "3\n" + t.substr(k, 250) + "\n";
  return s + "1\n" + t.substr(k) + "\n0\nENDSEC\n0\nEOF\n";
}

// A cairo EPS of `n` filled paths (500,000: 17 Mio).
inline std::string eps_cairo_de_chemins(std::int64_t n) {
  std::string s =
      "%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: cairo 1.16.0 (https://cairographics.org)\n%%BoundingBox: 0 0 600 600\n"
      "%%EndComments\n%%BeginProlog\n%%EndProlog\n%%Page: 1 1\n%%BeginPageSetup\n%%EndPageSetup\n"
      "q 0 0 600 600 rectclip\n1 0 0 -1 0 600 cm\n";
  for (std::int64_t i = 0; i < n; ++i) {
    const std::string x = std::to_string(i % 600), y = std::to_string(i / 600 % 600);
    s += "0.5 0.2 0.1 rg\n" + x + " " + y + " m " + x + " 4 l 4 " + y + " l h\nf\n";
  }
  return s + "Q\nshowpage\n%%Trailer\n%%EOF\n";
}

// The Ghostscript page whose Flate stream inflates to 64 Mio of comments,
// kept among the fuzzing's inputs (relative to tests/data/).
constexpr const char* kPageFlatePostscript = "fuzz/postscript/hostile_ghostscript_flate_bomb.ps";

}  // namespace entrees_hostiles
