#pragma once
// The grid dialog `TGridDialog` ("Grilles", template DIALOG_GRILLE, help
// 401): the drawing window's grid record `ppr.Rec_grid` edited in place.
// Every applying change writes the record and repaints the drawing window
// at once; OK saves it under "Grille" with the chosen unit; Cancel closes
// without saving (what was applied stays until the program ends).

#include <cstdint>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class Tcheckbox;
class Tcombobox;
class TNumEdit_plus_moins;
class TDisque_window;

// The grid's colour buttons show their colour as a small rounded face one
// pixel inside the top and bottom, edged with the context's own pen.
class TGrid_colorbutton : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  void Sous_Paint(HDC dc) override;
};
class TGrid_second_colorbutton : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  void Sous_Paint(HDC dc) override;
};
class TGrid_plus_colorbutton : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  void Sous_Paint(HDC dc) override;
};

class TGridDialog : public ThelpDialog {
 public:
  explicit TGridDialog(TWinbase* owner);

  Tcheckbox *affichage, *magnetisme, *isometrique, *grille_dessus, *grille_en_plus, *grille_en_carreaux;
  TNumEdit_plus_moins *c_af_pasx, *c_af_pasy, *c_af_pasz, *c_mg_pasx, *c_mg_pasy, *c_mg_pasz;
  TNumEdit_plus_moins *repetition, *amplitude, *edit_lumiere, *edit_saturation;
  Tcombobox* Combo_Unit;
  Tcheckbox *check_un_sur_deux, *check_Couleur_HLS, *check_sinusoide, *check_smooth;
  TGrid_colorbutton* Grid_colorbutton;
  TGrid_second_colorbutton* Grid_second_colorbutton;
  TGrid_plus_colorbutton* Grid_plus_colorbutton;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Ok() override;

  void touche_isometrique();
  void touche_gauche();
  void touche_droite();
  void touche_pas(std::int32_t pas);  // "20:20", "10:10", "5:5", "1:1"

 private:
  void charger();  // the record into the controls
  void lire();     // the controls into the record
  void montrer(std::int32_t id, bool oui);
  void activer(std::int32_t id, bool oui);
  bool chargement_ = false;
};

// `menu_option_dialog_grille`: help 401 in help mode; otherwise the dialog
// modally, then the drawing window repainted.
void Ouvrir_le_dialogue_de_la_grille(TDisque_window& w);
