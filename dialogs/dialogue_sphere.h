#pragma once
// The projection tool's modeless dialog "Projections"
// (`TDial_popup_effet_sherisation`, DIALOG_SPHERE, help 811) on
// `ppr.Rec_sphere`: which projection a drag makes (sphere, black hole,
// cylinders) and what the bitmap projections do, with the drawing window's
// undo and redo at hand. A click on an option writes it into the record at
// once; the options the selection cannot use are greyed.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TDialup

class Tcheckbox;
class Tradiobutton;

// The colour the "Masquer" projection hides: always the current pen colour.
class Tcolor_Masquer_Button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TDial_popup_effet_sherisation : public TDialup {
 public:
  explicit TDial_popup_effet_sherisation(TWinbase* owner);

  Tcolor_Masquer_Button* color_Masquer_Button = nullptr;  // 1010
  Tradiobutton* Masquer = nullptr;                        // 107

  void Setupwindow() override;
  // 1000 undo and 1002 redo on the drawing window, the options into the
  // record; then the controls follow the selection and the undo list.
  void WMCOMMAND(TMessage& msg) override;
  // The colour chosen on the button becomes the current pen colour.
  void WMSet_Painture_Control(TMessage& msg) override;

 private:
  Tcheckbox* cylindre_vertical_ = nullptr;
  Tcheckbox* cylindre_horizontal_ = nullptr;
  void actualiser();
};
