#pragma once
// The table of the style record's effect fields: for each field of the
// effect records of `tforme_color` (gradient, stroke gradient, pen motif,
// shadow, mirror, relief, rays, projection, light, hatching, outline), how
// it reaches the native text form (".ato"), the native binary form
// (".bio"), the XML listing and the property tree. The writers of the three
// formats (model/style_ato.cpp, style_binary.cpp, style_xml.cpp), the two
// readers (io/imporato_styles.cpp, io/import_bio_styles.cpp) and the tree
// (model/wformes_tree.cpp) walk this table, so a field a format writes is
// the field that format reads back.
//
// What the table does not hold stays with each block's own code: the
// switch that turns a block on (its header line or record), the kind of
// gradient, the colour-stop lists, the variables and the fields of the
// style's first lines (pen, brushes, widths, markers, laser), which every
// element kind's reader reads in its own way.
//
// Each format writes a block's fields in its own order (`rang`): files
// already written and other readers rely on these orders. Within a block,
// a rank below `kRang_des_arrets` comes before the block's stop list (or,
// in the binary gradient, before the fields written only for a gradient),
// a rank above it after.

#include <cstdint>      // int32_t, int64_t
#include <span>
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
};

enum class Sorte_de_champ : std::uint8_t {
  entier,   // a number
  drapeau,  // a switch: written 1 or 0
  couleur,  // a COLORREF
};

// How a reader turns the value it finds into the field.
enum class Regle_de_lecture : std::uint8_t {
  valeur,  // the number or colour as it is
  si_1,    // on exactly when the value is 1
  non_0,   // on for any value but 0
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
};

struct Enregistrement_bio {
  std::int32_t tag = 0;  // 0: not in the binary form
  std::int32_t rang = 0;
  Regle_de_lecture regle = Regle_de_lecture::valeur;
  // A second record of the same field, written at its own rank and read
  // like the first (old files have either).
  std::int32_t tag_bis = 0;
  std::int32_t rang_bis = 0;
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

struct Champ_de_style {
  const char* nom;  // the field as the record spells it
  std::int64_t (*lire)(const tforme_color&);
  // Stores a value; a one-byte switch takes any non-zero value as on.
  void (*poser)(tforme_color&, std::int64_t);
  Bloc_de_style bloc;
  Sorte_de_champ sorte;
  Cle_ato ato;
  Enregistrement_bio bio;
  Balise_xml xml;
  Entree_arbre arbre;
};

constexpr std::int32_t kRang_des_arrets = 50;

// Every row, in the records' declared order.
std::span<const Champ_de_style> champs_de_style();

enum class Format_de_style : std::uint8_t { ato, bio, xml, arbre };

// The rows of a block that a format carries, in that format's order.
const std::vector<const Champ_de_style*>& champs_du_bloc(Format_de_style format, Bloc_de_style bloc);

// The row whose binary record is `tag` (either of its two), or nullptr.
const Champ_de_style* champ_de_style_bio(std::int32_t tag);

// Which of a block's fields a writer takes: those ranked before the
// block's stop list, those after it, or all.
enum class Partie_du_bloc : std::uint8_t { avant_les_arrets, apres_les_arrets, toutes };

constexpr bool dans_la_partie(std::int32_t rang, Partie_du_bloc partie) {
  switch (partie) {
    case Partie_du_bloc::avant_les_arrets: return rang < kRang_des_arrets;
    case Partie_du_bloc::apres_les_arrets: return rang > kRang_des_arrets;
    case Partie_du_bloc::toutes: break;
  }
  return true;
}

// What `regle` makes of a value read: switches become -1 or 0.
constexpr std::int64_t valeur_lue(Regle_de_lecture regle, std::int64_t v) {
  switch (regle) {
    case Regle_de_lecture::si_1: return v == 1 ? -1 : 0;
    case Regle_de_lecture::non_0: return v != 0 ? -1 : 0;
    case Regle_de_lecture::valeur: break;
  }
  return v;
}

// Stores v into a field of any of the records' value types.
template <typename T>
void poser_champ(T& champ, std::int64_t v) {
  if constexpr (std::is_same_v<T, bool>)
    champ = v != 0;
  else
    champ = static_cast<T>(v);
}
