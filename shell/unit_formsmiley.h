#pragma once
// The author form `TFormsmiley` (command 994 of the drawing window, reached
// through fenetres_du_shell.formulaire_de_l_auteur): a modal form with the
// program's name beside a smiley it paints; "Fermer" closes it.

#include "framework/wdialog.h"  // TDialog
#include "platform/base/types.h"  // HWND, HDC

class TFormsmiley : public TDialog {
 public:
  explicit TFormsmiley(TWinbase* owner);
  // The smiley, painted over the dialog's background (the name and
  // "Fermer" are the template's controls).
  void _Paint(HDC dc) override;
};

// Shows the form modally over `proprietaire`; false when it could not open.
bool Afficher_le_formulaire_de_l_auteur(HWND proprietaire);
