#pragma once
// The main menu bar, built from one table: each entry names its menu, its
// command id, its caption and the text of its key. An id is in the table
// only when a dispatch stage of the drawing window acts on it; the tests
// walk the table and the accelerator file to hold that.

#include <cstdint>  // int32_t
#include <vector>

#include "platform/base/types.h"  // HMENU

// The top menus, in bar order.
enum Tmenu_principal : std::int32_t {
  TMP_Fichier = 0,
  TMP_Edition,
  TMP_Selection,
  TMP_Typographie,
  TMP_Affichage,
  TMP_Page,
  TMP_Grille,
  TMP_Image,
  kNombreDeMenusPrincipaux
};

// A separator has id 0; a submenu filled by its own code has a negative id
// (kSousMenuFichiersRecents...).
struct Tentree_du_menu {
  Tmenu_principal menu;
  std::int32_t id;
  const char* libelle;  // the caption, "&" before the mnemonic
  const char* touche;   // the key text shown right of it; "" when none
  // The caption of the submenu it sits in; nullptr at the top. A submenu
  // of a submenu is named by its path, the captions joined by " > ".
  const char* sous_menu = nullptr;
};

inline constexpr std::int32_t kSousMenuFichiersRecents = -1;
// The submenu "Regarder ces images": the review list of the remembered images.
inline constexpr std::int32_t kSousMenuImagesARevoir = -2;
// The font submenus of "Typographie": the vector fonts and the TrueType
// faces (shell/lectures_typographiques.h fills them).
inline constexpr std::int32_t kSousMenuFontesVectorielles = -3;
inline constexpr std::int32_t kSousMenuTrueTypes = -4;
// The submenu "Calques" of "Affichage": the drawing's layers
// (view/menu_des_calques.h), built anew with the bar.
inline constexpr std::int32_t kSousMenuCalques = -5;

// Every entry, in the bar's order.
const std::vector<Tentree_du_menu>& Table_du_menu_principal();
// Builds the bar: one pop-up per top menu, "libelle\ttouche" items, the
// submenus in place, the recent-files submenu empty (Remplir_les_fichiers_recents).
HMENU Construire_le_menu_principal();
// The recent-files submenu of the last bar built; 0 before.
HMENU Menu_des_fichiers_recents();
// Empties the recent-files submenu and lists the "xfile" entries 1..count
// (at most 10) as ids 601..610; "(vide)" greyed when there is none.
void Remplir_les_fichiers_recents(HMENU sous_menu);
// Lists the drawing's layers anew in the "Calques" submenu of the last bar
// built (the frame does it as a title of the bar opens).
void Actualiser_le_menu_des_calques();
// The "Regarder ces images" submenu of the last bar built; 0 before.
HMENU Menu_des_images_a_revoir();
// Empties it and, once the review list is read, lists its entries
// (Initialisation_des_image_a_revoir); greyed in its menu while no image
// is remembered.
void Remplir_les_images_a_revoir(HMENU barre);
