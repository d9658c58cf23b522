#pragma once
// The table of the style record's fields: for each field of
// `tforme_color` that a file carries (the style's first lines: name, pen,
// brushes, widths, markers' switches, laser, texture; and the effect
// records: gradient, stroke gradient, pen motif, shadow, mirror, relief,
// rays, projection, light, hatching, outline), how it reaches the native
// text form (".ato"), the native binary form (".bio"), the XML listing and
// the property tree, and its default in a new element. The writers of the
// three formats (model/style_ato.cpp, style_binary.cpp, style_xml.cpp), the
// readers (io/imporato_styles.cpp, which the element kinds' text readers
// call for the style's lines, and io/import_bio_styles.cpp), the tree
// (model/wformes_tree.cpp, for the effects) and the record's constructor
// walk this table, so a field a format writes is the field that format
// reads back.
//
// What the table does not hold stays with each block's own code: the
// switch that turns a block on (its header line or record), the kind of
// gradient, the lists (colour stops, laser stops, markers, variables) and
// the shape base's own records (model/wformes_io.cpp), which some rows name
// because they carry the same field.
//
// Each format writes a block's fields in its own order (`rang`): files
// already written and other readers rely on these orders. Within a block,
// a rank below `kRang_des_arrets` comes before the block's stop list (or,
// in the binary gradient, before the fields written only for a gradient),
// a rank above it after.

#include <cstddef>      // ptrdiff_t, size_t
#include <cstdint>      // int32_t, int64_t
#include <limits>
#include <span>
#include <string>
#include <type_traits>  // is_same_v, remove_cvref_t
#include <vector>

class tforme_color;

enum class Bloc_de_style : std::uint8_t {
  degrade,      // Trec_degra: fill gradient
  gradian,      // Trec_gradian: stroke gradient ("Line Gradian")
  motif_plume,  // TRec_tansfert_Motif_plume ("Style ligne")
  ombre,        // Trec_Ombre
  mirroir,      // TRec_mirroir
  relief,       // Trec_Relief
  rayon,        // TRec_Rayon
  projection,   // Trec_point_de_fuite
  lumiere,      // TRec_lumiere
  hachure,      // Trec_hachure
  contour,      // TRec_outline ("Border")
  tete,         // the style's first lines: name, pen, brushes, widths,
                // markers' switches, laser, texture (see the parts below)
};

constexpr std::size_t kBlocs_de_style = std::size_t(Bloc_de_style::tete) + 1;

enum class Sorte_de_champ : std::uint8_t {
  entier,   // a number
  drapeau,  // a switch: written 1 or 0
  couleur,  // a COLORREF
  texte,    // a string (the name, the texture): `lire_texte`, `poser_texte`
};

// How a reader turns the value it finds into the field.
enum class Regle_de_lecture : std::uint8_t {
  valeur,  // the number or colour as it is
  si_1,    // on exactly when the value is 1
  non_0,   // on for any value but 0
  // A colour line of the text form that may also be a plain number (the
  // short path block writes the frame colour so).
  rgb_ou_entier,
};

// The shape of a field's line in the native text form.
enum class Forme_ato : std::uint8_t {
  aucune,       // not in the text form
  egal,         // key "=" value; a colour: key " RGB=r,g,b"
  presence,     // the key alone, written when the switch is on
  alternative,  // `cle` when on, `cle_si_non` when off
  choix,        // consecutive `choix` rows are one choice: the first row on
                // writes its key, none on writes the last row's `cle_si_non`
  rgb_suivant,  // a bare "RGB=r,g,b" line; the block's n-th such line goes to
                // its n-th such row, any further one to the last
  guillemets,   // key "=" and the text between double quotes (a text row)
};

struct Cle_ato {
  Forme_ato forme = Forme_ato::aucune;
  std::int32_t rang = 0;
  // The key as read (a prefix, letter case ignored) and as written when the
  // string table lacks `chaine`. A key without a final "=" gets one written.
  const char* cle = nullptr;
  std::int32_t chaine = 0;  // string-table text written in place of `cle`; 0: none
  Regle_de_lecture regle = Regle_de_lecture::valeur;
  const char* cle_si_non = nullptr;  // alternative, choix
  const char* lu = nullptr;          // the read prefix when it is not `cle`
  const char* lu_aussi = nullptr;    // another spelling read as well
  // Written before the string-table text of `chaine` ("xoffset_" and the
  // table's "texture"); `cle` is the whole key.
  const char* avant_la_chaine = nullptr;
  // The line is written only when this says so; nullptr: always.
  bool (*ecrit_si)(const tforme_color&) = nullptr;
};

