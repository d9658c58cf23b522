#pragma once
// The attribute, palette, pen-to-pen and shape-edit dialogs as far as the
// lower layers meet them (the colour wheel lays itself out for the palette
// dialog, the stop editor notifies the drawing-attributes dialog, the
// pop-up colour chooser names the hovered colour in the shape-edit dialog),
// with the references that are nil while they are closed, kept below
// (model/plume_de_lune_state.h, framework/dial_edit_forme.h). Their
// controls, transfer records and behaviour belong to the dialogs' own
// units.

#include "framework/dial_edit_forme.h"  // dial_edit_forme
#include "framework/help_dialogs.h"     // ThelpDialog, Taidedlgwindow_mini
#include "model/plume_de_lune_state.h"  // Plume_de_lune_a_l_autre_Dialog

// The palette dialog ("DIALOG_PALETTE"): the colour wheel uses its
// non-compact layout inside it.
class TPalDialog : public ThelpDialog {
 public:
  using ThelpDialog::ThelpDialog;
};

// The drawing-attributes dialog ("DIALOG_DESSIN", TDessDialog) is in
// dialogs/dess_dialog.h.

// The pen-to-pen dialog ("D_PLUME_DE_LUN_A_LAUTRE"): the animated
// variable-width strokes pause only while it is open.
class TPlume_de_lune_a_l_autre_Dialog : public Taidedlgwindow_mini {
 public:
  using Taidedlgwindow_mini::Taidedlgwindow_mini;
};
// Plume_de_lune_a_l_autre_Dialog: model/plume_de_lune_state.h.

// The shape-edit (information) dialog: a pop-up colour chooser opened from
// it writes the nearest colour name, a blank and the HTML code of the
// hovered colour into its colour-name static (SetText); the dialog hands
// itself and that static to the chooser in `dial_edit_forme`.
class Tdial_edit_forme : public Taidedlgwindow_mini {
 public:
  using Taidedlgwindow_mini::Taidedlgwindow_mini;
};
