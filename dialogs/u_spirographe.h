#pragma once
// The spirograph ("Mon spirographe", command 9464) and the edge thickening
// ("Epaissir les bords", command 9467): two generators that build into the
// active layer at once, build again after every change (what they added
// before goes), keep the last build on OK and take it away on Annuler.

#include <cstdint>

#include "dialogs/generateurs_commun.h"  // TAjouts_du_generateur
#include "framework/color_button.h"      // Tcolor_degra_button
#include "framework/help_dialogs.h"      // ThelpDialog
#include "platform/base/types.h"         // LongBool

class TCalque;
class TNumEdit_plus_moins;
class Tradiobutton;

// The spirograph's values, kept for the program's run.
struct TRec_spirographe {
  std::int32_t boucles = 3;       // turns m of the small motion per curve, 0..100
  std::int32_t repetitions = 36;  // curves N, 1..100
  std::int32_t x = 50, y = 50;    // centre, millimetres
  std::int32_t grand_rayon = 17;  // R, millimetres
  std::int32_t petit_rayon = 5;   // r, millimetres
};
extern TRec_spirographe rec_spirographe;

// N closed curves of 360 points, curve h turned by 2πh/N plus `angle`
// (radians) on its large motion, outlined in the hue 360h/N. The number of
// curves added.
std::int32_t Construire_le_spirographe(TCalque& calque, const TRec_spirographe& r, double angle);

class Tun_dialog_ajouter_un_spirographe : public ThelpDialog {
 public:
  Tun_dialog_ajouter_un_spirographe(TWinbase* owner, TCalque* calque);

  TNumEdit_plus_moins *Nombre_de_boucle = nullptr, *Nombre_de_repetition = nullptr, *position_x = nullptr,
                      *position_y = nullptr, *grand_rayon = nullptr, *petit_rayon = nullptr;
  TCalque* le_calque;
  bool animation_in_run = false;
  double animation_angulary = 0;
  TAjouts_du_generateur ajouts;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;

  void Inserer_le_spiragraphe();

 private:
  void arreter();
  bool pret_ = false;
};

// The edge thickening's values, kept for the program's run.
struct TRec_epaissir {
  LongBool simple = -1, double_filet = 0, rempli = 0, continu = 0;
  std::int32_t epaisseur = 50;     // tenths of a millimetre, 0..999
  std::int32_t transparence = 100; // percent
};
extern TRec_epaissir rec_epaissir;
extern COLORREF couleur_du_filet, couleur_de_remplissage_du_filet;

// The strips along every segment of the selected paths and texts, from
// `r` and the two colours; the number of elements treated.
std::int32_t Epaissir_les_bords(TCalque& calque, const TRec_epaissir& r);

class Tcolor_filet_button : public Tcolor_degra_button {
 public:
  Tcolor_filet_button(TWinbase* d, std::int32_t id, COLORREF* c) : Tcolor_degra_button(d, id, 0), couleur_(c) {}
  COLORREF get_color() override { return *couleur_; }

 private:
  COLORREF* couleur_;
};

// The fill colour's button (the strip colour's is Tcolor_filet_button).
class Tcolor_remplissage_button : public Tcolor_filet_button {
 public:
  using Tcolor_filet_button::Tcolor_filet_button;
};

class Tun_dialog_Croissance : public ThelpDialog {
 public:
  Tun_dialog_Croissance(TWinbase* owner, TCalque* calque);

  TCalque* le_calque;
  TAjouts_du_generateur ajouts;
  Tradiobutton *radio_simple_filet = nullptr, *radio_double_filet = nullptr, *radio_filet_remplit = nullptr,
               *radio_filet_continue = nullptr;
  TNumEdit_plus_moins *int_epaisseur = nullptr, *int_transparence = nullptr;
  Tcolor_filet_button* couleur_filet = nullptr;
  Tcolor_remplissage_button* couleur_remplissage = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;

  void Do_Croissance();

 private:
  bool pret_ = false;
};

// Installs the two dialogs for the drawing window's commands.
void Inscrire_le_spirographe();
