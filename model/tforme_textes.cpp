// Construction of the text shapes and of the block's items.

#include "model/tforme_textes.h"

#include <algorithm>  // min

#include "model/font_police.h"     // font_catalogue
#include "model/tforme_textes_p.h"  // nombre_de_caracteres, debut
#include "model/tool_defaults.h"   // ppr.Rec_text

// Brings the text shapes and the text block's items to their starting state and copies some of
// them. The line, axes and label constructors that take a position finish with calcul, once the
// fields it lays out are set; the ones without arguments leave layout for later. Copies never
// share owned objects: a label is rebuilt from its arguments, and a block fills a list of its own.
tforme_text::tforme_text(std::int32_t x, std::int32_t y) : tforme_tab(x, y) {
  invert_xy = false;
  af.raf.x = x;
  af.raf.y = y;
  af.raf.texte.clear();
  af.raf.index = 0;
  af.nom = "TIMEH";
  af.raf.Transition_vertical_aleatoire = false;
  get_text_attributs(modif_attr_text);
}

// The cut applies only past 1000 characters: a text of 1000 stays whole, one of 1001 keeps 256.
tforme_ligne::tforme_ligne(std::int32_t x, std::int32_t y, std::int32_t /*n*/, const std::string& text,
                           const std::string& face, std::int32_t size_, bool bold_, bool italic_, bool underline,
                           bool strike, std::uint32_t colour)
    : TForme(x, y, x + 1, y + 1),
      position{x, y},
      ligne(textes::nombre_de_caracteres(text) > 1000 ? textes::debut(text, 256) : text),
      fonte(face),
      size(size_),
      bold(bold_),
      italic(italic_),
      souslaligne(underline),
      stylebarrer(strike) {
  // Done after the cut and before set_name, so the name and the layout both start from the stored
  // form.
  ligne = textes::stockable(ligne);
  rotation = 0;
  brush1.lbColor = colour;
  une_couleur_par_lettre = false;
  set_name(ligne);
  coef_horizontal = 1000;
  // Must follow the rotation and stretch assignments, since the box depends on them.
  calcul();
  cursor_posit = 0;
}

// A stretch of 1000 thousandths means unstretched.
tforme_ligne::tforme_ligne() : TForme(0, 0, 0, 0) { coef_horizontal = 1000; }

tforme_axe_repere::tforme_axe_repere(std::int32_t x_, std::int32_t y_) : TForme(x_, y_, x_ + 1, y_ + 1), x(x_), y(y_) {
  calcul();
}

tforme_little_texte::tforme_little_texte(std::int32_t x, std::int32_t y, std::int32_t /*unused*/,
                                         std::int32_t size_, const std::string& text)
    : TForme(x, y, x + 1, y + 1), size(size_), ligne(text), position{x, y} {
  invert_xy = false;
  calcul();
}

tforme_little_texte::tforme_little_texte() : TForme(0, 0, 0, 0) {}

tforme_little_texte::~tforme_little_texte() = default;

// Going through the constructor lays out new strokes, so the clone owns its own.
node* tforme_little_texte::Clone() { return new tforme_little_texte(position.x, position.y, 0, size, ligne); }

// substr counts bytes: a face of 120 bytes keeps 100, and a shorter or empty one is kept whole.
TUn_attrib::TUn_attrib(std::int32_t size, const std::string& face) : size_font(size), font_name(face.substr(0, 100)) {}

// The constructor takes only size and face, so colour and styles are copied one by one. The
// window's mark rectangles stay zero in the copy.
node* TUn_attrib::Clone() {
  auto* c = new TUn_attrib(size_font, font_name);
  c->de_cette_couleur = de_cette_couleur;
  c->typography_grasse = typography_grasse;
  c->typographie_italic = typographie_italic;
  c->typographie_sousligner = typographie_sousligner;
  c->typographie_strikeout = typographie_strikeout;
  return c;
}

// A null other compares unequal. The mark rectangles are ignored, so only typography counts.
bool TUn_attrib::Is_equal(const TUn_attrib* other) const {
  return other && other->font_name == font_name && other->size_font == size_font &&
         other->de_cette_couleur == de_cette_couleur && other->typography_grasse == typography_grasse &&
         other->typographie_italic == typographie_italic && other->typographie_sousligner == typographie_sousligner &&
         other->typographie_strikeout == typographie_strikeout;
}

Tun_carac::Tun_carac(std::uint8_t c) : Trectangle(0, 0, 0, 0), car(c) {}

node* Tun_carac::Clone() {
  auto* c = new Tun_carac(car);
  c->selected = selected;
  c->rect = rect;
  return c;
}

TForme_bloc_de_true_type::TForme_bloc_de_true_type(std::int32_t left, std::int32_t top, std::int32_t right,
                                                   std::int32_t bottom)
    : TForme(left, top, right, bottom), une_collection(std::make_unique<metalist>()) {
  posit_cursor = 0;
  brush1.lbColor = 0xFFFFFF;
  fond_transparent = false;
  alignement = TAli_left;
  debogue = false;
  justification = 0;
  set_name("Bloc de texte");
}

// Written out because a unique_ptr cannot be copied. A new field must be added to this list, or
// copies will get its default value.
TForme_bloc_de_true_type::TForme_bloc_de_true_type(const TForme_bloc_de_true_type& other)
    : TForme(other),
      une_collection(std::make_unique<metalist>()),
      posit_cursor(other.posit_cursor),
      bottom_posit(other.bottom_posit),
      fond_transparent(other.fond_transparent),
      alignement(other.alignement),
      debogue(other.debogue),
      justification(other.justification) {
  // Clones the items in order into the new list, so editing one block leaves the other unchanged.
  other.une_collection->Foreach_Clone(une_collection.get());
}
