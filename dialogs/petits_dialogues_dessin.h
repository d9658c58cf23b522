#pragma once
// Small modal dialogs of the drawing attributes: the proportional resize of
// a bitmap element (`Tdial_resize`, "_D_RESIZE"), graduations along the
// selected paths (`TAjouter_des_graduations`, "DO_GRADUATION") and the
// angle of every segment of the selected paths (`TDial_select_angle`,
// "DIALOG_INDIQUER_ANGLE"). The comet dialog is dialogs/dialogue_comete.h.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TNumEdit;
class TNumEdit_plus_moins;
class Tcheckbox;
class Tforme_TBitMap;
class TCalque;

// ---- resize ------------------------------------------------------------------------------

class Tdial_resize : public ThelpDialog {
 public:
  Tdial_resize(TWinbase* owner, Tforme_TBitMap* image);

  Tforme_TBitMap* mon_bitmap;
  TNumEdit *x = nullptr, *y = nullptr;
  Tcheckbox* proportionnelle = nullptr;
  TPoint old{0, 0};  // width and height last seen

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  void Ok() override;

  // The other dimension in proportion: round(H x w / W), round(W x h / H).
  static std::int32_t Hauteur_proportionnelle(std::int32_t W, std::int32_t H, std::int32_t largeur);
  static std::int32_t Largeur_proportionnelle(std::int32_t W, std::int32_t H, std::int32_t hauteur);

 private:
  std::int32_t W() const;
  std::int32_t H() const;
  void poser(TNumEdit* e, std::int32_t v);
};

// Resizes the picture of `image` to largeur x hauteur by nearest
// neighbours (a source position outside the picture reads white) and
// records the undo step; false, leaving everything, when a dimension is 1.
bool Redimensionner_l_image(Tforme_TBitMap& image, std::int32_t largeur, std::int32_t hauteur);

// ---- graduations ---------------------------------------------------------------------------

class Tcolor_des_graduations : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_des_intertices : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TAjouter_des_graduations : public ThelpDialog {
 public:
  TAjouter_des_graduations(TWinbase* owner, TCalque* calque);

  TCalque* un_plan_de_dessin;
  TNumEdit_plus_moins *Int_nombre_des_intervales = nullptr, *Int_Longeur_des_graduations = nullptr;
  TNumEdit_plus_moins *Int_nombre_des_intertices = nullptr, *Int_Longeur_des_intertices = nullptr;
  Tcolor_des_graduations* couleur_des_graduations = nullptr;
  Tcolor_des_intertices* couleur_des_intertices = nullptr;
  std::int32_t before_Int_nombre_des_intervales = -1, before_Int_Longeur_des_graduations = -1;
  std::int32_t before_Int_nombre_des_intertices = -1, before_Int_Longeur_des_intertices = -1;
  std::int32_t count_before;

  void Setupwindow() override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  // Removes the ticks drawn since the dialog opened, then draws them again.
  void do_the_computarer();
};

// Ticks of the selected paths of `calque` with the values given (lengths
// in tenths of mm): the elements added since `depuis` are removed first.
void Graduer_la_selection(TCalque& calque, std::int32_t depuis, std::int32_t intervalles, std::int32_t longueur,
                          std::int32_t sous_intervalles, std::int32_t longueur_sous);

// ---- angles -------------------------------------------------------------------------------

class Tcolor_angle : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};
class Tcolor_texte_angle : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class Tradiobutton;

class TDial_select_angle : public ThelpDialog {
 public:
  explicit TDial_select_angle(TWinbase* owner);

  std::int32_t int_size_typographie = 24;
  std::vector<std::string> metalist_typographie_des_angulaires;  // TrueType faces
  Tcolor_angle* couleur_angle = nullptr;
  Tcolor_texte_angle* couleur_texte_angle = nullptr;
  TNumEdit *edit_distance = nullptr, *edit_angle_fleche = nullptr;
  Tradiobutton *radio_degre = nullptr, *radio_grade = nullptr, *radio_radian = nullptr;  // 100-102

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMMEASUREITEM(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;
  // The controls into the record, then every selected path of the active
  // layer takes them; the drawing window redraws when one changed.
  void Appliquer();
  // The selected font name, "" when none.
  std::string Fonte_choisie();

 private:
  void Peindre_l_apercu(HDC dc, const RECT& r);
};

// The drawing window's commands: 9979 (the last selected element is a
// bitmap image) and 9469 (a selected path on the active layer, else message
// 8917).
void menu_boite_magique_resize_the_picture(TWinbase* fenetre);
void Ouvrir_les_graduations(TWinbase* fenetre);
// The angle dialog of command 678, modal: true after OK, the chosen font
// then stored under "Zizire N°15", key "angle_font".
bool Ouvrir_les_angles(TWinbase* fenetre);
