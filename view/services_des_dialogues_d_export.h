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
