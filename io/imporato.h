#pragma once
// The native text reader (".ato"): files, memory texts and the program's
// clipboard text back into a drawing. The whole input is split into lines
// once; one loop then takes line after line, sets document and view
// settings, makes layers, records selections and undo steps, and hands the
// lines of a block to its reader (imporato_sections.cpp for the document
// sections). Hostile input is bounded: lines are cut at the line buffer's
// size, inline data never runs past the input, a line whose handling fails
// is skipped, and nothing is read beyond the lines.

#include <cstdint>  // int32_t, uint8_t
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/types.h"          // TPoint, COLORREF
#include "model/document_de_la_fenetre.h"  // Tascenseur, Tdocument_de_la_fenetre

class metalist;
class tcol_dessin_main;
class tcol_plan;
class Tannuler_list;
class Tannuler_object;
class Ttexte_en_morceaux;
class Tmorceaux_partages;
class node;
class Tcollec_guide;
class Tcol_rules;
class tforme_color;
class TD_Liste_variable;

enum IMPATO : std::uint8_t {
  IMPATO_Ok = 0,
  IMPATO_file_not_found = 1,
  IMPATO_error_in_file = 2,
  IMPATO_unknow_data = 3,
  IMPATO_not_Digit_kind = 4,
  IMPATO_end_of_file_premature = 5,
  IMPATO_Rozo_Ok = 6,
  IMPATO_Line_Ok = 7,
  IMPATO_Block = 8,
  IMPATO_Text = 9,
  IMPATO_unknow_deform = 10,
  IMPATO_Group = 11,
  IMPATO_Index = 12,
  IMPATO_Inter = 13,
  IMPATO_Grid = 14,
  IMPATO_Axe = 15,
  IMPATO_Digit_kind = 16,
  IMPATO_Bloc = 17,
  IMPATO_Image = 18,
  IMPATO_buffer = 19,
  IMPATO_frame_correct = 20,
  IMPATO_BiCuBic = 21,
  IMPATO_Little_text = 22,
  IMPATO_string_text = 23,
  IMPATO_no_yet_reading = 24,
  IMPATO_Dico = 25,
};

// The line buffers: files, and the clipboard's text.
inline constexpr std::size_t kLigne_max_fichier = 800000;
inline constexpr std::size_t kLigne_max_presse_papier = 4096;

// The view state of the last reading, applied by the opening command after
// a successful read.
struct Tetat_de_vue_lu {
  std::string mode_video;          // "*Mode video": "Plus", "Gdi" or "Alias"
  std::int32_t zoom_coef = 0;      // zoom × 1000 of the main view; 0 when absent
  Tascenseur ascenseurs[8]{};      // views 0-3, horizontal then vertical
  std::int32_t zooms[3] = {0, 0, 0};
  bool zooms_definis[3] = {false, false, false};
  bool quatre_ecrans = false;
  bool color_by_layer = false;
  bool filiaire_by_layer = false;
  std::int32_t version = 0;        // "*Version"
  COLORREF papier = 0xFFFFFF;      // "*Paper color"
  COLORREF bordure = 0xFFFFFF;     // "*Border-color"
  bool page_lue = false;
  TPoint page{0, 0};               // "*Page size", twips, positive
  bool guide_xor = false, guide_not = false, video_inverse = false;
  bool afficher_index = false;
  Tdocument_de_la_fenetre document;  // grid and page frames as read
};
extern Tetat_de_vue_lu etat_de_vue_lu;
// Whether the last file read gave IMPATO_Ok.
extern bool derniere_lecture_reussie;
// Where the last drawing read (file or memory) ended: its result, the line
// the reader stood at (from 1; 0 when nothing was read) and the file's
// number of lines, for the message that says why a drawing was refused.
struct Tbilan_de_lecture {
  IMPATO resultat = IMPATO_Ok;
  std::size_t ligne = 0;
  std::size_t lignes = 0;
  bool calque_donne_retire = false;  // see Tlecture_ato::calque_donne_retire
};
extern Tbilan_de_lecture bilan_de_la_derniere_lecture;
// The reader's result in words ("fin de fichier prématurée", ...).
std::string Texte_du_resultat_de_lecture(IMPATO r);
// The lines of the last "Variables{" section read that were left out (an
// unknown kind, an index of a date variable that is no valid date, a line
// of no known key), as "line number: text"; the other variables are kept.
extern std::vector<std::string> variables_refusees_lues;
// The current drawing path (set by a file read, not for scratch files).
extern std::string fichier_courant_lu;

