#pragma once
// `TDialog_Color_changement` ("Changer une couleur par une autre", template
// D_CHANGE_COLOR, command 9210 "Changer la luminosité par une couleur..."):
// recolours the selected pictures: pure channels of each pixel (red, green,
// blue; yellow, cyan, magenta from its blue), or the hue of a chosen colour,
// or a colour-wheel hue given by the picture's place in the selection. Each
// choice starts again from the pictures as they were at the opening; the
// last one applied stays with OK (one undo step "Changer une couleur"),
// Cancel puts the pictures back and records nothing.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog
#include "model/u_object.h"          // metalist

class Tradiobutton;

// The dialog's choices, kept between openings; the opener presets red and
// the target colour RGB(255, 128, 128).
struct TRec_changement_de_couleur {
  std::int32_t choix = 0;           // the radio checked: index in kRadios below
  COLORREF couleur = 0x8080FF;      // "Changer par une autre couleur"
};
extern TRec_changement_de_couleur rec_changement_de_couleur;

class Tcolor_changer_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TDialog_Color_changement : public ThelpDialog {
 public:
  // Radios in the record's order: red, green, blue, yellow, cyan, magenta,
  // another colour, the wheel.
  static constexpr std::int32_t kRadios[8] = {1000, 1001, 1002, 1005, 1006, 1007, 1003, 1008};
  static constexpr std::int32_t kBouton = 1004, kAppliquer = 100;
  explicit TDialog_Color_changement(TWinbase* owner);
  ~TDialog_Color_changement() override;

  Tradiobutton* radios[8] = {};
  Tcolor_changer_button* bouton = nullptr;
  std::unique_ptr<metalist> images_gardees;  // copies of the selected pictures; nil without a layer
  bool applique = false;                     // a choice changed the pictures

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  // Command 100: the checked choice on every selected picture.
  void Appliquer();
  // The selected pictures as they were at the opening (a cancelled dialog).
  void Remettre_les_images();
};

// Command 9210.
void Changer_la_luminositer_par_une_couleur();
