#pragma once
// The PostScript writer, in two flavours sharing one stream:
//  - Encapsulated PostScript with the program's own procedure dictionary
//    "Derodez_Dict" (M, L, Q, NP, CP, F, S, SLW, SG, RGB, GS, GR, BOX,
//    CIRCLE, the DEGRA_ gradient procedures, TE_ texts, Recoding, HLS),
//    one colour page or one page per separation plate. Shapes write
//    integer twips; the dictionary's Derodez_Init turns them into points
//    and flips the y axis.
//  - Adobe Illustrator 8, whose paths ("m", "l") are written in scaled
//    points with y upward (`factor_xara`).
//
// EPS order: Create, write_entete_postcript, Encore until it answers
// false (the document writes each page's layers and "END_PAGE"), then
// write_fin_postcript. Illustrator order: Create,
// write_entete_postcript_xara, the layers, write_fermeture_postcript_xara.

#include <cstdint>  // int32_t, int64_t, uint8_t, uint32_t
#include <string>
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/luxart.h"
#include "platform/base/types.h"  // TPoint, TRect, HWND, LongBool

struct LOGFONTA;
struct T_DATE;
struct T_Heure;

// The process-wide options of the PostScript export dialog.
struct Trec_PostScript {
  LongBool Chk_Sepa_quadri = 0;  // "Avec une séparation quadrichromique": one page per plate
  LongBool Chk_Negatif = 0;
  LongBool Chk_Sens_Offset = 0;
  LongBool Chk_Nid_hirondelle = 0;  // registration marks beside the drawing
  LongBool Chk_nom_date = 0;
  LongBool Bool_illustrator = 0;
  std::int32_t pourcent = 100;  // scale of the Illustrator flavour, 1 to 500
  std::int32_t num_taille_commentaire = 12;
  LongBool Rad_Selection = 0;
  LongBool Rad_Tout_Doc = -1;
  LongBool Rad_Fichier = -1;
  LongBool Rad_Port = 0;
  LongBool Chk_Cyan = -1;  // plates written with Chk_Sepa_quadri
  LongBool Chk_Magenta = -1;
  LongBool Chk_Jaune = -1;
  LongBool Chk_Noir = -1;
  std::int32_t Num_A_Cyan = 105;  // screen angles, degrees
  std::int32_t Num_A_Magenta = 75;
  std::int32_t Num_A_Jaune = 90;
  std::int32_t Num_A_Noir = 45;
  std::int32_t Num_Lineature = 60;  // screen frequency of the plates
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
  // Creates the file. `objet` is not used. `factor_xara` := 1 / (pourcent
  // div 2), a percentage below 2 counting as 2 so the factor never divides
  // by zero. A file that cannot be created sets `erreur_soulever`.
  explicit TPostScript(const std::string& file_name, const std::string& objet = {}, bool impression = false,
                       HWND fenetre = nullptr, LongBool illustrator = 0);

  TEtape_postscript Etape = Etape_entete;
  std::uint8_t calque_visible = 1;  // 0 hidden, 1 visible (colours written), 2 outline
  LongBool Masque = 0;              // the path is a clipping mask: no NP, CP nor fill
  LongBool Impression = 0;          // meant for printing: "showpage" between plates
  HWND handle_fenetre = nullptr;
  LongBool Bool_illustrator = 0;    // curves written as Bézier curves for Illustrator
  LongBool is_dpf = 0;              // the document writes no "%%Layer" comments
  LongBool comporte_des_formes_digitales = 0;
  LongBool erreur_soulever = 0;     // once set, the document writes nothing more
  std::int64_t temps_de_depart_en_milisecondes = 0;  // tick count at creation
  std::int64_t item = 0, maximum = 0;                // bitmap data written, total
  std::int64_t elements_count = 0, element_maximum = 0;
  std::int32_t maximum_increment = 0, current_increment = 0;
  std::int32_t nombre_image_bitmap = 0;
  double factor_xara = 0.02;        // Illustrator flavour scale
  TPoint current_point{0, 0};       // twips
  std::string apc_date;             // "3 Décembre 2021", written in the head
  std::string apc_heure;            // "14:05:09"
  T2DPOINT page_point{0, 0};        // page width and height, twips
  std::uint32_t couleur_page = 0xFFFFFF;
  // The "PSCRIPT" section of the system profile: Windows font names and
  // the PostScript names given for them, same order (both empty when the
  // section is missing or the counts differ).
  std::vector<std::string> col_string_font_window;
  std::vector<std::string> col_string_font_postscript;
  std::vector<std::string> col_string_font_used;  // fonts re-encoded in this file