// The remembered ("Memory ...") guides, created on demand, emptied before a
// file is read.
extern Tcollec_guide* guides_memoire_verticaux;
extern Tcollec_guide* guides_memoire_horizontaux;
extern Tcollec_guide* guides_memoire_angulaires;

// The lines of one reading, a word each: those taken whole from the input
// (nearly all) seen where they lie in it, the others (tabs dropped, letters
// through the code page, cut) back to back in one block of their own. A
// drawing of 100,000 shapes has some 650,000 lines, which as strings of
// their own took three times the file's size (a string and a heap block
// each) for as long as the reading lasted, and as a copy of the input once
// more. A line seen through [] lasts until the next line is added.
class Tlignes_lues {
 public:
  Tlignes_lues() = default;
  Tlignes_lues& operator=(const std::vector<std::string>& lignes);
  Tlignes_lues& operator=(std::initializer_list<std::string_view> lignes);
  std::size_t size() const { return lignes_.size(); }
  bool empty() const { return lignes_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint64_t l = lignes_[i];
    std::size_t n = std::size_t(l & kTaille);
    if (n == kTaille) n = longues_.at(i);
    const std::size_t debut = std::size_t((l >> kBits_de_taille) & kDebut);
    return std::string_view((l & kPropre ? texte_.data() : source_) + debut, n);
  }
  // A line of its own.
  void push_back(std::string_view ligne) {
    ajouter(texte_.size(), ligne.size(), true);
    texte_.append(ligne);
  }
  // The input the lines of push_from_source lie in, which outlives them;
  // the lines of an earlier input are copied into the block first.
  void voir_dans(const char* octets);
  // A line that lies in the input given to voir_dans, kept where it is.
  void push_from_source(std::string_view ligne) { ajouter(std::size_t(ligne.data() - source_), ligne.size(), false); }
  // Room for `lignes` more lines, taken at once.
  void reserve(std::size_t lignes) { lignes_.reserve(lignes_.size() + lignes); }

 private:
  // A line in one word (a drawing has a line every 23 bytes): whether it
  // is in texte_ rather than the input, its offset there, its size; a size
  // of kTaille or more is kept aside. Beyond an offset of 2^39 (half a
  // terabyte) the reading fails (std::length_error).
  static constexpr int kBits_de_taille = 24;
  static constexpr std::uint64_t kTaille = (std::uint64_t(1) << kBits_de_taille) - 1;
  static constexpr std::uint64_t kDebut = (std::uint64_t(1) << 39) - 1;
  static constexpr std::uint64_t kPropre = std::uint64_t(1) << 63;
  void ajouter(std::size_t debut, std::size_t taille, bool propre) {
    if (debut > kDebut || taille >= kTaille) return ajouter_a_part(debut, taille, propre);
    lignes_.push_back((propre ? kPropre : 0) | std::uint64_t(debut) << kBits_de_taille | taille);
  }
  // A line of kTaille bytes or more, or beyond the offsets.
  void ajouter_a_part(std::size_t debut, std::size_t taille, bool propre);
  const char* source_ = nullptr;
  std::string texte_;
  std::vector<std::uint64_t> lignes_;
  std::unordered_map<std::size_t, std::size_t> longues_;  // by line: the sizes of kTaille or more
};

// One inline data run ("Bmp_size", "Jpeg_size", "Blob_size" lines are
// followed by that many bytes): its byte count and its first byte, seen in
// the raw input (not a copy), which lives as long as the reading.
struct T_image_buffer {
  std::int32_t sa_taille;
  const char* son_allocation;
};
// The inline runs of one reading, in the order of the input, and how many
// of them image blocks have taken already (each is used once).
struct T_image_list {
  std::vector<T_image_buffer> buffers;
  std::size_t count_courant_usage = 0;
};

