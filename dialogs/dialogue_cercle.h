#pragma once
// The oval tool's dialog "Cercle" (`Tcercle_Dialog`, DIALOG_CIRCLE, help
// 1305) on `ppr.Rec_Cercle`: which figure a drag of the tool draws, its
// numbers, the hemisphere's light and the circle's options. A click on one
// of the five plain figures is remembered at once in "Paramétrage du
// dialogue cercle" of "Config Tool"; OK fills the record, Annuler leaves it.

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // TaideDialog

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;
class TscrollBar;

class Tcercle_Dialog : public TaideDialog {
 public:
  explicit Tcercle_Dialog(TWinbase* owner);

  Tradiobutton *radio_Quart_ellipse = nullptr, *radio_Cercle_parfait = nullptr, *radio_ovale_approximative = nullptr,
               *radio_diametre = nullptr, *radio_demi_cercle = nullptr, *radio_ellipse = nullptr,
               *radio_Disque_trans = nullptr, *radio_Anneau_simple = nullptr, *radio_Anneau_trans = nullptr,
               *radio_etoile = nullptr, *radio_spirale = nullptr, *radio_nucleaire = nullptr,
               *radio_demi_sphere = nullptr, *radio_option_lune = nullptr, *radio_cercle_arbo = nullptr,
               *radio_cercle_comme_trou_noir = nullptr, *radio_cercle_comme_un_rayon = nullptr,
               *radio_flood_fill = nullptr;
  TNumEdit_plus_moins *edit_nb_circonvolution = nullptr, *edit_nb_branche = nullptr, *edit_nb_division = nullptr;
  TscrollBar *cercle_scroll_hori = nullptr, *cercle_scroll_verti = nullptr, *cercle_scroll_phong = nullptr;
  Tcheckbox *Check_axe = nullptr, *Check_Ortf = nullptr, *Check_Ortf_spline = nullptr, *Check_Concentrique = nullptr;
  Tradiobutton *Check_origine_nord = nullptr, *Check_origine_est = nullptr, *Check_origine_sud = nullptr,
               *Check_origine_Ouest = nullptr;
  Tcheckbox *Check_spirale_monochrome = nullptr, *bool_Check_ellipse_dor = nullptr, *bool_Check_cercle_tracer = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  // The divisions changed: the caption of "Nucléaire" follows.
  void WMnum_edit_change(TMessage& msg) override;
  // The golden-ellipse sign: red while "&D'or" is checked, blue otherwise.
  void _Paint(HDC dc) override;

 private:
  void regles();
  void etiquettes_des_barres();
};
