#pragma once
// The light dialog "Lumière" (`Tlumiere_Dialog`, DIALOG_LUMIERE, help 525):
// the light effect of the selection (on or off; binary, parallel or
// oblique rays meeting at a distance; square or circular arrangement;
// direction and colour), written into every selected element at each
// change, and an animation that turns the direction. Toggled by command
// 509; open while "Attributs"/"Afficher la lumière" is 1.

#include <cstdint>  // int32_t

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini
#include "model/tool_defaults.h"     // TRec_lumiere

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class Tlumiere_Dialog;
class tcol_plan;
class Tanimation_du_cadran;  // dialogs/dialogue_attribut.h

// The open dialog; nil while it is closed.
extern Tlumiere_Dialog* dialogue_lumiere;

// The light's colour.
class Tcolor_lumiere_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The dial: while dragged, its dialog applies at every move (command 1000),
// so the light follows the mouse.
class Tlumiere_direction_button : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
  void WMMousemove(TMessage& msg) override;
};

class Tlumiere_Dialog : public Taidedlgwindow_mini {
 public:
  explicit Tlumiere_Dialog(TWinbase* owner);
  ~Tlumiere_Dialog() override;  // the animation stopped

  // In the order of the record `TRec_lumiere` they transfer.
  Tcheckbox* Check_enable = nullptr;             // 100
  Tradiobutton* radio_binaire = nullptr;         // 102
  Tradiobutton* radio_paralelle = nullptr;       // 103
  Tradiobutton* radio_oblique = nullptr;         // 104
  TNumEdit_plus_moins* Plongeur = nullptr;       // 106
  Tradiobutton* radio_rectangulaire = nullptr;   // 110
  Tradiobutton* radio_circulaire = nullptr;      // 111
  Tlumiere_direction_button* angle = nullptr;    // 101
  Tcolor_lumiere_button* color = nullptr;        // 107

  TRec_lumiere private_rec_lumiere;
  bool self_timer_lancer = false;

  void Setupwindow() override;
  // The last selected element's light (controls unchanged without one).
  void Actualisation();
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmstop_mouvement(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

 private:
  // The record into every selected element; one undo step unless the dial
  // is being dragged (its release records it).
  void appliquer(bool enregistrer);
  void mise_en_page();
  // The direction dial's animation, kept in self_timer_lancer and dessin_anime_.
  Tanimation_du_cadran animation();
  bool chargement_ = false;
  bool modifie_ = false;
  // The drawing the animation turns: another drawing stops it.
  const tcol_plan* dessin_anime_ = nullptr;
};

void Inscrire_le_dialogue_lumiere();
