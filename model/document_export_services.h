#pragma once
// What the export dialogs ask of the document before the document and its
// drawing window are built: the document's file name and two queries the
// document answers once it exists. A query left unset means "unknown": the
// dialog then leaves the fields it would fill as they are.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // HWND, TPoint, TRect

// The full name of the current document's file; empty while it was never
// saved.
extern std::string Nom_du_document;

// `tcol_plan.obtenir_la_taille_du_bitmap`: the pixel size of the document
// rendered at `zoom` (1.0 = 100 %) for the window; false when unknown.
extern bool (*obtenir_la_taille_du_bitmap)(HWND window, TPoint& taille, double zoom);
// The frame (twips) of the selected shapes of the active layer; false
// without an active layer or a selection.
extern bool (*cadre_de_la_selection_active)(TRect& cadre);

class TCalque;
// The number of selected elements of a layer; unset while the document has
// no selection (the dialogs then count none).
extern std::int32_t (*nombre_d_elements_selectionnes)(TCalque* calque);
