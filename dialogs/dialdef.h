#pragma once
// The projection dialogs (`dialdef`): they project the drawing's last
// selected element onto a curved surface by giving it one deformation.
// `TDialog_deformation` ("Projection d'une forme", DIALOG_PROJ, modeless)
// offers every projection as a radio button and applies it at once;
// `TCircumDialog` ("Projection Circulaire", DIALOG_CIRCULAIRE, help 1401,
// modal) sets the start and end angles of the adjustable disc with two
// dials. Angles on the dials are degrees; the deformation takes radians.

#include <cstdint>

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/help_dialogs.h"  // TaideDialog
#include "framework/wdialog.h"       // TDialup

class tcol_plan;
class TForme;
class Tradiobutton;

// A dial that tells its dialog of every move while it is dragged
// (WM_USER+1002 with its id and angle): posted, or sent.
class Tdirdefor_direction_button : public Tombre_direction_button {
 public:
  Tdirdefor_direction_button(TWinbase* owner, std::int32_t identifiant, std::int32_t aide, bool envoyer)
      : Tombre_direction_button(owner, identifiant, aide), envoyer_(envoyer) {}
  void WMMousemove(TMessage& msg) override;

 private:
  bool envoyer_;
};

// The element takes the projection of radio button `id` (101 .. 115, 199
// none): its deformations are replaced by that one. Nothing without an
// element or for another id.
void Appliquer_la_projection(TForme* f, std::int32_t id);
// The adjustable disc between two angles (degrees) in place of the
// element's deformations.
void Projeter_sur_un_disque_reglable(TForme* f, std::int32_t debut, std::int32_t fin);

class TDialog_deformation : public TDialup {
 public:
  TDialog_deformation(TWinbase* owner, tcol_plan* plan);

  Tdirdefor_direction_button* btn_dirdefor_start = nullptr;  // 201
  Tdirdefor_direction_button* btn_dirdefor_end = nullptr;    // 202
  tcol_plan* ma_collection_plan = nullptr;
  Tradiobutton* radio_reglable = nullptr;  // 106

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
};

// The start and end angles of the circular dialog, kept for the run.
#pragma pack(push, 1)
struct Trec_circulaire {
  std::int32_t debut = 160;  // degrees
  std::int32_t fin = 20;
};
#pragma pack(pop)
extern Trec_circulaire rec_circulaire;

class TCircumDialog : public TaideDialog {
 public:
  TCircumDialog(TWinbase* owner, tcol_plan* plan);

  Tdirdefor_direction_button* Start = nullptr;   // 101
  Tdirdefor_direction_button* Ending = nullptr;  // 102
  tcol_plan* ma_collection_plan = nullptr;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void Cancel() override;
};

// The modeless projection list over the drawing window (one at a time: a
// second call brings it forward).
void Afficher_la_liste_des_deformations(TWinbase* owner, tcol_plan* plan);
TDialog_deformation* Liste_des_deformations_ouverte();
// The modal circular projection; 1 after OK.
std::int32_t Executer_TCircumDialog(TWinbase* owner, tcol_plan* plan);
