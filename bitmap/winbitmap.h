#pragma once
// Unit `Winbitmap`: the pictogram menus shared by the windows that let the
// user pick a picture from the folder "Pictogramme" beside the program (the
// paint tool window's pattern picture, the pattern editor, the variable
// dialog). Each sub-folder is a submenu, each of its ".bmp" files an item,
// numbered 10000 + a counter running over all submenus in folder order.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>

#include "platform/base/types.h"  // HMENU

class TBitmap;

inline constexpr std::int32_t kPremierPictogramme = 10000;

// The folder "Pictogramme\" beside the program.
std::string Dossier_des_pictogrammes();
// With `en_popup` a new pop-up menu holding the submenus, returned;
// otherwise the submenus go into a popup "Pictogramme" appended to `menu`,
// which is returned. Each item shows its picture as its check marks.
HMENU Ajouter_le_menu_des_pictogramme(HMENU menu, bool en_popup);
// The picture of command `id`, its file name without ".bmp" and its full
// path; false (nothing set) when no pictogram has that command.
bool Rechercher_le_bitmap_correspondant(std::int32_t id, std::unique_ptr<TBitmap>& image, std::string& nom,
                                        std::string& chemin);
