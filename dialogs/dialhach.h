#pragma once
// The hatching dialog "Hachure" (`Thachure_Dialog`, DIALOG_HACHURES, help
// 523): one or two families of parallel strokes on the selected shapes,
// each with its direction (a dial and a typed angle kept in step), its
// stroke width in twips and its colour, a spacing and optional dashes with
// random spacing. Every change goes into every selected shape; Apply
// records the undo step "Le hachurage"; Cancel gives every selected shape
// back the hatching shown when the dialog opened. Toggled by command 506;
// open while "Attributs"/"Afficher les hachures" is 1.

#include <cstdint>  // int32_t
#include <string>

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/tool_defaults.h"     // Trec_hachure

class Tcheckbox;
class TNumEdit_plus_moins;
class Tstatic;
class Thachure_Dialog;

// The open dialog; nil while it is closed.
extern Thachure_Dialog* dialogue_hachure;

// A stroke width in twips as the dialog shows it beside its edit:
// "2.54 mm" for 144.
std::string Epaisseur_de_hachure_en_mm(std::int32_t twips);

// The first (103) and second (106) colours of the hatching.
class Tcolor_hachure_button_uno : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_hachure_button_dos : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The first (101) and second (105) directions' dials.
class Thachure_direction_button_uno : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
};
class Thachure_direction_button_dos : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
};

class Thachure_Dialog : public Taidedlgwindow_mini {
 public:
  explicit Thachure_Dialog(TWinbase* owner);
  ~Thachure_Dialog() override;  // Terminer

  // In the order of the record `Trec_hachure` they transfer.
  Tcheckbox* Check_enable_uno = nullptr;                  // 100
  Tcheckbox* Check_enable_dos = nullptr;                  // 110
  TNumEdit_plus_moins* PEspacement = nullptr;             // 102
  Tcheckbox* check_espacement_tiretet = nullptr;          // 400
  TNumEdit_plus_moins* edit_num_angle_en_degre_un = nullptr;    // 1001
  TNumEdit_plus_moins* edit_num_angle_en_degre_deux = nullptr;  // 1003
  TNumEdit_plus_moins* edit_num_width_un = nullptr;       // 1005
  TNumEdit_plus_moins* edit_num_width_deux = nullptr;     // 1006
  Thachure_direction_button_uno* Angle_uno = nullptr;     // 101
  Thachure_direction_button_dos* Angle_dos = nullptr;     // 105
  Tcolor_hachure_button_uno* Color_hachure_uno = nullptr; // 103
  Tcolor_hachure_button_dos* Color_hachure_dos = nullptr; // 106

  bool boolean_modifier = false;  // a change reached the selection
  Trec_hachure private_rec_hachure;  // the values at the opening
  // The widths seen at the last timer tick, the angles last passed between
  // a dial and its edit (-1: none yet).
  std::int32_t int_width_one = -1, int_width_two = -1;
  std::int32_t old_angle_uno = -1, old_angle_dos = -1;

  void Setupwindow() override;
  // The first selected shape's hatching shown and given to the whole
  // selection (command 1000); nothing without a selected shape.
  void Actualisation();
  // The dialog forgets itself: the open-state setting goes to 0 and the
  // timer stops. On OK, on closing and when the object goes.
  void Terminer();
  void Gere_Enable();
  // The controls into every selected shape of the active layer; false
  // when none was reached.
  bool Attribuer();

  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

 private:
  // An edit (its id) or a dial (its window) changed.
  void changement(std::int32_t id, HWND fenetre);
  bool chargement_ = false;
  bool termine_ = false;
  // The widths in millimetres beside their edits (statics 10 and 20).
  Tstatic* millimetres_un_ = nullptr;
  Tstatic* millimetres_deux_ = nullptr;
};

void Inscrire_le_dialogue_hachure();
