#pragma once
// The axis colours dialog `TAxeDialog` ("Paramètres des axes", command
// 9508): two colour buttons that set, on a coordinate-axes element, the
// colour of its axes (first fill colour, button 1000) and that of its
// graduations and numbers (pen colour, button 1001); the drawing follows
// each change. "Annuler" gives the element back the colours it had when
// the dialog opened.

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"

class tforme_axe_repere;
class TAxeDialog;

// The colour of the axes.
class Tcolor_indice_des_axes : public Tcolor_degra_button {
 public:
  Tcolor_indice_des_axes(TAxeDialog* dialogue, std::int32_t identifiant);
  COLORREF get_color() override;

 private:
  TAxeDialog* dialogue_;
};

// The colour of the graduations and numbers.
class Tcolor_des_axes : public Tcolor_degra_button {
 public:
  Tcolor_des_axes(TAxeDialog* dialogue, std::int32_t identifiant);
  COLORREF get_color() override;

 private:
  TAxeDialog* dialogue_;
};

class TAxeDialog : public ThelpDialog {
 public:
  static constexpr std::int32_t kCouleurDesAxes = 1000, kCouleurDesIndices = 1001;

  // Template string 1933, help 0; the element is not owned.
  TAxeDialog(TWinbase* owner, tforme_axe_repere* forme);

  tforme_axe_repere* forme_d_axe;
  Tcolor_des_axes* couleur_des_axes;             // control 1001
  Tcolor_indice_des_axes* couleur_des_indices;  // control 1000

  // WM_USER+42 from a button: its colour on the element, the owner repainted.
  void WMSet_Painture_Control(TMessage& msg) override;
  void Cancel() override;  // the colours of the opening back

 private:
  COLORREF axes_au_depart_, indices_au_depart_;
};
