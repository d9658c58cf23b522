#pragma once
// Between the native text reader's loop and its block readers.

#include <cstring>  // memcpy, memset
#include <string>

#include "io/imporato.h"
#include "foundation/ligne_courante.h"  // couper_a
#include "foundation/entier_borne.h"    // coordonnee_lue: every coordinate a reader takes

// Document sections (imporato_sections.cpp).
// A guide line of the main loop; false when the line is none.
bool lecture_d_une_ligne_de_guide(Tlecture_ato& l);
void Lecture_des_regles(Tlecture_ato& l);
IMPATO Lecture_des_cadres(Tlecture_ato& l);
IMPATO lecture_dictionnaire(Tlecture_ato& l);

// Element blocks whose readers are not part of the reader yet: their lines
// are consumed up to their own closing line (nested blocks included), so
// that none of them is taken for a document line. IMPATO_Ok at the closer,
// IMPATO_end_of_file_premature at "*EOF".
IMPATO sauter_un_bloc_d_element(Tlecture_ato& l, const std::string& ouverture);


// ---- element blocks -----------------------------------------------------------------------

class metalist;
class node;
class TForme;
class tforme_color;

// An element read goes into the container being read, else the current
// collection; with neither it is released.
void ajouter_element(Tlecture_ato& l, node* forme);

// A text into a fixed character field, cut (never inside a character) to
// leave room for the terminating zero.
template <std::size_t N>
void copier_dans(char (&champ)[N], const std::string& texte) {
  const std::string t = couper_a(texte, N - 1);
  std::memset(champ, 0, N);
  std::memcpy(champ, t.data(), t.size());
}

// The fade keys of the element blocks, kept until the block's end.
struct Tfondu_lu {
  bool enchainer = false, au_clair = false, hls = false, inverser = false, courbe = false;
  std::int32_t etapes = 12, intervalle = 72;
  // False when the current line is no fade key.
  bool cle();
  void appliquer(TForme& forme) const;
};

// A "Champ <field>=<value>" line (kCle_de_champ_sans_perte) into its
// field of the table, within the field's bounds; false when the current
// line is none.
bool ligne_de_champ_lue(tforme_color& forme);

// Path blocks (imporato_rozo.cpp).
IMPATO lecture_rozo(Tlecture_ato& l);
IMPATO lecture_line(Tlecture_ato& l);
// The one-line forms hold only plain, opaque paths with round ends: what
// they do not say takes these values.
class Tforme_dessin;
void sans_style_de_ligne(Tforme_dessin& f);
// "Mix{" on the current line; false when nothing was made.
bool lecture_multiples(Tlecture_ato& l);
// A line of the path's own keys (angle marks, dimension, tangents...) into
// a path already made; false when the current line is none of them. The
// width keys, which a block keeps until its end, are not among them.
bool cle_propre_du_chemin(Tforme_dessin& f);

// The style's first lines (imporato_styles.cpp), which every element
// kind's block holds as the style writer (model/style_ato.cpp) wrote them:
// name, frame, widths, markers, pen and brush colours, laser and its
// stops, texture. The rows of the table of fields (Bloc_de_style::tete)
// and their lists; an element reader that reads a line its own way checks
// it first.
struct Champ_de_style;
struct Partie_du_bloc;
class Tpremieres_lignes_lues {
 public:
  // The current line into `style` when it is one of the first lines; with
  // `partie`, only the rows of those ranks (no list). `champ`: the row
  // read, nullptr for a list line.
  bool lire(tforme_color& style, const Partie_du_bloc* partie = nullptr);
  const Champ_de_style* champ = nullptr;

 private:
  std::int32_t pas_laser_ = 0, transparence_laser_ = 0;
  std::int32_t marqueurs_ = 0, marqueur_triangle_ = 0, marqueur_longueur_ = 0;
  std::uint32_t marqueur_couleur_ = 0;
};

// Style blocks read by the element readers (imporato_styles.cpp): the
// element's variables ("Variables" ... "}") and one deformation block
// ("deform <kind>" ... "}deform").
IMPATO lecture_des_Variables(Tlecture_ato& l, tforme_color& style);
IMPATO lecture_des_deformations(Tlecture_ato& l, TForme& forme);
// The blocks the style writer puts in an element's block: variables,
// deformations and the effect blocks. False when the current line opens
// none; `fin_du_fichier` is set when one ended at "*EOF".
bool bloc_de_style_d_element(Tlecture_ato& l, TForme& forme, bool gradient_exact, bool& fin_du_fichier);

// The point-array part's own lines (model/tforme_tab_io.cpp) into `t`,
// in the blocks of the kinds built on it (imporato_composites.cpp): false
// when the current line is none of them.
class tforme_tab;
bool cle_du_tableau(tforme_tab& t);

// Text blocks (imporato_textes.cpp).
IMPATO lecture_texte(Tlecture_ato& l);
IMPATO lecture_Little_text(Tlecture_ato& l);
IMPATO lecture_String_text(Tlecture_ato& l);
IMPATO lecture_block(Tlecture_ato& l);
IMPATO lecture_bloc(Tlecture_ato& l);
IMPATO lecture_axe(Tlecture_ato& l);

// Parametric figures (imporato_parametriques.cpp): the block whose
// opening line is the current line.
IMPATO lecture_forme_dk(Tlecture_ato& l);

// The image block (imporato_images.cpp).
IMPATO lecture_Image(Tlecture_ato& l);

// Composite blocks (imporato_composites.cpp).
IMPATO lecture_groupe(Tlecture_ato& l);
IMPATO lecture_indice(Tlecture_ato& l);
IMPATO lecture_sym_hori(Tlecture_ato& l);
IMPATO lecture_sym_verti(Tlecture_ato& l);
IMPATO lecture_interpolation(Tlecture_ato& l);
IMPATO lecture_grid(Tlecture_ato& l);
IMPATO lecture_comete(Tlecture_ato& l);
// "tableau{": a point-array element of no other kind, with its arrays.
IMPATO lecture_tableau(Tlecture_ato& l);
IMPATO lecture_bicubic(Tlecture_ato& l);
IMPATO lecture_buffer(Tlecture_ato& l);