// One reading: the lines, the shared index and what the blocks fill.
struct Tlecture_ato {
  Tlignes_lues lignes;
  std::size_t index = 0;
  // The next index at which the next line's progress may be shown (the
  // lines before it show none).
  std::size_t suivi_suivant = 0;
  tcol_dessin_main* collection = nullptr;  // receives elements and "&" lines
  tcol_plan* plan = nullptr;
  Tannuler_list* annuler = nullptr;
  Tcollec_guide* guides_verticaux = nullptr;
  Tcollec_guide* guides_horizontaux = nullptr;
  Tcollec_guide* guides_angulaires = nullptr;
  Tcol_rules* regles = nullptr;
  bool ajouter = false;
  bool premier_calque = false;
  // The layer given for the elements before the first layer line, and
  // whether the reading deleted it (replaced by the file's layers): its
  // caller must not look at that pointer again, whose address a layer made
  // later may have taken.
  tcol_dessin_main* calque_donne = nullptr;
  bool calque_donne_retire = false;
  TPoint origine{0, 0};
  Tannuler_object* annuler_courant = nullptr;
  std::int32_t time_line_element = 0, time_line_position = 0;
  // The inline data runs, in order (image blocks take them one by one).
  T_image_list images_en_ligne;
  // The member list of the container block being read (a group's, a
  // tiling's...); elements go there instead of `collection` while set.
  metalist* conteneur = nullptr;
  class TForme* proprietaire = nullptr;  // the container itself (its deformations)
  std::int32_t profondeur = 0;  // nested runs of the main loop
  bool pas_d_annulation = false;  // an undo step: layers only, no settings
  // The stop list the last gradient block read into (an element's
  // `col_degra`): the ray and stroke-gradient blocks of the same element
  // repeat it without the transparencies.
  const void* arrets_du_degrade = nullptr;
  // Receives the "Variables{" section (emptied first); nil: the section is
  // read and dropped.
  TD_Liste_variable* variables = nullptr;
  // The element the last element block made, until the next block starts:
  // the style lines written after a block go to it, and to nothing when
  // that block made no element.
  const void* dernier_ajoute = nullptr;
  // An undo step read keeping the drawing's unchanged elements: the
  // elements its kept-element lines stand for, by their number; each
  // taken once (its entry then nil).
  std::vector<node*>* elements_gardes = nullptr;
};

// The next line (the index then moves on); "*EOF" past the last line.
std::string read_in_ligne(Tlecture_ato& l);
// The same line put in ligne_courante, in the memory it already has; the
// readers' loops take every line so.
const std::string& lire_ligne_courante(Tlecture_ato& l);
// The bytes split into lines: tabs dropped, CR or LF end a line, empty lines
// dropped, lines cut at `ligne_max`, inline runs taken out of the text. The
// lines, like the inline runs, may be seen in `octets`, which must outlive
// them.
void decouper_en_lignes(const char* octets, std::size_t taille, std::size_t ligne_max, bool cle_bmp_presse_papier,
                        Tlecture_ato& l);

// The main loop over l's lines from l.index; `deforme` unused until the
// element readers exist.
IMPATO main_lecture(Tlecture_ato& l);

// Reads a file. `calque` receives the elements before the first "Layer
// name" line; `plan` receives the layers. origine gets "*X_origine" and
// "*Y_origine", ecoule the reading time in milliseconds.
IMPATO Lire_ato_dans_une_collection(const std::string& fichier, tcol_dessin_main* calque, tcol_plan* plan,
                                    Tannuler_list* annuler, Tcollec_guide* verticaux, Tcollec_guide* horizontaux,
                                    Tcollec_guide* angulaires, bool ajouter, TPoint& origine, std::int32_t& ecoule,
                                    Tcol_rules* regles, TD_Liste_variable* variables = nullptr,
                                    bool avec_la_barre = false);
// The same from bytes in memory (a file already read); nothing is checked
// of a file name.
IMPATO Lire_ato_depuis_la_memoire(const char* octets, std::size_t taille, tcol_dessin_main* calque, tcol_plan* plan,
                                  Tannuler_list* annuler, Tcollec_guide* verticaux, Tcollec_guide* horizontaux,
                                  Tcollec_guide* angulaires, bool ajouter, TPoint& origine, Tcol_rules* regles,
                                  TD_Liste_variable* variables = nullptr);
