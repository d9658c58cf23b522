#pragma once
// The relief dialog "Relief et Perspective Cavalière" (`TRelief_Dialog`,
// DIALOG_RELIEF, help 522): the projected depth of the selection (on or
// off, direction, length, light and minimum percentages, transparency,
// colour or its own row of transition colours, path transition that may
// undulate or follow a sine, peacock wheel), written into every selected
// element at each change, and an animation that turns the direction.
// Toggled by command 507; open while "Attributs"/"Afficher le relief" is 1;
// `dialogue_relief_ouvert` (view/dialogues_palette_fwd.h) is the open one.

#include <cstdint>  // int32_t
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TIndicer_dialogue
#include "model/tool_defaults.h"     // Trec_Relief

class Tcheckbox;
class TNumEdit_plus_moins;
class Tombre_direction_button;
class T_define_relief;
class T_previsu_linear_relief;
class TRelief_Dialog;
class tcol_plan;
class Tanimation_du_cadran;  // dialogs/dialogue_attribut.h

// The open dialog; nil while it is closed.
extern TRelief_Dialog* dialogue_relief;

// The relief colour (105; 0 for any other id).
class Tcolor_relief_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The colour of the vanishing lines (107; 0 for any other id); hovering it
// shows that colour in the status line's colour box.
class Tcolor_ligne_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  void WMMousemove(TMessage& msg) override;
};

class TRelief_Dialog : public TIndicer_dialogue {
 public:
  explicit TRelief_Dialog(TWinbase* owner);
  ~TRelief_Dialog() override;  // the animation stopped
  // Its saved position has keys of its own under "Position".
  std::string GetClassName() override { return "Perpective"; }

  // In the order of the record `Trec_Relief` they transfer.
  Tcheckbox* Check_enable = nullptr;                      // 100
  Tombre_direction_button* angle = nullptr;               // 101
  TNumEdit_plus_moins* Plongeur = nullptr;                // 102
  TNumEdit_plus_moins* Plumiere = nullptr;                // 103
  TNumEdit_plus_moins* Pminimun = nullptr;                // 104
  Tcheckbox* check_transparence_du_chemin = nullptr;      // 1005
  Tcheckbox* check_des_lignes_de_fuite = nullptr;         // 106 (no window)
  TNumEdit_plus_moins* edit_line_width = nullptr;         // 108 (no window)
  Tcheckbox* check_color_multiple = nullptr;              // 501
  Tcheckbox* check_HLS = nullptr;                         // 503
  Tcheckbox* check_Exp = nullptr;                         // 504
  Tcheckbox* check_Smoothing = nullptr;                   // 123 "Moire"
  Tcheckbox* Check_transition_du_chemin = nullptr;        // 700
  Tcheckbox* Check_Ray_Ondule = nullptr;                  // 701
  Tcheckbox* Check_Symetrique = nullptr;                  // 702
  Tcheckbox* Check_check_Ray_sinusoidal = nullptr;        // 704
  TNumEdit_plus_moins* edit_nombre_boucle = nullptr;      // 705
  Tcheckbox* Check_relief_Roue_de_paon = nullptr;         // 1100
  Tcheckbox* Check_relief_Roue_de_paon_bordure = nullptr; // 1101
  Tcheckbox* Check_relief_Roue_de_paon_relier = nullptr;  // 1102
  Tcheckbox* checkbox_exclure_l_ecran_principal = nullptr;// 1002
  Tcheckbox* Check_simple_profondeur = nullptr;           // 1003
  Tcolor_relief_button* color = nullptr;                  // 105
  Tcolor_ligne_button* color_des_lignes_de_fuite = nullptr;  // 107 (no window)
  T_define_relief* define_gradian = nullptr;              // 310
  T_previsu_linear_relief* preview = nullptr;             // 300

  bool boolean_modifier = false;
  Trec_Relief private_Rec_relief;
  bool Self_timer_lancer = false;
  // Applying refreshes the control centre (not while the dial is dragged).
  bool actualiser_le_pannel_of_controle = true;

  void Setupwindow() override;
  // The last selected element's relief, when the dialog is shown.
  void Actualisation();
  void Appliquer_les_indices_des_couleurs_de_transition() override;
  // The relief's stops at round(i / (n - 1) * 1000), then the relief
  // re-applied (WM_USER+58); fewer than three stops are left alone.
  void Repartir_Egalement();
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void wmstop_mouvement(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

 private:
  // The record into every selected element; one undo step unless a drag
  // is under way (its end records it).
  void appliquer(bool enregistrer);
  void mise_en_page();
  // The direction dial's animation, kept in Self_timer_lancer and dessin_anime_.
  Tanimation_du_cadran animation();
  bool chargement_ = false;
  // The drawing the animation turns: another drawing stops it.
  const tcol_plan* dessin_anime_ = nullptr;
};

void Inscrire_le_dialogue_relief();
