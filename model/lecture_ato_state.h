#pragma once
// The native text reader's switches that the painters and writers read,
// the border colour of the last drawing read, and the writers' switch of
// the undo steps.

#include <string>

#include "platform/base/types.h"  // COLORREF

// Set from the header key "*Black-White" (true when its value is 0).
extern bool black_as_white;
// True while Lire_ato_dans_une_collection loads a drawing into a
// collection; stroke-width setters then only store their value.
extern bool lecture_ato_en_cours;
// True while a drawing is being read; the GDI+ renderer does no
// progressive drawing then.
extern bool lecture_d_un_dessin;
// "*Border-color" of the last drawing read; white at start.
extern COLORREF couleur_de_bordure_lue;
// The drawing holds a reference dimension: dimensions then follow its
// ratio. A file's reading clears it and sets it on a path read as the
// reference; the drawing window sets it from the drawing it shows.
extern bool cotation_de_reference_trouvee;
// Set while an undo step is written (tcol_plan::Ecrire_un_pas_d_annulation):
// a writer that gives up something for a file's sake (an image encoded as
// JPEG, or named by its file on disk instead of held) writes the element
// whole instead.
extern bool ecriture_sans_perte;
// With ecriture_sans_perte: whether each element is followed by its whole
// style (kStyle_sans_perte, an undo step) or, as in a file the user saves,
// by the "Champ" lines of the fields its block leaves out
// (kChamps_du_style: the copies kept in the data folder, which a save's
// own form gives back whole at a fraction of the size).
extern bool style_entier_sans_perte;
// The writers set for a copy that must give back all the drawing holds (an
// undo step, the copies kept in the data folder): ecriture_sans_perte, and
// with Forme::texte the text form whatever form the saves take
// (ecriture_binaire off: the binary form drops fields); with
// Style::du_fichier the elements' style as a save writes it. All are put
// back however the writing ends, so that a writing done inside another
// leaves that one's setting as it was.
class Tecriture_sans_perte {
 public:
  enum class Forme { inchangee, texte };
  enum class Style { entier, du_fichier };
  explicit Tecriture_sans_perte(Forme forme = Forme::inchangee, Style style = Style::entier);
  ~Tecriture_sans_perte();
  Tecriture_sans_perte(const Tecriture_sans_perte&) = delete;
  Tecriture_sans_perte& operator=(const Tecriture_sans_perte&) = delete;

 private:
  Forme forme_;
  bool sans_perte_avant_;
  bool binaire_avant_;
  bool style_entier_avant_;
};

// With ecriture_sans_perte, every element's block is followed by its
// whole style between these two lines: the style's text lines (with its
// lists), then one line kCle_de_champ_sans_perte "<field>=<value>" for
// every number, switch and colour of the style's table
// (model/style_champs.h), those the text form has no key for included,
// and the element's fade: its steps, and the fade's other lines that are
// not a new element's (its block writes them only with the fade on, a
// path's one-line forms never).
// The reader gives it back to the element read just before, so that an
// undo step gives back every style field and the fade of every kind (a
// kind's own block may hold none of its style, or read it back its own
// way).
// Ecrire_le_style_sans_perte writes it (nothing without
// ecriture_sans_perte); Ecrire_l_element_ato writes an element's block
// and then its style.
inline constexpr const char* kStyle_sans_perte = "Style sans perte{";
inline constexpr const char* kFin_du_style_sans_perte = "}Style sans perte";
inline constexpr const char* kCle_de_champ_sans_perte = "Champ ";
// Outside ecriture_sans_perte (a file the user saves), an element is
// followed by the "Champ" lines of the style fields its own block leaves
// out (every field, for the kinds whose block holds none of their style;
// the fields the text form has no key for, for the others) whose value is
// not the one a new element takes, between these two lines; nothing when
// there is none, so files of such elements are written as before.
inline constexpr const char* kChamps_du_style = "Champs du style{";
inline constexpr const char* kFin_des_champs_du_style = "}Champs du style";
class TStream;
class tforme_color;
class node;
struct Champ_de_style;
// One field's line: kCle_de_champ_sans_perte "<field>=<value>".
std::string Ligne_de_champ(const Champ_de_style& c, const tforme_color& f);
// A text field that travels on a "Champ" line (the texture's name): every
// text field but the name, which each kind's block writes its own way.
bool champ_texte_sans_ligne_du_bloc(const Champ_de_style& c);
void Ecrire_le_style_sans_perte(TStream* stream, tforme_color& style);
void Ecrire_l_element_ato(node* element, TStream* stream, bool& erreur, HWND fenetre);
