#pragma once
// The dark interface switch of the palettes and its toggle.
//
// There is one switch: `interface_sombre` (foundation/wmain_state.h), stored as
// "Config Tool"/"iv" = "Oui" (dark) or "Non". The black-background mode the
// selection painters read (`mode_fond_noir`) and the drawing's inverse video
// (`video_inverse`) are that same switch under the names their readers use.

#include "model/woutil_state.h"  // mode_fond_noir, cadre_fin_ecran_principal
#include "platform/base/types.h"  // HWND

// Repaints the keys of the open on-screen keyboard window; the keyboard
// window installs it (files/clavier.h). Unset: no keyboard is open.
extern void (*repeindre_les_touches_du_clavier)();
// The on-screen keyboard window while it is open and shown, else nil; the
// keyboard window installs it (files/clavier.h). Unset: no keyboard.
extern HWND (*fenetre_du_clavier_visible)();

// Turns the dark interface over and has everything repaint in its new
// colours: the open attribute dialogs (through a selection change with the
// dialog refresh forced on), the character windows, every window and its
// children, the palette's page colours (Set_etat_noir_blanc), the rulers
// and the pop-up bars; then stores the switch and marks the drawing
// modified. A window that fails to repaint does not stop the toggle.
void Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc();
