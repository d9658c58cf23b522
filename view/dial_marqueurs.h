#pragma once
// "Poser des marqueurs" (`Tdial_reperer`): divides the page into nx columns
// and ny rows and marks the grid with full guides on every division line or
// mini guides at every grid point, and optionally one empty text frame per
// cell. A live preview: each change removes what the dialog added so far
// and marks again, so what stands when it is closed (close box only) is
// kept. Run modally by the drawing window's command 9442.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TDisque_window;
class TNumEdit_plus_moins;
class Tradiobutton;
class Tcheckbox;
class TCalque;

// The colours of the marks (not saved): guides red, frames white at start.
extern COLORREF couleur_des_guides_reperer;
extern COLORREF couleur_des_cadres_reperer;

class Tcolor_guide_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_guides_reperer; }
};

class Tcolor_cadre_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_des_cadres_reperer; }
};

class Tdial_reperer : public ThelpDialog {
 public:
  explicit Tdial_reperer(TDisque_window* fenetre);

  TNumEdit_plus_moins* num_nombre_de_x = nullptr;  // 1000: columns
  TNumEdit_plus_moins* num_nombre_de_y = nullptr;  // 1001: rows
  std::int32_t nombre_de_guide_precedant_verticale = 0;
  std::int32_t nombre_de_guide_precedant_horizontale = 0;
  Tcolor_guide_button* color_guide = nullptr;      // 1002
  Tradiobutton* radio_guide = nullptr;             // 1003: full guides
  Tradiobutton* radio_minis_guides = nullptr;      // 1004: mini guides
  std::int32_t nombre_de_objet_precedant = 0;
  TCalque* un_calque_actif = nullptr;              // may be nil
  Tcolor_cadre_button* couleur_des_cadres = nullptr;  // 1007
  bool is_append_by_guide = false;                 // read by the caller: mini guides or frames were placed
  Tcheckbox* check_placer_des_cadres = nullptr;    // 1005
  TNumEdit_plus_moins* num_decalage = nullptr;     // 1006: frame inset, millimetres

  void Setupwindow() override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  // Removes the previous preview and marks the page again.
  void Inserer_les_minis_guides();

 private:
  TDisque_window* fenetre_;
};

// The command 9442: runs the dialog over the window; a change marks the
// drawing modified and refreshes the selection.
void Reperer_l_espace(TDisque_window* fenetre);
