#pragma once
// The shadow dialog "Ombre Projetée" (`TOmbreDialog`, DIALOG_OMBRE, help
// 521): the cast shadow of the selection (on or off, sinusoidal, direction,
// length, offset, stroke width, number of steps, front and back colours or
// its own row of transition colours, transparency), written into every
// selected element at each change, and an animation that turns it.
// Toggled by command 508; open while "Attributs"/"Afficher l'ombre" is 1.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TIndicer_dialogue
#include "model/tool_defaults.h"     // Trec_Ombre

class Tcheckbox;
class TNumEdit_plus_moins;
class Tombre_direction_button;
class T_define_ombre;
class T_previsu_linear_ombre;
class TOmbreDialog;

// The open dialog; nil while it is closed.
extern TOmbreDialog* dialogue_ombre;

// The shadow's front colour (104) and back colour (every other id).
class Tcolor_ombre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TOmbreDialog : public TIndicer_dialogue {
 public:
  explicit TOmbreDialog(TWinbase* owner);
  ~TOmbreDialog() override;  // the animation stopped

  Tcheckbox* Check_enable = nullptr;         // 106
  Tcheckbox* Check_Sinus = nullptr;          // 201
  Tombre_direction_button* angle = nullptr;  // 101
  TNumEdit_plus_moins* Plong = nullptr;      // 102
  TNumEdit_plus_moins* Pdecalage = nullptr;  // 103
  TNumEdit_plus_moins* Pepaisseur = nullptr; // 1000
  TNumEdit_plus_moins* Petape = nullptr;     // 400
  Tcolor_ombre_button* color1 = nullptr;     // 104
  Tcolor_ombre_button* color2 = nullptr;     // 105
  Tcheckbox* Check_color_multiple = nullptr; // 501
  Tcheckbox* Check_HLS = nullptr;            // 503
  Tcheckbox* Check_Exp = nullptr;            // 504
  Tcheckbox* Check_Transparence = nullptr;   // 1001
  TNumEdit_plus_moins* valeur_Transparence = nullptr;  // 1002
  Tcheckbox* Check_Variable = nullptr;       // 1004
  T_previsu_linear_ombre* Preview = nullptr; // 399
  T_define_ombre* Define_gradian = nullptr;  // 310
  bool boolean_modifier = false;
  Trec_Ombre private_Rec_ombre;
  bool self_timer_lancer = false;

  void Setupwindow() override;
  // The last selected element's shadow, when the dialog is shown.
  void Actualisation();
  void Appliquer_les_indices_des_couleurs_de_transition() override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void wmstop_mouvement(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  // The shadow's stops at round(i / (c - 1) * 1000).
  void Repartir_egalement();

 private:
  // The record into every selected element; one undo step unless a drag
  // is under way (its end records it).
  void appliquer(bool enregistrer);
  void mise_en_page(std::int32_t id);
  // The attribute panel's shadow direction slider and display take the dial's angle.
  void angle_au_panneau_des_attributs();
  bool chargement_ = false;
};

void Inscrire_le_dialogue_ombre();
