#pragma once
// The layer translation dialog "_TRANSLATION": the horizontal and vertical
// distances (millimetres, -999 to 999) every element of every layer moves
// by, and whether the move repeats n times (0 to 999). Its transfer record
// is `transfert_translation` (panels/panneaux_module.h), kept between
// openings.

#include "framework/help_dialogs.h"  // ThelpDialog

class TNumEdit_plus_moins;
class Tcheckbox;

class Tdial_translation : public ThelpDialog {
 public:
  explicit Tdial_translation(TWinbase* owner);

  TNumEdit_plus_moins* offset_horizontal = nullptr;  // 1000
  TNumEdit_plus_moins* offset_vertical = nullptr;    // 1001
  Tcheckbox* check_reproduire_n_fois = nullptr;      // 1002
  TNumEdit_plus_moins* int_number_of_time = nullptr;  // 1003
  RECT arectangle_help{0, 0, 0, 0};

  void Setupwindow() override;     // then WM_COMMAND 0, which sets the enabling
  void WMCOMMAND(TMessage& msg) override;  // 1004 negates; 1003 follows 1002
  void _Paint(HDC dc) override;    // the help tip at the bottom right
  void WMLBUTTONDOWN(TMessage& msg) override;  // help page 418 on the tip
  void WMMousemove(TMessage& msg) override;
};

// Asks the distances, then moves every element of every layer of the
// drawing window's drawing: one undo step "La Translation" (1993). Nothing
// when the dialog is cancelled or there is no drawing window.
void Deplacer_ces_calques_selon_une_translation(TWinbase* owner);
