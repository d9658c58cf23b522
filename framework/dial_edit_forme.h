#pragma once
// The shape-edit (information) dialog as the pop-up colour chooser reaches
// it: a chooser opened from that dialog writes the nearest colour name, a
// blank and the HTML code of the hovered colour into its colour-name
// static. The dialog fills this record when it opens and clears it when it
// closes; both nil while it is closed.

class TWinbase;
class Tstatic;

struct TDial_edit_forme_ouvert {
  TWinbase* dialogue = nullptr;          // the open dialog
  Tstatic* nom_de_la_couleur = nullptr;  // its colour-name static, a child of it
};
extern TDial_edit_forme_ouvert dial_edit_forme;
