#pragma once
// What the module of the docked panels owns for the whole run: the 23 menu
// pictures its pop-up menus share, the history and capital-letters switches
// read from the settings store, and the start values of a few globals of
// the panels. Started once before the main frame creates the panels,
// ended once after the last panel is gone.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // HBITMAP, COLORREF

// The shared menu pictures, in the order of their table: 122, 9524, 121,
// 123, 9901, 9901 (a second handle), 124, "bmp_visible", "bmp_invisible",
// "bmp_visible_rapide", 9903, 9482, 9483, 9485, 9496, 9495, 9533, 9533 (a
// second handle), 9921, 9484, 9923, 9920, 9224. A picture that cannot be
// loaded stays null. Users put them in their menu items and keep no copy.
inline constexpr std::int32_t kNombreImagesDeMenu = 23;
extern HBITMAP images_des_menus_des_panneaux[kNombreImagesDeMenu];
// The shared picture of a resource of that table (number or name), null when
// the table has none or it could not be loaded. The menus put it in their
// items as it is and never delete it.
HBITMAP Image_de_menu_partagee(std::int32_t numero);
HBITMAP Image_de_menu_partagee(const char* nom);

// The layer translation dialog's transfer record: distances in tenths of a
// millimetre, the repeat switch and the number of repetitions.
// It is the dialog's transfer record: one 4-byte slot per control, in the
// order of the controls.
struct TTransfert_translation {
  std::int32_t distance_horizontale = 0;  // mm
  std::int32_t distance_verticale = 0;    // mm
  LongBool repeter = 0;
  std::int32_t repetitions = 10;
};
static_assert(sizeof(TTransfert_translation) == 16);
extern TTransfert_translation transfert_translation;
// The history switch: "Activer l'historique" of "Zizire N°15" is 1 (default 1).
extern bool historique_actif;

// The large-type switch ("Grosse typographie" of "Zizire N°15", 1 = on,
// default 0), read at the module's start; the counts panel toggles it and
// the control centre reads it.
extern bool grosse_typographie;
// The circular reticle: shown around the pointer with the reticle.
extern bool reticule_circulaire;

// Sets the start values, reads the switches (the capital-letters switch
// into libelles_en_majuscules) and loads the pictures. A second call before
// the end does nothing.
void Demarrer_le_module_des_panneaux();
// Deletes the pictures once, when the last start is ended.
void Terminer_le_module_des_panneaux();
