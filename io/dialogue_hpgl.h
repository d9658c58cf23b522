#pragma once
// The HPGL export's dialog ("D_HPGL", "Export HPGL") on the record
// rec_hpgl: five switches and the eight pens with their numbers and
// colours. "Libéllés en Ascii" is shown greyed; the pens show only while
// "Type de ligne" is checked (the dialog is 450 units high then, 170
// otherwise).

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "framework/wdialog.h"       // TDialog

class Tcheckbox;

// A pen's colour button: the record's colour of its pen (identifiant - 300).
class Tcolor_Hpgl_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
  COLORREF Get_color() { return get_color(); }
};

class Tdialogue_hpgl : public TDialog {
 public:
  explicit Tdialogue_hpgl(TWinbase* owner);
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;  // a colour picked on a pen button
  void Ok() override;
  // The dialog's height in dialog units for the current "Type de ligne".
  std::int32_t hauteur_voulue() const;
  void taille_du_dialogue();

  Tcheckbox* check_commande_circle;
  Tcheckbox* check_little_texte_en_ascii;
  Tcheckbox* check_coordonner_relative;
  Tcheckbox* check_type_de_ligne;
  Tcheckbox* check_pour_inkscape;
  TNumEdit_plus_moins* num_plume[8];  // each with its spin button
  Tcolor_Hpgl_button* btn_color[8];
};
