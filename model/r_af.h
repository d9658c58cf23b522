#pragma once
// The attribute record of a stroke-font text: what the stroke-font layout
// reads (model/font_police.h) and what the stroke-font text shape keeps
// and writes (model/tforme_textes.h). One definition for both, so that a
// shape hands its record to the catalogue as it stands.

#include <cstdint>  // int32_t
#include <string>

struct r_af {
  std::int32_t x = 0;            // left end of the text, twips
  std::int32_t y = 0;            // base line (bottom of the text box), twips
  std::int32_t taille = 0;       // character height, Didot points
  std::int32_t pourcent = 100;   // width, percent of the natural width
  std::int32_t italique = 0;     // slant, degrees
  std::int32_t interlettre = 0;  // extra spacing, percent of the height
  // The text shape's caret (characters before it, 0..length); for the
  // layout, the first character (1-based) laid out anew: the arrays of the
  // characters before it are kept.
  std::int32_t index = 1;
  std::int32_t filet = 0;        // bar thickness and frame margin, tenths of a millimetre
  bool sousligner = false;       // underline bar
  bool barrer = false;           // strike bar
  bool encadrer = false;         // a frame polygon around every character
  bool descendant = false;       // vertical layout: each character one line lower
  bool fond_du_cadre = false;    // filled background frame (GDI+ only)
  bool Check_10eme_de_millimetre = false;    // int_value_de_debordement in tenths of a mm, else mm
  bool Check_arrondi_des_rectarond = false;  // background frame with rounded corners
  bool Check_ellipse = false;                // background frame as an ellipse
  bool le_bizeau_des_textes = false;         // background frame with bevelled corners
  bool Transition_vertical_aleatoire = false;  // random vertical jitter per character
  std::int32_t Couleur_du_cadre = 0;           // background frame colour, Windows RGB
  std::int32_t int_value_de_debordement = 0;   // frame overflow beyond the text
  std::int32_t int_value_de_transparence = 0;  // frame opacity, percent (100 opaque)
  // The text. The text shape keeps UTF-8 (every character of it has a
  // Windows-1252 byte: see docs/texts.md); the layout reads Windows-1252
  // bytes, one per character, and the shape converts before handing it on.
  std::string texte;
};

// A text request: the attributes and the stroke font's display name.
struct r_paf {
  r_af raf;
  std::string nom;
};
