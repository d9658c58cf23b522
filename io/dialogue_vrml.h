#pragma once
// The VRML export's options ("Export Vrml", DIALOG_VRML, help 120): which
// solids each segment gives (cylinders, spheres, an elevated wall and its
// height) and whether colours are diffuse or emissive. Over `rec_vrml`:
// OK writes the controls into it, Annuler leaves it.

#include "framework/help_dialogs.h"  // TaideDialog

class Tcheckbox;

class TReality_dialog : public TaideDialog {
 public:
  explicit TReality_dialog(TWinbase* owner);

  Tcheckbox* check_elevation = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

 private:
  void regles();
};

// Runs the dialog over `rec_vrml`; true after OK.
bool Demander_les_options_vrml(TWinbase* owner);
