#pragma once
// "Insérer une ligne avec un angle droit" (`TDial_prolonger_par_un_angle_droit`):
// the length of the segment the command 9479 appends at a right angle, its
// turn, and the repetition with a growth factor. The values live in one
// record kept between openings for the program's run.

#include <cstdint>  // int32_t

#include "foundation/unit_initialisation.h"  // TRec_prolonger_par_un_angle_droit, rec_prolonger_par_un_angle_droit
#include "framework/help_dialogs.h"  // ThelpDialog

class Tedit;
class Tradiobutton;
class TNumEdit_plus_moins;

// The record of the dialog, kept between openings: the start-up values'
// record (foundation/unit_initialisation.h), in the order the dialog
// creates its controls.
using Trec_angle_droit = TRec_prolonger_par_un_angle_droit;
extern Trec_angle_droit& Rec_angle_droit;

class TDial_prolonger_par_un_angle_droit : public ThelpDialog {
 public:
  explicit TDial_prolonger_par_un_angle_droit(TWinbase* owner);

  Tedit* angulary = nullptr;                                   // 1003
  Tradiobutton* radio_repeter_un_certain_nombre_de_fois = nullptr;  // 1004
  TNumEdit_plus_moins* nombre_de_fois = nullptr;               // 1005
  TNumEdit_plus_moins* facteur = nullptr;                      // 1006

  void Setupwindow() override;
  // After the base handling, the repetition controls follow 1004.
  void WMCOMMAND(TMessage& msg) override;

 private:
  void Suivre_la_repetition();
};
