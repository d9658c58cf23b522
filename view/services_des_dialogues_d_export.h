#pragma once
// The drawing's answers to the export dialogs (model/document_export_services.h):
// the pixel size of the drawing rendered at a zoom, the frame of the
// active layer's selection and a layer's selection count, read from the
// current drawing window's document.

#include <cstdint>  // int32_t

#include "platform/base/types.h"  // TRect

class TCalque;

// The frame (twips) of the selected shapes of `calque` (the union of their
// rectangles); the progress line advances every 32 shapes. False when
// nothing is selected.
bool Cadre_des_formes_selectionnees(TCalque* calque, TRect& cadre);

// Installs the three answers; called by the shell's start-up. With no
// drawing window open they answer "unknown".
void installer_les_services_des_dialogues_d_export();

// The size in bytes of the active layer's single selected picture written
// as a file of that kind (BMP, JPEG, GIF, TGA, TIFF), measured on a
// temporary file removed afterwards; -1 when the selection is not one
// picture or the kind is not a picture format. Installed as
// `mesurer_le_bitmap_selectionne` (view/unit_menu.h) by the installer above.
enum TyPeVoir_ce_fichier : std::uint8_t;
std::int64_t Mesurer_le_bitmap_selectionne(TyPeVoir_ce_fichier kind);
