#pragma once
// The small controls of the large tool palette: the four colour buttons
// (outline 150, fill 151, laser 152, page 154), the horizontal transparency
// slider and the line-thickness control (155). The palette creates them in
// its Setupwindow, at their place in its window; they go with its window.
//
// Messages sent to the drawing window:
//   2028 (WM_USER+1004)  WParam the transparency 0 .. 255
//   2031 (WM_USER+1007)  WParam the line thickness position, pixels
//   WM_USER+42           a colour chosen for the outline or fill button
//                        (WParam as received, LParam the colour)
// and WM_USER+29 (string id) to the status line for the hints.

#include <cstdint>  // int32_t

#include "view/color_dessin_button.h"  // Tcolor_dessin_button

// ---- the colour buttons ------------------------------------------------------------------
class Tcolor_outil_button : public Tcolor_dessin_button {
 public:
  // Created at (x, y) with that size in the owner's window.
  Tcolor_outil_button(TWinbase* owner, std::int32_t identifiant, std::int32_t x, std::int32_t y,
                      std::int32_t largeur, std::int32_t hauteur);

  std::string GetClassName() override;  // "Color_outil_button"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE | 3
  void WMMousemove(TMessage& msg) override;  // the button's hint on the status line
  void WMLBUTTONUP(TMessage& msg) override;  // the chooser, unless help mode (529)
  // 152: the outer page colour of both page records; 154: the page colour
  // of both; the palette and the page-size dialog repaint. Others: the
  // colour goes on to the drawing window.
  void WMSet_Painture_Control(TMessage& msg) override;
  bool Allow_paint() override;  // true
  // 150 pen, 151 fill, 152 the global outer page colour, 154 the drawing
  // window's page colour; other identifiers the base's colour.
  COLORREF get_color() override;
  // 150 and 152 "PINCEAU", 151 and 154 "PEINTURE", others none.
  HCURSOR Get_Cursor() override;

  // The status text id of the button's hint: 617, 618, 619, 633; 0 for others.
  std::int32_t Texte_de_l_aide() const;
};

// ---- the horizontal transparency slider --------------------------------------------------
// A triangle from transparent (left, 0) to opaque (right, 255); dragging
// sends the value to the drawing window, the release records the undo step
// "La transparence", the right button sends 255 at once.
class TTransparent_slider : public Tcolor_dessin_button {
 public:
  TTransparent_slider(TWinbase* owner, std::int32_t identifiant, std::int32_t x, std::int32_t y,
                      std::int32_t largeur, std::int32_t hauteur);

  std::int32_t position_transparent = 128;  // 0 .. 255, the value shown and sent
  bool capture = false;                     // the left button drags the slider

  std::string GetClassName() override;  // "Zorid_Transparent_Slider"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE | 3
  void Setupwindow() override;          // position_transparent := 128
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;  // nothing: no chooser here
  void WMRButtonDown(TMessage& msg) override;
  bool Allow_paint() override;  // true
  void Sous_Paint(HDC dc) override;

  // x := the unsigned low word of LParam (0 beyond 32000, at most the
  // width); position_transparent := x x 255 div width; redrawn; 2028 sent
  // to the drawing window; "Transparent v/255 soit p%" on the status line.
  void Set_position(TMessage& msg);
};

// ---- the line-thickness control ----------------------------------------------------------
// A fan of lines with a blue marker; dragging the marker sends its position
// (2031), the right button opens a menu of 50 thicknesses in tenths of a
// millimetre (commands 1201 .. 1250, handled by the palette).
class TResize_ligne : public Tcolor_dessin_button {
 public:
  TResize_ligne(TWinbase* owner, std::int32_t identifiant, std::int32_t x, std::int32_t y, std::int32_t largeur,
                std::int32_t hauteur);

  std::int32_t position_stroke = 6;   // the marker position, pixels; the value sent
  bool capture = false;               // the left button drags the marker
  bool paint_during_selection = false;  // this paint happens during a drag: shows the value

  void Setupwindow() override;  // position_stroke := 6, both switches off
  void WMPaint(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;

  // The picture itself (wmPaint draws it through the window's context).
  void Dessiner(HDC dc);
};
