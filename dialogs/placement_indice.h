#pragma once
// The options window of the drawing window's callout numbering mode
// (command 786): "DIAL_PLACE_INDEX", help 1127. Its controls hold the
// settings the click handler reads through the drawing window's
// `my_dialogue_placement_indice` (view/placement_indice_fwd.h), kept in
// step with them; the switches and sizes live in section "Indice". Closing
// it from its system menu leaves the mode; the mode's command closes it.
// Its direction dial `TVisualisation_de_l_orientation` sets the arrow's
// orientation, free (Ctrl: steps of 5, Shift: 10) or regular (steps of 45);
// `TShow_Typographie_indice` shows the chosen face.

#include <cstdint>  // int32_t

#include "dialogs/placement_commun.h"    // TCadre_a_glisser
#include "framework/cadre_button.h"      // TCadre_button
#include "framework/color_button.h"      // Tcolor_degra_button
#include "framework/help_dialogs.h"      // Taidedlgwindow_mini
#include "view/placement_indice_fwd.h"   // TDial_Placement_indice

class TNumEdit_plus_moins;
class Tcheckbox;
class Tcombobox;

// An orientation rounded to a multiple of `pas` degrees (halves to even),
// kept in 0..359.
std::int32_t Orientation_arrondie(double degres, std::int32_t pas);

class TVisualisation_de_l_orientation : public TCadre_a_glisser {
 public:
  using TCadre_a_glisser::TCadre_a_glisser;
  std::int32_t orientation = 225;  // degrees 0..359
  bool deja = false;
  bool bool_libre_or_not_bool_regulier = true;
  void Sous_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
};

class TShow_Typographie_indice : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
};

// The five colour buttons: each shows its global of
// view/placement_indice_fwd.h (108 bubble, 109 small bubble, 111 text,
// 112 arrow head, 113 line).
class Tcolor_indice : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
// Each button under its own name; they differ only by the global they show.
class Tcolor_phong_bulle : public Tcolor_indice {  // 108
 public:
  using Tcolor_indice::Tcolor_indice;
};
class Tcolor_petite_bulle : public Tcolor_indice {  // 109
 public:
  using Tcolor_indice::Tcolor_indice;
};
class Tcolor_texte_bulle : public Tcolor_indice {  // 111
 public:
  using Tcolor_indice::Tcolor_indice;
};
class Tcolor_Direction : public Tcolor_indice {  // 112
 public:
  using Tcolor_indice::Tcolor_indice;
};
class TLigne_Direction : public Tcolor_indice {  // 113
 public:
  using Tcolor_indice::Tcolor_indice;
};

class TDialogue_placement_indice : public Taidedlgwindow_mini, public TDial_Placement_indice {
 public:
  explicit TDialogue_placement_indice(TWinbase* owner);
  ~TDialogue_placement_indice() override;

  TVisualisation_de_l_orientation* visualisation_de_l_orientation = nullptr;  // 100
  Tcheckbox* check_remplissage = nullptr;            // 110
  Tcheckbox* check_positionnement_libre = nullptr;   // 101
  Tcheckbox* check_positionnement_regulier = nullptr;  // 102
  Tcheckbox* check_batons = nullptr;                 // 104
  Tcheckbox* check_ligne = nullptr;                  // 106
  Tcheckbox* check_petite_bulle = nullptr;           // 107
  TNumEdit_plus_moins* edit_numerotation = nullptr;  // 103
  TNumEdit_plus_moins* edit_size_phong = nullptr;    // 114
  TNumEdit_plus_moins* edit_size_arrow = nullptr;    // 130
  Tcombobox* liste_typographie_des_bulles = nullptr;  // 105
  TShow_Typographie_indice* typographie = nullptr;   // 120
  Tcolor_indice* couleurs[5] = {};                   // 108, 109, 111, 112, 113

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Montrer_la_numerotation(std::int32_t n) override;
  // The interface's fields from the controls.
  void Lire_les_controles();
  std::string Typographie_choisie();
};

// Command 786: the callout mode on with this window, or off with it closed.
void Push_button_ajouter_des_numeros();
