#pragma once
// c_color: the colour wheel as a control of its own, placed in dialogs.
// Hovering shows the colour under the mouse on the status line and the
// nearest named colour in a corner; dragging on the grey bar sets the
// lightness; a click inside the wheel sends the colour to the owner as
// WM_USER+42 (wParam the owner's window handle, lParam the colour).
// The painting routines themselves (wheel, circular palette, divadudidiv
// field) are in framework/color_wheel_paint.h.

#include <cstdint>  // int32_t, uint8_t

#include "framework/color_button.h"       // Tcolor_degra_button
#include "framework/color_wheel_paint.h"  // dessin_roue_colorimetrique, the chooser's pictures

class T_Col_Named;  // framework/lec_color.h

class Tc_control_colorimetrique : public Tcolor_degra_button {
 public:
  // The button base, the start values below, and its own list of named
  // colours read from "ansicoul.txt" (nil when the file cannot be read).
  Tc_control_colorimetrique(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help);
  ~Tc_control_colorimetrique() override;

  // ---- fields, in order ----
  double Lumiere = 0.5;                      // lightness of the wheel
  double coef_rectangle_gris = 4;            // height of one grey step, pixels
  std::uint8_t offset_rectangle_gris_y = 5;  // top of the grey bar
  T_Col_Named* col_color = nullptr;          // owned; nil without "ansicoul.txt"
  std::int32_t Point_to_color = -1;          // colour last pointed at; -1 for none
  LongBool down = 0;                         // the left button is held

  // The palette dialog of the colour windows shows the wide layout and no
  // named colour; it sets this when it creates the control.
  bool dans_le_dialogue_palette = false;

  // ---- overrides ----
  void WMPaint(TMessage& msg) override;  // begin painting, Paint, end painting
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // In a dialog the controls' procedure paints it through Sous_Paint: the
  // wheel, not the plain colour button's rounded face.
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;

  // Whether (x, y) of the client lies on the grey bar.
  bool sur_la_barre_grise(std::int32_t x, std::int32_t y);
  // The colour of the wheel at (x, y) seen from (c, c), c = client height
  // div 2, and its saturation s = distance / (c - 1): inside the wheel when
  // s <= 1.
  COLORREF couleur_au_point(std::int32_t x, std::int32_t y, double& s);
};
