#pragma once
// The DXF writer: an ASCII DXF file whose layers are one per pair (colour,
// line type) met while the drawing is written. The document is walked
// twice: a layer pass that only collects layers, then the entity pass.
// Twips become millimetres with y measured upward from the page height.

#include <cstdint>  // int32_t, uint16_t, uint32_t
#include <string>
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/luxart.h"
#include "platform/base/types.h"  // TPoint, LongBool

enum Type_de_passage : std::int32_t { tdp_layer = 0, tdp_entitie = 1 };

// One collected DXF layer.
struct T_DXF_COLOR_CALQUE {
  std::string nom_calque;              // base name, "-", 1-based position
  std::uint32_t de_cette_couleur = 0;  // 0x00RRGGBB
  std::uint16_t line_type = 0;         // 0..4
};

// The DXF export options: the transfer record of the DXF dialog.
struct T_record_dxf {
  LongBool bool_exporter_autocad = -1;      // no effect on the writer
  LongBool bool_exporter_code_couleur = 0;  // also the true colour, group 420
  // T2DPOINT coordinates as integer twips, y flipped about the page only.
  LongBool Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier = 0;
};
extern T_record_dxf rec_dxf;
// The integer-units switch is kept in the settings ("Attributs",
// "Conserver_les_uniter_des_vecteurs_exporter_en_nombre_entier_en_dxf", 1
// for on): read at start-up, stored back when the program ends.
void Lire_les_options_dxf();
void Ecrire_les_options_dxf();

class TDXF_File : public Tluxart {
 public:
  // Texts are written as UTF-8, as readers of an AC1032 file expect them.
  explicit TDXF_File(const std::string& file_name) : Tluxart(file_name) { texte_utf8 = true; }

  Type_de_passage passage = tdp_layer;
  std::int32_t hauteur_page = 0;  // twips
  std::string nom_calque = "Calque";
  std::vector<T_DXF_COLOR_CALQUE> col_calque_color;

  // HEADER section with $ACADVER; sets the page height.
  void write_header(std::int32_t page_height);
  void Set_calque(const std::string& name) { nom_calque = name; }
  // Finds or creates the layer of (colour, line type); in the entity pass
  // writes its groups 8, 6, 62 (known colours) and 420 (option).
  void write_color_and_layer_name(std::uint32_t colour, std::uint16_t line_type);
  // A LINE entity: the layer groups in both passes, the two ends (10/20,
  // 11/21; also 30/31 "0" for T2DPOINT) in the entity pass.
  void write_ligne_dxf(const TPoint& a, const TPoint& b, std::uint32_t colour, std::uint16_t line_type);
  void write_ligne_dxf(const T2DPOINT& a, const T2DPOINT& b, std::uint32_t colour, std::uint16_t line_type);
  void Start_Polyline(std::uint32_t colour, std::uint16_t line_type);
  void Vertex(const T2DPOINT& p);
  void End_Polyline();
  void Start_Hatch(std::uint32_t colour, std::uint16_t line_type, std::int32_t edges, bool solid,
                   std::int32_t angle);
  // Groups 10+n / 20+n in millimetres.
  void moveto(const TPoint& p, std::int32_t n);
  // Groups 10+n / 20+n / 30+n ("0").
  void moveto(const T2DPOINT& p, std::int32_t n);
  // An MTEXT entity at the point with the angle (tenths of a degree,
  // written in radians); no layer nor colour group. Written in whichever
  // pass it is called.
  void Text_cotation(const std::string& text, const TPoint& p, std::int32_t angle);
  // The tables (line types, then the collected layers), then opens the
  // ENTITIES section.
  void Export_layer();
  // Closes ENTITIES and the file ("EOF"), with a comment holding the
  // milliseconds since `depart` (a wutil::GetTickCount value).
  void write_end_of_file(std::uint32_t depart);

 private:
  void paire(const char* code, const std::string& value);
  std::string mm_x(std::int32_t x) const;
  std::string mm_y(std::int32_t y) const;
};

// The DXF colour number of a Windows RGB colour; -1 when it has none.
std::int32_t dxf_numero_couleur(std::uint32_t colour);
