#pragma once
// The image adjustment dialogs on a selected bitmap element, each showing
// its result live in the drawing: hue / lightness / saturation
// ("Divadudidiv", DIAL_CHROME), the lightness threshold (DO_SEUIL), bands
// over the picture (D_CROSS_BITMAP), the margins (ADD_BORDER), the inlay of
// a drawn shape (DO_INSCRUSTATION) and the tone curves (D_DETOURAGE, in
// dialogs/courbes_de_tons.h). Their pixel work is bitmap/reglages_d_image.h.
// `Inscrire_les_reglages_d_image` installs the drawing window's commands
// that open them: 729, 732, 9146, 9156, 9486, 9670.

#include <cstdint>  // int32_t
#include <memory>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "model/gradient_editor.h"   // T_button_owner_rozo
#include "platform/base/types.h"     // COLORREF

class TBitmap;
class TDisque_window;
class TForme;
class TNumEdit_plus_moins;
class Tforme_TBitMap;
class Tcheckbox;
class Tradiobutton;
class TscrollBar;
class Tstatic;
class Tcolor_degra_button;
class Tcolor_button;
struct Trec_transfert_rectangle;

// The commands of the drawing window that open these dialogs.
void Inscrire_les_reglages_d_image();


// ---- hue, lightness and saturation ---------------------------------------------------------

namespace chrome {

// The hue strip (control 100): a click tells the dialog the hue offset.
class TDivadudidiv : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  std::int32_t value = 0;  // the marker's x, pixels
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
};

// The lightness strip (101); Shift snaps to 2.5 % steps.
class TLuminance : public T_button_owner_rozo {
 public:
  using T_button_owner_rozo::T_button_owner_rozo;
  std::int32_t value = 0;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;

 protected:
  virtual std::int32_t quoi() const { return 1; }
  void placer(std::int32_t x, bool shift);
};

// The saturation strip (102).
class TSaturation : public TLuminance {
 public:
  using TLuminance::TLuminance;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 protected:
  std::int32_t quoi() const override { return 2; }
};

// The strip value a click at x over a width W sends: hue in degrees
// (round(x × 360 / W)), lightness and saturation in thousandths.
std::int32_t Valeur_de_la_bande(std::int32_t quoi, std::int32_t x, std::int32_t W);
// The Shift snap of the lightness and saturation strips.
std::int32_t Position_a_pas(std::int32_t x, std::int32_t W);

class TDivadudidivDialog : public ThelpDialog {
 public:
  TDivadudidivDialog(TWinbase* owner, Tforme_TBitMap* image);
  ~TDivadudidivDialog() override;

  TDivadudidiv* divadudidiv;
  TLuminance* Luminance;
  TSaturation* Saturation;
  Tforme_TBitMap* une_image;
  std::unique_ptr<TBitmap> le_clone;  // the source of every computation
  bool bool_une_modification = false;
  double teinte = 0, lumiere = 0.5, saturat = 1.0;
  std::int32_t maximum = -1;
  TRect rect_couleur{-1, -1, -1, -1};
  COLORREF une_couleur_afficher = 0;
  TRect rect_aide{-1, -1, -1, -1};
  std::int32_t coeurs = 1;  // the bands of the last change

  void Setupwindow() override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void _Paint(HDC dc) override;
  // Applies strip `quoi` (0 hue, 1 lightness, 2 saturation) at value v.
  void Appliquer(std::int32_t quoi, std::int32_t v);
  void Placer_la_bulle_d_aide(HDC dc) override;

 private:
  void peindre_la_couleur(HDC dc);
};

}  // namespace chrome

// The command 9670: the dialog on the first selected bitmap, one undo step.
void Appliquer_Chominance(TDisque_window& w);

// ---- lightness threshold -------------------------------------------------------------------

class TAjuster_avec_seuil : public ThelpDialog {
 public:
  TAjuster_avec_seuil(TWinbase* owner, Tforme_TBitMap* image);
  ~TAjuster_avec_seuil() override;

  TscrollBar* scroll_seuil;
  Tstatic* static_pourcentage;
  TNumEdit_plus_moins* num_edit_coefficient;
  Tradiobutton* radio_plus_grand;
  Tradiobutton* radio_plus_petit;
  Tcheckbox* check_limitation_de_la_lumiere;
  Tforme_TBitMap* une_forme;
  std::unique_ptr<TBitmap> bitmap_before_rotation;  // the picture at opening
  std::int32_t dernier_coefficient = 144;

  void Setupwindow() override;
  void WMHSCROLL(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void Afficher_le_pourcentage();
  void Effectuer_le_calcul();
};

void Ajuster_avec_seuil(TDisque_window& w);

// ---- bands ---------------------------------------------------------------------------------

// The band colour is the rotation window's background colour
// (`couleur_des_bandes_et_du_fond`, bitmap/rotation_d_image.h).

class TRay_Bitmap_Dialog : public ThelpDialog {
 public:
  TRay_Bitmap_Dialog(TWinbase* owner, Tforme_TBitMap* image);

  TscrollBar* scroll_vertical;
  TscrollBar* scroll_horizontal;
  Tstatic* static_vertical;
  Tstatic* static_horizontal;
  Tcolor_button* color;  // the background colour shared with the rotation window
  Tcheckbox* check_inversion_de_la_couleur;
  TNumEdit_plus_moins* num_edit_size_pixel;
  Tforme_TBitMap* une_forme;
  std::int32_t derniere_epaisseur = 1;

  void Setupwindow() override;
  void WMHSCROLL(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  // Draws the bands on the picture (run by OK, before the dialog closes).
  void Ok() override;
};

void Ajouter_des_bandes_sur_l_image(TDisque_window& w);

// ---- margins -------------------------------------------------------------------------------

// The margin colour (white at start, kept in "Couleur de la bordure").
extern COLORREF couleur_de_la_bordure;
// While it is open, `bool_dialogue_ajouter_des_bords_ouvert`
// (bitmap/forme_bitmap_effets.h) has the drawing window outline the
// selected picture's future extent.

class TDial_add_border : public TDialog {
 public:
  TDial_add_border(TWinbase* owner, Tforme_TBitMap* image);

  Tcheckbox* check_symetric;
  TNumEdit_plus_moins *num_gauche, *num_droite, *num_haut, *num_bas;
  Tcolor_degra_button* color_bordure;
  Tradiobutton* bool_en_pixel;
  Tradiobutton* bool_en_pourcent;
  Tcheckbox* check_conserver;
  Tforme_TBitMap* selection_is_bitmap;
  std::int32_t derniers[4] = {0, 0, 0, 0};

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void Ok() override;
  // Labels 700 and 701 from the record.
  void Calculer_la_taille();
};

void Ajouter_des_bordures(TDisque_window& w);

// ---- inlay -----------------------------------------------------------------------------------

extern COLORREF couleur_d_incrustation_1, couleur_d_incrustation_2;

class Tdialogue_parametre_de_l_incrustation : public ThelpDialog {
 public:
  Tdialogue_parametre_de_l_incrustation(TWinbase* owner, Tforme_TBitMap* image, TForme* forme);

  Tforme_TBitMap* une_forme;
  TForme* deux_forme;
  Tradiobutton* radiobutton[10];
  Tcheckbox* check_xor;
  Tcheckbox* check_not;
  Tcolor_degra_button* color1;
  Tcolor_degra_button* color2;
  std::int32_t peintures = 0;  // how many times the picture was painted

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  std::int32_t regle() const;
  void Peindre();
};

void boite_magique_remplir_la_selection_avec_une_forme_quelconque(TDisque_window& w);
