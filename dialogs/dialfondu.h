#pragma once
// The fade dialog "Définir un fondu" (`TFonduDialog`, "_FONDU", help 539):
// the cross-fade of the selected elements (into the next, to light,
// reversed, in HLS, along a curve or a typographic text, its intervals and
// timing, its two colours), read from the last selected element and
// written into every selected element by "Appliquer". Toggled by command
// 10142; no open-state key.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

class Tcheckbox;
class TNumEdit_plus_moins;
class TFonduDialog;

// The open dialog; nil while it is closed.
extern TFonduDialog* dialogue_fondu;

// The first colour: the fill of the active layer's last selected element
// (0 without one).
class Tfondu_button_un : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// The second colour: its pen colour.
class Tfondu_button_deux : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TFonduDialog : public Taidedlgwindow_mini {
 public:
  explicit TFonduDialog(TWinbase* owner);
  ~TFonduDialog() override;  // the reference cleared

  Tcheckbox* check_fondu_enchainer = nullptr;           // 100
  Tcheckbox* check_fondu_au_clair = nullptr;            // 101
  Tcheckbox* check_fondu_inverser = nullptr;            // 102
  Tcheckbox* check_fondu_varition_hls = nullptr;        // 103
  Tcheckbox* check_fondu_suivre_une_courbes = nullptr;  // 1001
  TNumEdit_plus_moins* int_nombre_d_etape = nullptr;    // 1002
  TNumEdit_plus_moins* int_intervalle_de_temps = nullptr;  // 1003
  Tfondu_button_un* flood_color_one = nullptr;          // 3000
  Tfondu_button_deux* flood_color_two = nullptr;        // 3001

  void Setupwindow() override;
  // The controls show the last selected element's fade.
  void Appliquer_les_parametres();
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
};

void Inscrire_le_dialogue_fondu();
