#pragma once
// kv_ini: the program's preferences over the settings store (uregedit).
// Booleans are stored as the texts "Oui" and "Non" (only the exact "Oui"
// reads as true) under keys that are mostly string-table texts given by
// number. The start-up loader fills the preference record `trec_pref`
// (foundation/trec_pref.h), the grid preferences, the page record
// (dialogs/taille_doc.h), the line presets, the bitmap editors and the
// display unit (k_derodez.h) before any window exists; the shut-down writes
// a few page options back.

#include <cstdint>  // int32_t, uint16_t
#include <string>
#include <vector>

#include "platform/base/types.h"  // COLORREF, LongBool

// ---- operations ------------------------------------------------------------

// When the stored text is absent or empty, first writes `defaut`; then reads
// the text (`defaut` as default) and answers whether it is exactly "Oui".
bool global_ini_comparaison(const char* section, const char* key, const char* defaut);
// global_ini_comparaison with the key of string id.
bool Global_ini_read_boolean(const char* section, std::int32_t id, const char* defaut);
// Reads with default "Oui" or "Non"; true when the text is "Oui". Writes nothing.
bool Global_ini_read_boolean(const char* section, const char* key, bool defaut);
bool Global_ini_read_boolean(const char* section, const char* key, const char* defaut) = delete;
// Writes "Oui" or "Non" under the key of id, or under key.
void Global_ini_write_boolean(const char* section, std::int32_t id, bool value);
void Global_ini_write_boolean(const char* section, const char* key, bool value);
// Writes "Oui" or "Non" in section "Préférence" under the key of id.
void Global_ini_Write_boolean_preference(std::int32_t id, bool value);

// The loader's current section (at most 100 characters).
extern char section_ini_courante[101];
// global_ini_comparaison in the current section, by key or by id.
bool ini_comparaison(const char* key, const char* defaut);
bool ini_comparaison_index(std::int32_t id, const char* defaut);
// Number reader in the current section: the text (default: the default's
// decimal text) read as a decimal number in the user's notation and rounded,
// halves to even; 0 when it is not a number ("12,6" gives 13 with a decimal
// comma, "12,5" 12, "abc" 0).
std::int32_t ini_read_longint(const char* key, std::int32_t defaut);
std::int32_t ini_read_longint_index(std::int32_t id, std::int32_t defaut);
// Strict integer of section "Configurer Page" under the key of id, cut to
// its low 16 bits.
std::uint16_t get_private_taille_doc_int(std::int32_t id, std::int32_t defaut);

// The tool palette the preference "Afficher la palette des outils
// flottants" (string 2225) asks for: its value modulo 3, the sign of the
// value kept (0 the large palette in the drawing window, 1 the iconic window
// beside the large palette, 2 the compact column). A negative value is
// written back as 2, in the section the preferences are read from, and
// gives 2.
std::int32_t Choix_de_la_palette_des_outils();

// The folder of the program's executable, Windows spelling, with its
// trailing backslash; empty when it does not fit the 1025 bytes.
void get_dir_derodez_demmarage(char (&buffer)[1025]);

// Writes in "Configurer Page" the page colour, the colour outside the page
// and the frame colour (decimal), "1" or "0" for the hidden frame, and the
// format index.
void sauver_l_ini_couleur_de_la_page(COLORREF page, COLORREF exterieur, COLORREF cadre, bool cadre_cache,
                                     std::int32_t index);

// ---- preference globals besides trec_pref -------------------------------------

