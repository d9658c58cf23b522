// Writers of one path node: native text line, XML element, native binary
// records, listing line and DXF cross.
//
// The native text format is ANSI: the keyword "bézier" goes out as the
// byte 0xE9 for its accent. The text writer also runs on the document's
// worker threads (large layers are written in parallel): it touches
// nothing but the stream it is given.

#include <string>

#include "foundation/marqueurs.h"      // demi_taille_point_controle
#include "foundation/utile_text.h"     // I_chaine
#include "model/dxf_file.h"               // TDXF_File::write_ligne_dxf
#include "model/noeuds_chemin.h"
#include "model/disque_window_base_globals.h"  // croix_diagonales
#include "model/view_mapping.h"             // Quel_est_cette_distance

void TestNode::export_ato(TStream* stream) {
  write_crlf_line_ansi(stream, Get_name() + ":" + std::to_string(x) + "," + std::to_string(y));
  if (relational_name[0]) write_crlf_line_ansi(stream, std::string("NamePlot=\"") + relational_name + "\"");
}

// The XML file is UTF-8 throughout ("bézier" too), unlike the native
// text form's Windows-1252 keyword.
void TestNode::Out_xml(TStream* stream) {
  write_crlf_line(stream, "<" + Get_name() + ">");
  write_crlf_line(stream, "\t" + std::to_string(x) + ";" + std::to_string(y));
  write_crlf_line(stream, "</" + Get_name() + ">");
}

void TestNode::Export_ato_binaire(node* target) {
  if (!target) return;
  target->Export_ato_binaire_integer(500, kind().code);
  target->Export_ato_binaire_integer(501, x);
  target->Export_ato_binaire_integer(502, y);
  target->Export_ato_binaire_pchar(504, relational_name);
}

std::string TestNode::Listage() {
  return std::string(kind().libelle) + ": " + Quel_est_cette_distance(x, false, 2) + ":" +
         Quel_est_cette_distance(y, true, 2);
}

void TestNode::ascii(TStream* text_file, std::uint16_t level) {
  write_crlf_line_ansi(text_file, std::string(3u * level, ' ') + Listage() + I_chaine(x, 4) + I_chaine(y, 4));
}

void TestNode::DXF_point_de_croix(TDXF_File* dxf, std::int32_t ox, std::int32_t oy, COLORREF colour,
                                  std::uint16_t layer) {
  if (!dxf) return;
  const std::int32_t S = demi_taille_point_controle;
  const T2DPOINT P{ox + x, oy + y};
  const T2DPOINT diagonales[4] = {{P.x + S, P.y + S}, {P.x - S, P.y - S}, {P.x + S, P.y - S}, {P.x - S, P.y + S}};
  const T2DPOINT droites[4] = {{P.x + S, P.y}, {P.x - S, P.y}, {P.x, P.y + S}, {P.x, P.y - S}};
  for (const T2DPOINT& q : ::croix_diagonales ? diagonales : droites) dxf->write_ligne_dxf(P, q, colour, layer);
}
