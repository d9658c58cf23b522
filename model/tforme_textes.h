#pragma once
// The three text shapes, as far as the object model needs them before the
// path and text shapes are built: their classes (the selection painters and
// the style clipboard test an element for exactly one of them) and the
// attribute fields that the style clipboard copies. The text shapes
// complete them (layout, painting, writers).

#include <cstdint>  // int32_t
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/tforme_color.h"         // tforme_color

// The text attributes of a stroke-font text.
struct r_af {
  std::int32_t x = 0, y = 0;         // origin, twips: left end and baseline
  std::int32_t taille = 0;           // character height, Didot points
  std::int32_t pourcent = 0;         // width, percent of the natural width
  std::int32_t italique = 0;         // slant, degrees
  std::int32_t interlettre = 0;      // extra spacing, percent of the height
  std::int32_t index = 0;            // caret position
  std::int32_t filet = 0;            // bar thickness, tenths of a millimetre
  bool sousligner = false;
  bool barrer = false;
  bool encadrer = false;
  bool descendant = false;           // vertical layout
  bool fond_du_cadre = false;
  bool Check_10eme_de_millimetre = false;
  bool Check_arrondi_des_rectarond = false;
  bool Check_ellipse = false;
  bool le_bizeau_des_textes = false;
  bool Transition_vertical_aleatoire = false;
  std::int32_t Couleur_du_cadre = 0;             // Windows RGB
  std::int32_t int_value_de_debordement = 0;
  std::int32_t int_value_de_transparence = 0;   // percent, 100 opaque
  std::string texte;
};

struct r_paf {
  r_af raf;
  std::string nom;  // the stroke font's name
};

// A one-line text in the program's single-stroke fonts.
class tforme_text : public tforme_color {
 public:
  // An empty text at (x, y) with the current drawing attributes.
  tforme_text(std::int32_t x, std::int32_t y);
  tforme_text(const tforme_text& other) = default;

  r_paf af;
  r_paf af_clone;
  bool invert_xy = false;
  bool bordure_du_texte = false;
  std::uint32_t couleur_de_bordure = 0;
  std::int32_t dimension = 0;

  node* Clone() override { return new tforme_text(*this); }
};

// A line of text in a system font.
class tforme_ligne : public tforme_color {
 public:
  // Create(x, y, n, text, face, size, bold, italic, underline, strike,
  // colour): n is not used; a text longer than 1000 characters keeps its
  // first 256; the colour is the first fill colour; the name is the first
  // 32 characters of the text.
  tforme_ligne(std::int32_t x, std::int32_t y, std::int32_t n, const std::string& text, const std::string& face,
               std::int32_t size_, bool bold_, bool italic_, bool underline, bool strike, std::uint32_t colour);
  tforme_ligne(const tforme_ligne& other) = default;

  std::int32_t cursor_posit = 0;
  T2DPOINT position{0, 0};   // top-left corner, twips; the centre of rotation
  std::string ligne;
  std::string fonte;         // face name
  std::int32_t size = 0;     // Didot points
  bool bold = false;
  bool italic = false;
  bool souslaligne = false;
  bool stylebarrer = false;
  std::int32_t rotation = 0;  // tenths of a degree, counter-clockwise
  bool une_couleur_par_lettre = false;
  T2DPOINT position_clone{0, 0};
  std::int32_t size_clone = 0;
  std::int32_t coef_horizontal = 1000;  // horizontal stretch, thousandths
  std::int32_t clone_coef_horizontal = 0;

  node* Clone() override { return new tforme_ligne(*this); }
};

// A small label in the built-in single-stroke font.
class tforme_little_texte : public tforme_color {
 public:
  // Create(x, y, unused, size, text).
  tforme_little_texte(std::int32_t x, std::int32_t y, std::int32_t unused, std::int32_t size_,
                      const std::string& text);

  std::int32_t size = 0;  // character height; the stroke font gets 10 x size
  std::string ligne;
  T2DPOINT position{0, 0};
  bool invert_xy = false;
  T2DPOINT position_clone{0, 0};
  std::int32_t size_clone = 0;

  // A new label with the same position, size and text; the style is not copied.
  node* Clone() override { return new tforme_little_texte(position.x, position.y, 0, size, ligne); }
};