  // ---- frame ----
  // The head and the procedure dictionary; `cadre` and `drapeau` are not read.
  void write_entete_postcript(const TRect& cadre, const T2DPOINT& page, std::uint32_t couleur, bool drapeau);
  // Starts the next page (the colour page, or the next enabled plate);
  // false when none remains.
  bool Encore();
  void write_fin_postcript();
  // The Illustrator head. `cadre`: the frame of all layers, twips; its
  // "%%BoundingBox" is written in the paths' units (see Xara_point_to_string).
  void write_entete_postcript_xara(const T2DPOINT& page, const TRect& cadre);
  void write_fermeture_postcript_xara();

  // ---- paths, twips ----
  // x, blank, y, " M "; the point becomes the current point.
  void moveto(const T2DPOINT& p);
  void moveto(const TPoint& p);
  // dx, blank, dy from the current point, " L "; nothing when both are 0.
  void lineto(const T2DPOINT& p);
  void lineto(const TPoint& p);
  // dx, blank, dy, " L " as given; the current point does not move.
  void lineto(std::int32_t dx, std::int32_t dy);
  // x, blank, y, blank; "Q" and CR LF after every fourth index (index + 1
  // a multiple of 4).
  void splineto(const T2DPOINT& p, std::int32_t index, std::int32_t inutilise = 0);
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
  // Selects the font, re-encoding it the first time it is used in the file.
  void Write_Font_Postscript(const LOGFONTA& font);
  // The rectangle's outline, width 10, black.
  void Rozo_Rect_Cross(const TRect& r);
  void trace_this_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::uint32_t colour,
                       std::int32_t width);
  void trace_this_line(const TPoint& a, const TPoint& b, std::uint32_t colour, std::int32_t width);
  // A filled disc; the stroke width and colour are set first.
  void trace_this_circle(std::int32_t x, std::int32_t y, std::int32_t radius, std::uint32_t colour,
                         std::int32_t width);
  // A black ring with a cross through it, centred on (x, y) twips.
  void trace_un_nid_d_hirondelle(std::int32_t x, std::int32_t y);

  // ---- Illustrator flavour: X = x * factor_xara, Y = (page height - y) *
  // factor_xara, each fixed with precision 5 and 3 decimals ----
  std::string Xara_point_to_string(const T2DPOINT& p) const;
  std::string Xara_xy_to_string(std::int32_t x, std::int32_t y) const;
  void Xara_Move_to_xara(const T2DPOINT& p);   // "X Y m" CR LF
  void Xara_ligne_to_xara(const T2DPOINT& p);  // "X Y l" CR LF
  void Xara_color(std::uint32_t colour);        // "r g b Xx" CR LF: fill colour
  void Xara_color_filet(std::uint32_t colour);  // "r g b XX" CR LF: stroke colour

 private:
  void debut_de_page(const char* plaque);
  void rectangle_de_page();
};

// The two date lines of the EPS head for that day and time:
// "%%CreationDate: 3 Décembre 2021 - 14:05:09" and "%%Week Day Vendredi 3-12-2021"
// (without line breaks).
std::string postscript_ligne_de_date(const T_DATE& date, const T_Heure& heure);
std::string postscript_ligne_jour(const T_DATE& date);

// The 98 lines of the procedure dictionary, from "/M{moveto}BD ..." to
// "%%BeginSetup", each without its line break.
const std::vector<std::string>& postscript_dictionnaire();
