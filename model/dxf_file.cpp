/*
 * Writes a drawing as DXF pairs, a group code line and then a value line. The caller starts with
 * write_header, which empties the layer list, and walks the drawing with `passage` at tdp_layer so
 * that layers are collected. Export_layer then writes the tables from that list and opens
 * ENTITIES, a second walk at tdp_entitie writes the entities, and write_end_of_file closes the
 * file. Nothing here changes `passage`. A colour and line type first met in the second walk would
 * be missing from the LAYER table.
 */
#include "model/dxf_file.h"

#include <numbers>  // pi

#include "foundation/unity.h"     // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt
#include "foundation/wutil.h"  // wutil::GetTickCount

T_record_dxf rec_dxf;

namespace {
const char* const kSectionDxf = "Attributs";
const char* const kCleEntiers = "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf";
}  // namespace

void Lire_les_options_dxf() {
  // A stored 1 means on; another number, such as 2, reads as off.
  rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier =
      RegGetPrivateProfileInt(kSectionDxf, kCleEntiers, 1) == 1 ? -1 : 0;  // on unless stored off
}

void Ecrire_les_options_dxf() {
  // Written as 1 rather than the -1 held in memory, since the reader compares with 1.
  RegWritePrivateProfileInt(kSectionDxf, kCleEntiers,
                            rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier ? 1 : 0);
}

