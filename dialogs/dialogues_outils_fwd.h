#pragma once
// The parameter dialogs of the shape tools, for the drawing window's
// commands 704 (rectangle), 705 (rounded rectangle) and 707 (quarter and
// half circle). Each runs modally, owned by `owner`; OK writes the controls
// into the tool's record, Annuler leaves it.

#include "platform/base/types.h"  // HWND

void Affiche_Dialogue_rectangle(HWND owner);
void Affiche_Dialogue_rectarond(HWND owner);
void Affiche_Dialogue_quart_et_demi_cercle(HWND owner);

// The line tool's dialog "Symbole des lignes" (command 702), on
// `ppr.Rec_Ligne_Symbole`; OK also keeps the logometer choice.
void Affiche_Dialogue_ligne(HWND owner);

// The line tool's placement window "Placer un segment", modeless, owned by
// `owner` (the drawing window). The tool keeps the reference; the window
// goes with its owner, after which the reference is no longer a live window
// (Placer_visu_vivant answers false).
class TW_placer_Visu;
class TWinbase;
TW_placer_Visu* Creer_la_fenetre_de_placement(HWND owner);
bool Placer_visu_vivant(const TWinbase* fenetre);
// Shows or hides a live window; nothing for another.
void Montrer_la_fenetre_de_placement(TWinbase* fenetre, bool montrer);
// Closes a live window and frees it (the tool that made it goes).
void Fermer_la_fenetre_de_placement(TWinbase* fenetre);

// The star tool's dialog "Polygones" (command 706), on `ppr.Rec_Star`.
void Affiche_Dialogue_polygone(HWND owner);

// The oval tool's dialog "Cercle" (command 703), on `ppr.Rec_Cercle`.
void Affiche_Dialogue_cercle(HWND owner);

// The rotation dialog (command 708), on `ppr.Rec_rotation`, with its
// animation of the selected element.
void Show_dialog_rotation(HWND owner);

// The projection tool's modeless dialog "Projections", on `ppr.Rec_sphere`:
// shown (or brought to the front when it is open already), owned by
// `owner` (the drawing window).
void Affiche_Dialogue_sphere(HWND owner);
// The open dialog's window, nil when it is not open.
HWND Dialogue_sphere_ouvert();
// Closes the dialog and frees it.
void Fermer_le_dialogue_sphere();
