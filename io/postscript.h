#pragma once
// The PostScript writer: an Encapsulated PostScript file with the program's
// own procedure dictionary (M, L, NP, CP, F, S, SLW, SG, RGB, GS, GR, BOX,
// CIRCLE, RECT_W, RGB_12 and the DEGRA_ gradient procedures), and the
// Illustrator-flavoured ("Xara") operators. Coordinates given to the path
// operators are integer twips; the dictionary's initial transformation
// turns them into points.
//
// Declared here: the stream state and operators the shapes' writers use.

#include <cstdint>  // int32_t, uint8_t, uint32_t

#include "foundation/geometry_types.h"  // T2DPOINT
#include "io/luxart.h"
#include "platform/base/types.h"  // TPoint, LongBool

// The process-wide options of the PostScript export dialog.
struct Trec_PostScript {
  LongBool Chk_Sepa_quadri = 0;  // "Avec une séparation quadrichromique"
  LongBool Chk_Negatif = 0;
  LongBool Chk_Sens_Offset = 0;
  LongBool Chk_Nid_hirondelle = 0;
  LongBool Chk_nom_date = 0;
  LongBool Bool_illustrator = 0;
  std::int32_t pourcent = 100;  // scale of the Illustrator flavour, 1 to 500
  std::int32_t num_taille_commentaire = 12;
  LongBool Rad_Selection = 0;
  LongBool Rad_Tout_Doc = -1;
  LongBool Rad_Fichier = -1;
  LongBool Rad_Port = 0;
  LongBool Chk_Cyan = -1;
  LongBool Chk_Magenta = -1;
  LongBool Chk_Jaune = -1;
  LongBool Chk_Noir = -1;
  std::int32_t Num_A_Cyan = 105;
  std::int32_t Num_A_Magenta = 75;
  std::int32_t Num_A_Jaune = 90;
  std::int32_t Num_A_Noir = 45;
  std::int32_t Num_Lineature = 60;
};
extern Trec_PostScript rec_postscript;

// Where the plate sequence stands; it never goes backwards.
enum TEtape_postscript : std::uint8_t {
  Etape_entete = 0,   // head written
  Etape_couleur = 1,  // the colour page started
  Etape_cyan = 2,
  Etape_magenta = 3,
  Etape_jaune = 4,
  Etape_noir = 5,
};

class TPostScript : public Tluxart {
 public:
  // Creates the file; `factor_xara` := 1 / (pourcent div 2), a percentage
  // below 2 counting as 2 so the factor never divides by zero.
  explicit TPostScript(const std::string& file_name);

  std::uint8_t calque_visible = 1;  // 0 hidden, 1 visible (colours written), 2 outline
  LongBool Masque = 0;              // the path is a clipping mask: no NP, CP nor fill
  LongBool erreur_soulever = 0;
  TEtape_postscript Etape = Etape_entete;
  LongBool is_dpf = 0;                                // an intermediate file of the PDF export
  std::int64_t item = 0, maximum = 0;                 // bitmap rows written, total
  std::int64_t elements_count = 0;                    // elements written by the threaded export
  double factor_xara = 0.02;        // Illustrator flavour scale
  TPoint current_point{0, 0};       // twips
  T2DPOINT page_point{0, 0};        // page width and height, twips

  // x, blank, y, " M "; the point becomes the current point.
  void moveto(const T2DPOINT& p);
  void moveto(const TPoint& p);
  // dx, blank, dy from the current point, " L "; nothing when both are 0.
  void lineto(const T2DPOINT& p);
  void lineto(const TPoint& p);
  void newpath() { Ecrire("NP "); }
  void closepath() { Ecrire(" CP "); }
  void gsave() { Ecrire("GS "); }
  void grestore() { Ecrire("GR "); }
  // " 0 SG " for black, " g SG " for a grey, "r g b RGB " and CR LF else;
  // components c / 255 in shortest form.
  void Write_setrgbcolor(std::uint32_t colour);
  // "GS ", the colour, " F ", "GR " while the layer's colours are written.
  void fill_color(std::uint32_t colour);
  // Width " SLW " and the colour while colours are written; then "S ".
  void Stroke(std::int32_t width, std::uint32_t colour);
  // One stroked line: gsave, newpath, moveto a, lineto b, Stroke, closepath
  // (after the stroke, as the design wrote it), grestore.
  void trace_this_line(const T2DPOINT& a, const T2DPOINT& b, std::int32_t width, std::uint32_t colour);
  // X = x * factor_xara, Y = (page height - y) * factor_xara, each with 3
  // decimals; " m" / " l" and CR LF.
  std::string Xara_point_to_string(const T2DPOINT& p) const;
  void Xara_Move_to_xara(const T2DPOINT& p);
  void Xara_ligne_to_xara(const T2DPOINT& p);
};
