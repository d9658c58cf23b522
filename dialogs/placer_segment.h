#pragma once
// The line tool's placement window "Placer un segment" (`TW_placer_Visu`):
// a modeless tool window shown while the line tool works in placement mode.
// Its direction dial, length gauge, two edits and direction buttons set the
// direction (degrees) and the length (tenths of a millimetre) of the
// segments that a click drops (`ppr.Rec_Ligne_Symbole.place_angle` and
// `place_edit_longeur`). Also the gauge `Tlength_button` and the picture
// button `TBitmapRozo_Button` it is built from.
//
// The line tool reaches the window through view/dialogues_de_la_vue.h.

#include <cstdint>  // int32_t

#include "framework/cadre_button.h"    // Tombre_direction_button
#include "framework/help_dialogs.h"  // TDialup
#include "model/gradient_editor.h"  // T_button_owner_rozo

class TNumEdit_plus_moins;

// A horizontal gauge that shows and edits a length: a grey ramp, the value
// marker, and the hovered value while the mouse is over it.
class Tlength_button : public Tombre_direction_button {
 public:
  // The dial's constructor; length and the hovered length := longueur.
  Tlength_button(TWinbase* owner, std::int32_t maximum, std::int32_t longueur, std::int32_t son_help,
                 std::int32_t identifiant);

  std::int32_t length = 0;            // the value
  std::int32_t maxilength = 0;        // the value at the right end
  std::int32_t length_survoller = 0;  // the value under the mouse

  void Sous_Paint(HDC dc) override;
  // Captures the mouse while it is over the gauge; Ctrl rounds the hovered
  // value to a multiple of 100.
  void WMMousemove(TMessage& msg) override;
  // length := the hovered value; WM_USER+172 to the owner.
  void WMLBUTTONDOWN(TMessage& msg) override;
};

// A button that shows one of two pictures (normal, pressed), the colour of
// the picture's pixel (1, 1) being transparent; a release over it posts
// WM_COMMAND with its identifier to its owner.
class TBitmapRozo_Button : public T_button_owner_rozo {
 public:
  // The pictures are the program's bitmaps of those names; a name the
  // resources lack is drawn here (an arrow in the direction its number says).
  TBitmapRozo_Button(TWinbase* owner, const char* image_enfoncee, const char* image_normale, std::int32_t son_help,
                     std::int32_t identifiant);
  ~TBitmapRozo_Button() override;

  HBITMAP normale = nullptr, enfoncee = nullptr;
  bool enfonce = false;

  bool Allow_paint() override { return true; }
  // The picture through the window's own painting (the colour procedure
  // hands WM_PAINT to the object).
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
};

class TW_placer_Visu : public TDialup {
 public:
  // "DIAL_PLACE_SEGMENT", the dial and the gauge from the record.
  explicit TW_placer_Visu(TWinbase* owner);
  ~TW_placer_Visu() override;

  Tombre_direction_button* angle_visu_sur_main = nullptr;  // 111
  Tlength_button* lenght = nullptr;                        // 112, up to 3000
  TNumEdit_plus_moins* edit_definir_angle = nullptr;       // 200, 0..360
  TNumEdit_plus_moins* edit_definir_distance = nullptr;    // 201, 1..10000

  DWORD Getstyle() override { return 0x80C00000; }
  DWORD Getexstyle() override { return 0x188; }
  void Setupwindow() override;
  // The dial or the gauge stopped: the record and the edits follow them.
  void wmstop_mouvement(TMessage& msg) override;
  // An edit's spin moved: the dial or the gauge and the record follow it.
  void WMnum_edit_change(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;

  // The direction after a direction command d (610..613, 701..706, 710,
  // 711, 801..803) from `angle`; `angle` unchanged for another command.
  static std::int32_t Direction_apres(std::int32_t commande, std::int32_t angle);
};
