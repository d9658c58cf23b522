#pragma once
// The palette dialog `TPalDialog` ("DIALOG_PALETTE", "Palette des
// couleurs"): edits the program palette, 8 pages of 16 cells, with red,
// green and blue bars, hue, lightness and saturation bars, four CMYK
// edits, a colour field and the pop-up chooser; shows the colour's code
// and nearest name; opens and saves ".pal" files and copies the web code.
// Modal; every change reaches the palette at once, OK keeps it and
// remembers the page, Cancel puts back the palette it was opened on.

#include <cstdint>  // int32_t

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TscrollBar;
class Tstatic;
class Tedit;
class TNumEdit_plus_moins;
class Tc_control_colorimetrique;
class TDisque_window;

// The values kept from one opening to the next.
extern std::uint8_t page_memorisee;
extern std::uint8_t page_courante;
extern std::uint16_t cellule_courante;
extern COLORREF couleur_courante_de_la_palette;

// A cell of the page (ids 101..116) or the swatch (100).
class Tcolorbutton : public Tcolor_degra_button {
 public:
  Tcolorbutton(TWinbase* owner, std::int32_t identifiant);
  bool etat = false;  // the selected cell
  COLORREF get_color() override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;  // the chooser, as a plain button's left click
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;  // nothing
  void WMSet_Painture_Control(TMessage& msg) override;
  void Sous_Paint(HDC dc) override;
};

class TPalDialog : public ThelpDialog {
 public:
  TPalDialog(TWinbase* owner, std::uint32_t (&table)[8][16]);
  ~TPalDialog() override;

  HBRUSH scroll_color[6] = {};
  Tcolorbutton* table_button_color[16] = {};
  TscrollBar* vertical = nullptr;
  TscrollBar *srouge = nullptr, *svert = nullptr, *sbleu = nullptr;
  TscrollBar *S_Hue = nullptr, *S_Lum = nullptr, *S_Sat = nullptr;
  Tcolorbutton* visu = nullptr;
  std::uint32_t table_couleur[8][16] = {};
  HWND hwnd_actif = nullptr;
  Tstatic *t_rouge = nullptr, *t_vert = nullptr, *t_bleu = nullptr, *t_Hue = nullptr, *t_Lum = nullptr,
          *t_Sat = nullptr;
  TNumEdit_plus_moins *num_cyan = nullptr, *num_magenta = nullptr, *num_yellow = nullptr, *num_black = nullptr;
  Tc_control_colorimetrique* une_fenetre_color_surgissante = nullptr;
  Tedit* edit_html = nullptr;
  Tstatic* text_name_color = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;
  void Cancel() override;
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void wmunsel_color(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void wmctlcolor(TMessage& msg) override;

  void mettre_a_jour();
  void set_text();
  void set_html();
  void Set_name_color();
  void set_hls();
  void set_text_hls(std::int32_t h, std::int32_t l, std::int32_t s);
  void Set_CMYB();
  void Set_scroll_RGB();
  void invalide_dialog();
  void get_hls();
  // The background brush colour of bar 201..206 for the bars' positions.
  COLORREF Couleur_de_la_barre(std::int32_t id);

 private:
  std::uint32_t (*table_)[16];
  void Barre(TscrollBar* barre);
};

// The drawing window's palette command (503): help 508 in help mode;
// otherwise the palette into the drawing's table, the dialog on that table,
// then the colour palette window repainted.
void Attributs_palette(TDisque_window& fenetre);
