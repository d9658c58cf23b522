#pragma once
// `TcometeDialog`: the picture, the two switches, the counts and the radii
// of new comets, on the current comet settings `ppr.Rec_comete` (radii in
// tenths of a millimetre). Transfers on OK only.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // TaideDialog

class Tcheckbox;
class Tradiobutton;
class TNumEdit;

class TcometeDialog : public TaideDialog {
 public:
  // Radio buttons: circle, triangle, diamond, square, each at random.
  static constexpr std::int32_t kIdCercle = 100;
  static constexpr std::int32_t kIdMultiple = 104;
  static constexpr std::int32_t kIdAngleLibre = 180;
  static constexpr std::int32_t kIdProgression = 199;
  // Numeric edits, in the record's order: counts at start and end, spread
  // radii at start and end, picture sizes at start and end.
  static constexpr std::int32_t kIdNb1 = 200;
  static constexpr std::int32_t kIdRayonPoint2 = 205;

  // "DIALOG_COMETE", help 518, on `ppr.Rec_comete`.
  explicit TcometeDialog(TWinbase* owner);
  // Centred on the screen; the states below.
  void Setupwindow() override;
  // After the shapes and "Valide": the "to" values (and their heading)
  // only with "Valide", "Angle libre" for every shape but the circle.
  void WMCOMMAND(TMessage& msg) override;
  void Etats();

  Tradiobutton* radios[5] = {};  // children, owned by the dialog's child list
  Tcheckbox* check_angle_libre = nullptr;
  Tcheckbox* check_valide = nullptr;
  TNumEdit* nombres[6] = {};
};
