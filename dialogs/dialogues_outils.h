#pragma once
// The parameter dialogs of the shape tools: the rectangle tool's
// (`TDial_param_rectangle`, on `ppr.Rec_rectangle`, with its enabling rules
// and the golden-ratio sign), the rounded rectangle's (`TDialog_rect_a_rond`,
// on `ppr.Rec_rectarond`) and the quarter and half circle's (on
// `ppr.rec_quart_demi_cercle`, which the arc tool reads).

#include <cstdint>  // int32_t

#include "framework/help_dialogs.h"  // TaideDialog

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;

class TDial_param_rectangle : public TaideDialog {
 public:
  static constexpr std::int32_t kIdRectangle = 100, kIdLosange = 101, kIdBoitePointue = 102, kIdBiseau = 103;
  static constexpr std::int32_t kIdInimitable = 104, kIdCadreMarin = 116, kIdGouteDEau = 113;
  static constexpr std::int32_t kIdArcEnCiel = 114, kIdAscendant = 115, kIdGroupeInterpolation = 200;
  static constexpr std::int32_t kIdInterpolation = 500, kIdInclusif = 1005, kIdDeltaX = 210, kIdDeltaY = 220;
  static constexpr std::int32_t kIdTroisFilets = 700, kIdRectangleDOr = 701, kIdRacine2 = 1000;
  static constexpr std::int32_t kIdIsocele = 1001, kIdEquilateral = 1002, kIdIsoceleOriente = 1003;
  static constexpr std::int32_t kIdTexteDeltaX = 201, kIdTexteDeltaY = 202;

  // "DIALOG_RECTANGLE", help 805, on `ppr.Rec_rectangle`.
  explicit TDial_param_rectangle(TWinbase* owner);

  // Children, owned by the dialog's child list; in the record's order.
  Tradiobutton *radio_rectangle = nullptr, *radio_losange = nullptr, *radio_boite_pointue = nullptr,
               *radio_rect_avec_biseau = nullptr, *inimitable = nullptr, *cadre_marin = nullptr,
               *q_goute_d_eau = nullptr;
  Tcheckbox *c_gdo_arc_en_ciel = nullptr, *c_gdo_ascendant_descandant = nullptr;
  Tcheckbox *check_create_interpol = nullptr, *check_inclusif = nullptr;
  TNumEdit_plus_moins *Num_deltax = nullptr, *Num_deltay = nullptr;
  Tcheckbox *bool_avec_trois_filet = nullptr, *bool_rectangle_dor = nullptr, *bool_rectangle_racine = nullptr;
  Tradiobutton *bool_triangle_isocelle = nullptr, *bool_triangle_isocelle_orienter = nullptr,
               *bool_triangle_equilateral = nullptr;
  Tradiobutton* formes[18] = {};  // the fifteen shapes and the three triangles: one choice

  // The controls from the record, then one pass of the enabling rules.
  void Setupwindow() override;
  // The golden-ratio sign: red while "Rectangle d'or" is checked.
  void _Paint(HDC dc) override;
  // The base handling, then the stored choice and the enabling rules.
  void WMCOMMAND(TMessage& msg) override;

 private:
  void montrer_les_boutons_des_nombres(bool oui);
};

class TDialog_rect_a_rond : public TaideDialog {
 public:
  // "DIALOG_RECTAROND", help 1303, on `ppr.Rec_rectarond`.
  explicit TDialog_rect_a_rond(TWinbase* owner);
};

class TDialog_quart_et_demi_cercle : public TaideDialog {
 public:
  // "DIALOG_DEMI", help 807, on `ppr.rec_quart_demi_cercle`.
  explicit TDialog_quart_et_demi_cercle(TWinbase* owner);
};