namespace {
// Null for a type above 4 makes Export_layer leave out the layer's group 6.
const char* nom_type_ligne(std::uint16_t t) {
  switch (t) {
    case 0: return "CONTINUOUS";
    case 1: return "DASHED";
    case 2: return "DOT";
    case 3: return "DASHDOT";
    case 4: return "DIVIDEX2";
    default: return nullptr;
  }
}

// The patterns of the line types a layer may name, in millimetres (dash
// lengths positive, gaps negative, 0 a dot): readers need the LTYPE entry
// of every line type a layer refers to.
struct Motif {
  const char* nom;
  const char* description;
  // How many of the six elements are in use; the rest are not written.
  std::size_t n;
  double elements[6];
};
// The names must match those of nom_type_ligne, because the LAYER entries refer to these patterns
// by name.
const Motif kMotifs[] = {
    {"CONTINUOUS", "Solid line", 0, {}},
    {"DASHED", "Dashed __ __ __ __", 2, {12.7, -6.35}},
    {"DOT", "Dot . . . . . . .", 2, {0, -6.35}},
    {"DASHDOT", "Dash dot __ . __ . __", 4, {12.7, -6.35, 0, -6.35}},
    {"DIVIDEX2", "Divide (2x) ____..____..____", 6, {25.4, -12.7, 0, -12.7, 0, -12.7}},
};

// Swaps red and blue and drops the top byte: Windows red 0x0000FF becomes 0xFF0000.
std::uint32_t en_rrggbb(std::uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
}  // namespace

std::int32_t dxf_numero_couleur(std::uint32_t colour) {
  // The cases are in Windows order, so 0x0000FF is red and gives 1.
  switch (colour & 0xFFFFFF) {
    case 0x000000: return 7;
    case 0x0000FF: return 1;
    case 0x00FFFF: return 2;
    case 0x00FF00: return 3;
    case 0xFFFF00: return 4;
    case 0xFF0000: return 5;
    case 0x6075F9: return 6;
    case 0xFFFFFF: return 0;
    case 0x808080: return 8;
    case 0xC0C0C0: return 9;
    default: return -1;
  }
}

void TDXF_File::paire(const char* code, const std::string& value) {
  Write_line_car(code, true);
  Write_line_car(value, true);
}

// 1440 twips make an inch of 25.4 mm, so 567 twips give about 10 mm.
std::string TDXF_File::mm_x(std::int32_t x) const { return texte_reel(x / 1440.0 * 25.4); }
// The height becomes a double before the subtraction, which therefore cannot overflow 32 bits. A
// height of 2880 and a y of 1440 give 25.4.
std::string TDXF_File::mm_y(std::int32_t y) const { return texte_reel((double(hauteur_page) - y) / 1440.0 * 25.4); }

void TDXF_File::write_header(std::int32_t page_height) {
  col_calque_color.clear();
  hauteur_page = page_height;
  nom_calque = "Calque";
  paire("  0", "SECTION");
  paire("  2", "HEADER");
  paire("  9", "$ACADVER");
  paire("  1", "AC1032");
  paire("  0", "ENDSEC");
}

void TDXF_File::write_color_and_layer_name(std::uint32_t colour, std::uint16_t line_type) {
  const std::uint32_t key = en_rrggbb(colour);
  const T_DXF_COLOR_CALQUE* found = nullptr;
  // The base name takes no part in the search: a pair keeps the name it got when first met, even
  // if Set_calque has changed the base since.
  for (const auto& c : col_calque_color)
    if (c.de_cette_couleur == key && c.line_type == line_type) found = &c;  // the last match wins
  if (!found) {
    // The number is the position in the whole list: with two layers stored, base "Calque" gives
    // "Calque-3".
    col_calque_color.push_back({nom_calque + "-" + std::to_string(col_calque_color.size() + 1), key, line_type});
    // Points into the vector, so it holds only until the next push_back.
    found = &col_calque_color.back();
  }
  if (passage != tdp_entitie) return;
  paire("  8", found->nom_calque);
  paire("  6", "ByLayer");
  const std::int32_t n = dxf_numero_couleur(colour);
  if (n >= 0) paire(" 62", std::to_string(n));
  // The key is written in decimal, red as 16711680.
  if (rec_dxf.bool_exporter_code_couleur) paire("420", std::to_string(key));
}

void TDXF_File::write_ligne_dxf(const TPoint& a, const TPoint& b, std::uint32_t colour, std::uint16_t line_type) {
  // A group 0 opens an entity, so it must come before the layer groups.
  if (passage == tdp_entitie) paire("  0", "LINE");
  write_color_and_layer_name(colour, line_type);
  if (passage != tdp_entitie) return;
  moveto(a, 0);
  moveto(b, 1);
}

void TDXF_File::write_ligne_dxf(const T2DPOINT& a, const T2DPOINT& b, std::uint32_t colour,
                                std::uint16_t line_type) {
  if (passage == tdp_entitie) paire("  0", "LINE");
  write_color_and_layer_name(colour, line_type);
  if (passage != tdp_entitie) return;
  moveto(a, 0);
  moveto(b, 1);
}

void TDXF_File::Text_cotation(const std::string& text, const TPoint& p, std::int32_t angle) {
  paire("  0", "MTEXT");
  // The subclass markers of an MTEXT: readers take the groups that follow
  // "AcDbMText" as the text's own (under any other marker they are lost).
  paire("100", "AcDbEntity");
  paire("100", "AcDbMText");
  moveto(p, 0);
  paire("1", text);
  // An angle of 900, a quarter turn, is written as about 1.5708.
  paire("50", texte_reel(angle * std::numbers::pi / 1800.0));
  paire("72", "4");
  paire("73", "0");
}

void TDXF_File::Start_Polyline(std::uint32_t colour, std::uint16_t line_type) {
  if (passage == tdp_entitie) {
    paire("  0", "POLYLINE");
    // Announces that vertices follow, so the caller must finish with End_Polyline, which writes
    // the closing SEQEND.
    paire(" 66", "1");
  }
  write_color_and_layer_name(colour, line_type);
}

void TDXF_File::Vertex(const T2DPOINT& p) {
  if (passage != tdp_entitie) return;
  paire("  0", "VERTEX");
  paire("  8", nom_calque);
  moveto(p, 0);
}

void TDXF_File::End_Polyline() {
  if (passage == tdp_entitie) paire("  0", "SEQEND");
}

void TDXF_File::Start_Hatch(std::uint32_t colour, std::uint16_t line_type, std::int32_t edges, bool solid,
                            std::int32_t angle) {
  // The subclass markers are what readers of recent DXF versions need to
  // tell the hatch's own groups from the entity's.
  if (passage == tdp_entitie) {
    paire("  0", "HATCH");
    paire("100", "AcDbEntity");
  }
  // Called in both passes so that the hatch's layer is collected; its groups belong between the
  // two subclass markers.
  write_color_and_layer_name(colour, line_type);
  if (passage != tdp_entitie) return;
  paire("100", "AcDbHatch");
  if (solid) {
    paire("  2", "SOLID");
    paire(" 70", "1");
  } else {
    paire("  2", "ansi31");
    paire(" 70", "0");
    paire(" 52", std::to_string(angle));
  }
  paire(" 71", "0");
  paire(" 91", "1");
  paire(" 92", "1");
  // Announces the number of boundary edges; the edges themselves are not written here.
  paire(" 93", std::to_string(edges));
}

void TDXF_File::moveto(const TPoint& p, std::int32_t n) {
  paire((" " + std::to_string(10 + n)).c_str(), mm_x(p.x));
  paire((" " + std::to_string(20 + n)).c_str(), mm_y(p.y));
}

void TDXF_File::moveto(const T2DPOINT& p, std::int32_t n) {
  // This switch acts on the T2DPOINT overload alone; TPoint coordinates stay in millimetres.
  if (rec_dxf.Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier) {
    paire((" " + std::to_string(10 + n)).c_str(), std::to_string(p.x));
    // Subtracted in 64 bits to avoid overflow: a height of 16838 and a y of 838 give 16000.
    paire((" " + std::to_string(20 + n)).c_str(), std::to_string(std::int64_t(hauteur_page) - p.y));
  } else {
    paire((" " + std::to_string(10 + n)).c_str(), mm_x(p.x));
    paire((" " + std::to_string(20 + n)).c_str(), mm_y(p.y));
  }
  paire((" " + std::to_string(30 + n)).c_str(), "0");
}

void TDXF_File::Export_layer() {
  paire("  0", "SECTION");
  paire("  2", "TABLES");
  paire("  0", "TABLE");
  paire("  2", "LTYPE");
  paire(" 70", std::to_string(std::size(kMotifs)));
  for (const Motif& m : kMotifs) {
    double total = 0;
    // The pattern length counts gaps as positive: DASHDOT gives 12.7 + 6.35 + 0 + 6.35 = 25.4.
    for (std::size_t i = 0; i < m.n; ++i) total += m.elements[i] < 0 ? -m.elements[i] : m.elements[i];
    paire("  0", "LTYPE");
    paire("  2", m.nom);
    paire(" 70", "0");
    paire("  3", m.description);
    paire(" 72", "65");
    paire(" 73", std::to_string(m.n));
    paire(" 40", texte_reel(total));
    for (std::size_t i = 0; i < m.n; ++i) {
      paire(" 49", texte_reel(m.elements[i]));
      paire(" 74", "0");
    }
  }
  paire("  0", "ENDTAB");
  paire("  0", "TABLE");
  paire("  2", "LAYER");
  for (const auto& c : col_calque_color) {
    paire("  0", "LAYER");
    paire("  2", c.nom_calque);
    if (const char* name = nom_type_ligne(c.line_type)) paire("  6", name);
    paire(" 70", "0");
    paire(" 62", "7");
    if (rec_dxf.bool_exporter_code_couleur) paire("420", std::to_string(c.de_cette_couleur));
  }
  paire("  0", "ENDTAB");
  paire("  0", "ENDSEC");
  // This section is left open for the entities; write_end_of_file writes its ENDSEC.
  paire("  0", "SECTION");
  paire("  2", "ENTITIES");
}

void TDXF_File::write_end_of_file(std::uint32_t depart) {
  // Signed 64-bit values let a negative difference show; an unsigned one would wrap to a huge
  // duration.
  std::int64_t ms = std::int64_t(wutil::GetTickCount()) - std::int64_t(depart);
  if (ms < 0) ms = 0;  // a start read after the end, or a clock that wrapped
  // Group 999 is a DXF comment.
  paire("999", Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(ms), true) + " Millisecondes");
  paire("  0", "ENDSEC");
  paire("  0", "EOF");
}
