#pragma once
// The rotation dialog (`TRotatDialog`, DIAL_ROTAT, help 810) on
// `ppr.Rec_rotation`: the axis, the step and the perspective the rotation
// tool uses, and an animation that turns the active layer's last selected
// element about the chosen axis (a timer of 50 ms replaces its
// deformations by one rotation of a growing angle). OK and Annuler close
// it; the last deformation stays on the element.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // TaideDialog

class Tradiobutton;
class TForme;
class TNumEdit_plus_moins;

class TRotatDialog : public TaideDialog {
 public:
  static constexpr UINT_PTR kTimer = 50;

  explicit TRotatDialog(TWinbase* owner);
  ~TRotatDialog() override;  // the timer stops

  Tradiobutton *Radio_sur_z = nullptr, *Radio_sur_y = nullptr, *Radio_sur_x = nullptr;
  Tradiobutton *Radio_pas_Un = nullptr, *Radio_pas_5 = nullptr, *Radio_pas_10 = nullptr, *Radio_pas_15 = nullptr;
  TNumEdit_plus_moins* num_point_fuite = nullptr;
  bool mon_timer = false;     // the animation runs
  std::int32_t position = 0;  // the angle of the next tick, degrees 0..359
  // The element selected when the animation started: once it has left the
  // layer (deleted, undone) the animation stops.
  TForme* element_anime = nullptr;
  bool a_tourne = false;  // a tick changed an element's deformation

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSetcursor(TMessage& msg) override;
  void lancer_l_animation();
  // One step of the animation (the timer's tick).
  void Tic();
};
