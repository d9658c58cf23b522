#pragma once
// The line tool's dialog "Symbole des lignes" (`Tligne_symbole_Dialog`):
// how a drag of the line tool works and which symbol a click places. It
// edits `ppr.Rec_Ligne_Symbole` through the dialog transfer (each control,
// in creation order, owns its slice of the record), keeps the exclusive
// modes apart and shows only the controls of the mode that is on.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class Tombre_direction_button;

// The gradient's two colours: the current drawing colour and the second one.
class Tcolor_degra_ligne_button_one : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_degra_ligne_button_two : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class Tligne_symbole_Dialog : public ThelpDialog {
 public:
  // Template name string 1622 ("D_LIGNES"), help 808. The logometer box
  // starts from the preference "Logomètre" of "Préférence".
  explicit Tligne_symbole_Dialog(TWinbase* owner);

  Tcheckbox *radial = nullptr, *lineaire = nullptr, *symbole = nullptr, *logometre = nullptr;
  Tcheckbox *guide = nullptr, *perpendiculaire = nullptr, *construction = nullptr;
  Tradiobutton *mode_ligne = nullptr, *connecteur = nullptr, *escalier = nullptr, *placement = nullptr,
               *ligne_rectangle = nullptr, *oblique = nullptr;
  TNumEdit_plus_moins *largeur = nullptr, *marches = nullptr, *longueur = nullptr, *largeur_rectangle = nullptr;
  Tombre_direction_button* direction = nullptr;

  void Setupwindow() override;  // then one pass of the rules
  void WMCOMMAND(TMessage& msg) override;
  // A colour chosen from button 1001 becomes the drawing colour, from 1002
  // the second colour.
  void WMSet_Painture_Control(TMessage& msg) override;
  // OK also keeps the logometer choice in the preference.
  void Ok() override;

 private:
  void regles();
  void coche(std::int32_t id, bool oui);
  void montrer(std::int32_t id, bool oui);
};
