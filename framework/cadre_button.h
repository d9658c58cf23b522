#pragma once
// The drawn buttons of the attribute dialogs that the window framework must
// know by class: the framed button `TCadre_button` and the direction dial
// `Tombre_direction_button`. Framed buttons (the dial, and the placement
// anchor of dialogs/bouton_de_positionnement.h), in a dialog's child list,
// receive the framework's control procedure (framework/wcontrol.h,
// do_test) and paint themselves through Sous_Paint.

#include <cstdint>  // int32_t, uint16_t
#include <functional>

#include "framework/wcontrol.h"  // Tbutton

// The framed button's face over the client rectangle of `fenetre`: with a
// grey pen and a window-colour brush, a diagonal shading from white to
// 0xFFFF00, then white inner edges. Also the face of drawn controls that
// are not buttons of their own (the image search's thumbnail grid).
void Paint_cadre_rect(HDC dc, HWND fenetre);

// A drawn button whose addition is its framed, diagonally shaded face.
class TCadre_button : public Tbutton {
 public:
  using Tbutton::Tbutton;
  // With a grey pen and a window-colour brush, a diagonal shading from white
  // to 0xFFFF00 over the client rectangle, then white inner edges.
  void Paint_rect(HDC dc);
};

// The angle a drag of the dial gives for the exact angle under the pointer
// (degrees): rounded, then to a multiple of 15 with Shift, else of 5 with
// Ctrl (Shift wins).
std::int32_t Angle_du_cadran(double angle_exact, bool shift, bool ctrl);

// The status-line read-outs of a dragged dial, kept by the panel-width
// window: the first shows the angle's name and colour for five seconds,
// the second (when the first is off) explains the arrow.
extern bool afficher_l_orientation_du_cadran;  // on at start
extern bool expliquer_la_fleche_du_cadran;     // off at start

// The control centre shows a dragged dial's angle in radians; installed by
// the control centre while it exists. Unset: nothing is shown.
extern std::function<void(double radians)> afficher_l_angle_de_rotation_en_radian;

// A dial that shows an angle in degrees (any value, shown modulo 360).
// Dragging it with the left button sets the angle (WM_USER+171 to the owner
// at the press, WM_USER+63 with the dial's window at every move, WM_USER+172
// at the release).
class Tombre_direction_button : public TCadre_button {
 public:
  // capture := false, angle := 0.
  Tombre_direction_button(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  bool capture = false;    // the left button is down on the dial
  std::int32_t angle = 0;  // degrees
  // The owner is the shadow dialog: the light opposite the shadow is drawn.
  bool avec_la_lumiere_opposee = false;

  // The button's transfer (a repaint on SetData), then 4 bytes: GetData
  // writes angle, SetData reads it.
  std::uint16_t Transfer(void* buffer, TDirection_transfert direction) override;
  bool Allow_paint() override;  // true
  // Frame and background, the twelve hour dots, the arrow in the colour of
  // the angle and, when enabled, the angle's text and its fraction of Pi.
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;  // capture, WM_USER+171 posted to the owner
  void WMMousemove(TMessage& msg) override;    // while captured: the angle under the pointer
  void WMLBUTTONUP(TMessage& msg) override;    // release; WM_USER+172 posted to the owner in every case
  void WMRBUTTONUP(TMessage& msg) override;    // nothing
};
