#pragma once
// The drawn buttons of the attribute dialogs that the window framework must
// know by class: the framed button `TCadre_button`, the direction dial
// `Tombre_direction_button` and the placement button `TPositionnment`.
// Objects of the dial (and its descendants) and of exactly the placement
// class, in a dialog's child list, receive the framework's control
// procedure (framework/wcontrol.h, do_test) and paint themselves through
// Sous_Paint. Their mouse handling belongs to the dialogs that use them.

#include <cstdint>  // int32_t, uint16_t

#include "framework/wcontrol.h"  // Tbutton

// A drawn button whose addition is its framed, diagonally shaded face.
class TCadre_button : public Tbutton {
 public:
  using Tbutton::Tbutton;
  // With a grey pen and a window-colour brush, a diagonal shading from white
  // to 0xFFFF00 over the client rectangle, then white inner edges.
  void Paint_rect(HDC dc);
};

// A dial that shows an angle in degrees (any value, shown modulo 360).
class Tombre_direction_button : public TCadre_button {
 public:
  // capture := false, angle := 0.
  Tombre_direction_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  bool capture = false;    // the left button is down on the dial
  std::int32_t angle = 0;  // degrees

  // The button's transfer (a repaint on SetData), then 4 bytes: GetData
  // writes angle, SetData reads it.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  bool Allow_paint() override;  // true
  // Frame and background, the twelve hour dots, the arrow in the colour of
  // the angle and, when enabled, the angle's text and its fraction of Pi.
  void Sous_Paint(HDC dc) override;
};

// The placement button of the placement and aid dialogs.
class TPositionnment : public TCadre_button {
 public:
  using TCadre_button::TCadre_button;
  bool Allow_paint() override;  // true
  void Sous_Paint(HDC dc) override;  // the framed face
};
