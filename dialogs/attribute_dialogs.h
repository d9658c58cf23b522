#pragma once
// The attribute, palette and shape-edit dialogs as far as the
// lower layers meet them (the colour wheel lays itself out for the palette
// dialog, the stop editor notifies the drawing-attributes dialog, the
// pop-up colour chooser names the hovered colour in the shape-edit dialog),
// with the references that are nil while they are closed, kept below
// (framework/dial_edit_forme.h). Their
// controls, transfer records and behaviour belong to the dialogs' own
// units.

#include "framework/dial_edit_forme.h"  // dial_edit_forme
#include "framework/help_dialogs.h"     // ThelpDialog, Taidedlgwindow_mini

// The palette dialog ("DIALOG_PALETTE"): the colour wheel uses its
// non-compact layout inside it.
class TPalDialog : public ThelpDialog {
 public:
  using ThelpDialog::ThelpDialog;
};

// The drawing-attributes dialog ("DIALOG_DESSIN", TDessDialog) is in
// dialogs/dess_dialog.h.

// The pen-to-pen dialog: dialogs/dialplume.h.

// The shape-edit (information) dialog: dialogs/dial_info.h.
