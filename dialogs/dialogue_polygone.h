#pragma once
// The star tool's dialog "Polygones" (`TStar_Dialog`). Its stored settings
// and their loader are in model/dialogue_etoile.h.

#include "framework/help_dialogs.h"  // ThelpDialog

class Tcheckbox;
class Tradiobutton;
class TNumEdit_plus_moins;

// The star tool's dialog "Polygones" (DIALOG_STAR, help 818) on
// `ppr.Rec_Star`: the figure kind, branches, inner circle, start angle and
// options. The kind and the three numbers are written to the settings as
// soon as they change; OK fills the record, Annuler leaves it.
class TStar_Dialog : public ThelpDialog {
 public:
  explicit TStar_Dialog(TWinbase* owner);

  TNumEdit_plus_moins *P_nb_branche = nullptr, *P_cercle_int = nullptr, *P_angle = nullptr;
  Tradiobutton *pradio_etoile = nullptr, *pradio_polygone = nullptr, *pradio_rayon = nullptr,
               *pradio_spline = nullptr, *pradio_quartier = nullptr, *pradio_symbole_Plus = nullptr,
               *pradio_Petale = nullptr;
  Tcheckbox *roue = nullptr, *pcheck_bezier = nullptr, *pcheck_orange = nullptr, *pcheck_dixieme = nullptr;
  Tradiobutton* polygones[7] = {};  // 501 .. 506, 507 (the Star of David)

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;

 private:
  void visibilite();
};
