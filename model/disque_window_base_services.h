#pragma once
// What the bounded element and its selection painters ask of the drawing
// window base: whether its bitmap tool window is shown, and what its
// current tool is doing. The drawing window keeps these current.

#include "platform/base/types.h"  // HWND

// The bitmap tool window of the drawing window (`window_bitmap`); nil while
// it does not exist.
extern HWND window_bitmap_hwnd;

// True while the bitmap tool window exists and is shown: the GDI+ handles
// and the rotation hit test are then left out.
bool Fenetre_bitmap_visible();

// The current tool of the drawing window's tool owner (`window_outils.actif`)
// as the selection painters read it. The tool owner updates it when the
// current tool changes and when that tool's mouse button goes down or up;
// with no drawing window both stay false.
struct Etat_outil_actif {
  bool est_outil_fleche = false;  // the current tool is a `Toutil_fleche`
  bool souris_appuyer = false;    // its mouse button is held
};
extern Etat_outil_actif outil_actif_du_dessin;
