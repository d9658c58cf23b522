#pragma once
// What the drawing window's typography commands ask of higher folders:
// the TrueType face list of the font menus (the shell's reader of the
// installed faces) and the on-screen keyboard (files/), told of a new face
// or stroke font while it is open. Each is installed by its owner; unset,
// it answers nothing (no face: the command changes nothing) or is not told.

#include <cstdint>  // int32_t
#include <string>

#include "platform/base/types.h"  // HWND

struct Tservices_typographiques {
  // The face of entry k of the TrueType font menu (command 7500 + k); false
  // when the list does not exist yet or has no such entry.
  bool (*nom_de_la_true_type)(std::int32_t k, std::string& nom) = nullptr;
  // The keyboard window while it is open.
  void (*changement_de_true_type)(const std::string& nom) = nullptr;
  void (*changement_de_fonte)(const std::string& nom) = nullptr;
  // The font preview strip (panels/) while it shows: the face of a
  // highlighted TrueType menu item drawn in that face, "" once the menu
  // closes (the strip goes back to the stroke-font sample).
  void (*apercu_de_la_true_type)(const std::string& face) = nullptr;
};
extern Tservices_typographiques services_typographiques;

// The typography button of the lower tool bar (the shell's), which labels
// the selection: repaints it. Installed by the button when it is made and
// cleared when it goes; unset, there is no button to repaint.
extern void (*redessiner_le_bouton_typographique)();
// The same button's window, for the drawing window's press that paints over
// its label; installed and cleared with the repaint above; unset or 0,
// there is no button.
extern HWND (*fenetre_du_bouton_typographique)();

// The text tool's block-selection mode, off at start; the context menu of a
// text block offers command 9174 as "Mode paragraphe" while it is on.
extern bool mode_de_selection_de_bloc;