struct Enregistrement_bio {
  std::int32_t tag = 0;  // 0: not in the binary form
  std::int32_t rang = 0;
  Regle_de_lecture regle = Regle_de_lecture::valeur;
  // A second record of the same field, written at its own rank and read
  // like the first (old files have either).
  std::int32_t tag_bis = 0;
  std::int32_t rang_bis = 0;
  // The shape base's record of the same field (model/wformes_io.cpp writes
  // it after the style's records; the binary reader reads it through this
  // row, like `tag`); 0: none.
  std::int32_t tag_de_la_base = 0;
  // `tag` is written for other readers (stored files and peers know it);
  // this reader takes the field from `tag_de_la_base`, written after it.
  bool pour_les_autres = false;
};

struct Balise_xml {
  const char* balise = nullptr;  // nullptr: not in the XML listing
  std::int32_t rang = 0;
};

enum class Forme_arbre : std::uint8_t {
  aucune,
  booleen,         // "libelle : 1"
  valeur,          // libelle, the number, suffixe
  dixiemes_de_mm,  // the same with twips shown in tenths of a millimetre
  libelle,         // the label alone, whatever the value
  libelle_si,      // the label alone, when the switch is on
};

struct Entree_arbre {
  Forme_arbre forme = Forme_arbre::aucune;
  std::int32_t rang = 0;
  const char* libelle = nullptr;
  const char* suffixe = "";
};

// Where a new element's value of a field comes from.
enum class Origine_du_defaut : std::uint8_t {
  constante,       // `valeur`; the record's constructor sets it from this table
  dixiemes_de_mm,  // `valeur` tenths of a millimetre, set in twips the same way
  outil,           // the tool defaults at run time (`source` says which), which
                   // the constructor copies
};

struct Defaut {
  Origine_du_defaut origine = Origine_du_defaut::constante;
  std::int64_t valeur = 0;
  const char* texte = nullptr;   // a text row's constant
  const char* source = nullptr;  // outil: the tool default it is taken from
};

// Where a number row's field lies in a style record: its place from the
// record's start and its size. Only a field held as a plain number or
// enumeration has one (`taille` 0 otherwise): its bytes are then its value,
// so two records whose bytes there are the same hold the same value.
struct Place_du_champ {
  std::ptrdiff_t decalage = 0;
  std::size_t taille = 0;
};

template <class T>
Place_du_champ place_du_champ(const tforme_color& f, const T& champ) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    return {reinterpret_cast<const char*>(&champ) - reinterpret_cast<const char*>(&f), sizeof(T)};
  else
    return {};
}

struct Champ_de_style {
  const char* nom;  // the field as the record spells it
  std::int64_t (*lire)(const tforme_color&);
  // Stores a value; a one-byte switch takes any non-zero value as on.
  void (*poser)(tforme_color&, std::int64_t);
  // The field's place in `f` (a text row: nullptr).
  Place_du_champ (*placer)(const tforme_color& f);
  Bloc_de_style bloc;
  Sorte_de_champ sorte;
  Cle_ato ato;
  Enregistrement_bio bio;
  Balise_xml xml;
  Entree_arbre arbre;
  Defaut defaut;
  // A text row's accessors (`lire` and `poser` are then unused).
  std::string (*lire_texte)(const tforme_color&) = nullptr;
  void (*poser_texte)(tforme_color&, const std::string&) = nullptr;
};

constexpr std::int32_t kRang_des_arrets = 50;

// Every row, in the records' declared order.
std::span<const Champ_de_style> champs_de_style();

enum class Format_de_style : std::uint8_t { ato, bio, xml, arbre };

// The rows of a block that a format carries, in that format's order.
const std::vector<const Champ_de_style*>& champs_du_bloc(Format_de_style format, Bloc_de_style bloc);

// The row this reader reads from the binary record `tag` (either of its
// two), or nullptr: a record written for other readers is not one.
const Champ_de_style* champ_de_style_bio(std::int32_t tag);

