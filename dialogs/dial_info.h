#pragma once
// "Information sur la sélection" (DIALOG_edit_forme, help 414), the modeless
// floating dialog of the drawing window's selection: the frame in a unit of
// its own (mm, inch, twips, cm), the stroke, fill and gradient colours with
// their red, green and blue parts, the widths, the element's name, the
// measurement report (dialogs/rapport_de_selection.h) and the screen point
// under the cursor with the colour of that pixel. The user renames the
// element (click on its name), recolours it (colour buttons), types a
// circle's radius or a path's pen width (edit 900, "Set"), hands a bitmap
// to an outside image editor and reads it back, and copies the report
// (right click).
//
// At most one exists: `dial_edit_forme.dialogue` (framework/dial_edit_forme.h)
// holds it while open. The drawing window reaches it through the hooks of
// view/information_de_la_selection.h and the attribute dialogs' reload.

#include <cstdint>  // int32_t
#include <string>

#include "framework/wdialog.h"         // TReplace_Dialogue
#include "framework/wcontrol.h"        // Tstatic, Tradiobutton, Tbutton
#include "view/color_dessin_button.h"  // Tcolor_dessin_button

class TNumEdit_plus_moins;
class TestNode;
class TForme;
struct Trapport_de_selection;

// Command of the drawing window that opens or closes the dialog.
inline constexpr std::int32_t kCommande_information = 10720;

class Tstatic_info_global : public Tstatic {
 public:
  using Tstatic::Tstatic;
};

// The element-name line at the bottom: shaded, coloured words, a click
// renames the single selected element.
class Tstatic_infomation : public Tstatic {
 public:
  using Tstatic::Tstatic;
  std::string GetClassName() override { return "Win_Tramak_static"; }
  void SetText(const char* text) override;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
};

// A colour button of the dialog: 150 stroke, 151 fill, 158 gradient (which
// opens no chooser). The pixel under the mouse is named in the name line.
class Tcolor_info_button : public Tcolor_dessin_button {
 public:
  using Tcolor_dessin_button::Tcolor_dessin_button;
  bool capturer = false;  // the mouse is over the button and captured
  COLORREF get_color() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
};

struct T_rec_edit_num_color {
  Tstatic* rouge = nullptr;
  Tstatic* vert = nullptr;
  Tstatic* bleu = nullptr;
};

class Tdial_edit_forme : public TReplace_Dialogue {
 public:
  explicit Tdial_edit_forme(TWinbase* owner);
  ~Tdial_edit_forme() override;

  Tstatic_info_global *posx = nullptr, *posy = nullptr, *posh = nullptr, *posw = nullptr;
  Tstatic_info_global *largeur = nullptr, *hauteur = nullptr;
  Tstatic_info_global *epaisseur = nullptr, *epaisseur_went = nullptr, *epaisseur_second = nullptr;
  Tstatic_infomation* groupe_info = nullptr;
  TNumEdit_plus_moins* edit_diametre = nullptr;  // tenths of a mm (radius) or twips (pen width), 1..10000
  Tbutton* btn_diametre_set = nullptr;
  Tstatic* indication = nullptr;
  std::int32_t unite_affichage = 100;  // the checked unit radio, 100..103
  bool bool_activer_show_relire = false;
  TRect rect_informated_ask{-1, -1, 0, 0};
  TRect rectangle_information_help_aide{0, 0, 0, 0};
  std::string pc_open_this_bmp;  // the bitmap handed to the outside editor
  TForme* forme_selec = nullptr;
  HWND handle_window_editer_bitmap = nullptr;
  Tstatic_info_global* global_info = nullptr;
  T_rec_edit_num_color couleur_encre, couleur_fond, couleur_degra;
  Tcolor_info_button *color1 = nullptr, *color2 = nullptr, *color3 = nullptr;
  Tradiobutton *ce_check_mm = nullptr, *ce_check_pouce = nullptr, *ce_check_twips = nullptr,
               *ce_check_centimetre = nullptr;
  bool initialisation_effectuer = false;

  std::string GetClassName() override { return "Dial_edit_forme"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void _Paint(HDC dc) override;

  // The six frame statics in the checked unit.
  void Affiche_coordonne();
  // The measurement report (nothing before the set-up ends).
  void Affiche_couleur();
  void Selection_changer();
  // A named point under the arrow tool: its position, name, rules and
  // associations replace the report.
  void Afficher_cette_position(TestNode* noeud, TPoint point, std::int32_t regles, std::int32_t associations);
  // The cursor line: screen point and colour of its pixel.
  std::string String_les_coordinates();
  // A string-table text (at most 100 characters); empty when missing.
  static std::string Get_string(std::int32_t id);

 private:
  void Appliquer_le_rapport(const Trapport_de_selection& r);
  void Unite_choisie(std::int32_t id);
  void Editer_avec_un_imageur();
  void Relire_le_bitmap();
  void Oublier();
};

// The open dialog, nil when closed.
Tdial_edit_forme* Dialogue_information();
// The drawing-window command: opens the dialog, or closes the open one.
void Afficher_le_dialogue_information();
// Enters the command, the reload after a selection change and the drawing
// window's hooks (called with the other dialogs at start-up).
void Inscrire_le_dialogue_information();
