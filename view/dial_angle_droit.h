#pragma once
// "Insérer une ligne avec un angle droit" (`TDial_prolonger_par_un_angle_droit`):
// the length of the segment the command 9479 appends at a right angle, its
// turn, and the repetition with a growth factor. The values live in one
// record kept between openings for the program's run.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"      // LongBool

class Tedit;
class Tradiobutton;
class TNumEdit_plus_moins;

#pragma pack(push, 1)
// In the order the dialog creates its controls.
struct Trec_angle_droit {
  std::int32_t longueur = 0;         // 1000: tenths of a millimetre, 0..10000
  LongBool sens_horaire = -1;        // 1001
  LongBool sens_anti_horaire = 0;    // 1002
  LongBool repeter = 0;              // 1004
  std::int32_t nombre_de_fois = 10;  // 1005: 1..999
  std::int32_t facteur = 10;         // 1006: percent, 0..999
  char angle[11] = {};               // 1003: the last segment's angle, shown
};
#pragma pack(pop)

// The record of the dialog, kept between openings.
extern Trec_angle_droit Rec_angle_droit;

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
