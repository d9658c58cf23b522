#pragma once
// `TDial_Change_couleur_par_une_autre` ("Changer une couleur par une
// autre", template D_CHANGE_COLOR_BY_ANOTHER, command 781): pixels of the
// selected picture close to a colour to replace take the hue of a colour
// to obtain (by hue or by channels, within a threshold in percent); three
// sliders turn the hue and move lightness and saturation. Every change
// shows at once; "Revenir" returns to the last fixed state, Annuler to the
// picture of the opening. One undo step when the command ends with OK.

#include <cstdint>  // int32_t
#include <memory>
#include <string>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TBitmap;
class TNumEdit_plus_moins;
class Tradiobutton;
class TscrollBar;
class Tstatic;
class Tforme_TBitMap;

// The two colours, kept while the program runs.
extern COLORREF couleur_a_remplacer;  // blue at start
extern COLORREF couleur_a_obtenir;    // red at start

class Tcolor_change_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

// Picks a colour from the screen while the left button is held over it:
// every move posts WM_USER+1014 (its id, the colour) to the dialog and
// shows the colour in the drawing window's status line and CMYK read-out;
// the release hides the read-out.
class TPipette_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  bool bool_captured = false;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  // A white rounded face with the pipette's picture, framed in light grey.
  void Sous_Paint(HDC dc) override;
};

class TDial_Change_couleur_par_une_autre : public ThelpDialog {
 public:
  TDial_Change_couleur_par_une_autre(TWinbase* owner, Tforme_TBitMap* forme);
  ~TDial_Change_couleur_par_une_autre() override;

  Tcolor_change_button *remplacer = nullptr, *obtenir = nullptr;  // 101, 102
  TPipette_button *pipette_1 = nullptr, *pipette_2 = nullptr;      // 201, 202
  TNumEdit_plus_moins* seuil = nullptr;                            // 103, percent
  TscrollBar *teinte = nullptr, *luminosite = nullptr, *contraste = nullptr;  // 400, 200, 300
  Tstatic *texte_teinte = nullptr, *texte_luminosite = nullptr, *texte_contraste = nullptr;  // 410, 210, 310
  Tforme_TBitMap* forme_changer = nullptr;
  std::unique_ptr<TBitmap> une_image_backup;  // the picture at the opening
  bool bool_un_essaie = false;
  std::unique_ptr<TBitmap> before_image;      // what "Revenir" returns to
  std::int32_t time_operation = 1000;         // ms of the last slider update
  bool time_operation_mesurer = false;
  Tstatic *texte_remplacer = nullptr, *texte_obtenir = nullptr;  // 350, 351
  Tradiobutton *radio_hls = nullptr, *radio_rvb = nullptr;      // 1000, 1001
  std::string nom_de_l_image;
  std::int32_t seuil_d_avant = -1;
  std::int32_t nombre_coeur = 1;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void wmset_pipette_color(TMessage& msg) override;
  void Ok() override;
  void Cancel() override;
  // Slider releases recorded in the drawing's undo list since the opening.
  std::int32_t etapes_des_curseurs = 0;
  // Set once the controls show their opening values: the threshold shown
  // at the opening is no change of the user's, and tries nothing.
  bool pret_ = false;
  // One undo step of the drawing under string `libelle`.
  void Noter_l_etape(std::int32_t libelle);

  // One trial of the replacement on the current picture.
  void Proc_Change_couleur_par_une_autre();
  void Revenir();
  void Afficher_les_couleurs();
  std::int32_t Largeur() const;
};

// The dialog on the layer's last selected picture; true when it ended with
// OK, false (no dialog) without a picture.
bool Change_couleur_par_une_autre();
