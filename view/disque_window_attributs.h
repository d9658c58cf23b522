#pragma once
// What the attribute panel, the gradient panels and the title bar pass to
// the drawing window's attribute operations, and the pure parts of those
// operations (labels, titles, kinds of picture files), kept apart so that
// they can be checked without a window.

#include <cstdint>  // int32_t, int64_t
#include <string>
#include "view/numeros_des_commandes.h"  // kCmd...

// The value a slider or switch of the attribute panel sets on the selected
// elements (Set_current_value_selon, Set_current_active_attributs). The
// order is the panel's: do not reorder.
enum T_Set_current : std::uint8_t {
  sct_stroke,                 // tenths of mm
  sct_stroke_went,            // tenths of mm
  sct_stroke_seconde,         // tenths of mm
  sct_transparence,           // percent
  sct_perspective,            // mm
  sct_relief_on_off,
  sct_relief_angle,
  sct_relief_lumiere,
  sct_relief_minimum,
  sct_lumiere_on_off,
  sct_light_direction,
  sct_light_bordure,          // mm
  sct_shadow_on_off,
  sct_ombre_longeur,          // mm
  sct_ombre_direction,
  sct_ombre_nombre_etape,
  sct_ombre_decalage,         // mm
  sct_gradians_on_off,
  sct_gradians,               // mm
  sct_outline_on_off,
  sct_outline,                // mm
  sct_rotation,               // degrees
  sct_cotation_angle,
  sct_cotation_taille,        // mm
  sct_active_cotation,
  sct_cotation_fermeture,
  sct_cotation_colorer,
  sct_cotation_sur_tous_les_segments,
  sct_cotation_afficher_la_cote,
  sct_cotation_afficher_les_taquets,
  sct_cotation_deplacer_le_taquets_superieur,  // mm
  sct_cotation_deplacer_le_taquets_inferieur,  // mm
  sct_ombre_color,
  sct_relief_color,
  sct_lumiere_color,
  sct_ombre_color_bakground,
};

// The commands of the attribute family the second stage runs.
// Posted by "Colorier le texte" when the coloured bitmap label has no button text.
// Sent to open the light dialog before the light colour is set.

// The picture format a linked image is written back in, from its former
// file name; `nom` may come back lower-cased (see the definition).
enum class Tgenre_d_image : std::uint8_t { aucun, jpeg, bmp, gif, png };
Tgenre_d_image Genre_de_l_image(std::string& nom);
// Where a linked image is written back: `dossier` (the drawing's folder,
// its final separator included) and the file-name part of its former file;
// "" when there is no folder or the former name holds no plain file name.
std::string Fichier_de_l_image_incorporee(const std::string& dossier, const std::string& ancien_nom);

// The undo label of a bitmap filled with one colour: "La couleur" and the
// pixel count n in the unit that suits it (Pixel, Pixels, MégaPixels,
// GigaPixels), then the colour's name; commas become dots.
std::string Libelle_couleur_des_pixels(std::int64_t n, const std::string& nom_de_la_couleur);

// The main frame's title for a document: "+*+ " first while modified, the
// name's first letter upper-cased, then " - Zorid-Rozo".
std::string Titre_du_document(const std::string& nom, bool modifie);

// True when `s` (at most 18 characters) is the end of "301.663 298.275 mo".
bool last_car_is(const char* s);

// The status text of a write-back of n files: " fichier(s) enregistré(s)".
std::string Texte_des_fichiers_enregistres(std::int32_t n);
// The end of the list of written names: "Avec n fichier(s) recouvert(s)"
// when any, then CR LF, "Qui se compose de ", the bytes with dots, "Octets".
std::string Bilan_des_fichiers_enregistres(std::int32_t recouverts, std::int64_t octets);

// Tick counts (ms) of the program's start and of the end of the last file
// load or scan report, for the start-up report.
extern std::int64_t tick_du_demarrage;
extern std::int64_t tick_du_dernier_chargement;
// The program's start on the tick count (GetTickCount) the start-up title
// counts with; 0 when the start was not noted.
std::int32_t Tick_du_demarrage_du_programme();