// Grid preferences, section "Grille" (string 2106); field names follow the
// grid record of the drawing tools.
struct GridPreferences {
  LongBool grille_visible = 0;     // "Visible"
  LongBool actif = 0;              // "Actif"
  LongBool isometric = 0;          // "Isométrique"
  LongBool grille_dessus = 0;      // "Grille dessus"
  LongBool grille_en_plus = 0;     // "Grille en forme de plus"
  LongBool grille_en_ligne = 0;    // "Grille en ligne"
  LongBool check_sinusoide = 0;    // "Sinusoïde"
  LongBool check_un_sur_deux = 0;  // "Grille une sur deux"
  LongBool check_Couleur_HLS = 0;  // "Grille Couleur HLS"
  std::int32_t af_pasx = 10;       // "Pas visible X"
  std::int32_t af_pasy = 10;       // "Pas visible Y"
  std::int32_t af_pasz = 10;       // "Pas visible Z"
  std::int32_t mg_pasx = 10;       // "Pas magnétique X"
  std::int32_t mg_pasy = 10;       // "Pas magnétique Y"
  std::int32_t mg_pasz = 10;       // "Pas magnétique Z"
  std::int32_t index_unite_active = 0;                  // "Unité"
  COLORREF Couleur_de_la_grille = 13029372;             // "Couleurs" (0xC6CFFC)
  COLORREF Couleur_de_la_grille_seconde = 16776960;     // "Couleurs seconde de la grille" (0xFFFF00)
  COLORREF Couleur_plus = 8421504;                      // "Couleur plus" (0x808080)
  LongBool quadrillage_fin = 0;                         // "Quadrillage fin"
};
extern GridPreferences grille_ini;

// "Taille point de contrôle" x 5.0, a distance derived from the control-point size.
extern double distance_point_de_controle;
// "max" of section "xfile".
extern std::int32_t xfile_max;
// The second copies of "Afficher les pictogrammes pour la 4k" and "Coefficient des règles".
extern bool pictogrammes_4k;
extern std::int32_t coefficient_des_regles;
// The help file: the program's folder or the "Help" folder of section
// "Répertoire", followed by "DERODEZ.HLP".
extern std::string fichier_d_aide;

// Line presets, section "Lignes": widths and Windows RGB colours.
extern std::int32_t epaisseur_ligne[4];
extern COLORREF couleur_ligne[4];

// Command lines of the outside bitmap editors, section "Bitmap" (at most 10).
extern std::vector<std::string> editeurs_bitmap;

// Page options of section "Configurer Page" read at start-up; all but two
// are written back at shut-down.
extern bool afficher_le_nom_des_points;                  // 2234, written back
extern bool afficher_les_points_de_controles;            // 2235, written back
extern bool attirer_seulement_les_bitmaps_avec_guides;   // 2331, written back
extern bool compatibilite_des_fichiers;                  // 2336, written back
extern bool sauver_en_bitmap_a_l_enregistrement;         // 2337, written back
extern bool ouvrir_les_associations;                     // 2339
extern bool fleches_sur_les_points_de_controles;         // 2340
extern bool organigramme_relier_avec_des_jonctions;      // 2341, written back

// ---- the loader ----------------------------------------------------------------

// One entry of the recent-files list (section "Program", keys "1" to "10").
struct RecentFileEntry {
  std::string texte;         // the menu text: before the first comma, or the whole text
  std::string chemin;        // after the comma, trimmed and cut at its first blank
  bool actif = false;        // the file exists; greyed otherwise
  std::int32_t commande = 0; // 601 to 610
};

// Reads the recent files up to the first empty key. When a list is given the
// trimmed text after each comma is added to it. The caller that holds the
// File menu appends a separator before the first entry, then the entries
// with their command ids, greyed when not actif.
std::vector<RecentFileEntry> Lecture_section_Program(std::vector<std::string>* liste);
// Page set-up into Rec_Taille_doc_partage, then its page size in twips.
void Lecture_section_Config_page();
// Line presets; writes them with their comment on a first start.
void Lecture_section_Epaisseur_ligne();
// Bitmap editors; "Nb" = 1 and "PBRUSH.EXE" on a first start.
void Lecture_section_Bitmap();

// The start-up loader: help file, the old WIN.INI extension, the preferences,
// the grid, recent files, page set-up, line presets and bitmap editors.
void init_profile_string(std::vector<std::string>* liste);

// The unit's start-up: the snapping distance and two display switches, the
// loader, then the page options. Its shut-down writes the page options back.
void kv_ini_initialization();
void kv_ini_finalization();