// Which of a block's fields a writer takes: the ranks `de` to `a`.
struct Partie_du_bloc {
  std::int32_t de = std::numeric_limits<std::int32_t>::min();
  std::int32_t a = std::numeric_limits<std::int32_t>::max();
};

constexpr bool dans_la_partie(std::int32_t rang, Partie_du_bloc partie) {
  return rang >= partie.de && rang <= partie.a;
}

constexpr Partie_du_bloc kToutes{};
// An effect block's fields ranked before its stop list, and after it.
constexpr Partie_du_bloc kAvant_les_arrets{std::numeric_limits<std::int32_t>::min(), kRang_des_arrets - 1};
constexpr Partie_du_bloc kApres_les_arrets{kRang_des_arrets + 1, std::numeric_limits<std::int32_t>::max()};

// The parts of the first lines (Bloc_de_style::tete) each format writes
// at its own place. Text form: the lines before the markers, those after
// them, the laser lines (after the effect blocks, before the laser stops)
// and the texture lines.
constexpr Partie_du_bloc kTete_ato_avant_les_marqueurs{1, 49};
constexpr Partie_du_bloc kTete_ato_apres_les_marqueurs{51, 99};
constexpr Partie_du_bloc kTete_ato_laser{100, 149};
constexpr Partie_du_bloc kTete_ato_texture{200, 249};
// Binary form: before the markers, from them to the gradient, from the
// gradient to the effects, after the variables.
constexpr Partie_du_bloc kTete_bio_avant_les_marqueurs{1, 49};
constexpr Partie_du_bloc kTete_bio_avant_le_degrade{51, 99};
constexpr Partie_du_bloc kTete_bio_avant_les_effets{100, 199};
constexpr Partie_du_bloc kTete_bio_fin{200, 299};

// The row whose text-form key is `cle` in `bloc` (the key as written
// without "="), or nullptr.
const Champ_de_style* champ_de_style_ato(Bloc_de_style bloc, const char* cle);

// Gives `f` every constant default of the table (the constructor's last
// step; the defaults taken from the tool are the constructor's own).
void poser_les_defauts_de_style(tforme_color& f);

// Gives `a` `de`'s values of the fields a new element takes from the
// tools: the parts an element makes of itself (a label's strokes, a
// blend's steps) take its values, never those of the tools current when
// they are made.
void Donner_le_style(const tforme_color& de, tforme_color& a);

// Whether a number a reader takes from a file into this row is bounded as a
// coordinate (foundation/entier_borne.h `coordonnee_lue`): the number rows
// (widths, lengths, offsets, frames, angles, counts), but not the colours
// some rows hold as plain numbers, whose flags lie past any coordinate.
bool borne_comme_une_coordonnee(const Champ_de_style& c);

// What `regle` makes of a value read: switches become -1 or 0.
constexpr std::int64_t valeur_lue(Regle_de_lecture regle, std::int64_t v) {
  switch (regle) {
    case Regle_de_lecture::si_1: return v == 1 ? -1 : 0;
    case Regle_de_lecture::non_0: return v != 0 ? -1 : 0;
    case Regle_de_lecture::valeur:
    case Regle_de_lecture::rgb_ou_entier: break;
  }
  return v;
}

// The most passes a reader takes for a row that counts them (laser steps,
// shadow steps, relief loops, rays, concentric divisions): each pass paints
// the shape once more, so a damaged count would hold the paint for hours.
// The program's own menus and dialogs offer at most a hundred.
inline constexpr std::int32_t kPasses_lues_max = 10000;

// Whether the row counts passes (bounded by kPasses_lues_max, never below 0).
bool borne_comme_un_nombre_de_passes(const Champ_de_style& c);

// The one bound of a number a file gives this row, wherever its line comes
// from (the row's own key, its binary record, a "Champ" line): counts of
// passes within 0..kPasses_lues_max, lengths and offsets as coordinates,
// then `regle`'s switches.
std::int64_t valeur_lue(const Champ_de_style& c, Regle_de_lecture regle, std::int64_t v);

// Stores v into a field of any of the records' value types.
template <typename T>
void poser_champ(T& champ, std::int64_t v) {
  if constexpr (std::is_same_v<T, bool>)
    champ = v != 0;
  else
    champ = static_cast<T>(v);
}
