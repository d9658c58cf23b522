#pragma once
// The stroke gradient dialog "Gradian" (`TGradianDialog`, DIALOG_GRADIAN,
// help 532): the gradient pen of the selection (on or off, pen width, fine
// drawing, HLS or exponential blending, a second pass of another width and
// colour) and its transition colours, the list shared with the fill
// gradient dialog. Every change goes into every selected element at once.
// Toggled by command 510; open while "Attributs"/"Afficher le gradian" is 1.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // TGradian_dialogue
#include "model/tool_defaults.h"     // Trec_gradian_dialog

class Tcheckbox;
class TNumEdit_plus_moins;
class TGradianDialog;

// The open dialog; nil while it is closed.
extern TGradianDialog* dialogue_gradian;

// The second colour: the current second brush colour.
class TDeuxieme_color_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  HCURSOR Get_Cursor() override;  // "PEINTURE"
};

class TGradianDialog : public TGradian_dialogue {
 public:
  explicit TGradianDialog(TWinbase* owner);

  Tcheckbox* Check_enable = nullptr;                              // 99
  TNumEdit_plus_moins* Num_Epaisseur = nullptr;                   // 101
  Tcheckbox* check_gradian_avec_finesse = nullptr;                // 103
  Tcheckbox* check_gradian_teinte_lumiere_saturation = nullptr;  // 2010
  Tcheckbox* check_gradian_exponentiel = nullptr;                 // 104
  Tcheckbox* Check_deuxieme_passage = nullptr;                    // 6000
  TNumEdit_plus_moins* Num_deuxieme_Epaisseur = nullptr;          // 6002
  TDeuxieme_color_button* Color_deuxieme = nullptr;               // 6004
  Trec_gradian_dialog private_Rec_gradian;  // the values when the dialog opened

  void Setupwindow() override;
  // The last selected element's gradient pen into the record and controls.
  void Actualisation();
  void Appliquer_les_indices_des_couleurs_de_transition() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wminvalide_previsualisation(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;

  // The presets of the transition colours.
  void Effacer_les_points_de_transitions();
  void Set_a_multi_color_gradians(bool arc_en_ciel);
  void Set_a_variation_lumiere();
  void Repartir_gradian_equitablement();

 private:
  void repeindre_la_regle();
  void appliquer();
  bool chargement_ = false;
};

void Inscrire_le_dialogue_gradian();
