#pragma once
// The mirror dialog "Mirroir" (`TMirroirDialog`, DIALOG_MIRROIR, help 537):
// a reflection below the selected shapes, its offset, its transparency and
// its colour, uniform or graded between two colours. Modal, with the
// selection changing live: Cancel gives every selected shape the values of
// the opening, OK records the undo step "Le miroir". Command 515.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "model/tool_defaults.h"     // TRec_mirroir

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class TDisque_window;
class tcol_plan;

// The mirror's colours, kept in the current drawing attributes: 201 and
// 301 the second brush's, 302 the third brush's; any other id `valeur`.
COLORREF Couleur_du_miroir(std::int32_t id, COLORREF valeur);

class Tcolor_mirroir_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TMirroirDialog : public ThelpDialog {
 public:
  TMirroirDialog(TWinbase* owner, tcol_plan* dessin);

  // In the order of the record `TRec_mirroir` they transfer.
  Tcheckbox* Check_enable = nullptr;                 // 100
  TNumEdit_plus_moins* edit_num_decalage = nullptr;  // 102, tenths of a mm
  TNumEdit_plus_moins* edit_num_transparence = nullptr;  // 501, percent
  Tradiobutton* radio_color_uni = nullptr;           // 200
  Tradiobutton* radio_color_graduelle = nullptr;     // 300
  Tcolor_mirroir_button* color1 = nullptr;           // 201
  Tcolor_mirroir_button* color2 = nullptr;           // 301
  Tcolor_mirroir_button* color3 = nullptr;           // 302
  tcol_plan* ma_collection_plan = nullptr;
  bool boolean_modifier = false;  // a change reached the selection
  TRec_mirroir private_Rec_mirroir;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;

 private:
  void mise_en_page();
  bool chargement_ = false;
  LOGBRUSH brosse2_ouverture_{}, brosse3_ouverture_{};
};

// Command 515: the last selected shape's mirror shown, the dialog run;
// after OK one undo step "Le miroir". Nothing without a drawing or layer.
void Mirroir_de_la_selection(TDisque_window& w);

void Inscrire_le_dialogue_mirroir();
