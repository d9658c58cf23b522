#pragma once
// The DXF reader: a text DXF file's group-code pairs become the entities of
// io/u_dxf_entites.h with the file's layer and line-type tables; the set is
// scaled into the page, moved to the origin, turned y-down and built into
// layers of the drawing named after the DXF layers.
//
// A scanner of its own, not a general DXF parser: a code line counts only
// as the code's digits alone or right-aligned in three characters (" 0",
// " 6" and "  62" also), trailing blanks make it unknown, sections are met
// one at a time and only the pairs listed per entity are read. Its core
// reads a byte buffer.

#include <cstdint>     // int32_t
#include <functional>  // function
#include <memory>      // unique_ptr
#include <string>
#include <string_view>
#include <utility>  // pair
#include <vector>

#include "io/u_dxf_entites.h"

class tcol_plan;

// What one reading of a DXF text gave.
struct TLecture_dxf {
  std::vector<std::unique_ptr<TLayer_dxf>> layers;     // the LAYER table
  std::vector<std::unique_ptr<TLType_dxf>> ltypes;     // the LTYPE table
  std::vector<std::unique_ptr<TLayer_dxf>> entites;    // ENTITIES, in file order
  TGroupe_DxF groupes;                                 // the BLOCKS
  bool genere_par_zorid_rozo = false;                  // comment "Zorid-Rozo" in the header
  std::int32_t lignes = 0;                             // lines read
  std::int32_t commentaires = 0;                       // entities made of the header's comments
  // The entities of the drawing that the reader passes over (DIMENSION,
  // HATCH, POINT, 3DFACE, REGION...), by name and count, in order of meeting.
  std::vector<std::pair<std::string, std::int32_t>> passees;
  // The entities of paper space left out because the model space has a
  // drawing (all kinds together).
  std::int32_t espace_papier = 0;
  // The nodes the bulges would have made at their usual chords when that is
  // past the budget of a reading (their chords then widened); 0 otherwise.
  std::int64_t noeuds_d_arcs_demandes = 0;
  // The reading stopped at the budget of a reading's nodes (entities,
  // vertices and the chords of their bulges): only the file's beginning is
  // read.
  bool coupee_au_budget = false;

  // "2 HATCH, 1 DIMENSION, 3 de l'espace papier": the passed-over
  // entities, "" when none.
  std::string Entites_passees() const;

  // The colour of the first layer-table entry of that name; 0 when none.
  std::uint32_t Found_color_selon_un_layer(const std::string& nom) const;
  std::uint32_t chercher_code_couleur_groupe(const std::string& nom) const { return Found_color_selon_un_layer(nom); }
};

// The text with every "." turned into ",": DXF reals are read with the
// decimal comma (a comma written in the file reads as well).
std::string retourne_virgule(std::string texte);

// How one import is followed on screen: the file's place among several
// dropped at once (the progress line then shows the file's place rather
// than its own advance), and what only the drawing window can redraw.
struct TSuivi_dxf {
  std::int32_t index = 1;
  std::int32_t nombre = 1;
  std::function<void()> repeindre;       // the drawing, every 20,000 entities inserted
  std::function<void()> calque_ajoute;   // the frame and the layers panel, after a new layer
  std::function<void()> panneaux;        // the perimeters panels, with the insertion's progress
  // Once the file is read, before the layer chooser: the entities read and
  // the reading's milliseconds (the status line's size, time and count).
  std::function<void(std::int32_t entites, std::int32_t temps)> lu;
};

// Reads the pairs of the text. Throws ELecture_import with a French
// message for a binary DXF or a number that does not convert (nothing of
// the file is then kept).
// The progress line moves every 256 pairs (with `suivi`, when given).
void Analyser_un_dxf(const char* donnees, std::size_t taille, TLecture_dxf& lecture,
                     const TSuivi_dxf* suivi = nullptr);

// An MTEXT's text (UTF-8) with its formatting codes read: \P (and a
// column's \N) ends a line (a line feed), \~ is a blank, \U+XXXX a
// character, \S1^2; a fraction "1/2", \\, \{ and \} literal characters;
// braces, fonts (\f...;), heights, colours, alignments, widths and the
// underline and overline switches are dropped.
std::string Texte_mtext_lisible(std::string_view texte);

// The DXF layer chooser's answer (the chooser is a window of the document's
// auxiliary windows): Ok, the proportions box, and the layers left out.
struct TChoix_des_calques_dxf {
  bool ok = true;
  bool conserver_les_proportions = false;
  std::vector<std::string> calques_exclus;
};
using TChoisir_les_calques_dxf = std::function<TChoix_des_calques_dxf(const TLecture_dxf&)>;

// Scales (unless the proportions are kept), moves and builds every entity
// into the drawing: the larger side becomes 20000 twips, the box's corner
// goes to (0, 0), y is turned over; each entity goes to the drawing layer
// of its DXF layer's name, created (with the table's colour) when missing,
// starting from the active layer. Answers the number of entities inserted.
std::int32_t Inserer_les_entites_dxf(TLecture_dxf& lecture, tcol_plan& plan, bool conserver_les_proportions,
                                     const TSuivi_dxf& suivi = {});

// True when the text holds the final group "0" / "EOF" (whatever follows it).
bool A_son_groupe_eof(std::string_view texte);

// The reason of a refusal for a file with nothing to draw.
inline constexpr const char* kDxf_rien_a_dessiner = "aucune entité DXF à dessiner";

struct TResultat_dxf {
  bool lu = false;                   // false: missing file (nothing happened) or a failure
  // The failure, in French; when read, what was passed over ("" if nothing).
  std::string message;
  std::int32_t elements = 0;         // shapes inserted
  std::int32_t entites_lues = 0;     // entities of the file, before the chooser
  std::int32_t temps_de_lecture = 0; // milliseconds
  bool genere_par_zorid_rozo = false;
};

// The import of a DXF file into the drawing: read, let the chooser (when
// given) keep layers, insert, and record one undo step. A missing file
// does nothing; a failed reading leaves the drawing as it was; a file with
// nothing to draw (no entity the reader builds) is refused with message
// 8211, the reason and the entities passed over.
// The reading writes the usage log's "Importer" line, whoever opened the
// file (menu, open, drop, command line).
TResultat_dxf ouvrir_un_dxf_seconde_methode(tcol_plan& plan, const std::string& fichier,
                                            const TChoisir_les_calques_dxf& choisir = nullptr,
                                            const TSuivi_dxf& suivi = {});