// An undo step (tcol_plan::Ecrire_un_pas_d_annulation) into a scratch
// drawing, whose first empty layer its layers replace. Nothing beside the
// drawing changes: no setting, guide or view state. True when it read to
// its end.
bool Lire_un_pas_d_annulation(const void* octets, std::int64_t taille, tcol_plan* plan);
bool Lire_un_pas_d_annulation(const Ttexte_en_morceaux& pas, tcol_plan* plan);
// The same step read into `plan`, but each element of `courant` (the
// drawing on screen) whose block in the step is the very piece it writes
// now goes over as it is instead of being read again: an undo then reads
// only what the step changes. Only the kinds whose reading sets nothing
// beside the element are taken (the paths that are not the reference
// dimension); `partage` is the table the step's pieces were made through,
// `courant_ecrit` the step `courant` most likely is (its pieces are tried
// first, at the same places).
// The elements taken leave `courant`'s layers (their places nil) only when
// the reading succeeds. False, with `courant` whole, when the reading fails
// or the step does not say which of its pieces are elements: the caller
// then reads the step whole.
bool Lire_un_pas_d_annulation_en_gardant(const Ttexte_en_morceaux& pas, tcol_plan* plan, tcol_plan& courant,
                                         Tmorceaux_partages& partage,
                                         const Ttexte_en_morceaux* courant_ecrit = nullptr);
// Off: every undo step is read whole (the reference the kept elements are
// checked against).
extern bool lire_les_pas_en_gardant_les_elements;
// Element blocks of the native text (no header, no layers) appended to
// `conteneur`: the binary form carries the kinds without binary records of
// their own this way.
// `au_style_fixe`: the elements start from the fixed style (the binary
// file holding them says it was weighed against it).
IMPATO Lire_des_elements_ato(const char* octets, std::size_t taille, metalist* conteneur, bool au_style_fixe = false);
// The lines a binary file carries beside an element's records (the string
// record whose first line is kEntete_bio_de_l_element, model/propres_bio.h;
// Windows-1252 bytes), given to the element read just before: its name,
// the style fields its records leave out, laser stops, cross-fade
// settings, angle marks, tab angles and deformations. False when the
// text is another string (left alone).
class TForme;
bool Poser_les_propres_lus(TForme& forme, const std::string& octets);
// The program's clipboard text (size bytes) into target; no "*C" check.
IMPATO main_lecture_clipboard(const char* texte, std::int32_t taille, tcol_dessin_main* cible);

// Style blocks of an element (imporato_styles.cpp): each reads its lines up
// to its end line and sets the record of `style`. True when the current line
// opened one of them (it was then read); `resultat` receives the block's
// code (IMPATO_end_of_file_premature at "*EOF").
bool lecture_d_un_bloc_de_style(Tlecture_ato& l, tforme_color& style, bool gradient_exact, IMPATO& resultat);

// Path blocks (imporato_chemins.cpp).
class elementlist;
// The node list after an "Elements:" line, up to ":end" (IMPATO_Ok) or
// "*EOF" (IMPATO_end_of_file_premature). The first "point" line moves the
// path's start node (or makes it when the path is empty) unless it is
// (0, 0); "NamePlot" names the node made or moved last (32 characters).
IMPATO Lecture_des_elements(Tlecture_ato& l, elementlist& chemin);
// The one-line forms "Mov{", "Seg{", "Cir{", "Disk{", "Poly{" of the
// current line into the current collection; false when nothing was made.
// Each has its reader; the first picks it by the line's keyword.
bool lecture_d_une_forme_en_une_ligne(Tlecture_ato& l);
bool lecture_suite_de_segments_relatifs(Tlecture_ato& l);  // "Mov{": later pairs relative
bool lecture_suite_de_segments(Tlecture_ato& l);           // "Seg{": later pairs absolute
bool lecture_d_un_circle(Tlecture_ato& l);                 // "Cir{": circle nodes
bool lecture_d_un_disque(Tlecture_ato& l);                 // "Disk{": circle nodes, filled and closed
bool lecture_d_un_polygone(Tlecture_ato& l);               // "Poly{": line nodes, filled and closed
